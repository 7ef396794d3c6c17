#pragma once
// Shared by the AI operator files.

#include <cstdint>

// One or more RGB48 working images of width x height in one checked
// allocation, freed with the object. data is null when it cannot be had.
struct MP_AIImage {
  uint16_t* data = nullptr;
  uint16_t* second = nullptr;  // the second image when images = 2
  MP_AIImage(int width, int height, int images = 1);
  ~MP_AIImage();
  MP_AIImage(const MP_AIImage&) = delete;
  MP_AIImage& operator=(const MP_AIImage&) = delete;
};

// A classic operator run directly by its catalogue name (not through the
// dispatcher); a name whose operator has not been built is left out.
struct MP_Params;
void MP_AIRunClassic(const char* name, int width, int height, uint16_t* src, uint16_t* dst,
                     int srcPixelBytes, int dstPixelBytes, MP_Params* params);

void MP_RegisterAIDenoise();
