// The resolution of a saved result is one number wherever a viewer reads it:
// - session 1: a camera JPEG at 72 dpi, 240 dpi typed into the enlargement
//   panel, saved as JPEG: the JFIF header and the EXIF IFD0 both say 240;
// - session 2: a JPEG that names no resolution (JFIF density units 0, aspect
//   1:1) saved as 16-bit TIFF says the writer's 300 dpi, not the 72 the
//   image library reads for it;
// - session 3: a camera JPEG of 200 x 150 at 96 dpi, the enlargement
//   panel's preset "300 Dpi" picked from its list, saved as 16-bit TIFF:
//   the file says 300 dpi, not the photo's 96, is 625 x 469 (300 / 96 of
//   the photo), and its pixels are the engine's own render of the
//   post-processed photo at that factor;
// - session 4: a WebP whose EXIF says 180 dpi saved as JPEG: the JFIF
//   header and the EXIF IFD0 both say 180, and the EXIF window lists the
//   camera;
// - session 5: a BMP of 0 pixels per metre (no resolution) saved as PNG:
//   its pHYs chunk says 300 dpi, not 1.
#include <FreeImage.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "kit/combobox.h"
#include "kit/spinbox.h"
#include "mainwindow/main_window.h"
#include "postprocessing/sr_panel.h"
#include "program/user_driver.h"
#include "windows/exif/exif_dock.h"
#include "support/camera_jpeg.h"

