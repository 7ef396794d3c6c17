// Texture loading: folder decides before file type and tif beats jpg beats raw; a name without dat
// appends the image extensions; raw files fill the block and never over read; missing files give a
// zero block and unwanted slots stay untouched; reduction to 8 bit keeps size and kind and takes
// the high byte; pictures fill both block sizes as the photo loader reads them; a damaged jpeg
// gives a zero block; a slot of two families keeps the later family's texture; program folder is
// beside the binary or below the current folder; the generated folder fills exactly the wanted
// always loaded slots.
#include "content/texture_loader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>

#include "app/content/content_fixture.h"
#include "core/taskpool.h"
#include "files/image_files.h"
#include "mp_params.h"
#include "operators/structures/micro_structure.h"

namespace {

using TextureLoading = CTextureTableTest;

constexpr int kSlot = 1000;

// The red channel identifies the source: raw files hold 1000, images their
// red byte times 256 (JPEG within a few levels).
enum class Src { Raw, Tif, Jpg };
struct PlacedFile {
  int folder;  // 0 add-on, 1 user, 2 program
  Src src;
};
struct PrecedenceCase {
  const char* name;
  std::vector<PlacedFile> files;
  Src expected;
};

TEST_F(TextureLoading, FolderDecidesBeforeFileTypeAndTifBeatsJpgBeatsRaw) {
  const PrecedenceCase cases[] = {
      {"raw in program, jpg in user", {{2, Src::Raw}, {1, Src::Jpg}}, Src::Jpg},
      {"tif and jpg in one folder", {{1, Src::Tif}, {1, Src::Jpg}}, Src::Tif},
      {"jpg and raw in one folder", {{2, Src::Jpg}, {2, Src::Raw}}, Src::Jpg},
      {"raw in add-on, tif in program", {{0, Src::Raw}, {2, Src::Tif}}, Src::Raw},
      {"tif in user, raw in add-on", {{1, Src::Tif}, {0, Src::Raw}}, Src::Raw},
      {"only a tif in program", {{2, Src::Tif}}, Src::Tif},
      {"all three in add-on and user", {{1, Src::Tif}, {0, Src::Jpg}, {0, Src::Raw}}, Src::Jpg},
  };
  for (const PrecedenceCase& c : cases) {
    ClearFolders();
    const QString roots[3] = {folders.addon, folders.user, folders.program};
    for (const PlacedFile& f : c.files) {
      const QString& root = roots[f.folder];
      if (f.src == Src::Raw) WriteRaw(root + QStringLiteral("t.dat"), 32 * 16 * 6, 1000);
      if (f.src == Src::Tif) WriteImage(root + QStringLiteral("t.tif"), 8, 8, 40, 40, 40);
      if (f.src == Src::Jpg) WriteImage(root + QStringLiteral("t.jpg"), 8, 8, 200, 200, 200);
    }
    MP_UI_SetTextureWanted(kSlot, 1);
    ASSERT_TRUE(LoadTexture(folders, QStringLiteral("t.dat"), kSlot, 32, 16, 6, 0, 0, 1)) << c.name;
    const uint16_t* px = Pixels16(kSlot);
    ASSERT_NE(px, nullptr);
    const int red = px[(5 * 32 + 7) * 3];
    const int expected = c.expected == Src::Raw ? 1000 : (c.expected == Src::Tif ? 40 * 256 : 200 * 256);
    EXPECT_NEAR(red, expected, c.expected == Src::Jpg ? 3 * 256 : 0) << c.name;
    EXPECT_EQ(MP_UI_GetTextureWidth(kSlot), 32);
    EXPECT_EQ(MP_UI_GetTextureHeight(kSlot), 16);
  }
}

TEST_F(TextureLoading, ANameWithoutDatAppendsTheImageExtensions) {
  WriteImage(folders.program + QStringLiteral("plain.tif"), 4, 4, 7, 7, 7);
  MP_UI_SetTextureWanted(kSlot, 1);
  LoadTexture(folders, QStringLiteral("plain"), kSlot, 4, 4, 6, 0, 0, 1);
  EXPECT_EQ(Pixels16(kSlot)[0], 7 * 256);
  EXPECT_EQ(FindTextureFile(folders, QStringLiteral("plain")), folders.program + QStringLiteral("plain.tif"));
}

TEST_F(TextureLoading, RawFilesFillTheBlockAndNeverOverRead) {
  struct Case {
    const char* name;
    qint64 fileBytes;
    qint64 valueBytes;  // bytes holding the value; the rest must be 0
  };
  const qint64 block = 8 * 4 * 6;
  const Case cases[] = {{"longer file: first block bytes", block + 600, block},
                        {"exact file", block, block},
                        {"shorter file: the rest is zero", 70, 70},
                        {"empty file", 0, 0}};
  for (const Case& c : cases) {
    WriteRaw(folders.user + QStringLiteral("r.dat"), c.fileBytes, 0xABCD);
    MP_UI_SetTextureWanted(7, 1);
    ASSERT_TRUE(LoadTexture(folders, QStringLiteral("r.dat"), 7, 8, 4, 6, 2, 0, 1)) << c.name;
    const auto* bytes = static_cast<const uint8_t*>(MP_UI_GetTexturePixels(7));
    for (qint64 i = 0; i < block; ++i) {
      const uint8_t want = i < c.valueBytes ? ((i & 1) ? 0xAB : 0xCD) : 0;
      ASSERT_EQ(bytes[i], want) << c.name << " byte " << i;
    }
    EXPECT_EQ(MP_UI_GetTextureKind(7), 2);
  }
}

TEST_F(TextureLoading, MissingFilesGiveAZeroBlockAndUnwantedSlotsStayUntouched) {
  MP_UI_SetTextureWanted(8, 1);
  ASSERT_TRUE(LoadTexture(folders, QStringLiteral("none.dat"), 8, 16, 16, 6, 1, 0, 1));
  const uint16_t* px = Pixels16(8);
  for (int i = 0; i < 16 * 16 * 3; ++i) ASSERT_EQ(px[i], 0);

  ASSERT_EQ(MP_UI_AllocTexture(9, 2, 2, 6, 3), MP_SUCCESS);
  void* before = MP_UI_GetTexturePixels(9);
  WriteRaw(folders.user + QStringLiteral("u.dat"), 600, 5);
  EXPECT_FALSE(LoadTexture(folders, QStringLiteral("u.dat"), 9, 10, 10, 6, 0, 0, 0));
  EXPECT_EQ(MP_UI_GetTexturePixels(9), before);
  EXPECT_EQ(MP_UI_GetTextureWidth(9), 2);
  EXPECT_EQ(MP_UI_GetTextureKind(9), 3);
}

TEST_F(TextureLoading, ReductionTo8BitKeepsSizeAndKindAndTakesTheHighByte) {
  for (unsigned fromJob : {0u, 1u}) {
    WriteRaw(folders.program + QStringLiteral("e.dat"), 6 * 5 * 6, 0x1234);
    MP_UI_SetTextureWanted(20, 1);
    ASSERT_TRUE(LoadTexture(folders, QStringLiteral("e.dat"), 20, 6, 5, 6, 4, 1, fromJob));
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(20), 3);
    EXPECT_EQ(MP_UI_GetTextureWidth(20), 6);
    EXPECT_EQ(MP_UI_GetTextureHeight(20), 5);
    EXPECT_EQ(MP_UI_GetTextureKind(20), 4);
    const auto* px = static_cast<const uint8_t*>(MP_UI_GetTexturePixels(20));
    for (int i = 0; i < 6 * 5 * 3; ++i) ASSERT_EQ(px[i], 0x12);
  }
}

