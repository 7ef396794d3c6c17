#include "calibration/calibration_frames.h"

#include <FreeImage.h>

#include <QFileInfo>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "core/buffers.h"
#include "files/bitmap_decode.h"
#include "files/image_files.h"
#include "mp_types.h"

namespace {

SCalibrationFrames g_frames;

// The frame is decoded once, at its own size; a file the decoder refuses
// leaves the frame unloaded and gives the refusal (with the file's name).
QString LoadFrame(const QString& path, uint16_t** buffer, int* width, int* height, const char* tag) {
  // A frame left from before is replaced, not leaked.
  std::free(*buffer);
  *buffer = nullptr;
  *width = 0;
  *height = 0;
  QString refusal;
  if (path.isEmpty()) return refusal;
  FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr, &refusal);
  const int w = bitmap ? int(FreeImage_GetWidth(bitmap)) : 0, h = bitmap ? int(FreeImage_GetHeight(bitmap)) : 0;
  if (w > 0 && h > 0 && FiBitmapToRGB48Handles(bitmap)) {
    if (uint16_t* frame = MP_AllocLargeArray<uint16_t>(uint64_t(w) * uint64_t(h) * 3)) {
      FiBitmapToRGB48(bitmap, frame, false);
      *buffer = frame;
      *width = w;
      *height = h;
    }
  }
  if (bitmap) FreeImage_Unload(bitmap);
  std::cout << tag << *width << "/" << *height << std::endl;
  if (*buffer) return QString();
  const QString name = QFileInfo(path).fileName();
  // The helper's reasons name the file already.
  if (refusal.isEmpty()) return name;
  return refusal.contains(name) ? refusal : name + QStringLiteral(": ") + refusal;
}

}  // namespace

SCalibrationFrames& CalibrationFrames() { return g_frames; }

QString LoadDarkFrameFrom(const QString& path) {
  return LoadFrame(path, &g_frames.pDark, &g_frames.iDarkWidth, &g_frames.iDarkHeight, "LoadDarkFrame -> ");
}
QString LoadFlatFrameFrom(const QString& path) {
  return LoadFrame(path, &g_frames.pFlat, &g_frames.iFlatWidth, &g_frames.iFlatHeight, "LoadFlatFrame -> ");
}

void clearCalibrationFrames() {
  std::free(g_frames.pDark);
  std::free(g_frames.pFlat);
  g_frames = SCalibrationFrames();
}

void ApplyCalibrationFrames(uint16_t* image, unsigned width, unsigned height) {
  if (!image) return;
  const SCalibrationFrames& f = g_frames;
  const bool dark = f.pDark && unsigned(f.iDarkWidth) == width && unsigned(f.iDarkHeight) == height;
  if (dark) MP_UI_CalibrateDarkFrame(3, image, f.pDark, int(width), int(height), 1, 1638);
  if (!(f.pFlat && unsigned(f.iFlatWidth) == width && unsigned(f.iFlatHeight) == height)) return;
  if (!dark) {
    MP_UI_CalibrateFlatFrame(image, f.pFlat, int(width), int(height), 0.4f);
    return;
  }
  const size_t bytes = size_t(width) * size_t(height) * 6;
  uint16_t* copy = static_cast<uint16_t*>(MP_MallocLarge(bytes));
  if (!copy) return;
  std::memcpy(copy, f.pFlat, bytes);
  MP_UI_CalibrateDarkFrame(3, copy, f.pDark, int(width), int(height), 1, 1638);
  MP_UI_CalibrateFlatFrame(image, copy, int(width), int(height), 0.4f);
  std::free(copy);
}
