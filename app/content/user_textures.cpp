#include "content/user_textures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/buffers.h"
#include "core/settings_file.h"
#include "util/folder_access.h"
#include "util/own_files.h"

namespace {

bool InUserRange(int slot) { return unsigned(slot - MP_USER_TEXTURE_FIRST_SLOT) < unsigned(kUserTextureCount); }

// A slot's block when it holds at least one RGB24 user texture's bytes.
const char* StorableBlock(int slot) {
  const void* px = MP_UI_GetTexturePixels(slot);
  const qint64 bytes =
      qint64(MP_UI_GetTextureWidth(slot)) * MP_UI_GetTextureHeight(slot) * MP_UI_GetTextureBytesPerPixel(slot);
  return px && bytes >= kUserTextureBytes8 ? static_cast<const char*>(px) : nullptr;
}

// Every 8-bit value v becomes the 16-bit value v * 257.
QByteArray Widen(const QByteArray& rgb24) {
  QByteArray out(kUserTextureBytes16, Qt::Uninitialized);
  auto* dst = reinterpret_cast<uint16_t*>(out.data());
  const auto* src = reinterpret_cast<const uint8_t*>(rgb24.constData());
  for (qint64 i = 0; i < kUserTextureBytes8; ++i) {
    const uint16_t v = uint16_t(src[i] * 257u);
    std::memcpy(dst + i, &v, 2);  // little-endian on this platform
  }
  return out;
}

// True for the name of a user texture file, "sp_000.dat" .. "sp_063.dat".
bool IsUserTextureFileName(const QString& name) {
  if (name.size() != 10 || !name.startsWith(QLatin1String("sp_")) || !name.endsWith(QLatin1String(".dat")))
    return false;
  bool ok = false;
  const int i = name.mid(3, 3).toInt(&ok);
  return ok && name.mid(3, 3).at(0).isDigit() && i >= 0 && i < kUserTextureCount;
}

// Swaps two folders in one step; false when the file system cannot.
bool ExchangeFolders(const QString& a, const QString& b) {
#ifdef RENAME_EXCHANGE
  return ::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                     RENAME_EXCHANGE) == 0;
#else
  (void)a;
  (void)b;
  errno = EINVAL;
  return false;
#endif
}

void SyncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

QString WithDatabaseExtension(const QString& name) {
  return name.endsWith(QStringLiteral(".tdb"), Qt::CaseInsensitive) ? name : name + QStringLiteral(".tdb");
}

bool ParseTextureDatabase(QIODevice& device, STextureDatabase* out) {
  int32_t count = 0;
  if (device.read(reinterpret_cast<char*>(&count), 4) != 4) return false;
  if (count < 1 || count > kUserTextureCount) return false;
  const QByteArray flags = device.read(count);
  if (flags.size() != count) return false;
  STextureDatabase db;
  qint64 blocks = 0;
  for (int i = 0; i < count; ++i) {
    const char f = flags[i];
    if (f != 0 && f != 1) return false;
    db.flags[size_t(i)] = f == 1;
    blocks += f;
  }
  // A sequential device reports no size; the reads below still stop at its end.
  if (!device.isSequential() && device.size() - device.pos() < blocks * kUserTextureBytes8) return false;
  db.blocks.reserve(size_t(blocks));
  for (qint64 b = 0; b < blocks; ++b) {
    QByteArray block = device.read(kUserTextureBytes8);
    if (block.size() != kUserTextureBytes8) return false;
    db.blocks.push_back(std::move(block));
  }
  *out = std::move(db);
  return true;
}

CUserTextures::CUserTextures(QString userFolder, std::function<QString(bool)> choose)
    : m_userFolder(std::move(userFolder)), m_choose(std::move(choose)) {}

QString CUserTextures::stagingFolder() const { return m_userFolder + QStringLiteral(".textures.staging/"); }
QString CUserTextures::previousFolder() const { return m_userFolder + QStringLiteral(".textures.previous/"); }

