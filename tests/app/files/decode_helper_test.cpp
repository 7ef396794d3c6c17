// The decode helper: what it hands back is the bitmap the decoders make in
// the program's own process, byte for byte; a helper that aborts, loops or
// eats memory is a refusal that names the file, and the next file opens; a
// running helper can open, write or connect nothing; the program reads no
// damaged description of a bitmap.
#include <FreeImage.h>
#include <unistd.h>
#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "files/bitmap_decode.h"
#include "files/decode_client.h"
#include "files/decode_local.h"
#include "files/decode_wire.h"
#include "files/header_checks.h"
#include "files/image_files.h"
#include "files/jpeg_reader.h"
#include "files/photo_metadata.h"
#include "files/raw_preview.h"
#include "inputs/input_formats.h"
#include "support/process_memory.h"
#include "support/raw_crasher.h"

namespace {

// The decoder's seeds; the files among them that kill their library in
// whichever process decodes them ("killer" in their names) are decoded only
// through the helper (below).
QStringList Photos() {
  QStringList out;
  for (const QFileInfo& file : QDir(QStringLiteral(VEXO_DECODER_PHOTOS)).entryInfoList(QDir::Files, QDir::Name))
    if (!file.fileName().contains(QLatin1String("killer"))) out << file.absoluteFilePath();
  return out;
}

std::string TagKey(int model, FITAG* tag) {
  return std::to_string(model) + ":" + (FreeImage_GetTagKey(tag) ? FreeImage_GetTagKey(tag) : "");
}

// Every difference between two bitmaps that a reader of them could see.
void ExpectSameBitmap(FIBITMAP* a, FIBITMAP* b, const std::string& what) {
  ASSERT_EQ(a == nullptr, b == nullptr) << what;
  if (!a) return;
  EXPECT_EQ(FreeImage_GetImageType(a), FreeImage_GetImageType(b)) << what;
  ASSERT_EQ(FreeImage_GetWidth(a), FreeImage_GetWidth(b)) << what;
  ASSERT_EQ(FreeImage_GetHeight(a), FreeImage_GetHeight(b)) << what;
  ASSERT_EQ(FreeImage_GetBPP(a), FreeImage_GetBPP(b)) << what;
  EXPECT_EQ(FreeImage_GetRedMask(a), FreeImage_GetRedMask(b)) << what;
  EXPECT_EQ(FreeImage_GetGreenMask(a), FreeImage_GetGreenMask(b)) << what;
  EXPECT_EQ(FreeImage_GetBlueMask(a), FreeImage_GetBlueMask(b)) << what;
  EXPECT_EQ(FreeImage_GetDotsPerMeterX(a), FreeImage_GetDotsPerMeterX(b)) << what;
  EXPECT_EQ(FreeImage_GetDotsPerMeterY(a), FreeImage_GetDotsPerMeterY(b)) << what;
  EXPECT_EQ(FreeImage_GetColorType(a), FreeImage_GetColorType(b)) << what;
  EXPECT_EQ(FreeImage_IsTransparent(a), FreeImage_IsTransparent(b)) << what;
  ASSERT_EQ(FreeImage_GetTransparencyCount(a), FreeImage_GetTransparencyCount(b)) << what;
  if (FreeImage_GetTransparencyCount(a) > 0) {
    EXPECT_EQ(0, std::memcmp(FreeImage_GetTransparencyTable(a), FreeImage_GetTransparencyTable(b),
                             size_t(FreeImage_GetTransparencyCount(a))))
        << what;
  }
  ASSERT_EQ(FreeImage_GetColorsUsed(a), FreeImage_GetColorsUsed(b)) << what;
  if (FreeImage_GetPalette(a)) {
    EXPECT_EQ(0, std::memcmp(FreeImage_GetPalette(a), FreeImage_GetPalette(b),
                             FreeImage_GetColorsUsed(a) * sizeof(RGBQUAD)))
        << what;
  }
  RGBQUAD ba{}, bb{};
  EXPECT_EQ(FreeImage_GetBackgroundColor(a, &ba), FreeImage_GetBackgroundColor(b, &bb)) << what;
  EXPECT_EQ(0, std::memcmp(&ba, &bb, sizeof ba)) << what;
  const FIICCPROFILE* pa = FreeImage_GetICCProfile(a);
  const FIICCPROFILE* pb = FreeImage_GetICCProfile(b);
  EXPECT_EQ(pa->flags, pb->flags) << what;
  ASSERT_EQ(pa->size, pb->size) << what;
  if (pa->size) {
    EXPECT_EQ(0, std::memcmp(pa->data, pb->data, pa->size)) << what;
  }
  for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
    const auto m = FREE_IMAGE_MDMODEL(model);
    ASSERT_EQ(FreeImage_GetMetadataCount(m, a), FreeImage_GetMetadataCount(m, b)) << what << " model " << model;
    if (FreeImage_GetMetadataCount(m, a) == 0) continue;
    FITAG* tag = nullptr;
    FIMETADATA* it = FreeImage_FindFirstMetadata(m, a, &tag);
    do {
      FITAG* other = nullptr;
      ASSERT_TRUE(FreeImage_GetMetadata(m, b, FreeImage_GetTagKey(tag), &other) && other)
          << what << TagKey(model, tag);
      const std::string key = what + " " + TagKey(model, tag);
      EXPECT_EQ(FreeImage_GetTagID(tag), FreeImage_GetTagID(other)) << key;
      EXPECT_EQ(FreeImage_GetTagType(tag), FreeImage_GetTagType(other)) << key;
      EXPECT_EQ(FreeImage_GetTagCount(tag), FreeImage_GetTagCount(other)) << key;
      const char* da = FreeImage_GetTagDescription(tag);
      const char* db = FreeImage_GetTagDescription(other);
      EXPECT_EQ(std::string(da ? da : "(none)"), std::string(db ? db : "(none)")) << key;
      ASSERT_EQ(FreeImage_GetTagLength(tag), FreeImage_GetTagLength(other)) << key;
      if (FreeImage_GetTagLength(tag)) {
        EXPECT_EQ(
            0, std::memcmp(FreeImage_GetTagValue(tag), FreeImage_GetTagValue(other), FreeImage_GetTagLength(tag)))
            << key;
      }
    } while (FreeImage_FindNextMetadata(it, &tag));
    FreeImage_FindCloseMetadata(it);
  }
  ASSERT_EQ(FreeImage_HasPixels(a), FreeImage_HasPixels(b)) << what;
  if (FreeImage_HasPixels(a)) {
    const unsigned line = FreeImage_GetLine(a);
    for (unsigned y = 0; y < FreeImage_GetHeight(a); ++y)
      if (std::memcmp(FreeImage_GetScanLine(a, int(y)), FreeImage_GetScanLine(b, int(y)), line) != 0) {
        ADD_FAILURE() << what << ": row " << y << " differs";
        break;
      }
  }
  ExpectSameBitmap(FreeImage_GetThumbnail(a), FreeImage_GetThumbnail(b), what + " thumbnail");
}

