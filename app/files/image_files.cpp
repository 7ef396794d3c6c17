#include "files/image_files.h"

#include <FreeImage.h>
#include <exiv2/exiv2.hpp>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "core/buffers.h"
#include "core/platform.h"
#include "core/taskpool.h"
#include "files/bitmap_decode.h"
#include "files/decode_local.h"
#include "files/header_checks.h"
#include "files/iptc_block.h"
#include "files/jpeg_reader.h"
#include "files/metadata_layout.h"
#include "files/photo_metadata.h"
#include "files/raw_preview.h"
#include "image/image_stats.h"
#include "inputs/input_formats.h"
#include "mp_types.h"
#include "progress/progress.h"

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Numbers of a raw EXIF block in its byte order.
unsigned RawU16(const std::vector<BYTE>& b, size_t at, bool little) {
  return little ? unsigned(b[at]) | unsigned(b[at + 1]) << 8 : unsigned(b[at]) << 8 | b[at + 1];
}
size_t RawU32(const std::vector<BYTE>& b, size_t at, bool little) {
  return little ? RawU16(b, at, true) | size_t(RawU16(b, at + 2, true)) << 16
                : size_t(RawU16(b, at, false)) << 16 | RawU16(b, at + 2, false);
}
void RawPut16(std::vector<BYTE>& b, size_t at, unsigned v, bool little) {
  b[at] = BYTE(little ? v & 0xFF : v >> 8);
  b[at + 1] = BYTE(little ? v >> 8 : v & 0xFF);
}

// The Orientation tag of a bitmap as the library's text; empty without one.
QString OrientationText(FIBITMAP* bitmap) {
  FITAG* tag = nullptr;
  if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag) return QString();
  const char* text = FreeImage_TagToString(FIMD_EXIF_MAIN, tag, nullptr);
  return text ? QString::fromLatin1(text) : QString();
}

// Lets `edit` change the entries of the first directory of the raw EXIF
// block (the block the JPEG and WebP encoders write as it is) and stores the
// block again when it did. `edit` gets the block, whether it is little-endian,
// the offset of the TIFF header and each entry's offset; it returns true when
// it changed the entry.
template <typename Edit>
void EditRawIfd0(FIBITMAP* bitmap, Edit edit) {
  FITAG* raw = nullptr;
  FIMETADATA* handle = FreeImage_FindFirstMetadata(FIMD_EXIF_RAW, bitmap, &raw);
  if (!handle) return;
  FreeImage_FindCloseMetadata(handle);
  const DWORD length = FreeImage_GetTagLength(raw);
  const auto* value = static_cast<const BYTE*>(FreeImage_GetTagValue(raw));
  if (!value || length < 14) return;
  std::vector<BYTE> block(value, value + length);
  const size_t base = std::memcmp(value, "Exif\0\0", 6) == 0 ? 6 : 0;
  if (base + 8 > block.size()) return;
  const bool little = block[base] == 'I' && block[base + 1] == 'I';
  if (!little && !(block[base] == 'M' && block[base + 1] == 'M')) return;
  const size_t ifd = base + RawU32(block, base + 4, little);
  if (ifd < base || ifd + 2 > block.size()) return;
  const unsigned entries = RawU16(block, ifd, little);
  bool changed = false;
  for (unsigned i = 0; i < entries; ++i) {
    const size_t e = ifd + 2 + size_t(i) * 12;
    if (e + 12 > block.size()) break;
    changed = edit(block, little, base, e) || changed;
  }
  if (!changed) return;
  FITAG* copy = FreeImage_CloneTag(raw);
  if (!copy) return;
  FreeImage_SetTagValue(copy, block.data());
  FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, FreeImage_GetTagKey(copy), copy);
  FreeImage_DeleteTag(copy);
}

// Sets the Orientation entry of the raw block's first directory to "top,
// left side".
void ResetRawOrientation(FIBITMAP* bitmap) {
  EditRawIfd0(bitmap, [](std::vector<BYTE>& block, bool little, size_t, size_t e) {
    if (RawU16(block, e, little) != 0x0112 || RawU16(block, e + 2, little) != 3 ||
        RawU32(block, e + 4, little) != 1)
      return false;
    if (RawU16(block, e + 8, little) == 1) return false;
    RawPut16(block, e + 8, 1, little);
    return true;
  });
}

}  // namespace

// By the table of input formats, in this process (and in the helper by
// the name of the file its descriptor stands for): the library's own
// detection runs its loaders' checks on the file (its RAW check hands every
// TIFF-shaped file to LibRaw).
int FormatOf(const QString& path) { return InputFormatOf(path, DecodedFileName(path)); }

int freeImageGetFileType(const QString& path) { return InputFormatByContent(path, DecodedFileName(path)); }

int freeImageGetFIFFromFilename(const QString& path) { return InputFormatByName(DecodedFileName(path)); }

void markOrientationUpright(FIBITMAP* bitmap) {
  if (!bitmap) return;
  ResetRawOrientation(bitmap);
  FITAG* old = nullptr;
  if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &old) || !old) return;
  FITAG* tag = FreeImage_CloneTag(old);
  if (!tag) return;
  const WORD upright = 1;
  FreeImage_SetTagType(tag, FIDT_SHORT);
  FreeImage_SetTagCount(tag, 1);
  FreeImage_SetTagLength(tag, 2);
  FreeImage_SetTagValue(tag, &upright);
  FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", tag);
  FreeImage_DeleteTag(tag);
}

