#pragma once
// Process-wide switches of the running program (preview mode, real-time
// mode), the chosen language code and the translator of that language. The
// language comes from the user's language file, or else from the system
// locale mapped onto the program's own language codes.

#include <QString>
#include <QStringList>
#include <QTranslator>

class CRuntimeSettings {
 public:
  static CRuntimeSettings* Instance();
  static void Destroy();

  // The supported codes in the order of the fallback search.
  static const QStringList& SupportedLocales();
  // The system locale name ("de_AT") mapped onto a program code (or left).
  static QString MapSystemLocale(const QString& systemLocale);
  // home/Vexo/language.ini
  static QString LanguageFilePath();

  // Chooses and loads the language (from the system locale given, by
  // default the running system's) and resets both switches.
  void SelectLanguage();
  void SelectLanguage(const QString& systemLocale);
  // True when the code's translation file translates the program's name.
  bool HasTranslation(const QString& code) const;
  // Writes a supported code into the language file; others are ignored.
  void SaveLocale(const QString& code);

  // The folder of the translation files (default: "translations" in the
  // working folder).
  void setTranslationsFolder(const QString& folder) { m_strTranslationsFolder = folder; }
  QString translationsFolder() const { return m_strTranslationsFolder; }

  bool m_bPreviewMode = true;
  bool m_bRealTimeMode = true;
  QString m_strLocale;
  QTranslator m_translator;

 private:
  CRuntimeSettings() = default;
  bool load(QTranslator& translator, const QString& code) const;

  QString m_strTranslationsFolder = QStringLiteral("translations");
};
