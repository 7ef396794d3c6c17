// Opening images and series through the window: the skipped endings, a
// list's first image and the counters of given paths, the reset question
// before a drop and a second start, replacing the current picture's pixels
// and the plug-in host's application. The open controller's own checks (files
// that are no images, the dialogs' counters, filter mode) run on its part
// fixture (open_part_test.cpp).
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include "core/align_params.h"
#include "kit/pushbutton.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/file_dialogs.h"
#include "mainwindow/series_link.h"
#include "mw_fixture.h"
#include "window_input.h"
#include "postprocessing/pp_dock.h"
#include "series/exposure_series.h"
#include "window_lookup.h"

namespace mwtest {
namespace {

int Count(const TestChildren* kids, const char* counter) {
  return kids->statistic->counts.value(QLatin1String(counter));
}

// The next prompt is a message box: the button with the text is clicked.
void ClickLater(GUI::CScriptedPrompt& prompt, const QString& text) {
  prompt.queueWindow([text](QDialog& d) {
    for (QAbstractButton* b : static_cast<QMessageBox&>(d).buttons())
      if (b->text() == text) b->click();
  });
}

TEST(OpenPaths, SkippedEndingsAreDroppedAndTheOrderKept) {
  struct SCase {
    QStringList in, out;
  };
  const SCase cases[] = {
      {{"a.JPG", "notes.TXT", "b.tif"}, {"a.JPG", "b.tif"}},
      {{"x.ini", "y.log", "z.Xmp", "t.tmp", "t.TEMP", "p.exe", "l.dll", "n.nfo", "i.info", "m.xml", "h.htm",
        "h.html", "d.doc", "d.docx", "d.xmlx"},
       {}},
      // Only the end of the path counts.
      {{"photo.txt.jpg", "photo.jpg.xmp", "docs/a.png"}, {"photo.txt.jpg", "docs/a.png"}},
      {{}, {}},
  };
  for (const SCase& c : cases) EXPECT_EQ(DropSkippedOpenPaths(c.in), c.out) << c.in.join(' ').toStdString();
}

class MainWindowOpen : public MainWindowTest {
 protected:
  QString text(const QString& name, const QByteArray& content = "not an image") {
    QFile f(workPath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return workPath(name);
  }
};

TEST_F(MainWindowOpen, AListLoadsItsFirstImageAndSkipsTheTextFiles) {
  HDRMainWindow& w = build();
  w.show();
  const QString a = photo(64, 48, QStringLiteral("a.JPG.png"));
  const QString b = photo(40, 40, QStringLiteral("b.png"));
  ASSERT_TRUE(
      CWorkspaceParts::open(w.workspace()).loadExposureLatitude({a, text(QStringLiteral("notes.TXT")), b}));
  ASSERT_NE(w.workspace().series(), nullptr);
  ASSERT_EQ(w.workspace().series()->exposureCount(), 1);
  EXPECT_EQ(w.workspace().series()->master()->FileName, QStringLiteral("a.JPG.png"));
  EXPECT_EQ(w.workspace().series()->width(), 64);
  EXPECT_TRUE(winlookup::Action(w, "saveProjectAsAct")->isEnabled());
  // Given paths count no series; the image type "none" is counted.
  EXPECT_EQ(Count(kids, "m_iExposureSeriesLoaded"), 0);
  EXPECT_EQ(Count(kids, "m_iSingleImagesLoaded"), 0);
  EXPECT_EQ(Count(kids, "m_iRawDevMotiv0"), 1);
  // Only skipped files: nothing happens, nothing is asked.
  ISeriesLink* before = w.workspace().series();
  EXPECT_FALSE(CWorkspaceParts::open(w.workspace())
                   .loadExposureLatitude({text(QStringLiteral("a.xmp")), text(QStringLiteral("b.ini"))}));
  EXPECT_EQ(w.workspace().series(), before);
  EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(MainWindowOpen, ARefusedResetKeepsTheChangedProject) {
  HDRMainWindow& w = build();
  w.show();
  ASSERT_TRUE(DroppedAndOpened(w, photo(64, 48, QStringLiteral("a.png"))));
  ISeriesLink* before = w.workspace().series();
  MP_UI_SetSaveProjectQuery(1);
  winlookup::Action(w, "saveProjectAct")->setEnabled(true);  // unsaved changes
  w.workspace().session().noteChange();
  prompt.queueNo();
  EXPECT_FALSE(DroppedAndOpened(w, photo(40, 40, QStringLiteral("b.png"))));
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eQuestion);
  EXPECT_EQ(w.workspace().series(), before);
  EXPECT_EQ(w.workspace().series()->master()->FileName, QStringLiteral("a.png"));
  prompt.queueYes();
  ASSERT_TRUE(DroppedAndOpened(w, workPath(QStringLiteral("b.png"))));
  EXPECT_EQ(w.workspace().series()->master()->FileName, QStringLiteral("b.png"));
}

// A second start's list, as the single-instance channel hands it over:
// with unsaved changes the window asks once; "Nein" keeps the photo.
TEST_F(MainWindowOpen, ASecondStartAsksBeforeItReplacesUnsavedWork) {
  HDRMainWindow& w = build();
  w.show();
  ASSERT_TRUE(DroppedAndOpened(w, photo(64, 48, QStringLiteral("a.png"))));
  const QString other = photo(40, 40, QStringLiteral("b.png"));
  ISeriesLink* before = w.workspace().series();
  MP_UI_SetSaveProjectQuery(1);
  winlookup::Action(w, "saveProjectAct")->setEnabled(true);  // unsaved changes
  w.workspace().session().noteChange();
  prompt.queueNo();
  w.workspace().receiveMessages({other}, true);
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eQuestion);
  EXPECT_TRUE(prompt.asked()[0].strText.contains(QStringLiteral("verwerfen")));
  EXPECT_EQ(w.workspace().series(), before);
  EXPECT_EQ(w.workspace().series()->master()->FileName, QStringLiteral("a.png"));
  EXPECT_TRUE(winlookup::Action(w, "saveProjectAct")->isEnabled());
  EXPECT_EQ(MP_UI_GetSaveProjectQuery(), 1);
  prompt.queueYes();
  w.workspace().receiveMessages({other}, true);
  EXPECT_EQ(prompt.asked().size(), 2u);  // asked once, not again by the reset
  EXPECT_EQ(w.workspace().series()->master()->FileName, QStringLiteral("b.png"));
  // Nothing unsaved: nothing is asked.
  winlookup::Action(w, "saveProjectAct")->setEnabled(false);
  w.workspace().receiveMessages({workPath(QStringLiteral("a.png"))}, true);
  EXPECT_EQ(prompt.asked().size(), 2u);
  EXPECT_EQ(w.workspace().series()->master()->FileName, QStringLiteral("a.png"));
}

TEST_F(MainWindowOpen, ReplacingScalesTheFileToTheSeriesAndWarnsUntilAccepted) {
  HDRMainWindow& w = build();
  w.show();
  ASSERT_TRUE(DroppedAndOpened(w, photo(64, 48)));
  ISeriesLink* series = w.workspace().series();
  // A plain red picture of another size.
  QImage red(100, 30, QImage::Format_RGB32);
  red.fill(qRgb(255, 0, 0));
  const QString other = workPath(QStringLiteral("red.png"));
  ASSERT_TRUE(red.save(other));

  ClickLater(prompt, QStringLiteral("Abbrechen"));
  CWorkspaceParts::open(w.workspace()).loadReplaceImageFromAction();
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].strTitle, QStringLiteral("Aktuelles Bild ersetzen"));
  EXPECT_EQ(w.workspace().series()->master()->m_pRGB48[0], 0);  // the ramp's black corner

