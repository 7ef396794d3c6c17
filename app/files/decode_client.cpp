// The program's side of the decode helper: the helper processes (started
// beside the program, kept for a run of decodes, started again after one
// dies), the requests that hand them a file's descriptor, and the decoding
// functions of the program, which go through them. A helper that dies, runs
// out of its memory or its time is a refusal that names the file.
#include <FreeImage.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/colormath.h"
#include "core/taskpool.h"
#include "files/decode_client.h"
#include "files/decode_local.h"
#include "files/decode_protocol.h"
#include "files/decode_wire.h"
#include "files/header_checks.h"
#include "files/image_files.h"
#include "files/jpeg_reader.h"
#include "files/pages_ahead.h"
#include "files/photo_metadata.h"
#include "files/raw_preview.h"
#include "inputs/input_formats.h"

namespace {

std::atomic<bool> g_runsHere{false};
std::mutex g_nameLock;
QString g_descriptorPath, g_decodedName;

// --- Pixels held in a helper's shared memory -------------------------------------------
// A bitmap made of a helper's pixels holds them in the mapping as they came;
// the mapping goes when the bitmap is unloaded.

struct SMapping {
  void* at = nullptr;
  size_t bytes = 0;
};

std::mutex& MappingLock() {
  static std::mutex lock;
  return lock;
}
std::unordered_map<FIBITMAP*, SMapping>& Mappings() {
  static auto* mappings = new std::unordered_map<FIBITMAP*, SMapping>();
  return *mappings;
}

void Unmap(const SMapping& mapping) {
  if (!mapping.at) return;
  // Not marked as recently used page by page as the mapping goes.
  ::madvise(mapping.at, mapping.bytes, MADV_RANDOM);
  ::munmap(mapping.at, mapping.bytes);
}

// A picture's mapping is let go of on a thread of its own: clearing its
// page tables and, with its last mapping, freeing the block's pages costs
// tens of milliseconds that the open it was decoded for need not wait for.
class CReleaser {
 public:
  static void Release(const SMapping& mapping) {
    static CReleaser* const releaser = Start();  // lives to the end, as its thread
    if (!releaser) return Unmap(mapping);
    {
      const std::lock_guard<std::mutex> guard(releaser->m_lock);
      releaser->m_vWaiting.push_back(mapping);
    }
    releaser->m_wake.notify_one();
  }

 private:
  static CReleaser* Start() {
    auto* releaser = new CReleaser();
    try {
      std::thread([releaser] { releaser->Run(); }).detach();
    } catch (...) {
      delete releaser;
      return nullptr;
    }
    return releaser;
  }

  [[noreturn]] void Run() {
    for (;;) {
      std::vector<SMapping> now;
      {
        std::unique_lock<std::mutex> guard(m_lock);
        m_wake.wait(guard, [this] { return !m_vWaiting.empty(); });
        now.swap(m_vWaiting);
      }
      for (const SMapping& mapping : now) Unmap(mapping);
    }
  }

  std::mutex m_lock;
  std::condition_variable m_wake;
  std::vector<SMapping> m_vWaiting;
};

// From this size on a mapping goes on the releaser's thread.
constexpr size_t kReleasedApart = size_t(32) << 20;

}  // namespace

// Every unload of the program passes here: a bitmap over a mapping
// releases it after the library has let go of the bitmap.
extern "C" void FreeImage_Unload(FIBITMAP* bitmap) {
  using Unload = void (*)(FIBITMAP*);
  static const auto real = reinterpret_cast<Unload>(::dlsym(RTLD_NEXT, "FreeImage_Unload"));
  SMapping mapping;
  if (bitmap) {
    const std::lock_guard<std::mutex> guard(MappingLock());
    auto it = Mappings().find(bitmap);
    if (it != Mappings().end()) {
      mapping = it->second;
      Mappings().erase(it);
    }
  }
  real(bitmap);
  if (mapping.bytes >= kReleasedApart) CReleaser::Release(mapping);
  else Unmap(mapping);
}

bool DecodeRunsHere() { return g_runsHere; }
void SetDecodeRunsHere(bool here) { g_runsHere = here; }

QString DecodedFileName(const QString& path) {
  if (!g_runsHere) return path;
  const std::lock_guard<std::mutex> guard(g_nameLock);
  return path == g_descriptorPath ? g_decodedName : path;
}

