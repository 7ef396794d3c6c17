#pragma once
// The docks, tool windows and services the main window creates and calls,
// each behind one small interface whose own implementation behaves as on a
// freshly started program. The window builds them through CMainWindowChildren;
// a window or dock that lands later derives from its interface and is
// returned by the factory, and the shell stays as it is.

#include "mainwindow/signal_types.h"
#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <memory>

#include "exposure/exposure_services.h"
#include "files/result_writer.h"
#include "kit/dialog.h"
#include "mainwindow/timeline_host.h"
#include "kit/dockwidget.h"
#include "kit/gui_services.h"
#include "postprocessing/pp_dock_interface.h"
#include "statistics/statistic.h"
#include "windows/child_window.h"
#include "windows/sr_compare_window.h"

class CPostProcessing;
class HDRPresetGroupBox;
class CExposure;
class QByteArray;


// --- Docks --------------------------------------------------------------------------

// Fusion operators, dynamics and depth map of the series.
class IHDROperatorDock : public HDRDockWidget {
  Q_OBJECT
 public:
  IHDROperatorDock(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
  void dockTitle(QString&) override {}
  virtual void resetAllOperators() {}
  virtual QString getCurrentOperatorKernel() const { return QString(); }
  // 11 rows of 256 floats; the fresh dock's rows are zero.
  virtual void getOperatorParameters(float* rows) const;
  virtual void syncFromRawDevelopmentWindow() {}
  virtual void updateDynamicsLabel() {}
  virtual void setDefaultHdrPreset() {}
  virtual void resetDepthMap() {}
  // The export buttons of a hand-over naming its host application and mode.
  virtual void setExportButtonsVisible(const QString& application, const QString& mode) {
    (void)application; (void)mode;
  }
  // The dynamics slider's position, 0..1, that the HDR calculation reads.
  virtual float sigmoidRelativeValue() const { return 0.5f; }
 Q_SIGNALS:
  void operatorUpdated();
  void operatorUpdatedForced();
};

class IExifDock : public HDRDockWidget {
  Q_OBJECT
 public:
  IExifDock(const QString& title, QWidget* parent);
  void dockTitle(QString&) override {}
  virtual void showExposure(CExposure* exposure) { m_pShown = exposure; }
  virtual void resetSections() {}
  CExposure* m_pShown = nullptr;
 Q_SIGNALS:
  void closeClicked();
 protected:
  void closeEvent(QCloseEvent* event) override;
};

// The presets dock: preset tiles with background previews. The fresh dock
// holds one neutral preset (no operators) as its selected tile.
class IPresetsDock : public HDRDockWidget {
  Q_OBJECT
 public:
  IPresetsDock(const QString& title, QWidget* parent);
  ~IPresetsDock() override;
  void dockTitle(QString&) override {}
  virtual void stopPreviewTimer() { m_previewTimer.stop(); }
  virtual void startPreviewTimer(int ms) { m_previewTimer.start(ms); }
  bool isPreviewTimerActive() const { return m_previewTimer.isActive(); }
  // Renders the tiles again; with onlySelected only the selected tile, for
  // which the three-argument update is emitted.
  virtual void updatePreviews(bool onlySelected);
  virtual void resetCalculatedStates() {}
  virtual HDRPresetGroupBox* selectedTile() const { return nullptr; }
  virtual CPostProcessing* selectedPreset() const { return m_pSelected; }
  virtual QSize tileLabelSize() const { return QSize(144, 90); }
  virtual void updateTilePreview(HDRPresetGroupBox*) {}
  virtual void enableTileEditing(HDRPresetGroupBox*) {}
  virtual void selectTile(HDRPresetGroupBox*) {}
  virtual void resetLabelHighlights() {}
  virtual void reloadAllPresets() {}
  virtual void clearAllPreviews() {}
 Q_SIGNALS:
  void updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile);
  void updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile, bool tileOnly);
  void combineClicked();
 protected:
  QTimer m_previewTimer;
  std::unique_ptr<CPostProcessing> m_pNeutral;
  CPostProcessing* m_pSelected = nullptr;
};

