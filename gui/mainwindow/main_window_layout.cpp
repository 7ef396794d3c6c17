// The main window's layout: window.ini, the default arrangement, the dock
// toggles and the hide-interface mode, and the title.
#include <QAction>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QStandardPaths>
#include <QTextStream>
#include <QToolBar>
#include <QUrl>

#include "core/buffers.h"
#include "core/engine.h"
#include "core/taskpool.h"
#include "core/parameters.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "windows/exposure/exposure_dock.h"
#include "formats/window_files.h"
#include "mainwindow/main_window.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/start_page_controller.h"
#include "mainwindow/work_session.h"
#include "mainwindow/workspace.h"
#include "windows/compare/compare.h"
#include "windows/exif/exif.h"
#include "windows/hdroperator/hdroperator.h"
#include "windows/presets/presets.h"
#include "windows/preview/image_preview.h"
#include "windows/timeline/timeline.h"
#include "postprocessing/pp_dock_interface.h"
#include "mainwindow/series_link.h"
#include "windows/sidedocks/side_docks.h"
#include "links/file_downloader.h"
#include "links/version_file.h"
#include "runtime/product_info.h"
#include "core/settings_file.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

int Height(const QWidget* w) { return w->geometry().bottom() - w->geometry().top() + 1; }
int Width(const QWidget* w) { return w->geometry().right() - w->geometry().left() + 1; }

}  // namespace

// --- window.ini and collapsibles.ini ------------------------------------------------------

void HDRMainWindow::saveOrRestoreWindowSettings(bool save) {
  const QString path = m_workspace.userFolder() + QStringLiteral("window.ini");
  if (save) {
    UpdateSettingsFile(path, [&](QSettings& ini) {
      ini.setValue(QStringLiteral("window/geometry"), saveGeometry());
      ini.setValue(QStringLiteral("window/state"), saveState(0));
      ini.setValue(QStringLiteral("presetsdock/width"), Width(m_views.presetsDock));
      ini.setValue(QStringLiteral("presetsdock/height"), Height(m_views.presetsDock));
      ini.setValue(QStringLiteral("infoact/checked"), m_actions.info->isChecked());
      ini.setValue(QStringLiteral("infodock/width"), Width(m_views.infoDock));
      ini.setValue(QStringLiteral("infodock/height"), Height(m_views.infoDock));
      ini.setValue(QStringLiteral("exifact/checked"), m_actions.showExif->isChecked());
      ini.setValue(QStringLiteral("histogramact/checked"), m_actions.showHistogram->isChecked());
      ini.setValue(QStringLiteral("framecoloract/checked"), m_actions.frameColor->isChecked());
      ini.setValue(QStringLiteral("imagepreview/additional/checked"), m_views.preview->additionalShown());
      ini.setValue(QStringLiteral("comparewindowact/checked"), m_actions.compareWindow->isChecked());
      ini.setValue(QStringLiteral("timelinewindowact/checked"), m_actions.timelineWindow->isChecked());
    });
    return;
  }
  const SWindowIni ini = ReadWindowIni(path);
  if (ini.geometry) restoreGeometry(*ini.geometry);
  if (ini.state) restoreState(*ini.state, 0);
  if (ini.presetsDock) m_views.presetsDock->resize(*ini.presetsDock);
  if (ini.infoShown) m_actions.info->setChecked(*ini.infoShown);
  if (ini.infoDock) m_views.infoDock->resize(*ini.infoDock);
  if (ini.exifShown) m_actions.showExif->setChecked(*ini.exifShown);
  if (ini.histogramShown) {
    m_actions.showHistogram->setChecked(*ini.histogramShown);
    m_actions.showHistogramMenu->setChecked(*ini.histogramShown);
  }
  if (ini.frameColour && *ini.frameColour != m_actions.frameColor->isChecked()) m_actions.frameColor->toggle();
  if (ini.additionalPreview) m_views.preview->setAdditionalShown(*ini.additionalPreview);
  m_views.infoDock->setVisible(m_actions.info->isEnabled() && m_actions.info->isChecked());
  m_views.startInfoDock->setVisible(!m_actions.info->isEnabled());
  if (ini.compareWindow) m_actions.compareWindow->setChecked(*ini.compareWindow);
  if (ini.timelineWindow) m_actions.timelineWindow->setChecked(*ini.timelineWindow);
}

