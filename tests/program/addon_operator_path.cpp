// An add-on package with one operator definition and one preset that holds
// that operator is installed into the user folder by the add-on import
// before the program starts (the program shows no menu that starts the
// import). Started on a photo, the user opens the post-processing dock and
// clicks the add-on's preset tile: the add-on's operator stands in the
// dock's chain under its own name and the preview changes against the
// user's preset with an empty chain.
// The first session saves the photo as the editing project that the
// second, which does the above, starts on in the dock's expert mode.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <cstdlib>

#include "content/addons.h"
#include "mainwindow/main_window.h"
#include "postprocessing/pp_definitions.h"
#include "postprocessing/pp_dock.h"
#include "program/user_driver.h"
#include "util/desktop_utils.h"
#include "windows/preview/image_preview.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

constexpr char kKernel[] = "MP_calcPixelReExposePicture";

QString Photo() { return Work(QStringLiteral("bright.jpg")); }

const QString kWithout = QStringLiteral("Ohne");
const QString kAddonPreset = QStringLiteral("Darker Preset");

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The package: its description, one definition file with an operator
// that exposes the picture anew, one preset with that operator at its
// starting values and no textures.
QString WritePackage() {
  const QString folder = Work(QStringLiteral("package/"));
  const QString description = folder + QStringLiteral("Darker.luaddon");
  {
    QSettings ini(description, QSettings::IniFormat);
    ini.setValue(QStringLiteral("Addon/name"), QStringLiteral("Darker"));
    ini.setValue(QStringLiteral("Addon/ppxml"), QStringLiteral("darker.xml"));
    ini.setValue(QStringLiteral("Addon/xml"), QStringLiteral("xml"));
    ini.setValue(QStringLiteral("Addon/settings"), QStringLiteral("presets"));
    ini.setValue(QStringLiteral("Addon/textures"), QStringLiteral("tex"));
    ini.setValue(QStringLiteral("Addon/presets"), QStringLiteral("Darker_"));
    ini.setValue(QStringLiteral("Addon/hash"), kAddonIdentification);
    ini.setValue(QStringLiteral("Addon/family"), kAddonFamily);
    ini.setValue(QStringLiteral("Addon/majorversion"), 3);
    ini.setValue(QStringLiteral("Addon/minorversion"), 31);
    ini.setValue(QStringLiteral("Addon/buildversion"), 4132);
  }
  // The old exposure value in the middle, the new one at the bottom: the
  // picture darkens.
  const QByteArray definition =
      QByteArray("<operators><operator visible=\"1\" version=\"0\" name=\"Nachbelichten\" kernel=\"") + kKernel +
      "\" type=\"artwork\"><slider visible=\"1\" min=\"0\" max=\"100\" default=\"0.5\"/>"
      "<slider visible=\"1\" min=\"0\" max=\"100\" default=\"0.0\"/></operator></operators>";
  Check(WriteFile(folder + QStringLiteral("xml/darker.xml"), definition),
        QStringLiteral("the definition file could not be written"));
  const QString kernel = QLatin1String(kKernel);
  WritePresetFile(folder + QStringLiteral("presets/Darker_1.ini"), kAddonPreset, QStringLiteral("artistic"),
                  {{kernel, StartRows(definition, kernel)}});
  return description;
}

QStringList Arguments(int session) {
  if (session != 1) return EditingProjectArguments();
  QImage photo(600, 400, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(200 + x % 30, 190 + y % 40, 180));
  Check(photo.save(Photo(), "JPG", 95), QStringLiteral("the photo could not be written"));
  CAddonManager addons(UserFolderPath(), [](const QString&) {});
  const SAddonMessage outcome = addons.importAddon(WritePackage());
  Check(outcome.icon == SAddonMessage::EIcon::eInformation,
        QStringLiteral("the package was not imported: ") + outcome.title + QStringLiteral(" ") + outcome.text);
  WriteUserPreset(0, kWithout, {});
  return {Photo()};
}

// The sum of absolute grey differences over a coarse grid, per sample.
double Difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return 0.0;
  double sum = 0.0;
  int n = 0;
  for (int y = 0; y < a.height(); y += 4)
    for (int x = 0; x < a.width(); x += 4, ++n) sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
  return n ? sum / n : 0.0;
}

void Drive(HDRMainWindow& w, CUser& user, int session) {
  if (session == 1) return SaveEditingProject(w, user);
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the project opens"))) return;
  HDRPostProcessingDockWidget* dock = ShowOperatorDock(w);
  if (!dock) return;
  QWidget* preview = winlookup::Preview(w)->m_pPreviewLabel;
  // The photo without any operator.
  if (!ApplyPresetTile(w, kWithout)) return;
  const QImage before = SettledPreview(preview);

  // The add-on's preset: its operator joins the dock's chain.
  if (!ApplyPresetTile(w, kAddonPreset)) return;
  const int k = SelectChainRow(*dock, QLatin1String(kKernel));
  if (k < 0) return;
  QListWidgetItem* row = dock->m_pOperatorStackList->currentItem();
  Check(row != nullptr && row->text().contains(QCoreApplication::translate("PPOperators.xml", "Nachbelichten")),
        QStringLiteral("the chain's row of the add-on's operator is not called \"Nachbelichten\""));
  Shot(QStringLiteral("addon_in_chain"));
  WaitFor([&] { return Difference(GrabShown(preview), before) > 3.0; },
          QStringLiteral("the add-on's operator changes the preview (difference %1)")
              .arg(Difference(GrabShown(preview), before)),
          20000);
  Shot(QStringLiteral("addon_applied"));
}

}  // namespace

// CTest: Program.AnInstalledAddonsPresetPutsItsOperatorInTheDockAndChangesThePreview addon_operator SESSIONS 2
VEXO_USER_PATH({QStringLiteral("addon_operator"), &Arguments, &Drive, nullptr});
