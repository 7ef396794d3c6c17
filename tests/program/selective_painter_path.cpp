// A user brightens part of a photo with the selective painter: the photo
// opens, the post-processing dock's selective-painter button (hidden in the
// tool bar, its slot triggered on the running program) opens the window,
// the exposure mask is chosen with the keyboard, one stroke is painted with
// the fill brush and the window is accepted; the post-processed preview is
// brighter under the stroke and unchanged far from it.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>

#include "mainwindow/main_window.h"
#include "program/selective_painter_steps.h"
#include "program/user_driver.h"
#include "windows/selectivepainter/selective_painter.h"
#include "windows/selectivepainter/sp_image.h"
#include "windows/selectivepainter/sp_painter.h"

namespace {

using namespace userpath;

constexpr int kW = 600, kH = 400;
// The stroke runs along y = 0.3 from x = 0.15 to 0.45; the far point lies
// well outside the brush.
const QPointF kFrom(0.15, 0.3), kTo(0.45, 0.3), kOnStroke(0.3, 0.3), kFar(0.85, 0.85);

QString Photo() { return Work(QStringLiteral("grey.png")); }

CUser::Step PaintStroke() {
  return [](QWidget* modal) {
    CSelectivePainter* painter = PainterOnTheExposureMask(modal);
    if (!painter) return;
    Shot(QStringLiteral("selective_painter_open"));
    auto* fill = modal->findChild<QAbstractButton*>(QStringLiteral("sp_edit_fill"));
    if (!Check(fill && fill->isEnabled(), QStringLiteral("no enabled fill button"))) {
      modal->close();
      return;
    }
    ClickInScrollArea(fill);
    WaitFor([&] { return painter->Painter().Mode() == 1; }, QStringLiteral("the fill brush is active"), 5000);
    CSePa_Image* view = painter->View();
    const QRect r = view->ImageRect();
    auto at = [&](QPointF f) { return QPoint(int(r.x() + f.x() * r.width()), int(r.y() + f.y() * r.height())); };
    MoveTo(view, at(kFrom));
    Press(view, Qt::LeftButton, {}, at(kFrom));
    for (int i = 1; i <= 30; ++i) {
      const double t = i / 30.0;
      MoveTo(view, at(kFrom + (kTo - kFrom) * t));
      // A pacing pause: the stroke moves at a hand's speed.
      QTest::qWait(10);
    }
    Release(view, Qt::LeftButton, {}, at(kTo));
    const TSePa_MaskBuffer& mask = painter->Masks().GetMaskBuffer(painter->Masks().Selected());
    (void)QTest::qWaitFor([&] { return mask.pState && mask.pState->bActive && mask.pState->bHasContent; }, 5000);
    Shot(QStringLiteral("stroke_painted"));
    Check(mask.pState && mask.pState->bActive && mask.pState->bHasContent,
          QStringLiteral("the stroke left no active exposure mask"));
    auto* accept = modal->findChild<QAbstractButton*>(QStringLiteral("sp_accept"));
    if (Check(accept && accept->isEnabled(), QStringLiteral("no accept button"))) ClickInScrollArea(accept);
    else modal->close();
  };
}

void Session(HDRMainWindow& w, CUser& user) {
  PaintAndCheckThePreview(w, user, PaintStroke(), {kOnStroke, QStringLiteral("under the stroke")},
                          {kFar, QStringLiteral("far from the stroke")});
  Shot(QStringLiteral("preview_brightened"));
}

}  // namespace

// CTest: ShippedWindow.SelectivePainterBrightensAStroke selective_painter
VEXO_SHIPPED_WINDOW({QStringLiteral("selective_painter"),
                     [](int) { return WriteGreyGradientPhoto(Photo(), kW, kH); },
                     [](HDRMainWindow& w, CUser& user, int) { Session(w, user); }, nullptr});
