// The files of tests/support/raw_crasher.h: one seed gives one file, and
// each killer file still kills a process that asks the image library for
// its type (the user paths that prove the program survives it depend on
// that; a RAW library that no longer dies on them needs new seeds).
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include "support/raw_crasher.h"

namespace {

TEST(RawCrasher, OneSeedGivesOneLittleEndianTiffWithACanonMakeAndADngVersion) {
  const std::size_t sizes[] = {329, 1985, 944};
  for (std::size_t i = 0; i < rawcrasher::kKillerSeeds.size(); ++i) {
    const std::vector<unsigned char> file = rawcrasher::KillerFile(i);
    EXPECT_EQ(file, rawcrasher::Candidate(rawcrasher::kKillerSeeds[i]));
    EXPECT_EQ(file.size(), sizes[i]);
    const QByteArray bytes(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    EXPECT_TRUE(bytes.startsWith(QByteArray("II\x2a\0\x08\0\0\0", 8)));
    EXPECT_TRUE(bytes.contains(QByteArray("Canon\0", 6)));
    EXPECT_TRUE(bytes.contains(QByteArray("\x12\xc6\x01\0\x04\0\0\0\x01\x04\0\0", 12)));  // DNGVersion 1.4
  }
  EXPECT_NE(rawcrasher::Candidate(1), rawcrasher::Candidate(2));
}

// The type probe in a child of its own: true when the child did not come
// back from it (a signal, or a sanitizer's report of one).
bool ProbeKillsTheProcess(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  const pid_t child = fork();
  if (child == 0) {
    (void)FreeImage_GetFileType(native.constData(), 0);
    _exit(0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0);
}

TEST(RawCrasher, EachKillerFileKillsTheProcessThatProbesItsType) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (std::size_t i = 0; i < rawcrasher::kKillerSeeds.size(); ++i) {
    const std::vector<unsigned char> file = rawcrasher::KillerFile(i);
    const QString path = dir.filePath(QStringLiteral("killer_%1.jpg").arg(i));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(reinterpret_cast<const char*>(file.data()), qint64(file.size())), qint64(file.size()));
    out.close();
    EXPECT_TRUE(ProbeKillsTheProcess(path)) << "seed " << rawcrasher::kKillerSeeds[i];
  }
}

}  // namespace
