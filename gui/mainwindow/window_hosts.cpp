// The workspace's side of the tool windows: the services their factories
// take, the hosts of the windows that ask more of the program, and the AI
// masks and files of the selective painter.
#include "mainwindow/window_hosts.h"

#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include "core/taskpool.h"
#include "files/image_files.h"
#include "kit/gui_services.h"
#include "kit/messagebox.h"
#include "kit/prompt.h"
#include "mainwindow/content_catalogue.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/history_controller.h"
#include "mainwindow/children.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_edits.h"
#include "mainwindow/start_page_controller.h"
#include "mainwindow/tool_window_runs.h"
#include "mainwindow/series_link.h"
#include "mainwindow/window_actions.h"
#include "mainwindow/window_boxes.h"
#include "mainwindow/window_settings.h"
#include "mainwindow/display_stage.h"
#include "mainwindow/main_window_shell.h"
#include "mainwindow/work_session.h"
#include "options/options_store.h"
#include "postprocessing/pp_dock.h"
#include "project/history_store.h"
#include "series/exposure_series.h"
#include "windows/aimasks/ai_masks.h"
#include "windows/batch/batch_window.h"
#include "windows/benchmark/benchmark_window.h"
#include "windows/colormodule/color_module.h"
#include "windows/common/dialog_folder.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"
#include "windows/compare/compare_dock.h"
#include "windows/historyview/history_view.h"
#include "windows/rawmodule/raw_module.h"
#include "windows/selectivepainter/selective_painter.h"
#include "windows/selectivepainter/sp_texture_links.h"

