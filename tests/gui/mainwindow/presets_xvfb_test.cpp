// Runs only on a real X server (xvfb_test.sh): the window with the real
// presets dock and the shipped presets opens a photo, the post-processing
// stage shows a tile per preset whose previews the timer renders, and a
// click on a tile applies its preset to the preview.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>

#include "windows/exposure/exposure_dock.h"
#include "windows/preview/image_preview.h"
#include "windows/presets/presets_dock.h"
#include "preset_tile_click.h"
#include "mw_fixture.h"
#include "postprocessing/post_processing.h"
#include "window_lookup.h"
#include "support/shown_work.h"

namespace mwtest {
namespace {

class RealPresetsChildren : public TestChildren {
 public:
  IPresetsDock* createPresetsDock(QWidget* parent, const QString& title) override {
    return CMainWindowChildren::createPresetsDock(parent, title);
  }
};

TEST_F(MainWindowTest, XvfbPresetsDockShowsTilesAndAClickChangesThePreview) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
  const QDir shipped(QStringLiteral(VEXO_PRESETS_SOURCE_DIR));
  for (const QString& name : shipped.entryList({QStringLiteral("vexopp_v3_*.ini")}, QDir::Files))
    ASSERT_TRUE(QFile::copy(shipped.filePath(name), QStringLiteral("settings/") + name));
  const QString path = photo(300, 200);
  auto children = std::make_unique<RealPresetsChildren>();
  kids = children.get();
  window = std::make_unique<CWorkspace>(QStringList{path}, QStringLiteral("test"), std::move(children));
  HDRMainWindow& w = *window;
  auto* dock = dynamic_cast<HDRPresetsDockWidget*>(winlookup::PresetsDock(w));
  ASSERT_NE(dock, nullptr);
  ASSERT_EQ(dock->m_pPresetGroupBoxes.size(), shipped.entryList({QStringLiteral("vexopp_v3_*.ini")}).size());
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  winlookup::Action(w, "postProcessingAct")->trigger();
  ASSERT_TRUE(dock->isVisible());
  // The timer renders every tile, two per firing.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return std::all_of(dock->m_pPresetGroupBoxes.begin(), dock->m_pPresetGroupBoxes.end(),
                           [](HDRPresetGroupBox* t) { return !t->m_pLabel->pixmap().isNull(); });
      },
      20000));
  const QImage before = winlookup::Preview(w)->m_pPreviewLabel->pixmap().toImage();
  HDRPresetGroupBox* mono = ClickPresetTile(dock, QStringLiteral("monochrome"));
  ASSERT_NE(mono, nullptr);
  EXPECT_TRUE(mono->isSelected());
  EXPECT_EQ(shownwork::CurrentChain(w), mono->m_pPostProcessing);
  const QImage after = winlookup::Preview(w)->m_pPreviewLabel->pixmap().toImage();
  ASSERT_FALSE(after.isNull());
  EXPECT_NE(after, before);
  // The applied preset is monochrome: the preview is grey.
  const QRgb centre = after.pixel(after.width() / 2, after.height() / 2);
  EXPECT_EQ(qRed(centre), qGreen(centre));
  EXPECT_EQ(qGreen(centre), qBlue(centre));
  EXPECT_TRUE(w.close());
}

}  // namespace
}  // namespace mwtest
