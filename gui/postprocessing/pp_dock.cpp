// The post-processing dock: construction, the definition files, the pages
// and parameter widgets, the catalogue lists and their headers.
#include "postprocessing/pp_dock.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <utility>

#include "core/buffers.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "kit/tooltip.h"
#include "kit/collapsible.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/position_picker.h"
#include "core/settings_file.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/spinbox.h"
#include "kit/style_manager.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/panel_filmtypes.h"
#include "postprocessing/panel_tones.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_definitions.h"
#include "runtime/product_info.h"
#include "services/app_services.h"

IPostProcessingDock::IPostProcessingDock(const QString& title, QWidget* parent) : HDRDockWidget(title, parent) {}

IPostProcessingDockHost::~IPostProcessingDockHost() = default;

const QColor g_aOperatorTypeColors[10] = {QColor(255, 127, 57, 28), QColor(248, 255, 57, 28),
                                          QColor(118, 255, 57, 28), QColor(57, 255, 211, 28),
                                          QColor(57, 99, 255, 28),  QColor(187, 57, 255, 28),
                                          QColor(255, 57, 178, 28), QColor(128, 128, 128, 28),
                                          QColor(57, 178, 255, 28), QColor()};

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRPostProcessingDockWidget", text); }
QString TrOp(const QString& text) {
  return QCoreApplication::translate("PPOperators.xml", text.toUtf8().constData());
}
// A parameter control's tip: its heading and body from the operator
// definitions' translations.
QString OperatorTip(const QString& key) { return GUI::ToolTip("PPOperators.xml", key.toUtf8().constData()); }

int FlagB() { return GUI::ScreenClass() == GUI::eSCREEN_LARGE ? 1 : 0; }
int FlagM() { return GUI::ScreenClass() != GUI::eSCREEN_SMALL ? 1 : 0; }

// An operator page: it runs its builder (the dock's building of its
// controls) before it first shows. The page stack shows the page it switches
// to through setVisible, so the controls exist before anything is shown.
class COperatorPageBox : public QGroupBox {
 public:
  COperatorPageBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}
  void setBuilder(std::function<void()> builder) { m_builder = std::move(builder); }
  void setVisible(bool visible) override {
    if (visible && m_builder) std::exchange(m_builder, nullptr)();
    QGroupBox::setVisible(visible);
  }

 private:
  std::function<void()> m_builder;
};

struct SBlendMode {
  const char* text;
  int mode;  // -1: separator
};
constexpr SBlendMode kBlendModes[] = {
#include "postprocessing/pp_blend_modes.inc"
};

}  // namespace

