#include "windows/selectivepainter/sp_mask_controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "kit/messagebox.h"
#include "kit/slider.h"
#include "windows/selectivepainter/sp_selector.h"

namespace {

QString T(const char* text) { return QCoreApplication::translate("CSePa_MaskControls", text); }

}  // namespace

// --- Types and subtypes --------------------------------------------------------------------

const std::array<SSePa_MaskTypeInfo, CSePa_MaskTypes::kTypes>& CSePa_MaskTypes::Types() {
  static const std::array<SSePa_MaskTypeInfo, kTypes> types = {{
      {"StandardMask", 15, 0, true, false, 1, "SP_ModeEffects"},
      {"CompositeMask", 8, 1, true, true, 2, "SP_ModeComposite"},
      {"TextureMask", 16, 2, true, true, 2, "SP_ModeTexture"},
      {"3DMask", 1, 0, false, false, 0, "SP_Mode3D"},
      {"ColorfilterMask", 10, 0, true, false, 1, "SP_ModeColorFilter"},
      {"ColorizeMask", 8, 0, true, true, 2, "SP_ModeColorize"},
  }};
  return types;
}

QString CSePa_MaskTypes::DefaultName(int type, int position) {
  static const char* const kPatterns[kTypes] = {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Effekt %1"),
                                                QT_TRANSLATE_NOOP("CSePa_MaskControls", "Bildmaske %1"),
                                                QT_TRANSLATE_NOOP("CSePa_MaskControls", "Textur %1"),
                                                QT_TRANSLATE_NOOP("CSePa_MaskControls", "3D-Maske %1"),
                                                QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbfilter %1"),
                                                QT_TRANSLATE_NOOP("CSePa_MaskControls", "Kolorieren %1")};
  if (!IsValidType(type)) return QStringLiteral("___UNKNOWN___");
  return T(kPatterns[type]).arg(position + 1);
}

CSePa_MaskTypes::CSePa_MaskTypes(CSePa_MaskContainer& masks) : m_Masks(masks) {
  for (int t = 0; t < kTypes; ++t)
    for (int p = 0; p < Types()[size_t(t)].iSubTypes; ++p) {
      m_Order[size_t(t)].push_back(p);
      m_Names[size_t(t)].push_back(DefaultName(t, p));
    }
}

int CSePa_MaskTypes::GetOrderEntry(int type, int row) const {
  if (!IsValidType(type) || row < 0 || row >= int(m_Order[size_t(type)].size())) return -1;
  return m_Order[size_t(type)][size_t(row)];
}

bool CSePa_MaskTypes::ValidRow(int type, int row) const {
  return IsValidType(type) && row >= 0 && row < int(m_Order[size_t(type)].size());
}

QString CSePa_MaskTypes::GetSubTypeName(int type, int position) const {
  if (!IsValidType(type) || position < 0 || position >= m_Names[size_t(type)].size())
    return QStringLiteral("___UNKNOWN___");
  return m_Names[size_t(type)][position];
}

void CSePa_MaskTypes::ShiftSubTypeItem(int type, int row, int direction) {
  std::printf("CSePa_MaskControls::ShiftSubTypeItem() - Type idx: %d   SubType idx: %d   Dir: %d\n", type, row,
              direction);
  if (!ValidRow(type, row)) return;
  std::vector<int>& order = m_Order[size_t(type)];
  if (direction > 0 && row + 1 < int(order.size())) std::swap(order[size_t(row)], order[size_t(row + 1)]);
  else if (direction < 0 && row >= 1) std::swap(order[size_t(row)], order[size_t(row - 1)]);
}

void CSePa_MaskTypes::SetSubTypeItemPos(int type, int from, int to) {
  std::printf(
      "CSePa_MaskControls::SetSubTypeItemPos() - Type idx: %d   Source SubType idx: %d   Dest SubType idx: %d\n",
      type, from, to);
  if (!ValidRow(type, from) || !ValidRow(type, to) || from == to) return;
  std::vector<int>& order = m_Order[size_t(type)];
  const int entry = order[size_t(from)];
  order.erase(order.begin() + from);
  order.insert(order.begin() + to, entry);
}

bool CSePa_MaskTypes::RenameSubItem(int type, int row, const std::function<QString(const QString&)>& ask) {
  const int p = GetOrderEntry(type, row);
  std::printf("CSePa_MaskControls::RenameSubItem() - Type idx: %d   SubType: %d\n", type, p);
  if (!IsValidType(type) || p < 0 || p >= m_Names[size_t(type)].size() || !ask) return false;
  const QString name = ask(m_Names[size_t(type)][p]);
  if (name.isEmpty()) return false;
  m_Names[size_t(type)][p] = name;
  return true;
}

