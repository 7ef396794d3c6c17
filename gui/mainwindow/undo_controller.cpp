#include "mainwindow/undo_controller.h"
#include "core/settings_file.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/main_window_log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "core/parameters.h"
#include "files/result_writer.h"
#include "image/resample.h"
#include "mainwindow/children.h"
#include "mainwindow/progress_scope.h"
#include "mainwindow/project_controller.h"
#include "project/project_file.h"
#include "services/app_services.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

constexpr int kThumbWidth = 160, kThumbHeight = 120;
// Levels a project's data folder may hold (the save's stale-level bound).
constexpr int kMaxStoredUndoLevels = 50000;

QString NowText() {
  const QDateTime now = QDateTime::currentDateTime();
  return QLocale().toString(now.date()) + QStringLiteral(" - ") + QLocale().toString(now.time());
}

// True for the undo folders only: "temp" followed by digits.
bool IsUndoFolderName(const QString& name) {
  if (!name.startsWith(QLatin1String("temp")) || name.size() == 4) return false;
  for (qsizetype i = 4; i < name.size(); ++i)
    if (!name[i].isDigit()) return false;
  return true;
}

}  // namespace

CUndoController::CUndoController(SAppServices& app, const GUI::SGuiServices& gui, IControllerHost& common,
                                 IUndoHost& host, CProjectController& project)
    : m_app(app), m_gui(gui), m_common(common), m_host(host), m_project(project) {}

void CUndoController::forgetLevels() {
  updateUndoMenu(-1);
  m_iUndoState = 0;
}

QString CUndoController::undoFolder(int level) const {
  return m_common.userFolder() + QStringLiteral("temp%1/").arg(level);
}

void CUndoController::keepUndoLevel() {
  saveUndoLevel();
  ensureUndoSpace(true);
}

void CUndoController::setUndo() {
  saveUndoLevel();
  ensureUndoSpace(true);
}

void CUndoController::getUndo() {
  if (m_iUndoLevel < 0) return;
  ITimelineDock& timeline = m_host.timeline();
  timeline.m_bKeepOnClear = true;
  loadUndoLevel(m_iUndoLevel);
  timeline.removeEntry(m_iUndoLevel);
}

void CUndoController::updateUndoMenu(int level) {
  m_iUndoLevel = level < 0 ? -1 : level;
  QString icon = QStringLiteral("UndoLaden");
  if (m_iUndoLevel >= 10) icon = QStringLiteral("UndoLaden10p");
  else if (m_iUndoLevel >= 0) icon += QStringLiteral("%1").arg(m_iUndoLevel + 1, 2, 10, QLatin1Char('0'));
  m_host.setUndoAction(level >= 0, icon);
}

