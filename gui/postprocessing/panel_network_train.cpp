// The network panel's training run with its stop rules and image sequence,
// and the training image pair: taken from the result, loaded, exchanged,
// saved and compared.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "core/buffers.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "files/image_files.h"
#include "files/output_formats.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/spinbox.h"
#include "network/nn_current.h"
#include "network/nn_model.h"
#include "network/nn_train.h"
#include "postprocessing/panel_network.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/pp_dock.h"
#include "progress/progress_scope.h"
#include "util/desktop_utils.h"

using PPPanel::Tr;

namespace {

float Accuracy(float error) { return 1.0f - std::sqrt(error); }

constexpr int kTrainStep = 48;

QString TempImagePath() { return QDir::homePath() + QStringLiteral("/Vexo/nn_temp_img.jpg"); }

}  // namespace

QString NNSequencePath(const QString& chosen, int iteration) {
  const QString number = QString::asprintf("_%05d", iteration);
  for (const QString& suffix : {QStringLiteral(".tif"), QStringLiteral(".jpg")})
    if (chosen.endsWith(suffix)) return chosen.left(chosen.size() - suffix.size()) + number + suffix;
  return chosen;
}

QStringList NNSequenceFilesPresent(const QString& chosen) {
  QString suffix;
  for (const QString& s : {QStringLiteral(".tif"), QStringLiteral(".jpg")})
    if (chosen.endsWith(s)) suffix = s;
  if (suffix.isEmpty()) return {};  // written under the name itself, which the dialog asked about
  const QFileInfo base(chosen.left(chosen.size() - suffix.size()));
  const QRegularExpression numbered(
      QRegularExpression::anchoredPattern(QRegularExpression::escape(base.fileName()) + QStringLiteral("_\\d{5}") +
                                          QRegularExpression::escape(suffix)));
  QStringList present;
  for (const QString& name : QDir(base.absolutePath()).entryList(QDir::Files, QDir::Name))
    if (numbered.match(name).hasMatch()) present << name;
  return present;
}

bool NNImprovementStops(float before, float after, int subdivide) {
  const double gain = double(after - before);
  return gain < 2e-6 / std::pow(double(std::max(1, subdivide)), 1.5);
}

bool NNOverfittingStops(float training, float check, float checkLast, float checkLast2, int iter) {
  const float t = -0.00002f / std::pow(float(std::max(1, iter)), 0.25f);
  return training > check && check - checkLast < t && checkLast - checkLast2 < t;
}

QString CNNPanel::DialogFolder(bool presets) const {
  const QString standard = presets ? services().presetsPath() : services().resultsPath();
  QString folder = standard.isEmpty() ? services().lastDialogPath() : standard;
  if (presets && folder.isEmpty()) folder = host().userFolderPath();
  return folder;
}

