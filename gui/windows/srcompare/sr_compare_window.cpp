#include "windows/srcompare/sr_compare_window.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "kit/combobox.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"
#include "util/desktop_utils.h"
#include "windows/common/shortcut_manager.h"
#include "windows/srcompare/sr_compare_view.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {

QString TrTop(const char* text) { return QCoreApplication::translate("CSuRe_TopControls", text); }
QString TrInfo(const char* text) { return QCoreApplication::translate("CSuRe_InfoAera", text); }
QString TrPage(const char* text) { return QCoreApplication::translate("CSuRe_PageControls", text); }

void Say(const QString& line) {
  std::printf("%s\n", line.toLocal8Bit().constData());
  std::fflush(stdout);
}

QString FromUtf16(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }

}  // namespace

ISRCompareWindow::ISRCompareWindow(QWidget* parent)
    : CChildWindow(parent, QStringLiteral("super_resolution_compare_window")) {}

// --- Top controls ---------------------------------------------------------------------

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow* window)
    : GUI::CGlobalSectionFrame(window), m_pWindow(window) {
  auto* layout = new QHBoxLayout(this);
  auto size = [](int s) { return GUI::ScaleToScreen(s, 1.0f); };
  auto button = [&](const char* icon, const char* tip, int w, int h, const QString& name) {
    auto* b = new GUI::CPushButton(this);
    b->setObjectName(name);
    b->setCheckable(true);
    b->setChecked(false);
    b->setEnabled(true);
    b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    b->setToolTip(GUI::ToolTip("CSuRe_TopControls", tip));
    b->setFixedSize(size(w), size(h));
    // Enter stays with Accept, whichever control has the focus.
    b->setAutoDefault(false);
    return b;
  };
  layout->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
  m_pDisplayGroup = new QButtonGroup(this);
  m_pDisplayGroup->setExclusive(true);
  struct SDisplay {
    int id;
    const char* icon;
    const char* tip;
  };
  // The split types together, then the side-by-side ones, source left first.
  static constexpr SDisplay kDisplays[] = {
      {1, "SRCompare_DisplayType_1", "tooltip Super Resolution Compare Window Display Mode1"},
      {0, "SRCompare_DisplayType_0", "tooltip Super Resolution Compare Window Display Mode0"},
      {3, "SRCompare_DisplayType_3", "tooltip Super Resolution Compare Window Display Mode3"},
      {2, "SRCompare_DisplayType_2", "tooltip Super Resolution Compare Window Display Mode2"},
  };
  for (const SDisplay& d : kDisplays) {
    if (d.id == 3) layout->addSpacing(10);
    GUI::CPushButton* b = button(d.icon, d.tip, 50, 34, QStringLiteral("sr_compare_display_%1").arg(d.id));
    m_pDisplayButton[d.id] = b;
    m_pDisplayGroup->addButton(b, d.id);
    layout->addWidget(b);
  }
  connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
  layout->addSpacing(50);
  m_pQualityButton = button("SRCompare_DisplayQuality", "tooltip Super Resolution Compare Window Quality Mode", 34,
                            34, QStringLiteral("sr_compare_quality"));
  connect(m_pQualityButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnQualityModeChanged);
  layout->addWidget(m_pQualityButton);
  layout->addSpacing(10);
  m_pRadarButton = button("SRCompare_Radar", "tooltip Super Resolution Compare Window Radar", 34, 34,
                          QStringLiteral("sr_compare_radar"));
  connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
  layout->addWidget(m_pRadarButton);
  layout->addSpacing(10);
  m_pZoomButton = button("SRCompare_Zoom", "tooltip Super Resolution Compare Window Zoom", 34, 34,
                         QStringLiteral("sr_compare_zoom"));
  connect(m_pZoomButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);
  layout->addWidget(m_pZoomButton);

  m_pZoomStrengthBox = new GUI::CComboBox(this, false);
  m_pZoomStrengthBox->setObjectName(QStringLiteral("sr_compare_zoom_strength"));
  m_pZoomStrengthBox->setToolTip(
      GUI::ToolTip("CSuRe_TopControls", "tooltip Super Resolution Compare Window Zoom Strength"));
  m_pZoomStrengthBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
  m_pZoomStrengthBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  m_pZoomStrengthBox->SetWidenToHint(true);
  m_pZoomStrengthBox->setEnabled(false);
  for (int k = 0; k < 9; ++k) {
    const QByteArray key = QByteArrayLiteral("Zoom Strength ") + QByteArray::number(k);
    m_pZoomStrengthBox->addItem(TrTop(key.constData()), k + 2);
  }
  connect(m_pZoomStrengthBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &CSuRe_TopControls::OnZoomStrength);
  layout->addWidget(m_pZoomStrengthBox);

  m_pZoomModeGroup = new QButtonGroup(this);
  m_pZoomModeGroup->setExclusive(true);
  const char* modeIcons[] = {"SRCompare_ZoomMode1", "SRCompare_ZoomMode2"};
  const char* modeTips[] = {"tooltip Super Resolution Compare Window Zoom Mode0",
                            "tooltip Super Resolution Compare Window Zoom Mode1"};
  for (int id = 0; id < 2; ++id) {
    m_pZoomModeButton[id] =
        button(modeIcons[id], modeTips[id], 22, 22, QStringLiteral("sr_compare_zoom_mode_%1").arg(id));
    m_pZoomModeGroup->addButton(m_pZoomModeButton[id], id);
    layout->addWidget(m_pZoomModeButton[id]);
  }
  connect(m_pZoomModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);
  layout->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

void CSuRe_TopControls::Reset() {
  m_eDisplayType = eDT_SPLIT_SOURCE_LEFT;
  m_iQuality = 0;
  m_eLoupeMode = eLM_CENTERED;
  m_bRadar = true;
  m_bLoupe = false;
  m_iLoupeStrength = 4;
}

void CSuRe_TopControls::OnDisplayModeChanged(int id) {
  Say(QStringLiteral("CSuRe_TopControls::OnDisplayModeChanged() -> %1").arg(id));
  const auto sideBySide = [](int t) { return t == eDT_SIDE_PROCESSED_LEFT || t == eDT_SIDE_SOURCE_LEFT; };
  const bool wasSide = sideBySide(m_eDisplayType);
  m_eDisplayType = id;
  Q_EMIT SigDisplayModeChanged();
  Q_EMIT SigUpdate(wasSide == sideBySide(id) ? quint32(eUPD_MAIN) : quint32(eUPD_MAIN | eUPD_LAYOUT));
}

void CSuRe_TopControls::OnQualityModeChanged(bool on) {
  Say(QStringLiteral("CSuRe_TopControls::OnQualityModeChanged() -> %1").arg(on ? 1 : 0));
  m_iQuality = on ? 1 : 0;
  Q_EMIT SigUpdate(eUPD_MAIN);
}

void CSuRe_TopControls::OnRadarEnabled(bool on) {
  Say(QStringLiteral("CSuRe_TopControls::OnRadarEnabled() -> %1").arg(on ? 1 : 0));
  m_bRadar = on;
  Q_EMIT SigUpdate(eUPD_MAIN);
}

void CSuRe_TopControls::OnZoomEnabled(bool on) {
  Say(QStringLiteral("CSuRe_TopControls::OnZoomEnabled() -> %1").arg(on ? 1 : 0));
  m_bLoupe = on;
  Q_EMIT SigUpdate(on ? quint32(eUPD_LOUPE | eUPD_LOUPE_RESET) : quint32(eUPD_REPAINT));
}

void CSuRe_TopControls::OnZoomModeChanged(int id) {
  Say(QStringLiteral("CSuRe_TopControls::OnZoomModeChanged() -> %1").arg(id));
  // The new mode applies at the next mouse movement.
  if (id == eLM_CENTERED || id == eLM_BESIDE) m_eLoupeMode = id;
}

void CSuRe_TopControls::OnZoomStrength(int index) {
  Say(QStringLiteral("CSuRe_TopControls::OnZoomStrength() -> %1").arg(index));
  bool ok = false;
  int value = m_pZoomStrengthBox->itemData(index).toInt(&ok);
  if (!ok) value = 2;
  m_iLoupeStrength = std::clamp(value, 2, 10);
  Say(QStringLiteral("CSuRe_TopControls::OnZoomStrength() -> Strength: %1").arg(m_iLoupeStrength));
  if (m_pWindow->m_pImage && m_pWindow->m_pImage->IsLoupeVisible()) Q_EMIT SigUpdate(eUPD_LOUPE | eUPD_REPAINT);
}

void CSuRe_TopControls::UpdateControls() {
  auto set = [](QPushButton* b, bool on) {
    const bool blocked = b->blockSignals(true);
    b->setChecked(on);
    b->blockSignals(blocked);
  };
  for (int id = 0; id < 4; ++id) set(m_pDisplayButton[id], id == m_eDisplayType);
  set(m_pQualityButton, m_iQuality == 1);
  m_pRadarButton->setEnabled(m_pWindow->m_pImage && m_pWindow->m_pImage->IsRadarPossible());
  set(m_pRadarButton, m_bRadar);
  m_pZoomButton->setEnabled(true);
  m_pZoomButton->setVisible(true);
  set(m_pZoomButton, m_bLoupe);
  m_pZoomStrengthBox->setEnabled(m_bLoupe);
  const int index = m_pZoomStrengthBox->findData(m_iLoupeStrength);
  m_pZoomStrengthBox->SetCurrentIndex(index, false);
  // The arrow keys change the strength.
  if (!m_pZoomStrengthBox->hasFocus()) m_pZoomStrengthBox->setFocus();
  for (int id = 0; id < 2; ++id) {
    m_pZoomModeButton[id]->setEnabled(m_bLoupe);
    m_pZoomModeButton[id]->setVisible(true);
    set(m_pZoomModeButton[id], id == m_eLoupeMode);
  }
}

// --- Captions -------------------------------------------------------------------------

CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow* window) : QWidget(window), m_pWindow(window) {
  auto* layout = new QHBoxLayout(this);
  for (QLabel** label : {&m_pLeftLabel, &m_pRightLabel}) {
    *label = new QLabel(QStringLiteral("___EMPTY___"), this);
    (*label)->setFont(QFont(QStringLiteral("Arial"), 20));
    (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    (*label)->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    layout->addWidget(*label);
  }
  m_pLeftLabel->setObjectName(QStringLiteral("sr_compare_left_caption"));
  m_pRightLabel->setObjectName(QStringLiteral("sr_compare_right_caption"));
}

void CSuRe_InfoAera::showEvent(QShowEvent* event) {
  QMargins m = layout()->contentsMargins();
  m.setBottom(0);
  layout()->setContentsMargins(m);
  OnSetInfo();
  QWidget::showEvent(event);
}

void CSuRe_InfoAera::OnSetInfo() {
  const SSRCompareData& d = m_pWindow->Request();
  const QString source =
      d.pSourceCaption ? FromUtf16(d.pSourceCaption) : TrInfo("Compare Window Original Image FAMILY_Vexo");
  const QString processed =
      d.pProcessedCaption ? FromUtf16(d.pProcessedCaption) : TrInfo("Compare Window Processed Image FAMILY_Vexo");
  switch (m_pWindow->m_pTopControls->m_eDisplayType) {
    case eDT_SPLIT_PROCESSED_LEFT:
    case eDT_SIDE_PROCESSED_LEFT:
      m_pLeftLabel->setText(processed);
      m_pRightLabel->setText(source);
      break;
    case eDT_SPLIT_SOURCE_LEFT:
    case eDT_SIDE_SOURCE_LEFT:
      m_pLeftLabel->setText(source);
      m_pRightLabel->setText(processed);
      break;
    default: break;
  }
}

// --- Discard and Accept -----------------------------------------------------------------

CSuRe_PageControls::CSuRe_PageControls(CSRCompareWindow* window) : QWidget(window) {
  auto* layout = new QHBoxLayout(this);
  layout->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
  const int w = int(float(GUI::ScaleToScreen(76, 1.0f)) * 2.5f);
  const int h = GUI::ScaleToScreen(34, 1.0f);
  m_pDiscardButton = new QPushButton(TrPage("Compare Window Discard FAMILY_Vexo"), this);
  m_pDiscardButton->setObjectName(QStringLiteral("sr_compare_discard"));
  m_pDiscardButton->setToolTip(GUI::ToolTip("CSuRe_PageControls", "tooltip Compare Window Discard FAMILY_Vexo"));
  m_pDiscardButton->setFixedSize(w, h);
  m_pDiscardButton->setAutoDefault(false);
  m_pAcceptButton = new QPushButton(TrPage("Compare Window Accept FAMILY_Vexo"), this);
  m_pAcceptButton->setObjectName(QStringLiteral("sr_compare_accept"));
  m_pAcceptButton->setToolTip(GUI::ToolTip("CSuRe_PageControls", "tooltip Compare Window Accept FAMILY_Vexo"));
  m_pAcceptButton->setFixedSize(w, h);
  // Enter accepts, wherever the focus is in the window.
  m_pAcceptButton->setDefault(true);
  layout->addWidget(m_pDiscardButton);
  layout->addWidget(m_pAcceptButton);
  connect(m_pDiscardButton, &QPushButton::clicked, window, &CSRCompareWindow::OnDiscard);
  connect(m_pAcceptButton, &QPushButton::clicked, window, &CSRCompareWindow::OnAccept);
  m_pDiscardButton->hide();
}

void CSuRe_PageControls::showEvent(QShowEvent* event) {
  GUI::StyleManager().setRedButtonStyleSheet(m_pDiscardButton);
  m_pDiscardButton->show();
  GUI::StyleManager().setGreenButtonStyleSheet(m_pAcceptButton);
  QWidget::showEvent(event);
}

// --- The window -------------------------------------------------------------------------

CSRCompareWindow::CSRCompareWindow(QWidget* parent) : ISRCompareWindow(parent) {
  std::memset(static_cast<void*>(&m_Data), 0, sizeof(m_Data));
  const QRect screen = GetScreenGeometry();
  setFixedSize(int(float(screen.width()) * 0.85f), int(float(screen.height()) * 0.85f));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* layout = new QVBoxLayout(this);
  m_pTopControls = new CSuRe_TopControls(this);
  m_pInfoAera = new CSuRe_InfoAera(this);
  m_pImage = new CSuRe_Image(this);
  m_pPageControls = new CSuRe_PageControls(this);
  layout->addWidget(m_pTopControls);
  layout->addWidget(m_pInfoAera);
  layout->addWidget(m_pImage);
  layout->addWidget(m_pPageControls);
  GUI::CScreenFit::SetActionRow(*this, m_pPageControls);
  connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
  connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoAera, &CSuRe_InfoAera::OnSetInfo);
}

