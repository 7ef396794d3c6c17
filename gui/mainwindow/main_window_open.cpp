// Opening images and series: the single-image and list opens with their
// dialogs, the skipped file endings, the readability check in parallel, the
// hand-over of the files to the image series, the stacked image, replacing
// the current picture's pixels, and the plug-in host's send-back.

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>

#include "core/align_params.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "exposure/exposure_services.h"
#include "files/image_files.h"
#include "instance/message_interpreter.h"
#include "kit/messagebox.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/style_manager.h"
#include "mainwindow/image_stacking.h"
#include "mainwindow/main_window_files.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/series_link.h"
#include "postprocessing/pp_dock.h"
#include "series/exposure_series.h"
#include "services/app_services.h"
#include "windows/options_window.h"

#include <FreeImage.h>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
QString TrSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
const QString kDialogKey = QStringLiteral("lastDialogPath");

constexpr const char* kSkippedEndings[] = {".ini", ".txt", ".log", ".xmp",  ".tmp", ".temp", ".exe",  ".dll",
                                           ".nfo", ".info", ".xml", ".htm", ".html", ".doc", ".docx", ".xmlx"};

// The replace warning's style sheet (its STYLE_ placeholders expanded).
QString ReplaceQuestionSheet() {
  return GUI::ExpandStyleSheet(QStringLiteral(
      "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
      "min-width:220px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
      "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
      "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
      "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
      "1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: "
      "1px solid #STYLE_MAINCOLOR+3; }"));
}

// The start folder of the image dialogs: the options' folder for this kind
// of open, else the remembered one, else the system's pictures folder.
QString StartFolder(const HDRMainWindow& w, const QString& optionFolder) {
  QString start = optionFolder.isEmpty() ? w.loadLastDialogPath(kDialogKey) : optionFolder;
  if (start.isEmpty()) start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return start;
}

QString OptionFolder(const HDRMainWindow& w, int standardPath) {
  const auto* options = dynamic_cast<const HDROptionsWindow*>(w.m_pOptionsWindow);
  return options ? options->getStandardPath(standardPath) : QString();
}
constexpr int kSeriesFolder = 1;
constexpr int kSingleImagesFolder = 2;

// One file through the image open dialog; the chosen filter and (without an
// options folder) the file's folder are remembered.
QString AskImageFile(HDRMainWindow& w, const QString& caption) {
  const QString optionFolder = OptionFolder(w, kSingleImagesFolder);
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.pParent = &w;
  p.strTitle = caption;
  p.strValue = StartFolder(w, optionFolder);
  p.strFilters = w.m_sImageFileFilter;
  p.strSelectedFilter = w.loadLastFileFilter();
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.strFilter.isEmpty()) w.saveLastFileFilter(a.strFilter);
  const QString file = a.bAccepted ? a.strText : QString();
  if (!file.isEmpty() && optionFolder.isEmpty()) w.saveLastDialogPath(file, kDialogKey, true);
  return file;
}

// Several files through an open-files dialog run by the prompt.
QStringList AskImageFiles(HDRMainWindow& w, const QString& caption) {
  const QString optionFolder = OptionFolder(w, kSeriesFolder);
  QFileDialog dialog(&w, caption, StartFolder(w, optionFolder), w.m_sImageFileFilter);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  const QString lastFilter = w.loadLastFileFilter();
  if (!lastFilter.isEmpty()) dialog.selectNameFilter(lastFilter);
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eModalWindow;
  p.pParent = &w;
  p.strTitle = caption;
  p.pDialog = &dialog;
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted) return {};
  w.saveLastFileFilter(dialog.selectedNameFilter());
  const QStringList files = dialog.selectedFiles();
  if (!files.isEmpty() && optionFolder.isEmpty()) w.saveLastDialogPath(files.front(), kDialogKey, true);
  return files;
}

}  // namespace

