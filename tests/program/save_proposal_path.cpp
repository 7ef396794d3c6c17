// On a fresh home no dialog has a folder to remember: a photo opened from
// the command line, Ctrl+E and Accept in the compare window bring up the
// save dialog in the photo's own folder with the result's name, and Enter
// writes the result there.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "mainwindow/main_window.h"
#include "program/user_driver.h"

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

}  // namespace
