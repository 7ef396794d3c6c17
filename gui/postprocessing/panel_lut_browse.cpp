// The LUT panel's ways through its LUTs: the photos of the source photo's
// folder (previous, next, and a new size or type), the LUT database and the
// layer modes in the variant browser, and the choice of the database folder.

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <iterator>

#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/style_manager.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/panel_lut.h"
#include "postprocessing/panel_lut_state.h"
#include "postprocessing/pp_dock.h"

using PPPanel::Tr;

namespace {

QString TrSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

bool SecurityQuery() {
  const GUI::IOptionsLink* options = GUI::GuiServices().pOptions;
  return !options || options->isSecurityQueryChecked();
}

}  // namespace

void CLUTPanel::lutLoadIndexAddImage(qint32 step) {
  const QString& current = m_dock.m_sLUTImagePath;
  if (current.isEmpty()) return;  // a LUT from a file, a Hald image or the database has no photo folder
  const QString folder = current.left(current.lastIndexOf(QLatin1Char('/'))) + QLatin1Char('/');
  const QStringList index = LUTImageIndex(folder);
  if (index.isEmpty()) return;
  int c = 0;
  for (int i = 0; i < index.size(); ++i)
    if (folder + index[i] == current) c = i;
  int p = c + step;
  if (p < 0) p = int(index.size()) - 1;
  if (p >= index.size()) p = 0;
  CreateLUTFromImage(folder + index[p], false);
}

void CLUTPanel::lutPrevImageButtonClicked() { lutLoadIndexAddImage(-1); }

void CLUTPanel::lutNextImageButtonClicked() { lutLoadIndexAddImage(1); }

bool CLUTPanel::Exclusive(QObject* sender, std::initializer_list<GUI::CPushButton*> group) {
  auto* clicked = dynamic_cast<GUI::CPushButton*>(sender);
  if (!clicked) return false;
  const bool newChoice = clicked->isChecked();  // a click on the checked one has unchecked it
  for (GUI::CPushButton* b : group) b->setChecked(b == clicked);
  return newChoice;
}

void CLUTPanel::lutSizeButtonClicked() {
  const CLUTState& s = *m_dock.lutState();
  if (Exclusive(sender(),
                {s.m_pLUTSize17Button, s.m_pLUTSize25Button, s.m_pLUTSize32Button, s.m_pLUTSize64Button}))
    lutLoadIndexAddImage(0);
}

void CLUTPanel::lutTypeButtonClicked() {
  const CLUTState& s = *m_dock.lutState();
  if (Exclusive(sender(), {s.m_pLUTType1Button, s.m_pLUTType2Button, s.m_pLUTType3Button}))
    lutLoadIndexAddImage(0);
}

void CLUTPanel::lutBrowserButtonClicked() {
  CLUTState& s = *m_dock.lutState();
  GUI::CComboBox* combo = s.m_pLUTComboBox;
  if (combo->count() - 2 <= 0) {
    Inform(Tr("kein LUT vorhanden"), Tr("Es sind keine LUT Stile gespeichert."));
    return;
  }
  if (s.m_iLUTSize != 0 && SecurityQuery() &&
      !Ask(Tr("LUT Browser"), Tr("LUT Browser trotz Verlust der aktuellen Einstellungen starten?")))
    return;
  const bool previewMode = host().isPreviewMode();
  const int remembered = combo->currentIndex();
  m_dock.ResetLUT();
  combo->setCurrentIndex(0);
  m_dock.UpdateLUTArea();
  services().saveZoomAndScroll();
  host().stopPreviewTimer();
  if (!previewMode) host().togglePreviewMode();  // every preview at preview size
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts << (i < 2 ? QString() : combo->itemText(i));
  const auto load = [this, &s, combo](int i) {
    combo->SetCurrentIndex(i, true);
    if (i >= 2) m_dock.LoadLUTFromFile(m_dock.GetLUTFilePath(i), s.m_pLUTData.get(), false);
    m_dock.UpdateLUTArea();
  };
  // Without a database LUT in use the first variant is the reference.
  const int target = RenderAndBrowse(
      texts, remembered,
      [&](int i) {
        load(i);
        RequestUpdate();
      },
      0);
  if (target == PP_BROWSER_PROJECT_RESET) return;
  m_dock.ResetLUT();
  load(target);
  if (host().isPreviewMode() == previewMode) RequestUpdate();
  else host().togglePreviewMode();
  services().restoreZoomAndScroll();
  if (services().isPresetsDockVisible()) host().updatePreviews(true);
  m_pLUTGroupBox->adjustSize();
}

