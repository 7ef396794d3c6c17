#pragma once
// The selective painter: the modal tool window in which the user paints
// effect masks over the post-processing result (fill, fill to a value,
// erase, erase to a value, smooth, pick by colour, luminance or detail) and
// sees the effects live. The masks stay with the window after it closes;
// the pipeline applies their effects to every later result.

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "kit/pushbutton.h"
#include "kit/slider.h"
#include "windows/common/child_window.h"
#include "windows/common/dialog_folder.h"
#include "windows/selectivepainter/selectivepainter.h"
#include "windows/selectivepainter/sp_image_container.h"
#include "windows/selectivepainter/sp_masks.h"
#include "formats/sp_paint_param.h"
#include "windows/common/tool_row.h"

class QComboBox;
class QPushButton;
class QShortcut;
class CGradientDialog;
class CSePa_CentralControls;
class CSePa_Image;
class CSePa_ImageContainer;
class CSePa_MaskDisplayControls;
class ISePa_CompositeFiles;
class CSePa_MaskParamControls;
class CSePa_MaskTypes;
class ISePa_Textures;
class CSePa_Radar;
class CSePa_Painter;
class CSelectivePainter;

// A stack that shows one of its sliders, or none, in the same place.
class CSePa_SliderCapsule : public GUI::CHideCapsuleBase<GUI::CSlider> {
 public:
  using GUI::CHideCapsuleBase<GUI::CSlider>::CHideCapsuleBase;
  void SetItemEnabled(int index, bool enabled) override;
  bool IsItemEnabled(int index) const override;
};

// What the painter reaches of the program: its AI masks, the mask and
// picture files and the composite pictures' files.
class ISePa_ProgramLinks : public ISePa_AIMasks, public ISePa_MaskFiles, public ISePa_CompositeFiles {};

// The brush records of every mask slot and the controls that edit the
// selected one: edit buttons, brush-type and pick-method buttons, five
// sliders, and saving and loading the record as a brush settings file.
// What a mode does not use stays in its place, empty: the panel keeps its
// size in every mode.
class CSePa_PaintControls : public QWidget {
  Q_OBJECT
 public:
  // Pages of the option and slider capsules: the pick buttons and the
  // tolerance slider, the brush-type buttons and the brush sliders.
  static constexpr int kPickPage = 0, kBrushPage = 1;
  static constexpr int kBrushSizePage = 0, kTolerancePage = 1, kSliderPage = 0;

  CSePa_PaintControls(CSelectivePainter& window, QWidget* parent);
  CSePa_PaintParam* GetPaintParam(const CSePa_MaskDescription& d);
  void UpdateControls();
  void UpdateVisibility();

  // Edit buttons 0..5 (fill, fill to value, erase, erase to value, smooth, pick).
  GUI::CButtonGroup* m_pEditGroup = nullptr;
  std::array<GUI::CPushButton*, 6> m_apEditButtons{};
  // Normal brush (0) and ray-cast brush (1); pick by colour, luminance, detail (0..2).
  GUI::CButtonGroup* m_pBrushTypeGroup = nullptr;
  GUI::CButtonGroup* m_pPickModeGroup = nullptr;
  std::array<GUI::CPushButtonHideCapsule*, 3> m_apOptionCapsules{};
  // Brush size and tolerance; opacity; edge detection; softness.
  std::array<CSePa_SliderCapsule*, 4> m_apSliderCapsules{};
  // Puts the tool down (Escape; a click on the active tool does so too);
  // enabled while a tool is active.
  QShortcut* m_pStopShortcut = nullptr;
  QPushButton* m_pSaveButton = nullptr;
  QPushButton* m_pLoadButton = nullptr;

 public Q_SLOTS:
  void OnEdit(int id);
  void OnStopPainting();
  void OnBrushMode(int id);
  void OnPickMode(int id);
  void OnBrushSize();
  void OnTolerance();
  void OnOpacity();
  void OnEdgeDetect();
  void OnSoftness();
  // The checked edit button takes the keyboard focus back.
  void OnRestoreEditFocus();
  void OnSave();
  void OnLoad();

 Q_SIGNALS:
  void SigUpdate(quint32 flags);

 private:
  // The slider on a capsule's page; null (logged) when it has none there.
  GUI::CSlider* SliderAt(int capsule, int page) const;
  // Stores a slider's relative value through `store` and announces `flags`.
  void TakeSlider(int capsule, int page, quint32 flags, void (*store)(CSePa_PaintParam&, float));
  void SetToolActive(bool active);

  CSelectivePainter& m_Window;
  std::array<std::vector<CSePa_PaintParam>, CSePa_MaskContainer::kKinds> m_Params;
  CSePa_PaintParam m_Fallback;
};

class CSelectivePainter : public CChildWindow, public ISelectivePainter {
  Q_OBJECT
 public:
  // folders: the dialog memory of the painter's file dialogs, not null.
  CSelectivePainter(QWidget* parent, std::unique_ptr<IDialogFolderHost> folders);
  ~CSelectivePainter() override;

