#pragma once
// The program's settings while it runs: one SOptionsValues record, owned by
// the composition root. The options window edits it (it hands over its
// controls' values whenever one changes, is loaded or applied); the rest of
// the program reads what it needs from the record and follows `changed`.

#include <QObject>

#include <mutex>

#include "options/options_file.h"

// What a reader of the settings takes: a copy of the record.
class IOptionsValues {
 public:
  virtual ~IOptionsValues() = default;
  virtual SOptionsValues values() const = 0;
};

class COptionsStore : public QObject, public IOptionsValues {
  Q_OBJECT

 public:
  explicit COptionsStore(QObject* parent = nullptr);

  // A copy of the record; safe from any thread.
  SOptionsValues values() const override;
  // Takes a new record; `changed` follows when it differs from the old one.
  void set(const SOptionsValues& values);

 Q_SIGNALS:
  void changed();

 private:
  mutable std::mutex m_mutex;
  SOptionsValues m_values;
};

// The record of a store, or a fresh program's record without one.
SOptionsValues SettingsOf(const COptionsStore* store);

// The standard folders, in the order of `SOptionsValues::standardPaths`.
enum EStandardPath { eProjectsPath = 0, eSeriesPath, eSingleImagesPath, eResultsPath, ePresetsPath };

// A standard folder's line: empty when the line is empty, the current working
// folder when the named folder does not exist.
QString StandardPath(const SOptionsValues& values, int index);
// An external editor's program: its line when that names an executable file
// (or an ".exe" file kept from elsewhere), otherwise empty.
QString ExternalEditorPath(const SOptionsValues& values, int index);
// The current external editor's program (see ExternalEditorPath).
QString CurrentEditorProgram(const SOptionsValues& values);
// Most undo levels kept, by the undo-amount index: 1, 5, 10, 20, 50 or any.
int UndoAmount(const SOptionsValues& values);
// Hands the luminance weights to the engine, which normalises them to the
// sum 1. Without a store the engine keeps its weights.
void ApplyLuminanceWeights(const SOptionsValues& values);
void ApplyLuminanceWeights(const COptionsStore* store);
// The calculation mode the options force: MP_CALCMODE_NONE with OpenCL
// chosen (a device where the picture fits), else MP_CALCMODE_CPU.
int CalcForceModeOf(const SOptionsValues& values);
// Hands it to the engine for the calculations outside a render (a render
// sets it from its recipe).
void ApplyCalcForceMode(const SOptionsValues& values);