void CUserTextures::removeStaleStaging() {
  const QString live = folder();
  // A switch that could not swap the folders in one step and was killed
  // between its two renames: the old set goes back.
  if (!QFileInfo::exists(QDir::cleanPath(live)) && QFileInfo(QDir::cleanPath(previousFolder())).isDir() &&
      !QFileInfo(QDir::cleanPath(previousFolder())).isSymLink())
    QDir().rename(QDir::cleanPath(previousFolder()), QDir::cleanPath(live));
  for (const QString& stale : {stagingFolder(), previousFolder()}) {
    const QFileInfo info(QDir::cleanPath(stale));
    if (info.isSymLink() || !info.isDir() || !LiesInsideFolder(m_userFolder, stale + QLatin1Char('x'))) continue;
    // Only the program's own files go; anything else a set carried over is
    // put back into the texture folder when that has no such name.
    const QDir dir(stale);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
      const QString path = stale + name;
      const QFileInfo entry(path);
      const QFileInfo twin(live + name);
      // A second name of a file the texture folder holds, or a link (only the
      // link goes), is the program's own as well.
      if (IsUserTextureFileName(name) || name.startsWith(QLatin1Char('.')) ||
          (twin.exists() && entry.isSymLink()) ||
          (twin.exists() && entry.isFile() && twin.isFile() && !twin.isSymLink() && entry.size() == twin.size() &&
           [&] {
             struct stat a {
             }, b{};
             return ::lstat(QFile::encodeName(path).constData(), &a) == 0 &&
                    ::lstat(QFile::encodeName(live + name).constData(), &b) == 0 && a.st_ino == b.st_ino &&
                    a.st_dev == b.st_dev;
           }())) {
        if (entry.isFile() || entry.isSymLink()) RemoveOwnFile(m_userFolder, path);
      } else if (!twin.exists() && QFileInfo(QDir::cleanPath(live)).isDir()) {
        QDir().rename(path, live + name);
      }
    }
    RemoveOwnEmptyFolder(m_userFolder, stale);
  }
  // Earlier versions staged a set in "tdb-XXXXXX" inside the texture folder.
  if (!LiesInsideFolder(m_userFolder, live + QLatin1Char('x'))) return;
  for (const QString& name : QDir(live).entryList({QStringLiteral("tdb-??????")}, QDir::Dirs | QDir::NoSymLinks)) {
    const QString old = live + name + QLatin1Char('/');
    for (const QString& f : QDir(old).entryList(QDir::Files | QDir::Hidden | QDir::System))
      if (IsUserTextureFileName(f)) RemoveOwnFile(m_userFolder, old + f);
    RemoveOwnEmptyFolder(m_userFolder, old);
  }
}

QString CUserTextures::fileName(int slot) {
  return QString::asprintf("sp_%03d.dat", slot - MP_USER_TEXTURE_FIRST_SLOT);
}

bool CUserTextures::userTextureFileExists(int slot) const {
  return InUserRange(slot) && QFileInfo::exists(folder() + fileName(slot));
}

int CUserTextures::deleteUserTextureFile(int slot) {
  if (!InUserRange(slot)) return kUserTextureBadSlot;
  QFile::remove(folder() + fileName(slot));
  return kUserTextureDone;
}

void CUserTextures::deleteAllUserTextureFiles() {
  for (int s = MP_USER_TEXTURE_FIRST_SLOT; s < MP_USER_TEXTURE_FIRST_SLOT + kUserTextureCount; ++s)
    deleteUserTextureFile(s);
}

void CUserTextures::loadUserTexture(unsigned slot) {
  if (!InUserRange(int(slot))) return;
  MP_UI_SetTextureWanted(int(slot), 1);
  LoadTexture(TextureFoldersFor(m_userFolder), fileName(int(slot)), slot, kUserTextureSide, kUserTextureSide, 6, 1,
              1, 0);
}

