// The RAW development window's accepted values through the main window:
// its progress scope, the developed series and the recalculated result;
// nothing without a series.
#include <algorithm>
#include <cstring>
#include <vector>

#include "mainwindow/series_edits.h"
#include "mainwindow/series_link.h"
#include "mw_fixture.h"
#include "series/exposure_series.h"

namespace mwtest {
namespace {

class TitledProgress : public RecordingProgress {
 public:
  void addStep(int stepId, bool) override { steps.push_back(stepId); }
  void setTitle(const QString& title) override { titles << title; }
  void setValue(int stepId, float value) override { values.push_back({stepId, value}); }
  std::vector<int> steps;
  QStringList titles;
  std::vector<std::pair<int, float>> values;
};

class TitledChildren : public TestChildren {
 public:
  std::unique_ptr<IProgressLink> createProgress() override {
    auto p = std::make_unique<TitledProgress>();
    titled = p.get();
    progress = p.get();
    return p;
  }
  TitledProgress* titled = nullptr;
};

class RawDevelopTest : public MainWindowTest {
 protected:
  HDRMainWindow& buildTitled() {
    auto children = std::make_unique<TitledChildren>();
    titledKids = children.get();
    kids = children.get();
    dropPolishRequests();
    window = std::make_unique<CWorkspace>(QStringList{}, QStringLiteral("test"), std::move(children));
    return *window;
  }
  TitledChildren* titledKids = nullptr;
};

std::vector<uint16_t> Pixels(const uint16_t* p, int w, int h) { return {p, p + size_t(w) * size_t(h) * 3}; }

}  // namespace

TEST_F(RawDevelopTest, WithoutASeriesNothingHappens) {
  HDRMainWindow& w = buildTitled();
  ASSERT_EQ(w.workspace().series(), nullptr);
  const int opened = kids->progress->iOpened;
  SRawModuleData::ValueBlock b = SRawModuleData::NeutralBlock();
  b.SetValue(SRawModuleData::eEXPOSE_EV, 0.7f);
  CWorkspaceParts::stages(w.workspace()).edits.rawDevelopExposureSeries(b);
  EXPECT_EQ(kids->progress->iOpened, opened);
  EXPECT_TRUE(titledKids->titled->titles.isEmpty());
}

TEST_F(RawDevelopTest, TheSeriesIsDevelopedAndItsResultRecalculated) {
  HDRMainWindow& w = buildTitled();
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(64, 48)));
  ISeriesLink* s = w.workspace().series();
  CExposure* e = s->exposure(0);
  const std::vector<uint16_t> before = Pixels(e->m_pRGB48, e->m_iWidth, e->m_iHeight);
  const std::vector<uint16_t> previewBefore = Pixels(e->m_pPreviewRGB48, e->m_iPreviewWidth, e->m_iPreviewHeight);
  const std::vector<uint16_t> resultBefore = Pixels(s->rgb48(), s->width(), s->height());

  // The neutral block develops nothing but still recomputes.
  titledKids->titled->titles.clear();
  const int opened = kids->progress->iOpened;
  CWorkspaceParts::stages(w.workspace()).edits.rawDevelopExposureSeries(SRawModuleData::NeutralBlock());
  EXPECT_EQ(Pixels(e->m_pRGB48, e->m_iWidth, e->m_iHeight), before);
  ASSERT_FALSE(titledKids->titled->titles.isEmpty());
  EXPECT_EQ(titledKids->titled->titles.front(), QStringLiteral("RAW-Entwicklung"));  // then the preview's own
  EXPECT_GE(kids->progress->iOpened - opened, 2);  // the development's scope, then the geometry step's
  EXPECT_EQ(kids->progress->iOpened, kids->progress->iClosed);

  SRawModuleData::ValueBlock b = SRawModuleData::NeutralBlock();
  b.SetValue(SRawModuleData::eEXPOSE_EV, 0.75f);
  titledKids->titled->values.clear();
  CWorkspaceParts::stages(w.workspace()).edits.rawDevelopExposureSeries(b);
  EXPECT_NE(Pixels(e->m_pRGB48, e->m_iWidth, e->m_iHeight), before);
  EXPECT_NE(Pixels(e->m_pPreviewRGB48, e->m_iPreviewWidth, e->m_iPreviewHeight), previewBefore);
  EXPECT_NE(Pixels(s->rgb48(), s->width(), s->height()), resultBefore);
  const auto& v = titledKids->titled->values;
  ASSERT_GE(v.size(), 2u);
  EXPECT_EQ(v.front(), std::make_pair(22, 0.0f));
  EXPECT_NE(std::find(v.begin(), v.end(), std::make_pair(22, 1.0f)), v.end());
  EXPECT_EQ(kids->progress->iOpened, kids->progress->iClosed);
}

}  // namespace mwtest
