#pragma once
// The brightness a camera RAW file is matched to on loading. The image
// library's preview load gives the file's embedded preview; a file without
// one it decodes in full a second time, as 8-bit display values (BT.709
// curve). That second decode is not needed: the display values follow from
// the linear 16-bit decode the series loads anyway, through the same curve.

#include <QString>

#include <cstddef>
#include <cstdint>

struct FIBITMAP;

// False for a RAW file whose uncompressed thumbnail declares a byte count
// its dimensions disagree with, or that ends past the file: the RAW decoder
// (also inside the image library's RAW reader, which reads the thumbnail on
// every load) would write past its buffer. Such a file is refused as damaged.
bool RawThumbnailIsSound(const QString& path);
bool RawThumbnailIsSound(const uint8_t* data, size_t bytes);

// What a RAW file's header declares, as the RAW decoder reads it when it
// opens the file (before it unpacks anything).
struct SRawDeclared {
  int rawWidth = 0, rawHeight = 0;  // the mosaic as stored
  int width = 0, height = 0;        // the picture developed from it
  // The decoder's buffers at once: the mosaic, its working image of four
  // values a pixel and the developed picture it hands over.
  uint64_t decoderBytes = 0;
  // False when the file is too small for the mosaic in any coding: more
  // than 2048 photosites a byte (a lossless coding takes a bit each, the
  // densest lossy or deflated ones far less than 2048).
  bool holdable = true;
};
// False when the decoder cannot open the bytes (the image library then
// reports the file itself).
bool ReadRawDeclared(const uint8_t* data, size_t bytes, SRawDeclared* declared);

// Whether the RAW file carries an embedded preview the image library's
// preview load would return (its header and thumbnail alone are read).
bool RawHasEmbeddedPreview(const QString& path);

// The library's display value (16 bits, the 8-bit sample in the high byte, as
// the 24-bit preview converts to RGB48) of every linear 16-bit value.
const uint16_t* RawDisplayCurve();

// The average luminance of the library's 8-bit display decode of a RAW
// file, from its linear 16-bit decode (FIT_RGB16); -1 for another bitmap.
float RawDisplayLuminance(FIBITMAP* linear);
