#include "kit/tooltip.h"
#include "kit/position_picker.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/colorwheel.h"
#include "core/parameters.h"
#include "formats/curve_points.h"
#include "kit/combobox.h"
#include "kit/crop_presets.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/spinbox.h"
#include "kit/style_manager.h"
#include "core/settings_file.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRPositionPicker", text); }

constexpr const char* kArrowless =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// Six control points per preset; the other 122 points of a preset are zero.
constexpr float kPresets[2][11][12] = {
    {{0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1},
     {0, 0, 0.2f, 0.27f, 0.4f, 0.52f, 0.6f, 0.74f, 0.8f, 0.9f, 1, 1},
     {0, 0, 0.2f, 0.08f, 0.4f, 0.2f, 0.6f, 0.39f, 0.8f, 0.7f, 1, 1},
     {0, 0, 0.2f, 0.26f, 0.4f, 0.45f, 0.6f, 0.55f, 0.8f, 0.75f, 1, 1},
     {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1},
     {0, 0, 0.2f, 0.4f, 0.4f, 0.49f, 0.6f, 0.51f, 0.8f, 0.6f, 1, 1},
     {0, 0.2f, 0.2f, 0, 0.4f, 0.3f, 0.6f, 0.7f, 0.8f, 1, 1, 0.8f},
     {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.65f, 0.8f, 0.88f, 1, 1},
     {0, 0, 0.2f, 0.12f, 0.4f, 0.35f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1},
     {0, 0, 0.2f, 0.16f, 0.27f, 0.33f, 0.73f, 0.67f, 0.8f, 0.84f, 1, 1},
     {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0}},
    {{0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1},
     {0, 0, 0.2f, 0.02f, 0.4f, 0.04f, 0.6f, 0.2f, 0.8f, 0.8f, 1, 1},
     {0, 0, 0.2f, 0.15f, 0.4f, 0.85f, 0.6f, 0.85f, 0.8f, 0.15f, 1, 0},
     {0, 1, 0.2f, 0.8f, 0.4f, 0.2f, 0.6f, 0.04f, 0.8f, 0.02f, 1, 0},
     {0, 1, 0.15f, 0.8f, 0.3f, 0.3f, 0.7f, 0.3f, 0.85f, 0.8f, 1, 1},
     {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1},
     {0, 1, 0.2f, 0.9f, 0.4f, 0.65f, 0.6f, 0.35f, 0.8f, 0.1f, 1, 0},
     {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0},
     {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1},
     {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0},
     {0, 0.5f, 0.2f, 0.9f, 0.4f, 1, 0.6f, 1, 0.8f, 0.9f, 1, 0.5f}},
};

constexpr const char* kGradationEntries[12] = {
    "eSplGradation custom",           "eSplGradation linear",     "eSplGradation over exposed",
    "eSplGradation under exposed",    "eSplGradation compress",   "eSplGradation expand",
    "eSplGradation compress intense", "eSplGradation overexpand", "eSplGradation bright light",
    "eSplGradation deep shadow",      "eSplGradation Artwork",    "eSplGradation inverted"};
constexpr const char* kEffectEntries[12] = {"eSplEffect custom",
                                            "eSplEffect flat",
                                            "eSplEffect lights",
                                            "eSplEffect midtones",
                                            "eSplEffect shadows",
                                            "eSplEffect extremes",
                                            "eSplEffect constant low",
                                            "eSplEffect cut extremes",
                                            "eSplEffect protect light",
                                            "eSplEffect protect shadow",
                                            "eSplEffect protect light&shadow",
                                            "eSplEffect centered"};

