#include "windows/hdroperator/hdr_operator_dock.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSettings>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "core/parameters.h"
#include "formats/hdr_operator_project.h"
#include "core/taskpool.h"
#include "image/image_stats.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/messagebox.h"
#include "kit/pixmap_request.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "operators/hdr/deghost.h"
#include "views/special_views.h"

IHDROperatorDockHost::~IHDROperatorDockHost() = default;

namespace {

constexpr int kSlots = 11;
constexpr int kRowFloats = 256;

QString Tr(const char* key) { return QCoreApplication::translate("HDROperatorDockWidget", key); }
QString TrDef(const QString& text) {
  return QCoreApplication::translate("HDROperators.xml", text.toUtf8().constData());
}
QString TipText(const QString& text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}
QString Tip(const char* key) { return TipText(Tr(key)); }

int Base() {
  switch (GUI::ScreenClass()) {
    case GUI::eSCREEN_LARGE: return 250;
    case GUI::eSCREEN_MEDIUM: return 150;
    case GUI::eSCREEN_SMALL: break;
  }
  return 80;
}
int M() { return GUI::ScreenClass() != GUI::eSCREEN_SMALL ? 1 : 0; }
int L() { return GUI::ScreenClass() == GUI::eSCREEN_LARGE ? 1 : 0; }

QByteArray ShippedDefinitions() {
  QFile file(QStringLiteral(":/operators/HDROperators.xml"));
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

// Sets the widget's state without its notifications.
template <class W, class F>
void Silently(W* w, F&& f) {
  const bool was = w->blockSignals(true);
  f();
  w->blockSignals(was);
}

struct SGradientRow {
  const char* text;  // null: a separator
  int data;
};
const SGradientRow kGradientRows[] = {
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Benutzer"), -1},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Vollständig"), 0},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Unterer Bildbereich (intensiv)"), 1},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Unterer Bildbereich (mittel)"), 2},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Unterer Bildbereich (gering)"), 3},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Oberer Bildbereich (intensiv)"), 4},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Oberer Bildbereich (mittel)"), 5},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Oberer Bildbereich (gering)"), 6},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Linker Bildbereich (intensiv)"), 7},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Linker Bildbereich (mittel)"), 8},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Linker Bildbereich (gering)"), 9},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Rechter Bildbereich (intensiv)"), 10},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Rechter Bildbereich (mittel)"), 11},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Rechter Bildbereich (gering)"), 12},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Zentraler Bildbereich (intensiv)"), 13},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Zentraler Bildbereich (mittel)"), 14},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Zentraler Bildbereich (gering)"), 15},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Bildrand (intensiv)"), 16},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Bildrand (mittel)"), 17},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "DeGhostGradient Bildrand (gering)"), 18},
};

HDRSlider* MakeSlider(QWidget* parent, const char* name, const char* low, const char* high, int min, int max,
                      int step, const char* stops, const char* tooltip) {
  auto* s = new HDRSlider(parent, Tr(name), Tr(low), Tr(high), QStringLiteral("%"), min, max, step, 1, false,
                          QLatin1String(stops), false, 1);
  s->setToolTip(Tip(tooltip));
  return s;
}

}  // namespace

#include "windows/hdroperator/hdr_operator_presets.inc"

// --- The operator list -------------------------------------------------------------------

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* parent) : QListWidget(parent) {
  m_pResetAction = new QAction(QIcon::fromTheme(QStringLiteral("KontextMenuToDefault")),
                               QCoreApplication::translate("_QListWidgetWithContextMenu", "zurücksetzen"), this);
  connect(m_pResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent* event) {
  m_pContextItem = itemAt(event->pos());
  if (m_pContextItem) {
    QMenu menu(this);
    menu.addAction(m_pResetAction);
    menu.exec(event->globalPos());
  }
  QListWidget::contextMenuEvent(event);
}

void _QListWidgetWithContextMenu::contextClick() {
  if (sender() == m_pResetAction) Q_EMIT itemContextResetClicked(m_pContextItem);
}

void gradientQLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Q_EMIT resized();
}

// --- Construction --------------------------------------------------------------------------

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent,
                                             std::unique_ptr<IHDROperatorDockHost> host, Qt::WindowFlags flags)
    : HDROperatorDockWidget(title, parent, ShippedDefinitions(), std::move(host), flags) {}

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, const QByteArray& definitions,
                                             std::unique_ptr<IHDROperatorDockHost> host, Qt::WindowFlags flags)
    : IHDROperatorDock(title, parent, flags),
      m_pHost(std::move(host)),
      m_snapshotRows(size_t(kSlots) * kRowFloats, 0.0f) {
  build(definitions);
}

HDROperatorDockWidget::~HDROperatorDockWidget() = default;

void HDROperatorDockWidget::setHost(std::unique_ptr<IHDROperatorDockHost> host) {
  if (host) m_pHost = std::move(host);
}

void HDROperatorDockWidget::build(const QByteArray& definitions) {
  const SHDROperatorDefinitions defs = ParseHDROperatorDefinitions(definitions);
  if (!defs.ok)
    std::cout << "ERROR in HDROperators.xml: " << defs.error.toStdString() << " at line " << defs.line
              << " column " << defs.column << std::endl;
  QVBoxLayout* main = m_pContentLayout;
  main->setSizeConstraint(QLayout::SetFixedSize);
  main->setSpacing(5);
  main->setContentsMargins(9, 11, 7, 11);
  setFixedWidth(287 + Base() + 5 * L());
  m_pContentWidget->setFixedWidth(width() - 10);
  buildExportButtons();
  buildFusionGroups();
  buildOperatorList(defs);
  buildPresetGroup();
  buildParameterPages(defs);
  buildDeGhostGroup();
  buildDepthMapGroup();
  buildDynamicsGroup();
  // The main window connects operatorUpdated() and operatorUpdatedForced()
  // to its slots of those names once, when it places the dock.
  m_pPresetComboBox->setFixedWidth(width() - 40);
  m_pOperatorList->hide();
  m_pSmoothingGroupBox->hide();
  m_pParameterGroupBox->hide();
  setFixedHeight(90);
  m_pDynamicsGroupBox->hide();
  Silently(this, [this] { resetAllOperators(); });
  // The smoothing choices of the operator the dock starts with.
  updateSmoothingComboBox();
  // Sheets of its own follow the program's style.
  connect(&GUI::StyleManager(), &GUI::CStyleManager::styleChanged, this, [this] {
    updateParameterAreaStyle();
    SetDynamicStyleSheets();
    m_pDeGhostGradientLabel->setStyleSheet(GUI::ExpandStyleSheet(
        QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                       "background: rgb(%1,%1,%1);")
            .arg(46)));
  });
  m_pContentWidget->adjustSize();
  takeSnapshot();
}

void HDROperatorDockWidget::buildExportButtons() {
  struct SButton {
    GUI::CPushButton** member;
    const char* icon;
    const char* text;
    const char* tooltip;
    void (HDROperatorDockWidget::*slot)();
    int height;
  };
  const SButton table[] = {
      {&m_pExportLRButton, "PluginSendTo", QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Export -> Lightroom"),
       "tooltip Abschließen and Export to LR", &HDROperatorDockWidget::exportLRButtonClicked, 46},
      {&m_pExportPSButton, "PluginSendTo", QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Export -> Photoshop"),
       "tooltip Abschließen and Export to Photoshop", &HDROperatorDockWidget::exportPSButtonClicked, 46},
      {&m_pExportPSEButton, "PluginSendTo",
       QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Export -> Photoshop Elements"),
       "tooltip Abschließen and Export to Photoshop Elements", &HDROperatorDockWidget::exportPSEButtonClicked, 46},
      {&m_pExportCancelButton, "PluginCancel", QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Abbrechen"),
       "tooltip Export Abbrechen", &HDROperatorDockWidget::exportCancelButtonClicked, 36},
  };
  for (const SButton& b : table) {
    auto* button =
        new GUI::CPushButton(QIcon::fromTheme(QLatin1String(b.icon)), Tr(b.text) + QStringLiteral("  "), this);
    button->setObjectName(QLatin1String(b.icon) == QLatin1String("PluginCancel")
                              ? QStringLiteral("m_pExportCancelButton")
                              : QString());
    button->setToolTip(Tip(b.tooltip));
    button->setFlat(true);
    button->setFixedHeight(b.height);
    connect(button, &QPushButton::clicked, this, b.slot);
    m_pContentLayout->addWidget(button);
    button->hide();
    *b.member = button;
  }
  m_pExportLRButton->setObjectName(QStringLiteral("m_pExportLRButton"));
  m_pExportPSButton->setObjectName(QStringLiteral("m_pExportPSButton"));
  m_pExportPSEButton->setObjectName(QStringLiteral("m_pExportPSEButton"));
  SetDynamicStyleSheets();
}

