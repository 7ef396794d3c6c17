#pragma once
// The before-and-after animation of 14 frames: the wipe of each frame, the
// frame sizes of the web page and the movie, the caption, the page
// "Web.html" that plays the frames, and the QuickTime movie (Motion-JPEG)
// assembled from the frames' JPEG files.

#include <QByteArray>
#include <QDateTime>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

inline constexpr int kAnimationFrameCount = 14;
inline constexpr int kMovieWidth = 800;
inline constexpr int kMovieHeight = 600;

// The column at which frame f's rows change from the left to the right part.
int AnimationSplitColumn(int frame, int width);
// Frame f of the wipe: 0 before, 1-4 after wiping in from the left, 5-9
// after, 10-13 before wiping back in. All buffers RGB48 of width x height.
void ComposeAnimationFrame(int frame, const uint16_t* before, const uint16_t* after, int width, int height,
                           uint16_t* frameOut);

// The web frames' size: a portrait image higher than 1024 becomes 1024 high,
// any other image wider than 1280 becomes 1280 wide.
QSize WebAnimationFrameSize(int width, int height);
// The picture's place inside the black 800 x 600 movie frame.
QRect MoviePictureRect(int width, int height);

// "title - author", or the one given, or empty.
QString AnimationCaption(const QString& title, const QString& author);
// The stamp of the export names: date "yyyymmdd" and time without ":".
QString AnimationStampDate(const QDate& date);
QString AnimationStampTime(const QTime& time);

// The texts of the page.
struct SWebPageTexts {
  QString programName;  // "VERSION_NAME_NEUTRAL VEXO" translated
  QString proName;      // "VEXO VERSION_PRO" translated
  QString createdWith;  // "Erstellt mit" translated
  QString homepage;     // the homepage address without "http://"
  QString caption;      // AnimationCaption
  QDateTime when;
};
// The page's bytes: ASCII text with line feeds. The caption, the title, the
// homepage and every other text from outside are escaped for HTML, and
// characters beyond ASCII are written as character references.
QByteArray WebAnimationHtml(const SWebPageTexts& texts);
// Writes the page (through a temporary file); false when it cannot be written.
bool WriteWebAnimationHtml(const QString& path, const SWebPageTexts& texts);

// The chosen movie name with ".mov" appended unless it ends so (any case).
QString MovieFileName(const QString& chosen);
// The 36 bytes before the frames ("ftyp", "wide", the "mdat" header).
QByteArray MovieHeader(uint32_t frameBytes);
// The 736-byte "moov" atom for the 14 frame sizes. One frame a second: the
// movie, the track, the edit and the media all last 14 seconds.
QByteArray MovieAtom(const std::array<uint32_t, kAnimationFrameCount>& frameSizes);
// Header, the frame files' bytes in order (a missing file counts 0 bytes)
// and the movie atom; false when the movie cannot be written.
bool WriteAnimationMovie(const QString& path, const QStringList& frameFiles);
