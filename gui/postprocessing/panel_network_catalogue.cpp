// The network panel's catalogue: the shipped networks and the database
// folder in the list, choosing one, storing the current network under a
// name, deleting one, choosing the folder, the browser over every network,
// and importing and exporting a network file.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <cmath>

#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "network/nn_current.h"
#include "network/nn_files.h"
#include "network/nn_model.h"
#include "postprocessing/panel_network.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/pp_dock.h"
#include "util/desktop_utils.h"
#include "core/settings_file.h"

using PPPanel::Tr;

namespace {

QString TrSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// The digits of the set bits of a bit group, by their 1-based position.
int GroupNumber(uint64_t mask, int first, int count) {
  int number = (mask >> first) & 1 ? 1 : 0;
  for (int p = 2; p <= count; ++p)
    if ((mask >> (first + p - 1)) & 1) number = number * 10 + p;
  return number;
}

bool AnyBit(uint64_t mask, int first, int count) { return ((mask >> first) & ((uint64_t(1) << count) - 1)) != 0; }

}  // namespace

QString NNBuiltName() {
  QString name = Tr("NN name");
  name += QStringLiteral("_%1x%2").arg(MP_NN_GetSx()).arg(MP_NN_GetSy());
  name += MP_NN_GetSourceChannel() == 3 ? QStringLiteral("C") : QStringLiteral("L");
  name += MP_NN_GetDestChannel() == 3 ? QStringLiteral("C") : QStringLiteral("L");
  name += QStringLiteral("_%1").arg(int(float(MP_NN_GetStep()) / std::sqrt(2.0f) + 0.5f));
  if (MP_NN_GetGridSize() > 0) name += QStringLiteral("_G%1").arg(MP_NN_GetGridSize());
  if (MP_NN_GetFourier() > 0) name += QStringLiteral("_F%1").arg(MP_NN_GetFourier());
  if (MP_NN_GetPosition() > 0) name += QStringLiteral("_Pos");
  if (MP_NN_GetPermutation() > 0) name += QStringLiteral("_Perm");
  if (MP_NN_GetContrast() > 0) name += QStringLiteral("_Con");
  switch (MP_NN_GetExtended()) {
    case -5: name += Tr("NN _LF+"); break;
    case -4: name += Tr("NN _LF"); break;
    case -2: name += Tr("NN _T2"); break;
    case -1: name += Tr("NN _T"); break;
    case -3: name += Tr("NN _L-"); break;
    case 0: name += Tr("NN _L"); break;
    case 1: name += Tr("NN _E"); break;
    case 2: name += Tr("NN _E2"); break;
    case 3: name += Tr("NN _E3"); break;
    default: break;
  }
  if (const int averages = MP_NN_GetAverages()) {
    name += QStringLiteral("_");
    static const char letters[] = "LRGBYPC";
    for (int bit = 0; bit < 7; ++bit)
      if (averages & (1 << bit)) name += QLatin1Char(letters[bit]);
  }
  if (MP_NN_GetDx() == 2) name += Tr("NN _A");
  if (MP_NN_GetDx() == 3) name += Tr("NN _A+");
  const uint64_t conv = MP_NN_GetConvolutionBlur();
  if (AnyBit(conv, 0, 9)) {
    name += Tr("NN _C%1").arg(GroupNumber(conv, 0, 9));
    if (MP_NN_GetConvolutionBlurChannel() == 3) name += QStringLiteral("c");
  }
  if (AnyBit(conv, 12, 4)) name += Tr("NN _T%1").arg(GroupNumber(conv, 12, 4));
  if (AnyBit(conv, 20, 4)) name += Tr("NN _G%1").arg(GroupNumber(conv, 20, 4));
  if (AnyBit(conv, 32, 4)) name += Tr("NN _P%1").arg(GroupNumber(conv, 32, 4));
  if (AnyBit(conv, 40, 4)) name += Tr("NN _PS%1").arg(GroupNumber(conv, 40, 4));
  return name;
}

void CNNPanel::FillNNComboBox() {
  if (!m_pNNComboBox) return;
  m_pNNComboBox->clear();
  m_pNNComboBox->addItem(Tr("NN none selected"));
  m_pNNComboBox->insertSeparator(1);
  const QStringList system = ListNNFolder(GetNNSystemPath());
  for (const QString& n : system) m_pNNComboBox->addItem(n, 1);
  if (!system.isEmpty()) m_pNNComboBox->insertSeparator(m_pNNComboBox->count());
  const QStringList database = ListNNFolder(GetNNDatabasePath());
  for (const QString& n : database) m_pNNComboBox->addItem(n, 0);
  m_iNNEntries = int(system.size() + database.size());
}

