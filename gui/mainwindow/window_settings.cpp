#include "mainwindow/window_settings.h"

#include "mainwindow/start_page_controller.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "formats/window_files.h"
#include "inputs/input_formats.h"
#include "core/settings_file.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "mainwindow/file_dialogs.h"
#include "mainwindow/window_boxes.h"
#include "options/options_store.h"
#include "windows/common/window_views.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
const QString& kDialogKey = kLastDialogKey;

void BuildFileFilters(QString& video, QString& image, QString& project) {
  video = Tr("Alle Dateien") +
          QStringLiteral(
              " (*.*);;MPEG (*.mpg *.mpeg *.mp4 *.mp2 *.mpe *.mts);;WMV (*.wmv);;ASF (*.asf);;WebM (*.webm "
              "*.vp8 *.vp9);;AVI (*.avi);;FLV (*.flv);;DivX (*.divx);;Quicktime (*.mov);;Matroska "
              "(*.mkv);;MXF (*.mxf)");
  image = Tr("Alle Dateien") + QStringLiteral(" (*.*);;") + InputDialogFilters();
  project = Tr("Vexo-Lumora Projektdatei") + QStringLiteral("(*.vexoProject)");
}

}  // namespace

QString AskFile(QWidget* parent, GUI::EPromptKind kind, const QString& caption, const QString& start,
                const QString& filters, const QString& selectedFilter, bool knownEndingsOnly) {
  GUI::SPrompt p;
  p.bKnownEndingsOnly = knownEndingsOnly;
  p.eKind = kind;
  p.pParent = parent;
  p.strTitle = caption;
  p.strValue = start;
  p.strFilters = filters;
  p.strSelectedFilter = selectedFilter;
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  return a.bAccepted ? a.strText : QString();
}

CWindowSettings::CWindowSettings(QWidget& parent, const QString& userFolder, const QString& homeFolder,
                                 COptionsStore& settings, const SWindowViews& views, const IOpenWork& work,
                                 const IHomepageLink& homepage)
    : m_parent(parent),
      m_sUserFolder(userFolder),
      m_sHomeFolder(homeFolder),
      m_settings(settings),
      m_views(views),
      m_work(work),
      m_homepage(homepage) {
  BuildFileFilters(m_sVideoFileFilter, m_sImageFileFilter, m_sProjectFileFilter);
}

IOptionsWindow* CWindowSettings::optionsWindow() const { return m_views.options; }

QString CWindowSettings::homepage() const { return m_homepage.homepageUrl(); }

SOptionsValues CWindowSettings::settings() const { return m_settings.values(); }

// --- Dialog memory ----------------------------------------------------------------------

// No folder of the kernel's or devices' file systems (/proc, /sys, /dev) is
// kept, and one kept before counts as none: the dialogs then start in their
// next choice.
void CWindowSettings::rememberDialogPath(const QString& path, const QString& key, bool isFile) {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (isFile) p = p.left(p.lastIndexOf(QLatin1Char('/')));
  if (GUI::OnSpecialFileSystem(p)) return;
  WriteDialogMemory(m_sUserFolder + QStringLiteral("lastsaveformat.ini"), key, p);
}

QString CWindowSettings::lastDialogPath(const QString& key) const {
  const QString folder = ReadLastDialogPath(m_sUserFolder + QStringLiteral("lastsaveformat.ini"), key);
  return GUI::OnSpecialFileSystem(folder) ? QString() : folder;
}

// The last image and video filters, each in its file.
void CWindowSettings::rememberFileFilter(const QString& filter, bool video) {
  WriteDialogMemory(
      m_sUserFolder + (video ? QStringLiteral("lastvideofilefilter.ini") : QStringLiteral("lastfilefilter.ini")),
      QStringLiteral("FileFilter"), filter);
}

QString CWindowSettings::lastFileFilter(bool video) const {
  return ReadDialogMemory(
      m_sUserFolder + (video ? QStringLiteral("lastvideofilefilter.ini") : QStringLiteral("lastfilefilter.ini")),
      QStringLiteral("FileFilter"));
}

namespace {

QString OpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filters) {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.pParent = parent;
  p.strTitle = caption;
  p.strValue = folder;
  p.strFilters = filters;
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  return a.bAccepted ? a.strText : QString();
}

QString PicturesFolder() { return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation); }

}  // namespace

QString CWindowSettings::selectImageFile() { return selectCalibrationFrameFile(Tr("Bild einladen")); }

QString CWindowSettings::selectCalibrationFrameFile(const QString& caption) {
  QString folder = lastDialogPath(QStringLiteral("lastDialogPath"));
  const QString single = StandardPath(settings(), eSingleImagesPath);
  if (!single.isEmpty()) folder = single;
  if (folder.isEmpty()) folder = PicturesFolder();
  if (!m_work.sourcePath().isEmpty()) folder = m_work.sourcePath();
  const QString file = OpenFile(&m_parent, caption, folder, m_sImageFileFilter);
  if (!file.isEmpty() && single.isEmpty()) rememberDialogPath(file, QStringLiteral("lastDialogPath"), true);
  return file;
}

