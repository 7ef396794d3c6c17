#include "windows/selectivepainter/sp_color_wheel.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "windows/selectivepainter/sp_selector.h"

namespace {

// a + (b - a) f per channel, rounded half away from zero and kept between
// the two components.
int Mix(int a, int b, double f) {
  const double v = std::round(double(a) + double(b - a) * f);
  return int(std::clamp(v, double(std::min(a, b)), double(std::max(a, b))));
}
uint32_t Mix(uint32_t a, uint32_t b, double f) {
  auto ch = [&](int shift) {
    return uint32_t(Mix(int((a >> shift) & 0xFF), int((b >> shift) & 0xFF), f)) << shift;
  };
  return ch(24) | ch(16) | ch(8) | ch(0);
}
constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;

double Wrap360(double a) {
  a = std::fmod(a, 360.0);
  return a < 0.0 ? a + 360.0 : a;
}

}  // namespace

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel& wheel, QWidget* parent)
    : GUI::CBaseLabel(parent), m_Wheel(wheel) {
  setMinimumSize(120, 120);
}

void CSePa_ColorWheelLabel::CreateImage() {
  const auto start = std::chrono::steady_clock::now();
  const int side = std::min(width(), height());
  if (side < 1) return;
  m_iRadius = side / 2 - 16;
  m_pntCenter = QPoint(width() / 2, height() / 2);
  for (int i = 0; i < 2; ++i) {
    std::vector<uint32_t>& buffer = m_aBuffers[size_t(i)];
    if (buffer.size() < size_t(side) * side) buffer.resize(size_t(side) * side);
    std::fill(buffer.begin(), buffer.end(), 0u);
    m_aImages[size_t(i)] =
        QImage(reinterpret_cast<const uchar*>(buffer.data()), side, side, side * 4, QImage::Format_ARGB32);
    if (m_iRadius < 0) continue;
    const double cx = m_pntCenter.x(), cy = m_pntCenter.y();
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const double dx = double(x) - cx, dy = double(y) - cy;
        float s = 1.0f - float(std::sqrt(dx * dx + dy * dy)) / float(m_iRadius);
        if (s < 0.0f) continue;
        if (i == 1) s = std::trunc(s * 5.5f) / 5.0f;
        const double a =
            std::fabs(dx) < 1e-12 && std::fabs(dy) < 1e-12 ? 0.0 : Wrap360(std::atan2(-dy, dx) * 57.29578);
        double h = Wrap360(a - 90.0);
        if (i == 1) h = std::round(std::trunc(h) / 12.0) * 12.0;
        const double t = h / 120.0;
        const uint32_t hue =
            t < 1.0 ? Mix(kRed, kBlue, t) : (t < 2.0 ? Mix(kBlue, kGreen, t - 1.0) : Mix(kGreen, kRed, t - 2.0));
        buffer[size_t(y) * side + x] = Mix(hue, kWhite, double(s));
      }
  }
  SetCurrentColorPos();
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  std::printf("CSePa_ColorWheelLabel::CreateImage() -> Time: %lld ms\n", static_cast<long long>(ms));
}

void CSePa_ColorWheelLabel::SetCurrentColorPos() {
  m_pntColorPos = QPoint(0, 0);
  QColor c = m_Wheel.m_Color;
  if (!c.isValid() || (c.red() < 1 && c.green() < 1 && c.blue() < 1)) return;
  if (m_iImage == 1) {
    // The grating holds full-intensity hues only.
    const int top = std::max({c.red(), c.green(), c.blue()});
    auto up = [top](int v) { return std::clamp(int(std::lround(double(v) * 255.0 / double(top))), 0, 255); };
    c = QColor(up(c.red()), up(c.green()), up(c.blue()));
  }
  const QImage& img = m_aImages[size_t(m_iImage & 1)];
  if (img.isNull()) return;
  int best = -1;
  int64_t sx = 0, sy = 0, n = 0;
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const uint32_t p = row[x];
      if ((p >> 24) == 0) continue;
      const int d = std::abs(c.red() - int((p >> 16) & 0xFF)) + std::abs(c.green() - int((p >> 8) & 0xFF)) +
                    std::abs(c.blue() - int(p & 0xFF));
      if (best < 0 || d < best) best = d, sx = sy = n = 0;
      if (d == best) sx += x, sy += y, ++n;
    }
  }
  if (n > 0) {
    m_pntColorPos = QPoint(int(std::lround(double(sx) / double(n))), int(std::lround(double(sy) / double(n))));
    std::printf("CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: %d\n", best);
  }
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), StyleBackgroundColor());
  const QImage& img = m_aImages[size_t(m_iImage & 1)];
  if (img.isNull()) return;
  p.drawImage(QPoint(0, 0), img);
  if (m_pntColorPos != QPoint(0, 0)) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 3));
    p.drawEllipse(QPointF(m_pntColorPos), 6.0, 6.0);
    p.setPen(QPen(Qt::white, 1));
    p.drawEllipse(QPointF(m_pntColorPos), 6.0, 6.0);
  }
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent* event) {
  GUI::CBaseLabel::resizeEvent(event);
  CreateImage();
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent* event) {
  const QImage& img = m_aImages[size_t(m_iImage & 1)];
  const QPoint at = event->position().toPoint();
  if (event->button() != Qt::LeftButton || img.isNull() || !img.rect().contains(at)) return;
  const QRgb p = img.pixel(at);
  if (qAlpha(p) > 0) emit SigColorSelect(QColor(qRed(p), qGreen(p), qBlue(p)));
}

