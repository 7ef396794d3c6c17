// The welcome window's "always show" switch and its welcome.ini.
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "windows/welcome/welcome_window.h"

TEST(WelcomeWindow, SwitchIsTickedUntilTheUserChangesItAndResetTicksIt) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/");
  const QString file = folder + QStringLiteral("welcome.ini");
  {
    HDRWelcomeWindow window(QStringLiteral("<b>Hallo</b>"), folder, nullptr);
    EXPECT_EQ(window.objectName(), QStringLiteral("m_pWelcomeWindow"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Willkommen"));
    EXPECT_EQ(window.m_pTextBrowser->toPlainText(), QStringLiteral("Hallo"));
    EXPECT_EQ(window.m_pTextBrowser->size(), QSize(640, 670));
    EXPECT_TRUE(window.m_pTextBrowser->openExternalLinks());
    EXPECT_TRUE(window.isShowAlwaysChecked());
    EXPECT_FALSE(QFile::exists(file));  // nothing written before a click
    window.m_pShowAlwaysCheckBox->click();
    EXPECT_FALSE(window.isShowAlwaysChecked());
    EXPECT_FALSE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("ShowAlways")).toBool());
    window.show();
    window.m_pCloseButton->click();
    EXPECT_FALSE(window.isVisible());
  }
  HDRWelcomeWindow again(QString(), folder, nullptr);
  EXPECT_FALSE(again.isShowAlwaysChecked());
  again.resetShowAlways();
  EXPECT_TRUE(again.isShowAlwaysChecked());
  EXPECT_TRUE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("ShowAlways")).toBool());
}
