#pragma once

#include "core/AdvancedOptions.h"
#include "core/DownloadOptions.h"
#include "core/ListPlacement.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

// Everything a download asks of yt-dlp besides its link: the five choices of
// the preview card, the advanced options and, for an entry chosen from a
// list, its place there. The one value the window, the command line, the
// kept queue, a retry from History and the command builder all pass; the
// settings make the defaults (AppSettings::downloadDefaults()).
struct DownloadRequest
{
    MediaKind mediaType = MediaKind::video;
    VideoQuality videoQuality = VideoQuality::p1080;
    AudioFormat audioFormat = AudioFormat::best;
    SubtitleMode subtitleMode = SubtitleMode::none;
    QString subtitleLang = QStringLiteral("en");
    AdvancedOptions advanced;
    std::optional<ListPlacement> listPlacement;

    bool operator==(const DownloadRequest &) const = default;

    // "mediaType", "videoQuality", "audioFormat", "subtitleMode" (raw
    // texts), "subtitleLang", "advanced" (AdvancedOptions::toJson()) and,
    // when placed, "list" (ListPlacement). No secret is in it: cookies are
    // a browser's name or the path of the cookies file setting, never their
    // content.
    QJsonObject toJson() const;
    // What toJson() wrote; a key missing, or a value this program does not
    // know or refuses, takes `defaults`' value.
    static DownloadRequest fromJson(const QJsonObject &object, const DownloadRequest &defaults);
};

Q_DECLARE_METATYPE(DownloadRequest)
