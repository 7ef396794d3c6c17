#include "files/header_checks.h"
#include "files/decode_local.h"
#include "files/metadata_layout.h"
#include "files/raw_preview.h"
#include "files/tiff_memory.h"
#include "inputs/input_formats.h"

#include <FreeImage.h>
#include <tiffio.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/platform.h"
#include "mp_types.h"
#include "startup/engine_startup.h"

namespace {
constexpr int kTargaHeaderSize = 18;
}

bool TargaHeaderIsSound(const QByteArray& head, qint64 fileSize) {
  if (head.size() < kTargaHeaderSize || fileSize < kTargaHeaderSize) return false;
  const auto byte = [&](int i) { return qint64(uchar(head[i])); };
  const qint64 idLength = byte(0);
  const qint64 mapType = byte(1);
  if (mapType > 1) return false;
  qint64 mapBytes = 0;
  if (mapType == 1) {
    const qint64 mapLength = byte(5) | (byte(6) << 8);
    const qint64 entryBits = byte(7);
    mapBytes = mapLength * ((entryBits + 7) / 8);
  }
  return kTargaHeaderSize + idLength + mapBytes <= fileSize;
}

bool TargaFileIsSound(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  return TargaHeaderIsSound(file.read(kTargaHeaderSize), file.size());
}

// --- OpenEXR headers ---------------------------------------------------------------------

namespace {

constexpr uint32_t kExrTiled = 0x200;
constexpr uint32_t kExrLongNames = 0x400;
constexpr uint32_t kExrNonImage = 0x800;
constexpr uint32_t kExrMultiPart = 0x1000;
// Attributes over all headers of a file; real files hold a few dozen a part.
constexpr int kExrMaxAttributes = 16384;
// Entries of the chunk offset tables that may lie beyond the end of the file.
// The reader reads a missing entry in about a microsecond: a table cut short
// by a few thousand entries costs nothing, and the size check still reads
// such a file's declared size; one of a billion entries keeps it for minutes.
constexpr uint64_t kExrMissingChunks = 1u << 16;

// The value size of each attribute type the reader reads as a fixed number
// of bytes.
struct ExrFixedType {
  const char* name;
  int32_t bytes;
};
// clang-format off
constexpr ExrFixedType kExrFixedTypes[] = {
    {"box2i", 16}, {"box2f", 16}, {"chromaticities", 32}, {"compression", 1}, {"deepImageState", 1}, {"double", 8},
    {"envmap", 1}, {"float", 4}, {"int", 4}, {"keycode", 28}, {"lineOrder", 1}, {"m33d", 72},
    {"m33f", 36}, {"m44d", 128}, {"m44f", 64}, {"rational", 8}, {"tiledesc", 9}, {"timecode", 8},
    {"v2d", 16}, {"v2f", 8}, {"v2i", 8}, {"v3d", 24}, {"v3f", 12}, {"v3i", 12},
};
// clang-format on

// Scan lines in one chunk for each compression method, in the order of
// their numbers.
constexpr int kExrLinesPerChunk[] = {1, 1, 1, 16, 32, 16, 32, 32, 32, 256};

// The bytes of an EXR file: a buffer in memory, or an open file read with
// seeks.
class ExrBytes {
 public:
  ExrBytes(const uint8_t* data, size_t bytes) : m_data(data), m_size(bytes) {}
  explicit ExrBytes(QFile* file) : m_file(file), m_size(uint64_t(std::max<qint64>(file->size(), 0))) {}

  uint64_t Size() const { return m_size; }

  // `n` bytes from `at`; false unless all of them lie in the file.
  bool Read(uint64_t at, void* out, size_t n) {
    if (at > m_size || n > m_size - at) return false;
    if (m_data) {
      if (n > 0) std::memcpy(out, m_data + at, n);
      return true;
    }
    return m_file->seek(qint64(at)) && m_file->read(static_cast<char*>(out), qint64(n)) == qint64(n);
  }

  bool Int32(uint64_t at, int32_t* value) {
    uint8_t b[4];
    if (!Read(at, b, 4)) return false;
    *value = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    return true;
  }

  // A zero-terminated name of at most `limit` (< 256) bytes at `*at`, which
  // moves past its terminator.
  bool Name(uint64_t* at, size_t limit, std::string* name) {
    char buffer[256];
    const size_t n = size_t(std::min<uint64_t>(limit + 1, m_size - std::min(*at, m_size)));
    if (!Read(*at, buffer, n)) return false;
    const auto* end = static_cast<const char*>(std::memchr(buffer, 0, n));
    if (!end) return false;
    name->assign(buffer, size_t(end - buffer));
    *at += name->size() + 1;
    return true;
  }

