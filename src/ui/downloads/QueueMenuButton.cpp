#include "ui/downloads/QueueMenuButton.h"

#include "engine/DownloadCoordinator.h"
#include "engine/DownloadQueue.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QMenu>

QueueMenuButton::QueueMenuButton(DownloadCoordinator &coordinator, QAbstractItemModel &jobs, QWidget *parent)
    : QToolButton(parent), m_coordinator(coordinator)
{
    setObjectName(QStringLiteral("queueMenuButton"));
    setText(tr("Queue"));
    setAccessibleName(tr("Queue actions"));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("queueMenu"));
    m_pauseAll = menu->addAction(tr("Pause All"));
    m_pauseAll->setObjectName(QStringLiteral("pauseAllAction"));
    m_pauseAll->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    m_resumeAll = menu->addAction(tr("Resume All"));
    m_resumeAll->setObjectName(QStringLiteral("resumeAllAction"));
    m_resumeAll->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    setMenu(menu);
    // On the button too, so that the shortcuts need no open menu.
    addAction(m_pauseAll);
    addAction(m_resumeAll);
    connect(m_pauseAll, &QAction::triggered, this, [this] { m_coordinator.pauseAll(); });
    connect(m_resumeAll, &QAction::triggered, this, [this] { m_coordinator.resumeAll(); });

    m_update.setSingleShot(true);
    m_update.setInterval(50);
    connect(&m_update, &QTimer::timeout, this, &QueueMenuButton::updateActions);
    const auto later = [this] { m_update.start(); };
    connect(&jobs, &QAbstractItemModel::dataChanged, this, later);
    connect(&jobs, &QAbstractItemModel::rowsInserted, this, later);
    connect(&jobs, &QAbstractItemModel::rowsRemoved, this, later);
    connect(&jobs, &QAbstractItemModel::modelReset, this, later);
    updateActions();
}

void QueueMenuButton::updateActions()
{
    bool pausable = false;
    bool paused = false;
    for (const DownloadJobPtr &job : m_coordinator.queue().jobs()) {
        pausable = pausable || job->status() == DownloadStatus::queued || job->isActive();
        paused = paused || job->status() == DownloadStatus::paused;
        if (pausable && paused)
            break;
    }
    m_pauseAll->setEnabled(pausable);
    m_resumeAll->setEnabled(paused);
}
