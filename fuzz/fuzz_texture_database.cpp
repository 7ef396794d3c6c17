// Texture databases (".tdb"): the parser reads whatever bytes a file holds;
// what it accepts has a count within the user slots and one full block per
// flag. The whole reader then runs on the same bytes as a file.
#include <QBuffer>
#include <QDir>

#include <cstddef>
#include <cstdint>

#include "content/user_textures.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  STextureDatabase db;
  if (ParseTextureDatabase(buffer, &db)) {
    size_t flagged = 0;
    for (bool f : db.flags) flagged += f ? 1 : 0;
    if (flagged != db.blocks.size()) __builtin_trap();
    for (const QByteArray& b : db.blocks)
      if (b.size() != kUserTextureBytes8) __builtin_trap();
  }
  const QString folder = vexo_fuzz::Home() + QStringLiteral("/");
  const QString path = folder + QStringLiteral("fuzz.tdb");
  if (!vexo_fuzz::WriteFile(path, data, size)) return 0;
  CUserTextures textures(folder);
  const int rc = textures.readTextureDatabase(path);
  if (rc != kUserTextureDone && rc != kUserTextureFailed) __builtin_trap();
  return 0;
}
