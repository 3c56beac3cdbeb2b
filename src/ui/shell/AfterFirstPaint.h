#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs work the window's first picture does not need once that picture is
// on the screen: on the event loop's turn after the window was first
// exposed (and so painted), or after a second at the latest, for a window
// the desktop never shows. Runs it once.
class AfterFirstPaint : public QObject
{
    Q_OBJECT

public:
    // `window` must be shown; the work runs even if it is closed first.
    static void run(QWidget *window, std::function<void()> work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AfterFirstPaint(std::function<void()> work);
    void finish();

    std::function<void()> m_work;
};