SSePa_MaskState* CSePa_MaskTypes::StateAt(int type, int position) {
  return m_Masks
      .GetMaskBuffer(CSePa_MaskDescription(uint32_t(type),
                                           CSePa_MaskContainer::GetSubTypeId(uint32_t(type), uint32_t(position))))
      .pState;
}

void CSePa_MaskTypes::ActivateThisOnly(int type, int row) {
  const int p = GetOrderEntry(type, row);
  std::printf("CSePa_MaskControls::ActivateThisOnly() - Type idx: %d   SubType: %d\n", type, p);
  if (!IsValidType(type) || p < 0 || p >= m_Names[size_t(type)].size()) return;
  const int n = OrderSize(type);
  std::printf("CSePa_MaskControls::ActivateThisOnly() - Size: %d\n", n);
  for (int k = 0; k < n; ++k)
    if (SSePa_MaskState* s = StateAt(type, k)) s->bActive = k == p;
}

void CSePa_MaskTypes::ActivateAll(int type, int row) {
  const int p = GetOrderEntry(type, row);
  std::printf("CSePa_MaskControls::ActivateAll() - Type idx: %d   SubType: %d\n", type, p);
  if (!IsValidType(type) || p < 0 || p >= m_Names[size_t(type)].size()) return;
  const int n = OrderSize(type);
  std::printf("CSePa_MaskControls::ActivateAll() - Size: %d\n", n);
  for (int k = 0; k < n; ++k)
    if (SSePa_MaskState* s = StateAt(type, k)) s->bActive = s->bHasContent;
}

bool CSePa_MaskTypes::CanActivateThisOnly(int type, int row) {
  const int p = GetOrderEntry(type, row);
  if (!IsValidType(type) || p < 0 || p >= m_Names[size_t(type)].size()) return false;
  const SSePa_MaskState* own = StateAt(type, p);
  if (!own || !own->bHasContent) return false;
  for (int k = 0; k < OrderSize(type); ++k) {
    const SSePa_MaskState* s = StateAt(type, k);
    const bool active = s && s->bActive;
    if ((k != p && active) || (k == p && !active)) return true;
  }
  return false;
}

bool CSePa_MaskTypes::CanActivateAll(int type, int row) {
  const int p = GetOrderEntry(type, row);
  if (!IsValidType(type) || p < 0 || p >= m_Names[size_t(type)].size()) return false;
  for (int k = 0; k < OrderSize(type); ++k) {
    const SSePa_MaskState* s = StateAt(type, k);
    if (s && s->bHasContent != s->bActive) return true;
  }
  return false;
}