void CNNPanel::TrainNNButtonClicked() {
  const int width = MP_NN_GetImageWidth(), height = MP_NN_GetImageHeight();
  if (width < 1 || height < 1) {
    Inform(Tr("NN keine Bilder geladen"),
           Tr("NN message Laden Sie zuerst Trainigsbilder ein um ein KI Netzwerk zu trainieren"));
    return;
  }
  host().stopPreviewTimer();
  QString sequence;
  if (m_pNNAutoSaveImageButton->isChecked()) {
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eSaveFile;
    p.pParent = &m_dock;
    p.strTitle = Tr("NN Bildsequenz speichern");
    p.strValue = DialogFolder(false) + QStringLiteral("/") + Tr("NN Bildsequenz");
    p.strFilters = OutputFormatFilters(EFormatList::eTrainingSeries);
    p.strSelectedFilter = OutputFormatFilterOf(QStringLiteral(".jpg"));
    const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
    sequence = a.bAccepted ? a.strText : QString();
    if (!sequence.isEmpty() && services().resultsPath().isEmpty()) services().saveLastDialogPath(sequence);
    // The dialog asked about the name chosen; the numbered pictures of an
    // earlier sequence there are replaced only after a yes.
    if (!sequence.isEmpty()) {
      QStringList present = NNSequenceFilesPresent(sequence);
      if (present.size() > 5) present = present.mid(0, 5) << QStringLiteral("…");
      if (!present.isEmpty() && !Ask(Tr("NN Bildsequenz speichern"),
                                     Tr("Diese Dateien sind bereits vorhanden:\n%1\nMöchten Sie sie ersetzen?")
                                         .arg(present.join(QLatin1Char('\n')))))
        sequence.clear();
    }
    if (sequence.isEmpty()) {
      // Nothing is trained; the tiles stopped above run again.
      host().updatePreviews(true);
      return;
    }
    if (host().isPreviewMode()) host().togglePreviewMode();
  }
  if (MP_NN_GetNeuronCount() == 0) {
    const auto on = [](const GUI::CPushButton* b) { return b && b->isChecked(); };
    MP_NN_Configure(GetNNSize(), GetNNSize(), GetNNDestSize(), GetNNDestSize(), GetNNPrecision(),
                    int(m_pNNSubdivideSpinBox->value()), on(m_pNNSizeChannelButton) ? 3 : 1,
                    on(m_pNNDestChannelButton) ? 3 : 1, int(m_pNNTrainImageGridSizeWidthSpinBox->value()),
                    int(m_pNNTrainImageGridSizeHeightSpinBox->value()),
                    on(button("m_pNNSpecialPositionButton")) ? 1 : 0, GetNNFourier(), GetNNExtendedLayer(),
                    on(button("m_pNNSpecialPermutationButton")) ? 1 : 0,
                    on(button("m_pNNSpecialContrastButton")) ? 1 : 0, GetNNGridSize(), int(GetNNAverages()),
                    GetNNConvolutionMask(), on(m_pNNConvolutionBlurChannelsButton) ? 3 : 1, -1, -1, -1, -1, -1,
                    uint16_t(int(m_pNNRndSpinBox->value())));
    MP_NN_RandomizeWeights();
    m_pNNSubdivideSpinBox->setValue(1);
    MP_NN_SetSubdivide(1);
  }
  {
    int d = std::max(1, int(m_pNNSubdivideSpinBox->value()));
    const float weights = float(MP_NN_GetWeightCount());
    if (weights / float(d) < 100.0f) {
      d = std::max(1, int(weights / 100.0f + 0.49f));
      m_pNNSubdivideSpinBox->setValue(d);
      MP_NN_SetSubdivide(d);
    }
  }
  UpdateNNArea();
  const bool previewMode = host().isPreviewMode();
  MP_UI_SetCalculationRunning(1);
  MP_UI_SetCancelRequest(0);
  ETrainStop stop = ETrainStop::eDone;
  {
    HDRProgressThread scope(1, 0);
    ProgressAddStep(kTrainStep);
    ProgressSetTitle(Tr("Train Neutral Network (ESC to cancel)"));
    ProgressSetValue(kTrainStep, 0.0f);
    const int passes = int(m_pNNIterSpinBox->value());
    int jobs = 0;
    // The engine's timing log is off during the run and then as before.
    const int logging = MP_UI_GetLogging();
    MP_UI_SetLogging(0);
    const float etaMul = float(m_pNNEtaMulSpinBox->value()), sAmp = float(m_pNNSAmpSpinBox->value()),
                sLen = float(m_pNNSLenSpinBox->value());
    for (int i = 0; i < passes && stop == ETrainStop::eDone; ++i) {
      MP_UI_SetCalculationRunning(1);
      const float a0 = Accuracy(MP_NN_GetError());
      const int features = (i == 0 || m_pNNAutoUpdateImageButton->isChecked()) ? 1 : 0;
      jobs = MP_NN_StartTraining(etaMul, sAmp, sLen, MP_NN_GetTrainSourceImage(), MP_NN_GetTrainDestImage(), width,
                                 height, kTrainStep, 1, jobs, features, float(i) / float(passes),
                                 1.0f / float(passes));
      const float a1 = Accuracy(MP_NN_GetError());
      if (MP_UI_GetCancelRequest()) {
        stop = ETrainStop::eCancelled;
        break;
      }
      if (m_pNNAutoUpdateImageButton->isChecked()) {
        MP_UI_SetKeepBuffers(1);
        RequestUpdate();
        MP_UI_SetKeepBuffers(0);
      }
      if (m_pNNAutoUpdateUIButton->isChecked()) UpdateNNArea();
      if (m_pNNAutoSaveImageButton->isChecked()) {
        int rw = 0, rh = 0;
        const uint16_t* result = services().getPostProcessingImageData(&rw, &rh);
        services().writeResultImage(NNSequencePath(sequence, MP_NN_GetIter()), result, rw, rh);
      }
      if (m_pNNCheckImprovementButton->isChecked() && NNImprovementStops(a0, a1, MP_NN_GetSubdivide()))
        stop = ETrainStop::eImprovement;
      if (stop == ETrainStop::eDone && m_pNNCheckOverfittingButton->isChecked() &&
          NNOverfittingStops(a1, Accuracy(MP_NN_GetErrorOverfit()), Accuracy(MP_NN_GetErrorOverfitLast()),
                             Accuracy(MP_NN_GetErrorOverfitLast2()), MP_NN_GetIter()))
        stop = ETrainStop::eOverfitting;
    }
    MP_UI_SetLogging(logging);
    scope.Finish();
  }
  MP_UI_SetCancelRequest(0);
  MP_UI_SetCalculationRunning(0);
  m_eLastStop = stop;
  if (host().isPreviewMode() != previewMode) host().togglePreviewMode();
  RequestUpdate();
  host().updatePreviews(true);
  if (stop == ETrainStop::eImprovement)
    Inform(Tr("NN Improvement check title"), Tr("NN Improvement check information text"));
  else if (stop == ETrainStop::eOverfitting)
    Inform(Tr("NN Overfit check title"), Tr("NN Overfit check information text"));
}

