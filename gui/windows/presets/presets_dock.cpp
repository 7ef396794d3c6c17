#include "windows/presets/presets_dock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "windows/presets/presets_dock_combine.h"
#include "core/taskpool.h"
#include "kit/tooltip.h"
#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/messagebox.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "windows/exposure/exposure_dock.h"
#include "postprocessing/post_processing.h"
#include "presets/preset_files.h"

namespace {

QString Tr(const char* key) { return QCoreApplication::translate("HDRPresetsDockWidget", key); }
QString Tip(const char* key) { return GUI::ToolTip("HDRPresetsDockWidget", key); }

constexpr int kMaxWidgetSize = 16777215;

// Writes " <ms> ms - <step>" and restarts the clock.
void TimingLine(double& mark, const char* step) {
  std::cout << " " << qint64(MP_GetElapsedMs(mark)) << step << std::endl;
  mark = MP_GetTicks();
}

// Swallows user input while a tile preview renders: the progress reports of
// the pipeline process events, and a click or key reaching the program then
// would start engine work inside the preview.
class CInputBlocker : public QObject {
 public:
  CInputBlocker() { qApp->installEventFilter(this); }
  ~CInputBlocker() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::Drop:
      case QEvent::DragEnter:
      case QEvent::DragMove: return true;
      default: return false;
    }
  }
};

}  // namespace

IPresetsHost::~IPresetsHost() = default;

// --- Construction ------------------------------------------------------------------------

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags,
                                           IPresetsHost& host)
    : IPresetsDock(title, parent), m_pNeutral(std::make_unique<CPostProcessing>()), m_pHost(&host) {
  (void)flags;
  m_pNeutral->SetDisplayName(QStringLiteral("Neutral"));
  double mark = MP_GetTicks();
  m_previewTimer.setSingleShot(false);
  m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
  m_pContentLayout->setContentsMargins(5, 11, 5, 11);
  // The base's scroll area holds the content; m_pScrollArea is the tile area.
  QScrollArea* content = HDRDockWidget::m_pScrollArea;
  content->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  content->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  content->setStyleSheet(GUI::ExpandStyleSheet(
      QStringLiteral("QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }")));
  setMinimumHeight(300);

  auto* titleBar = new QWidget();
  titleBar->setFixedWidth(std::max(1, width() - 10));
  auto* titleRow = new QHBoxLayout();
  if (m_pSpareLayout) {
    titleBar->setLayout(m_pSpareLayout);
    m_pSpareLayout->addLayout(titleRow);
  } else {
    titleBar->setLayout(titleRow);
  }
  auto* titleButton = new QPushButton(Tr("Preset Title"), this);
  titleButton->setCheckable(true);
  titleButton->setChecked(true);
  titleButton->setFixedHeight(24);
  titleRow->addWidget(titleButton);
  setTitleBarWidget(titleBar);

  m_pFilterWidget = createFilterPanel();
  m_pContentLayout->addWidget(m_pFilterWidget);

  m_pScrollArea = new QScrollArea(this);
  m_pContentLayout->addWidget(m_pScrollArea, 0, Qt::AlignLeft | Qt::AlignTop);
  m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  auto* inner = new QWidget(this);
  m_pGridLayout = new QGridLayout(inner);
  m_pGridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pGridLayout->setSizeConstraint(QLayout::SetFixedSize);
  m_pGridLayout->setContentsMargins(2, 2, 2, 2);
  m_pGridLayout->setSpacing(5);
  m_pScrollArea->setWidget(inner);

  // System presets beside the program; without any the program cannot run.
  const QString systemFolder = Presets::SystemFolder();
  const QStringList system = Presets::ListPresetFiles(systemFolder, Presets::SystemFilter());
  TimingLine(mark, " ms - System getPresetsFromFolder");
  if (system.isEmpty()) {
    GUI::SPrompt prompt;
    prompt.eKind = GUI::EPromptKind::eError;
    prompt.strTitle = Tr("Critical error");
    prompt.strText = Tr("No post-processing presets found! Please reinstall...");
    prompt.strReject = Tr("OK");
    GUI::GuiServices().prompt().ask(prompt);
    std::exit(-1);
  }
  for (const QString& name : system) addPresetGroupBox(systemFolder + name, false);
  TimingLine(mark, " ms - System CreatePresetGroupBoxes");

  QStringList addonPaths;
  for (int i = 0; i < 128; ++i) {
    if (!m_pHost->isAddonLoaded(i)) continue;
    const QString prefix = m_pHost->addonPresets(i);
    if (prefix.isEmpty()) continue;
    const QString folder = m_pHost->userFolder() + QStringLiteral("Addons/") + QStringLiteral("settings/");
    for (const QString& name : Presets::ListPresetFiles(folder, prefix + QStringLiteral("*.ini"))) {
      const QString path = folder + name;
      if (addonPaths.contains(path)) continue;
      addPresetGroupBox(path, true);
      addonPaths << path;
    }
    std::cout << " " << qint64(MP_GetElapsedMs(mark)) << " ms - Addon " << m_pHost->addonPPXml(i).toStdString()
              << " CreatePresetGroupBoxes" << std::endl;
    mark = MP_GetTicks();
  }

  const QString userFolder = m_pHost->userFolder();
  const QStringList user = Presets::ListPresetFiles(userFolder, Presets::UserFilter());
  TimingLine(mark, " ms - User getPresetsFromFolder");
  for (const QString& name : user) addPresetGroupBox(userFolder + name, true);
  TimingLine(mark, " ms - User CreatePresetGroupBoxes");

  // The main window connects both updatePostProcessing forms itself.
  connect(&m_previewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
  TimingLine(mark, " ms - Connect");
  TimingLine(mark, " ms - FillFilterTagComboBoxFromPresets");
  for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes) tile->setSelected(false);
  TimingLine(mark, " ms - resetLabelHighlights");
  EnableFilterButtons();
  TimingLine(mark, " ms - EnableFilterButtons");
  setAllVisibleStates();
  TimingLine(mark, " ms - ActivateFirstPresetInCategory");
}

