// The panel's builder, its option getters and the rules that keep its
// widgets consistent.

#include "postprocessing/sr_panel.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>

#include "core/buffers.h"
#include "core/engine.h"
#include "files/image_files.h"
#include "kit/combobox.h"
#include "kit/control_table.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/hdrslider.h"
#include "kit/screen.h"
#include "kit/spinbox.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"
#include "postprocessing/sr_panel_math.h"
#include "superresolution/sr_slots.h"

namespace {

QString T(const char* key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }
QString Tip(const char* key) { return GUI::ToolTip("HDRPostProcessingDockWidget", key); }
int S() { return GUI::ScreenWidthStep(); }
int L() { return GUI::IsLargeScreen() ? 1 : 0; }

QHBoxLayout* Row(QVBoxLayout* layout) {
  auto* row = new QHBoxLayout();
  layout->addLayout(row, 0);
  return row;
}

QPushButton* Flat(QWidget* parent, const QString& text, bool checkable, bool checked) {
  auto* b = new QPushButton(text, parent);
  b->setFlat(true);
  b->setCheckable(checkable);
  b->setChecked(checked);
  return b;
}

QPushButton* PlusButton(QWidget* parent, bool green) {
  QPushButton* b = Flat(parent, QStringLiteral("+"), true, false);
  const int side = 24 + 8 * L();
  b->setFixedSize(side, side);
  if (green) GUI::StyleManager().setGreenButtonStyleSheet(b);
  return b;
}

QPushButton* DefaultsButton(QWidget* parent, const char* tip) {
  QPushButton* b = Flat(parent, QString(), false, false);
  b->setIcon(QIcon::fromTheme(QStringLiteral("SR_Defaults")));
  const int side = 24 + 8 * L();
  b->setFixedSize(side, side);
  b->setToolTip(Tip(tip));
  b->setEnabled(false);
  return b;
}

QLabel* Caption(QWidget* parent, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setStyleSheet(L() ? QStringLiteral("font: 22px;") : QStringLiteral("font: 16px;"));
  return l;
}

QWidget* Separator(QWidget* parent, int height, int border) {
  auto* w = new QWidget(parent);
  w->setFixedHeight(height);
  w->setStyleSheet(GUI::ExpandStyleSheet(QStringLiteral("border: %1px outset #STYLE_BACKGROUND+3;").arg(border)));
  return w;
}

QLabel* RowLabel(QWidget* parent, const char* key) {
  auto* l = new QLabel(T(key) + QStringLiteral(":"), parent);
  l->setFixedSize(S() / 3 + 46, 24 + 8 * L());
  return l;
}

QLabel* SignLabel(QWidget* parent, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setStyleSheet(QStringLiteral("font: 22px;"));
  l->setFixedSize(16, 24 + 8 * L());
  l->setAlignment(Qt::AlignCenter);
  return l;
}

template <class Box>
void SizeBoxLook(Box* box, const char* klass) {
  box->setFixedSize(S() / 3 + 70, 24 + 8 * L());
  box->setButtonSymbols(QAbstractSpinBox::NoButtons);
  box->setStyleSheet(QStringLiteral("%1::up-button { width: 0px; height: 0px; } %1::down-button { width: 0px; "
                                    "height: 0px; }")
                         .arg(QLatin1String(klass)));
  box->setContextMenuPolicy(Qt::NoContextMenu);
  box->setKeyboardTracking(false);
  box->setAlignment(Qt::AlignCenter);
  box->setStyleSheet(box->styleSheet() + QStringLiteral(" %1 { font: %2px; }").arg(QLatin1String(klass)).arg(18));
}

GUI::CSpinBox* SizeBox(QWidget* parent, int min, int max, const QString& suffix, const char* tip) {
  auto* b = new GUI::CSpinBox(parent);
  SizeBoxLook(b, "QSpinBox");
  b->setRange(min, max);
  b->setSuffix(suffix);
  if (tip) b->setToolTip(Tip(tip));
  return b;
}

// An SR-panel slider with its default as a fraction of the range.
HDRSlider* PanelSlider(QWidget* parent, const QString& title, const QString& left, const QString& right,
                       const QString& unit, int min, int max, float fraction, const char* tip,
                       const char* groove) {
  auto* s = new HDRSlider(parent, title, left, right, unit, min, max, false);
  s->setDefaultValue(min + int(float(max - min) * fraction));
  s->resetToDefault();
  if (tip) s->setToolTip(Tip(tip));
  if (groove) s->setGrooveGradient(QLatin1String(groove));
  const int w = 12 + 4 * L();
  s->setFontSizes(w, w, w, w);
  return s;
}

template <size_t N>
std::array<bool, N> States(const std::array<QPushButton*, N>& buttons) {
  std::array<bool, N> s{};
  for (size_t i = 0; i < N; ++i) s[i] = buttons[i] && buttons[i]->isChecked();
  return s;
}

template <size_t N>
int Index(const std::array<QPushButton*, N>& buttons) {
  int v = 0;
  for (size_t i = 0; i < N; ++i)
    if (buttons[i] && buttons[i]->isChecked()) v = int(i);
  return v;
}

template <size_t N>
int Value(const std::array<QPushButton*, N>& buttons, const int (&values)[N], int none) {
  const auto s = States(buttons);
  return SRPanel::CheckedValue(s.data(), values, int(N), none);
}

template <size_t N>
unsigned Bits(const std::array<QPushButton*, N>& buttons, const unsigned (&values)[N]) {
  const auto s = States(buttons);
  return SRPanel::BitSet(s.data(), values, int(N));
}

float Rel(const HDRSlider* s) { return s ? s->relativeValue() : 0.0f; }
bool On(const QPushButton* b) { return b && b->isChecked(); }

using EControl = GUI::EControl;
using Spec = GUI::SControlSpec;
constexpr unsigned kToggle = GUI::eCONTROL_FLAT | GUI::eCONTROL_CHECKABLE;

GUI::CControlHook MaxVisible(int count) {
  return [count](QWidget* w) { static_cast<QComboBox*>(w)->setMaxVisibleItems(count); };
}

// The panel's look of the kit's controls: its texts and tooltips, flat
// buttons, bare number boxes and sliders reset to their defaults.
GUI::SControlLook PanelLook() {
  GUI::SControlLook look;
  look.text = [](const char* key) { return T(key); };
  look.tip = [](const char* key) { return Tip(key); };
  look.row = [](QBoxLayout* layout) {
    auto* row = new QHBoxLayout();
    layout->addLayout(row, 0);
    return row;
  };
  // A slider's default is a fraction of its range, its unit as written.
  look.make = [](const Spec& spec, int, QWidget* parent) -> QWidget* {
    if (spec.eKind != EControl::eSlider) return nullptr;
    return PanelSlider(parent, T(spec.pszText), T(spec.pszLeft), T(spec.pszRight), QString::fromUtf8(spec.pszUnit),
                       int(spec.dMin), int(spec.dMax), float(spec.dDefault), nullptr, spec.pszStyle);
  };
  look.style = [](const Spec& spec, QWidget* w) {
    if (spec.eKind == EControl::eSpinBox) SizeBoxLook(static_cast<GUI::CSpinBox*>(w), "QSpinBox");
    if (spec.eKind == EControl::eDoubleSpinBox)
      SizeBoxLook(static_cast<GUI::CDoubleSpinBox*>(w), "QDoubleSpinBox");
  };
  return look;
}

std::vector<GUI::SControlItem> ZoomPresets() {
  return {
      {"Benutzer", 0},
      {},
      {" 72 Dpi", 2},
      {" 96 Dpi", 3},
      {" 144 Dpi", 4},
      {" 300 Dpi", 5},
      {" 600 Dpi", 6},
      {" 1200 Dpi", 7},
      {},
      {" DVD", 29},
      {" HDTV (720p)", 30},
      {" Full HD (1080p)", 31},
      {" WQHD (1440p)", 32},
      {" UHDV-1", 33},
      {" UDHV-2", 34},
      {" UDHV-2a", 35},
      {},
      {" 2-fache Kantenlänge", 9},
      {" 3-fache Kantenlänge", 10},
      {" 4-fache Kantenlänge", 11},
      {" 5-fache Kantenlänge", 12},
      {" 6-fache Kantenlänge", 13},
      {" 7-fache Kantenlänge", 14},
      {" 8-fache Kantenlänge", 15},
      {" 9-fache Kantenlänge", 16},
      {" 10-fache Kantenlänge", 17},
      {" 15-fache Kantenlänge", 18},
      {" 20-fache Kantenlänge", 19},
      {},
      {" 2-fache Fläche", 21},
      {" 3-fache Fläche", 22},
      {" 4-fache Fläche", 23},
      {" 5-fache Fläche", 24},
      {" 10-fache Fläche", 25},
      {" 20-fache Fläche", 26},
      {" 50-fache Fläche", 27},
      {},
      {" Web small", 38},
      {" Web medium", 39},
      {" Web large", 40},
  };
}

std::vector<GUI::SControlItem> FotoPresets() {
  return {{"SR fotopreset Benutzer", 0},
          {},
          {"SR fotopreset Original", 2},
          {"SR fotopreset Naturlich", 3},
          {"SR fotopreset Konturen", 4},
          {"SR fotopreset Schärfen", 5},
          {"SR fotopreset Kristallklar", 6},
          {},
          {"SR fotopreset Porträt", 8},
          {"SR fotopreset weiches Porträt", 9},
          {},
          {"SR fotopreset geringe Jpg-Artefakte", 11},
          {"SR fotopreset mittlere Jpg-Artefakte", 12},
          {"SR fotopreset starke Jpg-Artefakte", 13},
          {},
          {"SR fotopreset geringe Jpg-Artefakte - hohe Schärfe", 15},
          {"SR fotopreset mittlere Jpg-Artefakte - hohe Schärfe", 16},
          {"SR fotopreset starke Jpg-Artefakte - hohe Schärfe", 17},
          {},
          {"SR fotopreset Dokumentenscan", 19},
          {"SR fotopreset altes Dokument", 20},
          {"SR fotopreset Software Screenshot", 21}};
}

const char* const kArtifactsGroove =
    "stop:0 #2f2f2f, stop:0.05 #dfdfdf, stop:0.11 #3f3f3f, stop:0.18 #cfcfcf, stop:0.26 "
    "#4f4f4f, stop:0.35 #bfbfbf, stop:0.45 #5f5f5f, stop:0.56 #afafaf, stop:0.68 #6f6f6f, "
    "stop:0.82 #8f8f8f, stop:1 #7f7f7f";
const char* const kSharpenGroove =
    "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 "
    "#3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, "
    "stop:0.95 #bfbfbf, stop:1 #3f3f3f";
const char* const kMicroDetailsGroove =
    "stop:0 #7f7f7f, stop:0.10 #7f7f7f, stop:0.101 #777777, stop:0.20 #77777f, stop:0.201 #878787, stop:0.30 "
    "#878787, stop:0.301 #6f6f6f, stop:0.40 #6f6656, stop:0.401 #8f8f8f, stop:0.50 #8f8f8f, stop:0.501 "
    "#676767, stop:0.60 #676767, stop:0.601 #979797, stop:0.70 #979797, stop:0.701 #5f5f5f, stop:0.80 "
    "#5f5f5f, stop:0.801 #9f9f9f, stop:0.90 #9f9f9f, stop:0.901 #575757, stop:1.0 #575757";
const char* const kColorGroove =
    "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 "
    "#7faf7f, stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, "
    "stop:0.75 #ef7f7f, stop:0.875 #7fef7f, stop:1 #7f7fef";
const char* const kGrainGroove =
    "stop:0 #7f7f7f, stop:0.18 #6f6f6f, stop:0.32 #8f8f8f, stop:0.44 #5f5f5f, stop:0.55 "
    "#9f9f9f, stop:0.65 #4f4f4f, stop:0.74 #afafaf, stop:0.82 #3f3f3f, stop:0.89 "
    "#bfbfbf, stop:0.95 #2f2f2f, stop:1 #cfcfcf";

}  // namespace

