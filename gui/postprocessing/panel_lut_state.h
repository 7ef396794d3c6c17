#pragma once
// The LUT state of the post-processing dock: where the LUT database lies
// ("lutdatabasepath.ini" in the product folder remembers it), the file path
// of a LUT chosen in the styles combo box, the silent selection of a combo
// entry by name, the LUT output size of the four size buttons, and the
// controls and tables the pipeline's LUT step reads (active switch, loaded
// and adjusted tables, layer mode, colour-tone colour space and 58 sliders).

#include <QString>

#include <array>
#include <memory>

#include "content/database_folders.h"
#include "services/pp_services.h"

class HDRPostProcessingDockWidget;
class HDRSlider;
class QComboBox;
class QWidget;
namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

// The database folder, the entry's text and ".cube" (the text is empty for
// an index outside the combo box).
QString GetLUTFilePath(const QComboBox* combo, int index);
// Makes current, without a change signal, each entry whose text equals
// `text`; with duplicates the last one stays selected.
void SelectLUTComboEntry(QComboBox* combo, const QString& text);
// 17, 25, 32 or 64 by the checked size buttons, a later one overriding; 17
// when none is checked.
int GetLUTCalcSize(bool size17, bool size25, bool size32, bool size64);

// The 58 LUT sliders: name part, range and the fraction of the range they
// start at (their neutral position). The getter of a slider is GetLUT +
// name part; its control m_pLUT + name part + Slider.
// clang-format off
#define VEXO_LUT_SLIDERS(X)                                                                                     \
  X(Intensity, 0, 100, 1.0f) X(Brightness, -100, 100, 0.5f) X(Contrast, -100, 100, 0.5f)                        \
  X(Saturation, -100, 100, 0.5f) X(Compression, 0, 100, 0.0f) X(Whitepoint, 50, 100, 1.0f)                      \
  X(Blackpoint, 0, 50, 0.0f) X(BalanceShadows, -100, 100, 0.5f) X(BalanceLights, -100, 100, 0.5f)               \
  X(BalanceRed, -100, 100, 0.5f) X(BalanceGreen, -100, 100, 0.5f) X(BalanceBlue, -100, 100, 0.5f)               \
  X(BalanceShadowRed, -100, 100, 0.5f) X(BalanceShadowGreen, -100, 100, 0.5f)                                   \
  X(BalanceShadowBlue, -100, 100, 0.5f) X(BalanceLightRed, -100, 100, 0.5f)                                     \
  X(BalanceLightGreen, -100, 100, 0.5f) X(BalanceLightBlue, -100, 100, 0.5f)                                    \
  X(BalanceColortemp, 1000, 14500, 0.35385185f) X(BalanceShadowColortemp, 1000, 14500, 0.35385185f)             \
  X(BalanceLightColortemp, 1000, 14500, 0.35385185f) X(BalanceHue, -180, 180, 0.5f)                             \
  X(BalanceShadowHue, -180, 180, 0.5f) X(BalanceLightHue, -180, 180, 0.5f) X(BalanceRybHue, -180, 180, 0.5f)    \
  X(BalanceShadowRybHue, -180, 180, 0.5f) X(BalanceLightRybHue, -180, 180, 0.5f)                                \
  X(ColortoneRed, -180, 180, 0.5f) X(ColortoneRedS, -100, 100, 0.5f) X(ColortoneRedV, -100, 100, 0.5f)          \
  X(ColortoneRedC, -100, 100, 0.5f) X(ColortoneYellow, -180, 180, 0.5f) X(ColortoneYellowS, -100, 100, 0.5f)    \
  X(ColortoneYellowV, -100, 100, 0.5f) X(ColortoneYellowC, -100, 100, 0.5f) X(ColortoneGreen, -180, 180, 0.5f)  \
  X(ColortoneGreenS, -100, 100, 0.5f) X(ColortoneGreenV, -100, 100, 0.5f) X(ColortoneGreenC, -100, 100, 0.5f)   \
  X(ColortoneCyan, -180, 180, 0.5f) X(ColortoneCyanS, -100, 100, 0.5f) X(ColortoneCyanV, -100, 100, 0.5f)       \
  X(ColortoneCyanC, -100, 100, 0.5f) X(ColortoneBlue, -180, 180, 0.5f) X(ColortoneBlueS, -100, 100, 0.5f)       \
  X(ColortoneBlueV, -100, 100, 0.5f) X(ColortoneBlueC, -100, 100, 0.5f) X(ColortonePurple, -180, 180, 0.5f)     \
  X(ColortonePurpleS, -100, 100, 0.5f) X(ColortonePurpleV, -100, 100, 0.5f)                                     \
  X(ColortonePurpleC, -100, 100, 0.5f) X(ProtectLights, 0, 100, 0.0f) X(ProtectMidtones, 0, 100, 0.0f)          \
  X(ProtectShadows, 0, 100, 0.0f) X(ProtectSaturation, 0, 100, 0.0f) X(ProtectSkin, 0, 100, 0.0f)               \
  X(ProtectSky, 0, 100, 0.0f) X(ProtectOrganic, 0, 100, 0.0f)
