#include "core/AdvancedOptions.h"

#include "core/ExtraArguments.h"
#include "core/OutputTemplate.h"
#include "core/ProxyAddress.h"
#include "core/SponsorBlock.h"

#include <QJsonArray>

Checked<EmbedChoices> EmbedChoices::parse(const QString &text)
{
    const QString trimmed = text.trimmed().toLower();
    if (trimmed == QLatin1String("none"))
        return EmbedChoices{};
    if (trimmed == QLatin1String("all"))
        return EmbedChoices{true, true, true, true};
    EmbedChoices choices;
    for (const QString &piece : trimmed.split(QLatin1Char(','))) {
        const QString part = piece.trimmed();
        if (part == QLatin1String("metadata"))
            choices.metadata = true;
        else if (part == QLatin1String("thumbnail"))
            choices.thumbnail = true;
        else if (part == QLatin1String("chapters"))
            choices.chapters = true;
        else if (part == QLatin1String("subs"))
            choices.subtitles = true;
        else
            return Checked<EmbedChoices>::refused(
                OptionText::tr("\"%1\" cannot be embedded; use metadata, thumbnail, chapters, subs, all or none.")
                    .arg(part));
    }
    return choices;
}

Checked<int> AdvancedOptions::parseConcurrentFragments(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 1 || value > kMaxConcurrentFragments)
        return Checked<int>::refused(
            OptionText::tr("Concurrent fragments are a whole number from 1 to %1.").arg(kMaxConcurrentFragments));
    return value;
}

