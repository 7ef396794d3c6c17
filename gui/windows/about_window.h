#pragma once
// The about window: version, copyright and links, credits and the licences of
// the components, all from the translation files.

#include "windows/child_window.h"

class QPushButton;
class QTextBrowser;

class HDRAboutWindow : public IChildWindow {
  Q_OBJECT

 public:
  // `homepageUrl` replaces the link placeholder of the copyright text.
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
