#include "mainwindow/image_stacking.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/align_params.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/engine.h"
#include "core/settings_file.h"
#include "core/taskpool.h"
#include "exposure/exposure_services.h"
#include "files/result_writer.h"
#include "kit/messagebox.h"
#include "kit/prompt.h"
#include "kit/style_manager.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/file_dialogs.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/progress_scope.h"
#include "mainwindow/window_settings.h"
#include "stacking/stack_run.h"
#include "stacking/stack_selection.h"
#include "stacking/stacking_log.h"
#include "stacking/stacking_options.h"
#include "windows/options/options_window.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
QString TrSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
QString TrTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

void Console(const QString& line) { MainWindowLog(line); }

const QString kDialogKey = QStringLiteral("lastDialogPath");

// The options file's keys; the first three are the ones the workflow uses.
constexpr const char* kFrameTypeKey = "darkflatlightmode";
constexpr const char* kSharpnessKey = "sharpnesscheckMode";
constexpr const char* kLimitKey = "percentilsharpenMode";
constexpr const char* kOptionKeys[] = {kFrameTypeKey,        "alignMode",     "alignmotivMode", kSharpnessKey,
                                       "sharpnesscheckType", kLimitKey,       "aberrationMode", "erosionMode",
                                       "scalefactor",        "darkframeMode", "flatframeMode",  "sigmaclip"};

constexpr const char* kQuestionSheet =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:%1px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
    "0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px solid "
    "#STYLE_MAINCOLOR+3; }";

enum class EButtonStyle { ePlain, eGreen, eRed };
struct SButton {
  QString text;
  EButtonStyle style = EButtonStyle::ePlain;
  QString sheet;  // set before the colour style, which replaces it
};

// A question box of the workflow: the index of the button clicked, -1 for
// "Abbrechen" (also Escape and closing the box). Every button but the last
// ("Abbrechen") has the action role.
int Ask(const QString& text, const QString& informative, const std::vector<SButton>& buttons, int buttonWidth) {
  QMessageBox box;
  box.setIcon(QMessageBox::Question);
  box.setText(text);
  box.setInformativeText(informative);
  box.setStyleSheet(GUI::ExpandStyleSheet(QString::fromLatin1(kQuestionSheet).arg(buttonWidth)));
  std::vector<QPushButton*> added;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const bool cancel = i + 1 == buttons.size();
    QPushButton* b = box.addButton(buttons[i].text, cancel ? QMessageBox::RejectRole : QMessageBox::ActionRole);
    if (!buttons[i].sheet.isEmpty()) b->setStyleSheet(GUI::ExpandStyleSheet(buttons[i].sheet));
    if (buttons[i].style == EButtonStyle::eGreen) GUI::StyleManager().setGreenButtonStyleSheet(b);
    if (buttons[i].style == EButtonStyle::eRed) GUI::StyleManager().setRedButtonStyleSheet(b);
    added.push_back(b);
  }
  box.setEscapeButton(added.back());
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eModalWindow;
  p.strTitle = text;
  p.strText = informative;
  p.pDialog = &box;
  GUI::GuiServices().prompt().ask(p);
  const auto it = std::find(added.begin(), added.end(), box.clickedButton());
  if (it == added.end() || it + 1 == added.end()) return -1;
  return int(it - added.begin());
}

// Frees a block of the large-buffer allocator.
template <typename T>
struct SLargeFree {
  void operator()(T* p) const { MP_FreeLarge(p); }
};
template <typename T>
using LargeArray = std::unique_ptr<T[], SLargeFree<T>>;

