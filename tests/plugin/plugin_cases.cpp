#include "plugin_cases.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "filter_plugin.h"
#include "ini_reader.h"
#include "lif_xml_writer.h"
#include "plugin_host.h"
#include "plugin_properties.h"

namespace {

// --- Files --------------------------------------------------------------------------------

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

void MakeFolders(const std::string& path) {
  for (size_t i = 1; i <= path.size(); ++i)
    if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0700);
}

std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void RemoveTree(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return;
  if (S_ISDIR(st.st_mode)) {
    chmod(path.c_str(), 0700);
    for (const std::string& name : Entries(path)) RemoveTree(path + "/" + name);
    rmdir(path.c_str());
  } else {
    unlink(path.c_str());
  }
}

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

std::string FloatBytes(std::initializer_list<float> values) {
  std::string s;
  for (float v : values) s.append(reinterpret_cast<const char*>(&v), 4);  // this machine is little-endian
  return s;
}

// --- The host and the program settings ----------------------------------------------------

void WriteSettings(CCaseContext& ctx, const std::string& text) {
  MakeFolders(ctx.home() + "/Vexo");
  WriteFile(ctx.home() + "/Vexo/plugin.ini", text);
}

// plugin.ini naming the stub's folder, as the program writes it.
void PointAtStub(CCaseContext& ctx) {
  WriteSettings(ctx, std::string("[General]\nApplicationPath=") + VEXO_PLUGIN_STUB_DIR + "\nMaxImages=1\n");
  setenv("VEXO_STUB_LOG", (ctx.root() + "/stub.log").c_str(), 1);
}

// Waits up to `seconds` for a file to appear.
bool WaitFor(const std::string& path, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (Exists(path)) return true;
    // The poll's interval: the wait is on the file.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return Exists(path);
}

std::vector<double> Ramp(size_t n, double start, double step) {
  std::vector<double> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = start + step * double(i);
  return v;
}

// Runs the filter on the image; the exported file's bytes.
struct SExport {
  int16_t code;
  std::string file;
};
SExport Export(CCaseContext& ctx, CTestHost& host, const char* name = "Vexo.ppm") {
  SExport e;
  e.code = host.Run();
  e.file = ReadFile(ctx.exchange() + "/" + name);
  return e;
}

#define NEW_HOST(host)                                                       \
  CTestHost host(VEXO_PLUGIN_LIBRARY);                                       \
  if (!host.loaded()) {                                                      \
    ctx.Fail("plug-in not loaded: " + host.loadError(), __FILE__, __LINE__); \
    return;                                                                  \
  }

const std::string kHeader16 = "P6\n2\n1\n65535\n";

// --- Image export ---------------------------------------------------------------------------

void Rgb8TwoPixelsGiveTheExactFile(CCaseContext& ctx) {
  NEW_HOST(host);
  host.SetImage(host::kModeRGB, 8, 2, 1, 3, {255, 0, 0, 0, 128, 255});
  const SExport e = Export(ctx, host);
  HOST_CHECK_EQ(e.code, 0);
  HOST_CHECK(e.file == kHeader16 + Bytes({0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0x80, 0x80, 0xFF, 0xFF}));
}

void SixteenBitSamplesSpanTheFullRange(CCaseContext& ctx) {
  NEW_HOST(host);
  host.SetImage(host::kModeRGB48, 16, 2, 1, 3, {32768, 16384, 0, 1, 2, 32767});
  const SExport e = Export(ctx, host);
  HOST_CHECK_EQ(e.code, 0);
  // 1 x 1.99997 truncates to 1, 2 to 3, 32767 to 65533.
  HOST_CHECK(e.file == kHeader16 + Bytes({0xFF, 0xFF, 0x7F, 0xFF, 0, 0, 0, 1, 0, 3, 0xFF, 0xFD}));
}