// --- Construction ------------------------------------------------------------------------

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags, IPostProcessingDockHost& host,
                                                         IPPPanelServices& services, ISRPanelHost& srHost)
    : IPostProcessingDock(title, parent), m_pHost(&host), m_pPanelServices(&services), m_pSRPanelHost(&srHost) {
  (void)flags;
  GUI::InitKitResources();
  m_strDockTitle = QString();
  double t = MP_GetTicks();
  m_slOperatorKernels.clear();
  m_slOperatorTypes.clear();
  m_pTitleBar = new QWidget();
  m_pTitleBar->setFixedWidth(std::max(1, width() - 10));
  m_pTitleBarLayout = m_pSpareLayout;
  m_pTitleBar->setLayout(m_pTitleBarLayout);
  setTitleBarWidget(m_pTitleBar);
  m_pContentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
  m_pContentLayout->setSpacing(5);
  m_pContentLayout->setContentsMargins(9, 11, 7, 11);
  // The pipeline reads the dock's state from here on.
  m_pPreviousDockState = AppServices().pPostProcessingDock;
  AppServices().pPostProcessingDock = this;
  LogStep(t, "Clear Data");
  t = MP_GetTicks();
  InitializeEditingMode();
  LogStep(t, "InitializeEditingMode");
  t = MP_GetTicks();
  InitializeToolbarArea();
  LogStep(t, "InitializeToolbarArea");
  t = MP_GetTicks();
  InitializeExportArea();
  LogStep(t, "InitializeExportArea");
  // No video-split widgets are built; the step keeps its place in the log.
  t = MP_GetTicks();
  LogStep(t, "InitializeVideoSplitArea");
  InitializeSRArea();
  t = MP_GetTicks();
  LogStep(t, "InitializeExpertInfoArea");
  t = MP_GetTicks();
  InitializeTonemappingPostprocessList(parent);
  LogStep(t, "InitializeTonemappingPostprocessList");
  InitializePanels();
  t = MP_GetTicks();
  InitializeFilterStack(parent);
  LogStep(t, "InitializeFilterStack");
  LoadDefinitions();
  t = MP_GetTicks();
  AddEffectsToListWidgets();
  LogStep(t, "AddEffectsToListWidgets");
  t = MP_GetTicks();
  LogStep(t, "RecalcExpertInfoArea");
  t = MP_GetTicks();
  updateListHeader();
  LogStep(t, "updateListHeader");
  updateFilterTMList();
  t = MP_GetTicks();
  UpdateAreaStyleSheets();
  LogStep(t, "SetDynamicStyleSheets");
  t = MP_GetTicks();
  ClickFilterAllButton();
  LogStep(t, "ResetAllFilterButtons");
  t = MP_GetTicks();
  SetupDockWidgetByMode();
  LogStep(t, "SetupDockWidgetByMode");
  LoadToolBarButtonsFromIni();
  connect(&GUI::StyleManager(), &GUI::CStyleManager::styleChanged, this,
          &HDRPostProcessingDockWidget::UpdateAreaStyleSheets);
  // The main window (the parent) receives the highlight request and the
  // export buttons' requests through its slots of those names.
  if (parent) {
    const QMetaObject* meta = parent->metaObject();
    auto link = [&](const char* signal, const char* slot, const char* slotSignature) {
      if (meta->indexOfSlot(slotSignature) >= 0) connect(this, signal, parent, slot);
    };
    link(SIGNAL(highlightPostProcessingDockWidget()), SLOT(highlightPostProcessingDockWidget()),
         "highlightPostProcessingDockWidget()");
    link(SIGNAL(exportToHostRequested()), SLOT(sendResultToHostApplication()), "sendResultToHostApplication()");
    link(SIGNAL(exportCancelRequested()), SLOT(exit()), "exit()");
  }
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget() {
  if (AppServices().pPostProcessingDock == this) AppServices().pPostProcessingDock = m_pPreviousDockState;
  // The filter-button row is installed in no widget; its buttons are the dock's.
  delete m_pFilterButtonLayout;
  // Catalogue items that no list took are the dock's own.
  for (QListWidgetItem* item : m_aOperatorItems)
    if (!item->listWidget()) delete item;
}

void HDRPostProcessingDockWidget::LogStep(double ticks, const char* step) {
  const QString line = QStringLiteral(" ") + QString::number(qint64(MP_GetElapsedMs(ticks))) +
                       QStringLiteral(" ms - ") + QLatin1String(step);
  m_slStartupLog << line;
  std::fputs(line.toLocal8Bit().constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void HDRPostProcessingDockWidget::LoadDefinitions() {
  double t = MP_GetTicks();
  {
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    SPPDefinitionFile defs;
    if (file.open(QIODevice::ReadOnly)) {
      defs = ReadOperatorDefinitions(file.readAll());
      PPApplyArgumentTables(defs);  // labels, units, scales and starts from the engine's tables
      if (defs.bParseError) {
        const QString line = QStringLiteral("ERROR in PPOperators.xml: ") + defs.strError +
                             QStringLiteral(" at line ") + QString::number(defs.iErrorLine) +
                             QStringLiteral(" column ") + QString::number(defs.iErrorColumn);
        m_slStartupLog << line;
        std::puts(line.toLatin1().constData());
      }
    }
    AddEffectsToStackedWidget(defs);
  }
  LogStep(t, "AddEffectsToStackedWidget");
  t = MP_GetTicks();
  for (int i = 0; i < 128; ++i) {
    const QString name = m_pHost->getAddonPPXml(i);
    if (name.isEmpty() || !m_pHost->isAddonLoaded(i)) continue;
    // An add-on names a file of its own folder, never a path elsewhere.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".."))
      continue;
    const QString path = m_pHost->userFolderPath() + QStringLiteral("Addons/xml/") + name;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const SPPDefinitionFile defs = ReadOperatorDefinitions(file.readAll());
    const QString line = defs.bParseError
                             ? QStringLiteral("ERROR in ") + path + QStringLiteral(": ") + defs.strError +
                                   QStringLiteral(" at line ") + QString::number(defs.iErrorLine) +
                                   QStringLiteral(" column ") + QString::number(defs.iErrorColumn)
                             : QStringLiteral("Addon XML ") + path + QStringLiteral(" successful");
    m_slStartupLog << line;
    std::puts(line.toLocal8Bit().constData());
    AddEffectsToStackedWidget(defs);
  }
  LogStep(t, "Addons AddEffectsToStackedWidget");
  BuildEarlyPages();
}

void HDRPostProcessingDockWidget::dockTitle(QString& text) {
  m_strDockTitle = TranslatedOr("HDRPostProcessingDockWidget", "HDRPostProcessingDockWidget vexo VERSION_PRO",
                                ProductName() + QLatin1Char(' ') + ProductEdition()) +
                   QStringLiteral("</br>");
  text = m_strDockTitle;
}

void HDRPostProcessingDockWidget::SetSettingsFolder(const QString& folder) {
  m_strSettingsFolder = folder;
  PositionPickerContext().strUserFolder = folder;
}

namespace {
const QString kStencilSectionKey = QStringLiteral("PostProcessingDock/StencilPainter");
}

void HDRPostProcessingDockWidget::LoadStencilPainterSettings() {
  HDRCollapsible* section = m_pToolWindowPanels ? m_pToolWindowPanels->m_pStencilCollapsible : nullptr;
  if (!section || m_strSettingsFolder.isEmpty()) return;
  const CReadOnlySettings ini(m_strSettingsFolder + QStringLiteral("collapsibles.ini"));
  if (ini.contains(kStencilSectionKey)) section->setCollapsed(ini.value(kStencilSectionKey).toBool());
}

void HDRPostProcessingDockWidget::SaveStencilPainterSettings() {
  HDRCollapsible* section = m_pToolWindowPanels ? m_pToolWindowPanels->m_pStencilCollapsible : nullptr;
  if (!section || m_strSettingsFolder.isEmpty()) return;
  UpdateSettingsFile(m_strSettingsFolder + QStringLiteral("collapsibles.ini"),
                     [&](QSettings& ini) { ini.setValue(kStencilSectionKey, section->IsOpened()); });
}

bool HDRPostProcessingDockWidget::HasOperatorKernel(const QString& kernel) const {
  return m_slOperatorKernels.contains(kernel, Qt::CaseInsensitive);
}

float HDRPostProcessingDockWidget::GetPPIntensity() const {
  return m_pPPIntensitySlider ? m_pPPIntensitySlider->relativeValue() : 0.5f;
}

void HDRPostProcessingDockWidget::showEvent(QShowEvent* event) {
  LoadToolBarButtonsFromIni();
  QWidget::showEvent(event);
}

// --- Panels ------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeEditingMode() {
  auto* row = new QHBoxLayout();
  m_pTitleBarLayout->addLayout(row);
  const int h = 24 + 8 * FlagB();
  m_pFinishModeButton = new QPushButton(Tr("Finalisieren"), this);
  m_pExpertModeButton = new QPushButton(Tr("Experte"), this);
  for (QPushButton* b : {m_pFinishModeButton, m_pExpertModeButton}) {
    row->addWidget(b);
    b->setCheckable(true);
    b->setFixedHeight(h);
    connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
  }
  m_pFinishModeButton->setChecked(true);
  m_pFinishModeButton->setToolTip(GUI::ToolTip("HDRPostProcessingDockWidget", "tooltip Finalisieren Button"));
  m_pExpertModeButton->setToolTip(GUI::ToolTip("HDRPostProcessingDockWidget", "tooltip Expertenmodus Button"));
  m_pExpertModeButton->hide();
}

void HDRPostProcessingDockWidget::InitializeExportArea() {
  struct SExport {
    GUI::CPushButton** member;
    const char* icon;
    const char* text;
    void (HDRPostProcessingDockWidget::*slot)();
  };
  const SExport table[4] = {
      {&m_pExportLRButton, "ExportLR", "Export -> Lightroom", &HDRPostProcessingDockWidget::exportLRButtonClicked},
      {&m_pExportPSButton, "ExportPS", "Export -> Photoshop", &HDRPostProcessingDockWidget::exportPSButtonClicked},
      {&m_pExportPSEButton, "ExportPSE", "Export -> Photoshop Elements",
       &HDRPostProcessingDockWidget::exportPSEButtonClicked},
      {&m_pExportCancelButton, "ExportCancel", "Abbrechen",
       &HDRPostProcessingDockWidget::exportCancelButtonClicked}};
  for (const SExport& e : table) {
    auto* b = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(e.icon)), Tr(e.text), this);
    m_pTitleBarLayout->addWidget(b);
    b->setFlat(true);
    b->setFixedHeight(32 + 8 * FlagB());
    connect(b, &QPushButton::clicked, this, e.slot);
    b->hide();
    *e.member = b;
  }
}

