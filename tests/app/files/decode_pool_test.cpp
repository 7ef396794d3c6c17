// The decode helpers the program keeps: however many threads decode at once,
// no more helpers start than the processors and two (4 to 16), and a second
// round starts none; a helper started by an idle-priority thread (a folder
// scan's loader) stays idle and serves no thread of normal priority.
#include <FreeImage.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "files/decode_client.h"
#include "files/decode_local.h"
#include "files/image_files.h"

namespace {

// The helpers this process started and still has as children (alive or
// ended and not yet reaped), with their scheduling policy: a helper runs
// apart from the process that starts it, so the test makes itself the
// subreaper that inherits it.
std::map<pid_t, int> Helpers() {
  std::map<pid_t, int> out;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const pid_t pid = pid_t(entry.toInt(&number));
    if (!number) continue;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray line = stat.readAll();
    const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
    if (open < 0 || close < open || line.mid(open + 1, close - open - 1) != "vexo_decode") continue;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // After the name: state, parent, ... the policy is the stat line's 41st field.
    if (fields.size() < 39 || fields[1].toInt() != ::getpid()) continue;
    out[pid] = fields[38].toInt();
  }
  return out;
}

// Whether a helper still runs (an ended one not yet reaped does not).
bool Alive(pid_t pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  const qsizetype close = line.lastIndexOf(')');
  return close > 0 && close + 2 < line.size() && line[close + 2] != 'Z';
}

class DecodePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StopDecodeHelpers();
    ASSERT_EQ(0, ::prctl(PR_SET_CHILD_SUBREAPER, 1));
    ASSERT_TRUE(m_dir.isValid());
    m_photo = m_dir.filePath(QStringLiteral("photo.jpg"));
    FIBITMAP* bitmap = FreeImage_Allocate(64, 48, 24);
    ASSERT_TRUE(bitmap);
    for (unsigned y = 0; y < 48; ++y) {
      BYTE* line = FreeImage_GetScanLine(bitmap, int(y));
      for (unsigned x = 0; x < 64 * 3; ++x) line[x] = BYTE(x * 3 + y);
    }
    ASSERT_TRUE(FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(m_photo).constData(), 90));
    FreeImage_Unload(bitmap);
  }
  void TearDown() override {
    StopDecodeHelpers();
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    // The helpers end when their sockets close: their ends are reaped.
    for (const auto& helper : m_started) ::waitpid(helper, nullptr, 0);
  }
  // Decodes the photo on this thread; false when it did not open.
  bool Decode() const {
    FIBITMAP* bitmap = LoadImageToFiBitmap(m_photo, nullptr);
    const bool ok = bitmap && FreeImage_GetWidth(bitmap) == 64 && FreeImage_HasPixels(bitmap);
    if (bitmap) FreeImage_Unload(bitmap);
    return ok;
  }
  std::map<pid_t, int> Started() {
    const std::map<pid_t, int> now = Helpers();
    for (const auto& [pid, policy] : now) m_started.insert(pid);
    return now;
  }

  QTemporaryDir m_dir;
  QString m_photo;
  std::set<pid_t> m_started;
};

TEST_F(DecodePoolTest, ManyThreadsDecodingAtOnceStartNoMoreHelpersThanTheProcessorsAndTwo) {
  const size_t bound = size_t(std::clamp(QThread::idealThreadCount() + 2, 4, 16));
  const int threads = int(bound) * 3;
  size_t first = 0;
  for (int round = 0; round < 2; ++round) {
    std::atomic<int> opened{0};
    std::vector<std::thread> decoders;
    for (int t = 0; t < threads; ++t)
      decoders.emplace_back([&] {
        for (int k = 0; k < 3; ++k) opened += Decode() ? 1 : 0;
      });
    for (std::thread& d : decoders) d.join();
    EXPECT_EQ(threads * 3, opened.load()) << "round " << round;
    const size_t started = Started().size();
    EXPECT_GE(started, size_t(1)) << "round " << round;
    EXPECT_LE(started, bound) << "round " << round;
    if (round == 0) first = started;
    else EXPECT_EQ(first, started) << "the second round found the helpers at rest";
  }
}

