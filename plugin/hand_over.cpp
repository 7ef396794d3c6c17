// The Start selector: the exchange folder, the export file, the hand-over
// file and the start of the main program named by the settings file.
#include <cstring>

#include "filter_plugin.h"
#include "ini_reader.h"
#include "lif_xml_writer.h"
#include "platform.h"

namespace {
constexpr const char* kExchangeFolder = "vexofilter";
constexpr const char* kHandOverName = "Data.lif";
constexpr const char* kProductName = "Vexo";
}  // namespace

// The program writes plugin.ini through its settings class, which puts a
// value with "," or ";" in double quotes and writes "\\" and "\"" for a
// backslash and a quote.
std::string SettingsText(const std::string& value) {
  std::string text = value;
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '"')) ++i;
    out += text[i];
  }
  return out;
}

std::string JoinPath(const std::string& first, const std::string& second) {
  if (first.empty() || first.back() == '/') return first + second;
  return first + '/' + second;
}

bool StorePath(char (&target)[CFilterPlugin::kPathSize], const std::string& path) {
  if (path.size() >= size_t(CFilterPlugin::kPathSize) || path.find('\0') != std::string::npos) return false;
  std::memcpy(target, path.c_str(), path.size() + 1);
  return true;
}

int16_t CFilterPlugin::DoStart() {
  CheckObject();
  bool ok = RecordError(BuildExportPath()) && RecordError(OpenExportFile());
  bool exported = false;
  if (ok) {
    exported = RecordError(WriteImageFile()) && RecordError(WriteDataLif());
    const bool closed = RecordError(CloseExportFile());
    if (exported && closed) RecordError(LaunchApplication(handOverPath));
  }
  ClearRequest();
  return *result;
}

bool CFilterPlugin::PrepareTempFolder(std::string* folder, bool empty) {
  if (!folder) throw EError(kErrArgument);
  std::string temp;
  if (!platform::TemporaryFolder(&temp)) return false;
  const std::string path = JoinPath(temp, kExchangeFolder);
  // A stored path is built below the folder, so it must leave room for one.
  if (path.size() >= size_t(kPathSize)) return false;
  *folder = path;
  if (!platform::IsFolder(path)) return platform::CreatePrivateFolder(path);
  if (!platform::SecureFolder(path)) return false;
  if (empty) ClearFolder(path);
  return true;
}

void CFilterPlugin::ClearFolder(const std::string& folder) { platform::DeleteFilesIn(folder); }

std::string CFilterPlugin::FilterFileName(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      std::strchr("+-()_", c) != nullptr;
    if (!keep || c == '\0') c = '_';
  }
  return out;
}

std::string CFilterPlugin::GetExportBaseName() {
  if (!filterRecord) throw EError(kErrArgument);
  return FilterFileName(kProductName);
}

bool CFilterPlugin::GetExportFileName(std::string* name) {
  if (!name) throw EError(kErrArgument);
  const char* ending = nullptr;
  switch (GetImageType(filterRecord)) {
    case eImageRGB8:
    case eImageRGB16:
    case eImageGray8:
    case eImageGray16: ending = "ppm"; break;
    case eImageRGB32:
    case eImageGray32: ending = "pfm"; break;
    default: return false;
  }
  const std::string base = GetExportBaseName();
  if (base.empty()) return false;
  *name = base + "." + ending;
  return true;
}

int16_t CFilterPlugin::BuildExportPath() {
  CheckObject();
  exportPath[0] = '\0';
  std::string folder, name;
  if (!PrepareTempFolder(&folder, true) || !GetExportFileName(&name)) return kErrParameter;
  return StorePath(exportPath, JoinPath(folder, name)) ? kErrNone : kErrParameter;
}

int16_t CFilterPlugin::OpenExportFile() {
  CheckObject();
  if (exportFile >= 0) CloseExportFile();
  exportFile = platform::CreateFileForWriting(exportPath);
  return exportFile >= 0 ? kErrNone : kErrCreateFile;
}

int16_t CFilterPlugin::CloseExportFile() {
  if (exportFile < 0) return kErrNone;
  const bool ok = platform::CloseFile(exportFile);
  exportFile = -1;
  return ok ? kErrNone : kErrParameter;
}

int16_t CFilterPlugin::WriteDataLif() {
  CheckObject();
  std::string folder, name;
  if (!PrepareTempFolder(&folder, false) || !GetExportFileName(&name)) return kErrParameter;
  const std::string path = JoinPath(folder, kHandOverName);
  if (!StorePath(handOverPath, path)) return kErrParameter;
  CLifXmlWriter writer;
  if (!writer.Open(handOverPath)) {
    handOverPath[0] = '\0';
    return kErrParameter;
  }
  writer.OpenElement("General", true);
  writer.WriteElement("SourceApplication", "Photoshop");
  writer.WriteElement("PluginType", mode == 0 || mode == 1 ? "EXPORT" : "UNKNOWN");
  writer.WriteElementInt("ImageCount", 1);
  writer.WriteElement("ImportPath", folder);
  writer.WriteElement("SourcePath", "NA");
  writer.OpenElement("ImageList", true);
  writer.WriteElement("Image0000", name);
  writer.CloseElement("ImageList");
  writer.CloseElement("General");
  // A hand-over file that is not whole must not start the program.
  const bool written = writer.Flush();
  const bool closed = writer.Close();
  return written && closed ? kErrNone : kErrParameter;
}

bool CFilterPlugin::ReadApplicationPath(std::string* path) {
  if (!path) throw EError(kErrArgument);
  std::string profile;
  if (!platform::ProfileFolder(&profile)) return false;
  const std::string settings = JoinPath(JoinPath(profile, "Vexo"), "plugin.ini");
  CIniReader reader;
  if (!reader.Load(settings.c_str())) return false;
  const char* value = reader.GetValue("General", "ApplicationPath");
  if (!value || !value[0]) return false;
  std::string folder = SettingsText(value);
  if (folder.empty()) return false;
  if (folder.back() != '/') folder += '/';
  *path = folder;
  return true;
}

int16_t CFilterPlugin::LaunchApplication(const char* handOver) {
  if (!handOver || !handOver[0]) throw EError(kErrArgument);
  std::string folder;
  if (!ReadApplicationPath(&folder)) return kErrLaunch;
  const std::string program = folder + kProgramName;
  return platform::StartProgram(program, handOver) ? kErrNone : kErrLaunch;
}
