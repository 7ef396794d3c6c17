#pragma once
// The compare dock: the image before and after the current stage on the two
// sides of a movable split line (vertical, horizontal or either diagonal,
// sides exchangeable), with an optional luminance overlay whose thresholds
// the bar below sets. During post-processing it compares the HDR image with
// the result, otherwise the master exposure with the HDR image.

#include <functional>

#include "windows/compare/compare_views.h"
#include "windows/compare/compare.h"
#include "windows/common/tool_row.h"

class QButtonGroup;
namespace GUI {
class CPushButton;
}

class CCompareDockWidget : public ICompareDock {
  Q_OBJECT
 public:
  explicit CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
  ~CCompareDockWidget() override;

  // The two images of the main window's stage.
  void SetImageSource(std::function<SCompareImages()> source);

  void Reset() override;
  bool UpdateIfVisible() override;
  void SetUpdateLocked(bool locked, bool updateNow) override;
  void UpdateLayout(bool adjust) override;
  // The engine's overlay mode: 0 off, else the mode button's mode + 1.
  int EngineMode() const { return m_bLuminanceEnabled ? m_iLuminanceMode + 1 : 0; }
  // Width and height of the docked dock (the floating one's minimum).
  static int SquareSize();

  bool m_bFlipSide = false;
  bool m_bLuminanceEnabled = false;
  bool m_bGrey = false;
  bool m_bUpdateLocked = false;
  int m_iLuminanceMode = 0;
  QString m_strTitle;
  CCompareLabel* m_pCompareLabel = nullptr;
  GUI::CPushButton* m_pOrientationButtons[4] = {};
  GUI::CPushButton* m_pFlipButton = nullptr;
  GUI::CPushButton* m_pLuminanceButton = nullptr;
  GUI::CPushButton* m_pLuminanceModeButton = nullptr;
  CLuminanceLabel* m_pLuminanceLabel = nullptr;
  QButtonGroup* m_pOrientationGroup = nullptr;

 public Q_SLOTS:
  void OnUpdate();
  void OnOrientationChanged(int id);
  void OnFlipSide(bool flip);
  void OnGreyEnable(bool grey);
  void OnLuminanceEnable(bool enable);
  void OnLuminanceMode();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplySizeRules();
  void SetOrientationIcons();
  void SetModeIcon();
};

// The window's row in the program's table of tool windows.
SToolRow CompareDockToolRow();
