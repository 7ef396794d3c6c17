#pragma once
// Builds the program's main window for a start with the given file
// arguments (empty: a start without arguments). The caller shows it, runs
// the event loop and deletes it; a second start's paths go to its public
// slot receiveMessages(QStringList).

#include <QStringList>

#include <memory>

class COptionsStore;
class HDRMainWindow;

namespace GUI {

// The window edits and reads `settings`, kept alive by the caller.
std::unique_ptr<HDRMainWindow> CreateVexoMainWindow(const QStringList& startArguments, COptionsStore& settings);

}  // namespace GUI
