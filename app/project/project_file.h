#pragma once
// The project file (".vexoProject", INI) with its data folder (".vexodata")
// beside it: the main window's own keys, the checks a file must pass before
// it is read, and a writer that never destroys the previous project.
//
// A save writes its side files into a new generation folder beside the data
// folder ("<data folder>.<n>") and the project file into a hidden temporary;
// renaming that file, which names generation n, over the project file is the
// one step that commits the save. Afterwards the generation folder takes the
// data folder's name. A save killed before the commit leaves the previous
// project as it was; killed after it, the project file names a generation
// folder that still exists, and the next open or save finishes the rename.
// A project whose file names no generation (or one that is gone) reads the
// data folder itself, so projects of either form open with either program.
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

// The project file's key of the generation folder that holds the data of
// its save, while that folder has not yet taken the data folder's name.
inline constexpr const char* kProjectDataGenerationKey = "DataGeneration";

// Finishes a committed save that was cut off and removes what an
// uncommitted one left (its temporaries). Returns the folder that holds the
// project's side files: the data folder, or the generation folder when it
// could not take the data folder's name; empty when the project file or its
// data is missing.
QString RecoverProjectFiles(const QString& projectPath);
// The same for every project in `folder` with left-overs of a killed save.
void RemoveProjectSaveLeftovers(const QString& folder);

// Test seam: called before each file-system step of a save with the step's
// number (0, 1, ...); false stops the save right there, as a killed process
// would, with nothing cleaned up. Null (the default) runs every step.
void SetProjectSaveStepHook(std::function<bool(int step)> hook);

// Writing. `sections` writes the registered sections and whatever else the
// data folder holds into the settings and the (temporary) data folder it is
// given, and returns false when any part could not be written.
struct SProjectSaveResult {
  enum EFailure { eNone, eFileNotWritable, eDataFolderNotCreatable, eSectionFailed, eSwapFailed, eStopped };
  EFailure failure = eNone;
  // The path the failure message names (the project file or its folder).
  QString path;
  bool ok() const { return failure == eNone; }
};
SProjectSaveResult SaveProjectFiles(const QString& projectPath, const SProjectKeys& keys,
                                    const std::function<bool(QSettings&, const QString&)>& sections);

// Folder helpers of the project and undo code.
// Removes a folder with everything in it; true for a folder that does not exist.
// A link in the folder's place is removed itself, never what it leads to.
bool removeDir(const QString& path);
// Deletes the files directly inside a folder (sub-folders stay).
bool removeAllFilesInDir(const QString& path);
// Copies a folder tree; false when the source is missing or any copy failed
// (the walk goes on after a failure).
bool copyDir(const QString& src, const QString& dst, bool overwrite);
