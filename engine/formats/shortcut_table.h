#pragma once
// The shipped keyboard-shortcut table "settings/shortcuts.ini": keys
// "<category>/<name>", values "QKeySequence::<standard key>", "Qt::<key>"
// (optionally with "+"-joined modifiers such as "Qt::CTRL+Qt::Key_S") or a
// plain key text ("Ctrl+S").

#include <QKeySequence>
#include <QSettings>
#include <QString>

// The key sequence a value text names; empty for an unknown or empty text.
QKeySequence ParseShortcutText(const QString& text);

class CShortcutTable {
 public:
  explicit CShortcutTable(const QString& path);
  bool isValid() const { return m_bValid; }
  // The sequence of category/name, empty when the table has none.
  QKeySequence sequence(const QString& category, const QString& name) const;

 private:
  QSettings m_settings;
  bool m_bValid = false;
};