void HDROperatorDockWidget::buildFusionGroups() {
  m_pHDRMethodGroupBox = new QGroupBox(Tr("HDR Methode"), this);
  m_pHDRMethodGroupBox->setToolTip(Tip("tooltip HDRFusion Groupbox"));
  auto* method = new QVBoxLayout(m_pHDRMethodGroupBox);
  auto* modes = new QHBoxLayout();
  auto modeButton = [this](const char* icon, const char* tooltip) {
    auto* b = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(icon)), QString(), this);
    b->setToolTip(Tip(tooltip));
    b->setCheckable(true);
    b->setChecked(false);
    connect(b, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    return b;
  };
  m_pHDRMode1Button = modeButton("HDRMode1", "tooltip 32-Bit HDR");
  m_pHDRMode2Button = modeButton("HDRMode2", "tooltip 64-Bit ultra HDR");
  modes->addWidget(m_pHDRMode1Button);
  modes->addWidget(m_pHDRMode2Button);
  method->addLayout(modes);
  auto* scenario = new QHBoxLayout();
  m_pScenarioLabel = new QLabel(Tr("Szenario"), this);
  m_pFusionMetricComboBox = new GUI::CComboBox(this, false);
  m_pFusionMetricComboBox->setToolTip(Tip("tooltip HDRFusion Metric Combobox"));
  m_pFusionMetricComboBox->setMaxVisibleItems(20);
  for (const char* t : {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Metrik: Tageslicht"),
                        QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Metrik: Landschaft"),
                        QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Metrik: blaue Stunde"),
                        QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Metrik: Architektur"),
                        QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Metrik: Innenraum"),
                        QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Metrik: Nachtaufnahme"),
                        QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Metrik: Innen & Außen")})
    m_pFusionMetricComboBox->addItem(Tr(t));
  connect(m_pFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
          &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);
  scenario->addWidget(m_pScenarioLabel);
  scenario->addWidget(m_pFusionMetricComboBox);
  method->addLayout(scenario);
  m_pFusionComboBox = new GUI::CComboBox(this, false);
  m_pFusionComboBox->setToolTip(Tip("tooltip HDRFusion Combobox"));
  m_pFusionComboBox->setMaxVisibleItems(10);
  m_pFusionComboBox->addItem(Tr("Diskrete Fusion (standard)"));
  m_pFusionComboBox->addItem(Tr("Integrale Fusion (Ultra HDR)"));
  m_pFusionComboBox->setCurrentIndex(0);
  connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this,
          &HDROperatorDockWidget::fusionComboBoxIndexChanged);
  method->addWidget(m_pFusionComboBox);
  m_pContentLayout->addWidget(m_pHDRMethodGroupBox);
  m_pHDRMethodGroupBox->hide();

  m_pFusionSumGroupBox = new QGroupBox(Tr("Fusion HDR-Sums Groupbox"), this);
  m_pFusionSumGroupBox->setToolTip(Tip("tooltip Fusion HDR-Sums Groupbox"));
  auto* sums = new QHBoxLayout(m_pFusionSumGroupBox);
  auto sumButton = [this](const char* icon, const char* tooltip) {
    auto* b = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(icon)), QString(), this);
    b->setToolTip(Tip(tooltip));
    b->setCheckable(true);
    connect(b, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionSumButtonClicked);
    return b;
  };
  m_pFusionSum1Button = sumButton("HDRFusionSum1", "tooltip Fusion HDR-Sums x3");
  m_pFusionSum2Button = sumButton("HDRFusionSum2", "tooltip Fusion HDR-Sums x5");
  m_pFusionSum3Button = sumButton("HDRFusionSum3", "tooltip Fusion HDR-Sums x7");
  m_pFusionSharpButton = sumButton("HDRFusionSharp", "tooltip HDR-Fusion Razor Sharp");
  sums->addWidget(m_pFusionSum1Button);
  sums->addWidget(m_pFusionSum2Button);
  sums->addWidget(m_pFusionSum3Button);
  sums->addSpacing(36);
  sums->addWidget(m_pFusionSharpButton);
  m_pContentLayout->addWidget(m_pFusionSumGroupBox);
  m_pFusionSumGroupBox->hide();
  updateHDRModeButtons();
}

void HDROperatorDockWidget::buildOperatorList(const SHDROperatorDefinitions& defs) {
  m_pOperatorList = new _QListWidgetWithContextMenu(this);
  m_pOperatorList->setObjectName(QStringLiteral("m_pOperatorList"));
  for (const SHDROperatorDefinition& op : defs.operators) {
    if (!op.listed()) continue;
    ++m_iOperatorCount;
    auto* item = new QListWidgetItem();
    m_pOperatorList->addItem(item);
    item->setText(TrDef(op.name));
    item->setData(Qt::UserRole, op.kernel);
    item->setBackground(QColor(255, 255, 255, std::clamp(op.whiteOpacity, 0, 255)));
    if (m_iOperatorCount == 1) m_pOperatorList->setCurrentItem(item);
  }
  m_pOperatorList->setFixedHeight(std::max(8, m_pOperatorList->sizeHintForRow(0)) * (m_iOperatorCount + 1));
  m_pParameterSliders.assign(size_t(m_iOperatorCount), {});
}

void HDROperatorDockWidget::buildPresetGroup() {
  const int margin = 4 + 4 * (M() + L());
  m_pPresetGroupBox = new QGroupBox(Tr("HDR Presets"), this);
  m_pPresetGroupBox->setToolTip(Tip("tooltip HDRPreset Groupbox"));
  m_pPresetGroupBox->setFixedHeight(50 + 4 * (M() + 3 * L()));
  auto* layout = new QVBoxLayout(m_pPresetGroupBox);
  layout->setContentsMargins(4, margin, 4, 5);
  m_pPresetComboBox = new GUI::CComboBox(this, true);
  m_pPresetComboBox->setObjectName(QStringLiteral("m_pPresetComboBox"));
  for (int r = 1; r < kPresetRows; ++r)
    if (int(kPresets[r][0]) < m_pOperatorList->count()) m_pPresetComboBox->addItem(Tr(kPresetNames[r]));
  m_pPresetComboBox->setMaxVisibleItems(41);
  m_pPresetComboBox->setMinimumWidth(245);
  m_pPresetComboBox->setFixedHeight(24 + 8 * L());
  m_pPresetComboBox->setCurrentIndex(3);
  connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::comboBoxIndexChanged);
  layout->addWidget(m_pPresetComboBox);
  m_pContentLayout->addWidget(m_pPresetGroupBox);
  m_pContentLayout->addWidget(m_pOperatorList);

  m_pSmoothingGroupBox = new QGroupBox(QString(), this);
  m_pSmoothingGroupBox->setToolTip(Tip("tooltip HDRSmoothing Groupbox"));
  m_pSmoothingGroupBox->setFixedHeight(50 + 4 * (M() + 3 * L()));
  auto* smoothing = new QVBoxLayout(m_pSmoothingGroupBox);
  smoothing->setContentsMargins(4, margin, 4, 5);
  m_pSmoothingComboBox = new GUI::CComboBox(this, true);
  m_pSmoothingComboBox->setMinimumWidth(245);
  m_pSmoothingComboBox->setFixedHeight(24 + 8 * L());
  connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::smoothingSelected);
  smoothing->addWidget(m_pSmoothingComboBox);
  m_pContentLayout->addWidget(m_pSmoothingGroupBox);
}

