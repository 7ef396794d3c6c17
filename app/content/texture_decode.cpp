#include "content/texture_decode.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <tiffio.h>

#include "files/tiff_memory.h"

namespace {

// --- JPEG ---------------------------------------------------------------------------------

struct SJpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<SJpegError*>(info->err)->jump, 1);
}
void OnJpegMessage(j_common_ptr, int) {}

bool HasExif(j_decompress_ptr info) {
  for (jpeg_saved_marker_ptr m = info->marker_list; m; m = m->next)
    if (m->marker == JPEG_APP0 + 1 && m->data_length >= 6 && std::memcmp(m->data, "Exif\0\0", 6) == 0) return true;
  return false;
}

// Kept free of objects with destructors: the error path jumps out of it.
bool DecodeJpeg(const uint8_t* data, size_t size, unsigned width, unsigned height, uint8_t* rgb24) {
  jpeg_decompress_struct info;
  SJpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnJpegError;
  error.manager.emit_message = OnJpegMessage;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
  bool ok = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && info.image_width == width &&
            info.image_height == height && info.num_components == 3 &&
            (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB) && !HasExif(&info);
  if (ok) {
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    ok = info.output_width == width && info.output_height == height && info.output_components == 3;
    while (ok && info.output_scanline < info.output_height) {
      JSAMPROW row = rgb24 + size_t(info.output_scanline) * width * 3;
      if (jpeg_read_scanlines(&info, &row, 1) != 1) ok = false;
    }
    // A damaged stream ends in warnings, not errors: refuse it as a whole.
    if (ok && error.manager.num_warnings != 0) ok = false;
    if (ok) jpeg_finish_decompress(&info);
  }
  jpeg_destroy_decompress(&info);
  return ok;
}

// --- TIFF ---------------------------------------------------------------------------------

template <typename T>
T Field(TIFF* tif, ttag_t tag, T fallback) {
  T value = fallback;
  return TIFFGetFieldDefaulted(tif, tag, &value) == 1 ? value : fallback;
}

bool DecodeTiff(const uint8_t* data, size_t size, unsigned width, unsigned height, ETextureBlock layout,
                void* block) {
  // No single allocation beyond what a block of this size could need.
  const uint64_t limit = std::max<uint64_t>(uint64_t(16) << 20, uint64_t(width) * height * 6);
  const CTiffInMemory file(data, size, limit);
  TIFF* tif = file.tiff();
  if (!tif) return false;
  uint32_t w = 0, h = 0;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
  const uint16_t bits = Field<uint16_t>(tif, TIFFTAG_BITSPERSAMPLE, 1);
  uint16_t extraCount = 0;
  uint16_t* extra = nullptr;
  TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
  bool ok = w == width && h == height && !TIFFIsTiled(tif) && (bits == 8 || bits == 16) &&
            Field<uint16_t>(tif, TIFFTAG_SAMPLESPERPIXEL, 1) == 3 && extraCount == 0 &&
            Field<uint16_t>(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) == PLANARCONFIG_CONTIG &&
            Field<uint16_t>(tif, TIFFTAG_PHOTOMETRIC, 0) == PHOTOMETRIC_RGB &&
            Field<uint16_t>(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT) == SAMPLEFORMAT_UINT &&
            Field<uint16_t>(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) == ORIENTATION_TOPLEFT &&
            TIFFScanlineSize64(tif) == uint64_t(width) * 3 * (bits / 8);
  // Whole strips at a time: the strip decoders are fastest on full strips.
  const uint32_t rowsPerStrip =
      ok ? std::clamp<uint32_t>(Field<uint32_t>(tif, TIFFTAG_ROWSPERSTRIP, height), 1, height) : 1;
  const uint32_t strips = ok ? TIFFNumberOfStrips(tif) : 0;
  ok = ok && strips == (height + rowsPerStrip - 1) / rowsPerStrip;
  const bool same = (bits == 8) == (layout == ETextureBlock::eRGB24);
  const size_t values = size_t(width) * 3, rowBytes = values * (bits / 8);
  std::vector<uint8_t> strip(ok && !same ? rowBytes * rowsPerStrip : 0);
  for (uint32_t k = 0; ok && k < strips; ++k) {
    const uint32_t first = k * rowsPerStrip, rows = std::min(rowsPerStrip, height - first);
    const tmsize_t want = tmsize_t(rowBytes * rows);
    uint8_t* target = same ? static_cast<uint8_t*>(block) + rowBytes * first : strip.data();
    ok = TIFFReadEncodedStrip(tif, k, target, want) == want;
    if (!ok || same) continue;
    const size_t count = values * rows;
    if (bits == 8) {
      uint16_t* d = static_cast<uint16_t*>(block) + values * first;
      for (size_t i = 0; i < count; ++i) d[i] = uint16_t(strip[i] << 8);
    } else {
      const auto* v = reinterpret_cast<const uint16_t*>(strip.data());
      uint8_t* d = static_cast<uint8_t*>(block) + values * first;
      for (size_t i = 0; i < count; ++i) d[i] = uint8_t(v[i] >> 8);
    }
  }
  return ok;
}

}  // namespace

bool DecodeTextureBytes(const uint8_t* data, size_t size, unsigned width, unsigned height, ETextureBlock layout,
                        void* block) {
  if (!data || size < 8 || !block || width == 0 || height == 0) return false;
  if (data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
    return layout == ETextureBlock::eRGB24 && DecodeJpeg(data, size, width, height, static_cast<uint8_t*>(block));
  if ((data[0] == 'I' && data[1] == 'I' && data[2] == 42 && data[3] == 0) ||
      (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && data[3] == 42))
    return DecodeTiff(data, size, width, height, layout, block);
  return false;
}
