#pragma once
// The film-type file "filmtypes_vexo.xml": one "operator" element per film
// type or separator line, read into plain records the dock's film-type
// panel lists.

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>

#include "services/pp_services.h"

// The 25 values of one film type, in the order of the file's attributes.
struct SFilmTypValues {
  std::array<float, PP_FILMTYPE_VALUES> afValues{};
};
extern const char* const kFilmTypAttributes[PP_FILMTYPE_VALUES];
inline constexpr int PP_FILMTYPE_GRAINSTRENGTH = 6;
inline constexpr int PP_MAX_FILMTYPES = 512;

// One accepted entry: a separator line, or film type number iNumber.
struct SFilmTypEntry {
  bool bSeparator = false;
  QString strName;
  int iNumber = -1;
};

struct SFilmTypFile {
  QVector<SFilmTypEntry> entries;                  // in file order
  QVector<SFilmTypValues> values;                  // row n = film type n
  QString strLog = QStringLiteral("filmtypes: ");  // the names line, without its line end
  bool bParseError = false;
  QString strError;
  qint64 iErrorLine = 0, iErrorColumn = 0;
};

// Every "operator" element below the document element, in document order;
// entries read before a parse error are kept.
SFilmTypFile ReadFilmTypes(const QByteArray& xml);
