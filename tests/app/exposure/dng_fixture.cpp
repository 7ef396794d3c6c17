#include "app/exposure/dng_fixture.h"

#include <FreeImage.h>

#include <QFile>

#include <algorithm>
#include <map>

namespace extest {
namespace {

enum EType : uint16_t { kByte = 1, kAscii = 2, kShort = 3, kLong = 4, kRational = 5, kSRational = 10 };

// One image file directory: entries by tag (written in tag order), values
// that do not fit four bytes placed after the directory.
class CIfd {
 public:
  void Add(uint16_t tag, EType type, std::vector<uint32_t> values) { m_entries[tag] = {type, std::move(values)}; }
  void Text(uint16_t tag, const QString& text) {
    std::vector<uint32_t> bytes;
    for (char c : text.toLatin1()) bytes.push_back(uint8_t(c));
    bytes.push_back(0);
    Add(tag, kAscii, bytes);
  }
  // Bytes of the directory at `offset` (the next-directory link 0); the
  // offsets of its out-of-line values follow it.
  QByteArray Build(uint32_t offset) const {
    QByteArray dir, extra;
    const uint32_t extraAt = offset + 2 + uint32_t(m_entries.size()) * 12 + 4;
    Put16(dir, uint16_t(m_entries.size()));
    for (const auto& [tag, entry] : m_entries) {
      const QByteArray data = Values(entry.type, entry.values);
      Put16(dir, tag);
      Put16(dir, entry.type);
      const uint32_t count = entry.type == kRational || entry.type == kSRational
                                 ? uint32_t(entry.values.size() / 2)
                                 : uint32_t(entry.values.size());
      Put32(dir, count);
      if (data.size() <= 4) {
        dir.append(data);
        dir.append(QByteArray(4 - data.size(), '\0'));
      } else {
        Put32(dir, extraAt + uint32_t(extra.size()));
        extra.append(data);
        if (extra.size() % 2) extra.append('\0');
      }
    }
    Put32(dir, 0);
    return dir + extra;
  }

  static void Put16(QByteArray& out, uint16_t v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
  }
  static void Put32(QByteArray& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
  }

 private:
  struct SEntry {
    EType type;
    std::vector<uint32_t> values;
  };
  static QByteArray Values(EType type, const std::vector<uint32_t>& values) {
    QByteArray out;
    for (uint32_t v : values) {
      if (type == kByte || type == kAscii) out.append(char(v));
      else if (type == kShort) Put16(out, uint16_t(v));
      else Put32(out, v);
    }
    return out;
  }
  std::map<uint16_t, SEntry> m_entries;
};

}  // namespace

QByteArray FlatJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
  if (!bitmap) return {};
  RGBQUAD colour{b, g, r, 0};
  FreeImage_FillBackground(bitmap, &colour, 0);
  FIMEMORY* memory = FreeImage_OpenMemory();
  QByteArray out;
  if (FreeImage_SaveToMemory(FIF_JPEG, bitmap, memory, 95)) {
    BYTE* data = nullptr;
    DWORD size = 0;
    if (FreeImage_AcquireMemory(memory, &data, &size))
      out = QByteArray(reinterpret_cast<const char*>(data), int(size));
  }
  FreeImage_CloseMemory(memory);
  FreeImage_Unload(bitmap);
  return out;
}

bool WriteDng(const QString& path, const SDngFixture& f) {
  // Layout: header, preview directory, raw directory, JPEG, mosaic. Without
  // a preview the raw directory is the first one and carries the DNG tags.
  const bool withPreview = !f.previewJpeg.isEmpty();
  const QByteArray& jpeg = f.previewJpeg;
  QByteArray mosaic;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) {
      const bool evenRow = y % 2 == 0, evenColumn = x % 2 == 0;
      CIfd::Put16(mosaic, evenRow && evenColumn ? f.red : (!evenRow && !evenColumn ? f.blue : f.green));
    }
  CIfd preview, raw;
  const uint32_t previewAt = 8, rawAt = withPreview ? 1024 : previewAt, jpegAt = 2048;
  const uint32_t mosaicAt = jpegAt + ((uint32_t(jpeg.size()) + 15) & ~15u);
  CIfd& first = withPreview ? preview : raw;
  if (withPreview) {
    preview.Add(254, kLong, {1});
    preview.Add(256, kLong, {uint32_t(f.previewWidth)});
    preview.Add(257, kLong, {uint32_t(f.previewHeight)});
    preview.Add(258, kShort, {8, 8, 8});
    preview.Add(259, kShort, {7});
    preview.Add(262, kShort, {6});
    preview.Text(271, f.make);
    preview.Text(272, f.model);
    preview.Add(273, kLong, {jpegAt});
    preview.Add(274, kShort, {1});
    preview.Add(277, kShort, {3});
    preview.Add(278, kLong, {uint32_t(f.previewHeight)});
    preview.Add(279, kLong, {uint32_t(jpeg.size())});
    preview.Add(330, kLong, {rawAt});
  }
  first.Add(50706, kByte, {1, 4, 0, 0});
  first.Add(50707, kByte, {1, 1, 0, 0});
  if (withPreview) first.Text(50708, f.make + QLatin1Char(' ') + f.model);
  // The identity camera matrix, a neutral white and daylight.
  first.Add(50721, kSRational, {1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1});
  first.Add(50728, kRational, {1, 1, 1, 1, 1, 1});
  first.Add(50778, kShort, {21});
  raw.Add(254, kLong, {0});
  raw.Add(256, kLong, {uint32_t(f.declaredWidth > 0 ? f.declaredWidth : f.width)});
  raw.Add(257, kLong, {uint32_t(f.declaredHeight > 0 ? f.declaredHeight : f.height)});
  raw.Add(258, kShort, {16});
  raw.Add(259, kShort, {uint32_t(f.compression > 0 ? f.compression : 1)});
  raw.Add(262, kShort, {32803});
  raw.Add(273, kLong, {mosaicAt});
  raw.Add(277, kShort, {1});
  raw.Add(278, kLong, {uint32_t(f.height)});
  raw.Add(279, kLong, {uint32_t(mosaic.size())});
  raw.Add(284, kShort, {1});
  raw.Add(33421, kShort, {2, 2});
  raw.Add(33422, kByte, {0, 1, 1, 2});
  raw.Add(50714, kLong, {0});
  raw.Add(50717, kLong, {65535});

  QByteArray file("II*\0", 4);
  CIfd::Put32(file, previewAt);
  if (withPreview) {
    const QByteArray p = preview.Build(previewAt);
    if (p.size() > int(rawAt - previewAt)) return false;
    file.append(p);
    file.append(QByteArray(int(rawAt) - file.size(), '\0'));
  }
  const QByteArray r = raw.Build(rawAt);
  if (r.size() > int(jpegAt - rawAt)) return false;
  file.append(r);
  file.append(QByteArray(int(jpegAt) - file.size(), '\0'));
  file.append(jpeg);
  file.append(QByteArray(int(mosaicAt) - file.size(), '\0'));
  file.append(mosaic);
  QFile out(path);
  return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

}  // namespace extest
