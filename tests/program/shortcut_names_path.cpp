// The names a user reads in English, French and German: Help › the
// shortcut page names each menu entry that has a shortcut as its menu
// shows it, and names the keys in the interface's language (no "Return",
// "PgUp" or "Del" in French or German); every section lists entries (the
// RAW module's its zoom keys), the history's is headed as its window, and
// the menu section names no entry that no menu holds or the menu shows off;
// the welcome window names no expert mode; Extras › Einstellungen lists each
// language in its own name ("Deutsch", "English (GB)", "Français"), the
// same in every interface language.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>

#include <utility>

#include "gui/mainwindow/window_lookup.h"
#include "kit/combobox.h"
#include "mainwindow/main_window.h"
#include "program/user_driver.h"
#include "windows/options/options_window.h"
#include "windows/shortcuts/shortcut_window.h"
#include "windows/welcome/welcome_window.h"

namespace {

using namespace userpath;

QString Language() { return Run().scenario.section(QLatin1Char('_'), -2); }

// The entries of the menu bar's menus, submenus included, that have a
// shortcut: the object name and the text the menu shows.
QList<std::pair<QString, QString>> MenuEntriesWithKeys(HDRMainWindow& w) {
  QList<std::pair<QString, QString>> entries;
  QList<QMenu*> open;
  for (QAction* a : w.menuBar()->actions())
    if (a->menu()) open << a->menu();
  while (!open.isEmpty()) {
    QMenu* menu = open.takeFirst();
    for (QAction* a : menu->actions()) {
      if (a->menu()) open << a->menu();
      if (a->isSeparator() || a->objectName().isEmpty() || a->shortcut().isEmpty()) continue;
      entries << std::make_pair(a->objectName(), a->text().remove(QLatin1Char('&')).trimmed());
    }
  }
  return entries;
}

// One section of the shortcut page: its heading and its entries' names
// and keys, as the page's text gives them.
struct SSection {
  QString heading;
  QList<std::pair<QString, QString>> entries;
};

QList<SSection> Sections(const QString& page) {
  QList<SSection> sections;
  static const QRegularExpression heading(QStringLiteral("<font size=6><u>(.*?)</u></font>"));
  static const QRegularExpression entry(
      QStringLiteral("<font size=5>(.*?)</font><br><font size=4><b>(.*?)</b></font>"));
  const QStringList parts = page.split(QStringLiteral("<br><center><p>"));
  for (const QString& part : parts) {
    const QRegularExpressionMatch h = heading.match(part);
    if (!h.hasMatch()) continue;
    SSection section;
    QTextDocument text;
    text.setHtml(h.captured(1));
    section.heading = text.toPlainText();
    for (auto it = entry.globalMatch(part, h.capturedEnd()); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      QTextDocument name, keys;
      name.setHtml(m.captured(1));
      keys.setHtml(m.captured(2));
      section.entries << std::make_pair(name.toPlainText(), keys.toPlainText());
    }
    sections << section;
  }
  return sections;
}

// Every section of the page lists entries, the RAW module's its two zoom
// keys; the history's is headed with the history window's own name; the
// menu section names only entries a menu holds and none the menu shows
// off for this edition.
void CheckSections(HDRMainWindow& w, const QString& page, const QList<std::pair<QString, QString>>& menuEntries) {
  const QList<SSection> sections = Sections(page);
  Check(sections.size() == 7, QStringLiteral("%1: the page has %2 sections").arg(Language()).arg(sections.size()));
  auto tr = [](const char* key) { return QCoreApplication::translate("HDRShortcutWindow", key); };
  for (const SSection& s : sections) {
    std::printf("%s: section \"%s\" with %d entries\n", qPrintable(Language()), qPrintable(s.heading),
                int(s.entries.size()));
    Check(!s.entries.isEmpty(), QStringLiteral("%1: the section \"%2\" is empty").arg(Language(), s.heading));
  }
  for (const SSection& s : sections) {
    if (s.heading == tr("Category [RawModule]")) {
      QStringList keys;
      for (const auto& e : s.entries) keys << e.second;
      Check(s.entries.size() == 2, QStringLiteral("%1: the RAW module's section lists %2")
                                       .arg(Language(), keys.join(QStringLiteral("; "))));
    }
    if (s.heading == tr("Category [Menu]")) {
      QStringList menus;
      for (const auto& e : menuEntries) menus << e.second;
      for (const auto& e : s.entries)
        Check(menus.contains(e.first), QStringLiteral("%1: the page lists \"%2\" (%3), which no menu holds")
                                           .arg(Language(), e.first, e.second));
      const QAction* homepage = w.findChild<QAction*>(QStringLiteral("homepageAct"));
      if (homepage && !homepage->isEnabled())
        for (const auto& e : s.entries)
          Check(e.first != homepage->text().remove(QLatin1Char('&')).trimmed(),
                QStringLiteral("%1: the page lists %2 for the homepage entry, which is off")
                    .arg(Language(), e.second));
    }
  }
  const QString history = tr("Category [HistoryViewer]");
  const QString window = QCoreApplication::translate("HDRHistoryView", "History Viewer");
  Check(history == window, QStringLiteral("%1: the history's section is headed \"%2\", its window is \"%3\"")
                               .arg(Language(), history, window));
}

// The shortcut page: every menu entry with a shortcut named as its menu
// names it, the keys in the interface's words.
CUser::Step ReadShortcutPage(HDRMainWindow& w) {
  return [&w](QWidget* modal) {
    auto* window = qobject_cast<HDRShortcutWindow*>(modal);
    if (!Check(window != nullptr, QStringLiteral("the shortcut page expected, got ") + modal->objectName())) {
      modal->close();
      return;
    }
    WaitShown(window, QStringLiteral("the shortcut page"));
    Shot(QStringLiteral("shortcut_page"));
    const QString text = window->m_pTextBrowser->toPlainText();
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QList<std::pair<QString, QString>> entries = MenuEntriesWithKeys(w);
    QStringList differ;
    for (const auto& [name, shown] : entries)
      if (!lines.contains(shown)) differ << QStringLiteral("%1 \"%2\"").arg(name, shown);
    std::printf("%s: %d of %d menu entries with a shortcut named on the page as in their menu\n",
                qPrintable(Language()), int(entries.size() - differ.size()), int(entries.size()));
    Check(entries.size() >= 10, QStringLiteral("only %1 menu entries have a shortcut").arg(entries.size()));
    Check(differ.isEmpty(), QStringLiteral("%1: the shortcut page names these menu entries otherwise:\n%2")
                                .arg(Language(), differ.join(QLatin1Char('\n'))));
    CheckSections(w, window->m_strPage, entries);
    if (Language() != QLatin1String("en_GB"))
      for (const char* code : {"Return", "PgUp", "PgDown", "Del"})
        Check(!text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(code)))),
              QStringLiteral("%1: the shortcut page shows the key's code name \"%2\"").arg(Language(), code));
    if (Language() == QLatin1String("fr_FR"))
      for (const char* shown :
           {"Mappage tonal/post-traitement", "Enregistrer l'image résultat...", "Développement RAW"})
        Check(lines.contains(QString::fromUtf8(shown)),
              QStringLiteral("the French shortcut page has no entry \"%1\"").arg(QString::fromUtf8(shown)));
    if (!ClickCentre(window->m_pCloseButton)) window->close();
    WaitFor([window] { return !window->isVisible(); }, QStringLiteral("Close ends the shortcut page"), 10000);
  };
}

