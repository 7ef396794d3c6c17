#include "windows/rawdevelopment/raw_development_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/align_params.h"
#include "formats/raw_development_ini.h"
#include "core/engine.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "image/image_stats.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/messagebox.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"
#include "windows/hdroperator/hdr_operator_dock.h"
#include "series/exposure_series.h"
#include "series/raw_profiles.h"
#include "series/raw_value_tables.h"
#include "views/option_previews.h"
#include "core/settings_file.h"

namespace {

QString Tr(const char* key) { return QCoreApplication::translate("HDRRAWDevelopmentWindow", key); }

QString Tip(const char* key) { return GUI::ToolTip("HDRRAWDevelopmentWindow", key); }

bool g_bProfileHintShown = false;

bool OnGuiThread() {
  return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* text, const char* tip) {
  auto* box = new QCheckBox(Tr(text), parent);
  box->setToolTip(Tip(tip));
  return box;
}

QGroupBox* MakeGroup(QWidget* parent, const char* title, bool checkable, const char* tip, int width) {
  auto* group = new QGroupBox(Tr(title), parent);
  group->setCheckable(checkable);
  group->setToolTip(Tip(tip));
  group->setFixedWidth(width);
  return group;
}

HDRSlider* MakeSlider(QWidget* parent, const char* title, const char* low, const char* high, const char* unit,
                      int min, int max, const char* stops, const char* tip) {
  auto* s = new HDRSlider(parent, Tr(title), Tr(low), Tr(high), QLatin1String(unit), min, max, 5, 1, false,
                          QLatin1String(stops), false, 1);
  s->setToolTip(Tip(tip));
  return s;
}

QPushButton* MakeQualityButton(QWidget* parent, const char* text, const char* tip, bool large) {
  auto* b = new QPushButton(Tr(text), parent);
  b->setCheckable(true);
  b->setFixedHeight(large ? 32 : 22);
  b->setToolTip(Tip(tip));
  b->hide();  // a child of the window, placed in no section
  return b;
}

// A combo box index from the options file: kept only when the box has it.
void SetStoredIndex(const CRawDevelopmentIni& ini, const char* key, QComboBox* box) {
  const std::optional<int> index = ini.index(QLatin1String(key));
  if (index && *index < box->count()) box->setCurrentIndex(*index);
}

struct SPreset {
  const char* text;
  int kelvin;
};
constexpr SPreset kWhiteBalancePresets[] = {{"automatisch", -1},
                                            {"Kerzenschein", 1500},
                                            {"Glühbirne 60 Watt", 2680},
                                            {"Glühbirne 100 Watt", 2800},
                                            {"Glühbirne 200 Watt", 3000},
                                            {"Halogenlampe", 3200},
                                            {"Leuchtstofflampe", 4000},
                                            {"Morgen-/Abendsonne", 5000},
                                            {"Vor-/Nachmittagssonne", 5500},
                                            {"Mittagssonne", 5700},
                                            {"bedeckter Himmel", 7000},
                                            {"Nebel", 8000},
                                            {"Blauer Himmel (Schatten)", 9000},
                                            {"nördliches Himmelslicht", 15000}};

}  // namespace

// --- The white-balance widgets ---------------------------------------------------------

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  Q_EMIT valueSelected(float(event->position().x()) / float(width()) * 15500.0f + 1000.0f);
}

void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent* event) {
  QLabel::mouseMoveEvent(event);
  Q_EMIT valueSelected(float(event->position().x()) / float(width()) * 15500.0f + 1000.0f);
}

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent* event) {
  GUI::CSpinBox::focusInEvent(event);
  Q_EMIT gotFocus();
}

// --- Construction ---------------------------------------------------------------------

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent, const QString& home)
    : IRawDevelopmentWindow(parent), m_sHome(home.isEmpty() ? QDir::homePath() : home) {
  setObjectName(QStringLiteral("m_pRAWDevelopmentWindow"));
  m_fWhiteBalanceTemperature = -1.0f;
  initLayout(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint,
             true);
  setWindowIcon(QIcon::fromTheme(QStringLiteral("rawdevelopment")));
  setWindowTitle(Tr("RAW-Entwicklung vexo"));
  m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
  const bool large = MP_UI_GetScreenWidth() >= 3264 || MP_UI_GetScreenHeight() >= 1836;
  m_iGroupWidth = large ? 650 : 550;

  auto* outer = new QVBoxLayout();
  m_pMainLayout->addLayout(outer);
  auto* typeRow = new QHBoxLayout();
  outer->addLayout(typeRow);
  buildImageType(typeRow);
  auto* columns = new QHBoxLayout();
  outer->addLayout(columns);
  auto* left = new QVBoxLayout();
  auto* right = new QVBoxLayout();
  left->setAlignment(Qt::AlignTop);
  right->setAlignment(Qt::AlignTop);
  columns->addLayout(left);
  columns->addLayout(right);
  buildLeftColumn(left);
  buildRightColumn(right);
  auto* label = new QLabel(Tr("RAW Development label text"), this);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setFixedWidth(m_iGroupWidth);
  outer->addWidget(label, 0, Qt::AlignHCenter);
  buildBottomRow(outer);

  connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
  connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
          qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
  connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this,
          &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
  connect(m_pWhiteBalanceLabel, &HDRWhiteBalanceLabel::valueSelected, this,
          qOverload<f32>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
  connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
          &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
  connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
          &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);

  defaultClicked();
  adjustSize();
  m_pConfirmButton->setFocus();
  createInfoPanel();
  loadSettings(QStringLiteral("rawdev"));
}

// The widgets go after this destructor; what they signal on the way (the
// spin box finishes its editing when it loses the focus) reaches no slot.
HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow() {
  for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
}

void HDRRAWDevelopmentWindow::buildImageType(QLayout* row) {
  const bool large = m_iGroupWidth > 550;
  m_pImageTypeGroupBox = MakeGroup(this, "ImageType", false, "Tooltip Groupbox ImageType", m_iGroupWidth);
  auto* layout = new QHBoxLayout(m_pImageTypeGroupBox);
  layout->setSpacing(3);
  struct SType {
    const char* icon;
    const char* tip;
  };
  static constexpr SType kTypes[] = {{"ImageType_01_Landschaft", "Tooltip ImageType Landschaft"},
                                     {"ImageType_02_Architektur", "Tooltip ImageType Architektur"},
                                     {"ImageType_03_Nachtaufnahme", "Tooltip ImageType Nachtaufnahme"},
                                     {"ImageType_04_Portrait", "Tooltip ImageType Portrait"},
                                     {"ImageType_05_Gewoelbe", "Tooltip ImageType alteGewölbe"},
                                     {"ImageType_06_Innenraum", "Tooltip ImageType Innenaufnahmen"},
                                     {"ImageType_07_Botanik", "Tooltip ImageType Botanik"},
                                     {"ImageType_08_Gewaesser", "Tooltip ImageType Gewaesser"},
                                     {"ImageType_09_Makroaufnahme", "Tooltip ImageType Makroaufnahme"}};
  for (int i = 0; i < 9; ++i) {
    auto* b =
        new GUI::CPushButton(QIcon::fromTheme(QLatin1String(kTypes[i].icon)), QString(), m_pImageTypeGroupBox);
    b->setObjectName(QStringLiteral("Typ%1Button").arg(i + 1));
    b->setCheckable(true);
    b->setFixedSize(44, large ? 42 : 34);
    b->setToolTip(Tip(kTypes[i].tip));
    connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
    layout->addWidget(b);
    if (i == 2 || i == 6 || i == 7) b->hide();
    m_pTypButtons[size_t(i)] = b;
  }
  row->addWidget(m_pImageTypeGroupBox);
  m_pImageTypeGroupBox->setVisible(false);
}

