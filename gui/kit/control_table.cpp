#include "kit/control_table.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/spinbox.h"

namespace GUI {

namespace {

QString Text(const SControlSpec& spec, const char* key, const SControlLook& look) {
  if (!key) return QString();
  if (spec.has(eCONTROL_LITERAL) || !look.text) return QString::fromUtf8(key);
  return look.text(key);
}

QPushButton* PlainButton(const SControlSpec& spec, const QString& text, bool checked, const char* icon,
                         QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  if (icon) b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
  b->setFlat(spec.has(eCONTROL_FLAT));
  b->setCheckable(spec.has(eCONTROL_CHECKABLE));
  b->setChecked(checked);
  if (spec.has(eCONTROL_NO_AUTO_DEFAULT)) b->setAutoDefault(false);
  return b;
}

template <class Box>
void Range(Box* box, const SControlSpec& spec, const SControlLook& look) {
  if (spec.dMax > spec.dMin) box->setRange(spec.dMin, spec.dMax);
  if (spec.pszUnit) box->setSuffix(Text(spec, spec.pszUnit, look));
  if (spec.has(eCONTROL_READ_ONLY)) box->setReadOnly(true);
}

// Everything a table entry says of a made control but its place and hooks.
void SetUp(const SControlSpec& spec, int index, QWidget* w, const SControlLook& look) {
  if (spec.pszObjectName) w->setObjectName(QLatin1String(spec.pszObjectName));
  const char* tip = spec.pszTip;
  if (spec.eKind == EControl::eButtonRow && spec.vItems[size_t(index)].pszTip)
    tip = spec.vItems[size_t(index)].pszTip;
  if (tip) w->setToolTip(look.tip ? look.tip(tip) : Text(spec, tip, look));
  if (spec.iWidth > 0) w->setFixedWidth(spec.iWidth);
  if (spec.iHeight > 0) w->setFixedHeight(spec.iHeight);
  if (spec.has(eCONTROL_DISABLED)) w->setEnabled(false);
  if (look.style) look.style(spec, w);
  if (spec.has(eCONTROL_HIDDEN)) w->hide();
}

void Place(QBoxLayout* into, QWidget* w) { into->addWidget(w); }

QHBoxLayout* NewRow(QBoxLayout* column, const SControlLook& look) {
  if (look.row) return look.row(column);
  auto* row = new QHBoxLayout();
  column->addLayout(row);
  return row;
}

}  // namespace

QWidget* MakeControl(const SControlSpec& spec, int index, QWidget* parent, const SControlLook& look) {
  const QString text = Text(spec, spec.pszText, look);
  switch (spec.eKind) {
    case EControl::eLabel: return new QLabel(text, parent);
    case EControl::eButton: return PlainButton(spec, text, spec.has(eCONTROL_CHECKED), spec.pszIcon, parent);
    case EControl::eButtonRow: {
      const SControlItem& item = spec.vItems[size_t(index)];
      return PlainButton(spec, Text(spec, item.pszText, look), item.bOn,
                         item.pszIcon ? item.pszIcon : spec.pszIcon, parent);
    }
    case EControl::eCheckBox: {
      auto* box = new QCheckBox(text, parent);
      if (spec.has(eCONTROL_CHECKED)) box->setChecked(true);
      return box;
    }
    case EControl::eComboBox: {
      auto* box = new CComboBox(parent, false);
      for (const SControlItem& item : spec.vItems) {
        if (item.pszText) box->addItem(Text(spec, item.pszText, look), item.data);
        else box->insertSeparator(box->count());
      }
      if (spec.iCurrent >= 0) box->setCurrentIndex(spec.iCurrent);
      return box;
    }
    case EControl::eSpinBox: {
      auto* box = new CSpinBox(parent);
      Range(box, spec, look);
      return box;
    }
    case EControl::eDoubleSpinBox: {
      auto* box = new CDoubleSpinBox(parent);
      if (spec.iDecimals >= 0) box->setDecimals(spec.iDecimals);
      if (spec.dStep > 0) box->setSingleStep(spec.dStep);
      Range(box, spec, look);
      return box;
    }
    case EControl::eSlider: {
      auto* s = new HDRSlider(parent, text, Text(spec, spec.pszLeft, look), Text(spec, spec.pszRight, look),
                              Text(spec, spec.pszUnit, look), int(spec.dMin), int(spec.dMax),
                              spec.dStep > 0 ? int(spec.dStep) : 5, 1, spec.has(eCONTROL_TRACKING),
                              spec.pszStyle ? QLatin1String(spec.pszStyle) : QString(), false, 1);
      s->setDefaultValue(int(spec.dDefault));
      return s;
    }
    case EControl::eLineEdit: {
      auto* e = new CLineEdit(1, QString(), parent);
      e->setText(text);
      return e;
    }
    case EControl::eCustom: return spec.fMake ? spec.fMake(parent) : nullptr;
    case EControl::eRow:
    case EControl::eEndRow:
    case EControl::eSpacing:
    case EControl::eStretch: break;
  }
  return nullptr;
}

QHBoxLayout* BuildControls(QWidget* parent, QBoxLayout* column, const std::vector<SControlSpec>& table,
                           const SControlLook& look) {
  QHBoxLayout* row = nullptr;
  for (const SControlSpec& spec : table) {
    QBoxLayout* into = row ? static_cast<QBoxLayout*>(row) : column;
    switch (spec.eKind) {
      case EControl::eRow: row = NewRow(column, look); continue;
      case EControl::eEndRow: row = nullptr; continue;
      case EControl::eSpacing: into->addSpacing(spec.iWidth); continue;
      case EControl::eStretch: into->addStretch(1); continue;
      default: break;
    }
    const int count = spec.eKind == EControl::eButtonRow ? int(spec.vItems.size()) : 1;
    for (int i = 0; i < count; ++i) {
      if (spec.eKind == EControl::eButtonRow && spec.iSecondRow > 0 && i == spec.iSecondRow) {
        row = NewRow(column, look);
        into = row;
      }
      QWidget* w = look.make ? look.make(spec, i, parent) : nullptr;
      if (!w) w = MakeControl(spec, i, parent, look);
      if (!w) continue;
      SetUp(spec, i, w, look);
      Place(into, w);
      spec.target.fill(i, w);
      for (const CControlHook& hook : spec.vHooks) hook(w);
    }
  }
  return row;
}

}  // namespace GUI
