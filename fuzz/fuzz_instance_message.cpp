// The single-instance message: the bytes a second start sends to the
// running instance's socket, fed in pieces as they may arrive.
#include <cstddef>
#include <cstdint>

#include "instance/instance_message.h"
#include "instance/message_interpreter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QStringList arguments;
  const EInstanceMessage whole = DecodeInstanceMessage(bytes, &arguments);
  // A frame decoded whole encodes back to the same bytes.
  if (whole == EInstanceMessage::eComplete && EncodeInstanceMessage(arguments) != bytes) {
    // Invalid UTF-8 is replaced on decoding, so only valid texts must round-trip.
    bool valid = true;
    for (const QString& a : arguments) valid = valid && !a.contains(QChar::ReplacementCharacter);
    if (valid) __builtin_trap();
  }
  for (qsizetype n = 0; n < bytes.size(); n += 7) (void)DecodeInstanceMessage(bytes.left(n), nullptr);
  // The joined text of a list is split again by the files that exist (none
  // do in the fuzzer's folder but a few system paths): nothing is lost but
  // the separating blanks.
  const QString joined =
      whole == EInstanceMessage::eComplete ? JoinArguments(arguments) : QString::fromUtf8(bytes);
  const QStringList paths = SplitMessageByFiles(joined);
  qsizetype characters = 0;
  for (const QString& p : paths) characters += p.size();
  if (characters > joined.size()) __builtin_trap();
  return 0;
}
