// The main window's construction, window.ini, default arrangement, title,
// shortcuts, drop table, close refusals, the refused reset and loading
// through its menu. What the stages do alone is processing_stages_test.cpp's,
// the window's settings window_settings_test.cpp's.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMimeData>
#include <QRegularExpression>
#include <QSettings>
#include <QShortcut>
#include <QTest>
#include <QUrl>

#include "kit/pushbutton.h"
#include "windows/exposure/exposure_dock.h"
#include "mainwindow/series_link.h"
#include "windows/sidedocks/side_docks.h"
#include "mw_fixture.h"
#include "window_drive.h"
#include "window_lookup.h"
#include "support/fresh_windows.h"

namespace mwtest {
namespace {

// The display stage of the window: the chain and the post-processing image
// it holds, which the window shows only as pixels.
IDisplayStage& Display(HDRMainWindow& w) { return CWorkspaceParts::stages(w.workspace()).display; }
IPostProcessingStage& PostProcessing(HDRMainWindow& w) {
  return CWorkspaceParts::stages(w.workspace()).postProcessing;
}

QStringList TimedSteps(const QStringList& log) {
  static const QRegularExpression timed(QStringLiteral("^\\d+ ms - (.*)$"));
  QStringList steps;
  for (const QString& line : log) {
    const auto m = timed.match(line);
    if (m.hasMatch()) steps << m.captured(1);
  }
  return steps;
}

TEST_F(MainWindowTest, ConstructionLogsEveryTimedStepInOrder) {
  build();
  QStringList expected = {"LoadAllProductSeriesIniInformation",
                          "LoadAllLinkIniInformation",
                          "AddonLoadAllInformation",
                          "Create m_pHDRStatistic",
                          "setStyleSheetFromCSS",
                          "createOptionsWindow",
                          "createToolBars",
                          "createExposureDock",
                          "createHDROperatorDock",
                          "createExifDock",
                          "createHistogramDock",
                          "createPostProcessingDock",
                          "createPresetDock",
                          "createStartScreen",
                          "createInfoDock",
                          "createInfoDockStart",
                          "createRAWDevelopmentWindow"};
  // Then every tool window the table times, in its order.
  for (const SToolRow& row : kids->toolRows())
    if (row.step) expected << QLatin1String(row.step);
  expected << QStringLiteral("createImagePreview") << QStringLiteral("createShortCuts")
           << QStringLiteral("MainWindow Init");
  EXPECT_EQ(TimedSteps(log), expected);
  // The three start-time lines come after the statistics line, and the
  // constructor's own reset is not counted.
  const int statistic = int(log.indexOf(QRegularExpression(QStringLiteral(".* ms - Create m_pHDRStatistic"))));
  EXPECT_TRUE(log.indexOf(QRegularExpression(QStringLiteral("^Start at Current Time: .*"))) > statistic);
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iWindowsResetted")), 0);
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iProgramStarted")), 1);
  EXPECT_TRUE(winlookup::StartInfoDock(*window)->m_strInfoText.contains(QStringLiteral("vexobackpro.png")));
  // The window is both contexts' main window while it lives; the installed
  // contexts hold nothing of it afterwards.
  ASSERT_NE(GUI::GuiServices().pMainWindow, nullptr);
  EXPECT_EQ(GUI::GuiServices().pMainWindow->mainWindowWidget(), window.get());
  EXPECT_NE(GUI::GuiServices().pInfoDock, nullptr);
  EXPECT_NE(AppServices().pMainWindow, nullptr);
  EXPECT_NE(AppServices().pSettings, nullptr);
  dropWindow();
  EXPECT_EQ(GUI::GuiServices().pMainWindow, nullptr);
  EXPECT_EQ(GUI::GuiServices().pInfoDock, nullptr);
  EXPECT_EQ(GUI::GuiServices().pOptions, nullptr);
  EXPECT_EQ(AppServices().pMainWindow, nullptr);
  EXPECT_EQ(AppServices().pSettings, nullptr);
  EXPECT_EQ(AppServices().pExposureHost, nullptr);
}

// An EXIF dock that exists, so its action can be checked (the compare dock
// is the program's).
class BuiltDocksChildren : public TestChildren {
 public:
  class Exif : public testsupport::CFreshExifDock {
   public:
    using CFreshExifDock::CFreshExifDock;
  };
  IExifDock* createExifDock(QWidget* parent, const QString& title) override { return new Exif(title, parent); }
};

TEST_F(MainWindowTest, WindowIniWritesAndReadsBack) {
  auto buildWithDocks = [this]() -> HDRMainWindow& {
    auto children = std::make_unique<BuiltDocksChildren>();
    kids = children.get();
    dropPolishRequests();
    window = std::make_unique<CWorkspace>(QStringList{}, QStringLiteral("test"), std::move(children));
    return *window;
  };
  HDRMainWindow& w = buildWithDocks();
  winlookup::Action(w, "showExifAct")->setChecked(true);
  winlookup::Action(w, "showHistogramAct")->setChecked(true);
  winlookup::Action(w, "compareWindowAct")->setChecked(true);
  winlookup::Action(w, "timelineWindowAct")->setChecked(true);
  winlookup::Preview(w)->m_pAdditionalButton->setChecked(true);
  w.saveOrRestoreWindowSettings(true);
  const QString ini = w.workspace().userFolder() + QStringLiteral("window.ini");
  {
    QSettings s(ini, QSettings::IniFormat);
    for (const char* key :
         {"window/geometry", "window/state", "presetsdock/width", "presetsdock/height", "infoact/checked",
          "infodock/width", "infodock/height", "exifact/checked", "histogramact/checked", "framecoloract/checked",
          "imagepreview/additional/checked", "comparewindowact/checked", "timelinewindowact/checked"})
      EXPECT_TRUE(s.contains(QLatin1String(key))) << key;
  }
  dropWindow();
  HDRMainWindow& again = buildWithDocks();
  EXPECT_TRUE(winlookup::Action(again, "showExifAct")->isChecked());
  EXPECT_TRUE(winlookup::Action(again, "showHistogramAct")->isChecked());
  EXPECT_TRUE(winlookup::Action(again, "showHistogramMenuAct")->isChecked());  // from the one stored value
  EXPECT_TRUE(winlookup::Action(again, "compareWindowAct")->isChecked());
  EXPECT_TRUE(winlookup::Action(again, "timelineWindowAct")->isChecked());
  EXPECT_TRUE(winlookup::Preview(again)->m_pAdditionalButton->isChecked());
  // No image: the information dock stays hidden, the start dock shows.
  EXPECT_TRUE(winlookup::InfoDock(again)->isHidden());
  EXPECT_FALSE(winlookup::StartInfoDock(again)->isHidden());
}

TEST_F(MainWindowTest, DefaultArrangementIsIdempotent) {
  HDRMainWindow& w = build();
  w.show();
  w.restoreDefaultWindowState();
  const QByteArray state = w.saveState();
  const QRect geometry = w.geometry();
  w.restoreDefaultWindowState();
  EXPECT_EQ(w.saveState(), state);
  EXPECT_EQ(w.geometry(), geometry);
  EXPECT_FALSE(winlookup::Action(w, "frameColorAct")->isChecked());
  EXPECT_FALSE(winlookup::Action(w, "infoAct")->isChecked());
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iWindowsResetted")), 2);
}

TEST_F(MainWindowTest, OpenedImageLandsInThePostProcessingStage) {
  HDRMainWindow& w = build();
  w.show();
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo(64, 48)));
  EXPECT_TRUE(winlookup::Action(w, "postProcessingAct")->isChecked());
  EXPECT_TRUE(winlookup::PresetsDock(w)->isVisible());
  EXPECT_TRUE(winlookup::PostProcessingDock(w)->isVisible());
  EXPECT_FALSE(winlookup::ExposureDock(w)->isVisible());
  EXPECT_NE(PostProcessing(w).currentChain(), nullptr);
  EXPECT_EQ(winlookup::Preview(w)->m_iImageWidth, 64);
  EXPECT_EQ(winlookup::Preview(w)->m_iImageHeight, 48);
  EXPECT_TRUE(winlookup::Preview(w)->isVisible());
  EXPECT_FALSE(winlookup::HistogramDock(w)->m_pHistogramLabel->pixmap().isNull());
  EXPECT_TRUE(winlookup::Action(w, "saveResultImageAct")->isEnabled());
  EXPECT_TRUE(winlookup::Action(w, "saveProjectAsAct")->isEnabled());
  int pw = 0, ph = 0;
  EXPECT_NE(Display(w).postProcessingImageData(&pw, &ph), nullptr);
  EXPECT_EQ(pw, 64);
  EXPECT_EQ(ph, 48);
}

