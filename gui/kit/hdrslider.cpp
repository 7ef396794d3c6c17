#include "kit/hdrslider.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

#include "core/mathutil.h"
#include "core/taskpool.h"
#include "kit/helpers_geometry.h"
#include "kit/gui_services.h"
#include "kit/screen.h"
#include "kit/spinbox.h"

namespace {

constexpr const char* kNoButtonsSheet =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// Automatic single step by n = trunc(range / 20 + 0.1): the first entry with n below its limit.
struct SAutoStep {
  int iBelow;
  int iStep;
};
constexpr SAutoStep kAutoSteps[] = {{2, 1},     {3, 2},     {8, 5},     {16, 10},     {37, 25},     {75, 50},
                                    {175, 100}, {375, 250}, {750, 500}, {1500, 1000}, {3000, 2000}, {6000, 4000}};

int AutoStep(int min, int max) {
  const int n = int(float(max - min) / 20.0f + 0.1f);
  for (const SAutoStep& s : kAutoSteps)
    if (n < s.iBelow) return s.iStep;
  return 8000;
}

// Screen extra of the label widths: 250 (large), 150 (medium), 80 (small).
int ScreenExtra() {
  switch (GUI::ScreenClass()) {
    case GUI::eSCREEN_LARGE: return 250;
    case GUI::eSCREEN_MEDIUM: return 150;
    case GUI::eSCREEN_SMALL: break;
  }
  return 80;
}

}  // namespace

_QSlider::_QSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void _QSlider::mousePressEvent(QMouseEvent* e) { QSlider::mousePressEvent(e); }

void _QSlider::mouseReleaseEvent(QMouseEvent* e) {
  if (!isSliderDown() && width() > 0) {
    const float x = float(e->position().x());
    setValue(int(x / float(width()) * float(maximum() - minimum() + 2) + float(minimum()) - 1.0f));
  }
  QSlider::mouseReleaseEvent(e);
}

void _QSlider::wheelEvent(QWheelEvent* e) {
  if (hasFocus()) QAbstractSlider::wheelEvent(e);
  else e->ignore();
}

void _QSlider::keyPressEvent(QKeyEvent* e) {
  if (MP_GetElapsedMs(m_dLastKeyTime) >= m_dKeyInterval) {
    m_dLastKeyTime = MP_GetTicks();
    QAbstractSlider::keyPressEvent(e);
  }
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& minText, const QString& maxText,
                     const QString& unit, int min, int max, int step, int quantum, bool tracking,
                     QString gradientStops, bool centred, int scale)
    : QAbstractSlider(parent) {
  m_bTracking = tracking;
  Build(name, minText, maxText, unit, min, max, step, quantum, gradientStops, centred, scale, true);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& minText, const QString& maxText,
                     const QString& unit, int min, int max, bool centred)
    : QAbstractSlider(parent) {
  Build(name, minText, maxText, unit, min, max, 5, 1, QString(), centred, 1, true);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& minText, const QString& maxText,
                     bool centred)
    : QAbstractSlider(parent) {
  Build(name, minText, maxText, QCoreApplication::translate("HDRSlider", "%"), 0, 100, 5, 1, QString(), centred, 1,
        true);
}

// A slider without a name has none to show: no placeholder word reaches the
// preview's slider line or a label.
HDRSlider::HDRSlider(QWidget* parent, const QString& minText, const QString& maxText) : QAbstractSlider(parent) {
  Build(QString(), minText, maxText, QString(), 0, 100, 5, 1, QString(), false, 1, false);
}

HDRSlider::~HDRSlider() = default;

