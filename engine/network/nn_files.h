#pragma once
// Network files: a description (INI, ".xai" or ".ai"; ".aix" only for the
// model table) and a data file of raw little-endian arrays (".dat", ".datx"
// for ".aix"): optionally the two training images, then W1..W4.
//
// The readers refuse what they cannot hold safely, with a message: layer
// sizes that do not fit the configuration, a data file of another length
// than the description implies, training images above the size limit.

#include <QString>

// Training images above these sizes are refused.
inline constexpr int MP_NN_FILE_MAX_SIDE = 32768;
inline constexpr int64_t MP_NN_FILE_MAX_PIXELS = int64_t(64) << 20;

// The data file of a description path: ".aidata" survives, ".xai" and ".ai"
// become ".dat" (so ".aix" becomes ".datx").
QString MP_NN_DataPathFor(const QString& descriptionPath);

// Loads a description (and with loadData its data file) into the engine's
// network. The network is reset first; on a refusal it stays reset and the
// training images are freed. `seed` configures the weight initialisation
// (it is not stored in the file); *subdivide receives the stored value.
// An empty path does nothing and returns true.
bool MP_NN_ImportFromPath(const QString& path, bool loadData, int seed, int* subdivide, QString* error);

// Writes the engine's network. A path that does not end in ".xai" or ".ai"
// gets ".xai" appended, so the data file never replaces the description.
// Nothing is written (and true returned) when the engine holds no network
// and no training images.
bool MP_NN_ExportToPath(const QString& path, bool disableImageSaving, QString* error);

// Loads a network into slot idx (0..255) of the AI model table; on a refusal
// the slot is left empty.
bool MP_NN_ImportToAIBuffer(const QString& path, int idx, QString* error);
