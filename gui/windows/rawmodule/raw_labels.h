#pragma once
// The developed pictures of the RAW window: the large before/after view of
// the chosen image and the exposure strip's thumbnails. Each label develops
// its image on a calculation thread of its own; one calculation runs at a
// time in the window, and a label that waits shows a progress circle.

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QLine>
#include <QPointF>
#include <QPixmap>
#include <QGroupBox>
#include <QScrollArea>
#include <QThread>

#include <cstdint>
#include <functional>
#include <memory>

#include "kit/baselabel.h"
#include "kit/sectionframes.h"
#include "kit/growing_buffer.h"
#include "series/raw_value_block.h"

class QLabel;
class QSignalMapper;
class QTimer;
class QVBoxLayout;
class CExposureSeries;
class CRawModuleControls;
class CShortcutManager;
namespace GUI {
class CSlider;
}

struct SRawModuleImageBuffer {
  const uint16_t* pData = nullptr;
  int32_t iWidth = -1;
  int32_t iHeight = -1;
};

struct SRawModuleCalcJob {
  SRawModuleImageBuffer sSource;
  SRawModuleImageBuffer sDestination;
  SRawModuleData sData;
};

// The element count of a w x h image of `channels` per pixel, in 64 bits;
// throws Helper::CExceptionInvalidParameter for a size no buffer may hold.
uint64_t RawModuleBufferElements(int width, int height, int channels);

class CRawModuleCalcThread;

// The development running for the labels of one window, null while none
// runs: the engine develops one picture at a time, so one label calculates
// and the others wait.
struct SRawModuleCalculation {
  CRawModuleCalcThread* pThread = nullptr;
};

// What the labels reach of the window: the series, the exclusive input
// mode, and the calculation they share with it.
struct SRawModuleLabelLinks {
  std::function<CExposureSeries*()> series;
  std::function<bool(QObject*)> startExclusiveInput;
  std::function<void()> endExclusiveInput;
  std::shared_ptr<SRawModuleCalculation> calculation = std::make_shared<SRawModuleCalculation>();
};

class CRawModuleCalcThread : public QThread {
  Q_OBJECT
 public:
  CRawModuleCalcThread(QObject* parent, CExposureSeries* series, const SRawModuleCalcJob& job);
  void run() override;

 private:
  CExposureSeries* m_pSeries;
  SRawModuleCalcJob m_Job;
};

class CRawModuleLabel : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  CRawModuleLabel(QWidget* parent, bool thumbnail, SRawModuleLabelLinks links);
  ~CRawModuleLabel() override;

  virtual Helper::CGrowingBuffer<uint16_t>& GetDisplayBuffer() = 0;
  virtual void OnImageShown(const SRawModuleImageBuffer& buffer) = 0;

  // A request: develop again (recalculate) or only repaint.
  void RequestCalculation(bool recalculate);
  void StartCalculation(int index, const SRawModuleData& values);
  void StartCalcThread(const SRawModuleCalcJob& job);
  void ShowImage(const SRawModuleImageBuffer& buffer);
  // Cancels a running calculation of this label and waits for its end.
  void StopCalculation();

  bool m_bThumbnail;
  bool m_bCalcPending = false;
  bool m_bCalculating = false;
  bool m_bShowProgress = false;
  int32_t m_iProgressStep = 0;
  SRawModuleImageBuffer m_sSource;
  SRawModuleImageBuffer m_sDestination;
  QTimer* m_pDelayTimer = nullptr;
  QTimer* m_pProgressTimer = nullptr;
  // How many calculations this label started.
  int m_iCalculations = 0;

 Q_SIGNALS:
  void SigUpdate(quint32 code);

 public Q_SLOTS:
  void OnProgressTimeout();
  void OnCalcFinished();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void PaintProgress(QPainter& painter);
  SRawModuleLabelLinks m_Links;

 private:
  CRawModuleCalcThread*& calcThread() const { return m_Links.calculation->pThread; }
};

class CRawModuleHistogramm;

// The large view: the developed picture at its full resolution, zoomed from
// the fitted view (1) up to many screen pixels per image pixel, moved by
// dragging, the undeveloped picture while the right button is held, the
// display brightness, the grid and the colour and rotation picking.
class CRawModuleImage : public CRawModuleLabel {
  Q_OBJECT
 public:
  enum EMode { eMODE_NORMAL = 0, eMODE_MOVE = 1, eMODE_PICK_COLOR = 2, eMODE_PICK_ROTATE = 3 };
  CRawModuleImage(QWidget* parent, SRawModuleLabelLinks links);

  Helper::CGrowingBuffer<uint16_t>& GetDisplayBuffer() override;
  void OnImageShown(const SRawModuleImageBuffer& buffer) override;
  void UpdateImage(bool recalculate, int index, const SRawModuleData& values);
  void Reset();
  void ReleaseImages();
  void SetControls(CRawModuleControls* controls) { m_pControls = controls; }
  void SetHistogramm(CRawModuleHistogramm* histogramm) { m_pHistogramm = histogramm; }
  // The "zoomIn" and "zoomOut" shortcuts on the view.
  void SetShortcuts(CShortcutManager* manager);
  // The developed picture (RGB48), and the exposure it shows.
  const SRawModuleImageBuffer& Developed() const { return m_sDestination; }
  int ShownIndex() const { return m_iIndex; }

  // Zoom, relative to the fitted picture.
  float GetMaxZoom() const;
  void SetZoom(float zoom);
  void ZoomBy(float factor);
  // One image pixel per `factor` screen pixels, with the image point p in the middle.
  void ZoomToPixels(QPointF p, float factor);
  // The zoom on the slider's scale: 0 fitted .. 1 the largest zoom, in steps of 1.1.
  float GetRelativeZoom() const;
  void SetRelativeZoom(float t);
  bool CanZoom() const;
  // The display brightness from the slider's 0..1 (0.5: as developed).
  void SetBrightness(float r);

