#pragma once
// Process-wide switches of the running program (preview mode, real-time
// mode), the chosen language code and the translator of that language. The
// language comes from the user's language file, or else from the system
// locale mapped onto the program's own language codes. Qt's own texts
// (file and print dialogs, standard buttons) come from Qt's translation of
// the same language.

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
  // The name of Qt's own translation for a program code ("qtbase_de" for
  // "de_DE"); the codes that are not ISO names map onto Qt's names.
  static QString QtTranslationName(const QString& code);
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
  // Qt's own texts in the chosen language, from Qt's translations folder
  // (empty when that translation is not installed).
  QTranslator m_qtTranslator;

 private:
  CRuntimeSettings() = default;
  bool load(QTranslator& translator, const QString& code) const;

  QString m_strTranslationsFolder = QStringLiteral("translations");
};
