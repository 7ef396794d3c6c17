// The resolution of a saved result is one number wherever a viewer reads it:
// - session 1: a camera JPEG at 72 dpi, 240 dpi typed into the enlargement
//   panel, saved as JPEG: the JFIF header and the EXIF IFD0 both say 240;
// - session 2: a JPEG that names no resolution (JFIF density units 0, aspect
//   1:1) saved as 16-bit TIFF says the writer's 300 dpi, not the 72 the
//   image library reads for it.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "kit/spinbox.h"
#include "mainwindow/main_window.h"
#include "postprocessing/sr_panel.h"
#include "program/user_driver.h"
#include "support/camera_jpeg.h"

namespace {

using namespace userpath;

QImage Gradient(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 90 + ((x / 24) % 2) * 80));
  return image;
}

// "Group:Tag = value" lines of exiftool -a -G1 for one tag.
QStringList TagLines(const QString& path, const QString& tag) {
  QProcess p;
  p.start(QStringLiteral("exiftool"), {QStringLiteral("-a"), QStringLiteral("-G1"), QStringLiteral("-s"),
                                       QStringLiteral("-n"), QStringLiteral("-") + tag, path});
  p.waitForFinished(30000);
  QStringList lines;
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
    if (!line.trimmed().isEmpty()) lines << line.simplified().remove(QLatin1Char(' '));
  return lines;
}

void TypeName(QFileDialog* dialog, const QString& name) {
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!Check(edit != nullptr, QStringLiteral("the file dialog has no name field"))) return;
  for (int attempt = 0; attempt < 4 && edit->text() != name; ++attempt) {
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, name);
    QTest::qWait(150);
  }
  if (QWidget* list = QApplication::activePopupWidget()) QTest::keyClick(list, Qt::Key_Escape);
  QTest::keyClick(edit, Qt::Key_Return);
}

