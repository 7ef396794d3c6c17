// The panorama viewer: wheel zoom, drag speeds and their inversions (kept in
// panorama.ini), the pitch limit, reset and the automatic tour, a new timer
// for every show, and its own display buffer.

#include <QFile>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/buffers.h"
#include "kit/pushbutton.h"
#include "windows/panorama/panorama_view.h"

namespace {

class PanoramaView : public ::testing::Test {
 protected:
  PanoramaView() {
    // A 512 x 256 panorama whose colour follows the longitude and latitude.
    image.resize(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        uint16_t* p = &image[(size_t(y) * kW + x) * 3];
        p[0] = uint16_t(x * 128);
        p[1] = uint16_t(y * 256);
        p[2] = uint16_t(((x / 16 + y / 16) % 2) * 60000);
      }
    QFile::remove(HDRPanoramaView::SettingsPath());
  }
  ~PanoramaView() override { QFile::remove(HDRPanoramaView::SettingsPath()); }
  std::unique_ptr<HDRPanoramaView> make() {
    return std::make_unique<HDRPanoramaView>(nullptr, [this](int* w, int* h) -> const uint16_t* {
      *w = kW;
      *h = kH;
      return image.data();
    });
  }
  static void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
  }
  static void Wheel(QWidget* target, int delta, Qt::MouseButtons buttons) {
    QWheelEvent e(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), buttons,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &e);
  }
  static constexpr int kW = 512, kH = 256;
  std::vector<uint16_t> image;
};

TEST_F(PanoramaView, WheelStepsScaleTheTargetWithinItsLimits) {
  auto v = make();
  struct SCase {
    float magnification;
    int delta;
    float target;
  } cases[] = {{1.0f, 120, 1.48f}, {2.0f, 120, 2.96f}, {4.0f, 120, 5.0f}, {1.0f, -120, 0.52f}, {0.6f, -120, 0.5f}};
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.delta);
    v->m_fMagnification = c.magnification;
    v->m_bAutomatic = true;
    v->m_pAutoButton->setChecked(true);
    Wheel(v->m_pScrollArea->viewport(), c.delta, Qt::NoButton);
    EXPECT_NEAR(v->m_fMagnificationTarget, c.target, 1e-5f);
    EXPECT_FALSE(v->m_bAutomatic);
    EXPECT_FALSE(v->m_pAutoButton->isChecked());
  }
  // Not while the left button is held.
  v->m_fMagnificationTarget = 1.0f;
  Wheel(v->m_pScrollArea->viewport(), 120, Qt::LeftButton);
  EXPECT_EQ(v->m_fMagnificationTarget, 1.0f);
}

TEST_F(PanoramaView, DraggingSetsSpeedsAndTheInversionsPersist) {
  struct SCase {
    QPoint to;
    bool invertVertical, invertHorizontal;
    int yawSign, pitchSign;
  } cases[] = {
      {QPoint(100, 40), false, false, 0, -1},
      {QPoint(100, 40), true, false, 0, 1},
      {QPoint(160, 100), false, false, -1, 0},
      {QPoint(160, 100), false, true, 1, 0},
  };
  for (const SCase& c : cases) {
    auto v = make();
    v->m_fMagnification = 1.0f;
    if (c.invertVertical) v->m_pInvertVerticalButton->click();
    if (c.invertHorizontal) v->m_pInvertHorizontalButton->click();
    QWidget* port = v->m_pScrollArea->viewport();
    Mouse(port, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
    Mouse(port, QEvent::MouseMove, c.to, Qt::LeftButton);
    const QPoint d = QPoint(100, 100) - c.to;
    auto sign = [](float f) { return f > 0.0f ? 1 : f < 0.0f ? -1 : 0; };
    EXPECT_EQ(sign(v->m_fYawSpeed), c.yawSign);
    EXPECT_EQ(sign(v->m_fPitchSpeed), c.pitchSign);
    EXPECT_NEAR(std::fabs(v->m_fYawSpeed), std::abs(d.x()) / 15000.0f, 1e-7f);
    EXPECT_NEAR(std::fabs(v->m_fPitchSpeed), std::abs(d.y()) / 7500.0f, 1e-7f);
    Mouse(port, QEvent::MouseButtonRelease, c.to, Qt::NoButton);
    EXPECT_FALSE(v->m_pScrollArea->m_bDragging);
    QSettings s(HDRPanoramaView::SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("mousevertikalinvert")).toBool(), c.invertVertical);
    EXPECT_EQ(s.value(QStringLiteral("mousehorizontalinvert")).toBool(), c.invertHorizontal);
    // The next viewer takes them at its show.
    auto next = make();
    next->show();
    EXPECT_EQ(next->m_pInvertVerticalButton->isChecked(), c.invertVertical);
    EXPECT_EQ(next->m_bInvertHorizontal, c.invertHorizontal);
    next->done(0);
    QFile::remove(HDRPanoramaView::SettingsPath());
  }
}

