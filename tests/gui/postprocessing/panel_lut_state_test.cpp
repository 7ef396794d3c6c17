// The LUT database folder, LUT file paths, silent combo selection and the
// LUT output size.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "postprocessing/panel_lut_state.h"
#include "util/desktop_utils.h"

namespace {

class LUTStateTest : public ::testing::Test {
 protected:
  void SetUp() override { QFile::remove(UserFolderPath() + QStringLiteral("lutdatabasepath.ini")); }
  void TearDown() override { SetUp(); }
};

TEST_F(LUTStateTest, DatabaseFolderIsRememberedInOneNormalForm) {
  EXPECT_EQ(GetLUTDatabasePath(), QDir::homePath() + QStringLiteral("/LumoraData/Lut/"));
  struct {
    const char* given;
    const char* stored;
  } const cases[] = {{"C:\\data\\Lut", "C:/data/Lut/"}, {"/data/Lut/", "/data/Lut/"}, {"rel\\dir/", "rel/dir/"}};
  for (const auto& c : cases) {
    QString path = QLatin1String(c.given);
    SetLUTDatabasePath(path);
    EXPECT_EQ(path, QLatin1String(c.stored));
    EXPECT_EQ(GetLUTDatabasePath(), QLatin1String(c.stored));
  }
}

TEST_F(LUTStateTest, FilePathsAndSilentSelection) {
  QString folder = QStringLiteral("/data/Lut/");
  SetLUTDatabasePath(folder);
  QComboBox combo;
  combo.addItems({QStringLiteral("Film"), QStringLiteral("Warm"), QStringLiteral("Film")});
  EXPECT_EQ(GetLUTFilePath(&combo, 1), QStringLiteral("/data/Lut/Warm.cube"));
  EXPECT_EQ(GetLUTFilePath(&combo, 7), QStringLiteral("/data/Lut/.cube"));
  QSignalSpy spy(&combo, &QComboBox::currentIndexChanged);
  SelectLUTComboEntry(&combo, QStringLiteral("Film"));
  EXPECT_EQ(combo.currentIndex(), 2);
  SelectLUTComboEntry(&combo, QStringLiteral("None"));
  EXPECT_EQ(combo.currentIndex(), 2);
  SelectLUTComboEntry(nullptr, QStringLiteral("Film"));
  EXPECT_EQ(spy.count(), 0);
}

TEST(LUTCalcSize, LaterButtonsOverride) {
  EXPECT_EQ(GetLUTCalcSize(false, false, false, false), 17);
  EXPECT_EQ(GetLUTCalcSize(false, true, false, true), 64);
  EXPECT_EQ(GetLUTCalcSize(true, false, true, false), 32);
}

}  // namespace