void SetDecodedFileName(const QString& descriptorPath, const QString& name) {
  const std::lock_guard<std::mutex> guard(g_nameLock);
  g_descriptorPath = descriptorPath;
  g_decodedName = name;
}

namespace {

// --- The helper processes ----------------------------------------------------------------

int DecodeSecondsSetting() {
  bool ok = false;
  const int given = qEnvironmentVariableIntValue("VEXO_DECODE_HELPER_SECONDS", &ok);
  return ok && given > 0 ? given : kDecodeSeconds;
}

// Beside the program; in the build tree, whose tests, benchmarks and fuzz
// targets lie in folders beside the program's, in that folder.
QString HelperPath() {
  const QString given = qEnvironmentVariable("VEXO_DECODE_HELPER");
  if (!given.isEmpty()) return given;
  const QString folder = QCoreApplication::instance()
                             ? QCoreApplication::applicationDirPath()
                             : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  const QString name = QLatin1String(kDecodeHelperName);
  const QString beside = folder + QLatin1Char('/') + name;
  for (const char* up : {"/../app/", "/../../app/"}) {
    if (QFileInfo::exists(beside)) break;
    const QString built = folder + QLatin1String(up) + name;
    if (QFileInfo(built).isExecutable()) return built;
  }
  return beside;
}

struct SBlock {
  void* at = nullptr;
  size_t bytes = 0;
};

enum class EMapping {
  eReadOnly,
  eShared,  // written by the program (a bitmap's bits)
};

// Maps a block a helper sent: it must be sealed against shrinking (a
// helper that cut it later would fault the program), and of its declared size.
bool MapSealed(int fd, uint64_t declared, EMapping mapping, SBlock* block) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) != declared) return false;
  const int seals = ::fcntl(fd, F_GET_SEALS);
  if (seals < 0 || !(seals & F_SEAL_SHRINK)) return false;
  // No page is mapped ahead: a bitmap's are read by the threads that
  // convert it, which map them side by side faster than one call mapping
  // them all before.
  void* at = ::mmap(nullptr, size_t(declared), PROT_READ | (mapping == EMapping::eShared ? PROT_WRITE : 0),
                    MAP_SHARED, fd, 0);
  if (at == MAP_FAILED) return false;
  block->at = at;
  block->bytes = size_t(declared);
  return true;
}

enum class EOutcome { eAnswer, eStopped, eOutOfMemory, eOutOfTime, eNoFile };

// The calling thread's scheduling (its policy and its nice value; a folder
// scan's loaders run at idle priority): its decodes run with it, in a
// helper started with the same.
struct SScheduling {
  int policy = SCHED_OTHER;
  int nice = 0;
  bool operator==(const SScheduling& other) const { return policy == other.policy && nice == other.nice; }
};
SScheduling CallerScheduling() {
  errno = 0;
  const int nice = ::getpriority(PRIO_PROCESS, 0);  // this thread's, on Linux
  return SScheduling{::sched_getscheduler(0), errno == 0 ? nice : 0};
}

// A JPEG's values streamed through a pipe (kPixelsThroughPipe), read into
// the caller's buffer while the helper decodes on: no copy waits for the
// decode's end. Only what it reads counts: `bytes` at most, in order.
struct SPixelStream {
  uint8_t* to = nullptr;
  size_t bytes = 0;
  size_t got = 0;
  int read = -1;       // the program's end, not blocking
  int write = -1;      // the helper's end, closed here once it is handed over
  bool ended = false;  // nothing more comes

  SPixelStream(void* destination, size_t size) : to(static_cast<uint8_t*>(destination)), bytes(size) {}
  SPixelStream(const SPixelStream&) = delete;
  SPixelStream& operator=(const SPixelStream&) = delete;
  ~SPixelStream() {
    if (read >= 0) ::close(read);
    if (write >= 0) ::close(write);
  }
  // The pipe, as large as the system lets a program make one (fewer
  // turns of the helper's writer and the reader here).
  bool Open() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    read = ends[0];
    write = ends[1];
    ::fcntl(write, F_SETPIPE_SZ, 1 << 20);
    ::fcntl(read, F_SETFL, ::fcntl(read, F_GETFL) | O_NONBLOCK);
    return true;
  }
  bool Waiting() const { return read >= 0 && !ended && got < bytes; }
  // Reads what the pipe holds now.
  void Take() {
    while (got < bytes) {
      const ssize_t n = ::read(read, to + got, bytes - got);
      if (n > 0) {
        got += size_t(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n == 0 || errno != EAGAIN) ended = true;
      return;
    }
  }
};

