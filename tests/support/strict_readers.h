#pragma once
// Strict readers of written files beside exiftool: libpng with its CRC
// checks on for every chunk (a reader built on it drops a chunk whose CRC is
// wrong, where exiftool and exiv2 take it), and libtiff's directory reader
// for TIFF files (the image directories, the EXIF and GPS directories). A
// file only a lenient reader accepts fails here.

#include <png.h>
#include <tiffio.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace testsupport {

// What libpng reads of a PNG; `read` is false, with libpng's complaint in
// `error`, when any chunk's CRC or layout is wrong.
struct SPngReading {
  bool read = false;
  QString error;
  bool exif = false;  // an eXIf chunk
  QByteArray exifBytes;
  bool phys = false;
  unsigned physX = 0, physY = 0;
  int physUnit = -1;  // 1: metres
  QByteArray icc;
  std::vector<QByteArray> textKeys;
};

namespace detail {
struct SPngState {
  jmp_buf jump;
  QString error;
};
inline void PngError(png_structp png, png_const_charp text) {
  auto* s = static_cast<SPngState*>(png_get_error_ptr(png));
  if (s->error.isEmpty()) s->error = QString::fromLatin1(text);
  longjmp(s->jump, 1);
}
// A warning of libpng (a chunk it drops, a CRC it doubts) counts as an error.
inline void PngWarning(png_structp png, png_const_charp text) {
  auto* s = static_cast<SPngState*>(png_get_error_ptr(png));
  if (s->error.isEmpty()) s->error = QStringLiteral("warning: ") + QString::fromLatin1(text);
}
}  // namespace detail

inline SPngReading ReadPngStrictly(const QString& path) {
  SPngReading r;
  std::FILE* f = std::fopen(QFile::encodeName(path).constData(), "rb");
  if (!f) {
    r.error = QStringLiteral("cannot open");
    return r;
  }
  detail::SPngState state;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, detail::PngError, detail::PngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  png_infop end = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || !end) {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, end ? &end : nullptr);
    std::fclose(f);
    r.error = QStringLiteral("libpng did not start");
    return r;
  }
  if (setjmp(state.jump) == 0) {
    png_init_io(png, f);
    // A wrong CRC ends the read, in critical and ancillary chunks alike.
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS, nullptr, 0);
    // libpng's default guard against memory use skips any chunk over 8 MB;
    // a result's kinds go up to the program's own limits (an XMP of 16 MB,
    // a profile of 32 MB), which the format allows.
    png_set_chunk_malloc_max(png, png_alloc_size_t(64) << 20);
    png_read_info(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    std::vector<png_byte> row(png_get_rowbytes(png, info));
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
      for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, row.data(), nullptr);
    png_read_end(png, end);
    for (png_infop i : {info, end}) {
      png_uint_32 n = 0;
      png_bytep exif = nullptr;
      if (png_get_eXIf_1(png, i, &n, &exif) && exif && n > 0) {
        r.exif = true;
        r.exifBytes = QByteArray(reinterpret_cast<const char*>(exif), qsizetype(n));
      }
      png_uint_32 x = 0, yRes = 0;
      int unit = 0;
      if (png_get_pHYs(png, i, &x, &yRes, &unit)) {
        r.phys = true;
        r.physX = x;
        r.physY = yRes;
        r.physUnit = unit;
      }
      png_charp name = nullptr;
      int compression = 0;
      png_bytep profile = nullptr;
      png_uint_32 length = 0;
      if (png_get_iCCP(png, i, &name, &compression, &profile, &length) && profile)
        r.icc = QByteArray(reinterpret_cast<const char*>(profile), qsizetype(length));
      png_textp texts = nullptr;
      const int count = png_get_text(png, i, &texts, nullptr);
      for (int t = 0; t < count; ++t) r.textKeys.emplace_back(texts[t].key);
    }
    r.read = state.error.isEmpty();
    r.error = state.error;
  } else {
    r.read = false;
    r.error = state.error;
  }
  png_destroy_read_struct(&png, &info, &end);
  std::fclose(f);
  return r;
}

// What libtiff's directory reader reads of a TIFF: every image directory,
// the first one's resolution and profile, and its EXIF and GPS directories.
// `read` is false, with libtiff's first error in `error`, when any of them
// does not read.
struct STiffReading {
  bool read = false;
  QString error;
  int directories = 0;
  float xResolution = 0.0f, yResolution = 0.0f;
  int resolutionUnit = 0;
  QByteArray icc;
  bool exif = false;
  double exposureTime = 0.0, fNumber = 0.0, focalLength = 0.0, exposureBias = 0.0;
  bool gps = false;
};

