// The LUT panel's ways of making a LUT (new and neutral, from a photo, from
// the result on display, from the difference between the HDR image and the
// result, from a Hald image) and its two exports (.cube and Hald image).

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include <FreeImage.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "core/engine.h"
#include "files/bitmap_decode.h"
#include "files/image_files.h"
#include "files/output_formats.h"
#include "image/display.h"
#include "image/resample.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "operators/colour/lut.h"
#include "operators/colour/lut_create.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/panel_lut.h"
#include "postprocessing/panel_network.h"
#include "postprocessing/panel_lut_state.h"
#include "postprocessing/panel_optimizer.h"
#include "postprocessing/pp_dock.h"
#include "progress/progress.h"
#include "progress/progress_scope.h"

using PPPanel::Tip;
using PPPanel::Tr;

namespace {

constexpr int kDifferenceProgressStep = 47;
constexpr int kImageSide = 1000;  // the working image of the photo method

// The choice boxes' sheet; the difference notice uses a wider button.
QString ChoiceSheet(int minWidth) {
  return GUI::ExpandStyleSheet(
      QStringLiteral(
          "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
          "min-width:%1px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
          "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
          "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
          "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
          "y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; "
          "border: 1px solid #STYLE_MAINCOLOR+3; }")
          .arg(minWidth));
}

// Runs a box through the prompt; the button clicked, or null.
const QAbstractButton* RunBox(QMessageBox& box) {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eModalWindow;
  p.strTitle = box.text();
  p.strText = box.informativeText();
  p.pDialog = &box;
  GUI::GuiServices().prompt().ask(p);
  return box.clickedButton();
}

void DifferenceProgress(float value, void*) { ProgressSetValue(kDifferenceProgressStep, value); }

bool SecurityQuery() {
  const GUI::IOptionsLink* options = GUI::GuiServices().pOptions;
  return !options || options->isSecurityQueryChecked();
}

// Gives the path the ending of the chosen filter when it has none of them.
QString WithEnding(QString path, const QString& filter, const QStringList& endings) {
  for (const QString& e : endings)
    if (path.endsWith(e, Qt::CaseInsensitive)) return path;
  for (const QString& e : endings)
    if (filter.contains(e, Qt::CaseInsensitive)) return path + e;
  return path + endings.front();
}

// The thumbnail height for the screen class, and the thumbnail of the
// working image at the photo's own proportions.
QPixmap Thumbnail(const uint16_t* work, int fileWidth, int fileHeight) {
  const int T = GUI::IsLargeScreen()                                                  ? 245
                : (MP_UI_GetScreenWidth() >= 2176 || MP_UI_GetScreenHeight() >= 1224) ? 195
                                                                                      : 160;
  double w = std::max(1, fileWidth), h = std::max(1, fileHeight);
  const double scale = double(T) / h;  // the height just at or below T
  w *= scale;
  h *= scale;
  const int tw = std::max(1, int(w)), th = std::max(1, std::min(T, int(h)));
  std::unique_ptr<uint16_t[]> small(new (std::nothrow) uint16_t[size_t(tw) * th * 3]);
  std::unique_ptr<uint32_t[]> argb(new (std::nothrow) uint32_t[size_t(tw) * th]);
  if (!small || !argb) return QPixmap();
  MP_zoomPictureRect(float(tw), float(th), float(tw), float(kImageSide), float(kImageSide), 0.0f, 0.0f,
                     float(kImageSide), float(kImageSide), work, small.get());
  MP_MT_ConvertRGB48ToARGB32(tw, th, small.get(), argb.get());
  return QPixmap::fromImage(
      QImage(reinterpret_cast<const uchar*>(argb.get()), tw, th, tw * 4, QImage::Format_ARGB32).copy());
}

}  // namespace

QString LUTTitleFromPath(QString path) {
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? name : name.left(dot);
}

