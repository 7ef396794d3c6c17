#pragma once
// The shortcut page: every key sequence the windows were given at start, by
// category, shown in the window and written on request to
// "shortcuts.html" in the user folder for the web browser.

#include <QString>
#include <QStringList>

#include <vector>

#include "windows/common/child_window.h"
#include "windows/shortcuts/shortcuts.h"
#include "windows/common/tool_row.h"

class CShortcutManager;
class QPushButton;
class QTextBrowser;

class HDRShortcutWindow : public CChildWindow, public IShortcutPage {
  Q_OBJECT

 public:
  explicit HDRShortcutWindow(QWidget* parent);
  ~HDRShortcutWindow() override;

  // Builds the page from the manager's table (an empty page without one).
  void createShortcutPage(const CShortcutManager* manager) override;
  // The name the page gives an entry: a menu action's own text, the page's
  // wording for the other entries.
  QString EntryName(const QString& category, const QString& action) const;
  // The display text of a key sequence with the key words translated.
  static QString KeyText(const QKeySequence& sequence);
  // Every heading and description key the page can show, in page order.
  static QStringList PageKeys();
  // The browser size for a screen of width x height.
  static QSize BrowserSize(int width, int height);
  // home/Vexo/shortcuts.html
  static QString PageFilePath();
  // Writes the page file; false when it could not be written.
  bool writePageFile() const;

  QPushButton* m_pBrowserButton = nullptr;
  QPushButton* m_pCloseButton = nullptr;
  QTextBrowser* m_pTextBrowser = nullptr;
  QString m_strPage;
  int m_iBrowserWidth = 0;
  int m_iBrowserHeight = 0;

 public Q_SLOTS:
  void browserClicked();
  void confirmClicked();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // One entry of the page: its category, its action and its keys' texts.
  struct SEntry {
    QString category;
    QString action;
    QStringList keys;
  };
  // The page from the entries, each named as it reads now.
  void buildPage();
  // Whether the page lists the entry: a menu's only while a menu holds it.
  bool Listed(const SEntry& entry) const;
  std::vector<SEntry> m_vEntries;
};

// The window's row in the program's table of tool windows.
SToolRow ShortcutToolRow();
