// The optimizer panel: groove stops, trends and offsets, the reset, the type
// browser, and the copy of the displayed image into the series.

#include <QFile>

#include <cstring>

#include "exposure/exposure.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "panel_fixture.h"
#include "postprocessing/panel_optimizer.h"
#include "postprocessing/panel_tools.h"

namespace {

using panel_test::PanelTest;

TEST(OptimizerGroove, StopsForTrendAndSlider) {
  struct {
    float a, b;
    const char* stops;
  } const cases[] = {
      {0.5f, 0.5f,
       "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.501000 #5f5f5f, stop:1 #5f5f5f"},
      {0.5f, 0.7f,
       "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.700000 #bfbfbf, stop:0.701000 #5f5f5f, "
       "stop:1 #5f5f5f"},
      {0.5f, 0.3f,
       "stop:0 #5f5f5f, stop:0.299000 #5f5f5f, stop:0.300000 #9f9f9f, stop:0.500000 #9f9f9f, stop:0.501000 #5f5f5f, "
       "stop:1 #5f5f5f"},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildOptimizerGrooveStops(c.a, c.b), QLatin1String(c.stops)) << c.a << c.b;
}

// An exposure with both buffers of the given sizes.
struct SExposureBuffers {
  SExposureBuffers(int w, int h, int pw, int ph)
      : full(size_t(w) * size_t(h) * 3, 7), preview(size_t(pw) * size_t(ph) * 3, 7) {
    e.m_iWidth = w;
    e.m_iHeight = h;
    e.m_iPreviewWidth = pw;
    e.m_iPreviewHeight = ph;
    e.m_pRGB48 = full.data();
    e.m_pPreviewRGB48 = preview.data();
  }
  ~SExposureBuffers() {
    e.m_pRGB48 = nullptr;
    e.m_pPreviewRGB48 = nullptr;
  }
  std::vector<uint16_t> full, preview;
  CExposure e;
};

TEST(CopyToOriginal, OnlyAnImageOfTheSeriesDimensionsIsCopied) {
  SExposureBuffers a(6, 4, 3, 2), dark(6, 4, 3, 2), synthetic(6, 4, 3, 2);
  dark.e.Dark = true;
  synthetic.e.Synthetic = true;
  const QVector<CExposure*> all{&a.e, &dark.e, &synthetic.e};
  std::vector<uint16_t> image(6 * 4 * 3);
  for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t(1000 + i);
  // A rotated result of equal area: 4 x 6 against 6 x 4.
  EXPECT_EQ(CopyImageToExposures(image.data(), 4, 6, 6, 4, all), 0);
  EXPECT_EQ(a.full[0], 7);
  EXPECT_EQ(CopyImageToExposures(image.data(), 3, 8, 6, 4, all), 0);
  EXPECT_EQ(CopyImageToExposures(nullptr, 6, 4, 6, 4, all), 0);
  EXPECT_EQ(CopyImageToExposures(image.data(), 6, 4, 6, 4, all), 1);
  EXPECT_EQ(a.full, image);
  EXPECT_NE(a.preview[0], 7);  // resampled from the new image
  EXPECT_EQ(dark.full[0], 7);
  EXPECT_EQ(synthetic.full[0], 7);
}

class OptimizerTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    MakeDock();
    p = dock->optimizerPanel();
  }
  COptimizerPanel* p = nullptr;
};

