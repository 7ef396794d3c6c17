#pragma once
// Small files whose headers declare a large picture ("bombs"), one per
// format the loaders check: an 8 x 8 picture encoded by the image library
// with its size fields rewritten (JPEG, PNG, TIFF, WebP, EXR), a text header
// (HDR, PFM) or a 16-bit CFA DNG whose strip holds a few bytes (RAW). Each
// declares side x side pixels (WebP at most 16383, its format's limit).

#include <FreeImage.h>

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace imagebombs {

using Bytes = QByteArray;

inline quint32 Crc32(const char* d, int n) {
  quint32 c = 0xFFFFFFFFu;
  for (int i = 0; i < n; ++i) {
    c ^= uchar(d[i]);
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
  }
  return ~c;
}

inline void Be32(Bytes& b, qsizetype at, quint32 v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (24 - 8 * i));
}
inline void Le32(Bytes& b, qsizetype at, quint32 v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i));
}

inline Bytes Encode(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, int flags) {
  FIMEMORY* memory = FreeImage_OpenMemory();
  FreeImage_SaveToMemory(format, bitmap, memory, flags);
  BYTE* data = nullptr;
  DWORD size = 0;
  FreeImage_AcquireMemory(memory, &data, &size);
  Bytes bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  FreeImage_CloseMemory(memory);
  return bytes;
}

// One entry of a TIFF directory with one value (type 3 SHORT or 4 LONG).
struct STiffEntry {
  quint16 tag, type;
  quint32 value;
};

// A little-endian TIFF of one directory of the given entries, in tag order,
// followed by 16 bytes of data, at which the entry of `dataTag` (a strip's
// or a tile's offset) points.
// An 8 x 8 PNG whose header declares 2^31 pixels in width (its CRC made
// anew): a width beyond an int.
inline Bytes WidePng() {
  FIBITMAP* rgb = FreeImage_Allocate(8, 8, 24);
  Bytes b = Encode(FIF_PNG, rgb, 0);
  FreeImage_Unload(rgb);
  const qsizetype o = b.indexOf("IHDR");
  Be32(b, o + 4, 0x80000000u);
  Be32(b, o + 17, Crc32(b.constData() + o, 17));
  return b;
}

