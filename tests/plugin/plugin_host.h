#pragma once
// A filter host of our own for the plug-in's tests: it loads the plug-in
// with dlopen, fills the host record from an in-memory image, serves the
// row requests and can cancel after a number of abort checks. Plain C++, so
// that it builds at 64 and at 32 bits.

#include <cstdint>
#include <string>
#include <vector>

#include "host_record.h"

class CTestHost {
 public:
  explicit CTestHost(const std::string& library);
  ~CTestHost();
  CTestHost(const CTestHost&) = delete;
  CTestHost& operator=(const CTestHost&) = delete;

  bool loaded() const { return m_entry != nullptr; }
  const std::string& loadError() const { return m_error; }

  // The image: `samples` holds width x height x planes values, pixels
  // interleaved, top row first, in the host's range for the depth (8 bit
  // 0..255, 16 bit 0..32768, 32 bit float). `layerPlanes` < 0 means planes.
  void SetImage(int16_t mode, int16_t depth, int32_t width, int32_t height, int16_t planes,
                std::vector<double> samples, int16_t layerPlanes = -1);

  // One call of the entry point with the filter record; the result word.
  int16_t Call(int16_t selector);
  // Calls with null arguments in turn; true when none touched the word.
  bool NullCallsLeaveResult();
  int16_t About(bool withWindow);
  // Prepare, Start and Finish; the first non-zero result.
  int16_t Run();

  host::SFilterRecord record{};
  host::SBigDocument big{};
  bool bigDocument = true;      // offer the big-document record
  bool hostHandleProcs = true;  // offer usable handle procedures
  intptr_t data = 0;
  int16_t lastResults[3] = {0, 0, 0};  // of Run: Prepare, Start, Finish

  // Host behaviour.
  int abortAfter = -1;       // report a cancel from this abort check on (counted from 1)
  int16_t advanceError = 0;  // advanceState's result
  bool offerAdvance = true;
  // What the host saw.
  struct SRequest {
    int32_t top, left, bottom, right;
    int16_t lo, hi;
  };
  std::vector<SRequest> requests;
  int abortChecks = 0;
  int liveHandles = 0;
  int lockedHandles = 0;

 private:
  static host::OSErr AdvanceState();
  static host::Boolean Abort();
  host::OSErr Serve();
  host::SRect32 CurrentRect() const;

  void* m_library = nullptr;
  host::PluginMainProc m_entry = nullptr;
  std::string m_error;
  host::SHandleProcs m_procs{};
  int32_t m_width = 0, m_height = 0;
  int16_t m_planes = 0;
  std::vector<double> m_samples;
  std::vector<unsigned char> m_buffer;
};
