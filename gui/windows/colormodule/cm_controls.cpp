#include "windows/colormodule/cm_controls.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QVBoxLayout>

#include <cstdio>

#include "core/settings_file.h"
#include "kit/gui_services.h"
#include "kit/messagebox.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"
#include "windows/colormodule/cm_layer.h"
#include "windows/colormodule/cm_pages.h"
#include "windows/colormodule/color_module.h"

namespace ColorModule {

namespace {

QString Tr(const char* t) { return QCoreApplication::translate("ColorModule::CColorControls", t); }
int S(int n) { return GUI::ScaleToScreen(n, 1.0f); }
// The mouse nudge after a move alternates between one pixel down and back.
bool g_bNudgeDown = true;

}  // namespace

CColorControls::CColorControls(CColorModule* module) : CScrollArea(module), m_pColorModule(module) {
  setObjectName(QStringLiteral("cm_layer_list"));
  setFixedWidth(GetPageWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  auto* inner = new QWidget(this);
  inner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  auto* box = new QVBoxLayout(inner);
  m_pLayerLayout = new QVBoxLayout();
  box->addLayout(m_pLayerLayout);
  box->addSpacing(10);
  auto make = [&](const char* text, const char* icon, int minWidth, const char* tip, const char* name) {
    auto* b = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(icon)), Tr(text), inner);
    b->setMinimumWidth(minWidth);
    b->setFixedHeight(S(34));
    b->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    b->setToolTip(GUI::ToolTip("ColorModule::CColorControls", tip));
    b->setObjectName(QLatin1String(name));
    return b;
  };
  m_pAddButton = make("Add Layer", "CM_NewLayer", int(float(S(76)) * 2.5f),
                      "tooltip Color Adjust Window Add Layer", "cm_add_layer");
  m_pSaveButton = make("Save Layer Settings", "CM_save_layers", S(76),
                       "tooltip Color Adjust Window Save Layer Settings", "cm_save_layers");
  m_pLoadButton = make("Load Layer Settings", "CM_load_layers", S(76),
                       "tooltip Color Adjust Window Load Layer Settings", "cm_load_layers");
  auto* addRow = new QHBoxLayout();
  addRow->addWidget(m_pAddButton);
  box->addLayout(addRow);
  auto* fileRow = new QHBoxLayout();
  fileRow->addWidget(m_pSaveButton);
  fileRow->addWidget(m_pLoadButton);
  box->addLayout(fileRow);
  box->addStretch();
  setWidget(inner);
  setWidgetResizable(true);
  // The list is never lower than its buttons with no layer: they show
  // whole, not cut by the sections above it.
  setMinimumHeight(box->totalMinimumSize().height() + 2 * frameWidth());
  connect(m_pAddButton, &QPushButton::clicked, this, &CColorControls::OnAddLayer);
  connect(m_pSaveButton, &QPushButton::clicked, this, &CColorControls::OnSaveLayerSettings);
  connect(m_pLoadButton, &QPushButton::clicked, this, &CColorControls::OnLoadLayerSettings);
}

CColorControls::~CColorControls() {
  while (!m_Layers.empty()) RemoveLayer(Count() - 1);
}

void CColorControls::showEvent(QShowEvent* e) {
  GUI::StyleManager().setGreenButtonStyleSheet(m_pAddButton);
  CScrollArea::showEvent(e);
}

void CColorControls::Renumber() {
  for (size_t i = 0; i < m_Layers.size(); ++i) m_Layers[i]->m_iIndex = int(i);
}

bool CColorControls::AddLayer() {
  if (Count() >= MP_CM_LAYER_SLOTS) return false;
  auto* layer = new CColorLayer(this);
  connect(layer, &CColorLayer::SigUpdate, this, &CColorControls::OnUpdate);
  connect(layer, &CColorLayer::SigRemoveLayer, this, &CColorControls::OnRemoveLayer);
  connect(layer, &CColorLayer::SigMoveUp, this, &CColorControls::OnMoveLayerUp);
  connect(layer, &CColorLayer::SigMoveDown, this, &CColorControls::OnMoveLayerDown);
  if (CImage* view = m_pColorModule->ImageView())
    connect(layer, &CColorLayer::SigSaveModifiedMask, view, &CImage::OnSaveModifiedMask);
  m_Layers.push_back(layer);
  Renumber();
  UpdateLayout();
  layer->UpdateControls();
  return true;
}

void CColorControls::OnAddLayer() {
  if (AddLayer()) m_Layers.back()->Open();
}

bool CColorControls::RemoveLayer(int index) {
  if (index < 0 || index >= Count()) return false;
  CColorLayer* layer = m_Layers[size_t(index)];
  layer->disconnect(this);
  if (CImage* view = m_pColorModule->ImageView()) layer->disconnect(view);
  m_Layers.erase(m_Layers.begin() + index);
  Renumber();
  UpdateLayout();
  delete layer;
  return true;
}

void CColorControls::OnRemoveLayer(int index) {
  if (!GUI::SecurityQuery(this, Tr("Layer löschen"), Tr("Soll dieser Layer wirklich gelöscht werden?"), Tr("Ja"),
                          Tr("Nein"), true, true))
    return;
  if (RemoveLayer(index)) Q_EMIT SigUpdate(35);
}

