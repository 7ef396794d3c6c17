#pragma once
// The crop window: a modal dialog in which the user marks a rectangle on the
// image on display, optionally bound to one of 72 aspect presets or own
// values, with composition guides, and in image mode a subtitle. It returns
// the rectangle as fractions of the image in the crop record, so the caller
// can apply it at any resolution. The main window opens it on the exposure
// series (accept "Übernehmen", enabled only for a real crop).

#include <QVector>

#include <cstdint>
#include <functional>

#include "files/result_writer.h"
#include "kit/baselabel.h"
#include "kit/growing_buffer.h"
#include "kit/sectionframes.h"
#include "windows/crop/crop.h"
#include "windows/crop/crop_selection.h"
#include "windows/common/tool_row.h"

class QButtonGroup;
class QLabel;
class CCropWindow;
class CShortcutManager;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
class CPushButton;
class CPushButtonHideCapsule;
}  // namespace GUI

// Update flags of SigUpdate: 1 refreshes the bars, 2 moves the focus off the
// ratio boxes.
enum ECropUpdate : quint32 { eCROP_UPDATE_CONTROLS = 1, eCROP_UPDATE_DROP_FOCUS = 2 };

class CCropLabel : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  explicit CCropLabel(CCropWindow* window);
  ~CCropLabel() override;
  // The arrow-key moves of the selection (category "CropWindow"): the stored
  // key moves by 1 pixel, with Shift by 5, with Ctrl by 10. Actions without a
  // key get no shortcut.
  void SetShortcuts(CShortcutManager* manager);
  void SetImageArea(const Helper::SRangeRect<float>& fit);
  void ResetArea() { m_imageArea = Helper::SRangeRect<int>(); }

  CCropWindow* m_pCropWindow = nullptr;
  CCropSelection* m_pSelection = nullptr;
  Helper::SRangeRect<int> m_imageArea;

 Q_SIGNALS:
  void SigUpdate(quint32 flags);

 public Q_SLOTS:
  void OnMoveSelection(int action);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool HasPixmap() const;
};

class CCropTopControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  explicit CCropTopControls(CCropWindow* window);
  void SetUpAspectRatios();
  void UpdateControls(bool dropFocus);
  void SetFromCropData(const SCropData& data);
  // What the window's reset does to the bar.
  void ResetForData();

  CCropWindow* m_pCropWindow = nullptr;
  GUI::CPushButton* m_pResetButton = nullptr;
  GUI::CPushButton* m_pCenterMarkButton = nullptr;
  GUI::CPushButton* m_pCenterCropButton = nullptr;
  GUI::CPushButton *m_pFlipXButton = nullptr, *m_pFlipYButton = nullptr;
  GUI::CComboBox* m_pAspectCombo = nullptr;
  QLabel* m_pColonLabel = nullptr;
  QButtonGroup* m_pHelperGroup = nullptr;
  GUI::CDoubleSpinBox* m_apAspectValue[2] = {};
  GUI::CPushButton* m_apHelperButtons[4] = {};
  QVector<int> m_vAspectValues, m_vAspectIndices;
  bool m_bAspectsSetUp = false;

 Q_SIGNALS:
  void SigUpdate(quint32 flags);

 public Q_SLOTS:
  void OnAspectReset();
  void OnAspectSelected(int index);
  void OnAspectValueChanged(int which);
  void OnHelperChanged(int id);
  void OnEnableCenter(bool on);
  void OnCenterCrop(bool on);
  void OnHelperFlipX(bool on);
  void OnHelperFlipY(bool on);
};

class CCropSubtitleControls : public QWidget {
  Q_OBJECT
 public:
  explicit CCropSubtitleControls(CCropWindow* window);
  void SetData(const SCropData& data);
  void Reset();

  CCropWindow* m_pCropWindow = nullptr;
  GUI::CLineEdit* m_pTextEdit = nullptr;
  GUI::CPushButton* m_pBackgroundButton = nullptr;
  GUI::CPushButton *m_pBottomButton = nullptr, *m_pTopButton = nullptr;
  GUI::CPushButton* m_pSizeButtons[3] = {};

 Q_SIGNALS:
  void SigUpdate(quint32 flags);

 public Q_SLOTS:
  void OnSubTitleChanged(const QString& text);
  void OnBackgroundChanged(bool on);
  void OnSizeChanged(int id);
  void OnPositionChanged(int id);
};

class CCropBottomControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  explicit CCropBottomControls(CCropWindow* window);
  int m_iAcceptImage = 0, m_iAcceptSeries = 0, m_iRejectImage = 0, m_iRejectSeries = 0;
  GUI::CPushButtonHideCapsule* m_pAcceptCapsule = nullptr;
  GUI::CPushButtonHideCapsule* m_pRejectCapsule = nullptr;
  QPushButton* m_pResetButton = nullptr;
  CCropWindow* m_pCropWindow = nullptr;
};

class CCropWindow : public ICropWindow {
  Q_OBJECT
 public:
  enum EMode { eMODE_IMAGE = 0, eMODE_EXPOSURE_SERIES = 1 };

  explicit CCropWindow(QWidget* parent);
  ~CCropWindow() override;

  // The image on display (RGB48) and its size; null without one.
  void SetImageSource(std::function<const uint16_t*(int*, int*)> source) { m_source = std::move(source); }
  SCropResult ShowCrop(int mode) override;
  void Reset() override { Reset(true, false); }
  void Reset(bool resetData, bool creation) override;
  void SetAspect(int preset);
  void SetAspect(float width, float height);
  void Close() { CloseControlled(); }
  void SetShortcuts(CShortcutManager* manager) override {
    if (m_pCropLabel) m_pCropLabel->SetShortcuts(manager);
  }
  // The crop of the current record in pixels of the image on display.
  QSize CropSize() const;

  int m_iWidth = 0, m_iHeight = 0, m_iScaleUnit = 3;
  int m_iMode = eMODE_EXPOSURE_SERIES;
  SCropData m_sCropData;
  SCropSelectionContext m_context;
  SCropGuides Guides() const;
  Helper::CGrowingBuffer<unsigned int> m_bufView;
  CCropLabel* m_pCropLabel = nullptr;
  QLabel* m_pStatusLabel = nullptr;
  CCropTopControls* m_pTopControls = nullptr;
  CCropSubtitleControls* m_pSubtitleControls = nullptr;
  QWidget* m_pSeparator = nullptr;
  CCropBottomControls* m_pBottomControls = nullptr;

 public Q_SLOTS:
  void OnUpdate(quint32 flags);
  void OnResetClicked();
  void OnAccept();
  void OnReject();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void UpdateStatus();
  void RefreshAcceptButton();
  SCropData ResultCopy(const SCropData& data) const;
  const uint16_t* Image(int* w, int* h) const;
  std::function<const uint16_t*(int*, int*)> m_source;
};

// The window's row in the program's table of tool windows.
SToolRow CropToolRow();
