// A 16-bit PNG result is streamed into its file: an interlaced picture row
// by row through libpng, byte for byte the file the image library's own
// encoder writes with the master's metadata added afterwards; any other
// picture in bands compressed on all threads, read back by strict libpng as
// the same pixels, its chunks but the picture data byte for byte the
// library's. For every compression setting, with and without a master
// photo (camera EXIF, GPS, XMP, IPTC and a colour profile), on one thread
// and on several. A 6-megapixel save holds a few bands, not the picture or
// the file: its resident peak stays below 32 MiB above what the process
// held.

#include <FreeImage.h>

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/exposure/exposure_test_support.h"
#include "core/settings_file.h"
#include "core/taskpool.h"
#include "files/photo_metadata.h"
#include "files/result_writer.h"
#include "support/camera_jpeg.h"
#include "support/colour_profiles.h"
#include "support/exiftool.h"
#include "support/fresh_app_hosts.h"
#include "support/process_memory.h"
#include "support/strict_readers.h"

using namespace extest;

namespace {

// The file the image library's encoder writes for the image, with the
// master's metadata added to its bytes, committed as `path`.
bool LibraryPng(const std::vector<uint16_t>& image, int w, int h, const SFileFormatOptions& options,
                const QString& master, const QString& path) {
  FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, w, h);
  if (!b) return false;
  for (int y = 0; y < h; ++y)
    std::memcpy(FreeImage_GetScanLine(b, h - 1 - y), image.data() + size_t(y) * w * 3, size_t(w) * 6);
  const SResultMaster m = readResultMaster(master);
  cloneMetadata(m, b, 0);
  const int flags = ResultSaveFlags(*ResultFormatOf(path), options, 100);
  FIMEMORY* memory = FreeImage_OpenMemory();
  BYTE* data = nullptr;
  DWORD size = 0;
  bool ok = FreeImage_SaveToMemory(FIF_PNG, b, memory, flags) && FreeImage_AcquireMemory(memory, &data, &size);
  SResultFacts facts;
  facts.dpi = int(double(FreeImage_GetDotsPerMeterX(b)) * 0.0254 + 0.5);
  facts.width = w;
  facts.height = h;
  if (ok)
    ok = m.bRead ? CommitResultWithMetadata(path, FIF_PNG, data, size, m.metadata, facts)
                 : CommitFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  FreeImage_CloseMemory(memory);
  FreeImage_Unload(b);
  return ok;
}

// The chunks of a PNG but its picture data, in order; empty when it is not
// a PNG.
std::vector<QByteArray> ChunksButPictureData(const QByteArray& png) {
  std::vector<QByteArray> chunks;
  if (!png.startsWith("\x89PNG\r\n\x1a\n")) return chunks;
  qsizetype p = 8;
  while (p + 12 <= png.size()) {
    const auto* d = reinterpret_cast<const uchar*>(png.constData() + p);
    const qsizetype length = qsizetype(uint32_t(d[0]) << 24 | uint32_t(d[1]) << 16 | uint32_t(d[2]) << 8 | d[3]);
    if (length > png.size() - p - 12) return {};
    if (png.mid(p + 4, 4) != "IDAT") chunks.push_back(png.mid(p, length + 12));
    p += length + 12;
  }
  return chunks;
}

// The pixels of a 16-bit PNG as the image library reads them, top row first.
std::vector<uint16_t> Decoded(const QString& path) {
  FIBITMAP* b = FreeImage_Load(FIF_PNG, QFile::encodeName(path).constData(), 0);
  if (!b) return {};
  std::vector<uint16_t> px = ToRGB48(b);
  FreeImage_Unload(b);
  return px;
}

}  // namespace

class PngStream : public ExposureTest {
 protected:
  // A camera photo with EXIF, GPS, XMP, IPTC and a colour profile.
  QString Master() {
    const QString master = Path(QStringLiteral("master.jpg")), icc = Path(QStringLiteral("wide.icc"));
    const QByteArray profile = testsupport::WideGamutProfile();
    QFile f(icc);
    if (!f.open(QIODevice::WriteOnly) || f.write(profile) != profile.size()) return {};
    f.close();
    return testsupport::WriteMasterPhoto(master, icc) ? master : QString();
  }
};