void CLUTPanel::lutLayerBrowserButtonClicked() {
  GUI::CComboBox* layers = m_dock.lutState()->m_pLUTLayerComboBox;
  if (!layers) return;
  const bool previewMode = host().isPreviewMode();
  services().saveZoomAndScroll();
  host().stopPreviewTimer();
  if (!previewMode) host().togglePreviewMode();
  const int remembered = layers->currentIndex();
  QStringList texts;
  for (int i = 0; i < layers->count(); ++i) texts << layers->itemText(i);  // separators have no text
  const int target = RenderAndBrowse(texts, remembered, [&](int i) {
    layers->SetCurrentIndex(i, true);
    RequestUpdate();
  });
  if (target == PP_BROWSER_PROJECT_RESET) return;
  layers->SetCurrentIndex(target, true);
  if (host().isPreviewMode() == previewMode) RequestUpdate();
  else host().togglePreviewMode();
  services().restoreZoomAndScroll();
  if (services().isPresetsDockVisible()) host().updatePreviews(true);
}

void CLUTPanel::lutSetDatabaseFolderButtonClicked() {
  bool useDefault = false;
  if (HDRPostProcessingDockWidget::GetLUTDatabasePath() !=
      HDRPostProcessingDockWidget::GetDefaultLUTDatabasePath()) {
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    QPushButton* standard = box.addButton(TrSeries("Standardordner"), QMessageBox::ActionRole);
    box.addButton(TrSeries("Ordner festlegen"), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(TrSeries("Abbrechen"), QMessageBox::RejectRole);
    GUI::StyleManager().setGreenButtonStyleSheet(standard);
    GUI::StyleManager().setRedButtonStyleSheet(cancel);
    box.setText(TrSeries("LUT Databank Ordner festlegen"));
    box.setInformativeText(TrSeries("Möchten Sie den LUT Datenbank Ordner neu festlegen?"));
    box.setStyleSheet(GUI::ExpandStyleSheet(
        QStringLiteral("QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
                       "QPushButton { min-width:150px; min-height: 30px; }")));
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eModalWindow;
    p.strTitle = box.text();
    p.strText = box.informativeText();
    p.pDialog = &box;
    GUI::GuiServices().prompt().ask(p);
    if (box.clickedButton() == cancel) return;
    useDefault = box.clickedButton() == standard;
  }
  QString folder = HDRPostProcessingDockWidget::GetDefaultLUTDatabasePath();
  if (!useDefault) {
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eFolder;
    p.pParent = &m_dock;
    p.strTitle = Tr("LUT Datenbank-Pfad auswählen");
    p.strValue = HDRPostProcessingDockWidget::GetLUTDatabasePath();
    const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
    if (!a.bAccepted || a.strText.isEmpty()) return;
    folder = a.strText;
  }
  HDRPostProcessingDockWidget::SetLUTDatabasePath(folder);
  const bool blocked = m_dock.lutState()->m_pLUTComboBox->blockSignals(true);
  FillLUTComboBox();
  m_dock.lutState()->m_pLUTComboBox->blockSignals(blocked);
  m_dock.UpdateLUTArea();
  const GUI::IOptionsLink* options = GUI::GuiServices().pOptions;
  if (!options || options->isInformationChecked())
    Inform(Tr("Pfad gesetzt"),
           Tr("Der LUT Datenbankpfad wurde gesetzt. Es wurden %1 LUT Dateien (.cube) importiert.")
               .arg(std::max(0, m_dock.lutState()->m_pLUTComboBox->count() - 2)));
}
