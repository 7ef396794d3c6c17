#pragma once
// The batch window: finds the image files of a folder, gathers them into
// series of up to three, previews each series through the chosen preset and
// processes every ticked series on a worker thread, saving one result file
// per series (post-processed, or the fused 32-bit image alone). The same
// window is the image-data browser, from which the user opens one series.
//
// Threads: load threads only decode; the previews thread only queues one
// preview request per series to the GUI thread; the processing thread runs
// one series after another and reads the window only through the snapshot
// the GUI thread keeps current (ticks, titles, files, format, target);
// beside it, load threads decode the next series' JPEG files and a thread
// of its own encodes and writes the last result.

#include <QGroupBox>
#include <QMutex>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSet>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "batch/batch_preview_decode.h"
#include "batch/batch_rules.h"
#include "exposure/image_loader.h"
#include "files/result_writer.h"
#include "series/open_request.h"
#include "services/pp_recipe.h"
#include "windows/batch/batch.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/common/tool_row.h"

class CExposure;
class CExposureBatch;
class CExposureSeries;
class CPostProcessing;
class HDRBatchWindow;
class HDRProgressThread;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
namespace GUI {
class CComboBox;
class CLineEdit;
class CPushButton;
}  // namespace GUI

// What the batch window needs of the program around it; the program's main
// window implements every method.
class IBatchHost {
 public:
  virtual ~IBatchHost();
  // The HDR operator dock's fusion kernel and 11 x 256 rows; safe from any
  // thread (the dock's snapshot).
  virtual QString fusionKernel() const = 0;
  virtual void fusionParameters(float* rows) const = 0;
  // GUI thread: the presets dock's tiles that loaded (title, position), the
  // position of the tile in use (-1 none) and a tile's pipeline.
  virtual std::vector<std::pair<QString, int>> presetTiles() const = 0;
  virtual int presetInUse() const = 0;
  virtual CPostProcessing* presetPipeline(int position) const = 0;
  // Any thread: renders at full resolution with the enlargement settings and
  // writes the file; the outcome says whether it was written.
  virtual SResultWriteOutcome renderAndSave(const QString& path, uint16_t* image, int width, int height,
                                            const QString& masterPath) = 0;
  // Any thread: renderAndSave up to the encoder. The encoding and the write
  // may be left to the returned pending write, which the run finishes on a
  // thread of its own while the next series is processed; null when the
  // outcome in `outcome` is final.
  virtual std::unique_ptr<CPendingResultWrite> renderForSave(const QString& path, uint16_t* image, int width,
                                                             int height, const QString& masterPath,
                                                             SResultWriteOutcome* outcome) = 0;
  virtual bool saveHDR(const QString& path, int width, int height, FIBITMAP* bitmap) = 0;
  virtual void applyLuminanceWeights() = 0;
  // GUI thread: the render recipe's values as the program's windows stand.
  virtual SPPRenderValues renderValues() const = 0;
  // GUI thread: what a series is prepared and calculated with (the RAW
  // import options, filter and video mode, the docks' calculation values);
  // no files.
  virtual SOpenRequest seriesRequest() const = 0;
  // GUI thread: before the window shows (textures, snapshots of the docks).
  virtual void prepareShow() = 0;
  virtual int mainWindowHeight() const = 0;
  // The folder of "batchsaveformat.ini", ending in "/".
  virtual QString productFolder() const = 0;
  // The options' "automatisch die Datenextension hinzufügen": series titles
  // (the results' names) end in "_" and the first file's extension.
  virtual bool autoAddExtension() const = 0;
  // The options' default for "Unterverzeichnisse einbeziehen".
  virtual bool recursiveDefault() const = 0;
  // GUI thread: the texts of the HDR operator dock's operator selector in
  // order, its current text, and selecting an operator by its exact text
  // with the dock's signals blocked.
  virtual QStringList operatorTexts() const = 0;
  virtual QString currentOperatorText() const = 0;
  virtual void selectOperatorText(const QString& text) = 0;
  // The RAW development window the RAW preparation shows without blocking,
  // or null while the program has none.
  virtual QWidget* rawDevelopmentWindow() const = 0;
};

// What the series widgets of one batch window share (GUI thread only): the
// popup with the enlarged thumbnail under the mouse and the label it shows,
// the open-context-menu flag that suppresses it, and the exposure cut from
// a series (its widget and thumbnail label, set and cleared together).
class HDRBatchExposureWidget;
struct SBatchSeriesArea {
  std::unique_ptr<QLabel> pHoverPreview;
  QLabel* pHoveredLabel = nullptr;
  bool bContextMenuOpen = false;
  HDRBatchExposureWidget* pCutSeriesWidget = nullptr;
  HDRExposureLabel* pCutExposureLabel = nullptr;
  // Empties and hides the popup.
  void hideHoverPreview();
};

