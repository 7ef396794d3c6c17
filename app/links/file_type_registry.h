#pragma once
// Registers the project file type for the current user, so that project
// files open in the program: on this system a shared-MIME-info package
// (the glob of the project ending), a desktop entry and the user's default
// application, all below the user's XDG folders. An ending another program
// already owns, or a type whose default another program holds, is left to
// that program.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

struct SFileTypeRegistration {
  QString strMimeType;     // "application/x-vexo-project"
  QString strDescription;  // the translated description
  QString strExtension;    // ".vexoProject"
  QString strExecutable;   // the running program's full path
  QString strIcon;         // an icon file, or empty
};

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
  // Tells the user (title, text); the program routes it to its prompt.
  std::function<void(const QString& title, const QString& text)> error;

  QString mimePackagePath() const;
  QString desktopEntryPath() const;
  QString mimeAppsPath() const;
  static QString DesktopEntryName() { return QStringLiteral("vexo.desktop"); }

 private:
  bool writeIfChanged(const QString& path, const QByteArray& contents, bool* changed);
  QString m_strDataHome;
  QString m_strConfigHome;
};

// The user's mimeapps.list with `desktopEntry` as the default of `mimeType`
// when no default is set for it; unchanged otherwise.
QByteArray WithDefaultApplication(const QByteArray& mimeApps, const QString& mimeType, const QString& desktopEntry);

// The program's project type with its translated description.
SFileTypeRegistration ProjectFileType(const QString& executable, const QString& icon);
// Registers it (on every normal start, before the main window exists).
bool RegisterProjectFileType(IFileTypeRegistry& registry, const QString& executable, const QString& icon);
