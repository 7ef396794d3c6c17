#include "postprocessing/panel_tones.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "core/engine.h"
#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock.h"

using PPPanel::Large;
using PPPanel::SetSilently;
using PPPanel::TipKey;
using PPPanel::Tr;

namespace {

constexpr float kToneWheel[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                    {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

void WheelColour(float h, float* out) {
  const float x = 6.0f * h;
  const int i = int(x);
  const float f = x - std::floor(x);
  const int a = ((i % 6) + 6) % 6, b = (((i + 1) % 6) + 6) % 6;
  for (int c = 0; c < 3; ++c) out[c] = (1.0f - f) * kToneWheel[a][c] + f * kToneWheel[b][c];
}

// Colour filters: usage code, colour and saturation position (reset first).
struct SColourFilter {
  GUI::CPushButton* CGreyConversionPanel::*member;
  const char* icon;
  const char* tip;
  const char* usage;
  float colour;
  float saturation;
};
const SColourFilter kColourFilters[9] = {
    {&CGreyConversionPanel::m_pGreyScaleResetButton, "FarbfilterToDefault", "Tooltip Farbfilter Reset",
     "0478_ColorFilterReset", 0.5f, 0.0f},
    {&CGreyConversionPanel::m_pGreyScaleWhiteButton, "Farbfilter_weiss", "Tooltip Farbfilter weiss",
     "0470_ColorFilterWhite", 0.5f, 0.0f},
    {&CGreyConversionPanel::m_pGreyScaleRedButton, "Farbfilter_rot", "Tooltip Farbfilter rot",
     "0471_ColorFilterRed", 0.0f, 0.333f},
    {&CGreyConversionPanel::m_pGreyScaleOrangeButton, "Farbfilter_orange", "Tooltip Farbfilter orange",
     "0472_ColorFilterOrange", 1.0f / 12.0f, 0.333f},
    {&CGreyConversionPanel::m_pGreyScaleYellowButton, "Farbfilter_gelb", "Tooltip Farbfilter gelb",
     "0473_ColorFilterYellow", 1.0f / 6.0f, 0.333f},
    {&CGreyConversionPanel::m_pGreyScaleGreenButton, "Farbfilter_grun", "Tooltip Farbfilter grun",
     "0474_ColorFilterGreen", 1.0f / 3.0f, 0.333f},
    {&CGreyConversionPanel::m_pGreyScaleCyanButton, "Farbfilter_cyan", "Tooltip Farbfilter cyan",
     "0475_ColorFilterCyan", 0.5f, 0.333f},
    {&CGreyConversionPanel::m_pGreyScaleBlueButton, "Farbfilter_blau", "Tooltip Farbfilter blau",
     "0476_ColorFilterBlue", 2.0f / 3.0f, 0.333f},
    {&CGreyConversionPanel::m_pGreyScalePurpleButton, "Farbfilter_violett", "Tooltip Farbfilter violett",
     "0477_ColorFilterPurple", 5.0f / 6.0f, 0.333f},
};

// Colour tonings: opacity, saturation, hue.
constexpr float kColorTones[8][3] = {{0.5f, 0.5f, 0.06666667f}, {0.75f, 0.75f, 0.6166667f}, {0.5f, 0.35f, 0.25f},
                                     {0.5f, 0.6f, 0.5f},        {0.4f, 0.6f, 0.4f},         {0.6f, 0.25f, 0.75f},
                                     {0.5f, 0.4f, 0.15833333f}, {0.5f, 0.35f, 0.027777778f}};

bool g_bOpacityHintShown = false;

}  // namespace

void ColorToneValues(float hue, float* r, float* g, float* b, float* r2, float* g2, float* b2) {
  float c[3], o[3];
  WheelColour(hue, c);
  float opposite = hue + 0.5f;
  if (opposite > 1.0f) opposite -= 1.0f;
  WheelColour(opposite, o);
  if (r) *r = c[0];
  if (g) *g = c[1];
  if (b) *b = c[2];
  if (r2) *r2 = o[0];
  if (g2) *g2 = o[1];
  if (b2) *b2 = o[2];
}

QString ColorTonesGradient(float r, float g, float b) {
  auto hex = [](float e, float r, float g, float b) {
    const float v[3] = {std::pow(r, e), std::pow(g, e), std::pow(b, e)};
    const float len = std::max(std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), 0.001f);
    int c[3];
    for (int i = 0; i < 3; ++i) c[i] = int(v[i] / len * 255.0f);
    return GUI::CStyleManager::toHexColor(c[0], c[1], c[2], 1.0f);
  };
  return QStringLiteral("stop:0.0 #") + hex(0.01f, r, g, b) + QStringLiteral(", stop:1.0 #") + hex(1.01f, r, g, b);
}

// --- Grey conversion ---------------------------------------------------------------------

CGreyConversionPanel::CGreyConversionPanel(HDRPostProcessingDockWidget& dock) : CDockPanel(dock) {}

void CGreyConversionPanel::InitializeGreyConversion() {
  QVBoxLayout* column = nullptr;
  m_pGreyScaleGroupBox = NewSection(Tr("Grauwandlung"), nullptr, &column);
  auto* row = new QHBoxLayout();
  column->addLayout(row);
  const int side = GUI::ScreenWidthStep() / 9 + 18;
  for (const SColourFilter& f : kColourFilters) {
    auto* b = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(f.icon)), QString(), &m_dock);
    b->setToolTip(TipKey(f.tip));
    if (f.member == &CGreyConversionPanel::m_pGreyScaleResetButton) {
      b->setFixedSize(18, 18 + 4 * Large());
      b->setEnabled(false);
    } else {
      b->setFixedSize(side, side);
    }
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, &CGreyConversionPanel::farbfilterButtonClicked);
    this->*f.member = b;
  }
  m_pGreyScaleColorSlider = PPPanel::NewSlider(
      &m_dock, Tr("Farbton"), Tr("-180°"), Tr("180°"), QStringLiteral("°"), 0, 360, 1,
      QStringLiteral(
          "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
          "stop:0.83 #ff00ff, stop:1.0 #ff0000"),
      "tooltip Greyscale Farbton Slider");
  m_pGreyScaleColorSlider->setRelativeDefaultValue(0.5f);
  m_pGreyScaleColorSlider->setRelativeValue(0.5f);
  m_pGreyScaleIntensitySlider =
      PPPanel::NewSlider(&m_dock, Tr("Intensität"), Tr("schwach"), Tr("stark"), QStringLiteral("%"), 0, 300, 1,
                         QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"), "tooltip Greyscale Intensity Slider");
  m_pGreyScaleIntensitySlider->setRelativeDefaultValue(0.0f);
  m_pGreyScaleIntensitySlider->resetToDefault();
  connect(m_pGreyScaleColorSlider, &HDRSlider::valueUpdated, this,
          &CGreyConversionPanel::greyScaleColorSliderChanged);
  connect(m_pGreyScaleIntensitySlider, &HDRSlider::valueUpdated, this,
          &CGreyConversionPanel::greyScaleIntensitySliderChanged);
  column->addWidget(m_pGreyScaleColorSlider);
  column->addWidget(m_pGreyScaleIntensitySlider);
  m_pGreyScaleGroupBox->hide();
}

