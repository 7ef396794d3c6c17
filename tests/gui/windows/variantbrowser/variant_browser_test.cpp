// The variant browser as a window: its layout, its twelve shortcuts from the
// shortcut manager, and a shown browser driven by the mouse and keys
// (hover, reference click, right-button compare, wheel, drag, removal,
// compress, reset, double click) and closed every way it can be.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "kit/screen.h"
#include "windows/common/shortcut_manager.h"
#include "windows/variantbrowser/variant_browser.h"

namespace {

constexpr int kPreviews = 6;
// Larger than their cells, so the view can zoom in.
constexpr int kPw = 480, kPh = 270;

QColor SlotColour(int slot) { return QColor::fromHsv(slot * 60, 255, 220); }

class VariantBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    images.resize(kPreviews);
    for (int i = 0; i < kPreviews; ++i) {
      const QColor c = SlotColour(i);
      images[size_t(i)].resize(size_t(kPw) * kPh * 3);
      for (size_t p = 0; p < size_t(kPw) * kPh; ++p) {
        images[size_t(i)][p * 3] = uchar(c.red());
        images[size_t(i)][p * 3 + 1] = uchar(c.green());
        images[size_t(i)][p * 3 + 2] = uchar(c.blue());
      }
    }
  }
  void load(HDRAlgorithmBrowser& b) {
    b.setPreviewAmount(kPreviews);
    QStringList names;
    for (int i = 0; i < kPreviews; ++i) {
      b.setPreviewImage(images[size_t(i)].data(), i, kPw, kPh);
      names << QStringLiteral("Variante %1").arg(i);
    }
    b.setPreviewNames(names);
  }
  // The centre of a slot's cell in the view (3 x 2 cells for six previews).
  static QPoint cellCentre(const HDRAlgorithmBrowser& b, int slot) {
    return {b.m_iViewWidth / 3 * (slot % 3) + b.m_iViewWidth / 6,
            b.m_iViewHeight / 2 * (slot / 3) + b.m_iViewHeight / 4};
  }
  static QColor shownAt(const HDRAlgorithmBrowser& b, QPoint at) {
    return b.m_pViewLabel->pixmap().toImage().pixelColor(at);
  }
  static bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 &&
           std::abs(a.blue() - b.blue()) < 8;
  }
  std::vector<std::vector<uchar>> images;
};

