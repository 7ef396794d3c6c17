// Program and project file-type registration below private XDG folders: the
// entries written, the entry shown in the menus with its icon and the image
// types (checked by desktop-file-validate), a second start that changes
// nothing, and the endings and defaults of other programs left alone.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
  }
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
  EXPECT_TRUE(entry.contains("MimeType=application/x-vexo-project;image/jpeg;"));
  const QByteArray package = Read(r.registry.mimePackagePath());
  EXPECT_TRUE(package.contains("<comment>Vexo Lumora Projektdatei</comment>"));
  EXPECT_TRUE(package.contains("<mime-type type=\"application/x-vexo-project\">"));
  EXPECT_TRUE(package.contains("<glob pattern=\"*.vexoProject\"/>"));
  EXPECT_EQ(Read(r.registry.mimeAppsPath()),
            QByteArray("[Default Applications]\napplication/x-vexo-project=vexo.desktop;\n"));
  EXPECT_EQ(r.tools, QStringList({QStringLiteral("update-desktop-database"), QStringLiteral("update-mime-database")}));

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
  EXPECT_EQ(
      WithDefaultApplication(foreign, QStringLiteral("application/x-vexo-project"), QStringLiteral("vexo.desktop")),
      foreign);
  const QByteArray other = "[Default Applications]\ntext/plain=editor.desktop;\n\n[Removed Associations]\nx=y;\n";
  EXPECT_EQ(WithDefaultApplication(other, QStringLiteral("application/x-vexo-project"), QStringLiteral("vexo.desktop")),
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

TEST(FileTypeRegistry, TheEntryIsShownWithItsIconAndTheImageTypesAndValidates) {
  SRegistry r;
  ASSERT_TRUE(RegisterProjectFileType(r.registry, QStringLiteral("/opt/Vexo Studio/Vexo")));
  const QByteArray entry = Read(r.registry.desktopEntryPath());
  EXPECT_FALSE(entry.contains("NoDisplay")) << entry.constData();
  EXPECT_TRUE(entry.contains("\nName=Vexo\n"));
  EXPECT_TRUE(entry.contains("\nIcon=vexo\n"));
  EXPECT_TRUE(entry.contains("\nCategories=Graphics;2DGraphics;RasterGraphics;Photography;\n"));
  EXPECT_FALSE(entry.contains("NEUTRAL") || entry.contains("VERSION_PRO"));
  // The project type and every image type the loader opens.
  QByteArray types;
  for (const QByteArray& line : entry.split('\n'))
    if (line.startsWith("MimeType=")) types = line.mid(9);
  const QList<QByteArray> listed = types.split(';');
  for (const char* type : {"application/x-vexo-project", "image/jpeg", "image/tiff", "image/png", "image/webp",
                           "image/x-adobe-dng", "image/x-canon-cr2", "image/x-nikon-nef", "image/x-sony-arw"})
    EXPECT_TRUE(listed.contains(type)) << type;
  EXPECT_EQ(listed.size(), OpenedImageTypes().size() + 2);  // the project type, the closing ';'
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
