// The about window's texts: the program's own credits and licences of the
// components it uses when the translation has none (never a key), the
// homepage link in place of its placeholder or no link at all, links opened
// outside the dialog; its row builds it with the program's homepage.
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

#include "runtime/product_info.h"
#include "support/fresh_tool_services.h"
#include "windows/about/about_window.h"
#include "windows/common/window_views.h"

namespace {

QStringList Texts(const HDRAboutWindow& window) {
  QStringList texts;
  for (const QTextBrowser* b : {window.m_pVersionBrowser, window.m_pCreditsBrowser, window.m_pLicenseBrowser})
    texts << b->toHtml();
  for (const QGroupBox* g : window.findChildren<QGroupBox*>()) texts << g->title();
  texts << window.windowTitle() << window.m_pOkButton->text();
  return texts;
}

// A translation of the copyright key that writes the placeholder in lower case.
class CopyrightTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) == QLatin1String("HDRAboutWindow") &&
        QLatin1String(source) == QLatin1String("NEUTRAL About copyright text & links"))
      return QStringLiteral("<p>Copyright</p><p><a href=\"code_homepageurl\">Homepage</a></p>");
    return QString();
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

TEST(AboutWindow, CreditsTheComponentsInUseAndShowsNoKey) {
  HDRAboutWindow window(nullptr, QStringLiteral("https://example.org/vexo"));
  EXPECT_EQ(window.objectName(), QStringLiteral("about_window"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Über dieses Programm"));
  const QString version = window.m_pVersionBrowser->toPlainText();
  EXPECT_TRUE(version.startsWith(QStringLiteral("Vexo - V3.31.04132 -"))) << version.toStdString();
  EXPECT_TRUE(version.contains(QStringLiteral("Copyright")));
  EXPECT_TRUE(window.m_pVersionBrowser->toHtml().contains(QStringLiteral("href=\"https://example.org/vexo\"")));
  for (const QString& text : Texts(window))
    for (const char* key : {"NEUTRAL", "VERSION_PRO", "About ", "CODE_HOMEPAGEURL"})
      EXPECT_FALSE(text.contains(QLatin1String(key), Qt::CaseInsensitive)) << key << ": " << text.toStdString();

  const QString credits = window.m_pCreditsBrowser->toPlainText();
  const QString licences = window.m_pLicenseBrowser->toPlainText();
  for (const char* name : {"Qt", "FreeImage", "LibRaw", "libjpeg-turbo", "libtiff", "zlib", "Exiv2", "Little CMS",
                           "OpenCL ICD Loader", "FFmpeg", "Silk"}) {
    EXPECT_TRUE(credits.contains(QLatin1String(name))) << name;
    EXPECT_TRUE(licences.contains(QLatin1String(name))) << name;
  }
  EXPECT_TRUE(credits.contains(QStringLiteral("Qt ") + QLatin1String(qVersion())));  // the version in use
  EXPECT_TRUE(licences.contains(QStringLiteral("Qt: LGPL-3.0")));
  EXPECT_EQ(ProductComponents().size(), 11u);

  for (QTextBrowser* b : {window.m_pVersionBrowser, window.m_pCreditsBrowser, window.m_pLicenseBrowser}) {
    EXPECT_TRUE(b->openExternalLinks());
    EXPECT_TRUE(b->isReadOnly());
  }
  EXPECT_EQ(window.findChildren<QGroupBox*>().size(), 3);
  EXPECT_EQ(window.findChildren<QGroupBox*>().front()->width(), 760);
  window.show();
  window.m_pOkButton->click();
  EXPECT_FALSE(window.isVisible());
}

TEST(AboutWindow, HomepageLinkOnlyWhenOneIsSet) {
  {
    HDRAboutWindow window(nullptr, QString());
    EXPECT_FALSE(window.m_pVersionBrowser->toHtml().contains(QStringLiteral("<a ")));
  }
  CopyrightTranslator translator;
  QCoreApplication::installTranslator(&translator);
  {
    HDRAboutWindow window(nullptr, QStringLiteral("https://example.org"));
    EXPECT_TRUE(window.m_pVersionBrowser->toHtml().contains(QStringLiteral("href=\"https://example.org\"")));
  }
  {
    // Without a homepage the translated link goes, the rest stays.
    HDRAboutWindow window(nullptr, QString());
    EXPECT_FALSE(window.m_pVersionBrowser->toHtml().contains(QStringLiteral("<a ")));
    EXPECT_FALSE(window.m_pVersionBrowser->toPlainText().contains(QStringLiteral("Homepage")));
    EXPECT_TRUE(window.m_pVersionBrowser->toPlainText().contains(QStringLiteral("Copyright")));
  }
  QCoreApplication::removeTranslator(&translator);
}

TEST(AboutWindow, ItsRowBuildsItUnderItsIdWithTheProgramsHomepage) {
  testsupport::CFreshToolServices services(QString(), QStringLiteral("https://example.org/row"));
  SWindowViews views;
  const SToolRow row = AboutToolRow();
  const SToolWindow built = row.create({nullptr, views, services});
  const std::unique_ptr<QWidget> owned(built.widget);
  auto* window = qobject_cast<HDRAboutWindow*>(built.widget);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(built.window, window);
  EXPECT_EQ(window->objectName(), QLatin1String(row.id));
  EXPECT_TRUE(window->m_pVersionBrowser->toHtml().contains(QStringLiteral("href=\"https://example.org/row\"")));
}