void CNNPanel::ResetAfterImageChange() {
  UpdateNNArea();
  host().stopPreviewTimer();
  RequestUpdate();
  host().updatePreviews(true);
}

void CNNPanel::LoadTrainingImage(const QString& path, bool source) {
  if (!path.isEmpty()) {
    int w = 0, h = 0;
    getImageFileSize(path, &w, &h);
    if (w < 1 || h < 1) {
      Inform(Tr("NN keine gültige Bilddatei"), Tr("NN message Datei konnte nicht als Bild erkannt werden"));
    } else {
      if (MP_NN_GetImageWidth() < 1 || MP_NN_GetImageHeight() < 1 || MP_NN_GetImageWidth() != w ||
          MP_NN_GetImageHeight() != h)
        MP_NN_AllocTrainImages(w, h);
      if (MP_NN_GetNeuronCount() > 0) {
        Inform(Tr("NN Bilder laden entfernt das aktuelle neuronale Netzwerk"),
               Tr("NN message Bilder laden entfernt das aktuelle neuronale Netzwerk"));
        ResetNN();
        if (m_pNNComboBox) {
          const bool blocked = m_pNNComboBox->blockSignals(true);
          m_pNNComboBox->setCurrentIndex(0);
          m_pNNComboBox->blockSignals(blocked);
        }
      }
      uint16_t* target = source ? MP_NN_GetTrainSourceImage() : MP_NN_GetTrainDestImage();
      if (target) loadImageToRGB48(path, w, h, target, nullptr, nullptr, true);
    }
  }
  ResetAfterImageChange();
}

void CNNPanel::LoadNNOriginalImageFromFilepath(const QString& path) { LoadTrainingImage(path, true); }

void CNNPanel::LoadNNDestinationImageFromFilepath(const QString& path) { LoadTrainingImage(path, false); }

