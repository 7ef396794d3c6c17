#pragma once
// The pure parts of reading camera metadata, for the exposure and its tests.

#include <QString>

#include <cstdint>

// An exposure-time text ("1/250 sec"): the text as displayed (snapped to
// the usual shutter steps) and the time in seconds.
struct SExposureTime {
  QString display;
  float seconds = 0.0f;
};
SExposureTime ParseExposureTime(const QString& value);

// Seconds since 1980-01-01 00:00:00 of a "YYYY:MM:DD hh:mm:ss" text; -1 for
// a year outside 1980..2054.
int64_t CaptureTimeFromDateTime(const QString& dateTime);

// Decimal degrees ("%.8f", single precision, left to right) of a
// "degrees:minutes:seconds.hundredths" text; empty for an empty text.
QString GPSDecimalText(const QString& field);
