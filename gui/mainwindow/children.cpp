#include "mainwindow/children.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <cstring>

#include "core/buffers.h"
#include "files/image_files.h"
#include "windows/batch/batch_window.h"
#include "windows/compare/compare_dock.h"
#include "windows/crop/crop_window.h"
#include "windows/exif/exif_dock.h"
#include "windows/geometry/geometry_painter.h"
#include "windows/hdroperator/hdr_operator_dock.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_files.h"
#include "windows/presets/presets_dock_combine.h"
#include "windows/presets/presets.h"
#include "windows/preview/image_preview.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "mainwindow/presets_dock_host.h"
#include "mainwindow/progress_link.h"
#include "windows/rawmodule/raw_module.h"
#include "windows/rawdevelopment/raw_development_window.h"
#include "windows/sequence/sequence_player.h"
#include "mainwindow/server_downloads.h"
#include "mainwindow/series_link.h"
#include "mainwindow/window_hosts.h"
#include "windows/timeline/timeline_dock.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/sr_panel.h"
#include "statistics/statistic.h"
#include "windows/about/about_window.h"
#include "windows/benchmark/benchmark_window.h"
#include "windows/colormodule/color_module.h"
#include "windows/historyview/history_view.h"
#include "windows/options/options_window.h"
#include "windows/panorama/panorama_view.h"
#include "windows/variantbrowser/variant_browser.h"
#include "windows/presetpickers/preset_pickers.h"
#include "windows/rawformat/rawformat_window.h"
#include "windows/shortcuts/shortcut_window.h"
#include "windows/statistic/statistic_window.h"
#include "windows/measuremodule/measure_module.h"
#include "windows/selectivepainter/selective_painter.h"
#include "windows/selectivepainter/sp_image_container.h"
#include "windows/selectivepainter/sp_texture_links.h"
#include "windows/stencil/stencil_painter.h"
#include "windows/style/style_window.h"
#include "windows/texture/texture_selector.h"
#include "windows/welcome/welcome_window.h"

IUsageStatistic::~IUsageStatistic() = default;
IProgressLink::~IProgressLink() = default;
IProjectFiles::~IProjectFiles() = default;
IDownloads::~IDownloads() = default;
CMainWindowChildren::~CMainWindowChildren() = default;

HDRMainWindow* CMainWindowChildren::mainWindowOf(const QWidget* parent) const {
  return parent && parent == m_pMainWindow ? m_pMainWindow : nullptr;
}