TEST_F(VariantBrowserTest, LayoutTitleButtonsHintAndView) {
  HDRAlgorithmBrowser b(nullptr);
  EXPECT_EQ(b.objectName(), QStringLiteral("HDRalgorithmbrowser"));
  EXPECT_EQ(b.windowTitle(), QStringLiteral("Varianten-Browser"));
  struct SButton {
    QPushButton* button;
    const char *text, *tip;
  } const buttons[] = {
      {b.m_pCompressButton, "Komprimieren", "tooltip VariantenBrowser komprimieren"},
      {b.m_pResetButton, "Zurücksetzen", "tooltip VariantenBrowser zurücksetzen"},
      {b.m_pExitButton, "Browser schließen", "tooltip VariantenBrowser schließen"},
  };
  const QSize size = GUI::IsLargeScreen() ? QSize(156, 42) : QSize(106, 34);
  for (const SButton& s : buttons) {
    ASSERT_NE(s.button, nullptr) << s.text;
    EXPECT_EQ(s.button->text(), QString::fromUtf8(s.text));
    EXPECT_EQ(
        s.button->toolTip(),
        QStringLiteral("<H4><p>%1</p></H4><p>%2</p>").arg(QString::fromUtf8(s.text), QString::fromUtf8(s.tip)));
    EXPECT_EQ(s.button->minimumSize(), size);
    EXPECT_EQ(s.button->maximumSize(), size);
  }
  bool hint = false;
  for (QLabel* l : b.findChildren<QLabel*>())
    hint = hint || l->text() == QStringLiteral("Taste [Entf] zum Entfernen einer Variante");
  EXPECT_TRUE(hint);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  int w = 0, h = 0;
  GUI::FitWideView(screen.width(), screen.height(), 0.9f, &w, &h);
  EXPECT_EQ(b.m_iViewWidth, w);
  EXPECT_EQ(b.m_iViewHeight, h);
  EXPECT_EQ(b.m_pScrollArea->size(), QSize(w, h));
  EXPECT_EQ(b.m_pScrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(b.m_iSelectedIndex, 0);
  EXPECT_FLOAT_EQ(b.m_fFramePeriodMs, 1.0f);
}

TEST_F(VariantBrowserTest, TwelveShortcutsFromTheManagerReachTheirActions) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("shortcuts.ini"));
  const char* keys[][2] = {{"zoomIn", "Qt::Key_Plus"},
                           {"zoomOut", "Qt::Key_Minus"},
                           {"moveLeft", "Left"},
                           {"moveRight", "Right"},
                           {"moveUp", "Up"},
                           {"moveDown", "Down"},
                           {"toStart", "Home"},
                           {"select", "Return"},
                           {"delete", "Del"},
                           {"compress", "K"},
                           {"reset", "R"}};
  {
    QSettings ini(file, QSettings::IniFormat);
    for (const auto& k : keys) ini.setValue(QStringLiteral("HDRAlgorithmBrowser/%1").arg(k[0]), k[1]);
    ini.setValue(QStringLiteral("HistoryViewer/toCenter"), QStringLiteral("C"));  // another category
  }
  HDRAlgorithmBrowser b(nullptr);
  b.setShortcuts(nullptr);
  EXPECT_EQ(b.shortcut(QStringLiteral("zoomIn")), nullptr);
  CShortcutManager manager(file);
  b.setShortcuts(&manager);
  for (const auto& k : keys) {
    QShortcut* s = b.shortcut(QLatin1String(k[0]));
    ASSERT_NE(s, nullptr) << k[0];
    EXPECT_EQ(s->parent(), &b);
    EXPECT_EQ(s->context(), Qt::WindowShortcut);
    EXPECT_EQ(manager.GetKeySequenceCount(QStringLiteral("HDRAlgorithmBrowser"), QLatin1String(k[0])), 1) << k[0];
  }
  // No key for toCenter: no shortcut, the others work.
  EXPECT_EQ(b.shortcut(QStringLiteral("toCenter")), nullptr);
  EXPECT_EQ(b.shortcut(QStringLiteral("delete"))->key(), QKeySequence(Qt::Key_Delete));

  load(b);
  b.m_fMaxZoom = 3.0f;
  Q_EMIT b.shortcut(QStringLiteral("zoomIn"))->activated();
  EXPECT_FLOAT_EQ(b.m_fZoom, 2.0f);
  Q_EMIT b.shortcut(QStringLiteral("zoomOut"))->activated();
  EXPECT_FLOAT_EQ(b.m_fZoom, 1.0f);
  b.m_iColumns = 4;
  b.m_fMarginX = 0.0f;
  Q_EMIT b.shortcut(QStringLiteral("moveLeft"))->activated();
  EXPECT_FLOAT_EQ(b.m_fCenterX, 0.75f);
  Q_EMIT b.shortcut(QStringLiteral("moveRight"))->activated();
  Q_EMIT b.shortcut(QStringLiteral("moveRight"))->activated();
  EXPECT_FLOAT_EQ(b.m_fCenterX, 0.25f);
  b.m_iRows = 2;
  b.m_fMarginY = 0.0f;
  Q_EMIT b.shortcut(QStringLiteral("moveDown"))->activated();
  EXPECT_FLOAT_EQ(b.m_fCenterY, 0.0f);
  Q_EMIT b.shortcut(QStringLiteral("moveUp"))->activated();
  EXPECT_FLOAT_EQ(b.m_fCenterY, 0.5f);
  b.m_fZoom = 2.0f;
  Q_EMIT b.shortcut(QStringLiteral("toStart"))->activated();
  EXPECT_FLOAT_EQ(b.m_fZoom, 1.0f);
  EXPECT_FLOAT_EQ(b.m_fCenterX, 0.5f);
  b.m_iHoverIndex = 2;
  Q_EMIT b.shortcut(QStringLiteral("delete"))->activated();
  EXPECT_FLOAT_EQ(b.m_fPresence[2], CVariantGrid::kMarked);
  b.calcView();  // the frame enables compressing
  ASSERT_TRUE(b.m_pCompressButton->isEnabled());
  Q_EMIT b.shortcut(QStringLiteral("compress"))->activated();
  EXPECT_LT(b.m_fPresence[2], 25.0f);
  Q_EMIT b.shortcut(QStringLiteral("reset"))->activated();
  EXPECT_FLOAT_EQ(b.m_fPresence[2], 100.0f);
  b.m_iHoverIndex = 4;
  Q_EMIT b.shortcut(QStringLiteral("select"))->activated();
  EXPECT_EQ(b.m_iResultIndex, 4);
}

