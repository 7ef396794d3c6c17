#include "postprocessing/pp_list_widgets.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>

namespace {

QAction* MakeAction(QObject* owner, const char* context, const char* icon, const char* text) {
  auto* act = new QAction(icon ? QIcon::fromTheme(QLatin1String(icon)) : QIcon(),
                          QCoreApplication::translate(context, text), owner);
  return act;
}

}  // namespace

// --- Tone-mapping list -----------------------------------------------------------------

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget* parent) : QListWidget(parent) {
  m_pAddAct = MakeAction(this, "HDRTonemappingListWidget", "KontextMenuTMadd", "hinzufügen");
  connect(m_pAddAct, &QAction::triggered, this, [this] { contextClick(); });
}

void HDRTonemappingListWidget::buildMenu(QMenu& menu) {
  if (m_pContextItem) menu.addAction(m_pAddAct);
}

QList<QAction*> HDRTonemappingListWidget::menuActionsAt(const QPoint& pos) {
  m_pContextItem = itemAt(pos);
  QMenu menu;
  buildMenu(menu);
  return menu.actions();
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent* event) {
  m_pContextItem = itemAt(event->pos());
  QMenu menu;
  buildMenu(menu);
  if (!menu.actions().isEmpty()) menu.exec(event->globalPos());
  QListWidget::contextMenuEvent(event);
}

void HDRTonemappingListWidget::contextClick() {
  if (sender() == m_pAddAct) Q_EMIT contextItemAdd(m_pContextItem);
}

// --- Catalogue list --------------------------------------------------------------------

HDRPostProcessListWidget::HDRPostProcessListWidget(QWidget* parent, const IPPCategoryButtons* dock)
    : HDRTonemappingListWidget(parent), m_pDock(dock) {
  const char* ctx = "HDRPostProcessListWidget";
  m_pFilterAllAct = MakeAction(this, ctx, "FilterListAllActive", "m_pFilterAllAct");
  m_pFilterEnhanceAct = MakeAction(this, ctx, nullptr, "m_pFilterEnhanceAct");
  m_pFilterGeometryAct = MakeAction(this, ctx, nullptr, "m_pFilterGeometryAct");
  m_pFilterExposureAct = MakeAction(this, ctx, nullptr, "m_pFilterExposureAct");
  m_pFilterColorizeAct = MakeAction(this, ctx, nullptr, "m_pFilterColorizeAct");
  m_pFilterSmoothAct = MakeAction(this, ctx, nullptr, "m_pFilterSmoothAct");
  m_pFilterArtisticAct = MakeAction(this, ctx, nullptr, "m_pFilterArtisticAct");
  m_pFilterMaskAct = MakeAction(this, ctx, nullptr, "m_pFilterMaskAct");
  m_pFilterAIAct = MakeAction(this, ctx, nullptr, "m_pFilterAIAct");
  m_pFilterPanoramaAct = MakeAction(this, ctx, nullptr, "m_pFilterPanoramaAct");
  m_pFilterNoneAct = MakeAction(this, ctx, "FilterListAllInActive", "m_pFilterNoneAct");
  for (QAction* a : {m_pFilterAllAct, m_pFilterEnhanceAct, m_pFilterGeometryAct, m_pFilterExposureAct,
                     m_pFilterColorizeAct, m_pFilterSmoothAct, m_pFilterArtisticAct, m_pFilterMaskAct,
                     m_pFilterAIAct, m_pFilterPanoramaAct, m_pFilterNoneAct})
    connect(a, &QAction::triggered, this, [this] { contextClick(); });
}