 private:
  const uint8_t* m_data = nullptr;
  QFile* m_file = nullptr;
  uint64_t m_size = 0;
};

// What of a header decides the length of its chunk offset table.
struct ExrPart {
  bool tiledType = false;  // its type attribute names tiles
  bool window = false;
  int64_t width = 0, height = 0;
  int compression = 3;  // the reader's default, zip
  uint32_t tileWidth = 0, tileHeight = 0;
  int64_t chunkCount = 0;
};

// Whether the reader of the attribute type reads exactly the `size` bytes
// of the value at `at`, as the walk does.
bool ExrValueIsSound(ExrBytes& bytes, const std::string& type, uint64_t at, int32_t size, size_t nameLimit) {
  for (const ExrFixedType& fixed : kExrFixedTypes)
    if (type == fixed.name) return size == fixed.bytes;
  const uint64_t end = at + uint64_t(size);
  if (type == "chlist") {
    // Channels until an empty name, each a name and 16 bytes of fields;
    // the reader goes by the empty name, not by the size.
    std::string channel;
    while (true) {
      if (!bytes.Name(&at, nameLimit, &channel) || at > end) return false;
      if (channel.empty()) return at == end;
      at += 16;
    }
  }
  if (type == "stringvector") {
    while (at < end) {
      int32_t length = 0;
      if (end - at < 4 || !bytes.Int32(at, &length) || length < 0 || uint64_t(length) > end - at - 4) return false;
      at += 4 + uint64_t(length);
    }
    return true;
  }
  if (type == "floatvector") return size % 4 == 0;
  if (type == "preview") {
    // Width and height, then four bytes a pixel; the reader goes by the
    // width and height.
    int32_t width = 0, height = 0;
    return size >= 8 && bytes.Int32(at, &width) && bytes.Int32(at + 4, &height) && width >= 0 && height >= 0 &&
           (size - 8) % 4 == 0 && uint64_t(width) * uint64_t(height) == uint64_t(size - 8) / 4;
  }
  // The library's reader of this type reads four bytes more than the value
  // holds and would read the rest of the header out of step.
  if (type == "idmanifest") return false;
  return true;  // strings and unknown types: the reader takes the declared size
}

// Notes what the attribute tells of the chunk table; false for a chunk
// count below zero.
bool NoteExrAttribute(ExrBytes& bytes, const std::string& name, const std::string& type, uint64_t at, int32_t size,
                      ExrPart* part) {
  if (name == "dataWindow" && type == "box2i") {
    int32_t box[4] = {};
    for (int i = 0; i < 4; ++i)
      if (!bytes.Int32(at + 4u * uint64_t(i), &box[i])) return false;
    part->window = true;
    part->width = int64_t(box[2]) - box[0] + 1;
    part->height = int64_t(box[3]) - box[1] + 1;
  } else if (name == "compression" && type == "compression") {
    uint8_t method = 0;
    if (!bytes.Read(at, &method, 1)) return false;
    part->compression = method;
  } else if (name == "tiles" && type == "tiledesc") {
    int32_t width = 0, height = 0;
    if (!bytes.Int32(at, &width) || !bytes.Int32(at + 4, &height)) return false;
    part->tileWidth = uint32_t(width);
    part->tileHeight = uint32_t(height);
  } else if (name == "chunkCount" && type == "int") {
    int32_t count = 0;
    if (!bytes.Int32(at, &count) || count < 0) return false;
    part->chunkCount = count;
  } else if (name == "type" && type == "string") {
    char value[16] = {};
    const size_t n = size_t(std::min<int32_t>(size, int32_t(sizeof value)));
    if (!bytes.Read(at, value, n)) return false;
    const std::string text(value, n);
    part->tiledType = size == int32_t(n) && (text == "tiledimage" || text == "deeptile");
  }
  return true;
}

// Walks one header from `*at` to the byte after its end; false when it does
// not end within the file or the reader would part from the walk. `*empty`
// when it holds no attribute (the end of the headers of a multi-part file).
bool WalkExrHeader(ExrBytes& bytes, uint64_t* at, size_t nameLimit, int* attributes, ExrPart* part, bool* empty) {
  std::string name, type;
  *empty = true;
  while (true) {
    if (!bytes.Name(at, nameLimit, &name)) return false;
    if (name.empty()) return true;
    *empty = false;
    if (++*attributes > kExrMaxAttributes) return false;
    int32_t size = 0;
    if (!bytes.Name(at, nameLimit, &type) || !bytes.Int32(*at, &size)) return false;
    *at += 4;
    if (size < 0 || uint64_t(size) > bytes.Size() - *at) return false;
    const uint64_t value = *at;
    *at += uint64_t(size);
    if (!ExrValueIsSound(bytes, type, value, size, nameLimit) ||
        !NoteExrAttribute(bytes, name, type, value, size, part))
      return false;
  }
}

// The entries of a part's chunk offset table the reader reads at least: the
// chunk count the header states, and the scan-line chunks or the tiles of
// the full-resolution level of its data window.
uint64_t ExrChunksAtLeast(const ExrPart& part, bool tiled) {
  uint64_t chunks = uint64_t(part.chunkCount);
  if (!part.window || part.width <= 0 || part.height <= 0) return chunks;
  const auto perChunk = [](int64_t length, uint64_t step) { return (uint64_t(length) + step - 1) / step; };
  if (!tiled) {
    const bool known = part.compression < int(std::size(kExrLinesPerChunk));
    return std::max(chunks, perChunk(part.height, uint64_t(known ? kExrLinesPerChunk[part.compression] : 1)));
  }
  if (part.tileWidth == 0 || part.tileHeight == 0) return chunks;
  const uint64_t across = perChunk(part.width, part.tileWidth), down = perChunk(part.height, part.tileHeight);
  return std::max(chunks, down > UINT64_MAX / across ? UINT64_MAX : across * down);
}

bool ExrIsSound(ExrBytes& bytes) {
  static constexpr uint8_t kMagic[4] = {0x76, 0x2f, 0x31, 0x01};
  uint8_t head[8];
  if (!bytes.Read(0, head, 8) || std::memcmp(head, kMagic, 4) != 0) return false;
  const uint32_t version =
      uint32_t(head[4]) | uint32_t(head[5]) << 8 | uint32_t(head[6]) << 16 | uint32_t(head[7]) << 24;
  if ((version & 0xFFu) != 2 ||
      (version & ~(0xFFu | kExrTiled | kExrLongNames | kExrNonImage | kExrMultiPart)) != 0)
    return false;
  // The format allows 31 bytes without the long-names flag, but the library
  // reads up to 255 either way, and files with longer names open there.
  const size_t nameLimit = 255;
  const bool multiPart = (version & kExrMultiPart) != 0;
  uint64_t at = 8;
  int attributes = 0;
  std::vector<ExrPart> parts;
  while (true) {
    ExrPart part;
    bool empty = false;
    if (!WalkExrHeader(bytes, &at, nameLimit, &attributes, &part, &empty)) return false;
    if (multiPart && empty) break;
    parts.push_back(part);
    if (!multiPart) break;
  }
  if (parts.empty()) return false;
  // The chunk offset tables follow the headers, eight bytes an entry.
  const uint64_t room = (bytes.Size() - at) / 8 + kExrMissingChunks;
  uint64_t chunks = 0;
  for (const ExrPart& part : parts) {
    const uint64_t need = ExrChunksAtLeast(part, multiPart ? part.tiledType : (version & kExrTiled) != 0);
    if (need > room - chunks) return false;
    chunks += need;
  }
  return true;
}

}  // namespace

bool ExrHeaderIsSound(const uint8_t* data, size_t bytes) {
  if (!data) return false;
  ExrBytes source(data, bytes);
  return ExrIsSound(source);
}

bool ExrFileIsSound(const QString& path) {
  QFile file(path);
  // Unbuffered: the walk reads a few bytes at each attribute and seeks past
  // its value.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
  ExrBytes source(&file);
  return ExrIsSound(source);
}

// --- Picture size before decoding --------------------------------------------------------

namespace {
// The program's figures, where the decode helper decodes for it.
std::atomic<uint64_t> g_maxPixels{0}, g_availableBytes{0};
}  // namespace

