// The start page controller's side of the workspace.

#include "mainwindow/window_hosts.h"

#include <QAction>
#include <QDesktopServices>
#include <QIcon>
#include <QUrl>

#include "kit/pushbutton.h"
#include "mainwindow/children.h"
#include "mainwindow/main_window.h"
#include "mainwindow/start_page_controller.h"
#include "mainwindow/work_session.h"
#include "mainwindow/workspace.h"

namespace {

class CWindowStartPageHost : public IStartPageHost {
 public:
  CWindowStartPageHost(CWorkspace& workspace, CMainWindowChildren& children)
      : m_ws(workspace), m_children(children) {}
  QString locale() const override { return m_ws.session().runtime().m_strLocale; }
  IWelcomeWindow* createWelcomeWindow(const QString& welcomeText) override {
    return m_children.createWelcomeWindow(&m_ws.window(), welcomeText, m_ws.userFolder());
  }
  void setHomepageAction(bool enabled, const QString& toolTip) override {
    QAction* homepage = m_ws.actions().homepage;
    if (!homepage) return;
    homepage->setEnabled(enabled);
    homepage->setToolTip(toolTip);
  }
  void showLinkAction(ELinkAction action) override {
    const SWindowActions& a = m_ws.actions();
    QAction* const actions[] = {a.youtubeManual, a.videoManual, a.newsletter};
    if (QAction* shown = actions[int(action)]) shown->setVisible(true);
  }
  void setLogoIcon(const QString& icon) override {
    if (m_ws.actions().logoButton) m_ws.actions().logoButton->setIcon(QIcon::fromTheme(icon));
  }
  void openUrl(const QString& address) override { QDesktopServices::openUrl(QUrl(address)); }

 private:
  CWorkspace& m_ws;
  CMainWindowChildren& m_children;
};

}  // namespace

std::unique_ptr<IStartPageHost> CreateWindowStartPageHost(CWorkspace& workspace, CMainWindowChildren& children) {
  return std::make_unique<CWindowStartPageHost>(workspace, children);
}
