#pragma once
// The history viewer: the opened images as an animated carousel of their
// previews. The history folder is written by the main window; this dialog
// only reads it (the clear button asks the main window to delete it) and
// hands the entry the user double-clicks back through getSelectedEntry.

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QScrollArea>
#include <QStringList>

#include <array>
#include <map>
#include <memory>

#include "windows/common/child_window.h"
#include "windows/historyview/historyview.h"
#include "windows/common/tool_row.h"

class CShortcutManager;
class QComboBox;
class QPushButton;
class QShortcut;
class QTimer;

namespace GUI {
class CComboBox;
class CLineEdit;
}  // namespace GUI

// What the dialog asks of the program.
class IHistoryViewHost {
 public:
  virtual ~IHistoryViewHost();
  // Fills the project and image entry lists (oldest first), with progress.
  virtual void createLists(QStringList* projects, QStringList* images) = 0;
  // Deletes every file of the history folder.
  virtual void clearHistory() = 0;
  // The options window's "always ask" switch.
  virtual bool askBeforeClearing() const = 0;
};

// The scroll area around the carousel: mouse presses, drags, double clicks
// and wheel steps become signals.
class historyviewQScrollArea : public QScrollArea {
  Q_OBJECT
 public:
  explicit historyviewQScrollArea(QWidget* parent);
  QPoint m_current, m_previous;
  bool m_bDragging = false;

 Q_SIGNALS:
  void cursorDrag(qint32 dx, qint32 dy);
  void mousePressed(qint32 x, qint32 y);
  void doubleClick();
  void wheelZoom(qint32 step);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

// The carousel's label: paints its pixmap over its whole rectangle.
class historyviewQLabel : public QLabel {
  Q_OBJECT
 public:
  explicit historyviewQLabel(QWidget* parent);
  float m_fLastFrameMs = 1000.0f;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// One history entry as the viewer reads it, with the viewer's defaults for
// missing keys.
struct SHistoryViewEntry {
  int iNumberOfDay = 134217727;
  int iImages = 1;
  QStringList imagePaths;
  QString strProjectPath;
  int iWidth = -1, iHeight = -1;
  QString strCameraData, strDate, strTime;

  static SHistoryViewEntry read(const QString& entryFile);
  // ProjectPath, else the first image path, with " (+n)" for more images.
  QString title() const;
};

// 500 previews, reused round robin once every slot is taken.
class CHistoryPreviewCache {
 public:
  static constexpr int kSlots = 500;
  // The cached preview of the path, loaded on first request; a failed load
  // stays a null image until the cache is emptied.
  const QImage& cachedPreview(const QString& path);
  // The slot index holding the path (the last such slot), or -1.
  int findCachedPreview(const QString& path) const;
  void clearPreviewCache();
  int nextSlot() const { return m_iNextSlot; }

 private:
  std::array<QImage, kSlots> m_images;
  std::array<QString, kSlots> m_keys;
  int m_iNextSlot = 0;
};

class HDRHistoryView : public CChildWindow, public IHistoryView {
  Q_OBJECT

 public:
  // host: null for the dialog's own answers.
  HDRHistoryView(QWidget* parent, std::unique_ptr<IHistoryViewHost> host);
  ~HDRHistoryView() override;

  void run() override { Show(); }
  void setShortcuts(CShortcutManager* manager) override;
  void invalidatePage(bool projectPage) override;
  QString getSelectedEntry() const override { return m_strSelectedEntry; }

  // The maximum age in days of a day-filter index.
  static int MaxAgeOfDayIndex(int index);
  // A title shortened to fit a view of the width.
  static QString ShortenedTitle(const QString& title, int viewWidth);

  enum EPage { eIMAGES = 0, ePROJECTS = 1 };
  int page() const;
  // Filtered entries of the page on display.
  const QStringList& filtered(int page) const { return m_filtered[page]; }
  float shownPosition(int page) const { return m_fShownPosition[page]; }
  float targetPosition(int page) const { return m_fTargetPosition[page]; }
  float maxPosition(int page) const { return m_fMaxPosition[page]; }
  void setTargetPosition(int page, float value) { m_fTargetPosition[page] = value; }
  QRect positionBar() const { return m_rectPositionBar; }
  int viewWidth() const { return m_iW; }
  int viewHeight() const { return m_iH; }
  const QString& caption() const { return m_strCaption; }
  const QString& hoveredEntry() const { return m_strHoveredEntry; }
  CHistoryPreviewCache& previewCache() { return m_cache; }
  // Rebuilds the full lists from the main window and filters them.
  void reloadEntryLists();

  GUI::CLineEdit* m_pSearchLineEdit = nullptr;
  QPushButton* m_pImageButton = nullptr;
  QPushButton* m_pProjectButton = nullptr;
  GUI::CComboBox* m_pDaysBackComboBox = nullptr;
  historyviewQScrollArea* m_pScrollArea = nullptr;
  historyviewQLabel* m_pLabel = nullptr;
  QPushButton* m_pClearButton = nullptr;
  QPushButton* m_pAutoButton = nullptr;
  QPushButton* m_pExitButton = nullptr;

 public Q_SLOTS:
  void filterEntryLists();
  void daysBackIndexChanged();
  void calcView();
  void imageButtonClicked();
  void projectButtonClicked();
  void previousPage();
  void nextPage();
  void toStart();
  void toEnd();
  void toPrev();
  void toNext();
  void cursorDrag(qint32 dx, qint32 dy);
  void mousePressed(qint32 x, qint32 y);
  void doubleClick();
  void wheelZoom(qint32 step);
  void clearClicked();
  void exitClicked();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const SHistoryViewEntry& entry(const QString& path);
  void clampTargets();
  void setTarget(float value);
  void drawCaption(class QPainter& painter, const QString& hovered, int index);

  std::unique_ptr<IHistoryViewHost> m_pHost;
  QStringList m_all[2], m_filtered[2];
  float m_fShownPosition[2] = {-1.0f, -1.0f};
  float m_fMaxPosition[2] = {-1.0f, -1.0f};
  float m_fTargetPosition[2] = {0.0f, 0.0f};
  CHistoryPreviewCache m_cache;
  std::map<QString, SHistoryViewEntry> m_entries;  // parsed entry files of this showing
  QString m_strCaption;
  float m_fCaptionOpacity = 0.0f;
  QString m_strHoveredEntry, m_strSelectedEntry;
  float m_fAutoPhase = 0.01f;
  float m_fFramePeriodMs = 1.0f;
  int m_iW = 0, m_iH = 0;
  QRect m_rectPositionBar;
  QTimer* m_pTimer = nullptr;
  std::array<QShortcut*, 6> m_shortcuts{};
};

// The window's row in the program's table of tool windows.
SToolRow HistoryToolRow();
