#include "mainwindow/window_hosts.h"

#include "mainwindow/main_window.h"
#include "mainwindow/series_link.h"
#include "core/taskpool.h"
#include "postprocessing/pp_dock.h"
#include "series/exposure_series.h"
#include "windows/options/options_window.h"
#include "windows/benchmark/benchmark_window.h"
#include "windows/colormodule/color_module.h"
#include "windows/common/dialog_folder.h"
#include "windows/historyview/history_view.h"
#include "windows/batch/batch_window.h"
#include "windows/compare/compare_dock.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"
#include "mainwindow/window_actions.h"
#include "files/image_files.h"
#include "windows/selectivepainter/selective_painter.h"
#include "windows/rawmodule/raw_module.h"
#include "windows/selectivepainter/sp_texture_links.h"

class CWindowHistoryViewHost : public IHistoryViewHost {
 public:
  explicit CWindowHistoryViewHost(HDRMainWindow& window) : w(window) {}
  void createLists(QStringList* projects, QStringList* images) override {
    w.CreateHistoryLists(projects, images, true, true, true);
  }
  void clearHistory() override { w.clearHistory(); }
  bool askBeforeClearing() const override { return w.settings().autoSafeBox; }

 private:
  HDRMainWindow& w;
};

class CWindowDialogFolderHost : public IDialogFolderHost {
 public:
  explicit CWindowDialogFolderHost(HDRMainWindow& window) : w(window) {}
  QString dialogFolder() const override { return w.loadLastDialogPath(QStringLiteral("lastDialogPath")); }
  void keepDialogFolder(const QString& file) override {
    w.saveLastDialogPath(file, QStringLiteral("lastDialogPath"), true);
  }

 private:
  HDRMainWindow& w;
};

class CWindowBenchmarkHost : public IBenchmarkHost {
 public:
  explicit CWindowBenchmarkHost(HDRMainWindow& window) : w(window) {}
  QString operatingSystemText() const override { return w.getOperatingSystemText(); }
  QString deviceText() const override { return w.getOpenCLDeviceText(); }
  void noteUsageCode(const QString& code) override { w.NoteUsageCode(code); }
  // The engine's performance counter (not its stopwatch, which engine jobs
  // restart).
  double clockMs() const override { return MP_GetElapsedMs(0.0); }

 private:
  HDRMainWindow& w;
};

class CWindowColorModuleHost : public ColorModule::IColorModuleHost {
 public:
  explicit CWindowColorModuleHost(HDRMainWindow& window) : w(window) {}
  const uint16_t* postProcessingImage(int* width, int* height) override {
    return w.getPostProcessingImageData(width, height);
  }
  void saveMask(int width, int height, const uint16_t* mask) override { w.saveMaskImage(width, height, mask); }
  QString dialogFolder() const override {
    const QString folder = StandardPath(w.settings(), eProjectsPath);
    return folder.isEmpty() ? w.loadLastDialogPath(QStringLiteral("lastDialogPath")) : folder;
  }
  void keepDialogFolder(const QString& file) override {
    w.saveLastDialogPath(file, QStringLiteral("lastDialogPath"), true);
  }

 private:
  HDRMainWindow& w;
};

class CWindowRawModuleHost : public IRawModuleHost {
 public:
  CWindowRawModuleHost(HDRMainWindow& window, const SWindowViews& views) : w(window), m_views(views) {}
  CExposureSeries* series() const override { return w.series() ? &w.series()->exposureSeries() : nullptr; }
  void develop(SRawModuleData::ValueBlock values) override { w.rawDevelopExposureSeries(values); }
  void fillProtectMasks(QComboBox* list) override {
    if (m_views.postProcessingDock) HDRPostProcessingDockWidget::FillProtectMaskComboBox(list);
  }
  bool neverSaveProfile() const override { return w.settings().autoRAWNeverSaveProfile; }
  QString cameraName() const override { return CExposureSeries::GetCameraName(true); }
  // Profiles live under the user's home.
  QString profileHome() const override { return QString(); }

 private:
  HDRMainWindow& w;
  const SWindowViews& m_views;
};

class CWindowTextureDialogs : public ISePa_TextureDialogs {
 public:
  explicit CWindowTextureDialogs(HDRMainWindow& window) : w(window) {}
  QString selectLoadFile() override { return w.selectTextureDatabaseLoadFile(); }
  QString selectSaveFile() override { return w.selectTextureDatabaseSaveFile(); }
  QString selectImageFile() override { return w.selectImageFile(); }
  int createFromImage(const QString& file, int slot) override { return w.createUserTextureFromImage(file, slot); }
  int saveAsImage(int slot) override {
    QString name;
    return w.saveTextureAsImage(name, slot);
  }

 private:
  HDRMainWindow& w;
};

