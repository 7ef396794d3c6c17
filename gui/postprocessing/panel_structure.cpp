#include "postprocessing/panel_structure.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/parameters.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock.h"

using PPPanel::Large;
using PPPanel::TipKey;
using PPPanel::Tr;

// Types 8 and 9 leave two class colours to the program: the values of the
// saturation type are taken for them, so every type sets all four.
const SStructureType kStructureTypes[PP_STRUCTURE_TYPES] = {
    {{{"leer", nullptr, 0xffffff},
      {"leer", nullptr, 0xffffff},
      {"leer", nullptr, 0xffffff},
      {"leer", nullptr, 0xffffff}},
     true},
    {{{"organisch", "7fdf7f", 0x1fdf1f},
      {"blauer Himmel", "7f7fdf", 0x1f1fdf},
      {"Wolken/Nebel", "dfdfdf", 0xdfdfdf},
      {"andere", "df7fdf", 0xdf1fdf}},
     true},
    {{{"Himmel", "7f7fdf", 0x1f1fdf},
      {"Holz/Steine", "dfaf7f", 0xdfaf1f},
      {"Beton/Wolken", "dfdfdf", 0xdfdfdf},
      {"andere", "df7fdf", 0xdf1fdf}},
     true},
    {{{"Sand", "dfbf7f", 0xdfbf1f},
      {"Wasser/Himmel", "7f7fdf", 0x1f1fdf},
      {"Wolken/Gischt", "dfdfdf", 0xdfdfdf},
      {"andere", "df7fdf", 0xdf1fdf}},
     true},
    {{{"Himmel", "7f7fdf", 0x1f1fdf},
      {"Blüten", "df7f7f", 0xdf1f1f},
      {"organisch", "7fdf7f", 0x1fdf1f},
      {"andere", "df7fdf", 0xdf1fdf}},
     true},
    {{{"grünes Laub", "7fdf7f", 0x1fdf1f},
      {"Herbstlaub", "df9f7f", 0xdf5f1f},
      {"Himmel/Wolken", "7f7fdf", 0x1f1fdf},
      {"andere", "df7fdf", 0xdf1fdf}},
     true},
    {{{"Sand/Steine", "dfaf7f", 0xdf8f1f},
      {"organisch", "7fdf7f", 0x1fdf1f},
      {"Himmel/Wolken", "7f7fdf", 0x1f1fdf},
      {"andere", "df7fdf", 0xdf1fdf}},
     true},
    {{{"Schnee/Wolken", "dfdfdf", 0xdfdfdf},
      {"blauer Himmel", "7f7fdf", 0x1f1fdf},
      {"organisch", "7fdf7f", 0x1fdf1f},
      {"andere", "df7fdf", 0xdf1fdf}},
     true},
    {{{"hohe Schärfe", "df7f7f", 0xdf1f1f},
      {"mittlere Schärfe", "7fdf7f", 0x1fdf1f},
      {"geringe Schärfe", "7f7fdf", 0x1f1fdf},
      {"leer", "dfdfdf", 0x0f0f0f}},
     false},
    {{{"Lichter", "dfdf7f", 0xdfdf7f},
      {"Mitteltöne", "bfbfbf", 0xbfbfbf},
      {"Schatten", "7f7fdf", 0x1f1f7f},
      {"leer", "dfdfdf", 0x0f0f0f}},
     false},
    {{{"kräftige Farbe", "df7f7f", 0xdf1f1f},
      {"normale Farbe", "afaf5f", 0xdfdf7f},
      {"gringe Farbe", "afafaf", 0xafafaf},
      {"leer", "dfdfdf", 0x0f0f0f}},
     false},
};

namespace {

struct STypeButton {
  const char* icon;
  const char* tip;
};
constexpr STypeButton kTypeButtons[PP_STRUCTURE_TYPES] = {
    {nullptr, "tooltip Struktur Typ keiner"},
    {"StrukturTyp_01_Wiese", "tooltip Struktur Typ Landschaft"},
    {"StrukturTyp_02_Altstadt", "tooltip Struktur Typ Altstadt"},
    {"StrukturTyp_03_Strand", "tooltip Struktur Typ Strand"},
    {"StrukturTyp_04_Blume", "tooltip Struktur Typ Blumen"},
    {"StrukturTyp_05_Wald", "tooltip Struktur Typ Wald"},
    {"StrukturTyp_06_Wuste", "tooltip Struktur Typ Wüste"},
    {"StrukturTyp_07_Schneeberg", "tooltip Struktur Typ Schneeberge"},
    {"StrukturTyp_08_Sharpness", "tooltip Struktur Typ Schärfe"},
    {"StrukturTyp_09_Luminanz", "tooltip Struktur Typ Helligkeit"},
    {"StrukturTyp_10_Saturation", "tooltip Struktur Typ Farbe"},
};

QWidget* Separator(QWidget* parent) {
  QWidget* w = PPPanel::NewSeparator(parent, 2);
  w->hide();
  return w;
}

}  // namespace

