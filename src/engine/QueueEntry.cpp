#include "engine/QueueEntry.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonArray textArray(const QStringList &texts)
{
    return QJsonArray::fromStringList(texts);
}

// Only the texts of an array; anything else in it is dropped.
QStringList textsOf(const QJsonValue &value)
{
    QStringList texts;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &item : array) {
        if (item.isString())
            texts.append(item.toString());
    }
    return texts;
}

// Left in UTC: the same moment, and converting every restored row to local
// time was a good part of the cost of reading it. Whoever shows a time
// converts it.
std::optional<QDateTime> timeOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(value.toDouble()), Qt::UTC);
}

MediaMetadata slim(MediaMetadata metadata)
{
    metadata.formats.clear();
    metadata.subtitles.clear();
    metadata.automaticCaptions.clear();
    metadata.description.reset();
    return metadata;
}

} // namespace

bool QueueEntry::keeps(const DownloadJob &job)
{
    return !DownloadStatuses::isTerminal(job.status()) || job.status() == DownloadStatus::failed
           || (job.status() == DownloadStatus::cancelled && !job.fileStem().isEmpty());
}

QueueEntry QueueEntry::of(const DownloadJob &job)
{
    QueueEntry entry;
    entry.id = job.id();
    entry.url = job.url();
    entry.status = job.status();
    entry.request = job.request();
    entry.metadata = job.metadata();
    entry.createdAt = job.createdAt();
    entry.finishedAt = job.finishedAt();
    entry.outputDirectory = job.outputDirectory();
    entry.fileStem = job.fileStem();
    entry.downloadTargets = job.downloadTargets();
    entry.errorCategory = job.errorCategory();
    entry.errorSummary = job.errorSummary();
    if (job.status() == DownloadStatus::failed) {
        entry.errorReason = job.errorReason();
        entry.updateHint = job.updateHint();
        entry.logLines = job.logLines();
    }
    return entry;
}

QueuedJobRow QueueEntry::toRow(qint64 position) const
{
    QJsonObject object = request.toJson();
    object.insert(QStringLiteral("url"), url);
    object.insert(QStringLiteral("status"), DownloadStatuses::rawValue(status));
    object.insert(QStringLiteral("createdAt"), double(createdAt.toMSecsSinceEpoch()));
    // Done here, on the writer thread, not when the entry was taken.
    if (metadata)
        object.insert(QStringLiteral("metadata"), slim(*metadata).toJson());
    if (finishedAt && finishedAt->isValid())
        object.insert(QStringLiteral("finishedAt"), double(finishedAt->toMSecsSinceEpoch()));
    if (!outputDirectory.isEmpty())
        object.insert(QStringLiteral("outputDirectory"), outputDirectory);
    if (!fileStem.isEmpty())
        object.insert(QStringLiteral("fileStem"), fileStem);
    if (!downloadTargets.isEmpty())
        object.insert(QStringLiteral("downloadTargets"), textArray(downloadTargets));
    if (errorCategory)
        object.insert(QStringLiteral("errorCategory"), DownloadErrorCategories::rawValue(*errorCategory));
    if (!errorSummary.isEmpty())
        object.insert(QStringLiteral("errorSummary"), errorSummary);
    if (!errorReason.isEmpty())
        object.insert(QStringLiteral("errorReason"), errorReason);
    if (updateHint)
        object.insert(QStringLiteral("updateHint"), *updateHint);
    if (!logLines.isEmpty())
        object.insert(QStringLiteral("logLines"), textArray(logLines));
    return QueuedJobRow{0, id.toString(QUuid::WithoutBraces), position,
                        QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

std::optional<QueueEntry> QueueEntry::fromRow(const QueuedJobRow &row)
{
    const QUuid id = QUuid::fromString(row.jobId);
    if (id.isNull())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(row.payload, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue url = object.value(QLatin1String("url"));
    if (!url.isString() || url.toString().isEmpty())
        return std::nullopt;

    const auto text = [&object](const char *key) { return object.value(QLatin1String(key)).toString(); };
    QueueEntry entry;
    entry.id = id;
    entry.url = url.toString();
    entry.status = DownloadStatuses::fromRawValue(text("status")).value_or(DownloadStatus::queued);
    entry.request = DownloadRequest::fromJson(object, DownloadRequest{});
    entry.advancedKept = object.value(QLatin1String("advanced")).isObject();
    entry.metadata = MediaMetadata::fromJson(object.value(QLatin1String("metadata")).toObject());
    // Not value_or(now): reading the local clock for every row costs more than
    // the rest of the row.
    if (std::optional<QDateTime> createdAt = timeOf(object.value(QLatin1String("createdAt"))))
        entry.createdAt = std::move(*createdAt);
    else
        entry.createdAt = QDateTime::currentDateTimeUtc();
    entry.finishedAt = timeOf(object.value(QLatin1String("finishedAt")));
    entry.outputDirectory = text("outputDirectory");
    entry.fileStem = text("fileStem");
    entry.downloadTargets = textsOf(object.value(QLatin1String("downloadTargets")));
    entry.errorCategory = DownloadErrorCategories::fromRawValue(text("errorCategory"));
    entry.errorSummary = text("errorSummary");
    entry.errorReason = text("errorReason");
    if (const QJsonValue hint = object.value(QLatin1String("updateHint")); hint.isDouble() && hint.toInt() > 0)
        entry.updateHint = hint.toInt();
    entry.logLines = textsOf(object.value(QLatin1String("logLines")));
    return entry;
}

DownloadJobPtr QueueEntry::makeJob(const AdvancedOptions &advancedDefaults) const
{
    DownloadRequest asked = request;
    if (!advancedKept)
        asked.advanced = advancedDefaults;
    auto job = std::make_shared<DownloadJob>(id, createdAt, url, std::move(asked));
    job->setMetadata(metadata);
    job->setFinishedAt(finishedAt);
    job->setDownloadTargets(downloadTargets);
    // A failed job's partial files are looked for in its folder only; the
    // run an unfinished job was in died with the application, and the next
    // one goes on where it stopped, in the same folder. (A retry starts
    // from the folder setting again.)
    job->setOutputDirectory(outputDirectory);
    job->setFileStem(fileStem);
    if (status == DownloadStatus::paused) {
        job->setStatus(DownloadStatus::paused);
    } else if (status == DownloadStatus::cancelled) {
        job->setStatus(DownloadStatus::cancelled);
        job->setErrorCategory(DownloadErrorCategory::cancelled);
        job->setErrorSummary(errorSummary);
    } else if (status == DownloadStatus::failed) {
        job->setStatus(DownloadStatus::failed);
        job->setErrorCategory(errorCategory);
        job->setErrorSummary(errorSummary);
        job->setErrorReason(errorReason);
        job->setUpdateHint(updateHint);
        job->setLogLines(logLines);
    }
    if (!advancedKept)
        job->appendLog(QCoreApplication::translate(
            "QueueEntry", "Kept by an earlier version, which did not keep the advanced options: they are today's "
                          "defaults."));
    return job;
}
