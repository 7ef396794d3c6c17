#pragma once
// The project commands of the main window: open a project (refusing one that
// cannot open before the current work is reset), save, save as, and the
// plain save an undo level makes. The controller keeps the project's path and
// its save flags; everything else it needs of the window goes through
// IProjectHost.

#include <QString>

class IControllerHost;
class QWidget;
class IProgressLink;
class ISeriesLink;
struct SAppServices;
namespace GUI {
struct SGuiServices;
}

// What the project commands need of the window.
class IProjectHost {
 public:
  virtual ~IProjectHost() = default;
  // The delay of the progress window for a recalculation of the open series.
  virtual unsigned progressWindowDelay() const = 0;

  // The open series (null without one).
  virtual ISeriesLink* series() const = 0;
  // Closes the open work before another project opens; false when the user
  // kept it.
  virtual bool closeCurrentWork() = 0;
  // A new, empty series becomes the window's; the project loads into it.
  virtual ISeriesLink& replaceSeries() = 0;
  // Hands the HDR operator dock's fusion operator and the windows' calculation
  // values to the series.
  virtual void applyFusionOperator(ISeriesLink& series) = 0;
  // The project loaded no exposure: back to the empty window.
  virtual void closeEmptyProject() = 0;
  // The project's series is computed: the actions, the docks and the undo
  // levels kept in its data folder follow.
  virtual void finishProjectLoad(bool postProcessingStage, const QString& dataFolder) = 0;
  // The project was written: nothing unsaved remains.
  virtual void projectWritten() = 0;

  virtual bool isExampleProject() const = 0;
  // True while the exposure stage is shown (false in post-processing).
  virtual bool exposureStageShown() const = 0;
  // The loaded video (false and an empty path without one).
  virtual bool videoLoaded(QString* path) const = 0;
  virtual void setVideo(bool loaded, const QString& path) = 0;
  // The newest undo level (-1 without one) and the folder the levels lie in.
  virtual int undoLevel() const = 0;

  virtual QString projectFileFilter() const = 0;
  virtual QString lastDialogPath() const = 0;
  virtual void rememberDialogPath(const QString& file) = 0;
  // Records the saved project in the history.
  virtual void addHistoryEntry(bool isProject) = 0;
};

// What the stage asks of the project: its file forgotten (a reset).
class IProjectFile {
 public:
  virtual ~IProjectFile() = default;
  virtual void clearProjectPath() = 0;
};

class CProjectController : public IProjectFile {
 public:
  CProjectController(SAppServices& app, const GUI::SGuiServices& gui, IControllerHost& common, IProjectHost& host);

  // The project file the window works on (empty: none).
  const QString& projectPath() const { return m_sProjectPath; }
  void setProjectPath(const QString& path) { m_sProjectPath = path; }
  // The path the window title names: the project's, or while an undo level
  // loads from its temporary folder, the project's it restores.
  const QString& titlePath() const { return m_bTitleHeld ? m_sHeldTitlePath : m_sProjectPath; }
  void holdTitlePath(const QString& path) {
    m_sHeldTitlePath = path;
    m_bTitleHeld = true;
  }
  void releaseTitlePath() { m_bTitleHeld = false; }
  void clearProjectPath() override { m_sProjectPath.clear(); }

  // An empty path asks for the file.
  void openProject(const QString& path);
  // The same, refused in filter mode.
  void openProjectFromAction(const QString& path);
  // Loads the project named by projectPath() (empty afterwards on failure).
  void loadProjectFile();
  // Writes the project named by projectPath(); true when it was written.
  bool saveProjectFile();
  void saveProject();
  void saveProjectAs();
  // Saves to the current project, or asks for a name without one.
  void saveProjectUndo();

  // Writes the project as the undo level at `levelPath` (marked as one);
  // the project's own path stays.
  bool saveUndoLevelProject(const QString& levelPath);

 private:
  SAppServices& m_app;
  const GUI::SGuiServices& m_gui;
  IControllerHost& m_common;
  IProjectHost& m_host;
  QString m_sProjectPath;
  QString m_sHeldTitlePath;
  bool m_bTitleHeld = false;
  int m_iSaveMode = 3;
  bool m_bIsActualProjectUndo = false;
};