QStringList DropSkippedOpenPaths(const QStringList& paths) {
  QStringList kept;
  for (const QString& path : paths) {
    const bool skipped = std::any_of(std::begin(kSkippedEndings), std::end(kSkippedEndings), [&](const char* e) {
      return path.endsWith(QLatin1String(e), Qt::CaseInsensitive);
    });
    if (!skipped) kept << path;
  }
  return kept;
}

bool HDRMainWindow::loadImage(const QString& FilePath, bool bForceNewProject) {
  if (isFilterMode()) {
    showFilterModeMessage(1);
    return false;
  }
  QString path = FilePath;
  if (path.isEmpty()) {
    // The user asked to open: the current project closes before the dialog.
    if (bForceNewProject && m_pExposureSeries && !newProject()) return false;
    path = AskImageFile(*this, Tr("vexo lumora Einzelbild laden"));
    if (path.isEmpty()) return false;
  }
  addToCounter(QStringLiteral("m_iSingleImagesLoaded"), 1);
  return loadExposureLatitude(QStringList{path}, bForceNewProject);
}

bool HDRMainWindow::loadImageFromAction(const QString& FilePath, bool bForceNewProject) {
  if (isFilterMode()) {
    showFilterModeMessage(1);
    return false;
  }
  return loadImage(FilePath, bForceNewProject);
}

bool HDRMainWindow::loadExposureLatitudeFromAction(const QStringList& FilePaths, bool bForceNewProject) {
  if (isFilterMode()) {
    showFilterModeMessage(1);
    return false;
  }
  return loadExposureLatitude(FilePaths, bForceNewProject);
}

bool HDRMainWindow::loadExposureLatitude(const QStringList& FilePaths, bool bForceNewProject) {
  QStringList paths = FilePaths;
  if (paths.isEmpty()) {
    if (bForceNewProject && m_pExposureSeries && !newProject()) return false;
    paths = AskImageFiles(*this, Tr("Bildsequenz laden"));
    if (paths.isEmpty()) return false;
    addToCounter(QStringLiteral("m_iExposureSeriesLoaded"), 1);
    addToCounter(QStringLiteral("m_iExposureSeriesImagesLoaded"), int(paths.size()));
    addToCounter(QStringLiteral("m_iSeriesHighestImageAmount"), int(paths.size()));
  }
  paths = DropSkippedOpenPaths(paths);
  if (paths.isEmpty()) return false;

  // Only files the image library recognises and can read go on; the loader
  // reports the others in the progress log.
  VecSExp files;
  {
    CProgressScope scope(*this, 1, 1000);
    installExposureHost();
    CImageLoader loader;
    for (const QString& path : paths) loader.AddFile(path, false);
    loader.LoadAll();
    for (int i = 0; i < int(paths.size()) && i < int(loader.m_vBitmaps.size()); ++i)
      if (loader.m_vBitmaps[size_t(i)]) {
        SExp record;
        record.strPath = paths[i];
        files.push_back(record);
      }
  }
  // A failure the progress window's log showed is not reported twice.
  if (files.empty()) {
    if (m_pProgress->errorReported()) return false;
    // Each file with its cause: missing, a folder, no read permission, or
    // not a picture the program reads.
    QStringList lines;
    for (const QString& path : paths) lines << QDir::toNativeSeparators(path) + QStringLiteral("\n") + ImageOpenProblem(path);
    showCriticalError(Tr("Fehler beim Laden"), lines.join(QStringLiteral("\n\n")));
    return false;
  }
  return loadExposureLatitudeVecSExp(files, bForceNewProject);
}

