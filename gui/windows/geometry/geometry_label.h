#pragma once
// The geometry painter's picture: the current image fitted into the label
// (6-pixel margin), the operator's areas rendered over it by the engine and
// the 32 shapes drawn and edited with the mouse on top.

#include <cstdint>
#include <functional>

#include "kit/baselabel.h"
#include "kit/growing_buffer.h"
#include "windows/geometry/geometry_shapes.h"

class CGeometryLabel : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  static constexpr int kMargin = 6;

  explicit CGeometryLabel(QWidget* parent);
  ~CGeometryLabel() override;

  // The image on display (RGB48) and its size, null without one.
  void SetImageSource(std::function<const uint16_t*(int*, int*)> source) { m_source = std::move(source); }
  // The size of the image taken when the window is shown (0 x 0 before and after).
  void SetImageSize(int width, int height) {
    m_iImageWidth = width;
    m_iImageHeight = height;
  }
  // The size the source reports now.
  void TakeImageSize();
  void UpdateImage();
  void AdvancePhase(float ms);
  bool HasPixmap() const;

  CGeometrySet m_Set;
  float m_fPhase = 0.0f;
  int m_iImageWidth = 0, m_iImageHeight = 0;
  Helper::CGrowingBuffer<unsigned int> m_ViewBuffer;
  float m_afOverlay[kGeometryFloats] = {};
  // Shapes and overlay show only while the mouse is over the window.
  bool m_bMouseInside = false;
  float m_fOverlayFactor = 0.5f;

 Q_SIGNALS:
  void SigUpdate();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  std::function<const uint16_t*(int*, int*)> m_source;
};
