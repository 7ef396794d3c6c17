#pragma once
// What the decode helper hands back, as bytes: a bitmap's description
// (type, size, masks, palette, transparency, background, resolution, every
// metadata model's tags, the colour profile, the thumbnail) without its
// pixels, which travel in shared memory of their own. The program reads
// these bytes as it reads any outside bytes: every count and length is
// bounded by what is left, and a description that does not make a sound
// bitmap is refused.

#include <QByteArray>

#include <cstddef>
#include <cstdint>

struct FIBITMAP;

// The pixel block of a bitmap, rows bottom first as the library keeps them
// (pitch bytes a row); 0 for a bitmap without pixels.
uint64_t BitmapPixelBytes(FIBITMAP* bitmap);

// The description of the bitmap (its thumbnail's pixels included, they are
// small; the bitmap's own are not); `headerOnly` describes it as a bitmap
// without pixels.
QByteArray DescribeBitmap(FIBITMAP* bitmap, bool headerOnly = false);

// The bitmap a description makes. `pixels` (of `pixelBytes`) become its
// bits as they are, not copied, when given; the bitmap then holds pointers
// into them and must be unloaded before they go. Without pixels, a
// header-only bitmap. Null for a description that is damaged, cut short,
// declares more than it holds or disagrees with `pixelBytes`.
FIBITMAP* BitmapFromDescription(const uint8_t* data, size_t bytes, uint8_t* pixels, uint64_t pixelBytes);
