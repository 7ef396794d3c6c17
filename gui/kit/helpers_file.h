#pragma once
// Small file-system tasks, middle elision of texts and translation of
// separator-joined words.

#include <QString>

class QFont;

namespace Helper {

bool FileExists(const QString& path);
bool FileExistsNotEmpty(const QString& path);
bool RemoveFile(const QString& path);
// Copies a file or a folder tree. Symbolic links are skipped (a link given as
// the source is refused), and a destination inside the source is refused, so
// the copy always ends.
bool CopyRecursively(const QString& source, const QString& destination, bool overwrite, bool createPath);
// The user's application-data folder (the generic configuration location).
QString GetAppDataPath();
// Splits text at separator, translates each part in context, joins with joiner.
QString JoinSplitText(const QString& context, const QString& text, const QString& separator,
                      const QString& joiner);
// Sleeps, then processes pending events once when asked to.
void SleepAndProcessEvents(unsigned milliseconds, bool processEvents);

}  // namespace Helper

namespace GUI {

QString ElideMiddle(const QString& text, const QString& ellipsis, int maxChars);
QString ElideMiddleToWidth(const QString& text, const QString& ellipsis, const QFont& font, int width);

}  // namespace GUI