class CHelper {
 public:
  CHelper() = default;
  CHelper(const CHelper&) = delete;
  CHelper& operator=(const CHelper&) = delete;
  ~CHelper() { Stop(false); }

  bool Start() {
    m_scheduling = CallerScheduling();
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) return false;
    const int child = pair[1];
    QProcess process;
    process.setProgram(HelperPath());
    m_nMemory = DecodeAvailableBytes();
    process.setArguments({QStringLiteral("--socket"), QString::number(child), QStringLiteral("--address-space"),
                          QString::number(m_nMemory)});
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    // The helper keeps its end of the socket and runs apart from the
    // process QProcess starts, which ends at once: the helper lives as long
    // as its socket, whichever thread asks it next.
    process.setChildProcessModifier([child] {
      ::fcntl(child, F_SETFD, 0);
      const pid_t helper = ::fork();
      if (helper != 0) ::_exit(helper > 0 ? 0 : 1);
    });
    process.start();
    const bool started = process.waitForStarted(kStartMilliseconds) &&
                         process.waitForFinished(kStartMilliseconds) && process.exitCode() == 0;
    ::close(child);
    m_iSocket = pair[0];
    SDecodeReply hello;
    int fds[2];
    int count = 0;
    if (!started || Receive(&hello, fds, &count, kStartMilliseconds) != EOutcome::eAnswer || count != 0 ||
        hello.status != uint32_t(EReplyStatus::eHello) || hello.values[0] <= 1) {
      std::fprintf(stderr, "The decode helper %s did not start.\n", QFile::encodeName(HelperPath()).constData());
      Stop(false);
      return false;
    }
    m_pid = pid_t(hello.values[0]);
    return true;
  }

  // Sends the request with the file and waits, within the bound, for the
  // reply and the blocks that come with it.
  // With a `stream`, its pipe goes with the file and what comes through it
  // is read as it comes, to its end once the reply is in.
  EOutcome Call(const SDecodeRequest& request, const QByteArray& name, int file, SDecodeReply* reply, int fds[2],
                int* count, bool* sent, SPixelStream* stream = nullptr) {
    *sent = false;
    if (m_iSocket < 0) return EOutcome::eStopped;
    const iovec parts[2] = {{const_cast<SDecodeRequest*>(&request), sizeof request},
                            {const_cast<char*>(name.constData()), size_t(name.size())}};
    const int handed[2] = {file, stream ? stream->write : -1};
    if (!SendWithDescriptors(m_iSocket, parts, 2, handed, stream ? 2 : 1)) {
      Stop(false);
      return EOutcome::eStopped;
    }
    *sent = true;
    // Only the helper's copy left: its end, or its death, ends the pipe.
    if (stream) {
      ::close(stream->write);
      stream->write = -1;
    }
    const EOutcome outcome = Receive(reply, fds, count, DecodeSecondsSetting() * 1000, stream);
    if (outcome == EOutcome::eOutOfTime) Stop(true);
    else if (outcome != EOutcome::eAnswer) Stop(false);
    else if (reply->status == uint32_t(EReplyStatus::eOutOfMemory))
      return Ended(EOutcome::eOutOfMemory, fds, count);
    else if (reply->status == uint32_t(EReplyStatus::eOutOfTime)) return Ended(EOutcome::eOutOfTime, fds, count);
    else if (reply->status != uint32_t(EReplyStatus::eAnswer)) return Ended(EOutcome::eStopped, fds, count);
    return outcome;
  }

  bool Running() const { return m_iSocket >= 0; }
  // The scheduling of the thread that started it, which it keeps for good
  // (a process may go down to idle priority or a higher nice value, not
  // back up).
  const SScheduling& Scheduling() const { return m_scheduling; }
  // The memory figure its address space was limited by.
  uint64_t Memory() const { return m_nMemory; }

  // Closes the socket (the helper ends when it reads its end); one that
  // still works on a request is ended.
  void Stop(bool kill) {
    if (kill && m_pid > 1) ::kill(m_pid, SIGKILL);
    if (m_iSocket >= 0) ::close(m_iSocket);
    m_iSocket = -1;
    m_pid = 0;
  }

 private:
  EOutcome Ended(EOutcome outcome, int fds[2], int* count) {
    for (int i = 0; i < *count; ++i) ::close(fds[i]);
    *count = 0;
    Stop(false);
    return outcome;
  }

  EOutcome Receive(SDecodeReply* reply, int fds[2], int* count, int milliseconds, SPixelStream* stream = nullptr) {
    *count = 0;
    QElapsedTimer clock;
    clock.start();
    // Waits within the bound for the socket (or, with `socket` false, for
    // the stream's end), reading the stream meanwhile: eAnswer once there.
    const auto wait = [&](bool socket) {
      for (;;) {
        pollfd ready[2] = {{m_iSocket, POLLIN, 0}, {stream ? stream->read : -1, POLLIN, 0}};
        const bool streaming = stream && stream->Waiting();
        if (!socket && !streaming) return EOutcome::eAnswer;
        if (!socket) ready[0].fd = -1;
        const int left = int(std::max<qint64>(0, milliseconds - clock.elapsed()));
        const int n = ::poll(ready, streaming ? 2 : 1, left);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) return EOutcome::eOutOfTime;
        if (n < 0) return EOutcome::eStopped;
        if (streaming && ready[1].revents) stream->Take();
        if (socket && ready[0].revents) return EOutcome::eAnswer;
      }
    };
    EOutcome waited = wait(true);
    if (waited != EOutcome::eAnswer) return waited;
    bool cut = false;
    const ssize_t got = ReceiveWithDescriptors(m_iSocket, reply, sizeof *reply, fds, 2, count, &cut);
    const bool whole = got == ssize_t(sizeof *reply) && !cut;
    if (!whole || !DecodeReplyIsSound(*reply, *count)) {
      for (int i = 0; i < *count; ++i) ::close(fds[i]);
      *count = 0;
      return EOutcome::eStopped;
    }
    // The rest of the stream: the helper wrote it before it answered.
    if (reply->status == uint32_t(EReplyStatus::eAnswer) && stream) {
      waited = wait(false);
      if (waited != EOutcome::eAnswer) {
        for (int i = 0; i < *count; ++i) ::close(fds[i]);
        *count = 0;
        return waited;
      }
    }
    return EOutcome::eAnswer;
  }

  static constexpr int kStartMilliseconds = 30000;
  int m_iSocket = -1;
  pid_t m_pid = 0;
  uint64_t m_nMemory = 0;
  SScheduling m_scheduling;
};

