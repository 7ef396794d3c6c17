// A user measures a line with the measuring tool: the photo opens, the
// post-processing dock's measuring-tool button (hidden in the tool bar, its
// slot triggered on the running program) opens the window, a measuring line
// is added and its end dragged with the mouse; the measured length shows
// beside the reference length typed in, and the window closes.
#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QTest>

#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "support/shown_work.h"
#include "postprocessing/pp_dock.h"
#include "program/user_driver.h"
#include "windows/measuremodule/measure_module.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

constexpr int kW = 500, kH = 500;
QString Photo() { return Work(QStringLiteral("square.png")); }

CUser::Step Measure() {
  return [](QWidget* modal) {
    auto* tool = qobject_cast<CMeasureModule*>(modal);
    if (!Check(tool != nullptr,
               QStringLiteral("the measuring tool expected, got \"%1\"").arg(modal->objectName()))) {
      modal->close();
      return;
    }
    WaitShown(modal);
    WaitFor([modal] { return modal->isActiveWindow(); }, QStringLiteral("the measuring tool is active"), 30000);
    // The reference length is typed while the reference picture is shown.
    Click(tool->m_pShowReferenceButton);
    if (!WaitFor([&] { return tool->m_pReferenceLength->isEnabled(); },
                 QStringLiteral("the reference length opens"), 5000)) {
      modal->close();
      return;
    }
    QLineEdit* edit = tool->m_pReferenceLength->findChild<QLineEdit*>();
    Click(edit);
    Key(edit, Qt::Key_A, Qt::ControlModifier);
    Type(edit, QStringLiteral("2"));
    Key(edit, Qt::Key_Tab);
    Check(std::abs(tool->ReferenceLength() - 2.0f) < 1e-4f,
          QStringLiteral("the reference length is %1, not 2").arg(tool->ReferenceLength()));
    Click(tool->m_pShowReferenceButton);
    WaitFor([&] { return tool->m_pAddLineButton->isEnabled(); }, QStringLiteral("the measuring controls open"),
            5000);
    // A rectangle grid over the picture, chosen with the keyboard.
    TabTo(tool->m_pGridBox);
    Key(tool->m_pGridBox, Qt::Key_Down);
    Check(tool->m_pGridBox->currentIndex() == 1, QStringLiteral("the rectangle grid is not chosen"));
    Click(tool->m_pAddLineButton);
    MeasureModule::CImage* view = tool->View();
    if (!WaitFor([&] { return view->Elements().size() == 1; }, QStringLiteral("a measuring line"), 5000)) {
      modal->close();
      return;
    }
    // The line's end point dragged from (0.75, 0.75) up to (0.75, 0.25).
    const QPoint from = view->ToWidget(QPointF(0.75, 0.75)).toPoint();
    const QPoint to = view->ToWidget(QPointF(0.75, 0.25)).toPoint();
    MoveTo(view, from);
    Press(view, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 10; ++i) {
      MoveTo(view, from + (to - from) * i / 10);
      // A pacing pause: the drag moves at a hand's speed.
      QTest::qWait(10);
    }
    Release(view, Qt::LeftButton, {}, to);
    (void)QTest::qWaitFor([&] { return std::abs(tool->m_pMeasuredLength->value() - 0.5) < 0.02; }, 5000);
    Shot(QStringLiteral("line_measured"));
    const double measured = tool->m_pMeasuredLength->value();
    Check(std::abs(measured - 0.5) < 0.02, QStringLiteral("the measured length shows %1, not 0.5").arg(measured));
    Check(tool->m_pMeasuredLength->isVisible() && tool->m_pReferenceLength->isVisible(),
          QStringLiteral("the two lengths are not both on the screen"));
    if (Check(tool->m_pCloseButton->isEnabled(), QStringLiteral("no close button"))) Click(tool->m_pCloseButton);
    else modal->close();
  };
}

void Session(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  int pw = 0, ph = 0;
  if (!WaitFor([&] { return shownwork::PostProcessingImage(w, &pw, &ph) != nullptr; },
               QStringLiteral("the post-processed preview"), 30000))
    return;
  auto* dock = dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
  QPushButton* button = dock ? dock->toolbarButton("m_pToolbarMeasureModuleButton") : nullptr;
  if (!Check(button != nullptr, QStringLiteral("no measuring-tool button in the dock"))) return;
  user.expect(QStringLiteral("measuring tool"), Measure());
  // The tool bar keeps this button hidden in every mode, so the click goes
  // to a button no user sees.
  {
    const CPastTheScreen hidden(button);
    Click(button);
  }
  user.checkDone(QStringLiteral("the measuring-tool button"));
}

}  // namespace

// CTest: ShippedWindow.MeasuringToolMeasuresALine measure
VEXO_SHIPPED_WINDOW({QStringLiteral("measure"),
                     [](int) {
                       QImage photo(kW, kH, QImage::Format_RGB32);
                       photo.fill(qRgb(120, 110, 100));
                       Check(photo.save(Photo(), "PNG"), QStringLiteral("the photo could not be written"));
                       return QStringList{Photo()};
                     },
                     [](HDRMainWindow& w, CUser& user, int) { Session(w, user); }, nullptr});
