#include "plugin_host.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace {

CTestHost* g_host = nullptr;

struct SBlock {
  int32_t size;
  int32_t locks;
  std::vector<char> bytes;
};

host::Handle NewHandle(int32_t size) {
  if (size < 0) return nullptr;
  auto* b = new SBlock{size, 0, std::vector<char>(size_t(size), '\x5A')};  // not zeroed: Init must set fields
  if (g_host) ++g_host->liveHandles;
  return reinterpret_cast<host::Handle>(b);
}
void DisposeHandle(host::Handle h) {
  if (!h) return;
  delete reinterpret_cast<SBlock*>(h);
  if (g_host) --g_host->liveHandles;
}
int32_t GetSize(host::Handle h) { return h ? reinterpret_cast<SBlock*>(h)->size : 0; }
host::OSErr SetSize(host::Handle h, int32_t size) {
  if (!h || size < 0) return -1;
  auto* b = reinterpret_cast<SBlock*>(h);
  b->bytes.resize(size_t(size));
  b->size = size;
  return 0;
}
char* Lock(host::Handle h, host::Boolean) {
  if (!h) return nullptr;
  auto* b = reinterpret_cast<SBlock*>(h);
  if (b->locks++ == 0 && g_host) ++g_host->lockedHandles;
  return b->bytes.data();
}
void Unlock(host::Handle h) {
  if (!h) return;
  auto* b = reinterpret_cast<SBlock*>(h);
  if (b->locks > 0 && --b->locks == 0 && g_host) --g_host->lockedHandles;
}

}  // namespace

CTestHost::CTestHost(const std::string& library) {
  m_library = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!m_library) {
    const char* e = dlerror();
    m_error = e ? e : "dlopen failed";
  } else {
    m_entry = reinterpret_cast<host::PluginMainProc>(dlsym(m_library, "PluginMain"));
    if (!m_entry) m_error = "no PluginMain";
  }
  m_procs = {1, 8, &NewHandle, &DisposeHandle, &GetSize, &SetSize, &Lock, &Unlock};
  g_host = this;
}

CTestHost::~CTestHost() {
  // The object's block outlives every call; the host frees it at the end.
  if (data && hostHandleProcs) DisposeHandle(reinterpret_cast<host::Handle>(data));
  else if (data) std::free(reinterpret_cast<void*>(data));  // the plug-in's own block (malloc)
  if (m_library) dlclose(m_library);
  if (g_host == this) g_host = nullptr;
}

void CTestHost::SetImage(int16_t mode, int16_t depth, int32_t width, int32_t height, int16_t planes,
                         std::vector<double> samples, int16_t layerPlanes) {
  m_width = width;
  m_height = height;
  m_planes = planes;
  m_samples = std::move(samples);
  record.imageMode = mode;
  record.depth = depth;
  record.planes = planes;
  record.outLayerPlanes = layerPlanes < 0 ? planes : layerPlanes;
  record.imageSize = {static_cast<int16_t>(height > 32767 ? 32767 : height),
                      static_cast<int16_t>(width > 32767 ? 32767 : width)};
  big.imageSize32 = {height, width};
  record.bufferSpace = 12345;
}

host::SRect32 CTestHost::CurrentRect() const {
  if (bigDocument && big.PluginUsing32BitCoordinates) return big.inRect32;
  return {record.inRect.top, record.inRect.left, record.inRect.bottom, record.inRect.right};
}

host::OSErr CTestHost::AdvanceState() { return g_host ? g_host->Serve() : -1; }

host::Boolean CTestHost::Abort() {
  if (!g_host) return 0;
  ++g_host->abortChecks;
  return g_host->abortAfter > 0 && g_host->abortChecks >= g_host->abortAfter;
}

host::OSErr CTestHost::Serve() {
  const host::SRect32 r = CurrentRect();
  requests.push_back({r.top, r.left, r.bottom, r.right, record.inLoPlane, record.inHiPlane});
  if (advanceError) return advanceError;
  // The output request must match the input one; the host checks both.
  if (bigDocument && big.PluginUsing32BitCoordinates) {
    const host::SRect32 o = big.outRect32;
    if (o.top != r.top || o.left != r.left || o.bottom != r.bottom || o.right != r.right) return -2;
  }
  if (r.top < 0 || r.left < 0 || r.bottom > m_height || r.right > m_width || r.top >= r.bottom ||
      r.left >= r.right || record.inLoPlane < 0 || record.inHiPlane >= m_planes ||
      record.inLoPlane > record.inHiPlane)
    return -1;
  const int bytes = record.depth / 8;
  const int planes = record.inHiPlane - record.inLoPlane + 1;
  const int32_t rowBytes = (r.right - r.left) * planes * bytes;
  m_buffer.assign(size_t(rowBytes) * size_t(r.bottom - r.top), 0);
  unsigned char* out = m_buffer.data();
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x)
      for (int p = record.inLoPlane; p <= record.inHiPlane; ++p) {
        const double v = m_samples[(size_t(y) * size_t(m_width) + size_t(x)) * size_t(m_planes) + size_t(p)];
        if (bytes == 1) {
          *out++ = static_cast<unsigned char>(v);
        } else if (bytes == 2) {
          const auto s = static_cast<uint16_t>(v);
          std::memcpy(out, &s, 2);
          out += 2;
        } else {
          const auto f = static_cast<float>(v);
          std::memcpy(out, &f, 4);
          out += 4;
        }
      }
  record.inData = m_buffer.data();
  record.inRowBytes = rowBytes;
  return 0;
}

int16_t CTestHost::Call(int16_t selector) {
  g_host = this;
  record.abortProc = &CTestHost::Abort;
  record.advanceState = offerAdvance ? &CTestHost::AdvanceState : nullptr;
  record.handleProcs = hostHandleProcs ? &m_procs : nullptr;
  record.bigDocumentData = bigDocument ? &big : nullptr;
  int16_t result = 0x5555;
  m_entry(selector, &record, &data, &result);
  return result;
}

bool CTestHost::NullCallsLeaveResult() {
  int16_t result = 0x5555;
  intptr_t d = 0;
  m_entry(host::kSelectorParameters, nullptr, &d, &result);
  m_entry(host::kSelectorParameters, &record, nullptr, &result);
  m_entry(host::kSelectorParameters, &record, &d, nullptr);
  return result == 0x5555 && d == 0;
}

int16_t CTestHost::About(bool withWindow) {
  host::SPlatformData platform{0x1234};
  host::SAboutRecord about{withWindow ? &platform : nullptr};
  int16_t result = 0x5555;
  m_entry(host::kSelectorAbout, &about, &data, &result);
  return result;
}

int16_t CTestHost::Run() {
  lastResults[0] = Call(host::kSelectorPrepare);
  if (lastResults[0] != 0) return lastResults[0];
  lastResults[1] = Call(host::kSelectorStart);
  lastResults[2] = Call(host::kSelectorFinish);
  return lastResults[1] != 0 ? lastResults[1] : lastResults[2];
}
