#include "ui/jobs/JobMoves.h"

#include "engine/DownloadJob.h"

namespace JobMoves {

const QList<JobRowAction> &all()
{
    static const QList<JobRowAction> moves{JobRowAction::moveToTop, JobRowAction::moveUp, JobRowAction::moveDown,
                                           JobRowAction::moveToBottom};
    return moves;
}

bool canMove(const DownloadJob &job)
{
    return job.status() == DownloadStatus::queued || job.status() == DownloadStatus::paused;
}

std::optional<int> destination(JobRowAction action, const DownloadJob &job, int row, int count)
{
    if (!canMove(job))
        return std::nullopt;
    int to = row;
    switch (action) {
    case JobRowAction::moveToTop:
        to = 0;
        break;
    case JobRowAction::moveUp:
        to = row - 1;
        break;
    case JobRowAction::moveDown:
        to = row + 1;
        break;
    case JobRowAction::moveToBottom:
        to = count - 1;
        break;
    default:
        return std::nullopt;
    }
    if (to < 0 || to >= count || to == row)
        return std::nullopt;
    return to;
}

QKeySequence key(JobRowAction action)
{
    switch (action) {
    case JobRowAction::moveToTop:
        return QKeySequence(Qt::ALT | Qt::Key_Home);
    case JobRowAction::moveUp:
        return QKeySequence(Qt::ALT | Qt::Key_Up);
    case JobRowAction::moveDown:
        return QKeySequence(Qt::ALT | Qt::Key_Down);
    case JobRowAction::moveToBottom:
        return QKeySequence(Qt::ALT | Qt::Key_End);
    default:
        return {};
    }
}

} // namespace JobMoves
