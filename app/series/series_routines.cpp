#include "series/series_routines.h"

QByteArray CompressBuffer(const QByteArray& data, int level) { return qCompress(data, level); }

QByteArray UncompressBuffer(const QByteArray& data) { return qUncompress(data); }

bool caseInsensitiveLessThan(const QString& a, const QString& b) { return a.toLower() < b.toLower(); }

bool caseInsensitiveGreaterThan(const QString& a, const QString& b) { return b.toLower() < a.toLower(); }
