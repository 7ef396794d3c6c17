#include "project/side_files.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <libdeflate.h>
#include <zlib.h>

#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "core/buffers.h"
#include "core/settings_file.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "jobs/job_runner.h"
#include "project/run_length_deflate.h"

namespace {

// Pieces are streamed through a small buffer each way: no piece-sized
// allocation, no copy of a whole piece, the buffer stays in cache.
constexpr qint64 kStreamStep = qint64(1) << 20;

// Output of the compressor reaches the file in steps of this size; after
// each, the system starts storing it, so the commit's sync finds little left.
constexpr size_t kWritebackStep = size_t(4) << 20;

// Writes bytes to the piece's file and lets the system start storing what
// has come since the last step.
class CPieceOutput {
 public:
  explicit CPieceOutput(CFileCommit& file) : m_file(file) {}
  bool write(const void* data, size_t n) {
    if (!m_file.write(data, qint64(n))) return false;
    m_pending += n;
    if (m_pending >= kWritebackStep) {
      m_file.startWriteback();
      m_pending = 0;
    }
    return true;
  }

 private:
  CFileCommit& m_file;
  size_t m_pending = 0;
};

// A whole piece compressed in one call: the same zlib stream format, from a
// faster encoder (about three times zlib's speed), written at once. False
// when the encoder does not offer the level (zlib then writes).
bool WritePackedWhole(CPieceOutput& file, const char* bytes, uint32_t length, int level, bool* done) {
  *done = false;
  libdeflate_compressor* encoder = libdeflate_alloc_compressor(level);
  if (encoder == nullptr) return false;
  const size_t bound = libdeflate_zlib_compress_bound(encoder, length);
  // Pages of the bound that the stream does not reach are never touched.
  uint8_t* out = MP_AllocLargeArray<uint8_t>(bound);
  size_t n = 0;
  if (out != nullptr) n = libdeflate_zlib_compress(encoder, bytes, length, out, bound);
  libdeflate_free_compressor(encoder);
  *done = out != nullptr;
  const bool written = n > 0 && file.write(out, n);
  std::free(out);
  return written;
}

// Writes the byte-array compression of bytes[0, length) to the file: the
// big-endian length, then one zlib stream at `level`. Level 1, the fastest,
// codes runs and literals only and streams its output into the file as it
// is made (the file is stored while the rest is encoded); the other levels
// search for matches in the whole piece. zlib, as the byte-array
// compression itself, writes when neither encoder has its memory.
bool WritePacked(CPieceOutput& file, const char* bytes, uint32_t length, int level) {
  uchar header[4];
  qToBigEndian<quint32>(length, header);
  if (!file.write(header, 4)) return false;
  // The byte-array compression stores an empty buffer as its length alone.
  if (length == 0) return true;
  bool whole = false;
  if (level == 1) {
    bool refused = false;
    const bool written = RunLengthDeflate(
        reinterpret_cast<const uint8_t*>(bytes), length,
        [&](const uint8_t* data, size_t n) {
          refused = !file.write(data, n);
          return !refused;
        },
        kWritebackStep);
    if (written || refused) return written;
  }
  const bool written = WritePackedWhole(file, bytes, length, level, &whole);
  if (whole) return written;
  z_stream z{};
  if (deflateInit(&z, level) != Z_OK) return false;
  const std::unique_ptr<Bytef[]> out(new Bytef[size_t(kStreamStep)]);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes));
  z.avail_in = length;
  int rc = Z_OK;
  do {
    z.next_out = out.get();
    z.avail_out = uInt(kStreamStep);
    rc = deflate(&z, Z_FINISH);
    const qint64 n = kStreamStep - qint64(z.avail_out);
    if (rc == Z_STREAM_ERROR || (n > 0 && !file.write(out.get(), size_t(n)))) {
      rc = Z_STREAM_ERROR;
      break;
    }
  } while (rc != Z_STREAM_END);
  deflateEnd(&z);
  return rc == Z_STREAM_END;
}

