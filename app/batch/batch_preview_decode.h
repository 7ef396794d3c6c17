#pragma once
// The batch window's preview decode: its exposures keep a preview of about
// 1024 pixels only, so a JPEG is decoded by the JPEG library's DCT scaling at
// 1/2, 1/4 or 1/8 of its size on the loader thread instead of at full size
// on the window's thread. The preview is then resampled from that reduced
// picture as it would be from the full one (CExposureBatch::PrepareFromReduced).
// Files of other types, JPEGs the loader decodes in full (turned by their
// orientation tag, CMYK, 12-bit) and reduced decodes that fail keep the full
// decode and its messages.

#include <cstdint>
#include <vector>

struct FIBITMAP;

struct SBatchPreviewPixels {
  std::vector<uint16_t> rgb48;  // width x height x 3, rows top first
  int width = 0;
  int height = 0;
  bool empty() const { return rgb48.empty(); }
  // Gives the memory back (assigning {} would keep the capacity).
  void clear() {
    std::vector<uint16_t>().swap(rgb48);
    width = height = 0;
  }
};

// The DCT scale for a picture of width x height: the largest of 8, 4 and 2
// whose reduced picture is still at least four times the preview's sides
// (so the preview keeps averaging many pixels), 1 when none is.
int BatchPreviewScale(int width, int height);

// Decodes the file of a header-only JPEG bitmap (see LoadImageForExposure)
// at BatchPreviewScale; false (and `out` empty) for any other bitmap, a scale
// of 1 or a failed decode. At most as many decodes run at once as the machine
// has threads, which bounds the memory of progressive files. Safe on loader
// threads: it touches no engine state.
bool DecodeBatchPreview(FIBITMAP* bitmap, SBatchPreviewPixels* out);