void HDRPostProcessingDockWidget::SetExportButtonsVisible(QString application, QString mode) {
  m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
  m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
  m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
  m_pExportCancelButton->setVisible(mode == QLatin1String("FILTER"));
}

void HDRPostProcessingDockWidget::exportCancelButtonClicked() { Q_EMIT exportCancelRequested(); }

void HDRPostProcessingDockWidget::rawOpenButtonClicked() { panelServices().openRawModule(); }

void HDRPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked() {
  QObject* from = sender();
  QString text;
  if (from && from == m_pCombinedRAWInfoButton) text = Tr("combinedRAWSelectiveStencil Info RAW Message Text");
  else if (from && from == m_pCombinedSelectivePainterInfoButton)
    text = Tr("combinedRAWSelectiveStencil Info SelectivePainter Message Text");
  else if (from && from == m_pCombinedStencilPainterInfoButton)
    text = Tr("combinedRAWSelectiveStencil Info StencilPainter Message Text");
  if (text.isEmpty()) return;
  GUI::SPrompt prompt;
  prompt.eKind = GUI::EPromptKind::eInformation;
  prompt.pParent = this;
  prompt.strTitle = Tr("combinedRAWSelectiveStencil Info Message Box Title");
  prompt.strText = text;
  prompt.strReject = Tr("Ok");
  GUI::GuiServices().prompt().ask(prompt);
}

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList(QWidget* parent) {
  (void)parent;
  const int S = GUI::ScreenWidthStep();
  auto section = [&](HDRCollapsible*& member, const char* title, const char* tip) {
    member = new HDRCollapsible(this);
    member->setTitle(Tr(title));
    member->setMinimumWidth(254 + S);
    member->setMaximumWidth(254 + S);
    m_pContentLayout->addWidget(member);
    member->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    member->setToolTip(GUI::ToolTip("HDRPostProcessingDockWidget", tip));
    member->transferToolTip();
  };
  section(m_pTonemappingCollapsible, "Tonemapping", "tooltip Tonemapping groupBox");
  m_pTonemappingListWidget = new HDRTonemappingListWidget(this);
  m_pTonemappingCollapsible->addWidget(m_pTonemappingListWidget, true, true);
  m_pTonemappingListWidget->setFixedWidth(230 + S);
  m_pTonemappingListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pTonemappingCollapsible->hide();
  section(m_pPostProcessCollapsible, "Post-Processing Filter", "tooltip Post-Processing Filter groupBox");
  m_pFilterButtonLayout = new QHBoxLayout();
  m_pFilterButtonLayout->setSpacing(0);
  m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
  struct SFilter {
    QPushButton** member;
    bool plain;  // an icon button (all / none) rather than a category colour
    int colour;
    const char* icon;
    const char* tip;
  };
  QPushButton* all = nullptr;
  QPushButton* none = nullptr;
  const SFilter table[11] = {{&all, true, 0, "FilterListAllActive", "alle aktivieren"},
                             {&m_pFilterMaskButton, false, 7, nullptr, "Masken Filter"},
                             {&m_pFilterAIButton, false, 8, nullptr, "AI Filter"},
                             {&m_pFilterEnhanceButton, false, 1, nullptr, "Kantenfilter"},
                             {&m_pFilterGeometryButton, false, 2, nullptr, "Geometriefilter"},
                             {&m_pFilterExposureButton, false, 3, nullptr, "Belichtungsfilter"},
                             {&m_pFilterColorizeButton, false, 4, nullptr, "Farbfilter"},
                             {&m_pFilterSmoothButton, false, 5, nullptr, "Glättungsfilter"},
                             {&m_pFilterArtisticButton, false, 6, nullptr, "künstlerische Filter"},
                             {&m_pFilterPanoramaButton, false, 9, nullptr, "Panorama Filter"},
                             {&none, true, 0, "FilterListAllInActive", "alle deaktivieren"}};
  for (const SFilter& f : table) {
    QPushButton* b;
    if (f.plain) {
      b = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(f.icon)), QString(), this);
    } else {
      b = new QPushButton(this);
      const QColor c = g_aOperatorTypeColors[f.colour];
      const QColor rgb = c.isValid() ? c : QColor(0, 0, 0, 255);
      b->setStyleSheet(QStringLiteral("QPushButton { background: rgba(%1,%2,%3,%4); }")
                           .arg(rgb.red())
                           .arg(rgb.green())
                           .arg(rgb.blue())
                           .arg(rgb.alpha()));
      b->setCheckable(true);
    }
    b->setToolTip(GUI::ToolTip("HDRPostProcessingDockWidget", f.tip));
    b->setFixedSize(18, 18);
    m_pFilterButtonLayout->addWidget(b);
    connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
    connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::highlightPostProcessingDockWidget);
    *f.member = b;
  }
  m_pFilterAllButton = static_cast<GUI::CPushButton*>(all);
  m_pFilterNoneButton = static_cast<GUI::CPushButton*>(none);
  m_pPostProcessListWidget = new HDRPostProcessListWidget(this, this);
  m_pPostProcessCollapsible->addWidget(m_pPostProcessListWidget, true, true);
  m_pPostProcessListWidget->setFixedHeight(207 + 55 * int(GUI::ScreenClass()));
  m_pPostProcessListWidget->setFixedWidth(230 + S);
  m_pPostProcessListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pPostProcessCollapsible->hide();
}

