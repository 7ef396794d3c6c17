#include "windows/selectivepainter/selective_painter.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "kit/messagebox.h"
#include "kit/prompt.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/slider.h"
#include "util/desktop_utils.h"
#include "windows/selectivepainter/sp_color_wheel.h"
#include "windows/selectivepainter/sp_display.h"
#include "windows/selectivepainter/sp_gradient_dialog.h"
#include "windows/selectivepainter/sp_image.h"
#include "windows/selectivepainter/sp_image_container.h"
#include "windows/selectivepainter/sp_mask_controls.h"
#include "windows/selectivepainter/sp_painter.h"
#include "windows/selectivepainter/sp_selector.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"
#include "windows/selectivepainter/sp_texture_links.h"

namespace {

void Say(const QString& line) { std::printf("%s\n", line.toLocal8Bit().constData()); }

// The effect of each standard mask slot, in slot order.
const char* const kEffectNames[15] = {
    QT_TRANSLATE_NOOP("CSelectivePainter", "Original"),
    QT_TRANSLATE_NOOP("CSelectivePainter", "Abdunkeln"),
    QT_TRANSLATE_NOOP("CSelectivePainter", "Aufhellen"),
    QT_TRANSLATE_NOOP("CSelectivePainter", "Farbintensität erhöhen"),
    QT_TRANSLATE_NOOP("CSelectivePainter", "Farbintensität verringern"),
    QT_TRANSLATE_NOOP("CSelectivePainter", "Farbverschiebung"),
    QT_TRANSLATE_NOOP("CSelectivePainter", "Schärfen"),
    QT_TRANSLATE_NOOP("CSelectivePainter", "Weichzeichnen"),
    QT_TRANSLATE_NOOP("CSelectivePainter", "Details verstärken"),
    QT_TRANSLATE_NOOP("CSelectivePainter", "Details abschwächen"),
    QT_TRANSLATE_NOOP("CSelectivePainter", "Kontrast erhöhen"),
    QT_TRANSLATE_NOOP("CSelectivePainter", "Kontrast verringern"),
    QT_TRANSLATE_NOOP("CSelectivePainter", "Rote Augen"),
    QT_TRANSLATE_NOOP("CSelectivePainter", "Hautglättung"),
    QT_TRANSLATE_NOOP("CSelectivePainter", "Effektüberblendung"),
};

QString DialogFolder(const IDialogFolderHost& folders) {
  QString folder = folders.dialogFolder();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  return folder;
}

// Edit mode and update flags of each edit button.
struct SEdit {
  int mode;
  quint32 flags;
};
SEdit EditOf(int id) {
  static const SEdit table[7] = {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 8}, {8, 0}};
  return id >= 0 && id < 7 ? table[id] : SEdit{0, 0};
}

}  // namespace

// --- Paint controls -------------------------------------------------------------------------

void CSePa_SliderCapsule::SetItemEnabled(int index, bool enabled) {
  if (GUI::CSlider* s = GetObject(index)) s->SetEnabled(enabled);
}

bool CSePa_SliderCapsule::IsItemEnabled(int index) const {
  const GUI::CSlider* s = GetObject(index);
  return s && s->isEnabled();
}

