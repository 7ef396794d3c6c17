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
#include "windows/measuremodule/measure_module.h"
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

class CWindowMeasureModuleHost : public IMeasureModuleHost {
 public:
  explicit CWindowMeasureModuleHost(HDRMainWindow& window) : w(window) {}
  QString userFolder() const override { return w.userFolderPath(); }
  QString selectImageFile() override { return w.selectImageFile(); }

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

std::unique_ptr<IHistoryViewHost> CreateWindowHistoryViewHost(HDRMainWindow& window) {
  return std::make_unique<CWindowHistoryViewHost>(window);
}

std::unique_ptr<IDialogFolderHost> CreateWindowDialogFolderHost(HDRMainWindow& window) {
  return std::make_unique<CWindowDialogFolderHost>(window);
}

std::unique_ptr<IMeasureModuleHost> CreateWindowMeasureModuleHost(HDRMainWindow& window) {
  return std::make_unique<CWindowMeasureModuleHost>(window);
}

std::unique_ptr<IBenchmarkHost> CreateWindowBenchmarkHost(HDRMainWindow& window) {
  return std::make_unique<CWindowBenchmarkHost>(window);
}

std::unique_ptr<ColorModule::IColorModuleHost> CreateWindowColorModuleHost(HDRMainWindow& window) {
  return std::make_unique<CWindowColorModuleHost>(window);
}

std::unique_ptr<IRawModuleHost> CreateWindowRawModuleHost(HDRMainWindow& window, const SWindowViews& views) {
  return std::make_unique<CWindowRawModuleHost>(window, views);
}

std::unique_ptr<ISePa_TextureDialogs> CreateWindowTextureDialogs(HDRMainWindow& window) {
  return std::make_unique<CWindowTextureDialogs>(window);
}
