// The network panel's layout, its option controls and their getters, the
// refresh that shows what the user works with and the reset of all options.
#include "postprocessing/panel_network.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "core/engine.h"
#include "image/display.h"
#include "image/resample.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/pixmap_request.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/spinbox.h"
#include "network/nn_current.h"
#include "network/nn_model.h"
#include "postprocessing/dock_project_section.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/pp_dock.h"

using PPPanel::AddRow;
using PPPanel::Tip;
using PPPanel::TipKey;
using PPPanel::Tr;

namespace {

using F = ENNFamily;

bool Large() { return GUI::ScreenClass() == GUI::eSCREEN_LARGE; }
// small and medium / large
int L(int small, int large) { return Large() ? large : small; }

struct SFamilyRow {
  const char* label;  // label member's text key (null: no label of its own)
  int height, heightLarge;
  bool toggle;
};
// By family, in ENNFamily order.
const SFamilyRow kFamilyRows[int(F::eCount)] = {
    {"NN Iteration", 24, 32, false},
    {"NN Subdividing Mode", 32, 40, true},
    {"NN Size", 24, 32, true},
    {"NN Precision", 24, 32, true},
    {"NN DestSize", 24, 32, true},
    {"NN ExtendedLayer", 32, 40, true},
    {"NN Special", 32, 40, true},
    {"NN Convolution", 32, 40, true},
    {nullptr, 32, 40, true},
    {"NN Convolution Gradient", 32, 40, true},
    {"NN Convolution PoolingContour", 32, 40, true},
    {"NN Convolution PoolingScale", 32, 40, true},
    {"NN Averages", 32, 40, true},
    {"NN Convolution Texturen", 32, 40, true},
    {"NN Grid", 32, 40, true},
    {"NN Fourier", 32, 40, true},
};

// The info buttons: member, title key, text key, button width small / large.
struct SInfo {
  const char* member;
  const char* title;
  const char* text;
  int width, widthLarge;
};
const SInfo kInfos[] = {
    {"m_pNNInfoCheckButton", "NNInfoTitle AutoCheck", "NNInfoText AutoCheck", 500, 800},
    {"m_pNNInfoOriginalImageButton", "NNInfoTitle OriginalImage", "NNInfoText OriginalImage", 700, 900},
    {"m_pNNInfoDestinationImageButton", "NNInfoTitle DestinationImage", "NNInfoText OriginalImage", 700, 900},
    {"m_pNNInfoTrainImageGridSizeButton", "NNInfoTitle TrainImageGridSize", "NNInfoText TrainImageGridSize", 700,
     900},
    {"m_pNNInfoIterButton", "NNInfoTitle Iter", "NNInfoText Iter", 700, 900},
    {"m_pNNInfoSubdivideModeButton", "NNInfoTitle Subdivide", "NNInfoText Subdivide", 700, 900},
    {"m_pNNInfoSizeButton", "NNInfoTitle Size", "NNInfoText Size", 700, 900},
    {"m_pNNInfoDestSizeButton", "NNInfoTitle DestSize", "NNInfoText DestSize", 700, 900},
    {"m_pNNInfoPrecisionButton", "NNInfoTitle Precision", "NNInfoText Precision", 700, 900},
    {"m_pNNInfoExtendedLayerButton", "NNInfoTitle LayerExtended", "NNInfoText LayerExtended", 700, 900},
    {"m_pNNInfoSpecialButton", "NNInfoTitle Special", "NNInfoText Special", 700, 900},
    {"m_pNNInfoConvolutionButton", "NNInfoTitle Convolution", "NNInfoText Convolution", 700, 900},
    {"m_pNNInfoAveragesButton", "NNInfoTitle Averages", "NNInfoText Averages", 700, 900},
    {"m_pNNInfoConvolutionTextureButton", "NNInfoTitle Textures", "NNInfoText Textures", 700, 900},
    {"m_pNNInfoConvolutionGradientButton", "NNInfoTitle Gradient", "NNInfoText Gradient", 700, 900},
    {"m_pNNInfoConvolutionPoolingContourButton", "NNInfoTitle PoolingContour", "NNInfoText PoolingContour", 700,
     900},
    {"m_pNNInfoConvolutionPoolingScaleButton", "NNInfoTitle PoolingScale", "NNInfoText PoolingScale", 700, 900},
    {"m_pNNInfoGridButton", "NNInfoTitle Grid", "NNInfoText Grid", 700, 900},
    {"m_pNNInfoFourierButton", "NNInfoTitle Fourer", "NNInfoText Fourier", 700, 900},
};
constexpr int kInfoCount = int(sizeof(kInfos) / sizeof(kInfos[0]));
int InfoIndex(const char* member) {
  for (int i = 0; i < kInfoCount; ++i)
    if (std::strcmp(kInfos[i].member, member) == 0) return i;
  return -1;
}
// The info button of each family's row (null: the row has none).
const char* const kFamilyInfo[int(F::eCount)] = {
    "m_pNNInfoIterButton",
    "m_pNNInfoSubdivideModeButton",
    "m_pNNInfoSizeButton",
    "m_pNNInfoPrecisionButton",
    "m_pNNInfoDestSizeButton",
    "m_pNNInfoExtendedLayerButton",
    "m_pNNInfoSpecialButton",
    "m_pNNInfoConvolutionButton",
    nullptr,
    "m_pNNInfoConvolutionGradientButton",
    "m_pNNInfoConvolutionPoolingContourButton",
    "m_pNNInfoConvolutionPoolingScaleButton",
    "m_pNNInfoAveragesButton",
    "m_pNNInfoConvolutionTextureButton",
    "m_pNNInfoGridButton",
    "m_pNNInfoFourierButton",
};

GUI::CPushButton* NewButton(QWidget* parent, const char* icon, const QString& tip) {
  auto* b = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(icon)), QString(), parent);
  if (!tip.isEmpty()) b->setToolTip(tip);
  return b;
}

GUI::CDoubleSpinBox* NewSpinBox(QWidget* parent, double min, double max, int decimals, const QString& suffix,
                                int width, bool font, const char* tipKey) {
  auto* s = new GUI::CDoubleSpinBox(parent);
  s->setButtonSymbols(QAbstractSpinBox::NoButtons);
  QString sheet = QStringLiteral(
      "QDoubleSpinBox::up-button { width: 0px; height: 0px; } QDoubleSpinBox::down-button { width: 0px; height: "
      "0px; }");
  if (font)
    sheet += QStringLiteral("QDoubleSpinBox { font: %1px; }").arg(Large() ? 18 : GUI::ScreenClass() ? 14 : 12);
  s->setStyleSheet(sheet);
  s->setContextMenuPolicy(Qt::NoContextMenu);
  s->setKeyboardTracking(false);
  s->setAlignment(Qt::AlignCenter);
  s->setRange(min, max);
  s->setDecimals(decimals);
  s->setSuffix(suffix);
  s->setFixedSize(width, L(26, 34));
  if (tipKey) s->setToolTip(TipKey(tipKey));
  return s;
}

void SetOn(GUI::CPushButton* b, bool on) {
  if (b) b->setChecked(on);
}

void Square(GUI::CPushButton* b, int small, int big) { b->setFixedSize(L(small, big), L(small, big)); }

void Toggle(GUI::CPushButton* b, bool flat = true) {
  b->setCheckable(true);
  b->setFlat(flat);
}

}  // namespace