void SetDecodeFigures(uint64_t maxPixels, uint64_t availableBytes) {
  g_maxPixels = maxPixels;
  g_availableBytes = availableBytes;
}

uint64_t DecodeAvailableBytes() {
  const uint64_t given = g_availableBytes;
  return given ? given : MP_OS_AvailableMemoryBytes();
}

uint64_t MaxDecodePixels() {
  if (const uint64_t given = g_maxPixels) return given;
  double megapixels = 0.0;
  for (int mode = MP_CALCMODE_CPU; mode <= MP_CALCMODE_OPENCL_GPU; ++mode)
    megapixels = std::max(megapixels, MP_UI_GetMaxPictureSize(mode));
  if (!(megapixels > 0.0)) megapixels = kCpuMaxAllocBytes / 12.0 / 1000000.0;
  return uint64_t(megapixels * 1000000.0);
}

namespace {

// Sums and products of declared sizes, at most UINT64_MAX.
uint64_t SaturatedSum(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }
uint64_t SaturatedProduct(uint64_t a, uint64_t b) { return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b; }

}  // namespace

uint64_t DecodeBytesNeeded(const SImageHeaderSize& size) {
  const uint64_t pixels = uint64_t(std::max(size.width, 0)) * uint64_t(std::max(size.height, 0));
  return SaturatedSum(SaturatedSum(SaturatedSum(size.bitmapBytes, pixels * 6u), size.decoderBytes),
                      SaturatedProduct(size.metadataBytes, kMetadataCopies));
}

uint64_t OpenWorkingSetBytes(const SImageHeaderSize& size) {
  const uint64_t pixels = uint64_t(std::max(size.width, 0)) * uint64_t(std::max(size.height, 0));
  return SaturatedSum(SaturatedSum(pixels * 48u + (uint64_t(256) << 20), size.decoderBytes),
                      SaturatedProduct(size.metadataBytes, kMetadataCopies));
}

namespace {

QString TooLargeMessage(uint64_t width, uint64_t height, uint64_t maxPixels) {
  const double pixels = double(width) * double(height);
  return QCoreApplication::translate("CLoadThread",
                                     "Das Bild ist mit %1 x %2 Pixeln (%3 Megapixel) zu groß: höchstens %4 "
                                     "Megapixel können geöffnet werden.")
      .arg(width)
      .arg(height)
      .arg(QString::number(pixels / 1e6, 'f', 1), QString::number(double(maxPixels) / 1e6, 'f', 1));
}

}  // namespace

bool ImageSizeAllowed(const SImageHeaderSize& size, uint64_t maxPixels, uint64_t availableBytes,
                      QString* message) {
  const uint64_t pixels = uint64_t(std::max(size.width, 0)) * uint64_t(std::max(size.height, 0));
  auto tr = [](const char* text) { return QCoreApplication::translate("CLoadThread", text); };
  const QString megapixels = QString::number(double(pixels) / 1e6, 'f', 1);
  if (pixels > maxPixels) {
    if (message) *message = TooLargeMessage(uint64_t(size.width), uint64_t(size.height), maxPixels);
    return false;
  }
  const uint64_t needed = DecodeBytesNeeded(size);
  if (availableBytes > 0 && needed > availableBytes) {
    if (message)
      *message = tr("Das Bild mit %1 x %2 Pixeln (%3 Megapixel) braucht zum Öffnen %4 MB "
                    "Arbeitsspeicher, frei sind %5 MB.")
                     .arg(size.width)
                     .arg(size.height)
                     .arg(megapixels)
                     .arg(needed >> 20)
                     .arg(availableBytes >> 20);
    return false;
  }
  if (!size.holdable) {
    if (message) *message = UndecodedImageMessage(size);
    return false;
  }
  return true;
}

QString UndecodedImageMessage(const SImageHeaderSize& size) {
  const uint64_t pixels = uint64_t(std::max(size.width, 0)) * uint64_t(std::max(size.height, 0));
  return QCoreApplication::translate("CLoadThread",
                                     "Das Bild mit %1 x %2 Pixeln (%3 Megapixel) konnte nicht gelesen werden: "
                                     "die Datei ist beschädigt oder unvollständig.")
      .arg(size.width)
      .arg(size.height)
      .arg(QString::number(double(pixels) / 1e6, 'f', 1));
}

namespace {

// Walks a JPEG's segments before its picture data as the decoder reads
// them: stray bytes between segments and fill bytes skipped, markers
// without a length passed over. visit(marker, at, length) gets each
// segment that has a length (at: its 0xFF) and returns whether to go on;
// the walk ends at the picture data, the end or a length below 2.
template <typename Visit>
void WalkJpegSegments(const uint8_t* d, size_t n, Visit visit) {
  size_t p = 2;
  while (p + 4 <= n) {
    if (d[p] != 0xFF || d[p + 1] == 0xFF) {
      ++p;
      continue;
    }
    const uint8_t marker = d[p + 1];
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      p += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return;
    const size_t length = size_t(d[p + 2]) << 8 | d[p + 3];
    if (length < 2 || !visit(marker, p, length)) return;
    p += 2 + length;
  }
}

}  // namespace

bool ReadJpegFrameSize(const uint8_t* d, size_t n, int* width, int* height, int* components) {
  if (!d || n < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
  bool found = false;
  WalkJpegSegments(d, n, [&](uint8_t marker, size_t p, size_t length) {
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (!frame) return true;
    if (length >= 8 && p + 10 <= n) {
      *height = int(d[p + 5]) << 8 | d[p + 6];
      *width = int(d[p + 7]) << 8 | d[p + 8];
      *components = d[p + 9];
      found = true;
    }
    return false;
  });
  return found;
}

EImageResolution ReadDeclaredResolution(const uint8_t* d, size_t n) {
  if (!d) return EImageResolution::eUnknown;
  if (n >= 4 && d[0] == 0xFF && d[1] == 0xD8) {
    // JPEG: the JFIF segment's density counts only with a unit (1 per inch,
    // 2 per centimetre); units 0 give the aspect alone.
    EImageResolution found = EImageResolution::eNone;
    WalkJpegSegments(d, n, [&](uint8_t marker, size_t p, size_t length) {
      if (marker != 0xE0 || length < 14 || p + 4 + 12 > n || std::memcmp(d + p + 4, "JFIF\0", 5) != 0) return true;
      const uint8_t unit = d[p + 11];
      const unsigned x = unsigned(d[p + 12]) << 8 | d[p + 13], y = unsigned(d[p + 14]) << 8 | d[p + 15];
      found = (unit == 1 || unit == 2) && x > 0 && y > 0 ? EImageResolution::eDeclared : EImageResolution::eNone;
      return false;
    });
    return found;
  }
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (n >= 8 && std::memcmp(d, kPng, 8) == 0) {
    // PNG: a pHYs chunk in metres (unit 1) before the picture data.
    size_t p = 8;
    while (p + 8 <= n) {
      const size_t length = size_t(d[p]) << 24 | size_t(d[p + 1]) << 16 | size_t(d[p + 2]) << 8 | d[p + 3];
      const uint8_t* type = d + p + 4;
      if (std::memcmp(type, "pHYs", 4) == 0)
        return length >= 9 && p + 8 + 9 <= n && d[p + 16] == 1 ? EImageResolution::eDeclared
                                                               : EImageResolution::eNone;
      if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0) break;
      if (length > n - p - 8) break;
      p += 12 + length;
    }
    return EImageResolution::eNone;
  }
  return EImageResolution::eUnknown;
}

