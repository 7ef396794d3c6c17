#include "options/options_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <array>
#include <iterator>
#include <variant>
#include "core/settings_file.h"

namespace {

// How a key is stored and what a load does when the file lacks it.
enum class EMissing { eKeep, eEmpty, eValue };
enum class EForm { ePlain, eCheckState };

using SV = SOptionsValues;
using Field = std::variant<QString SV::*, bool SV::*, int SV::*, double SV::*, float SV::*>;

// Arrays are addressed by an index into the array members.
std::array<QString, kStandardPathCount> SV::*const kPaths = &SV::standardPaths;
std::array<QString, kExternalEditorCount> SV::*const kEditorPaths = &SV::editorPaths;
std::array<QString, kExternalEditorCount> SV::*const kEditorNames = &SV::editorNames;

enum class EArray { eNone, ePaths, eEditorPaths, eEditorNames };

struct SKeyRow {
  const char* key;
  EArray array;
  int index;
  Field field;
  EMissing missing;
  double missingValue;
  EForm form;
};

constexpr double kNone = 0.0;

const SKeyRow kRows[] = {
    {"paths/projects", EArray::ePaths, 0, {}, EMissing::eEmpty, kNone, EForm::ePlain},
    {"paths/series", EArray::ePaths, 1, {}, EMissing::eEmpty, kNone, EForm::ePlain},
    {"paths/single", EArray::ePaths, 2, {}, EMissing::eEmpty, kNone, EForm::ePlain},
    {"paths/results", EArray::ePaths, 3, {}, EMissing::eEmpty, kNone, EForm::ePlain},
    {"paths/presets", EArray::ePaths, 4, {}, EMissing::eEmpty, kNone, EForm::ePlain},
    {"external/useoriginalpath", EArray::eNone, 0, &SV::useOriginalPath, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/saveformat", EArray::eNone, 0, &SV::exportFormat, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editor", EArray::eEditorPaths, 0, {}, EMissing::eEmpty, kNone, EForm::ePlain},
    {"external/editor_cs6", EArray::eEditorPaths, 1, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editor_lr4", EArray::eEditorPaths, 2, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editor_ele11", EArray::eEditorPaths, 3, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editor5", EArray::eEditorPaths, 4, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editor6", EArray::eEditorPaths, 5, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editor7", EArray::eEditorPaths, 6, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editor8", EArray::eEditorPaths, 7, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editor9", EArray::eEditorPaths, 8, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editor10", EArray::eEditorPaths, 9, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editor11", EArray::eEditorPaths, 10, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editor12", EArray::eEditorPaths, 11, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editorname", EArray::eEditorNames, 0, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editorname_cs6", EArray::eEditorNames, 1, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editorname_lr4", EArray::eEditorNames, 2, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editorname_ele11", EArray::eEditorNames, 3, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editorname5", EArray::eEditorNames, 4, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editorname6", EArray::eEditorNames, 5, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editorname7", EArray::eEditorNames, 6, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editorname8", EArray::eEditorNames, 7, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editorname9", EArray::eEditorNames, 8, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editorname10", EArray::eEditorNames, 9, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editorname11", EArray::eEditorNames, 10, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/editorname12", EArray::eEditorNames, 11, {}, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/index", EArray::eNone, 0, &SV::editorIndex, EMissing::eValue, 0, EForm::ePlain},
    {"external/exportprefix", EArray::eNone, 0, &SV::exportPrefix, EMissing::eKeep, kNone, EForm::ePlain},
    {"external/exportsuffix", EArray::eNone, 0, &SV::exportSuffix, EMissing::eKeep, kNone, EForm::ePlain},
    {"gamma/value", EArray::eNone, 0, &SV::gamma, EMissing::eKeep, kNone, EForm::ePlain},
    {"gamma/view", EArray::eNone, 0, &SV::gammaView, EMissing::eValue, 0, EForm::ePlain},
    {"OpenCL/activated", EArray::eNone, 0, &SV::openCL, EMissing::eKeep, kNone, EForm::eCheckState},
    {"compression/level", EArray::eNone, 0, &SV::compressionLevel, EMissing::eKeep, kNone, EForm::ePlain},
    {"compression/multithreadcompression", EArray::eNone, 0, &SV::multithreadCompression, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"compression/undosave", EArray::eNone, 0, &SV::undoSave, EMissing::eKeep, kNone, EForm::ePlain},
    {"compression/undoamountindex", EArray::eNone, 0, &SV::undoAmountIndex, EMissing::eKeep, kNone, EForm::ePlain},
    {"compression/undosafetymem", EArray::eNone, 0, &SV::undoSafetyMem, EMissing::eKeep, kNone, EForm::ePlain},
    {"ToolTips/enabled", EArray::eNone, 0, &SV::toolTips, EMissing::eKeep, kNone, EForm::eCheckState},
    {"Statusbar/enabled", EArray::eNone, 0, &SV::statusBar, EMissing::eKeep, kNone, EForm::eCheckState},
    {"ProgressBar/m_pProgressBarComboBox", EArray::eNone, 0, &SV::progressBar, EMissing::eValue, 3, EForm::ePlain},
    {"mask/vrmode", EArray::eNone, 0, &SV::vrMaskMode, EMissing::eKeep, kNone, EForm::ePlain},
    {"fileformat/m_pFFjpgQualitySlider", EArray::eNone, 0, &SV::jpgQuality, EMissing::eKeep, kNone, EForm::ePlain},
    {"fileformat/m_pFFjpgProgressiveCheckBox", EArray::eNone, 0, &SV::jpgProgressive, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"fileformat/m_pFFjpgOptimizeCheckBox", EArray::eNone, 0, &SV::jpgOptimize, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"fileformat/m_pFFtifCompressionComboBox", EArray::eNone, 0, &SV::tifCompression, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"fileformat/m_pFFpngCompressionComboBox", EArray::eNone, 0, &SV::pngCompression, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"fileformat/m_pFFpngInterlaceCheckBox", EArray::eNone, 0, &SV::pngInterlace, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"fileformat/m_pFFwebpQualitySlider", EArray::eNone, 0, &SV::webpQuality, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"fileformat/m_pFFwebpLosslessCheckBox", EArray::eNone, 0, &SV::webpLossless, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"automatics/m_pAutoFirstImageComboBox", EArray::eNone, 0, &SV::autoFirstImage, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"automatics/m_pResetVirtualDetailCheckBox", EArray::eNone, 0, &SV::resetVirtualDetail, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"automatics/m_pAutoSafeBoxCheckBox", EArray::eNone, 0, &SV::autoSafeBox, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"automatics/m_pAutoInfoBoxCheckBox", EArray::eNone, 0, &SV::autoInfoBox, EMissing::eValue, 1, EForm::ePlain},
    {"automatics/m_pAutoRAWNeverSaveProfileCheckBox", EArray::eNone, 0, &SV::autoRAWNeverSaveProfile,
     EMissing::eValue, 0, EForm::ePlain},
    {"automatics/m_pAutoUndoRAWCheckBox", EArray::eNone, 0, &SV::autoUndoRAW, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"automatics/m_pAutoUndoHDRpaintCheckBox", EArray::eNone, 0, &SV::autoUndoHDRpaint, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"automatics/m_pAutoUndoStencilCheckBox", EArray::eNone, 0, &SV::autoUndoStencil, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"automatics/m_pAutoUndoSelectivePaintCheckBox", EArray::eNone, 0, &SV::autoUndoSelectivePaint,
     EMissing::eKeep, kNone, EForm::ePlain},
    {"automatics/m_pAutoUndoColorModuleCheckBox", EArray::eNone, 0, &SV::autoUndoColorModule, EMissing::eKeep,
     kNone, EForm::ePlain},
    {"automatics/m_pAutoRawDevOnImportCheckBox", EArray::eNone, 0, &SV::autoRawDevOnImport, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"automatics/m_pBatchRecsursiveCheckBox", EArray::eNone, 0, &SV::batchRecursive, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"automatics/m_pBatchAutoLoadCheckBox", EArray::eNone, 0, &SV::batchAutoLoad, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"automatics/m_pBatchAutoAddExtensionCheckBox", EArray::eNone, 0, &SV::batchAutoAddExtension, EMissing::eKeep,
     kNone, EForm::ePlain},
    {"automatics/m_pVideoSettingsResetCheckBox", EArray::eNone, 0, &SV::videoSettingsReset, EMissing::eKeep, kNone,
     EForm::ePlain},
    {"automatics/m_pVideoTimelineReducedCheckBox", EArray::eNone, 0, &SV::videoTimelineReduced, EMissing::eKeep,
     kNone, EForm::ePlain},
};

QString* ArrayField(SV& v, const SKeyRow& row) {
  switch (row.array) {
    case EArray::ePaths: return &(v.*kPaths)[std::size_t(row.index)];
    case EArray::eEditorPaths: return &(v.*kEditorPaths)[std::size_t(row.index)];
    case EArray::eEditorNames: return &(v.*kEditorNames)[std::size_t(row.index)];
    case EArray::eNone: break;
  }
  return nullptr;
}

QVariant Stored(const SV& values, const SKeyRow& row) {
  if (row.array != EArray::eNone) return *ArrayField(const_cast<SV&>(values), row);
  return std::visit(
      [&](auto member) -> QVariant {
        const auto& value = values.*member;
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>)
          if (row.form == EForm::eCheckState) return value ? kCheckStateTicked : 0;
        return QVariant::fromValue(value);
      },
      row.field);
}

void Assign(SV& values, const SKeyRow& row, const QVariant& stored, bool present) {
  if (row.array != EArray::eNone) {
    *ArrayField(values, row) = present ? stored.toString() : QString();
    return;
  }
  std::visit(
      [&](auto member) {
        auto& value = values.*member;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, QString>) value = present ? stored.toString() : QString();
        else if constexpr (std::is_same_v<T, bool>) value = present ? stored.toBool() : row.missingValue != 0.0;
        else if constexpr (std::is_same_v<T, int>) value = present ? stored.toInt() : int(row.missingValue);
        else if constexpr (std::is_same_v<T, double>) value = present ? stored.toDouble() : row.missingValue;
        else value = present ? stored.toFloat() : float(row.missingValue);
      },
      row.field);
}

