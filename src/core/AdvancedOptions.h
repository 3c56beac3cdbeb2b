#pragma once

#include "core/BrowserCookies.h"
#include "core/OptionCheck.h"
#include "core/SpeedLimit.h"
#include "core/TimeRange.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// What to embed into the downloaded file. The command builder passes each
// part only where the file's container holds it (see advancedArguments()).
struct EmbedChoices
{
    bool metadata = false;
    bool thumbnail = false;
    bool chapters = false;
    bool subtitles = false;

    bool operator==(const EmbedChoices &) const = default;

    // "metadata,thumbnail,chapters,subs", "all", "none": the command line's form.
    static Checked<EmbedChoices> parse(const QString &text);
};

// The download options beyond the five of DownloadOptions, for experienced
// users. Every member is checked before it gets here (the parse functions of
// its type); default values leave the download command exactly as without
// them. Settings keep the defaults, the preview card and the command line
// override them for one download.
struct AdvancedOptions
{
    static constexpr int kMaxConcurrentFragments = 16;

    std::optional<SpeedLimit> speedLimit; // none: no limit
    QString proxy;                        // ProxyAddress::parse(); empty: none
    // Replaces the cookies file setting for the downloads that have it.
    std::optional<BrowserCookies> browserCookies;
    EmbedChoices embed;
    QStringList sponsorBlockMark;   // SponsorBlock::parse(..., mark)
    QStringList sponsorBlockRemove; // SponsorBlock::parse(..., remove)
    std::optional<TimeRange> timeRange; // one download only; never a stored default
    // Cut the time range exactly, re-encoding around the cuts, instead of at
    // the source's key frames (fast, but a cut may start seconds early). One
    // download only, like the range.
    bool exactCuts = false;
    QString outputTemplate;             // OutputTemplate::check(); empty: the default
    bool splitChapters = false;
    int concurrentFragments = 1; // 1 to kMaxConcurrentFragments; 1 is yt-dlp's own default
    QStringList extraArguments;  // ExtraArguments::parse()
    // Keep a record of what was downloaded (AppConfiguration::
    // downloadArchivePath()) and skip what it already holds, so that a list
    // downloaded again later fetches only its new entries. A list's choice,
    // never a stored default.
    bool skipDownloaded = false;

    bool operator==(const AdvancedOptions &) const = default;

    // 1 to kMaxConcurrentFragments, from text.
    static Checked<int> parseConcurrentFragments(const QString &text);

    // One key per option, each in the form the settings file has always kept
    // it ("speedLimit": "2M", "embedMetadata": true, "extraArguments": [...]);
    // an option at its default is written too. The two one-download options
    // are left out with `Scope::storedDefaults`.
    enum class Scope { oneDownload, storedDefaults };
    QJsonObject toJson(Scope scope = Scope::oneDownload) const;
    // Every key of `object` this program knows, read through its option's own
    // check; an option missing or refused keeps `fallback`'s value.
    static AdvancedOptions fromJson(const QJsonObject &object, const AdvancedOptions &fallback,
                                    Scope scope = Scope::oneDownload);
    // The keys toJson() writes for `scope`.
    static QStringList keys(Scope scope);
    // These options with the one-download choices (time range, exact cuts,
    // skipping what the archive holds) back at their defaults: what the next
    // link starts from.
    AdvancedOptions forNextDownload() const;
};