// A 24-bit (or 8-bit grey) picture with a pattern, so that decoders and
// scalers that differ show it.
void WritePattern(const QString& path, int w, int h, unsigned bpp, int flags) {
  FIBITMAP* bmp = bpp == 48 ? FreeImage_AllocateT(FIT_RGB16, w, h) : FreeImage_Allocate(w, h, int(bpp));
  ASSERT_NE(bmp, nullptr);
  if (bpp == 48) {
    for (int y = 0; y < h; ++y) {
      auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bmp, y));
      for (int x = 0; x < w; ++x) line[x] = {WORD(x * 1531 + y), WORD(y * 2011 + 7), WORD((x * y * 97) & 0xFFFF)};
    }
  }
  if (bpp == 8) {
    RGBQUAD* palette = FreeImage_GetPalette(bmp);
    for (int i = 0; i < 256; ++i) palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = BYTE(i);
  }
  for (int y = 0; y < h; ++y) {
    BYTE* line = FreeImage_GetScanLine(bmp, y);
    for (int x = 0; x < w; ++x) {
      if (bpp == 48) break;
      if (bpp == 8) {
        line[x] = BYTE((x * 7 + y * 13) & 0xFF);
        continue;
      }
      line[x * 3 + FI_RGBA_RED] = BYTE(x * 255 / w);
      line[x * 3 + FI_RGBA_GREEN] = BYTE(y * 255 / h);
      line[x * 3 + FI_RGBA_BLUE] = BYTE((x ^ y) & 0xFF);
    }
  }
  const bool jpg = path.endsWith(QStringLiteral(".jpg"));
  ASSERT_TRUE(FreeImage_Save(jpg ? FIF_JPEG : FIF_TIFF, bmp, path.toLocal8Bit().constData(), flags));
  FreeImage_Unload(bmp);
}

