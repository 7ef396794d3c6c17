#pragma once
// The three operator lists of the post-processing dock: the tone-mapping
// pick list, the catalogue of all other operators (with its category filter
// menu) and the stack of chosen operators (switching operators on and off,
// resetting one, reordering by drag and drop).

#include <QListWidget>
#include <QVector>

class QAction;

class HDRTonemappingListWidget : public QListWidget {
  Q_OBJECT
 public:
  explicit HDRTonemappingListWidget(QWidget* parent);
  QAction* m_pAddAct = nullptr;
  QListWidgetItem* m_pContextItem = nullptr;
 Q_SIGNALS:
  void contextItemAdd(QListWidgetItem* item);
 public Q_SLOTS:
  virtual void contextClick();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  // The menu a context event opens (built, not run), for the event and tests.
  virtual void buildMenu(class QMenu& menu);

 public:
  // Runs the context menu logic at a position without showing the menu;
  // returns the actions the menu would offer, in order (null = separator).
  QList<QAction*> menuActionsAt(const QPoint& pos);
};

// The dock's category buttons the catalogue menu reflects.
class IPPCategoryButtons {
 public:
  virtual ~IPPCategoryButtons() = default;
  // 0 ai, 1 mask, 2 enhance, 3 geometry, 4 exposure, 5 colorize, 6 smooth, 7 artistic
  virtual bool isCategoryChecked(int index) const = 0;
};

class HDRPostProcessListWidget : public HDRTonemappingListWidget {
  Q_OBJECT
 public:
  HDRPostProcessListWidget(QWidget* parent, const IPPCategoryButtons* dock);
  QAction* m_pFilterAllAct = nullptr;
  QAction* m_pFilterEnhanceAct = nullptr;
  QAction* m_pFilterGeometryAct = nullptr;
  QAction* m_pFilterExposureAct = nullptr;
  QAction* m_pFilterColorizeAct = nullptr;
  QAction* m_pFilterSmoothAct = nullptr;
  QAction* m_pFilterArtisticAct = nullptr;
  QAction* m_pFilterMaskAct = nullptr;
  QAction* m_pFilterAIAct = nullptr;
  QAction* m_pFilterPanoramaAct = nullptr;
  QAction* m_pFilterNoneAct = nullptr;
  const IPPCategoryButtons* m_pDock = nullptr;
 Q_SIGNALS:
  void contextFilterAll();
  void contextFilterEnhance();
  void contextFilterGeometry();
  void contextFilterExposure();
  void contextFilterColorize();
  void contextFilterSmooth();
  void contextFilterArtistic();
  void contextFilterMask();
  void contextFilterAI();
  void contextFilterPanorama();
  void contextFilterNone();
 public Q_SLOTS:
  void contextClick() override;

 protected:
  void buildMenu(QMenu& menu) override;
};

class _QListWidget : public QListWidget {
  Q_OBJECT
 public:
  explicit _QListWidget(QWidget* parent);
  QAction* m_pActivateAct = nullptr;
  QAction* m_pDeactivateAct = nullptr;
  QAction* m_pFilterAllActivateAct = nullptr;
  QAction* m_pFilterAllToggleAct = nullptr;
  QAction* m_pFilterAllSingleAct = nullptr;
  QAction* m_pFilterAllDeactivateAct = nullptr;
  QAction* m_pCopyAct = nullptr;
  QAction* m_pResetAct = nullptr;
  QAction* m_pTopAct = nullptr;
  QAction* m_pBottomAct = nullptr;
  QAction* m_pRemoveAct = nullptr;
  QAction* m_pRemoveAllAct = nullptr;
  QListWidgetItem* m_pContextItem = nullptr;

  // One item pointer per row, in row order.
  QVector<QListWidgetItem*> getAllItems() const;
  // For each row, the row its item had in `before`; emits orderChanged()
  // when the order differs.
  void checkOrderChanged(const QVector<QListWidgetItem*>& before);
  // The rows' previous positions after the last reorder.
  const QVector<int>& dropOrder() const { return m_dropOrder; }
  QList<QAction*> menuActionsAt(const QPoint& pos);

 Q_SIGNALS:
  void orderChanged();
  void contextFilterAllActivate();
  void contextFilterAllToggle();
  void contextFilterAllSingle();
  void contextFilterAllDeactivate();
  void itemContextCopyClicked(QListWidgetItem* item);
  void itemContextResetClicked(QListWidgetItem* item);
  void itemContextRemoveClicked(QListWidgetItem* item);
  void itemContextRemoveAllClicked();
 public Q_SLOTS:
  void contextClick();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildMenu(QMenu& menu);
  QVector<int> m_dropOrder;
};