  // Runs the window modally on the image (RGB48, copied); true when the
  // user took the changes over. Cancel restores the masks as they were.
  bool Show(const uint16_t* image, int width, int height) override;
  // Forgets every mask (a new series or project).
  void Reset() override;
  // Applies the masks' effects to an image in place; false when no mask
  // takes part or the effects are held back (the window is open).
  bool ApplyTo(uint16_t* image, int width, int height);
  void SetSuspended(bool on) override { m_bSuspended = on; }
  std::function<bool(uint16_t* image, int width, int height)> paintFunction() override;
  bool HasEffects();

  // Prepares the window for an image without running it (Show and tests).
  bool Prepare(const uint16_t* image, int width, int height);

  CSePa_MaskContainer& Masks() { return *m_pMasks; }
  CSePa_ImageContainer& Images() { return *m_pImages; }
  // The main window's picture files for the composite pictures.
  void SetCompositeFiles(ISePa_CompositeFiles* files);
  CSePa_Painter& Painter() { return *m_pPainter; }
  CSePa_PaintControls& PaintControls() { return *m_pPaintControls; }
  CSePa_Image* View() const { return m_pView; }
  // Where the brush-file dialogs start, and the memory of the chosen
  // folder (the main window's); its own answers: the home folder, nothing kept.
  IDialogFolderHost& DialogFolders() { return *m_pFolders; }
  // The AI mask services (the main window's); null: their buttons stay off.
  ISePa_AIMasks* m_pAIMasks = nullptr;
  // The main window's mask files (saving the mask, a picture as the mask);
  // null: their buttons stay off.
  ISePa_MaskFiles* m_pMaskFiles = nullptr;
  QPushButton* m_pSaveMaskButton = nullptr;
  QPushButton* m_pLoadMaskButton = nullptr;
  QPushButton* m_pGradientButton = nullptr;
  QPushButton* m_pDepthMapButton = nullptr;
  CGradientDialog* GradientDialog() const { return m_pGradientDialog; }
  CSePa_CentralControls* Central() const { return m_pCentral; }
  CSePa_MaskTypes& Types() { return *m_pTypes; }
  CSePa_MaskParamControls* ParamControls() const { return m_pParamControls; }
  // The main window's user textures for the texture selector.
  void SetTextures(ISePa_Textures* textures);
  bool SidePanelsEnabled() const { return !m_SidePanels.empty() && m_SidePanels.front()->isEnabled(); }
  CSePa_Radar* Navigator() const { return m_pRadar; }
  CSePa_MaskDisplayControls* DisplayControls() const { return m_pDisplay; }
  std::array<QPushButton*, 4> m_apAIButtons{};

  QComboBox* m_pEffectBox = nullptr;
  QPushButton* m_pActiveButton = nullptr;
  GUI::CSlider* m_pIntensitySlider = nullptr;
  GUI::CSlider* m_pZoomSlider = nullptr;
  QPushButton *m_pUndoButton = nullptr, *m_pRedoButton = nullptr, *m_pCopyButton = nullptr,
              *m_pPasteButton = nullptr, *m_pInvertButton = nullptr, *m_pClearButton = nullptr;
  std::array<QPushButton*, 3> m_apSmoothButtons{};
  QPushButton* m_pRemoveButton = nullptr;
  QPushButton* m_pZoom1To1Button = nullptr;
  QPushButton* m_pAcceptButton = nullptr;
  QPushButton* m_pCancelButton = nullptr;

 public Q_SLOTS:
  void OnUpdate(quint32 flags);
  // Asks, then removes the selected mask: its pixels, state and history,
  // a composite picture, and for a primary mask its parameters.
  void OnRemove();
  void OnClose();
  void reject() override;

 Q_SIGNALS:
  void SigResetSelector();

 private Q_SLOTS:
  void OnEffectSelected(int index);
  void OnActive(bool on);
  void OnIntensity();
  void OnZoom();
  void OnPressed(QPoint at);
  void OnReleased();
  void OnAddGradient();
  void OnSubTypeContextMenu(int row, QPoint global);

 private:
  // A change of the selected mask: the undo point first, then the change,
  // then the result.
  template <typename F>
  void ChangeMask(F change);
  void Recalculate();
  void UpdateMaskButtons();
  void Snapshot();
  void RestoreSnapshot();

  std::unique_ptr<IDialogFolderHost> m_pFolders;
  std::unique_ptr<CSePa_MaskContainer> m_pMasks;
  std::unique_ptr<CSePa_ImageContainer> m_pImages;
  std::unique_ptr<CSePa_Painter> m_pPainter;
  CSePa_PaintControls* m_pPaintControls = nullptr;
  CSePa_Image* m_pView = nullptr;
  CSePa_Radar* m_pRadar = nullptr;
  CGradientDialog* m_pGradientDialog = nullptr;
  CSePa_CentralControls* m_pCentral = nullptr;
  std::unique_ptr<CSePa_MaskTypes> m_pTypes;
  CSePa_MaskParamControls* m_pParamControls = nullptr;
  std::vector<QWidget*> m_SidePanels;
  CSePa_MaskDisplayControls* m_pDisplay = nullptr;
  std::vector<uint16_t> m_Image;
  int m_iWidth = 0, m_iHeight = 0;
  bool m_bSuspended = false;
  bool m_bRunning = false;
  struct SSaved {
    std::vector<uint16_t> data;
    SSePa_MaskState state;
  };
  std::vector<SSaved> m_Saved;
};

// The window's row in the program's table of tool windows.
SToolRow SelectivePainterToolRow();