class DecodeHelperTest : public ::testing::Test {
 protected:
  // One memory figure for both decodes: a refusal names it.
  void SetUp() override { SetDecodeFigures(MaxDecodePixels(), DecodeAvailableBytes()); }
  void TearDown() override {
    SetDecodeFigures(0, 0);
    SetDecodeRunsHere(false);
    qunsetenv("VEXO_DECODE_HELPER_FAULT");
    qunsetenv("VEXO_DECODE_HELPER_SECONDS");
    StopDecodeHelpers();
  }
  QTemporaryDir m_dir;
};

struct SLoaded {
  FIBITMAP* bitmap = nullptr;
  float luminance = -2.0f;
  QString refusal;
};

SLoaded Load(const QString& path, bool exposure, bool here) {
  SetDecodeRunsHere(here);
  SLoaded out;
  out.bitmap = exposure ? LoadImageForExposure(path, &out.luminance, &out.refusal)
                        : LoadImageToFiBitmap(path, &out.luminance, &out.refusal);
  SetDecodeRunsHere(false);
  return out;
}

TEST_F(DecodeHelperTest, EveryPhotoComesBackAsTheDecodersMakeItInProcess) {
  QStringList photos = Photos();
  ASSERT_GT(photos.size(), 40);
  // A Photo CD carries no signature and is too large for a seed: one of
  // the loader's fixed size, of mid grey.
  const QString photoCd = m_dir.filePath(QStringLiteral("scan.pcd"));
  {
    QFile out(photoCd);
    const QByteArray grey(0x30000 + 768 * 3 * 256, '\x80');
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(grey), grey.size());
  }
  photos << photoCd;
  // The formats of the table of which a photo decoded alike both ways.
  std::set<int> decoded;
  for (const QString& path : photos) {
    const std::string name = QFileInfo(path).fileName().toStdString();
    for (const bool exposure : {false, true}) {
      const std::string what = name + (exposure ? " (exposure)" : "");
      SLoaded here = Load(path, exposure, true);
      SLoaded helped = Load(path, exposure, false);
      ExpectSameBitmap(here.bitmap, helped.bitmap, what);
      if (here.bitmap && helped.bitmap && !exposure) decoded.insert(FormatOf(path));
      EXPECT_EQ(here.refusal.toStdString(), helped.refusal.toStdString()) << what;
      EXPECT_EQ(here.luminance, helped.luminance) << what;
      EXPECT_EQ(DeferredJpegPath(here.bitmap), DeferredJpegPath(helped.bitmap)) << what;
      // A header-only JPEG's pixels, decoded later into the exposure.
      if (IsDeferredJpeg(helped.bitmap)) {
        const size_t values = size_t(FreeImage_GetWidth(helped.bitmap)) * FreeImage_GetHeight(helped.bitmap) * 3;
        std::vector<uint16_t> a(values, 1), b(values, 2);
        QString ea, eb;
        SetDecodeRunsHere(true);
        const bool okA = BitmapToRGB48(here.bitmap, a.data(), false, &ea);
        SetDecodeRunsHere(false);
        const bool okB = BitmapToRGB48(helped.bitmap, b.data(), false, &eb);
        EXPECT_EQ(okA, okB) << what;
        EXPECT_EQ(ea, eb) << what;
        if (okA && okB) {
          EXPECT_TRUE(a == b) << what;
        }
      }
      if (here.bitmap) FreeImage_Unload(here.bitmap);
      if (helped.bitmap) FreeImage_Unload(helped.bitmap);
    }
    SetDecodeRunsHere(true);
    const int type = freeImageGetFileType(path);
    SImageHeaderSize a, b;
    const bool sizedA = ReadImageHeaderSize(type, path, &a);
    std::vector<uint16_t> scaledA;
    int wa = 0, ha = 0;
    const bool okA = DecodeJpegFileScaledToRGB48(path, 2, &scaledA, &wa, &ha, nullptr);
    SetDecodeRunsHere(false);
    EXPECT_EQ(type, freeImageGetFileType(path)) << name;
    EXPECT_EQ(sizedA, ReadImageHeaderSize(type, path, &b)) << name;
    EXPECT_EQ(a.width, b.width) << name;
    EXPECT_EQ(a.height, b.height) << name;
    EXPECT_EQ(a.bitmapBytes, b.bitmapBytes) << name;
    EXPECT_EQ(a.decoderBytes, b.decoderBytes) << name;
    EXPECT_EQ(a.metadataBytes, b.metadataBytes) << name;
    EXPECT_EQ(a.holdable, b.holdable) << name;
    std::vector<uint16_t> scaledB;
    int wb = 0, hb = 0;
    EXPECT_EQ(okA, DecodeJpegFileScaledToRGB48(path, 2, &scaledB, &wb, &hb, nullptr)) << name;
    EXPECT_EQ(wa, wb) << name;
    EXPECT_EQ(ha, hb) << name;
    EXPECT_TRUE(scaledA == scaledB) << name;
    // The result writer's reading of the photo's metadata.
    EXPECT_EQ(CMasterMetadata::Read(path).Serialize(), ReadPhotoMetadata(path).Serialize()) << name;
    // The EXIF tables' bitmap: the same tables and resolution, no pixels.
    int formatA = -2, formatB = -3;
    SetDecodeRunsHere(true);
    FIBITMAP* tablesA = LoadImageMetadataBitmap(path, &formatA);
    SetDecodeRunsHere(false);
    FIBITMAP* tablesB = LoadImageMetadataBitmap(path, &formatB);
    EXPECT_EQ(formatA, formatB) << name;
    ASSERT_EQ(tablesA == nullptr, tablesB == nullptr) << name;
    if (tablesB) {
      // The pixels some formats are read with stay in the helper.
      EXPECT_FALSE(FreeImage_HasPixels(tablesB)) << name;
      const QByteArray header = DescribeBitmap(tablesA, true);
      FIBITMAP* headerA = BitmapFromDescription(reinterpret_cast<const uint8_t*>(header.constData()),
                                                size_t(header.size()), nullptr, 0);
      ExpectSameBitmap(headerA, tablesB, name + " (tables)");
      if (headerA) FreeImage_Unload(headerA);
      FreeImage_Unload(tablesA);
      FreeImage_Unload(tablesB);
    }
  }
  // Every format the program lists opened a photo, the same both ways.
  for (const SInputFormat& row : InputFormats())
    EXPECT_TRUE(decoded.count(row.decoder) > 0) << "no photo of " << row.group << " (" << row.endings << ")";
}

