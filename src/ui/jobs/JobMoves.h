#pragma once

#include "ui/jobs/JobRowContent.h"

#include <QKeySequence>
#include <QList>

#include <optional>

class DownloadJob;

// Moving a job in the list, which is the order jobs start in: only a job
// that waits (queued or paused) moves, one row up or down or to either end.
namespace JobMoves {

// moveToTop, moveUp, moveDown, moveToBottom, in the menu's order.
const QList<JobRowAction> &all();

// Whether the job waits (queued or paused), so that it may move at all.
bool canMove(const DownloadJob &job);

// The row `action` takes the job at `row` of `count` rows to; nothing when
// it is no move, the job does not move, or it is at that end already.
std::optional<int> destination(JobRowAction action, const DownloadJob &job, int row, int count);

// Alt+Home, Alt+Up, Alt+Down, Alt+End.
QKeySequence key(JobRowAction action);

} // namespace JobMoves
