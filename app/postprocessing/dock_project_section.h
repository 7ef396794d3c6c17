#pragma once
// The post-processing dock's section of a project file: the keys of the
// group "PostProcessingDock" (one per control, named after it), its stencil
// keys and the side file "lut.cube" in the project's data folder. The reader
// takes them whole into plain values; the accessors give a key's value as
// the control of its kind takes it, or nothing when the key is missing (the
// dock then keeps or resets the control). The network side file is the
// network module's own.

#include <QSettings>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

#include "postprocessing/stencil_files.h"

// A ".cube" table as read: its edge length (0 when none), title and RGB
// triples (MP_CUBE_MAX_ENTRIES of them, zero past the file's), empty when
// the file could not be read.
struct SCubeLUTFile {
  bool bLoaded = false;
  int iSize = 0;
  QString strTitle;
  std::vector<float> table;
};
// Reads a ".cube" file; iSize is the size the file names even when it is
// out of range (for the message that says so).
SCubeLUTFile ReadCubeLUTFile(const QString& path);

class CPostProcessingDockProject {
 public:
  static CPostProcessingDockProject Read(const QSettings& settings, const QString& dataFolder);

  // `name` without the group, e.g. "PPIntensity".
  bool contains(const QString& name) const;
  // Buttons, check boxes and the section switches.
  std::optional<bool> flag(const QString& name) const;
  // Combo boxes and modes: text that is no number reads 0, as a control
  // given it would take it.
  std::optional<int> integer(const QString& name) const;
  // Sliders' relative values (the slider holds them to its range) and spin
  // boxes; text that is no number reads 0.
  std::optional<float> number(const QString& name) const;
  std::optional<double> real(const QString& name) const;

  const SStencilProjectKeys& stencils() const { return m_Stencils; }
  const SCubeLUTFile& lut() const { return m_LUT; }
  // Every key of the group, without the group.
  QStringList names() const { return m_values.keys(); }

 private:
  QVariantMap m_values;
  SStencilProjectKeys m_Stencils;
  SCubeLUTFile m_LUT;
};
