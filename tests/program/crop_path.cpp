// Started on a 4000 x 3000 photo, the user opens the crop window from the
// image tool bar, chooses the 16:9 screen preset in its list and clicks
// "Übernehmen": the series becomes 16:9. A second crop cancelled leaves the
// size as it is.
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "kit/combobox.h"
#include "kit/pushbutton.h"
#include "windows/crop/crop_window.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "mainwindow/series_link.h"
#include "program/user_driver.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("wide.jpg")); }

QStringList Arguments(int) {
  QImage photo(4000, 3000, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
    for (int x = 0; x < photo.width(); ++x) row[x] = qRgb(x / 16 % 256, y / 12 % 256, 120);
  }
  Check(photo.save(Photo(), "JPG", 90), QStringLiteral("the photo could not be written"));
  return {Photo()};
}

CCropWindow* AsCropWindow(QWidget* modal) {
  auto* window = qobject_cast<CCropWindow*>(modal);
  if (!Check(window != nullptr,
             QStringLiteral("the crop window expected, got ") + QLatin1String(modal->metaObject()->className())))
    modal->close();
  return window;
}

// Opens the preset list and clicks the entry of the preset, as a user does.
void ChoosePreset(CCropWindow& window, int preset) {
  GUI::CComboBox* combo = window.m_pTopControls->m_pAspectCombo;
  int index = -1;
  for (int i = 0; i < combo->count() && index < 0; ++i)
    if (combo->itemData(i).isValid() && combo->itemData(i).toInt() == preset) index = i;
  if (!Check(index >= 0, QStringLiteral("the preset list has no entry %1").arg(preset))) return;
  Click(combo);
  QAbstractItemView* list = combo->view();
  if (!WaitFor([&] { return list->isVisible(); }, QStringLiteral("the preset list opens"), 10000)) return;
  // The long list scrolls with the keys: to its end, then up to the entry.
  Key(list, Qt::Key_End);
  for (int i = combo->count() - 1; i > index; --i) Key(list, Qt::Key_Up);
  if (!WaitFor([&] { return list->currentIndex().row() == index; }, QStringLiteral("the keys reach the entry"),
               10000))
    return;
  Shot(QStringLiteral("preset_list"));
  Key(list, Qt::Key_Return);
  WaitFor([&] { return combo->currentIndex() == index; }, QStringLiteral("the preset is chosen"), 10000);
}

QPushButton* Capsule(GUI::CPushButtonHideCapsule* capsule, int index) { return capsule->GetObject(index); }

void Drive(HDRMainWindow& w, CUser& user, int) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"), 120000)) return;
  if (!Check(w.workspace().series()->width() == 4000 && w.workspace().series()->height() == 3000,
             QStringLiteral("the photo is not 4000 x 3000")))
    return;
  QAbstractButton* crop = winlookup::Preview(w)->m_pCropButton;
  // The crop button is one of the image tool bar's additional functions.
  QAbstractButton* more = winlookup::Preview(w)->m_pAdditionalButton;
  if (!WaitFor([&] { return (crop && crop->isVisible()) || (more && more->isVisible()); },
               QStringLiteral("the image tool bar is shown")))
    return;
  if (crop && !crop->isVisible()) Click(winlookup::Preview(w)->m_pAdditionalButton);
  if (!WaitFor([&] { return crop && crop->isVisible() && crop->isEnabled(); },
               QStringLiteral("the crop button of the image tool bar")))
    return;

  user.expect(QStringLiteral("the crop window"), [&](QWidget* modal) {
    CCropWindow* window = AsCropWindow(modal);
    if (!window) return;
    WaitShown(window);
    WaitFor([&] { return !window->m_pCropLabel->pixmap().isNull(); },
            QStringLiteral("the crop view shows the photo"), 20000);
    CCropBottomControls& b = *window->m_pBottomControls;
    QPushButton* take = Capsule(b.m_pAcceptCapsule, b.m_iAcceptSeries);
    Check(take && take->isVisible() && !take->isEnabled(),
          QStringLiteral("\"Übernehmen\" is offered before a crop"));
    ChoosePreset(*window, 64);
    (void)QTest::qWaitFor([&] { return take && take->isEnabled(); }, 10000);
    Shot(QStringLiteral("sixteen_by_nine"));
    if (!Check(take && take->isEnabled(), QStringLiteral("\"Übernehmen\" stays disabled for a 16:9 selection"))) {
      window->reject();
      return;
    }
    Click(take);
  });
  Shot(QStringLiteral("image_tool_bar"));
  Click(crop);
  if (!WaitFor([&] { return user.done() && !VisibleTopLevel("CCropWindow"); },
               QStringLiteral("the crop window closes")))
    return;
  if (!WaitFor(
          [&] {
            return w.workspace().series() &&
                   (w.workspace().series()->width() < 4000 || w.workspace().series()->height() < 3000);
          },
          QStringLiteral("the series is cropped"), 60000))
    return;
  (void)QTest::qWaitFor(
      [&] {
        return std::abs(double(w.workspace().series()->width()) * 9.0 / 16.0 -
                        double(w.workspace().series()->height())) <= 1.0;
      },
      10000);
  const int W = w.workspace().series()->width(), H = w.workspace().series()->height();
  Shot(QStringLiteral("cropped"));
  Check(std::abs(double(W) * 9.0 / 16.0 - double(H)) <= 1.0,
        QStringLiteral("the cropped series is %1 x %2, not 16:9").arg(W).arg(H));

  // Cancelled: nothing changes.
  user.expect(QStringLiteral("the crop window again"), [&](QWidget* modal) {
    CCropWindow* window = AsCropWindow(modal);
    if (!window) return;
    WaitShown(window);
    CCropBottomControls& b = *window->m_pBottomControls;
    QPushButton* cancel = Capsule(b.m_pRejectCapsule, b.m_iRejectSeries);
    (void)QTest::qWaitFor([&] { return cancel && cancel->isVisible(); }, 10000);
    if (Check(cancel && cancel->isVisible(), QStringLiteral("no \"Abbrechen\" button"))) Click(cancel);
    else window->reject();
  });
  Click(crop);
  WaitFor([&] { return user.done() && !VisibleTopLevel("CCropWindow"); },
          QStringLiteral("the crop window closes again"));
  // A fixed wait: the check below is that nothing happens in it.
  QTest::qWait(1000);
  Check(w.workspace().series()->width() == W && w.workspace().series()->height() == H,
        QStringLiteral("cancelling changed the series to %1 x %2")
            .arg(w.workspace().series()->width())
            .arg(w.workspace().series()->height()));
}

// CTest: Program.CropToSixteenByNineFromTheImageToolBar crop TIMEOUT 600
VEXO_USER_PATH({QStringLiteral("crop"), &Arguments, &Drive, nullptr});

}  // namespace
