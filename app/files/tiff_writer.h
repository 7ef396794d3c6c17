#pragma once
// TIFF files of the result writer, encoded with libtiff straight from the
// caller's rows (the image library's TIFF encoder copies every row twice):
// the pixels with the resolution, colour profile and thumbnail of a carrier
// bitmap, the thumbnail as a reduced-resolution sub-image. The file goes
// through a temporary sibling that replaces the target only when every byte
// was written, the master's metadata written there too (its directories
// first, the image directory with its tags after the pixels), or into
// memory.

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

// One tag of a TIFF's image directory: number, TIFF type, count and the
// value's bytes in little-endian order.
struct STiffTag {
  uint16_t tag = 0;
  uint16_t type = 0;
  uint32_t count = 0;
  QByteArray value;
};

// A photo's metadata for a TIFF written beside its pixels: `block`, a
// little-endian classic TIFF whose directories other than its first (EXIF,
// GPS, interoperability, maker notes) are addressed from its first byte, is
// the file's beginning, the pixels and the image directory follow it; that
// directory holds `tags` (those of the block's first directory that say
// nothing of its pixels, the pointers to its other directories among them)
// beside the pixels' own. The pixels are never held whole in memory.
struct STiffMetadata {
  QByteArray block;
  std::vector<STiffTag> tags;
};

// Whether a tag of an image directory is one the writer sets for the pixels
// it writes (size, layout, samples, resolution, profile, thumbnail).
bool TiffWriterOwnsTag(uint16_t tag);

// Writes the pixels with the resolution, profile and thumbnail of
// `metadata` (may be null; its pixels are not read, only its thumbnail's),
// after `photo`'s block and with its tags when given.
// `flags` are the image library's TIFF save flags (TIFF_NONE, TIFF_PACKBITS,
// TIFF_DEFLATE, TIFF_LZW; 0 gives LZW like the library). True when the file
// is complete on disk; `error` then stays untouched, otherwise it gets the
// reason and `errorNumber` the system's error number of a failed file step
// (0 when the failure was not the file system's).
bool WriteTiffReplacing(const QString& path, const STiffPixels& pixels, FIBITMAP* metadata, int flags,
                        QString* error = nullptr, int* errorNumber = nullptr,
                        const STiffMetadata* photo = nullptr);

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
