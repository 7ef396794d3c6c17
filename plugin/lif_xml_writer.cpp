#include "lif_xml_writer.h"

#include <cstdio>

#include "platform.h"

namespace {
constexpr const char* kLineEnd = "\r\n";
}

std::string CLifXmlWriter::Escape(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  for (const char c : value) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

bool CLifXmlWriter::Open(const char* path) {
  Close();
  m_file = platform::CreateFileForWriting(path);
  if (m_file < 0) return false;
  m_text = "<?xml version=\"1.0\"?>";
  m_text += kLineEnd;
  return true;
}

void CLifXmlWriter::OpenElement(const char* name, bool lineEnd) {
  m_text += '<';
  m_text += name;
  m_text += '>';
  if (lineEnd) m_text += kLineEnd;
}

void CLifXmlWriter::CloseElement(const char* name) {
  m_text += "</";
  m_text += name;
  m_text += '>';
  m_text += kLineEnd;
}

void CLifXmlWriter::WriteElement(const char* name, const std::string& value) {
  OpenElement(name, false);
  m_text += Escape(value);
  CloseElement(name);
}

void CLifXmlWriter::WriteElementInt(const char* name, int value) {
  char number[11];
  std::snprintf(number, sizeof number, "%d", value);
  WriteElement(name, number);
}

bool CLifXmlWriter::Flush() {
  if (m_file < 0) return false;
  return platform::WriteOnce(m_file, m_text.data(), m_text.size()) == static_cast<int64_t>(m_text.size());
}

bool CLifXmlWriter::Close() {
  bool ok = true;
  if (m_file >= 0) ok = platform::CloseFile(m_file);
  m_file = -1;
  m_text.clear();
  return ok;
}