TEST_F(MainWindowTest, AnUnreadableFileIsReportedAndKeepsTheLoadedImage) {
  HDRMainWindow& w = build();
  w.show();
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo(32, 24)));
  ISeriesLink* before = w.workspace().series();
  QFile bad(workPath(QStringLiteral("broken.jpg")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not an image");
  bad.close();
  // The file dialog's answer, then the error box's.
  prompt.queueText(workPath(QStringLiteral("broken.jpg")));
  prompt.queueNo();
  ASSERT_TRUE(TriggerAction(w, "loadImageAct"));
  // The two file dialogs and one error box.
  ASSERT_EQ(prompt.asked().size(), 3u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eOpenFile);
  EXPECT_EQ(prompt.asked()[1].eKind, GUI::EPromptKind::eOpenFile);
  EXPECT_EQ(prompt.asked()[2].eKind, GUI::EPromptKind::eError);
  EXPECT_EQ(prompt.pending(), 0u);
  EXPECT_EQ(w.workspace().series(), before);
}

TEST_F(MainWindowTest, ThePostProcessingActionCannotBeUnchecked) {
  HDRMainWindow& w = build();
  w.show();
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo()));
  ASSERT_TRUE(winlookup::Action(w, "postProcessingAct")->isChecked());
  winlookup::Action(w, "postProcessingAct")->trigger();  // a click unchecks it
  EXPECT_TRUE(winlookup::Action(w, "postProcessingAct")->isChecked());
  EXPECT_TRUE(winlookup::PresetsDock(w)->isVisible());
}

