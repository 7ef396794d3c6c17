#pragma once
// The virtual-detail panel: eight material categories, a strength, a
// protection mask and seven hue weights, with a preset combo box that sets
// categories and sliders at once. The pipeline's micro-structure step runs
// its operator once per checked category with these values. Also the shared
// protection-mask option list.

#include <array>
#include <cstdint>

#include "postprocessing/panel_common.h"

class HDRSlider;
class QComboBox;
class QGroupBox;
class QLabel;

namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

// Appends the 122 protection masks (item data = mask id) with separators
// between their groups; nothing for a null box.
void FillProtectMaskComboBox(QComboBox* combo);

// A virtual-detail preset: checked categories (bit N-1 for button N) and the
// eight slider positions, strength first.
struct SVirtualDetailPreset {
  const char* text;
  uint32_t uiCategories;
  float afValues[8];
};
inline constexpr int PP_VD_PRESETS = 25;
extern const SVirtualDetailPreset kVirtualDetailPresets[PP_VD_PRESETS];

class CVirtualDetailPanel : public CDockPanel {
  Q_OBJECT
 public:
  explicit CVirtualDetailPanel(HDRPostProcessingDockWidget& dock);
  void InitializeVirtualDetailArea();
  void BuildVirtualDetailSliders(QVBoxLayout* column);
  void ResetVirtualDetail();
  void UpdateVirtualDetailWidgetsEnabled();
  uint32_t GetVirtualDetailCategories() const;
  void GetVirtualDetailValues(float* strength, float* grey, float* red, float* yellow, float* green, float* cyan,
                              float* blue, float* purple) const;
  std::array<float, 8> VirtualDetailValues() const;
  bool IsVirtualDetailActive() const;
  // Item data of the protection combo box's current entry (0: none).
  int GetVirtualDetailMaskMode() const;

  QGroupBox* m_pVirtualDetailGroupBox = nullptr;
  GUI::CPushButton* m_pVirtualDetailResetButton = nullptr;
  GUI::CComboBox* m_pVirtualDetailComboBox = nullptr;
  GUI::CPushButton* m_pVirtualDetailCatButtons[8] = {};  // m_pVirtualDetailCat1Button .. Cat8
  HDRSlider* m_pVirtualDetailStrengthSlider = nullptr;
  QLabel* m_pVirtualDetailProtectSpacerLabel = nullptr;
  QLabel* m_pVirtualDetailProtectLabel = nullptr;
  GUI::CComboBox* m_pVirtualDetailProtectComboBox = nullptr;
  QLabel* m_pVirtualDetailColorSpacerLabel = nullptr;
  QLabel* m_pVirtualDetailColorLabel = nullptr;
  // Grey, red, yellow, green, cyan, blue, purple.
  HDRSlider* m_pVirtualDetailHueSliders[7] = {};
  // 0 the strength slider, 1..7 the hue sliders.
  HDRSlider* Slider(int i) const {
    return i == 0 ? m_pVirtualDetailStrengthSlider : m_pVirtualDetailHueSliders[i - 1];
  }

 public Q_SLOTS:
  void virtualDetailResetButtonClicked();
  void virtualDetailComboBoxChanged(int index);
  void virtualDetailCatButtonClicked();
  void virtualDetailSliderChanged();
  void virtualDetailProtectComboBoxChanged(int index);
};
