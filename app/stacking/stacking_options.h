#pragma once
// The stacking module's last choices, kept in "laststackingoptions.ini" in
// the user folder for the next run. Every change commits the whole file, so
// a full disk or a kill leaves the previous choices, never a cut file.

#include <QMap>
#include <QString>
#include <QVariant>

class CStackingOptions {
 public:
  explicit CStackingOptions(const QString& path);

  bool contains(const QString& key) const { return m_values.contains(key); }
  // The stored number, or `fallback` when there is none.
  int value(const QString& key, int fallback) const;
  // Stores one choice; false when the file could not be written (the choice
  // still holds for this run).
  bool set(const QString& key, int value);
  // Forgets every choice; false when the file could not be written.
  bool clear();

 private:
  bool commit();

  QString m_strPath;
  QMap<QString, QVariant> m_values;
};
