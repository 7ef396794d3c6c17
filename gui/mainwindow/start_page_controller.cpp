#include "mainwindow/start_page_controller.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/main_window_log.h"

#include <QAction>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

#include "core/parameters.h"
#include "formats/shortcut_table.h"
#include "core/taskpool.h"
#include "links/file_downloader.h"
#include "links/version_file.h"
#include "runtime/product_info.h"
#include "services/app_services.h"
#include "windows/common/child_window.h"
#include "core/settings_file.h"
#include "kit/tooltip.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

constexpr qint64 kOwnVersion = kVersionNumber;  // 303104132 for 3.31.04132

// The update box is #5f5f5f: its text and link colours keep a contrast of
// 5.4:1 and 4.6:1 against it (the dark green and dark red they replace read
// at 2.7:1 and 2.9:1).
const QString kUpdateTextFont = QStringLiteral("<font size=\"5\" color=\"#d4f5d4\">");
const QString kUpdateLinkFont = QStringLiteral("<font size=\"5\" color=\"#ffd0d0\">");

}  // namespace

QString CStartPageController::WithMenuEntries(QString page, const QWidget& window) {
  // "CODE_SHORTCUT(actionName)" names the action's keyboard shortcut as it
  // is set now ("Ctrl+O"), for what no menu holds; the action's own name
  // where it has none.
  static const QRegularExpression shortcut(QStringLiteral("CODE_SHORTCUT\\((\\w+)\\)"));
  for (QRegularExpressionMatch m = shortcut.match(page); m.hasMatch(); m = shortcut.match(page)) {
    QAction* action = window.findChild<QAction*>(m.captured(1));
    // The page is built before the window sets its shortcuts: the shipped
    // table the window takes them from tells them.
    QKeySequence sequence = action ? action->shortcut() : QKeySequence();
    if (sequence.isEmpty() && action)
      sequence = CShortcutTable(QDir::currentPath() + QStringLiteral("/settings/shortcuts.ini"))
                     .sequence(QStringLiteral("Menu"), action->objectName());
    QString keys = sequence.toString(QKeySequence::NativeText);
    if (keys.isEmpty() && action) keys = action->text().remove(QLatin1Char('&')).trimmed();  // no shortcut set
    page.replace(m.capturedStart(), m.capturedLength(), keys.toHtmlEscaped());
  }
  // "CODE_MENU(actionName)" names the entry as the menus show it, menu by
  // menu ("File › Open project..."), so the page never names an entry that
  // does not exist in the chosen language.
  static const QRegularExpression token(QStringLiteral("CODE_MENU\\((\\w+)\\)"));
  auto plain = [](QString text) { return text.remove(QLatin1Char('&')).trimmed(); };
  QString out;
  qsizetype at = 0;
  for (auto it = token.globalMatch(page); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += page.mid(at, m.capturedStart() - at);
    at = m.capturedEnd();
    QAction* action = window.findChild<QAction*>(m.captured(1));
    if (!action) continue;
    QStringList path{plain(action->text())};
    for (QAction* step = action; step;) {
      QMenu* menu = nullptr;
      for (QMenu* candidate : window.findChildren<QMenu*>())
        if (candidate->actions().contains(step)) {
          menu = candidate;
          break;
        }
      if (!menu) break;
      path.prepend(plain(menu->title()));
      step = menu->menuAction();
      if (path.size() > 4) break;
    }
    out += path.join(QStringLiteral(" \u203a ")).toHtmlEscaped();
  }
  return out + page.mid(at);
}

CStartPageController::CStartPageController(SAppServices& app, const GUI::SGuiServices& gui,
                                           IControllerHost& common, IStartPageHost& host)
    : m_app(app), m_gui(gui), m_common(common), m_host(host) {}

void CStartPageController::markInitDone() { m_dInitDoneTicks = MP_GetTicks(); }

bool CStartPageController::initDoneLongAgo() const { return MP_GetElapsedMs(m_dInitDoneTicks) > 2000.0; }

// --- Start screen and welcome window --------------------------------------------------------

