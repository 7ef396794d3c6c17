// The main window's layout and texts: window.ini and collapsibles.ini, the
// default arrangement, dock toggles and the hide-interface mode, the
// information boxes and the title, links and news, the dialog memory and
// the small shell utilities.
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
#include "mainwindow/main_window_internal.h"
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
  const QString path = m_sUserFolder + QStringLiteral("window.ini");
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

void HDRMainWindow::saveCollapsibleState(const QString& key, bool opened) {
  if (key.isEmpty()) return;
  UpdateSettingsFile(m_sUserFolder + QStringLiteral("collapsibles.ini"),
                     [&](QSettings& ini) { ini.setValue(key, opened); });
}

bool HDRMainWindow::loadCollapsibleState(const QString& key) const {
  return ReadCollapsibleOpen(m_sUserFolder + QStringLiteral("collapsibles.ini"), key);
}

bool HDRMainWindow::hasCollapsibleState(const QString& key) const {
  return HasCollapsibleState(m_sUserFolder + QStringLiteral("collapsibles.ini"), key);
}

void HDRMainWindow::restoreDefaultWindowState() {
  addToCounter(QStringLiteral("m_iWindowsResetted"), 1);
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
  m_views.infoDock->setSizeLocked(m_pExposureSeries != nullptr);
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

void HDRMainWindow::resetWindowState() {
  restoreDefaultWindowState();
  m_pStartPage->resetWelcomeSwitch();
}

void HDRMainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // After the window itself is on screen, so the welcome window lies above it.
  if (m_pStartPage->welcomeDue()) QTimer::singleShot(0, this, &HDRMainWindow::showWelcomeWindow);
}

// --- Dock toggles and the hide-interface mode ---------------------------------------------

void HDRMainWindow::showInfoClicked() {
  m_views.infoDock->setVisible(m_actions.info->isEnabled() && m_actions.info->isChecked());
}

void HDRMainWindow::showInfoClickedExternal(bool checked) {
  const bool blocked = m_actions.info->blockSignals(true);
  m_actions.info->setChecked(checked);
  m_actions.info->blockSignals(blocked);
}

void HDRMainWindow::setInfoActionChecked(bool checked) {
  showInfoClickedExternal(checked);
  m_views.infoDock->setVisible(m_actions.info->isEnabled() && m_actions.info->isChecked());
}

void HDRMainWindow::infoDockClosed() { m_actions.info->setChecked(false); }
void HDRMainWindow::exifDockClosed() { m_actions.showExif->setChecked(false); }

void HDRMainWindow::showHistogramClicked() {
  QObject* from = sender();
  QAction* act = from == m_actions.showHistogram       ? m_actions.showHistogram
                 : from == m_actions.showHistogramMenu ? m_actions.showHistogramMenu
                                                       : nullptr;
  if (!act) return;
  (act == m_actions.showHistogram ? m_actions.showHistogramMenu : m_actions.showHistogram)
      ->setChecked(act->isChecked());
  m_views.histogramDock->setVisible(act->isChecked());
  if (m_views.histogramDock->isVisible()) addToCounter(QStringLiteral("m_iHistogramViewed"), 1);
}

void HDRMainWindow::histogramDockClosed() {
  m_actions.showHistogram->setChecked(false);
  m_actions.showHistogramMenu->setChecked(false);
}

void HDRMainWindow::OnCompareWindowAct() {
  m_views.compareDock->setVisible(m_actions.compareWindow->isChecked());
  if (m_views.compareDock->isVisible()) addToCounter(QStringLiteral("m_iCompareWindowViewed"), 1);
}

void HDRMainWindow::OnCompareWindowClosed() { m_actions.compareWindow->setChecked(false); }
void HDRMainWindow::OnTimelineWindowClosed() { m_actions.timelineWindow->setChecked(false); }