void GreyImagesFillThreeChannels(CCaseContext& ctx) {
  NEW_HOST(host);
  host.SetImage(host::kModeGrayScale, 8, 2, 1, 1, {7, 200});
  SExport e = Export(ctx, host);
  HOST_CHECK_EQ(e.code, 0);
  HOST_CHECK(e.file == kHeader16 + Bytes({7, 7, 7, 7, 7, 7, 200, 200, 200, 200, 200, 200}));
  host.SetImage(host::kModeGray16, 16, 1, 1, 1, {16384});
  e = Export(ctx, host);
  HOST_CHECK(e.file == "P6\n1\n1\n65535\n" + Bytes({0x7F, 0xFF, 0x7F, 0xFF, 0x7F, 0xFF}));
}

// PFM rows are written top row first (the reader of the hand-over flips
// them): an image that differs top to bottom and left to right shows it.
void FloatImagesGivePfmTopRowFirst(CCaseContext& ctx) {
  NEW_HOST(host);
  host.SetImage(host::kModeGray32, 32, 2, 2, 1, {0.25, 0.5, 1.5, -2.0});
  SExport e = Export(ctx, host, "Vexo.pfm");
  HOST_CHECK_EQ(e.code, 0);
  HOST_CHECK(e.file == "PF\n2\n2\n-1\n" + FloatBytes({0.25f, 0.25f, 0.25f, 0.5f, 0.5f, 0.5f, 1.5f, 1.5f, 1.5f,
                                                      -2.0f, -2.0f, -2.0f}));
  host.SetImage(host::kModeRGB96, 32, 1, 2, 3, {1, 2, 3, 4, 5, 6});
  e = Export(ctx, host, "Vexo.pfm");
  HOST_CHECK_EQ(e.code, 0);
  HOST_CHECK(e.file == "PF\n1\n2\n-1\n" + FloatBytes({1, 2, 3, 4, 5, 6}));
}

void WideRowsAreFetchedInPiecesOf1000(CCaseContext& ctx) {
  NEW_HOST(host);
  host.SetImage(host::kModeRGB, 8, 2500, 2, 3, Ramp(2500 * 2 * 3, 0, 0));
  const SExport e = Export(ctx, host);
  HOST_CHECK_EQ(e.code, 0);
  HOST_CHECK_EQ(host.requests.size(), size_t(6));
  const int32_t lefts[] = {0, 1000, 2000}, rights[] = {1000, 2000, 2500};
  for (size_t i = 0; i < host.requests.size() && i < 6; ++i) {
    const CTestHost::SRequest& r = host.requests[i];
    HOST_CHECK_EQ(r.top, int32_t(i / 3));
    HOST_CHECK_EQ(r.bottom, int32_t(i / 3 + 1));
    HOST_CHECK_EQ(r.left, lefts[i % 3]);
    HOST_CHECK_EQ(r.right, rights[i % 3]);
    HOST_CHECK_EQ(r.lo, int16_t(0));
    HOST_CHECK_EQ(r.hi, int16_t(2));
  }
  HOST_CHECK_EQ(e.file.size(), std::string("P6\n2500\n2\n65535\n").size() + 2500 * 2 * 6);
}

void ACancelEndsTheExportAfterOnePiece(CCaseContext& ctx) {
  NEW_HOST(host);
  host.abortAfter = 1;
  host.SetImage(host::kModeRGB, 8, 2500, 1, 3, Ramp(2500 * 3, 0, 0));
  const SExport e = Export(ctx, host);
  HOST_CHECK_EQ(e.code, kErrCancelled);
  HOST_CHECK_EQ(host.requests.size(), size_t(1));
  HOST_CHECK_EQ(e.file.size(), std::string("P6\n2500\n1\n65535\n").size() + 1000 * 6);
  HOST_CHECK(!Exists(ctx.exchange() + "/Data.lif"));
  HOST_CHECK(!WaitFor(ctx.root() + "/stub.log", 0.3));
}

