#pragma once
// The measuring tool: a modal window in which the user places measuring
// lines on the post-processing result and reads their length against a
// reference length. Element coordinates are relative to the image (0..1),
// so they stay valid at any display size. Profiles keep their files under
// the user folder's "Measure Profiles".

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <functional>
#include <vector>

#include "kit/baselabel.h"
#include "windows/child_window.h"

class QDoubleSpinBox;
class QPushButton;

namespace GUI {
class CSlider;
}

namespace MeasureModule {

struct CPoint {
  bool bSelected = false;
  bool bSecond = false;
  QPointF pos{0.0, 0.0};
};

struct CLine {
  bool bFirst = false;
  bool bSelected = false;
  CPoint start, end;
  int32_t aiPairA[2] = {0, 0}, aiPairB[2] = {0, 0};
  void SetAroundCenter(QPointF c);
  double Length() const;
};

class CImage;
struct CElement : CLine {
  CImage* pOwner = nullptr;
  int32_t iKind = 0;  // 0 empty, 1 measuring line
};

// The profiles folder (the user folder + "Measure Profiles") and a profile's
// folder, created when missing; empty for a negative number.
QString GetProfilesFolder(const QString& userFolder);
QString GetProfileFolder(const QString& userFolder, int number);

class CImage : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  explicit CImage(QWidget* parent);

  void SetSource(const uint16_t* image, int width, int height);
  bool UpdateImage();
  void AddElement();
  CElement GetFirstSelectedElement() const;
  const std::vector<CElement>& Elements() const { return m_Elements; }

  void CalcGeometry();
  void SetZoomParamRel(QPointF centre, float zoom);
  float GetDisplayScale(double w, double h) const;
  float GetZoomForScale(float f) const;
  float GetMaxZoom() const;
  float GetRelativeZoom() const;
  void SetRelativeZoom(float t);
  QPointF ToRelativeImagePos(QPoint p) const;
  bool IsPointOnImage(QPoint p) const;
  float Zoom() const { return m_fZoom; }
  QPointF Centre() const { return m_Centre; }
  QRectF VisibleArea() const { return m_Visible; }
  QRectF ImageRect() const { return m_rImage; }
  // Grid cell size in pixels for a grid size 0..1.
  float GridCellSize(float gridSize) const;
  float m_fScreenStep = 10.0f;
  // The widget point of a relative image point.
  QPointF ToWidget(QPointF rel) const;

 public Q_SLOTS:
  void OnSetZoomCenter(QPointF rel);
  void OnDoubleClick(QPointF rel);
  void OnWheel(int delta);
  void OnZoomIn();
  void OnZoomOut();
  void OnZoom1To1();

 Q_SIGNALS:
  void SigUpdate(uint flags);
  void SigSetZoomArea(QRectF visible);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  const uint16_t* m_pSource = nullptr;
  int m_iSourceWidth = 0, m_iSourceHeight = 0;
  std::vector<uint32_t> m_Pixels;
  QImage m_Image;
  float m_fZoom = 1.0f, m_fDisplayScale = 1.0f, m_fFitScale = 1.0f;
  QPointF m_Centre{0.5, 0.5}, m_Offset;
  QRectF m_rImage, m_Visible;
  std::vector<CElement> m_Elements;
  // The end point being dragged: element index and 0 start, 1 end.
  int m_iDragElement = -1, m_iDragPoint = 0;
};

}  // namespace MeasureModule

// The measuring tool window.
class CMeasureModule : public IChildWindow {
  Q_OBJECT
 public:
  explicit CMeasureModule(QWidget* parent);
  // Runs modally on the image (RGB48, not read after the run).
  bool Show(const uint16_t* image, int width, int height);
  MeasureModule::CImage* View() const { return m_pView; }
  float ReferenceLength() const { return m_fReferenceLength; }

  QDoubleSpinBox* m_pReferenceLength = nullptr;
  QDoubleSpinBox* m_pMeasuredLength = nullptr;
  QPushButton* m_pAddLineButton = nullptr;
  QPushButton* m_pZoom1To1Button = nullptr;
  GUI::CSlider* m_pZoomSlider = nullptr;
  QPushButton* m_pCloseButton = nullptr;

 public Q_SLOTS:
  void OnUpdate(uint flags);
  void OnClose();

 private:
  MeasureModule::CImage* m_pView = nullptr;
  float m_fReferenceLength = 1.0f;
};
