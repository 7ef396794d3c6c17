#include "windows/compare/compare_dock.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cstdio>

#include "kit/dockwidget.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/tooltip.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("CCompareDockWidget", text); }

QString ToolTip(const char* key) { return GUI::ToolTip("CCompareDockWidget", key); }

QSpacerItem* Spacer() { return new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

}  // namespace

int CCompareDockWidget::SquareSize() { return HDRDockWidget::DockWidth(); }

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags) : ICompareDock(parent) {
  if (flags) setWindowFlags(windowFlags() | flags);
  m_strTitle = Tr("Compare Window");
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  setContentsMargins(0, 0, 0, 0);
  ApplySizeRules();

  auto* content = new QWidget(this);
  setWidget(content);
  content->adjustSize();
  auto* layout = new QVBoxLayout(content);

  const int side = GUI::ScaleToScreen(26, 1.0f);
  auto button = [&](const char* tip, bool checkable, const char* name) {
    auto* b = new GUI::CPushButton(this);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(side, side);
    b->setCheckable(checkable);
    b->setChecked(false);
    b->setToolTip(ToolTip(tip));
    return b;
  };

  auto* orientationRow = new QHBoxLayout;
  layout->addLayout(orientationRow);
  orientationRow->addItem(Spacer());
  m_pOrientationGroup = new QButtonGroup(this);
  m_pOrientationGroup->setExclusive(true);
  const char* const tips[4] = {"tooltip Compare Window Vertikal", "tooltip Compare Window Horizontal",
                               "tooltip Compare Window Diagonal1", "tooltip Compare Window Diagonal2"};
  for (int id = 0; id < 4; ++id) {
    m_pOrientationButtons[id] =
        button(tips[id], true, QStringLiteral("compare_orientation_%1").arg(id).toLatin1().constData());
    m_pOrientationGroup->addButton(m_pOrientationButtons[id], id);
    orientationRow->addWidget(m_pOrientationButtons[id], 0, Qt::AlignHCenter);
  }
  connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
  orientationRow->addSpacing(GUI::ScalePixels(10));
  m_pFlipButton = button("tooltip Compare Window Buffer Flip", true, "compare_flip");
  m_pFlipButton->setIcon(QIcon::fromTheme(QStringLiteral("CompareBufferFlip")));
  orientationRow->addWidget(m_pFlipButton, 0, Qt::AlignHCenter);
  connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
  orientationRow->addItem(Spacer());

  m_pCompareLabel = new CCompareLabel(this);
  layout->addWidget(m_pCompareLabel);
  connect(m_pCompareLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);

  auto* luminanceRow = new QHBoxLayout;
  layout->addLayout(luminanceRow);
  luminanceRow->addItem(Spacer());
  m_pLuminanceButton = button("tooltip Compare Window Luminance Toggle", true, "compare_luminance");
  m_pLuminanceButton->setIcon(QIcon::fromTheme(QStringLiteral("CompareLuminanceSelectOnOff")));
  luminanceRow->addWidget(m_pLuminanceButton, 0, Qt::AlignRight);
  connect(m_pLuminanceButton, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
  m_pLuminanceModeButton = button("tooltip Compare Window Luminance Mode", false, "compare_luminance_mode");
  luminanceRow->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
  connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
  m_pLuminanceLabel = new CLuminanceLabel(this);
  m_pLuminanceLabel->setFixedHeight(side - 1);
  m_pLuminanceLabel->setMinimumWidth(side);
  m_pLuminanceLabel->setMaximumWidth(20 * side);
  m_pLuminanceLabel->setToolTip(ToolTip("tooltip Compare Window Luminance Thresholds"));
  luminanceRow->addWidget(m_pLuminanceLabel, 1, Qt::AlignBottom);
  connect(m_pLuminanceLabel, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
  luminanceRow->addItem(Spacer());

  Reset();
}

CCompareDockWidget::~CCompareDockWidget() = default;

void CCompareDockWidget::SetImageSource(std::function<SCompareImages()> source) {
  m_pCompareLabel->SetImageSource(std::move(source));
}

void CCompareDockWidget::ApplySizeRules() {
  const int s = SquareSize();
  if (isFloating()) {
    setMinimumSize(s, s);
    setMaximumSize(16777215, 16777215);
  } else {
    setFixedSize(s, s);
  }
}

void CCompareDockWidget::SetOrientationIcons() {
  const char* const names[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1", "CompareDiagonal2"};
  for (int i = 0; i < 4; ++i)
    m_pOrientationButtons[i]->setIcon(
        QIcon::fromTheme(QLatin1String(names[i]) + (m_bFlipSide ? QStringLiteral("Flipped") : QString())));
}

void CCompareDockWidget::SetModeIcon() {
  m_pLuminanceModeButton->setIcon(
      QIcon::fromTheme(QStringLiteral("CompareLuminanceSelect%1").arg(m_iLuminanceMode + 1)));
}

void CCompareDockWidget::Reset() {
  m_pCompareLabel->m_pSplit->Reset();
  m_pLuminanceLabel->ResetMarkers();
  m_pOrientationButtons[0]->setChecked(true);
  m_pCompareLabel->m_pSplit->eOrientation = CCompareSplit::eVERTICAL;
  m_pCompareLabel->m_pSplit->SetSplit(0.5f);
  m_pFlipButton->setChecked(false);
  m_pLuminanceButton->setChecked(false);
  m_bFlipSide = false;
  m_bLuminanceEnabled = false;
  m_bGrey = false;
  m_bUpdateLocked = false;
  m_bLocked = false;
  m_iLuminanceMode = 0;
  SetOrientationIcons();
  SetModeIcon();
}

bool CCompareDockWidget::UpdateIfVisible() {
  if (!isVisible()) return false;
  OnUpdate();
  return true;
}

void CCompareDockWidget::SetUpdateLocked(bool locked, bool updateNow) {
  if (locked == m_bUpdateLocked) return;
  m_bUpdateLocked = locked;
  m_bLocked = locked;
  if (!locked && updateNow && isVisible()) OnUpdate();
  std::printf("CCompareDockWidget::SetUpdateLocked(): %d\n", locked ? 1 : 0);
  std::fflush(stdout);
}

void CCompareDockWidget::UpdateLayout(bool adjust) {
  ApplySizeRules();
  if (isFloating() && adjust) adjustSize();
}

void CCompareDockWidget::OnUpdate() {
  if (m_bUpdateLocked) return;
  const int mode = EngineMode();
  setWindowTitle(m_strTitle);
  m_pLuminanceLabel->Render(mode);
  m_pCompareLabel->Render(mode, m_bFlipSide, m_bGrey, *m_pLuminanceLabel);
  const bool area = m_pCompareLabel->m_pSplit->IsAreaValid();
  for (GUI::CPushButton* b : m_pOrientationButtons) b->setEnabled(area);
  m_pFlipButton->setEnabled(area);
  m_pLuminanceModeButton->setEnabled(m_bLuminanceEnabled);
  m_pLuminanceLabel->setEnabled(m_bLuminanceEnabled);
  m_pLuminanceButton->setEnabled(true);
  repaint();
}

void CCompareDockWidget::OnOrientationChanged(int id) {
  static constexpr int kOrientations[4] = {CCompareSplit::eVERTICAL, CCompareSplit::eHORIZONTAL,
                                           CCompareSplit::eDIAGONAL1, CCompareSplit::eDIAGONAL2};
  if (id >= 0 && id < 4) {
    m_pCompareLabel->m_pSplit->eOrientation = kOrientations[id];
    m_pCompareLabel->m_pSplit->SetSplit(0.5f);
  }
  OnUpdate();
}

void CCompareDockWidget::OnFlipSide(bool flip) {
  m_bFlipSide = flip;
  SetOrientationIcons();
  OnUpdate();
}

void CCompareDockWidget::OnGreyEnable(bool grey) {
  m_bGrey = grey;
  OnUpdate();
}

void CCompareDockWidget::OnLuminanceEnable(bool enable) {
  m_bLuminanceEnabled = enable;
  OnUpdate();
}

void CCompareDockWidget::OnLuminanceMode() {
  m_iLuminanceMode = m_iLuminanceMode + 1 < 3 ? m_iLuminanceMode + 1 : 0;
  SetModeIcon();
  OnUpdate();
}

void CCompareDockWidget::showEvent(QShowEvent* event) {
  ApplySizeRules();
  OnUpdate();
  ICompareDock::showEvent(event);
}

void CCompareDockWidget::resizeEvent(QResizeEvent* event) {
  OnUpdate();
  ICompareDock::resizeEvent(event);
}

SToolRow CompareDockToolRow() {
  SToolRow row;
  row.id = "compare_window";
  row.step = "createCompareDock";
  row.create = [](const SToolContext& c) {
    auto* dock = new CCompareDockWidget(c.parent);
    dock->SetImageSource(c.services.compareImages());
    c.views.compareDock = dock;
    return SToolWindow{dock, nullptr};
  };
  return row;
}