void CUndoController::saveUndoLevel() {
  if (!m_host.hasSeries()) return;
  const bool keptSave = m_host.projectUnsaved();
  const int keptStored = MP_UI_GetUndoStored();
  MP_UI_SetUndoStored(0);
  updateUndoMenu(m_iUndoLevel + 1);
  const int level = m_iUndoLevel;
  m_iUndoState = 2;
  const int keptCompress = MP_UI_GetCompressData(), keptMulti = MP_UI_GetMultiThreadCompression();
  MP_UI_SetCompressData(1);
  MP_UI_SetMultiThreadCompression(1);
  m_project.saveUndoLevelProject(undoFolder(level) + QStringLiteral("undo") + QLatin1String(kProjectExtension));
  MP_UI_SetCompressData(keptCompress);
  MP_UI_SetMultiThreadCompression(keptMulti);
  m_host.enableUndoAction();
  m_host.setProjectUnsaved(keptSave);

  int sw = 0, sh = 0;
  const uint16_t* source = m_host.currentImage(&sw, &sh);
  int boxW = 0, boxH = 0;
  m_host.hoverPreviewSize(&boxW, &boxH);
  float fw = float(sw), fh = float(sh);
  while (fw > float(boxW) || fh > float(boxH)) {
    fw *= 0.9999f;
    fh *= 0.9999f;
  }
  const int w = int(std::floor(fw + 0.5f)), h = int(std::floor(fh + 0.5f));
  std::vector<uint16_t> scaled, box, thumb;
  bool allocated = source && w > 0 && h > 0 && boxW > 0 && boxH > 0;
  if (allocated) {
    try {
      scaled.resize(size_t(w) * size_t(h) * 3);
      box.resize(size_t(boxW) * size_t(boxH) * 3);
      thumb.resize(size_t(kThumbWidth) * kThumbHeight * 3);
    } catch (const std::bad_alloc&) {
      allocated = false;  // the level keeps its project, without pictures
    }
  }
  if (allocated) {
    MP_MT_zoomPictureRect(float(w), float(h), float(w), float(sw), float(sh), 0.0f, 0.0f, float(sw), float(sh),
                          source, scaled.data());
    const uint32_t c = uint32_t(MP_UI_GetThemeColor1());
    const uint16_t fill[3] = {uint16_t((c >> 8) & 0xFF00), uint16_t(c & 0xFF00), uint16_t((c << 8) & 0xFFFF)};
    for (size_t i = 0; i < box.size(); i += 3) {
      box[i] = fill[0];
      box[i + 1] = fill[1];
      box[i + 2] = fill[2];
    }
    const int top = (boxH - h) / 2, left = (boxW - w) / 2;
    for (int y = 0; y < h; ++y)
      std::copy_n(&scaled[size_t(y) * w * 3], size_t(w) * 3, &box[(size_t(y + top) * boxW + left) * 3]);
    SResultSaveRequest request = m_host.resultSaveRequest(undoFolder(level) + QStringLiteral("undo.pn8"));
    request.quality = 98;
    writeResult(request, box.data(), boxW, boxH);
    MP_MT_zoomPictureRect(float(kThumbWidth), float(kThumbHeight), float(kThumbWidth), float(boxW), float(boxH),
                          0.0f, 0.0f, float(boxW), float(boxH), box.data(), thumb.data());
    QFile dat(undoFolder(level) + QStringLiteral("undo.dat"));
    if (dat.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      // Little-endian 16-bit values, whatever the machine.
      QByteArray bytes(qsizetype(thumb.size() * 2), Qt::Uninitialized);
      for (size_t i = 0; i < thumb.size(); ++i) {
        bytes[qsizetype(2 * i)] = char(thumb[i] & 0xFF);
        bytes[qsizetype(2 * i + 1)] = char(thumb[i] >> 8);
      }
      dat.write(bytes);
      dat.close();
    }
    m_host.timeline().addEntry(thumb.data(), level, NowText(), true);
    WriteSettingsFile(undoFolder(level) + QStringLiteral("datetime.ini"),
                      [](QSettings& stamp) { stamp.setValue(QStringLiteral("datetime"), NowText()); });
  }
  m_app.mainWindow().addToCounter(QStringLiteral("m_iUndoSaved"), 1);
  MP_UI_SetUndoStored(keptStored);
  m_app.mainWindow().updateWindowTitle();
}

void CUndoController::loadUndoLevel(int i) {
  const QString keptPath = m_project.projectPath();
  const bool keptSave = m_host.projectUnsaved();
  const QString path = undoFolder(i) + QStringLiteral("undo") + QLatin1String(kProjectExtension);
  const int keptQuery = MP_UI_GetSaveProjectQuery(), keptCompress = MP_UI_GetCompressData();
  MP_UI_SetSaveProjectQuery(0);
  MP_UI_SetCompressData(1);
  ITimelineDock& timeline = m_host.timeline();
  const int keptLevel = m_iUndoLevel, keptLast = timeline.m_iLastIndex;
  // The level loads from a temporary folder: the title never names it.
  m_project.holdTitlePath(keptPath);
  m_host.closeWorkKeepingHandOver();
  m_project.openProject(path);
  timeline.m_iLastIndex = keptLast;
  m_iUndoLevel = keptLevel;
  MP_UI_SetCompressData(keptCompress);
  MP_UI_SetSaveProjectQuery(keptQuery);
  m_host.enableUndoAction();
  m_host.setProjectUnsaved(keptSave);
  m_app.mainWindow().addToCounter(QStringLiteral("m_iUndoLoaded"), 1);
  m_project.setProjectPath(keptPath);
  m_project.releaseTitlePath();
  m_app.mainWindow().updateWindowTitle();
  timeline.updateHeader();
}

