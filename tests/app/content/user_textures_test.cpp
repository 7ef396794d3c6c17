// User textures: slots outside the user range are refused; database names get one extension; an
// empty set saves sixty eight bytes; a database round trip keeps size and values; damaged databases
// change no user texture; the parser reads what the flags announce; a write
// the disk refuses keeps the old files and says why.
#include "content/user_textures.h"

#include <QBuffer>
#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "app/content/content_fixture.h"
#include "content/user_folder_leftovers.h"
#include "core/settings_file.h"
#include "support/test_file_system.h"
#include "support/texture_databases.h"
#include "util/folder_access.h"

namespace {

class UserTextures : public CTextureTableTest {
 protected:
  void SetUp() override {
    CTextureTableTest::SetUp();
    textures = std::make_unique<CUserTextures>(user);
  }
  // A loaded user texture in the slot: 8-bit values (i * 7 + slot) & 0xFF.
  static void InstallSlot(int slot) {
    ASSERT_EQ(MP_UI_AllocTexture(slot, 1024, 1024, 3, 1), MP_SUCCESS);
    auto* px = static_cast<uint8_t*>(MP_UI_GetTexturePixels(slot));
    for (qint64 i = 0; i < kUserTextureBytes8; ++i) px[i] = uint8_t(i * 7 + slot);
  }
  void WriteUserFile(int slot, char fill) {
    QDir().mkpath(textures->folder());
    QFile f(textures->folder() + CUserTextures::fileName(slot));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(kUserTextureBytes16, fill));
  }
  QByteArray Hash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5);
  }
  std::unique_ptr<CUserTextures> textures;
};

TEST_F(UserTextures, SlotsOutsideTheUserRangeAreRefused) {
  for (int slot : {799, 864, -1}) {
    EXPECT_EQ(textures->deleteUserTextureFile(slot), kUserTextureBadSlot);
    EXPECT_FALSE(textures->userTextureFileExists(slot));
  }
  EXPECT_EQ(CUserTextures::fileName(800), QStringLiteral("sp_000.dat"));
  EXPECT_EQ(CUserTextures::fileName(863), QStringLiteral("sp_063.dat"));
}

TEST_F(UserTextures, DatabaseNamesGetOneExtension) {
  EXPECT_EQ(WithDatabaseExtension(QStringLiteral("set")), QStringLiteral("set.tdb"));
  EXPECT_EQ(WithDatabaseExtension(QStringLiteral("SET.TDB")), QStringLiteral("SET.TDB"));
  EXPECT_EQ(textures->saveTextureDatabase(QString()), kUserTextureNoName);
  EXPECT_EQ(textures->readTextureDatabase(QString()), kUserTextureNoName);
}