inline Bytes TiffOf(std::initializer_list<STiffEntry> entries, quint16 dataTag) {
  const quint32 count = quint32(entries.size());
  const quint32 data = 8 + 2 + count * 12 + 4;
  Bytes b("II\x2a\0\x08\0\0\0", 8);
  auto u16 = [&](quint32 v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
  auto u32 = [&](quint32 v) { u16(v & 0xFFFF), u16(v >> 16); };
  u16(count);
  for (const STiffEntry& e : entries) {
    u16(e.tag), u16(e.type), u32(1);
    if (e.type == 3) u16(e.value), u16(0);
    else u32(e.tag == dataTag ? data : e.value);
  }
  u32(0);
  b.append(Bytes(16, '\x80'));
  return b;
}

// A TIFF of one strip whose pixels declare `samples` 8-bit samples each
// (grey and the rest extra samples), with 16 bytes of data.
inline Bytes SamplesTiff(quint32 width, quint32 height, quint16 samples, quint16 compression) {
  return TiffOf({{256, 4, width},
                 {257, 4, height},
                 {258, 3, 8},
                 {259, 3, compression},
                 {262, 3, 1},
                 {273, 4, 0},
                 {277, 3, samples},
                 {278, 4, height},
                 {279, 4, 16},
                 {284, 3, 1}},
                273);
}

struct Bomb {
  const char* name;
  Bytes bytes;
  int width, height;
};

inline std::vector<Bomb> Bombs(int side = 40000) {
  std::vector<Bomb> bombs;
  const int webp = std::min(side, 16383);
  FIBITMAP* rgb = FreeImage_Allocate(8, 8, 24);
  {
    Bytes b = Encode(FIF_PNG, rgb, 0);
    const qsizetype o = b.indexOf("IHDR");
    Be32(b, o + 4, side);
    Be32(b, o + 8, side);
    Be32(b, o + 17, Crc32(b.constData() + o, 17));
    bombs.push_back({"bomb.png", b, side, side});
  }
  {
    Bytes b = Encode(FIF_JPEG, rgb, 90);
    const qsizetype o = b.indexOf(QByteArray::fromHex("ffc0"));
    for (int at : {5, 7}) {
      b[o + at] = char(side >> 8);
      b[o + at + 1] = char(side & 0xFF);
    }
    bombs.push_back({"bomb.jpg", b, side, side});
  }
  {
    Bytes b = Encode(FIF_TIFF, rgb, TIFF_NONE);
    const auto u16 = [&](qsizetype at) { return uint(uchar(b[at])) | uint(uchar(b[at + 1])) << 8; };
    const qsizetype ifd = qsizetype(u16(4) | u16(6) << 16);
    for (uint i = 0; i < u16(ifd); ++i) {
      const qsizetype e = ifd + 2 + qsizetype(i) * 12;
      if (u16(e) == 256 || u16(e) == 257) Le32(b, e + 8, side);
    }
    bombs.push_back({"bomb.tif", b, side, side});
  }
  {
    Bytes b = Encode(FIF_WEBP, rgb, 0);
    const qsizetype o = b.indexOf("VP8 ");
    if (o >= 0) {  // 14-bit width and height after the frame tag and start code
      b[o + 14] = char(webp & 0xFF), b[o + 15] = char(webp >> 8);
      b[o + 16] = char(webp & 0xFF), b[o + 17] = char(webp >> 8);
    }
    bombs.push_back({"bomb.webp", b, webp, webp});
  }
  {
    FIBITMAP* f = FreeImage_AllocateT(FIT_RGBF, 8, 8);
    Bytes b = Encode(FIF_EXR, f, EXR_NONE);
    FreeImage_Unload(f);
    for (const char* window : {"dataWindow", "displayWindow"}) {
      const qsizetype o = b.indexOf(window) + qsizetype(std::strlen(window)) + 1 + 6 + 4;  // name, "box2i", size
      Le32(b, o + 8, side - 1);
      Le32(b, o + 12, side - 1);
    }
    bombs.push_back({"bomb.exr", b, side, side});
  }
  bombs.push_back({"bomb.hdr",
                   Bytes("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y ") + Bytes::number(side) + " +X " +
                       Bytes::number(side) + "\n" + Bytes(16, '\x80'),
                   side, side});
  bombs.push_back({"bomb.pfm",
                   Bytes("PF\n") + Bytes::number(side) + " " + Bytes::number(side) + "\n-1.0\n" + Bytes(24, '\0'),
                   side, side});
  {
    // Little-endian TIFF, one directory: a 16-bit CFA picture with a DNG version.
    struct Entry {
      quint16 tag, type;
      quint32 count, value;
    };
    const quint32 n = quint32(side);
    std::vector<Entry> e = {{254, 4, 1, 0},
                            {256, 4, 1, n},
                            {257, 4, 1, n},
                            {258, 3, 1, 16},
                            {259, 3, 1, 1},
                            {262, 3, 1, 32803},
                            {271, 2, 6, 0},
                            {273, 4, 1, 0},
                            {277, 3, 1, 1},
                            {278, 4, 1, n},
                            {279, 4, 1, n * 2u * n},
                            {33421, 3, 2, 0x00020002},
                            {33422, 1, 4, 0x02010100},
                            {50706, 1, 4, 0x00000401},
                            {50708, 2, 6, 0}};
    const quint32 extra = 8 + 2 + quint32(e.size()) * 12 + 4;
    for (Entry& x : e) {
      if (x.tag == 271) x.value = extra;
      if (x.tag == 50708) x.value = extra + 8;
      if (x.tag == 273) x.value = extra + 16;
    }
    Bytes b("II\x2a\0\x08\0\0\0", 8);
    auto u16 = [&](quint32 v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto u32 = [&](quint32 v) { u16(v & 0xFFFF), u16(v >> 16); };
    u16(quint32(e.size()));
    for (const Entry& x : e) u16(x.tag), u16(x.type), u32(x.count), u32(x.value);
    u32(0);
    b.append(Bytes("Canon\0\0\0", 8)).append(Bytes("Test\0\0\0\0", 8)).append(Bytes(256, '\x10'));
    bombs.push_back({"bomb.dng", b, int(n), int(n)});
  }
  FreeImage_Unload(rgb);
  return bombs;
}

// Files of the formats whose pictures the image library reads only with
// their pixels (it has no header-only load for them), `width` x `height`:
// a GIF and JPEG 2000 files encoded by the library at 64 x 64 with their
// size fields rewritten, and IFF, SGI, DDS and PICT files written from their
// header fields with the picture data of 64 x 64 pixels. At 64 x 64 each is
// a sound picture of its format.
struct LibraryOnlyFile {
  const char* ending;
  FREE_IMAGE_FORMAT format;
  Bytes bytes;
};

inline void Be16(Bytes& b, qsizetype at, quint32 v) {
  b[at] = char(v >> 8);
  b[at + 1] = char(v & 0xFF);
}

// A PICT (version 2) of one direct-colour pixel map with the bounds given
// (written as the format's unsigned 16-bit fields) and the picture data of
// 64 x 64 pixels: three 8-bit planes a row, each row packed (runs of
// literal bytes).
inline Bytes PictFile(int top, int left, int bottom, int right) {
  constexpr int kSide = 64;
  const auto u16 = [](Bytes& b, quint32 v) { b.append(char((v >> 8) & 0xFF)).append(char(v & 0xFF)); };
  const auto u32 = [&](Bytes& b, quint32 v) { u16(b, v >> 16), u16(b, v & 0xFFFF); };
  const auto rect = [&](Bytes& b) {
    for (const int v : {top, left, bottom, right}) u16(b, quint32(v) & 0xFFFF);
  };
  Bytes b(512 + 2, '\0');
  rect(b);
  u16(b, 0x0011), u16(b, 0x02FF), u16(b, 0x0C00);
  u32(b, 0xFFFE0000), u32(b, 0x00480000), u32(b, 0x00480000);
  rect(b);
  u32(b, 0);
  u16(b, 0x001E), u16(b, 0x0001), u16(b, 10);
  rect(b);
  u16(b, 0x009A), u32(b, 0xFF), u16(b, 0x8000 | kSide * 4);
  rect(b);
  u16(b, 0), u16(b, 4), u32(b, 0), u32(b, 0x00480000), u32(b, 0x00480000);        // version, packing, resolution
  u16(b, 16), u16(b, 32), u16(b, 3), u16(b, 8), u32(b, 0), u32(b, 0), u32(b, 0);  // direct, 32 bits, 3 x 8
  rect(b), rect(b), u16(b, 0);                                                    // source, destination, copy
  for (int y = 0; y < kSide; ++y) {
    Bytes row;
    for (int channel = 0; channel < 3; ++channel) {
      row.append(char(kSide - 1));
      for (int x = 0; x < kSide; ++x) row.append(char(channel == 0 ? x * 4 : channel == 1 ? y * 4 : 200));
    }
    u16(b, quint32(row.size()));
    b.append(row);
  }
  u16(b, 0x00FF);
  return b;
}

inline std::vector<LibraryOnlyFile> LibraryOnlyFiles(quint32 width, quint32 height) {
  std::vector<LibraryOnlyFile> files;
  constexpr int kSide = 64;
  FIBITMAP* rgb = FreeImage_Allocate(kSide, kSide, 24);
  for (unsigned y = 0; y < unsigned(kSide); ++y)
    for (unsigned x = 0; x < unsigned(kSide); ++x) {
      RGBQUAD c{BYTE(x * 4), BYTE(y * 4), BYTE(200), 0};
      FreeImage_SetPixelColor(rgb, x, y, &c);
    }
  {
    FIBITMAP* indexed = FreeImage_ColorQuantize(rgb, FIQ_WUQUANT);
    Bytes b = Encode(FIF_GIF, indexed, 0);
    FreeImage_Unload(indexed);
    // The logical screen at 6, the first image descriptor after the colour table.
    const qsizetype table = (uchar(b[10]) & 0x80) ? 3 * (qsizetype(2) << (uchar(b[10]) & 7)) : 0;
    qsizetype at = 13 + table;
    while (at < b.size() && b[at] == '!') {  // extensions before the image
      at += 2;
      while (at < b.size() && b[at] != 0) at += 1 + uchar(b[at]);
      ++at;
    }
    for (qsizetype field : {qsizetype(6), at + 5}) {
      b[field] = char(width & 0xFF), b[field + 1] = char(width >> 8);
      b[field + 2] = char(height & 0xFF), b[field + 3] = char(height >> 8);
    }
    files.push_back({"gif", FIF_GIF, b});
  }
  for (const FREE_IMAGE_FORMAT format : {FIF_J2K, FIF_JP2}) {
    Bytes b = Encode(format, rgb, 0);
    // The codestream's size marker: picture and tile size (one tile).
    const qsizetype siz = b.indexOf(QByteArray::fromHex("ff4fff51")) + 4;
    for (qsizetype field : {siz + 4, siz + 20}) Be32(b, field, width), Be32(b, field + 4, height);
    const qsizetype ihdr = b.indexOf("ihdr");
    if (ihdr >= 0) Be32(b, ihdr + 4, height), Be32(b, ihdr + 8, width);
    files.push_back({format == FIF_J2K ? "j2k" : "jp2", format, b});
  }
  {
    // IFF: an interleaved bitmap of 24 planes, uncompressed.
    Bytes body;
    for (int y = 0; y < kSide; ++y)
      for (int plane = 0; plane < 24; ++plane)
        for (int x0 = 0; x0 < kSide; x0 += 8) {
          uchar bits = 0;
          for (int x = x0; x < x0 + 8; ++x) {
            const uint value = uint(x * 4) | uint(y * 4) << 8 | 200u << 16;
            if (value >> plane & 1) bits |= uchar(0x80 >> (x - x0));
          }
          body.append(char(bits));
        }
    Bytes bmhd(20, '\0');
    Be16(bmhd, 0, width), Be16(bmhd, 2, height);
    bmhd[8] = 24;
    bmhd[14] = 1, bmhd[15] = 1;
    Be16(bmhd, 16, kSide), Be16(bmhd, 18, kSide);
    Bytes b("FORM\0\0\0\0ILBM", 12);
    b.append("BMHD").append(Bytes(4, '\0')).append(bmhd);
    Be32(b, 16, 20);
    b.append("BODY").append(Bytes(4, '\0'));
    Be32(b, b.size() - 4, quint32(body.size()));
    b.append(body);
    Be32(b, 4, quint32(b.size() - 8));
    files.push_back({"iff", FIF_IFF, b});
  }
  {
    // SGI: three 8-bit channels, uncompressed, planes of bottom-up rows.
    Bytes b(512, '\0');
    Be16(b, 0, 474);
    b[2] = 0, b[3] = 1;
    Be16(b, 4, 3), Be16(b, 6, width), Be16(b, 8, height), Be16(b, 10, 3);
    Be32(b, 16, 255);
    for (int channel = 0; channel < 3; ++channel)
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) b.append(char(channel == 0 ? x * 4 : channel == 1 ? y * 4 : 200));
    files.push_back({"sgi", FIF_SGI, b});
  }
  {
    // DDS: 32-bit BGRA rows.
    Bytes b("DDS ", 4);
    b.append(Bytes(124, '\0'));
    Le32(b, 4, 124);
    Le32(b, 8, 0x1 | 0x2 | 0x4 | 0x1000 | 0x8);  // caps, height, width, pixel format, pitch
    Le32(b, 12, height), Le32(b, 16, width), Le32(b, 20, width * 4);
    Le32(b, 76, 32), Le32(b, 80, 0x40 | 0x1);  // RGB with alpha
    Le32(b, 88, 32);
    Le32(b, 92, 0x00FF0000), Le32(b, 96, 0x0000FF00), Le32(b, 100, 0x000000FF), Le32(b, 104, 0xFF000000);
    Le32(b, 108, 0x1000);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) b.append(char(200)).append(char(y * 4)).append(char(x * 4)).append('\xff');
    files.push_back({"dds", FIF_DDS, b});
  }
  files.push_back({"pct", FIF_PICT, PictFile(0, 0, int(height), int(width))});
  FreeImage_Unload(rgb);
  return files;
}

}  // namespace imagebombs
