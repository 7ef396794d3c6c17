#pragma once
// The geometry painter: a modal window in which the user draws the
// local-adjustment areas of one operator over the current image. Three
// sliders set the selected area's roundness, sharpness and strength; a row
// of buttons adds, inverts, duplicates, deletes, selects and shows areas.
// Every committed edit goes back into the operator's position picker at once
// and is announced by its valueUpdated(), so the chain recalculates while
// the window is open.

#include <QPointer>
#include <QTimer>

#include "kit/sectionframes.h"
#include "windows/geometry/geometry.h"
#include "windows/geometry/geometry_label.h"
#include "windows/common/tool_row.h"

class HDRPositionPicker;
class QButtonGroup;
class QLabel;
class CGeometryPainter;
namespace GUI {
class CPushButton;
class CSlider;
}  // namespace GUI

class CGePaTopControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  explicit CGePaTopControls(CGeometryPainter* painter);
  void UpdateEnabled();
  // true: the selected shape's values into the sliders; false: back.
  void SyncSliders(bool toSliders);
  void Reset();

  CGeometryPainter* m_pPainter = nullptr;
  GUI::CSlider* m_pRoundnessSlider = nullptr;
  GUI::CSlider* m_pSharpnessSlider = nullptr;
  GUI::CSlider* m_pStrengthSlider = nullptr;

 Q_SIGNALS:
  void SigUpdate();
  void SigUpdateGeometry();

 public Q_SLOTS:
  void OnSliderControlUpdated();
  void OnSliderControlFinished();
};

class CGePaBottomControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  explicit CGePaBottomControls(CGeometryPainter* painter);
  void UpdateEnabled();
  void Reset();

  CGeometryPainter* m_pPainter = nullptr;
  float m_fOverlayFactor = 0.5f;
  int m_iDisplayMode = 0;
  GUI::CPushButton *m_pResetButton = nullptr, *m_pFinishButton = nullptr, *m_pAddPosButton = nullptr,
                   *m_pAddNegButton = nullptr, *m_pInvertButton = nullptr, *m_pDuplicateButton = nullptr,
                   *m_pDeleteButton = nullptr, *m_pInvertAllButton = nullptr;
  GUI::CPushButton* m_pDisplayButtons[3] = {};
  GUI::CPushButton* m_pSelectButtons[2] = {};  // next, previous
  QButtonGroup* m_pDisplayGroup = nullptr;

 Q_SIGNALS:
  void SigUpdate();
  void SigUpdateGeometry();

 public Q_SLOTS:
  void OnAddPos();
  void OnAddNeg();
  void OnInvertSelected();
  void OnDuplicateSelected();
  void OnDeleteSelected();
  void OnInvertAll();
  void OnDisplayGeometriesChanged(int id);
  void OnSelectOther(int next);
};

class CGeometryPainter : public IGeometryPainter {
  Q_OBJECT
 public:
  explicit CGeometryPainter(QWidget* parent);
  ~CGeometryPainter() override;

  // The image on display, as the main window gives it.
  void SetImageSource(std::function<const uint16_t*(int*, int*)> source) {
    m_pLabel->SetImageSource(std::move(source));
  }
  // Runs the window on the picker's point groups; false without a picker.
  bool Show(HDRPositionPicker* picker, const QString& text) override;
  void UpdateIfVisible() override;
  CGeometrySet& Shapes() { return m_pLabel->m_Set; }

  QSize m_szWindow;
  double m_dLastTick = 0.0;
  QPointer<HDRPositionPicker> m_pPicker;
  CGeometryLabel* m_pLabel = nullptr;
  QLabel* m_pTitleLabel = nullptr;
  CGePaTopControls* m_pTopControls = nullptr;
  CGePaBottomControls* m_pBottomControls = nullptr;
  QTimer* m_pTimer = nullptr;

 public Q_SLOTS:
  void OnUpdate();
  void OnUpdateGeometry();
  void OnReset();
  void OnMoveGeometry(int key);
  void OnFinish();
  void OnTimer();
  void OnSelectionChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
};

// The window's row in the program's table of tool windows.
SToolRow GeometryPainterToolRow();