namespace {

// The custom tag that marks a header-only JPEG; its value is the path.
constexpr const char* kDeferredKey = "VexoDeferredJpeg";

// Whether the EXIF orientation of the bitmap leaves the pixels as stored
// (no tag, or "top, left side").
bool StoredUpright(FIBITMAP* bitmap) {
  FITAG* tag = nullptr;
  if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag) return true;
  if (FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) < 1) return false;
  const WORD* value = static_cast<const WORD*>(FreeImage_GetTagValue(tag));
  return value && *value == 1;
}

// FreeImage's EXIF reader trusts the offsets and counts inside the block; a
// damaged block makes it read far outside. The TIFF structure of the block
// (IFD chain, EXIF, GPS and interoperability directories) is walked here
// first: every directory and every value must lie inside the block.
bool ExifBlockIsSound(const uint8_t* d, size_t n) {
  if (n < 8) return false;
  const bool le = d[0] == 'I' && d[1] == 'I';
  if (!le && !(d[0] == 'M' && d[1] == 'M')) return false;
  auto u16 = [&](size_t o) -> uint32_t {
    return le ? uint32_t(d[o] | d[o + 1] << 8) : uint32_t(d[o] << 8 | d[o + 1]);
  };
  auto u32 = [&](size_t o) -> uint32_t {
    return le ? uint32_t(d[o]) | uint32_t(d[o + 1]) << 8 | uint32_t(d[o + 2]) << 16 | uint32_t(d[o + 3]) << 24
              : uint32_t(d[o]) << 24 | uint32_t(d[o + 1]) << 16 | uint32_t(d[o + 2]) << 8 | uint32_t(d[o + 3]);
  };
  if (u16(2) != 42) return false;
  static constexpr int kTypeSize[14] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
  // Directories lie after the 8-byte header; only the link to a next
  // directory may be 0 (none).
  if (u32(4) < 8) return false;
  std::vector<uint32_t> todo{u32(4)};
  std::set<uint32_t> seen;
  while (!todo.empty()) {
    const uint32_t off = todo.back();
    todo.pop_back();
    if (off < 8) return false;
    if (!seen.insert(off).second || seen.size() > 32) return false;
    if (uint64_t(off) + 2 > n) return false;
    const uint32_t count = u16(off);
    const uint64_t end = uint64_t(off) + 2 + uint64_t(count) * 12;
    if (end > n) return false;
    for (uint32_t i = 0; i < count; ++i) {
      const size_t e = size_t(off) + 2 + size_t(i) * 12;
      const uint32_t tag = u16(e), type = u16(e + 2);
      if (type < 1 || type > 13) return false;
      const uint64_t bytes = uint64_t(u32(e + 4)) * uint64_t(kTypeSize[type]);
      if (bytes > 4 && uint64_t(u32(e + 8)) + bytes > n) return false;
      if (tag == 0x8769 || tag == 0x8825 || tag == 0xA005) todo.push_back(u32(e + 8));
    }
    if (end + 4 <= n && u32(size_t(end)) != 0) todo.push_back(u32(size_t(end)));
  }
  return true;
}

// The file's bytes without the segments (start and end, in order).
QByteArray WithoutSegments(const QByteArray& file, const std::vector<std::pair<size_t, size_t>>& segments) {
  QByteArray out;
  out.reserve(file.size());
  size_t from = 0;
  for (const auto& [start, end] : segments) {
    out.append(file.constData() + from, qsizetype(start - from));
    from = end;
  }
  out.append(file.constData() + from, file.size() - qsizetype(from));
  return out;
}

// The JPEG's bytes without its EXIF segments when one of them is damaged;
// empty when all are sound. The decoder skips stray bytes between segments,
// so every EXIF segment marker in the file counts, not only those of a
// strict walk (a marker cannot occur inside the coded data).
QByteArray JpegWithoutDamagedExif(const QByteArray& file) {
  const auto* d = reinterpret_cast<const uint8_t*>(file.constData());
  const size_t n = size_t(file.size());
  if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return {};
  std::vector<std::pair<size_t, size_t>> exif;  // segment start and end
  bool damaged = false;
  for (size_t p = 2; p + 10 <= n; ++p) {
    if (d[p] != 0xFF || d[p + 1] != 0xE1 || std::memcmp(d + p + 4, "Exif\0\0", 6) != 0) continue;
    const size_t len = size_t(d[p + 2]) << 8 | d[p + 3];
    const size_t end = std::min(n, p + 2 + len);
    exif.push_back({p, end});
    if (len < 8 || p + 2 + len > n || !ExifBlockIsSound(d + p + 10, len - 8)) damaged = true;
    p = end - 1;
  }
  return damaged ? WithoutSegments(file, exif) : QByteArray();
}

