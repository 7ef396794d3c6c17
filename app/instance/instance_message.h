#pragma once
// The message a second start sends to the running instance: its argument
// list, kept as a list so that paths with blanks and several paths arrive as
// they were given.
//
// Frame: the four bytes "VXIM", the argument count (32-bit big-endian), then
// per argument its UTF-8 byte length (32-bit big-endian) and its bytes.

#include <QByteArray>
#include <QStringList>

// Longest frame the running instance accepts, and most arguments.
inline constexpr qsizetype kInstanceMessageMaxBytes = 1 << 20;
inline constexpr quint32 kInstanceMessageMaxArguments = 65536;

QByteArray EncodeInstanceMessage(const QStringList& arguments);

enum class EInstanceMessage { eIncomplete, eComplete, eInvalid };
// Parses the bytes received so far; on eComplete `arguments` holds the list.
EInstanceMessage DecodeInstanceMessage(const QByteArray& bytes, QStringList* arguments);

// The single-text form of an argument list: joined by one blank each.
inline QString JoinArguments(const QStringList& arguments) { return arguments.join(QLatin1Char(' ')); }