ISRPanelHost::~ISRPanelHost() = default;

// --- Construction -------------------------------------------------------------------

CSRPanel::CSRPanel(QWidget* parent, ISRPanelHost& host) : QGroupBox(QString(), parent), m_pHost(&host) {
  m_bSRUpdatingSizes = false;
  m_pSRGroupBox = this;
  setMinimumWidth(S() + 254);
  setMaximumWidth(S() + 254);
  auto* layout = new QVBoxLayout(this);
  layout->addSpacing(-14);
  BuildSizeSection(layout);
  BuildModeAndCacheSection(layout);
  BuildOptionGroups(layout);
  BuildMethodSection(layout);
  BuildFotoSection(layout);
  BuildMaterialsAndTraining(layout);

  SRDefaultButtonClicked();
  m_bSRZoomChanged = false;
  m_bSRQualityChanged = false;
  m_bSRAdvancedChanged = false;
  m_bSRFotoSettingsChanged = false;
  m_bSRMaterialsChanged = false;
  m_bSRTrainImagesChanged = false;
  storeSnapshot();
}

CSRPanel::~CSRPanel() = default;

void CSRPanel::BuildSizeSection(QVBoxLayout* layout) {
  BuildAssistant(layout);
  BuildZoomControls(layout);
  BuildPixelSizes(layout);
  BuildPrintSizes(layout);
  BuildOutputButtons(layout);
}

void CSRPanel::BuildAssistant(QVBoxLayout* layout) {
  const auto assist = [this](const char* icon, const char* tip, QPushButton** member) {
    return Spec{.eKind = EControl::eButton,
                .pszTip = tip,
                .pszIcon = icon,
                .iHeight = 48,
                .uFlags = kToggle,
                .target = member,
                .vHooks = {GUI::Connect(&QPushButton::clicked, this, &CSRPanel::SRAssistButtonClicked)}};
  };
  const auto browser = [](int height, QTextBrowser** member) {
    return Spec{.eKind = EControl::eCustom,
                .iHeight = height,
                .uFlags = GUI::eCONTROL_HIDDEN,
                .target = member,
                .fMake = [](QWidget* parent) {
                  auto* t = new QTextBrowser(parent);
                  t->setReadOnly(true);
                  t->setContextMenuPolicy(Qt::NoContextMenu);
                  return t;
                }};
  };
  GUI::BuildControls(
      this, layout,
      {GUI::RowSpec(), assist("SR_Assist_foto1", "Tooltip SR Assist Foto Button", &m_pSRAssistFotoButton),
       assist("SR_Assist_time1", "Tooltip SR Assist Time Button", &m_pSRAssistTimeButton),
       assist("SR_Assist_ram1", "Tooltip SR Assist Ram Button", &m_pSRAssistRamButton), GUI::EndRowSpec(),
       browser(80, &m_pSRAssistFotoBrowser), browser(60, &m_pSRAssistTimeBrowser),
       browser(60, &m_pSRAssistRamBrowser), GUI::SpacingSpec(15)},
      PanelLook());
}

