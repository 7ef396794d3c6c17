#include "files/tiff_writer.h"

#include <FreeImage.h>
#include <tiffio.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "core/settings_file.h"
#include "core/taskpool.h"

namespace {

// --- The file under libtiff ------------------------------------------------------------

// Where libtiff's bytes go: the file's commit, or memory.
struct SDevice {
  CFileCommit* file = nullptr;
  QByteArray* memory = nullptr;
  qint64 at = 0;  // the write position in memory
  bool failed = false;
  QString error;
  qint64 size() const { return file ? file->size() : memory->size(); }
  qint64 pos() const { return file ? file->pos() : at; }
};

tmsize_t NoRead(thandle_t, void*, tmsize_t) { return -1; }

tmsize_t WriteProc(thandle_t h, void* data, tmsize_t size) {
  auto* d = static_cast<SDevice*>(h);
  if (d->file) {
    if (!d->file->write(data, qint64(size))) {
      d->failed = true;
      return -1;
    }
    return size;
  }
  try {
    if (d->at + qint64(size) > d->memory->size()) d->memory->resize(d->at + qint64(size));
  } catch (const std::bad_alloc&) {
    d->failed = true;
    d->error = QStringLiteral("not enough memory");
    return -1;
  }
  std::memcpy(d->memory->data() + d->at, data, size_t(size));
  d->at += qint64(size);
  return size;
}

toff_t SeekProc(thandle_t h, toff_t offset, int whence) {
  auto* d = static_cast<SDevice*>(h);
  qint64 to = qint64(offset);
  if (whence == SEEK_CUR) to += d->pos();
  else if (whence == SEEK_END) to += d->size();
  if (to < 0 || (d->file && !d->file->seek(to))) {
    d->failed = true;
    return toff_t(-1);
  }
  if (!d->file) d->at = to;
  return toff_t(to);
}

int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t h) { return toff_t(static_cast<SDevice*>(h)->size()); }
int NoMap(thandle_t, void**, toff_t*) { return 0; }
void NoUnmap(thandle_t, void*, toff_t) {}

// libtiff's complaints land in the writer's reason instead of the terminal.
int ErrorHandler(TIFF*, void* user, const char* module, const char* format, va_list args) {
  auto* d = static_cast<SDevice*>(user);
  char text[512];
  std::vsnprintf(text, sizeof text, format, args);
  if (d->error.isEmpty())
    d->error = QString::fromLatin1(module ? module : "") + QStringLiteral(": ") + QString::fromLatin1(text);
  d->failed = true;
  return 1;
}
int WarningHandler(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// Resolution in dots per inch; whole numbers stay whole (300, not 299.9994).
float DotsPerInch(unsigned dotsPerMeter) {
  const double dpi = double(dotsPerMeter) * 0.0254;
  const double whole = std::round(dpi);
  return float(std::fabs(dpi - whole) < 0.05 ? whole : dpi);
}

uint16_t CompressionOf(int flags) {
  if ((flags & TIFF_NONE) == TIFF_NONE) return COMPRESSION_NONE;
  if ((flags & TIFF_PACKBITS) == TIFF_PACKBITS) return COMPRESSION_PACKBITS;
  if ((flags & TIFF_DEFLATE) == TIFF_DEFLATE) return COMPRESSION_ADOBE_DEFLATE;
  return COMPRESSION_LZW;
}

// Writes one image directory's fields and strips.
bool WriteImage(TIFF* tif, const STiffPixels& p, uint16_t compression, bool reduced) {
  const bool isFloat = p.bitsPerSample == 32;
  TIFFSetField(tif, TIFFTAG_SUBFILETYPE, reduced ? FILETYPE_REDUCEDIMAGE : 0u);
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(p.width));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(p.height));
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, p.bitsPerSample);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, p.channels);
  TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, isFloat ? SAMPLEFORMAT_IEEEFP : SAMPLEFORMAT_UINT);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  if (p.channels == 4) {
    const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
    TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &extra);
  }
  TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
  if (!isFloat && (compression == COMPRESSION_LZW || compression == COMPRESSION_ADOBE_DEFLATE))
    TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
  const size_t rowBytes = size_t(p.width) * size_t(p.channels) * size_t(p.bitsPerSample / 8);
  // About 256 KB a strip: few calls, and small enough for every reader.
  const uint32_t rowsPerStrip =
      uint32_t(std::clamp<size_t>((size_t(256) << 10) / std::max<size_t>(rowBytes, 1), 1, size_t(p.height)));
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);

  std::vector<uint8_t> strip(rowBytes * rowsPerStrip), scratch(rowBytes);
  const int every = p.height / 10 + 1;
  for (uint32_t s = 0, y0 = 0; y0 < uint32_t(p.height); ++s, y0 += rowsPerStrip) {
    const uint32_t rows = std::min<uint32_t>(rowsPerStrip, uint32_t(p.height) - y0);
    // Uncompressed strips of consecutive source rows go out as they are;
    // everything else is gathered, since the encoders change their input.
    const auto* first = static_cast<const uint8_t*>(p.row(int(y0), scratch.data()));
    bool direct = compression == COMPRESSION_NONE && first != scratch.data();
    for (uint32_t r = 1; direct && r < rows; ++r)
      direct = p.row(int(y0 + r), scratch.data()) == first + rowBytes * r;
    tmsize_t done = 0;
    if (direct) {
      done = TIFFWriteRawStrip(tif, s, const_cast<uint8_t*>(first), tmsize_t(rowBytes * rows));
    } else {
      for (uint32_t r = 0; r < rows; ++r) {
        if (p.progress && (y0 + r) % uint32_t(every) == 0) p.progress(float(y0 + r) / float(p.height));
        const void* row = p.row(int(y0 + r), scratch.data());
        std::memcpy(strip.data() + rowBytes * r, row, rowBytes);
      }
      done = compression == COMPRESSION_NONE
                 ? TIFFWriteRawStrip(tif, s, strip.data(), tmsize_t(rowBytes * rows))
                 : TIFFWriteEncodedStrip(tif, s, strip.data(), tmsize_t(rowBytes * rows));
    }
    if (done < 0) return false;
    if (direct && p.progress)
      for (uint32_t r = 0; r < rows; ++r)
        if ((y0 + r) % uint32_t(every) == 0) p.progress(float(y0 + r) / float(p.height));
  }
  return true;
}