// The JPEG's bytes without the APP13 segments whose IPTC the image library
// would misread (LibraryReadsIptcSegment: it trusts the datasets' lengths),
// and without one cut short; empty when there is none. The segments are
// found as the decoder finds them before the picture's data: marker after
// marker, stray bytes between them skipped.
QByteArray JpegWithoutMisreadIptc(const QByteArray& file) {
  const auto* d = reinterpret_cast<const uint8_t*>(file.constData());
  const size_t n = size_t(file.size());
  if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return {};
  std::vector<std::pair<size_t, size_t>> dropped;  // segment start and end
  for (size_t p = 2;;) {
    while (p < n && d[p] != 0xFF) ++p;
    while (p < n && d[p] == 0xFF) ++p;
    if (p >= n) break;
    const uint8_t code = d[p];
    // A stuffed zero, a restart marker: no segment.
    if (code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD7)) {
      ++p;
      continue;
    }
    // The picture's data, the end, a second start: no more segments.
    if (code == 0xDA || code == 0xD9 || code == 0xD8 || n - p < 3) break;
    const size_t length = size_t(d[p + 1]) << 8 | d[p + 2];
    if (length < 2) break;
    const size_t end = p + 1 + length;
    if (code == 0xED && (end > n || !LibraryReadsIptcSegment(d + p + 3, length - 2)))
      dropped.push_back({p - 1, std::min(end, n)});
    if (end > n) break;
    p = end;
  }
  return dropped.empty() ? QByteArray() : WithoutSegments(file, dropped);
}

void LogIptcLeftOut(const QString& path) {
  if (MP_UI_GetLogging())
    std::printf("IPTC block of %s left out: damaged, too large, or in a form the image library misreads\n",
                Native(path).constData());
}

// Entries of a TIFF the image library is not given, renamed for it to a
// number no reader knows (one above their own keeps the entries in
// ascending order), in the first directory and down the line of first
// sub-directories (the library reads each one's as its thumbnail). The EXIF
// directory pointer: files/image_files.h. The IPTC block: the library takes
// libtiff's count of its bytes for a count of 4-byte words, so it reads four
// times the block and, in a big-endian file, swaps that much in place; it
// reads the first directory's block from a JPEG instead (AddTiffIptc).
constexpr uint16_t kExifPointer = 0x8769;
constexpr uint16_t kHiddenExifPointer = 0x876A;
constexpr uint16_t kIptcTag = 0x83BB;
constexpr uint16_t kHiddenIptcTag = 0x83BC;
constexpr uint16_t kSubDirectories = 0x014A;
// A larger IPTC block is left out.
constexpr quint64 kMaxIptcBytes = quint64(16) << 20;
// Blocks of the first directory far larger than cameras and editors write
// (the limits the metadata of results keeps to): the library would read and
// copy each whole, a few times over. They are left out of its reading, the
// entry renamed and its count made 0.
struct SOversizeBlock {
  uint16_t tag, renamed;
  quint64 limit;
  const char* what;
};
constexpr SOversizeBlock kOversizeBlocks[] = {
    {34675, 34676, kProfileLimit, "colour profile"},
    {700, 701, kMetadataKindLimit, "XMP packet"},
    {34377, 34378, kMetadataKindLimit, "image resource block"},
    {37724, 37725, kMetadataKindLimit, "layer data"},
};

struct STiffHiddenEntries {
  bool little = true;
  // The file offset of each renamed tag number, and the number read there.
  std::vector<std::pair<qint64, uint16_t>> tags;
  // The file offsets of count fields read as 0, and their widths.
  std::vector<std::pair<qint64, int>> zeroed;
  // What was left out, for the log.
  QStringList leftOut;
  // Whether the first directory has an IPTC block, and where it lies in
  // the file (-1 where that cannot be read).
  bool iptc = false;
  qint64 iptcAt = -1;
  qint64 iptcBytes = 0;
};

// The bytes of one value of a TIFF field type; 0 for an unknown type.
quint64 TiffTypeBytes(quint64 type) {
  static constexpr int kBytes[19] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4, 0, 0, 8, 8, 8};
  return type < 19 ? quint64(kBytes[type]) : 0;
}

