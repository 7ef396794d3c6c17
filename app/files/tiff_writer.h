#pragma once
// TIFF files of the result writer, encoded with libtiff straight from the
// caller's rows. The image library's TIFF encoder drops the camera's EXIF
// and GPS directories and copies every row twice; this one writes the rows
// as they are and carries everything a metadata bitmap holds: the EXIF main
// tags, the EXIF and GPS directories, IPTC, XMP, the ICC profile, the
// resolution and a thumbnail as a reduced-resolution sub-image. The file
// goes through a temporary sibling that replaces the target only when every
// byte was written.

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

// Writes the pixels with the metadata, resolution, profile and thumbnail of
// `metadata` (may be null; its pixels are not read, only its thumbnail's).
// `flags` are the image library's TIFF save flags (TIFF_NONE, TIFF_PACKBITS,
// TIFF_DEFLATE, TIFF_LZW; 0 gives LZW like the library). True when the file
// is complete on disk; `error` then stays untouched, otherwise it gets the
// reason and `errorNumber` the system's error number of a failed file step
// (0 when the failure was not the file system's).
bool WriteTiffReplacing(const QString& path, const STiffPixels& pixels, FIBITMAP* metadata, int flags,
                        QString* error = nullptr, int* errorNumber = nullptr);

// Box-filtered 24-bit thumbnail of an RGB48 image (rows top first) whose
// larger side is `maxSide`; null when the image is empty.
FIBITMAP* MakeRgb48Thumbnail(const uint16_t* image, int width, int height, int maxSide);

// The EXIF block a JPEG or WebP encoder embeds ("Exif\0\0" and a
// little-endian TIFF structure) built from the bitmap's EXIF tags: the image
// directory with the main tags that do not describe the master's own pixels,
// the EXIF directory with its interoperability directory, and the GPS
// directory. For a master whose file had no such block of its own (a TIFF);
// empty when the bitmap has no EXIF tags or the block would not fit the
// 64 KB segment it travels in.
std::vector<uint8_t> ExifBlockOf(FIBITMAP* metadata);
