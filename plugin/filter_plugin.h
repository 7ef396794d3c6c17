#pragma once
// The filter plug-in: the entry point's dispatch over the host's selectors,
// the plug-in object kept in the host's data handle, the image export and
// the hand-over to the main program.

#include <cstdint>
#include <string>

#include "convert_buffer.h"
#include "filter_types.h"
#include "host_record.h"

// One row piece requested from the host.
struct SFetchRect {
  int32_t top, left, bottom, right;
  int16_t loPlane, hiPlane;
};

// Lives in the host's data handle between calls: a plain record, set up by
// Init rather than a constructor.
struct CFilterPlugin {
  static constexpr int kPathSize = 260;  // stored paths hold at most 259 characters

  int16_t* result;
  host::SFilterRecord* filterRecord;
  int32_t mode;
  int32_t exportFile;
  IConvertBuffer* converter;
  char exportPath[kPathSize];
  char handOverPath[kPathSize];

  // Entry point body.
  static void Dispatch(int16_t selector, void* parameters, intptr_t* data, int16_t* result);
  static CFilterPlugin* Attach(int16_t* result, host::SFilterRecord* record, host::SHandleProcs* procs,
                               intptr_t* data);
  static void Init(CFilterPlugin* object);
  static int16_t DoAbout(host::SAboutRecord* about);
  static std::string AboutText();

  bool RecordError(int16_t code);
  int16_t ClearRequest();
  int16_t DoPrepare();
  int16_t DoFinish();
  int16_t DoStart();

  // Image export.
  static EImageType GetImageType(const host::SFilterRecord* record);
  bool CreateConverter();
  void DeleteConverter();
  int16_t WriteImageFile();
  int16_t WriteHeader(const SPnmHeader& header);
  int16_t WriteLine(const char* format, const char* text);
  int16_t WriteLine(const char* format, int32_t value);
  int16_t WriteBytes(const void* data, uint32_t length);
  int16_t FetchRect(const SFetchRect& rect, const void** data, int32_t* rowBytes);
  int16_t ConvertChunk(const void** data, uint32_t* bytes, uint32_t pixels);
  int16_t TestAbort();
  bool CheckChannelCount(uint32_t channels);

  // Exchange folder, hand-over file and launch.
  static bool PrepareTempFolder(std::string* folder, bool empty);
  static void ClearFolder(const std::string& folder);
  std::string GetExportBaseName();
  static std::string FilterFileName(const std::string& text);
  bool GetExportFileName(std::string* name);
  int16_t BuildExportPath();
  int16_t OpenExportFile();
  int16_t CloseExportFile();
  int16_t WriteDataLif();
  static bool ReadApplicationPath(std::string* path);
  static int16_t LaunchApplication(const char* handOverPath);

  // The host's rectangles in the form it asked for.
  bool Uses32BitCoordinates() const;
  void SetRects(const SFetchRect* rect);  // null: all three empty
  host::SPoint32 ImageSize() const;

 private:
  void CheckObject() const;
};

// Joins two path parts with one "/" (none when the first is empty or ends
// with one).
std::string JoinPath(const std::string& first, const std::string& second);
// A value of plugin.ini as the program's settings class wrote it.
std::string SettingsText(const std::string& value);
// Copies into a stored path; false when it does not fit (nothing is cut).
bool StorePath(char (&target)[CFilterPlugin::kPathSize], const std::string& path);

// The program the plug-in starts, in the folder named by the settings file.
inline constexpr const char* kProgramName = "Vexo";