TEST_F(TextureLoading, PicturesFillBothBlockSizesAsThePhotoLoaderReadsThem) {
  struct SCase {
    const char* file;
    int fileW, fileH;
    unsigned bpp;
    int flags;
    int blockW = 40, blockH = 30;
  } cases[] = {
      {"same.jpg", 40, 30, 24, JPEG_QUALITYGOOD},
      {"subsampled.jpg", 40, 30, 24, JPEG_QUALITYNORMAL | JPEG_SUBSAMPLING_420},
      {"progressive.jpg", 40, 30, 24, JPEG_PROGRESSIVE},
      {"scaled.jpg", 64, 20, 24, JPEG_DEFAULT},
      {"same.tif", 40, 30, 24, TIFF_DEFLATE},
      {"scaled.tif", 17, 45, 24, TIFF_DEFLATE},
      {"grey.tif", 40, 30, 8, TIFF_DEFAULT},
      {"grey.jpg", 40, 30, 8, JPEG_DEFAULT},
      {"wide.tif", 40, 30, 48, TIFF_DEFLATE},
      {"widelzw.tif", 40, 30, 48, TIFF_LZW},
      {"widescaled.tif", 80, 60, 48, TIFF_DEFAULT},
      {"plain.tif", 40, 30, 24, TIFF_NONE},
      // Many strips, the last one short.
      {"strips.tif", 300, 203, 24, TIFF_DEFLATE, 300, 203},
      {"widestrips.tif", 300, 203, 48, TIFF_ADOBE_DEFLATE, 300, 203},
      {"large.jpg", 300, 203, 24, JPEG_QUALITYGOOD, 300, 203},
  };
  for (const SCase& c : cases) {
    ClearFolders();
    const QString name = QString::fromLatin1(c.file);
    WritePattern(folders.program + name, c.fileW, c.fileH, c.bpp, c.flags);
    const QString dat = name.left(name.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".dat");
    // The photo loader's 16-bit pixels, and their high bytes.
    std::vector<uint16_t> reference(size_t(c.blockW) * c.blockH * 3);
    ASSERT_EQ(
        loadImageToRGB48(folders.program + name, c.blockW, c.blockH, reference.data(), nullptr, nullptr, false),
        0);
    std::vector<uint8_t> expected(reference.size());
    for (size_t i = 0; i < expected.size(); ++i) expected[i] = uint8_t(reference[i] >> 8);
    MP_UI_SetTextureWanted(30, 1);
    ASSERT_TRUE(LoadTexture(folders, dat, 30, c.blockW, c.blockH, 6, 1, 0, 1)) << c.file;
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(30), 6) << c.file;
    const auto* wide = static_cast<const uint16_t*>(MP_UI_GetTexturePixels(30));
    EXPECT_EQ(std::vector<uint16_t>(wide, wide + reference.size()), reference) << c.file;
    MP_UI_SetTextureWanted(31, 1);
    ASSERT_TRUE(LoadTexture(folders, dat, 31, c.blockW, c.blockH, 6, 2, 1, 1)) << c.file;
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(31), 3) << c.file;
    EXPECT_EQ(MP_UI_GetTextureKind(31), 2) << c.file;
    const auto* narrow = static_cast<const uint8_t*>(MP_UI_GetTexturePixels(31));
    EXPECT_EQ(std::vector<uint8_t>(narrow, narrow + expected.size()), expected) << c.file;
  }
}

