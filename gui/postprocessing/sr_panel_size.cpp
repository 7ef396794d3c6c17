// The panel's assistant and its output-size slots: zoom slider, target size,
// resolution, print sizes and size presets kept in step.

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include "core/taskpool.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/spinbox.h"
#include "postprocessing/sr_panel.h"
#include "postprocessing/sr_panel_math.h"
#include "superresolution/sr_slots.h"

namespace {

QString T(const char* key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

void SetSilently(QSpinBox* box, int v) {
  const bool b = box->blockSignals(true);
  box->setValue(v);
  box->blockSignals(b);
}

void FitBrowser(QPushButton* button, QTextBrowser* browser) {
  browser->setVisible(button->isChecked());
  browser->setFixedHeight(int(browser->document()->size().height() + 2 * browser->contentsMargins().top() + 2));
}

}  // namespace

// --- Assistant ----------------------------------------------------------------------

double CSRPanel::GetSRMemoryEstimate() const {
  if (!m_pHost->hasSeries()) return 0.0;
  int W = 0, H = 0;
  m_pHost->currentImageSize(&W, &H);
  return SRMemoryEstimate(snapshot(), W, H);
}

float CSRPanel::GetSREffortFigure() const {
  SRPanel::SEffortInput in;
  in.bSeries = m_pHost->hasSeries();
  in.fZoom = GetSRZoom();
  m_pHost->currentImageSize(&in.iWidth, &in.iHeight);
  in.iSubPixel = GetSRSubPixel();
  in.iAlias = GetSRAlias();
  in.iPatchMask = GetSRPatchMask();
  in.iPatchType = m_pSRPatchTypeComboBox->currentIndex();
  in.iReflections = GetSRReflections();
  in.fContour = m_pSRContourSlider->relativeValue();
  in.fPrecision = m_pSRPrecisionSlider->relativeValue();
  in.fSmoothing = m_pSRSmoothingSlider->relativeValue();
  in.iPatchMetric = GetSRPatchMetric();
  in.fPatchStepping = GetSRPatchStepping();
  in.uMaterials = GetSRMaterials();
  in.iTrainPixels = MP_SR_GetTrainImagePixelCount();
  in.iDeepSearch = GetSRPatchDeepSearch();
  in.iMultiExponent = GetSRMultiExponent();
  in.iAllowPerReflection = GetSRPatchAllowPerReflection();
  in.iGaussPyramid = GetSRPatchGaussPyramid();
  in.iGammaAlias = GetSRGammaAlias();
  in.iGammaAliasPatchStep = GetSRGammaAliasPatchStep();
  in.iQualityAlias = GetSRQualityAlias();
  in.iDenoiseAlias = GetSRDenoiseAlias();
  in.iMethodMetricAlias = GetSRPatchMethodMetricAlias();
  in.bPatchCache = m_pSRPatchCacheLengthComboBox->currentData().toInt() >= 0;
  in.iPatchCacheBits = GetSRPatchCacheMemorySize();
  in.iPatchCachePrecision = GetSRPatchCachePrecision();
  in.iMode = GetSRMode();
  in.iThreads = MP_UI_GetIdealThreadCount();
  return SRPanel::EffortFigure(in);
}

void CSRPanel::SRAssistButtonClicked() {
  // The builder runs this before every control exists.
  if (!m_pSRFotoSettingsComboBox || !m_pSRMaterialButton[7] || !m_pSRTrainImagesLabel) return;
  const char* fotoIcon = !m_bSRZoomChanged      ? "SR_Assist_foto3"
                         : !m_bSRQualityChanged ? "SR_Assist_foto2"
                                                : "SR_Assist_foto1";
  m_pSRAssistFotoButton->setIcon(QIcon::fromTheme(QLatin1String(fotoIcon)));
  const float z = GetSRZoom();
  const char* text = "SR Assist Foto Text AllDone";
  if (!m_bSRZoomChanged) text = "SR Assist Foto Text SelectZoom";
  else if (!m_bSRQualityChanged && z >= 1.0f) text = "SR Assist Foto Text SelectQuality";
  else if (!m_bSRFotoSettingsChanged) text = "SR Assist Foto Text FotographicSettings";
  else if (!m_bSRMaterialsChanged && z >= 1.0f) text = "SR Assist Foto Text AddMaterial";
  else if (!m_bSRTrainImagesChanged && z >= 1.0f) text = "SR Assist Foto Text AddTrainImages";
  m_pSRAssistFotoBrowser->clear();
  m_pSRAssistFotoBrowser->setText(T(text));

  static const char* const kTimeText[] = {"SR Assist Time Text Green", "SR Assist Time Text Yellow",
                                          "SR Assist Time Text Red", "SR Assist Time Text DarkRed"};
  static const char* const kTimeIcon[] = {"SR_Assist_time1", "SR_Assist_time2", "SR_Assist_time3",
                                          "SR_Assist_time3"};
  const SRPanel::ELight time = SRPanel::TimeLight(m_pHost->hasSeries(), GetSREffortFigure());
  m_pSRAssistTimeButton->setIcon(QIcon::fromTheme(QLatin1String(kTimeIcon[time])));
  m_pSRAssistTimeBrowser->setText(T(kTimeText[time]));

  static const char* const kRamText[] = {"SR Assist Ram Text GREEN", "SR Assist Ram Text YELLOW",
                                         "SR Assist Ram Text RED"};
  static const char* const kRamIcon[] = {"SR_Assist_ram1", "SR_Assist_ram2", "SR_Assist_ram3"};
  const SRPanel::ELight ram = SRPanel::MemoryLight(GetSRMemoryEstimate(), m_pHost->availableMemoryMB());
  m_pSRAssistRamButton->setIcon(QIcon::fromTheme(QLatin1String(kRamIcon[ram])));
  m_pSRAssistRamBrowser->setText(T(kRamText[ram]));

  FitBrowser(m_pSRAssistFotoButton, m_pSRAssistFotoBrowser);
  FitBrowser(m_pSRAssistTimeButton, m_pSRAssistTimeBrowser);
  FitBrowser(m_pSRAssistRamButton, m_pSRAssistRamBrowser);
}

// --- Size helpers -------------------------------------------------------------------

void CSRPanel::ImageSize(int* w0, int* h0, int* w, int* h) const {
  m_pHost->currentImageSize(w0, h0);
  *w = std::max(1, *w0);
  *h = std::max(1, *h0);
}

int CSRPanel::SourceDpiOrBox() const {
  // A file without a resolution reads as the box's value.
  const int dpi = m_pHost->hasSeries() ? m_pHost->sourceDpi() : 0;
  return dpi >= 1 ? dpi : m_pSRSourceDpiSpinBox->value();
}

void CSRPanel::SetZoom(float z) {
  const bool b = m_pSRZoomSlider->blockSignals(true);
  m_pSRZoomSlider->setRelativeValue(SRPanel::PositionForZoom(z));
  m_pSRZoomSlider->blockSignals(b);
}

void CSRPanel::ColourGrooves() {
  int w0, h0, W, H;
  ImageSize(&w0, &h0, &W, &H);
  const QString g = SRPanel::ZoomGrooveGradient(W, H);
  m_pSRZoomSlider->setGrooveGradient(g);
  if (HDRSlider* p = m_pHost->previewZoomSlider()) p->setGrooveGradient(g);
}

void CSRPanel::HandZoomToPreview() {
  if (HDRSlider* p = m_pHost->previewZoomSlider()) {
    // The preview applies the zoom and comes back through UpdateSRZoomSlider
    // and SRZoomSliderChanged, after which the two sliders agree.
    p->setRelativeValue(m_pSRZoomSlider->relativeValue());
    m_pHost->previewZoomUpdated();
    return;
  }
  // Without a preview the panel takes the same path itself.
  UpdateSRZoomSlider();
  SRZoomSliderChanged();
}

// --- Size slots ---------------------------------------------------------------------

void CSRPanel::SRZoomSliderChanged() {
  int W0, H0, W, H;
  ImageSize(&W0, &H0, &W, &H);
  const bool series = m_pHost->hasSeries();
  SetSilently(m_pSRSourceWidthSpinBox, W0);
  SetSilently(m_pSRSourceHeightSpinBox, H0);
  if (series) SetSilently(m_pSRSourceDpiSpinBox, SourceDpiOrBox());
  ColourGrooves();
  double tw = 0.0, th = 0.0;
  SRPanel::FitZoomTarget(GetSRZoom(), W, H, true, &tw, &th);
  if (!m_bSRUpdatingSizes) {
    SetSilently(m_pSRDestWidthSpinBox, int(tw + 0.5));
    SetSilently(m_pSRDestHeightSpinBox, int(th + 0.5));
    SetSilently(m_pSRDestDpiSpinBox,
                SRPanel::DestDpi(m_pSRSourceDpiSpinBox->value(), m_pSRDestWidthSpinBox->value(), W));
    if (series) m_pHost->setDestDpi(m_pSRSourceDpiSpinBox->value());
  }
  // Snap the slider to the rounded pixel size; without a series the 32-pixel
  // minimum over a 1 x 1 image would drive it to 3200 %.
  if (series) SetZoom(float(m_pSRDestWidthSpinBox->value()) / float(W));
  UpdateSRMegapixelLabel();
  SRFormatComboBoxChanged(0);
  if (HDRSlider* p = m_pHost->previewZoomSlider())
    if (std::fabs(p->relativeValue() - m_pSRZoomSlider->relativeValue()) > 0.000095f) HandZoomToPreview();
  m_pSRZoomDefaultButton->setEnabled(
      !(m_pSRDestWidthSpinBox->value() == W && m_pSRDestHeightSpinBox->value() == H));
  UpdateSRWidgetsEnabled();
  // The slider snaps to the rounded pixel size, so 100 % is a small band.
  if (std::fabs(GetSRZoom() - 1.0f) > 0.0005f) m_bSRZoomChanged = true;
  SRAssistButtonClicked();
}

void CSRPanel::UpdateSRZoomSlider() {
  if (HDRSlider* p = m_pHost->previewZoomSlider()) {
    const bool b = m_pSRZoomSlider->blockSignals(true);
    m_pSRZoomSlider->setRelativeValue(p->relativeValue());
    m_pSRZoomSlider->blockSignals(b);
  }
  int W0, H0, W, H;
  ImageSize(&W0, &H0, &W, &H);
  SetSilently(m_pSRSourceWidthSpinBox, W0);
  SetSilently(m_pSRSourceHeightSpinBox, H0);
  m_pSRZoomSlider->setGrooveGradient(SRPanel::ZoomGrooveGradient(W, H));
  double tw = 0.0, th = 0.0;
  SRPanel::FitZoomTarget(GetSRZoom(), W, H, false, &tw, &th);
  if (!m_bSRUpdatingSizes) {
    SetSilently(m_pSRDestWidthSpinBox, int(std::floor(tw)));
    SetSilently(m_pSRDestHeightSpinBox, int(std::floor(th)));
  }
  UpdateSRMegapixelLabel();
  SRFormatComboBoxChanged(0);
  if (m_pSRZoomPresetComboBox->currentIndex() != 0 &&
      std::fabs(m_pSRZoomSlider->relativeValue() - GetSRPresetZoomFactor()) > 0.001f)
    m_pSRZoomPresetComboBox->setCurrentIndex(0);
}

// A typed target side: fitted into the limits, the other side and the target
// resolution follow, and the zoom snaps to the typed size.
void CSRPanel::ApplyTypedSide(bool width) {
  int W0, H0, W, H;
  ImageSize(&W0, &H0, &W, &H);
  GUI::CSpinBox* typed = width ? m_pSRDestWidthSpinBox : m_pSRDestHeightSpinBox;
  GUI::CSpinBox* other = width ? m_pSRDestHeightSpinBox : m_pSRDestWidthSpinBox;
  const int side = width ? W : H, otherSide = width ? H : W;
  double tw = 0.0, th = 0.0;
  const bool fitted = width ? SRPanel::FitTypedWidth(typed->value(), W, H, &tw, &th)
                            : SRPanel::FitTypedHeight(typed->value(), W, H, &tw, &th);
  if (fitted) SetSilently(typed, int(width ? tw : th));
  const int value = typed->value();
  SetSilently(other, int(float(value) * float(otherSide) / float(side)));
  SetSilently(m_pSRDestDpiSpinBox, SRPanel::DestDpi(m_pSRSourceDpiSpinBox->value(), value, side));
  if (m_pHost->hasSeries()) m_pHost->setDestDpi(m_pSRSourceDpiSpinBox->value());
  m_bSRUpdatingSizes = true;
  SetZoom(float(value) / float(side));
  UpdateSRMegapixelLabel();
  SRFormatComboBoxChanged(0);
  HandZoomToPreview();
  m_bSRUpdatingSizes = false;
  UpdateSRWidgetsEnabled();
}

void CSRPanel::SRWidthSpinboxUpdated() { ApplyTypedSide(true); }
void CSRPanel::SRHeightSpinboxUpdated() { ApplyTypedSide(false); }

void CSRPanel::SRSourceDpiSpinboxUpdated() {
  // Without a series there is no master exposure to change.
  if (!m_pHost->hasSeries()) return;
  const int s = m_pSRSourceDpiSpinBox->value();
  m_pHost->setSourceDpi(s);
  int W0, H0, W, H;
  ImageSize(&W0, &H0, &W, &H);
  SetSilently(m_pSRDestDpiSpinBox, SRPanel::DestDpi(s, m_pSRDestWidthSpinBox->value(), W));
  m_pHost->setDestDpi(s);
  SRFormatComboBoxChanged(0);
}

void CSRPanel::SRDestDpiSpinboxUpdated() {
  if (m_pHost->hasSeries()) m_pHost->setDestDpi(m_pSRSourceDpiSpinBox->value());
  SetZoom(float(m_pSRDestDpiSpinBox->value()) / float(std::max(1, m_pSRSourceDpiSpinBox->value())));
  UpdateSRMegapixelLabel();
  SRFormatComboBoxChanged(0);
  HandZoomToPreview();
  UpdateSRWidgetsEnabled();
  SRFormatComboBoxChanged(0);
}

void CSRPanel::SRAnyLengthSpinboxUpdated() {
  QObject* s = sender();
  const int D = m_pSRSourceDpiSpinBox->value();
  for (int u = 0; u < 4; ++u) {
    if (s == m_apSRLengthWidth[size_t(u)])
      SetZoom(SRPanel::ZoomForPrintLength(m_apSRLengthWidth[size_t(u)]->value(), u,
                                          m_pSRSourceWidthSpinBox->value(), D));
    else if (s == m_apSRLengthHeight[size_t(u)])
      SetZoom(SRPanel::ZoomForPrintLength(m_apSRLengthHeight[size_t(u)]->value(), u,
                                          m_pSRSourceHeightSpinBox->value(), D));
  }
  UpdateSRMegapixelLabel();
  SRFormatComboBoxChanged(0);
  HandZoomToPreview();
  UpdateSRWidgetsEnabled();
  SRFormatComboBoxChanged(0);
}

void CSRPanel::SRFormatComboBoxChanged(int) {
  const int D = m_pSRSourceDpiSpinBox->value();
  for (int u = 0; u < 4; ++u) {
    QDoubleSpinBox* w = m_apSRLengthWidth[size_t(u)];
    QDoubleSpinBox* h = m_apSRLengthHeight[size_t(u)];
    const bool bw = w->blockSignals(true), bh = h->blockSignals(true);
    w->setValue(double(SRPanel::PrintLength(m_pSRDestWidthSpinBox->value(), D, u)));
    h->setValue(double(SRPanel::PrintLength(m_pSRDestHeightSpinBox->value(), D, u)));
    w->blockSignals(bw);
    h->blockSignals(bh);
  }
  SRAssistButtonClicked();
}

void CSRPanel::SRZoomPresetComboBoxChanged(int index) {
  int W0, H0, W, H;
  ImageSize(&W0, &H0, &W, &H);
  const int t = m_pSRZoomPresetComboBox->currentData().toInt();
  repaint();
  const bool series = m_pHost->hasSeries();
  // A master without a resolution counts with the box's value.
  const int S = SourceDpiOrBox();
  if (t > 0 && t < SRPanel::kZoomPresetIds) {
    const SRPanel::SPreset& p = SRPanel::kApplyPresets[t];
    switch (p.iKind) {
      case SRPanel::eKIND_DPI: {
        const bool b = m_pSRZoomSlider->blockSignals(true);
        m_pSRZoomSlider->setRelativeValue(((p.fValue / float(S)) * 100.0f - 1.0f) / 100.0f / 199.99f);
        m_pSRZoomSlider->blockSignals(b);
        SRZoomSliderChanged();
        if (series) m_pHost->setDestDpi(int(p.fValue));
        break;
      }
      case SRPanel::eKIND_EDGE:
        m_pSRDestWidthSpinBox->setValue(int(float(W0) * p.fValue / 100.0f));
        SRWidthSpinboxUpdated();
        if (series) m_pHost->setDestDpi(S);
        break;
      case SRPanel::eKIND_AREA: {
        const bool b = m_pSRZoomSlider->blockSignals(true);
        m_pSRZoomSlider->setRelativeValue((p.fValue - 1.0f) / 100.0f / 199.99f);
        m_pSRZoomSlider->blockSignals(b);
        SRZoomSliderChanged();
        if (series) m_pHost->setDestDpi(S);
        break;
      }
      case SRPanel::eKIND_WIDTH:
        m_pSRDestWidthSpinBox->setValue(int(p.fValue));
        SRWidthSpinboxUpdated();
        if (series) m_pHost->setDestDpi(S);
        break;
      default: break;
    }
  }
  m_pSRZoomPresetComboBox->SetCurrentIndex(index, true);
  SRAssistButtonClicked();
}

void CSRPanel::SRZoomDefaultButtonClicked() {
  const bool b = m_pSRZoomSlider->blockSignals(true);
  m_pSRZoomSlider->resetToDefault();
  m_pSRZoomSlider->blockSignals(b);
  SRZoomSliderChanged();
  if (m_pSRFormatPlusButton->isChecked()) m_pSRFormatPlusButton->click();
}

void CSRPanel::SRZoomSizeButtonClicked() {
  const int src = m_pSRSourceWidthSpinBox->value();
  const int targets[6] = {src / 2, src * 2, src * 3, src * 4, src * 6, src * 8};
  for (size_t i = 0; i < 6; ++i)
    if (sender() == m_pSRZoomSizeButton[i]) m_pSRDestWidthSpinBox->setValue(targets[i]);
  UpdateSRWidgetsEnabled();
}

void CSRPanel::ResetSRZoomPreset() {
  m_pSRZoomPresetComboBox->setCurrentIndex(0);
  SRZoomSliderChanged();
}

void CSRPanel::SRCropButtonClicked() {
  m_pHost->openCrop();
  SRAssistButtonClicked();
}
