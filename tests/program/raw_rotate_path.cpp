// A user straightens a photo in the RAW Adjust Window: Bearbeiten › "Raw
// Adjust Window" opens it on a photo with a level edge between a dark upper
// and a bright lower half; in the distortion group the rotation slider is
// turned with the keys (the view shows the edge tilted), then the pick tool
// draws a line along a slope on the view, which sets the rotation from the
// line's angle. Apply develops the series, and the saved result's edge is
// no longer level: it lies higher on one side than on the other.
#include <FreeImage.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <cmath>

#include "kit/slider.h"
#include "kit/spinbox.h"
#include "mainwindow/main_window.h"
#include "program/user_driver.h"
#include "windows/rawmodule/raw_controls.h"
#include "windows/rawmodule/raw_labels.h"
#include "windows/rawmodule/raw_module.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

constexpr int kW = 400, kH = 300;

QString Photo() { return Work(QStringLiteral("level.png")); }

bool Idle() {
  auto* module = qobject_cast<CRawModule*>(VisibleTopLevel("CRawModule"));
  return WaitFor([module] { return module && !module->CalculationRunning(); },
                 QStringLiteral("the preview development ends"));
}

// The row where a column of a written picture turns from dark to bright
// (the first row below the middle grey), at x in 0..1; -1 when unreadable.
int EdgeRow(const QString& path, double x) {
  FIBITMAP* image = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0),
                                   QFile::encodeName(path).constData(), 0);
  if (!image) return -1;
  FIBITMAP* rgb = FreeImage_ConvertTo24Bits(image);  // 16-bit results too
  FreeImage_Unload(image);
  if (!rgb) return -1;
  FIBITMAP* grey = FreeImage_ConvertToGreyscale(rgb);
  FreeImage_Unload(rgb);
  if (!grey) return -1;
  const int w = int(FreeImage_GetWidth(grey)), h = int(FreeImage_GetHeight(grey));
  const int column = std::clamp(int(x * (w - 1)), 0, w - 1);
  int row = -1;
  for (int y = h / 8; y < h * 7 / 8 && row < 0; ++y)  // top-down; FreeImage rows are bottom-up
    if (FreeImage_GetScanLine(grey, h - 1 - y)[column] > 128) row = y;
  FreeImage_Unload(grey);
  return row;
}

QImage ViewPixels(QWidget* view) { return view->grab().toImage(); }

