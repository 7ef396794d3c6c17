#pragma once
// The hosts of the windows as a freshly started program without a main
// window answers them: no add-ons, no presets dock, no preview, no series.
// A test derives from the fresh host and overrides what it looks at; the
// program's own hosts implement every method.

#include <QDir>
#include <QString>

#include <cstring>

#include "files/result_writer.h"
#include "postprocessing/pp_dock.h"
#include "series/exposure_series.h"
#include "services/app_services.h"
#include "support/fresh_app_hosts.h"
#include "support/fresh_kit_hosts.h"
#include "util/desktop_utils.h"
#include "core/taskpool.h"
#include "windows/batch/batch_window.h"
#include "windows/benchmark/benchmark_window.h"
#include "windows/common/child_window.h"
#include "windows/hdroperator/hdr_operator_dock.h"
#include "windows/presets/preset_gallery.h"
#include "windows/presets/presets_dock.h"
#include "windows/preview/image_preview.h"
#include "windows/rawmodule/raw_module.h"
#include "presets/preset_files.h"

namespace testsupport {

class CFreshPostProcessingDockHost : public IPostProcessingDockHost {
 public:
  bool isAddonLoaded(int) const override { return false; }
  QString getAddonPPXml(int) const override { return QString(); }
  QString userFolderPath() const override { return QDir::homePath() + QStringLiteral("/Vexo/"); }
  void reportUsage(const QString&) override {}
  void addToCounter(const QString&, int) override {}
  void stopPreviewTimer() override {}
  void updatePreviews(bool) override {}
  bool isPreviewMode() const override { return m_bPreviewMode; }
  void togglePreviewMode() override { m_bPreviewMode = !m_bPreviewMode; }
  void finishChange() override {}
  void setPressedSliderName(const QString&) override {}
  int selectTexture(HDRSlider*) override { return -1; }
  bool editGeometry(HDRPositionPicker*, const QString&) override { return false; }
  bool m_bPreviewMode = false;
};

// No operator dock, presets dock, options or RAW window; results written
// with the options' start values.
class CFreshBatchHost : public IBatchHost {
 public:
  QString fusionKernel() const override { return QStringLiteral("MP_calcPixelHDRaverage"); }
  void fusionParameters(float* rows) const override {
    std::memset(rows, 0, sizeof(float) * SERIES_PARAM_ROWS * SERIES_PARAM_VALUES);
  }
  std::vector<std::pair<QString, int>> presetTiles() const override { return {}; }
  int presetInUse() const override { return -1; }
  CPostProcessing* presetPipeline(int) const override { return nullptr; }
  SResultWriteOutcome renderAndSave(const QString& path, uint16_t* image, int width, int height,
                                    const QString& masterPath) override {
    return WriteFresh(path, image, 100, false, nullptr, width, height, masterPath, nullptr);
  }
  std::unique_ptr<CPendingResultWrite> renderForSave(const QString& path, uint16_t* image, int width, int height,
                                                     const QString& masterPath,
                                                     SResultWriteOutcome* outcome) override {
    *outcome = renderAndSave(path, image, width, height, masterPath);
    return nullptr;
  }
  bool saveHDR(const QString& path, int width, int height, FIBITMAP* bitmap) override {
    return saveHDRImage(path, width, height, bitmap);
  }
  void applyLuminanceWeights() override {}
  // The installed dock's values (neutral without one), no tool windows or options.
  SPPRenderValues renderValues() const override {
    return DockRecipe(AppServices().postProcessingDock().RenderValues());
  }
  // The RAW import options' defaults; no dock (no weight preset).
  SOpenRequest seriesRequest() const override { return SOpenRequest(); }
  void prepareShow() override {}
  int mainWindowHeight() const override { return 900; }
  QString productFolder() const override { return UserFolderPath(); }
  bool recursiveDefault() const override { return false; }
  bool autoAddExtension() const override { return false; }
  QStringList operatorTexts() const override { return {}; }
  QString currentOperatorText() const override { return {}; }
  void selectOperatorText(const QString&) override {}
  QWidget* rawDevelopmentWindow() const override { return nullptr; }
};

// A dock without a window around it: every request does nothing.
class CFreshHDROperatorDockHost : public IHDROperatorDockHost {
 public:
  void recalculateDeGhosting() override {}
  void clearWeightAdjustMaps() override {}
  void recalculateIfLoaded() override {}
  void saveDepthMap() override {}
  void sendResultToHostApplication() override {}
  void exitProgram() override {}
  void syncRawDevelopmentWindow() override {}
  SRawDevelopmentOptions rawDevelopmentOptions() const override { return SRawDevelopmentOptions(); }
  bool securityQueries() const override { return true; }
  void addToCounter(const QString&) override {}
  bool seriesDynamicRange(float*) const override { return false; }
  bool previewMode() const override { return false; }
  bool previewModeButtonVisible() const override { return false; }
  void togglePreviewMode() override {}
  void saveZoomAndScroll() override {}
  void restoreZoomAndScroll() override {}
  const uint16_t* hdrImage(int*, int*) override { return nullptr; }
};

// No image, add-ons, statistics or options window; the variant browser
// runs through the prompt, pages go to the desktop.
class CFreshPresetsHost : public IPresetsHost {
 public:
  bool previewSource(SPreviewSource*) const override { return false; }
  void addToCounter(const QString&, int) override {}
  bool isAddonLoaded(int) const override { return false; }
  QString addonPresets(int) const override { return QString(); }
  QString addonPPXml(int) const override { return QString(); }
  QString userFolder() const override { return Presets::UserFolder(); }
  QString lastDialogPath() const override { return QString(); }
  QString resultsPath() const override { return QString(); }
  QString presetsPath() const override { return QString(); }
  void setPostProcessingIntensity(float) override {}
  const uint16_t* currentImage(int* width, int* height) const override {
    *width = *height = 0;
    return nullptr;
  }
  const uint16_t* masterImage(int* width, int* height) const override { return currentImage(width, height); }
  QString cameraModel() const override { return QString(); }
  QString homepageUrl() const override { return QString(); }
  int cameraIso() const override { return 0; }
  bool isPreviewMode() const override { return false; }
  void togglePreviewMode() override {}
  void saveZoomAndScroll() override {}
  void restoreZoomAndScroll() override {}
  bool writeImage(const QString&, const uint16_t*, int, int) override { return false; }
  int runBrowser(const std::vector<SBrowserPreview>& previews, const QStringList& names, int current) override {
    return RunVariantBrowser(previews, names, current);
  }
  bool openUrl(const QUrl& url) override { return CDesktopUrlOpener().openUrl(url); }
};

// No series to develop, no protection masks, the process's camera and the
// user's home for the profiles.
class CFreshRawModuleHost : public IRawModuleHost {
 public:
  CExposureSeries* series() const override { return nullptr; }
  void develop(SRawModuleData::ValueBlock) override {}
  void fillProtectMasks(QComboBox*) override {}
  bool neverSaveProfile() const override { return false; }
  QString cameraName() const override { return CExposureSeries::GetCameraName(true); }
  QString profileHome() const override { return QString(); }
};

// No system or device text, no usage code kept, the engine's timer.
// An options window that edits nothing: the settings stay as the test sets them.
class CFreshOptionsWindow : public IOptionsWindow {
 public:
  using IOptionsWindow::IOptionsWindow;
  bool wasApplied() const override { return false; }
  void resetAndApply(int, int, int, int, int, int) override {}
  void setExternalEditorIndex(int) override {}
  void chooseExternalEditor() override {}
  void setLuminanceWeights(float, float, float) override {}
};

class CFreshBenchmarkHost : public IBenchmarkHost {
 public:
  QString operatingSystemText() const override { return QString(); }
  QString deviceText() const override { return QString(); }
  void noteUsageCode(const QString&) override {}
  double clockMs() const override { return MP_GetElapsedMs(0.0); }
};

// A preview without a window around it: no series, no pictures, the tool
// buttons do nothing.
class CFreshPreviewOwner : public IPreviewOwner {
 public:
  void previewModeToggled(bool) override {}
  void OnImageCrop() override {}
  void Mirror() override {}
  void Flip() override {}
  void RotateLeft() override {}
  void RotateRight() override {}
  QPixmap getSwapPixmap() override { return QPixmap(); }
  QPixmap getDisplayedPixmap() override { return QPixmap(); }
  void previewChangeFinished() override {}
  void addToCounter(const QString&) override {}
  bool statusSource(SStatus*) const override { return false; }
  void previewZoomChanged() override {}
};

}  // namespace testsupport
