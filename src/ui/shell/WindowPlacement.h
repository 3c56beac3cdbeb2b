#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where a window without a kept place opens: at the size it wants, made
// smaller to fit the screen's free area with its frame (never below its
// minimum), and centred in that area; a window that cannot fit starts at
// the area's top left corner.
namespace WindowPlacement {

// The window's geometry (without its frame) in `available`.
QRect centred(QSize wanted, QSize minimum, QMargins frame, const QRect &available);

} // namespace WindowPlacement