EImageResolution ReadDeclaredResolution(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return EImageResolution::eUnknown;
  // The segments before a JPEG's picture data or a PNG's first IDAT: a
  // large EXIF or ICC segment may come first.
  const QByteArray head = file.read(1 << 20);
  return ReadDeclaredResolution(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()));
}

namespace {

uint64_t RowBytes(int width, int bitsPerPixel) {
  return (uint64_t(std::max(width, 0)) * uint64_t(bitsPerPixel) + 31u) / 32u * 4u;
}

// The APP segments before a JPEG's picture data that the library's reader
// keeps (EXIF and XMP, colour profile, IPTC).
uint64_t JpegMetadataBytes(const uint8_t* d, size_t n) {
  uint64_t kept = 0;
  WalkJpegSegments(d, n, [&](uint8_t marker, size_t, size_t length) {
    if (marker == 0xE1 || marker == 0xE2 || marker == 0xED) kept += length;
    return true;
  });
  return kept;
}

bool JpegSize(const uint8_t* data, size_t bytes, SImageHeaderSize* size) {
  int w = 0, h = 0, components = 0;
  if (!ReadJpegFrameSize(data, bytes, &w, &h, &components)) return false;
  size->width = w;
  size->height = h;
  size->bitmapBytes = RowBytes(w, std::clamp(components, 1, 4) * 8) * uint64_t(h);
  size->metadataBytes = JpegMetadataBytes(data, bytes);
  return true;
}

bool HeaderBitmapSize(FIBITMAP* header, SImageHeaderSize* size) {
  if (!header) return false;
  size->width = int(std::min<unsigned>(FreeImage_GetWidth(header), unsigned(INT32_MAX)));
  size->height = int(std::min<unsigned>(FreeImage_GetHeight(header), unsigned(INT32_MAX)));
  size->bitmapBytes = uint64_t(FreeImage_GetPitch(header)) * uint64_t(size->height);
  FreeImage_Unload(header);
  return true;
}

// A run-length Targa holds at most 128 pixels in a packet of a header byte
// and one pixel value: the bytes after its header and colour map must hold
// that many packets. (The decoder reads byte by byte, also past the end of
// the file: a kilobyte declaring 15 megapixels kept it busy for 37 s.)
// Uncompressed data is read at once: the file must hold all of it, or the
// rows it lacks would be shown as rows of nothing.
bool TargaDataFits(const uint8_t* d, size_t bytes) {
  if (bytes < size_t(kTargaHeaderSize)) return true;  // refused as unsound before
  const uint8_t type = d[2];
  const bool coded = type >= 9 && type <= 11;
  if (!coded && (type < 1 || type > 3)) return true;
  const uint64_t mapBytes = d[1] == 1 ? uint64_t(d[5] | d[6] << 8) * ((uint64_t(d[7]) + 7) / 8) : 0;
  const uint64_t start = uint64_t(kTargaHeaderSize) + d[0] + mapBytes;
  const uint64_t pixels = uint64_t(d[12] | d[13] << 8) * uint64_t(d[14] | d[15] << 8);
  const uint64_t pixel = std::max<uint64_t>(1, (uint64_t(d[16]) + 7) / 8);
  const uint64_t data = coded ? (pixels + 127) / 128 * (1 + pixel) : pixels * pixel;
  return start <= bytes && data <= bytes - start;
}

// An uncompressed BMP (plain or with bit fields) holds its rows, each padded
// to four bytes, from its data offset: a file without all of them is cut
// (its rows would be shown as rows of nothing).
bool BmpDataFits(const uint8_t* d, size_t bytes) {
  if (bytes < 14 + 12 || d[0] != 'B' || d[1] != 'M') return true;
  const auto u16 = [&](size_t at) { return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8; };
  const auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
  const uint64_t offset = u32(10), header = u32(14);
  uint64_t width = 0, height = 0, bits = 0, compression = 0;
  if (header == 12) {
    width = u16(18), height = u16(20), bits = u16(24);
  } else if (header >= 40 && bytes >= 14 + 40) {
    width = uint64_t(std::abs(int64_t(int32_t(u32(18)))));
    height = uint64_t(std::abs(int64_t(int32_t(u32(22)))));
    bits = u16(28), compression = u32(30);
  } else {
    return true;
  }
  if (offset == 0 || (compression != 0 && compression != 3 && compression != 6)) return true;
  if (width == 0 || height == 0) return true;
  // Some writers leave out the last row's padding.
  const uint64_t rowBits = SaturatedProduct(width, bits), row = (rowBits / 32 + (rowBits % 32 != 0)) * 4;
  const uint64_t data = SaturatedSum(SaturatedProduct(row, height - 1), (rowBits + 7) / 8);
  return offset <= bytes && data <= bytes - offset;
}

// What the library's TIFF reader takes of one directory: the image, its
// bitmap (the library keeps at most four samples a pixel), the strip or tile
// it decodes into, and the bytes its uncompressed samples need in the file.
struct STiffImage {
  uint64_t width = 0, height = 0;
  uint64_t bitmapBytes = 0;
  uint64_t bufferBytes = 0;
  bool holdable = true;
};

template <typename T>
T TiffField(TIFF* tif, ttag_t tag, T fallback) {
  T value = fallback;
  return TIFFGetFieldDefaulted(tif, tag, &value) == 1 ? value : fallback;
}

bool ReadTiffImage(TIFF* tif, uint64_t fileBytes, STiffImage* image) {
  uint32_t w = 0, h = 0;
  if (TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w) != 1 || TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h) != 1)
    return false;
  const uint64_t samples = std::max<uint16_t>(TiffField<uint16_t>(tif, TIFFTAG_SAMPLESPERPIXEL, 1), 1);
  const uint64_t bits = std::max<uint16_t>(TiffField<uint16_t>(tif, TIFFTAG_BITSPERSAMPLE, 1), 1);
  const bool planar = TiffField<uint16_t>(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) == PLANARCONFIG_SEPARATE;
  // The samples of one stored pixel: one plane's, or all of them.
  const uint64_t stored = planar ? 1 : samples;
  const auto rowBytes = [&](uint64_t pixels) {
    return SaturatedSum(SaturatedProduct(SaturatedProduct(pixels, stored), bits), 7) / 8;
  };
  uint64_t data = 0;
  if (TIFFIsTiled(tif)) {
    const uint64_t tw = std::max<uint32_t>(TiffField<uint32_t>(tif, TIFFTAG_TILEWIDTH, 1), 1);
    const uint64_t tl = std::max<uint32_t>(TiffField<uint32_t>(tif, TIFFTAG_TILELENGTH, 1), 1);
    image->bufferBytes = SaturatedProduct(rowBytes(tw), tl);
    const uint64_t tiles = SaturatedProduct((uint64_t(w) + tw - 1) / tw, (uint64_t(h) + tl - 1) / tl);
    data = SaturatedProduct(SaturatedProduct(tiles, image->bufferBytes), planar ? samples : 1);
  } else {
    // The library splits one large uncompressed strip into strips of rows
    // as it reads the directory: the strip it decodes is what it says.
    const uint64_t rows =
        std::clamp<uint64_t>(TiffField<uint32_t>(tif, TIFFTAG_ROWSPERSTRIP, h), 1, std::max<uint32_t>(h, 1));
    image->bufferBytes = SaturatedProduct(rowBytes(w), rows);
    data = SaturatedProduct(SaturatedProduct(rowBytes(w), h), planar ? samples : 1);
  }
  image->width = w;
  image->height = h;
  const uint64_t bitmapBits = SaturatedProduct(SaturatedProduct(w, std::min<uint64_t>(samples, 4)), bits);
  image->bitmapBytes = SaturatedProduct(SaturatedSum(bitmapBits, 31) / 32 * 4, h);
  // Stored samples must lie in the file; compressed ones expand at most some
  // thousand times (deflate 1032, LZW about 2700, zstd 32768): 65536 is
  // beyond every coding of samples but the bilevel ones, whose pictures take
  // a bit a pixel.
  constexpr uint64_t kMostExpansion = 65536;
  const bool uncompressed = TiffField<uint16_t>(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE) == COMPRESSION_NONE;
  const bool bilevel = bits == 1 && samples == 1;
  image->holdable = uncompressed ? data <= fileBytes : bilevel || data / kMostExpansion <= fileBytes;
  return true;
}