void OnlyTheColourPlanesOfALayerAreRequested(CCaseContext& ctx) {
  NEW_HOST(host);
  host.SetImage(host::kModeRGB, 8, 1, 1, 4, {1, 2, 3, 99}, 3);
  SExport e = Export(ctx, host);
  HOST_CHECK_EQ(e.code, 0);
  HOST_CHECK(e.file == "P6\n1\n1\n65535\n" + Bytes({1, 1, 2, 2, 3, 3}));
  // Three colour channels match neither four planes nor four layer planes.
  CTestHost other(VEXO_PLUGIN_LIBRARY);
  other.SetImage(host::kModeRGB, 8, 1, 1, 4, {1, 2, 3, 99}, 4);
  HOST_CHECK_EQ(other.Run(), kErrParameter);
  HOST_CHECK(other.requests.empty());
}

void SixteenBitCoordinatesWithoutABigDocument(CCaseContext& ctx) {
  NEW_HOST(host);
  host.bigDocument = false;
  host.SetImage(host::kModeRGB, 8, 2, 1, 3, {255, 0, 0, 0, 128, 255});
  const SExport e = Export(ctx, host);
  HOST_CHECK_EQ(e.code, 0);
  HOST_CHECK(e.file == kHeader16 + Bytes({0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0x80, 0x80, 0xFF, 0xFF}));
  HOST_CHECK_EQ(host.record.inRect.right, int16_t(0));  // cleared at the end
}

void HostFailuresReachTheHost(CCaseContext& ctx) {
  NEW_HOST(host);
  host.SetImage(host::kModeRGB, 8, 2, 1, 3, {255, 0, 0, 0, 128, 255});
  host.advanceError = -33;
  HOST_CHECK_EQ(host.Run(), int16_t(-33));
  host.advanceError = 0;
  host.offerAdvance = false;
  HOST_CHECK_EQ(host.Run(), kErrParameter);
  HOST_CHECK(host.requests.size() == 1);
}

// --- Entry and protocol ---------------------------------------------------------------------

void NullArgumentsDoNothing(CCaseContext& ctx) {
  NEW_HOST(host);
  HOST_CHECK(host.NullCallsLeaveResult());
}

void TheObjectLivesInTheHostHandle(CCaseContext& ctx) {
  for (const bool hostProcs : {true, false}) {
    NEW_HOST(host);
    host.hostHandleProcs = hostProcs;
    HOST_CHECK_EQ(host.Call(host::kSelectorParameters), 0);
    HOST_CHECK(host.data != 0);
    HOST_CHECK_EQ(host.liveHandles, hostProcs ? 1 : 0);
    HOST_CHECK_EQ(host.lockedHandles, 0);  // unlocked at the end of the call
    const intptr_t first = host.data;
    host.SetImage(host::kModeRGB, 8, 2, 1, 3, {255, 0, 0, 0, 128, 255});
    HOST_CHECK_EQ(host.Run(), 0);
    HOST_CHECK_EQ(host.data, first);
    HOST_CHECK_EQ(host.lockedHandles, 0);
  }
}

void PrepareRefusesOtherModes(CCaseContext& ctx) {
  struct SMode {
    int16_t mode, depth, planes;
  };
  const SMode refused[] = {{host::kModeCMYK, 8, 4},   {host::kModeLab, 8, 3},          {host::kModeIndexed, 8, 1},
                           {host::kModeBitmap, 1, 1}, {host::kModeMultichannel, 8, 3}, {host::kModeRGB, 8, 2},
                           {host::kModeRGB, 1, 3},    {host::kModeGrayScale, 8, 0}};
  for (const SMode& m : refused) {
    NEW_HOST(host);
    host.SetImage(m.mode, m.depth, 1, 1, m.planes, std::vector<double>(size_t(m.planes), 0));
    HOST_CHECK_EQ(host.Call(host::kSelectorPrepare), kErrMode);
  }
}

void PrepareAsksForBigCoordinatesAndNoBuffer(CCaseContext& ctx) {
  NEW_HOST(host);
  host.SetImage(host::kModeRGB48, 16, 1, 1, 3, {0, 0, 0});
  HOST_CHECK_EQ(host.Call(host::kSelectorPrepare), 0);
  HOST_CHECK_EQ(host.big.PluginUsing32BitCoordinates, 1);
  HOST_CHECK_EQ(host.record.bufferSpace, 0);
}

