// The series' project section: a bit-exact round trip of pixels, map and
// keys through the side files, the previews made as the pieces arrive, what
// is written for synthetic exposures, and
// projects that are refused (foreign sizes, missing or short side files) or
// whose side files cannot be written.

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>

#include "app/exposure/exposure_test_support.h"
#include "app/project/write_limit.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "series/exposure_series.h"
#include "series/series_project.h"
#include "project/side_files.h"

using namespace extest;

namespace {

// A series of one exposure w x h with noise pixels and a noise weight map.
std::unique_ptr<CExposureSeries> MadeSeries(int w, int h, unsigned seed) {
  auto s = std::make_unique<CExposureSeries>();
  s->m_iWidth = w;
  s->m_iHeight = h;
  s->m_iPreviewWidth = w / 2;
  s->m_iPreviewHeight = h / 2;
  CExposure* e = extest::AllocatedExposure(w, h);
  std::mt19937 r(seed);
  for (size_t i = 0; i < size_t(w) * h * 3; ++i) e->m_pRGB48[i] = uint16_t(r());
  for (size_t i = 0; i < size_t(w) * h; ++i) e->m_pWeightAdjust[i] = int16_t(r());
  e->FileName = QStringLiteral("photo.jpg");
  e->FilePath = QStringLiteral("/pictures/photo.jpg");
  e->Master = true;
  e->Active = true;
  e->GlobalWeight = 0.3125f;
  e->ExposureValue = 0.625f;
  e->AvgLuminance = 0.4375f;
  s->m_vExposures.push_back(e);
  s->m_pMaster = e;
  return s;
}

}  // namespace

class SeriesProject : public ExposureTest {
 protected:
  void SetUp() override {
    ExposureTest::SetUp();
    m_data = Path(QStringLiteral("p.vexodata"));
    QDir().mkpath(m_data);
    m_ini = Path(QStringLiteral("p.vexoProject"));
  }
  void Save(CExposureSeries& s) {
    QSettings settings(m_ini, QSettings::IniFormat);
    testing::internal::CaptureStdout();
    m_saved = IProject::SaveAllProjects(settings, m_data);
    testing::internal::GetCapturedStdout();
  }
  std::unique_ptr<CExposureSeries> Load() {
    auto s = std::make_unique<CExposureSeries>();
    QSettings settings(m_ini, QSettings::IniFormat);
    testing::internal::CaptureStdout();
    s->LoadProject(settings, m_data);
    testing::internal::GetCapturedStdout();
    return s;
  }
  void SetKey(const QString& key, const QVariant& value) {
    QSettings settings(m_ini, QSettings::IniFormat);
    settings.setValue(key, value);
  }
  QString m_data, m_ini;
  bool m_saved = false;
};

TEST_F(SeriesProject, RoundTripIsBitExact) {
  for (int parallel : {0, 1}) {
    SCOPED_TRACE(parallel);
    MP_UI_SetMultiThreadCompression(parallel);
    auto a = MadeSeries(37, 23, 7);
    a->m_vExposures[0]->RebuildPreview();
    MP_UI_SetScalingFactor(0.5f);
    Save(*a);
    ASSERT_TRUE(m_saved);
    EXPECT_TRUE(QFile::exists(m_data + QStringLiteral("/CMap0000.dat")));
    EXPECT_TRUE(QFile::exists(m_data + QStringLiteral("/MWMap0000.dat")));
    a.reset();  // the saved series is gone before the project is read
    auto original = MadeSeries(37, 23, 7);
    original->m_vExposures[0]->RebuildPreview();
    MP_UI_SetScalingFactor(1.0f);
    auto b = Load();
    ASSERT_EQ(b->Count(), 1);
    const CExposure* e = b->m_vExposures[0];
    const CExposure* o = original->m_vExposures[0];
    EXPECT_EQ(b->m_iWidth, 37);
    EXPECT_EQ(b->m_iHeight, 23);
    EXPECT_EQ(b->m_iPreviewWidth, 18);
    EXPECT_EQ(b->m_iPreviewHeight, 11);
    EXPECT_EQ(MP_UI_GetScalingFactor(), 0.5f);
    EXPECT_EQ(std::memcmp(e->m_pRGB48, o->m_pRGB48, 37 * 23 * 6), 0);
    EXPECT_EQ(std::memcmp(e->m_pWeightAdjust, o->m_pWeightAdjust, 37 * 23 * 2), 0);
    EXPECT_EQ(std::memcmp(e->m_pPreviewRGB48, o->m_pPreviewRGB48, 18 * 11 * 6), 0);
    EXPECT_EQ(e->FileName, o->FileName);
    EXPECT_EQ(e->FilePath, o->FilePath);
    EXPECT_TRUE(e->Master);
    EXPECT_EQ(b->m_pMaster, e);
    EXPECT_FALSE(e->Dark);
    EXPECT_FALSE(e->Synthetic);
    EXPECT_EQ(e->GlobalWeight, 0.3125f);
    EXPECT_EQ(e->ExposureValue, 0.625f);
    EXPECT_EQ(e->AvgLuminance, 0.4375f);
  }
}