void HDRRAWDevelopmentWindow::buildLeftColumn(QLayout* column) {
  const bool large = m_iGroupWidth > 550;
  const int fieldHeight = large ? 34 : 26;

  // Calibration frames.
  m_pFramesGroupBox = MakeGroup(this, "Korrekturbilder", true, "RAW Korrekturbilder Groupbox", m_iGroupWidth);
  auto* frames = new QGridLayout(m_pFramesGroupBox);
  auto frameRow = [&](int row, const char* text, GUI::CLineEdit** edit, const char* editTip, QPushButton** button,
                      const char* buttonTip, void (HDRRAWDevelopmentWindow::*slot)()) {
    auto* label = new QLabel(Tr(text), m_pFramesGroupBox);
    label->setFixedWidth(80);
    *edit = new GUI::CLineEdit(0, QString(), m_pFramesGroupBox);
    (*edit)->setAlignment(Qt::AlignCenter);
    (*edit)->setFixedSize(large ? 460 : 360, fieldHeight);
    (*edit)->setContextMenuPolicy(Qt::NoContextMenu);
    (*edit)->setToolTip(Tip(editTip));
    *button = new QPushButton(QStringLiteral("..."), m_pFramesGroupBox);
    (*button)->setFixedSize(60, fieldHeight);
    (*button)->setToolTip(Tip(buttonTip));
    (*button)->setAutoDefault(false);
    connect(*button, &QPushButton::clicked, this, slot);
    frames->addWidget(label, row, 0);
    frames->addWidget(*edit, row, 1);
    frames->addWidget(*button, row, 2);
  };
  frameRow(0, "Darkframe:", &m_pFramesDarkLineEdit, "Tooltip DarkFramePath LineEdit", &m_pFramesDarkButton,
           "Tooltip DarkFrame PathSelect", &HDRRAWDevelopmentWindow::darkFramePathSelected);
  frameRow(1, "Flatframe:", &m_pFramesFlatLineEdit, "Tooltip FlatFramePath LineEdit", &m_pFramesFlatButton,
           "Tooltip FlatFrame PathSelect", &HDRRAWDevelopmentWindow::flatFramePathSelected);
  column->addWidget(m_pFramesGroupBox);

  // Scaling (hidden).
  m_pScaleGroupBox = MakeGroup(this, "Skalierung", false, "RAW Skalierung Groupbox", m_iGroupWidth);
  auto* scale = new QVBoxLayout(m_pScaleGroupBox);
  auto* scaleRow = new QHBoxLayout();
  scale->addLayout(scaleRow);
  m_pScaleSpinBox = new GUI::CDoubleSpinBox(m_pScaleGroupBox);
  m_pScaleSpinBox->setDecimals(0);
  m_pScaleSpinBox->setRange(10, 900);
  m_pScaleSpinBox->setSingleStep(10);
  m_pScaleSpinBox->setAccelerated(true);
  m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
  m_pScaleSpinBox->setFixedSize(80, large ? 32 : 24);
  m_pScaleSpinBox->setToolTip(Tip("RAW Skalierung Spinbox"));
  scaleRow->addWidget(m_pScaleSpinBox);
  m_pScaleComboBox = new GUI::CComboBox(m_pScaleGroupBox, false);
  for (const char* item : {"1st order BSpline", "bilinear", "cubic bspline", "cubic", "O-Spline", "sinc filter"})
    m_pScaleComboBox->addItem(Tr(item));
  m_pScaleComboBox->setMaxVisibleItems(6);
  m_pScaleComboBox->setFixedWidth(large ? 525 : 425);
  m_pScaleComboBox->setToolTip(Tip("RAW Skalierung Methode"));
  scaleRow->addWidget(m_pScaleComboBox);
  auto sizeButton = [&](const char* text, const char* tip) {
    auto* b = new QPushButton(Tr(text), m_pScaleGroupBox);
    b->setToolTip(Tip(tip));
    b->setAutoDefault(false);
    GUI::StyleManager().setGreenButtonStyleSheet(b);
    connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::scaleSizeButtonClicked);
    scaleRow->addWidget(b);
    b->hide();
    return b;
  };
  m_pScaleSizeOffButton = sizeButton("Original", "Tooltip Scale SizeAus Button");
  m_pScaleSizeSDButton = sizeButton("720p", "Tooltip Scale SizeSD Button");
  m_pScaleSizeHDButton = sizeButton("1080p", "Tooltip Scale SizeHD Button");
  m_pScaleSizeUHDButton = sizeButton("2160p", "Tooltip Scale SizeUHD Button");
  m_pScaleSizeUHD2Button = sizeButton("4320p", "Tooltip Scale SizeUHD2 Button");
  auto* fixedRow = new QHBoxLayout();
  scale->addLayout(fixedRow);
  fixedRow->addStretch();
  auto pixelField = [&](const char* tip) {
    auto* box = new GUI::CSpinBox(m_pScaleGroupBox);
    box->setRange(32, 20000);
    box->setSuffix(QStringLiteral(" ") + Tr("Pixel"));
    box->setFixedWidth(100);
    box->setStyleSheet(QStringLiteral(
        "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }"));
    box->setToolTip(Tip(tip));
    return box;
  };
  m_pScaleWidthCheckBox = MakeCheckBox(m_pScaleGroupBox, "Feste Breite:", "tooltip RAW FesteBreite Checkbox");
  m_pScaleWidthSpinBox = pixelField("RAW FesteBreite Spinbox");
  m_pScaleHeightCheckBox = MakeCheckBox(m_pScaleGroupBox, "Feste Hoehe:", "tooltip RAW FesteHoehe Checkbox");
  m_pScaleHeightSpinBox = pixelField("RAW FesteHoehe Spinbox");
  connect(m_pScaleWidthCheckBox, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::scaleCheckBoxToggled);
  connect(m_pScaleHeightCheckBox, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::scaleCheckBoxToggled);
  fixedRow->addWidget(m_pScaleWidthCheckBox);
  fixedRow->addWidget(m_pScaleWidthSpinBox);
  auto* gap = new QLabel(m_pScaleGroupBox);
  gap->setFixedWidth(large ? 54 : 34);
  fixedRow->addWidget(gap);
  fixedRow->addWidget(m_pScaleHeightCheckBox);
  fixedRow->addWidget(m_pScaleHeightSpinBox);
  column->addWidget(m_pScaleGroupBox);
  m_pScaleGroupBox->setVisible(false);

  // Colour space.
  m_pColorspaceGroupBox = MakeGroup(this, "Farbraum", true, "RAW Farbraum Groupbox", m_iGroupWidth);
  auto* colour = new QVBoxLayout(m_pColorspaceGroupBox);
  m_pColorspaceComboBox = new GUI::CComboBox(m_pColorspaceGroupBox, false);
  for (const char* item :
       {"Colorspace sRGB", "Colorspace Adobe RGB", "Colorspace ProPhoto RGB", "Colorspace Apple RGB",
        "Colorspace Best RGB", "Colorspace Wide Gamut RGB", "Colorspace Colormatch RGB", "Colorspace NTSC RGB",
        "Colorspace PAL/SECAM RGB", "Colorspace Beta RGB", "Colorspace Bruce RGB", "Colorspace CIE RGB",
        "Colorspace Don RGB 4", "Colorspace ECI RGB", "Colorspace Ekta Space PS5", "Colorspace SMPTE-C RGB"})
    m_pColorspaceComboBox->addItem(Tr(item));
  m_pColorspaceComboBox->setFixedWidth(large ? 630 : 530);
  m_pColorspaceComboBox->setMaxVisibleItems(24);
  m_pColorspaceComboBox->setToolTip(Tip("RAW Farbraum"));
  colour->addWidget(m_pColorspaceComboBox);
  column->addWidget(m_pColorspaceGroupBox);

  // White balance.
  m_pWhiteBalanceGroupBox = MakeGroup(this, "Weißabgleich", true, "RAW WhiteBalance Groupbox", m_iGroupWidth);
  auto* balance = new QVBoxLayout(m_pWhiteBalanceGroupBox);
  m_pWhiteBalanceListWidget = new QListWidget(m_pWhiteBalanceGroupBox);
  m_pWhiteBalanceListWidget->setFixedHeight(250);
  m_pWhiteBalanceListWidget->setToolTip(Tip("RAW WhiteBalance Listbox"));
  auto addRow = [&](const QString& text, int kelvin) {
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, kelvin);
    m_pWhiteBalanceListWidget->addItem(item);
    return item;
  };
  for (const SPreset& p : kWhiteBalancePresets) addRow(Tr(p.text), p.kelvin);
  addRow(QStringLiteral("###invisible###"), 0)->setHidden(true);
  for (int row = 1; row < m_pWhiteBalanceListWidget->count(); ++row) {
    QListWidgetItem* item = m_pWhiteBalanceListWidget->item(row);
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_GetWhiteValueFromTemperature(float(item->data(Qt::UserRole).toInt()), &r, &g, &b);
    item->setBackground(QColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f), 64));
  }
  balance->addWidget(m_pWhiteBalanceListWidget);
  auto* barArea = new QWidget(m_pWhiteBalanceGroupBox);
  barArea->setStyleSheet(QStringLiteral("background-color: transparent;"));
  barArea->setFixedHeight(75);
  auto* grid = new QGridLayout(barArea);
  auto* minimum = new QLabel(QStringLiteral("%1K").arg(1000), barArea);
  minimum->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* caption = new QLabel(Tr("Farbtemperatur") + QLatin1Char(' '), barArea);
  caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  caption->setMinimumWidth(100);
  m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(barArea);
  m_pWhiteBalanceSpinBox->setRange(1000, 16500);
  m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
  m_pWhiteBalanceSpinBox->setFixedWidth(large ? 70 : 50);
  m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
  m_pWhiteBalanceSpinBox->setToolTip(Tip("RAW WhiteBalance Temperatur Slider"));
  auto* maximum = new QLabel(QStringLiteral("%1K").arg(16500), barArea);
  maximum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_pWhiteBalanceLabel = new HDRWhiteBalanceLabel(barArea);
  m_pWhiteBalanceLabel->setScaledContents(true);
  m_pWhiteBalanceLabel->setFixedSize(m_iGroupWidth - 40, 30);
  m_pWhiteBalanceLabel->setStyleSheet(
      QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
  grid->addWidget(minimum, 0, 0);
  grid->addWidget(caption, 0, 1);
  grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2);
  grid->addWidget(maximum, 0, 3);
  grid->addWidget(m_pWhiteBalanceLabel, 1, 0, 1, 4);
  balance->addWidget(barArea);
  column->addWidget(m_pWhiteBalanceGroupBox);

  // RAW options and profile.
  m_pRAWOptionsGroupBox = MakeGroup(this, "RAW-Optionen", false, "RAW Optionen Groupbox", m_iGroupWidth);
  auto* options = new QVBoxLayout(m_pRAWOptionsGroupBox);
  options->setSpacing(4);
  m_pRAWNormalizeCheckBox =
      MakeCheckBox(m_pRAWOptionsGroupBox, "automatische Farb-Normalisierung", "tooltip RAW auto-Normalize ");
  m_pRAWjpgprvlumCheckBox =
      MakeCheckBox(m_pRAWOptionsGroupBox, "Kameradislay Anpassung", "tooltip RAW ajpgprvlum");
  m_pRAWOptimizeCheckBox =
      MakeCheckBox(m_pRAWOptionsGroupBox, "automatische Optimieren", "tooltip RAW auto-Optimize ");
  m_pOrientationCheckBox =
      MakeCheckBox(m_pRAWOptionsGroupBox, "automatische Drehung", "RAW Exif Orientation Automatic Rotate");
  for (QCheckBox* box :
       {m_pRAWNormalizeCheckBox, m_pRAWjpgprvlumCheckBox, m_pRAWOptimizeCheckBox, m_pOrientationCheckBox})
    options->addWidget(box);
  options->addWidget(new QLabel(Tr("RAW Profil"), m_pRAWOptionsGroupBox));
  SetRAWProfileSelectedName(QString());
  m_pRAWProfileComboBox = new GUI::CComboBox(m_pRAWOptionsGroupBox, false);
  m_pRAWProfileComboBox->setFixedSize(large ? 620 : 520, large ? 32 : 24);
  m_pRAWProfileComboBox->setMaxVisibleItems(30);
  m_pRAWProfileComboBox->setToolTip(Tip("RAW Profile Combobox"));
  m_pRAWProfileComboBox->addItem(Tr("kein RAW Profil ausgewaehlt"));
  connect(m_pRAWProfileComboBox, &QComboBox::currentIndexChanged, this,
          &HDRRAWDevelopmentWindow::RAWProfileComboBoxChanged);
  options->addWidget(m_pRAWProfileComboBox);
  column->addWidget(m_pRAWOptionsGroupBox);
}