// The options' language list, opened with the mouse: each language in its
// own name. Cancel leaves the options as they were.
CUser::Step ReadLanguageList() {
  return [](QWidget* modal) {
    auto* options = qobject_cast<HDROptionsWindow*>(modal);
    if (!Check(options != nullptr, QStringLiteral("the options window expected, got ") + modal->objectName())) {
      modal->close();
      return;
    }
    WaitShown(options, QStringLiteral("the options window"));
    auto* tabs = options->findChild<QTabWidget*>(QStringLiteral("options_programm_tab"));
    if (tabs && tabs->currentIndex() != 0) ClickThroughWindow(tabs->tabBar(), tabs->tabBar()->tabRect(0).center());
    GUI::CComboBox* combo = options->m_pLanguageComboBox;
    if (!Check(combo != nullptr && ScrollIntoView(combo), QStringLiteral("the language list is not in view"))) {
      options->close();
      return;
    }
    ClickCentre(combo);
    QAbstractItemView* list = combo->view();
    if (WaitFor([list] { return list->isVisible(); }, QStringLiteral("the language list opens"), 10000)) {
      Shot(QStringLiteral("language_list"));
      const std::pair<const char*, const char*> own[] = {
          {"de_DE", "Deutsch"}, {"en_GB", "English (GB)"}, {"fr_FR", "Français"}};
      for (const auto& [locale, name] : own) {
        const int row = combo->findData(QLatin1String(locale));
        const QString shown = row >= 0 ? list->model()->index(row, 0).data().toString() : QString();
        Check(shown == QString::fromUtf8(name),
              QStringLiteral("%1: the list names %2 \"%3\", not \"%4\"")
                  .arg(Language(), QLatin1String(locale), shown, QString::fromUtf8(name)));
      }
      if (QWidget* popup = QApplication::activePopupWidget()) Key(popup, Qt::Key_Escape);
      WaitFor([list] { return !list->isVisible(); }, QStringLiteral("Escape closes the language list"), 10000);
    }
    if (!ClickInScrollArea(options->m_pCancelButton)) options->close();
    WaitFor([options] { return !options->isVisible(); }, QStringLiteral("Cancel ends the options"), 10000);
  };
}