// The helpers: at most HelperCount() live (at rest or working on a
// request) at once. A thread that finds none at rest starts one while fewer
// live, and otherwise waits for one to come back (each request is bounded
// by the decode's time). A start costs about 36 ms, more with the
// program's pages to copy for the fork and many starts at once, against
// 0.25 ms for a request to one at rest; and more helpers than processors
// decode no faster, they only take memory (one at rest holds about 4 MB of
// its own, one at work its picture). A folder's scan decodes on many
// threads: a few helpers beyond the processors keep them all busy while
// their threads read the answers.
size_t HelperCount() {
  static const size_t count = size_t(std::clamp(QThread::idealThreadCount() + 2, 4, 16));
  return count;
}

std::mutex g_poolLock;
std::condition_variable g_poolFree;
size_t g_iLiveHelpers = 0;  // under g_poolLock

// Counts a helper out of the live ones when it goes (ended, died, or
// made way for another), so that a waiting thread may start the next.
struct SRetireHelper {
  void operator()(CHelper* helper) const {
    delete helper;
    {
      const std::lock_guard<std::mutex> guard(g_poolLock);
      --g_iLiveHelpers;
    }
    g_poolFree.notify_all();
  }
};
using HelperPtr = std::unique_ptr<CHelper, SRetireHelper>;

// Helpers at rest, for the next request (under g_poolLock).
std::vector<HelperPtr>& Rested() {
  static std::vector<HelperPtr> rested;
  return rested;
}