CSRCompareWindow::~CSRCompareWindow() = default;

void CSRCompareWindow::SetRequest(const SSRCompareData& data) {
  setWindowTitle(data.pTitle ? QString::fromUtf16(data.pTitle) : QStringLiteral("Compare view"));
  std::memset(static_cast<void*>(&m_Data), 0, sizeof(m_Data));
  m_Data = data;
  // The magnifier is off at every opening.
  m_pTopControls->m_bLoupe = false;
  m_pImage->ResetGeometry();
}

GUI::EDialogResult CSRCompareWindow::Show(const SSRCompareData& data) {
  SetRequest(data);
  Say(QStringLiteral("CSRCompareWindow::Show()-> Original: %1 / %2    Zoomed: %3 / %4")
          .arg(data.request.iWidth1)
          .arg(data.request.iHeight1)
          .arg(data.request.iWidth2)
          .arg(data.request.iHeight2));
  const GUI::EDialogResult result = GUI::CDialog::Show();
  // No copy of the large images outlives the window.
  m_pImage->ReleaseImages();
  return result;
}

void CSRCompareWindow::SetShortcuts(CShortcutManager* manager) {
  if (!manager) return;
  manager->SetCategory(QStringLiteral("SRCompareWindow"));
  if (QShortcut* shortcut = manager->CreateShortcut(m_pTopControls, QStringLiteral("toggleZoom"), 0)) {
    shortcut->setObjectName(QStringLiteral("toggleZoom"));
    connect(shortcut, &QShortcut::activated, m_pTopControls->m_pZoomButton, &QPushButton::click);
  }
}

