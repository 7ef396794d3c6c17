// A tool tip's body comes from the translation beside its heading; without
// one the tip keeps its empty body rather than showing a key or the heading.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "kit/tooltip.h"

namespace {

class CBodies : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* disambiguation, int) const override {
    if (QLatin1String(context) != QLatin1String("Window")) return {};
    const bool body = disambiguation && QLatin1String(disambiguation) == QLatin1String("body");
    if (QLatin1String(source) == QLatin1String("tip save"))
      return body ? QStringLiteral("Writes <b>it</b> & more") : QStringLiteral("Save");
    // Like a compiled translation, an entry without the disambiguated one
    // answers for it.
    if (QLatin1String(source) == QLatin1String("tip open")) return QStringLiteral("Open");
    return {};
  }
  bool isEmpty() const override { return false; }
};

TEST(ToolTip, BodyFromTheTranslationBesideItsHeading) {
  CBodies bodies;
  QCoreApplication::installTranslator(&bodies);
  struct SCase {
    const char* key;
    const char* tip;
  } cases[] = {
      {"tip save", "<H4><p>Save</p></H4><p>Writes &lt;b&gt;it&lt;/b&gt; &amp; more</p>"},
      {"tip open", "<H4><p>Open</p></H4><p></p>"},
      {"tip none", "<H4><p>tip none</p></H4><p></p>"},
  };
  for (const SCase& c : cases) EXPECT_EQ(GUI::ToolTip("Window", c.key).toStdString(), c.tip) << c.key;
  EXPECT_TRUE(GUI::ToolTipBody("Window", "tip open").isEmpty());
  EXPECT_TRUE(GUI::ToolTipBody("Other", "tip save").isEmpty());
  QCoreApplication::removeTranslator(&bodies);
}

}  // namespace