HDRPresetsDockWidget::~HDRPresetsDockWidget() {
  const double mark = MP_GetTicks();
  m_previewTimer.stop();
  for (auto it = m_pPresetGroupBoxes.rbegin(); it != m_pPresetGroupBoxes.rend(); ++it) {
    delete *it;
    *it = nullptr;
  }
  m_pPresetGroupBoxes.clear();
  CPostProcessing::FreeImageBuffers();
  std::cout << "~HDRPresetsDockWidget: " << qint64(MP_GetElapsedMs(mark)) << " ms" << std::endl;
}

HDRPresetGroupBox* HDRPresetsDockWidget::addPresetGroupBox(const QString& path, bool editable) {
  auto* tile = new HDRPresetGroupBox(m_pScrollArea, editable, m_pHost);
  tile->setToolTip(Tip("tooltip Preset Groupbox"));
  tile->setPresetFile(path);
  connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
          &HDRPresetsDockWidget::labelClicked);
  connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
          &HDRPresetsDockWidget::resetLabelHighlights);
  connect(tile, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
  connect(tile, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
  connect(tile, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetsDockWidget::movePresetUpClicked);
  connect(tile, &HDRPresetGroupBox::movePresetDownClicked, this, &HDRPresetsDockWidget::movePresetDownClicked);
  if (!m_pPresetGroupBoxes.empty()) {
    const HDRPresetGroupBox* first = m_pPresetGroupBoxes.front();
    tile->setFixedSize(first->width(), first->height());
  }
  m_pPresetGroupBoxes.push_back(tile);
  return tile;
}

QWidget* HDRPresetsDockWidget::createFilterPanel() {
  const int tier = GUI::ScreenWidthStep();
  const bool large = GUI::IsLargeScreen();
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(2, 0, 2, 0);
  layout->setSpacing(1);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  struct SFilter {
    const char* text;
    const char* category;
    int height;
  };
  const int first = large ? 28 : 24;
  const SFilter filters[] = {
      {"Alle", "", first},
      {"Benutzer", "user", first},
      {"Natürlich", "natural", -1},
      {"Surreal", "surreal", -1},
      {"Landschaft", "landscape", -1},
      {"Architektur", "architecture", -1},
      {"Monochrom", "monochrome", -1},
      {"Künstlerisch", "artistic", -1},
  };
  for (const SFilter& f : filters) createFilterButton(panel, Tr(f.text), QLatin1String(f.category), f.height);

  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  row->setAlignment(Qt::AlignLeft);
  layout->addLayout(row);
  m_pBrowserButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("HDRBrowser")), QString(), panel);
  m_pBrowserButton->setToolTip(Tip("tooltip PresetBrowser erstellen"));
  m_pBrowserButton->setFixedWidth(tier + 254);
  m_pBrowserButton->setText(QStringLiteral("  ") + Tr("Browser öffnen"));
  m_pBrowserButton->setFixedHeight(large ? 34 : 26);
  connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::presetBrowserButtonClicked);
  row->addWidget(m_pBrowserButton);
  layout->addSpacing(8);

  m_pIntensitySlider = new HDRSlider(this, Tr("globale Intensität"), QStringLiteral("-"), QStringLiteral("+"),
                                     QStringLiteral("%"), 0, 200, false);
  m_pIntensitySlider->setSingleStep(10);
  m_pIntensitySlider->setGrooveGradient(
      QStringLiteral("stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:0.75 #afafaf, stop:1 #ffffff"));
  layout->addWidget(m_pIntensitySlider);
  m_pIntensitySlider->setToolTip(Tip("tooltip PP Intensität Slider"));
  m_pIntensitySlider->setRelativeDefaultValue(0.5f);
  m_pIntensitySlider->resetToDefault();
  connect(m_pIntensitySlider, &HDRSlider::valueUpdated, this, &HDRPresetsDockWidget::PPIntensityChanged);
  return panel;
}

