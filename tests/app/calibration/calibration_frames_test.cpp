// Dark and flat frames: applied only at the image's size, the flat frame
// corrected in a copy.

#include <FreeImage.h>

#include "calibration/calibration_frames.h"
#include "app/exposure/exposure_test_support.h"

using namespace extest;

class CalibrationTest : public ExposureTest {
 protected:
  void TearDown() override {
    clearCalibrationFrames();
    ExposureTest::TearDown();
  }
  QString Frame(const char* name, int w, int h, ValueFn v) {
    FIBITMAP* b = MakeBitmap(FIT_RGB16, 48, w, h, v);
    EXPECT_TRUE(Save(b, FIF_TIFF, Path(name)));
    FreeImage_Unload(b);
    return Path(name);
  }
};

TEST_F(CalibrationTest, FramesApplyAtTheirSizeOnly) {
  testing::internal::CaptureStdout();
  LoadDarkFrameFrom(Frame("dark.tif", 8, 4, [](int, int, int) { return 1000.0; }));
  LoadFlatFrameFrom(Frame("flat.tif", 6, 4, [](int x, int, int) { return x < 3 ? 20000.0 : 40000.0; }));
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("LoadDarkFrame -> 8/4"), std::string::npos);
  std::vector<uint16_t> image(8 * 4 * 3, 5000);
  ApplyCalibrationFrames(image.data(), 8, 4);
  // The dark frame applies (its size matches) but holds no hot pixel (all
  // below the threshold 1638): nothing to repair; the flat frame has another size.
  EXPECT_EQ(image[0], 5000);
  std::vector<uint16_t> other(6 * 4 * 3, 30000);
  ApplyCalibrationFrames(other.data(), 6, 4);
  // Flat: mean 30000; 0.4 of the full correction.
  EXPECT_EQ(other[0], uint16_t(30000 + 0.4 * (30000.0 * 30000 / 20000 - 30000)));
  EXPECT_EQ(other[5 * 3], uint16_t(30000 + 0.4 * (30000.0 * 30000 / 40000 - 30000)));
  testing::internal::CaptureStdout();
  // Unreadable: no dark frame, and the refusal names the file.
  const QString refused = LoadDarkFrameFrom(Path("missing.tif"));
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(refused.contains(QStringLiteral("missing.tif"))) << refused.toStdString();
  EXPECT_EQ(CalibrationFrames().pDark, nullptr);
  EXPECT_EQ(CalibrationFrames().iDarkWidth, 0);
  clearCalibrationFrames();
  EXPECT_EQ(CalibrationFrames().iFlatWidth, 0);
}

TEST_F(CalibrationTest, TheStoredFlatFrameStaysWhenTheDarkFrameCorrectsIt) {
  testing::internal::CaptureStdout();
  LoadDarkFrameFrom(Frame("dark.tif", 4, 4, [](int, int, int) { return 1000.0; }));
  LoadFlatFrameFrom(Frame("flat.tif", 4, 4, [](int x, int, int) { return x < 2 ? 21000.0 : 41000.0; }));
  testing::internal::GetCapturedStdout();
  std::vector<uint16_t> image(4 * 4 * 3, 31000);
  ApplyCalibrationFrames(image.data(), 4, 4);
  EXPECT_EQ(CalibrationFrames().pFlat[0], 21000);  // stored frame unchanged
  // The dark frame repairs only hot pixels (none here); the flat gain at a
  // flat pixel of 21000 against the mean 31000 is 0.4 x 31000 / 21000 + 0.6.
  EXPECT_NEAR(image[0], 31000 * (0.4 * 31000.0 / 21000 + 0.6), 1.0);
}