// The metadata blocks of a TIFF's first directory that lie in the file and
// that the library's reader copies: XMP, IPTC, image resources, colour
// profile and a layered editor's image data. Walked over the directory's
// entries, as the TIFF library does not load a block beyond its allocation
// limit and so cannot tell its size.
uint64_t TiffMetadataBytes(const uint8_t* d, size_t n) {
  if (n < 8) return 0;
  const bool little = d[0] == 'I' && d[1] == 'I';
  if (!little && !(d[0] == 'M' && d[1] == 'M')) return 0;
  const auto u16 = [&](size_t at) {
    return little ? uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 : uint32_t(d[at]) << 8 | d[at + 1];
  };
  const auto u32 = [&](size_t at) {
    return little ? u16(at) | uint32_t(u16(at + 2)) << 16 : uint32_t(u16(at)) << 16 | u16(at + 2);
  };
  if (u16(2) != 42) return 0;
  const size_t directory = u32(4);
  if (directory < 8 || directory > n - 2) return 0;
  static constexpr uint32_t kTypeBytes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
  uint64_t kept = 0;
  const uint32_t entries = u16(directory);
  for (uint32_t i = 0; i < entries; ++i) {
    const size_t e = directory + 2 + size_t(i) * 12;
    if (e + 12 > n) break;
    const uint32_t tag = u16(e), type = u16(e + 2);
    if (tag != 700 && tag != 33723 && tag != 34377 && tag != 34675 && tag != 37724) continue;
    if (type == 0 || type >= std::size(kTypeBytes)) continue;
    const uint64_t bytes = uint64_t(u32(e + 4)) * kTypeBytes[type];
    if (bytes > 4 && (u32(e + 8) > n || bytes > n - u32(e + 8))) continue;  // not in the file: not read
    // Blocks beyond these are left out of the decode (LoadTiffBitmap).
    if (bytes > (tag == 34675 ? kProfileLimit : kMetadataKindLimit)) continue;
    kept = SaturatedSum(kept, bytes);
  }
  return kept;
}

// The size of a TIFF from its directories, read with the TIFF library
// itself: the image library's header read also reads the thumbnail it keeps
// with the picture (the first sub-image) in full, 3 GB for a DNG mosaic of
// 16777280 x 48 declared in 3 KB. The larger of the two is the size; the
// decoder holds the larger strip and the thumbnail's bitmap besides.
bool TiffHeaderSize(const uint8_t* data, size_t bytes, SImageHeaderSize* size) {
  // The directories' own tables: a few megabytes for the largest files.
  const CTiffInMemory file(data, bytes, uint64_t(64) << 20);
  TIFF* tif = file.tiff();
  STiffImage main, thumbnail;
  if (!tif || !ReadTiffImage(tif, bytes, &main)) return false;
  uint16_t count = 0;
  uint64_t* offsets = nullptr;
  if (TIFFGetField(tif, TIFFTAG_SUBIFD, &count, &offsets) == 1 && count > 0 && offsets &&
      TIFFSetSubDirectory(tif, offsets[0]) == 1 && !ReadTiffImage(tif, bytes, &thumbnail))
    thumbnail = STiffImage();
  const STiffImage& larger = thumbnail.width * thumbnail.height > main.width * main.height ? thumbnail : main;
  size->width = int(std::min<uint64_t>(larger.width, INT32_MAX));
  size->height = int(std::min<uint64_t>(larger.height, INT32_MAX));
  size->bitmapBytes = larger.bitmapBytes;
  size->decoderBytes = SaturatedSum(std::max(main.bufferBytes, thumbnail.bufferBytes),
                                    (&larger == &main ? thumbnail : main).bitmapBytes);
  size->holdable = main.holdable && thumbnail.holdable;
  size->metadataBytes = TiffMetadataBytes(data, bytes);
  return true;
}

