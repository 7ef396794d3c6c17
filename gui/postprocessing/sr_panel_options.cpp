// The panel's option groups and presets, masked grain and materials, the
// patch cache file and the training images.

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <cstdlib>
#include <new>
#include <vector>

#include "core/taskpool.h"
#include "image/display.h"
#include "image/resample.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/hdrslider.h"
#include "kit/messagebox.h"
#include "kit/pixmap_request.h"
#include "kit/screen.h"
#include "postprocessing/sr_panel.h"
#include "postprocessing/sr_panel_math.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_slots.h"

namespace {

QString T(const char* key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

template <size_t N>
void CheckOnly(const std::array<QPushButton*, N>& buttons, int index) {
  for (size_t i = 0; i < N; ++i) buttons[i]->setChecked(int(i) == index);
}

void SetRelative(HDRSlider* s, float f) {
  const bool b = s->blockSignals(true);
  s->setRelativeValue(f);
  s->blockSignals(b);
}

struct SQualityPreset {
  int data, patchType, stepping, gammaIndex, adaptiveIndex, subPixel, qualityAlias;
};
constexpr SQualityPreset kQualityPresets[] = {
    {1, 10, 10, 0, 5, 0, 0},  {2, 11, 15, 1, 4, 0, 0},  {4, 12, 20, 2, 4, 0, 0}, {5, 21, 25, 3, 3, 0, 0},
    {6, 22, 30, 4, 3, 0, 0},  {7, 22, 35, 5, 3, 0, 0},  {8, 22, 35, 6, 2, 1, 0}, {9, 22, 35, 7, 2, 1, 0},
    {10, 22, 35, 8, 2, 1, 0}, {11, 22, 35, 8, 2, 2, 1},
};

struct SFotoPreset {
  int data;
  float artifacts, sharpen;
  int overdrive;
  float micro, grain;
};
constexpr SFotoPreset kFotoPresets[] = {
    {2, 0.00f, 0.00f, 0, 0.00f, 0.00f},  {3, 0.00f, 0.35f, 1, 0.00f, 0.00f},  {4, 0.02f, 0.55f, 1, 0.00f, 0.00f},
    {5, 0.04f, 0.65f, 2, 0.00f, 0.00f},  {6, 0.07f, 0.75f, 2, 0.00f, 0.00f},  {8, 0.25f, 0.30f, 0, 0.00f, 0.00f},
    {9, 0.75f, 0.15f, 0, 0.00f, 0.00f},  {11, 0.10f, 0.10f, 0, 0.00f, 0.00f}, {12, 0.20f, 0.15f, 0, 0.00f, 0.00f},
    {13, 0.40f, 0.25f, 0, 0.00f, 0.00f}, {15, 0.10f, 0.20f, 1, 0.00f, 0.00f}, {16, 0.20f, 0.30f, 1, 0.00f, 0.00f},
    {17, 0.40f, 0.40f, 1, 0.00f, 0.00f}, {19, 0.15f, 0.60f, 0, 0.30f, 0.00f}, {20, 0.20f, 0.40f, 0, 0.20f, 0.10f},
    {21, 0.05f, 0.10f, 0, 0.00f, 0.00f},
};

constexpr float kAdvancedPresets[4][3] = {
    {0, 0, 0}, {0.00f, 0.50f, 0.70f}, {0.50f, 0.75f, 0.40f}, {1.00f, 1.00f, 0.20f}};
constexpr float kMaskedGrainIntensity[8] = {0.16f, 0.33f, 0.35f, 0.41f, 0.38f, 0.22f, 0.61f, 0.46f};

}  // namespace

// --- Presets ------------------------------------------------------------------------

void CSRPanel::ResetPreset(GUI::CComboBox* combo) { combo->setCurrentIndex(0); }

void CSRPanel::ApplyQualityPreset(int data) {
  for (const SQualityPreset& p : kQualityPresets) {
    if (p.data != data) continue;
    m_pSRPatchTypeComboBox->SetCurrentIndex(p.patchType, true);
    CheckOnly(m_pSRPatchSteppingButton, p.stepping / 5 - 1);
    CheckOnly(m_pSRGammaAliasButton, p.gammaIndex);
    CheckOnly(m_pSRGammaAdaptiveButton, p.adaptiveIndex);
    CheckOnly(m_pSRSubPixelButton, p.subPixel);
    CheckOnly(m_pSRQualityAliasButton, p.qualityAlias);
    CheckOnly(m_pSRPatchDeepSearchButton, 0);
    CheckOnly(m_pSRPatchMetricButton, 0);
    CheckOnly(m_pSRPatchChannelFindDifferenceButton, 2);
    CheckOnly(m_pSRPatchChannelFindFactorButton, 0);
    CheckOnly(m_pSRDenoiseAliasButton, 0);
    CheckOnly(m_pSRPatchMethodMetricAliasButton, 0);
    CheckOnly(m_pSRGammaAliasPatchStepButton, 2);
    CheckOnly(m_pSRAliasButton, 0);
    CheckOnly(m_pSRMultiExponentButton, 0);
    CheckOnly(m_pSRReflectionsButton, 0);
    m_pSRReflectionsMod2SkipButton->setChecked(true);
    CheckOnly(m_pSRPatchGaussPyramidButton, 0);
    CheckOnly(m_pSRPatchAllowPerReflectionButton, 0);
  }
}

void CSRPanel::SRPresetComboBoxChanged(int) {
  const int d = m_pSRPresetComboBox->currentData().toInt();
  if (MP_UI_GetLogging()) printf("SRPresetComboBoxChanged: %d \r\n", d);
  if (d >= 0) ApplyQualityPreset(d);
  UpdateSRDefaultButtonState();
  m_bSRQualityChanged = true;
  SRAssistButtonClicked();
}

void CSRPanel::SRDefaultButtonClicked() {
  m_pSRPresetComboBox->setCurrentIndex(7);
  m_pSRAdvancedComboBox->setCurrentIndex(0);
  m_pSRAdvancedComboBox->setCurrentIndex(2);
  m_pSRPatchMethodFotoButton->setChecked(true);
  m_pSRPatchMethodDokumentButton->setChecked(false);
  m_pSRPatchSoftnessSlider->resetToDefault();
  m_pSRColorNormButton[0]->setChecked(false);
  m_pSRColorNormButton[1]->setChecked(true);
  m_pSRFotoSettingsComboBox->setCurrentIndex(0);
  m_pSRFotoSettingsComboBox->setCurrentIndex(3);
  for (QPushButton* b : {m_pSRPatchMethodPlusButton, m_pSRAdvancedPlusButton, m_pSRFotoSettingsPlusButton})
    if (b->isChecked()) b->click();
  UpdateSRDefaultButtonState();
  SRAssistButtonClicked();
}

void CSRPanel::SRAdvancedComboBoxChanged(int index) {
  if (index >= 1 && index <= 3) {
    SetRelative(m_pSRContourSlider, kAdvancedPresets[index][0]);
    SetRelative(m_pSRPrecisionSlider, kAdvancedPresets[index][1]);
    SetRelative(m_pSRSmoothingSlider, kAdvancedPresets[index][2]);
  }
  UpdateSRDefaultButtonState();
  m_bSRAdvancedChanged = true;
  SRAssistButtonClicked();
}

void CSRPanel::SRAdvancedSlilderChanged() {
  m_pSRAdvancedComboBox->setCurrentIndex(0);
  m_bSRAdvancedChanged = true;
  SRAssistButtonClicked();
}

void CSRPanel::ApplyFotoPreset(int data) {
  for (const SFotoPreset& p : kFotoPresets) {
    if (p.data != data) continue;
    SetRelative(m_pSRArtifactsSlider, p.artifacts);
    SetRelative(m_pSRSharpenSlider, p.sharpen);
    SetRelative(m_pSRMicroDetailsSlider, p.micro);
    SetRelative(m_pSRFractalGrainSlider, p.grain);
    SetRelative(m_pSRBrightnessSlider, 0.5f);
    SetRelative(m_pSRColorSlider, 0.5f);
    CheckOnly(m_pSRSharpenLocalKernelButton, 0);
    CheckOnly(m_pSRSharpenOverdriveButton, p.overdrive);
    CheckOnly(m_pSRGrainSpaceButton, 0);
  }
}

void CSRPanel::SRFotoSettingsComboBoxChanged(int) {
  const int d = m_pSRFotoSettingsComboBox->currentData().toInt();
  if (d > 0) ApplyFotoPreset(d);
  UpdateSRDefaultButtonState();
  m_bSRFotoSettingsChanged = true;
  SRAssistButtonClicked();
}

void CSRPanel::SRFotoSettingsSliderChanged() {
  m_pSRFotoSettingsComboBox->setCurrentIndex(0);
  m_bSRFotoSettingsChanged = true;
  SRAssistButtonClicked();
}

// --- Option groups ------------------------------------------------------------------

void CSRPanel::SROptionButtonClicked() {
  auto* b = qobject_cast<QPushButton*>(sender());
  for (const SOptionGroup& g : m_vGroups) {
    bool member = false;
    for (QPushButton* x : g.vButtons) member = member || x == b;
    if (!member) continue;
    if (g.eKind == eONE_OF_N)
      for (QPushButton* x : g.vButtons) x->setChecked(x == b);
    if (g.vButtons.front() == m_pSRSearchMetricButton[0]) SetSRAdvancedPlusButtonState();
    if (g.eReset == eQUALITY) ResetPreset(m_pSRPresetComboBox);
    else if (g.eReset == eADVANCED) ResetPreset(m_pSRAdvancedComboBox);
    else if (g.eReset == eFOTO) ResetPreset(m_pSRFotoSettingsComboBox);
    if (g.eFlag == eQUALITY) m_bSRQualityChanged = true;
    else if (g.eFlag == eFOTO) m_bSRFotoSettingsChanged = true;
    break;
  }
  SRAssistButtonClicked();
}

void CSRPanel::SRPatchTypeComboBoxChanged(int) {
  ResetPreset(m_pSRPresetComboBox);
  SRAssistButtonClicked();
}

void CSRPanel::SRBigPatternSizeButtonClicked() {
  QObject* s = sender();
  if (s == m_pSRBigPatternSizeButton[0]) {
    m_pSRBigPatternSizeButton[0]->setChecked(true);
    for (size_t i = 1; i < 14; ++i) m_pSRBigPatternSizeButton[i]->setChecked(false);
  }
  m_pSRBigPatternSizeButton[0]->setChecked(s == m_pSRBigPatternSizeButton[0]);
  if (GetSRBigPatternSize() == 0) m_pSRBigPatternSizeButton[0]->setChecked(true);
  ResetPreset(m_pSRPresetComboBox);
  m_bSRQualityChanged = true;
  SRAssistButtonClicked();
}

// --- Masked grain and materials -----------------------------------------------------

void CSRPanel::SRMaskedGrainSliderChanged() {
  m_pSRMaskedGrainResetButton->setEnabled(!(std::fabs(m_pSRMaskedGrainSlider->relativeValue() -
                                                      m_pSRMaskedGrainSlider->relativeDefaultValue()) < 0.001f &&
                                            !m_pSRMaskedGrainTextureButton->isChecked()));
  UpdateSRDefaultButtonState();
  SRAssistButtonClicked();
}

void CSRPanel::SRMaskedGrainMaterialButtonClicked() {
  for (size_t i = 0; i < 8; ++i)
    if (sender() == m_pSRMaskedGrainMaterialButton[i])
      SetRelative(m_pSRMaskedGrainSlider, kMaskedGrainIntensity[i]);
  SRMaskedGrainSliderChanged();
}

void CSRPanel::SRMaskedGrainResetButtonClicked() {
  m_pSRMaskedGrainSlider->resetToDefault();
  m_pSRMaskedGrainTextureButton->setChecked(false);
  SRMaskedGrainSliderChanged();
}

void CSRPanel::SRMaterialButtonClicked() {
  bool any = false;
  for (QPushButton* b : m_pSRMaterialButton) any = any || b->isChecked();
  m_pSRMaterialDefaultButton->setEnabled(any);
  m_bSRMaterialsChanged = true;
  SRAssistButtonClicked();
}

void CSRPanel::SRMaterialDefaultButtonClicked() {
  for (QPushButton* b : m_pSRMaterialButton) b->setChecked(false);
  m_pSRMaterialDefaultButton->setEnabled(false);
  SRAssistButtonClicked();
}

// --- Patch cache --------------------------------------------------------------------

void CSRPanel::SRPatchCacheLengthComboBoxChanged(int) {
  SRPatchCacheAreaUpdate();
  SRAssistButtonClicked();
}

void CSRPanel::SRPatchCacheResetButtonClicked() {
  SRResetPatchCache();
  SRPatchCacheAreaUpdate();
  SRAssistButtonClicked();
}

void CSRPanel::SRPatchCacheMemorySizeButtonClicked() {
  QObject* s = sender();
  for (QPushButton* b : {m_pSRPatchCacheMemorySize5BitButton, m_pSRPatchCacheMemorySize6BitButton,
                         m_pSRPatchCacheMemorySize7BitButton})
    b->setChecked(b == s);
  SRPatchCacheAreaUpdate();
  SRAssistButtonClicked();
}

void CSRPanel::SRPatchCachePrecisionButtonClicked() {
  QObject* s = sender();
  for (QPushButton* b : m_pSRPatchCachePrecisionButton) b->setChecked(b == s);
  SRPatchCacheAreaUpdate();
  SRAssistButtonClicked();
}

void CSRPanel::SRPatchCacheMemorySaveButtonClicked() {
  uint16_t* records = MP_SR_GetPatchCacheValues();
  const int32_t* keys = MP_SR_GetPatchCacheStamps();
  if (!records || !keys) return;
  QString folder = m_pHost->lastDialogPath();
  if (!m_pHost->resultsPath().isEmpty()) folder = m_pHost->presetsPath();
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eSaveFile;
  p.pParent = this;
  p.strTitle = T("PatchCache speichern");
  p.strValue = folder + QStringLiteral("/") + QStringLiteral("PatchCache");
  p.strFilters = QStringLiteral(".stm (*.stm)");
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted || a.strText.isEmpty()) return;
  // The cache's own key count: the record array was made for it.
  SRPanel::WritePatchCacheFile(a.strText, records, keys, MP_SR_GetPatchCacheKeyCount());
}

