// Texture from image: refusals come before any change and keep the old texture; a picture that
// cannot be scaled or converted keeps the old texture; without border work the file holds the
// scaled picture. Texture borders: mirror blends across rows then columns; radial blend takes the
// shifted copy outside and keeps the centre; stencil counts follow the structure size.
#include "content/texture_from_image.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/content/content_fixture.h"
#include "content/user_textures.h"
#include "core/taskpool.h"

namespace {

constexpr int N = kTextureFromImageSide;

class TextureFromImage : public CTextureTableTest {
 protected:
  void SetUp() override {
    CTextureTableTest::SetUp();
    textures = std::make_unique<CUserTextures>(user);
    picture = dir.path() + QStringLiteral("/picture.tif");
    WriteImage(picture, 64, 48, 90, 60, 30);
  }
  QByteArray ReadUserFile(int slot) {
    QFile f(textures->folder() + CUserTextures::fileName(slot));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void WriteOldTexture(int slot) {
    QDir().mkpath(textures->folder());
    QFile f(textures->folder() + CUserTextures::fileName(slot));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(kUserTextureBytes16, 'o'));
  }
  static auto Choose(STextureFromImageChoice c) {
    return [c](STextureFromImageChoice* out) {
      *out = c;
      return true;
    };
  }
  std::unique_ptr<CUserTextures> textures;
  QString picture;
};

TEST_F(TextureFromImage, RefusalsComeBeforeAnyChangeAndKeepTheOldTexture) {
  bool asked = false;
  auto spy = [&](STextureFromImageChoice*) { return asked = true; };
  EXPECT_EQ(CreateUserTextureFromImage(picture, 799, *textures, spy), kTextureFromImageBadSlot);
  EXPECT_EQ(CreateUserTextureFromImage(picture, 864, *textures, spy), kTextureFromImageBadSlot);
  EXPECT_FALSE(asked);
  EXPECT_EQ(CreateUserTextureFromImage(QString(), 800, *textures, spy, [] { return QString(); }),
            kTextureFromImageNoName);

  WriteOldTexture(801);
  const QByteArray old = ReadUserFile(801);
  EXPECT_EQ(CreateUserTextureFromImage(picture, 801, *textures, [](STextureFromImageChoice*) { return false; }),
            kTextureFromImageCancelled);
  const QString broken = dir.path() + QStringLiteral("/broken.jpg");
  {
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
  }
  EXPECT_EQ(CreateUserTextureFromImage(broken, 801, *textures, Choose({})), kTextureFromImageNotLoaded);
  EXPECT_EQ(CreateUserTextureFromImage(dir.path() + QStringLiteral("/missing.tif"), 801, *textures, Choose({})),
            kTextureFromImageNotLoaded);
  EXPECT_EQ(ReadUserFile(801), old);
}

TEST_F(TextureFromImage, APictureThatCannotBeScaledOrConvertedKeepsTheOldTexture) {
  WriteOldTexture(806);
  textures->loadUserTexture(806);
  ASSERT_NE(MP_UI_GetTexturePixels(806), nullptr);
  const void* block = MP_UI_GetTexturePixels(806);
  const QByteArray old = ReadUserFile(806);
  // Pixel types the rescaler and the RGB48 conversion do not take.
  for (FREE_IMAGE_TYPE type : {FIT_DOUBLE, FIT_INT16, FIT_UINT32, FIT_COMPLEX}) {
    const QString path = dir.path() + QStringLiteral("/typed%1.tif").arg(int(type));
    FIBITMAP* bmp = FreeImage_AllocateT(type, 40, 30);
    ASSERT_NE(bmp, nullptr);
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bmp, path.toLocal8Bit().constData(), TIFF_DEFAULT)) << type;
    FreeImage_Unload(bmp);
    EXPECT_EQ(CreateUserTextureFromImage(path, 806, *textures, Choose({eEdgeMirror, 0.05f, false})),
              kTextureFromImageNotLoaded)
        << type;
    EXPECT_EQ(ReadUserFile(806), old) << type;
    EXPECT_EQ(MP_UI_GetTexturePixels(806), block) << type;
  }
}

