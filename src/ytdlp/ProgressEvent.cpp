#include "ytdlp/ProgressEvent.h"

#include <QStringList>

#include "core/RawValues.h"

namespace {

constexpr RawValues<ProgressStage, 5> kStages{{{
    {ProgressStage::downloading, "downloading"},
    {ProgressStage::audio, "audio"},
    {ProgressStage::merging, "merging"},
    {ProgressStage::finalizing, "finalizing"},
    {ProgressStage::unknown, "unknown"},
}}};
static_assert(kStages.inDeclarationOrder());

QString optionalText(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : QStringLiteral("-");
}

} // namespace

namespace ProgressStages {

const QList<ProgressStage> &all()
{
    static const QList<ProgressStage> stages = kStages.all();
    return stages;
}

QString rawValue(ProgressStage stage)
{
    return kStages.text(stage);
}

std::optional<ProgressStage> fromRawValue(QStringView raw)
{
    return kStages.value(raw);
}

} // namespace ProgressStages

QString ProgressEvent::describe() const
{
    // Joined, not formatted with arg(): the texts come from outside and may hold '%'.
    if (const DownloadProgress *p = progress()) {
        const QStringList fields = {
            QStringLiteral("percent=") + (p->percent ? QString::number(*p->percent, 'g', 17) : QStringLiteral("-")),
            QStringLiteral("downloaded=") + optionalText(p->downloadedBytes),
            QStringLiteral("total=") + optionalText(p->totalBytes),
            QStringLiteral("estimate=") + optionalText(p->estimatedTotalBytes),
            QStringLiteral("speed='") + p->speed + QLatin1Char('\''),
            QStringLiteral("eta='") + p->eta + QLatin1Char('\''),
            QStringLiteral("fragment=") + optionalText(p->fragmentIndex) + QLatin1Char('/')
                + optionalText(p->fragmentCount),
            QStringLiteral("filename='") + p->filename + QLatin1Char('\''),
            QStringLiteral("stage=") + ProgressStages::rawValue(p->stage),
        };
        return QStringLiteral("progress(") + fields.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    if (const Filepath *f = filepath())
        return QStringLiteral("filepath('") + f->path + QStringLiteral("')");
    if (const Stage *s = stage())
        return QStringLiteral("stage('") + s->name + QStringLiteral("')");
    if (const Recording *r = recording())
        return QStringLiteral("recording(") + (r->seconds ? QString::number(*r->seconds, 'g', 17) : QStringLiteral("-"))
            + QStringLiteral("s ") + optionalText(r->bytes) + QLatin1Char(')');
    if (const DownloadRetry *r = retry())
        return QStringLiteral("retry(") + QString::number(r->attempt) + QLatin1Char('/') + optionalText(r->limit)
            + QLatin1Char(')');
    return QStringLiteral("none");
}
