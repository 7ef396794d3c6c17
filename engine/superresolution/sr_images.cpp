#include "superresolution/sr_images.h"

#include "core/buffers.h"
#include "core/taskpool.h"
#include "superresolution/sr_geometry.h"

namespace {

struct GrowBuffer {
  uint16_t* pixels = nullptr;
  uint64_t capacity = 0;  // bytes

  // Grow-only: a request within the capacity keeps the buffer and its contents.
  int Ensure(uint64_t bytes) {
    if (bytes == 0) return pixels ? 1 : 0;
    if (bytes > capacity || pixels == nullptr) {
      Free();
      pixels = static_cast<uint16_t*>(MP_MallocLarge(bytes));
      capacity = pixels ? bytes : 0;
    }
    return pixels ? 1 : 0;
  }
  void Free() {
    MP_FreeLarge(pixels);
    pixels = nullptr;
    capacity = 0;
  }
};

GrowBuffer g_result;
GrowBuffer g_work;
GrowBuffer g_maskedGrain;
uint32_t g_resultWidth = 0;
uint32_t g_resultHeight = 0;

inline uint64_t ImageBytes(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) return 0;
  return uint64_t(width) * uint64_t(height) * 6u;
}

}  // namespace

int MP_SR_AllocResultImage(int w, int h, int clear) {
  const int64_t W = 2 * int64_t(w), H = 2 * int64_t(h);
  g_resultWidth = uint32_t(W > 0 ? W : 0);
  g_resultHeight = uint32_t(H > 0 ? H : 0);
  if (!g_result.Ensure(ImageBytes(W, H))) return 0;
  if (clear != 0) {
    const double start = MP_GetTicks();
    MP_SR_MT_ClearImage(g_result.pixels, int(W), int(H));
    MP_Log("%11.4f ms Clear Image Memory \r\n", MP_GetElapsedMs(start));
  }
  return 1;
}

uint16_t* MP_SR_GetResultImage(uint32_t* width, uint32_t* height) {
  if (width) *width = g_resultWidth;
  if (height) *height = g_resultHeight;
  return g_result.pixels;
}

bool MP_SR_SetResultSize(int width, int height) {
  if (ImageBytes(width, height) > g_result.capacity) return false;
  g_resultWidth = uint32_t(width > 0 ? width : 0);
  g_resultHeight = uint32_t(height > 0 ? height : 0);
  return true;
}

uint64_t MP_SR_GetResultCapacity() { return g_result.capacity; }

void MP_SR_FreeResultImage() { g_result.Free(); }

int MP_SR_AllocWorkImage(int width, int height) { return g_work.Ensure(ImageBytes(width, height)); }
uint16_t* MP_SR_GetWorkImage() { return g_work.pixels; }
uint64_t MP_SR_GetWorkCapacity() { return g_work.capacity; }
void MP_SR_FreeWorkImage() { g_work.Free(); }

int MP_SR_AllocMaskedGrainBuffer(int width, int height) { return g_maskedGrain.Ensure(ImageBytes(width, height)); }
uint16_t* MP_SR_GetMaskedGrainBuffer() { return g_maskedGrain.pixels; }
uint64_t MP_SR_GetMaskedGrainCapacity() { return g_maskedGrain.capacity; }
void MP_SR_FreeMaskedGrainBuffer() { g_maskedGrain.Free(); }
