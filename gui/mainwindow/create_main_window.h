#pragma once
// Builds the program's workspace with its main window for a start with the
// given file arguments (empty: a start without arguments). The caller shows
// the window, runs the event loop and deletes the workspace; a second
// start's paths go to the window's public slot receiveMessages(QStringList).

#include <QStringList>

#include <memory>

class COptionsStore;
class CWorkspace;

namespace GUI {

// The workspace edits and reads `settings`, kept alive by the caller.
std::unique_ptr<CWorkspace> CreateVexoWorkspace(const QStringList& startArguments, COptionsStore& settings);

}  // namespace GUI
