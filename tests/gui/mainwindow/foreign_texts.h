#pragma once
// What an English or French window must not show: German words and texts
// that read as a developer's identifier. The German words are those of the
// program's German texts (its source strings and the German translation)
// that no English or French translation uses, so a word both languages
// share ("Film", "Variation") never counts.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace mwtest {

class CForeignTexts {
 public:
  // Reads translation_de_DE.ts, translation_en_GB.ts and translation_fr_FR.ts
  // of the folder; false when one cannot be read.
  bool load(const QString& tsFolder) {
    QSet<QString> german, others;
    for (const char* language : {"de_DE", "en_GB", "fr_FR"}) {
      QFile file(tsFolder + QStringLiteral("/translation_") + QLatin1String(language) + QStringLiteral(".ts"));
      if (!file.open(QIODevice::ReadOnly)) return false;
      const bool isGerman = QLatin1String(language) == QLatin1String("de_DE");
      QXmlStreamReader xml(&file);
      while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const bool source = xml.name() == QLatin1String("source");
        if (!source && xml.name() != QLatin1String("translation")) continue;
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        // The sources are the program's German texts (or keys, which the
        // key check catches); every language file holds them alike.
        if (isGerman) Words(text, german);
        else if (!source) Words(text, others);
      }
      if (xml.hasError()) return false;
    }
    m_german = german - others;
    // Names, the same in every language.
    for (const char* name : {"google"}) m_german.remove(QLatin1String(name));
    return !m_german.isEmpty();
  }

  // The German words of a shown text, in order.
  QStringList germanWords(const QString& shown) const {
    QStringList found;
    static const QRegularExpression word(QStringLiteral("[A-Za-zÄÖÜäöüß]{3,}"));
    for (auto it = word.globalMatch(WithoutPaths(Plain(shown))); it.hasNext();) {
      const QString w = it.next().captured(0);
      if (m_german.contains(w.toLower())) found << w;
    }
    return found;
  }

  // A text that reads as an identifier: upper case joined by underscores
  // (VERSION_NAME), a dotted key (menu.file.open), a camel-case name with a
  // bracketed code ("PatchMethodMetric … (SRpmal)") or a placeholder word.
  static bool looksLikeIdentifier(const QString& shown) {
    static const QRegularExpression forms(
        QStringLiteral("\\b[A-Z][A-Z0-9]+_[A-Z0-9_]+\\b"
                       "|\\b[a-z]+[A-Za-z]*\\.[a-z]+[A-Za-z]*\\.[a-z]+[A-Za-z]*\\b"
                       "|\\b[A-Z][a-z]+[A-Z][a-z]+[A-Z]\\w*\\b"
                       "|\\(\\s*[A-Z]{2,3}[a-z]{2,}\\d*(\\s*,\\s*[A-Z]{2,3}[a-z]{2,}\\d*)*\\s*\\)"
                       "|\\b(UNDEFINED|TODO|FIXME|NULL)\\b"));
    return forms.match(WithoutPaths(Plain(shown))).hasMatch();
  }

  int size() const { return int(m_german.size()); }

  static QString Plain(QString text) {
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.remove(QRegularExpression(QStringLiteral("&(?=\\w)")));  // mnemonics
    return text.trimmed();
  }

 private:
  // File and folder paths are the user's (or the test's temporary folder).
  static QString WithoutPaths(QString text) {
    static const QRegularExpression path(QStringLiteral("(?:[A-Za-z]:)?[/\\\\][^\\s<]*"));
    return text.remove(path);
  }
  static void Words(const QString& text, QSet<QString>& into) {
    static const QRegularExpression word(QStringLiteral("[A-Za-zÄÖÜäöüß]{3,}"));
    for (auto it = word.globalMatch(Plain(text)); it.hasNext();) into.insert(it.next().captured(0).toLower());
  }

  QSet<QString> m_german;
};

}  // namespace mwtest
