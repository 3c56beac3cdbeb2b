// The stored defaults of a new download: AppSettings' advanced options and
// the request they make with the five default choices.
#include "settings/AppSettings.h"

namespace {

constexpr auto kStoredDefaults = AdvancedOptions::Scope::storedDefaults;

} // namespace

const QStringList &AppSettings::advancedKeys()
{
    static const QStringList keys = AdvancedOptions::keys(kStoredDefaults);
    return keys;
}

AdvancedOptions AppSettings::advancedDefaults() const
{
    QJsonObject stored;
    for (const QString &key : advancedKeys())
        stored.insert(key, m_store.value(key));
    return AdvancedOptions::fromJson(stored, AdvancedOptions{}, kStoredDefaults);
}

void AppSettings::setAdvancedDefaults(const AdvancedOptions &options)
{
    // Only what changed is written, so that a value this program could not
    // read stays in the file until the user sets that option.
    const QJsonObject before = advancedDefaults().toJson(kStoredDefaults);
    const QJsonObject after = options.toJson(kStoredDefaults);
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (before.value(it.key()) != it.value())
            m_store.setValue(it.key(), it.value());
    }
}

DownloadRequest AppSettings::downloadDefaults() const
{
    DownloadRequest request;
    request.mediaType = defaultMediaType();
    request.videoQuality = defaultVideoQuality();
    request.audioFormat = defaultAudioFormat();
    request.subtitleMode = defaultSubtitleMode();
    request.subtitleLang = defaultSubtitleLang();
    request.advanced = advancedDefaults();
    return request;
}
