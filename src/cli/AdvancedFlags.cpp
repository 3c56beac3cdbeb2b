#include "cli/AdvancedFlags.h"

#include "cli/CliText.h"
#include "cli/CommandOptions.h"
#include "core/ExtraArguments.h"
#include "core/OutputTemplate.h"
#include "core/ProxyAddress.h"
#include "core/SponsorBlock.h"

namespace AdvancedFlags {

namespace {

const QString kLimitRate = QStringLiteral("limit-rate");
const QString kProxy = QStringLiteral("proxy");
const QString kCookiesFromBrowser = QStringLiteral("cookies-from-browser");
const QString kEmbed = QStringLiteral("embed");
const QString kSponsorBlockMark = QStringLiteral("sponsorblock-mark");
const QString kSponsorBlockRemove = QStringLiteral("sponsorblock-remove");
const QString kTimeRange = QStringLiteral("time-range");
const QString kTemplate = QStringLiteral("template");
const QString kExactCuts = QStringLiteral("exact-cuts");
const QString kSplitChapters = QStringLiteral("split-chapters");
const QString kNoSplitChapters = QStringLiteral("no-split-chapters");
const QString kConcurrentFragments = QStringLiteral("concurrent-fragments");
const QString kExtraArgs = QStringLiteral("extra-args");

bool isWord(const QString &text, const char *word)
{
    return text.trimmed().compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Reads one flag's value when it was given: `read` checks the text and
// stores the value; its refusal comes back as "--name: sentence".
template <typename Read>
void readFlag(const CommandOptions &options, const QString &name, QString &error, Read read)
{
    if (!error.isEmpty() || !options.isSet(name))
        return;
    const QString refusal = read(options.value(name));
    if (!refusal.isEmpty())
        error = QStringLiteral("--%1: %2").arg(name, refusal);
}

// A change setting one advanced option to `value`.
template <typename Field, typename T>
RequestChanges::Change setting(Field AdvancedOptions::*field, T value)
{
    return [field, value = std::move(value)](DownloadRequest &request) { request.advanced.*field = value; };
}

// Adds the change of a checked value to `changes`; the refusal otherwise.
template <typename T, typename Field>
QString store(const Checked<T> &checked, RequestChanges &changes, Field AdvancedOptions::*field)
{
    if (!checked)
        return checked.error();
    changes.add(setting(field, Field(checked.value())));
    return {};
}

} // namespace

QList<QCommandLineOption> options()
{
    return {
        QCommandLineOption(kLimitRate, CliText::tr("at most this speed per second, e.g. 500K or 2M; none for no limit"),
                           QStringLiteral("RATE")),
        QCommandLineOption(kProxy, CliText::tr("proxy for every request (http, https, socks4, socks5 URL); none for "
                                               "no proxy"),
                           QStringLiteral("URL")),
        QCommandLineOption(kCookiesFromBrowser,
                           CliText::tr("cookies of firefox, chromium, chrome, brave, edge, opera or vivaldi, in place "
                                       "of the cookies file; none to use the cookies file"),
                           QStringLiteral("BROWSER[:PROFILE]")),
        QCommandLineOption(kEmbed,
                           CliText::tr("what to embed into the file: metadata, thumbnail, chapters, subs (comma "
                                       "separated), all or none"),
                           QStringLiteral("PARTS")),
        QCommandLineOption(kSponsorBlockMark,
                           CliText::tr("SponsorBlock categories to mark as chapters (comma separated), all or none"),
                           QStringLiteral("CATEGORIES")),
        QCommandLineOption(kSponsorBlockRemove,
                           CliText::tr("SponsorBlock categories to cut out (comma separated), all or none"),
                           QStringLiteral("CATEGORIES")),
        QCommandLineOption(kTimeRange,
                           CliText::tr("only this part, times as mm:ss or hh:mm:ss, e.g. 1:30-2:45 (either side may "
                                       "be left out)"),
                           QStringLiteral("START-END")),
        QCommandLineOption(kExactCuts, CliText::tr("with --time-range: cut exactly, re-encoding the cut ends (slower)")),
        QCommandLineOption(kTemplate,
                           CliText::tr("file name template of yt-dlp, e.g. '%(title)s.%(ext)s'; default for the usual "
                                       "name"),
                           QStringLiteral("TEMPLATE")),
        QCommandLineOption(kSplitChapters, CliText::tr("also one file per chapter")),
        QCommandLineOption(kNoSplitChapters, CliText::tr("no file per chapter")),
        QCommandLineOption(kConcurrentFragments, CliText::tr("fragments fetched at the same time, 1 to 16"),
                           QStringLiteral("N")),
        QCommandLineOption(kExtraArgs,
                           CliText::tr("further yt-dlp arguments, quoted as for a shell; options that run programs or "
                                       "change yt-dlp's configuration are refused"),
                           QStringLiteral("ARGS")),
    };
}

QString read(const CommandOptions &options, RequestChanges &changes)
{
    QString error;
    readFlag(options, kLimitRate, error, [&](const QString &text) {
        if (isWord(text, "none")) {
            changes.add(setting(&AdvancedOptions::speedLimit, std::optional<SpeedLimit>()));
            return QString();
        }
        return store(SpeedLimit::parse(text), changes, &AdvancedOptions::speedLimit);
    });
    readFlag(options, kProxy, error, [&](const QString &text) {
        if (isWord(text, "none")) {
            changes.add(setting(&AdvancedOptions::proxy, QString()));
            return QString();
        }
        const Checked<QString> proxy = ProxyAddress::parse(text);
        if (proxy && proxy.value().isEmpty())
            return CliText::tr("give a proxy URL, or none");
        return store(proxy, changes, &AdvancedOptions::proxy);
    });
    readFlag(options, kCookiesFromBrowser, error, [&](const QString &text) {
        if (isWord(text, "none")) {
            changes.add(setting(&AdvancedOptions::browserCookies, std::optional<BrowserCookies>()));
            return QString();
        }
        return store(BrowserCookies::parse(text), changes, &AdvancedOptions::browserCookies);
    });
    readFlag(options, kEmbed, error,
             [&](const QString &text) { return store(EmbedChoices::parse(text), changes, &AdvancedOptions::embed); });
    readFlag(options, kSponsorBlockMark, error, [&](const QString &text) {
        return store(SponsorBlock::parse(text, SponsorBlock::Use::mark), changes, &AdvancedOptions::sponsorBlockMark);
    });
    readFlag(options, kSponsorBlockRemove, error, [&](const QString &text) {
        return store(SponsorBlock::parse(text, SponsorBlock::Use::remove), changes,
                     &AdvancedOptions::sponsorBlockRemove);
    });
    readFlag(options, kTimeRange, error,
             [&](const QString &text) { return store(TimeRange::parse(text), changes, &AdvancedOptions::timeRange); });
    readFlag(options, kTemplate, error, [&](const QString &text) {
        if (isWord(text, "default")) {
            changes.add(setting(&AdvancedOptions::outputTemplate, QString()));
            return QString();
        }
        if (text.isEmpty())
            return CliText::tr("give a template, or default");
        return store(OutputTemplate::check(text), changes, &AdvancedOptions::outputTemplate);
    });
    readFlag(options, kConcurrentFragments, error, [&](const QString &text) {
        return store(AdvancedOptions::parseConcurrentFragments(text), changes, &AdvancedOptions::concurrentFragments);
    });
    readFlag(options, kExtraArgs, error, [&](const QString &text) {
        return store(ExtraArguments::parse(text), changes, &AdvancedOptions::extraArguments);
    });
    if (!error.isEmpty())
        return error;
    if (options.isSet(kExactCuts)) {
        if (!options.isSet(kTimeRange))
            return CliText::tr("--exact-cuts applies to a time range: add --time-range");
        changes.add(setting(&AdvancedOptions::exactCuts, true));
    }
    if (options.isSet(kSplitChapters) && options.isSet(kNoSplitChapters))
        return CliText::tr("--split-chapters and --no-split-chapters exclude each other");
    if (options.isSet(kSplitChapters) || options.isSet(kNoSplitChapters))
        changes.add(setting(&AdvancedOptions::splitChapters, options.isSet(kSplitChapters)));
    return {};
}

} // namespace AdvancedFlags
