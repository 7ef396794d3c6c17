// The super-resolution panel on the offscreen platform: its initial state
// and the values the render receives, the option getters' edge cases, the
// preset and option-group slots, the output-size slots with a fake window,
// the assistant's memory estimate, and the training-image slots.

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <cstring>

#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/prompt.h"
#include "kit/spinbox.h"
#include "postprocessing/sr_panel.h"
#include "startup/engine_startup.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_settings.h"
#include "superresolution/sr_slots.h"
#include "support/fresh_tool_hosts.h"

namespace {

class FakeWindow : public testsupport::CFreshSRPanelHost {
 public:
  bool series = true;
  int w = 4000, h = 3000;
  int dpi = 72, destDpi = -1, setSourceCalls = 0;
  QStringList files;
  bool confirm = true;
  QString undecodable;  // a file whose size reads but whose pixels do not
  int loadImageToRGB48(const QString& path, int width, int height, uint16_t* target) override {
    if (path == undecodable) return -1;
    return CFreshSRPanelHost::loadImageToRGB48(path, width, height, target);
  }
  bool hasSeries() const override { return series; }
  void currentImageSize(int* width, int* height) const override {
    *width = series ? w : 0;
    *height = series ? h : 0;
  }
  int sourceDpi() const override { return dpi; }
  void setSourceDpi(int d) override {
    dpi = d;
    ++setSourceCalls;
  }
  void setDestDpi(int d) override { destDpi = d; }
  QStringList selectImageFiles() override { return files; }
  bool confirmRemovals() const override { return confirm; }
  double availableMemoryMB() const override { return 4096.0; }
};

class SRPanelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::internal::CaptureStdout();
    StartEngine(QStringLiteral("/tmp/vexo-tests"), 1, 1920, 1080);
    testing::internal::GetCapturedStdout();
  }
  static void TearDownTestSuite() { StopEngine(); }

  void SetUp() override {
    context.services.pPrompt = &prompt;
    window = std::make_unique<FakeWindow>();
    panel = std::make_unique<CSRPanel>(nullptr, *window);
    panel->ResetSRZoomPreset();
  }
  void TearDown() override {
    panel.reset();
    window.reset();
    MP_SR_FreeAllTrainImages();
  }

  void SetZoomPercent(int percent) {
    panel->m_pSRZoomSlider->setSliderValue(percent * 100000);
    panel->SRZoomSliderChanged();
  }

  GUI::CScopedGuiServices context;
  GUI::CScriptedPrompt prompt;
  std::unique_ptr<FakeWindow> window;
  std::unique_ptr<CSRPanel> panel;
};

TEST_F(SRPanelTest, InitialStateAndTheArgumentsTheRenderReceives) {
  EXPECT_EQ(panel->m_pSRPresetComboBox->currentIndex(), 7);
  EXPECT_EQ(panel->m_pSRAdvancedComboBox->currentIndex(), 2);
  EXPECT_EQ(panel->m_pSRFotoSettingsComboBox->currentIndex(), 3);
  EXPECT_FALSE(panel->m_pSRDefaultButton->isEnabled());
  EXPECT_FALSE(panel->m_pSRZoomDefaultButton->isEnabled());
  // The listed 35 presets and 5 separators.
  EXPECT_EQ(panel->m_pSRZoomPresetComboBox->count(), 40);
  EXPECT_EQ(panel->m_pSRZoomPresetComboBox->itemData(39).toInt(), 40);
  EXPECT_EQ(panel->m_pSRZoomPresetComboBox->itemData(17).toInt(), 9);
  EXPECT_EQ(panel->m_pSRPatchTypeComboBox->itemText(30), QStringLiteral("24-1 | rgb1"));
  EXPECT_FALSE(panel->m_bSRZoomChanged || panel->m_bSRQualityChanged || panel->m_bSRAdvancedChanged ||
               panel->m_bSRFotoSettingsChanged || panel->m_bSRMaterialsChanged || panel->m_bSRTrainImagesChanged);
  EXPECT_EQ(panel->m_pSRDestWidthSpinBox->value(), 4000);
  EXPECT_EQ(panel->m_pSRDestHeightSpinBox->value(), 3000);

  // The fresh panel's values are the documented defaults, field by field.
  const SSRPanelValues v = panel->snapshot();
  SSRPanelValues d;
  const SRZoomArgs a = MakeSRZoomArgs(v, 2.0f, nullptr, 100, 80);
  const SRZoomArgs b = MakeSRZoomArgs(d, 2.0f, nullptr, 100, 80);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof(SRZoomArgs)), 0);
  EXPECT_EQ(v.iDestWidth, 4000);
  EXPECT_FLOAT_EQ(panel->GetSRZoom(), 1.0f);
  EXPECT_FLOAT_EQ(panel->GetSRWidth(1000), 4.0f);
  EXPECT_EQ(v.strPresetName, panel->m_pSRPresetComboBox->itemText(7));
}