void CLUTPanel::lutCreateNewButtonClicked() {
  CLUTState& s = *m_dock.lutState();
  if (s.m_iLUTSize >= 1 && SecurityQuery() &&
      !Ask(Tr("LUT neu erstellen"),
           Tr("Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?")))
    return;
  m_dock.ResetLUT();
  s.m_iLUTSize = 32;
  m_dock.m_sLUTTitle = Tr("LUT Name create new");
  MP_LUTIdentity(32, s.m_pLUTData.get());
  ChangeSequence();
}

void CLUTPanel::lutLoadFromImageButtonClicked() { CreateLUTFromImage(QString(), true); }

void CLUTPanel::CreateLUTFromImage(const QString& path, bool reset) {
  CLUTState& s = *m_dock.lutState();
  const int N = s.GetLUTCalcSize();
  std::unique_ptr<uint16_t[]> work(new (std::nothrow) uint16_t[size_t(kImageSide) * kImageSide * 3]);
  host().stopPreviewTimer();
  if (reset) m_dock.ResetLUT();
  s.m_pLUTComboBox->setCurrentIndex(0);
  const QString file = !work ? QString() : path.isEmpty() ? services().selectImageFile() : path;
  int fw = 0, fh = 0;
  if (!file.isEmpty() && loadImageToRGB48(file, kImageSide, kImageSide, work.get(), &fw, &fh, true) == 0 &&
      MP_LUTFromImage(work.get(), kImageSide, kImageSide, N, s.m_pLUTType1Button->isChecked(),
                      s.m_pLUTType2Button->isChecked(), s.m_pLUTType3Button->isChecked(), s.m_pLUTData.get())) {
    QString source = file;
    source.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString title = LUTTitleFromPath(source);
    s.m_iLUTSize = N;
    m_dock.m_sLUTTitle = title.isEmpty() ? Tr("My LUT Savename") : title;
    m_dock.m_sLUTImagePath = source;
    const QPixmap thumb = Thumbnail(work.get(), fw, fh);
    if (QLabel* label = m_dock.m_pLUTImageLabel; label && !thumb.isNull()) {
      label->setToolTip(Tip(source));
      label->setPixmap(thumb);
      label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
      label->adjustSize();
    }
  }
  work.reset();
  ChangeSequence();
}

void CLUTPanel::lutLoadFromActualImageButtonClicked() {
  int w = 0, h = 0;
  const uint16_t* image = services().getCurrentImageData(&w, &h);
  if (!image || w < 1 || h < 1) return;
  const QString file = host().userFolderPath() + QStringLiteral("tempResultImage.jpg");
  // An old picture of that name must not stand in for the result.
  if (!services().writeResultImage(file, image, w, h)) {
    Inform(Tr("LUT Title"), Tr("LUT message not saved: %1").arg(file));
    return;
  }
  CreateLUTFromImage(file, true);
}

