#pragma once
// The structure-detection panel ("Struktur-Assistent": scene types with up to
// four region classes, their strengths and a smoothing value) and the
// light-effect group of multiple tone mapping with its detail protection.

#include "postprocessing/panel_common.h"

class HDRSlider;
class QGroupBox;
class QPushButton;
class QWidget;

namespace GUI {
class CPushButton;
}

inline constexpr int PP_STRUCTURE_TYPES = 11;

// What a structure type sets on the four class sliders.
struct SStructureClass {
  const char* label;
  const char* colour;  // groove end colour, null: no gradient
  int iClassColour;    // 0xRRGGBB, -1: kept from the previous type
};
struct SStructureType {
  SStructureClass classes[4];
  bool bFourth;  // the fourth slider is shown
};
extern const SStructureType kStructureTypes[PP_STRUCTURE_TYPES];

class CStructurePanel : public CDockPanel {
  Q_OBJECT
 public:
  explicit CStructurePanel(HDRPostProcessingDockWidget& dock);
  void InitializeStructureDetection();
  void InitializeMultipleTonemapping();

  int GetStructureType() const;
  void UpdateStructureTypeButtons(int type);
  void SetStructureDetectionValues(float smooth, float v1, float v2, float v3, float v4);
  // The multiple tone mapping's mode as its buttons show it (0 daylight, 1
  // dusk, 2 night), and the buttons set to a mode.
  int TonemappingMultipleMode() const { return m_iTonemappingMultipleMode; }
  void UpdateTonemappingMultipleButtons(int mode);
  // The parameter set the preset tiles receive.
  SStructureDetection CurrentStructureDetection() const;

  QGroupBox* m_pStructureGroupBox = nullptr;
  GUI::CPushButton* m_pStructureTypeButtons[PP_STRUCTURE_TYPES] = {};
  GUI::CPushButton* m_pStructureShowButton = nullptr;
  GUI::CPushButton* m_pStructureZeroButton = nullptr;
  GUI::CPushButton* m_pStructureFullButton = nullptr;
  QWidget* m_pStructureSeparator1 = nullptr;
  QWidget* m_pStructureSeparator2 = nullptr;
  HDRSlider* m_pStructureSmoothSlider = nullptr;
  HDRSlider* m_pStructureValueSliders[4] = {};
  float m_fStructureRecoverValues[PP_STRUCTURE_TYPES][4];
  uint32_t m_uiStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

  QGroupBox* m_pTonemappingMultipleGroupBox = nullptr;
  QPushButton* m_pTonemappingMultipleDaylightButton = nullptr;
  QPushButton* m_pTonemappingMultipleDuskButton = nullptr;
  QPushButton* m_pTonemappingMultipleNightButton = nullptr;
  HDRSlider* m_pTonemappingEdgeProtectSlider = nullptr;

 public Q_SLOTS:
  void structureTypButtonClicked();
  void structureTypToZeroButtonClicked();
  void structureTypToFullButtonClicked();
  void structureSliderChanged();
  void tonemappingMultipleButtonClicked();
  void tonemappingEdgeProtectSliderClicked();

 private:
  void StoreValues(int type);
  void Report() const;
  void SetAllValues(float v);
  int m_iTonemappingMultipleMode = 0;  // the buttons' mode (daylight at the start)
};
