#include "ui/shell/WindowPlacement.h"

#include <QList>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

struct PlacementCase
{
    const char *name;
    QRect available;
    QSize expectedSize;
};

} // namespace

// The default window on screens large and small, with a panel taking part of
// the screen and on a second screen to the right: it keeps its size where it
// fits, shrinks to the free area but not below its minimum, and sits centred
// inside the free area, frame and all.
TEST(WindowPlacement, OpensCentredAndWithinTheScreensFreeArea)
{
    const QSize wanted(1100, 760);
    const QSize minimum(900, 650);
    const QMargins frame(2, 30, 2, 2);
    const QList<PlacementCase> cases{
        {"1600x1000", QRect(0, 0, 1600, 1000), wanted},
        {"a panel at the top", QRect(0, 32, 1920, 1048), wanted},
        {"1280x720 with a panel", QRect(0, 0, 1280, 690), QSize(1100, 658)},
        {"a second screen", QRect(1920, 0, 1366, 768), QSize(1100, 736)},
    };
    for (const PlacementCase &c : cases) {
        const QRect placed = WindowPlacement::centred(wanted, minimum, frame, c.available);
        const QRect outer = placed.marginsAdded(frame);
        EXPECT_EQ(placed.size(), c.expectedSize) << c.name;
        EXPECT_TRUE(c.available.contains(outer)) << c.name;
        EXPECT_LE(std::abs((outer.center() - c.available.center()).x()), 1) << c.name;
        EXPECT_LE(std::abs((outer.center() - c.available.center()).y()), 1) << c.name;
    }
}

// A screen smaller than the window's minimum: the window keeps its minimum
// and starts at the free area's top left corner, its title bar in reach.
TEST(WindowPlacement, AScreenTooSmallGetsTheMinimumFromItsTopLeftCorner)
{
    const QMargins frame(2, 30, 2, 2);
    const QRect available(100, 24, 800, 576);
    const QRect placed = WindowPlacement::centred(QSize(1100, 760), QSize(900, 650), frame, available);
    EXPECT_EQ(placed.size(), QSize(900, 650));
    EXPECT_EQ(placed.marginsAdded(frame).topLeft(), available.topLeft());
}
