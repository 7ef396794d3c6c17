// Engine startup: selects the cpu mode with its limit and logs the maximum picture; registers the
// operator families.
#include "startup/engine_startup.h"

#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/taskpool.h"
#include "mp_types.h"

TEST(EngineStartup, SelectsTheCpuModeWithItsLimitAndLogsTheMaximumPicture) {
  testing::internal::CaptureStdout();
  StartEngine(QStringLiteral("/opt/vexo"), 4, 1920, 1080);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_STREQ(MP_UI_GetTexturesPath(), "/opt/vexo/textures/");
  EXPECT_EQ(MP_UI_GetIdealThreadCount(), 4);
  EXPECT_EQ(MP_UI_GetScreenWidth(), 1920);
  EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
  EXPECT_DOUBLE_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU), kCpuMaxAllocBytes);
  EXPECT_NE(out.find("CPU -> possible maximum picture size: 89.4785 Megapixel"), std::string::npos) << out;
  StopEngine();
  StopEngine();  // a second release is harmless
}

#include "framework/dispatcher.h"

TEST(EngineStartup, RegistersTheOperatorFamilies) {
  testing::internal::CaptureStdout();
  StartEngine(QStringLiteral("/opt/vexo"), 2, 800, 600);
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(MP_IsOperatorAvailable("MP_calcPixelMandelbrot"));
  EXPECT_GE(MP_CountAvailableOperators(), 2);
  StopEngine();
}

#include <FreeImage.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "files/decode_local.h"
#include "files/image_files.h"
#include "support/exiftool.h"

// libtiff's messages reach the log only where they say something about the
// file: none for the EXIF tags the image library asks libtiff about, nor for
// private tags; a strip that cannot be read is still named.
TEST(EngineStartup, LogsOnlyTheTiffMessagesAboutTheFile) {
  const struct {
    bool error;
    const char* module;
    const char* text;
    const char* line;  // empty: dropped
  } cases[] = {
      {true, "TIFFFieldWithTag", "Internal error, unknown tag 0x829a.", ""},
      {false, "TIFFReadDirectory", "Unknown field with tag 50341 (0xc4a5) encountered", ""},
      {false, "TIFFReadCustomDirectory", "Unknown field with tag 59932 (0xea1c) encountered", ""},
      {true, "photo.tif", "Read error on strip 3; got 100 bytes, expected 4000",
       "TIFF error: photo.tif: Read error on strip 3; got 100 bytes, expected 4000"},
      {false, "TIFFFetchNormalTag", "ASCII value for tag \"Make\" does not end in null byte",
       "TIFF warning: TIFFFetchNormalTag: ASCII value for tag \"Make\" does not end in null byte"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TiffMessageLine(c.error, c.module, c.text), QLatin1String(c.line)) << c.text;

  if (!testsupport::HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString tiff = dir.filePath(QStringLiteral("camera.tif"));
  FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, 48, 32);
  ASSERT_NE(b, nullptr);
  const bool saved = FreeImage_Save(FIF_TIFF, b, QFile::encodeName(tiff).constData(), TIFF_NONE) != 0;
  FreeImage_Unload(b);
  ASSERT_TRUE(saved);
  ASSERT_EQ(QProcess::execute(
                QStringLiteral("exiftool"),
                {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=VexoCam"),
                 QStringLiteral("-ExposureTime=1/250"), QStringLiteral("-FNumber=5.6"), QStringLiteral("-ISO=200"),
                 QStringLiteral("-DateTimeOriginal=2024:05:06 07:08:09"), QStringLiteral("-GPSLatitude=48.1"),
                 QStringLiteral("-GPSLatitudeRef=N"), tiff}),
            0);
  // The same file cut short: its strips cannot be read.
  const QString cut = dir.filePath(QStringLiteral("cut.tif"));
  {
    QFile in(tiff), out(cut);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
    const QByteArray bytes = in.readAll();
    // exiftool puts the directories after the pixels: keep them, lose pixels.
    QByteArray damaged = bytes;
    damaged.truncate(bytes.size() / 2);
    out.write(damaged);
  }

  InstallImageLibraryMessageHandler();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  FIBITMAP* read = InProcess::freeImageLoad(FIF_TIFF, tiff, 0);
  FIBITMAP* damaged = InProcess::freeImageLoad(FIF_TIFF, cut, 0);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(read, nullptr);
  if (read) FreeImage_Unload(read);
  if (damaged) FreeImage_Unload(damaged);
  const std::string log = out + err;
  EXPECT_EQ(log.find("unknown tag"), std::string::npos) << log;
  EXPECT_EQ(log.find("Unknown field"), std::string::npos) << log;
  EXPECT_TRUE(err.empty()) << err;
  EXPECT_NE(out.find("TIFF error: TIFFReadEncodedStrip"), std::string::npos) << log;
}