// The painter reaches the main window's AI masks and files through this.
class CWindowPainterLinks : public ISePa_ProgramLinks {
 public:
  explicit CWindowPainterLinks(HDRMainWindow& window) : w(window) {}
  int createAISkyMask(int width, int height, uint16_t* mask) override {
    return w.createAISkyMask(width, height, mask);
  }
  int createAIDepthMask(int width, int height, uint16_t* mask) override {
    return w.createAIDepthMask(width, height, mask);
  }
  int createAIForegroundMask(int width, int height, uint16_t* mask) override {
    return w.createAIForegroundMask(width, height, mask);
  }
  int createAIBackgroundMask(int width, int height, uint16_t* mask) override {
    return w.createAIBackgroundMask(width, height, mask);
  }
  QString selectImageFile() override { return w.selectImageFile(); }
  int loadImageToGrey16WithProgress(const QString& path, int width, int height, uint16_t* mask) override {
    return ::loadImageToGrey16WithProgress(path, width, height, mask);
  }
  void saveMaskImage(int width, int height, const uint16_t* mask) override {
    w.saveMaskImage(width, height, mask);
  }
  void createGradientImage(int index, uint16_t* mask, int width, int height, int mode) override {
    w.createGradientImage(index, mask, width, height, mode);
  }
  int copyDepthMapFromFocusFusion(int width, int height, uint16_t* mask) override {
    return w.copyDepthMapFromFocusFusion(width, height, mask);
  }
  QString selectMaskImageFile(QString& folder, bool remember) override {
    return w.selectMaskImageFile(folder, remember);
  }
  int loadImageToRGB48(const QString& path, int width, int height, uint16_t* target, int* fileWidth,
                       int* fileHeight) override {
    return ::loadImageToRGB48(path, width, height, target, fileWidth, fileHeight, true);
  }
  int saveComposingImage(QString& name, const uint16_t* image, int width, int height) override {
    return w.saveComposingImage(name, image, width, height);
  }

 private:
  HDRMainWindow& w;
};

class CWindowToolServices : public IToolServices {
 public:
  CWindowToolServices(HDRMainWindow& window, const SWindowViews& views, const SWindowActions& actions,
                      const CMainWindowChildren& children)
      : w(window), m_views(views), m_actions(actions), m_children(children) {}
  QString userFolder() const override { return w.userFolderPath(); }
  QString homepage() const override { return w.getHomepageUrl(); }
  QString statisticPage() const override { return m_children.statisticPage(); }
  ISeriesLink* series() const override { return w.series(); }
  const uint16_t* currentImage(int* width, int* height) const override {
    return w.getCurrentImageData(width, height);
  }
  QString selectImageFile() override { return w.selectImageFile(); }
  std::unique_ptr<IDialogFolderHost> dialogFolders() override {
    return std::make_unique<CWindowDialogFolderHost>(w);
  }
  std::function<SCompareImages()> compareImages() override {
    // While post-processing: the HDR image against the result; before it
    // the master exposure against the HDR image.
    return [this] {
      SCompareImages images;
      const bool postProcessing = m_actions.postProcessing && m_actions.postProcessing->isChecked();
      const bool gamma = w.settings().gammaView;
      if (postProcessing) {
        images.pBefore = w.getHDRImageData(&images.iBeforeWidth, &images.iBeforeHeight);
        images.pAfter = w.getPostProcessingImageData(&images.iAfterWidth, &images.iAfterHeight);
      } else {
        images.pBefore = w.getMasterImageData(&images.iBeforeWidth, &images.iBeforeHeight);
        images.pAfter = w.getHDRImageData(&images.iAfterWidth, &images.iAfterHeight);
      }
      images.bBeforeGamma = gamma;
      images.bAfterGamma = gamma && !postProcessing;
      return images;
    };
  }
  std::unique_ptr<IHistoryViewHost> historyViewHost() override {
    return std::make_unique<CWindowHistoryViewHost>(w);
  }
  std::unique_ptr<IBenchmarkHost> benchmarkHost() override { return std::make_unique<CWindowBenchmarkHost>(w); }
  std::unique_ptr<ColorModule::IColorModuleHost> colorModuleHost() override {
    return std::make_unique<CWindowColorModuleHost>(w);
  }
  std::unique_ptr<IRawModuleHost> rawModuleHost() override {
    return std::make_unique<CWindowRawModuleHost>(w, m_views);
  }
  std::unique_ptr<IBatchHost> batchHost() override { return CreateWindowBatchHost(w, m_views); }
  std::unique_ptr<ISePa_ProgramLinks> selectivePainterLinks() override {
    return std::make_unique<CWindowPainterLinks>(w);
  }
  CUserTextures& userTextures() override { return w.userTextures(); }
  std::unique_ptr<ISePa_TextureDialogs> textureDialogs() override {
    return std::make_unique<CWindowTextureDialogs>(w);
  }

 private:
  HDRMainWindow& w;
  const SWindowViews& m_views;
  const SWindowActions& m_actions;
  const CMainWindowChildren& m_children;
};

std::unique_ptr<IToolServices> CreateWindowToolServices(HDRMainWindow& window, const SWindowViews& views,
                                                        const SWindowActions& actions,
                                                        const CMainWindowChildren& children) {
  return std::make_unique<CWindowToolServices>(window, views, actions, children);
}
