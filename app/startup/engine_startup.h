#pragma once
// The engine part of the program's start-up and shutdown.

#include <QString>

// Starts the engine with the textures folder below `programFolder`, the ideal
// thread count of the machine and the given screen size, then selects the CPU
// calculation mode with a 1 GiB allocation limit and logs the largest picture
// that fits one allocation.
void StartEngine(const QString& programFolder, int idealThreadCount, int screenWidth,
                 int screenHeight);

// Runs the OpenCL probe from `programFolder` and, when it says the runtime
// loads, brings up the OpenCL back-end; otherwise everything stays on the
// CPU. Returns true when OpenCL is used.
bool StartOpenCL(const QString& programFolder);

// Releases the engine and the OpenCL back-end (safe to repeat).
void StopEngine();

// The CPU allocation limit set at start-up.
inline constexpr double kCpuMaxAllocBytes = 1073741824.0;
