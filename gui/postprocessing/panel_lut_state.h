#pragma once
// Where the LUT database lies ("lutdatabasepath.ini" in the product folder
// remembers it), the file path of a LUT chosen in a styles combo box, the
// silent selection of a combo entry by name, and the LUT output size of the
// four size buttons.

#include <QString>

class QComboBox;

// home/LumoraData/Lut/
QString GetDefaultLUTDatabasePath();
// The remembered folder, or the default one when the file or its key is missing.
QString GetLUTDatabasePath();
// Stores the folder with "/" separators and one trailing "/"; the caller's
// string becomes that form too. The folder is not checked.
void SetLUTDatabasePath(QString& path);
// The database folder, the entry's text and ".cube" (the text is empty for
// an index outside the combo box).
QString GetLUTFilePath(const QComboBox* combo, int index);
// Makes current, without a change signal, each entry whose text equals
// `text`; with duplicates the last one stays selected.
void SelectLUTComboEntry(QComboBox* combo, const QString& text);
// 17, 25, 32 or 64 by the checked size buttons, a later one overriding; 17
// when none is checked.
int GetLUTCalcSize(bool size17, bool size25, bool size32, bool size64);