// Inflates the zlib stream that follows the 4-byte length in `file` (already
// past the length) into out[0, length), then on to the end of the stream
// without keeping the rest. True when the stream is whole and holds exactly
// `claimed` bytes.
// The same for a piece whose stream holds exactly the `length` bytes its
// destination takes, decoded in one call from the file's mapped bytes (past
// the 4-byte length); what follows the stream is ignored, as in the
// streamed form. False in `done` when the file cannot be mapped.
bool ReadPackedWhole(QFile& file, char* out, uint32_t length, bool* done) {
  *done = false;
  const qint64 size = file.size();
  if (size <= 4) return false;
  uchar* mapped = file.map(4, size - 4);
  if (mapped == nullptr) return false;
  *done = true;
  libdeflate_decompressor* decoder = libdeflate_alloc_decompressor();
  size_t in = 0, produced = 0;
  const bool whole = decoder != nullptr &&
                     libdeflate_zlib_decompress_ex(decoder, mapped, size_t(size - 4), out, length, &in,
                                                   &produced) == LIBDEFLATE_SUCCESS &&
                     produced == length;
  if (decoder != nullptr) libdeflate_free_decompressor(decoder);
  file.unmap(mapped);
  return whole;
}

bool ReadPacked(QFile& file, char* out, uint32_t length, uint32_t claimed) {
  if (claimed == length) {
    bool done = false;
    const bool whole = ReadPackedWhole(file, out, length, &done);
    if (done) return whole;
  }
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  const std::unique_ptr<Bytef[]> in(new Bytef[size_t(kStreamStep)]);
  Bytef spill[4096];
  z.next_out = reinterpret_cast<Bytef*>(out);
  z.avail_out = length;
  int rc = Z_OK;
  while (rc == Z_OK && z.total_out <= claimed) {
    if (z.avail_in == 0) {
      const qint64 n = file.read(reinterpret_cast<char*>(in.get()), kStreamStep);
      if (n <= 0) break;  // the stream ends early
      z.next_in = in.get();
      z.avail_in = uInt(n);
    }
    if (z.avail_out == 0) {
      // Past what the destination takes: decode on to check the piece.
      z.next_out = spill;
      z.avail_out = sizeof spill;
    }
    rc = inflate(&z, Z_NO_FLUSH);
  }
  const bool whole = rc == Z_STREAM_END && z.total_out == claimed;
  inflateEnd(&z);
  return whole;
}

// One piece as found before decoding: where its bytes go and how many.
struct SPieceSpan {
  QString path;
  uint32_t offset = 0;
  uint32_t length = 0;
};

// The pieces a read will decode, in order, from the pieces' own lengths
// (the compressed header or the file size); stops at the first piece that
// is missing, empty or claims more than a piece can hold.
std::vector<SPieceSpan> SurveyPieces(uint32_t size, const QString& name, bool compressed) {
  std::vector<SPieceSpan> pieces;
  uint32_t offset = 0;
  for (int k = 0; offset < size; ++k) {
    const QString path = SideFilePieceName(name, k);
    uint64_t holds = 0;
    if (compressed) {
      QFile file(path);
      uchar header[4];
      if (!file.open(QIODevice::ReadOnly) || file.read(reinterpret_cast<char*>(header), 4) != 4) break;
      holds = qFromBigEndian<quint32>(header);
      // A larger length marks a damaged file, not a reason to decode that much.
      if (holds > kSideFilePieceLimit) break;
    } else {
      const QFileInfo info(path);
      if (!info.isFile()) break;
      holds = uint64_t(std::max<qint64>(info.size(), 0));
    }
    if (holds == 0) break;
    const uint32_t n = uint32_t(std::min<uint64_t>(holds, uint64_t(size - offset)));
    pieces.push_back({path, offset, n});
    offset += n;
  }
  return pieces;
}

