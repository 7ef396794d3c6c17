#include "instance/message_interpreter.h"

#include "core/parameters.h"
#include "core/taskpool.h"

namespace {

const QString kRawSwitch = QStringLiteral("-rawdevelopment ");
const QString kRule = QString(63, QLatin1Char('-'));

// Reads the hand-over file and, when it is accepted, opens its images.
// Clears the message when it accepts the file.
void ReadHandOver(IMessageTarget& target, QString& message, bool fromStart) {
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
  target.setStartHandled();
  target.addToCounter(QStringLiteral("m_iLIFImports"), 1);
  target.addToCounter(QStringLiteral("m_iLIFImagesLoaded"), int(h.paths.size()));
  target.setPluginType(h.pluginType);
  target.loadExposureLatitude(h.paths);
  message.clear();
  target.takeHandOver(h);
}

}  // namespace

QStringList SplitMessagePaths(QString message, QString lower, const QString& ending) {
  QStringList paths;
  const qsizetype n = lower.count(ending);
  for (qsizetype k = 0; k < n; ++k) {
    const qsizetype i = lower.indexOf(ending);
    if (i < 0) break;
    paths << message.left(i + ending.size());
    const qsizetype keep = message.size() - i - ending.size() - 1;
    if (keep >= 0) {
      message = message.right(keep);
      lower = lower.right(keep);
    }
  }
  return paths;
}

void InterpretReceivedMessage(IMessageTarget& target, QString message, bool fromStart) {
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
    if (message.endsWith(QLatin1String(".lif"))) ReadHandOver(target, message, fromStart);
    for (size_t e = 0; e < kMessageImageEndings.size() && !message.isEmpty(); ++e) {
      const QString ending = QLatin1String(kMessageImageEndings[e]);
      const qsizetype count = lower.count(ending);
      if (lower.endsWith(ending) && count == 1) {
        message.replace(QLatin1Char('\\'), QLatin1Char('/'));
        target.activateAndRaise();
        target.setStartHandled();
        target.loadImage(message);
        message.clear();
        if (e <= 1) target.addToCounter(QStringLiteral("m_iImagesFromPlugin"), 1);
      } else if (count >= 2) {
        message.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!autoRaw) target.restoreRawGroupStates();
        const QStringList paths = SplitMessagePaths(message, lower, ending);
        target.activateAndRaise();
        target.setStartHandled();
        target.loadExposureLatitude(paths);
        message.clear();
      }
    }
    MP_UI_SetExternalOpenActive(externalOpen);
    if (!autoRaw && restoreGroups) target.restoreRawGroupStates();
  }
  MP_UI_SetSaveProjectQuery(saveQuery);
  MP_UI_SetRawDevelopmentOnLoad(rawOnLoad);
  target.log(QStringLiteral("InterpretReceivedMessage: ") + QString::number(MP_GetElapsedMs(start)) +
             QStringLiteral(" ms"));
}
