#pragma once
// The one place the program's start builds its main window.

#include <QMainWindow>
#include <QStringList>

#include <memory>

class COptionsStore;
class HDRApplication;

// Builds the main window for a start with `arguments` (the command line
// after the program name), the OpenCL error flag (0 usable, -1 not) and the
// operating-system label, and connects the application's second-instance
// messages to it. The window edits and reads `settings`, which the caller
// keeps alive longer than the window. The window is not shown yet.
std::unique_ptr<QMainWindow> CreateMainWindow(const QStringList& arguments, int errorFlag,
                                              const QString& operatingSystem, HDRApplication& application,
                                              COptionsStore& settings);
