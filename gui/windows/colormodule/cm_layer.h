#pragma once
// A colour layer's panel in the layer list: a headline row (open, active,
// pick buttons, swatches, remove, move), a row of layer commands and the
// parameter area with the layer's colour field and sliders. The panel owns
// the layer record and reports every change through SigUpdate(uint).

#include <QImage>
#include <QPointF>
#include <QWidget>

#include "kit/baselabel.h"
#include "kit/growing_buffer.h"
#include "formats/cm_layer_data.h"

class QLabel;

namespace GUI {
class CCheckBox;
class CColorElement;
class CPushButton;
class CSlider;
}  // namespace GUI

namespace ColorModule {

class CColorControls;
class CColorLayer;
class CHeadlineButton;

// The hue, saturation and value sliders of the source (kind 0) or the
// destination (kind 1).
class CColorBaseControls : public QWidget {
  Q_OBJECT
 public:
  CColorBaseControls(int kind, QWidget* parent);
  int m_iKind;
  GUI::CSlider* m_pHueSlider;
  GUI::CSlider* m_pSatSlider;
  GUI::CSlider* m_pValSlider;
 Q_SIGNALS:
  void SigHueFinished();
  void SigSatFinished();
  void SigValFinished();
 public Q_SLOTS:
  void OnHue() { Q_EMIT SigHueFinished(); }
  void OnSat() { Q_EMIT SigSatFinished(); }
  void OnVal() { Q_EMIT SigValFinished(); }
};

// The layer's colour field: a hue and saturation ring on which the source
// windows are shown and dragged; the colours the layer selects are bright,
// the others darkened.
class CColorImage : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  enum EElement {
    eELEMENT_NONE = 0,
    eELEMENT_HUE_MIN,
    eELEMENT_HUE_MAX,
    eELEMENT_SAT_MIN,
    eELEMENT_SAT_MAX,
    eELEMENT_AREA
  };

  explicit CColorImage(CColorLayer* layer);
  ~CColorImage() override;

  void Init();
  void Release();
  void CleanUp();
  bool UpdateHover();
  bool ApplyDrag();
  bool CreateBackground();
  bool CreateImages();

  bool SetHueMin(float h);
  bool SetHueMax(float h);
  bool SetSatMin(float s);
  bool SetSatMax(float s);
  void MoveSelection(float h, float s);

  float SatToRadius(float s) const;
  float RadiusToSat(float r) const;
  QPointF Centre() const;
  float OuterRadius() const;
  float HueAngle(float hue) const;
  EElement Hover() const { return m_eHover; }
  const QImage& FieldImage() const { return m_imgField; }
  void MarkGreyStale() { m_bGreyReady = false; }

 Q_SIGNALS:
  void SigUpdate(unsigned flags);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  SColorLayerData& Data() const;
  bool RenderField();
  bool NearHueLine(QPointF p, float hue) const;
  bool InsideHueWindow(QPointF p) const;
  bool NearSatCircle(QPointF p, float s) const;
  bool InsideSelection(QPointF p) const;
  QPointF SelectionCentre() const;
  void PaintField(QPainter& p, bool live);

  CColorLayer* m_pLayer;
  bool m_bInitialised = false;
  bool m_bMouseInside = false;
  bool m_bGreyReady = false;
  QPointF m_pntMouse;
  EElement m_eHover = eELEMENT_NONE;
  EElement m_eDrag = eELEMENT_NONE;
  float m_afDragRef[4] = {};
  QImage m_imgField;  // a view of the field buffer all fields share
};

class CColorLayer : public QWidget {
  Q_OBJECT
 public:
  explicit CColorLayer(CColorControls* list);
  ~CColorLayer() override;

  void Clear();
  void UpdateControls();
  void Open();
  void StopPicking();
  QString GetTitle(int number = -1) const;
  void SetSrcResetValues();
  void SetDstResetValues();
  // A picked colour applied by the list (first picks also activate the
  // layer and give the destination the source colour).
  void ApplySrcColor(const QColor& colour, const QPointF& position);
  void ApplyDstColor(const QColor& colour, const QPointF& position);
  CColorImage* ColorField() const { return m_pColorImage; }
  CColorControls* List() const { return m_pColorControls; }

  CColorControls* m_pColorControls;
  int m_iIndex = -1;
  SColorLayerData m_Data;
  bool m_bOpen = false;
  bool m_bPickSrcColor = false;
  bool m_bPickDstColor = false;

  GUI::CPushButton* m_pOpenButton = nullptr;
  QLabel* m_pTitleLabel = nullptr;
  GUI::CCheckBox* m_pActiveCheckBox = nullptr;
  GUI::CPushButton* m_pPickSrcButton = nullptr;
  GUI::CColorElement* m_pSrcSwatch = nullptr;
  GUI::CColorElement* m_pDstSwatch = nullptr;
  GUI::CPushButton* m_pPickDstButton = nullptr;
  GUI::CPushButton* m_pRemoveButton = nullptr;
  GUI::CPushButton* m_pMoveUpButton = nullptr;
  GUI::CPushButton* m_pMoveDownButton = nullptr;
  GUI::CPushButton* m_pInvertButton = nullptr;
  GUI::CPushButton* m_pCopyButton = nullptr;
  GUI::CPushButton* m_pPasteButton = nullptr;
  GUI::CPushButton* m_pShowMaskButton = nullptr;
  GUI::CPushButton* m_pSaveMaskButton = nullptr;
  CColorImage* m_pColorImage = nullptr;
  CHeadlineButton* m_pSrcHeadline = nullptr;
  CColorBaseControls* m_pSrcControls = nullptr;
  GUI::CSlider* m_pSoftnessSlider = nullptr;
  CHeadlineButton* m_pDstHeadline = nullptr;
  CColorBaseControls* m_pDstControls = nullptr;
  GUI::CSlider* m_pSatContrastSlider = nullptr;
  GUI::CSlider* m_pValContrastSlider = nullptr;
  GUI::CPushButton* m_pResetButton = nullptr;
  QWidget* m_pHeadlineArea = nullptr;
  QWidget* m_pButtonArea = nullptr;
  QWidget* m_pParameterArea = nullptr;

 Q_SIGNALS:
  void SigUpdate(unsigned flags);
  void SigRemoveLayer(int index);
  void SigSaveModifiedMask();
  void SigMoveUp(int index);
  void SigMoveDown(int index);

 public Q_SLOTS:
  void OnOpen(bool open);
  void OnPickSrcColor(bool on);
  void OnPickDstColor(bool on);
  void OnInvert(bool on);
  void OnMoveUp() { Q_EMIT SigMoveUp(m_iIndex); }
  void OnMoveDown() { Q_EMIT SigMoveDown(m_iIndex); }
  void OnCopy();
  void OnPaste();
  void OnShowModifiedMask(bool on);
  void OnSaveModifiedMask() { Q_EMIT SigSaveModifiedMask(); }
  void OnReset();
  void OnRemove() { Q_EMIT SigRemoveLayer(m_iIndex); }
  void OnLayerActive(bool on);
  void OnUpdate(unsigned flags) { Q_EMIT SigUpdate(flags); }
  void OnSrcHeadline();
  void OnSrcHue();
  void OnSrcSat();
  void OnSrcVal();
  void OnSrcSoftness();
  void OnDstHeadline();
  void OnDstHue();
  void OnDstSat();
  void OnDstVal();
  void OnDstSatContrast();
  void OnDstValContrast();

 private:
  void BuildHeadline();
  void BuildButtons();
  void BuildParameters();
  void SetAbortEnabled(bool on);
};

}  // namespace ColorModule