// The result writer's reading of a damaged photo runs kind by kind in the
// helper: its record holds each sound kind and each left-out kind with why,
// as the reading in this process has them.
TEST_F(DecodeHelperTest, ADamagedPhotosMetadataComesBackKindByKind) {
  const struct {
    const char* name;
    std::set<EMetadataKind> left;
  } cases[] = {
      {"chain_missing.jpg", {EMetadataKind::eProfile}},
      {"chain_repeated.jpg", {EMetadataKind::eProfile}},
      {"ztxt_not_inflating.png", {EMetadataKind::eComment}},
      {"xmp_not_xml.jpg", {EMetadataKind::eXmp}},
      {"maker_note_out_of_bounds.jpg", {EMetadataKind::eMakerNote}},
      {"extended_xmp_part_missing.jpg", {EMetadataKind::eXmp}},
      {"extended_xmp.jpg", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = QDir(QStringLiteral(VEXO_METADATA_PHOTOS)).filePath(QLatin1String(c.name));
    ASSERT_TRUE(QFileInfo::exists(path));
    const CMasterMetadata helped = ReadPhotoMetadata(path);
    EXPECT_FALSE(helped.IsEmpty());
    EXPECT_EQ(CMasterMetadata::Read(path).Serialize(), helped.Serialize());
    std::set<EMetadataKind> left;
    for (const SLeftOutMetadata& l : helped.LeftOut()) {
      left.insert(l.kind);
      EXPECT_FALSE(l.detail.isEmpty());
    }
    EXPECT_EQ(left, c.left);
  }
}

namespace {

// An XMP packet: a title, `steps` steps of an editor's history, a
// description of `description` bytes and `padding` bytes of the packet's
// own white space.
QByteArray XmpPacket(int steps, int description, int padding) {
  QByteArray x =
      "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
      "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
      "xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\" "
      "xmlns:stEvt=\"http://ns.adobe.com/xap/1.0/sType/ResourceEvent#\">"
      "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Harbour</rdf:li></rdf:Alt></dc:title>";
  if (description > 0)
    x += "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" + QByteArray(description, 'd') +
         "</rdf:li></rdf:Alt></dc:description>";
  x += "<xmpMM:History><rdf:Seq>";
  for (int i = 0; i < steps; ++i)
    x += "<rdf:li rdf:parseType=\"Resource\"><stEvt:action>saved</stEvt:action><stEvt:softwareAgent>Editor step " +
         QByteArray::number(i) + "</stEvt:softwareAgent><stEvt:changed>/metadata</stEvt:changed></rdf:li>";
  x += "</rdf:Seq></xmpMM:History></rdf:Description></rdf:RDF></x:xmpmeta>\n";
  x += QByteArray(padding, ' ');
  return x + "<?xpacket end=\"w\"?>";
}

// A JPEG's segments in order, without those of `marker`, up to its picture data.
QByteArray WithoutSegments(const QByteArray& jpeg, uint8_t marker) {
  QByteArray out = jpeg.left(2);
  qsizetype p = 2;
  while (p + 4 <= jpeg.size() && uint8_t(jpeg[p]) == 0xFF && uint8_t(jpeg[p + 1]) != 0xDA) {
    const qsizetype length = qsizetype(uint8_t(jpeg[p + 2])) << 8 | uint8_t(jpeg[p + 3]);
    if (uint8_t(jpeg[p + 1]) != marker) out += jpeg.mid(p, 2 + length);
    p += 2 + length;
  }
  return out + jpeg.mid(p);
}

}  // namespace

// An XMP larger than a JPEG segment is split in the helper into the standard
// packet and its extended part, and the JPEG result written from them is,
// byte for byte, the one written when the program split the packet itself
// (the digests were taken of that program's results; the IPTC segment,
// which names the program's version, is left out of them).
TEST_F(DecodeHelperTest, ALargeXmpIsSplitInTheHelperAndTheJpegResultIsWrittenAsBefore) {
  const struct {
    const char* name;
    int steps, description, padding;
    size_t extendedSegments;
    const char* digest;
  } cases[] = {
      // The history moves to the extended part, over several segments.
      {"history", 1500, 0, 0, 3, "d6e2ae82e60aa200ed2d174488e7993b55abb25d2a449e363ad6ef644b93a389"},
      // One large property moves; the history stays.
      {"description", 20, 90000, 0, 2, "5937f3530881e28f00b26bef1ca7d6c2ec31f48f0a56c246d0fbce2248a1ae9d"},
      // White space only: the packet written again fits one segment.
      {"padding", 40, 0, 70000, 0, "a17bdf4d20b4c7b5b07c07cdd992a253f484d5664727605d9b7826cd0caa5ba5"},
  };
  const std::vector<uint8_t> encoded = [] {
    FIBITMAP* b = FreeImage_Allocate(16, 12, 24);
    FIMEMORY* m = FreeImage_OpenMemory();
    BYTE* data = nullptr;
    DWORD size = 0;
    std::vector<uint8_t> out;
    if (b && m && FreeImage_SaveToMemory(FIF_JPEG, b, m, 0) && FreeImage_AcquireMemory(m, &data, &size))
      out.assign(data, data + size);
    if (m) FreeImage_CloseMemory(m);
    if (b) FreeImage_Unload(b);
    return out;
  }();
  ASSERT_FALSE(encoded.empty());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray packet = XmpPacket(c.steps, c.description, c.padding);
    ASSERT_GT(packet.size(), 65504);
    const QString master = m_dir.filePath(QLatin1String(c.name) + QStringLiteral(".png"));
    FIBITMAP* b = FreeImage_Allocate(16, 12, 24);
    ASSERT_TRUE(b && FreeImage_Save(FIF_PNG, b, QFile::encodeName(master).constData(), 0));
    FreeImage_Unload(b);
    {
      auto image = Exiv2::ImageFactory::open(QFile::encodeName(master).toStdString());
      image->readMetadata();
      Exiv2::ExifData exif;
      exif["Exif.Image.Make"] = "Canon";
      image->setExifData(exif);
      image->setXmpPacket(packet.toStdString());
      image->writeMetadata();
    }
    const CMasterMetadata metadata = ReadPhotoMetadata(master);
    ASSERT_FALSE(metadata.IsEmpty());
    ASSERT_TRUE(metadata.LeftOut().empty());
    const QString result = m_dir.filePath(QLatin1String(c.name) + QStringLiteral(".jpg"));
    std::vector<SLeftOutMetadata> leftOut;
    ASSERT_TRUE(CommitResultWithMetadata(result, FIF_JPEG, encoded.data(), encoded.size(), metadata,
                                         SResultFacts{300, 16, 12}, nullptr, nullptr, &leftOut));
    EXPECT_TRUE(leftOut.empty());
    QFile file(result);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_EQ(size_t(written.count(QByteArray("http://ns.adobe.com/xmp/extension/"))), c.extendedSegments);
    const QByteArray digest =
        QCryptographicHash::hash(WithoutSegments(written, 0xED), QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(digest.toStdString(), c.digest);
    // The whole packet comes back from the result.
    const CMasterMetadata again = ReadPhotoMetadata(result);
    EXPECT_TRUE(again.LeftOut().empty());
    const QByteArray wire = again.Serialize();
    EXPECT_TRUE(wire.contains("Editor step " + QByteArray::number(c.steps - 1)));
    EXPECT_EQ(wire.contains(QByteArray(std::max(c.description, 1000), 'd')), c.description > 0);
  }
}

namespace {

// The mappings of the decode helper's blocks in this process.
int HelperBlocks() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return -1;
  int found = 0;
  for (const QByteArray& line : maps.readAll().split('\n'))
    if (line.contains("memfd:vexo-decode")) ++found;
  return found;
}

}  // namespace

