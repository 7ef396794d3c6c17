#pragma once
// The keyboard shortcuts of the shipped "settings/shortcuts.ini": one group
// per category, one key per action; values "QKeySequence::<standard key>",
// "Qt::<key name>" or a key text. Every sequence handed out is kept in a
// table by category and action, from which the shortcut page is built.

#include <QKeySequence>
#include <QList>
#include <QSettings>
#include <QString>

#include <memory>
#include <vector>

class QShortcut;
class QWidget;

struct SShortcutEntry {
  QString strName;
  QList<QKeySequence> sequences;
};

struct SShortcutCategory {
  QString strName;
  std::vector<std::unique_ptr<SShortcutEntry>> entries;
};

class CShortcutManager {
 public:
  // The shipped table beside the program: <program folder>/settings/shortcuts.ini.
  static QString DefaultPath();

  explicit CShortcutManager(const QString& path);
  ~CShortcutManager();

  void SetCategory(const QString& category) { m_strCategory = category; }
  // Mode 1 adds Shift, mode 2 adds Ctrl, any other value nothing.
  QKeySequence GetKeySequence(const QString& action, int mode);
  // A window-wide shortcut on the parent, or null without a sequence.
  QShortcut* CreateShortcut(QWidget* parent, const QString& action, int mode);
  int GetKeySequenceCount(const QString& category, const QString& action) const;
  QKeySequence GetKeySequenceAt(const QString& category, const QString& action, int index) const;

  // The conversion of one value text (no registration).
  static QKeySequence Convert(const QString& text, int mode);

 private:
  void RegisterKeySequence(const QString& action, const QKeySequence& sequence);
  const SShortcutEntry* find(const QString& category, const QString& action) const;

  std::unique_ptr<QSettings> m_pSettings;
  QString m_strCategory;
  std::vector<std::unique_ptr<SShortcutCategory>> m_categories;
};
