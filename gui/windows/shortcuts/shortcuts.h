#pragma once
// The shortcut window as the program calls it: it shows every key sequence
// the windows were given at start. HDRShortcutWindow (shortcut_window.h)
// implements it.

class CShortcutManager;

class IShortcutPage {
 public:
  virtual ~IShortcutPage() = default;
  // Builds the page from the manager's table (an empty page without one).
  virtual void createShortcutPage(const CShortcutManager* manager) = 0;
};
