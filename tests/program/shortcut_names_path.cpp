// The names a user reads in English, French and German: Help › the
// shortcut page names each menu entry that has a shortcut as its menu
// shows it, and names the keys in the interface's language (no "Return",
// "PgUp" or "Del" in French or German); Extras › Einstellungen lists each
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

#include <utility>

#include "gui/mainwindow/window_lookup.h"
#include "kit/combobox.h"
#include "mainwindow/main_window.h"
#include "program/user_driver.h"
#include "windows/options/options_window.h"
#include "windows/shortcuts/shortcut_window.h"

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

void Drive(HDRMainWindow& w, CUser& user, int) {
  if (!WaitShown(&w, QStringLiteral("the main window"))) return;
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