void HDRRAWDevelopmentWindow::buildRightColumn(QLayout* column) {
  const bool large = m_iGroupWidth > 550;

  // Denoising.
  m_pDenoiseGroupBox = MakeGroup(this, "Entrauschen", true, "RAW DeNoise Groupbox", m_iGroupWidth);
  auto* denoise = new QVBoxLayout(m_pDenoiseGroupBox);
  m_pDenoiseQualityButtons = {MakeQualityButton(this, "Qualität normal", "Tooltip DeNoise Quality normal", large),
                              MakeQualityButton(this, "Qualität hoch", "Tooltip DeNoise Quality hoch", large),
                              MakeQualityButton(this, "Qualität ultra", "Tooltip DeNoise Quality ultra", large)};
  m_pDenoiseQualityButtons[0]->setChecked(true);
  for (QPushButton* b : m_pDenoiseQualityButtons)
    connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
  m_pDenoiseSlider =
      MakeSlider(m_pDenoiseGroupBox, "Schärfe", "scharf", "weich", "%", 1, 100, "", "RAW DeNoise Slider Schärfe");
  m_pDenoiseSlider->setDefaultValue(25);
  m_pDenoiseDarkCheckBox =
      MakeCheckBox(m_pDenoiseGroupBox, "dunkle Bilder stärker entrauschen", "RAW DeNoise dunklere Bilder");
  m_pDenoiseHotPixelCheckBox = MakeCheckBox(m_pDenoiseGroupBox, "Hotpixel korrigieren", "RAW DeNoise HotPixel");
  denoise->addWidget(m_pDenoiseSlider);
  denoise->addWidget(m_pDenoiseDarkCheckBox);
  denoise->addWidget(m_pDenoiseHotPixelCheckBox);
  column->addWidget(m_pDenoiseGroupBox);
  m_pDenoiseGroupBox->setVisible(false);

  // Exposure optimisation.
  m_pOptimizeGroupBox =
      MakeGroup(this, "Optimierung der Belichtung", true, "RAW Optimize Groupbox", m_iGroupWidth);
  auto* optimize = new QVBoxLayout(m_pOptimizeGroupBox);
  m_pOptimizeExposureCheckBox =
      MakeCheckBox(m_pOptimizeGroupBox, "Belichtung optimieren", "RAW Optimize Belichtung optimieren");
  m_pOptimizeDarkGreyCheckBox =
      MakeCheckBox(m_pOptimizeGroupBox, "dunkle Bereiche farblich optimieren", "RAW Optimize Darkgrey");
  m_pOptimizeLightsCheckBox =
      MakeCheckBox(m_pOptimizeGroupBox, "Details in Lichtern extrahieren", "RAW Optimize Lights");
  m_pOptimizeUseSensorDataCheckBox =
      MakeCheckBox(m_pOptimizeGroupBox, "original Sensordaten verwenden (RAW)", "RAW Optimize SensorData");
  for (QCheckBox* box : {m_pOptimizeExposureCheckBox, m_pOptimizeDarkGreyCheckBox, m_pOptimizeLightsCheckBox,
                         m_pOptimizeUseSensorDataCheckBox})
    optimize->addWidget(box);
  column->addWidget(m_pOptimizeGroupBox);
  m_pOptimizeGroupBox->setVisible(false);

  // Alignment.
  m_pAlignmentGroupBox = MakeGroup(this, "Ausrichtung", true, "RAW Alignment Groupbox", m_iGroupWidth);
  auto* align = new QVBoxLayout(m_pAlignmentGroupBox);
  m_pAlignmentQualityButtons = {
      MakeQualityButton(this, "Qualität schnell", "Tooltip Align Quality low", large),
      MakeQualityButton(this, "Qualität normal", "Tooltip Align Quality normal", large),
      MakeQualityButton(this, "Qualität hoch", "Tooltip Align Quality high", large),
      MakeQualityButton(this, "Qualität ultra", "Tooltip Align Quality Ultra", large),
      MakeQualityButton(this, "Qualität ultra PLUS", "Tooltip Align Quality Ultra plus", large)};
  m_pAlignmentQualityButtons[1]->setChecked(true);
  for (QPushButton* b : m_pAlignmentQualityButtons)
    connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::alignQualityClicked);
  m_pAlignmentMTBsizeComboBox = new GUI::CComboBox(this, false);
  for (const char* item : {"MTB Size 2", "MTB Size 4", "MTB Size 6"})
    m_pAlignmentMTBsizeComboBox->addItem(Tr(item));
  m_pAlignmentMTBsizeComboBox->setToolTip(Tip("RAW tooltip Ausrichtung MTBsize"));
  m_pAlignmentMTBsizeComboBox->hide();
  m_pAlignmentAutoCropCheckBox = MakeCheckBox(
      m_pAlignmentGroupBox, "automatischer Beschnitt ausgerichteter Bilder", "RAW automatischer Beschnitt");
  m_pAlignmentReduceArtifactsComboBox = new GUI::CComboBox(this, false);
  for (const char* item :
       {"Interpolation keine", "Interpolation linear", "Interpolation quadratisch", "Interpolation kubisch",
        "Interpolation S-Kurve", "Interpolation S-Kurve quadratisch", "Interpolation S-Kurve kubisch"})
    m_pAlignmentReduceArtifactsComboBox->addItem(Tr(item));
  m_pAlignmentReduceArtifactsComboBox->setToolTip(Tip("RAW tooltip Ausrichtungsartefakte reduzieren"));
  m_pAlignmentReduceArtifactsComboBox->hide();
  m_pAlignmentDisplacementCheckBox =
      MakeCheckBox(m_pAlignmentGroupBox, "Verschiebung korrigieren", "RAW Align Verschiebung");
  m_pAlignmentRotateCheckBox =
      MakeCheckBox(m_pAlignmentGroupBox, "Kamerarotation korrigieren", "RAW Align Rotate");
  m_pAlignmentZoomCheckBox = MakeCheckBox(m_pAlignmentGroupBox, "Kamerazoom korrigieren", "RAW Align Zoom");
  m_pAlignmentDetailCheckBox =
      MakeCheckBox(m_pAlignmentGroupBox, "Bewegung/ Scherung/ Drehung korrigieren", "RAW Align Ghosting/Details");
  m_pAlignmentMicroDetailsCheckBox =
      MakeCheckBox(m_pAlignmentGroupBox, "Mikrodetails korrigieren", "RAW Align Mikrodetails");
  m_pAlignmentPrecisionSlider = MakeSlider(m_pAlignmentGroupBox, "Genauigkeit", "gering", "hoch", "%", 1, 100, "",
                                           "RAW Align Genauigkeit Slider");
  m_pAlignmentPrecisionSlider->setRelativeDefaultValue(0.5f);
  m_pAlignmentSearchRadiusSlider = MakeSlider(m_pAlignmentGroupBox, "Suchradius", "gering", "hoch", "px", 0, 100,
                                              "", "RAW Align Suchradius Slider");
  m_pAlignmentSearchRadiusSlider->setRelativeDefaultValue(0.5f);
  m_pAlignmentAlignGeneticCheckBox =
      MakeCheckBox(m_pAlignmentGroupBox, "genetischen Algorithmus verwenden", "RAW genetischer Algorithmus");
  auto spacer = [&] {
    auto* w = new QWidget(m_pAlignmentGroupBox);
    w->setFixedSize(5, 5);
    w->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
    return w;
  };
  align->addWidget(m_pAlignmentAutoCropCheckBox);
  align->addWidget(spacer());
  for (QCheckBox* box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox}) {
    align->addWidget(box);
    connect(box, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
  }
  align->addWidget(m_pAlignmentPrecisionSlider);
  align->addWidget(m_pAlignmentSearchRadiusSlider);
  align->addWidget(spacer());
  align->addWidget(m_pAlignmentAlignGeneticCheckBox);
  column->addWidget(m_pAlignmentGroupBox);
  m_pAlignmentGroupBox->setVisible(false);

  // De-ghosting.
  m_pDeGhostGroupBox = MakeGroup(this, "Geisterbildkorrektur", true, "RAW DeGhost Groupbox", m_iGroupWidth);
  connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
  auto* deGhost = new QVBoxLayout(m_pDeGhostGroupBox);
  auto* local = new QHBoxLayout();
  m_pDeGhostLocalCheckBox = MakeCheckBox(m_pDeGhostGroupBox, "use local MTB", "tooltip use local MTB");
  connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
  m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox, false);
  for (const char* item : {"Landschaft/Himmel", "Straßen/Gebäude", "Menschen/Tiere", "Sportwagen/Feuer"})
    m_pDeGhostLocalComboBox->addItem(Tr(item));
  m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
  m_pDeGhostLocalComboBox->setCurrentIndex(2);
  m_pDeGhostLocalComboBox->setFixedSize(180, large ? 32 : 24);
  m_pDeGhostLocalComboBox->setToolTip(Tip("LocalMTB Method"));
  local->addWidget(m_pDeGhostLocalCheckBox);
  local->addWidget(m_pDeGhostLocalComboBox);
  deGhost->addLayout(local);
  m_pDeGhostBlendSlider = MakeSlider(m_pDeGhostGroupBox, "Intensität", "schwach", "stark", "%", 0, 200, "",
                                     "RAW DeGhost Slider Intensität");
  m_pDeGhostBlendSlider->setRelativeDefaultValue(0.5f);
  m_pDeGhostSlider =
      MakeSlider(m_pDeGhostGroupBox, "Schärfe", "weich", "scharf", "%", 1, 100, "", "RAW DeGhost Slider Schärfe");
  m_pDeGhostSlider->setRelativeDefaultValue(0.5f);
  m_pDeGhostPanoramaCheckBox = MakeCheckBox(m_pDeGhostGroupBox, "panorama checkbox", "tooltip panorama checkbox");
  deGhost->addWidget(m_pDeGhostBlendSlider);
  deGhost->addWidget(m_pDeGhostSlider);
  deGhost->addWidget(m_pDeGhostPanoramaCheckBox);
  deGhost->addWidget(new QLabel(Tr("Verläufe"), m_pDeGhostGroupBox));
  auto* gradients = new QGridLayout();
  static constexpr const char* kGradientTips[] = {
      "tooltip deGhostGradientButton1", "tooltip deGhostGradientButton2", "tooltip deGhostGradientButton3",
      "tooltip deGhostGradientButton4", "tooltip deGhostGradientButton5", "tooltip deGhostGradientButton6",
      "tooltip deGhostGradientButton7", "tooltip deGhostGradientButton8"};
  for (int i = 0; i < 8; ++i) {
    auto* b = new GUI::CPushButton(
        QIcon::fromTheme(QStringLiteral("DeGhostGradient%1").arg(i + 1, 2, 10, QLatin1Char('0'))), QString(),
        m_pDeGhostGroupBox);
    b->setCheckable(true);
    b->setFixedHeight(large ? 42 : 34);
    b->setToolTip(Tip(kGradientTips[i]));
    gradients->addWidget(b, i % 2, i / 2);
    m_pDeGhostGradientButtons[size_t(i)] = b;
  }
  deGhost->addLayout(gradients);
  m_pDeGhostGradientSlider = MakeSlider(
      m_pDeGhostGroupBox, "Gradientengröße", "klein", "groß", "%", 1, 100,
      "stop:0 #7f7f7f, stop:0.17 #afafaf, stop:0.32 #7f7f7f, stop:0.44 #cfcfcf, stop:0.55 #7f7f7f, stop:0.65 #efefef, "
      "stop:0.74 #6f6f6f, stop:0.82 #ffffff, stop:0.89 #5f5f5f, stop:0.95 #ffffff, stop:1.00 #3f3f3f",
      "RAW DeGhost Gradient Slider");
  m_pDeGhostGradientSlider->setRelativeDefaultValue(0.5f);
  m_pDeGhostGradientMinimumSlider =
      MakeSlider(m_pDeGhostGroupBox, "Gradientenuntergrenze", "gering", "hoch", "%", 0, 100,
                 "stop:0 #0f0f0f, stop:0.33 #2f2f2f, stop:0.66 #7f7f7f, stop:1.00 #efefef",
                 "RAW DeGhost GradientMinimum Slider");
  m_pDeGhostGradientMinimumSlider->setRelativeDefaultValue(0.0f);
  deGhost->addWidget(m_pDeGhostGradientSlider);
  deGhost->addWidget(m_pDeGhostGradientMinimumSlider);
  column->addWidget(m_pDeGhostGroupBox);
  m_pDeGhostGroupBox->setVisible(false);
}

