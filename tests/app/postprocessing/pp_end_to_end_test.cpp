// End to end: a preset file with the program's own operators runs on a
// 16-bit TIFF read through the image library, and the result differs from
// the picture exactly inside the operators' local-adjustment areas.

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "pp_run_fixture.h"

using namespace pptest;

namespace {

constexpr int kW = 64;
constexpr int kH = 48;

// Writes a 16-bit RGB TIFF of the test picture (image rows are stored bottom-up).
bool WriteTiff(const QByteArray& path, const std::vector<uint16_t>& rgb, int w, int h) {
  FIBITMAP* dib = FreeImage_AllocateT(FIT_RGB16, w, h, 48);
  if (!dib) return false;
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(dib, h - 1 - y));
    for (int x = 0; x < w; ++x) {
      const uint16_t* px = &rgb[(size_t(y) * w + x) * 3];
      line[x].red = px[0];
      line[x].green = px[1];
      line[x].blue = px[2];
    }
  }
  const bool ok = FreeImage_Save(FIF_TIFF, dib, path.constData(), TIFF_NONE) != 0;
  FreeImage_Unload(dib);
  return ok;
}

std::vector<uint16_t> ReadTiff(const QByteArray& path, int* w, int* h) {
  std::vector<uint16_t> rgb;
  FIBITMAP* dib = FreeImage_Load(FIF_TIFF, path.constData(), 0);
  if (!dib) return rgb;
  if (FreeImage_GetImageType(dib) == FIT_RGB16) {
    *w = int(FreeImage_GetWidth(dib));
    *h = int(FreeImage_GetHeight(dib));
    rgb.resize(size_t(*w) * size_t(*h) * 3);
    for (int y = 0; y < *h; ++y) {
      const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(dib, *h - 1 - y));
      for (int x = 0; x < *w; ++x) {
        uint16_t* px = &rgb[(size_t(y) * *w + x) * 3];
        px[0] = line[x].red;
        px[1] = line[x].green;
        px[2] = line[x].blue;
      }
    }
  }
  FreeImage_Unload(dib);
  return rgb;
}

// UnderWater acts in a hard rectangle on the left, Mandelbrot in one on the
// right; the values are stored as the file format has them (x 1000).
constexpr char kPreset[] =
    "[General]\n"
    "TimeStamp=1700000000\nDisplayName=Two Areas\nCategory=test\nSearchTag=\n"
    "VersionMajor=3\nVersionMinor=31\nVersionBuild=4132\nVersionFamily=13\n"
    "[Operator_000000]\n"
    "Kernel=MP_calcPixelUnderWater\neType=0\nbActive=true\niprecalcSmooth=0\n"
    "bReadBWPoint=false\nbCalcBW=false\nbCalcGradation=false\n"
    "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=600\n"
    "Parameter_1\\eType=5\nParameter_1\\pfValues\\size=2\nParameter_1\\pfValues\\2\\uiValue=100000\n"
    "Parameter_2\\eType=6\nParameter_2\\pfValues\\size=8\n"
    "Parameter_2\\pfValues\\1\\uiValue=1000\nParameter_2\\pfValues\\2\\uiValue=150\n"
    "Parameter_2\\pfValues\\3\\uiValue=250\nParameter_2\\pfValues\\4\\uiValue=1000\n"
    "Parameter_2\\pfValues\\5\\uiValue=1000\nParameter_2\\pfValues\\6\\uiValue=1000\n"
    "Parameter_2\\pfValues\\7\\uiValue=250\nParameter_2\\pfValues\\8\\uiValue=500\n"
    "[Operator_000001]\n"
    "Kernel=MP_calcPixelMandelbrot\neType=0\nbActive=true\niprecalcSmooth=0\n"
    "bReadBWPoint=false\nbCalcBW=false\nbCalcGradation=false\n"
    "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=20\n"
    "Parameter_6\\eType=1\nParameter_6\\pfValues\\size=2\nParameter_6\\pfValues\\1\\uiValue=500\n"
    "Parameter_6\\pfValues\\2\\uiValue=500\n"
    "Parameter_1\\eType=0\nParameter_2\\eType=0\nParameter_3\\eType=0\nParameter_4\\eType=0\n"
    "Parameter_5\\eType=0\n"
    "Parameter_7\\eType=3\nParameter_7\\pfValues\\size=5\nParameter_7\\pfValues\\3\\uiValue=1000\n"
    "Parameter_7\\pfValues\\4\\uiValue=500\nParameter_7\\pfValues\\5\\uiValue=200\n"
    "Parameter_8\\eType=5\nParameter_8\\pfValues\\size=2\nParameter_8\\pfValues\\2\\uiValue=100000\n"
    "Parameter_9\\eType=6\nParameter_9\\pfValues\\size=8\n"
    "Parameter_9\\pfValues\\1\\uiValue=1000\nParameter_9\\pfValues\\2\\uiValue=150\n"
    "Parameter_9\\pfValues\\3\\uiValue=250\nParameter_9\\pfValues\\4\\uiValue=1000\n"
    "Parameter_9\\pfValues\\5\\uiValue=1000\nParameter_9\\pfValues\\6\\uiValue=1000\n"
    "Parameter_9\\pfValues\\7\\uiValue=750\nParameter_9\\pfValues\\8\\uiValue=500\n";

}  // namespace

