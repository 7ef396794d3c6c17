#include "mainwindow/children.h"

#include <QPointer>

#include "kit/hdrslider.h"
#include "mainwindow/main_window.h"
#include "mainwindow/file_dialogs.h"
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

const CMainWindowChildren::SHosts* CMainWindowChildren::hostsFor(const QWidget* parent) const {
  return m_pWindow && parent == m_pWindow ? &m_hosts : nullptr;
}

const CMainWindowChildren::SHosts& CMainWindowChildren::windowHosts(const QWidget* parent) const {
  const SHosts* hosts = hostsFor(parent);
  if (!hosts) qFatal("A dock that calls the program is built on the workspace's window only");
  return *hosts;
}

IHDROperatorDock* CMainWindowChildren::createHDROperatorDock(QWidget* parent, const QString& title) {
  return new HDROperatorDockWidget(title, parent, windowHosts(parent).operatorDock());
}
IExifDock* CMainWindowChildren::createExifDock(QWidget* parent, const QString& title) {
  auto* dock = new HDRExifDockwidget(title, parent);
  if (const SHosts* hosts = hostsFor(parent)) dock->setMasterSource(hosts->master);
  return dock;
}
IPresetsDock* CMainWindowChildren::createPresetsDock(QWidget* parent, const QString& title) {
  return windowHosts(parent).presetsDock(parent, title);
}

IPostProcessingDock* CMainWindowChildren::createPostProcessingDock(QWidget* parent, const QString& title) {
  const SHosts& hosts = windowHosts(parent);
  // The dock's, its panels' and its enlargement panel's hosts, freed after
  // the dock's own destructor.
  struct SDockHosts : QObject {
    explicit SDockHosts(const SHosts& hosts)
        : dock(hosts.postProcessingDock()), panels(hosts.panels()), superResolution(hosts.superResolution()) {}
    std::unique_ptr<IPostProcessingDockHost> dock;
    std::unique_ptr<IPPPanelServices> panels;
    std::unique_ptr<ISRPanelHost> superResolution;
  };
  auto* own = new SDockHosts(hosts);
  auto* dock = new HDRPostProcessingDockWidget(title, parent, Qt::WindowFlags(), *own->dock, *own->panels,
                                               *own->superResolution);
  own->setParent(dock);
  return dock;
}
IOptionsWindow* CMainWindowChildren::createOptionsWindow(QWidget* parent, COptionsStore& settings) {
  auto* window = new HDROptionsWindow(parent, settings);
  if (const SHosts* hosts = hostsFor(parent)) window->setDialogFolders(hosts->dialogFolders());
  return window;
}
IRawDevelopmentWindow* CMainWindowChildren::createRawDevelopmentWindow(QWidget* parent) {
  auto* window = new HDRRAWDevelopmentWindow(parent);
  if (const SHosts* hosts = hostsFor(parent)) window->setHost(hosts->rawDevelopment());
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
