#pragma once
// The layer list of the colour-adjust window: at most ten layer panels in
// order, the add, save and load buttons, a clipboard of one layer record,
// the picked colours applied to the waiting layer and the layer shortcuts.

#include <QColor>
#include <QPointF>

#include <vector>

#include "windows/colormodule/cm_image.h"
#include "formats/cm_layer_data.h"

class CColorModule;
class QVBoxLayout;

namespace GUI {
class CPushButton;
}

namespace ColorModule {

class CColorLayer;

class CColorControls : public CScrollArea {
  Q_OBJECT
 public:
  explicit CColorControls(CColorModule* module);
  ~CColorControls() override;

  bool AddLayer();
  bool RemoveLayer(int index);
  bool MoveLayerUp(int index);
  bool MoveLayerDown(int index);
  bool SwapLayers(int i, int j);
  void UpdateLayout();
  void Clear();
  void Update(unsigned flags);
  std::vector<SColorLayerData> GetLayerData() const;
  // Replaces the layers (at most ten are kept); every layer is closed.
  void SetLayerData(const std::vector<SColorLayerData>& layers);
  void StopPicking();
  bool IsPickingSrcColor() const { return PickingSrcLayer() != nullptr; }
  bool IsPickingDstColor() const { return PickingDstLayer() != nullptr; }
  bool IsShowingModifiedMask() const;
  CColorLayer* PickingSrcLayer() const;
  CColorLayer* PickingDstLayer() const;
  CColorLayer* OpenLayer() const;
  int OpenLayerIndex() const;
  int PickSrcIndex() const;
  int Count() const { return int(m_Layers.size()); }
  const std::vector<CColorLayer*>& Layers() const { return m_Layers; }
  CColorModule* Module() const { return m_pColorModule; }
  GUI::CPushButton* AddButton() const { return m_pAddButton; }
  GUI::CPushButton* SaveButton() const { return m_pSaveButton; }
  GUI::CPushButton* LoadButton() const { return m_pLoadButton; }

  CColorModule* m_pColorModule;
  bool m_bDisableWhilePicking = true;
  bool m_bClipboardFilled = false;
  SColorLayerData m_Clipboard;

 Q_SIGNALS:
  void SigUpdate(unsigned flags);

 public Q_SLOTS:
  void OnUpdate(unsigned flags) { Q_EMIT SigUpdate(flags); }
  void OnAddLayer();
  void OnSaveLayerSettings();
  void OnLoadLayerSettings();
  void OnRemoveLayer(int index);
  void OnMoveLayerUp(int index);
  void OnMoveLayerDown(int index);
  void OnSetSrcColor(QColor colour, QPointF position);
  void OnSetDstColor(QColor colour, QPointF position);
  void OnSCOpenLayer(int index);
  void OnSCNewLayer() { OnAddLayer(); }
  void OnSCDeleteLayer();
  void OnSCPickSourceColor();
  void OnSCPickDestinationColor();
  void OnSCInvertSelection();
  void OnSCCopy();
  void OnSCPaste();
  void OnSCShowMask();
  void OnSCSaveMask();
  void OnSCResetLayer();
  void OnSCMoveLayerUp();
  void OnSCMoveLayerDown();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Renumber();
  void NudgeMouse();
  CColorLayer* ActiveOpenLayer() const;

  GUI::CPushButton* m_pAddButton = nullptr;
  GUI::CPushButton* m_pSaveButton = nullptr;
  GUI::CPushButton* m_pLoadButton = nullptr;
  QVBoxLayout* m_pLayerLayout = nullptr;
  std::vector<CColorLayer*> m_Layers;
};

}  // namespace ColorModule
