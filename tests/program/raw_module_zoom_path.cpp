// A photographer checks the sharpness of a RAW photo in the RAW Adjust
// Window: started on a DNG, Bearbeiten › "Raw Adjust Window" opens the
// window fitted; a double click on a point of the picture shows it at one
// image pixel per screen pixel with that point in the middle, the zoom
// slider follows, the wheel zooms further in steps of 1.1, a second double
// click fits the picture again, and Close leaves the window.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "app/exposure/dng_fixture.h"
#include "kit/slider.h"
#include "mainwindow/main_window.h"
#include "program/user_driver.h"
#include "gui/mainwindow/window_lookup.h"
#include "windows/rawmodule/raw_labels.h"
#include "windows/rawmodule/raw_module.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("sharpness.dng")); }

bool Idle() {
  auto* module = qobject_cast<CRawModule*>(VisibleTopLevel("CRawModule"));
  return WaitFor([module] { return module && !module->CalculationRunning(); },
                 QStringLiteral("the preview development ends"));
}

// A user's double click: press, release, double click, release.
bool UsersDoubleClick(QWidget* widget, QPoint at) {
  return MoveTo(widget, at) && Click(widget, Qt::LeftButton, {}, at) &&
         DoubleClick(widget, Qt::LeftButton, {}, at) && Release(widget, Qt::LeftButton, {}, at);
}

CUser::Step ZoomToOnePixel() {
  return [](QWidget* modal) {
    auto* module = qobject_cast<CRawModule*>(modal);
    if (!Check(module != nullptr,
               QStringLiteral("the RAW Adjust Window expected, got \"%1\"").arg(modal->objectName()))) {
      modal->close();
      return;
    }
    WaitShown(modal);
    if (!Idle()) return;
    CRawModuleImage* view = module->findChild<CRawModuleImage*>(QStringLiteral("raw_image"));
    GUI::CSlider* zoom = module->OptionsAera()->m_pZoomSlider;
    if (!Check(view && zoom, QStringLiteral("the window has no image view or zoom slider"))) {
      modal->close();
      return;
    }
    if (!WaitFor([&] { return !view->GetPixmapRect().isEmpty() && !view->m_rcImage.isEmpty(); },
                 QStringLiteral("the developed picture is shown"), 10000)) {
      modal->close();
      return;
    }
    Shot(QStringLiteral("raw_fitted"));
    const QRectF area = view->GetDrawRectF(), pixmap = view->GetPixmapRect();
    const double fit = std::min(area.width() / pixmap.width(), area.height() / pixmap.height());
    Check(fit < 1.0,
          QStringLiteral("the %1 x %2 picture fits the view unzoomed").arg(pixmap.width()).arg(pixmap.height()));
    Check(std::abs(view->m_fZoom - 1.0f) < 1e-6f,
          QStringLiteral("the window opens at zoom %1").arg(view->m_fZoom));

    // A point right of and below the middle of the picture.
    const QRectF shown = view->m_rcImage;
    const QPoint at = (shown.center() + QPointF(shown.width() / 5, shown.height() / 6)).toPoint();
    const QPointF point = view->MapToImage(at);
    UsersDoubleClick(view, at);
    (void)QTest::qWaitFor([&] { return std::abs(view->m_rcImage.width() - pixmap.width()) < 1.0; }, 5000);
    Shot(QStringLiteral("raw_one_to_one"));
    Check(std::abs(view->m_rcImage.width() - pixmap.width()) < 1.0,
          QStringLiteral("after the double click the picture is %1 pixels wide on the screen, not %2")
              .arg(view->m_rcImage.width())
              .arg(pixmap.width()));
    // The clicked point is in the middle (as far as the picture's edges allow).
    const QPointF middle = view->MapToImage(area.center());
    Check(std::abs(middle.x() - point.x()) < 0.02 && std::abs(middle.y() - point.y()) < 0.02,
          QStringLiteral("the middle shows (%1, %2), the click was at (%3, %4)")
              .arg(middle.x())
              .arg(middle.y())
              .arg(point.x())
              .arg(point.y()));
    Check(zoom->GetRelativeValue() > 0.0f, QStringLiteral("the zoom slider stays at its start"));

    // The wheel zooms on in a step of 1.1.
    const float oneToOne = view->m_fZoom;
    const QPoint centre = area.center().toPoint();
    Wheel(view, centre, 120);
    (void)QTest::qWaitFor([&] { return std::abs(view->m_fZoom - oneToOne * 1.1f) < 1e-4f; }, 5000);
    Check(std::abs(view->m_fZoom - oneToOne * 1.1f) < 1e-4f,
          QStringLiteral("the wheel zoomed from %1 to %2").arg(oneToOne).arg(view->m_fZoom));
    Shot(QStringLiteral("raw_wheel"));

    UsersDoubleClick(view, centre);
    (void)QTest::qWaitFor([&] { return std::abs(view->m_fZoom - 1.0f) < 1e-6f; }, 5000);
    Check(std::abs(view->m_fZoom - 1.0f) < 1e-6f,
          QStringLiteral("the second double click leaves zoom %1").arg(view->m_fZoom));
    Shot(QStringLiteral("raw_fitted_again"));

    // Close; a question about the camera profile is answered "Nein".
    AnswerModalWhenShown([](QWidget* question) {
      auto* box = qobject_cast<QMessageBox*>(question);
      if (!box) return false;
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove(QLatin1Char('&')) == QLatin1String("Nein")) {
          Click(b);
          return true;
        }
      box->reject();
      return true;
    });
    auto* close = module->findChild<QAbstractButton*>(QStringLiteral("raw_close"));
    if (!Check(close != nullptr, QStringLiteral("the window has no Close button"))) {
      modal->close();
      return;
    }
    QTimer::singleShot(0, close, [close] { Click(close); });
  };
}

void Session(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the DNG opens"))) return;
  if (!Check(winlookup::Action(w, "rawModuleAct")->isEnabled(),
             QStringLiteral("Bearbeiten › Raw Adjust Window is disabled")))
    return;
  user.expect(QStringLiteral("RAW Adjust Window"), ZoomToOnePixel());
  ClickMenu(w, "rawModuleAct");
  user.checkDone(QStringLiteral("Bearbeiten › Raw Adjust Window"));
  WaitFor([] { return QApplication::activeModalWidget() == nullptr; }, QStringLiteral("the window closes"));
}

}  // namespace

// CTest: Program.RawAdjustWindowZoomsADngToOnePixelPerPixelByDoubleClick raw_module_zoom
VEXO_USER_PATH({QStringLiteral("raw_module_zoom"),
                [](int) {
                  extest::SDngFixture dng;
                  dng.width = 2400;
                  dng.height = 1600;
                  dng.previewWidth = 300;
                  dng.previewHeight = 200;
                  dng.previewJpeg = extest::FlatJpeg(dng.previewWidth, dng.previewHeight, 120, 120, 120);
                  Check(extest::WriteDng(Photo(), dng), QStringLiteral("the DNG could not be written"));
                  return QStringList{Photo()};
                },
                [](HDRMainWindow& w, CUser& user, int) { Session(w, user); }, nullptr});
