// Undo levels: each is the whole project written into the user folder's
// "temp%d/" with a preview picture, a 160 x 120 thumbnail and its time; the
// newest has the highest number. Setting, restoring, deleting all of them,
// the undo action's icon and the limits on their number and disk space.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "core/parameters.h"
#include "files/result_writer.h"
#include "image/resample.h"
#include "kit/prompt.h"
#include "mainwindow/children.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_files.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/series_link.h"
#include "project/project_file.h"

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

QString HDRMainWindow::undoFolder(int level) const { return m_sUserFolder + QStringLiteral("temp%1/").arg(level); }

void HDRMainWindow::connectUndoActions() {
  connect(setUndoAct, &QAction::triggered, this, [this] { setUndo(); });
  connect(getUndoAct, &QAction::triggered, this, [this] { getUndo(); });
}

void HDRMainWindow::setUndo() {
  saveUndoLevel();
  ensureUndoSpace(true);
}

void HDRMainWindow::getUndo() {
  if (m_iUndoLevel < 0) return;
  m_pTimelineDock->m_bKeepOnClear = true;
  loadUndoLevel(m_iUndoLevel);
  m_pTimelineDock->removeEntry(m_iUndoLevel);
}

void HDRMainWindow::updateUndoMenu(int level) {
  m_iUndoLevel = level < 0 ? -1 : level;
  getUndoAct->setEnabled(level >= 0);
  QString icon = QStringLiteral("UndoLaden");
  if (m_iUndoLevel >= 10) icon = QStringLiteral("UndoLaden10p");
  else if (m_iUndoLevel >= 0) icon += QStringLiteral("%1").arg(m_iUndoLevel + 1, 2, 10, QLatin1Char('0'));
  getUndoAct->setIcon(QIcon::fromTheme(icon, QIcon()));
}

void HDRMainWindow::saveUndoLevel() {
  if (!m_pExposureSeries) return;
  const QString keptPath = m_sProjectPath;
  const bool keptSave = saveProjectAct->isEnabled();
  const int keptStored = MP_UI_GetUndoStored();
  MP_UI_SetUndoStored(0);
  updateUndoMenu(m_iUndoLevel + 1);
  const int level = m_iUndoLevel;
  m_iUndoState = 2;
  m_bIsActualProjectUndo = true;
  m_sProjectPath = undoFolder(level) + QStringLiteral("undo") + QLatin1String(kProjectExtension);
  const int keptCompress = MP_UI_GetCompressData(), keptMulti = MP_UI_GetMultiThreadCompression();
  MP_UI_SetCompressData(1);
  MP_UI_SetMultiThreadCompression(1);
  saveProjectFile();
  MP_UI_SetCompressData(keptCompress);
  MP_UI_SetMultiThreadCompression(keptMulti);
  getUndoAct->setEnabled(true);
  saveProjectAct->setEnabled(keptSave);

  int sw = 0, sh = 0;
  const uint16_t* source = getCurrentImageData(&sw, &sh);
  int boxW = 0, boxH = 0;
  getHoverPreviewSize(&boxW, &boxH);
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
    MP_MT_zoomPictureRect(float(w), float(h), float(w), float(sw), float(sh), 0.0f, 0.0f, float(sw), float(sh), source,
                          scaled.data());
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
    const CWindowResultWriterHost host(*this);
    writeResultImage(undoFolder(level) + QStringLiteral("undo.pn8"), box.data(), 98, false, nullptr, boxW, boxH,
                     QString(), nullptr, host);
    MP_MT_zoomPictureRect(float(kThumbWidth), float(kThumbHeight), float(kThumbWidth), float(boxW), float(boxH), 0.0f,
                          0.0f, float(boxW), float(boxH), box.data(), thumb.data());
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
    m_pTimelineDock->addEntry(thumb.data(), level, NowText(), true);
    QSettings stamp(undoFolder(level) + QStringLiteral("datetime.ini"), QSettings::IniFormat);
    stamp.setValue(QStringLiteral("datetime"), NowText());
  }
  addToCounter(QStringLiteral("m_iUndoSaved"), 1);
  m_bIsActualProjectUndo = false;
  MP_UI_SetUndoStored(keptStored);
  m_sProjectPath = keptPath;
  updateWindowTitle();
}

void HDRMainWindow::loadUndoLevel(int i) {
  const QString keptPath = m_sProjectPath;
  const bool keptSave = saveProjectAct->isEnabled();
  const QString path = undoFolder(i) + QStringLiteral("undo") + QLatin1String(kProjectExtension);
  const int keptQuery = MP_UI_GetSaveProjectQuery(), keptCompress = MP_UI_GetCompressData();
  MP_UI_SetSaveProjectQuery(0);
  MP_UI_SetCompressData(1);
  const int keptLevel = m_iUndoLevel, keptLast = m_pTimelineDock->m_iLastIndex;
  const QString handOver[6] = {m_sImportApplication, m_sSourcePath, m_sExportImage,
                               m_sPluginType,        m_sImportPath, m_sExportPath};
  m_pCompareDock->SetUpdateLocked(true, false);
  resetProject();
  m_pCompareDock->SetUpdateLocked(false, false);
  m_sImportApplication = handOver[0];
  m_sSourcePath = handOver[1];
  m_sExportImage = handOver[2];
  m_sPluginType = handOver[3];
  m_sImportPath = handOver[4];
  m_sExportPath = handOver[5];
  // The reset handed the window back to the plain mode; the hand-over
  // buttons of a filter plug-in must show again.
  setImportApplication(m_sImportApplication, m_sPluginType);
  openProject(path);
  m_pTimelineDock->m_iLastIndex = keptLast;
  m_iUndoLevel = keptLevel;
  MP_UI_SetCompressData(keptCompress);
  MP_UI_SetSaveProjectQuery(keptQuery);
  getUndoAct->setEnabled(true);
  saveProjectAct->setEnabled(keptSave);
  addToCounter(QStringLiteral("m_iUndoLoaded"), 1);
  m_sProjectPath = keptPath;
  updateWindowTitle();
  m_pTimelineDock->updateHeader();
}

