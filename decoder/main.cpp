// vexo_decode: decodes the program's outside pictures in a process of their
// own, so that a decoder that crashes, loops or eats memory ends only this
// process. The program starts it with one end of a socket pair and hands it
// each file as an open read-only descriptor; it answers each request with
// the decoding functions the program would otherwise call itself, and
// hands the pixels back in shared memory. It ends when the program closes
// the socket.
//
//   vexo_decode --socket <descriptor> --address-space <bytes>
//
// VEXO_DECODE_HELPER_FAULT=abort|loop|allocate|escape makes the next
// decode or metadata read abort, loop for ever, allocate without end, or
// first try to open, write and connect (it aborts when one of them works);
// abort-in-rows makes a streamed JPEG decode abort once its first rows are
// written: the tests' stand-ins for a decoder that fails so.
#include <FreeImage.h>
#include <fcntl.h>
#include <iconv.h>
#include <malloc.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <thread>
#include <vector>

#include "core/colormath.h"
#include "core/taskpool.h"
#include "descriptor_files.h"
#include "files/decode_local.h"
#include "files/decode_protocol.h"
#include "files/decode_wire.h"
#include "files/header_checks.h"
#include "files/image_files.h"
#include "files/jpeg_reader.h"
#include "files/pages_ahead.h"
#include "files/photo_metadata.h"
#include "sandbox.h"
#include "shared_heap.h"

