// The image loader: waves of at most the thread limit, probe mode, results
// in order, the not-an-image message reported by the caller.

#include <FreeImage.h>

#include <QFile>

#include "app/exposure/exposure_test_support.h"
#include "exposure/exposure.h"
#include "exposure/image_loader.h"
#include "progress/progress_scope.h"

using namespace extest;

class ImageLoaderTest : public ExposureTest {};

TEST_F(ImageLoaderTest, RunsInWavesAndKeepsTheOrder) {
  FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 40, 33, [](int x, int, int) { return double(x); });
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(Save(b, FIF_PNG, Path(QStringLiteral("%1.png").arg(i))));
  FreeImage_Unload(b);
  CImageLoader loader;
  loader.m_iThreadLimit = 8;
  for (int i = 0; i < 20; ++i) loader.AddFile(Path(QStringLiteral("%1.png").arg(i)), i % 2 == 0);
  loader.LoadAll();
  EXPECT_EQ(loader.m_vWaveSizes, (std::vector<int>{8, 8, 4}));
  EXPECT_TRUE(loader.m_vThreads.empty());
  ASSERT_EQ(loader.m_vBitmaps.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    if (i % 2) {
      EXPECT_EQ(loader.m_vBitmaps[size_t(i)], LOADER_PROBE_OK);  // probed, not decoded
    } else {
      ASSERT_NE(loader.m_vBitmaps[size_t(i)], nullptr);
      EXPECT_EQ(FreeImage_GetWidth(loader.m_vBitmaps[size_t(i)]), 40u);
      FreeImage_Unload(loader.m_vBitmaps[size_t(i)]);
    }
    EXPECT_EQ(loader.m_vPreviewLuminances[size_t(i)], -1.0f);
  }
  EXPECT_TRUE(scope.Has(QStringLiteral("Lade Bild: 0.png")));
  EXPECT_TRUE(scope.Has(QStringLiteral("Prüfe Datei: 1.png")));
}

TEST_F(ImageLoaderTest, NotAnImageIsReportedOnceAndFailuresStaySilent) {
  QFile junk(Path("readme.zzz"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("text");
  junk.close();
  QFile fake(Path("fake.jpg"));
  ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
  fake.write("no jpeg here");
  fake.close();
  CImageLoader empty;
  empty.LoadAll();
  EXPECT_TRUE(empty.m_vBitmaps.empty());
  CImageLoader loader;
  loader.AddFile(Path("readme.zzz"), true);
  loader.AddFile(Path("fake.jpg"), true);
  loader.LoadAll();
  ASSERT_EQ(loader.m_vBitmaps.size(), 2u);
  EXPECT_EQ(loader.m_vBitmaps[0], nullptr);
  EXPECT_EQ(loader.m_vBitmaps[1], nullptr);
  EXPECT_EQ(scope.Count(QStringLiteral("readme.zzz: Datei ist kein Bild")), 1);
  EXPECT_EQ(scope.Count(QStringLiteral("fake.jpg: Datei ist kein Bild")), 0);
}

// The probe reads the header as the decoder will: a file that is a picture
// by its name alone, or whose header is cut short, is refused before any
// caller lets go of its work for it; a sound picture passes.
TEST_F(ImageLoaderTest, TheProbeRefusesWhatTheDecoderWouldRefuse) {
  FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 40, 30, [](int x, int, int) { return double(x); });
  ASSERT_TRUE(Save(b, FIF_PNG, Path("sound.png")));
  ASSERT_TRUE(Save(b, FIF_JPEG, Path("sound.jpg")));
  FreeImage_Unload(b);
  const QByteArray png = ReadAll(Path("sound.png"));
  ASSERT_GE(png.size(), 12);
  struct SCase {
    const char* name;
    QByteArray bytes;  // empty: the file written above
    bool passes;
  };
  const SCase cases[] = {
      {"sound.png", {}, true},
      {"sound.jpg", {}, true},
      {"notes.jpg", "a text file, not a picture\n", false},
      {"notes.png", "a text file, not a picture\n", false},
      {"cut.png", png.left(12), false},  // the signature without its header chunk
  };
  CImageLoader loader;
  for (const SCase& c : cases) {
    if (!c.bytes.isEmpty()) {
      ASSERT_TRUE(WriteAll(Path(c.name), c.bytes));
    }
    loader.AddFile(Path(c.name), false);
  }
  loader.LoadAll();
  ASSERT_EQ(loader.m_vBitmaps.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const QString name = QLatin1String(cases[i].name);
    EXPECT_EQ(loader.m_vBitmaps[i] == LOADER_PROBE_OK, cases[i].passes) << cases[i].name;
    EXPECT_EQ(scope.Count(name + QStringLiteral(": Datei konnte nicht geladen werden.")), cases[i].passes ? 0 : 1)
        << cases[i].name;
  }
}

TEST_F(ImageLoaderTest, BatchExposuresKeepOnlyTheCurrentModesBuffers) {
  FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 300, 200, [](int x, int y, int) { return double((x + y) % 256); });
  SetExposurePreviewMode(true);
  CExposureBatch e;
  ASSERT_TRUE(e.Load(QStringLiteral("b.png"), b));
  ASSERT_TRUE(e.Prepare(b, -1.0f));
  EXPECT_EQ(e.m_pRGB48, nullptr);  // the preview mode frees the full size
  EXPECT_NE(e.m_pPreviewRGB48, nullptr);
  EXPECT_NE(e.m_pPreviewWeightMap, nullptr);
  EXPECT_EQ(e.m_pWeightMap, nullptr);
  EXPECT_GT(e.AvgLuminance, 0.0f);
  FIBITMAP* tiny = FreeImage_Allocate(31, 40, 24);
  EXPECT_FALSE(e.ProcessBitmap(&tiny, -1.0f));
  FreeImage_Unload(tiny);  // the batch leaves the bitmap to the caller
  FreeImage_Unload(b);
  SetExposurePreviewMode(false);
}

// In a real progress scope (which drops the texts of steps nobody
// registered) the loader's steps and its failure text come through, under
// the loader's title.
TEST_F(ImageLoaderTest, InARealScopeTheLoadersTextsAndTitleComeThrough) {
  QFile junk(Path("readme.zzz"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("text");
  junk.close();
  SetActiveProgressScope(nullptr);
  QStringList texts, titles;
  {
    HDRProgressThread real(1, 10000);
    ASSERT_TRUE(real.isActive());
    QObject::connect(&real, &HDRProgressThread::sendMessage, [&](const SMessage& m, f32) { texts << m.strText; });
    QObject::connect(&real, &HDRProgressThread::updateWindowTitle, [&](const QString& t) { titles << t; });
    CImageLoader loader;
    loader.AddFile(Path("readme.zzz"), false);
    loader.LoadAll();
    ASSERT_NE(HDRProgressThread::findStep(1), nullptr);
    EXPECT_FLOAT_EQ(HDRProgressThread::findStep(1)->fValue, 1.0f);
    EXPECT_EQ(real.maxLevel(), kProgressLevelError);
  }
  EXPECT_EQ(titles, QStringList{QStringLiteral("Bilder laden")});
  EXPECT_TRUE(texts.contains(QStringLiteral("Prüfe Datei: readme.zzz")));
  EXPECT_EQ(texts.count(QStringLiteral("readme.zzz: Datei ist kein Bild")), 1);
}
