// The undo levels on the undo controller with the real timeline dock
// (undo_fixture.h): the files of a level, restoring and dropping the newest,
// the limit on the number of levels, and deleting only the undo folders.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <gtest/gtest.h>

#include "core/parameters.h"
#include "undo_fixture.h"

using namespace mwtest;

namespace {

TEST_F(UndoLevelsTest, ALevelHoldsItsProjectPicturesAndTime) {
  openPhoto(64, 48);
  project.setProjectPath(workPath(QStringLiteral("mine.vexoProject")));
  ASSERT_EQ(undo.undoLevel(), -1);
  undo.setUndo();
  EXPECT_EQ(undo.undoLevel(), 0);
  EXPECT_EQ(undo.changeCounter(), 2);
  EXPECT_TRUE(host.bUndoEnabled);
  EXPECT_EQ(project.projectPath(),
            workPath(QStringLiteral("mine.vexoProject")));  // a level never becomes the project
  const QString folder = undo.undoFolder(0);
  EXPECT_TRUE(QFileInfo(folder + QStringLiteral("undo.vexoProject")).isFile());
  EXPECT_TRUE(QFileInfo(folder + QStringLiteral("undo.vexodata")).isDir());
  EXPECT_TRUE(QSettings(folder + QStringLiteral("undo.vexoProject"), QSettings::IniFormat)
                  .value(QStringLiteral("IsActualProjectUndo"))
                  .toBool());
  EXPECT_EQ(QFileInfo(folder + QStringLiteral("undo.dat")).size(), 115200);
  EXPECT_FALSE(QSettings(folder + QStringLiteral("datetime.ini"), QSettings::IniFormat)
                   .value(QStringLiteral("datetime"))
                   .toString()
                   .isEmpty());
  // The preview box is a third of the screen wide, the photo centred in the
  // theme colour.
  const QImage box(folder + QStringLiteral("undo.png"));
  ASSERT_EQ(box.size(), QSize(640, 480));
  const uint32_t c = uint32_t(MP_UI_GetThemeColor1());
  EXPECT_EQ(box.pixel(0, 0) & 0xFFFFFF, c & 0xFFFFFF);
  const QImage photoImage(workPath(QStringLiteral("photo.png")));
  EXPECT_NEAR(qRed(box.pixel(288 + 63, 216)), qRed(photoImage.pixel(63, 0)), 2);
  EXPECT_EQ(host.dock.m_iLastIndex, 0);
  EXPECT_EQ(statistics.counts.value(QStringLiteral("m_iUndoSaved")), 1);
}

TEST_F(UndoLevelsTest, GetUndoRestoresAndDropsTheNewestLevel) {
  openPhoto(64, 48);
  for (int i = 0; i < 4; ++i) undo.setUndo();
  ASSERT_EQ(undo.undoLevel(), 3);
  project.setProjectPath(workPath(QStringLiteral("kept.vexoProject")));
  undo.getUndo();
  EXPECT_EQ(undo.undoLevel(), 2);
  EXPECT_FALSE(QFileInfo::exists(undo.undoFolder(3)));
  EXPECT_TRUE(QFileInfo::exists(undo.undoFolder(2)));
  ASSERT_NE(projectHost.pSeries, nullptr);
  EXPECT_EQ(projectHost.pSeries->width(), 64);
  EXPECT_EQ(project.projectPath(), workPath(QStringLiteral("kept.vexoProject")));
  EXPECT_EQ(statistics.counts.value(QStringLiteral("m_iUndoLoaded")), 1);
}

TEST_F(UndoLevelsTest, TheLimitKeepsTheNewestLevels) {
  host.settings.undoAmountIndex = 1;  // 5 levels
  openPhoto(64, 48);
  for (int i = 0; i < 5; ++i) undo.setUndo();
  ASSERT_EQ(undo.undoLevel(), 4);
  QFile marker(undo.undoFolder(1) + QStringLiteral("marker"));
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  undo.setUndo();  // level 5, then level 0 goes and the others move down
  EXPECT_EQ(undo.undoLevel(), 4);
  EXPECT_EQ(host.dock.m_iLastIndex, 4);
  EXPECT_TRUE(QFileInfo::exists(undo.undoFolder(0) + QStringLiteral("marker")));
  EXPECT_FALSE(QFileInfo::exists(undo.undoFolder(5)));
}

TEST_F(UndoLevelsTest, ClearDeletesOnlyTheUndoFolders) {
  const QString user = projectHost.strUserFolder;
  for (const char* name : {"temp0", "temp12", "Templates", "temp", "tempX1"})
    QDir().mkpath(user + QLatin1String(name));
  undo.clearUndo();
  EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("temp0")));
  EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("temp12")));
  EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("Templates")));
  EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("temp")));
  EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("tempX1")));
}

}  // namespace