CSePa_ColorWheel::CSePa_ColorWheel(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  m_pLabel = new CSePa_ColorWheelLabel(*this, this);
  m_pLabel->setObjectName(QStringLiteral("sp_colour_wheel"));
  m_pLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  column->addWidget(m_pLabel, 1);
  auto* row = new QHBoxLayout();
  column->addLayout(row);
  m_pGratingButton = new QPushButton(tr("Raster"), this);
  m_pGratingButton->setObjectName(QStringLiteral("sp_colour_grating"));
  m_pGratingButton->setCheckable(true);
  m_pCloseButton = new QPushButton(tr("Schließen"), this);
  m_pCloseButton->setObjectName(QStringLiteral("sp_colour_close"));
  for (QPushButton* b : {m_pGratingButton, m_pCloseButton}) {
    b->setAutoDefault(false);
    row->addWidget(b);
  }
  connect(m_pGratingButton, &QPushButton::clicked, this, &CSePa_ColorWheel::OnGrating);
  connect(m_pCloseButton, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
  connect(m_pLabel, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
}

void CSePa_ColorWheel::OnClose() { emit SigClose(); }

void CSePa_ColorWheel::OnGrating() {
  const int wanted = m_pGratingButton->isChecked() ? 1 : 0;
  if (m_pLabel->m_iImage == wanted) return;
  m_pLabel->m_iImage = wanted;
  m_pLabel->CreateImage();
  m_pLabel->update();
}

void CSePa_ColorWheel::OnColorSelect(QColor colour) {
  emit SigColorSelect(m_iColorId, colour);
  emit SigClose();
}

CSePa_CentralControls::CSePa_CentralControls(QWidget* view, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_pStack = new QStackedWidget(this);
  layout->addWidget(m_pStack);
  m_pStack->addWidget(view);
  m_pSelector = new CSePa_Selector(this);
  m_pStack->addWidget(m_pSelector);
  m_pWheel = new CSePa_ColorWheel(this);
  m_pStack->addWidget(m_pWheel);
  m_pShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  m_pShortcut->setContext(Qt::WidgetWithChildrenShortcut);
  m_pShortcut->setEnabled(false);
  connect(m_pShortcut, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
  connect(m_pWheel, &CSePa_ColorWheel::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
  connect(m_pSelector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
}

void CSePa_CentralControls::OnOpenSelector(int slot) {
  std::printf("CSePa_CentralControls::OnOpenSelector() -> %d\n", slot);
  m_pSelector->m_iCurrentSlot = slot;
  m_pSelector->Refresh();
  m_pShortcut->setEnabled(true);
  m_pStack->setCurrentIndex(1);
  emit SigStopPainting();
  emit SigUpdate(0);
}

void CSePa_CentralControls::OnResetSelector() {
  std::puts("CSePa_CentralControls::OnResetSelector()");
  m_pSelector->CloseAllRows();
}

int CSePa_CentralControls::Page() const { return m_pStack->currentIndex(); }

void CSePa_CentralControls::OnOpenColorWheel(int id, QColor colour) {
  m_pWheel->m_iColorId = id;
  m_pWheel->m_Color = colour;
  m_pShortcut->setEnabled(true);
  m_pStack->setCurrentIndex(2);
  m_pWheel->m_pLabel->CreateImage();
  emit SigStopPainting();
  emit SigUpdate(0);
}

void CSePa_CentralControls::OnCloseCentralControls() {
  m_pShortcut->setEnabled(false);
  m_pStack->setCurrentIndex(0);
  emit SigUpdate(0);
}
