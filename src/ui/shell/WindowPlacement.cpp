#include "ui/shell/WindowPlacement.h"

#include <QtGlobal>

namespace WindowPlacement {

QRect centred(QSize wanted, QSize minimum, QMargins frame, const QRect &available)
{
    const QSize room = available.size().shrunkBy(frame);
    const QSize size = wanted.boundedTo(room).expandedTo(minimum);
    const QSize outer = size.grownBy(frame);
    const int left = available.left() + qMax(0, (available.width() - outer.width()) / 2);
    const int top = available.top() + qMax(0, (available.height() - outer.height()) / 2);
    return QRect(QPoint(left + frame.left(), top + frame.top()), size);
}

} // namespace WindowPlacement