void CGreyConversionPanel::UpdateGreyScaleResetButton() {
  const float c = m_pGreyScaleColorSlider->relativeValue(), s = m_pGreyScaleIntensitySlider->relativeValue();
  m_pGreyScaleResetButton->setEnabled(std::fabs(c - 0.5f) >= 0.001f || std::fabs(s) >= 0.001f);
}

void CGreyConversionPanel::GreyScaleChanged() {
  UpdateGreyScaleResetButton();
  const float c = m_pGreyScaleColorSlider->relativeValue(), s = m_pGreyScaleIntensitySlider->relativeValue();
  services().setGreyScaleForAllPresets(c, s);
  if (CPostProcessing* pp = m_dock.m_pCurrentPostProcessing) {
    pp->SetGreyScaleColor(c);
    pp->SetGreyScaleSaturation(s);
  }
  RequestUpdatePreview();
}

void CGreyConversionPanel::farbfilterButtonClicked() {
  for (const SColourFilter& f : kColourFilters) {
    if (sender() != this->*f.member) continue;
    host().reportUsage(QLatin1String(f.usage));
    SetSilently(m_pGreyScaleColorSlider, f.colour);
    SetSilently(m_pGreyScaleIntensitySlider, f.saturation);
    break;
  }
  GreyScaleChanged();
}

void CGreyConversionPanel::greyScaleColorSliderChanged() {
  host().reportUsage(QStringLiteral("0479_ColorFilterColor"));
  GreyScaleChanged();
}

void CGreyConversionPanel::greyScaleIntensitySliderChanged() {
  host().reportUsage(QStringLiteral("0480_ColorFilterIntensity"));
  GreyScaleChanged();
}

// --- Colour tones ------------------------------------------------------------------------

CColorTonesPanel::CColorTonesPanel(HDRPostProcessingDockWidget& dock) : CDockPanel(dock) {}

