#include "files/png_writer.h"

#include <FreeImage.h>
#include <png.h>
#include <zlib.h>

#include <QByteArray>
#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

#include "core/settings_file.h"
#include "core/taskpool.h"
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

// The zlib level of the image library's PNG flags: 1..9 as given, none,
// or zlib's default.
int ZlibLevelOf(int flags) {
  const int level = flags & 0x0F;
  if (level >= 1 && level <= 9) return level;
  return (flags & PNG_Z_NO_COMPRESSION) == PNG_Z_NO_COMPRESSION ? Z_NO_COMPRESSION : Z_DEFAULT_COMPRESSION;
}

// The header chunks into r.memory, and the encoder ready for the rows.
bool Begin(SPngRun& r) {
  if (setjmp(png_jmpbuf(r.png))) return false;
  png_set_write_fn(r.png, &r, WriteBytes, FlushNothing);
  const unsigned dpmX = r.carrier ? FreeImage_GetDotsPerMeterX(r.carrier) : 0;
  const unsigned dpmY = r.carrier ? FreeImage_GetDotsPerMeterY(r.carrier) : 0;
  if (dpmX > 0 && dpmY > 0) png_set_pHYs(r.png, r.info, dpmX, dpmY, PNG_RESOLUTION_METER);
  const bool interlaced = (r.flags & PNG_INTERLACED) == PNG_INTERLACED;
  png_set_IHDR(r.png, r.info, png_uint_32(r.pixels->width), png_uint_32(r.pixels->height), 16, PNG_COLOR_TYPE_RGB,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  png_set_compression_level(r.png, ZlibLevelOf(r.flags));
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

// One chunk through libpng, which frames it and adds its CRC.
bool WriteChunk(SPngRun& r, const char* type, const void* data, size_t n) {
  if (setjmp(png_jmpbuf(r.png))) return false;
  png_write_chunk(r.png, reinterpret_cast<png_const_bytep>(type), static_cast<png_const_bytep>(data), n);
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

// --- The picture data in bands, compressed on all threads ------------------------------
//
// A picture that is not interlaced is cut into bands of rows. Each band's
// rows are filtered as libpng filters them (of none, sub and Paeth the one
// with the least sum of absolute differences) and compressed by zlib on its
// own thread at the file's level, primed with the 32 KB of filtered data
// before it (so the compression hardly suffers) and ended with a flush to a
// byte boundary: the bands' outputs, in order, are one zlib stream that any
// reader decodes, its checksum combined from theirs.

// zlib's default strategy, not the filtered one the image library asks for:
// on 16-bit photographs at level 6 it takes 0.62 times the time for a file
// about 3 % larger.
constexpr int kBandStrategy = Z_DEFAULT_STRATEGY;

// Raw picture data per band: small enough that the bands in flight stay far
// below the writer's memory budget.
constexpr size_t kBandBytes = size_t(512) << 10;
constexpr size_t kWindow = size_t(1) << 15;

struct SBand {
  int y0 = 0, y1 = 0;
  bool last = false;
  std::vector<uint8_t> out;
  uLong adler = 1;
  uLong bytes = 0;  // filtered bytes the band holds
  bool ok = false;
  bool done = false;
};

// Machine-order samples as the file's big-endian bytes.
void BigEndianRow(const uint16_t* in, size_t samples, uint8_t* out) {
  for (size_t i = 0; i < samples; ++i) {
    out[i * 2] = uint8_t(in[i] >> 8);
    out[i * 2 + 1] = uint8_t(in[i]);
  }
}

// libpng's measure of a filtered row: the bytes as signed values, summed
// by their size.
uint64_t FilterCost(const uint8_t* row, size_t n) {
  uint64_t sum = 0;
  for (size_t i = 0; i < n; ++i) sum += row[i] < 128 ? row[i] : 256 - row[i];
  return sum;
}

// The filtered row (its filter type first) of `cur` below `prev` (null for
// the first row), 6 bytes a pixel.
void FilterRow(const uint8_t* cur, const uint8_t* prev, size_t n, uint8_t* none, uint8_t* sub, uint8_t* paeth,
               const uint8_t** chosen) {
  constexpr size_t bpp = 6;
  none[0] = PNG_FILTER_VALUE_NONE;
  sub[0] = PNG_FILTER_VALUE_SUB;
  paeth[0] = PNG_FILTER_VALUE_PAETH;
  std::memcpy(none + 1, cur, n);
  for (size_t i = 0; i < n; ++i) {
    const int a = i >= bpp ? cur[i - bpp] : 0;
    const int b = prev ? prev[i] : 0;
    const int c = prev && i >= bpp ? prev[i - bpp] : 0;
    sub[i + 1] = uint8_t(cur[i] - a);
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    const int predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
    paeth[i + 1] = uint8_t(cur[i] - predictor);
  }
  // The first of the cheapest, in libpng's order.
  const uint64_t costs[] = {FilterCost(none + 1, n), FilterCost(sub + 1, n), FilterCost(paeth + 1, n)};
  const uint8_t* rows[] = {none, sub, paeth};
  size_t best = 0;
  for (size_t k = 1; k < 3; ++k)
    if (costs[k] < costs[best]) best = k;
  *chosen = rows[best];
}

// Filters and compresses one band into band.out.
void EncodeBand(const SPngPixels& p, int level, SBand& band) {
  const size_t n = size_t(p.width) * 6, samples = size_t(p.width) * 3;
  std::vector<uint8_t> work(n * 2 + (n + 1) * 3);
  uint8_t *cur = work.data(), *prev = cur + n, *none = prev + n, *sub = none + n + 1, *paeth = sub + n + 1;
  const uint8_t* chosen = nullptr;
  z_stream z{};
  if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, kBandStrategy) != Z_OK) return;
  const size_t raw = size_t(band.y1 - band.y0) * (n + 1);
  band.out.resize(deflateBound(&z, uLong(raw)) + 16);
  z.next_out = band.out.data();
  z.avail_out = uInt(band.out.size());
  // The rows above the band are filtered again for the window it starts with.
  const int first = band.y0 - int(std::min<size_t>(size_t(band.y0), kWindow / (n + 1) + 1));
  std::vector<uint8_t> window;
  if (first > 0) BigEndianRow(p.row(first - 1), samples, cur);
  bool ok = true;
  for (int y = first; y < band.y1 && ok; ++y) {
    std::swap(cur, prev);
    BigEndianRow(p.row(y), samples, cur);
    FilterRow(cur, y > 0 ? prev : nullptr, n, none, sub, paeth, &chosen);
    if (y < band.y0) {
      window.insert(window.end(), chosen, chosen + n + 1);
      continue;
    }
    if (y == band.y0 && !window.empty()) {
      const size_t keep = std::min(window.size(), kWindow);
      ok = deflateSetDictionary(&z, window.data() + window.size() - keep, uInt(keep)) == Z_OK;
      std::vector<uint8_t>().swap(window);
    }
    band.adler = adler32(band.adler, chosen, uInt(n + 1));
    z.next_in = const_cast<Bytef*>(chosen);
    z.avail_in = uInt(n + 1);
    const int flush = y + 1 < band.y1 ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
    const int rc = deflate(&z, flush);
    ok = ok && z.avail_in == 0 && (flush == Z_FINISH ? rc == Z_STREAM_END : rc == Z_OK);
  }
  band.bytes = uLong(raw);
  band.out.resize(band.out.size() - z.avail_out);
  deflateEnd(&z);
  band.ok = ok;
}

// The zlib stream's two-byte header for a 32 KB window at `level`, as zlib
// writes it.
void ZlibHeader(int level, uint8_t out[2]) {
  const int flevel = level == Z_DEFAULT_COMPRESSION || level == 6 ? 2 : level < 2 ? 0 : level < 6 ? 1 : 3;
  unsigned header = (0x78u << 8) | unsigned(flevel << 6);
  header += 31 - header % 31;
  out[0] = uint8_t(header >> 8);
  out[1] = uint8_t(header);
}

// The picture data as IDAT chunks, one a band. Every thread takes the next
// band while at most two a thread wait to be written; whichever finishes
// the band next in the file writes it and those done after it (the
// progress only from the calling thread, the encoder's and the file's
// state under the lock).
bool WriteBands(SPngRun& r, int level) {
  const SPngPixels& p = *r.pixels;
  const size_t rowBytes = size_t(p.width) * 6 + 1;
  const int rowsPerBand = int(std::clamp<size_t>(kBandBytes / rowBytes, 1, size_t(p.height)));
  const int bandCount = (p.height + rowsPerBand - 1) / rowsPerBand;
  const int threads = std::max(1, std::min(MP_UI_GetIdealThreadCount(), bandCount));
  const int window = threads * 2;
  uint8_t header[2];
  ZlibHeader(level, header);
  std::vector<SBand> pending(static_cast<size_t>(window));
  std::mutex lock;
  std::condition_variable written;
  int claimed = 0, next = 0;
  bool stop = false;
  uLong adler = 1;
  const std::thread::id caller = std::this_thread::get_id();
  MP_ParallelBands(uint32_t(threads), threads, [&](uint32_t, uint32_t, uint32_t) {
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
      const int i = claimed;
      if (stop || i >= bandCount) return;
      ++claimed;
      written.wait(held, [&] { return stop || i < next + window; });
      if (stop) return;
      SBand& band = pending[size_t(i % window)];
      band = SBand();
      band.y0 = i * rowsPerBand;
      band.y1 = std::min(p.height, band.y0 + rowsPerBand);
      band.last = i + 1 == bandCount;
      held.unlock();
      EncodeBand(p, level, band);
      held.lock();
      band.done = true;
      // The bands done in file order go out.
      while (!stop && next < claimed && pending[size_t(next % window)].done) {
        SBand& b = pending[size_t(next % window)];
        if (!b.ok) {
          std::snprintf(r.error, sizeof r.error, "the picture data were not compressed");
          stop = true;
          break;
        }
        adler = adler32_combine(adler, b.adler, z_off_t(b.bytes));
        if (next == 0) b.out.insert(b.out.begin(), header, header + 2);
        if (b.last)
          for (int k = 24; k >= 0; k -= 8) b.out.push_back(uint8_t(adler >> k));
        if (!WriteChunk(r, "IDAT", b.out.data(), b.out.size()) || r.failed) stop = true;
        b = SBand();
        ++next;
        if (p.progress && std::this_thread::get_id() == caller) p.progress(float(next) / float(bandCount));
      }
      written.notify_all();
    }
  });
  return !stop && next == bandCount;
}

