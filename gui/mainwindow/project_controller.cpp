#include "mainwindow/project_controller.h"
#include "core/settings_file.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/main_window_log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include "core/parameters.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "mainwindow/children.h"
#include "mainwindow/file_dialogs.h"
#include "mainwindow/progress_scope.h"
#include "mainwindow/series_link.h"
#include "project/project_file.h"
#include "project/project_registry.h"
#include "series/series_project.h"
#include "services/app_services.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
QString TrTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// A refusal names the file it is about on its first line.
QString Named(const QString& path, const QString& text) { return path + QStringLiteral("\n") + text; }

// The series section's words for a side file it cannot read, with the project.
QString ProjectReadError(const QString& path) {
  return Named(path, QCoreApplication::translate("CExposureSeries", "Dateifehler:") + QStringLiteral(" ") +
                         QCoreApplication::translate("CExposureSeries", "Eine Datei konnte nicht gelesen werden"));
}

// The file of an incomplete project that is missing or holds no picture.
QString IncompleteFile(const QString& path) {
  const SProjectPaths p = SplitProjectPath(path);
  if (!QFileInfo::exists(path)) return path;
  if (!QFileInfo::exists(p.dataFolder)) return p.dataFolder;
  return path;
}

// Why a project does not open, in the words the user is told; empty when its
// files are there and pass the checks. Finishes a save that was cut off
// after its commit; otherwise changes nothing on the disk.
QString ProjectRefusal(const QString& path, QString* dataFolder = nullptr) {
  const QString data = RecoverProjectFiles(path);
  if (data.isEmpty()) return Named(IncompleteFile(path), Tr("Projektdateien unvollständig."));
  const CReadOnlySettings settings(path);
  switch (CheckProjectVersion(settings)) {
    case EProjectCheck::eIncompatible: return Named(path, Tr("Projektdateien sind nicht kompatibel."));
    case EProjectCheck::eVersionIncompatible: return Named(path, Tr("Projektversion ist nicht kompatibel."));
    default: break;
  }
  const SSeriesProjectCheck check = CheckSeriesProjectFiles(settings, data);
  switch (check.eResult) {
    case ESeriesProjectFiles::eNoExposure: return Named(path, Tr("Projektdateien unvollständig."));
    case ESeriesProjectFiles::eDamaged: return ProjectReadError(path);
    case ESeriesProjectFiles::eSizeRefused:
      return Named(path, Tr("Das Projektbild ist mit %1 x %2 Pixeln zu groß: ein Projekt kann höchstens "
                            "%3 Megapixel enthalten.")
                             .arg(check.iWidth)
                             .arg(check.iHeight)
                             .arg(QString::number(double(kMaxSeriesProjectPixels) / 1e6, 'f', 1)));
    case ESeriesProjectFiles::eSizeInvalid:
      return Named(
          path, Tr("Das Projektbild hat die ungültige Größe %1 x %2 Pixel.").arg(check.strWidth, check.strHeight));
    case ESeriesProjectFiles::eShortFile:
      if (!QFileInfo::exists(check.strFile)) return Named(check.strFile, Tr("Die Datei wurde nicht gefunden."));
      return Named(check.strFile, Tr("Die Datei ist kürzer, als das Projektbild mit %1 x %2 Pixeln verlangt.")
                                      .arg(check.iWidth)
                                      .arg(check.iHeight));
    default: break;
  }
  if (dataFolder) *dataFolder = data;
  return QString();
}

// Tells why a project does not open.
void TellRefusal(const GUI::SGuiServices& gui, QWidget* parent, const QString& text) {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eInformation;
  p.pParent = parent;
  p.strTitle = Tr("Warnung");
  p.strText = text;
  p.strReject = Tr("Ok");
  gui.prompt().ask(p);
}

}  // namespace

CProjectController::CProjectController(SAppServices& app, const GUI::SGuiServices& gui, IControllerHost& common,
                                       IProjectHost& host)
    : m_app(app), m_gui(gui), m_common(common), m_host(host) {}