// The engine settings a run changes, given back on every way out once the
// stacking began.
class CEngineRestore {
 public:
  // `alignQuality`: the RAW import options' alignment quality the engine returns to.
  CEngineRestore(IOptionsWindow* options, bool armed, int alignQuality)
      : m_pOptions(options), m_bArmed(armed), m_iAlignQuality(alignQuality) {
    MP_UI_GetLuminanceWeights(&m_fWeights[0], &m_fWeights[1], &m_fWeights[2]);
    m_iLogging = MP_UI_GetLogging();
  }
  void arm() { m_bArmed = true; }
  ~CEngineRestore() {
    if (!m_bArmed) return;
    MP_UI_SetAlignQuality(m_iAlignQuality);
    if (m_pOptions) m_pOptions->setLuminanceWeights(m_fWeights[0], m_fWeights[1], m_fWeights[2]);
    // The sliders may round; the engine gets its own values back exactly.
    MP_UI_SetLuminanceWeights(m_fWeights[0], m_fWeights[1], m_fWeights[2]);
    MP_UI_SetLogging(m_iLogging);
  }
  CEngineRestore(const CEngineRestore&) = delete;
  CEngineRestore& operator=(const CEngineRestore&) = delete;

 private:
  IOptionsWindow* m_pOptions;
  bool m_bArmed;
  int m_iAlignQuality;
  float m_fWeights[3] = {};
  int m_iLogging = 0;
};

}  // namespace

class CImageStacking {
 public:
  // `imageFilter`: the open dialogs' image filter.
  CImageStacking(const SStackingParts& parts, IOptionsWindow* options, IProgressLink& progress,
                 const QString& imageFilter)
      : m_w(parts.parent),
        m_dialogs(parts.dialogs),
        m_display(parts.display),
        m_processing(parts.processing),
        m_exports(parts.exports),
        m_pOptionsWindow(options),
        m_progress(progress),
        m_sImageFilter(imageFilter),
        m_options(productFolder() + QStringLiteral("laststackingoptions.ini")) {}

  QString run();

 private:
  QString productFolder() const { return QDir::homePath() + QStringLiteral("/Vexo/"); }
  // A stored choice when reusing: the value when it is 0 or more, else -1.
  int stored(const char* key) const { return m_bUseLast ? m_options.value(QLatin1String(key), -1) : -1; }
  bool askReuse();
  int askFrameType();
  QStringList askFiles();
  bool selectSharpFrames(QStringList& list);
  // The log beside the photos in `folder`; the path written (empty when none).
  QString writeSharpnessLog(const QString& folder, const QStringList& table);
  QString saveResults(const SStackSums& sums);

  QWidget& m_w;
  CWindowSettings& m_dialogs;
  IDisplayStage& m_display;
  IPostProcessingStage& m_processing;
  CExportController& m_exports;
  IOptionsWindow* m_pOptionsWindow;
  IProgressLink& m_progress;
  QString m_sImageFilter;
  CStackingOptions m_options;
  bool m_bUseLast = false;
  int m_iType = kStackNothing;
  int m_iQuality = 2;
  bool m_bOrientation = false;  // the RAW import options' automatic rotation
};

bool CImageStacking::askReuse() {
  int present = 0;
  for (const char* key : kOptionKeys) present += m_options.contains(QLatin1String(key)) ? 1 : 0;
  if (present > 0) {
    const int answer = Ask(TrSeries("Letzte Einstellungen verwenden"),
                           TrSeries("Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?"),
                           {{TrSeries("Letzte Einstellungen"), EButtonStyle::eGreen, {}},
                            {TrSeries("Neue Einstellungen"), EButtonStyle::ePlain, {}},
                            {TrSeries("Abbrechen"), EButtonStyle::eRed, {}}},
                           220);
    if (answer < 0) return false;
    m_bUseLast = answer == 0;
  }
  if (!m_bUseLast) {
    m_options.clear();
  }
  return true;
}

