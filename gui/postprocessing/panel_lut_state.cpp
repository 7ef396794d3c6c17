#include "postprocessing/panel_lut_state.h"

#include <QComboBox>
#include <QIcon>
#include <QSettings>

#include <new>

#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/pp_dock.h"
#include "util/desktop_utils.h"
#include "core/settings_file.h"

namespace {

struct SLUTSliderRow {
  const char* name;
  int min, max;
  float start;
};

constexpr SLUTSliderRow kSliderRows[PP_LUT_SLIDERS] = {
#define VEXO_LUT_ROW(name, min, max, start) {#name, min, max, start},
    VEXO_LUT_SLIDERS(VEXO_LUT_ROW)
#undef VEXO_LUT_ROW
};

}  // namespace

QString GetLUTFilePath(const QComboBox* combo, int index) {
  const QString text = combo && index >= 0 && index < combo->count() ? combo->itemText(index) : QString();
  return GetLUTDatabasePath() + text + QStringLiteral(".cube");
}

void SelectLUTComboEntry(QComboBox* combo, const QString& text) {
  if (!combo) return;
  const bool blocked = combo->blockSignals(true);
  for (int i = 0; i < combo->count(); ++i)
    if (combo->itemText(i) == text) combo->setCurrentIndex(i);
  combo->blockSignals(blocked);
}

int GetLUTCalcSize(bool size17, bool size25, bool size32, bool size64) {
  int size = 17;
  if (size17) size = 17;
  if (size25) size = 25;
  if (size32) size = 32;
  if (size64) size = 64;
  return size;
}

LUTSliderValues DefaultLUTSliderValues() {
  LUTSliderValues v{};
  for (int i = 0; i < PP_LUT_SLIDERS; ++i) v[size_t(i)] = kSliderRows[i].start;
  return v;
}

SLUTAdjustments MakeLUTAdjustments(const LUTSliderValues& v, int colortoneColorspace) {
  const auto at = [&v](ELUTSlider s) { return v[size_t(s)]; };
  using S = ELUTSlider;
  SLUTAdjustments a;
  a.intensity = at(S::Intensity);
  a.brightness = at(S::Brightness);
  a.contrast = at(S::Contrast);
  a.saturation = at(S::Saturation);
  a.compression = at(S::Compression);
  a.whitepoint = at(S::Whitepoint);
  a.blackpoint = at(S::Blackpoint);
  a.balanceShadows = at(S::BalanceShadows);
  a.balanceLights = at(S::BalanceLights);
  a.balanceRed = at(S::BalanceRed);
  a.balanceGreen = at(S::BalanceGreen);
  a.balanceBlue = at(S::BalanceBlue);
  a.balanceColortemp = at(S::BalanceColortemp);
  a.balanceHue = at(S::BalanceHue);
  a.balanceRybHue = at(S::BalanceRybHue);
  a.shadowRed = at(S::BalanceShadowRed);
  a.shadowGreen = at(S::BalanceShadowGreen);
  a.shadowBlue = at(S::BalanceShadowBlue);
  a.shadowColortemp = at(S::BalanceShadowColortemp);
  a.shadowHue = at(S::BalanceShadowHue);
  a.shadowRybHue = at(S::BalanceShadowRybHue);
  a.lightRed = at(S::BalanceLightRed);
  a.lightGreen = at(S::BalanceLightGreen);
  a.lightBlue = at(S::BalanceLightBlue);
  a.lightColortemp = at(S::BalanceLightColortemp);
  a.lightHue = at(S::BalanceLightHue);
  a.lightRybHue = at(S::BalanceLightRybHue);
  a.colortoneColorspace = colortoneColorspace;
  // Hue, saturation, value and contrast of the six colours lie in table order.
  for (int i = 0; i < 24; ++i) a.colortone[size_t(i)] = v[size_t(int(S::ColortoneRed) + i)];
  a.protectLights = at(S::ProtectLights);
  a.protectMidtones = at(S::ProtectMidtones);
  a.protectShadows = at(S::ProtectShadows);
  a.protectSaturation = at(S::ProtectSaturation);
  a.protectSkin = at(S::ProtectSkin);
  a.protectSky = at(S::ProtectSky);
  a.protectOrganic = at(S::ProtectOrganic);
  return a;
}

