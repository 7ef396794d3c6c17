#pragma once
// The style system: the five style settings and their file "stylecode.ini",
// the expansion of STYLE_ placeholders, the application, menu and button
// sheets, the style menus and the apply slot. The main window owns the menus
// and actions and registers them here. After an effective change the manager
// restyles the menus, the application sheet and the menu sheet and announces
// the change (styleChanged); windows and docks with sheets of their own
// restyle themselves on that signal.

#include <QColor>
#include <QObject>
#include <QString>

#include <array>

#include "formats/style_settings.h"

class QAction;
class QMenu;
class QPushButton;

namespace GUI {

// Menus and actions of the main window that show the style.
struct SStyleMenus {
  QMenu* pStyleMenu = nullptr;
  QMenu* pFontMenu = nullptr;
  QMenu* pFontSizeMenu = nullptr;
  QMenu* pSendToMenu = nullptr;
  std::array<QAction*, 13> styleActions{};        // codes 0..11, then 99
  std::array<QAction*, 5> fontSizeActions{};      // levels 0..4
  std::array<QAction*, 100> fontFamilyActions{};  // slot 0: the default font
  std::array<QString, 100> fontFamilies{};
};

class CStyleManager : public QObject {
  Q_OBJECT

 public:
  // Reads the stored settings (the defaults when the file does not exist).
  CStyleManager();

  // "<home>/Vexo/stylecode.ini"
  static QString StyleSettingsPath();
  // True for a family that can stand in a style sheet without changing its
  // rules: no quotes, semicolons, braces, backslashes, comments or control
  // characters, at most 128 characters.
  static bool IsSafeFontFamily(const QString& family);

  // Readers: read the file anew, log the value, never touch the members.
  int StyleCodeFromFolderSettings() const;
  int StyleColorFromFolderSettings() const;
  bool StyleBorderFromFolderSettings() const;
  int StyleFontSizeFromFolderSettings() const;
  QString StyleFontFamilyFromFolderSettings() const;
  SStyleSettings storedSettings() const;  // the five readers in order

  // Writes all five keys, then sets the members. False when the file could
  // not be written (the members take the values all the same).
  bool saveStyleSettings(int code, int colour, bool rounded, int fontSizeLevel, const QString& fontFamily);
  // Members from the file (main-window construction and interface reset).
  void loadSettingsFromFile();
  // Deletes the file and takes the no-file defaults, then reloads the sheet.
  void resetStyleSettings();
  const SStyleSettings& settings() const { return m_settings; }

  // Expansion. The mask is accepted for callers' sake; every group is expanded.
  QString expandStyleSheet(const QString& sheet, int mask = 0x7FFFFFFF) const;
  QString expandStyleColors(const QString& sheet, int r, int g, int b, bool rounded, int mask) const;
  static QString toHexColor(int r, int g, int b, float factor);
  static QString toRgbText(int r, int g, int b, float factor);

  // Sheets.
  QString applicationStyleSheet() const;  // expanded, Latin-1 safe; null when the resource is missing
  void loadStyleSheet();                  // sets it on the main window
  QString menuStyleSheet() const;
  void setMenuStyleSheet();
  void setGreenButtonStyleSheet(QPushButton* button) const;
  void setRedButtonStyleSheet(QPushButton* button) const;
  void setColorButtonStyleSheet(QPushButton* button, int checkedR, int checkedG, int checkedB, int hoverR,
                                int hoverG, int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB,
                                int normalR, int normalG, int normalB) const;
  void setTintedButtonStyleSheet(QPushButton* button) const;

  // Menus.
  void setStyleMenus(const SStyleMenus& menus);  // connects every action to the apply slot
  void setupStyleSheetMenu();
  void setupFontMenu();
  void setupFontSizeMenu();

  // Applies the choice of one of the registered actions.
  void applyStyleChoice(QObject* action);

 Q_SIGNALS:
  // An effective style change, after the application and menu sheets.
  void styleChanged();

 public Q_SLOTS:
  void styleSheetActClicked();

 private:
  void baseColor(int& r, int& g, int& b, bool& rounded) const;
  void setThemeColors(int r, int g, int b) const;

  SStyleSettings m_settings;
  SStyleMenus m_menus;
};

// The one style manager of the program, created on first use.
CStyleManager& StyleManager();
// Shorthand for StyleManager().expandStyleSheet(sheet).
QString ExpandStyleSheet(const QString& sheet);
// Parses an expanded colour placeholder (six hex digits); false when it is none.
bool StyleColor(const QString& placeholder, QColor& colour);

// Registers the kit's resources and the icon theme "silk".
void InitKitResources();
void InitIconTheme();

}  // namespace GUI
