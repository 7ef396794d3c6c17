// The super-resolution compare window: what each control asks the view to
// redo, the magnifier's reset at every opening, which endings accept, the
// navigator's condition, the magnifier's placement at the image edges and
// beside the cursor, and panning in the side-by-side view.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/combobox.h"
#include "kit/pushbutton.h"
#include "windows/common/shortcut_manager.h"
#include "windows/srcompare/sr_compare_view.h"
#include "windows/srcompare/sr_compare_window.h"

namespace {

int Nearest(double v) { return int(v + 0.5); }

// A source and its enlargement: a colour ramp across and down.
struct SImages {
  int sw, sh, pw, ph;
  std::vector<uint16_t> source, processed;
  SImages(int sourceW, int sourceH, int processedW, int processedH)
      : sw(sourceW), sh(sourceH), pw(processedW), ph(processedH) {
    auto fill = [](std::vector<uint16_t>& v, int w, int h) {
      v.resize(size_t(w) * size_t(h) * 3);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          uint16_t* p = &v[(size_t(y) * w + x) * 3];
          p[0] = uint16_t(x * 65535 / std::max(1, w - 1));
          p[1] = uint16_t(y * 65535 / std::max(1, h - 1));
          p[2] = uint16_t((x * 7 + y * 3) % 256 << 8);
        }
    };
    fill(source, sw, sh);
    fill(processed, pw, ph);
  }
  SSRCompareData request(float cx = 0.5f, float cy = 0.5f) const {
    SSRCompareData d;
    d.request.pImage1 = source.data();
    d.request.iWidth1 = sw;
    d.request.iHeight1 = sh;
    d.request.pImage2 = processed.data();
    d.request.iWidth2 = pw;
    d.request.iHeight2 = ph;
    d.fCenterX = cx;
    d.fCenterY = cy;
    return d;
  }
};

void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

class SRCompareWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prompt.onUnscripted = [](const GUI::SPrompt& p) {
      ADD_FAILURE() << "unscripted prompt " << GUI::PromptKindName(p.eKind);
    };
    m_gui.services.pPrompt = &prompt;
  }
  // Shows the window on the request without a modal run.
  void open(const SSRCompareData& d) {
    window.SetRequest(d);
    window.show();
  }
  CSuRe_Image& view() { return *window.m_pImage; }
  CSuRe_TopControls& top() { return *window.m_pTopControls; }
  QRect drawn() { return view().m_E.translated(view().DrawOffset()); }
  void loupeOn() {
    top().m_pZoomButton->click();
    ASSERT_TRUE(top().m_bLoupe);
  }

  GUI::CScopedGuiServices m_gui;
  GUI::CScriptedPrompt prompt;
  CSRCompareWindow window{nullptr};
};