namespace {

int g_socket = -1;
// What the decoders print goes to a block of memory first: the program
// prints it, with the file's own path for the descriptor's.
int g_log = -1;
QByteArray g_handedPath, g_filePath;

enum class EFault { eNone, eAbort, eLoop, eAllocate, eEscape, eAbortInRows };
EFault g_fault = EFault::eNone;

// Sends a reply, with up to two descriptors (async-signal-safe: the
// handlers below send their notice with it).
bool Send(const SDecodeReply& reply, const int* fds, int count) {
  const iovec part{const_cast<SDecodeReply*>(&reply), sizeof reply};
  return SendWithDescriptors(g_socket, &part, 1, fds, count);
}

void Notice(EReplyStatus status, int code) {
  SDecodeReply reply;
  reply.status = uint32_t(status);
  Send(reply, nullptr, 0);
  ::_exit(code);
}

void OutOfMemory() { Notice(EReplyStatus::eOutOfMemory, 3); }
void OutOfTime(int) { Notice(EReplyStatus::eOutOfTime, 4); }

// The lines printed since the last answer, the handed path named as the file.
QByteArray PrintedLines() {
  std::fflush(stdout);
  if (g_log < 0) return {};
  const off_t size = ::lseek(g_log, 0, SEEK_CUR);
  QByteArray lines(qsizetype(std::max<off_t>(size, 0)), '\0');
  if (size <= 0 || ::pread(g_log, lines.data(), size_t(size), 0) != ssize_t(size)) lines.clear();
  ::ftruncate(g_log, 0);
  ::lseek(g_log, 0, SEEK_SET);
  if (!g_handedPath.isEmpty()) lines.replace(g_handedPath, g_filePath);
  return lines;
}

// A block of shared memory of `bytes`, mapped at `at`; -1 when it cannot
// be made.
int OpenBlock(uint64_t bytes, uint8_t** at) {
  const int block = ::memfd_create("vexo-decode", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (block < 0) return -1;
  void* mapped = ::ftruncate(block, off_t(bytes)) == 0
                     ? ::mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_SHARED, block, 0)
                     : MAP_FAILED;
  if (mapped == MAP_FAILED) {
    ::close(block);
    return -1;
  }
  *at = static_cast<uint8_t*>(mapped);
  return block;
}

// Unmaps the block and seals its size (the program maps only sealed
// blocks); -1 when that fails (the block is closed).
int SealBlock(int block, uint8_t* at, uint64_t bytes, bool writes = false) {
  UnmapShared(at, size_t(bytes));
  const int seals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL | (writes ? F_SEAL_WRITE : 0);
  if (::fcntl(block, F_ADD_SEALS, seals) == 0) return block;
  ::close(block);
  return -1;
}

// The reply with its answer block and the pixel block (-1: none; taken;
// its size and offset in the reply).
void Answer(SDecodeReply reply, const SDecodeAnswer& answer, int pixels = -1) {
  int fds[2];
  int count = 0;
  SDecodeAnswer withLog = answer;
  withLog.log = PrintedLines();
  const QByteArray bytes = WriteDecodeAnswer(withLog);
  uint8_t* at = nullptr;
  int block = OpenBlock(uint64_t(bytes.size()), &at);
  if (block >= 0) {
    std::memcpy(at, bytes.constData(), size_t(bytes.size()));
    block = SealBlock(block, at, uint64_t(bytes.size()));
  }
  if (block >= 0) {
    fds[count++] = block;
    reply.blocks |= 1;
    reply.answerBytes = uint64_t(bytes.size());
  }
  if (pixels >= 0) {
    fds[count++] = pixels;
    reply.blocks |= 2;
  } else {
    reply.pixelBytes = 0;
    reply.pixelOffset = 0;
  }
  std::fflush(stdout);
  Send(reply, fds, count);
  for (int i = 0; i < count; ++i) ::close(fds[i]);
}

// `bytes` from `from` in a sealed block (-1: none): the block they were
// made in when the decoder allocated them so, else a copy. Its size and
// where they begin in it go into the reply.
int PixelBlock(const void* from, uint64_t bytes, SDecodeReply* reply) {
  int made = -1;
  uint64_t offset = 0, blockBytes = 0;
  if (bytes > 0 && SharedBlockOf(from, size_t(bytes), &made, &offset, &blockBytes)) {
    const int block = ::fcntl(made, F_DUPFD_CLOEXEC, 3);
    if (block >= 0 && ::fcntl(block, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) == 0) {
      reply->pixelOffset = offset;
      reply->pixelBytes = blockBytes;
      return block;
    }
    if (block >= 0) ::close(block);
  }
  reply->pixelOffset = 0;
  reply->pixelBytes = bytes;
  uint8_t* at = nullptr;
  const int block = bytes > 0 ? OpenBlock(bytes, &at) : -1;
  if (block < 0) return -1;
  std::memcpy(at, from, size_t(bytes));
  return SealBlock(block, at, bytes);
}

void AnswerPlain(const SDecodeReply& reply, const QString& text = QString()) {
  SDecodeAnswer answer;
  answer.text = text.toUtf8();
  Answer(reply, answer);
}

// The tests' stand-ins for a decoder that fails.
void Fault() {
  switch (g_fault) {
    case EFault::eAbort: std::abort();
    case EFault::eLoop: {
      volatile uint64_t turn = 0;
      for (;;) turn = turn + 1;
    }
    case EFault::eAllocate:
      for (std::vector<char*> blocks;;) blocks.push_back(new char[size_t(64) << 20]);
    case EFault::eEscape: {
      const int file = ::open("/proc/self/exe", O_RDONLY);
      char name[] = "/tmp/vexo_decode_escape_XXXXXX";
      const int made = ::mkstemp(name);
      const int net = ::socket(AF_INET, SOCK_STREAM, 0);
      if (file >= 0 || made >= 0 || net >= 0) std::abort();
      std::printf("vexo_decode: opening, writing and the network are refused\n");
      return;
    }
    case EFault::eAbortInRows:  // once a JPEG's first rows are in its pipe
    case EFault::eNone: return;
  }
}

// A JPEG's values written to the program's pipe as they are decoded, by a
// thread of their own while the decoder goes on: bands of rows in buffers
// that take turns (the program reads them into its buffer as they come, so
// that no copy waits for the end of the decode). The buffers hold about
// 16 MB, some 15 ms of the decoder's values: a reader that is not scheduled
// for a while does not hold the decoder up (a pipe holds 1 MB).
class CPipeRows final : public IJpegRowSink {
 public:
  CPipeRows(int pipe, size_t rowValues) : m_iPipe(pipe), m_nRowBytes(rowValues * sizeof(uint16_t)) {
    const size_t buffer = std::max<size_t>(m_nRowBytes * kCapacity, 1);
    const int buffers = int(std::clamp<size_t>(kBufferedBytes / buffer, 3, 64));
    m_nMapped = buffer * size_t(buffers);
    // Anonymous memory of its own, in large pages where the system has
    // them: fresh small pages would cost the decoder more than its values.
    void* at = ::mmap(nullptr, m_nMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) {
      m_bFailed = true;
      m_bInline = true;
      return;
    }
#ifdef MADV_HUGEPAGE
    ::madvise(at, m_nMapped, MADV_HUGEPAGE);
#endif
    m_pBuffers = static_cast<uint8_t*>(at);
    for (int i = 1; i < buffers; ++i) m_free.push_back(i);
    // The pipe takes the bands by reference (no copy, no pipe pages of its
    // own) where the buffers hold more than what the pipe keeps back and two
    // bands besides; otherwise they are copied in.
    const int pipeBytes = ::fcntl(m_iPipe, F_GETPIPE_SZ);
    m_nPipeBytes = pipeBytes > 0 ? size_t(pipeBytes) : 0;
    m_bSplice = m_nPipeBytes > 0 && m_nMapped >= m_nPipeBytes + 3 * buffer;
    try {
      m_writer = std::thread([this] { Write(); });
    } catch (...) {
      // With no thread to be had the decoder writes each band itself, into
      // the one buffer: copied in.
      m_bInline = true;
      m_bSplice = false;
    }
  }
  CPipeRows(const CPipeRows&) = delete;
  CPipeRows& operator=(const CPipeRows&) = delete;
  ~CPipeRows() {
    Finish();
    if (m_pBuffers) ::munmap(m_pBuffers, m_nMapped);
  }