// A TIFF-shaped camera file whose header the RAW library does not read is
// sized as the TIFF its directories declare (as the image library's own
// detection would have taken it for a TIFF).
bool TiffShapedRawSize(const uint8_t* data, size_t bytes, SImageHeaderSize* size) {
  const bool tiff = bytes >= 4 && ((data[0] == 'I' && data[1] == 'I' && data[2] == 42 && data[3] == 0) ||
                                   (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && data[3] == 42));
  return tiff && TiffHeaderSize(data, bytes, size);
}

// Whether a binary portable pixmap or float map holds the rows its header
// declares: their loaders read the rows as stored (the float map's through
// a line buffer of its own) whatever the file holds. Three numbers after
// the magic (width, height, and the largest value or the scale), then one
// white-space byte; comments only in a pixmap's header.
bool PortableDataFits(const uint8_t* d, size_t n, bool floats) {
  size_t at = 2;
  double numbers[3] = {0, 0, 0};
  for (double& number : numbers) {
    for (;;) {
      while (at < n && std::isspace(d[at])) ++at;
      if (at < n && d[at] == '#' && !floats) {
        while (at < n && d[at] != '\n') ++at;
        continue;
      }
      break;
    }
    const size_t start = at;
    while (at < n && !std::isspace(d[at])) ++at;
    const std::string text(reinterpret_cast<const char*>(d + start), at - start);
    number = std::strtod(text.c_str(), nullptr);
  }
  ++at;  // the white space that ends the header
  const uint64_t w = uint64_t(std::max(numbers[0], 0.0)), h = uint64_t(std::max(numbers[1], 0.0));
  const uint64_t channels = floats ? (d[1] == 'F' ? 3 : 1) : 3;
  const uint64_t sample = floats ? 4 : numbers[2] > 255 ? 2 : 1;
  const uint64_t rows = SaturatedProduct(SaturatedProduct(w, h), channels * sample);
  return at <= n && rows <= n - at;
}

// Adds what the header declares beyond the library's size, by format.
void AddDeclared(int format, const uint8_t* data, size_t bytes, SImageHeaderSize* size) {
  if ((format == FIF_PPMRAW || format == FIF_PPM) && bytes >= 2 && data[0] == 'P' && data[1] == '6') {
    size->holdable = PortableDataFits(data, bytes, false);
  } else if (format == FIF_PFM && bytes >= 2) {
    size->holdable = PortableDataFits(data, bytes, true);
  } else if (format == FIF_TARGA) {
    size->holdable = TargaDataFits(data, bytes);
  } else if (format == FIF_BMP) {
    size->holdable = BmpDataFits(data, bytes);
  } else if (format == FIF_RAW) {
    SRawDeclared raw;
    if (ReadRawDeclared(data, bytes, &raw)) {
      size->decoderBytes = raw.decoderBytes;
      size->holdable = raw.holdable;
    }
  }
}

}  // namespace

bool ReadImageHeaderSize(int format, const uint8_t* data, size_t bytes, SImageHeaderSize* size) {
  if (!data || !size || bytes == 0 || bytes > size_t(UINT32_MAX)) return false;
  const SInputFormat* row = InputFormatRow(format);
  if (!row) return false;
  switch (row->sizeReader) {
    case ESizeReader::eJpegFrame: return JpegSize(data, bytes, size);
    case ESizeReader::eTiffDirectory: return TiffHeaderSize(data, bytes, size);
    case ESizeReader::eLibraryHeader:
    case ESizeReader::eRawMosaic: break;
    default: return ReadLibraryOnlyHeaderSize(row->sizeReader, data, bytes, size);
  }
  const bool raw = row->sizeReader == ESizeReader::eRawMosaic;
  if (format == FIF_TARGA && !TargaHeaderIsSound(QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                                         qsizetype(std::min<size_t>(bytes, 18))),
                                                 qint64(bytes)))
    return false;
  if (format == FIF_EXR && !ExrHeaderIsSound(data, bytes)) return false;
  if (raw && !RawThumbnailIsSound(data, bytes)) return false;
  if (SBmpPlain plain; format == FIF_BMP && BmpWithPlainHeader(data, bytes, &plain))
    return !plain.codedPicture && !plain.bytes.isEmpty() &&
           ReadImageHeaderSize(FIF_BMP, reinterpret_cast<const uint8_t*>(plain.bytes.constData()),
                               size_t(plain.bytes.size()), size);
  FIMEMORY* memory = FreeImage_OpenMemory(const_cast<BYTE*>(data), DWORD(bytes));
  if (!memory) return false;
  FIBITMAP* header = FreeImage_LoadFromMemory(FREE_IMAGE_FORMAT(format), memory, FIF_LOAD_NOPIXELS);
  FreeImage_CloseMemory(memory);
  if (!HeaderBitmapSize(header, size)) return raw && TiffShapedRawSize(data, bytes, size);
  AddDeclared(format, data, bytes, size);
  return true;
}

