#pragma once
// The program's application object: a single instance per user (the
// channel of single_instance.h), the Escape key as the engine's cancel
// request while the engine runs, file-open events, and an orderly end with
// an emergency project when an exception escapes an event handler.

#include <QApplication>
#include <QStringList>

#include <functional>

class CSingleInstance;

// The program's version and the names built from it.
inline constexpr int kVersionMajor = 3;
inline constexpr int kVersionMinor = 31;
inline constexpr int kVersionBuild = 4132;
// "VEXO_3_3_7DFE39C2"
QString SingleInstanceKey();
// "3.31.4132"
QString ProgramVersionText();
// The operating-system label the start-up logs and hands to the main window.
QString OperatingSystemLabel();
// "Betriebssystem: " and the running system's name.
QString OperatingSystemLine();

// True when the event is swallowed while the engine runs a GUI-driven loop
// or a calculation; Escape then becomes the engine's cancel request.
bool FilterEngineEvent(const QEvent* event);

// The text of the crash notice.
QString CrashMessageText(const QString& operatingSystemLine, bool memoryError, bool projectSaved,
                         const QString& detail);

class HDRApplication : public QApplication {
  Q_OBJECT

 public:
  HDRApplication(int& argc, char** argv, const QString& key, const QString& userFolder);
  ~HDRApplication() override;

  bool isRunning() const;
  // Second instance: hands `arguments` to the first one (waits at most 1 s).
  bool sendMessage(const QStringList& arguments);
  CSingleInstance& instance() { return *m_pInstance; }
  QString fileOpenPath() const { return m_strFileOpen; }
  QString operatingSystem() const { return m_strOperatingSystem; }

  // Saves the emergency project to the path when saving is possible; true
  // when it saved (the main window fills it in).
  void setEmergencySave(std::function<bool(const QString& path)> save) { m_emergencySave = std::move(save); }
  // Shows the crash notice modally (the program's prompt).
  void setCrashNotice(std::function<void(const QString& text)> notice) { m_crashNotice = std::move(notice); }
  // The path of the emergency project: the user folder's "Recover.vexoProject".
  QString emergencyProjectPath() const;
  // Saves, tells the user and asks the event loop to end with 0.
  void handleEscapedException(bool memoryError, const QString& detail);

 signals:
  void messageAvailable(const QString& text);
  void argumentsAvailable(const QStringList& arguments);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QString m_strFileOpen;
  CSingleInstance* m_pInstance = nullptr;
  QString m_strOperatingSystem;
  QString m_strUserFolder;
  std::function<bool(const QString&)> m_emergencySave;
  std::function<void(const QString&)> m_crashNotice;
};
