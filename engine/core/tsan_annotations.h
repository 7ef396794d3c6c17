#pragma once
// Hand-offs that pass through Qt's uninstrumented library (a thread's start
// and wait, the thread pool, futures) are invisible to ThreadSanitizer. The
// side that hands data over releases an address after writing it; the side
// that takes it acquires the same address before reading. Both are empty
// outside ThreadSanitizer builds.

#if defined(__SANITIZE_THREAD__)
#define MP_TSAN_ANNOTATE 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MP_TSAN_ANNOTATE 1
#endif
#endif

#ifdef MP_TSAN_ANNOTATE
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
inline void MP_TsanRelease(const void* addr) { __tsan_release(const_cast<void*>(addr)); }
inline void MP_TsanAcquire(const void* addr) { __tsan_acquire(const_cast<void*>(addr)); }
#else
inline void MP_TsanRelease(const void*) {}
inline void MP_TsanAcquire(const void*) {}
#endif

// The last member of a value that a queued signal hands to another thread.
// Qt copies the signal's arguments inside the emit, after anything the
// sender could release beforehand; this member's copy runs after the other
// members' and releases its own address, so the receiver acquires the
// received copy's member (MP_TsanAcquire(&value.tsanHandOver)) before it
// reads the copy. Empty outside ThreadSanitizer builds.
struct STsanCopyHandOver {
  STsanCopyHandOver() = default;
  STsanCopyHandOver(const STsanCopyHandOver&) { MP_TsanRelease(this); }
  STsanCopyHandOver& operator=(const STsanCopyHandOver&) {
    MP_TsanRelease(this);
    return *this;
  }
};
