#include "windows/geometry/geometry_painter.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

#include "core/taskpool.h"
#include "kit/messagebox.h"
#include "kit/position_picker.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/slider.h"
#include "kit/tooltip.h"
#include "util/desktop_utils.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {

QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

QString ToolTip(const char* context, const char* key) { return GUI::ToolTip(context, key); }

void Log(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

QSpacerItem* Expanding() { return new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

}  // namespace

// --- Sliders ---------------------------------------------------------------------------------

CGePaTopControls::CGePaTopControls(CGeometryPainter* painter)
    : GUI::CGlobalSectionFrame(painter), m_pPainter(painter) {
  static constexpr const char* kContext = "CGePaTopControls";
  auto* row = new QHBoxLayout(this);
  row->addItem(Expanding());
  struct SSpec {
    GUI::CSlider** slider;
    const char *title, *left, *right, *tip, *name;
  };
  const SSpec specs[3] = {
      {&m_pRoundnessSlider, "Rundung", "Raute", "Rechteck", "tooltip Geometry Window Exponent",
       "geometry_roundness"},
      {&m_pSharpnessSlider, "Schärfe", "Weich", "Scharf", "tooltip Geometry Window Sharpness",
       "geometry_sharpness"},
      {&m_pStrengthSlider, "Stärke", "Gering", "Hoch", "tooltip Geometry Window Intensity", "geometry_strength"}};
  const int gap = std::max(20, Helper::RoundToInt(0.026f * float(painter->m_szWindow.width())));
  for (int i = 0; i < 3; ++i) {
    const SSpec& s = specs[i];
    auto* slider = new GUI::CSlider(this, Tr(kContext, s.title), Tr(kContext, s.left), Tr(kContext, s.right),
                                    QStringLiteral("%"), 0, 100, 40);
    slider->setObjectName(QLatin1String(s.name));
    slider->SetGrooveColors(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
    slider->setFixedWidth(GUI::ScaleToScreen(300, 1.0f));
    slider->SetRelativeResetValue(0.5f);
    slider->SetTracking(true);
    slider->setToolTip(ToolTip(kContext, s.tip));
    connect(slider, &GUI::CSlider::SigValueChanged, this, &CGePaTopControls::OnSliderControlUpdated);
    connect(slider, &GUI::CSlider::SigControlFinished, this, &CGePaTopControls::OnSliderControlFinished);
    *s.slider = slider;
    if (i > 0) row->addSpacing(gap);
    row->addWidget(slider);
  }
  row->addItem(Expanding());
}

void CGePaTopControls::Reset() {
  for (GUI::CSlider* s : {m_pRoundnessSlider, m_pSharpnessSlider, m_pStrengthSlider})
    s->SetRelativeValue(0.5f, true);
}

void CGePaTopControls::UpdateEnabled() {
  const bool selected = m_pPainter->Shapes().Selected() >= 0;
  for (GUI::CSlider* s : {m_pRoundnessSlider, m_pSharpnessSlider, m_pStrengthSlider}) {
    s->SetEnabled(selected);
    s->setEnabled(selected);
  }
}

void CGePaTopControls::SyncSliders(bool toSliders) {
  CGeometrySet& set = m_pPainter->Shapes();
  const int s = set.Selected();
  if (s < 0) return;
  SGeometryData& d = set.At(s)->m_Data;
  if (toSliders) {
    m_pRoundnessSlider->SetRelativeValue(d.fRoundness.value, true);
    m_pSharpnessSlider->SetRelativeValue(d.fSharpness.value, true);
    m_pStrengthSlider->SetRelativeValue(d.fStrength.value, true);
  } else {
    d.Set(4, m_pRoundnessSlider->GetRelativeValue());
    d.Set(3, m_pSharpnessSlider->GetRelativeValue());
    d.Set(5, m_pStrengthSlider->GetRelativeValue());
  }
}

void CGePaTopControls::OnSliderControlUpdated() {
  Log("CGePaTopControls::OnSliderControlUpdated()");
  SyncSliders(false);
  Q_EMIT SigUpdate();
}

void CGePaTopControls::OnSliderControlFinished() {
  Log("CGePaTopControls::OnSliderControlFinished()");
  SyncSliders(false);
  Q_EMIT SigUpdateGeometry();
}

// --- Buttons ---------------------------------------------------------------------------------

CGePaBottomControls::CGePaBottomControls(CGeometryPainter* painter)
    : GUI::CGlobalSectionFrame(painter), m_pPainter(painter) {
  static constexpr const char* kContext = "CGePaBottomControls";
  auto* row = new QHBoxLayout(this);
  const int icon = GUI::ScaleToScreen(34, 1.0f);
  auto button = [&](const char* textOrIcon, bool isText, const char* tip, const char* name) {
    auto* b = new GUI::CPushButton(this);
    b->setObjectName(QLatin1String(name));
    if (isText) {
      b->setText(Tr(kContext, textOrIcon));
      b->setFixedSize(int(float(GUI::ScaleToScreen(76, 1.0f)) * 2.5f), icon);
    } else {
      b->setIcon(QIcon::fromTheme(QLatin1String(textOrIcon)));
      b->setFixedSize(icon, icon);
    }
    b->setToolTip(ToolTip(kContext, tip));
    return b;
  };
  m_pResetButton = button("Reset", true, "tooltip Geometry Window Reset", "geometry_reset");
  row->addWidget(m_pResetButton);
  row->addItem(Expanding());
  m_pAddPosButton =
      button("GeometryAddPositive", false, "tooltip Geometry Window Add Positive", "geometry_add_positive");
  m_pAddNegButton =
      button("GeometryAddNegative", false, "tooltip Geometry Window Add Negative", "geometry_add_negative");
  m_pInvertButton = button("GeometryInvert", false, "tooltip Geometry Window Invert Selected", "geometry_invert");
  m_pDuplicateButton =
      button("GeometryDuplicate", false, "tooltip Geometry Window Duplicate Selected", "geometry_duplicate");
  m_pDeleteButton =
      button("GeometrySingleDelete", false, "tooltip Geometry Window Delete Selected", "geometry_delete");
  m_pInvertAllButton =
      button("GeometryInvertAll", false, "tooltip Geometry Window Invert All", "geometry_invert_all");
  row->addWidget(m_pAddPosButton);
  row->addWidget(m_pAddNegButton);
  row->addSpacing(10);
  row->addWidget(m_pInvertButton);
  row->addWidget(m_pDuplicateButton);
  row->addWidget(m_pDeleteButton);
  row->addSpacing(10);
  row->addWidget(m_pInvertAllButton);
  row->addSpacing(50);
  m_pDisplayGroup = new QButtonGroup(this);
  m_pDisplayGroup->setExclusive(true);
  const char* const displayIcons[3] = {"GeometryShowNone", "GeometryShowSingle", "GeometryShowAll"};
  const char* const displayTips[3] = {"tooltip Geometry Window Display Geometries None",
                                      "tooltip Geometry Window Display Geometries Single",
                                      "tooltip Geometry Window Display Geometries All"};
  for (int id = 0; id < 3; ++id) {
    m_pDisplayButtons[id] = button(displayIcons[id], false, displayTips[id],
                                   QStringLiteral("geometry_display_%1").arg(id).toLatin1().constData());
    m_pDisplayButtons[id]->setCheckable(true);
    m_pDisplayGroup->addButton(m_pDisplayButtons[id], id);
    row->addWidget(m_pDisplayButtons[id]);
  }
  connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CGePaBottomControls::OnDisplayGeometriesChanged);
  row->addSpacing(50);
  m_pSelectButtons[0] =
      button("GeometrySelectNext", false, "tooltip Geometry Window Select Next Geometry", "geometry_select_next");
  m_pSelectButtons[1] = button("GeometrySelectPrevious", false, "tooltip Geometry Window Select Previous Geometry",
                               "geometry_select_previous");
  row->addWidget(m_pSelectButtons[0]);
  row->addWidget(m_pSelectButtons[1]);
  connect(m_pSelectButtons[0], &QPushButton::clicked, this, [this] { OnSelectOther(1); });
  connect(m_pSelectButtons[1], &QPushButton::clicked, this, [this] { OnSelectOther(0); });
  row->addItem(Expanding());
  m_pFinishButton = button("Beenden", true, "tooltip Geometry Window Beenden", "geometry_finish");
  row->addWidget(m_pFinishButton);

  connect(m_pResetButton, &QPushButton::clicked, painter, &CGeometryPainter::OnReset);
  connect(m_pFinishButton, &QPushButton::clicked, painter, &CGeometryPainter::OnFinish);
  connect(m_pAddPosButton, &QPushButton::clicked, this, &CGePaBottomControls::OnAddPos);
  connect(m_pAddNegButton, &QPushButton::clicked, this, &CGePaBottomControls::OnAddNeg);
  connect(m_pInvertButton, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertSelected);
  connect(m_pDuplicateButton, &QPushButton::clicked, this, &CGePaBottomControls::OnDuplicateSelected);
  connect(m_pDeleteButton, &QPushButton::clicked, this, &CGePaBottomControls::OnDeleteSelected);
  connect(m_pInvertAllButton, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertAll);
}

void CGePaBottomControls::Reset() {
  m_iDisplayMode = 0;
  m_pPainter->Shapes().m_Frame.iDisplayMode = 0;
  m_pDisplayButtons[0]->setChecked(true);
}

void CGePaBottomControls::UpdateEnabled() {
  const CGeometrySet& set = m_pPainter->Shapes();
  const int used = set.CountUsed();
  const bool free = set.FirstFree() >= 0, selected = set.Selected() >= 0;
  m_pResetButton->setEnabled(used >= 1);
  m_pInvertAllButton->setEnabled(used >= 1);
  m_pAddPosButton->setEnabled(free);
  m_pAddNegButton->setEnabled(free);
  m_pInvertButton->setEnabled(selected);
  m_pDeleteButton->setEnabled(selected);
  m_pDuplicateButton->setEnabled(selected && free);
  for (GUI::CPushButton* b : m_pSelectButtons) b->setEnabled(used >= 2);
  m_pFinishButton->setEnabled(true);
  for (GUI::CPushButton* b : m_pDisplayButtons) b->setEnabled(true);
  update();
}

void CGePaBottomControls::OnAddPos() {
  m_pPainter->Shapes().AddGeometry(true);
  Q_EMIT SigUpdateGeometry();
}

void CGePaBottomControls::OnAddNeg() {
  m_pPainter->Shapes().AddGeometry(false);
  Q_EMIT SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertSelected() {
  CGeometrySet& set = m_pPainter->Shapes();
  if (set.Selected() >= 0) set.InvertGeometry(set.Selected());
  Q_EMIT SigUpdateGeometry();
}

void CGePaBottomControls::OnDuplicateSelected() {
  m_pPainter->Shapes().DuplicateSelected();
  Q_EMIT SigUpdateGeometry();
}

void CGePaBottomControls::OnDeleteSelected() {
  m_pPainter->Shapes().DeleteSelected();
  Q_EMIT SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertAll() {
  CGeometrySet& set = m_pPainter->Shapes();
  for (int i = 0; i < kGeometrySlots; ++i) set.InvertGeometry(i);
  Q_EMIT SigUpdateGeometry();
}

void CGePaBottomControls::OnDisplayGeometriesChanged(int id) {
  m_iDisplayMode = id == 1 || id == 2 ? id : 0;
  m_pPainter->Shapes().m_Frame.iDisplayMode = m_iDisplayMode;
  Q_EMIT SigUpdate();
}

void CGePaBottomControls::OnSelectOther(int next) {
  m_pPainter->Shapes().SelectOther(next != 0);
  Q_EMIT SigUpdate();
}

// --- Window ----------------------------------------------------------------------------------

CGeometryPainter::CGeometryPainter(QWidget* parent) : IGeometryPainter(parent) {
  const QRect screen = GetScreenGeometry();
  m_szWindow = QSize(int(float(screen.width()) * 0.8f), int(float(screen.height()) * 0.8f));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  setFixedSize(m_szWindow);
  setWindowModality(Qt::WindowModal);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setWindowTitle(Tr("CGeometryPainter", "Geometry Painter"));
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pTitleLabel = new QLabel(this);
  m_pTitleLabel->setObjectName(QStringLiteral("geometry_painter_title"));
  QFont font = m_pTitleLabel->font();
  font.setPointSizeF(font.pointSizeF() * 1.5);
  font.setUnderline(true);
  m_pTitleLabel->setFont(font);
  m_pTitleLabel->setTextFormat(Qt::PlainText);
  layout->addWidget(m_pTitleLabel);
  layout->addSpacing(10);
  m_pTopControls = new CGePaTopControls(this);
  layout->addWidget(m_pTopControls);
  m_pLabel = new CGeometryLabel(this);
  m_pLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  layout->addWidget(m_pLabel, 1);
  m_pBottomControls = new CGePaBottomControls(this);
  GUI::CScreenFit::SetActionRow(*this, m_pBottomControls);
  layout->addWidget(m_pBottomControls);
  for (int i = 0; i < kGeometrySlots; ++i) {
    CGeometry* g = Shapes().At(i);
    connect(g, &CGeometry::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    connect(g, &CGeometry::SigSelectionChanged, this, &CGeometryPainter::OnSelectionChanged);
  }
  connect(m_pTopControls, &CGePaTopControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
  connect(m_pTopControls, &CGePaTopControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
  connect(m_pLabel, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
  connect(m_pBottomControls, &CGePaBottomControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
  connect(m_pBottomControls, &CGePaBottomControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
  m_pTimer = new QTimer(this);
  connect(m_pTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);
  m_pTopControls->Reset();
  m_pBottomControls->Reset();
}

CGeometryPainter::~CGeometryPainter() = default;

bool CGeometryPainter::Show(HDRPositionPicker* picker, const QString& text) {
  if (!picker) return false;
  m_pPicker = picker;
  m_pTitleLabel->setText(text);
  Shapes().ReadFromPicker(picker);
  const bool result = GUI::CDialog::Show() != GUI::eCONTROLLED_CLOSED;
  std::printf("CGeometryPainter::Show() -> Return value: %d\n", result ? 1 : 0);
  std::fflush(stdout);
  return result;
}

void CGeometryPainter::UpdateIfVisible() {
  if (isVisible()) OnUpdate();
}

void CGeometryPainter::OnUpdate() {
  m_pLabel->UpdateImage();
  m_pTopControls->UpdateEnabled();
  m_pBottomControls->UpdateEnabled();
  repaint();
}

void CGeometryPainter::OnUpdateGeometry() {
  Log("CGeometryPainter::OnUpdateGeometry");
  if (m_pPicker) Shapes().CommitToPicker(m_pPicker);
  // The picker's owner reruns the chain; the main window then refreshes us.
  OnUpdate();
}

void CGeometryPainter::OnReset() {
  if (!m_pPicker) return;
  if (!GUI::SecurityQuery(this, Tr("CGeometryPainter", "Alle Geometrien löschen"),
                          Tr("CGeometryPainter", "Sollen alle Geometrien wirklich gelöscht werden?"),
                          Tr("CGeometryPainter", "Ja"), Tr("CGeometryPainter", "Nein"), true, true))
    return;
  m_pPicker->resetToDefault(false);
  Shapes().ReadFromPicker(m_pPicker);
  OnUpdateGeometry();
}

void CGeometryPainter::OnMoveGeometry(int key) {
  static constexpr int kOffsets[12][2] = {{-1, 0}, {1, 0}, {0, -1},  {0, 1},  {-5, 0},  {5, 0},
                                          {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
  const int s = Shapes().Selected();
  if (s >= 0 && Shapes().At(s)->m_eState == eGS_SELECTED && key >= 0 && key < 12) {
    CGeometry* g = Shapes().At(s);
    const QPoint c = g->GetCenterPixel() + QPoint(kOffsets[key][0], kOffsets[key][1]);
    g->SetCenterFromPixel(c.x(), c.y());
  }
  OnUpdateGeometry();
}

void CGeometryPainter::OnFinish() { accept(); }

void CGeometryPainter::OnTimer() {
  if (!m_pPicker || !isVisible()) return;
  const double now = MP_GetTicks();
  m_pLabel->AdvancePhase(float(now - m_dLastTick));
  m_dLastTick = now;
  m_pLabel->repaint();
}

void CGeometryPainter::OnSelectionChanged() { m_pTopControls->SyncSliders(true); }

void CGeometryPainter::showEvent(QShowEvent* event) {
  m_pLabel->TakeImageSize();
  m_dLastTick = MP_GetTicks();
  m_pTimer->start(100);
  OnUpdate();
  setFocus();
  IGeometryPainter::showEvent(event);
}

void CGeometryPainter::hideEvent(QHideEvent* event) {
  m_pLabel->SetImageSize(0, 0);
  m_pTimer->stop();
  IGeometryPainter::hideEvent(event);
}

void CGeometryPainter::enterEvent(QEnterEvent* event) {
  m_pLabel->m_bMouseInside = true;
  OnUpdate();
  IGeometryPainter::enterEvent(event);
}

void CGeometryPainter::leaveEvent(QEvent* event) {
  m_pLabel->m_bMouseInside = false;
  if (!frameGeometry().contains(QCursor::pos())) OnUpdate();
  IGeometryPainter::leaveEvent(event);
}

SToolRow GeometryPainterToolRow() {
  SToolRow row;
  row.id = "geometry_painter_window";
  row.step = "createGeometyPainterWindow";
  row.create = [](const SToolContext& c) {
    IToolServices& services = c.services;
    auto* painter = new CGeometryPainter(c.parent);
    painter->SetImageSource([&services](int* width, int* height) { return services.currentImage(width, height); });
    c.views.geometryPainter = painter;
    return SToolWindow{painter, painter};
  };
  row.reset = eCloseAlways;
  return row;
}
