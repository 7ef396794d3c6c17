#pragma once
// What the plug-in takes from the operating system: the per-user exchange
// folder below the temporary folder, the user's profile folder, files that
// are never reached through a link, the program start with an argument
// vector, memory blocks when the host offers none, and the two texts the
// plug-in shows.

#include <cstddef>
#include <cstdint>
#include <string>

#include "host_record.h"

namespace platform {

// The user's private temporary folder: $TMPDIR (or /tmp) joined with
// "vexo-" and the user id, created with mode 0700. An existing one must be a
// real folder (no link) owned by this user; its mode is set to 0700. The
// result has a trailing "/". False when it cannot be had safely.
bool TemporaryFolder(std::string* folder);

// True when `path` is a real folder (a link does not count).
bool IsFolder(const std::string& path);
// Creates a folder with mode 0700; false when it cannot.
bool CreatePrivateFolder(const std::string& path);
// An existing folder: it must be a real folder owned by this user; its mode
// becomes 0700.
bool SecureFolder(const std::string& path);
// Deletes every entry of the folder that is not a folder (files and links;
// a link is removed, never followed). Failures are ignored.
void DeleteFilesIn(const std::string& folder);

// The user's profile folder ($HOME, else the password database), without a
// trailing "/". False when there is none.
bool ProfileFolder(std::string* folder);

// Opens for writing (created with mode 0600 or truncated); a link as the
// last component fails. -1 on failure.
int CreateFileForWriting(const char* path);
// Opens a regular file for reading; a link as the last component fails.
int OpenFileForReading(const char* path);
// The length of an open regular file; -1 on failure.
int64_t FileLength(int fd);
// One write (retried only when interrupted): the bytes written, -1 on error.
int64_t WriteOnce(int fd, const void* data, size_t length);
// One read, as WriteOnce.
int64_t ReadOnce(int fd, void* data, size_t length);
bool CloseFile(int fd);

// Starts `program` with the argument vector (program, argument) in the
// host's environment and folder, and does not wait for it: the program is
// handed to the system, so no finished child is left behind in the host.
// False when the program could not be started.
bool StartProgram(const std::string& program, const std::string& argument);

// Memory blocks for the plug-in object when the host's handle procedures
// are not usable.
host::Handle NewMemoryBlock(int32_t size);
void DisposeMemoryBlock(host::Handle block);
char* LockMemoryBlock(host::Handle block);
void UnlockMemoryBlock(host::Handle block);

// The about box and the warning box: this system shows no window from the
// plug-in, the text goes to the host's standard error.
void ShowText(const char* title, const std::string& text);

}  // namespace platform
