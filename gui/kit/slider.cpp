#include "kit/slider.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

#include "kit/helpers_geometry.h"
#include "kit/screen.h"
#include "kit/spinbox.h"

namespace GUI {
namespace {

void LogLine(const char* line) {
  std::fputs(line, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Single step of the labelled slider by the width of its range.
struct SStepByWidth {
  int iMinWidth;
  int iStep;
};
constexpr SStepByWidth kStepsByWidth[] = {{15000, 1000}, {7500, 500}, {3000, 250}, {1500, 100}, {750, 50},
                                          {300, 25},     {150, 10},   {60, 5},     {30, 2}};

int StepForWidth(int width) {
  for (const SStepByWidth& s : kStepsByWidth)
    if (width >= s.iMinWidth) return s.iStep;
  return 1;
}

}  // namespace

COpacitySlider::COpacitySlider(int min, int max, QWidget* parent) : COpacityBase<QSlider>(parent) {
  const int mid = (min + max) / 2;
  m_iResetValue = m_iMarkValue = m_iLastValue = mid;
  setRange(min, max);
  setValue(mid);
  setOrientation(Qt::Horizontal);
  setSingleStep(1);
  setPageStep(0);
  setAttribute(Qt::WA_Hover);
  m_pKeyTimer = new QTimer(this);
  m_pKeyTimer->setSingleShot(true);
  m_pKeyTimer->setInterval(100);
  connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
  connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

void COpacitySlider::SetResetValue(int v) { m_iResetValue = Helper::MiddleOfThree(v, minimum(), maximum()); }

void COpacitySlider::SetMarkValue(int v) { m_iMarkValue = Helper::MiddleOfThree(v, minimum(), maximum()); }

void COpacitySlider::SetMarkVisible(bool visible) {
  m_bMarkVisible = visible;
  if (isVisible()) UpdateStyle();
}

void COpacitySlider::SetMarkColor(const QColor& colour) {
  m_MarkColor = colour;
  if (isVisible()) UpdateStyle();
}

bool COpacitySlider::SetValue(int v, bool silent) {
  v = Helper::MiddleOfThree(v, minimum(), maximum());
  if (v == value()) return false;
  const bool wasBlocked = blockSignals(true);
  setValue(v);
  blockSignals(wasBlocked);
  if (v != m_iLastValue) {
    m_iLastValue = v;
    if (!silent) Q_EMIT SigValueChanged();
  }
  if (isVisible()) UpdateStyle();
  return true;
}

void COpacitySlider::SetGrooveColors(const QString& stops) {
  m_strGrooveStyleSheet =
      stops.isEmpty()
          ? QString()
          : QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, ") +
                stops + QStringLiteral("); }");
  if (isVisible()) UpdateStyle();
}

int COpacitySlider::EffectiveSingleStep(Qt::KeyboardModifiers modifiers) const {
  return (m_bShiftAccelerates && modifiers == Qt::ShiftModifier) ? singleStep() * 10 : singleStep();
}

void COpacitySlider::UpdateStyle() {
  QString sheet = m_strGrooveStyleSheet;
  if (m_bMarkVisible && value() != m_iMarkValue) {
    QString mark = QStringLiteral(
        "QSlider::handle:horizontal { background: COLOR_TAG0; }"
        "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }");
    mark.replace(QLatin1String("COLOR_TAG0"), m_MarkColor.name());
    mark.replace(QLatin1String("COLOR_TAG1"), m_MarkColor.lighter(130).name());
    sheet += mark;
  }
  if (sheet != styleSheet()) setStyleSheet(sheet);
}

void COpacitySlider::StepMinus(Qt::KeyboardModifiers modifiers) {
  if (isEnabled()) SetValue(value() - EffectiveSingleStep(modifiers), false);
}

void COpacitySlider::StepPlus(Qt::KeyboardModifiers modifiers) {
  if (!isEnabled()) return;
  const int step = EffectiveSingleStep(modifiers);
  int v = value() + step;
  if (m_bQuantiseFromMinimum && step != 0 && value() == minimum() && v % step != 0) {
    v = (v / step) * step;
    LogLine("GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised.");
  }
  SetValue(v, false);
}

void COpacitySlider::SingleStepMinus() { StepMinus(QGuiApplication::keyboardModifiers()); }

void COpacitySlider::SingleStepPlus() { StepPlus(QGuiApplication::keyboardModifiers()); }

void COpacitySlider::ValueChanged() {
  UpdateStyle();
  if (value() != m_iLastValue) {
    m_iLastValue = value();
    Q_EMIT SigValueChanged();
  }
}

void COpacitySlider::SliderReleased() {
  UpdateStyle();
  Q_EMIT SigSliderReleased();
}

QRect COpacitySlider::HandleRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QRect COpacitySlider::GrooveRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
}

void COpacitySlider::UpdateHover(const QPoint& pos) {
  const int part = HandleRect().contains(pos) ? QStyle::SC_SliderHandle : QStyle::SC_None;
  if (part != m_iHoveredPart) {
    m_iHoveredPart = part;
    update();
  }
}

bool COpacitySlider::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress: {
      QKeyEvent* key = static_cast<QKeyEvent*>(e);
      if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Up) {
        LogLine("GUI::COpacitySlider::event() -> Key: Qt::Key_Right / Qt::Key_Up");
        StepPlus(key->modifiers());
        e->accept();
        return true;
      }
      if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Down) {
        LogLine("GUI::COpacitySlider::event() -> Key: Qt::Key_Left / Qt::Key_Down");
        StepMinus(key->modifiers());
        e->accept();
        return true;
      }
      break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: UpdateHover(static_cast<QHoverEvent*>(e)->position().toPoint()); break;
    default: break;
  }
  return QSlider::event(e);
}

