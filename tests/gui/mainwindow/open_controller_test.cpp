// The open controller on a fake window: a readable picture becomes the
// window's series, and the current one is closed only once the new one
// loaded; unreadable files are reported with their cause and change
// nothing; endings that are never pictures are dropped; a cancelled dialog
// opens nothing; filter mode refuses every open entry.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "core/parameters.h"
#include "fake_shell.h"
#include "mainwindow/open_controller.h"
#include "controller_fixture.h"
#include "series/exposure_series.h"

using namespace mwtest;

namespace {

class OpenControllerTest : public ControllerTest {
 protected:
  FakeShell shell;
  COpenController controller{shell, shell, shell, shell, shell, {shell, shell, shell, shell}, m_gui.services};
};

TEST_F(OpenControllerTest, AReadablePictureBecomesTheSeriesAfterTheCurrentOneIsClosed) {
  ISeriesLink* before = shell.series.get();
  // Refused closing keeps the current series, although the new one loaded.
  shell.bCloseRefused = true;
  EXPECT_FALSE(controller.loadImage(photo(64, 48), true));
  EXPECT_EQ(shell.series.get(), before);
  EXPECT_EQ(shell.iAdopted, 0);
  shell.bCloseRefused = false;
  ASSERT_TRUE(controller.loadImage(photo(64, 48), true));
  EXPECT_EQ(shell.iCloseAsked, 2);
  EXPECT_EQ(shell.iAdopted, 1);
  ASSERT_NE(shell.series, nullptr);
  EXPECT_EQ(shell.series->exposureCount(), 1);
  EXPECT_EQ(shell.series->width(), 64);
  EXPECT_EQ(shell.series->height(), 48);
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iSingleImagesLoaded")), 2);
  EXPECT_TRUE(shell.errors.isEmpty());
  // Without forcing, the loaded series replaces the current one unasked.
  ASSERT_TRUE(controller.loadExposureLatitude({photo(32, 32, QStringLiteral("second.png"))}, false));
  EXPECT_EQ(shell.iCloseAsked, 2);
  EXPECT_EQ(shell.series->width(), 32);
}

// The loading takes the RAW development window's scale and the exposure
// dock's weight preset as the controller read them before it started; the
// series keeps them with the hand-over's source application.
TEST_F(OpenControllerTest, TheLoadingTakesTheWindowsOptionsReadAtTheStart) {
  shell.development.raw.scalePercent = 25.0;  // half the width and height
  shell.calculation.weightPreset = 2;         // by luminance
  ASSERT_TRUE(controller.loadImage(photo(128, 96), true));
  ASSERT_NE(shell.series, nullptr);
  EXPECT_EQ(shell.series->width(), 64);
  EXPECT_EQ(shell.series->height(), 48);
  // The preset ran: the weight is no longer the fresh 0.5.
  ASSERT_NE(shell.series->exposure(0), nullptr);
  EXPECT_GT(std::fabs(shell.series->exposure(0)->GlobalWeight - 0.5f), 0.05f);
  const SOpenRequest& kept = shell.series->exposureSeries().Request();
  EXPECT_EQ(kept.raw.scalePercent, 25.0);
  EXPECT_EQ(kept.calculation.weightPreset, 2);
  EXPECT_EQ(kept.importApplication, QStringLiteral("none"));
  EXPECT_TRUE(kept.files.empty());
}

// One open readies the series' exposure host once, before the probe; without
// a RAW development window (asked for on load or not) the picture opens with
// the fresh options and counts no picture kind.
TEST_F(OpenControllerTest, AnOpenReadiesTheExposureHostOnceAndNeedsNoRawWindow) {
  ASSERT_TRUE(controller.loadImage(photo(64, 48), true));
  EXPECT_EQ(shell.iExposureHostReadied, 1);
  const int askOnLoad = MP_UI_GetRawDevelopmentOnLoad();
  MP_UI_SetRawDevelopmentOnLoad(1);
  shell.bNoRawWindow = true;
  const bool opened = controller.loadImage(photo(48, 32, QStringLiteral("second.png")), true);
  MP_UI_SetRawDevelopmentOnLoad(askOnLoad);
  ASSERT_TRUE(opened);
  EXPECT_EQ(shell.iExposureHostReadied, 2);
  ASSERT_NE(shell.series, nullptr);
  EXPECT_EQ(shell.series->width(), 48);
  EXPECT_EQ(shell.series->exposureSeries().Request().raw.scalePercent, SRawDevelopmentOptions().scalePercent);
  int kinds = 0;
  for (auto it = shell.counts.cbegin(); it != shell.counts.cend(); ++it)
    if (it.key().startsWith(QStringLiteral("m_iRawDevMotiv"))) kinds += it.value();
  EXPECT_EQ(kinds, 1);  // the first open's only
}

TEST_F(OpenControllerTest, UnreadableFilesAreReportedAndChangeNothing) {
  QFile text(workPath(QStringLiteral("notes.png")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a picture");
  text.close();
  const struct {
    const char* name;
    QStringList paths;
    bool reported;
  } cases[] = {
      {"missing file", {workPath(QStringLiteral("missing.png"))}, true},
      {"no picture", {workPath(QStringLiteral("notes.png"))}, true},
      {"a folder", {workPath(QStringLiteral("settings"))}, true},
      {"endings that are never pictures",
       {workPath(QStringLiteral("a.txt")), workPath(QStringLiteral("b.XMP"))},
       false},
  };
  ISeriesLink* before = shell.series.get();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shell.errors.clear();
    EXPECT_FALSE(controller.loadExposureLatitude(c.paths, true));
    EXPECT_EQ(shell.errors.size(), c.reported ? 1 : 0);
    if (c.reported) {
      EXPECT_TRUE(shell.errors[0].contains(QDir::toNativeSeparators(c.paths[0])));
    }
  }
  EXPECT_EQ(shell.series.get(), before);
  EXPECT_EQ(shell.iAdopted, 0);
  EXPECT_EQ(shell.iCloseAsked, 0);
}

TEST_F(OpenControllerTest, ACancelledDialogOpensNothing) {
  shell.series.reset();
  prompt.queueNo();
  EXPECT_FALSE(controller.loadImage(QString(), true));
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eOpenFile);
  EXPECT_EQ(prompt.asked()[0].strFilters, shell.openFilter(false));
  EXPECT_EQ(shell.iAdopted, 0);
  // The dialog's file opens like a given one.
  prompt.queueText(photo(64, 48));
  EXPECT_TRUE(controller.loadImage(QString(), true));
  EXPECT_EQ(shell.iAdopted, 1);
}

TEST_F(OpenControllerTest, FilterModeRefusesEveryOpenEntry) {
  shell.bFilter = true;
  const QString picture = photo(64, 48);
  const std::vector<std::pair<const char*, std::function<void()>>> entries = {
      {"single image", [&] { EXPECT_FALSE(controller.loadImage(picture, true)); }},
      {"single image action", [&] { EXPECT_FALSE(controller.loadImageFromAction(picture, true)); }},
      {"series action", [&] { EXPECT_FALSE(controller.loadExposureLatitudeFromAction({picture}, true)); }},
      {"stacking", [&] { controller.loadAndStackImages(); }},
      {"replace", [&] { controller.loadReplaceImageFromAction(); }},
      {"video", [&] { controller.loadVideoExposureLatitudeFromAction(); }},
  };
  for (const auto& [name, run] : entries) {
    SCOPED_TRACE(name);
    shell.refusals.clear();
    run();
    EXPECT_EQ(shell.refusals, std::vector<int>{1});
  }
  EXPECT_EQ(shell.iAdopted, 0);
  EXPECT_EQ(prompt.asked().size(), 0u);
}

}  // namespace
