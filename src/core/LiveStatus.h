#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Whether a link is a live stream, as yt-dlp tells ("live_status"): its raw
// texts are yt-dlp's. An unknown or absent status is notLive.
enum class LiveStatus {
    notLive,    // a recording that has ended, or no stream at all
    isLive,     // on the air now: downloading it records from now on
    isUpcoming, // scheduled, not started yet
    wasLive,    // ended; the recording can be fetched like a video
    postLive,   // ended, its recording still being processed by the site
};

namespace LiveStatuses {

QString rawValue(LiveStatus status);
std::optional<LiveStatus> fromRawValue(QStringView raw);

} // namespace LiveStatuses
