#include "files/header_checks.h"

#include <QFile>

namespace {
constexpr int kTargaHeaderSize = 18;
}

bool TargaHeaderIsSound(const QByteArray& head, qint64 fileSize) {
  if (head.size() < kTargaHeaderSize || fileSize < kTargaHeaderSize) return false;
  const auto byte = [&](int i) { return qint64(uchar(head[i])); };
  const qint64 idLength = byte(0);
  const qint64 mapType = byte(1);
  if (mapType > 1) return false;
  qint64 mapBytes = 0;
  if (mapType == 1) {
    const qint64 mapLength = byte(5) | (byte(6) << 8);
    const qint64 entryBits = byte(7);
    mapBytes = mapLength * ((entryBits + 7) / 8);
  }
  return kTargaHeaderSize + idLength + mapBytes <= fileSize;
}

bool TargaFileIsSound(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  return TargaHeaderIsSound(file.read(kTargaHeaderSize), file.size());
}
