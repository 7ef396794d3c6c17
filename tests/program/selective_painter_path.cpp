// A user brightens part of a photo with the selective painter: the photo
// opens, the post-processing dock's selective-painter button (hidden in the
// tool bar, its slot triggered on the running program) opens the window,
// the exposure mask is chosen with the keyboard, one stroke is painted with
// the fill brush and the window is accepted; the post-processed preview is
// brighter under the stroke and unchanged far from it.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "mainwindow/main_window.h"
#include "postprocessing/pp_dock.h"
#include "program/user_driver.h"
#include "windows/selectivepainter/selective_painter.h"
#include "windows/selectivepainter/sp_image.h"
#include "windows/selectivepainter/sp_painter.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

constexpr int kW = 600, kH = 400;
// The stroke runs along y = 0.3 from x = 0.15 to 0.45; the far point lies
// well outside the brush.
const QPointF kFrom(0.15, 0.3), kTo(0.45, 0.3), kOnStroke(0.3, 0.3), kFar(0.85, 0.85);

QString Photo() { return Work(QStringLiteral("grey.png")); }

int PreviewAt(HDRMainWindow& w, QPointF at) {
  int pw = 0, ph = 0;
  const uint16_t* image = w.getPostProcessingImageData(&pw, &ph);
  if (!image || pw < 1 || ph < 1) return -1;
  const int x = std::min(pw - 1, int(at.x() * pw)), y = std::min(ph - 1, int(at.y() * ph));
  const uint16_t* p = image + (size_t(y) * pw + x) * 3;
  return (p[0] + p[1] + p[2]) / 3;
}

CUser::Step PaintStroke() {
  return [](QWidget* modal) {
    auto* painter = qobject_cast<CSelectivePainter*>(modal);
    if (!Check(painter != nullptr,
               QStringLiteral("the selective painter expected, got \"%1\"").arg(modal->objectName()))) {
      modal->close();
      return;
    }
    (void)QTest::qWaitForWindowExposed(modal);
    // A pacing pause before the first key into the new window.
    QTest::qWait(300);
    Shot(QStringLiteral("selective_painter_open"));
    // The exposure mask, two down from the first entry.
    QComboBox* effect = painter->m_pEffectBox;
    effect->setFocus(Qt::TabFocusReason);
    QTest::keyClick(effect, Qt::Key_Down);
    QTest::keyClick(effect, Qt::Key_Down);
    if (!WaitFor([&] { return effect->currentIndex() == 2; }, QStringLiteral("the exposure mask is chosen"),
                 5000)) {
      modal->close();
      return;
    }
    auto* fill = modal->findChild<QAbstractButton*>(QStringLiteral("sp_edit_fill"));
    if (!Check(fill && fill->isEnabled(), QStringLiteral("no enabled fill button"))) {
      modal->close();
      return;
    }
    QTest::mouseClick(fill, Qt::LeftButton);
    WaitFor([&] { return painter->Painter().Mode() == 1; }, QStringLiteral("the fill brush is active"), 5000);
    CSePa_Image* view = painter->View();
    const QRect r = view->ImageRect();
    auto at = [&](QPointF f) { return QPoint(int(r.x() + f.x() * r.width()), int(r.y() + f.y() * r.height())); };
    QTest::mouseMove(view, at(kFrom));
    QTest::mousePress(view, Qt::LeftButton, {}, at(kFrom));
    for (int i = 1; i <= 30; ++i) {
      const double t = i / 30.0;
      QTest::mouseMove(view, at(kFrom + (kTo - kFrom) * t));
      // A pacing pause: the stroke moves at a hand's speed.
      QTest::qWait(10);
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, at(kTo));
    const TSePa_MaskBuffer& mask = painter->Masks().GetMaskBuffer(painter->Masks().Selected());
    (void)QTest::qWaitFor([&] { return mask.pState && mask.pState->bActive && mask.pState->bHasContent; }, 5000);
    Shot(QStringLiteral("stroke_painted"));
    Check(mask.pState && mask.pState->bActive && mask.pState->bHasContent,
          QStringLiteral("the stroke left no active exposure mask"));
    auto* accept = modal->findChild<QAbstractButton*>(QStringLiteral("sp_accept"));
    if (Check(accept && accept->isEnabled(), QStringLiteral("no accept button")))
      QTest::mouseClick(accept, Qt::LeftButton);
    else modal->close();
  };
}

void Session(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  if (!WaitFor([&] { return PreviewAt(w, kOnStroke) > 0; }, QStringLiteral("the post-processed preview"), 30000))
    return;
  // A fixed wait: the check at the end is that the preview far from the
  // stroke did not change, so the first preview has its time to finish.
  QTest::qWait(500);
  const int onBefore = PreviewAt(w, kOnStroke), farBefore = PreviewAt(w, kFar);
  auto* dock = dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
  QPushButton* button = dock ? dock->toolbarButton("m_pToolbarSelectivePainterButton") : nullptr;
  if (!Check(button != nullptr, QStringLiteral("no selective-painter button in the dock"))) return;
  Check(button->isEnabled(), QStringLiteral("the selective-painter button is disabled"));
  user.expect(QStringLiteral("selective painter"), PaintStroke());
  // The tool bar keeps this button hidden in every mode, so the click goes
  // to a button no user sees.
  QTest::mouseClick(button, Qt::LeftButton);
  user.checkDone(QStringLiteral("the selective-painter button"));
  int on = 0;
  WaitFor(
      [&] {
        on = PreviewAt(w, kOnStroke);
        return on > onBefore + 500;
      },
      QStringLiteral("the preview brightens under the stroke"), 30000);
  Check(on > onBefore + 500,
        QStringLiteral("under the stroke the preview went from %1 to %2").arg(onBefore).arg(on));
  const int far = PreviewAt(w, kFar);
  Check(std::abs(far - farBefore) <= 1,
        QStringLiteral("far from the stroke the preview changed from %1 to %2").arg(farBefore).arg(far));
  Shot(QStringLiteral("preview_brightened"));
}

}  // namespace

VEXO_SHIPPED_WINDOW({QStringLiteral("selective_painter"),
                     [](int) { return WriteGreyGradientPhoto(Photo(), kW, kH); },
                     [](HDRMainWindow& w, CUser& user, int) { Session(w, user); }, nullptr});