IHDROperatorDock* CMainWindowChildren::createHDROperatorDock(QWidget* parent, const QString& title) {
  // Without the main window the least form stands in.
  auto* window = mainWindowOf(parent);
  if (!window) return new IHDROperatorDock(title, parent);
  return new HDROperatorDockWidget(title, parent, CreateWindowHDRDockHost(*window, *m_pViews));
}
IExifDock* CMainWindowChildren::createExifDock(QWidget* parent, const QString& title) {
  auto* dock = new HDRExifDockwidget(title, parent);
  if (auto* window = mainWindowOf(parent))
    dock->setMasterSource([window]() -> CExposure* {
      ISeriesLink* series = window->series();
      return series ? series->master() : nullptr;
    });
  return dock;
}
IPresetsDock* CMainWindowChildren::createPresetsDock(QWidget* parent, const QString& title) {
  // Without the main window the least form stands in.
  HDRMainWindow* window = mainWindowOf(parent);
  if (!window) return new IPresetsDock(title, parent);
  return CreateProgramPresetsDock(parent, title, *window, *m_pViews);
}
// The operator dock's view of the main window: its add-on table and user
// folder, the presets dock's previews, the image preview's preview mode and
// change count, the texture selector and the geometry painter.
class CWindowPostProcessingDockHost : public IPostProcessingDockHost {
 public:
  CWindowPostProcessingDockHost(HDRMainWindow* window, const SWindowViews& views)
      : m_pWindow(window), m_views(views) {}
  bool isAddonLoaded(int index) const override { return m_pWindow && m_pWindow->isAddonLoaded(index); }
  QString getAddonPPXml(int index) const override {
    return m_pWindow ? m_pWindow->getAddonPPXml(index) : QString();
  }
  QString userFolderPath() const override { return m_pWindow ? m_pWindow->userFolderPath() : QString(); }
  // The usage hook records nothing.
  void reportUsage(const QString& code) override { (void)code; }
  void addToCounter(const QString& counter, int value) override {
    if (m_pWindow) m_pWindow->addToCounter(counter, value);
  }
  void stopPreviewTimer() override {
    if (IPresetsDock* presets = m_pWindow ? m_views.presetsDock : nullptr) presets->stopPreviewTimer();
  }
  void updatePreviews(bool onlySelected) override {
    if (IPresetsDock* presets = m_pWindow ? m_views.presetsDock : nullptr) presets->updatePreviews(onlySelected);
  }
  bool isPreviewMode() const override { return m_pWindow && m_pWindow->runtimeSettings().m_bPreviewMode; }
  // Through the preview's button, whose toggle recomputes the image at the
  // other size.
  void togglePreviewMode() override {
    HDRImagePreview* preview = m_pWindow ? m_views.preview : nullptr;
    if (preview) preview->togglePreviewMode();
  }
  void finishChange() override {
    if (m_pWindow) m_pWindow->previewChangeFinished();
  }
  void setPressedSliderName(const QString& text) override {
    if (m_pWindow) m_pWindow->setPressedSliderButtonName(text);
  }
  int selectTexture(HDRSlider* slider) override {
    ITextureSelector* selector = m_pWindow ? m_views.textureSelector : nullptr;
    return selector && slider ? selector->SelectTexture(slider) : -1;
  }
  bool editGeometry(HDRPositionPicker* picker, const QString& name) override {
    IGeometryPainter* painter = m_pWindow ? m_views.geometryPainter : nullptr;
    return painter && painter->Show(picker, name);
  }

 private:
  QPointer<HDRMainWindow> m_pWindow;
  const SWindowViews& m_views;
};

namespace {
// The dock without panels that stands in without the main window: it has
// no send-back buttons and no intensity slider.
class CPanellessPostProcessingDock : public IPostProcessingDockWidget {
 public:
  using IPostProcessingDockWidget::IPostProcessingDockWidget;
  void SetExportButtonsVisible(QString, QString) override {}
  void SetPostProcessingIntensity(float) override {}
};
}  // namespace

