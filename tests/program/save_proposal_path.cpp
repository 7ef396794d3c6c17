// On a fresh home no dialog has a folder to remember: a photo opened from
// the command line, Ctrl+E and Accept in the compare window bring up the
// save dialog in the photo's own folder with the result's name, and Enter
// writes the result there.
//
// A save into a folder of the kernel's files fails and leaves no trace
// where dialogs start: the result typed as "/proc/x.jpg" is refused, then
// File › load single image… opens in an ordinary folder and answers; after
// a restart on a home whose toolkit settings and program memory already
// name /proc as the last folder, the open dialog starts elsewhere too.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include <memory>

#include "mainwindow/main_window.h"
#include "program/user_driver.h"
#include "util/desktop_utils.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("photo.jpg")); }
QString PhotoFolder() { return QFileInfo(Photo()).absolutePath(); }

QStringList Arguments(int) {
  QImage image(480, 320, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(40 + x / 3, 60 + y / 2, 120));
  Check(image.save(Photo(), "JPG", 92), QStringLiteral("the photo could not be written"));
  return {Photo()};
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  auto folder = std::make_shared<QString>();
  user.expect(QStringLiteral("compare window"), AcceptCompare());
  user.expect(QStringLiteral("save dialog"), [folder](QWidget* modal) {
    QFileDialog* dialog = ExpectSaveDialog(modal);
    if (!dialog) return;
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!Check(edit != nullptr, QStringLiteral("the save dialog has no name field"))) return dialog->reject();
    // The dialog lists its folder while it opens; the check waits for its name.
    WaitFor([edit] { return !edit->text().isEmpty(); }, QStringLiteral("the dialog proposes a name"), 10000);
    Shot(QStringLiteral("proposal"));
    *folder = dialog->directory().absolutePath();
    Check(edit->text() == QLatin1String("photo_VEXO"), QStringLiteral("the dialog proposes ") + edit->text());
    // Elsewhere (the file system's root) Enter would write there: the
    // user cancels instead.
    if (!Check(
            QFileInfo(*folder) == QFileInfo(PhotoFolder()),
            QStringLiteral("the save dialog opened in ") + *folder + QStringLiteral(", not in ") + PhotoFolder()))
      return dialog->reject();
    Click(edit);
    if (QWidget* list = QApplication::activePopupWidget()) Key(list, Qt::Key_Escape);
    Key(edit, Qt::Key_Return);
    if (!WaitFor([dialog] { return !dialog->isVisible(); }, QStringLiteral("Enter saves the proposal"), 10000))
      dialog->reject();
  });
  if (!PressShortcut(w, "saveResultImageAct")) return;
  WaitFor([&] { return user.done(); }, QStringLiteral("the compare window and the save dialog"), 120000);
  user.checkDone(QStringLiteral("Ctrl+E"));
  const QString written = PhotoFolder() + QStringLiteral("/photo_VEXO.jpg");
  if (!WaitFor([&] { return QFileInfo(written).isFile(); }, QStringLiteral("the result ") + written, 60000))
    return;
  Check(QImage(written).size() == QSize(480, 320), QStringLiteral("the result beside the photo is not whole"));
  Shot(QStringLiteral("saved"));
}

// CTest: Program.OnAFreshHomeTheSaveDialogOpensInThePhotosFolder save_proposal
VEXO_USER_PATH({QStringLiteral("save_proposal"), &Arguments, &Drive, nullptr});

// --- special_folder_save ----------------------------------------------------------------

const QString kSpecial = QStringLiteral("/proc");

bool UnderSpecial(const QString& path) {
  const QString clean = QDir::cleanPath(path);
  return clean == kSpecial || clean.startsWith(kSpecial + QLatin1Char('/'));
}

// The toolkit's own memory of the file dialogs' last folder.
QString ToolkitLastFolder() {
  return QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
      .value(QStringLiteral("FileDialog/lastVisited"))
      .toUrl()
      .toLocalFile();
}

QString ProgramLastFolder() {
  return QSettings(UserFolderPath() + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat)
      .value(QStringLiteral("lastDialogPath"))
      .toString();
}

