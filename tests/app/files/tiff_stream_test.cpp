// A 16-bit TIFF result with a master photo's metadata is streamed: the save
// holds no copy of the pixels (its resident peak stays below half the
// file's size above what the process held), and the file carries every
// kind, read back by libtiff's directory reader and by exiftool: the
// camera's EXIF and GPS, XMP, IPTC and the colour profile byte for byte.

#include <FreeImage.h>

#include <QFile>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/exposure/exposure_test_support.h"
#include "files/result_writer.h"
#include "support/colour_profiles.h"
#include "support/exiftool.h"
#include "support/fresh_app_hosts.h"
#include "support/strict_readers.h"

using namespace extest;

namespace {

// A "/proc/self/status" field in kB.
double StatusKiB(const char* key) {
  std::ifstream f("/proc/self/status");
  std::string line;
  const size_t n = std::strlen(key);
  while (std::getline(f, line))
    if (line.compare(0, n, key) == 0) return std::stod(line.substr(n + 1));
  return -1.0;
}

}  // namespace

class TiffStream : public ExposureTest {};

TEST_F(TiffStream, AResultWithTheMastersMetadataHoldsNoCopyOfItsPixels) {
  if (!testsupport::HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const QString master = Path(QStringLiteral("master.jpg")), icc = Path(QStringLiteral("wide.icc"));
  const QByteArray profile = testsupport::WideGamutProfile();
  {
    QFile f(icc);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(profile) == profile.size());
  }
  FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 64, 48, [](int x, int y, int c) { return double((x + y * c) % 256); });
  ASSERT_TRUE(b && Save(b, FIF_JPEG, master, 90));
  FreeImage_Unload(b);
  ASSERT_EQ(QProcess::execute(
                QStringLiteral("exiftool"),
                {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=VexoCam"),
                 QStringLiteral("-ExposureTime=1/250"), QStringLiteral("-GPSLatitude=48.1"),
                 QStringLiteral("-GPSLatitudeRef=N"), QStringLiteral("-XMP-dc:Title=Harbour"),
                 QStringLiteral("-IPTC:Keywords=Boats"), QStringLiteral("-ICC_Profile<=") + icc, master}),
            0);

  const int w = 3000, h = 2000;  // 36 MB of pixels
  const std::vector<uint16_t> image = Picture(w, h);
  const QString result = Path(QStringLiteral("result.tiff"));
  SResultSaveRequest request = testsupport::FreshSaveRequest(result, 100, master);
  // A new peak from here on: the kernel resets it to the resident size.
  if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
  const double before = StatusKiB("VmRSS:");
  ASSERT_TRUE(writeResult(request, image.data(), w, h).bWritten);
  const double peak = StatusKiB("VmHWM:");
  ASSERT_GT(before, 0.0);
  EXPECT_LT(peak - before, double(w) * h * 6 / 1024 / 2) << "KiB above " << before;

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