const SNNOptionButton kNNOptionButtons[] = {
    {F::eIter, "m_pNNIter1Button", "NN_Iter1", 1},
    {F::eIter, "m_pNNIter5Button", "NN_Iter5", 5},
    {F::eIter, "m_pNNIter10Button", "NN_Iter10", 10},
    {F::eIter, "m_pNNIter25Button", "NN_Iter25", 25},
    {F::eIter, "m_pNNIter50Button", "NN_Iter50", 50},
    {F::eIter, "m_pNNIter100Button", "NN_Iter100", 100},
    {F::eIter, "m_pNNIter500Button", "NN_Iter500", 500},
    {F::eSubdivideMode, "m_pNNSubdivideMode1Button", "NN_Subdivide1", 1},
    {F::eSubdivideMode, "m_pNNSubdivideMode2Button", "NN_Subdivide2", 2},
    {F::eSubdivideMode, "m_pNNSubdivideMode3Button", "NN_Subdivide3", 3},
    {F::eSubdivideMode, "m_pNNSubdivideMode4Button", "NN_Subdivide4", 4},
    {F::eSize, "m_pNNSize2Button", "NN_Size2", 2},
    {F::eSize, "m_pNNSize3Button", "NN_Size3", 3},
    {F::eSize, "m_pNNSize4Button", "NN_Size4", 4},
    {F::eSize, "m_pNNSize5Button", "NN_Size5", 5},
    {F::eSize, "m_pNNSize6Button", "NN_Size6", 6},
    {F::eSize, "m_pNNSize7Button", "NN_Size7", 7},
    {F::eSize, "m_pNNSize8Button", "NN_Size8", 8},
    {F::eSize, "m_pNNSize9Button", "NN_Size9", 9},
    {F::eSize, "m_pNNSize10Button", "NN_Size10", 10},
    {F::eSize, "m_pNNSize11Button", "NN_Size11", 11},
    {F::eSize, "m_pNNSize13Button", "NN_Size13", 13},
    {F::eSize, "m_pNNSize15Button", "NN_Size15", 15},
    {F::eSize, "m_pNNSize17Button", "NN_Size17", 17},
    {F::eSize, "m_pNNSize19Button", "NN_Size19", 19},
    {F::ePrecision, "m_pNNPrecision20Button", "NN_BlockSize1", 20},
    {F::ePrecision, "m_pNNPrecision40Button", "NN_BlockSize2", 40},
    {F::ePrecision, "m_pNNPrecision80Button", "NN_BlockSize3", 80},
    {F::ePrecision, "m_pNNPrecision160Button", "NN_BlockSize4", 160},
    {F::ePrecision, "m_pNNPrecision320Button", "NN_BlockSize5", 320},
    {F::ePrecision, "m_pNNPrecisionMaxButton", "NN_BlockSize6", 9999},
    {F::eDestSize, "m_pNNDestSize1Button", "NN_DestBlockSize1", 1},
    {F::eDestSize, "m_pNNDestSize2Button", "NN_DestBlockSize2", 2},
    {F::eDestSize, "m_pNNDestSize3Button", "NN_DestBlockSize3", 3},
    {F::eExtendedLayer, "m_pNNExtendedLayer7Button", "NN_ExtendedLayer_L2", -5},
    {F::eExtendedLayer, "m_pNNExtendedLayer6Button", "NN_ExtendedLayer_L", -4},
    {F::eExtendedLayer, "m_pNNExtendedLayer0Button", "NN_ExtendedLayer_m2", -2},
    {F::eExtendedLayer, "m_pNNExtendedLayer1Button", "NN_ExtendedLayer_m1", -1},
    {F::eExtendedLayer, "m_pNNExtendedLayer1aButton", "NN_ExtendedLayer_m3", -3},
    {F::eExtendedLayer, "m_pNNExtendedLayer2Button", "NN_ExtendedLayer", 0},
    {F::eExtendedLayer, "m_pNNExtendedLayer3Button", "NN_ExtendedLayer_p1", 1},
    {F::eExtendedLayer, "m_pNNExtendedLayer4Button", "NN_ExtendedLayer_p2", 2},
    {F::eExtendedLayer, "m_pNNExtendedLayer5Button", "NN_ExtendedLayer_p3", 3},
    {F::eSpecial, "m_pNNSpecialPositionButton", "NN_Verlauf", 1},
    {F::eSpecial, "m_pNNSpecialPermutationButton", "NN_Permutation", 2},
    {F::eSpecial, "m_pNNSpecialContrastButton", "NN_contrast", 3},
    {F::eConvolutionBlur, "m_pNNConvolutionBlur1Button", "NN_ConvBlur1", 0},
    {F::eConvolutionBlur, "m_pNNConvolutionBlur2Button", "NN_ConvBlur2", 1},
    {F::eConvolutionBlur, "m_pNNConvolutionBlur3Button", "NN_ConvBlur3", 2},
    {F::eConvolutionBlur, "m_pNNConvolutionBlur4Button", "NN_ConvBlur4", 3},
    {F::eConvolutionFX, "m_pNNConvolutionFX1Button", "NN_ConvMicrodetail", 4},
    {F::eConvolutionFX, "m_pNNConvolutionFX2Button", "NN_ConvClarity", 5},
    {F::eConvolutionFX, "m_pNNConvolutionFX3Button", "NN_ConvSharpen", 6},
    {F::eConvolutionFX, "m_pNNConvolutionFX4Button", "NN_ConvDenoise", 7},
    {F::eConvolutionFX, "m_pNNConvolutionFX5Button", "NN_ConvGrain", 8},
    {F::eGradient, "m_pNNConvolutionGradient1Button", "NN_ConvGradient1", 20},
    {F::eGradient, "m_pNNConvolutionGradient2Button", "NN_ConvGradient2", 21},
    {F::eGradient, "m_pNNConvolutionGradient3Button", "NN_ConvGradient3", 22},
    {F::eGradient, "m_pNNConvolutionGradient4Button", "NN_ConvGradient4", 23},
    {F::ePoolingContour, "m_pNNConvolutionPoolingContour1Button", "NN_PoolingContour1", 32},
    {F::ePoolingContour, "m_pNNConvolutionPoolingContour2Button", "NN_PoolingContour2", 33},
    {F::ePoolingContour, "m_pNNConvolutionPoolingContour3Button", "NN_PoolingContour3", 34},
    {F::ePoolingContour, "m_pNNConvolutionPoolingContour4Button", "NN_PoolingContour4", 35},
    {F::ePoolingScale, "m_pNNConvolutionPoolingScale1Button", "NN_PoolingScale1", 40},
    {F::ePoolingScale, "m_pNNConvolutionPoolingScale2Button", "NN_PoolingScale2", 41},
    {F::ePoolingScale, "m_pNNConvolutionPoolingScale3Button", "NN_PoolingScale3", 42},
    {F::ePoolingScale, "m_pNNConvolutionPoolingScale4Button", "NN_PoolingScale4", 43},
    {F::eAverages, "m_pNNAveragesLButton", "NN_AverageL", 1},
    {F::eAverages, "m_pNNAveragesRButton", "NN_AverageR", 2},
    {F::eAverages, "m_pNNAveragesGButton", "NN_AverageG", 4},
    {F::eAverages, "m_pNNAveragesBButton", "NN_AverageB", 8},
    {F::eAverages, "m_pNNAveragesRGButton", "NN_AverageY", 16},
    {F::eAverages, "m_pNNAveragesRBButton", "NN_AverageP", 32},
    {F::eAverages, "m_pNNAveragesGBButton", "NN_AverageC", 64},
    {F::eTexture, "m_pNNConvolutionTexture1Button", "NN_ConvTexture1", 12},
    {F::eTexture, "m_pNNConvolutionTexture2Button", "NN_ConvTexture2", 13},
    {F::eTexture, "m_pNNConvolutionTexture3Button", "NN_ConvTexture3", 14},
    {F::eTexture, "m_pNNConvolutionTexture4Button", "NN_ConvTexture4", 15},
    {F::eGrid, "m_pNNGrid2Button", "NN_GridSize2", 2},
    {F::eGrid, "m_pNNGrid4Button", "NN_GridSize4", 4},
    {F::eGrid, "m_pNNGrid6Button", "NN_GridSize6", 6},
    {F::eGrid, "m_pNNGrid8Button", "NN_GridSize8", 8},
    {F::eGrid, "m_pNNGrid10Button", "NN_GridSize10", 10},
    {F::eGrid, "m_pNNGrid12Button", "NN_GridSize12", 12},
    {F::eFourier, "m_pNNFourier1Button", "NN_Fourier1", 1},
    {F::eFourier, "m_pNNFourier2Button", "NN_Fourier2", 2},
    {F::eFourier, "m_pNNFourier3Button", "NN_Fourier3", 3},
    {F::eFourier, "m_pNNFourier4Button", "NN_Fourier4", 4},
    {F::eFourier, "m_pNNFourier5Button", "NN_Fourier5", 5},
    {F::eFourier, "m_pNNFourier6Button", "NN_Fourier6", 6},
};
const int kNNOptionButtonCount = int(sizeof(kNNOptionButtons) / sizeof(kNNOptionButtons[0]));