void HDROperatorDockWidget::buildParameterPages(const SHDROperatorDefinitions& defs) {
  m_pParameterGroupBox = new QGroupBox(QString(), this);
  auto* layout = new QVBoxLayout(m_pParameterGroupBox);
  layout->setContentsMargins(0, 0, 0, 0);
  m_pParameterStack = new QStackedWidget(this);
  layout->addWidget(m_pParameterStack);
  m_pContentLayout->addWidget(m_pParameterGroupBox);
  connect(m_pOperatorList, &QListWidget::currentRowChanged, m_pParameterStack, &QStackedWidget::setCurrentIndex);
  connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
  connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
  connect(m_pOperatorList, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
          &HDROperatorDockWidget::itemDoubleClicked);
  m_pOperatorList->setMouseTracking(true);
  connect(m_pOperatorList, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);
  int row = 0;
  for (const SHDROperatorDefinition& op : defs.operators) {
    if (!op.listed()) continue;
    auto* page = new QWidget(this);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pParameterStack->addWidget(page);
    const int n = int(op.parameters.size());
    for (int o = 0; o < n; ++o) {
      // Slots above 10 have no place in the parameter block: ignored.
      for (int k = 0; k < n && k < kSlots; ++k) {
        const SHDRParameterDefinition& p = op.parameters[size_t(k)];
        if (p.visible != QLatin1String("1") || p.order != o || p.type != QLatin1String("slider")) continue;
        auto* s = new HDRSlider(page, TrDef(p.name), TrDef(p.low), TrDef(p.high), p.unit, p.min, p.max, 5,
                                p.grating, false, TrDef(p.style), false, 1);
        m_pParameterSliders[size_t(row)][size_t(k)] = s;
        pageLayout->addWidget(s);
        s->setToolTip(TipText(TrDef(p.tooltip)));
        s->setRelativeValue(p.defaultValue);
        s->setRelativeDefaultValue(p.defaultValue);
        connect(s, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::parameterSliderValueChanged);
      }
    }
    ++row;
  }
  updateParameterAreaStyle();
}

void HDROperatorDockWidget::buildDeGhostGroup() {
  m_pDeGhostGroupBox = new QGroupBox(Tr("Geisterbildkorrektur"), this);
  m_pDeGhostGroupBox->setObjectName(QStringLiteral("m_pDeGhostGroupBox"));
  m_pDeGhostGroupBox->setCheckable(true);
  m_pDeGhostGroupBox->setToolTip(Tip("RAW DeGhost Groupbox"));
  connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);
  auto* layout = new QVBoxLayout(m_pDeGhostGroupBox);
  layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  auto* local = new QHBoxLayout();
  m_pDeGhostLocalCheckBox = new QCheckBox(Tr("use local MTB"), this);
  m_pDeGhostLocalCheckBox->setToolTip(Tip("tooltip use local MTB"));
  connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
  m_pDeGhostLocalComboBox = new GUI::CComboBox(this, false);
  m_pDeGhostLocalComboBox->setToolTip(Tip("LocalMTB Method"));
  for (const char* t : {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Landschaft/Himmel"),
                        QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Straßen/Gebäude"),
                        QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Menschen/Tiere"),
                        QT_TRANSLATE_NOOP("HDROperatorDockWidget", "Sportwagen/Feuer")})
    m_pDeGhostLocalComboBox->addItem(Tr(t));
  m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
  m_pDeGhostLocalComboBox->setCurrentIndex(2);
  m_pDeGhostLocalComboBox->setEnabled(false);
  connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
          &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
  local->addWidget(m_pDeGhostLocalCheckBox);
  local->addWidget(m_pDeGhostLocalComboBox);
  layout->addLayout(local);

  m_pDeGhostBlendSlider = MakeSlider(this, "Intensität", "schwach", "stark", 0, 200, 5,
                                     "stop:0 #3f3f3f, stop:1 #bfbfbf", "RAW DeGhost Slider Intensität");
  m_pDeGhostBlendSlider->setRelativeDefaultValue(0.5f);
  connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this,
          &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
  layout->addWidget(m_pDeGhostBlendSlider);
  m_pDeGhostSlider = MakeSlider(this, "Schärfe", "weich", "scharf", 1, 100, 5,
                                "stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, "
                                "stop:0.55 #3f3f3f, stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, "
                                "stop:0.89 #3f3f3f, stop:0.95 #ffffff, stop:1.00 #3f3f3f",
                                "RAW DeGhost Slider Schärfe");
  m_pDeGhostSlider->setRelativeDefaultValue(0.5f);
  m_pDeGhostSlider->setRelativeValue(0.5f);
  connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostSliderValueChanged);
  layout->addWidget(m_pDeGhostSlider);
  m_pDeGhostPanoramaCheckBox = new QCheckBox(Tr("panorama checkbox"), this);
  m_pDeGhostPanoramaCheckBox->setToolTip(Tip("tooltip panorama checkbox"));
  connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
          &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);
  layout->addWidget(m_pDeGhostPanoramaCheckBox);

  auto* gradient = new QHBoxLayout();
  m_pDeGhostGradientResetButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("Reset")), QString(), this);
  m_pDeGhostGradientResetButton->setToolTip(Tip("Tooltip DeGhostGradientResetButton"));
  connect(m_pDeGhostGradientResetButton, &QPushButton::clicked, this,
          &HDROperatorDockWidget::deGhostGradientResetButtonClicked);
  m_pDeGhostGradientTitleLabel = new QLabel(Tr("Verläufe"), this);
  m_pDeGhostGradientComboBox = new GUI::CComboBox(this, false);
  m_pDeGhostGradientComboBox->setObjectName(QStringLiteral("m_pDeGhostGradientComboBox"));
  m_pDeGhostGradientComboBox->setToolTip(Tip("DeGhost Gradient ComboBox"));
  m_pDeGhostGradientComboBox->setMaxVisibleItems(30);
  for (const SGradientRow& r : kGradientRows) {
    if (r.text) m_pDeGhostGradientComboBox->addItem(Tr(r.text), r.data);
    else m_pDeGhostGradientComboBox->insertSeparator(m_pDeGhostGradientComboBox->count());
  }
  m_pDeGhostGradientComboBox->setCurrentIndex(1);
  connect(m_pDeGhostGradientComboBox, &QComboBox::currentIndexChanged, this,
          &HDROperatorDockWidget::deGhostGradientComboBoxIndexChanged);
  gradient->addWidget(m_pDeGhostGradientResetButton);
  gradient->addWidget(m_pDeGhostGradientTitleLabel);
  gradient->addWidget(m_pDeGhostGradientComboBox);
  layout->addLayout(gradient);

  auto* buttons = new QHBoxLayout();
  for (int i = 0; i < 8; ++i) {
    auto* b = new GUI::CPushButton(
        QIcon::fromTheme(QStringLiteral("DeGhostGradient%1").arg(i + 1, 2, 10, QLatin1Char('0'))), QString(),
        this);
    b->setToolTip(
        TipText(Tr(QStringLiteral("tooltip deGhostGradientButton%1").arg(i + 1).toLatin1().constData())));
    b->setCheckable(true);
    connect(b, &QPushButton::clicked, this, &HDROperatorDockWidget::deGhostGradientButtonClicked);
    buttons->addWidget(b);
    m_pDeGhostGradientButtons[size_t(i)] = b;
  }
  layout->addLayout(buttons);

  m_pDeGhostGradientLabel = new gradientQLabel(this);
  m_pDeGhostGradientLabel->setFixedSize(74 + 16 * L(), 77 + 16 * L());
  m_pDeGhostGradientLabel->setAlignment(Qt::AlignCenter);
  m_pDeGhostGradientLabel->setScaledContents(false);
  m_pDeGhostGradientLabel->setStyleSheet(GUI::ExpandStyleSheet(
      QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                     "background: rgb(%1,%1,%1);")
          .arg(46)));
  m_pDeGhostGradientLabel->setToolTip(Tip("tooltip m_pDeGhostGradientLabel"));
  connect(m_pDeGhostGradientLabel, &gradientQLabel::resized, this,
          &HDROperatorDockWidget::deGhostGradientLabelUpdate);
  layout->addWidget(m_pDeGhostGradientLabel);

  m_pDeGhostGradientSlider =
      MakeSlider(this, "Gradientengröße", "klein", "groß", 1, 100, 5,
                 "stop:0 #7f7f7f, stop:0.17 #afafaf, stop:0.32 #7f7f7f, stop:0.44 #cfcfcf, "
                 "stop:0.55 #7f7f7f, stop:0.65 #efefef, stop:0.74 #6f6f6f, stop:0.82 #ffffff, "
                 "stop:0.89 #5f5f5f, stop:0.95 #ffffff, stop:1.00 #3f3f3f",
                 "RAW DeGhost Gradient Slider");
  m_pDeGhostGradientSlider->setRelativeDefaultValue(0.5f);
  m_pDeGhostGradientSlider->setRelativeValue(0.5f);
  connect(m_pDeGhostGradientSlider, &HDRSlider::valueUpdated, this,
          &HDROperatorDockWidget::deGhostGradientSliderValueChanged);
  layout->addWidget(m_pDeGhostGradientSlider);
  m_pDeGhostGradientMinimumSlider =
      MakeSlider(this, "Gradientenuntergrenze", "gering", "hoch", 0, 100, 5,
                 "stop:0 #0f0f0f, stop:0.33 #2f2f2f, stop:0.66 #7f7f7f, stop:1.00 #efefef",
                 "RAW DeGhost GradientMinimum Slider");
  m_pDeGhostGradientMinimumSlider->setRelativeDefaultValue(0.0f);
  m_pDeGhostGradientMinimumSlider->setRelativeValue(0.0f);
  connect(m_pDeGhostGradientMinimumSlider, &HDRSlider::valueUpdated, this,
          &HDROperatorDockWidget::deGhostGradientMinimumSliderValueChanged);
  layout->addWidget(m_pDeGhostGradientMinimumSlider);
  m_pContentLayout->addWidget(m_pDeGhostGroupBox);
  for (QWidget* w : deGhostWidgets()) w->hide();
  m_pDeGhostGradientTitleLabel->hide();
  m_pDeGhostGradientResetButton->hide();
  m_pDeGhostGradientLabel->hide();
  m_pDeGhostGroupBox->hide();
  deGhostGradientLabelUpdate();
}