CStructurePanel::CStructurePanel(HDRPostProcessingDockWidget& dock) : CDockPanel(dock) {
  for (auto& row : m_fStructureRecoverValues) std::fill(std::begin(row), std::end(row), 1.0f);
}

void CStructurePanel::InitializeStructureDetection() {
  const int L = Large();
  QVBoxLayout* column = nullptr;
  m_pStructureGroupBox = NewSection(Tr("Struktur-Assistent"), "tooltip Struktur-Assistent", &column);
  auto* row1 = new QHBoxLayout();
  auto* row2 = new QHBoxLayout();
  row1->setAlignment(Qt::AlignVCenter);
  row2->setAlignment(Qt::AlignBottom);
  column->addLayout(row1);
  column->addLayout(row2);
  for (int t = 0; t < PP_STRUCTURE_TYPES; ++t) {
    GUI::CPushButton* b =
        kTypeButtons[t].icon
            ? new GUI::CPushButton(QIcon::fromTheme(QLatin1String(kTypeButtons[t].icon)), QString(), &m_dock)
            : new GUI::CPushButton(Tr("-"), &m_dock);
    b->setToolTip(TipKey(kTypeButtons[t].tip));
    b->setCheckable(true);
    if (t == 0) {
      b->setFixedSize(20, 22 + 6 * L);
      b->setChecked(true);
    } else {
      b->setFixedHeight(22 + 10 * L);
    }
    connect(b, &QPushButton::clicked, this, &CStructurePanel::structureTypButtonClicked);
    m_pStructureTypeButtons[t] = b;
  }
  m_pStructureShowButton =
      new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("StructureShowDetection")), QString(), &m_dock);
  m_pStructureShowButton->setToolTip(TipKey("tooltip Struktur anzeigen"));
  m_pStructureShowButton->setFixedSize(20, 22 + 6 * L);
  m_pStructureShowButton->setCheckable(true);
  m_pStructureShowButton->setEnabled(false);
  connect(m_pStructureShowButton, &QPushButton::clicked, this, &CStructurePanel::structureTypButtonClicked);
  auto endButton = [&](const char* tip, void (CStructurePanel::*slot)()) {
    auto* b = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("StrukturSetValue")), QString(), &m_dock);
    b->setToolTip(TipKey(tip));
    b->setFixedSize(20, 18 + 6 * L);
    b->setEnabled(false);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  m_pStructureZeroButton =
      endButton("tooltip Struktur Typ Zero", &CStructurePanel::structureTypToZeroButtonClicked);
  m_pStructureFullButton =
      endButton("tooltip Struktur Typ Full", &CStructurePanel::structureTypToFullButtonClicked);
  for (int t = 0; t <= 5; ++t) row1->addWidget(m_pStructureTypeButtons[t]);
  row1->addWidget(m_pStructureShowButton);
  row2->addWidget(m_pStructureZeroButton);
  for (int t = 6; t <= 10; ++t) row2->addWidget(m_pStructureTypeButtons[t]);
  row2->addWidget(m_pStructureFullButton);
  m_pStructureSeparator1 = Separator(&m_dock);
  column->addWidget(m_pStructureSeparator1);
  for (HDRSlider*& s : m_pStructureValueSliders) {
    s = PPPanel::NewSlider(&m_dock, QStringLiteral(" "), Tr("0%"), Tr("100%"), QStringLiteral("%"), 0, 100, 1,
                           QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), "tooltip Struktur Slider");
    s->setRelativeDefaultValue(0.5f);
    s->setRelativeValue(1.0f);
    s->hide();
    connect(s, &HDRSlider::valueUpdated, this, &CStructurePanel::structureSliderChanged);
    column->addWidget(s);
  }
  m_pStructureSeparator2 = Separator(&m_dock);
  column->addWidget(m_pStructureSeparator2);
  m_pStructureSmoothSlider = PPPanel::NewSlider(
      &m_dock, Tr("Glättung"), Tr("0%"), Tr("100%"), QStringLiteral("%"), 0, 100, 1,
      QStringLiteral(
          "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
          "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, "
          "stop:1 #3f3f3f"),
      "tooltip Struktur Glättung Slider");
  m_pStructureSmoothSlider->setRelativeDefaultValue(0.25f);
  m_pStructureSmoothSlider->setRelativeValue(0.25f);
  m_pStructureSmoothSlider->hide();
  connect(m_pStructureSmoothSlider, &HDRSlider::valueUpdated, this, &CStructurePanel::structureSliderChanged);
  column->addWidget(m_pStructureSmoothSlider);
  m_pStructureGroupBox->hide();
}

