#include "postprocessing/panel_virtual_detail.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock.h"

using PPPanel::Large;
using PPPanel::TipKey;
using PPPanel::Tr;

namespace {

struct SProtectMask {
  const char* text;
  int id;
  const char* icon;
};
constexpr SProtectMask kProtectMasks[] = {
#include "postprocessing/pp_protect_masks.inc"
};

// Category buttons: tooltip key and theme icon, button N at index N-1.
constexpr const char* kCategoryKeys[8] = {"VD Type01 Portrait", "VD Type02 Landscape",    "VD Type03 Technic",
                                          "VD Type04 Animal",   "VD Type05 Architecture", "VD Type06 Flower",
                                          "VD Type07 Mountain", "VD Type08 Dokument"};
constexpr const char* kCategoryIcons[8] = {"VD_mat01_Portrait", "VD_mat02_landscape",    "VD_mat03_technic",
                                           "VD_mat04_animal",   "VD_mat05_architecture", "VD_mat06_flower",
                                           "VD_mat07_mountain", "VD_mat08_document"};

struct SVDSlider {
  const char* label;
  int max;
  const char* stops;
  const char* tip;
};
constexpr SVDSlider kSliders[8] = {
    {"Stärke", 200, "stop:0 #0f0f0f, stop:1.0 #efefef", "tooltip VirtualDetail Strength Slider"},
    {"Grau", 100, "stop:0 #4f4f4f, stop:1.0 #afafaf", "tooltip VirtualDetail Grey Slider"},
    {"Rot", 100, "stop:0 #4f2f2f, stop:1.0 #bf7f7f", "tooltip VirtualDetail Red Slider"},
    {"Gelb", 100, "stop:0 #4f4f2f, stop:1.0 #bfbf7f", "tooltip VirtualDetail Yellow Slider"},
    {"Grün", 100, "stop:0 #2f4f2f, stop:1.0 #7fbf7f", "tooltip VirtualDetail Green Slider"},
    {"Cyan", 100, "stop:0 #2f4f4f, stop:1.0 #7fbfbf", "tooltip VirtualDetail Cyan Slider"},
    {"Blau", 100, "stop:0 #2f2f4f, stop:1.0 #7f7fbf", "tooltip VirtualDetail Blue Slider"},
    {"Violett", 100, "stop:0 #4f2f4f, stop:1.0 #bf7fbf", "tooltip VirtualDetail Purple Slider"},
};

constexpr uint32_t Cat(int n) { return 1u << (n - 1); }

// Preset ids after which the combo box holds a separator.
constexpr int kSeparatorAfter[5] = {0, 6, 11, 16, 19};

}  // namespace