_QPushButton* HDRPresetsDockWidget::createFilterButton(QWidget* parent, const QString& text,
                                                       const QString& category, int height) {
  auto* button = new _QPushButton(text, parent);
  button->m_strCategory = category;
  button->setFixedWidth(GUI::ScreenWidthStep() / 2 + 126);
  button->setCheckable(true);
  button->setChecked(m_pFilterButtons.empty());
  if (MP_UI_GetLogging()) std::cout << " Create Preset Category: " << text.toStdString() << std::endl;
  const bool large = GUI::IsLargeScreen();
  button->setFixedHeight(height > 0 ? (large ? height + 10 : height) : (large ? 30 : 20));
  connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
  m_FilterButtonTexts << text;
  m_pFilterButtons.push_back(button);
  button->hide();
  return button;
}

int HDRPresetsDockWidget::FloatingColumns(int dockWidth, int tileWidth) {
  // A floating dock narrower than one tile still shows one column.
  const int step = tileWidth + 8;
  return std::max(1, step > 0 ? dockWidth / step : 1);
}

void HDRPresetsDockWidget::layoutPresetGroupBoxes() {
  if (m_pPresetGroupBoxes.empty()) return;
  for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes) m_pGridLayout->removeWidget(tile);
  if (!isFloating()) {
    int row = 0;
    for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes) {
      if (!tile->m_bVisibleState) continue;
      m_pGridLayout->addWidget(tile, row++, 0);
      tile->show();
    }
  } else {
    std::vector<HDRPresetGroupBox*> shown;
    for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes)
      if (tile->m_bVisibleState) shown.push_back(tile);
    const int columns = FloatingColumns(width(), m_pPresetGroupBoxes.front()->width());
    for (size_t i = 0; i < shown.size(); ++i) {
      m_pGridLayout->addWidget(shown[i], int(i) / columns, int(i) % columns);
      shown[i]->show();
    }
  }
  if (width() - 12 > 0) m_pScrollArea->setFixedWidth(width() - 12);
  const int h = height() - m_pFilterWidget->height() - 55 + (isFloating() ? 25 : 0);
  if (h > 0) m_pScrollArea->setFixedHeight(h);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent* event) {
  IPresetsDock::resizeEvent(event);
  layoutPresetGroupBoxes();
}

void HDRPresetsDockWidget::showEvent(QShowEvent* event) {
  if (isVisible()) {
    const int w = GUI::ScreenWidthStep() + 282;
    if (isFloating()) {
      setMinimumWidth(w);
      setMaximumWidth(kMaxWidgetSize);
    } else {
      setFixedWidth(w);
    }
  }
  m_pContentWidget->adjustSize();
  IPresetsDock::showEvent(event);
}

QString HDRPresetsDockWidget::dockTitle() {
  m_strDockTitle = Tr("HDRPresetsDockWidget vexo") + QStringLiteral("</br>");
  return m_strDockTitle;
}