void AboutNeedsTheHostWindow(CCaseContext& ctx) {
  NEW_HOST(host);
  HOST_CHECK_EQ(host.About(false), kErrParameter);
  HOST_CHECK_EQ(host.About(true), 0);
  HOST_CHECK_EQ(host.data, intptr_t(0));  // About creates no object
}

void FinishLeavesNoRequest(CCaseContext& ctx) {
  NEW_HOST(host);
  host.SetImage(host::kModeRGB, 8, 2, 1, 3, {255, 0, 0, 0, 128, 255});
  host.big.inRect32 = host.big.outRect32 = host.big.maskRect32 = {1, 2, 3, 4};
  HOST_CHECK_EQ(host.Run(), 0);
  HOST_CHECK_EQ(host.lastResults[2], 0);
  for (const host::SRect32& r : {host.big.inRect32, host.big.outRect32, host.big.maskRect32})
    HOST_CHECK(r.top == 0 && r.left == 0 && r.bottom == 0 && r.right == 0);
}

void TheFirstFailingStepWins(CCaseContext& ctx) {
  CFilterPlugin object;
  int16_t result = 0;
  host::SFilterRecord record{};
  object.result = &result;
  object.filterRecord = &record;
  HOST_CHECK(object.RecordError(0));
  HOST_CHECK(!object.RecordError(kErrShortWrite));
  HOST_CHECK(!object.RecordError(kErrParameter));
  HOST_CHECK_EQ(result, kErrShortWrite);
}

// The library carries its property list, with the code key of its width.
void TheLibraryCarriesItsProperties(CCaseContext& ctx) {
  const std::string library = ReadFile(VEXO_PLUGIN_LIBRARY);
  const size_t at = library.find(std::string("PiPLvx1\0", 8) + kCodeProperty);
  HOST_CHECK(at != std::string::npos);
  HOST_CHECK(library.find("Vexo...", at) != std::string::npos);
  HOST_CHECK(library.find("in (PSHOP_ImageMode,GrayScaleMode,Gray16Mode,Gray32Mode,RGBMode,RGB48Mode,RGB96Mode)",
                          at) != std::string::npos);
}

// --- Exchange folder and hand-over file -----------------------------------------------------

void SixteenBitImageGivesTheGoldenHandOver(CCaseContext& ctx) {
  NEW_HOST(host);
  host.SetImage(host::kModeRGB48, 16, 1, 1, 3, {1, 2, 3});
  HOST_CHECK_EQ(host.Run(), 0);
  HOST_CHECK(Entries(ctx.exchange()) == (std::vector<std::string>{"Data.lif", "Vexo.ppm"}));
  std::string golden = ReadFile(std::string(VEXO_PLUGIN_GOLDEN_DIR) + "/Data.lif");
  const std::string mark = "@IMPORTPATH@";
  golden.replace(golden.find(mark), mark.size(), ctx.exchange());
  HOST_CHECK_EQ(ReadFile(ctx.exchange() + "/Data.lif"), golden);
}

void FloatImageIsHandedOverAsPfm(CCaseContext& ctx) {
  NEW_HOST(host);
  host.SetImage(host::kModeGray32, 32, 1, 1, 1, {0.5});
  HOST_CHECK_EQ(host.Run(), 0);
  HOST_CHECK(Entries(ctx.exchange()) == (std::vector<std::string>{"Data.lif", "Vexo.pfm"}));
  HOST_CHECK(ReadFile(ctx.exchange() + "/Data.lif").find("\r\n<Image0000>Vexo.pfm</Image0000>\r\n") !=
             std::string::npos);
}

void FileNamesKeepOnlySafeCharacters(CCaseContext& ctx) {
  HOST_CHECK_EQ(CFilterPlugin::FilterFileName("A b#c.d+(1)"), std::string("A_b_c_d+(1)"));
  HOST_CHECK_EQ(CFilterPlugin::FilterFileName("x/y\\z-_"), std::string("x_y_z-_"));
}