void HDRPostProcessingDockWidget::InitializeFilterStack(QWidget* parent) {
  (void)parent;
  const int S = GUI::ScreenWidthStep(), B = FlagB(), M = FlagM();
  m_pOperatorStackGroupBox = new QGroupBox(Tr("gewählte Filter"), this);
  m_pOperatorStackGroupBox->setMinimumWidth(S + 254);
  m_pOperatorStackGroupBox->setMaximumWidth(S + 254);
  m_pContentLayout->addWidget(m_pOperatorStackGroupBox);
  auto* column = new QVBoxLayout(m_pOperatorStackGroupBox);
  column->setContentsMargins(11, 5 + 6 * B, 11, 11);
  m_pOperatorStackGroupBox->setToolTip(
      GUI::ToolTip("HDRPostProcessingDockWidget", "tooltip gewählte Filter groupBox"));
  auto* buttons = new QHBoxLayout();
  column->addLayout(buttons);
  column->setSpacing(3);
  struct SStackButton {
    GUI::CPushButton** member;
    const char* icon;
    const char* tip;
  };
  const SStackButton table[4] = {
      {&m_pFilterAllActivateButton, "StacklistAllActive", "alle gewählten Filter aktivieren"},
      {&m_pFilterAllToggleButton, "StacklistUptothis", "alle bis zum selektierten Filter einschalten"},
      {&m_pFilterAllSingleButton, "StacklistOnlythis", "nur selektierten Filter einschalten"},
      {&m_pFilterAllDeactivateButton, "StacklistAllInActive", "alle gewählten Filter deaktivieren"}};
  for (const SStackButton& s : table) {
    auto* b = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(s.icon)), QString(), this);
    buttons->addWidget(b);
    b->setToolTip(GUI::ToolTip("HDRPostProcessingDockWidget", s.tip));
    b->setFixedSize(18, 18);
    connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::choosenFilterButtonClicked);
    connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::highlightPostProcessingDockWidget);
    *s.member = b;
  }
  m_pOperatorStackList = new _QListWidget(this);
  column->addWidget(m_pOperatorStackList);
  m_iOperatorStackRows = 30;
  m_pOperatorStackList->setFixedHeight(int((17.9f + 5.0f * float(M) + 5.0f * float(B)) * 30.0f) + 2);
  m_pOperatorStackList->setFixedWidth(S + 230);
  m_pOperatorStackList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Rows are reordered by dragging them inside the list.
  m_pOperatorStackList->setDragDropMode(QAbstractItemView::InternalMove);
  m_pOperatorStackList->setDefaultDropAction(Qt::MoveAction);

  ConnectFilterLists();
  BuildFilterStackFooter(column);
}

// The catalogue lists, the stack list and their buttons.
void HDRPostProcessingDockWidget::ConnectFilterLists() {
  for (HDRTonemappingListWidget* list : {static_cast<HDRTonemappingListWidget*>(m_pTonemappingListWidget),
                                         static_cast<HDRTonemappingListWidget*>(m_pPostProcessListWidget)}) {
    connect(list, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::addNewOperator);
    connect(list, &HDRTonemappingListWidget::contextItemAdd, this, &HDRPostProcessingDockWidget::addNewOperator);
  }
  connect(m_pPostProcessCollapsible, &HDRCollapsible::collapse, this,
          &HDRPostProcessingDockWidget::removeFilterButtonMargins);
  HDRPostProcessListWidget* pl = m_pPostProcessListWidget;
  const std::pair<void (HDRPostProcessListWidget::*)(), QPushButton*> filters[11] = {
      {&HDRPostProcessListWidget::contextFilterAll, m_pFilterAllButton},
      {&HDRPostProcessListWidget::contextFilterEnhance, m_pFilterEnhanceButton},
      {&HDRPostProcessListWidget::contextFilterGeometry, m_pFilterGeometryButton},
      {&HDRPostProcessListWidget::contextFilterExposure, m_pFilterExposureButton},
      {&HDRPostProcessListWidget::contextFilterColorize, m_pFilterColorizeButton},
      {&HDRPostProcessListWidget::contextFilterSmooth, m_pFilterSmoothButton},
      {&HDRPostProcessListWidget::contextFilterArtistic, m_pFilterArtisticButton},
      {&HDRPostProcessListWidget::contextFilterMask, m_pFilterMaskButton},
      {&HDRPostProcessListWidget::contextFilterAI, m_pFilterAIButton},
      {&HDRPostProcessListWidget::contextFilterPanorama, m_pFilterPanoramaButton},
      {&HDRPostProcessListWidget::contextFilterNone, m_pFilterNoneButton}};
  for (const auto& f : filters) {
    QPushButton* b = f.second;
    connect(pl, f.first, b, [b] { b->click(); });
    b->hide();
  }
  _QListWidget* sl = m_pOperatorStackList;
  connect(sl, &_QListWidget::itemContextRemoveAllClicked, this, &HDRPostProcessingDockWidget::removeAllOperators,
          Qt::DirectConnection);
  connect(sl, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::removeOperator,
          Qt::DirectConnection);
  connect(sl, &_QListWidget::itemContextRemoveClicked, this, &HDRPostProcessingDockWidget::removeOperator,
          Qt::DirectConnection);
  connect(sl, &_QListWidget::itemContextCopyClicked, this, &HDRPostProcessingDockWidget::copyOperator,
          Qt::DirectConnection);
  connect(sl, &_QListWidget::itemContextResetClicked, this, &HDRPostProcessingDockWidget::resetOperator,
          Qt::DirectConnection);
  connect(sl, &QListWidget::itemChanged, this, &HDRPostProcessingDockWidget::operatorItemChanged,
          Qt::DirectConnection);
  connect(sl, &QListWidget::currentRowChanged, this, &HDRPostProcessingDockWidget::selectOperator,
          Qt::DirectConnection);
  connect(sl, &_QListWidget::orderChanged, this, &HDRPostProcessingDockWidget::operatorOrderChanged,
          Qt::DirectConnection);
  const std::pair<void (_QListWidget::*)(), QPushButton*> stack[4] = {
      {&_QListWidget::contextFilterAllActivate, m_pFilterAllActivateButton},
      {&_QListWidget::contextFilterAllToggle, m_pFilterAllToggleButton},
      {&_QListWidget::contextFilterAllSingle, m_pFilterAllSingleButton},
      {&_QListWidget::contextFilterAllDeactivate, m_pFilterAllDeactivateButton}};
  for (const auto& s : stack) {
    QPushButton* b = s.second;
    connect(sl, s.first, b, [b] { b->click(); });
    b->hide();
  }
  for (QListWidget* list : {static_cast<QListWidget*>(m_pTonemappingListWidget),
                            static_cast<QListWidget*>(m_pPostProcessListWidget), static_cast<QListWidget*>(sl)})
    connect(list, &QListWidget::itemClicked, this,
            &HDRPostProcessingDockWidget::highlightPostProcessingDockWidget);
  for (QListWidget* list : {static_cast<QListWidget*>(m_pTonemappingListWidget),
                            static_cast<QListWidget*>(m_pPostProcessListWidget), static_cast<QListWidget*>(sl)}) {
    list->setMouseTracking(true);
    connect(list, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
  }
}

// The global intensity, the panorama and radius switches and the operator pages.
void HDRPostProcessingDockWidget::BuildFilterStackFooter(QVBoxLayout* column) {
  m_pPPIntensitySlider =
      new HDRSlider(this, Tr("globale Intensität"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"),
                    0, 200, 10, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
  column->addWidget(m_pPPIntensitySlider);
  m_pPPIntensitySlider->setToolTip(GUI::ToolTip("HDRPostProcessingDockWidget", "tooltip PP Intensität Slider"));
  m_pPPIntensitySlider->setRelativeDefaultValue(0.5f);
  m_pPPIntensitySlider->resetToDefault();
  connect(m_pPPIntensitySlider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::PPIntensityChanged);
  auto* bottom = new QHBoxLayout();
  column->addLayout(bottom);
  m_pPanoramaModeCheckBox = new QCheckBox(Tr("360 Grad Panorama mode"), this);
  bottom->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
  m_pPanoramaModeCheckBox->setToolTip(
      GUI::ToolTip("HDRPostProcessingDockWidget", "tooltip 360 Grad Panorama mode"));
  connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this, &HDRPostProcessingDockWidget::panoramaModeClicked);
  m_pPanoramaModeCheckBox->hide();
  m_pRadiusDisplayButton =
      new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("RadiusDisplay")), QString(), this);
  bottom->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
  m_pRadiusDisplayButton->setToolTip(GUI::ToolTip("HDRPostProcessingDockWidget", "Tooltip Radiusanzeige ein/aus"));
  m_pRadiusDisplayButton->setCheckable(true);
  m_pRadiusDisplayButton->setFixedSize(18, 18);
  connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::radiusDisplayClicked);
  m_pRadiusDisplayButton->hide();
  m_pOperatorPageStack = new QStackedWidget(this);
  m_pContentLayout->addWidget(m_pOperatorPageStack);
  // The page of a stack row whose operator no definition describes; hidden
  // until the page stack takes it (unplaced, it would stand over the dock's
  // title bar).
  m_pUnavailablePage = new QGroupBox(Tr("nicht verfügbar"), this);
  m_pUnavailablePage->hide();
  auto* layout = new QVBoxLayout(m_pUnavailablePage);
  auto* label =
      new QLabel(Tr("Dieser Filter ist nicht verfügbar; seine Werte bleiben unverändert."), m_pUnavailablePage);
  label->setWordWrap(true);
  label->setStyleSheet(QStringLiteral("font: italic"));
  layout->addWidget(label);
}

