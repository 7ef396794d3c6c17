#include "links/file_type_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include <array>

#include "runtime/product_info.h"
#include "core/settings_file.h"

static void InitProgramIconResource() { Q_INIT_RESOURCE(program_icon); }

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("WindowsRegistryHelper", text); }

constexpr std::array<const char*, 27> kOpenedImageTypes{
    "image/jpeg", "image/tiff", "image/png", "image/webp", "image/bmp", "image/vnd.adobe.photoshop",
    "image/vnd.zbrush.pcx", "image/x-tga", "image/x-exr", "image/x-portable-pixmap",
    // RAW, through the image library's RAW reader
    "image/x-adobe-dng", "image/x-canon-cr2", "image/x-canon-cr3", "image/x-canon-crw", "image/x-fuji-raf",
    "image/x-kodak-dcr", "image/x-kodak-kdc", "image/x-minolta-mrw", "image/x-nikon-nef", "image/x-nikon-nrw",
    "image/x-olympus-orf", "image/x-panasonic-rw", "image/x-panasonic-rw2", "image/x-pentax-pef",
    "image/x-sony-arw", "image/x-sony-sr2", "image/x-sony-srf"};

constexpr std::array<int, 6> kIconSizes{16, 32, 48, 64, 128, 256};

QString XmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

// A desktop-entry value: backslashes, line breaks escaped.
QString DesktopValue(QString text) {
  text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  return text;
}

// The Exec key quotes the path; inside quotes ", `, $ and \ are escaped.
QString ExecQuoted(const QString& path) {
  QString q;
  for (QChar c : path) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      q += QLatin1Char('\\');
    q += c;
  }
  return QLatin1Char('"') + DesktopValue(q) + QLatin1Char('"');
}

void RunIfInstalled(const QString& program, const QStringList& arguments) {
  const QString path = QStandardPaths::findExecutable(program);
  if (path.isEmpty()) return;
  QProcess process;
  process.setProgram(path);
  process.setArguments(arguments);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start();
  if (!process.waitForFinished(10000)) process.kill();
  process.waitForFinished(1000);
}

}  // namespace

QByteArray WithDefaultApplication(const QByteArray& mimeApps, const QString& mimeType,
                                  const QString& desktopEntry) {
  const QByteArray section = "[Default Applications]";
  const QByteArray key = mimeType.toUtf8();
  QList<QByteArray> lines = mimeApps.split('\n');
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  qsizetype sectionLine = -1, sectionEnd = lines.size();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QByteArray line = lines[i].trimmed();
    if (line.startsWith('[')) {
      if (sectionLine >= 0) {
        sectionEnd = i;
        break;
      }
      if (line == section) sectionLine = i;
      continue;
    }
    if (sectionLine < 0) continue;
    const qsizetype eq = line.indexOf('=');
    if (eq > 0 && line.left(eq).trimmed() == key && !line.mid(eq + 1).trimmed().isEmpty())
      return mimeApps;  // a default is set: it stays, ours or another program's
  }
  const QByteArray entry = key + '=' + desktopEntry.toUtf8() + ';';
  if (sectionLine < 0) {
    if (!lines.isEmpty() && !lines.back().trimmed().isEmpty()) lines.append(QByteArray());
    lines.append(section);
    lines.append(entry);
  } else {
    // After the section's last entry, before the blank lines that end it.
    qsizetype at = sectionEnd;
    while (at > sectionLine + 1 && lines[at - 1].trimmed().isEmpty()) --at;
    lines.insert(at, entry);
  }
  return lines.join('\n') + '\n';
}

CXdgFileTypeRegistry::CXdgFileTypeRegistry(QString dataHome, QString configHome)
    : m_strDataHome(std::move(dataHome)), m_strConfigHome(std::move(configHome)) {
  if (m_strDataHome.isEmpty())
    m_strDataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (m_strConfigHome.isEmpty())
    m_strConfigHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  ownerOfExtension = [](const QString& extension) {
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("x") + extension, QMimeDatabase::MatchExtension);
    return type.isDefault() ? QString() : type.name();
  };
  runTool = &RunIfInstalled;
  installedSystemWide = [home = m_strDataHome](const QString& relativePath) {
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
      if (QDir::cleanPath(folder) != QDir::cleanPath(home) &&
          QFile::exists(folder + QLatin1Char('/') + relativePath))
        return true;
    return false;
  };
}

QString CXdgFileTypeRegistry::mimePackagePath() const {
  return m_strDataHome + QStringLiteral("/mime/packages/vexo-project.xml");
}
QString CXdgFileTypeRegistry::desktopEntryPath() const {
  return m_strDataHome + QStringLiteral("/applications/") + DesktopEntryName();
}
QString CXdgFileTypeRegistry::mimeAppsPath() const { return m_strConfigHome + QStringLiteral("/mimeapps.list"); }
QString CXdgFileTypeRegistry::iconPath(int size, const QString& name) const {
  return m_strDataHome + QStringLiteral("/icons/hicolor/%1x%1/apps/").arg(size) + name + QStringLiteral(".png");
}