// Draws the points (and the curve) on a plain background or the image.
class CPainterRenderer : public IPositionPickerRenderer {
 public:
  QImage render(const SPositionPickerScene& s) override {
    QImage img(std::max(1, s.iWidth), std::max(1, s.iHeight), QImage::Format_ARGB32);
    img.fill(QColor(46, 46, 46));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const float w = float(img.width() - 1), h = float(img.height() - 1);
    if (!s.background.isNull() && s.iMode <= 3) p.drawImage(img.rect(), s.background);
    const float* pt = s.pfPoints;
    if (!pt) return img;
    auto at = [&](int i, bool up) {
      return QPointF(pt[2 * i] * w, (up ? 1.0f - pt[2 * i + 1] : pt[2 * i + 1]) * h);
    };
    const int marker = markerSize();
    p.setPen(QPen(QColor(230, 230, 230), 1));
    switch (s.iMode) {
      case 3: {
        static const QColor tints[4] = {QColor(230, 230, 230), QColor(230, 60, 60), QColor(60, 200, 60),
                                        QColor(80, 120, 240)};
        p.setPen(QPen(tints[std::clamp(s.iColorMode, 0, 3)], 1.5));
        QPainterPath path(at(0, true));
        for (int i = 1; i < 6; ++i) path.lineTo(at(i, true));
        p.drawPath(path);
        for (int i = 0; i < 6; ++i)
          p.drawRect(QRectF(at(i, true) - QPointF(marker, marker), QSizeF(2 * marker, 2 * marker)));
        break;
      }
      case 4: {
        float r = 0, g = 0, b = 0;
        for (int y = 0; y < img.height(); y += 2)
          for (int x = 0; x < img.width(); x += 2) {
            const float fx = float(x) / w, fy = float(y) / h;
            if ((fx - 0.5f) * (fx - 0.5f) + (fy - 0.5f) * (fy - 0.5f) > 0.25f) continue;
            MP_ColorWheelToRGB(fx, fy, &r, &g, &b);
            p.fillRect(
                x, y, 2, 2,
                QColor::fromRgbF(std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f)));
          }
        p.drawEllipse(at(0, false), marker, marker);
        break;
      }
      case 5: break;
      default: {
        const int n = s.iMode == 0 ? 1 : (s.iMode == 1 ? 2 : 3);
        if (n > 1) p.drawLine(at(0, false), at(1, false));
        for (int i = 0; i < n; ++i) p.drawEllipse(at(i, false), marker, marker);
      }
    }
    return img;
  }
  // The engine's marker half-size, which the main window may set by screen size.
  int markerSize() const override { return MP_UI_GetPickerMarkerSize(); }
};

}  // namespace

IPositionPickerRenderer::~IPositionPickerRenderer() = default;

IPositionPickerRenderer& PositionPickerRenderer() {
  static CPainterRenderer renderer;
  return renderer;
}

SPositionPickerContext& PositionPickerContext() {
  static SPositionPickerContext context;
  return context;
}

// --- Label ---------------------------------------------------------------------------

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

void HDRPositionPickerLabel::fractions(const QPointF& p, float* x, float* y) const {
  *x = std::clamp(float(p.x()) / float(std::max(1, width())), 0.0f, 1.0f);
  *y = std::clamp(float(p.y()) / float(std::max(1, height())), 0.0f, 1.0f);
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* event) {
  float x, y;
  fractions(event->position(), &x, &y);
  Q_EMIT mousePress(x, y);
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* event) {
  float x, y;
  fractions(event->position(), &x, &y);
  Q_EMIT mouseRelease(x, y);
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* event) {
  float x, y;
  fractions(event->position(), &x, &y);
  if (event->buttons() & Qt::LeftButton) Q_EMIT mouseDrag(x, y);
  else Q_EMIT mouseMove(x, y);
}

// --- Picker --------------------------------------------------------------------------

const float* HDRPositionPicker::CurvePreset(int category, int preset) {
  if (category < 0 || category > 1 || preset < 0 || preset > 10) return nullptr;
  return kPresets[category][preset];
}