  ClickLater(prompt, QStringLiteral("Akzeptieren"));
  prompt.queueText(other);
  CWorkspaceParts::open(w.workspace()).loadReplaceImageFromAction();
  EXPECT_EQ(prompt.asked().back().strTitle, QStringLiteral("Aktuelles Bild ersetzen"));
  EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eOpenFile);
  EXPECT_EQ(w.workspace().series(), series);
  EXPECT_EQ(w.workspace().series()->width(), 64);
  EXPECT_EQ(w.workspace().series()->height(), 48);
  const uint16_t* px = w.workspace().series()->master()->m_pRGB48;
  EXPECT_GE(px[0], 65280);
  EXPECT_EQ(px[1], 0);
  EXPECT_GE(w.workspace().series()->rgb48()[0], 65280);            // the result follows
  EXPECT_GE(CWorkspaceParts::undo(w.workspace()).undoLevel(), 0);  // an undo level came first

  // Accepted once: no warning again; a file that does not decode changes nothing.
  const size_t asked = prompt.asked().size();
  prompt.queueText(text(QStringLiteral("broken.png"), "\x89PNG broken"));
  CWorkspaceParts::open(w.workspace()).loadReplaceImageFromAction();
  EXPECT_EQ(prompt.asked().size(), asked + 1);
  EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eOpenFile);
  EXPECT_GE(w.workspace().series()->master()->m_pRGB48[0], 65280);
  EXPECT_EQ(w.workspace().series()->width(), 64);
}

TEST_F(MainWindowOpen, TheImportApplicationReachesTheDockAndAResetClearsIt) {
  HDRMainWindow& w = build();
  w.show();
  auto* dock = dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
  ASSERT_NE(dock, nullptr);
  log.clear();
  w.workspace().session().setImportApplication(QStringLiteral("Lightroom"), QStringLiteral("FILTER"));
  EXPECT_EQ(w.workspace().session().importApplication(), QStringLiteral("Lightroom"));
  EXPECT_TRUE(dock->m_pExportLRButton->isVisibleTo(dock));
  EXPECT_FALSE(dock->m_pExportPSButton->isVisibleTo(dock));
  EXPECT_TRUE(dock->m_pExportCancelButton->isVisibleTo(dock));
  EXPECT_TRUE(log.contains(QStringLiteral("Set ImportApplication: Lightroom")));
  ASSERT_TRUE(DroppedAndOpened(w, photo()));
  ASSERT_TRUE(Triggered(w, "newProjectAct"));
  EXPECT_EQ(w.workspace().session().importApplication(), QStringLiteral("none"));
  EXPECT_FALSE(dock->m_pExportLRButton->isVisibleTo(dock));
  EXPECT_FALSE(dock->m_pExportCancelButton->isVisibleTo(dock));
  EXPECT_TRUE(prompt.asked().empty());
  // Sending back without a host of the three: the hand-off's own
  // (ExportParts.SendingBackWithoutAHostApplicationDoesNothing).
}

}  // namespace
}  // namespace mwtest
