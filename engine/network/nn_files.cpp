#include "network/nn_files.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QSettings>

#include <cstdio>
#include <cstring>

#include "core/buffers.h"
#include "core/settings_file.h"
#include "network/nn_model.h"

namespace {

// The keys of a description with the defaults of the readers.
struct Description {
  int sx = 0, sy = 0, dx = 0, dy = 0, sp = 0;
  int s1 = -1, s2 = -1, s3 = -1, s4 = -1, se = -1;
  int sourcechannel = 3, destchannel = 3;
  float error = 1e9f, error_overfit = 1e9f, error_overfit_last = 1e9f, error_overfit_last2 = 1e9f;
  double time = 0.0;
  int iter = 0, step = 20, subdivide = 1;
  float eta = 0.5f;
  int position = 0, gridsize = 0, fourier = 0, averages = 0, extended = 0;
  int permutation = 0, contrast = 0;
  uint64_t convolutionblur = 0;
  int convolutionblurchannel = 1;
  int imagewidth = 0, imageheight = 0;
  int traingridsizew = 1, traingridsizeh = 1;
  bool disableImageSaving = false;
};

int Int(QSettings& s, const char* key, int def) {
  bool ok = false;
  const int v = s.value(QLatin1String(key), def).toInt(&ok);
  return ok ? v : def;
}
float Float(QSettings& s, const char* key, float def) {
  bool ok = false;
  const float v = s.value(QLatin1String(key), def).toFloat(&ok);
  return ok ? v : def;
}

Description Read(const QString& path) {
  CReadOnlySettings s(path);
  Description d;
  d.sx = Int(s, "sx", d.sx);
  d.sy = Int(s, "sy", d.sy);
  d.dx = Int(s, "dx", d.dx);
  d.dy = Int(s, "dy", d.dy);
  d.sp = Int(s, "sp", d.sp);
  d.s1 = Int(s, "s1", d.s1);
  d.s2 = Int(s, "s2", d.s2);
  d.s3 = Int(s, "s3", d.s3);
  d.s4 = Int(s, "s4", d.s4);
  d.se = Int(s, "se", d.se);
  d.sourcechannel = Int(s, "sourcechannel", d.sourcechannel);
  d.destchannel = Int(s, "destchannel", d.destchannel);
  d.error = Float(s, "error", d.error);
  d.error_overfit = Float(s, "error_overfit", d.error_overfit);
  d.error_overfit_last = Float(s, "error_overfit_last", d.error_overfit_last);
  d.error_overfit_last2 = Float(s, "error_overfit_last2", d.error_overfit_last2);
  bool ok = false;
  const double t = s.value(QStringLiteral("time"), d.time).toDouble(&ok);
  if (ok) d.time = t;
  d.iter = Int(s, "iter", d.iter);
  d.step = Int(s, "step", d.step);
  d.subdivide = Int(s, "subdivide", d.subdivide);
  d.eta = Float(s, "eta", d.eta);
  d.position = Int(s, "position", d.position);
  d.gridsize = Int(s, "gridsize", d.gridsize);
  d.fourier = Int(s, "fourier", d.fourier);
  d.averages = Int(s, "averages", d.averages);
  d.extended = Int(s, "extended", d.extended);
  d.permutation = Int(s, "permutation", d.permutation);
  d.contrast = Int(s, "contrast", d.contrast);
  const qulonglong cb = s.value(QStringLiteral("convolutionblur"), qulonglong(0)).toULongLong(&ok);
  if (ok) d.convolutionblur = cb;
  d.convolutionblurchannel = Int(s, "convolutionblurchannel", d.convolutionblurchannel);
  d.imagewidth = Int(s, "imagewidth", d.imagewidth);
  d.imageheight = Int(s, "imageheight", d.imageheight);
  d.traingridsizew = Int(s, "traingridsizew", d.traingridsizew);
  d.traingridsizeh = Int(s, "traingridsizeh", d.traingridsizeh);
  d.disableImageSaving = s.value(QStringLiteral("disableImageSaving"), false).toBool();
  return d;
}

void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

// The patch geometry and input options within the limits a network can be
// configured and evaluated with (checked before any size is computed).
bool GeometryIsSane(const Description& d) {
  auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  return in(d.sx, 1, 64) && in(d.sy, 1, 64) && in(d.dx, 1, 64) && in(d.dy, 1, 64) &&
         (d.sourcechannel == 1 || d.sourcechannel == 3) && (d.destchannel == 1 || d.destchannel == 3) &&
         (d.convolutionblurchannel == 1 || d.convolutionblurchannel == 3) && d.fourier <= 64 && d.gridsize <= 256;
}

bool ImageSizeIsSane(int w, int h) {
  if (w < 0 || h < 0 || w > MP_NN_FILE_MAX_SIDE || h > MP_NN_FILE_MAX_SIDE) return false;
  return int64_t(w) * h <= MP_NN_FILE_MAX_PIXELS;
}

int64_t Weights(int s1, int s2, int s3, int s4, int se) {
  return (int64_t(s1) + 1) * s2 + (int64_t(s2) + 1) * s3 + (int64_t(s3) + 1) * s4 + (int64_t(s4) + 1) * se;
}

bool ReadExactly(QFile& f, void* to, int64_t bytes) {
  if (bytes <= 0) return true;
  return f.read(static_cast<char*>(to), bytes) == bytes;
}

void Refuse() {
  MP_NN_Reset();
  MP_NN_FreeTrainImages();
}

// The description key that names the generation of the data file; the data
// file is "<data>.<generation>" while an export is committed and takes the
// plain name afterwards.
constexpr const char* kDataGenerationKey = "DataGeneration";

QString GenerationFile(const QString& dataPath, qint64 generation) {
  return dataPath + QLatin1Char('.') + QString::number(generation);
}

qint64 NamedDataGeneration(const QString& descriptionPath) {
  if (!QFileInfo(descriptionPath).isFile()) return 0;
  const CReadOnlySettings s(descriptionPath);
  bool ok = false;
  const qint64 g = s.value(QLatin1String(kDataGenerationKey)).toLongLong(&ok);
  return ok && g > 0 && g < (qint64(1) << 40) ? g : 0;
}

// The data file of a description: the generation it names while that file
// exists, else the plain data file.
QString DataFileOf(const QString& descriptionPath) {
  const QString dataPath = MP_NN_DataPathFor(descriptionPath);
  const qint64 g = NamedDataGeneration(descriptionPath);
  if (g > 0 && QFileInfo(GenerationFile(dataPath, g)).isFile()) return GenerationFile(dataPath, g);
  return dataPath;
}

// Removes the data files of exports that were stopped before their commit.
void RemoveUnnamedGenerations(const QString& dataPath, qint64 named) {
  const QFileInfo data(dataPath);
  const QString prefix = data.fileName() + QLatin1Char('.');
  const QDir folder = data.absoluteDir();
  for (const QString& name : folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
    bool isNumber = false;
    const QString tail = name.mid(prefix.size());
    const qint64 g = tail.toLongLong(&isNumber);
    if (isNumber && g != named && tail == QString::number(g)) QFile::remove(folder.filePath(name));
  }
}

}  // namespace

