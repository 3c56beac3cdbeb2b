#pragma once

#include "core/MediaList.h"
#include "engine/DownloadJob.h"

#include <QList>
#include <QString>

// The jobs of the chosen entries of a list: one per entry, in list order,
// each with the entry's own link (or the list's, fetching that item of it),
// its place in the list, and the same request. The window's list card and
// the command line both queue lists through here.
namespace ListJobs {


// `indices` are 1-based entry numbers (ListItemRange::parse gives them);
// numbers the list does not have are passed over. Each job shows the
// entry's title, duration and thumbnail until its own run describes it.
// `request`'s own list placement is replaced by each entry's.
QList<DownloadJobPtr> create(const MediaList &list, const QList<int> &indices, const DownloadRequest &request);

} // namespace ListJobs