bool InProcess::ReadImageHeaderSize(int format, const QString& path, SImageHeaderSize* size) {
  const SInputFormat* row = InputFormatRow(format);
  if (!size || !row) return false;
  const ESizeReader reader = row->sizeReader;
  if (reader == ESizeReader::eJpegFrame) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4) return false;
    const uchar* mapped = file.map(0, file.size());
    if (mapped) return JpegSize(mapped, size_t(file.size()), size);
    const QByteArray bytes = file.readAll();
    return JpegSize(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), size);
  }
  const bool raw = reader == ESizeReader::eRawMosaic;
  if (reader != ESizeReader::eTiffDirectory && reader != ESizeReader::eLibraryHeader && !raw) {
    // Read from the file's bytes, mapped.
    QFile file(path);
    const uchar* mapped = file.open(QIODevice::ReadOnly) && file.size() > 0 ? file.map(0, file.size()) : nullptr;
    return mapped && ReadLibraryOnlyHeaderSize(reader, mapped, size_t(file.size()), size);
  }
  if (format == FIF_TARGA && !TargaFileIsSound(path)) return false;
  if (format == FIF_EXR && !ExrFileIsSound(path)) return false;
  if (raw && !::RawThumbnailIsSound(path)) return false;
  // The sizes a TIFF, a Targa or a RAW file declares beyond the library's
  // header are read from its bytes, mapped, not read.
  QFile file(path);
  const bool own = format == FIF_TIFF || format == FIF_TARGA || format == FIF_RAW || format == FIF_BMP ||
                   format == FIF_PPMRAW || format == FIF_PPM || format == FIF_PFM;
  const uchar* mapped =
      own && file.open(QIODevice::ReadOnly) && file.size() > 0 ? file.map(0, file.size()) : nullptr;
  if (reader == ESizeReader::eTiffDirectory) return mapped && TiffHeaderSize(mapped, size_t(file.size()), size);
  if (format == FIF_BMP && mapped) return ReadImageHeaderSize(format, mapped, size_t(file.size()), size);
  const QByteArray native = QFile::encodeName(path);
  if (!HeaderBitmapSize(FreeImage_Load(FREE_IMAGE_FORMAT(format), native.constData(), FIF_LOAD_NOPIXELS), size))
    return raw && mapped && TiffShapedRawSize(mapped, size_t(file.size()), size);
  if (mapped) AddDeclared(format, mapped, size_t(file.size()), size);
  return true;
}

namespace {

uint32_t Le32At(const uint8_t* d) {
  return uint32_t(d[0]) | uint32_t(d[1]) << 8 | uint32_t(d[2]) << 16 | uint32_t(d[3]) << 24;
}

// The canvas a WebP's first chunk declares (lossy, lossless or extended).
bool WebpDeclaredSize(const uint8_t* d, size_t n, int64_t* w, int64_t* h) {
  if (n < 30 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WEBP", 4) != 0) return false;
  const uint8_t* chunk = d + 12;
  if (std::memcmp(chunk, "VP8 ", 4) == 0 && d[23] == 0x9d && d[24] == 0x01 && d[25] == 0x2a) {
    *w = (d[26] | d[27] << 8) & 0x3fff;
    *h = (d[28] | d[29] << 8) & 0x3fff;
  } else if (std::memcmp(chunk, "VP8L", 4) == 0 && d[20] == 0x2f) {
    const uint32_t bits = Le32At(d + 21);
    *w = int64_t(bits & 0x3fff) + 1;
    *h = int64_t(bits >> 14 & 0x3fff) + 1;
  } else if (std::memcmp(chunk, "VP8X", 4) == 0) {
    *w = int64_t(d[24] | d[25] << 8 | d[26] << 16) + 1;
    *h = int64_t(d[27] | d[28] << 8 | d[29] << 16) + 1;
  } else {
    return false;
  }
  return true;
}

// The data window an OpenEXR header names, found by its attribute's name
// and type (the header around it may be damaged).
bool ExrDeclaredSize(const uint8_t* d, size_t n, int64_t* w, int64_t* h) {
  static constexpr char kWindow[] = "dataWindow\0box2i\0\x10\0\0\0";
  constexpr size_t kLength = sizeof kWindow - 1;
  if (n < 8 || d[0] != 0x76 || d[1] != 0x2f || d[2] != 0x31 || d[3] != 0x01) return false;
  const uint8_t* end = d + n;
  const uint8_t* at = std::search(d + 8, end, kWindow, kWindow + kLength);
  if (at == end || size_t(end - at) < kLength + 16) return false;
  at += kLength;
  const auto value = [&](int i) { return int64_t(int32_t(Le32At(at + 4 * i))); };
  *w = value(2) - value(0) + 1;
  *h = value(3) - value(1) + 1;
  return true;
}

}  // namespace

namespace {

uint32_t Be32At(const uint8_t* d) {
  return uint32_t(d[0]) << 24 | uint32_t(d[1]) << 16 | uint32_t(d[2]) << 8 | d[3];
}

// The width and height of a PNG's header chunk, as the file writes them.
bool PngDeclaredSize(const uint8_t* d, size_t n, int64_t* w, int64_t* h) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (n < 24 || std::memcmp(d, kPng, 8) != 0 || std::memcmp(d + 12, "IHDR", 4) != 0) return false;
  *w = Be32At(d + 16);
  *h = Be32At(d + 20);
  return true;
}

// The width and height entries of a TIFF's first directory.
bool TiffDeclaredSize(const uint8_t* d, size_t n, int64_t* w, int64_t* h) {
  if (n < 8) return false;
  const bool little = d[0] == 'I' && d[1] == 'I';
  if (!little && !(d[0] == 'M' && d[1] == 'M')) return false;
  const auto u16 = [&](size_t at) {
    return little ? uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 : uint32_t(d[at]) << 8 | d[at + 1];
  };
  const auto u32 = [&](size_t at) {
    return little ? u16(at) | uint32_t(u16(at + 2)) << 16 : uint32_t(u16(at)) << 16 | u16(at + 2);
  };
  if (u16(2) != 42) return false;
  const size_t directory = u32(4);
  if (directory < 8 || directory > n - 2) return false;
  int64_t width = -1, height = -1;
  for (uint32_t i = 0; i < u16(directory); ++i) {
    const size_t e = directory + 2 + size_t(i) * 12;
    if (e + 12 > n) break;
    const uint32_t tag = u16(e), type = u16(e + 2);
    const int64_t value = type == 3 ? int64_t(u16(e + 8)) : type == 4 ? int64_t(u32(e + 8)) : -1;
    if (tag == 256) width = value;
    if (tag == 257) height = value;
  }
  if (width < 0 || height < 0) return false;
  *w = width;
  *h = height;
  return true;
}

// The size fields of a header the readers above refuse, as the file writes
// them.
bool DeclaredDimensions(int format, const uint8_t* data, size_t bytes, int64_t* w, int64_t* h) {
  return (format == FIF_WEBP && WebpDeclaredSize(data, bytes, w, h)) ||
         (format == FIF_EXR && ExrDeclaredSize(data, bytes, w, h)) ||
         (format == FIF_PNG && PngDeclaredSize(data, bytes, w, h)) ||
         (format == FIF_TIFF && TiffDeclaredSize(data, bytes, w, h));
}

}  // namespace

