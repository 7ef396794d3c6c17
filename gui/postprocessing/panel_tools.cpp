#include "postprocessing/panel_tools.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/parameters.h"
#include "kit/collapsible.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock.h"

using PPPanel::Large;
using PPPanel::TipKey;
using PPPanel::Tr;

namespace {

// An engine switch remembered and set for the recomputation before a tool
// window opens, and put back before the window runs.
class CSwitch {
 public:
  CSwitch(int (*get)(), void (*set)(int), int value) : m_set(set), m_old(get()) { set(value); }
  void restore() const { m_set(m_old); }

 private:
  void (*m_set)(int);
  int m_old;
};

// A flag held at a value until restored, at the latest when it goes.
class CFlagHold {
 public:
  CFlagHold(bool& flag, bool value) : m_flag(flag), m_old(flag) { flag = value; }
  ~CFlagHold() { restore(); }
  CFlagHold(const CFlagHold&) = delete;
  CFlagHold& operator=(const CFlagHold&) = delete;
  void restore() const { m_flag = m_old; }

 private:
  bool& m_flag;
  bool m_old;
};

}  // namespace

CToolWindowPanels::CToolWindowPanels(HDRPostProcessingDockWidget& dock) : CDockPanel(dock) {}

QGroupBox* CToolWindowPanels::ToolSection(const char* title, const char* tip, QPushButton* open,
                                          GUI::CPushButton*& active, const char* activeTip) {
  const int L = Large();
  QVBoxLayout* column = nullptr;
  QGroupBox* box = NewSection(Tr(title), tip, &column);
  auto* row = new QHBoxLayout();
  column->addLayout(row);
  open->setFixedHeight(32 + 8 * L);
  row->addWidget(open);
  active = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("StencilView")), QString(), &m_dock);
  active->setToolTip(TipKey(activeTip));
  active->setAccessibleName(Tr(activeTip));  // an icon-only switch
  active->setFixedSize(22 + 6 * L, 22 + 6 * L);
  active->setCheckable(true);
  active->setChecked(true);
  row->addWidget(active);
  return box;
}

void CToolWindowPanels::InitializeColorModule() {
  m_pColorModuleOpenButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("CM_open")),
                                                  QStringLiteral("  ") + Tr("ColorModule "), &m_dock);
  m_pColorModuleOpenButton->setToolTip(TipKey("tooltip ColorModule "));
  m_pColorModuleGroupBox = ToolSection("ColorModule Title", "tooltip ColorModule", m_pColorModuleOpenButton,
                                       m_pColorModuleActiveButton, "tooltip ColorModule an/aus");
  connect(m_pColorModuleOpenButton, &QPushButton::clicked, this, &CToolWindowPanels::colorModuleOpenButtonClicked);
  connect(m_pColorModuleActiveButton, &QPushButton::clicked, this,
          &CToolWindowPanels::colorModuleActiveButtonClicked);
  // The RAW development of the loaded series sits beside the colour module.
  QVBoxLayout* column = nullptr;
  m_pRawGroupBox = NewSection(Tr("RAW Title"), "tooltip RAW", &column);
  m_pRawOpenButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("RAWadjust")),
                                          QStringLiteral("  ") + Tr("RAW Adjust Window "), &m_dock);
  m_pRawOpenButton->setObjectName(QStringLiteral("pp_raw_open"));
  m_pRawOpenButton->setToolTip(TipKey("tooltip RAW Adjust Window "));
  m_pRawOpenButton->setFixedHeight(32 + 8 * Large());
  column->addWidget(m_pRawOpenButton);
  connect(m_pRawOpenButton, &QPushButton::clicked, &m_dock, &HDRPostProcessingDockWidget::rawOpenButtonClicked);
}