TEST_F(MainWindowTest, WindowTitleCases) {
  HDRMainWindow& w = build();
  // Without a loaded translation the name and edition are the program's
  // own, never the keys.
  const QString base = QStringLiteral("Vexo Pro (64-Bit) - V3.31.04132");
  EXPECT_EQ(w.windowTitle(), base);
  const QString path = photo();
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, path));
  EXPECT_EQ(w.windowTitle(), base + QStringLiteral(" - ") + path);
  w.workspace().project().setProjectPath(QStringLiteral("/p/a.vexoProject"));
  winlookup::Action(w, "saveProjectAct")->setEnabled(true);
  w.updateWindowTitle();
  EXPECT_EQ(w.windowTitle(), base + QStringLiteral(" - */p/a.vexoProject"));
  w.workspace().session().setPluginType(QStringLiteral("FILTER"));
  w.updateWindowTitle();
  EXPECT_EQ(w.windowTitle(), base);
}

TEST_F(MainWindowTest, CaptionFromTheLinkTable) {
  {
    QSettings links(QStringLiteral("settings/link_vexo.ini"), QSettings::IniFormat);
    links.setValue(QStringLiteral("captiontext"), QStringLiteral("Beta"));
    links.setValue(QStringLiteral("orderlink3"), QStringLiteral("<b>order</b>"));
  }
  HDRMainWindow& w = build();
  EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("V3.31.04132 - Beta")));
  EXPECT_EQ(w.workspace().startPage().orderLink(), QStringLiteral("<b>order</b>"));
}

