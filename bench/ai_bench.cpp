// The network engine against the same networks in PyTorch and numpy:
//  - applying plain patch networks of about 200, 5,000 and 100,000 weights
//    to a 12 MP image (output MP/s and GMAC/s), and PyTorch on the CPU with
//    the same thread count and the same weights, input and output rule;
//  - training error evaluations per second over the grid samples of a
//    training pair, and numpy evaluating the same samples.
// The peer runs as /usr/bin/python3 with an argument list (QProcess) and is
// skipped when python3 with torch is missing. Each peer run reports how far
// its result lies from ours (max_diff in levels, error_diff).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "bench_support.h"
#include "core/taskpool.h"
#include "network/nn_apply.h"
#include "network/nn_eval.h"
#include "network/nn_model.h"
#include "network/nn_train.h"

namespace {

// 12 MP; VEXO_AI_BENCH_ROWS=n runs the top n rows only (the figures are
// rates, so a shorter run on a loaded machine gives the same ratio).
constexpr int kW = 4000, kFullH = 3000;
const int kH = [] {
  const char* e = std::getenv("VEXO_AI_BENCH_ROWS");
  const int n = e ? std::atoi(e) : 0;
  return n > 0 && n < kFullH ? n : kFullH;
}();
const double kMP = double(kW) * kH / 1e6;
constexpr int kTrainW = 1000, kTrainH = 750, kTrainStep = 100;
const char* const kPython = "/usr/bin/python3";

// Plain colour networks: a patch x patch source patch in, one pixel out.
struct Net {
  int patch, s2, s3, s4;
};
constexpr Net kNets[] = {{3, 5, 5, 5}, {5, 40, 30, 20}, {7, 240, 180, 120}};

void Configure(const Net& n) {
  MP_NN_Reset();
  MP_NN_Configure(n.patch, n.patch, 1, 1, kTrainStep, 1, 3, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                  n.patch * n.patch * 3, n.s2, n.s3, n.s4, 3, 11);
  MP_NN_RandomizeWeights();
}

// Multiply-adds of one evaluation: the weights without the biases.
double Macs(const Net& n) {
  const int s[5] = {n.patch * n.patch * 3, n.s2, n.s3, n.s4, 3};
  double m = 0;
  for (int k = 0; k < 4; ++k) m += double(s[k]) * s[k + 1];
  return m;
}

// The picture: the top-left part of the 24 MP test picture.
const std::vector<uint16_t>& Picture12MP() {
  static const std::vector<uint16_t> im = [] {
    const std::vector<uint16_t>& big = bench::Picture24MP();
    std::vector<uint16_t> v(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
      std::memcpy(&v[size_t(y) * kW * 3], &big[size_t(y) * bench::kPictureWidth * 3], size_t(kW) * 6);
    return v;
  }();
  return im;
}

int Apply(const uint16_t* src, uint16_t* dst, int w, int h) {
  return MP_NN_Apply(src, dst, w, h, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1, 1, 1, MP_NN_GetWeights1(),
                     MP_NN_GetWeights2(), MP_NN_GetWeights3(), MP_NN_GetWeights4(), MP_NN_GetSx(), MP_NN_GetSy(),
                     3, 1, 1, 3, MP_NN_GetS1(), MP_NN_GetS2(), MP_NN_GetS3(), MP_NN_GetS4(), MP_NN_GetSe(), 0, 0,
                     0, 0, 0, 0, 1, -1, 0, 1);
}

// --- The peer ----------------------------------------------------------------

// One program for both peers. argv: mode dir threads patch s2 s3 s4 [w h]
// Mode "apply": the image (h x w x 3 uint16) through the network with the
// inputs clamped at the border, outputs clamped to 0..1 and truncated to
// 16 bit. Mode "error": the training error of the samples X, T, as often as
// fits in a second. Prints the seconds of the work (loading excluded).
const char* const kPeer = R"PY(
import sys, time, numpy as np
mode, d = sys.argv[1], sys.argv[2]
threads, patch, s2, s3, s4 = map(int, sys.argv[3:8])
n = [patch * patch * 3, s2, s3, s4, 3]
def layers():
    out = []
    for k in range(4):
        a = np.fromfile(f"{d}/w{k + 1}.f32", dtype=np.float32)
        w = a[: n[k + 1] * n[k]].reshape(n[k + 1], n[k])
        out.append((w, a[n[k + 1] * n[k]:]))
    return out
if mode == "apply":
    import torch
    torch.set_num_threads(threads)
    W, H = int(sys.argv[8]), int(sys.argv[9])
    img = np.fromfile(f"{d}/in.u16", dtype=np.uint16).reshape(H, W, 3)
    L = layers()
    # Our inputs run over patch rows, columns, then channels; unfold gives
    # channels, rows, columns: reorder the first layer's columns to match.
    w1 = L[0][0].reshape(n[1], patch, patch, 3).transpose(0, 3, 1, 2).reshape(n[1], -1)
    T = [(torch.from_numpy(np.ascontiguousarray(w1)), torch.from_numpy(L[0][1].copy()))]
    T += [(torch.from_numpy(w.copy()), torch.from_numpy(b.copy())) for w, b in L[1:]]
    r = patch // 2
    out = np.empty((H, W, 3), dtype=np.uint16)
    t0 = time.perf_counter()
    with torch.no_grad():
        x = torch.from_numpy(img.astype(np.int32)).permute(2, 0, 1).unsqueeze(0).float() / 65535.0
        x = torch.nn.functional.pad(x, (r, r, r, r), mode="replicate")
        band = 64
        for y0 in range(0, H, band):
            y1 = min(H, y0 + band)
            cols = torch.nn.functional.unfold(x[:, :, y0:y1 + 2 * r, :], patch)[0].t()
            a = cols
            for w, b in T:
                a = torch.sigmoid(0.5 * torch.addmm(b, a, w.t()))
            o = (a.clamp(0, 1) * 65535.0).to(torch.int32)
            out[y0:y1] = o.reshape(y1 - y0, W, 3).numpy().astype(np.uint16)
    print(time.perf_counter() - t0)
    out.tofile(f"{d}/out.u16")
else:
    X = np.fromfile(f"{d}/x.f32", dtype=np.float32).reshape(-1, n[0])
    Tg = np.fromfile(f"{d}/t.f32", dtype=np.float32).reshape(-1, 3)
    grid = int(sys.argv[8])
    L = layers()
    def error():
        a = X
        for w, b in L:
            a = 1.0 / (1.0 + np.exp(-0.5 * (a @ w.T + b)))
        return float(((Tg - a) ** 2).sum() / grid / 3)
    e = error()
    count, t0 = 0, time.perf_counter()
    while True:
        error()
        count += 1
        t = time.perf_counter() - t0
        if t > 1.0:
            break
    print(t / count, e)
)PY";

bool PeerAvailable() {
  static const bool ok = [] {
    if (!QFileInfo::exists(kPython)) return false;
    QProcess p;
    p.start(kPython, {"-c", "import torch, numpy"});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }();
  return ok;
}

// Runs the peer; its printed values, empty when it failed.
std::vector<double> RunPeer(const QStringList& args, int threads) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* k : {"OMP_NUM_THREADS", "OPENBLAS_NUM_THREADS", "MKL_NUM_THREADS"})
    env.insert(k, QString::number(threads));
  p.setProcessEnvironment(env);
  p.start(kPython, QStringList{"-c", kPeer} + args);
  if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  std::vector<double> v;
  for (const QString& s : QString::fromUtf8(p.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts))
    v.push_back(s.trimmed().toDouble());
  return v;
}

