// The version file of the update check: the numbers, the texts of the
// user's language, and links from the network kept only as web addresses.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "links/version_file.h"

TEST(VersionFile, ReadsTheLanguageAndKeepsOnlyWebLinks) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/versiondownload.ini");
  EXPECT_FALSE(ReadVersionFile(path, QStringLiteral("Vexo Pro"), QStringLiteral("de_DE")).bNamesVersion);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "[General]\nVexo Pro_major=3\nVexo Pro_minor=31\nVexo Pro_build=4133\n"
      "Vexo Pro_win_url=https://example.org/new\nVexo Pro_de_DE=Neu\nVexo Pro_fr_FR=Nouveau\nVexo Pro_en_GB=New\n"
      "Youtubelink_de_DE=javascript:alert(1)\nYoutubelink_en_GB=https://video.example.org/\n"
      "Vexo Pro_videolink_de_DE=file:///etc/passwd\nVexo Pro_newsletter_fr_FR=http://news.example.org/\n");
  file.close();
  const SVersionFile de = ReadVersionFile(path, QStringLiteral("Vexo Pro"), QStringLiteral("de_DE"));
  EXPECT_TRUE(de.bNamesVersion);
  EXPECT_EQ(de.number(), 303104133);
  EXPECT_EQ(de.strPage, QStringLiteral("https://example.org/new"));
  EXPECT_EQ(de.strNews, QStringLiteral("Neu"));
  EXPECT_EQ(de.iForcedNewsHours, 24);
  EXPECT_TRUE(de.strYoutubeLink.isEmpty());  // not a web address
  EXPECT_TRUE(de.strVideoLink.isEmpty());
  // French reads its own texts, and the video channel of the English keys.
  const SVersionFile fr = ReadVersionFile(path, QStringLiteral("Vexo Pro"), QStringLiteral("fr_FR"));
  EXPECT_EQ(fr.strNews, QStringLiteral("Nouveau"));
  EXPECT_EQ(fr.strYoutubeLink, QStringLiteral("https://video.example.org/"));
  EXPECT_EQ(fr.strNewsletterLink, QStringLiteral("http://news.example.org/"));
  EXPECT_EQ(ReadVersionFile(path, QStringLiteral("Vexo Pro"), QStringLiteral("it_IT")).strNews,
            QStringLiteral("New"));
  // Another prefix: the file names no version of this program.
  EXPECT_FALSE(ReadVersionFile(path, QStringLiteral("Other"), QStringLiteral("de_DE")).bNamesVersion);
}
