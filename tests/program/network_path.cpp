// The network panel on the program as shipped. The user path: the photo
// opens, the network switch of the dock's tool bar shows the panel with its
// network list, and a second click hides it again.
// The panel keeps its training controls hidden (the shipped panel applies
// networks), so training is a shipped-window test: the post-processed photo
// becomes the "before" picture and an edited copy (chosen in the file
// dialog) the "after" picture, two passes are trained through the hidden
// controls, and the preview shows the network's effect; the network's
// switch, shown once a network exists, takes it off and on again.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QTest>

#include <cmath>
#include <cstdlib>

#include "kit/combobox.h"
#include "kit/pushbutton.h"
#include "kit/spinbox.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "support/shown_work.h"
#include "network/nn_current.h"
#include "network/nn_model.h"
#include "postprocessing/panel_network.h"
#include "postprocessing/pp_dock.h"
#include "program/user_driver.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

constexpr int kW = 320, kH = 240;

QString Photo() { return Work(QStringLiteral("street.png")); }
QString Edited() { return Work(QStringLiteral("street_edited.png")); }

HDRPostProcessingDockWidget* Dock(HDRMainWindow& w) {
  return dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
}

// The mean of the post-processed preview's channels at a few places.
bool PreviewMean(HDRMainWindow& w, double* mean) {
  int pw = 0, ph = 0;
  const uint16_t* image = shownwork::PostProcessingImage(w, &pw, &ph);
  if (!image || pw < 8 || ph < 8) return false;
  double sum = 0.0;
  int n = 0;
  for (int y = ph / 8; y < ph; y += ph / 4)
    for (int x = pw / 8; x < pw; x += pw / 4)
      for (int c = 0; c < 3; ++c, ++n) sum += image[(size_t(y) * pw + x) * 3 + c] >> 8;
  *mean = sum / n;
  return true;
}

bool NonBlack(const uint16_t* image) {
  if (!image) return false;
  const size_t n = size_t(MP_NN_GetImageWidth()) * size_t(MP_NN_GetImageHeight()) * 3;
  for (size_t i = 0; i < n; i += 97)
    if (image[i] > 1000) return true;
  return false;
}

// The dock's tool-bar switch shows the network panel; null when it does not.
CNNPanel* ShowPanel(HDRMainWindow& w) {
  HDRPostProcessingDockWidget* dock = Dock(w);
  CNNPanel* panel = dock ? dock->nnPanel() : nullptr;
  if (!Check(panel && panel->m_pNNGroupBox, QStringLiteral("no network panel in the dock"))) return nullptr;
  if (!dock->isVisible()) ClickToolButton(w, "postProcessingAct");
  QPushButton* toggle = dock->toolbarButton("m_pToolbarNeuralNetworkButton");
  if (!Check(toggle && toggle->isEnabled(),
             QStringLiteral("the tool-bar's network switch is missing or disabled")))
    return nullptr;
  if (!panel->m_pNNGroupBox->isVisible()) Click(toggle);
  if (!WaitFor([&] { return panel->m_pNNGroupBox->isVisible(); }, QStringLiteral("the network panel shows"), 5000))
    return nullptr;
  Check(panel->m_pNNComboBox->isVisible(), QStringLiteral("the network list is not shown"));
  Shot(QStringLiteral("network_panel"));
  return panel;
}

void DrivePanel(HDRMainWindow& w) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  CNNPanel* panel = ShowPanel(w);
  if (!panel) return;
  Click(Dock(w)->toolbarButton("m_pToolbarNeuralNetworkButton"), Qt::LeftButton);
  WaitFor([&] { return !panel->m_pNNGroupBox->isVisible(); },
          QStringLiteral("the switch's second click hides the network panel"), 5000);
}