TEST_F(SRPanelTest, SaveTakesTheFactorFromTheTargetWidthAndTheBatchFromTheZoom) {
  panel->m_pSRDestWidthSpinBox->setValue(12000);  // 300 %
  const SRZoomArgs save = panel->renderArguments(nullptr, 4000, 3000);
  EXPECT_FLOAT_EQ(save.zoom, 3.0f);
  const SRZoomArgs batch = panel->renderArgumentsAtZoom(nullptr, 4000, 3000);
  EXPECT_NEAR(batch.zoom, 3.0f, 1e-3);
  panel->m_pSRModeMonoButton->click();
  EXPECT_EQ(panel->renderArguments(nullptr, 4000, 3000).mode, 1);
  // The record is a copy: changing the panel afterwards leaves it alone.
  const SSRPanelValues before = panel->snapshot();
  panel->m_pSRModeColorButton->click();
  EXPECT_EQ(before.iMode, 1);
  EXPECT_EQ(panel->snapshot().iMode, 0);
}

TEST_F(SRPanelTest, GetterEdgeCases) {
  auto& step = panel->m_pSRPatchSteppingButton;
  for (QPushButton* b : step) b->setChecked(false);
  EXPECT_FLOAT_EQ(panel->GetSRPatchStepping(), 1.0f);
  step[0]->setChecked(true);   // "5"
  step[19]->setChecked(true);  // "100"
  EXPECT_FLOAT_EQ(panel->GetSRPatchStepping(), 1.0f);
  step[19]->setChecked(false);
  step[1]->setChecked(true);  // "10" is tested after "5"
  EXPECT_FLOAT_EQ(panel->GetSRPatchStepping(), 0.10f);

  panel->m_pSRPatchCacheMemorySize5BitButton->setChecked(true);
  panel->m_pSRPatchCacheMemorySize6BitButton->setChecked(true);
  EXPECT_EQ(panel->GetSRPatchCacheMemorySize(), 6);
  panel->m_pSRPatchCacheMemorySize6BitButton->setChecked(false);
  EXPECT_EQ(panel->GetSRPatchCacheMemorySize(), 5);
  panel->m_pSRPatchCacheMemorySize5BitButton->setChecked(false);
  EXPECT_EQ(panel->GetSRPatchCacheMemorySize(), 6);
  for (QPushButton* b : panel->m_pSRPatchCachePrecisionButton) b->setChecked(false);
  EXPECT_EQ(panel->GetSRPatchCachePrecision(), 200);
  for (QPushButton* b : panel->m_pSRBigPatternGlobalStepButton) b->setChecked(false);
  EXPECT_EQ(panel->GetSRBigPatternGlobalStep(), 0);
  panel->m_pSRBigPatternSizeButton[12]->setChecked(true);
  panel->m_pSRBigPatternSizeButton[13]->setChecked(true);
  EXPECT_EQ(panel->GetSRBigPatternSize(), 20480u);
  panel->m_pSRSplitButton[0]->setChecked(true);
  panel->m_pSRSplitButton[1]->setChecked(true);
  EXPECT_EQ(panel->GetSRSplitView(), 17);
  panel->m_pSRMaterialButton[0]->setChecked(true);
  panel->m_pSRMaterialButton[7]->setChecked(true);
  EXPECT_EQ(panel->GetSRMaterials(), 129u);
  QPushButton* kept = panel->m_pSRMaterialButton[3];
  panel->m_pSRMaterialButton[3] = nullptr;
  EXPECT_EQ(panel->GetSRMaterials(), 0u);
  panel->m_pSRMaterialButton[3] = kept;
  panel->m_pSRPatchMaskButton[1]->click();
  EXPECT_EQ(panel->GetSRPatchMask(), 0xFC00);
  EXPECT_FALSE(panel->m_pSRPatchMaskButton[0]->isChecked());
}

