#include "core/LiveStatus.h"

#include "core/RawValues.h"

namespace {

constexpr RawValues<LiveStatus, 5> kRaw{{{
    {LiveStatus::notLive, "not_live"},
    {LiveStatus::isLive, "is_live"},
    {LiveStatus::isUpcoming, "is_upcoming"},
    {LiveStatus::wasLive, "was_live"},
    {LiveStatus::postLive, "post_live"},
}}};
static_assert(kRaw.inDeclarationOrder());

} // namespace

namespace LiveStatuses {

QString rawValue(LiveStatus status)
{
    return kRaw.text(status);
}

std::optional<LiveStatus> fromRawValue(QStringView raw)
{
    return kRaw.value(raw);
}

} // namespace LiveStatuses