// The load makes the previews from the side files' pieces as they arrive,
// on the reading threads: pieces that end inside a row, the box and the
// bilinear paths, one piece and several, all give the previews the exposure
// rebuilds from the whole picture.
TEST_F(SeriesProject, PreviewsMadeAsThePiecesArriveAreTheRebuiltOnes) {
  const int threads = MP_UI_GetIdealThreadCount();
  MP_SetEngineThreadCount(5);
  struct SCase {
    int parallel, previewWidth, previewHeight;
  };
  for (const SCase c : {SCase{1, 75, 50}, SCase{1, 200, 135}, SCase{0, 75, 50}}) {
    SCOPED_TRACE(c.previewWidth);
    MP_UI_SetMultiThreadCompression(c.parallel);
    auto a = MadeSeries(301, 203, 11);
    a->m_iPreviewWidth = c.previewWidth;
    a->m_iPreviewHeight = c.previewHeight;
    CExposure* o = a->m_vExposures[0];
    o->m_iPreviewWidth = c.previewWidth;
    o->m_iPreviewHeight = c.previewHeight;
    const size_t n = size_t(c.previewWidth) * size_t(c.previewHeight);
    std::free(o->m_pPreviewRGB48);
    std::free(o->m_pPreviewWeightAdjust);
    o->m_pPreviewRGB48 = static_cast<uint16_t*>(std::malloc(n * 6));
    o->m_pPreviewWeightAdjust = static_cast<int16_t*>(std::malloc(n * 2));
    ASSERT_TRUE(o->m_pPreviewRGB48 && o->m_pPreviewWeightAdjust);
    o->RebuildPreview();
    Save(*a);
    ASSERT_TRUE(m_saved);
    auto b = Load();
    ASSERT_EQ(b->Count(), 1);
    const CExposure* e = b->m_vExposures[0];
    ASSERT_EQ(e->m_iPreviewWidth, c.previewWidth);
    ASSERT_EQ(e->m_iPreviewHeight, c.previewHeight);
    EXPECT_EQ(std::memcmp(e->m_pPreviewRGB48, o->m_pPreviewRGB48, n * 6), 0);
    EXPECT_EQ(std::memcmp(e->m_pPreviewWeightAdjust, o->m_pPreviewWeightAdjust, n * 2), 0);
    // The reading itself made them (the load would otherwise rebuild them).
    CExposure read;
    read.m_iWidth = 301;
    read.m_iHeight = 203;
    read.m_iPreviewWidth = c.previewWidth;
    read.m_iPreviewHeight = c.previewHeight;
    ASSERT_TRUE(read.AllocateBuffers());
    bool made = false;
    ASSERT_EQ(ReadExposureSideFiles(read, m_data + QStringLiteral("/CMap0000.dat"),
                                    m_data + QStringLiteral("/MWMap0000.dat"), nullptr, &made),
              0);
    EXPECT_TRUE(made);
    EXPECT_EQ(std::memcmp(read.m_pPreviewRGB48, o->m_pPreviewRGB48, n * 6), 0);
    EXPECT_EQ(std::memcmp(read.m_pPreviewWeightAdjust, o->m_pPreviewWeightAdjust, n * 2), 0);
  }
  MP_SetEngineThreadCount(threads);
}