int CImageStacking::askFrameType() {
  int type = stored(kFrameTypeKey);
  if (type < 0) {
    const QString narrow = QStringLiteral("QPushButton { min-width:120px; }");
    const QString wide = QStringLiteral("QPushButton { min-width:150px; }");
    const int answer = Ask(TrSeries("Bildsequenz stapeln"), TrSeries("Welche Art von Bildern wollen Sie stapeln?"),
                           {{TrSeries("Biasframes"), EButtonStyle::ePlain, narrow},
                            {TrSeries("Darkframes"), EButtonStyle::ePlain, narrow},
                            {TrSeries("Flatframes"), EButtonStyle::ePlain, narrow},
                            {TrSeries("Lightframes"), EButtonStyle::ePlain, wide},
                            {TrSeries("Abbrechen"), EButtonStyle::eRed, wide}},
                           120);
    if (answer < 0) return -1;
    type = answer + 1;
  }
  m_options.set(QLatin1String(kFrameTypeKey), type);
  return type;
}

QStringList CImageStacking::askFiles() {
  const char* captions[] = {nullptr,
                            "BIASframes auswählen",
                            "DARKframes auswählen",
                            "FLATframes auswählen",
                            "LIGHTframes auswählen",
                            "LIGHTframes auswählen"};
  if (m_iType < kStackBias || m_iType > kStackLightUnnamed) return {};
  QString start = m_dialogs.lastDialogPath(kDialogKey);
  const QString single = StandardPath(m_dialogs.settings(), eSingleImagesPath);
  if (!single.isEmpty()) start = single;
  if (start.isEmpty()) start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  QFileDialog dialog(&m_w, Tr(captions[m_iType]), GUI::DialogStart(start), m_sImageFilter);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eModalWindow;
  p.pParent = &m_w;
  p.strTitle = dialog.windowTitle();
  p.pDialog = &dialog;
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  QStringList files = a.bAccepted ? dialog.selectedFiles() : QStringList();
  const QString series = StandardPath(m_dialogs.settings(), eSeriesPath);
  if (!files.isEmpty() && series.isEmpty()) m_dialogs.rememberDialogPath(files.front(), kDialogKey, true);
  CleanStackFrameList(files);
  return files;
}

QString CImageStacking::writeSharpnessLog(const QString& folder, const QStringList& table) {
  const QString path = WriteStackingLog(folder, table);
  Console(QStringLiteral("Writing Logile: ") + (path.isEmpty() ? folder : path));
  return path;
}