// The entries to hide of a TIFF (nothing for anything but a TIFF). `read`
// gives the bytes at an offset (fewer at the end).
STiffHiddenEntries HiddenTiffEntries(const std::function<QByteArray(qint64, qint64)>& read) {
  STiffHiddenEntries out;
  const QByteArray head = read(0, 16);
  if (head.size() < 8) return out;
  const auto* h = reinterpret_cast<const uint8_t*>(head.constData());
  const bool little = h[0] == 'I' && h[1] == 'I';
  if (!little && !(h[0] == 'M' && h[1] == 'M')) return out;
  out.little = little;
  auto number = [little](const uint8_t* p, int bytes) {
    quint64 v = 0;
    for (int i = 0; i < bytes; ++i) v |= quint64(p[little ? i : bytes - 1 - i]) << (8 * i);
    return v;
  };
  auto bytesOf = [](const QByteArray& b) { return reinterpret_cast<const uint8_t*>(b.constData()); };
  const quint64 magic = number(h + 2, 2);
  const bool big = magic == 43;
  if ((magic != 42 && !big) || (big && head.size() < 16)) return out;
  const int fieldBytes = big ? 8 : 4, countBytes = big ? 8 : 2, entryBytes = big ? 20 : 12;
  constexpr quint64 kFar = quint64(INT64_MAX / 2);
  quint64 directory = big ? number(h + 8, 8) : number(h + 4, 4);
  // The library reads a directory's first sub-directory as its thumbnail,
  // and that one's too.
  std::set<quint64> seen;
  for (int level = 0; level < 8 && directory > 0 && directory <= kFar && seen.insert(directory).second; ++level) {
    const QByteArray countField = read(qint64(directory), countBytes);
    if (countField.size() < countBytes) break;
    // libtiff refuses a directory of more entries.
    const quint64 count = number(bytesOf(countField), countBytes);
    if (count == 0 || count > 4096) break;
    const qint64 entriesAt = qint64(directory) + countBytes;
    const QByteArray entries = read(entriesAt, qint64(count) * entryBytes);
    quint64 next = 0;
    for (qsizetype at = 0; at + entryBytes <= entries.size(); at += entryBytes) {
      const uint8_t* e = bytesOf(entries) + at;
      const quint64 tag = number(e, 2), size = TiffTypeBytes(number(e + 2, 2));
      const quint64 values = number(e + 4, fieldBytes);
      const uint8_t* field = e + 4 + fieldBytes;
      const qint64 fieldAt = entriesAt + at + 4 + fieldBytes;
      const bool inlined = size > 0 && values <= quint64(fieldBytes) / size;
      if (tag == kExifPointer) out.tags.push_back({entriesAt + at, kHiddenExifPointer});
      if (tag == kIptcTag) out.tags.push_back({entriesAt + at, kHiddenIptcTag});
      for (const SOversizeBlock& block : kOversizeBlocks)
        if (level == 0 && tag == block.tag && size > 0 && values > block.limit / size) {
          out.tags.push_back({entriesAt + at, block.renamed});
          out.zeroed.push_back({entriesAt + at + 4, fieldBytes});
          out.leftOut << QStringLiteral("%1 of %2 bytes").arg(QLatin1String(block.what)).arg(values * size);
        }
      if (tag == kIptcTag && level == 0 && !out.iptc) {
        // libtiff reads the first of two.
        out.iptc = true;
        if (size > 0 && values <= kMaxIptcBytes / size && (inlined || number(field, fieldBytes) <= kFar)) {
          out.iptcAt = inlined ? fieldAt : qint64(number(field, fieldBytes));
          out.iptcBytes = qint64(values * size);
        }
      }
      if (tag == kSubDirectories && next == 0 && values >= 1 && (size == 4 || size == 8)) {
        if (inlined) {
          next = number(field, int(size));
        } else if (const quint64 list = number(field, fieldBytes); list <= kFar) {
          const QByteArray first = read(qint64(list), qint64(size));
          if (first.size() == qsizetype(size)) next = number(bytesOf(first), int(size));
        }
      }
    }
    directory = next;
  }
  return out;
}

// The image library's reading of a file through a handle: the file's bytes
// with the entries' tag numbers renamed.
struct SHiddenEntriesFile {
  QFile* file = nullptr;
  const STiffHiddenEntries* hidden = nullptr;
};

unsigned ReadHidden(void* buffer, unsigned size, unsigned count, fi_handle handle) {
  auto* h = static_cast<SHiddenEntriesFile*>(handle);
  const qint64 from = h->file->pos();
  const qint64 got = h->file->read(static_cast<char*>(buffer), qint64(size) * qint64(count));
  if (got <= 0 || size == 0) return 0;
  const bool little = h->hidden->little;
  for (const auto& [at, renamed] : h->hidden->tags) {
    const uint8_t tag[2] = {uint8_t(little ? renamed & 0xFF : renamed >> 8),
                            uint8_t(little ? renamed >> 8 : renamed & 0xFF)};
    for (qint64 i = std::max(from, at); i < std::min(from + got, at + 2); ++i)
      static_cast<uint8_t*>(buffer)[i - from] = tag[i - at];
  }
  for (const auto& [at, width] : h->hidden->zeroed)
    for (qint64 i = std::max(from, at); i < std::min(from + got, at + width); ++i)
      static_cast<uint8_t*>(buffer)[i - from] = 0;
  return unsigned(got / qint64(size));
}
unsigned WriteNothing(void*, unsigned, unsigned, fi_handle) { return 0; }
int SeekHidden(fi_handle handle, long offset, int origin) {
  QFile* f = static_cast<SHiddenEntriesFile*>(handle)->file;
  const qint64 base = origin == SEEK_CUR ? f->pos() : origin == SEEK_END ? f->size() : 0;
  return f->seek(base + qint64(offset)) ? 0 : -1;
}
long TellHidden(fi_handle handle) { return long(static_cast<SHiddenEntriesFile*>(handle)->file->pos()); }

// The renamed entries, which the library lists among the image directory's
// tags, go again.
FIBITMAP* WithoutHiddenEntries(FIBITMAP* bitmap) {
  std::vector<uint16_t> renamed{kHiddenExifPointer, kHiddenIptcTag};
  for (const SOversizeBlock& block : kOversizeBlocks) renamed.push_back(block.renamed);
  for (const uint16_t number : renamed)
    if (FITAG* tag = bitmap ? FindBitmapTag(bitmap, FIMD_EXIF_MAIN, number) : nullptr)
      FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, QByteArray(FreeImage_GetTagKey(tag)).constData(), nullptr);
  return bitmap;
}

}  // namespace

