#pragma once
// The developed pictures of the RAW window: the large before/after view of
// the chosen image and the exposure strip's thumbnails. Each label develops
// its image on a calculation thread of its own; one calculation runs at a
// time in the process, and a label that waits shows a progress circle.

#include <QColor>
#include <QLine>
#include <QPointF>
#include <QPixmap>
#include <QScrollArea>
#include <QThread>

#include <cstdint>
#include <functional>

#include "kit/baselabel.h"
#include "kit/growing_buffer.h"
#include "series/raw_value_block.h"

class QTimer;
class QVBoxLayout;
class CExposureSeries;
class CRawModuleControls;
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

// What the labels reach of the window: the series, the exclusive input mode.
struct SRawModuleLabelLinks {
  std::function<CExposureSeries*()> series;
  std::function<bool(QObject*)> startExclusiveInput;
  std::function<void()> endExclusiveInput;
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
  // True while a development runs: the engine develops one picture at a
  // time, so one label of the process calculates and the others wait.
  static bool CalculationRunning() { return s_pCalcThread != nullptr; }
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
  static CRawModuleCalcThread* s_pCalcThread;
};

// The large view: zoom (wheel, shortcuts, double click, the options' slider),
// dragging, the undeveloped image while the right button is held, the
// colour and rotation picking and the grid.
class CRawModuleImage : public CRawModuleLabel {
  Q_OBJECT
 public:
  enum EMode { eMODE_NORMAL = 0, eMODE_BEFORE = 1, eMODE_PICK_COLOR = 2, eMODE_PICK_ROTATE = 3 };
  CRawModuleImage(QWidget* parent, SRawModuleLabelLinks links);

  Helper::CGrowingBuffer<uint16_t>& GetDisplayBuffer() override;
  void OnImageShown(const SRawModuleImageBuffer& buffer) override;
  void UpdateImage(bool recalculate, int index, const SRawModuleData& values);
  void Reset();
  void ReleaseImages();
  void SetControls(CRawModuleControls* controls) { m_pControls = controls; }
  // The drawn rectangle of the image at the current zoom.
  QRectF ImageRect() const;
  // The developed picture (RGB48) shown, and the exposure it shows.
  const SRawModuleImageBuffer& Developed() const { return m_sDestination; }
  int ShownIndex() const { return m_iIndex; }

  EMode m_eMode = eMODE_NORMAL;
  float m_fZoom = 0.0f;        // 0 fit .. 1 four times the fit
  float m_fBrightness = 0.5f;  // 0.5 as developed
  QPointF m_Center{0.5, 0.5};  // the image point in the middle of the view
  bool m_bGridDrawn = false;

 Q_SIGNALS:
  void SigPickColor(bool pick);
  void SigSetColor(QColor colour);
  void SigPickRotate(bool pick);
  void SigSetRotate(int angle);
  void SigMouseColor(bool valid, QColor colour);

 public Q_SLOTS:
  void OnPickColor(bool pick);
  void OnPickRotate(bool pick);
  void OnResetZoom();
  void OnZoomIn();
  void OnZoomOut();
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
  bool ColourAt(QPoint pos, QColor* colour) const;
  void EndPicking();
  QPixmap m_Developed;
  QPixmap m_Before;
  int m_iIndex = -1;
  bool m_bDragging = false;
  QPoint m_DragStart;
  QPointF m_DragCenter;
  QLine m_RotateLine;
  bool m_bRotating = false;
  CRawModuleControls* m_pControls = nullptr;
};

// One thumbnail of the strip.
class CRawModuleExposureLabel : public CRawModuleLabel {
  Q_OBJECT
 public:
  CRawModuleExposureLabel(QWidget* parent, int index, SRawModuleLabelLinks links);
  Helper::CGrowingBuffer<uint16_t>& GetDisplayBuffer() override;
  void OnImageShown(const SRawModuleImageBuffer& buffer) override;
  void UpdateImage(bool recalculate, const SRawModuleData& values);
  bool HasImage() const { return !m_Shown.isNull(); }
  int32_t m_iIndex;
  bool m_bSelected = false;

 Q_SIGNALS:
  void SigClicked(int index);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_Shown;
};

// The strip on the left: one thumbnail per image of the series, developed
// when it comes into view; the master is selected when it is filled.
class CRawModuleExposureSeries : public QWidget {
  Q_OBJECT
 public:
  CRawModuleExposureSeries(QWidget* parent, SRawModuleLabelLinks links);
  void Fill();
  void Clear();
  void UpdateImages(bool recalculate, const SRawModuleData& values);
  // The position of the selected thumbnail; -1 when none.
  int GetSelectedIndex() const;
  int SelectedExposure() const;
  const QList<CRawModuleExposureLabel*>& Labels() const { return m_aLabels; }
  QScrollArea* ScrollArea() const { return m_pScroll; }

 Q_SIGNALS:
  void SigUpdate(quint32 code);

 public Q_SLOTS:
  void OnExposureClicked(int index);
  void OnSize();

 private:
  bool IsInView(const QWidget* label) const;
  SRawModuleLabelLinks m_Links;
  QScrollArea* m_pScroll = nullptr;
  QWidget* m_pContent = nullptr;
  QVBoxLayout* m_pContentLayout = nullptr;
  GUI::CSlider* m_pSizeSlider = nullptr;
  QList<CRawModuleExposureLabel*> m_aLabels;
  int m_iSelected = -1;
};
