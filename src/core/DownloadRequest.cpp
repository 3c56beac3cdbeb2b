#include "core/DownloadRequest.h"

namespace {

const QLatin1String kMediaType("mediaType");
const QLatin1String kVideoQuality("videoQuality");
const QLatin1String kAudioFormat("audioFormat");
const QLatin1String kSubtitleMode("subtitleMode");
const QLatin1String kSubtitleLang("subtitleLang");
const QLatin1String kAdvanced("advanced");
const QLatin1String kList("list");

template <typename Enum>
Enum readEnum(const QJsonObject &object, QLatin1String key, std::optional<Enum> (*fromRawValue)(QStringView),
              Enum fallback)
{
    return fromRawValue(object.value(key).toString()).value_or(fallback);
}

} // namespace

QJsonObject DownloadRequest::toJson() const
{
    QJsonObject object{
        {kMediaType, MediaKinds::rawValue(mediaType)},
        {kVideoQuality, VideoQualities::rawValue(videoQuality)},
        {kAudioFormat, AudioFormats::rawValue(audioFormat)},
        {kSubtitleMode, SubtitleModes::rawValue(subtitleMode)},
        {kSubtitleLang, subtitleLang},
        {kAdvanced, advanced.toJson()},
    };
    if (listPlacement)
        object.insert(kList, listPlacement->toJson());
    return object;
}

DownloadRequest DownloadRequest::fromJson(const QJsonObject &object, const DownloadRequest &defaults)
{
    DownloadRequest request = defaults;
    request.mediaType = readEnum(object, kMediaType, &MediaKinds::fromRawValue, defaults.mediaType);
    request.videoQuality = readEnum(object, kVideoQuality, &VideoQualities::fromRawValue, defaults.videoQuality);
    request.audioFormat = readEnum(object, kAudioFormat, &AudioFormats::fromRawValue, defaults.audioFormat);
    request.subtitleMode = readEnum(object, kSubtitleMode, &SubtitleModes::fromRawValue, defaults.subtitleMode);
    if (const QJsonValue lang = object.value(kSubtitleLang); lang.isString())
        request.subtitleLang = lang.toString();
    request.advanced = AdvancedOptions::fromJson(object.value(kAdvanced).toObject(), defaults.advanced);
    if (const QJsonValue list = object.value(kList); list.isObject())
        request.listPlacement = ListPlacement::fromJson(list.toObject());
    return request;
}
