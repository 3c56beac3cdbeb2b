#include "engine/DownloadCoordinator.h"
#include "engine/DownloadQueue.h"
#include "support/LocalReleaseServer.h"
#include "support/UserToolsFixture.h"
#include "ui/UiTestApp.h"
#include "ui/diagnostics/DiagnosticsView.h"
#include "ui/diagnostics/ToolUpdatePanel.h"
#include "ui/jobs/JobListView.h"
#include "ui/shell/MainWindow.h"
#include "updates/ReleaseHost.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using TestSupport::waitUntil;

// Update yt-dlp, pressed on a failed row or on its notification (which main()
// routes to the window), shows Diagnostics and starts the yt-dlp update there.
// The release server has nothing to offer, so the update asks and ends.
TEST(UpdateYtDlpRoute, FromTheRowAndTheNotificationToDiagnosticsUpdatingYtDlp)
{
    LocalReleaseServer server;
    ASSERT_TRUE(server.isReady()) << server.errorString().toStdString();
    TestSupport::ScopedEnvironment host(ReleaseHost::kBaseAddressVariable, server.baseUrl());
    UserToolsFixture userTools;
    UiTestApp app;
    app.holdQueue();
    app.state->setLegalAccepted(true);
    app.coordinator->addURLs("https://media.test/v");
    const DownloadJobPtr job = app.coordinator->queue().jobs().first();
    job->setStatus(DownloadStatus::failed);
    job->setUpdateHint(100);

    for (const QString route : {"row", "notification"}) {
        app.state->setSelectedTab(SidebarSelection::downloads);
        MainWindow window(*app.state, *app.shutdown, app.thumbnails);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const qsizetype asked = server.requests().size();

        if (route == "row") {
            auto *list = window.findChild<JobListView *>("jobList");
            ASSERT_NE(list, nullptr);
            const QModelIndex row = list->model()->index(0, 0);
            bool clicked = false;
            for (const auto &target : list->rowTargets(row)) {
                if (target.first == "Update yt-dlp") {
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, target.second.center());
                    clicked = true;
                }
            }
            ASSERT_TRUE(clicked) << "the failed row shows Update yt-dlp";
        } else {
            window.updateYtDlp();
        }

        auto *diagnostics = window.findChild<DiagnosticsView *>();
        ASSERT_NE(diagnostics, nullptr) << route.toStdString();
        EXPECT_EQ(app.state->selectedTab(), SidebarSelection::diagnostics);
        EXPECT_TRUE(diagnostics->updates()->isBusy()) << route.toStdString();
        ASSERT_TRUE(waitUntil([&] { return !diagnostics->updates()->isBusy(); }, std::chrono::seconds(30)));
        const QStringList requests = server.requests().mid(asked);
        EXPECT_TRUE(!requests.isEmpty() && requests.first().contains("yt-dlp/yt-dlp"))
            << route.toStdString() << ": " << requests.join(", ").toStdString();
        EXPECT_TRUE(diagnostics->findChild<QLabel *>("toolUpdateMessage")->text().contains("yt-dlp"))
            << diagnostics->findChild<QLabel *>("toolUpdateMessage")->text().toStdString();
    }
}
