// The series: opening a photo into an exposure and a result, refusing a
// second one, rescaling, the result calculation and its snapshot, geometry,
// weight presets, master choice, order, names and matching.

#include <FreeImage.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <tuple>

#include <cstring>

#include "core/parameters.h"
#include "app/exposure/exposure_test_support.h"
#include "image/image_stats.h"
#include "progress/progress_scope.h"
#include "series/exposure_series.h"
#include "series/open_request.h"
#include "exposure/exposure_display.h"

using namespace extest;

namespace {

double Gradient(int x, int y, int c) { return double((x * 3 + y * 5 + c * 40) % 256); }

// An exposure of w x h holding the test picture (no file), luminance set.
CExposure* Made(int w, int h, float luminance) {
  CExposure* e = extest::AllocatedExposure(w, h);
  const std::vector<uint16_t> p = Picture(w, h);
  std::memcpy(e->m_pRGB48, p.data(), p.size() * 2);
  const std::vector<uint16_t> q = Picture(w / 2, h / 2);
  std::memcpy(e->m_pPreviewRGB48, q.data(), q.size() * 2);
  e->AvgLuminance = luminance;
  return e;
}

}  // namespace

class SeriesTest : public ExposureTest {
 protected:
  QString WritePng(const QString& name, int w, int h) {
    FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, w, h, Gradient);
    EXPECT_TRUE(Save(b, FIF_PNG, Path(name)));
    FreeImage_Unload(b);
    return Path(name);
  }
};

TEST_F(SeriesTest, APhotoOpensIntoAnExposureAndAResult) {
  runner.unavailable = {"MP_calcPixelSharpen"};
  CExposureSeries series;
  EXPECT_EQ(AppServices().pNewestExposureSeries, &series);
  VecSExp files{SExp{WritePng("photo.png", 120, 80)}};
  series.LoadExposures(files);
  ASSERT_EQ(series.Count(), 1);
  const CExposure* e = series.GetExposure(0);
  EXPECT_TRUE(e->Master);
  EXPECT_EQ(series.m_pMaster, e);
  EXPECT_EQ(series.m_iWidth, 120);
  EXPECT_EQ(e->FileName, QStringLiteral("photo.png"));
  EXPECT_EQ(e->m_pRGB48[3 * 5 + 1], uint16_t(int(Gradient(5, 0, 1)) << 8));
  EXPECT_GT(e->AvgLuminance, 0.0f);
  // The result: the exposure's images; the sharpening was not available and
  // left the preview copy as it was while the calculation went on.
  ASSERT_NE(series.m_pRGB48, nullptr);
  EXPECT_EQ(std::memcmp(series.m_pRGB48, e->m_pRGB48, 120 * 80 * 6), 0);
  EXPECT_EQ(std::memcmp(series.m_pPreviewRGB48, e->m_pPreviewRGB48,
                        size_t(series.m_iPreviewWidth) * series.m_iPreviewHeight * 6),
            0);
  EXPECT_NE(std::find(runner.calls.begin(), runner.calls.end(), "MP_calcPixelSharpen"), runner.calls.end());
  EXPECT_TRUE(scope.Has(QStringLiteral("HDR-Berechnung abgeschlossen")));
  EXPECT_FALSE(ExposurePreviewMode());
  EXPECT_EQ(host.calculations, 1);
}

