#pragma once
// Texture database files for the tests: the bytes of a set that holds one
// user texture.

#include <QByteArray>

#include <cstdint>
#include <cstring>

#include "content/user_textures.h"

namespace testsupport {

// A database of 64 slot flags with only slot 800 + `index` set, whose
// texture has every 8-bit value `value`.
inline QByteArray OneTextureDatabase(int index, char value) {
  QByteArray bytes(4 + kUserTextureCount, '\0');
  const int32_t count = kUserTextureCount;
  std::memcpy(bytes.data(), &count, 4);
  bytes[4 + index] = 1;
  return bytes + QByteArray(kUserTextureBytes8, value);
}

}  // namespace testsupport