void CUserTextures::reloadUserTextures() {
  for (int s = MP_USER_TEXTURE_FIRST_SLOT; s < MP_USER_TEXTURE_FIRST_SLOT + kUserTextureCount; ++s)
    MP_UI_ReleaseTexture(s);
  for (int s = MP_USER_TEXTURE_FIRST_SLOT; s < MP_USER_TEXTURE_FIRST_SLOT + kUserTextureCount; ++s)
    loadUserTexture(unsigned(s));
}

bool CUserTextures::failedWrite(int errorNumber, const QString& folder) {
  m_strWriteFailure = WriteFailureReason(errorNumber, folder);
  return false;
}

bool CUserTextures::writeUserTextureFile(int slot, const uint16_t* pixels) {
  m_strWriteFailure.clear();
  if (!InUserRange(slot) || !pixels) return false;
  // The old texture file stands until the new one is whole.
  QDir().mkpath(folder());
  CFileCommit file(folder() + fileName(slot));
  if (file.open() && file.write(pixels, kUserTextureBytes16) && file.commit()) return true;
  return failedWrite(file.errorNumber(), folder());
}

int CUserTextures::saveTextureDatabase(QString name) {
  if (name.isEmpty() && m_choose) name = m_choose(true);
  if (name.isEmpty()) return kUserTextureNoName;
  return writeTextureDatabase(WithDatabaseExtension(name));
}

int CUserTextures::loadTextureDatabase(QString name) {
  if (name.isEmpty() && m_choose) name = m_choose(false);
  if (name.isEmpty()) return kUserTextureNoName;
  return readTextureDatabase(WithDatabaseExtension(name));
}

int CUserTextures::writeTextureDatabase(const QString& name) {
  m_strWriteFailure.clear();
  if (name.isEmpty()) return kUserTextureNoName;
  const CStepProgress progress(29, "Texturdatenbank speichern");
  int result = kUserTextureNotWritten;
  CFileCommit file(name);
  if (file.open()) {
    std::array<const char*, kUserTextureCount> blocks{};
    QByteArray head(4 + kUserTextureCount, '\0');
    const int32_t count = kUserTextureCount;
    std::memcpy(head.data(), &count, 4);
    for (int i = 0; i < kUserTextureCount; ++i) {
      const int slot = MP_USER_TEXTURE_FIRST_SLOT + i;
      blocks[size_t(i)] = userTextureFileExists(slot) ? StorableBlock(slot) : nullptr;
      head[4 + i] = blocks[size_t(i)] ? 1 : 0;
    }
    bool ok = file.write(head);
    for (int i = 0; i < kUserTextureCount && ok; ++i) {
      if (blocks[size_t(i)]) ok = file.write(blocks[size_t(i)], kUserTextureBytes8);
      progress.set(float(i + 1) / 64.0f);
    }
    if (ok && file.commit()) result = kUserTextureDone;
  }
  if (result != kUserTextureDone) failedWrite(file.errorNumber(), QFileInfo(name).absolutePath());
  return result;
}

int CUserTextures::readTextureDatabase(const QString& name) {
  m_strWriteFailure.clear();
  if (name.isEmpty()) return kUserTextureNoName;
  const CStepProgress progress(30, "Texturdatenbank einladen");
  int result = kUserTextureFailed;
  QFile file(name);
  STextureDatabase db;
  if (file.open(QIODevice::ReadOnly) && ParseTextureDatabase(file, &db)) {
    file.close();
    result = switchToSet(db, progress) ? kUserTextureDone : kUserTextureNotWritten;
  }
  progress.set(1.0f);
  reloadUserTextures();
  return result;
}

