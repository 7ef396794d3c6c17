#include "files/png_writer.h"

#include <FreeImage.h>
#include <png.h>
#include <zlib.h>

#include <QByteArray>
#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "core/settings_file.h"
#include "files/photo_metadata.h"

namespace {

// The encoder's output reaches the file in blocks of this size (libpng hands
// out every chunk in three small pieces).
constexpr size_t kOutputBlock = size_t(1) << 20;

// One encoding: libpng's state and where its bytes go, memory (the chunks
// before and after the picture data) or the file. The steps that call
// libpng keep nothing that needs destroying in their frames, since an error
// leaves them by longjmp.
struct SPngRun {
  png_structp png = nullptr;
  png_infop info = nullptr;
  const SPngPixels* pixels = nullptr;
  FIBITMAP* carrier = nullptr;
  int flags = 0;
  bool profile = false;  // with the carrier's colour profile
  int passes = 1;
  QByteArray* memory = nullptr;
  CFileCommit* file = nullptr;
  unsigned char* block = nullptr;
  size_t used = 0;
  bool failed = false;
  char error[256] = {};

  ~SPngRun() {
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    delete[] block;
  }
};

// Each block written lets the system start storing the file, so the
// commit's sync finds little left.
bool FlushBlock(SPngRun& r) {
  if (r.used > 0 && !r.failed) {
    if (r.file->write(r.block, qint64(r.used))) r.file->startWriteback();
    else r.failed = true;
  }
  r.used = 0;
  return !r.failed;
}

void WriteBytes(png_structp png, png_bytep data, size_t n) {
  auto* r = static_cast<SPngRun*>(png_get_io_ptr(png));
  if (r->failed) return;
  if (r->memory) {
    try {
      r->memory->append(reinterpret_cast<const char*>(data), qsizetype(n));
    } catch (const std::bad_alloc&) {
      r->failed = true;
      std::snprintf(r->error, sizeof r->error, "not enough memory");
    }
    return;
  }
  if (r->used + n > kOutputBlock && !FlushBlock(*r)) return;
  if (n >= kOutputBlock) {
    if (r->file->write(data, qint64(n))) r->file->startWriteback();
    else r->failed = true;
    return;
  }
  std::memcpy(r->block + r->used, data, n);
  r->used += n;
}

void FlushNothing(png_structp) {}

void OnError(png_structp png, png_const_charp message) {
  auto* r = static_cast<SPngRun*>(png_get_error_ptr(png));
  std::snprintf(r->error, sizeof r->error, "%s", message ? message : "PNG not written");
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void Print(const QString& line) { std::printf("%s\n", line.toLocal8Bit().constData()); }

// The header chunks into r.memory, and the encoder ready for the rows.
bool Begin(SPngRun& r) {
  if (setjmp(png_jmpbuf(r.png))) return false;
  png_set_write_fn(r.png, &r, WriteBytes, FlushNothing);
  const unsigned dpmX = r.carrier ? FreeImage_GetDotsPerMeterX(r.carrier) : 0;
  const unsigned dpmY = r.carrier ? FreeImage_GetDotsPerMeterY(r.carrier) : 0;
  if (dpmX > 0 && dpmY > 0) png_set_pHYs(r.png, r.info, dpmX, dpmY, PNG_RESOLUTION_METER);
  const bool interlaced = (r.flags & PNG_INTERLACED) == PNG_INTERLACED;
  png_set_IHDR(r.png, r.info, png_uint_32(r.pixels->width), png_uint_32(r.pixels->height), 16,
               PNG_COLOR_TYPE_RGB, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  const int level = r.flags & 0x0F;
  if (level >= 1 && level <= 9) png_set_compression_level(r.png, level);
  else if ((r.flags & PNG_Z_NO_COMPRESSION) == PNG_Z_NO_COMPRESSION)
    png_set_compression_level(r.png, Z_NO_COMPRESSION);
  png_set_compression_strategy(r.png, Z_FILTERED);
  png_set_filter(r.png, 0, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_PAETH);
  if (r.profile) {
    const FIICCPROFILE* icc = FreeImage_GetICCProfile(r.carrier);
    png_set_iCCP(r.png, r.info, "Embedded Profile", 0, static_cast<png_const_bytep>(icc->data),
                 png_uint_32(icc->size));
  }
  png_write_info(r.png, r.info);
  if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) png_set_swap(r.png);
  r.passes = interlaced ? png_set_interlace_handling(r.png) : 1;
  return true;
}

// Rows y0..y1 of the current pass.
bool Rows(SPngRun& r, int y0, int y1) {
  if (setjmp(png_jmpbuf(r.png))) return false;
  for (int y = y0; y < y1 && !r.failed; ++y)
    png_write_row(r.png, reinterpret_cast<png_const_bytep>(r.pixels->row(y)));
  return true;
}

bool End(SPngRun& r) {
  if (setjmp(png_jmpbuf(r.png))) return false;
  png_write_end(r.png, r.info);
  return true;
}

bool Create(SPngRun& r) {
  r.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &r, OnError, OnWarning);
  if (r.png) r.info = png_create_info_struct(r.png);
  if (!r.info) std::snprintf(r.error, sizeof r.error, "not enough memory");
  return r.info != nullptr;
}

QByteArray Chunk(const char* type) {
  QByteArray c(8, '\0');
  std::memcpy(c.data() + 4, type, 4);
  const auto crc = uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(type), 4));
  uchar tail[4];
  qToBigEndian<quint32>(crc, tail);
  c.append(reinterpret_cast<const char*>(tail), 4);
  return c;
}