int NNPrecisionStep(int value) { return int(float(std::sqrt(2.0f)) * float(value)); }

CNNPanel::CNNPanel(HDRPostProcessingDockWidget& dock) : CDockPanel(dock) {}

GUI::CPushButton* CNNPanel::button(const char* member) const {
  for (int i = 0; i < kNNOptionButtonCount; ++i)
    if (std::strcmp(kNNOptionButtons[i].member, member) == 0) {
      const QVector<GUI::CPushButton*>& f = m_aFamilies[int(kNNOptionButtons[i].eFamily)];
      int k = 0;
      for (int j = 0; j < i; ++j)
        if (kNNOptionButtons[j].eFamily == kNNOptionButtons[i].eFamily) ++k;
      return k < f.size() ? f[k] : nullptr;
    }
  const int info = InfoIndex(member);
  if (info >= 0 && info < m_vInfoButtons.size()) return m_vInfoButtons[info];
  struct {
    const char* name;
    GUI::CPushButton* b;
  } const named[] = {
      {"m_pNNSizeChannelButton", m_pNNSizeChannelButton},
      {"m_pNNDestChannelButton", m_pNNDestChannelButton},
      {"m_pNNConvolutionBlurChannelsButton", m_pNNConvolutionBlurChannelsButton},
      {"m_pNNCheckImprovementButton", m_pNNCheckImprovementButton},
      {"m_pNNCheckOverfittingButton", m_pNNCheckOverfittingButton},
      {"m_pNNActiveButton", m_pNNActiveButton},
      {"m_pNNAutoUpdateUIButton", m_pNNAutoUpdateUIButton},
      {"m_pNNAutoUpdateImageButton", m_pNNAutoUpdateImageButton},
      {"m_pNNAutoSaveImageButton", m_pNNAutoSaveImageButton},
  };
  for (const auto& n : named)
    if (std::strcmp(n.name, member) == 0) return n.b;
  return nullptr;
}

void CNNPanel::InitializeNNArea() {
  // 1. No list yet.
  m_iNNEntries = 0;
  m_pNNComboBox = nullptr;
  // 2. The frame.
  const int t = GUI::ScreenWidthStep();
  auto* layout = new QVBoxLayout();
  m_pNNGroupBox = new QGroupBox(Tr("NN Title"), &m_dock);
  m_pNNGroupBox->setMinimumWidth(254 + t);
  m_pNNGroupBox->setMaximumWidth(254 + t);
  m_dock.m_pContentLayout->addWidget(m_pNNGroupBox);
  m_pNNGroupBox->setToolTip(TipKey("tooltip NN Area no train"));
  m_pNNGroupBox->setLayout(layout);
  // 3. The rows.
  BuildRows(layout);
  // The area styles colour these.
  m_dock.m_pNNTrainButton = m_pNNTrainButton;
  m_dock.m_pNNLoadOriginalImageButton = m_pNNLoadOriginalImageButton;
  m_dock.m_pNNLoadDestinationImageButton = m_pNNLoadDestinationImageButton;
  m_dock.m_pNNOriginalImageLabel = m_pNNOriginalImageLabel;
  m_dock.m_pNNDestinationImageLabel = m_pNNDestinationImageLabel;
  // 4. Start state.
  ResetNN();
  UpdateNNArea();
}

void CNNPanel::BuildRows(QVBoxLayout* layout) {
  MakeNNOptionButtons();
  MakeNNChannelButtons();
  BuildNNTrainRows(layout);
  BuildNNDatabaseRows(layout);
  BuildNNOptionRows(layout);
  BuildNNImageRows(layout);
  BuildNNArchitectureRows(layout);
}

void CNNPanel::MakeNNOptionButtons() {
  QWidget* const d = &m_dock;
  const bool large = Large();
  // Info buttons, one per topic.
  for (const SInfo& info : kInfos) {
    GUI::CPushButton* b = NewButton(d, "Info", Tip(Tr((QByteArray("Tooltip ") + info.member).constData())));
    Square(b, 24, 32);
    connect(b, &QPushButton::clicked, this, &CNNPanel::NNInfoButtonClicked);
    m_vInfoButtons << b;
  }
  m_pNNInfoOriginalImageButton = InfoButton("m_pNNInfoOriginalImageButton");
  m_pNNInfoDestinationImageButton = InfoButton("m_pNNInfoDestinationImageButton");
  m_pNNInfoTrainImageGridSizeButton = InfoButton("m_pNNInfoTrainImageGridSizeButton");
  m_pNNInfoCheckButton = InfoButton("m_pNNInfoCheckButton");

  // The option families.
  for (int i = 0; i < kNNOptionButtonCount; ++i) {
    const SNNOptionButton& o = kNNOptionButtons[i];
    const SFamilyRow& fr = kFamilyRows[int(o.eFamily)];
    GUI::CPushButton* b = NewButton(d, o.icon, Tip(Tr((QByteArray("tooltip ") + o.member).constData())));
    b->setFlat(true);
    b->setCheckable(fr.toggle);
    b->setFixedHeight(L(fr.height, fr.heightLarge));
    if (o.eFamily == F::eDestSize)
      b->setText(Tr((QByteArray("NN DestSize") + QByteArray::number(qlonglong(o.value))).constData()));
    if (o.eFamily == F::eSpecial && large) {
      static const char* const texts[3] = {"NN Verläufe einbeziehen", "NN Permutation", "NN Contrast"};
      b->setText(Tr(texts[o.value - 1]));
    }
    m_aFamilies[int(o.eFamily)] << b;
  }
  for (int f = 0; f < int(F::eCount); ++f)
    if (kFamilyRows[f].label) m_apFamilyLabels[f] = new QLabel(Tr(kFamilyRows[f].label), d);
  const auto connectFamily = [this](F f, void (CNNPanel::*slot)()) {
    for (GUI::CPushButton* b : m_aFamilies[int(f)]) connect(b, &QPushButton::clicked, this, slot);
  };
  connectFamily(F::eIter, &CNNPanel::NNIterButtonClicked);
  connectFamily(F::eSubdivideMode, &CNNPanel::NNSubdivideModeButtonClicked);
  connectFamily(F::eSize, &CNNPanel::NNSizeButtonClicked);
  connectFamily(F::ePrecision, &CNNPanel::NNPrecisionButtonClicked);
  connectFamily(F::eDestSize, &CNNPanel::NNDestSizeButtonClicked);
  connectFamily(F::eExtendedLayer, &CNNPanel::NNExtendedLayerButtonClicked);
  connectFamily(F::eGrid, &CNNPanel::NNGridButtonClicked);
  connectFamily(F::eFourier, &CNNPanel::NNFourierButtonClicked);
  // The blur, effect, gradient, pooling, averages and texture buttons toggle
  // freely; training reads them when it starts.
}

