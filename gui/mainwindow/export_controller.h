#pragma once
// CExportController: the main window's exports and hand-offs. It writes the
// synthetic and the exported exposure series, prints the enlarged result and
// copies the shown one to the clipboard, builds the web animation and the
// animation movie, sends the result to the external editors and to the
// product family's other programs, and writes the small saves of the other
// windows (depth map, mask, texture, composing image) and the batch thread's
// render-and-save. It reaches the window only through the interfaces it receives.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

#include "files/result_writer.h"

class CExposure;
class ISeriesLink;
class QPrinter;
struct SRZoomArgs;
class IControllerHost;
class IMainWindowShell;
class IOpenWork;
class IImageStage;
class IWindowSettings;
struct SCropData;
namespace GUI {
class CComboBox;
struct SGuiServices;
}  // namespace GUI

class CExportController {
 public:
  CExportController(IControllerHost& common, IMainWindowShell& shell, IOpenWork& work, IImageStage& stage,
                    IWindowSettings& settings, const GUI::SGuiServices& gui);
  CExportController(const CExportController&) = delete;
  CExportController& operator=(const CExportController&) = delete;

  // --- Exposure series ----------------------------------------------------------------------
  // Asks for count, range and method, writes the synthetic series (an empty
  // path asks for it) and offers it to the external editor.
  void createExposureSeries(const QString& path = QString());
  // Writes every image of the series and hands the files to the editor;
  // refused in filter mode.
  void exportExposureSeries(const QString& path = QString());

  // --- Printing and the clipboard --------------------------------------------------------------
  // Renders the enlargement, lets the user choose the printer and prints it
  // with its margins; the preview mode and the tile previews are restored.
  void printResultImage();
  void clipboardResultImage();
  // Chooses the printer (the print dialog without one); a test answers for the user.
  void setPrinterChooser(std::function<bool(QPrinter&)> choose) { m_fnChoosePrinter = std::move(choose); }

  // --- Web animation and animation movie ---------------------------------------------------
  void saveWebAnimation(int quality, const QString& author, const QString& title);
  void saveAnimationVideo(int quality, const QString& author, const QString& title);
  // Opens a written page or movie (the default application without one).
  void setLocalFileOpener(std::function<void(const QString&)> open) { m_fnOpenLocalFile = std::move(open); }
  // Writes the result a send-to hands over (saveResult without one); a test
  // answers for the render.
  void setResultWriter(std::function<void(const QString& fileName, bool forSendTo)> write) {
    m_fnWriteResult = std::move(write);
  }

  // --- Sending the result ------------------------------------------------------------------
  // Saves the result for sending and starts the program with the written
  // file; in filter mode into the hand-over's target, then the window closes.
  void saveResultImageAndSendTo(const QString& program, bool imageFolder, const QString& extension);
  // To the options' current external editor (asking for one when none is set).
  void sendResultImageTo();
  // The menu's entries: refused in filter mode.
  void sendResultImageToAction();
  void sendResultImageToNoAction(int index);
  // To editor 0..11 of the options.
  void sendResultImageToNo(int index);
  // To the sibling program chosen in the sibling box; refused in filter mode.
  void sendResultImageToLumora();
  // Opens the written files in the external editor (asking for the program
  // when none is set); only files that exist are handed over.
  void openInExternalEditor(const QStringList& written);
  // Starts the program as an independent process; false when it could not start.
  bool startDetached(const QString& program, const QStringList& arguments);

  // --- Sibling programs ----------------------------------------------------------------------
  // Reads the installed siblings' registry in the home folder.
  void findSiblingPrograms();
  const QStringList& siblingPrograms() const { return m_lSiblingNames; }
  // The tool bar's box of siblings (borrowed; the window owns it): the last
  // choice is selected again, and a new choice is stored.
  void attachSiblingBox(GUI::CComboBox* box);
  GUI::CComboBox* siblingBox() const { return m_pSiblingBox; }
  void siblingChosen(int index);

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
  // The result sent back to the host application of the hand-over (its
  // editor of the options), at full size.
  void sendResultToHostApplication();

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
  QString resultsStartFolder() const;
  QString photoFolder() const;
  QString askSeriesPath(const QString& filters);
  bool mayReplaceSeriesFiles(const QString& path, int count);
  QString suggestedBaseName() const;
  void rememberUnlessResultsFolder(const QString& path);
  void openLocalFile(const QString& path);
  int askChoice(const QString& text, const QString& informative, const QStringList& choices, int minWidth,
                int leftOfCentre, int greenChoice = -1);

  IControllerHost& m_common;
  IMainWindowShell& m_shell;
  IOpenWork& m_work;
  IImageStage& m_stage;
  IWindowSettings& m_settings;
  const GUI::SGuiServices& m_gui;
  std::function<bool(QPrinter&)> m_fnChoosePrinter;
  std::function<void(const QString&)> m_fnOpenLocalFile;
  std::function<void(const QString&, bool)> m_fnWriteResult;
  GUI::CComboBox* m_pSiblingBox = nullptr;
  QStringList m_lSiblingNames, m_lSiblingPrograms;
  bool m_bComposingWarningArmed = true;
};

// The series' master exposure with its resolutions read from its file (they
// come with its metadata, otherwise read only when the EXIF dock shows it);
// null without one.
CExposure* MasterWithResolution(ISeriesLink* series);
