#pragma once
// The series' project section: the keys of the group "ExposureSeries" and of
// the first exposure ("Exposure0000"), and the exposure's pixel data as side
// files "CMap0000.dat" (full-size RGB48) and "MWMap0000.dat" (full-size
// signed weight-adjust map) in the project's data folder.

#include <QString>

#include <cstdint>

class CExposure;
class QSettings;

// The sizes a project may hold: both sides at least 1, the preview within
// the full size, and the full image's bytes (w x h x 6) within the side
// files' 32-bit size.
bool ValidSeriesProjectSizes(int64_t width, int64_t height, int64_t previewWidth, int64_t previewHeight);

// The side files of one exposure (the save and load jobs): the image is
// written unless the exposure is synthetic, the weight-adjust map always.
// Write: 0 when everything was written. Read: 0 when every byte was read,
// otherwise non-zero (the bytes not read are zero).
int WriteExposureSideFiles(const CExposure& exposure, const QString& imageFile, const QString& mapFile);
// The first file read short is named in `unreadable` when given. With
// `previews`, the image's and the map's previews are made from the pieces as
// they arrive, on the reading threads; *previews is true when both were made
// whole (every byte read), false when the caller must make them.
int ReadExposureSideFiles(CExposure& exposure, const QString& imageFile, const QString& mapFile,
                          QString* unreadable = nullptr, bool* previews = nullptr);
// The first side file of the project's exposure that does not read whole
// (decoded, not only by its lengths); empty when both do. For the message
// of a project whose load failed.
QString UnreadableSeriesSideFile(const QSettings& settings, const QString& dataFolder);

// Before a project is opened (and the current work reset): whether its
// series section names an exposure (with sizes it can have) whose side files
// are there with at least the bytes it needs, by their lengths as the files
// or their headers give them (damage inside a compressed piece shows only
// when it is read).
// eSizeRefused: the sizes are sound but the image is larger than a project
// can hold; eSizeInvalid: the image's width or height is written but is no
// size a picture can have (below 1, or no number); eShortFile: a side file
// holds fewer bytes than the sizes need.
enum class ESeriesProjectFiles { eComplete, eNoExposure, eDamaged, eSizeRefused, eSizeInvalid, eShortFile };
struct SSeriesProjectCheck {
  ESeriesProjectFiles eResult = ESeriesProjectFiles::eComplete;
  int64_t iWidth = 0, iHeight = 0;
  QString strWidth, strHeight;  // the width and height as the project writes them
  QString strFile;              // the short side file
};
SSeriesProjectCheck CheckSeriesProjectFiles(const QSettings& settings, const QString& dataFolder);
// The largest image a project holds, in pixels (its bytes within 32 bits).
inline constexpr uint64_t kMaxSeriesProjectPixels = UINT32_MAX / 6u;
