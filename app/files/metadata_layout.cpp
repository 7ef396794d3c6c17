#include "files/metadata_layout.h"

#include <jerror.h>
#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

uint32_t Be32(const uint8_t* d) {
  return uint32_t(d[0]) << 24 | uint32_t(d[1]) << 16 | uint32_t(d[2]) << 8 | d[3];
}
uint32_t Le32(const uint8_t* d) {
  return uint32_t(d[3]) << 24 | uint32_t(d[2]) << 16 | uint32_t(d[1]) << 8 | d[0];
}

enum class EContainer { eNone, eJpeg, ePng, eWebp, eTiff };

EContainer ContainerOf(const uint8_t* d, size_t n) {
  if (n >= 4 && d[0] == 0xFF && d[1] == 0xD8) return EContainer::eJpeg;
  if (n >= 8 && std::memcmp(d, "\x89PNG\r\n\x1a\n", 8) == 0) return EContainer::ePng;
  if (n >= 12 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WEBP", 4) == 0) return EContainer::eWebp;
  if (n >= 8 && (std::memcmp(d, "II*\0", 4) == 0 || std::memcmp(d, "MM\0*", 4) == 0)) return EContainer::eTiff;
  return EContainer::eNone;
}

// A classic TIFF structure (a TIFF file, a JPEG's or PNG's EXIF block).
class CTiff {
 public:
  CTiff(uint8_t* d, size_t n) : m_d(d), m_n(n) {
    m_ok = n >= 8 && (std::memcmp(d, "II*\0", 4) == 0 || std::memcmp(d, "MM\0*", 4) == 0);
    m_le = m_ok && d[0] == 'I';
  }
  bool ok() const { return m_ok; }
  uint16_t u16(size_t at) const {
    return m_le ? uint16_t(m_d[at] | m_d[at + 1] << 8) : uint16_t(m_d[at] << 8 | m_d[at + 1]);
  }
  uint32_t u32(size_t at) const { return m_le ? Le32(m_d + at) : Be32(m_d + at); }
  void setU16(size_t at, uint16_t v) {
    m_d[at + (m_le ? 0 : 1)] = uint8_t(v);
    m_d[at + (m_le ? 1 : 0)] = uint8_t(v >> 8);
  }
  void setU32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) m_d[at + size_t(m_le ? i : 3 - i)] = uint8_t(v >> (8 * i));
  }
  uint32_t firstIfd() const { return u32(4); }

  // Calls f(entryOffset, tag, type, count) for each entry of the directory
  // at `ifd`; false when the directory does not lie in the bytes.
  template <class F>
  bool forEach(uint32_t ifd, F f) const {
    if (ifd < 8 || size_t(ifd) + 2 > m_n) return false;
    const size_t count = u16(ifd);
    if (count > 4096 || size_t(ifd) + 2 + count * 12 > m_n) return false;
    for (size_t i = 0; i < count; ++i) {
      const size_t e = size_t(ifd) + 2 + i * 12;
      f(e, u16(e), u16(e + 2), u32(e + 4));
    }
    return true;
  }
  // The sub-directory that `tag` of the directory at `ifd` points to; 0 when none.
  uint32_t subIfd(uint32_t ifd, uint16_t tag) const {
    uint32_t at = 0;
    forEach(ifd, [&](size_t e, uint16_t t, uint16_t type, uint32_t count) {
      if (t == tag && (type == 4 || type == 13) && count >= 1 && at == 0) at = u32(e + 8);
    });
    return at != ifd ? at : 0;
  }

 private:
  uint8_t* m_d;
  size_t m_n;
  bool m_ok = false;
  bool m_le = true;
};

// A private tag nobody defines, for entries taken out.
constexpr uint16_t kNoTag = 0xCFFE;

uint64_t TypeSize(uint16_t type) {
  switch (type) {
    case 1:
    case 2:
    case 6:
    case 7: return 1;
    case 3:
    case 8: return 2;
    case 4:
    case 9:
    case 11:
    case 13: return 4;
    case 5:
    case 10:
    case 12:
    case 16:
    case 17:
    case 18: return 8;
    default: return 0;
  }
}