QString MP_NN_DataPathFor(const QString& descriptionPath) {
  QString p = descriptionPath;
  p.replace(QStringLiteral(".aidata"), QStringLiteral(".kidata"));
  p.replace(QStringLiteral(".xai"), QStringLiteral(".dat"));
  p.replace(QStringLiteral(".ai"), QStringLiteral(".dat"));
  p.replace(QStringLiteral(".kidata"), QStringLiteral(".aidata"));
  return p;
}

bool MP_NN_ImportFromPath(const QString& given, bool loadData, int seed, int* subdivide, QString* error) {
  if (given.isEmpty()) return true;
  QString path = given;
  if (!QFileInfo::exists(path)) path.replace(QStringLiteral(".xai"), QStringLiteral(".ai"));
  const bool exists = QFileInfo::exists(path);
  const Description d = Read(path);
  if (subdivide) *subdivide = d.subdivide;
  MP_NN_FreeTrainImages();
  if (!exists) {
    MP_NN_Reset();
    SetError(error, QStringLiteral("The network file %1 does not exist.").arg(given));
    return false;
  }
  if (loadData && !ImageSizeIsSane(d.imagewidth, d.imageheight)) {
    MP_NN_Reset();
    SetError(error, QStringLiteral("The training images of %1 are too large.").arg(path));
    return false;
  }
  if (loadData) MP_NN_AllocTrainImages(d.imagewidth, d.imageheight);
  MP_NN_Reset();
  const bool network = d.sx > 0 && d.sy > 0;
  if (network) {
    if (!GeometryIsSane(d)) {
      Refuse();
      SetError(error, QStringLiteral("The network description %1 is not valid.").arg(path));
      return false;
    }
    MP_NN_Configure(d.sx, d.sy, d.dx, d.dy, d.step, d.subdivide, d.sourcechannel, d.destchannel, d.traingridsizew,
                    d.traingridsizeh, d.position, d.fourier, d.extended, d.permutation, d.contrast, d.gridsize,
                    d.averages, d.convolutionblur, d.convolutionblurchannel, d.s1, d.s2, d.s3, d.s4, d.se,
                    uint16_t(seed));
    bool ok = MP_NN_ConfigIsValid(MP_NN_GetConfig());
    for (float* w : g_NN.W) ok = ok && w;
    if (!ok) {
      Refuse();
      SetError(error, QStringLiteral("The layer sizes of %1 do not fit its inputs and outputs.").arg(path));
      return false;
    }
    MP_NN_SetTrainState(d.error, d.error_overfit, d.error_overfit_last, d.error_overfit_last2, d.eta,
                        float(d.time), d.iter);
    std::memset(MP_NN_GetWeights1(), 0, size_t(MP_NN_GetWeightCount1()) * 4);
    std::memset(MP_NN_GetWeights2(), 0, size_t(MP_NN_GetWeightCount2()) * 4);
    std::memset(MP_NN_GetWeights3(), 0, size_t(MP_NN_GetWeightCount3()) * 4);
    std::memset(MP_NN_GetWeights4(), 0, size_t(MP_NN_GetWeightCount4()) * 4);
  }
  if (!loadData) return true;
  if (d.imagewidth * int64_t(d.imageheight) > 0 && !MP_NN_GetTrainSourceImage()) {
    Refuse();
    SetError(error, QStringLiteral("Not enough memory for the training images of %1.").arg(path));
    return false;
  }
  const QString dataPath = DataFileOf(path);
  QFile f(dataPath);
  if (!f.open(QIODevice::ReadOnly)) {
    Refuse();
    SetError(error, QStringLiteral("The network data file %1 cannot be read.").arg(dataPath));
    return false;
  }
  const int64_t imageBytes = int64_t(MP_NN_GetImageWidth()) * MP_NN_GetImageHeight() * 6;
  const int64_t weightBytes = network ? int64_t(MP_NN_GetWeightCount()) * 4 : 0;
  const int64_t expected = (d.disableImageSaving ? 0 : 2 * imageBytes) + weightBytes;
  bool ok = f.size() == expected;
  if (ok && !d.disableImageSaving) {
    ok = ReadExactly(f, MP_NN_GetTrainSourceImage(), imageBytes) &&
         ReadExactly(f, MP_NN_GetTrainDestImage(), imageBytes);
  }
  if (ok && network) {
    ok = ReadExactly(f, MP_NN_GetWeights1(), int64_t(MP_NN_GetWeightCount1()) * 4) &&
         ReadExactly(f, MP_NN_GetWeights2(), int64_t(MP_NN_GetWeightCount2()) * 4) &&
         ReadExactly(f, MP_NN_GetWeights3(), int64_t(MP_NN_GetWeightCount3()) * 4) &&
         ReadExactly(f, MP_NN_GetWeights4(), int64_t(MP_NN_GetWeightCount4()) * 4);
  }
  if (!ok) {
    Refuse();
    SetError(error, QStringLiteral("The network data file %1 has %2 bytes; %3 were expected.")
                        .arg(dataPath)
                        .arg(f.size())
                        .arg(expected));
    return false;
  }
  return true;
}

