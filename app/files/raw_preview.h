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

// Whether the RAW file carries an embedded preview the image library's
// preview load would return (its header and thumbnail alone are read).
bool RawHasEmbeddedPreview(const QString& path);

// The library's display value (16 bits, the 8-bit sample in the high byte, as
// the 24-bit preview converts to RGB48) of every linear 16-bit value.
const uint16_t* RawDisplayCurve();

// The average luminance of the library's 8-bit display decode of a RAW
// file, from its linear 16-bit decode (FIT_RGB16); -1 for another bitmap.
float RawDisplayLuminance(FIBITMAP* linear);