TEST_F(VariantBrowserTest, MouseHoversComparesZoomsPansAndPicks) {
  HDRAlgorithmBrowser b(nullptr);
  load(b);
  b.m_iSelectedIndex = 0;
  b.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
  ASSERT_NE(b.m_pTimer, nullptr);
  EXPECT_EQ(b.m_pTimer->interval(), int(b.m_fFramePeriodMs));
  const float periods[] = {16.66f, 33.33f, 50.0f, 66.66f, 100.0f};
  EXPECT_NE(std::find(std::begin(periods), std::end(periods), b.m_fFramePeriodMs), std::end(periods));
  QWidget* view = b.m_pScrollArea->viewport();
  const QPoint one = cellCentre(b, 1), four = cellCentre(b, 4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return near(shownAt(b, one), SlotColour(1)); }, 5000))
      << "slot 1 never showed its preview";
  QTest::mouseMove(view, one);
  ASSERT_TRUE(QTest::qWaitFor([&] { return b.m_iHoverIndex == 1; }, 3000));
  // A click makes it the reference.
  QTest::mouseClick(view, Qt::LeftButton, {}, one);
  EXPECT_EQ(b.m_iSelectedIndex, 1);
  // Holding the right button over slot 4 shows the reference there.
  QTest::mouseMove(view, four);
  ASSERT_TRUE(QTest::qWaitFor([&] { return b.m_iHoverIndex == 4; }, 3000));
  QTest::mousePress(view, Qt::RightButton, {}, four);
  EXPECT_TRUE(QTest::qWaitFor([&] { return near(shownAt(b, four), SlotColour(1)); }, 3000))
      << "the right button does not show the reference";
  QTest::mouseRelease(view, Qt::RightButton, {}, four);
  EXPECT_TRUE(QTest::qWaitFor([&] { return near(shownAt(b, four), SlotColour(4)); }, 3000));

  // The wheel zooms in (and never scrolls the view).
  const float maxZoom = b.m_fMaxZoom;
  ASSERT_GT(maxZoom, 1.0f);
  QWheelEvent wheel(QPointF(four), view->mapToGlobal(QPointF(four)), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &wheel);
  EXPECT_GT(b.m_fZoom, 1.0f);
  EXPECT_TRUE(QTest::qWaitFor([&] { return b.m_fShownZoom > 1.0f; }, 3000));
  EXPECT_EQ(b.m_pScrollArea->horizontalScrollBar()->value(), 0);

  // A drag to the right pans the grid after the pointer.
  const float before = b.m_fCenterX;
  QTest::mousePress(view, Qt::LeftButton, {}, four);
  QTest::mouseMove(view, four + QPoint(30, 0));
  QTest::mouseMove(view, four + QPoint(60, 0));
  QTest::mouseRelease(view, Qt::LeftButton, {}, four + QPoint(60, 0));
  EXPECT_NEAR(b.m_fCenterX, before + 60.0f / float(b.m_iViewWidth) / b.m_fShownZoom, 0.02f);
  EXPECT_EQ(b.m_iSelectedIndex, 1);  // a drag is no click

  // Back to the whole grid; a double click picks the variant under the pointer.
  b.shortcutToStart();
  ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(b.m_fShownZoom - 1.0f) < 0.01f; }, 5000));
  const QPoint three = cellCentre(b, 3);
  QTest::mouseMove(view, three);
  ASSERT_TRUE(QTest::qWaitFor([&] { return b.m_iHoverIndex == 3; }, 3000));
  QTest::mouseDClick(view, Qt::LeftButton, {}, three);
  EXPECT_FALSE(b.isVisible());
  EXPECT_EQ(b.m_iResultIndex, 3);
  EXPECT_EQ(b.m_pTimer, nullptr);
}

