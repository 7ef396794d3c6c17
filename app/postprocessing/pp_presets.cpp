// Preset files: the INI form of a post-processing preset, read and written
// through the settings class.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <iostream>

#include "core/settings_file.h"
#include "framework/catalogue.h"
#include "framework/operator_args.h"
#include "postprocessing/post_processing.h"
#include "services/app_services.h"
#include "exposure/exposure_display.h"

namespace {

// Version keys written into every preset.
constexpr int kVersionMajor = 3;
constexpr int kVersionMinor = 31;
constexpr int kVersionBuild = 4132;
constexpr int kVersionFamily = 13;

// Values a parameter row of each control kind keeps (index = kind).
constexpr int kValuesPerKind[] = {1, 2, 12, 5, 4, 2, 256};
constexpr int kParameterKeys = 16;
// The highest blend-mode number of the engine's table.
constexpr int kHighestBlendMode = 83;

const QString kUserCategory = QStringLiteral("user");

QString OperatorGroup(int i) { return QStringLiteral("Operator_%1").arg(i, 6, 10, QLatin1Char('0')); }

// Strict readers: a present value that does not parse is refused (ok false).
int ReadInt(const QSettings& s, const QString& key, bool* ok) {
  const QVariant v = s.value(key);
  *ok = true;
  if (!v.isValid()) return 0;
  bool parsed = false;
  const int r = v.toString().trimmed().toInt(&parsed);
  if (!parsed) *ok = false;
  return parsed ? r : 0;
}

uint ReadUInt(const QSettings& s, const QString& key, bool* ok) {
  const QVariant v = s.value(key);
  *ok = true;
  if (!v.isValid()) return 0;
  bool parsed = false;
  const uint r = v.toString().trimmed().toUInt(&parsed);
  if (!parsed) *ok = false;
  return parsed ? r : 0;
}

bool ReadBool(const QSettings& s, const QString& key, bool* ok) {
  const QVariant v = s.value(key);
  *ok = true;
  if (!v.isValid()) return false;
  const QString t = v.toString().trimmed().toLower();
  if (t == QLatin1String("true") || t == QLatin1String("1")) return true;
  if (t == QLatin1String("false") || t == QLatin1String("0")) return false;
  *ok = false;
  return false;
}

// The stored form of a value: value x 1000 truncated toward zero, as an
// unsigned integer. Negative values and NaN store 0, values beyond the
// unsigned range its maximum (a float outside the range has no unsigned
// conversion).
uint EncodeValue(float v) {
  const float scaled = v * 1000.0f;
  if (!(scaled > 0.0f)) return 0;
  if (scaled >= 4294967295.0f) return 4294967295u;
  return uint(scaled);
}

// The range of value j of a row of the control kind: every value is a
// fraction 0..1 except the layer row's blend-mode number and opacity (in
// percent) and the kind of a local-adjustment area (0 none, 1 positive,
// 2 negative). A preset value beyond it is held to its end.
float ControlRangeMax(int kind, int j) {
  if (kind == ePP_LAYER) return j == 0 ? float(kHighestBlendMode) : (j == 1 ? 100.0f : 1.0f);
  if (kind == ePP_GEO && j % 8 == 0) return 2.0f;
  return 1.0f;
}

bool IsKnownOperator(const QString& kernel) {
  const QByteArray name = kernel.toLatin1();
  if (MP_FindCatalogueIndex(std::string_view(name.constData(), size_t(name.size()))) < 0) return false;
  const IPostProcessingDockState* dock = AppServices().pPostProcessingDock;
  return !dock || dock->HasOperatorKernel(kernel);
}

}  // namespace

CPostProcessing::CPostProcessing() = default;
CPostProcessing::~CPostProcessing() = default;

void CPostProcessing::SetStructureDetectionParameters(int mode, float value, float w1, float w2, float w3,
                                                      float w4, bool flag, uint32_t c1, uint32_t c2, uint32_t c3,
                                                      uint32_t c4) {
  m_iStructureMode = mode;
  m_fStructureValue = value;
  m_afStructureWeights[0] = w1;
  m_afStructureWeights[1] = w2;
  m_afStructureWeights[2] = w3;
  m_afStructureWeights[3] = w4;
  m_bStructureFlag = flag;
  m_auiStructureColors[0] = c1;
  m_auiStructureColors[1] = c2;
  m_auiStructureColors[2] = c3;
  m_auiStructureColors[3] = c4;
}