void CNNPanel::SelectNNComboBoxEntry(const QString& name) {
  if (!m_pNNComboBox) return;
  for (int i = 0; i < m_pNNComboBox->count(); ++i)
    if (m_pNNComboBox->itemText(i) == name) {
      const bool blocked = m_pNNComboBox->blockSignals(true);
      m_pNNComboBox->setCurrentIndex(i);
      m_pNNComboBox->blockSignals(blocked);
    }
}

QString CNNPanel::NNFilePath(int index) const {
  if (!m_pNNComboBox || index < 0 || index >= m_pNNComboBox->count()) return QString();
  const QString folder = m_pNNComboBox->itemData(index).toInt() == 1 ? GetNNSystemPath() : GetNNDatabasePath();
  return folder + m_pNNComboBox->itemText(index) + QStringLiteral(".xai");
}

void CNNPanel::NNComboBoxChanged(int index) {
  if (index >= 2) NNHandleComboBoxIndex(true);
}

void CNNPanel::NNHandleComboBoxIndex(bool handlePreviews) {
  if (!m_pNNComboBox) return;
  const int index = m_pNNComboBox->currentIndex();
  if (handlePreviews) host().stopPreviewTimer();
  ResetNN();
  // The "none" entry names no file: it leaves no network.
  if (index >= 2) m_dock.ImportNNFromPath(NNFilePath(index), true);
  UpdateNNArea();
  RequestUpdate();
  if (handlePreviews) host().updatePreviews(true);
}

void CNNPanel::NNAddDatabaseButtonClicked() {
  if (!m_pNNComboBox) return;
  const int index = m_pNNComboBox->currentIndex();
  if (m_pNNComboBox->itemData(index).toInt() == 1)
    Inform(Tr("NN Ueberschreiben nicht moeglich"),
           Tr("NN System KI-Netzwerke koennen nicht ueberschrieben werden"));
  const QString folder = GetNNDatabasePath();
  QDir().mkpath(folder);
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eTextInput;
  p.pParent = &m_dock;
  p.strTitle = Tr("NN Add Database Dialog");
  p.strText = Tr("NN Enter Name:");
  p.strValue = index > 0 ? m_pNNComboBox->itemText(index) : NNBuiltName();
  p.strAccept = Tr("OK");
  p.strReject = Tr("Abbrechen");
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted) return;
  // The name becomes a file of the folder: nothing empty, hidden or outside it.
  const QString name = CheckedNNDatabaseName(a.strText);
  if (name.isEmpty()) {
    Inform(Tr("NN Add Database Dialog"), Tr("NN message name not usable"));
    return;
  }
  QString error;
  if (!m_dock.ExportNNToPath(folder + name + QStringLiteral(".xai"), false, &error))
    Inform(Tr("NN Add Database Dialog"), Tr("NN message not saved: %1").arg(error));
  FillNNComboBox();
  SelectNNComboBoxEntry(name);
  UpdateNNArea();
}

void CNNPanel::NNDelDatabaseButtonClicked() {
  if (!m_pNNComboBox || m_pNNComboBox->currentIndex() < 1) return;
  const int index = m_pNNComboBox->currentIndex();
  if (m_pNNComboBox->itemData(index).toInt() == 1) {
    Inform(Tr("NN Loeschen nicht moeglich"), Tr("NN System KI-Netzwerke koennen nicht geloescht werden"));
    return;
  }
  const GUI::IOptionsLink* options = GUI::GuiServices().pOptions;
  if ((!options || options->isSecurityQueryChecked()) &&
      !Ask(Tr("NN Preset löschen"), Tr("NN Wollen Sie das aktuell ausgewählte KI-Netzwerk löschen?")))
    return;
  const QString base = GetNNDatabasePath() + m_pNNComboBox->itemText(index);
  for (const char* ext : {".ai", ".xai", ".dat"})
    if (QFile::exists(base + QLatin1String(ext))) QFile::remove(base + QLatin1String(ext));
  const bool blocked = m_pNNComboBox->blockSignals(true);
  FillNNComboBox();
  m_pNNComboBox->blockSignals(blocked);
  UpdateNNArea();
}