// The undo levels a project's data folder brings ("timeline.ini" names the
// last one): copied back into the user folder and listed in the timeline.
void CUndoController::recoverUndoLevels(const QString& dataFolder) {
  const QString timeline = dataFolder + QStringLiteral("/timeline.ini");
  if (!QFileInfo(timeline).isFile()) return;
  m_host.pausePreviews();
  // The file is outside input: at most as many levels as a save keeps.
  const int last = std::min(CReadOnlySettings(timeline).value(QStringLiteral("undolevel"), -1).toInt(),
                            kMaxStoredUndoLevels - 1);
  updateUndoMenu(last);
  {
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    IProgressLink& progress = scope.progress();
    progress.addStep(16, false);
    progress.setTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo recovery"));
    progress.setValue(16, 0.0f);
    const float levels = float(last + 1);
    for (int i = 0; i <= last; ++i) {
      const QString source = dataFolder + QStringLiteral("/temp%1").arg(i);
      const QString target = m_common.userFolder() + QStringLiteral("temp%1").arg(i);
      MainWindowLog(QStringLiteral("copyDir: ") + source + QStringLiteral(" -> ") + target);
      removeDir(target);
      copyDir(source, target, true);
      progress.setValue(16, float(i + 1) / levels * 0.8f);
    }
    m_host.timeline().clear();
    // A level without "undo.dat" shows the thumbnail before it (blank for the first).
    std::vector<uint16_t> thumb(size_t(kThumbWidth) * kThumbHeight * 3, 0);
    for (int i = 0; i <= last; ++i) {
      const QString folder = dataFolder + QStringLiteral("/temp%1/").arg(i);
      QFile dat(folder + QStringLiteral("undo.dat"));
      if (dat.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = dat.read(qint64(thumb.size() * 2));
        for (size_t k = 0; k + 1 < size_t(bytes.size()) && k / 2 < thumb.size(); k += 2)
          thumb[k / 2] =
              uint16_t(uint8_t(bytes[qsizetype(k)]) | (uint16_t(uint8_t(bytes[qsizetype(k + 1)])) << 8));
      }
      const QString date =
          CReadOnlySettings(folder + QStringLiteral("datetime.ini")).value(QStringLiteral("datetime")).toString();
      m_host.timeline().addEntry(thumb.data(), i, date, i == last);
      progress.setValue(16, float(i + 1) / levels * 0.2f + 0.8f);
    }
    progress.setValue(16, 1.0f);
  }
  ensureUndoSpace(false);
  m_host.resumePreviews();
}

void CUndoController::clearUndo() {
  const QString folder = m_common.userFolder();
  const QDir user(folder);
  const QStringList names = user.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
  {
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    IProgressLink& progress = scope.progress();
    progress.addStep(17, false);
    progress.setTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    for (int k = 0; k < int(names.size()); ++k) {
      // Only the undo folders: a "Templates" folder of the user stays.
      if (IsUndoFolderName(names[k])) {
        const QString path = folder + names[k];
        removeDir(path);
        MainWindowLog(QStringLiteral("removeDir: ") + path);
      }
      progress.setValue(17, float(k + 1) / float(names.size()));
    }
  }
  m_host.timeline().clear();
}

void CUndoController::ensureUndoSpace(bool ask) {
  const double minFree = m_host.minFreeUndoSpaceGB();
  const int maxLevels = m_host.maxUndoLevels();
  ITimelineDock& timeline = m_host.timeline();
  const int n = timeline.countEntriesToRemove(maxLevels, minFree);
  if (n <= 0) return;
  if (ask && m_host.securityQueries() &&
      !m_common.ask(Tr("Undo-Speicherplatz"),
                    Tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die "
                       "Undo-Punkte automatisch bereinigen lassen?"),
                    true))
    return;
  CProgressLinkScope scope(m_common.progress(), 1, 0);
  scope.progress().addStep(17, false);
  scope.progress().setTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
  timeline.enforceUndoLimits(maxLevels, minFree, n);
}

// ITimelineHost
QString CUndoController::timelineUserFolder() const { return m_common.userFolder(); }
bool CUndoController::timelineSecurityQueries() const { return m_host.securityQueries(); }
void CUndoController::timelineProgress(int step, float value) { m_common.progress().setValue(step, value); }