// --- Training images ----------------------------------------------------------------

void CSRPanel::ShowMessage(const QString& title, const QString& text) {
  GUI::Information(this, title, text, T("Ok"), true, false);
}

bool CSRPanel::Confirm(const QString& title, const QString& text) {
  return GUI::SecurityQuery(this, title, text, T("Ja"), T("Nein"), m_pHost->confirmRemovals(), false);
}

void CSRPanel::FreeTrainSlot(int slot) {
  const size_t k = size_t(slot);
  MP_SR_FreeTrainImage(slot);
  m_pSRTrainImageNameEdit[k]->setText(QString());
  m_pSRTrainImageLabel[k]->setPixmap(QPixmap());
  for (QWidget* w :
       {static_cast<QWidget*>(m_pSRTrainImageLine[k]), static_cast<QWidget*>(m_pSRTrainImageShowButton[k]),
        static_cast<QWidget*>(m_pSRTrainImageLabel[k]), static_cast<QWidget*>(m_pSRClearTrainImageButton[k]),
        static_cast<QWidget*>(m_pSRTrainImageNameEdit[k])})
    w->hide();
}

bool CSRPanel::LoadTrainImage(const QString& file, int slot, int w, int h) {
  uint16_t* buffer = MP_SR_AllocTrainImage(slot, w, h);
  if (!buffer) {
    MP_SR_FreeTrainImage(slot);
    return true;  // memory is short: skip the file
  }
  const size_t k = size_t(slot);
  m_pSRTrainImageNameEdit[k]->setText(file);
  if (m_pHost->loadImageToRGB48(file, w, h, buffer) != 0) {
    // A file that does not decode must not train with unset pixels.
    FreeTrainSlot(slot);
    return false;
  }
  int nw = w, nh = h;
  SRPanel::TrainImageSize(w, h, &nw, &nh);
  if (MP_UI_GetLogging()) printf("Scale Train Image from %d/%d to %d/%d \r\n", w, h, nw, nh);
  if (nw != w || nh != h) {
    auto* scaled = static_cast<uint16_t*>(std::malloc(size_t(nw) * size_t(nh) * 6));  // the slot frees it
    if (scaled) {
      MP_zoomPictureRect(float(nw), float(nh), float(nw), float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                         buffer, scaled);
      MP_SR_FreeTrainImage(slot);
      MP_SR_SetTrainImage(slot, scaled, uint32_t(nw), uint32_t(nh));
      buffer = scaled;
      w = nw;
      h = nh;
    }
  }
  int tw = 1, th = 1;
  SRPanel::ThumbnailSize(w, h, GUI::ScreenWidthStep(), &tw, &th);
  std::vector<uint16_t> thumb;
  std::vector<uint32_t> argb;
  try {
    thumb.resize(size_t(tw) * size_t(th) * 3);
    argb.resize(size_t(tw) * size_t(th));
  } catch (const std::bad_alloc&) {
    thumb.clear();
  }
  if (!thumb.empty()) {
    MP_zoomPictureRect(float(tw), float(th), float(tw), float(w), float(h), 0.0f, 0.0f, float(w), float(h), buffer,
                       thumb.data());
    MP_MT_ConvertRGB48ToARGB32(tw, th, thumb.data(), argb.data());
    const QImage image(reinterpret_cast<const uchar*>(argb.data()), tw, th, 4 * tw, QImage::Format_ARGB32);
    m_pSRTrainImageLabel[k]->setPixmap(QPixmap::fromImage(image.copy()));
    m_pSRTrainImageLabel[k]->adjustSize();
  }
  m_pSRTrainImageLine[k]->show();
  m_pSRTrainImageShowButton[k]->setChecked(true);
  m_pSRTrainImageShowButton[k]->setText(QStringLiteral("-"));
  m_pSRTrainImageShowButton[k]->show();
  m_pSRTrainImageLabel[k]->show();
  m_pSRClearTrainImageButton[k]->show();
  m_pSRTrainImageNameEdit[k]->show();
  m_pSRClearAllTrainImageButton->setEnabled(true);
  return true;
}

