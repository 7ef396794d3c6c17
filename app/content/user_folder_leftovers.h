#pragma once
// What killed writes leave in the user folder, removed at the start: the
// temporaries of commits (named as the program's own, held by no running
// commit) and the staging folders of texture-set loads. Links that lead out
// of the user folder are not followed.

#include <QString>

void RemoveUserFolderLeftovers(const QString& userFolder);