QString CPostProcessing::GetTranslatedDisplayName() const {
  if (m_strCategory == kUserCategory) return m_strDisplayName;
  return QCoreApplication::translate("PPPreset", m_strDisplayName.toUtf8().constData());
}

QString CPostProcessing::GetParameterKey(int k) {
  if (k < 0 || k >= kParameterKeys) return QString();
  return QStringLiteral("Parameter_") + QString::number(k, 16);
}

namespace {

// The masks' "Maske invertieren" was once a slider from 0 to 100 % that
// inverts from 60 % up; it is a switch now. A stored fraction reads back as
// the switch it meant, so the page shows what the mask does.
void ReadMaskInvertAsSwitch(SPPOperator& op) {
  const QByteArray kernel = op.strKernel.toLatin1();
  for (const MP_Arg& a : MP_GetOperatorArgs(kernel.constData())) {
    if (a.id != "maskInvert" || a.row >= op.vParameters.size()) continue;
    SPPParameter& row = op.vParameters[a.row];
    if (row.eType == ePP_SLIDER) row.pfValues[0] = int(row.pfValues[0] + 0.4f) >= 1 ? 1.0f : 0.0f;
  }
}

}  // namespace

bool CPostProcessing::LoadPreset() {
  bool result = true;
  if (!m_bOperatorsOnly) {
    m_loadProblems.clear();
    m_vOperators.clear();
    m_iTimeStamp = 0;
    m_strDisplayName = QLatin1String("");
    m_strCategory = QLatin1String("");
    m_strSearchTag = QLatin1String("");
    m_strSearchTagTranslated = QLatin1String("");
  }
  auto problem = [&](const QString& text) {
    m_loadProblems << m_strFilePath + QStringLiteral(": ") + text;
    result = false;
  };

  if (m_strFilePath.isEmpty() || !QFileInfo(m_strFilePath).isFile()) {
    problem(QStringLiteral("file not found"));
    return false;
  }
  // The settings class keeps every parsed file in a process-wide cache and
  // reports a syntax error only while it parses, so a second read of an
  // unchanged malformed file would pass. Each read therefore parses a private
  // copy of the bytes under a new name.
  QFile source(m_strFilePath);
  QTemporaryDir copyDir;
  const QString copyPath = copyDir.filePath(QStringLiteral("preset.ini"));
  QFile copy(copyPath);
  if (!source.open(QIODevice::ReadOnly) || !copyDir.isValid() || !copy.open(QIODevice::WriteOnly)) {
    problem(QStringLiteral("file cannot be read"));
    return false;
  }
  const QByteArray bytes = source.readAll();
  const bool copied = copy.write(bytes) == bytes.size() && copy.flush();
  copy.close();
  if (!copied) {
    problem(QStringLiteral("file cannot be read"));
    return false;
  }
  CReadOnlySettings settings(copyPath);
  // Sections are parsed when first read, so a syntax error can also show up
  // only after the values were read: such a file is refused as a whole.
  const int operatorsBefore = m_vOperators.size();
  auto syntaxRefused = [&]() {
    if (settings.status() == QSettings::NoError) return false;
    m_vOperators.resize(operatorsBefore);
    if (!m_bOperatorsOnly) {
      m_iTimeStamp = 0;
      m_strDisplayName = QLatin1String("");
      m_strCategory = QLatin1String("");
      m_strSearchTag = QLatin1String("");
      m_strSearchTagTranslated = QLatin1String("");
    }
    m_loadProblems.clear();
    problem(settings.status() == QSettings::FormatError ? QStringLiteral("malformed file")
                                                        : QStringLiteral("file cannot be read"));
    return true;
  };
  if (syntaxRefused()) return false;

  bool ok = true;
  if (!m_bOperatorsOnly) {
    // Unsigned 32-bit, as the file stores it.
    m_iTimeStamp = ReadUInt(settings, QStringLiteral("TimeStamp"), &ok);
    if (!ok) problem(QStringLiteral("malformed TimeStamp"));
    m_strDisplayName = settings.value(QStringLiteral("DisplayName"), QLatin1String("")).toString();
    m_strCategory = settings.value(QStringLiteral("Category"), QLatin1String("")).toString();
    if (settings.contains(QStringLiteral("SearchTag"))) {
      m_strSearchTag = settings.value(QStringLiteral("SearchTag")).toString();
      m_strSearchTagTranslated =
          QCoreApplication::translate("PPPresetCategory", m_strSearchTag.toUtf8().constData());
    }
  }

  QStringList groups = settings.childGroups();
  groups.sort();
  for (int i = 0; i < groups.size() && groups.at(i) == OperatorGroup(i); ++i) {
    settings.beginGroup(groups.at(i));
    SPPOperator op;
    op.strKernel = settings.value(QStringLiteral("Kernel")).toString();
    if (!IsKnownOperator(op.strKernel)) {
      std::cout << m_strFilePath.toLatin1().constData()
                << " - Missing Effect: " << op.strKernel.toLatin1().constData() << std::endl;
      problem(QStringLiteral("unknown operator \"%1\" in %2 dropped").arg(op.strKernel, groups.at(i)));
      settings.endGroup();
      continue;
    }
    op.uiKernelHash = PPKernelHash(op.strKernel);
    bool all = true;
    op.eType = ReadInt(settings, QStringLiteral("eType"), &ok);
    all &= ok;
    op.bActive = ReadBool(settings, QStringLiteral("bActive"), &ok);
    all &= ok;
    op.iprecalcSmooth = ReadInt(settings, QStringLiteral("iprecalcSmooth"), &ok);
    all &= ok;
    op.bReadBWPoint = ReadBool(settings, QStringLiteral("bReadBWPoint"), &ok);
    all &= ok;
    op.bCalcBW = ReadBool(settings, QStringLiteral("bCalcBW"), &ok);
    all &= ok;
    op.bCalcGradation = ReadBool(settings, QStringLiteral("bCalcGradation"), &ok);
    all &= ok;
    if (!all) problem(QStringLiteral("malformed operator setting in %1 read as 0").arg(groups.at(i)));

    QStringList rows = settings.childGroups();
    rows.sort();
    bool hasGeometry = false;
    for (int k = 0; k < rows.size() && rows.at(k) == GetParameterKey(k); ++k) {
      settings.beginGroup(rows.at(k));
      SPPParameter row;
      row.eType = ReadInt(settings, QStringLiteral("eType"), &ok);
      if (!ok || row.eType < 0 || row.eType > ePP_GEO) {
        if (!ok)
          problem(QStringLiteral("malformed control kind in %1/%2, row dropped").arg(groups.at(i), rows.at(k)));
        settings.endGroup();
        continue;
      }
      int n = ReadInt(settings, QStringLiteral("pfValues/size"), &ok);
      if (!ok || n < 0) {
        problem(QStringLiteral("malformed value count in %1/%2").arg(groups.at(i), rows.at(k)));
        n = 0;
      }
      n = std::min(n, kValuesPerKind[row.eType]);
      for (int j = 0; j < n; ++j) {
        const QString key = QStringLiteral("pfValues/%1/uiValue").arg(j + 1);
        const uint v = ReadUInt(settings, key, &ok);
        if (!ok) {
          problem(QStringLiteral("malformed value %1/%2/%3 read as 0").arg(groups.at(i), rows.at(k), key));
          continue;
        }
        // Compared as stored: 100000 reads as a float a hair above 100.
        const float top = ControlRangeMax(row.eType, j);
        const uint topStored = uint(top * 1000.0f + 0.5f);
        if (v > topStored)
          m_loadProblems << m_strFilePath +
                                QStringLiteral(": value %1/%2/%3 = %4 beyond the control's range, held to %5")
                                    .arg(groups.at(i), rows.at(k), key)
                                    .arg(double(v) * 0.001)
                                    .arg(double(top));
        row.pfValues[size_t(j)] = v > topStored ? top : float(v) * 0.001f;
      }
      hasGeometry |= row.eType == ePP_GEO;
      op.vParameters.append(row);
      settings.endGroup();
    }
    if (!hasGeometry) {
      std::cout << op.strKernel.toLatin1().constData() << " - added missing eGEO Param" << std::endl;
      SPPParameter geo;
      geo.eType = ePP_GEO;
      op.vParameters.append(geo);
    }
    ReadMaskInvertAsSwitch(op);
    m_vOperators.append(op);
    settings.endGroup();
  }
  if (syntaxRefused()) return false;
  return result;
}

