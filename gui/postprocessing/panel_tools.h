#pragma once
// The panels that open the main window's modal tool windows (the stencil
// painter and the colour-adjust window) and switch their results on and
// off, and the web-animation export panel.

#include <memory>

#include "postprocessing/panel_common.h"

class HDRCollapsible;
class HDRSlider;
class QGroupBox;
class QPushButton;
class QWidget;

namespace GUI {
class CLineEdit;
class CPushButton;
}  // namespace GUI

class CToolWindowPanels : public CDockPanel {
  Q_OBJECT
 public:
  explicit CToolWindowPanels(HDRPostProcessingDockWidget& dock);
  void InitializeColorModule();
  void InitializeStencilPainter();
  void InitializeWebAnimArea();
  // Checks the colour-module switch without a click (project reset).
  void ActivateColorModule();
  // What the next render takes of the two tool windows (SPPDockValues): the
  // stencils and the colour module applied (their switch on, and not left
  // out for the picture their window opens on), and the colour module's
  // window open (that picture goes without the LUT).
  bool StencilsApplied() const;
  bool ColorModuleApplied() const;
  bool ColorModuleWindowOpen() const { return m_bColorModuleWindowOpen; }
  // The export quality of the slider position: 10..100.
  static int WebAnimQuality(float relative);

  // The stencil-painter section opens and closes; the dock keeps its state.
  HDRCollapsible* m_pStencilCollapsible = nullptr;
  QGroupBox* m_pStencilGroupBox = nullptr;  // the same section
  QPushButton* m_pStencilOpenButton = nullptr;
  GUI::CPushButton* m_pStencilActiveButton = nullptr;
  QGroupBox* m_pColorModuleGroupBox = nullptr;
  GUI::CPushButton* m_pColorModuleOpenButton = nullptr;
  GUI::CPushButton* m_pColorModuleActiveButton = nullptr;
  // The RAW development button and its section.
  QGroupBox* m_pRawGroupBox = nullptr;
  GUI::CPushButton* m_pRawOpenButton = nullptr;
  QGroupBox* m_pWebAnimGroupBox = nullptr;
  GUI::CLineEdit* m_pWebAnimTitleEdit = nullptr;
  GUI::CLineEdit* m_pWebAnimAuthorEdit = nullptr;
  QWidget* m_pWebAnimSeparator = nullptr;
  HDRSlider* m_pWebAnimQualitySlider = nullptr;
  GUI::CPushButton* m_pWebAnimSaveButton = nullptr;

 public Q_SLOTS:
  void stencilOpenButtonClicked();
  void colorModuleOpenButtonClicked();
  // The tool-bar button of the selective painter.
  void selectivePainterOpenButtonClicked();
  // The tool-bar button of the measuring tool.
  void measureModuleOpenButtonClicked();
  void stencilActiveButtonClicked();
  void colorModuleActiveButtonClicked();
  void webAnimSaveButtonClicked();
  // The animation as a video, with the same quality, author and title.
  void webAnimVideoSaveButtonClicked();

 private:
  QGroupBox* ToolSection(const char* title, const char* tip, QPushButton* open, GUI::CPushButton*& active,
                         const char* activeTip);
  // After a tool window: the switch on, and the recomputation when it changed.
  void FinishToolWindow(bool changed, bool previewModeBefore, GUI::CPushButton* active);

  bool m_bStencilsLeftOut = false;
  bool m_bColorModuleLeftOut = false;
  bool m_bColorModuleWindowOpen = false;
};