void HDRMainWindow::frameColorClicked(bool checked) {
  m_actions.frameColor->setText(checked ? Tr("Rahmenfarbe: Ambient") : Tr("Rahmenfarbe: Graukarte"));
}

void HDRMainWindow::showFullscreenClicked() {
  QDockWidget* const docks[7] = {
      m_views.exposureDock,  m_views.operatorDock, m_views.presetsDock, m_views.postProcessingDock,
      m_views.histogramDock, m_views.exifDock,     m_views.infoDock};
  QAction* const actions[] = {m_actions.postProcessing,    m_actions.info,
                              m_actions.showExif,          m_actions.showHistogram,
                              m_actions.showHistogramMenu, restoreDefaultWindowStateAct};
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

void HDRMainWindow::dockVisibilityChanged(bool visible) {
  if (!visible) return;
  QObject* s = sender();
  if (s == m_views.exposureDock) updateDockWidgets(1);
  else if (s == m_views.operatorDock) updateDockWidgets(2);
  else if (s == m_views.presetsDock) updateDockWidgets(3);
  else if (s == m_views.postProcessingDock) updateDockWidgets(4);
}

void HDRMainWindow::highlightPostProcessingDockWidget() {
  if (m_views.postProcessingDock->isVisible()) updateDockWidgets(4);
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
  m_pProcessing->forgetCurrentChain();
  m_views.exifDock->hide();
  m_views.histogramDock->hide();
  m_views.preview->hide();
  toolBarImage->hide();
  m_views.compareDock->hide();
  m_views.timelineDock->hide();
}

void HDRMainWindow::presetCombineClicked() {
  CProcessingController::CNestingGuard guard(*m_pProcessing);
  if (m_views.presetCombine) m_views.presetCombine->Show();
}

// --- Boxes and title --------------------------------------------------------------------

void HDRMainWindow::showFilterModeMessage(int kind) {
  static const char* const kTexts[] = {
      "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.",
      "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.",
      "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.",
      "Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.",
      ("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den "
       "Stand-Alone-Modus."),
      "Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden."};
  if (kind < 0 || kind > 5) return;
  information(Tr("Info"), Tr(kTexts[kind]), Tr("Ok"));
}

// 1 for "Ja"; -1 for "Nein" or a box closed otherwise (the caller then keeps
// the work); 0 when nothing was asked.
int HDRMainWindow::askDiscardChanges(int) {
  if (m_bExampleProjectLoaded || !settings().autoSafeBox) return 0;
  return askYesNo(Tr("Warnung"), Tr("Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?"), false) ? 1 : -1;
}

void HDRMainWindow::updateWindowTitle() {
  if (MP_UI_GetBatchMode()) return;
  QString project;
  if (!isFilterMode()) {
    if (m_bVideoIsLoaded && !m_sVideoFilePath.isEmpty()) {
      project = QStringLiteral(" - ") + m_sVideoFilePath;
    } else if (const QString& shown = m_pProject->titlePath(); !shown.isEmpty()) {
      project =
          QStringLiteral(" - ") + (m_actions.saveProject->isEnabled() ? QStringLiteral("*") : QString()) + shown;
    } else if (m_pExposureSeries) {
      project = QStringLiteral(" - ");
      if (const CExposure* master = m_pExposureSeries->master()) project += master->FilePath;
      if (m_pExposureSeries->exposureCount() >= 2)
        project += QStringLiteral(" (+%1)").arg(m_pExposureSeries->exposureCount() - 1);
    }
  }
  QString title = ProductName() + QLatin1Char(' ') + ProductEdition() + QLatin1Char(' ') + QStringLiteral("(") +
                  Tr("64-Bit") + QStringLiteral(")") + QStringLiteral(" - ") + ProductVersionText() +
                  m_pStartPage->captionText() + project;
  for (int i = 0; i < 5; ++i) title.replace(QStringLiteral("  "), QStringLiteral(" "));
  setWindowTitle(title);
}

// --- Dialog memory ----------------------------------------------------------------------

void HDRMainWindow::saveLastDialogPath(const QString& path, const QString& key, bool isFile) {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (isFile) p = p.left(p.lastIndexOf(QLatin1Char('/')));
  WriteDialogMemory(m_sUserFolder + QStringLiteral("lastsaveformat.ini"), key, p);
}

QString HDRMainWindow::loadLastDialogPath(const QString& key) const {
  return ReadLastDialogPath(m_sUserFolder + QStringLiteral("lastsaveformat.ini"), key);
}

void HDRMainWindow::saveLastFileFilter(const QString& filter) {
  WriteDialogMemory(m_sUserFolder + QStringLiteral("lastfilefilter.ini"), QStringLiteral("FileFilter"), filter);
}

QString HDRMainWindow::loadLastFileFilter() const {
  return ReadDialogMemory(m_sUserFolder + QStringLiteral("lastfilefilter.ini"), QStringLiteral("FileFilter"));
}

void HDRMainWindow::saveLastVideoFileFilter(const QString& filter) {
  WriteDialogMemory(m_sUserFolder + QStringLiteral("lastvideofilefilter.ini"), QStringLiteral("FileFilter"),
                    filter);
}

QString HDRMainWindow::loadLastVideoFileFilter() const {
  return ReadDialogMemory(m_sUserFolder + QStringLiteral("lastvideofilefilter.ini"), QStringLiteral("FileFilter"));
}

namespace {

QString OpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filters) {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.pParent = parent;
  p.strTitle = caption;
  p.strValue = folder;
  p.strFilters = filters;
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  return a.bAccepted ? a.strText : QString();
}

QString PicturesFolder() { return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation); }

}  // namespace