  uint16_t* Rows(unsigned, unsigned count) override {
    if (m_iFill + count > kCapacity) Hand();
    // With no buffer the decode ends at Done; its rows go to a scratch row.
    if (!m_pBuffers) {
      m_scratch.resize(size_t(count) * m_nRowBytes / sizeof(uint16_t));
      return m_scratch.data();
    }
    return reinterpret_cast<uint16_t*>(Buffer(m_iCurrent) + size_t(m_iFill) * m_nRowBytes);
  }
  bool Done(unsigned, unsigned count) override {
    m_iFill += count;
    if (m_iFill >= kBand) Hand();
    const std::lock_guard<std::mutex> guard(m_lock);
    return !m_bFailed;
  }
  // Writes what is left and waits for the writer: false when a write failed.
  bool Finish() {
    if (m_bInline && m_iFill > 0) Hand();
    if (!m_writer.joinable()) return !m_bFailed;
    if (m_iFill > 0) Hand();
    {
      const std::lock_guard<std::mutex> guard(m_lock);
      m_bEnd = true;
    }
    m_wake.notify_all();
    m_writer.join();
    return !m_bFailed;
  }

 private:
  static constexpr size_t kBufferedBytes = size_t(16) << 20;
  static constexpr unsigned kBand = 32;             // rows a write
  static constexpr unsigned kCapacity = kBand + 8;  // the decoder hands up to 8 rows at once

  uint8_t* Buffer(int i) const { return m_pBuffers + size_t(i) * m_nRowBytes * kCapacity; }

  // The current band to the writer, and a free buffer for the next.
  void Hand() {
    if (m_bInline) {
      const bool written = !m_bFailed && WriteAll(Buffer(m_iCurrent), m_iFill * m_nRowBytes);
      const std::lock_guard<std::mutex> guard(m_lock);
      if (!written) m_bFailed = true;
      m_iFill = 0;
      return;
    }
    std::unique_lock<std::mutex> lock(m_lock);
    m_full.push_back({m_iCurrent, m_iFill});
    m_wake.notify_all();
    m_wake.wait(lock, [this] { return !m_free.empty(); });
    m_iCurrent = m_free.front();
    m_free.pop_front();
    m_iFill = 0;
  }

  void Write() {
    bool first = true;
    for (;;) {
      std::pair<int, unsigned> band;
      {
        std::unique_lock<std::mutex> lock(m_lock);
        m_wake.wait(lock, [this] { return m_bEnd || !m_full.empty(); });
        if (m_full.empty()) return;
        band = m_full.front();
        m_full.pop_front();
      }
      const size_t bytes = band.second * m_nRowBytes;
      const bool written = !m_bFailed && WriteAll(Buffer(band.first), bytes);
      if (first && g_fault == EFault::eAbortInRows) std::abort();
      first = false;
      m_nHanded += bytes;
      // A band given to the pipe by reference is the pipe's until read: its
      // buffer is free again once bands of at least the pipe's size came
      // after it (the pipe holds no more than that).
      m_handed.push_back({band.first, m_nHanded});
      {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (!written) m_bFailed = true;
        while (!m_handed.empty() && (!m_bSplice || m_handed.front().second + m_nPipeBytes <= m_nHanded)) {
          m_free.push_back(m_handed.front().first);
          m_handed.pop_front();
        }
      }
      m_wake.notify_all();
    }
  }

