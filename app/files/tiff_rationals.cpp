#include "files/tiff_rationals.h"

#include <FreeImage.h>

#include <QFile>

#include <algorithm>
#include <iterator>

namespace {

constexpr uint16_t kExifIfd = 0x8769;
constexpr uint16_t kGpsIfd = 0x8825;
constexpr uint16_t kInteropIfd = 0xA005;
constexpr uint16_t kRational = 5;
constexpr uint16_t kSRational = 10;
constexpr uint32_t kMaxValues = 256;
// More entries than any camera writes; a directory claiming more is damaged.
constexpr uint16_t kMaxEntries = 1024;
constexpr uint32_t kMaxEntryBytes = 65536;

// Bytes of one value of a TIFF type (0: a type the reader does not know),
// and the width of the words that are put into the machine's order.
constexpr uint8_t kTypeBytes[13] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
constexpr uint8_t kWordBytes[13] = {0, 1, 1, 2, 4, 4, 1, 1, 2, 4, 4, 4, 8};

// The image library's names of the GPS tags 0 to 31.
constexpr const char* kGpsNames[] = {"GPSVersionID",       "GPSLatitudeRef",
                                     "GPSLatitude",        "GPSLongitudeRef",
                                     "GPSLongitude",       "GPSAltitudeRef",
                                     "GPSAltitude",        "GPSTimeStamp",
                                     "GPSSatellites",      "GPSStatus",
                                     "GPSMeasureMode",     "GPSDOP",
                                     "GPSSpeedRef",        "GPSSpeed",
                                     "GPSTrackRef",        "GPSTrack",
                                     "GPSImgDirectionRef", "GPSImgDirection",
                                     "GPSMapDatum",        "GPSDestLatitudeRef",
                                     "GPSDestLatitude",    "GPSDestLongitudeRef",
                                     "GPSDestLongitude",   "GPSDestBearingRef",
                                     "GPSDestBearing",     "GPSDestDistanceRef",
                                     "GPSDestDistance",    "GPSProcessingMethod",
                                     "GPSAreaInformation", "GPSDateStamp",
                                     "GPSDifferential",    "GPSHPositioningError"};

class CTiffBytes {
 public:
  CTiffBytes(const TiffByteReader& read, bool bigEndian) : m_read(read), m_bBig(bigEndian) {}
  bool u16(uint64_t at, uint16_t* v) const {
    const std::vector<uint8_t> b = m_read(at, 2);
    if (b.size() < 2) return false;
    *v = m_bBig ? uint16_t(b[0] << 8 | b[1]) : uint16_t(b[1] << 8 | b[0]);
    return true;
  }
  uint16_t half(const uint8_t* b) const {
    return m_bBig ? uint16_t(b[0] << 8 | b[1]) : uint16_t(b[1] << 8 | b[0]);
  }
  uint32_t word(const uint8_t* b) const {
    return m_bBig ? uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]
                  : uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0];
  }
  bool u32(uint64_t at, uint32_t* v) const {
    const std::vector<uint8_t> b = m_read(at, 4);
    if (b.size() < 4) return false;
    *v = word(b.data());
    return true;
  }
  std::vector<uint8_t> bytes(uint64_t at, uint32_t size) const { return m_read(at, size); }

 private:
  const TiffByteReader& m_read;
  bool m_bBig;
};

struct SSubDirectories {
  uint32_t exif = 0, gps = 0, interop = 0;
};

// Reads one directory's rational entries and notes the sub-directories it names.
void ReadDirectory(const CTiffBytes& in, uint32_t offset, int model, std::vector<STiffRational>* out,
                   SSubDirectories* subs) {
  uint16_t count = 0;
  if (offset == 0 || !in.u16(offset, &count) || count > kMaxEntries) return;
  const std::vector<uint8_t> entries = in.bytes(uint64_t(offset) + 2, uint32_t(count) * 12);
  const size_t whole = entries.size() / 12;
  for (size_t i = 0; i < whole; ++i) {
    const uint8_t* e = entries.data() + i * 12;
    const CTiffBytes& b = in;
    const uint16_t tag = b.half(e), type = b.half(e + 2);
    const uint32_t values = b.word(e + 4);
    const uint32_t pointer = b.word(e + 8);
    if (tag == kExifIfd || tag == kGpsIfd || tag == kInteropIfd) {
      // A directory pointer is a LONG or IFD value held in the entry; a
      // SHORT one sits in its first two bytes.
      const uint32_t at = type == 3 ? b.half(e + 8) : pointer;
      if (tag == kExifIfd) subs->exif = at;
      else if (tag == kGpsIfd) subs->gps = at;
      else subs->interop = at;
      continue;
    }
    if ((type != kRational && type != kSRational) || values == 0 || values > kMaxValues) continue;
    const std::vector<uint8_t> data = in.bytes(pointer, values * 8);
    if (data.size() < size_t(values) * 8) continue;
    STiffRational r;
    r.model = model;
    r.tag = tag;
    r.isSigned = type == kSRational;
    r.words.resize(size_t(values) * 2);
    for (size_t k = 0; k < r.words.size(); ++k) r.words[k] = b.word(data.data() + k * 4);
    out->push_back(std::move(r));
  }
}

