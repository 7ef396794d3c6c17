// The one file the helper may read: the descriptor the program handed it,
// under the path /proc/self/fd/<n> the decoding code is given. The file
// functions the decoders and Qt call come here first: that path opens as a
// new descriptor of the same file, read-only, at its start (no system call
// opens anything); every other path goes on to the system, whose filter
// refuses it once the helper runs.
#include "descriptor_files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

std::atomic<int> g_descriptor{-1};
char g_path[64] = {};

bool IsHandedPath(const char* path) { return path && g_descriptor.load() >= 0 && std::strcmp(path, g_path) == 0; }

// A new descriptor of the handed file at its start; -1 (EACCES) for any
// access but reading.
int Reopen(int flags) {
  if ((flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC | O_APPEND))) {
    errno = EACCES;
    return -1;
  }
  const int copy = ::fcntl(g_descriptor.load(), F_DUPFD_CLOEXEC, 3);
  if (copy >= 0) ::lseek(copy, 0, SEEK_SET);
  return copy;
}

int OpenPath(const char* path, int flags, mode_t mode) {
  if (IsHandedPath(path)) return Reopen(flags);
  return int(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

mode_t ModeOf(int flags, va_list args) { return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(args, int)) : 0; }

FILE* OpenStream(const char* path, const char* mode, const char* name) {
  if (IsHandedPath(path)) {
    if (!mode || mode[0] != 'r' || std::strchr(mode, '+')) {
      errno = EACCES;
      return nullptr;
    }
    const int copy = Reopen(O_RDONLY);
    if (copy < 0) return nullptr;
    FILE* stream = ::fdopen(copy, mode);
    if (!stream) ::close(copy);
    return stream;
  }
  using Open = FILE* (*)(const char*, const char*);
  const auto next = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, name));
  if (!next) {
    errno = EACCES;
    return nullptr;
  }
  return next(path, mode);
}

}  // namespace

QString HandDescriptor(int descriptor) {
  if (descriptor < 0) {
    g_descriptor = -1;
    return QString();
  }
  std::snprintf(g_path, sizeof g_path, "/proc/self/fd/%d", descriptor);
  g_descriptor = descriptor;
  return QString::fromLatin1(g_path);
}

extern "C" {

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenPath(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenPath(path, flags, mode);
}

int __open_2(const char* path, int flags) { return OpenPath(path, flags, 0); }
int __open64_2(const char* path, int flags) { return OpenPath(path, flags, 0); }

FILE* fopen(const char* path, const char* mode) { return OpenStream(path, mode, "fopen"); }
FILE* fopen64(const char* path, const char* mode) { return OpenStream(path, mode, "fopen64"); }

}  // extern "C"
