// Started on a photo, the user sets the options' file-format page through
// Extras › Einstellungen: JPEG quality 50 typed into its number box and no
// PNG compression chosen with the keyboard; saves the result as JPEG and as
// PNG; then quality 100 and the best PNG compression, and saves both again.
// The JPEG at 50 is smaller than the one at 100 and its quantisation tables
// read as quality 50; the best-compressed PNG is smaller than the
// uncompressed one.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cstdint>

#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/spinbox.h"
#include "mainwindow/main_window.h"
#include "program/options_steps.h"
#include "program/user_driver.h"
#include "windows/options/options_window.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("grain.jpg")); }

// Flat tiles above, fine grain below: what the encoders' settings show in
// the sizes (deflate packs the tiles, JPEG quality shows in the grain).
QStringList Arguments(int) {
  QImage photo(640, 480, QImage::Format_RGB32);
  uint32_t seed = 12345u;
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int n = int(seed >> 26);  // 0..63
      if (y < 320) photo.setPixel(x, y, qRgb(40 + 40 * (x / 80), 60 + 30 * (y / 80), 120));
      else photo.setPixel(x, y, qRgb(60 + x / 4 + n, 70 + n / 2, 120 + n));
    }
  Check(photo.save(Photo(), "JPG", 97), QStringLiteral("the photo could not be written"));
  return {Photo()};
}

// The options window's file-format page: the quality typed into the JPEG
// slider's number box, the PNG compression walked to with the arrow keys,
// then "OK".
void SetFileFormats(HDRMainWindow& w, CUser& user, int quality, int pngCompression) {
  user.expect(QStringLiteral("options window"), [quality, pngCompression](QWidget* modal) {
    HDROptionsWindow* options =
        ShowOptionsPage(modal, &HDROptionsWindow::m_pFileFormatPage, QStringLiteral("file-format"));
    if (!options) return;
    QSpinBox* box = options->m_pFFjpgQualitySlider->m_pSpinBox;
    if (!WaitFor([box] { return box && box->isVisible(); }, QStringLiteral("the JPEG quality box shows"), 10000))
      return options->close(), void();
    QLineEdit* edit = box->findChild<QLineEdit*>();
    QWidget* typed = edit ? static_cast<QWidget*>(edit) : static_cast<QWidget*>(box);
    // On a loaded machine the click may not have focused the box when the
    // keys come: the user looks and types again, as in the file dialogs.
    for (int attempt = 0; attempt < 4 && options->m_pFFjpgQualitySlider->intValue() != quality; ++attempt) {
      Click(typed);
      (void)QTest::qWaitFor([typed] { return typed->hasFocus(); }, 2000);
      Key(typed, Qt::Key_A, Qt::ControlModifier);
      Type(typed, QString::number(quality));
      Key(typed, Qt::Key_Tab);
      (void)QTest::qWaitFor([&] { return options->m_pFFjpgQualitySlider->intValue() == quality; }, 2000);
    }
    Check(options->m_pFFjpgQualitySlider->intValue() == quality,
          QStringLiteral("the JPEG quality reads %1 after typing %2")
              .arg(options->m_pFFjpgQualitySlider->intValue())
              .arg(quality));
    GUI::CComboBox* combo = options->m_pFFpngCompressionComboBox;
    TabTo(combo);
    for (int guard = 0; guard < combo->count() && combo->currentIndex() != pngCompression; ++guard)
      Key(combo, combo->currentIndex() < pngCompression ? Qt::Key_Down : Qt::Key_Up);
    Check(combo->currentIndex() == pngCompression,
          QStringLiteral("the PNG compression %1 could not be chosen").arg(pngCompression));
    Shot(QStringLiteral("file_formats_%1").arg(quality));
    Click(options->m_pConfirmButton);
  });
  ClickMenu(w, "propertiesAct");
  user.checkDone(QStringLiteral("Extras › Einstellungen"));
}

CUser::Step AcceptCompare() {
  return [](QWidget* modal) {
    WaitShown(modal);
    auto* accept = modal->findChild<QAbstractButton*>(QStringLiteral("sr_compare_accept"));
    if (!Check(accept != nullptr,
               QStringLiteral("the compare window \"%1\" has no Accept button").arg(modal->objectName()))) {
      modal->close();
      return;
    }
    Click(accept);
  };
}

bool SaveResult(HDRMainWindow& w, CUser& user, const QString& path) {
  user.expect(QStringLiteral("compare window"), AcceptCompare());
  user.expect(QStringLiteral("save dialog"), TypeFileName(path));
  ClickMenu(w, "saveResultImageAct");
  user.checkDone(QStringLiteral("saving ") + QFileInfo(path).fileName());
  return WaitFor([&] { return QFileInfo(path).isFile() && QFileInfo(path).size() > 0; },
                 QStringLiteral("the result file ") + path);
}

QString JpegQuality(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("exiftool"), {QStringLiteral("-s3"), QStringLiteral("-JPEGQualityEstimate"), path});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  const QString q50 = Work(QStringLiteral("quality50.jpg")), q100 = Work(QStringLiteral("quality100.jpg"));
  const QString none = Work(QStringLiteral("uncompressed.png")), best = Work(QStringLiteral("best.png"));

  SetFileFormats(w, user, 50, 0);
  if (!SaveResult(w, user, q50) || !SaveResult(w, user, none)) return;
  SetFileFormats(w, user, 100, 3);
  if (!SaveResult(w, user, q100) || !SaveResult(w, user, best)) return;
  Shot(QStringLiteral("saved"));

  const qint64 s50 = QFileInfo(q50).size(), s100 = QFileInfo(q100).size();
  Check(s50 < s100 * 3 / 4, QStringLiteral("the JPEG at quality 50 has %1 bytes, at 100 %2").arg(s50).arg(s100));
  Check(JpegQuality(q50) == QLatin1String("50"),
        QStringLiteral("the JPEG saved at 50 reads as quality \"%1\"").arg(JpegQuality(q50)));
  Check(JpegQuality(q100) == QLatin1String("100"),
        QStringLiteral("the JPEG saved at 100 reads as quality \"%1\"").arg(JpegQuality(q100)));
  const qint64 sNone = QFileInfo(none).size(), sBest = QFileInfo(best).size();
  Check(sBest < sNone * 9 / 10,
        QStringLiteral("the best-compressed PNG has %1 bytes, the uncompressed %2").arg(sBest).arg(sNone));
}

// CTest: Program.TheOptionsJpegQualityAndPngCompressionReachTheSavedFiles file_formats TIMEOUT 600
VEXO_USER_PATH({QStringLiteral("file_formats"), &Arguments, &Drive, nullptr});

}  // namespace
