#include "windows/stencil/stencil_painter.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "core/taskpool.h"
#include "image/display.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/messagebox.h"
#include "kit/opacity.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/sectionframes.h"
#include "kit/slider.h"
#include "kit/tooltip.h"
#include "operators/masks/stencil_search.h"
#include "operators/masks/stencils.h"
#include "progress/progress.h"
#include "progress/progress_scope.h"
#include "util/desktop_utils.h"
#include "windows/common/shortcut_manager.h"
#include "windows/stencil/stencil_view.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {

constexpr int kRecalcStep = 19;
const QString kGroove = QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf");
const QString kExtension = QStringLiteral("sec");

void Say(const QString& line) {
  std::printf("%s\n", line.toLocal8Bit().constData());
  std::fflush(stdout);
}

int S(int n) { return GUI::ScaleToScreen(n, 1.0f); }

struct SMove {
  int dx, dy;
};
constexpr SMove kMoves[12] = {{-1, 0}, {1, 0}, {0, -1},  {0, 1},  {-5, 0},  {5, 0},
                              {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};

void SetOpacity(GUI::CSlider* slider, float opacity) { slider->SetOpacity(opacity); }

}  // namespace

CStencilPainter::CStencilPainter(QWidget* parent, std::unique_ptr<IDialogFolderHost> folders)
    : CChildWindow(parent, QStringLiteral("stencil_painter_window")), m_pFolders(std::move(folders)) {
  qRegisterMetaType<CStencilPainter::EQualities>("CStencilPainter::EQualities");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  const QRect screen = GetScreenGeometry();
  m_iFixedWidth = int(float(screen.width()) * 0.85f);
  m_iFixedHeight = int(float(screen.height()) * 0.85f);
  setFixedSize(m_iFixedWidth, m_iFixedHeight);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setWindowTitle(tr("Stencil Painter"));

  const int P = S(40) + 4 * S(76);
  const int I = P - S(20);
  const QSize small(S(34), S(34)), wide(S(76), S(34));
  auto button = [&](auto* b, const char* icon, const char* tip, QSize size, bool checkable, const char* name) {
    b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    b->setToolTip(GUI::ToolTip("CStencilPainter", tip));
    b->setFixedSize(size);
    b->setCheckable(checkable);
    b->setAutoDefault(false);
    b->setObjectName(QLatin1String(name));
    return b;
  };

  auto* top = new QHBoxLayout(this);
  top->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  auto* left = new QVBoxLayout();
  top->addLayout(left);
  m_pView = new CStencilLabel(this);
  m_pView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  left->addWidget(m_pView);
  connect(m_pView, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
  connect(m_pView, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil,
          Qt::DirectConnection);
  connect(m_pView, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
  connect(m_pView, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap, Qt::DirectConnection);
  top->addSpacing(GUI::ScalePixels(3));
  auto* column = new QVBoxLayout();
  top->addLayout(column);

  // General elements: navigator, zoom, detail view, stencil and source switches.
  auto* general = new QGroupBox(tr("Allgemeine Elemente"), this);
  general->setFixedWidth(P);
  auto* g = new QVBoxLayout(general);
  m_pRadar = new CStencilPainterRadarLabel(this, m_pView);
  m_pRadar->setFixedSize(I, GUI::RoundHalfAway(double(I) * double(m_iFixedHeight) / double(m_iFixedWidth)));
  g->addWidget(m_pRadar);
  connect(m_pRadar, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pView, &CStencilLabel::OnSetZoomCenter);
  connect(m_pRadar, &CStencilPainterRadarLabel::SigWheel, m_pView, &CStencilLabel::OnWheel);
  m_pZoomSlider = new GUI::CSlider(general, tr("Zoom"), tr("-"), tr("+"));
  m_pZoomSlider->setObjectName(QStringLiteral("stencil_zoom"));
  m_pZoomSlider->SetSliderResetValue(0);
  m_pZoomSlider->SetTracking(true);
  m_pZoomSlider->setToolTip(GUI::ToolTip("CStencilPainter", "tooltip Stencil Window Zoom"));
  connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
  g->addWidget(m_pZoomSlider);
  g->addSpacing(20);
  auto* variationRow = new QHBoxLayout();
  g->addLayout(variationRow);
  m_pVariationButton = button(new GUI::CPushButton(general), "StencilShowVariation",
                              "tooltip Stencil Window Show Variation", small, true, "stencil_variation");
  connect(m_pVariationButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
  variationRow->addWidget(m_pVariationButton);
  m_pVariationSlider = new HDRSlider(general, QString(), tr("-"), tr("+"), QString(), 0, 100, false);
  m_pVariationSlider->setObjectName(QStringLiteral("stencil_variation_intensity"));
  m_pVariationSlider->setGrooveGradient(kGroove);
  m_pVariationSlider->setFixedWidth(I - 2 * S(34));
  m_pVariationSlider->setSpinBoxVisible(false);
  m_pVariationSlider->setRelativeDefaultValue(0.5f);
  m_pVariationSlider->setRelativeValue(0.5f);
  m_pVariationSlider->setToolTip(GUI::ToolTip("CStencilPainter", "tooltip Stencil Window Variation Intensity"));
  connect(m_pVariationSlider, &HDRSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
  variationRow->addWidget(m_pVariationSlider);
  g->addSpacing(4);
  auto* switchRow = new QHBoxLayout();
  g->addLayout(switchRow);
  m_pStencilActiveButton = button(new GUI::CPushButton(general), "StencilActive",
                                  "tooltip Stencil Window Stencil Active", wide, true, "stencil_active");
  connect(m_pStencilActiveButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
  switchRow->addWidget(m_pStencilActiveButton);
  m_pShowSourcesButton = button(new GUI::CPushButton(general), "StencilShowSources",
                                "tooltip Stencil Window Show Sources", wide, true, "stencil_show_sources");
  connect(m_pShowSourcesButton, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
  switchRow->addWidget(m_pShowSourcesButton);
  column->addWidget(general);

  // Matching quality.
  m_pParameterGroup = new GUI::COpacityGroupBox(this);
  m_pParameterGroup->setTitle(tr("Stencil Parameter"));
  m_pParameterGroup->setFixedWidth(P);
  auto* q = new QVBoxLayout(m_pParameterGroup);
  m_pQualityBox = new GUI::CComboBox(m_pParameterGroup, false);
  m_pQualityBox->setObjectName(QStringLiteral("stencil_quality"));
  const char* qualities[] = {"StencilQualityFast", "StencilQualityGood", "StencilQualityExcellent",
                             "StencilQualityWiderange", "StencilQualityUltrawiderange"};
  for (int k = 0; k < 5; ++k) m_pQualityBox->addItem(tr(qualities[k]), QVariant::fromValue(EQualities(k)));
  m_pQualityBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
  m_pQualityBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_pQualityBox->setMaxVisibleItems(5);
  m_pQualityBox->setToolTip(GUI::ToolTip("CStencilPainter", "tooltip Stencil Window Qualities"));
  m_pQualityBox->SetCurrentIndex(m_iQuality, true);
  connect(m_pQualityBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &CStencilPainter::OnQualitySelected);
  q->addWidget(m_pQualityBox);
  column->addWidget(m_pParameterGroup);

  // New stencils.
  m_pNewGroup = new GUI::COpacityGroupBox(this);
  m_pNewGroup->setTitle(QStringLiteral("Placeholder"));
  m_pNewGroup->setFixedWidth(P);
  auto* n = new QVBoxLayout(m_pNewGroup);
  auto* newRow = new QHBoxLayout();
  n->addLayout(newRow);
  m_pNewButton = button(new GUI::COpacityPushButton(m_pNewGroup), "StencilNew",
                        "tooltip Stencil Window New Stencil", small, true, "stencil_new");
  connect(m_pNewButton, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
  newRow->addWidget(m_pNewButton);
  m_pNewSizeSlider = new GUI::CSlider(m_pNewGroup, tr("Größe"), tr("-"), tr("+"));
  m_pNewSizeSlider->setObjectName(QStringLiteral("stencil_new_size"));
  m_pNewSizeSlider->SetGrooveColors(kGroove);
  m_pNewSizeSlider->setFixedWidth(I - 2 * S(34));
  m_pNewSizeSlider->SetRelativeResetValue(StencilRadiusToRelative(SStencil().fRadiusRel));
  m_pNewSizeSlider->SetTracking(true);
  m_pNewSizeSlider->setToolTip(GUI::ToolTip("CStencilPainter", "tooltip Stencil Window New Stencil Size"));
  connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
  newRow->addWidget(m_pNewSizeSlider);
  auto* allRow = new QHBoxLayout();
  n->addLayout(allRow);
  m_pRecalcAllButton = button(new GUI::COpacityPushButton(m_pNewGroup), "StencilRecalcAll",
                              "tooltip Stencil Window Recalc All", wide, false, "stencil_recalc_all");
  connect(m_pRecalcAllButton, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
  allRow->addWidget(m_pRecalcAllButton);
  m_pDeleteAllButton = button(new GUI::COpacityPushButton(m_pNewGroup), "StencilDeleteAll",
                              "tooltip Stencil Window Delete All", wide, false, "stencil_delete_all");
  connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
  allRow->addWidget(m_pDeleteAllButton);
  column->addWidget(m_pNewGroup);

  // The selected stencil.
  m_pSelectedGroup = new GUI::COpacityGroupBox(this);
  m_pSelectedGroup->setTitle(tr("Selektierter Bereich"));
  m_pSelectedGroup->setFixedWidth(P);
  auto* s = new QVBoxLayout(m_pSelectedGroup);
  m_pSelectedSizeSlider = new GUI::CSlider(m_pSelectedGroup, tr("Größe"), tr("-"), tr("+"));
  m_pSelectedSizeSlider->setObjectName(QStringLiteral("stencil_selected_size"));
  m_pSelectedSizeSlider->SetGrooveColors(kGroove);
  m_pSelectedSizeSlider->setFixedWidth(I);
  m_pSelectedSizeSlider->SetRelativeResetValue(StencilRadiusToRelative(SStencil().fRadiusRel));
  m_pSelectedSizeSlider->SetTracking(true);
  m_pSelectedSizeSlider->setToolTip(GUI::ToolTip("CStencilPainter", "tooltip Stencil Window Stencil Size"));
  connect(m_pSelectedSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
  connect(m_pSelectedSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
  s->addWidget(m_pSelectedSizeSlider);
  auto* selectedRow = new QHBoxLayout();
  s->addLayout(selectedRow);
  m_pBestMatchButton = button(new GUI::COpacityPushButton(m_pSelectedGroup), "StencilBestMatch",
                              "tooltip Stencil Window Best Match", wide, false, "stencil_best_match");
  connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
  selectedRow->addWidget(m_pBestMatchButton);
  m_pDeleteButton = button(new GUI::COpacityPushButton(m_pSelectedGroup), "StencilDelete",
                           "tooltip Stencil Window Delete", wide, false, "stencil_delete");
  connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
  selectedRow->addWidget(m_pDeleteButton);
  column->addWidget(m_pSelectedGroup);
  column->addItem(new QSpacerItem(P - S(20), 1, QSizePolicy::Fixed, QSizePolicy::Expanding));

  // Exchange files.
  auto* exchange = new QGroupBox(tr("Datenaustausch"), this);
  exchange->setFixedWidth(P);
  auto* e = new QHBoxLayout(exchange);
  auto fileButton = [&](const QString& text, const char* icon, const char* tip, const char* name) {
    auto* b = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(icon)), text, exchange);
    b->setObjectName(QLatin1String(name));
    b->setFixedHeight(S(34));
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setToolTip(GUI::ToolTip("CStencilPainter", tip));
    b->setAutoDefault(false);
    return b;
  };
  m_pExportButton = fileButton(tr("Export"), "Stencil_Export", "tooltip Stencil Window Export", "stencil_export");
  connect(m_pExportButton, &QPushButton::clicked, this, &CStencilPainter::OnExport);
  e->addWidget(m_pExportButton);
  e->addSpacing(20);
  m_pImportButton = fileButton(tr("Import"), "Stencil_Import", "tooltip Stencil Window Import", "stencil_import");
  connect(m_pImportButton, &QPushButton::clicked, this, &CStencilPainter::OnImport);
  e->addWidget(m_pImportButton);
  column->addWidget(exchange);

  auto* finishFrame = new GUI::CGlobalSectionFrame(this);
  finishFrame->setFixedWidth(P);
  auto* f = new QHBoxLayout(finishFrame);
  m_pFinishButton = new QPushButton(tr("Beenden"), finishFrame);
  m_pFinishButton->setObjectName(QStringLiteral("stencil_finish"));
  m_pFinishButton->setFixedSize(I, S(34));
  m_pFinishButton->setToolTip(GUI::ToolTip("CStencilPainter", "tooltip Stencil Window Finish"));
  m_pFinishButton->setAutoDefault(false);
  connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
  f->addWidget(m_pFinishButton);
  column->addWidget(finishFrame);
  GUI::CScreenFit::SetActionRow(*this, finishFrame);

  Clear();
}

CStencilPainter::~CStencilPainter() { ReleaseBuffers(); }

// --- Hooks -----------------------------------------------------------------------------------

unsigned CStencilPainter::GetStencilCount() const { return m_pView->GetStencilCount(); }
const SStencil& CStencilPainter::GetStencil(unsigned i) { return m_pView->GetStencil(i); }
void CStencilPainter::SetStencil(unsigned i, const SStencil& stencil) { m_pView->SetStencil(i, stencil); }
const SStencilList* CStencilPainter::GetStencils() { return m_pView->GetStencils(); }

void CStencilPainter::Clear() {
  m_pView->ResetStencils();
  m_fVariationIntensity = 0.5f;
  m_Template = SStencil();
  m_bVariation = false;
  m_pVariationButton->SetChecked(false, true);
  m_bStencilsOn = true;
  m_pStencilActiveButton->SetChecked(true, true);
  m_bShowSources = false;
  m_pShowSourcesButton->SetChecked(false, true);
  m_pView->ResetView();
  m_bPixmapsDirty = true;
  m_bNewStencilMode = false;
  m_pNewButton->SetChecked(false, true);
  UpdateControls();
}

void CStencilPainter::SetImageForView(const uint16_t* image, int width, int height) {
  m_pImage = image;
  m_iWidth = image ? width : 0;
  m_iHeight = image ? height : 0;
}

// --- Showing --------------------------------------------------------------------------------

bool CStencilPainter::Show(const uint16_t* image, int width, int height) {
  bool result = false;
  if (image && width > 0 && height > 0) {
    if (AllocateBuffers(width, height)) {
      SetImageForView(image, width, height);
      result = GUI::CDialog::Show() != GUI::eCONTROLLED_CLOSED;
    }
    ReleaseBuffers();
    // The image is the caller's: nothing reads it after the run.
    SetImageForView(nullptr, 0, 0);
  }
  Say(QStringLiteral("CStencilPainter::Show() -> Return value: %1").arg(result ? 1 : 0));
  return result;
}

bool CStencilPainter::AllocateBuffers(int width, int height) {
  ReleaseBuffers();
  if (width <= 0 || height <= 0) return false;
  try {
    const uint64_t pixels = uint64_t(width) * uint64_t(height);
    m_WorkingCopy.tCreate(pixels * 3, Helper::eCP_ON_CREATE);
    m_Argb.tCreate(pixels, Helper::eCP_ON_CREATE);
  } catch (const std::exception&) {
    ReleaseBuffers();
    return false;
  }
  m_pPixmaps[0] = std::make_unique<SPixmapFromImage>();
  m_pPixmaps[1] = std::make_unique<SPixmapFromImage>();
  m_bBuffers = true;
  m_bPixmapsDirty = true;
  return true;
}

void CStencilPainter::ReleaseBuffers() {
  m_pPixmaps[0].reset();
  m_pPixmaps[1].reset();
  m_WorkingCopy.Destroy();
  m_Argb.Destroy();
  m_bBuffers = false;
}

const QPixmap* CStencilPainter::GetPixmap(int index) {
  if (index != 0 && index != 1) return nullptr;
  if (!m_bBuffers || !m_pPixmaps[0] || !m_pPixmaps[1] || !HasImage()) return nullptr;
  uint16_t* copy = m_WorkingCopy.HandleClearPolicy();
  uint32_t* argb = m_Argb.HandleClearPolicy();
  const size_t values = size_t(m_iWidth) * size_t(m_iHeight) * 3;
  if (!copy || !argb || m_WorkingCopy.capacity() < values) return nullptr;
  for (int k = 0; k < 2; ++k) {
    if (!m_bPixmapsDirty && !m_pPixmaps[k]->pixmap.isNull()) continue;
    std::copy(m_pImage, m_pImage + values, copy);
    if (k == 0) {
      if (m_bStencilsOn && !m_pView->IsCompare()) {
        const SStencilList* list = m_pView->GetStencils();
        MP_ApplyStencils(list->iCount, list->afValues[0], list->afValues[1], list->afValues[4], list->afValues[2],
                         list->afValues[3], m_iWidth, m_iHeight, copy, m_pImage);
      }
      if (m_bVariation) MP_CalcStencilDetailMap(m_fVariationIntensity, m_iWidth, m_iHeight, copy, copy);
    }
    MP_MT_ConvertRGB48ToARGB32(m_iWidth, m_iHeight, copy, argb);
    const QImage image(reinterpret_cast<const uchar*>(argb), m_iWidth, m_iHeight, m_iWidth * 4,
                       QImage::Format_ARGB32);
    m_pPixmaps[k]->setImage(&image);
  }
  m_bPixmapsDirty = false;
  return &m_pPixmaps[index]->pixmap;
}

// --- Refresh ---------------------------------------------------------------------------------

void CStencilPainter::OnUpdate() {
  m_pView->UpdateGeometry();
  // Without an image there are no pixel bounds to clamp to.
  if (HasImage()) m_pView->ClampAll(m_iWidth, m_iHeight);
  m_pView->update();
  m_pRadar->UpdateGeometry();
  m_pRadar->update();
  UpdateControls();
}

void CStencilPainter::UpdateControls() {
  const bool editable = m_pView->IsEditable();
  const unsigned n = GetStencilCount();
  const unsigned selected = m_pView->GetSelectedIndex();
  const bool hasSelection = editable && !m_bNewStencilMode && selected < unsigned(eMAX_STENCILS);
  m_pNewButton->setEnabled(editable && n < unsigned(eMAX_STENCILS));
  m_pNewSizeSlider->SetEnabled(editable && m_bNewStencilMode);
  m_pSelectedSizeSlider->SetEnabled(hasSelection);
  m_pDeleteButton->setEnabled(hasSelection);
  m_pBestMatchButton->setEnabled(hasSelection && !m_pView->Slots()[selected]->m_Stencil.bFindBestMatch);
  if (hasSelection)
    m_pSelectedSizeSlider->SetRelativeValue(
        StencilRadiusToRelative(m_pView->Slots()[selected]->m_Stencil.fRadiusRel), true);
  const float opacity = editable ? 1.0f : 0.25f;
  m_pZoomSlider->SetRelativeValue(m_pView->GetZoomFraction(), true);
  for (GUI::COpacityGroupBox* box : {m_pParameterGroup, m_pNewGroup, m_pSelectedGroup}) box->SetOpacity(opacity);
  for (GUI::COpacityPushButton* b :
       {m_pNewButton, m_pBestMatchButton, m_pDeleteButton, m_pRecalcAllButton, m_pDeleteAllButton})
    b->SetOpacity(opacity);
  SetOpacity(m_pNewSizeSlider, opacity);
  SetOpacity(m_pSelectedSizeSlider, opacity);
  m_pVariationSlider->setSliderEnabled(m_bVariation);
  {
    const bool blocked = m_pVariationSlider->blockSignals(true);
    m_pVariationSlider->setRelativeValue(m_fVariationIntensity);
    m_pVariationSlider->blockSignals(blocked);
  }
  m_pNewGroup->setTitle(tr("Korrektureinheiten") + QStringLiteral("  ") +
                        QString::asprintf("( %i/%i )", int(n), int(eMAX_STENCILS)));
  m_pNewSizeSlider->SetRelativeValue(StencilRadiusToRelative(m_Template.fRadiusRel), true);
  m_pRecalcAllButton->setEnabled(n > 0);
  m_pDeleteAllButton->setEnabled(n > 0);
  m_pExportButton->setEnabled(n > 0);
  m_pQualityBox->SetCurrentIndex(m_iQuality, true);
  UpdateShortcuts();
}

void CStencilPainter::UpdateShortcuts() {
  if (!m_bShortcutsCreated) return;
  const bool editable = m_pView->IsEditable();
  for (auto& [action, shortcut] : m_vShortcuts) {
    bool active = m_bMouseInside && editable;
    if (action == QLatin1String("zoomIn") || action == QLatin1String("zoomOut")) active = true;
    else if (action == QLatin1String("enableStencils")) active = m_bMouseInside;
    shortcut->blockSignals(!active);
  }
}

void CStencilPainter::SetShortcuts(CShortcutManager* manager) {
  if (!manager) return;
  manager->SetCategory(QStringLiteral("StencilPainter"));
  auto make = [&](const QString& action, int mode, const std::function<void()>& effect, bool repeat = true) {
    QShortcut* shortcut = manager->CreateShortcut(this, action, mode);
    if (!shortcut) return;
    const QString name = action + (mode == 1   ? QStringLiteral("+Shift")
                                   : mode == 2 ? QStringLiteral("+Ctrl")
                                               : QString());
    shortcut->setObjectName(name);
    shortcut->setAutoRepeat(repeat);
    shortcut->blockSignals(true);
    connect(shortcut, &QShortcut::activated, this, effect);
    m_vShortcuts.emplace_back(action, shortcut);
  };
  make(QStringLiteral("zoomIn"), 0, [this] { m_pView->OnZoomIn(); });
  make(QStringLiteral("zoomOut"), 0, [this] { m_pView->OnZoomOut(); });
  make(QStringLiteral("enableStencils"), 0, [this] { m_pStencilActiveButton->click(); });
  make(QStringLiteral("newStencil"), 0, [this] { m_pNewButton->click(); });
  make(QStringLiteral("deleteSelected"), 0, [this] { m_pDeleteButton->click(); });
  make(QStringLiteral("sizePlus"), 0, [this] { OnSizePlus(); });
  make(QStringLiteral("sizeMinus"), 0, [this] { OnSizeMinus(); });
  make(QStringLiteral("selectPrevious"), 0, [this] { OnSelectOther(0); });
  make(QStringLiteral("selectNext"), 0, [this] { OnSelectOther(1); });
  const char* moves[] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
  for (int mode = 0; mode < 3; ++mode)
    for (int k = 0; k < 4; ++k) {
      const int id = mode * 4 + k;
      make(
          QLatin1String(moves[k]), mode, [this, id] { OnMoveStencil(id); }, false);
    }
  m_bShortcutsCreated = true;
  UpdateShortcuts();
}

// --- Window state slots -----------------------------------------------------------------------

void CStencilPainter::OnSetNewStencil(bool on) {
  m_bNewStencilMode = on;
  m_pNewButton->SetChecked(on, true);
}

void CStencilPainter::OnCreatePixmap() { m_bPixmapsDirty = true; }

void CStencilPainter::OnZoomUpdated() {
  m_pView->SetZoomFraction(m_pZoomSlider->GetRelativeValue());
  OnUpdate();
}

void CStencilPainter::OnEnableVariation(bool on) {
  m_bVariation = on;
  m_bPixmapsDirty = true;
  OnUpdate();
}

void CStencilPainter::OnVariationIntensityUpdated() {
  m_fVariationIntensity = m_pVariationSlider->relativeValue();
  m_bPixmapsDirty = true;
  OnUpdate();
}

void CStencilPainter::OnEnableStencils(bool on) {
  m_bStencilsOn = on;
  m_bPixmapsDirty = true;
  OnUpdate();
}

void CStencilPainter::OnShowSources(bool on) {
  m_bShowSources = on;
  m_bPixmapsDirty = true;
  OnUpdate();
}

void CStencilPainter::OnNewStencil(bool on) {
  if (on) m_pView->ClearSelection();
  m_bNewStencilMode = on;
  OnUpdate();
}

void CStencilPainter::OnNewSizeUpdated() {
  m_Template.fRadiusRel = StencilRelativeToRadius(m_pNewSizeSlider->GetRelativeValue());
  OnUpdate();
}

void CStencilPainter::OnQualitySelected(int index) {
  Say(QStringLiteral("CStencilPainter::OnQualitySelected(): %1").arg(index));
  if (index >= 0 && index < m_pQualityBox->count()) m_iQuality = m_pQualityBox->itemData(index).toInt();
}

void CStencilPainter::OnSizePlus() {
  m_pNewSizeSlider->SingleStepPlus();
  m_pSelectedSizeSlider->SingleStepPlus();
}

void CStencilPainter::OnSizeMinus() {
  m_pNewSizeSlider->SingleStepMinus();
  m_pSelectedSizeSlider->SingleStepMinus();
}

void CStencilPainter::OnFinish() { accept(); }

// --- Stencil operations ---------------------------------------------------------------------

void CStencilPainter::SetSelectedSize(bool finished) {
  const unsigned s = m_pView->GetSelectedIndex();
  if (s >= unsigned(eMAX_STENCILS)) return;
  SStencilSlot& slot = *m_pView->Slots()[s];
  slot.m_Stencil.fRadiusRel = StencilRelativeToRadius(m_pSelectedSizeSlider->GetRelativeValue());
  slot.m_Stencil.bFindBestMatch = true;
  slot.m_bInUse = true;
  if (!finished) return;
  m_pView->FindBestMatch(s);
  m_pView->RematchDependants(s);
  m_pView->SortByRadius();
}

void CStencilPainter::SetSelectedBestMatch(bool toggle) {
  const unsigned s = m_pView->GetSelectedIndex();
  if (s >= unsigned(eMAX_STENCILS)) return;
  SStencilSlot& slot = *m_pView->Slots()[s];
  const bool on = toggle ? !slot.m_Stencil.bFindBestMatch : true;
  slot.m_Stencil.bFindBestMatch = on;
  slot.m_bInUse = true;
  if (!on) return;
  m_pView->FindBestMatch(s);
  m_pView->RematchDependants(s);
}

void CStencilPainter::OnSizeUpdated() {
  SetSelectedSize(false);
  OnUpdate();
}

void CStencilPainter::OnSizeUpdateFinished() {
  SetSelectedSize(true);
  OnUpdate();
}

void CStencilPainter::OnBestMatch() {
  SetSelectedBestMatch(false);
  OnUpdate();
}

void CStencilPainter::OnToggleBestMatch() {
  SetSelectedBestMatch(true);
  OnUpdate();
}

void CStencilPainter::OnRecalcAll() {
  const unsigned n = GetStencilCount();
  if (n > 0) {
    HDRProgressThread scope(1, 0);
    ProgressAddStep(kRecalcStep);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
    const double start = MP_GetTicks();
    unsigned done = 0;
    for (unsigned k = 0; k < unsigned(eMAX_STENCILS); ++k) {
      if (m_pView->Slots()[k]->m_bInUse) {
        m_pView->FindBestMatch(k);
        m_pView->RematchDependants(k);
        ++done;
      }
      ProgressSetValue(kRecalcStep, float(done) / float(n));
    }
    Say(QStringLiteral("OnRecalcAll: %1 ms").arg(MP_GetElapsedMs(start)));
    QThread::msleep(250);
    scope.Finish();
  }
  OnUpdate();
}

void CStencilPainter::OnDeleteAll() {
  if (GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"),
                         tr("Sollen alle Korrekturen wirklich gelöscht werden?"), tr("Ja"), tr("Nein"), true,
                         true)) {
    m_pView->ResetStencils();
    m_bPixmapsDirty = true;
  }
  OnUpdate();
}

void CStencilPainter::OnDeleteSelected() {
  if (GUI::SecurityQuery(this, tr("Korrektur löschen"),
                         tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"), tr("Ja"), tr("Nein"),
                         true, true))
    m_pView->DeleteSelected();
  OnUpdate();
}

void CStencilPainter::OnSelectOther(int id) {
  m_pView->SelectOther(m_pView->GetSelectedIndex(), id != 0);
  OnUpdate();
}

void CStencilPainter::OnMoveStencil(int id) {
  if (id >= 0 && id < 12) m_pView->MoveSelected(kMoves[id].dx, kMoves[id].dy);
  m_bPixmapsDirty = true;
  OnUpdate();
}

// --- Exchange files ---------------------------------------------------------------------------

namespace {

QString DialogFolder(const IDialogFolderHost& folders) {
  QString folder = folders.dialogFolder();
  if (folder.isEmpty() || !QFileInfo(folder).isDir())
    folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  return folder;
}

}  // namespace

void CStencilPainter::OnExport() {
  Say(QStringLiteral("CStencilPainter::OnExport()"));
  try {
    GUI::SPrompt prompt;
    prompt.eKind = GUI::EPromptKind::eSaveFile;
    prompt.pParent = this;
    prompt.strTitle = tr("Korrekturen speichern");
    prompt.strValue = DialogFolder(*m_pFolders) + QStringLiteral("/") + tr("Meine Korrekturen");
    prompt.strFilters = QStringLiteral("*.%1").arg(kExtension);
    const GUI::SPromptAnswer answer = GUI::GuiServices().prompt().ask(prompt);
    if (!answer.bAccepted || answer.strText.isEmpty()) return;
    m_pFolders->keepDialogFolder(answer.strText);
    if (!WriteStencilFile(answer.strText, m_pView->Slots()))
      GUI::ErrorMessage(this, tr("Korrekturen speichern"),
                        tr("Die Datei konnte nicht geschrieben werden:") + QStringLiteral("\n") + answer.strText,
                        tr("OK"), true);
  } catch (const std::exception& e) {
    GUI::ShowSystemError(e);
  }
}

void CStencilPainter::OnImport() {
  Say(QStringLiteral("CStencilPainter::OnImport()"));
  try {
    if (GetStencilCount() > 0 &&
        !GUI::SecurityQuery(this, tr("Korrekturen laden"),
                            tr("Sollen bestehende Korrekturen wirklich überschrieben werden?"), tr("Ja"),
                            tr("Nein"), true, true))
      return;
    GUI::SPrompt prompt;
    prompt.eKind = GUI::EPromptKind::eOpenFile;
    prompt.pParent = this;
    prompt.strTitle = tr("Korrekturen laden");
    prompt.strValue = DialogFolder(*m_pFolders);
    prompt.strFilters = QStringLiteral("*.%1").arg(kExtension);
    const GUI::SPromptAnswer answer = GUI::GuiServices().prompt().ask(prompt);
    if (!answer.bAccepted || answer.strText.isEmpty()) return;
    m_pFolders->keepDialogFolder(answer.strText);
    if (ReadStencilFile(answer.strText, m_pView->Slots()) == EStencilImport::eWrongVersion) return;
    m_bPixmapsDirty = true;
    OnUpdate();
  } catch (const std::exception& e) {
    GUI::ShowSystemError(e);
  }
}

// --- Window events --------------------------------------------------------------------------

void CStencilPainter::showEvent(QShowEvent* event) {
  m_pView->ResetView();
  m_bPixmapsDirty = true;
  m_bNewStencilMode = false;
  m_pNewButton->SetChecked(false, true);
  m_pView->UpdateGeometry();
  m_pView->SetStartZoom();
  m_pZoomSlider->SetRelativeResetValue(m_pView->GetZoomFraction());
  OnUpdate();
  setFocus();
  CChildWindow::showEvent(event);
}

void CStencilPainter::enterEvent(QEnterEvent* event) {
  m_bMouseInside = true;
  OnUpdate();
  CChildWindow::enterEvent(event);
}

void CStencilPainter::leaveEvent(QEvent* event) {
  if (!geometry().contains(QCursor::pos())) {
    m_bMouseInside = false;
    OnUpdate();
  }
  CChildWindow::leaveEvent(event);
}

SToolRow StencilPainterToolRow() {
  SToolRow row;
  row.id = "stencil_painter_window";
  row.step = "createStencilPainterWindow";
  row.create = [](const SToolContext& c) {
    auto* painter = new CStencilPainter(c.parent, c.services.dialogFolders());
    c.views.stencilPainter = painter;
    return SToolWindow{painter, painter};
  };
  row.reset = eCloseAlways | eForgetSeries;
  return row;
}
