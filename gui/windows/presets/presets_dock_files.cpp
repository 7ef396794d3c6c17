// The presets dock's files: new user preset names, copies, import, export
// and the project section.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "windows/presets/presets_dock.h"
#include "postprocessing/post_processing.h"
#include "presets/preset_files.h"
#include "core/settings_file.h"

namespace {
QString Tr(const char* key) { return QCoreApplication::translate("HDRPresetsDockWidget", key); }

QString FileNameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString StartFolder(const IPresetsHost& host) {
  QString folder = host.lastDialogPath();
  if (!host.resultsPath().isEmpty()) folder = host.presetsPath();
  return folder;
}
}  // namespace

QString HDRPresetsDockWidget::createNewPresetFilePath() {
  QDir().mkpath(userFolder());
  return Presets::NextUserPresetPath(userFolder());
}

QSet<uint> HDRPresetsDockWidget::takenTimeStamps() const {
  QSet<uint> taken = Presets::UserPresetTimeStamps(userFolder());
  for (const HDRPresetGroupBox* tile : m_pPresetGroupBoxes) taken.insert(tile->m_pPostProcessing->m_iTimeStamp);
  return taken;
}

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox* tile, const QString& name) {
  const QString path = createNewPresetFilePath();
  const QString scratch = userFolder() + QStringLiteral("temp.ini");
  CPostProcessing* preset = tile->m_pPostProcessing;
  // The copy gets a stamp of its own; the source keeps its identity, so a
  // project can tell the two apart.
  const uint kept = preset->m_iTimeStamp;
  preset->m_iTimeStamp = Presets::UniqueTimeStamp(takenTimeStamps());
  QFile::remove(scratch);
  bool ok = preset->SavePresetToPath(scratch, false);
  preset->m_iTimeStamp = kept;
  // The rename never replaces a file: a name taken meanwhile fails it.
  ok = ok && QFile::rename(scratch, path);
  if (ok) {
    ok = UpdateSettingsFile(path, [&](QSettings& settings) {
      settings.setValue(QStringLiteral("DisplayName"), name);
      settings.setValue(QStringLiteral("Category"), QStringLiteral("user"));
    });
  }
  if (!ok) {
    QFile::remove(scratch);
    inform(Tr("Voreinstellung kopieren"),
           Tr("Die Voreinstellung konnte nicht geschrieben werden:") + QStringLiteral(" ") + path);
    return;
  }
  showNewUserTile(addPresetGroupBox(path, true));
}

void HDRPresetsDockWidget::exportButtonClicked() {
  if (m_pPresetGroupBoxes.empty()) return;
  HDRPresetGroupBox* tile = lastSelectedTile();
  if (!tile) return;
  QString name = tile->m_pPostProcessing->GetTranslatedDisplayName();
  name = name.isEmpty() ? Tr("MyPreset") : Presets::SanitiseFileName(name);
  GUI::SPrompt prompt;
  prompt.eKind = GUI::EPromptKind::eSaveFile;
  prompt.pParent = this;
  prompt.strTitle = Tr("Preset exportieren");
  prompt.strValue = StartFolder(*m_pHost) + QStringLiteral("/") + name;
  prompt.strFilters = QStringLiteral("ini (*.ini)");
  prompt.strSelectedFilter = prompt.strFilters;
  const GUI::SPromptAnswer answer = GUI::GuiServices().prompt().ask(prompt);
  if (!answer.bAccepted || answer.strText.isEmpty()) return;
  m_pHost->addToCounter(QStringLiteral("m_iPresetsExported"), 1);
  if (!tile->m_pPostProcessing->SavePresetToPath(answer.strText, true))
    inform(Tr("Preset exportieren"),
           Tr("Die Voreinstellung konnte nicht geschrieben werden:") + QStringLiteral(" ") + answer.strText);
}

int HDRPresetsDockWidget::checkPresetFile(const QString& path) const {
  return Presets::CheckPresetFile(path, Presets::SystemFolder(), userFolder());
}

QString HDRPresetsDockWidget::importFiles(const QStringList& paths) {
  Presets::CImportReport report;
  for (QString path : paths) {
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = FileNameOf(path);
    int code = checkPresetFile(path);
    if (code == Presets::ePRESET_IMPORTABLE) {
      m_pHost->addToCounter(QStringLiteral("m_iPresetsImported"), 1);
      const QString target = createNewPresetFilePath();
      // Never onto an existing file; a failed copy is a faulty file.
      if (!Presets::CopyToNewFile(path, target)) {
        report.add(Presets::ePRESET_NO_CATEGORY, name);
        continue;
      }
      showNewUserTile(addPresetGroupBox(target, true));
    }
    report.add(code, name);
  }
  return report.html();
}

