#pragma once
// Writes the hand-over file: an XML text with CR LF line ends, collected in
// memory and written in one piece.

#include <string>

class CLifXmlWriter {
 public:
  CLifXmlWriter() = default;
  ~CLifXmlWriter() { Close(); }
  CLifXmlWriter(const CLifXmlWriter&) = delete;
  CLifXmlWriter& operator=(const CLifXmlWriter&) = delete;

  bool Open(const char* path);
  void OpenElement(const char* name, bool lineEnd);
  void CloseElement(const char* name);
  // The value's "&", "<" and ">" are written as character references.
  void WriteElement(const char* name, const std::string& value);
  void WriteElementInt(const char* name, int value);
  // Writes the whole text; false when the file is not open or the write
  // was short.
  bool Flush();
  bool Close();

  const std::string& text() const { return m_text; }

  // The text as element content.
  static std::string Escape(const std::string& value);

 private:
  int m_file = -1;
  std::string m_text;
};
