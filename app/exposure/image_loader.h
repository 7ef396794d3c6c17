#pragma once
// Decoding several image files in parallel, one thread per file in waves of
// at most min(16, ideal thread count), while the caller waits; in probe mode
// a thread only checks that the library can read the file. A decode follows
// two RAW import options it is given: the preview brightness measured for
// the camera-display adaptation and the automatic rotation.

#include <QString>
#include <QThread>

#include <vector>

struct FIBITMAP;
struct SRawDevelopmentOptions;

// One decoded file of an open request.
struct SExp {
  QString strPath;
  FIBITMAP* pBitmap = nullptr;
  float fPreviewLuminance = -1.0f;
};
using VecSExp = std::vector<SExp>;

// The result of a successful probe: a marker, never a bitmap.
inline FIBITMAP* const LOADER_PROBE_OK = reinterpret_cast<FIBITMAP*>(1);

class CLoadThread : public QThread {
 public:
  CLoadThread(const QString& path, bool loadPixels, bool measurePreviewLuminance, bool orientation);

  QString m_strPath;
  bool m_bLoadPixels;
  bool m_bMeasurePreviewLuminance;  // RAW: the embedded preview's brightness
  bool m_bOrientation;              // turned by the EXIF orientation
  FIBITMAP* m_pResult = nullptr;
  float m_fPreviewLuminance = -1.0f;
  // "Datei ist kein Bild", or why a picture too large for the engine or the
  // memory was not decoded, for the caller to report once the thread is done
  // (a worker never reports while the caller reports).
  QString m_strMessage;
  // The message told why the file was refused (no bitmap): the caller
  // neither prepares the file nor tells it again.
  bool m_bRefusalTold = false;

 protected:
  void run() override;

 private:
  void Load();
  QString HeaderRefusal(int format) const;
  bool LoaderReadsSafely(int format) const;
};

class CImageLoader {
 public:
  // Decodes under the RAW import options' defaults (or only probes).
  CImageLoader();
  explicit CImageLoader(const SRawDevelopmentOptions& options);
  ~CImageLoader();
  CImageLoader(const CImageLoader&) = delete;
  CImageLoader& operator=(const CImageLoader&) = delete;

  void AddFile(const QString& path, bool loadPixels);
  // Runs every added thread (in waves) and appends the results in order.
  void LoadAll();
  bool HasPendingThreads() const;
  void UpdateProgress();
  void DeleteThreads();

  int m_iThreadLimit;
  bool m_bMeasurePreviewLuminance;
  bool m_bOrientation;
  std::vector<CLoadThread*> m_vThreads;
  std::vector<FIBITMAP*> m_vBitmaps;  // owned by the caller
  std::vector<float> m_vPreviewLuminances;
  // Whether the file's refusal was told (its name and why): the caller
  // then neither prepares it nor tells it again.
  std::vector<bool> m_vRefusalTold;
  // How many threads each wave started (for the callers' diagnostics).
  std::vector<int> m_vWaveSizes;
};