  bool WriteAll(const void* from, size_t bytes) {
    const auto* at = static_cast<const uint8_t*>(from);
    while (bytes > 0) {
      iovec part{const_cast<uint8_t*>(at), bytes};
      const ssize_t done = m_bSplice ? ::vmsplice(m_iPipe, &part, 1, 0) : ::write(m_iPipe, at, bytes);
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) return false;
      at += done;
      bytes -= size_t(done);
    }
    return true;
  }

  const int m_iPipe;
  const size_t m_nRowBytes;
  uint8_t* m_pBuffers = nullptr;
  size_t m_nMapped = 0;
  std::vector<uint16_t> m_scratch;
  int m_iCurrent = 0;
  unsigned m_iFill = 0;
  std::mutex m_lock;
  std::condition_variable m_wake;
  std::deque<std::pair<int, unsigned>> m_full;  // buffer, rows
  std::deque<int> m_free;
  bool m_bInline = false;
  bool m_bSplice = false;
  size_t m_nPipeBytes = 0;
  // The writer's: bytes handed so far, and the buffers the pipe may still
  // hold, with where in the stream each ends.
  size_t m_nHanded = 0;
  std::deque<std::pair<int, size_t>> m_handed;
  bool m_bEnd = false;
  bool m_bFailed = false;  // under m_lock
  std::thread m_writer;
};

