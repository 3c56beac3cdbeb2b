#include "ui/shell/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class CountingWidget : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

// The work waits for the window's first picture and runs once, however
// often the window is exposed again.
TEST(AfterFirstPaint, RunsOnceAfterTheWindowHasPainted)
{
    CountingWidget window;
    window.resize(200, 100);
    window.show();
    QList<int> paintsSeenByWork;
    AfterFirstPaint::run(&window, [&] { paintsSeenByWork << window.paints; });
    EXPECT_TRUE(paintsSeenByWork.isEmpty()) << "not before the window is on the screen";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !paintsSeenByWork.isEmpty(); }));
    EXPECT_GE(paintsSeenByWork.first(), 1);

    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(1200);
    EXPECT_EQ(paintsSeenByWork.size(), 1);
}