namespace {

// The stored form of one option: its key, how it is written and how it is
// read back (false: the stored value is refused and the option keeps what it
// had). One row per option, so that the settings and the kept queue can
// never disagree on a key or a form.
struct StoredOption
{
    const char *key;
    AdvancedOptions::Scope scope;
    QJsonValue (*write)(const AdvancedOptions &);
    bool (*read)(const QJsonValue &, AdvancedOptions &);
};

template <typename T>
bool take(const Checked<T> &checked, T &target)
{
    if (!checked)
        return false;
    target = checked.value();
    return true;
}

bool readFlag(const QJsonValue &value, bool &target)
{
    if (!value.isBool())
        return false;
    target = value.toBool();
    return true;
}

// The last two rows are one download's choices, never a stored default.
constexpr auto kOneDownload = AdvancedOptions::Scope::oneDownload;
constexpr auto kStored = AdvancedOptions::Scope::storedDefaults;

const StoredOption kStoredOptions[] = {
    {"speedLimit", kStored, [](const AdvancedOptions &o) -> QJsonValue { return o.speedLimit ? o.speedLimit->text() : QString(); },
     [](const QJsonValue &v, AdvancedOptions &o) {
         if (!v.isString())
             return false;
         if (v.toString().isEmpty()) {
             o.speedLimit.reset();
             return true;
         }
         SpeedLimit limit;
         if (!take(SpeedLimit::parse(v.toString()), limit))
             return false;
         o.speedLimit = limit;
         return true;
     }},
    {"proxy", kStored, [](const AdvancedOptions &o) -> QJsonValue { return o.proxy; },
     [](const QJsonValue &v, AdvancedOptions &o) { return v.isString() && take(ProxyAddress::parse(v.toString()), o.proxy); }},
    {"cookiesFromBrowser", kStored,
     [](const AdvancedOptions &o) -> QJsonValue { return o.browserCookies ? o.browserCookies->text() : QString(); },
     [](const QJsonValue &v, AdvancedOptions &o) {
         if (!v.isString())
             return false;
         if (v.toString().isEmpty()) {
             o.browserCookies.reset();
             return true;
         }
         BrowserCookies cookies;
         if (!take(BrowserCookies::parse(v.toString()), cookies))
             return false;
         o.browserCookies = cookies;
         return true;
     }},
    {"embedMetadata", kStored, [](const AdvancedOptions &o) -> QJsonValue { return o.embed.metadata; },
     [](const QJsonValue &v, AdvancedOptions &o) { return readFlag(v, o.embed.metadata); }},
    {"embedThumbnail", kStored, [](const AdvancedOptions &o) -> QJsonValue { return o.embed.thumbnail; },
     [](const QJsonValue &v, AdvancedOptions &o) { return readFlag(v, o.embed.thumbnail); }},
    {"embedChapters", kStored, [](const AdvancedOptions &o) -> QJsonValue { return o.embed.chapters; },
     [](const QJsonValue &v, AdvancedOptions &o) { return readFlag(v, o.embed.chapters); }},
    {"embedSubtitles", kStored, [](const AdvancedOptions &o) -> QJsonValue { return o.embed.subtitles; },
     [](const QJsonValue &v, AdvancedOptions &o) { return readFlag(v, o.embed.subtitles); }},
    {"sponsorBlockMark", kStored,
     [](const AdvancedOptions &o) -> QJsonValue { return o.sponsorBlockMark.join(QLatin1Char(',')); },
     [](const QJsonValue &v, AdvancedOptions &o) {
         return v.isString() && take(SponsorBlock::parse(v.toString(), SponsorBlock::Use::mark), o.sponsorBlockMark);
     }},
    {"sponsorBlockRemove", kStored,
     [](const AdvancedOptions &o) -> QJsonValue { return o.sponsorBlockRemove.join(QLatin1Char(',')); },
     [](const QJsonValue &v, AdvancedOptions &o) {
         return v.isString()
                && take(SponsorBlock::parse(v.toString(), SponsorBlock::Use::remove), o.sponsorBlockRemove);
     }},
    {"outputTemplate", kStored, [](const AdvancedOptions &o) -> QJsonValue { return o.outputTemplate; },
     [](const QJsonValue &v, AdvancedOptions &o) {
         if (!v.isString() || !take(OutputTemplate::check(v.toString()), o.outputTemplate))
             return false;
         // The template that was the default once reads as today's default.
         if (o.outputTemplate == OutputTemplate::kEarlierDefault)
             o.outputTemplate.clear();
         return true;
     }},
    {"splitChapters", kStored, [](const AdvancedOptions &o) -> QJsonValue { return o.splitChapters; },
     [](const QJsonValue &v, AdvancedOptions &o) { return readFlag(v, o.splitChapters); }},
    {"concurrentFragments", kStored, [](const AdvancedOptions &o) -> QJsonValue { return o.concurrentFragments; },
     [](const QJsonValue &v, AdvancedOptions &o) {
         return v.isDouble()
                && take(AdvancedOptions::parseConcurrentFragments(QString::number(v.toDouble())),
                        o.concurrentFragments);
     }},
    {"extraArguments", kStored,
     [](const AdvancedOptions &o) -> QJsonValue { return QJsonArray::fromStringList(o.extraArguments); },
     [](const QJsonValue &v, AdvancedOptions &o) {
         if (!v.isArray())
             return false;
         QStringList words;
         for (const QJsonValue word : v.toArray()) {
             if (!word.isString())
                 return false;
             words.append(word.toString());
         }
         if (!ExtraArguments::refusal(words).isEmpty())
             return false;
         o.extraArguments = words;
         return true;
     }},
    {"timeRange", kOneDownload,
     [](const AdvancedOptions &o) -> QJsonValue { return o.timeRange ? o.timeRange->text() : QString(); },
     [](const QJsonValue &v, AdvancedOptions &o) {
         if (!v.isString())
             return false;
         if (v.toString().isEmpty()) {
             o.timeRange.reset();
             return true;
         }
         TimeRange range;
         if (!take(TimeRange::parse(v.toString()), range))
             return false;
         o.timeRange = range;
         return true;
     }},
    {"exactCuts", kOneDownload, [](const AdvancedOptions &o) -> QJsonValue { return o.exactCuts; },
     [](const QJsonValue &v, AdvancedOptions &o) { return readFlag(v, o.exactCuts); }},
    {"skipDownloaded", kOneDownload, [](const AdvancedOptions &o) -> QJsonValue { return o.skipDownloaded; },
     [](const QJsonValue &v, AdvancedOptions &o) { return readFlag(v, o.skipDownloaded); }},
};

bool inScope(const StoredOption &option, AdvancedOptions::Scope scope)
{
    return scope == kOneDownload || option.scope == kStored;
}

} // namespace

QJsonObject AdvancedOptions::toJson(Scope scope) const
{
    QJsonObject object;
    for (const StoredOption &option : kStoredOptions) {
        if (inScope(option, scope))
            object.insert(QLatin1String(option.key), option.write(*this));
    }
    return object;
}

AdvancedOptions AdvancedOptions::fromJson(const QJsonObject &object, const AdvancedOptions &fallback, Scope scope)
{
    AdvancedOptions options = fallback;
    for (const StoredOption &option : kStoredOptions) {
        const QJsonValue value = object.value(QLatin1String(option.key));
        if (!inScope(option, scope) || value.isUndefined())
            continue;
        // A refused value must not leave a half-read option behind.
        AdvancedOptions candidate = options;
        if (option.read(value, candidate))
            options = std::move(candidate);
    }
    return options;
}

AdvancedOptions AdvancedOptions::forNextDownload() const
{
    return fromJson(toJson(kStored), AdvancedOptions{}, kStored);
}

QStringList AdvancedOptions::keys(Scope scope)
{
    QStringList keys;
    for (const StoredOption &option : kStoredOptions) {
        if (inScope(option, scope))
            keys.append(QLatin1String(option.key));
    }
    return keys;
}
