#pragma once
// 16-bit PNG files of the result writer, encoded straight from the caller's
// rows into the file's commit: the writer holds a few bands of rows and the
// compression's state, never the picture or the file. libpng writes the
// chunks with the image library's settings for a 16-bit RGB bitmap (its
// compression level and interlace flags, the carrier's resolution and
// colour profile). An interlaced picture goes row by row through libpng
// with the library's filtered strategy and none, sub and Paeth row filters,
// byte for byte its encoder's file; any other picture is filtered the same
// way in bands compressed on all threads (files/png_writer.cpp). With a
// master the chunks that its metadata step puts around the picture data
// are written around the streamed picture data.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

struct FIBITMAP;
class CMasterMetadata;
struct SResultFacts;
struct SLeftOutMetadata;

struct SPngPixels {
  int width = 0;
  int height = 0;
  // Row y (0 = top): width x 3 samples (R, G, B) in the machine's order.
  std::function<const uint16_t*(int y)> row;
  // Called with the share of rows written (0..1) about ten times.
  std::function<void(float)> progress;
};

// The master's metadata for a PNG: written by `metadataStep` (files/
// photo_metadata.h, PngWithMetadata), which gets the encoder's chunks
// before the picture data and hands the file back; what it left out goes
// to `leftOut`.
struct SPngMetadata {
  const CMasterMetadata* master = nullptr;
  const SResultFacts* facts = nullptr;
  std::vector<SLeftOutMetadata>* leftOut = nullptr;
};

// Writes the pixels as a 16-bit RGB PNG at `path` through a temporary
// sibling that replaces the target only when every byte was written, with
// the resolution and colour profile of `carrier` (may be null; a profile the
// encoder refuses is left out with a line in the log) and `flags`, the image
// library's PNG save flags (compression level, PNG_Z_NO_COMPRESSION,
// PNG_INTERLACED). With `metadata`, the master's metadata as the result
// writer adds them to every PNG. True when the file is complete on disk;
// otherwise `error` gets the reason and `errorNumber` the system's error
// number of a failed file step (0 when the failure was not the file
// system's).
bool WritePngReplacing(const QString& path, const SPngPixels& pixels, FIBITMAP* carrier, int flags,
                       const SPngMetadata* metadata = nullptr, QString* error = nullptr,
                       int* errorNumber = nullptr);