// A JPEG of a pattern with detail everywhere.
bool WritePatternJpeg(const QString& path, int width, int height) {
  FIBITMAP* b = FreeImage_Allocate(width, height, 24);
  if (!b) return false;
  for (int y = 0; y < height; ++y) {
    BYTE* row = FreeImage_GetScanLine(b, y);
    for (int x = 0; x < width * 3; ++x) row[x] = BYTE((x * 7 + y * 3 + (x * y) % 31) & 0xFF);
  }
  const bool saved = FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
  FreeImage_Unload(b);
  return saved;
}

// A large JPEG's values come into a buffer the program works in, wherever
// in a page it begins: the same values as the decode in this process, not a
// byte around the buffer changed, and no page of the helper's block kept
// once they are in (pages of the block made the buffer's would be held
// twice after its first writes).
TEST_F(DecodeHelperTest, ALargeJpegsValuesComeIntoTheBufferAndNoHelperBlockStays) {
  constexpr int kWidth = 2400, kHeight = 2400;
  const QString path = m_dir.filePath(QStringLiteral("large.jpg"));
  ASSERT_TRUE(WritePatternJpeg(path, kWidth, kHeight));
  const size_t values = size_t(kWidth) * kHeight * 3, bytes = values * sizeof(uint16_t);
  ASSERT_GE(bytes, size_t(32) << 20);
  std::vector<uint16_t> here(values);
  SetDecodeRunsHere(true);
  ASSERT_TRUE(DecodeJpegFileToRGB48(path, here.data(), kWidth, kHeight, nullptr));
  SetDecodeRunsHere(false);
  const auto page = size_t(::sysconf(_SC_PAGESIZE));
  for (const size_t offset : {size_t(0), size_t(16), page - 2}) {
    SCOPED_TRACE(offset);
    // The buffer inside a larger block whose bytes around it are known.
    const size_t total = bytes + 3 * page;
    auto* block = static_cast<uint8_t*>(std::aligned_alloc(page, (total + page - 1) / page * page));
    ASSERT_TRUE(block);
    std::memset(block, 0xA5, total);
    auto* buffer = reinterpret_cast<uint16_t*>(block + page + offset);
    ASSERT_TRUE(DecodeJpegFileToRGB48(path, buffer, kWidth, kHeight, nullptr));
    EXPECT_EQ(0, std::memcmp(buffer, here.data(), bytes));
    const std::vector<uint8_t> around(3 * page, 0xA5);
    EXPECT_EQ(0, std::memcmp(block, around.data(), page + offset));
    const uint8_t* after = reinterpret_cast<uint8_t*>(buffer) + bytes;
    EXPECT_EQ(0, std::memcmp(after, around.data(), size_t(block + total - after)));
    EXPECT_EQ(HelperBlocks(), 0) << "a block of the helper is still mapped";
    for (size_t i = 0; i < values; i += 997) buffer[i] = uint16_t(i);
    for (size_t i = 0; i < values; i += 997) ASSERT_EQ(buffer[i], uint16_t(i));
    EXPECT_EQ(HelperBlocks(), 0);
    std::free(block);
  }
}

