#pragma once
// CMainWindowMenus: the main window's actions, menus and keyboard
// shortcuts. It builds the window's actions (its table and the tool rows'
// own) into the workspace's actions record, with the sibling programs' box
// and the send-to menu, fills the menu bar and hands the style manager its
// menus, and gives the menu actions their keys from the shortcut table. The
// window owns it, lays its tool bars out from these actions and connects
// its own toggles to them; what the other actions do, the workspace
// connects.

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "windows/common/tool_row.h"

class COptionsStore;
class QAction;
class QMainWindow;
class QWidget;
class QMenu;
struct SWindowActions;
struct SWindowViews;
namespace GUI {
class CComboBox;
}  // namespace GUI

class CMainWindowMenus {
 public:
  // `window`: the parent of the actions, menus and shortcuts; `views` and
  // `actions`: the workspace's records; `settings`: the external editors' names.
  CMainWindowMenus(QMainWindow& window, SWindowViews& views, SWindowActions& actions,
                   const COptionsStore& settings);
  ~CMainWindowMenus();
  CMainWindowMenus(const CMainWindowMenus&) = delete;
  CMainWindowMenus& operator=(const CMainWindowMenus&) = delete;

  // The actions (the window's table and the tool rows' own), the sibling
  // programs' box with `siblings`, the send-to menu.
  void createActions(const std::vector<SToolRow>& rows, const QStringList& siblings);
  void createMenus();
  // The keys of the shortcut table for the menu actions and the preview's zoom.
  void createShortCuts();
  // The menu actions that take their shortcut from the table's "Menu"
  // category, in table order, then the tool windows' of that category.
  std::vector<QAction*> menuShortcutActions() const;
  // The action of the tool row `index` (null: the row has none).
  QAction* toolAction(size_t index) const { return index < m_toolActions.size() ? m_toolActions[index] : nullptr; }
  // The tool rows' actions of this place, in table order.
  void addToolLines(QWidget* menuOrBar, EToolPlace place) const;
  QMenu* addonMenu() const { return m_pAddonMenu; }
  GUI::CComboBox* siblingBox() const { return m_pSiblingBox; }

 private:
  void updateSendToActionTexts();

  QMainWindow& m_window;
  SWindowViews& m_views;
  SWindowActions& m_actions;
  const COptionsStore& m_settings;
  std::vector<SToolRow> m_toolRows;
  std::vector<QAction*> m_toolActions;
  std::array<QAction*, 100> m_pFontFamilyActs{};
  std::array<QString, 100> m_sFontFamilies{};
  GUI::CComboBox* m_pSiblingBox = nullptr;
  QMenu* m_pSendToMenu = nullptr;
  QMenu* m_pAddonMenu = nullptr;
};
