#include "core/DownloadStatus.h"

#include "core/RawValues.h"

namespace {

constexpr RawValues<DownloadStatus, 8> kRaw{{{
    {DownloadStatus::queued, "queued"},
    {DownloadStatus::paused, "paused"},
    {DownloadStatus::analyzing, "analyzing"},
    {DownloadStatus::downloading, "downloading"},
    {DownloadStatus::merging, "merging"},
    {DownloadStatus::completed, "completed"},
    {DownloadStatus::cancelled, "cancelled"},
    {DownloadStatus::failed, "failed"},
}}};
static_assert(kRaw.inDeclarationOrder());

} // namespace

namespace DownloadStatuses {

const QList<DownloadStatus> &all()
{
    static const QList<DownloadStatus> cases = kRaw.all();
    return cases;
}

QString rawValue(DownloadStatus status)
{
    return kRaw.text(status);
}

std::optional<DownloadStatus> fromRawValue(QStringView raw)
{
    return kRaw.value(raw);
}

bool isActive(DownloadStatus status)
{
    switch (status) {
    case DownloadStatus::analyzing:
    case DownloadStatus::downloading:
    case DownloadStatus::merging:
        return true;
    case DownloadStatus::queued:
    case DownloadStatus::paused:
    case DownloadStatus::completed:
    case DownloadStatus::cancelled:
    case DownloadStatus::failed:
        return false;
    }
    return false;
}

bool isTerminal(DownloadStatus status)
{
    return status == DownloadStatus::completed || status == DownloadStatus::cancelled
        || status == DownloadStatus::failed;
}

} // namespace DownloadStatuses