// The byte order of the file and the offset of its first directory; false
// for anything but a classic TIFF.
bool ReadHeader(const TiffByteReader& read, bool* big, uint32_t* first) {
  const std::vector<uint8_t> header = read(0, 8);
  if (header.size() < 8) return false;
  if (header[0] == 'I' && header[1] == 'I') *big = false;
  else if (header[0] == 'M' && header[1] == 'M') *big = true;
  else return false;
  const CTiffBytes in(read, *big);
  uint16_t magic = 0;
  return in.u16(2, &magic) && magic == 42 && in.u32(4, first);
}

// Every entry of one directory with its values in the machine's order.
std::vector<STiffEntry> ReadEntries(const CTiffBytes& in, bool big, uint32_t offset) {
  std::vector<STiffEntry> out;
  uint16_t count = 0;
  if (offset == 0 || !in.u16(offset, &count) || count > kMaxEntries) return out;
  const std::vector<uint8_t> entries = in.bytes(uint64_t(offset) + 2, uint32_t(count) * 12);
  const bool swap = big != (Q_BYTE_ORDER == Q_BIG_ENDIAN);
  for (size_t i = 0; i < entries.size() / 12; ++i) {
    const uint8_t* e = entries.data() + i * 12;
    STiffEntry entry;
    entry.tag = in.half(e);
    entry.type = in.half(e + 2);
    entry.count = in.word(e + 4);
    if (entry.type == 0 || entry.type >= std::size(kTypeBytes) || entry.count == 0) continue;
    const uint64_t bytes = uint64_t(entry.count) * kTypeBytes[entry.type];
    if (bytes > kMaxEntryBytes) continue;
    entry.value =
        bytes <= 4 ? std::vector<uint8_t>(e + 8, e + 8 + bytes) : in.bytes(in.word(e + 8), uint32_t(bytes));
    if (entry.value.size() < bytes) continue;
    const size_t word = kWordBytes[entry.type];
    if (swap && word > 1)
      for (size_t at = 0; at + word <= entry.value.size(); at += word)
        std::reverse(entry.value.begin() + ptrdiff_t(at), entry.value.begin() + ptrdiff_t(at + word));
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace

std::vector<STiffRational> ReadTiffRationals(const TiffByteReader& read) {
  std::vector<STiffRational> out;
  const std::vector<uint8_t> header = read(0, 8);
  if (header.size() < 8) return out;
  bool big = false;
  if (header[0] == 'I' && header[1] == 'I') big = false;
  else if (header[0] == 'M' && header[1] == 'M') big = true;
  else return out;
  const CTiffBytes in(read, big);
  uint16_t magic = 0;
  uint32_t first = 0;
  if (!in.u16(2, &magic) || magic != 42 || !in.u32(4, &first)) return out;
  SSubDirectories main, exif, none;
  ReadDirectory(in, first, FIMD_EXIF_MAIN, &out, &main);
  // Each sub-directory is read once, and never the one that named it.
  if (main.exif && main.exif != first) ReadDirectory(in, main.exif, FIMD_EXIF_EXIF, &out, &exif);
  if (main.gps && main.gps != first && main.gps != main.exif)
    ReadDirectory(in, main.gps, FIMD_EXIF_GPS, &out, &none);
  const uint32_t interop = exif.interop ? exif.interop : main.interop;
  if (interop && interop != first && interop != main.exif && interop != main.gps)
    ReadDirectory(in, interop, FIMD_EXIF_INTEROP, &out, &none);
  return out;
}

std::vector<STiffRational> ReadTiffRationals(const uint8_t* data, size_t size) {
  return ReadTiffRationals([data, size](uint64_t offset, uint32_t count) {
    if (!data || offset >= size) return std::vector<uint8_t>();
    const size_t n = size_t(std::min<uint64_t>(count, size - offset));
    return std::vector<uint8_t>(data + offset, data + offset + n);
  });
}

int RepairTiffRationals(FIBITMAP* bitmap, const std::vector<STiffRational>& rationals) {
  if (!bitmap) return 0;
  int replaced = 0;
  for (const STiffRational& r : rationals) {
    FITAG* found = nullptr;
    FITAG* tag = nullptr;
    FIMETADATA* it = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(r.model), bitmap, &tag);
    if (!it) continue;
    do {
      if (FreeImage_GetTagID(tag) == r.tag) found = tag;
    } while (!found && FreeImage_FindNextMetadata(it, &tag));
    FreeImage_FindCloseMetadata(it);
    if (!found || !FreeImage_GetTagKey(found)) continue;
    const QByteArray key(FreeImage_GetTagKey(found));
    const QByteArray description(FreeImage_GetTagDescription(found) ? FreeImage_GetTagDescription(found) : "");
    FITAG* exact = FreeImage_CreateTag();
    if (!exact) continue;
    const DWORD values = DWORD(r.words.size() / 2);
    bool ok = FreeImage_SetTagKey(exact, key.constData()) && FreeImage_SetTagID(exact, r.tag) &&
              FreeImage_SetTagType(exact, r.isSigned ? FIDT_SRATIONAL : FIDT_RATIONAL) &&
              FreeImage_SetTagCount(exact, values) && FreeImage_SetTagLength(exact, values * 8) &&
              FreeImage_SetTagValue(exact, r.words.data());
    if (ok && !description.isEmpty()) FreeImage_SetTagDescription(exact, description.constData());
    if (ok && FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(r.model), bitmap, key.constData(), exact)) ++replaced;
    FreeImage_DeleteTag(exact);
  }
  return replaced;
}

