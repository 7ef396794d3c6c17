#include "windows/options/options_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QVBoxLayout>

#include <cmath>
#include <utility>
#include <vector>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "mp_types.h"
#include "files/output_formats.h"
#include "kit/combobox.h"
#include "kit/control_table.h"
#include "kit/hdrslider.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/spinbox.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"
#include "progress/progress.h"
#include "runtime/runtime_settings.h"

namespace {

QString Tr(const char* key) { return QCoreApplication::translate("HDROptionsWindow", key); }
QString Tip(const char* key) { return GUI::ToolTip("HDROptionsWindow", key); }

bool Large() { return GUI::IsLargeScreen(); }
// "a/b" sizes: a on a small or medium screen, b on a large one.
int Sz(int a, int b) { return Large() ? b : a; }
// 250 + S/3 with S the screen's width step.
int SliderWidth() { return 250 + GUI::ScreenWidthStep() / 3; }

// The "Exportformat:" entries: the export list's filters (translated) with
// their endings as data.
std::vector<GUI::SControlItem> ExportFormatItems() {
  std::vector<GUI::SControlItem> items;
  for (const SOutputFormat* f : OutputFormatList(EFormatList::eExport))
    items.push_back({.pszText = f->filter, .data = QString::fromLatin1(f->ending)});
  return items;
}

struct SLanguage {
  const char* name;
  const char* locale;
};
// Each language in its own name, whatever the interface's language: the
// name a reader of that language looks for.
constexpr SLanguage kLanguages[] = {{"Deutsch", "de_DE"},   {"English (GB)", "en_GB"}, {"English (US)", "en_US"},
                                    {"Français", "fr_FR"},  {"Italiano", "it_IT"},     {"Español", "es_ES"},
                                    {"日本語", "jp_JP"},    {"Русский", "ru_RU"},      {"Polski", "pl_PL"},
                                    {"Português", "pt_PT"}, {"Nederlands", "nl_NL"},   {"Dansk", "dk_DK"},
                                    {"中文", "cn_CN"},      {"हिन्दी", "in_IN"},        {"Norsk", "no_NO"},
                                    {"Svenska", "se_SE"},   {"Suomi", "fi_FI"}};

constexpr const char* kPathLabels[kStandardPathCount] = {"Projekte", "Belichtungsreihen", "Einzelbilder",
                                                         "Ergebnisbilder", "Voreinstellungen"};
constexpr const char* kPathTips[kStandardPathCount] = {"PATH_PROJECTS", "PATH_SERIES", "PATH_SINGLE",
                                                       "PATH_RESULTS", "PATH_PRESETS"};
constexpr const char* kDefaultEditorNames[4] = {"Bildbearbeiter", "Bildbearbeiter CS6", "Bildbearbeiter LR4",
                                                "Bildbearbeiter ELE11"};
constexpr double kRefreshPresets[4][4] = {
    {50, 250, 50, 50}, {250, 500, 300, 250}, {2000, 1000, 750, 500}, {10000, 5000, 10000, 10000}};

QString DefaultEditorName(int i) { return i < 4 ? Tr(kDefaultEditorNames[i]) : QStringLiteral("---"); }

// The name a slot shows for a stored one. The first start writes the
// default names in the language it runs in; a stored name that is the
// default of its slot in any shipped language was never given by the user,
// so it follows the language the program runs in now.
QString ShownEditorName(int i, const QString& stored) {
  if (i >= 4 || stored == DefaultEditorName(i)) return stored;
  if (stored == QString::fromUtf8(kDefaultEditorNames[i])) return DefaultEditorName(i);
  for (const QString& code : CRuntimeSettings::SupportedLocales()) {
    QTranslator language;
    if (language.load(QStringLiteral("translation_") + code, CRuntimeSettings::Instance()->translationsFolder()) &&
        language.translate("HDROptionsWindow", kDefaultEditorNames[i]) == stored)
      return DefaultEditorName(i);
  }
  return stored;
}

QGroupBox* Group(QWidget* page, const char* title) {
  auto* box = new QGroupBox(Tr(title), page);
  if (Large()) box->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
  page->layout()->addWidget(box);
  return box;
}

QVBoxLayout* GroupColumn(QGroupBox* box) {
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(12, 4, 12, 4);
  layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  if (Large()) layout->addSpacing(12);
  return layout;
}

QHBoxLayout* Row(QBoxLayout* parent) {
  auto* row = new QHBoxLayout();
  row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  parent->addLayout(row);
  return row;
}

QLabel* Label(QWidget* parent, QBoxLayout* row, const QString& text, int width) {
  auto* label = new QLabel(text, parent);
  if (width > 0) label->setFixedWidth(width);
  row->addWidget(label);
  return label;
}

GUI::CComboBox* Combo(QWidget* parent, QBoxLayout* row, int width, const char* tip) {
  auto* box = new GUI::CComboBox(parent, false);
  if (width > 0) box->setFixedWidth(width);
  if (Large()) box->setFixedHeight(32);
  if (tip) box->setToolTip(Tip(tip));
  row->addWidget(box);
  return box;
}

QCheckBox* Check(QWidget* parent, QBoxLayout* row, const char* text, const char* tip) {
  auto* box = new QCheckBox(Tr(text), parent);
  if (tip) box->setToolTip(Tip(tip));
  row->addWidget(box);
  return box;
}

HDRSlider* Slider(QWidget* parent, QBoxLayout* row, const QString& title, const QString& left,
                  const QString& right, const QString& unit, int min, int max, int step, const char* grooves,
                  int defaultValue, const char* tip) {
  auto* slider =
      new HDRSlider(parent, title, left, right, unit, min, max, step, 1, true, QLatin1String(grooves), false, 1);
  slider->setDefaultValue(defaultValue);
  slider->setFixedWidth(SliderWidth());
  if (tip) slider->setToolTip(Tip(tip));
  row->addWidget(slider);
  return slider;
}

QWidget* Page(const char* objectName) {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  page->setObjectName(QLatin1String(objectName));
  return page;
}

void SetChecked(QCheckBox* box, bool checked) { box->setChecked(checked); }
void SetIndex(GUI::CComboBox* box, int index) {
  // An index the box does not hold leaves its choice as it is.
  if (index >= 0 && index < box->count()) box->setCurrentIndex(index);
}

using EControl = GUI::EControl;
using Spec = GUI::SControlSpec;

// The window's look of the kit's controls: left-aligned rows, combo boxes
// and number boxes that grow on a large screen.
GUI::SControlLook OptionsLook() {
  GUI::SControlLook look;
  look.text = [](const char* key) { return Tr(key); };
  look.tip = [](const char* key) { return Tip(key); };
  look.row = [](QBoxLayout* parent) { return Row(parent); };
  look.style = [](const Spec& spec, QWidget* w) {
    if (spec.eKind == EControl::eComboBox && Large()) w->setFixedHeight(32);
    if (spec.eKind == EControl::eDoubleSpinBox) {
      auto* box = static_cast<GUI::CDoubleSpinBox*>(w);
      box->setFixedHeight(Sz(24, 32));
      box->setAccelerated(true);
      box->setContextMenuPolicy(Qt::NoContextMenu);
      box->setAlignment(Qt::AlignCenter);
    }
  };
  return look;
}

template <class W, class... A>
GUI::CControlHook Changed(HDROptionsWindow* window, void (W::*signal)(A...)) {
  return GUI::Connect(signal, window, &HDROptionsWindow::anythingChanged);
}

GUI::CControlHook MaxVisible(int count) {
  return [count](QWidget* w) { static_cast<QComboBox*>(w)->setMaxVisibleItems(count); };
}

GUI::CControlHook NoContextMenu() {
  return [](QWidget* w) { w->setContextMenuPolicy(Qt::NoContextMenu); };
}

Spec LabelSpec(const char* key, int width) {
  return Spec{.eKind = EControl::eLabel, .pszText = key, .iWidth = width};
}

Spec CheckSpec(const char* key, const char* tip, QCheckBox** member, std::vector<GUI::CControlHook> hooks,
               unsigned flags = 0) {
  return Spec{.eKind = EControl::eCheckBox,
              .pszText = key,
              .pszTip = tip,
              .uFlags = flags,
              .target = member,
              .vHooks = std::move(hooks)};
}

Spec SliderSpec(const char* title, const char* left, const char* right, const char* unit, int min, int max,
                int step, const char* grooves, int defaultValue, const char* tip, HDRSlider** member,
                GUI::CControlHook hook) {
  return Spec{.eKind = EControl::eSlider,
              .pszText = title,
              .pszTip = tip,
              .pszLeft = left,
              .pszRight = right,
              .pszUnit = unit,
              .pszStyle = grooves,
              .dMin = double(min),
              .dMax = double(max),
              .dStep = double(step),
              .dDefault = double(defaultValue),
              .iWidth = SliderWidth(),
              .uFlags = GUI::eCONTROL_TRACKING,
              .target = member,
              .vHooks = {std::move(hook)}};
}

// A picture area of the calculation page.
Spec PictureSpec(int width, int height, const char* tip, QLabel** member) {
  return Spec{.eKind = EControl::eCustom,
              .pszTip = tip,
              .iWidth = width,
              .iHeight = height,
              .target = member,
              .fMake = [](QWidget* parent) {
                auto* label = new QLabel(parent);
                label->setAlignment(Qt::AlignCenter);
                label->setScaledContents(false);
                label->setStyleSheet(GUI::ExpandStyleSheet(
                    QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                                   "background: rgb(%1,%1,%1);")
                        .arg(46)));
                return label;
              }};
}

}  // namespace

QString HDROptionsWindow::OptionsFilePath() { return COptionsFile::DefaultPath(); }