// The undo levels a project's data folder brings ("timeline.ini" names the
// last one): copied back into the user folder and listed in the timeline.
void HDRMainWindow::recoverUndoLevels(const QString& dataFolder) {
  const QString timeline = dataFolder + QStringLiteral("/timeline.ini");
  if (!QFileInfo(timeline).isFile()) return;
  const bool previews = postProcessingAct->isChecked() && m_pPresetsDockWidget;
  if (previews) m_pPresetsDockWidget->stopPreviewTimer();
  // The file is outside input: at most as many levels as a save keeps.
  const int last = std::min(QSettings(timeline, QSettings::IniFormat).value(QStringLiteral("undolevel"), -1).toInt(),
                            kMaxStoredUndoLevels - 1);
  updateUndoMenu(last);
  {
    CProgressScope scope(*this, 1, 0);
    m_pProgress->addStep(16, false);
    m_pProgress->setTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo recovery"));
    m_pProgress->setValue(16, 0.0f);
    const float levels = float(last + 1);
    for (int i = 0; i <= last; ++i) {
      const QString source = dataFolder + QStringLiteral("/temp%1").arg(i);
      const QString target = m_sUserFolder + QStringLiteral("temp%1").arg(i);
      MainWindowLog(QStringLiteral("copyDir: ") + source + QStringLiteral(" -> ") + target);
      removeDir(target);
      copyDir(source, target, true);
      m_pProgress->setValue(16, float(i + 1) / levels * 0.8f);
    }
    m_pTimelineDock->clear();
    // A level without "undo.dat" shows the thumbnail before it (blank for the first).
    std::vector<uint16_t> thumb(size_t(kThumbWidth) * kThumbHeight * 3, 0);
    for (int i = 0; i <= last; ++i) {
      const QString folder = dataFolder + QStringLiteral("/temp%1/").arg(i);
      QFile dat(folder + QStringLiteral("undo.dat"));
      if (dat.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = dat.read(qint64(thumb.size() * 2));
        for (size_t k = 0; k + 1 < size_t(bytes.size()) && k / 2 < thumb.size(); k += 2)
          thumb[k / 2] = uint16_t(uint8_t(bytes[qsizetype(k)]) | (uint16_t(uint8_t(bytes[qsizetype(k + 1)])) << 8));
      }
      const QString date = QSettings(folder + QStringLiteral("datetime.ini"), QSettings::IniFormat)
                               .value(QStringLiteral("datetime"))
                               .toString();
      m_pTimelineDock->addEntry(thumb.data(), i, date, i == last);
      m_pProgress->setValue(16, float(i + 1) / levels * 0.2f + 0.8f);
    }
    m_pProgress->setValue(16, 1.0f);
  }
  ensureUndoSpace(false);
  if (previews) m_pPresetsDockWidget->updatePreviews(true);
}

void HDRMainWindow::clearUndo() {
  const QDir user(m_sUserFolder);
  const QStringList names = user.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
  {
    CProgressScope scope(*this, 1, 0);
    m_pProgress->addStep(17, false);
    m_pProgress->setTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    for (int k = 0; k < int(names.size()); ++k) {
      // Only the undo folders: a "Templates" folder of the user stays.
      if (IsUndoFolderName(names[k])) {
        const QString path = m_sUserFolder + names[k];
        removeDir(path);
        MainWindowLog(QStringLiteral("removeDir: ") + path);
      }
      m_pProgress->setValue(17, float(k + 1) / float(names.size()));
    }
  }
  m_pTimelineDock->clear();
}

void HDRMainWindow::ensureUndoSpace(bool ask) {
  const double minFree = m_pOptionsWindow->getUndoSafetyMemGB();
  const int maxLevels = m_pOptionsWindow->getUndoAmount();
  const int n = m_pTimelineDock->countEntriesToRemove(maxLevels, minFree);
  if (n <= 0) return;
  if (ask && m_pOptionsWindow->isSecurityQueryChecked() &&
      !askYesNo(Tr("Undo-Speicherplatz"),
                Tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die "
                   "Undo-Punkte automatisch bereinigen lassen?"),
                true))
    return;
  CProgressScope scope(*this, 1, 0);
  m_pProgress->addStep(17, false);
  m_pProgress->setTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
  m_pTimelineDock->enforceUndoLimits(maxLevels, minFree, n);
}

// ITimelineHost
QString HDRMainWindow::timelineUserFolder() const { return m_sUserFolder; }
int HDRMainWindow::timelineChangeCounter() const { return m_iUndoState; }
int HDRMainWindow::timelineUndoLevel() const { return m_iUndoLevel; }
void HDRMainWindow::timelineSaveUndoLevel() { saveUndoLevel(); }
void HDRMainWindow::timelineLoadUndoLevel(int index) { loadUndoLevel(index); }
void HDRMainWindow::timelineUpdateUndoMenu(int level) { updateUndoMenu(level); }
bool HDRMainWindow::timelineSecurityQueries() const { return m_pOptionsWindow && m_pOptionsWindow->isSecurityQueryChecked(); }
void HDRMainWindow::timelineProgress(int step, float value) { m_pProgress->setValue(step, value); }
