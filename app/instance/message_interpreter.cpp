#include "instance/message_interpreter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "inputs/input_formats.h"

namespace {

const QString kRawSwitch = QStringLiteral("-rawdevelopment ");
const QString kRule = QString(63, QLatin1Char('-'));

// Reads the hand-over file and, when it is accepted, opens its images.
// Clears the message when it accepts the file.
void ReadHandOver(IMessageTarget& target, QString& message, bool fromStart, bool askBeforeReplacing) {
  target.log(kRule);
  target.log(QStringLiteral("Open .lif File: ") + message);
  if (!target.autoRawDevelopmentOnImport()) target.restoreRawGroupStates();
  QStringList lines;
  SHandOver h = ReadHandOverFile(message, &lines);
  for (const QString& line : lines) target.log(line);
  target.log(QStringLiteral("SourceApplication: ") + h.sourceApplication);
  target.log(QStringLiteral("ImageCount: ") + QString::number(h.imageCount));
  target.log(QStringLiteral("ImportPath: ") + h.importPath);
  target.log(QStringLiteral("ExportPath: ") + h.exportPath);
  target.log(QStringLiteral("SourcePath: ") + h.sourcePath);
  target.log(QStringLiteral("PluginType: ") + h.pluginType);
  target.log(QStringLiteral("ExportFile: ") + h.exportImage);
  for (int i = 0; i < h.paths.size(); ++i)
    target.log(QStringLiteral("Path of Image ") + QString::number(i) + QStringLiteral(": ") + h.paths[i]);
  target.log(kRule);
  target.activateAndRaise();
  if (h.pluginType == QLatin1String("FILTER") && !fromStart) {
    target.showFilterModeMessage(4);
    return;
  }
  if (askBeforeReplacing && target.keepUnsavedWork()) return;
  target.setStartHandled();
  target.addToCounter(QStringLiteral("m_iLIFImports"), 1);
  target.addToCounter(QStringLiteral("m_iLIFImagesLoaded"), int(h.paths.size()));
  target.setPluginType(h.pluginType);
  target.loadExposureLatitude(h.paths);
  message.clear();
  target.takeHandOver(h);
}

}  // namespace

