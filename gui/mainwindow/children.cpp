#include "mainwindow/children.h"

#include <QPointer>

#include "kit/hdrslider.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_files.h"
#include "mainwindow/presets_dock_host.h"
#include "mainwindow/progress_link.h"
#include "mainwindow/server_downloads.h"
#include "mainwindow/series_link.h"
#include "mainwindow/tool_registry.h"
#include "mainwindow/window_hosts.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/sr_panel.h"
#include "statistics/statistic.h"
#include "windows/exif/exif_dock.h"
#include "windows/geometry/geometry.h"
#include "windows/hdroperator/hdr_operator_dock.h"
#include "windows/options/options_window.h"
#include "windows/presets/presets.h"
#include "windows/preview/image_preview.h"
#include "windows/rawdevelopment/raw_development_window.h"
#include "windows/texture/texture.h"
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
IOptionsWindow* CMainWindowChildren::createOptionsWindow(QWidget* parent, COptionsStore& settings) {
  return new HDROptionsWindow(parent, settings);
}
IRawDevelopmentWindow* CMainWindowChildren::createRawDevelopmentWindow(QWidget* parent) {
  auto* window = new HDRRAWDevelopmentWindow(parent);
  if (auto* main = mainWindowOf(parent)) window->setHost(CreateWindowRawDevelopmentHost(*main, *m_pViews));
  return window;
}
IWelcomeWindow* CMainWindowChildren::createWelcomeWindow(QWidget* parent, const QString& text,
                                                         const QString& userFolder) {
  return new HDRWelcomeWindow(text, userFolder, parent);
}
std::vector<SToolRow> CMainWindowChildren::toolRows() const { return ToolRegistry(); }

QString CMainWindowChildren::statisticPage() const {
  return m_pStatistic ? m_pStatistic->counters.createPage() : QString();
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
