// Save dialog, as the user drives it (a name typed into the name field,
// then Return): the name checked for existence is the name written, its
// ending completed first; an existing file is replaced only after a yes, and
// "no", a refused ending and a folder name leave the dialog open. And where
// a dialog starts.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

#include "kit/prompt.h"
#include "kit_test_support.h"

using GUI::CDialogPrompt;
using GUI::EPromptKind;
using GUI::SPrompt;
using kittest::ScopedPrompt;

namespace {

enum class EAsk { eNothing, eRefusal, eReplaceNo, eReplaceYes };

struct SCase {
  const char* typed;
  EAsk ask;
  const char* written;  // the accepted name, nullptr: the dialog stays open
  // The dialog's types and the one shown first (the result save's, unless given).
  const char* filters = "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg)";
  const char* selected = "Jpeg 8-Bit (*.jpg)";
  bool knownOnly = true;
};

}  // namespace

TEST(SaveDialog, ChecksTheNameItWillWrite) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile photo(dir.filePath(QStringLiteral("photo.jpg")));
  ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
  photo.write("original");
  photo.close();
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("album")));
  QFile clip(dir.filePath(QStringLiteral("clip.mov")));
  ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
  clip.close();

  const SCase cases[] = {
      {"new", EAsk::eNothing, "new.jpg"},             // no ending: the type's ending
      {"new.xyz", EAsk::eRefusal, nullptr},           // unknown ending
      {"new.tif", EAsk::eNothing, "new.tif"},         // another type's ending, as typed
      {"photo", EAsk::eReplaceNo, nullptr},           // existing file, typed without its ending
      {"photo", EAsk::eReplaceYes, "photo.jpg"},      //
      {"photo.jpg", EAsk::eReplaceNo, nullptr},       // existing file, typed with its ending
      {"photo.jpg", EAsk::eReplaceYes, "photo.jpg"},  //
      {"album", EAsk::eNothing, nullptr},             // a folder: the dialog enters it
  };
  for (const SCase& c : cases) {
    const QString typed = QLatin1String(c.typed);
    SCOPED_TRACE(typed.toStdString());
    ScopedPrompt scripted;
    if (c.ask == EAsk::eRefusal || c.ask == EAsk::eReplaceYes) scripted.prompt.queueYes();
    if (c.ask == EAsk::eReplaceNo) scripted.prompt.queueNo();

    SPrompt save;
    save.eKind = EPromptKind::eSaveFile;
    save.strTitle = QStringLiteral("Ergebnisbild speichern");
    save.strValue = dir.filePath(QStringLiteral("proposal"));
    save.strFilters = QLatin1String(c.filters);
    save.strSelectedFilter = QLatin1String(c.selected);
    save.bKnownEndingsOnly = c.knownOnly;
    std::unique_ptr<QDialog> dialog = CDialogPrompt::createDialog(save);
    auto* files = qobject_cast<QFileDialog*>(dialog.get());
    ASSERT_NE(files, nullptr);
    // A box of the toolkit's own would wait for a click: it fails the case
    // and is closed.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ADD_FAILURE() << "a question outside the prompt: " << box->text().toStdString();
        box->reject();
      }
    });
    watchdog.start(20);
    files->show();
    files->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(files));
    auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);

    const std::vector<SPrompt>& asked = scripted.prompt.asked();
    switch (c.ask) {
      case EAsk::eNothing: EXPECT_TRUE(asked.empty()); break;
      case EAsk::eRefusal:
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].eKind, EPromptKind::eInformation);
        break;
      case EAsk::eReplaceNo:
      case EAsk::eReplaceYes:
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].eKind, EPromptKind::eQuestion);
        EXPECT_TRUE(asked[0].strText.contains(typed == QLatin1String("clip") ? QLatin1String("clip.mov")
                                                                             : QLatin1String("photo.jpg")))
            << asked[0].strText.toStdString();
        EXPECT_FALSE(asked[0].bAcceptDefault);  // Enter on the question keeps the file
        break;
    }
    if (c.written) {
      EXPECT_FALSE(files->isVisible());
      const GUI::SPromptAnswer answer = CDialogPrompt::answerOf(save, *files);
      EXPECT_TRUE(answer.bAccepted);
      EXPECT_EQ(answer.strText, dir.filePath(QLatin1String(c.written)));
    } else {
      EXPECT_TRUE(files->isVisible());
      EXPECT_NE(files->result(), QDialog::Accepted);
      if (typed == QLatin1String("album"))
        EXPECT_EQ(QDir(files->directory()).canonicalPath(), QDir(dir.filePath(typed)).canonicalPath());
      else EXPECT_EQ(edit->text(), typed);  // the name stays for another try
    }
    files->hide();
  }
  // Nothing above wrote: the dialog only chooses.
  ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
  EXPECT_EQ(photo.readAll(), QByteArray("original"));
}

// Where a file dialog starts: the given folder or proposed file when its
// folder is an ordinary one the user reads; a folder of the kernel's or the
// devices' file systems, a missing folder and a FIFO give the home folder,
// whose contents a dialog may read. The toolkit's own last folder, read as
// a dialog is built, is cleared when it names /proc.
TEST(SaveDialog, StartsOnlyInAnOrdinaryFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("album")));
  const QString fifo = dir.filePath(QStringLiteral("pipe.jpg"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString home = QDir::homePath();
  struct SStart {
    QString wanted;
    QString start;
    bool special;  // not to be remembered
  };
  const SStart cases[] = {
      {dir.filePath(QStringLiteral("album")), dir.filePath(QStringLiteral("album")), false},
      {dir.filePath(QStringLiteral("album/new.jpg")), dir.filePath(QStringLiteral("album/new.jpg")), false},
      // A name that does not exist is one proposed in its folder.
      {dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("missing")), false},
      {dir.filePath(QStringLiteral("missing/new.jpg")), home, false},
      {fifo, home, false},
      {QStringLiteral("/proc"), home, true},
      {QStringLiteral("/proc/x.jpg"), home, true},
      {QStringLiteral("/proc/self"), home, true},
      {QStringLiteral("/sys/kernel"), home, true},
      {QStringLiteral("/dev"), home, true},
      {QStringLiteral("/dev/null"), home, true},
      {QString(), home, false},
  };
  for (const SStart& c : cases) {
    SCOPED_TRACE(c.wanted.toStdString());
    EXPECT_EQ(GUI::DialogStart(c.wanted), c.start);
    EXPECT_EQ(GUI::OnSpecialFileSystem(c.wanted), c.special);
  }
  EXPECT_TRUE(GUI::IsOrdinaryFolder(dir.path()));
  EXPECT_FALSE(GUI::IsOrdinaryFolder(fifo));

  QSettings toolkit(QSettings::UserScope, QStringLiteral("QtProject"));
  const QVariant kept = toolkit.value(QStringLiteral("FileDialog/lastVisited"));
  toolkit.setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///proc"));
  toolkit.sync();
  GUI::DialogStart(dir.path());
  QSettings after(QSettings::UserScope, QStringLiteral("QtProject"));
  EXPECT_EQ(after.value(QStringLiteral("FileDialog/lastVisited")).toUrl().toLocalFile(), home);
  if (kept.isValid()) after.setValue(QStringLiteral("FileDialog/lastVisited"), kept);
  else after.remove(QStringLiteral("FileDialog/lastVisited"));
}
