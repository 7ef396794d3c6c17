// The compare dock: its update lock, its controls and what they set in the
// view, and the refresh it runs for the main window.
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "kit/pushbutton.h"
#include "windows/compare/compare_dock.h"

namespace {

class CompareDockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_window.resize(900, 700);
    m_window.addDockWidget(Qt::LeftDockWidgetArea, m_pDock);
    m_pDock->SetImageSource([this] {
      ++m_iFetches;
      return m_images;
    });
    m_pDock->setFloating(true);
  }
  void WithImages() {
    m_before.assign(size_t(80) * 60 * 3, 3000);
    m_after.assign(size_t(80) * 60 * 3, 50000);
    m_images = SCompareImages{m_before.data(), 80, 60, m_after.data(), 80, 60};
  }

  QMainWindow m_window;
  CCompareDockWidget* m_pDock = new CCompareDockWidget(&m_window);
  SCompareImages m_images;
  std::vector<uint16_t> m_before, m_after;
  int m_iFetches = 0;
};

TEST_F(CompareDockTest, UpdateLockHoldsRefreshesUntilCleared) {
  WithImages();
  m_pDock->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDock));
  testing::internal::CaptureStdout();
  m_pDock->SetUpdateLocked(true, false);
  m_pDock->SetUpdateLocked(true, false);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log, "CCompareDockWidget::SetUpdateLocked(): 1\n");

  const int fetches = m_iFetches;
  m_pDock->resize(m_pDock->width() + 40, m_pDock->height() + 40);
  m_pDock->OnOrientationChanged(1);
  EXPECT_TRUE(m_pDock->UpdateIfVisible());
  EXPECT_EQ(m_iFetches, fetches);
  // The state still changes while locked.
  EXPECT_EQ(m_pDock->m_pCompareLabel->m_pSplit->eOrientation, CCompareSplit::eHORIZONTAL);

  testing::internal::CaptureStdout();
  m_pDock->SetUpdateLocked(false, false);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(m_iFetches, fetches);
  m_pDock->SetUpdateLocked(true, false);
  testing::internal::CaptureStdout();
  m_pDock->SetUpdateLocked(false, true);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(m_iFetches, fetches + 1);
  // Reset clears a lock.
  m_pDock->SetUpdateLocked(true, false);
  m_pDock->Reset();
  EXPECT_FALSE(m_pDock->m_bUpdateLocked);
}

TEST_F(CompareDockTest, ControlsSetTheViewAndFollowTheImageArea) {
  m_pDock->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDock));
  m_pDock->OnUpdate();
  // No image: orientation and flip are off, the luminance switch stays on.
  for (GUI::CPushButton* b : m_pDock->m_pOrientationButtons) EXPECT_FALSE(b->isEnabled());
  EXPECT_FALSE(m_pDock->m_pFlipButton->isEnabled());
  EXPECT_TRUE(m_pDock->m_pLuminanceButton->isEnabled());
  EXPECT_FALSE(m_pDock->m_pLuminanceModeButton->isEnabled());

  WithImages();
  m_pDock->OnUpdate();
  for (GUI::CPushButton* b : m_pDock->m_pOrientationButtons) EXPECT_TRUE(b->isEnabled());
  CCompareSplit& split = *m_pDock->m_pCompareLabel->m_pSplit;
  split.SetSplit(0.2f);
  // Choosing an orientation, even the same one again, centres the line.
  QTest::mouseClick(m_pDock->m_pOrientationButtons[0], Qt::LeftButton);
  EXPECT_EQ(split.eOrientation, CCompareSplit::eVERTICAL);
  EXPECT_FLOAT_EQ(split.fSplit.value, 0.5f);
  QTest::mouseClick(m_pDock->m_pOrientationButtons[3], Qt::LeftButton);
  EXPECT_EQ(split.eOrientation, CCompareSplit::eDIAGONAL2);

  QTest::mouseClick(m_pDock->m_pLuminanceButton, Qt::LeftButton);
  EXPECT_EQ(m_pDock->EngineMode(), 1);
  EXPECT_TRUE(m_pDock->m_pLuminanceModeButton->isEnabled());
  for (int expected : {2, 3, 1}) {
    QTest::mouseClick(m_pDock->m_pLuminanceModeButton, Qt::LeftButton);
    EXPECT_EQ(m_pDock->EngineMode(), expected);
  }
  QTest::mouseClick(m_pDock->m_pFlipButton, Qt::LeftButton);
  EXPECT_TRUE(m_pDock->m_bFlipSide);

  m_pDock->Reset();
  EXPECT_FALSE(m_pDock->m_bFlipSide);
  EXPECT_EQ(m_pDock->EngineMode(), 0);
  EXPECT_EQ(split.eOrientation, CCompareSplit::eVERTICAL);
  EXPECT_TRUE(m_pDock->m_pOrientationButtons[0]->isChecked());
}

TEST_F(CompareDockTest, DockedItIsASquareFloatingItOnlyGrows) {
  const int s = CCompareDockWidget::SquareSize();
  m_pDock->setFloating(false);
  m_pDock->UpdateLayout(false);
  EXPECT_EQ(m_pDock->minimumSize(), QSize(s, s));
  EXPECT_EQ(m_pDock->maximumSize(), QSize(s, s));
  m_pDock->setFloating(true);
  m_pDock->UpdateLayout(true);
  EXPECT_EQ(m_pDock->minimumSize(), QSize(s, s));
  EXPECT_GT(m_pDock->maximumWidth(), 100000);
  EXPECT_GT(m_pDock->maximumHeight(), 100000);
  m_pDock->hide();
  EXPECT_FALSE(m_pDock->UpdateIfVisible());
}

}  // namespace