void HDRPostProcessListWidget::buildMenu(QMenu& menu) {
  if (m_pContextItem) {
    menu.addAction(m_pAddAct);
    menu.addSeparator();
  }
  menu.addAction(m_pFilterAllAct);
  menu.addAction(m_pFilterNoneAct);
  menu.addSeparator();
  struct SEntry {
    QAction* act;
    const char* on;
    const char* off;
  };
  const SEntry entries[8] = {{m_pFilterAIAct, "FilterListAiActive", "FilterListAiInActive"},
                             {m_pFilterMaskAct, "FilterListMaskActive", "FilterListMaskInActive"},
                             {m_pFilterEnhanceAct, "FilterListEnhanceActive", "FilterListEnhanceInActive"},
                             {m_pFilterGeometryAct, "FilterListGeometryActive", "FilterListGeometryInActive"},
                             {m_pFilterExposureAct, "FilterListLuminanceActive", "FilterListLuminanceInActive"},
                             {m_pFilterColorizeAct, "FilterListColorActive", "FilterListColorInActive"},
                             {m_pFilterSmoothAct, "FilterListSmoothActive", "FilterListSmoothInActive"},
                             {m_pFilterArtisticAct, "FilterListArtisticActive", "FilterListArtisticInActive"}};
  for (int i = 0; i < 8; ++i) {
    const bool checked = m_pDock && m_pDock->isCategoryChecked(i);
    entries[i].act->setIcon(QIcon::fromTheme(QLatin1String(checked ? entries[i].on : entries[i].off)));
    entries[i].act->setProperty("categoryChecked", checked);
    menu.addAction(entries[i].act);
  }
}

void HDRPostProcessListWidget::contextClick() {
  QObject* s = sender();
  if (s == m_pAddAct) Q_EMIT contextItemAdd(m_pContextItem);
  if (s == m_pFilterAllAct) Q_EMIT contextFilterAll();
  else if (s == m_pFilterEnhanceAct) Q_EMIT contextFilterEnhance();
  else if (s == m_pFilterGeometryAct) Q_EMIT contextFilterGeometry();
  else if (s == m_pFilterExposureAct) Q_EMIT contextFilterExposure();
  else if (s == m_pFilterColorizeAct) Q_EMIT contextFilterColorize();
  else if (s == m_pFilterSmoothAct) Q_EMIT contextFilterSmooth();
  else if (s == m_pFilterArtisticAct) Q_EMIT contextFilterArtistic();
  else if (s == m_pFilterMaskAct) Q_EMIT contextFilterMask();
  else if (s == m_pFilterAIAct) Q_EMIT contextFilterAI();
  else if (s == m_pFilterPanoramaAct) Q_EMIT contextFilterPanorama();
  else if (s == m_pFilterNoneAct) Q_EMIT contextFilterNone();
}

// --- Stack list ------------------------------------------------------------------------

_QListWidget::_QListWidget(QWidget* parent) : QListWidget(parent) {
  const char* ctx = "_QListWidget";
  m_pActivateAct = MakeAction(this, ctx, "KontextMenuInactive", "aktivieren");
  m_pDeactivateAct = MakeAction(this, ctx, "KontextMenuActive", "deaktivieren");
  m_pFilterAllActivateAct = MakeAction(this, ctx, "StacklistAllActive", "m_pFilterAllActivateAct");
  m_pFilterAllToggleAct = MakeAction(this, ctx, "StacklistUptothis", "m_pFilterAllToggleAct");
  m_pFilterAllSingleAct = MakeAction(this, ctx, "StacklistOnlythis", "m_pFilterAllSingleAct");
  m_pFilterAllDeactivateAct = MakeAction(this, ctx, "StacklistAllInActive", "m_pFilterAllDeactivateAct");
  m_pCopyAct = MakeAction(this, ctx, "KontextMenuDuplicate", "kopieren");
  m_pResetAct = MakeAction(this, ctx, "KontextMenuToDefault", "zurücksetzen");
  m_pTopAct = MakeAction(this, ctx, "KontextMenuTop", "zum Listenanfang");
  m_pBottomAct = MakeAction(this, ctx, "KontextMenuBottom", "zum Listenende");
  m_pRemoveAct = MakeAction(this, ctx, "KontextMenuDelete", "entfernen");
  m_pRemoveAllAct = MakeAction(this, ctx, "KontextMenuDeleteAll", "alle entfernen");
  for (QAction* a : {m_pActivateAct, m_pDeactivateAct, m_pFilterAllActivateAct, m_pFilterAllToggleAct,
                     m_pFilterAllSingleAct, m_pFilterAllDeactivateAct, m_pCopyAct, m_pResetAct, m_pTopAct,
                     m_pBottomAct, m_pRemoveAct, m_pRemoveAllAct})
    connect(a, &QAction::triggered, this, &_QListWidget::contextClick);
}

