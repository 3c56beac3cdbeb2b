#include "core/DownloadOptions.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "core/RawValues.h"

#include <array>

namespace {

// Raw texts and English labels of one enumeration; the labels are indexed by
// the case value like the raw texts.
template <typename Enum, size_t N>
struct Table
{
    RawValues<Enum, N> raw;
    std::array<const char *, N> label; // translation key, or shown as is

    constexpr bool inDeclarationOrder() const { return raw.inDeclarationOrder(); }
};

constexpr Table<MediaKind, 2> kMediaKinds{
    {{{{MediaKind::video, "video"}, {MediaKind::audio, "audio"}}}},
    {QT_TRANSLATE_NOOP("MediaKind", "Video"), QT_TRANSLATE_NOOP("MediaKind", "Audio")},
};
static_assert(kMediaKinds.inDeclarationOrder());

constexpr Table<VideoQuality, 6> kVideoQualities{
    {{{{VideoQuality::best, "best"},
       {VideoQuality::p2160, "p2160"},
       {VideoQuality::p1440, "p1440"},
       {VideoQuality::p1080, "p1080"},
       {VideoQuality::p720, "p720"},
       {VideoQuality::p480, "p480"}}}},
    {QT_TRANSLATE_NOOP("VideoQuality", "Best Quality"), "2160p", "1440p", "1080p", "720p", "480p"},
};
static_assert(kVideoQualities.inDeclarationOrder());
constexpr std::array<int, 6> kHeights{0, 2160, 1440, 1080, 720, 480};

constexpr Table<AudioFormat, 3> kAudioFormats{
    {{{{AudioFormat::best, "best"}, {AudioFormat::mp3, "mp3"}, {AudioFormat::m4a, "m4a"}}}},
    {QT_TRANSLATE_NOOP("AudioFormat", "Best Audio"), "MP3", "M4A"},
};
static_assert(kAudioFormats.inDeclarationOrder());

constexpr Table<SubtitleMode, 3> kSubtitleModes{
    {{{{SubtitleMode::none, "none"}, {SubtitleMode::original, "original"}, {SubtitleMode::automatic, "auto"}}}},
    {QT_TRANSLATE_NOOP("SubtitleMode", "No Subtitles"),
     QT_TRANSLATE_NOOP("SubtitleMode", "Download Original Subtitles"),
     QT_TRANSLATE_NOOP("SubtitleMode", "Download Auto Subtitles")},
};
static_assert(kSubtitleModes.inDeclarationOrder());

QString translated(const char *context, const char *key)
{
    return QCoreApplication::translate(context, key);
}

} // namespace

namespace MediaKinds {

const QList<MediaKind> &all()
{
    static const QList<MediaKind> cases = kMediaKinds.raw.all();
    return cases;
}

QString rawValue(MediaKind kind)
{
    return kMediaKinds.raw.text(kind);
}

std::optional<MediaKind> fromRawValue(QStringView raw)
{
    return kMediaKinds.raw.value(raw);
}

QString label(MediaKind kind)
{
    return translated("MediaKind", kMediaKinds.label[static_cast<size_t>(kind)]);
}

} // namespace MediaKinds

namespace VideoQualities {

const QList<VideoQuality> &all()
{
    static const QList<VideoQuality> cases = kVideoQualities.raw.all();
    return cases;
}

QString rawValue(VideoQuality quality)
{
    return kVideoQualities.raw.text(quality);
}

std::optional<VideoQuality> fromRawValue(QStringView raw)
{
    return kVideoQualities.raw.value(raw);
}

QString label(VideoQuality quality)
{
    // The height labels are plain text; only "Best Quality" is translated.
    if (quality == VideoQuality::best)
        return translated("VideoQuality", kVideoQualities.label[0]);
    return QString::fromLatin1(kVideoQualities.label[static_cast<size_t>(quality)]);
}

std::optional<int> maxHeight(VideoQuality quality)
{
    if (quality == VideoQuality::best)
        return std::nullopt;
    return kHeights[static_cast<size_t>(quality)];
}

} // namespace VideoQualities

namespace AudioFormats {

const QList<AudioFormat> &all()
{
    static const QList<AudioFormat> cases = kAudioFormats.raw.all();
    return cases;
}

QString rawValue(AudioFormat format)
{
    return kAudioFormats.raw.text(format);
}

std::optional<AudioFormat> fromRawValue(QStringView raw)
{
    return kAudioFormats.raw.value(raw);
}

QString displayText(AudioFormat format)
{
    if (format == AudioFormat::best)
        return translated("AudioFormat", kAudioFormats.label[0]);
    return QString::fromLatin1(kAudioFormats.label[static_cast<size_t>(format)]);
}

} // namespace AudioFormats

namespace SubtitleModes {

const QList<SubtitleMode> &all()
{
    static const QList<SubtitleMode> cases = kSubtitleModes.raw.all();
    return cases;
}

QString rawValue(SubtitleMode mode)
{
    return kSubtitleModes.raw.text(mode);
}

std::optional<SubtitleMode> fromRawValue(QStringView raw)
{
    return kSubtitleModes.raw.value(raw);
}

QString label(SubtitleMode mode)
{
    return translated("SubtitleMode", kSubtitleModes.label[static_cast<size_t>(mode)]);
}

QString choiceText(SubtitleMode mode, const QString &languages)
{
    // No languages means every one: the download asks yt-dlp for "all".
    const QString shown = languages.isEmpty()
        ? translated("SubtitleMode", QT_TRANSLATE_NOOP("SubtitleMode", "all languages"))
        : languages;
    switch (mode) {
    case SubtitleMode::none:
        return {};
    case SubtitleMode::original:
        return translated("SubtitleMode", QT_TRANSLATE_NOOP("SubtitleMode", "Subtitles: %1")).arg(shown);
    case SubtitleMode::automatic:
        return translated("SubtitleMode", QT_TRANSLATE_NOOP("SubtitleMode", "Auto subtitles: %1")).arg(shown);
    }
    return {};
}

} // namespace SubtitleModes