void HDRSlider::Build(const QString& name, const QString& minText, const QString& maxText, const QString& unit,
                      int min, int max, int step, int quantum, const QString& gradientStops, bool centred,
                      int scale, bool showNumberBox) {
  m_strName = name;
  m_strUnit = unit;
  m_iScale = scale < 1 ? 1 : scale;  // a scale below 1 would divide by zero
  setRange(min * m_iScale, max * m_iScale);
  m_iBaseMinimum = minimum();
  m_iBaseMaximum = maximum();

  const int level = int(GUI::ScreenClass());
  m_iFontSizeName = 12 + 2 * level;
  m_iFontSizeUnit = 10 + 2 * level;
  m_iFontSizeMin = 9 + 2 * level;
  m_iFontSizeMax = 9 + 2 * level;

  const int single = step == 5 ? AutoStep(minimum() / m_iScale, maximum() / m_iScale) : step;
  setSingleStep(single * m_iScale);
  setPageStep(0);

  setRelativeDefaultValue(0.5f);
  m_iQuantum = quantum == 0 ? 1 : quantum;

  QVBoxLayout* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);

  QHBoxLayout* firstRow = new QHBoxLayout();
  firstRow->setSpacing(0);
  firstRow->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(firstRow);

  m_pMinLabel = new QLabel(minText, this);
  m_pMinLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  firstRow->addWidget(m_pMinLabel);

  const int w = ScreenExtra();
  m_pNameLabel = new QLabel(m_strName, this);
  m_pUnitLabel = new QLabel(m_strUnit, this);
  m_pSpinBox = new GUI::CSpinBox(this);
  m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
  m_pSpinBox->setRange(minimum() / m_iScale, maximum() / m_iScale);
  m_pSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
  m_pSpinBox->setKeyboardTracking(false);
  if (GUI::IsLargeScreen()) m_pSpinBox->setFixedHeight(26);
  if (!centred) {
    m_pNameLabel->setMinimumWidth(w / 6 + 90);
    m_pNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    firstRow->addWidget(m_pNameLabel);
    firstRow->addSpacing(2);
    m_pSpinBox->setFixedWidth(GUI::ScaleToScreen(40, 1.5f));
    firstRow->addWidget(m_pSpinBox);
    firstRow->addSpacing(2);
    m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    firstRow->addWidget(m_pUnitLabel);
  } else {
    QHBoxLayout* part = new QHBoxLayout();
    part->addStretch(8);
    m_pNameLabel->setAlignment(Qt::AlignVCenter);
    part->addWidget(m_pNameLabel);
    m_pLeftSpacer = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    part->addItem(m_pLeftSpacer);
    m_pSpinBox->setFixedWidth(w / 6 + 40);
    m_pSpinBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    part->addWidget(m_pSpinBox);
    m_pRightSpacer = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    part->addItem(m_pRightSpacer);
    m_pUnitLabel->setAlignment(Qt::AlignVCenter);
    part->addWidget(m_pUnitLabel);
    part->addStretch(8);
    firstRow->addLayout(part);
  }
  connect(m_pSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &HDRSlider::spinboxUpdated);

  m_pMaxLabel = new QLabel(maxText, this);
  m_pMaxLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  firstRow->addWidget(m_pMaxLabel);
  if (!showNumberBox) {
    m_pNameLabel->hide();
    setSpinBoxVisible(false);
  }

  QHBoxLayout* secondRow = new QHBoxLayout();
  secondRow->setSpacing(0);
  secondRow->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(secondRow);
  m_pSlider = new _QSlider(this);
  m_pSlider->setFixedHeight(14);
  m_pSlider->setRange(minimum(), maximum());
  m_pSlider->setSingleStep(singleStep());
  m_pSlider->setPageStep(pageStep());
  m_pSlider->setTracking(true);
  secondRow->addWidget(m_pSlider);

  if (gradientStops.size() > 1) setGrooveGradient(gradientStops);

  connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
  connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
  connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
  connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

void HDRSlider::SetBoxValue(int v) {
  const bool wasBlocked = m_pSpinBox->blockSignals(true);
  m_pSpinBox->setValue((v + m_iScale / 2) / m_iScale);
  m_pSpinBox->blockSignals(wasBlocked);
}

void HDRSlider::setSliderValue(int v) {
  const int q = m_iQuantum;
  if (q > 1) {
    // Nearest multiple of the quantum, halves up, for negative values as well.
    const long long t = (long long)v + q / 2;
    long long r = t % q;
    if (r < 0) r += q;
    v = int(t - r);
  }
  const bool wasBlocked = blockSignals(true);
  QAbstractSlider::setValue(v);
  blockSignals(wasBlocked);
  SetBoxValue(v);
  const bool sliderBlocked = m_pSlider->blockSignals(true);
  m_pSlider->setValue(v);
  m_pSlider->blockSignals(sliderBlocked);
}

float HDRSlider::relativeValue() const {
  if (maximum() == minimum()) return 0.0f;  // an empty range has no position
  return float(double(value() - minimum()) / double(maximum() - minimum()));
}

float HDRSlider::relativeValueClamped() const {
  if (maximum() <= minimum()) return 0.0f;
  return Helper::MiddleOfThree(relativeValue(), 0.0f, 1.0f);
}

