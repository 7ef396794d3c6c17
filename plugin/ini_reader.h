#pragma once
// The plug-in's reader of its small settings file: sections and key-value
// lines, at most 16 entries, lines ended by LF or CR LF (the last may have
// no end).

#include <cstddef>
#include <cstdint>

class CIniReader {
 public:
  static constexpr int kBufferSize = 1024;
  static constexpr int kMaxEntries = 16;

  bool Load(const char* path);
  // Parses `length` bytes as if they had been loaded (at most 1022).
  bool LoadFromMemory(const char* text, size_t length);
  bool Parse();
  // The value of `key` after the section header `section` (see .cpp); null
  // when there is none.
  const char* GetValue(const char* section, const char* key) const;

  int entryCount() const { return m_count; }

 private:
  struct SEntry {
    int32_t kind;  // 1 section, 2 key
    int32_t name;
    int32_t value;
  };
  void Reset();
  void Store(int32_t kind, char* name, char* value);

  char m_buffer[kBufferSize] = {};
  int32_t m_file = -1;
  int32_t m_length = 0;
  int32_t m_count = 0;
  SEntry m_entries[kMaxEntries] = {};
};
