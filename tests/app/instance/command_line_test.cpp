// The command-line arguments as the program reads them: names in UTF-8 as
// Qt decodes them, a name in another encoding through a link of its own,
// and the start's sweep of earlier links.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "instance/command_line.h"

namespace {

QStringList Read(std::vector<QByteArray> bytes, const QString& links) {
  std::vector<char*> argv{const_cast<char*>("Vexo")};
  for (QByteArray& b : bytes) argv.push_back(b.data());
  argv.push_back(nullptr);
  return CommandLineArguments(int(argv.size()) - 1, argv.data(), links);
}

bool WriteBytes(const QByteArray& path, const QByteArray& content) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
  return ::close(fd) == 0 && ok;
}

// Qt lists no name it cannot decode, so its temporary folder leaves such a file.
struct SRemoveAtEnd {
  QByteArray path;
  ~SRemoveAtEnd() { ::unlink(path.constData()); }
};

// A temporary folder holding a photo named with the Latin-1 byte 0xE9, and
// the folder the links go to.
class CommandLineArguments : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(WriteBytes(photo, "the photo")); }

  QTemporaryDir dir;
  const QByteArray folder = QFile::encodeName(dir.path());
  const QByteArray photo = folder + "/caf\xE9.jpg";
  const SRemoveAtEnd removed{photo};
  const QString links = dir.filePath(QStringLiteral("links"));
};

}  // namespace

// A file named with the Latin-1 byte 0xE9 is reached through a link that
// shows the name as the user reads it; names Qt can carry stay as given,
// and a missing file in another encoding is left to be reported as missing.
TEST_F(CommandLineArguments, ANameInLatin1IsReachedThroughALinkNamedAsTheUserReadsIt) {
  const QByteArray utf8 = folder + "/caf\xC3\xA9 2.jpg";

  const QStringList args = Read({photo, utf8, "-rawdevelopment", folder + "/gone\xE9.jpg"}, links);
  ASSERT_EQ(args.size(), 4);
  EXPECT_EQ(QFileInfo(args[0]).fileName(), QString::fromLatin1("caf\xE9.jpg"));
  EXPECT_TRUE(args[0].startsWith(links + QLatin1Char('/')));
  QFile linked(args[0]);
  ASSERT_TRUE(linked.open(QIODevice::ReadOnly));
  EXPECT_EQ(linked.readAll(), QByteArray("the photo"));
  EXPECT_EQ(args[1], QString::fromUtf8(utf8));
  EXPECT_EQ(args[2], QStringLiteral("-rawdevelopment"));
  EXPECT_FALSE(args[3].startsWith(links));
  EXPECT_FALSE(QFileInfo::exists(args[3]));
}

// The sweep removes earlier starts' links and their emptied folders, keeps
// this start's link, what was saved beside a link, and what links lead to.
TEST_F(CommandLineArguments, TheSweepRemovesOnlyEarlierLinks) {
  const QString earlier = Read({photo}, links).front();
  const QString saved = Read({photo}, links).front();
  const QString current = Read({photo}, links).front();
  ASSERT_NE(earlier, current);
  QFile result(QFileInfo(saved).absolutePath() + QStringLiteral("/result.tif"));
  ASSERT_TRUE(result.open(QIODevice::WriteOnly));
  result.close();

  RemoveArgumentLinks(links + QLatin1Char('/'), {current});  // the user folder may end in "/"
  EXPECT_FALSE(QFileInfo(earlier).isSymLink());
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(earlier).absolutePath()));
  EXPECT_FALSE(QFileInfo(saved).isSymLink());
  EXPECT_TRUE(QFileInfo::exists(result.fileName()));
  EXPECT_TRUE(QFileInfo(current).isSymLink());
  struct stat info {};
  EXPECT_EQ(::stat(photo.constData(), &info), 0);
}