TEST_F(PipelineTest, APresetFileRunsOnATiffAndChangesOnlyItsAreas) {
  QTemporaryDir dir;
  const QByteArray tiff = dir.filePath(QStringLiteral("picture.tif")).toLocal8Bit();
  const std::vector<uint16_t> source = TestPicture(kW, kH);
  ASSERT_TRUE(WriteTiff(tiff, source, kW, kH));
  int w = 0, h = 0;
  const std::vector<uint16_t> loaded = ReadTiff(tiff, &w, &h);
  ASSERT_EQ(w, kW);
  ASSERT_EQ(h, kH);
  ASSERT_EQ(loaded, source);

  const QString presetPath = dir.filePath(QStringLiteral("vexopp_v3_two_areas.ini"));
  {
    QFile f(presetPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kPreset);
  }
  CPostProcessing pp;
  pp.SetFilePath(presetPath);
  ASSERT_TRUE(pp.LoadPreset()) << pp.GetLoadProblems().join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(pp.m_vOperators.size(), 2);
  EXPECT_EQ(pp.GetDisplayTitle(), QStringLiteral("Two Areas"));

  ASSERT_TRUE(CPostProcessing::AllocImageBuffer(loaded.data(), w, h, w, h, false));
  const SPPRunResult result = pp.Process(Recipe(), w, h, false);
  EXPECT_TRUE(result.completed()) << result.failed.join(QLatin1Char(',')).toStdString();
  int ow = 0, oh = 0;
  CPostProcessing::GetImageBufferSize(&ow, &oh);
  const uint16_t* out = CPostProcessing::GetImageBuffer();

  // The areas are centred at x 0.25 and 0.75, y 0.5, with half sizes
  // 0.15 x 0.25 of the picture: columns 6..25 and 38..57, rows 12..35.
  auto inArea = [](int x, int y, int cx) { return std::abs(x - cx) <= 8 && std::abs(y - kH / 2) <= 10; };
  auto outside = [](int x, int y) {
    const bool rows = std::abs(y - kH / 2) <= 14;
    return !(rows && ((x >= 3 && x <= 29) || (x >= 35 && x <= 61)));
  };
  int changedLeft = 0, changedRight = 0, insideLeft = 0, insideRight = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const size_t i = (size_t(y) * kW + x) * 3;
      const bool same = out[i] == source[i] && out[i + 1] == source[i + 1] && out[i + 2] == source[i + 2];
      if (outside(x, y)) {
        EXPECT_TRUE(same) << "unchanged outside the areas at " << x << "," << y;
      }
      if (inArea(x, y, 16)) {
        ++insideLeft;
        changedLeft += same ? 0 : 1;
        EXPECT_LT(out[i], source[i]) << "the water absorbs red at " << x << "," << y;
      }
      if (inArea(x, y, 48)) {
        ++insideRight;
        changedRight += same ? 0 : 1;
      }
    }
  EXPECT_EQ(changedLeft, insideLeft);
  EXPECT_GT(changedRight, insideRight * 9 / 10);
}