// The EXIF block's TIFF structure in the file: where it starts and its length.
struct SSpan {
  size_t at = 0;
  size_t size = 0;
};

// JPEG segments before the picture data: calls f(markerOffset, marker,
// payloadOffset, payloadSize).
template <class F>
void ForEachJpegSegment(const uint8_t* d, size_t n, F f) {
  size_t p = 2;
  while (p + 4 <= n) {
    if (d[p] != 0xFF) return;
    const uint8_t marker = d[p + 1];
    if (marker == 0xFF) {
      ++p;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
      p += 2;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return;
    const size_t length = size_t(d[p + 2]) << 8 | d[p + 3];
    if (length < 2 || p + 2 + length > n) return;
    f(p, marker, p + 4, length - 2);
    p += 2 + length;
  }
}

// PNG chunks: f(chunkOffset, dataOffset, dataLength).
template <class F>
void ForEachPngChunk(const uint8_t* d, size_t n, F f) {
  size_t p = 8;
  while (p + 12 <= n) {
    const size_t length = Be32(d + p);
    if (length > n - p - 12) return;
    f(p, p + 8, length);
    if (std::memcmp(d + p + 4, "IEND", 4) == 0) return;
    p += 12 + length;
  }
}

// WebP chunks: f(chunkOffset, dataOffset, dataLength).
template <class F>
void ForEachWebpChunk(const uint8_t* d, size_t n, F f) {
  size_t p = 12;
  while (p + 8 <= n) {
    const size_t length = Le32(d + p + 4);
    if (length > n - p - 8) return;
    f(p, p + 8, length);
    p += 8 + length + (length & 1);
  }
}

bool IsExifHeader(const uint8_t* d, size_t n) { return n >= 6 && std::memcmp(d, "Exif\0\0", 6) == 0; }

SSpan ExifOf(uint8_t* d, size_t n) {
  SSpan span;
  switch (ContainerOf(d, n)) {
    case EContainer::eTiff: span = {0, n}; break;
    case EContainer::eJpeg:
      ForEachJpegSegment(d, n, [&](size_t, uint8_t marker, size_t at, size_t size) {
        if (span.size == 0 && marker == 0xE1 && IsExifHeader(d + at, size)) span = {at + 6, size - 6};
      });
      break;
    case EContainer::ePng:
      ForEachPngChunk(d, n, [&](size_t chunk, size_t at, size_t size) {
        if (span.size == 0 && std::memcmp(d + chunk + 4, "eXIf", 4) == 0) span = {at, size};
      });
      break;
    case EContainer::eWebp:
      ForEachWebpChunk(d, n, [&](size_t chunk, size_t at, size_t size) {
        if (span.size != 0 || std::memcmp(d + chunk, "EXIF", 4) != 0) return;
        span = IsExifHeader(d + at, size) ? SSpan{at + 6, size - 6} : SSpan{at, size};
      });
      break;
    case EContainer::eNone: break;
  }
  return span;
}

// How many bytes a zlib stream inflates to, counted up to `limit` (more
// than that reads as limit + 1).
size_t InflatedSize(const uint8_t* d, size_t n, size_t limit) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return 0;
  z.next_in = const_cast<Bytef*>(d);
  z.avail_in = uInt(std::min<size_t>(n, 0x7FFFFFFF));
  static thread_local unsigned char scratch[1 << 16];
  size_t total = 0;
  while (total <= limit) {
    z.next_out = scratch;
    z.avail_out = sizeof(scratch);
    const int r = inflate(&z, Z_NO_FLUSH);
    total += sizeof(scratch) - z.avail_out;
    if (r != Z_OK) break;
  }
  inflateEnd(&z);
  return total;
}

// A PNG text chunk's kind by its keyword, and its text's size (inflated).
EMetadataKind PngTextKind(const uint8_t* d, size_t n) {
  const auto* end = static_cast<const uint8_t*>(std::memchr(d, 0, std::min<size_t>(n, 80)));
  const std::string keyword(reinterpret_cast<const char*>(d), end ? size_t(end - d) : 0);
  if (keyword == "XML:com.adobe.xmp" || keyword == "Raw profile type xmp") return EMetadataKind::eXmp;
  if (keyword == "Raw profile type exif" || keyword == "Raw profile type APP1") return EMetadataKind::eExif;
  if (keyword == "Raw profile type iptc") return EMetadataKind::eIptc;
  if (keyword == "Raw profile type icc" || keyword == "Raw profile type icm") return EMetadataKind::eProfile;
  return EMetadataKind::eComment;
}