void HDRPresetsDockWidget::importButtonClicked() {
  QFileDialog dialog(this, Tr("Presets importieren"), GUI::DialogStart(StartFolder(*m_pHost)),
                     QStringLiteral("ini (*.ini)"));
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.selectNameFilter(QStringLiteral("ini (*.ini)"));
  GUI::SPrompt ask;
  ask.eKind = GUI::EPromptKind::eModalWindow;
  ask.pParent = this;
  ask.strTitle = Tr("Presets importieren");
  ask.pDialog = &dialog;
  const GUI::SPromptAnswer answer = GUI::GuiServices().prompt().ask(ask);
  if (answer.iResult != QDialog::Accepted) return;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return;
  const QString text = importFiles(files);
  inform(Tr("Preset Import Messagetitle"), text);
}

// --- Project section ------------------------------------------------------------------------

void HDRPresetsDockWidget::SaveProject(QSettings& settings, const QString& dataFolder) {
  int selected = -1;
  for (size_t i = 0; i < m_pPresetGroupBoxes.size(); ++i)
    if (m_pPresetGroupBoxes[i]->isSelected()) selected = int(i);
  settings.setValue(QStringLiteral("PresetsDock/Selected"), selected);
  settings.setValue(QStringLiteral("PresetsDock/ScrollVerPos"), m_pScrollArea->verticalScrollBar()->value());
  settings.setValue(QStringLiteral("PresetsDock/ScrollHorPos"), m_pScrollArea->horizontalScrollBar()->value());
  for (size_t i = 0; i < m_pFilterButtons.size(); ++i)
    settings.setValue(QStringLiteral("Filter/Button%1").arg(i), m_pFilterButtons[i]->isChecked());
  QDir data(dataFolder);
  for (const QString& name : data.entryList(QStringList{QStringLiteral("vexopp_*.ini")}, QDir::Files))
    QFile::remove(dataFolder + QStringLiteral("/") + name);
  for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes) {
    if (!tile->isModified()) continue;
    const QString path = tile->m_pPostProcessing->m_strFilePath;
    if (!tile->m_pPostProcessing->SavePresetToPath(dataFolder + QStringLiteral("/") + FileNameOf(path), false))
      IProject::ReportSaveFailure();
  }
}

void HDRPresetsDockWidget::LoadProject(QSettings& settings, const QString& dataFolder) {
  const int selected = settings.value(QStringLiteral("PresetsDock/Selected"), 0).toInt();
  for (size_t i = 0; i < m_pPresetGroupBoxes.size(); ++i) {
    m_pPresetGroupBoxes[i]->m_bCalculatedState = int(i) == selected;
    m_pPresetGroupBoxes[i]->setSelected(false);
  }
  m_iScrollVerPos = settings.value(QStringLiteral("PresetsDock/ScrollVerPos"), 0).toInt();
  m_iScrollHorPos = settings.value(QStringLiteral("PresetsDock/ScrollHorPos"), 0).toInt();

  const QStringList copies =
      QDir(dataFolder)
          .entryList(QStringList{Presets::SystemFilter(), Presets::UserFilter(), QStringLiteral("*_va_*.ini")},
                     QDir::Files, QDir::Name);
  for (const QString& name : copies) {
    const QString copyPath = dataFolder + QStringLiteral("/") + name;
    const bool user = name.contains(QLatin1String("_vu_"));
    const bool addon = !user && name.contains(QLatin1String("_va_"));
    const uint stamp = CReadOnlySettings(copyPath).value(QStringLiteral("TimeStamp"), 0).toUInt();
    HDRPresetGroupBox* match = nullptr;
    for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes) {
      const CPostProcessing* p = tile->m_pPostProcessing;
      const bool hit = user    ? tile->m_bUserPreset && p->m_iTimeStamp == stamp
                       : addon ? p->m_iTimeStamp == stamp
                               : !tile->m_bUserPreset && FileNameOf(p->m_strFilePath) == name;
      if (hit) {
        match = tile;
        break;
      }
    }
    if (!match) continue;
    CPostProcessing* p = match->m_pPostProcessing;
    const QString kept = p->m_strFilePath;
    p->m_strFilePath = copyPath;
    p->LoadPreset();
    p->m_strFilePath = kept;
    match->setReloadButtonEnabled(true);
    if (match->m_pSaveButton) match->m_pSaveButton->setEnabled(true);
  }
  for (size_t i = 0; i < m_pFilterButtons.size(); ++i)
    m_pFilterButtons[i]->setChecked(settings.value(QStringLiteral("Filter/Button%1").arg(i), false).toBool());
  EnableFilterButtons();
  if (m_pFilterButtons.size() > 1 && !m_pFilterButtons[1]->isEnabled() && m_pFilterButtons[1]->isChecked()) {
    m_pFilterButtons[0]->setChecked(true);
    m_pFilterButtons[1]->setChecked(false);
  }
  // A project without the filter keys (or with none checked) would leave
  // every tile hidden behind buttons the user cannot see: show all.
  bool anyChecked = false;
  for (const _QPushButton* b : m_pFilterButtons) anyChecked |= b->isChecked();
  if (!anyChecked && !m_pFilterButtons.empty()) m_pFilterButtons[0]->setChecked(true);
  applyFilter(nullptr);
}