TEST_F(SRPanelTest, QualityPresetAndOptionGroups) {
  panel->m_pSRPresetComboBox->setCurrentIndex(11);  // " 10 - "
  EXPECT_EQ(panel->GetSRPatchType(), 22);
  EXPECT_FLOAT_EQ(panel->GetSRPatchStepping(), 0.35f);
  EXPECT_EQ(panel->GetSRGammaAlias(), 256);
  EXPECT_EQ(panel->GetSRGammaAdaptive(), 128);
  EXPECT_EQ(panel->GetSRSubPixel(), 2);
  EXPECT_EQ(panel->GetSRQualityAlias(), 1);
  EXPECT_EQ(panel->GetSRGammaAliasPatchStep(), 99);
  EXPECT_EQ(panel->GetSRPatchChannelFindDifference(), 512);
  EXPECT_TRUE(panel->m_bSRQualityChanged);

  // Clicking the checked button keeps it and moves the preset to its user entry.
  panel->m_bSRQualityChanged = false;
  panel->m_pSRAliasButton[0]->click();
  EXPECT_TRUE(panel->m_pSRAliasButton[0]->isChecked());
  EXPECT_EQ(panel->m_pSRPresetComboBox->currentIndex(), 0);
  EXPECT_TRUE(panel->m_bSRQualityChanged);
  // A patch-metric click on the user entry marks nothing.
  panel->m_bSRQualityChanged = false;
  panel->m_pSRPatchMetricButton[4]->click();
  EXPECT_EQ(panel->GetSRPatchMetric(), 5);
  EXPECT_FALSE(panel->m_bSRQualityChanged);

  // Big pattern sizes: "Off" excludes the others and comes back when none is left.
  auto& big = panel->m_pSRBigPatternSizeButton;
  big[3]->click();
  EXPECT_FALSE(big[0]->isChecked());
  EXPECT_EQ(panel->GetSRBigPatternSize(), 4u);
  big[3]->click();
  EXPECT_TRUE(big[0]->isChecked());
  big[3]->click();
  big[5]->click();
  big[0]->click();
  EXPECT_EQ(panel->GetSRBigPatternSize(), 0u);
  EXPECT_TRUE(big[0]->isChecked());

  // Photographic preset "Kristallklar" and the advanced preset "high defintion".
  panel->m_pSRFotoSettingsComboBox->setCurrentIndex(6);
  EXPECT_NEAR(panel->GetSRSharpness(), 0.75f, 0.01f);
  EXPECT_EQ(panel->GetSRSharpenOverdrive(), 2);
  panel->m_pSRAdvancedComboBox->setCurrentIndex(3);
  EXPECT_EQ(panel->GetSRContours(), 40);
  EXPECT_TRUE(panel->m_pSRDefaultButton->isEnabled());
  panel->m_pSRDefaultButton->click();
  EXPECT_FALSE(panel->m_pSRDefaultButton->isEnabled());
}

TEST_F(SRPanelTest, MaskedGrainAndMaterials) {
  EXPECT_FALSE(panel->m_pSRMaskedGrainResetButton->isEnabled());
  panel->m_pSRMaskedGrainMaterialButton[6]->click();  // Mountain
  EXPECT_NEAR(panel->GetSRMaskedGrainIntensity(), 0.61f, 0.01f);
  EXPECT_TRUE(panel->m_pSRMaskedGrainResetButton->isEnabled());
  panel->m_pSRMaskedGrainResetButton->click();
  EXPECT_NEAR(panel->GetSRMaskedGrainIntensity(), 0.25f, 1e-6);
  EXPECT_FALSE(panel->m_pSRMaskedGrainResetButton->isEnabled());
  panel->m_pSRMaterialButton[2]->click();
  EXPECT_TRUE(panel->m_bSRMaterialsChanged);
  EXPECT_TRUE(panel->m_pSRMaterialDefaultButton->isEnabled());
  panel->m_pSRMaterialDefaultButton->click();
  EXPECT_EQ(panel->GetSRMaterials(), 0u);
}

