#pragma once
// Small routines beside the series model: byte-array compression of the
// side files and case-insensitive ordering of file and preset lists.

#include <QByteArray>
#include <QString>

// A 4-byte big-endian length of the data followed by a zlib stream.
QByteArray CompressBuffer(const QByteArray& data, int level);
// The inverse; empty for bytes that are not such a block.
QByteArray UncompressBuffer(const QByteArray& data);

// Orders by the lower-cased texts, code unit by code unit.
bool caseInsensitiveLessThan(const QString& a, const QString& b);
bool caseInsensitiveGreaterThan(const QString& a, const QString& b);