TEST_F(UserTextures, AnEmptySetSavesSixtyEightBytes) {
  WriteUserFile(805, 1);  // a file without a loaded slot is not stored
  const QString db = dir.path() + QStringLiteral("/empty");
  ASSERT_EQ(textures->saveTextureDatabase(db), kUserTextureDone);
  QFile f(db + QStringLiteral(".tdb"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray data = f.readAll();
  ASSERT_EQ(data.size(), 68);
  int32_t count = 0;
  std::memcpy(&count, data.constData(), 4);
  EXPECT_EQ(count, 64);
  for (int i = 4; i < 68; ++i) EXPECT_EQ(data[i], 0);
}

TEST_F(UserTextures, ADatabaseRoundTripKeepsSizeAndValues) {
  for (int slot : {803, 840}) {
    InstallSlot(slot);
    WriteUserFile(slot, 0);
  }
  const QString db = dir.path() + QStringLiteral("/set.tdb");
  ASSERT_EQ(textures->writeTextureDatabase(db), kUserTextureDone);
  EXPECT_EQ(QFileInfo(db).size(), 68 + 2 * kUserTextureBytes8);

  // Another user reads it: exactly the two files, values widened by 257.
  CTextureTableTest::ClearFolders();
  const QString other = dir.path() + QStringLiteral("/other/");
  CUserTextures reader(other);
  QDir().mkpath(reader.folder());
  {
    QFile stale(reader.folder() + QStringLiteral("sp_010.dat"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  }
  ASSERT_EQ(reader.readTextureDatabase(db), kUserTextureDone);
  const QStringList files = QDir(reader.folder()).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(files, (QStringList{QStringLiteral("sp_003.dat"), QStringLiteral("sp_040.dat")}));
  QFile f(reader.folder() + QStringLiteral("sp_003.dat"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray raw = f.readAll();
  ASSERT_EQ(raw.size(), kUserTextureBytes16);
  for (qint64 i : {qint64(0), qint64(1), qint64(12345), kUserTextureBytes8 - 1}) {
    uint16_t v = 0;
    std::memcpy(&v, raw.constData() + i * 2, 2);
    EXPECT_EQ(v, uint16_t(uint8_t(i * 7 + 803)) * 257u) << i;
  }
  // Every user slot is reloaded; the two stored ones hold the values again.
  for (int slot = 800; slot < 864; ++slot) ASSERT_NE(MP_UI_GetTexturePixels(slot), nullptr) << slot;
  const auto* px = static_cast<const uint8_t*>(MP_UI_GetTexturePixels(840));
  EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(840), 3);
  EXPECT_EQ(MP_UI_GetTextureKind(840), 1);
  for (qint64 i : {qint64(0), qint64(999), kUserTextureBytes8 - 1}) EXPECT_EQ(px[i], uint8_t(i * 7 + 840));
}

TEST_F(UserTextures, DamagedDatabasesChangeNoUserTexture) {
  WriteUserFile(800, 9);
  const QString kept = textures->folder() + QStringLiteral("sp_000.dat");
  const QByteArray before = Hash(kept);
  auto header = [](int32_t count, std::vector<char> flags) {
    QByteArray d(4, '\0');
    std::memcpy(d.data(), &count, 4);
    for (char f : flags) d.append(f);
    return d;
  };
  std::vector<char> one(64, 0);
  one[3] = 1;
  std::vector<char> bad(64, 0);
  bad[5] = 2;
  struct Case {
    const char* name;
    QByteArray data;
  };
  const Case cases[] = {
      {"count above 64", header(65, std::vector<char>(65, 0))},
      {"count 0", header(0, {})},
      {"negative count", header(-5, {})},
      {"huge count", header(0x7FFFFFFF, {})},
      {"too short for its flags", header(64, std::vector<char>(10, 0))},
      {"block missing", header(64, one)},
      {"block cut short", header(64, one) + QByteArray(1000, 'z')},
      {"flag other than 0 and 1", header(64, bad) + QByteArray(kUserTextureBytes8 * 2, 'z')},
      {"three bytes", QByteArray(3, '\0')},
  };
  for (const Case& c : cases) {
    const QString db = dir.path() + QStringLiteral("/damaged.tdb");
    QFile f(db);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.data);
    f.close();
    EXPECT_EQ(textures->readTextureDatabase(db), kUserTextureFailed) << c.name;
    EXPECT_EQ(Hash(kept), before) << c.name;
    EXPECT_EQ(QDir(textures->folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 1)
        << c.name;
  }
  EXPECT_EQ(textures->readTextureDatabase(dir.path() + QStringLiteral("/missing.tdb")), kUserTextureFailed);
  EXPECT_EQ(Hash(kept), before);
}

TEST_F(UserTextures, TheParserReadsWhatTheFlagsAnnounce) {
  QByteArray d(4, '\0');
  const int32_t count = 2;
  std::memcpy(d.data(), &count, 4);
  d.append(char(0));
  d.append(char(1));
  d.append(QByteArray(kUserTextureBytes8, 'q'));
  QBuffer buffer(&d);
  buffer.open(QIODevice::ReadOnly);
  STextureDatabase db;
  ASSERT_TRUE(ParseTextureDatabase(buffer, &db));
  EXPECT_FALSE(db.flags[0]);
  EXPECT_TRUE(db.flags[1]);
  ASSERT_EQ(db.blocks.size(), 1u);
  EXPECT_EQ(db.blocks[0].size(), kUserTextureBytes8);
}

// A full disk under the user folder, or the commit told so: a set that was
// read whole, a slot's texture file and a saved set are not written, the old
// file stands, and the reason is the disk's (not a damaged database).
TEST_F(UserTextures, AWriteTheDiskRefusesKeepsTheOldFileAndSaysWhy) {
  const QString db = dir.path() + QStringLiteral("/one.tdb");
  {
    QFile f(db);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testsupport::OneTextureDatabase(3, 'q'));
  }
  enum class ECase { eFullFileSystem, eNoSpaceInjected };
  for (const ECase c : {ECase::eFullFileSystem, ECase::eNoSpaceInjected}) {
    const std::string where = "case " + std::to_string(int(c));
    testsupport::CTestFileSystem fs;
    const bool full = c == ECase::eFullFileSystem;
    if (full && !fs.mounted()) continue;  // the injected case still runs
    const QString home = (full ? fs.home() : dir.path() + QStringLiteral("/injected")) + QStringLiteral("/");
    CUserTextures t(home);
    QDir().mkpath(t.folder());
    const QString old = t.folder() + CUserTextures::fileName(800);
    WriteRaw(old, kUserTextureBytes16, 0x0909);
    const QByteArray before = Hash(old);
    if (full) ASSERT_TRUE(fs.fill()) << where;
    else
      SetCommitFaultHook([](ECommitStep s, const QString&) {
        return s == ECommitStep::eWrite ? ECommitFault::eNoSpace : ECommitFault::eNone;
      });
    EXPECT_EQ(t.readTextureDatabase(db), kUserTextureNotWritten) << where;
    EXPECT_EQ(t.lastWriteFailure(), WriteFailureReason(ENOSPC, t.folder())) << where;
    EXPECT_EQ(Hash(old), before) << where;
    EXPECT_FALSE(t.userTextureFileExists(803)) << where;
    const std::vector<uint16_t> pixels(size_t(kUserTextureBytes16 / 2), 0x7777);
    EXPECT_FALSE(t.writeUserTextureFile(800, pixels.data())) << where;
    EXPECT_EQ(t.lastWriteFailure(), WriteFailureReason(ENOSPC, t.folder())) << where;
    EXPECT_EQ(Hash(old), before) << where;
    // The read loaded the slots again: slot 800 holds the old texture.
    const QString saved = home + QStringLiteral("saved.tdb");
    EXPECT_EQ(t.writeTextureDatabase(saved), kUserTextureNotWritten) << where;
    EXPECT_EQ(t.lastWriteFailure(), WriteFailureReason(ENOSPC, home)) << where;
    EXPECT_FALSE(QFileInfo::exists(saved)) << where;
    SetCommitFaultHook({});
    fs.clear();
    // Room again: the same calls succeed and say nothing.
    EXPECT_TRUE(t.writeUserTextureFile(800, pixels.data())) << where;
    EXPECT_TRUE(t.lastWriteFailure().isEmpty()) << where;
    EXPECT_EQ(t.readTextureDatabase(db), kUserTextureDone) << where;
    EXPECT_TRUE(t.userTextureFileExists(803)) << where;
  }
}

// A load killed before its switch leaves its staging folder beside the
// texture folder (and earlier versions one inside it); the start removes the
// program's own files there and keeps the set and the user's other files.
TEST_F(UserTextures, TheStartRemovesAStaleStagingFolder) {
  WriteUserFile(801, 'o');
  const QString mine = textures->folder() + QStringLiteral("mine.dat");
  QFile(mine).open(QIODevice::WriteOnly);
  for (const QString& stale :
       {user + QStringLiteral(".textures.staging/"), textures->folder() + QStringLiteral("tdb-a1B2c3/")}) {
    QDir().mkpath(stale);
    QFile(stale + QStringLiteral("sp_002.dat")).open(QIODevice::WriteOnly);
    QFile(stale + QStringLiteral(".sp_003.dat.vexo-a1B2c3")).open(QIODevice::WriteOnly);
  }
  ASSERT_TRUE(QFile::link(mine, user + QStringLiteral(".textures.staging/mine.dat")));
  RemoveUserFolderLeftovers(user);
  EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral(".textures.staging")));
  EXPECT_FALSE(QFileInfo::exists(textures->folder() + QStringLiteral("tdb-a1B2c3")));
  EXPECT_TRUE(QFileInfo::exists(mine));
  EXPECT_EQ(QFileInfo(textures->folder() + CUserTextures::fileName(801)).size(), kUserTextureBytes16);
  EXPECT_EQ(QDir(textures->folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
}

}  // namespace
