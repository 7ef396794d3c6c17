#pragma once
// The pages of the colour-adjust window: the image page on the left and, on
// the right, the radar, histogram and display pages and the page with the
// close button; the width rule shared by the pages and the layer panels; the
// radar and histogram views.

#include <QColor>
#include <QImage>
#include <QRectF>

#include "kit/baselabel.h"
#include "kit/growing_buffer.h"
#include "kit/sectionframes.h"

class CColorModule;
class HDRCollapsible;
class QButtonGroup;
class QVBoxLayout;

namespace GUI {
class CColorElement;
class CPushButton;
class CSlider;
}  // namespace GUI

namespace ColorModule {

class CImage;

// Base width 80, 150 or 250 by the engine's screen size, plus 380.
int GetPageWidth();
int GetViewWidth();
int GetFieldWidth();
int GetAreaWidth();

class CImageControls : public GUI::CLocalSectionFrame {
  Q_OBJECT
 public:
  explicit CImageControls(CColorModule* module);
  ~CImageControls() override;
  CImage* Image() const { return m_pImage; }
 Q_SIGNALS:
  void SigUpdate(unsigned flags);
 public Q_SLOTS:
  void OnUpdate(unsigned flags) { Q_EMIT SigUpdate(flags); }

 private:
  CColorModule* m_pColorModule;
  CImage* m_pImage;
};

// The whole source image scaled down, with a frame around the part the
// image view shows; clicks and drags move the view, the wheel zooms it.
class CRadarImage : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  CRadarImage(QWidget* parent, CColorModule* module);
  ~CRadarImage() override;
  void Reset();
  void CleanUp();
  void CreateImage();
  QRectF ImageRect() const { return m_rectImage; }
  QRectF ZoomArea() const { return m_rectZoomArea; }
  const QImage& RadarImage() const { return m_imgRadar; }
  QPointF ToRelativeImagePos(QPointF p) const;
 Q_SIGNALS:
  void SigUpdate(unsigned flags);
  void SigWheel(int delta);
  void SigSetZoomCenter(QPointF centre);
 public Q_SLOTS:
  void OnSetZoomArea(QRectF area);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateImageRect();
  CColorModule* m_pModule;
  bool m_bPressed = false;
  Helper::CARGB32Buffer m_bufRadar;
  QImage m_imgRadar;
  QRectF m_rectImage;
  QRectF m_rectZoomArea{0, 0, 1, 1};
};

class CHistogrammImage : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  CHistogrammImage(QWidget* parent, CColorModule* module);
  ~CHistogrammImage() override;
  void CleanUp();
  bool CreateImage();
  const QImage& HistogramImage() const { return m_imgHistogram; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CColorModule* m_pModule;
  Helper::CARGB32Buffer m_bufHistogram;
  QImage m_imgHistogram;
};

// A collapsible page of the right column.
class CCollapsiblePage : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  CCollapsiblePage(CColorModule* module, const QString& title, const QString& tip);
  HDRCollapsible* Section() const { return m_pSection; }
  CColorModule* m_pColorModule;
  bool m_bDisableWhilePicking = false;
 Q_SIGNALS:
  void SigUpdate(unsigned flags);

 protected:
  QVBoxLayout* m_pContent = nullptr;
  HDRCollapsible* m_pSection = nullptr;
};

class CRadarControls : public CCollapsiblePage {
  Q_OBJECT
 public:
  explicit CRadarControls(CColorModule* module);
  ~CRadarControls() override;
  void Update();
  CRadarImage* Radar() const { return m_pRadar; }
  GUI::CPushButton* OneToOneButton() const { return m_p1To1Button; }
  GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }
 public Q_SLOTS:
  void OnUpdate(unsigned flags) { Q_EMIT SigUpdate(flags); }
  void OnZoom();

 private:
  CRadarImage* m_pRadar;
  GUI::CPushButton* m_p1To1Button;
  GUI::CSlider* m_pZoomSlider;
};

class CHistogrammControls : public CCollapsiblePage {
  Q_OBJECT
 public:
  explicit CHistogrammControls(CColorModule* module);
  ~CHistogrammControls() override;
  CHistogrammImage* Histogram() const { return m_pHistogram; }
  GUI::CColorElement* RgbElement() const { return m_pRgb; }
 public Q_SLOTS:
  void OnSetMouseColor(bool valid, QColor colour);

 private:
  CHistogrammImage* m_pHistogram;
  GUI::CColorElement* m_pSwatch;
  GUI::CColorElement* m_pRgb;
  GUI::CColorElement* m_pHsl;
};

class CDisplayControls : public CCollapsiblePage {
  Q_OBJECT
 public:
  explicit CDisplayControls(CColorModule* module);
  void Update();
  QColor GetMMColor() const;
  QColor GetPMColor() const;
  static QColor MMColor(int index);
  static QColor PMColor(int index);
  bool m_bRealtimeUpdate = true;
  int m_iPMColor = 0;
  int m_iMMColor = 0;
 public Q_SLOTS:
  void OnRealtimeUpdate(bool on);
  void OnMMColorChanged(int index);
  void OnPMColorChanged(bool on);

 private:
  GUI::CPushButton* m_pRealtimeButton;
  GUI::CPushButton* m_pPMColorButton;
  QButtonGroup* m_pMMGroup;
};

class CPageControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  explicit CPageControls(CColorModule* module);
  GUI::CPushButton* CloseButton() const { return m_pCloseButton; }
  CColorModule* m_pColorModule;
  bool m_bDisableWhilePicking = true;
 Q_SIGNALS:
  void SigUpdate(unsigned flags);
 public Q_SLOTS:
  void OnUpdate(unsigned flags) { Q_EMIT SigUpdate(flags); }

 private:
  GUI::CPushButton* m_pCloseButton;
};

}  // namespace ColorModule
