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
  // A text file named ".jpg" lacks the signature every JPEG carries: it is
  // no picture either, and told so once.
  EXPECT_EQ(scope.Count(QStringLiteral("fake.jpg: Datei ist kein Bild")), 1);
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
  const QByteArray jpeg = ReadAll(Path("sound.jpg"));
  ASSERT_GE(jpeg.size(), 100);
  QByteArray koala(10, '\0');
  koala[1] = char(0x60);  // a Koala picture's load address, and 8 bytes of it
  QByteArray wide = png;  // 2^31 pixels wide
  wide[16] = char(0x80), wide[17] = wide[18] = wide[19] = 0;
  struct SCase {
    const char* name;
    QByteArray bytes;  // empty: the file written above
    bool passes;
    QString reason;  // what the refusal says after the name
  };
  const QString notPicture = QStringLiteral("Datei ist kein Bild");
  const SCase cases[] = {
      {"sound.png", {}, true, {}},
      {"sound.jpg", {}, true, {}},
      {"notes.jpg", "a text file, not a picture\n", false, notPicture},
      {"notes.png", "a text file, not a picture\n", false, notPicture},
      {"empty.jpg", QByteArray(), false, QStringLiteral("Die Datei ist leer (0 Bytes).")},
      // The signature without its header chunk.
      {"cut.png", png.left(12), false,
       QStringLiteral("Die Datei endet nach 12 Bytes: ein PNG-Bild hat mindestens 33 Bytes.")},
      // A JPEG cut inside its first segments, before its frame header.
      {"cut.jpg", jpeg.left(30), false, QStringLiteral("Die Datei endet nach 30 Bytes, bevor ihr Bild beginnt.")},
      {"short.koa", koala, false,
       QStringLiteral("Die Datei endet nach 10 Bytes: ein KOALA-Bild hat mindestens 10003 Bytes.")},
      {"wide.png", wide, false, QStringLiteral("Das Bild ist mit 2147483648 x 30 Pixeln")},
  };
  CImageLoader loader;
  for (const SCase& c : cases) {
    if (!c.bytes.isEmpty() || !c.passes) {
      ASSERT_TRUE(WriteAll(Path(c.name), c.bytes));
    }
    loader.AddFile(Path(c.name), false);
  }
  loader.LoadAll();
  ASSERT_EQ(loader.m_vBitmaps.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const SCase& c = cases[i];
    const QString name = QLatin1String(c.name);
    EXPECT_EQ(loader.m_vBitmaps[i] == LOADER_PROBE_OK, c.passes) << c.name;
    // The refusal names the file and why, never only that it did not load.
    EXPECT_EQ(scope.Count(name + QStringLiteral(": Datei konnte nicht geladen werden.")), 0) << c.name;
    EXPECT_EQ(scope.Count(name + QStringLiteral(": ")), c.passes ? 0 : 1) << c.name;
    if (!c.passes) {
      EXPECT_EQ(scope.Count(name + QStringLiteral(": ") + c.reason), 1) << c.name;
    }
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
