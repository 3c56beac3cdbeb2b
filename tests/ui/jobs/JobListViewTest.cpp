#include "support/TestSupport.h"
#include "ui/jobs/JobMoves.h"
#include "ui/jobs/ShownJobList.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class JobListViewTest : public ShownJobList
{
protected:
    QStringList targetTexts(int row) const
    {
        QStringList texts;
        for (const auto &target : view.rowTargets(model.index(row)))
            texts << target.first;
        return texts;
    }

    void click(int row, const QString &text)
    {
        for (const auto &target : view.rowTargets(model.index(row))) {
            if (target.first == text) {
                QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, target.second.center());
                return;
            }
        }
        FAIL() << "no button " << text.toStdString();
    }

    // The log viewer of the row, if one is open (closed ones are deleted later).
    QPlainTextEdit *log() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return view.findChild<QPlainTextEdit *>(QStringLiteral("jobLogText"));
    }
};

TEST_F(JobListViewTest, ClickingARowButtonReportsItsAction)
{
    const auto running = addJob(DownloadStatus::downloading);
    const auto failed = addJob(DownloadStatus::failed);
    EXPECT_EQ(targetTexts(0), (QStringList{"Pause", "Cancel", "Remove"}));
    EXPECT_EQ(targetTexts(1), (QStringList{"Retry", "Remove", "Show Log"}));

    QSignalSpy actions(&view, &JobListView::actionTriggered);
    click(0, QStringLiteral("Cancel"));
    click(1, QStringLiteral("Retry"));
    click(1, QStringLiteral("Remove"));
    ASSERT_EQ(actions.count(), 3);
    EXPECT_EQ(actions.at(0).at(0).value<DownloadJobPtr>(), running);
    EXPECT_EQ(actions.at(0).at(1).value<JobRowAction>(), JobRowAction::cancel);
    EXPECT_EQ(actions.at(1).at(1).value<JobRowAction>(), JobRowAction::retry);
    EXPECT_EQ(actions.at(2).at(0).value<DownloadJobPtr>(), failed);
    EXPECT_EQ(actions.at(2).at(1).value<JobRowAction>(), JobRowAction::remove);
}

TEST_F(JobListViewTest, TabReachesTheButtonsOfTheCurrentRowAndSpacePressesThem)
{
    const auto completed = addJob(DownloadStatus::completed);
    completed->setOutputPath(QStringLiteral("/tmp/clip.mp4"));
    model.flushChanges();
    view.setFocus(Qt::TabFocusReason);
    view.setCurrentIndex(model.index(0));
    ASSERT_EQ(targetTexts(0), (QStringList{"Open", "Reveal", "Remove"}));

    QSignalSpy actions(&view, &JobListView::actionTriggered);
    QTest::keyClick(&view, Qt::Key_Tab);
    EXPECT_EQ(view.focusedTarget(), 0);
    QTest::keyClick(&view, Qt::Key_Tab);
    EXPECT_EQ(view.focusedTarget(), 1);
    QTest::keyClick(&view, Qt::Key_Space);
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions.at(0).at(1).value<JobRowAction>(), JobRowAction::reveal);

    QTest::keyClick(&view, Qt::Key_Backtab);
    EXPECT_EQ(view.focusedTarget(), 0);
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_EQ(actions.count(), 2);
    EXPECT_EQ(actions.at(1).at(1).value<JobRowAction>(), JobRowAction::open);
}

