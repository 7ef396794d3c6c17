#pragma once
// The image area of the compare window: the processed image at one screen
// pixel per image pixel with the source mapped onto the same grid, split at
// the centre line or side by side; a navigator over the source half and a
// magnifier at the cursor. Every pixel comes from the engine's compare
// renderer, and only the visible part is rendered.
//
// Rectangles are Qt's integer rectangles (corners inclusive). A is the
// widget, B the view area (A inset by 6), V the virtual image, D the view,
// O the view offset, V' = V moved by O, E = V' & D the visible part drawn
// at E moved by P; G is the navigator image inside its frame F with the
// outline U; I, J, K are the magnifier's frame, interior and image.

#include <QImage>
#include <QPoint>
#include <QRect>

#include "kit/baselabel.h"
#include "kit/growing_buffer.h"

class CSRCompareWindow;

// A relative region of the image (x, y, w, h in 0..1).
struct SSRRegion {
  double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
};

class CSuRe_Image : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  explicit CSuRe_Image(CSRCompareWindow* window);
  ~CSuRe_Image() override;

  // Layout, renders and repaint by the update flags.
  void Update(quint32 flags);
  void ResetGeometry();
  void ReleaseImages();

  bool IsRadarPossible() const { return m_bRadarPossible; }
  bool IsLoupeVisible() const { return m_bLoupeVisible; }

  // Geometry and state, read by the window's bar and by tests.
  QRect m_A, m_B, m_V, m_D, m_Vp, m_E, m_G, m_F, m_U, m_I, m_J, m_K;
  QPoint m_O;
  SSRRegion m_Rm, m_Rl;
  double m_fCenterX = 0.5, m_fCenterY = 0.5;
  int m_iDragState = 0;  // 0 none, 1 panning, 2 navigator
  QPoint m_DragAnchor;
  QPoint m_LastMouse{-1, -1};
  bool m_bRadarPossible = false;
  bool m_bLoupeVisible = false;
  int m_iLoupeSplit = 0;
  int m_iLoupeSideX = 1, m_iLoupeSideY = 1;
  int m_iMainSplit = 0;
  // Renders that reached the engine successfully, for tests.
  int m_iMainRenders = 0, m_iLoupeRenders = 0, m_iRadarRenders = 0;

  QImage m_BackgroundImage, m_MainImage, m_RadarImage, m_LoupeImage, m_LoupeBackgroundImage;

  // The drawing offset P (E on screen is E moved by P).
  QPoint DrawOffset() const;
  // The setter of the view centre (relative to the image), clamped by the layout.
  void SetCenter(double cx, double cy);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool SideBySide() const;
  int Factor() const { return SideBySide() ? 2 : 1; }
  int ImageWidth() const;
  int ImageHeight() const;
  int DisplayType() const;
  QSize CenterSpace() const;  // S of the centre setter
  void OffsetBounds(QPoint* p1, QPoint* p2) const;
  SSRRegion Region(const QRect& r, bool inclusive) const;
  bool RadarShown() const;

  void Layout(double cx, double cy);
  void PlaceRadar();
  bool RenderRadar();
  bool RenderMain();
  void ComputeRadarPossible();
  bool PlaceLoupe(QPoint q);
  bool RenderLoupe();
  bool MakeBackground(const QRect& r, int level, Helper::CARGB32Buffer& buffer, QImage& image);
  void DrawCenterLine(QPainter& painter, const QRect& r) const;

  CSRCompareWindow* m_pWindow;
  Helper::CARGB32Buffer m_Background, m_Main, m_Radar, m_Loupe, m_LoupeBackground;
};