// The new set is made whole in a staging folder beside the texture folder
// (each file committed), the texture folder's other files are linked into it,
// and one exchange of the two folders switches from the old set to the new
// one. Up to the exchange the old set stands; afterwards the staging folder
// holds the old set and is removed. What a kill leaves, the start removes.
bool CUserTextures::switchToSet(STextureDatabase& db, const CStepProgress& progress) {
  removeStaleStaging();
  const QString live = QDir::cleanPath(folder());
  const QString staging = QDir::cleanPath(stagingFolder());
  if (QFileInfo(live).isSymLink()) return replaceThroughLink(db, progress);
  errno = 0;
  if (!QDir().mkpath(m_userFolder)) return failedWrite(errno ? errno : EACCES, m_userFolder);
  if (::mkdir(QFile::encodeName(staging).constData(), 0777) != 0) return failedWrite(errno, m_userFolder);
  bool ok = true;
  size_t b = 0;
  for (int i = 0; i < kUserTextureCount && ok; ++i) {
    if (!db.flags[size_t(i)]) continue;
    CFileCommit out(staging + QLatin1Char('/') + fileName(MP_USER_TEXTURE_FIRST_SLOT + i));
    ok = out.open() && out.write(Widen(db.blocks[b])) && out.commit();
    if (!ok) failedWrite(out.errorNumber(), live);
    db.blocks[b++].clear();
    progress.set(float(i + 1) / 64.0f);
  }
  // The texture folder's other entries come along: files as second names,
  // anything else is moved across after the switch.
  QStringList moveAfter;
  if (ok && QFileInfo(live).isDir()) {
    for (const QString& entry :
         QDir(live).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
      if (IsUserTextureFileName(entry)) continue;
      const QString from = live + QLatin1Char('/') + entry;
      const QFileInfo info(from);
      if (entry.startsWith(QLatin1Char('.')) && !info.isDir()) continue;  // leftovers of killed writes
      if (info.isDir() || info.isSymLink() ||
          ::link(QFile::encodeName(from).constData(),
                 QFile::encodeName(staging + QLatin1Char('/') + entry).constData()) != 0)
        moveAfter << entry;
    }
  }
  if (ok) SyncFolder(staging);
  if (ok && QFileInfo(live).isDir()) {
    if (!ExchangeFolders(staging, live)) {
      // Without a one-step exchange: two renames, which the start completes.
      const QString previous = QDir::cleanPath(previousFolder());
      ok = std::rename(QFile::encodeName(live).constData(), QFile::encodeName(previous).constData()) == 0;
      if (!ok) failedWrite(errno, m_userFolder);
      if (ok && std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(live).constData()) != 0) {
        failedWrite(errno, m_userFolder);
        std::rename(QFile::encodeName(previous).constData(), QFile::encodeName(live).constData());
        ok = false;
      }
    }
  } else if (ok) {
    ok = std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(live).constData()) == 0;
    if (!ok) failedWrite(errno, m_userFolder);
  }
  if (ok) {
    SyncFolder(m_userFolder);
    for (const QString& entry : moveAfter) {
      for (const QString& old : {QDir::cleanPath(stagingFolder()), QDir::cleanPath(previousFolder())}) {
        const QString from = old + QLatin1Char('/') + entry;
        if (QFileInfo(from).exists() || QFileInfo(from).isSymLink())
          std::rename(QFile::encodeName(from).constData(),
                      QFile::encodeName(live + QLatin1Char('/') + entry).constData());
      }
    }
  }
  removeStaleStaging();
  return ok;
}

// A texture folder that is a link to a folder elsewhere is not swapped: every
// new file is committed whole in place, and the old files the set does not
// hold go once all new ones are written.
bool CUserTextures::replaceThroughLink(STextureDatabase& db, const CStepProgress& progress) {
  size_t b = 0;
  for (int i = 0; i < kUserTextureCount; ++i) {
    if (!db.flags[size_t(i)]) continue;
    CFileCommit out(folder() + fileName(MP_USER_TEXTURE_FIRST_SLOT + i));
    const bool ok = out.open() && out.write(Widen(db.blocks[b])) && out.commit();
    db.blocks[b++].clear();
    progress.set(float(i + 1) / 64.0f);
    if (!ok) return failedWrite(out.errorNumber(), folder());
  }
  for (int i = 0; i < kUserTextureCount; ++i)
    if (!db.flags[size_t(i)]) QFile::remove(folder() + fileName(MP_USER_TEXTURE_FIRST_SLOT + i));
  return true;
}