// clang-format on

enum class ELUTSlider {
#define VEXO_LUT_ENUM(name, min, max, start) name,
  VEXO_LUT_SLIDERS(VEXO_LUT_ENUM)
#undef VEXO_LUT_ENUM
      Count
};
inline constexpr int PP_LUT_SLIDERS = int(ELUTSlider::Count);
using LUTSliderValues = std::array<float, PP_LUT_SLIDERS>;

// The slider positions every slider starts at.
LUTSliderValues DefaultLUTSliderValues();
// The pipeline's adjustment record from the slider positions and the
// colour-tone colour space.
SLUTAdjustments MakeLUTAdjustments(const LUTSliderValues& values, int colortoneColorspace);

// Edge length of the largest LUT and the floats of one table (RGB triples).
inline constexpr int PP_LUT_MAX_EDGE = 64;
inline constexpr size_t PP_LUT_TABLE_FLOATS = size_t(PP_LUT_MAX_EDGE) * PP_LUT_MAX_EDGE * PP_LUT_MAX_EDGE * 3;

// The LUT controls the getters read, in their start states (active, size 17,
// first layer mode and colour space, every slider neutral), and the two
// tables. The controls are owned by a hidden holder until the LUT panel's
// layout places them.
class CLUTState {
 public:
  explicit CLUTState(HDRPostProcessingDockWidget& dock);
  ~CLUTState();

  // Edge length of the loaded LUT (0: none) and the tables.
  int m_iLUTSize = 0;
  std::unique_ptr<float[]> m_pLUTData, m_pLUTCalcData;

  QWidget* m_pHolder = nullptr;
  GUI::CPushButton* m_pLUTActiveButton = nullptr;
  GUI::CPushButton *m_pLUTSize17Button = nullptr, *m_pLUTSize25Button = nullptr, *m_pLUTSize32Button = nullptr,
                   *m_pLUTSize64Button = nullptr;
  // The method of making a LUT from an image, and the toggles of the four
  // adjustment groups and of the colour tones' three slider rows.
  GUI::CPushButton *m_pLUTType1Button = nullptr, *m_pLUTType2Button = nullptr, *m_pLUTType3Button = nullptr;
  GUI::CPushButton *m_pLUTParameterButton = nullptr, *m_pLUTBalanceButton = nullptr,
                   *m_pLUTColortoneButton = nullptr, *m_pLUTProtectButton = nullptr;
  GUI::CPushButton *m_pLUTColortoneSaturationButton = nullptr, *m_pLUTColortoneBrightnessButton = nullptr,
                   *m_pLUTColortoneContrastButton = nullptr;
  GUI::CComboBox* m_pLUTLayerComboBox = nullptr;
  GUI::CComboBox* m_pLUTColortoneColorspaceComboBox = nullptr;
  GUI::CComboBox* m_pLUTComboBox = nullptr;
#define VEXO_LUT_MEMBER(name, min, max, start) HDRSlider* m_pLUT##name##Slider = nullptr;
  VEXO_LUT_SLIDERS(VEXO_LUT_MEMBER)
#undef VEXO_LUT_MEMBER

  HDRSlider* slider(ELUTSlider which) const { return m_apSliders[size_t(which)]; }
  bool IsLUTActive() const;
  int GetLUTCalcSize() const;
  int GetLUTLayerMode() const;
  int GetLUTColortoneColorspace() const;
  LUTSliderValues SliderValues() const;

 private:
  std::array<HDRSlider*, PP_LUT_SLIDERS> m_apSliders{};
};