TEST_F(MainWindowTest, ResetRefusedWhenTheUserKeepsTheWork) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo()));
  winlookup::Action(w, "saveProjectAct")->setEnabled(true);
  w.workspace().session().noteChange();
  MP_UI_SetSaveProjectQuery(1);
  prompt.queueNo();
  ASSERT_TRUE(TriggerAction(w, "newProjectAct"));  // "Startseite": refused, the work stays
  EXPECT_EQ(prompt.pending(), 0u);
  EXPECT_NE(w.workspace().series(), nullptr);
}

TEST_F(MainWindowTest, ShortcutsComeOnlyFromTheirCategories) {
  {
    QSettings table(QStringLiteral("settings/shortcuts.ini"), QSettings::IniFormat);
    table.setValue(QStringLiteral("Menu/loadImageAct"), QStringLiteral("Ctrl+O"));
    table.setValue(QStringLiteral("Menu/exitAct"), QStringLiteral("Qt::CTRL+Qt::Key_Q"));
    table.setValue(QStringLiteral("Other/saveResultImageAct"), QStringLiteral("Ctrl+S"));
    table.setValue(QStringLiteral("Other/zoomIn"), QStringLiteral("QKeySequence::ZoomIn"));
  }
  HDRMainWindow& w = build();
  EXPECT_EQ(winlookup::Action(w, "loadImageAct")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  EXPECT_EQ(winlookup::Action(w, "exitAct")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_TRUE(winlookup::Action(w, "saveResultImageAct")->shortcut().isEmpty());
  ASSERT_NE(winlookup::ZoomShortcuts(w)[0], nullptr);
  EXPECT_EQ(winlookup::ZoomShortcuts(w)[0]->key(), QKeySequence(QKeySequence::ZoomIn));
  EXPECT_EQ(winlookup::ZoomShortcuts(w)[1], nullptr);
}

TEST_F(MainWindowTest, AnEmptyShortcutFileGivesNoShortcuts) {
  QFile(QStringLiteral("settings/shortcuts.ini")).open(QIODevice::WriteOnly);
  HDRMainWindow& w = build();
  ASSERT_GT(w.findChildren<QAction*>().size(), 20);
  for (QAction* a : w.findChildren<QAction*>())
    EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
  for (QShortcut* s : winlookup::ZoomShortcuts(w)) EXPECT_EQ(s, nullptr);
}

void Drop(HDRMainWindow& w, const QList<QUrl>& urls) { w.workspace().dropUrls(urls); }

TEST_F(MainWindowTest, DropTable) {
  HDRMainWindow& w = build();
  w.show();
  Drop(w, {QUrl::fromLocalFile(workPath(QStringLiteral("a.vexoProject")))});
  EXPECT_EQ(kids->projects->opened, QStringList{workPath(QStringLiteral("a.vexoProject"))});
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iDragDropLoadProject")), 1);

  // The extension test is case-sensitive: this one is taken as an image.
  prompt.queueNo();
  Drop(w, {QUrl::fromLocalFile(workPath(QStringLiteral("a.VEXOPROJECT")))});
  EXPECT_EQ(kids->projects->opened.size(), 1);
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iDragDropLoadImage")), 1);

  // A folder opens the browse window from a short timer.
  prompt.queueWindow([](QDialog&) {}, QDialog::Rejected);
  Drop(w, {QUrl::fromLocalFile(workPath(QStringLiteral("settings")))});
  EXPECT_EQ(winlookup::BatchWindow(w)->m_strSourcePath, workPath(QStringLiteral("settings")));
  (void)QTest::qWaitFor([&] { return prompt.pending() == 0u; }, 5000);
  EXPECT_EQ(prompt.pending(), 0u);

  prompt.queueNo();
  Drop(w, {QUrl::fromLocalFile(photo()), QUrl::fromLocalFile(photo(8, 8, QStringLiteral("b.png")))});
  EXPECT_EQ(prompt.asked().back().strText, QStringLiteral("Bitte nur eine Datei einladen."));
  EXPECT_EQ(w.workspace().series(), nullptr);

  Drop(w, {QUrl::fromLocalFile(photo())});
  EXPECT_NE(w.workspace().series(), nullptr);

  w.workspace().session().setPluginType(QStringLiteral("FILTER"));
  prompt.queueNo();
  Drop(w, {QUrl::fromLocalFile(photo())});
  EXPECT_EQ(prompt.asked().back().strText,
            QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."));
}

TEST_F(MainWindowTest, ASecondStartsPathsAreLoaded) {
  HDRMainWindow& w = build();
  w.show();
  prompt.queueNo();  // the series' limit for the second path
  w.receiveMessages({photo(), photo(8, 8, QStringLiteral("b.png"))});
  ASSERT_NE(w.workspace().series(), nullptr);
  EXPECT_EQ(w.workspace().series()->width(), 64);
  EXPECT_EQ(prompt.asked().back().strText,
            QStringLiteral("Die maximale Anzahl ladbarer Bilddateien ist erreicht."));
}

TEST_F(MainWindowTest, StartArgumentsAreLoadedAndTheEmergencyProjectIsOffered) {
  const QString path = photo();
  {
    HDRMainWindow& w = build({path});
    ASSERT_NE(w.workspace().series(), nullptr);
  }
  dropWindow();
  const QString recover = QDir::homePath() + QStringLiteral("/Vexo/Recover.vexoProject");
  QFile(recover).open(QIODevice::WriteOnly);
  prompt.queueYes();
  HDRMainWindow& w = build();
  EXPECT_EQ(kids->projects->opened, QStringList{recover});
  EXPECT_FALSE(QFile::exists(recover));
  EXPECT_TRUE(winlookup::Action(w, "saveProjectAct")->isEnabled());
  EXPECT_TRUE(w.workspace().project().projectPath().isEmpty());
}

TEST_F(MainWindowTest, CloseRefusals) {
  HDRMainWindow& w = build();
  w.show();
  MP_UI_SetCalculationRunning(1);
  EXPECT_FALSE(w.close());
  MP_UI_SetCalculationRunning(0);

  winlookup::Action(w, "saveProjectAct")->setEnabled(true);
  w.workspace().session().noteChange();
  MP_UI_SetSaveProjectQuery(1);
  prompt.queueNo();
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());

  const QString ini = w.workspace().userFolder() + QStringLiteral("window.ini");
  EXPECT_FALSE(QFile::exists(ini));
  prompt.queueYes();
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(QFile::exists(ini));
}

TEST_F(MainWindowTest, SaveProjectIfEnabledReportsWhetherAFileWasWritten) {
  HDRMainWindow& w = build();
  // The project goes to the path asked for, wherever that is: one of the
  // test's own folder.
  const QString target = workPath(QStringLiteral("r.vexoProject"));
  EXPECT_FALSE(CWorkspaceParts::saveProjectIfEnabled(w.workspace(), target));  // nothing loaded
  EXPECT_TRUE(kids->projects->saved.isEmpty());
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo()));
  EXPECT_TRUE(CWorkspaceParts::saveProjectIfEnabled(w.workspace(), target));
  EXPECT_EQ(kids->projects->saved, QStringList{target});
  w.workspace().session().markExampleProject(true);
  prompt.queueNo();
  EXPECT_FALSE(CWorkspaceParts::saveProjectIfEnabled(w.workspace(), target));
  EXPECT_EQ(kids->projects->saved, QStringList{target});
}

