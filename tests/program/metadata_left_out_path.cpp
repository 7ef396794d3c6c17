// A photographer's 16-bit TIFF whose XMP packet is not XML and whose colour
// profile is a sound grey one, opened through File › open and saved through
// File › "Save result image..." as JPEG, then sent to the external editor
// (File › send to), in English, German and French (the language file of
// each session): each time the window that reports the save keeps, until
// the user continues, one line for each kind the result goes without, in
// the interface's language, and the result carries the camera and the
// position.
#include <FreeImage.h>
#include <lcms2.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>

#include "files/result_writer.h"
#include "util/desktop_utils.h"
#include "mainwindow/main_window.h"
#include "program/user_driver.h"
#include "support/exiftool.h"

namespace {

using namespace userpath;

// The language of each session (numbered from 1).
const char* const kLanguages[] = {"en_GB", "de_DE", "fr_FR"};
QString Language(int session) { return QLatin1String(kLanguages[(session - 1) % 3]); }

QString Photo() { return Work(QStringLiteral("harbour.tif")); }
// What the stand-in editor was started with.
QString Record() { return Work(QStringLiteral("editor_arguments.txt")); }

QByteArray GreyProfile() {
  cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
  cmsHPROFILE grey = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
  cmsFreeToneCurve(gamma);
  QByteArray bytes;
  cmsUInt32Number size = 0;
  if (grey && cmsSaveProfileToMem(grey, nullptr, &size)) {
    bytes.resize(qsizetype(size));
    cmsSaveProfileToMem(grey, bytes.data(), &size);
  }
  if (grey) cmsCloseProfile(grey);
  return bytes;
}

QStringList Arguments(int session) {
  QDir().mkpath(QDir::homePath() + QStringLiteral("/Vexo"));
  // The external editor: a stand-in that records what it is given.
  QDir().mkpath(UserFolderPath());
  QSettings(UserFolderPath() + QStringLiteral("options.ini"), QSettings::IniFormat)
      .setValue(QStringLiteral("external/editor"), QStringLiteral(VEXO_RECORD_ARGUMENTS));
  qputenv("VEXO_RECORD_ARGUMENTS", QFile::encodeName(Record()));
  QFile::remove(Record());
  QSettings(QDir::homePath() + QStringLiteral("/Vexo/language.ini"), QSettings::IniFormat)
      .setValue(QStringLiteral("locale"), Language(session));
  const QString profile = Work(QStringLiteral("grey.icc"));
  QFile icc(profile);
  const QByteArray bytes = GreyProfile();
  Check(!bytes.isEmpty() && icc.open(QIODevice::WriteOnly) && icc.write(bytes) == bytes.size(),
        QStringLiteral("the grey profile could not be written"));
  icc.close();
  FIBITMAP* picture = FreeImage_AllocateT(FIT_RGB16, 320, 240);
  for (int y = 0; picture && y < 240; ++y) {
    auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(picture, 239 - y));
    for (int x = 0; x < 320; ++x) row[x] = FIRGB16{WORD(x * 200), WORD(y * 270), WORD(30000)};
  }
  const bool saved =
      picture && FreeImage_Save(FIF_TIFF, picture, QFile::encodeName(Photo()).constData(), TIFF_ADOBE_DEFLATE);
  if (picture) FreeImage_Unload(picture);
  Check(saved && QProcess::execute(QStringLiteral("exiftool"),
                                   {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                    QStringLiteral("-Make=VexoTestCam"), QStringLiteral("-GPSLatitude=48.1"),
                                    QStringLiteral("-GPSLatitudeRef=N"), QStringLiteral("-XMP-dc:Title=Harbour"),
                                    QStringLiteral("-ICC_Profile<=") + profile, Photo()}) == 0,
        QStringLiteral("the photo could not be written"));
  // The XMP packet's last closing tag misspelt: no longer XML.
  QFile file(Photo());
  QByteArray content;
  if (file.open(QIODevice::ReadOnly)) content = file.readAll();
  file.close();
  const qsizetype at = content.indexOf("</rdf:RDF>");
  Check(at > 0, QStringLiteral("the photo has no XMP packet"));
  content.replace(at, 10, "</rdf:RDX>");
  Check(file.open(QIODevice::WriteOnly) && file.write(content) == content.size(),
        QStringLiteral("the photo could not be damaged"));
  return {};
}

