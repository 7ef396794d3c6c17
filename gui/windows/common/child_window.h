#pragma once
// The tool windows the main window runs, and the options window as the main
// window and the kit read it. Each default answers as a freshly started
// program; the windows of this folder implement them.

#include <QString>

#include "kit/gui_services.h"
#include "kit/infodialog.h"
#include "options/options_file.h"
#include "services/pp_services.h"

// A tool window run modally (through the prompt) or shown; Reset returns it to
// its fresh state. The stand-in is a plain dialog; a window built on it calls
// initLayout for the program's dialog frame.
class IChildWindow : public HDRInfoDialog {
  Q_OBJECT
 public:
  IChildWindow(QWidget* parent, const QString& objectName);
  virtual void Reset() {}
};

// The history view: lists the history entries and hands the chosen one
// back. The tool window made for "history_window" may be one.
class IHistoryView : public IChildWindow {
  Q_OBJECT
 public:
  using IChildWindow::IChildWindow;
  // The entry file the user chose in the last run, or empty.
  virtual QString getSelectedEntry() const { return QString(); }
  // The page of project or image entries is rebuilt when it is shown next.
  virtual void invalidatePage(bool projectPage) { (void)projectPage; }
};

// The welcome window; the main window reads its "always show" switch.
class IWelcomeWindow : public IChildWindow {
  Q_OBJECT
 public:
  IWelcomeWindow(QWidget* parent, const QString& welcomeText);
  virtual void resetShowAlways() {}
  virtual bool isShowAlwaysChecked() const { return true; }
  QString m_strWelcomeText;
};

// The program options; the live store of the settings the shell reads.
class IOptionsWindow : public IChildWindow, public GUI::IOptionsLink, public IPostProcessingOptions {
  Q_OBJECT
 public:
  explicit IOptionsWindow(QWidget* parent);
  bool isSecurityQueryChecked() const override { return m_bSecurityQueries; }
  bool isInformationChecked() const override { return true; }
  virtual bool isToolTipsEnabled() const { return m_bToolTips; }
  virtual bool isStatusBarEnabled() const { return true; }
  virtual QString getExternalEditorName(int index) const {
    (void)index;
    return QString();
  }
  virtual QString getSingleImagesPath() const { return QString(); }
  virtual QString getPresetsPath() const { return QString(); }
  virtual QString getResultsPath() const { return QString(); }
  // The controls' values as the options file holds them.
  virtual SOptionsValues currentValues() const { return SOptionsValues(); }
  // Set by every apply of the window.
  virtual bool wasApplied() const { return false; }
  virtual void resetAndApply(int a, int b, int calc, int d, int e, int f) {}
  // Main-image refresh interval in ms (50..10000).
  virtual int mainImageRefreshInterval() const { return 500; }
  virtual bool isAutoUndoRAWChecked() const { return false; }
  // Most undo levels kept (1, 5, 10, 20, 50 or any) and the free disk space
  // in GB below which old levels go (a tenth of the user folder's disk).
  virtual int getUndoAmount() const { return 134217727; }
  virtual double getUndoSafetyMemGB() const;
  virtual bool isResetVirtualDetailChecked() const { return false; }
  void applyLuminanceWeights() override {}
  bool m_bSecurityQueries = true;
  bool m_bToolTips = true;
 Q_SIGNALS:
  // The editor names changed (OK, Cancel, a rename): the send-to texts follow.
  void externalEditorNamesChanged();
};