namespace {

// The size fields alone, as the file writes them.
bool DeclaredFieldsSize(int format, const uint8_t* data, size_t bytes, SImageHeaderSize* size) {
  int64_t w = 0, h = 0;
  if (!DeclaredDimensions(format, data, bytes, &w, &h) || w < 1 || h < 1 || w > INT32_MAX || h > INT32_MAX)
    return false;
  *size = SImageHeaderSize();
  size->width = int(w);
  size->height = int(h);
  size->holdable = false;
  return true;
}

}  // namespace

bool ReadDeclaredImageSize(int format, const QString& path, SImageHeaderSize* size) {
  if (ReadImageHeaderSize(format, path, size)) return true;
  if (format != FIF_WEBP && format != FIF_EXR && format != FIF_PNG && format != FIF_TIFF) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() <= 0) return false;
  // A TIFF's directory may lie anywhere in it: the file is mapped. The
  // header read above was the library's (in the decode helper); these are
  // the program's own fields.
  if (const uchar* mapped = file.map(0, file.size()))
    return DeclaredFieldsSize(format, mapped, size_t(file.size()), size);
  const QByteArray head = file.read(1 << 16);
  return DeclaredFieldsSize(format, reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()), size);
}

namespace {

// The refusal of a header whose size fields the readers refuse but which
// still names a size (a damaged file, a size beyond what its library or an
// int holds): too large, or a picture that cannot be decoded.
bool DeclaredFieldsRefusal(int format, const QString& path, QString* message) {
  int64_t w = 0, h = 0;
  QFile file(path);
  const uchar* mapped = file.open(QIODevice::ReadOnly) && file.size() > 0 ? file.map(0, file.size()) : nullptr;
  if (!mapped || !DeclaredDimensions(format, mapped, size_t(file.size()), &w, &h) || w <= 0 || h <= 0)
    return false;
  if (message) {
    const uint64_t pixels = uint64_t(w) * uint64_t(h);
    *message = pixels > MaxDecodePixels() || w > INT32_MAX || h > INT32_MAX
                   ? TooLargeMessage(uint64_t(w), uint64_t(h), MaxDecodePixels())
                   : UndecodedImageMessage(SImageHeaderSize{int(w), int(h), 0});
  }
  return true;
}

}  // namespace

bool DeclaredSizeRefusal(int format, const QString& path, QString* refusal) {
  SImageHeaderSize declared;
  if (!ReadDeclaredImageSize(format, path, &declared) || declared.width <= 0 || declared.height <= 0)
    return DeclaredFieldsRefusal(format, path, refusal);
  declared.holdable = false;
  ImageSizeAllowed(declared, MaxDecodePixels(), 0, refusal);
  return true;
}

bool InputFileIsWhole(int format, const QString& path, QString* message, const SInputVerdict* given) {
  const SInputVerdict verdict = given ? *given : InputVerdictOf(path, DecodedFileName(path));
  const bool cut = verdict.kind == EInputKind::eEmpty ||
                   (verdict.kind == EInputKind::eCut && verdict.format && verdict.format->decoder == format);
  if (cut && message) *message = InputRefusal(verdict);
  return !cut;
}

bool JpegEndsBeforeFrame(const uint8_t* d, size_t n) {
  if (!d || n < 2 || d[0] != 0xFF || d[1] != 0xD8) return false;
  bool frame = false, cut = false;
  size_t last = 2;
  WalkJpegSegments(d, n, [&](uint8_t marker, size_t p, size_t length) {
    last = p + 2 + length;
    if (last > n) cut = true;
    frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    return !frame && !cut;
  });
  // The walk ran out of bytes: in a segment, or with none left for the next.
  return cut || (!frame && last + 4 > n);
}

QString CutHeaderMessage(uint64_t bytes) {
  return QCoreApplication::translate("CLoadThread", "Die Datei endet nach %1 Bytes, bevor ihr Bild beginnt.")
      .arg(bytes);
}

namespace {

// The image library's name of a format ("?" for none).
QString FormatNameOf(int format) {
  const char* name = format >= 0 && format < FreeImage_GetFIFCount()
                         ? FreeImage_GetFormatFromFIF(FREE_IMAGE_FORMAT(format))
                         : nullptr;
  return QString::fromLatin1(name ? name : "?");
}

}  // namespace

QString DamagedHeaderMessage(int format) {
  return QCoreApplication::translate("CLoadThread",
                                     "Die Datei ist beschädigt: ihr %1-Kopf lässt sich nicht lesen.")
      .arg(FormatNameOf(format));
}

QString UnsafeLayoutMessage(int format) {
  return QCoreApplication::translate("CLoadThread",
                                     "Das Programm öffnet dieses %1-Bild nicht: der Dekodierer des Formats kann "
                                     "es nicht sicher lesen.")
      .arg(FormatNameOf(format));
}

QString UnknownImageSizeMessage(int format) {
  return QCoreApplication::translate("CLoadThread",
                                     "Das Bild wurde nicht geöffnet: die Bildgröße dieser %1-Datei lässt sich "
                                     "vor dem Dekodieren nicht lesen (die Datei ist beschädigt oder von einer "
                                     "Art, deren Größe erst das Dekodieren zeigt).")
      .arg(FormatNameOf(format));
}

bool ImageFileSizeAllowed(int format, const QString& path, QString* message, const SInputVerdict* verdict) {
  if (format < 0 || format >= FreeImage_GetFIFCount() || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format)))
    return true;  // nothing is decoded
  // A file shorter than its loader reads: the picture would be made of
  // memory the file never filled.
  if (!InputFileIsWhole(format, path, message, verdict)) return false;
  SImageHeaderSize size;
  if (ReadImageHeaderSize(format, path, &size))
    return ImageSizeAllowed(size, MaxDecodePixels(), DecodeAvailableBytes(), message);
  // The header the readers refuse may still name the size (a damaged file,
  // a size beyond what its library accepts).
  if (DeclaredFieldsRefusal(format, path, message)) return false;
  QFile file(path);
  const uchar* mapped = file.open(QIODevice::ReadOnly) && file.size() > 0 ? file.map(0, file.size()) : nullptr;
  if (SBmpPlain plain; mapped && format == FIF_BMP && BmpWithPlainHeader(mapped, size_t(file.size()), &plain) &&
                       plain.codedPicture) {
    if (message)
      *message = QCoreApplication::translate("CLoadThread",
                                             "Das Bild wurde nicht geöffnet: diese BMP-Datei enthält ein JPEG- "
                                             "oder PNG-Bild, das nicht gelesen werden kann.");
    return false;
  }
  if (message) *message = UnknownImageSizeMessage(format);
  return false;
}
