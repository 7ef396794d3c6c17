// The interface style window, the tone-mapping style window and the
// texture selector.

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QCheckBox>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "windows/style_window.h"
#include "windows/texture_selector.h"

TEST(StyleSelectWindow, DiscardKeepsTheValuesConfirmTakesTheFieldColour) {
  HDRStyleSelectWindow w(nullptr);
  w.setCurrentStyle(0x123456, true);
  w.show();
  EXPECT_FALSE(w.m_pBrightCheckBox->isChecked());  // 0x12 + 0x34 + 0x56 < 384
  w.m_pBorderCheckBox->click();
  w.discardClicked();
  EXPECT_EQ(w.m_iStyleColor, 0x123456);
  EXPECT_TRUE(w.m_bStyleBorder);

  w.setCurrentStyle(0xC0C0C0, false);
  w.show();
  EXPECT_TRUE(w.m_pBrightCheckBox->isChecked());
  w.styleColorSelected(0.25f, 0.1f);
  const int picked = w.m_iSelectedColor;
  w.confirmClicked();
  EXPECT_EQ(w.m_iStyleColor, picked);
}

TEST(StyleSelectWindow, EdgeClicksReportInsideTheField) {
  EXPECT_FLOAT_EQ(HDRStyleColorLabel::Fraction(0, 350), 0.001f);
  EXPECT_FLOAT_EQ(HDRStyleColorLabel::Fraction(350, 350), 0.999f);
  EXPECT_FLOAT_EQ(HDRStyleColorLabel::Fraction(175, 350), 0.5f);
}

TEST(TMStyleWindow, TheFourthButtonGivesThreeAndClosingGivesMinusOne) {
  HDRTMStyleWindow w(nullptr);
  w.show();
  EXPECT_EQ(w.m_iSelectedStyle, -1);
  w.m_pTMStyleButton[3]->click();
  EXPECT_EQ(w.m_iSelectedStyle, 3);
  EXPECT_FALSE(w.isVisible());
  w.show();
  w.close();
  EXPECT_EQ(w.m_iSelectedStyle, -1);
}

TEST(TextureSelector, GridsFollowTheScreenAndTheRange) {
  const auto layouts = CTextureSelector::ComputeLayouts(1344, 756);
  EXPECT_EQ(layouts[0].iSize, 438);
  EXPECT_EQ(layouts[0].iSpacing, 5);
  EXPECT_EQ(CTextureSelector::ChooseLayout(layouts, 3), 0);
  EXPECT_EQ(CTextureSelector::ChooseLayout(layouts, 13), 6);
  EXPECT_EQ(CTextureSelector::ChooseLayout(layouts, 80), 16);
  // A screen too small for a grid leaves it empty.
  const auto tiny = CTextureSelector::ComputeLayouts(20, 20);
  EXPECT_EQ(tiny[16].capacity(), 0);
}

TEST(TextureSelector, AnInvalidRangeReturnsTheValueWithoutShowing) {
  CTextureSelector selector(nullptr);
  selector.m_screenGeometry = [] { return QRect(0, 0, 1920, 1080); };
  QSlider slider;
  slider.setRange(-1, 5);
  slider.setValue(2);
  EXPECT_EQ(selector.SelectTexture(&slider), 2);
  EXPECT_EQ(selector.m_iAvailableWidth, 1344);
  EXPECT_EQ(selector.m_iAvailableHeight, 756);
}

TEST(TextureSelector, ClosingWithoutAPressReturnsTheSliderValue) {
  GUI::CScopedGuiServices gui;
  GUI::CScriptedPrompt prompt;
  gui.services.pPrompt = &prompt;
  CTextureSelector selector(nullptr);
  selector.m_screenGeometry = [] { return QRect(0, 0, 1920, 1080); };
  QSlider slider;
  slider.setRange(0, 12);
  slider.setValue(4);
  int visible = -1;
  prompt.queueWindow(
      [&](QDialog&) {
        visible = 0;
        for (auto& row : selector.m_pTextureButton)
          for (GUI::CPushButton* b : row) visible += b->isVisibleTo(&selector) ? 1 : 0;
      },
      QDialog::Rejected);
  EXPECT_EQ(selector.SelectTexture(&slider), 4);
  EXPECT_EQ(selector.m_iLayout, 6);
  EXPECT_EQ(visible, 15);
}