void HDRSlider::setRelativeValue(float f) {
  f = Helper::MiddleOfThree(f, 0.0f, 1.0f);
  const double extra = MP_MaxI(1, m_iScale / 100);
  setSliderValue(minimum() + int(std::trunc((extra + double(maximum() - minimum())) * double(f))));
}

void HDRSlider::initRelativeValue(float f) {
  setRelativeValue(f);
  m_iLastValue = m_pSlider->value();
}

void HDRSlider::setRelativeValueRounded(float f) {
  const int v = minimum() + Helper::RoundToInt(float(maximum() - minimum()) * f);
  setSliderValue(Helper::MiddleOfThree(v, minimum(), maximum()));
}

void HDRSlider::setDefaultValue(int v) { m_iDefaultValue = Helper::MiddleOfThree(v, minimum(), maximum()); }

void HDRSlider::setRelativeDefaultValue(float f) {
  setDefaultValue(minimum() + int(float(maximum() - minimum()) * f));
}

void HDRSlider::setRelativeDefaultValueRounded(float f) {
  setDefaultValue(minimum() + Helper::RoundToInt(float(maximum() - minimum()) * f));
}

float HDRSlider::relativeDefaultValue() const {
  if (maximum() == minimum()) return 0.0f;
  return float(m_iDefaultValue - minimum()) / float(maximum() - minimum());
}

void HDRSlider::resetToDefault() {
  setSliderValue(m_iDefaultValue);
  m_iLastValue = kNone;
}

void HDRSlider::setText(const QString& name) {
  m_strName = name;
  m_pNameLabel->setText(name);
}

void HDRSlider::setGrooveGradient(QString stops) {
  if (!m_pSlider || stops.size() < 2) return;
  m_pSlider->setStyleSheet(
      QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, ") + stops +
      QStringLiteral("); }"));
}

void HDRSlider::setGrooveStyle(QString stops, QString extra) {
  if (!m_pSlider || stops.size() < 2) return;
  m_pSlider->setStyleSheet(
      QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, ") + stops +
      QStringLiteral("); ") + extra + QStringLiteral("}"));
}

void HDRSlider::setFontSizes(int name, int unit, int minimum, int maximum) {
  if (!m_pSlider) return;
  if (name > 0) m_iFontSizeName = name;
  if (unit > 0) m_iFontSizeUnit = unit;
  if (minimum > 0) m_iFontSizeMin = minimum;
  if (maximum > 0) m_iFontSizeMax = maximum;
}

void HDRSlider::setSpinBoxVisible(bool visible) {
  if (m_pSpinBox && m_pUnitLabel) {
    m_pSpinBox->setVisible(visible);
    m_pUnitLabel->setVisible(visible);
  }
  if (m_pLeftSpacer && m_pRightSpacer) {
    const int width = visible ? 4 : 0;
    m_pLeftSpacer->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pRightSpacer->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (layout()) layout()->invalidate();
  }
}

void HDRSlider::setSliderEnabled(bool enabled) {
  const bool wasBlocked = blockSignals(true);
  setEnabled(enabled);
  blockSignals(wasBlocked);
  updateStyle();
}

void HDRSlider::updateStyle() {
  QString sheet = QLatin1String(kNoButtonsSheet);
  if (!isEnabled()) {
    const QColor c = m_pSpinBox->palette().color(m_pSpinBox->backgroundRole());
    sheet += QLatin1Char(' ') + QString::asprintf("QSpinBox { color : rgba( %i, %i, %i, %i ); }", c.red(),
                                                  c.green(), c.blue(), c.alpha());
  }
  m_pSpinBox->setStyleSheet(sheet);
}

void HDRSlider::updateSpinBoxValue(int v) { SetBoxValue(v); }

void HDRSlider::sliderUpdated() {
  const bool down = m_pSlider->isSliderDown();
  if (!down || m_bTracking) {
    setSliderValue(m_pSlider->value());
    if (m_pSlider->value() != m_iLastValue) {
      m_iLastValue = m_pSlider->value();
      Q_EMIT valueUpdated();
    }
  }
  if (!down) Q_EMIT controlFinished();
  else if (m_bTracking) Q_EMIT controlUpdated();
}

void HDRSlider::spinboxUpdated() {
  setSliderValue(m_iScale * m_pSpinBox->value());
  const bool wasBlocked = m_pSpinBox->blockSignals(true);
  if (m_pSlider->value() != m_iLastValue) {
    m_iLastValue = m_pSlider->value();
    Q_EMIT valueUpdated();
  }
  Q_EMIT controlFinished();
  m_pSpinBox->blockSignals(wasBlocked);
}