// The bitmap's thumbnail as an 8-bit RGB image, rows top first.
std::vector<uint8_t> ThumbnailRows(FIBITMAP* metadata, int* w, int* h) {
  FIBITMAP* thumb = metadata ? FreeImage_GetThumbnail(metadata) : nullptr;
  if (!thumb || !FreeImage_HasPixels(thumb)) return {};
  FIBITMAP* rgb = FreeImage_GetImageType(thumb) == FIT_BITMAP && FreeImage_GetBPP(thumb) == 24
                      ? thumb
                      : FreeImage_ConvertTo24Bits(thumb);
  if (!rgb) return {};
  *w = int(FreeImage_GetWidth(rgb));
  *h = int(FreeImage_GetHeight(rgb));
  std::vector<uint8_t> rows(size_t(*w) * size_t(*h) * 3);
  for (int y = 0; y < *h; ++y) {
    const BYTE* in = FreeImage_GetScanLine(rgb, *h - 1 - y);
    uint8_t* out = rows.data() + size_t(y) * size_t(*w) * 3;
    for (int x = 0; x < *w; ++x) {
      out[x * 3] = in[x * 3 + FI_RGBA_RED];
      out[x * 3 + 1] = in[x * 3 + FI_RGBA_GREEN];
      out[x * 3 + 2] = in[x * 3 + FI_RGBA_BLUE];
    }
  }
  if (rgb != thumb) FreeImage_Unload(rgb);
  return rows;
}

// Pixel bytes above which a file is written as BigTIFF (classic TIFF
// addresses 4 GB).
constexpr double kBigTiffBytes = 3.9e9;

double PixelBytes(const STiffPixels& p) { return double(p.width) * p.height * p.channels * (p.bitsPerSample / 8); }

// Encodes the file into the device: the pixels, then the thumbnail as a
// reduced-resolution sub-image.
bool Encode(SDevice& device, const char* name, const STiffPixels& p, FIBITMAP* metadata, int flags) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, ErrorHandler, &device);
  TIFFOpenOptionsSetWarningHandlerExtR(options, WarningHandler, &device);
  TIFF* tif = TIFFClientOpenExt(name, PixelBytes(p) > kBigTiffBytes ? "w8m" : "wm", &device, NoRead, WriteProc,
                                SeekProc, CloseProc, SizeProc, NoMap, NoUnmap, options);
  TIFFOpenOptionsFree(options);
  if (!tif) {
    if (device.error.isEmpty()) device.error = QStringLiteral("TIFF open failed");
    return false;
  }
  int tw = 0, th = 0;
  const std::vector<uint8_t> thumb = ThumbnailRows(metadata, &tw, &th);
  if (metadata)
    if (FIICCPROFILE* icc = FreeImage_GetICCProfile(metadata); icc && icc->data && icc->size > 0)
      TIFFSetField(tif, TIFFTAG_ICCPROFILE, uint32_t(icc->size), icc->data);
  const unsigned dpmX = metadata ? FreeImage_GetDotsPerMeterX(metadata) : 0;
  const unsigned dpmY = metadata ? FreeImage_GetDotsPerMeterY(metadata) : 0;
  TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  TIFFSetField(tif, TIFFTAG_XRESOLUTION, dpmX ? DotsPerInch(dpmX) : 72.0f);
  TIFFSetField(tif, TIFFTAG_YRESOLUTION, dpmY ? DotsPerInch(dpmY) : 72.0f);
  if (!thumb.empty()) {
    uint64_t placeholder = 0;
    TIFFSetField(tif, TIFFTAG_SUBIFD, 1, &placeholder);
  }
  bool ok = WriteImage(tif, p, CompressionOf(flags), false) && TIFFWriteDirectory(tif);
  if (ok && !thumb.empty()) {
    STiffPixels small;
    small.width = tw;
    small.height = th;
    small.channels = 3;
    small.bitsPerSample = 8;
    small.row = [&](int y, void*) -> const void* { return thumb.data() + size_t(y) * size_t(tw) * 3; };
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, dpmX ? DotsPerInch(dpmX) : 72.0f);
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, dpmY ? DotsPerInch(dpmY) : 72.0f);
    ok = WriteImage(tif, small, COMPRESSION_NONE, true) && TIFFWriteDirectory(tif);
  }
  TIFFClose(tif);
  return ok && !device.failed;
}