bool CPostProcessing::AppendOperatorsFromFile(const QString& path) {
  const QString kept = m_strFilePath;
  m_strFilePath = path;
  m_bOperatorsOnly = true;
  m_loadProblems.clear();
  const bool ok = LoadPreset();
  m_bOperatorsOnly = false;
  m_strFilePath = kept;
  return ok;
}

bool CPostProcessing::SavePreset(bool asUser) { return WritePresetFile(m_strFilePath, asUser); }

bool CPostProcessing::SavePresetToPath(const QString& path, bool asUser) { return WritePresetFile(path, asUser); }

bool CPostProcessing::WritePresetFile(const QString& path, bool asUser) const {
  if (path.isEmpty()) return false;
  return WriteSettingsFile(path, [&](QSettings& settings) {
    const bool newUser = asUser && m_strCategory != kUserCategory;
    const uint stamp =
        newUser ? uint(std::clamp<qint64>(QDateTime::currentSecsSinceEpoch(), 0, qint64(UINT_MAX))) : m_iTimeStamp;
    settings.setValue(QStringLiteral("TimeStamp"), stamp);
    settings.setValue(QStringLiteral("DisplayName"), m_strDisplayName);
    settings.setValue(QStringLiteral("Category"), newUser ? kUserCategory : m_strCategory);
    settings.setValue(QStringLiteral("SearchTag"), m_strSearchTag);
    settings.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
    settings.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
    settings.setValue(QStringLiteral("VersionBuild"), kVersionBuild);
    settings.setValue(QStringLiteral("VersionFamily"), kVersionFamily);
    for (int i = 0; i < m_vOperators.size(); ++i) {
      const SPPOperator& op = m_vOperators.at(i);
      settings.beginGroup(OperatorGroup(i));
      settings.setValue(QStringLiteral("Kernel"), op.strKernel);
      settings.setValue(QStringLiteral("eType"), op.eType);
      settings.setValue(QStringLiteral("bActive"), op.bActive);
      settings.setValue(QStringLiteral("iprecalcSmooth"), op.iprecalcSmooth);
      settings.setValue(QStringLiteral("bReadBWPoint"), op.bReadBWPoint);
      settings.setValue(QStringLiteral("bCalcBW"), op.bCalcBW);
      settings.setValue(QStringLiteral("bCalcGradation"), op.bCalcGradation);
      // Rows beyond the last parameter key have no place in the file.
      const int rows = std::min<int>(op.vParameters.size(), kParameterKeys);
      for (int k = 0; k < rows; ++k) {
        const SPPParameter& row = op.vParameters.at(k);
        settings.beginGroup(GetParameterKey(k));
        settings.setValue(QStringLiteral("eType"), row.eType);
        int size = 0;
        for (int j = PP_MAX_PARAMETER_VALUES - 1; j >= 0; --j)
          if (row.pfValues[size_t(j)] != 0.0f) {
            size = j + 1;
            break;
          }
        settings.setValue(QStringLiteral("pfValues/size"), size);
        for (int j = 0; j < size; ++j)
          if (row.pfValues[size_t(j)] != 0.0f)
            settings.setValue(QStringLiteral("pfValues/%1/uiValue").arg(j + 1),
                              EncodeValue(row.pfValues[size_t(j)]));
        settings.endGroup();
      }
      settings.endGroup();
    }
  });
}

int CPostProcessing::GetOperatorLayerMode(int k) const {
  if (k < 0 || k >= m_vOperators.size()) return 65535;
  const SPPOperator& op = m_vOperators.at(k);
  for (int r = op.vParameters.size() - 1; r >= 0; --r) {
    if (op.vParameters.at(r).eType != ePP_LAYER) continue;
    switch (int(op.vParameters.at(r).pfValues[0])) {
      case 0: return 0;
      case 37: return 2;
      case 38: return 3;
      case 39: return 4;
      default: return 1;
    }
  }
  return 65535;
}
