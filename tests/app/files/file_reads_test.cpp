// The reads of outside files for callers beyond the loaders
// (files/image_files.h): each gives what its caller read before by hand, so
// that moving the decode elsewhere keeps the callers' results.

#include <FreeImage.h>

#include <vector>

#include "app/exposure/exposure_test_support.h"
#include "files/bitmap_decode.h"
#include "files/decode_local.h"
#include "files/image_files.h"
#include "files/jpeg_reader.h"

using namespace extest;

namespace {

class FileReadsTest : public ExposureTest {
 protected:
  // A 64 x 48 JPEG of solid blocks with an upright orientation tag.
  QString Photo() {
    const QString path = Path(QStringLiteral("photo.jpg"));
    FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 64, 48,
                             [](int x, int y, int c) { return double((x / 8 + y / 8 + c) % 3) * 100.0; });
    EXPECT_TRUE(WriteJpeg(path, b, 1));
    FreeImage_Unload(b);
    return path;
  }
};

TEST_F(FileReadsTest, TheFormatIsTheContentsElseTheNames) {
  const QString photo = Photo();
  EXPECT_EQ(ImageFileFormat(photo), FIF_JPEG);
  ASSERT_TRUE(WriteAll(Path(QStringLiteral("notes.jpg")), "a shopping list"));
  EXPECT_EQ(ImageFileFormat(Path(QStringLiteral("notes.jpg"))), FIF_JPEG);
  ASSERT_TRUE(WriteAll(Path(QStringLiteral("photo.xyz")), ReadAll(photo)));
  EXPECT_EQ(ImageFileFormat(Path(QStringLiteral("photo.xyz"))), FIF_JPEG);
  ASSERT_TRUE(WriteAll(Path(QStringLiteral("notes.xyz")), "a shopping list"));
  EXPECT_EQ(ImageFileFormat(Path(QStringLiteral("notes.xyz"))), FIF_UNKNOWN);
}

TEST_F(FileReadsTest, AHeaderOnlyJpegDecodesToTheSamePixelsAsTheExposuresDecode) {
  const QString photo = Photo();
  FIBITMAP* header = LoadImageForExposure(photo, nullptr);
  ASSERT_TRUE(IsDeferredJpeg(header));
  std::vector<uint16_t> expected(64 * 48 * 3), decoded(64 * 48 * 3, 7);
  ASSERT_TRUE(BitmapToRGB48(header, expected.data(), false, nullptr));
  EXPECT_TRUE(DecodeDeferredJpeg(header, decoded.data(), nullptr));
  EXPECT_EQ(decoded, expected);
  FreeImage_Unload(header);
  // A bitmap with its pixels is no header-only JPEG: nothing is written.
  FIBITMAP* whole = LoadImageToFiBitmap(photo, nullptr);
  ASSERT_NE(whole, nullptr);
  std::vector<uint16_t> untouched(64 * 48 * 3, 7);
  EXPECT_FALSE(DecodeDeferredJpeg(whole, untouched.data(), nullptr));
  EXPECT_EQ(untouched, std::vector<uint16_t>(64 * 48 * 3, 7));
  FreeImage_Unload(whole);
}

TEST_F(FileReadsTest, AReducedJpegIsTheJpegReadersScaledDecode) {
  const QString photo = Photo();
  for (int denominator : {2, 4, 8}) {
    std::vector<uint16_t> expected, reduced;
    int ew = 0, eh = 0, w = 0, h = 0;
    ASSERT_TRUE(DecodeJpegFileScaledToRGB48(photo, denominator, &expected, &ew, &eh, nullptr));
    ASSERT_TRUE(DecodeJpegFileReduced(photo, denominator, &reduced, &w, &h));
    EXPECT_EQ(w, 64 / denominator);
    EXPECT_EQ(h, 48 / denominator);
    EXPECT_EQ(reduced, expected) << denominator;
  }
  std::vector<uint16_t> none;
  int w = 0, h = 0;
  ASSERT_TRUE(WriteAll(Path(QStringLiteral("notes.jpg")), "a shopping list"));
  EXPECT_FALSE(DecodeJpegFileReduced(Path(QStringLiteral("notes.jpg")), 2, &none, &w, &h));
}

TEST_F(FileReadsTest, TheMetadataBitmapIsTheHeaderAloneAndTheExifBlockExiv2sRead) {
  const QString photo = Photo();
  int format = -2;
  FIBITMAP* header = LoadImageMetadataBitmap(photo, &format);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(format, FIF_JPEG);
  EXPECT_FALSE(FreeImage_HasPixels(header));
  EXPECT_EQ(FreeImage_GetWidth(header), 64u);
  FreeImage_Unload(header);
  ASSERT_TRUE(WriteAll(Path(QStringLiteral("notes.xyz")), "a shopping list"));
  EXPECT_EQ(LoadImageMetadataBitmap(Path(QStringLiteral("notes.xyz")), &format), nullptr);
  EXPECT_EQ(format, FIF_UNKNOWN);

  // The orientation tag comes in a little-endian block; the resolution
  // alone leaves it out.
  const QByteArray block = InProcess::ReadExifBlockOfFile(photo, false);
  ASSERT_TRUE(block.startsWith(QByteArray("II\x2a\0", 4)));
  EXPECT_TRUE(block.contains(QByteArray("\x12\x01\x03\0\x01\0\0\0\x01\0", 10)));
  EXPECT_FALSE(InProcess::ReadExifBlockOfFile(photo, true).contains(QByteArray("\x12\x01\x03\0", 4)));
  EXPECT_TRUE(InProcess::ReadExifBlockOfFile(Path(QStringLiteral("notes.xyz")), false).isEmpty());
}

}  // namespace