size_t PngTextSize(const uint8_t* type, const uint8_t* d, size_t n, size_t limit) {
  const auto* end = static_cast<const uint8_t*>(std::memchr(d, 0, std::min<size_t>(n, 80)));
  if (!end) return n;
  size_t p = size_t(end - d) + 1;
  if (std::memcmp(type, "tEXt", 4) == 0) return n - p;
  if (std::memcmp(type, "zTXt", 4) == 0 || std::memcmp(type, "iCCP", 4) == 0)
    return p + 1 <= n ? InflatedSize(d + p + 1, n - p - 1, limit) : 0;
  // iTXt: compression flag and method, language and translated keyword.
  if (p + 2 > n) return 0;
  const bool compressed = d[p] != 0;
  p += 2;
  for (int i = 0; i < 2 && p < n; ++i) {
    const auto* z = static_cast<const uint8_t*>(std::memchr(d + p, 0, n - p));
    if (!z) return 0;
    p = size_t(z - d) + 1;
  }
  if (p > n) return 0;
  return compressed ? InflatedSize(d + p, n - p, limit) : n - p;
}

// A chunk or segment renamed to one nobody reads.
void Rename(uint8_t* at, const char* name) { std::memcpy(at, name, 4); }

}  // namespace

size_t MetadataKindLimit(EMetadataKind kind) {
  return kind == EMetadataKind::eProfile ? kProfileLimit : kMetadataKindLimit;
}

std::vector<SOversizeKind> TakeOutOversizeKinds(uint8_t* d, size_t n) {
  std::vector<SOversizeKind> out;
  if (!d) return out;
  switch (ContainerOf(d, n)) {
    case EContainer::eJpeg:
      // A JPEG's segments hold 64 KB each; only the profile's chain is long.
      break;
    case EContainer::ePng:
      ForEachPngChunk(d, n, [&](size_t chunk, size_t at, size_t size) {
        uint8_t* type = d + chunk + 4;
        EMetadataKind kind;
        size_t bytes = size;
        if (std::memcmp(type, "eXIf", 4) == 0) {
          kind = EMetadataKind::eExif;
        } else if (std::memcmp(type, "iCCP", 4) == 0) {
          kind = EMetadataKind::eProfile;
          bytes = PngTextSize(type, d + at, size, kProfileLimit);
        } else if (std::memcmp(type, "tEXt", 4) == 0 || std::memcmp(type, "zTXt", 4) == 0 ||
                   std::memcmp(type, "iTXt", 4) == 0) {
          kind = PngTextKind(d + at, size);
          // Hexadecimal text: two characters a byte.
          bytes = PngTextSize(type, d + at, size, 2 * MetadataKindLimit(kind));
          if (std::strncmp(reinterpret_cast<const char*>(d + at), "Raw profile type ", 17) == 0) bytes /= 2;
        } else {
          return;
        }
        if (bytes <= MetadataKindLimit(kind)) return;
        Rename(type, "vxOm");
        out.push_back({kind, bytes});
      });
      break;
    case EContainer::eWebp:
      ForEachWebpChunk(d, n, [&](size_t chunk, size_t, size_t size) {
        EMetadataKind kind;
        if (std::memcmp(d + chunk, "EXIF", 4) == 0) kind = EMetadataKind::eExif;
        else if (std::memcmp(d + chunk, "XMP ", 4) == 0) kind = EMetadataKind::eXmp;
        else if (std::memcmp(d + chunk, "ICCP", 4) == 0) kind = EMetadataKind::eProfile;
        else return;
        if (size <= MetadataKindLimit(kind)) return;
        Rename(d + chunk, "VXOM");
        out.push_back({kind, size});
      });
      break;
    case EContainer::eTiff: {
      CTiff tiff(d, n);
      const uint32_t ifd0 = tiff.firstIfd();
      auto check = [&](uint32_t ifd, bool exifIfd) {
        tiff.forEach(ifd, [&](size_t e, uint16_t tag, uint16_t type, uint32_t count) {
          const uint64_t bytes = uint64_t(count) * TypeSize(type);
          EMetadataKind kind;
          if (ifd == ifd0 && tag == 0x8773) kind = EMetadataKind::eProfile;
          else if (ifd == ifd0 && tag == 0x02BC) kind = EMetadataKind::eXmp;
          else if (ifd == ifd0 && (tag == 0x83BB || tag == 0x8649)) kind = EMetadataKind::eIptc;
          else if (exifIfd && tag == 0x927C) kind = EMetadataKind::eMakerNote;
          else if (ifd != ifd0) kind = EMetadataKind::eExif;
          else return;
          if (bytes <= MetadataKindLimit(kind)) return;
          // An entry of no value under a tag of no meaning (exiv2 refuses a
          // profile of no bytes).
          tiff.setU16(e, kNoTag);
          tiff.setU32(e + 4, 0);
          out.push_back({kind, size_t(std::min<uint64_t>(bytes, SIZE_MAX))});
        });
      };
      check(ifd0, false);
      const uint32_t exif = tiff.subIfd(ifd0, 0x8769);
      if (exif) check(exif, true);
      if (const uint32_t gps = tiff.subIfd(ifd0, 0x8825); gps && gps != exif) check(gps, false);
      break;
    }
    case EContainer::eNone: break;
  }
  return out;
}

