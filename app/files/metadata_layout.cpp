#include "files/metadata_layout.h"

#include <jerror.h>
#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "files/iptc_block.h"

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

// Inflates a zlib stream of at most `limit` bytes; false when it is
// damaged or cut, or holds more (`tooLarge`).
bool Inflate(const uint8_t* d, size_t n, size_t limit, QByteArray* out, bool* tooLarge) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = const_cast<Bytef*>(d);
  z.avail_in = uInt(std::min<size_t>(n, 0x7FFFFFFF));
  out->clear();
  static thread_local unsigned char scratch[1 << 16];
  int r = Z_OK;
  while (r == Z_OK) {
    z.next_out = scratch;
    z.avail_out = sizeof(scratch);
    r = inflate(&z, Z_NO_FLUSH);
    const size_t got = sizeof(scratch) - z.avail_out;
    if (size_t(out->size()) + got > limit) {
      *tooLarge = true;
      r = Z_MEM_ERROR;
      break;
    }
    out->append(reinterpret_cast<const char*>(scratch), qsizetype(got));
  }
  inflateEnd(&z);
  if (r != Z_STREAM_END) out->clear();
  return r == Z_STREAM_END;
}

QByteArray Bytes(const uint8_t* d, size_t n) { return QByteArray(reinterpret_cast<const char*>(d), qsizetype(n)); }

// The walk's findings, kind by kind: the first sound occurrence of a kind
// is taken; a fault is kept once a kind.
class CKinds {
 public:
  explicit CKinds(SPhotoKinds& k) : m_k(k) {}
  bool faulted(EMetadataKind kind) const {
    for (const SKindFault& f : m_k.faults)
      if (f.kind == kind) return true;
    return false;
  }
  void fault(EMetadataKind kind, const QString& detail) {
    if (!faulted(kind)) m_k.faults.push_back({kind, false, 0, detail});
  }
  void tooLarge(EMetadataKind kind, size_t size) {
    if (!faulted(kind)) m_k.faults.push_back({kind, true, size, {}});
  }
  QByteArray* slot(EMetadataKind kind) {
    switch (kind) {
      case EMetadataKind::eExif: return &m_k.exif;
      case EMetadataKind::eIptc: return &m_k.iptc;
      case EMetadataKind::eXmp: return &m_k.xmp;
      case EMetadataKind::eComment: return &m_k.comment;
      case EMetadataKind::eProfile: return &m_k.profile;
      case EMetadataKind::eMakerNote: break;
    }
    return nullptr;
  }
  // Whether the kind is still to be found.
  bool open(EMetadataKind kind) {
    QByteArray* s = slot(kind);
    return s && s->isEmpty() && !faulted(kind);
  }
  void take(EMetadataKind kind, QByteArray bytes) {
    if (!open(kind) || bytes.isEmpty()) return;
    if (size_t(bytes.size()) > MetadataKindLimit(kind)) return tooLarge(kind, size_t(bytes.size()));
    *slot(kind) = std::move(bytes);
  }
  // IPTC as a "Photoshop 3.0" segment's resources hold it.
  void takePhotoshopIptc(const QByteArray& segment) {
    size_t from = 0, size = 0;
    if (IptcOfPhotoshopSegment(reinterpret_cast<const uint8_t*>(segment.constData()), size_t(segment.size()),
                               &from, &size))
      take(EMetadataKind::eIptc, segment.mid(qsizetype(from), qsizetype(size)));
  }

 private:
  SPhotoKinds& m_k;
};

constexpr char kPhotoshop[] = "Photoshop 3.0";  // with its zero, 14 bytes
constexpr char kXmpId[] = "http://ns.adobe.com/xap/1.0/";
constexpr char kIccId[] = "ICC_PROFILE";

bool StartsWith(const uint8_t* d, size_t n, const char* id, size_t idSize) {
  return n >= idSize && std::memcmp(d, id, idSize) == 0;
}