bool HDRMainWindow::loadExposureLatitudeVecSExp(VecSExp& vSExp, bool bForceNewProject) {
  // The image preparation asked before a new series exists; cancelled there,
  // the current project closes as a refused series would leave it.
  if (MP_UI_GetRawDevelopmentOnLoad() == 1 && m_pRAWDevelopmentWindow->isShowAlwaysChecked()) {
    rawDevelopment();
    if (!m_pRAWDevelopmentWindow->isConfirmed()) {
      newProject();
      return false;
    }
  }
  installExposureHost();
  m_pHDROperatorDock->syncFromRawDevelopmentWindow();
  const SRawDevelopmentOptions o = ExposureHost().rawDevelopmentOptions();
  int steps = 3;
  if (o.alignmentGroup && (o.alignDisplacement || o.alignDetail || o.alignMicroDetails)) ++steps;
  if (o.optimizeGroup) ++steps;
  if (o.deGhostGroup) ++steps;

  // The files load into a new series beside the current one, so that files
  // that give no image change nothing.
  // The fusion operator of the dock follows once the series is the window's.
  std::unique_ptr<ISeriesLink> loaded = CreateSeriesLink();
  QString error;
  bool ok = false;
  {
    CProgressScope scope(*this, steps, 0);
    ok = loaded->openExposures(vSExp, &error);
  }
  if (!ok) {
    if (m_pProgress->errorReported()) return false;
    QStringList names;
    for (const SExp& f : vSExp) names << QDir::toNativeSeparators(f.strPath);
    showCriticalError(Tr("Fehler beim Laden"), names.join(QLatin1Char('\n')) + QStringLiteral("\n") + error);
    return false;
  }
  if (bForceNewProject && m_pExposureSeries && !newProject()) return false;
  m_bStartHandled = true;
  m_pExposureSeries = std::move(loaded);
  AppServices().pSeries = m_pExposureSeries.get();
  createExposureSeriesIfNeeded();
  m_pExposureSeries->HasCalculationStateChanged(true);
  addToCounter(QStringLiteral("m_iRawDevMotiv%1").arg(m_pRAWDevelopmentWindow->imageType()), 1);
  updateActionsAfterLoad(false, false);
  updateWindowTitle();
  addHistoryEntry(false);
  return true;
}

QString HDRMainWindow::stackImages() { return RunImageStacking(*this); }

void HDRMainWindow::loadAndStackImages() {
  if (isFilterMode()) {
    showFilterModeMessage(1);
    return;
  }
  if (m_pExposureSeries && !newProject()) return;
  const int mtb = MP_UI_GetAlignMTBSize();
  const QString stacked = stackImages();
  MP_UI_SetAlignMTBSize(mtb);
  if (stacked.isEmpty()) return;
  HDRMessageBox box(this, QMessageBox::Question, Tr("Gestapeltes Bild einladen"),
                    Tr("Wollen Sie das gestapelte Ergebnisbild einladen?"), Tr("Ja"), Tr("Nein"));
  box.setStyleSheet(MP_UI_GetScreenWidth() < 3264 && MP_UI_GetScreenHeight() < 1836
                        ? QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")
                        : QStringLiteral("QPushButton{min-width:110px; min-height: 30px}"));
  box.setAcceptDefault();
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eModalWindow;
  p.pParent = this;
  p.strTitle = box.windowTitle();
  p.strText = box.text();
  p.pDialog = &box;
  GUI::GuiServices().prompt().ask(p);
  if (box.isAccepted()) loadImage(stacked, true);
}