bool WriteFile(const QString& path, const void* data, size_t bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(static_cast<const char*>(data), qint64(bytes)) == qint64(bytes);
}

bool WriteWeights(const QString& dir) {
  const float* W[4] = {MP_NN_GetWeights1(), MP_NN_GetWeights2(), MP_NN_GetWeights3(), MP_NN_GetWeights4()};
  const int s[5] = {MP_NN_GetS1(), MP_NN_GetS2(), MP_NN_GetS3(), MP_NN_GetS4(), MP_NN_GetSe()};
  for (int k = 0; k < 4; ++k)
    if (!WriteFile(dir + QString("/w%1.f32").arg(k + 1), W[k],
                   size_t(s[k + 1]) * size_t(s[k] + 1) * sizeof(float)))
      return false;
  return true;
}

QStringList NetArgs(const char* mode, const QString& dir, int threads, const Net& n) {
  return {mode,
          dir,
          QString::number(threads),
          QString::number(n.patch),
          QString::number(n.s2),
          QString::number(n.s3),
          QString::number(n.s4)};
}

void ApplyCounters(benchmark::State& state, const Net& n, double seconds) {
  const double perRun = seconds / double(state.iterations());
  state.counters["weights"] = double(MP_NN_GetWeightCount());
  state.counters["MP_per_s"] = kMP / perRun;
  state.counters["GMAC_per_s"] = kMP * 1e6 * Macs(n) / perRun / 1e9;
}

