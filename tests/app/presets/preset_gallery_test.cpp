// The presets gallery's names and page.

#include <QDateTime>

#include <gtest/gtest.h>

#include "presets/preset_gallery.h"

using namespace Presets;

TEST(PresetGallery, NamesCarryNumberDateAndASafeName) {
  EXPECT_EQ(GalleryFolderName(QStringLiteral("Vexo"), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))),
            QStringLiteral("Vexo Gallery 20260304_050607"));
  EXPECT_EQ(GalleryImageName(3, QStringLiteral("Warm")), QStringLiteral("003_Warm.jpg"));
  EXPECT_EQ(GalleryImageName(1, QStringLiteral("../x/y")), QStringLiteral("001__x_y.jpg"));
  EXPECT_EQ(GalleryLabel(QString()), QStringLiteral("gallery"));
  EXPECT_EQ(GalleryLabel(QStringLiteral("A")), QStringLiteral("gallery"));
  EXPECT_EQ(GalleryLabel(QStringLiteral("Benutzer")), QStringLiteral("Benutzer"));
}

TEST(PresetGallery, FiveImagesMakeTwoTablesAndTheTextIsEscaped) {
  SGalleryPage page;
  page.strTitle = QStringLiteral("Vexo Pro");
  page.strLabel = QStringLiteral("Alle");
  page.strCameraModel = QStringLiteral("<script>");
  page.imageNames = {GalleryImageName(0, QStringLiteral("Original")), GalleryImageName(1, QStringLiteral("a b")),
                     GalleryImageName(2, QStringLiteral("<b>x</b>")), GalleryImageName(3, QStringLiteral("c")),
                     GalleryImageName(4, QStringLiteral("d&e"))};
  const QString html = GalleryPageHtml(page);
  EXPECT_EQ(html.count(QStringLiteral("<table ")), 2);
  EXPECT_EQ(html.count(QStringLiteral("</table>")), 2);
  EXPECT_TRUE(html.contains(QStringLiteral("        </table>\n\n        <table ")));
  EXPECT_EQ(html.count(QStringLiteral("width=\"400\"")), 5);
  // The caption is the name alone; links are percent-encoded.
  EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"images/Alle/001_a%20b.jpg\">a b</a>")));
  EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
  EXPECT_TRUE(html.contains(QStringLiteral(">d&amp;e</a>")));
  EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>\n    <html>\n")));
  EXPECT_TRUE(html.endsWith(QStringLiteral("</font>\n</html>\n")));
  EXPECT_TRUE(html.contains(QStringLiteral("Kamera: &lt;script&gt;</p>")));
}

TEST(PresetGallery, TheCameraLineShowsWhatIsKnown) {
  SGalleryPage page;
  page.strCameraModel = QStringLiteral("Model X");
  EXPECT_TRUE(GalleryPageHtml(page).contains(QStringLiteral("<p align=\"center\">Kamera: Model X</p>\n\n")));
  page.iIso = 200;
  EXPECT_TRUE(GalleryPageHtml(page).contains(QStringLiteral("Kamera: Model X - ISO 200</p>")));
  page.strCameraModel.clear();
  EXPECT_TRUE(GalleryPageHtml(page).contains(QStringLiteral("Kamera: ISO 200</p>")));
}
