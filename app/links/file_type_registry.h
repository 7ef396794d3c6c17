#pragma once
// Registers the program and its project file type for the current user: on
// this system a desktop entry shown in the application menus that opens the
// project type, the program's icon in the user's hicolor theme, a
// shared-MIME-info package (the glob of the project ending) and the user's
// default application of the project type, all below the user's XDG folders.
// An ending another program already owns, or a type whose default another
// program holds, is left to that program. The image types are offered ("Open
// with") by the installed entry only: an entry in the user's own folder
// outranks every installed program, so listing them there would make the
// program the default of every image type the user opens elsewhere. Where the
// program is installed (its entry in a system data folder) the start writes
// no entry of its own and removes one an earlier start wrote.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One size of the program's icon as PNG bytes.
struct SIconImage {
  int iSize = 0;
  QByteArray png;
};

struct SFileTypeRegistration {
  QString strMimeType;            // "application/x-vexo-project"
  QString strDescription;         // the translated description
  QString strExtension;           // ".vexoProject"
  QString strExecutable;          // the running program's full path
  QString strName;                // the entry's name, "Vexo"
  QString strComment;             // the entry's comment
  QStringList openedTypes;        // further MIME types the entry names (the start names none)
  QString strIconName;            // the icon's theme name ("vexo"), or empty
  std::vector<SIconImage> icons;  // installed as <size>x<size>/apps/<name>.png
};

// The image types the program's loader opens (the endings its command line
// takes): JPEG, TIFF, PNG, WebP, BMP, PSD, PCX, TGA, EXR, PPM and the RAW
// types of the cameras that the image library reads.
QStringList OpenedImageTypes();

class IFileTypeRegistry {
 public:
  virtual ~IFileTypeRegistry() = default;
  // Registers the type; false after `error` was told what failed.
  virtual bool registerFileType(const SFileTypeRegistration& type) = 0;
};

// The XDG registry below the given data and configuration folders (the
// user's $XDG_DATA_HOME and $XDG_CONFIG_HOME by default).
class CXdgFileTypeRegistry : public IFileTypeRegistry {
 public:
  CXdgFileTypeRegistry(QString dataHome = QString(), QString configHome = QString());

  bool registerFileType(const SFileTypeRegistration& type) override;

  // The MIME type the system's database gives the ending (empty: none).
  std::function<QString(const QString& extension)> ownerOfExtension;
  // Runs a database tool with its arguments (update-mime-database, ...);
  // tools that are not installed are skipped.
  std::function<void(const QString& program, const QStringList& arguments)> runTool;
  // True when a system data folder (not the user's) holds the file, given
  // relative to the data folders ("applications/vexo.desktop").
  std::function<bool(const QString& relativePath)> installedSystemWide;
  // Tells the user (title, text); the program routes it to its prompt.
  std::function<void(const QString& title, const QString& text)> error;

  QString mimePackagePath() const;
  QString desktopEntryPath() const;
  QString mimeAppsPath() const;
  // <data>/icons/hicolor/<size>x<size>/apps/<name>.png
  QString iconPath(int size, const QString& name) const;
  static QString DesktopEntryName() { return QStringLiteral("vexo.desktop"); }
  // The entry's text for the type.
  static QByteArray DesktopEntry(const SFileTypeRegistration& type);
  // The key that marks an entry a start wrote (so a later start may remove it).
  static QByteArray StartEntryMark() { return QByteArrayLiteral("X-Vexo-Written-At-Start=true"); }

 private:
  bool writeIfChanged(const QString& path, const QByteArray& contents, bool* changed);
  QString m_strDataHome;
  QString m_strConfigHome;
};

// The user's mimeapps.list with `desktopEntry` as the default of `mimeType`
// when no default is set for it; unchanged otherwise.
QByteArray WithDefaultApplication(const QByteArray& mimeApps, const QString& mimeType,
                                  const QString& desktopEntry);

// The program's project type with its translated description, the image
// types and the program's icon (from the program's resources).
SFileTypeRegistration ProjectFileType(const QString& executable);
// Registers it (on every normal start, before the main window exists).
bool RegisterProjectFileType(IFileTypeRegistry& registry, const QString& executable);
