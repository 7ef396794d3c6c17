#pragma once
// The undo levels of the main window: each is the whole project written into
// the user folder's "temp%d/" with a preview picture, a 160 x 120 thumbnail
// and its time; the newest has the highest number. Setting, restoring and
// deleting them, the undo action's icon, the levels a project brings, and
// the limits on their number and disk space. The controller keeps the
// newest level and the change counter, and is the timeline dock's host.

#include <QString>

#include <cstdint>

#include "windows/timeline/timeline_host.h"

class IControllerHost;
class IProgressLink;
struct SResultSaveRequest;
class ITimelineDock;
class CProjectController;
struct SAppServices;
namespace GUI {
struct SGuiServices;
}

// What the undo levels need of the window.
class IUndoHost {
 public:
  virtual ~IUndoHost() = default;
  virtual ITimelineDock& timeline() = 0;
  virtual bool hasSeries() const = 0;
  // The picture shown (RGB48, borrowed) and the size of the hover preview.
  virtual const uint16_t* currentImage(int* width, int* height) const = 0;
  virtual void hoverPreviewSize(int* width, int* height) const = 0;
  // A save of `path` as the window stands (file-format options and the rest).
  virtual SResultSaveRequest resultSaveRequest(const QString& path) const = 0;
  // The undo action: on or off, and its icon.
  virtual void setUndoAction(bool enabled, const QString& icon) = 0;
  virtual void enableUndoAction() = 0;
  // The unsaved mark of the project (the save action).
  virtual bool projectUnsaved() const = 0;
  virtual void setProjectUnsaved(bool unsaved) = 0;
  // Closes the open work for a level, keeping the hand-over of a host
  // application (its buttons show again).
  virtual void closeWorkKeepingHandOver() = 0;
  // The tile previews of the post-processing stage.
  virtual void pausePreviews() = 0;
  virtual void resumePreviews() = 0;
  // The options' limits: levels kept and the disk space kept free.
  virtual int maxUndoLevels() const = 0;
  virtual double minFreeUndoSpaceGB() const = 0;
  virtual bool securityQueries() const = 0;
};

// What the other controllers ask of the undo levels.
class IUndoLevels {
 public:
  virtual ~IUndoLevels() = default;
  // An undo level written before the picture changes (room made for it).
  virtual void keepUndoLevel() = 0;
  // The undo point of the menu.
  virtual void setUndo() = 0;
  // No levels and no changes (a new project).
  virtual void forgetLevels() = 0;
  // Drops the oldest levels beyond the limit or the free space (asking first when ask).
  virtual void ensureUndoSpace(bool ask) = 0;
};

// What a project load asks of the undo levels: the newest one and those the
// project's data folder kept.
class IUndoRecovery {
 public:
  virtual ~IUndoRecovery() = default;
  virtual int undoLevel() const = 0;
  virtual void recoverUndoLevels(const QString& dataFolder) = 0;
};

// What the preview and the post-processing run count: each change the user
// made, which the timeline deselects after the first two.
class IChangeCounter {
 public:
  virtual ~IChangeCounter() = default;
  virtual int incrementChangeCounter() = 0;
};

class CUndoController : public ITimelineHost, public IUndoLevels, public IUndoRecovery, public IChangeCounter {
 public:
  CUndoController(SAppServices& app, const GUI::SGuiServices& gui, IControllerHost& common, IUndoHost& host,
                  CProjectController& project);

  // The newest level (-1: none) and the change counter.
  int undoLevel() const override { return m_iUndoLevel; }
  int changeCounter() const { return m_iUndoState; }
  int incrementChangeCounter() override { return ++m_iUndoState; }
  // No levels and no changes (a new project).
  void forgetLevels() override;
  void keepUndoLevel() override;

  // The folder of a level ("temp%d/" in the user folder).
  QString undoFolder(int level) const;
  void setUndo() override;
  void getUndo();
  // Writes the next level.
  void saveUndoLevel();
  // Restores level i (the current project path stays).
  void loadUndoLevel(int i);
  // The undo levels stored in a project's data folder, restored after it loads.
  void recoverUndoLevels(const QString& dataFolder) override;
  void clearUndo();
  void ensureUndoSpace(bool ask) override;
  void updateUndoMenu(int level);

  // ITimelineHost
  QString timelineUserFolder() const override;
  int timelineChangeCounter() const override { return m_iUndoState; }
  int timelineUndoLevel() const override { return m_iUndoLevel; }
  void timelineSaveUndoLevel() override { saveUndoLevel(); }
  void timelineLoadUndoLevel(int index) override { loadUndoLevel(index); }
  void timelineUpdateUndoMenu(int level) override { updateUndoMenu(level); }
  bool timelineSecurityQueries() const override;
  void timelineProgress(int step, float value) override;

 private:
  SAppServices& m_app;
  const GUI::SGuiServices& m_gui;
  IControllerHost& m_common;
  IUndoHost& m_host;
  CProjectController& m_project;
  int m_iUndoLevel = -1;
  int m_iUndoState = 0;
};
