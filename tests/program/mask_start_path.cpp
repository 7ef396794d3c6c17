// Started on a colourful photo and two presets the user saved earlier, one
// with an empty chain and one holding "Maske - Luminanz" at its starting
// values, the user clicks the empty one and then the mask's: the preview
// still shows the photo, no mask laid over it. Pushing "Maske anzeigen" on
// the operator's page to its right end greys the preview with the mask; a
// double click on the slider's handle sets it back to 0 and the photo shows
// as before.
// The first session saves the photo as the editing project that the
// second, which does the above, starts on in the dock's expert mode.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "gui/mainwindow/window_lookup.h"
#include "kit/hdrslider.h"
#include "mainwindow/main_window.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_definitions.h"
#include "postprocessing/pp_dock.h"
#include "program/user_driver.h"
#include "windows/preview/image_preview.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("colours.png")); }

constexpr char kKernel[] = "MP_calcPixelMaskLuminance";
const QString kWithout = QStringLiteral("Ohne");
const QString kWithMask = QStringLiteral("Maske");

// Red rising to the right, blue to the bottom: no two places alike and no
// place grey, so a grey mask over it shows everywhere.
QStringList Arguments(int session) {
  if (session != 1) return EditingProjectArguments();
  QImage photo(600, 400, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x)
      photo.setPixel(x, y, qRgb(20 + x * 215 / 600, 60, 230 - y * 200 / 400));
  Check(photo.save(Photo(), "PNG"), QStringLiteral("the photo could not be written"));
  WriteUserPreset(0, kWithout, {});
  WriteUserPreset(1, kWithMask, {{QLatin1String(kKernel), StartRows(QLatin1String(kKernel))}});
  return {Photo()};
}

// The largest difference of one channel between two grabs, over a grid of
// places inside the photo.
int Difference(const QImage& a, const QImage& b, QRect picture) {
  if (a.size() != b.size()) return 255;
  int most = 0;
  for (int j = 1; j < 8; ++j)
    for (int i = 1; i < 8; ++i) {
      const QPoint p(picture.left() + picture.width() * i / 8, picture.top() + picture.height() * j / 8);
      const QRgb u = a.pixel(p), v = b.pixel(p);
      most = std::max(
          {most, std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)), std::abs(qBlue(u) - qBlue(v))});
    }
  return most;
}

// The middle of the slider's handle where it stands now.
QPoint HandleCentre(QSlider* slider) {
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = slider->sliderPosition();
  option.sliderValue = slider->value();
  option.singleStep = slider->singleStep();
  option.pageStep = slider->pageStep();
  option.upsideDown = slider->invertedAppearance();
  return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

void Drive(HDRMainWindow& w, CUser& user, int session) {
  if (session == 1) return SaveEditingProject(w, user);
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the project opens"))) return;
  HDRPostProcessingDockWidget* dock = ShowOperatorDock(w);
  if (!dock) return;
  QWidget* preview = winlookup::Preview(w)->m_pPreviewLabel;
  // The photo without any operator.
  if (!ApplyPresetTile(w, kWithout)) return;
  if (!WaitFor([&] { return PictureIn(GrabShown(preview)).width() > 100; },
               QStringLiteral("the preview shows the photo"), 20000))
    return;
  const QImage original = SettledPreview(preview);
  const QRect picture = PictureIn(original);
  Shot(QStringLiteral("photo"));

  // The preset with "Maske - Luminanz": its row in the chain.
  if (!ApplyPresetTile(w, kWithMask)) return;
  // A fixed wait: the check below is that the added mask changed nothing.
  QTest::qWait(300);
  const QImage added = SettledPreview(preview);
  Shot(QStringLiteral("mask_added"));
  Check(Difference(added, original, picture) <= 3,
        QStringLiteral("the added mask changed the preview by %1").arg(Difference(added, original, picture)));

  // Its page: "Maske anzeigen" shown, at 0.
  if (QPushButton* b = dock->toolbarButton("m_pToolbarEffectParamsButton"); b && b->isVisible() && !b->isChecked())
    Click(b);
  const int k = SelectChainRow(*dock, QLatin1String(kKernel));
  if (k < 0) return;
  const int row = [&] {
    for (int i = 0; i < dock->m_pOperatorStackList->count(); ++i)
      if (dock->GetOperatorIndexOfRow(i) == k) return i;
    return -1;
  }();
  if (!Check(row >= 0 && dock->m_pOperatorStackList->item(row)->text().contains(
                             QCoreApplication::translate("PPOperators.xml", "Maske - Luminanz")),
             QStringLiteral("the chain has no row \"Maske - Luminanz\"")))
    return;
  const SOperatorWidgets& page = dock->operatorWidgets(k);
  HDRSlider* show = nullptr;
  int showRow = -1;
  for (int i = 0; i < page.vpSlider.size() && !show; ++i)
    if (page.vpSlider[i]->getName() == QCoreApplication::translate("PPOperators.xml", "Maske anzeigen")) {
      show = page.vpSlider[i];
      showRow = i;
    }
  if (!Check(show != nullptr, QStringLiteral("the page has no slider \"Maske anzeigen\""))) return;
  QSlider* handle = show->m_pSlider;
  if (!WaitFor([&] { return handle->isVisible(); }, QStringLiteral("\"Maske anzeigen\" shows"), 10000)) return;
  CPostProcessing* pp = dock->currentPostProcessing();
  auto stored = [&] { return pp->m_vOperators[row].vParameters[showRow].pfValues[0]; };
  Check(show->relativeValue() == 0.0f && stored() == 0.0f,
        QStringLiteral("\"Maske anzeigen\" starts at %1").arg(double(show->relativeValue())));

  // To its right end: the preview shows the mask.
  ClickInScrollArea(handle);
  Click(handle, Qt::LeftButton, {}, QPoint(handle->width() - 3, handle->height() / 2));
  if (!WaitFor([&] { return Difference(GrabShown(preview), original, picture) > 40; },
               QStringLiteral("\"Maske anzeigen\" at its end shows the mask"), 20000))
    return;
  Shot(QStringLiteral("mask_shown"));

  // A double click on its handle: back to 0, the photo as before.
  // Through the window, as the X server delivers a user's double click.
  DoubleClickThroughWindow(handle, HandleCentre(handle));
  Check(
      WaitFor([&] { return show->relativeValue() == 0.0f && stored() == 0.0f; },
              QStringLiteral("the double click sets \"Maske anzeigen\" to 0"), 5000),
      QStringLiteral("\"Maske anzeigen\" stands at %1 after the double click").arg(double(show->relativeValue())));
  WaitFor([&] { return Difference(GrabShown(preview), original, picture) <= 3; },
          QStringLiteral("the preview shows the photo again"), 20000);
  const QImage reset = SettledPreview(preview);
  Shot(QStringLiteral("mask_reset"));
  Check(Difference(reset, original, picture) <= 3,
        QStringLiteral("after the reset the preview differs by %1").arg(Difference(reset, original, picture)));
}

// CTest: Program.AMaskTakenFromAPresetShowsNoOverlayAndResetsToZero mask_start SESSIONS 2
VEXO_USER_PATH({QStringLiteral("mask_start"), &Arguments, &Drive, nullptr});

}  // namespace
