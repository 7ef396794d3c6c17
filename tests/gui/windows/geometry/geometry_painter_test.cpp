// The geometry painter window: its run on a picker, the buttons that commit
// to the picker and those that only redraw, the reset question and the
// keyboard move.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "kit/gui_services.h"
#include "kit/position_picker.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/slider.h"
#include "windows/geometry/geometry_painter.h"

namespace {

class GeometryPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_prompt.onUnscripted = [](const GUI::SPrompt& p) {
      ADD_FAILURE() << "unscripted prompt " << GUI::PromptKindName(p.eKind);
    };
    m_gui.services.pPrompt = &m_prompt;
    m_image.assign(size_t(400) * 300 * 3, 30000);
    m_painter.SetImageSource([this](int* w, int* h) -> const uint16_t* {
      *w = 400;
      *h = 300;
      return m_image.data();
    });
  }
  // A picker group as the engine reads it.
  std::vector<float> Group(int g) const {
    std::vector<float> v(8);
    m_picker.getPositionGroup(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], g);
    return v;
  }

  GUI::CScopedGuiServices m_gui;
  GUI::CScriptedPrompt m_prompt;
  std::vector<uint16_t> m_image;
  HDRPositionPicker m_picker{HDRPositionPicker::eLIST, QStringLiteral("Geometrie"), nullptr};
  CGeometryPainter m_painter{nullptr};
};

TEST_F(GeometryPainterTest, EditsCommitToThePickerAndFinishingOrClosingReturnsTrue) {
  EXPECT_FALSE(m_painter.Show(nullptr, QStringLiteral("Schärfen")));
  QSignalSpy updated(&m_picker, &HDRPositionPicker::valueUpdated);
  CGePaBottomControls& bottom = *m_painter.m_pBottomControls;
  m_prompt.queueWindow([&](QDialog&) {
    EXPECT_EQ(m_painter.m_pTitleLabel->text(), QStringLiteral("Schärfen"));
    EXPECT_FALSE(m_painter.m_pLabel->pixmap().isNull());
    EXPECT_FALSE(bottom.m_pDeleteButton->isEnabled());
    EXPECT_FALSE(m_painter.m_pTopControls->m_pRoundnessSlider->isEnabled());
    QTest::mouseClick(bottom.m_pAddPosButton, Qt::LeftButton);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(Group(0), (std::vector<float>{1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f}));
    EXPECT_TRUE(bottom.m_pDeleteButton->isEnabled());
    EXPECT_TRUE(bottom.m_pDuplicateButton->isEnabled());
    EXPECT_FALSE(bottom.m_pSelectButtons[0]->isEnabled());  // one shape: nothing to step through
    // Display and selection buttons only redraw.
    QTest::mouseClick(bottom.m_pDisplayButtons[2], Qt::LeftButton);
    EXPECT_EQ(bottom.m_iDisplayMode, 2);
    EXPECT_EQ(updated.count(), 1);
    QTest::mouseClick(bottom.m_pAddNegButton, Qt::LeftButton);
    EXPECT_EQ(updated.count(), 2);
    EXPECT_FLOAT_EQ(Group(1)[0], 2.0f);
    QTest::mouseClick(bottom.m_pSelectButtons[0], Qt::LeftButton);
    EXPECT_EQ(m_painter.Shapes().Selected(), 0);
    EXPECT_EQ(updated.count(), 2);
    // The keyboard move: 10 pixels to the right, then written.
    const QPoint before = m_painter.Shapes().At(0)->GetCenterPixel();
    m_painter.OnMoveGeometry(9);
    EXPECT_EQ(m_painter.Shapes().At(0)->GetCenterPixel(), before + QPoint(10, 0));
    EXPECT_EQ(updated.count(), 3);
    EXPECT_GT(Group(0)[6], 0.5f);
    QTest::mouseClick(bottom.m_pFinishButton, Qt::LeftButton);
  });
  EXPECT_TRUE(m_painter.Show(&m_picker, QStringLiteral("Schärfen")));
  // Hidden: the image size is forgotten, a refresh draws nothing new.
  EXPECT_EQ(m_painter.m_pLabel->m_iImageWidth, 0);

  // Closing through the title bar returns true as well; the shapes are read
  // back from the picker on the next run.
  m_prompt.queueWindow([&](QDialog&) { EXPECT_EQ(m_painter.Shapes().CountUsed(), 2); }, QDialog::Rejected);
  EXPECT_TRUE(m_painter.Show(&m_picker, QStringLiteral("Schärfen")));
}

TEST_F(GeometryPainterTest, ResetAsksAndNoChangesNothing) {
  m_picker.setPositionGroup(1.0f, 0.1f, 0.1f, 0.5f, 0.5f, 1.0f, 0.3f, 0.3f, 0);
  QSignalSpy updated(&m_picker, &HDRPositionPicker::valueUpdated);
  m_prompt.queueWindow([&](QDialog&) {
    m_prompt.queueNo();
    QTest::mouseClick(m_painter.m_pBottomControls->m_pResetButton, Qt::LeftButton);
    EXPECT_EQ(m_painter.Shapes().CountUsed(), 1);
    EXPECT_EQ(updated.count(), 0);
    m_prompt.queueYes();
    QTest::mouseClick(m_painter.m_pBottomControls->m_pResetButton, Qt::LeftButton);
    EXPECT_EQ(m_painter.Shapes().CountUsed(), 0);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_FLOAT_EQ(Group(0)[0], 0.0f);
    EXPECT_FALSE(m_painter.m_pBottomControls->m_pResetButton->isEnabled());
  });
  EXPECT_TRUE(m_painter.Show(&m_picker, QStringLiteral("Schärfen")));
  EXPECT_EQ(m_prompt.pending(), 0u);
}

TEST_F(GeometryPainterTest, SlidersChangeTheSelectedShapeAndCommitWhenTheDragEnds) {
  QSignalSpy updated(&m_picker, &HDRPositionPicker::valueUpdated);
  m_prompt.queueWindow([&](QDialog&) {
    m_painter.m_pBottomControls->OnAddPos();
    const int commits = updated.count();
    GUI::CSlider* roundness = m_painter.m_pTopControls->m_pRoundnessSlider;
    EXPECT_TRUE(roundness->isEnabled());
    roundness->SetRelativeValue(0.8f, true);
    m_painter.m_pTopControls->OnSliderControlUpdated();
    EXPECT_NEAR(m_painter.Shapes().At(0)->m_Data.fRoundness.value, 0.8f, 0.011f);
    EXPECT_EQ(updated.count(), commits);  // tracking only redraws
    m_painter.m_pTopControls->OnSliderControlFinished();
    EXPECT_EQ(updated.count(), commits + 1);
    EXPECT_NEAR(Group(0)[4], 0.8f, 0.011f);
  });
  EXPECT_TRUE(m_painter.Show(&m_picker, QStringLiteral("Schärfen")));
}

}  // namespace
