#pragma once
// The create-mask analysis picture: an RGB48 copy of the picture prepared for
// masks created at a picked position, kept while its key (width, height,
// kind) stays the same.

#include <cstdint>

struct MP_CreateMaskBufferState {
  uint16_t* picture;
  int32_t width;   // key; 0 when released
  int32_t height;  // key; -1 when released, so no request matches
  int32_t kind;    // key: 0 luminance, 1 colour, 2 detail
};
extern MP_CreateMaskBufferState MP_CreateMaskBuffer;

// Frees the analysis picture and resets its key to width 0, height -1; logs
// "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n".
void MP_UI_ReleaseCreateMaskBuffer();