void EarlierFilesGoSubFoldersStay(CCaseContext& ctx) {
  MakeFolders(ctx.exchange() + "/keep");
  WriteFile(ctx.exchange() + "/old.ppm", "old");
  WriteFile(ctx.exchange() + "/keep/inner", "inner");
  NEW_HOST(host);
  host.SetImage(host::kModeRGB, 8, 1, 1, 3, {1, 2, 3});
  HOST_CHECK_EQ(host.Run(), 0);
  HOST_CHECK(Entries(ctx.exchange()) == (std::vector<std::string>{"Data.lif", "Vexo.ppm", "keep"}));
  HOST_CHECK_EQ(ReadFile(ctx.exchange() + "/keep/inner"), std::string("inner"));
}

// Texts with "&", "<" and ">" are written as character references.
void HandOverTextsAreEscaped(CCaseContext& ctx) {
  const std::string odd = ctx.temp() + "/a&b<c>d";
  MakeFolders(odd);
  ctx.SetTemp(odd);
  NEW_HOST(host);
  host.SetImage(host::kModeRGB, 8, 1, 1, 3, {1, 2, 3});
  HOST_CHECK_EQ(host.Run(), 0);
  const std::string lif = ReadFile(ctx.exchange() + "/Data.lif");
  HOST_CHECK(lif.find("<ImportPath>" + ctx.temp() + "/a&amp;b&lt;c&gt;d/vexo-") != std::string::npos);
  HOST_CHECK_EQ(CLifXmlWriter::Escape("&<>x"), std::string("&amp;&lt;&gt;x"));
}

// A path that does not fit is an error, never a shorter path.
void PathsThatDoNotFitFailTheStart(CCaseContext& ctx) {
  const std::string base = ctx.temp();
  const std::string suffix = "/vexo-" + std::to_string(geteuid()) + "/vexofilter";
  // The first folder leaves the exchange folder itself too long, the second
  // only the export file's path.
  for (const size_t exchangeLength : {size_t(262), size_t(255)}) {
    std::string folder = base + "/";
    while (folder.size() + suffix.size() < exchangeLength) folder += folder.size() % 200 == 0 ? '/' : 'x';
    if (folder.back() == '/') folder += 'y';
    MakeFolders(folder);
    ctx.SetTemp(folder);
    NEW_HOST(host);
    host.SetImage(host::kModeRGB, 8, 1, 1, 3, {1, 2, 3});
    HOST_CHECK_EQ(host.Run(), kErrParameter);
    HOST_CHECK(!Exists(ctx.exchange() + "/Vexo.ppm"));
    HOST_CHECK(!Exists(ctx.exchange() + "/Vexo.pp"));
    HOST_CHECK(!WaitFor(ctx.root() + "/stub.log", 0.2));
  }
}

void PlantedLinksAreNotFollowed(CCaseContext& ctx) {
  const std::string victim = ctx.root() + "/victim";
  WriteFile(victim, "precious");
  MakeFolders(ctx.exchange());
  HOST_CHECK_EQ(symlink(victim.c_str(), (ctx.exchange() + "/Vexo.ppm").c_str()), 0);
  HOST_CHECK_EQ(symlink(victim.c_str(), (ctx.exchange() + "/Data.lif").c_str()), 0);
  {
    NEW_HOST(host);
    host.SetImage(host::kModeRGB, 8, 1, 1, 3, {1, 2, 3});
    HOST_CHECK_EQ(host.Run(), 0);
  }
  HOST_CHECK_EQ(ReadFile(victim), std::string("precious"));
  struct stat st;
  HOST_CHECK(lstat((ctx.exchange() + "/Vexo.ppm").c_str(), &st) == 0 && S_ISREG(st.st_mode));

  // The user's folder itself as a link to another folder: refused.
  const std::string elsewhere = ctx.root() + "/elsewhere";
  MakeFolders(elsewhere);
  const std::string user = ctx.temp() + "/vexo-" + std::to_string(geteuid());
  RemoveTree(user);
  HOST_CHECK_EQ(symlink(elsewhere.c_str(), user.c_str()), 0);
  {
    NEW_HOST(host);
    host.SetImage(host::kModeRGB, 8, 1, 1, 3, {1, 2, 3});
    HOST_CHECK_EQ(host.Run(), kErrParameter);
  }
  HOST_CHECK(Entries(elsewhere).empty());
}

