#include "ini_reader.h"

#include <cstring>

#include "platform.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char* Trim(char* begin) {
  while (IsBlank(*begin)) ++begin;
  char* end = begin + std::strlen(begin);
  while (end > begin && IsBlank(end[-1])) *--end = '\0';
  return begin;
}

}  // namespace

void CIniReader::Reset() {
  m_length = 0;
  m_count = 0;
  std::memset(m_entries, 0, sizeof m_entries);
  m_buffer[0] = '\0';
}

bool CIniReader::Load(const char* path) {
  Reset();
  if (!path) return false;
  m_file = platform::OpenFileForReading(path);
  if (m_file < 0) return false;
  bool ok = false;
  const int64_t length = platform::FileLength(m_file);
  if (length >= 1 && length <= kBufferSize - 2) {
    ok = platform::ReadOnce(m_file, m_buffer, static_cast<size_t>(length)) == length;
    if (ok) {
      m_length = static_cast<int32_t>(length);
      m_buffer[m_length] = '\0';
      ok = Parse();
    }
  }
  platform::CloseFile(m_file);
  m_file = -1;
  return ok;
}

bool CIniReader::LoadFromMemory(const char* text, size_t length) {
  Reset();
  if (!text || length < 1 || length > size_t(kBufferSize - 2)) return false;
  std::memcpy(m_buffer, text, length);
  m_length = static_cast<int32_t>(length);
  m_buffer[m_length] = '\0';
  return Parse();
}

void CIniReader::Store(int32_t kind, char* name, char* value) {
  SEntry& e = m_entries[m_count++];
  e.kind = kind;
  e.name = static_cast<int32_t>(name - m_buffer);
  e.value = value ? static_cast<int32_t>(value - m_buffer) : -1;
}

// Each line is cut out in place: its end (LF, CR LF, or the end of the
// text) becomes a NUL. A line holding "[" and "]" is a section, else a line
// with "=" a key; others are skipped. A NUL inside the text ends it.
bool CIniReader::Parse() {
  m_count = 0;
  char* line = m_buffer;
  char* const end = m_buffer + std::strlen(m_buffer);
  while (line < end && m_count < kMaxEntries) {
    char* next = static_cast<char*>(std::memchr(line, '\n', size_t(end - line)));
    char* lineEnd = next ? next : end;
    if (next) *next = '\0';
    if (lineEnd > line && lineEnd[-1] == '\r') lineEnd[-1] = '\0';
    char* open = std::strchr(line, '[');
    char* close = std::strchr(line, ']');
    if (open && close) {
      *open = ' ';
      *close = ' ';
      Store(1, Trim(line), nullptr);
    } else if (char* equals = std::strchr(line, '=')) {
      *equals = '\0';
      Store(2, Trim(line), Trim(equals + 1));
    }
    line = next ? next + 1 : end;
  }
  return m_count > 0;
}

// Nothing counts until an entry named `section` has been seen; after it the
// first entry named `key` gives the answer (null when it is a section). A
// later section header does not end the search.
const char* CIniReader::GetValue(const char* section, const char* key) const {
  if (!section || !key) return nullptr;
  bool seen = false;
  for (int i = 0; i < m_count; ++i) {
    const SEntry& e = m_entries[i];
    const char* name = m_buffer + e.name;
    if (!seen) {
      seen = std::strcmp(name, section) == 0;
      continue;
    }
    if (std::strcmp(name, key) == 0) return e.kind == 2 && e.value >= 0 ? m_buffer + e.value : nullptr;
  }
  return nullptr;
}
