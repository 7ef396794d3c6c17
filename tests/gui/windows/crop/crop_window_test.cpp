// The crop window: what a run returns, the accept button of the series mode,
// presets and own ratio values, the status line, and the subtitle routine it
// hands the result writer.
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "windows/crop/crop_window.h"
#include "windows/crop/crop_subtitle.h"
#include "windows/common/shortcut_manager.h"

namespace {

class CropWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_prompt.onUnscripted = [](const GUI::SPrompt& p) {
      ADD_FAILURE() << "unscripted prompt " << GUI::PromptKindName(p.eKind);
    };
    m_gui.services.pPrompt = &m_prompt;
    Image(4000, 3000);
    m_window.SetImageSource([this](int* w, int* h) -> const uint16_t* {
      *w = m_iW;
      *h = m_iH;
      return m_image.empty() ? nullptr : m_image.data();
    });
  }
  void Image(int w, int h) {
    m_iW = w, m_iH = h;
    m_image.assign(size_t(w) * h * 3, 20000);
  }
  QPushButton* Accept() const {
    return m_window.m_pBottomControls->m_pAcceptCapsule->GetObject(m_window.m_pBottomControls->m_iAcceptSeries);
  }
  int IndexOf(int preset) const {
    GUI::CComboBox* combo = m_window.m_pTopControls->m_pAspectCombo;
    for (int i = 0; i < combo->count(); ++i)
      if (combo->itemData(i).isValid() && combo->itemData(i).toInt() == preset) return i;
    return -1;
  }

  GUI::CScopedGuiServices m_gui;
  GUI::CScriptedPrompt m_prompt;
  std::vector<uint16_t> m_image;
  int m_iW = 0, m_iH = 0;
  CCropWindow m_window{nullptr};
};

TEST_F(CropWindowTest, AFreshWindowCancelledReturnsNoCropAndTheDefaults) {
  m_prompt.queueWindow(
      [&](QDialog&) {
        // The whole image in its own proportions: nothing to take over yet.
        EXPECT_EQ(m_window.m_pTopControls->m_pAspectCombo->count(), 80);
        EXPECT_EQ(m_window.m_sCropData.aspect.eRatio, 1);
        EXPECT_FALSE(Accept()->isEnabled());
        EXPECT_EQ(m_window.m_pStatusLabel->text(), QStringLiteral("4000 x 3000  Pixel  (12 Megapixel)"));
        // Return and Enter neither accept nor reject.
        QTest::keyClick(&m_window, Qt::Key_Return);
        EXPECT_TRUE(m_window.isVisible());
      },
      QDialog::Rejected);
  const SCropResult r = m_window.ShowCrop(CCropWindow::eMODE_EXPOSURE_SERIES);
  EXPECT_TRUE(r.bLeftWithoutCrop);
  EXPECT_FALSE(r.crop.bCrop);
  EXPECT_FLOAT_EQ(r.crop.fRight, 1.0f);
  EXPECT_FLOAT_EQ(r.crop.fAspect, -1.0f);
  EXPECT_EQ(r.crop.strFont, QStringLiteral("Arial"));
  EXPECT_EQ(r.crop.iTextSize, 1);
  EXPECT_TRUE(r.crop.bTextBottom);
}

TEST_F(CropWindowTest, SixteenByNineAcceptedGivesASixteenByNineRectangle) {
  m_window.m_sCropData.strText = QStringLiteral("left out in the series mode");
  m_prompt.queueWindow([&](QDialog&) {
    const int index = IndexOf(64);
    ASSERT_GE(index, 0);
    m_window.m_pTopControls->m_pAspectCombo->setCurrentIndex(index);
    EXPECT_NEAR(m_window.m_sCropData.fAspect, 16.0f / 9.0f, 1e-5);
    ASSERT_TRUE(Accept()->isEnabled());
    QTest::mouseClick(Accept(), Qt::LeftButton);
  });
  const SCropResult r = m_window.ShowCrop(CCropWindow::eMODE_EXPOSURE_SERIES);
  ASSERT_FALSE(r.bLeftWithoutCrop);
  EXPECT_TRUE(r.crop.bCrop);
  // The series is cut to the record's rectangle at its ratio.
  int x1 = 0, x2 = 0, y1 = 0, y2 = 0, cw = 0, ch = 0;
  calcCropRect(r.crop, 4000, 3000, &x1, &x2, &y1, &y2, &cw, &ch);
  EXPECT_NEAR(double(cw) * 9.0 / 16.0, double(ch), 1.0) << cw << " x " << ch;
  EXPECT_GT(cw, 3900);
  EXPECT_TRUE(r.crop.strText.isEmpty());
  EXPECT_EQ(r.crop.aspect.eRatio, 64);
  // The next run shows the last selection.
  m_prompt.queueWindow(
      [&](QDialog&) {
        EXPECT_TRUE(m_window.m_pCropLabel->m_pSelection->HasSelection());
        EXPECT_EQ(m_window.m_pStatusLabel->text(), QStringLiteral("4000 x 2250  Pixel  (9 Megapixel)"));
      },
      QDialog::Rejected);
  m_window.ShowCrop(CCropWindow::eMODE_EXPOSURE_SERIES);
}