TEST_F(JobListViewTest, ShowLogRevealsASelectablePlainTextLog)
{
    const auto failed = addJob(DownloadStatus::failed);
    failed->setLogLines({QStringLiteral("[download] <b>not bold</b>"), QStringLiteral("ERROR: & <img src=x>")});
    model.flushChanges();
    EXPECT_EQ(log(), nullptr);

    click(0, QStringLiteral("Show Log"));
    QPlainTextEdit *viewer = log();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->toPlainText(), QStringLiteral("[download] <b>not bold</b>\nERROR: & <img src=x>"));
    EXPECT_TRUE(viewer->isReadOnly());
    EXPECT_TRUE(viewer->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(viewer->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_EQ(targetTexts(0).last(), QStringLiteral("Hide Log"));

    click(0, QStringLiteral("Hide Log"));
    TestSupport::processEventsBriefly();
    EXPECT_EQ(log(), nullptr);
    EXPECT_EQ(targetTexts(0).last(), QStringLiteral("Show Log"));
}

TEST_F(JobListViewTest, ARetriedJobClosesItsLog)
{
    const auto failed = addJob(DownloadStatus::failed);
    click(0, QStringLiteral("Show Log"));
    ASSERT_NE(log(), nullptr);

    failed->setStatus(DownloadStatus::queued);
    model.flushChanges();
    TestSupport::processEventsBriefly();
    EXPECT_EQ(log(), nullptr);
    EXPECT_EQ(targetTexts(0), (QStringList{"Pause", "Cancel", "Remove"}));
}

// The row's menu: every action in one place, those the row lacks disabled.
struct MenuCase
{
    const char *name;
    DownloadStatus status;
    QStringList enabled;
};

class JobRowMenuTest : public JobListViewTest, public ::testing::WithParamInterface<MenuCase>
{
protected:
    QMenu *openMenu(int row, QContextMenuEvent::Reason reason)
    {
        if (reason == QContextMenuEvent::Mouse) {
            const QPoint at = view.visualRect(model.index(row)).topLeft() + QPoint(20, 20);
            QContextMenuEvent event(reason, at, view.viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(view.viewport(), &event);
        } else {
            view.setCurrentIndex(model.index(row));
            QContextMenuEvent event(reason, QPoint(), view.mapToGlobal(QPoint()));
            QCoreApplication::sendEvent(&view, &event);
        }
        return view.findChild<QMenu *>(QStringLiteral("jobRowMenu"));
    }

    static QAction *item(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
};

TEST_P(JobRowMenuTest, OffersEveryActionAndDoesIt)
{
    const MenuCase &c = GetParam();
    addJob(DownloadStatus::queued);
    const auto job = addJob(c.status);
    if (c.status == DownloadStatus::completed)
        job->setOutputPath(QStringLiteral("/tmp/clip.mp4"));
    model.flushChanges();

    for (const auto reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
        QMenu *menu = openMenu(1, reason);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(view.currentIndex().row(), 1);
        QStringList texts;
        QStringList enabled;
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            texts << action->text();
            if (action->isEnabled())
                enabled << action->text();
        }
        // Pause or Resume, whichever the row offers.
        const QString pauseOrResume = c.status == DownloadStatus::paused ? "Resume" : "Pause";
        EXPECT_EQ(texts, (QStringList{"Open", "Reveal", "Copy Link", pauseOrResume, "Retry", "Cancel", "Remove",
                                      "Move to Top", "Move Up", "Move Down", "Move to Bottom", "Show Log"}));
        EXPECT_EQ(enabled, c.enabled);

        QSignalSpy actions(&view, &JobListView::actionTriggered);
        item(menu, QStringLiteral("Copy Link"))->trigger();
        menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(actions.count(), 1);
        EXPECT_EQ(actions.at(0).at(0).value<DownloadJobPtr>(), job);
        EXPECT_EQ(actions.at(0).at(1).value<JobRowAction>(), JobRowAction::copyLink);
    }

    // The menu's log toggle opens the log as the row's button does.
    if (c.enabled.contains(QStringLiteral("Show Log"))) {
        QMenu *menu = openMenu(1, QContextMenuEvent::Mouse);
        item(menu, QStringLiteral("Show Log"))->trigger();
        menu->close();
        EXPECT_NE(log(), nullptr);
        menu = openMenu(1, QContextMenuEvent::Mouse);
        EXPECT_NE(item(menu, QStringLiteral("Hide Log")), nullptr);
        menu->close();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, JobRowMenuTest,
    ::testing::Values(MenuCase{"failed", DownloadStatus::failed, {"Copy Link", "Retry", "Remove", "Show Log"}},
                      MenuCase{"running", DownloadStatus::downloading, {"Copy Link", "Pause", "Cancel", "Remove"}},
                      // The last of two rows: a waiting job moves up.
                      MenuCase{"paused", DownloadStatus::paused,
                               {"Copy Link", "Resume", "Cancel", "Remove", "Move to Top", "Move Up"}},
                      MenuCase{"completed", DownloadStatus::completed, {"Open", "Reveal", "Copy Link", "Remove"}},
                      MenuCase{"queued", DownloadStatus::queued,
                               {"Copy Link", "Pause", "Cancel", "Remove", "Move to Top", "Move Up"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A waiting job moves from its menu, with Alt and an arrow, Home or End,
// and by dragging it onto another row; a running one stays where it is.
TEST_F(JobListViewTest, WaitingJobsMoveFromTheMenuTheKeyboardAndByDragging)
{
    for (int i = 0; i < 4; ++i)
        addJob(DownloadStatus::queued);
    const DownloadJobPtr running = addJob(DownloadStatus::downloading);
    QObject::connect(&view, &JobListView::actionTriggered, [&](const DownloadJobPtr &job, JobRowAction action) {
        const int row = static_cast<int>(queue.indexOf(job->id()));
        if (const auto to = JobMoves::destination(action, *job, row, static_cast<int>(queue.jobs().size())))
            queue.move(job, *to);
    });
    QObject::connect(&view, &JobListView::moveRequested,
                     [&](const DownloadJobPtr &job, int row) { queue.move(job, row); });
    const auto order = [&] {
        QString numbers;
        for (const DownloadJobPtr &job : queue.jobs())
            numbers += job->url().back();
        return numbers;
    };
    const auto rowsShown = [&] {
        QString numbers;
        for (int row = 0; row < model.rowCount(); ++row)
            numbers += model.jobAt(row)->url().back();
        return numbers;
    };

    QMenu *menu = view.rowMenu(model.index(2));
    for (QAction *action : menu->actions()) {
        if (action->text() == QStringLiteral("Move to Top"))
            action->trigger();
    }
    delete menu;
    EXPECT_EQ(order(), "20134");
    EXPECT_EQ(rowsShown(), order());

    view.setFocus();
    view.setCurrentIndex(model.index(0));
    QTest::keyClick(&view, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(order(), "02134");
    EXPECT_EQ(view.currentIndex().row(), 1) << "the current row goes with its job";
    QTest::keyClick(&view, Qt::Key_End, Qt::AltModifier);
    EXPECT_EQ(order(), "01342") << "the bottom of the list, below the running job";
    view.setCurrentIndex(model.index(3));
    QTest::keyClick(&view, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(order(), "01342") << "the running job stays";

    // Dragged onto the first row, the last job takes its place.
    QMimeData *dragged = model.mimeData({model.index(4)});
    ASSERT_NE(dragged, nullptr);
    const QPoint onto = view.visualRect(model.index(0)).center();
    QDragEnterEvent enter(onto, Qt::MoveAction, dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(onto, Qt::MoveAction, dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &drop);
    delete dragged;
    EXPECT_EQ(order(), "20134");
    EXPECT_EQ(rowsShown(), order());
    EXPECT_FALSE(model.flags(model.index(queue.indexOf(running->id()))).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_TRUE(model.flags(model.index(0)).testFlag(Qt::ItemIsDragEnabled));

    // A job of another window names nothing here.
    QMimeData foreign;
    foreign.setData(JobListModel::kJobIdFormat, QUuid::createUuid().toByteArray(QUuid::WithoutBraces));
    QDragEnterEvent strangeEnter(onto, Qt::MoveAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &strangeEnter);
    EXPECT_FALSE(strangeEnter.isAccepted());
    QDropEvent strange(onto, Qt::MoveAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &strange);
    EXPECT_EQ(order(), "20134");
}

// Update yt-dlp is in the menu of a failure it may mend, and only there.
TEST_F(JobListViewTest, TheMenuOffersUpdateYtDlpWhereTheRowDoes)
{
    const auto mendable = addJob(DownloadStatus::failed);
    mendable->setUpdateHint(120);
    addJob(DownloadStatus::failed);
    model.flushChanges();
    const auto texts = [&](int row) {
        QStringList all;
        QMenu *menu = view.rowMenu(model.index(row));
        for (const QAction *action : menu->actions())
            all << action->text();
        delete menu;
        return all;
    };
    EXPECT_EQ(texts(0).count("Update yt-dlp"), 1);
    EXPECT_EQ(texts(0).indexOf("Update yt-dlp"), texts(0).indexOf("Retry") + 1);
    EXPECT_FALSE(texts(1).contains("Update yt-dlp"));

    QSignalSpy actions(&view, &JobListView::actionTriggered);
    QMenu *menu = view.rowMenu(model.index(0));
    for (QAction *action : menu->actions()) {
        if (action->text() == QStringLiteral("Update yt-dlp")) {
            EXPECT_TRUE(action->isEnabled());
            action->trigger();
        }
    }
    delete menu;
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions.at(0).at(1).value<JobRowAction>(), JobRowAction::updateYtDlp);
}

TEST_F(JobListViewTest, JobsJustAddedComeIntoView)
{
    for (int i = 0; i < 40; ++i)
        addJob(DownloadStatus::queued);
    TestSupport::processEventsBriefly();
    view.scrollToTop();
    const auto shown = [this](int row) {
        return view.viewport()->rect().intersects(view.visualRect(model.index(row)));
    };
    ASSERT_FALSE(shown(39));

    // A few new rows come into view whole; of many, the first ones do.
    for (const int count : {3, 100}) {
        const int first = model.rowCount();
        QList<DownloadJobPtr> jobs;
        for (int i = 0; i < count; ++i)
            jobs << DownloadJob::create(QStringLiteral("https://example.com/new/%1").arg(i), DownloadRequest{MediaKind::video, VideoQuality::p1080, AudioFormat::best, SubtitleMode::none, QString()});
        queue.append(jobs);
        TestSupport::processEventsBriefly();
        EXPECT_TRUE(shown(first)) << count;
        EXPECT_EQ(shown(first + count - 1), count == 3) << count;
        view.scrollToTop();
    }
}

TEST_F(JobListViewTest, RowsGrowWithTheirContent)
{
    const auto job = addJob(DownloadStatus::queued);
    const int queuedHeight = view.visualRect(model.index(0)).height();
    job->setStatus(DownloadStatus::failed);
    model.flushChanges();
    view.doItemsLayout();
    EXPECT_GT(view.visualRect(model.index(0)).height(), queuedHeight);
}

} // namespace
