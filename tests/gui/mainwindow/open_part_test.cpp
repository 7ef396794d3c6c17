// The open controller on the parts the export tests use (the program's
// controller host over the scripted prompt and the usage counters, the
// window settings with the dialogs' memory): files that are no images are
// reported with their path and change nothing; the dialogs count their
// files and remember the folder; filter mode refuses every open the user
// starts, with its box, but not a list the host handed over.

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include <functional>

#include "export_fixture.h"
#include "series/exposure_series.h"

using namespace mwtest;

namespace {

class OpenParts : public ExportPartTest {
 protected:
  QString text(const QString& name, const QByteArray& content = "not an image") {
    QFile f(workPath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return workPath(name);
  }
};

TEST_F(OpenParts, FilesThatAreNoImagesAreReportedAndChangeNothing) {
  ASSERT_TRUE(open->loadImage(photo()));
  ISeriesLink* before = shell.series.get();
  struct SCase {
    QStringList paths;
  };
  const SCase cases[] = {
      {{text(QStringLiteral("junk.xyz"))}},  // no image by content or name
      // The probe refuses the broken header in its log; the missing file is named in the box.
      {{workPath("gone.png"), text(QStringLiteral("fake.png"), "\x89PNG broken")}},
  };
  for (const SCase& c : cases) {
    prompt.queueNo();
    EXPECT_FALSE(open->loadExposureLatitude(c.paths));
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eError);
    EXPECT_TRUE(prompt.asked()[0].strText.contains(QDir::toNativeSeparators(c.paths[0])));
    EXPECT_EQ(shell.series.get(), before);
    EXPECT_EQ(shell.series->exposureCount(), 1);
    prompt = GUI::CScriptedPrompt();
    prompt.onUnscripted = [](const GUI::SPrompt& p) { ADD_FAILURE() << "unscripted " << p.strText.toStdString(); };
  }
}

TEST_F(OpenParts, TheDialogsCountTheirFilesAndRememberTheFolder) {
  const QString a = photo(64, 48, QStringLiteral("a.png"));
  const QString b = photo(64, 48, QStringLiteral("b.png"));
  QString caption;
  prompt.queueWindow(
      [&](QDialog& d) {
        auto& files = dynamic_cast<QFileDialog&>(d);
        caption = files.windowTitle();
        EXPECT_EQ(files.fileMode(), QFileDialog::ExistingFiles);
        files.setDirectory(QFileInfo(a).absolutePath());
        auto* name = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("\"a.png\" \"b.png\""));
      },
      QDialog::Accepted);
  ASSERT_TRUE(open->loadExposureLatitude());
  EXPECT_EQ(caption, QStringLiteral("Bildsequenz laden"));
  EXPECT_EQ(count("m_iExposureSeriesLoaded"), 1);
  EXPECT_EQ(count("m_iExposureSeriesImagesLoaded"), 2);
  EXPECT_EQ(count("m_iSeriesHighestImageAmount"), 2);
  EXPECT_EQ(shell.series->master()->FileName, QStringLiteral("a.png"));
  // (An empty path would name the working folder, which holds the photos too.)
  const QString remembered = settings.lastDialogPath(QStringLiteral("lastDialogPath"));
  EXPECT_FALSE(remembered.isEmpty());
  EXPECT_EQ(QDir(remembered), QDir(QFileInfo(a).absolutePath()));

  // The single-image dialog: the open series stays until a file loaded
  // beside it, so a cancelled dialog leaves it as it was.
  ISeriesLink* opened = shell.series.get();
  prompt.queueNo();
  EXPECT_FALSE(open->loadImage());
  EXPECT_EQ(prompt.asked().back().strTitle, QStringLiteral("vexo lumora Einzelbild laden"));
  EXPECT_EQ(shell.series.get(), opened);
  EXPECT_EQ(shell.series->master()->FileName, QStringLiteral("a.png"));
  prompt.queueText(b);
  ASSERT_TRUE(open->loadImage());
  EXPECT_EQ(shell.series->master()->FileName, QStringLiteral("b.png"));
  EXPECT_EQ(count("m_iSingleImagesLoaded"), 1);
  // A given path is counted as a single image too.
  ASSERT_TRUE(open->loadImage(a));
  EXPECT_EQ(count("m_iSingleImagesLoaded"), 2);
  EXPECT_EQ(count("m_iExposureSeriesLoaded"), 1);
}

TEST_F(OpenParts, FilterModeRefusesTheUserOpensButNotAHandedOverList) {
  shell.bFilter = true;
  const QString path = photo();
  const std::function<void()> refused[] = {
      [&] { open->loadImage(path); },
      [&] { open->loadImageFromAction(path); },
      [&] { open->loadExposureLatitudeFromAction({path}); },
      [&] { open->loadAndStackImages(); },
      [&] { open->loadReplaceImageFromAction(); },
  };
  for (const auto& run : refused) {
    prompt.queueYes();
    run();
    EXPECT_EQ(prompt.asked().back().strText,
              QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."));
    EXPECT_EQ(shell.series, nullptr);
  }
  EXPECT_EQ(prompt.asked().size(), 5u);
  ASSERT_TRUE(open->loadExposureLatitude({path}));
  EXPECT_EQ(shell.series->exposureCount(), 1);
}

}  // namespace