TEST_F(SRPanelTest, OutputSizeFromZoomTypedSizesAndPresets) {
  SetZoomPercent(200);
  EXPECT_EQ(panel->m_pSRDestWidthSpinBox->value(), 8000);
  EXPECT_EQ(panel->m_pSRDestHeightSpinBox->value(), 6000);
  EXPECT_TRUE(panel->m_pSRZoomDefaultButton->isEnabled());
  EXPECT_TRUE(panel->m_pSRZoomSizeButton[1]->isChecked());
  EXPECT_TRUE(panel->m_bSRZoomChanged);

  panel->m_pSRDestWidthSpinBox->setValue(1000000);
  EXPECT_EQ(panel->m_pSRDestWidthSpinBox->value(), 63245);
  EXPECT_EQ(panel->m_pSRDestHeightSpinBox->value(), 47433);
  panel->m_pSRDestWidthSpinBox->setValue(10);
  EXPECT_EQ(panel->m_pSRDestWidthSpinBox->value(), 42);
  EXPECT_EQ(panel->m_pSRDestHeightSpinBox->value(), 32);

  // A reduction disables the quality options.
  panel->m_pSRDestWidthSpinBox->setValue(3999);
  EXPECT_FALSE(panel->m_pSRPresetComboBox->isEnabled());
  panel->m_pSRDestWidthSpinBox->setValue(4000);
  EXPECT_TRUE(panel->m_pSRPresetComboBox->isEnabled());

  panel->m_pSRZoomPresetComboBox->setCurrentIndex(panel->m_pSRZoomPresetComboBox->findData(31));  // Full HD
  EXPECT_EQ(panel->m_pSRDestWidthSpinBox->value(), 1920);
  EXPECT_EQ(panel->m_pSRDestHeightSpinBox->value(), 1440);
  panel->m_pSRZoomPresetComboBox->setCurrentIndex(panel->m_pSRZoomPresetComboBox->findData(5));  // 300 dpi
  EXPECT_NEAR(panel->GetSRZoom(), 300.0f / 72.0f, 0.001f);
  EXPECT_EQ(window->destDpi, 300);
  panel->m_pSRZoomPresetComboBox->setCurrentIndex(panel->m_pSRZoomPresetComboBox->findData(21));  // 2-fache Fläche
  EXPECT_NEAR(panel->GetSRZoom(), 1.4142f, 0.001f);
  // Moving the zoom away from the preset returns the combo box to "Benutzer".
  SetZoomPercent(300);
  panel->UpdateSRZoomSlider();
  EXPECT_EQ(panel->m_pSRZoomPresetComboBox->currentIndex(), 0);

  // 20 cm at 300 dpi on a 2000-pixel-wide image.
  window->w = 2000;
  window->h = 1000;
  window->dpi = 300;
  SetZoomPercent(100);
  panel->m_pSRCMWidthSpinBox->setValue(20.0);
  EXPECT_EQ(panel->m_pSRDestWidthSpinBox->value(), 2362);
  EXPECT_NEAR(panel->m_pSRCMWidthSpinBox->value(), 2362 / 300.0 * 2.54, 0.006);
}