const SVirtualDetailPreset kVirtualDetailPresets[PP_VD_PRESETS] = {
    {"VD Preset: Benutzer", 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"VD Preset: Landschaft - Gering", Cat(2), {0.5f, 0.25f, 0.25f, 0.25f, 0.25f, 0, 0, 0.25f}},
    {"VD Preset: Landschaft - Stark", Cat(2), {0.5f, 0.4f, 0.4f, 0.5f, 0.5f, 0, 0, 0.5f}},
    {"VD Preset: Landschaft - Intensiv", Cat(2), {0.5f, 0.6f, 0.75f, 0.8f, 0.75f, 0, 0, 0.75f}},
    {"VD Preset: Landschaft - Berge", Cat(7), {0.6f, 0.5f, 0.5f, 0.4f, 0.35f, 0.25f, 0.25f, 0.5f}},
    {"VD Preset: Landschaft - Blumen", Cat(6), {0.5f, 0.25f, 0.55f, 0.45f, 0.25f, 0, 0, 0.55f}},
    {"VD Preset: Landschaft - Tropisch", Cat(2) | Cat(6), {0.45f, 0.2f, 0.4f, 0.6f, 0.6f, 0.1f, 0.1f, 0.25f}},
    {"VD Preset: Architektur - Gering", Cat(5), {0.5f, 0.25f, 0.25f, 0.25f, 0.1f, 0.1f, 0.1f, 0.1f}},
    {"VD Preset: Architektur - Stark", Cat(5), {0.5f, 0.5f, 0.4f, 0.4f, 0.2f, 0.2f, 0.2f, 0.2f}},
    {"VD Preset: Architektur - Intensiv", Cat(5), {0.5f, 0.7f, 0.6f, 0.6f, 0.3f, 0.3f, 0.3f, 0.3f}},
    {"VD Preset: Architektur - vorwiegend Beton", Cat(5), {0.5f, 0.6f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}},
    {"VD Preset: Architektur - vorwiegend Holz", Cat(5), {0.5f, 0.2f, 0.6f, 0.6f, 0.1f, 0.1f, 0.1f, 0.1f}},
    {"VD Preset: Portrait - Gering", Cat(1), {0.5f, 0.1f, 0.3f, 0.2f, 0, 0, 0, 0.15f}},
    {"VD Preset: Portrait - Stark", Cat(1), {0.5f, 0.15f, 0.5f, 0.4f, 0, 0, 0, 0.2f}},
    {"VD Preset: Portrait - Intensiv", Cat(1), {0.5f, 0.25f, 0.65f, 0.5f, 0, 0, 0, 0.3f}},
    {"VD Preset: Portrait - Haustiere", Cat(4), {0.5f, 0.25f, 0.5f, 0.4f, 0.35f, 0, 0, 0.1f}},
    {"VD Preset: Portrait - Wildtiere", Cat(4), {0.5f, 0.5f, 0.65f, 0.5f, 0.05f, 0.1f, 0.1f, 0.15f}},
    {"VD Preset: Technologie - Gering", Cat(3), {0.5f, 0.3f, 0.1f, 0.1f, 0.1f, 0.2f, 0.2f, 0.15f}},
    {"VD Preset: Technologie - Stark", Cat(3), {0.5f, 0.5f, 0.2f, 0.2f, 0.2f, 0.4f, 0.4f, 0.3f}},
    {"VD Preset: Technologie - Intensiv", Cat(3), {0.5f, 0.65f, 0.3f, 0.3f, 0.3f, 0.55f, 0.55f, 0.45f}},
    {"VD Preset: Dokumente - Gering", Cat(8), {0.5f, 0.4f, 0.1f, 0.05f, 0.05f, 0.05f, 0.1f, 0.15f}},
    {"VD Preset: Dokumente - Stark", Cat(8), {0.5f, 0.6f, 0.25f, 0.1f, 0.1f, 0.1f, 0.2f, 0.25f}},
    {"VD Preset: Dokumente - Intensiv", Cat(8), {0.5f, 0.75f, 0.4f, 0.2f, 0.2f, 0.2f, 0.3f, 0.35f}},
    {"VD Preset: Dokumente - vergilbtes Papier", Cat(8), {0.5f, 0.65f, 0.15f, 0.9f, 0, 0.1f, 0.1f, 0.15f}},
    {"VD Preset: Dokumente - altes Dokument", Cat(8), {0.5f, 0.85f, 0.75f, 0.7f, 0, 0, 0, 0}},
};

void FillProtectMaskComboBox(QComboBox* combo) {
  if (!combo) return;
  for (const SProtectMask& m : kProtectMasks) {
    if (!m.text) {
      combo->insertSeparator(combo->count());
      continue;
    }
    combo->addItem(PPPanel::Tr(m.text), m.id);
    combo->setItemIcon(combo->count() - 1, QIcon::fromTheme(QLatin1String(m.icon)));
  }
  combo->setMaxVisibleItems(80);
}

CVirtualDetailPanel::CVirtualDetailPanel(HDRPostProcessingDockWidget& dock) : CDockPanel(dock) {}