FIBITMAP* InProcess::LoadTiffBitmap(const QString& path, int flags) {
  QFile file(path);
  const STiffHiddenEntries hidden =
      file.open(QIODevice::ReadOnly)
          ? HiddenTiffEntries([&file](qint64 at, qint64 n) { return file.seek(at) ? file.read(n) : QByteArray(); })
          : STiffHiddenEntries();
  if (hidden.tags.empty()) return FreeImage_Load(FIF_TIFF, Native(path).constData(), flags);
  SHiddenEntriesFile handle;
  handle.file = &file;
  handle.hidden = &hidden;
  FreeImageIO io{ReadHidden, WriteNothing, SeekHidden, TellHidden};
  FIBITMAP* bitmap =
      file.seek(0) ? WithoutHiddenEntries(FreeImage_LoadFromHandle(FIF_TIFF, &io, &handle, flags)) : nullptr;
  if (MP_UI_GetLogging())
    for (const QString& block : hidden.leftOut)
      std::printf("%s of %s left out of the decode: far beyond what cameras and editors write\n",
                  block.toUtf8().constData(), Native(path).constData());
  if (bitmap && hidden.iptc) {
    const QByteArray block =
        hidden.iptcAt >= 0 && file.seek(hidden.iptcAt) ? file.read(hidden.iptcBytes) : QByteArray();
    if (block.isEmpty() || block.size() != hidden.iptcBytes || !AddTiffIptc(bitmap, block)) LogIptcLeftOut(path);
  }
  return bitmap;
}

FIBITMAP* InProcess::freeImageLoad(int format, const QString& path, int flags) {
  if (format == FIF_TARGA && !TargaFileIsSound(path)) return nullptr;
  if (format == FIF_EXR && !ExrFileIsSound(path)) return nullptr;
  if (format == FIF_PICT && !PictFileIsSound(path)) return nullptr;
  if (format == FIF_JPEG) {
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
      const QByteArray bytes = f.readAll();
      QByteArray stripped = JpegWithoutDamagedExif(bytes);
      if (QByteArray noIptc = JpegWithoutMisreadIptc(stripped.isEmpty() ? bytes : stripped); !noIptc.isEmpty()) {
        LogIptcLeftOut(path);
        stripped = std::move(noIptc);
      }
      if (!stripped.isEmpty()) {
        // A damaged EXIF or IPTC block: the picture opens without it.
        FIMEMORY* memory = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(stripped.data()), DWORD(stripped.size()));
        FIBITMAP* bitmap = memory ? FreeImage_LoadFromMemory(FIF_JPEG, memory, flags) : nullptr;
        if (memory) FreeImage_CloseMemory(memory);
        return bitmap;
      }
    }
  }
  if (format == FIF_RAW && !::RawThumbnailIsSound(path)) return nullptr;
  if (format == FIF_BMP) {
    // A later BMP header: read with the plain one, the profile it embeds attached.
    QFile f(path);
    const uchar* mapped = f.open(QIODevice::ReadOnly) && f.size() > 0 ? f.map(0, f.size()) : nullptr;
    SBmpPlain plain;
    if (mapped && BmpWithPlainHeader(mapped, size_t(f.size()), &plain)) {
      if (plain.bytes.isEmpty()) return nullptr;
      FIMEMORY* memory =
          FreeImage_OpenMemory(reinterpret_cast<BYTE*>(plain.bytes.data()), DWORD(plain.bytes.size()));
      FIBITMAP* bitmap = memory ? FreeImage_LoadFromMemory(FIF_BMP, memory, flags) : nullptr;
      if (memory) FreeImage_CloseMemory(memory);
      if (bitmap && plain.profileBytes > 0)
        FreeImage_CreateICCProfile(bitmap, const_cast<uchar*>(mapped) + plain.profileAt, long(plain.profileBytes));
      return bitmap;
    }
  }
  FIBITMAP* bitmap = format == FIF_TIFF
                         ? LoadTiffBitmap(path, flags)
                         : FreeImage_Load(FREE_IMAGE_FORMAT(format), Native(path).constData(), flags);
  // The library's TIFF reader gets EXIF rationals wrong and skips the GPS
  // directory: the file's own values, as exiv2 reads them, replace and
  // complete them.
  if (bitmap && format == FIF_TIFF) CompleteTiffExif(bitmap, path);
  return bitmap;
}

bool freeImageSave(int format, FIBITMAP* bitmap, const QString& path, int flags) {
  if (!bitmap) return false;
  return FreeImage_Save(FREE_IMAGE_FORMAT(format), bitmap, Native(path).constData(), flags) != 0;
}

QString NoPictureRefusal(const QString& path, const SInputVerdict& verdict, const QString* sizeRefusal,
                         const QString& decoderReason) {
  const int format = InputFormatOf(verdict, path, DecodedFileName(path));
  const bool known = format != FIF_UNKNOWN;
  const bool readable = known && FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format));
  QString own;
  if (sizeRefusal) own = *sizeRefusal;
  else if (readable) ImageFileSizeAllowed(format, path, &own, &verdict);
  if (!own.isEmpty()) return own;
  // A file that ends inside its picture: where.
  if (known)
    if (const uint64_t cutAt = InputCutShortAt(format, path)) return InputCutInPictureMessage(cutAt);
  // A header that declares a picture the decoder then cannot read: the
  // user learns which size the file claims (and that it is too large, when
  // it is).
  if (known && DeclaredSizeRefusal(format, path, &own)) return own;
  // A file of no input format: not a picture the program opens.
  if (!known) return InputRefusal(verdict);
  return decoderReason;
}

