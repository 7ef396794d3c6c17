#pragma once
// The timeline dock's interface: the calls the main window makes, every one
// pure; the dock of this folder implements it.

#include <QDockWidget>
#include <QString>

#include <cstdint>

#include "windows/timeline/timeline_host.h"

// The list of undo points ("temp%d" folders of the user folder), oldest
// first, and the limits on them.
class ITimelineDock : public QDockWidget {
  Q_OBJECT
 public:
  ITimelineDock(const QString& title, QWidget* parent);
  virtual void clear() = 0;
  virtual void deselectAll() = 0;
  virtual void selectEntry(int index) = 0;
  // thumbnail: 160 x 120 RGB48 pixels, or null. Sets m_iLastIndex.
  virtual void addEntry(const uint16_t* thumbnail, int index, const QString& title, bool updateHeaderToo) = 0;
  virtual void removeEntry(int index) = 0;
  virtual void updateHeader() = 0;
  // -1, or how many of the oldest points must go.
  virtual int countEntriesToRemove(int maxEntries, double minFreeGB) = 0;
  virtual void enforceUndoLimits(int maxEntries, double minFreeGB, int expected) = 0;
  void setHost(ITimelineHost* host) { m_pHost = host; }
  int m_iLastIndex = -1;
  // Set before an undo point is loaded: the next clear keeps the entries.
  bool m_bKeepOnClear = false;
 Q_SIGNALS:
  void SigClosed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  ITimelineHost* m_pHost = nullptr;
};