QString HDRMainWindow::selectImageFile() { return selectCalibrationFrameFile(Tr("Bild einladen")); }

QString HDRMainWindow::selectCalibrationFrameFile(const QString& caption) {
  QString folder = loadLastDialogPath(QStringLiteral("lastDialogPath"));
  const QString single = StandardPath(settings(), eSingleImagesPath);
  if (!single.isEmpty()) folder = single;
  if (folder.isEmpty()) folder = PicturesFolder();
  if (!m_sSourcePath.isEmpty()) folder = m_sSourcePath;
  const QString file = OpenFile(this, caption, folder, m_sImageFileFilter);
  if (!file.isEmpty() && single.isEmpty()) saveLastDialogPath(file, QStringLiteral("lastDialogPath"), true);
  return file;
}

QString HDRMainWindow::selectMaskImageFile(QString& startFolder, bool remember) {
  QString folder = startFolder;
  const QString single = StandardPath(settings(), eSingleImagesPath);
  if (remember && folder.isEmpty()) {
    folder = loadLastDialogPath(QStringLiteral("lastDialogPath"));
    if (!single.isEmpty()) folder = single;
  }
  if (folder.isEmpty()) folder = PicturesFolder();
  if (!m_sSourcePath.isEmpty()) folder = m_sSourcePath;
  startFolder = folder;
  const QString file = OpenFile(this, Tr("Bild einladen"), folder, m_sImageFileFilter);
  if (!file.isEmpty() && remember && single.isEmpty())
    saveLastDialogPath(file, QStringLiteral("lastDialogPath"), true);
  return file;
}

QString HDRMainWindow::selectCurveFileToLoad() {
  QString folder = loadLastDialogPath(QStringLiteral("lastDialogPath"));
  const QString presets = StandardPath(settings(), ePresetsPath);
  if (!presets.isEmpty()) folder = presets;
  if (folder.isEmpty()) folder = m_sUserFolder;
  const QString file =
      OpenFile(this, Tr("Kurvendatei einladen"), folder, Tr("Kuvendatei") + QStringLiteral(" (*.ini)"));
  if (!file.isEmpty() && presets.isEmpty()) saveLastDialogPath(file, QStringLiteral("lastDialogPath"), true);
  return file;
}

