#include "ui/shell/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

constexpr int kLatestMs = 1000;

} // namespace

AfterFirstPaint::AfterFirstPaint(std::function<void()> work) : QObject(QCoreApplication::instance()), m_work(std::move(work))
{
}

void AfterFirstPaint::run(QWidget *window, std::function<void()> work)
{
    auto *waiter = new AfterFirstPaint(std::move(work));
    window->windowHandle()->installEventFilter(waiter);
    QTimer::singleShot(kLatestMs, waiter, &AfterFirstPaint::finish);
}

bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    // The widgets paint while the expose event is handled; the work waits
    // for the loop's next turn, after the picture went to the screen.
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &AfterFirstPaint::finish);
    }
    return false;
}

void AfterFirstPaint::finish()
{
    if (!m_work)
        return;
    const std::function<void()> work = std::exchange(m_work, {});
    deleteLater();
    work();
}