void HDRMainWindow::restoreDefaultWindowState() {
  m_workspace.host().countUse(QStringLiteral("m_iWindowsResetted"), 1);
  toolBar->setVisible(true);
  addToolBar(Qt::TopToolBarArea, toolBar);
  addToolBar(Qt::TopToolBarArea, toolBarImage);
  for (QDockWidget* d :
       {static_cast<QDockWidget*>(m_views.operatorDock), static_cast<QDockWidget*>(m_views.exposureDock),
        static_cast<QDockWidget*>(m_views.presetsDock)}) {
    d->setFloating(false);
    addDockWidget(Qt::LeftDockWidgetArea, d);
  }
  m_views.postProcessingDock->setFloating(false);
  addDockWidget(Qt::RightDockWidgetArea, m_views.postProcessingDock);
  addDockWidget(Qt::LeftDockWidgetArea, m_views.exifDock);
  m_views.exifDock->setFloating(true);
  m_views.exifDock->setVisible(m_actions.showExif->isChecked());
  m_views.exifDock->resize(0, 0);
  addDockWidget(Qt::LeftDockWidgetArea, m_views.histogramDock);
  m_views.histogramDock->setFloating(true);
  m_views.histogramDock->setVisible(m_actions.showHistogram->isChecked());
  m_views.infoDock->setFloating(false);
  addDockWidget(Qt::BottomDockWidgetArea, m_views.infoDock);
  m_actions.info->setChecked(false);
  m_views.infoDock->setVisible(m_actions.info->isChecked());
  m_views.infoDock->setSizeLocked(m_workspace.series() != nullptr);
  m_views.startInfoDock->setFloating(false);
  addDockWidget(Qt::TopDockWidgetArea, m_views.startInfoDock);
  m_views.startInfoDock->setVisible(!m_actions.info->isEnabled());
  if (m_actions.frameColor->isChecked()) m_actions.frameColor->toggle();
  if (m_views.preview) m_views.preview->setAdditionalShown(false);
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect whole = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
  const QRect available = screen ? screen->availableGeometry() : whole;
  resize(int(float(whole.width()) * 0.8f), int(float(whole.height()) * 0.8f));
  QRect frame = frameGeometry();
  frame.moveCenter(QPoint((available.left() + available.right()) / 2, (available.top() + available.bottom()) / 2));
  move(frame.topLeft());
  const int x = pos().x(), y = pos().y(), W = width();
  m_views.exifDock->move(x + W - m_views.exifDock->width() - 40, y + 120);
  m_views.histogramDock->move(x + W - m_views.histogramDock->width() - 40, y + m_views.exifDock->height() + 170);
  addDockWidget(Qt::LeftDockWidgetArea, m_views.compareDock);
  m_views.compareDock->setFloating(true);
  m_views.compareDock->setVisible(m_actions.compareWindow->isChecked());
  m_views.compareDock->move(x + 40, y + 120);
  m_views.compareDock->UpdateLayout(true);
}

void HDRMainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // After the window itself is on screen, so the welcome window lies above it.
  if (m_workspace.startPage().welcomeDue())
    QTimer::singleShot(0, this, [this] { m_workspace.startPage().showWelcomeWindow(); });
}

// --- Dock toggles and the hide-interface mode ---------------------------------------------

void HDRMainWindow::showInfoClicked() {
  m_views.infoDock->setVisible(m_actions.info->isEnabled() && m_actions.info->isChecked());
}

void HDRMainWindow::setInfoActionChecked(bool checked) {
  const bool blocked = m_actions.info->blockSignals(true);
  m_actions.info->setChecked(checked);
  m_actions.info->blockSignals(blocked);
  m_views.infoDock->setVisible(m_actions.info->isEnabled() && m_actions.info->isChecked());
}

void HDRMainWindow::showExifClicked() {
  if (m_actions.showExif->isChecked()) m_workspace.host().countUse(QStringLiteral("m_iExifViewed"), 1);
  m_views.exifDock->setVisible(m_actions.showExif->isChecked());
}