void Drive(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  double original = 0.0;
  if (!WaitFor([&] { return PreviewMean(w, &original); }, QStringLiteral("the post-processed preview"), 30000))
    return;
  CNNPanel* panel = ShowPanel(w);
  if (!panel) return;
  // The panel's training rows, which no mode shows for long (below).
  const CPastTheScreen training(panel->m_pNNGroupBox);

  // The after picture from the file dialog, then the result as the before picture.
  user.expect(QStringLiteral("the picture file dialog"), TypeFileName(Edited()));
  ClickInScrollArea(panel->m_pNNLoadDestinationImageButton);
  user.checkDone(QStringLiteral("choosing the after picture"));
  ClickInScrollArea(panel->m_pNNGetOriginalImageButton);
  if (!Check(MP_NN_GetImageWidth() > 0 && NonBlack(MP_NN_GetTrainSourceImage()) &&
                 NonBlack(MP_NN_GetTrainDestImage()),
             QStringLiteral("the training pair is not complete (%1 x %2)")
                 .arg(MP_NN_GetImageWidth())
                 .arg(MP_NN_GetImageHeight())))
    return;

  // Two passes, typed (the box takes its value on Return); the checks,
  // clicked off, would stop a run that learns too little. The panel's update
  // hides its training rows and nothing shows them again.
  ClickInScrollArea(panel->m_pNNIterSpinBox);
  Key(panel->m_pNNIterSpinBox, Qt::Key_A, Qt::ControlModifier);
  Type(panel->m_pNNIterSpinBox, QStringLiteral("2"));
  Key(panel->m_pNNIterSpinBox, Qt::Key_Return);
  if (!Check(int(panel->m_pNNIterSpinBox->value()) == 2,
             QStringLiteral("the typed pass count is %1, not 2").arg(panel->m_pNNIterSpinBox->value())))
    return;
  for (GUI::CPushButton* check : {panel->m_pNNCheckImprovementButton, panel->m_pNNCheckOverfittingButton}) {
    if (check->isChecked()) ClickInScrollArea(check);
    if (!Check(!check->isChecked(), QStringLiteral("a click leaves the check %1 on").arg(check->objectName())))
      return;
  }
  ClickInScrollArea(panel->m_pNNTrainButton);
  if (!WaitFor([&] { return MP_NN_GetIter() == 2; },
               QStringLiteral("two passes are trained (%1)").arg(MP_NN_GetIter()), 120000))
    return;
  double trained = original;
  if (!WaitFor([&] { return PreviewMean(w, &trained) && std::fabs(trained - original) > 2.0; },
               QStringLiteral("the preview shows the network (mean %1, before %2)").arg(trained).arg(original),
               30000))
    return;
  Shot(QStringLiteral("network_applied"));

  // The network's switch, now shown, takes its effect off and on.
  if (!Check(panel->m_pNNActiveButton->isVisible() && panel->m_pNNActiveButton->isEnabled(),
             QStringLiteral("the network switch is not usable")))
    return;
  ClickInScrollArea(panel->m_pNNActiveButton);
  double off = trained;
  WaitFor(
      [&] { return PreviewMean(w, &off) && std::fabs(off - original) < 1.0; },
      QStringLiteral("switched off, the preview is the photo again (mean %1, photo %2)").arg(off).arg(original),
      30000);
  ClickInScrollArea(panel->m_pNNActiveButton);
  double on = off;
  WaitFor([&] { return PreviewMean(w, &on) && std::fabs(on - trained) < 1.0; },
          QStringLiteral("switched on, the network acts again (mean %1, trained %2)").arg(on).arg(trained), 30000);
  Click(winlookup::Preview(w));
  QTest::qWait(200);
}

QStringList Arguments(int) {
  QImage photo(kW, kH, QImage::Format_RGB32), edited(kW, kH, QImage::Format_RGB32);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const int r = 60 + x * 120 / kW, g = 70 + y * 100 / kH, b = 90 + (x + y) * 60 / (kW + kH);
      photo.setPixel(x, y, qRgb(r, g, b));
      // The edit: brighter and warmer.
      edited.setPixel(x, y, qRgb(std::min(255, r + 70), std::min(255, g + 40), b));
    }
  Check(photo.save(Photo(), "PNG") && edited.save(Edited(), "PNG"),
        QStringLiteral("the pictures could not be written"));
  return QStringList{Photo()};
}

}  // namespace

// CTest: Program.TheToolBarsNetworkSwitchShowsAndHidesTheNetworkPanel network_panel
VEXO_USER_PATH({QStringLiteral("network_panel"), &Arguments, [](HDRMainWindow& w, CUser&, int) { DrivePanel(w); },
                nullptr});
// CTest: ShippedWindow.TrainsANetworkOnThePhotoAndAnEditedCopyAndThePreviewShowsIt network_training
VEXO_SHIPPED_WINDOW({QStringLiteral("network_training"), &Arguments,
                     [](HDRMainWindow& w, CUser& user, int) { Drive(w, user); }, nullptr});
