// The size check every load runs before it decodes, as the program runs it:
// the file's type by its content (where the content names none, the format
// the first byte picks, as a file's name can force any of them; the formats
// the image library reads only with their pixels among them), the header
// read by the decode helper, the limit decided in the program, the size
// named for a file that does not open and the declared resolution; nothing
// is decoded. The program's own frame and resolution readers on the bytes
// themselves.
#include <FreeImage.h>

#include <cstddef>
#include <cstdint>

#include "files/header_checks.h"
#include "files/image_files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int kFormats[] = {FIF_JPEG, FIF_PNG,   FIF_TIFF, FIF_WEBP, FIF_RAW, FIF_EXR,   FIF_HDR,
                                 FIF_PFM,  FIF_TARGA, FIF_GIF,  FIF_J2K,  FIF_JP2, FIF_IFF,   FIF_SGI,
                                 FIF_DDS,  FIF_PICT,  FIF_MNG,  FIF_WBMP, FIF_XBM, FIF_KOALA, FIF_BMP};
  if (size < 1) return 0;
  vexo_fuzz::EnsureCoreApplication();
  const uint8_t* file = data + 1;
  const size_t bytes = size - 1;

  int w = 0, h = 0, components = 0;
  if (ReadJpegFrameSize(file, bytes, &w, &h, &components) && (w < 0 || h < 0 || w > 65535 || h > 65535))
    __builtin_trap();
  // Whatever the bytes, the resolution check reads inside them.
  (void)ReadDeclaredResolution(file, bytes);

  const QString path = vexo_fuzz::Home() + QStringLiteral("/fuzz_header.img");
  if (!vexo_fuzz::WriteFile(path, file, bytes)) return 0;
  const int byContent = ImageFileFormat(path);
  const int format = byContent >= 0 ? byContent : kFormats[data[0] % (sizeof kFormats / sizeof kFormats[0])];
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
  return 0;
}
