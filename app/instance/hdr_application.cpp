#include "instance/hdr_application.h"

#include <QDir>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QSysInfo>

#include <cstdio>
#include <iostream>
#include <new>
#include <typeinfo>

#include "core/buffers.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "instance/single_instance.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("HDRApplication", text); }

bool IsEscape(const QEvent* event) {
  return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}
}  // namespace

QString SingleInstanceKey() { return QStringLiteral("VEXO_%1_%2_7DFE39C2").arg(kVersionMajor).arg(kVersionMajor); }

QString ProgramVersionText() {
  return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionBuild);
}

QString OperatingSystemLabel() { return QStringLiteral("Linux (x64 Client)"); }

QString OperatingSystemLine() {
  return Tr("Betriebssystem") + QStringLiteral(": ") + QSysInfo::prettyProductName();
}

bool FilterEngineEvent(const QEvent* event) {
  const bool realtime = MP_UI_GetRealtimePreviewRunning() == 1;
  if (MP_UI_GetDeGhostRunning() != 0 || realtime || MP_UI_GetPreviewGenerationState() >= 1) {
    if (IsEscape(event)) {
      MP_UI_SetPreviewCancelRequest(1);
      return true;
    }
    switch (event->type()) {
      case QEvent::Paint:
      case QEvent::Resize:
      case QEvent::UpdateRequest:
      case QEvent::UpdateLater:
      case QEvent::KeyPress:
      case QEvent::Close:
      case QEvent::Leave:
      case QEvent::Move:
      case QEvent::HoverLeave: break;
      default: return true;
    }
  }
  if (MP_UI_GetCalculationRunning() && !MP_UI_GetBatchMode() && !realtime && IsEscape(event)) {
    std::cout << "ESC pressed during calculation -> CancelRequest" << std::endl;
    MP_UI_SetCancelRequest(1);
    return true;
  }
  return false;
}

QString CrashMessageText(const QString& operatingSystemLine, bool memoryError, bool projectSaved,
                         const QString& detail) {
  QString text = Tr("Client Version") + QStringLiteral(": ") + QStringLiteral("V3.31.04132") +
                 QStringLiteral(" (64-Bit)") + QStringLiteral("\r\n") + operatingSystemLine +
                 QStringLiteral("\r\n\r\n");
  if (memoryError) text += Tr("Ein schwerwiegender Speicherfehler ist aufgetreten") + QStringLiteral("\r\n\r\n");
  else text += Tr("Ein schwerwiegender Fehler ist aufgetreten");
  if (projectSaved)
    text += Tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären "
               "Programmstart automatisch geladen.") +
            QStringLiteral("\r\n\r\n");
  if (memoryError) text += detail;
  return text;
}

HDRApplication::HDRApplication(int& argc, char** argv, const QString& key, const QString& userFolder)
    : QApplication(argc, argv), m_strUserFolder(userFolder) {
  installEventFilter(this);
  m_pInstance = new CSingleInstance(key, userFolder, this);
  // A second start's list may come while this start still builds its
  // window: it is kept until the window takes it (main_window_factory).
  m_pInstance->holdMessages();
  connect(m_pInstance, &CSingleInstance::messageAvailable, this, &HDRApplication::messageAvailable);
  connect(m_pInstance, &CSingleInstance::argumentsAvailable, this, &HDRApplication::argumentsAvailable);
  m_strOperatingSystem = OperatingSystemLine();
}

HDRApplication::~HDRApplication() = default;

bool HDRApplication::isRunning() const { return m_pInstance->isRunning(); }

bool HDRApplication::sendMessage(const QStringList& arguments) { return m_pInstance->sendMessage(arguments); }

QString HDRApplication::emergencyProjectPath() const {
  return QDir(m_strUserFolder).absoluteFilePath(QStringLiteral("Recover") + QStringLiteral(".vexoProject"));
}

bool HDRApplication::event(QEvent* event) {
  if (event->type() == QEvent::FileOpen) {
    m_strFileOpen = static_cast<QFileOpenEvent*>(event)->file();
    return true;
  }
  return QApplication::event(event);
}

bool HDRApplication::eventFilter(QObject* watched, QEvent* event) {
  if (FilterEngineEvent(event)) return true;
  return QApplication::eventFilter(watched, event);
}

void HDRApplication::handleEscapedException(bool memoryError, const QString& detail) {
  const bool saved = m_emergencySave && m_emergencySave(emergencyProjectPath());
  const QString text = CrashMessageText(m_strOperatingSystem, memoryError, saved, detail);
  if (m_crashNotice) m_crashNotice(text);
  else std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  QCoreApplication::exit(0);
}

bool HDRApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc& e) {
    const QString detail =
        QString::asprintf("Error %s sending event %s to object %s (%s)", e.what(), typeid(*event).name(),
                          receiver->objectName().toLocal8Bit().constData(), typeid(*receiver).name());
    handleEscapedException(true, detail);
  } catch (...) {
    handleEscapedException(false, QString());
  }
  return false;
}
