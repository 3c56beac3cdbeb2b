// A job kept across a restart, or retried from the history, asks yt-dlp
// exactly what it asked before: every field of its request, through the real
// database, gives a byte-identical command.
#include "core/AppConfiguration.h"
#include "engine/DownloadQueue.h"
#include "engine/JobRecord.h"
#include "engine/QueuePersistence.h"
#include "history/HistoryStore.h"
#include "history/PersistenceController.h"
#include "history/QueueStore.h"
#include "support/TestSupport.h"
#include "ytdlp/DownloadCommandBuilder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace TestSupport;

namespace {

const QString kUrl = QStringLiteral("https://media.example/watch?v=abc");

struct Field
{
    const char *name;
    std::function<void(DownloadRequest &)> set;
};

// Every field of the request at a value other than its default.
const QList<Field> &fields()
{
    static const QList<Field> all{
        {"mediaType", [](DownloadRequest &r) { r.mediaType = MediaKind::audio; }},
        {"videoQuality", [](DownloadRequest &r) { r.videoQuality = VideoQuality::p480; }},
        {"audioFormat",
         [](DownloadRequest &r) {
             r.mediaType = MediaKind::audio;
             r.audioFormat = AudioFormat::mp3;
         }},
        {"subtitleMode", [](DownloadRequest &r) { r.subtitleMode = SubtitleMode::automatic; }},
        {"subtitleLang",
         [](DownloadRequest &r) {
             r.subtitleMode = SubtitleMode::original;
             r.subtitleLang = QStringLiteral("de,fr");
         }},
        {"speedLimit", [](DownloadRequest &r) { r.advanced.speedLimit = SpeedLimit::parse("750K").value(); }},
        {"proxy", [](DownloadRequest &r) { r.advanced.proxy = QStringLiteral("socks5://127.0.0.1:9050"); }},
        {"browserCookies",
         [](DownloadRequest &r) { r.advanced.browserCookies = BrowserCookies::parse("chrome:Profile 1").value(); }},
        {"embed", [](DownloadRequest &r) { r.advanced.embed = EmbedChoices{true, true, true, true}; }},
        {"sponsorBlockMark", [](DownloadRequest &r) { r.advanced.sponsorBlockMark = {"sponsor", "intro"}; }},
        {"sponsorBlockRemove", [](DownloadRequest &r) { r.advanced.sponsorBlockRemove = {"outro"}; }},
        {"timeRange", [](DownloadRequest &r) { r.advanced.timeRange = TimeRange::parse("1:30-2:45").value(); }},
        {"outputTemplate",
         [](DownloadRequest &r) { r.advanced.outputTemplate = QStringLiteral("%(uploader)s - %(title)s.%(ext)s"); }},
        {"splitChapters", [](DownloadRequest &r) { r.advanced.splitChapters = true; }},
        {"concurrentFragments", [](DownloadRequest &r) { r.advanced.concurrentFragments = 6; }},
        {"extraArguments", [](DownloadRequest &r) { r.advanced.extraArguments = {"--user-agent", "UA x", "-R", "3"}; }},
        {"skipDownloaded", [](DownloadRequest &r) { r.advanced.skipDownloaded = true; }},
        {"listPlacement", [](DownloadRequest &r) { r.listPlacement = ListPlacement{"Morning Mix", 7, true}; }},
    };
    return all;
}

class KeptRequestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        ASSERT_TRUE(m_resources.isValid());
    }

    QString databasePath() const { return m_data.filePath(QStringLiteral("history.sqlite")); }

    // The download command of `request` as a job's run would build it.
    QStringList command(const DownloadRequest &request) const
    {
        DownloadCommandBuilder::RunInputs inputs;
        inputs.fileStem = QStringLiteral("/out/Clip [abc]");
        inputs.markers = RunMarkers(QStringLiteral("5eed"));
        const std::optional<ResolvedCommand> built =
            DownloadCommandBuilder::build(kUrl, request, QStringLiteral("/out"), QStringLiteral("/c.txt"), inputs);
        return built ? built->arguments : QStringList{QStringLiteral("no command")};
    }

    // The request of the one job a start over the database restores.
    std::optional<DownloadRequest> restored(const AdvancedOptions &currentDefaults = {}) const
    {
        PersistenceController persistence(databasePath());
        DownloadQueue queue;
        queue.setMaxConcurrent(0);
        QueuePersistence keeper(queue, persistence.databasePath(), currentDefaults);
        if (!waitUntil([&] { return keeper.hasRestored(); }) || queue.jobs().size() != 1)
            return std::nullopt;
        return queue.jobs().first()->request();
    }

    QTemporaryDir m_data;
    QTemporaryDir m_resources;
    AppConfiguration::ScopedResourcesDirectory m_scope{m_resources.path()};
};

} // namespace

