#pragma once
// The about window: version, copyright and links, credits and the licences of
// the components, from the translation files where they hold them, else the
// program's own list of the components it uses.

#include "windows/common/child_window.h"
#include "windows/common/tool_row.h"

class QPushButton;
class QTextBrowser;

class HDRAboutWindow : public CChildWindow {
  Q_OBJECT

 public:
  // `homepageUrl` replaces the link placeholder of the copyright text; with
  // none set the text keeps no link.
  HDRAboutWindow(QWidget* parent, const QString& homepageUrl);
  ~HDRAboutWindow() override;

  QPushButton* m_pOkButton = nullptr;
  QTextBrowser *m_pVersionBrowser = nullptr, *m_pCreditsBrowser = nullptr, *m_pLicenseBrowser = nullptr;

 public Q_SLOTS:
  void confirmClicked();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
};

// The window's row in the program's table of tool windows.
SToolRow AboutToolRow();
