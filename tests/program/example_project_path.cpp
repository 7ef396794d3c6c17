// A new user opens the shipped example projects: Datei › "Beispiel laden"
// (the second entry) opens the moonlit town in the post-processing stage;
// after an edit, "Projekt speichern" (Ctrl+S) writes nothing and tells the
// user that an example cannot be overwritten, "Projekt speichern unter..."
// (Ctrl+Shift+S) writes a copy of it into the user's folder, each leaving
// the example's files as they were, and the first entry then opens the
// mountain lake without a question about the example.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>

#include <map>

#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "mainwindow/series_link.h"
#include "series/exposure_series.h"
#include "windows/presets/presets_dock.h"
#include "program/user_driver.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

// The bytes of every file below a folder, by path.
std::map<QString, QByteArray> FilesBelow(const QString& root) {
  std::map<QString, QByteArray> out;
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    if (f.open(QIODevice::ReadOnly)) out[f.fileName()] = f.readAll();
  }
  return out;
}

bool Shows(HDRMainWindow& w, const char* fileName) {
  return SeriesOpen(w) && w.workspace().series()->master()->GetFileName() == QLatin1String(fileName);
}

void Session(HDRMainWindow& w, CUser& user) {
  const QString examples = QDir::currentPath() + QStringLiteral("/examples/vexo");
  if (!Check(QFileInfo(examples + QStringLiteral("/2.vexoProject")).isFile(),
             QStringLiteral("no example project ships in ") + examples))
    return;
  const std::map<QString, QByteArray> shipped = FilesBelow(examples);

  ClickMenu(w, "example2Act");
  if (!WaitFor([&] { return Shows(w, "Mondnacht.tif"); }, QStringLiteral("example 2 opens"))) return;
  SettledPreview(winlookup::Preview(w));
  Shot(QStringLiteral("example_2"));
  Check(winlookup::Action(w, "postProcessingAct")->isChecked(),
        QStringLiteral("example 2 opens outside post-processing"));
  Check(w.workspace().series()->master()->m_iWidth == 1500 && w.workspace().series()->master()->m_iHeight == 1000,
        QStringLiteral("example 2 is %1 x %2")
            .arg(w.workspace().series()->master()->m_iWidth)
            .arg(w.workspace().series()->master()->m_iHeight));

  // An edit: a preset tile, which makes the work unsaved.
  HDRPresetsDockWidget* dock = PresetsDockWithTiles(w);
  if (!dock) return;
  if (!Check(ClickCategoryTile(dock, QStringLiteral("monochrome")) != nullptr,
             QStringLiteral("no monochrome tile")))
    return;
  if (!WaitFor([&] { return winlookup::Action(w, "saveProjectAct")->isEnabled(); },
               QStringLiteral("the edit is unsaved work")))
    return;
  Shot(QStringLiteral("example_2_edited"));

  // Ctrl+S: the example is not overwritten, the user is told so, and no
  // file is written into the work folder either.
  const QStringList workBefore = QDir(Run().work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  user.expect(QStringLiteral("box saying the example cannot be overwritten"), [](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!Check(box != nullptr,
               QStringLiteral("a message box expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    if (!WaitShown(box, QStringLiteral("the box about the example"))) return;
    Shot(QStringLiteral("example_not_overwritten"));
    const QString text =
        QCoreApplication::translate("HDRMainWindow", "Beispielprojekte können nicht überschrieben werden.");
    Check(box->text() == text, QStringLiteral("the box reads: ") + box->text());
    AnswerButton(QCoreApplication::translate("HDRMainWindow", "Ok"))(modal);
  });
  PressShortcut(w, "saveProjectAct");
  if (!WaitFor([&] { return user.done(); }, QStringLiteral("Ctrl+S on the example tells the user"))) return;
  user.checkDone(QStringLiteral("Projekt speichern"));
  Check(FilesBelow(examples) == shipped, QStringLiteral("Ctrl+S changed the shipped example"));
  Check(QDir(Run().work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) == workBefore,
        QStringLiteral("Ctrl+S on the example wrote into the work folder"));
  Check(winlookup::Action(w, "saveProjectAct")->isEnabled(),
        QStringLiteral("Ctrl+S on the example dropped the edit"));

  const QString copy = Work(QStringLiteral("my_example.vexoProject"));
  user.expect(QStringLiteral("project dialog"), TypeFileName(copy));
  PressShortcut(w, "saveProjectAsAct");
  user.checkDone(QStringLiteral("Projekt speichern unter..."));
  WaitFor(
      [&] { return QFileInfo(copy).isFile() && QFileInfo(Work(QStringLiteral("my_example.vexodata"))).isDir(); },
      QStringLiteral("the copy is written"), 30000);
  Check(FilesBelow(examples) == shipped, QStringLiteral("saving as changed the shipped example"));

  ClickMenu(w, "example1Act");
  user.checkDone(QStringLiteral("Datei › Beispiel laden (1)"));
  if (!WaitFor([&] { return Shows(w, "Bergsee.tif"); }, QStringLiteral("example 1 opens"))) return;
  SettledPreview(winlookup::Preview(w));
  Shot(QStringLiteral("example_1"));
  Check(FilesBelow(examples) == shipped, QStringLiteral("opening the examples changed them"));
}

}  // namespace

// CTest: Program.AnExampleProjectOpensFromTheFileMenuAndIsSavedAsACopy example_project
VEXO_USER_PATH({QStringLiteral("example_project"), [](int) { return QStringList{}; },
                [](HDRMainWindow& w, CUser& user, int) { Session(w, user); }, nullptr});
