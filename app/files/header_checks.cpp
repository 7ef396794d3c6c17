#include "files/header_checks.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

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

// --- Picture size before decoding --------------------------------------------------------

uint64_t MaxDecodePixels() {
  double megapixels = 0.0;
  for (int mode = MP_CALCMODE_CPU; mode <= MP_CALCMODE_OPENCL_GPU; ++mode)
    megapixels = std::max(megapixels, MP_UI_GetMaxPictureSize(mode));
  if (!(megapixels > 0.0)) megapixels = kCpuMaxAllocBytes / 12.0 / 1000000.0;
  return uint64_t(megapixels * 1000000.0);
}

uint64_t DecodeBytesNeeded(const SImageHeaderSize& size) {
  const uint64_t pixels = uint64_t(std::max(size.width, 0)) * uint64_t(std::max(size.height, 0));
  return size.bitmapBytes + pixels * 6u;
}

bool ImageSizeAllowed(const SImageHeaderSize& size, uint64_t maxPixels, uint64_t availableBytes,
                      QString* message) {
  const uint64_t pixels = uint64_t(std::max(size.width, 0)) * uint64_t(std::max(size.height, 0));
  auto tr = [](const char* text) { return QCoreApplication::translate("CLoadThread", text); };
  const QString megapixels = QString::number(double(pixels) / 1e6, 'f', 1);
  if (pixels > maxPixels) {
    if (message)
      *message = tr("Das Bild ist mit %1 x %2 Pixeln (%3 Megapixel) zu groß: höchstens %4 Megapixel "
                    "können geöffnet werden.")
                     .arg(size.width)
                     .arg(size.height)
                     .arg(megapixels, QString::number(double(maxPixels) / 1e6, 'f', 1));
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
  return true;
}

bool ReadJpegFrameSize(const uint8_t* d, size_t n, int* width, int* height, int* components) {
  if (!d || n < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
  size_t p = 2;
  while (p + 4 <= n) {
    if (d[p] != 0xFF) {  // stray bytes between segments, as the decoder skips them
      ++p;
      continue;
    }
    const uint8_t marker = d[p + 1];
    if (marker == 0xFF) {  // fill byte
      ++p;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      p += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // no frame before the picture data
    const size_t length = size_t(d[p + 2]) << 8 | d[p + 3];
    if (length < 2) return false;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 8 || p + 10 > n) return false;
      *height = int(d[p + 5]) << 8 | d[p + 6];
      *width = int(d[p + 7]) << 8 | d[p + 8];
      *components = d[p + 9];
      return true;
    }
    p += 2 + length;
  }
  return false;
}

namespace {

uint64_t RowBytes(int width, int bitsPerPixel) {
  return (uint64_t(std::max(width, 0)) * uint64_t(bitsPerPixel) + 31u) / 32u * 4u;
}

bool JpegSize(const uint8_t* data, size_t bytes, SImageHeaderSize* size) {
  int w = 0, h = 0, components = 0;
  if (!ReadJpegFrameSize(data, bytes, &w, &h, &components)) return false;
  size->width = w;
  size->height = h;
  size->bitmapBytes = RowBytes(w, std::clamp(components, 1, 4) * 8) * uint64_t(h);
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

}  // namespace

bool ReadImageHeaderSize(int format, const uint8_t* data, size_t bytes, SImageHeaderSize* size) {
  if (!data || !size || bytes == 0 || bytes > size_t(UINT32_MAX)) return false;
  if (format == FIF_JPEG) return JpegSize(data, bytes, size);
  if (format < 0 || !FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(format))) return false;
  if (format == FIF_TARGA && !TargaHeaderIsSound(QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                                         qsizetype(std::min<size_t>(bytes, 18))),
                                                 qint64(bytes)))
    return false;
  FIMEMORY* memory = FreeImage_OpenMemory(const_cast<BYTE*>(data), DWORD(bytes));
  if (!memory) return false;
  FIBITMAP* header = FreeImage_LoadFromMemory(FREE_IMAGE_FORMAT(format), memory, FIF_LOAD_NOPIXELS);
  FreeImage_CloseMemory(memory);
  return HeaderBitmapSize(header, size);
}

bool ReadImageHeaderSize(int format, const QString& path, SImageHeaderSize* size) {
  if (!size) return false;
  if (format == FIF_JPEG) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4) return false;
    const uchar* mapped = file.map(0, file.size());
    if (mapped) return JpegSize(mapped, size_t(file.size()), size);
    const QByteArray bytes = file.readAll();
    return JpegSize(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), size);
  }
  if (format < 0 || !FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(format))) return false;
  if (format == FIF_TARGA && !TargaFileIsSound(path)) return false;
  const QByteArray native = QFile::encodeName(path);
  return HeaderBitmapSize(FreeImage_Load(FREE_IMAGE_FORMAT(format), native.constData(), FIF_LOAD_NOPIXELS), size);
}

bool ImageFileSizeAllowed(int format, const QString& path, QString* message) {
  SImageHeaderSize size;
  if (!ReadImageHeaderSize(format, path, &size)) return true;
  return ImageSizeAllowed(size, MaxDecodePixels(), MP_OS_AvailableMemoryBytes(), message);
}