CSePa_PaintControls::CSePa_PaintControls(CSelectivePainter& window, QWidget* parent)
    : QWidget(parent), m_Window(window) {
  for (int k = 0; k < CSePa_MaskContainer::kKinds; ++k)
    m_Params[size_t(k)].resize(CSePa_MaskContainer::GetSubTypeCapacity(uint32_t(k)));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto* edits = new QGridLayout();
  column->addLayout(edits);
  // The painter's tools; a click on the active one puts it down. The fill
  // cursor of the last edit mode has no operation and gets no button.
  m_pEditGroup = new GUI::CButtonGroup(this, true);
  const char* names[6] = {QT_TR_NOOP("Malen"),    QT_TR_NOOP("Malen bis Wert"),
                          QT_TR_NOOP("Radieren"), QT_TR_NOOP("Radieren bis Wert"),
                          QT_TR_NOOP("Glätten"),  QT_TR_NOOP("Pipette")};
  const char* objects[6] = {"sp_edit_fill",        "sp_edit_fill_value", "sp_edit_erase",
                            "sp_edit_erase_value", "sp_edit_smooth",     "sp_edit_pick"};
  for (int i = 0; i < 6; ++i) {
    auto* b = new GUI::CPushButton(tr(names[i]), this);
    b->setCheckable(true);
    b->setAutoDefault(false);
    b->setObjectName(QLatin1String(objects[i]));
    m_pEditGroup->AddButton(b, i);
    m_apEditButtons[size_t(i)] = b;
    edits->addWidget(b, i / 2, i % 2);
  }
  connect(m_pEditGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
  m_pStopShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  m_pStopShortcut->setContext(Qt::WindowShortcut);
  connect(m_pStopShortcut, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);

  // Three capsules, one to a row (the pick methods' names are long): their
  // pick page holds the pick methods, their brush page the brush types (the
  // third has none).
  m_pBrushTypeGroup = new GUI::CButtonGroup(this);
  m_pPickModeGroup = new GUI::CButtonGroup(this);
  const char* picks[3] = {QT_TR_NOOP("Auswahl nach Farbe"), QT_TR_NOOP("Auswahl nach Helligkeit"),
                          QT_TR_NOOP("Auswahl nach Details")};
  const char* pickObjects[3] = {"sp_pick_colour", "sp_pick_luminance", "sp_pick_detail"};
  const char* brushes[2] = {QT_TR_NOOP("Flächenpinsel"), QT_TR_NOOP("Strahlenpinsel")};
  const char* brushObjects[2] = {"sp_brush_normal", "sp_brush_ray_cast"};
  auto option = [](QWidget* capsule, const char* text, const char* object) {
    auto* b = new GUI::CPushButton(tr(text), capsule);
    b->setCheckable(true);
    b->setAutoDefault(false);
    b->setObjectName(QLatin1String(object));
    return b;
  };
  for (int i = 0; i < 3; ++i) {
    auto* capsule = new GUI::CPushButtonHideCapsule(this);
    GUI::CPushButton* pick = option(capsule, picks[i], pickObjects[i]);
    capsule->AddObject(pick);
    m_pPickModeGroup->AddButton(pick, i);
    if (i < 2) {
      GUI::CPushButton* brush = option(capsule, brushes[i], brushObjects[i]);
      capsule->AddObject(brush);
      m_pBrushTypeGroup->AddButton(brush, i);
    }
    m_apOptionCapsules[size_t(i)] = capsule;
    column->addWidget(capsule);
  }
  connect(m_pBrushTypeGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnBrushMode);
  connect(m_pPickModeGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnPickMode);

  // Four slider capsules, two to a row: brush size and tolerance share the first.
  struct SSliderSpec {
    int capsule;
    const char* text;
    const char* object;
    void (CSePa_PaintControls::*slot)();
  };
  const SSliderSpec sliders[5] = {
      {0, QT_TR_NOOP("Pinselgröße"), "sp_brush_size", &CSePa_PaintControls::OnBrushSize},
      {0, QT_TR_NOOP("Toleranz"), "sp_tolerance", &CSePa_PaintControls::OnTolerance},
      {1, QT_TR_NOOP("Deckkraft"), "sp_opacity", &CSePa_PaintControls::OnOpacity},
      {2, QT_TR_NOOP("Kantenerkennung"), "sp_edge_detect", &CSePa_PaintControls::OnEdgeDetect},
      {3, QT_TR_NOOP("Weichheit"), "sp_softness", &CSePa_PaintControls::OnSoftness},
  };
  for (auto& capsule : m_apSliderCapsules) capsule = new CSePa_SliderCapsule(this);
  for (const SSliderSpec& spec : sliders) {
    CSePa_SliderCapsule* capsule = m_apSliderCapsules[size_t(spec.capsule)];
    auto* s = new GUI::CSlider(capsule, tr(spec.text), tr("-"), tr("+"));
    s->setObjectName(QLatin1String(spec.object));
    capsule->AddObject(s);
    connect(s, &GUI::CSlider::SigValueChanged, this, spec.slot);
  }
  auto* sliderGrid = new QGridLayout();
  column->addLayout(sliderGrid);
  for (int i = 0; i < 4; ++i) sliderGrid->addWidget(m_apSliderCapsules[size_t(i)], i / 2, i % 2);

  auto* files = new QHBoxLayout();
  column->addLayout(files);
  m_pSaveButton = new QPushButton(tr("Pinsel speichern"), this);
  m_pLoadButton = new QPushButton(tr("Pinsel laden"), this);
  for (QPushButton* b : {m_pSaveButton, m_pLoadButton}) {
    b->setAutoDefault(false);
    files->addWidget(b);
  }
  connect(m_pSaveButton, &QPushButton::clicked, this, &CSePa_PaintControls::OnSave);
  connect(m_pLoadButton, &QPushButton::clicked, this, &CSePa_PaintControls::OnLoad);
  SetToolActive(false);
}

CSePa_PaintParam* CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription& d) {
  if (d.uiType != 0xFFFFFFFFu && d.uiSubType != 0xFFFFFFFFu && d.uiType < 6) {
    const uint32_t pos = CSePa_MaskContainer::GetSubTypePos(d.uiType, d.uiSubType);
    if (pos < CSePa_MaskContainer::GetSubTypeCapacity(d.uiType)) return &m_Params[d.uiType][pos];
  }
  m_Fallback.ResetToFallback();
  return &m_Fallback;
}

void CSePa_PaintControls::SetToolActive(bool active) { m_pStopShortcut->setEnabled(active); }

void CSePa_PaintControls::OnEdit(int id) {
  Say(QStringLiteral("CSePa_PaintControls::OnEdit() -> Button id: %1").arg(id));
  const SEdit e = EditOf(id);
  m_Window.Painter().SetActive(e.mode, -1);
  SetToolActive(m_Window.Painter().Mode() != 0);
  emit SigUpdate(e.flags);
}

void CSePa_PaintControls::OnStopPainting() {
  Say(QStringLiteral("CSePa_PaintControls::OnStopPainting()"));
  SetToolActive(false);
  // No button checked; the group's -1 selects no tool (OnEdit).
  m_pEditGroup->SetCheckedButton(-1, false);
}

void CSePa_PaintControls::OnRestoreEditFocus() {
  Say(QStringLiteral("CSePa_PaintControls::OnRestoreEditFocus()"));
  for (GUI::CPushButton* b : m_apEditButtons)
    if (b->isChecked()) {
      b->setFocus(Qt::OtherFocusReason);
      return;
    }
}

void CSePa_PaintControls::OnBrushMode(int id) {
  Say(QStringLiteral("CSePa_PaintControls::OnBrushMode() -> %1").arg(id));
  GetPaintParam(m_Window.Masks().Selected())->m_Current.m_bRayCastEnabled = id == 1;
  emit SigUpdate(4);
}

void CSePa_PaintControls::OnPickMode(int id) {
  Say(QStringLiteral("CSePa_PaintControls::OnPickMode() -> %1").arg(id));
  if (id < 0 || id > 2) return;
  GetPaintParam(m_Window.Masks().Selected())->m_Current.m_iPickMode = id + 1;
  emit SigUpdate(0);
}

GUI::CSlider* CSePa_PaintControls::SliderAt(int capsule, int page) const {
  return m_apSliderCapsules[size_t(capsule)]->GetObject(page);
}

void CSePa_PaintControls::TakeSlider(int capsule, int page, quint32 flags,
                                     void (*store)(CSePa_PaintParam&, float)) {
  const GUI::CSlider* s = SliderAt(capsule, page);
  if (!s) return;
  store(*GetPaintParam(m_Window.Masks().Selected()), s->GetRelativeValue());
  emit SigUpdate(flags);
}