// What the reading jobs share: a job done with its piece (and with the work
// on it) runs work that other jobs posted and prepares the destination pages
// of pieces still being decoded, until every job is through.
// The pages are handed in steps from each piece's end backwards. The system
// clears a fresh page when it is first touched; asked ahead, it does so on
// an idle job's thread instead of inside the decoding. Asking for a page
// that is there already changes nothing, so the steps may meet the decoder
// anywhere.
class CReadHelp {
 public:
  // One range per piece, in job order, before the jobs start.
  void Add(char* begin, uint32_t length) {
    const uintptr_t page = uintptr_t(4096);
    SRange r;
    r.begin = (uintptr_t(begin) + page - 1) & ~(page - 1);
    r.next = std::max(r.begin, (uintptr_t(begin) + length) & ~(page - 1));
    m_ranges.push_back(r);
  }
  // A job starts on its piece. Jobs wait only for jobs that have started:
  // the pool may run them a few at a time.
  void Begin() {
    const std::lock_guard<std::mutex> lock(m_lock);
    ++m_active;
  }
  // The piece of job k has been decoded: no more steps for it.
  void Decoded(size_t k) {
    const std::lock_guard<std::mutex> lock(m_lock);
    m_ranges[k].done = true;
  }
  void Post(SideFileTask task) {
    {
      const std::lock_guard<std::mutex> lock(m_lock);
      m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
  }
  // A job is through with its own piece: it helps until every job started
  // is.
  void Help() {
    std::unique_lock<std::mutex> lock(m_lock);
    --m_active;
    if (m_active == 0) m_wake.notify_all();
    for (;;) {
      if (!m_tasks.empty()) {
        const SideFileTask task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
        continue;
      }
      uintptr_t from = 0, to = 0;
      if (TakeStep(&from, &to)) {
        lock.unlock();
#ifdef MADV_POPULATE_WRITE
        // A system without it: the decoders touch the pages themselves.
        const bool supported =
            madvise(reinterpret_cast<void*>(from), size_t(to - from), MADV_POPULATE_WRITE) == 0 || errno != EINVAL;
#else
        const bool supported = false;
#endif
        lock.lock();
        if (!supported) m_populate = false;
        continue;
      }
      if (m_active == 0) return;
      m_wake.wait(lock);
    }
  }

 private:
  struct SRange {
    uintptr_t begin = 0;
    uintptr_t next = 0;  // the pages from here to the end were asked for
    bool done = false;
  };
  // The next step, of the piece with most left; false when none is left.
  bool TakeStep(uintptr_t* from, uintptr_t* to) {
    constexpr uintptr_t kStep = uintptr_t(2) << 20;  // one huge page
    if (!m_populate) return false;
    SRange* most = nullptr;
    for (SRange& r : m_ranges)
      if (!r.done && r.next > r.begin && (most == nullptr || r.next - r.begin > most->next - most->begin))
        most = &r;
    if (most == nullptr) return false;
    *to = most->next;
    *from = std::max(most->begin, (*to - 1) & ~(kStep - 1));
    most->next = *from;
    return true;
  }

  std::vector<SRange> m_ranges;
  std::deque<SideFileTask> m_tasks;
  size_t m_active = 0;  // jobs started and not yet through with their own piece
  bool m_populate = true;
  std::mutex m_lock;
  std::condition_variable m_wake;
};

}  // namespace

QString SideFilePieceName(const QString& name, int k) { return k == 0 ? name : name + QString::number(k); }

int WriteCompressedChunk(const void* buffer, uint32_t offset, uint32_t length, const QString& path) {
  CFileCommit file(path);
  if (!file.open()) return 1;
  CPieceOutput output(file);
  const char* bytes = static_cast<const char*>(buffer) + offset;
  const bool written = MP_UI_GetCompressData() ? WritePacked(output, bytes, length, MP_UI_GetCompressionLevel())
                                               : output.write(bytes, length);
  // A short or failed write, a failed sync or a failed rename all count:
  // the previous file of that name (if any) then stays as it was.
  if (!written) {
    file.cancel();
    return 1;
  }
  return file.commit() ? 0 : 1;
}

int WriteCompressedFile(const void* buffer, uint32_t size, const QString& name) {
  return WriteCompressedFiles({SSideFile{const_cast<void*>(buffer), size, name}}) == 0 ? 0 : 1;
}

