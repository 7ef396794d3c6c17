#pragma once
// The one place the program's start builds its workspace and main window.

#include <QMainWindow>
#include <QStringList>

#include <memory>

class COptionsStore;
class CWorkspace;
class HDRApplication;

// Builds the workspace for a start with `arguments` (the command line after
// the program name), the OpenCL error flag (0 usable, -1 not) and the
// operating-system label, and connects the application's second-instance
// messages to its window. The workspace edits and reads `settings`, which
// the caller keeps alive longer than the workspace. The window is not shown
// yet.
std::unique_ptr<CWorkspace> CreateMainWindow(const QStringList& arguments, int errorFlag,
                                             const QString& operatingSystem, HDRApplication& application,
                                             COptionsStore& settings);
// The workspace's main window.
QMainWindow& MainWindowOf(CWorkspace& workspace);