void HDRRAWDevelopmentWindow::buildBottomRow(QLayout* column) {
  const bool large = m_iGroupWidth > 550;
  auto* row = new QHBoxLayout();
  row->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  m_pDefaultButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("SetDefault")), QString(), this);
  m_pDefaultButton->setObjectName(QStringLiteral("m_pDefaultButton"));
  m_pDefaultButton->setFixedSize(large ? 42 : 34, large ? 42 : 34);
  m_pDefaultButton->setToolTip(Tip("RAW auf Standardwerte zurücksetzen"));
  m_pDefaultButton->setAutoDefault(false);
  connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
  m_pShowAgainCheckBox = MakeCheckBox(this, "Fenster immer anzeigen", "Tooltip Fenster immer anzeigen");
  m_pShowAgainCheckBox->setObjectName(QStringLiteral("m_pShowAgainCheckBox"));
  m_pConfirmButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("Continue")), QString(), this);
  m_pConfirmButton->setObjectName(QStringLiteral("m_pConfirmButton"));
  m_pConfirmButton->setFixedSize(large ? 42 : 34, large ? 42 : 34);
  m_pConfirmButton->setToolTip(Tip("RAW Bestätigen"));
  m_pConfirmButton->setAutoDefault(true);
  GUI::StyleManager().setGreenButtonStyleSheet(m_pConfirmButton);
  row->addWidget(m_pDefaultButton);
  row->addWidget(m_pShowAgainCheckBox);
  row->addWidget(m_pConfirmButton);
  if (auto* box = qobject_cast<QBoxLayout*>(column)) box->addLayout(row);
  GUI::CScreenFit::SetActionRow(*this, row);
}

// --- State read by the loaders -------------------------------------------------------

