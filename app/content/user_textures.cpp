#include "content/user_textures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

#include "core/buffers.h"
#include "core/settings_file.h"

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
  if (name.isEmpty()) return kUserTextureNoName;
  const CStepProgress progress(29, "Texturdatenbank speichern");
  int result = kUserTextureFailed;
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
  return result;
}

int CUserTextures::readTextureDatabase(const QString& name) {
  if (name.isEmpty()) return kUserTextureNoName;
  const CStepProgress progress(30, "Texturdatenbank einladen");
  int result = kUserTextureFailed;
  QFile file(name);
  STextureDatabase db;
  if (file.open(QIODevice::ReadOnly) && ParseTextureDatabase(file, &db)) {
    // The new set is written beside the old one first, so a failed write
    // leaves the old set whole.
    QDir().mkpath(folder());
    QTemporaryDir staging(folder() + QStringLiteral("tdb-XXXXXX"));
    bool ok = staging.isValid();
    size_t b = 0;
    for (int i = 0; i < kUserTextureCount && ok; ++i) {
      if (!db.flags[size_t(i)]) continue;
      QFile out(staging.filePath(fileName(MP_USER_TEXTURE_FIRST_SLOT + i)));
      ok = out.open(QIODevice::WriteOnly) && out.write(Widen(db.blocks[b])) == kUserTextureBytes16;
      db.blocks[b++].clear();
      progress.set(float(i + 1) / 64.0f);
    }
    if (ok) {
      deleteAllUserTextureFiles();
      for (int i = 0; i < kUserTextureCount; ++i) {
        const QString f = fileName(MP_USER_TEXTURE_FIRST_SLOT + i);
        if (db.flags[size_t(i)]) QFile::rename(staging.filePath(f), folder() + f);
      }
      result = kUserTextureDone;
    }
  }
  progress.set(1.0f);
  reloadUserTextures();
  return result;
}