TEST_F(SRPanelTest, ResolutionWithoutSeriesOrWithoutFileResolution) {
  // A file without a resolution: the presets count with the box's value.
  window->dpi = 0;
  panel->m_pSRSourceDpiSpinBox->setValue(72);
  panel->m_pSRZoomPresetComboBox->setCurrentIndex(panel->m_pSRZoomPresetComboBox->findData(5));
  EXPECT_NEAR(panel->GetSRZoom(), 300.0f / 72.0f, 0.001f);
  EXPECT_TRUE(std::isfinite(panel->GetSRPresetZoomFactor()));

  // Without a series: the size is 32 x 32 and the resolution slot changes nothing.
  window->series = false;
  window->setSourceCalls = 0;
  panel->ResetSRZoomPreset();
  EXPECT_EQ(panel->m_pSRDestWidthSpinBox->value(), 32);
  panel->m_pSRSourceDpiSpinBox->setValue(150);
  EXPECT_EQ(window->setSourceCalls, 0);
  EXPECT_EQ(panel->GetSRPresetZoomFactor(), 0.0f);
  EXPECT_EQ(panel->GetSRMemoryEstimate(), 0.0);
}

TEST_F(SRPanelTest, AssistantEstimateAndGuide) {
  const double estimate = panel->GetSRMemoryEstimate();
  EXPECT_EQ(estimate,
            MP_SR_EstimateMemory(panel->GetSRZoom(), 4000, 3000, panel->GetSRPatchMask(), panel->GetSRSubPixel(),
                                 panel->m_pSRSharpenSlider->relativeValue(), panel->GetSRSharpenOverdrive(),
                                 panel->GetSRMode(), panel->GetSRPatchMethodMetricAlias(),
                                 panel->GetSRDenoiseAlias(), panel->GetSRQualityAlias(), panel->GetSRGammaAlias(),
                                 panel->GetSRAlias(), panel->GetSRMultiExponent()));
  EXPECT_EQ(panel->memoryEstimateMB(4000, 3000), estimate);
  EXPECT_EQ(panel->m_pSRAssistFotoBrowser->toPlainText(), QStringLiteral("SR Assist Foto Text SelectZoom"));
  SetZoomPercent(50);
  // A reduction skips the quality step.
  EXPECT_EQ(panel->m_pSRAssistFotoBrowser->toPlainText(),
            QStringLiteral("SR Assist Foto Text FotographicSettings"));
  panel->m_pSRAssistRamButton->click();
  EXPECT_TRUE(panel->m_pSRAssistRamBrowser->isVisibleTo(panel.get()));
  panel->m_pSRAssistRamButton->click();
  EXPECT_FALSE(panel->m_pSRAssistRamBrowser->isVisibleTo(panel.get()));
}

TEST_F(SRPanelTest, TrainingImagesSkipUnreadableFilesAndFreeTheirSlots) {
  QTemporaryDir dir;
  const QString good = dir.filePath(QStringLiteral("good.png"));
  QImage(64, 48, QImage::Format_RGB32).save(good);
  const QString tiny = dir.filePath(QStringLiteral("tiny.png"));
  QImage(31, 400, QImage::Format_RGB32).save(tiny);
  const QString broken = dir.filePath(QStringLiteral("broken.png"));
  QFile f(broken);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not an image");
  f.close();
  window->files = {broken, tiny, good};
  panel->m_pSRLoadTrainImageButton->click();
  ASSERT_EQ(prompt.asked().size(), 2u);
  EXPECT_EQ(prompt.asked()[0].strTitle, QStringLiteral("Trainingsbild nicht lesbar"));
  EXPECT_EQ(prompt.asked()[1].strTitle, QStringLiteral("Minimale Bildgröße"));
  EXPECT_EQ(MP_SR_IsTrainImageLoaded(0), 1);  // the good file after both refusals
  EXPECT_EQ(MP_SR_IsTrainImageLoaded(1), 0);
  EXPECT_EQ(panel->m_pSRTrainImagesLabel->text(), QStringLiteral("SR Trainingsbilder (1/10)"));
  EXPECT_TRUE(panel->m_bSRTrainImagesChanged);
  EXPECT_TRUE(panel->m_pSRClearAllTrainImageButton->isEnabled());

  // Pixels that do not decode free their slot and the next file takes it.
  window->undecodable = dir.filePath(QStringLiteral("second.png"));
  QImage(64, 48, QImage::Format_RGB32).save(window->undecodable);
  window->files = {window->undecodable, good};
  panel->m_pSRLoadTrainImageButton->click();
  EXPECT_EQ(prompt.asked().back().strTitle, QStringLiteral("Trainingsbild nicht lesbar"));
  EXPECT_EQ(MP_SR_IsTrainImageLoaded(1), 1);
  EXPECT_EQ(panel->m_pSRTrainImageNameEdit[1]->text(), good);
  EXPECT_EQ(MP_SR_IsTrainImageLoaded(2), 0);
  EXPECT_FALSE(panel->m_pSRTrainImageLine[2]->isVisibleTo(panel.get()));
  window->undecodable.clear();

  // Ten slots: the eleventh file reports the maximum.
  window->files = QStringList(9, good);
  panel->m_pSRLoadTrainImageButton->click();
  EXPECT_EQ(prompt.asked().back().strTitle, QStringLiteral("Maximale Bildanzahl erreicht"));
  EXPECT_FALSE(panel->m_pSRLoadTrainImageButton->isVisibleTo(panel.get()));

  window->confirm = false;  // no question
  const size_t asked = prompt.asked().size();
  panel->m_pSRClearTrainImageButton[4]->click();
  EXPECT_EQ(prompt.asked().size(), asked);
  EXPECT_EQ(MP_SR_IsTrainImageLoaded(4), 0);
  EXPECT_TRUE(panel->m_pSRTrainImageNameEdit[4]->text().isEmpty());
  panel->m_pSRClearAllTrainImageButton->click();
  for (uint32_t i = 0; i < 10; ++i) EXPECT_EQ(MP_SR_IsTrainImageLoaded(i), 0);
  EXPECT_FALSE(panel->m_pSRClearAllTrainImageButton->isEnabled());
}