void CSePa_PaintControls::OnBrushSize() {
  Say(QStringLiteral("CSePa_PaintControls::OnBrushSize()"));
  TakeSlider(0, kBrushSizePage, 36, [](CSePa_PaintParam& p, float v) { p.SetBrushSizeRel(v); });
}

void CSePa_PaintControls::OnTolerance() {
  Say(QStringLiteral("CSePa_PaintControls::OnTolerance()"));
  TakeSlider(0, kTolerancePage, 44,
             [](CSePa_PaintParam& p, float v) { p.m_Current.m_fToleranceRel = std::clamp(v, 0.0f, 1.0f); });
}

void CSePa_PaintControls::OnOpacity() {
  Say(QStringLiteral("CSePa_PaintControls::OnOpacity()"));
  TakeSlider(1, kSliderPage, 36,
             [](CSePa_PaintParam& p, float v) { p.m_Current.m_fOpacityRel = std::clamp(v, 0.0f, 1.0f); });
}

void CSePa_PaintControls::OnEdgeDetect() {
  Say(QStringLiteral("CSePa_PaintControls::OnEdgeDetect()"));
  TakeSlider(2, kSliderPage, 36,
             [](CSePa_PaintParam& p, float v) { p.m_Current.m_fEdgeDetectRel = std::clamp(v, 0.0f, 1.0f); });
}

void CSePa_PaintControls::OnSoftness() {
  Say(QStringLiteral("CSePa_PaintControls::OnSoftness()"));
  TakeSlider(3, kSliderPage, 36,
             [](CSePa_PaintParam& p, float v) { p.m_Current.m_fSoftnessRel = std::clamp(v, 0.0f, 1.0f); });
}

void CSePa_PaintControls::UpdateControls() {
  const CSePa_PaintParam* r = GetPaintParam(m_Window.Masks().Selected());
  const auto& c = r->m_Current;
  const auto& d = r->m_Defaults;
  const struct {
    int capsule, page;
    float value, reset;
  } sliders[5] = {{0, kBrushSizePage, c.m_fBrushSizeRel, d.m_fBrushSizeRel},
                  {0, kTolerancePage, c.m_fToleranceRel, d.m_fToleranceRel},
                  {1, kSliderPage, c.m_fOpacityRel, d.m_fOpacityRel},
                  {2, kSliderPage, c.m_fEdgeDetectRel, d.m_fEdgeDetectRel},
                  {3, kSliderPage, c.m_fSoftnessRel, d.m_fSoftnessRel}};
  for (const auto& e : sliders)
    if (GUI::CSlider* s = SliderAt(e.capsule, e.page)) {
      s->SetRelativeValue(e.value, true);
      s->SetRelativeResetValue(e.reset);
    }
  m_pBrushTypeGroup->SetCheckedButton(c.m_bRayCastEnabled ? 1 : 0, true);
  m_pPickModeGroup->SetCheckedButton(c.m_iPickMode - 1, true);
  UpdateVisibility();
}

void CSePa_PaintControls::UpdateVisibility() {
  // Every mode shows its controls only while the picture is in the centre.
  const bool onView = m_Window.Central() && m_Window.Central()->Page() == 0;
  const int mode = onView ? m_Window.Painter().Mode() : 0;
  const bool brush = mode >= 1 && mode <= 5, pick = mode == 6;
  m_pEditGroup->SetEnabled(onView && m_Window.Masks().HasValidSelection());
  for (GUI::CPushButtonHideCapsule* capsule : m_apOptionCapsules)
    capsule->SetCurrentPage(brush ? kBrushPage : pick ? kPickPage : -1);
  m_apSliderCapsules[0]->SetCurrentPage(brush ? kBrushSizePage : pick ? kTolerancePage : -1);
  m_apSliderCapsules[1]->SetCurrentPage(brush || mode == 8 ? kSliderPage : -1);
  m_apSliderCapsules[2]->SetCurrentPage(brush ? kSliderPage : -1);
  m_apSliderCapsules[3]->SetCurrentPage(brush ? kSliderPage : -1);
}

void CSePa_PaintControls::OnSave() {
  Say(QStringLiteral("CSePa_PaintControls::OnSave()"));
  try {
    GUI::SPrompt prompt;
    prompt.eKind = GUI::EPromptKind::eSaveFile;
    prompt.pParent = this;
    prompt.strTitle = tr("Pinsel Einstellungen speichern");
    prompt.strValue =
        DialogFolder(m_Window.DialogFolders()) + QStringLiteral("/") + tr("Meine Pinsel Einstellungen");
    prompt.strFilters = QStringLiteral("*.%1").arg(QStringLiteral("spb"));
    const GUI::SPromptAnswer answer = GUI::GuiServices().prompt().ask(prompt);
    if (!answer.bAccepted || answer.strText.isEmpty()) return;
    if (!SaveSePaBrushFile(answer.strText, *GetPaintParam(m_Window.Masks().Selected())))
      GUI::ErrorMessage(this, tr("Pinsel Einstellungen speichern"),
                        tr("Die Datei konnte nicht geschrieben werden:") + QStringLiteral("\n") + answer.strText,
                        tr("OK"), true);
  } catch (const std::exception& e) {
    GUI::ShowSystemError(e);
  }
}

void CSePa_PaintControls::OnLoad() {
  Say(QStringLiteral("CSePa_PaintControls::OnLoad()"));
  try {
    if (!GUI::SecurityQuery(this, tr("Pinsel Einstellungen"),
                            tr("Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?"), tr("Ja"),
                            tr("Nein"), true, false))
      return;
    GUI::SPrompt prompt;
    prompt.eKind = GUI::EPromptKind::eOpenFile;
    prompt.pParent = this;
    prompt.strTitle = tr("Pinsel Einstellungen einladen");
    prompt.strValue = DialogFolder(m_Window.DialogFolders());
    prompt.strFilters = tr("Pinsel Einstellungen (*.%1)").arg(QStringLiteral("spb"));
    const GUI::SPromptAnswer answer = GUI::GuiServices().prompt().ask(prompt);
    if (!answer.bAccepted || answer.strText.isEmpty()) return;
    m_Window.DialogFolders().keepDialogFolder(answer.strText);
    if (LoadSePaBrushFile(answer.strText, *GetPaintParam(m_Window.Masks().Selected()))) UpdateControls();
  } catch (const std::exception& e) {
    GUI::ShowSystemError(e);
  }
}