// A helper of the calling thread's scheduling: an idle thread's decode
// never takes processors from the program, another's is never left to idle
// time (a helper started by an idle thread stays idle).
HelperPtr Acquire(bool* reused) {
  // A helper started when far less memory was free would refuse what the
  // program's check now allows: it makes way for a new one.
  const uint64_t memory = DecodeAvailableBytes();
  const SScheduling scheduling = CallerScheduling();
  std::unique_lock<std::mutex> lock(g_poolLock);
  std::vector<HelperPtr>& rested = Rested();
  for (;;) {
    const auto mine = std::find_if(rested.rbegin(), rested.rend(),
                                   [&](const HelperPtr& h) { return h->Scheduling() == scheduling; });
    if (mine != rested.rend()) {
      HelperPtr helper = std::move(*mine);
      rested.erase(std::next(mine).base());
      if (helper->Memory() >= memory / 2) {
        *reused = true;
        return helper;
      }
      lock.unlock();
      helper.reset();
      lock.lock();
      continue;
    }
    if (g_iLiveHelpers < HelperCount()) break;
    if (!rested.empty()) {
      // All live and none of this scheduling at rest: one of another makes
      // way.
      HelperPtr other = std::move(rested.front());
      rested.erase(rested.begin());
      lock.unlock();
      other.reset();
      lock.lock();
      continue;
    }
    g_poolFree.wait(lock);
  }
  ++g_iLiveHelpers;
  lock.unlock();
  *reused = false;
  HelperPtr helper(new CHelper);
  return helper->Start() ? std::move(helper) : nullptr;
}

void PutBack(HelperPtr helper) {
  if (!helper || !helper->Running()) return;
  {
    const std::lock_guard<std::mutex> guard(g_poolLock);
    Rested().push_back(std::move(helper));
  }
  g_poolFree.notify_all();
}

// --- One request -------------------------------------------------------------------------

struct SCall {
  EOutcome outcome = EOutcome::eStopped;
  SDecodeReply reply;
  SDecodeAnswer answer;
  SBlock pixels;  // mapped, the caller's to release
  // The pixels in it.
  uint8_t* first = nullptr;
  size_t bytes = 0;
};

void ReleasePixels(SCall* call) {
  Unmap(SMapping{call->pixels.at, call->pixels.bytes});
  call->pixels = SBlock();
  call->first = nullptr;
  call->bytes = 0;
}

// Whether a helper's decoder gave up on the file: a loader may have
// written past its buffer before it refused, and the helper that ran it
// decodes no other file (a new one starts for the next).
bool DecoderGaveUp(EDecodeOp op, const SCall& call) {
  switch (op) {
    case EDecodeOp::eRawHasPreview:  // no preview is an answer, not a failure
    case EDecodeOp::eMetadata: return false;
    case EDecodeOp::eMetadataBitmap: return call.reply.result == FIF_UNKNOWN;
    default: return call.reply.result == 0;
  }
}

// With a `stream`, a JPEG's values come through its pipe.
SCall Run(EDecodeOp op, const QString& path, int first = 0, int second = 0, uint32_t flags = 0,
          SPixelStream* stream = nullptr) {
  SCall call;
  // Opened here, read-only, and handed over: the helper opens nothing. Not
  // waiting on a pipe or a device that never answers.
  const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (file < 0) {
    call.outcome = EOutcome::eNoFile;
    return call;
  }
  ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK);
  SDecodeRequest request;
  request.op = uint32_t(op);
  request.args[0] = first;
  request.args[1] = second;
  // Without a pipe to be had the values come in a block.
  if (stream && !stream->Open()) stream = nullptr;
  request.flags = flags | (MP_UI_GetLogging() ? kLogging : 0) | (stream ? kPixelsThroughPipe : 0);
  request.maxPixels = MaxDecodePixels();
  request.availableBytes = DecodeAvailableBytes();
  request.cpuSeconds = uint32_t(DecodeSecondsSetting()) * 4;
  MP_UI_GetLuminanceWeights(&request.luminanceWeights[0], &request.luminanceWeights[1],
                            &request.luminanceWeights[2]);
  const QByteArray name = path.toUtf8().left(int(kMaxNameBytes));
  request.nameBytes = uint32_t(name.size());
  // A helper that died at rest is replaced once; one that dies on the file
  // is the file's refusal.
  for (int attempt = 0; attempt < 2; ++attempt) {
    bool reused = false;
    HelperPtr helper = Acquire(&reused);
    if (!helper) break;
    int fds[2];
    int count = 0;
    bool sent = false;
    call.outcome = helper->Call(request, name, file, &call.reply, fds, &count, &sent, stream);
    if (call.outcome != EOutcome::eAnswer) {
      if (!sent && reused) continue;
      break;
    }
    int next = 0;
    SBlock answer;
    bool sound = true;
    if (call.reply.blocks & 1)
      sound = MapSealed(fds[next++], call.reply.answerBytes, EMapping::eReadOnly, &answer);
    if (sound && (call.reply.blocks & 2)) {
      // A JPEG's values (without a pipe) are only copied out.
      const EMapping mapping = op != EDecodeOp::eJpegDecode ? EMapping::eShared : EMapping::eReadOnly;
      sound = MapSealed(fds[next++], call.reply.pixelBytes, mapping, &call.pixels);
      call.first = static_cast<uint8_t*>(call.pixels.at) + call.reply.pixelOffset;
      call.bytes = size_t(call.reply.pixelBytes - call.reply.pixelOffset);
    }
    for (int i = 0; i < count; ++i) ::close(fds[i]);
    if (sound && answer.at)
      sound = ReadDecodeAnswer(static_cast<const uint8_t*>(answer.at), answer.bytes, &call.answer);
    Unmap(SMapping{answer.at, answer.bytes});
    if (!sound) {
      // An answer the program does not read: the helper is not trusted again.
      ReleasePixels(&call);
      call.outcome = EOutcome::eStopped;
      helper->Stop(true);
      break;
    }
    if (!call.answer.log.isEmpty()) {
      std::fwrite(call.answer.log.constData(), 1, size_t(call.answer.log.size()), stdout);
      std::fflush(stdout);
    }
    if (DecoderGaveUp(op, call)) helper->Stop(false);
    else PutBack(std::move(helper));
    break;
  }
  ::close(file);
  return call;
}