void HDRPresetsDockWidget::dockTitle(QString& text) { text = dockTitle(); }

// --- Preview scheduler ----------------------------------------------------------------

void HDRPresetsDockWidget::stopPreviewTimer() {
  m_previewTimer.stop();
  // Reached from inside a preview (its events): nothing on this thread can
  // end that preview while we wait, so no wait; the preview does not start
  // the timer again when it returns.
  if (m_iPreviewsRunning > 0) m_bStopRequested = true;
}

void HDRPresetsDockWidget::startPreviewTimer(int ms) {
  m_bStopRequested = false;
  m_previewTimer.start(ms);
}

void HDRPresetsDockWidget::updatePreviews(bool onlySelected) {
  stopPreviewTimer();
  if (m_pPresetGroupBoxes.empty()) return;
  bool any = false;
  for (auto it = m_pPresetGroupBoxes.rbegin(); it != m_pPresetGroupBoxes.rend(); ++it)
    if ((*it)->m_bCalculatedState) {
      (*it)->setSelected(true);
      any = true;
    }
  if (!any)
    for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes)
      if (tile->m_bVisibleState) {
        tile->setSelected(true);
        break;
      }
  for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes) tile->m_bPreviewCalculated = false;
  HDRPresetGroupBox* selected = lastSelectedTile();
  if (!selected) selected = m_pPresetGroupBoxes.front();
  if (!onlySelected) {
    for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes) {
      Q_EMIT updatePostProcessing(tile->m_pPostProcessing, tile, true);
      tile->m_bPreviewCalculated = true;
    }
  } else {
    Q_EMIT updatePostProcessing(selected->m_pPostProcessing, selected, true);
    selected->m_bPreviewCalculated = true;
  }
  Q_EMIT updatePostProcessing(selected->m_pPostProcessing, selected, false);
  if (onlySelected) startPreviewTimer(20);
  if (m_iScrollVerPos >= 0) {
    m_pScrollArea->verticalScrollBar()->setValue(m_iScrollVerPos);
    m_iScrollVerPos = -1;
  }
  if (m_iScrollHorPos >= 0) {
    m_pScrollArea->horizontalScrollBar()->setValue(m_iScrollHorPos);
    m_iScrollHorPos = -1;
  }
}

void HDRPresetsDockWidget::createOnePreview() {
  // The timer does not fire into a running preview, but events processed by
  // a preview's progress could deliver a queued firing.
  if (m_iPreviewsRunning > 0) return;
  ++m_iPreviewsRunning;
  if (!isVisible()) {
    --m_iPreviewsRunning;
    return;
  }
  QString wanted;
  for (size_t i = 1; i < m_pFilterButtons.size(); ++i)
    if (m_pFilterButtons[i]->isChecked()) {
      wanted = m_pFilterButtons[i]->m_strCategory;
      break;
    }
  {
    CInputBlocker blocker;
    const double start = MP_GetTicks();
    for (const QString& category : {wanted, QString()}) {
      // The second preview only when the first left room in the firing's
      // budget: the GUI thread is not held much longer than kFiringBudgetMs.
      if (category.isEmpty() && MP_GetElapsedMs(start) >= kFiringBudgetMs / 2) break;
      for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes) {
        if (tile->m_bPreviewCalculated) continue;
        if (!category.isEmpty() && tile->m_pPostProcessing->m_strCategory != category) continue;
        tile->calculatePreview();
        tile->m_bPreviewCalculated = true;
        if (!m_bStopRequested) m_previewTimer.start(20);
        break;
      }
    }
  }
  m_bStopRequested = false;
  --m_iPreviewsRunning;
}

void HDRPresetsDockWidget::clearAllPreviews() {
  m_previewTimer.stop();
  for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes) tile->clearPreview();
}

void HDRPresetsDockWidget::resetCalculatedStates() {
  for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes) tile->m_bCalculatedState = false;
}

void HDRPresetsDockWidget::resetLabelHighlights() {
  for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes) tile->setSelected(false);
}

std::vector<std::pair<QString, int>> HDRPresetsDockWidget::presetTiles() const {
  std::vector<std::pair<QString, int>> tiles;
  for (size_t i = 0; i < m_pPresetGroupBoxes.size(); ++i) {
    const HDRPresetGroupBox* tile = m_pPresetGroupBoxes[i];
    if (tile && !tile->m_bLoadFailed && tile->m_pPostProcessing) tiles.emplace_back(tile->title(), int(i));
  }
  return tiles;
}