void CSRPanel::SRLoadTrainImageButtonClicked() {
  const QStringList files = m_pHost->selectImageFiles();
  for (const QString& file : files) {
    if (file.isEmpty()) continue;
    int slot = -1;
    for (int i = 0; i < SRPanel::kTrainSlots && slot < 0; ++i)
      if (m_pSRTrainImageNameEdit[size_t(i)]->text().isEmpty()) slot = i;
    if (slot < 0) {
      ShowMessage(T("Maximale Bildanzahl erreicht"), T("Die maximale Anzahl Trainingsbilder ist erreicht."));
      break;
    }
    int w = 0, h = 0;
    m_pHost->imageFileSize(file, &w, &h);
    const QString name = QFileInfo(file).fileName();
    if (w <= 0 || h <= 0) {
      ShowMessage(T("Trainingsbild nicht lesbar"),
                  T("Das Trainingsbild kann nicht gelesen werden.") + QStringLiteral("<br/>") + name);
      continue;
    }
    if (w < 32 || h < 32) {
      ShowMessage(T("Minimale Bildgröße"),
                  T("Trainingsbilder müssen mindestens 32x32 Pixel groß sein.") + QStringLiteral("<br/>") + name);
      continue;
    }
    m_bSRTrainImagesChanged = true;
    if (!LoadTrainImage(file, slot, w, h))
      ShowMessage(T("Trainingsbild nicht lesbar"),
                  T("Das Trainingsbild kann nicht gelesen werden.") + QStringLiteral("<br/>") + name);
  }
  UpdateSRTrainImagesLabel();
  SRAssistButtonClicked();
}