HDROptionsWindow::HDROptionsWindow(QWidget* parent, COptionsStore& settings)
    : IOptionsWindow(parent), m_settings(settings) {
  initLayout(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint,
             true);
  SetProgressMode(kProgressModeNoComboBox);
  setWindowIcon(QIcon::fromTheme(QStringLiteral("properties")));
  setWindowTitle(Tr("Einstellungen"));
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_pMainLayout->addLayout(column);

  buildProgramPage();
  buildExportPage();
  buildCalcPage();
  buildFileFormatPage();
  buildAutomaticsPage();
  buildInterfacePage();

  m_pTabWidget = new QTabWidget(this);
  column->addWidget(m_pTabWidget);
  for (auto [page, title] : {std::pair{m_pProgramPage, "Programm"}, std::pair{m_pExportPage, "Export"},
                             std::pair{m_pCalcPage, "Berechnung"}, std::pair{m_pFileFormatPage, "Speicherformate"},
                             std::pair{m_pAutomaticsPage, "Automatiken"}})
    m_pTabWidget->addTab(page, Tr(title) + QStringLiteral("  "));
  m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
  if (Large()) m_pTabWidget->tabBar()->setStyleSheet(QStringLiteral("QTabBar { font: 24px; }"));
  connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);

  auto* buttons = new QHBoxLayout();
  column->addLayout(buttons);
  GUI::CScreenFit::SetActionRow(*this, buttons);
  m_pDefaultButton = new GUI::CPushButton(this);
  m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
  m_pDefaultButton->setFixedSize(Sz(34, 42), Sz(34, 42));
  m_pDefaultButton->setToolTip(Tip("Einstellungen auf Standardwerte zurücksetzen"));
  buttons->addWidget(m_pDefaultButton);
  buttons->addStretch(1);
  auto button = [&](const char* text, const char* tip) {
    auto* b = new QPushButton(Tr(text), this);
    b->setFixedSize(Sz(76, 126), Sz(34, 42));
    b->setToolTip(Tip(tip));
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  m_pConfirmButton = button("OK", "Einstellungen Bestätigen");
  m_pCancelButton = button("Abbrechen", "Einstellungen Abbrechen");
  m_pApplyButton = button("Übernehmen", "Einstellungen Übernehmen");
  if (GUI::GuiServices().pMainWindow && GUI::GuiServices().pMainWindow->mainWindowWidget()) {
    GUI::StyleManager().setRedButtonStyleSheet(m_pCancelButton);
    GUI::StyleManager().setGreenButtonStyleSheet(m_pApplyButton);
  }
  connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
  connect(m_pConfirmButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
  connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
  connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);

  setDefaults(true, false, false, false, false, false);
  setDefaults(false, true, false, false, false, false);
  setDefaults(false, false, true, false, false, false);
  setDefaults(false, false, false, true, false, false);
  setDefaults(false, false, false, false, true, false);
  setDefaults(false, false, false, false, false, true);
  if (!QFileInfo(OptionsFilePath()).isFile()) applyClicked();
  loadSettings();
  applyClicked();
  m_pConfirmButton->setFocus(Qt::OtherFocusReason);
  createInfoPanel();
  m_bBuilt = true;
  publish();
}

HDROptionsWindow::~HDROptionsWindow() {
  // Pages never placed in the tab widget have no parent.
  delete m_pInterfacePage;
}

void HDROptionsWindow::buildProgramPage() {
  m_pProgramPage = Page("properties_program");
  buildStandardPaths(m_pProgramPage);
  buildDisplayGroups(m_pProgramPage);
  buildProjectGroups(m_pProgramPage);
}