void CNNPanel::TakeCurrentResult(bool source) {
  int w = 0, h = 0;
  const uint16_t* result = services().getPostProcessingImageData(&w, &h);
  const QString temp = TempImagePath();
  QDir().mkpath(QFileInfo(temp).absolutePath());
  // Without a result nothing is written and the load below finds no image.
  if (!result || !services().writeResultImage(temp, result, w, h)) QFile::remove(temp);
  LoadTrainingImage(temp, source);
}

void CNNPanel::GetNNOriginalImageButtonClicked() { TakeCurrentResult(true); }

void CNNPanel::GetNNDestinationImageButtonClicked() { TakeCurrentResult(false); }

void CNNPanel::LoadNNOriginalImageButtonClicked() { LoadTrainingImage(services().selectImageFile(), true); }

void CNNPanel::LoadNNDestinationImageButtonClicked() { LoadTrainingImage(services().selectImageFile(), false); }

void CNNPanel::NNExchangeImagesButtonClicked() {
  uint16_t* a = MP_NN_GetTrainSourceImage();
  uint16_t* b = MP_NN_GetTrainDestImage();
  const int w = MP_NN_GetImageWidth(), h = MP_NN_GetImageHeight();
  if (!a || !b || w < 1 || h < 1) return;
  const GUI::IOptionsLink* options = GUI::GuiServices().pOptions;
  if ((!options || options->isSecurityQueryChecked()) && MP_NN_GetNeuronCount() > 0 &&
      !Ask(Tr("NN Trainingsbilder tauschen"),
           Tr("NN Das tauschen der Trianingsbilder setzt das aktuelle Netzwerk zurück. Fortfahren?")))
    return;
  std::swap_ranges(a, a + size_t(w) * size_t(h) * 3, b);
  ResetNN();
  if (m_pNNComboBox) {
    const bool blocked = m_pNNComboBox->blockSignals(true);
    m_pNNComboBox->setCurrentIndex(0);
    m_pNNComboBox->blockSignals(blocked);
  }
  ResetAfterImageChange();
}

void CNNPanel::SaveTrainingImage(bool source) {
  const uint16_t* image = source ? MP_NN_GetTrainSourceImage() : MP_NN_GetTrainDestImage();
  if (!image) return;
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eSaveFile;
  p.pParent = &m_dock;
  p.strTitle = source ? Tr("NN Vorher Bild speichern") : Tr("NN Nachher Bild speichern");
  p.strValue = DialogFolder(false) + QStringLiteral("/") + (source ? Tr("NN Vorher Bild") : Tr("NN Nachher Bild"));
  p.strFilters = OutputFormatFilters(EFormatList::eTrainingImage);
  p.strSelectedFilter = OutputFormatFilterOf(QStringLiteral(".tif"));
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted || a.strText.isEmpty()) return;
  if (services().resultsPath().isEmpty()) services().saveLastDialogPath(a.strText);
  services().writeResultImage(a.strText, image, MP_NN_GetImageWidth(), MP_NN_GetImageHeight());
}

void CNNPanel::SaveNNOriginalImageButtonClicked() { SaveTrainingImage(true); }

void CNNPanel::SaveNNDestinationImageButtonClicked() { SaveTrainingImage(false); }

void CNNPanel::CompareNNTrainImagesButtonClicked() {
  const int w = MP_NN_GetImageWidth(), h = MP_NN_GetImageHeight();
  if (w < 1 || h < 1 || !MP_NN_GetTrainSourceImage() || !MP_NN_GetTrainDestImage()) return;
  SImageCompare c;
  c.strTitle = Tr("NN Trainingsbilder Vergleichsansicht");
  c.strLeft = Tr("NN Trainingsbild Vorher");
  c.strRight = Tr("NN Trainingsbild Nachher");
  c.pLeft = MP_NN_GetTrainSourceImage();
  c.pRight = MP_NN_GetTrainDestImage();
  c.iWidth = w;
  c.iHeight = h;
  services().showImageCompare(c);
}
