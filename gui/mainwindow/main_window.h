#pragma once
// HDRMainWindow: the program's one top-level window, a shell. Its menus
// builder (main_window_menus.h) makes its actions, menus and shortcuts; the
// window connects its own toggles to them, builds its tool bars, lays out
// the docks the workspace built on it, keeps the window's layout in
// window.ini, runs the table's tool windows from their actions, composes
// its title, and answers its own events: close, drag and drop, the
// interface's hide mode and the dock toggles. What the actions do, the
// workspace (workspace.h) connects to its controllers.

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

#include "mainwindow/main_window_shell.h"
#include "mainwindow/window_actions.h"
#include "windows/common/tool_row.h"
#include "windows/common/window_views.h"

class CMainWindowMenus;
class CWorkspace;
class QToolBar;

class HDRMainWindow : public QMainWindow, public IMainWindowShell {
  Q_OBJECT

 public:
  // `views` and `actions`: the workspace's records, which the window fills
  // with its actions and reads for its docks.
  HDRMainWindow(CWorkspace& workspace, SWindowViews& views, SWindowActions& actions);
  ~HDRMainWindow() override;
  CWorkspace& workspace() const { return m_workspace; }
  // The actions, menus and shortcuts.
  CMainWindowMenus& menus() const { return *m_menus; }

  // --- Building (the workspace calls these in its order) --------------------------------------
  // The actions through the menus builder (the window's table and the tool
  // rows' own, the sibling programs' box with `siblings`), connected to the
  // window's toggles and to the tool windows' runs.
  void createActions(const std::vector<SToolRow>& rows, const QStringList& siblings);
  void createToolBars();
  // The tool windows the table's rows built (for their actions' runs).
  void setToolWindows(std::vector<SToolWindow> windows);

  // --- Layout and window settings ---------------------------------------------------------------
  void restoreDefaultWindowState();
  void saveOrRestoreWindowSettings(bool save);
  // The style, fonts and layout of the interface as shipped (after asking
  // when the security questions are on).
  void resetInterfaceSettings();
  // Sets the information dock's action without its signals, then shows the
  // dock when the action is enabled and checked and hides it otherwise.
  void setInfoActionChecked(bool checked);
  // The preview centres the next image it shows once (after armPreviewCentring).
  void centerPreviewOnce();

  // IMainWindowShell
  void updateWindowTitle() override;
  void closeShell() override { close(); }
  void resetDockLayout() override;
  void rebuildToolBar(bool imageLayout) override;
  void armPreviewCentring() override { m_bCenterPreviewPending = true; }
  void deselectTimeline() override;

  // Runs the table's tool window with this id as its action does (also for
  // a window whose action is in no menu).
  Q_INVOKABLE void runToolWindow(const QString& id);

 public Q_SLOTS:
  // A second program start's file paths, and a message as one text.
  void receiveMessages(const QStringList& paths);
  void receiveMessage(const QString& message);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The first show brings the welcome window when its switch is on.
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Runs the table's tool window `index` as its row says (its counter, the
  // tile previews paused, the filter-mode refusal).
  void runTool(size_t index);
  // The dock toggles and the interface's hide mode.
  void showInfoClicked();
  void showExifClicked();
  void showHistogramClicked(QAction* clicked);
  void showCompareDock();
  void frameColorClicked(bool checked);
  void showFullscreenClicked();

  CWorkspace& m_workspace;
  SWindowViews& m_views;
  SWindowActions& m_actions;
  std::unique_ptr<CMainWindowMenus> m_menus;
  std::vector<SToolRow> m_toolRows;
  std::vector<SToolWindow> m_toolWindows;
  unsigned m_uiStartTime = 0;
  bool m_bCenterPreviewPending = true;
  struct SHideInterfaceState {
    QRect geometry{0, 0, 0, 0};
    bool maximised = false;
    std::array<bool, 7> docks{};
    bool toolBar = false;
  } m_hideState;
  QToolBar* toolBar = nullptr;
  QToolBar* toolBarImage = nullptr;
};