bool HDRRAWDevelopmentWindow::isShowAlwaysChecked() const { return m_pShowAgainCheckBox->isChecked(); }

int HDRRAWDevelopmentWindow::getImageType() const {
  for (int i = 0; i < 9; ++i)
    if (m_pTypButtons[size_t(i)]->isChecked()) return i + 1;
  return 0;
}

int HDRRAWDevelopmentWindow::getDenoiseQuality() const {
  int quality = 1;
  for (int i = 0; i < 3; ++i)
    if (m_pDenoiseQualityButtons[size_t(i)]->isChecked()) quality = i;
  return quality;
}

int HDRRAWDevelopmentWindow::getAlignmentQuality() const {
  int quality = 1;
  for (int i = 0; i < 5; ++i)
    if (m_pAlignmentQualityButtons[size_t(i)]->isChecked()) quality = i;
  return quality;
}

QString HDRRAWDevelopmentWindow::getDarkFramePath() const { return m_pFramesDarkLineEdit->text(); }
QString HDRRAWDevelopmentWindow::getFlatFramePath() const { return m_pFramesFlatLineEdit->text(); }

// Loader threads ask while the GUI thread waits for them; they get the
// values as the GUI thread last read them.
SRawDevelopmentOptions HDRRAWDevelopmentWindow::options() const {
  if (!OnGuiThread()) {
    QMutexLocker lock(&m_OptionsMutex);
    return m_LastOptions;
  }
  SRawDevelopmentOptions o;
  o.orientation = m_pOrientationCheckBox->isChecked();
  o.rawPreviewLuminance = m_pRAWjpgprvlumCheckBox->isChecked();
  o.rawNormalize = m_pRAWNormalizeCheckBox->isChecked();
  o.rawOptimize = m_pRAWOptimizeCheckBox->isChecked();
  o.denoiseGroup = m_pDenoiseGroupBox->isChecked();
  o.denoiseHotPixel = m_pDenoiseHotPixelCheckBox->isChecked();
  o.denoiseSlider = m_pDenoiseSlider->relativeValue();
  o.denoiseDark = m_pDenoiseDarkCheckBox->isChecked();
  o.denoiseQuality = getDenoiseQuality();
  o.optimizeGroup = m_pOptimizeGroupBox->isChecked();
  o.optimizeDarkGrey = m_pOptimizeDarkGreyCheckBox->isChecked();
  o.optimizeExposure = m_pOptimizeExposureCheckBox->isChecked();
  o.whiteBalanceGroup = m_pWhiteBalanceGroupBox->isChecked();
  o.whiteBalanceTemperature = m_fWhiteBalanceTemperature;
  o.colorspaceGroup = m_pColorspaceGroupBox->isChecked();
  o.colorspaceIndex = m_pColorspaceComboBox->currentIndex();
  o.scalePercent = m_pScaleSpinBox->value();
  o.scaleFilter = m_pScaleComboBox->currentIndex();
  o.scaleWidth = m_pScaleWidthCheckBox->isChecked();
  o.scaleWidthValue = m_pScaleWidthSpinBox->value();
  o.scaleHeight = m_pScaleHeightCheckBox->isChecked();
  o.scaleHeightValue = m_pScaleHeightSpinBox->value();
  o.framesGroup = m_pFramesGroupBox->isChecked();
  o.darkFramePath = getDarkFramePath();
  o.flatFramePath = getFlatFramePath();
  o.alignmentGroup = m_pAlignmentGroupBox->isChecked();
  o.alignDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
  o.alignRotate = m_pAlignmentRotateCheckBox->isChecked();
  o.alignZoom = m_pAlignmentZoomCheckBox->isChecked();
  o.alignDetail = m_pAlignmentDetailCheckBox->isChecked();
  o.alignMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
  o.alignRadius = m_pAlignmentSearchRadiusSlider->relativeValue();
  o.alignAccuracy = m_pAlignmentPrecisionSlider->relativeValue();
  o.alignAutoCrop = m_pAlignmentAutoCropCheckBox->isChecked();
  o.alignReduceArtifacts = m_pAlignmentReduceArtifactsComboBox->currentIndex();
  o.alignGenetic = m_pAlignmentAlignGeneticCheckBox->isChecked();
  o.alignmentQuality = getAlignmentQuality();
  o.deGhostGroup = m_pDeGhostGroupBox->isChecked();
  o.deGhostSharpness = m_pDeGhostSlider->relativeValue();
  o.deGhostGradient = m_pDeGhostGradientSlider->relativeValue();
  o.deGhostGradientMinimum = m_pDeGhostGradientMinimumSlider->relativeValue();
  o.deGhostLocal = m_pDeGhostLocalCheckBox->isChecked();
  o.deGhostLocalMethod = m_pDeGhostLocalComboBox->currentIndex();
  o.deGhostPanorama = m_pDeGhostPanoramaCheckBox->isChecked();
  o.deGhostBlend = m_pDeGhostBlendSlider->relativeValue();
  o.rawProfileName = m_sRAWProfileSelectedName;
  QMutexLocker lock(&m_OptionsMutex);
  m_LastOptions = o;
  return o;
}

// --- The options file ----------------------------------------------------------------

QString HDRRAWDevelopmentWindow::settingsPath(const QString& baseName) const {
  return m_sHome + QStringLiteral("/") + QStringLiteral("Vexo") + QStringLiteral("/") + baseName +
         QStringLiteral(".ini");
}

void HDRRAWDevelopmentWindow::applyMTBSize() const {
  int size = 4;
  if (m_pAlignmentMTBsizeComboBox->currentIndex() == 0) size = 2;
  else if (m_pAlignmentMTBsizeComboBox->currentIndex() == 2) size = 6;
  MP_UI_SetAlignMTBSize(size);
}