TEST_F(MainWindowTest, HistogramActionsFollowEachOther) {
  HDRMainWindow& w = build();
  w.show();
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo()));
  winlookup::Action(w, "showHistogramMenuAct")->trigger();
  EXPECT_TRUE(winlookup::Action(w, "showHistogramAct")->isChecked());
  EXPECT_TRUE(winlookup::HistogramDock(w)->isVisible());
  winlookup::HistogramDock(w)->close();
  EXPECT_FALSE(winlookup::Action(w, "showHistogramAct")->isChecked());
  EXPECT_FALSE(winlookup::Action(w, "showHistogramMenuAct")->isChecked());
}

TEST_F(MainWindowTest, HideInterfaceModeAndEscape) {
  HDRMainWindow& w = build();
  w.show();
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo()));
  winlookup::Action(w, "showFullscreenAct")->trigger();
  EXPECT_FALSE(winlookup::PresetsDock(w)->isVisible());
  EXPECT_FALSE(winlookup::Action(w, "postProcessingAct")->isEnabled());
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(winlookup::Preview(w), &esc);
  EXPECT_FALSE(winlookup::Action(w, "showFullscreenAct")->isChecked());
  EXPECT_TRUE(winlookup::PresetsDock(w)->isVisible());
  EXPECT_TRUE(winlookup::Action(w, "postProcessingAct")->isEnabled());
  EXPECT_FLOAT_EQ(winlookup::Preview(w)->zoomFactor(), 1.0f);
}