QList<QWidget*> HDROperatorDockWidget::deGhostWidgets() const {
  QList<QWidget*> list{m_pDeGhostLocalCheckBox,  m_pDeGhostLocalComboBox,        m_pDeGhostBlendSlider,
                       m_pDeGhostSlider,         m_pDeGhostPanoramaCheckBox,     m_pDeGhostGradientComboBox,
                       m_pDeGhostGradientSlider, m_pDeGhostGradientMinimumSlider};
  for (GUI::CPushButton* b : m_pDeGhostGradientButtons) list << b;
  return list;
}

void HDROperatorDockWidget::buildDepthMapGroup() {
  m_pDepthMapGroupBox = new QGroupBox(Tr("Tiefenkarte"), this);
  auto* layout = new QVBoxLayout(m_pDepthMapGroupBox);
  m_pDepthInvertButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("ExposureSeriesInvertOrder")),
                                              Tr("Tiefenkarte invertieren") + QStringLiteral("  "), this);
  m_pDepthInvertButton->setToolTip(Tip("tooltip Tiefenkarte invertieren checkbox"));
  m_pDepthInvertButton->setCheckable(true);
  connect(m_pDepthInvertButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapInvertButtonClicked);
  layout->addWidget(m_pDepthInvertButton);
  m_pDepthSmoothSlider = new HDRSlider(this, Tr("Depthmap Glättung"), QStringLiteral("-"), QStringLiteral("+"),
                                       QStringLiteral("%"), 0, 100, 10, 1, false,
                                       QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, "
                                                      "stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #afafaf, "
                                                      "stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, "
                                                      "stop:0.82 #8f8f8f, stop:1 #6f6f6f"),
                                       false, 1);
  m_pDepthSmoothSlider->setToolTip(Tip("Tooltip Depthmap Smooth Slider"));
  m_pDepthSmoothSlider->setRelativeValue(0.4f);
  m_pDepthSmoothSlider->setRelativeDefaultValue(0.4f);
  connect(m_pDepthSmoothSlider, &HDRSlider::valueUpdated, this,
          &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
  layout->addWidget(m_pDepthSmoothSlider);
  m_pDepthErodeSlider = new HDRSlider(this, Tr("Depthmap Erode"), QStringLiteral("-"), QStringLiteral("+"),
                                      QStringLiteral("%"), 0, 100, 10, 1, false,
                                      QStringLiteral("stop:0 #5f5f5f, stop:0.18 #9f9f9f, stop:0.32 #5f5f5f, "
                                                     "stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #9f9f9f, "
                                                     "stop:0.74 #5f5f5f, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, "
                                                     "stop:0.95 #9f9f9f, stop:1 #5f5f5f"),
                                      false, 1);
  m_pDepthErodeSlider->setToolTip(Tip("Tooltip Depthmap Erode Slider"));
  m_pDepthErodeSlider->setRelativeValue(0.2f);
  m_pDepthErodeSlider->setRelativeDefaultValue(0.2f);
  connect(m_pDepthErodeSlider, &HDRSlider::valueUpdated, this,
          &HDROperatorDockWidget::depthmapErodeSliderValueChanged);
  layout->addWidget(m_pDepthErodeSlider);
  m_pDepthSaveButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("TiefenkarteSpeichern")),
                                            Tr("Tiefenkarte speichern"), this);
  m_pDepthSaveButton->setToolTip(Tip("tooltip Tiefenkarte speichern button"));
  connect(m_pDepthSaveButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapSaveButtonClicked);
  layout->addWidget(m_pDepthSaveButton);
  m_pContentLayout->addWidget(m_pDepthMapGroupBox);
  m_pDepthMapGroupBox->hide();
}

