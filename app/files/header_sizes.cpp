// The sizes of the formats whose pictures the image library reads only with
// their pixels: its loaders allocate for what the header declares before
// they look at the data, so the size is read here first, from the format's
// own library where one is installed (giflib, OpenJPEG) and otherwise from
// the header fields the loader itself reads.

#include <FreeImage.h>
#include <gif_lib.h>
#include <openjpeg.h>

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "files/header_checks.h"
#include "inputs/input_formats.h"

namespace {

uint64_t SatSum(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }
uint64_t SatProduct(uint64_t a, uint64_t b) { return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b; }

uint32_t Be16(const uint8_t* d) { return uint32_t(d[0]) << 8 | d[1]; }
uint32_t Be32(const uint8_t* d) {
  return uint32_t(d[0]) << 24 | uint32_t(d[1]) << 16 | uint32_t(d[2]) << 8 | d[3];
}
uint32_t Le32(const uint8_t* d) {
  return uint32_t(d[0]) | uint32_t(d[1]) << 8 | uint32_t(d[2]) << 16 | uint32_t(d[3]) << 24;
}

// The library's bitmap of `bits` a pixel (rows padded to four bytes).
void SetPicture(SImageHeaderSize* size, uint64_t width, uint64_t height, uint64_t bits) {
  size->width = int(std::min<uint64_t>(width, INT32_MAX));
  size->height = int(std::min<uint64_t>(height, INT32_MAX));
  const uint64_t row = SatSum(SatProduct(width, bits), 31) / 32 * 4;
  size->bitmapBytes = SatProduct(row, height);
}

// --- GIF: giflib reads the screen and the first image's descriptor ----------------------

struct SMemoryCursor {
  const uint8_t* data;
  size_t size;
  size_t at;
};

int ReadGifBytes(GifFileType* gif, GifByteType* out, int wanted) {
  auto* cursor = static_cast<SMemoryCursor*>(gif->UserData);
  const size_t n = std::min(size_t(std::max(wanted, 0)), cursor->size - cursor->at);
  if (n > 0) std::memcpy(out, cursor->data + cursor->at, n);
  cursor->at += n;
  return int(n);
}

// The library's GIF loader allocates the first image at the size its
// descriptor declares, 8 bits a pixel.
bool GifSize(const uint8_t* data, size_t bytes, SImageHeaderSize* size) {
  SMemoryCursor cursor{data, bytes, 0};
  int error = 0;
  GifFileType* gif = DGifOpen(&cursor, ReadGifBytes, &error);
  if (!gif) return false;
  bool found = false;
  for (int records = 0; records < 100000 && !found; ++records) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR || type == TERMINATE_RECORD_TYPE) break;
    if (type == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif) == GIF_ERROR) break;
      SetPicture(size, uint64_t(std::max(gif->Image.Width, 0)), uint64_t(std::max(gif->Image.Height, 0)), 8);
      found = true;
    } else if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) break;
      bool sound = true;
      while (block && sound) sound = DGifGetExtensionNext(gif, &block) != GIF_ERROR;
      if (!sound) break;
    } else {
      break;
    }
  }
  DGifCloseFile(gif, &error);
  return found;
}

// --- JPEG 2000: OpenJPEG reads the main header ---------------------------------------------

OPJ_SIZE_T ReadOpj(void* buffer, OPJ_SIZE_T wanted, void* user) {
  auto* cursor = static_cast<SMemoryCursor*>(user);
  const size_t n = std::min<size_t>(wanted, cursor->size - cursor->at);
  if (n == 0) return OPJ_SIZE_T(-1);
  std::memcpy(buffer, cursor->data + cursor->at, n);
  cursor->at += n;
  return n;
}
OPJ_OFF_T SkipOpj(OPJ_OFF_T n, void* user) {
  auto* cursor = static_cast<SMemoryCursor*>(user);
  if (n < 0 || uint64_t(n) > cursor->size - cursor->at) return -1;
  cursor->at += size_t(n);
  return n;
}
OPJ_BOOL SeekOpj(OPJ_OFF_T at, void* user) {
  auto* cursor = static_cast<SMemoryCursor*>(user);
  if (at < 0 || uint64_t(at) > cursor->size) return OPJ_FALSE;
  cursor->at = size_t(at);
  return OPJ_TRUE;
}
void QuietOpj(const char*, void*) {}