// The save dialog: the type (when given) picked in its type box by the mouse,
// Return when the list did not take the click; the name typed.
CUser::Step SaveAs(const QString& type, const QString& name) {
  return [type, name](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!Check(dialog != nullptr,
               QStringLiteral("the save dialog expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    Check(QTest::qWaitForWindowActive(dialog), QStringLiteral("the save dialog never became active"));
    QTest::qWait(300);
    auto* box = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    const int wanted = box && !type.isEmpty() ? box->findText(type) : -1;
    if (!type.isEmpty() && Check(wanted >= 0, QStringLiteral("the type box has no ") + type)) {
      QTest::mouseClick(box, Qt::LeftButton);
      WaitFor([] { return QApplication::activePopupWidget() != nullptr; }, QStringLiteral("the type list opens"),
              5000);
      QAbstractItemView* list = box->view();
      (void)QTest::qWaitForWindowExposed(list->window());
      const QRect item = list->visualRect(box->model()->index(wanted, 0));
      QTest::mouseMove(list->viewport(), item.center());
      QTest::qWait(QApplication::doubleClickInterval() + 100);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
      (void)QTest::qWaitFor([&] { return !list->isVisible(); }, 1000);
      if (list->isVisible()) QTest::keyClick(list, Qt::Key_Return);
      (void)QTest::qWaitFor([&] { return dialog->selectedNameFilter() == type; }, 5000);
      Check(dialog->selectedNameFilter() == type,
            QStringLiteral("the dialog's type is ") + dialog->selectedNameFilter());
    }
    TypeName(dialog, name);
    if (!WaitFor([&] { return !dialog->isVisible(); }, QStringLiteral("the save dialog takes ") + name, 10000))
      dialog->reject();
  };
}

// Datei › save result: the compare window accepted, the dialog answered.
bool SaveResult(HDRMainWindow& w, CUser& user, const QString& type, const QString& path) {
  user.expect(QStringLiteral("compare window"), [](QWidget* modal) {
    auto* accept = modal->findChild<QAbstractButton*>(QStringLiteral("sr_compare_accept"));
    if (!Check(accept != nullptr, QStringLiteral("the compare window expected, got ") + modal->objectName())) {
      modal->close();
      return;
    }
    (void)QTest::qWaitForWindowExposed(modal);
    QTest::mouseClick(accept, Qt::LeftButton);
  });
  user.expect(QStringLiteral("save dialog"), SaveAs(type, path));
  ClickMenu(w, "saveResultImageAct");
  const bool ok = WaitFor([&] { return QFileInfo(path).isFile(); }, QStringLiteral("the result ") + path, 120000);
  user.checkDone(QStringLiteral("saving ") + QFileInfo(path).fileName());
  QTest::qWait(300);
  return ok;
}

void TypeDpi(HDRMainWindow& w, int dpi) {
  auto* panel = w.findChild<CSRPanel*>();
  if (!Check(panel != nullptr, QStringLiteral("no enlargement panel"))) return;
  if (!panel->m_pSRSourceDpiSpinBox->isVisible()) ClickInScrollArea(panel->m_pSRFormatPlusButton);
  if (!WaitFor([&] { return panel->m_pSRSourceDpiSpinBox->isVisible(); },
               QStringLiteral("the resolution box shows"), 10000))
    return;
  ClickInScrollArea(panel->m_pSRSourceDpiSpinBox);
  QTest::keyClick(panel->m_pSRSourceDpiSpinBox, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(panel->m_pSRSourceDpiSpinBox, QString::number(dpi));
  QTest::keyClick(panel->m_pSRSourceDpiSpinBox, Qt::Key_Return);
  WaitFor([&] { return panel->m_pSRSourceDpiSpinBox->value() == dpi; }, QStringLiteral("the typed dpi"), 10000);
  Shot(QStringLiteral("dpi_typed"));
}

QStringList Arguments(int session) {
  if (session == 1) {
    QImage image = Gradient(640, 480);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    const QString jpeg = Work(QStringLiteral("camera72.jpg"));
    Check(testsupport::WriteCameraJpeg(image, jpeg, 92) &&
              QProcess::execute(QStringLiteral("exiftool"),
                                {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                 QStringLiteral("-IFD0:XResolution=72"), QStringLiteral("-IFD0:YResolution=72"),
                                 QStringLiteral("-IFD0:ResolutionUnit=inches"), jpeg}) == 0,
          QStringLiteral("the 72-dpi JPEG could not be written"));
    return {jpeg};
  }
  const QString jpeg = Work(QStringLiteral("no_resolution.jpg"));
  Check(Gradient(640, 480).save(jpeg, "JPG", 92) &&
            QProcess::execute(QStringLiteral("exiftool"),
                              {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                               QStringLiteral("-JFIF:ResolutionUnit=None"), QStringLiteral("-JFIF:XResolution=1"),
                               QStringLiteral("-JFIF:YResolution=1"), jpeg}) == 0,
        QStringLiteral("the JPEG without resolution could not be written"));
  Check(TagLines(jpeg, QStringLiteral("ResolutionUnit")) == QStringList{QStringLiteral("[JFIF]ResolutionUnit:0")},
        QStringLiteral("the source names a resolution: ") +
            TagLines(jpeg, QStringLiteral("ResolutionUnit")).join(QLatin1Char(' ')));
  return {jpeg};
}

void Drive(HDRMainWindow& w, CUser& user, int session) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  if (session == 1) {
    TypeDpi(w, 240);
    const QString result = Work(QStringLiteral("typed240.jpg"));
    if (!SaveResult(w, user, QString(), result)) return;
    const QStringList lines = TagLines(result, QStringLiteral("XResolution"));
    Check(lines.contains(QStringLiteral("[JFIF]XResolution:240")) &&
              lines.contains(QStringLiteral("[IFD0]XResolution:240")) && lines.size() == 2,
          QStringLiteral("the JPEG result's resolutions: ") + lines.join(QStringLiteral(", ")));
    return;
  }
  const QString result = Work(QStringLiteral("no_resolution.tiff"));
  if (!SaveResult(w, user, QStringLiteral("TIFF 16-Bit (*.tiff)"), result)) return;
  const QStringList lines = TagLines(result, QStringLiteral("XResolution"));
  Check(lines.contains(QStringLiteral("[IFD0]XResolution:300")) &&
            lines.filter(QStringLiteral("XResolution:300")).size() == lines.size(),
        QStringLiteral("the TIFF result's resolution: ") + lines.join(QStringLiteral(", ")));
}

}  // namespace

VEXO_USER_PATH({QStringLiteral("result_dpi"), &Arguments, &Drive, nullptr});
