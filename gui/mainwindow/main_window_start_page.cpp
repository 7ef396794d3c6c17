// The main window's side of the start page and the news: the controller's
// view of the window and the window's commands, which the controller carries.

#include <QAction>
#include <QDesktopServices>
#include <QIcon>
#include <QUrl>

#include "kit/pushbutton.h"
#include "mainwindow/children.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_internal.h"
#include "services/app_services.h"
#include "mainwindow/start_page_controller.h"
#include "runtime/runtime_settings.h"

class CWindowStartPageHost : public IStartPageHost {
 public:
  CWindowStartPageHost(HDRMainWindow& window, const SWindowViews& views, const SWindowActions& actions,
                       CMainWindowChildren& children)
      : w(window), m_views(views), m_actions(actions), m_children(children) {}
  QString locale() const override { return w.runtimeSettings().m_strLocale; }
  IWelcomeWindow* createWelcomeWindow(const QString& welcomeText) override {
    return m_children.createWelcomeWindow(&w, welcomeText, w.userFolderPath());
  }
  void setHomepageAction(bool enabled, const QString& toolTip) override {
    if (!m_actions.homepage) return;
    m_actions.homepage->setEnabled(enabled);
    m_actions.homepage->setToolTip(toolTip);
  }
  void showLinkAction(ELinkAction action) override {
    QAction* const actions[] = {m_actions.youtubeManual, m_actions.videoManual, m_actions.newsletter};
    if (QAction* a = actions[int(action)]) a->setVisible(true);
  }
  void setLogoIcon(const QString& icon) override {
    if (m_actions.logoButton) m_actions.logoButton->setIcon(QIcon::fromTheme(icon));
  }
  void openUrl(const QString& address) override { QDesktopServices::openUrl(QUrl(address)); }

 private:
  HDRMainWindow& w;
  const SWindowViews& m_views;
  const SWindowActions& m_actions;
  CMainWindowChildren& m_children;
};

void HDRMainWindow::createStartPageController() {
  m_pStartPageHost = std::make_unique<CWindowStartPageHost>(*this, m_views, m_actions, *m_pChildren);
  m_pStartPage =
      std::make_unique<CStartPageController>(AppServices(), GUI::GuiServices(), *this, *m_pStartPageHost);
}

const QString& HDRMainWindow::startPageHtml() const { return m_pStartPage->startPageHtml(); }
QString HDRMainWindow::getHomepageUrl() const { return m_pStartPage->homepageUrl(); }
void HDRMainWindow::showWelcomeWindow() { m_pStartPage->showWelcomeWindow(); }
void HDRMainWindow::getDownloadedVersionText(const QByteArray& data) { m_pStartPage->versionTextDownloaded(data); }
void HDRMainWindow::getDownloadedStatText(const QByteArray& data) { m_pStartPage->statTextDownloaded(data); }
void HDRMainWindow::updateCheckOnMenu() { m_pStartPage->updateCheckOnMenu(); }
void HDRMainWindow::hollertLogo() { m_pStartPage->logoClicked(); }
void HDRMainWindow::OpenHomepage() { m_pStartPage->openHomepage(); }
void HDRMainWindow::youtubemanual() { m_pStartPage->openYoutubeManual(); }
void HDRMainWindow::videomanual() { m_pStartPage->openVideoManual(); }
void HDRMainWindow::newsletter() { m_pStartPage->openNewsletter(); }
void HDRMainWindow::orderpage() { m_pStartPage->openOrderPage(); }