void CNNPanel::NNSetDatabaseFolderButtonClicked() {
  bool chooseFolder = true;
  bool stored = false;
  if (GetNNDatabasePath() != GetDefaultNNDatabasePath()) {
    QMessageBox box(QMessageBox::Question, QString(), TrSeries("NN Databank Ordner festlegen"));
    box.setInformativeText(TrSeries("Möchten Sie den NN Datenbank Ordner neu festlegen?"));
    QPushButton* standard = box.addButton(TrSeries("Standardordner"), QMessageBox::ActionRole);
    QPushButton* choose = box.addButton(TrSeries("Ordner festlegen"), QMessageBox::ActionRole);
    box.addButton(TrSeries("Abbrechen"), QMessageBox::RejectRole);
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eModalWindow;
    p.pDialog = &box;
    GUI::GuiServices().prompt().ask(p);
    if (box.clickedButton() == standard) {
      SetNNDatabasePath(GetDefaultNNDatabasePath());
      stored = true;
      chooseFolder = false;
    } else if (box.clickedButton() != choose) {
      return;
    }
  }
  if (chooseFolder) {
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eFolder;
    p.pParent = &m_dock;
    p.strTitle = Tr("NN Datenbank-Pfad auswählen");
    p.strValue = GetNNDatabasePath();
    const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
    if (!a.bAccepted || a.strText.isEmpty()) return;
    SetNNDatabasePath(a.strText);
    stored = true;
  }
  if (!stored) return;
  const bool blocked = m_pNNComboBox->blockSignals(true);
  FillNNComboBox();
  m_pNNComboBox->blockSignals(blocked);
  UpdateNNArea();
  const GUI::IOptionsLink* options = GUI::GuiServices().pOptions;
  if (!options || options->isInformationChecked())
    Inform(Tr("Pfad gesetzt"), Tr("Der NN Datenbankpfad wurde gesetzt."));
}

void CNNPanel::NNDatabaseBrowserButtonClicked() {
  const GUI::IOptionsLink* options = GUI::GuiServices().pOptions;
  if (MP_NN_GetNeuronCount() >= 1 && (!options || options->isSecurityQueryChecked()) &&
      !Ask(Tr("NN Browser"), Tr("NN Browser trotz Verlust der aktuellen Einstellungen starten?")))
    return;
  if (!m_pNNComboBox) return;
  const bool previewMode = host().isPreviewMode();
  services().saveZoomAndScroll();
  host().stopPreviewTimer();
  if (!previewMode) host().togglePreviewMode();
  const int current = m_pNNComboBox->currentIndex();
  QStringList texts;
  for (int i = 0; i < m_pNNComboBox->count(); ++i) texts << m_pNNComboBox->itemText(i);
  const auto show = [this](int i) {
    const bool blocked = m_pNNComboBox->blockSignals(true);
    m_pNNComboBox->setCurrentIndex(i);
    m_pNNComboBox->blockSignals(blocked);
    NNHandleComboBoxIndex(false);
  };
  const int chosen = RenderAndBrowse(texts, current, show);
  if (chosen == PP_BROWSER_PROJECT_RESET) return;
  show(chosen);
  if (host().isPreviewMode() != previewMode) host().togglePreviewMode();
  else RequestUpdate();
  services().restoreZoomAndScroll();
  if (services().isPresetsDockVisible()) host().updatePreviews(true);
}

void CNNPanel::ImportNNButtonClicked() {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.pParent = &m_dock;
  p.strTitle = Tr("NN Netzwerk einladen");
  p.strValue = DialogFolder(true);
  p.strFilters = Tr("AI-Datei") + QStringLiteral(" (*.xai *.ai)");
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted || a.strText.isEmpty()) return;
  if (services().presetsPath().isEmpty()) services().saveLastDialogPath(a.strText);
  QString error;
  if (!m_dock.ImportNNFromPath(a.strText, true, &error)) Inform(Tr("NN Netzwerk einladen"), error);
  if (m_pNNComboBox) {
    const bool blocked = m_pNNComboBox->blockSignals(true);
    m_pNNComboBox->setCurrentIndex(0);
    m_pNNComboBox->blockSignals(blocked);
  }
  UpdateNNArea();
  host().stopPreviewTimer();
  RequestUpdate();
  host().updatePreviews(true);
}

void CNNPanel::ExportWithDialog(bool disableImageSaving) {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eSaveFile;
  p.pParent = &m_dock;
  p.strTitle = Tr("NN Netzwerk speichern");
  p.strValue = DialogFolder(true);
  p.strFilters = Tr("AI-Datei") + QStringLiteral(" (*.xai)");
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted || a.strText.isEmpty()) return;
  if (services().presetsPath().isEmpty()) services().saveLastDialogPath(a.strText);
  QString error;
  if (!m_dock.ExportNNToPath(NNExportPath(a.strText), disableImageSaving, &error))
    Inform(Tr("NN Netzwerk speichern"), Tr("NN message not saved: %1").arg(error));
}

void CNNPanel::ExportNNButtonClicked() { ExportWithDialog(false); }

void CNNPanel::ExportNoImagesNNButtonClicked() { ExportWithDialog(true); }

QString NNExportPath(const QString& chosen) {
  // Without its suffix the data file would take the description's name.
  return chosen.endsWith(QLatin1String(".xai")) || chosen.endsWith(QLatin1String(".ai"))
             ? chosen
             : chosen + QStringLiteral(".xai");
}