namespace {

QString TrMasks(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
QString TrMaskTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// Each window's host takes a record of what it calls, which the tool
// services fill from theirs.
struct SHistoryViewHostParts {
  CHistoryController& history;
  const IOptionsValues& settings;
};

class CWindowHistoryViewHost : public IHistoryViewHost {
 public:
  explicit CWindowHistoryViewHost(const SHistoryViewHostParts& parts) : m_p(parts) {}
  void createLists(QStringList* projects, QStringList* images) override {
    m_p.history.createLists(projects, images, true, true, true);
  }
  void clearHistory() override { CHistoryStore(m_p.history.historyFolder()).clear(); }
  bool askBeforeClearing() const override { return m_p.settings.values().autoSafeBox; }

 private:
  SHistoryViewHostParts m_p;
};

class CWindowDialogFolderHost : public IDialogFolderHost {
 public:
  explicit CWindowDialogFolderHost(CWindowSettings& dialogs) : m_dialogs(dialogs) {}
  QString dialogFolder() const override { return m_dialogs.lastDialogPath(kLastDialogKey); }
  void keepDialogFolder(const QString& file) override { m_dialogs.rememberDialogPath(file, kLastDialogKey, true); }

 private:
  CWindowSettings& m_dialogs;
};

class CWindowBenchmarkHost : public IBenchmarkHost {
 public:
  CWindowBenchmarkHost(QString operatingSystem, QString openCLDevice)
      : m_sOperatingSystem(std::move(operatingSystem)), m_sOpenCLDevice(std::move(openCLDevice)) {}
  QString operatingSystemText() const override { return m_sOperatingSystem; }
  QString deviceText() const override { return m_sOpenCLDevice; }
  // The usage-code hook of user actions ("0581_BenchmarkFinished", ...): the
  // codes are neither counted, stored nor sent.
  void noteUsageCode(const QString& code) override { (void)code; }
  // The engine's performance counter (not its stopwatch, which engine jobs
  // restart).
  double clockMs() const override { return MP_GetElapsedMs(0.0); }

 private:
  QString m_sOperatingSystem, m_sOpenCLDevice;
};

struct SColorModuleHostParts {
  IDisplayStage& display;
  CExportController& exports;
  CWindowSettings& dialogs;
  const IOptionsValues& settings;
};

class CWindowColorModuleHost : public ColorModule::IColorModuleHost {
 public:
  explicit CWindowColorModuleHost(const SColorModuleHostParts& parts) : m_p(parts) {}
  const uint16_t* postProcessingImage(int* width, int* height) override {
    return m_p.display.postProcessingImageData(width, height);
  }
  void saveMask(int width, int height, const uint16_t* mask) override {
    m_p.exports.saveMaskImage(width, height, mask);
  }
  QString dialogFolder() const override {
    const QString folder = StandardPath(m_p.settings.values(), eProjectsPath);
    return folder.isEmpty() ? m_p.dialogs.lastDialogPath(kLastDialogKey) : folder;
  }
  void keepDialogFolder(const QString& file) override {
    m_p.dialogs.rememberDialogPath(file, kLastDialogKey, true);
  }

 private:
  SColorModuleHostParts m_p;
};

struct SRawModuleHostParts {
  IOpenWork& work;
  ISeriesEdits& series;
  const IOptionsValues& settings;
  IPostProcessingDock* const& postProcessingDock;
};

class CWindowRawModuleHost : public IRawModuleHost {
 public:
  explicit CWindowRawModuleHost(const SRawModuleHostParts& parts) : m_p(parts) {}
  CExposureSeries* series() const override {
    return m_p.work.currentSeries() ? &m_p.work.currentSeries()->exposureSeries() : nullptr;
  }
  void develop(SRawModuleData::ValueBlock values) override { m_p.series.rawDevelopExposureSeries(values); }
  void fillProtectMasks(QComboBox* list) override {
    if (m_p.postProcessingDock) HDRPostProcessingDockWidget::FillProtectMaskComboBox(list);
  }
  bool neverSaveProfile() const override { return m_p.settings.values().autoRAWNeverSaveProfile; }
  QString cameraName() const override { return CExposureSeries::GetCameraName(true); }
  // Profiles live under the user's home.
  QString profileHome() const override { return QString(); }

 private:
  SRawModuleHostParts m_p;
};

struct STextureDialogsParts {
  CWindowSettings& dialogs;
  CContentCatalogue& content;
  CExportController& exports;
};

class CWindowTextureDialogs : public ISePa_TextureDialogs {
 public:
  explicit CWindowTextureDialogs(const STextureDialogsParts& parts) : m_p(parts) {}
  QString selectLoadFile() override { return m_p.dialogs.selectTextureDatabaseLoadFile(); }
  QString selectSaveFile() override { return m_p.dialogs.selectTextureDatabaseSaveFile(); }
  QString selectImageFile() override { return m_p.dialogs.selectImageFile(); }
  int createFromImage(const QString& file, int slot) override {
    return m_p.content.createUserTextureFromImage(file, slot);
  }
  int saveAsImage(int slot) override {
    QString name;
    return m_p.exports.saveTextureAsImage(name, slot);
  }

 private:
  STextureDialogsParts m_p;
};

// The AI mask services' side of the workspace: the strength questions, the
// HDR and post-processing images, the failure message and the progress
// window.
struct SAIMaskHostParts {
  IControllerHost& common;
  IDisplayStage& display;
};

class CWindowAIMaskHost : public IAIMaskHost {
 public:
  explicit CWindowAIMaskHost(const SAIMaskHostParts& parts) : m_p(parts), m_progress(parts.common.progress()) {}
  int choose(EAIMask service) override {
    static const char* const texts[4][5] = {
        {QT_TRANSLATE_NOOP("CExposureSeries", "KI Himmel Konturenschärfe Auswahl"),
         QT_TRANSLATE_NOOP("CExposureSeries",
                           "Welche Konturenschärfe soll bei der KI Himmelsmaskierung verwendet werden"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Schwach"), QT_TRANSLATE_NOOP("CExposureSeries", "Ausgewogen"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Intensiv")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "KI Depthmap Weichheit Auswahl"),
         QT_TRANSLATE_NOOP("CExposureSeries",
                           "Welche Stärke der Weichzeichnung soll für die KI Tiefenkarte verwendet werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Konturiert"), QT_TRANSLATE_NOOP("CExposureSeries", "Weich"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Sehr weich")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "KI Foreground_OpenCV  Auswahl"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Wie stark soll der Vordergrund isoliert werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Foreground Tief"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Foreground Mitte"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Foreground Vorne")},
        {QT_TRANSLATE_NOOP("CExposureSeries", "KI Background_OpenCV  Auswahl"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Wie stark soll der Hintergrund isoliert werden?"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Background Tief"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Background Mitte"),
         QT_TRANSLATE_NOOP("CExposureSeries", "Background Vorne")}};
    const auto& t = texts[int(service)];
    return AskChoice(GUI::GuiServices().prompt(), m_p.common.dialogParent(), TrMasks(t[0]), TrMasks(t[1]),
                     {TrMasks(t[2]), TrMasks(t[3]), TrMasks(t[4])}, 180, 300, 1);
  }
  const uint16_t* engineSource(int* width, int* height) override {
    return m_p.display.resultImageData(width, height);
  }
  // The mask program runs to its end with its argument list, no shell.
  int run(const QString& program, const QStringList& arguments) override {
    return QProcess::execute(program, arguments);
  }
  const uint16_t* externalSource(int* width, int* height) override {
    int pw = 0, ph = 0;
    if (const uint16_t* pp = m_p.display.postProcessingImageData(&pw, &ph); pp && pw > 0 && ph > 0) {
      *width = pw;
      *height = ph;
      return pp;
    }
    return m_p.display.resultImageData(width, height);
  }
  void showFailure(int code) override {
    GUI::Information(
        m_p.common.dialogParent(), TrMasks(QT_TRANSLATE_NOOP("CExposureSeries", "Information")),
        TrMasks(QT_TRANSLATE_NOOP("CExposureSeries",
                                  "Das KI-Netzwerk konnte nicht korrekt ausgeführt werden. Fehlercode: %1"))
            .arg(code),
        TrMasks(QT_TRANSLATE_NOOP("CExposureSeries", "Ok")), true, false);
  }
  void openProgress(const char* title) override {
    m_progress.open(1, 0);
    m_progress.addStep(50, false);
    m_progress.setTitle(TrMaskTitle(title));
  }
  void progressValue(float value) override { m_progress.setValue(50, value); }
  void closeProgress() override { m_progress.close(); }
  QString programFolder() const override { return QDir::currentPath(); }
  QString userFolder() const override { return m_p.common.userFolder(); }

 private:
  SAIMaskHostParts m_p;
  IProgressLink& m_progress;
};

// The painter reaches the workspace's AI masks and files through this.
struct SPainterLinksParts {
  CWindowSettings& dialogs;
  CExportController& exports;
  CContentCatalogue& content;
  IToolWindowRuns& toolRuns;
  SAIMaskHostParts masks;
};

class CWindowPainterLinks : public ISePa_ProgramLinks {
 public:
  explicit CWindowPainterLinks(const SPainterLinksParts& parts) : m_p(parts) {}
  int createAISkyMask(int width, int height, uint16_t* mask) override {
    return masks().createAISkyMask(width, height, mask);
  }
  int createAIDepthMask(int width, int height, uint16_t* mask) override {
    return masks().createAIDepthMask(width, height, mask);
  }
  int createAIForegroundMask(int width, int height, uint16_t* mask) override {
    return masks().createAIForegroundMask(width, height, mask);
  }
  int createAIBackgroundMask(int width, int height, uint16_t* mask) override {
    return masks().createAIBackgroundMask(width, height, mask);
  }
  QString selectImageFile() override { return m_p.dialogs.selectImageFile(); }
  int loadImageToGrey16WithProgress(const QString& path, int width, int height, uint16_t* mask) override {
    return ::loadImageToGrey16WithProgress(path, width, height, mask);
  }
  void saveMaskImage(int width, int height, const uint16_t* mask) override {
    m_p.exports.saveMaskImage(width, height, mask);
  }
  void createGradientImage(int index, uint16_t* mask, int width, int height, int mode) override {
    m_p.content.createGradientImage(index, mask, width, height, mode);
  }
  int copyDepthMapFromFocusFusion(int width, int height, uint16_t* mask) override {
    return m_p.toolRuns.copyDepthMapFromFocusFusion(width, height, mask);
  }
  QString selectMaskImageFile(QString& folder, bool remember) override {
    return m_p.dialogs.selectMaskImageFile(folder, remember);
  }
  int loadImageToRGB48(const QString& path, int width, int height, uint16_t* target, int* fileWidth,
                       int* fileHeight) override {
    return ::loadImageToRGB48(path, width, height, target, fileWidth, fileHeight, true);
  }
  int saveComposingImage(QString& name, const uint16_t* image, int width, int height) override {
    return m_p.exports.saveComposingImage(name, image, width, height);
  }

 private:
  CAIMaskServices masks() { return CAIMaskServices(std::make_unique<CWindowAIMaskHost>(m_p.masks)); }
  SPainterLinksParts m_p;
};

class CWindowToolServices : public IToolServices {
 public:
  explicit CWindowToolServices(const SToolHostParts& parts) : m_p(parts) {}
  QString userFolder() const override { return m_p.common.userFolder(); }
  QString homepage() const override { return m_p.dialogs.homepage(); }
  QString statisticPage() const override { return m_p.children.statisticPage(); }
  ISeriesLink* series() const override { return m_p.work.currentSeries(); }
  const uint16_t* currentImage(int* width, int* height) const override {
    return m_p.display.currentImageData(width, height);
  }
  QString selectImageFile() override { return m_p.dialogs.selectImageFile(); }
  std::unique_ptr<IDialogFolderHost> dialogFolders() override {
    return std::make_unique<CWindowDialogFolderHost>(m_p.dialogs);
  }
  std::function<SCompareImages()> compareImages() override {
    // While post-processing: the HDR image against the result; before it
    // the master exposure against the HDR image.
    return [this] {
      SCompareImages images;
      QAction* stage = m_p.actions.postProcessing;
      const bool postProcessing = stage && stage->isChecked();
      const bool gamma = m_p.settings.values().gammaView;
      IDisplayStage& p = m_p.display;
      if (postProcessing) {
        images.pBefore = p.resultImageData(&images.iBeforeWidth, &images.iBeforeHeight);
        images.pAfter = p.postProcessingImageData(&images.iAfterWidth, &images.iAfterHeight);
      } else {
        images.pBefore = p.masterImageData(&images.iBeforeWidth, &images.iBeforeHeight);
        images.pAfter = p.resultImageData(&images.iAfterWidth, &images.iAfterHeight);
      }
      images.bBeforeGamma = gamma;
      images.bAfterGamma = gamma && !postProcessing;
      return images;
    };
  }
  std::unique_ptr<IHistoryViewHost> historyViewHost() override {
    return std::make_unique<CWindowHistoryViewHost>(SHistoryViewHostParts{m_p.history, m_p.settings});
  }
  std::unique_ptr<IBenchmarkHost> benchmarkHost() override {
    return std::make_unique<CWindowBenchmarkHost>(m_p.operatingSystem, m_p.openCLDevice);
  }
  std::unique_ptr<ColorModule::IColorModuleHost> colorModuleHost() override {
    return std::make_unique<CWindowColorModuleHost>(
        SColorModuleHostParts{m_p.display, m_p.exports, m_p.dialogs, m_p.settings});
  }
  std::unique_ptr<IRawModuleHost> rawModuleHost() override {
    return std::make_unique<CWindowRawModuleHost>(
        SRawModuleHostParts{m_p.work, m_p.series, m_p.settings, m_p.views.postProcessingDock});
  }
  std::unique_ptr<IBatchHost> batchHost() override {
    const SWindowViews& v = m_p.views;
    return CreateWindowBatchHost({m_p.common, m_p.work, m_p.postProcessing, m_p.exports, m_p.content, m_p.settings,
                                  v.operatorDock, v.presetsDock, v.postProcessingDock, v.rawDevelopment});
  }
  std::unique_ptr<ISePa_ProgramLinks> selectivePainterLinks() override {
    return std::make_unique<CWindowPainterLinks>(
        SPainterLinksParts{m_p.dialogs, m_p.exports, m_p.content, m_p.toolRuns, {m_p.common, m_p.display}});
  }
  CUserTextures& userTextures() override { return m_p.content.userTextures(); }
  std::unique_ptr<ISePa_TextureDialogs> textureDialogs() override {
    return std::make_unique<CWindowTextureDialogs>(STextureDialogsParts{m_p.dialogs, m_p.content, m_p.exports});
  }

 private:
  SToolHostParts m_p;
};

}  // namespace

std::unique_ptr<IToolServices> CreateWindowToolServices(const SToolHostParts& parts) {
  return std::make_unique<CWindowToolServices>(parts);
}

std::unique_ptr<IDialogFolderHost> CreateWindowDialogFolders(CWindowSettings& dialogs) {
  return std::make_unique<CWindowDialogFolderHost>(dialogs);
}
