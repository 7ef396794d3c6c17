#pragma once
// The benchmark window: rates the computer by running five operators for 25
// seconds on a 768 x 768 viewport that slides over a built-in picture, with a
// live speedometer, a growing report of the throughput of each step and, at
// the end, the score and a rating of one to five stars. After the run the
// picture keeps moving until the window closes; those frames are not
// measured. Everything runs on the GUI thread, one operator call at a time.

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "windows/common/child_window.h"
#include "windows/common/tool_row.h"

struct MP_Params;
class QPushButton;
class QTextBrowser;
class QTimer;
namespace GUI {
class CComboBox;
}

// The result picture with the speedometer in its top-left corner.
class benchmarkQLabel : public QLabel {
  Q_OBJECT
 public:
  explicit benchmarkQLabel(QWidget* parent);

  // Needle angle (degrees) a frame time in ms points to: -120 at no frames,
  // about -97 at 1 frame per second, about +34 at 100.
  static float NeedleTarget(float frameMs);
  // Red at -120 degrees, yellow at 0, green at +120.
  static QColor NeedleColour(float angle);

  float m_fLastFrameMs = 1000.0f;  // written by the window at every tick
  float m_fNeedleTarget = -120.0f;
  float m_fNeedleAngle = -120.0f;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_speedometer;
};

// What the window reads of the program around it; the program's main
// window implements every method.
class IBenchmarkHost {
 public:
  virtual ~IBenchmarkHost();
  virtual QString operatingSystemText() const = 0;
  // The compute device, empty without one.
  virtual QString deviceText() const = 0;
  virtual void noteUsageCode(const QString& code) = 0;
  // Milliseconds of a steady clock: the engine's performance counter (not
  // its stopwatch, which engine jobs restart).
  virtual double clockMs() const = 0;
};

class HDRBenchmarkWindow : public CChildWindow {
  Q_OBJECT

 public:
  static constexpr int kViewSize = 768;
  static constexpr int kSteps = 5;
  static constexpr double kStepMs = 5000.0;
  static constexpr double kRunMs = kSteps * kStepMs;

  // host: null for its own answers.
  explicit HDRBenchmarkWindow(QWidget* parent, std::unique_ptr<IBenchmarkHost> host = nullptr);
  ~HDRBenchmarkWindow() override;

  // Throughput in megapixels per second of a step that measured `frames`
  // frames taking `sumMs` in all.
  static double StepRate(double sumMs, double frames);
  // The score of five step rates (a step without frames gives 0).
  static double Score(const double rates[kSteps]);
  // The star images and the rating text, " (1/5)" ... " (5/5)".
  static QString StarsHtml(double score);
  static QString RatingText(double score);
  // The usage code of the score's class.
  static QString ScoreCode(double score);
  // The step (1..5) whose measured range holds `e` ms, 0 for none.
  static int MeasuredStep(double e);
  // Fills the zeroed block for the operators of the tick at `e` ms and
  // returns their names (none at the ends of the steps). After the run it
  // also sets the view offset (both out values).
  static int FillParameters(double e, MP_Params* params, const char* operators[2], float* viewOffset);
  // The warp's values after the run, written over the turn's in the block.
  static void FillWarpParameters(double e, MP_Params* params);
  // The viewport's wanted x offset for the tick at `e` ms during the run.
  static float ViewTarget(double e);

  double elapsedMs() const { return m_dElapsedMs; }
  float stepFrames(int step) const { return m_afFrames[step]; }
  float stepTimeMs(int step) const { return m_afTimeMs[step]; }
  float viewOffset() const { return m_fViewOffset; }
  QString reportHtml() const { return m_strReport; }
  bool isFinished() const { return m_bFinished; }
  QTimer* runTimer() const { return m_pTimer; }
  bool hasBuffers() const { return m_pRGB48 && m_pARGB32; }

  GUI::CComboBox* m_pTextSizeComboBox = nullptr;
  benchmarkQLabel* m_pImageLabel = nullptr;
  QTextBrowser* m_pReportBrowser = nullptr;
  QPushButton* m_pExitButton = nullptr;

 public Q_SLOTS:
  void calcView();
  void textSizeComboBoxChanged(int index);
  void exitClicked();
  void done(int result) override;
  void SetGeometryToParams(MP_Params* params, qint32 row, float v0, float v1, float v2, float v3, float v4,
                           float v5, float v6, float v7);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct SEngineSettings;
  double now() const;
  void copyViewport();
  // Fills a block for the tick at `e` ms and runs its operators on the
  // viewport; the number of operators run.
  int runOperators(double e, float* swing);
  // Runs each step's operator once, untimed, the first time a run starts on
  // the current calculation path.
  void warmUp();
  void noteUsageCode(const QString& code) const;

  std::unique_ptr<IBenchmarkHost> m_pHost;
  QImage m_picture;
  std::unique_ptr<uint16_t[]> m_pRGB48;
  std::unique_ptr<uint32_t[]> m_pARGB32;
  double m_dRunStart = 0.0;
  double m_dElapsedMs = 0.0;
  float m_fViewOffset = 0.0f, m_fViewOffsetTarget = 0.0f;
  float m_fTimerInterval = 1.0f;
  int m_iWarmCalcMode = -1;
  QTimer* m_pTimer = nullptr;
  bool m_bFinished = false;
  float m_afFrames[kSteps] = {};
  float m_afTimeMs[kSteps] = {};
  QString m_strReport;
};

// The window's row in the program's table of tool windows.
SToolRow BenchmarkToolRow();