TEST_F(DecodeHelperTest, AHelperThatAbortsLoopsOrEatsMemoryIsARefusalAndTheNextFileOpens) {
  const QString photo = QStringLiteral(VEXO_DECODER_PHOTOS) + QStringLiteral("/rgb.png");
  qputenv("VEXO_DECODE_HELPER_SECONDS", "2");
  const struct {
    const char* fault;
    QString refusal;
  } cases[] = {
      {"abort", QStringLiteral("rgb.png could not be opened: its decoder stopped.")},
      {"loop", QStringLiteral("rgb.png could not be opened: it took longer than 2 seconds to decode.")},
      {"allocate", QStringLiteral("rgb.png could not be opened: it needs more memory than the program allows.")},
  };
  for (const auto& c : cases) {
    StopDecodeHelpers();
    qputenv("VEXO_DECODE_HELPER_FAULT", c.fault);
    QString refusal;
    EXPECT_EQ(nullptr, LoadImageToFiBitmap(photo, nullptr, &refusal)) << c.fault;
    if (testsupport::kAddressLimitHolds || std::strcmp(c.fault, "allocate") != 0) {
      EXPECT_EQ(c.refusal, refusal) << c.fault;
    } else {
      EXPECT_TRUE(refusal.startsWith(QStringLiteral("rgb.png could not be opened: "))) << refusal.toStdString();
    }
    // The deferred JPEG's decode fails the same way, with the reason.
    std::vector<uint16_t> pixels(64 * 64 * 3);
    QString error;
    EXPECT_FALSE(DecodeJpegFileToRGB48(QStringLiteral(VEXO_DECODER_PHOTOS) + QStringLiteral("/rgb.jpg"),
                                       pixels.data(), 64, 64, &error))
        << c.fault;
    EXPECT_TRUE(error.startsWith(QStringLiteral("rgb.jpg could not be opened: "))) << c.fault;
    qunsetenv("VEXO_DECODE_HELPER_FAULT");
    FIBITMAP* next = LoadImageToFiBitmap(photo, nullptr, &refusal);
    ASSERT_NE(nullptr, next) << c.fault << ": " << refusal.toStdString();
    FreeImage_Unload(next);
  }
}