void HDRPostProcessingDockWidget::SetPostProcessingIntensity(float relative) {
  if (!m_pPPIntensitySlider) return;
  m_pPPIntensitySlider->setRelativeValue(relative);
  PPIntensityChanged();
}

void HDRPostProcessingDockWidget::PPIntensityChanged() {
  ShowPresetOpacityHint(*this, m_pPPIntensitySlider);
  m_pHost->stopPreviewTimer();
  MarkChanged(true);
  m_pHost->updatePreviews(true);
}

void HDRPostProcessingDockWidget::panoramaModeClicked() { MarkChanged(true); }

void HDRPostProcessingDockWidget::radiusDisplayClicked() {
  MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
  MarkChanged(true);
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins() {
  m_pFilterButtonLayout->setSpacing(0);
  m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

void HDRPostProcessingDockWidget::FillBlendModeComboBox(QComboBox* combo) {
  if (!combo) return;
  for (const SBlendMode& m : kBlendModes) {
    if (!m.text) combo->insertSeparator(combo->count());
    else combo->addItem(QIcon(), Tr(m.text), m.mode);
  }
}

// --- Definitions, pages and widgets ------------------------------------------------------

struct HDRPostProcessingDockWidget::SBuildTimes {
  double tInit = 0, tBase = 0, tKind[PP_CONTROL_KINDS] = {};
  int nInit = 0, nBase = 0, nKind[PP_CONTROL_KINDS] = {};
};

void HDRPostProcessingDockWidget::AddEffectsToStackedWidget(const SPPDefinitionFile& file) {
  SBuildTimes times;
  for (const SPPOperatorDefinition& def : file.operators) {
    double t = MP_GetTicks();
    ++times.nInit;
    const bool loadable = def.bLoadable;
    times.tInit += MP_GetElapsedMs(t);
    if (!loadable || def.strKernel.isEmpty() || m_slOperatorKernels.contains(def.strKernel, Qt::CaseInsensitive))
      continue;
    t = MP_GetTicks();
    ++times.nBase;
    AddOperatorPage(def);
    times.tBase += MP_GetElapsedMs(t);
    // The controls wait for their page to be needed; what their building
    // does beyond widgets is done now: the texture slots a texture slider
    // offers are wanted from the start, the textures are loaded by them.
    t = MP_GetTicks();
    for (const SPPControlDefinition& c : def.controls) {
      ++times.nKind[int(c.eKind)];
      if (c.eKind == EPPControl::eSlider && c.bTexture)
        for (int slot = std::max(0, c.iMin); slot <= c.iMax && slot < 1360; ++slot)
          MP_UI_SetTextureWanted(slot, 1);
    }
    times.tKind[int(EPPControl::eSlider)] += MP_GetElapsedMs(t);
  }
  LogBuildTimes(times);
}

namespace {

// What the shown controls of a definition add to its page, by kind: blend
// mode rows, plain and texture slider rows, position, line, curve and colour
// pickers, and the "no parameters" label. A page is at least as large as
// any page whose counts its own all reach.
using SPageContents = std::array<int, 8>;

SPageContents PageContents(const SPPOperatorDefinition& def) {
  SPageContents n{};
  bool hasControls = false;
  for (const SPPControlDefinition& c : def.controls) {
    const int shown = c.bShown ? 1 : 0;
    switch (c.eKind) {
      case EPPControl::eCombo: n[0] += shown; break;
      case EPPControl::eGeometry: break;  // its picker and buttons stay hidden
      case EPPControl::eSlider: n[c.bTexture ? 2 : 1] += shown; break;
      case EPPControl::ePosition: n[3] += shown; break;
      case EPPControl::eLine: n[4] += shown; break;
      case EPPControl::eSpline: n[5] += shown; break;
      case EPPControl::eColor: n[6] += shown; break;
    }
    hasControls = hasControls || c.bShown || (c.eKind != EPPControl::eCombo && c.eKind != EPPControl::eGeometry);
  }
  n[7] = hasControls ? 0 : 1;
  return n;
}

bool Reaches(const SPageContents& a, const SPageContents& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] < b[i]) return false;
  return true;
}

}  // namespace