namespace detail {
inline int TiffError(TIFF*, void* user, const char* module, const char* format, va_list args) {
  auto* error = static_cast<QString*>(user);
  char text[512];
  std::vsnprintf(text, sizeof text, format, args);
  if (error->isEmpty()) *error = QString::fromLatin1(module ? module : "") + QStringLiteral(": ") + text;
  return 1;
}
inline int TiffQuiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }
// A single rational of the current directory, as libtiff keeps it (float or
// double by the tag's definition); 0 when it is not there.
inline double TiffRational(TIFF* tif, uint32_t tag) {
  const TIFFField* field = TIFFFieldWithTag(tif, tag);
  if (!field) return 0.0;
  if (TIFFFieldSetGetSize(field) == 8) {
    double v = 0.0;
    return TIFFGetField(tif, tag, &v) ? v : 0.0;
  }
  float v = 0.0f;
  return TIFFGetField(tif, tag, &v) ? double(v) : 0.0;
}
}  // namespace detail

inline STiffReading ReadTiffDirectories(const QString& path) {
  STiffReading r;
  QString error;
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, detail::TiffError, &error);
  TIFFOpenOptionsSetWarningHandlerExtR(options, detail::TiffQuiet, nullptr);
  TIFF* tif = TIFFOpenExt(QFile::encodeName(path).constData(), "r", options);
  TIFFOpenOptionsFree(options);
  if (!tif) {
    r.error = error.isEmpty() ? QStringLiteral("not a TIFF") : error;
    return r;
  }
  TIFFGetField(tif, TIFFTAG_XRESOLUTION, &r.xResolution);
  TIFFGetField(tif, TIFFTAG_YRESOLUTION, &r.yResolution);
  uint16_t unit = 0;
  if (TIFFGetField(tif, TIFFTAG_RESOLUTIONUNIT, &unit)) r.resolutionUnit = unit;
  uint32_t iccLength = 0;
  void* icc = nullptr;
  if (TIFFGetField(tif, TIFFTAG_ICCPROFILE, &iccLength, &icc) && icc)
    r.icc = QByteArray(static_cast<const char*>(icc), qsizetype(iccLength));
  toff_t exifOffset = 0, gpsOffset = 0;
  const bool hasExif = TIFFGetField(tif, TIFFTAG_EXIFIFD, &exifOffset) && exifOffset != 0;
  const bool hasGps = TIFFGetField(tif, TIFFTAG_GPSIFD, &gpsOffset) && gpsOffset != 0;
  // Every image directory, and the sub-images of the first (the thumbnail).
  std::vector<toff_t> subIfds;
  uint16_t subCount = 0;
  toff_t* subs = nullptr;
  if (TIFFGetField(tif, TIFFTAG_SUBIFD, &subCount, &subs) && subs) subIfds.assign(subs, subs + subCount);
  do {
    ++r.directories;
  } while (error.isEmpty() && TIFFReadDirectory(tif));
  for (const toff_t sub : subIfds)
    if (error.isEmpty() && TIFFSetSubDirectory(tif, sub)) ++r.directories;
  if (hasExif && error.isEmpty()) {
    r.exif = TIFFReadEXIFDirectory(tif, exifOffset) != 0;
    if (r.exif) {
      r.exposureTime = detail::TiffRational(tif, EXIFTAG_EXPOSURETIME);
      r.fNumber = detail::TiffRational(tif, EXIFTAG_FNUMBER);
      r.focalLength = detail::TiffRational(tif, EXIFTAG_FOCALLENGTH);
      r.exposureBias = detail::TiffRational(tif, EXIFTAG_EXPOSUREBIASVALUE);
    } else if (error.isEmpty()) {
      error = QStringLiteral("the EXIF directory does not read");
    }
  }
  if (hasGps && error.isEmpty()) {
    r.gps = TIFFReadGPSDirectory(tif, gpsOffset) != 0;
    if (!r.gps && error.isEmpty()) error = QStringLiteral("the GPS directory does not read");
  }
  TIFFClose(tif);
  r.error = error;
  r.read = error.isEmpty();
  return r;
}

// The strict reader of a file by its first bytes: libpng for a PNG, libtiff
// for a TIFF; empty when it reads (or is neither), else why not.
inline QString StrictReaderRefusal(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray head = f.read(4);
  f.close();
  if (head.startsWith("\x89PNG")) {
    const SPngReading png = ReadPngStrictly(path);
    return png.read ? QString() : QStringLiteral("libpng: ") + png.error;
  }
  if (head == QByteArray("II*\0", 4) || head == QByteArray("MM\0*", 4)) {
    const STiffReading tiff = ReadTiffDirectories(path);
    return tiff.read ? QString() : QStringLiteral("libtiff: ") + tiff.error;
  }
  return {};
}

}  // namespace testsupport
