#pragma once
// Finding and reading one texture into one slot of the engine's texture
// table, and loading the system texture catalogue.
//
// Three folders are searched, the first that holds any candidate wins: the
// add-on texture folder, the user texture folder, the program's texture
// folder. Within the chosen folder a ".tif" beats a ".jpg" beats the raw
// file. Image files are rescaled to the block's size; raw files hold the
// block as is (no header).

#include <QString>

#include <array>
#include <cstdint>

#include "content/texture_catalogue.h"
#include "progress/progress_scope.h"

// A progress scope of one step titled `title` (translated in the context
// "ProgressWindowTitle"): the step starts at 0 and is 1 when the scope closes.
class CStepProgress {
 public:
  CStepProgress(uint32_t step, const char* title, unsigned delayMs = 0);
  ~CStepProgress();
  CStepProgress(const CStepProgress&) = delete;
  CStepProgress& operator=(const CStepProgress&) = delete;
  void set(float value) const;

 private:
  HDRProgressThread m_scope;
  uint32_t m_step;
};

struct STextureFolders {
  QString addon;    // user folder + "Addons/textures/"
  QString user;     // user folder + "textures/"
  QString program;  // the program's "textures/" folder
};
// The folders for a user folder that ends in "/".
STextureFolders TextureFoldersFor(const QString& userFolder);
// A folder of the program's own data ("textures", "ai"): beside the program
// binary when it exists there, else below the current folder (ends in "/").
QString ProgramDataFolder(const QString& name);
QString ProgramTextureFolder();

// The file the loader reads for `fileName`, or empty when no candidate exists.
QString FindTextureFile(const STextureFolders& folders, const QString& fileName);

// Loads one texture into `slot` when the slot is wanted. `fromJob` 1: running
// on a pool thread (single-threaded 8-bit conversion, no progress, no event
// processing); otherwise the progress value of step 1 is updated. A missing or
// unreadable file, or a raw file shorter than the block, leaves the rest of
// the block zero-filled. Returns whether the slot holds a block afterwards
// (false also when the slot is not wanted).
bool LoadTexture(const STextureFolders& folders, const QString& fileName, unsigned slot, unsigned width,
                 unsigned height, unsigned bytesPerPixel, int kind, int to8Bit, unsigned fromJob);

// Fraction of wanted slots that hold pixels (over all slots).
float LoadedTextureFraction();

// Loads every wanted entry of the enabled families (indexed by
// ETextureFamily; the always-loaded families are enabled whatever the array
// says). Marks the catalogue's own wanted slots first. All entries load in
// one parallel run on the machine's thread count (one thread without
// multi-threaded compression), their blocks in one allocation; where two
// enabled families name one slot, the later family's entry fills it. Writes
// the log line with the texture memory when engine logging is on.
void LoadSystemTextures(const STextureFolders& folders, std::array<bool, kTextureFamilyCount> enabled,
                        unsigned progressDelayMs);