TEST_F(OptimizerTest, SliderMovesBecomeOffsetsFromTheTrend) {
  COptimizerPanel::SItem& gamma = p->m_aItems[1];
  EXPECT_FLOAT_EQ(gamma.fTrend, 0.5f);
  gamma.pSlider->setRelativeValue(0.7f);
  Q_EMIT gamma.pSlider->valueUpdated();
  EXPECT_NEAR(gamma.fOffset, 0.2f, 0.011f);
  p->SetOptimizeGammaTrend(0.6f);
  EXPECT_NEAR(gamma.pSlider->relativeValue(), 0.8f, 0.011f);
  EXPECT_NEAR(gamma.pSlider->relativeDefaultValue(), 0.6f, 0.011f);
  // Switching the item on takes the stored offset (0) and leaves the slider.
  const float slider = gamma.pSlider->relativeValue();
  gamma.pButton->click();
  EXPECT_FLOAT_EQ(gamma.fOffset, 0.0f);
  EXPECT_FLOAT_EQ(gamma.pSlider->relativeValue(), slider);
  gamma.fOffset = 0.1f;
  gamma.pButton->click();  // off: the offset stays
  EXPECT_FLOAT_EQ(gamma.fOffset, 0.1f);
  // A trend of 0 draws its line at 0.01.
  p->m_aItems[0].fOffset = 0.0f;
  p->SetOptimizeDenoiseTrend(0.0f);
  EXPECT_TRUE(p->m_aItems[0].pSlider->m_pSlider->styleSheet().contains(QLatin1String("stop:0.010000 #bfbfbf")));
}

TEST_F(OptimizerTest, ResetReturnsEverySliderToItsTrendAndDeletesTheTrendFile) {
  QFile f(host.folder + QStringLiteral("optimizer.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  for (COptimizerPanel::SItem& item : p->m_aItems) {
    item.pSlider->setRelativeValue(0.9f);
    Q_EMIT item.pSlider->valueUpdated();
  }
  options.security = false;  // asks nothing
  const int before = updates;
  p->m_pOptimizeResetButton->setEnabled(true);
  p->m_pOptimizeResetButton->click();
  EXPECT_FALSE(QFile::exists(f.fileName()));
  for (const COptimizerPanel::SItem& item : p->m_aItems) {
    EXPECT_FLOAT_EQ(item.fOffset, 0.0f);
    EXPECT_NEAR(item.pSlider->relativeValue(), 0.5f, 0.011f);
  }
  EXPECT_EQ(updates, before);  // the post-processing action is off
  services.postProcessingAction = true;
  options.security = true;
  prompt.queueNo();
  p->m_pOptimizeResetButton->click();
  EXPECT_EQ(updates, before);
  prompt.queueYes();
  p->m_pOptimizeResetButton->click();
  EXPECT_EQ(updates, before + 1);
}

TEST_F(OptimizerTest, TypeBrowserAsksForTonalValueAndClarityFirst) {
  prompt.queueNo();
  p->m_pOptimizeTypBrowserButton->click();
  EXPECT_TRUE(services.browserNames.isEmpty());
  EXPECT_FALSE(p->m_aItems[1].pButton->isChecked());
  prompt.queueYes();
  services.browserResult = 6;
  p->m_pOptimizeTypBrowserButton->click();
  EXPECT_TRUE(p->m_aItems[1].pButton->isChecked());
  EXPECT_TRUE(p->m_aItems[2].pButton->isChecked());
  EXPECT_EQ(services.browserNames.size(), 8);
  EXPECT_EQ(p->m_pOptimizeTypComboBox->currentText(), QStringLiteral("Optimierungstyp: High Key"));
  EXPECT_FALSE(host.isPreviewMode());  // switched on for the run and back
  // Both checked now: no question.
  services.browserResult = -1;
  p->m_pOptimizeTypBrowserButton->click();
  EXPECT_EQ(prompt.asked().size(), 2u);
  EXPECT_EQ(p->m_pOptimizeTypComboBox->currentIndex(), 6);
}

TEST_F(OptimizerTest, CopyToOriginalClearsTheCorrectionsAndRestoresThePreviewMode) {
  host.m_bPreviewMode = true;
  p->m_aItems[0].pButton->setChecked(true);
  dock->copyToOriginalClicked();
  EXPECT_TRUE(host.isPreviewMode());
  EXPECT_EQ(host.toggles, 2);
  // Colour module and stencil corrections lie in the image now.
  EXPECT_EQ(services.colorModuleClears, 1);
  EXPECT_EQ(services.stencilClears, 1);
}

}  // namespace
