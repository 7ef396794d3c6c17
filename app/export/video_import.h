#pragma once
// Video to image sequence: the frame folder beside the video, the external
// decoder's arguments and run, the frame listing and the every-n-th frame
// selection handed to the series loader.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The three frame formats the user can choose ("JPG", "BMP", "PNG").
struct SVideoFrameFormat {
  const char* button;
  const char* extension;
  const char* folderSuffix;
};
inline constexpr std::array<SVideoFrameFormat, 3> kVideoFrameFormats{{
    {"JPG", ".jpg", "_jpg"},
    {"BMP", ".bmp", "_bmp"},
    {"PNG", ".png", "_png"},
}};

// The frame steps of the step question, in button order.
inline constexpr std::array<int, 6> kVideoFrameSteps{1, 2, 5, 10, 30, 50};

// The video's folder + "/" + its file name with every "." as "_" + the
// format's suffix + "/": /v/a.b.mov with PNG gives /v/a_b_mov_png/.
QString VideoFrameFolder(const QString& videoPath, int format);
// The decoder's output pattern in the frame folder ("frame_%05d" + extension).
QString VideoFramePattern(const QString& frameFolder, int format);
// The decoder's arguments. "-nostdin" and "-y": the decoder never waits for
// an answer on standard input, and a second import overwrites the frames.
QStringList VideoDecoderArguments(const QString& videoPath, const QString& pattern);

// The decoder program: "ffmpeg/ffmpeg" under the working folder when it is
// an executable file there, else "ffmpeg" on the search path; empty when
// neither exists.
QString FindVideoDecoder(const QString& workingFolder);

enum class EVideoDecode { eDone, eMissingProgram, eNotStarted, eFailed, eCancelled };
struct SVideoDecodeResult {
  EVideoDecode status = EVideoDecode::eDone;
  int exitCode = 0;
  QString detail;  // the decoder's last line of output on failure
};
// Runs the decoder with the arguments and waits for it; `cancelled` is asked
// every `pollMs` (it may process events) and ends the run with a kill.
SVideoDecodeResult RunVideoDecoder(const QString& program, const QStringList& arguments,
                                   const std::function<bool()>& cancelled, int pollMs = 50);

// The frame folder's files with the extension, by name ascending.
QStringList ListVideoFrames(const QString& frameFolder, int format);
// Every step-th of the listed names (from the first), prefixed with the
// folder, sorted case-insensitively descending: the last frame comes first.
QStringList SelectVideoFrames(const QStringList& names, const QString& frameFolder, int step);
