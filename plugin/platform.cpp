#include "platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

extern char** environ;

namespace platform {

namespace {

int OpenFolder(const std::string& path) {
  return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The header in front of a memory block, sized so that the data stays
// aligned for any type.
struct alignas(std::max_align_t) SBlockHeader {
  int32_t size;
  int32_t locks;
};

}  // namespace

bool IsFolder(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreatePrivateFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) != 0) return false;
  return SecureFolder(path);
}

bool SecureFolder(const std::string& path) {
  const int fd = OpenFolder(path);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
  if (ok && (st.st_mode & 07777) != 0700) ok = fchmod(fd, 0700) == 0;
  close(fd);
  return ok;
}

bool TemporaryFolder(std::string* folder) {
  std::string base;
  const char* tmp = std::getenv("TMPDIR");
  if (tmp && tmp[0] == '/') base = tmp;
  else base = "/tmp";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  if (base != "/") base += '/';
  base += "vexo-" + std::to_string(static_cast<unsigned long>(geteuid()));
  if (!IsFolder(base)) {
    // A planted link or file of that name is not removed: the step fails.
    struct stat st;
    if (lstat(base.c_str(), &st) == 0) return false;
    if (!CreatePrivateFolder(base) && !SecureFolder(base)) return false;
  } else if (!SecureFolder(base)) {
    return false;
  }
  *folder = base + '/';
  return true;
}

void DeleteFilesIn(const std::string& folder) {
  const int fd = OpenFolder(folder);
  if (fd < 0) return;
  DIR* dir = fdopendir(fd);
  if (!dir) {
    close(fd);
    return;
  }
  std::vector<std::string> names;
  while (dirent* e = readdir(dir)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    struct stat st;
    if (fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) continue;
    names.emplace_back(e->d_name);
  }
  for (const std::string& name : names) unlinkat(fd, name.c_str(), 0);
  closedir(dir);  // closes fd
}

bool ProfileFolder(std::string* folder) {
  std::string home;
  if (const char* h = std::getenv("HOME"); h && h[0]) {
    home = h;
  } else {
    std::vector<char> buffer(16384);
    passwd pw;
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
        !found->pw_dir[0])
      return false;
    home = found->pw_dir;
  }
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  *folder = home;
  return true;
}

int CreateFileForWriting(const char* path) {
  return open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
}

int OpenFileForReading(const char* path) {
  // Non-blocking, so that a pipe in place of the file cannot stall the host.
  const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

int64_t FileLength(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

int64_t WriteOnce(int fd, const void* data, size_t length) {
  ssize_t n;
  do n = write(fd, data, length);
  while (n < 0 && errno == EINTR);
  return n;
}

int64_t ReadOnce(int fd, void* data, size_t length) {
  ssize_t n;
  do n = read(fd, data, length);
  while (n < 0 && errno == EINTR);
  return n;
}

bool CloseFile(int fd) { return close(fd) == 0; }

bool StartProgram(const std::string& program, const std::string& argument) {
  std::vector<char> programText(program.begin(), program.end());
  programText.push_back('\0');
  std::vector<char> argumentText(argument.begin(), argument.end());
  argumentText.push_back('\0');
  char* argv[] = {programText.data(), argumentText.data(), nullptr};

  // The program gets a clean signal state, whatever the host blocks or ignores.
  posix_spawnattr_t attr;
  if (posix_spawnattr_init(&attr) != 0) return false;
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // An intermediate child starts the program and ends at once; the program
  // then belongs to the system, and the host is left with no child to reap.
  // Only the intermediate is waited for, never the program.
  const pid_t middle = fork();
  if (middle < 0) {
    posix_spawnattr_destroy(&attr);
    return false;
  }
  if (middle == 0) {
    pid_t pid;
    const int rc = posix_spawn(&pid, argv[0], nullptr, &attr, argv, environ);
    _exit(rc == 0 ? 0 : 127);
  }
  posix_spawnattr_destroy(&attr);
  int status = 0;
  pid_t waited;
  do waited = waitpid(middle, &status, 0);
  while (waited < 0 && errno == EINTR);
  return waited == middle && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

host::Handle NewMemoryBlock(int32_t size) {
  if (size < 0) return nullptr;
  void* p = std::malloc(sizeof(SBlockHeader) + static_cast<size_t>(size));
  if (!p) return nullptr;
  auto* header = static_cast<SBlockHeader*>(p);
  header->size = size;
  header->locks = 0;
  return reinterpret_cast<host::Handle>(header);
}

void DisposeMemoryBlock(host::Handle block) { std::free(block); }

char* LockMemoryBlock(host::Handle block) {
  if (!block) return nullptr;
  auto* header = reinterpret_cast<SBlockHeader*>(block);
  ++header->locks;
  return reinterpret_cast<char*>(header + 1);
}

void UnlockMemoryBlock(host::Handle block) {
  if (!block) return;
  auto* header = reinterpret_cast<SBlockHeader*>(block);
  if (header->locks > 0) --header->locks;
}

void ShowText(const char* title, const std::string& text) {
  std::fprintf(stderr, "%s\n%s\n", title ? title : "", text.c_str());
  std::fflush(stderr);
}

}  // namespace platform