TEST_F(DecodePoolTest, AHelperOfAnIdlePriorityThreadServesNoThreadOfNormalPriority) {
  ASSERT_NE(SCHED_IDLE, ::sched_getscheduler(0));
  bool idleOpened = false, againOpened = false;
  auto onIdleThread = [this](bool* opened) {
    std::thread idle([this, opened] {
      sched_param none{};
      *opened = ::sched_setscheduler(0, SCHED_IDLE, &none) == 0 && Decode();
    });
    idle.join();
  };
  onIdleThread(&idleOpened);
  ASSERT_TRUE(idleOpened);
  std::map<pid_t, int> helpers = Started();
  ASSERT_EQ(size_t(1), helpers.size());
  EXPECT_EQ(SCHED_IDLE, helpers.begin()->second) << "the scan's helper runs at the scan's priority";

  // The idle helper is at rest; a thread of normal priority gets one of its own.
  ASSERT_TRUE(Decode());
  helpers = Started();
  ASSERT_EQ(size_t(2), helpers.size());
  std::multiset<int> policies;
  for (const auto& [pid, policy] : helpers) policies.insert(policy);
  EXPECT_EQ((std::multiset<int>{SCHED_OTHER, SCHED_IDLE}), policies);

  // And an idle thread is served by the idle one again, the other by its own.
  onIdleThread(&againOpened);
  EXPECT_TRUE(againOpened);
  EXPECT_TRUE(Decode());
  EXPECT_EQ(size_t(2), Started().size());
}

// A helper whose decoder gave up on a file (a loader may have written past
// its buffer before it refused) decodes no other file: the next gets a new
// helper. One whose files decode stays at rest for the next.
TEST_F(DecodePoolTest, AHelperWhoseDecoderGaveUpOnAFileDecodesNoOther) {
  ASSERT_TRUE(Decode());
  const std::map<pid_t, int> first = Started();
  ASSERT_EQ(size_t(1), first.size());
  const pid_t served = first.begin()->first;

  // A PNG whose picture data is damaged: the image library refuses it.
  const QString damaged = m_dir.filePath(QStringLiteral("damaged.png"));
  FIBITMAP* picture = FreeImage_Allocate(64, 48, 24);
  ASSERT_TRUE(picture);
  ASSERT_TRUE(FreeImage_Save(FIF_PNG, picture, QFile::encodeName(damaged).constData(), 0));
  FreeImage_Unload(picture);
  QFile file(damaged);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  QByteArray bytes = file.readAll();
  const qsizetype data = bytes.indexOf("IDAT");
  ASSERT_GT(data, 0);
  for (qsizetype i = data + 4; i < std::min(bytes.size() - 12, data + 40); ++i) bytes[i] = char(0xA5);
  ASSERT_TRUE(file.seek(0));
  ASSERT_EQ(bytes.size(), file.write(bytes));
  file.close();
  QString refusal;
  FIBITMAP* none = LoadImageToFiBitmap(damaged, nullptr, &refusal);
  EXPECT_EQ(nullptr, none) << "the damaged PNG opened";
  if (none) FreeImage_Unload(none);
  EXPECT_FALSE(refusal.isEmpty());
  bool ended = false;
  for (int wait = 0; wait < 1000 && !ended; ++wait) {
    ended = !Alive(served);
    if (!ended) QThread::msleep(10);
  }
  EXPECT_TRUE(ended) << "the helper that gave up on the damaged PNG still runs";

  ASSERT_TRUE(Decode());
  std::set<pid_t> living;
  for (const auto& [pid, policy] : Started())
    if (Alive(pid)) living.insert(pid);
  ASSERT_EQ(size_t(1), living.size());
  EXPECT_NE(served, *living.begin());
  ASSERT_TRUE(Decode());
  std::set<pid_t> again;
  for (const auto& [pid, policy] : Started())
    if (Alive(pid)) again.insert(pid);
  EXPECT_EQ(living, again) << "a helper whose file decoded was not kept at rest";
}

}  // namespace
