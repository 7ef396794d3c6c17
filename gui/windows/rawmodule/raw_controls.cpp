#include "windows/rawmodule/raw_controls.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/parameters.h"
#include "kit/line.h"
#include "kit/messagebox.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/tooltip.h"

namespace {

int g_iNextControlId = 0;

void Log(const QString& line) {
  std::puts(line.toLocal8Bit().constData());
  std::fflush(stdout);
}

QString Tr(const char* text) { return QCoreApplication::translate("CRawModuleControls", text); }

QColor AccentBlend() { return QColor::fromRgb(QRgb(MP_UI_GetAccentBlendColor())); }

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : (v == v ? v : 0.0f)); }

// The stored fraction of a float value, 0 without storage.
float StoredFraction(const SRawModuleData& data, int id) {
  const float* v = data.GetFloatValue(id);
  return v ? Clamp01(*v) : 0.0f;
}

bool StoredBool(const SRawModuleData& data, int id) {
  const int32_t* b = data.GetBoolValue(id);
  return b && *b != 0;
}

float SpinFraction(const CRawModuleSpinBox* box) {
  const int range = box->m_Desc.iMax - box->m_Desc.iMin;
  if (range <= 0) return 0.0f;
  return Clamp01(float(box->GetValue() - box->m_Desc.iMin) / float(range));
}

int TierExtra() { return GUI::ScreenWidthStep(); }

}  // namespace

int RawModuleColumnWidth() { return 370 + TierExtra(); }