// A JPEG's values come through a pipe as they are decoded: a helper that
// dies after its first rows are in is the file's refusal, not a picture
// with rows missing, and the next decode gives the values the decode in
// this process gives.
TEST_F(DecodeHelperTest, AHelperThatDiesHalfwayThroughAJpegsRowsIsARefusal) {
  // Rows enough for several of the helper's writes.
  const QString photo = m_dir.filePath(QStringLiteral("rows.jpg"));
  constexpr int w = 320, h = 240;
  ASSERT_TRUE(WritePatternJpeg(photo, w, h));
  std::vector<uint16_t> here(size_t(w) * size_t(h) * 3, 1), helped(here.size(), 2);
  SetDecodeRunsHere(true);
  ASSERT_TRUE(DecodeJpegFileToRGB48(photo, here.data(), w, h, nullptr));
  SetDecodeRunsHere(false);
  // A helper reads its fault when it starts.
  StopDecodeHelpers();
  qputenv("VEXO_DECODE_HELPER_FAULT", "abort-in-rows");
  QString error;
  EXPECT_FALSE(DecodeJpegFileToRGB48(photo, helped.data(), w, h, &error));
  EXPECT_EQ(QStringLiteral("rows.jpg could not be opened: its decoder stopped."), error);
  // The first rows did come: the fault struck inside the stream.
  EXPECT_TRUE(std::equal(helped.begin(), helped.begin() + w * 3, here.begin()));
  qunsetenv("VEXO_DECODE_HELPER_FAULT");
  StopDecodeHelpers();
  std::fill(helped.begin(), helped.end(), uint16_t(2));
  ASSERT_TRUE(DecodeJpegFileToRGB48(photo, helped.data(), w, h, &error)) << error.toStdString();
  EXPECT_TRUE(helped == here);
}

