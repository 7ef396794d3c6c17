#pragma once
// JPEG files read with the system JPEG library straight into an RGB48
// buffer (rows top first, three values a pixel, each 8-bit value v as
// v x 256), the same values as the image library's accurate decoding
// (integer DCT, smooth chroma upsampling) followed by the bitmap conversion,
// without the library's zeroed intermediate bitmap.
//
// The reader takes 8-bit baseline, extended and progressive files with one
// (grey) or three (YCbCr or RGB) components; everything else (CMYK, YCCK,
// 12-bit samples) is left to the image library.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

struct SJpegHeader {
  int width = 0;
  int height = 0;
  int components = 0;
};

// Reads the header of a JPEG held in memory. False with a reason for data
// that is not a JPEG or that the reader does not decode.
bool ReadJpegHeader(const uint8_t* data, size_t size, SJpegHeader* header, QString* error);

// Decodes the picture into `destination` (width x height x 3 values), which
// must match the header's size. False with a reason when the header does not
// match or the data is corrupt or truncated; the destination may then hold a
// part of the picture.
bool DecodeJpegToRGB48(const uint8_t* data, size_t size, uint16_t* destination, int width, int height,
                       QString* error);

// The same for a file (mapped, not copied). `destination` is memory of the
// caller's allocation (malloc, new), never a shared mapping.
bool ReadJpegFileHeader(const QString& path, SJpegHeader* header, QString* error);
bool DecodeJpegFileToRGB48(const QString& path, uint16_t* destination, int width, int height, QString* error);

// The picture decoded at 1 / denominator of its size (1, 2, 4 or 8) by the
// library's DCT scaling, for previews: each block is computed at the reduced
// size from its coefficients, so a side comes out as ceil(side / denominator)
// and each value is close to the mean of the block's pixels. `destination` is
// sized here (cleared on failure). The same formats, reasons and damage rules
// as the full decode.
bool DecodeJpegScaledToRGB48(const uint8_t* data, size_t size, int denominator, std::vector<uint16_t>* destination,
                             int* width, int* height, QString* error);
bool DecodeJpegFileScaledToRGB48(const QString& path, int denominator, std::vector<uint16_t>* destination,
                                 int* width, int* height, QString* error);

// Where a decode's rows go as they are decoded: `Rows` gives the place for
// `count` rows from row `first` on (each width x 3 values), `Done` is told
// they are written there; false from it ends the decode with a reason
// (the decode helper's stream of a JPEG's values, decode_local.h).
class IJpegRowSink {
 public:
  virtual ~IJpegRowSink() = default;
  virtual uint16_t* Rows(unsigned first, unsigned count) = 0;
  virtual bool Done(unsigned first, unsigned count) = 0;
};