// The page stack is as large as its largest page, built or not. The pages
// that could be largest (no other page holds all they hold and more) are
// built now, with the first page, which shows with the dock without a show
// of its own; the stack then has the size it would have with every page
// built.
void HDRPostProcessingDockWidget::BuildEarlyPages() {
  const double t = MP_GetTicks();
  const int n = operatorPageCount();
  QVector<SPageContents> contents(n);
  for (int k = 0; k < n; ++k) contents[k] = PageContents(m_vOperatorPages[k].def);
  QVector<int> early;
  if (const int current = m_pOperatorPageStack->currentIndex(); current >= 0 && current < n) early << current;
  for (int k = 0; k < n; ++k) {
    bool largest = true;
    for (int j = 0; j < n && largest; ++j) {
      if (j == k || !Reaches(contents[j], contents[k])) continue;
      // A page that holds more, or the same and comes first, stands for it.
      largest = contents[j] == contents[k] && j > k;
    }
    if (largest && !early.contains(k)) early << k;
  }
  for (int k : early)
    if (!m_vOperatorPages[k].bBuilt) BuildOperatorControls(k);
  const QString line = QStringLiteral(" early   ") + QString::number(qint64(MP_GetElapsedMs(t))) +
                       QStringLiteral(" ms (") + QString::number(early.size()) + QStringLiteral(" of ") +
                       QString::number(n) + QStringLiteral(" pages)");
  m_slStartupLog << line;
  std::puts(line.toLocal8Bit().constData());
  std::fflush(stdout);
}

SOperatorWidgets& HDRPostProcessingDockWidget::operatorWidgets(int k) {
  SOperatorPage& page = m_vOperatorPages[k];
  if (!page.bBuilt) BuildOperatorControls(k);
  return page.widgets;
}

bool HDRPostProcessingDockWidget::operatorControlsBuilt(int k) const {
  return k >= 0 && k < m_vOperatorPages.size() && m_vOperatorPages[k].bBuilt;
}

// Page k's controls, kind by kind and each kind in document order, as its
// definition describes them; then what the dock gave the pages built before.
void HDRPostProcessingDockWidget::BuildOperatorControls(int k) {
  SOperatorPage& p = m_vOperatorPages[k];
  p.bBuilt = true;
  QWidget* page = p.pPage;
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  SOperatorWidgets& w = p.widgets;
  bool hasControls = false;
  const EPPControl buildOrder[7] = {EPPControl::eCombo, EPPControl::eGeometry, EPPControl::eSlider,
                                    EPPControl::eLine,  EPPControl::ePosition, EPPControl::eSpline,
                                    EPPControl::eColor};
  for (EPPControl kind : buildOrder) {
    for (const SPPControlDefinition& c : p.def.controls) {
      if (c.eKind != kind) continue;
      switch (kind) {
        case EPPControl::eCombo: hasControls = AddComboControl(c, page, layout, w) || hasControls; break;
        case EPPControl::eGeometry: hasControls = AddGeometryControl(c, page, layout, w) || hasControls; break;
        case EPPControl::eSlider:
          AddSliderControl(c, page, layout, w);
          hasControls = true;
          break;
        case EPPControl::eLine:
        case EPPControl::ePosition:
        case EPPControl::eSpline:
        case EPPControl::eColor:
          AddPickerControl(kind, c, page, layout, w);
          hasControls = true;
          break;
      }
    }
  }
  if (!hasControls) {
    auto* label = new QLabel(Tr("keine Parameter verfügbar"), page);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("font: italic"));
    label->setFixedSize(GUI::ScreenWidthStep() + 233, 15);
    layout->addWidget(label);
  }
  ApplyDockStateToControls(w);
}

// What SetPostProcessing and a geometry copy give the controls of every
// built page, for a page built after them.
void HDRPostProcessingDockWidget::ApplyDockStateToControls(SOperatorWidgets& w) {
  if (m_bPickersSetUp)
    for (auto* list : {&w.vpPosition, &w.vpLine, &w.vpSpline, &w.vpGeometry})
      for (HDRPositionPicker* p : *list) {
        p->updateImageSize();
        p->setPostProcessing(m_pCurrentPostProcessing);
      }
  if (m_bGeometryCopied)
    for (QPushButton* b : w.vpGeometryPasteButton)
      if (b) b->setEnabled(true);
}

// The catalogue item, the record and the empty page of one definition.
QWidget* HDRPostProcessingDockWidget::AddOperatorPage(const SPPOperatorDefinition& def) {
  const int topMargin =
      GUI::ScreenClass() == GUI::eSCREEN_LARGE ? 8 : (GUI::ScreenClass() == GUI::eSCREEN_MEDIUM ? 4 : 0);
  const QString name = TrOp(def.strName);
  m_slOperatorKernels << def.strKernel;
  const uint hash = PPKernelHash(def.strKernel);
  const int category = std::clamp(def.iType, 0, PP_UNKNOWN_TYPE);
  auto* item = new QListWidgetItem();
  m_aOperatorItems.append(item);
  if (!m_mapOperatorItemsByType.contains(def.strType)) {
    m_slOperatorTypes << def.strType;
    m_mapOperatorItemsByType.insert(def.strType, {});
  }
  m_mapOperatorItemsByType[def.strType].append(item);
  item->setText(name);
  item->setData(Qt::UserRole, hash);
  item->setBackground(g_aOperatorTypeColors[category]);
  SPPDefinitionRecord record;
  record.op.strKernel = def.strKernel;
  record.op.uiKernelHash = hash;
  record.op.strName = name;
  record.op.eType = category;
  record.op.bActive = true;
  record.op.iprecalcSmooth = def.iPrecalcSmooth;
  record.op.bReadBWPoint = def.bReadBWPoint;
  record.op.bCalcBW = def.bCalcBW;
  record.op.bCalcGradation = def.bCalcGradation;
  record.bPano = def.bPano;
  m_vOperatorDefinitions.append(record);
  auto* page = new COperatorPageBox(name, this);
  m_pOperatorPageStack->addWidget(page);
  auto* layout = new QVBoxLayout(page);
  layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(9, topMargin, 10, 11);
  layout->addSpacing(5);
  SOperatorPage entry;
  entry.def = def;
  entry.pPage = page;
  m_vOperatorPages.append(entry);
  // From here on the page builds its controls before it first shows (the
  // stack showed its first page when it took it).
  page->setBuilder([this, k = int(m_vOperatorPages.size()) - 1] { operatorWidgets(k); });
  return page;
}