namespace {

using namespace userpath;

// The picture as the image library writes it in `format` (Qt writes no
// WebP here), with `dotsPerMetre` in its header where the format has one.
bool SaveWithLibrary(const QImage& picture, int format, const QString& path, unsigned dotsPerMetre) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  FIBITMAP* b = FreeImage_Allocate(rgb.width(), rgb.height(), 24);
  if (!b) return false;
  for (int y = 0; y < rgb.height(); ++y) {
    const uchar* in = rgb.constScanLine(y);
    BYTE* out = FreeImage_GetScanLine(b, rgb.height() - 1 - y);
    for (int x = 0; x < rgb.width(); ++x) {
      out[x * 3 + FI_RGBA_RED] = in[x * 3];
      out[x * 3 + FI_RGBA_GREEN] = in[x * 3 + 1];
      out[x * 3 + FI_RGBA_BLUE] = in[x * 3 + 2];
    }
  }
  FreeImage_SetDotsPerMeterX(b, dotsPerMetre);
  FreeImage_SetDotsPerMeterY(b, dotsPerMetre);
  const bool ok = FreeImage_Save(FREE_IMAGE_FORMAT(format), b, QFile::encodeName(path).constData(), 0) != 0;
  FreeImage_Unload(b);
  return ok;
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

void TypeDpi(HDRMainWindow& w, int dpi) {
  auto* panel = w.findChild<CSRPanel*>();
  if (!Check(panel != nullptr, QStringLiteral("no enlargement panel"))) return;
  if (!panel->m_pSRSourceDpiSpinBox->isVisible()) ClickInScrollArea(panel->m_pSRFormatPlusButton);
  if (!WaitFor([&] { return panel->m_pSRSourceDpiSpinBox->isVisible(); },
               QStringLiteral("the resolution box shows"), 10000))
    return;
  ClickInScrollArea(panel->m_pSRSourceDpiSpinBox);
  Key(panel->m_pSRSourceDpiSpinBox, Qt::Key_A, Qt::ControlModifier);
  Type(panel->m_pSRSourceDpiSpinBox, QString::number(dpi));
  Key(panel->m_pSRSourceDpiSpinBox, Qt::Key_Return);
  WaitFor([&] { return panel->m_pSRSourceDpiSpinBox->value() == dpi; }, QStringLiteral("the typed dpi"), 10000);
  Shot(QStringLiteral("dpi_typed"));
}

// A camera JPEG whose EXIF and JFIF headers both give `dpi`.
QString CameraJpeg(const QString& name, int w, int h, int dpi) {
  QImage image = StripedGradient(w, h);
  image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
  image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
  const QString jpeg = Work(name);
  const QString value = QString::number(dpi);
  Check(testsupport::WriteCameraJpeg(image, jpeg, 92) &&
            QProcess::execute(
                QStringLiteral("exiftool"),
                {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                 QStringLiteral("-IFD0:XResolution=") + value, QStringLiteral("-IFD0:YResolution=") + value,
                 QStringLiteral("-IFD0:ResolutionUnit=inches"), jpeg}) == 0,
        QStringLiteral("the %1-dpi JPEG could not be written").arg(dpi));
  return jpeg;
}

// The enlargement panel's preset of `dpi` picked from its list.
bool PickDpiPreset(HDRMainWindow& w, int dpi) {
  auto* panel = w.findChild<CSRPanel*>();
  if (!Check(panel != nullptr, QStringLiteral("no enlargement panel"))) return false;
  GUI::CComboBox* presets = panel->m_pSRZoomPresetComboBox;
  int row = -1;
  for (int i = 0; i < presets->count() && row < 0; ++i)
    if (presets->itemText(i).simplified().compare(QStringLiteral("%1 dpi").arg(dpi), Qt::CaseInsensitive) == 0)
      row = i;
  if (!Check(row >= 0, QStringLiteral("the zoom presets offer no %1 Dpi").arg(dpi))) return false;
  if (!ChooseItem(presets, row)) return false;
  Shot(QStringLiteral("dpi_preset"));
  return true;
}

QStringList Arguments(int session) {
  if (session == 1) return {CameraJpeg(QStringLiteral("camera72.jpg"), 640, 480, 72)};
  if (session == 3) return {CameraJpeg(QStringLiteral("camera96.jpg"), 200, 150, 96)};
  if (session == 4) {
    const QString webp = Work(QStringLiteral("camera180.webp"));
    Check(SaveWithLibrary(StripedGradient(320, 240), FIF_WEBP, webp, 0) &&
              QProcess::execute(QStringLiteral("exiftool"),
                                {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                 QStringLiteral("-IFD0:Make=VexoCam"), QStringLiteral("-IFD0:XResolution=180"),
                                 QStringLiteral("-IFD0:YResolution=180"),
                                 QStringLiteral("-IFD0:ResolutionUnit=inches"), webp}) == 0,
          QStringLiteral("the 180-dpi WebP could not be written"));
    return {webp};
  }
  if (session == 5) {
    const QString bmp = Work(QStringLiteral("no_resolution.bmp"));
    Check(SaveWithLibrary(StripedGradient(320, 240), FIF_BMP, bmp, 0) &&
              TagLines(bmp, QStringLiteral("PixelsPerMeterX")) ==
                  QStringList{QStringLiteral("[File]PixelsPerMeterX:0")},
          QStringLiteral("the BMP without resolution could not be written"));
    return {bmp};
  }
  const QString jpeg = Work(QStringLiteral("no_resolution.jpg"));
  Check(StripedGradient(640, 480).save(jpeg, "JPG", 92) &&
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
    if (!SaveResult(w, user, SaveAs(QString(), QString(), result), result)) return;
    const QStringList lines = TagLines(result, QStringLiteral("XResolution"));
    Check(lines.contains(QStringLiteral("[JFIF]XResolution:240")) &&
              lines.contains(QStringLiteral("[IFD0]XResolution:240")) && lines.size() == 2,
          QStringLiteral("the JPEG result's resolutions: ") + lines.join(QStringLiteral(", ")));
    return;
  }
  if (session == 4) {
    // Ansicht › "Exif" lists the WebP's camera.
    auto* dock = w.findChild<HDRExifDockwidget*>(QStringLiteral("m_pExifDock"));
    if (!Check(dock != nullptr, QStringLiteral("the program has no EXIF dock"))) return;
    ClickMenu(w, "showExifAct");
    if (!WaitFor([&] { return dock->isVisible() && OnScreen(dock->window()); },
                 QStringLiteral("the EXIF dock shows"), 30000))
      return;
    Shot(QStringLiteral("webp_exif"));
    Check(dock->m_pBrowsers[0]->toPlainText().contains(QLatin1String("VexoCam")),
          QStringLiteral("the EXIF dock does not list the WebP's camera: ") + dock->m_pBrowsers[0]->toPlainText());
    ClickMenu(w, "showExifAct");
    WaitFor([&] { return !dock->isVisible(); }, QStringLiteral("the EXIF dock closes"), 10000);
    const QString result = Work(QStringLiteral("webp180.jpg"));
    if (!SaveResult(w, user, SaveAs(QString(), QString(), result), result)) return;
    const QStringList lines = TagLines(result, QStringLiteral("XResolution"));
    Check(lines.contains(QStringLiteral("[JFIF]XResolution:180")) &&
              lines.contains(QStringLiteral("[IFD0]XResolution:180")) && lines.size() == 2,
          QStringLiteral("the JPEG result of the WebP: ") + lines.join(QStringLiteral(", ")));
    return;
  }
  if (session == 5) {
    const QString result = Work(QStringLiteral("bmp300.png"));
    if (!SaveResult(w, user, SaveAs(QStringLiteral("PNG 16-Bit (*.png)"), QString(), result), result)) return;
    // 300 dpi in pixels per metre, as the writer rounds it.
    const QStringList lines = TagLines(result, QStringLiteral("PixelsPerUnitX"));
    Check(lines == QStringList{QStringLiteral("[PNG-pHYs]PixelsPerUnitX:11811")},
          QStringLiteral("the PNG result of the BMP: ") + lines.join(QStringLiteral(", ")));
    return;
  }
  if (session == 3) {
    if (!PickDpiPreset(w, 300)) return;
    const QString result = Work(QStringLiteral("preset300.tiff"));
    if (!SaveResult(w, user, SaveAs(QStringLiteral("TIFF 16-Bit (*.tiff)"), QString(), result), result)) return;
    const QStringList lines = TagLines(result, QStringLiteral("XResolution"));
    Check(lines.contains(QStringLiteral("[IFD0]XResolution:300")) &&
              lines.filter(QStringLiteral("XResolution:300")).size() == lines.size(),
          QStringLiteral("the TIFF result's resolution after the 300 Dpi preset: ") +
              lines.join(QStringLiteral(", ")));
    // The cell means against the preview, and the detail against the engine.
    CheckMatchesPreview(w, result);
    CheckMatchesEngineRender(result, 625.0f / 200.0f, 0);
    return;
  }
  const QString result = Work(QStringLiteral("no_resolution.tiff"));
  if (!SaveResult(w, user, SaveAs(QStringLiteral("TIFF 16-Bit (*.tiff)"), QString(), result), result)) return;
  const QStringList lines = TagLines(result, QStringLiteral("XResolution"));
  Check(lines.contains(QStringLiteral("[IFD0]XResolution:300")) &&
            lines.filter(QStringLiteral("XResolution:300")).size() == lines.size(),
        QStringLiteral("the TIFF result's resolution: ") + lines.join(QStringLiteral(", ")));
}

}  // namespace

// CTest: Program.TheResultSaysOneResolutionTheTypedOrPresetDpiAndThreeHundredWithoutOne result_dpi SESSIONS 5 ENV
// CTest+ VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("result_dpi"), &Arguments, &Drive, nullptr});