HDRPositionPicker::HDRPositionPicker(int mode, const QString& title, QWidget* parent, int category)
    : QWidget(parent), m_iCategory(category) {
  const bool large = GUI::IsLargeScreen();
  const int S = GUI::ScreenWidthStep();
  auto* column = new QVBoxLayout(this);
  column->setSpacing(0);
  column->setContentsMargins(0, 0, 0, 0);
  column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  column->setSizeConstraint(QLayout::SetFixedSize);
  auto* row = new QHBoxLayout();
  column->addLayout(row);
  if (mode != eLIST) {
    m_pTitle = new QLabel(title, this);
    m_pTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTitle->setStyleSheet(large ? QStringLiteral("font-size: 18px;") : QStringLiteral("font-size: 14px;"));
    row->addWidget(m_pTitle);
    m_pStack = new QStackedWidget(this);
    m_pStack->setMaximumWidth(large ? 220 : 120);
    row->addWidget(m_pStack, 2);
    auto* page0 = new QWidget(m_pStack);
    auto* pageRow = new QHBoxLayout(page0);
    pageRow->setSpacing(0);
    pageRow->setContentsMargins(2, 2, 2, 2);
    pageRow->setAlignment(Qt::AlignRight);
    m_pStack->addWidget(page0);
    if (mode != eCURVE) {
      const int b = large ? 30 : 22;
      m_pPipetteButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("Pipette")), QString(), page0);
      m_pPipetteButton->setToolTip(GUI::ToolTip("HDRPositionPicker", "Pipette"));
      m_pPositionButton =
          new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("PositionPicker")), QString(), page0);
      m_pPositionButton->setToolTip(
          GUI::ToolTip("HDRPositionPicker", "tooltip Position Picker Position Pick Button"));
      for (GUI::CPushButton* button : {m_pPipetteButton, m_pPositionButton}) {
        button->setCheckable(true);
        button->setFixedSize(b, b);
        button->hide();
        pageRow->addWidget(button);
      }
      connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
      connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
      if (mode == ePOSITION || mode == eCOLOR) {
        for (size_t i = 0; i < 3; ++i) {
          m_apLabel[i] = new QLabel(QStringLiteral("#:"), page0);
          m_apLabel[i]->setFixedWidth(20);
          m_apLabel[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
          m_apSpin[i] = new GUI::CSpinBox(page0);
          m_apSpin[i]->setRange(0, 255);
          m_apSpin[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
          m_apSpin[i]->setFixedWidth(large ? 50 : 40);
          pageRow->addWidget(m_apLabel[i]);
          pageRow->addWidget(m_apSpin[i]);
          connect(m_apSpin[i], qOverload<int>(&QSpinBox::valueChanged), this,
                  &HDRPositionPicker::spinboxEditingFinished);
        }
      }
    }
    if (mode == eCURVE && (category == 0 || category == 1)) {
      auto* combo = new GUI::CComboBox(m_pStack, false);
      const char* const* entries = category == 0 ? kGradationEntries : kEffectEntries;
      for (int i = 0; i < 12; ++i) combo->addItem(Tr(entries[i]));
      combo->setMaxVisibleItems(12);
      if (large) combo->setFixedHeight(32);
      (category == 0 ? m_pGradationCombo : m_pEffectCombo) = combo;
      m_pStack->addWidget(combo);
      connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
              &HDRPositionPicker::comboBoxIndexChanged);
    }
    m_pPreview = new HDRPositionPickerLabel(this);
    m_pPreview->setFixedSize(S + 233, S + 233);
    m_pPreview->setScaledContents(false);
    column->addWidget(m_pPreview);
    connect(m_pPreview, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
    connect(m_pPreview, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
    connect(m_pPreview, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
    connect(m_pPreview, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
    if (mode == eCURVE) {
      auto* buttons = new QHBoxLayout();
      column->addLayout(buttons);
      struct SButton {
        const char* icon;
        const char* tip;
        void (HDRPositionPicker::*slot)();
      };
      const SButton table[8] = {
          {"Spline_toClipboard", "tooltip SplineToClipboard", &HDRPositionPicker::toClipboardButtonClicked},
          {"Spline_fromClipboard", "tooltip SplineFromClipboard", &HDRPositionPicker::fromClipboardButtonClicked},
          {"Spline_decrease", "tooltip Decrease Button", &HDRPositionPicker::decreaseButtonClicked},
          {"Spline_increase", "tooltip Increase Button", &HDRPositionPicker::increaseButtonClicked},
          {"Spline_MirrorHir", "tooltip HorMirror Button", &HDRPositionPicker::horMirrorButtonClicked},
          {"Spline_MirrorVer", "tooltip VerMirror Button", &HDRPositionPicker::verMirrorButtonClicked},
          {"Spline_save", "tooltip SaveSpline", &HDRPositionPicker::saveButtonClicked},
          {"Spline_load", "tooltip LoadSpline", &HDRPositionPicker::loadButtonClicked}};
      for (int g = 0; g < 4; ++g) {
        auto* group = new QHBoxLayout();
        group->setSpacing(2);
        for (int i = 2 * g; i < 2 * g + 2; ++i) {
          auto* button = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(table[i].icon)), QString(), this);
          button->setToolTip(GUI::ToolTip("HDRPositionPicker", table[i].tip));
          const bool file = g == 3;
          button->setFixedSize(large ? 40 : 30, large ? (file ? 32 : 34) : 24);
          group->addWidget(button);
          connect(button, &QPushButton::clicked, this, table[i].slot);
        }
        buttons->addLayout(group);
        if (g < 3) buttons->addStretch(1);
      }
    }
  }
  setMode(mode);
  m_bSizeAdjusted = false;
}

HDRPositionPicker::~HDRPositionPicker() {
  // A page closed during a pick must not leave the application watching
  // for a receiver that is gone, nor the pick cursor set.
  if (m_bPickActive) {
    PositionPickerContext().iPreviewCursorMode = -1;
    if (m_bOverrideCursor) QApplication::restoreOverrideCursor();
  }
  if (CGlobalState* state = CGlobalState::Current(); state && state->receiver() == this) CGlobalState::Destroy();
}

QPushButton* HDRPositionPicker::pipetteButton() const { return m_pPipetteButton; }
QPushButton* HDRPositionPicker::positionButton() const { return m_pPositionButton; }

// --- Pick in the main preview ---------------------------------------------------------

void HDRPositionPicker::pipetteButtonClicked() { pickButtonClicked(m_pPipetteButton, &m_bPipetteEndedUnderMouse); }

void HDRPositionPicker::OnPositionButtonClicked() {
  pickButtonClicked(m_pPositionButton, &m_bPositionEndedUnderMouse);
}