void TheExchangeFolderIsPrivate(CCaseContext& ctx) {
  const std::string user = ctx.temp() + "/vexo-" + std::to_string(geteuid());
  MakeFolders(user);
  chmod(user.c_str(), 0777);
  {
    NEW_HOST(host);
    host.SetImage(host::kModeRGB, 8, 1, 1, 3, {1, 2, 3});
    HOST_CHECK_EQ(host.Run(), 0);
  }
  struct stat st;
  HOST_CHECK(stat(user.c_str(), &st) == 0 && (st.st_mode & 0777) == 0700);
  HOST_CHECK(stat(ctx.exchange().c_str(), &st) == 0 && (st.st_mode & 0777) == 0700);
  HOST_CHECK(stat((ctx.exchange() + "/Vexo.ppm").c_str(), &st) == 0 && (st.st_mode & 0777) == 0600);
  // A folder of another user is not used (only root can set one up).
  if (geteuid() == 0) {
    HOST_CHECK_EQ(chown(user.c_str(), 65534, 65534), 0);
    NEW_HOST(host);
    host.SetImage(host::kModeRGB, 8, 1, 1, 3, {1, 2, 3});
    HOST_CHECK_EQ(host.Run(), kErrParameter);
  }
}

// --- Settings file and launch ---------------------------------------------------------------

void SettingsReaderRules(CCaseContext& ctx) {
  struct SIni {
    const char* text;
    const char* value;  // of General/ApplicationPath, null for none
  };
  std::string seventeen = "[General]\r\n";
  for (int i = 0; i < 15; ++i) seventeen += "k" + std::to_string(i) + "=v\r\n";
  seventeen += "ApplicationPath=/late\r\n";
  const SIni cases[] = {
      {"[General]\r\nApplicationPath=D:/Programs/Vexo\r\nMaxImages=1\r\n", "D:/Programs/Vexo"},
      {"[General]\nApplicationPath=/opt/vexo\nMaxImages=1\n", "/opt/vexo"},
      {"[General]\nApplicationPath=/opt/vexo", "/opt/vexo"},
      {"ApplicationPath=/before\r\n[General]\r\n", nullptr},
      {"[General]\r\nMaxImages=1\r\n[Other]\r\nApplicationPath=/after\r\n", "/after"},
      {"  [ General ]  \r\n\t ApplicationPath =  /trimmed \t\r\n", "/trimmed"},
      {"[general]\r\nApplicationPath=/x\r\n", nullptr},
      {"[General]\r\n[ApplicationPath]\r\n", nullptr},
      {"[General]\r\nno key here\r\nApplicationPath=a=b\r\n", "a=b"},
      {seventeen.c_str(), nullptr},
  };
  for (const SIni& c : cases) {
    CIniReader reader;
    reader.LoadFromMemory(c.text, std::strlen(c.text));
    const char* value = reader.GetValue("General", "ApplicationPath");
    if (!c.value) HOST_CHECK(value == nullptr);
    else HOST_CHECK_EQ(std::string(value ? value : "(null)"), std::string(c.value));
  }
  // Length limits of the file: 1 to 1022 bytes.
  const std::string path = ctx.root() + "/plugin.ini";
  const std::string head = "[General]\nApplicationPath=/p\n";
  for (const auto& [length, ok] : {std::pair<size_t, bool>{1022, true}, {1023, false}, {0, false}}) {
    std::string text = length ? head + std::string(length - head.size(), ';') : std::string();
    WriteFile(path, text);
    CIniReader reader;
    HOST_CHECK_EQ(reader.Load(path.c_str()), ok);
  }
}

