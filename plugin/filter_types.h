#pragma once
// The plug-in's result codes (the host's 16-bit error codes), its internal
// error and the image types it exports.

#include <cstdint>

inline constexpr int16_t kErrNone = 0;
inline constexpr int16_t kErrArgument = -1715;  // an internal argument check failed
inline constexpr int16_t kErrMemory = -108;     // no memory for the plug-in object
inline constexpr int16_t kErrMode = -30201;     // image mode and depth not supported
inline constexpr int16_t kErrParameter = -50;   // a step could not be carried out
inline constexpr int16_t kErrCreateFile = -23;  // the export file could not be created
inline constexpr int16_t kErrShortWrite = -20;  // a write was short
inline constexpr int16_t kErrCancelled = -128;  // the user cancelled
inline constexpr int16_t kErrLaunch = -30901;   // settings file or program start failed

// Thrown by value by the internal checks; caught at the entry point.
struct EError {
  explicit EError(int16_t c) : code(c) {}
  int16_t code;
};

enum EImageType : int32_t {
  eImageUnsupported = 0,
  eImageRGB8 = 1,
  eImageRGB16 = 2,
  eImageRGB32 = 3,
  eImageGray8 = 4,
  eImageGray16 = 5,
  eImageGray32 = 6,
};
