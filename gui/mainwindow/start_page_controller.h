#pragma once
// The start page and the news of the main window: the start page's HTML and
// the welcome window, the link table (order link, caption, homepage, version
// address), the version file with its update text and news, the update
// check of the menu, the forced news and the manual links. The controller
// keeps these texts; what it shows goes through IStartPageHost.

#include <QByteArray>
#include <QString>

class IControllerHost;
class QWidget;
class FileDownloader;
class IWelcomeWindow;
struct SAppServices;
namespace GUI {
struct SGuiServices;
}

// What the start page and the news need of the window.
class IStartPageHost {
 public:
  enum class ELinkAction { eYoutube, eVideo, eNewsletter };
  virtual ~IStartPageHost() = default;
  virtual QString locale() const = 0;
  virtual IWelcomeWindow* createWelcomeWindow(const QString& welcomeText) = 0;
  // The homepage entry of the menu, the manual links, the logo button.
  virtual void setHomepageAction(bool enabled, const QString& toolTip) = 0;
  virtual void showLinkAction(ELinkAction action) = 0;
  virtual void setLogoIcon(const QString& icon) = 0;
  virtual void openUrl(const QString& address) = 0;
};

// The start page as the stage shows it while nothing is open.
class IStartPageText {
 public:
  virtual ~IStartPageText() = default;
  virtual const QString& startPageHtml() const = 0;
};

// The homepage address of the link table, as the dialogs and windows link it.
class IHomepageLink {
 public:
  virtual ~IHomepageLink() = default;
  virtual const QString& homepageUrl() const = 0;
};

class CStartPageController : public IStartPageText, public IHomepageLink {
 public:
  CStartPageController(SAppServices& app, const GUI::SGuiServices& gui, IControllerHost& common,
                       IStartPageHost& host);

  // The page with every "CODE_MENU(actionName)" replaced by the menu path of
  // the window's action of that name (menu titles and the entry's text).
  static QString WithMenuEntries(QString page, const QWidget& window);

  // The start page shown in the info docks while nothing is open.
  const QString& startPageHtml() const override { return m_sStartPage; }
  const QString& welcomeText() const { return m_sWelcomeText; }
  IWelcomeWindow* welcomeWindow() const { return m_pWelcomeWindow; }
  // The link table's texts (empty without the table).
  const QString& captionText() const { return m_strCaptionText; }
  const QString& orderLink() const { return m_strOrderLink; }
  const QString& homepageUrl() const override { return m_strHomepageUrl; }
  const QString& versionUrl() const { return m_strVersionUrl; }
  void setHomepageUrl(const QString& address) { m_strHomepageUrl = address; }

  // The window's construction is done: downloads arriving within the next
  // two seconds are used.
  void markInitDone();

  void loadLinkTable();
  void applyHomepageLink();
  // The start texts (after the link table) and the welcome window with them.
  void createStartScreen();
  void buildStartPageHtml();

  // The welcome window: due at the first show when its switch is on, shown
  // once per run.
  bool welcomeDue() const;
  void showWelcomeWindow();
  void resetWelcomeSwitch();
  void welcomeTextDownloaded(const QByteArray& data);

  void versionTextDownloaded(const QByteArray& data);
  void statTextDownloaded(const QByteArray& data);
  void storeVersionFile(const QByteArray& data);
  void readVersionFile();
  void showUpdateInformation(bool force);
  void updateCheckOnMenu();
  void showForcedNews();

  // The logo button: the news when there are any, else the homepage.
  void logoClicked();
  void openHomepage();
  void openYoutubeManual() { m_host.openUrl(m_strYoutubeLink); }
  void openVideoManual() { m_host.openUrl(m_strVideoLink); }
  void openNewsletter() { m_host.openUrl(m_strNewsletterLink); }
  void openOrderPage();
  // The manual of the program's language in its "help" folder.
  void openHelp();

 private:
  bool initDoneLongAgo() const;

  SAppServices& m_app;
  const GUI::SGuiServices& m_gui;
  IControllerHost& m_common;
  IStartPageHost& m_host;
  IWelcomeWindow* m_pWelcomeWindow = nullptr;  // the window's child
  bool m_bWelcomeShown = false;
  double m_dInitDoneTicks = 0.0;
  QString m_sStartPage, m_sWelcomeText;
  QString m_strOrderLink, m_strCaptionText, m_strHomepageUrl, m_strOrderCode;
  QString m_strVersionUrl;                        // the version file's address; empty: none set
  bool m_bVersionKnown = false;                   // the last version file read named the newest version
  FileDownloader* m_pUpdateDownloader = nullptr;  // the menu's check under way
  QString m_strUpdateText, m_strNewsText, m_strForcedNewsText;
  QString m_strYoutubeLink, m_strVideoLink, m_strNewsletterLink;
  int m_iForcedNewsHours = 24;
};