// The GUID a standard XMP packet names its extended part by
// (xmpNote:HasExtendedXMP, as an attribute or an element); empty when none.
QByteArray ExtendedXmpGuid(const QByteArray& packet) {
  const qsizetype at = packet.indexOf("HasExtendedXMP");
  if (at < 0) return {};
  qsizetype p = at + 14;
  while (p < packet.size() && (packet[p] == ' ' || packet[p] == '=' || packet[p] == '"' || packet[p] == '\'' ||
                               packet[p] == '>' || packet[p] == '\n' || packet[p] == '\r' || packet[p] == '\t'))
    ++p;
  const QByteArray guid = packet.mid(p, 32);
  if (guid.size() != 32) return {};
  for (const char c : guid)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
  return guid;
}

// A JPEG's profile from its APP2 chain: every number from 1 to the count
// the segments name, each once (a repeat of the same bytes counts once).
void JpegProfile(CKinds& k, const std::vector<std::pair<const uint8_t*, size_t>>& segments) {
  if (segments.empty()) return;
  const unsigned count = segments[0].first[13];
  std::vector<const std::pair<const uint8_t*, size_t>*> byNumber(256, nullptr);
  QString fault;
  for (const auto& s : segments) {
    const unsigned number = s.first[12];
    if (s.first[13] != count)
      fault = QStringLiteral("its segments name different counts (%1, %2)").arg(count).arg(s.first[13]);
    else if (number < 1 || number > count)
      fault = QStringLiteral("a segment numbered %1 of %2").arg(number).arg(count);
    else if (byNumber[number] && (byNumber[number]->second != s.second ||
                                  std::memcmp(byNumber[number]->first, s.first, s.second) != 0))
      fault = QStringLiteral("segment %1 of %2 twice, with different bytes").arg(number).arg(count);
    else byNumber[number] = &s;
    if (!fault.isEmpty()) break;
  }
  for (unsigned i = 1; fault.isEmpty() && i <= count; ++i)
    if (!byNumber[i]) fault = QStringLiteral("segment %1 of %2 is missing").arg(i).arg(count);
  if (count == 0) fault = QStringLiteral("its segments name a count of 0");
  if (!fault.isEmpty()) return k.fault(EMetadataKind::eProfile, fault);
  QByteArray profile;
  for (unsigned i = 1; i <= count; ++i) {
    profile.append(reinterpret_cast<const char*>(byNumber[i]->first + 14), qsizetype(byNumber[i]->second - 14));
    if (size_t(profile.size()) > kProfileLimit) return k.tooLarge(EMetadataKind::eProfile, size_t(profile.size()));
  }
  k.take(EMetadataKind::eProfile, profile);
}

