#include "export/synthetic_series.h"

#include <QDir>

#include <cmath>
#include <cstring>
#include <new>

#include "core/parameters.h"
#include "exposure/exposure.h"
#include "mp_params.h"

double SyntheticPosition(int index, int count) { return count > 1 ? double(index) / double(count - 1) : 0.0; }

double SyntheticGamma(const SSyntheticRange& range, double t) {
  const double s = std::sqrt(t);
  return (1.0 - s) * range.g0 + s * range.g1;
}

float SyntheticExposureParameter(const SSyntheticRange& range, double t) {
  return float(double(range.a) + double(range.b - range.a) * t);
}

float SyntheticExposureEV(float parameter) { return (parameter - 0.5f) * 2.0f * 10.0f; }

void SplitSeriesPath(const QString& path, QString* base, QString* ending) {
  const int dot = path.lastIndexOf(QLatin1Char('.'));
  *ending = dot < 0 ? QString() : path.mid(dot + 1);
  *base = dot < 0 ? path : path.left(dot);
}

QString SyntheticSeriesFileName(const QString& base, int index, const QString& ending) {
  return QStringLiteral("%1_%2.%3").arg(base).arg(index + 1, 2, 10, QLatin1Char('0')).arg(ending);
}

void FillGammaTable(double gamma, std::vector<int>& table) {
  table.resize(65536);
  for (int k = 0; k < 65536; ++k) table[size_t(k)] = int(std::pow(double(k) / 65535.0, gamma) * 65535.0);
}

ESyntheticResult WriteSyntheticSeries(const SSyntheticJob& job, const SSyntheticHooks& hooks,
                                      QStringList* written) {
  if (!job.source || job.width < 1 || job.height < 1 || job.count < 1) return ESyntheticResult::eNoSource;
  const size_t values = size_t(job.width) * size_t(job.height) * 3;
  uint16_t* work = hooks.allocate ? hooks.allocate(values) : new (std::nothrow) uint16_t[values];
  if (!work) return ESyntheticResult::eNoMemory;
  auto release = [&] {
    if (hooks.release) hooks.release(work);
    else delete[] work;
  };
  QString base, ending;
  SplitSeriesPath(job.path, &base, &ending);
  const SSyntheticRange& range = kSyntheticRanges[size_t(job.range)];
  std::vector<int> table;
  for (int i = 0; i < job.count; ++i) {
    const QString name = SyntheticSeriesFileName(base, i, ending);
    const double t = SyntheticPosition(i, job.count);
    if (hooks.position) hooks.position(t);
    if (job.method == ESyntheticMethod::eGamma) {
      const double g = SyntheticGamma(range, t);
      if (hooks.log) hooks.log(QString::asprintf("Creating Gamma: %f \r\n", g));
      FillGammaTable(g, table);
      for (size_t v = 0; v < values; ++v) work[v] = uint16_t(table[job.source[v]]);
    } else {
      const float p = SyntheticExposureParameter(range, t);
      if (hooks.log)
        hooks.log(
            QString::asprintf("Creating EV: %f -> param: %f \r\n", double(SyntheticExposureEV(p)), double(p)));
      MP_Params params;
      InitExposureParams(&params, MP_UI_GetLoopStep(), job.previewScalingFactor);
      params.p[0][0] = p;
      params.p[1][0] = 0.5f;
      params.p[2][0] = 0.0f;
      params.p[2][1] = 100.0f;
      std::memcpy(work, job.source, values * sizeof(uint16_t));
      if (hooks.exposureValue) hooks.exposureValue(work, job.width, job.height, &params);
      else RunExposureOperator("MP_calcPixelExposureValue", job.width, job.height, work, &params);
    }
    if (hooks.write) hooks.write(name, work, job.width, job.height);
    if (hooks.log) hooks.log(QStringLiteral("Exportiere ") + name);
    if (hooks.progress) hooks.progress(float(i + 1) / float(job.count));
    if (written) *written << QDir::toNativeSeparators(name);
  }
  release();
  return ESyntheticResult::eDone;
}
