#pragma once
// The selective painter's colour wheel: a hue wheel, white at its centre and
// pure hues at its rim (red at the top, then blue and green going
// counter-clockwise), smooth or in steps ("grating"), with a marker at the
// colour it was opened with; a click picks the colour under the pointer.
// And the centre of the window, which shows the image view or the wheel.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

#include "kit/baselabel.h"

class QPushButton;
class QShortcut;
class QStackedWidget;
class CSePa_ColorWheel;
class CSePa_Selector;

class CSePa_ColorWheelLabel : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  CSePa_ColorWheelLabel(CSePa_ColorWheel& wheel, QWidget* parent);
  // Builds both wheel pictures at the label's size and places the marker.
  void CreateImage();
  void SetCurrentColorPos();
  const QImage& Image(int i) const { return m_aImages[size_t(i & 1)]; }
  int m_iImage = 0;  // 0 smooth, 1 grating
  QPoint m_pntColorPos{0, 0};
  int m_iRadius = 0;
  QPoint m_pntCenter{0, 0};

 Q_SIGNALS:
  void SigColorSelect(QColor colour);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  CSePa_ColorWheel& m_Wheel;
  std::array<std::vector<uint32_t>, 2> m_aBuffers;
  std::array<QImage, 2> m_aImages;
};

class CSePa_ColorWheel : public QWidget {
  Q_OBJECT
 public:
  explicit CSePa_ColorWheel(QWidget* parent);
  int m_iColorId = -1;
  QColor m_Color;
  CSePa_ColorWheelLabel* m_pLabel = nullptr;
  QPushButton* m_pGratingButton = nullptr;
  QPushButton* m_pCloseButton = nullptr;

 public Q_SLOTS:
  void OnClose();
  void OnGrating();
  void OnColorSelect(QColor colour);

 Q_SIGNALS:
  void SigColorSelect(int id, QColor colour);
  void SigClose();
};

// Page 0 the image view, page 1 the texture selector, page 2 the colour
// wheel; Escape returns to the image view.
class CSePa_CentralControls : public QWidget {
  Q_OBJECT
 public:
  CSePa_CentralControls(QWidget* view, QWidget* parent);
  int Page() const;
  CSePa_ColorWheel* Wheel() const { return m_pWheel; }
  CSePa_Selector* Selector() const { return m_pSelector; }
  QShortcut* m_pShortcut = nullptr;

 public Q_SLOTS:
  void OnOpenSelector(int slot);
  void OnResetSelector();
  void OnOpenColorWheel(int id, QColor colour);
  void OnCloseCentralControls();

 Q_SIGNALS:
  void SigStopPainting();
  void SigUpdate(quint32 flags);
  void SigZoomMin();

 private:
  QStackedWidget* m_pStack = nullptr;
  CSePa_ColorWheel* m_pWheel = nullptr;
  CSePa_Selector* m_pSelector = nullptr;
};