void _QListWidget::buildMenu(QMenu& menu) {
  if (m_pContextItem) {
    menu.addAction(m_pContextItem->checkState() == Qt::Checked ? m_pDeactivateAct : m_pActivateAct);
    menu.addSeparator();
  }
  menu.addAction(m_pFilterAllActivateAct);
  if (m_pContextItem) {
    menu.addAction(m_pFilterAllToggleAct);
    menu.addAction(m_pFilterAllSingleAct);
  }
  menu.addAction(m_pFilterAllDeactivateAct);
  menu.addSeparator();
  if (m_pContextItem) menu.addAction(m_pResetAct);
}

QList<QAction*> _QListWidget::menuActionsAt(const QPoint& pos) {
  m_pContextItem = itemAt(pos);
  QMenu menu;
  buildMenu(menu);
  return menu.actions();
}

void _QListWidget::contextMenuEvent(QContextMenuEvent* event) {
  m_pContextItem = itemAt(event->pos());
  QMenu menu;
  buildMenu(menu);
  menu.exec(event->globalPos());
  QListWidget::contextMenuEvent(event);
}

void _QListWidget::contextClick() {
  QObject* s = sender();
  if (s == m_pActivateAct && m_pContextItem) m_pContextItem->setCheckState(Qt::Checked);
  else if (s == m_pDeactivateAct && m_pContextItem) m_pContextItem->setCheckState(Qt::Unchecked);
  else if (s == m_pFilterAllActivateAct) Q_EMIT contextFilterAllActivate();
  else if (s == m_pFilterAllToggleAct) Q_EMIT contextFilterAllToggle();
  else if (s == m_pFilterAllSingleAct) Q_EMIT contextFilterAllSingle();
  else if (s == m_pFilterAllDeactivateAct) Q_EMIT contextFilterAllDeactivate();
  else if (s == m_pResetAct) Q_EMIT itemContextResetClicked(m_pContextItem);
  else if (s == m_pCopyAct) Q_EMIT itemContextCopyClicked(m_pContextItem);
  else if (s == m_pRemoveAct) Q_EMIT itemContextRemoveClicked(m_pContextItem);
  else if (s == m_pRemoveAllAct) Q_EMIT itemContextRemoveAllClicked();
  else if ((s == m_pTopAct || s == m_pBottomAct) && m_pContextItem && row(m_pContextItem) >= 0) {
    const QVector<QListWidgetItem*> before = getAllItems();
    const bool blocked = blockSignals(true);
    QListWidgetItem* item = takeItem(row(m_pContextItem));
    const int target = s == m_pTopAct ? 0 : count();
    insertItem(target, item);
    setCurrentRow(target);
    blockSignals(blocked);
    checkOrderChanged(before);
  }
}

QVector<QListWidgetItem*> _QListWidget::getAllItems() const {
  QVector<QListWidgetItem*> items;
  items.reserve(count());
  for (int i = 0; i < count(); ++i) items.append(item(i));
  return items;
}

void _QListWidget::checkOrderChanged(const QVector<QListWidgetItem*>& before) {
  m_dropOrder.clear();
  bool changed = false;
  for (int i = 0; i < count(); ++i) {
    const int old = int(before.indexOf(item(i)));
    m_dropOrder.append(old);
    if (old != i) changed = true;
  }
  if (changed) Q_EMIT orderChanged();
}

void _QListWidget::dropEvent(QDropEvent* event) {
  const QVector<QListWidgetItem*> before = getAllItems();
  QListWidget::dropEvent(event);
  checkOrderChanged(before);
}