// A JPEG's extended XMP: the parts of the GUID its standard packet names,
// each at its offset, covering the whole length they name.
void JpegExtendedXmp(SPhotoKinds& kinds, CKinds& k, const std::vector<std::pair<const uint8_t*, size_t>>& parts) {
  if (kinds.xmp.isEmpty()) {
    if (!parts.empty()) k.fault(EMetadataKind::eXmp, QStringLiteral("its extended part has no standard packet"));
    return;
  }
  const QByteArray guid = ExtendedXmpGuid(kinds.xmp);
  if (parts.empty()) {
    // The standard packet stays; the reader names what went.
    if (!guid.isEmpty())
      kinds.faults.push_back(
          {EMetadataKind::eXmp, false, 0, QStringLiteral("the extended part it names is missing")});
    return;
  }
  constexpr size_t head = sizeof(kExtendedXmpId) + 32 + 8;
  std::vector<std::pair<uint32_t, std::pair<const uint8_t*, size_t>>> mine;
  uint32_t whole = 0;
  QString fault;
  for (const auto& [d, n] : parts) {
    if (guid.isEmpty() || std::memcmp(d + sizeof(kExtendedXmpId), guid.constData(), 32) != 0) continue;
    const uint32_t length = Be32(d + sizeof(kExtendedXmpId) + 32), offset = Be32(d + sizeof(kExtendedXmpId) + 36);
    if (mine.empty()) whole = length;
    if (length != whole) fault = QStringLiteral("its extended parts name different lengths");
    else if (offset > whole || n - head > whole - offset)
      fault = QStringLiteral("an extended part lies beyond its length");
    if (!fault.isEmpty()) break;
    mine.push_back({offset, {d + head, n - head}});
  }
  if (fault.isEmpty() && guid.isEmpty()) fault = QStringLiteral("its extended parts are named by no GUID");
  if (fault.isEmpty() && mine.empty()) fault = QStringLiteral("no extended part has the GUID it names");
  if (fault.isEmpty() && whole > kMetadataKindLimit) return k.tooLarge(EMetadataKind::eXmp, whole);
  QByteArray extended;
  if (fault.isEmpty()) {
    std::sort(mine.begin(), mine.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    extended.reserve(qsizetype(whole));
    for (const auto& [offset, part] : mine) {
      // A part repeated at the same offset counts once.
      if (offset + part.second <= size_t(extended.size())) continue;
      if (offset != size_t(extended.size())) break;
      extended.append(reinterpret_cast<const char*>(part.first), qsizetype(part.second));
    }
    if (size_t(extended.size()) != whole)
      fault = QStringLiteral("its extended part is incomplete (%1 of %2 bytes)").arg(extended.size()).arg(whole);
  }
  // The standard packet stays; the reader names what went.
  if (!fault.isEmpty()) return kinds.faults.push_back({EMetadataKind::eXmp, false, 0, fault});
  kinds.extendedXmp = extended;
}

void WalkJpeg(SPhotoKinds& kinds, CKinds& k, const uint8_t* d, size_t n) {
  std::vector<std::pair<const uint8_t*, size_t>> profile, extended;
  QByteArray photoshop;
  ForEachJpegSegment(d, n, [&](size_t, uint8_t marker, size_t at, size_t size) {
    const uint8_t* s = d + at;
    if (marker == 0xE1 && IsExifHeader(s, size)) k.take(EMetadataKind::eExif, Bytes(s + 6, size - 6));
    else if (marker == 0xE1 && StartsWith(s, size, kXmpId, sizeof(kXmpId)))
      k.take(EMetadataKind::eXmp, Bytes(s + sizeof(kXmpId), size - sizeof(kXmpId)));
    else if (marker == 0xE1 && StartsWith(s, size, kExtendedXmpId, sizeof(kExtendedXmpId)) &&
             size >= sizeof(kExtendedXmpId) + 40)
      extended.emplace_back(s, size);
    else if (marker == 0xE2 && StartsWith(s, size, kIccId, sizeof(kIccId)) && size >= 14)
      profile.emplace_back(s, size);
    else if (marker == 0xED && StartsWith(s, size, kPhotoshop, sizeof(kPhotoshop)))
      photoshop.append(photoshop.isEmpty() ? Bytes(s, size) : Bytes(s + 14, size - 14));
    else if (marker == 0xFE) k.take(EMetadataKind::eComment, Bytes(s, size));
  });
  if (!photoshop.isEmpty()) k.takePhotoshopIptc(photoshop);
  JpegProfile(k, profile);
  JpegExtendedXmp(kinds, k, extended);
}

// ImageMagick's "Raw profile type" text: a newline, the profile's name, a
// newline, its length in decimal, then its bytes in hexadecimal.
bool RawProfile(const QByteArray& text, size_t limit, QByteArray* out, size_t* declared) {
  qsizetype p = 0;
  const qsizetype n = text.size();
  while (p < n && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
  while (p < n && text[p] != '\n') ++p;
  while (p < n && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
  size_t length = 0;
  bool digits = false;
  for (; p < n && std::isdigit(static_cast<unsigned char>(text[p])); ++p, digits = true) {
    length = length * 10 + size_t(text[p] - '0');
    if (length > limit) {
      *declared = length;
      return false;
    }
  }
  if (!digits) return false;
  out->clear();
  out->reserve(qsizetype(length));
  int high = -1;
  for (; p < n && size_t(out->size()) < length; ++p) {
    const auto c = static_cast<unsigned char>(text[p]);
    if (std::isspace(c)) continue;
    if (!std::isxdigit(c)) return false;
    const int v = std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10;
    if (high < 0) {
      high = v;
    } else {
      out->append(char(high << 4 | v));
      high = -1;
    }
  }
  return size_t(out->size()) == length;
}

void WalkPng(CKinds& k, const uint8_t* d, size_t n) {
  ForEachPngChunk(d, n, [&](size_t chunk, size_t at, size_t size) {
    const uint8_t* type = d + chunk + 4;
    const uint8_t* s = d + at;
    if (std::memcmp(type, "eXIf", 4) == 0) {
      const size_t skip = IsExifHeader(s, size) ? 6 : 0;
      return k.take(EMetadataKind::eExif, Bytes(s + skip, size - skip));
    }
    const bool iccp = std::memcmp(type, "iCCP", 4) == 0, text = std::memcmp(type, "tEXt", 4) == 0,
               ztxt = std::memcmp(type, "zTXt", 4) == 0, itxt = std::memcmp(type, "iTXt", 4) == 0;
    if (!iccp && !text && !ztxt && !itxt) return;
    const auto* zero = static_cast<const uint8_t*>(std::memchr(s, 0, std::min<size_t>(size, 80)));
    if (!zero) return;
    const std::string keyword(reinterpret_cast<const char*>(s), size_t(zero - s));
    bool raw = false;
    EMetadataKind kind = EMetadataKind::eProfile;
    if (iccp) kind = EMetadataKind::eProfile;
    else if (keyword == "XML:com.adobe.xmp") kind = EMetadataKind::eXmp;
    else if (keyword == "Raw profile type xmp") kind = EMetadataKind::eXmp, raw = true;
    else if (keyword == "Raw profile type exif" || keyword == "Raw profile type APP1")
      kind = EMetadataKind::eExif, raw = true;
    else if (keyword == "Raw profile type iptc") kind = EMetadataKind::eIptc, raw = true;
    else if (keyword == "Raw profile type icc" || keyword == "Raw profile type icm")
      kind = EMetadataKind::eProfile, raw = true;
    // exiv2 writes a comment as "Description" (a PNG result's comment).
    else if (keyword == "Description" || keyword == "Comment") kind = EMetadataKind::eComment;
    else return;
    if (!k.open(kind)) return;
    // The text: after the keyword (a zTXt's or iCCP's compression method;
    // an iTXt's compression flag and method, language and translated keyword).
    size_t p = size_t(zero - s) + 1;
    bool compressed = ztxt || iccp;
    if (ztxt || iccp) {
      ++p;
    } else if (itxt) {
      compressed = p < size && s[p] != 0;
      p += 2;
      for (int i = 0; i < 2 && p < size; ++i) {
        const auto* z = static_cast<const uint8_t*>(std::memchr(s + p, 0, size - p));
        p = z ? size_t(z - s) + 1 : size + 1;
      }
    }
    if (p > size)
      return k.fault(
          kind, QStringLiteral("its %1 chunk is cut").arg(QLatin1String(reinterpret_cast<const char*>(type), 4)));
    QByteArray bytes = Bytes(s + p, size - p);
    const size_t limit = raw ? 2 * MetadataKindLimit(kind) + 4096 : MetadataKindLimit(kind);
    if (compressed) {
      QByteArray inflated;
      bool tooLarge = false;
      if (!Inflate(s + p, size - p, limit, &inflated, &tooLarge))
        return tooLarge ? k.tooLarge(kind, limit + 1)
                        : k.fault(kind, QStringLiteral("its compressed %1 chunk does not inflate")
                                            .arg(QLatin1String(reinterpret_cast<const char*>(type), 4)));
      bytes = std::move(inflated);
    }
    if (raw) {
      QByteArray decoded;
      size_t declared = 0;
      if (!RawProfile(bytes, MetadataKindLimit(kind), &decoded, &declared))
        return declared ? k.tooLarge(kind, declared)
                        : k.fault(kind, QStringLiteral("its \"%1\" text is not the hexadecimal it names")
                                            .arg(QString::fromLatin1(keyword.c_str())));
      bytes = std::move(decoded);
      const auto* b = reinterpret_cast<const uint8_t*>(bytes.constData());
      if (kind == EMetadataKind::eExif && IsExifHeader(b, size_t(bytes.size()))) bytes.remove(0, 6);
      if (kind == EMetadataKind::eIptc && !bytes.isEmpty() && uint8_t(bytes[0]) != 0x1C) {
        return k.takePhotoshopIptc(QByteArray(kPhotoshop, sizeof(kPhotoshop)) + bytes);
      }
    }
    k.take(kind, bytes);
  });
}

void WalkWebp(CKinds& k, const uint8_t* d, size_t n) {
  ForEachWebpChunk(d, n, [&](size_t chunk, size_t at, size_t size) {
    const uint8_t* s = d + at;
    if (std::memcmp(d + chunk, "EXIF", 4) == 0) {
      const size_t skip = IsExifHeader(s, size) ? 6 : 0;
      k.take(EMetadataKind::eExif, Bytes(s + skip, size - skip));
    } else if (std::memcmp(d + chunk, "XMP ", 4) == 0) {
      k.take(EMetadataKind::eXmp, Bytes(s, size));
    } else if (std::memcmp(d + chunk, "ICCP", 4) == 0) {
      k.take(EMetadataKind::eProfile, Bytes(s, size));
    }
  });
}

// A TIFF's kinds beside its EXIF: the first directory's IPTC, Photoshop
// resources, XMP and profile tags.
void WalkTiff(CKinds& k, const uint8_t* d, size_t n) {
  CTiff tiff(const_cast<uint8_t*>(d), n);
  tiff.forEach(tiff.firstIfd(), [&](size_t e, uint16_t tag, uint16_t type, uint32_t count) {
    EMetadataKind kind;
    if (tag == 0x02BC) kind = EMetadataKind::eXmp;
    else if (tag == 0x83BB || tag == 0x8649) kind = EMetadataKind::eIptc;
    else if (tag == 0x8773) kind = EMetadataKind::eProfile;
    else return;
    if (!k.open(kind)) return;
    const uint64_t bytes = uint64_t(count) * std::max<uint64_t>(TypeSize(type), 1);
    if (bytes > MetadataKindLimit(kind)) return k.tooLarge(kind, size_t(std::min<uint64_t>(bytes, SIZE_MAX)));
    const uint64_t at = bytes <= 4 ? e + 8 : tiff.u32(e + 8);
    if (at + bytes > n) return k.fault(kind, QStringLiteral("its tag's value lies outside the file"));
    const QByteArray value = Bytes(d + at, size_t(bytes));
    if (tag == 0x8649) return k.takePhotoshopIptc(QByteArray(kPhotoshop, sizeof(kPhotoshop)) + value);
    k.take(kind, value);
  });
}

// The maker note's directory: where it starts, the base its offsets count
// from, and its byte order, by the layouts makers write.
struct SNoteLayout {
  size_t ifd = 0;
  size_t base = 0;
  int order = 0;  // 0: the EXIF structure's, 1: little-endian, 2: big-endian
};

bool NoteLayout(const uint8_t* d, size_t n, size_t note, size_t size, SNoteLayout* out) {
  const uint8_t* m = d + note;
  auto has = [&](const char* id) { return StartsWith(m, size, id, std::strlen(id)); };
  // A maker note with a TIFF header of its own: offsets from it.
  for (const size_t h : {size_t(6), size_t(8), size_t(10), size_t(12)}) {
    if (size < h + 8) break;
    const bool le = std::memcmp(m + h, "II*\0", 4) == 0, be = std::memcmp(m + h, "MM\0*", 4) == 0;
    if (!le && !be) continue;
    const uint32_t at = le ? Le32(m + h + 4) : Be32(m + h + 4);
    *out = {note + h + at, note + h, le ? 1 : 2};
    return out->ifd + 2 <= n;
  }
  static constexpr struct {
    const char* id;
    size_t ifd;
    bool fromNote;
  } kLayouts[] = {{"Nikon\0\x01", 8, false}, {"OLYMPUS\0", 12, true},  {"OLYMP\0", 8, false},
                  {"SONY DSC ", 12, false},  {"SONY CAM ", 12, false}, {"Panasonic\0", 12, false},
                  {"PENTAX \0", 10, true},   {"AOC\0", 6, false},      {"SIGMA\0", 10, false},
                  {"FOVEON\0", 10, false},   {"Apple iOS\0", 14, true}};
  if (has("FUJIFILM") && size >= 12) {
    *out = {note + Le32(m + 8), note, 1};
    return out->ifd + 2 <= n;
  }
  for (const auto& l : kLayouts) {
    if (!has(l.id)) continue;
    *out = {note + l.ifd, l.fromNote ? note : 0, 0};
    return out->ifd + 2 <= n;
  }
  // Canon, Samsung and others: a directory from its first byte.
  *out = {note, 0, 0};
  return note + 2 <= n;
}

// A directory's entry count as the bytes hold it; 0 when the directory
// does not lie in them.
size_t EntryCount(const CTiff& tiff, size_t n, uint32_t ifd) {
  if (ifd < 8 || size_t(ifd) + 2 > n) return 0;
  return tiff.u16(ifd);
}

// An entry of no value under a tag of no meaning.
void Neutralise(CTiff& tiff, size_t e) {
  tiff.setU16(e, kNoTag);
  tiff.setU32(e + 4, 0);
}

}  // namespace

size_t MetadataKindLimit(EMetadataKind kind) {
  return kind == EMetadataKind::eProfile ? kProfileLimit : kMetadataKindLimit;
}

SPhotoKinds TakeKinds(const uint8_t* d, size_t n) {
  SPhotoKinds kinds;
  if (!d) return kinds;
  CKinds k(kinds);
  kinds.walked = true;
  switch (ContainerOf(d, n)) {
    case EContainer::eJpeg: WalkJpeg(kinds, k, d, n); break;
    case EContainer::ePng: WalkPng(k, d, n); break;
    case EContainer::eWebp: WalkWebp(k, d, n); break;
    case EContainer::eTiff:
      kinds.tiff = true;
      WalkTiff(k, d, n);
      break;
    case EContainer::eNone: kinds.walked = false; break;
  }
  return kinds;
}

SExifPrepared PrepareExif(uint8_t* d, size_t n, KnownExifTag known) {
  SExifPrepared out;
  CTiff tiff(d, n);
  if (!d || !tiff.ok()) return out;
  const uint32_t ifd0 = tiff.firstIfd();
  const uint32_t exif = tiff.subIfd(ifd0, 0x8769);
  const uint32_t gps = tiff.subIfd(ifd0, 0x8825);
  const uint32_t interop = exif ? tiff.subIfd(exif, 0xA005) : 0;
  const struct {
    uint32_t ifd;
    const char* name;
    const char* group;
  } directories[] = {{ifd0, "first", "Image"},
                     {exif, "EXIF", "Photo"},
                     {gps, "GPS", "GPSInfo"},
                     {interop, "interoperability", "Iop"}};
  std::vector<uint32_t> done;
  for (const auto& dir : directories) {
    if (dir.ifd == 0 || std::find(done.begin(), done.end(), dir.ifd) != done.end()) continue;
    done.push_back(dir.ifd);
    // exiv2 reads no directory of more than 256 entries: the first 256 stay,
    // the next directory's pointer after them.
    const size_t count = EntryCount(tiff, n, dir.ifd);
    constexpr size_t kMost = 256;
    if (count > kMost) {
      // As many as the bytes hold, if fewer.
      const size_t held = std::min(count, (n - dir.ifd - 2) / 12);
      const size_t keep = std::min(kMost, held);
      const size_t next = size_t(dir.ifd) + 2 + count * 12;
      const uint32_t nextIfd = next + 4 <= n ? tiff.u32(next) : 0;
      // The standard's tags first (ExposureTime stays though a thousand
      // private tags come before it); exiv2 reads entries in any order.
      if (known && held > 0) {
        uint8_t* entries = d + dir.ifd + 2;
        std::vector<uint8_t> ordered;
        ordered.reserve(held * 12);
        for (const bool standard : {true, false})
          for (size_t i = 0; i < held; ++i)
            if (known(tiff.u16(dir.ifd + 2 + i * 12), dir.group) == standard)
              ordered.insert(ordered.end(), entries + i * 12, entries + i * 12 + 12);
        std::memcpy(entries, ordered.data(), ordered.size());
      }
      tiff.setU16(dir.ifd, uint16_t(keep));
      if (const size_t at = size_t(dir.ifd) + 2 + keep * 12; at + 4 <= n) tiff.setU32(at, nextIfd);
      out.faults.push_back({EMetadataKind::eExif, true, count,
                            QStringLiteral("%1 of the %2 entries of its %3 directory are beyond the %4 a "
                                           "directory may hold for exiv2")
                                .arg(count - kMost)
                                .arg(count)
                                .arg(QLatin1String(dir.name))
                                .arg(kMost)});
    }
    tiff.forEach(dir.ifd, [&](size_t e, uint16_t tag, uint16_t type, uint32_t c) {
      // The other kinds are read from their own bytes.
      if (dir.ifd == ifd0 && (tag == 0x02BC || tag == 0x83BB || tag == 0x8649 || tag == 0x8773))
        return Neutralise(tiff, e);
      const EMetadataKind kind = tag == 0x927C ? EMetadataKind::eMakerNote : EMetadataKind::eExif;
      const uint64_t bytes = uint64_t(c) * TypeSize(type);
      if (bytes <= MetadataKindLimit(kind)) return;
      Neutralise(tiff, e);
      out.faults.push_back({kind, true, size_t(std::min<uint64_t>(bytes, SIZE_MAX)), {}});
    });
  }
  return out;
}

namespace {

// The maker note entry of the EXIF directory: where its value lies.
bool MakerNoteOf(const CTiff& tiff, size_t n, size_t* entry, size_t* at, size_t* size) {
  const uint32_t exif = tiff.subIfd(tiff.firstIfd(), 0x8769);
  bool found = false;
  if (exif)
    tiff.forEach(exif, [&](size_t e, uint16_t tag, uint16_t type, uint32_t count) {
      if (found || tag != 0x927C || count == 0) return;
      const uint64_t bytes = uint64_t(count) * std::max<uint64_t>(TypeSize(type), 1);
      const uint64_t from = bytes <= 4 ? e + 8 : tiff.u32(e + 8);
      *entry = e;
      *at = size_t(from);
      *size = from + bytes <= n ? size_t(bytes) : 0;
      found = true;
    });
  return found;
}

}  // namespace

int TakeOutUnsoundMakerNoteEntries(uint8_t* d, size_t n) {
  CTiff tiff(d, n);
  size_t entry = 0, note = 0, size = 0;
  if (!d || !tiff.ok() || !MakerNoteOf(tiff, n, &entry, &note, &size) || size < 2) return -1;
  SNoteLayout layout;
  if (!NoteLayout(d, n, note, size, &layout)) return -1;
  // The note's directory in its own byte order, as a TIFF structure of the
  // whole bytes reads it.
  static constexpr uint8_t kLittle[4] = {'I', 'I', 42, 0}, kBig[4] = {'M', 'M', 0, 42};
  uint8_t header[4];
  std::memcpy(header, d, 4);
  if (layout.order) std::memcpy(d, layout.order == 1 ? kLittle : kBig, 4);
  CTiff own(d, n);
  const size_t count = layout.ifd + 2 <= n ? own.u16(layout.ifd) : 0;
  int taken = -1;
  if (count > 0 && count <= 1024 && layout.ifd + 2 + count * 12 <= n) {
    taken = 0;
    for (size_t i = 0; i < count; ++i) {
      const size_t e = layout.ifd + 2 + i * 12;
      const uint64_t bytes = uint64_t(own.u32(e + 4)) * TypeSize(own.u16(e + 2));
      if (bytes <= 4) continue;
      const uint64_t at = uint64_t(layout.base) + own.u32(e + 8);
      if (at + bytes <= n) continue;
      Neutralise(own, e);
      ++taken;
    }
  }
  std::memcpy(d, header, 4);
  return taken;
}

bool TakeOutMakerNote(uint8_t* d, size_t n) {
  CTiff tiff(d, n);
  size_t entry = 0, note = 0, size = 0;
  if (!d || !tiff.ok() || !MakerNoteOf(tiff, n, &entry, &note, &size)) return false;
  tiff.setU32(entry + 4, 0);
  return true;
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