TEST_F(TextureLoading, ADamagedJpegGivesAZeroBlock) {
  WritePattern(folders.program + QStringLiteral("cut.jpg"), 40, 30, 24, JPEG_DEFAULT);
  QFile f(folders.program + QStringLiteral("cut.jpg"));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  const QByteArray head = f.read(100);
  f.resize(0);
  f.write(head);
  f.close();
  MP_UI_SetTextureWanted(32, 1);
  ASSERT_TRUE(LoadTexture(folders, QStringLiteral("cut.dat"), 32, 40, 30, 6, 1, 1, 1));
  EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(32), 3);
  const auto* px = static_cast<const uint8_t*>(MP_UI_GetTexturePixels(32));
  EXPECT_EQ(std::count(px, px + 40 * 30 * 3, 0), 40 * 30 * 3);
}

// All entries load in one parallel run; where two enabled families share a
// slot the later family's texture is the one the slot keeps.
TEST_F(TextureLoading, ASlotOfTwoFamiliesKeepsTheLaterFamilysTexture) {
  WriteRaw(folders.user + QStringLiteral("2d_paper01.dat"), 512 * 512 * 6, 0x1111);
  WriteRaw(folders.user + QStringLiteral("an_paper01.dat"), 512 * 512 * 6, 0x2222);
  MP_UI_SetTextureWanted(18, 1);
  std::array<bool, kTextureFamilyCount> enabled{};
  enabled[size_t(ETextureFamily::e2d)] = true;
  enabled[size_t(ETextureFamily::eAn)] = true;
  LoadSystemTextures(folders, enabled, 0);
  ASSERT_EQ(MP_UI_GetTextureBytesPerPixel(18), 3);
  const auto* px = static_cast<const uint8_t*>(MP_UI_GetTexturePixels(18));
  EXPECT_EQ(std::count(px, px + 512 * 512 * 3, uint8_t(0x22)), 512 * 512 * 3);
  EXPECT_EQ(MP_UI_GetTexturePixels(19), nullptr);  // not wanted
  // Wanted entries without a file hold zero blocks of their layout.
  ASSERT_NE(MP_UI_GetTexturePixels(2), nullptr);
  EXPECT_EQ(MP_UI_GetTextureWidth(2), 993);
  const uint16_t* structure = Pixels16(2);
  EXPECT_EQ(std::count(structure, structure + 993 * 993 * 3, uint16_t(0)), 993 * 993 * 3);
}

