#pragma once
// The window that shows a source image beside its enlargement before the
// save goes on: a bar of display controls, the two captions, the compare
// view with its navigator and magnifier, and Discard and Accept. The save
// path writes only when Show returns eACCEPTED.

#include <QWidget>

#include <cstdint>

#include "kit/sectionframes.h"
#include "views/framed_views.h"
#include "windows/common/child_window.h"
#include "windows/common/tool_row.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class CShortcutManager;
class CSuRe_Image;
class CSRCompareWindow;

namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

// The request of one compare: the caller fills the strings, both images and
// the centre; the view fills the render fields of `request` before each
// engine render. Strings and images stay the caller's and must live until
// Show returns.
struct SSRCompareData {
  const char16_t* pTitle = nullptr;             // null: "Compare view"
  const char16_t* pSourceCaption = nullptr;     // null: the translated default
  const char16_t* pProcessedCaption = nullptr;  // null: the translated default
  // pImage1 is the source, pImage2 the processed image (the view works in
  // its pixels); the destination, split, region, mode and quality are the view's.
  MP_SRCompareRequest request{};
  float fCenterX = 0.5f, fCenterY = 0.5f;  // relative point brought to the view's anchor
};

enum ESRCompareDisplayType : int32_t {
  eDT_SPLIT_PROCESSED_LEFT = 0,
  eDT_SPLIT_SOURCE_LEFT = 1,
  eDT_SIDE_PROCESSED_LEFT = 2,
  eDT_SIDE_SOURCE_LEFT = 3,
};

enum ESRCompareLoupeMode : int32_t { eLM_CENTERED = 0, eLM_BESIDE = 1 };

// Update flags of SigUpdate and CSuRe_Image::Update.
enum ESRCompareUpdate : quint32 {
  eUPD_REPAINT = 1,
  eUPD_LAYOUT = 2,
  eUPD_REQUESTED_CENTER = 4,
  eUPD_BACKGROUNDS = 8,
  eUPD_MAIN = 16,
  eUPD_RADAR = 32,
  eUPD_LOUPE_RESET = 64,
  eUPD_LOUPE = 128,
};

// The compare window as the main window holds it.
class ISRCompareWindow : public CChildWindow {
  Q_OBJECT
 public:
  explicit ISRCompareWindow(QWidget* parent);
  using GUI::CDialog::Show;
  virtual GUI::EDialogResult Show(const SSRCompareData& data) = 0;
  virtual void SetShortcuts(CShortcutManager* manager) = 0;
};

// The top bar: display type, quality, navigator and magnifier controls. It
// holds the window's display state, which lasts from one Show to the next.
class CSuRe_TopControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  explicit CSuRe_TopControls(CSRCompareWindow* window);
  void Reset();

  int32_t m_eDisplayType = eDT_SPLIT_SOURCE_LEFT;
  int32_t m_iQuality = 0;
  int32_t m_eLoupeMode = eLM_CENTERED;
  bool m_bRadar = true;
  bool m_bLoupe = false;
  int32_t m_iLoupeStrength = 4;

  GUI::CPushButton* m_pDisplayButton[4] = {};  // by display type
  GUI::CPushButton* m_pQualityButton = nullptr;
  GUI::CPushButton* m_pRadarButton = nullptr;
  GUI::CPushButton* m_pZoomButton = nullptr;
  GUI::CComboBox* m_pZoomStrengthBox = nullptr;
  GUI::CPushButton* m_pZoomModeButton[2] = {};
  QButtonGroup* m_pDisplayGroup = nullptr;
  QButtonGroup* m_pZoomModeGroup = nullptr;

 Q_SIGNALS:
  void SigUpdate(quint32 flags);
  void SigDisplayModeChanged();

 public Q_SLOTS:
  void OnDisplayModeChanged(int id);
  void OnQualityModeChanged(bool on);
  void OnRadarEnabled(bool on);
  void OnZoomEnabled(bool on);
  void OnZoomModeChanged(int id);
  void OnZoomStrength(int index);
  void UpdateControls();

 private:
  CSRCompareWindow* m_pWindow;
};

// The captions above the view, ordered as the display type shows the images.
class CSuRe_InfoAera : public QWidget {
  Q_OBJECT
 public:
  explicit CSuRe_InfoAera(CSRCompareWindow* window);
  QLabel* m_pLeftLabel = nullptr;
  QLabel* m_pRightLabel = nullptr;

 public Q_SLOTS:
  void OnSetInfo();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  CSRCompareWindow* m_pWindow;
};

// Discard and Accept.
class CSuRe_PageControls : public QWidget {
  Q_OBJECT
 public:
  explicit CSuRe_PageControls(CSRCompareWindow* window);
  QPushButton* m_pDiscardButton = nullptr;
  QPushButton* m_pAcceptButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

class CSRCompareWindow : public ISRCompareWindow {
  Q_OBJECT
 public:
  explicit CSRCompareWindow(QWidget* parent);
  ~CSRCompareWindow() override;

  GUI::EDialogResult Show(const SSRCompareData& data) override;
  void SetShortcuts(CShortcutManager* manager) override;
  void Reset() override;

  // The first steps of Show without the modal run: title, the copy of the
  // record, the magnifier off and the view's geometry reset.
  void SetRequest(const SSRCompareData& data);
  SSRCompareData& Request() { return m_Data; }
  const SSRCompareData& Request() const { return m_Data; }

  CSuRe_TopControls* m_pTopControls = nullptr;
  CSuRe_InfoAera* m_pInfoAera = nullptr;
  CSuRe_Image* m_pImage = nullptr;
  CSuRe_PageControls* m_pPageControls = nullptr;

 public Q_SLOTS:
  void OnAccept();
  void OnDiscard();
  void OnUpdate(quint32 flags);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  SSRCompareData m_Data;
};

// The window's row in the program's table of tool windows.
SToolRow SRCompareToolRow();