// Either of the two histogram actions; the other follows it.
void HDRMainWindow::showHistogramClicked(QAction* clicked) {
  (clicked == m_actions.showHistogram ? m_actions.showHistogramMenu : m_actions.showHistogram)
      ->setChecked(clicked->isChecked());
  m_views.histogramDock->setVisible(clicked->isChecked());
  if (m_views.histogramDock->isVisible()) m_workspace.host().countUse(QStringLiteral("m_iHistogramViewed"), 1);
}

void HDRMainWindow::showCompareDock() {
  m_views.compareDock->setVisible(m_actions.compareWindow->isChecked());
  if (m_views.compareDock->isVisible()) m_workspace.host().countUse(QStringLiteral("m_iCompareWindowViewed"), 1);
}

void HDRMainWindow::frameColorClicked(bool checked) {
  m_actions.frameColor->setText(checked ? Tr("Rahmenfarbe: Ambient") : Tr("Rahmenfarbe: Graukarte"));
}

void HDRMainWindow::showFullscreenClicked() {
  QDockWidget* const docks[7] = {
      m_views.exposureDock,  m_views.operatorDock, m_views.presetsDock, m_views.postProcessingDock,
      m_views.histogramDock, m_views.exifDock,     m_views.infoDock};
  QAction* const actions[] = {m_actions.postProcessing,    m_actions.info,
                              m_actions.showExif,          m_actions.showHistogram,
                              m_actions.showHistogramMenu, m_actions.restoreDefaultWindowState};
  if (m_actions.showFullscreen->isChecked()) {
    m_hideState.geometry = geometry();
    m_hideState.maximised = isMaximized();
    showFullScreen();
    m_views.preview->fitToScreenOnce();
    for (size_t i = 0; i < 7; ++i) m_hideState.docks[i] = docks[i]->isVisibleTo(this);
    m_hideState.toolBar = toolBar->isVisibleTo(this);
    for (QDockWidget* d : docks) d->hide();
    toolBar->hide();
    for (QAction* a : actions) a->setEnabled(false);
  } else {
    setGeometry(m_hideState.geometry);
    if (m_hideState.maximised) showMaximized();
    else showNormal();
    m_views.preview->showActualSize();
    for (size_t i = 0; i < 7; ++i) docks[i]->setVisible(m_hideState.docks[i]);
    toolBar->setVisible(m_hideState.toolBar);
    for (QAction* a : actions) a->setEnabled(true);
  }
}

void HDRMainWindow::resetDockLayout() {
  m_views.exposureDock->raise();
  m_views.exposureDock->hide();
  m_views.operatorDock->hide();
  const bool blocked = m_views.operatorDock->blockSignals(true);
  m_views.operatorDock->resetAllOperators();
  m_views.operatorDock->blockSignals(blocked);
  m_views.presetsDock->raise();
  m_views.presetsDock->hide();
  m_views.postProcessingDock->hide();
  m_views.exifDock->hide();
  m_views.histogramDock->hide();
  m_views.preview->hide();
  toolBarImage->hide();
  m_views.compareDock->hide();
  m_views.timelineDock->hide();
}

// --- The title ----------------------------------------------------------------------------

void HDRMainWindow::updateWindowTitle() {
  if (MP_UI_GetBatchMode()) return;
  QString project;
  const CWorkSession& session = m_workspace.session();
  if (!session.isFilterMode()) {
    const ISeriesLink* series = m_workspace.series();
    if (session.videoLoaded() && !session.videoPath().isEmpty()) {
      project = QStringLiteral(" - ") + session.videoPath();
    } else if (const QString& shown = m_workspace.project().titlePath(); !shown.isEmpty()) {
      project =
          QStringLiteral(" - ") + (m_actions.saveProject->isEnabled() ? QStringLiteral("*") : QString()) + shown;
    } else if (series) {
      project = QStringLiteral(" - ");
      if (const CExposure* master = series->master()) project += master->FilePath;
      if (series->exposureCount() >= 2) project += QStringLiteral(" (+%1)").arg(series->exposureCount() - 1);
    }
  }
  QString title = ProductName() + QLatin1Char(' ') + ProductEdition() + QLatin1Char(' ') + QStringLiteral("(") +
                  Tr("64-Bit") + QStringLiteral(")") + QStringLiteral(" - ") + ProductVersionText() +
                  m_workspace.startPage().captionText() + project;
  for (int i = 0; i < 5; ++i) title.replace(QStringLiteral("  "), QStringLiteral(" "));
  setWindowTitle(title);
}
