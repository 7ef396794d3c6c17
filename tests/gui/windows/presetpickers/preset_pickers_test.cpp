// The gradient and grain pickers: a click gives the preset's index and
// closes; every showing starts without a choice.
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "kit/pushbutton.h"
#include "windows/presetpickers/preset_pickers.h"

template <typename Window>
void ExpectPicksByIndex(Window& window, int presets) {
  for (const int pick : {0, presets - 1}) {
    window.show();
    EXPECT_EQ(window.m_iChosenPreset, -1);
    window.m_pPresetButton[size_t(pick)]->click();
    EXPECT_EQ(window.m_iChosenPreset, pick);
    EXPECT_FALSE(window.isVisible());
  }
  // Closed without a choice after an earlier one: -1 again.
  window.show();
  window.reject();
  EXPECT_EQ(window.m_iChosenPreset, -1);
}

TEST(PresetPickers, GradientGridOfEightyEightGivesTheClickedIndex) {
  HDRGradientWindow window(nullptr);
  EXPECT_EQ(window.objectName(), QStringLiteral("gradient_window"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Select a Gradient Preset"));
  EXPECT_EQ(window.m_pPresetButton.front()->size(), QSize(72, 72));
  ExpectPicksByIndex(window, HDRGradientWindow::kPresets);
  window.show();
  window.m_pCloseButton->click();
  EXPECT_EQ(window.m_iChosenPreset, -1);
}

TEST(PresetPickers, GrainStylesGiveZeroAndOne) {
  HDRGrainDefaultWindow window(nullptr);
  EXPECT_EQ(window.objectName(), QStringLiteral("graindefault_window"));
  EXPECT_EQ(window.m_pPresetNameLabel[1]->text(), QStringLiteral("GrainDefault 2 Name"));
  EXPECT_EQ(window.m_pPresetButton[0]->size(), QSize(504, 384));
  ExpectPicksByIndex(window, HDRGrainDefaultWindow::kPresets);
}