QString HDRMainWindow::selectCurveFileToSave() {
  QString folder = loadLastDialogPath(QStringLiteral("lastDialogPath"));
  const QString presets = StandardPath(settings(), ePresetsPath);
  if (!presets.isEmpty()) folder = presets;
  if (folder.isEmpty()) folder = m_sUserFolder;
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eSaveFile;
  p.pParent = this;
  p.strTitle = Tr("Kurvendatei speichern");
  p.strValue = folder + QStringLiteral("/") + Tr("My Curve");
  p.strFilters = Tr("Kuvendatei") + QStringLiteral(" (*.ini)");
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  const QString file = a.bAccepted ? a.strText : QString();
  if (!file.isEmpty() && presets.isEmpty()) saveLastDialogPath(file, QStringLiteral("lastDialogPath"), true);
  return file;
}

// --- Shell utilities --------------------------------------------------------------------

double HDRMainWindow::calcMeanValue(const uint16_t* plane, int width, int height) {
  if (!plane || width < 1 || height < 1) return 0.0;
  uint64_t sum = 0;
  const size_t n = size_t(width) * size_t(height);
  for (size_t i = 0; i < n; ++i) sum += plane[i];
  return double(sum) / double(int32_t(uint32_t(width) * uint32_t(height)));
}

double AnalysisValue(const uint16_t* image, const uint16_t* weights, int width, int height, int x0, int x1, int y0,
                     int y1) {
  if (!image || !weights || width < 1 || height < 1) return 0.0;
  if (!MP_GetScratchBuffer(uint64_t(width) * uint64_t(height) * 4)) return 0.0;
  if (y0 >= y1) return 0.0;
  const int64_t n = int64_t(width) * height;
  const int s = n < 1000000 ? 1 : n < 5000000 ? 2 : n < 10000000 ? 3 : n < 20000000 ? 4 : 5;
  auto sumAt = [&](int x, int y) {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const uint16_t* p = image + (size_t(y) * size_t(width) + size_t(x)) * 3;
    return int(p[0]) + int(p[1]) + int(p[2]);
  };
  double A = 0.0, W = 0.0;
  for (int y = y0; y < y1; y += s) {
    for (int x = x0; x < x1; x += s) {
      const int csum = sumAt(x, y);
      int S = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (dx || dy) S += std::abs(sumAt(x + dx, y + dy) - csum);
      const float lum = std::max(0.00001f, float(csum) / 65535.0f);
      if (lum > 0.05f && lum < 0.95f) {
        const double contrast = double(S) / 65535.0 * 0.33333 * 0.125 / double(lum);
        const double w = double(weights[size_t(std::clamp(y, 0, height - 1)) * size_t(width) +
                                        size_t(std::clamp(x, 0, width - 1))]) /
                         65535.0;
        A += contrast * w;
        W += w;
      }
    }
  }
  return A / std::max(1.0, W);
}

bool HDRMainWindow::isAddonLoaded(int index) const {
  return unsigned(index) < 128u && m_pAddonManager && m_pAddonManager->table()[size_t(index)].loaded;
}
QString HDRMainWindow::getAddonPPXml(int index) const {
  return unsigned(index) < 128u && m_pAddonManager ? m_pAddonManager->table()[size_t(index)].ppxml : QString();
}
QString HDRMainWindow::getAddonPresets(int index) const {
  return unsigned(index) < 128u && m_pAddonManager ? m_pAddonManager->table()[size_t(index)].presets : QString();
}

void HDRMainWindow::getHoverPreviewSize(int* width, int* height) {
  *width = MP_UI_GetScreenWidth() / 3;
  *height = *width * 3 / 4;
}

QString HDRMainWindow::GetProgramID() {
  return QString::asprintf("%03d%02d%04d", 13, 3, 300) +
         QStringLiteral("_%1").arg(QDateTime::currentMSecsSinceEpoch());
}
