#pragma once
// The AI model catalogue: the trained networks below the program's "ai"
// folder and the fixed slot of the engine's model table each one goes to.
// The program ships no models; a missing file leaves its slot as it was.

#include <QString>

#include <functional>
#include <vector>

struct SAIModelEntry {
  QString strRelativePath;  // below the "ai" folder, e.g. "FX/Compress.xai"
  int iSlot = 0;
};

// The 20 denoise models of a sub-folder of "Denoise/" in load order: for q
// 1..5, strengths 012, 025, 050, 100; slot 5 * strength index + q - 1.
std::vector<SAIModelEntry> DenoiseModelCatalogue(const QString& subFolder);
// The 65 further models.
const std::vector<SAIModelEntry>& FurtherModelCatalogue();

// Loads every model of the catalogue from `aiFolder` (ends in "/") through
// `import` (path, slot). A path that does not exist is tried once more with
// ".ai" replaced by ".aix"; when neither exists nothing is called. Returns how
// many imports reported success. Logs the elapsed time when engine logging
// is on.
using AIModelImport = std::function<bool(const QString& path, int slot)>;
int LoadDenoiseModels(const QString& aiFolder, const QString& subFolder, const AIModelImport& import);
int LoadAIModels(const QString& aiFolder, const AIModelImport& import);
// The engine's model table import.
bool ImportModelToEngine(const QString& path, int slot);
