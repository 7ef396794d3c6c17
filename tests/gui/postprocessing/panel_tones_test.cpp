// Grey conversion, colour tones and the preset-opacity hint.

#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "panel_fixture.h"
#include "postprocessing/panel_tones.h"

namespace {

using panel_test::PanelTest;

TEST(ColorTones, WheelColoursOfTheHue) {
  struct {
    float hue;
    float rgb[3];
    float opposite[3];
  } const cases[] = {
      {0.0f, {1.0f, 0.1f, 0.1f}, {0.1f, 1.0f, 1.0f}},        {1.0f, {1.0f, 0.1f, 0.1f}, {0.1f, 1.0f, 1.0f}},
      {1.0f / 6.0f, {1.0f, 1.0f, 0.1f}, {0.1f, 0.1f, 1.0f}}, {0.25f, {0.55f, 1.0f, 0.1f}, {0.55f, 0.1f, 1.0f}},
      {0.75f, {0.55f, 0.1f, 1.0f}, {0.55f, 1.0f, 0.1f}},
  };
  for (const auto& c : cases) {
    float r, g, b, r2, g2, b2;
    ColorToneValues(c.hue, &r, &g, &b, &r2, &g2, &b2);
    EXPECT_NEAR(r, c.rgb[0], 1e-5f) << c.hue;
    EXPECT_NEAR(g, c.rgb[1], 1e-5f) << c.hue;
    EXPECT_NEAR(b, c.rgb[2], 1e-5f) << c.hue;
    EXPECT_NEAR(r2, c.opposite[0], 1e-5f) << c.hue;
    EXPECT_NEAR(g2, c.opposite[1], 1e-5f) << c.hue;
    EXPECT_NEAR(b2, c.opposite[2], 1e-5f) << c.hue;
  }
  ColorToneValues(0.5f, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);  // every output may be null
}

TEST(ColorTones, SaturationGrooveOfRedRunsFromGreyToRed) {
  // (149, 146, 146) to (252, 24, 24)
  EXPECT_EQ(ColorTonesGradient(1.0f, 0.1f, 0.1f), QStringLiteral("stop:0.0 #959292, stop:1.0 #fc1818"));
}

class TonesTest : public PanelTest {};

TEST_F(TonesTest, ColourFiltersSetTheSlidersAndReachEveryTile) {
  MakeDock();
  CGreyConversionPanel* p = dock->greyConversionPanel();
  EXPECT_FALSE(p->m_pGreyScaleResetButton->isEnabled());
  EXPECT_FLOAT_EQ(p->m_pGreyScaleColorSlider->relativeValue(), 0.5f);
  struct {
    GUI::CPushButton* button;
    float colour, saturation;
    bool reset;
  } const cases[] = {
      {p->m_pGreyScaleRedButton, 0.0f, 1.0f / 3.0f, true},
      {p->m_pGreyScaleWhiteButton, 0.5f, 0.0f, false},
      {p->m_pGreyScaleCyanButton, 0.5f, 1.0f / 3.0f, true},
      {p->m_pGreyScaleOrangeButton, 30.0f / 360.0f, 1.0f / 3.0f, true},
      {p->m_pGreyScaleBlueButton, 240.0f / 360.0f, 1.0f / 3.0f, true},
      {p->m_pGreyScalePurpleButton, 300.0f / 360.0f, 1.0f / 3.0f, true},
      {p->m_pGreyScaleResetButton, 0.5f, 0.0f, false},
  };
  for (const auto& c : cases) {
    const int before = updates;
    c.button->setEnabled(true);
    c.button->click();
    EXPECT_NEAR(p->m_pGreyScaleColorSlider->relativeValue(), c.colour, 1e-6f);
    EXPECT_NEAR(p->m_pGreyScaleIntensitySlider->relativeValue(), c.saturation, 1e-6f);
    EXPECT_EQ(p->m_pGreyScaleResetButton->isEnabled(), c.reset);
    EXPECT_EQ(updates, before + 1);  // once, not once per slider
    EXPECT_FLOAT_EQ(preset.m_fGreyScaleColor, p->m_pGreyScaleColorSlider->relativeValue());
    for (auto& t : services.tiles) {
      EXPECT_FLOAT_EQ(t->m_fGreyScaleColor, p->m_pGreyScaleColorSlider->relativeValue());
      EXPECT_FLOAT_EQ(t->m_fGreyScaleSaturation, p->m_pGreyScaleIntensitySlider->relativeValue());
    }
  }
  EXPECT_TRUE(host.usage.contains(QStringLiteral("0471_ColorFilterRed")));
  EXPECT_TRUE(host.usage.contains(QStringLiteral("0478_ColorFilterReset")));
}

TEST_F(TonesTest, OneStepOfIntensityEnablesTheResetAndWorksWithoutAPreset) {
  MakeDock(false);
  CGreyConversionPanel* p = dock->greyConversionPanel();
  p->m_pGreyScaleIntensitySlider->setSliderValue(1);
  Q_EMIT p->m_pGreyScaleIntensitySlider->valueUpdated();
  EXPECT_TRUE(p->m_pGreyScaleResetButton->isEnabled());
  for (auto& t : services.tiles) EXPECT_NEAR(t->m_fGreyScaleSaturation, 1.0f / 300.0f, 1e-6f);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(host.previews, 1);
  EXPECT_EQ(host.usage.last(), QStringLiteral("0480_ColorFilterIntensity"));
}

TEST_F(TonesTest, ToneButtonsSetShowAndResetTheSliders) {
  MakeDock();
  CColorTonesPanel* p = dock->colorTonesPanel();
  EXPECT_FALSE(p->m_pColorTonesResetButton->isEnabled());
  EXPECT_TRUE(p->m_pColorTonesHueSlider->isHidden());
  p->m_pColorTonesButtons[2]->click();
  EXPECT_TRUE(p->m_pColorTonesButtons[2]->isChecked());
  EXPECT_FLOAT_EQ(p->m_pColorTonesOpacitySlider->relativeValue(), 0.5f);
  EXPECT_FLOAT_EQ(p->m_pColorTonesSaturationSlider->relativeValue(), 0.35f);
  EXPECT_FLOAT_EQ(p->m_pColorTonesHueSlider->relativeValue(), 0.25f);
  EXPECT_FALSE(p->m_pColorTonesHueSlider->isHidden());
  EXPECT_TRUE(p->m_pColorTonesResetButton->isEnabled());
  // A double click returns a moved slider to the toning's value.
  p->m_pColorTonesSaturationSlider->setRelativeValue(0.8f);
  p->m_pColorTonesSaturationSlider->resetToDefault();
  EXPECT_FLOAT_EQ(p->m_pColorTonesSaturationSlider->relativeValue(), 0.35f);
  // Moving a slider keeps the toning and recomputes once.
  const int before = updates;
  Q_EMIT p->m_pColorTonesHueSlider->valueUpdated();
  EXPECT_TRUE(p->m_pColorTonesButtons[2]->isChecked());
  EXPECT_EQ(updates, before + 1);
  // A second tone button replaces the first.
  p->m_pColorTonesButtons[0]->click();
  EXPECT_FALSE(p->m_pColorTonesButtons[2]->isChecked());
  EXPECT_NEAR(p->m_pColorTonesHueSlider->relativeValue(), 24.0f / 360.0f, 1e-6f);
  p->m_pColorTonesResetButton->click();
  for (GUI::CPushButton* b : p->m_pColorTonesButtons) EXPECT_FALSE(b->isChecked());
  EXPECT_FLOAT_EQ(p->m_pColorTonesOpacitySlider->relativeValue(), 0.0f);
  EXPECT_TRUE(p->m_pColorTonesHueSlider->isHidden());
  EXPECT_FALSE(p->m_pColorTonesResetButton->isEnabled());
}

TEST_F(TonesTest, OpacityHintOncePerRunAndOnlyWithInformationDialogs) {
  MakeDock();
  ResetPresetOpacityHint();
  HDRSlider* s = dock->m_pPPIntensitySlider;
  EXPECT_FALSE(ShowPresetOpacityHint(*dock, s));  // at its default
  s->setRelativeValue(0.8f);
  options.information = false;
  EXPECT_FALSE(ShowPresetOpacityHint(*dock, s));
  options.information = true;
  prompt.queueYes();
  EXPECT_TRUE(ShowPresetOpacityHint(*dock, s));
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].strTitle, QStringLiteral("Preset Deckkraft verändert"));
  EXPECT_FALSE(ShowPresetOpacityHint(*dock, s));
  ResetPresetOpacityHint();
}

}  // namespace