bool TakeOutMakerNote(uint8_t* d, size_t n) {
  if (!d) return false;
  const SSpan span = ExifOf(d, n);
  CTiff tiff(d + span.at, span.size);
  if (!tiff.ok()) return false;
  const uint32_t exif = tiff.subIfd(tiff.firstIfd(), 0x8769);
  bool taken = false;
  if (exif)
    tiff.forEach(exif, [&](size_t e, uint16_t tag, uint16_t, uint32_t count) {
      if (tag != 0x927C || count == 0) return;
      tiff.setU32(e + 4, 0);
      taken = true;
    });
  return taken;
}

bool TakeOutExif(uint8_t* d, size_t n) {
  if (!d) return false;
  bool taken = false;
  switch (ContainerOf(d, n)) {
    case EContainer::eJpeg:
      ForEachJpegSegment(d, n, [&](size_t, uint8_t marker, size_t at, size_t size) {
        if (marker != 0xE1 || !IsExifHeader(d + at, size)) return;
        Rename(d + at, "Exix");
        taken = true;
      });
      break;
    case EContainer::ePng:
      ForEachPngChunk(d, n, [&](size_t chunk, size_t at, size_t size) {
        uint8_t* type = d + chunk + 4;
        const bool text = std::memcmp(type, "tEXt", 4) == 0 || std::memcmp(type, "zTXt", 4) == 0 ||
                          std::memcmp(type, "iTXt", 4) == 0;
        if (std::memcmp(type, "eXIf", 4) == 0 || (text && PngTextKind(d + at, size) == EMetadataKind::eExif)) {
          Rename(type, "vxOm");
          taken = true;
        }
      });
      break;
    case EContainer::eWebp:
      ForEachWebpChunk(d, n, [&](size_t chunk, size_t, size_t) {
        if (std::memcmp(d + chunk, "EXIF", 4) != 0) return;
        Rename(d + chunk, "VXOM");
        taken = true;
      });
      break;
    case EContainer::eTiff:
    case EContainer::eNone: break;
  }
  return taken;
}