bool CImageStacking::selectSharpFrames(QStringList& list) {
  int mode = stored(kSharpnessKey);
  if (mode < 0) {
    const int answer =
        Ask(TrSeries("Schärfe-Prüfung berechnen?"), TrSeries("Möchten Sie eine Schärfeprüfung berechnen lassen?"),
            {{TrSeries("Schärfe prüfen"), EButtonStyle::eGreen, {}},
             {TrSeries("keine Prüfung"), EButtonStyle::ePlain, {}},
             {TrSeries("Abbrechen"), EButtonStyle::eRed, {}}},
            180);
    if (answer < 0) return false;
    mode = answer == 0 ? 1 : 0;
  }
  m_options.set(QLatin1String(kSharpnessKey), mode);
  if (mode == 0) return true;

  const QString title = TrTitle("Schärfeprüfung der Bildsequenz");
  std::vector<SSharpnessFrame> frames;
  {
    // The conversion hands the options window's weights to the engine; a
    // run cancelled later leaves the engine's own.
    float weights[3] = {};
    MP_UI_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    CProgressLinkScope scope(m_progress, 1, m_display.progressDelay());
    frames = MeasureStackSharpness(list, StackThreadCount(), m_bOrientation, title);
    MP_UI_SetLuminanceWeights(weights[0], weights[1], weights[2]);
  }
  const int n = int(frames.size());
  const QStringList measured = list.mid(0, n);
  QStringList lines;
  const SSharpnessStats stats = NormaliseSharpness(frames, measured, &lines);
  const QStringList table = SharpnessTable(frames, stats, measured);
  for (const QString& line : lines + table) Console(line);
  const QString logPath = writeSharpnessLog(list.front().left(list.front().lastIndexOf(QLatin1Char('/'))), table);

  int limitMode = stored(kLimitKey);
  if (limitMode < 0) {
    // The source text shows as it is; a translation places the counts.
    QString text = TrSeries("Welche Schärfegrenze möchten Sie festlegen?");
    const QString values[9] = {QString::number(stats.atSigma),
                               QString::number(stats.measured),
                               QString::number(stats.atPercentile[0]),
                               QString::number(stats.measured),
                               QString::number(stats.atPercentile[1]),
                               QString::number(stats.measured),
                               QString::number(stats.atPercentile[2]),
                               QString::number(stats.measured),
                               logPath};
    for (int k = 9; k >= 1; --k) text.replace(QLatin1Char('%') + QString::number(k), values[k - 1]);
    const int answer = Ask(TrSeries("Schärfegrenze festlegen"), text,
                           {{TrSeries("Sigma"), EButtonStyle::eGreen, {}},
                            {TrSeries("90%"), EButtonStyle::ePlain, {}},
                            {TrSeries("50%"), EButtonStyle::ePlain, {}},
                            {TrSeries("10%"), EButtonStyle::ePlain, {}},
                            {TrSeries("nicht entfernen"), EButtonStyle::ePlain, {}},
                            {TrSeries("Abbrechen"), EButtonStyle::eRed, {}}},
                           160);
    if (answer < 0) return false;
    const int modes[] = {kKeepSigma, kKeep90, kKeep50, kKeep10, kKeepAll};
    limitMode = modes[answer];
  }
  m_options.set(QLatin1String(kLimitKey), limitMode);

  const float limit = SharpnessLimitOf(limitMode, stats);
  if (limitMode != kKeepAll) Console(QString::asprintf("Sharpen Percentil: %7.5f", double(limit)));
  for (int i = 0; i < n; ++i)
    if (!PassesSharpnessLimit(frames[size_t(i)], limit))
      Console(QString::asprintf("Remove: % 3d - Lum: %7.5f - Norm: %8.5f", i + 1,
                                double(frames[size_t(i)].brightness), double(frames[size_t(i)].sharpness)) +
              QStringLiteral(" - ") + list[i]);
  DropUnsharpFrames(list, frames, limit);
  Console(QString(105, QLatin1Char('-')));
  for (int k = 0; k < list.size(); ++k)
    Console(QString::asprintf("% 3d - ", k + 1) + QStringLiteral(" - ") + list[k]);
  return true;
}