// An empty chunk of `type` as libpng writes it.
QByteArray EmptyChunk(SPngRun& r, const char* type) {
  QByteArray chunk;
  QByteArray* was = r.memory;
  r.memory = &chunk;
  if (!WriteChunk(r, type, nullptr, 0)) chunk.clear();
  r.memory = was;
  return chunk;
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
  const QByteArray iend = EmptyChunk(*run, "IEND");
  QByteArray before = head, after = iend;
  if (metadata && metadata->master && metadata->facts) {
    QByteArray written;
    QString reason;
    const QByteArray standIn = head + EmptyChunk(*run, "IDAT") + iend;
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
  auto failed = [&] {
    return fail(file.errorString().isEmpty() ? QString::fromLatin1(run->error) : file.errorString());
  };
  if (run->passes == 1) {
    // The picture data in bands on all threads; the metadata's closing
    // chunks end the file.
    if (!WriteBands(*run, ZlibLevelOf(flags)) || !FlushBlock(*run)) return failed();
  } else {
    // An interlaced picture row by row through libpng.
    const int every = pixels.height * run->passes / 10 + 1;
    int done = 0;
    for (int pass = 0; pass < run->passes; ++pass)
      for (int y0 = 0; y0 < pixels.height; y0 += every) {
        if (pixels.progress) pixels.progress(float(done) / float(pixels.height * run->passes));
        const int y1 = std::min(pixels.height, y0 + every);
        if (!Rows(*run, y0, y1) || run->failed || !FlushBlock(*run)) return failed();
        done += y1 - y0;
      }
    // What the encoder writes after the picture data ends with its IEND
    // chunk, which the metadata's own closing chunks take the place of.
    QByteArray tail;
    run->memory = &tail;
    if (!End(*run) || run->failed) return fail(QString::fromLatin1(run->error));
    if (!tail.endsWith(iend)) return fail(QStringLiteral("the encoder did not end the file"));
    if (!file.write(tail.constData(), tail.size() - iend.size())) return fail(file.errorString());
  }
  if (!file.write(after)) return fail(file.errorString());
  if (!file.commit()) return fail(file.errorString());
  return true;
}
