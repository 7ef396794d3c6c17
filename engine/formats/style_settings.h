#pragma once
// The five style settings and their file "stylecode.ini" below the product
// folder of the home folder. The readers read the file anew each time and
// log the value they give; a missing file gives the defaults.

#include <QString>

namespace GUI {

struct SStyleSettings {
  int iCode;
  int iColor;  // 0xRRGGBB
  bool bRounded;
  int iFontSizeLevel;
  QString strFontFamily;
  bool operator==(const SStyleSettings&) const = default;
};

// "<home>/Vexo/stylecode.ini"
QString StyleSettingsFilePath();
// True for a family that can stand in a style sheet without changing its
// rules: no quotes, semicolons, braces, backslashes, comments or control
// characters, at most 128 characters.
bool IsSafeStyleFontFamily(const QString& family);

int ReadStyleCode();
int ReadStyleColor();
bool ReadStyleBorder();
int ReadStyleFontSize();
QString ReadStyleFontFamily();       // empty unless safe in a style sheet
SStyleSettings ReadStyleSettings();  // the five readers in order

}  // namespace GUI