TEST_F(MainWindowTest, FilterModeMessagesAndUnknownKinds) {
  HDRMainWindow& w = build();
  w.workspace().host().showFilterModeMessage(6);
  EXPECT_TRUE(prompt.asked().empty());
  prompt.queueNo();
  w.workspace().host().showFilterModeMessage(2);
  EXPECT_EQ(prompt.asked().back().strText,
            QStringLiteral("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."));
}

TEST_F(MainWindowTest, ShellUtilities) {
  const uint16_t plane[4] = {0, 100, 200, 65535};
  EXPECT_DOUBLE_EQ(MeanValue(plane, 2, 2), (0.0 + 100 + 200 + 65535) / 4.0);
  build();
  int hw = 0, hh = 0;
  HoverPreviewSize(&hw, &hh);
  EXPECT_EQ(hw, 640);
  EXPECT_EQ(hh, 480);
  // Every sampled pixel very dark: no contrast counts.
  std::vector<uint16_t> dark(16 * 16 * 3, 100), weights(16 * 16, 65535);
  EXPECT_EQ(AnalysisValue(dark.data(), weights.data(), 16, 16, 0, 16, 0, 16), 0.0);
  EXPECT_TRUE(ProgramID().startsWith(QStringLiteral("013030300_")));
}

TEST_F(MainWindowTest, DownloadedVersionFileOffersAnUpdateOncePerDay) {
  HDRMainWindow& w = build();
  w.workspace().startPage().markInitDone();
  const QByteArray file = "[General]\nVexo Pro_major=3\nVexo Pro_minor=31\nVexo Pro_build=4133\n";
  prompt.queueNo();
  w.workspace().startPage().versionTextDownloaded(file);
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].strTitle, QStringLiteral("Update-Information"));
  w.workspace().startPage().versionTextDownloaded(file);  // the same day: not again
  EXPECT_EQ(prompt.asked().size(), 1u);
  prompt.queueNo();
  w.workspace().startPage().updateCheckOnMenu();
  EXPECT_EQ(prompt.asked().size(), 2u);
  EXPECT_TRUE(prompt.asked()[1].strText.contains(QStringLiteral("Eine neue Version ist verfügbar")));
}

