// A link whose query names an entry of the list yt-dlp took the first entry
// of: the job reads the list and takes the named entry's place, or stops
// reading when cancelled. The fake yt-dlp's naming run says it took entry 1
// of list "list"; its listing holds entries "clip-1" and "clip-2".
#include "support/CoordinatorFixture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using TestSupport::waitUntil;

namespace {

QByteArray prelude(const QByteArray &listing)
{
    return "if [ -n \"$named\" ]; then\n"
           "  echo \"__KV_${named}_ENTRY__{\\\"id\\\": \\\"clip-1\\\", \\\"playlist_id\\\": \\\"list\\\", "
           "\\\"playlist_index\\\": 1}\"\n"
           "else\n" + listing + "\nfi";
}

const QByteArray kListing =
    R"(echo '{"_type": "playlist", "id": "list", "title": "List", "entries": [)"
    R"({"id": "clip-1", "title": "One", "formats": [{"format_id": "a", "url": "https://media.test/1"}]},)"
    R"({"id": "clip-2", "title": "Two", "formats": [{"format_id": "a", "url": "https://media.test/2"}]}]}'; exit 0)";

qsizetype indexOf(const QStringList &arguments, const QString &argument)
{
    return arguments.indexOf(argument);
}

} // namespace

TEST(NamedEntry, TheJobTakesThePlaceOfTheEntryItsLinkNames)
{
    FakeTools tools("exit 0", prelude(kListing));
    CoordinatorFixture f(tools.resourcesDirectory());
    f.coordinator->addURLs("https://media.test/list?v=clip-2");
    const DownloadJobPtr job = f.jobAt(0);
    ASSERT_TRUE(f.waitForEnd(job));

    EXPECT_EQ(job->status(), DownloadStatus::completed) << job->logLines().join('\n').toStdString();
    ASSERT_TRUE(job->listPlacement().has_value());
    EXPECT_EQ(*job->listPlacement(), (ListPlacement{"List", 2, true}));
    const QList<QStringList> runs = tools.runs();
    ASSERT_EQ(runs.size(), 4) << "name, listing, name of entry 2, download";
    EXPECT_TRUE(runs[1].contains("-J"));
    for (const int run : {2, 3}) {
        const qsizetype items = indexOf(runs[run], "--playlist-items");
        ASSERT_GE(items, 0);
        EXPECT_EQ(runs[run].value(items + 1), "2") << run;
        EXPECT_TRUE(runs[run].contains("--yes-playlist")) << run;
    }
}

TEST(NamedEntry, ACancelStopsTheListing)
{
    FakeTools tools("exit 0", prelude("sleep 30"));
    CoordinatorFixture f(tools.resourcesDirectory());
    f.coordinator->addURLs("https://media.test/list?v=clip-2");
    const DownloadJobPtr job = f.jobAt(0);
    ASSERT_TRUE(waitUntil([&] { return tools.runs().size() == 2; })) << "the listing starts";
    f.coordinator->cancel(job);
    ASSERT_TRUE(f.waitForEnd(job, 10s)) << "the listing was stopped, not waited for";
    EXPECT_EQ(job->status(), DownloadStatus::cancelled);
    EXPECT_EQ(tools.runs().size(), 2);
}