bool CColorControls::SwapLayers(int i, int j) {
  if (i < 0 || j < 0 || i >= Count() || j >= Count()) return false;
  std::swap(m_Layers[size_t(i)], m_Layers[size_t(j)]);
  return true;
}

void CColorControls::NudgeMouse() {
  QCursor::setPos(QCursor::pos() + QPoint(0, g_bNudgeDown ? 1 : -1));
  g_bNudgeDown = !g_bNudgeDown;
}

bool CColorControls::MoveLayerUp(int index) {
  if (!SwapLayers(index - 1, index)) return false;
  Renumber();
  UpdateLayout();
  NudgeMouse();
  return true;
}

bool CColorControls::MoveLayerDown(int index) {
  if (!SwapLayers(index, index + 1)) return false;
  Renumber();
  UpdateLayout();
  NudgeMouse();
  return true;
}

void CColorControls::OnMoveLayerUp(int index) {
  if (MoveLayerUp(index)) Q_EMIT SigUpdate(35);
}

void CColorControls::OnMoveLayerDown(int index) {
  if (MoveLayerDown(index)) Q_EMIT SigUpdate(35);
}

void CColorControls::UpdateLayout() {
  m_pLayerLayout->invalidate();
  while (m_pLayerLayout->count() > 0) delete m_pLayerLayout->takeAt(0);
  for (CColorLayer* l : m_Layers) m_pLayerLayout->addWidget(l, 0, Qt::AlignLeft);
  m_pLayerLayout->update();
}

void CColorControls::Clear() {
  while (!m_Layers.empty()) RemoveLayer(Count() - 1);
  m_Clipboard = SColorLayerData();
  m_bClipboardFilled = false;
}

std::vector<SColorLayerData> CColorControls::GetLayerData() const {
  std::vector<SColorLayerData> out;
  out.reserve(m_Layers.size());
  for (const CColorLayer* l : m_Layers) out.push_back(l->m_Data);
  return out;
}

void CColorControls::SetLayerData(const std::vector<SColorLayerData>& layers) {
  Clear();
  for (const SColorLayerData& d : layers)
    if (AddLayer()) m_Layers.back()->m_Data = d;
}

void CColorControls::StopPicking() {
  for (CColorLayer* l : m_Layers) l->StopPicking();
}

CColorLayer* CColorControls::PickingSrcLayer() const {
  for (CColorLayer* l : m_Layers)
    if (l->m_bPickSrcColor) return l;
  return nullptr;
}

CColorLayer* CColorControls::PickingDstLayer() const {
  for (CColorLayer* l : m_Layers)
    if (l->m_bPickDstColor) return l;
  return nullptr;
}

CColorLayer* CColorControls::OpenLayer() const {
  CColorLayer* open = nullptr;
  for (CColorLayer* l : m_Layers)
    if (l->m_bOpen) open = l;
  return open;
}

int CColorControls::OpenLayerIndex() const {
  const CColorLayer* l = OpenLayer();
  return l ? l->m_iIndex : -1;
}

int CColorControls::PickSrcIndex() const {
  const CColorLayer* l = PickingSrcLayer();
  return l ? l->m_iIndex : -1;
}

bool CColorControls::IsShowingModifiedMask() const {
  const CColorLayer* l = OpenLayer();
  return l && l->m_Data.m_bActive && l->m_Data.m_bShowModifiedMask;
}

CColorLayer* CColorControls::ActiveOpenLayer() const {
  CColorLayer* l = OpenLayer();
  return l && l->m_Data.m_bActive ? l : nullptr;
}

void CColorControls::Update(unsigned flags) {
  for (CColorLayer* l : m_Layers) {
    if (l->m_bOpen) {
      CColorImage* field = l->ColorField();
      bool repaint = field->UpdateHover();
      repaint |= field->ApplyDrag();
      if (flags & eUF_LAYER_COLORS) {
        repaint |= field->CreateBackground();
        repaint |= field->CreateImages();
      }
      if (repaint) field->repaint();
    }
    l->UpdateControls();
  }
  m_pAddButton->setEnabled(Count() < MP_CM_LAYER_SLOTS);
  m_pSaveButton->setEnabled(Count() > 0);
  const bool enable = !(m_bDisableWhilePicking && m_pColorModule->AnyLayerPicks());
  if (enable != isEnabled()) {
    if (!enable) m_iStoredScrollValue = verticalScrollBar()->value();
    setEnabled(enable);
    RestoreScrollPosition();
  }
}

void CColorControls::OnSetSrcColor(QColor colour, QPointF position) {
  if (CColorLayer* l = PickingSrcLayer()) l->ApplySrcColor(colour, position);
  StopPicking();
  Q_EMIT SigUpdate(115);
}

void CColorControls::OnSetDstColor(QColor colour, QPointF position) {
  if (CColorLayer* l = PickingDstLayer()) l->ApplyDstColor(colour, position);
  StopPicking();
  Q_EMIT SigUpdate(115);
}