// The decoder holds every component as 32-bit samples, and its tiles'
// working copy besides; the library's bitmap keeps at most four
// components of 8 or 16 bits.
bool Jpeg2000Size(const uint8_t* data, size_t bytes, SImageHeaderSize* size) {
  SMemoryCursor cursor{data, bytes, 0};
  opj_stream_t* stream = opj_stream_create(1 << 16, OPJ_TRUE);
  if (!stream) return false;
  opj_stream_set_user_data(stream, &cursor, nullptr);
  opj_stream_set_user_data_length(stream, bytes);
  opj_stream_set_read_function(stream, ReadOpj);
  opj_stream_set_skip_function(stream, SkipOpj);
  opj_stream_set_seek_function(stream, SeekOpj);
  opj_codec_t* codec = opj_create_decompress(OPJ_CODEC_JP2);
  bool read = false;
  if (codec) {
    opj_set_info_handler(codec, QuietOpj, nullptr);
    opj_set_warning_handler(codec, QuietOpj, nullptr);
    opj_set_error_handler(codec, QuietOpj, nullptr);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    opj_image_t* image = nullptr;
    if (opj_setup_decoder(codec, &parameters) && opj_read_header(stream, codec, &image) && image &&
        image->x1 > image->x0 && image->y1 > image->y0 && image->numcomps > 0 && image->comps) {
      uint32_t precision = 0;
      for (OPJ_UINT32 c = 0; c < image->numcomps; ++c) precision = std::max(precision, image->comps[c].prec);
      const uint64_t width = image->x1 - image->x0, height = image->y1 - image->y0;
      const uint64_t kept = std::min<uint64_t>(image->numcomps, 4);
      SetPicture(size, width, height, kept * (precision > 8 ? 16 : 8));
      size->decoderBytes = SatProduct(SatProduct(width * height, image->numcomps), 8);
      read = true;
    }
    if (image) opj_image_destroy(image);
    opj_destroy_codec(codec);
  }
  opj_stream_destroy(stream);
  return read;
}

// --- Formats read from their fixed header fields -------------------------------------------

// IFF: the chunks of the FORM up to the picture's body; each bitmap header
// makes the loader allocate its picture (8 bits a pixel, 24 for 24 planes).
// The body's rows are read byte by byte, also past the end of the file: a
// file must hold them (run-length coded, a byte in the file for at most 64
// of the rows' bytes).
bool IffSize(const uint8_t* d, size_t n, SImageHeaderSize* size) {
  if (n < 12 || std::memcmp(d, "FORM", 4) != 0 ||
      (std::memcmp(d + 8, "ILBM", 4) != 0 && std::memcmp(d + 8, "PBM ", 4) != 0))
    return false;
  const bool interleaved = std::memcmp(d + 8, "ILBM", 4) == 0;
  bool header = false;
  uint64_t rowsBytes = 0;
  bool compressed = false;
  size_t at = 12;
  while (at + 8 <= n) {
    const uint64_t length = Be32(d + at + 4);
    const uint8_t* chunk = d + at + 8;
    if (std::memcmp(d + at, "BMHD", 4) == 0) {
      if (length < 20 || at + 8 + 20 > n) return false;
      const uint64_t w = Be16(chunk), h = Be16(chunk + 2);
      const uint64_t planes = uint64_t(chunk[8]) + (chunk[9] & 1);
      if (planes > 8 && planes != 24) return false;  // the loader refuses these
      SImageHeaderSize picture;
      SetPicture(&picture, w, h, planes > 8 ? 24 : 8);
      if (!header || picture.bitmapBytes > size->bitmapBytes) *size = picture;
      header = true;
      compressed = chunk[10] != 0;
      const uint64_t line = interleaved ? (w + 15) / 16 * 2 * planes : (w * (planes > 8 ? 3 : 1) + 1) / 2 * 2;
      rowsBytes = SatProduct(line, h);
      size->decoderBytes = line;
    } else if (std::memcmp(d + at, "BODY", 4) == 0) {
      if (!header) return false;
      const uint64_t body = std::min<uint64_t>(length, n - at - 8);
      size->holdable = compressed ? rowsBytes / 64 <= body : rowsBytes <= body;
      return true;
    }
    at += 8 + size_t(std::min<uint64_t>(length + (length & 1), n));
  }
  if (header) size->holdable = false;  // no picture data at all
  return header;
}

