#pragma once
// The services the widget kit and the windows built on it read from outside:
// the engine's interface cells, the main window, the information dock, the
// options window, the prompt that asks the user and the log the main window
// writes to.
//
// One context for the layer. The composition root creates it, fills in the
// owners it has built and installs it once; each window it builds later gets
// what it needs from there, and a window that is a service itself (the main
// window) fills in its members while it lives. Tests build their own (CScopedGuiServices). A
// service left null reads as on a freshly started program: the engine
// itself, no main window and no information dock (nothing is centred, the
// information panel stays empty), every query and notice shown, and the
// program's own dialogs, the log on standard output.

#include <QString>

class QWidget;

namespace GUI {

class IPrompt;

// What the kit needs of the engine: the screen size given at start-up, the
// theme colours for the display renderers, the unit kernel multiplier and
// the last-slider cell.
class IEngineLink {
 public:
  virtual ~IEngineLink() = default;
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  // index 1..7, colour 0xRRGGBB
  virtual void setThemeColor(int index, int rgb) = 0;
  virtual int themeColor1() const = 0;
  virtual void setThemeFactor(float factor) = 0;
  virtual float unitKernelMultiplier() const = 0;
  virtual void setLastSliderValue(float value) = 0;
};

// The main window as the kit sees it.
class IMainWindowLink {
 public:
  virtual ~IMainWindowLink() = default;

  // The main window itself: target of the application sheet, centre of dialogs.
  virtual QWidget* mainWindowWidget() = 0;
  // The checkable action that shows or hides the information dock.
  virtual bool isInfoActionChecked() const = 0;
  // Sets the action without its signals, then shows the information dock when
  // the action is enabled and checked and hides it otherwise.
  virtual void setInfoActionChecked(bool checked) = 0;
  // Hands the name of the slider being painted to the image preview.
  virtual void setActiveSliderName(const QString& name) = 0;
  // Hands the text of the slider the post-processing dock plays back to the
  // image preview.
  virtual void setPressedSliderButtonName(const QString& text) = 0;
  // The own-colour choice of the style apply: starts from colour/rounded and
  // returns the values confirmed by the user (unchanged when discarded).
  virtual void runStyleSelectWindow(int& colour, bool& rounded) = 0;
};

class IInfoDockLink {
 public:
  virtual ~IInfoDockLink() = default;
  virtual void setInfoText(const QString& html) = 0;
  virtual QString infoHtml() const = 0;
  virtual void hideInfoDock() = 0;
};

class IOptionsLink {
 public:
  virtual ~IOptionsLink() = default;
  // "Sicherheitsabfragen immer anzeigen"
  virtual bool isSecurityQueryChecked() const = 0;
  // "Informationsdialoge immer anzeigen"
  virtual bool isInformationChecked() const = 0;
};

// Takes the main window's log lines (start-up steps, downloads, add-ons).
class ILogSink {
 public:
  virtual ~ILogSink() = default;
  virtual void logLine(const QString& line) = 0;
};

struct SGuiServices {
  IEngineLink* pEngine = nullptr;
  IMainWindowLink* pMainWindow = nullptr;
  IInfoDockLink* pInfoDock = nullptr;
  IOptionsLink* pOptions = nullptr;
  IPrompt* pPrompt = nullptr;
  ILogSink* pLog = nullptr;

  // The owner, or the fresh-program default.
  IEngineLink& engine() const;
  IPrompt& prompt() const;
};

// The installed context; a fresh-program context until one is installed.
SGuiServices& GuiServices();
// Installs a context the caller keeps alive (null: the fresh-program one).
void InstallGuiServices(SGuiServices* services);

// Installs a copy of the context in use for its lifetime, to be changed by
// the owner (a test's fakes), and puts the previous context back after.
class CScopedGuiServices {
 public:
  CScopedGuiServices();
  ~CScopedGuiServices();
  CScopedGuiServices(const CScopedGuiServices&) = delete;
  CScopedGuiServices& operator=(const CScopedGuiServices&) = delete;

  SGuiServices services;

 private:
  SGuiServices* m_pPrevious;
};

}  // namespace GUI