void COpacitySlider::keyPressEvent(QKeyEvent* e) {
  if (m_pKeyTimer->isActive()) {
    e->accept();  // dropped
    return;
  }
  QAbstractSlider::keyPressEvent(e);
  m_pKeyTimer->start();
}

void COpacitySlider::mousePressEvent(QMouseEvent* e) {
  m_bJumped = false;
  QSlider::mousePressEvent(e);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  const QRect h = HandleRect();
  if (!h.contains(pos) && !m_bDoubleClickResetDone) {
    const QRect g = GrooveRect();
    const int start = g.left();
    const int end = std::max(g.right() - h.width(), g.left());
    const int centre = (h.left() + h.right()) / 2;
    const int p = Helper::MiddleOfThree(pos.x() - (centre - h.left()), start, end);
    // A groove no wider than the handle maps no position to a value.
    if (end > start) {
      const int offset = Helper::RoundToInt(float(maximum() - minimum()) * float(p - start) / float(end - start));
      SetValue(minimum() + offset, false);
      UpdateHover(pos);
      m_bJumped = true;
    }
  }
  m_bDoubleClickResetDone = false;
  QSlider::mouseReleaseEvent(e);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent* e) {
  if (HandleRect().contains(e->position().toPoint()) && !m_bJumped) {
    setValue(m_iResetValue);
    UpdateHover(e->position().toPoint());
    m_bDoubleClickResetDone = true;
  }
  QWidget::mouseDoubleClickEvent(e);
}

void COpacitySlider::wheelEvent(QWheelEvent* e) {
  if (hasFocus()) QAbstractSlider::wheelEvent(e);
  else e->ignore();
}

void COpacitySlider::focusInEvent(QFocusEvent* e) {
  setFocusPolicy(Qt::WheelFocus);
  QSlider::focusInEvent(e);
}

void COpacitySlider::focusOutEvent(QFocusEvent* e) {
  setFocusPolicy(Qt::StrongFocus);
  QSlider::focusOutEvent(e);
}