TEST_F(SeriesProject, SyntheticWritesOnlyTheMapAndSizeThreeLoadsOne) {
  auto a = MadeSeries(8, 6, 1);
  a->m_vExposures[0]->Synthetic = true;
  Save(*a);
  EXPECT_FALSE(QFile::exists(m_data + QStringLiteral("/CMap0000.dat")));
  EXPECT_TRUE(QFile::exists(m_data + QStringLiteral("/MWMap0000.dat")));

  a = MadeSeries(8, 6, 1);
  Save(*a);
  SetKey(QStringLiteral("ExposureSeries/Size"), 3);
  {
    QSettings settings(m_ini, QSettings::IniFormat);
    settings.remove(QStringLiteral("Exposure0000/Dark"));
    settings.remove(QStringLiteral("Exposure0000/Flat"));
  }
  auto b = Load();
  ASSERT_EQ(b->Count(), 1);
  EXPECT_FALSE(b->m_vExposures[0]->Dark);
  EXPECT_FALSE(b->m_vExposures[0]->Flat);
}

// Foreign sizes and damaged side files: the series stays empty and the
// project's refusal is reported; nothing is allocated from a foreign size.
TEST_F(SeriesProject, RefusesForeignSizesAndDamagedSideFiles) {
  struct SCase {
    const char* what;
    const char* key;
    QVariant value;
    const char* removeFile;
    bool truncate;
  };
  const SCase cases[] = {
      {"width 0", "ExposureSeries/Width", 0, nullptr, false},
      {"negative height", "ExposureSeries/Height", QStringLiteral("-5"), nullptr, false},
      {"text size", "ExposureSeries/Width", QStringLiteral("abc"), nullptr, false},
      {"preview above full size", "ExposureSeries/WidthPrev", 9, nullptr, false},
      {"preview 0", "ExposureSeries/HeightPrev", 0, nullptr, false},
      {"bytes beyond 32 bits", "ExposureSeries/Width", 300000000, nullptr, false},
      {"width beyond int", "ExposureSeries/Width", QStringLiteral("4294967296"), nullptr, false},
      {"negative count", "ExposureSeries/Size", QStringLiteral("-1"), nullptr, false},
      {"image file missing", nullptr, {}, "CMap0000.dat", false},
      {"map file missing", nullptr, {}, "MWMap0000.dat", false},
      {"image file short", nullptr, {}, "CMap0000.dat", true},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = MadeSeries(8, 6, 2);
    Save(*a);
    if (c.key) SetKey(QString::fromLatin1(c.key), c.value);
    if (c.removeFile) {
      const QString f = m_data + QLatin1Char('/') + QLatin1String(c.removeFile);
      if (c.truncate) {
        // A shorter image than the keys promise: a valid piece of 4 x 6 pixels.
        std::vector<uint16_t> part(4 * 6 * 3, 7);
        QFile::remove(f);
        ASSERT_EQ(WriteCompressedFile(part.data(), uint32_t(part.size() * 2), f), 0);
      } else {
        QFile::remove(f);
      }
    }
    scope.messages.clear();
    auto b = Load();
    EXPECT_EQ(b->Count(), 0);
    EXPECT_EQ(b->m_pMaster, nullptr);
    EXPECT_TRUE(scope.Has(QStringLiteral("Projekt could not be loaded")));
  }
}

TEST_F(SeriesProject, AFailedSideFileWriteFailsTheSavePass) {
  MP_UI_SetMultiThreadCompression(0);
  auto a = MadeSeries(200, 200, 3);
  {
    CFileSizeLimit full(16 * 1024);
    Save(*a);
  }
  EXPECT_FALSE(m_saved);
  EXPECT_TRUE(scope.Has(QStringLiteral("Eine Datei konnte nicht geschrieben werden")));
  EXPECT_FALSE(scope.Has(QStringLiteral("Projekt gespeichert")));
  Save(*a);
  EXPECT_TRUE(m_saved);
  EXPECT_TRUE(scope.Has(QStringLiteral("Projekt gespeichert")));
}

TEST(SeriesProjectSizes, Limits) {
  EXPECT_TRUE(ValidSeriesProjectSizes(6000, 4000, 1500, 1000));
  EXPECT_TRUE(ValidSeriesProjectSizes(1, 1, 1, 1));
  EXPECT_FALSE(ValidSeriesProjectSizes(0, 1, 1, 1));
  EXPECT_FALSE(ValidSeriesProjectSizes(10, 10, 11, 10));
  EXPECT_TRUE(ValidSeriesProjectSizes(26754, 26754, 100, 100));   // 4.29e9 bytes
  EXPECT_FALSE(ValidSeriesProjectSizes(26755, 26755, 100, 100));  // past 32 bits
}
