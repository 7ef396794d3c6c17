// The statistic window shows the page built at each show.
#include <QPushButton>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "windows/statistic/statistic_window.h"

TEST(StatisticWindow, RebuildsThePageAtEveryShow) {
  int builds = 0;
  HDRStatisticWindow window(nullptr, [&builds] { return QStringLiteral("<b>page %1</b>").arg(++builds); });
  EXPECT_EQ(window.objectName(), QStringLiteral("statistic_window"));
  window.show();
  EXPECT_TRUE(window.m_pTextBrowser->toPlainText().contains(QStringLiteral("page 1")));
  window.m_pExitButton->click();
  EXPECT_FALSE(window.isVisible());
  window.show();
  EXPECT_TRUE(window.m_pTextBrowser->toPlainText().contains(QStringLiteral("page 2")));
  window.hide();
  EXPECT_EQ(window.m_pTextBrowser->size(), QSize(600, 600));
}
