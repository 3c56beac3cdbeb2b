#pragma once

#include <QTimer>
#include <QToolButton>

class DownloadCoordinator;
class QAbstractItemModel;
class QAction;

// The Downloads list's own menu: Pause All (Ctrl+Shift+P) and Resume All
// (Ctrl+Shift+R), each enabled while some job could take it. The shortcuts
// work wherever the Downloads section shows, with the menu closed.
class QueueMenuButton : public QToolButton
{
    Q_OBJECT

public:
    // `jobs`: the list the window shows; its changes say when to look again.
    QueueMenuButton(DownloadCoordinator &coordinator, QAbstractItemModel &jobs, QWidget *parent = nullptr);

    QAction *pauseAllAction() const { return m_pauseAll; }
    QAction *resumeAllAction() const { return m_resumeAll; }

private:
    void updateActions();

    DownloadCoordinator &m_coordinator;
    QAction *m_pauseAll;
    QAction *m_resumeAll;
    // Row changes come in floods; the actions are looked at once per flood.
    QTimer m_update;
};