// The loading scales and weights by the open request, not by what the series
// held before (another scale), and keeps the request.
TEST_F(SeriesTest, TheLoadingTakesItsOptionsFromTheOpenRequest) {
  struct SCase {
    double keptPercent, requestPercent;
    int width, height;
  };
  for (const SCase& c : {SCase{100.0, 25.0, 60, 40}, SCase{25.0, 100.0, 120, 80}}) {
    SOpenRequest kept;
    kept.raw.scalePercent = c.keptPercent;
    SOpenRequest request;
    request.files = {SExp{WritePng(QStringLiteral("p%1.png").arg(c.requestPercent), 120, 80)}};
    request.raw.scalePercent = c.requestPercent;
    request.calculation.weightPreset = 2;  // by luminance
    CExposureSeries series;
    series.SetRequest(kept);
    series.LoadExposures(request);
    EXPECT_EQ(series.Request().raw.scalePercent, c.requestPercent);
    EXPECT_EQ(series.GetExposure(0)->DecodeOptions().raw.scalePercent, c.requestPercent);
    ASSERT_EQ(series.Count(), 1) << c.requestPercent;
    EXPECT_EQ(series.m_iWidth, c.width) << c.requestPercent;
    EXPECT_EQ(series.m_iHeight, c.height) << c.requestPercent;
    // The preset ran (without one the weight stays 0.5) and gave its weight.
    const float weight = series.GetExposure(0)->GlobalWeight;
    EXPECT_GT(std::fabs(weight - 0.5f), 0.05f) << c.requestPercent;
    series.CalcGlobalHDRWeights(2);
    EXPECT_FLOAT_EQ(series.GetExposure(0)->GlobalWeight, weight) << c.requestPercent;
  }
}

// An exposure decodes under the options of the request it was opened with,
// and so does a later reload from its file (colour normalisation here).
TEST_F(SeriesTest, AnExposureReloadsUnderTheOptionsItWasOpenedWith) {
  auto normalisations = [&] {
    return std::count(runner.calls.begin(), runner.calls.end(), "MP_calcPixelBalanceShadowLight");
  };
  SOpenRequest open;
  open.files = {SExp{WritePng("n.png", 120, 80)}};
  open.raw.rawNormalize = true;
  CExposureSeries series;
  series.LoadExposures(open);
  ASSERT_EQ(series.Count(), 1);
  EXPECT_EQ(normalisations(), 1);
  CExposure* e = series.GetExposure(0);
  EXPECT_TRUE(e->DecodeOptions().raw.rawNormalize);
  ASSERT_TRUE(e->ReloadFromFile());
  EXPECT_EQ(normalisations(), 2);
  // Under the defaults a reload leaves the picture as decoded.
  e->SetDecodeOptions(SExposureDecode());
  ASSERT_TRUE(e->ReloadFromFile());
  EXPECT_EQ(normalisations(), 2);
}

TEST_F(SeriesTest, ASecondFileIsRefusedWithBothMessagesAndFreed) {
  CExposureSeries series;
  VecSExp files{SExp{WritePng("a.png", 64, 48)}, SExp{WritePng("b.png", 64, 48)}};
  series.LoadExposures(files);
  EXPECT_EQ(series.Count(), 1);
  EXPECT_TRUE(scope.Has(QStringLiteral("Die maximale Anzahl ladbarer Bilddateien ist erreicht.")));
  EXPECT_TRUE(scope.Has(QStringLiteral("Es konnten nicht alle Bilder geladen werden.")));
  for (const SExp& f : files) EXPECT_EQ(f.pBitmap, nullptr);
  // Adding to a full series refuses and frees the bitmap.
  SExp more{WritePng("c.png", 64, 48)};
  more.pBitmap = FreeImage_Load(FIF_PNG, more.strPath.toLocal8Bit().constData(), 0);
  EXPECT_TRUE(series.AddExposure(more));
  EXPECT_EQ(more.pBitmap, nullptr);
  EXPECT_EQ(series.Count(), 1);
}

TEST_F(SeriesTest, ALongListDecodesNoFurtherThanTheWaveThatFilledTheSeries) {
  CExposureSeries series;
  const int wave = CImageLoader().m_iThreadLimit;
  VecSExp files;
  // An unreadable first wave, then readable files reaching past the next wave.
  for (int i = 0; i < wave; ++i) files.push_back(SExp{Path(QStringLiteral("missing%1.png").arg(i))});
  for (int i = 0; i < wave + 2; ++i) files.push_back(SExp{WritePng(QStringLiteral("f%1.png").arg(i), 40, 40)});
  series.LoadExposures(files);
  ASSERT_EQ(series.Count(), 1);
  EXPECT_EQ(series.GetExposure(0)->FileName, QStringLiteral("f0.png"));
  EXPECT_TRUE(scope.Has(QStringLiteral("Lade Bild: f0.png")));
  EXPECT_FALSE(scope.Has(QStringLiteral("Lade Bild: f%1.png").arg(wave + 1)));
  EXPECT_TRUE(scope.Has(QStringLiteral("Die maximale Anzahl ladbarer Bilddateien ist erreicht.")));
  EXPECT_TRUE(scope.Has(QStringLiteral("Es konnten nicht alle Bilder geladen werden.")));
  for (const SExp& f : files) EXPECT_EQ(f.pBitmap, nullptr);
}