void CColorTonesPanel::InitializeColorTones() {
  const int L = Large();
  auto slider = [&](const char* label, const char* low, const char* high, const char* unit, int max,
                    const char* stops, const char* tip) {
    HDRSlider* s = PPPanel::NewSlider(&m_dock, Tr(label), Tr(low), Tr(high), QLatin1String(unit), 0, max, 1,
                                      QLatin1String(stops), tip);
    s->setRelativeValue(0.0f);
    s->hide();
    connect(s, &HDRSlider::valueUpdated, this, &CColorTonesPanel::ColorTonesChanged);
    return s;
  };
  m_pColorTonesOpacitySlider = slider("Deckkraft", "gering", "hoch", "%", 100,
                                      "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf", "tooltip ColorTones Deckkraft Slider");
  m_pColorTonesSaturationSlider =
      slider("Sättigung", "gering", "hoch", "%", 100, "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf",
             "tooltip ColorTones Saturation Slider");
  m_pColorTonesHueSlider = slider("Farbton", "-180°", "180°", "°", 360,
                                  "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                                  "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff00ff",
                                  "tooltip ColorTones Angle Slider");
  QVBoxLayout* column = nullptr;
  m_pColorTonesGroupBox = NewSection(Tr("Farbtonungen"), "tooltip Farbtonungen Groupbox", &column);
  auto* row = new QHBoxLayout();
  column->addLayout(row);
  m_pColorTonesResetButton =
      new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("FarbfilterToDefault")), QString(), &m_dock);
  m_pColorTonesResetButton->setToolTip(TipKey("Tooltip ColorTones Reset"));
  m_pColorTonesResetButton->setFixedSize(18 + 6 * L, 18 + 6 * L);
  m_pColorTonesResetButton->setEnabled(false);
  row->addWidget(m_pColorTonesResetButton);
  connect(m_pColorTonesResetButton, &QPushButton::clicked, this, &CColorTonesPanel::colortonesButtonClicked);
  for (int j = 1; j <= 8; ++j) {
    auto* b = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("Farbtonung%1").arg(j)), QString(), &m_dock);
    b->setToolTip(PPPanel::Tip(Tr(QStringLiteral("Tooltip Colortones %1").arg(j).toLatin1().constData())));
    b->setFixedSize(24 + 10 * L, 24 + 10 * L);
    b->setCheckable(true);
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, &CColorTonesPanel::colortonesButtonClicked);
    m_pColorTonesButtons[j - 1] = b;
  }
  column->addWidget(m_pColorTonesHueSlider);
  column->addWidget(m_pColorTonesSaturationSlider);
  column->addWidget(m_pColorTonesOpacitySlider);
  m_pColorTonesGroupBox->hide();
}

void CColorTonesPanel::GetColorToneValues(float* r, float* g, float* b, float* r2, float* g2, float* b2) const {
  ColorToneValues(m_pColorTonesHueSlider->relativeValue(), r, g, b, r2, g2, b2);
}

void CColorTonesPanel::colortonesButtonClicked() {
  for (GUI::CPushButton* b : m_pColorTonesButtons) b->setChecked(false);
  HDRSlider* const sliders[3] = {m_pColorTonesOpacitySlider, m_pColorTonesSaturationSlider,
                                 m_pColorTonesHueSlider};
  if (sender() == m_pColorTonesResetButton) {
    host().reportUsage(QStringLiteral("0417_ColorTonesReset"));
    for (HDRSlider* s : sliders) s->setRelativeValue(0.0f);
  } else {
    host().reportUsage(QStringLiteral("0416_ColorTonesButton"));
    for (int j = 0; j < 8; ++j) {
      if (sender() != m_pColorTonesButtons[j]) continue;
      for (int k = 0; k < 3; ++k) sliders[k]->setRelativeValue(kColorTones[j][k]);
      m_pColorTonesButtons[j]->setChecked(true);
    }
  }
  for (HDRSlider* s : sliders) s->setRelativeDefaultValue(s->relativeValue());
  UpdateColorTonesControls();
  RequestUpdatePreview();
}

void CColorTonesPanel::ColorTonesChanged() {
  UpdateColorTonesControls();
  RequestUpdatePreview();
}

void CColorTonesPanel::UpdateColorTonesControls() {
  const bool any = std::any_of(std::begin(m_pColorTonesButtons), std::end(m_pColorTonesButtons),
                               [](GUI::CPushButton* b) { return b->isChecked(); });
  for (HDRSlider* s : {m_pColorTonesOpacitySlider, m_pColorTonesSaturationSlider, m_pColorTonesHueSlider})
    s->setVisible(any);
  m_pColorTonesResetButton->setEnabled(any);
  UpdateColorTonesGradient();
}

void CColorTonesPanel::UpdateColorTonesGradient() {
  float r = 0, g = 0, b = 0;
  GetColorToneValues(&r, &g, &b, nullptr, nullptr, nullptr);
  m_pColorTonesSaturationSlider->setGrooveGradient(ColorTonesGradient(r, g, b));
}

// --- Preset opacity hint -----------------------------------------------------------------

bool ShowPresetOpacityHint(HDRPostProcessingDockWidget& dock, HDRSlider* opacity) {
  if (g_bOpacityHintShown || !opacity) return false;
  if (std::fabs(opacity->relativeValue() - opacity->relativeDefaultValue()) <= 0.001f) return false;
  const GUI::IOptionsLink* options = GUI::GuiServices().pOptions;
  if (options && !options->isInformationChecked()) return false;
  g_bOpacityHintShown = true;
  GUI::SPrompt prompt;
  prompt.eKind = GUI::EPromptKind::eInformation;
  prompt.pParent = &dock;
  prompt.strTitle = Tr("Preset Deckkraft verändert");
  prompt.strText = Tr("Sie haben die Preset Deckkraft verändert. Diese wird nicht automatisch zurückgesetzt.");
  prompt.strReject = Tr("Ok");
  GUI::GuiServices().prompt().ask(prompt);
  return true;
}

void ResetPresetOpacityHint() { g_bOpacityHintShown = false; }
