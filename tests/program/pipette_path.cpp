// Started on a photo of two colour halves and a preset the user saved
// earlier whose chain holds the white balance (an operator with a colour
// parameter), the user clicks that preset's tile, opens the operator's page
// from the chain, clicks its pipette and then the photo's right half in the
// main preview: the parameter takes that half's colour, and a second click
// on the left half takes the other one. A right click ends the pick and
// leaves the pipette unchecked.
// The first session saves the photo as the editing project that the
// second, which does the above, starts on in the dock's expert mode.
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>

#include "kit/position_picker.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/main_window.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_definitions.h"
#include "postprocessing/pp_dock.h"
#include "program/user_driver.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("halves.png")); }

constexpr char kKernel[] = "MP_calcPixelWhitebalance";

QStringList Arguments(int session) {
  if (session != 1) return EditingProjectArguments();
  QImage photo(600, 400, QImage::Format_RGB32);
  photo.fill(qRgb(40, 90, 200));
  for (int y = 0; y < photo.height(); ++y)
    for (int x = photo.width() / 2; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(210, 120, 30));
  Check(photo.save(Photo(), "PNG"), QStringLiteral("the photo could not be written"));
  // A neutral grey point, the normal layer at full strength, no areas.
  WriteUserPreset(QStringLiteral("Graupunkt"), QLatin1String(kKernel),
                  {{ePP_COLOR, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}}, {ePP_LAYER, {0.0f, 100.0f}}, {ePP_GEO, {}}});
  return {Photo()};
}

QRgb SpinColour(HDRPositionPicker* p) {
  return qRgb(p->spinBox(0)->value(), p->spinBox(1)->value(), p->spinBox(2)->value());
}

// The preview picture's pixel under a label position, as the pick reads it.
QRgb PreviewPixel(QLabel* label, QPoint at) {
  const QPixmap pm = label->pixmap();
  const float s = float(pm.width()) / float(std::max(1, label->width()));
  return pm.toImage().pixel(int(float(at.x()) * s), int(float(at.y()) * s));
}

void Drive(HDRMainWindow& w, CUser& user, int session) {
  if (session == 1) return SaveEditingProject(w, user);
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the project opens"))) return;
  HDRPostProcessingDockWidget* dock = ShowOperatorDock(w);
  if (!dock) return;
  auto* preview = static_cast<QLabel*>(winlookup::Preview(w)->m_pPreviewLabel);
  if (!WaitFor([&] { return !preview->pixmap().isNull() && preview->width() > 100; },
               QStringLiteral("the preview shows the photo"), 20000))
    return;

  // The preset's tile, then the operator's row in the chain.
  if (!ApplyUserPresetTile(w, QLatin1String(kKernel))) return;
  if (QPushButton* b = dock->toolbarButton("m_pToolbarEffectParamsButton"); b && b->isVisible() && !b->isChecked())
    Click(b);
  const int k = SelectChainRow(*dock, QLatin1String(kKernel));
  if (k < 0) return;
  if (!Check(!dock->operatorWidgets(k).vpColor.isEmpty(), QStringLiteral("the operator has no colour parameter")))
    return;
  HDRPositionPicker* picker = dock->operatorWidgets(k).vpColor[0];
  QPushButton* pipette = picker->pipetteButton();
  if (!WaitFor([&] { return pipette->isVisible(); }, QStringLiteral("the operator's pipette shows"), 10000))
    return;
  for (QWidget* p = pipette->parentWidget(); p; p = p->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(p)) {
      area->ensureWidgetVisible(pipette);
      break;
    }
  (void)QTest::qWaitFor([&] { return !pipette->visibleRegion().isEmpty(); }, 2000);

  // Pipette, then the right half of the photo.
  ClickThroughWindow(pipette, pipette->rect().center());
  (void)QTest::qWaitFor([&] { return pipette->isChecked() && QApplication::overrideCursor(); }, 5000);
  if (!Check(pipette->isChecked() && QApplication::overrideCursor(), QStringLiteral("the pipette did not start")))
    return;
  Shot(QStringLiteral("pipette_active"));
  const QPoint right(preview->width() * 3 / 4, preview->height() / 2);
  const QPoint left(preview->width() / 4, preview->height() / 2);
  (void)SettledPreview(preview);
  const QRgb rightColour = PreviewPixel(preview, right);
  Check(qRed(rightColour) > qRed(PreviewPixel(preview, left)) + 60,
        QStringLiteral("the preview does not show the two halves"));
  ClickThroughWindow(preview, right);
  (void)QTest::qWaitFor([&] { return SpinColour(picker) == rightColour; }, 5000);
  Check(SpinColour(picker) == rightColour,
        QStringLiteral("the pipette took %1 for %2").arg(SpinColour(picker), 0, 16).arg(rightColour, 0, 16));
  Check(pipette->isChecked(), QStringLiteral("the pick ended after one click"));
  (void)SettledPreview(preview);
  const QRgb leftColour = PreviewPixel(preview, left);
  ClickThroughWindow(preview, left);
  (void)QTest::qWaitFor([&] { return SpinColour(picker) == leftColour; }, 5000);
  Check(SpinColour(picker) == leftColour,
        QStringLiteral("the second pick took %1 for %2").arg(SpinColour(picker), 0, 16).arg(leftColour, 0, 16));
  Shot(QStringLiteral("colour_picked"));

  // A right click ends the pick.
  ClickThroughWindow(preview, left, Qt::RightButton);
  (void)QTest::qWaitFor([&] { return !pipette->isChecked(); }, 5000);
  Check(!pipette->isChecked(), QStringLiteral("the pipette stays checked after a right click"));
  Check(QApplication::overrideCursor() == nullptr, QStringLiteral("the pick cursor stays after a right click"));
}

// CTest: Program.ThePipetteTakesAColourParameterFromThePreview pipette SESSIONS 2
VEXO_USER_PATH({QStringLiteral("pipette"), &Arguments, &Drive, nullptr});

}  // namespace