QString CImageStacking::saveResults(const SStackSums& sums) {
  if (!sums.sums || sums.count < 1) return {};
  const size_t values = size_t(sums.width) * size_t(sums.height) * 3;
  LargeArray<uint16_t> result16(MP_AllocLargeArray<uint16_t>(values));
  LargeArray<float> resultFloat(MP_AllocLargeArray<float>(values));
  if (!result16 || !resultFloat) return {};
  AverageStack(sums.sums.get(), values, sums.count, result16.get(), resultFloat.get());

  const char* suffixes[] = {nullptr, "Masterbias", "Masterdark", "Masterflat", "Masterlight"};
  const QString suffix = m_iType >= kStackBias && m_iType <= kStackLight ? Tr(suffixes[m_iType]) : QString();
  const QString formatFile = productFolder() + QStringLiteral("lastsaveformat.ini");
  QString written;
  for (;;) {
    unsigned index = 2;
    if (QFileInfo::exists(formatFile)) {
      const CReadOnlySettings formats(formatFile);
      index = formats.value(QStringLiteral("lastSavedStackFormat"), 2u).toUInt();
    }
    const QString results = StandardPath(m_dialogs.settings(), eResultsPath);
    const QString start = results.isEmpty() ? m_dialogs.lastDialogPath(kDialogKey) : results;
    Console(start);
    const QString name = StackDefaultName(sums.firstPath, sums.count, suffix, Tr("MyImage"));
    const QString path = AskFile(&m_w, GUI::EPromptKind::eSaveFile, Tr("gestapeltes Bild speichern"),
                                 start + QStringLiteral("/") + name,
                                 OutputFormatFilters(EFormatList::eResultDialog), SaveFormatFilter(index), true);
    if (!path.isEmpty()) {
      if (results.isEmpty()) m_dialogs.rememberDialogPath(path, kDialogKey, true);
      bool ok = false;
      {
        CProgressLinkScope scope(m_progress, 1, 0);
        scope.progress().addStep(4, false);
        scope.progress().setTitle(TrTitle("Gestapeltes Bild wird gespeichert..."));
        SResultSaveRequest request = m_exports.saveRequest(path, sums.firstPath);
        request.hdrSource = true;
        request.floatImage = resultFloat.get();
        ok = writeResult(request, result16.get(), sums.width, sums.height).bWritten;
      }
      // Only a file that was written is offered for loading.
      if (ok) written = ResultDiskPath(path);
      if (const int format = SaveFormatIndexOf(path); format >= 0)
        UpdateSettingsFile(formatFile, [&](QSettings& s) {
          s.setValue(QStringLiteral("lastSavedStackFormat"), unsigned(format));
        });
    }
    HDRMessageBox again(&m_w, QMessageBox::Question, Tr("Erneut speichern?"),
                        Tr("Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?"), Tr("Ja"),
                        Tr("Nein"));
    again.setStyleSheet(MP_UI_GetScreenWidth() < 3264 && MP_UI_GetScreenHeight() < 1836
                            ? QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")
                            : QStringLiteral("QPushButton{min-width:110px; min-height: 30px}"));
    again.setAcceptDefault();
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eModalWindow;
    p.pParent = &m_w;
    p.strTitle = again.windowTitle();
    p.strText = again.text();
    p.pDialog = &again;
    GUI::GuiServices().prompt().ask(p);
    if (!again.isAccepted()) break;
  }
  return written;
}

QString CImageStacking::run() {
  const QString temp = StackingTempFolder();
  if (!askReuse()) return {};
  m_iType = askFrameType();
  if (m_iType < 0) return {};
  m_display.installExposureHost();
  const SRawDevelopmentOptions raw = m_processing.rawOptions();
  m_iQuality = raw.alignmentQuality;
  m_bOrientation = raw.orientation;
  QStringList list = askFiles();
  if (list.isEmpty()) return {};
  if (IsLightFrameType(m_iType) && !selectSharpFrames(list)) return {};

  // The stacking: every engine setting changed from here on is given back.
  std::sort(list.begin(), list.end());
  CEngineRestore restore(m_pOptionsWindow, true, m_iQuality);
  if (m_pOptionsWindow) m_pOptionsWindow->setLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
  else MP_UI_SetLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
  SStackRunSettings s;
  s.frameType = m_iType;
  s.accuracy = StackAlignValue(raw.alignAccuracy);
  s.searchRadius = StackAlignValue(raw.alignRadius);
  s.reduceArtifacts = raw.alignReduceArtifacts;
  s.previewBrightness = raw.rawPreviewLuminance;
  s.orientation = raw.orientation;
  s.threads = StackThreadCount();
  s.tempFolder = temp;
  MP_UI_SetAlignQuality(m_iQuality);
  MP_UI_CalcZoomTable(s.reduceArtifacts);
  MP_UI_SetLogging(1);
  SStackSums sums;
  {
    CProgressLinkScope scope(m_progress, 1, m_display.progressDelay());
    sums = StackFrames(list, s, TrTitle("Bildsequenz Stapeln"));
  }
  return saveResults(sums);
}

QString RunImageStacking(const SStackingParts& parts, IOptionsWindow* options, IProgressLink& progress,
                         const QString& imageFilter) {
  return CImageStacking(parts, options, progress, imageFilter).run();
}