bool MP_NN_ExportToPath(const QString& given, bool disableImageSaving, QString* error) {
  if (given.isEmpty()) return true;
  const SNeuralNetwork& n = g_NN;
  if (n.sx <= 0 && n.sy <= 0 && n.dx <= 0 && n.dy <= 0 && !n.trainsource && !n.traindest) return true;
  QString path = given;
  if (!path.endsWith(QStringLiteral(".xai")) && !path.endsWith(QStringLiteral(".ai")))
    path += QStringLiteral(".xai");
  // The description and the data are committed as one: the data goes into a
  // file of a new generation, and the description that names it is the
  // commit. Until then the previous description and data file open as they
  // were; afterwards the data file takes its usual name.
  const QString dataPath = MP_NN_DataPathFor(path);
  const qint64 named = NamedDataGeneration(path);
  RemoveUnnamedGenerations(dataPath, named);
  qint64 generation = named + 1;
  while (QFileInfo::exists(GenerationFile(dataPath, generation))) ++generation;
  const QString newData = GenerationFile(dataPath, generation);
  const QByteArray description = SettingsFileBytes([&](QSettings& s) {
    s.setValue(QStringLiteral("sx"), MP_NN_GetSx());
    s.setValue(QStringLiteral("sy"), MP_NN_GetSy());
    s.setValue(QStringLiteral("dx"), MP_NN_GetDx());
    s.setValue(QStringLiteral("dy"), MP_NN_GetDy());
    s.setValue(QStringLiteral("sp"), MP_NN_GetSp());
    s.setValue(QStringLiteral("s1"), MP_NN_GetS1());
    s.setValue(QStringLiteral("s2"), MP_NN_GetS2());
    s.setValue(QStringLiteral("s3"), MP_NN_GetS3());
    s.setValue(QStringLiteral("s4"), MP_NN_GetS4());
    s.setValue(QStringLiteral("se"), MP_NN_GetSe());
    s.setValue(QStringLiteral("sourcechannel"), MP_NN_GetSourceChannel());
    s.setValue(QStringLiteral("destchannel"), MP_NN_GetDestChannel());
    s.setValue(QStringLiteral("error"), MP_NN_GetError());
    s.setValue(QStringLiteral("error_overfit"), MP_NN_GetErrorOverfit());
    s.setValue(QStringLiteral("error_overfit_last"), MP_NN_GetErrorOverfitLast());
    s.setValue(QStringLiteral("error_overfit_last2"), MP_NN_GetErrorOverfitLast2());
    s.setValue(QStringLiteral("time"), MP_NN_GetTime());
    s.setValue(QStringLiteral("iter"), MP_NN_GetIter());
    s.setValue(QStringLiteral("step"), MP_NN_GetStep());
    s.setValue(QStringLiteral("subdivide"), MP_NN_GetSubdivide());
    s.setValue(QStringLiteral("eta"), MP_NN_GetEta());
    s.setValue(QStringLiteral("position"), MP_NN_GetPosition());
    s.setValue(QStringLiteral("gridsize"), MP_NN_GetGridSize());
    s.setValue(QStringLiteral("fourier"), MP_NN_GetFourier());
    s.setValue(QStringLiteral("averages"), MP_NN_GetAverages());
    s.setValue(QStringLiteral("extended"), MP_NN_GetExtended());
    s.setValue(QStringLiteral("permutation"), MP_NN_GetPermutation());
    s.setValue(QStringLiteral("contrast"), MP_NN_GetContrast());
    s.setValue(QStringLiteral("convolutionblur"), qulonglong(MP_NN_GetConvolutionBlur()));
    s.setValue(QStringLiteral("convolutionblurchannel"), MP_NN_GetConvolutionBlurChannel());
    s.setValue(QStringLiteral("imagewidth"), MP_NN_GetImageWidth());
    s.setValue(QStringLiteral("imageheight"), MP_NN_GetImageHeight());
    s.setValue(QStringLiteral("traingridsizew"), MP_NN_GetTrainGridSizeW());
    s.setValue(QStringLiteral("traingridsizeh"), MP_NN_GetTrainGridSizeH());
    s.setValue(QStringLiteral("disableImageSaving"), disableImageSaving);
    s.setValue(QLatin1String(kDataGenerationKey), generation);
  });
  if (description.isNull()) {
    SetError(error, QStringLiteral("The network description %1 cannot be written.").arg(path));
    return false;
  }
  {
    CFileCommit f(newData);
    const int64_t imageBytes = int64_t(n.imagewidth) * n.imageheight * 6;
    auto put = [&](const void* p, int64_t bytes) { return !p || bytes <= 0 || f.write(p, bytes); };
    bool ok = f.open();
    if (!disableImageSaving) ok = ok && put(n.trainsource, imageBytes) && put(n.traindest, imageBytes);
    ok = ok && put(n.W[0], int64_t(MP_NN_GetWeightCount1()) * 4) &&
         put(n.W[1], int64_t(MP_NN_GetWeightCount2()) * 4) && put(n.W[2], int64_t(MP_NN_GetWeightCount3()) * 4) &&
         put(n.W[3], int64_t(MP_NN_GetWeightCount4()) * 4) && f.commit();
    if (!ok) {
      SetError(error,
               QStringLiteral("The network data file %1 cannot be written (%2).").arg(dataPath, f.errorString()));
      return false;
    }
  }
  QString why;
  if (!CommitFile(path, description, &why)) {
    QFile::remove(newData);
    SetError(error, QStringLiteral("The network description %1 cannot be written (%2).").arg(path, why));
    return false;
  }
  // Committed. A failed rename here leaves the data in the file the
  // description names, which is read from there.
  if (std::rename(QFile::encodeName(newData).constData(), QFile::encodeName(dataPath).constData()) == 0)
    RemoveUnnamedGenerations(dataPath, generation);
  return true;
}