void CNNPanel::MakeNNChannelButtons() {
  QWidget* const d = &m_dock;
  const bool large = Large();
  const int t = GUI::ScreenWidthStep();
  // The channel and check buttons.
  m_pNNSizeChannelButton = NewButton(d, "NN_ConvRGB", TipKey("tooltip m_pNNSizeChannelButton"));
  Toggle(m_pNNSizeChannelButton);
  Square(m_pNNSizeChannelButton, 24, 32);
  connect(m_pNNSizeChannelButton, &QPushButton::clicked, this, &CNNPanel::NNSizeChannelButtonClicked);
  m_pNNDestChannelButton = NewButton(d, "NN_ConvRGB", TipKey("tooltip m_pNNDestChannelButton"));
  Toggle(m_pNNDestChannelButton);
  Square(m_pNNDestChannelButton, 24, 32);
  connect(m_pNNDestChannelButton, &QPushButton::clicked, this, &CNNPanel::NNDestChannelButtonClicked);
  m_pNNConvolutionBlurChannelsButton =
      NewButton(d, "NN_ConvRGB", TipKey("tooltip m_pNNConvolutionBlurChannelsButton"));
  Toggle(m_pNNConvolutionBlurChannelsButton);
  Square(m_pNNConvolutionBlurChannelsButton, 32, 40);
  m_pNNCheckLabel = new QLabel(Tr("NN Check"), d);
  m_pNNCheckImprovementButton =
      NewButton(d, large ? "NN_CheckImprovement" : "", TipKey("tooltip m_pNNCheckImprovementButton"));
  m_pNNCheckImprovementButton->setText(Tr("NN Improvement"));
  m_pNNCheckOverfittingButton =
      NewButton(d, large ? "NN_CheckOverfit" : "", TipKey("tooltip m_pNNCheckOverfittingButton"));
  m_pNNCheckOverfittingButton->setText(Tr("NN Overfitting"));
  for (GUI::CPushButton* b : {m_pNNCheckImprovementButton, m_pNNCheckOverfittingButton}) {
    Toggle(b);
    b->setFixedHeight(L(24, 32));
  }

  // Spin boxes.
  m_pNNIterSpinBox = NewSpinBox(d, 1, 1000, 0, QStringLiteral(" ") + Tr("NN Iterationen"), t / 4 + 100, true,
                                "Tooltip NN Iter Spinbox");
  connect(m_pNNIterSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [] {});
  m_pNNSubdivideSpinBox = NewSpinBox(d, 1, 100000, 0, QStringLiteral(" Sub"), t / 5 + 46, false, nullptr);
  m_pNNSubdivideSpinBox->setValue(1);
  m_pNNRndSpinBox = NewSpinBox(d, 0, 65535, 0, QStringLiteral(" Rnd"), t / 5 + 46, false, nullptr);
  m_pNNRndSpinBox->setValue(65535);
  m_pNNEtaMulSpinBox = NewSpinBox(d, 0, 1, 2, QStringLiteral(" EtaMul"), t / 5 + 46, false, nullptr);
  m_pNNEtaMulSpinBox->setValue(0.95);
  m_pNNSAmpSpinBox = NewSpinBox(d, 0, 0.999, 3, QStringLiteral(" SAmp"), t / 5 + 46, false, nullptr);
  m_pNNSAmpSpinBox->setValue(0.05);
  m_pNNSLenSpinBox = NewSpinBox(d, 1, 500, 0, QStringLiteral(" SLen"), t / 5 + 46, false, nullptr);
  m_pNNSLenSpinBox->setValue(20);
  m_pNNTrainImageGridSizeWidthSpinBox =
      NewSpinBox(d, 1, 999, 0, QStringLiteral(" ") + Tr("NN Bild(er)"), t / 7 + 80, true,
                 "Tooltip NN m_pNNTrainImageGridSizeWidthSpinBox");
  m_pNNTrainImageGridSizeHeightSpinBox =
      NewSpinBox(d, 1, 999, 0, QStringLiteral(" ") + Tr("NN Bild(er)"), t / 7 + 80, true,
                 "Tooltip NN m_pNNTrainImageGridSizeHeightSpinBox");
}

void CNNPanel::BuildNNTrainRows(QVBoxLayout* layout) {
  QWidget* const d = &m_dock;
  // Single widgets.
  m_pNNResetButton = NewButton(d, "LUTReset", TipKey("tooltip m_pNNResetButton"));
  m_pNNResetButton->setFlat(true);
  Square(m_pNNResetButton, 24, 32);
  connect(m_pNNResetButton, &QPushButton::clicked, this, &CNNPanel::ResetNNButtonClicked);
  m_pNNActiveButton = NewButton(d, "LUTView", TipKey("tooltip m_pNNActiveButton"));
  Toggle(m_pNNActiveButton);
  Square(m_pNNActiveButton, 24, 32);
  m_pNNActiveButton->setChecked(true);
  connect(m_pNNActiveButton, &QPushButton::clicked, this, &CNNPanel::ActiveNNButtonClicked);

  m_pNNTrainButton = NewButton(d, "NN_Train", TipKey("Tooltip m_pNNTrainButton"));
  m_pNNTrainButton->setText(QStringLiteral("  ") + Tr("Train Network"));
  m_pNNTrainButton->setFixedHeight(L(32, 40));
  connect(m_pNNTrainButton, &QPushButton::clicked, this, &CNNPanel::TrainNNButtonClicked);
  AddRow(layout, {m_pNNTrainButton});

  m_pNNAutoUpdateUIButton = NewButton(d, "NN_AutoData", TipKey("tooltip m_pNNAutoUpdateUIButton"));
  m_pNNAutoUpdateImageButton = NewButton(d, "NN_AutoImage", TipKey("tooltip m_pNNAutoUpdateImageButton"));
  m_pNNAutoSaveImageButton = NewButton(d, "NN_AutoSave", TipKey("tooltip m_pNNAutoSaveImageButton"));
  for (GUI::CPushButton* b : {m_pNNAutoUpdateUIButton, m_pNNAutoUpdateImageButton, m_pNNAutoSaveImageButton}) {
    Toggle(b);
    b->setFixedHeight(L(28, 36));
    connect(b, &QPushButton::clicked, this, &CNNPanel::NNUpdateAutoButtonClicked);
  }
  AddRow(layout, {m_pNNAutoUpdateUIButton, m_pNNAutoUpdateImageButton, m_pNNAutoSaveImageButton});
  layout->addSpacing(10);
}

