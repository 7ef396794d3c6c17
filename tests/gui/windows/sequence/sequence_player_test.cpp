// The sequence player: the speed range for a series, the frame pair and
// blend from the position, the turns and wraps at the ends, the 50 ms render
// cap, and playback over a real series of three frames.

#include <FreeImage.h>

#include <QTest>

#include <gtest/gtest.h>

#include "kit/pushbutton.h"
#include "windows/sequence/sequence_player.h"
#include "postprocessing/post_processing.h"
#include "exposure/exposure.h"
#include "exposure/exposure_services.h"
#include "series/exposure_series.h"

namespace {

TEST(SequenceState, SpeedRangeFollowsTheFrameCount) {
  struct SCase {
    int n;
    float speed;  // before the set-up
    float min, max, def, after;
  } cases[] = {
      {1, 3.0f, 0.2f, 500.0f, 0.0f, 0.0f},     // idle: defaults
      {2, 0.0f, 0.2f, 5.0f, 0.8f, 0.8f},       // f = 0.8
      {10, 0.1f, 0.8f, 20.0f, 4.0f, 4.0f},     // below 0.2: the default
      {10, 100.0f, 0.8f, 20.0f, 4.0f, 20.0f},  // held to the range
      {2000, 0.0f, 1.0f, 500.0f, 500.0f, 500.0f},
  };
  for (const SCase& c : cases) {
    SSequenceState s;
    s.fSpeed = c.speed;
    s.setUp(c.n);
    EXPECT_FLOAT_EQ(s.fMinSpeed, c.min) << c.n;
    EXPECT_FLOAT_EQ(s.fMaxSpeed, c.max) << c.n;
    EXPECT_FLOAT_EQ(s.fDefaultSpeed, c.def) << c.n;
    EXPECT_FLOAT_EQ(s.fSpeed, c.after) << c.n;
  }
}

TEST(SequenceState, FramesAndBlendFromThePosition) {
  struct SCase {
    int n;
    float position;
    uint32_t a, b;
    float blend;
  } cases[] = {
      {2, 0.0f, 0, 1, 0.0f},
      {2, 254.0f / 256.0f, 0, 1, 254.0f / 256.0f},  // v = 254: the largest blend inside
      {2, 1.0f, 0, 1, 1.0f},                        // the very end
      {3, 0.5f, 1, 2, 0.0f},                        // v = 255: frame 1 starts
      {3, 0.25f, 0, 1, 127.0f / 256.0f},
      {3, 1.0f, 1, 2, 1.0f},
  };
  for (const SCase& c : cases) {
    SSequenceState s;
    s.setUp(c.n);
    s.fPosition = c.position;
    s.selectFrames(c.n);
    EXPECT_EQ(s.frames.uiFrameA, c.a) << c.n << " " << c.position;
    EXPECT_EQ(s.frames.uiFrameB, c.b) << c.n << " " << c.position;
    EXPECT_FLOAT_EQ(s.frames.fBlend, c.blend) << c.n << " " << c.position;
  }
  SSequenceState two;
  two.setUp(2);
  EXPECT_EQ(two.frames.uiScale, 256u);
}

TEST(SequenceState, EndsWrapOrTurnAndRendersAreCappedAt50Ms) {
  struct SCase {
    int mode;
    float position, direction;
    float afterPosition, afterDirection;
  } cases[] = {
      {eSM_FORWARD, 0.999f, 1.0f, 0.0f, 1.0f},
      {eSM_BACKWARD, 0.001f, -1.0f, 1.0f, -1.0f},
      {eSM_FLIPFLOP, 0.999f, 1.0f, 1.0f, -1.0f},
      {eSM_FLIPFLOP, 0.001f, -1.0f, 0.0f, 1.0f},
  };
  for (const SCase& c : cases) {
    SSequenceState s;
    s.setUp(3);
    s.setMode(c.mode);
    s.fDirection = c.direction;
    s.fPosition = c.position;
    s.bPlaying = true;
    s.tick(100.0f, false);
    EXPECT_FLOAT_EQ(s.fPosition, c.afterPosition) << c.mode;
    EXPECT_FLOAT_EQ(s.fDirection, c.afterDirection) << c.mode;
  }
  // Dragging holds the position; renders come every 50 ms of ticks.
  SSequenceState s;
  s.setUp(3);
  s.bPlaying = true;
  s.fPosition = 0.5f;
  int renders = 0;
  for (int i = 0; i < 100; ++i) renders += s.tick(10.0f, true) ? 1 : 0;
  EXPECT_FLOAT_EQ(s.fPosition, 0.5f);
  EXPECT_EQ(renders, 20);
  // A whole pass at the default speed takes 2.5 s.
  SSequenceState pass;
  pass.setUp(5);
  pass.setMode(eSM_FORWARD);
  pass.bPlaying = true;
  for (int i = 0; i < 249; ++i) pass.tick(10.0f, false);
  EXPECT_NEAR(pass.fPosition, 0.996f, 0.002f);
}

TEST(SequenceState, RelativeSpeedAndDefaults) {
  SSequenceState s;
  s.setUp(10);
  s.setRelativeSpeed(0.5f);
  EXPECT_FLOAT_EQ(s.fSpeed, 0.8f + 19.2f * 0.5f);
  EXPECT_FLOAT_EQ(s.relativeSpeed(), 0.5f);
  s.setRelativeSpeed(2.0f);
  EXPECT_FLOAT_EQ(s.fSpeed, 20.0f);
  EXPECT_FALSE(s.atDefaults());
  s.fSpeed = s.fDefaultSpeed;
  EXPECT_TRUE(s.atDefaults());
  s.setMode(eSM_BACKWARD);
  EXPECT_FLOAT_EQ(s.fDirection, -1.0f);
  s.setMode(eSM_FLIPFLOP);  // keeps the sign
  EXPECT_FLOAT_EQ(s.fDirection, -1.0f);
  s.setMode(7);
  EXPECT_EQ(s.eMode, eSM_FLIPFLOP);
}

// Three exposures of a real series: playing changes the shown frame.
TEST(SequencePlayer, PlaysASeriesOfThreeFrames) {
  SetExposurePreviewMode(true);
  CExposureSeries series;
  for (int k = 0; k < 3; ++k) {
    FIBITMAP* bitmap = FreeImage_Allocate(160, 120, 24);
    for (unsigned y = 0; y < 120; ++y) {
      BYTE* line = FreeImage_GetScanLine(bitmap, int(y));
      for (unsigned x = 0; x < 160; ++x) {
        line[x * 3] = BYTE(40 + 60 * k);
        line[x * 3 + 1] = BYTE(x);
        line[x * 3 + 2] = BYTE(y * 2);
      }
    }
    auto* e = new CExposureBatch;
    ASSERT_TRUE(e->Load(QStringLiteral("/frames/F%1.jpg").arg(k), bitmap));
    ASSERT_TRUE(e->Prepare(bitmap, -1.0f));
    FreeImage_Unload(bitmap);
    series.AppendExposure(e);
  }
  series.UpdateMaster();
  series.m_strName = QStringLiteral("MP_calcPixelHDRaverage");
  series.PrepareExposures(nullptr);
  series.CalculateHDR(true, false);
  CSequencePlayer player(nullptr, [&series] { return &series; });
  player.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&player));
  EXPECT_EQ(player.frameCount(), 3);
  EXPECT_FLOAT_EQ(player.m_state.fDefaultSpeed, 1.2f);
  EXPECT_FALSE(player.m_state.bPlaying);  // never by itself
  ASSERT_TRUE(QTest::qWaitFor([&] { return !player.m_pImageLabel->pixmap().isNull(); }, 5000));
  const QImage before = player.m_pImageLabel->pixmap().toImage();
  const QSize size = before.size();
  // A fixed wait: the check below is that nothing happens in it.
  QTest::qWait(200);
  EXPECT_EQ(player.m_pImageLabel->pixmap().toImage(), before);  // not playing: nothing moves
  QTest::mouseClick(player.m_pPlayButton, Qt::LeftButton);
  EXPECT_TRUE(player.m_state.bPlaying);
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.m_state.fPosition > 0.3f; }, 10000));
  (void)QTest::qWaitFor([&] { return player.m_pImageLabel->pixmap().toImage() != before; }, 5000);
  const QImage later = player.m_pImageLabel->pixmap().toImage();
  EXPECT_EQ(later.size(), size);
  EXPECT_NE(later, before) << player.m_iFrameRenders << " renders, blend " << player.m_state.frames.fBlend
                           << " pixel " << std::hex << later.pixel(later.width() / 2, later.height() / 2)
                           << " was " << before.pixel(before.width() / 2, before.height() / 2);
  player.hide();
  EXPECT_FALSE(player.m_timer.isActive());
  player.show();
  EXPECT_FALSE(player.m_state.bPlaying);
}

}  // namespace
