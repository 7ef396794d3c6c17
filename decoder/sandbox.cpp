#include "sandbox.h"

#include <seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <initializer_list>

#include <sched.h>

namespace {

// What the helper maps already (libraries, stacks, the heap).
uint64_t MappedBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  unsigned long long pages = 0;
  const int read = std::fscanf(statm, "%llu", &pages);
  std::fclose(statm);
  return read == 1 ? uint64_t(pages) * uint64_t(::sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXO_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VEXO_ADDRESS_SANITIZER 1
#endif

bool LimitAddressSpace(uint64_t bytes) {
#ifdef VEXO_ADDRESS_SANITIZER
  // The address checker reserves terabytes of shadow space: its own
  // allocation limit stands for this one.
  (void)bytes;
  return true;
#endif
  // Room besides for the threads' stacks and the allocator's arenas.
  constexpr uint64_t kRoom = uint64_t(512) << 20;
  const uint64_t limit = MappedBytes() + bytes + kRoom;
  const rlimit space{rlim_t(limit), rlim_t(limit)};
  return ::setrlimit(RLIMIT_AS, &space) == 0;
}

void DropPrivileges() {
  const rlimit none{0, 0};
  ::setrlimit(RLIMIT_CORE, &none);
  ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
}

void LimitProcessorTime(uint32_t seconds) {
  rusage used{};
  ::getrusage(RUSAGE_SELF, &used);
  const uint64_t spent = uint64_t(used.ru_utime.tv_sec) + uint64_t(used.ru_stime.tv_sec) + 1;
  rlimit cpu{};
  ::getrlimit(RLIMIT_CPU, &cpu);
  cpu.rlim_cur = rlim_t(spent + seconds);
  if (cpu.rlim_max != RLIM_INFINITY && cpu.rlim_cur > cpu.rlim_max) cpu.rlim_cur = cpu.rlim_max;
  ::setrlimit(RLIMIT_CPU, &cpu);
}

bool ForbidFilesAndNetwork() {
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
  if (!filter) return false;
  bool ok = true;
  const auto refuse = [&](const char* name, int error) {
    const int number = seccomp_syscall_resolve_name(name);
    if (number == __NR_SCMP_ERROR) return;  // not a call of this machine
    ok = seccomp_rule_add(filter, SCMP_ACT_ERRNO(error), number, 0) == 0 && ok;
  };
  // Files by name: opened, made, renamed, removed, changed.
  for (const char* name : {"open",
                           "openat",
                           "openat2",
                           "creat",
                           "open_by_handle_at",
                           "name_to_handle_at",
                           "rename",
                           "renameat",
                           "renameat2",
                           "unlink",
                           "unlinkat",
                           "link",
                           "linkat",
                           "symlink",
                           "symlinkat",
                           "mkdir",
                           "mkdirat",
                           "rmdir",
                           "mknod",
                           "mknodat",
                           "truncate",
                           "chmod",
                           "fchmodat",
                           "chown",
                           "lchown",
                           "fchownat",
                           "utime",
                           "utimes",
                           "utimensat",
                           "futimesat",
                           "setxattr",
                           "lsetxattr",
                           "removexattr",
                           "lremovexattr",
                           "mount",
                           "umount2",
                           "pivot_root",
                           "chroot",
                           "acct",
                           "swapon",
                           "swapoff",
                           "quotactl",
                           "io_uring_setup",
                           "io_uring_enter",
                           "io_uring_register",
                           "fanotify_init",
                           "inotify_init",
                           "inotify_init1"})
    refuse(name, EACCES);
  // The network and other sockets; programs, other processes, the kernel's extensions.
  for (const char* name : {"socket",
                           "socketpair",
                           "connect",
                           "bind",
                           "listen",
                           "accept",
                           "accept4",
                           "execve",
                           "execveat",
                           "fork",
                           "vfork",
                           "ptrace",
                           "process_vm_readv",
                           "process_vm_writev",
                           "bpf",
                           "perf_event_open",
                           "userfaultfd",
                           "keyctl",
                           "add_key",
                           "request_key",
                           "init_module",
                           "finit_module",
                           "delete_module",
                           "kexec_load",
                           "setns",
                           "unshare"})
    refuse(name, EPERM);
  // New threads, but no new process; glibc falls back from clone3 to clone.
  ok = seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) == 0 && ok;
  ok = seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(clone), 1,
                        SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, 0)) == 0 &&
       ok;
  // Signals to itself only.
  const scmp_datum_t self = scmp_datum_t(::getpid());
  ok =
      seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(kill), 1, SCMP_A0(SCMP_CMP_NE, self, 0)) == 0 && ok;
  ok = seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(tgkill), 1, SCMP_A0(SCMP_CMP_NE, self, 0)) == 0 &&
       ok;
  ok = ok && seccomp_load(filter) == 0;
  seccomp_release(filter);
  return ok;
}