// The report of a save names each kind left out once, in the session's
// language, and never calls the grey profile damaged.
void CheckReport(const CProgressReportWatch& report, int session) {
  // The program's own texts in the session's language, each once.
  const QString xmp =
      LeftOutMetadataText({EMetadataKind::eXmp, ELeftOutWhy::eDamaged, QStringLiteral("x")}, Photo());
  const QString profile =
      LeftOutMetadataText({EMetadataKind::eProfile, ELeftOutWhy::eNotRgb, QStringLiteral("x")}, Photo());
  for (const QString& text : {xmp, profile}) {
    Check(report.log().count(text) == 1, QStringLiteral("the report shows \"%1\" %2 times: %3")
                                             .arg(text)
                                             .arg(report.log().count(text))
                                             .arg(report.log()));
    const bool german = text.contains(QStringLiteral("nicht übernommen"));
    Check(german == (Language(session) == QLatin1String("de_DE")),
          QStringLiteral("\"%1\" is not in %2").arg(text, Language(session)));
  }
  Check(!report.log().contains(QStringLiteral("beschädigt und wird weggelassen")) &&
            !report.log().contains(QStringLiteral("damaged and is left out")) &&
            !report.log().contains(QStringLiteral("endommagé et n'est pas repris")),
        QStringLiteral("the grey profile is called damaged: ") + report.log());
}

void Drive(HDRMainWindow& w, CUser& user, int session) {
  if (!OpenThroughMenu(w, user, Photo())) return;
  const QString result = Work(QStringLiteral("harbour_result_%1.jpg").arg(Language(session)));
  {
    const CProgressReportWatch report;
    if (!SaveResult(w, user, SaveAs(QString(), QString(), result), result)) return;
    Check(
        WaitFor([&] { return report.continued(); }, QStringLiteral("the save's report waits for the user"), 30000),
        QStringLiteral("the save's window did not keep what was left out in view"));
    Shot(QStringLiteral("left_out"));
    CheckReport(report, session);
  }
  {
    // File › send to: the same report, then the editor gets the file.
    const CProgressReportWatch report;
    ClickMenu(w, "sendResultImageToNo1Act");
    Check(WaitFor([&] { return report.continued(); }, QStringLiteral("the send-to's report waits for the user"),
                  120000),
          QStringLiteral("the send-to's window did not keep what was left out in view"));
    Shot(QStringLiteral("sent_left_out"));
    CheckReport(report, session);
    QString sent;
    WaitFor(
        [&] {
          QFile f(Record());
          if (!f.open(QIODevice::ReadOnly)) return false;
          sent = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
          return !sent.isEmpty();
        },
        QStringLiteral("the editor is started"), 60000);
    Check(QFileInfo(QDir::fromNativeSeparators(sent)).isFile(), QStringLiteral("no file sent: ") + sent);
  }
  const QJsonObject tags = testsupport::ExifTool(
      result, {QStringLiteral("Make"), QStringLiteral("GPSLatitude"), QStringLiteral("Title")});
  Check(tags.value(QStringLiteral("Make")).toString() == QStringLiteral("VexoTestCam") &&
            tags.value(QStringLiteral("GPSLatitude")).toDouble() > 48.0 && !tags.contains(QStringLiteral("Title")),
        QStringLiteral("the result does not carry the camera and position alone"));
}

// CTest: Program.TheSavesWindowShowsEachMetadataKindLeftOutInTheUsersLanguage metadata_left_out SESSIONS 3
VEXO_USER_PATH({QStringLiteral("metadata_left_out"), &Arguments, &Drive, nullptr});

}  // namespace