void Handle(const SDecodeRequest& request, const QString& path, int pipe) {
  SDecodeReply reply;
  SetDecodeFigures(request.maxPixels, request.availableBytes);
  MP_UI_SetLogging((request.flags & kLogging) ? 1 : 0);
  MP_UI_SetLuminanceWeights(request.luminanceWeights[0], request.luminanceWeights[1], request.luminanceWeights[2]);
  LimitProcessorTime(request.cpuSeconds);
  // A picture's bitmap is a decode's first large block; no more than an
  // eighth of the free memory.
  MakePagesAheadFor(request.availableBytes / 8);
  const EDecodeOp op = EDecodeOp(request.op);
  if (op == EDecodeOp::eLoad || op == EDecodeOp::eLoadForExposure || op == EDecodeOp::eJpegDecode ||
      op == EDecodeOp::eJpegDecodeScaled || op == EDecodeOp::eHeaderSize || op == EDecodeOp::eMetadata)
    Fault();
  switch (op) {
    case EDecodeOp::eHeaderSize: {
      SImageHeaderSize size;
      reply.result = InProcess::ReadImageHeaderSize(request.args[0], path, &size) ? 1 : 0;
      reply.values[0] = size.width;
      reply.values[1] = size.height;
      reply.values[2] = size.holdable ? 1 : 0;
      reply.values64[0] = size.bitmapBytes;
      reply.values64[1] = size.decoderBytes;
      reply.values64[2] = size.metadataBytes;
      return AnswerPlain(reply);
    }
    case EDecodeOp::eLoad:
    case EDecodeOp::eLoadForExposure: {
      float luminance = -1.0f;
      float* measure = (request.flags & kMeasureLuminance) ? &luminance : nullptr;
      QString refusal;
      FIBITMAP* bitmap = op == EDecodeOp::eLoad ? InProcess::LoadImageToFiBitmap(path, measure, &refusal)
                                                : InProcess::LoadImageForExposure(path, measure, &refusal);
      reply.result = bitmap ? 1 : 0;
      reply.luminance = luminance;
      SDecodeAnswer answer;
      answer.description = DescribeBitmap(bitmap);
      answer.text = refusal.toUtf8();
      const uint64_t bytes = BitmapPixelBytes(bitmap);
      const int pixels = bytes > 0 ? PixelBlock(FreeImage_GetBits(bitmap), bytes, &reply) : -1;
      // Pixels that do not fit the helper's memory twice: none.
      if (bytes > 0 && pixels < 0) {
        if (bitmap) FreeImage_Unload(bitmap);
        return AnswerPlain(SDecodeReply());
      }
      Answer(reply, answer, pixels);
      // Let go of after the answer: the program works on the pixels while
      // the helper's mapping of them is cleared.
      if (bitmap) FreeImage_Unload(bitmap);
      return;
    }
    case EDecodeOp::eJpegHeader: {
      SJpegHeader header;
      QString error;
      reply.result = InProcess::ReadJpegFileHeader(path, &header, &error) ? 1 : 0;
      reply.values[0] = header.width;
      reply.values[1] = header.height;
      reply.values[2] = header.components;
      return AnswerPlain(reply, error);
    }
    case EDecodeOp::eJpegDecode: {
      const int w = request.args[0], h = request.args[1];
      QString error;
      SDecodeAnswer answer;
      if (pipe >= 0) {
        bool decoded = false;
        {
          CPipeRows rows(pipe, size_t(std::max(w, 0)) * 3);
          decoded = InProcess::DecodeJpegFileToRows(path, rows, w, h, &error);
          decoded = rows.Finish() && decoded;
        }
        // The program reads to the end of the pipe before it takes the answer.
        ::close(pipe);
        reply.result = decoded ? 1 : 0;
        return AnswerPlain(reply, decoded ? QString() : error);
      }
      if (w < 1 || h < 1) return AnswerPlain(reply, QStringLiteral("no buffer for the JPEG picture"));
      // Without a pipe: decoded straight into a shared block, sealed against
      // writing, so that nothing changes the values while the program
      // copies them.
      const uint64_t bytes = uint64_t(w) * uint64_t(h) * 3 * sizeof(uint16_t);
      uint8_t* at = nullptr;
      int block = OpenBlock(bytes, &at);
      if (block < 0) return AnswerPlain(reply, QStringLiteral("no memory for the JPEG picture"));
      bool decoded = false;
      {
        const CPagesAhead ahead(at, bytes);
        decoded = InProcess::DecodeJpegFileToRGB48(path, reinterpret_cast<uint16_t*>(at), w, h, &error);
      }
      if (!decoded) {
        ::munmap(at, size_t(bytes));
        ::close(block);
        return AnswerPlain(reply, error);
      }
      block = SealBlock(block, at, bytes, true);
      reply.result = block >= 0 ? 1 : 0;
      reply.pixelBytes = bytes;
      reply.pixelOffset = 0;
      Answer(reply, answer, block);
      return;
    }
    case EDecodeOp::eJpegDecodeScaled: {
      std::vector<uint16_t> pixels;
      int w = 0, h = 0;
      QString error;
      reply.result =
          InProcess::DecodeJpegFileScaledToRGB48(path, request.args[0], &pixels, &w, &h, &error) ? 1 : 0;
      reply.values[0] = w;
      reply.values[1] = h;
      SDecodeAnswer answer;
      answer.text = error.toUtf8();
      const uint64_t bytes = reply.result ? uint64_t(pixels.size()) * sizeof(uint16_t) : 0;
      const int block = reply.result ? PixelBlock(pixels.data(), bytes, &reply) : -1;
      if (block < 0) reply.result = 0;
      Answer(reply, answer, block);
      return;
    }
    case EDecodeOp::eMetadata: {
      SDecodeAnswer answer;
      answer.description = CMasterMetadata::Read(path).Serialize();
      reply.result = 1;
      return Answer(reply, answer);
    }
    case EDecodeOp::eMetadataBitmap: {
      // The tables and the resolution are what is asked for: the pixels,
      // where the format has them read, stay here.
      int format = FIF_UNKNOWN;
      FIBITMAP* bitmap = InProcess::LoadImageMetadataBitmap(path, &format);
      reply.result = format;
      SDecodeAnswer answer;
      answer.description = DescribeBitmap(bitmap, true);
      if (bitmap) FreeImage_Unload(bitmap);
      return Answer(reply, answer);
    }
    case EDecodeOp::eRawHasPreview:
      reply.result = InProcess::RawHasEmbeddedPreview(path) ? 1 : 0;
      return AnswerPlain(reply);
    case EDecodeOp::eRawThumbnailSound:
      reply.result = InProcess::RawThumbnailIsSound(path) ? 1 : 0;
      return AnswerPlain(reply);
    default: return AnswerPlain(reply);
  }
}

// What the decoders load on their first use, loaded before the filter
// closes the file system: exiv2's character conversions, the time zone.
void LoadBeforeTheFilter() {
  static const char* const kConversions[][2] = {
      {"UTF-8", "UCS-2LE"},    {"UTF-8", "UCS-2BE"},    {"UCS-2LE", "UTF-8"}, {"UCS-2BE", "UTF-8"},
      {"UTF-8", "ISO-8859-1"}, {"ISO-8859-1", "UTF-8"}, {"UTF-8", "ASCII"},   {"UTF-8", "UTF-16LE"}};
  // Kept open: a conversion module stays loaded while it is in use.
  for (const auto& pair : kConversions) (void)::iconv_open(pair[0], pair[1]);
  ::tzset();
  FreeImage_GetFIFCount();
}