// --- Application ---------------------------------------------------------------

void BM_NNApply(benchmark::State& state) {
  const Net& n = kNets[state.range(0)];
  Configure(n);
  const std::vector<uint16_t>& src = Picture12MP();
  std::vector<uint16_t> dst(src.size());
  double ms = 0;
  for (auto _ : state)
    ms += bench::TimeMs([&] { benchmark::DoNotOptimize(Apply(src.data(), dst.data(), kW, kH)); });
  ApplyCounters(state, n, ms / 1000.0);
  state.counters["threads"] = MP_UI_GetIdealThreadCount();
}

void BM_TorchApply(benchmark::State& state) {
  if (!PeerAvailable()) {
    state.SkipWithError("python3 with torch not found");
    return;
  }
  const Net& n = kNets[state.range(0)];
  Configure(n);
  const std::vector<uint16_t>& src = Picture12MP();
  QTemporaryDir dir;
  if (!WriteWeights(dir.path()) || !WriteFile(dir.path() + "/in.u16", src.data(), src.size() * 2)) {
    state.SkipWithError("cannot write the peer's input");
    return;
  }
  const int threads = MP_UI_GetIdealThreadCount();
  QStringList args = NetArgs("apply", dir.path(), threads, n);
  args << QString::number(kW) << QString::number(kH);
  double seconds = 0;
  for (auto _ : state) {
    const std::vector<double> v = RunPeer(args, threads);
    if (v.empty()) {
      state.SkipWithError("the peer failed");
      return;
    }
    seconds += v[0];
  }
  ApplyCounters(state, n, seconds);
  // How far the peer's image lies from ours.
  std::vector<uint16_t> ours(src.size()), theirs(src.size());
  Apply(src.data(), ours.data(), kW, kH);
  QFile f(dir.path() + "/out.u16");
  if (f.open(QIODevice::ReadOnly) &&
      f.read(reinterpret_cast<char*>(theirs.data()), qint64(theirs.size() * 2)) == qint64(theirs.size() * 2)) {
    int worst = 0;
    for (size_t i = 0; i < ours.size(); ++i) worst = std::max(worst, std::abs(int(ours[i]) - int(theirs[i])));
    state.counters["max_diff"] = worst;
  }
}

// --- Training error ------------------------------------------------------------

struct Pair {
  std::vector<uint16_t> source, target;
};
const Pair& TrainingPair() {
  static const Pair p = [] {
    Pair q;
    const std::vector<uint16_t>& big = bench::Picture24MP();
    q.source.resize(size_t(kTrainW) * kTrainH * 3);
    for (int y = 0; y < kTrainH; ++y)
      std::memcpy(&q.source[size_t(y) * kTrainW * 3], &big[size_t(y) * bench::kPictureWidth * 3],
                  size_t(kTrainW) * 6);
    q.target.resize(q.source.size());
    for (size_t i = 0; i < q.source.size(); i += 3) {  // the channels rotated
      q.target[i] = q.source[i + 1];
      q.target[i + 1] = q.source[i + 2];
      q.target[i + 2] = q.source[i];
    }
    return q;
  }();
  return p;
}

void BM_NNTrainError(benchmark::State& state) {
  const Net& n = kNets[state.range(0)];
  Configure(n);
  const Pair& p = TrainingPair();
  const int jobs = MP_UI_GetIdealThreadCount();
  // One evaluation before the timing, as the peer does.
  float e = MP_NN_EvalError(p.source.data(), p.target.data(), kTrainW, kTrainH, MP_NN_GetWeights1(),
                            MP_NN_GetWeights2(), MP_NN_GetWeights3(), MP_NN_GetWeights4(), kTrainStep, jobs, 0);
  double ms = 0;
  for (auto _ : state)
    ms += bench::TimeMs([&] {
      e = MP_NN_EvalError(p.source.data(), p.target.data(), kTrainW, kTrainH, MP_NN_GetWeights1(),
                          MP_NN_GetWeights2(), MP_NN_GetWeights3(), MP_NN_GetWeights4(), kTrainStep, jobs, 0);
    });
  state.counters["evals_per_s"] = double(state.iterations()) / (ms / 1000.0);
  state.counters["error"] = e;
}

