// The about window's texts: the keys without a translation, the homepage
// link in place of its placeholder, links opened outside the dialog.
#include <QGroupBox>
#include <QPushButton>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "windows/about_window.h"

TEST(AboutWindow, ShowsKeysAndVersionAndOpensLinksOutside) {
  HDRAboutWindow window(nullptr, QStringLiteral("https://example.org"));
  EXPECT_EQ(window.objectName(), QStringLiteral("about_window"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Über dieses Programm"));
  EXPECT_TRUE(window.m_pVersionBrowser->toPlainText().contains(QStringLiteral("V3.31.04132")));
  EXPECT_EQ(window.m_pCreditsBrowser->toPlainText(), QStringLiteral("About credits Liste NEUTRAL"));
  EXPECT_EQ(window.m_pLicenseBrowser->toPlainText(), QStringLiteral("About License Liste"));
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