void CToolWindowPanels::InitializeStencilPainter() {
  m_pStencilOpenButton = new QPushButton(Tr("Korrekturfenster "), &m_dock);
  m_pStencilOpenButton->setToolTip(TipKey("tooltip Korrekturfenster "));
  const int L = Large();
  auto* section = new HDRCollapsible(&m_dock);
  section->setTitle(Tr("Kratzer/Sensorverunreinigungen"));
  section->setToolTip(TipKey("tooltip Kratzer & Sensorfehler"));
  section->transferToolTip();
  const int w = 254 + GUI::ScreenWidthStep();
  section->setMinimumWidth(w);
  section->setMaximumWidth(w);
  m_dock.m_pContentLayout->addWidget(section);
  // The buttons sit in one row widget, which closing the section hides.
  auto* buttons = new QWidget(section);
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  m_pStencilOpenButton->setFixedHeight(32 + 8 * L);
  row->addWidget(m_pStencilOpenButton);
  m_pStencilActiveButton =
      new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("StencilView")), QString(), &m_dock);
  m_pStencilActiveButton->setToolTip(TipKey("tooltip Stencil an/aus"));
  m_pStencilActiveButton->setAccessibleName(Tr("tooltip Stencil an/aus"));  // an icon-only switch
  m_pStencilActiveButton->setFixedSize(22 + 6 * L, 22 + 6 * L);
  m_pStencilActiveButton->setCheckable(true);
  m_pStencilActiveButton->setChecked(true);
  row->addWidget(m_pStencilActiveButton);
  section->addWidget(buttons, true, true);
  m_pStencilCollapsible = section;
  m_pStencilGroupBox = section;
  connect(m_pStencilOpenButton, &QPushButton::clicked, this, &CToolWindowPanels::stencilOpenButtonClicked);
  connect(m_pStencilActiveButton, &QPushButton::clicked, this, &CToolWindowPanels::stencilActiveButtonClicked);
  // The selective painter opens from its tool-bar button.
  if (QPushButton* b = m_dock.toolbarButton("m_pToolbarSelectivePainterButton"))
    connect(b, &QPushButton::clicked, this, &CToolWindowPanels::selectivePainterOpenButtonClicked);
  if (QPushButton* b = m_dock.toolbarButton("m_pToolbarMeasureModuleButton"))
    connect(b, &QPushButton::clicked, this, &CToolWindowPanels::measureModuleOpenButtonClicked);
}

void CToolWindowPanels::ActivateColorModule() {
  if (m_pColorModuleActiveButton) m_pColorModuleActiveButton->setChecked(true);
}

bool CToolWindowPanels::StencilsApplied() const {
  return !m_bStencilsLeftOut && (!m_pStencilActiveButton || m_pStencilActiveButton->isChecked());
}

bool CToolWindowPanels::ColorModuleApplied() const {
  return !m_bColorModuleLeftOut && m_pColorModuleActiveButton && m_pColorModuleActiveButton->isChecked();
}

void CToolWindowPanels::stencilActiveButtonClicked() { RequestUpdate(); }

void CToolWindowPanels::colorModuleActiveButtonClicked() { RequestUpdate(); }

void CToolWindowPanels::FinishToolWindow(bool changed, bool previewModeBefore, GUI::CPushButton* active) {
  active->setChecked(true);
  if (changed) {
    if (CPostProcessing* pp = m_dock.m_pCurrentPostProcessing) {
      pp->m_bChanged = true;
      pp->m_bPanelChanged = true;
    }
    if (host().isPreviewMode() != previewModeBefore) host().togglePreviewMode();
    // A host whose preview-mode switch computes nothing still shows the
    // window's changes in the result.
    RequestUpdate();
  }
  services().restoreZoomAndScroll();
  if (services().isPresetsDockVisible()) host().updatePreviews(true);
}