// The training set's samples as the error evaluation takes them: the grid
// points of even index, their input vectors and targets; `grid` the number
// of all grid points (the error's divisor).
int TrainingSamples(std::vector<float>& X, std::vector<float>& T) {
  const SNeuralNetwork& n = g_NN;
  const Pair& p = TrainingPair();
  const int W = kTrainW, H = kTrainH;
  const int xs = std::max(1, std::min(W, W / kTrainStep)), ys = std::max(1, std::min(H, H / kTrainStep));
  std::vector<int> rows, cols;
  for (int y = n.sy / 2; y < H - ys - 2; y += ys) rows.push_back(y);
  for (int x = n.sx / 2; x < W - xs - 2; x += xs) cols.push_back(x);
  std::vector<float> in(size_t(n.sizes.s1));
  int c = 0;
  for (int y : rows)
    for (int x : cols) {
      if ((c++ & 1) != 0) continue;
      MP_nn::LaneWriter w{in.data(), 1, 0, false, false};
      MP_nn::BuildInputs(w, n, p.source.data(), W, H, x, y, 0, 0, 0.5f);
      X.insert(X.end(), in.begin(), in.end());
      for (int k = 0; k < 3; ++k) T.push_back(float(p.target[(size_t(y) * W + x) * 3 + k]) * MP_nn::kK);
    }
  return int(rows.size() * cols.size());
}

void BM_NumpyTrainError(benchmark::State& state) {
  if (!PeerAvailable()) {
    state.SkipWithError("python3 with numpy not found");
    return;
  }
  const Net& n = kNets[state.range(0)];
  Configure(n);
  std::vector<float> X, T;
  const int grid = TrainingSamples(X, T);
  QTemporaryDir dir;
  if (!WriteWeights(dir.path()) || !WriteFile(dir.path() + "/x.f32", X.data(), X.size() * 4) ||
      !WriteFile(dir.path() + "/t.f32", T.data(), T.size() * 4)) {
    state.SkipWithError("cannot write the peer's input");
    return;
  }
  const int threads = MP_UI_GetIdealThreadCount();
  QStringList args = NetArgs("error", dir.path(), threads, n);
  args << QString::number(grid);
  double perEval = 0, error = 0;
  for (auto _ : state) {
    const std::vector<double> v = RunPeer(args, threads);
    if (v.size() < 2) {
      state.SkipWithError("the peer failed");
      return;
    }
    perEval += v[0];
    error = v[1];
  }
  state.counters["evals_per_s"] = double(state.iterations()) / perEval;
  const Pair& p = TrainingPair();
  const float ours =
      MP_NN_EvalError(p.source.data(), p.target.data(), kTrainW, kTrainH, MP_NN_GetWeights1(), MP_NN_GetWeights2(),
                      MP_NN_GetWeights3(), MP_NN_GetWeights4(), kTrainStep, threads, 0);
  state.counters["error_diff"] = std::fabs(error - double(ours));
}

// Ours and the peer side by side for every network.
void Nets(benchmark::internal::Benchmark* b) {
  for (int i = 0; i < int(std::size(kNets)); ++i) b->Arg(i);
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}
BENCHMARK(BM_NNApply)->Apply(Nets);
BENCHMARK(BM_TorchApply)->Apply(Nets);
void TrainNets(benchmark::internal::Benchmark* b) {
  for (int i = 0; i < int(std::size(kNets)); ++i) b->Arg(i);
  // About a second of evaluations, as long as the peer repeats its own.
  b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
}
BENCHMARK(BM_NNTrainError)->Apply(TrainNets);
BENCHMARK(BM_NumpyTrainError)->Apply(Nets);

}  // namespace

int main(int argc, char** argv) { return bench::MainWithEngine(argc, argv); }
