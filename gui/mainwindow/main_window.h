#pragma once
// HDRMainWindow: the program's one top-level window. It builds the actions,
// menus, tool bars and every dock and tool window, owns the image series,
// runs the processing slots that recompute the series and the post-processing
// preview, shows the result with its histogram, keeps the window layout in
// window.ini and answers drops and second-instance messages.
//
// Children that other parts of the program build come through
// CMainWindowChildren (children.h); the series through ISeriesLink.

#include "windows/common/signal_types.h"
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "exposure/exposure_services.h"
#include "exposure/image_loader.h"
#include "files/result_writer.h"
#include "kit/gui_services.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/main_window_shell.h"
#include "mainwindow/processing_controller.h"
#include "mainwindow/window_actions.h"
#include "windows/common/tool_row.h"
#include "windows/common/window_views.h"
#include "options/options_store.h"
#include "windows/timeline/timeline_host.h"
#include "services/pp_services.h"
#include "series/raw_value_block.h"
#include "content/addons.h"
#include "content/texture_from_image.h"
#include "content/user_textures.h"

class QPrinter;
struct SCropData;
struct SHandOver;
class QUrl;
class FileDownloader;
class CPostProcessing;
class HDRPresetGroupBox;
class CExposure;
class IExposure;
class ISeriesLink;
class CExposureSeries;
struct SSeriesAnalysis;
enum class EAnalysisAction;
class CMainWindowChildren;
class CExportController;
class COpenController;
class IWelcomeWindow;
class IUsageStatistic;
class IProgressLink;
class CAIMaskServices;
class IProjectFiles;
class IProjectHost;
class CProjectController;
class IHistoryHost;
class CHistoryController;
class IUndoHost;
class CUndoController;
class IStartPageHost;
class CStartPageController;
class IDownloads;
class ISuperResolutionOptions;
struct SAppServices;
struct SRuntimeSettings;
class QMenu;
class QShortcut;
class QToolBar;
class HDRExposureDockWidget;
class HDRHistogramDockWidget;
class HDRInfoDockWidget;
class IChildWindow;
class IToolServices;
class ISRCompareWindow;
namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