// SGI: the 512-byte header; run-length files hold a table of two 32-bit
// numbers a row and channel, which the loader reads whole.
bool SgiSize(const uint8_t* d, size_t n, SImageHeaderSize* size) {
  if (n < 512 || Be16(d) != 474) return false;
  const bool rle = d[2] == 1;
  if (d[3] != 1) return false;  // the loader reads 8-bit channels only
  const uint64_t w = Be16(d + 6), h = Be16(d + 8);
  const uint64_t channels = Be16(d + 4) < 3 ? 1 : std::max<uint32_t>(Be16(d + 10), 1);
  SetPicture(size, w, h, channels == 1 ? 8 : channels == 3 ? 24 : 32);
  const uint64_t table = SatProduct(SatProduct(h, channels), 8);
  size->decoderBytes = SatSum(table, w * 4);
  size->holdable = rle ? table <= n - 512 : SatProduct(SatProduct(w, h), channels) <= n - 512;
  return w > 0 && h > 0;
}

// PICT (version 2): the loader walks the drawing commands up to the first
// picture and allocates for the bounds it names there. The commands a
// picture file begins with are walked here as the loader walks them; a
// file with others (drawings, an embedded JPEG) is not sized, and refused.
// The picture's opcode, and where its fields begin.
bool PictPicture(const uint8_t* d, size_t n, uint32_t* op, size_t* fields) {
  size_t at = 512 + 2 + 8;
  while (at < n && d[at] == 0) ++at;
  if (at + 3 > n || d[at] != 0x11 || d[at + 1] != 0x02 || d[at + 2] != 0xFF) return false;
  at += 3;
  for (int commands = 0; commands < 10000; ++commands) {
    if (at % 2) ++at;
    if (at + 2 > n) return false;
    const uint32_t code = Be16(d + at);
    at += 2;
    if (code == 0x0000 || code == 0x001E) continue;
    if (code == 0x0C00) {
      at += 24;
    } else if (code == 0x0001) {
      if (at + 2 > n || Be16(d + at) < 2) return false;
      at += Be16(d + at);
    } else if (code == 0x00A0) {
      at += 2;
    } else if (code == 0x00A1) {
      if (at + 4 > n) return false;
      at += 4 + Be16(d + at + 2);
    } else if (code == 0x0090 || code == 0x0091 || code == 0x0098 || code == 0x0099 || code == 0x009A) {
      *op = code;
      *fields = at;
      return true;
    } else {
      return false;
    }
  }
  return false;
}

