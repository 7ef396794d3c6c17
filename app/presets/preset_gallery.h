#pragma once
// The presets gallery's names and page: the folder named by date and time,
// the image names made from preset names, and the HTML page that shows the
// images four to a table.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace Presets {

// program + " Gallery " + "yyyyMMdd" + "_" + "hhmmss"
QString GalleryFolderName(const QString& programName, const QDateTime& when);
// The image folder's and page's name F: the filter label, "gallery" when it
// is shorter than 2 characters; safe as a file name.
QString GalleryLabel(const QString& filterLabel);
// "%03d_" + safe name + ".jpg"
QString GalleryImageName(int index, const QString& presetName);

struct SGalleryPage {
  QString strTitle;  // program name and edition
  QString strLabel;  // F
  QString strCameraModel;
  int iIso = 0;
  QStringList imageNames;  // in gallery order, the unprocessed image first
  QString strSiteUrl;
  QString strDate;
};

// The page's lines, each ending in "\n". Texts are HTML-escaped, links
// percent-encoded.
QString GalleryPageHtml(const SGalleryPage& page);

}  // namespace Presets