void CVirtualDetailPanel::InitializeVirtualDetailArea() {
  const int L = Large();
  QVBoxLayout* column = nullptr;
  m_pVirtualDetailGroupBox = NewSection(Tr("Virtual Detail"), "tooltip VirtualDetail Area", &column);
  auto* row1 = new QHBoxLayout();
  column->addLayout(row1);
  m_pVirtualDetailResetButton =
      new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("ResetVirtualDetail")), QString(), &m_dock);
  m_pVirtualDetailResetButton->setToolTip(TipKey("Tooltip VirtualDetail Reset"));
  m_pVirtualDetailResetButton->setFixedSize(18, 18 + 4 * L);
  m_pVirtualDetailResetButton->setFlat(true);
  row1->addWidget(m_pVirtualDetailResetButton);
  m_pVirtualDetailComboBox = new GUI::CComboBox(&m_dock, false);
  m_pVirtualDetailComboBox->setToolTip(TipKey("Tooltip VirtualDetail ComboBox"));
  int sep = 0;
  for (int id = 0; id < PP_VD_PRESETS; ++id) {
    m_pVirtualDetailComboBox->addItem(QIcon(), Tr(kVirtualDetailPresets[id].text), id);
    if (sep < 5 && kSeparatorAfter[sep] == id) {
      m_pVirtualDetailComboBox->insertSeparator(m_pVirtualDetailComboBox->count());
      ++sep;
    }
  }
  m_pVirtualDetailComboBox->setCurrentIndex(0);
  m_pVirtualDetailComboBox->setMaxVisibleItems(40);
  m_pVirtualDetailComboBox->setStyleSheet(L ? QStringLiteral("font: 16px;") : QStringLiteral("font: 13px;"));
  m_pVirtualDetailComboBox->setFixedHeight(24 + 8 * L);
  row1->addWidget(m_pVirtualDetailComboBox);
  for (int n = 0; n < 8; ++n) {
    auto* b = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(kCategoryIcons[n])), QString(), &m_dock);
    b->setToolTip(PPPanel::TipWithBody(
        Tr(kCategoryKeys[n]) + QStringLiteral("<br/><br/>") + Tr("Tooltip VD Material Button"),
        "Tooltip VD Material Button"));
    b->setFixedHeight(32 + 8 * L);
    b->setCheckable(true);
    b->setFlat(true);
    m_pVirtualDetailCatButtons[n] = b;
  }
  for (const auto& order : {std::array<int, 4>{2, 6, 7, 4}, std::array<int, 4>{5, 3, 1, 8}}) {
    auto* row = new QHBoxLayout();
    column->addLayout(row);
    for (int n : order) row->addWidget(m_pVirtualDetailCatButtons[n - 1]);
  }
  BuildVirtualDetailSliders(column);
  connect(m_pVirtualDetailResetButton, &QPushButton::clicked, this,
          &CVirtualDetailPanel::virtualDetailResetButtonClicked);
  connect(m_pVirtualDetailComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &CVirtualDetailPanel::virtualDetailComboBoxChanged);
  for (GUI::CPushButton* b : m_pVirtualDetailCatButtons)
    connect(b, &QPushButton::clicked, this, &CVirtualDetailPanel::virtualDetailCatButtonClicked);
  for (int i = 0; i < 8; ++i)
    connect(Slider(i), &HDRSlider::valueUpdated, this, &CVirtualDetailPanel::virtualDetailSliderChanged);
  connect(m_pVirtualDetailProtectComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &CVirtualDetailPanel::virtualDetailProtectComboBoxChanged);
  ResetVirtualDetail();
}

// The strength slider, the protection box and the hue sliders.
void CVirtualDetailPanel::BuildVirtualDetailSliders(QVBoxLayout* column) {
  const int L = Large();
  auto slider = [&](int i) {
    const SVDSlider& d = kSliders[i];
    auto* s = new HDRSlider(&m_dock, Tr(d.label), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0,
                            d.max, 10, 1, false, QLatin1String(d.stops), false, 1);
    s->setToolTip(TipKey(d.tip));
    s->setRelativeDefaultValue(0.5f);
    s->resetToDefault();
    s->m_pSlider->setPageStep(0);
    s->m_pSlider->setKeyInterval(400.0);
    return s;
  };
  auto spacer = [&]() {
    auto* l = new QLabel(&m_dock);
    l->setFixedHeight(16);
    return l;
  };
  auto heading = [&](const char* text) {
    auto* l = new QLabel(Tr(text), &m_dock);
    l->setStyleSheet(QStringLiteral("font: 16px; font-weight: bold;"));
    l->setAlignment(Qt::AlignCenter);
    return l;
  };
  m_pVirtualDetailStrengthSlider = slider(0);
  column->addWidget(m_pVirtualDetailStrengthSlider);
  m_pVirtualDetailProtectSpacerLabel = spacer();
  column->addWidget(m_pVirtualDetailProtectSpacerLabel);
  m_pVirtualDetailProtectLabel = heading("VD: Bereiche schützen");
  column->addWidget(m_pVirtualDetailProtectLabel);
  m_pVirtualDetailProtectComboBox = new GUI::CComboBox(&m_dock, false);
  m_pVirtualDetailProtectComboBox->setToolTip(TipKey("Tooltip VirtualDetailProtect Combobox"));
  FillProtectMaskComboBox(m_pVirtualDetailProtectComboBox);
  m_pVirtualDetailProtectComboBox->setFixedHeight(26 + 6 * L);
  column->addWidget(m_pVirtualDetailProtectComboBox);
  m_pVirtualDetailColorSpacerLabel = spacer();
  column->addWidget(m_pVirtualDetailColorSpacerLabel);
  m_pVirtualDetailColorLabel = heading("VD: Farbtone maskieren");
  column->addWidget(m_pVirtualDetailColorLabel);
  for (int i = 0; i < 7; ++i) {
    m_pVirtualDetailHueSliders[i] = slider(i + 1);
    column->addWidget(m_pVirtualDetailHueSliders[i]);
  }
}