void CToolWindowPanels::stencilOpenButtonClicked() {
  if (services().isAutoUndoStencilChecked()) services().setUndo();
  host().addToCounter(QStringLiteral("m_iStencilWindowOpened"), 1);
  host().reportUsage(QStringLiteral("0403_SensorCorrection"));
  // The result is recomputed without the corrections the painter edits.
  const CFlagHold stencil(m_bStencilsLeftOut, true);
  const CSwitch open(MP_UI_GetToolWindowOpen, MP_UI_SetToolWindowOpen, 1);
  const CSwitch modal(MP_UI_GetToolWindowModal, MP_UI_SetToolWindowModal, 1);
  const bool pm = host().isPreviewMode();
  services().saveZoomAndScroll();
  if (!pm) host().togglePreviewMode();
  // The painter works on a result without the corrections it edits, also
  // where the preview-mode switch computes nothing.
  RequestUpdate();
  services().processEvents();
  if (services().isPresetsDockVisible()) host().stopPreviewTimer();
  modal.restore();
  open.restore();
  stencil.restore();
  int w = 0, h = 0;
  const uint16_t* image = services().getPostProcessingImageData(&w, &h);
  const bool changed = image && w > 0 && h > 0 && services().showStencilPainter(image, w, h);
  FinishToolWindow(changed, pm, m_pStencilActiveButton);
}

void CToolWindowPanels::selectivePainterOpenButtonClicked() {
  // The button opens the window; its switch state in the tool-bar file stays.
  if (QPushButton* b = m_dock.toolbarButton("m_pToolbarSelectivePainterButton"); b && !b->isChecked()) {
    b->setChecked(true);
    m_dock.SaveToolBarButtonsToIni();
  }
  if (!services().hasSelectivePainter()) return;
  // The painter works on a result without the effects it edits.
  services().setSelectivePaintSuspended(true);
  const CSwitch open(MP_UI_GetToolWindowOpen, MP_UI_SetToolWindowOpen, 1);
  const CSwitch modal(MP_UI_GetToolWindowModal, MP_UI_SetToolWindowModal, 1);
  const bool pm = host().isPreviewMode();
  services().saveZoomAndScroll();
  if (!pm) host().togglePreviewMode();
  RequestUpdate();
  services().processEvents();
  if (services().isPresetsDockVisible()) host().stopPreviewTimer();
  modal.restore();
  open.restore();
  int w = 0, h = 0;
  const uint16_t* image = services().getPostProcessingImageData(&w, &h);
  const bool changed = image && w > 0 && h > 0 && services().showSelectivePainter(image, w, h);
  services().setSelectivePaintSuspended(false);
  if (changed) {
    if (CPostProcessing* pp = m_dock.m_pCurrentPostProcessing) {
      pp->m_bChanged = true;
      pp->m_bPanelChanged = true;
    }
  }
  if (host().isPreviewMode() != pm) host().togglePreviewMode();
  // The result gets the painted effects back (also after a cancel).
  RequestUpdate();
  services().restoreZoomAndScroll();
  if (services().isPresetsDockVisible()) host().updatePreviews(true);
}

void CToolWindowPanels::measureModuleOpenButtonClicked() {
  if (QPushButton* b = m_dock.toolbarButton("m_pToolbarMeasureModuleButton"); b && !b->isChecked()) {
    b->setChecked(true);
    m_dock.SaveToolBarButtonsToIni();
  }
  if (!services().hasMeasureModule()) return;
  const CSwitch open(MP_UI_GetToolWindowOpen, MP_UI_SetToolWindowOpen, 1);
  const CSwitch modal(MP_UI_GetToolWindowModal, MP_UI_SetToolWindowModal, 1);
  int w = 0, h = 0;
  const uint16_t* image = services().getPostProcessingImageData(&w, &h);
  if (image && w > 0 && h > 0) services().showMeasureModule(image, w, h);
}

