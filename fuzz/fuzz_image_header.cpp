// The size check every load runs before it decodes, as the program runs it:
// the file's type by the table of input formats (where the content names
// none, the format the first byte picks, as a file's name can force any of
// them; the formats the image library reads only with their pixels among
// them), the header read by the decode helper, the limit decided in the
// program, the size named for a file that does not open and the declared
// resolution; nothing is decoded. The program's own frame and resolution
// readers on the bytes themselves; the table's verdict on them (under a
// name the first byte picks among its endings) and where they end before
// their format's end is found.
#include <FreeImage.h>

#include <cstddef>
#include <cstdint>

#include <algorithm>

#include "files/header_checks.h"
#include "files/image_files.h"
#include "fuzz_support.h"
#include "inputs/input_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int kFormats[] = {FIF_JPEG,  FIF_PNG,   FIF_TIFF, FIF_WEBP,   FIF_RAW, FIF_EXR, FIF_HDR,
                                 FIF_PFM,   FIF_TARGA, FIF_GIF,  FIF_JP2,    FIF_IFF, FIF_SGI, FIF_PICT,
                                 FIF_KOALA, FIF_BMP,   FIF_PCD,  FIF_PPMRAW, FIF_PSD, FIF_PCX};
  if (size < 1) return 0;
  vexo_fuzz::EnsureCoreApplication();
  const uint8_t* file = data + 1;
  const size_t bytes = size - 1;

  int w = 0, h = 0, components = 0;
  if (ReadJpegFrameSize(file, bytes, &w, &h, &components) && (w < 0 || h < 0 || w > 65535 || h > 65535))
    __builtin_trap();
  // Whatever the bytes, the resolution check reads inside them.
  (void)ReadDeclaredResolution(file, bytes);
  (void)JpegEndsBeforeFrame(file, bytes);

  // The verdict of the table: a format for a file of one, a reason for the
  // rest; a file cut short is shorter than its loader reads.
  static const QStringList endings = InputEndings();
  const QString name = QStringLiteral("file") + endings[data[0] % endings.size()];
  const SInputVerdict verdict = InputVerdictOf(file, std::min(bytes, kInputHeadBytes), bytes, name);
  const bool typed = verdict.kind == EInputKind::eFormat || verdict.kind == EInputKind::eCut;
  if (typed != (verdict.format != nullptr)) __builtin_trap();
  if (InputRefusal(verdict).isEmpty() != (verdict.kind == EInputKind::eFormat)) __builtin_trap();
  if (verdict.kind == EInputKind::eCut && verdict.bytes >= verdict.least) __builtin_trap();

  const QString path = vexo_fuzz::Home() + QStringLiteral("/fuzz_header.img");
  if (!vexo_fuzz::WriteFile(path, file, bytes)) return 0;
  const int byContent = ImageFileFormat(path);
  const int format = byContent >= 0 ? byContent : kFormats[data[0] % (sizeof kFormats / sizeof kFormats[0])];
  // Where a file ends inside its picture: its length, or 0.
  const uint64_t cutAt = InputCutShortAt(format, file, bytes);
  if (cutAt != 0 && cutAt != bytes) __builtin_trap();
  SImageHeaderSize header;
  if (ReadImageHeaderSize(format, path, &header)) {
    if (header.width < 0 || header.height < 0) __builtin_trap();
    QString message;
    const uint64_t limit = MaxDecodePixels();
    const bool allowed = ImageSizeAllowed(header, limit, uint64_t(1) << 32, &message);
    // A refusal always says why; what passes lies within the limit.
    if (allowed != message.isEmpty()) __builtin_trap();
    if (allowed && uint64_t(header.width) * uint64_t(header.height) > limit) __builtin_trap();
    if (allowed && (!header.holdable || DecodeBytesNeeded(header) > uint64_t(1) << 32)) __builtin_trap();
  }
  QString message;
  (void)ImageFileSizeAllowed(format, path, &message);
  // The size named for a file that does not open: within the limits of an int.
  SImageHeaderSize declared;
  if (ReadDeclaredImageSize(format, path, &declared) && (declared.width < 0 || declared.height < 0))
    __builtin_trap();
  QString refusal;
  (void)DeclaredSizeRefusal(format, path, &refusal);
  (void)ReadDeclaredResolution(path);
  const SInputVerdict onDisk = InputVerdictOf(path);
  if (onDisk.kind == EInputKind::eFormat && !verdict.format) __builtin_trap();
  return 0;
}