namespace {

struct SJpegErrors {
  jpeg_error_mgr base;
  std::jmp_buf* jump = nullptr;
  char message[JMSG_LENGTH_MAX] = {};
};

void JpegErrorExit(j_common_ptr info) {
  auto* e = reinterpret_cast<SJpegErrors*>(info->err);
  (*info->err->format_message)(info, e->message);
  std::longjmp(*e->jump, 1);
}

void JpegQuiet(j_common_ptr, int) {}

// The state of one transcoding: everything the library allocates is freed
// by the caller after a jump out of it.
struct STranscoding {
  jpeg_decompress_struct src{};
  jpeg_compress_struct dst{};
  SJpegErrors srcErrors;
  SJpegErrors dstErrors;
  unsigned char* buffer = nullptr;
  unsigned long bufferSize = 0;
  bool srcMade = false;
  bool dstMade = false;
};

bool IsApp(const jpeg_saved_marker_ptr m, int app, const char* id, size_t idSize) {
  return m->marker == JPEG_APP0 + app && m->data_length >= idSize && std::memcmp(m->data, id, idSize) == 0;
}

// Runs the transcoding; false after an error of the library (its message
// in the error manager).
bool Transcode(STranscoding& t, std::jmp_buf& jump, const uint8_t* data, size_t size,
               const std::vector<QByteArray>& app1) {
  if (setjmp(jump)) return false;
  jpeg_create_decompress(&t.src);
  t.srcMade = true;
  jpeg_mem_src(&t.src, data, static_cast<unsigned long>(size));
  for (int m = 0; m < 16; ++m) jpeg_save_markers(&t.src, JPEG_APP0 + m, 0xFFFF);
  jpeg_save_markers(&t.src, JPEG_COM, 0xFFFF);
  (void)jpeg_read_header(&t.src, TRUE);
  jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&t.src);
  jpeg_create_compress(&t.dst);
  t.dstMade = true;
  jpeg_mem_dest(&t.dst, &t.buffer, &t.bufferSize);
  jpeg_copy_critical_parameters(&t.src, &t.dst);
  if (t.src.progressive_mode) jpeg_simple_progression(&t.dst);
  t.dst.arith_code = t.src.arith_code;
  jpeg_write_coefficients(&t.dst, coefficients);
  bool added = false;
  auto add = [&] {
    for (const QByteArray& segment : app1)
      jpeg_write_marker(&t.dst, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(segment.constData()),
                        unsigned(segment.size()));
    added = true;
  };
  for (jpeg_saved_marker_ptr m = t.src.marker_list; m; m = m->next) {
    // The library writes its own JFIF and Adobe segments.
    if (t.dst.write_JFIF_header && IsApp(m, 0, "JFIF", 5)) continue;
    if (t.dst.write_Adobe_marker && IsApp(m, 14, "Adobe", 5)) continue;
    if (!added && m->marker != JPEG_APP0 && m->marker != JPEG_APP0 + 1) add();
    jpeg_write_marker(&t.dst, int(m->marker), m->data, m->data_length);
  }
  if (!added) add();
  jpeg_finish_compress(&t.dst);
  (void)jpeg_finish_decompress(&t.src);
  return true;
}

}  // namespace

bool AddJpegApp1Segments(const uint8_t* data, size_t size, const std::vector<QByteArray>& app1, QByteArray* out,
                         QString* why) {
  for (const QByteArray& segment : app1)
    if (segment.isEmpty() || segment.size() > 65533) {
      if (why) *why = QStringLiteral("a segment of %1 bytes does not fit a JPEG segment").arg(segment.size());
      return false;
    }
  if (!data || size == 0 || size > 0xFFFFFFFFu) {
    if (why) *why = QStringLiteral("no JPEG to add to");
    return false;
  }
  STranscoding t;
  std::jmp_buf jump;
  t.src.err = jpeg_std_error(&t.srcErrors.base);
  t.dst.err = jpeg_std_error(&t.dstErrors.base);
  for (SJpegErrors* e : {&t.srcErrors, &t.dstErrors}) {
    e->base.error_exit = &JpegErrorExit;
    e->base.emit_message = &JpegQuiet;
    e->jump = &jump;
  }
  const bool ok = Transcode(t, jump, data, size, app1);
  if (ok && out) *out = QByteArray(reinterpret_cast<const char*>(t.buffer), qsizetype(t.bufferSize));
  if (!ok && why) *why = QString::fromLatin1(t.srcErrors.message[0] ? t.srcErrors.message : t.dstErrors.message);
  if (t.dstMade) jpeg_destroy_compress(&t.dst);
  if (t.srcMade) jpeg_destroy_decompress(&t.src);
  std::free(t.buffer);
  return ok;
}