class ICompareDock : public QDockWidget {
  Q_OBJECT
 public:
  explicit ICompareDock(QWidget* parent);
  // True when it refreshed (it does so only while visible).
  virtual bool UpdateIfVisible() { return false; }
  virtual void Reset() {}
  virtual void SetUpdateLocked(bool locked, bool refresh) { m_bLocked = locked; (void)refresh; }
  virtual void UpdateLayout(bool floating) { (void)floating; }
  bool m_bLocked = false;
 Q_SIGNALS:
  void SigClosed();
 protected:
  void closeEvent(QCloseEvent* event) override;
};

// The list of undo points ("temp%d" folders of the user folder), oldest
// first, and the limits on them.
class ITimelineDock : public QDockWidget {
  Q_OBJECT
 public:
  ITimelineDock(const QString& title, QWidget* parent);
  virtual void clear() {}
  virtual void deselectAll() {}
  virtual void selectEntry(int index) { (void)index; }
  // thumbnail: 160 x 120 RGB48 pixels, or null.
  virtual void addEntry(const uint16_t* thumbnail, int index, const QString& title, bool updateHeaderToo) {
    (void)thumbnail; (void)title; (void)updateHeaderToo;
    m_iLastIndex = index;
  }
  virtual void removeEntry(int index) { (void)index; }
  virtual void updateHeader() {}
  // -1, or how many of the oldest points must go.
  virtual int countEntriesToRemove(int maxEntries, double minFreeGB) { (void)maxEntries; (void)minFreeGB; return -1; }
  virtual void enforceUndoLimits(int maxEntries, double minFreeGB, int expected) {
    (void)maxEntries; (void)minFreeGB; (void)expected;
  }
  void setHost(ITimelineHost* host) { m_pHost = host; }
  int m_iLastIndex = -1;
  // Set before an undo point is loaded: the next clear keeps the entries.
  bool m_bKeepOnClear = false;
 Q_SIGNALS:
  void SigClosed();
 protected:
  void closeEvent(QCloseEvent* event) override;
  ITimelineHost* m_pHost = nullptr;
};

// --- Tool windows -------------------------------------------------------------------

class IRawDevelopmentWindow : public IChildWindow {
  Q_OBJECT
 public:
  explicit IRawDevelopmentWindow(QWidget* parent);
  // "Fenster immer anzeigen"
  virtual bool isShowAlwaysChecked() const { return false; }
  virtual bool isConfirmed() const { return m_bConfirmed; }
  virtual void resetToDefaults() {}
  // The options the loaders read (a fresh program's without the window).
  virtual SRawDevelopmentOptions options() const { return SRawDevelopmentOptions(); }
  // Takes the HDR operator dock's de-ghosting values.
  virtual void syncFromOperatorDock() {}
  // The checked states of the option groups, kept around a hand-over.
  virtual void saveGroupStates() {}
  virtual void restoreGroupStates() {}
  virtual void uncheckAllGroups() {}
  // The subject chosen for the images, 0 for none, 1..9.
  virtual int imageType() const { return 0; }
  bool m_bConfirmed = true;
};

class IBatchWindow : public IChildWindow {
  Q_OBJECT
 public:
  explicit IBatchWindow(QWidget* parent);
  virtual void setSourcePath(const QString& path) { m_strSourcePath = path; }
  QString m_strSourcePath;
  // The mode of a start (0 batch processing, 1 image-data browser), whether
  // the preset selector is hidden, and what the user picked to open.
  virtual void setBrowserMode(int mode) { m_iBrowserMode = mode; }
  virtual void setPresetSelectorHidden(bool hidden) { m_bPresetSelectorHidden = hidden; }
  virtual QStringList pathsToOpen() const { return {}; }
  int m_iBrowserMode = 0;
  bool m_bPresetSelectorHidden = false;
};

// The crop window's answer: left without cropping, or the crop data of the
// chosen rectangle.
struct SCropResult {
  bool bLeftWithoutCrop = true;
  SCropData crop;
};