  // The picture's rectangle in the view, laid out for the current zoom.
  void UpdateImageRect();
  // The image point (0..1) under a view point; (-1, -1) without a picture.
  QPointF MapToImage(QPointF p) const;
  bool IsInImage(QPointF p) const;
  bool GetColorAt(QPointF imagePoint, QColor* colour) const;
  // The rotation value of the current line; sets the quadrant of its arc.
  int CalcPickedRotate();
  // The grid's line spacing for a grid size 0..1 in the current view.
  int GridSpacing(float size) const;
  // The brightness table's entry for a channel value.
  uint32_t BrightnessEntry(int value);

  EMode m_eMode = eMODE_NORMAL;
  bool m_bMouseInside = false;
  bool m_bResetZoom = false;
  bool m_bGridDrawn = false;
  float m_fZoom = 1.0f;
  float m_fBrightness = 1.0f;
  QPointF m_ptCenter{0.5, 0.5};
  QPointF m_ptViewRatio{1.0, 1.0};
  QPointF m_ptLastMove{0.0, 0.0};
  QRectF m_rcImage;
  int32_t m_iRotateState = 1;
  int32_t m_iRotateStart = 0;
  int32_t m_iRotatePicked = 0;
  int32_t m_iRotateMax = 0;
  int32_t m_iRotateQuadrant = 0;
  bool m_bRotateValid = false;
  QLineF m_lnRotate;

 Q_SIGNALS:
  void SigPickColor(bool pick);
  void SigSetColor(QColor colour);
  void SigPickRotate(bool pick);
  void SigSetRotate(int angle);
  void SigMouseColor(bool valid, QColor colour);

 public Q_SLOTS:
  void OnWheel(int delta);
  void OnZoomIn();
  void OnZoomOut();
  void OnPickColor(bool pick);
  void OnPickRotate(bool pick);
  void OnResetZoom();
  void OnAbort();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool IsValid() const;
  void EmitMouseColor();
  void PickColor(QPointF imagePoint);
  void PickRotate(QPointF point);
  void StartPickingRotate();
  void EndPickingColor();
  void EndPickingRotate();
  void UpdateBrightnessTable();
  void ApplyBrightness();
  void DrawImage(QPainter& painter);
  bool DrawGrid(QPainter& painter);
  void DrawCenterCross(QPainter& painter, QColor colour);
  void DrawGridLines(QPainter& painter, QColor colour, QPoint shift, int spacing);
  void DrawRotateLine(QPainter& painter);
  void DrawRotateCircle(QPainter& painter);
  QRectF DrawArea() const;

  QImage m_Backing;
  QImage m_Overlay;
  float m_fTableBrightness = 0.0f;
  uint32_t m_auiBrightnessTable[256] = {};
  SRawModuleImageBuffer m_sShown;
  int m_iIndex = -1;
  CRawModuleControls* m_pControls = nullptr;
  CRawModuleHistogramm* m_pHistogramm = nullptr;
};

class CRawModuleExposure;

// One thumbnail of the strip, developed with the window's values.
class CRawModuleExposureLabel : public CRawModuleLabel {
  Q_OBJECT
 public:
  CRawModuleExposureLabel(CRawModuleExposure* box, SRawModuleLabelLinks links);
  ~CRawModuleExposureLabel() override;
  Helper::CGrowingBuffer<uint16_t>& GetDisplayBuffer() override;
  void OnImageShown(const SRawModuleImageBuffer& buffer) override;
  void Reset();
  // Develops only while the thumbnail is in view; out of view it waits.
  void UpdateImage(bool recalculate, const SRawModuleData& values);
  bool HasImage() const { return !pixmap().isNull(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawSelection(QPainter& painter);
  CRawModuleExposure* m_pBox;
};

// A box of the strip: the image's file name as its title, the thumbnail and
// "Masterbild" under the master image's thumbnail.
class CRawModuleExposure : public QGroupBox {
  Q_OBJECT
 public:
  CRawModuleExposure(QWidget* strip, SRawModuleLabelLinks links);
  ~CRawModuleExposure() override;
  void Reset();
  // The file name, shortened in the middle to the box's width.
  void UpdateTitle();
  bool m_bSelected = false;
  bool m_bMaster = false;
  int32_t m_iIndex = -1;
  CRawModuleExposureLabel* m_pLabel = nullptr;
  QLabel* m_pMasterLabel = nullptr;

 Q_SIGNALS:
  void SigClicked();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  SRawModuleLabelLinks m_Links;
};

// The strip on the left: one box per listed image of the series (dark, flat
// and synthetic frames are not listed), shown only with two boxes or more;
// the master is selected when it is filled.
class CRawModuleExposureSeries : public GUI::CScrollArea {
  Q_OBJECT
 public:
  CRawModuleExposureSeries(QWidget* parent, SRawModuleLabelLinks links);
  ~CRawModuleExposureSeries() override;
  void Fill();
  void Clear();
  void UpdateImages(bool recalculate, const SRawModuleData& values);
  // The list position of the selected box; -1 when none.
  int GetSelectedIndex() const;
  void ScrollToSelected();
  const QList<CRawModuleExposure*>& Exposures() const { return m_aExposures; }

 Q_SIGNALS:
  void SigUpdate(quint32 code);

 public Q_SLOTS:
  void OnExposureClicked(int position);
  void OnSliderValueChanged(int value);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  SRawModuleLabelLinks m_Links;
  QVBoxLayout* m_pContentLayout = nullptr;
  QSignalMapper* m_pMapper = nullptr;
  QList<CRawModuleExposure*> m_aExposures;
};
