// A master file's metadata into the results: the file's bytes read as the
// result writer reads its master (exiv2 for the EXIF, GPS, IPTC, XMP and
// comment, lcms2 for the colour profile), then a small 16-bit TIFF, PNG and
// JPEG and an RGBA exposure TIFF written with everything it carries.
#include <FreeImage.h>

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/taskpool.h"
#include "files/decode_local.h"
#include "files/image_files.h"
#include "files/result_writer.h"
#include "fuzz_support.h"
#include "startup/engine_startup.h"
#include "support/fresh_app_hosts.h"

namespace {

constexpr int kW = 9;
constexpr int kH = 7;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vexo_fuzz::EnsureCoreApplication();
  StartEngine(vexo_fuzz::Home(), 2, 800, 600);
  MP_UI_SetLogging(0);
  // The master's metadata are read in this process, under the fuzzer's
  // checks, not in a decode helper (whose record fuzz_metadata_wire reads).
  SetDecodeRunsHere(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString master = vexo_fuzz::Home() + QStringLiteral("/fuzz_master.img");
  if (!vexo_fuzz::WriteFile(master, data, size)) return 0;
  // The writer reads the master's metadata alone, never its pixels.
  if (freeImageGetFileType(master) == FIF_UNKNOWN) return 0;
  std::vector<uint16_t> image(size_t(kW) * kH * 3);
  for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t(i * 2477u);
  const std::vector<uint16_t> weight(size_t(kW) * kH, 40000);
  const std::vector<int16_t> adjust(size_t(kW) * kH, -100);
  for (const char* result : {"/fuzz_result.tiff", "/fuzz_result.png", "/fuzz_result.jpg"})
    (void)testsupport::WriteFresh(vexo_fuzz::Home() + QLatin1String(result), image.data(), 100, false, nullptr, kW,
                                  kH, master, nullptr);
  saveWithMasterMetadata(vexo_fuzz::Home() + QStringLiteral("/fuzz_exposure.tif"), image.data(), weight.data(),
                         adjust.data(), kW, kH, true, master, 0);
  return 0;
}
