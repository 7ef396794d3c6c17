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
#include <memory>

inline constexpr int AI_MASK_CANCELLED = -11;

enum class EAIMask { eSky = 0, eDepth = 1, eForeground = 2, eBackground = 3 };

// What the services ask of the program.
class IAIMaskHost {
 public:
  virtual ~IAIMaskHost();
  // The chosen strength 0..2 of the service's dialog, -1 for "Abbrechen".
  virtual int choose(EAIMask service) = 0;
  // The engine networks' source (the HDR image at the preview size) and the
  // external program's (the post-processing result), RGB48.
  virtual const uint16_t* engineSource(int* width, int* height) = 0;
  virtual const uint16_t* externalSource(int* width, int* height) = 0;
  // Runs a program to its end and returns its exit code.
  virtual int run(const QString& program, const QStringList& arguments) = 0;
  // The failure message with its code.
  virtual void showFailure(int code) = 0;
  // The progress window of a run: opened with its title (untranslated, in
  // the progress titles' context), moved to a value 0..1, closed once.
  virtual void openProgress(const char* title) = 0;
  virtual void progressValue(float value) = 0;
  virtual void closeProgress() = 0;
  // The folder that holds "Drevok/", and the exchange files' folder.
  virtual QString programFolder() const = 0;
  virtual QString userFolder() const = 0;
};

class CAIMaskServices {
 public:
  // host: not null.
  explicit CAIMaskServices(std::unique_ptr<IAIMaskHost> host) : m_pHost(std::move(host)) {}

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
  std::unique_ptr<IAIMaskHost> m_pHost;
};