int HDRPresetsDockWidget::presetInUse() const {
  int inUse = -1;
  for (size_t i = 0; i < m_pPresetGroupBoxes.size(); ++i)
    if (m_pPresetGroupBoxes[i] && m_pPresetGroupBoxes[i]->isSelected()) inUse = int(i);
  return inUse;
}

CPostProcessing* HDRPresetsDockWidget::presetPipeline(int position) const {
  if (position < 0 || size_t(position) >= m_pPresetGroupBoxes.size()) return nullptr;
  const HDRPresetGroupBox* tile = m_pPresetGroupBoxes[size_t(position)];
  return tile ? tile->m_pPostProcessing : nullptr;
}

CChildWindow* HDRPresetsDockWidget::createCombineWindow(QWidget* parent) {
  return new HDRPresetCombineWindow(parent, this);
}

void HDRPresetsDockWidget::setGreyScaleForAllPresets(float colour, float saturation) {
  for (auto it = m_pPresetGroupBoxes.rbegin(); it != m_pPresetGroupBoxes.rend(); ++it) {
    (*it)->m_pPostProcessing->SetGreyScaleColor(colour);
    (*it)->m_pPostProcessing->SetGreyScaleSaturation(saturation);
  }
}

void HDRPresetsDockWidget::setFilmTypeForAllPresets(int filmType) {
  for (auto it = m_pPresetGroupBoxes.rbegin(); it != m_pPresetGroupBoxes.rend(); ++it)
    (*it)->m_pPostProcessing->SetFilmType(filmType);
}

void HDRPresetsDockWidget::setStructureDetectionForAllPresets(int mode, float value, float w1, float w2, float w3,
                                                              float w4, bool flag, uint32_t c1, uint32_t c2,
                                                              uint32_t c3, uint32_t c4) {
  for (auto it = m_pPresetGroupBoxes.rbegin(); it != m_pPresetGroupBoxes.rend(); ++it)
    (*it)->m_pPostProcessing->SetStructureDetectionParameters(mode, value, w1, w2, w3, w4, flag, c1, c2, c3, c4);
}

HDRPresetGroupBox* HDRPresetsDockWidget::getSelectedPresetGroupBox() const {
  for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes)
    if (tile->isSelected()) return tile;
  return nullptr;
}

HDRPresetGroupBox* HDRPresetsDockWidget::lastSelectedTile() const {
  for (auto it = m_pPresetGroupBoxes.rbegin(); it != m_pPresetGroupBoxes.rend(); ++it)
    if ((*it)->isSelected()) return *it;
  return nullptr;
}

void HDRPresetsDockWidget::reloadAllPresets() {
  for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes) {
    tile->m_bLoadFailed = !tile->m_pPostProcessing->LoadPreset();
    tile->setReloadButtonEnabled(false);
  }
}

CPostProcessing* HDRPresetsDockWidget::selectedPreset() const {
  HDRPresetGroupBox* tile = getSelectedPresetGroupBox();
  return tile ? tile->m_pPostProcessing : m_pNeutral.get();
}

void HDRPresetsDockWidget::updateTilePreview(HDRPresetGroupBox* tile) {
  if (tile) tile->updatePreview();
}

void HDRPresetsDockWidget::enableTileEditing(HDRPresetGroupBox* tile) {
  if (!tile) return;
  tile->setReloadButtonEnabled(true);
  if (tile->m_pSaveButton) tile->m_pSaveButton->setEnabled(true);
}

void HDRPresetsDockWidget::selectTile(HDRPresetGroupBox* tile) {
  if (tile) tile->m_bCalculatedState = true;
}

// --- Actions and filter -------------------------------------------------------------------