void HDRPositionPicker::pickButtonClicked(QPushButton* button, bool* endedUnderMouse) {
  if (*endedUnderMouse) {
    // The press of this click ended the pick: the click only unchecks.
    *endedUnderMouse = false;
    button->setChecked(false);
    return;
  }
  if (button->isChecked()) CGlobalState::Create(this);
}

void HDRPositionPicker::activate() {
  m_bPickInProgress = false;
  m_bPickActive = true;
  if (m_pPipetteButton && m_pPipetteButton->isChecked()) {
    QApplication::setOverrideCursor(g_cursorPipette.cursor());
    PositionPickerContext().iPreviewCursorMode = 4;
    m_bOverrideCursor = true;
  } else if (m_pPositionButton && m_pPositionButton->isChecked()) {
    QApplication::setOverrideCursor(g_cursorCross.cursor());
    PositionPickerContext().iPreviewCursorMode = 0;
    m_bOverrideCursor = true;
  }
}

void HDRPositionPicker::deactivate() {
  // Only a press can become the button's click; a key that ends the pick
  // with the mouse over the button must not eat the next click.
  const bool press = m_bEndedByPress;
  m_bEndedByPress = false;
  if (m_pPipetteButton) {
    m_bPipetteEndedUnderMouse = press && m_pPipetteButton->underMouse();
    m_pPipetteButton->setChecked(false);
  }
  if (m_pPositionButton) {
    m_bPositionEndedUnderMouse = press && m_pPositionButton->underMouse();
    m_pPositionButton->setChecked(false);
  }
  PositionPickerContext().iPreviewCursorMode = -1;
  if (m_bOverrideCursor) QApplication::restoreOverrideCursor();
  m_bOverrideCursor = false;
  m_bPickActive = false;
}

bool HDRPositionPicker::filter(QObject* watched, QEvent* event) {
  QLabel* label = PositionPickerContext().pMainPreviewLabel;
  if (event->type() == QEvent::MouseButtonPress && label && watched == label &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    m_bPickInProgress = true;
    const QPointF p = static_cast<QMouseEvent*>(event)->position();
    if (m_iMode == eCOLOR) {
      const QPixmap pixmap = label->pixmap();
      if (!pixmap.isNull() && label->width() > 0) {
        const float s = float(pixmap.width()) / float(label->width());
        const int x = int(float(p.x()) * s), y = int(float(p.y()) * s);
        // A label wider than the picture's aspect maps below its last row.
        if (x >= 0 && y >= 0 && x < pixmap.width() && y < pixmap.height()) {
          const QRgb c = pixmap.copy(x, y, 1, 1).toImage().pixel(0, 0);
          setColorRGB(qRed(c), qGreen(c), qBlue(c));
          updatePreview();
          Q_EMIT valueUpdated();
        }
      }
    } else if (m_iMode == ePOSITION && label->width() > 0 && label->height() > 0) {
      const float x = std::clamp(float(p.x()) / float(label->width()), 0.0f, 1.0f);
      const float y = std::clamp(float(p.y()) / float(label->height()), 0.0f, 1.0f);
      setPositionConstrained(x, y, 0);
      Q_EMIT valueUpdated();
    }
    return false;
  }
  if (event->type() == QEvent::MouseButtonRelease && m_bPickInProgress) {
    m_bPickInProgress = false;
    return false;
  }
  m_bEndedByPress = event->type() == QEvent::MouseButtonPress;
  return true;
}

QComboBox* HDRPositionPicker::presetComboBox() const {
  return m_pGradationCombo ? m_pGradationCombo : m_pEffectCombo;
}

void HDRPositionPicker::setMode(int mode) {
  m_iMode = mode;
  if (!m_pStack) return;
  const QString small =
      GUI::IsLargeScreen() ? QStringLiteral("font-size: 14px;") : QStringLiteral("font-size: 11px;");
  switch (mode) {
    case ePOSITION:
      m_pStack->setCurrentIndex(0);
      for (size_t i = 0; i < 3; ++i) {
        m_apSpin[i]->setStyleSheet(QLatin1String(kArrowless));
        m_apLabel[i]->setStyleSheet(small);
      }
      m_apLabel[0]->setText(QStringLiteral(" X:"));
      m_apLabel[1]->setText(QStringLiteral(" Y:"));
      m_apLabel[2]->hide();
      m_apSpin[2]->hide();
      m_pPositionButton->show();
      break;
    case eLINE:
    case eTHREE:
    case eLIST: m_pStack->hide(); break;
    case eCURVE: m_pStack->setCurrentIndex(1); break;
    case eCOLOR: {
      m_pStack->setCurrentIndex(0);
      m_pStack->setMinimumWidth(180);
      m_pPipetteButton->show();
      m_apLabel[0]->setText(QStringLiteral(" "));
      m_apLabel[0]->setStyleSheet(QStringLiteral("font-size: 11px;"));
      m_apLabel[1]->hide();
      m_apLabel[2]->hide();
      static const char* const borders[3] = {"red", "green", "blue"};
      for (size_t i = 0; i < 3; ++i)
        m_apSpin[i]->setStyleSheet(
            QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ")
                .arg(QLatin1String(borders[i])) +
            QLatin1String(kArrowless));
      break;
    }
    default: break;
  }
}