void CStartPageController::createStartScreen() {
  m_sStartPage = QCoreApplication::translate("HDRMainWindow", "Vexo Lumora Start");
  m_sStartPage.prepend(m_strOrderLink);
  m_sStartPage.replace(QStringLiteral("startup.png"), QStringLiteral("vexostartuppro.png"), Qt::CaseInsensitive);
  if (m_strHomepageUrl.isEmpty()) {  // no homepage: no link to it
    static const QRegularExpression link(
        QStringLiteral("<a\\s[^>]*href=\"CODE_HOMEPAGEURL\"[^>]*>.*?</a>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    m_sStartPage.remove(link);
  }
  m_sStartPage.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_strHomepageUrl, Qt::CaseInsensitive);
  if (QWidget* window = m_common.dialogParent()) m_sStartPage = WithMenuEntries(m_sStartPage, *window);
  m_sWelcomeText = m_sStartPage;
  m_pWelcomeWindow = m_host.createWelcomeWindow(m_sWelcomeText);
  m_pWelcomeWindow->setObjectName(QStringLiteral("m_pWelcomeWindow"));
  buildStartPageHtml();
}

bool CStartPageController::welcomeDue() const {
  return !m_bWelcomeShown && m_pWelcomeWindow && m_pWelcomeWindow->isShowAlwaysChecked() && !MP_UI_GetBatchMode();
}

void CStartPageController::showWelcomeWindow() {
  if (m_bWelcomeShown || !m_pWelcomeWindow) return;
  m_bWelcomeShown = true;
  m_pWelcomeWindow->setModal(false);
  m_pWelcomeWindow->show();
}

void CStartPageController::welcomeTextDownloaded(const QByteArray& data) {
  const bool always = m_pWelcomeWindow && m_pWelcomeWindow->isShowAlwaysChecked();
  if (!always && initDoneLongAgo()) {
    MainWindowLog(QStringLiteral("Welcome Window skipped (2000ms elapsed)"));
    return;
  }
  const QString hash = QString::fromLatin1(
      QCryptographicHash::hash(QString::fromUtf8(data).toUtf8(), QCryptographicHash::Md5).toHex());
  const QString welcome = m_common.userFolder() + QStringLiteral("welcome.ini");
  if (!always && CReadOnlySettings(welcome).value(QStringLiteral("Hash")).toString() == hash) {
    MainWindowLog(QStringLiteral("Welcome Window skipped (hash identical)"));
    return;
  }
  UpdateSettingsFile(welcome, [&](QSettings& s) { s.setValue(QStringLiteral("Hash"), hash); });
}

void CStartPageController::resetWelcomeSwitch() {
  if (m_pWelcomeWindow) m_pWelcomeWindow->resetShowAlways();
}

// --- Links and news -------------------------------------------------------------------------

void CStartPageController::loadLinkTable() {
  m_strOrderLink.clear();
  m_strCaptionText.clear();
  m_strHomepageUrl.clear();
  m_strVersionUrl.clear();
  const QString path = QDir::currentPath() + QStringLiteral("/settings/") + QStringLiteral("link_vexo.ini");
  if (QFileInfo(path).isFile()) {
    CReadOnlySettings ini(path);
    m_strOrderLink = ini.value(QStringLiteral("orderlink%1").arg(3)).toString();
    const QString caption = ini.value(QStringLiteral("captiontext")).toString();
    if (!caption.isEmpty()) m_strCaptionText = QStringLiteral(" - ") + caption;
    // The homepage and the version file's address are the packager's to
    // set; without them the homepage entry is off and no update is looked up.
    m_strHomepageUrl = WebAddressOrEmpty(ini.value(QStringLiteral("homepage")).toString());
    m_strVersionUrl = WebAddressOrEmpty(ini.value(QStringLiteral("versionurl")).toString());
  }
  m_strOrderCode.clear();
  applyHomepageLink();
}

void CStartPageController::applyHomepageLink() {
  const bool set = !m_strHomepageUrl.isEmpty();
  m_host.setHomepageAction(
      set,
      set ? m_strHomepageUrl : GUI::ToolTip("HDRMainWindow", "Für diese Ausgabe ist keine Homepage eingestellt."));
}

void CStartPageController::buildStartPageHtml() {
  const QString colour =
      QStringLiteral("%1").arg(uint(MP_UI_GetThemeColor1()) & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
  m_sStartPage = QStringLiteral("<html><body bgcolor=\"#") + colour +
                 QStringLiteral("\"><p align=\"center\"><img src=\"images\\vexobackpro.png\"></p></body></html>");
}

void CStartPageController::logoClicked() {
  if (m_strNewsText.isEmpty()) {
    // The homepage, when one is set.
    if (!m_strHomepageUrl.isEmpty()) m_host.openUrl(m_strHomepageUrl);
    return;
  }
  m_common.inform(Tr("Neuigkeiten"), m_strNewsText, Tr("Ok"));
}

void CStartPageController::openOrderPage() {
  QString text = Tr("Orderpage URL");
  text.replace(QStringLiteral("CODE_ORDERPAGEURL"), m_strOrderCode, Qt::CaseInsensitive);
  // Only a translation that gives an address leads anywhere; the key is none.
  if (WebAddressOrEmpty(text).isEmpty()) return;
  m_host.openUrl(text);
}

void CStartPageController::openHelp() {
  m_common.countUse(QStringLiteral("m_iHelpOpened"), 1);
  const QString path = QDir::currentPath() + QStringLiteral("/help/") + QStringLiteral("vexo") +
                       QStringLiteral("help%1_").arg(3) + m_host.locale() + QStringLiteral(".pdf");
  if (MP_UI_GetLogging()) MainWindowLog(QStringLiteral("Öffne: ") + path);
  m_host.openUrl(QUrl::fromLocalFile(path).toString());
}

void CStartPageController::versionTextDownloaded(const QByteArray& data) {
  if (initDoneLongAgo()) MainWindowLog(QStringLiteral("VersionText skipped (2000ms elapsed)"));
  else storeVersionFile(data);
  readVersionFile();
  const QString timer = m_common.userFolder() + QStringLiteral("updatetimer.ini");
  const uint32_t stored = CReadOnlySettings(timer).value(QStringLiteral("Time"), 0).toUInt();
  const uint32_t now = uint32_t(QDateTime::currentSecsSinceEpoch());
  if (uint32_t(now - stored) >= 86400u) {
    showUpdateInformation(false);
    UpdateSettingsFile(timer, [&](QSettings& s) { s.setValue(QStringLiteral("Time"), now); });
  } else {
    showForcedNews();
  }
}

void CStartPageController::storeVersionFile(const QByteArray& data) {
  const QString file = m_common.userFolder() + QStringLiteral("versiondownload.ini");
  if (QFileInfo::exists(file) && MP_UI_GetLogging()) MainWindowLog(QStringLiteral("Removing File: ") + file);
  // Through a temporary: a failed write keeps the previous copy.
  if (MP_UI_GetLogging()) MainWindowLog(QStringLiteral("Writing File: ") + file);
  CommitFile(file, QString::fromLatin1(data).toUtf8() + '\n');
}

void CStartPageController::readVersionFile() {
  const QString prefix = QString(ProductName() + QLatin1Char(' ') + ProductEdition()).remove(QLatin1Char('#'));
  const SVersionFile v =
      ReadVersionFile(m_common.userFolder() + QStringLiteral("versiondownload.ini"), prefix, m_host.locale());
  m_bVersionKnown = v.bNamesVersion;
  m_strUpdateText.clear();
  m_strNewsText = v.strNews;
  m_strForcedNewsText = v.strForcedNews;
  m_iForcedNewsHours = v.iForcedNewsHours;
  m_strYoutubeLink = v.strYoutubeLink;
  m_strVideoLink = v.strVideoLink;
  m_strNewsletterLink = v.strNewsletterLink;
  const int major = v.iMajor, minor = v.iMinor, build = v.iBuild;
  const QString page = v.strPage.toHtmlEscaped();
  using ELink = IStartPageHost::ELinkAction;
  const struct {
    const QString* link;
    ELink action;
    const char* label;
  } links[] = {{&m_strYoutubeLink, ELink::eYoutube, "YoutubeLink: "},
               {&m_strVideoLink, ELink::eVideo, "VideoLink: "},
               {&m_strNewsletterLink, ELink::eNewsletter, "Newsletter: "}};
  for (const auto& l : links) {
    if (!l.link->isEmpty()) m_host.showLinkAction(l.action);
    MainWindowLog(QLatin1String(l.label) + *l.link);
  }
  const qint64 D = v.number();
  MainWindowLog(QStringLiteral("|") + prefix + QStringLiteral("| act: %1 - dwn: %2").arg(kOwnVersion).arg(D));
  if (D > kOwnVersion) {
    m_strUpdateText = QStringLiteral("<center><p>") + kUpdateTextFont + ProductName() + QLatin1Char(' ') +
                      ProductEdition() + QStringLiteral("<br/><br/><b>") + Tr("Eine neue Version ist verfügbar") +
                      QStringLiteral("</b><br/>") + Tr("Ihre Version: ") +
                      VersionText(kVersionMajor, kVersionMinor, kVersionBuild) + QStringLiteral("<br/>") +
                      Tr("Neue Version: ") + VersionText(major, minor, build) + QStringLiteral("<br/><br/>") +
                      Tr("Erfahren Sie mehr über die neue Version:") + QStringLiteral("</font><br/>") +
                      kUpdateLinkFont + QStringLiteral("<a href=\"") + page + QStringLiteral("\">") +
                      Tr("Hier ansehen und informieren") + QStringLiteral("</a></font><br/></p></center>");
  }
  m_host.setLogoIcon(m_strNewsText.isEmpty() ? QStringLiteral("NeutralLogo") : QStringLiteral("NeutralLogoNews"));
}

void CStartPageController::statTextDownloaded(const QByteArray& data) {
  if (initDoneLongAgo()) {
    MainWindowLog(QStringLiteral("StatText skipped (2000ms elapsed)"));
    return;
  }
  MainWindowLog(QStringLiteral("---------- downloaded stat/*.txt ------------"));
  MainWindowLog(QString::fromLatin1(data));
  MainWindowLog(QStringLiteral("------ end downloaded stat/*.txt ------------"));
}

void CStartPageController::showUpdateInformation(bool force) {
  if (m_strUpdateText.isEmpty() && !force) return;
  // "current" only after a version file was read; without one the check
  // could not be made and the box says so.
  const QString text = !m_strUpdateText.isEmpty() ? m_strUpdateText
                       : m_bVersionKnown
                           ? QStringLiteral("<center><p>") + kUpdateTextFont +
                                 Tr("Sie benutze die aktuelle Version") + QStringLiteral("</font></center>")
                           : QStringLiteral("<center><p>") + kUpdateTextFont +
                                 Tr("Es konnte nicht geprüft werden, ob eine neue Version verfügbar ist.") +
                                 QStringLiteral("</font></center>");
  m_common.inform(Tr("Update-Information"), text, Tr("Ok"));
}

void CStartPageController::updateCheckOnMenu() {
  if (!m_strUpdateText.isEmpty() || m_strVersionUrl.isEmpty()) {
    showUpdateInformation(true);
    return;
  }
  if (m_pUpdateDownloader) return;  // a check is under way
  m_pUpdateDownloader = new FileDownloader(QUrl(m_strVersionUrl), m_common.dialogParent(), 15000);
  QObject::connect(m_pUpdateDownloader, &FileDownloader::downloaded, m_common.dialogParent(), [this] {
    const QByteArray data = m_pUpdateDownloader->downloadedData();
    m_pUpdateDownloader->deleteLater();
    m_pUpdateDownloader = nullptr;
    // No answer (no network, a wrong address) leaves the last copy as it is.
    if (!data.isEmpty()) {
      storeVersionFile(data);
      readVersionFile();
    } else {
      m_bVersionKnown = false;
    }
    showUpdateInformation(true);
  });
}

void CStartPageController::showForcedNews() {
  const QString timer = m_common.userFolder() + QStringLiteral("newstimer.ini");
  const uint32_t stored = CReadOnlySettings(timer).value(QStringLiteral("Time"), 0).toUInt();
  if (m_strForcedNewsText.isEmpty()) return;
  const uint32_t now = uint32_t(QDateTime::currentSecsSinceEpoch());
  if (m_iForcedNewsHours != 0 && uint32_t(now - stored) < uint32_t(m_iForcedNewsHours) * 3600u) return;
  m_common.inform(Tr("Forced News Title"), m_strForcedNewsText, Tr("Fenster schliessen"));
  UpdateSettingsFile(timer, [&](QSettings& s) { s.setValue(QStringLiteral("Time"), now); });
}

void CStartPageController::openHomepage() {
  m_app.mainWindow().addToCounter(QStringLiteral("m_iHomepageOpened"), 1);
  if (m_strHomepageUrl.isEmpty()) return;
  QString text = TranslatedOr("HDRMainWindow", "Homepage URL", QStringLiteral("CODE_HOMEPAGEURL"));
  text.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_strHomepageUrl);
  MainWindowLog(QStringLiteral("Homepage: ") + text);
  m_host.openUrl(text);
}