void CVirtualDetailPanel::ResetVirtualDetail() {
  m_pVirtualDetailComboBox->SetCurrentIndex(0, true);
  for (GUI::CPushButton* b : m_pVirtualDetailCatButtons) b->setChecked(false);
  m_pVirtualDetailProtectComboBox->SetCurrentIndex(0, true);
  for (int i = 0; i < 8; ++i) Slider(i)->resetToDefault();
  UpdateVirtualDetailWidgetsEnabled();
}

uint32_t CVirtualDetailPanel::GetVirtualDetailCategories() const {
  uint32_t bits = 0;
  for (int i = 0; i < 8; ++i)
    if (m_pVirtualDetailCatButtons[i]->isChecked()) bits |= 1u << i;
  return bits;
}

void CVirtualDetailPanel::GetVirtualDetailValues(float* strength, float* grey, float* red, float* yellow,
                                                 float* green, float* cyan, float* blue, float* purple) const {
  float* const out[8] = {strength, grey, red, yellow, green, cyan, blue, purple};
  for (int i = 0; i < 8; ++i)
    if (out[i]) *out[i] = Slider(i)->relativeValue();
}

std::array<float, 8> CVirtualDetailPanel::VirtualDetailValues() const {
  std::array<float, 8> v{};
  for (int i = 0; i < 8; ++i) v[size_t(i)] = Slider(i)->relativeValue();
  return v;
}

bool CVirtualDetailPanel::IsVirtualDetailActive() const { return GetVirtualDetailCategories() != 0; }

int CVirtualDetailPanel::GetVirtualDetailMaskMode() const {
  return m_pVirtualDetailProtectComboBox ? m_pVirtualDetailProtectComboBox->currentData().toInt() : 0;
}

void CVirtualDetailPanel::UpdateVirtualDetailWidgetsEnabled() {
  const bool active = IsVirtualDetailActive();
  m_pVirtualDetailResetButton->setEnabled(active);
  for (QWidget* w : std::initializer_list<QWidget*>{
           m_pVirtualDetailStrengthSlider, m_pVirtualDetailProtectSpacerLabel, m_pVirtualDetailProtectLabel,
           m_pVirtualDetailProtectComboBox, m_pVirtualDetailColorSpacerLabel, m_pVirtualDetailColorLabel})
    w->setVisible(active);
  for (HDRSlider* s : m_pVirtualDetailHueSliders) s->setVisible(active);
}

void CVirtualDetailPanel::virtualDetailResetButtonClicked() {
  host().stopPreviewTimer();
  ResetVirtualDetail();
  RequestUpdate();
  host().updatePreviews(true);
}

void CVirtualDetailPanel::virtualDetailComboBoxChanged(int index) {
  host().stopPreviewTimer();
  if (index > 0) {
    const int id = m_pVirtualDetailComboBox->itemData(index).toInt();
    if (id > 0 && id < PP_VD_PRESETS) {
      const SVirtualDetailPreset& p = kVirtualDetailPresets[id];
      for (int i = 0; i < 8; ++i) m_pVirtualDetailCatButtons[i]->setChecked((p.uiCategories >> i) & 1u);
      for (int i = 0; i < 8; ++i) PPPanel::SetSilently(Slider(i), p.afValues[i]);
    }
  }
  UpdateVirtualDetailWidgetsEnabled();
  RequestUpdate();
  host().updatePreviews(true);
}

void CVirtualDetailPanel::virtualDetailCatButtonClicked() {
  m_pVirtualDetailComboBox->SetCurrentIndex(0, true);
  host().stopPreviewTimer();
  UpdateVirtualDetailWidgetsEnabled();
  RequestUpdate();
  host().updatePreviews(true);
}

void CVirtualDetailPanel::virtualDetailSliderChanged() { virtualDetailCatButtonClicked(); }

void CVirtualDetailPanel::virtualDetailProtectComboBoxChanged(int index) {
  (void)index;
  host().stopPreviewTimer();
  UpdateVirtualDetailWidgetsEnabled();
  RequestUpdate();
  host().updatePreviews(true);
}
