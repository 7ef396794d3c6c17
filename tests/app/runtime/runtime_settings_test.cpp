// Language choice: the language file, the system-locale map, the fallback to
// "en_GB" and to the first language that has a translation.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/home_folder.h"
#include "runtime/runtime_settings.h"

namespace {

class RuntimeSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    settings = CRuntimeSettings::Instance();
    settings->setTranslationsFolder(translations.path());
  }
  void TearDown() override { CRuntimeSettings::Destroy(); }

  // Installs the build's translation of `from` as the file of `code`.
  void addTranslation(const QString& code, const QString& from) {
#ifdef VEXO_TRANSLATIONS_DIR
    ASSERT_TRUE(QFile::copy(QStringLiteral(VEXO_TRANSLATIONS_DIR "/translation_") + from + QStringLiteral(".qm"),
                            translations.path() + QStringLiteral("/translation_") + code + QStringLiteral(".qm")));
#else
    GTEST_SKIP() << "no translations built";
#endif
  }
  void writeLanguageFile(const QString& code) {
    QDir().mkpath(home.path() + QStringLiteral("/Vexo"));
    QSettings(CRuntimeSettings::LanguageFilePath(), QSettings::IniFormat).setValue(QStringLiteral("locale"), code);
  }
  QString savedLocale() const {
    return QSettings(CRuntimeSettings::LanguageFilePath(), QSettings::IniFormat)
        .value(QStringLiteral("locale"))
        .toString();
  }

  CTemporaryHome home;
  QTemporaryDir translations;
  CRuntimeSettings* settings = nullptr;
};

}  // namespace

TEST(RuntimeSettingsMap, MapsSystemLocalesOntoTheProgramCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_AT", "de_DE"}, {"de_CH", "de_DE"}, {"en_AU", "en_GB"}, {"fr_CA", "fr_FR"},      {"es_MX", "es_ES"},
      {"ja_JP", "jp_JP"}, {"pt_BR", "pt_PT"}, {"da_DK", "dk_DK"}, {"zh_Hans_CN", "cn_CN"}, {"nb_NO", "no_NO"},
      {"se_FI", "se_SE"}, {"EN_ca", "en_GB"}, {"sv_SE", "sv_SE"}, {"en_US", "en_US"}};
  for (const auto& [system, code] : cases)
    EXPECT_EQ(CRuntimeSettings::MapSystemLocale(QLatin1String(system)), QLatin1String(code)) << system;
  EXPECT_EQ(CRuntimeSettings::SupportedLocales().size(), 17);
}

TEST_F(RuntimeSettings, SystemLocaleWithoutLanguageFile) {
  addTranslation(QStringLiteral("de_DE"), QStringLiteral("de_DE"));
  addTranslation(QStringLiteral("en_GB"), QStringLiteral("en_GB"));
  addTranslation(QStringLiteral("jp_JP"), QStringLiteral("en_GB"));
  const std::pair<const char*, const char*> cases[] = {{"de_AT", "de_DE"}, {"sv_SE", "en_GB"}, {"ja_JP", "jp_JP"}};
  for (const auto& [system, code] : cases) {
    QFile::remove(CRuntimeSettings::LanguageFilePath());
    settings->m_bRealTimeMode = false;
    settings->SelectLanguage(QLatin1String(system));
    EXPECT_EQ(settings->m_strLocale, QLatin1String(code)) << system;
    EXPECT_EQ(savedLocale(), QLatin1String(code)) << system;
    EXPECT_TRUE(settings->m_bRealTimeMode);
    EXPECT_FALSE(settings->m_bPreviewMode);  // no batch mode
  }
  EXPECT_EQ(settings->m_translator.translate("Program", "VERSION_NAME VEXO"), QStringLiteral("Vexo"));
}

TEST_F(RuntimeSettings, LanguageFileCodesAndTheFallbackToAnExistingTranslation) {
  addTranslation(QStringLiteral("fr_FR"), QStringLiteral("fr_FR"));
  addTranslation(QStringLiteral("it_IT"), QStringLiteral("en_GB"));
  // A file names Polish, which has no translation: the first code in the
  // list order that has one is used and saved.
  writeLanguageFile(QStringLiteral("pl_PL"));
  settings->SelectLanguage(QStringLiteral("de_DE"));
  EXPECT_EQ(settings->m_strLocale, QStringLiteral("fr_FR"));
  EXPECT_EQ(savedLocale(), QStringLiteral("fr_FR"));
  EXPECT_EQ(settings->m_translator.translate("SplashScreen", "Initialisiere System"),
            QStringLiteral("Initialisation du système"));
  // Lower case is no supported code: "en_GB", then its fallback.
  writeLanguageFile(QStringLiteral("de_de"));
  settings->SelectLanguage(QStringLiteral("de_DE"));
  EXPECT_EQ(settings->m_strLocale, QStringLiteral("fr_FR"));
  EXPECT_TRUE(settings->HasTranslation(QStringLiteral("it_IT")));
  EXPECT_FALSE(settings->HasTranslation(QStringLiteral("de_DE")));
}

TEST_F(RuntimeSettings, NoTranslationAtAllRunsUntranslated) {
  writeLanguageFile(QStringLiteral("it_IT"));
  settings->SelectLanguage(QStringLiteral("de_DE"));
  EXPECT_EQ(settings->m_strLocale, QStringLiteral("it_IT"));
  EXPECT_TRUE(settings->m_translator.isEmpty());
  settings->SaveLocale(QStringLiteral("xx_XX"));  // not supported: nothing changes
  EXPECT_EQ(settings->m_strLocale, QStringLiteral("it_IT"));
  EXPECT_EQ(savedLocale(), QStringLiteral("it_IT"));
}

// Qt's own dialogs and standard buttons speak the chosen language: Qt's
// translation of it is loaded beside the program's own.
TEST_F(RuntimeSettings, QtsOwnTextsFollowTheChosenLanguage) {
  const std::pair<const char*, const char*> names[] = {
      {"de_DE", "qtbase_de"}, {"fr_FR", "qtbase_fr"},    {"en_GB", "qtbase_en"}, {"jp_JP", "qtbase_ja"},
      {"dk_DK", "qtbase_da"}, {"cn_CN", "qtbase_zh_CN"}, {"se_SE", "qtbase_sv"}};
  for (const auto& [code, name] : names)
    EXPECT_EQ(CRuntimeSettings::QtTranslationName(QLatin1String(code)), QLatin1String(name)) << code;
  const std::pair<const char*, const char*> cancel[] = {{"fr_FR", "Annuler"}, {"de_DE", "Abbrechen"}};
  for (const auto& [code, word] : cancel) {
    addTranslation(QLatin1String(code), QLatin1String(code));
    writeLanguageFile(QLatin1String(code));
    settings->SelectLanguage(QStringLiteral("en_GB"));
    ASSERT_EQ(settings->m_strLocale, QLatin1String(code));
    EXPECT_EQ(settings->m_qtTranslator.translate("QPlatformTheme", "Cancel"), QString::fromUtf8(word))
        << code << ": Qt's translations (qt6-translations-l10n) are installed by scripts/setup";
  }
}
