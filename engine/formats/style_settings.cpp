#include "formats/style_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <memory>

#include "formats/style_tables.h"

namespace GUI {
namespace {

constexpr const char* kProductFolder = "Vexo";
constexpr const char* kStyleFile = "stylecode.ini";

void LogLine(const QByteArray& line) {
  std::fputs(line.constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Opens the file when it exists; a missing file gives the defaults.
bool OpenStyleFile(std::unique_ptr<QSettings>& settings) {
  const QString path = StyleSettingsFilePath();
  if (!QFileInfo::exists(path)) return false;
  settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
  return true;
}

// A present value that does not convert or lies outside its range falls back
// to the no-file default; a missing key gives 0 (false, empty).
int ReadInt(const char* key, int fallback, int lo, int hi, bool& fromFile) {
  std::unique_ptr<QSettings> settings;
  fromFile = OpenStyleFile(settings);
  if (!fromFile) return fallback;
  const QVariant v = settings->value(QLatin1String(key));
  if (!v.isValid()) return 0;
  bool ok = false;
  const int value = v.toString().trimmed().toInt(&ok, 10);
  if (!ok || value < lo || value > hi) return fallback;
  return value;
}

bool IsValidStyleCode(int code) { return (code >= 0 && code < kStylePresetCount) || code == kStyleCodeOwn; }

}  // namespace

QString StyleSettingsFilePath() {
  return QDir::homePath() + QLatin1Char('/') + QLatin1String(kProductFolder) + QLatin1Char('/') +
         QLatin1String(kStyleFile);
}

bool IsSafeStyleFontFamily(const QString& family) {
  if (family.size() > 128) return false;
  if (family.contains(QLatin1String("/*")) || family.contains(QLatin1String("*/"))) return false;
  for (const QChar c : family) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7F) return false;
    switch (u) {
      case '"':
      case '\'':
      case ';':
      case '{':
      case '}':
      case '\\':
      case '<':
      case '>': return false;
      default: break;
    }
  }
  return true;
}

int ReadStyleCode() {
  bool fromFile = false;
  int code = ReadInt("stylecode", kDefaultStyleCode, 0, kStyleCodeOwn, fromFile);
  if (!IsValidStyleCode(code)) code = kDefaultStyleCode;
  LogLine(QByteArray("StyleCodeFromFolderSettings: ") + QByteArray::number(code));
  return code;
}

int ReadStyleColor() {
  bool fromFile = false;
  const int colour = ReadInt("stylecolor", kDefaultStyleColor, 0, 0xFFFFFF, fromFile);
  LogLine(QByteArray("StyleColorFromFolderSettings: ") + QByteArray::number(colour, 16));
  return colour;
}

bool ReadStyleBorder() {
  bool rounded = kDefaultStyleBorder;
  std::unique_ptr<QSettings> settings;
  if (OpenStyleFile(settings)) {
    const QString text = settings->value(QStringLiteral("styleborder")).toString().trimmed().toLower();
    rounded = (text == QLatin1String("true") || text == QLatin1String("1"));
  }
  LogLine(QByteArray("StyleBorderFromFolderSettings: ") + QByteArray::number(rounded ? 1 : 0));
  return rounded;
}

int ReadStyleFontSize() {
  bool fromFile = false;
  const int level = ReadInt("stylefontsize", kDefaultFontSizeLevel, 0, kFontSizeLevels - 1, fromFile);
  LogLine(QByteArray("StyleFontSizeFromFolderSettings: ") + QByteArray::number(level));
  return level;
}

QString ReadStyleFontFamily() {
  QString family;
  std::unique_ptr<QSettings> settings;
  if (OpenStyleFile(settings)) {
    const QVariant v = settings->value(QStringLiteral("stylefontfamily"));
    // The settings class reads an unquoted value with commas as a list.
    family = v.typeId() == QMetaType::QStringList ? v.toStringList().join(QStringLiteral(", ")) : v.toString();
    if (!IsSafeStyleFontFamily(family)) family.clear();
  }
  LogLine(QByteArray("StyleFontFamilyFromFolderSettings: ") + family.toLocal8Bit());
  return family;
}

SStyleSettings ReadStyleSettings() {
  SStyleSettings s;
  s.iCode = ReadStyleCode();
  s.iColor = ReadStyleColor();
  s.bRounded = ReadStyleBorder();
  s.iFontSizeLevel = ReadStyleFontSize();
  s.strFontFamily = ReadStyleFontFamily();
  return s;
}

}  // namespace GUI