TEST_F(CropWindowTest, ArrowKeysMoveTheSelectionByOneFiveOrTenPixels) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("shortcuts.ini"));
  {
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(QStringLiteral("CropWindow/moveUp"), QStringLiteral("Up"));
    ini.setValue(QStringLiteral("CropWindow/moveDown"), QStringLiteral("Down"));
  }
  CShortcutManager manager(file);
  m_window.SetShortcuts(&manager);
  // Only the actions with a key get shortcuts, each in three variants.
  EXPECT_EQ(m_window.m_pCropLabel->findChildren<QShortcut*>().size(), 6);
  m_prompt.queueWindow(
      [&](QDialog&) {
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_window.m_pTopControls->m_pAspectCombo->setCurrentIndex(IndexOf(64));  // 16:9 leaves room above and below
        const float top = m_window.m_pCropLabel->m_pSelection->GetRelativeRect().Top();
        QTest::keyClick(&m_window, Qt::Key_Down);
        const float one = m_window.m_pCropLabel->m_pSelection->GetRelativeRect().Top() - top;
        ASSERT_GT(one, 0.0f);
        QTest::keyClick(&m_window, Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_NEAR(m_window.m_pCropLabel->m_pSelection->GetRelativeRect().Top() - top, 6.0f * one, one * 0.01f);
        QTest::keyClick(&m_window, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_NEAR(m_window.m_pCropLabel->m_pSelection->GetRelativeRect().Top() - top, -4.0f * one, one * 0.01f);
        // No key for the horizontal moves: nothing happens.
        const float left = m_window.m_pCropLabel->m_pSelection->GetRelativeRect().Left();
        QTest::keyClick(&m_window, Qt::Key_Left);
        EXPECT_EQ(m_window.m_pCropLabel->m_pSelection->GetRelativeRect().Left(), left);
      },
      QDialog::Rejected);
  m_window.ShowCrop(CCropWindow::eMODE_EXPOSURE_SERIES);
}

TEST_F(CropWindowTest, StatusOfATinyImageAndOwnRatioLimits) {
  Image(3, 2);
  m_prompt.queueWindow(
      [&](QDialog&) {
        // Too small for presets: only the free entry, the list off.
        EXPECT_EQ(m_window.m_pTopControls->m_pAspectCombo->count(), 1);
        EXPECT_FALSE(m_window.m_pTopControls->m_pAspectCombo->isEnabled());
        EXPECT_EQ(m_window.m_pStatusLabel->text(), QStringLiteral("3 x 2  Pixel  (0 Megapixel)"));
      },
      QDialog::Rejected);
  m_window.ShowCrop(CCropWindow::eMODE_EXPOSURE_SERIES);

  m_window.m_sCropData.aspect.eRatio = 2;
  m_window.SetAspect(0.5f, 2000.0f);
  EXPECT_FLOAT_EQ(m_window.m_sCropData.aspect.fWidth, 1.0f);
  EXPECT_FLOAT_EQ(m_window.m_sCropData.aspect.fHeight, 999.99f);
  m_window.SetAspect(0);
  EXPECT_FLOAT_EQ(m_window.m_sCropData.fAspect, -1.0f);
  m_window.SetAspect(2.0f, 1.0f);  // preset 0: still free
  EXPECT_FLOAT_EQ(m_window.m_sCropData.fAspect, -1.0f);
}

TEST_F(CropWindowTest, TheSubtitleTakesAtMostAThousandCharacters) {
  GUI::CLineEdit* edit = m_window.findChild<GUI::CLineEdit*>(QStringLiteral("crop_subtitle_text"));
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, QString(1001, QLatin1Char('a')));
  EXPECT_EQ(edit->text().size(), 1000);
  EXPECT_EQ(m_window.m_sCropData.strText, QString(1000, QLatin1Char('a')));
}

TEST(CropSubtitle, SizesFollowTheRectangleAndOnlyWhiteTextIsDrawn) {
  struct SCase {
    int w, h, size;
    float point;
    int margin;
  };
  const SCase cases[] = {{6000, 4000, 1, 4000.0f / 30.0f, 200},
                         {300, 200, 2, 10.0f, 10},
                         {300, 200, 0, 5.0f, 10},
                         {10, 10, 0, 0.25f, 1},
                         {100, 30, 1, 1.0f, 1}};
  for (const SCase& c : cases) {
    const SSubtitleMetrics m = SubtitleMetrics(c.w, c.h, c.size);
    EXPECT_NEAR(m.fPointSize, c.point, 1e-3) << c.w << "x" << c.h;
    EXPECT_EQ(m.iMargin, c.margin) << c.w << "x" << c.h;
  }
  EXPECT_EQ(SubtitleMetrics(0, 10, 0).fPointSize, 0.0f);
  EXPECT_EQ(SubtitleMetrics(10, 10, 3).fPointSize, 0.0f);

  // On a black picture: white text in the lower part only, no box.
  QImage image(600, 400, QImage::Format_ARGB32);
  image.fill(Qt::black);
  SCropData data;
  data.strText = QStringLiteral("Vexo");
  data.bTextBackground = true;
  {
    QPainter painter(&image);
    PaintSubTitleToImage(painter, data);
  }
  int top = image.height(), bottom = -1, other = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (p == qRgb(0, 0, 0)) continue;
      if (p != qRgb(255, 255, 255)) ++other;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  ASSERT_GE(bottom, 0);
  EXPECT_EQ(other, 0);                     // no box, no grey edge
  EXPECT_LT(bottom, image.height() - 20);  // the margin of a twentieth
  EXPECT_GT(top, image.height() / 2);      // at the bottom
}

}  // namespace