void HDROperatorDockWidget::buildDynamicsGroup() {
  const int base = Base();
  m_pDynamicsGroupBox = new QGroupBox(Tr("HDR-Dynamik"), this);
  auto* layout = new QVBoxLayout(m_pDynamicsGroupBox);
  m_pSigmoidSlider = new HDRSlider(this, Tr("Kompression"), QStringLiteral("-"), QStringLiteral("+"),
                                   QStringLiteral("%"), -100, 100, 10, 1, false, QString(), false, 1);
  m_pSigmoidSlider->setToolTip(Tip("HDR Dynamik Slider Tooltip"));
  m_pSigmoidSlider->setRelativeValue(0.5f);
  m_pSigmoidSlider->setRelativeDefaultValue(0.5f);
  connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::sigmoidSliderValueChanged);
  layout->addWidget(m_pSigmoidSlider);
  auto* row = new QHBoxLayout();
  auto button = [&](const char* text, const char* tooltip, void (HDROperatorDockWidget::*slot)()) {
    auto* b = new QPushButton(Tr(text), this);
    b->setToolTip(Tip(tooltip));
    connect(b, &QPushButton::clicked, this, slot);
    row->addWidget(b);
    return b;
  };
  m_pSigmoidDarkButton = button("Hochkontrast", "Tooltip Sigmoid Hochkontrast Button",
                                &HDROperatorDockWidget::sigmoidDarkButtonClicked);
  m_pSigmoidOptimalButton =
      button("Optimal", "Tooltip Sigmoid Optimal Button", &HDROperatorDockWidget::sigmoidOptimalButtonClicked);
  m_pSigmoidBrightButton = button("Komprimiert", "Tooltip Sigmoid Komprimiert Button",
                                  &HDROperatorDockWidget::sigmoidBrightButtonClicked);
  layout->addLayout(row);
  m_pDynamicsPreviewLabel = new QLabel(this);
  m_pDynamicsPreviewLabel->setFixedSize(base + 236, 3 * base / 4 + 150);
  m_pDynamicsPreviewLabel->setToolTip(Tip("tooltip HDR Dynamik Label Tooltip"));
  layout->addWidget(m_pDynamicsPreviewLabel);
  m_pDynamicsLabel = new QLabel(this);
  m_pDynamicsLabel->setFixedSize(base + 236, 24 + 8 * L());
  m_pDynamicsLabel->setToolTip(Tip("tooltip HDR Dynamik anzeige"));
  m_pDynamicsLabel->hide();
  layout->addWidget(m_pDynamicsLabel);
  m_pContentLayout->addWidget(m_pDynamicsGroupBox);
  updateDynamicsPreview();
  m_pDynamicsGroupBox->hide();
}

// --- Getters and the batch's snapshot ------------------------------------------------------

void HDROperatorDockWidget::dockTitle(QString& text) { text = Tr("HDROperatorDockWidget vexo"); }

HDRSlider* HDROperatorDockWidget::slotSlider(int row, int slot) const {
  if (row < 0 || row >= int(m_pParameterSliders.size()) || slot < 0 || slot >= kSlots) return nullptr;
  return m_pParameterSliders[size_t(row)][size_t(slot)];
}

void HDROperatorDockWidget::computeParameters(QString* kernel, float* rows) const {
  QListWidgetItem* item = m_pOperatorList ? m_pOperatorList->currentItem() : nullptr;
  if (kernel) *kernel = item ? item->data(Qt::UserRole).toString() : QString();
  if (!rows) return;
  std::memset(rows, 0, sizeof(float) * kSlots * kRowFloats);
  const int row = m_pOperatorList ? m_pOperatorList->currentRow() : -1;
  for (int j = 0; j < kSlots; ++j)
    if (HDRSlider* s = slotSlider(row, j)) rows[kRowFloats * j] = s->relativeValue();
}

void HDROperatorDockWidget::takeSnapshot() {
  QString kernel;
  std::vector<float> rows(size_t(kSlots) * kRowFloats);
  computeParameters(&kernel, rows.data());
  const float sigmoid = m_pSigmoidSlider ? m_pSigmoidSlider->relativeValue() : 0.5f;
  QMutexLocker lock(&m_snapshotMutex);
  m_snapshotKernel = kernel;
  m_snapshotRows.swap(rows);
  m_snapshotSigmoid = sigmoid;
}

QString HDROperatorDockWidget::getCurrentOperatorKernel() const {
  if (QThread::currentThread() == thread()) {
    QString kernel;
    computeParameters(&kernel, nullptr);
    return kernel;
  }
  QMutexLocker lock(&m_snapshotMutex);
  return m_snapshotKernel;
}

void HDROperatorDockWidget::getOperatorParameters(float* rows) const {
  if (!rows) return;
  if (QThread::currentThread() == thread()) {
    computeParameters(nullptr, rows);
    return;
  }
  QMutexLocker lock(&m_snapshotMutex);
  std::memcpy(rows, m_snapshotRows.data(), sizeof(float) * m_snapshotRows.size());
}

QStringList HDROperatorDockWidget::operatorTexts() const {
  QStringList texts;
  for (int i = 0; i < m_pOperatorList->count(); ++i) texts << m_pOperatorList->item(i)->text();
  return texts;
}

QString HDROperatorDockWidget::currentOperatorText() const {
  return m_pOperatorList->currentItem() ? m_pOperatorList->currentItem()->text() : QString();
}

void HDROperatorDockWidget::selectOperatorText(const QString& text) {
  for (int i = 0; i < m_pOperatorList->count(); ++i)
    if (m_pOperatorList->item(i)->text() == text) {
      const QSignalBlocker block(this);
      m_pOperatorList->setCurrentRow(i);
      return;
    }
}

std::optional<SDeGhostControls> HDROperatorDockWidget::deGhostControls() const {
  SDeGhostControls c;
  c.enabled = m_pDeGhostGroupBox->isChecked();
  c.local = m_pDeGhostLocalCheckBox->isChecked();
  c.localMode = m_pDeGhostLocalComboBox->currentIndex();
  c.blend = m_pDeGhostBlendSlider->relativeValue();
  c.strength = m_pDeGhostSlider->relativeValue();
  c.panorama = m_pDeGhostPanoramaCheckBox->isChecked();
  c.gradient = m_pDeGhostGradientSlider->relativeValue();
  c.gradientMinimum = m_pDeGhostGradientMinimumSlider->relativeValue();
  return c;
}

float HDROperatorDockWidget::sigmoidRelativeValue() const {
  if (QThread::currentThread() == thread()) return m_pSigmoidSlider ? m_pSigmoidSlider->relativeValue() : 0.5f;
  QMutexLocker lock(&m_snapshotMutex);
  return m_snapshotSigmoid;
}

void HDROperatorDockWidget::reportChange() {
  takeSnapshot();
  Q_EMIT operatorUpdated();
}

// --- Operator list, presets and smoothing ---------------------------------------------------

void HDROperatorDockWidget::resetOperatorParameters(int row) {
  if (row < 0 || row >= m_iOperatorCount || row >= int(m_pParameterSliders.size())) return;
  for (HDRSlider* s : m_pParameterSliders[size_t(row)])
    if (s) Silently(s, [s] { s->resetToDefault(); });
  takeSnapshot();
}

void HDROperatorDockWidget::comboBoxIndexChanged(int index) {
  const int r = index + 1;
  if (r < 0 || r >= kPresetRows) return;
  const int op = int(kPresets[r][0]);
  if (op < 0) return;
  for (int j = 0; j < 5; ++j)
    if (HDRSlider* s = slotSlider(op, j)) s->setRelativeValue(kPresets[r][j + 1]);
  m_pOperatorList->setCurrentRow(op);
  updateSmoothingComboBox();
  reportChange();
}

bool HDROperatorDockWidget::isPresetModified() const {
  const int r = m_pPresetComboBox->currentIndex() + 1;
  const int op = (r >= 0 && r < kPresetRows) ? int(kPresets[r][0]) : -1;
  if (op < 0) return op != m_pOperatorList->currentRow();
  if (op != m_pOperatorList->currentRow()) return true;
  for (int j = 0; j < 5; ++j)
    if (HDRSlider* s = slotSlider(op, j))
      if (!(s->relativeValue() == kPresets[r][j + 1])) return true;
  return false;
}

void HDROperatorDockWidget::leaveModifiedPreset() {
  if (isPresetModified()) m_pPresetComboBox->setCurrentIndex(0);
}

void HDROperatorDockWidget::operatorSelected(int row) {
  (void)row;
  leaveModifiedPreset();
  updateSmoothingComboBox();
  if (QListWidgetItem* item = m_pOperatorList->currentItem()) m_pParameterGroupBox->setTitle(item->text());
  reportChange();
}

void HDROperatorDockWidget::parameterSliderValueChanged() {
  leaveModifiedPreset();
  updateSmoothingComboBox();
  reportChange();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem* item) {
  if (!item) return;
  resetOperatorParameters(m_pOperatorList->row(item));
  leaveModifiedPreset();
  updateSmoothingComboBox();
  reportChange();
}