TEST_F(PanoramaView, EveryShowStartsANewTimerAndDraggingTurnsThePicture) {
  auto v = make();
  v->show();
  ASSERT_NE(v->m_pTimer, nullptr);
  EXPECT_TRUE(v->m_pTimer->isActive());
  EXPECT_FALSE(v->m_pImageLabel->pixmap().isNull());
  v->done(0);
  EXPECT_EQ(v->m_pTimer, nullptr);
  EXPECT_FALSE(v->isVisible());
  v->show();
  ASSERT_NE(v->m_pTimer, nullptr);
  EXPECT_TRUE(v->m_pTimer->isActive());
  // Settled, the view renders nothing; a drag turns it and it renders again.
  v->m_fMagnification = v->m_fMagnificationTarget;
  v->m_fYawSpeed = 0.0f;
  v->calcView();
  const QImage before = v->m_pImageLabel->pixmap().toImage();
  const float yaw = v->m_fYaw;
  v->calcView();
  EXPECT_EQ(v->m_fYaw, yaw);
  v->m_fFrameTime = 30.0f;
  v->cursorDrag(-300, 0);
  for (int i = 0; i < 5; ++i) v->calcView();
  EXPECT_NE(v->m_fYaw, yaw);
  const QImage after = v->m_pImageLabel->pixmap().toImage();
  EXPECT_NE(after, before);
  v->done(0);
}

TEST_F(PanoramaView, PitchStopsAtThePoleAndResetKeepsTheTourCounter) {
  auto v = make();
  v->m_fFrameTime = 30.0f;
  v->m_fPitch = 1.5f;
  v->m_fPitchSpeed = 1.0f;
  v->calcView();
  EXPECT_EQ(v->m_fPitch, 1.5707963f);
  EXPECT_EQ(v->m_fPitchSpeed, 0.0f);
  v->m_pAutoButton->click();
  EXPECT_TRUE(v->m_bAutomatic);
  v->calcView();
  v->calcView();
  EXPECT_EQ(v->m_iAutoCounter, 4);
  v->resetClicked();
  EXPECT_FALSE(v->m_bAutomatic);
  EXPECT_FALSE(v->m_pAutoButton->isChecked());
  EXPECT_EQ(v->m_fYaw, -1.57f);
  EXPECT_EQ(v->m_fMagnification, 1.3f);
  EXPECT_EQ(v->m_fMagnificationTarget, 1.0f);
  EXPECT_EQ(v->m_iAutoCounter, 4);
}

TEST_F(PanoramaView, RendersIntoItsOwnBufferNotTheEnginesScratchBuffer) {
  auto* scratch = static_cast<uint8_t*>(MP_GetScratchBuffer(4096));
  ASSERT_NE(scratch, nullptr);
  std::memset(scratch, 0x5A, 4096);
  auto v = make();
  v->m_bChanged = true;
  v->calcView();
  EXPECT_FALSE(v->m_pImageLabel->pixmap().isNull());
  EXPECT_EQ(MP_GetScratchBuffer(4096), scratch);
  for (int i = 0; i < 4096; ++i) ASSERT_EQ(scratch[i], 0x5A) << i;
  MP_GetScratchBuffer(0);
}

}  // namespace
