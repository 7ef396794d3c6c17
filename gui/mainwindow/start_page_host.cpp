// The start page controller's side of the workspace.

#include "mainwindow/window_hosts.h"

#include <QAction>
#include <QDesktopServices>
#include <QIcon>
#include <QUrl>

#include "kit/pushbutton.h"
#include "mainwindow/children.h"
#include "mainwindow/start_page_controller.h"
#include "mainwindow/work_session.h"
#include "mainwindow/window_actions.h"

namespace {

class CWindowStartPageHost : public IStartPageHost {
 public:
  explicit CWindowStartPageHost(const SStartPageHostParts& parts) : m_p(parts) {}
  QString locale() const override { return m_p.work.runtime().m_strLocale; }
  IWelcomeWindow* createWelcomeWindow(const QString& welcomeText) override {
    return m_p.children.createWelcomeWindow(&m_p.window, welcomeText, m_p.userFolder);
  }
  void setHomepageAction(bool enabled, const QString& toolTip) override {
    QAction* homepage = m_p.actions.homepage;
    if (!homepage) return;
    homepage->setEnabled(enabled);
    homepage->setToolTip(toolTip);
  }
  void showLinkAction(ELinkAction action) override {
    const SWindowActions& a = m_p.actions;
    QAction* const actions[] = {a.youtubeManual, a.videoManual, a.newsletter};
    if (QAction* shown = actions[int(action)]) shown->setVisible(true);
  }
  void setLogoIcon(const QString& icon) override {
    if (m_p.actions.logoButton) m_p.actions.logoButton->setIcon(QIcon::fromTheme(icon));
  }
  void openUrl(const QString& address) override { QDesktopServices::openUrl(QUrl(address)); }

 private:
  SStartPageHostParts m_p;
};

}  // namespace

std::unique_ptr<IStartPageHost> CreateWindowStartPageHost(const SStartPageHostParts& parts) {
  return std::make_unique<CWindowStartPageHost>(parts);
}