void CSRPanel::SRClearTrainImageButtonClicked() {
  int slot = -1;
  for (int i = 0; i < SRPanel::kTrainSlots; ++i)
    if (sender() == m_pSRClearTrainImageButton[size_t(i)]) slot = i;
  if (slot >= 0 &&
      Confirm(T("Trainingsbild entfernen"), T("Wollen Sie das Trainingsbild aus dem Speicher entfernen?"))) {
    FreeTrainSlot(slot);
    bool any = false;
    for (int i = 0; i < SRPanel::kTrainSlots; ++i) any = any || MP_SR_IsTrainImageLoaded(uint32_t(i));
    if (!any) m_pSRClearAllTrainImageButton->setEnabled(false);
  }
  UpdateSRTrainImagesLabel();
  SRAssistButtonClicked();
}

void CSRPanel::SRClearAllTrainImageButtonClicked() {
  bool any = false;
  for (int i = 0; i < SRPanel::kTrainSlots; ++i) any = any || MP_SR_IsTrainImageLoaded(uint32_t(i));
  if (any && Confirm(T("Trainingsbilder entfernen"), T("Alle Trainingsbilder aus dem Speicher entfernen?"))) {
    for (int i = 0; i < SRPanel::kTrainSlots; ++i) FreeTrainSlot(i);
    m_pSRClearAllTrainImageButton->setEnabled(false);
  }
  UpdateSRTrainImagesLabel();
  SRAssistButtonClicked();
}