// The program's settings class quotes a folder with "," or ";".
void QuotedSettingsValuesAreUnquoted(CCaseContext& ctx) {
  HOST_CHECK_EQ(SettingsText("\"/opt/Vexo, beta;x/\\\"q\\\" \\\\b\""), std::string("/opt/Vexo, beta;x/\"q\" \\b"));
  HOST_CHECK_EQ(SettingsText("/opt/plain dir"), std::string("/opt/plain dir"));
  HOST_CHECK_EQ(SettingsText("C:\\Programs"), std::string("C:\\Programs"));
  const std::string folder = ctx.root() + "/with, comma";
  MakeFolders(folder);
  HOST_CHECK_EQ(symlink((std::string(VEXO_PLUGIN_STUB_DIR) + "/Vexo").c_str(), (folder + "/Vexo").c_str()), 0);
  WriteSettings(ctx, "[General]\nApplicationPath=\"" + folder + "\"\nMaxImages=1\n");
  NEW_HOST(host);
  host.SetImage(host::kModeRGB, 8, 1, 1, 3, {1, 2, 3});
  HOST_CHECK_EQ(host.Run(), 0);
  HOST_CHECK(WaitFor(ctx.root() + "/stub.log", 10));
}

void TheProgramGetsExactlyTheHandOverAndRunsOnItsOwn(CCaseContext& ctx) {
  NEW_HOST(host);
  setenv("VEXO_STUB_DELAY_MS", "2000", 1);
  host.SetImage(host::kModeRGB, 8, 1, 1, 3, {1, 2, 3});
  const auto start = std::chrono::steady_clock::now();
  HOST_CHECK_EQ(host.Run(), 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  HOST_CHECK(seconds < 1.5);  // the stub runs for two seconds
  const std::string log = ctx.root() + "/stub.log";
  HOST_CHECK(WaitFor(log, 10));
  HOST_CHECK(!Exists(log + ".done"));
  HOST_CHECK_EQ(ReadFile(log),
                "2\n" + std::string(VEXO_PLUGIN_STUB_DIR) + "/Vexo\n" + ctx.exchange() + "/Data.lif\n");
  HOST_CHECK(WaitFor(log + ".done", 10));
}

void AMissingProgramGivesTheLaunchCode(CCaseContext& ctx) {
  for (const char* settings :
       {"[General]\nApplicationPath=/nonexistent/vexo\n", "[Other]\nApplicationPath=/x\n", ""}) {
    if (*settings) WriteSettings(ctx, settings);
    else unlink((ctx.home() + "/Vexo/plugin.ini").c_str());
    NEW_HOST(host);
    host.SetImage(host::kModeRGB, 8, 1, 1, 3, {1, 2, 3});
    HOST_CHECK_EQ(host.Run(), kErrLaunch);
    HOST_CHECK(Exists(ctx.exchange() + "/Vexo.ppm"));
    HOST_CHECK(Exists(ctx.exchange() + "/Data.lif"));
  }
}

}  // namespace

// --- Context --------------------------------------------------------------------------------

CCaseContext::CCaseContext() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vexo-plugin-test-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data())) m_root = buffer.data();
  MakeFolders(home());
  MakeFolders(temp());
  if (const char* h = std::getenv("HOME")) m_hadHome = true, m_savedHome = h;
  if (const char* t = std::getenv("TMPDIR")) m_hadTemp = true, m_savedTemp = t;
  setenv("HOME", home().c_str(), 1);
  setenv("TMPDIR", temp().c_str(), 1);
  setenv("VEXO_STUB_DELAY_MS", "0", 1);
  PointAtStub(*this);
}

CCaseContext::~CCaseContext() {
  if (m_hadHome) setenv("HOME", m_savedHome.c_str(), 1);
  else unsetenv("HOME");
  if (m_hadTemp) setenv("TMPDIR", m_savedTemp.c_str(), 1);
  else unsetenv("TMPDIR");
  // A started stub may still write beside its log.
  WaitFor(m_root + "/stub.log.done", Exists(m_root + "/stub.log") ? 10 : 0);
  if (m_root.empty()) return;
  RemoveTree(m_root);
  // A stub that started only during the removal wrote its log into the
  // folder and kept it: once it is through, the folder goes again.
  if (Exists(m_root)) {
    WaitFor(m_root + "/stub.log.done", 10);
    RemoveTree(m_root);
  }
}

