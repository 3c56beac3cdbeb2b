#pragma once

#include "core/DownloadRequest.h"

#include <QString>

namespace RequestSummary {

// "MP3 audio", "Best audio", "1080p video · best audio", with the subtitles
// after another " · " when there are any (translated).
QString text(const DownloadRequest &request);

} // namespace RequestSummary
