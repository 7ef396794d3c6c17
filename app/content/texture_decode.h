#pragma once
// Decoding texture files straight into their blocks of the texture table,
// without the general loader's intermediate bitmap: JPEG (three colour
// channels, the accurate decoder) and TIFF (RGB, 8 or 16 bits per channel,
// in strips), each of exactly the block's size. The pixels are those the
// general loader gives: 8-bit values v become v << 8 in 16-bit blocks,
// 16-bit values keep their high byte in 8-bit blocks; rows top to bottom.
// Anything else is refused and left to the general loader.

#include <QString>

#include <cstddef>
#include <cstdint>

enum class ETextureBlock { eRGB24, eRGB48 };

// False, with the block's contents unspecified, when the data is not a file
// this decoder takes or is damaged. A JPEG with an Exif block is refused
// too: the general loader applies its orientation.
bool DecodeTextureBytes(const uint8_t* data, size_t size, unsigned width, unsigned height, ETextureBlock layout,
                        void* block);
