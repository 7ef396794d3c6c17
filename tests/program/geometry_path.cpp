// Started on a photo and a preset the user saved earlier whose chain holds
// the exposure operator at its neutral setting, the user clicks that
// preset's tile, pushes the operator's strength up, opens the geometry
// painter from the operator's page, draws one area (an ellipse in the
// middle) and finishes: the preview keeps the operator inside the ellipse
// only.
// The first session saves the photo as the editing project that the
// second, which does the above, starts on in the dock's expert mode.
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "windows/geometry/geometry_painter.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/main_window.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_definitions.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/pp_list_widgets.h"
#include "program/user_driver.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("areas.jpg")); }

constexpr char kKernel[] = "MP_calcPixelExposureValue";

QStringList Arguments(int session) {
  if (session != 1) return EditingProjectArguments();
  QImage photo(600, 400, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(70 + x % 40, 80 + y % 30, 90));
  Check(photo.save(Photo(), "JPG", 95), QStringLiteral("the photo could not be written"));
  // Both sliders in the middle (no change), the normal layer at full
  // strength, no areas.
  WriteUserPreset(QStringLiteral("Belichtung"), QLatin1String(kKernel),
                  {{ePP_SLIDER, {0.5f}}, {ePP_SLIDER, {0.5f}}, {ePP_LAYER, {0.0f, 100.0f}}, {ePP_GEO, {}}});
  return {Photo()};
}

// Mean grey of a small square around a fraction of the picture.
int Grey(const QImage& image, QRect picture, double fx, double fy) {
  const QPoint c(picture.left() + int(fx * picture.width()), picture.top() + int(fy * picture.height()));
  int sum = 0, n = 0;
  for (int y = c.y() - 3; y <= c.y() + 3; ++y)
    for (int x = c.x() - 3; x <= c.x() + 3; ++x)
      if (image.rect().contains(x, y)) {
        sum += qGray(image.pixel(x, y));
        ++n;
      }
  return n ? sum / n : -1;
}

void Drive(HDRMainWindow& w, CUser& user, int session) {
  if (session == 1) return SaveEditingProject(w, user);
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the project opens"))) return;
  // The preset's tile: the chain is the exposure operator alone, which
  // leaves the photo as it is.
  if (!ApplyUserPresetTile(w, QLatin1String(kKernel))) return;
  HDRPostProcessingDockWidget* dock = ShowOperatorDock(w);
  if (!dock) return;
  QWidget* preview = winlookup::Preview(w)->m_pPreviewLabel;
  const QImage original = SettledPreview(preview);
  const QRect picture = PictureIn(original);
  if (!Check(picture.width() > 100 && picture.height() > 60, QStringLiteral("the preview shows no photo"))) return;

  // Its strength to the top: the whole picture brightens.
  if (QPushButton* b = dock->toolbarButton("m_pToolbarEffectParamsButton"); b && b->isVisible() && !b->isChecked())
    Click(b);
  const int k = SelectChainRow(*dock, QLatin1String(kKernel));
  if (k < 0) return;
  const SOperatorWidgets& page = dock->operatorWidgets(k);
  if (!Check(!page.vpSlider.isEmpty() && !page.vpGeometrySelectButton.isEmpty(),
             QStringLiteral("the operator's page has no slider or no geometry button")))
    return;
  QWidget* handle = page.vpSlider[0]->m_pSlider;
  if (!WaitFor([&] { return handle->isVisible(); }, QStringLiteral("the operator's page shows"), 10000)) return;
  ClickInScrollArea(handle);
  Click(handle, Qt::LeftButton, {}, QPoint(handle->width() - 3, handle->height() / 2));
  if (!WaitFor([&] { return Grey(GrabShown(preview), picture, 0.1, 0.1) > Grey(original, picture, 0.1, 0.1) + 8; },
               QStringLiteral("the operator brightens the preview"), 20000))
    return;
  Shot(QStringLiteral("operator_everywhere"));

  // The painter from the page: one additive area, then "Beenden".
  user.expect(QStringLiteral("the geometry painter"), [&](QWidget* modal) {
    auto* painter = qobject_cast<CGeometryPainter*>(modal);
    if (!Check(painter != nullptr, QStringLiteral("the geometry painter expected, got ") +
                                       QLatin1String(modal->metaObject()->className()))) {
      modal->close();
      return;
    }
    WaitShown(painter);
    WaitFor([&] { return !painter->m_pLabel->pixmap().isNull(); }, QStringLiteral("the painter shows the image"),
            10000);
    MoveTo(painter->m_pLabel, painter->m_pLabel->rect().center());
    Click(painter->m_pBottomControls->m_pAddPosButton);
    Check(painter->Shapes().CountUsed() == 1, QStringLiteral("no area was added"));
    MoveTo(painter->m_pLabel, painter->m_pLabel->rect().center());
    WaitFor([&] { return painter->m_pLabel->underMouse(); }, QStringLiteral("the pointer is over the image"),
            10000);
    Shot(QStringLiteral("painter_with_ellipse"));
    Click(painter->m_pBottomControls->m_pFinishButton);
  });
  ClickInScrollArea(page.vpGeometrySelectButton[0]);
  WaitFor([&] { return user.done() && !VisibleTopLevel("CGeometryPainter"); },
          QStringLiteral("the painter opens and closes"), 20000);
  // Outside the ellipse the photo returns to what it was; inside the
  // operator stays.
  const int inside = Grey(original, picture, 0.5, 0.5);
  WaitFor(
      [&] {
        const QImage now = GrabShown(preview);
        return std::abs(Grey(now, picture, 0.1, 0.1) - Grey(original, picture, 0.1, 0.1)) <= 3 &&
               Grey(now, picture, 0.5, 0.5) > inside + 8;
      },
      QStringLiteral("the preview keeps the operator inside the ellipse only"), 20000);
  Shot(QStringLiteral("operator_in_ellipse"));
  const QImage now = GrabShown(preview);
  for (const auto& [fx, fy] : {std::pair{0.1, 0.1}, std::pair{0.9, 0.9}, std::pair{0.1, 0.9}})
    Check(std::abs(Grey(now, picture, fx, fy) - Grey(original, picture, fx, fy)) <= 3,
          QStringLiteral("outside the ellipse at %1, %2 the preview changed").arg(fx).arg(fy));
  Check(Grey(now, picture, 0.5, 0.5) > inside + 8, QStringLiteral("inside the ellipse the operator is gone"));
}

// CTest: Program.GeometryPainterAreaLimitsTheOperator geometry SESSIONS 2
VEXO_USER_PATH({QStringLiteral("geometry"), &Arguments, &Drive, nullptr});

}  // namespace