int WriteCompressedFiles(const std::vector<SSideFile>& files) {
  int failed = 0;
  if (!MP_UI_GetMultiThreadCompression()) {
    for (const SSideFile& f : files) {
      int result = 0;
      uint32_t offset = 0;
      int k = 0;
      do {
        const uint32_t length = std::min(f.size - offset, kSideFilePieceLimit);
        result |= WriteCompressedChunk(f.buffer, offset, length, SideFilePieceName(f.name, k++));
        offset += length;
      } while (offset < f.size);
      failed += result != 0;
    }
    return failed;
  }
  // Every file's pieces in one pool: a small file's pieces run beside a
  // large one's instead of after them.
  const uint32_t threads = uint32_t(std::clamp(MP_UI_GetIdealThreadCount(), 1, 8));
  CAlignmentThreadPool pool;
  std::vector<size_t> firstJob;
  for (const SSideFile& f : files) {
    firstJob.push_back(pool.m_vJobs.size());
    uint32_t chunk = uint32_t((double(threads) - 1.0 + double(f.size)) / double(threads));
    chunk = std::max<uint32_t>(chunk, 1);
    uint32_t offset = 0;
    int k = 0;
    do {
      const uint32_t length = std::min({f.size - offset, chunk, kSideFilePieceLimit});
      CAlignmentThread* job = pool.AddJob(JOB_WRITE_CHUNK);
      job->m_pBuffer = f.buffer;
      job->m_iChunkOffset = offset;
      job->m_iChunkLength = length;
      job->m_strFile = SideFilePieceName(f.name, k++);
      job->m_work = [](CAlignmentThread& j) {
        return WriteCompressedChunk(j.m_pBuffer, j.m_iChunkOffset, j.m_iChunkLength, j.m_strFile);
      };
      offset += length;
    } while (offset < f.size);
  }
  pool.RunAll();
  firstJob.push_back(pool.m_vJobs.size());
  for (size_t i = 0; i + 1 < firstJob.size(); ++i)
    failed += std::any_of(pool.m_vJobs.begin() + ptrdiff_t(firstJob[i]),
                          pool.m_vJobs.begin() + ptrdiff_t(firstJob[i + 1]),
                          [](const CAlignmentThread* job) { return job->m_iResult != 0; });
  return failed;
}

int ReadCompressedChunk(void* destination, uint32_t offset, uint32_t length, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return 1;
  char* out = static_cast<char*>(destination) + offset;
  if (!MP_UI_GetCompressData()) return file.read(out, qint64(length)) == qint64(length) ? 0 : 1;
  uchar header[4];
  if (file.read(reinterpret_cast<char*>(header), 4) != 4) return 1;
  const uint32_t claimed = qFromBigEndian<quint32>(header);
  if (claimed < length || claimed > kSideFilePieceLimit) return 1;
  return ReadPacked(file, out, length, claimed) ? 0 : 1;
}

uint32_t ReadCompressedFile(void* destination, uint32_t size, const QString& name) {
  return ReadCompressedFiles({SSideFile{destination, size, name}}).front();
}

std::vector<uint32_t> ReadCompressedFiles(const std::vector<SSideFile>& files) {
  // Every piece's place is known from the survey, so the pieces of all the
  // files decode at the same time, each straight into its own range of its
  // destination.
  CAlignmentThreadPool pool;
  CReadHelp help;
  std::vector<size_t> firstJob;
  for (const SSideFile& f : files) {
    firstJob.push_back(pool.m_vJobs.size());
    for (const SPieceSpan& piece : SurveyPieces(f.size, f.name, MP_UI_GetCompressData() != 0)) {
      const size_t k = pool.m_vJobs.size();
      CAlignmentThread* job = pool.AddJob(JOB_READ_CHUNK);
      job->m_pBuffer = f.buffer;
      job->m_iChunkOffset = piece.offset;
      job->m_iChunkLength = piece.length;
      job->m_strFile = piece.path;
      help.Add(static_cast<char*>(f.buffer) + piece.offset, piece.length);
      job->m_work = [&f, &help, k](CAlignmentThread& j) {
        help.Begin();
        const int result = ReadCompressedChunk(j.m_pBuffer, j.m_iChunkOffset, j.m_iChunkLength, j.m_strFile);
        help.Decoded(k);
        if (result == 0 && f.pieceRead)
          f.pieceRead(j.m_iChunkOffset, j.m_iChunkLength,
                      [&help](SideFileTask task) { help.Post(std::move(task)); });
        help.Help();
        return result;
      };
    }
  }
  pool.RunAll();
  firstJob.push_back(pool.m_vJobs.size());
  std::vector<uint32_t> read(files.size(), 0);
  for (size_t i = 0; i < files.size(); ++i) {
    // A file's reading ends at its first piece that failed, as if read in order.
    for (size_t k = firstJob[i]; k < firstJob[i + 1]; ++k) {
      const CAlignmentThread* job = pool.m_vJobs[k];
      if (job->m_iResult != 0) break;
      read[i] = job->m_iChunkOffset + job->m_iChunkLength;
    }
    if (read[i] < files[i].size)
      std::memset(static_cast<char*>(files[i].buffer) + read[i], 0, files[i].size - read[i]);
  }
  return read;
}

uint32_t SideFileBytes(uint32_t size, const QString& name) {
  const std::vector<SPieceSpan> pieces = SurveyPieces(size, name, MP_UI_GetCompressData() != 0);
  return pieces.empty() ? 0 : pieces.back().offset + pieces.back().length;
}