// The toolkit's memory is rewritten by every dialog; the program's own is
// rewritten only by a choice, and one from before that names /proc is
// passed over (the dialog's start shows it).
void CheckNoSpecialMemory(const QString& when, bool program) {
  Check(!UnderSpecial(ToolkitLastFolder()),
        QStringLiteral("%1 the toolkit's dialogs remember %2").arg(when, ToolkitLastFolder()));
  Check(!program || !UnderSpecial(ProgramLastFolder()),
        QStringLiteral("%1 the program's dialogs remember %2").arg(when, ProgramLastFolder()));
}

// File › load single image…: the dialog shows an ordinary folder, lists it
// and takes Escape within a bounded wait.
void OpenDialogAnswers(HDRMainWindow& w, CUser& user) {
  QString shown;
  user.expect(QStringLiteral("open dialog"), [&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!Check(dialog != nullptr, QStringLiteral("the open dialog expected"))) return modal->close(), void();
    if (!WaitShown(dialog, QStringLiteral("the open dialog"))) return dialog->reject();
    shown = dialog->directory().absolutePath();
    Shot(QStringLiteral("open_dialog"));
    Check(!UnderSpecial(shown) && QFileInfo(shown).isDir() && QFileInfo(shown).isReadable(),
          QStringLiteral("the open dialog starts in ") + shown);
    if (!Key(dialog, Qt::Key_Escape)) dialog->reject();
  });
  ClickMenu(w, "loadImageAct");
  WaitFor([&] { return user.done(); }, QStringLiteral("the open dialog answers and is left"), 30000);
  user.checkDone(QStringLiteral("File › load single image…"));
}

QStringList SpecialArguments(int session) {
  if (session == 2) {
    // As an earlier version left them: both memories name /proc.
    QSettings toolkit(QSettings::UserScope, QStringLiteral("QtProject"));
    toolkit.setValue(QStringLiteral("FileDialog/lastVisited"), QUrl::fromLocalFile(kSpecial).toString());
    toolkit.sync();
    QDir().mkpath(UserFolderPath());
    QSettings memory(UserFolderPath() + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat);
    memory.setValue(QStringLiteral("lastDialogPath"), kSpecial);
    memory.sync();
  }
  return Arguments(session);
}

void SpecialFolderSave(HDRMainWindow& w, CUser& user, int session) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  if (session == 2) {
    OpenDialogAnswers(w, user);
    CheckNoSpecialMemory(QStringLiteral("after the restart"), false);
    return;
  }
  const QString target = kSpecial + QStringLiteral("/x.jpg");
  // The failed write is told in the progress window or in a box after it.
  CProgressReportWatch report;
  bool boxAnswered = false;
  AnswerModalWhenShown([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return false;
    Shot(QStringLiteral("save_failed_box"));
    boxAnswered = true;
    AnswerButton(QStringLiteral("OK"))(box);
    return true;
  });
  user.expect(QStringLiteral("compare window"), AcceptCompare());
  user.expect(QStringLiteral("save dialog"), TypeFileName(target));
  if (!PressShortcut(w, "saveResultImageAct")) return;
  if (!WaitFor([&] { return user.done() && (report.continued() || boxAnswered); },
               QStringLiteral("the failed save is told"), 120000))
    return;
  user.checkDone(QStringLiteral("Ctrl+E"));
  WaitFor([] { return QApplication::activeModalWidget() == nullptr; }, QStringLiteral("the save's windows close"),
          30000);
  Check(!QFileInfo::exists(target), QStringLiteral("a result was written to ") + target);
  CheckNoSpecialMemory(QStringLiteral("after the failed save"), true);
  OpenDialogAnswers(w, user);
}

// CTest: Program.AFailedSaveIntoProcLeavesEveryOpenDialogInAnOrdinaryFolder special_folder_save SESSIONS 2
VEXO_USER_PATH({QStringLiteral("special_folder_save"), &SpecialArguments, &SpecialFolderSave, nullptr});

}  // namespace