void COpacitySlider::paintEvent(QPaintEvent* /*e*/) {
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  option.activeSubControls = QStyle::SubControl(m_iHoveredPart);
  QPainter painter(this);
  painter.setOpacity(m_fOpacity);
  style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void COpacitySlider::showEvent(QShowEvent* e) {
  UpdateStyle();
  QSlider::showEvent(e);
}

CSlider::CSlider(QWidget* parent, const QString& text, const QString& minText, const QString& maxText)
    : QWidget(parent), m_iMin(0), m_iMax(100), m_bWithNumberBox(false) {
  Build(text, minText, maxText, QString(), 0);
}

CSlider::CSlider(QWidget* parent, const QString& text, const QString& minText, const QString& maxText,
                 const QString& unit, int min, int max, int numberBoxWidth)
    : QWidget(parent), m_iMin(min), m_iMax(max), m_bWithNumberBox(true) {
  Build(text, minText, maxText, unit, numberBoxWidth);
}

void CSlider::Build(const QString& text, const QString& minTextIn, const QString& maxTextIn, const QString& unit,
                    int numberBoxWidth) {
  const QString minText = minTextIn.isEmpty() ? QString::number(m_iMin) : minTextIn;
  const QString maxText = maxTextIn.isEmpty() ? QString::number(m_iMax) : maxTextIn;
  m_iValue = m_iLastValue = (m_iMin + m_iMax) / 2;

  QVBoxLayout* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addSpacing(4);
  QGridLayout* grid = new QGridLayout();
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  QHBoxLayout* columns[3];
  for (int c = 0; c < 3; ++c) {
    columns[c] = new QHBoxLayout();
    columns[c]->setContentsMargins(0, 0, 0, 0);
    columns[c]->setSpacing(0);
    grid->addLayout(columns[c], 0, c);
  }
  layout->addLayout(grid);
  QHBoxLayout* sliderRow = new QHBoxLayout();
  layout->addLayout(sliderRow);

  const int level = int(ScreenClass());
  auto makeLabel = [this, level](const QString& t, int base) {
    COpacityLabel* label = new COpacityLabel(t, this);
    label->SetStyle(QStringLiteral("font: %1px;").arg(base + 2 * level));
    return label;
  };
  m_pMinLabel = makeLabel(minText, 9);
  m_pMaxLabel = makeLabel(maxText, 9);
  m_pTitleLabel = makeLabel(text, 12);
  if (m_bWithNumberBox) m_pUnitLabel = makeLabel(unit, 10);

  columns[0]->addWidget(m_pMinLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
  columns[0]->addStretch();
  if (m_bWithNumberBox) {
    columns[0]->addWidget(m_pTitleLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    columns[1]->addSpacing(2);
    m_pNumberBox = new CSpinBoxExt(this, m_iMin, m_iMax);
    if (numberBoxWidth > 0) m_pNumberBox->setFixedWidth(ScaleToScreen(numberBoxWidth, 1.5f));
    m_pNumberBox->SetValue(m_iValue, true);
    connect(m_pNumberBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
    columns[2]->addWidget(m_pNumberBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    columns[2]->addSpacing(2);
    columns[2]->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
  } else {
    columns[1]->addWidget(m_pTitleLabel, 0, Qt::AlignCenter);
  }
  columns[2]->addStretch();
  columns[2]->addWidget(m_pMaxLabel, 0, Qt::AlignRight | Qt::AlignBottom);

  m_pSlider = new COpacitySlider(m_iMin, m_iMax, this);
  m_pSlider->SetValue(m_iValue, true);
  connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
  connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);
  m_pSlider->setSingleStep(StepForWidth(m_iMax - m_iMin));
  sliderRow->addWidget(m_pSlider);

  SetOpacity(1.0f);
}

bool CSlider::TakeOver(int v) {
  const int s = m_iStep;
  if (s >= 2) {
    const int d = Helper::RoundToInt(float(m_iMin) / float(s)) * s - m_iMin;
    v = Helper::RoundToInt(float(v + d) / float(s)) * s - d;
  }
  v = Helper::MiddleOfThree(v, m_iMin, m_iMax);
  bool changed = m_pSlider->SetValue(v, true);
  if (m_pNumberBox) changed = m_pNumberBox->SetValue(v, true) || changed;
  if (m_iValue != v) {
    m_iValue = v;
    return true;
  }
  return changed;
}

void CSlider::Report(bool silent, bool finish) {
  if (m_iValue != m_iLastValue) {
    if (!silent) Q_EMIT SigValueChanged();
    m_bControlPending = true;
    m_iLastValue = m_iValue;
  }
  if (finish && m_bControlPending) {
    m_bControlPending = false;
    if (!silent) Q_EMIT SigControlFinished();
  }
}

void CSlider::SetValue(int value, bool silent) {
  if (TakeOver(value)) Report(silent, true);
}

int CSlider::ValueAt(float f) const { return Helper::Interpolate(m_iMin, m_iMax, f); }

void CSlider::SetRelativeValue(float f, bool silent) { SetValue(ValueAt(f), silent); }

void CSlider::SetValueClamped(float f, bool silent) {
  const int v = Helper::RoundToInt(float(m_iMin) + float(m_iMax - m_iMin) * f);
  SetValue(Helper::MiddleOfThree(v, m_iMin, m_iMax), silent);
}

float CSlider::GetRelativeValue() const {
  if (m_iMax <= m_iMin) return 0.0f;
  return Helper::MiddleOfThree(float(m_iValue - m_iMin) / float(m_iMax - m_iMin), 0.0f, 1.0f);
}

void CSlider::SetEnabled(bool enabled) {
  m_pSlider->setEnabled(enabled);
  if (m_pNumberBox) m_pNumberBox->setEnabled(enabled);
}

void CSlider::SetOpacity(float opacity) {
  const float o = m_bWithNumberBox ? 1.0f : opacity;
  for (COpacityLabel* label : {m_pMinLabel, m_pMaxLabel, m_pTitleLabel, m_pUnitLabel})
    if (label) label->SetOpacity(o);
  m_pSlider->SetOpacity(o);
}

void CSlider::SetMarkVisible(bool visible) { m_pSlider->SetMarkVisible(visible); }
void CSlider::SetMarkColor(const QColor& colour) { m_pSlider->SetMarkColor(colour); }
void CSlider::SetRelativeMarkValue(float f) { m_pSlider->SetMarkValue(ValueAt(f)); }
bool CSlider::IsAtMark() const {
  return m_pSlider->IsMarkVisible() && m_pSlider->value() == m_pSlider->MarkValue();
}
void CSlider::SetSliderResetValue(int v) { m_pSlider->SetResetValue(v); }
void CSlider::SetRelativeResetValue(float f) { m_pSlider->SetResetValue(ValueAt(f)); }
void CSlider::SetGrooveColors(const QString& stops) { m_pSlider->SetGrooveColors(stops); }
void CSlider::TriggerAction(QAbstractSlider::SliderAction action) { m_pSlider->triggerAction(action); }

void CSlider::SingleStepMinus() {
  if (m_pSlider->isEnabled()) m_pSlider->SetValue(m_pSlider->value() - m_pSlider->EffectiveSingleStep(), false);
}

void CSlider::SingleStepPlus() { m_pSlider->SingleStepPlus(); }

void CSlider::SliderUpdated() {
  TakeOver(m_pSlider->value());
  if (!m_pSlider->isSliderDown()) Report(false, true);
  else if (m_bTracking) Report(false, false);
}

void CSlider::SpinBoxUpdated() {
  TakeOver(m_pNumberBox->value());
  Report(false, true);
}

bool CSlider::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (m_pNumberBox && m_pNumberBox->hasFocus()) {
      m_pSlider->setFocus(Qt::OtherFocusReason);
      LogLine("GUI::CSlider::event() -> Focus of spinbox removed.");
    }
    e->accept();
    return true;
  }
  return QWidget::event(e);
}

}  // namespace GUI