bool PictSize(const uint8_t* d, size_t n, SImageHeaderSize* size) {
  uint32_t op = 0;
  size_t at = 0;
  if (!PictPicture(d, n, &op, &at)) return false;
  // The loader reads the bounds as unsigned 16-bit numbers: a pixel map
  // is as large as the distance between them, whichever way round (bounds
  // from -32 to 32 make 65472 pixels), a bitmap their difference modulo
  // 65536.
  const auto bounds = [&](size_t from, uint32_t pixelBits, bool pixmap) {
    if (from + 8 > n) return false;
    const int top = int(Be16(d + from)), left = int(Be16(d + from + 2));
    const int bottom = int(Be16(d + from + 4)), right = int(Be16(d + from + 6));
    const uint64_t w = pixmap ? uint64_t(std::abs(right - left)) : uint64_t(uint16_t(right - left));
    const uint64_t h = pixmap ? uint64_t(std::abs(bottom - top)) : uint64_t(uint16_t(bottom - top));
    if (w == 0 || h == 0) return false;
    SetPicture(size, w, h, pixelBits > 8 ? 32 : 8);
    // A packed row takes at least a byte and expands at most 64 times.
    size->holdable = SatSum(h, size->bitmapBytes / 64) <= n - from;
    return true;
  };
  if (op == 0x009A) {
    const size_t rect = at + 4 + 2;
    if (rect + 8 + 20 > n) return false;
    return bounds(rect, Be16(d + rect + 8 + 18), true);
  }
  if (at + 2 > n) return false;
  const bool pixmap = (Be16(d + at) & 0x8000) != 0;
  // A pixel map's size in bits a pixel follows its bounds.
  const size_t rect = at + 2;
  if (pixmap && rect + 8 + 20 > n) return false;
  return bounds(rect, pixmap ? Be16(d + rect + 8 + 18) : 1, pixmap);
}

}  // namespace

bool BmpWithPlainHeader(const uint8_t* d, size_t n, SBmpPlain* plain) {
  if (!d || !plain || n < 14 + 40 || d[0] != 'B' || d[1] != 'M') return false;
  const uint32_t header = Le32(d + 14);
  if (header != 52 && header != 56 && header != 108 && header != 124) return false;
  if (14 + uint64_t(header) > n) return false;
  const uint64_t pixels = Le32(d + 10);
  const uint32_t bits = uint32_t(d[28]) | uint32_t(d[29]) << 8;
  uint32_t compression = Le32(d + 30);
  *plain = SBmpPlain();
  if (compression == 4 || compression == 5) {
    plain->codedPicture = true;
    return true;
  }
  const uint64_t colours =
      bits <= 8 ? (Le32(d + 46) ? std::min<uint64_t>(Le32(d + 46), 1u << bits) : 1u << bits) : 0;
  const uint64_t palette = 14 + uint64_t(header), paletteBytes = colours * 4;
  if (pixels < palette + paletteBytes || pixels > n) return false;
  const bool fields = compression == 3 || compression == 6;  // bit fields, with alpha
  QByteArray out(reinterpret_cast<const char*>(d), 14 + 40);
  out[14] = char(40), out[15] = out[16] = out[17] = 0;
  if (fields) {
    out[30] = char(3), out[31] = out[32] = out[33] = 0;
    out.append(reinterpret_cast<const char*>(d + 14 + 40), 12);  // red, green and blue masks
  }
  out.append(reinterpret_cast<const char*>(d + palette), qsizetype(paletteBytes));
  const uint32_t offset = uint32_t(out.size());
  for (int i = 0; i < 4; ++i) out[10 + i] = char(offset >> (8 * i));
  out.append(reinterpret_cast<const char*>(d + pixels), qsizetype(n - pixels));
  const uint32_t total = uint32_t(std::min<uint64_t>(uint64_t(out.size()), UINT32_MAX));
  for (int i = 0; i < 4; ++i) out[2 + i] = char(total >> (8 * i));
  plain->bytes = out;
  // A version-5 header embeds a profile ("MBED") at an offset from its start.
  if (header == 124 && std::memcmp(d + 14 + 56, "DEBM", 4) == 0) {
    const uint64_t at = 14 + uint64_t(Le32(d + 14 + 112)), size = Le32(d + 14 + 116);
    if (size > 0 && at <= n && size <= n - at) {
      plain->profileAt = qint64(at);
      plain->profileBytes = qint64(size);
    }
  }
  return true;
}

