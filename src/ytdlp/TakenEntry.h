#pragma once

#include <QString>

#include <optional>

// The video a run that decides a name took, as yt-dlp printed it (the
// entry marker of RunMarkers): its id and, when it is an entry of a list,
// the list's id and its place there.
struct TakenEntry
{
    QString id;
    QString listId; // empty: a video on its own
    int index = 0;  // 1-based place in the list; 0 for a video on its own

    bool operator==(const TakenEntry &) const = default;

    bool inList() const { return !listId.isEmpty(); }

    // Whether `link` names an id (MediaListParser::idsNamedBy) that is
    // neither this entry's nor its list's: then the link may name another
    // entry of the list than the one taken.
    bool linkNamesAnother(const QString &link) const;

    // Nothing unless `json` is an object with a non-empty text "id" and,
    // when it has a "playlist_id" text, a "playlist_index" from 1 (yt-dlp
    // leaves out fields without a value, or prints them as null).
    static std::optional<TakenEntry> parse(const QString &json);
};
