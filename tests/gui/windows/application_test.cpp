// The application object's parts that run without a second application:
// the engine-loop event filter and the crash notice; the screen rectangles
// of the desktop utilities.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <gtest/gtest.h>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "instance/hdr_application.h"
#include "util/desktop_utils.h"

namespace {
struct SEngineFlags {
  ~SEngineFlags() {
    MP_UI_SetRealtimePreviewRunning(0);
    MP_UI_SetCalculationRunning(0);
    MP_UI_SetBatchMode(0);
    MP_UI_SetPreviewCancelRequest(0);
    MP_UI_SetCancelRequest(0);
  }
};
}  // namespace

TEST(Application, EscapeCancelsEngineLoopsAndInputWaits) {
  SEngineFlags restore;
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QPaintEvent paint(QRect(0, 0, 1, 1));
  QResizeEvent resize(QSize(2, 2), QSize(1, 1));

  EXPECT_FALSE(FilterEngineEvent(&click));  // nothing runs
  EXPECT_FALSE(FilterEngineEvent(&escape));

  MP_UI_SetRealtimePreviewRunning(1);
  EXPECT_TRUE(FilterEngineEvent(&click));
  EXPECT_FALSE(FilterEngineEvent(&paint));
  EXPECT_FALSE(FilterEngineEvent(&resize));
  EXPECT_FALSE(FilterEngineEvent(&key));
  EXPECT_EQ(MP_UI_GetPreviewCancelRequest(), 0);
  EXPECT_TRUE(FilterEngineEvent(&escape));
  EXPECT_EQ(MP_UI_GetPreviewCancelRequest(), 1);
  MP_UI_SetRealtimePreviewRunning(0);

  MP_UI_SetCalculationRunning(1);
  MP_UI_SetBatchMode(1);
  EXPECT_FALSE(FilterEngineEvent(&escape));  // batch mode: not here
  EXPECT_EQ(MP_UI_GetCancelRequest(), 0);
  MP_UI_SetBatchMode(0);
  testing::internal::CaptureStdout();
  EXPECT_TRUE(FilterEngineEvent(&escape));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ESC pressed during calculation -> CancelRequest\n");
  EXPECT_EQ(MP_UI_GetCancelRequest(), 1);
  EXPECT_FALSE(FilterEngineEvent(&click));
}

TEST(Application, CrashNoticeTexts) {
  const QString os = QStringLiteral("Betriebssystem: Debian");
  EXPECT_EQ(CrashMessageText(os, false, false, QString()),
            QStringLiteral("Client Version: V3.31.04132 (64-Bit)\r\nBetriebssystem: Debian\r\n\r\n"
                           "Ein schwerwiegender Fehler ist aufgetreten"));
  EXPECT_EQ(CrashMessageText(os, true, true, QStringLiteral("Error x")),
            QStringLiteral("Client Version: V3.31.04132 (64-Bit)\r\nBetriebssystem: Debian\r\n\r\n"
                           "Ein schwerwiegender Speicherfehler ist aufgetreten\r\n\r\n"
                           "Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten "
                           "regulären Programmstart automatisch geladen.\r\n\r\nError x"));
  EXPECT_EQ(SingleInstanceKey(), QStringLiteral("VEXO_3_3_7DFE39C2"));
  EXPECT_EQ(ProgramVersionText(), QStringLiteral("3.31.4132"));
}

TEST(Application, ScreenRectanglesAreThePrimaryScreens) {
  EXPECT_FALSE(GetScreenGeometry().isEmpty());
  EXPECT_TRUE(GetScreenGeometry().contains(GetAvailableScreenGeometry()));
}
