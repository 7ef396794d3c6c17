// A 16-bit TIFF result with a master photo's metadata is streamed: the save
// holds no copy of the pixels (its resident peak stays below half the
// file's size above what the process held), and the file carries every
// kind, read back by libtiff's directory reader and by exiftool: the
// camera's EXIF and GPS, XMP, IPTC and the colour profile byte for byte.

#include <FreeImage.h>

#include <QFile>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <vector>

#include "app/exposure/exposure_test_support.h"
#include "files/result_writer.h"
#include "support/camera_jpeg.h"
#include "support/colour_profiles.h"
#include "support/exiftool.h"
#include "support/fresh_app_hosts.h"
#include "support/process_memory.h"
#include "support/strict_readers.h"

using namespace extest;

class TiffStream : public ExposureTest {};

TEST_F(TiffStream, AResultWithTheMastersMetadataHoldsNoCopyOfItsPixels) {
  if (!testsupport::HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const QString master = Path(QStringLiteral("master.jpg")), icc = Path(QStringLiteral("wide.icc"));
  const QByteArray profile = testsupport::WideGamutProfile();
  {
    QFile f(icc);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(profile) == profile.size());
  }
  ASSERT_TRUE(testsupport::WriteMasterPhoto(master, icc));

  const int w = 3000, h = 2000;  // 36 MB of pixels
  const std::vector<uint16_t> image = Picture(w, h);
  const QString result = Path(QStringLiteral("result.tiff"));
  SResultSaveRequest request = testsupport::FreshSaveRequest(result, 100, master);
  bool written = false;
  const double peak =
      testsupport::PeakAboveMiB([&] { written = writeResult(request, image.data(), w, h).bWritten; });
  ASSERT_TRUE(written);
  EXPECT_LT(peak, double(w) * h * 6 / 1048576 / 2);

  const testsupport::STiffReading tiff = testsupport::ReadTiffDirectories(result);
  ASSERT_TRUE(tiff.read) << tiff.error.toStdString();
  EXPECT_EQ(tiff.icc, profile);
  EXPECT_TRUE(tiff.exif);
  EXPECT_TRUE(tiff.gps);
  EXPECT_NEAR(tiff.exposureTime, 0.004, 1e-7);
  EXPECT_EQ(tiff.directories, 2);  // the image and its thumbnail
  const QJsonObject tags = testsupport::ExifTool(
      result, {QStringLiteral("Make"), QStringLiteral("GPSLatitude"), QStringLiteral("Title"),
               QStringLiteral("Keywords"), QStringLiteral("OriginatingProgram"), QStringLiteral("ImageWidth")});
  EXPECT_EQ(tags.value(QStringLiteral("Make")).toString(), QStringLiteral("VexoCam"));
  EXPECT_EQ(tags.value(QStringLiteral("GPSLatitude")).toDouble(), 48.1);
  EXPECT_EQ(tags.value(QStringLiteral("Title")).toString(), QStringLiteral("Harbour"));
  EXPECT_EQ(tags.value(QStringLiteral("Keywords")).toString(), QStringLiteral("Boats"));
  EXPECT_FALSE(tags.value(QStringLiteral("OriginatingProgram")).toString().isEmpty());
  EXPECT_EQ(tags.value(QStringLiteral("ImageWidth")).toInt(), w);
}
