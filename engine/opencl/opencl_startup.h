#pragma once
// OpenCL at program start-up: the probe program tells whether the runtime
// loads at all; only then the manager loads it, checks and initialises the
// GPU device, reads or measures the per-kernel decisions and sets the pack
// size. On any failure the engine stays on the CPU.

#include <QString>

// Result of a probe that crashed, could not be started or did not end.
inline constexpr int MP_OPENCL_PROBE_NOT_USABLE = -1000;

// File name of the probe program in the program folder.
QString MP_OpenCLProbeFileName();

// Runs the probe `devprobe` from `programFolder` (absolute path, argument
// list, no shell) and waits for it. Returns its exit code as the signed byte
// it is on this platform (-3 arrives as 253), or MP_OPENCL_PROBE_NOT_USABLE.
// Only 0 means the runtime can be used.
int MP_RunOpenCLProbe(const QString& programFolder);

// The OpenCL part of start-up after the probe exited with `probeResult`:
// load, device limit and initialisation of the GPU mode, kernel.ini or the
// speed test, pack size. Sets the calculation modes and limits either way and
// returns true when OpenCL is used.
bool MP_StartOpenCL(int probeResult);