// The blend-mode box and its opacity; shown when the definition shows it.
bool HDRPostProcessingDockWidget::AddComboControl(const SPPControlDefinition& c, QWidget* page,
                                                  QVBoxLayout* layout, SOperatorWidgets& w) {
  const int S = GUI::ScreenWidthStep(), B = FlagB();
  const bool shown = c.bShown;
  auto* row = new QHBoxLayout();
  layout->addLayout(row);
  if (shown) {
    auto* browser = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("HDRBrowser")), QString(), this);
    browser->setToolTip(GUI::ToolTip("HDRPostProcessingDockWidget", "Tooltip LayerMode Browser Button"));
    browser->setFixedSize(32, 26 + 6 * B);
    browser->setFlat(true);
    row->addWidget(browser);
    connect(browser, &QPushButton::clicked, m_pFilmTypePanel, &CFilmTypePanel::layermodeTypBrowserButtonClicked);
  }
  auto* combo = new GUI::CComboBox(page, false);
  row->addWidget(combo);
  auto* spin = new GUI::CDoubleSpinBox(this);
  row->addWidget(spin);
  if (shown) {
    FillBlendModeComboBox(combo);
    combo->setToolTip(OperatorTip(c.strTooltip));
    combo->setMaxVisibleItems(combo->count());
    combo->setFixedWidth(136 + S * 45 / 60);
    combo->setFixedHeight(24 + 8 * B);
    combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    spin->setToolTip(GUI::ToolTip("HDRPostProcessingDockWidget", "Tooltip LayerEffekt SpinBox"));
    spin->setFixedWidth(55 + S * 13 / 60);
    spin->setFixedHeight(24 + 8 * B);
    spin->setDecimals(0);
    spin->setRange(0.0, 100.0);
    spin->setSingleStep(10.0);
    spin->setAccelerated(true);
    spin->setValue(100.0);
    spin->setSuffix(QStringLiteral("%"));
  } else {
    combo->hide();
    spin->hide();
  }
  connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &HDRPostProcessingDockWidget::parameterValueChanged);
  connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
          &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);
  w.vpComboBox.append(combo);
  w.vpSpinBox.append(spin);
  return shown;
}

// The geometry list picker and its four buttons; shown when the definition shows it.
bool HDRPostProcessingDockWidget::AddGeometryControl(const SPPControlDefinition& c, QWidget* page,
                                                     QVBoxLayout* layout, SOperatorWidgets& w) {
  const int S = GUI::ScreenWidthStep(), B = FlagB();
  const bool shown = c.bShown;
  auto* picker = new HDRPositionPicker(HDRPositionPicker::eLIST, TrOp(c.strName), page);
  picker->setFixedWidth(S + 230);
  layout->addWidget(picker);
  picker->setToolTip(OperatorTip(c.strTooltip));
  picker->hide();
  picker->setEnabled(shown);
  for (int i = 0; i < PICKER_POINTS; ++i) picker->setDefaultPosition(0.0f, 0.0f, i);
  picker->resetToDefault(true);
  w.vpGeometry.append(picker);
  connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
  QPushButton* buttons[4] = {nullptr, nullptr, nullptr, nullptr};
  if (shown) {
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    struct SGeo {
      const char* tip;
      const char* icon;
      int extra;
      Qt::Alignment align;
    };
    const SGeo geo[4] = {{"Tooltip GeometryButton Select", "GeometryEdit", 52, Qt::AlignLeft},
                         {"Tooltip GeometryButtonCopy Select", "GeometryPaste", 32, Qt::AlignRight},
                         {"Tooltip GeometryButtonPaste Select", "GeometryCopy", 32, Qt::AlignLeft},
                         {"Tooltip GeometryButtonClear Select", "GeometryDelete", 40, Qt::AlignRight}};
    for (int i = 0; i < 4; ++i) {
      auto* b = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(geo[i].icon)), QString(), page);
      b->setToolTip(GUI::ToolTip("HDRPostProcessingDockWidget", geo[i].tip));
      b->setFixedSize(S / 8 + geo[i].extra, 32 + 8 * B);
      row->addWidget(b, 0, geo[i].align | Qt::AlignVCenter);
      b->hide();
      connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::geometryButtonPressed);
      buttons[i] = b;
    }
    buttons[2]->setEnabled(false);
  }
  w.vpGeometrySelectButton.append(buttons[0]);
  w.vpGeometryCopyButton.append(buttons[1]);
  w.vpGeometryPasteButton.append(buttons[2]);
  w.vpGeometryClearButton.append(buttons[3]);
  return shown;
}

void HDRPostProcessingDockWidget::AddSliderControl(const SPPControlDefinition& c, QWidget* page,
                                                   QVBoxLayout* layout, SOperatorWidgets& w) {
  const int S = GUI::ScreenWidthStep(), B = FlagB();
  const bool shown = c.bShown;
  auto* row = new QHBoxLayout();
  layout->addLayout(row);
  QPushButton* textureButton = nullptr;
  if (c.bTexture) {
    const char* icon =
        GUI::ScreenClass() == GUI::eSCREEN_LARGE
            ? "TextureSelect_150"
            : (GUI::ScreenClass() == GUI::eSCREEN_MEDIUM ? "TextureSelect_100" : "TextureSelect_050");
    textureButton = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(icon)), QString(), page);
    textureButton->setToolTip(GUI::ToolTip("HDRPostProcessingDockWidget", "Tooltip SliderButton Texture Select"));
    textureButton->setFixedHeight(40 + 8 * B);
    textureButton->setVisible(shown);
    row->addWidget(textureButton);
    connect(textureButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::textureButtonPressed);
  }
  auto* slider = new HDRSlider(page, TrOp(c.strName), TrOp(c.strLow), TrOp(c.strHigh), c.strUnit, c.iMin,
                               std::max(c.iMin, c.iMax), 5, c.iGrating, false, TrOp(c.strStyle), false, 1);
  slider->setFixedWidth(S + 230);
  row->addWidget(slider);
  slider->setToolTip(OperatorTip(c.strTooltip));
  slider->setVisible(shown && !c.bTexture);
  slider->setSliderEnabled(shown);
  slider->setRelativeValue(float(c.dDefault));
  slider->setRelativeDefaultValue(float(c.dDefault));
  slider->setProperty("isRadius", c.bRadius);
  connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
  w.vpSlider.append(slider);
  if (textureButton) {
    w.vpTextureButton.append(textureButton);
    w.vpTextureSlider.append(slider);
  }
}

