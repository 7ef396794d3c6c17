// The photograph the user came with survives saving, under a window
// manager as on a desktop: photo.jpg opened through Datei › open, Ctrl+E, Accept in the
// compare window and Enter in the save dialog write photo_VEXO.jpg and leave
// photo.jpg as it was; the photo's own name typed without its ending gets
// the replace question, whose "no" keeps the dialog open with the name and
// whose "yes" replaces the file.
#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <memory>

#include "mainwindow/main_window.h"
#include "program/user_driver.h"
#include "support/camera_jpeg.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("photo.jpg")); }

QByteArray Digest(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QStringList Arguments(int) {
  QImage image(640, 480, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgb(x * 255 / 640, y * 255 / 480, 90 + ((x / 24 + y / 24) % 2) * 80));
  Check(testsupport::WriteCameraJpeg(image, Photo(), 90), QStringLiteral("the photo could not be written"));
  return {};
}

QLineEdit* NameField(QFileDialog* dialog) {
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  Check(edit != nullptr, QStringLiteral("the save dialog has no name field"));
  return edit;
}

// Answers the replace question that comes inside the dialog's Return with a
// click on its yes or its no button; `text` receives what it asked.
void AnswerReplaceQuestion(bool yes, std::shared_ptr<QString> text) {
  AnswerModalWhenShown([yes, text](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return false;
    *text = box->text();
    Shot(yes ? QStringLiteral("replace_question_yes") : QStringLiteral("replace_question_no"));
    for (QAbstractButton* b : box->buttons()) {
      const QMessageBox::ButtonRole role = box->buttonRole(b);
      const bool accepting = role == QMessageBox::AcceptRole || role == QMessageBox::YesRole;
      if (accepting == yes) {
        Click(b);
        return true;
      }
    }
    Fail(QStringLiteral("the replace question has no such button: ") + box->text());
    box->reject();
    return true;
  });
}

// Types the name (replacing what the field holds) and presses Return.
void TypeAndReturn(QLineEdit* edit, const QString& name) {
  for (int attempt = 0; attempt < 4 && edit->text() != name; ++attempt) {
    Click(edit);
    Key(edit, Qt::Key_A, Qt::ControlModifier);
    Type(edit, name);
    // A fixed wait: the loop's check is that the dialog's folder list did
    // not clear the name meanwhile.
    QTest::qWait(150);
  }
  if (QWidget* list = QApplication::activePopupWidget()) Key(list, Qt::Key_Escape);
  Key(edit, Qt::Key_Return);
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  // Opened as a user does, so the dialogs remember the photo's folder.
  if (!OpenThroughMenu(w, user, Photo())) return;
  const QByteArray original = Digest(Photo());
  if (!Check(!original.isEmpty(), QStringLiteral("the photo cannot be read"))) return;

  // Ctrl+E, Accept, Enter: the proposal is the result's own name.
  auto folder = std::make_shared<QString>();
  user.expect(QStringLiteral("compare window"), AcceptCompare());
  user.expect(QStringLiteral("save dialog"), [folder](QWidget* modal) {
    QFileDialog* dialog = ExpectSaveDialog(modal);
    if (!dialog) return;
    QLineEdit* edit = NameField(dialog);
    if (!edit) {
      dialog->reject();
      return;
    }
    Shot(QStringLiteral("proposal"));
    Check(edit->text() == QLatin1String("photo_VEXO"), QStringLiteral("the dialog proposes ") + edit->text());
    *folder = dialog->directory().absolutePath();
    Click(edit);
    if (QWidget* list = QApplication::activePopupWidget()) Key(list, Qt::Key_Escape);
    Key(edit, Qt::Key_Return);
    if (!WaitFor([dialog] { return !dialog->isVisible(); }, QStringLiteral("Enter saves the proposal"), 10000))
      dialog->reject();
  });
  if (!Check(PressShortcut(w, "saveResultImageAct"), QStringLiteral("the save action has no shortcut"))) return;
  WaitFor([&] { return user.done(); }, QStringLiteral("the compare window and the save dialog"), 120000);
  user.checkDone(QStringLiteral("saving with Enter"));
  Check(QFileInfo(*folder) == QFileInfo(QFileInfo(Photo()).absolutePath()),
        QStringLiteral("the save dialog opened in ") + *folder + QStringLiteral(", not in the photo's folder"));
  const QString proposed = *folder + QStringLiteral("/photo_VEXO.jpg");
  WaitFor([&] { return QFileInfo(proposed).isFile(); }, QStringLiteral("the result ") + proposed, 60000);
  // A fixed wait: the check below is that the photo does not change in it.
  QTest::qWait(300);
  Check(Digest(Photo()) == original, QStringLiteral("saving with Enter changed photo.jpg"));

  // The photo's name without its ending: asked, "no" keeps the dialog, "yes" replaces.
  auto asked = std::make_shared<QString>();
  auto keptOpen = std::make_shared<bool>(false);
  user.expect(QStringLiteral("compare window"), AcceptCompare());
  user.expect(QStringLiteral("save dialog"), [asked, keptOpen, original](QWidget* modal) {
    QFileDialog* dialog = ExpectSaveDialog(modal);
    if (!dialog) return;
    QLineEdit* edit = NameField(dialog);
    if (!edit) {
      dialog->reject();
      return;
    }
    const QString typed = Work(QStringLiteral("photo"));
    AnswerReplaceQuestion(false, asked);
    TypeAndReturn(edit, typed);
    if (!WaitFor([asked] { return !asked->isEmpty(); }, QStringLiteral("the replace question for photo"), 10000)) {
      dialog->reject();
      return;
    }
    // A fixed wait: the check below is that the dialog does not close in it.
    QTest::qWait(400);
    Shot(QStringLiteral("after_no"));
    *keptOpen = dialog->isVisible() && edit->text() == typed;
    Check(*keptOpen, QStringLiteral("after \"no\" the dialog is closed or lost the name: ") + edit->text());
    Check(Digest(Photo()) == original, QStringLiteral("\"no\" did not keep photo.jpg as it was"));
    asked->clear();
    AnswerReplaceQuestion(true, asked);
    TypeAndReturn(edit, typed);
    if (!WaitFor([dialog] { return !dialog->isVisible(); }, QStringLiteral("\"yes\" closes the dialog"), 10000))
      dialog->reject();
  });
  PressShortcut(w, "saveResultImageAct");
  WaitFor([&] { return user.done(); }, QStringLiteral("the second save's windows"), 120000);
  user.checkDone(QStringLiteral("saving over photo.jpg"));
  Check(asked->contains(QLatin1String("photo.jpg")),
        QStringLiteral("the question does not name photo.jpg: ") + *asked);
  Check(*keptOpen, QStringLiteral("\"no\" did not keep the dialog"));
  WaitFor([&] { return Digest(Photo()) != original && !Digest(Photo()).isEmpty(); },
          QStringLiteral("\"yes\" replaces photo.jpg"), 60000);
  Shot(QStringLiteral("replaced"));
}

// CTest: Program.SavingNeverReplacesThePhotoWithoutAskingUnderAWindowManager save_over_source ENV
// CTest+ VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("save_over_source"), &Arguments, &Drive, nullptr});

}  // namespace
