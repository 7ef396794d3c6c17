#pragma once
// The stencil painter: the modal tool window in which the user places
// clone-stamp corrections on the current post-processing result. The main
// window creates one and keeps it; the post-processing dock opens it on the
// result, stores its stencils in the project through the hooks below, and
// the pipeline applies GetStencils while the engine's stencil switch is on.

#include <QPixmap>

#include <cstdint>
#include <memory>
#include <vector>

#include "kit/growing_buffer.h"
#include "kit/pixmap_request.h"
#include "windows/common/child_window.h"
#include "windows/common/dialog_folder.h"
#include "windows/stencil/stencil.h"
#include "windows/stencil/stencil_records.h"
#include "windows/common/tool_row.h"

class QHBoxLayout;
class QPushButton;
class QShortcut;
class CShortcutManager;
class CStencilLabel;
class CStencilPainterRadarLabel;
class HDRSlider;

namespace GUI {
class CComboBox;
class COpacityGroupBox;
class COpacityPushButton;
class CPushButton;
class CSlider;
}  // namespace GUI

class CStencilPainter : public CChildWindow, public IStencilPainter {
  Q_OBJECT
 public:
  enum EQualities { eFAST = 0, eGOOD = 1, eEXCELLENT = 2, eWIDERANGE = 3, eULTRAWIDERANGE = 4 };
  Q_ENUM(EQualities)

  // folders: where the exchange-file dialogs start and the chosen folder is
  // kept; null: the pictures folder, nothing kept.
  // folders: not null.
  CStencilPainter(QWidget* parent, std::unique_ptr<IDialogFolderHost> folders);
  ~CStencilPainter() override;

  // Runs the window modally on the image (RGB48, not owned); false without
  // an image or when the preview buffers cannot be had or the program
  // closed the window.
  bool Show(const uint16_t* image, int width, int height) override;
  void Clear() override;
  void Reset() override { Clear(); }
  void SetShortcuts(CShortcutManager* manager) override;

  // Hooks of the dock and the pipeline.
  unsigned GetStencilCount() const override;
  const SStencil& GetStencil(unsigned i) override;
  void SetStencil(unsigned i, const SStencil& stencil) override;
  const SStencilList* GetStencils() override;

  // The operations of the window on the selected stencil.
  void SetSelectedSize(bool finished);
  void SetSelectedBestMatch(bool toggle);
  // Preview pixmaps: 0 the image with the stencils, 1 the plain image.
  const QPixmap* GetPixmap(int index);
  bool AllocateBuffers(int width, int height);
  void ReleaseBuffers();

  // State the view and the navigator read.
  const uint16_t* Image() const { return m_pImage; }
  int ImageWidth() const { return m_iWidth; }
  int ImageHeight() const { return m_iHeight; }
  bool HasImage() const { return m_pImage && m_iWidth > 0 && m_iHeight > 0; }
  int Quality() const { return m_iQuality; }
  bool IsShowSources() const { return m_bShowSources; }
  bool IsNewStencilMode() const { return m_bNewStencilMode; }
  bool IsMouseInside() const { return m_bMouseInside; }
  bool IsVariationOn() const { return m_bVariation; }
  bool IsStencilsOn() const { return m_bStencilsOn; }
  float VariationIntensity() const { return m_fVariationIntensity; }
  const SStencil& Template() const { return m_Template; }
  bool ArePixmapsDirty() const { return m_bPixmapsDirty; }
  // For the refresh of a window shown outside Show (tests).
  void SetImageForView(const uint16_t* image, int width, int height);

  CStencilLabel* m_pView = nullptr;
  CStencilPainterRadarLabel* m_pRadar = nullptr;
  GUI::CSlider* m_pZoomSlider = nullptr;
  GUI::CPushButton* m_pVariationButton = nullptr;
  HDRSlider* m_pVariationSlider = nullptr;
  GUI::CPushButton* m_pStencilActiveButton = nullptr;
  GUI::CPushButton* m_pShowSourcesButton = nullptr;
  GUI::COpacityGroupBox* m_pParameterGroup = nullptr;
  GUI::CComboBox* m_pQualityBox = nullptr;
  GUI::COpacityGroupBox* m_pNewGroup = nullptr;
  GUI::COpacityPushButton* m_pNewButton = nullptr;
  GUI::CSlider* m_pNewSizeSlider = nullptr;
  GUI::COpacityPushButton* m_pRecalcAllButton = nullptr;
  GUI::COpacityPushButton* m_pDeleteAllButton = nullptr;
  GUI::COpacityGroupBox* m_pSelectedGroup = nullptr;
  GUI::CSlider* m_pSelectedSizeSlider = nullptr;
  GUI::COpacityPushButton* m_pBestMatchButton = nullptr;
  GUI::COpacityPushButton* m_pDeleteButton = nullptr;
  GUI::CPushButton* m_pExportButton = nullptr;
  GUI::CPushButton* m_pImportButton = nullptr;
  QPushButton* m_pFinishButton = nullptr;

  // The created shortcuts by action name (the move actions with "+Shift" or
  // "+Ctrl" for their variants).
  std::vector<std::pair<QString, QShortcut*>> m_vShortcuts;

 public Q_SLOTS:
  void OnUpdate();
  void OnSetNewStencil(bool on);
  void OnCreatePixmap();
  void OnZoomUpdated();
  void OnEnableVariation(bool on);
  void OnVariationIntensityUpdated();
  void OnEnableStencils(bool on);
  void OnShowSources(bool on);
  void OnRecalcAll();
  void OnDeleteAll();
  void OnNewStencil(bool on);
  void OnNewSizeUpdated();
  void OnSizeUpdated();
  void OnSizeUpdateFinished();
  void OnBestMatch();
  void OnToggleBestMatch();
  void OnDeleteSelected();
  void OnExport();
  void OnImport();
  void OnFinish();
  void OnSelectOther(int id);
  void OnMoveStencil(int id);
  void OnSizePlus();
  void OnSizeMinus();
  void OnQualitySelected(int index);

 protected:
  void showEvent(QShowEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void UpdateControls();
  void UpdateShortcuts();

  std::unique_ptr<IDialogFolderHost> m_pFolders;
  int m_iFixedWidth = 0, m_iFixedHeight = 0;
  float m_fVariationIntensity = 0.5f;
  bool m_bShortcutsCreated = false;
  bool m_bPixmapsDirty = true;
  bool m_bMouseInside = false;
  bool m_bNewStencilMode = false;
  bool m_bVariation = false, m_bStencilsOn = true, m_bShowSources = false;
  int m_iQuality = eGOOD;
  const uint16_t* m_pImage = nullptr;
  int m_iWidth = 0, m_iHeight = 0;
  SStencil m_Template;
  Helper::CGrowingBuffer<uint16_t> m_WorkingCopy;
  Helper::CGrowingBuffer<uint32_t> m_Argb;
  std::unique_ptr<SPixmapFromImage> m_pPixmaps[2];
  bool m_bBuffers = false;
};

// The window's row in the program's table of tool windows.
SToolRow StencilPainterToolRow();