void HDRPostProcessingDockWidget::AddPickerControl(EPPControl kind, const SPPControlDefinition& c, QWidget* page,
                                                   QVBoxLayout* layout, SOperatorWidgets& w) {
  const int S = GUI::ScreenWidthStep();
  const bool shown = c.bShown;
  const int mode = kind == EPPControl::eLine       ? HDRPositionPicker::eLINE
                   : kind == EPPControl::ePosition ? HDRPositionPicker::ePOSITION
                   : kind == EPPControl::eSpline   ? HDRPositionPicker::eCURVE
                                                   : HDRPositionPicker::eCOLOR;
  auto* picker = new HDRPositionPicker(mode, TrOp(c.strName), page, int(c.uiCategory));
  picker->setFixedWidth(S + 230);
  layout->addWidget(picker);
  picker->setToolTip(OperatorTip(c.strTooltip));
  if (kind == EPPControl::eLine) {
    picker->setDefaultPosition(c.fX1, c.fY1, 0);
    picker->setDefaultPosition(c.fX2, c.fY2, 1);
    picker->resetToDefault(true);
    w.vpLine.append(picker);
  } else if (kind == EPPControl::ePosition) {
    picker->setPositionType(int(c.uiType));
    picker->setDefaultPosition(c.fX, c.fY, 0);
    picker->resetToDefault(true);
    w.vpPosition.append(picker);
  } else if (kind == EPPControl::eSpline) {
    picker->setCurvePreset(int(c.uiCategory), int(c.uiPreset));
    picker->setColorMode(c.iColorMode);
    picker->updatePreview();
    w.vpSpline.append(picker);
  } else {
    picker->setDefaultColor(c.fR, c.fG, c.fB);
    picker->resetToDefault(true);
    w.vpColor.append(picker);
  }
  if (!shown) {
    picker->hide();
    picker->setEnabled(false);
  }
  connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
}

void HDRPostProcessingDockWidget::LogBuildTimes(const SBuildTimes& times) {
  const double tInit = times.tInit, tBase = times.tBase;
  const int nInit = times.nInit, nBase = times.nBase;
  const double* tKind = times.tKind;
  const int* nKind = times.nKind;
  auto line = [this](const char* label, double ms, int count) {
    const QString text = QLatin1String(label) + QString::number(qint64(ms)) + QStringLiteral(" ms (") +
                         QString::number(count) + QStringLiteral(")");
    m_slStartupLog << text;
    std::puts(text.toLocal8Bit().constData());
  };
  line(" init    ", tInit, nInit);
  line(" base    ", tBase, nBase);
  line(" eCOMBO  ", tKind[int(EPPControl::eCombo)], nKind[int(EPPControl::eCombo)]);
  line(" eGEO    ", tKind[int(EPPControl::eGeometry)], nKind[int(EPPControl::eGeometry)]);
  line(" eSLIDER ", tKind[int(EPPControl::eSlider)], nKind[int(EPPControl::eSlider)]);
  line(" eSPLINE ", tKind[int(EPPControl::eSpline)], nKind[int(EPPControl::eSpline)]);
  line(" eLINE   ", tKind[int(EPPControl::eLine)], nKind[int(EPPControl::eLine)]);
  line(" ePOS    ", tKind[int(EPPControl::ePosition)], nKind[int(EPPControl::ePosition)]);
  line(" eCOLOR  ", tKind[int(EPPControl::eColor)], nKind[int(EPPControl::eColor)]);
  double total = tInit + tBase;
  for (double k : times.tKind) total += k;
  const QString totalLine = QStringLiteral(" total   ") + QString::number(qint64(total)) + QStringLiteral(" ms");
  m_slStartupLog << totalLine;
  std::puts(totalLine.toLocal8Bit().constData());
  std::fflush(stdout);
}

// --- Catalogue lists ---------------------------------------------------------------------

void HDRPostProcessingDockWidget::AddEffectsToListWidgets() {
  for (const QString& type : m_slOperatorTypes) {
    const QList<QListWidgetItem*> items = m_mapOperatorItemsByType.value(type);
    QStringList texts;
    for (QListWidgetItem* item : items) texts << item->text();
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    QListWidget* list = type == QLatin1String("tonemapping") ? static_cast<QListWidget*>(m_pTonemappingListWidget)
                                                             : static_cast<QListWidget*>(m_pPostProcessListWidget);
    for (const QString& text : texts)
      for (QListWidgetItem* item : items)
        if (item->text() == text) {
          if (!item->listWidget()) list->addItem(item);
          break;
        }
  }
}

void HDRPostProcessingDockWidget::updateListHeader() {
  auto counts = [](QListWidget* list, int* visible) {
    int hidden = 0;
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->isHidden()) ++hidden;
    *visible = list->count() - hidden;
    return list->count();
  };
  int visible = 0;
  int total = counts(m_pTonemappingListWidget, &visible);
  m_pTonemappingCollapsible->setTitle(Tr("Tonemapping") + QStringLiteral(" (%1/%2)").arg(visible).arg(total));
  total = counts(m_pPostProcessListWidget, &visible);
  m_pPostProcessCollapsible->setTitle(Tr("Post-Processing Filter") +
                                      QStringLiteral(" (%1/%2)").arg(visible).arg(total));
  const int rows = m_pOperatorStackList->count();
  int active = 0;
  for (int i = 0; i < rows; ++i)
    if (m_pOperatorStackList->item(i)->checkState() == Qt::Checked) ++active;
  m_pOperatorStackGroupBox->setTitle(Tr("gewählte Filter") + QStringLiteral(" (%1/%2)").arg(active).arg(rows));
  const int shownRows = std::max(1, std::min(rows + 1, m_iOperatorStackRows));
  const float rowHeight = 17.9f + 5.0f * float(FlagM()) + 5.0f * float(FlagB());
  m_pOperatorStackList->setFixedHeight(int(rowHeight * float(shownRows)) + 2);
  if (MP_UI_GetBatchMode() != 0) return;
  SetupDockWidgetByMode();
  LoadToolBarButtonsFromIni();
}

void HDRPostProcessingDockWidget::updateFilterTMList() {
  QListWidget* list = m_pTonemappingListWidget;
  for (int i = 0; i < list->count(); ++i) list->item(i)->setHidden(false);
  int hidden = 0;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->isHidden()) ++hidden;
  const int c = int(GUI::ScreenClass());
  const int rowHeight = 18 + 5 * c, minimum = 70 + 20 * c;
  list->setFixedHeight(std::max(rowHeight * (list->count() - hidden) - 2, minimum));
  updateListHeader();
}

bool HDRPostProcessingDockWidget::isCategoryChecked(int index) const {
  QPushButton* const buttons[8] = {m_pFilterAIButton,       m_pFilterMaskButton,     m_pFilterEnhanceButton,
                                   m_pFilterGeometryButton, m_pFilterExposureButton, m_pFilterColorizeButton,
                                   m_pFilterSmoothButton,   m_pFilterArtisticButton};
  return index >= 0 && index < 8 && buttons[index] && buttons[index]->isChecked();
}

void HDRPostProcessingDockWidget::ClickFilterAllButton() {
  if (m_pFilterAllButton) m_pFilterAllButton->click();
}
