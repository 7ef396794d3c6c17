#pragma once
// The steps the selective painter's paths share: the post-processed preview
// read at a point, the painter taken as the modal window with its exposure
// mask chosen, and the painter opened through the post-processing dock's
// hidden button with the preview checked where the mask brightens it and
// where it does not.
#include <QComboBox>
#include <QPointF>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "gui/mainwindow/window_lookup.h"
#include "mainwindow/main_window.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/workspace.h"
#include "support/shown_work.h"
#include "postprocessing/pp_dock.h"
#include "program/user_driver.h"
#include "windows/selectivepainter/selective_painter.h"

namespace userpath {

// The mean of the channels of the post-processed preview at a point given
// as fractions of its size; -1 while there is none.
inline int PostProcessedPreviewAt(HDRMainWindow& w, QPointF at) {
  int pw = 0, ph = 0;
  const uint16_t* image = shownwork::PostProcessingImage(w, &pw, &ph);
  if (!image || pw < 1 || ph < 1) return -1;
  const int x = std::min(pw - 1, int(at.x() * pw)), y = std::min(ph - 1, int(at.y() * ph));
  const uint16_t* p = image + (size_t(y) * pw + x) * 3;
  return (p[0] + p[1] + p[2]) / 3;
}

// The selective painter a step receives, on the screen, with the exposure
// mask (two down from the first entry) chosen with the keyboard; null (the
// window closed, the failure checked) when it is another window or the
// mask is not chosen.
inline CSelectivePainter* PainterOnTheExposureMask(QWidget* modal) {
  auto* painter = qobject_cast<CSelectivePainter*>(modal);
  if (!Check(painter != nullptr,
             QStringLiteral("the selective painter expected, got \"%1\"").arg(modal->objectName()))) {
    modal->close();
    return nullptr;
  }
  WaitShown(modal);
  // The first key goes to the active window.
  WaitFor([modal] { return modal->isActiveWindow(); }, QStringLiteral("the selective painter is active"), 30000);
  QComboBox* effect = painter->m_pEffectBox;
  ScrollIntoView(effect);
  TabTo(effect);
  Key(effect, Qt::Key_Down);
  Key(effect, Qt::Key_Down);
  if (!WaitFor([&] { return effect->currentIndex() == 2; }, QStringLiteral("the exposure mask is chosen"), 5000)) {
    modal->close();
    return nullptr;
  }
  return painter;
}

// A place of the preview and what the messages call it.
struct SPreviewPlace {
  QPointF at;
  QString name;
};

// On the opened photo: the painter opened through the dock's button and
// answered by `step`; afterwards the preview brightens (by more than 500)
// at `brightened` and stays (within 1) at `kept`.
inline void PaintAndCheckThePreview(HDRMainWindow& w, CUser& user, CUser::Step step,
                                    const SPreviewPlace& brightened, const SPreviewPlace& kept) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  if (!WaitFor([&] { return PostProcessedPreviewAt(w, brightened.at) > 0; },
               QStringLiteral("the post-processed preview"), 30000))
    return;
  // A fixed wait: the check at the end is that the kept place did not
  // change, so the first preview has its time to finish.
  QTest::qWait(500);
  const int before = PostProcessedPreviewAt(w, brightened.at), keptBefore = PostProcessedPreviewAt(w, kept.at);
  auto* dock = dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
  QPushButton* button = dock ? dock->toolbarButton("m_pToolbarSelectivePainterButton") : nullptr;
  if (!Check(button != nullptr, QStringLiteral("no selective-painter button in the dock"))) return;
  Check(button->isEnabled(), QStringLiteral("the selective-painter button is disabled"));
  user.expect(QStringLiteral("selective painter"), std::move(step));
  // The tool bar keeps this button hidden in every mode, so the click goes
  // to a button no user sees.
  {
    const CPastTheScreen hidden(button);
    Click(button);
  }
  user.checkDone(QStringLiteral("the selective-painter button"));
  int after = 0;
  WaitFor(
      [&] {
        after = PostProcessedPreviewAt(w, brightened.at);
        return after > before + 500;
      },
      QStringLiteral("the preview brightens ") + brightened.name, 30000);
  Check(after > before + 500,
        QStringLiteral("%1 the preview went from %2 to %3").arg(brightened.name).arg(before).arg(after));
  const int keptAfter = PostProcessedPreviewAt(w, kept.at);
  Check(std::abs(keptAfter - keptBefore) <= 1,
        QStringLiteral("%1 the preview changed from %2 to %3").arg(kept.name).arg(keptBefore).arg(keptAfter));
}

}  // namespace userpath