CUser::Step Straighten(CUser& user) {
  return [&user](QWidget* modal) {
    auto* module = qobject_cast<CRawModule*>(modal);
    if (!Check(module != nullptr,
               QStringLiteral("the RAW Adjust Window expected, got \"%1\"").arg(modal->objectName()))) {
      modal->close();
      return;
    }
    WaitShown(modal);
    if (!Idle()) return;
    auto* picker = dynamic_cast<CRawModuleRotatePicker*>(module->Controls()->FindControlByItem(106));
    auto* view = module->findChild<CRawModuleImage*>(QStringLiteral("raw_image"));
    auto* apply = modal->findChild<QAbstractButton*>(QStringLiteral("raw_apply"));
    if (!Check(picker && picker->m_pSlider && view && apply,
               QStringLiteral("the window lacks its rotation control, image view or Apply"))) {
      modal->close();
      return;
    }
    auto* group = modal->findChild<QAbstractButton*>(QStringLiteral("raw_select_group_%1").arg(picker->m_iGroup));
    if (!Check(group != nullptr, QStringLiteral("no button for the rotation's group"))) {
      modal->close();
      return;
    }
    Click(group);
    if (!WaitFor([&] { return picker->isVisible(); }, QStringLiteral("the rotation control shows"), 10000)) {
      modal->close();
      return;
    }
    Shot(QStringLiteral("distortion_group"));
    GUI::CSlider* slider = picker->m_pSlider;
    const int start = slider->GetValue();
    const QImage level = ViewPixels(view);

    // The slider turned with the keys: the view follows.
    TabTo(slider->Slider());
    // Up with Shift takes the large step.
    for (int i = 0; i < 6; ++i) Key(slider->Slider(), Qt::Key_Up, Qt::ShiftModifier);
    if (!WaitFor([&] { return slider->GetValue() != start; }, QStringLiteral("the keys turn the rotation"),
                 5000)) {
      modal->close();
      return;
    }
    Idle();
    WaitFor([&] { return ViewPixels(view) != level; }, QStringLiteral("the view shows the turned photo"), 20000);
    Shot(QStringLiteral("turned_by_keys"));
    const int turned = slider->GetValue();

    // The pick tool: a line along a slope drawn on the view sets the angle.
    Click(picker->m_pPickButton);
    if (!WaitFor([&] { return picker->m_pPickButton->isChecked(); }, QStringLiteral("the pick tool is on"),
                 5000)) {
      modal->close();
      return;
    }
    const QRectF shown = view->m_rcImage;
    const QPoint from = (shown.topLeft() + QPointF(shown.width() * 0.2, shown.height() * 0.4)).toPoint();
    const QPoint to = (shown.topLeft() + QPointF(shown.width() * 0.8, shown.height() * 0.6)).toPoint();
    MoveTo(view, from);
    Press(view, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 10; ++i) MoveTo(view, from + (to - from) * i / 10);
    Release(view, Qt::LeftButton, {}, to);
    if (!WaitFor([&] { return slider->GetValue() != turned; }, QStringLiteral("the drawn line sets the rotation"),
                 5000)) {
      modal->close();
      return;
    }
    Idle();
    Shot(QStringLiteral("straightened_by_line"));
    Check(apply->isEnabled(), QStringLiteral("Apply is not offered after the rotation"));
    // Apply; a question about the camera profile is answered "Ja".
    user.expect(QStringLiteral("profile question"), AnswerYes());
    QTimer::singleShot(0, apply, [apply] { Click(apply); });
  };
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  const QString plain = Work(QStringLiteral("plain.png")), turned = Work(QStringLiteral("turned.png"));
  SaveResult(w, user, TypeFileName(plain), plain);
  const int left = EdgeRow(plain, 0.15), right = EdgeRow(plain, 0.85);
  if (!Check(left > 0 && std::abs(left - right) <= 2,
             QStringLiteral("the photo's edge is not level before (rows %1 and %2)").arg(left).arg(right)))
    return;
  user.expect(QStringLiteral("RAW Adjust Window"), Straighten(user));
  ClickMenu(w, "rawModuleAct");
  user.checkDone(QStringLiteral("Bearbeiten › Raw Adjust Window"));
  if (!WaitFor([] { return VisibleTopLevel("CRawModule") == nullptr; }, QStringLiteral("the window closes"),
               30000))
    return;
  SaveResult(w, user, TypeFileName(turned), turned);
  const int l = EdgeRow(turned, 0.15), r = EdgeRow(turned, 0.85);
  Check(l > 0 && r > 0 && std::abs(l - r) > 4,
        QStringLiteral("after the rotation the edge lies at rows %1 and %2, still level").arg(l).arg(r));
  Shot(QStringLiteral("turned_result"));
}

}  // namespace

// CTest: Program.RawAdjustWindowTurnsAndStraightensThePhotoByKeysAndADrawnLine raw_rotate
VEXO_USER_PATH({QStringLiteral("raw_rotate"),
                [](int) {
                  QImage photo(kW, kH, QImage::Format_RGB32);
                  for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x)
                      photo.setPixel(x, y, y < kH / 2 ? qRgb(40, 45, 50) : qRgb(220, 215, 210));
                  Check(photo.save(Photo(), "PNG"), QStringLiteral("the photo could not be written"));
                  return QStringList{Photo()};
                },
                &Drive, nullptr});