bool PictPixelsAreSound(const uint8_t* d, size_t n) {
  uint32_t op = 0;
  size_t at = 0;
  if (!d || !PictPicture(d, n, &op, &at)) return false;
  // The loader's reads, as it makes them: a byte past the end reads as 0.
  size_t p = 0;
  const auto u8 = [&](size_t q) -> uint32_t { return q < n ? d[q] : 0u; };
  const auto u16 = [&](size_t q) -> uint32_t { return u8(q) << 8 | u8(q + 1); };
  const auto next8 = [&] { return u8(p++); };
  const auto next16 = [&] {
    const uint32_t v = u16(p);
    p += 2;
    return v;
  };
  const bool direct = op == 0x009A, region = op == 0x0091 || op == 0x0099;
  const uint32_t rowBytes = direct ? 0 : u16(at);
  const bool pixmap = direct || (rowBytes & 0x8000) != 0;
  const size_t rect = direct ? at + 4 + 2 : at + 2;
  const int top = int(u16(rect)), left = int(u16(rect + 2)), bottom = int(u16(rect + 4)),
            right = int(u16(rect + 6));
  // The loader decodes rows only within bounds the right way round.
  if (right <= left || bottom <= top) return false;
  const uint32_t width = uint32_t(right - left), height = uint32_t(bottom - top);
  uint32_t pixelSize = 1, planes = 3;
  p = rect + 8;
  if (pixmap) {
    pixelSize = u16(p + 18);
    planes = u16(p + 20) == 3 ? 3 : 4;
    p += 36;
  }
  if (pixmap && !direct) {
    // The colour table is read into one of 256 entries.
    const uint32_t colours = (u16(p + 6) + 1) & 0xFFFF;
    if (colours > 256) return false;
    p += 8 + size_t(colours) * 8;
  }
  p += 8 + 8 + 2;  // source and destination rectangles, transfer mode
  if (region) p += 2 + ((u16(p) + 0xFFFE) & 0xFFFF);
  // The loader's bitmap: 32 bits a pixel above 8, else 8.
  const uint64_t pitch = pixmap && pixelSize > 8 ? uint64_t(width) * 4 : (uint64_t(width) + 3) / 4 * 4;
  // A row of runs unpacked into `room` bytes (a row of fewer than 8 bytes is
  // not packed).
  const auto packedRow = [&](uint32_t bytes, uint32_t length, uint64_t room) {
    if (bytes < 8) {
      p += bytes;
      return bytes <= room;
    }
    uint64_t out = 0;
    for (uint32_t j = 0; j < length;) {
      const uint32_t flag = next8();
      if (flag == 0x80) {
        ++j;
      } else if (flag & 0x80) {
        out += (flag ^ 255) + 2;
        ++p;
        j += 2;
      } else {
        out += flag + 1;
        p += flag + 1;
        j += flag + 2;
      }
      if (out > room) return false;
    }
    return true;
  };
  if (pixmap && pixelSize == 32) {
    // Rows unpacked into a line buffer, its planes then read for the width.
    const uint32_t bytes = rowBytes == 0 ? (width * 4) & 0xFFFF : rowBytes;
    if (uint64_t(planes) * width > bytes) return false;
    for (uint32_t y = 0; y < height; ++y)
      if (!packedRow(bytes, bytes > 250 ? next16() : next8(), bytes)) return false;
    return true;
  }
  if (pixmap && pixelSize == 8) {
    // Rows unpacked straight into the bitmap's.
    uint32_t bytes = rowBytes & 0x7FFF;
    if (bytes == 0) bytes = width & 0xFFFF;
    for (uint32_t y = 0; y < height; ++y)
      if (!packedRow(bytes, bytes > 250 ? next16() : next8(), pitch)) return false;
    return true;
  }
  // Everything else unit by unit into the bitmap's rows: a 16-bit pixel
  // makes 4 bytes; a byte of 1, 2 or 4-bit pixels makes 8, 4 or 2, and a
  // count of them not whole in a byte a few more.
  const uint32_t bits = pixmap ? pixelSize : 1;
  uint32_t perUnit = 0;
  switch (bits) {
    case 1: perUnit = 8; break;
    case 2: perUnit = 4; break;
    case 4: perUnit = 2; break;
    case 8:
    case 16: perUnit = 1; break;
    default: return false;
  }
  const auto written = [&](uint64_t units) -> uint64_t {
    switch (bits) {
      case 16: return units * 4;
      case 4: return units * 2 + (units & 1);
      case 2: return units * 4 + ((units & 3) > 1 ? (units & 3) - 1 : 0);
      case 1: return units * 8 + ((units & 7) > 0 ? (units & 7) - 1 : 0);
      default: return units;
    }
  };
  const auto read = [&](uint64_t units) -> uint64_t {
    switch (bits) {
      case 16: return units * 2;
      case 4: return units + (units & 1);
      case 2: return units + ((units & 3) > 1 ? (units & 3) - 1 : 0);
      case 1: return units + ((units & 7) > 0 ? (units & 7) - 1 : 0);
      default: return units;
    }
  };
  uint32_t bytes = bits <= 8 ? rowBytes & 0x7FFF : rowBytes;
  if (bytes == 0) bytes = (bits == 16 ? width * 2 : width) & 0xFFFF;
  for (uint32_t y = 0; y < height; ++y) {
    if (bytes < 8) {
      if (written(width) > pitch) return false;
      p += read(width);
      continue;
    }
    const uint32_t length = bytes > 250 ? next16() : next8();
    uint64_t out = 0;
    for (uint32_t j = 0; j < length;) {
      const uint32_t flag = next8();
      uint64_t reach = out;
      if (flag == 0x80) {
        ++j;
      } else if (flag & 0x80) {
        const uint64_t count = (flag ^ 255) + 2, unit = bits == 16 ? 4 : perUnit;
        reach = std::max(out + written(1), out + count * unit);
        p += read(1);
        out += count * unit;
        j += bits == 16 ? 3 : 2;
      } else {
        const uint64_t count = flag + 1;
        reach = out + written(count);
        p += read(count);
        out += count * (bits == 16 ? 4 : perUnit);
        j += uint32_t(count * (bits == 16 ? 2 : 1) + 1);
      }
      if (reach > pitch) return false;
    }
  }
  return true;
}

