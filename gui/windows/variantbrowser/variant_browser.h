#pragma once
// HDRAlgorithmBrowser, the "Varianten-Browser": up to 512 variants of the
// current image side by side in an animated grid. The user zooms (wheel,
// keys), pans (drag, keys), clicks a reference, compares any variant with it
// by holding the right button over it, marks variants for removal and
// compresses the grid, and picks one by a double click or the select key.
// The main window owns one; every browse button runs it modally and reads
// m_iResultIndex afterwards: the picked slot, -1 without a pick, -2 when
// closeWithoutSelection closed it.

#include <QLabel>
#include <QPoint>
#include <QScrollArea>

#include <array>

#include "windows/common/child_window.h"
#include "windows/variantbrowser/variant_grid.h"
#include "windows/variantbrowser/variantbrowser.h"
#include "windows/common/tool_row.h"

class CShortcutManager;
class QPushButton;
class QShortcut;
class QTimer;

// The view: mouse input becomes signals; positions are the viewport's.
class algorithmviewQScrollArea : public QScrollArea {
  Q_OBJECT
 public:
  explicit algorithmviewQScrollArea(QWidget* parent);
  QPoint m_current, m_previous, m_pressed;
  bool m_bDragging = false;
  bool m_bRightHeld = false;

 Q_SIGNALS:
  void doubleClick();
  void wheelZoom(qint32 delta);
  void cursorDrag(qint32 dx, qint32 dy);
  void mousePressed(qint32 x, qint32 y);
  void mouseReferenceReleased(qint32 x, qint32 y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

// The view's label: paints its pixmap over its whole rectangle.
class algorithmviewQLabel : public QLabel {
  Q_OBJECT
 public:
  explicit algorithmviewQLabel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class HDRAlgorithmBrowser : public CChildWindow, public CVariantGrid, public IVariantBrowser {
  Q_OBJECT
 public:
  explicit HDRAlgorithmBrowser(QWidget* parent);
  ~HDRAlgorithmBrowser() override;

  // The twelve keys of the category "HDRAlgorithmBrowser"; nothing without a
  // manager.
  void setShortcuts(CShortcutManager* manager) override;
  int run(const std::vector<SBrowserPreview>& previews, const QStringList& names, int current) override;
  // The program closes the browser: result -2.
  void closeWithoutSelection();

  // The shortcut of an action name ("zoomIn" ... "reset"), null without a key.
  QShortcut* shortcut(const QString& action) const;
  float lastFrameMs() const { return m_fLastFrameMs; }

  algorithmviewQScrollArea* m_pScrollArea = nullptr;
  algorithmviewQLabel* m_pViewLabel = nullptr;
  QPushButton* m_pCompressButton = nullptr;
  QPushButton* m_pResetButton = nullptr;
  QPushButton* m_pExitButton = nullptr;
  QTimer* m_pTimer = nullptr;

 public Q_SLOTS:
  void calcView();
  void compressClicked();
  void resetClicked();
  void exitClicked();
  void doubleClick();
  void wheelZoom(qint32 delta);
  void cursorDrag(qint32 dx, qint32 dy);
  void mousePressed(qint32 x, qint32 y);
  void mouseReferenceReleased(qint32 x, qint32 y);
  void shortcutZoomIn();
  void shortcutZoomOut();
  void shortcutMoveLeft();
  void shortcutMoveRight();
  void shortcutMoveUp();
  void shortcutMoveDown();
  void shortcutToStart();
  void shortcutToCenter();
  void shortcutSelect();
  void shortcutDelete();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  static constexpr int kShortcuts = 12;
  std::array<QShortcut*, kShortcuts> m_pShortcuts{};
  float m_fLastFrameMs = 0.0f;
};

// The window's row in the program's table of tool windows.
SToolRow VariantBrowserToolRow();
