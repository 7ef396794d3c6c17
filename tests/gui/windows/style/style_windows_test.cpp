// The interface style window, the tone-mapping style window and the
// texture selector.

#include <QAbstractSlider>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "core/buffers.h"
#include "mp_types.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "windows/style/style_window.h"
#include "windows/texture/texture_selector.h"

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

TEST(TextureSelector, OnlyTheCurrentTextureCarriesTheFrame) {
  // Three plain-coloured textures in slots 0..2.
  for (int slot = 0; slot < 3; ++slot) {
    ASSERT_EQ(MP_UI_AllocTexture(slot, 4, 4, 3, 4), MP_SUCCESS);
    auto* p = static_cast<uint8_t*>(MP_UI_GetTexturePixels(slot));
    for (int i = 0; i < 48; ++i) p[i] = uint8_t(40 + 60 * slot);
  }
  GUI::CScopedGuiServices gui;
  GUI::CScriptedPrompt prompt;
  gui.services.pPrompt = &prompt;
  CTextureSelector selector(nullptr);
  selector.m_screenGeometry = [] { return QRect(0, 0, 1920, 1080); };
  QSlider slider;
  slider.setRange(0, 2);
  slider.setValue(1);
  std::vector<QImage> thumbs;
  prompt.queueWindow(
      [&](QDialog&) {
        for (int c = 0; c < 3; ++c) {
          GUI::CPushButton* b = selector.m_pTextureButton[0][c];
          EXPECT_TRUE(b->isEnabled());
          thumbs.push_back(b->icon().pixmap(b->iconSize()).toImage());
        }
        ASSERT_NE(selector.m_pButtonGroup->button(2), nullptr);
        selector.m_pButtonGroup->button(2)->click();
      },
      QDialog::Rejected);
  EXPECT_EQ(selector.SelectTexture(&slider), 2);
  ASSERT_EQ(thumbs.size(), 3u);
  const int s = selector.m_Layouts[0].iSize;
  EXPECT_EQ(s, 438);
  for (int c = 0; c < 3; ++c) {
    const QImage& t = thumbs[size_t(c)];
    ASSERT_FALSE(t.isNull());
    const QRgb corner = t.pixel(0, 0), inside = t.pixel(t.width() / 2, t.height() / 2);
    if (c == 1) EXPECT_NE(corner, inside) << "framed";
    else EXPECT_EQ(corner, inside) << c;
  }
  for (int slot = 0; slot < 3; ++slot) MP_UI_ReleaseTexture(slot);
}