// A thumbnail of a series row: its picture scaled into the label less a
// pixel on each side, aspect kept, centred; nothing else is drawn.
class _HDRExposureLabel : public HDRExposureLabel {
  Q_OBJECT
 public:
  explicit _HDRExposureLabel(QWidget* parent) : HDRExposureLabel(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The series preview at the row's right end; a double click opens the
// series.
class HDRPreviewLabel : public _HDRExposureLabel {
  Q_OBJECT
 public:
  explicit HDRPreviewLabel(QWidget* parent) : _HDRExposureLabel(parent) {}
 Q_SIGNALS:
  void SigDoubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// One series of the window: a row of 15 thumbnail slots (the series holds at
// most three images), the preview of the post-processed series and its
// title, the name its result gets; owns its preview-size series.
class HDRBatchExposureWidget : public QGroupBox {
  Q_OBJECT
 public:
  // The area is the window's, which outlives its series widgets.
  HDRBatchExposureWidget(bool browserMode, SBatchSeriesArea& area);
  ~HDRBatchExposureWidget() override;

  // True when the series took the exposure (it holds at most three).
  bool appendExposure(CExposure* exposure);
  // Takes the exposure of the thumbnail out of the series (deleting it when
  // asked); the exposure, or null when deleted or the label shows none.
  CExposure* detachExposure(HDRExposureLabel* label, bool deleteIt);
  // The sender when it is one of the filled thumbnails or the preview.
  HDRExposureLabel* findLabel(QObject* sender) const;
  void refreshThumbnails();
  void updateTitle();
  float matchScore(const CExposure* exposure) const;
  // Recomputes the HDR image (when asked) and shows the series through the
  // pipeline (null: the fused image as it is).
  void updatePreview(bool recalcHDR, const QString& kernel, const float* rows, const SOpenRequest& request,
                     CPostProcessing* pipeline, const SPPRenderValues& values);
  void collectFileList();
  void clearFileList() { m_vFiles.clear(); }
  VecSExp getFileList() const { return m_vFiles; }
  void deleteSeries();
  int exposureCount() const;

  static constexpr int kThumbnails = 15;
  // The most images a series of the window holds.
  static constexpr int kSeriesImages = 3;
  HDRExposureLabel* m_pLabels[kThumbnails] = {};
  HDRPreviewLabel* m_pPreviewLabel = nullptr;
  // The options' "add the file's extension to the name": the title gets
  // "_" and the first file's extension.
  bool m_bAddExtension = false;
  CExposureSeries* m_pSeries = nullptr;
  VecSExp m_vFiles;
  bool m_bReady = false;
  bool m_bBrowserMode = false;
  QAction* m_pOpenAction = nullptr;
  QAction* m_pDeactivateAction = nullptr;
  QAction* m_pRemoveAction = nullptr;
  SBatchSeriesArea& m_area;

 Q_SIGNALS:
  void openSeriesAsProject();
  void removeSeries();
  void createNewSeries(HDRExposureLabel* label);
  void cutExposure(HDRExposureLabel* label);
  void pasteExposure();
  void removeExposure(HDRExposureLabel* label);

 public Q_SLOTS:
  void contextMenuClicked();
  void labelEntered();
  void labelLeft();
  void OnPreviewDoubleClicked();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
};

// A full-size picture's values for the decode ahead, allocated as the
// exposures' own buffers are and never cleared: the decode writes every
// value, and a helper's pages are moved over the buffer's, so a page of it
// is made once, by whoever fills it, or not at all.
class CFullPixels {
 public:
  CFullPixels() = default;
  CFullPixels(const CFullPixels&) = delete;
  CFullPixels& operator=(const CFullPixels&) = delete;
  CFullPixels(CFullPixels&& other) noexcept { swap(other); }
  CFullPixels& operator=(CFullPixels&& other) noexcept {
    CFullPixels gone(std::move(other));
    swap(gone);
    return *this;
  }
  ~CFullPixels() { clear(); }
  // Room for `count` values, the storage kept when it already has that
  // many; throws std::bad_alloc when it cannot be had.
  void resize(size_t count);
  void clear();
  uint16_t* data() const { return m_pValues; }
  size_t size() const { return m_nCount; }

 private:
  void swap(CFullPixels& other) noexcept {
    std::swap(m_pValues, other.m_pValues);
    std::swap(m_nCount, other.m_nCount);
  }
  uint16_t* m_pValues = nullptr;
  size_t m_nCount = 0;
};

// Decodes one file; touches no series or widget.
class HDRBatchLoadThread : public QThread {
  Q_OBJECT
 public:
  explicit HDRBatchLoadThread(const QString& path) : m_strPath(path) {}
  ~HDRBatchLoadThread() override;
  void unloadBitmap();
  QString m_strPath;
  FIBITMAP* m_pBitmap = nullptr;
  float m_fPreviewLuminance = -1.0f;
  // Set before the start when the exposure will be a preview only: a JPEG is
  // then also decoded at a reduced size (m_reduced, empty when not made).
  bool m_bReducedDecode = false;
  SBatchPreviewPixels m_reduced;
  // Set before the start for a run's next series: only a JPEG file is
  // loaded, and a header-only one also decoded at full size into m_full
  // (m_bFullDecoded when that succeeded), whose storage the run hands from
  // file to file.
  bool m_bFullDecode = false;
  bool m_bFullDecoded = false;
  CFullPixels m_full;
  // Set before the start: the RAW import options the decode follows (the
  // preview brightness measured, the EXIF rotation).
  bool m_bMeasurePreviewLuminance = true;
  bool m_bOrientation = false;

 protected:
  void run() override;

 private:
  void decode();
};

// Queues one preview request per series to the GUI thread.
class HDRBatchPreviewsThread : public QThread {
  Q_OBJECT
 public:
  explicit HDRBatchPreviewsThread(quint32 count) : m_uiCount(count) {}
  std::atomic<bool> m_bStop{false};
 Q_SIGNALS:
  void calculatePreview(quint32 index);

 protected:
  void run() override;

 private:
  quint32 m_uiCount;
};

// What the processing thread reads of one series slot.
struct SBatchSlot {
  bool bPresent = false;
  bool bTicked = false;
  QString strTitle;
  VecSExp vFiles;
};

// The processing loop of one run.
class HDRBatchProcessThread : public QThread {
  Q_OBJECT
 public:
  explicit HDRBatchProcessThread(HDRBatchWindow* window) : m_pWindow(window) {}
 Q_SIGNALS:
  void removeBatchExposure(quint32 index);

 protected:
  void run() override;

 private:
  void processSeries();
  // The run's reports and slot ends wait behind the series whose file is
  // still being written, so that the log keeps the series' order (the
  // thread's progress is held meanwhile): afterWrite runs the step at once
  // without such a write, else after it; finishWrite waits for the write
  // and runs what waited.
  void afterWrite(std::function<void()> step);
  void finishWrite();
  // The fused full-size series of the files, or null (reported); takes the
  // files that `ahead` decoded for them and decodes the rest.
  CExposureSeries* loadFullSeries(const VecSExp& files, const QString& title,
                                  const std::vector<HDRBatchLoadThread*>& ahead);
  HDRBatchWindow* m_pWindow;
  QThread* m_pWriter = nullptr;
  std::deque<std::function<void()>> m_waiting;
};

// Milliseconds the last run spent in each stage, summed over its series
// (the processing thread writes them; read after the run has finished).
struct SBatchStageTimes {
  double loadMs = 0.0;    // decoding and preparing the full-size series
  double presetMs = 0.0;  // the result buffer and the preset's pipeline
  double writeMs = 0.0;   // rendering the result up to its encoder
  double encodeMs = 0.0;  // encoding and writing the file, beside the next series
  double waitMs = 0.0;    // waiting for that before the next series' file
  int series = 0;
};

class HDRBatchWindow : public IBatchWindow {
  Q_OBJECT
  friend class HDRBatchProcessThread;

 public:
  // The host must be given.
  HDRBatchWindow(QWidget* parent, std::unique_ptr<IBatchHost> host);
  ~HDRBatchWindow() override;

  // IBatchWindow
  void setSourcePath(const QString& path) override;
  void setBrowserMode(int mode) override;
  void setPresetSelectorHidden(bool hidden) override;
  QStringList pathsToOpen() const override;

  void startBatch();
  bool runActive() const { return m_pProcessThread != nullptr; }
  void startPreviews(int a, int b, bool recalcHDR);
  void stopPreviewsThread();
  bool startLoadThreads();
  void stopLoadThreads();
  void scanSourceFolder();
  void clearSeriesWidgets();
  HDRBatchExposureWidget* addSeriesWidget(CExposure* exposure);
  void updateImagesAreaHeight(bool compact);
  void createFormatList();
  void updateResortControls();
  void saveFormatIndex(int index);
  int loadFormatIndex() const;
  // The re-sorting run over the collected file lists (GUI thread).
  void resortFiles();
  // Refreshes what the processing thread reads.
  void refreshSnapshot();
  SBatchSlot slotSnapshot(int index) const;
  int slotCount() const;
  QString formatSnapshot() const;
  QString targetSnapshot() const;

  IBatchHost& host() const { return *m_pHost; }

  // Members.
  QStringList m_OpenFiles;
  VecSExp m_OpenSeries;
  QGroupBox* m_pSourceGroupBox = nullptr;
  QGroupBox* m_pFileFilterGroupBox = nullptr;
  QGroupBox* m_pPostProcessingGroupBox = nullptr;
  QGroupBox* m_pTargetGroupBox = nullptr;
  QCheckBox* m_pRecursiveCheckBox = nullptr;
  GUI::CLineEdit* m_pSourcePathLineEdit = nullptr;
  QPushButton* m_pSourcePathButton = nullptr;
  GUI::CComboBox* m_pMatchModeComboBox = nullptr;
  QLabel* m_pMatchModeLabel = nullptr;
  QLabel* m_pTargetFormatLabel = nullptr;
  GUI::CComboBox* m_pFormatComboBox = nullptr;
  GUI::CComboBox* m_pExtensionComboBox = nullptr;
  GUI::CLineEdit* m_pFilterTextLineEdit = nullptr;
  GUI::CComboBox* m_pSizeComboBox = nullptr;
  GUI::CLineEdit* m_pTargetPathLineEdit = nullptr;
  QPushButton* m_pTargetPathButton = nullptr;
  QPushButton* m_pPrepareButton = nullptr;
  GUI::CComboBox* m_pOperatorComboBox = nullptr;
  QCheckBox* m_pPanoramaModeCheckBox = nullptr;
  QCheckBox* m_pOptimizerModeCheckBox = nullptr;
  // The info dock's text before the window showed, and the one kept while
  // the RAW development window is open.
  QString m_strInfoTextBefore, m_strSavedInfoText;
  QLabel* m_pPresetLabel = nullptr;
  GUI::CComboBox* m_pPresetComboBox = nullptr;
  int m_iSavedLogging = 0;
  QString m_strImagesTitle;
  // The files of the last scan that could not be read, in scan order.
  QStringList m_strUnreadableFiles;
  QGroupBox* m_pImagesGroupBox = nullptr;
  QScrollArea* m_pImagesScrollArea = nullptr;
  QWidget* m_pImagesWidget = nullptr;
  QVBoxLayout* m_pImagesLayout = nullptr;
  std::vector<HDRBatchExposureWidget*> m_pSeriesWidgets;
  SBatchSeriesArea m_seriesArea;
  QLabel* m_pStatusLabel = nullptr;
  // The last run's summary, in view until the next run starts or the window
  // closes; hidden without one.
  QLabel* m_pSummaryLabel = nullptr;
  QProgressBar* m_pProgressBar = nullptr;
  HDRProgressThread* m_pProgress = nullptr;
  std::atomic<bool> m_bStopRequested{false};
  GUI::CPushButton* m_pDefaultButton = nullptr;
  QLabel* m_pResortSpacerLabel = nullptr;
  QCheckBox* m_pResortOnlyCheckBox = nullptr;
  QLabel* m_pResortMaskLabel = nullptr;
  GUI::CLineEdit* m_pResortMaskLineEdit = nullptr;
  GUI::CPushButton* m_pResortMaskDefaultButton = nullptr;
  QLabel* m_pDeleteSourceSpacerLabel = nullptr;
  QCheckBox* m_pDeleteSourceFilesCheckBox = nullptr;
  QLabel* m_pSubfolderSpacerLabel = nullptr;
  QCheckBox* m_pSubfolderPerSequenceCheckBox = nullptr;
  QPushButton* m_pCancelButton = nullptr;
  QPushButton* m_pCloseBrowserButton = nullptr;
  QPushButton* m_pStartButton = nullptr;
  bool m_bStartRequested = false;
  QString m_strPendingSourcePath;
  bool m_bLoading = false;
  QString m_strSourcePath;
  std::vector<HDRBatchLoadThread*> m_vLoadThreads;
  int m_iLoadsFinished = 0, m_iLoadsRunning = 0;
  HDRBatchPreviewsThread* m_pPreviewsThread = nullptr;
  bool m_bPreviewsDone = false;
  int m_iPreviewA = -1, m_iPreviewB = -1;
  HDRBatchProcessThread* m_pProcessThread = nullptr;
  QRecursiveMutex m_mutex;
  QString m_strFilterText;
  bool m_bRecalcHDR = true;
  bool m_bFusionOnly = false;
  bool m_bInBatchMode = false;
  // The preset tile chosen for the run and the previews.
  int m_iPresetPosition = 0;
  SBatchStageTimes m_runTimes;

 public Q_SLOTS:
  void selectSource();
  void selectTarget();
  void pathChanged(const QString& text);
  void prepare();
  void operatorSelected(int index);
  void onepicSeriesClicked();
  void loadSelectedClicked() {}
  void rawDevelopmentClosed();
  void optimizerModeClicked() {}
  void contextCreateNewSeries(HDRExposureLabel* label);
  void contextMenuCutExposure(HDRExposureLabel* label);
  void contextMenuPasteExposure();
  void contextMenuRemoveExposure(HDRExposureLabel* label);
  void formatComboBoxIndexChanged(int index);
  void recursiveClicked();
  void filterTextChanged();
  void extensionSelected(int index);
  void sizeSelected(int index);
  void matchModeSelected(int index);
  void presetSelected(int index);
  void calculatePreview(quint32 index);
  void allActiveClicked();
  void allInactiveClicked();
  void defaultClicked();
  void resortOnlyClicked();
  void resortMaskLineEditTextChanged();
  void resortMaskDefaultButtonClicked();
  void reloadClicked();
  void stopClicked();
  void cancelClicked();
  void startClicked();
  void removeBatchExposure(quint32 index);
  void disableBatchExposure(quint32 index);
  void batchProcessFinished();
  void loadThreadFinished();
  void previewsThreadFinished();
  void progressCancelRequested();
  void contextMenuOpenSeriesAsProject();
  void contextMenuRemoveSeries();
  // Worker side, run on the GUI thread by a blocking queued call: prepares
  // the pipeline's result buffer from the series image of m_bufferRequest.
  void allocResultBuffer();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  // The RAW development window's hide is its close.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The recipe of the batch's previews and run (batch_window.cpp).
  SPPRenderValues batchRecipe() const;
  void rescan();
  // Prepares a taken file: from the loader's reduced decode when that gives
  // the same preview, else from its bitmap.
  bool prepareTaken(CExposureBatch* e, HDRBatchLoadThread* thread);
  void makeReady(HDRBatchExposureWidget* widget);
  void updateImagesTitle();
  // Records a file the scan cannot read: the images title counts it, the
  // status line and the run's log name it.
  void noteUnreadable(const QString& path);
  QString unreadableText() const;
  void doShowBatchWindowActions();
  void doLeaveBatchWindowActions();
  // A run is active: the close is refused after the stop was requested and
  // the thread was waited for.
  bool finishRunBeforeClose();
  int indexOf(QObject* sender) const;
  // The cut clipboard cleared (its label enabled again).
  void clearCutClipboard();

  std::unique_ptr<IBatchHost> m_pHost;
  // A standard mutex: the thread checker sees its hand-over.
  QPointer<QWidget> m_pRawWindow;
  mutable std::mutex m_snapshotMutex;
  std::vector<SBatchSlot> m_vSnapshot;
  QString m_strFormatSnapshot, m_strTargetSnapshot;
  CPostProcessing* m_pRunPipeline = nullptr;
  SPPRenderValues m_runValues;  // the recipe of the run, taken when it starts
  SOpenRequest m_runRequest;    // what the run's series are prepared with, taken when it starts
  SOpenRequest m_scanRequest;   // what the scan's exposures decode with, taken when it starts
  QString m_strRunKernel;
  std::vector<float> m_vRunRows;
  QSet<QString> m_writtenThisRun;
  // The texts of the metadata kinds the run's results left out, each once.
  QStringList m_leftOutThisRun;
  // What the run did; the worker writes it, the GUI thread shows it after the wait.
  SBatchRunSummary m_runSummary;
  void noteFailure(const QString& why) {
    ++m_runSummary.failed;
    m_runSummary.failures << why;
  }
  void showSummary(bool shown);
  // The worker's request for the result buffer and the GUI thread's answer.
  // They travel in the window, not as call arguments, so that the blocking
  // call reads nothing on the waiting worker's stack.
  struct SBufferRequest {
    const uint16_t* image = nullptr;
    int width = 0, height = 0;
    bool allocated = false;
  } m_bufferRequest;
  // The address the worker and the GUI thread hand the result buffer over on.
  char m_tsanBufferHandOver = 0;
};

// The window's row in the program's table of tool windows.
SToolRow BatchToolRow();
