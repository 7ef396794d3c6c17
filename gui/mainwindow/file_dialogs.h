#pragma once
// The file dialogs the workspace's parts share, through the prompt.

#include <QString>
#include <QStringList>

#include "kit/prompt.h"

class QWidget;

// The paths of an open list without the skipped endings (".txt", ".xmp" and
// the like, compared case-insensitively), in their order.
QStringList DropSkippedOpenPaths(const QStringList& paths);

// A file or folder dialog through the prompt: the chosen path, or empty.
// `knownEndingsOnly`: a save dialog refuses a name whose ending no filter
// lists (for files whose writer goes by the ending).
QString AskFile(QWidget* parent, GUI::EPromptKind kind, const QString& caption, const QString& start,
                const QString& filters = QString(), const QString& selectedFilter = QString(),
                bool knownEndingsOnly = false);
