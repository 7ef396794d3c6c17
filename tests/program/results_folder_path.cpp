// Started on a photo, the user types a results folder into the options'
// program page (Extras › Einstellungen, "OK"), then saves the result and
// types only a file name into the save dialog. The file lands in the
// results folder, whole (it reads back at the photo's size), and the
// options file keeps the folder under its key.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "kit/combobox.h"
#include "mainwindow/main_window.h"
#include "program/options_steps.h"
#include "program/user_driver.h"
#include "util/desktop_utils.h"
#include "windows/options/options_window.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("harbour.jpg")); }
QString Results() { return Work(QStringLiteral("results")); }

QStringList Arguments(int) {
  QImage photo(480, 320, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(30 + x / 3, 50 + y / 2, 140));
  Check(photo.save(Photo(), "JPG", 95), QStringLiteral("the photo could not be written"));
  Check(QDir().mkpath(Results()), QStringLiteral("the results folder could not be made"));
  return {Photo()};
}

// The program page's results line: clicked, emptied and typed, then "OK".
void SetResultsFolder(HDRMainWindow& w, CUser& user, const QString& folder) {
  user.expect(QStringLiteral("options window"), [folder](QWidget* modal) {
    HDROptionsWindow* options =
        ShowOptionsPage(modal, &HDROptionsWindow::m_pProgramPage, QStringLiteral("program"));
    if (!options) return;
    GUI::CLineEdit* line = options->m_pStandardPathEdit[eResultsPath];
    if (!WaitFor([line] { return line && line->isVisible(); }, QStringLiteral("the results line shows"), 10000))
      return options->close(), void();
    // A user who finds the line not yet focused clicks and types again.
    for (int attempt = 0; attempt < 4 && line->text() != folder; ++attempt) {
      Click(line);
      (void)QTest::qWaitFor([line] { return line->hasFocus(); }, 2000);
      Key(line, Qt::Key_A, Qt::ControlModifier);
      Type(line, folder);
      Key(line, Qt::Key_Tab);
    }
    Check(line->text() == folder, QStringLiteral("the results line reads \"%1\"").arg(line->text()));
    Shot(QStringLiteral("results_folder"));
    Click(options->m_pConfirmButton);
  });
  ClickMenu(w, "propertiesAct");
  user.checkDone(QStringLiteral("Extras › Einstellungen"));
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  SetResultsFolder(w, user, Results());
  const QString written = Results() + QStringLiteral("/in_results.jpg");
  if (!SaveResult(w, user, TypeFileName(QStringLiteral("in_results.jpg")), written)) return;
  Shot(QStringLiteral("saved"));
  const QImage saved(written);
  Check(saved.size() == QSize(480, 320),
        QStringLiteral("the result in the results folder reads %1 x %2").arg(saved.width()).arg(saved.height()));
  Check(!QFileInfo::exists(QFileInfo(Photo()).absolutePath() + QStringLiteral("/in_results.jpg")),
        QStringLiteral("the result went beside the photo as well"));
  const QSettings file(UserFolderPath() + QStringLiteral("options.ini"), QSettings::IniFormat);
  Check(file.value(QStringLiteral("paths/results")).toString() == Results(),
        QStringLiteral("the options file keeps the results folder as \"%1\"")
            .arg(file.value(QStringLiteral("paths/results")).toString()));
}

// CTest: Program.TheOptionsResultsFolderTakesTheSavedResult results_folder
VEXO_USER_PATH({QStringLiteral("results_folder"), &Arguments, &Drive, nullptr});

}  // namespace
