#include "ytdlp/TakenEntry.h"

#include <gtest/gtest.h>

// What a run printed of the video it took is yt-dlp's output, read as
// untrusted; and a link names another entry only by an id that is neither
// the taken entry's nor its list's.
TEST(TakenEntry, ReadsOnlyWellFormedEntriesAndTellsWhenTheLinkNamesAnother)
{
    const struct
    {
        QString json;
        std::optional<TakenEntry> expected;
    } reads[]{
        {R"({"id": "clip-1", "playlist_id": "clip", "playlist_index": 1})", TakenEntry{"clip-1", "clip", 1}},
        {R"({"id": "page-1"})", TakenEntry{"page-1", {}, 0}},
        {R"({"id": "page-1", "playlist_id": null, "playlist_index": null})", TakenEntry{"page-1", {}, 0}},
        {R"({"id": "clip-1", "playlist_id": "clip"})", std::nullopt},
        {R"({"id": "clip-1", "playlist_id": "clip", "playlist_index": 0})", std::nullopt},
        {R"({"id": "clip-1", "playlist_id": "clip", "playlist_index": 1.5})", std::nullopt},
        {R"({"id": "clip-1", "playlist_id": "clip", "playlist_index": "2"})", std::nullopt},
        {R"({"id": "clip-1", "playlist_id": 7, "playlist_index": 2})", std::nullopt},
        {R"({"id": ""})", std::nullopt},
        {R"({"id": 12})", std::nullopt},
        {"{\"id\": \"a\\u0007b\"}", std::nullopt},
        {R"({"id": ")" + QString(2000, 'x') + R"("})", std::nullopt},
        {R"(["clip-1"])", std::nullopt},
        {"NA", std::nullopt},
    };
    for (const auto &read : reads)
        EXPECT_EQ(TakenEntry::parse(read.json), read.expected) << read.json.left(80).toStdString();

    const TakenEntry first{"clip-1", "clip", 1};
    const struct
    {
        QString link;
        bool namesAnother;
    } links[]{
        {"https://site.test/playlist?v=clip-2&from=/clip", true},
        {"https://site.test/playlist?v=clip-1", false},
        {"https://site.test/playlist?list=clip", false},
        {"https://site.test/playlist?page=3", false},
        {"https://site.test/playlist", false},
    };
    for (const auto &link : links)
        EXPECT_EQ(first.linkNamesAnother(link.link), link.namesAnother) << link.link.toStdString();
}