TEST_F(SRCompareWindowTest, DisplayChangesRepaintWithinAKindAndRelayOutAcrossKinds) {
  const SImages images(400, 300, 1600, 1200);
  open(images.request(0.3f, 0.4f));
  EXPECT_EQ(window.objectName(), QStringLiteral("super_resolution_compare_window"));
  EXPECT_EQ(top().m_eDisplayType, eDT_SPLIT_SOURCE_LEFT);
  const double cx = view().m_fCenterX, cy = view().m_fCenterY;
  EXPECT_NEAR(cx, 0.3, 0.01);
  EXPECT_NEAR(cy, 0.4, 0.01);
  QSignalSpy spy(&top(), &CSuRe_TopControls::SigUpdate);
  struct SStep {
    int to;
    quint32 flags;
  };
  const SStep steps[] = {{0, 16}, {3, 18}, {2, 16}, {1, 18}, {3, 18}};
  for (const SStep& s : steps) {
    spy.clear();
    QTest::mousePress(top().m_pDisplayButton[s.to], Qt::LeftButton);
    QTest::mouseRelease(top().m_pDisplayButton[s.to], Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1) << s.to;
    EXPECT_EQ(spy.at(0).at(0).toUInt(), s.flags) << s.to;
    EXPECT_EQ(top().m_eDisplayType, s.to);
    EXPECT_TRUE(top().m_pDisplayButton[s.to]->isChecked());
    // The relative centre survives the new layout.
    EXPECT_NEAR(view().m_fCenterX, cx, 0.01) << s.to;
    EXPECT_NEAR(view().m_fCenterY, cy, 0.01) << s.to;
  }
  // The captions follow the order of the images.
  EXPECT_EQ(window.m_pInfoAera->m_pLeftLabel->text(), QStringLiteral("Compare Window Original Image FAMILY_Vexo"));
  QTest::mousePress(top().m_pDisplayButton[2], Qt::LeftButton);
  EXPECT_EQ(window.m_pInfoAera->m_pLeftLabel->text(),
            QStringLiteral("Compare Window Processed Image FAMILY_Vexo"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Compare view"));
}

TEST_F(SRCompareWindowTest, MagnifierIsOffAtEveryOpeningWhileDisplayAndStrengthStay) {
  const SImages images(400, 300, 1600, 1200);
  const SSRCompareData d = images.request();
  prompt.queueWindow([&](QDialog&) {
    loupeOn();
    EXPECT_TRUE(top().m_pZoomStrengthBox->isEnabled());
    top().m_pZoomStrengthBox->setCurrentIndex(5);
    QTest::mousePress(top().m_pDisplayButton[3], Qt::LeftButton);
    window.m_pPageControls->m_pAcceptButton->click();
  });
  EXPECT_EQ(window.Show(d), GUI::eACCEPTED);
  EXPECT_EQ(top().m_iLoupeStrength, 7);
  // Nothing of the images outlives the run.
  EXPECT_TRUE(view().m_MainImage.isNull());
  EXPECT_TRUE(view().m_RadarImage.isNull());
  prompt.queueWindow(
      [&](QDialog&) {
        EXPECT_FALSE(top().m_bLoupe);
        EXPECT_FALSE(top().m_pZoomButton->isChecked());
        EXPECT_FALSE(top().m_pZoomStrengthBox->isEnabled());
        EXPECT_EQ(top().m_pZoomStrengthBox->currentData().toInt(), 7);
        EXPECT_EQ(top().m_eDisplayType, 3);
        EXPECT_TRUE(top().m_pDisplayButton[3]->isChecked());
        // A strength chosen while the magnifier is hidden asks for no update.
        QSignalSpy spy(&top(), &CSuRe_TopControls::SigUpdate);
        top().m_pZoomStrengthBox->setCurrentIndex(0);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_EQ(top().m_iLoupeStrength, 2);
      },
      QDialog::Rejected);
  EXPECT_EQ(window.Show(d), GUI::eREJECTED);
  // Reset returns the defaults.
  window.Reset();
  EXPECT_EQ(top().m_eDisplayType, 1);
  EXPECT_EQ(top().m_iLoupeStrength, 4);
}

TEST_F(SRCompareWindowTest, OnlyAcceptAndEnterAccept) {
  const SImages images(40, 30, 160, 120);
  struct SCase {
    const char* what;
    std::function<void(CSRCompareWindow&)> act;
    GUI::EDialogResult expected;
  };
  const SCase cases[] = {
      {"Accept clicked", [](CSRCompareWindow& w) { w.m_pPageControls->m_pAcceptButton->click(); }, GUI::eACCEPTED},
      {"Enter on a display button",
       [](CSRCompareWindow& w) { QTest::keyClick(w.m_pTopControls->m_pDisplayButton[0], Qt::Key_Return); },
       GUI::eACCEPTED},
      {"Enter on the strength box",
       [](CSRCompareWindow& w) {
         w.m_pTopControls->m_pZoomButton->click();  // the box takes the keys while the magnifier is on
         QTest::keyClick(w.m_pTopControls->m_pZoomStrengthBox, Qt::Key_Enter);
       },
       GUI::eACCEPTED},
      {"Discard clicked", [](CSRCompareWindow& w) { w.m_pPageControls->m_pDiscardButton->click(); },
       GUI::eREJECTED},
      {"Escape", [](CSRCompareWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }, GUI::eREJECTED},
      {"close box", [](CSRCompareWindow& w) { w.close(); }, GUI::eREJECTED},
  };
  for (const SCase& c : cases) {
    // A window the action leaves open ends with the opposite result.
    const int otherwise = c.expected == GUI::eACCEPTED ? QDialog::Rejected : QDialog::Accepted;
    prompt.queueWindow(
        [&](QDialog&) {
          EXPECT_TRUE(window.m_pPageControls->m_pDiscardButton->isVisible());
          EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("sr_compare_accept")),
                    window.m_pPageControls->m_pAcceptButton);
          c.act(window);
          EXPECT_FALSE(window.isVisible()) << c.what;
        },
        otherwise);
    EXPECT_EQ(window.Show(images.request()), c.expected) << c.what;
  }
}

