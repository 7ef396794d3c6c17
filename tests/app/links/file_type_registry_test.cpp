// Program and project file-type registration below private XDG folders: the
// entries written, the entry shown in the menus with its icon (checked by
// desktop-file-validate), a second start that changes nothing, the endings
// and defaults of other programs left alone, no image type taken over, and
// an installed entry that the start does not shadow.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

#include "links/file_type_registry.h"

namespace {

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct SRegistry {
  SRegistry() : registry(dir.path() + QStringLiteral("/data"), dir.path() + QStringLiteral("/config")) {
    registry.ownerOfExtension = [this](const QString&) { return owner; };
    registry.runTool = [this](const QString& program, const QStringList&) { tools << program; };
    registry.error = [this](const QString&, const QString& text) { errors << text; };
    registry.installedSystemWide = [this](const QString& path) { return installed.contains(path); };
  }
  QStringList installed;
  QTemporaryDir dir;
  CXdgFileTypeRegistry registry;
  QString owner;
  QStringList tools, errors;
};

}  // namespace

TEST(FileTypeRegistry, WritesTheTypeOnceAndQuotesTheProgramPath) {
  SRegistry r;
  const QString exe = QStringLiteral("/opt/Vexo Studio/Vexo");
  ASSERT_TRUE(RegisterProjectFileType(r.registry, exe));
  const QByteArray entry = Read(r.registry.desktopEntryPath());
  EXPECT_TRUE(entry.contains("Exec=\"/opt/Vexo Studio/Vexo\" %f\n")) << entry.constData();
  EXPECT_TRUE(entry.contains("MimeType=application/x-vexo-project;\n"));
  const QByteArray package = Read(r.registry.mimePackagePath());
  EXPECT_TRUE(package.contains("<comment>Vexo Lumora Projektdatei</comment>"));
  EXPECT_TRUE(package.contains("<mime-type type=\"application/x-vexo-project\">"));
  EXPECT_TRUE(package.contains("<glob pattern=\"*.vexoProject\"/>"));
  EXPECT_EQ(Read(r.registry.mimeAppsPath()),
            QByteArray("[Default Applications]\napplication/x-vexo-project=vexo.desktop;\n"));
  EXPECT_EQ(r.tools,
            QStringList({QStringLiteral("update-desktop-database"), QStringLiteral("update-mime-database")}));

  // The next start finds everything in place: no file, no tool.
  r.tools.clear();
  r.owner = QStringLiteral("application/x-vexo-project");  // the database now knows our type
  ASSERT_TRUE(RegisterProjectFileType(r.registry, exe));
  EXPECT_TRUE(r.tools.isEmpty());
  // The program moved: the entry follows it.
  ASSERT_TRUE(RegisterProjectFileType(r.registry, QStringLiteral("/usr/bin/Vexo")));
  EXPECT_TRUE(Read(r.registry.desktopEntryPath()).contains("Exec=\"/usr/bin/Vexo\" %f\n"));
  EXPECT_TRUE(r.errors.isEmpty());
}

TEST(FileTypeRegistry, LeavesEndingsAndDefaultsOfOtherPrograms) {
  SRegistry r;
  r.owner = QStringLiteral("application/x-other-project");
  ASSERT_TRUE(RegisterProjectFileType(r.registry, QStringLiteral("/opt/Vexo")));
  EXPECT_TRUE(QFile::exists(r.registry.desktopEntryPath()));
  EXPECT_FALSE(QFile::exists(r.registry.mimePackagePath()));
  EXPECT_FALSE(QFile::exists(r.registry.mimeAppsPath()));

  const QByteArray foreign =
      "[Added Associations]\nimage/png=gimp.desktop;\n\n[Default Applications]\n"
      "application/x-vexo-project=other.desktop;\ntext/plain=editor.desktop;\n";
  EXPECT_EQ(WithDefaultApplication(foreign, QStringLiteral("application/x-vexo-project"),
                                   QStringLiteral("vexo.desktop")),
            foreign);
  const QByteArray other = "[Default Applications]\ntext/plain=editor.desktop;\n\n[Removed Associations]\nx=y;\n";
  EXPECT_EQ(
      WithDefaultApplication(other, QStringLiteral("application/x-vexo-project"), QStringLiteral("vexo.desktop")),
      QByteArray("[Default Applications]\ntext/plain=editor.desktop;\napplication/x-vexo-project=vexo.desktop;\n"
                 "\n[Removed Associations]\nx=y;\n"));
}