// --- Window ---------------------------------------------------------------------------------

CSelectivePainter::CSelectivePainter(QWidget* parent, std::unique_ptr<IDialogFolderHost> folders)
    : CChildWindow(parent, QStringLiteral("selective_painter_window")),
      m_pFolders(std::move(folders)),
      m_pMasks(std::make_unique<CSePa_MaskContainer>()),
      m_pImages(std::make_unique<CSePa_ImageContainer>()) {
  m_pPainter = std::make_unique<CSePa_Painter>(
      *m_pMasks, [this] { return m_pPaintControls->GetPaintParam(m_pMasks->Selected()); });
  m_pPainter->m_pImages = m_pImages.get();
  m_pPainter->m_fnOrderEntry = [this](int kind, int row) { return m_pTypes->GetOrderEntry(kind, row); };
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  const QRect screen = GetScreenGeometry();
  resize(int(float(screen.width()) * 0.85f), int(float(screen.height()) * 0.85f));
  setWindowTitle(tr("Selektives Zeichnen"));

  auto* top = new QHBoxLayout(this);
  m_pView = new CSePa_Image(this);
  m_pView->setObjectName(QStringLiteral("sp_image"));
  m_pView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  m_pView->m_fScreenStep = GUI::ScreenSizeStep();
  m_pView->editMode = [this] { return m_pPainter->Mode(); };
  m_pCentral = new CSePa_CentralControls(m_pView, this);
  top->addWidget(m_pCentral, 1);
  auto* column = new QVBoxLayout();
  top->addLayout(column);
  const int panel = GUI::ScalePixels(300);

  auto* general = new QGroupBox(tr("Ansicht"), this);
  general->setFixedWidth(panel);
  auto* g = new QVBoxLayout(general);
  m_pRadar = new CSePa_Radar(general);
  m_pRadar->setObjectName(QStringLiteral("sp_navigator"));
  m_pRadar->setFixedHeight(GUI::ScalePixels(180));
  g->addWidget(m_pRadar);
  m_pZoomSlider = new GUI::CSlider(general, tr("Zoom"), tr("-"), tr("+"));
  g->addWidget(m_pZoomSlider);
  m_pZoom1To1Button = new QPushButton(tr("1:1"), general);
  m_pZoom1To1Button->setAutoDefault(false);
  g->addWidget(m_pZoom1To1Button);
  m_pDisplay = new CSePa_MaskDisplayControls(general);
  g->addWidget(m_pDisplay);
  column->addWidget(general);
  m_SidePanels.push_back(general);

  auto* masks = new QGroupBox(tr("Maske"), this);
  masks->setFixedWidth(panel);
  auto* m = new QVBoxLayout(masks);
  m_pEffectBox = new QComboBox(masks);
  m_pEffectBox->setObjectName(QStringLiteral("sp_effect"));
  for (const char* name : kEffectNames) m_pEffectBox->addItem(tr(name));
  m->addWidget(m_pEffectBox);
  // The effect masks' context menu: activating one or all painted masks.
  m_pEffectBox->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_pEffectBox, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    OnSubTypeContextMenu(m_pEffectBox->currentIndex(), m_pEffectBox->mapToGlobal(at));
  });
  m_pActiveButton = new QPushButton(tr("Maske aktiv"), masks);
  m_pActiveButton->setCheckable(true);
  m_pActiveButton->setAutoDefault(false);
  m_pActiveButton->setObjectName(QStringLiteral("sp_active"));
  m->addWidget(m_pActiveButton);
  m_pIntensitySlider = new GUI::CSlider(masks, tr("Intensität"), tr("-"), tr("+"));
  m_pIntensitySlider->setObjectName(QStringLiteral("sp_intensity"));
  m->addWidget(m_pIntensitySlider);
  m_pTypes = std::make_unique<CSePa_MaskTypes>(*m_pMasks);
  m_pParamControls = new CSePa_MaskParamControls(*m_pMasks, masks, m_pImages.get());
  m->addWidget(m_pParamControls);
  auto* ops = new QGridLayout();
  m->addLayout(ops);
  auto op = [&](QPushButton*& b, const char* text, const char* name, int row, int col) {
    b = new QPushButton(tr(text), masks);
    b->setAutoDefault(false);
    b->setObjectName(QLatin1String(name));
    ops->addWidget(b, row, col);
  };
  op(m_pUndoButton, "Rückgängig", "sp_undo", 0, 0);
  op(m_pRedoButton, "Wiederholen", "sp_redo", 0, 1);
  op(m_pCopyButton, "Kopieren", "sp_copy", 1, 0);
  op(m_pPasteButton, "Einfügen", "sp_paste", 1, 1);
  op(m_pInvertButton, "Invertieren", "sp_invert", 2, 0);
  op(m_pClearButton, "Löschen", "sp_clear", 2, 1);
  op(m_apSmoothButtons[0], "Leicht glätten", "sp_smooth_light", 3, 0);
  op(m_apSmoothButtons[1], "Stark glätten", "sp_smooth_strong", 3, 1);
  op(m_apSmoothButtons[2], "Sehr stark glätten", "sp_smooth_very_strong", 4, 0);
  op(m_pRemoveButton, "Maske entfernen", "sp_mask_remove", 4, 1);
  m_pRemoveButton->setIcon(QIcon::fromTheme(QStringLiteral("SP_RemoveMask")));
  m_pRemoveButton->setToolTip(tr("Entfernt die Maske mit allen Einstellungen"));
  op(m_apAIButtons[0], "KI Himmel", "sp_ai_sky", 5, 0);
  op(m_apAIButtons[1], "KI Tiefenkarte", "sp_ai_depth", 5, 1);
  op(m_apAIButtons[2], "KI Vordergrund", "sp_ai_foreground", 6, 0);
  op(m_apAIButtons[3], "KI Hintergrund", "sp_ai_background", 6, 1);
  op(m_pLoadMaskButton, "Maske aus Bild", "sp_mask_load", 7, 0);
  op(m_pSaveMaskButton, "Maske speichern", "sp_mask_save", 7, 1);
  op(m_pGradientButton, "Verlauf hinzufügen", "sp_mask_gradient", 8, 0);
  op(m_pDepthMapButton, "Tiefenkarte übernehmen", "sp_mask_depthmap", 8, 1);
  m_pGradientDialog = new CGradientDialog(this);
  column->addWidget(masks);
  m_SidePanels.push_back(masks);

  auto* paint = new QGroupBox(tr("Pinsel"), this);
  paint->setFixedWidth(panel);
  auto* p = new QVBoxLayout(paint);
  m_pPaintControls = new CSePa_PaintControls(*this, paint);
  p->addWidget(m_pPaintControls);
  column->addWidget(paint);
  m_SidePanels.push_back(paint);
  column->addStretch(1);

  auto* finish = new QHBoxLayout();
  column->addLayout(finish);
  m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
  m_pCancelButton->setObjectName(QStringLiteral("sp_cancel"));
  m_pAcceptButton = new QPushButton(tr("Übernehmen"), this);
  m_pAcceptButton->setObjectName(QStringLiteral("sp_accept"));
  for (QPushButton* b : {m_pCancelButton, m_pAcceptButton}) {
    b->setAutoDefault(false);
    finish->addWidget(b);
  }
  GUI::CScreenFit::SetActionRow(*this, finish);
  // The side panels become tabs of their titles on a screen too low for them.
  std::vector<GUI::CScreenFit::SPanel> panels;
  for (QWidget* panel : m_SidePanels) panels.push_back({panel, nullptr, {}});
  GUI::CScreenFit::AddPanels(*this, column, panels, GUI::CScreenFit::EArrange::eTabs);

  connect(m_pView, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
  connect(m_pCentral, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
  connect(m_pCentral, &CSePa_CentralControls::SigStopPainting, m_pPaintControls,
          &CSePa_PaintControls::OnStopPainting);
  connect(m_pCentral, &CSePa_CentralControls::SigZoomMin, m_pView, &CSePa_Image::OnZoomMin);
  connect(m_pView, &CSePa_Image::SigPressed, this, &CSelectivePainter::OnPressed);
  connect(m_pView, &CSePa_Image::SigReleased, this, &CSelectivePainter::OnReleased);
  connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
  // Back over the picture, the keys go to the active tool again, not to a
  // slider or a mask page the user left.
  connect(m_pView, &CSePa_Image::SigImageEntered, m_pPaintControls, &CSePa_PaintControls::OnRestoreEditFocus);
  connect(m_pMasks.get(), &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
  connect(m_pMasks.get(), &CSePa_MaskContainer::SigRecalculate, this, [this] { Recalculate(); });
  connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CSelectivePainter::OnZoom);
  connect(m_pZoom1To1Button, &QPushButton::clicked, m_pView, &CSePa_Image::OnZoom1To1);
  connect(m_pDisplay, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
  connect(m_pDisplay, &CSePa_MaskDisplayControls::SigColorChanged, this, [this](int index) {
    m_pMasks->SetOverlayColorIndex(index);
    m_pMasks->RefreshOverlay();
  });
  connect(m_pView, &CSePa_Image::SigSetZoomAera, m_pRadar, &CSePa_Radar::OnSetZoomAera);
  connect(m_pRadar, &CSePa_Radar::SigSetZoomCenter, m_pView, &CSePa_Image::OnSetZoomCenter);
  connect(m_pRadar, &CSePa_Radar::SigWheel, m_pView, &CSePa_Image::OnWheel);
  connect(m_pRadar, &CSePa_Radar::SigUpdate, this, &CSelectivePainter::OnUpdate);
  connect(m_pLoadMaskButton, &QPushButton::clicked, this, [this] {
    if (m_pMaskFiles) ChangeMask([this] { return m_pMasks->LoadToSelectedMask(*m_pMaskFiles); });
  });
  connect(m_pGradientButton, &QPushButton::clicked, this, &CSelectivePainter::OnAddGradient);
  connect(m_pDepthMapButton, &QPushButton::clicked, this, [this] {
    if (m_pMaskFiles) ChangeMask([this] { return m_pMasks->CreateGetDepthmapToSelectedMask(*m_pMaskFiles); });
  });
  connect(m_pSaveMaskButton, &QPushButton::clicked, this, [this] {
    if (m_pMaskFiles) m_pMasks->SaveSelectedMask(*m_pMaskFiles);
  });
  connect(m_pEffectBox, &QComboBox::currentIndexChanged, this, &CSelectivePainter::OnEffectSelected);
  connect(m_pActiveButton, &QPushButton::toggled, this, &CSelectivePainter::OnActive);
  connect(m_pIntensitySlider, &GUI::CSlider::SigValueChanged, this, &CSelectivePainter::OnIntensity);
  connect(m_pUndoButton, &QPushButton::clicked, this, [this] {
    if (m_pMasks->UndoRedoSelectedMask(0)) Recalculate();
  });
  connect(m_pRedoButton, &QPushButton::clicked, this, [this] {
    if (m_pMasks->UndoRedoSelectedMask(1)) Recalculate();
  });
  connect(m_pCopyButton, &QPushButton::clicked, this, [this] {
    m_pMasks->CopySelectedMaskToClipboard();
    UpdateMaskButtons();
  });
  connect(m_pPasteButton, &QPushButton::clicked, this,
          [this] { ChangeMask([this] { return m_pMasks->PasteToSelectedMask(0); }); });
  connect(m_pInvertButton, &QPushButton::clicked, this,
          [this] { ChangeMask([this] { return m_pMasks->InvertSelectedMask(); }); });
  connect(m_pClearButton, &QPushButton::clicked, this,
          [this] { ChangeMask([this] { return m_pMasks->ClearSelectedMask(); }); });
  for (int level = 0; level < 3; ++level)
    connect(m_apSmoothButtons[size_t(level)], &QPushButton::clicked, this,
            [this, level] { ChangeMask([this, level] { return m_pMasks->SmoothSelectedMask(level); }); });
  using AIFill = bool (CSePa_MaskContainer::*)(ISePa_AIMasks&);
  const AIFill fills[4] = {&CSePa_MaskContainer::CreateAIMaskSkyToSelectedMask,
                           &CSePa_MaskContainer::CreateAIMaskDepthmapToSelectedMask,
                           &CSePa_MaskContainer::CreateAIMaskForegroundToSelectedMask,
                           &CSePa_MaskContainer::CreateAIMaskBackgroundToSelectedMask};
  for (int i = 0; i < 4; ++i)
    connect(m_apAIButtons[size_t(i)], &QPushButton::clicked, this, [this, fill = fills[i]] {
      if (m_pAIMasks) ChangeMask([this, fill] { return ((*m_pMasks).*fill)(*m_pAIMasks); });
    });
  connect(m_pRemoveButton, &QPushButton::clicked, this, &CSelectivePainter::OnRemove);
  connect(m_pAcceptButton, &QPushButton::clicked, this, &CSelectivePainter::OnClose);
  connect(m_pCancelButton, &QPushButton::clicked, this, &CSelectivePainter::reject);

  // The parameter pages of composite and texture masks, and the texture
  // selector and colour wheel they open in the centre.
  connect(m_pParamControls, &CSePa_MaskParamControls::SigRecalculate, this, [this] { Recalculate(); });
  connect(m_pParamControls, &CSePa_MaskParamControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
  connect(m_pParamControls, &CSePa_MaskParamControls::SigSelectTexture, m_pCentral,
          &CSePa_CentralControls::OnOpenSelector);
  connect(m_pParamControls, &CSePa_MaskParamControls::SigOpenColorWheel, m_pCentral,
          &CSePa_CentralControls::OnOpenColorWheel);
  connect(m_pCentral->Selector(), &CSePa_Selector::SigTextureSelect, m_pParamControls,
          &CSePa_MaskParamControls::TXT_OnSelect);
  connect(this, &CSelectivePainter::SigResetSelector, m_pCentral, &CSePa_CentralControls::OnResetSelector);
}

void CSelectivePainter::SetCompositeFiles(ISePa_CompositeFiles* files) { m_pParamControls->m_pFiles = files; }

void CSelectivePainter::SetTextures(ISePa_Textures* textures) { m_pCentral->Selector()->m_pTextures = textures; }

void CSelectivePainter::OnSubTypeContextMenu(int row, QPoint global) {
  const int type = 0;
  const std::vector<SSePa_MenuEntry> entries = m_pTypes->ContextMenuEntries(type, row, m_pEffectBox->count());
  if (entries.empty()) return;
  QMenu menu(this);
  for (const SSePa_MenuEntry& e : entries) {
    QAction* a = menu.addAction(QIcon::fromTheme(QString::fromLatin1(e.icon)),
                                QCoreApplication::translate("CSePa_MaskControls", e.text));
    a->setData(e.iNumber);
    a->setVisible(e.bVisible);
    a->setEnabled(e.bEnabled);
  }
  menu.adjustSize();
  QAction* chosen = menu.exec(QPoint(global.x(), global.y() - menu.height()));
  if (!chosen) return;
  m_pTypes->RunMenuAction(type, row, chosen->data().toInt(), [this](const QString& name) {
    return GUI::GetText(this, QCoreApplication::translate("CSePa_MaskControls", "Maske umbenennen"),
                        QCoreApplication::translate("CSePa_MaskControls", "Vergeben sie einen neuen Namen:"), name,
                        QCoreApplication::translate("CSePa_MaskControls", "OK"),
                        QCoreApplication::translate("CSePa_MaskControls", "Abbrechen"));
  });
  m_pMasks->RefreshOverlay();
  Recalculate();
  UpdateMaskButtons();
}

CSelectivePainter::~CSelectivePainter() = default;

bool CSelectivePainter::Prepare(const uint16_t* image, int width, int height) {
  if (!image || width < 1 || height < 1) return false;
  try {
    m_Image.assign(image, image + size_t(width) * size_t(height) * 3);
  } catch (const std::bad_alloc&) {
    return false;
  }
  m_iWidth = width;
  m_iHeight = height;
  // The masks keep their resolution while the picture keeps its size; a
  // picture of another size starts with empty masks.
  if (!m_pMasks->IsReady() || m_pMasks->MaskWidth() != width || m_pMasks->MaskHeight() != height) {
    if (!m_pMasks->Allocate(width, height)) return false;
  }
  // The composite pictures have the masks' resolution.
  m_pImages->SetSize(width, height);
  if (!m_pPainter->SetImage(m_Image.data(), width, height)) return false;
  m_pView->SetSource(m_pPainter->Result(), width, height);
  m_pView->SetOverlay(&m_pMasks->OverlayImage(), m_pDisplay->EffectiveOpacity());
  m_pMasks->SetOverlayColorIndex(m_pDisplay->ColorIndex());
  m_pMasks->OnSelectMask(CSePa_MaskDescription(0, uint32_t(std::max(0, m_pEffectBox->currentIndex()))));
  m_pView->UpdateImage();
  // The navigator shows the picture the painter works on, without its effects.
  m_pRadar->SetSource(m_Image.data(), width, height);
  m_pRadar->UpdateImage();
  m_pRadar->OnSetZoomAera(m_pView->VisibleRect());
  return true;
}

bool CSelectivePainter::Show(const uint16_t* image, int width, int height) {
  bool result = false;
  if (Prepare(image, width, height)) {
    Snapshot();
    m_bRunning = true;
    m_pView->OnZoomMin();
    result = GUI::CDialog::Show() == GUI::eACCEPTED;
    m_bRunning = false;
    if (!result) RestoreSnapshot();
    m_pPaintControls->OnStopPainting();
  }
  m_Saved.clear();
  m_pPainter->SetImage(nullptr, 0, 0);
  m_pView->SetSource(nullptr, 0, 0);
  m_pRadar->SetSource(nullptr, 0, 0);
  m_Image = {};
  Say(QStringLiteral("CSelectivePainter::Show() -> Return value: %1").arg(result ? 1 : 0));
  return result;
}

void CSelectivePainter::Snapshot() {
  m_Saved.clear();
  for (uint32_t p = 0; p < 15; ++p) {
    const TSePa_MaskBuffer& b = m_pMasks->GetMaskBuffer(CSePa_MaskDescription(0, p));
    m_Saved.push_back({b.data, b.pState ? *b.pState : SSePa_MaskState()});
  }
}

void CSelectivePainter::RestoreSnapshot() {
  for (uint32_t p = 0; p < 15 && p < m_Saved.size(); ++p) {
    TSePa_MaskBuffer& b = m_pMasks->GetMaskBuffer(CSePa_MaskDescription(0, p));
    if (b.data.size() == m_Saved[p].data.size()) b.data = m_Saved[p].data;
    if (b.pState) *b.pState = m_Saved[p].state;
  }
}

void CSelectivePainter::Reset() {
  m_pMasks->Release();
  m_pImages->Release();
  m_pParamControls->ResetParamPreviews();
  m_Saved.clear();
}

bool CSelectivePainter::HasEffects() { return m_pPainter->HasActiveMasks(); }

std::function<bool(uint16_t*, int, int)> CSelectivePainter::paintFunction() {
  const QPointer<CSelectivePainter> alive(this);
  return [alive](uint16_t* image, int width, int height) { return alive && alive->ApplyTo(image, width, height); };
}

bool CSelectivePainter::ApplyTo(uint16_t* image, int width, int height) {
  if (m_bSuspended || m_bRunning) return false;
  return m_pPainter->ApplyTo(image, width, height);
}

void CSelectivePainter::OnClose() { accept(); }

void CSelectivePainter::reject() { CChildWindow::reject(); }

template <typename F>
void CSelectivePainter::ChangeMask(F change) {
  m_pMasks->ClearUndoRedo(true);
  if (change()) Recalculate();
  UpdateMaskButtons();
}

void CSelectivePainter::Recalculate() {
  if (!m_pPainter->Result()) return;
  m_pPainter->CalcResult(SSePa_BrushArea());
  OnUpdate(1);
}

void CSelectivePainter::UpdateMaskButtons() {
  const bool valid = m_pMasks->HasValidSelection();
  m_pParamControls->UpdateFromSelectedMask();
  m_pUndoButton->setEnabled(m_pMasks->CanUndoRedo(0));
  m_pRedoButton->setEnabled(m_pMasks->CanUndoRedo(1));
  m_pPasteButton->setEnabled(m_pMasks->CanPaste());
  for (QPushButton* b : m_apAIButtons) b->setEnabled(valid && m_pAIMasks != nullptr);
  m_pLoadMaskButton->setEnabled(valid && m_pMaskFiles != nullptr);
  m_pSaveMaskButton->setEnabled(valid && m_pMaskFiles != nullptr);
  m_pGradientButton->setEnabled(valid && m_pMaskFiles != nullptr);
  m_pDepthMapButton->setEnabled(valid && m_pMaskFiles != nullptr);
  for (QPushButton* b : {m_pCopyButton, m_pInvertButton, m_pClearButton, m_apSmoothButtons[0],
                         m_apSmoothButtons[1], m_apSmoothButtons[2]})
    b->setEnabled(valid);
  const TSePa_MaskBuffer& b = m_pMasks->GetMaskBuffer(m_pMasks->Selected());
  m_pRemoveButton->setEnabled(valid && b.pState && b.pState->bHasContent);
  const QSignalBlocker blockActive(m_pActiveButton);
  m_pActiveButton->setEnabled(valid);
  m_pActiveButton->setChecked(b.pState && b.pState->bActive);
  m_pIntensitySlider->SetRelativeValue(b.pState ? b.pState->fIntensity : 0.0f, true);
}

void CSelectivePainter::OnUpdate(quint32 flags) {
  const int mode = m_pPainter->Mode();
  bool changed = false;
  if (mode >= 1 && mode <= 5 && (flags & 4u)) {
    const QPoint at = m_pView->GetImagePos(m_pView->Cursor());
    m_pPainter->PreviewBrush(m_pView->Cursor(), at);
    if (m_pPainter->PaintStroke()) {
      m_pPainter->CalcResult(m_pPainter->BrushArea());
      changed = true;
    }
  }
  if (mode == 6 && (flags & 8u)) m_pPainter->PickMask(m_pView->GetImagePos(m_pView->Cursor()), true);
  if ((flags & 1u) || changed) m_pView->UpdateImage();
  m_pView->SetBrushDiameter(int(m_pPaintControls->GetPaintParam(m_pMasks->Selected())->ToBrush().uiDiameter));
  m_pView->SetOverlay(mode == 6 && !m_pMasks->PickOverlayImage().isNull() ? &m_pMasks->PickOverlayImage()
                                                                          : &m_pMasks->OverlayImage(),
                      m_pDisplay->EffectiveOpacity());
  if (flags & 2u) m_pRadar->UpdateImage();
  m_pRadar->update();
  m_pDisplay->Update();
  m_pView->update();
  {
    const QSignalBlocker block(m_pZoomSlider);
    m_pZoomSlider->SetRelativeValue(m_pView->GetRelativeZoom(), true);
  }
  m_pPaintControls->UpdateControls();
  if (flags & 16u) {
    m_pParamControls->UpdateImageParam();
    m_pParamControls->UpdateTextureParam();
  }
  UpdateMaskButtons();
  // The side panels work on the image view only.
  const bool onView = mode != 7 && m_pCentral->Page() == 0;
  for (QWidget* panel : m_SidePanels) panel->setEnabled(onView);
}

void CSelectivePainter::OnEffectSelected(int index) {
  m_pPaintControls->OnStopPainting();
  m_pMasks->OnSelectMask(CSePa_MaskDescription(0, uint32_t(std::max(0, index))));
}

void CSelectivePainter::OnActive(bool on) {
  if (!m_pMasks->HasValidSelection()) return;
  TSePa_MaskBuffer& b = m_pMasks->GetMaskBuffer(m_pMasks->Selected());
  if (!b.pState) return;
  b.pState->bActive = on;
  m_pMasks->RefreshOverlay();
  Recalculate();
}

void CSelectivePainter::OnIntensity() {
  if (!m_pMasks->HasValidSelection()) return;
  TSePa_MaskBuffer& b = m_pMasks->GetMaskBuffer(m_pMasks->Selected());
  if (!b.pState) return;
  b.pState->fIntensity = std::clamp(m_pIntensitySlider->GetRelativeValue(), 0.0f, 1.0f);
  Recalculate();
}

void CSelectivePainter::OnZoom() { m_pView->SetRelativeZoom(m_pZoomSlider->GetRelativeValue()); }

void CSelectivePainter::OnPressed(QPoint at) {
  (void)at;
  const int mode = m_pPainter->Mode();
  if (mode >= 1 && mode <= 5) {
    // One undo point per stroke.
    m_pMasks->ClearUndoRedo(true);
    m_pPainter->SetStrokeState(1);
    OnUpdate(4 | 32);
  } else if (mode == 6) {
    m_pMasks->ClearUndoRedo(true);
    m_pPainter->SetStrokeState(2);
    m_pPainter->PickMask(m_pView->GetImagePos(m_pView->Cursor()), false);
    m_pPainter->SetStrokeState(0);
    Recalculate();
  }
}

void CSelectivePainter::OnAddGradient() {
  Say(QStringLiteral("CSePa_MaskControls::OnAddGradient()"));
  if (!m_pMaskFiles || !m_pMasks->HasValidSelection()) return;
  m_pGradientDialog->m_iSelectedItem = 0;
  if (m_pGradientDialog->Show() != GUI::eACCEPTED) return;
  const int gradient = m_pGradientDialog->m_iSelectedItem;
  ChangeMask([this, gradient] { return m_pMasks->AddGradientToSelectedMask(gradient, *m_pMaskFiles); });
}

void CSelectivePainter::OnRemove() {
  if (!m_pMasks->HasValidSelection()) return;
  const CSePa_MaskDescription selected = m_pMasks->Selected();
  TSePa_MaskBuffer& b = m_pMasks->GetMaskBuffer(selected);
  if (!b.pState) return;
  const bool primary = b.pState->bPrimary != 0;
  const QString text =
      primary ? QCoreApplication::translate("CSePa_MaskControls",
                                            "Soll die Maske inklusive aller Einstellungen gelöscht werden?")
              : QCoreApplication::translate("CSePa_MaskControls",
                                            "Soll die untergeordnete Maske wirklich gelöscht werden?");
  if (!GUI::SecurityQuery(this, QCoreApplication::translate("CSePa_MaskControls", "Maske Löschen"), text,
                          QCoreApplication::translate("CSePa_MaskControls", "Ja"),
                          QCoreApplication::translate("CSePa_MaskControls", "Nein"), true, true))
    return;
  m_pParamControls->RemoveImage();
  m_pParamControls->ResetParamPreviews();
  // The history may hold this mask's pixels: it goes with the mask.
  m_pMasks->ResetUndoRedo();
  m_pMasks->ClearSelectedMask();
  b.pState->Reset();
  // Subordinate masks take their parameters from the primary one.
  if (primary) m_pMasks->GetMaskParam(selected).Reset();
  Recalculate();
  UpdateMaskButtons();
}

void CSelectivePainter::OnReleased() {
  if (m_pPainter->StrokeState() == 1) {
    m_pPainter->SetStrokeState(0);
    Recalculate();
  }
}

SToolRow SelectivePainterToolRow() {
  SToolRow row;
  // Built without a step of its own.
  row.id = "selective_painter_window";
  row.create = [](const SToolContext& c) {
    auto* painter = new CSelectivePainter(c.parent, c.services.dialogFolders());
    // The program's AI masks, mask and picture files and user textures,
    // living as long as the painter.
    struct SLinks : QObject {
      SLinks(QObject* owner, std::unique_ptr<ISePa_ProgramLinks> l) : QObject(owner), links(std::move(l)) {}
      std::unique_ptr<ISePa_ProgramLinks> links;
    };
    auto* links = new SLinks(painter, c.services.selectivePainterLinks());
    painter->m_pAIMasks = links->links.get();
    painter->m_pMaskFiles = links->links.get();
    painter->SetCompositeFiles(links->links.get());
    struct STextureLinks : QObject, CSePa_UserTextureLinks {
      STextureLinks(QObject* owner, CUserTextures& t, std::unique_ptr<ISePa_TextureDialogs> d, QWidget* parent)
          : QObject(owner), CSePa_UserTextureLinks(t, std::move(d), parent) {}
    };
    painter->SetTextures(
        new STextureLinks(painter, c.services.userTextures(), c.services.textureDialogs(), painter));
    c.views.selectivePainter = painter;
    return SToolWindow{painter, painter};
  };
  row.reset = eForgetSeries;
  return row;
}
