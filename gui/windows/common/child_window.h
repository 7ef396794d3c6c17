#pragma once
// The base of the tool windows the main window runs, and the interfaces of
// the welcome and options windows: the calls the main window makes, every
// one pure, so a window that forgets one does not build. The windows derive
// from them; the least forms tests build stand in tests/support.

#include <QString>

#include "kit/gui_services.h"
#include "kit/infodialog.h"
#include "options/options_file.h"
#include "services/pp_services.h"

// A tool window run modally (through the prompt) or shown; Reset returns it to
// its fresh state. The stand-in is a plain dialog; a window built on it calls
// initLayout for the program's dialog frame.
class CChildWindow : public HDRInfoDialog {
  Q_OBJECT
 public:
  CChildWindow(QWidget* parent, const QString& objectName);
  virtual void Reset() {}
};

// The welcome window; the main window reads its "always show" switch.
class IWelcomeWindow : public CChildWindow {
  Q_OBJECT
 public:
  IWelcomeWindow(QWidget* parent, const QString& welcomeText);
  virtual void resetShowAlways() = 0;
  virtual bool isShowAlwaysChecked() const = 0;
  QString m_strWelcomeText;
};

// The options window: the editor of the program's settings. The settings
// themselves are read from the store it edits (options/options_store.h); the
// shell calls these actions of the window.
class IOptionsWindow : public CChildWindow {
  Q_OBJECT
 public:
  explicit IOptionsWindow(QWidget* parent);
  // Set by every apply of the window, cleared when it is shown.
  virtual bool wasApplied() const = 0;
  // The defaults of the pages whose flag is not 0 (program, export,
  // calculation, file formats, automatics, interface), then an apply.
  virtual void resetAndApply(int program, int exportPage, int calc, int fileFormat, int automatics,
                             int interfacePage) = 0;
  // Makes entry `index` (0..11) the current external editor.
  virtual void setExternalEditorIndex(int index) = 0;
  // Lets the user choose the current editor's program, then applies.
  virtual void chooseExternalEditor() = 0;
  // Sets the three luminance-weight sliders (positions 0..1).
  virtual void setLuminanceWeights(float red, float green, float blue) = 0;
 Q_SIGNALS:
  // The editor names changed (OK, Cancel, a rename): the send-to texts follow.
  void externalEditorNamesChanged();
};
