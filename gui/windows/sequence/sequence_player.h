#pragma once
// The sequence player: plays the exposures of the current series as frames,
// forwards, backwards or back and forth at an adjustable speed, optionally
// cross-fading between neighbouring frames, with a film strip whose cursor
// follows the position and can be dragged.

#include <QPixmap>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

#include "kit/baselabel.h"
#include "windows/common/child_window.h"
#include "windows/common/tool_row.h"

class CExposureSeries;
class CSequencePlayer;
class HDRSlider;
class QButtonGroup;
namespace GUI {
class CPushButton;
class CSlider;
}  // namespace GUI

enum ESequenceMode { eSM_FLIPFLOP = 0, eSM_FORWARD = 1, eSM_BACKWARD = 2 };

struct SSequenceFrames {
  uint32_t uiFrameA = 0, uiFrameB = 0;
  float fBlend = 0.0f;   // the share of frame B
  float fStep = 0.0f;    // position change per millisecond at speed 1
  uint32_t uiScale = 0;  // number of position steps
};

// The player's state and its arithmetic, apart from the widgets.
struct SSequenceState {
  bool bPlaying = false;
  float fElapsedSinceFrame = 0.0f;
  int eMode = eSM_FLIPFLOP;
  bool bImageBlend = true;
  float fSpeed = 0.0f;
  float fDirection = 1.0f;
  float fPosition = 0.0f;
  float fWeightBlend = 0.75f;
  float fMinSpeed = 0.2f, fMaxSpeed = 500.0f, fDefaultSpeed = 0.0f;
  SSequenceFrames frames;

  // The speed range and frame steps for n frames (a show).
  void setUp(int n);
  // Frames A, B and the blend from the position.
  void selectFrames(int n);
  // One timer tick of `elapsedMs`: moves the position unless `dragging`;
  // true when a frame render is due (every 50 ms).
  bool tick(float elapsedMs, bool dragging);
  float relativeSpeed() const;
  void setRelativeSpeed(float r);
  void setMode(int mode);
  bool atDefaults() const;
};

class CSequenceImageLabel : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  explicit CSequenceImageLabel(CSequencePlayer* player);
  void RenderFrame();
  bool m_bShowFileName = false;
  QRectF m_imageRect;
 public Q_SLOTS:
  void OnShowFileName(bool show);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  CSequencePlayer* m_pPlayer;
  std::vector<uint32_t> m_buffer;
};

class CSequenceTimelineLabel : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  explicit CSequenceTimelineLabel(CSequencePlayer* player);
  void Update();
  bool m_bStripDirty = false;
  bool m_bDragging = false;
  QRectF m_imageRect;
 Q_SIGNALS:
  void SigShowFileName(bool show);
  void SigSequencePosRel(float position);
 public Q_SLOTS:
  void OnUpdateTimeline();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  float relativeX(const QPoint& p) const;
  CSequencePlayer* m_pPlayer;
  std::vector<uint32_t> m_buffer;
};

class CSequencePlayer : public CChildWindow {
  Q_OBJECT
 public:
  // series: the main window's current series, or null.
  CSequencePlayer(QWidget* parent, std::function<CExposureSeries*()> series);
  ~CSequencePlayer() override;
  void Reset() override;
  CExposureSeries* series() const { return m_series ? m_series() : nullptr; }
  int frameCount() const;
  // The series' size of the current preview mode.
  bool frameSize(int* width, int* height) const;
  void UpdateControls();

  SSequenceState m_state;
  double m_dLastTicks = 0.0;
  QTimer m_timer;
  CSequenceImageLabel* m_pImageLabel = nullptr;
  CSequenceTimelineLabel* m_pTimelineLabel = nullptr;
  GUI::CPushButton* m_pImageBlendButton = nullptr;
  GUI::CSlider* m_pWeightSlider = nullptr;
  QButtonGroup* m_pModeGroup = nullptr;
  GUI::CPushButton* m_pPlayButton = nullptr;
  HDRSlider* m_pSpeedSlider = nullptr;
  GUI::CPushButton* m_pDefaultButton = nullptr;
  QPushButton* m_pCloseButton = nullptr;
  int m_iFrameRenders = 0;

 public Q_SLOTS:
  void OnUpdate(bool controls);
  void OnTimer();
  void OnDefault();
  void OnFinish();
  void OnPlay();
  void OnModeChanged(int mode);
  void OnSpeedUpdated();
  void OnSequencePosRel(float position);
  void OnEnableImageBlend(bool on);
  void OnWeightBlendUpdated();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void refresh(bool controls);
  std::function<CExposureSeries*()> m_series;
};

// The window's row in the program's table of tool windows.
SToolRow SequencePlayerToolRow();