namespace {

bool HasImageEnding(const QString& path) { return HasInputEnding(path); }

bool IsPluginExchangeImage(const QString& path) {
  for (const char* ending : kPluginExchangeEndings)
    if (path.endsWith(QLatin1String(ending), Qt::CaseInsensitive)) return true;
  return false;
}

bool HasKnownEnding(const QString& path) {
  return HasImageEnding(path) || path.endsWith(QLatin1String(".vexoProject")) ||
         path.endsWith(QLatin1String("UNUSED_STRING")) || path.endsWith(QLatin1String(".lif"));
}

QString TrWindow(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

}  // namespace

QStringList SplitMessageByFiles(const QString& messageIn) {
  QString message = messageIn;
  message.replace(QLatin1Char('\\'), QLatin1Char('/'));
  QList<qsizetype> blanks;
  for (qsizetype i = 0; i < message.size(); ++i)
    if (message[i] == QLatin1Char(' ')) blanks << i;
  // A path is at most this long, and a message asks the file system at most
  // this often (a long message of many words must not stall the program).
  constexpr qsizetype kLongestPath = 4096;
  int lookUps = 20000;
  QStringList paths;
  qsizetype pos = 0, nextBlank = 0;
  while (pos < message.size()) {
    while (nextBlank < blanks.size() && blanks[nextBlank] < pos) ++nextBlank;
    qsizetype end = -1;
    // Longest first: the whole rest, then shorter runs ending before a blank.
    for (qsizetype b = blanks.size(); b >= nextBlank && lookUps > 0; --b) {
      const qsizetype candidate = b == blanks.size() ? message.size() : blanks[b];
      if (candidate - pos > kLongestPath || candidate == pos) continue;
      --lookUps;
      if (QFileInfo::exists(message.mid(pos, candidate - pos))) {
        end = candidate;
        break;
      }
    }
    if (end < 0) {
      // Nothing there exists: cut after the next known ending that a blank
      // or the end of the message follows.
      end = message.size();
      for (qsizetype b = nextBlank; b < blanks.size(); ++b)
        if (blanks[b] > pos && HasKnownEnding(message.mid(pos, blanks[b] - pos))) {
          end = blanks[b];
          break;
        }
    }
    if (end > pos) paths << message.mid(pos, end - pos);
    pos = end + 1;
  }
  return paths;
}

QString ImageOpenProblem(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return TrWindow("Die Datei wurde nicht gefunden.");
  if (info.isDir()) return TrWindow("Ein Ordner kann nicht als Bild geöffnet werden.");
  if (!info.isReadable() || !QFile(path).open(QIODevice::ReadOnly))
    return TrWindow("Die Datei kann nicht gelesen werden: keine Leseberechtigung.");
  if (!HasKnownEnding(path)) return TrWindow("Das Dateiformat wird nicht unterstützt.");
  return TrWindow("Die Datei kann nicht als Bild gelesen werden.");
}

namespace {

void Interpret(IMessageTarget& target, QString message, bool fromStart, const QStringList* arguments) {
  const double start = MP_GetTicks();
  if (target.batchWindowVisible()) {
    target.refuse(QStringLiteral("Ladevorgang abgelehnt"),
                  QStringLiteral("Der Ladevorgang konnte nicht während des Batch ausgeführt werden."));
    return;
  }
  if (target.calculationRunning()) {
    target.refuse(QStringLiteral("Ladevorgang abgelehnt"),
                  QStringLiteral("Während einer Berechnung können keine neue Bilddaten geladen werden."));
    return;
  }
  if (target.isFilterMode()) {
    target.showFilterModeMessage(1);
    return;
  }
  const int rawOnLoad = MP_UI_GetRawDevelopmentOnLoad();
  const int saveQuery = MP_UI_GetSaveProjectQuery();
  MP_UI_SetSaveProjectQuery(0);
  if (!message.isEmpty()) {
    const int externalOpen = MP_UI_GetExternalOpenActive();
    MP_UI_SetExternalOpenActive(1);
    const bool autoRaw = target.autoRawDevelopmentOnImport();
    if (!autoRaw) target.saveRawGroupStates();
    bool restoreGroups = false;
    if (message.contains(kRawSwitch)) {
      MP_UI_SetRawDevelopmentOnLoad(1);
      message.remove(kRawSwitch);
    } else {
      if (autoRaw) {
        MP_UI_SetRawDevelopmentOnLoad(1);
      } else {
        MP_UI_SetRawDevelopmentOnLoad(0);
        target.uncheckAllRawGroups();
      }
      restoreGroups = true;
    }
    target.log(message);

    if (message.endsWith(QLatin1String(".vexoProject")) || message.endsWith(QLatin1String("UNUSED_STRING"))) {
      MP_UI_SetSaveProjectQuery(1);
      message.replace(QLatin1Char('\\'), QLatin1Char('/'));
      target.log(QStringLiteral("OpenProject: ") + message);
      target.activateAndRaise();
      target.setStartHandled();
      target.openProject(message);
      message.clear();
    }
    target.log(QStringLiteral("Command Line Load:") + message);
    const QString lower = message.toLower();
    target.log(QStringLiteral("Command Line Lower:") + lower);
    if (message.endsWith(QLatin1String(".lif"))) {
      ReadHandOver(target, message, fromStart, saveQuery != 0);
      message.clear();  // taken or refused with its own box: nothing else to open
    }
    if (!message.isEmpty()) {
      // The paths as given, or found again in the joined text by the files
      // that exist. A path with an image ending goes to the loaders (which
      // tell why one does not open); for the others the user is told here.
      QStringList given;
      if (arguments) {
        for (const QString& a : *arguments)
          if (a != kRawSwitch.trimmed() && !a.isEmpty())
            given << QString(a).replace(QLatin1Char('\\'), QLatin1Char('/'));
      } else {
        given = SplitMessageByFiles(message);
      }
      QStringList images;
      QStringList unopened;
      for (const QString& path : given) {
        if (HasImageEnding(path) && !QFileInfo(path).isDir()) images << path;
        else unopened << path;
      }
      if (!images.isEmpty()) {
        if (!autoRaw && images.size() > 1) target.restoreRawGroupStates();
        target.activateAndRaise();
        target.setStartHandled();
        // The loaders ask the discard question once the files passed their
        // probe and before they decode: a file they refuse asks nothing.
        MP_UI_SetSaveProjectQuery(saveQuery);
        if (images.size() == 1) {
          target.loadImage(images.front());
          if (IsPluginExchangeImage(images.front())) target.addToCounter(QStringLiteral("m_iImagesFromPlugin"), 1);
        } else {
          target.loadExposureLatitude(images);
        }
        MP_UI_SetSaveProjectQuery(0);
      }
      if (!unopened.isEmpty()) {
        QStringList lines;
        for (const QString& path : unopened) lines << path + QLatin1Char('\n') + ImageOpenProblem(path);
        target.refuse(QStringLiteral("Fehler beim Laden"), lines.join(QStringLiteral("\n\n")));
      }
      message.clear();
    }
    MP_UI_SetExternalOpenActive(externalOpen);
    if (!autoRaw && restoreGroups) target.restoreRawGroupStates();
  }
  MP_UI_SetSaveProjectQuery(saveQuery);
  MP_UI_SetRawDevelopmentOnLoad(rawOnLoad);
  target.log(QStringLiteral("InterpretReceivedMessage: ") + QString::number(MP_GetElapsedMs(start)) +
             QStringLiteral(" ms"));
}

}  // namespace

void InterpretReceivedMessage(IMessageTarget& target, QString message, bool fromStart) {
  Interpret(target, std::move(message), fromStart, nullptr);
}

void InterpretReceivedArguments(IMessageTarget& target, const QStringList& arguments, bool fromStart) {
  Interpret(target, arguments.join(QLatin1Char(' ')), fromStart, &arguments);
}
