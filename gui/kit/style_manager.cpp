#include "kit/style_manager.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <memory>

#include "core/settings_file.h"
#include "formats/style_settings.h"
#include "kit/gui_services.h"
#include "kit/screen.h"
#include "formats/style_tables.h"

// Resource registration must stand outside any namespace.
static void InitKitQrc() { Q_INIT_RESOURCE(kit); }

namespace GUI {
namespace {

constexpr const char* kMenuContext = "HDRMainWindow";

void LogLine(const QByteArray& line) {
  std::fputs(line.constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

QString Translate(const char* text) { return QCoreApplication::translate(kMenuContext, text); }

QString ReadResource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
  QTextStream stream(&file);
  QString text = stream.readAll();
  file.close();
  return text;
}

// One channel scaled in single precision, truncated, clamped to 0..255.
int ScaleChannel(int c, float factor) {
  const float v = float(c) * factor;
  const int t = int(v);
  return t < 0 ? 0 : (t > 255 ? 255 : t);
}

// Truncated, not clamped: the theme factors are at most 1.
int ScaleTheme(int r, int g, int b, float f) {
  return (int(float(r) * f) << 16) + (int(float(g) * f) << 8) + int(float(b) * f);
}

}  // namespace

CStyleManager::CStyleManager() {
  InitKitResources();
  loadSettingsFromFile();
}

QString CStyleManager::StyleSettingsPath() { return StyleSettingsFilePath(); }

bool CStyleManager::IsSafeFontFamily(const QString& family) { return IsSafeStyleFontFamily(family); }

int CStyleManager::StyleCodeFromFolderSettings() const { return ReadStyleCode(); }

int CStyleManager::StyleColorFromFolderSettings() const { return ReadStyleColor(); }

bool CStyleManager::StyleBorderFromFolderSettings() const { return ReadStyleBorder(); }

int CStyleManager::StyleFontSizeFromFolderSettings() const { return ReadStyleFontSize(); }

QString CStyleManager::StyleFontFamilyFromFolderSettings() const { return ReadStyleFontFamily(); }

SStyleSettings CStyleManager::storedSettings() const { return ReadStyleSettings(); }

bool CStyleManager::saveStyleSettings(int code, int colour, bool rounded, int fontSizeLevel,
                                      const QString& fontFamily) {
  const QString path = StyleSettingsPath();
  bool written = QDir().mkpath(QFileInfo(path).absolutePath());
  if (written) {
    written = WriteSettingsFile(path, [&](QSettings& settings) {
      settings.setValue(QStringLiteral("stylecode"), code);
      settings.setValue(QStringLiteral("stylecolor"), colour);
      settings.setValue(QStringLiteral("styleborder"), rounded);
      settings.setValue(QStringLiteral("stylefontsize"), fontSizeLevel);
      settings.setValue(QStringLiteral("stylefontfamily"), fontFamily);
    });
  }
  if (!written) LogLine("GUI::CStyleManager::saveStyleSettings() -> Cannot write " + path.toLocal8Bit());
  m_settings = SStyleSettings{code, colour, rounded, fontSizeLevel, fontFamily};
  return written;
}

void CStyleManager::loadSettingsFromFile() { m_settings = storedSettings(); }

void CStyleManager::resetStyleSettings() {
  QFile::remove(StyleSettingsPath());
  loadSettingsFromFile();
  loadStyleSheet();
}

void CStyleManager::baseColor(int& r, int& g, int& b, bool& rounded) const {
  const int code = m_settings.iCode;
  if (code >= 0 && code < kStylePresetCount) {
    r = kStylePresets[code].iRed;
    g = kStylePresets[code].iGreen;
    b = kStylePresets[code].iBlue;
    rounded = false;
    return;
  }
  // The own colour, also for a code that only a hand-edited file can bring.
  r = (m_settings.iColor >> 16) & 0xFF;
  g = (m_settings.iColor >> 8) & 0xFF;
  b = m_settings.iColor & 0xFF;
  rounded = m_settings.bRounded;
}

QString CStyleManager::toHexColor(int r, int g, int b, float factor) {
  const int value = (ScaleChannel(r, factor) << 16) + (ScaleChannel(g, factor) << 8) + ScaleChannel(b, factor);
  return QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0'));
}

QString CStyleManager::toRgbText(int r, int g, int b, float factor) {
  return QStringLiteral("%1,%2,%3")
      .arg(ScaleChannel(r, factor))
      .arg(ScaleChannel(g, factor))
      .arg(ScaleChannel(b, factor));
}

void CStyleManager::setThemeColors(int r, int g, int b) const {
  const bool dark = (r + g + b) / 3 < 128;
  IEngineLink& engine = GuiServices().engine();
  for (const SThemeColor& t : kThemeColors) {
    if (t.iIndex == 0) {
      engine.setThemeFactor(dark ? t.fDark : t.fBright);
    } else if (t.bScaled) {
      engine.setThemeColor(t.iIndex, ScaleTheme(r, g, b, dark ? t.fDark : t.fBright));
    } else {
      engine.setThemeColor(t.iIndex, dark ? t.iDark : t.iBright);
    }
  }
}

QString CStyleManager::expandStyleColors(const QString& sheet, int r, int g, int b, bool rounded, int mask) const {
  QString result = sheet;
  const int grey = (r + g + b) / 3;
  const bool dark = grey < 128;
  for (const SPlaceholder& p : kPlaceholders) {
    if (!(mask & p.iGroup)) continue;
    const float f = dark ? p.fDark : p.fBright;
    QString value;
    switch (p.eValue) {
      case EPlaceholderValue::eScaledBase: value = toHexColor(r, g, b, f); break;
      case EPlaceholderValue::eScaledGrey: value = toHexColor(grey, grey, grey, f); break;
      case EPlaceholderValue::eGreyRgbText: value = toRgbText(grey, grey, grey, f); break;
      case EPlaceholderValue::eFixed: value = QLatin1String(dark ? p.strFirst : p.strSecond); break;
      case EPlaceholderValue::eRadius: value = QLatin1String(rounded ? p.strFirst : p.strSecond); break;
      case EPlaceholderValue::eEngineTheme: setThemeColors(r, g, b); continue;
    }
    result.replace(QLatin1String(p.strName), value, Qt::CaseSensitive);
  }
  return result;
}

QString CStyleManager::expandStyleSheet(const QString& sheet, int /*mask: every group is expanded*/) const {
  int r = 0, g = 0, b = 0;
  bool rounded = false;
  baseColor(r, g, b, rounded);
  QString result = expandStyleColors(sheet, r, g, b, rounded, kStyleMaskAll);
  const int level = m_settings.iFontSizeLevel;
  if (level >= 0 && level < kFontSizeLevels) {
    const int column = IsLargeScreen() ? 1 : 0;
    for (int i = 0; i < 4; ++i)
      result.replace(QLatin1String(kFontSizePlaceholders[i]),
                     QString::number(kFontSizes[level][i][column]) + QLatin1String("px"));
  }
  const QString family = IsSafeFontFamily(m_settings.strFontFamily) ? m_settings.strFontFamily : QString();
  result.replace(QLatin1String(kFontFamilyPlaceholder), family);
  return result;
}

QString CStyleManager::applicationStyleSheet() const {
  const QString text = ReadResource(QStringLiteral(":/styles/style_flat_tm.css"));
  if (text.isNull()) return QString();
  // Only a font-family name can bring characters outside Latin-1; they become '?'.
  return QString::fromLatin1(expandStyleSheet(text).toLatin1());
}

void CStyleManager::loadStyleSheet() {
  IMainWindowLink* link = GuiServices().pMainWindow;
  QWidget* target = link ? link->mainWindowWidget() : nullptr;
  if (!target) return;
  const QString sheet = applicationStyleSheet();
  if (!sheet.isNull()) target->setStyleSheet(sheet);
}

QString CStyleManager::menuStyleSheet() const {
  return expandStyleSheet(ReadResource(QStringLiteral(":/styles/menu.css")));
}

void CStyleManager::setMenuStyleSheet() {
  if (m_menus.pSendToMenu) m_menus.pSendToMenu->setStyleSheet(menuStyleSheet());
}

void CStyleManager::setGreenButtonStyleSheet(QPushButton* button) const {
  if (!button) return;
  const QString sheet = ReadResource(QStringLiteral(":/styles/button_solid.css"))
                            .arg(QStringLiteral("#6f8f6f"), QStringLiteral("#5f7f5f"));
  button->setStyleSheet(expandStyleSheet(sheet));
}

void CStyleManager::setRedButtonStyleSheet(QPushButton* button) const {
  if (!button) return;
  const QString sheet = ReadResource(QStringLiteral(":/styles/button_solid.css"))
                            .arg(QStringLiteral("#8f6f6f"), QStringLiteral("#7f5f5f"));
  button->setStyleSheet(expandStyleSheet(sheet));
}

void CStyleManager::setColorButtonStyleSheet(QPushButton* button, int checkedR, int checkedG, int checkedB,
                                             int hoverR, int hoverG, int hoverB, int hoverCheckedR,
                                             int hoverCheckedG, int hoverCheckedB, int normalR, int normalG,
                                             int normalB) const {
  if (!button) return;
  auto rgb = [](int r, int g, int b) { return QString::asprintf("rgb(%d, %d, %d)", r, g, b); };
  const QString sheet = ReadResource(QStringLiteral(":/styles/button_color.css"))
                            .arg(rgb(checkedR, checkedG, checkedB), rgb(hoverR, hoverG, hoverB),
                                 rgb(hoverCheckedR, hoverCheckedG, hoverCheckedB), rgb(normalR, normalG, normalB));
  button->setStyleSheet(expandStyleSheet(sheet));
}

void CStyleManager::setTintedButtonStyleSheet(QPushButton* button) const {
  if (!button) return;
  const int t = GuiServices().engine().themeColor1();
  const int tc[3] = {(t >> 16) & 0xFF, (t >> 8) & 0xFF, t & 0xFF};
  const int* k = kButtonGreen;
  int hover[3], normal[3];
  for (int i = 0; i < 3; ++i) {
    hover[i] = (20 * tc[i] + 80 * k[i]) / 100;
    normal[i] = (65 * tc[i] + 35 * k[i]) / 100;
  }
  const int* hc = kButtonGreenHoverChecked;
  setColorButtonStyleSheet(button, k[0], k[1], k[2], hover[0], hover[1], hover[2], hc[0], hc[1], hc[2], normal[0],
                           normal[1], normal[2]);
}

void CStyleManager::setStyleMenus(const SStyleMenus& menus) {
  auto connectAll = [this](const auto& actions) {
    for (QAction* a : actions)
      if (a) connect(a, &QAction::triggered, this, &CStyleManager::styleSheetActClicked, Qt::UniqueConnection);
  };
  m_menus = menus;
  connectAll(m_menus.styleActions);
  connectAll(m_menus.fontSizeActions);
  connectAll(m_menus.fontFamilyActions);
}

void CStyleManager::setupStyleSheetMenu() {
  const int code = m_settings.iCode;
  const char* label = nullptr;
  const char* icon = nullptr;
  if (code >= 0 && code < kStylePresetCount) {
    label = kStylePresets[code].strLabelKey;
    icon = kStylePresets[code].strIconName;
  } else if (code == kStyleCodeOwn) {
    label = kOwnStyleLabelKey;
    icon = kOwnStyleIconName;
  }
  if (m_menus.pStyleMenu && label) {
    m_menus.pStyleMenu->setTitle(Translate("Styles...") + QLatin1String(" (") + Translate(label) +
                                 QLatin1Char(')'));
    m_menus.pStyleMenu->setIcon(QIcon::fromTheme(QLatin1String(icon)));
  }
  for (int i = 0; i < int(m_menus.styleActions.size()); ++i) {
    QAction* a = m_menus.styleActions[i];
    const int actionCode = i < kStylePresetCount ? i : kStyleCodeOwn;
    if (a) a->setChecked(actionCode == code);
  }
  setupFontMenu();
}

void CStyleManager::setupFontMenu() {
  if (!m_menus.pFontMenu) return;
  QString title = Translate("Font...");
  if (!m_settings.strFontFamily.isEmpty())
    title += QLatin1String(" (") + m_settings.strFontFamily + QLatin1Char(')');
  m_menus.pFontMenu->setTitle(title);
}

void CStyleManager::setupFontSizeMenu() {
  const int level = m_settings.iFontSizeLevel;
  if (m_menus.pFontSizeMenu && level >= 0 && level < kFontSizeLevels)
    m_menus.pFontSizeMenu->setIcon(QIcon::fromTheme(QStringLiteral("FontSize%1").arg(level + 1)));
  for (int i = 0; i < int(m_menus.fontSizeActions.size()); ++i)
    if (QAction* a = m_menus.fontSizeActions[i]) a->setChecked(i == level);
}

void CStyleManager::styleSheetActClicked() { applyStyleChoice(sender()); }

void CStyleManager::applyStyleChoice(QObject* action) {
  const SStyleSettings stored = storedSettings();
  // Every choice starts from the stored values, the rounded flag included.
  SStyleSettings chosen = stored;
  IMainWindowLink* link = GuiServices().pMainWindow;

  for (int i = 0; i < int(m_menus.styleActions.size()); ++i) {
    if (!action || m_menus.styleActions[i] != action) continue;
    if (i < kStylePresetCount) {
      chosen.iCode = i;
      chosen.iColor = kStylePresets[i].iChosenColor;
      chosen.bRounded = false;
    } else {
      int colour = stored.iColor;
      bool rounded = stored.bRounded;
      if (link) link->runStyleSelectWindow(colour, rounded);
      chosen.iColor = colour;
      chosen.bRounded = rounded;
      if (colour != stored.iColor || rounded != stored.bRounded) chosen.iCode = kStyleCodeOwn;
    }
  }
  for (int j = 0; j < int(m_menus.fontSizeActions.size()); ++j)
    if (action && m_menus.fontSizeActions[j] == action) chosen.iFontSizeLevel = j;
  for (int s = 0; s < int(m_menus.fontFamilyActions.size()); ++s)
    if (action && m_menus.fontFamilyActions[s] == action) chosen.strFontFamily = m_menus.fontFamilies[s];

  saveStyleSettings(chosen.iCode, chosen.iColor, chosen.bRounded, chosen.iFontSizeLevel, chosen.strFontFamily);
  if (chosen == stored) return;

  setupStyleSheetMenu();
  setupFontSizeMenu();
  loadStyleSheet();
  setMenuStyleSheet();
  // The windows and docks with sheets of their own restyle themselves.
  Q_EMIT styleChanged();
}

CStyleManager& StyleManager() {
  // Never destroyed: widgets may expand sheets until the very end.
  static CStyleManager* manager = new CStyleManager();
  return *manager;
}

QString ExpandStyleSheet(const QString& sheet) { return StyleManager().expandStyleSheet(sheet); }

bool StyleColor(const QString& placeholder, QColor& colour) {
  bool ok = false;
  const uint value = ExpandStyleSheet(placeholder).toUInt(&ok, 16);
  if (ok) colour = QColor::fromRgb(value & 0xFFFFFF);
  return ok;
}

void InitKitResources() {
  static bool done = false;
  if (done) return;
  done = true;
  InitKitQrc();
}

void InitIconTheme() {
  InitKitResources();
  QStringList paths = QIcon::themeSearchPaths();
  if (!paths.contains(QStringLiteral(":/icons"))) {
    paths.prepend(QStringLiteral(":/icons"));
    QIcon::setThemeSearchPaths(paths);
  }
  QIcon::setThemeName(QStringLiteral("silk"));
}

}  // namespace GUI