void CNNPanel::BuildNNDatabaseRows(QVBoxLayout* layout) {
  QWidget* const d = &m_dock;
  m_pNNDatabaseLabel = new QLabel(Tr("AI-Filter Datenbank"), d);
  layout->addWidget(m_pNNDatabaseLabel);
  m_pNNDatabaseBrowserButton = NewButton(d, "HDRBrowser", TipKey("tooltip NNDatabase Browser Button"));
  m_pNNDatabaseBrowserButton->setFlat(true);
  m_pNNDatabaseBrowserButton->setFixedSize(32, L(26, 32));
  connect(m_pNNDatabaseBrowserButton, &QPushButton::clicked, this, &CNNPanel::NNDatabaseBrowserButtonClicked);
  m_pNNAddDatabaseButton = NewButton(d, "NN_AddToDatabase", TipKey("tooltip NN AddDatabase Button"));
  m_pNNAddDatabaseButton->setFlat(true);
  Square(m_pNNAddDatabaseButton, 24, 32);
  connect(m_pNNAddDatabaseButton, &QPushButton::clicked, this, &CNNPanel::NNAddDatabaseButtonClicked);
  m_pNNComboBox = new GUI::CComboBox(d, false);
  m_pNNComboBox->setMaxVisibleItems(30);
  m_pNNComboBox->setToolTip(TipKey("Tooltip NN Database Combobox"));
  m_pNNComboBox->setFixedHeight(L(26, 34));
  FillNNComboBox();
  m_pNNComboBox->setCurrentIndex(0);
  connect(m_pNNComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CNNPanel::NNComboBoxChanged);
  m_pNNDelDatabaseButton = NewButton(d, "NN_DelFromDatabase", TipKey("tooltip NN DelDatabase Button"));
  m_pNNDelDatabaseButton->setFlat(true);
  Square(m_pNNDelDatabaseButton, 24, 32);
  connect(m_pNNDelDatabaseButton, &QPushButton::clicked, this, &CNNPanel::NNDelDatabaseButtonClicked);
  m_pNNSetDatabaseFolderButton = NewButton(d, "LUTChangeDatabaseFolder", QString());
  m_pNNSetDatabaseFolderButton->setFlat(true);
  m_pNNSetDatabaseFolderButton->setFixedSize(48, L(26, 30));
  connect(m_pNNSetDatabaseFolderButton, &QPushButton::clicked, this, &CNNPanel::NNSetDatabaseFolderButtonClicked);
  AddRow(layout, {m_pNNResetButton, m_pNNDatabaseBrowserButton, m_pNNAddDatabaseButton, m_pNNComboBox,
                  m_pNNDelDatabaseButton, m_pNNSetDatabaseFolderButton, m_pNNActiveButton});

  m_pNNImportButton = NewButton(d, "LUTLoadFromFile", TipKey("tooltip NN Import Button"));
  m_pNNImportButton->setText(QStringLiteral("  ") + Tr("NN Import"));
  m_pNNExportButton = NewButton(d, "LUTExport", TipKey("tooltip NN Export Button"));
  m_pNNExportButton->setText(QStringLiteral("  ") + Tr("NN Export"));
  for (GUI::CPushButton* b : {m_pNNImportButton, m_pNNExportButton}) {
    b->setFlat(true);
    b->setFixedHeight(L(24, 32));
  }
  connect(m_pNNImportButton, &QPushButton::clicked, this, &CNNPanel::ImportNNButtonClicked);
  connect(m_pNNExportButton, &QPushButton::clicked, this, &CNNPanel::ExportNNButtonClicked);
  AddRow(layout, {m_pNNImportButton, m_pNNExportButton});
  layout->addSpacing(10);

  m_pNNIntensitySlider = PPPanel::NewSlider(
      d, Tr("NN Intensity"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0, 100, 1,
      QStringLiteral("stop:0 #3f3f3f, stop:1.0 #bfbfbf"), "tooltip NN Intensity Slider");
  m_pNNIntensitySlider->setRelativeValue(1.0f);
  m_pNNIntensitySlider->setRelativeDefaultValue(1.0f);
  connect(m_pNNIntensitySlider, &HDRSlider::valueUpdated, this, &CNNPanel::NNIntensitySliderChanged);
  layout->addWidget(m_pNNIntensitySlider);
  m_pNNProtectLabel = new QLabel(Tr("NN: Bereiche schützen"), d);
  layout->addWidget(m_pNNProtectLabel);
  m_pNNProtectComboBox = new GUI::CComboBox(d, false);
  m_pNNProtectComboBox->setToolTip(TipKey("Tooltip NNProtect Combobox"));
  m_pNNProtectComboBox->setFixedHeight(L(26, 32));
  HDRPostProcessingDockWidget::FillProtectMaskComboBox(m_pNNProtectComboBox);
  {
    const bool blocked = m_pNNProtectComboBox->blockSignals(true);
    m_pNNProtectComboBox->setCurrentIndex(0);
    m_pNNProtectComboBox->blockSignals(blocked);
  }
  connect(m_pNNProtectComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &CNNPanel::NNProtectComboBoxChanged);
  layout->addWidget(m_pNNProtectComboBox);
  layout->addSpacing(10);
}

void CNNPanel::BuildNNOptionRows(QVBoxLayout* layout) {
  QWidget* const d = &m_dock;
  layout->addWidget(m_apFamilyLabels[int(F::eIter)]);
  FamilyRow(layout, F::eIter, {InfoButton("m_pNNInfoIterButton")})->addWidget(m_pNNIterSpinBox);
  layout->addWidget(m_apFamilyLabels[int(F::eSubdivideMode)]);
  FamilyRow(layout, F::eSubdivideMode, {InfoButton("m_pNNInfoSubdivideModeButton")});
  AddRow(layout, {m_pNNSubdivideSpinBox, m_pNNRndSpinBox, m_pNNEtaMulSpinBox, m_pNNSAmpSpinBox, m_pNNSLenSpinBox});
  layout->addWidget(m_pNNCheckLabel);
  AddRow(layout, {m_pNNInfoCheckButton, m_pNNCheckImprovementButton, m_pNNCheckOverfittingButton});
  m_pNNTextBrowser = new QTextBrowser(d);
  m_pNNTextBrowser->setReadOnly(true);
  m_pNNTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
  m_pNNTextBrowser->setFixedHeight(80);
  m_pNNTextBrowser->hide();
  layout->addWidget(m_pNNTextBrowser);
  layout->addSpacing(10);
}

void CNNPanel::BuildNNImageRows(QVBoxLayout* layout) {
  QWidget* const d = &m_dock;
  const bool large = Large();
  // The training images.
  m_pNNGetOriginalImageButton = NewButton(d, "NN_GetImage", TipKey("Tooltip m_pNNGetOriginalImageButton"));
  m_pNNLoadOriginalImageButton = NewButton(d, "NN_LoadImage", TipKey("Tooltip m_pNNLoadOriginalImageButton"));
  m_pNNSaveOriginalImageButton = NewButton(d, "LUTExport", TipKey("Tooltip m_pNNSaveOriginalImageButton"));
  m_pNNGetDestinationImageButton = NewButton(d, "NN_GetImage", TipKey("Tooltip m_pNNGetDestinationImageButton"));
  m_pNNLoadDestinationImageButton =
      NewButton(d, "NN_LoadImage", TipKey("Tooltip m_pNNLoadDestinationImageButton"));
  m_pNNSaveDestinationImageButton = NewButton(d, "LUTExport", TipKey("Tooltip m_pNNSaveDestinationImageButton"));
  m_pNNLoadOriginalImageButton->setText(large ? QStringLiteral("  ") + Tr("Load NN Original Image")
                                              : Tr("Load NN Original Image short"));
  m_pNNLoadDestinationImageButton->setText(large ? QStringLiteral("  ") + Tr("Load NN Destination Image")
                                                 : Tr("Load NN Destination Image short"));
  for (GUI::CPushButton* b : {m_pNNGetOriginalImageButton, m_pNNSaveOriginalImageButton,
                              m_pNNGetDestinationImageButton, m_pNNSaveDestinationImageButton})
    Square(b, 24, 32);
  m_pNNLoadOriginalImageButton->setFixedHeight(L(24, 32));
  m_pNNLoadDestinationImageButton->setFixedHeight(L(24, 32));
  connect(m_pNNGetOriginalImageButton, &QPushButton::clicked, this, &CNNPanel::GetNNOriginalImageButtonClicked);
  connect(m_pNNLoadOriginalImageButton, &QPushButton::clicked, this, &CNNPanel::LoadNNOriginalImageButtonClicked);
  connect(m_pNNSaveOriginalImageButton, &QPushButton::clicked, this, &CNNPanel::SaveNNOriginalImageButtonClicked);
  connect(m_pNNGetDestinationImageButton, &QPushButton::clicked, this,
          &CNNPanel::GetNNDestinationImageButtonClicked);
  connect(m_pNNLoadDestinationImageButton, &QPushButton::clicked, this,
          &CNNPanel::LoadNNDestinationImageButtonClicked);
  connect(m_pNNSaveDestinationImageButton, &QPushButton::clicked, this,
          &CNNPanel::SaveNNDestinationImageButtonClicked);
  AddRow(layout, {m_pNNInfoOriginalImageButton, m_pNNGetOriginalImageButton, m_pNNLoadOriginalImageButton,
                  m_pNNSaveOriginalImageButton});
  m_pNNOriginalImageLabel = new QLabel();
  m_pNNOriginalImageLabel->setAlignment(Qt::AlignCenter);
  m_pNNOriginalImageLabel->hide();
  layout->addWidget(m_pNNOriginalImageLabel);
  m_pNNExchangeImagesButton = NewButton(d, "NN_ExchangeImages", TipKey("Tooltip m_pNNExchangeImagesButton"));
  m_pNNExchangeImagesButton->setFixedSize(L(32, 40), L(24, 32));
  connect(m_pNNExchangeImagesButton, &QPushButton::clicked, this, &CNNPanel::NNExchangeImagesButtonClicked);
  {
    auto* r = new QHBoxLayout();
    r->addWidget(m_pNNExchangeImagesButton, 1, Qt::AlignHCenter);
    layout->addLayout(r);
  }
  AddRow(layout, {m_pNNInfoDestinationImageButton, m_pNNGetDestinationImageButton, m_pNNLoadDestinationImageButton,
                  m_pNNSaveDestinationImageButton});
  m_pNNDestinationImageLabel = new QLabel();
  m_pNNDestinationImageLabel->setAlignment(Qt::AlignCenter);
  m_pNNDestinationImageLabel->hide();
  layout->addWidget(m_pNNDestinationImageLabel);
  m_pNNCompareTrainImagesButton =
      NewButton(d, "RadarCompareWindow", TipKey("Tooltip m_pNNCompareTrainImagesButton"));
  m_pNNCompareTrainImagesButton->setText(Tr("NN Trainingsbilder vergleichen"));
  m_pNNCompareTrainImagesButton->setFixedHeight(L(24, 32));
  connect(m_pNNCompareTrainImagesButton, &QPushButton::clicked, this,
          &CNNPanel::CompareNNTrainImagesButtonClicked);
  layout->addWidget(m_pNNCompareTrainImagesButton);
  m_pNNTrainImageGridSizeLabel = new QLabel(Tr("NN TrainImage GridSize"), d);
  layout->addWidget(m_pNNTrainImageGridSizeLabel);
  m_pNNTrainImageGridSizeWidthLabel = new QLabel(Tr("NN TrainImage GridSize Width"), d);
  m_pNNTrainImageGridSizeHeightLabel = new QLabel(Tr("NN TrainImage GridSize Height"), d);
  for (QLabel* l : {m_pNNTrainImageGridSizeWidthLabel, m_pNNTrainImageGridSizeHeightLabel})
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  AddRow(layout, {m_pNNInfoTrainImageGridSizeButton, m_pNNTrainImageGridSizeWidthLabel,
                  m_pNNTrainImageGridSizeWidthSpinBox, m_pNNTrainImageGridSizeHeightLabel,
                  m_pNNTrainImageGridSizeHeightSpinBox});
  layout->addSpacing(10);
}

void CNNPanel::BuildNNArchitectureRows(QVBoxLayout* layout) {
  // The architecture options.
  const QVector<GUI::CPushButton*>& sizes = m_aFamilies[int(F::eSize)];
  layout->addWidget(m_apFamilyLabels[int(F::eSize)]);
  AddRow(layout,
         {InfoButton("m_pNNInfoSizeButton"), m_pNNSizeChannelButton, sizes[0], sizes[1], sizes[2], sizes[3]});
  AddRow(layout, {sizes[4], sizes[5], sizes[6], sizes[7], sizes[8]});
  AddRow(layout, {sizes[9], sizes[10], sizes[11], sizes[12], sizes[13]});
  layout->addWidget(m_apFamilyLabels[int(F::ePrecision)]);
  FamilyRow(layout, F::ePrecision, {InfoButton("m_pNNInfoPrecisionButton")});
  layout->addWidget(m_apFamilyLabels[int(F::eDestSize)]);
  FamilyRow(layout, F::eDestSize, {InfoButton("m_pNNInfoDestSizeButton"), m_pNNDestChannelButton});
  layout->addWidget(m_apFamilyLabels[int(F::eExtendedLayer)]);
  FamilyRow(layout, F::eExtendedLayer, {InfoButton("m_pNNInfoExtendedLayerButton")});
  layout->addWidget(m_apFamilyLabels[int(F::eSpecial)]);
  FamilyRow(layout, F::eSpecial, {InfoButton("m_pNNInfoSpecialButton")});
  layout->addWidget(m_apFamilyLabels[int(F::eConvolutionBlur)]);
  FamilyRow(layout, F::eConvolutionBlur,
            {InfoButton("m_pNNInfoConvolutionButton"), m_pNNConvolutionBlurChannelsButton});
  FamilyRow(layout, F::eConvolutionFX, {});
  for (F f :
       {F::eGradient, F::ePoolingContour, F::ePoolingScale, F::eAverages, F::eTexture, F::eGrid, F::eFourier}) {
    layout->addWidget(m_apFamilyLabels[int(f)]);
    FamilyRow(layout, f, {InfoButton(kFamilyInfo[int(f)])});
  }
  layout->addSpacing(-20);
}

GUI::CPushButton* CNNPanel::InfoButton(const char* member) const { return m_vInfoButtons[InfoIndex(member)]; }

// A family's label-less row: the widgets before, then the family's buttons.
QHBoxLayout* CNNPanel::FamilyRow(QVBoxLayout* layout, F f, std::initializer_list<QWidget*> before) {
  auto* r = new QHBoxLayout();
  for (QWidget* w : before) r->addWidget(w);
  for (GUI::CPushButton* b : m_aFamilies[int(f)]) r->addWidget(b);
  layout->addLayout(r);
  return r;
}

// --- Getters ----------------------------------------------------------------------------

int CNNPanel::FamilyValue(F f, int64_t none) const {
  int64_t v = none;
  int k = 0;
  for (int i = 0; i < kNNOptionButtonCount; ++i) {
    if (kNNOptionButtons[i].eFamily != f) continue;
    GUI::CPushButton* b = k < m_aFamilies[int(f)].size() ? m_aFamilies[int(f)][k] : nullptr;
    if (b && b->isChecked()) v = kNNOptionButtons[i].value;  // the last one on wins
    ++k;
  }
  return int(v);
}

int CNNPanel::GetNNSize() const { return FamilyValue(F::eSize, 4); }
int CNNPanel::GetNNDestSize() const { return FamilyValue(F::eDestSize, 1); }
int CNNPanel::GetNNPrecision() const {
  const int v = FamilyValue(F::ePrecision, 0);
  return v ? NNPrecisionStep(v) : 56;
}
int CNNPanel::GetNNGridSize() const { return FamilyValue(F::eGrid, 0); }
int CNNPanel::GetNNFourier() const { return FamilyValue(F::eFourier, 0); }
int CNNPanel::GetNNExtendedLayer() const { return FamilyValue(F::eExtendedLayer, 0); }

uint32_t CNNPanel::GetNNAverages() const {
  uint32_t v = 0;
  int k = 0;
  for (int i = 0; i < kNNOptionButtonCount; ++i)
    if (kNNOptionButtons[i].eFamily == F::eAverages) {
      if (m_aFamilies[int(F::eAverages)].value(k) && m_aFamilies[int(F::eAverages)][k]->isChecked())
        v |= uint32_t(kNNOptionButtons[i].value);
      ++k;
    }
  return v;
}

uint64_t CNNPanel::GetNNConvolutionMask() const {
  uint64_t mask = 0;
  for (F f :
       {F::eConvolutionBlur, F::eConvolutionFX, F::eTexture, F::eGradient, F::ePoolingContour, F::ePoolingScale}) {
    int k = 0;
    for (int i = 0; i < kNNOptionButtonCount; ++i)
      if (kNNOptionButtons[i].eFamily == f) {
        GUI::CPushButton* b = m_aFamilies[int(f)].value(k);
        if (b && b->isChecked()) mask |= uint64_t(1) << kNNOptionButtons[i].value;
        ++k;
      }
  }
  return mask;
}

float CNNPanel::GetNNIntensity() const {
  return m_pNNIntensitySlider ? m_pNNIntensitySlider->relativeValue() : 1.0f;
}

bool CNNPanel::IsNNActive() const { return !m_pNNActiveButton || m_pNNActiveButton->isChecked(); }

int CNNPanel::GetNNProtectMode() const {
  return m_pNNProtectComboBox ? m_pNNProtectComboBox->currentData(Qt::UserRole).toInt() : 0;
}

// --- Slots of the options ---------------------------------------------------------------

void CNNPanel::ChangeSequence(bool stopFirst) {
  if (stopFirst) host().stopPreviewTimer();
  UpdateNNArea();
  if (!stopFirst) host().stopPreviewTimer();
  RequestUpdate();
  host().updatePreviews(true);
}

void CNNPanel::ExclusiveResetting(F f) {
  auto* sender = qobject_cast<GUI::CPushButton*>(QObject::sender());
  const bool newChoice = sender && sender->isChecked();
  for (GUI::CPushButton* b : m_aFamilies[int(f)]) b->setChecked(b == sender);
  if (!newChoice) return;
  MP_NN_Reset();
  ChangeSequence();
}

void CNNPanel::AtMostOne(F f) {
  auto* sender = QObject::sender();
  for (GUI::CPushButton* b : m_aFamilies[int(f)])
    if (b != sender) b->setChecked(false);
}

void CNNPanel::Exclusive(F f) {
  auto* sender = QObject::sender();
  for (GUI::CPushButton* b : m_aFamilies[int(f)]) b->setChecked(b == sender);
}

void CNNPanel::NNSizeButtonClicked() { ExclusiveResetting(F::eSize); }
void CNNPanel::NNDestSizeButtonClicked() { ExclusiveResetting(F::eDestSize); }
void CNNPanel::NNPrecisionButtonClicked() { ExclusiveResetting(F::ePrecision); }

void CNNPanel::NNSizeChannelButtonClicked() {
  MP_NN_Reset();
  ChangeSequence();
}

void CNNPanel::NNDestChannelButtonClicked() {
  MP_NN_Reset();
  ChangeSequence();
}

void CNNPanel::NNGridButtonClicked() { AtMostOne(F::eGrid); }
void CNNPanel::NNFourierButtonClicked() { AtMostOne(F::eFourier); }
void CNNPanel::NNSubdivideModeButtonClicked() { Exclusive(F::eSubdivideMode); }
void CNNPanel::NNExtendedLayerButtonClicked() { Exclusive(F::eExtendedLayer); }

void CNNPanel::NNIterButtonClicked() {
  auto* sender = QObject::sender();
  const QVector<GUI::CPushButton*>& f = m_aFamilies[int(F::eIter)];
  static const int values[] = {1, 5, 10, 25, 50, 100, 500};
  for (int k = 0; k < f.size() && k < 7; ++k)
    if (f[k] == sender) GUI::SetDoubleSpinBoxValue(m_pNNIterSpinBox, values[k], false);
}

void CNNPanel::NNUpdateAutoButtonClicked() {
  auto* sender = QObject::sender();
  if (sender == m_pNNAutoSaveImageButton && m_pNNAutoSaveImageButton->isChecked())
    m_pNNAutoUpdateImageButton->setChecked(true);
  if (sender == m_pNNAutoUpdateImageButton && !m_pNNAutoUpdateImageButton->isChecked())
    m_pNNAutoSaveImageButton->setChecked(false);
}

void CNNPanel::NNIntensitySliderChanged() { ChangeSequence(true); }

void CNNPanel::NNProtectComboBoxChanged(int) { ChangeSequence(true); }

void CNNPanel::ActiveNNButtonClicked() { ChangeSequence(); }

void CNNPanel::ResetNNButtonClicked() {
  ResetNN();
  if (m_pNNComboBox) {
    const bool blocked = m_pNNComboBox->blockSignals(true);
    m_pNNComboBox->setCurrentIndex(0);
    m_pNNComboBox->blockSignals(blocked);
  }
  ChangeSequence();
}

void CNNPanel::NNInfoButtonClicked() {
  const int i = int(m_vInfoButtons.indexOf(qobject_cast<GUI::CPushButton*>(QObject::sender())));
  if (i < 0) return;
  Inform(Tr(kInfos[i].title), Tr(kInfos[i].text));
}

// --- Reset and refresh ------------------------------------------------------------------

void CNNPanel::ResetNN() {
  MP_NN_Reset();
  SetOn(m_pNNAutoUpdateUIButton, true);
  SetOn(m_pNNAutoUpdateImageButton, false);
  SetOn(m_pNNAutoSaveImageButton, false);
  SetOn(m_pNNCheckImprovementButton, true);
  SetOn(m_pNNCheckOverfittingButton, true);
  SetOn(m_pNNSizeChannelButton, true);
  SetOn(m_pNNDestChannelButton, true);
  SetOn(m_pNNConvolutionBlurChannelsButton, false);
  for (int f = 0; f < int(F::eCount); ++f)
    for (GUI::CPushButton* b : m_aFamilies[f]) b->setChecked(false);
  for (const char* on : {"m_pNNSize2Button", "m_pNNSubdivideMode1Button", "m_pNNDestSize1Button",
                         "m_pNNPrecision40Button", "m_pNNSpecialPositionButton", "m_pNNExtendedLayer1Button"})
    SetOn(button(on), true);
  if (m_pNNIterSpinBox) GUI::SetDoubleSpinBoxValue(m_pNNIterSpinBox, 10, false);
  if (m_pNNSubdivideSpinBox) m_pNNSubdivideSpinBox->setValue(1);
  if (m_pNNRndSpinBox) m_pNNRndSpinBox->setValue(65535);
  if (m_pNNEtaMulSpinBox) m_pNNEtaMulSpinBox->setValue(0.95);
  if (m_pNNSAmpSpinBox) m_pNNSAmpSpinBox->setValue(0.05);
  if (m_pNNSLenSpinBox) m_pNNSLenSpinBox->setValue(20);
  if (m_pNNIntensitySlider) m_pNNIntensitySlider->resetToDefault();
  if (m_pNNProtectComboBox) {
    const bool blocked = m_pNNProtectComboBox->blockSignals(true);
    m_pNNProtectComboBox->setCurrentIndex(0);
    m_pNNProtectComboBox->blockSignals(blocked);
  }
  UpdateNNArea();
}

void CNNPanel::RenderPreview(const uint16_t* image, QLabel* label) const {
  const int w = MP_NN_GetImageWidth(), h = MP_NN_GetImageHeight();
  if (!image || !label || w < 1 || h < 1) return;
  const int s = GUI::ScreenWidthStep();
  const int target = (5 * s) / 8 + 120;
  float fw = float(std::max(1, w)), fh = float(std::max(1, h));
  while (float(target) > fh) {
    fw *= 1.0001f;
    fh *= 1.0001f;
  }
  while (fh > float(target)) {
    fw *= 0.9999f;
    fh *= 0.9999f;
  }
  const int pw = std::max(1, int(fw)), ph = std::max(1, int(fh));
  std::unique_ptr<uint16_t[]> zoomed(new (std::nothrow) uint16_t[size_t(pw) * size_t(ph) * 3]);
  QImage argb(pw, ph, QImage::Format_ARGB32);
  if (!zoomed || argb.isNull()) return;  // the preview keeps its picture
  MP_zoomPictureRect(float(pw), float(ph), float(pw), float(w), float(h), 0.0f, 0.0f, float(w), float(h), image,
                     zoomed.get());
  MP_MT_ConvertRGB48ToARGB32(pw, ph, zoomed.get(), reinterpret_cast<uint32_t*>(argb.bits()));
  SPixmapFromImage pixmap(&argb);
  label->setPixmap(pixmap.pixmap);
  label->setAlignment(Qt::AlignCenter);
  label->adjustSize();
}

void CNNPanel::UpdateNNArea() {
  if (!m_pNNGroupBox) return;
  // 1. The training images' take and load buttons and the grid row.
  for (QWidget* w : std::initializer_list<QWidget*>{
           m_pNNInfoOriginalImageButton, m_pNNGetOriginalImageButton, m_pNNLoadOriginalImageButton,
           m_pNNInfoDestinationImageButton, m_pNNGetDestinationImageButton, m_pNNLoadDestinationImageButton,
           m_pNNTrainImageGridSizeLabel, m_pNNInfoTrainImageGridSizeButton, m_pNNTrainImageGridSizeWidthLabel,
           m_pNNTrainImageGridSizeWidthSpinBox, m_pNNTrainImageGridSizeHeightLabel,
           m_pNNTrainImageGridSizeHeightSpinBox})
    w->setVisible(false);
  // 2. The previews of the training images.
  const int iw = MP_NN_GetImageWidth(), ih = MP_NN_GetImageHeight();
  if (iw > 0 && ih > 0) {
    RenderPreview(MP_NN_GetTrainSourceImage(), m_pNNOriginalImageLabel);
    RenderPreview(MP_NN_GetTrainDestImage(), m_pNNDestinationImageLabel);
  }
  // 3./4. Previews, image buttons, checks and the training and file buttons.
  for (QWidget* w : std::initializer_list<QWidget*>{
           m_pNNOriginalImageLabel, m_pNNDestinationImageLabel, m_pNNExchangeImagesButton,
           m_pNNSaveOriginalImageButton, m_pNNSaveDestinationImageButton, m_pNNCompareTrainImagesButton,
           m_pNNCheckLabel, m_pNNInfoCheckButton, m_pNNCheckImprovementButton, m_pNNCheckOverfittingButton,
           m_pNNTrainButton, m_pNNAddDatabaseButton, m_pNNDelDatabaseButton, m_pNNExportButton, m_pNNImportButton})
    w->setVisible(false);
  // 5. What a network brings.
  const bool exists = MP_NN_GetNeuronCount() > 0;
  m_pNNResetButton->setEnabled(exists);
  m_pNNActiveButton->setEnabled(exists);
  m_pNNIntensitySlider->setVisible(exists);
  m_pNNProtectLabel->setVisible(exists);
  m_pNNProtectComboBox->setVisible(exists);
  m_pNNAddDatabaseButton->setEnabled(exists);
  // 6./7. The folder button.
  if (m_pNNComboBox) m_pNNSetDatabaseFolderButton->setVisible(m_pNNComboBox->currentIndex() < 1);
  m_pNNSetDatabaseFolderButton->setToolTip(PPPanel::TipWithBody(Tr("tooltip m_pNNSetDatabaseFolderButton") +
                                                                    QStringLiteral("<br/><br/>") +
                                                                    GetNNDatabasePath().toHtmlEscaped(),
                                                                "tooltip m_pNNSetDatabaseFolderButton"));
  // 8./9. The option rows.
  for (GUI::CPushButton* b : {m_pNNAutoUpdateUIButton, m_pNNAutoUpdateImageButton, m_pNNAutoSaveImageButton,
                              m_pNNSizeChannelButton, m_pNNDestChannelButton, m_pNNConvolutionBlurChannelsButton})
    b->setVisible(false);
  for (int f = 0; f < int(F::eCount); ++f) {
    if (m_apFamilyLabels[f]) m_apFamilyLabels[f]->setVisible(false);
    for (GUI::CPushButton* b : m_aFamilies[f]) b->setVisible(false);
  }
  for (GUI::CPushButton* b : m_vInfoButtons) b->setVisible(false);
  for (QWidget* w :
       std::initializer_list<QWidget*>{m_pNNSubdivideSpinBox, m_pNNRndSpinBox, m_pNNEtaMulSpinBox,
                                       m_pNNSAmpSpinBox, m_pNNSLenSpinBox, m_pNNIterSpinBox, m_pNNTextBrowser})
    w->setVisible(false);
  const float side = float(std::max(iw, ih));
  const QVector<GUI::CPushButton*>& precision = m_aFamilies[int(F::ePrecision)];
  static const int values[] = {20, 40, 80, 160, 320};
  for (int k = 0; k < 5 && k < precision.size(); ++k)
    precision[k]->setEnabled(side > float(NNPrecisionStep(values[k])));
  // 10. Export only after a training pass.
  m_pNNExportButton->setEnabled(MP_NN_GetIter() >= 1);
}

// --- Project keys -----------------------------------------------------------------------

namespace {

// The training-option keys in their order: the grid spin boxes first, then
// the buttons by family, the special key of earlier versions, the iteration
// and subdivide spin boxes.
QString WidgetKey(const char* member) { return QStringLiteral("PostProcessingDock/") + QLatin1String(member); }

// Buttons that a missing key turns off.
bool OffWhenMissing(const char* member) {
  static const char* const members[] = {"m_pNNConvolutionGradient1Button",
                                        "m_pNNConvolutionGradient2Button",
                                        "m_pNNConvolutionGradient3Button",
                                        "m_pNNConvolutionGradient4Button",
                                        "m_pNNConvolutionPoolingContour1Button",
                                        "m_pNNConvolutionPoolingContour2Button",
                                        "m_pNNConvolutionPoolingContour3Button",
                                        "m_pNNConvolutionPoolingContour4Button",
                                        "m_pNNConvolutionPoolingScale1Button",
                                        "m_pNNConvolutionPoolingScale2Button",
                                        "m_pNNConvolutionPoolingScale3Button",
                                        "m_pNNConvolutionPoolingScale4Button",
                                        "m_pNNExtendedLayer7Button",
                                        "m_pNNExtendedLayer6Button",
                                        "m_pNNExtendedLayer4Button",
                                        "m_pNNExtendedLayer5Button"};
  for (const char* m : members)
    if (std::strcmp(m, member) == 0) return true;
  return false;
}

// The button keys in the order of writing: "" marks the check pair (written
// only) and "*" the read-only key of earlier versions.
QVector<const char*> ButtonKeys() {
  QVector<const char*> keys;
  const auto family = [&keys](F f) {
    for (int i = 0; i < kNNOptionButtonCount; ++i)
      if (kNNOptionButtons[i].eFamily == f) keys << kNNOptionButtons[i].member;
  };
  family(F::eSubdivideMode);
  keys << "m_pNNSizeChannelButton";
  family(F::eSize);
  keys << "m_pNNCheckImprovementButton"
       << "m_pNNCheckOverfittingButton";
  keys << "m_pNNDestChannelButton";
  family(F::eDestSize);
  family(F::ePrecision);
  family(F::eGrid);
  family(F::eFourier);
  family(F::eAverages);
  keys << "m_pNNConvolutionBlurChannelsButton";
  family(F::eConvolutionBlur);
  family(F::eConvolutionFX);
  family(F::eTexture);
  family(F::eGradient);
  family(F::ePoolingContour);
  family(F::ePoolingScale);
  family(F::eSpecial);
  keys << "*";
  family(F::eExtendedLayer);
  family(F::eIter);
  return keys;
}

}  // namespace

void CNNPanel::SaveWidgetSettings(QSettings& s) const {
  s.setValue(WidgetKey("m_pNNTrainImageGridSizeWidthSpinBox"), m_pNNTrainImageGridSizeWidthSpinBox->value());
  s.setValue(WidgetKey("m_pNNTrainImageGridSizeHeightSpinBox"), m_pNNTrainImageGridSizeHeightSpinBox->value());
  for (const char* member : ButtonKeys())
    if (std::strcmp(member, "*") != 0)
      if (GUI::CPushButton* b = button(member)) s.setValue(WidgetKey(member), b->isChecked());
  s.setValue(WidgetKey("m_pNNIterSpinBox"), m_pNNIterSpinBox->value());
  s.setValue(WidgetKey("m_pNNSubdivideSpinBox"), m_pNNSubdivideSpinBox->value());
}

void CNNPanel::LoadWidgetSettings(const CPostProcessingDockProject& s) {
  const auto spin = [&s](const char* member, QDoubleSpinBox* box) {
    if (const std::optional<double> v = s.real(QLatin1String(member))) box->setValue(*v);
  };
  spin("m_pNNTrainImageGridSizeWidthSpinBox", m_pNNTrainImageGridSizeWidthSpinBox);
  spin("m_pNNTrainImageGridSizeHeightSpinBox", m_pNNTrainImageGridSizeHeightSpinBox);
  for (const char* member : ButtonKeys()) {
    if (std::strcmp(member, "m_pNNCheckImprovementButton") == 0 ||
        std::strcmp(member, "m_pNNCheckOverfittingButton") == 0)
      continue;  // the project section reads these itself
    const bool earlier = std::strcmp(member, "*") == 0;
    const char* key = earlier ? "m_pNNSpecialExtendedButton" : member;
    GUI::CPushButton* b = button(earlier ? "m_pNNExtendedLayer3Button" : member);
    if (!b) continue;
    if (const std::optional<bool> v = s.flag(QLatin1String(key))) b->setChecked(*v);
    else if (!earlier && OffWhenMissing(member)) b->setChecked(false);
  }
  spin("m_pNNIterSpinBox", m_pNNIterSpinBox);
  spin("m_pNNSubdivideSpinBox", m_pNNSubdivideSpinBox);
}
