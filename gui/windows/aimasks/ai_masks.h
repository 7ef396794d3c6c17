#pragma once
// The main window's AI mask services: a sky mask and a depth map from the
// engine's networks, and a foreground and a background mask from an
// external mask program ("Drevok/Drevok" beside the program, started with an
// argument list). Each asks for a strength first; "Abbrechen" returns -11
// and changes nothing. The masks are Grey16 planes the caller owns.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

inline constexpr int AI_MASK_CANCELLED = -11;

enum class EAIMask { eSky = 0, eDepth = 1, eForeground = 2, eBackground = 3 };

struct SAIMaskLinks {
  // The chosen strength 0..2 of the service's dialog, -1 for "Abbrechen".
  std::function<int(EAIMask)> choose;
  // The engine networks' source (the HDR image at the preview size) and the
  // external program's (the post-processing result), RGB48.
  std::function<const uint16_t*(int* width, int* height)> engineSource;
  std::function<const uint16_t*(int* width, int* height)> externalSource;
  // Runs a program to its end and returns its exit code (QProcess::execute
  // when empty).
  std::function<int(const QString& program, const QStringList& arguments)> run;
  // The failure message with its code.
  std::function<void(int code)> showFailure;
  // The progress window of a run: opened with its title (untranslated, in
  // the progress titles' context), moved to a value 0..1, closed once.
  std::function<void(const char* title)> openProgress;
  std::function<void(float value)> progressValue;
  std::function<void()> closeProgress;
  QString programFolder;  // holds "Drevok/"
  QString userFolder;     // the exchange files' folder
};

class CAIMaskServices {
 public:
  explicit CAIMaskServices(SAIMaskLinks links) : m_Links(std::move(links)) {}

  int createAISkyMask(int width, int height, uint16_t* mask);
  int createAIDepthMask(int width, int height, uint16_t* mask);
  int createAIForegroundMask(int width, int height, uint16_t* mask);
  int createAIBackgroundMask(int width, int height, uint16_t* mask);
  int runExternalMaskNetwork(int width, int height, uint16_t* mask, bool silent);

  QString ProgramPath() const;
  QStringList Arguments() const;
  QString InputPath() const;
  QString OutputPath() const;
  // The six x and six y points of the curve of a service and level 1..3.
  static std::array<float, 12> CurvePoints(EAIMask service, int level);
  static int BlurKernel(int width, int height);

 private:
  int Curved(EAIMask service, int width, int height, uint16_t* mask);
  SAIMaskLinks m_Links;
};