// The update check says "current" only after a version file named the
// newest version; without an address, or when the address does not answer,
// it says it could not check.
TEST_F(MainWindowTest, UpdateCheckNeverClaimsCurrentWithoutAVersionFile) {
  const QString couldNot = QStringLiteral("Es konnte nicht geprüft werden, ob eine neue Version verfügbar ist.");
  const QString current = QStringLiteral("Sie benutze die aktuelle Version");
  {
    HDRMainWindow& w = build();
    prompt.queueNo();
    w.workspace().startPage().updateCheckOnMenu();  // no address set
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].strTitle, QStringLiteral("Update-Information"));
    EXPECT_TRUE(prompt.asked()[0].strText.contains(couldNot)) << prompt.asked()[0].strText.toStdString();
    EXPECT_FALSE(prompt.asked()[0].strText.contains(current));

    // A version file naming this version: now it is known to be current.
    w.workspace().startPage().markInitDone();
    prompt.queueNo();  // the start's box is not due (no update), the menu's is
    w.workspace().startPage().versionTextDownloaded(
        "[General]\nVexo Pro_major=3\nVexo Pro_minor=31\nVexo Pro_build=4132\n");
    w.workspace().startPage().updateCheckOnMenu();
    ASSERT_EQ(prompt.asked().size(), 2u);
    EXPECT_TRUE(prompt.asked()[1].strText.contains(current));
    // A failed download in time leaves an empty file: unknown again.
    w.workspace().startPage().markInitDone();
    w.workspace().startPage().versionTextDownloaded(QByteArray());
    prompt.queueNo();
    w.workspace().startPage().updateCheckOnMenu();
    ASSERT_EQ(prompt.asked().size(), 3u);
    EXPECT_TRUE(prompt.asked()[2].strText.contains(couldNot));
  }
  dropWindow();
  // An address that does not answer (nothing listens on the port).
  {
    QSettings links(QStringLiteral("settings/link_vexo.ini"), QSettings::IniFormat);
    links.setValue(QStringLiteral("versionurl"), QStringLiteral("http://127.0.0.1:9/versions.ini"));
  }
  HDRMainWindow& w = build();
  EXPECT_EQ(w.workspace().startPage().versionUrl(), QStringLiteral("http://127.0.0.1:9/versions.ini"));
  const size_t before = prompt.asked().size();
  prompt.queueNo();
  w.workspace().startPage().updateCheckOnMenu();
  w.workspace().startPage().updateCheckOnMenu();  // a second click while the first check runs asks nothing more
  ASSERT_TRUE(QTest::qWaitFor([&] { return prompt.asked().size() >= before + 1; }, 20000));
  EXPECT_EQ(prompt.asked().size(), before + 1);
  EXPECT_TRUE(prompt.asked().back().strText.contains(couldNot));
  EXPECT_FALSE(prompt.asked().back().strText.contains(current));
}

// The homepage is the link table's: without one the entry is off and says
// why, the welcome text keeps no dead link and the logo opens nothing; only
// web addresses are taken.
TEST_F(MainWindowTest, HomepageEntryIsOffWithoutAHomepage) {
  {
    HDRMainWindow& w = build();
    EXPECT_TRUE(w.workspace().startPage().homepageUrl().isEmpty());
    EXPECT_EQ(winlookup::Action(w, "homepageAct")->text(), QStringLiteral("Homepage"));
    EXPECT_FALSE(winlookup::Action(w, "homepageAct")->isEnabled());
    EXPECT_TRUE(
        winlookup::Action(w, "homepageAct")->toolTip().contains(QStringLiteral("keine Homepage eingestellt")));
    EXPECT_FALSE(
        w.workspace().startPage().welcomeText().contains(QStringLiteral("CODE_HOMEPAGEURL"), Qt::CaseInsensitive));
    EXPECT_FALSE(w.workspace().startPage().welcomeText().contains(QStringLiteral("href=\"\"")));
    w.workspace().startPage().logoClicked();  // no news, no homepage: nothing to open, no box
    EXPECT_TRUE(prompt.asked().empty());
  }
  dropWindow();
  const struct {
    const char* value;
    const char* kept;
  } cases[] = {{"https://example.org/vexo", "https://example.org/vexo"},
               {"file:///etc/passwd", ""},
               {"javascript:alert(1)", ""},
               {"www.example.org", ""}};
  for (const auto& c : cases) {
    {
      QSettings links(QStringLiteral("settings/link_vexo.ini"), QSettings::IniFormat);
      links.setValue(QStringLiteral("homepage"), QLatin1String(c.value));
    }
    dropWindow();
    HDRMainWindow& w = build();
    EXPECT_EQ(w.workspace().startPage().homepageUrl(), QLatin1String(c.kept)) << c.value;
    EXPECT_EQ(winlookup::Action(w, "homepageAct")->isEnabled(), *c.kept != 0) << c.value;
  }
}

}  // namespace
}  // namespace mwtest
