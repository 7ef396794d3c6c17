#pragma once
// The whole-preset tone panels of the dock: grey conversion with its colour
// filters, the colour tonings, and the preset-opacity hint.

#include "postprocessing/panel_common.h"

class HDRSlider;
class QGroupBox;

namespace GUI {
class CPushButton;
}

// The tone colour of a hue position (0..1) on the six-colour wheel, and of
// its opposite hue; every out-parameter may be null.
void ColorToneValues(float hue, float* r, float* g, float* b, float* r2, float* g2, float* b2);
// The saturation slider's groove for a tone colour: from the nearly grey tint
// to the saturated form.
QString ColorTonesGradient(float r, float g, float b);

class CGreyConversionPanel : public CDockPanel {
  Q_OBJECT
 public:
  explicit CGreyConversionPanel(HDRPostProcessingDockWidget& dock);
  void InitializeGreyConversion();
  void UpdateGreyScaleResetButton();

  QGroupBox* m_pGreyScaleGroupBox = nullptr;
  GUI::CPushButton* m_pGreyScaleResetButton = nullptr;
  GUI::CPushButton* m_pGreyScaleWhiteButton = nullptr;
  GUI::CPushButton* m_pGreyScaleRedButton = nullptr;
  GUI::CPushButton* m_pGreyScaleOrangeButton = nullptr;
  GUI::CPushButton* m_pGreyScaleYellowButton = nullptr;
  GUI::CPushButton* m_pGreyScaleGreenButton = nullptr;
  GUI::CPushButton* m_pGreyScaleCyanButton = nullptr;
  GUI::CPushButton* m_pGreyScaleBlueButton = nullptr;
  GUI::CPushButton* m_pGreyScalePurpleButton = nullptr;
  HDRSlider* m_pGreyScaleColorSlider = nullptr;
  HDRSlider* m_pGreyScaleIntensitySlider = nullptr;

 public Q_SLOTS:
  void GreyScaleChanged();
  void farbfilterButtonClicked();
  void greyScaleColorSliderChanged();
  void greyScaleIntensitySliderChanged();
};

class CColorTonesPanel : public CDockPanel {
  Q_OBJECT
 public:
  explicit CColorTonesPanel(HDRPostProcessingDockWidget& dock);
  void InitializeColorTones();
  // The tone colour of the hue slider and of the opposite hue.
  void GetColorToneValues(float* r, float* g, float* b, float* r2, float* g2, float* b2) const;
  void UpdateColorTonesControls();
  void UpdateColorTonesGradient();

  QGroupBox* m_pColorTonesGroupBox = nullptr;
  GUI::CPushButton* m_pColorTonesResetButton = nullptr;
  GUI::CPushButton* m_pColorTonesButtons[8] = {};
  HDRSlider* m_pColorTonesOpacitySlider = nullptr;
  HDRSlider* m_pColorTonesSaturationSlider = nullptr;
  HDRSlider* m_pColorTonesHueSlider = nullptr;

 public Q_SLOTS:
  void colortonesButtonClicked();
  void ColorTonesChanged();
};

// The hint shown once per run when the preset opacity leaves its default.
// True when it was shown now.
bool ShowPresetOpacityHint(HDRPostProcessingDockWidget& dock, HDRSlider* opacity);
void ResetPresetOpacityHint();