void HDRPositionPicker::showEvent(QShowEvent* event) {
  if (m_pStack && m_pStack->widget(0))
    m_pStack->widget(0)->setStyleSheet(
        GUI::ExpandStyleSheet(QStringLiteral(".QWidget { background-color: #STYLE_BOXCOLOR+1; }")));
  if (!m_bSizeAdjusted) {
    m_bSizeAdjusted = true;
    adjustSize();
  }
  if (m_bPreviewPending && m_pPreview) renderPreview();
  QWidget::showEvent(event);
}

void HDRPositionPicker::setPosition(float x, float y, int index) {
  if (m_iMode == eCOLOR) {
    float r = 0, g = 0, b = 0;
    MP_ColorWheelToRGB(x, y, &r, &g, &b);
    const int R = int(r * 255.0f), G = int(g * 255.0f), B = int(b * 255.0f);
    m_afPoints[0] = x;
    m_afPoints[1] = y;
    m_afPoints[2] = float(R) / 255.0f;
    m_afPoints[3] = float(G) / 255.0f;
    m_afPoints[4] = float(B) / 255.0f;
    const int rgb[3] = {R, G, B};
    for (size_t i = 0; i < 3; ++i) GUI::SetSpinBoxValue(m_apSpin[i], rgb[i], true);
    return;
  }
  if (index < 0 || index >= PICKER_POINTS) return;
  m_afPoints[size_t(2 * index)] = x;
  m_afPoints[size_t(2 * index + 1)] = y;
  if (m_iMode == ePOSITION && index == 0 && m_apSpin[0]) {
    GUI::SetSpinBoxValue(m_apSpin[0], int(float(m_apSpin[0]->maximum() + 1) * x), true);
    GUI::SetSpinBoxValue(m_apSpin[1], int(float(m_apSpin[1]->maximum() + 1) * y), true);
  }
}

void HDRPositionPicker::setDefaultPosition(float x, float y, int index) {
  if (index < 0 || index >= PICKER_POINTS) return;
  m_afDefaults[size_t(2 * index)] = x;
  m_afDefaults[size_t(2 * index + 1)] = y;
}

void HDRPositionPicker::getPositions(float* out) const {
  if (out) std::memcpy(out, m_afPoints.data(), sizeof(m_afPoints));
}

void HDRPositionPicker::getDefaultPositions(float* out) const {
  if (out) std::memcpy(out, m_afDefaults.data(), sizeof(m_afDefaults));
}

void HDRPositionPicker::setPositionGroup(float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                                         float y3, int group) {
  if (group < 0 || group > 31) return;
  setPosition(x0, y0, 4 * group);
  setPosition(x1, y1, 4 * group + 1);
  setPosition(x2, y2, 4 * group + 2);
  setPosition(x3, y3, 4 * group + 3);
}

