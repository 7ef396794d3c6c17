// Message box: one button notice when the yes text is empty; an unscripted prompt fails the test
// without waiting; security query without ask answers yes without reading options; suppressed query
// answers yes only when allowed; missing options window shows every query and notice; enter esc and
// close answer no; button sizes follow the screen class; notices and errors; get text returns the
// text only when accepted. Prompt: file dialogs start where asked and return the choice.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

#include "kit/gui_services.h"
#include "kit/messagebox.h"
#include "kit/prompt.h"
#include "kit_test_support.h"

using GUI::CDialogPrompt;
using GUI::EPromptKind;
using GUI::SPrompt;
using kittest::ScopedEngine;
using kittest::ScopedPrompt;

namespace {

class FakeOptions : public GUI::IOptionsLink {
 public:
  bool query = true, info = true;
  bool isSecurityQueryChecked() const override { return query; }
  bool isInformationChecked() const override { return info; }
};

// Installs fake options for one test.
class ScopedOptions {
 public:
  ScopedOptions() { context.services.pOptions = &options; }
  FakeOptions options;
  GUI::CScopedGuiServices context;
};

QPushButton* ButtonWithText(QWidget* box, const QString& text) {
  for (QPushButton* b : box->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

SPrompt MakePrompt(EPromptKind kind, const char* title, const char* text, const char* accept, const char* reject,
                   const char* value = "") {
  SPrompt p;
  p.eKind = kind;
  p.strTitle = QString::fromUtf8(title);
  p.strText = QString::fromUtf8(text);
  p.strAccept = QString::fromUtf8(accept);
  p.strReject = QString::fromUtf8(reject);
  p.strValue = QString::fromUtf8(value);
  return p;
}

SPrompt Query() { return MakePrompt(EPromptKind::eQuestion, "t", "q", "Ja", "Nein"); }

// The texts and kind a recorded prompt was asked with.
void ExpectPrompt(const SPrompt& asked, const SPrompt& expected) {
  EXPECT_EQ(asked.eKind, expected.eKind) << GUI::PromptKindName(asked.eKind);
  EXPECT_EQ(asked.strTitle, expected.strTitle);
  EXPECT_EQ(asked.strText, expected.strText);
  EXPECT_EQ(asked.strAccept, expected.strAccept);
  EXPECT_EQ(asked.strReject, expected.strReject);
  EXPECT_EQ(asked.strValue, expected.strValue);
  EXPECT_EQ(asked.bAcceptDefault, expected.bAcceptDefault);
}

}  // namespace

TEST(MessageBox, OneButtonNoticeWhenTheYesTextIsEmpty) {
  HDRMessageBox box(nullptr, QMessageBox::Information, QStringLiteral("T"), QStringLiteral("text"), QString(),
                    QStringLiteral("Ok"));
  EXPECT_EQ(box.buttons().size(), 1);
  EXPECT_EQ(box.m_pAcceptButton, nullptr);
  EXPECT_EQ(box.defaultButton(), box.m_pRejectButton);
  EXPECT_EQ(box.windowFlags() & Qt::WindowFlags(0x103), Qt::WindowFlags(0x103));
  EXPECT_EQ(box.styleSheet(), QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
  box.show();
  ButtonWithText(&box, QStringLiteral("Ok"))->click();
  EXPECT_FALSE(box.isAccepted());

  HDRMessageBox two(nullptr, QMessageBox::Question, QStringLiteral("T"), QStringLiteral("q"), QStringLiteral("Ja"),
                    QStringLiteral("Nein"));
  EXPECT_EQ(two.buttons().size(), 2);
  two.setAcceptDefault();
  EXPECT_EQ(two.defaultButton(), two.m_pAcceptButton);
}

// Every GUI test binary installs a strict prompt: an unscripted box fails the
// test at once and answers as closed instead of waiting for a click.
TEST(MessageBox, AnUnscriptedPromptFailsTheTestWithoutWaiting) {
  bool answer = true;
  EXPECT_NONFATAL_FAILURE(answer = GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", true, false),
                          "unscripted prompt eQuestion");
  EXPECT_FALSE(answer);
  QString text = QStringLiteral("x");
  EXPECT_NONFATAL_FAILURE(text = GUI::GetText(nullptr, "t", "Name:", "preset", "Ok", "Abbrechen"),
                          "unscripted prompt eTextInput");
  EXPECT_TRUE(text.isEmpty());
}

TEST(MessageBox, SecurityQueryWithoutAskAnswersYesWithoutReadingOptions) {
  ScopedPrompt script;  // nothing queued: no box may be asked for
  EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", false, true));
  EXPECT_TRUE(script.prompt.asked().empty());
}

TEST(MessageBox, SuppressedQueryAnswersYesOnlyWhenAllowed) {
  ScopedOptions options;
  ScopedPrompt script;
  options.options.query = false;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", true, true));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::SecurityQuery() -> Security query suppressed.\n");
  EXPECT_TRUE(script.prompt.asked().empty());
  script.prompt.queueNo();
  EXPECT_FALSE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", true, false));
  options.options.query = true;
  script.prompt.queueYes();
  EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", true, true));
  ASSERT_EQ(script.prompt.asked().size(), 2u);
  ExpectPrompt(script.prompt.asked()[1], Query());
}

// Without an options window the query is shown (it used to read the missing
// window's check box).
TEST(MessageBox, MissingOptionsWindowShowsEveryQueryAndNotice) {
  ScopedPrompt script;
  script.prompt.queueYes();
  script.prompt.queueYes();
  EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", true, true));
  GUI::Information(nullptr, "t", "info", "Ok", true, true);
  ASSERT_EQ(script.prompt.asked().size(), 2u);
  EXPECT_EQ(script.prompt.asked()[0].eKind, EPromptKind::eQuestion);
  EXPECT_EQ(script.prompt.asked()[1].eKind, EPromptKind::eInformation);
  EXPECT_EQ(script.prompt.asked()[1].strReject, QStringLiteral("Ok"));
  EXPECT_TRUE(script.prompt.asked()[1].strAccept.isEmpty());
}

// The program's query box: only its yes button answers yes.
TEST(MessageBox, EnterEscAndCloseAnswerNo) {
  using Close = void (*)(QDialog*);
  const Close closes[] = {[](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); },
                          [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, [](QDialog* d) { d->close(); },
                          [](QDialog* d) { ButtonWithText(d, QStringLiteral("Nein"))->click(); }};
  for (Close close : closes) {
    std::unique_ptr<QDialog> box = CDialogPrompt::createDialog(Query());
    box->show();
    close(box.get());
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(CDialogPrompt::answerOf(Query(), *box).bAccepted);
  }
  std::unique_ptr<QDialog> box = CDialogPrompt::createDialog(Query());
  box->show();
  ButtonWithText(box.get(), QStringLiteral("Ja"))->click();
  EXPECT_TRUE(CDialogPrompt::answerOf(Query(), *box).bAccepted);

  SPrompt yesFirst = Query();
  yesFirst.bAcceptDefault = true;
  box = CDialogPrompt::createDialog(yesFirst);
  box->show();
  QTest::keyClick(box.get(), Qt::Key_Return);
  EXPECT_TRUE(CDialogPrompt::answerOf(yesFirst, *box).bAccepted);
}

TEST(MessageBox, ButtonSizesFollowTheScreenClass) {
  struct Case {
    int w, h;
    QSize minimum;
    const char* sheet;
  } cases[] = {{3840, 2160, {110, 30}, "QPushButton{min-width:110px; min-height: 30px}"},
               {2560, 1440, {80, 20}, "QPushButton{min-width:80px; min-height: 20px}"},
               {1920, 1080, {80, 20}, "QPushButton{min-width:80px; min-height: 20px}"}};
  for (const Case& c : cases) {
    ScopedEngine screen(c.w, c.h);
    std::unique_ptr<QDialog> box = CDialogPrompt::createDialog(Query());
    box->show();
    QPushButton* yes = ButtonWithText(box.get(), QStringLiteral("Ja"));
    ASSERT_NE(yes, nullptr);
    EXPECT_GE(yes->width(), c.minimum.width());
    EXPECT_GE(yes->height(), c.minimum.height());
    EXPECT_EQ(box->styleSheet(), QLatin1String(c.sheet));
  }
}

TEST(MessageBox, NoticesAndErrors) {
  {
    ScopedOptions options;
    ScopedPrompt script;
    options.options.info = false;
    testing::internal::CaptureStdout();
    GUI::Information(nullptr, "t", "info", "Ok", true, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::Information() -> Information suppressed.\n");
    GUI::Information(nullptr, "t", "info", "Ok", false, false);  // not shown at all
    GUI::ErrorMessage(nullptr, "t", "error", "Ok", false);
    EXPECT_TRUE(script.prompt.asked().empty());

    script.prompt.queueYes();
    GUI::ShowSystemError(std::runtime_error("disk full"));
    ASSERT_EQ(script.prompt.asked().size(), 1u);
    ExpectPrompt(script.prompt.asked()[0], MakePrompt(EPromptKind::eError, "Critical Error",
                                                      "A system error has occurred: disk full", "", "Ok"));
  }

  // The program's error box: critical icon, one button, the notice sheet.
  struct Case {
    int w, h;
    const char* sheet;
  } cases[] = {{3840, 2160, "QPushButton{min-width:80px; min-height: 30px}"},
               {1920, 1080, "QPushButton{min-width:50px; min-height: 20px}"}};
  for (const Case& c : cases) {
    ScopedEngine screen(c.w, c.h);
    for (EPromptKind kind : {EPromptKind::eError, EPromptKind::eInformation}) {
      const SPrompt p = MakePrompt(kind, "Critical Error", "text", "", "Ok");
      std::unique_ptr<QDialog> dialog = CDialogPrompt::createDialog(p);
      auto* box = qobject_cast<QMessageBox*>(dialog.get());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->windowTitle(), QStringLiteral("Critical Error"));
      EXPECT_EQ(box->text(), QStringLiteral("text"));
      EXPECT_EQ(box->icon(), kind == EPromptKind::eError ? QMessageBox::Critical : QMessageBox::Information);
      EXPECT_EQ(box->buttons().size(), 1);
      EXPECT_EQ(box->styleSheet(), QLatin1String(c.sheet));
    }
  }
}

TEST(MessageBox, GetTextReturnsTheTextOnlyWhenAccepted) {
  const SPrompt p = MakePrompt(EPromptKind::eTextInput, "t", "Name:", "Ok", "Abbrechen", "preset");
  {
    ScopedPrompt script;
    script.prompt.queueText(QStringLiteral("renamed"));
    EXPECT_EQ(GUI::GetText(nullptr, "t", "Name:", "preset", "Ok", "Abbrechen"), QStringLiteral("renamed"));
    ExpectPrompt(script.prompt.asked()[0], p);
    GUI::SPromptAnswer cancelled;
    cancelled.strText = QStringLiteral("typed, then cancelled");
    script.prompt.queue(cancelled);
    EXPECT_TRUE(GUI::GetText(nullptr, "t", "Name:", "preset", "Ok", "Abbrechen").isEmpty());
    script.prompt.queueText(QString());
    EXPECT_TRUE(GUI::GetText(nullptr, "t", "Name:", "preset", "Ok", "Abbrechen").isEmpty());
  }

  // The program's input dialog.
  ScopedEngine screen;
  for (bool accept : {true, false}) {
    std::unique_ptr<QDialog> dialog = CDialogPrompt::createDialog(p);
    auto* d = qobject_cast<QInputDialog*>(dialog.get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->labelText(), QStringLiteral("Name:") + QString(50, QLatin1Char(' ')));
    EXPECT_EQ(d->textValue(), QStringLiteral("preset"));
    EXPECT_EQ(d->okButtonText(), QStringLiteral("Ok"));
    EXPECT_EQ(d->cancelButtonText(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(d->styleSheet(),
              QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};"));
    d->show();
    d->setTextValue(QStringLiteral("renamed"));
    accept ? d->accept() : d->reject();
    const GUI::SPromptAnswer answer = CDialogPrompt::answerOf(p, *d);
    EXPECT_EQ(answer.bAccepted, accept);
    EXPECT_EQ(answer.strText, accept ? QStringLiteral("renamed") : QString());
  }
}

TEST(Prompt, FileDialogsStartWhereAskedAndReturnTheChoice) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString image = dir.filePath(QStringLiteral("a.png"));
  QFile f(image);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
  f.close();

  SPrompt open;
  open.eKind = EPromptKind::eOpenFile;
  open.strTitle = QStringLiteral("Bild einladen");
  open.strValue = dir.path();
  open.strFilters = QStringLiteral("All files (*);;PNG (*.png)");
  open.strSelectedFilter = QStringLiteral("PNG (*.png)");
  std::unique_ptr<QDialog> dialog = CDialogPrompt::createDialog(open);
  auto* files = qobject_cast<QFileDialog*>(dialog.get());
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->windowTitle(), QStringLiteral("Bild einladen"));
  EXPECT_EQ(files->fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(QDir(files->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
  EXPECT_EQ(files->nameFilters(), QStringList({QStringLiteral("All files (*)"), QStringLiteral("PNG (*.png)")}));
  EXPECT_EQ(files->selectedNameFilter(), QStringLiteral("PNG (*.png)"));
  EXPECT_FALSE(CDialogPrompt::answerOf(open, *files).bAccepted);  // not run yet: nothing chosen
  files->selectFile(image);
  static_cast<QDialog*>(files)->accept();  // the file dialog's own accept checks the choice
  GUI::SPromptAnswer answer = CDialogPrompt::answerOf(open, *files);
  EXPECT_TRUE(answer.bAccepted);
  EXPECT_EQ(QFileInfo(answer.strText).canonicalFilePath(), QFileInfo(image).canonicalFilePath());
  EXPECT_EQ(answer.strFilter, QStringLiteral("PNG (*.png)"));

  // A save dialog proposes the given name in its folder; a cancelled one chooses nothing.
  SPrompt save;
  save.eKind = EPromptKind::eSaveFile;
  save.strValue = dir.filePath(QStringLiteral("My Curve"));
  save.strFilters = QStringLiteral("Kuvendatei (*.ini)");
  dialog = CDialogPrompt::createDialog(save);
  files = qobject_cast<QFileDialog*>(dialog.get());
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(QDir(files->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
  files->reject();
  answer = CDialogPrompt::answerOf(save, *files);
  EXPECT_FALSE(answer.bAccepted);
  EXPECT_TRUE(answer.strText.isEmpty());

  SPrompt folder;
  folder.eKind = EPromptKind::eFolder;
  dialog = CDialogPrompt::createDialog(folder);
  files = qobject_cast<QFileDialog*>(dialog.get());
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->fileMode(), QFileDialog::Directory);
  EXPECT_TRUE(files->testOption(QFileDialog::ShowDirsOnly));
}

// A typed name without an ending takes the chosen type's ending; an ending
// no type lists is refused inside a dialog that asks for known endings,
// which stays open.
TEST(Prompt, SaveDialogsCompleteTheEndingAndRefuseUnknownOnes) {
  const QString filters = QStringLiteral("TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff);;TIFF 32-Bit (*.tif32 *.tif)");
  struct SCase {
    const char* typed;
    const char* selected;
    const char* returned;
    bool known;
  };
  const SCase cases[] = {
      {"/p/name", "TIFF 16-Bit (*.tiff)", "/p/name.tiff", true},
      {"/p/name.", "TIF 8-Bit (*.tif)", "/p/name.tif", true},
      {"/p/Urlaub 2024", "TIFF 32-Bit (*.tif32 *.tif)", "/p/Urlaub 2024.tif32", true},
      {"/p/name.TIFF", "TIF 8-Bit (*.tif)", "/p/name.TIFF", true},
      {"/p/name.tif32", "TIF 8-Bit (*.tif)", "/p/name.tif32", true},
      {"/p/name.xyz", "TIFF 16-Bit (*.tiff)", "/p/name.xyz", false},
      {"/p.d/name", "TIFF 16-Bit (*.tiff)", "/p.d/name.tiff", true},
      {"/p/.hidden", "TIF 8-Bit (*.tif)", "/p/.hidden.tif", true},
  };
  for (const SCase& c : cases) {
    bool known = !c.known;
    EXPECT_EQ(GUI::SaveNameWithEnding(QLatin1String(c.typed), QLatin1String(c.selected), filters, &known),
              QLatin1String(c.returned))
        << c.typed;
    EXPECT_EQ(known, c.known) << c.typed;
  }
  bool known = false;
  EXPECT_EQ(GUI::SaveNameWithEnding(QStringLiteral("/p/a.b"), QStringLiteral("Alle (*.*)"),
                                    QStringLiteral("Alle (*.*)"), &known),
            QStringLiteral("/p/a.b"));
  EXPECT_TRUE(known);

  // The real dialog: Return on an unknown ending shows the refusal and the
  // dialog stays open; on a bare name it closes with the type's ending.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ScopedPrompt scripted;
  scripted.prompt.queueYes();  // the refusal's Ok
  SPrompt save;
  save.eKind = EPromptKind::eSaveFile;
  save.strValue = dir.path();
  save.strFilters = filters;
  save.strSelectedFilter = QStringLiteral("TIFF 16-Bit (*.tiff)");
  save.bKnownEndingsOnly = true;
  std::unique_ptr<QDialog> dialog = CDialogPrompt::createDialog(save);
  auto* files = qobject_cast<QFileDialog*>(dialog.get());
  ASSERT_NE(files, nullptr);
  files->setOption(QFileDialog::DontUseNativeDialog);
  files->show();
  files->selectFile(dir.filePath(QStringLiteral("name.xyz")));
  static_cast<QDialog*>(files)->accept();
  ASSERT_EQ(scripted.prompt.asked().size(), 1u);
  EXPECT_TRUE(scripted.prompt.asked()[0].strText.contains(QLatin1String("xyz")));
  EXPECT_TRUE(files->isVisible());
  EXPECT_NE(files->result(), QDialog::Accepted);
  files->selectFile(dir.filePath(QStringLiteral("name")));
  static_cast<QDialog*>(files)->accept();
  EXPECT_FALSE(files->isVisible());
  const GUI::SPromptAnswer answer = CDialogPrompt::answerOf(save, *files);
  ASSERT_TRUE(answer.bAccepted);
  EXPECT_EQ(QFileInfo(answer.strText).fileName(), QStringLiteral("name.tiff"));

  // A dialog that did not ask for known endings takes any ending as typed.
  save.bKnownEndingsOnly = false;
  dialog = CDialogPrompt::createDialog(save);
  files = qobject_cast<QFileDialog*>(dialog.get());
  ASSERT_NE(files, nullptr);
  files->setOption(QFileDialog::DontUseNativeDialog);
  files->show();
  files->selectFile(dir.filePath(QStringLiteral("Urlaub 2024.06")));
  static_cast<QDialog*>(files)->accept();
  EXPECT_EQ(scripted.prompt.asked().size(), 1u);
  EXPECT_FALSE(files->isVisible());
  EXPECT_EQ(QFileInfo(CDialogPrompt::answerOf(save, *files).strText).fileName(), QStringLiteral("Urlaub 2024.06"));
}