FIBITMAP* InProcess::LoadImageToFiBitmap(const QString& path, float* previewLuminance, QString* refusal) {
  float lum = -1.0f;
  FIBITMAP* result = nullptr;
  // The file's first bytes, read once: its type, and whether it is cut short.
  const QString name = DecodedFileName(path);
  const SInputVerdict verdict = InputVerdictOf(path, name);
  const int fif = InputFormatOf(verdict, path, name);
  QString tooLarge;
  const bool readable = fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(fif));
  if (readable && ImageFileSizeAllowed(fif, path, &tooLarge, &verdict)) {
    if (fif == FIF_JPEG) {
      result = freeImageLoad(fif, path, JPEG_ACCURATE | JPEG_EXIFROTATE);
      if (result) markOrientationUpright(result);
    } else if (fif == FIF_RAW) {
      const bool measure = previewLuminance != nullptr;
      // Without an embedded preview the library's preview load is a second
      // full decode of the mosaic (8-bit display values): the brightness is
      // taken from the full decode below through the same curve instead.
      const bool embedded = measure && ::RawHasEmbeddedPreview(path);
      if (embedded) {
        if (FIBITMAP* preview = freeImageLoad(fif, path, RAW_PREVIEW)) {
          const int w = int(FreeImage_GetWidth(preview));
          const int h = int(FreeImage_GetHeight(preview));
          uint16_t* buffer = MP_AllocLargeArray<uint16_t>(uint64_t(w) * uint64_t(h) * 3);
          if (buffer && w > 0 && h > 0 && FreeImage_HasPixels(preview)) {
            FiBitmapToRGB48(preview, buffer, false);
            lum = MP_UI_GetAverageLuminance(float(w), float(h), buffer);
          }
          std::free(buffer);
          FreeImage_Unload(preview);
        }
      }
      result = freeImageLoad(fif, path, RAW_DEFAULT);
      if (measure && !embedded) lum = RawDisplayLuminance(result);
    } else {
      result = freeImageLoad(fif, path, 0);
    }
  }
  if (!result && refusal && refusal->isEmpty()) *refusal = NoPictureRefusal(path, verdict, &tooLarge);
  if (previewLuminance) *previewLuminance = lum;
  return result;
}

FIBITMAP* InProcess::LoadImageForExposure(const QString& path, float* previewLuminance, QString* refusal) {
  if (FormatOf(path) == FIF_JPEG) {
    SJpegHeader header;
    if (::ReadJpegFileHeader(path, &header, nullptr)) {
      // Decoded straight into the exposure's RGB48 buffer: no bitmap.
      QString tooLarge;
      if (!ImageSizeAllowed(SImageHeaderSize{header.width, header.height, 0}, MaxDecodePixels(),
                            DecodeAvailableBytes(), &tooLarge)) {
        if (previewLuminance) *previewLuminance = -1.0f;
        if (refusal) *refusal = tooLarge;
        return nullptr;
      }
      FIBITMAP* info = freeImageLoad(FIF_JPEG, path, FIF_LOAD_NOPIXELS);
      if (info && !FreeImage_HasPixels(info) && int(FreeImage_GetWidth(info)) == header.width &&
          int(FreeImage_GetHeight(info)) == header.height && StoredUpright(info)) {
        if (previewLuminance) *previewLuminance = -1.0f;
        MarkDeferredJpeg(info, path);
        return info;
      }
      if (info) FreeImage_Unload(info);
    }
  }
  return ::LoadImageToFiBitmap(path, previewLuminance, refusal);
}

void MarkDeferredJpeg(FIBITMAP* bitmap, const QString& path) {
  setMetadataTag(FIMD_CUSTOM, bitmap, QString::fromLatin1(kDeferredKey), path);
}

QString DeferredJpegPath(FIBITMAP* bitmap) {
  if (!bitmap || FreeImage_HasPixels(bitmap)) return QString();
  FITAG* tag = nullptr;
  if (!FreeImage_GetMetadata(FIMD_CUSTOM, bitmap, kDeferredKey, &tag) || !tag) return QString();
  const char* value = static_cast<const char*>(FreeImage_GetTagValue(tag));
  const DWORD length = FreeImage_GetTagLength(tag);
  if (!value || length == 0) return QString();
  return QString::fromUtf8(value, qsizetype(length) - (value[length - 1] == '\0' ? 1 : 0));
}

bool IsDeferredJpeg(FIBITMAP* bitmap) { return !DeferredJpegPath(bitmap).isEmpty(); }

FIBITMAP* MaterializeBitmap(FIBITMAP* bitmap) {
  const QString path = DeferredJpegPath(bitmap);
  if (path.isEmpty()) return bitmap;
  FreeImage_Unload(bitmap);
  return LoadImageToFiBitmap(path, nullptr);
}