TEST_F(PngStream, TheFileIsTheLibraryEncodersOrDecodesToTheSamePixelsWithTheSameChunks) {
  if (!testsupport::HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const QString master = Master();
  ASSERT_FALSE(master.isEmpty());
  struct SCase {
    int compression;  // the options' index: 0 none, 1 fastest, 2 default, 3 best
    bool interlace;
    bool withMaster;
    int w, h;
    int threads;
  } cases[] = {{2, false, false, 300, 200, 1}, {2, false, true, 300, 700, 3}, {1, true, true, 37, 23, 3},
               {0, false, false, 61, 43, 1},   {3, true, false, 300, 200, 1}, {0, true, true, 1, 1, 1},
               {2, false, true, 1, 1, 3},      {1, false, false, 7, 3000, 3}, {3, false, true, 2000, 90, 2}};
  // The engine's thread count comes back however the loop ends.
  struct SThreadCount {
    int saved = MP_UI_GetIdealThreadCount();
    ~SThreadCount() { MP_SetEngineThreadCount(saved); }
  } restore;
  for (const SCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "compression " << c.compression << ", interlace " << c.interlace
                                    << ", master " << c.withMaster << ", " << c.w << " x " << c.h << ", "
                                    << c.threads << " threads");
    MP_SetEngineThreadCount(c.threads);
    std::vector<uint16_t> image = Picture(c.w, c.h);
    // Noise in the low bits, so that the filters and the compression differ
    // from row to row.
    for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t(image[i] ^ ((i * 2654435761u) >> 27));
    SFileFormatOptions options;
    options.iPngCompression = c.compression;
    options.bPngInterlace = c.interlace;
    const QString streamed = Path(QStringLiteral("streamed.png")), library = Path(QStringLiteral("library.png"));
    const QString from = c.withMaster ? master : QString();
    ASSERT_TRUE(
        testsupport::WriteFresh(streamed, image.data(), 100, false, nullptr, c.w, c.h, from, nullptr, options)
            .bWritten);
    ASSERT_TRUE(LibraryPng(image, c.w, c.h, options, from, library));
    const QByteArray ours = ReadAll(streamed), theirs = ReadAll(library);
    ASSERT_FALSE(theirs.isEmpty());
    EXPECT_TRUE(testsupport::StrictReaderRefusal(streamed).isEmpty());
    if (c.interlace) {
      EXPECT_EQ(ours.size(), theirs.size());
      EXPECT_TRUE(ours == theirs);
    } else {
      const std::vector<QByteArray> chunks = ChunksButPictureData(ours);
      EXPECT_GE(chunks.size(), 3u);  // IHDR, pHYs, IEND at least
      EXPECT_TRUE(chunks == ChunksButPictureData(theirs));
      EXPECT_TRUE(Decoded(streamed) == image);
      // The bands and zlib's default strategy cost the file a few percent.
      EXPECT_LT(double(ours.size()), double(theirs.size()) * 1.06 + 64);
    }
  }
}

TEST_F(PngStream, ASixMegapixelSaveHoldsNeitherThePictureNorTheFile) {
  if (!testsupport::HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const QString master = Master();
  ASSERT_FALSE(master.isEmpty());
  const int w = 3000, h = 2000;  // 36 MB of pixels
  const std::vector<uint16_t> image = Picture(w, h);
  const QString result = Path(QStringLiteral("result.png"));
  SResultSaveRequest request = testsupport::FreshSaveRequest(result, 100, master);
  bool written = false;
  const double peak =
      testsupport::PeakAboveMiB([&] { written = writeResult(request, image.data(), w, h).bWritten; });
  ASSERT_TRUE(written);
  // The checkers' own allocator keeps freed memory a while.
  if (testsupport::kOwnHeap) {
    EXPECT_LT(peak, 32.0);
  }

  const testsupport::SPngReading png = testsupport::ReadPngStrictly(result);
  ASSERT_TRUE(png.read) << png.error.toStdString();
  FIBITMAP* back = FreeImage_Load(FIF_PNG, QFile::encodeName(result).constData(), 0);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(ToRGB48(back) == image);
  FreeImage_Unload(back);
}
