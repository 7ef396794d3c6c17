#include "calibration/calibration_frames.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "core/buffers.h"
#include "exposure/exposure_services.h"
#include "files/image_files.h"
#include "mp_types.h"

namespace {

SCalibrationFrames g_frames;

void LoadFrame(const QString& path, uint16_t** buffer, int* width, int* height, const char* tag) {
  // A frame left from before is replaced, not leaked.
  std::free(*buffer);
  *buffer = nullptr;
  *width = 0;
  *height = 0;
  int w = 0, h = 0;
  getImageFileSize(path, &w, &h);
  if (w > 0 && h > 0) {
    uint16_t* frame = MP_AllocLargeArray<uint16_t>(uint64_t(w) * uint64_t(h) * 3);
    if (frame && loadImageToRGB48(path, w, h, frame, nullptr, nullptr, false) == 0) {
      *buffer = frame;
      *width = w;
      *height = h;
    } else {
      std::free(frame);
    }
  }
  std::cout << tag << *width << "/" << *height << std::endl;
}

inline uint16_t Clamp16(double v) {
  return v <= 0.0 ? 0 : (v >= 65535.0 ? 65535 : uint16_t(v + 0.5));
}

}  // namespace

SCalibrationFrames& CalibrationFrames() { return g_frames; }

void LoadDarkFrameFrom(const QString& path) {
  LoadFrame(path, &g_frames.pDark, &g_frames.iDarkWidth, &g_frames.iDarkHeight,
            "LoadDarkFrame -> ");
}
void LoadFlatFrameFrom(const QString& path) {
  LoadFrame(path, &g_frames.pFlat, &g_frames.iFlatWidth, &g_frames.iFlatHeight,
            "LoadFlatFrame -> ");
}
void LoadDarkFrame() { LoadDarkFrameFrom(ExposureHost().rawDevelopmentOptions().darkFramePath); }
void LoadFlatFrame() { LoadFlatFrameFrom(ExposureHost().rawDevelopmentOptions().flatFramePath); }

void clearCalibrationFrames() {
  std::free(g_frames.pDark);
  std::free(g_frames.pFlat);
  g_frames = SCalibrationFrames();
}

int MP_UI_CalibrateDarkFrame(int channels, uint16_t* image, const uint16_t* dark, int width,
                             int height, float scale, int hotLimit) {
  if (!image || !dark) return MP_ZEROPOINTER;
  if (width < 1 || height < 1) return MP_NORESOLUTION;
  const int n = channels < 1 ? 1 : (channels > 3 ? 3 : channels);
  std::vector<uint8_t> hot(static_cast<size_t>(width), 0);
  for (int y = 0; y < height; ++y) {
    uint16_t* row = image + size_t(y) * size_t(width) * 3;
    const uint16_t* d = dark + size_t(y) * size_t(width) * 3;
    for (int x = 0; x < width; ++x) {
      hot[size_t(x)] = 0;
      for (int c = 0; c < n; ++c) {
        const int dv = d[x * 3 + c];
        if (dv > hotLimit) hot[size_t(x)] = 1;
        row[x * 3 + c] = Clamp16(double(row[x * 3 + c]) - double(dv) * double(scale));
      }
    }
    for (int x = 0; x < width; ++x) {
      if (!hot[size_t(x)]) continue;
      const int l = x > 0 ? x - 1 : x + 1 < width ? x + 1 : x;
      const int r = x + 1 < width ? x + 1 : l;
      for (int c = 0; c < n; ++c)
        row[x * 3 + c] = uint16_t((int(row[l * 3 + c]) + int(row[r * 3 + c])) / 2);
    }
  }
  return MP_SUCCESS;
}

int MP_UI_CalibrateFlatFrame(uint16_t* image, const uint16_t* flat, int width, int height,
                             float strength) {
  if (!image || !flat) return MP_ZEROPOINTER;
  if (width < 1 || height < 1) return MP_NORESOLUTION;
  const size_t pixels = size_t(width) * size_t(height);
  double mean[3] = {0.0, 0.0, 0.0};
  for (size_t i = 0; i < pixels; ++i)
    for (int c = 0; c < 3; ++c) mean[c] += flat[i * 3 + c];
  for (double& m : mean) m /= double(pixels);
  for (size_t i = 0; i < pixels; ++i)
    for (int c = 0; c < 3; ++c) {
      const double f = flat[i * 3 + c];
      if (f <= 0.0) continue;
      const double v = image[i * 3 + c];
      image[i * 3 + c] = Clamp16(v + double(strength) * (v * mean[c] / f - v));
    }
  return MP_SUCCESS;
}

void ApplyCalibrationFrames(uint16_t* image, unsigned width, unsigned height) {
  if (!image) return;
  const SCalibrationFrames& f = g_frames;
  const bool dark = f.pDark && unsigned(f.iDarkWidth) == width && unsigned(f.iDarkHeight) == height;
  if (dark) MP_UI_CalibrateDarkFrame(3, image, f.pDark, int(width), int(height), 1.0f, 1638);
  if (!(f.pFlat && unsigned(f.iFlatWidth) == width && unsigned(f.iFlatHeight) == height)) return;
  if (!dark) {
    MP_UI_CalibrateFlatFrame(image, f.pFlat, int(width), int(height), 0.4f);
    return;
  }
  const size_t bytes = size_t(width) * size_t(height) * 6;
  uint16_t* copy = static_cast<uint16_t*>(MP_MallocLarge(bytes));
  if (!copy) return;
  std::memcpy(copy, f.pFlat, bytes);
  MP_UI_CalibrateDarkFrame(3, copy, f.pDark, int(width), int(height), 1.0f, 1638);
  MP_UI_CalibrateFlatFrame(image, copy, int(width), int(height), 0.4f);
  std::free(copy);
}
