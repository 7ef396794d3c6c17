// A file's bytes as the frames of an image stack: the sharpness measurement
// and the light-frame run (decoding, orientation, conversion, brightness
// match, turn check, alignment and the sum) on the file and a second frame
// of other bytes, as the stacking workflow reads the frames a user chose;
// and the same bytes as a file of the sharpness log's name beside them,
// which the log takes for its own only when its first line is the log's.
#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/align_params.h"
#include "core/buffers.h"
#include "core/taskpool.h"
#include "files/header_checks.h"
#include "fuzz_support.h"
#include "stacking/stack_run.h"
#include "stacking/stacking_log.h"
#include "startup/engine_startup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vexo_fuzz::EnsureCoreApplication();
  StartEngine(vexo_fuzz::Home(), 2, 800, 600);
  MP_UI_SetLogging(0);
  MP_UI_SetAlignQuality(0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString first = vexo_fuzz::Home() + QStringLiteral("/frame_a.img");
  const QString second = vexo_fuzz::Home() + QStringLiteral("/frame_b.img");
  if (!vexo_fuzz::WriteFile(first, data, size)) return 0;
  // The second frame: the input with its second half reversed.
  QByteArray other(reinterpret_cast<const char*>(data), qsizetype(size));
  std::reverse(other.begin() + other.size() / 2, other.end());
  if (!vexo_fuzz::WriteFile(second, reinterpret_cast<const uint8_t*>(other.constData()), size)) return 0;
  const QString logs = vexo_fuzz::Home() + QStringLiteral("/logs");
  QDir().mkpath(logs);
  if (vexo_fuzz::WriteFile(logs + QStringLiteral("/Stacking_log.txt"), data, size)) {
    const QByteArray own = QByteArray(kStackingLogFirstLine) + "\r\n";
    const bool mine = size >= size_t(own.size()) && std::equal(own.begin(), own.end(), data) &&
                      !std::memchr(data, '\n', size_t(own.size()) - 1);
    if ((StackingLogPath(logs) == logs + QStringLiteral("/Stacking_log.txt")) != mine) __builtin_trap();
  }
  // A few header bytes can declare a picture of gigabytes; the fuzzing
  // budget keeps to small ones (the program's header read: a damaged EXR
  // header would keep the library's own header read busy for minutes).
  const QByteArray native = QFile::encodeName(first);
  const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(native.constData(), 0);
  if (fif == FIF_UNKNOWN) return 0;
  SImageHeaderSize header;
  if (ReadImageHeaderSize(fif, first, &header) && uint64_t(header.width) * uint64_t(header.height) > (1u << 18))
    return 0;
  const QStringList frames{first, second};
  MeasureStackSharpness(frames, 2, false, QStringLiteral("fuzz"));
  SStackRunSettings settings;
  settings.frameType = kStackLight;
  settings.threads = 2;
  StackFrames(frames, settings, QStringLiteral("fuzz"));
  return 0;
}