void CSRCompareWindow::Reset() { m_pTopControls->Reset(); }

void CSRCompareWindow::OnAccept() {
  Say(QStringLiteral("CSRCompareWindow::OnAccept()"));
  accept();
}

void CSRCompareWindow::OnDiscard() {
  Say(QStringLiteral("CSRCompareWindow::OnDiscard()"));
  reject();
}

void CSRCompareWindow::OnUpdate(quint32 flags) {
  m_pImage->Update(flags);
  m_pTopControls->UpdateControls();
}

void CSRCompareWindow::showEvent(QShowEvent* event) {
  adjustSize();
  m_pImage->Update(eUPD_LAYOUT | eUPD_REQUESTED_CENTER | eUPD_BACKGROUNDS | eUPD_MAIN | eUPD_RADAR);
  m_pTopControls->UpdateControls();
  ISRCompareWindow::showEvent(event);
}

SToolRow SRCompareToolRow() {
  SToolRow row;
  // Built without a step of its own.
  row.id = "super_resolution_compare_window";
  row.create = [](const SToolContext& c) {
    auto* window = new CSRCompareWindow(c.parent);
    c.views.srCompare = window;
    return SToolWindow{window, window};
  };
  row.reset = eCloseAlways | eForgetSeries;
  return row;
}