TEST_F(VariantBrowserTest, KeysMarkVariantsAndTheButtonsCompressAndReset) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("shortcuts.ini"));
  {
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(QStringLiteral("HDRAlgorithmBrowser/delete"), QStringLiteral("Del"));
  }
  CShortcutManager manager(file);
  HDRAlgorithmBrowser b(nullptr);
  b.setShortcuts(&manager);
  load(b);
  b.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
  b.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
  EXPECT_FALSE(b.m_pCompressButton->isEnabled());
  QWidget* view = b.m_pScrollArea->viewport();
  const QPoint two = cellCentre(b, 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return near(shownAt(b, two), SlotColour(2)); }, 5000));
  QTest::mouseMove(view, two);
  ASSERT_TRUE(QTest::qWaitFor([&] { return b.m_iHoverIndex == 2; }, 3000));
  QTest::keyClick(&b, Qt::Key_Delete);
  EXPECT_FLOAT_EQ(b.m_fPresence[2], CVariantGrid::kMarked);
  ASSERT_TRUE(QTest::qWaitFor([&] { return b.m_pCompressButton->isEnabled(); }, 3000));
  // The marked variant fades.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !near(shownAt(b, two), SlotColour(2)); }, 3000));
  QTest::mouseClick(b.m_pCompressButton, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return b.shownCount() == kPreviews - 1; }, 5000));
  EXPECT_FALSE(b.m_pCompressButton->isEnabled());
  // Slot 3 moved up into the freed cell.
  EXPECT_TRUE(QTest::qWaitFor([&] { return near(shownAt(b, two), SlotColour(3)); }, 5000));
  QTest::mouseClick(b.m_pResetButton, Qt::LeftButton);
  EXPECT_EQ(b.shownCount(), kPreviews);
  EXPECT_TRUE(QTest::qWaitFor([&] { return near(shownAt(b, two), SlotColour(2)); }, 5000));
  QTest::mouseClick(b.m_pExitButton, Qt::LeftButton);
  EXPECT_FALSE(b.isVisible());
  EXPECT_EQ(b.m_iResultIndex, -1);
}

TEST_F(VariantBrowserTest, EveryCloseLeavesItsResult) {
  HDRAlgorithmBrowser b(nullptr);
  load(b);
  struct SCase {
    const char* how;
    void (*close)(HDRAlgorithmBrowser&);
    int result;
  } const cases[] = {
      {"closeWithoutSelection", [](HDRAlgorithmBrowser& w) { w.closeWithoutSelection(); }, -2},
      {"closed by the program", [](HDRAlgorithmBrowser& w) { w.CloseControlled(); }, -2},
      {"Escape", [](HDRAlgorithmBrowser& w) { QTest::keyClick(&w, Qt::Key_Escape); }, -1},
      {"exit button", [](HDRAlgorithmBrowser& w) { w.m_pExitButton->click(); }, -1},
      {"double click beside every preview",
       [](HDRAlgorithmBrowser& w) {
         w.m_iHoverIndex = -1;
         w.doubleClick();
         w.reject();
       },
       -1},
  };
  for (const SCase& c : cases) {
    b.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b)) << c.how;
    EXPECT_EQ(b.m_iResultIndex, -1) << c.how;  // every show starts without a choice
    c.close(b);
    EXPECT_FALSE(b.isVisible()) << c.how;
    EXPECT_EQ(b.m_iResultIndex, c.result) << c.how;
    EXPECT_EQ(b.m_pTimer, nullptr) << c.how;
    // The caller frees its previews after the run: none is drawn again.
    EXPECT_FALSE(b.hasImage(0)) << c.how;
    load(b);
  }
}

}  // namespace
