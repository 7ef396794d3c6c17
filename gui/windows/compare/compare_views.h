#pragma once
// The two views of the compare dock: the compare view, which renders a before
// and an after image on the two sides of a movable split line (the line's
// geometry and mouse model live in CCompareSplit), and the threshold bar, a
// luminance ramp with two draggable markers that bound the luminance
// overlay. Both announce every handled mouse event with SigUpdate(); the
// dock answers with a complete render.

#include <QLine>
#include <QLineF>
#include <QPoint>

#include <cstdint>
#include <functional>

#include "kit/baselabel.h"
#include "kit/growing_buffer.h"
#include "kit/helpers_geometry.h"

class QPainter;
class CLuminanceLabel;

// The two images to compare, as the main window's stage gives them, with
// their display-gamma flags. Null images or differing sizes: nothing to show.
struct SCompareImages {
  const uint16_t* pBefore = nullptr;
  int iBeforeWidth = 0, iBeforeHeight = 0;
  const uint16_t* pAfter = nullptr;
  int iAfterWidth = 0, iAfterHeight = 0;
  bool bBeforeGamma = false;
  bool bAfterGamma = false;
};

// The split line over the image area (view pixels, right and bottom
// inclusive): where it lies for a split position and orientation, and how
// hovering, pressing and dragging move it.
class CCompareSplit {
 public:
  enum EOrientation : int { eNONE = 0, eVERTICAL = 1, eHORIZONTAL = 2, eDIAGONAL1 = 3, eDIAGONAL2 = 4 };
  // Within this distance (pixels) of the line the pointer hovers it.
  static constexpr int kHoverDistance = 12;

  CCompareSplit();
  // Back to the state of construction.
  void Reset();

  bool IsAreaValid() const;
  void SetSplit(float value) { fSplit.value = Helper::ClampToRange(value, fSplit); }
  float GetTravelLength() const;
  QLineF GetBaseLine() const;
  QLine GetSplitLine() const;
  QLine ClipLineToArea(const QLine& line) const;
  QPoint GetSplitMidPoint() const;
  float GetSignedDistance(QPoint p) const;
  void SetArea(const Helper::SRangeRect<int>& area);
  Helper::SRangeRect<float> GetRelativeSplitLine() const;
  void MouseMove(QPoint p, bool noButtons);
  void MousePress(QPoint p, int button);
  void MouseRelease(QPoint p, int button);
  void Paint(QPainter& painter) const;
  void PaintSplitLine(QPainter& painter) const;

  bool bHover = false;
  bool bDragging = false;
  int eOrientation = eNONE;
  QPoint pntDragOffset;
  Helper::SRange<float> fSplit;
  Helper::SRangeRect<int> rectArea;

 private:
  bool InArea(QPoint p) const;
  int AreaWidth() const;
  int AreaHeight() const;
};

class CCompareLabel : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  explicit CCompareLabel(QWidget* parent);
  ~CCompareLabel() override;

  // Where the images come from (the main window's stage).
  void SetImageSource(std::function<SCompareImages()> source) { m_source = std::move(source); }
  // mode: the engine's luminance mode (0 off, 1 near, 2 between, 3 outside
  // the thresholds); flip exchanges the sides; grey renders both in grey.
  void Render(int mode, bool flip, bool grey, const CLuminanceLabel& thresholds);

  Helper::CGrowingBuffer<unsigned int> m_viewBuffer;
  CCompareSplit* m_pSplit = nullptr;

 Q_SIGNALS:
  void SigUpdate();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool HasPixmap() const;
  std::function<SCompareImages()> m_source;
};

struct SLuminanceMarker {
  CLuminanceLabel* pOwner = nullptr;
  Helper::SRange<float> fValue;
  bool bHover = false;
  bool bDragging = false;
  int iDragOffset = 0;  // marker position minus pointer x at the press
  // x of the marker in its bar.
  int GetPosition() const;
};

class CLuminanceLabel : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  static constexpr float kDefaultLow = 1.0f / 22.0f;
  static constexpr float kDefaultHigh = 21.0f / 22.0f;
  static constexpr float kMinDistance = 0.05f;

  explicit CLuminanceLabel(QWidget* parent);
  ~CLuminanceLabel() override;

  void Render(int mode);
  void ResetMarkers();
  void SetMarker(int index, float value);
  float Low() const { return m_pMarkers[0]->fValue.value; }
  float High() const { return m_pMarkers[1]->fValue.value; }
  // The bar position of a value in a bar of the given width.
  static int PositionOf(float value, int width);

  SLuminanceMarker* m_pMarkers[2] = {};
  Helper::CGrowingBuffer<unsigned int> m_rampBuffer;

 Q_SIGNALS:
  void SigUpdate();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool HasPixmap() const;
  void UpdateHover(int x);
};
