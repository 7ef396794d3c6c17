#include "windows/selectivepainter/sp_display.h"

#include <QComboBox>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "image/display.h"
#include "image/resample.h"
#include "kit/slider.h"
#include "kit/style_manager.h"
#include "windows/selectivepainter/sp_masks.h"

// --- Navigator ------------------------------------------------------------------------------

CSePa_Radar::CSePa_Radar(QWidget* parent) : GUI::CBaseLabel(parent) {
  setMinimumSize(120, 90);
  setMouseTracking(false);
}

void CSePa_Radar::SetSource(const uint16_t* image, int width, int height) {
  m_pSource = image;
  m_iSourceWidth = width;
  m_iSourceHeight = height;
  if (!image) {
    m_Thumb = QImage();
    m_rThumb = QRect();
  }
}

void CSePa_Radar::UpdateImage() {
  const QRect K = GetContentsRect();
  if (!m_pSource || m_iSourceWidth < 1 || m_iSourceHeight < 1 || K.isEmpty()) return;
  const QSize t = QSizeF(m_iSourceWidth, m_iSourceHeight).scaled(QSizeF(K.size()), Qt::KeepAspectRatio).toSize();
  if (t.width() < 1 || t.height() < 1) return;
  std::vector<uint16_t> reduced(size_t(t.width()) * size_t(t.height()) * 3);
  std::vector<uint32_t> argb(size_t(t.width()) * size_t(t.height()));
  MP_MT_zoomPictureRect(float(t.width()), float(t.height()), float(t.width()), float(m_iSourceWidth),
                        float(m_iSourceHeight), 0.0f, 0.0f, float(m_iSourceWidth), float(m_iSourceHeight),
                        m_pSource, reduced.data());
  MP_MT_ConvertRGB48ToARGB32(t.width(), t.height(), reduced.data(), argb.data());
  m_Thumb = QImage(reinterpret_cast<const uchar*>(argb.data()), t.width(), t.height(), t.width() * 4,
                   QImage::Format_RGB32)
                .copy();
  m_rThumb =
      QRect(K.x() + (K.width() - t.width()) / 2, K.y() + (K.height() - t.height()) / 2, t.width(), t.height());
  update();
}

void CSePa_Radar::OnSetZoomAera(QRectF visible) {
  m_rZoomArea = visible;
  update();
}

void CSePa_Radar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), StyleBackgroundColor());
  if (m_Thumb.isNull() || m_rThumb.isEmpty()) return;
  p.drawImage(m_rThumb, m_Thumb);
  // The visible part of the view, when it is not the whole picture.
  if (m_rZoomArea.width() > 0.0 && m_rZoomArea.height() > 0.0 &&
      (m_rZoomArea.width() < 0.999 || m_rZoomArea.height() < 0.999)) {
    const QRectF area(m_rThumb.x() + m_rZoomArea.x() * m_rThumb.width(),
                      m_rThumb.y() + m_rZoomArea.y() * m_rThumb.height(),
                      std::min(1.0, m_rZoomArea.width()) * m_rThumb.width(),
                      std::min(1.0, m_rZoomArea.height()) * m_rThumb.height());
    p.setPen(QPen(QColor(255, 255, 255), 1.0));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
  }
}

void CSePa_Radar::resizeEvent(QResizeEvent* event) {
  GUI::CBaseLabel::resizeEvent(event);
  UpdateImage();
}

void CSePa_Radar::Centre(QPointF at) {
  if (m_rThumb.isEmpty()) return;
  const QPointF c(std::clamp((at.x() - m_rThumb.x()) / m_rThumb.width(), 0.0, 1.0),
                  std::clamp((at.y() - m_rThumb.y()) / m_rThumb.height(), 0.0, 1.0));
  emit SigSetZoomCenter(c);
}

void CSePa_Radar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Centre(event->position());
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) Centre(event->position());
}

void CSePa_Radar::wheelEvent(QWheelEvent* event) {
  emit SigWheel(event->angleDelta().y());
  event->accept();
}

// --- Mask display controls ------------------------------------------------------------------