QString CWindowSettings::selectMaskImageFile(QString& startFolder, bool remember) {
  QString folder = startFolder;
  const QString single = StandardPath(settings(), eSingleImagesPath);
  if (remember && folder.isEmpty()) {
    folder = lastDialogPath(QStringLiteral("lastDialogPath"));
    if (!single.isEmpty()) folder = single;
  }
  if (folder.isEmpty()) folder = PicturesFolder();
  if (!m_work.sourcePath().isEmpty()) folder = m_work.sourcePath();
  startFolder = folder;
  const QString file = OpenFile(&m_parent, Tr("Bild einladen"), folder, m_sImageFileFilter);
  if (!file.isEmpty() && remember && single.isEmpty())
    rememberDialogPath(file, QStringLiteral("lastDialogPath"), true);
  return file;
}

QString CWindowSettings::selectCurveFileToLoad() {
  QString folder = lastDialogPath(QStringLiteral("lastDialogPath"));
  const QString presets = StandardPath(settings(), ePresetsPath);
  if (!presets.isEmpty()) folder = presets;
  if (folder.isEmpty()) folder = m_sUserFolder;
  const QString file =
      OpenFile(&m_parent, Tr("Kurvendatei einladen"), folder, Tr("Kuvendatei") + QStringLiteral(" (*.ini)"));
  if (!file.isEmpty() && presets.isEmpty()) rememberDialogPath(file, QStringLiteral("lastDialogPath"), true);
  return file;
}

QString CWindowSettings::selectCurveFileToSave() {
  QString folder = lastDialogPath(QStringLiteral("lastDialogPath"));
  const QString presets = StandardPath(settings(), ePresetsPath);
  if (!presets.isEmpty()) folder = presets;
  if (folder.isEmpty()) folder = m_sUserFolder;
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eSaveFile;
  p.pParent = &m_parent;
  p.strTitle = Tr("Kurvendatei speichern");
  p.strValue = folder + QStringLiteral("/") + Tr("My Curve");
  p.strFilters = Tr("Kuvendatei") + QStringLiteral(" (*.ini)");
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  const QString file = a.bAccepted ? a.strText : QString();
  if (!file.isEmpty() && presets.isEmpty()) rememberDialogPath(file, QStringLiteral("lastDialogPath"), true);
  return file;
}

QStringList CWindowSettings::selectImageFiles() {
  const QString single = StandardPath(settings(), eSingleImagesPath);
  QString start = single.isEmpty() ? lastDialogPath(kDialogKey) : single;
  if (start.isEmpty()) start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.pParent = &m_parent;
  p.strTitle = Tr("Bilder auswählen");
  p.strValue = start;
  p.strFilters = m_sImageFileFilter;
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  // The prompt's open dialog picks one file at a time.
  const QStringList files = a.bAccepted && !a.strText.isEmpty() ? QStringList{a.strText} : QStringList();
  if (!files.isEmpty() && single.isEmpty()) rememberDialogPath(files.front(), kDialogKey, true);
  return files;
}

// --- Texture database files ------------------------------------------------------------------

// The last dialog folder, or the presets folder while the options keep a
// folder for single images.
QString CWindowSettings::textureDatabaseFolder() const {
  const SOptionsValues values = settings();
  if (!StandardPath(values, eSingleImagesPath).isEmpty()) return StandardPath(values, ePresetsPath);
  return lastDialogPath(kDialogKey);
}

QString CWindowSettings::selectTextureDatabaseSaveFile() {
  const QString start = textureDatabaseFolder();
  const QString name =
      AskFile(&m_parent, GUI::EPromptKind::eSaveFile, Tr("Texturdatenbank speichern"),
              start + QStringLiteral("/") + Tr("My Texturdatabase"), Tr("Texture Database (*.tdb)"));
  if (!name.isEmpty() && StandardPath(settings(), eSingleImagesPath).isEmpty())
    rememberDialogPath(name, kDialogKey, true);
  return name;
}

QString CWindowSettings::selectTextureDatabaseLoadFile() {
  const QString start = textureDatabaseFolder();
  const QString name = AskFile(&m_parent, GUI::EPromptKind::eOpenFile, Tr("Texturdatenbank einladen"), start,
                               Tr("Texture Database (*.tdb)"));
  if (!name.isEmpty() && StandardPath(settings(), eSingleImagesPath).isEmpty())
    rememberDialogPath(name, kDialogKey, true);
  return name;
}

void CWindowSettings::saveCollapsibleState(const QString& key, bool opened) {
  if (key.isEmpty()) return;
  UpdateSettingsFile(m_sUserFolder + QStringLiteral("collapsibles.ini"),
                     [&](QSettings& ini) { ini.setValue(key, opened); });
}

bool CWindowSettings::loadCollapsibleState(const QString& key) const {
  return ReadCollapsibleOpen(m_sUserFolder + QStringLiteral("collapsibles.ini"), key);
}

bool CWindowSettings::hasCollapsibleState(const QString& key) const {
  return HasCollapsibleState(m_sUserFolder + QStringLiteral("collapsibles.ini"), key);
}
