// Tools › Settings… as a user changes a setting there: the display language
// French chosen with the mouse, then one click on OK writes the choice into
// the language file and closes the window; a notice then tells once that a
// restart is needed. And the path files of its export page start in the last folder the
// program's dialogs used, the export keeping the folder it saved into.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "kit/combobox.h"
#include "mainwindow/main_window.h"
#include "program/options_steps.h"
#include "program/user_driver.h"
#include "util/desktop_utils.h"
#include "windows/options/options_window.h"

namespace {

using namespace userpath;

QString StoredLocale() {
  return QSettings(LanguageFile(), QSettings::IniFormat).value(QStringLiteral("locale")).toString();
}

void LanguageWithOneOk(HDRMainWindow& w, CUser& user, int) {
  if (!WaitShown(&w, QStringLiteral("the main window"))) return;
  HDROptionsWindow* shown = nullptr;
  bool confirmed = false;
  user.expect(QStringLiteral("settings window"), [&](QWidget* modal) {
    HDROptionsWindow* options =
        ShowOptionsPage(modal, &HDROptionsWindow::m_pProgramPage, QStringLiteral("program"));
    if (!options) return;
    shown = options;
    GUI::CComboBox* combo = options->m_pLanguageComboBox;
    const int french = combo ? combo->findData(QStringLiteral("fr_FR")) : -1;
    if (!Check(french >= 0, QStringLiteral("French is not offered"))) return options->close(), void();
    // The mouse picks French and then OK, after this step returns. Nothing
    // stands between the two: a window opening at the pick fails the run as
    // one nobody expected. The OK stores the choice and closes the window;
    // only then a notice tells once that a restart is needed.
    QTimer::singleShot(0, options, [&, options, combo, french] {
      if (!ChooseItem(combo, french)) return;
      Shot(QStringLiteral("french_chosen"));
      user.expect(QStringLiteral("restart notice"), [options](QWidget* notice) {
        Check(!options->isVisible(), QStringLiteral("the settings window is still open behind the notice"));
        Check(StoredLocale() == QLatin1String("fr_FR"),
              QStringLiteral("the language file names %1 while the notice shows").arg(StoredLocale()));
        bool told = false;
        for (QLabel* l : notice->findChildren<QLabel*>())
          if (l->text().contains(QStringLiteral("restart"), Qt::CaseInsensitive)) told = true;
        Check(told, QStringLiteral("the notice does not say a restart is needed"));
        Shot(QStringLiteral("restart_notice"));
        AnswerButton(QStringLiteral("OK"))(notice);
      });
      confirmed = Click(options->m_pConfirmButton);
    });
  });
  ClickMenu(w, "propertiesAct");
  if (!WaitFor([&] { return confirmed; }, QStringLiteral("OK is clicked"))) return;
  // One OK: the window goes and the choice is stored.
  WaitFor([&] { return shown && !shown->isVisible(); }, QStringLiteral("one OK closes the settings window"),
          10000);
  user.checkDone(QStringLiteral("Tools › Settings…"));
  Check(StoredLocale() == QLatin1String("fr_FR"),
        QStringLiteral("the language file names %1 after one OK").arg(StoredLocale()));
  Shot(QStringLiteral("closed"));
}

// CTest: Program.ALanguageChosenInTheSettingsIsStoredWithOneOk settings_one_ok
VEXO_USER_PATH({QStringLiteral("settings_one_ok"),
                [](int) {
                  QDir().mkpath(UserFolderPath());
                  QSettings language(LanguageFile(), QSettings::IniFormat);
                  language.setValue(QStringLiteral("locale"), QStringLiteral("en_GB"));
                  return QStringList();
                },
                &LanguageWithOneOk, nullptr});

// --- settings_path_files ----------------------------------------------------------------

// The path files of the settings' export page: "Export paths" opens its save
// dialog in the last folder the program's dialogs used and keeps the folder
// the user saves into; "Import paths" then opens there.
QString LastFolder() { return Work(QStringLiteral("last")); }
QString OtherFolder() { return Work(QStringLiteral("other")); }

QString StoredDialogFolder() {
  return QSettings(UserFolderPath() + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat)
      .value(QStringLiteral("lastDialogPath"))
      .toString();
}

bool SameFolder(const QString& a, const QString& b) {
  return !a.isEmpty() && QDir(a).canonicalPath() == QDir(b).canonicalPath();
}

void PathFilesStartInTheLastFolder(HDRMainWindow& w, CUser& user, int) {
  if (!WaitShown(&w, QStringLiteral("the main window"))) return;
  const QString written = OtherFolder() + QStringLiteral("/editors.pth");
  QString exportStart, importStart;
  bool done = false;
  user.expect(QStringLiteral("settings window"), [&](QWidget* modal) {
    HDROptionsWindow* options = ShowOptionsPage(modal, &HDROptionsWindow::m_pExportPage, QStringLiteral("export"));
    if (!options) return;
    QTimer::singleShot(0, options, [&, options] {
      // The export page holds the path files' buttons; each opens its
      // dialog inside the click.
      user.expect(QStringLiteral("path export dialog"), [&](QWidget* dialog) {
        QFileDialog* save = ExpectSaveDialog(dialog);
        if (!save) return;
        exportStart = save->directory().absolutePath();
        TypeFileName(written)(save);
      });
      if (!ClickInScrollArea(options->m_pExportExternalPathes)) return;
      if (!WaitFor([&] { return user.done() && QFileInfo::exists(written); },
                   QStringLiteral("the path file is written")))
        return;
      user.expect(QStringLiteral("path import dialog"), [&](QWidget* dialog) {
        auto* open = qobject_cast<QFileDialog*>(dialog);
        if (!Check(open != nullptr, QStringLiteral("the import dialog expected"))) return dialog->close(), void();
        WaitShown(open);
        importStart = open->directory().absolutePath();
        Key(open, Qt::Key_Escape);
      });
      if (!ClickInScrollArea(options->m_pImportExternalPathes)) return;
      if (!WaitFor([&] { return user.done(); }, QStringLiteral("the import dialog is left"))) return;
      Click(options->m_pCancelButton);
      done = true;
    });
  });
  ClickMenu(w, "propertiesAct");
  if (!WaitFor([&] { return done; }, QStringLiteral("both path-file dialogs were seen"))) return;
  user.checkDone(QStringLiteral("Tools › Settings…"));
  Check(SameFolder(exportStart, LastFolder()),
        QStringLiteral("the export dialog opened in %1, not in the last folder used").arg(exportStart));
  Check(SameFolder(StoredDialogFolder(), OtherFolder()),
        QStringLiteral("the export did not keep its folder: %1").arg(StoredDialogFolder()));
  Check(SameFolder(importStart, OtherFolder()),
        QStringLiteral("the import dialog opened in %1, not where the export saved").arg(importStart));
}

// CTest: Program.TheSettingsPathFilesStartInTheLastFolderAndTheExportKeepsIt settings_path_files
VEXO_USER_PATH({QStringLiteral("settings_path_files"),
                [](int) {
                  QDir().mkpath(LastFolder());
                  QDir().mkpath(OtherFolder());
                  QDir().mkpath(UserFolderPath());
                  QSettings memory(UserFolderPath() + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat);
                  memory.setValue(QStringLiteral("lastDialogPath"), LastFolder());
                  return QStringList();
                },
                &PathFilesStartInTheLastFolder, nullptr});

}  // namespace
