#pragma once
// The panorama viewer: the current image taken as an equirectangular
// panorama (full circle across, half circle up and down) and shown as a
// perspective view that the user turns by dragging, magnifies with the wheel
// or lets wander by itself. Modal; each show starts its own view timer.

#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QString>

#include <cstdint>
#include <functional>

#include "windows/common/child_window.h"
#include "windows/common/tool_row.h"

class QPushButton;
class QTimer;

namespace GUI {
class CPushButton;
}

// Reports drags (press point minus the current point, on every move while a
// button is held) and wheel steps (not while the left button is held).
class panoviewQScrollArea : public QScrollArea {
  Q_OBJECT
 public:
  using QScrollArea::QScrollArea;
  int m_iPressX = 0, m_iPressY = 0;
  int m_iPressHorizontal = 0, m_iPressVertical = 0;
  bool m_bDragging = false;
 Q_SIGNALS:
  void wheelZoom(qint32 delta);
  void cursorDrag(qint32 dx, qint32 dy);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

class panoviewQLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  float m_fRenderMs = 1000.0f;  // the last render's duration
};

class HDRPanoramaView : public CChildWindow {
  Q_OBJECT

 public:
  // The image shown: the RGB48 image on display with its size, or null.
  using ImageSource = std::function<const uint16_t*(int* width, int* height)>;
  HDRPanoramaView(QWidget* parent, ImageSource image);
  ~HDRPanoramaView() override;

  void Reset() override { resetClicked(); }
  // "panorama.ini" in the user folder.
  static QString SettingsPath();

  int m_iWidth = 0, m_iHeight = 0;
  float m_fYaw = 0.0f, m_fPitch = 0.0f;
  float m_fYawSpeed = 0.0f, m_fPitchSpeed = 0.0f;
  float m_fMagnification = 1.0f, m_fMagnificationTarget = 1.0f;
  bool m_bChanged = true, m_bAutomatic = false;
  int m_iAutoCounter = 0;
  bool m_bInvertVertical = false, m_bInvertHorizontal = false;
  float m_fFrameTime = 1.0f;
  QTimer* m_pTimer = nullptr;
  panoviewQScrollArea* m_pScrollArea = nullptr;
  panoviewQLabel* m_pImageLabel = nullptr;
  QPushButton* m_pResetButton = nullptr;
  GUI::CPushButton *m_pInvertVerticalButton = nullptr, *m_pInvertHorizontalButton = nullptr;
  QPushButton *m_pAutoButton = nullptr, *m_pExitButton = nullptr;

 public Q_SLOTS:
  void calcView();
  void resetClicked();
  void mouseVertikalInvertClicked();
  void mouseHorizontalInvertClicked();
  void autoClicked();
  void exitClicked();
  void wheelZoom(qint32 delta);
  void cursorDrag(qint32 dx, qint32 dy);
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void initialView();
  void loadInversions();
  void saveInversions();

  ImageSource m_image;
  // The view's own display picture: the engine's shared scratch buffer may
  // be in use by another job while the timer renders. The label's pixmap may
  // share its pixels; writing detaches them first.
  QImage m_frame;
};

// The window's row in the program's table of tool windows.
SToolRow PanoramaToolRow();
