#include "runtime/runtime_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

#include <array>
#include <iostream>

#include "core/parameters.h"
#include "util/desktop_utils.h"
#include "core/settings_file.h"

namespace {
CRuntimeSettings* g_pRuntimeSettings = nullptr;

struct SLocalePair {
  const char* system;
  const char* code;
};
// Applied pair by pair, in order, to the system locale name.
constexpr std::array<SLocalePair, 105> kSystemLocaleMap{
    {{"de_AT", "de_DE"},      {"de_CH", "de_DE"}, {"de_LU", "de_DE"}, {"de_LI", "de_DE"}, {"en_AU", "en_GB"},
     {"en_BZ", "en_GB"},      {"en_CA", "en_GB"}, {"en_CB", "en_GB"}, {"en_IN", "en_GB"}, {"en_IE", "en_GB"},
     {"en_JM", "en_GB"},      {"en_NZ", "en_GB"}, {"en_PH", "en_GB"}, {"en_ZA", "en_GB"}, {"en_TT", "en_GB"},
     {"fr_BE", "fr_FR"},      {"fr_BF", "fr_FR"}, {"fr_BI", "fr_FR"}, {"fr_BJ", "fr_FR"}, {"fr_BL", "fr_FR"},
     {"fr_CA", "fr_FR"},      {"fr_CD", "fr_FR"}, {"fr_CF", "fr_FR"}, {"fr_CG", "fr_FR"}, {"fr_CH", "fr_FR"},
     {"fr_DJ", "fr_FR"},      {"fr_DZ", "fr_FR"}, {"fr_GA", "fr_FR"}, {"fr_GF", "fr_FR"}, {"fr_GN", "fr_FR"},
     {"fr_GP", "fr_FR"},      {"fr_GQ", "fr_FR"}, {"fr_HT", "fr_FR"}, {"fr_KM", "fr_FR"}, {"fr_LU", "fr_FR"},
     {"fr_MA", "fr_FR"},      {"fr_MC", "fr_FR"}, {"fr_MF", "fr_FR"}, {"fr_MG", "fr_FR"}, {"fr_ML", "fr_FR"},
     {"fr_MQ", "fr_FR"},      {"fr_MR", "fr_FR"}, {"fr_MU", "fr_FR"}, {"fr_NC", "fr_FR"}, {"fr_NE", "fr_FR"},
     {"fr_PF", "fr_FR"},      {"fr_PM", "fr_FR"}, {"fr_RE", "fr_FR"}, {"fr_RW", "fr_FR"}, {"fr_SC", "fr_FR"},
     {"fr_SN", "fr_FR"},      {"fr_SY", "fr_FR"}, {"fr_TD", "fr_FR"}, {"fr_TG", "fr_FR"}, {"fr_TN", "fr_FR"},
     {"fr_VU", "fr_FR"},      {"fr_WF", "fr_FR"}, {"fr_YT", "fr_FR"}, {"es_AR", "es_ES"}, {"es_BO", "es_ES"},
     {"es_CL", "es_ES"},      {"es_CO", "es_ES"}, {"es_CR", "es_ES"}, {"es_DE", "es_ES"}, {"es_EC", "es_ES"},
     {"es_GT", "es_ES"},      {"es_HN", "es_ES"}, {"es_MX", "es_ES"}, {"es_NI", "es_ES"}, {"es_PA", "es_ES"},
     {"es_PE", "es_ES"},      {"es_PR", "es_ES"}, {"es_PY", "es_ES"}, {"es_SV", "es_ES"}, {"es_US", "es_ES"},
     {"es_UY", "es_ES"},      {"es_VE", "es_ES"}, {"it_CH", "it_IT"}, {"ja_JP", "jp_JP"}, {"pt_AO", "pt_PT"},
     {"pt_BR", "pt_PT"},      {"pt_CH", "pt_PT"}, {"pt_CV", "pt_PT"}, {"pt_GQ", "pt_PT"}, {"pt_GW", "pt_PT"},
     {"pt_LU", "pt_PT"},      {"pt_MO", "pt_PT"}, {"pt_MZ", "pt_PT"}, {"pt_ST", "pt_PT"}, {"pt_TL", "pt_PT"},
     {"nl_AW", "nl_NL"},      {"nl_BE", "nl_NL"}, {"nl_BQ", "nl_NL"}, {"nl_CW", "nl_NL"}, {"nl_SR", "nl_NL"},
     {"nl_SX", "nl_NL"},      {"da_DK", "dk_DK"}, {"da_GL", "dk_DK"}, {"ii_CN", "cn_CN"}, {"yue_Hans_CN", "cn_CN"},
     {"zh_Hans_CN", "cn_CN"}, {"se_FI", "se_SE"}, {"se_NO", "se_SE"}, {"nb_NO", "no_NO"}, {"nb_SJ", "no_NO"}}};

const char* const kProgramContext = "Program";
}  // namespace