int CStructurePanel::GetStructureType() const {
  int type = 0;
  for (int t = 0; t < PP_STRUCTURE_TYPES; ++t)
    if (m_pStructureTypeButtons[t]->isChecked()) type = t;
  return type;
}

void CStructurePanel::UpdateStructureTypeButtons(int type) {
  for (GUI::CPushButton* b : m_pStructureTypeButtons) b->setChecked(false);
  if (type < 0 || type >= PP_STRUCTURE_TYPES) return;
  const bool on = type != 0;
  if (!on) m_pStructureShowButton->setChecked(false);
  for (QPushButton* b :
       {static_cast<QPushButton*>(m_pStructureShowButton), static_cast<QPushButton*>(m_pStructureZeroButton),
        static_cast<QPushButton*>(m_pStructureFullButton)})
    b->setEnabled(on);
  m_pStructureTypeButtons[type]->setChecked(true);
  m_pStructureSeparator1->setVisible(on);
  m_pStructureSeparator2->setVisible(on);
  m_pStructureSmoothSlider->setVisible(on);
  const SStructureType& t = kStructureTypes[type];
  for (int i = 0; i < 4; ++i) {
    HDRSlider* s = m_pStructureValueSliders[i];
    s->setVisible(on && (i < 3 || t.bFourth));
    s->setText(Tr(t.classes[i].label));
    if (t.classes[i].colour)
      s->setGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #") + QLatin1String(t.classes[i].colour));
    else s->m_pSlider->setStyleSheet(QString());
    if (t.classes[i].iClassColour >= 0) m_uiStructureColors[i] = uint32_t(t.classes[i].iClassColour);
  }
}

void CStructurePanel::SetStructureDetectionValues(float smooth, float v1, float v2, float v3, float v4) {
  PPPanel::SetSilently(m_pStructureSmoothSlider, smooth);
  const float v[4] = {v1, v2, v3, v4};
  for (int i = 0; i < 4; ++i) PPPanel::SetSilently(m_pStructureValueSliders[i], v[i]);
}

SStructureDetection CStructurePanel::CurrentStructureDetection() const {
  SStructureDetection s;
  s.iType = GetStructureType();
  s.fSmooth = m_pStructureSmoothSlider->relativeValue();
  for (int i = 0; i < 4; ++i) {
    s.afValues[i] = m_pStructureValueSliders[i]->relativeValue();
    s.auiColors[i] = m_uiStructureColors[i];
  }
  s.bShow = m_pStructureShowButton->isChecked();
  return s;
}

void CStructurePanel::StoreValues(int type) {
  for (int i = 0; i < 4; ++i) m_fStructureRecoverValues[type][i] = m_pStructureValueSliders[i]->relativeValue();
}

void CStructurePanel::Report() const {
  services().setStructureDetectionForAllPresets(CurrentStructureDetection());
}

void CStructurePanel::structureTypButtonClicked() {
  QObject* s = sender();
  if (s != m_pStructureShowButton) {
    int clicked = -1;
    for (int t = 0; t < PP_STRUCTURE_TYPES; ++t)
      if (s == m_pStructureTypeButtons[t]) clicked = t;
    // The type checked before the click: the highest checked one other than
    // the sender (the click itself toggled the sender).
    int prev = -1;
    for (int t = 0; t < PP_STRUCTURE_TYPES; ++t)
      if (t != clicked && m_pStructureTypeButtons[t]->isChecked()) prev = t;
    const int cur = GetStructureType();
    // Without another checked button the sender was the current type.
    if (prev < 0) prev = clicked >= 0 ? clicked : cur;
    StoreValues(prev);
    const int now = clicked >= 0 ? clicked : cur;
    for (int i = 0; i < 4; ++i)
      PPPanel::SetSilently(m_pStructureValueSliders[i], m_fStructureRecoverValues[now][i]);
    UpdateStructureTypeButtons(now);
  }
  Report();
  const bool show = m_pStructureShowButton->isChecked();
  if (!show) host().stopPreviewTimer();
  RequestUpdate();
  if (!show) host().updatePreviews(true);
}

