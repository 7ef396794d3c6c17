#pragma once
// The storage transform of an exposure's side file: steps selected by a mode
// word rearrange the RGB16 pixels in place so the compressor finds more
// redundancy, and restore undoes them. Bit 1 byte planes (exact), bit 2
// difference coding (loses the lowest bit of all but a row's first sample),
// bits 4 and 8 planar 8 x 8 block cosine transforms (rounded coefficients;
// 8 groups them by frequency). Prepare applies 2, 1, 4, 8; restore 8, 4, 1, 2.

#include <cstdint>

// The exact modes a writer can choose, and the bits that lose precision.
inline constexpr int MP_STORAGE_BYTE_PLANES = 1;
inline constexpr int MP_STORAGE_DIFFERENCE = 2;
inline constexpr int MP_STORAGE_DCT = 4;
inline constexpr int MP_STORAGE_DCT_GROUPED = 8;
// The mode the series saves with: exact, so a save or an undo level never
// degrades the live exposure; every stored mode stays readable.
inline constexpr int MP_STORAGE_SAVE_MODE = MP_STORAGE_BYTE_PLANES;

// Returns the mode actually applied: a step whose working buffer cannot be
// had is left out, so the data stays restorable with the returned mode.
int MP_CompressPrepareRGB16(uint16_t* image, int width, int height, int mode);
// Undoes prepare with the same mode; false when a working buffer cannot be
// had (the image then still holds the prepared data).
bool MP_CompressRestoreRGB16(uint16_t* image, int width, int height, int mode);

// Coefficients (stored + 32767) of every whole 8 x 8 block of a plane, and
// the inverse; remainder positions are not written.
void MP_ForwardDCT8x8Plane(const uint16_t* source, uint16_t* destination, int width, int height);
void MP_InverseDCT8x8Plane(const uint16_t* source, uint16_t* destination, int width, int height);