QString FailureText(EOutcome outcome, const QString& path) {
  const QString name = QFileInfo(path).fileName();
  switch (outcome) {
    case EOutcome::eOutOfMemory:
      return QCoreApplication::translate("CLoadThread",
                                         "%1 could not be opened: it needs more memory than the program allows.")
          .arg(name);
    case EOutcome::eOutOfTime:
      return QCoreApplication::translate("CLoadThread",
                                         "%1 could not be opened: it took longer than %2 seconds to decode.")
          .arg(name)
          .arg(DecodeSecondsSetting());
    case EOutcome::eStopped:
      return QCoreApplication::translate("CLoadThread", "%1 could not be opened: its decoder stopped.").arg(name);
    default: return QString();
  }
}

// The bitmap of an answer: its pixels stay in the mapping, which the
// bitmap's unload releases.
FIBITMAP* AnswerBitmap(SCall* call) {
  if (call->answer.description.isEmpty()) {
    ReleasePixels(call);
    return nullptr;
  }
  FIBITMAP* bitmap = BitmapFromDescription(reinterpret_cast<const uint8_t*>(call->answer.description.constData()),
                                           size_t(call->answer.description.size()), call->first, call->bytes);
  if (!bitmap) {
    ReleasePixels(call);
    call->outcome = EOutcome::eStopped;
    return nullptr;
  }
  if (call->pixels.at) {
    const std::lock_guard<std::mutex> guard(MappingLock());
    Mappings()[bitmap] = SMapping{call->pixels.at, call->pixels.bytes};
    call->pixels = SBlock();
  }
  return bitmap;
}

FIBITMAP* LoadThroughHelper(EDecodeOp op, const QString& path, float* previewLuminance, QString* refusal) {
  if (previewLuminance) *previewLuminance = -1.0f;
  SCall call = Run(op, path, 0, 0, previewLuminance ? kMeasureLuminance : 0);
  FIBITMAP* bitmap = call.outcome == EOutcome::eAnswer ? AnswerBitmap(&call) : nullptr;
  if (call.outcome != EOutcome::eAnswer && call.outcome != EOutcome::eNoFile) {
    if (refusal) *refusal = FailureText(call.outcome, path);
    return nullptr;
  }
  if (previewLuminance && bitmap) *previewLuminance = call.reply.luminance;
  if (bitmap && IsDeferredJpeg(bitmap)) MarkDeferredJpeg(bitmap, path);
  // The helper's reason, in the program's words and language: the same
  // checks on the same figures.
  if (!bitmap && refusal && !call.answer.text.isEmpty())
    *refusal = NoPictureRefusal(path, InputVerdictOf(path), nullptr, QString::fromUtf8(call.answer.text));
  return bitmap;
}

