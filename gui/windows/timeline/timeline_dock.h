#pragma once
// The timeline dock: one entry per undo point (thumbnail, title, load and
// delete buttons), oldest at the left. It is the only code that deletes
// single undo points and renumbers their folders, and it applies the limits
// on their number and on the free disk space.

#include <QList>
#include <QString>
#include <QStringList>

#include "windows/timeline/timeline.h"
#include "windows/common/tool_row.h"

class QGroupBox;
class QHBoxLayout;
class QScrollArea;
class HDRExposureLabel;
namespace GUI {
class CPushButton;
}

class HDRTimelineDockWidget : public ITimelineDock {
  Q_OBJECT
 public:
  HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

  void addEntry(const uint16_t* thumbnail, int index, const QString& title, bool updateHeaderToo) override;
  void removeEntry(int index) override;
  void clear() override;
  void updateHeader() override;
  int countEntriesToRemove(int maxEntries, double minFreeGB) override;
  void enforceUndoLimits(int maxEntries, double minFreeGB, int expected) override;
  void deselectAll() override;
  void selectEntry(int index) override;
  virtual double getUndoSizeGB() const;
  QString createToolTip(int index, const QString& title) const;
  void updateToolTips();

  // The undo point folder of an index ("temp%d" in the user folder).
  QString undoFolder(int index) const;
  // Free space of the user folder's drive in GB, -1 on failure.
  virtual double freeSpaceGB() const;

  QString m_strBaseTitle;
  QHBoxLayout* m_pEntryLayout = nullptr;
  QScrollArea* m_pScrollArea = nullptr;
  QWidget* m_pContainer = nullptr;
  QList<HDRExposureLabel*> m_vecLabels;
  QStringList m_vecTitles;
  QList<GUI::CPushButton*> m_vecLoadButtons;
  QList<GUI::CPushButton*> m_vecDeleteButtons;
  QList<QGroupBox*> m_vecGroupBoxes;
  QStringList m_vecToolTips;

 public Q_SLOTS:
  void labelEntered();
  void labelLeft() {}
  void loadButtonClicked();
  void noteButtonClicked() {}
  void deleteButtonClicked();
  void labelClicked();
  void labelDoubleClicked();

 private:
  void loadEntry(int index, int saveAbove);
};

// The window's row in the program's table of tool windows.
SToolRow TimelineDockToolRow();