namespace {
const char* const kColourNames[8] = {
    QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Weiß"),
    QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Rot"),
    QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Orange"),
    QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Gelb"),
    QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Grün"),
    QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Cyan"),
    QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Blau"),
    QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Magenta"),
};
constexpr float kEps = 1.1920929e-6f;
}  // namespace

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  m_pOpacitySlider = new GUI::CSlider(this, tr("Maskendeckkraft"), tr("-"), tr("+"));
  m_pOpacitySlider->setObjectName(QStringLiteral("sp_mask_opacity"));
  m_pOpacitySlider->SetRelativeValue(m_fOpacity, true);
  grid->addWidget(m_pOpacitySlider, 0, 0, 1, 2);
  m_pMinButton = new QPushButton(tr("Maske ausblenden"), this);
  m_pMinButton->setObjectName(QStringLiteral("sp_mask_hide"));
  m_pMaxButton = new QPushButton(tr("Maske deckend"), this);
  m_pMaxButton->setObjectName(QStringLiteral("sp_mask_opaque"));
  for (QPushButton* b : {m_pMinButton, m_pMaxButton}) {
    b->setCheckable(true);
    b->setAutoDefault(false);
  }
  grid->addWidget(m_pMinButton, 1, 0);
  grid->addWidget(m_pMaxButton, 1, 1);
  m_pColorBox = new QComboBox(this);
  m_pColorBox->setObjectName(QStringLiteral("sp_mask_colour"));
  for (int i = 0; i < 8; ++i) {
    QPixmap swatch(12, 12);
    swatch.fill(CSePa_MaskContainer::GetOverlayColor(i));
    m_pColorBox->addItem(QIcon(swatch), tr(kColourNames[i]));
  }
  m_pColorBox->setCurrentIndex(m_iColorIndex);
  grid->addWidget(m_pColorBox, 2, 0, 1, 2);
  connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);
  connect(m_pMinButton, &QPushButton::clicked, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
  connect(m_pMaxButton, &QPushButton::clicked, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
  connect(m_pColorBox, &QComboBox::activated, this, &CSePa_MaskDisplayControls::OnColor);
  Update();
}

void CSePa_MaskDisplayControls::OnMaskOpacity() {
  m_fOpacity = std::clamp(m_pOpacitySlider->GetRelativeValue(), 0.0f, 1.0f);
  emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::Overwrite(float value) {
  if (!m_bOverwrite || std::fabs(m_fOverwriteValue - value) >= kEps) {
    m_bOverwrite = true;
    m_fOverwriteValue = value;
  } else {
    m_bOverwrite = false;
  }
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin() {
  std::printf("CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): \n");
  Overwrite(0.0f);
  emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax() {
  std::printf("CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): \n");
  Overwrite(1.0f);
  emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnColor(int index) {
  if (index < 0 || index > 7 || index == m_iColorIndex) return;
  m_iColorIndex = index;
  emit SigColorChanged(index);
  emit SigUpdate(0);
}

QString CSePa_MaskDisplayControls::GrooveStops() const {
  const QColor c = CSePa_MaskContainer::GetOverlayColor(m_iColorIndex);
  return QStringLiteral("stop:0 #3f3f3f, stop:1 #ColorEnd")
      .replace(QStringLiteral("ColorEnd"), GUI::CStyleManager::toHexColor(c.red(), c.green(), c.blue(), 0.75f));
}

void CSePa_MaskDisplayControls::Update() {
  m_pOpacitySlider->SetRelativeValue(m_fOpacity, true);
  m_pOpacitySlider->SetEnabled(!m_bOverwrite);
  m_pOpacitySlider->SetGrooveColors(GrooveStops());
  const QSignalBlocker a(m_pMinButton), b(m_pMaxButton);
  m_pMinButton->setChecked(m_bOverwrite && m_fOverwriteValue < 0.5f);
  m_pMaxButton->setChecked(m_bOverwrite && m_fOverwriteValue >= 0.5f);
  if (m_pColorBox->currentIndex() != m_iColorIndex) {
    const QSignalBlocker c(m_pColorBox);
    m_pColorBox->setCurrentIndex(m_iColorIndex);
  }
}