bool PictFileIsSound(const QString& path) {
  QFile f(path);
  const uchar* mapped = f.open(QIODevice::ReadOnly) && f.size() > 0 ? f.map(0, f.size()) : nullptr;
  return mapped && PictPixelsAreSound(mapped, size_t(f.size()));
}

bool ReadLibraryOnlyHeaderSize(ESizeReader reader, const uint8_t* data, size_t bytes, SImageHeaderSize* size) {
  if (!data || !size || bytes == 0) return false;
  SImageHeaderSize read;
  bool known = false;
  switch (reader) {
    case ESizeReader::eGifDescriptor: known = GifSize(data, bytes, &read); break;
    case ESizeReader::eJpeg2000Header: known = Jpeg2000Size(data, bytes, &read); break;
    case ESizeReader::eIffHeader: known = IffSize(data, bytes, &read); break;
    case ESizeReader::eSgiHeader: known = SgiSize(data, bytes, &read); break;
    case ESizeReader::ePictFrame: known = PictSize(data, bytes, &read); break;
    case ESizeReader::eKoalaPicture:
      // A fixed picture of 320 x 200 pixels, read whole whatever the file holds.
      SetPicture(&read, 320, 200, 8);
      read.holdable = bytes >= InputLeastBytes(FIF_KOALA, data, bytes);
      known = bytes >= 2;
      break;
    default: return false;
  }
  if (!known || read.width <= 0 || read.height <= 0) return false;
  *size = read;
  return true;
}
