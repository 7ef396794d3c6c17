// Image-file access: orientation angles, dpi, the JPEG writer, the buffer
// loaders' codes and the decoding rule's fallbacks.

#include <FreeImage.h>

#include <QFile>

#include "app/exposure/exposure_test_support.h"
#include "files/image_files.h"

using namespace extest;

class ImageFilesTest : public ExposureTest {};

TEST_F(ImageFilesTest, OrientationTextsGiveTheirAngles) {
  const std::pair<const char*, double> cases[] = {{"top, left side", 0.0},
                                                  {"right side, top", 90.0},
                                                  {"left side, bottom", -90.0},
                                                  {"bottom, right side", 180.0},
                                                  {"unknown", 0.0}};
  for (const auto& [text, angle] : cases)
    EXPECT_EQ(ExifOrientationAngle(QString::fromLatin1(text)), angle) << text;
}

TEST_F(ImageFilesTest, DpiAndMetadataTags) {
  FIBITMAP* b = FreeImage_Allocate(2, 2, 24);
  setBitmapDpi(b, 72);
  EXPECT_EQ(FreeImage_GetDotsPerMeterX(b), 2834u);
  setBitmapDpi(b, 300);
  EXPECT_EQ(FreeImage_GetDotsPerMeterY(b), 11811u);
  setMetadataTag(FIMD_COMMENTS, b, QStringLiteral("Comment"), QStringLiteral("Vexo"));
  FITAG* tag = nullptr;
  ASSERT_TRUE(FreeImage_GetMetadata(FIMD_COMMENTS, b, "Comment", &tag));
  EXPECT_STREQ(static_cast<const char*>(FreeImage_GetTagValue(tag)), "Vexo");
  EXPECT_EQ(FreeImage_GetTagLength(tag), 5u);
  FreeImage_Unload(b);
}

TEST_F(ImageFilesTest, TheJpegWriterTakesOnlyJpgNames) {
  const std::vector<uint16_t> picture = Picture(40, 30);
  saveRGB48AsJpeg(Path("a.JPG"), picture.data(), 90, 40, 30);
  saveRGB48AsJpeg(Path("b.jpeg"), picture.data(), 90, 40, 30);
  EXPECT_TRUE(QFile::exists(Path("a.JPG")));
  EXPECT_FALSE(QFile::exists(Path("b.jpeg")));
  int w = 0, h = 0;
  getImageFileSize(Path("a.JPG"), &w, &h);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 30);
  // The top row stays on top: the white mark of the top-left corner.
  std::vector<uint16_t> back(40 * 30 * 3);
  ASSERT_EQ(loadImageToRGB48(Path("a.JPG"), 40, 30, back.data(), &w, &h, false), 0);
  EXPECT_GT(back[(1 * 40 + 1) * 3], 60000);
}

TEST_F(ImageFilesTest, BufferLoadersCheckTheirArgumentsFirst) {
  uint16_t target[3 * 4] = {};
  EXPECT_EQ(loadImageToRGB48(QString(), 2, 2, nullptr, nullptr, nullptr, false), -2);
  EXPECT_EQ(loadImageToRGB48(QString(), 0, 10, target, nullptr, nullptr, false), -7);
  EXPECT_EQ(loadImageToRGB48(QString(), 2, 2, target, nullptr, nullptr, false), -8);
  EXPECT_EQ(loadImageToGrey16(QString(), 2, 2, nullptr), -2);
  EXPECT_EQ(loadImageToGrey16(Path("none.png"), 2, 2, target), -1);
  EXPECT_EQ(target[0], 0);
}

TEST_F(ImageFilesTest, GreyValuesAverageDownAndSizesAreMet) {
  FIBITMAP* b = MakeBitmap(FIT_RGB16, 48, 4, 4, [](int, int, int c) { return c == 2 ? 65534.0 : 65535.0; });
  ASSERT_TRUE(Save(b, FIF_TIFF, Path("g.tif")));
  FreeImage_Unload(b);
  std::vector<uint16_t> grey(4 * 4);
  ASSERT_EQ(loadImageToGrey16(Path("g.tif"), 4, 4, grey.data()), 0);
  EXPECT_EQ(grey[5], 65534);
  std::vector<uint16_t> rgb(8 * 6 * 3);
  int fw = 0, fh = 0;
  ASSERT_EQ(loadImageToRGB48(Path("g.tif"), 8, 6, rgb.data(), &fw, &fh, true), 0);
  EXPECT_EQ(fw, 4);
  EXPECT_EQ(fh, 4);
}

TEST_F(ImageFilesTest, UnknownContentFallsBackToTheName) {
  // A PNG under a .png name with a damaged signature decodes by name or fails cleanly.
  QFile text(Path("text.jpg"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not an image at all");
  text.close();
  EXPECT_EQ(freeImageGetFileType(Path("text.jpg")), FIF_UNKNOWN);
  EXPECT_EQ(freeImageGetFIFFromFilename(Path("text.jpg")), FIF_JPEG);
  float lum = 5.0f;
  EXPECT_EQ(LoadImageToFiBitmap(Path("text.jpg"), &lum), nullptr);
  EXPECT_EQ(lum, -1.0f);
  QFile none(Path("data.xyz"));
  ASSERT_TRUE(none.open(QIODevice::WriteOnly));
  none.write("??");
  none.close();
  EXPECT_EQ(LoadImageToFiBitmap(Path("data.xyz"), nullptr), nullptr);
}