void CStructurePanel::SetAllValues(float v) {
  const bool done =
      std::all_of(std::begin(m_pStructureValueSliders), std::end(m_pStructureValueSliders),
                  [v](HDRSlider* s) { return v > 0.0f ? s->relativeValue() >= v : s->relativeValue() == v; });
  if (done) return;
  for (HDRSlider* s : m_pStructureValueSliders) PPPanel::SetSilently(s, v);
  Report();
  RequestUpdatePreview();
}

void CStructurePanel::structureTypToZeroButtonClicked() { SetAllValues(0.0f); }

void CStructurePanel::structureTypToFullButtonClicked() { SetAllValues(1.0f); }

void CStructurePanel::structureSliderChanged() {
  StoreValues(GetStructureType());
  Report();
  RequestUpdatePreview();
}

// --- Multiple tone mapping ---------------------------------------------------------------

void CStructurePanel::InitializeMultipleTonemapping() {
  QVBoxLayout* column = nullptr;
  m_pTonemappingMultipleGroupBox = NewSection(Tr("Lichtwirkung"), "tooltip Lichtwirkung im Tonemapping", &column);
  auto* row = new QHBoxLayout();
  column->addLayout(row);
  const struct {
    QPushButton** member;
    const char* text;
    const char* tip;
  } buttons[3] = {{&m_pTonemappingMultipleDaylightButton, "Tageslicht", "tooltip Lichtwirkung Tageslicht"},
                  {&m_pTonemappingMultipleDuskButton, "Dämmerung", "tooltip Lichtwirkung Dämmerung"},
                  {&m_pTonemappingMultipleNightButton, "Nacht", "tooltip Lichtwirkung Nacht"}};
  for (const auto& b : buttons) {
    auto* p = new QPushButton(Tr(b.text), &m_dock);
    p->setToolTip(TipKey(b.tip));
    p->setFixedHeight(24 + 8 * Large());
    p->setCheckable(true);
    row->addWidget(p);
    connect(p, &QPushButton::clicked, this, &CStructurePanel::tonemappingMultipleButtonClicked);
    *b.member = p;
  }
  m_pTonemappingMultipleDaylightButton->setChecked(true);
  m_pTonemappingEdgeProtectSlider = PPPanel::NewSlider(
      &m_dock, Tr("Detailschutz"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0, 100, 1,
      QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"), "tooltip TM Detailschutz Slider");
  m_pTonemappingEdgeProtectSlider->setRelativeDefaultValue(0.0f);
  m_pTonemappingEdgeProtectSlider->resetToDefault();
  connect(m_pTonemappingEdgeProtectSlider, &HDRSlider::valueUpdated, this,
          &CStructurePanel::tonemappingEdgeProtectSliderClicked);
  column->addWidget(m_pTonemappingEdgeProtectSlider);
  MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->relativeValue());
  m_pTonemappingEdgeProtectSlider->hide();
  m_pTonemappingMultipleGroupBox->hide();
}

void CStructurePanel::tonemappingMultipleButtonClicked() {
  const int before = m_iTonemappingMultipleMode;
  QPushButton* const buttons[3] = {m_pTonemappingMultipleDaylightButton, m_pTonemappingMultipleDuskButton,
                                   m_pTonemappingMultipleNightButton};
  for (int i = 0; i < 3; ++i)
    if (sender() == buttons[i]) UpdateTonemappingMultipleButtons(i);
  if (TonemappingMultipleMode() == before) return;
  RequestUpdatePreview();
}

void CStructurePanel::tonemappingEdgeProtectSliderClicked() {
  MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->relativeValue());
  RequestUpdate();
}

void CStructurePanel::UpdateTonemappingMultipleButtons(int mode) {
  m_iTonemappingMultipleMode = mode == 1 || mode == 2 ? mode : 0;
  m_pTonemappingMultipleDaylightButton->setChecked(mode != 1 && mode != 2);
  m_pTonemappingMultipleDuskButton->setChecked(mode == 1);
  m_pTonemappingMultipleNightButton->setChecked(mode == 2);
}