void CProjectController::openProject(const QString& pathIn) {
  // A project that cannot open is refused before the current work is reset.
  if (!pathIn.isEmpty()) {
    if (const QString refusal = ProjectRefusal(pathIn); !refusal.isEmpty()) {
      TellRefusal(m_gui, m_common.dialogParent(), refusal);
      return;
    }
  }
  if (m_host.series() && !m_host.closeCurrentWork()) return;
  QString path = pathIn;
  if (path.isEmpty()) {
    path = AskFile(m_common.dialogParent(), GUI::EPromptKind::eOpenFile, Tr("Projekt laden"),
                   m_host.lastDialogPath(), m_host.projectFileFilter());
    if (!path.isEmpty()) m_host.rememberDialogPath(path);
    m_app.mainWindow().addToCounter(QStringLiteral("m_iProjectsLoaded"), 1);
  }
  if (path.isEmpty()) return;
  m_sProjectPath = path;
  loadProjectFile();
}

void CProjectController::openProjectFromAction(const QString& path) {
  if (m_common.refuseInFilterMode(1)) return;
  openProject(path);
}

void CProjectController::loadProjectFile() {
  auto refuse = [this](const QString& text) {
    TellRefusal(m_gui, m_common.dialogParent(), text);
    m_sProjectPath.clear();
  };
  QString dataFolder;
  if (const QString refusal = ProjectRefusal(m_sProjectPath, &dataFolder); !refusal.isEmpty()) {
    refuse(refusal);
    m_app.mainWindow().updateWindowTitle();
    return;
  }
  CReadOnlySettings settings(m_sProjectPath);
  const SProjectKeys keys = ReadProjectKeys(settings);
  m_iSaveMode = keys.iSaveMode;
  MainWindowLog(QStringLiteral("Loading with Mode: %1").arg(m_iSaveMode));
  m_host.setVideo(keys.bVideoIsLoaded, keys.sVideoFilePath);
  MP_UI_SetVideoFrameNr(keys.iVideoFrameNr);
  MP_UI_SetVideoDuration(keys.fVideoDuration);
  ISeriesLink& series = m_host.replaceSeries();
  // The series must exist before the sections are read, or its section is
  // not registered and the project opens empty.
  series.exposureSeries();
  IProgressLink& progress = m_common.progress();
  {
    CProgressLinkScope scope(progress, 1, 0);
    progress.addStep(10, false);
    progress.setTitle(TrTitle("Projekt laden"));
    progress.setValue(10, 0.001f);
    IProject::LoadAllProjects(settings, dataFolder);
  }
  m_host.applyFusionOperator(series);
  if (series.exposureCount() == 0) {
    // Damage the checks before the load cannot see (inside a compressed
    // piece): the user is told, unless the progress window's log told why
    // already, and the project stays closed.
    if (!progress.errorReported()) {
      const QString unreadable = UnreadableSeriesSideFile(settings, dataFolder);
      refuse(ProjectReadError(unreadable.isEmpty() ? m_sProjectPath : unreadable));
    }
    m_host.closeEmptyProject();
    return;
  }
  {
    CProgressLinkScope scope(progress, 1, m_host.progressWindowDelay());
    series.HasCalculationStateChanged(true);
    series.CalculateHDR(false, true);
  }
  m_host.finishProjectLoad(keys.bPostProcessing, dataFolder);
  m_sProjectPath.replace(QLatin1String(kProjectSecondEnding), QLatin1String(kProjectExtension));
  m_app.mainWindow().updateWindowTitle();
}

