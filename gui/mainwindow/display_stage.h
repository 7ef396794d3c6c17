#pragma once
// CDisplayStage: what the preview and the docks show of the work. It keeps
// the view state (the exposure shown instead of the result, whether a
// chain's result is shown), hands out the shown images, draws the histograms,
// switches the dock groups of the two stages and shows what the series
// tells the windows (IExposureHost). It calculates nothing: the
// post-processing and series stages call it after theirs.

#include <optional>
#include <QPixmap>

#include <cstdint>
#include <memory>

#include "mainwindow/late_peer.h"
#include "mainwindow/main_window_shell.h"
#include "mainwindow/window_actions.h"
#include "windows/common/window_views.h"

class CExposure;
class COptionsStore;
class ICompareDock;
class IExifDock;
class IExposureDock;
class IHDROperatorDock;
class IHistogramDock;
class IImagePreview;
class IPostProcessingDock;
class IPresetsDock;
class IExposure;
class IExposureHost;
struct SAppServices;

// What the other stages, the image stage and the adapters ask of the display.
class IDisplayStage {
 public:
  virtual ~IDisplayStage() = default;

  // The exposure dock is shown: the series stage is on display.
  virtual bool seriesStageShown() const = 0;
  // The post-processing result is on display: a series, the exposure dock
  // hidden and a chain current.
  virtual bool postProcessingShown() const = 0;
  // The series' image at the working size (the preview size in preview mode).
  virtual SWorkingImage workingImage() const = 0;
  // No delay for large images (above the preview megapixels), 500 ms else.
  virtual unsigned progressDelay() const = 0;

  // A chain is current, so its result is the post-processing stage's
  // picture; the post-processing stage, which keeps the chain, tells it.
  virtual void setChainShown(bool shown) = 0;
  // The exposure shown instead of the result (null: the result), in colour
  // or as its weight map.
  virtual CExposure* selectedExposure() const = 0;
  virtual bool selectedExposureColour() const = 0;
  // The result is shown again (the exposure left the series).
  virtual void forgetSelectedExposure() = 0;

  // Borrowed pointers, valid until the series changes.
  virtual uint16_t* currentImageData(int* width, int* height) const = 0;
  virtual uint16_t* resultImageData(int* width, int* height) const = 0;
  virtual uint16_t* masterImageData(int* width, int* height) const = 0;
  virtual uint16_t* postProcessingImageData(int* width, int* height) const = 0;
  virtual QPixmap swapPixmap() const = 0;
  virtual QPixmap displayedPixmap() const = 0;
  // The chain's result buffer in the preview (`alternate`: its second half).
  virtual void showPostProcessingResult(bool alternate) = 0;

  virtual void refreshHistogram(CExposure* exposure, bool fromPostProcessing, int width, int height,
                                bool intoDock) = 0;
  virtual void refreshHistogramOfSeries(int width, int height, bool intoDock) = 0;
  // The chain's histogram at the dock's size, into the dock.
  virtual void refreshChainHistogram() = 0;
  virtual void updateHistogram() = 0;
  virtual void showHistogram() = 0;
  virtual void showResultImage() = 0;
  virtual void updateExposureDock() = 0;
  virtual void updateExposureDisplay(bool showSelected, bool updatePreview, bool dockFlag) = 0;
  // 0 nothing, 1 exposure dock, 2 operator dock, 3 presets, 4 expert dock.
  virtual void updateDockWidgets(unsigned mode) = 0;
  virtual void refreshCompareDock() = 0;
  // The exposure in colour or as its weight map; the same view again
  // returns to the result.
  virtual void displayExposure(CExposure* exposure, bool colour) = 0;
  // What the series tells the windows (its notifications), installed once.
  virtual void installExposureHost() = 0;
};

// The views the display reads, as the workspace fills them.
struct SDisplayViews {
  CViewOf<IExposureDock> exposureDock;
  IHDROperatorDock* const& operatorDock;
  IExifDock* const& exifDock;
  CViewOf<IHistogramDock> histogramDock;
  IPresetsDock* const& presetsDock;
  IPostProcessingDock* const& postProcessingDock;
  ICompareDock* const& compareDock;
  CViewOf<IImagePreview> preview;
  static SDisplayViews Of(const SWindowViews& views);
};

class CDisplayStage : public IDisplayStage {
 public:
  // `settings`: null for a fresh program's settings.
  CDisplayStage(IControllerHost& common, IMainWindowShell& shell, IOpenWork& work,
                std::optional<SDisplayViews> views, const SWindowActions& actions, const COptionsStore* settings,
                SAppServices& app);
  ~CDisplayStage() override;
  CDisplayStage(const CDisplayStage&) = delete;
  CDisplayStage& operator=(const CDisplayStage&) = delete;
  // The views, once the workspace built them (where the constructor took none).
  void connectViews(const SDisplayViews& views) { m_views.connect(views); }

  bool seriesStageShown() const override;
  bool postProcessingShown() const override;
  SWorkingImage workingImage() const override;
  unsigned progressDelay() const override;
  void setChainShown(bool shown) override { m_bChainShown = shown; }
  CExposure* selectedExposure() const override { return m_pSelectedExposure; }
  bool selectedExposureColour() const override { return m_bSelectedExposureColour; }
  void forgetSelectedExposure() override { m_pSelectedExposure = nullptr; }
  uint16_t* currentImageData(int* width, int* height) const override;
  uint16_t* resultImageData(int* width, int* height) const override;
  uint16_t* masterImageData(int* width, int* height) const override;
  uint16_t* postProcessingImageData(int* width, int* height) const override;
  QPixmap swapPixmap() const override;
  QPixmap displayedPixmap() const override;
  void showPostProcessingResult(bool alternate) override;
  void refreshHistogram(CExposure* exposure, bool fromPostProcessing, int width, int height,
                        bool intoDock) override;
  void refreshHistogramOfSeries(int width, int height, bool intoDock) override;
  void refreshChainHistogram() override;
  void updateHistogram() override;
  void showHistogram() override;
  void showResultImage() override;
  void updateExposureDock() override;
  void updateExposureDisplay(bool showSelected, bool updatePreview, bool dockFlag) override;
  void updateDockWidgets(unsigned mode) override;
  void refreshCompareDock() override;
  void displayExposure(CExposure* exposure, bool colour) override;
  void installExposureHost() override;

  // A 48-bit buffer as a pixmap; an empty buffer leaves the pixmap as it is.
  static void setPixmapFromImageData(QPixmap& pixmap, const uint16_t* buffer, int width, int height);

 private:
  ISeriesLink* series() const { return m_work.currentSeries(); }
  SRuntimeSettings& runtime() const { return m_work.runtime(); }
  int workingWidth() const;
  int workingHeight() const;
  uint16_t* workingBuffer() const;
  void renderHistograms(IExposure* exposure, int width, int height, bool intoDock);

  IControllerHost& m_common;
  IMainWindowShell& m_shell;
  IOpenWork& m_work;
  CLatePeers<SDisplayViews> m_views{"display stage"};
  const SWindowActions& m_actions;
  const COptionsStore* m_pSettings;
  SAppServices& m_app;
  std::unique_ptr<IExposureHost> m_pExposureHost;
  bool m_bChainShown = false;
  CExposure* m_pSelectedExposure = nullptr;
  bool m_bSelectedExposureColour = false;
};
