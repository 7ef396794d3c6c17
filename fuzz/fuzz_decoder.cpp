// A file's bytes into an exposure: the decoding rule (format by content,
// else by name), the orientation step, the conversion into RGB48 (JPEGs
// through the JPEG reader straight into the exposure) and the metadata
// tables, as the series opens a photo; and the JPEG reader on the bytes
// themselves.
#include <FreeImage.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "batch/batch_preview_decode.h"
#include "exposure/exposure.h"
#include "files/header_checks.h"
#include "files/image_files.h"
#include "files/jpeg_reader.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QString path = vexo_fuzz::Home() + QStringLiteral("/fuzz_photo.img");
  if (!vexo_fuzz::WriteFile(path, data, size)) return 0;
  // A few header bytes can declare a picture of gigabytes; the program
  // refuses what the free memory cannot hold, the fuzzing budget is smaller.
  // Read the header alone first. (The program's header read: a damaged EXR
  // header would keep the library's own header read busy for minutes.) The
  // type, the header and the decode come from the program's decode helper.
  const int fif = ImageFileFormat(path);
  SImageHeaderSize header;
  if (fif != FIF_UNKNOWN && ReadImageHeaderSize(fif, path, &header) &&
      (uint64_t(header.width) * uint64_t(header.height) > (1u << 24) || DecodeBytesNeeded(header) > (512u << 20)))
    return 0;
  SJpegHeader jpeg;
  if (ReadJpegHeader(data, size, &jpeg, nullptr) && uint64_t(jpeg.width) * uint64_t(jpeg.height) <= (1u << 22)) {
    std::vector<uint16_t> pixels(size_t(jpeg.width) * size_t(jpeg.height) * 3);
    DecodeJpegToRGB48(data, size, pixels.data(), jpeg.width, jpeg.height, nullptr);
    // The preview's DCT-scaled decode at 1/1 .. 1/8.
    std::vector<uint16_t> scaled;
    DecodeJpegScaledToRGB48(data, size, 1 << (size % 4), &scaled, nullptr, nullptr, nullptr);
  }
  FIBITMAP* bitmap = applyExifOrientation(LoadImageForExposure(path, nullptr));
  if (!bitmap) return 0;
  // Pictures beyond a fuzzing budget are decoded but not converted.
  const uint64_t pixels = uint64_t(FreeImage_GetWidth(bitmap)) * FreeImage_GetHeight(bitmap);
  if (pixels == 0 || pixels > (1u << 22)) {
    FreeImage_Unload(bitmap);
    return 0;
  }
  CExposureBatch exposure;
  // The batch preview's road: a reduced decode on the loader's side.
  SBatchPreviewPixels reduced;
  if (DecodeBatchPreview(bitmap, &reduced) && exposure.Load(path, bitmap))
    exposure.PrepareFromReduced(bitmap, reduced.rgb48.data(), reduced.width, reduced.height);
  if (exposure.Load(path, bitmap) && exposure.ProcessBitmap(&bitmap, -1.0f)) exposure.LoadExif();
  FreeImage_Unload(bitmap);
  return 0;
}
