#pragma once
// The timeline dock's base class (not an interface): the calls the main window makes,
// each answered as on a freshly started program, the stand-in while the
// window is not built; the window of this folder derives from it.

#include <QDockWidget>
#include <QString>

#include <cstdint>

#include "windows/timeline/timeline_host.h"

// The list of undo points ("temp%d" folders of the user folder), oldest
// first, and the limits on them.
class CTimelineDockBase : public QDockWidget {
  Q_OBJECT
 public:
  CTimelineDockBase(const QString& title, QWidget* parent);
  virtual void clear() {}
  virtual void deselectAll() {}
  virtual void selectEntry(int index) { (void)index; }
  // thumbnail: 160 x 120 RGB48 pixels, or null.
  virtual void addEntry(const uint16_t* thumbnail, int index, const QString& title, bool updateHeaderToo) {
    (void)thumbnail;
    (void)title;
    (void)updateHeaderToo;
    m_iLastIndex = index;
  }
  virtual void removeEntry(int index) { (void)index; }
  virtual void updateHeader() {}
  // -1, or how many of the oldest points must go.
  virtual int countEntriesToRemove(int maxEntries, double minFreeGB) {
    (void)maxEntries;
    (void)minFreeGB;
    return -1;
  }
  virtual void enforceUndoLimits(int maxEntries, double minFreeGB, int expected) {
    (void)maxEntries;
    (void)minFreeGB;
    (void)expected;
  }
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