TEST_F(TextureFromImage, WithoutBorderWorkTheFileHoldsTheScaledPicture) {
  MP_UI_SetLogging(1);
  testing::internal::CaptureStdout();
  ASSERT_EQ(CreateUserTextureFromImage(picture, 805, *textures, Choose({eEdgeRadial, 0.05f, false})),
            kTextureFromImageDone);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("TextureCreate Mode:2\n"), std::string::npos);
  MP_UI_SetLogging(0);
  ASSERT_EQ(CreateUserTextureFromImage(picture, 805, *textures, Choose({eEdgeNone, 0.05f, false})),
            kTextureFromImageDone);
  const QByteArray raw = ReadUserFile(805);
  ASSERT_EQ(raw.size(), kUserTextureBytes16);
  const auto* px = reinterpret_cast<const uint16_t*>(raw.constData());
  for (size_t i : {size_t(0), size_t(N) * N / 2 + 17, size_t(N) * N - 1}) {
    EXPECT_EQ(px[i * 3], 90 * 256);
    EXPECT_EQ(px[i * 3 + 1], 60 * 256);
    EXPECT_EQ(px[i * 3 + 2], 30 * 256);
  }
  // Loaded into its slot as 8-bit colour.
  EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(805), 3);
  EXPECT_EQ(static_cast<const uint8_t*>(MP_UI_GetTexturePixels(805))[0], 90);
}

TEST(TextureBorders, MirrorBlendsAcrossRowsThenColumns) {
  const std::pair<int, int> weights[] = {{0, 8192}, {511, 16375}, {512, 16384}, {513, 16375}, {1023, 8554}};
  for (auto [x, w] : weights) EXPECT_EQ(TextureMirrorWeight(x), w) << x;
  // Columns differ, rows are equal: the column pass changes nothing more.
  std::vector<uint16_t> a(size_t(N) * N * 3), b(a.size());
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x)
      for (int c = 0; c < 3; ++c) a[(size_t(y) * N + x) * 3 + c] = uint16_t(x * 61 + c * 1000 + 1);
  const std::vector<uint16_t> src = a;
  TextureMirrorBlend(a.data(), b.data());
  for (int y : {0, 300, 1023})
    for (int c = 0; c < 3; ++c) {
      const size_t row = size_t(y) * N * 3;
      EXPECT_EQ(a[row + c], (src[row + c] + src[row + 1023 * 3 + c]) / 2);
      EXPECT_EQ(a[row + 512 * 3 + c], src[row + 512 * 3 + c]);
    }
}

TEST(TextureBorders, RadialBlendTakesTheShiftedCopyOutsideAndKeepsTheCentre) {
  std::vector<uint16_t> a(size_t(N) * N * 3), b(a.size());
  for (size_t i = 0; i < a.size(); ++i) a[i] = uint16_t(i * 2654435761u >> 16);
  const std::vector<uint16_t> src = a;
  TextureRadialBlend(a.data(), b.data());
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(a[c], src[(size_t(512) * N + 512) * 3 + c]);
    EXPECT_EQ(a[(size_t(512) * N + 512) * 3 + c], src[(size_t(512) * N + 512) * 3 + c]);
  }
  std::vector<uint16_t> back(a.size());
  TextureShiftByHalf(src.data(), b.data(), 512, 0);
  TextureShiftByHalf(b.data(), back.data(), 512, 0);
  EXPECT_EQ(back, src);
}

TEST(TextureBorders, StencilCountsFollowTheStructureSize) {
  EXPECT_EQ(2 * TextureStencilCount(0.1f), 14);
  EXPECT_EQ(2 * TextureStencilCount(0.03f), 50);
  EXPECT_EQ(2 * TextureStencilCount(0.06f), 24);
  EXPECT_EQ(TextureStencilCount(0.05f), 15);
}

}  // namespace