bool PixelsAreWritable(const STiffPixels& p) {
  return p.width >= 1 && p.height >= 1 && p.row && (p.channels == 3 || p.channels == 4) &&
         (p.bitsPerSample == 8 || p.bitsPerSample == 16 || p.bitsPerSample == 32);
}

}  // namespace

bool TiffNeedsBigTiff(const STiffPixels& pixels) { return PixelBytes(pixels) > kBigTiffBytes; }

bool EncodeTiff(const STiffPixels& p, FIBITMAP* metadata, int flags, QByteArray* out, QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    if (out) out->clear();
    return false;
  };
  if (!out || !PixelsAreWritable(p)) return fail(QStringLiteral("no image"));
  out->clear();
  SDevice device;
  device.memory = out;
  try {
    // About the pixels' size: an uncompressed file is grown once.
    out->reserve(qsizetype(std::min(PixelBytes(p) + 65536.0, 1.0e12)));
  } catch (const std::bad_alloc&) {
    return fail(QStringLiteral("not enough memory"));
  }
  if (!Encode(device, "memory", p, metadata, flags))
    return fail(device.error.isEmpty() ? QStringLiteral("TIFF not written") : device.error);
  return true;
}

bool WriteTiffReplacing(const QString& path, const STiffPixels& p, FIBITMAP* metadata, int flags, QString* error,
                        int* errorNumber) {
  CFileCommit file(path);
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    if (errorNumber) *errorNumber = file.errorNumber();
    return false;
  };
  if (!PixelsAreWritable(p)) return fail(QStringLiteral("no image"));
  // Committed whole: the previous file stays until the new one is complete.
  if (!file.open()) return fail(file.errorString());
  SDevice device;
  device.file = &file;
  if (!Encode(device, QFile::encodeName(path).constData(), p, metadata, flags)) {
    const QString why = file.errorString().isEmpty() ? device.error : file.errorString();
    file.cancel();
    return fail(why.isEmpty() ? QStringLiteral("TIFF not written") : why);
  }
  if (!file.commit()) return fail(file.errorString());
  return true;
}
FIBITMAP* MakeRgb48Thumbnail(const uint16_t* image, int width, int height, int maxSide) {
  if (!image || width < 1 || height < 1 || maxSide < 1) return nullptr;
  const double scale = std::min(1.0, double(maxSide) / double(std::max(width, height)));
  const int tw = std::max(1, int(std::lround(width * scale))), th = std::max(1, int(std::lround(height * scale)));
  FIBITMAP* thumb = FreeImage_Allocate(tw, th, 24);
  if (!thumb) return nullptr;
  // Each thumbnail pixel is the mean of the source block it covers, sampled
  // on a grid of about 4 x 4 points per block: a thumbnail needs no more,
  // and reading the whole enlargement would cost as much as writing it.
  const int stepX = std::max(1, width / tw / 4), stepY = std::max(1, height / th / 4);
  MP_ParallelBands(uint32_t(th), MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
    std::vector<uint64_t> sums(static_cast<size_t>(tw) * 3);
    std::vector<uint32_t> counts(static_cast<size_t>(tw));
    std::vector<int> column(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) column[size_t(x)] = std::min(tw - 1, int(int64_t(x) * tw / width));
    for (uint32_t ty = first; ty < end; ++ty) {
      std::fill(sums.begin(), sums.end(), 0);
      std::fill(counts.begin(), counts.end(), 0);
      const int y0 = int(int64_t(ty) * height / th), y1 = std::max(y0 + 1, int(int64_t(ty + 1) * height / th));
      for (int y = y0; y < y1; y += stepY) {
        const uint16_t* in = image + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += stepX) {
          uint64_t* s = &sums[size_t(column[size_t(x)]) * 3];
          s[0] += in[x * 3];
          s[1] += in[x * 3 + 1];
          s[2] += in[x * 3 + 2];
          ++counts[size_t(column[size_t(x)])];
        }
      }
      BYTE* out = FreeImage_GetScanLine(thumb, int(th - 1 - int(ty)));
      for (int x = 0; x < tw; ++x) {
        const uint64_t n = std::max<uint32_t>(counts[size_t(x)], 1u);
        out[x * 3 + FI_RGBA_RED] = BYTE((sums[size_t(x) * 3] / n) >> 8);
        out[x * 3 + FI_RGBA_GREEN] = BYTE((sums[size_t(x) * 3 + 1] / n) >> 8);
        out[x * 3 + FI_RGBA_BLUE] = BYTE((sums[size_t(x) * 3 + 2] / n) >> 8);
      }
    }
  });
  return thumb;
}
