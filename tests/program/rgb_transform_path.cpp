// Started on a photo and two presets the user saved earlier, one with an
// empty chain and one holding "RGB Transformation" at its starting values,
// the user clicks the empty one and then the other: the preview stays as
// it was. The red gamma slider dragged to its right end
// turns the picture red; a double click on its handle puts it back to its
// start, and the preview shows the photo as before.
// The first session saves the photo as the editing project that the
// second, which does the above, starts on in the dock's expert mode.
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "kit/hdrslider.h"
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

QString Photo() { return Work(QStringLiteral("levels.jpg")); }

constexpr char kKernel[] = "MP_calcPixelRGBTransform";
const QString kWithout = QStringLiteral("Ohne");
const QString kWithTransform = QStringLiteral("RGB");

QStringList Arguments(int session) {
  if (session != 1) return EditingProjectArguments();
  QImage photo(600, 400, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(60 + x % 80, 70 + y % 60, 110));
  Check(photo.save(Photo(), "JPG", 95), QStringLiteral("the photo could not be written"));
  WriteUserPreset(0, kWithout, {});
  WriteUserPreset(1, kWithTransform, {{QLatin1String(kKernel), StartRows(QLatin1String(kKernel))}});
  return {Photo()};
}

// Where the slider's handle is drawn.
QRect HandleRect(QSlider* s) {
  QStyleOptionSlider opt;
  opt.initFrom(s);
  opt.orientation = s->orientation();
  opt.minimum = s->minimum();
  opt.maximum = s->maximum();
  opt.sliderPosition = s->sliderPosition();
  opt.sliderValue = s->value();
  opt.subControls = QStyle::SC_All;
  return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s);
}

// Mean red and green of the middle of the preview.
struct SMean {
  int red = -1, green = -1;
};
SMean Middle(const QImage& image) {
  SMean m;
  if (image.isNull()) return m;
  const QRect r(image.width() / 4, image.height() / 4, image.width() / 2, image.height() / 2);
  long long red = 0, green = 0, n = 0;
  for (int y = r.top(); y <= r.bottom(); y += 2)
    for (int x = r.left(); x <= r.right(); x += 2) {
      red += qRed(image.pixel(x, y));
      green += qGreen(image.pixel(x, y));
      ++n;
    }
  m.red = int(red / n);
  m.green = int(green / n);
  return m;
}

void Drive(HDRMainWindow& w, CUser& user, int session) {
  if (session == 1) return SaveEditingProject(w, user);
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the project opens"))) return;
  HDRPostProcessingDockWidget* dock = ShowOperatorDock(w);
  if (!dock) return;
  QWidget* preview = winlookup::Preview(w)->m_pPreviewLabel;
  // The photo without any operator.
  if (!ApplyPresetTile(w, kWithout)) return;
  const SMean original = Middle(SettledPreview(preview));
  if (!Check(original.red > 0, QStringLiteral("the preview shows no photo"))) return;

  if (!ApplyPresetTile(w, kWithTransform)) return;
  // A fixed wait: the check below is that the added operator changed nothing.
  QTest::qWait(300);
  const SMean added = Middle(SettledPreview(preview));
  Check(std::abs(added.red - original.red) <= 2 && std::abs(added.green - original.green) <= 2,
        QStringLiteral("the added operator changes the preview: red %1 -> %2, green %3 -> %4")
            .arg(original.red)
            .arg(added.red)
            .arg(original.green)
            .arg(added.green));
  Shot(QStringLiteral("added"));

  // The operator's page: its red gamma slider (the second) to the right end.
  if (QPushButton* b = dock->toolbarButton("m_pToolbarEffectParamsButton"); b && b->isVisible() && !b->isChecked())
    Click(b);
  const int k = SelectChainRow(*dock, QLatin1String(kKernel));
  if (k < 0) return;
  const SOperatorWidgets& page = dock->operatorWidgets(k);
  if (!Check(page.vpSlider.size() == 9, QStringLiteral("the page has not the nine sliders"))) return;
  HDRSlider* gamma = page.vpSlider[1];
  _QSlider* handle = gamma->m_pSlider;
  if (!WaitFor([&] { return handle->isVisible(); }, QStringLiteral("the operator's page shows"), 10000)) return;
  ClickInScrollArea(handle);
  const QPoint end(handle->width() - 3, handle->height() / 2);
  Click(handle, Qt::LeftButton, {}, end);
  if (!WaitFor([&] { return Middle(GrabShown(preview)).red > original.red + 20; },
               QStringLiteral("the red gamma at its right end turns the preview red"), 20000))
    return;
  Shot(QStringLiteral("red_gamma_up"));

  // A double click on the handle: back to the start, the photo as it was.
  QTest::qWait(300);
  // Two presses in quick succession, as a double click delivers them.
  const QPoint onHandle = HandleRect(handle).center();
  Click(handle, Qt::LeftButton, {}, onHandle);
  Click(handle, Qt::LeftButton, {}, onHandle);
  if (!WaitFor([&] { return std::abs(gamma->relativeValue() - 0.5f) < 0.001f; },
               QStringLiteral("the double click puts the red gamma back to its start"), 5000))
    return;
  WaitFor(
      [&] {
        const SMean now = Middle(GrabShown(preview));
        return std::abs(now.red - original.red) <= 2 && std::abs(now.green - original.green) <= 2;
      },
      QStringLiteral("the preview shows the photo as it was"), 20000);
  Shot(QStringLiteral("reset"));
}

// CTest: Program.RGBTransformationStartsNeutralAndADoubleClickResetsItsGamma rgb_transform SESSIONS 2
VEXO_USER_PATH({QStringLiteral("rgb_transform"), &Arguments, &Drive, nullptr});

}  // namespace
