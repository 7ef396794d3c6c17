#pragma once
// The steps the texture overlay operators share: widening an RGB24 texture to
// RGB48, turning it about its centre, placing it (plainly or through a random
// displacement field) into a rectangle of a black placement image, and
// tinting a texel. Each operator combines them with its own per-pixel rule.

#include <cstdint>

#include "core/buffers.h"
#include "core/taskpool.h"
#include "mp_params.h"

// A heap block of one operator call, freed when it goes out of scope.
struct MP_OverlayBlock {
  void* data = nullptr;
  explicit MP_OverlayBlock(uint64_t count, uint64_t elementSize)
      : data(MP_AllocLarge(count, elementSize)) {}
  ~MP_OverlayBlock() { MP_FreeLarge(data); }
  MP_OverlayBlock(const MP_OverlayBlock&) = delete;
  MP_OverlayBlock& operator=(const MP_OverlayBlock&) = delete;
  uint16_t* u16() const { return static_cast<uint16_t*>(data); }
};

// Every byte of a tw x th RGB24 texture as value << 8 (255 becomes 65280).
void MP_WidenRGB24(const uint8_t* texture, int tw, int th, uint16_t* widened);

// The rectangle a texture of tw x th covers when it is placed with the size S
// (a fraction of the longer image side) about (px * w, py * h): unclamped
// corners and the clamped rows and columns.
struct MP_PlacementRect {
  int x0, x1, y0, y1;
  int x0c, x1c, y0c, y1c;
};
MP_PlacementRect MP_PlacementRectOf(int w, int h, float px, float py, float size, int tw, int th);

struct MP_PlacementJob {
  int width;
  int height;
  int tw;
  int th;
  MP_PlacementRect rect;
  uint16_t* placement;         // RGB48, width x height
  const uint16_t* texture;     // RGB48, tw x th
  const uint16_t* map;         // displacement codes, RGB48 tw x th (jitter only)
};

// Placement rows of the band (rows [iFirstRow, iEndRow) of the rectangle's
// clamped rows); pJob is an MP_PlacementJob.
void MP_MT_PlaceTextureWorker(TaskFuncParams p);
void MP_MT_PlaceTextureJitterWorker(TaskFuncParams p);      // up to 5 texels
void MP_MT_PlaceTextureFineJitterWorker(TaskFuncParams p);  // up to 1 texel

// Clears the placement image and draws the texture into the rectangle with
// `worker` in engine-thread-count bands, then waits.
void MP_PlaceTexture(const MP_PlacementJob& job, MP_TaskFunc worker);

// Reseeds the engine generator, advances it `count` times (0..1000) and fills
// channels 0 and 1 of the displacement map with codes 16384 +- the offsets.
void MP_FillDisplacementMap(int count, uint16_t* map, int tw, int th);

// Turns a texel (0..1) by `hue` degrees and moves its saturation by `offset`
// (classic hue conversion). With mixBack and offset > 0 bright texels keep
// their own colour.
void MP_TintTexel(const float* in, float hue, float offset, bool mixBack, float* out);