void CToolWindowPanels::colorModuleOpenButtonClicked() {
  if (services().isAutoUndoColorModuleChecked()) services().setUndo();
  host().addToCounter(QStringLiteral("m_iColorModuleOpened"), 1);
  host().reportUsage(QStringLiteral("0433_ColorModule"));
  const CFlagHold module(m_bColorModuleLeftOut, true);
  const CFlagHold window(m_bColorModuleWindowOpen, true);
  const CFlagHold stencil(m_bStencilsLeftOut, true);
  const CSwitch open(MP_UI_GetToolWindowOpen, MP_UI_SetToolWindowOpen, 1);
  const CSwitch modal(MP_UI_GetToolWindowModal, MP_UI_SetToolWindowModal, 1);
  const bool pm = host().isPreviewMode();
  services().saveZoomAndScroll();
  RequestUpdate();
  services().processEvents();
  if (services().isPresetsDockVisible()) host().stopPreviewTimer();
  modal.restore();
  open.restore();
  stencil.restore();
  window.restore();
  module.restore();
  const bool changed = services().showColorModule();
  FinishToolWindow(changed, pm, m_pColorModuleActiveButton);
}

// --- Web animation -----------------------------------------------------------------------

int CToolWindowPanels::WebAnimQuality(float relative) { return std::clamp(int(relative * 90.0f + 10.0f), 1, 100); }

void CToolWindowPanels::InitializeWebAnimArea() {
  const int L = Large();
  QVBoxLayout* column = nullptr;
  m_pWebAnimGroupBox = NewSection(Tr("Web-Animationen"), "tooltip Web-Animationen", &column);
  const int labelWidth = GUI::ScreenWidthStep() / 3 + 50;
  auto row = [&](const char* label, GUI::CLineEdit*& edit, const char* tip) {
    auto* r = new QHBoxLayout();
    column->addLayout(r);
    auto* l = new QLabel(Tr(label), m_pWebAnimGroupBox);
    l->setFixedWidth(labelWidth);
    r->addWidget(l);
    edit = new GUI::CLineEdit(0, QString(), m_pWebAnimGroupBox);
    edit->setToolTip(TipKey(tip));
    edit->setFixedHeight(22 + 10 * L);
    r->addWidget(edit);
  };
  row("Titel:", m_pWebAnimTitleEdit, "Tooltip WebAnim Title");
  row("Autor:", m_pWebAnimAuthorEdit, "Tooltip WebAnim Autor");
  m_pWebAnimSeparator = PPPanel::NewSeparator(m_pWebAnimGroupBox, 1);
  column->addWidget(m_pWebAnimSeparator);
  m_pWebAnimQualitySlider = PPPanel::NewSlider(
      &m_dock, Tr("Jpg-Qualität"), Tr("gering"), Tr("hoch"), QStringLiteral("%"), 10, 100, 1,
      QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, stop:0.75 #3faf3f, "
                     "stop:1 #3faf3f"),
      "tooltip Jpg-Qualität");
  m_pWebAnimQualitySlider->setRelativeDefaultValue(0.778f);
  m_pWebAnimQualitySlider->setRelativeValue(0.778f);
  column->addWidget(m_pWebAnimQualitySlider);
  m_pWebAnimSaveButton =
      new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("AnimWeb")), Tr("Web-Animation speichern"), &m_dock);
  m_pWebAnimSaveButton->setToolTip(TipKey("tooltip Web-Animation speichern"));
  m_pWebAnimSaveButton->setFixedHeight(32 + 8 * L);
  column->addWidget(m_pWebAnimSaveButton);
  connect(m_pWebAnimSaveButton, &QPushButton::clicked, this, &CToolWindowPanels::webAnimSaveButtonClicked);
  m_pWebAnimGroupBox->hide();
}

void CToolWindowPanels::webAnimSaveButtonClicked() {
  host().reportUsage(QStringLiteral("0460_WebAnimAsHtml"));
  services().saveWebAnimation(WebAnimQuality(m_pWebAnimQualitySlider->relativeValue()),
                              m_pWebAnimAuthorEdit->text(), m_pWebAnimTitleEdit->text());
}

void CToolWindowPanels::webAnimVideoSaveButtonClicked() {
  services().saveAnimationVideo(WebAnimQuality(m_pWebAnimQualitySlider->relativeValue()),
                                m_pWebAnimAuthorEdit->text(), m_pWebAnimTitleEdit->text());
}