// The RGB48 values of an answer (width x height x 3), copied in bands on a
// few threads of their own: one thread copies a photo's 144 MB at a third
// of the memory's speed.
bool TakeRGB48(SCall* call, uint16_t* destination, size_t values) {
  const bool fits = call->first && call->bytes >= values * sizeof(uint16_t);
  if (fits) {
    const size_t bytes = values * sizeof(uint16_t);
    constexpr size_t kBand = size_t(16) << 20;
    const size_t bands = std::min<size_t>(4, (bytes + kBand - 1) / kBand);
    const size_t step = (bytes / std::max<size_t>(bands, 1) + 4095) & ~size_t(4095);
    auto* to = reinterpret_cast<uint8_t*>(destination);
    const uint8_t* from = call->first;
    std::vector<std::thread> helpers;
    for (size_t b = 1; b < bands && b * step < bytes; ++b)
      helpers.emplace_back([=] { std::memcpy(to + b * step, from + b * step, std::min(step, bytes - b * step)); });
    std::memcpy(to, from, std::min(step, bytes));
    for (std::thread& t : helpers) t.join();
  }
  ReleasePixels(call);
  return fits;
}

QString CallError(const SCall& call, const QString& path) {
  if (call.outcome == EOutcome::eNoFile) {
    // The reason the file did not open, as the reader gives it.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
  }
  if (call.outcome != EOutcome::eAnswer) return FailureText(call.outcome, path);
  return QString::fromUtf8(call.answer.text);
}

}  // namespace

int DecodeSeconds() { return DecodeSecondsSetting(); }

namespace {
thread_local QString t_helperFailure;
}

QString TakeHelperFailure() {
  QString failure;
  failure.swap(t_helperFailure);
  return failure;
}

void StopDecodeHelpers() {
  std::vector<HelperPtr> stopped;
  {
    const std::lock_guard<std::mutex> guard(g_poolLock);
    stopped.swap(Rested());
  }
}

// --- The program's decoding functions ----------------------------------------------------

FIBITMAP* LoadImageToFiBitmap(const QString& path, float* previewLuminance, QString* refusal) {
  if (DecodeRunsHere()) return InProcess::LoadImageToFiBitmap(path, previewLuminance, refusal);
  return LoadThroughHelper(EDecodeOp::eLoad, path, previewLuminance, refusal);
}

FIBITMAP* LoadImageForExposure(const QString& path, float* previewLuminance, QString* refusal) {
  if (DecodeRunsHere()) return InProcess::LoadImageForExposure(path, previewLuminance, refusal);
  return LoadThroughHelper(EDecodeOp::eLoadForExposure, path, previewLuminance, refusal);
}

bool ReadImageHeaderSize(int format, const QString& path, SImageHeaderSize* size) {
  t_helperFailure.clear();
  // A JPEG's frame header is the program's own reading.
  const SInputFormat* row = InputFormatRow(format);
  if (DecodeRunsHere() || (row && row->sizeReader == ESizeReader::eJpegFrame))
    return InProcess::ReadImageHeaderSize(format, path, size);
  if (!size) return false;
  SCall call = Run(EDecodeOp::eHeaderSize, path, format);
  ReleasePixels(&call);
  t_helperFailure = FailureText(call.outcome, path);
  if (call.outcome != EOutcome::eAnswer || call.reply.result != 1) return false;
  if (call.reply.values[0] < 0 || call.reply.values[1] < 0) return false;
  size->width = call.reply.values[0];
  size->height = call.reply.values[1];
  size->holdable = call.reply.values[2] != 0;
  size->bitmapBytes = call.reply.values64[0];
  size->decoderBytes = call.reply.values64[1];
  size->metadataBytes = call.reply.values64[2];
  return true;
}

bool ReadJpegFileHeader(const QString& path, SJpegHeader* header, QString* error) {
  if (DecodeRunsHere()) return InProcess::ReadJpegFileHeader(path, header, error);
  SCall call = Run(EDecodeOp::eJpegHeader, path);
  ReleasePixels(&call);
  const bool ok = call.outcome == EOutcome::eAnswer && call.reply.result == 1 && call.reply.values[0] > 0 &&
                  call.reply.values[1] > 0;
  if (ok && header) *header = SJpegHeader{call.reply.values[0], call.reply.values[1], call.reply.values[2]};
  if (!ok && error) *error = CallError(call, path);
  return ok;
}