bool MP_NN_ImportToAIBuffer(const QString& given, int idx, QString* error) {
  if (given.isEmpty()) return true;
  if (idx < 0 || idx >= MP_AI_SLOTS) {
    SetError(error, QStringLiteral("Model slot %1 does not exist.").arg(idx));
    return false;
  }
  QString path = given;
  if (!QFileInfo::exists(path)) {
    path.replace(QStringLiteral(".ai"), QStringLiteral(".aix"));
    if (!QFileInfo::exists(path)) {
      SetError(error, QStringLiteral("The model file %1 does not exist.").arg(given));
      return false;
    }
  }
  const Description d = Read(path);
  auto refuse = [&](const QString& text) {
    MP_UI_ReleaseAIBuffer(idx);
    SetError(error, text.arg(path));
    return false;
  };
  const MP_NNConfig c{d.sx,
                      d.sy,
                      d.sourcechannel,
                      d.dx,
                      d.dy,
                      d.destchannel,
                      d.s1,
                      d.s2,
                      d.s3,
                      d.s4,
                      d.se,
                      d.position,
                      d.fourier,
                      d.gridsize,
                      d.averages,
                      d.extended,
                      d.convolutionblur,
                      d.convolutionblurchannel};
  if (!GeometryIsSane(d) || !MP_NN_ConfigIsValid(c, true))
    return refuse(QStringLiteral("The model %1 has layer sizes that do not fit its inputs."));
  if (d.imagewidth < 0 || d.imageheight < 0)
    return refuse(QStringLiteral("The model %1 declares a negative image size."));
  if (MP_UI_AllocAIBuffer(idx, d.sx, d.sy, d.sourcechannel, d.dx, d.dy, d.destchannel, d.s1, d.s2, d.s3, d.s4,
                          d.se, d.position, d.fourier, d.gridsize, d.averages, d.extended, d.convolutionblur,
                          d.convolutionblurchannel) != 0 ||
      !MP_UI_IsAIBufferLoaded(idx))
    return refuse(QStringLiteral("Not enough memory for the model %1."));
  const QString dataPath = DataFileOf(path);
  QFile f(dataPath);
  if (!f.open(QIODevice::ReadOnly)) return refuse(QStringLiteral("The data file of the model %1 cannot be read."));
  const int64_t skip = d.disableImageSaving ? 0 : int64_t(d.imagewidth) * int64_t(d.imageheight) * 12;
  const int64_t counts[4] = {(int64_t(d.s1) + 1) * d.s2, (int64_t(d.s2) + 1) * d.s3, (int64_t(d.s3) + 1) * d.s4,
                             (int64_t(d.s4) + 1) * d.se};
  const int64_t expected = skip + Weights(d.s1, d.s2, d.s3, d.s4, d.se) * 4;
  if (f.size() != expected || !f.seek(skip))
    return refuse(QStringLiteral("The data file of the model %1 has the wrong length."));
  float* W[4] = {MP_UI_GetAIBufferWeights1(idx), MP_UI_GetAIBufferWeights2(idx), MP_UI_GetAIBufferWeights3(idx),
                 MP_UI_GetAIBufferWeights4(idx)};
  for (int k = 0; k < 4; ++k)
    if (!ReadExactly(f, W[k], counts[k] * 4))
      return refuse(QStringLiteral("The data file of the model %1 cannot be read."));
  return true;
}