bool CProjectController::saveProjectFile() {
  m_iSaveMode = 8;
  IProgressLink& progress = m_common.progress();
  CProgressLinkScope scope(progress, 1, 0);
  progress.addStep(9, false);
  progress.setTitle(TrTitle("Projekt speichern"));
  progress.setValue(9, 0.001f);
  SProjectKeys keys;
  keys.bPostProcessing = !m_host.exposureStageShown();
  keys.iSaveMode = m_iSaveMode;
  keys.bIsActualProjectUndo = m_bIsActualProjectUndo;
  keys.bVideoIsLoaded = m_host.videoLoaded(&keys.sVideoFilePath);
  keys.iVideoFrameNr = MP_UI_GetVideoFrameNr();
  keys.fVideoDuration = MP_UI_GetVideoDuration();
  const int undoLevel = m_host.undoLevel();
  const QString userFolder = m_common.userFolder();
  const SProjectSaveResult result =
      SaveProjectFiles(m_sProjectPath, keys, [&](QSettings& settings, const QString& dataFolder) {
        bool ok = IProject::SaveAllProjects(settings, dataFolder);
        if (MP_UI_GetUndoStored() != 0 && undoLevel >= 0) {
          for (int i = 0; i <= undoLevel; ++i) {
            const QString source = userFolder + QStringLiteral("temp%1").arg(i);
            const QString target = dataFolder + QStringLiteral("/temp%1").arg(i);
            MainWindowLog(QStringLiteral("copyDir: ") + source + QStringLiteral(" -> ") + target);
            ok = copyDir(source, target, true) && ok;
            progress.setValue(9, float(i + 1) / float(undoLevel + 1) * 0.25f + 0.75f);
          }
          QSettings timeline(dataFolder + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
          timeline.setValue(QStringLiteral("undolevel"), undoLevel);
          timeline.sync();
          ok = ok && timeline.status() == QSettings::NoError;
        }
        return ok;
      });
  if (!result.ok()) {
    // The previous project stays as it was, and so does the unsaved mark.
    progress.setText(9,
                     Tr("Dateifehler:") + QStringLiteral(" ") + result.path + QStringLiteral(" ") +
                         Tr("konnte nicht erstellt werden"),
                     2);
    return false;
  }
  progress.setValue(9, 1.0f);
  m_host.projectWritten();
  return true;
}

bool CProjectController::saveUndoLevelProject(const QString& levelPath) {
  const QString kept = m_sProjectPath;
  m_bIsActualProjectUndo = true;
  m_sProjectPath = levelPath;
  const bool written = saveProjectFile();
  m_bIsActualProjectUndo = false;
  m_sProjectPath = kept;
  return written;
}

void CProjectController::saveProject() {
  if (m_sProjectPath.isEmpty()) {
    saveProjectAs();
    return;
  }
  if (m_host.isExampleProject()) {
    m_common.inform(Tr("Projekt überschreiben nicht nöglich"),
                    Tr("Beispielprojekte können nicht überschrieben werden."), Tr("Ok"));
    return;
  }
  if (saveProjectFile()) m_host.addHistoryEntry(true);
}

void CProjectController::saveProjectAs() {
  QString suggested, video;
  const ISeriesLink* series = m_host.series();
  if (m_host.videoLoaded(&video)) suggested = QFileInfo(video).completeBaseName();
  else if (series && series->master())
    suggested = QFileInfo(series->master()->GetFilePath()).completeBaseName().left(30);
  if (suggested.isEmpty()) suggested = Tr("MyProject");
  const QString chosen =
      AskFile(m_common.dialogParent(), GUI::EPromptKind::eSaveFile, Tr("Projekt speichern"),
              m_host.lastDialogPath() + QStringLiteral("/") + suggested, m_host.projectFileFilter());
  if (chosen.isEmpty()) return;
  m_host.rememberDialogPath(chosen);
  m_sProjectPath = chosen;
  if (!m_sProjectPath.endsWith(QLatin1String(kProjectExtension), Qt::CaseSensitive))
    m_sProjectPath += QLatin1String(kProjectExtension);
  m_app.mainWindow().addToCounter(QStringLiteral("m_iProjectsSaved"), 1);
  if (saveProjectFile()) m_host.addHistoryEntry(true);
}

void CProjectController::saveProjectUndo() {
  if (m_sProjectPath.isEmpty()) saveProjectAs();
  else saveProjectFile();
}