bool DecodeJpegFileToRGB48(const QString& path, uint16_t* destination, int width, int height, QString* error) {
  t_helperFailure.clear();
  if (DecodeRunsHere()) return InProcess::DecodeJpegFileToRGB48(path, destination, width, height, error);
  if (!destination || width < 1 || height < 1) {
    // The reader's own reason for arguments it does not take.
    return DecodeJpegToRGB48(nullptr, 0, destination, width, height, error);
  }
  const size_t values = size_t(width) * size_t(height) * 3;
  // The values are read from the helper's pipe into the buffer as they are
  // decoded, its pages made meanwhile ahead of them. (Pages of a block of
  // the helper's made the buffer's would be copied page by page at the
  // program's first write, with the block kept whole beside them.)
  SPixelStream stream(destination, values * sizeof(uint16_t));
  SCall call;
  {
    const CPagesAhead ahead(destination, stream.bytes);
    call = Run(EDecodeOp::eJpegDecode, path, width, height, 0, &stream);
  }
  t_helperFailure = FailureText(call.outcome, path);
  const bool streamed = stream.read >= 0;
  const bool ok = call.outcome == EOutcome::eAnswer && call.reply.result == 1 &&
                  (streamed ? stream.got == stream.bytes : TakeRGB48(&call, destination, values));
  ReleasePixels(&call);
  if (!ok && error) *error = CallError(call, path);
  return ok;
}

bool DecodeJpegFileScaledToRGB48(const QString& path, int denominator, std::vector<uint16_t>* destination,
                                 int* width, int* height, QString* error) {
  if (DecodeRunsHere())
    return InProcess::DecodeJpegFileScaledToRGB48(path, denominator, destination, width, height, error);
  SCall call = Run(EDecodeOp::eJpegDecodeScaled, path, denominator);
  const int w = call.reply.values[0], h = call.reply.values[1];
  bool ok = destination && call.outcome == EOutcome::eAnswer && call.reply.result == 1 && w > 0 && h > 0;
  if (ok) {
    destination->resize(size_t(w) * size_t(h) * 3);
    ok = TakeRGB48(&call, destination->data(), destination->size());
  }
  ReleasePixels(&call);
  if (ok) {
    if (width) *width = w;
    if (height) *height = h;
  } else {
    if (destination) destination->clear();
    if (error) *error = CallError(call, path);
  }
  return ok;
}

CMasterMetadata ReadPhotoMetadata(const QString& path, QString* failure) {
  if (failure) failure->clear();
  if (DecodeRunsHere()) return CMasterMetadata::Read(path);
  SCall call = Run(EDecodeOp::eMetadata, path);
  ReleasePixels(&call);
  if (failure) *failure = FailureText(call.outcome, path);
  if (call.outcome != EOutcome::eAnswer || call.reply.result != 1) return {};
  return CMasterMetadata::Deserialize(call.answer.description);
}

FIBITMAP* LoadImageMetadataBitmap(const QString& path, int* format) {
  if (DecodeRunsHere()) return InProcess::LoadImageMetadataBitmap(path, format);
  SCall call = Run(EDecodeOp::eMetadataBitmap, path);
  ReleasePixels(&call);
  const bool answered = call.outcome == EOutcome::eAnswer;
  if (format) *format = answered ? call.reply.result : int(FIF_UNKNOWN);
  return answered ? AnswerBitmap(&call) : nullptr;
}

bool RawHasEmbeddedPreview(const QString& path) {
  if (DecodeRunsHere()) return InProcess::RawHasEmbeddedPreview(path);
  SCall call = Run(EDecodeOp::eRawHasPreview, path);
  ReleasePixels(&call);
  return call.outcome == EOutcome::eAnswer && call.reply.result == 1;
}

bool RawThumbnailIsSound(const QString& path) {
  if (DecodeRunsHere()) return InProcess::RawThumbnailIsSound(path);
  SCall call = Run(EDecodeOp::eRawThumbnailSound, path);
  ReleasePixels(&call);
  // A file the helper died on is not sound either.
  return call.outcome == EOutcome::eNoFile || (call.outcome == EOutcome::eAnswer && call.reply.result == 1);
}
