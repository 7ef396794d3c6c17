#pragma once
// The project file (".vexoProject", INI) with its data folder (".vexodata")
// beside it: the main window's own keys, the checks a file must pass before
// it is read, and a writer that never destroys the previous project: the
// file and the data folder are written as temporary siblings and swapped in
// only when every part was written.
//
// The sections themselves are the registered IProject objects.

#include <QString>

#include <functional>

class QSettings;

inline constexpr const char* kProjectExtension = ".vexoProject";
inline constexpr const char* kProjectDataExtension = ".vexodata";
// The older second ending; such a project is read and saved in the current form.
inline constexpr const char* kProjectSecondEnding = "UNUSED_STRING";

// The version this program writes.
inline constexpr int kProjectVersion = 300;
inline constexpr int kProjectVersionMajor = 3;
inline constexpr int kProjectVersionMinor = 31;
inline constexpr int kProjectVersionBuild = 4132;

// The parts of a project path ("/" separators): folder, file name, base name
// (the file name before its last "."), the data extension and the data folder.
struct SProjectPaths {
  QString folder, fileName, baseName, dataExtension, dataFolder;
};
SProjectPaths SplitProjectPath(const QString& projectPath);

// The main window's keys (no group).
struct SProjectKeys {
  bool bPostProcessing = false;
  int iSaveMode = 3;
  bool bIsActualProjectUndo = false;
  bool bVideoIsLoaded = false;
  QString sVideoFilePath;
  int iVideoFrameNr = 0;
  float fVideoDuration = 1.0f;
};

enum class EProjectCheck {
  eOk,
  eIncomplete,          // "Projektdateien unvollständig."
  eIncompatible,        // "Version" above 300: "Projektdateien sind nicht kompatibel."
  eVersionIncompatible  // a newer version: "Projektversion ist nicht kompatibel."
};

// The checks before reading, on an opened project file.
EProjectCheck CheckProjectVersion(const QSettings& settings);
// Whether the project file and its data folder exist.
bool ProjectFilesExist(const SProjectPaths& paths);
// The keys as read (missing keys take their defaults; "SaveMode" 3).
SProjectKeys ReadProjectKeys(const QSettings& settings);
void WriteProjectKeys(QSettings& settings, const SProjectKeys& keys);

// Writing. `sections` writes the registered sections and whatever else the
// data folder holds into the settings and the (temporary) data folder it is
// given, and returns false when any part could not be written.
struct SProjectSaveResult {
  enum EFailure { eNone, eFileNotWritable, eDataFolderNotCreatable, eSectionFailed, eSwapFailed };
  EFailure failure = eNone;
  // The path the failure message names (the project file or its folder).
  QString path;
  bool ok() const { return failure == eNone; }
};
SProjectSaveResult SaveProjectFiles(const QString& projectPath, const SProjectKeys& keys,
                                    const std::function<bool(QSettings&, const QString&)>& sections);

// Folder helpers of the project and undo code.
// Removes a folder with everything in it; true for a folder that does not exist.
bool removeDir(const QString& path);
// Deletes the files directly inside a folder (sub-folders stay).
bool removeAllFilesInDir(const QString& path);
// Copies a folder tree; false when the source is missing or any copy failed
// (the walk goes on after a failure).
bool copyDir(const QString& src, const QString& dst, bool overwrite);