double ExifOrientationAngle(const QString& text) {
  double angle = 0.0;
  if (text.contains(QLatin1String("right side, top"))) angle = 90.0;
  if (text.contains(QLatin1String("left side, bottom"))) angle = -90.0;
  if (text.contains(QLatin1String("bottom, right side"))) angle = 180.0;
  return angle;
}

FIBITMAP* applyExifOrientation(FIBITMAP* bitmap) {
  if (!bitmap) return bitmap;
  const QString text = OrientationText(bitmap);
  if (text.isEmpty()) return bitmap;
  const double angle = ExifOrientationAngle(text);
  if (angle > 0.01 || angle < -0.01) {
    if (FIBITMAP* rotated = FreeImage_Rotate(bitmap, angle, nullptr)) {
      FreeImage_Unload(bitmap);
      return rotated;
    }
  }
  return bitmap;
}

FITAG* FindBitmapTag(FIBITMAP* bitmap, int model, unsigned id) {
  FITAG* tag = nullptr;
  FITAG* found = nullptr;
  // The library hands out a first tag of a model it keeps empty: the count
  // is asked first.
  if (!bitmap || FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), bitmap) == 0) return nullptr;
  FIMETADATA* it = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), bitmap, &tag);
  if (!it) return nullptr;
  do {
    if (FreeImage_GetTagID(tag) == id) found = tag;
  } while (!found && FreeImage_FindNextMetadata(it, &tag));
  FreeImage_FindCloseMetadata(it);
  return found;
}

void setBitmapDpi(FIBITMAP* bitmap, int dpi) {
  if (!bitmap) return;
  const unsigned dpm = unsigned(float(dpi) / 0.0254f);
  FreeImage_SetDotsPerMeterX(bitmap, dpm);
  FreeImage_SetDotsPerMeterY(bitmap, dpm);
}

void setMetadataTag(int model, FIBITMAP* bitmap, const QString& key, const QString& value) {
  if (!bitmap) return;
  FITAG* tag = FreeImage_CreateTag();
  if (!tag) return;
  const QByteArray k = key.toUtf8();
  const QByteArray v = value.toUtf8();
  FreeImage_SetTagType(tag, FIDT_ASCII);
  FreeImage_SetTagKey(tag, k.constData());
  FreeImage_SetTagLength(tag, DWORD(v.size() + 1));
  FreeImage_SetTagCount(tag, DWORD(v.size() + 1));
  FreeImage_SetTagValue(tag, v.constData());
  FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), bitmap, k.constData(), tag);
  FreeImage_DeleteTag(tag);
}

void saveRGB48AsJpeg(const QString& path, const uint16_t* image, int flags, int width, int height) {
  MP_ClearBuffer();
  if (!path.toLower().endsWith(QLatin1String(".jpg")) || !image || width < 1 || height < 1) return;
  FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
  if (!bitmap) return;
  for (int y = 0; y < height; ++y) {
    BYTE* d = FreeImage_GetScanLine(bitmap, y);
    const uint16_t* s = image + size_t(height - 1 - y) * size_t(width) * 3;
    for (int x = 0; x < width; ++x, d += 3, s += 3) {
      d[FI_RGBA_RED] = BYTE(s[0] >> 8);
      d[FI_RGBA_GREEN] = BYTE(s[1] >> 8);
      d[FI_RGBA_BLUE] = BYTE(s[2] >> 8);
    }
  }
  freeImageSave(FIF_JPEG, bitmap, path, flags);
  FreeImage_Unload(bitmap);
}

void getImageFileSize(const QString& path, int* width, int* height) {
  if (path.isEmpty()) return;
  FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
  ProgressSetValue(1, 0.7f);
  if (!bitmap) return;
  if (width) *width = int(FreeImage_GetWidth(bitmap));
  if (height) *height = int(FreeImage_GetHeight(bitmap));
  FreeImage_Unload(bitmap);
}

int loadImageToRGB48(const QString& path, int width, int height, uint16_t* target, int* fileWidth, int* fileHeight,
                     bool showProgress) {
  if (!target) return MP_ZEROPOINTER;
  if (width < 1 || height < 1) return MP_NORESOLUTION;
  if (path.isEmpty()) return MP_NOPATH;
  auto report = [&](float v) {
    if (showProgress) ProgressSetValue(1, v);
  };
  report(0.0f);
  FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
  report(0.7f);
  int result = -1;
  if (bitmap) {
    const int w = int(FreeImage_GetWidth(bitmap));
    const int h = int(FreeImage_GetHeight(bitmap));
    if (fileWidth) *fileWidth = w;
    if (fileHeight) *fileHeight = h;
    if (w == width && h == height) {
      FiBitmapToRGB48(bitmap, target, false);
      result = 0;
    } else if (FIBITMAP* scaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM)) {
      report(0.9f);
      FiBitmapToRGB48(scaled, target, false);
      FreeImage_Unload(scaled);
      result = 0;
    }
    report(0.99f);
    FreeImage_Unload(bitmap);
  }
  report(1.0f);
  return result;
}

