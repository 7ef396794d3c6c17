#pragma once
// The selective painter's zoomable image view: shows the painter's result
// (or the source) fitted into its drawing area or magnified around a
// centre, the selected mask's overlay and the brush cursor, and maps the
// pointer to image pixels.

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <functional>
#include <vector>

#include "kit/baselabel.h"

class CSePa_Image : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  explicit CSePa_Image(QWidget* parent);

  // The picture to show (RGB48, not owned); rebuilt by UpdateImage.
  void SetSource(const uint16_t* image, int width, int height);
  void UpdateImage();
  void UpdateGeometry();
  void SetZoom(double cx, double cy, float zoom);
  float Zoom() const { return m_fZoom; }
  float GetMaxZoom() const;
  float GetZoomForScale(float scale) const;
  float GetRelativeZoom() const;
  void SetRelativeZoom(float t);
  QPointF GetRelativePos(QPoint p) const;
  // The image pixel under a widget point; (-1, -1) beside the image.
  QPoint GetImagePos(QPoint p) const;
  QRect ImageRect() const { return m_rImage; }
  QRectF VisibleRect() const { return m_rVisible; }
  QPointF ZoomCenter() const { return m_pntZoomCenter; }
  float DisplayScale() const { return m_fDisplayScale; }
  QPoint Cursor() const { return m_pntCursor; }
  // Overlay over the picture (mask resolution), its opacity, the brush
  // diameter in image pixels (0: no brush cursor).
  void SetOverlay(const QImage* overlay, float opacity) { m_pOverlay = overlay, m_fOverlayOpacity = opacity; }
  void SetBrushDiameter(int d) { m_iBrushDiameter = d; }
  // What the view asks of its window: the edit mode (brush and pick cursors).
  std::function<int()> editMode;
  // Screen size step (20, 15 or 10) for the greatest zoom.
  float m_fScreenStep = 10.0f;

 public Q_SLOTS:
  void OnSetZoomCenter(QPointF c);
  void OnWheel(int delta);
  void OnZoomIn();
  void OnZoomOut();
  void OnZoom1To1();
  void OnZoomMin();
  void OnDoubleClick(QPointF p);

 Q_SIGNALS:
  void SigImageEntered();
  void SigUpdate(quint32 flags);
  void SigSetZoomAera(QRectF visible);
  // A button went down or up over the view (the stroke's start and end).
  void SigPressed(QPoint at);
  void SigReleased();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  quint32 ZoomFlags() const;
  const uint16_t* m_pSource = nullptr;
  int m_iSourceWidth = 0, m_iSourceHeight = 0;
  float m_fZoom = 1.0f, m_fDisplayScale = 1.0f, m_fFitScale = 1.0f;
  QPoint m_pntCursor{-1, -1};
  QPointF m_pntZoomCenter{0.5, 0.5};
  double m_dViewToFitX = 1.0, m_dViewToFitY = 1.0;
  QPoint m_pntImageOffset;
  QRect m_rImage;
  QRectF m_rVisible;
  QImage m_Image;
  std::vector<uint32_t> m_DisplayBuffer;
  const QImage* m_pOverlay = nullptr;
  float m_fOverlayOpacity = 0.5f;
  int m_iBrushDiameter = 0;
};