TEST(FileTypeRegistry, AnUnwritableFolderIsReported) {
  SRegistry r;
  QFile blocker(r.dir.path() + QStringLiteral("/data"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
  blocker.close();
  EXPECT_FALSE(RegisterProjectFileType(r.registry, QStringLiteral("/opt/Vexo")));
  ASSERT_EQ(r.errors.size(), 1);
  EXPECT_TRUE(r.errors[0].startsWith(QStringLiteral("registration database update failed for key '")));
}

TEST(FileTypeRegistry, TheEntryIsShownWithItsIconAndValidates) {
  SRegistry r;
  ASSERT_TRUE(RegisterProjectFileType(r.registry, QStringLiteral("/opt/Vexo Studio/Vexo")));
  const QByteArray entry = Read(r.registry.desktopEntryPath());
  EXPECT_FALSE(entry.contains("NoDisplay")) << entry.constData();
  EXPECT_TRUE(entry.contains("\nName=Vexo\n"));
  EXPECT_TRUE(entry.contains("\nIcon=vexo\n"));
  EXPECT_TRUE(entry.contains("\nCategories=Graphics;2DGraphics;RasterGraphics;Photography;\n"));
  EXPECT_FALSE(entry.contains("NEUTRAL") || entry.contains("VERSION_PRO"));
  // The project type only: an entry in the user's folder outranks every
  // installed program, so an image type named here would become the
  // program's in a home folder with no defaults of its own.
  QByteArray types;
  for (const QByteArray& line : entry.split('\n'))
    if (line.startsWith("MimeType=")) types = line.mid(9);
  EXPECT_EQ(types, QByteArray("application/x-vexo-project;"));
  // Only the project type gets the program as its default.
  EXPECT_EQ(Read(r.registry.mimeAppsPath()),
            QByteArray("[Default Applications]\napplication/x-vexo-project=vexo.desktop;\n"));

  // The icon in the user's hicolor theme, one PNG per size.
  for (int size : {16, 48, 256}) {
    const QImage icon(r.registry.iconPath(size, QStringLiteral("vexo")));
    ASSERT_FALSE(icon.isNull()) << size;
    EXPECT_EQ(icon.size(), QSize(size, size));
  }
  EXPECT_TRUE(r.registry.iconPath(48, QStringLiteral("vexo"))
                  .endsWith(QStringLiteral("/data/icons/hicolor/48x48/apps/vexo.png")));

  const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed (Debian: desktop-file-utils)";
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(validator, {r.registry.desktopEntryPath()});
  ASSERT_TRUE(process.waitForFinished(30000));
  const QByteArray output = process.readAll();
  EXPECT_EQ(process.exitCode(), 0) << output.constData();
  EXPECT_TRUE(output.trimmed().isEmpty()) << output.constData();  // not even a hint
}

// A fresh home folder: a start leaves the defaults of the image types as they
// were (the system's viewer keeps JPEG, PNG and TIFF), and the project type
// opens in the program. Resolved by the desktop's own tool (gio) over
// private data and configuration folders.
TEST(FileTypeRegistry, AStartLeavesTheImageTypesDefaultsAndOwnsTheProjectType) {
  const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
  if (gio.isEmpty()) GTEST_SKIP() << "gio is not installed (Debian: libglib2.0-bin)";
  SRegistry r;
  const QString system = r.dir.path() + QStringLiteral("/system");
  QDir().mkpath(system + QStringLiteral("/applications"));
  QFile viewer(system + QStringLiteral("/applications/viewer.desktop"));
  ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
  viewer.write(
      "[Desktop Entry]\nType=Application\nName=Viewer\nExec=true %f\n"
      "MimeType=image/jpeg;image/png;image/tiff;\n");
  viewer.close();
  // The system's MIME database for the types' names, none of its programs.
  ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/mime"), system + QStringLiteral("/mime")));
  QProcess::execute(QStringLiteral("update-desktop-database"), {system + QStringLiteral("/applications")});
  auto defaultOf = [&](const QString& type) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), r.dir.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), r.dir.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), system);
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), r.dir.path() + QStringLiteral("/etc"));
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("X-Test"));
    // gio's words and quotes follow the locale (in plain C it quotes with
    // "?"): the line is read in English with UTF-8 quotes, whatever the
    // caller's environment.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    process.setProcessEnvironment(env);
    process.start(gio, {QStringLiteral("mime"), type});
    process.waitForFinished(30000);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString head = QStringLiteral("Default application for “") + type + QStringLiteral("”: ");
    for (const QString& line : out.split(QLatin1Char('\n')))
      if (line.startsWith(head)) return line.mid(head.size()).trimmed();
    return QString();
  };
  const QStringList images = {QStringLiteral("image/jpeg"), QStringLiteral("image/png"),
                              QStringLiteral("image/tiff")};
  std::map<QString, QString> before;
  for (const QString& t : images) before[t] = defaultOf(t);
  ASSERT_EQ(before[QStringLiteral("image/jpeg")].toStdString(), "viewer.desktop");
  // The start, with the real tools.
  r.registry.runTool = [](const QString& program, const QStringList& arguments) {
    QProcess::execute(program, arguments);
  };
  // A program that exists (the desktop ignores an entry whose program is
  // missing): this test's own.
  ASSERT_TRUE(RegisterProjectFileType(r.registry, QCoreApplication::applicationFilePath()));
  for (const QString& t : images)
    EXPECT_EQ(defaultOf(t).toStdString(), before[t].toStdString()) << t.toStdString();
  EXPECT_EQ(defaultOf(QStringLiteral("application/x-vexo-project")).toStdString(), "vexo.desktop");
}