namespace {
int LoadGrey16(const QString& path, int width, int height, uint16_t* target, bool progress) {
  if (!target) return MP_ZEROPOINTER;
  if (width < 1 || height < 1) return MP_NORESOLUTION;
  if (path.isEmpty()) return MP_NOPATH;
  auto report = [&](float v) {
    if (progress) ProgressSetValue(1, v);
  };
  const size_t pixels = size_t(width) * size_t(height);
  uint16_t* rgb = MP_AllocLargeArray<uint16_t>(uint64_t(pixels) * 3);
  report(0.0f);
  FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
  report(0.7f);
  int result = -1;
  if (bitmap && rgb) {
    if (FIBITMAP* scaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM)) {
      report(0.9f);
      FiBitmapToRGB48(scaled, rgb, false);
      report(0.97f);
      FreeImage_Unload(scaled);
      for (size_t i = 0; i < pixels; ++i)
        target[i] = uint16_t((uint32_t(rgb[i * 3]) + rgb[i * 3 + 1] + rgb[i * 3 + 2]) / 3);
      report(0.99f);
      result = 0;
    }
  }
  if (bitmap) FreeImage_Unload(bitmap);
  report(1.0f);
  std::free(rgb);
  return result;
}
}  // namespace

int loadImageToGrey16WithProgress(const QString& path, int width, int height, uint16_t* target) {
  return LoadGrey16(path, width, height, target, true);
}

int loadImageToGrey16(const QString& path, int width, int height, uint16_t* target) {
  return LoadGrey16(path, width, height, target, false);
}

// --- Reads for callers beyond the loaders -------------------------------------------------

int ImageFileFormat(const QString& path) { return FormatOf(path); }

FIBITMAP* InProcess::LoadImageMetadataBitmap(const QString& path, int* format) {
  const int fif = FormatOf(path);
  if (format) *format = fif;
  // Every format the library reads without its pixels, and those it always
  // read with them.
  const bool known = fif == FIF_JPEG || fif == FIF_TIFF || fif == FIF_PNG || fif == FIF_GIF || fif == FIF_RAW ||
                     (fif != FIF_UNKNOWN && FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(fif)));
  if (fif == FIF_UNKNOWN || !known || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(fif))) return nullptr;
  int flags = 0;
  // A RAW file's metadata come with its embedded preview; without one the
  // preview load decodes the whole mosaic for the same (empty) tables, so
  // the header alone is read.
  if (fif == FIF_RAW) flags = ::RawHasEmbeddedPreview(path) ? RAW_PREVIEW : FIF_LOAD_NOPIXELS;
  else if (FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(fif))) flags = FIF_LOAD_NOPIXELS;
  FIBITMAP* bitmap = freeImageLoad(fif, path, flags);
  // The EXIF the library reads none or only part of (a WebP's EXIF chunk, a
  // PNG's eXIf chunk, a RAW file's first directory beside its camera name),
  // as exiv2 reads it, in the bitmap's EXIF models as the library reads them
  // from a JPEG. Tags the bitmap has stay as they are. A RAW file gives its
  // resolution alone: the rest of its first directory describes the
  // sensor's data.
  if (bitmap && fif != FIF_JPEG && fif != FIF_TIFF) {
    const QByteArray block = InProcess::ReadExifBlockOfFile(path, fif == FIF_RAW);
    if (!block.isEmpty())
      AddExifAsTheLibraryReadsIt(
          bitmap, reinterpret_cast<const uint8_t*>(block.constData()), size_t(block.size()),
          {FIMD_EXIF_MAIN, FIMD_EXIF_EXIF, FIMD_EXIF_GPS, FIMD_EXIF_INTEROP, FIMD_EXIF_MAKERNOTE});
  }
  return bitmap;
}

QByteArray InProcess::ReadExifBlockOfFile(const QString& path, bool resolutionOnly) {
  Exiv2::Blob block;
  try {
    auto image = Exiv2::ImageFactory::open(Native(QFileInfo(path).absoluteFilePath()).toStdString(), false);
    if (!image.get()) return {};
    image->readMetadata();
    Exiv2::ExifData exif;
    for (const Exiv2::Exifdatum& datum : image->exifData()) {
      const bool resolution = datum.groupName() == "Image" &&
                              (datum.tag() == 0x011A || datum.tag() == 0x011B || datum.tag() == 0x0128);
      if (datum.size() <= 4096 && (resolution || !resolutionOnly)) exif.add(datum);
    }
    if (exif.empty()) return {};
    Exiv2::ExifParser::encode(block, Exiv2::littleEndian, exif);
  } catch (const std::exception& e) {
    MP_Log("EXIF not read from %s: %s\n", Native(DecodedFileName(path)).constData(), e.what());
    return {};
  }
  return QByteArray(reinterpret_cast<const char*>(block.data()), qsizetype(block.size()));
}

bool DecodeDeferredJpeg(FIBITMAP* bitmap, uint16_t* rgb48, QString* error) {
  const QString path = DeferredJpegPath(bitmap);
  if (path.isEmpty() || !rgb48) return false;
  return DecodeJpegFileToRGB48(path, rgb48, int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)),
                               error);
}

bool DecodeJpegFileReduced(const QString& path, int denominator, std::vector<uint16_t>* rgb48, int* width,
                           int* height) {
  return DecodeJpegFileScaledToRGB48(path, denominator, rgb48, width, height, nullptr);
}
