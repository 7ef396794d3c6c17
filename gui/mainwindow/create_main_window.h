#pragma once
// Builds the program's main window for a start with the given file
// arguments (empty: a start without arguments). The caller shows it, runs
// the event loop and deletes it; a second start's paths go to its public
// slot receiveMessages(QStringList).

#include <QStringList>

#include <memory>

class HDRMainWindow;

namespace GUI {

std::unique_ptr<HDRMainWindow> CreateVexoMainWindow(const QStringList& startArguments);

}  // namespace GUI