TEST_F(SRCompareWindowTest, NavigatorOnlyWhileLessThanMostOfTheImageCanBeSeen) {
  struct SCase {
    int w, h;
    bool possible;
  };
  // The offscreen view is a few hundred pixels wide: a small enlargement is
  // seen whole at both pan ends, a large one is not.
  const SCase cases[] = {{120, 90, false}, {3000, 2000, true}, {200, 2000, true}};
  for (const SCase& c : cases) {
    const SImages images(c.w / 2, c.h / 2, c.w, c.h);
    open(images.request());
    EXPECT_EQ(view().IsRadarPossible(), c.possible) << c.w << "x" << c.h;
    EXPECT_EQ(top().m_pRadarButton->isEnabled(), c.possible) << c.w << "x" << c.h;
    EXPECT_EQ(view().m_iRadarRenders > 0, true);
    window.hide();
  }
}

// Split types cut the magnified image at the image's left edge and shift it
// right in the full-size frame; side-by-side types move the source region
// inside the image instead.
TEST_F(SRCompareWindowTest, MagnifierAtTheLeftImageEdge) {
  const SImages images(400, 300, 2000, 1500);
  for (const int type : {0, 2}) {
    top().m_eDisplayType = type;
    open(images.request(0.0f, 0.5f));
    loupeOn();
    const int s = top().m_iLoupeStrength;
    const QRect j = view().m_J;
    const int sw = Nearest(double(j.width()) / s), hw = Nearest(sw * 0.5);
    const QPoint q(drawn().left() + 3, view().m_B.top() + 40);
    Send(&view(), QEvent::MouseMove, q);
    ASSERT_TRUE(view().IsLoupeVisible()) << type;
    EXPECT_EQ(view().m_I.width(), j.width() + 12) << type;
    const int shift = view().m_K.left() - view().m_I.left();
    if (type == 0) {
      const int cut = hw - 3;
      EXPECT_EQ(view().m_K.width(), Nearest(double(sw - cut) * s)) << type;
      EXPECT_EQ(shift, s * cut) << type;
    } else {
      EXPECT_EQ(view().m_K.width(), sw * s) << type;
      EXPECT_EQ(shift, view().m_K.width() < j.width() ? (j.width() - view().m_K.width()) / 2 : 0) << type;
      EXPECT_EQ(view().m_Rl.x, 0.0) << type;
    }
    EXPECT_FALSE(view().m_LoupeImage.isNull());
    // Leaving hides it; switching it off repaints without a render.
    Send(&view(), QEvent::MouseMove, q + QPoint(5, 0));
    const int renders = view().m_iLoupeRenders;
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view(), &leave);
    EXPECT_FALSE(view().IsLoupeVisible());
    top().m_pZoomButton->click();
    EXPECT_EQ(view().m_iLoupeRenders, renders);
    window.hide();
  }
}

TEST_F(SRCompareWindowTest, BesideModeChangesSideOnlyWhenItsSideRunsOutOfRoom) {
  const SImages images(400, 300, 3000, 2000);
  top().m_eDisplayType = 1;
  open(images.request());
  loupeOn();
  QTest::mousePress(top().m_pZoomModeButton[1], Qt::LeftButton);
  ASSERT_EQ(top().m_eLoupeMode, eLM_BESIDE);
  const int jw = view().m_J.width() - 1;
  const QRect a = view().m_A;
  const int y = view().m_B.top() + 30;
  const QRect area = drawn().adjusted(1, 1, -1, -1);
  ASSERT_GT(area.width(), 2 * (jw + 63) - a.width() + 20) << "no hysteresis band in this view";
  auto sideAt = [&](int x) {
    Send(&view(), QEvent::MouseMove, QPoint(x, y));
    EXPECT_TRUE(view().IsLoupeVisible()) << x;
    const QRect i = view().m_I;
    if (view().m_iLoupeSideX == 1) {
      EXPECT_EQ(i.left(), x + 20) << x;
    } else {
      EXPECT_EQ(i.right(), x - 21) << x;
    }
    return view().m_iLoupeSideX;
  };
  const int flipRight = a.right() - (jw + 63);  // from here on the frame goes left
  const int flipLeft = a.left() + (jw + 63);    // below this it comes back right
  ASSERT_LT(flipLeft, flipRight);
  std::vector<int> xs;
  for (int x = area.left(); x <= area.right(); x += 7) xs.push_back(x);
  for (int x : xs) EXPECT_EQ(sideAt(x), x > flipRight ? -1 : 1) << "right " << x;
  for (auto it = xs.rbegin(); it != xs.rend(); ++it)
    EXPECT_EQ(sideAt(*it), *it < flipLeft ? 1 : -1) << "left " << *it;
}