// A file that kills the RAW library wherever the image library types it:
// every entry of the program hands it to the helper and comes back, the
// loads with the helper's refusal, and the next photo opens.
TEST_F(DecodeHelperTest, AFileThatKillsTheRawLibraryEndsOnlyTheHelper) {
  const QString photo = QStringLiteral(VEXO_DECODER_PHOTOS) + QStringLiteral("/rgb.png");
  for (std::size_t i = 0; i < rawcrasher::kKillerSeeds.size(); ++i) {
    // The decoder's fuzz seeds hold each of them.
    QFile seed(QStringLiteral(VEXO_DECODER_PHOTOS "/raw_killer_%1.tif").arg(i));
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly)) << i;
    const std::vector<unsigned char> generated = rawcrasher::KillerFile(i);
    EXPECT_EQ(seed.readAll(),
              QByteArray(reinterpret_cast<const char*>(generated.data()), qsizetype(generated.size())))
        << i;
    for (const char* ending : {"jpg", "tif", "cr2"}) {
      const QString name = QStringLiteral("IMG_%1.%2").arg(i).arg(QLatin1String(ending));
      const QString path = m_dir.filePath(name);
      const std::vector<unsigned char> killer = rawcrasher::KillerFile(i);
      QFile out(path);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      ASSERT_EQ(out.write(reinterpret_cast<const char*>(killer.data()), qint64(killer.size())),
                qint64(killer.size()));
      out.close();
      const std::string what = name.toStdString();
      const QString stopped = name + QStringLiteral(" could not be opened: its decoder stopped.");
      // Typed in the program by the table: a TIFF by its content, a camera
      // file where its name says so. The TIFF's directories, read with the
      // TIFF library in the helper, name no size: it is refused; the camera
      // file goes to the RAW library, in the helper, which it ends.
      const bool camera = QLatin1String(ending) == QLatin1String("cr2");
      EXPECT_EQ(int(camera ? FIF_RAW : FIF_TIFF), freeImageGetFileType(path)) << what;
      for (const bool exposure : {false, true}) {
        QString refusal;
        float luminance = 0.0f;
        FIBITMAP* bitmap = exposure ? LoadImageForExposure(path, &luminance, &refusal)
                                    : LoadImageToFiBitmap(path, &luminance, &refusal);
        EXPECT_EQ(nullptr, bitmap) << what;
        if (bitmap) FreeImage_Unload(bitmap);
        if (camera) EXPECT_EQ(stopped, refusal) << what << ": " << refusal.toStdString();
        else EXPECT_FALSE(refusal.isEmpty()) << what;
      }
      // The TIFF header is the program's own walk; the RAW one the library's.
      SImageHeaderSize size;
      (void)ReadImageHeaderSize(FIF_TIFF, path, &size);
      EXPECT_FALSE(ReadImageHeaderSize(FIF_RAW, path, &size)) << what;
      EXPECT_FALSE(RawHasEmbeddedPreview(path)) << what;
      EXPECT_FALSE(RawThumbnailIsSound(path)) << what;
      int format = -2;
      FIBITMAP* tables = LoadImageMetadataBitmap(path, &format);
      EXPECT_EQ(nullptr, tables) << what;
      if (tables) FreeImage_Unload(tables);
      (void)ReadPhotoMetadata(path);
    }
  }
  QString refusal;
  FIBITMAP* next = LoadImageToFiBitmap(photo, nullptr, &refusal);
  ASSERT_NE(nullptr, next) << refusal.toStdString();
  FreeImage_Unload(next);
}

