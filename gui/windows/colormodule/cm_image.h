#pragma once
// The colour module's image view: the result image (the source while the
// right button is held, a colour wheel while a layer picks its destination
// colour) in a zoomable, pannable view; picking, the mask overlay, the marker
// and the magnifier. Also the layer list's scroll area and the headline
// button of a layer section.

#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "kit/baselabel.h"
#include "kit/growing_buffer.h"
#include "kit/pushbutton.h"
#include "kit/sectionframes.h"

class CColorModule;
class CShortcutManager;

namespace ColorModule {

class CImageControls;

class CImage : public GUI::CBaseLabel {
  Q_OBJECT

 public:
  // 7 x 7 display pixels around the cursor, enlarged about 20 times.
  class CNestedCursorZoomLabel : public QLabel {
   public:
    explicit CNestedCursorZoomLabel(CImage* image);
    void Update(QPointF pos);
    const QImage& ZoomImage() const { return m_imgZoom; }

   protected:
    void paintEvent(QPaintEvent* event) override;

   private:
    CImage* m_pImage;
    QImage m_imgZoom;
  };

  CImage(CImageControls* controls, CColorModule* module);
  ~CImage() override;

  void OnUpdate(unsigned flags);
  void CleanUp();
  void Reset();
  void SetShortcuts(CShortcutManager* manager);
  void SetZoom(QPointF centre, float zoom);
  float GetMaxZoom() const;
  float GetZoomForScale(float scale) const;
  float GetZoomPosition() const;
  void SetZoomPosition(float t);
  void SetDstPicking(bool on) { m_bDstPicking = on; }
  bool IsDstPicking() const { return m_bDstPicking; }

  float Zoom() const { return m_fZoom; }
  QPointF ZoomCenter() const { return m_pntZoomCenter; }
  QRectF ZoomArea() const { return m_rectZoomArea; }
  QRectF ImageRect() const { return m_rectImage; }
  const QImage& DisplayImage() const { return m_imgDisplay; }
  const QImage& OverlayImage() const { return m_imgOverlay; }
  Helper::CMono16Buffer& MaskBuffer() { return m_bufMask; }
  CNestedCursorZoomLabel* CursorZoom() const { return m_pCursorZoom; }

  QPointF ToRelativeImagePos(QPointF p) const;
  QPoint ToPixelPos(QPointF rel) const;
  bool IsPickable(QPointF rel) const;
  bool IsMouseOverImage() const { return m_bMouseOverImage; }
  QColor NonPickableColor() const;

  bool CreateMaskOverlay();
  bool GeneratePickableMask();
  bool CreateModifiedMask();

 Q_SIGNALS:
  void SigUpdate(unsigned flags);
  void SigSetZoomArea(QRectF area);
  void SigSetSrcColor(QColor colour, QPointF position);
  void SigSetDstColor(QColor colour, QPointF position);
  void SigMouseColor(bool valid, QColor colour);

 public Q_SLOTS:
  void OnSetZoomCenter(QPointF centre);
  void OnDoubleClick(QPointF pos);
  void OnWheel(int delta);
  void OnZoomIn();
  void OnZoomOut();
  void OnZoom1To1();
  void OnSaveModifiedMask();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void UpdateGeometry();
  bool CreateDisplayImage();
  void CreateColorWheelImage();
  void UpdateCursor();
  void UpdateCursorZoom();
  void ZoomStep(float factor);
  QPointF ToRelativeDrawPos(QPointF p) const;
  bool InImage(QPointF p) const;

  CImageControls* m_pControls;
  CColorModule* m_pModule;
  Helper::CARGB32Buffer m_bufDisplay;
  Helper::CMono16Buffer m_bufMask;
  Helper::CARGB32Buffer m_bufOverlay;
  Helper::CARGB32Buffer m_bufColorWheel;
  QImage m_imgDisplay;
  QImage m_imgOverlay;
  QImage m_imgColorWheel;
  bool m_bMouseOverImage = false;
  bool m_bShowSource = false;
  bool m_bPressed = false;
  bool m_bDragged = false;
  bool m_bDstPicking = false;
  bool m_bCursorOverridden = false;
  float m_fZoom = 1.0f;
  float m_fSavedZoom = -1.0f;
  float m_fDisplayScale = 1.0f;
  float m_fFitScale = 1.0f;
  QPointF m_pntMouse;
  QPointF m_pntOffset;
  QPointF m_pntZoomCenter{0.5, 0.5};
  QSizeF m_sizeFitRatio{1.0, 1.0};
  QPointF m_pntPress;
  QRectF m_rectImage;
  QRectF m_rectZoomArea;
  CNestedCursorZoomLabel* m_pCursorZoom = nullptr;
};

// The layer list's scroll area: keeps its scroll position while disabled.
class CScrollArea : public GUI::CScrollArea {
  Q_OBJECT
 public:
  explicit CScrollArea(QWidget* parent);
  void RestoreScrollPosition();
  int m_iStoredScrollValue = -1;
 public Q_SLOTS:
  void VerticalRangeChanged(int min, int max);
};

// The flat headline button of a layer section.
class CHeadlineButton : public GUI::CPushButton {
  Q_OBJECT
 public:
  explicit CHeadlineButton(QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace ColorModule