void HDROptionsWindow::buildStandardPaths(QWidget* page) {
  QGroupBox* paths = Group(page, "Standardpfade");
  auto* pathsRow = new QHBoxLayout(paths);
  pathsRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* pathsColumn = new QVBoxLayout();
  pathsRow->addLayout(pathsColumn);
  pathsRow->addSpacing(25);
  for (int i = 0; i < kStandardPathCount; ++i) {
    auto* row = new QHBoxLayout();
    row->setSpacing(10);
    row->setContentsMargins(0, 0, 0, 0);
    pathsColumn->addLayout(row);
    const unsigned hidden = i == 0 || i == 1 || i == 4 ? unsigned(GUI::eCONTROL_HIDDEN) : 0u;
    GUI::BuildControls(paths, row,
                       {{.eKind = EControl::eLabel,
                         .pszText = kPathLabels[i],
                         .iWidth = Sz(160, 240),
                         .uFlags = hidden,
                         .target = &m_pStandardPathLabel[std::size_t(i)]},
                        {.eKind = EControl::eLineEdit,
                         .pszTip = kPathTips[i],
                         .iWidth = Sz(400, 500),
                         .iHeight = Sz(24, 32),
                         .uFlags = hidden,
                         .target = &m_pStandardPathEdit[std::size_t(i)],
                         .vHooks = {NoContextMenu()}},
                        {.eKind = EControl::eButton,
                         .pszText = "...",
                         .pszTip = "Pfad auswählen",
                         .iWidth = 64,
                         .iHeight = Sz(24, 32),
                         .uFlags = hidden | GUI::eCONTROL_LITERAL | GUI::eCONTROL_NO_AUTO_DEFAULT,
                         .target = &m_pStandardPathButton[std::size_t(i)]}},
                       OptionsLook());
    connect(m_pStandardPathEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pStandardPathButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
  }
}

void HDROptionsWindow::buildDisplayGroups(QWidget* page) {
  const GUI::SControlLook look = OptionsLook();
  QGroupBox* gamma = Group(page, "Gamma Optionen");
  GUI::BuildControls(gamma, GroupColumn(gamma),
                     {GUI::RowSpec(),
                      LabelSpec("HDR Gamma-Wert", 160),
                      {.eKind = EControl::eDoubleSpinBox,
                       .pszTip = "Tooltip HDR Gamma Wert",
                       .dMin = 0.1,
                       .dMax = 9.9,
                       .dStep = 0.1,
                       .iDecimals = 1,
                       .iWidth = 65,
                       .target = &m_pGammaSpinBox,
                       .vHooks = {Changed(this, &QDoubleSpinBox::valueChanged)}},
                      GUI::SpacingSpec(110),
                      LabelSpec("Wird nur bei Fließkomma-Bildformaten genutzt.", 0),
                      CheckSpec("HDR-Gamma in der Bildanzeige", "Tooltip HDR Gamma View", &m_pGammaViewCheckBox,
                                {Changed(this, &QCheckBox::toggled)}, GUI::eCONTROL_HIDDEN)},
                     look);
  gamma->hide();

  QGroupBox* language = Group(page, "Sprache");
  std::vector<GUI::SControlItem> languages;
  CRuntimeSettings* runtime = CRuntimeSettings::Instance();
  for (const SLanguage& l : kLanguages)
    if (runtime->HasTranslation(QLatin1String(l.locale))) languages.push_back({l.name, QLatin1String(l.locale)});
  if (languages.empty()) languages.push_back({"English (GB)", QStringLiteral("en_GB")});
  GUI::BuildControls(language, GroupColumn(language),
                     {GUI::RowSpec(),
                      LabelSpec("Anzeigesprache", 160),
                      {.eKind = EControl::eComboBox,
                       .iWidth = 150,
                       .uFlags = GUI::eCONTROL_LITERAL,
                       .vItems = languages,
                       .target = &m_pLanguageComboBox,
                       .vHooks = {MaxVisible(20), [this](QWidget*) { selectCurrentLanguage(); },
                                  Changed(this, &QComboBox::currentIndexChanged)}},
                      GUI::SpacingSpec(10),
                      {.eKind = EControl::eLabel,
                       .pszText = "Erfordert einen Neustart des Programms.",
                       .target = &m_pRestartLabel}},
                     look);

  m_pOpenCLGroup = Group(page, "GPU Beschleunigung");
  const bool openCLChoice = MP_UI_GetCalcForceMode() == MP_CALCMODE_NONE;
  GUI::BuildControls(m_pOpenCLGroup, GroupColumn(m_pOpenCLGroup),
                     {GUI::RowSpec(), CheckSpec("OpenCL verwenden", "OpenCL aktivieren/deaktivieren",
                                                &m_pOpenCLActivatedCheckBox, {Changed(this, &QCheckBox::toggled)},
                                                openCLChoice ? 0u : unsigned(GUI::eCONTROL_DISABLED))},
                     look);
  if (!m_pOpenCLActivatedCheckBox->isEnabled()) m_pOpenCLGroup->hide();

  QGroupBox* tips = Group(page, "Groupbox ToolTips");
  GUI::BuildControls(tips, new QHBoxLayout(tips),
                     {CheckSpec("ToolTips Aktivieren", "ToolTips aktivieren/deaktivieren", &m_pToolTipsCheckBox,
                                {Changed(this, &QCheckBox::toggled)}, GUI::eCONTROL_CHECKED)},
                     look);
  tips->show();
  QGroupBox* status = Group(page, "Groupbox StatusBar");
  GUI::BuildControls(
      status, new QHBoxLayout(status),
      {CheckSpec("Statusleiste anzeigen", "Statusbar anzeigen/nicht anzeigen", &m_pStatusbarCheckBox,
                 {Changed(this, &QCheckBox::toggled)}, GUI::eCONTROL_CHECKED)},
      look);
  status->show();

  QGroupBox* progress = Group(page, "Fortschrittsanzeige");
  GUI::BuildControls(
      progress, GroupColumn(progress),
      {GUI::RowSpec(),
       LabelSpec("Fortschrittsbalken:", 160),
       {.eKind = EControl::eComboBox,
        .pszTip = "tooltip ProgressBar ComboBox",
        .iWidth = 250,
        .vItems = {{"ProgressBar Nie"},
                   {"ProgressBar nach 1/2 Sekunden"},
                   {"ProgressBar nach 1 Sekunden"},
                   {"ProgressBar Immer"}},
        .iCurrent = 3,
        .target = &m_pProgressBarComboBox,
        .vHooks = {[](QWidget*) { SetProgressMode(3); },
                   GUI::Connect(&QComboBox::currentIndexChanged, this, [](int index) { SetProgressMode(index); }),
                   Changed(this, &QComboBox::currentIndexChanged)}}},
      look);
}

void HDROptionsWindow::buildProjectGroups(QWidget* page) {
  const GUI::SControlLook look = OptionsLook();
  QGroupBox* projects = Group(page, "Projekte");
  GUI::BuildControls(
      projects, GroupColumn(projects),
      {GUI::RowSpec(), LabelSpec("Kompression", 160),
       SliderSpec("Stufe", "aus", "hoch", " ", 0, 5, 1, "stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", 2,
                  "Tooltip Projektkompression", &m_pCompressionSlider,
                  GUI::Connect(&HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged)),
       LabelSpec(nullptr, 40),
       CheckSpec("alle Prozessorkerne nutzen", "Tooltip MultithreadCompressionCheckBox",
                 &m_pMultithreadCompressionCheckBox, {Changed(this, &QCheckBox::clicked)}),
       GUI::SpacingSpec(110)},
      look);

  QGroupBox* undo = Group(page, "Undo");
  GUI::BuildControls(
      undo, GroupColumn(undo),
      {GUI::RowSpec(),
       LabelSpec("Undo-Speicherung", 160),
       CheckSpec("Undo Stufen in Projekten speichern", "Tooltip Undo in Projekten speichern", &m_pUndoSaveCheckBox,
                 {GUI::Connect(&QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged)}),
       GUI::SpacingSpec(110),
       GUI::RowSpec(),
       LabelSpec(nullptr, 160),
       LabelSpec("maximale Undo-Stufen", Sz(140, 180)),
       {.eKind = EControl::eComboBox,
        .pszTip = "tooltip m_pUndoMaxAmount",
        .iWidth = Sz(100, 140),
        .vItems = {{"1"}, {"5"}, {"10"}, {"20"}, {"50"}, {"beliebig"}},
        .target = &m_pUndoMaxAmount,
        .vHooks = {Changed(this, &QComboBox::currentIndexChanged)}},
       LabelSpec(nullptr, 20),
       LabelSpec("minimal freier Speicherplatz", Sz(147, 227)),
       {.eKind = EControl::eDoubleSpinBox,
        .pszTip = "Tooltip UndoSafetySpeicherplatz",
        .pszUnit = " GB",
        .dStep = 1,
        .iDecimals = 0,
        .iWidth = 75,
        .target = &m_pUndoSafetyMemSpinBox}},
      look);
  double total = -1.0, free = -1.0;
  MP_UI_GetDiskSpace((QDir::homePath() + QStringLiteral("/Vexo/")).toLocal8Bit().constData(), &total, &free);
  if (total > 0) {
    m_pUndoSafetyMemSpinBox->setRange(1, std::trunc(total));
    m_pUndoSafetyMemSpinBox->setValue(std::trunc(total / 10));
  } else {
    m_pUndoSafetyMemSpinBox->setRange(1, 1);
  }
  connect(m_pUndoSafetyMemSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
  undo->hide();

  QGroupBox* preview = Group(page, "Groupbox Previewgröße");
  const auto size = [this](const char* text, const char* tip, QPushButton** member) {
    return Spec{.eKind = EControl::eButton,
                .pszText = text,
                .pszTip = tip,
                .iWidth = Sz(120, 150),
                .iHeight = Sz(18, 26),
                .uFlags = GUI::eCONTROL_CHECKABLE | GUI::eCONTROL_NO_AUTO_DEFAULT,
                .target = member,
                .vHooks = {GUI::Connect(&QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked)}};
  };
  GUI::BuildControls(
      preview, GroupColumn(preview),
      {GUI::RowSpec(),
       LabelSpec("Previewgröße", 160),
       size("1:1 Pixel", "Tooltip 1:1 Pixel", &m_pPreviewOneToOneButton),
       size("schnell", "Tooltip Schnell", &m_pPreviewFastButton),
       GUI::SpacingSpec(30),
       {.eKind = EControl::eDoubleSpinBox,
        .pszTip = "Tooltip HDR Preview Size",
        .dMin = 0.3,
        .dMax = 8.3,
        .dStep = 0.1,
        .iDecimals = 2,
        .iWidth = 150,
        .target = &m_pPreviewSizeSpinBox,
        .vHooks = {[](QWidget* w) {
                     static_cast<QDoubleSpinBox*>(w)->setSuffix(QStringLiteral(" ") + Tr("Megapixel"));
                   },
                   Changed(this, &QDoubleSpinBox::valueChanged)}}},
      look);
  preview->hide();
}

void HDROptionsWindow::buildExportPage() {
  m_pExportPage = Page("properties_program");
  QGroupBox* group = Group(m_pExportPage, "Externe Programme");
  auto* outer = new QHBoxLayout(group);
  outer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* column = new QVBoxLayout();
  outer->addLayout(column);
  outer->addSpacing(25);

  const GUI::SControlLook look = OptionsLook();
  QHBoxLayout* row = Row(column);
  GUI::BuildControls(group, row,
                     {LabelSpec("Exportformat:", Sz(164, 214)),
                      {.eKind = EControl::eComboBox,
                       .pszTip = "tooltip Exportformat",
                       .iWidth = Sz(130, 180),
                       .vItems = ExportFormatItems(),
                       .iCurrent = 2,
                       .target = &m_pExportFormatComboBox,
                       .vHooks = {Changed(this, &QComboBox::currentIndexChanged)}}},
                     look);
  row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
  GUI::BuildControls(group, row,
                     {CheckSpec("Exportdateien im Originalpfad speichern", "Tooltip im Originalpfad speichern",
                                &m_pUseOriginalPathCheckBox, {Changed(this, &QCheckBox::clicked)})},
                     look);

  column->addSpacing(10);
  const auto edit = [this](const char* text, const char* tip, GUI::CLineEdit** member) {
    return Spec{.eKind = EControl::eLineEdit,
                .pszText = text,
                .pszTip = tip,
                .iWidth = Sz(110, 150),
                .iHeight = Sz(24, 32),
                .uFlags = GUI::eCONTROL_LITERAL,
                .target = member,
                .vHooks = {NoContextMenu(), Changed(this, &QLineEdit::textChanged)}};
  };
  GUI::BuildControls(group, column,
                     {GUI::RowSpec(),
                      {.eKind = EControl::eLabel,
                       .pszText = "Datei-Prefix:",
                       .iWidth = Sz(70, 110),
                       .target = &m_pExportPrefixLabel},
                      edit("Export", "Prefix eingeben", &m_pExportPrefixEdit),
                      GUI::SpacingSpec(20),
                      {.eKind = EControl::eLabel,
                       .pszText = "Datei-Suffix:",
                       .iWidth = Sz(70, 110),
                       .target = &m_pExportSuffixLabel},
                      edit(nullptr, "Suffix eingeben", &m_pExportSuffixEdit),
                      GUI::SpacingSpec(20),
                      {.eKind = EControl::eLabel,
                       .pszTip = "Suffix Extend on FileExist",
                       .iWidth = 210,
                       .target = &m_pSuffixNoteLabel}},
                     look);
  column->addSpacing(10);
  buildExternalEditors(group, column);
}

void HDROptionsWindow::buildExternalEditors(QGroupBox* group, QVBoxLayout* column) {
  for (int i = 0; i < kExternalEditorCount; ++i) m_strExternalEditorName[std::size_t(i)] = DefaultEditorName(i);
  for (int i = 0; i < kExternalEditorCount; ++i) {
    auto* r = new QHBoxLayout();
    r->setSpacing(10);
    r->setContentsMargins(0, 0, 0, 0);
    column->addLayout(r);
    m_pExternalEditorCheckBox[i] = new QCheckBox(m_strExternalEditorName[std::size_t(i)], group);
    m_pExternalEditorCheckBox[i]->setFixedWidth(Sz(160, 240));
    r->addWidget(m_pExternalEditorCheckBox[i]);
    const bool fixedName = i >= 1 && i <= 3;
    m_pExternalEditorRenameButton[i] = new GUI::CPushButton(group);
    m_pExternalEditorRenameButton[i]->setIcon(QIcon::fromTheme(
        fixedName ? QStringLiteral("RenameExternalEditorNo") : QStringLiteral("RenameExternalEditor")));
    m_pExternalEditorRenameButton[i]->setFixedSize(Sz(24, 32), Sz(24, 32));
    m_pExternalEditorRenameButton[i]->setToolTip(Tip(fixedName
                                                         ? "tooltip Externe Anwendung kann nicht umbenannt werden"
                                                         : "tooltip Externe Anwendung umbenennen"));
    m_pExternalEditorRenameButton[i]->setEnabled(!fixedName);
    r->addWidget(m_pExternalEditorRenameButton[i]);
    m_pExternalEditorEdit[i] = new GUI::CLineEdit(1, QString(), group);
    m_pExternalEditorEdit[i]->setFixedSize(Sz(376, 466), Sz(24, 32));
    m_pExternalEditorEdit[i]->setContextMenuPolicy(Qt::NoContextMenu);
    if (i == 0) m_pExternalEditorEdit[i]->setToolTip(Tip("EXTERNAL_EDITOR"));
    r->addWidget(m_pExternalEditorEdit[i]);
    m_pExternalEditorSelectButton[i] = new QPushButton(QStringLiteral("..."), group);
    m_pExternalEditorSelectButton[i]->setFixedSize(64, Sz(24, 32));
    m_pExternalEditorSelectButton[i]->setToolTip(Tip("Programm auswählen"));
    m_pExternalEditorSelectButton[i]->setAutoDefault(false);
    r->addWidget(m_pExternalEditorSelectButton[i]);
    connect(m_pExternalEditorCheckBox[i], &QCheckBox::clicked, this,
            &HDROptionsWindow::selectExternalCheckboxClicked);
    connect(m_pExternalEditorRenameButton[i], &QPushButton::clicked, this,
            &HDROptionsWindow::selectRenameExternalClicked);
    connect(m_pExternalEditorEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pExternalEditorSelectButton[i], &QPushButton::clicked, this,
            &HDROptionsWindow::selectExternalClicked);
  }

  column->addSpacing(10);
  QHBoxLayout* row = Row(column);
  const int w = Sz(624, 802) / 2 + 16;
  auto pathsButton = [&](const char* text, const char* icon, const char* tip) {
    auto* b = new QPushButton(QIcon::fromTheme(QLatin1String(icon)), QStringLiteral("  ") + Tr(text), group);
    b->setFixedSize(w, Sz(24, 32));
    b->setToolTip(Tip(tip));
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
  };
  m_pExportExternalPathes = pathsButton("Pfade exportieren", "EmotionExport", "Tooltip m_pExportExternalPathes");
  m_pImportExternalPathes = pathsButton("Pfade importieren", "EmotionImport", "Tooltip m_pImportExternalPathes");
  connect(m_pExportExternalPathes, &QPushButton::clicked, this, &HDROptionsWindow::exportExternalPathesClicked);
  connect(m_pImportExternalPathes, &QPushButton::clicked, this, &HDROptionsWindow::importExternalPathesClicked);
  group->show();
}

void HDROptionsWindow::buildCalcPage() {
  m_pCalcPage = Page("properties_calc");
  buildQualityGroup(m_pCalcPage);
  buildCurveGroups(m_pCalcPage);
  buildLuminanceGroups(m_pCalcPage);
}

void HDROptionsWindow::buildQualityGroup(QWidget* page) {
  const GUI::SControlLook look = OptionsLook();
  QGroupBox* quality = Group(page, "Qualität");
  auto* outer = new QHBoxLayout(quality);
  outer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* column = new QVBoxLayout();
  outer->addLayout(column);
  outer->addSpacing(56);
  column->addWidget(new QLabel(Tr("Warnung CalcOptions"), quality));
  auto* gap = new QLabel(QStringLiteral(" "), quality);
  gap->setFixedSize(10, 6);
  column->addWidget(gap);
  QHBoxLayout* row = Row(column);
  auto* sliders = new QVBoxLayout();
  row->addLayout(sliders);
  const GUI::CControlHook changed =
      GUI::Connect(&HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
  GUI::BuildControls(quality, sliders,
                     {SliderSpec("Berechnungsqualität", "-", "+", "%", 1, 200, 5, "stop:0 #3f3f3f, stop:1 #bfbfbf",
                                 100, "m_pQualitySlider", &m_pQualitySlider, changed),
                      SliderSpec("Superquadrik", "-", "+", "%", 1, 100, 5, "stop:0 #3f3f3f, stop:1 #bfbfbf", 50,
                                 "m_pSuperquadricSlider", &m_pSuperquadricSlider, changed)},
                     look);
  GUI::BuildControls(
      quality, row,
      {GUI::SpacingSpec(10), PictureSpec(101, 101, "m_pQualityLabel", &m_pQualityLabel), GUI::SpacingSpec(10)},
      look);
  auto* rates = new QVBoxLayout();
  rates->setSpacing(1);
  row->addLayout(rates);
  const auto rateButtons = [this](std::vector<GUI::SControlItem> items, unsigned flags, int first) {
    return Spec{.eKind = EControl::eButtonRow,
                .pszTip = "Tooltip Abtastrate low",
                .iWidth = 160,
                .iHeight = 18,
                .uFlags = GUI::eCONTROL_CHECKABLE | GUI::eCONTROL_NO_AUTO_DEFAULT | flags,
                .vItems = std::move(items),
                .target = GUI::CControlTarget(&m_pSampleRateButton, first),
                .vHooks = {GUI::Connect(&QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked)}};
  };
  GUI::BuildControls(quality, rates,
                     {{.eKind = EControl::eLabel,
                       .pszText = "Abtastrate",
                       .iWidth = 160,
                       .iHeight = 18,
                       .vHooks = {[](QWidget* w) { static_cast<QLabel*>(w)->setAlignment(Qt::AlignTop); }}},
                      rateButtons({{"niedrig"}, {"normal"}, {"hoch"}, {"ultra"}}, 0, 0),
                      rateButtons({{"extrem"}, {"ultimativ"}}, GUI::eCONTROL_FLAT | GUI::eCONTROL_HIDDEN, 4)},
                     look);
  quality->hide();
}

void HDROptionsWindow::buildCurveGroups(QWidget* page) {
  const GUI::SControlLook look = OptionsLook();
  QGroupBox* hdr = Group(page, "HDR Optionen");
  QVBoxLayout* hdrColumn = GroupColumn(hdr);
  GUI::BuildControls(hdr, hdrColumn,
                     {GUI::RowSpec(),
                      LabelSpec("Glättungsmodus", 160),
                      {.eKind = EControl::eComboBox,
                       .pszTip = "m_pBlurModeComboBox",
                       .iWidth = 150,
                       .vItems = {{"Linear", 0}, {"Bilinear", 1}, {"Trilinear", 2}, {"Quadlinear", 3}},
                       .target = &m_pBlurModeComboBox,
                       .vHooks = {Changed(this, &QComboBox::currentIndexChanged)}},
                      GUI::EndRowSpec(),
                      GUI::SpacingSpec(5)},
                     look);
  auto* separator = new QWidget(hdr);
  separator->setFixedHeight(1);
  separator->setStyleSheet(GUI::ExpandStyleSheet(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+3;")));
  hdrColumn->addWidget(separator);
  GUI::BuildControls(hdr, hdrColumn,
                     {GUI::SpacingSpec(5), GUI::RowSpec(),
                      SliderSpec("Belichtungskurve", "-", "+", "%", -100, 100, 5, "stop:0 #0f0f0f, stop:1 #efefef",
                                 0, "m_pOptimizeSlider", &m_pOptimizeSlider,
                                 GUI::Connect(&HDRSlider::valueUpdated, this, &HDROptionsWindow::optimizeChanged)),
                      GUI::SpacingSpec(10), PictureSpec(101, 51, "m_pOptimizeLabel", &m_pOptimizeLabel)},
                     look);
  hdr->hide();

  QGroupBox* tm = Group(page, "Tonemapping Optionen");
  GUI::BuildControls(
      tm, GroupColumn(tm),
      {GUI::RowSpec(),
       SliderSpec("Iterationen", "keine", "maximal", " ", 0, 20, 1, "stop:0 #1f1f1f, stop:1 #dfdfdf", 0,
                  "Tooltip Options m_pTM3dRSlider", &m_pTM3dRSlider,
                  GUI::Connect(&HDRSlider::valueUpdated, this, &HDROptionsWindow::TM3dChanged))},
      look);
  tm->hide();
}

void HDROptionsWindow::buildLuminanceGroups(QWidget* page) {
  const GUI::SControlLook look = OptionsLook();
  QGroupBox* lum = Group(page, "Luminanzkonvertierung");
  QVBoxLayout* lumColumn = GroupColumn(lum);
  GUI::BuildControls(lum, lumColumn,
                     {GUI::RowSpec(),
                      LabelSpec("Voreinstellungen", 160),
                      {.eKind = EControl::eComboBox,
                       .pszTip = "m_pLuminancePresetsComboBox",
                       .iWidth = 150,
                       .vItems = {{"Benutzer", -1}, {"Linear", 1}, {"SDTV", 3}, {"HDTV", 2}},
                       .target = &m_pLuminancePresetsComboBox,
                       .vHooks = {GUI::Connect(&QComboBox::currentIndexChanged, this,
                                               &HDROptionsWindow::luminancePresetSelected)}}},
                     look);
  QHBoxLayout* row = Row(lumColumn);
  auto* weights = new QVBoxLayout();
  row->addLayout(weights);
  const GUI::CControlHook updated =
      GUI::Connect(&HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
  GUI::BuildControls(lum, weights,
                     {SliderSpec("Rot", nullptr, nullptr, "%", 0, 100, 5, "stop:0 #080000, stop:1 #f80000", 50,
                                 "m_pLuminanceRSlider", &m_pLuminanceRSlider, updated),
                      SliderSpec("Grün", nullptr, nullptr, "%", 0, 100, 5, "stop:0 #000800, stop:1 #00f800", 50,
                                 "m_pLuminanceGSlider", &m_pLuminanceGSlider, updated),
                      SliderSpec("Blau", nullptr, nullptr, "%", 0, 100, 5, "stop:0 #000008, stop:1 #0000f8", 50,
                                 "m_pLuminanceBSlider", &m_pLuminanceBSlider, updated)},
                     look);
  GUI::BuildControls(lum, row,
                     {GUI::SpacingSpec(10),
                      PictureSpec(101, 101, "m_pLuminanceColorLabel", &m_pLuminanceColorLabel),
                      GUI::SpacingSpec(10),
                      {.eKind = EControl::eLabel,
                       .iWidth = 34,
                       .iHeight = 101,
                       .target = &m_pLuminanceArrowLabel,
                       .vHooks = {[](QWidget* w) {
                         auto* l = static_cast<QLabel*>(w);
                         l->setPixmap(QIcon::fromTheme(QStringLiteral("PfeilRechts")).pixmap(32, 16));
                         l->setAlignment(Qt::AlignCenter);
                       }}},
                      GUI::SpacingSpec(10),
                      PictureSpec(101, 101, "m_pLuminanceGrayLabel", &m_pLuminanceGrayLabel)},
                     look);
  lum->hide();

  QGroupBox* mask = Group(page, "Bereichsschutz und Masken");
  GUI::BuildControls(mask, GroupColumn(mask),
                     {GUI::RowSpec(),
                      LabelSpec("Modus:", 120),
                      {.eKind = EControl::eComboBox,
                       .pszTip = "Tooltip m_pVRMaskComboBox",
                       .iWidth = 300,
                       .vItems = {{"MaskMode: Normal"}, {"MaskMode: VR"}},
                       .target = &m_pVRMaskComboBox,
                       .vHooks = {Changed(this, &QComboBox::currentIndexChanged)}}},
                     look);
}

void HDROptionsWindow::buildFileFormatPage() {
  m_pFileFormatPage = Page("properties_fileformat");
  QWidget* page = m_pFileFormatPage;
  auto group = [&](const char* title) {
    QGroupBox* box = Group(page, title);
    box->setFixedWidth(Sz(689, 877));
    return Row(GroupColumn(box));
  };
  auto spacer = [](QHBoxLayout* row, int width, bool expanding) {
    row->addItem(new QSpacerItem(width, 1, expanding ? QSizePolicy::MinimumExpanding : QSizePolicy::Fixed,
                                 QSizePolicy::Fixed));
  };
  QHBoxLayout* row = group("Jpeg");
  QWidget* owner = row->parentWidget() ? row->parentWidget() : page;
  m_pFFjpgQualitySlider = Slider(owner, row, Tr("Qualität"), Tr("kleine Datei"), Tr("hoch"), Tr("%"), 10, 100, 1,
                                 "stop:0 #bf3f3f, stop:1 #3fbf3f", 100, "Tooltip jpg qualität");
  spacer(row, 20, false);
  m_pFFjpgOptimizeCheckBox = Check(owner, row, "Optimiertes Jpeg", "Tooltip Jpeg optimize");
  spacer(row, 10, true);
  m_pFFjpgProgressiveCheckBox = Check(owner, row, "Progressive Jpeg speichern", "Tooltip Jpeg progressive");
  spacer(row, 10, true);

  row = group("Tiff");
  owner = row->parentWidget() ? row->parentWidget() : page;
  Label(owner, row, Tr("Kompression"), 120);
  m_pFFtifCompressionComboBox = Combo(owner, row, 200, "Tooltip Fileformat Tif Compression Type");
  for (const char* item : {"nicht komprimiert", "Packbits", "Deflate", "LZW"})
    m_pFFtifCompressionComboBox->addItem(Tr(item));

  row = group("Png");
  owner = row->parentWidget() ? row->parentWidget() : page;
  Label(owner, row, Tr("Kompression"), 120);
  m_pFFpngCompressionComboBox = Combo(owner, row, 200, "Tooltip Fileformat Png Compression Type");
  for (const char* item :
       {"nicht komprimiert", "png compress schnell", "png compress normal", "png compress maximal"})
    m_pFFpngCompressionComboBox->addItem(Tr(item));
  spacer(row, 20, false);
  m_pFFpngInterlaceCheckBox = Check(owner, row, "Interlaced", "Tooltip png interlace");
  spacer(row, 10, true);

  row = group("Webp");
  owner = row->parentWidget() ? row->parentWidget() : page;
  m_pFFwebpQualitySlider = Slider(owner, row, Tr("Qualitaet"), Tr("kleine Datei"), Tr("hoch"), Tr("%"), 1, 100, 1,
                                  "stop:0 #bf3f3f, stop:1 #3fbf3f", 75, "Tooltip webp qualitaet");
  spacer(row, 20, false);
  m_pFFwebpLosslessCheckBox = Check(owner, row, "Verlustfreies Webp", "Tooltip Verlustfreies Webp");
  spacer(row, 10, true);

  for (HDRSlider* s : {m_pFFjpgQualitySlider, m_pFFwebpQualitySlider})
    connect(s, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
  for (QCheckBox* c : {m_pFFjpgOptimizeCheckBox, m_pFFjpgProgressiveCheckBox, m_pFFpngInterlaceCheckBox,
                       m_pFFwebpLosslessCheckBox})
    connect(c, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
  for (GUI::CComboBox* c : {m_pFFtifCompressionComboBox, m_pFFpngCompressionComboBox})
    connect(c, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
}

void HDROptionsWindow::buildAutomaticsPage() {
  m_pAutomaticsPage = Page("properties_automatics");
  QWidget* page = m_pAutomaticsPage;
  const GUI::SControlLook look = OptionsLook();
  const auto group = [&](const char* title, bool visible, const std::vector<Spec>& table) {
    QGroupBox* box = Group(page, title);
    box->setFixedWidth(Sz(689, 877));
    QVBoxLayout* column = GroupColumn(box);
    column->setSpacing(12);
    if (!visible) box->hide();
    GUI::BuildControls(box, column, table, look);
  };
  const auto check = [this](const char* text, const char* tip, QCheckBox** member, unsigned flags = 0) {
    return CheckSpec(text, tip, member, {Changed(this, &QCheckBox::toggled)}, flags);
  };
  group("Primäre Anzeige", false,
        {GUI::RowSpec(),
         LabelSpec("Erste Bildanzeige:", 150),
         {.eKind = EControl::eComboBox,
          .pszTip = "Tooltip AutoFirstImage ComboBox",
          .iWidth = Sz(200, 280),
          .vItems = {{"HDR-Bild"}, {"Tonemapping/Post-Processing"}},
          .target = &m_pAutoFirstImageComboBox,
          .vHooks = {Changed(this, &QComboBox::currentIndexChanged)}}});
  group("Post-Processing Automatik Groupbox", true,
        {check("VirtualDetail auf Standardwerte zurücksetzen", "tooltip VirtualDetail zurücksetzen",
               &m_pResetVirtualDetailCheckBox)});
  group("Sicherheitsabfragen", true,
        {check("Sicherheitsabfragen immer anzeigen", "Tooltip Sicherheitsabfragen CheckBox",
               &m_pAutoSafeBoxCheckBox),
         check("Informationsdialoge immer anzeigen", "Tooltip Informationsdialoge CheckBox",
               &m_pAutoInfoBoxCheckBox),
         check("RAW Profile Never Save beim Schließen", "Tooltip RAW Profile Never Save CheckBox",
               &m_pAutoRAWNeverSaveProfileCheckBox)});
  group("automatische Undo-Punkte", false,
        {check("automatischen Undo-Punkt vor der RAW-Entwicklung", "Tooltip AutoUndoRAW CheckBox",
               &m_pAutoUndoRAWCheckBox),
         check("automatischen Undo-Punkt vor dem HDR-Painter", "Tooltip AutoUndoHDRpaint CheckBox",
               &m_pAutoUndoHDRpaintCheckBox, GUI::eCONTROL_HIDDEN),
         check("automatischen Undo-Punkt vor der Sensorfehlerkorrektur", "Tooltip AutoUndoStencil CheckBox",
               &m_pAutoUndoStencilCheckBox),
         check("automatischen Undo-Punkt vor dem selektiven Zeichnen", "Tooltip AutoUndoSelectivePaint CheckBox",
               &m_pAutoUndoSelectivePaintCheckBox, GUI::eCONTROL_HIDDEN),
         check("automatischen Undo-Punkt vor dem Farbmodul", "Tooltip AutoUndoColorModule CheckBox",
               &m_pAutoUndoColorModuleCheckBox)});
  group("Bildvorbereitung", true,
        {check("Bildvorbereitung bei Import anzeigen", "Tooltip BildvorbereitungImport CheckBox",
               &m_pAutoRawDevOnImportCheckBox)});
  group("Bildspeicherung", false, {});
  group("Bilddatenbrowser / Stapelverarbeitung", true,
        {check("den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten",
               "Tooltip BatchAutoLoad CheckBox", &m_pBatchAutoLoadCheckBox),
         check("im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren",
               "Tooltip BatchRecursive CheckBox", &m_pBatchRecsursiveCheckBox),
         check("automatisch die Datenextension hinzufügen", "Tooltip AutoAddExtension CheckBox",
               &m_pBatchAutoAddExtensionCheckBox)});
  group("Video Einstellungen", false,
        {check("Video-Einstellungen mit neuem Video zurücksetzen", "Tooltip VideoSettingsReset CheckBox",
               &m_pVideoSettingsResetCheckBox),
         check("Video Timline reduced", "Tooltip TimelineReduced CheckBox", &m_pVideoTimelineReducedCheckBox)});
}

void HDROptionsWindow::buildInterfacePage() {
  m_pInterfacePage = Page("properties_automatics");
  QGroupBox* box = Group(m_pInterfacePage, "Interface Updates");
  box->setFixedWidth(Sz(689, 877));
  const auto refresh = [this](const char* label, const char* tip, bool visible, GUI::CDoubleSpinBox** member) {
    const unsigned hidden = visible ? 0u : unsigned(GUI::eCONTROL_HIDDEN);
    return std::vector<Spec>{
        GUI::RowSpec(),
        {.eKind = EControl::eLabel, .pszText = label, .iWidth = Sz(338, 468), .uFlags = hidden},
        {.eKind = EControl::eDoubleSpinBox,
         .pszTip = tip,
         .dMin = 50,
         .dMax = 10000,
         .dStep = 50,
         .iDecimals = 0,
         .iWidth = Sz(120, 150),
         .uFlags = hidden,
         .target = member,
         .vHooks = {[](QWidget* w) {
                      auto* b = static_cast<QDoubleSpinBox*>(w);
                      b->setSuffix(QStringLiteral(" ") + Tr("ms"));
                      b->setAlignment(Qt::AlignRight);
                    },
                    Changed(this, &QDoubleSpinBox::valueChanged)}},
        GUI::EndRowSpec()};
  };
  std::vector<Spec> table = {
      GUI::RowSpec(),
      {.eKind = EControl::eButtonRow,
       .iWidth = Sz(110, 150),
       .iHeight = Sz(24, 32),
       .uFlags = GUI::eCONTROL_NO_AUTO_DEFAULT,
       .vItems = {{"Echtzeit", {}, false, "Tooltip ActualizeRate1 Echtzeit"},
                  {"Haeufig", {}, false, "Tooltip ActualizeRate2 Haeufig"},
                  {"Selten", {}, false, "Tooltip ActualizeRate3 Schnell"},
                  {"Performance", {}, false, "Tooltip ActualizeRate4 Performance"}},
       .target = &m_pActualizeRateButton,
       .vHooks = {GUI::Connect(&QPushButton::clicked, this, &HDROptionsWindow::actualizeRateClicked)}},
      GUI::EndRowSpec()};
  for (auto&& rows :
       {refresh("RefreshRate MainImage", "Tooltip ActualizeMainImageBox", true, &m_pActualizeMainImageBox),
        refresh("RefreshRate ProgressBar", "Tooltip ActualizeProgressBarBox", true, &m_pActualizeProgressBarBox),
        refresh("RefreshRate PSFFunction", "Tooltip ActualizePSFDisplayBox", false, &m_pActualizePSFDisplayBox),
        refresh("RefreshRate FocusPeaking", "Tooltip ActualizeFocusPeakingBox", false,
                &m_pActualizeFocusPeakingBox)})
    table.insert(table.end(), rows.begin(), rows.end());
  table.push_back(GUI::SpacingSpec(10));
  table.push_back(CheckSpec("Bildnummer und FPS anzeigen", "Tooltip ActualizeFPS CheckBox",
                            &m_pActualizeFPSCheckBox, {Changed(this, &QCheckBox::toggled)}));
  GUI::BuildControls(box, GroupColumn(box), table, OptionsLook());
}

// --- settings life cycle ------------------------------------------------------------

SOptionsValues HDROptionsWindow::currentValues() const {
  SOptionsValues v;
  for (int i = 0; i < kStandardPathCount; ++i) v.standardPaths[std::size_t(i)] = m_pStandardPathEdit[i]->text();
  v.useOriginalPath = m_pUseOriginalPathCheckBox->isChecked();
  v.exportFormat = m_pExportFormatComboBox->currentIndex();
  for (int i = 0; i < kExternalEditorCount; ++i) {
    v.editorPaths[std::size_t(i)] = m_pExternalEditorEdit[i]->text();
    v.editorNames[std::size_t(i)] = m_strExternalEditorName[std::size_t(i)];
  }
  v.editorIndex = m_iExternalEditorIndex;
  v.exportPrefix = m_pExportPrefixEdit->text();
  v.exportSuffix = m_pExportSuffixEdit->text();
  v.gamma = m_pGammaSpinBox->value();
  v.gammaView = m_pGammaViewCheckBox->isChecked();
  v.openCL = m_pOpenCLActivatedCheckBox->checkState() == Qt::Checked;
  v.compressionLevel = m_pCompressionSlider->relativeValue();
  v.multithreadCompression = m_pMultithreadCompressionCheckBox->isChecked();
  v.undoSave = m_pUndoSaveCheckBox->isChecked();
  v.undoAmountIndex = m_pUndoMaxAmount->currentIndex();
  v.undoSafetyMem = m_pUndoSafetyMemSpinBox->value();
  v.toolTips = m_pToolTipsCheckBox->isChecked();
  v.statusBar = m_pStatusbarCheckBox->isChecked();
  v.progressBar = m_pProgressBarComboBox->currentIndex();
  v.vrMaskMode = m_pVRMaskComboBox->currentIndex();
  v.jpgQuality = m_pFFjpgQualitySlider->relativeValue();
  v.jpgProgressive = m_pFFjpgProgressiveCheckBox->isChecked();
  v.jpgOptimize = m_pFFjpgOptimizeCheckBox->isChecked();
  v.tifCompression = m_pFFtifCompressionComboBox->currentIndex();
  v.pngCompression = m_pFFpngCompressionComboBox->currentIndex();
  v.pngInterlace = m_pFFpngInterlaceCheckBox->isChecked();
  v.webpQuality = m_pFFwebpQualitySlider->relativeValue();
  v.webpLossless = m_pFFwebpLosslessCheckBox->isChecked();
  v.autoFirstImage = m_pAutoFirstImageComboBox->currentIndex();
  v.resetVirtualDetail = m_pResetVirtualDetailCheckBox->isChecked();
  v.autoSafeBox = m_pAutoSafeBoxCheckBox->isChecked();
  v.autoInfoBox = m_pAutoInfoBoxCheckBox->isChecked();
  v.autoRAWNeverSaveProfile = m_pAutoRAWNeverSaveProfileCheckBox->isChecked();
  v.autoUndoRAW = m_pAutoUndoRAWCheckBox->isChecked();
  v.autoUndoHDRpaint = m_pAutoUndoHDRpaintCheckBox->isChecked();
  v.autoUndoStencil = m_pAutoUndoStencilCheckBox->isChecked();
  v.autoUndoSelectivePaint = m_pAutoUndoSelectivePaintCheckBox->isChecked();
  v.autoUndoColorModule = m_pAutoUndoColorModuleCheckBox->isChecked();
  v.autoRawDevOnImport = m_pAutoRawDevOnImportCheckBox->isChecked();
  v.batchRecursive = m_pBatchRecsursiveCheckBox->isChecked();
  v.batchAutoLoad = m_pBatchAutoLoadCheckBox->isChecked();
  v.batchAutoAddExtension = m_pBatchAutoAddExtensionCheckBox->isChecked();
  v.videoSettingsReset = m_pVideoSettingsResetCheckBox->isChecked();
  v.videoTimelineReduced = m_pVideoTimelineReducedCheckBox->isChecked();
  v.luminanceWeights = {m_pLuminanceRSlider->relativeValue(), m_pLuminanceGSlider->relativeValue(),
                        m_pLuminanceBSlider->relativeValue()};
  v.mainImageRefreshInterval = int(m_pActualizeMainImageBox->value());
  v.tm3dLevel = int(m_pTM3dRSlider->relativeValue() * 20.0f);
  return v;
}

// Pushes a loaded record into the controls, in the order of the file's keys.
void HDROptionsWindow::applyValues(const SOptionsValues& v) {
  for (int i = 0; i < kStandardPathCount; ++i) m_pStandardPathEdit[i]->setText(v.standardPaths[std::size_t(i)]);
  SetChecked(m_pUseOriginalPathCheckBox, v.useOriginalPath);
  SetIndex(m_pExportFormatComboBox, v.exportFormat);
  for (int i = 0; i < kExternalEditorCount; ++i) {
    m_pExternalEditorEdit[i]->setText(v.editorPaths[std::size_t(i)]);
    m_strExternalEditorName[std::size_t(i)] = ShownEditorName(i, v.editorNames[std::size_t(i)]);
  }
  m_iExternalEditorIndex = v.editorIndex;
  for (int i = 0; i < kExternalEditorCount; ++i)
    m_pExternalEditorCheckBox[i]->setChecked(i == m_iExternalEditorIndex);
  m_pExportPrefixEdit->setText(v.exportPrefix);
  m_pExportSuffixEdit->setText(v.exportSuffix);
  m_pGammaSpinBox->setValue(v.gamma);
  SetChecked(m_pGammaViewCheckBox, v.gammaView);
  selectCurrentLanguage();
  SetChecked(m_pMultithreadCompressionCheckBox, v.multithreadCompression);
  SetChecked(m_pUndoSaveCheckBox, v.undoSave);
  SetIndex(m_pUndoMaxAmount, v.undoAmountIndex);
  m_pUndoSafetyMemSpinBox->setValue(v.undoSafetyMem);
  SetChecked(m_pToolTipsCheckBox, v.toolTips);
  SetChecked(m_pStatusbarCheckBox, v.statusBar);
  {
    const QSignalBlocker block(m_pProgressBarComboBox);
    SetIndex(m_pProgressBarComboBox, v.progressBar);
  }
  SetProgressMode(m_pProgressBarComboBox->currentIndex());
  SetIndex(m_pVRMaskComboBox, v.vrMaskMode);
  m_pFFjpgQualitySlider->setRelativeValue(v.jpgQuality);
  SetChecked(m_pFFjpgProgressiveCheckBox, v.jpgProgressive);
  SetChecked(m_pFFjpgOptimizeCheckBox, v.jpgOptimize);
  SetIndex(m_pFFtifCompressionComboBox, v.tifCompression);
  SetIndex(m_pFFpngCompressionComboBox, v.pngCompression);
  SetChecked(m_pFFpngInterlaceCheckBox, v.pngInterlace);
  m_pFFwebpQualitySlider->setRelativeValue(v.webpQuality);
  SetChecked(m_pFFwebpLosslessCheckBox, v.webpLossless);
  SetIndex(m_pAutoFirstImageComboBox, v.autoFirstImage);
  SetChecked(m_pResetVirtualDetailCheckBox, v.resetVirtualDetail);
  SetChecked(m_pAutoSafeBoxCheckBox, v.autoSafeBox);
  SetChecked(m_pAutoInfoBoxCheckBox, v.autoInfoBox);
  SetChecked(m_pAutoRAWNeverSaveProfileCheckBox, v.autoRAWNeverSaveProfile);
  SetChecked(m_pAutoUndoRAWCheckBox, v.autoUndoRAW);
  SetChecked(m_pAutoUndoHDRpaintCheckBox, v.autoUndoHDRpaint);
  SetChecked(m_pAutoUndoStencilCheckBox, v.autoUndoStencil);
  SetChecked(m_pAutoUndoSelectivePaintCheckBox, v.autoUndoSelectivePaint);
  SetChecked(m_pAutoUndoColorModuleCheckBox, v.autoUndoColorModule);
  SetChecked(m_pAutoRawDevOnImportCheckBox, v.autoRawDevOnImport);
  SetChecked(m_pBatchRecsursiveCheckBox, v.batchRecursive);
  SetChecked(m_pBatchAutoLoadCheckBox, v.batchAutoLoad);
  SetChecked(m_pBatchAutoAddExtensionCheckBox, v.batchAutoAddExtension);
  SetChecked(m_pVideoSettingsResetCheckBox, v.videoSettingsReset);
  SetChecked(m_pVideoTimelineReducedCheckBox, v.videoTimelineReduced);
}

void HDROptionsWindow::loadSettings() {
  SOptionsValues values = currentValues();
  const SOptionsLoadResult found = COptionsFile(OptionsFilePath()).load(values);
  applyValues(values);
  // OpenCL: the user's stored choice holds while OpenCL is usable (ticked
  // when the file has no choice yet); an unusable OpenCL leaves it unticked.
  if (m_pOpenCLActivatedCheckBox->isEnabled())
    m_pOpenCLActivatedCheckBox->setChecked(found.openCLPresent ? values.openCL : true);
  else m_pOpenCLActivatedCheckBox->setChecked(false);
  if (found.compressionLevelPresent) {
    m_pCompressionSlider->setRelativeValue(values.compressionLevel);
    MP_UI_SetCompressionLevel(int(m_pCompressionSlider->relativeValue() * 5.0f));
    anythingChanged();
  }
  if (found.undoSavePresent) {
    MP_UI_SetUndoStored(0);
    anythingChanged();
  }
  publish();
}

void HDROptionsWindow::applyClicked() {
  m_bApplied = true;
  const SOptionsValues values = currentValues();
  COptionsFile(OptionsFilePath()).write(values);
  for (int i = 0; i < kExternalEditorCount; ++i)
    m_pExternalEditorCheckBox[i]->setText(m_strExternalEditorName[std::size_t(i)]);
  MP_UI_SetViewGamma(float(m_pGammaSpinBox->value()));
  // Another language takes effect at the next start. It is stored here and
  // told once, after the choice is kept: by Apply at once, by OK once the
  // window has closed, so that no notice stands between the choice and the
  // OK that keeps it.
  const QString locale = m_pLanguageComboBox->currentData().toString();
  const bool newLanguage = isVisible() && !locale.isEmpty() && locale != CRuntimeSettings::Instance()->m_strLocale;
  CRuntimeSettings::Instance()->SaveLocale(locale);
  m_bRestartToTell = newLanguage;
  if (newLanguage && !m_bConfirming) showNotice(Tr("Messagebox Erfordert einen Neustart des Programms."));
  ApplyCalcForceMode(values);
  MP_UI_SetCompressionLevel(int(m_pCompressionSlider->relativeValue() * 5.0f));
  MP_UI_SetUndoStored(0);
  anythingChanged();
  m_pApplyButton->setEnabled(false);
  publish();
}

void HDROptionsWindow::setDefaults(bool program, bool exportPage, bool calc, bool fileFormat, bool automatics,
                                   bool interfacePage) {
  if (program) {
    for (GUI::CLineEdit* e : m_pStandardPathEdit) e->clear();
    m_pOpenCLActivatedCheckBox->setChecked(m_pOpenCLActivatedCheckBox->isEnabled());
    m_pGammaSpinBox->setValue(2.2);
    m_pGammaViewCheckBox->setChecked(false);
    m_pCompressionSlider->setRelativeValue(0.2f);
    m_pMultithreadCompressionCheckBox->setChecked(true);
    m_pUndoSaveCheckBox->setChecked(true);
    double total = -1.0, free = -1.0;
    MP_UI_GetDiskSpace((QDir::homePath() + QStringLiteral("/Vexo/")).toLocal8Bit().constData(), &total, &free);
    if (total > 0) m_pUndoSafetyMemSpinBox->setValue(std::trunc(total / 10));
    m_pUndoMaxAmount->setCurrentIndex(5);
    m_pPreviewSizeSpinBox->setValue(1.0);
    m_pPreviewSizeSpinBox->setEnabled(true);
    m_pPreviewOneToOneButton->setChecked(false);
    m_pPreviewFastButton->setChecked(false);
    m_pToolTipsCheckBox->setChecked(true);
    {
      const QSignalBlocker block(m_pProgressBarComboBox);
      m_pProgressBarComboBox->setCurrentIndex(3);
    }
    SetProgressMode(3);
  }
  if (exportPage) {
    m_pExportFormatComboBox->setCurrentIndex(1);
    m_pUseOriginalPathCheckBox->setChecked(true);
    for (GUI::CLineEdit* e : m_pExternalEditorEdit) e->clear();
    for (int i = 0; i < kExternalEditorCount; ++i) {
      m_strExternalEditorName[std::size_t(i)] = DefaultEditorName(i);
      m_pExternalEditorCheckBox[i]->setText(m_strExternalEditorName[std::size_t(i)]);
    }
    m_iExternalEditorIndex = 0;
    for (int i = 0; i < kExternalEditorCount; ++i)
      if (!m_pExternalEditorEdit[i]->text().isEmpty()) {
        m_iExternalEditorIndex = i;
        break;
      }
    for (int i = 0; i < kExternalEditorCount; ++i)
      m_pExternalEditorCheckBox[i]->setChecked(i == m_iExternalEditorIndex);
    m_pExportPrefixEdit->clear();
    m_pExportSuffixEdit->setText(QStringLiteral("VEXO"));
    updateExportNameControls();
  }
  if (calc) {
    m_pQualitySlider->resetToDefault();
    m_pSuperquadricSlider->resetToDefault();
    for (int i = 0; i < 6; ++i) m_pSampleRateButton[i]->setChecked(i == 1);
    qualityChanged();
    m_pBlurModeComboBox->setCurrentIndex(1);
    m_pOptimizeSlider->resetToDefault();
    optimizeChanged();
    m_pTM3dRSlider->setRelativeValue(0.0f);
    if (m_pLuminancePresetsComboBox->currentIndex() == 1) luminancePresetSelected();
    else m_pLuminancePresetsComboBox->setCurrentIndex(1);
    m_pVRMaskComboBox->SetCurrentIndex(0, false);
  }
  if (fileFormat) {
    m_pFFjpgQualitySlider->resetToDefault();
    m_pFFwebpQualitySlider->resetToDefault();
    for (QCheckBox* c : {m_pFFjpgOptimizeCheckBox, m_pFFjpgProgressiveCheckBox, m_pFFpngInterlaceCheckBox,
                         m_pFFwebpLosslessCheckBox})
      c->setChecked(false);
    m_pFFtifCompressionComboBox->setCurrentIndex(0);
    m_pFFpngCompressionComboBox->setCurrentIndex(2);
  }
  if (automatics) {
    m_pAutoFirstImageComboBox->setCurrentIndex(1);
    for (QCheckBox* c : {m_pResetVirtualDetailCheckBox, m_pAutoSafeBoxCheckBox, m_pAutoInfoBoxCheckBox,
                         m_pAutoRawDevOnImportCheckBox, m_pVideoSettingsResetCheckBox})
      c->setChecked(true);
    for (QCheckBox* c : {m_pAutoRAWNeverSaveProfileCheckBox, m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox,
                         m_pAutoUndoStencilCheckBox, m_pAutoUndoSelectivePaintCheckBox,
                         m_pAutoUndoColorModuleCheckBox, m_pBatchRecsursiveCheckBox, m_pBatchAutoLoadCheckBox,
                         m_pBatchAutoAddExtensionCheckBox, m_pVideoTimelineReducedCheckBox})
      c->setChecked(false);
  }
  if (interfacePage) {
    GUI::SetDoubleSpinBoxValue(m_pActualizeMainImageBox, 2000, false);
    GUI::SetDoubleSpinBoxValue(m_pActualizeProgressBarBox, 1000, false);
    GUI::SetDoubleSpinBoxValue(m_pActualizePSFDisplayBox, 750, false);
    GUI::SetDoubleSpinBoxValue(m_pActualizeFocusPeakingBox, 500, false);
    m_pActualizeFPSCheckBox->setChecked(false);
  }
  publish();
}

void HDROptionsWindow::resetAndApply(int program, int exportPage, int calc, int fileFormat, int automatics,
                                     int interfacePage) {
  setDefaults(program != 0, exportPage != 0, calc != 0, fileFormat != 0, automatics != 0, interfacePage != 0);
  applyClicked();
}

void HDROptionsWindow::selectCurrentLanguage() {
  const int index = m_pLanguageComboBox->findData(CRuntimeSettings::Instance()->m_strLocale);
  if (index >= 0) m_pLanguageComboBox->setCurrentIndex(index);
}

void HDROptionsWindow::confirmClicked() {
  m_bConfirming = true;
  applyClicked();
  m_bConfirming = false;
  Q_EMIT externalEditorNamesChanged();
  const bool tell = std::exchange(m_bRestartToTell, false);
  close();
  // Over the main window: the settings are kept and their window is gone.
  if (tell) showNotice(Tr("Messagebox Erfordert einen Neustart des Programms."), parentWidget());
}

void HDROptionsWindow::cancelClicked() {
  loadSettings();
  Q_EMIT externalEditorNamesChanged();
  close();
}

void HDROptionsWindow::defaultClicked() {
  const int tab = m_pTabWidget->currentIndex();
  setDefaults(tab == 0, tab == 1, tab == 2, tab == 3, tab == 4, false);
}

void HDROptionsWindow::showEvent(QShowEvent* event) {
  m_bApplied = false;
  GUI::IInfoDockLink* dock = GUI::GuiServices().pInfoDock;
  m_strSavedInfoText = dock ? dock->infoHtml() : QString();
  if (m_pTabWidget->currentIndex() == 0) tabChanged(0);
  else m_pTabWidget->setCurrentIndex(0);
  m_pApplyButton->setEnabled(false);
  IOptionsWindow::showEvent(event);
}

void HDROptionsWindow::done(int result) {
  if (GUI::IInfoDockLink* dock = GUI::GuiServices().pInfoDock) dock->setInfoText(m_strSavedInfoText);
  IOptionsWindow::done(result);
}

void HDROptionsWindow::tabChanged(int index) {
  QString text;
  if (index == 0 || index == 1)
    text = Tr("HDROptionsWindow Programm vexo") + Tr("HDROptionsWindow ToolTips") +
           Tr("HDROptionsWindow Compression");
  else if (index == 2) text = Tr("HDROptionsWindow Berechnung vexo");
  else if (index == 3) text = Tr("HDROptionsWindow Fileformat");
  else if (index == 4) text = Tr("HDROptionsWindow Automatics");
  else return;
  GUI::IInfoDockLink* dock = GUI::GuiServices().pInfoDock;
  if (dock) dock->setInfoText(text);
  if (m_pInfoBrowser) m_pInfoBrowser->setHtml(dock ? dock->infoHtml() : text);
}

void HDROptionsWindow::showNotice(const QString& text, QWidget* parent) {
  GUI::SPrompt prompt;
  prompt.eKind = GUI::EPromptKind::eInformation;
  prompt.pParent = parent ? parent : this;
  prompt.strText = text;
  prompt.strReject = Tr("Ok");
  GUI::GuiServices().prompt().ask(prompt);
}

void HDROptionsWindow::updateExportNameControls() {
  const bool shown = m_pUseOriginalPathCheckBox->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{m_pExportPrefixLabel, m_pExportPrefixEdit,
                                                    m_pExportSuffixLabel, m_pExportSuffixEdit, m_pSuffixNoteLabel})
    w->setVisible(shown);
}

void HDROptionsWindow::anythingChanged() {
  QObject* from = sender();
  // The notices speak to the user: none while the window is being built.
  if (from == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked() && isVisible())
    showNotice(Tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));
  updateExportNameControls();

  static const QString kAllowed =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");
  for (GUI::CLineEdit* edit : {m_pExportPrefixEdit, m_pExportSuffixEdit}) {
    QString text = edit->text();
    for (QChar& c : text)
      if (!kAllowed.contains(c)) c = QLatin1Char('_');
    if (text != edit->text()) {
      const QSignalBlocker block(edit);
      edit->setText(text);
    }
  }
  const QString prefix = m_pExportPrefixEdit->text(), suffix = m_pExportSuffixEdit->text();
  QString note = QStringLiteral("-> <b>");
  if (!prefix.isEmpty()) note += prefix + QStringLiteral("_");
  note += Tr("Dateiname");
  if (!suffix.isEmpty()) note += QStringLiteral("_") + suffix;
  note += m_pExportFormatComboBox->currentData().toString();
  m_pSuffixNoteLabel->setText(note + QStringLiteral("</b>"));

  for (int i = 0; i < kExternalEditorCount; ++i)
    m_pExternalEditorCheckBox[i]->setText(m_strExternalEditorName[std::size_t(i)]);

  QString program = QCoreApplication::applicationFilePath();
  program.replace(QLatin1Char('\\'), QLatin1Char('/'));
  bool cleared = false;
  for (GUI::CLineEdit* edit : m_pExternalEditorEdit) {
    QString text = edit->text();
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!program.isEmpty() && text.contains(program, Qt::CaseInsensitive)) {
      const QSignalBlocker block(edit);
      edit->clear();
      cleared = true;
    }
  }
  if (cleared) showNotice(Tr("Unzulässiger Export exe Pfad gefunden"));
  m_pFFwebpQualitySlider->setSliderEnabled(!m_pFFwebpLosslessCheckBox->isChecked());
  m_pApplyButton->setEnabled(true);
  publish();
}

// --- actions ----------------------------------------------------------------------

void HDROptionsWindow::publish() {
  if (m_bBuilt) m_settings.set(currentValues());
}

void HDROptionsWindow::setExternalEditorIndex(int index) {
  if (index < 0 || index >= kExternalEditorCount) return;
  m_iExternalEditorIndex = index;
  for (int i = 0; i < kExternalEditorCount; ++i) m_pExternalEditorCheckBox[i]->setChecked(i == index);
  publish();
}

void HDROptionsWindow::chooseExternalEditor() {
  selectExternalClicked();
  applyClicked();
}

// --- calculation settings -----------------------------------------------------------

void HDROptionsWindow::setLuminanceWeights(float red, float green, float blue) {
  m_pLuminanceRSlider->setRelativeValue(red);
  m_pLuminanceGSlider->setRelativeValue(green);
  m_pLuminanceBSlider->setRelativeValue(blue);
  publish();
  ApplyLuminanceWeights(m_settings.values());
}

void HDROptionsWindow::luminancePresetSelected() {
  const int index = m_pLuminancePresetsComboBox->currentIndex();
  if (index <= 0) return;
  float r = 0, g = 0, b = 0;
  MP_GetLuminanceWeightsPreset(m_pLuminancePresetsComboBox->itemData(index).toInt(), &r, &g, &b);
  m_pLuminanceRSlider->setRelativeValue(r);
  m_pLuminanceGSlider->setRelativeValue(g);
  m_pLuminanceBSlider->setRelativeValue(b);
  luminanceUpdated();
}

void HDROptionsWindow::luminanceSliderUpdated() {
  auto* moved = qobject_cast<HDRSlider*>(sender());
  if (!moved) return;
  HDRSlider *first = m_pLuminanceGSlider, *second = m_pLuminanceBSlider;
  if (moved == m_pLuminanceGSlider) first = m_pLuminanceRSlider;
  if (moved == m_pLuminanceBSlider) {
    first = m_pLuminanceRSlider;
    second = m_pLuminanceGSlider;
  }
  {
    const QSignalBlocker block(m_pLuminancePresetsComboBox);
    m_pLuminancePresetsComboBox->setCurrentIndex(0);
  }
  const float rest = 1.0f - moved->relativeValue();
  const float sum = first->relativeValue() + second->relativeValue();
  float shareFirst = 0.5f, shareSecond = 0.5f;
  if (sum > 0.01f) {
    shareFirst = first->relativeValue() / sum;
    shareSecond = second->relativeValue() / sum;
  }
  first->setRelativeValue(shareFirst * rest);
  second->setRelativeValue(shareSecond * rest);
  moved->setRelativeValue(1.0f - (first->relativeValue() + second->relativeValue()));
  luminanceUpdated();
}

void HDROptionsWindow::luminanceUpdated() { anythingChanged(); }

void HDROptionsWindow::CompressionLevelChanged() {
  MP_UI_SetCompressionLevel(int(m_pCompressionSlider->relativeValue() * 5.0f));
  anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged() {
  MP_UI_SetUndoStored(0);
  anythingChanged();
}

void HDROptionsWindow::TM3dChanged() { anythingChanged(); }

void HDROptionsWindow::qualityChanged() { anythingChanged(); }

void HDROptionsWindow::optimizeChanged() { anythingChanged(); }

void HDROptionsWindow::previewSizeClicked() {
  if (sender() == m_pPreviewOneToOneButton) m_pPreviewFastButton->setChecked(false);
  if (sender() == m_pPreviewFastButton) m_pPreviewOneToOneButton->setChecked(false);
  m_pPreviewSizeSpinBox->setEnabled(!m_pPreviewOneToOneButton->isChecked() && !m_pPreviewFastButton->isChecked());
  anythingChanged();
}

void HDROptionsWindow::sampleRateClicked() {
  QObject* from = sender();
  for (QPushButton* b : m_pSampleRateButton) b->setChecked(b == from);
  if (from == m_pSampleRateButton[4]) showNotice(Tr("Achtung: Abtastdichte Stufe 5"));
  if (from == m_pSampleRateButton[5]) showNotice(Tr("Achtung: Abtastdichte Stufe 6"));
  anythingChanged();
}

void HDROptionsWindow::actualizeRateClicked() {
  for (int i = 0; i < 4; ++i) {
    if (sender() != m_pActualizeRateButton[i]) continue;
    m_pActualizeMainImageBox->setValue(kRefreshPresets[i][0]);
    m_pActualizeProgressBarBox->setValue(kRefreshPresets[i][1]);
    m_pActualizePSFDisplayBox->setValue(kRefreshPresets[i][2]);
    m_pActualizeFocusPeakingBox->setValue(kRefreshPresets[i][3]);
  }
  publish();
}

// --- paths and editors -----------------------------------------------------------------

namespace {

template <class Array>
int SenderIndex(const Array& widgets, QObject* sender) {
  for (std::size_t i = 0; i < widgets.size(); ++i)
    if (widgets[i] == sender) return int(i);
  return -1;
}

GUI::SPromptAnswer AskFile(GUI::EPromptKind kind, QWidget* parent, const QString& title, const QString& start,
                           const QString& filter) {
  GUI::SPrompt prompt;
  prompt.eKind = kind;
  prompt.pParent = parent;
  prompt.strTitle = title;
  prompt.strValue = start;
  prompt.strFilters = filter;
  prompt.strSelectedFilter = filter;
  return GUI::GuiServices().prompt().ask(prompt);
}

}  // namespace

void HDROptionsWindow::selectPathClicked() {
  const int i = std::max(0, SenderIndex(m_pStandardPathButton, sender()));
  const GUI::SPromptAnswer answer =
      AskFile(GUI::EPromptKind::eFolder, this, Tr("Pfad auswählen"), m_pStandardPathEdit[i]->text(), QString());
  if (answer.bAccepted && !answer.strText.isEmpty()) m_pStandardPathEdit[i]->setText(answer.strText);
}

void HDROptionsWindow::setDialogFolders(std::unique_ptr<IDialogFolderHost> folders) {
  m_pDialogFolders = std::move(folders);
}

// The path files' start: the last folder of the program's dialogs, or the
// presets folder while a results folder is set; without either the bare
// name, which the dialog shows in its own default folder.
QString HDROptionsWindow::pathFileProposal() const {
  QString folder = m_pDialogFolders ? m_pDialogFolders->dialogFolder() : QDir::currentPath();
  const SOptionsValues values = currentValues();
  if (!StandardPath(values, eResultsPath).isEmpty()) folder = StandardPath(values, ePresetsPath);
  const QString name = Tr("My Path Export Filename");
  return folder.isEmpty() ? name : folder + QStringLiteral("/") + name;
}

void HDROptionsWindow::exportExternalPathesClicked() {
  const GUI::SPromptAnswer answer = AskFile(GUI::EPromptKind::eSaveFile, this, Tr("Pfad-Einstellungen speichern"),
                                            pathFileProposal(), QStringLiteral(".pth (*.pth)"));
  if (!answer.bAccepted || answer.strText.isEmpty()) return;
  SOptionsValues values = currentValues();
  COptionsFile(answer.strText).writeEditors(values);
  if (m_pDialogFolders) m_pDialogFolders->keepDialogFolder(answer.strText);
}

void HDROptionsWindow::importExternalPathesClicked() {
  const GUI::SPromptAnswer answer =
      AskFile(GUI::EPromptKind::eOpenFile, this, Tr("Pfad-Einstellungen importieren"), pathFileProposal(),
              QStringLiteral(".pth (*.pth)"));
  if (!answer.bAccepted || answer.strText.isEmpty()) return;
  SOptionsValues values = currentValues();
  COptionsFile(answer.strText).loadEditors(values);
  for (int i = 0; i < kExternalEditorCount; ++i) {
    m_pExternalEditorEdit[i]->setText(values.editorPaths[std::size_t(i)]);
    m_strExternalEditorName[std::size_t(i)] = ShownEditorName(i, values.editorNames[std::size_t(i)]);
    m_pExternalEditorCheckBox[i]->setText(m_strExternalEditorName[std::size_t(i)]);
  }
  anythingChanged();
}

void HDROptionsWindow::selectExternalCheckboxClicked() {
  const int s = std::max(0, SenderIndex(m_pExternalEditorCheckBox, sender()));
  for (int i = 0; i < kExternalEditorCount; ++i)
    if (i != s) m_pExternalEditorCheckBox[i]->setChecked(false);
  m_iExternalEditorIndex = s;
  if (!m_pExternalEditorCheckBox[s]->isChecked()) m_pExternalEditorCheckBox[s]->setChecked(true);
  anythingChanged();
}

void HDROptionsWindow::selectRenameExternalClicked() {
  const int s = SenderIndex(m_pExternalEditorRenameButton, sender());
  if (s < 0) return;
  GUI::SPrompt prompt;
  prompt.eKind = GUI::EPromptKind::eTextInput;
  prompt.pParent = this;
  prompt.strTitle = Tr("Exportfeld umbenennen");
  prompt.strText = Tr("Vergeben Sie einen Namen:");
  prompt.strValue = m_pExternalEditorCheckBox[s]->text();
  prompt.strAccept = Tr("OK");
  prompt.strReject = Tr("Abbrechen");
  const GUI::SPromptAnswer answer = GUI::GuiServices().prompt().ask(prompt);
  if (!answer.bAccepted) return;
  m_strExternalEditorName[std::size_t(s)] = answer.strText;
  anythingChanged();
  Q_EMIT externalEditorNamesChanged();
}

// The programs of this platform: ".exe" files on Windows; elsewhere a
// program has no ending, so every file is offered.
QString HDROptionsWindow::ExternalProgramFilter() {
#ifdef Q_OS_WIN
  return QStringLiteral("EXE (*.exe)");
#else
  return Tr("Programme") + QStringLiteral(" (*)");
#endif
}

void HDROptionsWindow::selectExternalClicked() {
  int s = SenderIndex(m_pExternalEditorSelectButton, sender());
  if (s < 0) {
    s = 0;
    for (int i = 0; i < kExternalEditorCount; ++i)
      if (m_pExternalEditorCheckBox[i]->isChecked()) s = i;
  }
  const GUI::SPromptAnswer answer = AskFile(GUI::EPromptKind::eOpenFile, this, Tr("Programm auswählen"),
                                            m_pExternalEditorEdit[s]->text(), ExternalProgramFilter());
  if (answer.bAccepted && !answer.strText.isEmpty())
    m_pExternalEditorEdit[s]->setText(QDir::toNativeSeparators(answer.strText));
}