class HDRMainWindow : public QMainWindow,
                      public IPostProcessingMainWindow,
                      public GUI::IMainWindowLink,
                      public IPreviewOwner,
                      public IControllerHost,
                      public IMainWindowShell,
                      public IOpenWork,
                      public IImageStage,
                      public IWindowSettings,
                      public IOpenTools {
  Q_OBJECT

 public:
  // startPaths: the start's file arguments (empty without arguments).
  // children: null for the fresh-program children.
  // settings: the program's settings store, kept alive by the caller (null:
  // the window keeps its own).
  HDRMainWindow(int openCLError, const QStringList& startPaths, const QString& operatingSystem,
                std::unique_ptr<CMainWindowChildren> children = nullptr, COptionsStore* settings = nullptr);
  ~HDRMainWindow() override;

  // --- Accessors -------------------------------------------------------------------------
  // Processing and display (processing_controller.h).
  CProcessingController& processing() { return *m_pProcessing; }
  const CProcessingController& processing() const { return *m_pProcessing; }
  QString userFolderPath() const { return m_sUserFolder; }
  // The program's settings (what the options window last handed over).
  SOptionsValues settings() const override { return m_pSettings->values(); }
  QString getHomePath() const { return m_sHomePath; }
  QString getOperatingSystemText() const { return m_sOperatingSystem; }
  QString getOpenCLDeviceText() const { return m_sOpenCLDevice; }
  // The usage-code hook of user actions ("0581_BenchmarkFinished", ...): the
  // codes are neither counted, stored nor sent.
  void NoteUsageCode(QString code) const { (void)code; }
  QString getVideoFilePath() const { return m_sVideoFilePath; }
  bool isFilterMode() const { return m_sPluginType == QLatin1String("FILTER"); }
  QString getImportApplication() const { return m_sImportApplication; }
  ISeriesLink* series() const { return m_pExposureSeries.get(); }
  // What the series tells this window (installed while the window has a
  // series).
  void installExposureHost();
  SRuntimeSettings& runtimeSettings() { return *m_pRuntime; }
  unsigned getProgressWindowDelay() const;

  // Image accessors (borrowed pointers; see the stage rule in the source).
  uint16_t* getCurrentImageData(int* width, int* height) const;
  uint16_t* getHDRImageData(int* width, int* height) const;
  uint16_t* getMasterImageData(int* width, int* height) const;
  uint16_t* getPostProcessingImageData(int* width, int* height) const;
  QPixmap getSwapPixmap() override;
  QPixmap getDisplayedPixmap() override;
  static void setPixmapFromImageData(QPixmap& pixmap, const uint16_t* buffer, int width, int height);

  // Window state and settings files.
  void saveOrRestoreWindowSettings(bool save);
  void saveCollapsibleState(const QString& key, bool opened);
  bool loadCollapsibleState(const QString& key) const;
  bool hasCollapsibleState(const QString& key) const;
  void resetDockLayout() override;
  void rebuildToolBar(bool imageLayout) override;

  // Boxes and title.
  void showFilterModeMessage(int kind);
  int askDiscardChanges(int unused);
  QString getHomepageUrl() const;
  // The start page shown in the info docks while nothing is open.
  const QString& startPageHtml() const override;
  // The start page, the welcome window and the news (start_page_controller.h).
  CStartPageController& startPage() { return *m_pStartPage; }

  // Dialog memory and small file dialogs.
  void saveLastDialogPath(const QString& path, const QString& key, bool isFile);
  QString loadLastDialogPath(const QString& key) const;
  void saveLastFileFilter(const QString& filter);
  QString loadLastFileFilter() const;
  void saveLastVideoFileFilter(const QString& filter);
  QString loadLastVideoFileFilter() const;
  QString selectImageFile();
  QString selectCalibrationFrameFile(const QString& caption);
  QString selectMaskImageFile(QString& startFolder, bool remember);
  QString selectCurveFileToLoad();
  QString selectCurveFileToSave();

  // Shell utilities.
  static double calcMeanValue(const uint16_t* plane, int width, int height);
  static double calcAnalysisValue(const uint16_t* image, const uint16_t* weights, int width, int height, int x0,
                                  int x1, int y0, int y1) {
    return AnalysisValue(image, weights, width, height, x0, x1, y0, y1);
  }
  bool isAddonLoaded(int index) const;
  QString getAddonPPXml(int index) const;
  QString getAddonPresets(int index) const;
  static void getHoverPreviewSize(int* width, int* height);
  static QString GetProgramID();

  // Processing and display.
  void recalculateHDR(bool updateDisplay, bool skipPreviewPass);
  void updateExposureDisplay(bool showSelected, bool updatePreview, bool dockFlag);
  void updateDockWidgets(unsigned mode);
  void refreshHistogram(CExposure* exposure, bool fromPostProcessing, int width, int height, bool intoDock);
  // The histogram of the series' result image (size by preview mode).
  void refreshHistogramOfSeries(int width, int height, bool intoDock);
  void refreshCompareDock();
  void updateActionsAfterLoad(bool fromProject, bool postProcessingStage);
  bool saveProjectIfEnabled(const QString& path);
  // What a drop of these URLs does (the drop handler's table).
  void dropUrls(const QList<QUrl>& urls);
  // The exposure dock's series actions: each changes the list, recalculates
  // and refreshes the display and the docks.
  void reverseExposureOrder();
  void skipImages(int n);
  void activateAllExposures();
  // Measures every real image, reports the dark, bright and unsharp ones and
  // deactivates those the user picks; recalculates on every path.
  void analyseExposureSeries();
  // The HDR operator dock's de-ghosting controls: the automatic de-ghosting
  // painted anew into the weight corrections, the corrections cleared, and a
  // forced recalculation of a loaded series.
  void recalculateDeGhosting(bool recalculate);
  void clearWeightAdjustMaps(bool recalculate);
  void recalculateIfLoaded();
  // The RAW development window's accepted values: every real image of a
  // loaded series developed with them (progress "RAW-Entwicklung"), then the
  // series recomputed as after a geometry change; nothing without a series.
  void rawDevelopExposureSeries(SRawModuleData::ValueBlock values);
  // The crop window's data as pixel bounds of the series (x1, y1 exclusive):
  // 0; -9 when a side was below 32 pixels (the bounds are widened to 32);
  // -2 without data or series (then 0, 32, 0, 32).
  int CalcCropRectCoordsFromCropData(const SCropData* crop, int* x0, int* x1, int* y0, int* y1);
  // Crops every image of the series to the crop data (after a warning when
  // the rectangle had to be widened).
  void CropExposureSeriesFromCropData(const SCropData* crop);

  // IPostProcessingMainWindow
  void centerPreviewOnce() override;
  void enableSaveAction() override;
  int incrementChangeCounter() override;
  void deselectTimeline() override;
  void updateWindowTitle() override;
  void finishPreviewChange(bool changed) override;
  void setPreviewChangePending(bool pending) override;
  bool hasStatistics() const override { return m_pHDRStatistic != nullptr; }
  // The AI masks of the selective painter (Grey16, caller-owned): 0, -11
  // for "Abbrechen", else the engine's or the loader's code.
  int createAISkyMask(int width, int height, uint16_t* mask);
  int createAIDepthMask(int width, int height, uint16_t* mask);
  int createAIForegroundMask(int width, int height, uint16_t* mask);
  int createAIBackgroundMask(int width, int height, uint16_t* mask);
  int runExternalMaskNetwork(int width, int height, uint16_t* mask, bool silent);
  // The focus fusion's depth map scaled into the mask after asking: 0, -11
  // when declined, -2 when there is none.
  int copyDepthMapFromFocusFusion(int width, int height, uint16_t* mask);
  // The texture database file the user chooses to write or to read; empty
  // when cancelled.
  QString selectTextureDatabaseSaveFile();
  QString selectTextureDatabaseLoadFile();
  void addToCounter(const QString& counter, int value) override;
  void showCriticalError(const QString& title, const QString& text) override;

  // GUI::IMainWindowLink
  QWidget* mainWindowWidget() override { return this; }
  bool isInfoActionChecked() const override;
  void setInfoActionChecked(bool checked) override;
  void setActiveSliderName(const QString& name) override;
  void setPressedSliderButtonName(const QString& text) override;
  void runStyleSelectWindow(int& colour, bool& rounded) override;

  // IPreviewOwner
  void previewChangeFinished() override;
  void Mirror() override;
  void Flip() override;
  void RotateLeft() override;
  void RotateRight() override;
  void addToCounter(const QString& counter) override { addToCounter(counter, 1); }
  bool statusSource(SStatus* status) const override;

 private:
  // IControllerHost (main_window_shell.cpp): what every controller asks of the window alike.
  QWidget* dialogParent() override { return this; }
  QString userFolder() const override { return m_sUserFolder; }
  IProgressLink& progress() override { return *m_pProgress; }
  bool filterMode() const override { return isFilterMode(); }
  bool refuseInFilterMode(int kind) override;
  void inform(const QString& title, const QString& text, const QString& button) override;
  bool ask(const QString& title, const QString& text, bool acceptDefault) override;
  void reportError(const QString& title, const QString& text) override { showCriticalError(title, text); }
  void countUse(const QString& counter, int value) override { addToCounter(counter, value); }

  // IMainWindowShell, IOpenWork, IImageStage, IWindowSettings, IOpenTools
  // (main_window_shell.cpp): what the controllers reach of the window, each
  // through the interfaces it receives.
  ISeriesLink* currentSeries() const override { return series(); }
  bool exampleProjectOpen() const override { return m_bExampleProjectLoaded; }
  QString sourcePath() const override { return m_sSourcePath; }
  SHandOverTarget handOverTarget() const override { return {m_sExportPath, m_sExportImage}; }
  QString homeFolder() const override { return m_sHomePath; }
  QString homepage() const override { return getHomepageUrl(); }
  void closeShell() override { close(); }
  uint16_t* resultImageData(int* width, int* height) const override { return getHDRImageData(width, height); }
  uint16_t* finishedImageData(int* width, int* height) const override;
  SWorkingImage workingImage() const override;
  bool seriesStageShown() const override { return exposureDockVisible(); }
  bool previewModeOn() const override;
  HDRImagePreview* preview() override { return m_views.preview; }
  IPresetsDock* presetTiles() override { return m_views.presetsDock; }
  bool tilePreviewsRunning() const override;
  const ISuperResolutionOptions& renderOptions() const override { return superResolutionOptions(); }
  SResultSaveRequest resultSaveRequest(const QString& path, const QString& masterPath) const override;
  ISRCompareWindow* compareWindow() override { return m_views.srCompare; }
  void saveResult(const QString& fileName, bool forSendTo) override { saveResultImage(fileName, forSendTo); }
  IOptionsWindow* optionsWindow() const override { return m_views.options; }
  QString lastDialogPath(const QString& key) const override { return loadLastDialogPath(key); }
  void rememberDialogPath(const QString& path, const QString& key, bool isFile) override {
    saveLastDialogPath(path, key, isFile);
  }
  bool closeProject() override { return newProject(); }
  QString openFilter(bool video) const override { return video ? m_sVideoFileFilter : m_sImageFileFilter; }
  QString lastFileFilter(bool video) const override;
  void rememberFileFilter(const QString& filter, bool video) override;
  void readyExposureHost() override { installExposureHost(); }
  void syncOperatorDock() override;
  IRawDevelopmentWindow* rawDevelopmentWindow() override { return m_views.rawDevelopment; }
  SSeriesCalculation seriesCalculation() const override;
  void runRawDevelopment() override { rawDevelopment(); }
  void adoptSeries(std::unique_ptr<ISeriesLink> series) override;
  QString runImageStacking() override { return stackImages(); }
  void keepUndoLevel() override;
  void seriesPixelsChanged() override { geometryClicked(); }
  void noteVideoLoaded(const QString& video) override;
  SRuntimeSettings& runtime() override { return *m_pRuntime; }
  void setSeries(std::unique_ptr<ISeriesLink> series) override;
  bool videoLoaded() const override { return isVideoLoaded(); }
  QString importApplication() const override { return m_sImportApplication; }
  bool keepCurrentWork() override { return askDiscardChanges(1) == -1; }
  void forgetVideo() override;
  void forgetHandOver() override;
  void forgetProjectFile() override;
  void armPreviewCentring() override { m_bCenterPreviewPending = true; }

 public:
  // --- Post-processing dock panels (main_window_panels.cpp) ---------------------------------
  // IPreviewOwner: the preview's zoom changed; the super-resolution panel follows it.
  void previewZoomChanged() override;

  // The hand-over's plug-in type ("FILTER" for filter mode) and the hand-over
  // itself, as a message from the host sets them.
  QString pluginType() const { return m_sPluginType; }
  void setPluginType(const QString& type) { m_sPluginType = type; }
  void takeHandOver(const SHandOver& handOver);
  bool isVideoLoaded() const { return m_bVideoIsLoaded; }

 private:
  // (Declared here, not with the other private members, to keep their order
  // of construction and destruction.)
  std::unique_ptr<IUsageStatistic> m_pHDRStatistic;

  // --- Image data and state ---------------------------------------------------------------
  std::unique_ptr<ISeriesLink> m_pExposureSeries;
  bool m_bCenterPreviewPending = true;
  bool m_bExampleProjectLoaded = false;
  bool m_bVideoIsLoaded = false;
  bool m_bSystemTexturesLoaded = false;
  std::unique_ptr<CAddonManager> m_pAddonManager;
  std::unique_ptr<CUserTextures> m_pUserTextures;
  bool m_bStartHandled = false;
  unsigned m_uiStartTime = 0;

  QString m_sUserFolder, m_sHomePath;
  QString m_sImportApplication, m_sPluginType, m_sSourcePath, m_sImportPath, m_sExportPath, m_sExportImage;
  QString m_sVideoFileFilter, m_sImageFileFilter, m_sProjectFileFilter;
  QString m_sOperatingSystem, m_sOpenCLDevice, m_sVideoFilePath;

 public:
  // --- Projects and saving the result (main_window_files.cpp) ----------------------------
  void connectFileActions();
  // The project file the window works on (empty: none).
  const QString& projectPath() const;
  // The project commands (project_controller.h).
  CProjectController& project() { return *m_pProject; }
  // Writes the project named by projectPath(); true when it was written.
  bool saveProjectFile();
  // The super-resolution panel's render settings (the panel's defaults until
  // it exists).
  const ISuperResolutionOptions& superResolutionOptions() const;
  void setSuperResolutionOptions(std::unique_ptr<ISuperResolutionOptions> options);

 private:
  std::shared_ptr<ISuperResolutionOptions> m_pSROptions;  // null: the defaults

 public:
  // --- History store (main_window_history.cpp, history_controller.h) ------------------------
  QString getHistoryFolderPath() const;
  // Records the loaded images (false) or the saved project (true), unless
  // batch mode runs or the history switch is off.
  void addHistoryEntry(bool isProject);
  void clearHistory();
  void CreateHistoryLists(QStringList* projectList, QStringList* imageList, bool wantProjectEntries,
                          bool wantImageEntries, bool withProgress);
  // Reopens the entry's images or project without recording a new entry.
  void openHistoryEntry(const QString& entryFile);

  // --- Undo levels (main_window_undo.cpp, undo_controller.h) -------------------------------
  CUndoController& undo() { return *m_pUndo; }
  void connectUndoActions();
 public Q_SLOTS:
  void setUndo();
  void getUndo();
  void clearUndo();

 public:
 public Q_SLOTS:
  void openProject(const QString& path = QString());
  void openProjectFromAction(const QString& path = QString());
  // The slot of the three example actions: opens the example the sending
  // action names (the first for any other sender).
  void exampleProject();
  // Opens example project 1, 2 or 3 from the program folder's "examples/vexo";
  // it stays marked as an example (never overwritten, never exported) until
  // the next reset.
  void openExampleProject(int number);
  void saveProject();
  void saveProjectAs();
  // Renders the enlargement and writes it; an empty name asks (compare
  // window, then the save dialog).
  void saveResultImage(const QString& fileName = QString(), bool forSendTo = false);

 public:
 public Q_SLOTS:
  // A second program start's file paths (or the joined message).
  void receiveMessages(const QStringList& paths);
  // One message from outside (command line, second start, dropped hand-over
  // file); `fromStart` only for the window's own start message.
  void InterpretReceivedMessage(const QString& message, bool fromStart);
  // The same for paths given as a list (the program's own command line, a
  // second start's arguments): each item is one path.
  void InterpretReceivedArguments(const QStringList& arguments, bool fromStart);
  void receiveMessage(const QString& message);
  void showHistogram();
  void updateHistogram();
  void activateExposure(CExposure* exposure, bool active);
  void syntheticExposure(CExposure* exposure);
  void deleteExposure(CExposure* exposure);
  void displayExposureColour(CExposure* exposure);
  void displayExposureWeightmap(CExposure* exposure);
  void globalWeightChanged(CExposure* exposure, float weight);
  void synExposureValueChanged(CExposure* exposure, float value);
  void operatorUpdated();
  void operatorUpdatedForced();
  void previewModeToggled(bool previewMode) override;
  void realTimeModeToggled(bool realTime);
  void refreshClicked();
  void showLimitsClicked();
  void showHeatmapClicked();
  void geometryClicked();
  void postProcessing();
  void editExposureLatitude();
  void updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile);
  void updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile, bool tileOnly);
  void updateCurrentPostProcessing();
  void showInfoClicked();
  void showInfoClickedExternal(bool checked);
  void infoDockClosed();
  void showExifClicked();
  void exifDockClosed();
  void showHistogramClicked();
  void histogramDockClosed();
  void OnCompareWindowAct();
  void OnCompareWindowClosed();
  void OnTimelineWindowClosed();
  void frameColorClicked(bool checked);
  void showFullscreenClicked();
  void dockVisibilityChanged(bool visible);
  void highlightPostProcessingDockWidget();
  void restoreDefaultWindowState();
  void resetWindowState();
  bool resetProject();
  bool newProject();
  bool newProjectFromAction();

  // --- Opening images and series (main_window_open.cpp) -------------------------------------
  // Each is true when images were loaded into a new series. An empty path or
  // list asks for files; with `bForceNewProject` an open series is closed
  // first (a given list only once it proved loadable).
  bool loadImage(const QString& FilePath = QString(), bool bForceNewProject = true);
  bool loadImageFromAction(const QString& FilePath = QString(), bool bForceNewProject = true);
  bool loadExposureLatitude(const QStringList& FilePaths = QStringList(), bool bForceNewProject = true);
  bool loadExposureLatitudeFromAction(const QStringList& FilePaths = QStringList(), bool bForceNewProject = true);
  bool loadExposureLatitudeVecSExp(VecSExp& vSExp, bool bForceNewProject = true);
  void loadAndStackImages();
  void loadReplaceImageFromAction();
  // The hand-over's host application and plug-in type, shown by the docks'
  // send-back buttons; and sending the result back to that host.
  void setImportApplication(const QString& application, const QString& pluginType);
  void sendResultToHostApplication();
  void OnImageCrop() override;
  void rawModule();
  void exit();
  void rawDevelopment();
  void rawDevelopmentActionClicked() { rawDevelopment(); }
  void OpenHomepage();
  void help();
  void presetCombineClicked();
  void properties();
  void resetInterfaceSettings();
  void resetGfxCalcSettings();
  void hollertLogo();
  void youtubemanual();
  void videomanual();
  void newsletter();
  void orderpage();
  // With an update known, or no version address set, the box at once;
  // otherwise the version file is fetched first.
  void updateCheckOnMenu();
  void getDownloadedVersionText(const QByteArray& data);
  void getDownloadedStatText(const QByteArray& data);
  // The welcome page: shown once per run; a downloaded page is due when it
  // differs from the last one (its MD5 in welcome.ini) or the switch is on.
  void showWelcomeWindow();
  void styleSheetActClicked();
  void exposureSeriesBrowse();
  void batchProcessing();
  void historyShow();

  // --- Exports and hand-offs (main_window_export.cpp) ---------------------------------------
 public Q_SLOTS:
  void createExposureSeries(const QString& path = QString());
  void exportExposureSeries(const QString& path = QString());
  void batchProcessingHDR32();
  void removeUnusedExposures();
  void loadVideoExposureLatitudeFromAction(bool forceNewProject = true);
  void printResultImage();
  void clipboardResultImage();
  void saveWebAnimation(int quality, const QString& author, const QString& title);
  void saveAnimationVideo(int quality, const QString& author, const QString& title);
  void saveResultImageAndSendTo(const QString& program, bool imageFolder, const QString& extension);
  void sendResultImageTo();
  void sendResultImageToAction();
  // The twelve editor actions (index 0..11): with and without the filter-mode refusal.
  void sendResultImageToNoAction(int index);
  void sendResultImageToNo(int index);
  void sendResultImageToLumora();
  void SelectedLumoraComboBoxChanged(int);

 public:
  // The menu actions that take their shortcut from the table's "Menu" category.
  std::vector<QAction*> menuShortcutActions() const;
  void LoadAllProductSeriesIniInformation();
  void loadSelectedExternalProgram();
  void updateSendToActionTexts();
  // Starts the program as an independent process; false when it could not start.
  bool startDetached(const QString& program, const QStringList& arguments);
  void connectExportActions();
  // The exports, printing and sending (export_controller.h).
  CExportController& exportController() { return *m_pExport; }
  // Opening images and series (open_controller.h).
  COpenController& openController() { return *m_pOpen; }
  // The image stacking workflow (image_stacking.cpp): the path of the last
  // stacked image written, or empty when nothing was written.
  QString stackImages();

 private:
  bool m_bBatchInfoPending = true;

 public:
  // The small saves of other windows and the batch thread's render-and-save.
  void saveDepthMap();
  void saveMaskImage(int width, int height, const uint16_t* mask);
  // 0 done, -8 no name or an empty texture, -10 a texture number outside 800..863.
  int saveTextureAsImage(QString& fileName, int texture);
  // 0 done, -8 no name, -99 cancelled in the warning.
  int saveComposingImage(QString& fileName, const uint16_t* image, int width, int height);
  QStringList selectImageFiles();
  // The outcome says whether a file was written (a failed enlargement writes none).
  SResultWriteOutcome renderAndSaveResult(const QString& fileName, uint16_t* image, int quality, bool hdrSource,
                                          int width, int height, const QString& masterPath, const SCropData* crop);
  // The same up to the encoder: the pending write, or null with the final
  // outcome in `outcome`.
  std::unique_ptr<CPendingResultWrite> prepareRenderedResult(const QString& fileName, uint16_t* image, int quality,
                                                             bool hdrSource, int width, int height,
                                                             const QString& masterPath, const SCropData* crop,
                                                             SResultWriteOutcome* outcome);
  // A grey image (each value in all three channels) saved through a dialog.
  void saveGreyExport(const QString& caption, const QString& nameSuffix, const char* progressText,
                      const QString& startFolder, int width, int height,
                      const std::function<uint16_t(size_t pixel)>& value);
  // --- Content catalogue (main_window_content.cpp) ------------------------------------------
  // System textures load once, after the first image, project or batch preparation.
  void loadSystemTextures();
  void ensureSystemTexturesLoaded() override;
  void loadTexture(QString fileName, uint32_t slot, uint32_t width, uint32_t height, uint32_t bytesPerPixel,
                   int kind, int to8Bit, uint32_t fromJob);
  void loadAIModels();
  void loadDenoiseModels(const QString& subFolder);
  void removeUnusedAddonFiles();
  void loadAddons();
  void createAddonMenu();
  void importAddonClicked();
  void importAddon(const QString& path);
  // An add-on's own menu entry, named by its add-on.
  void menuAddonClicked(const QString& name);
  void infoAddonClicked();
  void removeAddonClicked();
  CAddonManager& addonManager();
  const AddonTable& addonTable();
  CUserTextures& userTextures();
  // The painting tool's gradient masks and texture-from-picture (no window of
  // the program offers them yet). An empty `name` asks for a picture; an
  // empty `choose` asks the three questions through the prompt.
  void createGradientImage(int index, uint16_t* mask, int width, int height, int mode);
  int createUserTextureFromImage(QString name, int slot,
                                 const std::function<bool(STextureFromImageChoice*)>& choose = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The first show brings the welcome window when its switch is on.
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The main-window tests' way to states no user path reaches yet (an open
  // example project).
  friend class CMainWindowTestAccess;
  // The window's own adapters to the host interfaces of its docks and tool
  // windows, and the factory that wires them.
  void createProjectController();
  std::unique_ptr<IProjectHost> m_pProjectHost;
  std::unique_ptr<CProjectController> m_pProject;
  void createHistoryController();
  std::unique_ptr<IHistoryHost> m_pHistoryHost;
  std::unique_ptr<CHistoryController> m_pHistory;
  void createUndoController();
  std::unique_ptr<IUndoHost> m_pUndoHost;
  std::unique_ptr<CUndoController> m_pUndo;
  void createStartPageController();
  std::unique_ptr<IStartPageHost> m_pStartPageHost;
  std::unique_ptr<CStartPageController> m_pStartPage;
  struct SHideInterfaceState {
    QRect geometry{0, 0, 0, 0};
    bool maximised = false;
    std::array<bool, 7> docks{};
    bool toolBar = false;
  };
  class CProgressScope;
  // The AI mask services wired to this window's sources, dialogs and progress.
  CAIMaskServices aiMaskServices();

  void createUI();
  void createMenus();
  void createToolBars();
  void createShortCuts();
  void createDocks();
  void createToolWindows();
  void buildFileFilters();
  void recordStartTime();
  void offerEmergencyProject(const QStringList& startPaths);
  void startDownloads();
  void timed(const char* step, const std::function<void()>& work);
  bool askYesNo(const QString& title, const QString& text, bool acceptDefault);
  void information(const QString& title, const QString& text, const QString& button);
  bool exposureDockVisible() const;
  void pausePreviews();
  void resumePreviews();
  // Runs the table's tool window `index` as its row says (its counter, the
  // tile previews paused, the filter-mode refusal).
  void runTool(size_t index);

 public:
  // The same by the window's id, as its action would (also for a window
  // whose action is in no menu).
  Q_INVOKABLE void runToolWindow(const QString& id);

 private:
  // The table's tool actions of this place, in table order.
  void addToolLines(QWidget* menuOrBar, EToolPlace place);
  // Runs the batch window in its mode and opens what the user picked there;
  // an empty pick leaves an empty project.
  void runBatchWindow(int mode, bool hidePresets);
  // Both batch starts: a reset first (ending when refused), then the window.
  void startBatchProcessing(bool hidePresets);

  std::unique_ptr<CMainWindowChildren> m_pChildren;
  // What the window builds and hands to its adapters (window_views.h,
  // window_actions.h).
  SWindowViews m_views;
  SWindowActions m_actions;
  // The table of tool windows (tool_registry.h), their actions (null for a
  // row without one), the windows built from it and the services their
  // factories took.
  std::vector<SToolRow> m_toolRows;
  std::vector<QAction*> m_toolActions;
  std::vector<SToolWindow> m_toolWindows;
  std::unique_ptr<IToolServices> m_pToolServices;
  std::unique_ptr<COptionsStore> m_pOwnSettings;
  COptionsStore* m_pSettings = nullptr;
  // The kit's reading of the settings (the security and information questions).
  std::unique_ptr<GUI::IOptionsLink> m_pOptionsLink;
  std::unique_ptr<CExportController> m_pExport;
  std::unique_ptr<COpenController> m_pOpen;
  void createProcessingController();
  std::unique_ptr<CProcessingController> m_pProcessing;
  std::unique_ptr<IProgressLink> m_pProgress;
  std::unique_ptr<IProjectFiles> m_pProjectFiles;
  std::unique_ptr<IDownloads> m_pDownloads;
  std::unique_ptr<SRuntimeSettings> m_pRuntime;
  SHideInterfaceState m_hideState;
  // The installed GUI context the window fills in, and the members it held before.
  GUI::SGuiServices* m_pGuiServices = nullptr;
  GUI::SGuiServices m_previousGuiServices;
  IPostProcessingMainWindow* m_pPreviousMainWindow = nullptr;
  const COptionsStore* m_pPreviousSettings = nullptr;

  // --- Actions, menus, tool bars (borrowed; owned through Qt's parent chain) -------------------
  // The actions' object names are the member names.
  QAction *newProjectAct = nullptr, *openProjectAct = nullptr, *example1Act = nullptr, *example2Act = nullptr,
          *example3Act = nullptr, *loadImageAct = nullptr, *imageBrowserAct = nullptr, *historyAct = nullptr,
          *exitAct = nullptr, *rawDevelopmentAct = nullptr, *restoreDefaultWindowStateAct = nullptr,
          *propertiesAct = nullptr, *resetInterfaceAct = nullptr, *resetCalcSettingsAct = nullptr,
          *batchProcessingAct = nullptr, *orderPageAct = nullptr, *updateCheckAct = nullptr,
          *rawformatWindowAct = nullptr, *importAddonAct = nullptr, *removeAddonAct = nullptr,
          *infoAddonAct = nullptr, *styleSheetFreeAct = nullptr;
  std::array<QAction*, 12> sendResultImageToNoActs{};
  std::array<QAction*, 12> styleSheetActs{};  // styleSheet1Act .. styleSheet12Act
  std::array<QAction*, 5> fontSizeActs{};     // fontSize1Act .. fontSize5Act
  std::array<QAction*, 100> m_pFontFamilyActs{};
  std::array<QString, 100> m_sFontFamilies{};
  GUI::CComboBox* m_pLumoraComboBox = nullptr;
  QMenu* m_pSendToMenu = nullptr;
  QMenu *m_pFileMenu = nullptr, *m_pEditMenu = nullptr, *m_pViewMenu = nullptr, *m_pExtrasMenu = nullptr,
        *m_pInformationMenu = nullptr, *m_pStyleMenu = nullptr, *m_pResetMenu = nullptr, *m_pAddonMenu = nullptr,
        *m_pFontFamilyMenu = nullptr, *m_pFontSizeMenu = nullptr;
  QToolBar* toolBar = nullptr;
  QToolBar* toolBarImage = nullptr;
};