QString HDRSlider::toolTipBody() const {
  auto tr = [](const char* text) { return QCoreApplication::translate("HDRSlider", text); };
  const QString low = m_pMinLabel ? m_pMinLabel->text().trimmed() : QString();
  const QString high = m_pMaxLabel ? m_pMaxLabel->text().trimmed() : QString();
  QString body;
  if (low.isEmpty() || high.isEmpty())
    body = m_strName.isEmpty() ? tr("Ziehen oder scrollen: stellt den Wert ein.")
                               : tr("Ziehen oder scrollen: stellt „%1“ ein.").arg(m_strName);
  else if (m_strName.isEmpty()) body = tr("Ziehen oder scrollen: wählt zwischen „%1“ und „%2“.").arg(low, high);
  else body = tr("Ziehen oder scrollen: stellt „%1“ zwischen „%2“ und „%3“ ein.").arg(m_strName, low, high);
  if (m_bDoubleClickReset) body += QLatin1Char(' ') + tr("Ein Doppelklick stellt den Startwert wieder her.");
  return body;
}

bool HDRSlider::event(QEvent* e) {
  if (e->type() == QEvent::ToolTipChange) {
    static const QLatin1String kEmptyBody("</H4><p></p>");
    const QString tip = toolTip();
    if (tip.endsWith(kEmptyBody, Qt::CaseInsensitive))
      setToolTip(tip.left(tip.size() - 4) + toolTipBody().toHtmlEscaped() + QStringLiteral("</p>"));
  }
  return QAbstractSlider::event(e);
}

void HDRSlider::sliderClicked() {
  if (!m_bDoubleClickReset) return;
  if (MP_GetElapsedMs(m_dLastPressTime) <= 200.0) {
    setSliderValue(m_iDefaultValue);
    m_iLastValue = kNone;
  }
  m_dLastPressTime = MP_GetTicks();
}

void HDRSlider::wheelEvent(QWheelEvent* e) {
  if (hasFocus()) QAbstractSlider::wheelEvent(e);
  else e->ignore();
}

void HDRSlider::showEvent(QShowEvent* e) {
  if (!m_bStyled) {
    m_bStyled = true;
    const std::pair<QLabel*, int> labels[] = {{m_pNameLabel, m_iFontSizeName},
                                              {m_pUnitLabel, m_iFontSizeUnit},
                                              {m_pMinLabel, m_iFontSizeMin},
                                              {m_pMaxLabel, m_iFontSizeMax}};
    for (const auto& [label, size] : labels)
      if (label && size >= 1) label->setStyleSheet(QString::asprintf("font: %dpx;", size));
    m_pSpinBox->setStyleSheet(QLatin1String(kNoButtonsSheet));
  }
  QAbstractSlider::showEvent(e);
}

void HDRSlider::paintEvent(QPaintEvent* e) {
  if (m_bKernelScaledRange) {
    GUI::IEngineLink& engine = GUI::GuiServices().engine();
    const int newMax = int(engine.unitKernelMultiplier() * float(m_iBaseMaximum) * 2.0f + 0.5f);
    if (newMax != maximum()) {
      const bool ownBlocked = blockSignals(true);
      const bool sliderBlocked = m_pSlider->blockSignals(true);
      const bool boxBlocked = m_pSpinBox->blockSignals(true);
      const float relative = relativeValue();
      const int oldDefault = m_iDefaultValue;
      const int oldMax = maximum();
      const int oldMin = minimum();
      setRange(m_iBaseMinimum, newMax);
      if (oldMax > 0)
        setDefaultValue(
            int(float(oldDefault - oldMin) * float(newMax) / float(oldMax) + float(m_iBaseMinimum) + 0.5f));
      m_pSlider->setRange(m_iBaseMinimum, newMax);
      m_pSpinBox->setRange(m_iBaseMinimum / m_iScale, newMax / m_iScale);
      setRelativeValue(relative);
      m_pSpinBox->blockSignals(boxBlocked);
      m_pSlider->blockSignals(sliderBlocked);
      blockSignals(ownBlocked);
    }
    if (GUI::IMainWindowLink* link = GUI::GuiServices().pMainWindow) link->setActiveSliderName(getName());
    engine.setLastSliderValue(float(minimum()) + relativeValue() * float(maximum() - minimum()));
  }
  QAbstractSlider::paintEvent(e);
}