bool HDRPresetsDockWidget::isChecked(int button) const {
  return size_t(button) < m_pFilterButtons.size() && m_pFilterButtons[size_t(button)]->isChecked();
}

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* tile) {
  Q_EMIT updatePostProcessing(tile->m_pPostProcessing, tile);
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox* tile) {
  auto it = std::find(m_pPresetGroupBoxes.begin(), m_pPresetGroupBoxes.end(), tile);
  if (it == m_pPresetGroupBoxes.end()) return;
  const bool wasSelected = tile->isSelected();
  QFile::remove(tile->m_pPostProcessing->m_strFilePath);
  m_pPresetGroupBoxes.erase(it);
  m_pGridLayout->removeWidget(tile);
  tile->hide();
  // The tile is the sender of the running signal: it goes once that returns.
  tile->deleteLater();
  EnableFilterButtons();
  if (m_pFilterButtons.size() > 1 && !m_pFilterButtons[1]->isEnabled() && m_pFilterButtons[1]->isChecked()) {
    m_pFilterButtons[0]->setEnabled(true);
    m_pFilterButtons[0]->click();
  } else {
    layoutPresetGroupBoxes();
    if (wasSelected) activateFirstVisiblePreset();
  }
}

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox* tile) {
  auto it = std::find(m_pPresetGroupBoxes.rbegin(), m_pPresetGroupBoxes.rend(), tile);
  if (it == m_pPresetGroupBoxes.rend()) return;
  const size_t i = size_t(std::distance(it, m_pPresetGroupBoxes.rend()) - 1);
  if (i == 0) return;
  const QString category = tile->m_pPostProcessing->m_strCategory;
  bool before = false;
  for (size_t k = 0; k < i; ++k) before |= m_pPresetGroupBoxes[k]->m_pPostProcessing->m_strCategory == category;
  if (!before) return;
  HDRPresetGroupBox* other = m_pPresetGroupBoxes[i - 1];
  std::swap(m_pPresetGroupBoxes[i], m_pPresetGroupBoxes[i - 1]);
  std::swap(tile->m_pPostProcessing->m_strFilePath, other->m_pPostProcessing->m_strFilePath);
  tile->m_pPostProcessing->SavePreset(false);
  other->m_pPostProcessing->SavePreset(false);
  layoutPresetGroupBoxes();
}

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox* tile) {
  auto it = std::find(m_pPresetGroupBoxes.rbegin(), m_pPresetGroupBoxes.rend(), tile);
  if (it == m_pPresetGroupBoxes.rend()) return;
  const size_t i = size_t(std::distance(it, m_pPresetGroupBoxes.rend()) - 1);
  if (i + 1 >= m_pPresetGroupBoxes.size()) return;
  const QString category = tile->m_pPostProcessing->m_strCategory;
  bool after = false;
  for (size_t k = i + 1; k < m_pPresetGroupBoxes.size(); ++k)
    after |= m_pPresetGroupBoxes[k]->m_pPostProcessing->m_strCategory == category;
  if (!after) return;
  HDRPresetGroupBox* other = m_pPresetGroupBoxes[i + 1];
  std::swap(m_pPresetGroupBoxes[i], m_pPresetGroupBoxes[i + 1]);
  std::swap(tile->m_pPostProcessing->m_strFilePath, other->m_pPostProcessing->m_strFilePath);
  tile->m_pPostProcessing->SavePreset(false);
  other->m_pPostProcessing->SavePreset(false);
  layoutPresetGroupBoxes();
}

void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox*) { EnableFilterButtons(); }

void HDRPresetsDockWidget::showNewUserTile(HDRPresetGroupBox* tile) {
  EnableFilterButtons();
  if (!isChecked(0) && !isChecked(1)) {
    m_bActivateOnFilter = false;
    m_pFilterButtons[1]->click();
    m_bActivateOnFilter = true;
  } else {
    layoutPresetGroupBoxes();
  }
  tile->reloadClicked(true, false);
  scrollToEnd();
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(const QString& FilePath) {
  showNewUserTile(addPresetGroupBox(FilePath, true));
}

void HDRPresetsDockWidget::combineButtonClicked() {
  m_pHost->addToCounter(QStringLiteral("m_iPresetCombinerOpened"), 1);
  Q_EMIT combineClicked();
}

void HDRPresetsDockWidget::PPIntensityChanged() {
  m_pHost->setPostProcessingIntensity(m_pIntensitySlider->relativeValue());
}

void HDRPresetsDockWidget::SetPPIntensity(float value) { m_pIntensitySlider->setRelativeValue(value); }

void HDRPresetsDockWidget::filterButtonClicked() { applyFilter(qobject_cast<_QPushButton*>(sender())); }

void HDRPresetsDockWidget::applyFilter(_QPushButton* button) {
  if (button)
    for (_QPushButton* b : m_pFilterButtons) b->setChecked(b == button);
  setAllVisibleStates();
  if (!button) return;
  HDRPresetGroupBox* selected = getSelectedPresetGroupBox();
  if (selected && selected->m_bVisibleState) ensureSelectedVisible();
  else activateFirstVisiblePreset();
}

void HDRPresetsDockWidget::setAllVisibleStates() {
  for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes) tile->hide();
  const bool all = isChecked(0);
  for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes) {
    bool visible = !tile->m_bLoadFailed;
    if (visible && !all) {
      visible = false;
      for (size_t i = 1; i < m_pFilterButtons.size(); ++i)
        visible |= m_pFilterButtons[i]->isChecked() &&
                   m_pFilterButtons[i]->m_strCategory == tile->m_pPostProcessing->m_strCategory;
    }
    tile->m_bVisibleState = visible;
  }
  if (m_bFirstVisibleStates) {
    m_bFirstVisibleStates = false;
    return;
  }
  layoutPresetGroupBoxes();
}