CLUTState::CLUTState(HDRPostProcessingDockWidget& dock)
    : m_pLUTData(new (std::nothrow) float[PP_LUT_TABLE_FLOATS]()),
      m_pLUTCalcData(new (std::nothrow) float[PP_LUT_TABLE_FLOATS]()) {
  m_pHolder = new QWidget(&dock);
  m_pHolder->hide();
  const auto button = [this](const char* icon, bool checked) {
    auto* b = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(icon)), QString(), m_pHolder);
    b->setCheckable(true);
    b->setChecked(checked);
    return b;
  };
  m_pLUTActiveButton = button("LUTView", true);
  m_pLUTSize17Button = button("LUTSize17", true);
  m_pLUTSize25Button = button("LUTSize25", false);
  m_pLUTSize32Button = button("LUTSize32", false);
  m_pLUTSize64Button = button("LUTSize64", false);
  m_pLUTType1Button = button("LUTType1", false);
  m_pLUTType2Button = button("LUTType2", true);
  m_pLUTType3Button = button("LUTType3", false);
  m_pLUTParameterButton = button("LUTShowValuesOff", true);
  m_pLUTBalanceButton = button("LUTShowValuesOff", false);
  m_pLUTColortoneButton = button("LUTShowValuesOff", false);
  m_pLUTProtectButton = button("LUTShowValuesOff", false);
  m_pLUTColortoneSaturationButton = button("LUTcolortoneSaturation", false);
  m_pLUTColortoneBrightnessButton = button("LUTcolortoneBrightness", false);
  m_pLUTColortoneContrastButton = button("LUTcolortoneContrast", false);
  dock.m_pLUTType1Button = m_pLUTType1Button;
  dock.m_pLUTType2Button = m_pLUTType2Button;
  dock.m_pLUTType3Button = m_pLUTType3Button;
  dock.m_pLUTParameterButton = m_pLUTParameterButton;
  dock.m_pLUTBalanceButton = m_pLUTBalanceButton;
  dock.m_pLUTColortoneButton = m_pLUTColortoneButton;
  dock.m_pLUTProtectButton = m_pLUTProtectButton;
  m_pLUTLayerComboBox = new GUI::CComboBox(m_pHolder, false);
  HDRPostProcessingDockWidget::FillBlendModeComboBox(m_pLUTLayerComboBox);
  m_pLUTLayerComboBox->setCurrentIndex(0);
  m_pLUTColortoneColorspaceComboBox = new GUI::CComboBox(m_pHolder, false);
  m_pLUTColortoneColorspaceComboBox->addItem(PPPanel::Tr("Colortone Colorspace HSL"));
  m_pLUTColortoneColorspaceComboBox->addItem(PPPanel::Tr("Colortone Colorspace HSV"));
  m_pLUTColortoneColorspaceComboBox->setCurrentIndex(0);
  m_pLUTComboBox = new GUI::CComboBox(m_pHolder, false);
  HDRSlider** members[PP_LUT_SLIDERS] = {
#define VEXO_LUT_ADDRESS(name, min, max, start) &m_pLUT##name##Slider,
      VEXO_LUT_SLIDERS(VEXO_LUT_ADDRESS)
#undef VEXO_LUT_ADDRESS
  };
  for (int i = 0; i < PP_LUT_SLIDERS; ++i) {
    const SLUTSliderRow& r = kSliderRows[i];
    // The name part is the slider's key; its wording comes from the translation.
    auto* s = PPPanel::NewSlider(m_pHolder, PPPanel::Tr(r.name), QString::number(r.min), QString::number(r.max),
                                 QString(), r.min, r.max, 1, QString(), nullptr);
    s->setRelativeValue(r.start);
    s->setRelativeDefaultValue(r.start);
    *members[i] = s;
    m_apSliders[size_t(i)] = s;
  }
}

CLUTState::~CLUTState() = default;

bool CLUTState::IsLUTActive() const { return m_pLUTActiveButton->isChecked(); }

int CLUTState::GetLUTCalcSize() const {
  return ::GetLUTCalcSize(m_pLUTSize17Button->isChecked(), m_pLUTSize25Button->isChecked(),
                          m_pLUTSize32Button->isChecked(), m_pLUTSize64Button->isChecked());
}

int CLUTState::GetLUTLayerMode() const { return m_pLUTLayerComboBox->currentData().toInt(); }

int CLUTState::GetLUTColortoneColorspace() const { return m_pLUTColortoneColorspaceComboBox->currentIndex(); }

LUTSliderValues CLUTState::SliderValues() const {
  LUTSliderValues v{};
  for (int i = 0; i < PP_LUT_SLIDERS; ++i) v[size_t(i)] = m_apSliders[size_t(i)]->relativeValue();
  return v;
}
