#pragma once
// Two side panels of the selective painter: the navigator, a reduced copy of
// the source picture with the visible part of the image view marked (a
// click or drag centres the view there, the wheel zooms), and the mask
// display controls, which hold the overlay's opacity, the overwrite that
// pins it to 0 or 1, and the overlay colour.

#include <QImage>
#include <QRectF>
#include <QWidget>

#include <cstdint>

#include "kit/baselabel.h"

class QComboBox;
class QPushButton;

namespace GUI {
class CSlider;
}

class CSePa_Radar : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  explicit CSePa_Radar(QWidget* parent);
  // The picture the navigator reduces (RGB48, not owned).
  void SetSource(const uint16_t* image, int width, int height);
  void UpdateImage();
  QRectF ZoomArea() const { return m_rZoomArea; }
  // Where the reduced picture lies in the widget.
  QRect ThumbRect() const { return m_rThumb; }

 public Q_SLOTS:
  void OnSetZoomAera(QRectF visible);

 Q_SIGNALS:
  void SigUpdate(quint32 flags);
  void SigSetZoomCenter(QPointF centre);
  void SigWheel(int delta);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Centre(QPointF at);
  const uint16_t* m_pSource = nullptr;
  int m_iSourceWidth = 0, m_iSourceHeight = 0;
  QRectF m_rZoomArea;
  QImage m_Thumb;
  QRect m_rThumb;
};

class CSePa_MaskDisplayControls : public QWidget {
  Q_OBJECT
 public:
  explicit CSePa_MaskDisplayControls(QWidget* parent);
  // The opacity the view draws the overlay with: the overwrite's value
  // while it is on, else the slider's.
  float EffectiveOpacity() const { return m_bOverwrite ? m_fOverwriteValue : m_fOpacity; }
  float Opacity() const { return m_fOpacity; }
  bool IsOverwriting() const { return m_bOverwrite; }
  float OverwriteValue() const { return m_fOverwriteValue; }
  int ColorIndex() const { return m_iColorIndex; }
  // The window's update: the slider follows the opacity without signals,
  // is enabled while no overwrite holds, and its groove takes the colour.
  void Update();
  QString GrooveStops() const;

  GUI::CSlider* m_pOpacitySlider = nullptr;
  QPushButton* m_pMinButton = nullptr;
  QPushButton* m_pMaxButton = nullptr;
  QComboBox* m_pColorBox = nullptr;

 public Q_SLOTS:
  void OnMaskOpacity();
  void OnOpacityOverwriteMin();
  void OnOpacityOverwriteMax();
  void OnColor(int index);

 Q_SIGNALS:
  void SigUpdate(quint32 flags);
  void SigColorChanged(int index);

 private:
  void Overwrite(float value);
  float m_fOpacity = 0.5f;
  float m_fOverwriteValue = 0.0f;
  bool m_bOverwrite = false;
  int m_iColorIndex = 1;
};