QString RawModuleToolTip(const QString& text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

int GUI::FindItemDataIndex(const QComboBox* box, int value) {
  if (!box) return -1;
  for (int i = 0; i < box->count(); ++i) {
    const QVariant d = box->itemData(i, Qt::UserRole);
    if (d.isValid() && d.toInt() == value) return i;
  }
  return -1;
}

CRawModuleModel::CRawModuleModel()
    : Defaults(RawModuleDefaultData()), Current(Defaults), Groups(Values, Defaults) {}

CRawModuleControlBase::CRawModuleControlBase(int group) : m_iId(g_iNextControlId++), m_iGroup(group) {}

template <class TWidget, class TDesc>
void CRawModuleControl<TWidget, TDesc>::setVisible(bool visible) {
  if (visible && !m_bActive) {
    Log(QStringLiteral("CRawModuleControl::setVisible() -> Hide control %1 since it's not active.").arg(m_iId));
    TWidget::setVisible(false);
    return;
  }
  TWidget::setVisible(visible);
}

CRawModuleSlider::CRawModuleSlider(QWidget* parent, int group, const SRawModuleSliderDesc& desc)
    : CRawModuleControl(group, desc, parent, desc.strLabel, desc.strLeft, desc.strRight, desc.strUnit, desc.iMin,
                        desc.iMax, 40) {}

CRawModuleSpinBox::CRawModuleSpinBox(QWidget* parent, int group, const SRawModuleSpinBoxDesc& desc)
    : CRawModuleControl(group, desc, parent, desc.iMin, desc.iMax) {}

CRawModuleCheckBox::CRawModuleCheckBox(QWidget* parent, int group, const SRawModuleCheckBoxDesc& desc)
    : CRawModuleControl(group, desc, parent) {}

template <class TDesc>
CRawModuleLayoutControlBase<TDesc>::CRawModuleLayoutControlBase(CRawModuleControls* parent, int group,
                                                                const TDesc& desc)
    : CRawModuleControl<QWidget, TDesc>(group, desc, parent), m_pControls(parent) {}

CRawModuleLayoutControlSeperator::CRawModuleLayoutControlSeperator(CRawModuleControls* parent, int group,
                                                                   const SRawModuleSeperatorDesc& desc)
    : CRawModuleLayoutControlBase(parent, group, desc) {
  m_strName = QStringLiteral("Seperator");
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  setMinimumWidth(10);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  int h = desc.iHeight;
  if (desc.bLine) {
    layout->addWidget(new GUI::CLine(this), 1, Qt::AlignBottom);
    layout->addSpacing(4);
    h += 7;
  }
  setFixedHeight(std::max(h, 0));
}

CRawModuleLayoutControlHeadline::CRawModuleLayoutControlHeadline(CRawModuleControls* parent, int group,
                                                                 const SRawModuleHeadlineDesc& desc)
    : CRawModuleLayoutControlBase(parent, group, desc) {
  m_strName = QStringLiteral("Headline");
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  setMinimumWidth(10);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_pLabel = new QLabel(desc.strText, this);
  QFont font = m_pLabel->font();
  const GUI::EScreenClass tier = GUI::ScreenClass();
  font.setPixelSize(tier == GUI::eSCREEN_LARGE ? 16 : (tier == GUI::eSCREEN_MEDIUM ? 14 : 12));
  font.setWeight(QFont::Bold);
  m_pLabel->setFont(font);
  m_pLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  layout->addWidget(m_pLabel, 1, Qt::AlignVCenter);
  layout->addSpacing(8);
}

// --- Custom controls ---------------------------------------------------------------

namespace {

// tip: the whole tool tip (GUI::ToolTip).
GUI::CPushButton* SquareButton(QWidget* parent, const char* icon, const QString& tip, bool checkable) {
  const int s = GUI::ScaleToScreen(26, 1.0f);
  auto* b = new GUI::CPushButton(parent);
  b->setFixedSize(s, s);
  b->setFlat(true);
  b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
  b->setCheckable(checkable);
  b->setToolTip(tip);
  return b;
}

QWidget* Gap(QWidget* parent, int w) {
  auto* g = new QWidget(parent);
  g->setFixedSize(w, 0);
  return g;
}

void SetCheckedSilently(QAbstractButton* b, bool on) {
  if (b->isChecked() == on) return;
  const bool was = b->blockSignals(true);
  b->setChecked(on);
  b->blockSignals(was);
}

}  // namespace

CRawModuleCustomControl::CRawModuleCustomControl(CRawModuleControls* parent, int group,
                                                 const SRawModuleCustomControlDesc& desc)
    : CRawModuleControl(group, desc, parent), m_pOwner(parent) {}

CRawModuleColorPicker::CRawModuleColorPicker(CRawModuleControls* parent, int group,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(parent, group, desc) {
  auto tr = [](const char* t) { return QCoreApplication::translate("CRawModuleColorPicker", t); };
  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(tr("Farbe"), this), 1, Qt::AlignLeft);
  m_pPickButton = SquareButton(
      this, "Pipette",
      GUI::ToolTip("CRawModuleColorPicker", "tooltip Raw Adjust Window Weißabgleich Farbe Pipette"), true);
  m_pPickButton->setObjectName(QStringLiteral("raw_pick_color"));
  layout->addWidget(m_pPickButton, 0, Qt::AlignRight);
  connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
  layout->addWidget(Gap(this, 22), 0, Qt::AlignRight);
  m_pResetButton = SquareButton(
      this, "Reset",
      GUI::ToolTip("CRawModuleColorPicker", "tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"), false);
  layout->addWidget(m_pResetButton, 0, Qt::AlignRight);
  connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
  layout->addWidget(Gap(this, 10), 0, Qt::AlignRight);
  for (int item : {1, 2, 3})
    if (CRawModuleSpinBox* box = parent->CreateSpinBox(item, group)) {
      layout->addWidget(box, 0, Qt::AlignRight);
      connect(box, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
      m_aBoxes.append(box);
    }
  layout->addWidget(Gap(this, 5), 0, Qt::AlignRight);
  const int t = GUI::ScaleToScreen(20, 1.0f);
  m_pSwatch = new QLabel(this);
  m_pSwatch->setFixedSize(t, t);
  m_pSwatch->setScaledContents(true);
  m_pSwatch->setStyleSheet(QStringLiteral("border: 2px solid;"));
  QPixmap black(4, 4);
  black.fill(Qt::black);
  m_pSwatch->setPixmap(black);
  m_Swatch = QColor(0, 0, 0);
  layout->addWidget(m_pSwatch, 0, Qt::AlignRight);
  setTabOrder(m_pResetButton, m_pPickButton);
}

void CRawModuleColorPicker::UpdateControl() {
  int rgb[3] = {0, 0, 0};
  bool changed = false;
  for (int i = 0; i < 3; ++i) {
    auto* box = dynamic_cast<CRawModuleSpinBox*>(m_pOwner->FindControlByItem(i + 1));
    if (!box) continue;
    rgb[i] = box->GetValue();
    changed |= !box->IsAtResetValue();
  }
  const QColor c(std::clamp(rgb[0], 0, 255), std::clamp(rgb[1], 0, 255), std::clamp(rgb[2], 0, 255));
  if (c != m_Swatch) {
    QPixmap p(4, 4);
    p.fill(c);
    m_pSwatch->setPixmap(p);
    m_Swatch = c;
  }
  m_pResetButton->setEnabled(changed);
}

void CRawModuleColorPicker::OnControlUpdated() { Q_EMIT SigControlUpdate(); }

void CRawModuleColorPicker::OnPickColor(bool pick) {
  SetCheckedSilently(m_pPickButton, pick);
  if (sender() == m_pPickButton) Q_EMIT SigPickColor(pick);
}

void CRawModuleColorPicker::OnSetColor(QColor colour) {
  const int rgb[3] = {colour.red(), colour.green(), colour.blue()};
  for (int i = 0; i < 3; ++i)
    if (auto* box = dynamic_cast<CRawModuleSpinBox*>(m_pOwner->FindControlByItem(i + 1)))
      box->SetValue(rgb[i], true);
  Q_EMIT SigControlUpdate();
}

void CRawModuleColorPicker::OnResetColor() {
  for (int i = 0; i < 3; ++i)
    if (auto* box = dynamic_cast<CRawModuleSpinBox*>(m_pOwner->FindControlByItem(i + 1)))
      box->SetValue(box->ResetValue(), true);
  Q_EMIT SigControlUpdate();
}

CRawModuleRotatePicker::CRawModuleRotatePicker(CRawModuleControls* parent, int group,
                                               const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(parent, group, desc) {
  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  m_pPickButton = SquareButton(
      this, "RAWhorizon",
      GUI::ToolTip("CRawModuleRotatePicker", "tooltip Raw Adjust Window Verzeichnung Drehung Picker"), true);
  layout->addWidget(m_pPickButton, 0, Qt::AlignLeft);
  connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
  layout->addWidget(Gap(this, 15), 0, Qt::AlignLeft);
  m_pSlider = parent->CreateSlider(105, group);
  if (m_pSlider) {
    layout->addWidget(m_pSlider);
    connect(m_pSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
  }
  layout->addWidget(Gap(this, 15), 0, Qt::AlignRight);
  m_pCircleButton =
      SquareButton(this, "RAWShowAngle",
                   GUI::ToolTip("CRawModuleRotatePicker",
                                "tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"),
                   true);
  layout->addWidget(m_pCircleButton, 0, Qt::AlignRight);
  connect(m_pCircleButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
}

void CRawModuleRotatePicker::SetDefaults() {
  m_bShowCircle = true;
  m_iLineWidth = 1;
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect g = s->geometry();
    if (g.width() >= 1921 && g.height() >= 1081) m_iLineWidth = 3;
  }
}

void CRawModuleRotatePicker::UpdateControl() { SetCheckedSilently(m_pCircleButton, m_bShowCircle); }
void CRawModuleRotatePicker::OnControlUpdated() { Q_EMIT SigControlUpdate(); }
void CRawModuleRotatePicker::OnPickRotate(bool pick) {
  SetCheckedSilently(m_pPickButton, pick);
  if (sender() == m_pPickButton) Q_EMIT SigPickRotate(pick);
}
void CRawModuleRotatePicker::OnSetRotate(int angle) {
  if (m_pSlider) m_pSlider->SetValue(angle, true);
  Q_EMIT SigControlUpdate();
}
void CRawModuleRotatePicker::OnRotateCircle(bool show) {
  Log(QStringLiteral("CRawModuleRotatePicker::OnRotateCircle: %1").arg(show ? 1 : 0));
  m_bShowCircle = show;
  Q_EMIT SigUpdate(4);
}

CRawModuleGridControl::CRawModuleGridControl(CRawModuleControls* parent, int group,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(parent, group, desc) {
  auto tr = [](const char* t) { return QCoreApplication::translate("CRawModuleGridControl", t); };
  const int s = GUI::ScaleToScreen(26, 1.0f);
  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout();
  left->setContentsMargins(0, 0, 0, 0);
  m_pGridButton = SquareButton(this, "RAWadjust_grid",
                               GUI::ToolTip("CRawModuleGridControl", "tooltip Raw Adjust Window Grid"), true);
  m_pGridButton->setFixedSize(s, 2 * s);
  left->addWidget(m_pGridButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
  connect(m_pGridButton, &QPushButton::toggled, this, &CRawModuleGridControl::OnGridEnable);
  auto* right = new QVBoxLayout();
  right->setContentsMargins(0, 0, 0, 0);
  auto slider = [&](const char* label, const char* tip) {
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Gap(this, 12), 0, Qt::AlignLeft);
    auto* sl = new GUI::CSlider(this, tr(label), tr("-"), tr("+"));
    sl->SetGrooveColors(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
    sl->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    sl->SetRelativeResetValue(0.5f);
    sl->SetRelativeValue(0.5f, true);
    sl->SetTracking(true);
    sl->setToolTip(GUI::ToolTip("CRawModuleGridControl", tip));
    row->addWidget(sl);
    right->addLayout(row);
    return sl;
  };
  m_pSizeSlider = slider("Größe", "tooltip Raw Adjust Window Grid Size");
  m_pOpacitySlider = slider("Sichtbarkeit", "tooltip Raw Adjust Window Grid Visibility");
  connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridSize);
  connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridOpacity);
  layout->addLayout(left);
  layout->addLayout(right, 1);
}

void CRawModuleGridControl::SetDefaults() {
  m_bEnabled = false;
  m_fSize = 0.5f;
  m_fOpacity = 0.5f;
}
void CRawModuleGridControl::UpdateControl() {
  SetCheckedSilently(m_pGridButton, m_bEnabled);
  m_pSizeSlider->SetEnabled(m_bEnabled);
  m_pOpacitySlider->SetEnabled(m_bEnabled);
  m_pSizeSlider->SetRelativeValue(m_fSize, true);
  m_pOpacitySlider->SetRelativeValue(m_fOpacity, true);
}
void CRawModuleGridControl::OnGridEnable(bool on) {
  m_bEnabled = on;
  Q_EMIT SigUpdate(4);
}
void CRawModuleGridControl::OnGridSize() {
  m_fSize = m_pSizeSlider->GetRelativeValue();
  Q_EMIT SigUpdate(4);
}
void CRawModuleGridControl::OnGridOpacity() {
  m_fOpacity = m_pOpacitySlider->GetRelativeValue();
  Q_EMIT SigUpdate(4);
}

// --- Group sections ----------------------------------------------------------------

CRawModuleGroup::CRawModuleGroup(QWidget* parent) : HDRCollapsible(parent) {}

void CRawModuleGroup::AddControl(QWidget* widget, int32_t id) {
  m_aIds.append(id);
  addWidget(widget, true, true);
}

void CRawModuleGroup::AddSpacing(int height) {
  auto* w = new QWidget(this);
  w->setFixedSize(0, height);
  addWidget(w, true, true);
}

// --- The panel ---------------------------------------------------------------------

CRawModuleControls::CRawModuleControls(QWidget* parent, CRawModuleModel& model)
    : GUI::CScrollArea(parent, true), m_Model(model) {
  std::fill(std::begin(m_aGroupPreset), std::end(m_aGroupPreset), -1);
  setFixedWidth(RawModuleColumnWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  auto* content = new QWidget();
  auto* layout = new QVBoxLayout(content);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setWidget(content);
  m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  m_pAbortShortcut->setContext(Qt::WindowShortcut);
  m_pAbortShortcut->setEnabled(false);
  connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);
  if (m_Model.Groups.GetPresets(0).isEmpty()) m_Model.Groups.CreateBuiltInPresets();
  CreateGroups(layout);
  CreateGroupButtons();
  CreateControls();
  PrepareContent();
}

CRawModuleControls::~CRawModuleControls() = default;

void CRawModuleControls::CreateGroups(QVBoxLayout* layout) {
  const int width = RawModuleColumnWidth() - GUI::ScaleToScreen(54, 1.0f) + GUI::ScaleToScreen(24, 1.0f);
  for (int g = 0; g < eGRP_COUNT; ++g) {
    auto* group = new CRawModuleGroup(this);
    group->setFixedWidth(width);
    group->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
    group->setTitle(CRawModuleGroupData::GetGroupName(g));
    group->setObjectName(QStringLiteral("raw_group_%1").arg(g));
    connect(group, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);
    auto* spacer = new QWidget(this);
    spacer->setFixedSize(0, g == 0 ? 0 : (g == eGRP_GENERAL ? 16 : 6));
    layout->addWidget(spacer);
    layout->addWidget(group);
    m_apGroupSpacers[g] = spacer;
    m_apGroups[g] = group;
  }
}

void CRawModuleControls::CreateGroupButtons() {
  auto* defaults = new QSignalMapper(this);
  auto* presets = new QSignalMapper(this);
  connect(defaults, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupDefaults);
  connect(presets, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupPreset);
  for (int g = 0; g <= eGRP_AI; ++g) CreateGroupButtonRow(g, defaults, presets);
}

void CRawModuleControls::CreateGroupButtonRow(int group, QSignalMapper* defaults, QSignalMapper* presets) {
  if (group < 0 || group >= eGRP_COUNT || (!defaults && !presets)) return;
  CRawModuleGroup* section = m_apGroups[group];
  auto* spacer = new QWidget(this);
  spacer->setFixedSize(0, GUI::ScalePixels(10));
  section->addWidget(spacer, true, true);
  auto* row = new QHBoxLayout();
  section->addLayout(row, true);
  if (defaults) CreateGroupDefaultsButton(group, row, defaults);
  if (presets) CreateGroupPresetComboBox(group, row, presets);
}

void CRawModuleControls::CreateGroupDefaultsButton(int group, QHBoxLayout* row, QSignalMapper* mapper) {
  if (group < 0 || group >= eGRP_COUNT || !row || !mapper) return;
  if (row->count() > 0) row->addSpacing(GUI::ScalePixels(8));
  auto* b = new GUI::CPushButton(this);
  const int s = GUI::ScaleToScreen(26, 1.0f);
  b->setFixedSize(s, s);
  b->setFlat(true);
  b->setIcon(QIcon::fromTheme(QStringLiteral("RAWToDefault")));
  b->setToolTip(GUI::ToolTip("CRawModuleControls", "tooltip Raw Adjust Window Group Defaults"));
  b->SetIndex(group);
  b->setObjectName(QStringLiteral("raw_group_defaults_%1").arg(group));
  row->addWidget(b, 0, Qt::AlignLeft);
  m_aGroupDefaultButtons.append(b);
  m_apGroups[group]->addCollapsibleWidget(b);
  mapper->setMapping(b, group);
  connect(b, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
}

void CRawModuleControls::CreateGroupPresetComboBox(int group, QHBoxLayout* row, QSignalMapper* mapper) {
  if (group < 0 || group >= eGRP_COUNT || !row || !mapper) return;
  if (row->count() > 0) row->addSpacing(GUI::ScalePixels(8));
  auto* box = new GUI::CComboBox(this, true);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
  box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  box->setMaxVisibleItems(34);
  box->SetUserIndex(group);
  box->SetArrowKeysAllowed(false);
  box->setObjectName(QStringLiteral("raw_group_presets_%1").arg(group));
  FillGroupPresetComboBox(group, box);
  row->addWidget(box, 0);
  m_aGroupPresetComboBoxes.append(box);
  m_apGroups[group]->addCollapsibleWidget(box);
  mapper->setMapping(box, group);
  connect(box, qOverload<int>(&QComboBox::currentIndexChanged), mapper, qOverload<>(&QSignalMapper::map));
}

void CRawModuleControls::FillGroupPresetComboBox(int group, GUI::CComboBox* box) {
  if (group < 0 || group >= eGRP_COUNT) return;
  box->addItem(CRawModuleGroupData::GetDefaultsText(), int(CRawModuleGroupData::eGP_DEFAULTS));
  box->addItem(CRawModuleGroupData::GetUserText(), int(CRawModuleGroupData::eGP_USER));
  const char* tip = "tooltip Raw Adjust Window No Presets Available";
  const QList<CRawModuleGroupData::SGroupPreset>& presets = m_Model.Groups.GetPresets(group);
  if (!presets.isEmpty()) {
    tip = "tooltip Raw Adjust Window List Of Section Presets";
    box->insertSeparator(box->count());
    for (int k = 0; k < std::min<int>(int(presets.size()), 32); ++k) {
      if (presets[k].bSeparator) box->insertSeparator(box->count());
      else box->addItem(presets[k].strName, k);
    }
  }
  box->setToolTip(GUI::ToolTip("CRawModuleControls", tip));
  box->SetItemEnabled(FindGroupPresetIndex(box, CRawModuleGroupData::eGP_DEFAULTS), false);
  box->SetItemEnabled(FindGroupPresetIndex(box, CRawModuleGroupData::eGP_USER), false);
}

void CRawModuleControls::CreateControls() {
  for (int g = 0; g < eGRP_COUNT; ++g) {
    const QList<SRawModuleLayoutItem>& layout = m_Model.Groups.GetLayout(g);
    if (layout.isEmpty()) continue;
    CRawModuleGroup* section = m_apGroups[g];
    section->AddSpacing(15);
    CRawModuleLayoutControlSeperator* separator = nullptr;
    CRawModuleLayoutControlHeadline* headline = nullptr;
    for (const SRawModuleLayoutItem& entry : layout) {
      if (entry.iItem == 170) {
        SRawModuleSeperatorDesc d;
        d.iItem = 170;
        d.iHeight = entry.iHeight;
        d.bLine = entry.bLine;
        separator = new CRawModuleLayoutControlSeperator(this, g, d);
        section->AddControl(separator, separator->m_iId);
        m_aSeperators.append(separator);
        continue;
      }
      if (entry.iItem == 171) {
        SRawModuleHeadlineDesc d;
        d.iItem = 171;
        d.strText = entry.strText;
        headline = AddHeadline(g, d);
        continue;
      }
      CRawModuleControlBase* c = AddSlider(entry.iItem, g);
      if (!c) c = AddSpinBox(entry.iItem, g);
      if (!c) c = AddCheckBox(entry.iItem, g);
      if (!c) c = AddCustomControl(entry.iItem, g);
      if (!c) continue;
      if (separator) separator->m_aIds.append(c->m_iId);
      if (headline) headline->m_aIds.append(c->m_iId);
    }
  }
}

CRawModuleSlider* CRawModuleControls::CreateSlider(int item, int group) {
  const SRawModuleSliderDesc* d = m_Model.Values.m_Sliders.FindByItem(item);
  if (!d) return nullptr;
  auto* s = new CRawModuleSlider(this, group, *d);
  s->SetGrooveColors(d->strGradient);
  s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  s->SetRelativeValue(0.0f, true);
  s->SetRelativeResetValue(0.0f);
  s->SetMarkVisible(true);
  s->SetRelativeMarkValue(d->DefaultFraction());
  s->SetMarkColor(AccentBlend());
  s->setToolTip(d->pToolTipKey ? GUI::ToolTip("CRawModuleSliderDescContainer", d->pToolTipKey)
                               : RawModuleToolTip(d->strToolTip));
  s->setObjectName(QStringLiteral("raw_item_%1").arg(item));
  m_aSliders.append(s);
  CRawModuleContentManagement::AddAvailableFloatValue(uint32_t(d->eValue));
  CRawModuleContentManagement::AddAvailableItem(uint32_t(item));
  return s;
}

CRawModuleSpinBox* CRawModuleControls::CreateSpinBox(int item, int group) {
  const SRawModuleSpinBoxDesc* d = m_Model.Values.m_SpinBoxes.FindByItem(item);
  if (!d) return nullptr;
  auto* s = new CRawModuleSpinBox(this, group, *d);
  s->SetMarkEnabled(true);
  s->SetMarkedValue(d->iDefault);
  s->SetMarkColor(AccentBlend());
  s->SetValue(d->iMin, true);
  s->SetBaseStyleSheet(d->strStyleSheet + QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } "
                                                         "QSpinBox::down-button { width: 0px; height: 0px; }"));
  s->setToolTip(d->pToolTipKey ? GUI::ToolTip("CRawModuleSpinBoxDescContainer", d->pToolTipKey)
                               : RawModuleToolTip(d->strToolTip));
  s->setObjectName(QStringLiteral("raw_item_%1").arg(item));
  m_aSpinBoxes.append(s);
  CRawModuleContentManagement::AddAvailableFloatValue(uint32_t(d->eValue));
  CRawModuleContentManagement::AddAvailableItem(uint32_t(item));
  return s;
}

CRawModuleCheckBox* CRawModuleControls::CreateCheckBox(int item, int group) {
  const SRawModuleCheckBoxDesc* d = m_Model.Values.m_CheckBoxes.FindByItem(item);
  if (!d) return nullptr;
  auto* c = new CRawModuleCheckBox(this, group, *d);
  c->setText(d->strLabel);
  c->SetMarkChanges(true);
  c->SetDefaultState(d->bDefault);
  c->SetMarkColor(AccentBlend());
  c->setToolTip(d->pToolTipKey ? GUI::ToolTip("CRawModuleCheckBoxDescContainer", d->pToolTipKey)
                               : RawModuleToolTip(d->strToolTip));
  c->setObjectName(QStringLiteral("raw_item_%1").arg(item));
  m_aCheckBoxes.append(c);
  CRawModuleContentManagement::AddAvailableBoolValue(uint32_t(d->eValue));
  CRawModuleContentManagement::AddAvailableItem(uint32_t(item));
  return c;
}

CRawModuleControlBase* CRawModuleControls::AddSlider(int item, int group) {
  if (group < 0 || group >= eGRP_COUNT) return nullptr;
  CRawModuleSlider* s = CreateSlider(item, group);
  if (!s) return nullptr;
  m_apGroups[group]->AddControl(s, s->m_iId);
  connect(s, &GUI::CSlider::SigControlFinished, this, &CRawModuleControls::OnControlUpdated);
  return s;
}

CRawModuleControlBase* CRawModuleControls::AddSpinBox(int item, int group) {
  if (group < 0 || group >= eGRP_COUNT) return nullptr;
  CRawModuleSpinBox* s = CreateSpinBox(item, group);
  if (!s) return nullptr;
  m_apGroups[group]->AddControl(s, s->m_iId);
  connect(s, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
  return s;
}

CRawModuleControlBase* CRawModuleControls::AddCheckBox(int item, int group) {
  if (group < 0 || group >= eGRP_COUNT) return nullptr;
  CRawModuleCheckBox* c = CreateCheckBox(item, group);
  if (!c) return nullptr;
  m_apGroups[group]->AddControl(c, c->m_iId);
  connect(c, &GUI::CCheckBox::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
  return c;
}

CRawModuleControlBase* CRawModuleControls::AddCustomControl(int item, int group) {
  if (group < 0 || group >= eGRP_COUNT) return nullptr;
  SRawModuleCustomControlDesc d;
  d.iItem = item;
  d.iMinImageSize = -1;
  CRawModuleCustomControl* c = nullptr;
  if (item == 4) {
    auto* p = new CRawModuleColorPicker(this, group, d);
    connect(p, &CRawModuleColorPicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
    connect(p, &CRawModuleColorPicker::SigPickColor, this, &CRawModuleControls::OnPickColor);
    connect(this, &CRawModuleControls::SigSetColor, p, &CRawModuleColorPicker::OnSetColor);
    connect(this, &CRawModuleControls::SigPickColor, p, &CRawModuleColorPicker::OnPickColor);
    c = p;
  } else if (item == 102) {
    auto* grid = new CRawModuleGridControl(this, group, d);
    connect(grid, &CRawModuleGridControl::SigUpdate, this, &CRawModuleControls::OnUpdate);
    c = grid;
  } else if (item == 106) {
    auto* r = new CRawModuleRotatePicker(this, group, d);
    connect(r, &CRawModuleRotatePicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
    connect(r, &CRawModuleRotatePicker::SigPickRotate, this, &CRawModuleControls::OnPickRotate);
    connect(r, &CRawModuleRotatePicker::SigUpdate, this, &CRawModuleControls::OnUpdate);
    connect(this, &CRawModuleControls::SigSetRotate, r, &CRawModuleRotatePicker::OnSetRotate);
    connect(this, &CRawModuleControls::SigPickRotate, r, &CRawModuleRotatePicker::OnPickRotate);
    c = r;
  } else {
    return nullptr;
  }
  m_aCustomControls.append(c);
  CRawModuleContentManagement::AddAvailableItem(uint32_t(item));
  m_apGroups[group]->AddControl(c, c->m_iId);
  return c;
}

CRawModuleLayoutControlHeadline* CRawModuleControls::AddHeadline(int group, const SRawModuleHeadlineDesc& desc) {
  if (group < 0 || group >= eGRP_COUNT) return nullptr;
  auto* h = new CRawModuleLayoutControlHeadline(this, group, desc);
  m_apGroups[group]->AddControl(h, h->m_iId);
  m_aHeadlines.append(h);
  return h;
}

void CRawModuleControls::PrepareContent() {
  m_bOpenChangedGroups = false;
  m_bUpdateGroupVisibility = true;
  m_bControlUpdate = false;
  m_iSelectedGroup = -1;
  UpdateContent();
  for (CRawModuleCustomControl* c : m_aCustomControls) c->SetDefaults();
  EnableControls();
  for (CRawModuleGroup* g : m_apGroups) g->setCollapsed(false);
  std::fill(std::begin(m_aGroupPreset), std::end(m_aGroupPreset), -1);
}

void CRawModuleControls::UpdateContent() {
  CRawModuleContentManagement::ClearActive();
  const int side = m_Model.seriesMinSide ? m_Model.seriesMinSide() : -1;
  auto visit = [&](CRawModuleControlBase* c, const SRawModuleValueDescBase& d) {
    if (!CRawModuleContentManagement::Contains(g_AvailableItems, uint32_t(d.iItem))) return;
    if (d.iMinImageSize > 0 && (side < 0 || side < d.iMinImageSize)) return;
    CRawModuleContentManagement::AddActiveItem(uint32_t(d.iItem));
    CRawModuleContentManagement::AddActiveGroup(uint32_t(c->m_iGroup));
    d.ActivateValue();
  };
  for (CRawModuleSlider* c : m_aSliders) visit(c, c->m_Desc);
  for (CRawModuleSpinBox* c : m_aSpinBoxes) visit(c, c->m_Desc);
  for (CRawModuleCheckBox* c : m_aCheckBoxes) visit(c, c->m_Desc);
  for (CRawModuleCustomControl* c : m_aCustomControls) visit(c, c->m_Desc);
  CRawModuleContentManagement::PrintState();
}

void CRawModuleControls::EnableControls() {
  auto active = [](uint32_t item) { return CRawModuleContentManagement::Contains(g_ActiveItems, item); };
  for (CRawModuleSlider* c : m_aSliders) c->m_bActive = active(uint32_t(c->m_Desc.iItem));
  for (CRawModuleSpinBox* c : m_aSpinBoxes) c->m_bActive = active(uint32_t(c->m_Desc.iItem));
  for (CRawModuleCheckBox* c : m_aCheckBoxes) c->m_bActive = active(uint32_t(c->m_Desc.iItem));
  for (CRawModuleCustomControl* c : m_aCustomControls) c->m_bActive = active(uint32_t(c->m_Desc.iItem));
  auto anyActive = [this](const QList<int32_t>& ids) {
    for (int32_t id : ids) {
      const CRawModuleControlBase* c = FindControlById(id);
      if (c && c->m_bActive) return true;
    }
    return false;
  };
  Log(QStringLiteral("CRawModuleControls::EnableControls() -> Number of control seperators: %1")
          .arg(m_aSeperators.size()));
  for (auto* s : m_aSeperators) s->m_bActive = anyActive(s->m_aIds);
  Log(QStringLiteral("CRawModuleControls::EnableControls() -> Number of control headlines: %1")
          .arg(m_aHeadlines.size()));
  for (auto* h : m_aHeadlines) h->m_bActive = anyActive(h->m_aIds);
  for (int g = 0; g < eGRP_COUNT; ++g)
    Log(QStringLiteral("CRawModuleControls::ActivateControls-> Group: %1 - Number of items: %2")
            .arg(g)
            .arg(m_apGroups[g]->m_aIds.size()));
}

CRawModuleControlBase* CRawModuleControls::FindControlByItem(int item) const {
  for (auto* c : m_aSliders)
    if (c->m_Desc.iItem == item) return c;
  for (auto* c : m_aSpinBoxes)
    if (c->m_Desc.iItem == item) return c;
  for (auto* c : m_aCheckBoxes)
    if (c->m_Desc.iItem == item) return c;
  for (auto* c : m_aCustomControls)
    if (c->m_Desc.iItem == item) return c;
  for (auto* c : m_aSeperators)
    if (c->m_Desc.iItem == item) return c;
  for (auto* c : m_aHeadlines)
    if (c->m_Desc.iItem == item) return c;
  return nullptr;
}

CRawModuleControlBase* CRawModuleControls::FindControlById(int id) const {
  for (auto* c : m_aSliders)
    if (c->m_iId == id) return c;
  for (auto* c : m_aSpinBoxes)
    if (c->m_iId == id) return c;
  for (auto* c : m_aCheckBoxes)
    if (c->m_iId == id) return c;
  for (auto* c : m_aCustomControls)
    if (c->m_iId == id) return c;
  for (auto* c : m_aSeperators)
    if (c->m_iId == id) return c;
  for (auto* c : m_aHeadlines)
    if (c->m_iId == id) return c;
  return nullptr;
}

bool CRawModuleControls::SetValue(int valueId, float fraction) {
  float* v = m_Model.Current.GetFloatValue(valueId);
  const float current = v ? Clamp01(*v) : 0.0f;
  if (std::fabs(fraction - current) < 1.1920929e-6f) return false;
  if (!v) return true;
  *v = Clamp01(fraction);
  return true;
}

bool CRawModuleControls::SetGroupData(int group, SRawModuleData& target, const SRawModuleData& source,
                                      bool refresh) {
  Log(QStringLiteral("CRawModuleControls::SetGroupData -> Group: %1").arg(group));
  if (group < 0 || group >= eGRP_COUNT) return false;
  if (target.HasEqualValues(source)) {
    if (refresh) UpdateResetValues();
    return false;
  }
  auto copy = [&](int id) {
    if (float* t = target.GetFloatValue(id)) *t = StoredFraction(source, id);
  };
  for (auto* c : m_aSliders)
    if (c->m_iGroup == group) copy(c->m_Desc.eValue);
  for (auto* c : m_aSpinBoxes)
    if (c->m_iGroup == group) copy(c->m_Desc.eValue);
  for (auto* c : m_aCheckBoxes)
    if (c->m_iGroup == group)
      if (int32_t* t = target.GetBoolValue(c->m_Desc.eValue)) *t = StoredBool(source, c->m_Desc.eValue) ? 1 : 0;
  Log(QStringLiteral("CRawModuleControls::SetGroupData -> Group: %1 -> data have been changed").arg(group));
  if (refresh) UpdateResetValues();
  return true;
}

void CRawModuleControls::SetGroupDefaults(int group) {
  Log(QStringLiteral("CRawModuleControls::SetGroupDefaults -> Group: %1").arg(group));
  SetGroupData(group, m_Model.Current, m_Model.Defaults, true);
}

void CRawModuleControls::UpdateResetValues() {
  for (auto* s : m_aSliders) s->SetRelativeResetValue(StoredFraction(m_Model.Current, s->m_Desc.eValue));
  for (auto* s : m_aSpinBoxes)
    s->SetResetValue(s->m_Desc.Position(StoredFraction(m_Model.Current, s->m_Desc.eValue)));
}

bool CRawModuleControls::IsGridShown() const {
  auto* grid = dynamic_cast<CRawModuleGridControl*>(FindControlByItem(102));
  if (!grid || !grid->m_bEnabled) return false;
  if (m_iSelectedGroup >= 0 && m_iSelectedGroup < eGRP_COUNT) return m_iSelectedGroup == grid->m_iGroup;
  return m_apGroups[grid->m_iGroup]->IsOpened();
}

void CRawModuleControls::UpdateControls(bool refresh) {
  if (!isVisible() || !refresh) {
    m_bControlUpdate = false;
    return;
  }
  const SRawModuleData& cur = m_Model.Current;
  for (auto* s : m_aSliders) s->SetValueClamped(StoredFraction(cur, s->m_Desc.eValue), true);
  for (auto* s : m_aSpinBoxes) s->SetValue(s->m_Desc.Position(StoredFraction(cur, s->m_Desc.eValue)), true);
  for (auto* c : m_aCheckBoxes) c->SetChecked(StoredBool(cur, c->m_Desc.eValue), true);
  for (auto* c : m_aCustomControls) c->UpdateControl();
  UpdateGroupVisibility();
  UpdateGroupChanged();
  if (m_bOpenChangedGroups) {
    for (CRawModuleGroup* g : m_apGroups) g->setCollapsed(g->property("rawChanged").toBool());
    m_bOpenChangedGroups = false;
  }
  UpdateGroupDefaultButtons();
  UpdateGroupPresets();
  m_bControlUpdate = false;
}

void CRawModuleControls::UpdateGroupVisibility() {
  if (!m_bUpdateGroupVisibility) return;
  const bool all = m_iSelectedGroup < 0 || m_iSelectedGroup >= eGRP_COUNT;
  for (int g = 0; g < eGRP_COUNT; ++g) {
    const bool active = CRawModuleContentManagement::Contains(g_ActiveGroups, uint32_t(g));
    const bool shown = all ? active : (g == m_iSelectedGroup && active);
    m_apGroupSpacers[g]->setVisible(all && shown);
    m_apGroups[g]->setVisible(shown);
    m_apGroups[g]->setCollapsible(all && shown);
  }
  m_bUpdateGroupVisibility = false;
}

void CRawModuleControls::UpdateGroupChanged() {
  bool changed[eGRP_COUNT] = {};
  auto mark = [&](int g) {
    if (g >= 0 && g < eGRP_COUNT) changed[g] = true;
  };
  for (auto* s : m_aSliders)
    if (!s->IsAtMark()) mark(s->m_iGroup);
  for (auto* s : m_aSpinBoxes)
    if (!s->IsAtMarkedValue()) mark(s->m_iGroup);
  for (auto* c : m_aCheckBoxes)
    if (!c->IsDefaultState()) mark(c->m_iGroup);
  for (int g = 0; g < eGRP_COUNT; ++g) {
    m_apGroups[g]->setChanged(changed[g]);
    m_apGroups[g]->setProperty("rawChanged", changed[g]);
  }
}

void CRawModuleControls::UpdateGroupDefaultButtons() {
  for (GUI::CPushButton* b : m_aGroupDefaultButtons) {
    const int g = b->Index();
    if (g < 0 || g >= eGRP_COUNT) continue;
    b->clearFocus();
    b->setEnabled(m_apGroups[g]->property("rawChanged").toBool());
  }
}

void CRawModuleControls::UpdateGroupPresets() {
  for (GUI::CComboBox* box : m_aGroupPresetComboBoxes) {
    if (!box) continue;
    const int g = box->UserIndex();
    if (g < 0 || g >= eGRP_COUNT) continue;
    int state = CRawModuleGroupData::eGP_USER;
    const QList<CRawModuleGroupData::SGroupPreset>& presets = m_Model.Groups.GetPresets(g);
    if (!m_apGroups[g]->property("rawChanged").toBool()) {
      state = CRawModuleGroupData::eGP_DEFAULTS;
    } else if (presets.size() <= 32) {
      for (int k = 0; k < presets.size(); ++k)
        if (!presets[k].bSeparator && IsGroupDataEqual(g, presets[k].sData)) {
          state = k;
          break;
        }
    }
    const int index = FindGroupPresetIndex(box, state);
    if (index >= 0 && index != box->currentIndex()) {
      // The state first: a synchronisation that lands on a preset must not
      // ask the overwrite question for the user's own values.
      m_aGroupPreset[g] = state;
      box->SetCurrentIndex(index, false);
    }
  }
}

bool CRawModuleControls::IsGroupDataEqual(int group, const SRawModuleData& data) const {
  if (group < 0 || group >= eGRP_COUNT) return true;
  const SRawModuleData& cur = m_Model.Current;
  for (auto* s : m_aSliders)
    if (s->m_iGroup == group && StoredFraction(cur, s->m_Desc.eValue) != StoredFraction(data, s->m_Desc.eValue))
      return false;
  for (auto* s : m_aSpinBoxes)
    if (s->m_iGroup == group && StoredFraction(cur, s->m_Desc.eValue) != StoredFraction(data, s->m_Desc.eValue))
      return false;
  for (auto* c : m_aCheckBoxes)
    if (c->m_iGroup == group && StoredBool(cur, c->m_Desc.eValue) != StoredBool(data, c->m_Desc.eValue))
      return false;
  return true;
}

int CRawModuleControls::FindGroupPresetIndex(const QComboBox* box, int preset) {
  if (!box) return -1;
  for (int i = 0; i < box->count(); ++i) {
    const QVariant d = box->itemData(i, Qt::UserRole);
    if (d.isValid() && d.toInt() == preset) return i;
  }
  return -1;
}

void CRawModuleControls::OnGroupPreset(int group) {
  if (group < 0 || group >= eGRP_COUNT) return;
  GUI::CComboBox* box = nullptr;
  for (GUI::CComboBox* b : m_aGroupPresetComboBoxes)
    if (b && b->UserIndex() == group) {
      box = b;
      break;
    }
  if (!box) return;
  const int index = box->currentIndex();
  const QVariant d = box->itemData(index, Qt::UserRole);
  const int preset = d.isValid() ? d.toInt() : -1;
  Log(QStringLiteral("CRawModuleControls::OnGroupPreset -> Group: %1 Index: %2 Preset: %3")
          .arg(group)
          .arg(index)
          .arg(preset));
  SetGroupPreset(group, preset);
}

void CRawModuleControls::SetGroupPreset(int group, int preset) {
  if (group < 0 || group >= eGRP_COUNT) return;
  const QList<CRawModuleGroupData::SGroupPreset>& presets = m_Model.Groups.GetPresets(group);
  if (preset < 0 || preset >= presets.size()) return;
  quint32 code = 7;
  bool apply = true;
  if (m_aGroupPreset[group] == CRawModuleGroupData::eGP_USER && !m_bControlUpdate) {
    apply = GUI::SecurityQuery(
        this, Tr("Bereich Eigene Einstellungen überschreiben"),
        Tr("Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?"), Tr("Ja"),
        Tr("Nein"), true, true);
    if (!apply) code = 4;
  }
  if (apply) {
    m_aGroupPreset[group] = preset;
    SetGroupData(group, m_Model.Current, presets[preset].sData, false);
  }
  Q_EMIT SigUpdate(code);
}

void CRawModuleControls::OnUpdate(quint32 code) { Q_EMIT SigUpdate(code); }

void CRawModuleControls::OnControlUpdated() {
  Log(QStringLiteral("CRawModuleControls::OnControlUpdated"));
  QList<int> handled;
  bool changed = false;
  for (auto* s : m_aSliders) {
    if (handled.contains(s->m_Desc.iItem)) continue;
    if (SetValue(s->m_Desc.eValue, s->GetRelativeValue())) {
      changed = true;
      handled.append(s->m_Desc.iItem);
    }
  }
  for (auto* s : m_aSpinBoxes) {
    if (handled.contains(s->m_Desc.iItem)) continue;
    if (SetValue(s->m_Desc.eValue, SpinFraction(s))) {
      changed = true;
      handled.append(s->m_Desc.iItem);
    }
  }
  for (auto* c : m_aCheckBoxes) {
    if (handled.contains(c->m_Desc.iItem)) continue;
    const bool ticked = c->IsChecked();
    if (ticked != StoredBool(m_Model.Current, c->m_Desc.eValue)) {
      if (int32_t* b = m_Model.Current.GetBoolValue(c->m_Desc.eValue)) *b = ticked ? 1 : 0;
      changed = true;
      handled.append(c->m_Desc.iItem);
    }
  }
  if (changed) {
    m_bControlUpdate = true;
    Q_EMIT SigUpdate(7);
  }
}

void CRawModuleControls::OnPickColor(bool pick) {
  m_pAbortShortcut->setEnabled(pick);
  Q_EMIT SigPickColor(pick);
}
void CRawModuleControls::OnSetColor(QColor colour) { Q_EMIT SigSetColor(colour); }
void CRawModuleControls::OnPickRotate(bool pick) {
  m_pAbortShortcut->setEnabled(pick);
  Q_EMIT SigPickRotate(pick);
}
void CRawModuleControls::OnSetRotate(int angle) { Q_EMIT SigSetRotate(angle); }

void CRawModuleControls::OnGroupSelected(int group) {
  if (group < 0 || group >= eGRP_COUNT) m_bOpenChangedGroups = true;
  m_bUpdateGroupVisibility = true;
  m_iSelectedGroup = group;
  Q_EMIT SigUpdate(4);
}

void CRawModuleControls::OnCollapseGroup() {
  const bool drawn = m_Model.gridDrawn ? m_Model.gridDrawn() : false;
  if (IsGridShown() != drawn) {
    Log(QStringLiteral("CRawModuleControls::OnCollapseGroup -> Redraw grid."));
    Q_EMIT SigUpdate(0);
  }
}

void CRawModuleControls::OnGroupDefaults(int group) {
  Log(QStringLiteral("CRawModuleControls::OnGroupDefaults -> Group: %1").arg(group));
  if (group < 0 || group >= eGRP_COUNT) return;
  if (!GUI::SecurityQuery(
          this, Tr("Bereich zurücksetzen"),
          Tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?"), Tr("Ja"),
          Tr("Nein"), true, true))
    return;
  SetGroupDefaults(group);
  Q_EMIT SigUpdate(7);
}

void CRawModuleControls::OnAbort() {
  const int mode = m_Model.imageMode ? m_Model.imageMode() : 0;
  if (mode == 2) Q_EMIT SigPickColor(false);
  else if (mode == 3) Q_EMIT SigPickRotate(false);
}
