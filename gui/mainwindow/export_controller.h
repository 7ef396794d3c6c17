#pragma once
// CExportController: the main window's saves of the result. It renders and
// writes the enlarged result (the save dialog's, a send-to's and the batch
// thread's), prints it and copies the shown one to the clipboard, and writes
// the small saves of the other windows (depth map, mask, texture, composing
// image). What goes to other programs is the hand-off controller's
// (hand_off_controller.h). It reaches the window only through the interfaces
// it receives.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <new>
#include <optional>

#include "files/result_writer.h"

class CExposure;
class ISeriesLink;
class QPrinter;
struct SRZoomArgs;
class IControllerHost;
class IOpenWork;
class IImageStage;
class IWindowSettings;
struct SCropData;
namespace GUI {
class CComboBox;
struct SGuiServices;
}  // namespace GUI

// What the controllers' hosts ask of the saves: the request a save of the
// result at `path` would make (the undo levels' and history's thumbnails).
class IResultSaveRequests {
 public:
  virtual ~IResultSaveRequests() = default;
  virtual SResultSaveRequest resultSaveRequest(const QString& path) const = 0;
};

// What the super-resolution panel starts: the save of the shown result
// through the save dialog.
class IResultSaveDialog {
 public:
  virtual ~IResultSaveDialog() = default;
  virtual void saveResultThroughDialog() = 0;
};

class CExportController : public IResultSaveRequests, public IResultSaveDialog {
 public:
  CExportController(IControllerHost& common, IOpenWork& work, IImageStage& stage, IWindowSettings& settings,
                    const GUI::SGuiServices& gui);
  CExportController(const CExportController&) = delete;
  CExportController& operator=(const CExportController&) = delete;

  // --- Printing and the clipboard --------------------------------------------------------------
  // Renders the enlargement, lets the user choose the printer and prints it
  // with its margins; the preview mode and the tile previews are restored.
  void printResultImage();
  void clipboardResultImage();
  // Chooses the printer (the print dialog without one); a test answers for the user.
  void setPrinterChooser(std::function<bool(QPrinter&)> choose) { m_fnChoosePrinter = std::move(choose); }

  // --- Saving the result ---------------------------------------------------------------------
  // The enlargement of the shown result: rendered, shown in the compare
  // window when no name is given, named in the save dialog (the remembered
  // format selected) and written. A save for sending remembers neither the
  // folder nor the format. A failed write is told once.
  void saveResult(const QString& fileName = QString(), bool forSendTo = false);

  // A save of `path` (with the master file whose metadata come along) as the
  // workspace stands: the settings store's file-format page, the master's
  // output resolution (read where the format takes the master's metadata),
  // the crop window's subtitle painter and the open series' image with the
  // master's weight maps, at the size the preview flag selects, as the fusion
  // source.
  SResultSaveRequest saveRequest(const QString& path, const QString& masterPath = QString()) const;
  SResultSaveRequest resultSaveRequest(const QString& path) const override { return saveRequest(path); }
  void saveResultThroughDialog() override { saveResult(QString(), false); }

  // Where the save dialogs of results start: the options' results folder,
  // else the folder chosen last, else (on a fresh home) the photo's own folder.
  QString resultsStartFolder() const;
  // The chosen file's folder is remembered unless the options name a results folder.
  void rememberUnlessResultsFolder(const QString& path);

  // --- Small saves and the batch render ------------------------------------------------------
  void saveDepthMap();
  void saveMaskImage(int width, int height, const uint16_t* mask);
  // 0 done, -8 no name or an empty texture, -10 a texture number outside 800..863.
  int saveTextureAsImage(QString& fileName, int texture);
  // 0 done, -8 no name, -99 cancelled in the warning.
  int saveComposingImage(QString& fileName, const uint16_t* image, int width, int height);
  // The outcome says whether a file was written (a failed enlargement writes none).
  SResultWriteOutcome renderAndSaveResult(const QString& fileName, uint16_t* image, int quality, bool hdrSource,
                                          int width, int height, const QString& masterPath, const SCropData* crop);
  // The same up to the encoder (prepareResult): the pending write, or
  // null with the final outcome in `outcome`.
  std::unique_ptr<CPendingResultWrite> prepareRenderedResult(const QString& fileName, uint16_t* image, int quality,
                                                             bool hdrSource, int width, int height,
                                                             const QString& masterPath, const SCropData* crop,
                                                             SResultWriteOutcome* outcome);
  // A grey image (each value in all three channels) saved through a dialog.
  void saveGreyExport(const QString& caption, const QString& nameSuffix, const char* progressText,
                      const QString& startFolder, int width, int height,
                      const std::function<uint16_t(size_t pixel)>& value);

 private:
  // An enlargement as the engine rendered it; its pixels are the engine's
  // until the render-and-write ends.
  struct SEnlargement {
    int code = 0;
    const uint16_t* image = nullptr;
    int width = 0, height = 0;
    double seconds = 0.0;
  };
  using FSaveRequestFor = std::function<std::optional<SResultSaveRequest>(const SEnlargement&)>;
  // The one render-and-write of a result, for the save and the batch: the
  // enlargement by `args`, then written as `requestFor` answers once it has
  // seen it (no answer: nothing is written), up to the encoder as
  // prepareResult does; the engine's copy is freed at the end. With a
  // progress title the render runs in a progress window with that title.
  std::unique_ptr<CPendingResultWrite> renderAndWrite(const SRZoomArgs& args, const FSaveRequestFor& requestFor,
                                                      SResultWriteOutcome* outcome,
                                                      const char* progressTitle = nullptr);
  QString photoFolder() const;
  QString suggestedBaseName() const;

  IControllerHost& m_common;
  IOpenWork& m_work;
  IImageStage& m_stage;
  IWindowSettings& m_settings;
  const GUI::SGuiServices& m_gui;
  std::function<bool(QPrinter&)> m_fnChoosePrinter;
  bool m_bComposingWarningArmed = true;
};

// A pixel buffer of the exports that may fail to be allocated (null then).
struct SExportBuffer {
  explicit SExportBuffer(size_t values) : p(new (std::nothrow) uint16_t[values]) {}
  ~SExportBuffer() { delete[] p; }
  SExportBuffer(const SExportBuffer&) = delete;
  SExportBuffer& operator=(const SExportBuffer&) = delete;
  uint16_t* p;
};

// The series' master exposure with its resolutions read from its file (they
// come with its metadata, otherwise read only when the EXIF dock shows it);
// null without one.
CExposure* MasterWithResolution(ISeriesLink* series);
