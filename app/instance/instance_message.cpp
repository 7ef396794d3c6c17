#include "instance/instance_message.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
constexpr char kMagic[4] = {'V', 'X', 'I', 'M'};

void AppendU32(QByteArray& out, quint32 v) {
  char b[4];
  qToBigEndian(v, b);
  out.append(b, 4);
}

bool ReadU32(const QByteArray& in, qsizetype& pos, quint32* v) {
  if (in.size() - pos < 4) return false;
  *v = qFromBigEndian<quint32>(in.constData() + pos);
  pos += 4;
  return true;
}
}  // namespace

QByteArray EncodeInstanceMessage(const QStringList& arguments) {
  QByteArray out(kMagic, 4);
  AppendU32(out, quint32(arguments.size()));
  for (const QString& a : arguments) {
    const QByteArray utf8 = a.toUtf8();
    AppendU32(out, quint32(utf8.size()));
    out.append(utf8);
  }
  return out;
}

EInstanceMessage DecodeInstanceMessage(const QByteArray& bytes, QStringList* arguments) {
  if (bytes.size() > kInstanceMessageMaxBytes) return EInstanceMessage::eInvalid;
  const qsizetype magic = std::min<qsizetype>(bytes.size(), 4);
  if (std::memcmp(bytes.constData(), kMagic, size_t(magic)) != 0) return EInstanceMessage::eInvalid;
  qsizetype pos = 4;
  quint32 count = 0;
  if (!ReadU32(bytes, pos, &count)) return EInstanceMessage::eIncomplete;
  if (count > kInstanceMessageMaxArguments) return EInstanceMessage::eInvalid;
  QStringList list;
  for (quint32 i = 0; i < count; ++i) {
    quint32 length = 0;
    if (!ReadU32(bytes, pos, &length)) return EInstanceMessage::eIncomplete;
    if (length > quint32(kInstanceMessageMaxBytes)) return EInstanceMessage::eInvalid;
    if (bytes.size() - pos < qsizetype(length)) return EInstanceMessage::eIncomplete;
    list << QString::fromUtf8(bytes.constData() + pos, qsizetype(length));
    pos += qsizetype(length);
  }
  if (pos != bytes.size()) return EInstanceMessage::eInvalid;  // bytes after the frame
  if (arguments) *arguments = list;
  return EInstanceMessage::eComplete;
}
