// Whether a RAW file embeds a preview, from the RAW decoder itself (apart
// from raw_preview.cpp: the decoder's and the image library's headers
// declare the same integer types differently).
#include <libraw/libraw.h>

#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <memory>

#include "files/decode_local.h"
#include "files/raw_preview.h"

namespace {

// The decoder with a look at how it would read the thumbnail, before it does.
class CThumbnailCheck : public LibRaw {
 public:
  CThumbnailCheck() : LibRaw(0) {}
  // An uncompressed thumbnail is read by its declared byte count into a
  // buffer this decoder version sizes from the thumbnail's dimensions: a
  // count beyond the dimensions' size (or past the end of the file) writes
  // past that buffer. An interleaved 8- or 16-bit thumbnail is sound when
  // the count is the dimensions' size, a planar one when one plane's count
  // is at most one plane; other kinds of thumbnail are not judged.
  bool sound(int64_t fileBytes) const {
    const int64_t pixels = int64_t(imgdata.thumbnail.twidth) * int64_t(imgdata.thumbnail.theight);
    const int64_t colours = libraw_internal_data.unpacker_data.thumb_misc >> 5 & 7;
    const int64_t declared = imgdata.thumbnail.tlength;
    const int64_t offset = libraw_internal_data.internal_data.toffset;
    int64_t read = 0;
    if (write_thumb == &CThumbnailCheck::ppm_thumb || write_thumb == &CThumbnailCheck::ppm16_thumb) {
      const int64_t expected = pixels * colours * (write_thumb == &CThumbnailCheck::ppm16_thumb ? 2 : 1);
      if (declared != 0 && declared != expected) return false;
      read = expected;
    } else if (write_thumb == &CThumbnailCheck::layer_thumb) {
      if (declared > pixels) return false;
      read = colours * pixels;
    } else {
      return true;
    }
    return read > 0 && offset >= 0 && offset + read <= fileBytes;
  }
};

}  // namespace

bool InProcess::RawThumbnailIsSound(const QString& path) {
  const auto raw = std::make_unique<CThumbnailCheck>();
  // A file the decoder cannot open is never unpacked either.
  if (raw->open_file(QFile::encodeName(path).constData()) != LIBRAW_SUCCESS) return true;
  return raw->sound(QFileInfo(path).size());
}

bool RawThumbnailIsSound(const uint8_t* data, size_t bytes) {
  const auto raw = std::make_unique<CThumbnailCheck>();
  // The decoder only reads the bytes it is handed.
  if (!data || raw->open_buffer(const_cast<uint8_t*>(data), bytes) != LIBRAW_SUCCESS) return true;
  return raw->sound(int64_t(bytes));
}

bool ReadRawDeclared(const uint8_t* data, size_t bytes, SRawDeclared* declared) {
  if (!data || !declared) return false;
  const auto raw = std::make_unique<LibRaw>(0);
  if (raw->open_buffer(const_cast<uint8_t*>(data), bytes) != LIBRAW_SUCCESS) return false;
  const libraw_image_sizes_t& s = raw->imgdata.sizes;
  declared->rawWidth = s.raw_width;
  declared->rawHeight = s.raw_height;
  declared->width = s.width;
  declared->height = s.height;
  const uint64_t photosites = uint64_t(s.raw_width) * s.raw_height;
  // A mosaic of one value a photosite; other sensors store three or four.
  const uint64_t stored = raw->imgdata.idata.filters != 0 ? 2 : 8;
  declared->decoderBytes =
      photosites * stored + uint64_t(s.iwidth) * s.iheight * 8 + uint64_t(s.width) * s.height * 6;
  constexpr uint64_t kPhotositesPerByte = 2048;
  declared->holdable = photosites <= uint64_t(bytes) * kPhotositesPerByte;
  return true;
}

bool InProcess::RawHasEmbeddedPreview(const QString& path) {
  if (!::RawThumbnailIsSound(path)) return false;
  // The decoder object is large: on the heap.
  const auto raw = std::make_unique<LibRaw>(0);
  if (raw->open_file(QFile::encodeName(path).constData()) != LIBRAW_SUCCESS) return false;
  if (raw->unpack_thumb() != LIBRAW_SUCCESS) return false;
  int error = 0;
  libraw_processed_image_t* thumb = raw->dcraw_make_mem_thumb(&error);
  if (thumb == nullptr) return false;
  LibRaw::dcraw_clear_mem(thumb);
  return true;
}
