// The display language: a start with "locale=en_GB" in the language file
// shows the menus in English; French chosen in Extras › Einstellungen and
// kept with OK tells the user that a restart is needed, and the next start
// shows the menus in French.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "kit/combobox.h"
#include "mainwindow/main_window.h"
#include "program/options_steps.h"
#include "program/user_driver.h"
#include "windows/options/options_window.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

QStringList MenuTitles(HDRMainWindow& w) {
  QStringList titles;
  for (QAction* a : w.menuBar()->actions()) titles << a->text();
  return titles;
}

void CheckMenus(HDRMainWindow& w, const QStringList& expected, const QString& language) {
  const QStringList titles = MenuTitles(w);
  for (const QString& t : expected)
    Check(titles.contains(t),
          QStringLiteral("%1: no menu \"%2\" in %3").arg(language, t, titles.join(QStringLiteral(", "))));
  Check(winlookup::Action(w, "exitAct") &&
            winlookup::Action(w, "exitAct")->text() ==
                (language == QLatin1String("en_GB") ? QStringLiteral("Quit") : QStringLiteral("Quitter")),
        QStringLiteral("%1: the quit entry reads \"%2\"")
            .arg(language, winlookup::Action(w, "exitAct") ? winlookup::Action(w, "exitAct")->text() : QString()));
}

void Drive(HDRMainWindow& w, CUser& user, int session) {
  if (!WaitShown(&w, QStringLiteral("the main window"))) return;
  if (session == 2) {
    CheckMenus(w, {QStringLiteral("Fichier"), QStringLiteral("Édition"), QStringLiteral("Affichage")},
               QStringLiteral("fr_FR"));
    Shot(QStringLiteral("french"));
    return;
  }
  CheckMenus(w, {QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("View")}, QStringLiteral("en_GB"));
  Shot(QStringLiteral("english"));

  user.expect(QStringLiteral("options window"), [&user](QWidget* modal) {
    auto* options = qobject_cast<HDROptionsWindow*>(modal);
    if (!Check(options != nullptr,
               QStringLiteral("the options window expected, got ") + modal->metaObject()->className()))
      return modal->close(), void();
    WaitShown(options);
    // The language sits on the program page, the first tab.
    auto* tabs = options->findChild<QTabWidget*>(QStringLiteral("options_programm_tab"));
    if (tabs && tabs->currentIndex() != 0)
      Click(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    GUI::CComboBox* combo = options->m_pLanguageComboBox;
    if (!Check(combo && combo->isVisible(), QStringLiteral("the language list is not shown")))
      return options->close(), void();
    const int french = combo->findData(QStringLiteral("fr_FR"));
    if (!Check(french >= 0, QStringLiteral("French is not offered"))) return options->close(), void();
    // The keyboard walks the list to French, with no window in the way; the
    // OK tells once that a restart is needed, in a window of its own. The
    // keys are pressed after this step returns, so the user can look at
    // that window.
    QTimer::singleShot(0, options, [&user, options, combo, french] {
      TabTo(combo);
      for (int guard = 0; guard < combo->count() && combo->currentIndex() != french; ++guard)
        Key(combo, combo->currentIndex() < french ? Qt::Key_Down : Qt::Key_Up);
      Check(combo->currentIndex() == french, QStringLiteral("French could not be chosen"));
      Shot(QStringLiteral("french_chosen"));
      user.expect(QStringLiteral("restart notice"), [](QWidget* notice) {
        bool told = false;
        for (QLabel* l : notice->findChildren<QLabel*>())
          if (l->text().contains(QStringLiteral("restart"), Qt::CaseInsensitive)) told = true;
        Check(told, QStringLiteral("the notice does not say a restart is needed"));
        AnswerButton(QStringLiteral("OK"))(notice);
      });
      Click(options->m_pConfirmButton);
    });
  });
  ClickMenu(w, "propertiesAct");
  user.checkDone(QStringLiteral("Extras › Einstellungen"));
  Check(QSettings(LanguageFile(), QSettings::IniFormat).value(QStringLiteral("locale")).toString() ==
            QStringLiteral("fr_FR"),
        QStringLiteral("the language file does not name French after the options"));
}

// CTest: Program.MenusSpeakTheLanguageOfTheLanguageFileAndTheOptionsChangeItForTheNextStart language SESSIONS 2
VEXO_USER_PATH({QStringLiteral("language"),
                [](int session) {
                  if (session == 1) {
                    QDir().mkpath(QDir::homePath() + QStringLiteral("/Vexo"));
                    QSettings language(LanguageFile(), QSettings::IniFormat);
                    language.setValue(QStringLiteral("locale"), QStringLiteral("en_GB"));
                  }
                  return QStringList();
                },
                &Drive, nullptr});

}  // namespace