void HDROperatorDockWidget::updateSmoothingComboBox() {
  QListWidgetItem* item = m_pOperatorList->currentItem();
  m_pSmoothingGroupBox->setTitle((item ? item->text() : QString()) + QStringLiteral(" ") + Tr("Glättung"));
  Silently(m_pSmoothingComboBox, [this] {
    m_pSmoothingComboBox->clear();
    m_pSmoothingComboBox->addItem(Tr("individuell"), -1.0f);
    const int row = m_pOperatorList->currentRow();
    if (row != 0) {
      m_pSmoothingComboBox->setEnabled(true);
      const char* names[4] = {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "scharf"),
                              QT_TRANSLATE_NOOP("HDROperatorDockWidget", "normal"),
                              QT_TRANSLATE_NOOP("HDROperatorDockWidget", "weich"),
                              QT_TRANSLATE_NOOP("HDROperatorDockWidget", "sehr weich")};
      const float data[4] = {0.0f, 0.25f, 0.5f, 0.75f};
      for (int k = 0; k < 4; ++k) m_pSmoothingComboBox->addItem(Tr(names[k]), data[k]);
      // Without a slider in slot 4 the choice stays "individuell".
      if (HDRSlider* s = slotSlider(row, 4)) {
        const float v = s->relativeValue();
        for (int k = 0; k < 4; ++k)
          if (std::fabs(v - data[k]) < 0.01f) {
            m_pSmoothingComboBox->setCurrentIndex(k + 1);
            break;
          }
      }
    } else {
      m_pSmoothingComboBox->setEnabled(false);
    }
  });
}

void HDROperatorDockWidget::smoothingSelected(int index) {
  if (index <= 0) return;
  HDRSlider* s = slotSlider(m_pOperatorList->currentRow(), 4);
  if (!s) return;
  s->setRelativeValue(m_pSmoothingComboBox->itemData(index).toFloat());
  Silently(m_pPresetComboBox, [this] { m_pPresetComboBox->setCurrentIndex(0); });
  reportChange();
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem* item) {
  if (!item) return;
  m_pOperatorList->setToolTip(TipText(TrDef(QStringLiteral("tooltip ") + item->data(Qt::UserRole).toString())));
}

void HDROperatorDockWidget::updateParameterAreaStyle() {
  if (m_pParameterStack)
    m_pParameterStack->setStyleSheet(
        GUI::ExpandStyleSheet(QStringLiteral("QWidget { background-color: transparent; }")));
}

// --- De-ghosting ----------------------------------------------------------------------------

void HDROperatorDockWidget::updateDeGhostLocalComboBoxEnabled() {
  m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked() && m_pDeGhostGroupBox->isChecked());
}

void HDROperatorDockWidget::deGhostChanged(bool toUserGradient) {
  if (toUserGradient)
    Silently(m_pDeGhostGradientComboBox, [this] { m_pDeGhostGradientComboBox->setCurrentIndex(0); });
  m_pHost->syncRawDevelopmentWindow();
  m_pHost->recalculateDeGhosting();
}

void HDROperatorDockWidget::deGhostGroupBoxClicked() {
  m_pHost->syncRawDevelopmentWindow();
  updateDeGhostLocalComboBoxEnabled();
  if (!m_pDeGhostGroupBox->isVisible()) return;
  const bool checked = m_pDeGhostGroupBox->isChecked();
  if (m_pHost->securityQueries()) {
    const QString title = checked ? Tr("automatische Geisterbildkorrektur aktivieren?")
                                  : Tr("automatische Geisterbildkorrektur deaktivieren?");
    const QString text =
        checked
            ? Tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur "
                 "aktiviert werden?")
            : Tr("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?");
    if (!GUI::SecurityQuery(this, title, text, Tr("Ja"), Tr("Nein"), true, false)) {
      m_pDeGhostGroupBox->setChecked(!checked);
      updateDeGhostLocalComboBoxEnabled();
      return;
    }
  }
  if (checked) m_pHost->recalculateDeGhosting();
  else m_pHost->clearWeightAdjustMaps();
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked() {
  m_pHost->syncRawDevelopmentWindow();
  m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
  m_pHost->recalculateDeGhosting();
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int) { deGhostChanged(false); }
void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked() { deGhostChanged(false); }
void HDROperatorDockWidget::deGhostSliderValueChanged() { deGhostChanged(false); }

void HDROperatorDockWidget::deGhostBlendSliderValueChanged() {
  m_pHost->syncRawDevelopmentWindow();
  m_pHost->recalculateIfLoaded();
}

void HDROperatorDockWidget::deGhostGradientButtonClicked() { deGhostChanged(true); }

void HDROperatorDockWidget::deGhostGradientSliderValueChanged() {
  deGhostGradientLabelUpdate();
  deGhostChanged(true);
}

void HDROperatorDockWidget::deGhostGradientMinimumSliderValueChanged() {
  deGhostGradientLabelUpdate();
  deGhostChanged(true);
}

void HDROperatorDockWidget::deGhostGradientResetButtonClicked() {
  Silently(m_pDeGhostGradientComboBox, [this] { m_pDeGhostGradientComboBox->setCurrentIndex(1); });
  for (GUI::CPushButton* b : m_pDeGhostGradientButtons) b->setChecked(false);
  m_pDeGhostGradientSlider->resetToDefault();
  m_pDeGhostGradientMinimumSlider->resetToDefault();
  deGhostGradientLabelUpdate();
  m_pHost->syncRawDevelopmentWindow();
  m_pHost->recalculateDeGhosting();
}

void HDROperatorDockWidget::deGhostGradientComboBoxIndexChanged(int row) {
  const int d = m_pDeGhostGradientComboBox->itemData(row).toInt();
  if (d >= 0) {
    for (GUI::CPushButton* b : m_pDeGhostGradientButtons) b->setChecked(false);
    if (d == 0) {
      m_pDeGhostGradientSlider->setRelativeValue(0.494f);
      m_pDeGhostGradientMinimumSlider->setRelativeValue(0.0f);
    }
  }
  if (d >= 1 && d <= 18) {
    // Triples of intensive, middle and slight gradients per region.
    static const int kButton[6] = {2, 1, 3, 4, 5, 6};
    static const float kSize[3] = {0.744f, 0.494f, 0.244f};
    m_pDeGhostGradientButtons[size_t(kButton[(d - 1) / 3] - 1)]->setChecked(true);
    m_pDeGhostGradientSlider->setRelativeValue(kSize[(d - 1) % 3]);
    m_pDeGhostGradientMinimumSlider->setRelativeValue(0.0f);
  }
  deGhostGradientLabelUpdate();
  m_pHost->syncRawDevelopmentWindow();
  m_pHost->recalculateDeGhosting();
}

void HDROperatorDockWidget::deGhostGradientLabelUpdate() {
  if (!m_pDeGhostGradientLabel || !m_pDeGhostGradientSlider || !m_pDeGhostGradientMinimumSlider) return;
  const float c1 = MP_DeGhostSliderCurve1(m_pDeGhostGradientSlider->relativeValue());
  const float c2 = MP_DeGhostSliderCurve2(m_pDeGhostGradientMinimumSlider->relativeValue());
  const int W = m_pDeGhostGradientLabel->width(), H = m_pDeGhostGradientLabel->height();
  if (W < 1 || H < 1) return;
  QImage image(W, H, QImage::Format_ARGB32);
  for (int y = 0; y < H; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < W; ++x) {
      const float w = MP_CalcDeGhostWeight(0, c1, c2, float(x), float(y), float(W), float(H));
      const int grey = std::clamp(int(w * 255.0f), 0, 255);
      line[x] = qRgba(grey, grey, grey, 255);
    }
  }
  SPixmapFromImage request(&image);
  m_pDeGhostGradientLabel->setPixmap(request.pixmap);
}