TEST_F(KeptRequestTest, EveryFieldSurvivesARestart)
{
    DownloadRequest everything;
    for (const Field &field : fields())
        field.set(everything);
    QList<Field> cases = fields();
    cases.append({"every field at once", [&](DownloadRequest &r) { r = everything; }});

    for (const Field &field : std::as_const(cases)) {
        SCOPED_TRACE(field.name);
        QFile::remove(databasePath());
        DownloadRequest asked;
        field.set(asked);
        ASSERT_FALSE(asked == DownloadRequest{});
        {
            PersistenceController persistence(databasePath());
            DownloadQueue queue;
            queue.setMaxConcurrent(0);
            QueuePersistence keeper(queue, persistence.databasePath());
            ASSERT_TRUE(waitUntil([&] { return keeper.hasRestored(); }));
            queue.add(DownloadJob::create(kUrl, asked));
        }
        const std::optional<DownloadRequest> back = restored();
        ASSERT_TRUE(back);
        EXPECT_TRUE(*back == asked);
        EXPECT_EQ(command(*back), command(asked));
    }
}

TEST_F(KeptRequestTest, EveryFieldSurvivesARetryFromTheHistory)
{
    // The settings' defaults differ from every field, so a field the record
    // lost would show as the default's.
    DownloadRequest defaults;
    defaults.advanced.proxy = QStringLiteral("http://default.proxy:3128");
    defaults.subtitleLang = QStringLiteral("ja");
    for (const Field &field : fields()) {
        SCOPED_TRACE(field.name);
        QFile::remove(databasePath());
        DownloadRequest asked;
        field.set(asked);
        const DownloadJobPtr job = DownloadJob::create(kUrl, asked);
        job->setStatus(DownloadStatus::failed);
        job->setFinishedAt(QDateTime::currentDateTimeUtc());
        {
            PersistenceController persistence(databasePath());
            HistoryStore(persistence.context()).add(JobRecord::of(*job));
        }
        PersistenceController persistence(databasePath());
        const QList<DownloadHistory> records = HistoryStore(persistence.context()).all();
        ASSERT_EQ(records.size(), 1);
        const DownloadRequest retried = JobRecord::request(records.first(), defaults);
        EXPECT_TRUE(retried == asked);
        EXPECT_EQ(command(retried), command(asked));
    }
}

// A row kept by the version before requests were kept whole: its five
// choices and its list place as they were, today's advanced defaults for the
// rest, and a line in its log saying so.
TEST_F(KeptRequestTest, ARowOfTheEarlierVersionTakesTodaysAdvancedDefaults)
{
    {
        PersistenceController persistence(databasePath());
        const std::unique_ptr<QueueStore> store = QueueStore::open(persistence.databasePath());
        ASSERT_TRUE(store);
        const QJsonObject payload{
            {"url", kUrl},           {"status", "queued"},      {"mediaType", "audio"},
            {"videoQuality", "p720"}, {"audioFormat", "m4a"},   {"subtitleMode", "original"},
            {"subtitleLang", "de"},  {"createdAt", 1.7e12},
            {"list", QJsonObject{{"title", "Morning Mix"}, {"index", 3}, {"fetchFromList", true}}},
        };
        const QueuedJobRow row{0, QUuid::createUuid().toString(QUuid::WithoutBraces), 1,
                               QJsonDocument(payload).toJson(QJsonDocument::Compact)};
        ASSERT_TRUE(store->write({row}, {}));
    }
    AdvancedOptions today;
    today.proxy = QStringLiteral("http://proxy.example:3128");
    today.concurrentFragments = 4;

    PersistenceController persistence(databasePath());
    DownloadQueue queue;
    queue.setMaxConcurrent(0);
    QueuePersistence keeper(queue, persistence.databasePath(), today);
    ASSERT_TRUE(waitUntil([&] { return keeper.hasRestored(); }));
    ASSERT_EQ(queue.jobs().size(), 1);
    const DownloadJob &job = *queue.jobs().first();

    DownloadRequest expected{MediaKind::audio, VideoQuality::p720, AudioFormat::m4a, SubtitleMode::original, "de",
                             today, ListPlacement{"Morning Mix", 3, true}};
    EXPECT_TRUE(job.request() == expected);
    ASSERT_FALSE(job.logLines().isEmpty());
    EXPECT_TRUE(job.logLines().last().contains(QLatin1String("earlier version")));
}
