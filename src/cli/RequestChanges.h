#pragma once

#include "core/DownloadRequest.h"

#include <QList>

#include <functional>

// What the download command's flags change in a download request: one change
// per flag given, laid over the stored defaults when the run starts, so that
// every option not given keeps its default.
class RequestChanges
{
public:
    using Change = std::function<void(DownloadRequest &)>;

    void add(Change change) { m_changes.append(std::move(change)); }
    DownloadRequest over(DownloadRequest defaults) const
    {
        for (const Change &change : m_changes)
            change(defaults);
        return defaults;
    }

private:
    QList<Change> m_changes;
};