// A PSD of 64 x 64 cut after its resources kills the image library's PSD
// loader in the process that decodes it: through the helper it is a
// refusal naming the file, and the next photo opens.
TEST_F(DecodeHelperTest, APsdCutShortThatKillsItsLoaderEndsOnlyTheHelper) {
  const QString path = QStringLiteral(VEXO_DECODER_PHOTOS "/psd_killer_cut.psd");
  for (const bool exposure : {false, true}) {
    QString refusal;
    FIBITMAP* bitmap =
        exposure ? LoadImageForExposure(path, nullptr, &refusal) : LoadImageToFiBitmap(path, nullptr, &refusal);
    EXPECT_EQ(nullptr, bitmap) << exposure;
    if (bitmap) FreeImage_Unload(bitmap);
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("psd_killer_cut.psd could not be opened: ")))
        << refusal.toStdString();
  }
  QString refusal;
  FIBITMAP* next = LoadImageToFiBitmap(QStringLiteral(VEXO_DECODER_PHOTOS "/rgb.png"), nullptr, &refusal);
  ASSERT_NE(nullptr, next) << refusal.toStdString();
  FreeImage_Unload(next);
}

TEST_F(DecodeHelperTest, ARunningHelperOpensWritesAndConnectsNothing) {
  StopDecodeHelpers();
  // The helper tries to open its own program, make a file and a socket
  // before it decodes, and aborts if one of them works.
  qputenv("VEXO_DECODE_HELPER_FAULT", "escape");
  QString refusal;
  FIBITMAP* bitmap =
      LoadImageToFiBitmap(QStringLiteral(VEXO_DECODER_PHOTOS) + QStringLiteral("/rgb.png"), nullptr, &refusal);
  ASSERT_NE(nullptr, bitmap) << refusal.toStdString();
  FreeImage_Unload(bitmap);
}

TEST_F(DecodeHelperTest, AFileThatCannotBeOpenedIsNoRefusalOfTheHelper) {
  QString refusal;
  EXPECT_EQ(nullptr, LoadImageToFiBitmap(m_dir.filePath(QStringLiteral("missing.png")), nullptr, &refusal));
  EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
  EXPECT_EQ(int(FIF_UNKNOWN), freeImageGetFileType(m_dir.filePath(QStringLiteral("missing.png"))));
  // The JPEG reader's reason is the one it gives in process.
  std::vector<uint16_t> pixels(3);
  QString here, helped;
  SetDecodeRunsHere(true);
  EXPECT_FALSE(DecodeJpegFileToRGB48(m_dir.filePath(QStringLiteral("missing.jpg")), pixels.data(), 1, 1, &here));
  SetDecodeRunsHere(false);
  EXPECT_FALSE(DecodeJpegFileToRGB48(m_dir.filePath(QStringLiteral("missing.jpg")), pixels.data(), 1, 1, &helped));
  EXPECT_FALSE(here.isEmpty());
  EXPECT_EQ(here, helped);
}

TEST_F(DecodeHelperTest, ADescriptionCutShortOrGrownIsNoBitmap) {
  FIBITMAP* bitmap = FreeImage_Allocate(5, 3, 8);
  ASSERT_NE(nullptr, bitmap);
  setMetadataTag(FIMD_COMMENTS, bitmap, QStringLiteral("Comment"), QStringLiteral("a comment"));
  FreeImage_CreateICCProfile(bitmap, const_cast<char*>("profile bytes"), 13);
  const QByteArray described = DescribeBitmap(bitmap);
  std::vector<uint8_t> pixels(BitmapPixelBytes(bitmap));
  std::memcpy(pixels.data(), FreeImage_GetBits(bitmap), pixels.size());
  const auto* data = reinterpret_cast<const uint8_t*>(described.constData());
  FIBITMAP* whole = BitmapFromDescription(data, size_t(described.size()), pixels.data(), pixels.size());
  ExpectSameBitmap(bitmap, whole, "whole");
  FreeImage_Unload(whole);
  for (qsizetype cut = 0; cut < described.size(); ++cut)
    EXPECT_EQ(nullptr, BitmapFromDescription(data, size_t(cut), pixels.data(), pixels.size())) << cut;
  // Pixels fewer than the rows declare, or none for a bitmap that has them.
  EXPECT_EQ(nullptr, BitmapFromDescription(data, size_t(described.size()), pixels.data(), pixels.size() - 1));
  EXPECT_EQ(nullptr, BitmapFromDescription(data, size_t(described.size()), nullptr, 0));
  FreeImage_Unload(bitmap);
}

}  // namespace