QByteArray CXdgFileTypeRegistry::DesktopEntry(const SFileTypeRegistration& type) {
  // The program's entry: shown in the menus, with its icon, the command that
  // opens one file and every type it opens.
  QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=") +
                  DesktopValue(type.strName.isEmpty() ? QStringLiteral("Vexo") : type.strName) + QLatin1Char('\n');
  if (!type.strComment.isEmpty())
    entry += QStringLiteral("Comment=") + DesktopValue(type.strComment) + QLatin1Char('\n');
  entry += QStringLiteral("Exec=") + ExecQuoted(type.strExecutable) + QStringLiteral(" %f\n");
  if (!type.strIconName.isEmpty())
    entry += QStringLiteral("Icon=") + DesktopValue(type.strIconName) + QLatin1Char('\n');
  entry += QStringLiteral("Terminal=false\nCategories=Graphics;2DGraphics;RasterGraphics;Photography;\n");
  entry += QStringLiteral("MimeType=") + type.strMimeType + QLatin1Char(';');
  for (const QString& t : type.openedTypes) entry += t + QLatin1Char(';');
  entry += QLatin1Char('\n');
  return entry.toUtf8() + StartEntryMark() + '\n';
}

bool CXdgFileTypeRegistry::writeIfChanged(const QString& path, const QByteArray& contents, bool* changed) {
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == contents) return true;
  if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !CommitFile(path, contents)) {
    if (error)
      error(QStringLiteral("Error in setting Registry values"),
            QStringLiteral("registration database update failed for key '%1'.").arg(path));
    return false;
  }
  *changed = true;
  return true;
}

bool CXdgFileTypeRegistry::registerFileType(const SFileTypeRegistration& type) {
  const QString entryName = QStringLiteral("applications/") + DesktopEntryName();
  if (installedSystemWide && installedSystemWide(entryName)) {
    // The installed entry, icons and type serve; an entry of an earlier start
    // of the same name would hide the installed one.
    QFile stale(desktopEntryPath());
    if (stale.open(QIODevice::ReadOnly) && stale.readAll().contains(StartEntryMark())) {
      stale.close();
      if (stale.remove())
        runTool(QStringLiteral("update-desktop-database"), {QFileInfo(desktopEntryPath()).absolutePath()});
    }
  } else {
    // The icon first, so the entry never names one that is missing. Its name
    // is the program's own, never a path from outside.
    for (const SIconImage& icon : type.icons) {
      if (type.strIconName.isEmpty() || icon.png.isEmpty()) continue;
      bool iconChanged = false;
      if (!writeIfChanged(iconPath(icon.iSize, type.strIconName), icon.png, &iconChanged)) return false;
    }
    bool entryChanged = false;
    if (!writeIfChanged(desktopEntryPath(), DesktopEntry(type), &entryChanged)) return false;
    if (entryChanged)
      runTool(QStringLiteral("update-desktop-database"), {QFileInfo(desktopEntryPath()).absolutePath()});
  }

  // An ending that the system gives another type stays that program's.
  const QString owner = ownerOfExtension ? ownerOfExtension(type.strExtension) : QString();
  if (!owner.isEmpty() && owner != type.strMimeType) return true;

  const QString glob = QStringLiteral("*") + type.strExtension;
  const QString package =
      QStringLiteral(
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
          "  <mime-type type=\"%1\">\n"
          "    <comment>%2</comment>\n"
          "    <glob pattern=\"%3\"/>\n"
          "  </mime-type>\n"
          "</mime-info>\n")
          .arg(XmlEscaped(type.strMimeType), XmlEscaped(type.strDescription), XmlEscaped(glob));
  bool packageChanged = false;
  if (!(installedSystemWide && installedSystemWide(QStringLiteral("mime/packages/vexo.xml"))) &&
      !writeIfChanged(mimePackagePath(), package.toUtf8(), &packageChanged))
    return false;
  if (packageChanged) runTool(QStringLiteral("update-mime-database"), {m_strDataHome + QStringLiteral("/mime")});

  // The default application of the type, unless another program holds it.
  QFile appsFile(mimeAppsPath());
  const QByteArray apps = appsFile.open(QIODevice::ReadOnly) ? appsFile.readAll() : QByteArray();
  appsFile.close();
  bool appsChanged = false;
  const QByteArray updated = WithDefaultApplication(apps, type.strMimeType, DesktopEntryName());
  return updated == apps || writeIfChanged(mimeAppsPath(), updated, &appsChanged);
}

QStringList OpenedImageTypes() {
  QStringList types;
  for (const char* t : kOpenedImageTypes) types << QLatin1String(t);
  return types;
}

SFileTypeRegistration ProjectFileType(const QString& executable) {
  InitProgramIconResource();
  SFileTypeRegistration t;
  t.strMimeType = QStringLiteral("application/x-vexo-project");
  t.strDescription = Tr("Vexo Lumora Projektdatei");
  t.strExtension = QStringLiteral(".vexoProject");
  t.strExecutable = QDir::toNativeSeparators(executable);
  t.strName = ProductName();
  t.strComment = QCoreApplication::translate("DesktopEntry", "Fotos vergrößern und verbessern");
  t.strIconName = QStringLiteral("vexo");
  for (int size : kIconSizes) {
    QFile file(QStringLiteral(":/program/vexo_%1.png").arg(size));
    if (file.open(QIODevice::ReadOnly)) t.icons.push_back({size, file.readAll()});
  }
  return t;
}

bool RegisterProjectFileType(IFileTypeRegistry& registry, const QString& executable) {
  return registry.registerFileType(ProjectFileType(executable));
}
