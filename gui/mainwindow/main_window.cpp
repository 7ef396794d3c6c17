#include "mainwindow/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

#include "core/engine.h"
#include "core/parameters.h"
#include "kit/style_manager.h"
#include "mainwindow/children.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/main_window_menus.h"
#include "mainwindow/window_hosts.h"
#include "mainwindow/work_session.h"
#include "mainwindow/workspace.h"
#include "options/options_store.h"
#include "postprocessing/pp_dock_interface.h"
#include "windows/options/options_window.h"
#include "windows/presets/presets.h"
#include "windows/preview/image_preview.h"
#include "windows/timeline/timeline.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

unsigned CurrentUtcTime() { return unsigned(QDateTime::currentSecsSinceEpoch()); }

}  // namespace

HDRMainWindow::HDRMainWindow(CWorkspace& workspace, SWindowViews& views, SWindowActions& actions)
    : QMainWindow(nullptr),
      m_workspace(workspace),
      m_views(views),
      m_actions(actions),
      m_menus(std::make_unique<CMainWindowMenus>(*this, views, actions, workspace.settingsStore())) {
  setDockOptions(QMainWindow::DockOptions());
  // 1360 x 750, but never more than the screen offers: a 1920 x 1080 screen
  // scaled by 150 % is 1280 x 720, and a larger minimum pushes the window
  // and its docks off the screen even when it is maximised.
  QSize minimum(1360, 750);
  if (QScreen* screen = QGuiApplication::primaryScreen()) minimum = minimum.boundedTo(screen->availableSize());
  setMinimumSize(minimum);
  m_uiStartTime = CurrentUtcTime();
}

HDRMainWindow::~HDRMainWindow() { qApp->removeEventFilter(this); }

void HDRMainWindow::setToolWindows(std::vector<SToolWindow> windows) { m_toolWindows = std::move(windows); }

// --- Tool windows ------------------------------------------------------------------------

void HDRMainWindow::runToolWindow(const QString& id) {
  for (size_t i = 0; i < m_toolRows.size(); ++i)
    if (id == QLatin1String(m_toolRows[i].id)) runTool(i);
}

void HDRMainWindow::runTool(size_t index) {
  const SToolRun& run = m_toolRows[index].run;
  if (run.filterModeRefusal >= 0 && m_workspace.host().refuseInFilterMode(run.filterModeRefusal)) return;
  if (run.counter) m_workspace.host().countUse(QLatin1String(run.counter), 1);
  if (run.logStage)
    MainWindowLog(
        QStringLiteral("IsPostProcessingModeActive(): %1").arg(m_actions.postProcessing->isChecked() ? 1 : 0));
  CPreviewPause pause;
  if (run.pausePreviews) pause.pause(*m_actions.postProcessing, m_views.presetsDock);
  if (index < m_toolWindows.size())
    if (CChildWindow* window = m_toolWindows[index].window) window->Show();
  pause.resume();
}

// --- Outside input --------------------------------------------------------------------------

void HDRMainWindow::receiveMessages(const QStringList& paths) {
  m_workspace.receiveMessages(paths, sender() != nullptr);
}

void HDRMainWindow::receiveMessage(const QString& message) { m_workspace.receiveMessage(message); }

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData() && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void HDRMainWindow::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  const bool filterMode = m_workspace.session().isFilterMode();
  if (!filterMode && (!data || !data->hasUrls())) return;
  if (!filterMode) event->acceptProposedAction();
  m_workspace.dropUrls(data && data->hasUrls() ? data->urls() : QList<QUrl>());
}

// --- The preview's centring, the timeline ---------------------------------------------------

void HDRMainWindow::centerPreviewOnce() {
  if (MP_UI_GetBatchMode() || !m_bCenterPreviewPending || !m_views.preview) return;
  m_views.preview->centerView();
  m_bCenterPreviewPending = false;
}

void HDRMainWindow::deselectTimeline() {
  if (m_views.timelineDock) m_views.timelineDock->deselectAll();
}

void HDRMainWindow::resetInterfaceSettings() {
  if (m_workspace.settingsStore().values().autoSafeBox &&
      !m_workspace.host().ask(Tr("Interface zurücksetzen"),
                              Tr("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?"),
                              false))
    return;
  QFile::remove(m_workspace.userFolder() + QStringLiteral("stylecode.ini"));
  GUI::StyleManager().loadSettingsFromFile();
  GUI::StyleManager().loadStyleSheet();
  m_actions.fontSizes[2]->trigger();
  m_actions.restoreDefaultWindowState->trigger();
}

// --- Event filter, close ----------------------------------------------------------------

bool HDRMainWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip:
      if (!m_workspace.settingsStore().values().toolTips) return true;
      break;
    case QEvent::Wheel:
      // Only the kit's boxes take the wheel.
      if (watched->inherits("QComboBox") && !watched->inherits("GUI::CComboBox")) {
        MainWindowLog(QStringLiteral("HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught."));
        return true;
      }
      break;
    case QEvent::KeyPress:
      if (m_actions.showFullscreen && m_actions.showFullscreen->isChecked() &&
          static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_actions.showFullscreen->setChecked(false);
        showFullscreenClicked();
        return true;
      }
      break;
    default: break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void HDRMainWindow::closeEvent(QCloseEvent* event) {
  if (MP_UI_GetRealtimePreviewRunning() == 1 || MP_UI_GetCalculationRunning() == 1) {
    event->ignore();
    return;
  }
  const unsigned closeTime = CurrentUtcTime();
  const unsigned duration = closeTime > m_uiStartTime ? closeTime - m_uiStartTime : 0;
  MainWindowLog(QStringLiteral("Starting Time: %1").arg(m_uiStartTime));
  MainWindowLog(QStringLiteral("Closing  Time: %1").arg(closeTime));
  MainWindowLog(QStringLiteral("Difference   : %1 sec").arg(duration));
  if (m_actions.postProcessing->isChecked()) m_views.presetsDock->stopPreviewTimer();
  m_views.postProcessingDock->SaveStencilPainterSettings();
  if (m_actions.showFullscreen->isChecked()) m_actions.showFullscreen->trigger();
  CWorkSession& session = m_workspace.session();
  if (!session.isFilterMode() && MP_UI_GetSaveProjectQuery() != 0 && m_actions.saveProject->isEnabled() &&
      session.askDiscardChanges(0) == -1) {
    event->ignore();
    return;
  }
  m_workspace.host().progress().finish();
  event->accept();
  saveOrRestoreWindowSettings(true);
  QMainWindow::closeEvent(event);
}
