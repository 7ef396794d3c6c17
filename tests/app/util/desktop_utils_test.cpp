// Desktop utils: time and folders.
#include <QDateTime>
#include <QDir>
#include <gtest/gtest.h>

#include "util/desktop_utils.h"

TEST(DesktopUtils, TimeAndFolders) {
  const qint64 before = QDateTime::currentSecsSinceEpoch();
  const uint32_t now = GetCurrentUtcTime();
  EXPECT_GE(qint64(now), before);
  EXPECT_LE(qint64(now), before + 1);
  EXPECT_EQ(UserFolderPath(), QDir::homePath() + QStringLiteral("/Vexo/"));
  EXPECT_EQ(FamilyFolderPath(), QDir::homePath() + QStringLiteral("/LumoraData/"));
  EXPECT_FALSE(GetPicturesLocation().isEmpty());
  EXPECT_FALSE(GetMoviesLocation().isEmpty());
}