IPostProcessingDockWidget* CMainWindowChildren::createPostProcessingDock(QWidget* parent, const QString& title) {
  auto* window = mainWindowOf(parent);
  // Without the main window the least form stands in.
  if (!window) return new CPanellessPostProcessingDock(title, parent);
  // The dock's, its panels' and its enlargement panel's hosts, freed after
  // the dock's own destructor.
  struct SHosts : QObject {
    SHosts(HDRMainWindow* window, const SWindowViews& views, const SWindowActions& actions)
        : dock(window, views),
          panels(CreateWindowPanelServices(*window, views, actions)),
          superResolution(CreateWindowSRPanelHost(*window, views)) {}
    CWindowPostProcessingDockHost dock;
    std::unique_ptr<IPPPanelServices> panels;
    std::unique_ptr<ISRPanelHost> superResolution;
  };
  auto* hosts = new SHosts(window, *m_pViews, *m_pActions);
  auto* dock = new HDRPostProcessingDockWidget(title, parent, Qt::WindowFlags(), hosts->dock, *hosts->panels,
                                               *hosts->superResolution);
  hosts->setParent(dock);
  return dock;
}
ICompareDock* CMainWindowChildren::createCompareDock(QWidget* parent) {
  auto* dock = new CCompareDockWidget(parent);
  if (auto* window = mainWindowOf(parent))
    dock->SetImageSource([window, actions = m_pActions] {
      // While post-processing: the HDR image against the result; before it
      // the master exposure against the HDR image.
      SCompareImages images;
      const bool postProcessing = actions->postProcessing && actions->postProcessing->isChecked();
      const bool gamma = window->settings().gammaView;
      if (postProcessing) {
        images.pBefore = window->getHDRImageData(&images.iBeforeWidth, &images.iBeforeHeight);
        images.pAfter = window->getPostProcessingImageData(&images.iAfterWidth, &images.iAfterHeight);
      } else {
        images.pBefore = window->getMasterImageData(&images.iBeforeWidth, &images.iBeforeHeight);
        images.pAfter = window->getHDRImageData(&images.iAfterWidth, &images.iAfterHeight);
      }
      images.bBeforeGamma = gamma;
      images.bAfterGamma = gamma && !postProcessing;
      return images;
    });
  return dock;
}
ITimelineDock* CMainWindowChildren::createTimelineDock(QWidget* parent, const QString& title) {
  return new HDRTimelineDockWidget(title, parent);
}
IOptionsWindow* CMainWindowChildren::createOptionsWindow(QWidget* parent, COptionsStore& settings) {
  return new HDROptionsWindow(parent, settings);
}
IRawDevelopmentWindow* CMainWindowChildren::createRawDevelopmentWindow(QWidget* parent) {
  auto* window = new HDRRAWDevelopmentWindow(parent);
  if (auto* main = mainWindowOf(parent)) window->setHost(CreateWindowRawDevelopmentHost(*main, *m_pViews));
  return window;
}
IBatchWindow* CMainWindowChildren::createBatchWindow(QWidget* parent) {
  if (auto* window = mainWindowOf(parent)) return CreateProgramBatchWindow(*window, *m_pViews);
  return new IBatchWindow(parent);
}
ICropWindow* CMainWindowChildren::createCropWindow(QWidget* parent) {
  auto* window = new CCropWindow(parent);
  if (auto* main = mainWindowOf(parent))
    window->SetImageSource([main](int* w, int* h) -> const uint16_t* { return main->getCurrentImageData(w, h); });
  return window;
}
IGeometryPainter* CMainWindowChildren::createGeometryPainter(QWidget* parent) {
  auto* painter = new CGeometryPainter(parent);
  if (auto* window = mainWindowOf(parent))
    painter->SetImageSource(
        [window](int* w, int* h) -> const uint16_t* { return window->getCurrentImageData(w, h); });
  return painter;
}
IChildWindow* CMainWindowChildren::createRawModule(QWidget* parent) {
  HDRMainWindow* window = mainWindowOf(parent);
  // Without the main window the least form stands in.
  if (!window) return new IChildWindow(parent, QStringLiteral("raw_adjust_window"));
  auto* module = new CRawModule(parent, CreateWindowRawModuleHost(*window, *m_pViews));
  m_pViews->rawModule = module;
  return module;
}
ISRCompareWindow* CMainWindowChildren::createSRCompareWindow(QWidget* parent) {
  return new CSRCompareWindow(parent);
}
IWelcomeWindow* CMainWindowChildren::createWelcomeWindow(QWidget* parent, const QString& text,
                                                         const QString& userFolder) {
  return new HDRWelcomeWindow(text, userFolder, parent);
}
IChildWindow* CMainWindowChildren::createToolWindow(QWidget* parent, const QString& objectName) {
  if (objectName == QLatin1String("statistic_window")) {
    CUsageStatistic* statistic = m_pStatistic;
    return new HDRStatisticWindow(
        parent, [statistic]() -> QString { return statistic ? statistic->counters.createPage() : QString(); });
  }
  if (objectName == QLatin1String("shortcut_window")) {
    auto* window = new HDRShortcutWindow(parent);
    if (m_pViews) m_pViews->shortcutPage = window;
    return window;
  }
  if (objectName == QLatin1String("Rawformat window")) {
    auto* window = mainWindowOf(parent);
    return new HDRRawformatWindow(parent, window ? window->userFolderPath() : QString());
  }
  if (objectName == QLatin1String("gradient_window")) return new HDRGradientWindow(parent);
  if (objectName == QLatin1String("graindefault_window")) return new HDRGrainDefaultWindow(parent);
  if (objectName == QLatin1String("history_window")) {
    HDRMainWindow* window = mainWindowOf(parent);
    // Without the main window the least form stands in.
    if (!window) return new IChildWindow(parent, objectName);
    auto* view = new HDRHistoryView(parent, CreateWindowHistoryViewHost(*window));
    m_pViews->historyView = view;
    return view;
  }
  if (objectName == QLatin1String("about_window")) {
    auto* window = mainWindowOf(parent);
    return new HDRAboutWindow(parent, window ? window->getHomepageUrl() : QString());
  }
  if (objectName == QLatin1String("preset_combine_window")) {
    // The dock's own combine window: it works on that dock's tiles.
    IPresetsDock* dock = mainWindowOf(parent) ? m_pViews->presetsDock : nullptr;
    return dock ? dock->createCombineWindow(parent) : new HDRPresetCombineWindow(parent, nullptr);
  }
  if (objectName == QLatin1String("sequence_player_window")) {
    auto* window = mainWindowOf(parent);
    return new CSequencePlayer(parent, [window]() -> CExposureSeries* {
      return window && window->series() ? &window->series()->exposureSeries() : nullptr;
    });
  }
  if (objectName == QLatin1String("styleseelect_window")) {
    auto* window = new HDRStyleSelectWindow(parent);
    if (m_pViews) m_pViews->styleSelect = window;
    return window;
  }
  if (objectName == QLatin1String("tmstyle_window")) return new HDRTMStyleWindow(parent);
  if (objectName == QLatin1String("texture_selector_window")) {
    auto* window = new CTextureSelector(parent);
    if (m_pViews) m_pViews->textureSelector = window;
    return window;
  }
  if (objectName == QLatin1String("HDRalgorithmbrowser")) {
    auto* window = new HDRAlgorithmBrowser(parent);
    if (m_pViews) m_pViews->variantBrowser = window;
    return window;
  }
  if (objectName == QLatin1String("benchmark_window")) {
    HDRMainWindow* window = mainWindowOf(parent);
    // Without the main window the least form stands in.
    if (!window) return new IChildWindow(parent, objectName);
    return new HDRBenchmarkWindow(parent, CreateWindowBenchmarkHost(*window));
  }
  if (objectName == QLatin1String("panorama_window")) {
    auto* window = mainWindowOf(parent);
    return new HDRPanoramaView(parent, [window](int* width, int* height) -> const uint16_t* {
      return window ? window->getCurrentImageData(width, height) : nullptr;
    });
  }
  if (objectName == QLatin1String("stencil_painter_window")) {
    HDRMainWindow* window = mainWindowOf(parent);
    if (!window) return new IChildWindow(parent, objectName);
    auto* painter = new CStencilPainter(parent, CreateWindowDialogFolderHost(*window));
    m_pViews->stencilPainter = painter;
    return painter;
  }
  if (objectName == QLatin1String("measure_module_window")) {
    HDRMainWindow* window = mainWindowOf(parent);
    if (!window) return new IChildWindow(parent, objectName);
    auto* module = new CMeasureModule(parent, CreateWindowMeasureModuleHost(*window));
    m_pViews->measureModule = module;
    return module;
  }
  if (objectName == QLatin1String("selective_painter_window")) {
    HDRMainWindow* window = mainWindowOf(parent);
    if (!window) return new IChildWindow(parent, objectName);
    auto* painter = new CSelectivePainter(parent, CreateWindowDialogFolderHost(*window));
    m_pViews->selectivePainter = painter;
    {
      // The painter reaches the main window's AI masks through this adapter,
      // which lives as long as the painter.
      struct SAIMasks : QObject, ISePa_AIMasks, ISePa_MaskFiles, ISePa_CompositeFiles {
        SAIMasks(QObject* owner, HDRMainWindow& w) : QObject(owner), window(w) {}
        int createAISkyMask(int w, int h, uint16_t* m) override { return window.createAISkyMask(w, h, m); }
        int createAIDepthMask(int w, int h, uint16_t* m) override { return window.createAIDepthMask(w, h, m); }
        int createAIForegroundMask(int w, int h, uint16_t* m) override {
          return window.createAIForegroundMask(w, h, m);
        }
        int createAIBackgroundMask(int w, int h, uint16_t* m) override {
          return window.createAIBackgroundMask(w, h, m);
        }
        QString selectImageFile() override { return window.selectImageFile(); }
        int loadImageToGrey16WithProgress(const QString& path, int w, int h, uint16_t* m) override {
          return ::loadImageToGrey16WithProgress(path, w, h, m);
        }
        void saveMaskImage(int w, int h, const uint16_t* m) override { window.saveMaskImage(w, h, m); }
        void createGradientImage(int index, uint16_t* m, int w, int h, int mode) override {
          window.createGradientImage(index, m, w, h, mode);
        }
        int copyDepthMapFromFocusFusion(int w, int h, uint16_t* m) override {
          return window.copyDepthMapFromFocusFusion(w, h, m);
        }
        QString selectMaskImageFile(QString& folder, bool remember) override {
          return window.selectMaskImageFile(folder, remember);
        }
        int loadImageToRGB48(const QString& path, int w, int h, uint16_t* target, int* fw, int* fh) override {
          return ::loadImageToRGB48(path, w, h, target, fw, fh, true);
        }
        int saveComposingImage(QString& name, const uint16_t* image, int w, int h) override {
          return window.saveComposingImage(name, image, w, h);
        }
        HDRMainWindow& window;
      };
      auto* links = new SAIMasks(painter, *window);
      painter->m_pAIMasks = links;
      painter->m_pMaskFiles = links;
      painter->SetCompositeFiles(links);
      // The texture selector's user textures and set files.
      struct STextureLinks : QObject, CSePa_UserTextureLinks {
        STextureLinks(QObject* owner, CUserTextures& t, std::unique_ptr<ISePa_TextureDialogs> d, QWidget* parent)
            : QObject(owner), CSePa_UserTextureLinks(t, std::move(d), parent) {}
      };
      painter->SetTextures(
          new STextureLinks(painter, window->userTextures(), CreateWindowTextureDialogs(*window), painter));
    }
    return painter;
  }
  if (objectName == QLatin1String("color_adjust_window")) {
    HDRMainWindow* window = mainWindowOf(parent);
    if (!window) return new IChildWindow(parent, objectName);
    auto* module = new CColorModule(parent, CreateWindowColorModuleHost(*window));
    m_pViews->colorModule = module;
    return module;
  }
  return new IChildWindow(parent, objectName);
}

CUsageStatistic::CUsageStatistic(const QString& folder) : counters(folder) {}
void CUsageStatistic::AddToCounter(const QString& counter, int value) { counters.AddToCounter(counter, value); }

std::unique_ptr<IUsageStatistic> CMainWindowChildren::createStatistic(const QString& folder) {
  auto statistic = std::make_unique<CUsageStatistic>(folder);
  m_pStatistic = statistic.get();
  return statistic;
}
std::unique_ptr<IProgressLink> CMainWindowChildren::createProgress() {
  return std::make_unique<CProgressWindowLink>();
}
std::unique_ptr<IProjectFiles> CMainWindowChildren::createProjectFiles() { return nullptr; }
std::unique_ptr<IDownloads> CMainWindowChildren::createDownloads(QObject* parent) {
  return std::make_unique<CServerDownloads>(CServerDownloads::ConfiguredServer(), parent);
}