class ICropWindow : public IChildWindow {
  Q_OBJECT
 public:
  explicit ICropWindow(QWidget* parent);
  virtual SCropResult ShowCrop(int mode);
  void Reset() override { Reset(true, false); }
  virtual void Reset(bool resetData, bool creation) { (void)resetData; (void)creation; }
};

class IGeometryPainter : public IChildWindow {
  Q_OBJECT
 public:
  explicit IGeometryPainter(QWidget* parent);
  virtual void UpdateIfVisible() {}
};

class IRawModule : public IChildWindow {
  Q_OBJECT
 public:
  explicit IRawModule(QWidget* parent);
  // Runs the RAW adjustment window modally on the loaded series.
  virtual void ShowOnSeries() { Show(); }
};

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
  virtual void open(int expectedSteps, unsigned delayMs) { (void)expectedSteps; (void)delayMs; }
  virtual void addStep(int stepId, bool close) { (void)stepId; (void)close; }
  virtual void setText(int stepId, const QString& text, int level) { (void)stepId; (void)text; (void)level; }
  virtual void setTitle(const QString& title) { (void)title; }
  virtual void setValue(int stepId, float value) { (void)stepId; (void)value; }
  virtual void close() {}
  virtual void finish() {}
  // True while a scope is open somewhere in the program.
  virtual bool isActive() const { return false; }
  // True when the scope closed last showed an error to the user in its
  // progress window's log (so the caller need not report it again).
  virtual bool errorReported() const { return false; }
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
  virtual bool saveProject(const QString& path) { (void)path; return false; }
  virtual bool openProject(const QString& path) { (void)path; return false; }
};

// A finished download delivers its bytes (empty on failure) to the receiver.
class IDownloads {
 public:
  virtual ~IDownloads();
  // Starts a GET of the path on the maker's server; false when no server is
  // configured (then nothing is delivered).
  virtual bool start(const QString& path, QObject* receiver, const char* slot) {
    (void)path; (void)receiver; (void)slot;
    return false;
  }
  virtual QString serverUrl() const { return QString(); }
};

// Builds every child; each method returns the fresh-program form.
class CMainWindowChildren {
 public:
  virtual ~CMainWindowChildren();
  virtual IHDROperatorDock* createHDROperatorDock(QWidget* parent, const QString& title);
  virtual IExifDock* createExifDock(QWidget* parent, const QString& title);
  virtual IPresetsDock* createPresetsDock(QWidget* parent, const QString& title);
  virtual IPostProcessingDockWidget* createPostProcessingDock(QWidget* parent, const QString& title);
  virtual ICompareDock* createCompareDock(QWidget* parent);
  virtual ITimelineDock* createTimelineDock(QWidget* parent, const QString& title);
  virtual IOptionsWindow* createOptionsWindow(QWidget* parent);
  virtual IRawDevelopmentWindow* createRawDevelopmentWindow(QWidget* parent);
  virtual IBatchWindow* createBatchWindow(QWidget* parent);
  virtual ICropWindow* createCropWindow(QWidget* parent);
  virtual IGeometryPainter* createGeometryPainter(QWidget* parent);
  virtual IRawModule* createRawModule(QWidget* parent);
  // The window that compares the source with its enlargement before a save.
  virtual ISRCompareWindow* createSRCompareWindow(QWidget* parent);
  // userFolder ends in "/" and holds welcome.ini.
  virtual IWelcomeWindow* createWelcomeWindow(QWidget* parent, const QString& welcomeText,
                                              const QString& userFolder);
  // Every other tool window, by its object name.
  virtual IChildWindow* createToolWindow(QWidget* parent, const QString& objectName);
  // The usage counters of the folder; null: nothing is counted. The
  // statistic window shows the counters created last.
  virtual std::unique_ptr<IUsageStatistic> createStatistic(const QString& folder);
  virtual std::unique_ptr<IProgressLink> createProgress();
  // Null: the window's own project loader and saver.
  virtual std::unique_ptr<IProjectFiles> createProjectFiles();
  virtual std::unique_ptr<IDownloads> createDownloads(QObject* parent);

 protected:
  CUsageStatistic* m_pStatistic = nullptr;
};