std::string CCaseContext::exchange() const {
  const char* t = std::getenv("TMPDIR");
  return std::string(t ? t : "/tmp") + "/vexo-" + std::to_string(geteuid()) + "/vexofilter";
}

void CCaseContext::SetTemp(const std::string& folder) { setenv("TMPDIR", folder.c_str(), 1); }

void CCaseContext::Check(bool ok, const char* what, const char* file, int line) {
  if (!ok) Fail(what, file, line);
}

void CCaseContext::Fail(const std::string& message, const char* file, int line) {
  m_failures.push_back(std::string(file) + ":" + std::to_string(line) + ": " + message);
}

const std::vector<SPluginCase>& PluginCases() {
  static const std::vector<SPluginCase> cases = {
      {"Rgb8TwoPixelsGiveTheExactFile", &Rgb8TwoPixelsGiveTheExactFile},
      {"SixteenBitSamplesSpanTheFullRange", &SixteenBitSamplesSpanTheFullRange},
      {"GreyImagesFillThreeChannels", &GreyImagesFillThreeChannels},
      {"FloatImagesGivePfmTopRowFirst", &FloatImagesGivePfmTopRowFirst},
      {"WideRowsAreFetchedInPiecesOf1000", &WideRowsAreFetchedInPiecesOf1000},
      {"ACancelEndsTheExportAfterOnePiece", &ACancelEndsTheExportAfterOnePiece},
      {"OnlyTheColourPlanesOfALayerAreRequested", &OnlyTheColourPlanesOfALayerAreRequested},
      {"SixteenBitCoordinatesWithoutABigDocument", &SixteenBitCoordinatesWithoutABigDocument},
      {"HostFailuresReachTheHost", &HostFailuresReachTheHost},
      {"NullArgumentsDoNothing", &NullArgumentsDoNothing},
      {"TheObjectLivesInTheHostHandle", &TheObjectLivesInTheHostHandle},
      {"PrepareRefusesOtherModes", &PrepareRefusesOtherModes},
      {"PrepareAsksForBigCoordinatesAndNoBuffer", &PrepareAsksForBigCoordinatesAndNoBuffer},
      {"AboutNeedsTheHostWindow", &AboutNeedsTheHostWindow},
      {"FinishLeavesNoRequest", &FinishLeavesNoRequest},
      {"TheFirstFailingStepWins", &TheFirstFailingStepWins},
      {"TheLibraryCarriesItsProperties", &TheLibraryCarriesItsProperties},
      {"SixteenBitImageGivesTheGoldenHandOver", &SixteenBitImageGivesTheGoldenHandOver},
      {"FloatImageIsHandedOverAsPfm", &FloatImageIsHandedOverAsPfm},
      {"FileNamesKeepOnlySafeCharacters", &FileNamesKeepOnlySafeCharacters},
      {"EarlierFilesGoSubFoldersStay", &EarlierFilesGoSubFoldersStay},
      {"HandOverTextsAreEscaped", &HandOverTextsAreEscaped},
      {"PathsThatDoNotFitFailTheStart", &PathsThatDoNotFitFailTheStart},
      {"PlantedLinksAreNotFollowed", &PlantedLinksAreNotFollowed},
      {"TheExchangeFolderIsPrivate", &TheExchangeFolderIsPrivate},
      {"SettingsReaderRules", &SettingsReaderRules},
      {"QuotedSettingsValuesAreUnquoted", &QuotedSettingsValuesAreUnquoted},
      {"TheProgramGetsExactlyTheHandOverAndRunsOnItsOwn", &TheProgramGetsExactlyTheHandOverAndRunsOnItsOwn},
      {"AMissingProgramGivesTheLaunchCode", &AMissingProgramGivesTheLaunchCode},
  };
  return cases;
}
