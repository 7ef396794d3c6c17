#pragma once

// Numbered keys of a settings file ("name0", "ImagePath_00003", ...) whose
// count the file itself states. The count is outside data: walking it key by
// key lets a damaged count cost billions of lookups, so the keys the file
// holds are walked instead.
#include <QSettings>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <vector>

// The indices below `amount` whose key the file holds, in ascending order;
// `keyOf(k)` spells the key of index k (only exact spellings count).
template <typename KeyOf>
std::vector<int> IndexedKeys(const QSettings& settings, const QString& prefix, int amount, KeyOf keyOf) {
  std::vector<int> found;
  for (const QString& key : settings.childKeys()) {
    if (!key.startsWith(prefix)) continue;
    bool ok = false;
    const int k = QStringView(key).mid(prefix.size()).toInt(&ok);
    if (ok && k >= 0 && k < amount && key == keyOf(k)) found.push_back(k);
  }
  std::sort(found.begin(), found.end());
  return found;
}

inline std::vector<int> IndexedKeys(const QSettings& settings, const QString& prefix, int amount) {
  return IndexedKeys(settings, prefix, amount, [&prefix](int k) { return prefix + QString::number(k); });
}