void HDRMainWindow::loadReplaceImageFromAction() {
  if (isFilterMode()) {
    showFilterModeMessage(1);
    return;
  }
  if (m_bReplaceWarningArmed) {
    QMessageBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setText(TrSeries("Aktuelles Bild ersetzen"));
    box.setInformativeText(TrSeries("Aktuelles Bild ersetzen Warnungen"));
    box.setStyleSheet(ReplaceQuestionSheet());
    QPushButton* accept = box.addButton(TrSeries("Akzeptieren"), QMessageBox::RejectRole);
    QPushButton* cancel = box.addButton(TrSeries("Abbrechen"), QMessageBox::RejectRole);
    GUI::StyleManager().setGreenButtonStyleSheet(accept);
    GUI::StyleManager().setRedButtonStyleSheet(cancel);
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eModalWindow;
    p.pParent = this;
    p.strTitle = box.text();
    p.strText = box.informativeText();
    p.pDialog = &box;
    GUI::GuiServices().prompt().ask(p);
    if (box.clickedButton() != accept) return;
    m_bReplaceWarningArmed = false;
  }
  if (postProcessingAct->isChecked() && m_pPresetsDockWidget) m_pPresetsDockWidget->stopPreviewTimer();
  const QString path = AskImageFile(*this, Tr("Aktuelles Bild ersetzen"));
  if (path.isEmpty()) return;
  saveUndoLevel();
  ensureUndoSpace(true);
  const bool previewBefore = m_pRuntime->m_bPreviewMode;
  if (previewBefore) m_pImagePreview->m_pPreviewModeButton->toggle();
  const bool preview = m_pRuntime->m_bPreviewMode;
  CExposure* master = m_pExposureSeries ? m_pExposureSeries->master() : nullptr;
  const int width = m_pExposureSeries ? (preview ? m_pExposureSeries->exposureSeries().m_iPreviewWidth
                                                 : m_pExposureSeries->exposureSeries().m_iWidth)
                                      : 0;
  const int height = m_pExposureSeries ? (preview ? m_pExposureSeries->exposureSeries().m_iPreviewHeight
                                                  : m_pExposureSeries->exposureSeries().m_iHeight)
                                       : 0;
  uint16_t* target = master ? (preview ? master->m_pPreviewRGB48 : master->m_pRGB48) : nullptr;
  bool replaced = false;
  {
    CProgressScope scope(*this, 1, 0);
    m_pProgress->addStep(1, false);
    m_pProgress->setValue(1, 0.7f);
    if (FIBITMAP* probe = LoadImageToFiBitmap(path, nullptr)) {
      const bool sized = FreeImage_GetWidth(probe) >= 1 && FreeImage_GetHeight(probe) >= 1;
      FreeImage_Unload(probe);
      if (sized && target && width >= 1 && height >= 1 &&
          loadImageToRGB48(path, width, height, target, nullptr, nullptr, true) == 0) {
        m_pExposureSeries->exposureSeries().RebuildPreviews();
        replaced = true;
      }
    }
  }
  if (m_pRuntime->m_bPreviewMode != previewBefore) m_pImagePreview->m_pPreviewModeButton->toggle();
  // The series' result follows the new pixels.
  if (replaced) geometryClicked();
}

// --- The plug-in host ---------------------------------------------------------------------

void HDRMainWindow::setImportApplication(const QString& application, const QString& pluginType) {
  m_sImportApplication = application;
  if (auto* dock = dynamic_cast<HDRPostProcessingDockWidget*>(m_pPostProcessingDockWidget))
    dock->SetExportButtonsVisible(application, pluginType);
  if (m_pHDROperatorDock) m_pHDROperatorDock->setExportButtonsVisible(application, pluginType);
  MainWindowLog(QStringLiteral("Set ImportApplication: ") + application);
}

void HDRMainWindow::sendResultToHostApplication() {
  int editor = -1;
  if (m_sImportApplication == QLatin1String("Photoshop")) editor = 1;
  else if (m_sImportApplication == QLatin1String("Lightroom")) editor = 2;
  else if (m_sImportApplication == QLatin1String("Photoshop Elements")) editor = 3;
  if (editor < 0) return;
  const bool previewBefore = m_pRuntime->m_bPreviewMode;
  m_pImagePreview->saveZoomAndScroll();
  if (previewBefore) m_pImagePreview->m_pPreviewModeButton->toggle();
  if (auto* options = dynamic_cast<HDROptionsWindow*>(m_pOptionsWindow)) options->setExternalEditorIndex(editor);
  sendResultImageTo();
  if (m_pRuntime->m_bPreviewMode != previewBefore) m_pImagePreview->m_pPreviewModeButton->toggle();
  m_pImagePreview->restoreZoomAndScroll();
}
