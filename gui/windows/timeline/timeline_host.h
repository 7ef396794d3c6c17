#pragma once

#include <QString>

// What the timeline asks of the main window: its user folder, the change
// counter, the undo commands it triggers, the security-question option and
// the progress of its clean-up step.
class ITimelineHost {
 public:
  virtual ~ITimelineHost();
  virtual QString timelineUserFolder() const = 0;
  virtual int timelineChangeCounter() const = 0;
  virtual int timelineUndoLevel() const = 0;
  virtual void timelineSaveUndoLevel() = 0;
  virtual void timelineLoadUndoLevel(int index) = 0;
  virtual void timelineUpdateUndoMenu(int level) = 0;
  virtual bool timelineSecurityQueries() const = 0;
  virtual void timelineProgress(int step, float value) = 0;
};