void CSRPanel::BuildZoomControls(QVBoxLayout* layout) {
  QHBoxLayout* row = Row(layout);
  m_pSRZoomDefaultButton = DefaultsButton(this, "Tooltip SR ZoomDefault Button");
  connect(m_pSRZoomDefaultButton, &QPushButton::clicked, this, &CSRPanel::SRZoomDefaultButtonClicked);
  row->addWidget(m_pSRZoomDefaultButton);
  row->addWidget(Caption(this, T("SR Zoom Voreinstellung")));

  Spec sizes{.eKind = EControl::eButtonRow,
             .iWidth = S() / 6 + 36,
             .iHeight = 33 + 8 * L(),
             .uFlags = kToggle,
             .vItems = {{nullptr, {}, false, "Tooltip SR ZoomSize050 Button", "ZOOM_050"},
                        {nullptr, {}, false, "Tooltip SR ZoomSize200 Button", "ZOOM_200"},
                        {nullptr, {}, false, "Tooltip SR ZoomSize300 Button", "ZOOM_300"},
                        {nullptr, {}, false, "Tooltip SR ZoomSize400 Button", "ZOOM_400"},
                        {nullptr, {}, false, "Tooltip SR ZoomSize600 Button", "ZOOM_600"},
                        {nullptr, {}, false, "Tooltip SR ZoomSize800 Button", "ZOOM_800"}},
             .target = &m_pSRZoomSizeButton,
             .vHooks = {GUI::Connect(&QPushButton::clicked, this, &CSRPanel::SRZoomSizeButtonClicked)}};
  GUI::BuildControls(this, layout, {GUI::RowSpec(), sizes}, PanelLook())->setSpacing(2);

  GUI::BuildControls(this, layout,
                     {{.eKind = EControl::eComboBox,
                       .pszTip = "Tooltip SR Zoom Preset ComboBox",
                       .iHeight = 24 + 8 * L(),
                       .vItems = ZoomPresets(),
                       .iCurrent = 0,
                       .target = &m_pSRZoomPresetComboBox,
                       .vHooks = {MaxVisible(50), GUI::Connect(&QComboBox::currentIndexChanged, this,
                                                               &CSRPanel::SRZoomPresetComboBoxChanged)}}},
                     PanelLook());

  m_pSRZoomSlider = new HDRSlider(this, T("Zoom"), T("-"), T("+"), QStringLiteral("%"), 1, 20000, 1, 1, true,
                                  QString(), false, 100000);
  m_pSRZoomSlider->setToolTip(Tip("Tooltip SR Zoom Slider"));
  m_pSRZoomSlider->setGrooveGradient(QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"));
  m_pSRZoomSlider->setDefaultValue(10000000);
  m_pSRZoomSlider->resetToDefault();
  const int w = 12 + 4 * L();
  m_pSRZoomSlider->setFontSizes(w, w, w, w);
  connect(m_pSRZoomSlider, &HDRSlider::valueUpdated, this, &CSRPanel::SRZoomSliderChanged);
  layout->addWidget(m_pSRZoomSlider);
}

void CSRPanel::BuildPixelSizes(QVBoxLayout* layout) {
  const auto side = [this](const char* label, GUI::CSpinBox** source, GUI::CSpinBox** dest, const char* tip,
                           void (CSRPanel::*updated)()) {
    return std::vector<Spec>{
        GUI::RowSpec(),
        {.eKind = EControl::eCustom, .fMake = [label](QWidget* parent) { return RowLabel(parent, label); }},
        {.eKind = EControl::eSpinBox,
         .pszUnit = " px",
         .dMin = 32,
         .dMax = 9999999,
         .uFlags = GUI::eCONTROL_LITERAL | GUI::eCONTROL_READ_ONLY,
         .target = source},
        {.eKind = EControl::eCustom,
         .fMake = [](QWidget* parent) { return SignLabel(parent, QString(QChar(0x2192))); }},
        {.eKind = EControl::eSpinBox,
         .pszTip = tip,
         .pszUnit = " px",
         .dMin = 32,
         .dMax = 9999999,
         .uFlags = GUI::eCONTROL_LITERAL,
         .target = dest,
         .vHooks = {GUI::Connect(&QSpinBox::valueChanged, this, updated)}},
        GUI::EndRowSpec()};
  };
  std::vector<Spec> table = side("SR Breite:", &m_pSRSourceWidthSpinBox, &m_pSRDestWidthSpinBox,
                                 "Tooltip SR DestWidth Label", &CSRPanel::SRWidthSpinboxUpdated);
  for (Spec& s : side("SR Höhe:", &m_pSRSourceHeightSpinBox, &m_pSRDestHeightSpinBox,
                      "Tooltip SR DestHeight Label", &CSRPanel::SRHeightSpinboxUpdated))
    table.push_back(std::move(s));
  table.push_back(GUI::SpacingSpec(5));
  GUI::BuildControls(this, layout, table, PanelLook());
}

void CSRPanel::BuildPrintSizes(QVBoxLayout* layout) {
  QHBoxLayout* row = nullptr;
  row = Row(layout);
  m_pSRFormatPlusButton = PlusButton(this, false);
  connect(m_pSRFormatPlusButton, &QPushButton::clicked, this, &CSRPanel::SRFormatPlusButtonClicked);
  row->addWidget(m_pSRFormatPlusButton);
  m_pSRFormatLabel = new QLabel(T("SR Formate"), this);
  row->addWidget(m_pSRFormatLabel);

  const struct {
    const char* label;
    QLabel** labelMember;
    QLabel** xMember;
    GUI::CDoubleSpinBox** width;
    GUI::CDoubleSpinBox** height;
    const char* widthTip;
    const char* heightTip;
    double max;
    int decimals;
  } lengths[] = {
      {"SR CM", &m_pSRCMLabel, &m_pSRCMXLabel, &m_pSRCMWidthSpinBox, &m_pSRCMHeightSpinBox,
       "Tooltip SR CM Width Spinbox", "Tooltip SR CM Height Spinbox", 99999.99, 2},
      {"SR MM", &m_pSRMMLabel, &m_pSRMMXLabel, &m_pSRMMWidthSpinBox, &m_pSRMMHeightSpinBox,
       "Tooltip SR MM Width Spinbox", "Tooltip SR MM Height Spinbox", 9999999.99, 1},
      {"SR Zoll", &m_pSRZollLabel, &m_pSRZollXLabel, &m_pSRZollWidthSpinBox, &m_pSRZollHeightSpinBox,
       "Tooltip SR Zoll Width Spinbox", "Tooltip SR Zoll Height Spinbox", 99999.99, 2},
      {"SR Pica", &m_pSRPicaLabel, &m_pSRPicaXLabel, &m_pSRPicaWidthSpinBox, &m_pSRPicaHeightSpinBox,
       "Tooltip SR Pica Width Spinbox", "Tooltip SR Pica Height Spinbox", 99999.99, 2},
  };
  for (int u = 0; u < 4; ++u) {
    const auto& l = lengths[u];
    row = Row(layout);
    *l.labelMember = RowLabel(this, l.label);
    row->addWidget(*l.labelMember);
    for (int side = 0; side < 2; ++side) {
      auto* box = new GUI::CDoubleSpinBox(this);
      SizeBoxLook(box, "QDoubleSpinBox");
      box->setDecimals(l.decimals);
      box->setRange(0.01, l.max);
      box->setToolTip(Tip(side == 0 ? l.widthTip : l.heightTip));
      connect(box, &QDoubleSpinBox::valueChanged, this, &CSRPanel::SRAnyLengthSpinboxUpdated);
      row->addWidget(box);
      if (side == 0) {
        *l.width = box;
        m_apSRLengthWidth[size_t(u)] = box;
        *l.xMember = SignLabel(this, QStringLiteral("x"));
        row->addWidget(*l.xMember);
      } else {
        *l.height = box;
        m_apSRLengthHeight[size_t(u)] = box;
      }
    }
  }
  layout->addSpacing(5);
  m_pSRFormatSeparator = Separator(this, 1, 1);
  layout->addWidget(m_pSRFormatSeparator);
  row = Row(layout);
  row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  m_pSRDpiLabel = RowLabel(this, "SR Dpi");
  row->addWidget(m_pSRDpiLabel);
  m_pSRSourceDpiSpinBox = SizeBox(this, 1, 9999999, T(" dpi"), "Tooltip SR SourceDpi Label");
  row->addWidget(m_pSRSourceDpiSpinBox);
  connect(m_pSRSourceDpiSpinBox, &QSpinBox::valueChanged, this, &CSRPanel::SRSourceDpiSpinboxUpdated);
  m_pSRDestDpiArrow = SignLabel(this, QString(QChar(0x2192)));
  m_pSRDestDpiArrow->hide();
  row->addWidget(m_pSRDestDpiArrow);
  m_pSRDestDpiSpinBox = SizeBox(this, 1, 9999999, T(" dpi"), "Tooltip SR DestDpi Label");
  m_pSRDestDpiSpinBox->hide();
  row->addWidget(m_pSRDestDpiSpinBox);
  connect(m_pSRDestDpiSpinBox, &QSpinBox::valueChanged, this, &CSRPanel::SRDestDpiSpinboxUpdated);
  SetSRFormatPlusButtonState();
}

void CSRPanel::BuildOutputButtons(QVBoxLayout* layout) {
  QHBoxLayout* row = nullptr;
  row = Row(layout);
  m_pSRSourceMegapixelLabel = new QLabel(QStringLiteral("---"), this);
  m_pSRSourceMegapixelLabel->setFixedWidth(S() / 3 + 130);
  auto* arrow = new QLabel(QString(QChar(0x2192)), this);
  arrow->setStyleSheet(QStringLiteral("font: 14pt;"));
  arrow->setFixedWidth(25);
  m_pSRDestMegapixelLabel = new QLabel(QStringLiteral("---"), this);
  m_pSRDestMegapixelLabel->setFixedWidth(S() / 3 + 130);
  // Shown: the target's size follows the preview's zoom, and this row is
  // where the user sees how large the result will be.
  for (QLabel* l : {m_pSRSourceMegapixelLabel, arrow, m_pSRDestMegapixelLabel}) row->addWidget(l);
  layout->addSpacing(15);

  m_pSRCropButton = Flat(this, QStringLiteral("  ") + T("SR Bildzuschnitt"), false, false);
  m_pSRCropButton->setIcon(QIcon::fromTheme(QStringLiteral("ImageCrop")));
  m_pSRCropButton->setToolTip(Tip("Tooltip SR Crop Button"));
  m_pSRCropButton->setFixedHeight(30 + 10 * L());
  connect(m_pSRCropButton, &QPushButton::clicked, this, &CSRPanel::SRCropButtonClicked);
  layout->addWidget(m_pSRCropButton);
  m_pSRSaveButton = Flat(this, T("SR Super Resolution speichern"), false, false);
  m_pSRSaveButton->setIcon(QIcon::fromTheme(QStringLiteral("saveResultImage")));
  m_pSRSaveButton->setToolTip(Tip("Tooltip SR Save Button"));
  m_pSRSaveButton->setFixedHeight(36 + 16 * L());
  GUI::StyleManager().setGreenButtonStyleSheet(m_pSRSaveButton);
  connect(m_pSRSaveButton, &QPushButton::clicked, this, &CSRPanel::SRSaveButtonClicked);
  layout->addWidget(m_pSRSaveButton);
  layout->addSpacing(6);

  auto* splitCaption = new QLabel(T("Split Darstellung"), this);
  splitCaption->hide();
  layout->addWidget(splitCaption);
  row = Row(layout);
  static const char* const kSplit[] = {"a<|>b", "a|b", "a|a", "small Pic", "bilinear"};
  for (int i = 0; i < 5; ++i) {
    QPushButton* b = Flat(this, T(kSplit[i]), true, false);
    b->setFixedHeight(24);
    b->hide();
    connect(b, &QPushButton::clicked, this, &CSRPanel::SRSplitButtonClicked);
    row->addWidget(b);
    m_pSRSplitButton[size_t(i)] = b;
  }
  layout->addSpacing(30);
}

void CSRPanel::BuildModeAndCacheSection(QVBoxLayout* layout) {
  BuildModeSection(layout);
  BuildPatchCacheSection(layout);
  BuildQualityPresets(layout);
}

void CSRPanel::BuildModeSection(QVBoxLayout* layout) {
  m_pSRModeSeparator = Separator(this, 6, 3);
  layout->addWidget(m_pSRModeSeparator);
  QHBoxLayout* row = Row(layout);
  m_pSRModePlusButton = PlusButton(this, true);
  m_pSRModePlusButton->setToolTip(Tip("Tooltip SR Mode Plus Button"));
  connect(m_pSRModePlusButton, &QPushButton::clicked, this, &CSRPanel::SRModePlusButtonClicked);
  row->addWidget(m_pSRModePlusButton);
  row->addWidget(Caption(this, T("SR Moduseinstellungen")));
  row = Row(layout);
  m_pSRModeColorButton = Flat(this, QStringLiteral(" ") + T("SR ModeColor"), true, true);
  m_pSRModeColorButton->setIcon(QIcon::fromTheme(QStringLiteral("SRModeColor")));
  m_pSRModeColorButton->setToolTip(Tip("Tooltip SR ModeColor Button"));
  m_pSRModeMonoButton = Flat(this, QStringLiteral(" ") + T("SR ModeMono"), true, false);
  m_pSRModeMonoButton->setIcon(QIcon::fromTheme(QStringLiteral("SRModeMono")));
  m_pSRModeMonoButton->setToolTip(Tip("Tooltip SR ModeMono Button"));
  for (QPushButton* b : {m_pSRModeColorButton, m_pSRModeMonoButton}) {
    b->setFixedHeight(32 + 8 * L());
    connect(b, &QPushButton::clicked, this, &CSRPanel::SROptionButtonClicked);
    row->addWidget(b);
  }
  layout->addSpacing(10);
  SRModePlusButtonClicked();
  layout->addSpacing(15);
}

void CSRPanel::BuildPatchCacheSection(QVBoxLayout* layout) {
  layout->addWidget(Separator(this, 1, 1));
  QHBoxLayout* row = Row(layout);
  m_pSRPatchCachePlusButton = PlusButton(this, true);
  m_pSRPatchCachePlusButton->setToolTip(Tip("Tooltip SR PatchCache Plus Button"));
  connect(m_pSRPatchCachePlusButton, &QPushButton::clicked, this, &CSRPanel::SRPatchCachePlusButtonClicked);
  row->addWidget(m_pSRPatchCachePlusButton);
  m_pSRPatchCacheLabel = Caption(this, T("SR PatchCache"));
  row->addWidget(m_pSRPatchCacheLabel);
  row = Row(layout);
  m_pSRPatchCacheResetButton = DefaultsButton(this, "Tooltip SR PatchCache Reset Button");
  connect(m_pSRPatchCacheResetButton, &QPushButton::clicked, this, &CSRPanel::SRPatchCacheResetButtonClicked);
  row->addWidget(m_pSRPatchCacheResetButton);
  m_pSRPatchCacheLengthComboBox = new GUI::CComboBox(this, false);
  m_pSRPatchCacheLengthComboBox->setToolTip(Tip("Tooltip SRPatchCacheLengthComboBox Bilder Combobox"));
  m_pSRPatchCacheLengthComboBox->addItem(T("SR PatchCache: inaktiv"), -1);
  m_pSRPatchCacheLengthComboBox->addItem(T("SR PatchCache: aktiv"), 0);
  m_pSRPatchCacheLengthComboBox->setCurrentIndex(0);
  m_pSRPatchCacheLengthComboBox->setMaxVisibleItems(30);
  m_pSRPatchCacheLengthComboBox->setFixedHeight(32);
  connect(m_pSRPatchCacheLengthComboBox, &QComboBox::currentIndexChanged, this,
          &CSRPanel::SRPatchCacheLengthComboBoxChanged);
  row->addWidget(m_pSRPatchCacheLengthComboBox);
  const auto memory = [this](const char* icon, const char* tip, bool checked, QPushButton** member) {
    return Spec{
        .eKind = EControl::eButton,
        .pszTip = tip,
        .pszIcon = icon,
        .iHeight = 34 + 8 * L(),
        .uFlags = kToggle | (checked ? GUI::eCONTROL_CHECKED : 0u),
        .target = member,
        .vHooks = {GUI::Connect(&QPushButton::clicked, this, &CSRPanel::SRPatchCacheMemorySizeButtonClicked)}};
  };
  const auto command = [this](const char* text, int width, unsigned flags, QPushButton** member,
                              void (CSRPanel::*clicked)()) {
    Spec s{.eKind = EControl::eButton,
           .pszText = text,
           .iWidth = width,
           .iHeight = 28,
           .uFlags = GUI::eCONTROL_FLAT | flags,
           .target = member};
    if (clicked) s.vHooks.push_back(GUI::Connect(&QPushButton::clicked, this, clicked));
    return s;
  };
  GUI::BuildControls(
      this, layout,
      {GUI::RowSpec(),
       memory("SR_PatchCache_VerySmall", "Tooltip SRPatchCacheMemorySize 5Bit Button", true,
              &m_pSRPatchCacheMemorySize5BitButton),
       memory("SR_PatchCache_Small", "Tooltip SRPatchCacheMemorySize 6Bit Button", true,
              &m_pSRPatchCacheMemorySize6BitButton),
       memory("SR_PatchCache_Big", "Tooltip SRPatchCacheMemorySize 7Bit Button", false,
              &m_pSRPatchCacheMemorySize7BitButton),
       GUI::RowSpec(),
       {.eKind = EControl::eButtonRow,
        .iHeight = 26 + 8 * L(),
        .uFlags = kToggle,
        .vItems = {{nullptr, {}, false, "Tooltip SRPatchCachePrecision 1.00 Button", "SR_PatchCache_Precision5"},
                   {nullptr, {}, false, "Tooltip SRPatchCachePrecision 1.25 Button", "SR_PatchCache_Precision4"},
                   {nullptr, {}, false, "Tooltip SRPatchCachePrecision 1.50 Button", "SR_PatchCache_Precision3"},
                   {nullptr, {}, false, "Tooltip SRPatchCachePrecision 2.00 Button", "SR_PatchCache_Precision2"},
                   {nullptr, {}, true, "Tooltip SRPatchCachePrecision 3.00 Button", "SR_PatchCache_Precision1"}},
        .target = &m_pSRPatchCachePrecisionButton,
        .vHooks = {GUI::Connect(&QPushButton::clicked, this, &CSRPanel::SRPatchCachePrecisionButtonClicked)}},
       GUI::RowSpec(),
       command("Flush", 60, GUI::eCONTROL_CHECKABLE | GUI::eCONTROL_CHECKED, &m_pSRPatchCacheMemoryFlushButton,
               nullptr),
       command("Save PatchCache", 0, 0, &m_pSRPatchCacheMemorySaveButton,
               &CSRPanel::SRPatchCacheMemorySaveButtonClicked),
       command("Clear", 60, 0, &m_pSRPatchCacheMemoryClearButton,
               &CSRPanel::SRPatchCacheMemoryClearButtonClicked)},
      PanelLook());
  SRResetPatchCache();
  SRPatchCacheAreaUpdate();
  layout->addSpacing(15);
}

void CSRPanel::BuildQualityPresets(QVBoxLayout* layout) {
  layout->addWidget(Separator(this, 1, 1));
  QHBoxLayout* row = Row(layout);
  m_pSRDefaultButton = DefaultsButton(this, "Tooltip SR Default Button");
  connect(m_pSRDefaultButton, &QPushButton::clicked, this, &CSRPanel::SRDefaultButtonClicked);
  row->addWidget(m_pSRDefaultButton);
  row->addWidget(Caption(this, T("SR Qualität")));
  m_pSRPresetComboBox = new GUI::CComboBox(this, false);
  m_pSRPresetComboBox->setToolTip(Tip("Tooltip SR Presets Combobox"));
  m_pSRPresetComboBox->addItem(T("SR Qualitylevel User"), -1);
  m_pSRPresetComboBox->insertSeparator(1);
  static const char* const kLevels[] = {
      "SR Qualitylevel 0", "SR Qualitylevel 0b", "SR Qualitylevel 2", "SR Qualitylevel 3", "SR Qualitylevel 4",
      "SR Qualitylevel 5", "SR Qualitylevel 6",  "SR Qualitylevel 7", "SR Qualitylevel 8", "SR Qualitylevel 9"};
  static const int kLevelData[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
  for (int n = 1; n <= 10; ++n)
    m_pSRPresetComboBox->addItem(QString::asprintf(" %d - ", n) + T(kLevels[n - 1]), kLevelData[n - 1]);
  m_pSRPresetComboBox->setCurrentIndex(0);
  m_pSRPresetComboBox->setMaxVisibleItems(30);
  m_pSRPresetComboBox->setFixedHeight(32 + 8 * L());
  m_pSRPresetComboBox->setStyleSheet(QStringLiteral("font-weight:bold;"));
  connect(m_pSRPresetComboBox, &QComboBox::currentIndexChanged, this, &CSRPanel::SRPresetComboBoxChanged);
  layout->addWidget(m_pSRPresetComboBox);

  auto* variation = new QLabel(T("Variation"), this);
  variation->hide();
  layout->addWidget(variation);
  Row(layout);
  m_pSRPatchTypeComboBox = new GUI::CComboBox(this, false);
  for (int g : {1, 3, 6, 24})
    for (int k = 1; k <= 10; ++k)
      m_pSRPatchTypeComboBox->addItem(
          QString::asprintf(g < 10 ? " %d-%d | rgb%d" : "%d-%d | rgb%d", g, k, 2 * k - 1));
  m_pSRPatchTypeComboBox->setCurrentIndex(0);
  m_pSRPatchTypeComboBox->setMaxVisibleItems(40);
  m_pSRPatchTypeComboBox->setFixedHeight(24 + 8 * L());
  m_pSRPatchTypeComboBox->hide();
  connect(m_pSRPatchTypeComboBox, &QComboBox::currentIndexChanged, this, &CSRPanel::SRPatchTypeComboBoxChanged);
  layout->addWidget(m_pSRPatchTypeComboBox);
}

namespace {

struct SGroupSpec {
  const char* caption;  // caption and button texts are looked up in the dock's translation
  std::vector<const char*> texts;
  std::vector<int> checked;
  int height;     // 0: 24 on every screen
  int secondRow;  // index where a second row starts (0: none)
};

template <size_t N>
QLabel* BuildGroup(CSRPanel* panel, QVBoxLayout* layout, const SGroupSpec& spec, std::array<QPushButton*, N>& arr,
                   const char* tip) {
  Spec buttons{.eKind = EControl::eButtonRow,
               .pszTip = tip,
               .iHeight = spec.height > 0 ? spec.height : 24,
               .uFlags = kToggle | GUI::eCONTROL_HIDDEN,
               .iSecondRow = spec.secondRow,
               .target = &arr};
  for (size_t i = 0; i < N; ++i) {
    bool on = false;
    for (int c : spec.checked) on = on || c == int(i);
    buttons.vItems.push_back({spec.texts[i], {}, on});
  }
  QLabel* caption = nullptr;
  GUI::BuildControls(
      panel, layout,
      {{.eKind = EControl::eLabel, .pszText = spec.caption, .uFlags = GUI::eCONTROL_HIDDEN, .target = &caption},
       GUI::RowSpec(),
       buttons},
      PanelLook());
  return caption;
}

}  // namespace

void CSRPanel::AddGroup(std::vector<QPushButton*> buttons, EGroupKind kind, EGroupPreset reset,
                        EGroupPreset flag) {
  for (QPushButton* b : buttons) {
    if (kind == eOFF_EXCLUSIVE) connect(b, &QPushButton::clicked, this, &CSRPanel::SRBigPatternSizeButtonClicked);
    else connect(b, &QPushButton::clicked, this, &CSRPanel::SROptionButtonClicked);
  }
  m_vGroups.push_back(SOptionGroup{std::move(buttons), kind, reset, flag});
}

template <size_t N>
static std::vector<QPushButton*> All(const std::array<QPushButton*, N>& a) {
  return std::vector<QPushButton*>(a.begin(), a.end());
}

void CSRPanel::BuildOptionGroups(QVBoxLayout* layout) {
  BuildAliasGroups(layout);
  BuildPatchGroups(layout);
  BuildBigPatternGroups(layout);
  RegisterOptionGroups();
  BuildAdvancedQuality(layout);
}

void CSRPanel::BuildAliasGroups(QVBoxLayout* layout) {
  const int big = 24 + 8 * L();
  BuildGroup(this, layout, {"Patch Deep Search", {"Aus", "2", "4", "8", "Max"}, {0}, 0, 0},
             m_pSRPatchDeepSearchButton, nullptr);
  BuildGroup(
      this, layout,
      {"Patch Find Channel Difference (SRpfcd)", {"0x0000", "0x0100", "0x0200", "0x0300", "0x0400"}, {0}, 0, 0},
      m_pSRPatchChannelFindDifferenceButton, nullptr);
  BuildGroup(this, layout,
             {"Patch Find Channel Factor (SRpfcf)",
              {".000", ".008", ".016", ".024", ".032", ".040", ".048", ".056", ".064"},
              {0},
              0,
              0},
             m_pSRPatchChannelFindFactorButton, nullptr);
  BuildGroup(this, layout, {"Quality Aliasing Level (SRqalv)", {"Aus", "2x", "4x", "8x", "16x", "32x"}, {0}, 0, 0},
             m_pSRQualityAliasButton, nullptr);
  BuildGroup(this, layout,
             {"Patch Denoise Aliasing Level (SRpdnl)", {"Aus", "2x", "4x", "8x", "16x", "32x", "64x"}, {0}, 0, 0},
             m_pSRDenoiseAliasButton, nullptr);
  m_pSRPatchDenoiseMaxSlider =
      PanelSlider(this, T("Patch Denoise Max"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral(" "), 0,
                  100, 0.22f, nullptr, "stop:0.0 #0f0f0f, stop:1.00 #ffffff");
  m_pSRPatchDenoiseMaxSlider->hide();
  layout->addWidget(m_pSRPatchDenoiseMaxSlider);
  BuildGroup(this, layout, {"PatchMethodMetric Aliasing Level (SRpmal)", {"Aus", "2x", "4x", "8x"}, {0}, 0, 0},
             m_pSRPatchMethodMetricAliasButton, nullptr);
  layout->addSpacing(8);
  QLabel* gamma = BuildGroup(
      this, layout,
      {"Gamma-Aliasing Stufe",
       {"SRga Aus", "SRga2x", "SRga 4x", "SRga 8x", "SRga 16x", "SRga 32x", "SRga 64x", "SRga 128x", "SRga 256x"},
       {0},
       big,
       0},
      m_pSRGammaAliasButton, "Tooltip SR GammAlias Button");
  BuildGroup(this, layout,
             {"Adaptive Gamma Aliasing (SRagal)",
              {"Aus", "\u00bc SReq", "\u00bd SReq", "\u00be SReq", "1 SReq", "2 SReq", "3 SReq"},
              {0},
              0,
              0},
             m_pSRGammaAdaptiveButton, nullptr);
  BuildGroup(this, layout, {"Gamma Patch Stepping (SRgaps)", {"Each", "2nd", "Once"}, {}, 0, 0},
             m_pSRGammaAliasPatchStepButton, nullptr);
  BuildGroup(this, layout, {"Symmetrie Aliasing", {"1x", "2x", "4x", "8x"}, {0}, 0, 0}, m_pSRAliasButton, nullptr);
  BuildGroup(this, layout, {"Multi-Exponent Aliasing (Pattern Search)", {"Aus", "2x", "4x"}, {0}, 0, 0},
             m_pSRMultiExponentButton, nullptr);
  gamma->show();
  for (QPushButton* b : m_pSRGammaAliasButton) b->show();
}

void CSRPanel::BuildPatchGroups(QVBoxLayout* layout) {
  const int big = 24 + 8 * L();
  m_pSRSearchMetricLabel = BuildGroup(
      this, layout, {"Multi-Exponent Range (SRmet1, SRmet2)", {"2.0-1.5", "2.0-1.0", "2.0-0.5"}, {1}, 0, 0},
      m_pSRSearchMetricButton, nullptr);
  BuildGroup(this, layout,
             {"Patch-Metriken (BrillianceCurves for Patches)",
              {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17"},
              {0},
              0,
              9},
             m_pSRPatchMetricButton, nullptr);
  {
    // Index k shows 5 (k + 1); the even indices form the first row.
    auto* caption = new QLabel(T("Patch-Stepping (percentage)"), this);
    caption->hide();
    layout->addWidget(caption);
    for (int r = 0; r < 2; ++r) {
      QHBoxLayout* row = Row(layout);
      for (int k = r; k < 20; k += 2) {
        QPushButton* b = Flat(this, QString::number(5 * (k + 1)), true, k == 0 || k == 19);
        b->setFixedHeight(24);
        b->hide();
        row->addWidget(b);
        m_pSRPatchSteppingButton[size_t(k)] = b;
      }
    }
  }
  layout->addSpacing(8);
  QLabel* subPixel = BuildGroup(this, layout,
                                {"Super-Sampling Auflösung",
                                 {"SRss Aus", "SRss 4x", "SRss 16x", "SRss 64x", "SRss 256x", "SRss 1024x"},
                                 {0},
                                 big,
                                 0},
                                m_pSRSubPixelButton, "Tooltip SR SuperSampling Button");
  subPixel->show();
  for (int i = 0; i < 3; ++i) m_pSRSubPixelButton[size_t(i)]->show();
  layout->addSpacing(8);
  BuildMaskedGrain(layout);

  QLabel* refl = BuildGroup(
      this, layout, {"Spiegelungen (BaseAsTrain, Train, Material)", {"Off", "1x", "2x", "3x", "4x"}, {0}, 0, 0},
      m_pSRReflectionsButton, nullptr);
  (void)refl;
  m_pSRReflectionsMod2SkipButton = Flat(this, T("mod2 skip"), true, true);
  m_pSRReflectionsMod2SkipButton->setFixedHeight(24);
  m_pSRReflectionsMod2SkipButton->hide();
  if (auto* row = qobject_cast<QHBoxLayout*>(layout->itemAt(layout->count() - 1)->layout()))
    row->addWidget(m_pSRReflectionsMod2SkipButton);
  BuildGroup(this, layout, {"PatchAllowPerReflection Mode", {"Off", "On"}, {0}, 0, 0},
             m_pSRPatchAllowPerReflectionButton, nullptr);
  BuildGroup(this, layout, {"Patch Gauss-Pyramid Depth", {"Off", "1", "2"}, {0}, 0, 0},
             m_pSRPatchGaussPyramidButton, nullptr);
  layout->addSpacing(15);
}

void CSRPanel::BuildBigPatternGroups(QVBoxLayout* layout) {
  BuildGroup(this, layout,
             {"Big Pattern - Block Size",
              {"Off", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "13", "15"},
              {0},
              0,
              0},
             m_pSRBigPatternSizeButton, nullptr);
  m_pSRBigPatternSizeButton[0]->setFixedWidth(24);
  BuildGroup(this, layout, {"Global Step", {"1", "b/2", "b", "2b"}, {2}, 0, 0}, m_pSRBigPatternGlobalStepButton,
             nullptr);
  BuildGroup(this, layout, {"Average Luminance Distance per Pixel", {"0.25", "0.50", "1.00", "2.00"}, {2}, 0, 0},
             m_pSRBigPatternPixelVarMaxButton, nullptr);
  BuildGroup(this, layout, {"Minimum Luminance Distance per Pixel (SRbpvl)", {"0", "1/4", "1/2", "1"}, {0}, 0, 0},
             m_pSRBigPatternPixelVarMinButton, nullptr);
  BuildGroup(this, layout, {"Average Luminance Distance per Pixel (SRbppw)", {"1", "Contrast"}, {1}, 0, 0},
             m_pSRBigPatternPixelWeightButton, nullptr);
  BuildGroup(this, layout,
             {"Base Weight of pre-zoomed Image (SRbpbw)", {"0x", "1x", "2x", "5x", "10x"}, {1}, 0, 0},
             m_pSRBigPatternBaseWeightButton, nullptr);
  BuildGroup(
      this, layout,
      {"Blend Mode to sum of found patterns", {"Distance", "Variance", "Contrast", "Balance"}, {0, 2}, 0, 0},
      m_pSRBigPatternBlendModeButton, nullptr);
  BuildGroup(this, layout, {"Use Image Type", {"Original", "Materials", "Train Images"}, {0}, 0, 0},
             m_pSRBigPatternImageTypeButton, nullptr);
}

// The option groups in the order the click slot looks them up.
void CSRPanel::RegisterOptionGroups() {
  AddGroup({m_pSRModeColorButton, m_pSRModeMonoButton}, eONE_OF_N, eNO_PRESET, eNO_PRESET);
  AddGroup(All(m_pSRPatchDeepSearchButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRPatchChannelFindDifferenceButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRPatchChannelFindFactorButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRDenoiseAliasButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRPatchMethodMetricAliasButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRQualityAliasButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRGammaAliasButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRGammaAdaptiveButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRGammaAliasPatchStepButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRAliasButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRMultiExponentButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRPatchMetricButton), eONE_OF_N, eQUALITY, eNO_PRESET);
  AddGroup(All(m_pSRPatchSteppingButton), eONE_OF_N, eQUALITY, eNO_PRESET);
  AddGroup(All(m_pSRSearchMetricButton), eONE_OF_N, eADVANCED, eNO_PRESET);
  AddGroup(All(m_pSRSubPixelButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRReflectionsButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRPatchGaussPyramidButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRPatchAllowPerReflectionButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRBigPatternSizeButton), eOFF_EXCLUSIVE, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRBigPatternGlobalStepButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRBigPatternPixelVarMaxButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRBigPatternPixelVarMinButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRBigPatternPixelWeightButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRBigPatternBaseWeightButton), eONE_OF_N, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRBigPatternBlendModeButton), eFREE, eQUALITY, eQUALITY);
  AddGroup(All(m_pSRBigPatternImageTypeButton), eFREE, eQUALITY, eQUALITY);
}

void CSRPanel::BuildAdvancedQuality(QVBoxLayout* layout) {
  QWidget* sep = Separator(this, 1, 1);
  sep->hide();
  layout->addWidget(sep);
  QHBoxLayout* row = Row(layout);
  m_pSRAdvancedPlusButton = PlusButton(this, true);
  connect(m_pSRAdvancedPlusButton, &QPushButton::clicked, this, &CSRPanel::SRAdvancedPlusButtonClicked);
  m_pSRAdvancedLabel = new QLabel(T("SR Erweiterte Qualitäts-Einstellungen"), this);
  row->addWidget(m_pSRAdvancedPlusButton);
  row->addWidget(m_pSRAdvancedLabel);
  m_pSRAdvancedPlusButton->hide();
  m_pSRAdvancedLabel->hide();
  m_pSRAdvancedComboBox = new GUI::CComboBox(this, false);
  m_pSRAdvancedComboBox->setToolTip(Tip("Tooltip SR Advanced ComboBox"));
  for (const char* k : {"SR advancedpreset Benutzer", "SR advancedpreset natürlich",
                        "SR advancedpreset scharfe Kanten", "SR advancedpreset high defintion"})
    m_pSRAdvancedComboBox->addItem(T(k));
  m_pSRAdvancedComboBox->setCurrentIndex(1);
  m_pSRAdvancedComboBox->setMaxVisibleItems(20);
  m_pSRAdvancedComboBox->setFixedHeight(24 + 8 * L());
  m_pSRAdvancedComboBox->hide();
  connect(m_pSRAdvancedComboBox, &QComboBox::currentIndexChanged, this, &CSRPanel::SRAdvancedComboBoxChanged);
  layout->addWidget(m_pSRAdvancedComboBox);
  m_pSRContourSlider = PanelSlider(
      this, T("SR Konturen"), T("natürlich"), T("scharf"), QStringLiteral(" "), 1, 3, 0.0f,
      "Tooltip SR Contour Slider",
      "stop:0.0 #ffffff, stop:0.02 #5f5f5f, stop:0.48 #5f5f5f, stop:0.50 #ffffff, stop:0.52 #5f5f5f, stop:0.98 "
      "#5f5f5f, stop:1.00 #ffffff");
  m_pSRPrecisionSlider = PanelSlider(
      this, T("SR Präzision"), T("-"), T("+"), QStringLiteral("%"), 50, 150, 0.5f, "Tooltip SR Precision Slider",
      "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 "
      "#8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, "
      "stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 "
      "#bfbfbf, stop:1.0 #bfbfbf");
  m_pSRSmoothingSlider = PanelSlider(
      this, T("SR Glättung"), T("-"), T("+"), QStringLiteral("%"), 0, 100, 0.5f, "Tooltip SR Denoise Slider",
      "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 "
      "#bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f");
  for (HDRSlider* s : {m_pSRContourSlider, m_pSRPrecisionSlider, m_pSRSmoothingSlider}) {
    connect(s, &HDRSlider::valueUpdated, this, &CSRPanel::SRAdvancedSlilderChanged);
    layout->addWidget(s);
  }
  SetSRAdvancedPlusButtonState();
  layout->addSpacing(15);
}

void CSRPanel::BuildMaskedGrain(QVBoxLayout* layout) {
  QHBoxLayout* row = Row(layout);
  m_pSRMaskedGrainResetButton = DefaultsButton(this, "Tooltip SR MaskedGrain Reset Button");
  connect(m_pSRMaskedGrainResetButton, &QPushButton::clicked, this, &CSRPanel::SRMaskedGrainResetButtonClicked);
  row->addWidget(m_pSRMaskedGrainResetButton);
  row->addWidget(new QLabel(T("SR Masked Grain"), this));
  row = Row(layout);
  m_pSRMaskedGrainSlider = PanelSlider(this, T("Intensität"), T("aus"), T("stark"), QStringLiteral("%"), 0, 100,
                                       0.25f, "Tooltip SR Masked Grain Slider", nullptr);
  m_pSRMaskedGrainSlider->setGrooveStyle(
      QStringLiteral(
          "stop:0.0 #7f7f7f, stop:0.20 #5fbf5f, stop:0.4 #bfbf5f, stop:0.65 #bf8f5f, stop:1.00 #bf5f5f"),
      L() ? QStringLiteral("height: 9px;") : QStringLiteral("height: 5px;"));
  connect(m_pSRMaskedGrainSlider, &HDRSlider::valueUpdated, this, &CSRPanel::SRMaskedGrainSliderChanged);
  row->addWidget(m_pSRMaskedGrainSlider);
  m_pSRMaskedGrainTextureButton = Flat(this, QString(), true, false);
  m_pSRMaskedGrainTextureButton->setIcon(QIcon::fromTheme(QStringLiteral("SR_maskedgrain_texturemode")));
  m_pSRMaskedGrainTextureButton->setToolTip(Tip("Tooltip SR MaskedGrain Texture Button"));
  m_pSRMaskedGrainTextureButton->setFixedSize(36 + 10 * L(), 30 + 8 * L());
  connect(m_pSRMaskedGrainTextureButton, &QPushButton::clicked, this,
          &CSRPanel::SRMaskedGrainTextureButtonClicked);
  row->addWidget(m_pSRMaskedGrainTextureButton);
  row = Row(layout);
  static const char* const kGrainTips[] = {"SR MaskedGrain_Portrait",    "SR MaskedGrain_Landscape",
                                           "SR MaskedGrain_Technik",     "SR MaskedGrain_Tiere",
                                           "SR MaskedGrain_Architektur", "SR MaskedGrain_Flower",
                                           "SR MaskedGrain_Mountain",    "SR MaskedGrain_Dokument"};
  static const char* const kIcons[] = {"SR_mat01_Portrait", "SR_mat02_landscape",    "SR_mat03_technic",
                                       "SR_mat04_animal",   "SR_mat05_architecture", "SR_mat06_flower",
                                       "SR_mat07_mountain", "SR_mat08_document"};
  for (int i = 0; i < 8; ++i) {
    QPushButton* b = Flat(this, QString(), false, false);
    b->setToolTip(Tip(kGrainTips[i]) + QStringLiteral("<br/><br/>") + T("Tooltip SR MaskedGrain Material Button"));
    b->setIcon(QIcon::fromTheme(QLatin1String(kIcons[i])));
    b->setFixedHeight(32 + 8 * L());
    connect(b, &QPushButton::clicked, this, &CSRPanel::SRMaskedGrainMaterialButtonClicked);
    m_pSRMaskedGrainMaterialButton[size_t(i)] = b;
  }
  for (int i : {1, 5, 6, 3, 4, 2, 0, 7}) row->addWidget(m_pSRMaskedGrainMaterialButton[size_t(i)]);
}

void CSRPanel::BuildMethodSection(QVBoxLayout* layout) {
  layout->addWidget(Separator(this, 1, 1));
  QHBoxLayout* row = Row(layout);
  m_pSRPatchMethodPlusButton = Flat(this, QStringLiteral("+"), true, false);
  m_pSRPatchMethodPlusButton->setFixedSize(20, 20);
  GUI::StyleManager().setGreenButtonStyleSheet(m_pSRPatchMethodPlusButton);
  connect(m_pSRPatchMethodPlusButton, &QPushButton::clicked, this, &CSRPanel::SRPatchMethodPlusButtonClicked);
  m_pSRPatchMethodLabel = new QLabel(T("SR Verfahren"), this);
  row->addWidget(m_pSRPatchMethodPlusButton);
  row->addWidget(m_pSRPatchMethodLabel);
  m_pSRPatchMethodPlusButton->hide();
  m_pSRPatchMethodLabel->hide();
  row = Row(layout);
  m_pSRPatchMethodFotoButton = Flat(this, T("SR Fotografie"), true, true);
  m_pSRPatchMethodFotoButton->setToolTip(Tip("Tooltip SR PatchMedthod Foto Button"));
  m_pSRPatchMethodDokumentButton = Flat(this, T("SR Dokument"), true, false);
  m_pSRPatchMethodDokumentButton->setToolTip(Tip("Tooltip SR PatchMedthod Dokument Button"));
  for (QPushButton* b : {m_pSRPatchMethodFotoButton, m_pSRPatchMethodDokumentButton}) {
    b->setFixedHeight(24);
    b->hide();
    row->addWidget(b);
  }
  AddGroup({m_pSRPatchMethodFotoButton, m_pSRPatchMethodDokumentButton}, eONE_OF_N, eNO_PRESET, eNO_PRESET);
  Row(layout);
  m_pSRPatchMaskLabel = new QLabel(T("Rechengenauigkeit"), this);
  m_pSRPatchMaskLabel->hide();
  layout->addWidget(m_pSRPatchMaskLabel);
  row = Row(layout);
  for (int i = 0; i < 2; ++i) {
    QPushButton* b = Flat(this, i == 0 ? QStringLiteral("20-Bit") : QStringLiteral("24-Bit"), true, i == 0);
    b->setFixedHeight(24);
    b->hide();
    connect(b, &QPushButton::clicked, this, &CSRPanel::SRPatchMaskButtonClicked);
    row->addWidget(b);
    m_pSRPatchMaskButton[size_t(i)] = b;
  }
  m_pSRPatchSearchLabel = new QLabel(T("Patch Geometrien"), this);
  m_pSRPatchSearchLabel->hide();
  layout->addWidget(m_pSRPatchSearchLabel);
  row = Row(layout);
  static const char* const kSearch[] = {"Einfach", "Spiegelung", "Permutation"};
  for (int i = 0; i < 3; ++i) {
    QPushButton* b = Flat(this, T(kSearch[i]), true, i == 0);
    b->setFixedHeight(24);
    b->hide();
    row->addWidget(b);
    m_pSRPatchSearchButton[size_t(i)] = b;
  }
  AddGroup(All(m_pSRPatchSearchButton), eONE_OF_N, eQUALITY, eNO_PRESET);
  m_pSRPatchSoftnessSlider = PanelSlider(
      this, T("Weichheit"), T("körnig"), T("weich"), QString(), 1, 200, 0.5f, "Tooltip SR PatchSoftness Slider",
      "stop:0 #2f2f2f, stop:0.05 #dfdfdf, stop:0.11 #3f3f3f, stop:0.18 #cfcfcf, stop:0.26 #4f4f4f, stop:0.35 "
      "#bfbfbf, stop:0.45 #5f5f5f, stop:0.56 #afafaf, stop:0.68 #6f6f6f, stop:0.82 #8f8f8f, stop:1 #7f7f7f");
  m_pSRPatchSoftnessSlider->hide();
  layout->addWidget(m_pSRPatchSoftnessSlider);
  m_pSRColorNormLabel = new QLabel(T("SR Farb-Normalisierung"), this);
  m_pSRColorNormLabel->hide();
  layout->addWidget(m_pSRColorNormLabel);
  row = Row(layout);
  const struct {
    const char* text;
    const char* tip;
  } norms[] = {{"SR scharf", "Tooltip SR ColorNorm scharf Button"},
               {"SR weich", "Tooltip SR ColorNorm weich Button"}};
  for (int i = 0; i < 2; ++i) {
    QPushButton* b = Flat(this, T(norms[i].text), true, i == 1);
    b->setToolTip(Tip(norms[i].tip));
    b->setFixedHeight(24);
    b->hide();
    connect(b, &QPushButton::clicked, this, &CSRPanel::SRColorNormButtonClicked);
    row->addWidget(b);
    m_pSRColorNormButton[size_t(i)] = b;
  }
}

void CSRPanel::BuildFotoSection(QVBoxLayout* layout) {
  BuildFotoPresets(layout);
  BuildFotoSliders(layout);
  SetSRPatchMethodPlusButtonState();
  SetSRFotoSettingsPlusButtonState();
  layout->addSpacing(30);
}

void CSRPanel::BuildFotoPresets(QVBoxLayout* layout) {
  QHBoxLayout* row = Row(layout);
  m_pSRFotoSettingsPlusButton = PlusButton(this, true);
  connect(m_pSRFotoSettingsPlusButton, &QPushButton::clicked, this, &CSRPanel::SRFotoSettingsPlusButtonClicked);
  row->addWidget(m_pSRFotoSettingsPlusButton);
  m_pSRFotoSettingsLabel = Caption(this, T("SR Photographic settings"));
  row->addWidget(m_pSRFotoSettingsLabel);
  GUI::BuildControls(
      this, layout,
      {GUI::RowSpec(),
       {.eKind = EControl::eButtonRow,
        .iHeight = 32 + 8 * L(),
        .uFlags = kToggle | GUI::eCONTROL_HIDDEN,
        .vItems = {{nullptr, {}, true, "Tooltip SR Sharpen LocalKernel Inaktiv", "SharpenLocalSize0"},
                   {nullptr, {}, false, "Tooltip SR Sharpen LocalKernel Size1", "SharpenLocalSize1"},
                   {nullptr, {}, false, "Tooltip SR Sharpen LocalKernel Size2", "SharpenLocalSize2"},
                   {nullptr, {}, false, "Tooltip SR Sharpen LocalKernel Size3", "SharpenLocalSize3"}},
        .target = &m_pSRSharpenLocalKernelButton},
       GUI::EndRowSpec(),
       {.eKind = EControl::eComboBox,
        .pszTip = "Tooltip SR Zoom Fotosettings ComboBox",
        .iHeight = 24 + 8 * L(),
        .vItems = FotoPresets(),
        .iCurrent = 1,
        .target = &m_pSRFotoSettingsComboBox,
        .vHooks = {MaxVisible(30), GUI::Connect(&QComboBox::currentIndexChanged, this,
                                                &CSRPanel::SRFotoSettingsComboBoxChanged)}}},
      PanelLook());
  AddGroup(All(m_pSRSharpenLocalKernelButton), eONE_OF_N, eFOTO, eFOTO);
}

void CSRPanel::BuildFotoSliders(QVBoxLayout* layout) {
  const auto slider = [this](const char* title, int min, int max, float fraction, const char* tip,
                             const char* groove, HDRSlider** member, const char* left = "-",
                             const char* right = "+") {
    return Spec{.eKind = EControl::eSlider,
                .pszText = title,
                .pszTip = tip,
                .pszLeft = left,
                .pszRight = right,
                .pszUnit = "%",
                .pszStyle = groove,
                .dMin = double(min),
                .dMax = double(max),
                .dDefault = double(fraction),
                .target = member,
                .vHooks = {GUI::Connect(&HDRSlider::valueUpdated, this, &CSRPanel::SRFotoSettingsSliderChanged)}};
  };
  const auto spacer = [](QLabel** member) {
    return Spec{.eKind = EControl::eCustom, .iHeight = 10, .target = member, .fMake = [](QWidget*) {
                  return static_cast<QWidget*>(new QLabel());
                }};
  };
  const GUI::CControlHook spaced = [](QWidget* w) {
    auto* b = static_cast<QPushButton*>(w);
    b->setText(QStringLiteral("  ") + b->text());
  };
  GUI::BuildControls(
      this, layout,
      {slider("Artefakte", 0, 100, 0.0f, "Tooltip SR Artifacts Slider", kArtifactsGroove, &m_pSRArtifactsSlider,
              "+", "-"),
       slider("Schärfe", 0, 100, 0.0f, "Tooltip SR Sharpen Slider", kSharpenGroove, &m_pSRSharpenSlider),
       GUI::SpacingSpec(6),
       {.eKind = EControl::eLabel, .pszText = "Sharpen Overdrive Mode", .target = &m_pSRSharpenOverdriveLabel},
       GUI::RowSpec(),
       {.eKind = EControl::eButtonRow,
        .iHeight = 24 + 8 * L(),
        .uFlags = kToggle,
        .vItems = {{"Inaktiv", {}, true, "Tooltip SR Sharpen Overdrive Inaktiv"},
                   {"Fein", {}, false, "Tooltip SR Sharpen Overdrive Fein"},
                   {"Hoch", {}, false, "Tooltip SR Sharpen Overdrive Hoch"}},
        .target = &m_pSRSharpenOverdriveButton},
       GUI::EndRowSpec(),
       spacer(&m_pSRFotoSpacerLabel1),
       slider("Mikrodetails", 0, 100, 0.0f, "Tooltip SR Contrast Slider", kMicroDetailsGroove,
              &m_pSRMicroDetailsSlider),
       slider("Helligkeit", -100, 100, 0.5f, "Tooltip SR Brightness Slider", "stop:0 #0f0f0f, stop:1 #efefef",
              &m_pSRBrightnessSlider),
       slider("Farbe", 0, 200, 0.5f, "Tooltip SR Color Slider", kColorGroove, &m_pSRColorSlider),
       spacer(&m_pSRFotoSpacerLabel2),
       slider("Fraktales Korn", 0, 100, 0.0f, "Tooltip SR Grain Slider", kGrainGroove, &m_pSRFractalGrainSlider),
       GUI::RowSpec(),
       {.eKind = EControl::eButtonRow,
        .iHeight = 24 + 4 * L(),
        .uFlags = kToggle,
        .vItems = {{"RGB", {}, true, "Tooltip SR GrainSpace RGB", "Space_RGB"},
                   {"HSV", {}, false, "Tooltip SR GrainSpace HSV", "Space_HSV"},
                   {"HSL", {}, false, "Tooltip SR GrainSpace HSL", "Space_HSL"}},
        .target = &m_pSRGrainSpaceButton,
        .vHooks = {spaced}}},
      PanelLook());
  AddGroup(All(m_pSRSharpenOverdriveButton), eONE_OF_N, eFOTO, eFOTO);
  AddGroup(All(m_pSRGrainSpaceButton), eONE_OF_N, eFOTO, eFOTO);
}

void CSRPanel::BuildMaterialsAndTraining(QVBoxLayout* layout) {
  m_pSRMaterialSeparator = Separator(this, 6, 3);
  layout->addWidget(m_pSRMaterialSeparator);
  QHBoxLayout* row = Row(layout);
  m_pSRMaterialDefaultButton = DefaultsButton(this, "Tooltip SR MaterialDefault Button");
  connect(m_pSRMaterialDefaultButton, &QPushButton::clicked, this, &CSRPanel::SRMaterialDefaultButtonClicked);
  row->addWidget(m_pSRMaterialDefaultButton);
  row->addWidget(Caption(this, T("SR Materialien")));
  static const char* const kMatTips[] = {"SR Mat_Portrait", "SR Mat_Landscape",   "SR Mat_Technik",
                                         "SR Mat_Tiere",    "SR Mat_Architektur", "SR Mat_Flower",
                                         "SR Mat_Mountain", "SR Mat_Dokument"};
  static const char* const kIcons[] = {"SR_mat01_Portrait", "SR_mat02_landscape",    "SR_mat03_technic",
                                       "SR_mat04_animal",   "SR_mat05_architecture", "SR_mat06_flower",
                                       "SR_mat07_mountain", "SR_mat08_document"};
  for (int i = 0; i < 8; ++i) {
    QPushButton* b = Flat(this, QString(), true, false);
    b->setToolTip(Tip(kMatTips[i]) + QStringLiteral("<br/><br/>") + T("Tooltip SR Material Button"));
    b->setIcon(QIcon::fromTheme(QLatin1String(kIcons[i])));
    b->setFixedHeight(32 + 8 * L());
    connect(b, &QPushButton::clicked, this, &CSRPanel::SRMaterialButtonClicked);
    m_pSRMaterialButton[size_t(i)] = b;
  }
  row = Row(layout);
  for (int i : {1, 5, 6, 3}) row->addWidget(m_pSRMaterialButton[size_t(i)]);
  row = Row(layout);
  for (int i : {4, 2, 0, 7}) row->addWidget(m_pSRMaterialButton[size_t(i)]);
  layout->addSpacing(30);

  m_pSRTrainAreaSeparator = Separator(this, 6, 3);
  layout->addWidget(m_pSRTrainAreaSeparator);
  row = Row(layout);
  m_pSRClearAllTrainImageButton = DefaultsButton(this, "Tooltip SR ClearAllTrainImage Button");
  connect(m_pSRClearAllTrainImageButton, &QPushButton::clicked, this,
          &CSRPanel::SRClearAllTrainImageButtonClicked);
  row->addWidget(m_pSRClearAllTrainImageButton);
  m_pSRTrainImagesLabel = Caption(this, T("SR Trainingsbilder"));
  row->addWidget(m_pSRTrainImagesLabel);
  m_pSRLoadTrainImageButton = Flat(this, T("SR Trainingsbild Einladen"), false, false);
  m_pSRLoadTrainImageButton->setToolTip(Tip("Tooltip SR LoadTrainImage Button"));
  m_pSRLoadTrainImageButton->setIcon(QIcon::fromTheme(QStringLiteral("SR_LoadTrainImage")));
  m_pSRLoadTrainImageButton->setFixedHeight(24 + 8 * L());
  connect(m_pSRLoadTrainImageButton, &QPushButton::clicked, this, &CSRPanel::SRLoadTrainImageButtonClicked);
  layout->addWidget(m_pSRLoadTrainImageButton);
  UpdateSRTrainImagesLabel();
  const int side = 24 + 8 * L();
  for (int i = 0; i < 10; ++i) {
    const size_t k = size_t(i);
    m_pSRTrainImageLine[k] = Separator(this, 1, 1);
    m_pSRTrainImageLine[k]->hide();
    layout->addWidget(m_pSRTrainImageLine[k]);
    row = Row(layout);
    m_pSRTrainImageShowButton[k] = PlusButton(this, true);
    m_pSRTrainImageShowButton[k]->hide();
    connect(m_pSRTrainImageShowButton[k], &QPushButton::clicked, this, &CSRPanel::SRTrainImageShowButtonClicked);
    m_pSRTrainImageNameEdit[k] = new GUI::CLineEdit(0, QString(), nullptr);
    m_pSRTrainImageNameEdit[k]->setText(QString());
    m_pSRTrainImageNameEdit[k]->setFixedHeight(side);
    m_pSRTrainImageNameEdit[k]->setEnabled(false);
    m_pSRTrainImageNameEdit[k]->hide();
    m_pSRClearTrainImageButton[k] = Flat(this, QString(), false, false);
    m_pSRClearTrainImageButton[k]->setToolTip(Tip("Tooltip SR ClearTrainImage Button"));
    m_pSRClearTrainImageButton[k]->setIcon(QIcon::fromTheme(QStringLiteral("SR_RemoveTrainImage")));
    m_pSRClearTrainImageButton[k]->setFixedSize(side, side);
    m_pSRClearTrainImageButton[k]->hide();
    connect(m_pSRClearTrainImageButton[k], &QPushButton::clicked, this, &CSRPanel::SRClearTrainImageButtonClicked);
    row->addWidget(m_pSRTrainImageShowButton[k]);
    row->addWidget(m_pSRTrainImageNameEdit[k]);
    row->addWidget(m_pSRClearTrainImageButton[k]);
    row = Row(layout);
    m_pSRTrainImageLabel[k] = new QLabel();
    m_pSRTrainImageLabel[k]->setAlignment(Qt::AlignCenter);
    m_pSRTrainImageLabel[k]->hide();
    row->addWidget(m_pSRTrainImageLabel[k]);
  }
}

// --- Option getters -----------------------------------------------------------------

float CSRPanel::GetSRZoom() const { return SRPanel::ZoomGetter(Rel(m_pSRZoomSlider)); }

float CSRPanel::GetSRWidth(int sourceWidth) const {
  return float(m_pSRDestWidthSpinBox->value()) / float(sourceWidth);
}

int CSRPanel::GetSRSplitView() const {
  static const unsigned kBits[5] = {17, 1, 2, 4, 8};
  unsigned v = 0;
  for (size_t i = 0; i < 5; ++i)
    if (On(m_pSRSplitButton[i])) v |= kBits[i];
  return int(v);
}

int CSRPanel::GetSRMode() const { return On(m_pSRModeMonoButton) ? 1 : 0; }
int CSRPanel::GetSRPatchType() const { return m_pSRPatchTypeComboBox->currentIndex(); }

int CSRPanel::GetSRPatchDeepSearch() const {
  static const int kValues[5] = {0, 2, 4, 8, 99};
  return Value(m_pSRPatchDeepSearchButton, kValues, 0);
}

int CSRPanel::GetSRPatchCacheLength() const { return m_pSRPatchCacheLengthComboBox->currentData().toInt(); }

int CSRPanel::GetSRPatchCacheMemorySize() const {
  const std::array<QPushButton*, 3> b{m_pSRPatchCacheMemorySize5BitButton, m_pSRPatchCacheMemorySize6BitButton,
                                      m_pSRPatchCacheMemorySize7BitButton};
  static const int kValues[3] = {5, 6, 7};
  return Value(b, kValues, 6);
}

int CSRPanel::GetSRPatchCachePrecision() const {
  static const int kValues[5] = {100, 110, 130, 180, 250};
  return Value(m_pSRPatchCachePrecisionButton, kValues, 200);
}

int CSRPanel::GetSRPatchChannelFindDifference() const {
  static const int kValues[5] = {0, 256, 512, 768, 1024};
  return Value(m_pSRPatchChannelFindDifferenceButton, kValues, 0);
}

float CSRPanel::GetSRPatchChannelFindFactor() const {
  static const float kValues[9] = {0.0f, 0.008f, 0.016f, 0.024f, 0.032f, 0.040f, 0.048f, 0.056f, 0.064f};
  const auto s = States(m_pSRPatchChannelFindFactorButton);
  return SRPanel::CheckedValue(s.data(), kValues, 9, 0.0f);
}

int CSRPanel::GetSRQualityAlias() const { return Index(m_pSRQualityAliasButton); }
int CSRPanel::GetSRDenoiseAlias() const { return Index(m_pSRDenoiseAliasButton); }
float CSRPanel::GetSRPatchDenoiseMax() const { return Rel(m_pSRPatchDenoiseMaxSlider); }
int CSRPanel::GetSRPatchMethodMetricAlias() const { return Index(m_pSRPatchMethodMetricAliasButton); }

int CSRPanel::GetSRGammaAlias() const {
  static const int kValues[9] = {1, 2, 4, 8, 16, 32, 64, 128, 256};
  return Value(m_pSRGammaAliasButton, kValues, 1);
}

int CSRPanel::GetSRGammaAdaptive() const {
  static const int kValues[7] = {0, 64, 128, 192, 256, 512, 768};
  return Value(m_pSRGammaAdaptiveButton, kValues, 0);
}

int CSRPanel::GetSRGammaAliasPatchStep() const {
  static const int kValues[3] = {1, 2, 99};
  return Value(m_pSRGammaAliasPatchStepButton, kValues, 1);
}

int CSRPanel::GetSRAlias() const { return Index(m_pSRAliasButton); }
int CSRPanel::GetSRMultiExponent() const { return Index(m_pSRMultiExponentButton); }
int CSRPanel::GetSRSearchMetric() const { return Index(m_pSRSearchMetricButton); }

int CSRPanel::GetSRPatchMetric() const {
  static const int kValues[17] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  return Value(m_pSRPatchMetricButton, kValues, 1);
}

float CSRPanel::GetSRPatchStepping() const {
  // Tested "5", "15" ... "95", then "10", "20" ... "100": the last checked wins.
  float v = 1.0f;
  for (int pass = 0; pass < 2; ++pass)
    for (int k = pass; k < 20; k += 2)
      if (On(m_pSRPatchSteppingButton[size_t(k)])) v = float(5 * (k + 1)) / 100.0f;
  return v;
}

int CSRPanel::GetSRSubPixel() const { return Index(m_pSRSubPixelButton); }
float CSRPanel::GetSRMaskedGrainIntensity() const { return Rel(m_pSRMaskedGrainSlider); }
int CSRPanel::IsSRMaskedGrainTexture() const { return On(m_pSRMaskedGrainTextureButton) ? 1 : 0; }
int CSRPanel::GetSRReflections() const { return Index(m_pSRReflectionsButton); }
int CSRPanel::IsSRReflectionsMod2Skip() const { return On(m_pSRReflectionsMod2SkipButton) ? 1 : 0; }
int CSRPanel::GetSRPatchAllowPerReflection() const { return On(m_pSRPatchAllowPerReflectionButton[1]) ? 1 : 0; }
int CSRPanel::GetSRPatchGaussPyramid() const { return Index(m_pSRPatchGaussPyramidButton); }

unsigned CSRPanel::GetSRBigPatternSize() const {
  static const unsigned kValues[14] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 4096, 16384};
  return Bits(m_pSRBigPatternSizeButton, kValues);
}

int CSRPanel::GetSRBigPatternGlobalStep() const {
  static const int kValues[4] = {1, 2, 3, 4};
  return Value(m_pSRBigPatternGlobalStepButton, kValues, 0);
}

int CSRPanel::GetSRBigPatternPixelVarMax() const {
  static const int kValues[4] = {63, 127, 255, 511};
  return Value(m_pSRBigPatternPixelVarMaxButton, kValues, 0);
}

int CSRPanel::GetSRBigPatternPixelVarMin() const { return Index(m_pSRBigPatternPixelVarMinButton); }
int CSRPanel::GetSRBigPatternPixelWeight() const { return On(m_pSRBigPatternPixelWeightButton[1]) ? 1 : 0; }

int CSRPanel::GetSRBigPatternBaseWeight() const {
  static const int kValues[5] = {0, 1, 2, 5, 10};
  return Value(m_pSRBigPatternBaseWeightButton, kValues, 0);
}

unsigned CSRPanel::GetSRBigPatternBlendMode() const {
  static const unsigned kValues[4] = {1, 2, 4, 8};
  return Bits(m_pSRBigPatternBlendModeButton, kValues);
}

unsigned CSRPanel::GetSRBigPatternImageType() const {
  static const unsigned kValues[3] = {1, 2, 4};
  return Bits(m_pSRBigPatternImageTypeButton, kValues);
}

int CSRPanel::GetSRSmoothing() const { return SRPanel::SmoothingFromPosition(Rel(m_pSRSmoothingSlider)); }
int CSRPanel::GetSRPrecision() const { return SRPanel::PrecisionFromPosition(Rel(m_pSRPrecisionSlider)); }
int CSRPanel::GetSRContours() const { return SRPanel::ContoursFromPosition(Rel(m_pSRContourSlider)); }
int CSRPanel::GetSRPatchMethod() const { return On(m_pSRPatchMethodDokumentButton) ? 1 : 0; }
int CSRPanel::GetSRPatchMask() const { return On(m_pSRPatchMaskButton[1]) ? 0xFC00 : 0xF800; }
int CSRPanel::GetSRPatchSoftness() const { return SRPanel::SoftnessFromPosition(Rel(m_pSRPatchSoftnessSlider)); }
int CSRPanel::GetSRColorNorm() const { return On(m_pSRColorNormButton[1]) ? 1 : 0; }
int CSRPanel::GetSRPatchSearch() const { return Index(m_pSRPatchSearchButton); }
float CSRPanel::GetSRArtifacts() const { return Rel(m_pSRArtifactsSlider); }
float CSRPanel::GetSRSharpness() const { return Rel(m_pSRSharpenSlider); }
int CSRPanel::GetSRSharpenOverdrive() const { return Index(m_pSRSharpenOverdriveButton); }
int CSRPanel::GetSRSharpenLocalKernel() const { return Index(m_pSRSharpenLocalKernelButton); }
float CSRPanel::GetSRMicroDetails() const { return Rel(m_pSRMicroDetailsSlider); }
float CSRPanel::GetSRBrightness() const { return Rel(m_pSRBrightnessSlider); }
float CSRPanel::GetSRColor() const { return Rel(m_pSRColorSlider); }
float CSRPanel::GetSRFractalGrain() const { return Rel(m_pSRFractalGrainSlider); }
int CSRPanel::GetSRGrainSpace() const { return Index(m_pSRGrainSpaceButton); }

unsigned CSRPanel::GetSRMaterials() const {
  unsigned v = 0;
  for (size_t i = 0; i < 8; ++i) {
    if (!m_pSRMaterialButton[i]) return 0;
    if (m_pSRMaterialButton[i]->isChecked()) v |= 1u << i;
  }
  return v;
}

double CSRPanel::memoryEstimateMB(int width, int height) const {
  return SRMemoryEstimate(snapshot(), width, height);
}

SSRPanelValues CSRPanel::snapshot() const {
  if (QThread::currentThread() == thread()) return ReadControls();
  std::lock_guard<std::mutex> lock(m_snapshotMutex);
  return m_storedSnapshot;
}

void CSRPanel::storeSnapshot() {
  if (QThread::currentThread() != thread()) return;
  const SSRPanelValues v = ReadControls();
  std::lock_guard<std::mutex> lock(m_snapshotMutex);
  m_storedSnapshot = v;
}

SSRPanelValues CSRPanel::ReadControls() const {
  SSRPanelValues v;
  v.fZoom = GetSRZoom();
  v.iDestWidth = m_pSRDestWidthSpinBox->value();
  v.fMicroDetails = GetSRMicroDetails();
  v.fBrightness = GetSRBrightness();
  v.fColor = GetSRColor();
  v.fArtifacts = GetSRArtifacts();
  v.fSharpness = GetSRSharpness();
  v.iSharpenLocalKernel = GetSRSharpenLocalKernel();
  v.iSharpenOverdrive = GetSRSharpenOverdrive();
  v.fMaskedGrainIntensity = GetSRMaskedGrainIntensity();
  v.iMaskedGrainTexture = IsSRMaskedGrainTexture();
  v.fFractalGrain = GetSRFractalGrain();
  v.iGrainSpace = GetSRGrainSpace();
  v.iMode = GetSRMode();
  v.iPatchCacheLength = GetSRPatchCacheLength();
  v.iPatchCacheMemorySize = GetSRPatchCacheMemorySize();
  v.iPatchCachePrecision = GetSRPatchCachePrecision();
  v.iPatchDeepSearch = GetSRPatchDeepSearch();
  v.iPatchType = GetSRPatchType();
  v.iPatchChannelFindDifference = GetSRPatchChannelFindDifference();
  v.fPatchChannelFindFactor = GetSRPatchChannelFindFactor();
  v.iDenoiseAlias = GetSRDenoiseAlias();
  v.fPatchDenoiseMax = GetSRPatchDenoiseMax();
  v.iQualityAlias = GetSRQualityAlias();
  v.iGammaAlias = GetSRGammaAlias();
  v.iGammaAdaptive = GetSRGammaAdaptive();
  v.iGammaAliasPatchStep = GetSRGammaAliasPatchStep();
  v.iAlias = GetSRAlias();
  v.iMultiExponent = GetSRMultiExponent();
  v.iSubPixel = GetSRSubPixel();
  v.iPrecision = GetSRPrecision();
  v.iSmoothing = GetSRSmoothing();
  v.iContours = GetSRContours();
  v.iPatchMask = GetSRPatchMask();
  v.iPatchMethod = GetSRPatchMethod();
  v.iPatchMethodMetricAlias = GetSRPatchMethodMetricAlias();
  v.iPatchSearch = GetSRPatchSearch();
  v.iColorNorm = GetSRColorNorm();
  v.iPatchSoftness = GetSRPatchSoftness();
  v.iReflections = GetSRReflections();
  v.iReflectionsMod2Skip = IsSRReflectionsMod2Skip();
  v.iPatchAllowPerReflection = GetSRPatchAllowPerReflection();
  v.iPatchGaussPyramid = GetSRPatchGaussPyramid();
  v.iPatchMetric = GetSRPatchMetric();
  v.iSearchMetric = GetSRSearchMetric();
  v.fPatchStepping = GetSRPatchStepping();
  v.uMaterials = GetSRMaterials();
  v.uBigPatternSize = GetSRBigPatternSize();
  v.iBigPatternGlobalStep = GetSRBigPatternGlobalStep();
  v.iBigPatternPixelVarMax = GetSRBigPatternPixelVarMax();
  v.iBigPatternPixelVarMin = GetSRBigPatternPixelVarMin();
  v.iBigPatternPixelWeight = GetSRBigPatternPixelWeight();
  v.iBigPatternBaseWeight = GetSRBigPatternBaseWeight();
  v.uBigPatternBlendMode = GetSRBigPatternBlendMode();
  v.uBigPatternImageType = GetSRBigPatternImageType();
  v.iSplitView = GetSRSplitView();
  v.strPresetName = GetSRPresetName();
  return v;
}

// --- State rules --------------------------------------------------------------------

void CSRPanel::UpdateSRWidgetsEnabled() {
  int W = 0, H = 0;
  m_pHost->currentImageSize(&W, &H);
  const int target = m_pSRDestWidthSpinBox->value();
  const bool enable = !(target < W);
  std::vector<QWidget*> widgets{m_pSRPatchCacheLengthComboBox,
                                m_pSRPatchCacheMemorySize5BitButton,
                                m_pSRPatchCacheMemorySize6BitButton,
                                m_pSRPatchCacheMemorySize7BitButton,
                                m_pSRPatchCacheMemoryFlushButton,
                                m_pSRPatchCacheMemorySaveButton,
                                m_pSRPatchCacheMemoryClearButton,
                                m_pSRPresetComboBox,
                                m_pSRAdvancedComboBox,
                                m_pSRContourSlider,
                                m_pSRPrecisionSlider,
                                m_pSRSmoothingSlider,
                                m_pSRLoadTrainImageButton,
                                m_pSRModeColorButton,
                                m_pSRModeMonoButton,
                                m_pSRMaskedGrainSlider,
                                m_pSRMaskedGrainTextureButton};
  for (QPushButton* b : m_pSRPatchCachePrecisionButton) widgets.push_back(b);
  for (QPushButton* b : m_pSRMaterialButton) widgets.push_back(b);
  for (QPushButton* b : m_pSRGammaAliasButton) widgets.push_back(b);
  for (int i = 0; i < 3; ++i) widgets.push_back(m_pSRSubPixelButton[size_t(i)]);
  for (QPushButton* b : m_pSRMaskedGrainMaterialButton) widgets.push_back(b);
  for (QPushButton* b : m_pSRSharpenOverdriveButton) widgets.push_back(b);
  for (QWidget* w : widgets) w->setEnabled(enable);

  const int src = m_pSRSourceWidthSpinBox->value();
  const int targets[6] = {src / 2, src * 2, src * 3, src * 4, src * 6, src * 8};
  for (size_t i = 0; i < 6; ++i) m_pSRZoomSizeButton[i]->setChecked(target == targets[i]);
}

float CSRPanel::GetSRPresetZoomFactor() const {
  if (m_pSRZoomPresetComboBox->currentIndex() < 0) return 0.0f;
  int W = 0, H = 0;
  m_pHost->currentImageSize(&W, &H);
  const int dpi = m_pHost->hasSeries() ? m_pHost->sourceDpi() : 0;
  return SRPanel::PresetZoomPosition(m_pSRZoomPresetComboBox->currentData().toInt(), dpi, W, H);
}

void CSRPanel::UpdateSRMegapixelLabel() {
  int W = 0, H = 0;
  m_pHost->currentImageSize(&W, &H);
  const double z = GetSRZoom();
  m_pSRSourceMegapixelLabel->setText(QString::asprintf("%7.2f ", double(W) * double(H) / 1e6) + T("SR Megapixel"));
  m_pSRDestMegapixelLabel->setText(QString::asprintf("%7.2f ", (double(W) * z) * (double(H) * z) / 1e6) +
                                   T("SR Megapixel"));
}

QString CSRPanel::GetSRPresetName() const { return m_pSRPresetComboBox->currentText(); }

void CSRPanel::UpdateSRDefaultButtonState() {
  m_pSRDefaultButton->setEnabled(!(m_pSRPresetComboBox->currentIndex() == 7 &&
                                   m_pSRAdvancedComboBox->currentIndex() == 2 &&
                                   m_pSRFotoSettingsComboBox->currentIndex() == 3));
}

void CSRPanel::ResetSRChangedFlags() {
  m_bSRZoomChanged = m_bSRQualityChanged = m_bSRAdvancedChanged = false;
  m_bSRFotoSettingsChanged = m_bSRMaterialsChanged = m_bSRTrainImagesChanged = false;
}

void CSRPanel::UpdateSRTrainImagesLabel() {
  int n = 0;
  for (int i = 0; i < SRPanel::kTrainSlots; ++i) n += MP_SR_IsTrainImageLoaded(uint32_t(i)) ? 1 : 0;
  m_pSRLoadTrainImageButton->setVisible(n < SRPanel::kTrainSlots);
  m_pSRTrainImagesLabel->setText(T("SR Trainingsbilder") + QString::asprintf(" (%d/%d)", n, SRPanel::kTrainSlots));
}

static void Fold(QPushButton* plus, std::initializer_list<QWidget*> widgets) {
  const bool open = plus->isChecked();
  plus->setText(open ? QStringLiteral("-") : QStringLiteral("+"));
  for (QWidget* w : widgets)
    if (w) w->setVisible(open);
}

void CSRPanel::SetSRFormatPlusButtonState() {
  Fold(m_pSRFormatPlusButton,
       {m_pSRFormatSeparator, m_pSRDpiLabel, m_pSRSourceDpiSpinBox, m_pSRCMLabel, m_pSRCMWidthSpinBox,
        m_pSRCMXLabel, m_pSRCMHeightSpinBox, m_pSRMMLabel, m_pSRMMWidthSpinBox, m_pSRMMXLabel,
        m_pSRMMHeightSpinBox, m_pSRZollLabel, m_pSRZollWidthSpinBox, m_pSRZollXLabel, m_pSRZollHeightSpinBox,
        m_pSRPicaLabel, m_pSRPicaWidthSpinBox, m_pSRPicaXLabel, m_pSRPicaHeightSpinBox});
}

void CSRPanel::SRModePlusButtonClicked() {
  Fold(m_pSRModePlusButton, {m_pSRModeColorButton, m_pSRModeMonoButton});
}

void CSRPanel::SetSRAdvancedPlusButtonState() {
  Fold(m_pSRAdvancedPlusButton, {m_pSRSmoothingSlider, m_pSRContourSlider, m_pSRPrecisionSlider});
}

void CSRPanel::SetSRPatchMethodPlusButtonState() {
  Fold(m_pSRPatchMethodPlusButton,
       {m_pSRPatchSoftnessSlider, m_pSRColorNormLabel, m_pSRColorNormButton[0], m_pSRColorNormButton[1]});
  SRAssistButtonClicked();
}

void CSRPanel::SetSRFotoSettingsPlusButtonState() {
  Fold(m_pSRFotoSettingsPlusButton,
       {m_pSRArtifactsSlider, m_pSRMicroDetailsSlider, m_pSRSharpenSlider, m_pSRGrainSpaceButton[0],
        m_pSRGrainSpaceButton[1], m_pSRGrainSpaceButton[2], m_pSRFotoSpacerLabel1, m_pSRFotoSpacerLabel2,
        m_pSRBrightnessSlider, m_pSRColorSlider, m_pSRFractalGrainSlider});
  for (QPushButton* b : m_pSRSharpenLocalKernelButton) b->hide();
  SRAssistButtonClicked();
}

void CSRPanel::SRTrainImageShowButtonClicked() {
  for (size_t i = 0; i < 10; ++i) {
    if (sender() != m_pSRTrainImageShowButton[i]) continue;
    Fold(m_pSRTrainImageShowButton[i], {m_pSRTrainImageLabel[i]});
  }
}

void CSRPanel::SRSplitButtonClicked() {
  auto* b = qobject_cast<QPushButton*>(sender());
  for (size_t i = 0; i < 3; ++i) {
    if (b != m_pSRSplitButton[i] || !b->isChecked()) continue;
    for (size_t j = 0; j < 3; ++j)
      if (j != i) m_pSRSplitButton[j]->setChecked(false);
  }
}

static void KeepPair(QObject* sender, const std::array<QPushButton*, 2>& pair) {
  for (size_t i = 0; i < 2; ++i)
    if (sender == pair[i]) {
      pair[i]->setChecked(true);
      pair[1 - i]->setChecked(false);
    }
}

void CSRPanel::SRPatchMaskButtonClicked() { KeepPair(sender(), m_pSRPatchMaskButton); }
void CSRPanel::SRColorNormButtonClicked() { KeepPair(sender(), m_pSRColorNormButton); }

void CSRPanel::SRPatchCacheAreaUpdate() {
  const bool open = m_pSRPatchCachePlusButton->isChecked();
  m_pSRPatchCachePlusButton->setText(open ? QStringLiteral("-") : QStringLiteral("+"));
  m_pSRPatchCacheResetButton->setVisible(open);
  m_pSRPatchCacheLengthComboBox->setVisible(open);
  m_pSRPatchCacheResetButton->setEnabled(
      !(m_pSRPatchCacheLengthComboBox->currentIndex() == 1 && m_pSRPatchCachePrecisionButton[3]->isChecked()));
  for (QPushButton* b : {m_pSRPatchCacheMemorySize5BitButton, m_pSRPatchCacheMemorySize6BitButton,
                         m_pSRPatchCacheMemorySize7BitButton, m_pSRPatchCacheMemoryFlushButton,
                         m_pSRPatchCacheMemorySaveButton, m_pSRPatchCacheMemoryClearButton})
    b->hide();
  const bool precision = open && m_pSRPatchCacheLengthComboBox->currentIndex() != 0;
  for (QPushButton* b : m_pSRPatchCachePrecisionButton) b->setVisible(precision);
}

void CSRPanel::SRResetPatchCache() {
  m_pSRPatchCacheLengthComboBox->SetCurrentIndex(1, true);
  m_pSRPatchCacheMemorySize5BitButton->setChecked(false);
  m_pSRPatchCacheMemorySize6BitButton->setChecked(true);
  m_pSRPatchCacheMemorySize7BitButton->setChecked(false);
  for (size_t i = 0; i < 5; ++i) m_pSRPatchCachePrecisionButton[i]->setChecked(i == 3);
}

void CSRPanel::SRPatchCacheMemoryClearButtonClicked() { MP_SR_FreePatchCache(); }

bool CSRPanel::GetSRPatchCacheMemoryFlushButtonActive() const {
  return m_pSRPatchCacheMemoryFlushButton->isChecked();
}

void CSRPanel::SRSaveButtonClicked() { m_pHost->saveResult(); }
void CSRPanel::SRBatchButtonClicked() { m_pHost->batchProcessing(); }