void HDRRAWDevelopmentWindow::saveSettings(const QString& baseName) {
  // Collected first and committed as one file.
  QVariantMap values;
  auto put = [&values](const QString& key, const QVariant& value) { values.insert(key, value); };
  for (int i = 0; i < 9; ++i) put(QStringLiteral("Typ%1Button").arg(i + 1), m_pTypButtons[size_t(i)]->isChecked());
  put(QStringLiteral("m_pFramesGroupBox"), m_pFramesGroupBox->isChecked());
  put(QStringLiteral("m_pFramesDarkLineEdit"), m_pFramesDarkLineEdit->text());
  put(QStringLiteral("m_pFramesFlatLineEdit"), m_pFramesFlatLineEdit->text());
  put(QStringLiteral("m_pColorspaceGroupBox"), m_pColorspaceGroupBox->isChecked());
  put(QStringLiteral("m_pColorspaceComboBox"), m_pColorspaceComboBox->currentIndex());
  put(QStringLiteral("m_pOrientationCheckBox"), m_pOrientationCheckBox->isChecked());
  put(QStringLiteral("m_pRAWjpgprvlumCheckBox"), m_pRAWjpgprvlumCheckBox->isChecked());
  put(QStringLiteral("m_pRAWOptimizeCheckBox"), m_pRAWOptimizeCheckBox->isChecked());
  put(QStringLiteral("m_pRAWNormalizeCheckBox"), m_pRAWNormalizeCheckBox->isChecked());
  put(QStringLiteral("m_pScaleSpinBox"), m_pScaleSpinBox->value());
  put(QStringLiteral("m_pScaleComboBox"), m_pScaleComboBox->currentIndex());
  put(QStringLiteral("m_pScaleWidthCheckBox"), m_pScaleWidthCheckBox->isChecked());
  put(QStringLiteral("m_pScaleWidthSpinBox"), m_pScaleWidthSpinBox->value());
  put(QStringLiteral("m_pScaleHeightCheckBox"), m_pScaleHeightCheckBox->isChecked());
  put(QStringLiteral("m_pScaleHeightSpinBox"), m_pScaleHeightSpinBox->value());
  put(QStringLiteral("m_pWhiteBalanceGroupBox"), m_pWhiteBalanceGroupBox->isChecked());
  put(QStringLiteral("m_pDenoiseGroupBox"), m_pDenoiseGroupBox->isChecked());
  for (int i = 0; i < 3; ++i)
    put(QStringLiteral("m_pDenoiseQualityButton%1").arg(i + 1), m_pDenoiseQualityButtons[size_t(i)]->isChecked());
  put(QStringLiteral("m_pDenoiseSlider"), m_pDenoiseSlider->relativeValue());
  put(QStringLiteral("m_pDenoiseDarkCheckBox"), m_pDenoiseDarkCheckBox->isChecked());
  put(QStringLiteral("m_pDenoiseHotPixelCheckBox"), m_pDenoiseHotPixelCheckBox->isChecked());
  put(QStringLiteral("m_pOptimizeGroupBox"), m_pOptimizeGroupBox->isChecked());
  put(QStringLiteral("m_pOptimizeExposureCheckBox"), m_pOptimizeExposureCheckBox->isChecked());
  put(QStringLiteral("m_pOptimizeDarkGreyCheckBox"), m_pOptimizeDarkGreyCheckBox->isChecked());
  put(QStringLiteral("m_pOptimizeLightsCheckBox"), m_pOptimizeLightsCheckBox->isChecked());
  put(QStringLiteral("m_pOptimizeUseSensorDataCheckBox"), m_pOptimizeUseSensorDataCheckBox->isChecked());
  put(QStringLiteral("m_pAlignmentGroupBox"), m_pAlignmentGroupBox->isChecked());
  for (int i = 0; i < 5; ++i)
    put(QStringLiteral("m_pAlignmentQualityButton%1").arg(i + 1),
        m_pAlignmentQualityButtons[size_t(i)]->isChecked());
  put(QStringLiteral("m_pAlignmentMTBsizeComboBox"), m_pAlignmentMTBsizeComboBox->currentIndex());
  applyMTBSize();
  put(QStringLiteral("m_pAlignmentAutoCropCheckBox"), m_pAlignmentAutoCropCheckBox->isChecked());
  put(QStringLiteral("m_pAlignmentReduceArtifactsComboBox"), m_pAlignmentReduceArtifactsComboBox->currentIndex());
  put(QStringLiteral("m_pAlignmentDisplacementCheckBox"), m_pAlignmentDisplacementCheckBox->isChecked());
  put(QStringLiteral("m_pAlignmentRotateCheckBox"), m_pAlignmentRotateCheckBox->isChecked());
  put(QStringLiteral("m_pAlignmentZoomCheckBox"), m_pAlignmentZoomCheckBox->isChecked());
  put(QStringLiteral("m_pAlignmentDetailCheckBox"), m_pAlignmentDetailCheckBox->isChecked());
  put(QStringLiteral("m_pAlignmentMicroDetailsCheckBox"), m_pAlignmentMicroDetailsCheckBox->isChecked());
  put(QStringLiteral("m_pAlignmentAlignGeneticCheckBox"), m_pAlignmentAlignGeneticCheckBox->isChecked());
  put(QStringLiteral("m_pDeGhostGroupBox"), m_pDeGhostGroupBox->isChecked());
  put(QStringLiteral("m_pDeGhostLocalCheckBox"), m_pDeGhostLocalCheckBox->isChecked());
  put(QStringLiteral("m_pDeGhostLocalComboBox"), m_pDeGhostLocalComboBox->currentIndex());
  put(QStringLiteral("m_pDeGhostBlendSlider"), m_pDeGhostBlendSlider->relativeValue());
  put(QStringLiteral("m_pDeGhostSlider"), m_pDeGhostSlider->relativeValue());
  put(QStringLiteral("m_pDeGhostPanoramaCheckBox"), m_pDeGhostPanoramaCheckBox->isChecked());
  for (int i = 0; i < 8; ++i)
    put(QStringLiteral("m_pDeGhostGradientButton%1").arg(i + 1),
        m_pDeGhostGradientButtons[size_t(i)]->isChecked());
  put(QStringLiteral("m_pDeGhostGradientSlider"), m_pDeGhostGradientSlider->relativeValue());
  put(QStringLiteral("m_pDeGhostGradientMinimumSlider"), m_pDeGhostGradientMinimumSlider->relativeValue());
  put(QStringLiteral("m_pShowAgainCheckBox"), m_pShowAgainCheckBox->isChecked());
  UpdateSettingsFile(settingsPath(baseName), [&](QSettings& s) {
    for (auto it = values.cbegin(); it != values.cend(); ++it) s.setValue(it.key(), it.value());
  });
}

void HDRRAWDevelopmentWindow::loadSettings(const QString& baseName) {
  const CRawDevelopmentIni s = CRawDevelopmentIni::Read(settingsPath(baseName));
  if (s.exists()) {
    auto check = [&s](const QString& key, QAbstractButton* button) {
      if (const std::optional<bool> v = s.flag(key)) button->setChecked(*v);
    };
    auto group = [&s](const QString& key, QGroupBox* box) {
      if (const std::optional<bool> v = s.flag(key)) box->setChecked(*v);
    };
    auto text = [&s](const QString& key, QLineEdit* edit) {
      if (const std::optional<QString> v = s.text(key)) edit->setText(*v);
    };
    auto slider = [&s](const QString& key, HDRSlider* slider) {
      if (const std::optional<double> v = s.number(key)) slider->setRelativeValue(float(std::clamp(*v, 0.0, 1.0)));
    };
    auto pixels = [&s](const QString& key, QSpinBox* box) {
      if (const std::optional<double> v = s.number(key))
        box->setValue(int(std::clamp(*v, double(box->minimum()), double(box->maximum()))));
    };
    for (int i = 0; i < 9; ++i) check(QStringLiteral("Typ%1Button").arg(i + 1), m_pTypButtons[size_t(i)]);
    group(QStringLiteral("m_pFramesGroupBox"), m_pFramesGroupBox);
    text(QStringLiteral("m_pFramesDarkLineEdit"), m_pFramesDarkLineEdit);
    text(QStringLiteral("m_pFramesFlatLineEdit"), m_pFramesFlatLineEdit);
    group(QStringLiteral("m_pColorspaceGroupBox"), m_pColorspaceGroupBox);
    SetStoredIndex(s, "m_pColorspaceComboBox", m_pColorspaceComboBox);
    check(QStringLiteral("m_pOrientationCheckBox"), m_pOrientationCheckBox);
    check(QStringLiteral("m_pRAWjpgprvlumCheckBox"), m_pRAWjpgprvlumCheckBox);
    check(QStringLiteral("m_pRAWOptimizeCheckBox"), m_pRAWOptimizeCheckBox);
    check(QStringLiteral("m_pRAWNormalizeCheckBox"), m_pRAWNormalizeCheckBox);
    if (const std::optional<double> v = s.number(QStringLiteral("m_pScaleSpinBox"))) m_pScaleSpinBox->setValue(*v);
    SetStoredIndex(s, "m_pScaleComboBox", m_pScaleComboBox);
    check(QStringLiteral("m_pScaleWidthCheckBox"), m_pScaleWidthCheckBox);
    pixels(QStringLiteral("m_pScaleWidthSpinBox"), m_pScaleWidthSpinBox);
    check(QStringLiteral("m_pScaleHeightCheckBox"), m_pScaleHeightCheckBox);
    pixels(QStringLiteral("m_pScaleHeightSpinBox"), m_pScaleHeightSpinBox);
    group(QStringLiteral("m_pWhiteBalanceGroupBox"), m_pWhiteBalanceGroupBox);
    group(QStringLiteral("m_pDenoiseGroupBox"), m_pDenoiseGroupBox);
    for (int i = 0; i < 3; ++i)
      check(QStringLiteral("m_pDenoiseQualityButton%1").arg(i + 1), m_pDenoiseQualityButtons[size_t(i)]);
    slider(QStringLiteral("m_pDenoiseSlider"), m_pDenoiseSlider);
    check(QStringLiteral("m_pDenoiseDarkCheckBox"), m_pDenoiseDarkCheckBox);
    check(QStringLiteral("m_pDenoiseHotPixelCheckBox"), m_pDenoiseHotPixelCheckBox);
    group(QStringLiteral("m_pOptimizeGroupBox"), m_pOptimizeGroupBox);
    check(QStringLiteral("m_pOptimizeExposureCheckBox"), m_pOptimizeExposureCheckBox);
    check(QStringLiteral("m_pOptimizeDarkGreyCheckBox"), m_pOptimizeDarkGreyCheckBox);
    check(QStringLiteral("m_pOptimizeLightsCheckBox"), m_pOptimizeLightsCheckBox);
    check(QStringLiteral("m_pOptimizeUseSensorDataCheckBox"), m_pOptimizeUseSensorDataCheckBox);
    group(QStringLiteral("m_pAlignmentGroupBox"), m_pAlignmentGroupBox);
    for (int i = 0; i < 5; ++i)
      check(QStringLiteral("m_pAlignmentQualityButton%1").arg(i + 1), m_pAlignmentQualityButtons[size_t(i)]);
    SetStoredIndex(s, "m_pAlignmentMTBsizeComboBox", m_pAlignmentMTBsizeComboBox);
    check(QStringLiteral("m_pAlignmentAutoCropCheckBox"), m_pAlignmentAutoCropCheckBox);
    SetStoredIndex(s, "m_pAlignmentReduceArtifactsComboBox", m_pAlignmentReduceArtifactsComboBox);
    check(QStringLiteral("m_pAlignmentDisplacementCheckBox"), m_pAlignmentDisplacementCheckBox);
    check(QStringLiteral("m_pAlignmentRotateCheckBox"), m_pAlignmentRotateCheckBox);
    check(QStringLiteral("m_pAlignmentZoomCheckBox"), m_pAlignmentZoomCheckBox);
    check(QStringLiteral("m_pAlignmentDetailCheckBox"), m_pAlignmentDetailCheckBox);
    check(QStringLiteral("m_pAlignmentMicroDetailsCheckBox"), m_pAlignmentMicroDetailsCheckBox);
    check(QStringLiteral("m_pAlignmentAlignGeneticCheckBox"), m_pAlignmentAlignGeneticCheckBox);
    group(QStringLiteral("m_pDeGhostGroupBox"), m_pDeGhostGroupBox);
    check(QStringLiteral("m_pDeGhostLocalCheckBox"), m_pDeGhostLocalCheckBox);
    SetStoredIndex(s, "m_pDeGhostLocalComboBox", m_pDeGhostLocalComboBox);
    slider(QStringLiteral("m_pDeGhostBlendSlider"), m_pDeGhostBlendSlider);
    slider(QStringLiteral("m_pDeGhostSlider"), m_pDeGhostSlider);
    check(QStringLiteral("m_pDeGhostPanoramaCheckBox"), m_pDeGhostPanoramaCheckBox);
    for (int i = 0; i < 8; ++i)
      check(QStringLiteral("m_pDeGhostGradientButton%1").arg(i + 1), m_pDeGhostGradientButtons[size_t(i)]);
    slider(QStringLiteral("m_pDeGhostGradientSlider"), m_pDeGhostGradientSlider);
    slider(QStringLiteral("m_pDeGhostGradientMinimumSlider"), m_pDeGhostGradientMinimumSlider);
    check(QStringLiteral("m_pShowAgainCheckBox"), m_pShowAgainCheckBox);
  }
  applyMTBSize();
  updateDeGhostLocalEnabled();
  options();
}

