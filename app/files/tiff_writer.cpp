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

// Bytes after which the file's writer lets the system start storing them.
constexpr qint64 kWritebackStep = qint64(8) << 20;

// Where libtiff's bytes go: the file's commit, or memory.
struct SDevice {
  CFileCommit* file = nullptr;
  QByteArray* memory = nullptr;
  qint64 at = 0;        // the write position in memory
  qint64 unstored = 0;  // bytes written to the file since its last writeback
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
    // The system stores the file while the rest is written, so the
    // commit's sync finds little left.
    d->unstored += qint64(size);
    if (d->unstored >= kWritebackStep) {
      d->file->startWriteback();
      d->unstored = 0;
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

// Element i of a little-endian TIFF value as a number.
double TagNumber(const STiffTag& t, uint32_t i) {
  const auto* d = reinterpret_cast<const uint8_t*>(t.value.constData());
  auto u = [&](size_t at, int bytes) {
    uint64_t v = 0;
    for (int b = bytes - 1; b >= 0; --b) v = v << 8 | d[at + size_t(b)];
    return v;
  };
  switch (t.type) {
    case TIFF_BYTE:
    case TIFF_ASCII:
    case TIFF_UNDEFINED: return double(d[i]);
    case TIFF_SBYTE: return double(int8_t(d[i]));
    case TIFF_SHORT: return double(u(size_t(i) * 2, 2));
    case TIFF_SSHORT: return double(int16_t(u(size_t(i) * 2, 2)));
    case TIFF_LONG:
    case TIFF_IFD: return double(u(size_t(i) * 4, 4));
    case TIFF_SLONG: return double(int32_t(u(size_t(i) * 4, 4)));
    case TIFF_RATIONAL: {
      const uint64_t den = u(size_t(i) * 8 + 4, 4);
      return den ? double(u(size_t(i) * 8, 4)) / double(den) : 0.0;
    }
    case TIFF_SRATIONAL: {
      const auto den = int32_t(u(size_t(i) * 8 + 4, 4));
      return den ? double(int32_t(u(size_t(i) * 8, 4))) / double(den) : 0.0;
    }
    case TIFF_FLOAT: {
      const auto bits = uint32_t(u(size_t(i) * 4, 4));
      float f = 0.0f;
      std::memcpy(&f, &bits, 4);
      return double(f);
    }
    case TIFF_DOUBLE: {
      const uint64_t bits = u(size_t(i) * 8, 8);
      double f = 0.0;
      std::memcpy(&f, &bits, 8);
      return f;
    }
    case TIFF_LONG8:
    case TIFF_IFD8: return double(u(size_t(i) * 8, 8));
    case TIFF_SLONG8: return double(int64_t(u(size_t(i) * 8, 8)));
    default: return 0.0;
  }
}

size_t TypeBytes(uint16_t type) {
  switch (type) {
    case TIFF_BYTE:
    case TIFF_ASCII:
    case TIFF_SBYTE:
    case TIFF_UNDEFINED: return 1;
    case TIFF_SHORT:
    case TIFF_SSHORT: return 2;
    case TIFF_LONG:
    case TIFF_SLONG:
    case TIFF_FLOAT:
    case TIFF_IFD: return 4;
    case TIFF_RATIONAL:
    case TIFF_SRATIONAL:
    case TIFF_DOUBLE:
    case TIFF_LONG8:
    case TIFF_SLONG8:
    case TIFF_IFD8: return 8;
    default: return 0;
  }
}

// The tag's values in libtiff's storage for the field: `size` bytes an
// element, floating for its rationals and floats.
std::vector<uint8_t> TagStorage(const STiffTag& t, const TIFFField* field, uint32_t count) {
  const int size = TIFFFieldSetGetSize(field);
  const TIFFDataType type = TIFFFieldDataType(field);
  const bool floating =
      type == TIFF_RATIONAL || type == TIFF_SRATIONAL || type == TIFF_FLOAT || type == TIFF_DOUBLE;
  std::vector<uint8_t> out(size_t(count) * size_t(std::max(size, 1)));
  if (size == 1) {
    std::memcpy(out.data(), t.value.constData(), std::min(out.size(), size_t(t.value.size())));
    return out;
  }
  for (uint32_t i = 0; i < count; ++i) {
    const double v = TagNumber(t, i);
    uint8_t* at = out.data() + size_t(i) * size_t(size);
    if (floating && size == 4) {
      const auto f = float(v);
      std::memcpy(at, &f, 4);
    } else if (floating && size == 8) {
      std::memcpy(at, &v, 8);
    } else if (size == 2) {
      const auto w = uint16_t(int64_t(v));
      std::memcpy(at, &w, 2);
    } else if (size == 4) {
      const auto w = uint32_t(int64_t(v));
      std::memcpy(at, &w, 4);
    } else if (size == 8) {
      const auto w = uint64_t(int64_t(v));
      std::memcpy(at, &w, 8);
    }
  }
  return out;
}

// Sets one tag of the photo's image directory through libtiff: a field it
// knows in the storage it keeps, any other as a field of the tag's own type
// and count.
bool SetPhotoTag(TIFF* tif, const STiffTag& t) {
  const size_t bytes = TypeBytes(t.type);
  if (bytes == 0 || t.count == 0 || size_t(t.value.size()) < bytes * t.count) return false;
  const TIFFField* field = TIFFFindField(tif, t.tag, TIFF_ANY);
  if (!field) {
    static char name[] = "PhotoTag";
    const TIFFFieldInfo info{t.tag, TIFF_VARIABLE2, TIFF_VARIABLE2, TIFFDataType(t.type), FIELD_CUSTOM, 1, 1,
                             name};
    if (TIFFMergeFieldInfo(tif, &info, 1) != 0) return false;
    field = TIFFFindField(tif, t.tag, TIFFDataType(t.type));
    if (!field) return false;
  }
  if (TIFFFieldDataType(field) == TIFF_ASCII) {
    QByteArray text = t.value.left(qsizetype(t.count));
    if (!text.endsWith('\0')) text.append('\0');
    return TIFFFieldPassCount(field) ? TIFFSetField(tif, t.tag, uint32_t(text.size()), text.constData()) == 1
                                     : TIFFSetField(tif, t.tag, text.constData()) == 1;
  }
  const int size = TIFFFieldSetGetSize(field);
  // Byte fields take the value's bytes whatever its type says (an IPTC
  // block declared as LONG).
  const uint32_t count = size == 1 ? uint32_t(t.value.size()) : t.count;
  std::vector<uint8_t> storage = TagStorage(t, field, count);
  if (TIFFFieldPassCount(field)) {
    return TIFFFieldSetGetCountSize(field) == 2
               ? TIFFSetField(tif, t.tag, int(std::min<uint32_t>(count, 65535)), storage.data()) == 1
               : TIFFSetField(tif, t.tag, count, storage.data()) == 1;
  }
  if (TIFFFieldWriteCount(field) > 1 || TIFFFieldWriteCount(field) < 0) {
    if (TIFFFieldWriteCount(field) > 1 && count < uint32_t(TIFFFieldWriteCount(field))) return false;
    return TIFFSetField(tif, t.tag, storage.data()) == 1;
  }
  const TIFFDataType type = TIFFFieldDataType(field);
  if (type == TIFF_RATIONAL || type == TIFF_SRATIONAL || type == TIFF_FLOAT || type == TIFF_DOUBLE)
    return TIFFSetField(tif, t.tag, TagNumber(t, 0)) == 1;
  switch (size) {
    case 2: return TIFFSetField(tif, t.tag, int(int64_t(TagNumber(t, 0)))) == 1;
    case 4: return TIFFSetField(tif, t.tag, uint32_t(int64_t(TagNumber(t, 0)))) == 1;
    case 8: return TIFFSetField(tif, t.tag, uint64_t(int64_t(TagNumber(t, 0)))) == 1;
    default: return false;
  }
}

// Encodes the file into the device: the pixels, then the thumbnail as a
// reduced-resolution sub-image. With a photo's metadata its block comes
// first and its tags join the image directory.
bool Encode(SDevice& device, const char* name, const STiffPixels& p, FIBITMAP* metadata, int flags,
            const STiffMetadata* photo = nullptr) {
  const bool big = PixelBytes(p) > kBigTiffBytes;
  if (photo && !photo->block.isEmpty()) {
    // The block's own header is written over by the file's, which names
    // the image directory at the end.
    if (big || photo->block.size() < 8 || !photo->block.startsWith("II*")) {
      device.error = QStringLiteral("the metadata block is not a little-endian TIFF");
      return false;
    }
    if (WriteProc(&device, const_cast<char*>(photo->block.constData()), tmsize_t(photo->block.size())) < 0)
      return false;
  }
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, ErrorHandler, &device);
  TIFFOpenOptionsSetWarningHandlerExtR(options, WarningHandler, &device);
  TIFF* tif = TIFFClientOpenExt(name, big ? "w8ml" : "wml", &device, NoRead, WriteProc, SeekProc, CloseProc,
                                SizeProc, NoMap, NoUnmap, options);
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
  if (photo)
    for (const STiffTag& t : photo->tags)
      if (!TiffWriterOwnsTag(t.tag) && !SetPhotoTag(tif, t))
        std::printf("TIFF tag %u (type %u, %u values) left out\n", unsigned(t.tag), unsigned(t.type),
                    unsigned(t.count));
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

bool TiffWriterOwnsTag(uint16_t tag) {
  switch (tag) {
    case TIFFTAG_SUBFILETYPE:
    case TIFFTAG_OSUBFILETYPE:
    case TIFFTAG_IMAGEWIDTH:
    case TIFFTAG_IMAGELENGTH:
    case TIFFTAG_BITSPERSAMPLE:
    case TIFFTAG_COMPRESSION:
    case TIFFTAG_PHOTOMETRIC:
    case TIFFTAG_FILLORDER:
    case TIFFTAG_STRIPOFFSETS:
    case TIFFTAG_ORIENTATION:
    case TIFFTAG_SAMPLESPERPIXEL:
    case TIFFTAG_ROWSPERSTRIP:
    case TIFFTAG_STRIPBYTECOUNTS:
    case TIFFTAG_MINSAMPLEVALUE:
    case TIFFTAG_MAXSAMPLEVALUE:
    case TIFFTAG_XRESOLUTION:
    case TIFFTAG_YRESOLUTION:
    case TIFFTAG_PLANARCONFIG:
    case TIFFTAG_RESOLUTIONUNIT:
    case TIFFTAG_PREDICTOR:
    case TIFFTAG_COLORMAP:
    case TIFFTAG_TILEWIDTH:
    case TIFFTAG_TILELENGTH:
    case TIFFTAG_TILEOFFSETS:
    case TIFFTAG_TILEBYTECOUNTS:
    case TIFFTAG_SUBIFD:
    case TIFFTAG_EXTRASAMPLES:
    case TIFFTAG_SAMPLEFORMAT:
    case TIFFTAG_SMINSAMPLEVALUE:
    case TIFFTAG_SMAXSAMPLEVALUE:
    case TIFFTAG_JPEGTABLES:
    case TIFFTAG_YCBCRSUBSAMPLING:
    case TIFFTAG_YCBCRPOSITIONING:
    case TIFFTAG_ICCPROFILE: return true;
    default: return false;
  }
}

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
                        int* errorNumber, const STiffMetadata* photo) {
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
  if (!Encode(device, QFile::encodeName(path).constData(), p, metadata, flags, photo)) {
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