std::vector<SSePa_MenuEntry> CSePa_MaskTypes::ContextMenuEntries(int type, int row, int itemCount) {
  std::printf("CSePa_MaskControls::OnSubTypeContextMenu() -> iCBIdx: %d\n", row);
  if (!IsValidType(type) || Types()[size_t(type)].iMenu == 0 || row < 0 || row >= itemCount) return {};
  std::printf("CSePa_MaskControls::OnSubTypeContextMenu() -> TypeIdx: %d\n", type);
  const bool editable = IsOrderEditable(type);
  std::vector<SSePa_MenuEntry> entries = {
      {5, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Nur diese Maske aktivieren"), "SP_KontextMenuActivateThis",
       true, CanActivateThisOnly(type, row)},
      {6, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Alle belegte Maske aktivieren"), "SP_KontextMenuActivateAll",
       true, CanActivateAll(type, row)},
      {0, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Anfang"), "SP_KontextMenu_First", editable, row > 0},
      {1, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Hoch"), "SP_KontextMenu_Up", editable, row > 0},
      {2, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Runter"), "SP_KontextMenu_Down", editable,
       row < itemCount - 1},
      {3, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Ende"), "SP_KontextMenu_Last", editable,
       row < itemCount - 1},
      {4, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Umbenennen"), "SP_KontextMenu_Rename", editable, true},
  };
  // A hidden entry is also disabled.
  for (SSePa_MenuEntry& e : entries) e.bEnabled = e.bEnabled && e.bVisible;
  return entries;
}

void CSePa_MaskTypes::RunMenuAction(int type, int row, int number,
                                    const std::function<QString(const QString&)>& ask) {
  switch (number) {
    case 0: SetSubTypeItemPos(type, row, 0); break;
    case 1: ShiftSubTypeItem(type, row, -1); break;
    case 2: ShiftSubTypeItem(type, row, +1); break;
    case 3: SetSubTypeItemPos(type, row, OrderSize(type) - 1); break;
    case 4: RenameSubItem(type, row, ask); break;
    case 5: ActivateThisOnly(type, row); break;
    case 6: ActivateAll(type, row); break;
    default: break;
  }
}

std::vector<std::pair<QString, int>> CSePa_MaskTypes::SelectorItems(int type) const {
  std::vector<std::pair<QString, int>> items;
  if (!IsValidType(type)) return items;
  for (int r = 0; r < Types()[size_t(type)].iSubTypes; ++r) {
    const int p = GetOrderEntry(type, r);
    if (CSePa_MaskDescription::sIsEnabled(uint32_t(type),
                                          CSePa_MaskContainer::GetSubTypeId(uint32_t(type), uint32_t(p))))
      items.emplace_back(GetSubTypeName(type, p), p);
  }
  return items;
}

void CSePa_TypeControlStack::ShowTypePage(bool active) {
  const int wanted = active ? m_iCurrentType + 1 : 0;
  if (wanted == currentIndex() || wanted >= count()) return;
  setCurrentIndex(wanted);
  for (int i = 0; i < count(); ++i)
    widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding,
                             i == wanted ? QSizePolicy::Maximum : QSizePolicy::Ignored);
  adjustSize();
}

// --- Parameter pages -----------------------------------------------------------------------

const std::array<float SSePa_MaskParam::*, 15>& CSePa_MaskParamControls::CompositeFields() {
  static const std::array<float SSePa_MaskParam::*, 15> fields = {
      &SSePa_MaskParam::fMagnification, &SSePa_MaskParam::fScrollH,       &SSePa_MaskParam::fScrollV,
      &SSePa_MaskParam::fDistortH,      &SSePa_MaskParam::fDistortV,      &SSePa_MaskParam::fLuminance,
      &SSePa_MaskParam::fContrast,      &SSePa_MaskParam::fSaturation,    &SSePa_MaskParam::fTemperature,
      &SSePa_MaskParam::fBalanceRed,    &SSePa_MaskParam::fBalanceGreen,  &SSePa_MaskParam::fBalanceBlue,
      &SSePa_MaskParam::fBalanceLight,  &SSePa_MaskParam::fBalanceShadow, &SSePa_MaskParam::fAspect};
  return fields;
}

const std::array<float SSePa_MaskParam::*, 15>& CSePa_MaskParamControls::TextureFields() {
  static const std::array<float SSePa_MaskParam::*, 15> fields = {
      &SSePa_MaskParam::fTexScale,     &SSePa_MaskParam::fTexScaleH,   &SSePa_MaskParam::fTexScaleV,
      &SSePa_MaskParam::fTexOffsetH,   &SSePa_MaskParam::fTexOffsetV,  &SSePa_MaskParam::fTexSpecularity,
      &SSePa_MaskParam::fTexLuminance, &SSePa_MaskParam::fTexContrast, &SSePa_MaskParam::fTexGammaR,
      &SSePa_MaskParam::fTexGammaG,    &SSePa_MaskParam::fTexGammaB,   &SSePa_MaskParam::fTexStructure,
      &SSePa_MaskParam::fTexDistortH,  &SSePa_MaskParam::fTexDistortV, &SSePa_MaskParam::fTexColorSource};
  return fields;
}

CSePa_MaskParamControls::CSePa_MaskParamControls(CSePa_MaskContainer& masks, QWidget* parent,
                                                 CSePa_ImageContainer* images)
    : QWidget(parent), m_Masks(masks), m_pImages(images) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_pStack = new CSePa_TypeControlStack(this);
  layout->addWidget(m_pStack);
  // Page 0 (no active mask), then one page per type; only composite and
  // texture masks have controls.
  for (int i = 0; i <= CSePa_MaskTypes::kTypes; ++i) {
    auto* page = new QWidget(m_pStack);
    m_pStack->addWidget(page);
    if (i != 2 && i != 3) continue;
    auto* column = new QVBoxLayout(page);
    const bool composite = i == 2;
    CSePa_Thumbnail*& thumbnail = composite ? m_pImageThumbnail : m_pTextureThumbnail;
    thumbnail = new CSePa_Thumbnail(page);
    thumbnail->m_bCheckerWhenEmpty = true;
    thumbnail->setIconSize(QSize(96, 64));
    thumbnail->setMinimumSize(104, 72);
    thumbnail->setToolTip(composite ? T("Bild") : T("Textur wählen"));
    thumbnail->setObjectName(composite ? QStringLiteral("sp_composite_image")
                                       : QStringLiteral("sp_texture_choose"));
    thumbnail->Clear();
    column->addWidget(thumbnail);
    if (composite) {
      m_pTilingBox = new QCheckBox(T("Kacheln"), page);
      m_pAutoAspectBox = new QCheckBox(T("Automatisches Seitenverhältnis"), page);
      column->addWidget(m_pTilingBox);
      column->addWidget(m_pAutoAspectBox);
      connect(m_pTilingBox, &QCheckBox::toggled, this, &CSePa_MaskParamControls::COM_OnTiling);
      connect(m_pAutoAspectBox, &QCheckBox::toggled, this, &CSePa_MaskParamControls::COM_OnAutoAspect);
      connect(thumbnail, &QPushButton::clicked, this, &CSePa_MaskParamControls::COM_OnImageClicked);
      // The picture collections, then mirroring and saving the picture.
      struct SButton {
        QPushButton** button;
        const char* text;
        const char* name;
        const char* icon;
        void (CSePa_MaskParamControls::*slot)();
      };
      const SButton buttons[7] = {
          {&m_apCollections[0], QT_TRANSLATE_NOOP("CSePa_MaskControls", "Himmel"), "sp_composite_sky",
           "SP_ComposingCollection_Sky", &CSePa_MaskParamControls::COM_OnImageCollectionSkyClicked},
          {&m_apCollections[1], QT_TRANSLATE_NOOP("CSePa_MaskControls", "Wand"), "sp_composite_wall",
           "SP_ComposingCollection_Wall", &CSePa_MaskParamControls::COM_OnImageCollectionWallClicked},
          {&m_apCollections[2], QT_TRANSLATE_NOOP("CSePa_MaskControls", "Malerei"), "sp_composite_paint",
           "SP_ComposingCollection_Paint", &CSePa_MaskParamControls::COM_OnImageCollectionPaintClicked},
          {&m_apCollections[3], QT_TRANSLATE_NOOP("CSePa_MaskControls", "Licht"), "sp_composite_light",
           "SP_ComposingCollection_Light", &CSePa_MaskParamControls::COM_OnImageCollectionLightClicked},
          {&m_pFlipXButton, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Horizontal spiegeln"), "sp_composite_flip_x",
           "SP_ComposingMirror", &CSePa_MaskParamControls::COM_OnImageFlipX},
          {&m_pFlipYButton, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Vertikal spiegeln"), "sp_composite_flip_y",
           "SP_ComposingFlip", &CSePa_MaskParamControls::COM_OnImageFlipY},
          {&m_pImageSaveButton, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Bild speichern"), "sp_composite_save",
           "SP_save_mask", &CSePa_MaskParamControls::COM_OnImageSave},
      };
      auto* grid = new QGridLayout();
      column->addLayout(grid);
      for (int b = 0; b < 7; ++b) {
        auto* button =
            new QPushButton(QIcon::fromTheme(QString::fromLatin1(buttons[b].icon)), T(buttons[b].text), page);
        button->setObjectName(QString::fromLatin1(buttons[b].name));
        button->setAutoDefault(false);
        *buttons[b].button = button;
        grid->addWidget(button, b / 2, b % 2);
        connect(button, &QPushButton::clicked, this, buttons[b].slot);
      }
    } else {
      connect(thumbnail, &QPushButton::clicked, this, &CSePa_MaskParamControls::TXT_OnTextureClicked);
    }
    static const char* const kComposite[15] = {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Vergrößerung"),
                                               QT_TRANSLATE_NOOP("CSePa_MaskControls", "Verschiebung horizontal"),
                                               QT_TRANSLATE_NOOP("CSePa_MaskControls", "Verschiebung vertikal"),
                                               QT_TRANSLATE_NOOP("CSePa_MaskControls", "Verzerrung horizontal"),
                                               QT_TRANSLATE_NOOP("CSePa_MaskControls", "Verzerrung vertikal"),
                                               QT_TRANSLATE_NOOP("CSePa_MaskControls", "Helligkeit"),
                                               QT_TRANSLATE_NOOP("CSePa_MaskControls", "Kontrast"),
                                               QT_TRANSLATE_NOOP("CSePa_MaskControls", "Sättigung"),
                                               QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbtemperatur"),
                                               QT_TRANSLATE_NOOP("CSePa_MaskControls", "Rot"),
                                               QT_TRANSLATE_NOOP("CSePa_MaskControls", "Grün"),
                                               QT_TRANSLATE_NOOP("CSePa_MaskControls", "Blau"),
                                               QT_TRANSLATE_NOOP("CSePa_MaskControls", "Lichter"),
                                               QT_TRANSLATE_NOOP("CSePa_MaskControls", "Schatten"),
                                               QT_TRANSLATE_NOOP("CSePa_MaskControls", "Seitenverhältnis")};
    static const char* const kTexture[15] = {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Skalierung"),
                                             QT_TRANSLATE_NOOP("CSePa_MaskControls", "Skalierung horizontal"),
                                             QT_TRANSLATE_NOOP("CSePa_MaskControls", "Skalierung vertikal"),
                                             QT_TRANSLATE_NOOP("CSePa_MaskControls", "Versatz horizontal"),
                                             QT_TRANSLATE_NOOP("CSePa_MaskControls", "Versatz vertikal"),
                                             QT_TRANSLATE_NOOP("CSePa_MaskControls", "Glanz"),
                                             QT_TRANSLATE_NOOP("CSePa_MaskControls", "Helligkeit"),
                                             QT_TRANSLATE_NOOP("CSePa_MaskControls", "Kontrast"),
                                             QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gamma Rot"),
                                             QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gamma Grün"),
                                             QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gamma Blau"),
                                             QT_TRANSLATE_NOOP("CSePa_MaskControls", "Bildstruktur"),
                                             QT_TRANSLATE_NOOP("CSePa_MaskControls", "Verzerrung horizontal"),
                                             QT_TRANSLATE_NOOP("CSePa_MaskControls", "Verzerrung vertikal"),
                                             QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbquelle")};
    using Slot = void (CSePa_MaskParamControls::*)();
    static const Slot kCompositeSlots[15] = {
        &CSePa_MaskParamControls::COM_OnZoom,         &CSePa_MaskParamControls::COM_OnScrollH,
        &CSePa_MaskParamControls::COM_OnScrollV,      &CSePa_MaskParamControls::COM_OnDistortH,
        &CSePa_MaskParamControls::COM_OnDistortV,     &CSePa_MaskParamControls::COM_OnLuminance,
        &CSePa_MaskParamControls::COM_OnContrast,     &CSePa_MaskParamControls::COM_OnSaturation,
        &CSePa_MaskParamControls::COM_OnTemperatur,   &CSePa_MaskParamControls::COM_OnBalanceRed,
        &CSePa_MaskParamControls::COM_OnBalanceGrn,   &CSePa_MaskParamControls::COM_OnBalanceBlu,
        &CSePa_MaskParamControls::COM_OnBalanceLight, &CSePa_MaskParamControls::COM_OnBalanceShadow,
        &CSePa_MaskParamControls::COM_OnAspect};
    static const Slot kTextureSlots[15] = {
        &CSePa_MaskParamControls::TXT_OnScale,      &CSePa_MaskParamControls::TXT_OnScaleH,
        &CSePa_MaskParamControls::TXT_OnScaleV,     &CSePa_MaskParamControls::TXT_OnOffsetH,
        &CSePa_MaskParamControls::TXT_OnOffsetV,    &CSePa_MaskParamControls::TXT_OnSpecularity,
        &CSePa_MaskParamControls::TXT_OnLuminance,  &CSePa_MaskParamControls::TXT_OnContrast,
        &CSePa_MaskParamControls::TXT_OnGammaR,     &CSePa_MaskParamControls::TXT_OnGammaG,
        &CSePa_MaskParamControls::TXT_OnGammaB,     &CSePa_MaskParamControls::TXT_OnImageStructure,
        &CSePa_MaskParamControls::TXT_OnDistortH,   &CSePa_MaskParamControls::TXT_OnDistortV,
        &CSePa_MaskParamControls::TXT_OnColorSource};
    auto& sliders = composite ? m_apComposite : m_apTexture;
    for (int s = 0; s < 15; ++s) {
      sliders[size_t(s)] = new GUI::CSlider(page, T(composite ? kComposite[s] : kTexture[s]), T("-"), T("+"));
      column->addWidget(sliders[size_t(s)]);
      connect(sliders[size_t(s)], &GUI::CSlider::SigValueChanged, this,
              composite ? kCompositeSlots[s] : kTextureSlots[s]);
    }
    QPushButton*& defaults = composite ? m_pCompositeDefaults : m_pTextureDefaults;
    defaults = new QPushButton(T("Standardwerte"), page);
    defaults->setObjectName(composite ? QStringLiteral("sp_composite_defaults")
                                      : QStringLiteral("sp_texture_defaults"));
    defaults->setAutoDefault(false);
    column->addWidget(defaults);
    connect(defaults, &QPushButton::clicked, this, &CSePa_MaskParamControls::Common_OnDefaults);
  }
  // Only the shown page counts for the panel's size (the stack would
  // otherwise reserve room for the tallest page).
  for (int i = 0; i < m_pStack->count(); ++i)
    m_pStack->widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding,
                                       i == 0 ? QSizePolicy::Maximum : QSizePolicy::Ignored);
}

void CSePa_MaskParamControls::OnSlider(GUI::CSlider* slider, float SSePa_MaskParam::*field) {
  Param().*field = slider->GetRelativeValue();
  emit SigRecalculate();
  emit SigUpdate(1);
}

#define SP_COM(slot, index) \
  void CSePa_MaskParamControls::slot() { OnSlider(m_apComposite[index], CompositeFields()[index]); }
#define SP_TXT(slot, index) \
  void CSePa_MaskParamControls::slot() { OnSlider(m_apTexture[index], TextureFields()[index]); }
SP_COM(COM_OnZoom, 0)
SP_COM(COM_OnScrollH, 1)
SP_COM(COM_OnScrollV, 2)
SP_COM(COM_OnDistortH, 3)
SP_COM(COM_OnDistortV, 4)
SP_COM(COM_OnLuminance, 5)
SP_COM(COM_OnContrast, 6)
SP_COM(COM_OnSaturation, 7)
SP_COM(COM_OnTemperatur, 8)
SP_COM(COM_OnBalanceRed, 9)
SP_COM(COM_OnBalanceGrn, 10)
SP_COM(COM_OnBalanceBlu, 11)
SP_COM(COM_OnBalanceLight, 12)
SP_COM(COM_OnBalanceShadow, 13)
SP_COM(COM_OnAspect, 14)
SP_TXT(TXT_OnScale, 0)
SP_TXT(TXT_OnScaleH, 1)
SP_TXT(TXT_OnScaleV, 2)
SP_TXT(TXT_OnOffsetH, 3)
SP_TXT(TXT_OnOffsetV, 4)
SP_TXT(TXT_OnSpecularity, 5)
SP_TXT(TXT_OnLuminance, 6)
SP_TXT(TXT_OnContrast, 7)
SP_TXT(TXT_OnGammaR, 8)
SP_TXT(TXT_OnGammaG, 9)
SP_TXT(TXT_OnGammaB, 10)
SP_TXT(TXT_OnImageStructure, 11)
SP_TXT(TXT_OnDistortH, 12)
SP_TXT(TXT_OnDistortV, 13)
SP_TXT(TXT_OnColorSource, 14)
#undef SP_COM
#undef SP_TXT

void CSePa_MaskParamControls::COM_OnTiling() {
  Param().bTiling = m_pTilingBox->isChecked();
  emit SigRecalculate();
  emit SigUpdate(1);
}

void CSePa_MaskParamControls::COM_OnAutoAspect() {
  Param().bAutoAspect = m_pAutoAspectBox->isChecked();
  emit SigRecalculate();
  emit SigUpdate(1);
}

// --- Composite pictures ------------------------------------------------------------------------

int CSePa_MaskParamControls::SelectedCompositeSlot() const {
  const CSePa_MaskDescription d = m_Masks.Selected();
  if (!m_Masks.HasValidSelection() || d.uiType != 1) return -1;
  const uint32_t position = CSePa_MaskContainer::GetSubTypePos(1, d.uiSubType);
  return position < CSePa_MaskContainer::GetSubTypeCapacity(1) ? int(position) : -1;
}

bool CSePa_MaskParamControls::LoadImage(const QString& path, bool remember) {
  const int slot = SelectedCompositeSlot();
  if (slot < 0 || !m_pFiles) return false;
  QString folder = path;
  const QString file = m_pFiles->selectMaskImageFile(folder, remember);
  if (file.isEmpty()) return false;
  SSePa_MaskParam& p = Param();
  p.strFile = file;
  if (!m_pImages) return false;
  SSePa_CompositeImage& image = m_pImages->GetCompositeImage(slot);
  if (!image.IsValid()) return false;
  const int r = m_pFiles->loadImageToRGB48(file, image.Width(), image.Height(), image.Data(), &p.iSourceWidth,
                                           &p.iSourceHeight);
  QString text;
  switch (r) {
    case 0:
      text = QStringLiteral("Size: %1 / %2   File: %3").arg(p.iSourceWidth).arg(p.iSourceHeight).arg(file);
      break;
    case -8: text = QStringLiteral("MP_NOPATH"); break;
    case -7: text = QStringLiteral("MP_NORESOLUTION"); break;
    case -2: text = QStringLiteral("MP_ZEROPOINTER"); break;
    case -1: text = QStringLiteral("MP_OUTOFMEMORY"); break;
    default: text = QStringLiteral("___UNKNOWN___"); break;
  }
  std::printf("CSePa_MaskControls::LoadImage() -> %s\n", text.toLocal8Bit().constData());
  if (r != 0) {
    // The picture stays as it was; the user learns why nothing changed.
    GUI::ErrorMessage(
        this, T("Bild einladen"),
        T("Das Bild kann nicht gelesen werden:") + QLatin1Char('\n') + QDir::toNativeSeparators(file), T("OK"),
        true);
    return false;
  }
  image.bHasContent = true;
  return true;
}

void CSePa_MaskParamControls::COM_OnImageClicked() {
  if (!LoadImage(QString(), true)) return;
  emit SigRecalculate();
  emit SigUpdate(17);
}

void CSePa_MaskParamControls::LoadFromCollection(const char* folder) {
  if (!LoadImage(QDir::currentPath() + QStringLiteral("/backgrounds/") + QString::fromLatin1(folder), false))
    return;
  emit SigRecalculate();
  emit SigUpdate(17);
}

void CSePa_MaskParamControls::COM_OnImageCollectionSkyClicked() { LoadFromCollection("Sky/"); }
void CSePa_MaskParamControls::COM_OnImageCollectionWallClicked() { LoadFromCollection("Wall/"); }
void CSePa_MaskParamControls::COM_OnImageCollectionPaintClicked() { LoadFromCollection("Paint/"); }
void CSePa_MaskParamControls::COM_OnImageCollectionLightClicked() { LoadFromCollection("Light/"); }

void CSePa_MaskParamControls::OnImageFlip(bool horizontal) {
  std::puts(horizontal ? "CSePa_MaskControls::COM_OnImageFlipX()" : "CSePa_MaskControls::COM_OnImageFlipY()");
  const int slot = SelectedCompositeSlot();
  if (slot < 0) return;
  try {
    if (m_pImages && m_pImages->IsReady() && m_pImages->HasContent(slot)) {
      Helper::CRGB48Buffer scratch;
      scratch.Create(QSize(m_pImages->Width(), m_pImages->Height()), Helper::eCP_NO_CLEAR);
      if (horizontal) m_pImages->MirrorX(slot, scratch);
      else m_pImages->MirrorY(slot, scratch);
    }
    emit SigRecalculate();
    emit SigUpdate(17);
  } catch (const std::exception& e) {
    GUI::ShowSystemError(e);
  }
}

void CSePa_MaskParamControls::COM_OnImageFlipX() { OnImageFlip(true); }
void CSePa_MaskParamControls::COM_OnImageFlipY() { OnImageFlip(false); }

void CSePa_MaskParamControls::COM_OnImageSave() {
  std::puts("CSePa_MaskControls::COM_OnImageSave()");
  const int slot = SelectedCompositeSlot();
  if (slot < 0 || !m_pFiles || !m_pImages || !m_pImages->HasContent(slot)) return;
  SSePa_CompositeImage& image = m_pImages->GetCompositeImage(slot);
  QString name;
  m_pFiles->saveComposingImage(name, image.Data(), image.Width(), image.Height());
}

void CSePa_MaskParamControls::RemoveImage() {
  const int slot = SelectedCompositeSlot();
  if (slot < 0 || !m_pImages || !m_pImages->IsReady()) return;
  SSePa_CompositeImage& image = m_pImages->GetCompositeImage(slot);
  if (!image.IsValid()) return;
  std::puts("CSePa_MaskControls::RemoveImage()");
  image.SetCheckerboard();
  // No file is loaded any more: the painter no longer blends the picture.
  image.bHasContent = false;
}

void CSePa_MaskParamControls::UpdateImageParam() {
  m_ImagePreview = SSePa_ThumbnailContent();
  m_bImageShown = false;
  const int slot = SelectedCompositeSlot();
  if (slot < 0) return;
  const SSePa_MaskParam& p = Param();
  if (p.iParamKind != 2) return;
  std::puts("CSePa_MaskControls::UpdateImageParam()");
  if (p.strFile.isEmpty() || !m_pImages || !m_pImages->HasContent(slot)) return;
  SSePa_CompositeImage& image = m_pImages->GetCompositeImage(slot);
  m_ImagePreview.pImage = image.Data();
  m_ImagePreview.iWidth = image.Width();
  m_ImagePreview.iHeight = image.Height();
  m_ImagePreview.bExists = true;
}

void CSePa_MaskParamControls::TXT_OnTextureClicked() { emit SigSelectTexture(Param().iTexture); }

void CSePa_MaskParamControls::TXT_OnSelect(int index) {
  std::printf("CSePa_MaskControls::TXT_OnSelect() -> Index: %d\n", index);
  Param().iTexture = index;
  emit SigRecalculate();
  emit SigUpdate(17);
}

void CSePa_MaskParamControls::Common_OnDefaults() {
  std::puts("CSePa_MaskControls::Common_OnDefaults()");
  if (!m_Masks.HasValidSelection()) return;
  if (!GUI::SecurityQuery(this, T("Einstellungen zurücksetzen"),
                          T("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"), T("Ja"),
                          T("Nein"), true, true))
    return;
  Param().SetDefaults();
  emit SigRecalculate();
  emit SigUpdate(1);
}

void CSePa_MaskParamControls::UpdateTextureParam() {
  m_iTexturePreview = -1;
  m_bTextureShown = false;
  if (!m_Masks.HasValidSelection()) return;
  const SSePa_MaskParam& p = Param();
  if (p.iParamKind != 3) return;
  std::puts("CSePa_MaskControls::UpdateTextureParam()");
  if (p.iTexture >= 0) m_iTexturePreview = p.iTexture;
}

void CSePa_MaskParamControls::ResetParamPreviews() {
  m_bImageShown = m_bTextureShown = false;
  m_ImagePreview = SSePa_ThumbnailContent();
  m_iTexturePreview = -1;
  m_pImageThumbnail->Clear();
  m_pTextureThumbnail->Clear();
}

void CSePa_MaskParamControls::UpdateFromSelectedMask() {
  const CSePa_MaskDescription d = m_Masks.Selected();
  const SSePa_MaskParam& p = Param();
  const SSePa_MaskParam fresh;
  const bool active = m_Masks.HasValidSelection() && m_Masks.GetEffectiveState(d).bActive;
  m_pStack->m_iCurrentType = int(d.uiType < 6 ? d.uiType : 0);
  m_pStack->ShowTypePage(active);
  auto setSliders = [&](std::array<GUI::CSlider*, 15>& sliders,
                        const std::array<float SSePa_MaskParam::*, 15>& f) {
    for (size_t i = 0; i < 15; ++i) sliders[i]->SetRelativeValue(p.*f[i], true);
  };
  if (d.uiType == 1) {
    if (!m_ImagePreview.ImageValid()) {
      m_pImageThumbnail->Clear();
    } else if (!m_bImageShown) {
      m_pImageThumbnail->SetImage(m_ImagePreview);
      m_bImageShown = true;
    }
    setSliders(m_apComposite, CompositeFields());
    for (auto [box, on] : {std::pair{m_pTilingBox, p.bTiling}, std::pair{m_pAutoAspectBox, p.bAutoAspect}}) {
      const bool blocked = box->blockSignals(true);
      box->setChecked(on);
      box->blockSignals(blocked);
    }
    const bool loaded = active && !p.strFile.isEmpty();
    m_pImageThumbnail->setEnabled(active);
    for (QPushButton* b : m_apCollections) b->setEnabled(active);
    for (size_t i = 0; i < 15; ++i) m_apComposite[i]->SetEnabled(loaded && (i != 14 || !p.bAutoAspect));
    m_pTilingBox->setEnabled(loaded);
    m_pAutoAspectBox->setEnabled(loaded);
    for (QPushButton* b : {m_pFlipXButton, m_pFlipYButton, m_pImageSaveButton}) b->setEnabled(loaded);
    m_pCompositeDefaults->setEnabled(loaded && SSePa_MaskParam::Differs(p, fresh));
  } else if (d.uiType == 2) {
    if (m_iTexturePreview < 0) {
      m_pTextureThumbnail->Clear();
    } else if (!m_bTextureShown) {
      SSePa_ThumbnailContent content;
      content.iSlot = m_iTexturePreview;
      content.bExists = true;
      m_pTextureThumbnail->SetTexture(content);
      m_bTextureShown = true;
    }
    setSliders(m_apTexture, TextureFields());
    const bool chosen = active && p.iTexture >= 0;
    m_pTextureThumbnail->setEnabled(active);
    for (GUI::CSlider* s : m_apTexture) s->SetEnabled(chosen);
    m_pTextureDefaults->setEnabled(chosen && SSePa_MaskParam::Differs(p, fresh));
  }
}
