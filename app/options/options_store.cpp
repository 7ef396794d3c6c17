#include "options/options_store.h"

#include <QDir>
#include <QFileInfo>

#include "core/colormath.h"
#include "core/engine.h"
#include "mp_types.h"

COptionsStore::COptionsStore(QObject* parent) : QObject(parent) {}

SOptionsValues COptionsStore::values() const {
  const std::lock_guard<std::mutex> lock(m_mutex);
  return m_values;
}

void COptionsStore::set(const SOptionsValues& values) {
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_values == values) return;
    m_values = values;
  }
  Q_EMIT changed();
}

SOptionsValues SettingsOf(const COptionsStore* store) { return store ? store->values() : SOptionsValues(); }

QString StandardPath(const SOptionsValues& values, int index) {
  if (index < 0 || index >= kStandardPathCount) return QString();
  const QString& path = values.standardPaths[std::size_t(index)];
  if (path.isEmpty() || QFileInfo(path).isDir()) return path;
  return QDir::currentPath();
}

QString ExternalEditorPath(const SOptionsValues& values, int index) {
  if (index < 0 || index >= kExternalEditorCount) return QString();
  const QString& path = values.editorPaths[std::size_t(index)];
  const QFileInfo file(path);
  // A program on this system is an executable file; ".exe" files are kept
  // for set-ups carried over from elsewhere.
  if (!file.isFile()) return QString();
  if (file.isExecutable() || path.right(4).toLower() == QLatin1String(".exe")) return path;
  return QString();
}

QString CurrentEditorProgram(const SOptionsValues& values) {
  return ExternalEditorPath(values, values.editorIndex);
}

int UndoAmount(const SOptionsValues& values) {
  static constexpr int kUndoAmounts[] = {1, 5, 10, 20, 50, 134217727};
  const int index = values.undoAmountIndex;
  return index >= 0 && index < 6 ? kUndoAmounts[index] : 1;
}

void ApplyLuminanceWeights(const SOptionsValues& values) {
  MP_UI_SetLuminanceWeights(values.luminanceWeights[0], values.luminanceWeights[1], values.luminanceWeights[2]);
}

void ApplyLuminanceWeights(const COptionsStore* store) {
  if (store) ApplyLuminanceWeights(store->values());
}

int CalcForceModeOf(const SOptionsValues& values) { return values.openCL ? MP_CALCMODE_NONE : MP_CALCMODE_CPU; }

void ApplyCalcForceMode(const SOptionsValues& values) { MP_UI_SetCalcForceMode(CalcForceModeOf(values)); }