TEST_F(SeriesTest, SmallUnreadableAndMissingImagesAreRefused) {
  CExposureSeries series;
  QFile junk(Path("notes.xyz"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("plain text");
  junk.close();
  VecSExp files{SExp{Path("notes.xyz")}, SExp{Path("missing.png")}};
  series.LoadExposures(files);
  EXPECT_EQ(series.Count(), 0);
  EXPECT_TRUE(scope.Has(QStringLiteral("notes.xyz: Datei ist kein Bild")));
  EXPECT_TRUE(scope.Has(QStringLiteral("missing.png: Die Datei lässt sich nicht lesen.")));
  EXPECT_EQ(series.m_pRGB48, nullptr);
  for (auto [w, h, full] : {std::tuple{31, 1000, false}, std::tuple{32, 32, true}}) {
    SExp record{WritePng(QStringLiteral("s%1.png").arg(w), w, h)};
    record.pBitmap = FreeImage_Load(FIF_PNG, record.strPath.toLocal8Bit().constData(), 0);
    EXPECT_EQ(series.AddExposure(record), full) << w;
    EXPECT_EQ(record.pBitmap, nullptr);
  }
  EXPECT_TRUE(scope.Has(QStringLiteral("s31.png: Die geladene Bilddatei hat eine zu geringe Auflösung.")));
  EXPECT_EQ(series.Count(), 1);
}

TEST_F(SeriesTest, RescaleTargetsFollowTheOptions) {
  struct Case {
    int w, h;
    double percent;
    bool filter;
    int ew, eh;
  };
  const Case cases[] = {{4000, 3000, 25, false, 2000, 1500},
                        {20, 40, 100, false, 32, 64},
                        {4000, 3000, 25, true, 4000, 3000},
                        {100, 100, 100, false, 100, 100}};
  CExposureSeries series;
  SOpenRequest options;
  for (const Case& c : cases) {
    options.raw.scalePercent = c.percent;
    options.filterMode = c.filter;
    series.SetRequest(options);
    float tw = 0, th = 0;
    series.RescaleTarget(c.w, c.h, -1.0f, -1, -1, &tw, &th);
    EXPECT_EQ(int(tw), c.ew) << c.w << "x" << c.h;
    EXPECT_EQ(int(th), c.eh) << c.w << "x" << c.h;
  }
  options.filterMode = false;
  options.raw.scalePercent = 100;
  series.SetRequest(options);
  float tw = 0, th = 0;
  series.RescaleTarget(30000, 30000, -1.0f, -1, -1, &tw, &th);
  EXPECT_LE(tw * th / 1000000.0f, 715.827881f);
  EXPECT_GT(tw * th / 0.995f / 0.995f / 1000000.0f, 715.827881f);
  // Width only keeps the aspect; the fixed size wins.
  options.raw.scaleWidth = true;
  options.raw.scaleWidthValue = 1000;
  series.SetRequest(options);
  series.RescaleTarget(4000, 3000, -1.0f, -1, -1, &tw, &th);
  EXPECT_EQ(int(th), 750);
  series.RescaleTarget(4000, 3000, -1.0f, 640, 480, &tw, &th);
  EXPECT_EQ(int(tw), 640);
}

TEST_F(SeriesTest, CalculationSkipsUnchangedAndRestoresThePanoramaMode) {
  CExposureSeries series;
  series.AppendExposure(Made(64, 48, 0.4f));
  series.UpdateMaster();
  MP_UI_SetPanoramaMode(0);
  // Store, nothing changed: skipped (panorama mode put back), the next runs.
  series.StoreCalculationState();
  int saved = MP_UI_GetPanoramaSeries();
  MP_UI_SetPanoramaSeries(1);
  EXPECT_FALSE(series.CalculateHDR(false, true));
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
  EXPECT_TRUE(series.CalculateHDR(false, true));
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
  MP_UI_SetPanoramaSeries(saved);
  // Forced always runs; preview-only changes only the preview result.
  series.StoreCalculationState();
  EXPECT_TRUE(series.CalculateHDR(true, true));
  std::memset(series.m_pRGB48, 0, 64 * 48 * 6);
  SetExposurePreviewMode(true);
  EXPECT_TRUE(series.CalculateHDR(true, false));
  EXPECT_TRUE(ExposurePreviewMode());
  EXPECT_EQ(series.m_pRGB48[100], 0);
  SetExposurePreviewMode(false);
}

// The calculation registers its step and names itself, so that a real
// scope (which drops the texts of unregistered steps) shows its texts.
TEST_F(SeriesTest, TheCalculationsStepsReachARealScope) {
  CExposureSeries series;
  series.AppendExposure(Made(64, 48, 0.4f));
  series.UpdateMaster();
  SetActiveProgressScope(nullptr);
  QStringList texts, titles;
  {
    HDRProgressThread real(2, 10000);
    ASSERT_TRUE(real.isActive());
    QObject::connect(&real, &HDRProgressThread::sendMessage, [&](const SMessage& m, f32) { texts << m.strText; });
    QObject::connect(&real, &HDRProgressThread::updateWindowTitle, [&](const QString& t) { titles << t; });
    ASSERT_TRUE(series.CalculateHDR(true, false));
    ASSERT_NE(HDRProgressThread::findStep(3), nullptr);
    EXPECT_FLOAT_EQ(HDRProgressThread::findStep(3)->fValue, 1.0f);
    // Step 3 weighs 0.5 beside the other announced step.
    EXPECT_FLOAT_EQ(real.overallProgress(), 0.5f / 1.5f);
  }
  EXPECT_EQ(titles, QStringList{QStringLiteral("Bildvorbereitung")});
  EXPECT_EQ(texts, (QStringList{QStringLiteral("Berechne HDR-Bild"), QStringLiteral("Erzeuge Gewichtungsmaps"),
                                QStringLiteral("Fusioniere Belichtungsreihe"),
                                QStringLiteral("HDR-Berechnung abgeschlossen")}));
}

TEST_F(SeriesTest, TheReferenceIsTheActiveMasterOrTheLastDarkOne) {
  CExposureSeries series;
  CExposure* dark = Made(40, 40, 0.3f);
  CExposure* bright = Made(40, 40, 0.6f);
  dark->m_pRGB48[0] = 111;
  bright->m_pRGB48[0] = 222;
  series.AppendExposure(bright);
  series.AppendExposure(dark);
  EXPECT_EQ(series.GetExposure(0), dark);  // sorted darkest first
  // The weight maps of both sizes: the reference's full, every other one's
  // empty, so the weight-based significance check reads what the result took.
  auto weights = [](const CExposure* e, uint16_t value) {
    auto all = [value](const uint16_t* map, int n) {
      return n > 0 && std::all_of(map, map + n, [value](uint16_t v) { return v == value; });
    };
    return all(e->m_pWeightMap, e->m_iWidth * e->m_iHeight) &&
           all(e->m_pPreviewWeightMap, e->m_iPreviewWidth * e->m_iPreviewHeight);
  };
  EXPECT_TRUE(weights(dark, 0) && weights(bright, 0));  // none before a calculation
  ASSERT_TRUE(series.CalculateHDR(true, true));
  EXPECT_EQ(series.m_pRGB48[0], 111);  // no master: the last one below 0.5
  EXPECT_TRUE(weights(dark, 65535) && weights(bright, 0));
  bright->Master = true;
  series.m_pMaster = bright;
  ASSERT_TRUE(series.CalculateHDR(true, true));
  EXPECT_EQ(series.m_pRGB48[0], 222);
  EXPECT_TRUE(weights(dark, 0) && weights(bright, 65535));
  bright->Active = false;
  ASSERT_TRUE(series.CalculateHDR(true, true));
  EXPECT_EQ(series.m_pRGB48[0], 111);
  dark->Active = false;
  series.m_pRGB48[0] = 7;
  ASSERT_TRUE(series.CalculateHDR(true, true));
  EXPECT_EQ(series.m_pRGB48[0], 7);  // no active exposure: the result stays
}

TEST_F(SeriesTest, AFailedResultAllocationIsReportedAndTheProgramGoesOn) {
  CExposureSeries series;
  series.AppendExposure(Made(40, 40, 0.3f));
  series.m_iWidth = 1 << 30;
  series.m_iHeight = 1 << 30;
  EXPECT_FALSE(series.CalculateHDR(true, true));
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_TRUE(window.errors[0].contains(QStringLiteral("Kritischer Fehler")));
  EXPECT_EQ(series.m_pRGB48, nullptr);
  EXPECT_EQ(series.m_pPreviewRGB48, nullptr);
}

TEST_F(SeriesTest, TheSnapshotIsUsedOnce) {
  CExposureSeries series;
  EXPECT_FALSE(series.HasCalculationStateChanged(true));  // cleared matches empty
  series.AppendExposure(Made(40, 40, 0.3f));
  series.StoreCalculationState();
  EXPECT_FALSE(series.HasCalculationStateChanged(true));
  EXPECT_TRUE(series.HasCalculationStateChanged(true));
  auto changes = std::vector<void (*)(CExposureSeries&)>{
      [](CExposureSeries& s) { s.GetExposure(0)->Active = false; },
      [](CExposureSeries& s) { s.m_fParams[10][255] = 0.25f; },
      [](CExposureSeries& s) { s.m_strName = QStringLiteral("MP_calcPixelHDR"); },
      [](CExposureSeries& s) { s.GetExposure(0)->GlobalWeight = std::nanf(""); }};
  for (auto change : changes) {
    series.StoreCalculationState();
    change(series);
    EXPECT_TRUE(series.HasCalculationStateChanged(false));
  }
}

TEST_F(SeriesTest, GeometryMovesEveryExposureAndKeepsBuffersOnFailure) {
  CExposureSeries series;
  series.AppendExposure(Made(40, 30, 0.3f));
  series.AppendExposure(Made(40, 30, 0.5f));
  ASSERT_TRUE(series.CalculateHDR(true, true));
  const std::vector<uint16_t> first(series.GetExposure(0)->m_pRGB48,
                                    series.GetExposure(0)->m_pRGB48 + 40 * 30 * 3);
  testing::internal::CaptureStdout();
  series.RotateLeft();
  EXPECT_EQ(series.m_iWidth, 30);
  EXPECT_EQ(series.GetExposure(1)->m_iWidth, 30);
  series.RotateRight();
  series.Mirror();
  series.Mirror();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::vector<uint16_t>(series.GetExposure(0)->m_pRGB48, series.GetExposure(0)->m_pRGB48 + 40 * 30 * 3),
            first);
  series.Resize(5, 5, 25, 20, true);
  EXPECT_EQ(series.m_iWidth, 20);
  EXPECT_EQ(series.m_iHeight, 15);
  EXPECT_EQ(series.GetExposure(1)->m_iHeight, 15);
  EXPECT_EQ(series.GetExposure(0)->m_pRGB48[0], first[(5 * 40 + 5) * 3]);
  // Index access is clamped.
  EXPECT_EQ(series.GetExposureImage(-5), series.GetExposure(0)->m_pRGB48);
  EXPECT_EQ(series.GetExposureImage(9), series.GetExposure(1)->m_pRGB48);
  // A result buffer that cannot be had leaves the series as it was.
  uint16_t* result = series.m_pRGB48;
  series.m_iWidth = series.m_iHeight = 1 << 30;
  series.Resize(0, 0, 1 << 30, 1 << 30, false);
  EXPECT_EQ(series.m_pRGB48, result);
  EXPECT_EQ(series.GetExposure(0)->m_iWidth, 20);
  EXPECT_TRUE(scope.Has(QStringLiteral("Es steht nicht genügend Arbeitsspeicher zur Verfügung.")));
}

TEST_F(SeriesTest, WeightPresetsAndMasterChoice) {
  CExposureSeries series;
  // Uniform pictures of a known luminance.
  auto uniform = [](int v) {
    CExposure* e = Made(32, 32, 0.0f);
    for (int i = 0; i < 16 * 16 * 3; ++i) e->m_pPreviewRGB48[i] = uint16_t(v);
    for (int i = 0; i < 32 * 32 * 3; ++i) e->m_pRGB48[i] = uint16_t(v);
    e->AvgLuminance = float(v) / 65535.0f;
    return e;
  };
  series.AppendExposure(uniform(26214));  // 0.4
  series.AppendExposure(uniform(52428));  // 0.8
  series.CalcGlobalHDRWeights(2);
  EXPECT_NEAR(series.GetExposure(0)->GlobalWeight, 1.0f, 1e-3);
  EXPECT_NEAR(series.GetExposure(1)->GlobalWeight, 1.0f - std::sqrt(0.4f), 1e-3);
  series.GetExposure(0)->GlobalWeight = 0.9f;
  series.CalcGlobalHDRWeights(0);
  EXPECT_EQ(series.GetExposure(0)->GlobalWeight, 0.9f);
  series.CalcGlobalHDRWeights(1);
  EXPECT_EQ(series.GetExposure(0)->GlobalWeight, 0.5f);
  // Congruence with the master: identical structure gives 1.
  series.UpdateMaster();
  testing::internal::CaptureStdout();
  series.CalcGlobalHDRWeights(3);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(series.GetExposure(0)->GlobalWeight, 1.0f);
  EXPECT_EQ(series.GetExposure(1)->GlobalWeight, 1.0f);

  // Mode 2 with 0.05, 0.3, 0.5, 0.95: base 0.36, the master is 0.3.
  CExposureSeries four;
  const float lums[] = {0.5f, 0.05f, 0.95f, 0.3f};
  for (float l : lums) four.m_vExposures.push_back(Made(32, 32, l));
  four.UpdateMaster();
  ASSERT_NE(four.m_pMaster, nullptr);
  EXPECT_EQ(four.m_pMaster->AvgLuminance, 0.3f);
  four.SortByLuminance();
  EXPECT_EQ(four.GetExposure(0)->AvgLuminance, 0.05f);
  EXPECT_EQ(four.GetExposure(3)->AvgLuminance, 0.95f);
  four.RemoveExposure(four.m_pMaster, true, false);  // the master stays
  EXPECT_EQ(four.Count(), 4);
}

TEST_F(SeriesTest, NamesOfResultAndCamera) {
  CExposureSeries series;
  CExposure* e = Made(32, 32, 0.3f);
  e->FileName = QStringLiteral("IMG_0001.tif");
  series.AppendExposure(e);
  EXPECT_EQ(series.BuildResultBaseName(100, true), QStringLiteral("IMG_0001_VEXO"));
  for (const char* n : {"IMG_0003.tif", "IMG_0002.tif"}) {
    CExposure* x = Made(32, 32, 0.5f);
    x->FileName = QString::fromLatin1(n);
    series.AppendExposure(x);
  }
  EXPECT_EQ(series.BuildResultBaseName(100, true), QStringLiteral("IMG_0001_2_3"));

  struct Case {
    const char *make, *model;
    int iso;
    const char* name;
  };
  const Case cases[] = {{"NIKON CORPORATION", "NIKON D800", 100, "Nikon D800 - ISO 100"},
                        {"Canon", "Canon EOS 5D Mark III", -1, "Canon EOS 5D Mark III"},
                        {"SONY", "ILCE-7/III", 200, "Sony ILCE-7/III - ISO 200"}};
  for (const Case& c : cases) {
    CExposureSeries s;
    CExposure* m = Made(32, 32, 0.3f);
    m->m_strMake = QString::fromLatin1(c.make);
    m->m_strModel = QString::fromLatin1(c.model);
    m->m_iISO = c.iso;
    m->m_bExifLoaded = true;
    s.AppendExposure(m);
    s.UpdateMaster();
    EXPECT_EQ(s.BuildCameraName(true), QString::fromLatin1(c.name));
    EXPECT_EQ(CExposureSeries::GetCameraName(false), QString::fromLatin1(c.name));
  }
  {
    CExposureSeries s;
    CExposure* m = Made(32, 32, 0.3f);
    m->m_strMake = QStringLiteral("SONY");
    m->m_strModel = QStringLiteral("ILCE-7/III");
    m->m_bExifLoaded = true;
    s.AppendExposure(m);
    s.UpdateMaster();
    EXPECT_EQ(CExposureSeries::GetCameraName(true), QStringLiteral("Sony ILCE-7_III"));
    m->Master = false;
    EXPECT_EQ(CExposureSeries::GetCameraName(true), QStringLiteral("Unknown"));
  }
}

TEST_F(SeriesTest, MatchScoreNeedsSizeTypeAndTime) {
  CExposureSeries series;
  for (int i = 0; i < 3; ++i) {
    CExposure* e = Made(32, 32, 0.3f + 0.1f * float(i));
    e->FileName = QStringLiteral("a%1.TIF").arg(i);
    e->m_iCaptureTime = 1000 + i;
    series.AppendExposure(e);
  }
  std::unique_ptr<CExposure> c(Made(32, 32, 0.4f));
  c->FileName = QStringLiteral("b.tif");
  EXPECT_EQ(series.MatchScore(c.get()), 0.0f);  // extension differs in case
  c->FileName = QStringLiteral("b.TIF");
  EXPECT_NEAR(series.MatchScore(c.get()), 1.0f, 1e-6);  // the same picture
  c->m_iCaptureTime = 1002 + 600;
  EXPECT_NEAR(series.MatchScore(c.get()), std::sqrt(0.5f), 1e-6);
  std::unique_ptr<CExposure> other(Made(32, 16, 0.4f));
  other->FileName = QStringLiteral("b.TIF");
  EXPECT_EQ(series.MatchScore(other.get()), 0.0f);
}

TEST_F(SeriesTest, SyntheticExposuresFollowTheMaster) {
  CExposureSeries batch;
  CExposure* master = Made(40, 40, 0.4f);
  batch.AppendExposure(master);
  batch.AppendExposure(Made(40, 40, 0.6f));
  batch.UpdateMaster();
  ASSERT_NE(batch.m_pMaster, nullptr);
  // A new synthetic exposure from the master, appended.
  EXPECT_FALSE(batch.AddSyntheticExposure(nullptr, 0.8f, true, false));
  ASSERT_EQ(batch.Count(), 3);
  CExposure* s = batch.GetExposure(2);
  EXPECT_TRUE(s->Synthetic);
  EXPECT_EQ(s->ExposureValue, 0.8f);
  EXPECT_GT(s->AvgLuminance, MP_UI_GetAverageLuminance(40, 40, batch.m_pMaster->m_pRGB48));
  // Recomputed from the master when it changes.
  std::memset(s->m_pRGB48, 0, 40 * 40 * 6);
  batch.UpdateSyntheticExposures();
  EXPECT_NE(s->m_pRGB48[99], 0);  // red of pixel (33, 0)
  // A synthetic exposure without a file cannot be turned back: it is removed.
  EXPECT_FALSE(batch.AddSyntheticExposure(s, -1.0f, true, false));
  EXPECT_EQ(batch.Count(), 2);
  // The main window's series of one takes no synthetic exposure.
  CExposureSeries one;
  one.AppendExposure(Made(40, 40, 0.4f));
  EXPECT_TRUE(one.AddSyntheticExposure(nullptr, 0.8f, true, false));
  EXPECT_EQ(one.Count(), 1);
  EXPECT_EQ(one.CountActiveExposures(), 1);
}