void HDRPresetsDockWidget::EnableFilterButtons() {
  if (m_pFilterButtons.size() >= 2) {
    for (size_t i = 1; i < m_pFilterButtons.size(); ++i) {
      bool any = false;
      for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes)
        any |=
            !tile->m_bLoadFailed && tile->m_pPostProcessing->m_strCategory == m_pFilterButtons[i]->m_strCategory;
      m_pFilterButtons[i]->setEnabled(any);
    }
  }
  updateFilterButtonTexts();
}

void HDRPresetsDockWidget::updateFilterButtonTexts() {
  for (size_t i = 0; i < m_pFilterButtons.size(); ++i) {
    int count = 0;
    for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes)
      if (!tile->m_bLoadFailed &&
          (i == 0 || tile->m_pPostProcessing->m_strCategory == m_pFilterButtons[i]->m_strCategory))
        ++count;
    const QString base = m_FilterButtonTexts.at(int(i));
    m_pFilterButtons[i]->setText(count > 0 ? base + QStringLiteral(": %1").arg(count) : base);
  }
}

void HDRPresetsDockWidget::activateFirstVisiblePreset() {
  if (!m_bActivateOnFilter) return;
  HDRPresetGroupBox* first = nullptr;
  for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes)
    if (tile->m_bVisibleState) {
      first = tile;
      break;
    }
  if (!first) return;
  resetCalculatedStates();
  resetLabelHighlights();
  first->setSelected(true);
  Q_EMIT updatePostProcessing(first->m_pPostProcessing, first);
  ensureSelectedVisible();
}

void HDRPresetsDockWidget::ensureSelectedVisible() {
  if (m_pPresetGroupBoxes.empty()) return;
  HDRPresetGroupBox* target = m_pPresetGroupBoxes.front();
  for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes)
    if (tile->m_bVisibleState && tile->isSelected()) {
      target = tile;
      break;
    }
  m_pScrollArea->ensureWidgetVisible(target, 50, 50);
}

QString HDRPresetsDockWidget::getActiveFilterLabel() const {
  QString label;
  for (const _QPushButton* b : m_pFilterButtons)
    if (b->isChecked()) label = b->m_strText;
  return label;
}

void HDRPresetsDockWidget::scrollToEnd() {
  m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());
  m_pScrollArea->verticalScrollBar()->setValue(m_pScrollArea->verticalScrollBar()->maximum());
}

void HDRPresetsDockWidget::updateSearchFilterList() {
  // The search-tag filter is not built: no text, no tags; the visible
  // states follow the category buttons alone.
  setAllVisibleStates();
}

void HDRPresetsDockWidget::applyTile(HDRPresetGroupBox* tile) {
  resetLabelHighlights();
  Q_EMIT updatePostProcessing(tile->m_pPostProcessing, tile);
  tile->setSelected(true);
  ensureSelectedVisible();
}

bool HDRPresetsDockWidget::askYesNo(const QString& title, const QString& text) {
  return GUI::SecurityQuery(this, title, text, Tr("Ja"), Tr("Nein"), true, false);
}

void HDRPresetsDockWidget::inform(const QString& title, const QString& text) {
  GUI::Information(this, title, text, Tr("Ok"), true, false);
}