int RepairTiffRationals(FIBITMAP* bitmap, const QString& path) {
  if (!bitmap) return 0;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const std::vector<STiffRational> rationals = ReadTiffRationals([&file](uint64_t offset, uint32_t count) {
    std::vector<uint8_t> out;
    if (!file.seek(qint64(offset))) return out;
    out.resize(count);
    const qint64 got = file.read(reinterpret_cast<char*>(out.data()), qint64(count));
    out.resize(got > 0 ? size_t(got) : 0);
    return out;
  });
  return RepairTiffRationals(bitmap, rationals);
}

std::vector<STiffEntry> ReadTiffGps(const TiffByteReader& read) {
  bool big = false;
  uint32_t first = 0;
  if (!ReadHeader(read, &big, &first)) return {};
  const CTiffBytes in(read, big);
  std::vector<STiffRational> ignored;
  SSubDirectories main;
  ReadDirectory(in, first, FIMD_EXIF_MAIN, &ignored, &main);
  if (!main.gps || main.gps == first || main.gps == main.exif) return {};
  return ReadEntries(in, big, main.gps);
}

std::vector<STiffEntry> ReadTiffGps(const uint8_t* data, size_t size) {
  return ReadTiffGps([data, size](uint64_t offset, uint32_t count) {
    if (!data || offset >= size) return std::vector<uint8_t>();
    const size_t n = size_t(std::min<uint64_t>(count, size - offset));
    return std::vector<uint8_t>(data + offset, data + offset + n);
  });
}

int AddTiffGps(FIBITMAP* bitmap, const std::vector<STiffEntry>& gps) {
  if (!bitmap || gps.empty() || FreeImage_GetMetadataCount(FIMD_EXIF_GPS, bitmap) > 0) return 0;
  int added = 0;
  for (const STiffEntry& e : gps) {
    const QByteArray key = e.tag < std::size(kGpsNames)
                               ? QByteArray(kGpsNames[e.tag])
                               : QByteArray("Tag 0x") + QByteArray::number(e.tag, 16).toUpper();
    FITAG* tag = FreeImage_CreateTag();
    if (!tag) continue;
    const bool ok = FreeImage_SetTagKey(tag, key.constData()) && FreeImage_SetTagID(tag, e.tag) &&
                    FreeImage_SetTagType(tag, FREE_IMAGE_MDTYPE(e.type)) && FreeImage_SetTagCount(tag, e.count) &&
                    FreeImage_SetTagLength(tag, DWORD(e.value.size())) &&
                    FreeImage_SetTagValue(tag, e.value.data());
    if (ok && FreeImage_SetMetadata(FIMD_EXIF_GPS, bitmap, key.constData(), tag)) ++added;
    FreeImage_DeleteTag(tag);
  }
  return added;
}

int AddTiffGps(FIBITMAP* bitmap, const QString& path) {
  if (!bitmap) return 0;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  return AddTiffGps(bitmap, ReadTiffGps([&file](uint64_t offset, uint32_t count) {
                      std::vector<uint8_t> out;
                      if (!file.seek(qint64(offset))) return out;
                      out.resize(count);
                      const qint64 got = file.read(reinterpret_cast<char*>(out.data()), qint64(count));
                      out.resize(got > 0 ? size_t(got) : 0);
                      return out;
                    }));
}
