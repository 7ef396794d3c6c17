#pragma once
// The program's command-line arguments as text.
//
// Qt reads the arguments as UTF-8 here. A file name whose bytes are no UTF-8
// (a name written under a Latin-1 system: "café" with the byte 0xE9) has no
// QString that names it, so neither the window nor the image library could
// open it. Such an argument, when its bytes name an existing file, is taken
// through a link of the program's own in `linkFolder` that leads to those
// bytes and carries the name as the user reads it (the bytes read as
// Latin-1). Every other argument is decoded as Qt decodes it.

#include <QString>
#include <QStringList>

QStringList CommandLineArguments(int argc, char** argv, const QString& linkFolder);

// Removes the links earlier starts made in `linkFolder` (all but those in
// `keep`, this start's own), and each link's folder once it is empty. Only
// links go; a file saved into such a folder stays, and no link is followed.
void RemoveArgumentLinks(const QString& linkFolder, const QStringList& keep);