void HDRPositionPicker::getPositionGroup(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2,
                                         float* x3, float* y3, int group) const {
  if (group < 0 || group > 31) return;
  float* out[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
  for (size_t i = 0; i < 8; ++i)
    if (out[i]) *out[i] = m_afPoints[size_t(8 * group) + i];
}

void HDRPositionPicker::setColorRGB(int r, int g, int b) {
  float x = 0.5f, y = 0.5f;
  MP_ColorWheelFromRGB(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, &x, &y);
  m_afPoints[0] = x;
  m_afPoints[1] = y;
  m_afPoints[2] = float(r) / 255.0f;
  m_afPoints[3] = float(g) / 255.0f;
  m_afPoints[4] = float(b) / 255.0f;
  const int rgb[3] = {r, g, b};
  for (size_t i = 0; i < 3; ++i)
    if (m_apSpin[i]) GUI::SetSpinBoxValue(m_apSpin[i], rgb[i], true);
}

void HDRPositionPicker::setDefaultColorRGB(int r, int g, int b) {
  float x = 0.5f, y = 0.5f;
  MP_ColorWheelFromRGB(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, &x, &y);
  m_afDefaults[0] = x;
  m_afDefaults[1] = y;
  m_afDefaults[2] = float(r) / 255.0f;
  m_afDefaults[3] = float(g) / 255.0f;
  m_afDefaults[4] = float(b) / 255.0f;
}

void HDRPositionPicker::setColor(float r, float g, float b) {
  if (m_iMode == eCOLOR) setColorRGB(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
}

void HDRPositionPicker::setDefaultColor(float r, float g, float b) {
  if (m_iMode == eCOLOR) setDefaultColorRGB(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
}

int HDRPositionPicker::handleCount() const {
  switch (m_iMode) {
    case ePOSITION:
    case eCOLOR: return 1;
    case eLINE: return 2;
    case eTHREE: return 3;
    case eCURVE: return 6;
    case eLIST: return PICKER_POINTS;
    default: return 0;
  }
}

void HDRPositionPicker::setPositionConstrained(float x, float y, int i) {
  if (i < 0 || i >= PICKER_POINTS) return;
  auto px = [&](int k) { return m_afPoints[size_t(2 * k)]; };
  auto py = [&](int k) { return m_afPoints[size_t(2 * k + 1)]; };
  auto near = [&](int k) {
    const float dx = x - px(k), dy = y - py(k);
    return std::sqrt(dx * dx + dy * dy) <= 0.05f;
  };
  switch (m_iMode) {
    case eCOLOR: {
      const float dx = x - 0.5f, dy = y - 0.5f, d = std::sqrt(dx * dx + dy * dy);
      if (d > 0.5f) {
        x = 0.5f + dx / d * 0.5f;
        y = 0.5f + dy / d * 0.5f;
      }
      break;
    }
    case eLINE:
      if (i < 2 && near(1 - i)) return;
      break;
    case eTHREE:
      for (int k = 0; k < 3; ++k)
        if (k != i && near(k)) return;
      break;
    case eCURVE:
      if (i == 0) x = 0.0f;
      else if (i == 5) x = 1.0f;
      else if (i < 5 && (x < px(i - 1) + 0.05f || x > px(i + 1) - 0.05f)) x = px(i);
      break;
    default: break;
  }
  setPosition(x, y, i);
  updatePreview();
}

void HDRPositionPicker::mouseMove(float x, float y) {
  const int n = handleCount();
  const int m = PositionPickerRenderer().markerSize();
  const float hx = 2.0f * float(m) / float(std::max(1, m_pPreview ? m_pPreview->width() : 1));
  const float hy = 2.0f * float(m) / float(std::max(1, m_pPreview ? m_pPreview->height() : 1));
  m_iHovered = -1;
  for (int i = 0; i < n; ++i) {
    const float px = m_afPoints[size_t(2 * i)];
    const float py = m_iMode == eCURVE ? 1.0f - m_afPoints[size_t(2 * i + 1)] : m_afPoints[size_t(2 * i + 1)];
    if (px - hx < x && x < px + hx && py - hy < y && y < py + hy) {
      m_iHovered = i;
      break;
    }
  }
  if (m_iHovered >= 0 && m_pPreview) m_pPreview->unsetCursor();
}

void HDRPositionPicker::mousePress(float x, float y) {
  if (m_iMode != ePOSITION && m_iMode != eCOLOR) return;
  setPositionConstrained(x, y, 0);
  mouseMove(x, y);
  if (m_iMode == eCOLOR) m_iHovered = 0;
}

void HDRPositionPicker::mouseDrag(float x, float y) {
  if (m_iHovered < 0) return;
  const int i = m_iHovered;
  const float oldX = m_afPoints[size_t(2 * i)], oldY = m_afPoints[size_t(2 * i + 1)];
  if (m_iMode == eCURVE) y = 1.0f - y;
  setPositionConstrained(x, y, i);
  if (m_iMode == eCURVE && (m_afPoints[size_t(2 * i)] != oldX || m_afPoints[size_t(2 * i + 1)] != oldY))
    setCombosCustom();
}

void HDRPositionPicker::mouseRelease(float, float) {
  if (m_iHovered >= 0) Q_EMIT valueUpdated();
}

void HDRPositionPicker::spinboxEditingFinished() {
  QObject* s = sender();
  if (m_iMode == ePOSITION) {
    if (s == m_apSpin[0]) {
      setPosition(float(m_apSpin[0]->value()) / float(std::max(1, m_apSpin[0]->maximum())), m_afPoints[1], 0);
      updatePreview();
    } else if (s == m_apSpin[1]) {
      setPositionConstrained(m_afPoints[0],
                             float(m_apSpin[1]->value()) / float(std::max(1, m_apSpin[1]->maximum())), 0);
    }
    Q_EMIT valueUpdated();
  } else if (m_iMode == eCOLOR) {
    setColorRGB(m_apSpin[0]->value(), m_apSpin[1]->value(), m_apSpin[2]->value());
    updatePreview();
    Q_EMIT valueUpdated();
  }
}

void HDRPositionPicker::updatePreview() {
  if (!m_pPreview) return;
  const QImage& image = PositionPickerContext().currentImage;
  const int w = m_pPreview->width();
  if (!image.isNull() && m_iMode <= eTHREE) {
    int h = int(float(w) / float(std::max(1, image.width())) * float(image.height()));
    h = std::clamp(h, w / 2 + 1, 2 * w);
    m_pPreview->setFixedHeight(h);
  } else if (!image.isNull() && m_iMode == eCURVE) {
    m_pPreview->setFixedHeight(w);
  }
  // A hidden picker renders when it is shown: the post-processing dock builds
  // a hundred pickers on operator pages a user may never open.
  if (!isVisible()) {
    m_bPreviewPending = true;
    return;
  }
  renderPreview();
}

void HDRPositionPicker::renderPreview() {
  m_bPreviewPending = false;
  const QImage& image = PositionPickerContext().currentImage;
  SPositionPickerScene scene;
  scene.iWidth = m_pPreview->width();
  scene.iHeight = m_pPreview->height();
  scene.iMode = m_iMode;
  scene.pfPoints = m_afPoints.data();
  scene.iPositionType = m_iPositionType;
  scene.iColorMode = m_iColorMode;
  scene.bGradation = m_iCategory == 0;
  scene.iHovered = m_iHovered;
  if (m_iMode <= eCURVE) scene.background = image;
  m_pPreview->setPixmap(QPixmap::fromImage(PositionPickerRenderer().render(scene)));
}

void HDRPositionPicker::updateImageSize() {
  const QImage& image = PositionPickerContext().currentImage;
  if (image.isNull()) return;
  if (m_iMode == ePOSITION && m_apSpin[0]) {
    m_apSpin[0]->setMaximum(image.width());
    m_apSpin[1]->setMaximum(image.height());
  }
  if (m_pPreview) {
    const float side = float(GUI::ScreenWidthStep() + 233);
    const float h =
        std::clamp(float(int(float(image.height()) / float(image.width()) * side)), 0.75f * side, side);
    m_pPreview->setFixedHeight(int(h));
  }
}

void HDRPositionPicker::resetToDefault(bool redraw) {
  switch (m_iMode) {
    case ePOSITION:
    case eLINE:
    case eTHREE:
    case eLIST:
      for (int i = 0; i < handleCount(); ++i)
        setPosition(m_afDefaults[size_t(2 * i)], m_afDefaults[size_t(2 * i + 1)], i);
      break;
    case eCOLOR:
      // The default colour itself: the wheel holds hue and saturation only,
      // so a round trip through its position would lose the brightness.
      setColorRGB(int(std::lround(m_afDefaults[2] * 255.0f)), int(std::lround(m_afDefaults[3] * 255.0f)),
                  int(std::lround(m_afDefaults[4] * 255.0f)));
      m_afPoints[0] = m_afDefaults[0];
      m_afPoints[1] = m_afDefaults[1];
      break;
    case eCURVE: setCurvePreset(m_iCategory, m_iPresetIndex); return;
    default: break;
  }
  if (redraw) updatePreview();
}

// --- Curve tools ---------------------------------------------------------------------

void HDRPositionPicker::comboBoxIndexChanged(int k) {
  if (m_iMode != eCURVE || k <= 0 || k > 11) return;
  const int category = sender() == m_pEffectCombo ? 1 : (sender() == m_pGradationCombo ? 0 : m_iCategory);
  const float* preset = CurvePreset(category, k - 1);
  for (int i = 0; i < PICKER_POINTS; ++i)
    setPosition(i < 6 ? preset[2 * i] : 0.0f, i < 6 ? preset[2 * i + 1] : 0.0f, i);
  updatePreview();
  Q_EMIT valueUpdated();
}

void HDRPositionPicker::setCurvePreset(int category, int index) {
  if (m_iMode == eCURVE) {
    QComboBox* shown = category == 0 ? m_pGradationCombo : (category == 1 ? m_pEffectCombo : nullptr);
    QComboBox* other = category == 0 ? m_pEffectCombo : (category == 1 ? m_pGradationCombo : nullptr);
    if (shown) {
      if (shown->currentIndex() == index && index > 0) {
        // The same entry again: load the preset explicitly.
        const float* preset = CurvePreset(category, index - 1);
        for (int i = 0; i < PICKER_POINTS; ++i)
          setPosition(i < 6 ? preset[2 * i] : 0.0f, i < 6 ? preset[2 * i + 1] : 0.0f, i);
      } else {
        shown->setCurrentIndex(index);
      }
      shown->show();
      shown->setEnabled(true);
    }
    if (other) {
      other->hide();
      other->setEnabled(false);
    }
    if (m_pStack) m_pStack->setCurrentIndex(1);
  }
  m_iCategory = category;
  m_iPresetIndex = index;
  m_afDefaults = m_afPoints;
}

void HDRPositionPicker::updatePresetComboFromCurve() {
  QComboBox* combo = m_iCategory == 0 ? m_pGradationCombo : m_pEffectCombo;
  if (m_iMode != eCURVE || !combo) return;
  int found = 0;
  for (int j = 0; j < 11 && !found; ++j) {
    const float* preset = CurvePreset(m_iCategory, j);
    bool match = true;
    for (int i = 0; i < PICKER_POINTS && match; ++i) {
      const float px = i < 6 ? preset[2 * i] : 0.0f, py = i < 6 ? preset[2 * i + 1] : 0.0f;
      match = std::fabs(m_afPoints[size_t(2 * i)] - px) <= 0.05f &&
              std::fabs(m_afPoints[size_t(2 * i + 1)] - py) <= 0.05f;
    }
    if (match) found = j + 1;
  }
  const bool blocked = combo->blockSignals(true);
  combo->setCurrentIndex(found);
  combo->blockSignals(blocked);
}

void HDRPositionPicker::setCombosCustom() {
  for (QComboBox* combo : {m_pGradationCombo, m_pEffectCombo})
    if (combo) combo->setCurrentIndex(0);
}

void HDRPositionPicker::curveEdited() {
  setCombosCustom();
  updatePreview();
  Q_EMIT valueUpdated();
}

void HDRPositionPicker::increaseButtonClicked() {
  const bool gradation = m_iCategory == 0;
  float s = 0.1f;
  for (int i = 0; i < 6; ++i) {
    const float x = m_afPoints[size_t(2 * i)], y = m_afPoints[size_t(2 * i + 1)];
    const float d = gradation ? x - y : 1.0f - y;
    const float c = y - d * 0.1f;
    if ((c < 0.0f || c > 1.0f) && c != y) s = std::min(s, (std::clamp(c, 0.0f, 1.0f) - y) / (c - y) * 0.1f);
  }
  for (int i = 0; i < 6; ++i) {
    const float x = m_afPoints[size_t(2 * i)], y = m_afPoints[size_t(2 * i + 1)];
    m_afPoints[size_t(2 * i + 1)] = std::clamp(y - (gradation ? x - y : 1.0f - y) * s, 0.0f, 1.0f);
  }
  curveEdited();
}

void HDRPositionPicker::decreaseButtonClicked() {
  const bool gradation = m_iCategory == 0;
  for (int i = 0; i < 6; ++i) {
    const float x = m_afPoints[size_t(2 * i)], y = m_afPoints[size_t(2 * i + 1)];
    m_afPoints[size_t(2 * i + 1)] = std::clamp(y + (gradation ? x - y : 1.0f - y) * 0.1f, 0.0f, 1.0f);
  }
  curveEdited();
}

void HDRPositionPicker::horMirrorButtonClicked() {
  std::array<float, 12> old{};
  std::copy_n(m_afPoints.begin(), 12, old.begin());
  for (size_t i = 0; i < 6; ++i) {
    m_afPoints[2 * i] = 1.0f - old[2 * (5 - i)];
    m_afPoints[2 * i + 1] = old[2 * (5 - i) + 1];
  }
  curveEdited();
}

void HDRPositionPicker::verMirrorButtonClicked() {
  for (size_t i = 0; i < 6; ++i) m_afPoints[2 * i + 1] = 1.0f - m_afPoints[2 * i + 1];
  curveEdited();
}

void HDRPositionPicker::savePointsToFile(const QString& path) const {
  WriteCurvePoints(path, std::span<const float, 2 * kCurvePointCount>(m_afPoints.data(), 2 * kCurvePointCount));
}

bool HDRPositionPicker::loadPointsFromFile(const QString& path) {
  // A value that is no finite number leaves the point as it is, one outside
  // the range is held to it.
  bool any = false;
  const CurvePoints points = ReadCurvePoints(path);
  for (int k = 0; k < kCurvePointCount; ++k) {
    if (!points[size_t(k)]) continue;
    setPosition(float(points[size_t(k)]->x()), float(points[size_t(k)]->y()), k);
    any = true;
  }
  setCombosCustom();
  return any;
}

QString HDRPositionPicker::clipboardPath() const {
  return PositionPickerContext().strUserFolder + QStringLiteral("spline.ini");
}

void HDRPositionPicker::toClipboardButtonClicked() { savePointsToFile(clipboardPath()); }

void HDRPositionPicker::fromClipboardButtonClicked() {
  loadPointsFromFile(clipboardPath());
  updatePreview();
  Q_EMIT valueUpdated();
}

void HDRPositionPicker::saveButtonClicked() {
  const auto& ask = PositionPickerContext().selectCurveFileToSave;
  const QString path = ask ? ask() : QString();
  if (!path.isEmpty()) savePointsToFile(path);
}

void HDRPositionPicker::loadButtonClicked() {
  const auto& ask = PositionPickerContext().selectCurveFileToLoad;
  const QString path = ask ? ask() : QString();
  if (path.isEmpty()) return;
  loadPointsFromFile(path);
  updatePreview();
  Q_EMIT valueUpdated();
}
