#pragma once
// TIFF files of the result writer, encoded with libtiff straight from the
// caller's rows (the image library's TIFF encoder copies every row twice):
// the pixels with the resolution, colour profile and thumbnail of a carrier
// bitmap, the thumbnail as a reduced-resolution sub-image. The file goes
// through a temporary sibling that replaces the target only when every byte
// was written, or into memory for the master's metadata to be added
// (files/photo_metadata.h).

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

struct FIBITMAP;

struct STiffPixels {
  int width = 0;
  int height = 0;
  int channels = 3;        // 3 (RGB) or 4 (RGBA, unassociated alpha)
  int bitsPerSample = 16;  // 8 or 16 (unsigned) or 32 (float)
  // Row y (0 = top) with interleaved samples in file order. A source that
  // must convert fills `scratch` (one row) and returns it.
  std::function<const void*(int y, void* scratch)> row;
  // Called with the share of rows written (0..1) about ten times.
  std::function<void(float)> progress;
};

// Writes the pixels with the resolution, profile and thumbnail of
// `metadata` (may be null; its pixels are not read, only its thumbnail's).
// `flags` are the image library's TIFF save flags (TIFF_NONE, TIFF_PACKBITS,
// TIFF_DEFLATE, TIFF_LZW; 0 gives LZW like the library). True when the file
// is complete on disk; `error` then stays untouched, otherwise it gets the
// reason and `errorNumber` the system's error number of a failed file step
// (0 when the failure was not the file system's).
bool WriteTiffReplacing(const QString& path, const STiffPixels& pixels, FIBITMAP* metadata, int flags,
                        QString* error = nullptr, int* errorNumber = nullptr);

// The same file into `out` (emptied on a failure); false with the reason
// in `error`.
bool EncodeTiff(const STiffPixels& pixels, FIBITMAP* metadata, int flags, QByteArray* out,
                QString* error = nullptr);

// Whether the pixels take more than classic TIFF's 4 GB, so that the file is
// written as BigTIFF.
bool TiffNeedsBigTiff(const STiffPixels& pixels);

// Box-filtered 24-bit thumbnail of an RGB48 image (rows top first) whose
// larger side is `maxSide`; null when the image is empty.
FIBITMAP* MakeRgb48Thumbnail(const uint16_t* image, int width, int height, int maxSide);