QStringList Arguments() {
  QDir().mkpath(QDir::homePath() + QStringLiteral("/Vexo"));
  QSettings(QDir::homePath() + QStringLiteral("/Vexo/language.ini"), QSettings::IniFormat)
      .setValue(QStringLiteral("locale"), Language());
  return {};
}

// The welcome window the start showed points to the dock on the right
// without naming its expert mode, which no control opens.
void CheckWelcome(HDRMainWindow& w) {
  auto* welcome = w.findChild<HDRWelcomeWindow*>();
  if (!Check(welcome != nullptr && welcome->m_pTextBrowser, QStringLiteral("no welcome window"))) return;
  const QString text = welcome->m_pTextBrowser->toPlainText();
  const QString expert = QCoreApplication::translate("HDRMainWindow", "Expertenmodus");
  Check(text.size() > 200, QStringLiteral("%1: the welcome window reads \"%2\"").arg(Language(), text));
  Check(!text.contains(expert, Qt::CaseInsensitive),
        QStringLiteral("%1: the welcome window points to the \"%2\"").arg(Language(), expert));
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  if (!WaitShown(&w, QStringLiteral("the main window"))) return;
  CheckWelcome(w);
  user.expect(QStringLiteral("shortcut page"), ReadShortcutPage(w));
  ClickMenu(w, "shortcutWindowAct");
  user.checkDone(QStringLiteral("Hilfe › Shortcuts"));
  user.expect(QStringLiteral("options window"), ReadLanguageList());
  ClickMenu(w, "propertiesAct");
  user.checkDone(QStringLiteral("Extras › Einstellungen"));
}

// CTest: Program.TheShortcutPageNamesEntriesAsTheMenusAndLanguagesTheirOwnNamesInEnglish
// CTest+ shortcut_names_en_GB
VEXO_USER_PATH({QStringLiteral("shortcut_names_en_GB"), [](int) { return Arguments(); }, &Drive, nullptr});
// CTest: Program.TheShortcutPageNamesEntriesAsTheMenusAndLanguagesTheirOwnNamesInFrench
// CTest+ shortcut_names_fr_FR
VEXO_USER_PATH({QStringLiteral("shortcut_names_fr_FR"), [](int) { return Arguments(); }, &Drive, nullptr});
// CTest: Program.TheShortcutPageNamesEntriesAsTheMenusAndLanguagesTheirOwnNamesInGerman
// CTest+ shortcut_names_de_DE
VEXO_USER_PATH({QStringLiteral("shortcut_names_de_DE"), [](int) { return Arguments(); }, &Drive, nullptr});

}  // namespace
