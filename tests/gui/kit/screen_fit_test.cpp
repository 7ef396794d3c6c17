// Windows stay on the screen: one larger than the available area, or held at
// a size smaller than its content, gets its content in a scroll area with
// every control still there, one reaching past an edge moves in, one that
// fits is left as it is.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "kit/screen_fit.h"

namespace {

class ScreenFit : public ::testing::Test {
 protected:
  void SetUp() override { qApp->installEventFilter(&fit); }
  void TearDown() override { qApp->removeEventFilter(&fit); }
  QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
  GUI::CScreenFit fit;
};

TEST_F(ScreenFit, ALargeWindowScrollsInsideTheScreenAndKeepsItsControls) {
  const QRect screen = available();
  QDialog dialog;
  auto* column = new QVBoxLayout(&dialog);
  auto* big = new QLabel(QStringLiteral("content"), &dialog);
  big->setFixedSize(screen.width() + 500, screen.height() + 400);
  column->addWidget(big);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  column->addWidget(ok);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
      << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height();
  auto* area = dialog.findChild<QScrollArea*>(QStringLiteral("screen_fit_scroll"));
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->isAncestorOf(ok));
  area->ensureWidgetVisible(ok);
  QApplication::processEvents();
  EXPECT_FALSE(ok->visibleRegion().isEmpty()) << "the OK button can be scrolled to";
  // A second show keeps the one scroll area.
  dialog.hide();
  dialog.show();
  EXPECT_EQ(dialog.findChildren<QScrollArea*>().size(), 1);
}

// A window held at a size its content does not fit into (a fixed size taken
// from the screen, say) would cut its controls at its edge: they scroll.
TEST_F(ScreenFit, AFixedSizeSmallerThanTheContentScrollsTheContent) {
  QDialog dialog;
  dialog.setFixedSize(300, 200);
  auto* column = new QVBoxLayout(&dialog);
  auto* wide = new QLabel(QStringLiteral("content"), &dialog);
  wide->setFixedSize(500, 150);
  column->addWidget(wide);
  auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
  column->addWidget(close);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.size(), QSize(300, 200));
  auto* area = dialog.findChild<QScrollArea*>(QStringLiteral("screen_fit_scroll"));
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(area->isAncestorOf(close));
  area->ensureWidgetVisible(close);
  QApplication::processEvents();
  EXPECT_FALSE(close->visibleRegion().isEmpty()) << "the Close button can be scrolled to";
}

TEST_F(ScreenFit, AWindowPastTheEdgeMovesInAndOneThatFitsStays) {
  const QRect screen = available();
  QDialog outside;
  outside.setFixedSize(300, 200);
  outside.move(screen.right() - 100, screen.bottom() - 50);
  outside.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&outside));
  EXPECT_TRUE(screen.contains(outside.frameGeometry()));
  EXPECT_EQ(outside.size(), QSize(300, 200));

  QDialog inside;
  auto* column = new QVBoxLayout(&inside);
  column->addWidget(new QLabel(QStringLiteral("small"), &inside));
  inside.move(screen.topLeft() + QPoint(20, 20));
  inside.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&inside));
  EXPECT_EQ(inside.findChild<QScrollArea*>(), nullptr);
  EXPECT_EQ(inside.pos(), screen.topLeft() + QPoint(20, 20));
}

}  // namespace
