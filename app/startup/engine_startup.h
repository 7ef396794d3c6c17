#pragma once
// The engine part of the program's start-up and shutdown.

#include <QString>

// Starts the engine with the textures folder below `programFolder`, the ideal
// thread count of the machine and the given screen size, then selects the CPU
// calculation mode with a 1 GiB allocation limit and logs the thread count,
// the screen and the largest picture that fits one allocation.
void StartEngine(const QString& programFolder, int idealThreadCount, int screenWidth, int screenHeight);

// Runs the OpenCL probe from `programFolder` and, when it says the runtime
// loads, brings up the OpenCL back-end; otherwise everything stays on the
// CPU. Logs each decision and returns the start-up's error flag: 0 when
// OpenCL is used, -1 otherwise.
int StartOpenCL(const QString& programFolder);

// Routes the image library's messages, and libtiff's for the TIFF files it
// reads, to standard output.
void InstallImageLibraryMessageHandler();
// The log line of a libtiff message, or empty for one that says nothing a
// user or supporter can act on (a tag libtiff has no definition for).
QString TiffMessageLine(bool error, const char* module, const char* text);
// The handler's text for a format code (-1: none) and a message.
QString ImageLibraryMessageText(int format, const char* message);

// Releases the engine and the OpenCL back-end (safe to repeat).
void StopEngine();

// The CPU allocation limit set at start-up.
inline constexpr double kCpuMaxAllocBytes = 1073741824.0;