// The request, its file and, for a JPEG's values streamed, the pipe they go to.
bool ReadRequest(SDecodeRequest* request, QString* name, int* file, int* pipe) {
  char buffer[sizeof(SDecodeRequest) + kMaxNameBytes];
  int fds[2];
  int count = 0;
  bool cut = false;
  const ssize_t got = ReceiveWithDescriptors(g_socket, buffer, sizeof buffer, fds, 2, &count, &cut);
  // The program closed its end. Nothing is left to do (and at exit the
  // leak checker would need a process the filter refuses).
  if (got <= 0) ::_exit(0);
  *file = count >= 1 ? fds[0] : -1;
  *pipe = count == 2 ? fds[1] : -1;
  if (cut) return false;
  if (size_t(got) < sizeof *request) return false;
  std::memcpy(request, buffer, sizeof *request);
  if (request->magic != kRequestMagic || request->nameBytes > kMaxNameBytes ||
      size_t(got) != sizeof *request + request->nameBytes)
    return false;
  *name = QString::fromUtf8(buffer + sizeof *request, qsizetype(request->nameBytes));
  const bool streams = (request->flags & kPixelsThroughPipe) && request->op == uint32_t(EDecodeOp::eJpegDecode);
  return *file >= 0 && streams == (*pipe >= 0);
}

EFault FaultOf(const char* text) {
  if (!text) return EFault::eNone;
  if (std::strcmp(text, "abort") == 0) return EFault::eAbort;
  if (std::strcmp(text, "loop") == 0) return EFault::eLoop;
  if (std::strcmp(text, "allocate") == 0) return EFault::eAllocate;
  if (std::strcmp(text, "escape") == 0) return EFault::eEscape;
  if (std::strcmp(text, "abort-in-rows") == 0) return EFault::eAbortInRows;
  return EFault::eNone;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t addressSpace = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--socket") == 0) g_socket = std::atoi(argv[i + 1]);
    else if (std::strcmp(argv[i], "--address-space") == 0) addressSpace = std::strtoull(argv[i + 1], nullptr, 10);
  }
  if (g_socket < 0 || ::fcntl(g_socket, F_SETFD, FD_CLOEXEC) != 0) {
    std::fprintf(stderr, "vexo_decode: started without its socket\n");
    return 2;
  }
  g_fault = FaultOf(std::getenv("VEXO_DECODE_HELPER_FAULT"));
  g_log = ::memfd_create("vexo-decode-log", MFD_CLOEXEC);
  if (g_log >= 0) {
    std::fflush(stdout);
    ::dup2(g_log, STDOUT_FILENO);
  }
  SetDecodeRunsHere();
  // Two allocator arenas: under the address-space limit each thread's
  // arena would take 64 MB of it.
  mallopt(M_ARENA_MAX, 2);
  LoadBeforeTheFilter();
  std::set_new_handler(OutOfMemory);
  struct sigaction onTime {};
  onTime.sa_handler = OutOfTime;
  ::sigaction(SIGXCPU, &onTime, nullptr);
  // A pipe the program stopped reading is a failed write, not the end.
  ::signal(SIGPIPE, SIG_IGN);
  if (addressSpace > 0 && !LimitAddressSpace(addressSpace))
    std::fprintf(stderr, "vexo_decode: the address-space limit was refused\n");
  DropPrivileges();
  if (!ForbidFilesAndNetwork())
    std::fprintf(
        stderr, "vexo_decode: the kernel refused the system-call filter; the memory and time limits still hold\n");
  StartSharedHeap();
  SDecodeReply hello;
  hello.status = uint32_t(EReplyStatus::eHello);
  hello.values[0] = int32_t(::getpid());
  if (!Send(hello, nullptr, 0)) return 0;
  for (;;) {
    SDecodeRequest request;
    QString name;
    int file = -1, pipe = -1;
    if (!ReadRequest(&request, &name, &file, &pipe)) {
      if (file >= 0) ::close(file);
      if (pipe >= 0) ::close(pipe);
      AnswerPlain(SDecodeReply());
      continue;
    }
    const QString path = HandDescriptor(file);
    SetDecodedFileName(path, name);
    g_handedPath = path.toUtf8();
    g_filePath = name.toUtf8();
    Handle(request, path, pipe);  // closes the pipe
    HandDescriptor(-1);
    ::close(file);
  }
}
