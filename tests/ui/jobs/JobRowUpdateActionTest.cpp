#include "support/CoordinatorFixture.h"
#include "tools/FileDigest.h"
#include "ui/jobs/JobRowContent.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Lists the fake yt-dlp in the manifest as released `age` days ago, with its
// real digest so that it still passes the check before it runs.
void listYtDlpAsReleasedDaysAgo(const QString &resources, int age)
{
    const std::optional<QString> digest = FileDigest::sha256(QDir(resources).filePath("Tools/yt-dlp"));
    ASSERT_TRUE(digest.has_value());
    QFile manifest(QDir(resources).filePath("manifest.json"));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    manifest.write(R"({"schemaVersion": 1, "tools": [{"name": "yt-dlp", "version": ")"
                   + QDate::currentDate().addDays(-age).toString("yyyy.MM.dd").toUtf8() + R"(", "sha256": ")"
                   + digest->toUtf8() + R"("}]})");
}

} // namespace

// A download that fails the way an old yt-dlp may fail, with a yt-dlp over
// 60 days old, offers Update yt-dlp on its row and in its notification; a
// failure an update would not mend, or a fresh yt-dlp, offers it nowhere.
TEST(JobRowUpdateAction, OfferedExactlyWhenAnUpdateMayMendTheFailure)
{
    struct Case
    {
        QByteArray error;
        int age;
        bool offered;
    };
    const QList<Case> cases{
        {"ERROR: Unsupported URL: https://media.test/v", 100, true},
        {"ERROR: Sign in to confirm you are not a bot", 100, true},
        {"ERROR: Unsupported URL: https://media.test/v", 5, false},
        {"ERROR: HTTP Error 503: Service Unavailable", 100, false},
    };
    for (const Case &c : cases) {
        FakeTools tools("echo '" + c.error + "' >&2; exit 1");
        listYtDlpAsReleasedDaysAgo(tools.resourcesDirectory(), c.age);
        CoordinatorFixture f(tools.resourcesDirectory());
        f.coordinator->addURLs("https://media.test/v");
        const DownloadJobPtr job = f.jobAt(0);
        ASSERT_TRUE(f.waitForEnd(job));
        const std::string label = c.error.toStdString() + ", " + std::to_string(c.age) + " days";

        ASSERT_EQ(job->status(), DownloadStatus::failed) << label;
        const JobRowContent row = JobRowContent::forJob(*job);
        EXPECT_EQ(row.actions.contains(JobRowAction::updateYtDlp), c.offered) << label;
        EXPECT_EQ(row.errorReason.contains("updating it often fixes this"), c.offered) << label;
        ASSERT_EQ(f.notifier.downloads.size(), 1) << label;
        EXPECT_EQ(f.notifier.downloads[0].offersUpdate, c.offered) << label;

        // A retry starts afresh: nothing is offered until it fails again.
        job->resetForRetry();
        EXPECT_FALSE(JobRowContent::forJob(*job).actions.contains(JobRowAction::updateYtDlp)) << label;
    }
}
