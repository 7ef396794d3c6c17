#pragma once
// The window's own project loader and saver behind IProjectFiles, and the
// save request the window gives the result writer.

#include <memory>

#include "files/output_formats.h"
#include "files/result_writer.h"
#include "kit/prompt.h"

class HDRMainWindow;
struct SWindowViews;
class IProjectFiles;
class ISRPanelHost;

std::unique_ptr<IProjectFiles> CreateWindowProjectFiles(HDRMainWindow& window);
// The super-resolution panel's view of the window: image size, master
// exposure, preview zoom, crop, save, batch and the options it reads.
std::unique_ptr<ISRPanelHost> CreateWindowSRPanelHost(HDRMainWindow& window, const SWindowViews& views);

// The paths of an open list without the skipped endings (".txt", ".xmp" and
// the like, compared case-insensitively), in their order.
QStringList DropSkippedOpenPaths(const QStringList& paths);

// A file or folder dialog through the prompt: the chosen path, or empty.
// `knownEndingsOnly`: a save dialog refuses a name whose ending no filter
// lists (for files whose writer goes by the ending).
QString AskFile(QWidget* parent, GUI::EPromptKind kind, const QString& caption, const QString& start,
                const QString& filters = QString(), const QString& selectedFilter = QString(),
                bool knownEndingsOnly = false);

// A save of `path` as the window stands now: the options window's
// file-format page, the master's output resolution (read where the format
// takes the master's metadata), the crop window's subtitle painter and the
// open series' image with the master's weight maps, at the size the preview
// flag selects, as the fusion source.
SResultSaveRequest WindowSaveRequest(const HDRMainWindow& window, const QString& path,
                                     const QString& masterPath = QString());
