#include "ui/downloads/RequestSummary.h"

#include <QCoreApplication>

namespace RequestSummary {

QString text(const DownloadRequest &request)
{
    QString summary;
    if (request.mediaType == MediaKind::video)
        summary = QCoreApplication::translate("DownloadsView", "%1 video · best audio")
                      .arg(VideoQualities::label(request.videoQuality));
    else if (request.audioFormat == AudioFormat::best)
        summary = QCoreApplication::translate("DownloadsView", "Best audio");
    else
        summary = QCoreApplication::translate("DownloadsView", "%1 audio")
                      .arg(AudioFormats::displayText(request.audioFormat));
    if (const QString subtitles = SubtitleModes::choiceText(request.subtitleMode, request.subtitleLang);
        !subtitles.isEmpty())
        summary += QString::fromUtf8(" · ") + subtitles;
    return summary;
}

} // namespace RequestSummary