// Side by side, both halves show the same columns before and after a drag.
TEST_F(SRCompareWindowTest, DragPansBothHalvesTogether) {
  const SImages images(2400, 600, 2400, 600);  // equal images: the halves must match pixel for pixel
  top().m_eDisplayType = 3;
  open(images.request());
  auto halvesMatch = [&] {
    const QImage& m = view().m_MainImage;
    const int split = view().m_iMainSplit;
    int compared = 0;
    // The two halves sample the same columns; the source's and the
    // processed image's nearest samplers may round a column apart.
    for (int y = 0; y < m.height(); y += 13)
      for (int x = 1; x + split + 1 < m.width() && x < split; x += 5) {
        const QRgb left = m.pixel(x, y);
        if (left != m.pixel(x + split, y) && left != m.pixel(x + split - 1, y) &&
            left != m.pixel(x + split + 1, y))
          return false;
        ++compared;
      }
    return compared > 100;
  };
  ASSERT_FALSE(view().m_MainImage.isNull());
  EXPECT_TRUE(halvesMatch());
  const double before = view().m_Rm.x;
  const QRgb cornerBefore = view().m_MainImage.pixel(0, 0);
  const QPoint start = drawn().center();
  Send(&view(), QEvent::MouseButtonPress, start, Qt::LeftButton);
  ASSERT_EQ(view().m_iDragState, 1);
  Send(&view(), QEvent::MouseMove, start - QPoint(60, 0), Qt::LeftButton);
  Send(&view(), QEvent::MouseButtonRelease, start - QPoint(60, 0), Qt::LeftButton);
  EXPECT_EQ(view().m_iDragState, 0);
  // The image followed the mouse: 60 columns further right in image terms.
  EXPECT_NEAR((view().m_Rm.x - before) * 2.0 * images.pw, 60.0, 1.5);
  EXPECT_NE(view().m_MainImage.pixel(0, 0), cornerBefore);
  EXPECT_TRUE(halvesMatch());
  // A double click recentres.
  Send(&view(), QEvent::MouseButtonDblClick, start, Qt::LeftButton);
  EXPECT_NEAR(view().m_fCenterX, 0.5, 0.01);
}

TEST_F(SRCompareWindowTest, ShortcutOnlyForAConfiguredKey) {
  QTemporaryDir dir;
  const QString without = dir.filePath(QStringLiteral("without.ini"));
  const QString with = dir.filePath(QStringLiteral("with.ini"));
  {
    QSettings(without, QSettings::IniFormat).setValue(QStringLiteral("Other/zoomIn"), QStringLiteral("Z"));
    QSettings(with, QSettings::IniFormat)
        .setValue(QStringLiteral("SRCompareWindow/toggleZoom"), QStringLiteral("Z"));
  }
  window.SetShortcuts(nullptr);
  CShortcutManager none(without);
  window.SetShortcuts(&none);
  EXPECT_EQ(window.findChild<QShortcut*>(), nullptr);
  CShortcutManager some(with);
  window.SetShortcuts(&some);
  QShortcut* shortcut = window.findChild<QShortcut*>(QStringLiteral("toggleZoom"));
  ASSERT_NE(shortcut, nullptr);
  EXPECT_EQ(shortcut->key(), QKeySequence(QStringLiteral("Z")));
  const SImages images(40, 30, 160, 120);
  open(images.request());
  Q_EMIT shortcut->activated();
  EXPECT_TRUE(top().m_bLoupe);
}

}  // namespace
