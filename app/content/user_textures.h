#pragma once
// The user's own textures in slots 800..863 and texture databases (".tdb")
// that hold a whole set of them.
//
// A user texture is the raw file "sp_%03d.dat" (slot - 800) in the user
// texture folder: 1024 x 1024 RGB48 pixels. Loaded, a slot holds it reduced
// to 8-bit RGB with kind 1. A database is a 32-bit count (64), one flag byte
// per slot and, for every flag set, the slot's 1024 x 1024 RGB24 block.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/texture_loader.h"

class QIODevice;

inline constexpr int kUserTextureCount = 64;
inline constexpr int kUserTextureSide = 1024;
inline constexpr qint64 kUserTextureBytes16 = 6291456;  // 1024 * 1024 * 6
inline constexpr qint64 kUserTextureBytes8 = 3145728;   // 1024 * 1024 * 3

// Result codes.
inline constexpr int kUserTextureDone = 0;
inline constexpr int kUserTextureFailed = -1;  // unreadable or damaged database
inline constexpr int kUserTextureOutOfMemory = -2;
// A file could not be written (a full disk, a folder that takes no files);
// the old files stand, and lastWriteFailure() says why.
inline constexpr int kUserTextureNotWritten = -3;
inline constexpr int kUserTextureNoName = -8;
inline constexpr int kUserTextureBadSlot = -10;

// A database read from a device: which slots it sets and their RGB24 blocks
// (one per flag set, in slot order).
struct STextureDatabase {
  std::array<bool, kUserTextureCount> flags{};
  std::vector<QByteArray> blocks;
};
// Checks the count and the device's size against the flags before it reads a
// block: a count outside 1..64, a flag other than 0 or 1, or a device that
// ends before the last announced block is refused (false, `out` unchanged).
bool ParseTextureDatabase(QIODevice& device, STextureDatabase* out);

class CUserTextures {
 public:
  // userFolder ends in "/"; `choose` asks for a database file name
  // (save: true for writing), empty when cancelled.
  CUserTextures(QString userFolder, std::function<QString(bool save)> choose = {});

  QString folder() const { return m_userFolder + QStringLiteral("textures/"); }
  static QString fileName(int slot);  // "sp_%03d.dat"
  bool userTextureFileExists(int slot) const;
  int deleteUserTextureFile(int slot);
  void deleteAllUserTextureFiles();
  void loadUserTexture(unsigned slot);
  void reloadUserTextures();

  // Writes the slot's user texture file (1024 x 1024 RGB48) whole or not at
  // all; false, with the reason kept, when it cannot be written.
  bool writeUserTextureFile(int slot, const uint16_t* pixels);
  // Why the last write that failed (kUserTextureNotWritten, or false above)
  // could not be done, in the user's language; empty when the system gave
  // no reason or nothing failed.
  const QString& lastWriteFailure() const { return m_strWriteFailure; }

  int saveTextureDatabase(QString name);
  int loadTextureDatabase(QString name);
  int writeTextureDatabase(const QString& name);
  // Replaces the user texture files by the database's set and reloads the
  // slots. A database that cannot be read or is damaged changes no file
  // (kUserTextureFailed), and the old set stands until the new one is whole
  // (kUserTextureNotWritten when it cannot be written).
  int readTextureDatabase(const QString& name);

  // Start: removes what a database load that was killed left beside the
  // texture folder (only the program's own files; anything else goes back).
  void removeStaleStaging();

 private:
  QString stagingFolder() const;
  QString previousFolder() const;
  bool switchToSet(STextureDatabase& db, const CStepProgress& progress);
  bool replaceThroughLink(STextureDatabase& db, const CStepProgress& progress);
  // Keeps the reason of a failed write into `folder`; false.
  bool failedWrite(int errorNumber, const QString& folder);

  QString m_userFolder;
  std::function<QString(bool)> m_choose;
  QString m_strWriteFailure;
};

// The name with ".tdb" appended unless it already ends so (any case).
QString WithDatabaseExtension(const QString& name);
