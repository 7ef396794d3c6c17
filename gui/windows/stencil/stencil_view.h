#pragma once
// The stencil painter's zoomable image view, which owns the 500 stencil
// slots and carries the operations on them, and its navigator.

#include <QPointF>
#include <QRectF>

#include "kit/baselabel.h"
#include "windows/stencil/stencil_records.h"

class CStencilPainter;

class CStencilLabel : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  explicit CStencilLabel(CStencilPainter* painter);
  ~CStencilLabel() override;

  CStencilPainter* Painter() const { return m_pPainter; }

  // --- Geometry and zoom ---
  void UpdateGeometry();
  void ResetView();
  bool IsEditable() const;
  float GetMaxZoom() const;
  void SetZoom(float zoom);
  float Zoom() const { return m_fZoom; }
  void SetStartZoom();
  void SetZoomFraction(float fraction);
  float GetZoomFraction() const;
  void ZoomBy(float factor);
  QPointF ZoomCenter() const { return m_ZoomCenter; }
  QRectF CenterRange() const { return m_CenterRange; }
  QRectF TargetRect() const { return m_Target; }
  bool IsPanning() const { return m_bPanning; }
  bool IsCompare() const { return m_bCompare; }
  bool IsMouseInView() const { return m_bMouseInView; }

  // Relative image position to widget pixels, and back ((-1, -1) without
  // geometry); the visible part of the image for the navigator.
  QPointF ToWidgetPos(QPointF relative) const;
  QPointF ToImagePos(QPointF widget) const;
  QRectF GetVisibleRect() const;
  float PixelRadius(float radiusRel) const;

  void UpdateHover(QPointF q, QPointF p, bool leftHeld);
  void DrawStencils(QPainter& painter) const;
  void DrawNewStencilCursor(QPainter& painter) const;

  // --- The stencil set ---
  TStencilSlots& Slots() { return m_Slots; }
  const TStencilSlots& Slots() const { return m_Slots; }
  unsigned GetStencilCount() const;
  const SStencil& GetStencil(unsigned i);
  void SetStencil(unsigned i, const SStencil& stencil);
  const SStencilList* GetStencils();
  void ClampAll(int width, int height);

  // Slot indices; 500 or more means none.
  unsigned GetSelectedIndex() const;
  unsigned GetHoveredIndex() const;
  void SelectStencil(unsigned i);
  void ClearSelection();
  void FindBestMatch(unsigned i);
  void RematchDependants(unsigned i);
  unsigned CreateStencil(QPointF p);
  void DeleteSelected();
  void ResetStencils();
  void SelectOther(unsigned start, bool forward);
  void MoveSelected(int dx, int dy);
  void SortByRadius();

 Q_SIGNALS:
  void SigUpdate();
  void SigSetNewStencil(bool on);
  void SigToggleBestMatch();
  void SigCreatePixmap();

 public Q_SLOTS:
  void OnSetZoomCenter(QPointF centre);
  void OnWheel(int delta, QPoint point);
  void OnZoomIn();
  void OnZoomOut();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool HasImage() const;
  void StoreMouse(QPointF q);

  CStencilPainter* m_pPainter;
  float m_fZoom = 1.0f;
  QPointF m_ZoomCenter{0.5, 0.5};
  QPointF m_FitRatio{1.0, 1.0};
  bool m_bPanning = false, m_bMouseInView = false, m_bCompare = false;
  QPointF m_LastMouse, m_PanAnchor, m_MouseImagePos;
  QPointF m_MousePixels;
  QRectF m_Source, m_Target, m_CenterRange;
  TStencilSlots m_Slots;
  SStencil m_Scratch;
  SStencilList m_List;
};

class CStencilPainterRadarLabel : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  CStencilPainterRadarLabel(CStencilPainter* painter, CStencilLabel* view);
  void UpdateGeometry();
  QPointF ToImagePos(QPointF q) const;
  QRectF TargetRect() const { return m_Target; }

 Q_SIGNALS:
  void SigSetZoomCenter(QPointF centre);
  void SigWheel(int delta, QPoint point);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  CStencilPainter* m_pPainter;
  CStencilLabel* m_pView;
  bool m_bPressed = false;
  QRectF m_Source, m_Target;
};
