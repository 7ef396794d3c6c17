#pragma once
// CHandOffController: what the main window hands to other programs. It
// writes the synthetic and the exported exposure series and opens them in
// the external editor, builds the web animation and the animation movie and
// opens them, sends the result to the external editors, to the host
// application of a hand-over and to the product family's other programs, and
// keeps the list of those. It saves the result through the export controller
// and reaches the window only through the interfaces it receives.

#include <QString>
#include <QStringList>

#include <functional>

class CExportController;
class IControllerHost;
class IImageStage;
class IMainWindowShell;
class IOpenWork;
class IWindowSettings;
namespace GUI {
class CComboBox;
struct SGuiServices;
}  // namespace GUI

// What the post-processing dock's panels ask of the hand-offs: the series
// saved as a web animation or a movie.
class IAnimationSaves {
 public:
  virtual ~IAnimationSaves() = default;
  virtual void saveWebAnimation(int quality, const QString& author, const QString& title) = 0;
  virtual void saveAnimationVideo(int quality, const QString& author, const QString& title) = 0;
};

class CHandOffController : public IAnimationSaves {
 public:
  CHandOffController(IControllerHost& common, IMainWindowShell& shell, IOpenWork& work, IImageStage& stage,
                     IWindowSettings& settings, CExportController& exports, const GUI::SGuiServices& gui);
  CHandOffController(const CHandOffController&) = delete;
  CHandOffController& operator=(const CHandOffController&) = delete;

  // --- Exposure series ----------------------------------------------------------------------
  // Asks for count, range and method, writes the synthetic series (an empty
  // path asks for it) and offers it to the external editor.
  void createExposureSeries(const QString& path = QString());
  // Writes every image of the series and hands the files to the editor;
  // refused in filter mode.
  void exportExposureSeries(const QString& path = QString());

  // --- Web animation and animation movie ---------------------------------------------------
  void saveWebAnimation(int quality, const QString& author, const QString& title) override;
  void saveAnimationVideo(int quality, const QString& author, const QString& title) override;
  // Opens a written page or movie (the default application without one).
  void setLocalFileOpener(std::function<void(const QString&)> open) { m_fnOpenLocalFile = std::move(open); }
  // Writes the result a send-to hands over (the export's saveResult without
  // one); a test answers for the render.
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
  // The result sent back to the host application of the hand-over (its
  // editor of the options), at full size.
  void sendResultToHostApplication();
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

 private:
  QString askSeriesPath(const QString& filters);
  bool mayReplaceSeriesFiles(const QString& path, int count);
  void openLocalFile(const QString& path);
  int askChoice(const QString& text, const QString& informative, const QStringList& choices, int minWidth,
                int leftOfCentre, int greenChoice = -1);

  IControllerHost& m_common;
  IMainWindowShell& m_shell;
  IOpenWork& m_work;
  IImageStage& m_stage;
  IWindowSettings& m_settings;
  CExportController& m_exports;
  const GUI::SGuiServices& m_gui;
  std::function<void(const QString&)> m_fnOpenLocalFile;
  std::function<void(const QString&, bool)> m_fnWriteResult;
  GUI::CComboBox* m_pSiblingBox = nullptr;
  QStringList m_lSiblingNames, m_lSiblingPrograms;
};