void CLUTPanel::lutCreateFromImageDifferenceButtonClicked() {
  CLUTState& s = *m_dock.lutState();
  if (m_bDifferenceInfoPending) {
    m_bDifferenceInfoPending = false;
    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setText(Tr("LUT from Image Difference Infobox Überschrift"));
    box.setInformativeText(Tr("LUT from Image Difference Infobox Inhalt"));
    QPushButton* go = box.addButton(Tr("Weiter"), QMessageBox::AcceptRole);
    GUI::StyleManager().setGreenButtonStyleSheet(go);
    box.setStyleSheet(ChoiceSheet(180));
    RunBox(box);
  }
  host().stopPreviewTimer();
  const bool previewMode = host().isPreviewMode();
  if (previewMode) host().togglePreviewMode();  // full-size images
  const auto finish = [&] {
    if (host().isPreviewMode() != previewMode) host().togglePreviewMode();
    host().updatePreviews(true);
  };
  int w = 0, h = 0, sw = 0, sh = 0;
  const uint16_t* result = services().getCurrentImageData(&w, &h);
  const uint16_t* source = services().getHDRImageData(&sw, &sh);
  // Both images must have one size: a result of another shape (rotated,
  // cropped) has no pixel-to-pixel counterpart.
  if (!result || !source || sw < 1 || sh < 1 || w != sw || h != sh) {
    m_dock.ResetLUT();
    return finish();
  }
  std::unique_ptr<float[]> lut(new (
      std::nothrow) float[size_t(MP_LUT_DIFFERENCE_SIZE) * MP_LUT_DIFFERENCE_SIZE * MP_LUT_DIFFERENCE_SIZE * 3]);
  int code = -1;
  {
    HDRProgressThread scope(1, 0);
    ProgressAddStep(kDifferenceProgressStep);
    ProgressSetTitle(Tr("LUT Fotostil erzeugen"));
    ProgressSetValue(kDifferenceProgressStep, 0.0f);
    if (lut) code = MP_LUTFromImageDifference(source, result, sw, sh, lut.get(), &DifferenceProgress, nullptr);
  }
  ProgressSetValue(kDifferenceProgressStep, 1.0f);
  if (code != 0) {
    // No LUT was made: the LUT and the post-processing stay as they are.
    finish();
    Inform(Tr("LUT Title"), Tr("LUT message difference without memory"));
    return;
  }
  m_dock.ResetLUT();
  s.m_iLUTSize = MP_LUT_DIFFERENCE_SIZE;
  m_dock.m_sLUTTitle = Tr("Dateiname LUT from Difference");
  m_dock.m_sLUTImagePath.clear();
  std::memcpy(
      s.m_pLUTData.get(), lut.get(),
      size_t(MP_LUT_DIFFERENCE_SIZE) * MP_LUT_DIFFERENCE_SIZE * MP_LUT_DIFFERENCE_SIZE * 3 * sizeof(float));
  lut.reset();
  // The LUT now carries the look: the chain, virtual detail, colour module,
  // stencils and network are switched off so it is not applied twice.
  m_dock.UpdateLUTArea();
  if (COptimizerPanel* corrections = m_dock.optimizerPanel()) corrections->ResetCorrections(false);
  if (CNNPanel* nn = m_dock.nnPanel(); nn && nn->m_pNNResetButton && nn->m_pNNResetButton->isEnabled())
    nn->m_pNNResetButton->click();
  services().recalculateHDR(false);
  RequestUpdate();
  finish();
}

void CLUTPanel::lutLoadFromHaldImageButtonClicked() {
  const QString file = services().selectImageFile();
  if (file.isEmpty()) return;
  FIBITMAP* bitmap = LoadImageToFiBitmap(file, nullptr);
  if (!bitmap) return;
  const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
  const QString title = w != h      ? QString()
                        : w == 125  ? Tr("LUT from Hald-25")
                        : w == 512  ? Tr("LUT from Hald-64")
                        : w == 4096 ? Tr("LUT from Hald-256")
                                    : QString();
  if (title.isEmpty()) {
    Inform(Tr("Hald Bild zu LUT kovertieren"), Tr("Es wurde kein gueltiges Hald Bild gefunden."));
    FreeImage_Unload(bitmap);
    return;
  }
  std::unique_ptr<uint16_t[]> image(new (std::nothrow) uint16_t[size_t(w) * h * 3]);
  if (!image) {
    FreeImage_Unload(bitmap);
    return;
  }
  FiBitmapToRGB48(bitmap, image.get(), true);
  FreeImage_Unload(bitmap);
  CLUTState& s = *m_dock.lutState();
  host().stopPreviewTimer();
  m_dock.ResetLUT();
  s.m_iLUTSize = MP_LUTFromHaldImage(image.get(), w, h, s.m_pLUTData.get());
  m_dock.m_sLUTTitle = title;
  m_dock.m_sLUTImagePath.clear();
  s.m_pLUTComboBox->setCurrentIndex(0);
  ChangeSequence();
}

