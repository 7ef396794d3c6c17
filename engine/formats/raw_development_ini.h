#pragma once
// The RAW development window's options file ("rawdev.ini" in the product
// folder): one key per control, named after it. The reader takes the file
// whole into plain values; the accessors give a key's value by the kind of
// control it belongs to, or nothing when the key is missing or holds no
// value of that kind (the control then keeps what it has).

#include <QString>
#include <QVariantMap>

#include <optional>

class CRawDevelopmentIni {
 public:
  // An empty record when the file does not exist.
  static CRawDevelopmentIni Read(const QString& path);

  bool exists() const { return m_bExists; }
  // Check boxes, group boxes and toggle buttons.
  std::optional<bool> flag(const QString& key) const;
  // Line edits.
  std::optional<QString> text(const QString& key) const;
  // Sliders and spin boxes: a finite number as written (the control holds
  // it to its range).
  std::optional<double> number(const QString& key) const;
  // Combo boxes: an index of 0 or more (the control keeps it only when it
  // has that entry).
  std::optional<int> index(const QString& key) const;

 private:
  bool m_bExists = false;
  QVariantMap m_values;
};