TEST_F(SRPanelTest, ScreenClassesSizeThePanel) {
  const struct {
    int w, h, frame, textureW, textureH;
  } screens[] = {{3264, 1000, 504, 46, 38}, {2000, 1224, 404, 36, 30}, {2175, 1223, 334, 36, 30}};
  for (const auto& s : screens) {
    StopEngine();
    testing::internal::CaptureStdout();
    StartEngine(QStringLiteral("/tmp/vexo-tests"), 1, s.w, s.h);
    testing::internal::GetCapturedStdout();
    testsupport::CFreshSRPanelHost fresh;
    CSRPanel p(nullptr, fresh);
    EXPECT_EQ(p.minimumWidth(), s.frame) << s.w;
    EXPECT_EQ(p.maximumWidth(), s.frame) << s.w;
    EXPECT_EQ(p.m_pSRMaskedGrainTextureButton->size(), QSize(s.textureW, s.textureH)) << s.w;
  }
  StopEngine();
  testing::internal::CaptureStdout();
  StartEngine(QStringLiteral("/tmp/vexo-tests"), 1, 1920, 1080);
  testing::internal::GetCapturedStdout();
}

TEST_F(SRPanelTest, PatchCacheIsSavedAtTheSizeOfItsBitCount) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("cache.stm"));
  // Nothing to save: no dialog.
  MP_SR_FreePatchCache();
  panel->m_pSRPatchCacheMemorySaveButton->click();
  EXPECT_TRUE(prompt.asked().empty());

  g_SR.SRpcbit = 5;
  g_SR.SRpclen = 0;
  MP_SR_AllocPatchCacheMemory(1);
  ASSERT_NE(MP_SR_GetPatchCacheValues(), nullptr);
  MP_SR_GetPatchCacheValues()[0] = 77;  // an empty record: written as zeros
  prompt.queueNo();                     // cancelled: nothing written
  panel->m_pSRPatchCacheMemorySaveButton->click();
  EXPECT_FALSE(QFile::exists(path));
  prompt.queueText(path);
  panel->m_pSRPatchCacheMemorySaveButton->click();
  EXPECT_EQ(prompt.asked().back().strTitle, QStringLiteral("PatchCache speichern"));
  EXPECT_EQ(QFileInfo(path).size(), 8 * 1024 * 1024);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.read(2), QByteArray(2, '\0'));
  MP_SR_FreePatchCache();
  MP_SR_ResetSettings();
}

}  // namespace