void CLUTPanel::lutSaveButtonClicked() {
  const QString presets = services().presetsPath();
  const QString folder = presets.isEmpty() ? services().lastDialogPath() : presets;
  const QString name = m_dock.m_sLUTTitle.isEmpty() ? Tr("My LUT style") : m_dock.m_sLUTTitle;
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eSaveFile;
  p.pParent = &m_dock;
  p.strTitle = Tr("LUT speichern");
  p.strValue = folder + QLatin1Char('/') + name;
  p.strFilters = p.strSelectedFilter = QStringLiteral(".cube (*.cube)");
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted || a.strText.isEmpty()) return;
  const QString file = WithEnding(a.strText, a.strFilter, {QStringLiteral(".cube")});
  CalcAdjusted();
  if (!m_dock.SaveLUTToFile(file, m_dock.lutState()->m_pLUTCalcData.get()))
    Inform(Tr("LUT speichern"), Tr("LUT message not saved: %1").arg(file));
}

void CLUTPanel::lutSaveHaldButtonClicked() {
  QMessageBox box;
  QPushButton* b25 = box.addButton(Tr("25 Stuetzpunkte"), QMessageBox::ActionRole);
  QPushButton* b64 = box.addButton(Tr("64 Stuetzpunkte"), QMessageBox::ActionRole);
  QPushButton* b256 = box.addButton(Tr("256 Stuetzpunkte"), QMessageBox::ActionRole);
  QPushButton* cancel = box.addButton(Tr("Abbrechen"), QMessageBox::RejectRole);
  GUI::StyleManager().setGreenButtonStyleSheet(b64);
  GUI::StyleManager().setRedButtonStyleSheet(cancel);
  box.setIcon(QMessageBox::Question);
  box.setText(Tr("Hald-Bild Groesse"));
  box.setInformativeText(Tr("In welcher Groesse soll das Hald-Bild gespeichert werden?"));
  box.setStyleSheet(ChoiceSheet(150));
  const QAbstractButton* clicked = RunBox(box);
  const int n = clicked == b25 ? 25 : clicked == b64 ? 64 : clicked == b256 ? 256 : 0;
  if (n == 0) return;
  const int Z = MP_HaldSide(n);
  std::unique_ptr<uint16_t[]> image(new (std::nothrow) uint16_t[size_t(Z) * Z * 3]);
  if (!image) return;
  const QString results = services().resultsPath();
  const QString folder = results.isEmpty() ? services().lastDialogPath() : results;
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eSaveFile;
  p.pParent = &m_dock;
  p.strTitle = Tr("LUT als Hald-Bild speichern");
  p.strValue = folder + QLatin1Char('/') + m_dock.m_sLUTTitle + QStringLiteral("_Hald-") + QString::number(n);
  p.strFilters = OutputFormatFilters(EFormatList::eLutHald);
  p.strSelectedFilter = OutputFormatFilterOf(QStringLiteral(".tif"));
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted || a.strText.isEmpty()) return;
  QStringList endings;
  for (const SOutputFormat* f : OutputFormatList(EFormatList::eLutHald)) endings << QLatin1String(f->ending);
  const QString file = WithEnding(a.strText, a.strFilter, endings);
  if (results.isEmpty()) services().saveLastDialogPath(file);
  CLUTState& s = *m_dock.lutState();
  MP_HaldIdentityImage(n, image.get());
  CalcAdjusted();
  if (s.m_iLUTSize > 0)
    MP_calcLUTtoImage(Z, Z, s.m_iLUTSize, s.m_pLUTCalcData.get(), s.GetLUTLayerMode(), image.get());
  if (!services().writeResultImage(file, image.get(), Z, Z))
    Inform(Tr("LUT als Hald-Bild speichern"), Tr("LUT message not saved: %1").arg(file));
}