// Installed, the program's entry lies in a system data folder: a start
// writes none of its own (one of the same name would hide the installed
// one, and with it the image types it offers) and removes one an earlier
// start wrote; an entry the user wrote stays.
TEST(FileTypeRegistry, AnInstalledEntryIsNotShadowed) {
  SRegistry r;
  ASSERT_TRUE(RegisterProjectFileType(r.registry, QStringLiteral("/opt/Vexo/Vexo")));
  ASSERT_TRUE(QFile::exists(r.registry.desktopEntryPath()));
  r.installed << QStringLiteral("applications/vexo.desktop") << QStringLiteral("mime/packages/vexo.xml");
  ASSERT_TRUE(RegisterProjectFileType(r.registry, QStringLiteral("/usr/lib/vexo/Vexo")));
  EXPECT_FALSE(QFile::exists(r.registry.desktopEntryPath()));
  EXPECT_EQ(Read(r.registry.mimeAppsPath()),
            QByteArray("[Default Applications]\napplication/x-vexo-project=vexo.desktop;\n"));
  QFile own(r.registry.desktopEntryPath());
  ASSERT_TRUE(own.open(QIODevice::WriteOnly));
  own.write("[Desktop Entry]\nType=Application\nName=My Vexo\nExec=vexo --my-way %f\n");
  own.close();
  ASSERT_TRUE(RegisterProjectFileType(r.registry, QStringLiteral("/usr/lib/vexo/Vexo")));
  EXPECT_TRUE(Read(r.registry.desktopEntryPath()).contains("--my-way"));
  EXPECT_TRUE(r.errors.isEmpty());
}

#ifdef VEXO_DESKTOP_DIR
// The installed entry (resources/desktop/vexo.desktop) offers the program for
// the project type and every image type the loader opens, and the installed
// project type is the one the start registers.
TEST(FileTypeRegistry, TheInstalledEntryNamesEveryOpenedType) {
  const QByteArray entry = Read(QStringLiteral(VEXO_DESKTOP_DIR "/vexo.desktop"));
  ASSERT_FALSE(entry.isEmpty());
  QByteArray types;
  for (const QByteArray& line : entry.split('\n'))
    if (line.startsWith("MimeType=")) types = line.mid(9);
  QStringList expected{QStringLiteral("application/x-vexo-project")};
  expected += OpenedImageTypes();
  EXPECT_EQ(QString::fromUtf8(types), expected.join(QLatin1Char(';')) + QLatin1Char(';'));
  const SFileTypeRegistration project = ProjectFileType(QStringLiteral("/usr/lib/vexo/Vexo"));
  const QByteArray package = Read(QStringLiteral(VEXO_DESKTOP_DIR "/vexo.xml"));
  EXPECT_TRUE(package.contains("<mime-type type=\"" + project.strMimeType.toUtf8() + "\">"));
  EXPECT_TRUE(package.contains("<glob pattern=\"*" + project.strExtension.toUtf8() + "\"/>"));
}
#endif
