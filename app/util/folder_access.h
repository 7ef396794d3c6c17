#pragma once
// Whether the program can write into a folder, and if not, why, in the
// user's language: a file standing where the folder should be, a folder
// that cannot be made, one that may not be written, a full disk.

#include <QString>

// Empty when a file of one block can be written into `folder` (a full disk
// refuses the block, not the empty file); otherwise the reason, naming the
// folder. A missing folder is made when `create` is set (and the reason
// names the folder in the way when that fails), else it is the reason.
QString FolderWriteProblem(const QString& folder, bool create);

// The reason for the system's error number of a failed write into `folder`
// (no space, no permission, or the system's own text); empty for 0.
QString WriteFailureReason(int error, const QString& folder);

// After a failed write into `folder`, the reason the folder gives: it takes
// no files (as above), or its disk has less than 64 MB left; empty when
// neither holds.
QString FolderFullOrRefusing(const QString& folder);
