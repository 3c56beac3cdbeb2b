#pragma once

#include <QObject>

class QWidget;

// Keeps the mouse wheel from changing drop-downs and number fields that
// merely pass under the pointer while a page scrolls: the wheel reaches
// such a control only once it has the focus, otherwise it goes on to the
// page around it.
class WheelGuard : public QObject
{
    Q_OBJECT

public:
    // Guards every such control under `page` as it is now; the guard is
    // owned by `page`.
    static void protect(QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
