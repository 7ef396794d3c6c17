#pragma once
// The docks, windows and services the workspace creates and calls, each
// behind one small interface. The workspace builds them through
// CMainWindowChildren (the tool windows from its table, toolRows()); a test
// replaces what it records.

#include "windows/common/signal_types.h"
#include <QByteArray>
#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "exposure/exposure_services.h"
#include "files/result_writer.h"
#include "kit/dialog.h"
#include "kit/dockwidget.h"
#include "kit/gui_services.h"
#include "postprocessing/pp_dock_interface.h"
#include "windows/batch/batch.h"
#include "windows/compare/compare.h"
#include "windows/crop/crop.h"
#include "windows/geometry/geometry.h"
#include "windows/rawmodule/rawmodule.h"
#include "windows/srcompare/sr_compare_window.h"
#include "windows/timeline/timeline.h"
#include "statistics/statistic.h"
#include "windows/common/child_window.h"
#include "windows/common/tool_row.h"
#include "windows/exif/exif.h"
#include "windows/hdroperator/hdroperator.h"
#include "windows/presets/presets.h"
#include "windows/rawdevelopment/rawdevelopment.h"

class COptionsStore;
class CPostProcessing;
class HDRPresetsDockWidget;
class IDialogFolderHost;
class IHDROperatorDockHost;
class IPPPanelServices;
class IPostProcessingDockHost;
class IRawDevelopmentHost;
class ISRPanelHost;
class HDRPresetGroupBox;
class CExposure;
class QByteArray;

// --- Docks --------------------------------------------------------------------------

// --- Tool windows -------------------------------------------------------------------

// --- Services -----------------------------------------------------------------------

// Usage counters.
class IUsageStatistic {
 public:
  virtual ~IUsageStatistic();
  virtual void AddToCounter(const QString& counter, int value) = 0;
};

// The counters kept in "statistic.ini" of the user folder.
class CUsageStatistic : public IUsageStatistic {
 public:
  explicit CUsageStatistic(const QString& folder);
  void AddToCounter(const QString& counter, int value) override;
  HDRStatistic counters;
};

// A progress scope of the progress window: opened with its expected steps
// and show delay, closed once.
class IProgressLink {
 public:
  virtual ~IProgressLink();
  virtual void open(int expectedSteps, unsigned delayMs) = 0;
  virtual void addStep(int stepId, bool close) = 0;
  virtual void setText(int stepId, const QString& text, int level) = 0;
  virtual void setTitle(const QString& title) = 0;
  virtual void setValue(int stepId, float value) = 0;
  virtual void close() = 0;
  virtual void finish() = 0;
  // True while a scope is open somewhere in the program.
  virtual bool isActive() const = 0;
  // True when the scope closed last showed an error to the user in its
  // progress window's log (so the caller need not report it again).
  virtual bool errorReported() const = 0;
  // The open scope's window, when it closes after warnings, keeps them in
  // view until the user continues (as after an error).
  virtual void keepWarningsInView() = 0;
};

// The process-wide preview-mode and real-time flags and the locale.
struct SRuntimeSettings {
  bool m_bPreviewMode = false;
  bool m_bRealTimeMode = true;
  QString m_strLocale = QStringLiteral("de_DE");
  void init() { *this = SRuntimeSettings(); }
};

// Writing the project file (the project loader and saver).
class IProjectFiles {
 public:
  virtual ~IProjectFiles();
  // Saves the project under the path; true only when a file was written.
  virtual bool saveProject(const QString& path) = 0;
  virtual bool openProject(const QString& path) = 0;
};

// A finished download delivers its bytes (empty on failure) once.
class IDownloads {
 public:
  virtual ~IDownloads();
  // Starts a GET of the path on the maker's server; false when no server is
  // configured (then nothing is delivered). Nothing is delivered once
  // `context` is gone.
  virtual bool start(const QString& path, QObject* context, std::function<void(const QByteArray&)> deliver) = 0;
  virtual QString serverUrl() const = 0;
};

// Builds every child, the program's own; a test replaces what it records
// with the least forms of tests/support.
class CMainWindowChildren {
 public:
  virtual ~CMainWindowChildren();
  virtual IHDROperatorDock* createHDROperatorDock(QWidget* parent, const QString& title);
  virtual IExifDock* createExifDock(QWidget* parent, const QString& title);
  virtual IPresetsDock* createPresetsDock(QWidget* parent, const QString& title);
  virtual IPostProcessingDock* createPostProcessingDock(QWidget* parent, const QString& title);
  virtual IOptionsWindow* createOptionsWindow(QWidget* parent, COptionsStore& settings);
  virtual IRawDevelopmentWindow* createRawDevelopmentWindow(QWidget* parent);
  // userFolder ends in "/" and holds welcome.ini.
  virtual IWelcomeWindow* createWelcomeWindow(QWidget* parent, const QString& welcomeText,
                                              const QString& userFolder);
  // Every other tool window and the compare and timeline docks: the rows
  // of the program's table (tool_registry.h), in the order they are built.
  virtual std::vector<SToolRow> toolRows() const;
  // The usage counters of the folder; null: nothing is counted. The
  // statistic window shows the counters created last.
  virtual std::unique_ptr<IUsageStatistic> createStatistic(const QString& folder);
  // The page of the counters created last (empty without them).
  QString statisticPage() const;
  virtual std::unique_ptr<IProgressLink> createProgress();
  // Null: the window's own project loader and saver.
  virtual std::unique_ptr<IProjectFiles> createProjectFiles();
  virtual std::unique_ptr<IDownloads> createDownloads(QObject* parent);

  // How the program's docks and windows reach it: each its host, built when
  // the dock is. The workspace sets them, with its window, before it builds
  // any child; a child whose parent is that window gets its host.
  struct SHosts {
    std::function<std::unique_ptr<IHDROperatorDockHost>()> operatorDock;
    std::function<HDRPresetsDockWidget*(QWidget* parent, const QString& title)> presetsDock;
    std::function<std::unique_ptr<IPostProcessingDockHost>()> postProcessingDock;
    std::function<std::unique_ptr<IPPPanelServices>()> panels;
    std::function<std::unique_ptr<ISRPanelHost>()> superResolution;
    std::function<std::unique_ptr<IRawDevelopmentHost>()> rawDevelopment;
    // The options window's file dialogs keep the program's dialog folder.
    std::function<std::unique_ptr<IDialogFolderHost>()> dialogFolders;
    // The series' master exposure the EXIF dock shows (null without one).
    std::function<CExposure*()> master;
  };
  void setHosts(const QWidget* window, SHosts hosts) {
    m_pWindow = window;
    m_hosts = std::move(hosts);
  }

 protected:
  // The hosts when `parent` is the program's window, else null.
  const SHosts* hostsFor(const QWidget* parent) const;
  // The same for the docks that cannot be built without them: a parent
  // other than the program's window stops the program.
  const SHosts& windowHosts(const QWidget* parent) const;
  const QWidget* m_pWindow = nullptr;
  SHosts m_hosts;
  CUsageStatistic* m_pStatistic = nullptr;
};
