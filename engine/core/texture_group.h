#pragma once
// The blocks of several texture slots in one allocation (the texture table
// itself is in buffers.h).

#include <cstdint>

// The size from which MP_MallocLarge maps a block on its own, on huge pages.
inline constexpr uint64_t MP_LARGE_BLOCK_BYTES = uint64_t(8) << 20;

// The blocks of several slots in one allocation, each as MP_UI_AllocTexture
// makes it (the slot's old block released first, contents not initialised),
// every block 64-byte aligned. A load's many small blocks then lie on a few
// huge pages instead of thousands of small pages, whose first touch costs far
// more. The allocation is freed when the last of its slots is released, or
// replaced by MP_UI_AllocTexture or MP_UI_SetTexture (a slot of a group that
// gets a block of the caller's leaves its group). All or nothing:
// MP_SUCCESS; MP_ZEROPOINTER when a slot is out of range or named twice,
// MP_OUTOFMEMORY when a size is refused (as by MP_UI_AllocTexture) or the
// allocation fails; on failure no slot changes.
struct MP_TextureRequest {
  int slot;
  int width;
  int height;
  int bytesPerPixel;
  int kind;
};
int MP_UI_AllocTextureGroup(const MP_TextureRequest* requests, int count);