CRuntimeSettings* CRuntimeSettings::Instance() {
  if (!g_pRuntimeSettings) g_pRuntimeSettings = new CRuntimeSettings;
  return g_pRuntimeSettings;
}

void CRuntimeSettings::Destroy() {
  delete g_pRuntimeSettings;
  g_pRuntimeSettings = nullptr;
}

const QStringList& CRuntimeSettings::SupportedLocales() {
  static const QStringList codes{QStringLiteral("de_DE"), QStringLiteral("en_GB"), QStringLiteral("en_US"),
                                 QStringLiteral("fr_FR"), QStringLiteral("it_IT"), QStringLiteral("es_ES"),
                                 QStringLiteral("jp_JP"), QStringLiteral("ru_RU"), QStringLiteral("pl_PL"),
                                 QStringLiteral("pt_PT"), QStringLiteral("nl_NL"), QStringLiteral("dk_DK"),
                                 QStringLiteral("cn_CN"), QStringLiteral("in_IN"), QStringLiteral("no_NO"),
                                 QStringLiteral("se_SE"), QStringLiteral("fi_FI")};
  return codes;
}

QString CRuntimeSettings::MapSystemLocale(const QString& systemLocale) {
  QString code = systemLocale;
  for (const SLocalePair& p : kSystemLocaleMap)
    code.replace(QLatin1String(p.system), QLatin1String(p.code), Qt::CaseInsensitive);
  return code;
}

QString CRuntimeSettings::LanguageFilePath() { return UserFolderPath() + QStringLiteral("language.ini"); }

bool CRuntimeSettings::load(QTranslator& translator, const QString& code) const {
  return translator.load(QStringLiteral("translation_") + code, m_strTranslationsFolder);
}

bool CRuntimeSettings::HasTranslation(const QString& code) const {
  QTranslator probe;
  return load(probe, code) && !probe.translate(kProgramContext, "VERSION_NAME VEXO").isEmpty();
}

QString CRuntimeSettings::QtTranslationName(const QString& code) {
  static const SLocalePair kQtNames[] = {{"jp_JP", "ja"}, {"dk_DK", "da"}, {"cn_CN", "zh_CN"},
                                         {"se_SE", "sv"}, {"no_NO", "nb"}, {"in_IN", "hi"}};
  for (const SLocalePair& p : kQtNames)
    if (code == QLatin1String(p.system)) return QStringLiteral("qtbase_") + QLatin1String(p.code);
  return QStringLiteral("qtbase_") + code.section(QLatin1Char('_'), 0, 0);
}

void CRuntimeSettings::SelectLanguage() { SelectLanguage(QLocale::system().name()); }

void CRuntimeSettings::SelectLanguage(const QString& systemLocale) {
  m_bPreviewMode = MP_UI_GetBatchMode() != 0;
  m_bRealTimeMode = true;
  QString code;
  if (QFileInfo::exists(LanguageFilePath()))
    code = CReadOnlySettings(LanguageFilePath()).value(QStringLiteral("locale")).toString();
  else code = MapSystemLocale(systemLocale);
  if (!SupportedLocales().contains(code)) code = QStringLiteral("en_GB");
  load(m_translator, code);
  if (m_translator.translate(kProgramContext, "VERSION_NAME_NEUTRAL VEXO").isEmpty()) {
    for (const QString& candidate : SupportedLocales()) {
      if (!HasTranslation(candidate)) continue;
      code = candidate;
      load(m_translator, code);
      break;
    }
  }
  if (!m_qtTranslator.load(QtTranslationName(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    std::cout << "Qt translation not installed: " << QtTranslationName(code).toStdString() << std::endl;
  std::cout << "Selected Locale: " << code.toLocal8Bit().constData() << std::endl;
  SaveLocale(code);
}

void CRuntimeSettings::SaveLocale(const QString& code) {
  if (!SupportedLocales().contains(code)) return;
  UpdateSettingsFile(LanguageFilePath(), [&](QSettings& s) { s.setValue(QStringLiteral("locale"), code); });
  m_strLocale = code;
}