// --- Layer files ----------------------------------------------------------------------

void CColorControls::OnSaveLayerSettings() {
  try {
    const QString start = m_pColorModule->Host().dialogFolder();
    GUI::SPrompt prompt;
    prompt.eKind = GUI::EPromptKind::eSaveFile;
    prompt.pParent = this;
    prompt.strTitle = Tr("Layer speichern");
    prompt.strValue = start + QStringLiteral("/") + Tr("Meine Layer");
    prompt.strFilters = QStringLiteral("*.%1").arg(QStringLiteral("cml"));
    const GUI::SPromptAnswer answer = GUI::GuiServices().prompt().ask(prompt);
    if (!answer.bAccepted || answer.strText.isEmpty()) return;
    m_pColorModule->Host().keepDialogFolder(answer.strText);
    if (!WriteLayerFile(answer.strText, GetLayerData()))
      throw std::runtime_error("The layer file could not be written.");
  } catch (const std::exception& e) {
    GUI::ShowSystemError(e);
  }
}

void CColorControls::OnLoadLayerSettings() {
  try {
    if (Count() > 0 &&
        !GUI::SecurityQuery(this, Tr("Layer laden"), Tr("Sollen bestehende Layer wirklich überschrieben werden?"),
                            Tr("Ja"), Tr("Nein"), true, true))
      return;
    GUI::SPrompt prompt;
    prompt.eKind = GUI::EPromptKind::eOpenFile;
    prompt.pParent = this;
    prompt.strTitle = Tr("Layer einladen");
    prompt.strValue = m_pColorModule->Host().dialogFolder();
    prompt.strFilters = Tr("Layer (*.%1)").arg(QStringLiteral("cml"));
    const GUI::SPromptAnswer answer = GUI::GuiServices().prompt().ask(prompt);
    if (!answer.bAccepted || answer.strText.isEmpty()) return;
    m_pColorModule->Host().keepDialogFolder(answer.strText);
    CReadOnlySettings file(answer.strText);
    std::vector<SColorLayerData> layers;
    if (!ReadLayerFile(file, &layers)) return;
    SetLayerData(layers);
    Q_EMIT SigUpdate(35);
  } catch (const std::exception& e) {
    GUI::ShowSystemError(e);
  }
}

// --- Shortcuts ------------------------------------------------------------------------

void CColorControls::OnSCOpenLayer(int index) {
  if (index < 0 || index >= Count()) return;
  CColorLayer* l = m_Layers[size_t(index)];
  l->OnOpen(!l->m_bOpen);
}

void CColorControls::OnSCDeleteLayer() {
  if (CColorLayer* l = OpenLayer()) OnRemoveLayer(l->m_iIndex);
}

void CColorControls::OnSCPickSourceColor() {
  CColorLayer* l = OpenLayer();
  if (!l || l->m_bPickSrcColor) return;
  StopPicking();
  if (QShortcut* s = m_pColorModule->AbortShortcut()) s->setEnabled(true);
  l->m_bPickSrcColor = true;
  Q_EMIT l->SigUpdate(99);
}

void CColorControls::OnSCPickDestinationColor() {
  CColorLayer* l = ActiveOpenLayer();
  if (!l || l->m_bPickDstColor) return;
  StopPicking();
  if (QShortcut* s = m_pColorModule->AbortShortcut()) s->setEnabled(true);
  l->m_bPickDstColor = true;
  m_pColorModule->ImageView()->SetDstPicking(true);
  Q_EMIT l->SigUpdate(99);
}

void CColorControls::OnSCInvertSelection() {
  if (CColorLayer* l = ActiveOpenLayer()) {
    l->m_Data.m_bInverted = !l->m_Data.m_bInverted;
    Q_EMIT l->SigUpdate(115);
  }
}

void CColorControls::OnSCCopy() {
  if (CColorLayer* l = ActiveOpenLayer()) l->OnCopy();
}

void CColorControls::OnSCPaste() {
  if (CColorLayer* l = ActiveOpenLayer()) l->OnPaste();
}

void CColorControls::OnSCShowMask() {
  if (CColorLayer* l = ActiveOpenLayer()) {
    l->m_Data.m_bShowModifiedMask = !l->m_Data.m_bShowModifiedMask;
    Q_EMIT l->SigUpdate(l->m_Data.m_bShowModifiedMask ? 64u : 4u);
  }
}

void CColorControls::OnSCSaveMask() {
  if (CColorLayer* l = ActiveOpenLayer()) Q_EMIT l->SigSaveModifiedMask();
}

void CColorControls::OnSCResetLayer() {
  if (CColorLayer* l = ActiveOpenLayer()) l->OnReset();
}

void CColorControls::OnSCMoveLayerUp() {
  if (CColorLayer* l = OpenLayer()) Q_EMIT l->SigMoveUp(l->m_iIndex);
}

void CColorControls::OnSCMoveLayerDown() {
  if (CColorLayer* l = OpenLayer()) Q_EMIT l->SigMoveDown(l->m_iIndex);
}

}  // namespace ColorModule