// --- Lifecycle and defaults ----------------------------------------------------------

void HDRRAWDevelopmentWindow::defaultClicked() {
  m_pScaleSpinBox->setValue(100);
  m_pScaleComboBox->setCurrentIndex(4);
  m_pScaleWidthCheckBox->setChecked(false);
  m_pScaleHeightCheckBox->setChecked(false);
  m_pScaleWidthSpinBox->setValue(6000);
  m_pScaleHeightSpinBox->setValue(4000);
  m_pFramesGroupBox->setChecked(false);
  m_pFramesDarkLineEdit->clear();
  m_pFramesFlatLineEdit->clear();
  m_pDeGhostBlendSlider->resetToDefault();
  m_pShowAgainCheckBox->setChecked(false);
  m_pOrientationCheckBox->setChecked(false);
  m_pRAWjpgprvlumCheckBox->setChecked(true);
  m_pRAWOptimizeCheckBox->setChecked(false);
  m_pRAWNormalizeCheckBox->setChecked(false);
  m_pAlignmentMTBsizeComboBox->setCurrentIndex(1);
  for (GUI::CPushButton* b : m_pDeGhostGradientButtons) b->setChecked(false);
  m_pDeGhostGradientSlider->resetToDefault();
  m_pDeGhostGradientMinimumSlider->resetToDefault();
  m_pRAWProfileComboBox->SetCurrentIndex(0, false);
  for (GUI::CPushButton* b : m_pTypButtons) b->setChecked(false);
  m_pColorspaceGroupBox->setChecked(false);
  m_pColorspaceComboBox->setCurrentIndex(1);
  m_pWhiteBalanceGroupBox->setChecked(false);
  m_pWhiteBalanceListWidget->setCurrentRow(0);
  whiteBalanceSelected(0);
  for (int i = 0; i < 3; ++i) m_pDenoiseQualityButtons[size_t(i)]->setChecked(i == 1);
  m_pDenoiseGroupBox->setChecked(false);
  m_pDenoiseSlider->resetToDefault();
  m_pDenoiseDarkCheckBox->setChecked(true);
  m_pDenoiseHotPixelCheckBox->setChecked(false);
  m_pOptimizeGroupBox->setChecked(false);
  m_pOptimizeExposureCheckBox->setChecked(true);
  m_pOptimizeDarkGreyCheckBox->setChecked(false);
  m_pOptimizeLightsCheckBox->setChecked(false);
  m_pOptimizeUseSensorDataCheckBox->setChecked(true);
  m_pAlignmentGroupBox->setChecked(false);
  for (int i = 0; i < 5; ++i) m_pAlignmentQualityButtons[size_t(i)]->setChecked(i == 1);
  for (QCheckBox* box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
    box->setChecked(false);
  m_pAlignmentPrecisionSlider->resetToDefault();
  m_pAlignmentSearchRadiusSlider->resetToDefault();
  m_pAlignmentAlignGeneticCheckBox->setChecked(false);
  m_pAlignmentAutoCropCheckBox->setChecked(false);
  m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(1);
  m_pDeGhostGroupBox->setChecked(false);
  m_pDeGhostLocalCheckBox->setChecked(true);
  m_pDeGhostLocalComboBox->setCurrentIndex(2);
  m_pDeGhostSlider->resetToDefault();
  updateDeGhostLocalEnabled();
  alignmentAlgorithmSelected();
  options();
}

IRawDevelopmentHost::~IRawDevelopmentHost() = default;

void HDRRAWDevelopmentWindow::setHost(std::unique_ptr<IRawDevelopmentHost> host) { m_pHost = std::move(host); }

void HDRRAWDevelopmentWindow::resetToDefaults() {
  defaultClicked();
  saveSettings(QStringLiteral("rawdev"));
  if (m_pHost) m_pHost->syncOperatorDock();
}

void HDRRAWDevelopmentWindow::saveGroupStates() {
  m_bColorspaceGroupState = m_pColorspaceGroupBox->isChecked();
  m_bWhiteBalanceGroupState = m_pWhiteBalanceGroupBox->isChecked();
  m_bRAWOptionsGroupState = m_pRAWOptionsGroupBox->isChecked();
  m_bDenoiseGroupState = m_pDenoiseGroupBox->isChecked();
  m_bOptimizeGroupState = m_pOptimizeGroupBox->isChecked();
  m_bAlignmentGroupState = m_pAlignmentGroupBox->isChecked();
  m_bDeGhostGroupState = m_pDeGhostGroupBox->isChecked();
}

void HDRRAWDevelopmentWindow::restoreGroupStates() {
  m_pColorspaceGroupBox->setChecked(m_bColorspaceGroupState);
  m_pWhiteBalanceGroupBox->setChecked(m_bWhiteBalanceGroupState);
  m_pRAWOptionsGroupBox->setChecked(m_bRAWOptionsGroupState);
  m_pDenoiseGroupBox->setChecked(m_bDenoiseGroupState);
  m_pOptimizeGroupBox->setChecked(m_bOptimizeGroupState);
  m_pAlignmentGroupBox->setChecked(m_bAlignmentGroupState);
  m_pDeGhostGroupBox->setChecked(m_bDeGhostGroupState);
  options();
}

void HDRRAWDevelopmentWindow::uncheckAllGroups() {
  for (QGroupBox* box : {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pRAWOptionsGroupBox, m_pDenoiseGroupBox,
                         m_pOptimizeGroupBox, m_pAlignmentGroupBox, m_pDeGhostGroupBox})
    box->setChecked(false);
  options();
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* event) {
  GUI::IInfoDockLink* dock = GUI::GuiServices().pInfoDock;
  m_sSavedInfoText = dock ? dock->infoHtml() : QString();
  updateRAWProfileComboBox();
  updateScaleControls();
  m_bConfirmed = false;
  if (dock)
    dock->setInfoText(Tr("HDRRAWDevelopmentWindow vexo Topic") + Tr("HDRRAWDevelopmentWindow vexo") +
                      Tr("HDRRAWDevelopmentWindow Exif-Orientation"));
  m_pDeGhostPanoramaCheckBox->setChecked(MP_UI_GetPanoramaSeries() == 1);
  m_pConfirmButton->setFocus();
  IRawDevelopmentWindow::showEvent(event);
}

void HDRRAWDevelopmentWindow::done(int result) {
  if (GUI::IInfoDockLink* dock = GUI::GuiServices().pInfoDock) dock->setInfoText(m_sSavedInfoText);
  IRawDevelopmentWindow::done(result);
  saveSettings(QStringLiteral("rawdev"));
  if (m_pHost) m_pHost->syncOperatorDock();
  options();
  Q_EMIT closed();
}

// --- Slots of the options ------------------------------------------------------------

QString HDRRAWDevelopmentWindow::selectFrame(const char* title) const {
  if (m_pHost) return m_pHost->selectCalibrationFrame(Tr(title));
  GUI::SPrompt prompt;
  prompt.eKind = GUI::EPromptKind::eOpenFile;
  prompt.pParent = const_cast<HDRRAWDevelopmentWindow*>(this);
  prompt.strTitle = Tr(title);
  return GUI::GuiServices().prompt().ask(prompt).strText;
}

void HDRRAWDevelopmentWindow::darkFramePathSelected() {
  const QString path = selectFrame("Darkframe auswaehlen");
  if (!path.isEmpty()) m_pFramesDarkLineEdit->setText(path);
}

void HDRRAWDevelopmentWindow::flatFramePathSelected() {
  const QString path = selectFrame("Flatframe auswaehlen");
  if (!path.isEmpty()) m_pFramesFlatLineEdit->setText(path);
}

void HDRRAWDevelopmentWindow::imageTypeClicked() {
  for (GUI::CPushButton* b : m_pTypButtons)
    if (b != sender()) b->setChecked(false);
}

void HDRRAWDevelopmentWindow::denoiseQualityClicked() {
  auto* from = qobject_cast<QPushButton*>(sender());
  for (QPushButton* b : m_pDenoiseQualityButtons) b->setChecked(false);
  if (from) from->setChecked(true);
}

void HDRRAWDevelopmentWindow::alignQualityClicked() {
  auto* from = qobject_cast<QPushButton*>(sender());
  if (from && from == m_pAlignmentQualityButtons[4] && from->isChecked()) {
    GUI::SPrompt prompt;
    prompt.eKind = GUI::EPromptKind::eInformation;
    prompt.pParent = this;
    prompt.strTitle = Tr("Achtung: Lange Berechnungszeit");
    prompt.strText = Tr("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.");
    prompt.strReject = Tr("Ok");
    GUI::GuiServices().prompt().ask(prompt);
  }
  for (QPushButton* b : m_pAlignmentQualityButtons) b->setChecked(false);
  if (from) from->setChecked(true);
}

void HDRRAWDevelopmentWindow::updateScaleControls() {
  m_pScaleSpinBox->setEnabled(!(m_pScaleWidthCheckBox->isChecked() || m_pScaleHeightCheckBox->isChecked()));
  m_pScaleWidthSpinBox->setEnabled(m_pScaleWidthCheckBox->isChecked());
  m_pScaleHeightSpinBox->setEnabled(m_pScaleHeightCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::scaleCheckBoxToggled() { updateScaleControls(); }

void HDRRAWDevelopmentWindow::scaleSizeButtonClicked() {
  struct SSize {
    QPushButton* button;
    bool fixed;
    int width, height;
  };
  const SSize sizes[] = {{m_pScaleSizeOffButton, false, 3840, 2160},
                         {m_pScaleSizeSDButton, true, 1280, 720},
                         {m_pScaleSizeHDButton, true, 1920, 1080},
                         {m_pScaleSizeUHDButton, true, 3840, 2160},
                         {m_pScaleSizeUHD2Button, true, 7680, 4320}};
  for (const SSize& s : sizes) {
    if (s.button != sender()) continue;
    GUI::SetDoubleSpinBoxValue(m_pScaleSpinBox, 100.0, false);
    m_pScaleWidthCheckBox->setChecked(s.fixed);
    m_pScaleHeightCheckBox->setChecked(s.fixed);
    GUI::SetSpinBoxValue(m_pScaleWidthSpinBox, s.width, false);
    GUI::SetSpinBoxValue(m_pScaleHeightSpinBox, s.height, false);
  }
}

void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected() {
  m_pAlignmentAlignGeneticCheckBox->setEnabled(
      m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentRotateCheckBox->isChecked() ||
      m_pAlignmentZoomCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked() ||
      m_pAlignmentMicroDetailsCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::updateDeGhostLocalEnabled() {
  m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::deGhostLocalClicked() { updateDeGhostLocalEnabled(); }

void HDRRAWDevelopmentWindow::confirmClicked() {
  MP_UI_SetPanoramaSeries(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
  m_bConfirmed = true;
  if (m_pHost) m_pHost->syncOperatorDock();
  close();
}

void HDRRAWDevelopmentWindow::syncFromOperatorDock() {
  const std::optional<SDeGhostControls> dock = m_pHost ? m_pHost->operatorDeGhost() : std::nullopt;
  if (!dock) return;
  m_pDeGhostGroupBox->setChecked(dock->enabled);
  m_pDeGhostLocalCheckBox->setChecked(dock->local);
  m_pDeGhostLocalComboBox->setCurrentIndex(dock->localMode);
  updateDeGhostLocalEnabled();
  m_pDeGhostBlendSlider->setRelativeValue(dock->blend);
  m_pDeGhostSlider->setRelativeValue(dock->strength);
  m_pDeGhostPanoramaCheckBox->setChecked(dock->panorama);
  for (GUI::CPushButton* b : m_pDeGhostGradientButtons) b->setChecked(false);
  m_pDeGhostGradientSlider->setRelativeValue(dock->gradient);
  m_pDeGhostGradientMinimumSlider->setRelativeValue(dock->gradientMinimum);
  options();
}

// --- The RAW profile -----------------------------------------------------------------

void HDRRAWDevelopmentWindow::SetRAWProfileSelectedName(const QString& name) {
  m_sRAWProfileSelectedName = name;
  std::printf("SetRAWProfileSelectedName: %s\n", name.toLocal8Bit().constData());
  std::fflush(stdout);
}

void HDRRAWDevelopmentWindow::resetProfileHint() { g_bProfileHintShown = false; }

void HDRRAWDevelopmentWindow::RAWProfileComboBoxChanged(int index) {
  (void)index;
  if (m_pRAWProfileComboBox) SetRAWProfileSelectedName(m_pRAWProfileComboBox->currentData().toString());
  options();
  if (!g_bProfileHintShown) {
    g_bProfileHintShown = true;
    GUI::SPrompt prompt;
    prompt.eKind = GUI::EPromptKind::eInformation;
    prompt.pParent = this;
    prompt.strTitle = Tr("RAW Profile Title");
    prompt.strText = Tr("RAW Profile Bildvorbereitung Text.");
    prompt.strReject = Tr("Ok");
    GUI::GuiServices().prompt().ask(prompt);
  }
}

// Every profile of the catalogue is offered, the newest (often the camera's
// own) included.
void HDRRAWDevelopmentWindow::updateRAWProfileComboBox() {
  const bool blocked = m_pRAWProfileComboBox->blockSignals(true);
  m_pRAWProfileComboBox->clear();
  m_pRAWProfileComboBox->addItem(Tr("kein RAW Profil ausgewaehlt"));
  SetRAWProfileSelectedName(QString());
  m_pRAWProfileComboBox->insertSeparator(1);
  CRawModuleProfiles catalogue(m_sHome);
  {
    CRawAllValuesActive all;
    catalogue.LoadProfiles(RawModuleDefaultData(), CExposureSeries::GetCameraName(true));
  }
  const QList<CRawModuleProfile>& profiles = catalogue.Profiles();
  const int m = int(profiles.size());
  int lastUser = -1;
  for (int i = 0; i < m; ++i)
    if (profiles.at(i).GetKey().contains(QLatin1String("UserProfile"), Qt::CaseSensitive)) lastUser = i;
  for (int i = 0; i < m; ++i) {
    m_pRAWProfileComboBox->addItem(QIcon(), profiles.at(i).GetName(), profiles.at(i).GetKey());
    if (i == lastUser) m_pRAWProfileComboBox->insertSeparator(m_pRAWProfileComboBox->count());
  }
  m_pRAWProfileComboBox->setCurrentIndex(0);
  m_pRAWProfileComboBox->blockSignals(blocked);
  options();
}

// --- The white-balance picker --------------------------------------------------------

void HDRRAWDevelopmentWindow::setWhiteBalanceTemperature(float kelvin) {
  QImage bar(100, 30, QImage::Format_ARGB32);
  m_fWhiteBalanceTemperature =
      MP_UI_RenderTemperatureBar(reinterpret_cast<uint32_t*>(bar.bits()), 100, 30, 100, kMinimumKelvin,
                                 kMaximumKelvin, (kelvin - kMinimumKelvin) / (kMaximumKelvin - kMinimumKelvin));
  m_WhiteBalanceBar = bar;
  m_pWhiteBalanceLabel->setPixmap(QPixmap::fromImage(bar));
  options();
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row) {
  if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1) return;
  setWhiteBalanceTemperature(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toFloat());
  m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(f32 kelvin) {
  setWhiteBalanceTemperature(MP_ClampF(kelvin, kMinimumKelvin, kMaximumKelvin));
  m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
  m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated() {
  setWhiteBalanceTemperature(float(m_pWhiteBalanceSpinBox->value()));
  m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged() {}