// --- Depth map, dynamics and fusion method -------------------------------------------------

void HDROperatorDockWidget::depthmapSmoothSliderValueChanged() { Q_EMIT operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapErodeSliderValueChanged() { Q_EMIT operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapInvertButtonClicked() { Q_EMIT operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapSaveButtonClicked() { m_pHost->saveDepthMap(); }

void HDROperatorDockWidget::resetDepthMap() {
  m_pDepthSmoothSlider->resetToDefault();
  m_pDepthErodeSlider->resetToDefault();
  m_pDepthInvertButton->setChecked(false);
}

void HDROperatorDockWidget::sigmoidSliderValueChanged() {
  updateDynamicsPreview();
  takeSnapshot();
  Q_EMIT operatorUpdatedForced();
}

void HDROperatorDockWidget::sigmoidDarkButtonClicked() {
  m_pHost->addToCounter(QStringLiteral("m_iHDRDynamicHighUsed"));
  optimizeDynamics(6.0f);
}
void HDROperatorDockWidget::sigmoidOptimalButtonClicked() {
  m_pHost->addToCounter(QStringLiteral("m_iHDRDynamicOptimalUsed"));
  optimizeDynamics(2.2f);
}
void HDROperatorDockWidget::sigmoidBrightButtonClicked() {
  m_pHost->addToCounter(QStringLiteral("m_iHDRDynamicCompressedUsed"));
  optimizeDynamics(0.5f);
}

void HDROperatorDockWidget::optimizeDynamics(float exponent) {
  m_pHost->saveZoomAndScroll();
  bool toggled = false;
  if (!m_pHost->previewMode()) {
    if (GUI::SecurityQuery(
            this, Tr("HDR-Dynamik Optimierung"),
            Tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll "
               "dieser zwischenzeitlich aktiviert werden?"),
            Tr("Ja"), Tr("Nein"), true, false)) {
      m_pHost->togglePreviewMode();
      toggled = true;
    }
  }
  float previous = -1.0f;
  for (int i = 0; i < 10; ++i) {
    int w = 0, h = 0;
    const uint16_t* image = m_pHost->hdrImage(&w, &h);
    const float m = image ? MP_UI_GetAverageLuminanceExact(float(w), float(h), image) : 0.0f;
    m_pSigmoidSlider->setRelativeValue(std::pow(1.0f - m, exponent));
    updateDynamicsPreview();
    takeSnapshot();
    Q_EMIT operatorUpdatedForced();
    if (std::fabs(previous - m) <= 0.01f) break;
    previous = m;
  }
  if (toggled) m_pHost->togglePreviewMode();
  m_pHost->restoreZoomAndScroll();
}

void HDROperatorDockWidget::updateDynamicsPreview() {
  const int base = Base();
  const int W = base + 236, H = 3 * base / 4 + 150;
  QImage image(W, H, QImage::Format_ARGB32);
  MP_UI_RenderSigmoidGraph(reinterpret_cast<uint32_t*>(image.bits()), W, H, W, m_pSigmoidSlider->relativeValue());
  SPixmapFromImage request(&image);
  m_pDynamicsPreviewLabel->setPixmap(request.pixmap);
}

void HDROperatorDockWidget::updateDynamicsLabel() {
  float d = 1.0f;
  if (!m_pHost->seriesDynamicRange(&d)) return;
  if (m_pHost->previewMode() && m_pHost->previewModeButtonVisible()) {
    m_pDynamicsLabel->setText(Tr("Dynamik: nur im Vollbild-Modus"));
    return;
  }
  m_pDynamicsLabel->setText(Tr("Dynamik:") + QString::asprintf(" %.0lf:1 ", double(d)) + QStringLiteral("(") +
                            QString::asprintf("%5.2f", std::log2(double(d) + 1.0)) + QStringLiteral(" EV)"));
}

void HDROperatorDockWidget::updateHDRModeButtons() {
  const bool discrete = m_pFusionComboBox->currentIndex() == 0;
  m_pHDRMode1Button->setChecked(discrete);
  m_pHDRMode2Button->setChecked(!discrete);
  m_pScenarioLabel->setVisible(!discrete);
  m_pFusionMetricComboBox->setVisible(!discrete);
}

void HDROperatorDockWidget::hdrFusionButtonClicked() {
  if (sender() == m_pHDRMode1Button) m_pFusionComboBox->setCurrentIndex(0);
  else if (sender() == m_pHDRMode2Button) m_pFusionComboBox->setCurrentIndex(1);
  updateHDRModeButtons();
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index) {
  if (MP_UI_GetLogging()) std::cout << "fusionComboBoxIndexChanged: " << index << std::endl;
  Q_EMIT operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index) {
  if (MP_UI_GetLogging()) std::cout << "fusionMetricComboBoxIndexChanged: " << index << std::endl;
  Q_EMIT operatorUpdatedForced();
}

void HDROperatorDockWidget::hdrFusionSumButtonClicked() {
  auto* b = qobject_cast<GUI::CPushButton*>(sender());
  GUI::CPushButton* const sums[3] = {m_pFusionSum1Button, m_pFusionSum2Button, m_pFusionSum3Button};
  if (b && b->isChecked() && (b == sums[0] || b == sums[1] || b == sums[2]))
    for (GUI::CPushButton* other : sums)
      if (other != b) other->setChecked(false);
  Q_EMIT operatorUpdatedForced();
}

// --- Export buttons -------------------------------------------------------------------------

void HDROperatorDockWidget::setExportButtonsVisible(const QString& application, const QString& mode) {
  m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
  m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
  m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
  m_pExportCancelButton->setVisible(mode == QLatin1String("FILTER"));
  // The dock grows by the buttons it shows, so that none hides below the
  // preset group.
  int extra = 0;
  for (QPushButton* b :
       {static_cast<QPushButton*>(m_pExportLRButton), static_cast<QPushButton*>(m_pExportPSButton),
        static_cast<QPushButton*>(m_pExportPSEButton), static_cast<QPushButton*>(m_pExportCancelButton)})
    if (!b->isHidden()) extra += b->height() + m_pContentLayout->spacing();
  setFixedHeight(90 + extra);
}

void HDROperatorDockWidget::SetDynamicStyleSheets() {
  for (QPushButton* b :
       {static_cast<QPushButton*>(m_pExportLRButton), static_cast<QPushButton*>(m_pExportPSButton),
        static_cast<QPushButton*>(m_pExportPSEButton)})
    GUI::StyleManager().setGreenButtonStyleSheet(b);
  GUI::StyleManager().setRedButtonStyleSheet(m_pExportCancelButton);
}

void HDROperatorDockWidget::exportLRButtonClicked() { m_pHost->sendResultToHostApplication(); }
void HDROperatorDockWidget::exportPSButtonClicked() { m_pHost->sendResultToHostApplication(); }
void HDROperatorDockWidget::exportPSEButtonClicked() { m_pHost->sendResultToHostApplication(); }

void HDROperatorDockWidget::exportCancelButtonClicked() {
  MP_UI_SetSaveProjectQuery(0);
  m_pHost->exitProgram();
}

// --- Project section and resets -------------------------------------------------------------

void HDROperatorDockWidget::SaveProject(QSettings& s, const QString&) {
  s.setValue(QStringLiteral("OperatorDock/Preset"), m_pPresetComboBox->currentIndex());
  s.setValue(QStringLiteral("OperatorDock/Operator"), m_pOperatorList->currentRow());
  for (int i = 0; i < m_iOperatorCount; ++i)
    for (int j = 0; j < kSlots; ++j)
      if (HDRSlider* slider = slotSlider(i, j)) s.setValue(HDROperatorParameterKey(i, j), slider->relativeValue());
  s.setValue(QStringLiteral("OperatorDock/Sigmoid"), m_pSigmoidSlider->relativeValue());
  s.setValue(QStringLiteral("OperatorDock/DepthSmooth"), m_pDepthSmoothSlider->relativeValue());
  s.setValue(QStringLiteral("OperatorDock/DepthErode"), m_pDepthErodeSlider->relativeValue());
  s.setValue(QStringLiteral("OperatorDock/DepthInverted"), m_pDepthInvertButton->isChecked());
  s.setValue(QStringLiteral("OperatorDock/m_pDeGhostGroupBox"), m_pDeGhostGroupBox->isChecked());
  s.setValue(QStringLiteral("OperatorDock/m_pDeGhostLocalCheckBox"), m_pDeGhostLocalCheckBox->isChecked());
  s.setValue(QStringLiteral("OperatorDock/m_pDeGhostLocalComboBox"), m_pDeGhostLocalComboBox->currentIndex());
  s.setValue(QStringLiteral("OperatorDock/m_pDeGhostBlendSlider"), m_pDeGhostBlendSlider->relativeValue());
  s.setValue(QStringLiteral("OperatorDock/m_pDeGhostSlider"), m_pDeGhostSlider->relativeValue());
  s.setValue(QStringLiteral("OperatorDock/m_pDeGhostPanoramaCheckBox"), m_pDeGhostPanoramaCheckBox->isChecked());
  s.setValue(QStringLiteral("OperatorDock/m_pDeGhostGradientComboBox"),
             m_pDeGhostGradientComboBox->currentIndex());
  for (int i = 0; i < 8; ++i)
    s.setValue(QStringLiteral("OperatorDock/m_pDeGhostGradientButton%1").arg(i + 1),
               m_pDeGhostGradientButtons[size_t(i)]->isChecked());
  s.setValue(QStringLiteral("OperatorDock/m_pDeGhostGradientSlider"), m_pDeGhostGradientSlider->relativeValue());
  s.setValue(QStringLiteral("OperatorDock/m_pDeGhostGradientMinimumSlider"),
             m_pDeGhostGradientMinimumSlider->relativeValue());
}

void HDROperatorDockWidget::LoadProject(QSettings& s, const QString&) {
  const bool dockBlocked = blockSignals(true);
  std::vector<std::pair<int, int>> places;
  std::vector<HDRSlider*> sliders;
  for (int i = 0; i < m_iOperatorCount; ++i)
    for (int j = 0; j < kSlots; ++j)
      if (HDRSlider* w = slotSlider(i, j)) {
        places.emplace_back(i, j);
        sliders.push_back(w);
      }
  const SHDROperatorDockProject p = ReadHDROperatorDockProject(s, m_pOperatorList->count(), places);
  auto slider = [](HDRSlider* w, const std::optional<float>& v) {
    if (v) w->setRelativeValue(*v);
    else w->resetToDefault();
  };
  auto keep = [](HDRSlider* w, const std::optional<float>& v) {
    if (v) w->setRelativeValue(*v);
  };
  auto flag = [](QAbstractButton* b, const std::optional<bool>& v) {
    if (v) b->setChecked(*v);
  };
  for (size_t k = 0; k < sliders.size(); ++k) sliders[k]->setRelativeValue(p.values[k]);
  m_pOperatorList->setCurrentRow(p.operatorRow);
  m_pPresetComboBox->setCurrentIndex(p.preset);
  slider(m_pSigmoidSlider, p.sigmoid);
  updateDynamicsPreview();
  slider(m_pDepthSmoothSlider, p.depthSmooth);
  slider(m_pDepthErodeSlider, p.depthErode);
  m_pDepthInvertButton->setChecked(p.depthInverted);
  Silently(m_pFusionMetricComboBox, [this] { m_pFusionMetricComboBox->setCurrentIndex(0); });
  Silently(m_pFusionComboBox, [this] { m_pFusionComboBox->setCurrentIndex(0); });
  updateHDRModeButtons();

  QList<QWidget*> widgets = deGhostWidgets();
  std::vector<bool> blocked;
  for (QWidget* w : widgets) blocked.push_back(w->blockSignals(true));
  m_pDeGhostGroupBox->setChecked(false);
  m_pDeGhostLocalCheckBox->setChecked(true);
  m_pDeGhostLocalComboBox->setCurrentIndex(2);
  m_pDeGhostBlendSlider->resetToDefault();
  m_pDeGhostSlider->resetToDefault();
  m_pDeGhostGradientComboBox->setCurrentIndex(1);
  for (GUI::CPushButton* b : m_pDeGhostGradientButtons) b->setChecked(false);
  m_pDeGhostGradientSlider->resetToDefault();
  m_pDeGhostGradientMinimumSlider->resetToDefault();
  if (p.deGhostGroup) m_pDeGhostGroupBox->setChecked(*p.deGhostGroup);
  flag(m_pDeGhostLocalCheckBox, p.deGhostLocal);
  if (p.deGhostLocalMethod) m_pDeGhostLocalComboBox->setCurrentIndex(*p.deGhostLocalMethod);
  keep(m_pDeGhostBlendSlider, p.deGhostBlend);
  keep(m_pDeGhostSlider, p.deGhostSharpness);
  flag(m_pDeGhostPanoramaCheckBox, p.deGhostPanorama);
  if (p.deGhostGradientMethod) m_pDeGhostGradientComboBox->setCurrentIndex(*p.deGhostGradientMethod);
  for (size_t i = 0; i < 8; ++i) flag(m_pDeGhostGradientButtons[i], p.deGhostGradientButtons[i]);
  keep(m_pDeGhostGradientSlider, p.deGhostGradient);
  keep(m_pDeGhostGradientMinimumSlider, p.deGhostGradientMinimum);
  m_pHost->syncRawDevelopmentWindow();
  updateDeGhostLocalComboBoxEnabled();
  deGhostGradientLabelUpdate();
  for (int i = 0; i < widgets.size(); ++i) widgets[i]->blockSignals(blocked[size_t(i)]);
  blockSignals(dockBlocked);
  takeSnapshot();
}

void HDROperatorDockWidget::resetAllOperators() {
  for (int i = 0; i < m_iOperatorCount; ++i) resetOperatorParameters(i);
  m_pOperatorList->setCurrentRow(m_iOperatorCount >= 2 ? 1 : 0);
  m_pSigmoidSlider->resetToDefault();
  updateDynamicsPreview();
  takeSnapshot();
}

void HDROperatorDockWidget::ResetPreset() { m_pPresetComboBox->setCurrentIndex(3); }

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment() {
  const SRawDevelopmentOptions o = m_pHost->rawDevelopmentOptions();
  QList<QWidget*> widgets = deGhostWidgets();
  widgets.removeOne(m_pDeGhostGradientComboBox);
  std::vector<bool> blocked;
  for (QWidget* w : widgets) blocked.push_back(w->blockSignals(true));
  m_pDeGhostGroupBox->setChecked(o.deGhostGroup);
  m_pDeGhostLocalCheckBox->setChecked(o.deGhostLocal);
  m_pDeGhostLocalComboBox->setCurrentIndex(o.deGhostLocalMethod);
  m_pDeGhostLocalComboBox->setEnabled(o.deGhostLocal && o.deGhostGroup);
  m_pDeGhostBlendSlider->setRelativeValue(o.deGhostBlend);
  m_pDeGhostSlider->setRelativeValue(o.deGhostSharpness);
  m_pDeGhostPanoramaCheckBox->setChecked(o.deGhostPanorama);
  for (GUI::CPushButton* b : m_pDeGhostGradientButtons) b->setChecked(false);
  m_pDeGhostGradientSlider->setRelativeValue(o.deGhostGradient);
  m_pDeGhostGradientMinimumSlider->setRelativeValue(o.deGhostGradientMinimum);
  for (int i = 0; i < widgets.size(); ++i) widgets[i]->blockSignals(blocked[size_t(i)]);
  deGhostGradientLabelUpdate();
}
