#include "kit/colorelement.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kit/gui_services.h"
#include "kit/screen.h"
#include "kit/spinbox.h"
#include "kit/style_manager.h"

namespace GUI {
namespace {

constexpr const char* kBoxSheetCommon =
    "QSpinBox::up-button { width: 0px; height: 0px; }QSpinBox::down-button { width: 0px; height: 0px; }"
    "QSpinBox { border-style: solid; border-width: 2px; }";

struct SComponentBox {
  int iMax;
  const char* strBorderRule;  // %1: colour name where given
  unsigned iBorderColor;      // 0 for a rule without a colour
};

constexpr SComponentBox kRgbBoxes[3] = {
    {255, "QSpinBox:enabled { border-color: %1; }", 0xbf2f2f},
    {255, "QSpinBox:enabled { border-color: %1; }", 0x1f6f1f},
    {255, "QSpinBox:enabled { border-color: %1; }", 0x3f3fdf},
};
constexpr SComponentBox kHslBoxes[3] = {
    {359,
     "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: 0.00 #2f2faf, "
     "stop: 0.50 #2faf2f, stop: 1.00 #af2f2f); }",
     0},
    {255,
     "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.0, x2: 0.0, y2: 1.0, stop: 0.00 #3f3f3f, "
     "stop: 0.33 #3f3f7f, stop: 0.66 #3f7f3f, stop:1.00 #7f1f1f); }",
     0},
    {255,
     "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: 0.00 #3f3f3f, "
     "stop: 1.00 #bfbfbf); }",
     0},
};

}  // namespace

void CColorElement::CNestedColorFieldLabel::showEvent(QShowEvent* event) {
  setStyleSheet(ExpandStyleSheet(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
  QLabel::showEvent(event);
}

CColorElement::CColorElement(int mode, bool withField, QWidget* parent) : QWidget(parent), m_iMode(mode) {
  const int s = ScaleToScreen(20, 1.0f);
  Build(withField ? QSize(s, s) : QSize(0, 0));
}

CColorElement::CColorElement(int mode, const QSize& fieldSize, QWidget* parent) : QWidget(parent), m_iMode(mode) {
  Build(fieldSize);
}

CColorElement::~CColorElement() { delete m_pFieldPixmap; }

void CColorElement::Build(const QSize& fieldSize) {
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  QHBoxLayout* layout = new QHBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);

  if (m_iMode == 0 || m_iMode == 1) {
    const SComponentBox* table = m_iMode == 0 ? kRgbBoxes : kHslBoxes;
    for (int i = 0; i < 3; ++i) {
      CSpinBoxExt* box = new CSpinBoxExt(this, 0, table[i].iMax);
      box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
      box->setAlignment(Qt::AlignRight);
      QString rule = QLatin1String(table[i].strBorderRule);
      if (table[i].iBorderColor) rule = rule.arg(QColor::fromRgb(table[i].iBorderColor).name());
      box->SetBaseStyleSheet(QLatin1String(kBoxSheetCommon) + rule);
      layout->addWidget(box);
      connect(box, &CSpinBoxExt::SigValueChanged, this, &CColorElement::OnComponentChanged);
      m_pBoxes[i] = box;
    }
    FillBoxes();
  }

  if (fieldSize == QSize(0, 0)) return;
  if (m_iMode != 2) layout->addSpacing(5);
  if (GuiServices().pMainWindow) {
    m_pFieldPixmap = new QPixmap(1, 1);
    m_pField = new CNestedColorFieldLabel(this);
    m_pField->setFixedSize(fieldSize);
    m_pField->setScaledContents(true);
    layout->addWidget(m_pField);
  }
  PaintField();
}

void CColorElement::FillBoxes() {
  if (!HasBoxes()) return;
  if (m_iMode == 0) {
    m_pBoxes[0]->SetValue(m_Color.red(), true);
    m_pBoxes[1]->SetValue(m_Color.green(), true);
    m_pBoxes[2]->SetValue(m_Color.blue(), true);
  } else if (m_iMode == 1) {
    m_pBoxes[0]->SetValue(std::max(m_Color.hue(), 0), true);
    m_pBoxes[1]->SetValue(m_Color.saturation(), true);
    m_pBoxes[2]->SetValue(m_Color.lightness(), true);
  }
}

void CColorElement::PaintField() {
  if (!m_pField || !m_pFieldPixmap) return;
  m_pFieldPixmap->fill(isEnabled() ? m_Color : QColor(Qt::black));
  m_pField->setPixmap(*m_pFieldPixmap);
}

void CColorElement::SetColor(const QColor& colour) {
  if (colour == m_Color) return;
  m_Color = colour;
  FillBoxes();
  PaintField();
}

void CColorElement::SetEnabled(bool enabled) { setEnabled(enabled); }

void CColorElement::SetReadOnly(bool readOnly) {
  if ((m_iMode == 0 || m_iMode == 1) && HasBoxes())
    for (CSpinBoxExt* box : m_pBoxes) box->setReadOnly(readOnly);
}

QColor CColorElement::FromHueSatLightness(int hue, int saturation, int lightness) {
  // HSV saturation S = (max - min) / max and HSL lightness L = (max + min) / 2
  // give max = 2L / (2 - S), the HSV value.
  const double s = saturation / 255.0;
  const double l = lightness / 255.0;
  const double v = std::min(1.0, 2.0 * l / (2.0 - s));
  return QColor::fromHsv(std::clamp(hue, 0, 359), std::clamp(saturation, 0, 255),
                         std::clamp(int(std::lround(v * 255.0)), 0, 255));
}

void CColorElement::OnComponentChanged() {
  std::puts("GUI::CColorElement::OnComponentChanged()");
  std::fflush(stdout);
  if (HasBoxes()) {
    if (m_iMode == 0) {
      m_Color = QColor(m_pBoxes[0]->GetValue(), m_pBoxes[1]->GetValue(), m_pBoxes[2]->GetValue());
    } else if (m_iMode == 1) {
      m_Color =
          FromHueSatLightness(m_pBoxes[0]->GetValue(), m_pBoxes[1]->GetValue(), m_pBoxes[2]->GetValue()).toRgb();
    }
  }
  PaintField();
  Q_EMIT SigValueChanged();
}

void CColorElement::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) PaintField();
  QWidget::changeEvent(event);
}

}  // namespace GUI