TEST_F(TextureLoading, ProgramFolderIsBesideTheBinaryOrBelowTheCurrentFolder) {
  const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/textures/");
  const QString expected = QFileInfo(beside).isDir() ? beside : QDir::currentPath() + QStringLiteral("/textures/");
  EXPECT_EQ(ProgramTextureFolder(), expected);
  EXPECT_EQ(TextureFoldersFor(QStringLiteral("/u/")).addon, QStringLiteral("/u/Addons/textures/"));
  EXPECT_EQ(TextureFoldersFor(QStringLiteral("/u/")).user, QStringLiteral("/u/textures/"));
}

#ifdef VEXO_TEXTURES_DIR
// The generated program folder alone fills exactly the always-loaded
// families' wanted slots, in their catalogue layout.
TEST_F(TextureLoading, TheGeneratedFolderFillsExactlyTheWantedAlwaysLoadedSlots) {
  folders.program = QStringLiteral(VEXO_TEXTURES_DIR "/");
  ASSERT_TRUE(QFileInfo(folders.program + QStringLiteral("gr_grain01.tif")).isFile());
  MP_UI_SetTextureWanted(5, 1);  // marked by an operator definition, gated family off
  // The micro-structure operator finds no texture set before the load.
  auto params = std::make_unique<MP_Params>();
  std::memset(params.get(), 0, sizeof(MP_Params));
  params->previewscalingfactor = 1.0f;
  params->p[1][0] = 0.5f;
  std::vector<uint16_t> src(32 * 32 * 3, 30000), dst(src.size());
  EXPECT_EQ(MP_calcPixelAddMicroStructure(32, 32, src.data(), dst.data(), 6, 6, params.get()), MP_OUTOFMEMORY);
  MP_UI_SetLogging(1);
  testing::internal::CaptureStdout();
  LoadSystemTextures(folders, {}, 0);
  const std::string out = testing::internal::GetCapturedStdout();
  MP_UI_SetLogging(0);
  EXPECT_NE(out.find(" ms - LoadAllTextures - Texture Memory: "), std::string::npos) << out;
  EXPECT_NE(out.find(" MB"), std::string::npos);
  EXPECT_EQ(MP_calcPixelAddMicroStructure(32, 32, src.data(), dst.data(), 6, 6, params.get()), MP_SUCCESS);

  std::set<int> filled;
  for (const STextureEntry& e : TextureCatalogue()) {
    if (e.family != ETextureFamily::eGr && e.family != ETextureFamily::eSt && e.family != ETextureFamily::eSrm &&
        e.family != ETextureFamily::eSrg && e.family != ETextureFamily::eNn)
      continue;
    filled.insert(e.iSlot);
    ASSERT_NE(MP_UI_GetTexturePixels(e.iSlot), nullptr) << e.strFile.toStdString();
    EXPECT_EQ(MP_UI_GetTextureWidth(e.iSlot), e.iWidth);
    EXPECT_EQ(MP_UI_GetTextureHeight(e.iSlot), e.iHeight);
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(e.iSlot), e.bTo8Bit ? 3 : 6) << e.strFile.toStdString();
    EXPECT_EQ(MP_UI_GetTextureKind(e.iSlot), e.iKind);
  }
  for (int s = 0; s < MP_TEXTURE_SLOTS; ++s) {
    if (!filled.count(s)) {
      EXPECT_EQ(MP_UI_GetTexturePixels(s), nullptr) << "slot " << s;
    }
  }

  // Grain kernels are centred on mid-grey and not flat.
  const uint16_t* grain = Pixels16(900);
  double sum = 0, sq = 0;
  for (int i = 0; i < 64 * 64; ++i) {
    sum += grain[i * 3 + 1];
    sq += double(grain[i * 3 + 1]) * grain[i * 3 + 1];
  }
  const double mean = sum / 4096.0, sd = std::sqrt(sq / 4096.0 - mean * mean);
  EXPECT_NEAR(mean, 32768.0, 4000.0);
  EXPECT_GT(sd, 500.0);
}
#endif

}  // namespace