// Where the first IDAT chunk of a PNG starts when it is empty; -1 otherwise.
qsizetype EmptyPictureChunk(const QByteArray& png) {
  qsizetype p = 8;
  const auto* d = reinterpret_cast<const uchar*>(png.constData());
  while (p + 12 <= png.size()) {
    const quint32 length = qFromBigEndian<quint32>(d + p);
    if (std::memcmp(d + p + 4, "IDAT", 4) == 0) return length == 0 ? p : -1;
    if (length > quint32(png.size() - p - 12)) break;
    p += 12 + qsizetype(length);
  }
  return -1;
}

}  // namespace

bool WritePngReplacing(const QString& path, const SPngPixels& pixels, FIBITMAP* carrier, int flags,
                       const SPngMetadata* metadata, QString* error, int* errorNumber) {
  CFileCommit file(path);
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    if (errorNumber) *errorNumber = file.errorNumber();
    file.cancel();
    return false;
  };
  if (pixels.width < 1 || pixels.height < 1 || !pixels.row) return fail(QStringLiteral("no image"));
  const FIICCPROFILE* icc = carrier ? FreeImage_GetICCProfile(carrier) : nullptr;
  const bool hasProfile = icc && icc->data && icc->size > 0;

  // The chunks before the picture data, in memory; an encoder that refuses
  // the colour profile writes the file without it.
  QByteArray head;
  std::unique_ptr<SPngRun> run;
  auto begin = [&](bool profile) {
    run = std::make_unique<SPngRun>();
    run->pixels = &pixels;
    run->carrier = carrier;
    run->flags = flags;
    run->profile = profile;
    head.clear();
    run->memory = &head;
    return Create(*run) && Begin(*run) && !run->failed;
  };
  bool begun = begin(hasProfile);
  if (!begun && hasProfile) {
    Print(QStringLiteral("Colour profile left out of %1: the encoder refused it").arg(path));
    begun = begin(false);
  }
  if (!begun) return fail(QString::fromLatin1(run->error));

  // The master's metadata go into the chunks around the picture data: its
  // step gets the header with an empty IDAT chunk for the picture data.
  QByteArray before = head, after = Chunk("IEND");
  if (metadata && metadata->master && metadata->facts) {
    QByteArray written;
    QString reason;
    const QByteArray standIn = head + Chunk("IDAT") + Chunk("IEND");
    if (PngWithMetadata(path, reinterpret_cast<const uint8_t*>(standIn.constData()), size_t(standIn.size()),
                        *metadata->master, *metadata->facts, &written, &reason, metadata->leftOut)) {
      const qsizetype at = EmptyPictureChunk(written);
      if (at > 0) {
        before = written.left(at);
        after = written.mid(at + 12);
      } else {
        Print(QStringLiteral("Metadata left out of %1: its picture data were moved").arg(path));
      }
    } else {
      Print(QStringLiteral("Metadata left out of %1: %2").arg(path, reason));
    }
  }

  // Committed whole: the previous file stays until the new one is complete.
  if (!file.open()) return fail(file.errorString());
  if (!file.write(before)) return fail(file.errorString());
  run->block = new (std::nothrow) unsigned char[kOutputBlock];
  if (!run->block) return fail(QStringLiteral("not enough memory"));
  run->memory = nullptr;
  run->file = &file;
  const int every = pixels.height * run->passes / 10 + 1;
  int done = 0;
  for (int pass = 0; pass < run->passes; ++pass)
    for (int y0 = 0; y0 < pixels.height; y0 += every) {
      if (pixels.progress) pixels.progress(float(done) / float(pixels.height * run->passes));
      const int y1 = std::min(pixels.height, y0 + every);
      if (!Rows(*run, y0, y1) || run->failed || !FlushBlock(*run))
        return fail(file.errorString().isEmpty() ? QString::fromLatin1(run->error) : file.errorString());
      done += y1 - y0;
    }
  // What the encoder writes after the picture data ends with its IEND chunk,
  // which the metadata's own closing chunks take the place of.
  QByteArray tail;
  run->memory = &tail;
  if (!End(*run) || run->failed) return fail(QString::fromLatin1(run->error));
  const QByteArray iend = Chunk("IEND");
  if (!tail.endsWith(iend)) return fail(QStringLiteral("the encoder did not end the file"));
  if (!file.write(tail.constData(), tail.size() - iend.size()) || !file.write(after))
    return fail(file.errorString());
  if (!file.commit()) return fail(file.errorString());
  return true;
}
