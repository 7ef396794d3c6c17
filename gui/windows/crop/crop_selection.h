#pragma once
// The crop selection in view pixels: its bounds (the image's place in the
// crop view), the default selection for a ratio, the eight handles and the
// move zone, edge dragging with a minimum size, an optional aspect lock and
// a centre mode that mirrors every edge about the selection's centre, moves
// that keep the size at the borders, and the composition guides drawn over
// it (centre mark, centre-crop diagonals, thirds or golden section, golden
// spiral). Not a widget: the crop view owns it and hands it the mouse.

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <array>

#include "kit/helpers_geometry.h"

class QPainter;
class CCropSelection;

// What the selection reads of the crop window's data.
struct SCropSelectionContext {
  float fAspect = -1.0f;  // width / height when > 0: the aspect lock
  bool bCenterCrop = false;
  int eRatio = 0;      // the preset number; 1 keeps the image's own proportions
  int iScaleUnit = 3;  // the crop window's size unit u
  bool bLargeScreen = false;
};

// The guide choice of the crop window's data.
struct SCropGuides {
  bool bCenterEnabled = false;
  bool bCenterCrop = false;
  int iHelperType = 0;  // 0 none, 1 section lines, 2 golden spiral
  float fHelperRatio = -1.0f;
  bool bHelperFlipX = false;
  bool bHelperFlipY = false;
};

class CCropHandle {
 public:
  enum EEdge : int { eEDGE_LEFT = 1, eEDGE_TOP = 2, eEDGE_RIGHT = 4, eEDGE_BOTTOM = 8, eEDGE_MOVE = 16 };
  CCropHandle(CCropSelection* selection, int edges) : m_pSelection(selection), m_iEdges(edges) {}
  void Reset();
  bool HitTest(QPoint p) const;
  void UpdateHover(QPoint p, bool noButtons);
  void Paint(QPainter& painter) const;

  CCropSelection* m_pSelection = nullptr;
  bool m_bVisible = false, m_bHover = false, m_bPressed = false;
  int m_iEdges = 0;
  QPoint m_center, m_dragOffset;
};

// One step of the golden spiral: the square that gets the arc, its quarter
// arc (rectangle and start angle in degrees) and the part it continues in.
struct SSpiralStep {
  QRect square;  // left, top, right, bottom inclusive
  QRect arcRect;
  int startAngle = 0;
  QRect rest;
};

class CCropSelection {
 public:
  explicit CCropSelection(const SCropSelectionContext* context);

  int Unit() const { return m_pContext->iScaleUnit; }
  // The smallest extent a selection may have (both directions).
  int MinExtent() const { return 12 * Unit() + 4; }

  void Reset();
  void SetBounds(const Helper::SRangeRect<int>& imageArea);
  Helper::SRangeRect<int> DefaultRect(const Helper::SRangeRect<int>& bounds) const;
  bool HasSelection() const;
  bool Contains(QPoint p) const;
  Helper::SRangeRect<float> GetRelativeRect() const;
  void SetRelativeRect(const Helper::SRangeRect<float>& r);
  void UpdateHandles();
  // The handle dragged now: the first visible and pressed one, or -1.
  int DraggedHandle() const;
  void OnMousePress(QPoint p, int button);
  void OnMouseMove(QPoint p, bool noButtons);
  void OnMouseRelease(QPoint p, int button, bool noButtons);
  void OnLeave();
  void MoveBy(int dx, int dy);
  // The frame, the guides and (unless one is dragged) the handles.
  void Paint(QPainter& painter, const SCropGuides& guides);

  // Guides.
  void PaintGuides(QPainter& painter, const SCropGuides& guides);
  // Section lines: x of the two vertical and y of the two horizontal lines.
  struct SSectionLines {
    int xa, xb, ya, yb;
  };
  SSectionLines SectionLines(float ratio) const;
  // The spiral's steps for the current selection (updates the orientation).
  QVector<SSpiralStep> GoldenSpiral(const SCropGuides& guides);

  const SCropSelectionContext* m_pContext = nullptr;
  bool m_bImageUsable = false;
  Helper::SRangeRect<int> m_bounds, m_defaultRect, m_selection;
  std::array<CCropHandle, 9> m_apHandles;
  float m_fMinAspect = 1.0f, m_fMaxAspect = 1.0f;
  int m_iSpiralOrientation = -1;
  QVector<int> m_vDrawnX, m_vDrawnY;

 private:
  struct SEdgeRanges {
    int lo[4], hi[4];  // left, top, right, bottom
  };
  SEdgeRanges CalcEdgeRanges() const;
  void KeepAspect(Helper::SRangeRect<int>& r, int draggedEdges, QPoint centre) const;
  void SpiralStep(int quadrant, QRect r, int depth, const SCropGuides& guides, QVector<SSpiralStep>& steps) const;
  void PaintCenterMarks(QPainter& painter, const SCropGuides& guides) const;
  void PaintSectionLines(QPainter& painter, const SCropGuides& guides) const;
  void PaintGoldenSpiral(QPainter& painter, const SCropGuides& guides);
  void Outline(QPainter& painter, const QRect& r);
  bool BoundsValid() const {
    return m_bounds.Right() - m_bounds.Left() > 0 && m_bounds.Bottom() - m_bounds.Top() > 0;
  }
};
