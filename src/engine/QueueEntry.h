#pragma once

#include "core/DownloadErrorCategory.h"
#include "core/DownloadRequest.h"
#include "core/DownloadStatus.h"
#include "core/MediaMetadata.h"
#include "engine/DownloadJob.h"
#include "history/QueuedJobRow.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// What the persisted queue keeps of one job, as plain values: taken from the
// job on the GUI thread (cheap: Qt's containers share their data), turned
// into a row's payload on the queue's writer thread, and read back into a job
// at the next start. The payload is a JSON object; see toPayload().
struct QueueEntry
{
    QUuid id;
    QString url;
    DownloadStatus status = DownloadStatus::queued;
    DownloadRequest request;
    // False for a row kept by an earlier version, which kept the five
    // choices and the list placement but not the advanced options: the job
    // takes today's defaults for those (makeJob()).
    bool advancedKept = true;
    // What the row shows before the link is analysed again: the record
    // without its format and subtitle lists and description.
    std::optional<MediaMetadata> metadata;
    QDateTime createdAt;
    std::optional<QDateTime> finishedAt;
    QString outputDirectory;
    QString fileStem;
    QStringList downloadTargets;
    std::optional<DownloadErrorCategory> errorCategory;
    QString errorSummary;
    QString errorReason;             // what the tool said of a failure
    std::optional<int> updateHint;   // a failure a newer yt-dlp may mend (DownloadJob::updateHint)
    QStringList logLines; // a failed job's log; empty for the others

    bool operator==(const QueueEntry &) const = default;

    // Whether the queue keeps `job` across a restart: every job that has not
    // ended (queued, analyzing, downloading, merging), every failed one (a
    // failed job still in the queue is one the user keeps) and every
    // cancelled one that has its name (it may have partial files to go on
    // with, which nothing else would own).
    static bool keeps(const DownloadJob &job);

    static QueueEntry of(const DownloadJob &job);

    // The JSON object of the row: "url", "status", the request's keys
    // (DownloadRequest::toJson(), "advanced" among them), "createdAt", and
    // when present "metadata", "finishedAt" (milliseconds since the epoch),
    // "outputDirectory", "fileStem", "downloadTargets", "errorCategory",
    // "errorSummary", "errorReason", "updateHint", "logLines".
    QueuedJobRow toRow(qint64 position) const;

    // The entry of a stored row; nothing when the row cannot be a job (its
    // job id is no id, its payload no JSON object, its link missing or
    // empty). Raw texts this program does not know read as their defaults
    // (status queued, the options as the settings default them) and a
    // metadata record it cannot read as none, as every stored text here.
    static std::optional<QueueEntry> fromRow(const QueuedJobRow &row);

    // The job again, asking exactly what it asked before: a job that was
    // running or waiting waits (queued) with its folder, name and files, so
    // that its next run continues them; a failed job is failed as it was,
    // with its summary, reason, update hint and log, a cancelled one
    // cancelled and a paused one paused. A row without
    // advanced options takes `advancedDefaults` and says so in its log.
    DownloadJobPtr makeJob(const AdvancedOptions &advancedDefaults = {}) const;
};

Q_DECLARE_METATYPE(QueueEntry)