bool IsEditorRow(const SKeyRow& row) {
  return row.array == EArray::eEditorPaths || row.array == EArray::eEditorNames;
}

// Reads the rows (only the editor rows when asked) as the table says.
void LoadRows(QSettings& file, SV& values, bool editorsOnly) {
  for (const SKeyRow& row : kRows) {
    if (editorsOnly && !IsEditorRow(row)) continue;
    const QString key = QLatin1String(row.key);
    const bool present = file.contains(key);
    if (!present && row.missing == EMissing::eKeep) continue;
    Assign(values, row, present ? file.value(key) : QVariant(), present);
  }
}

}  // namespace

QString COptionsFile::DefaultPath() {
  return QDir::homePath() + QStringLiteral("/") + QStringLiteral("Vexo") + QStringLiteral("/") +
         QStringLiteral("options.ini");
}

std::span<const char* const> COptionsFile::Keys() {
  static const std::array<const char*, std::size(kRows)> keys = [] {
    std::array<const char*, std::size(kRows)> k{};
    for (std::size_t i = 0; i < k.size(); ++i) k[i] = kRows[i].key;
    return k;
  }();
  return keys;
}

bool COptionsFile::exists() const { return QFileInfo(m_strPath).isFile(); }

SOptionsLoadResult COptionsFile::load(SOptionsValues& values) const {
  SOptionsLoadResult result;
  CReadOnlySettings file(m_strPath);
  LoadRows(file, values, false);
  result.openCLPresent = file.contains(QStringLiteral("OpenCL/activated"));
  result.compressionLevelPresent = file.contains(QStringLiteral("compression/level"));
  result.undoSavePresent = file.contains(QStringLiteral("compression/undosave"));
  if (values.editorIndex < 0 || values.editorIndex >= kExternalEditorCount) values.editorIndex = 0;
  return result;
}

bool COptionsFile::write(const SOptionsValues& values) const {
  return WriteSettingsFile(m_strPath, [&](QSettings& file) {
    for (const SKeyRow& row : kRows) file.setValue(QLatin1String(row.key), Stored(values, row));
  });
}

bool COptionsFile::writeEditors(const SOptionsValues& values) const {
  return UpdateSettingsFile(m_strPath, [&](QSettings& file) {
    for (const SKeyRow& row : kRows)
      if (IsEditorRow(row)) file.setValue(QLatin1String(row.key), Stored(values, row));
  });
}

void COptionsFile::loadEditors(SOptionsValues& values) const {
  CReadOnlySettings file(m_strPath);
  LoadRows(file, values, true);
}
