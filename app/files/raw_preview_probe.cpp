// Whether a RAW file embeds a preview, from the RAW decoder itself (apart
// from raw_preview.cpp: the decoder's and the image library's headers
// declare the same integer types differently).
#include <libraw/libraw.h>

#include <QFile>

#include <memory>

#include "files/raw_preview.h"

bool RawHasEmbeddedPreview(const QString& path) {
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
