// The entry point, the selector dispatch, the plug-in object in the host's
// data handle and the error protocol.
#include "filter_plugin.h"

#include <cstring>
#include <new>

#include "platform.h"

namespace {

// Per-call state: reset at the start and the end of every call.
struct SCallState {
  CFilterPlugin* object = nullptr;
  bool locked = false;
  bool hostProcs = false;  // the handle came from the host's procedures
};
SCallState g_call;

bool HostProcsUsable(const host::SHandleProcs* procs) {
  return procs && procs->version == 1 && procs->numProcs >= 8 && procs->newProc && procs->disposeProc &&
         procs->getSizeProc && procs->setSizeProc && procs->lockProc && procs->unlockProc;
}

char* LockHandle(host::Handle h, const host::SHandleProcs* procs) {
  return HostProcsUsable(procs) ? procs->lockProc(h, 1) : platform::LockMemoryBlock(h);
}

void UnlockHandle(host::Handle h, const host::SHandleProcs* procs) {
  if (HostProcsUsable(procs)) procs->unlockProc(h);
  else platform::UnlockMemoryBlock(h);
}

// After an escaped error: nothing of the failed Start stays open.
void CleanUpAfterError() {
  CFilterPlugin* object = g_call.object;
  if (!object) return;
  if (object->exportFile >= 0) {
    platform::CloseFile(object->exportFile);
    object->exportFile = -1;
  }
  object->DeleteConverter();
  object->ClearRequest();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void PluginMain(int16_t selector, void* parameters,
                                                                  intptr_t* data, int16_t* result) {
  CFilterPlugin::Dispatch(selector, parameters, data, result);
}

void CFilterPlugin::Dispatch(int16_t selector, void* parameters, intptr_t* data, int16_t* result) {
  if (!parameters || !data || !result) return;
  g_call = SCallState();
  auto* record = static_cast<host::SFilterRecord*>(parameters);
  try {
    if (selector == host::kSelectorAbout) {
      *result = DoAbout(static_cast<host::SAboutRecord*>(parameters));
    } else {
      CFilterPlugin* object = Attach(result, record, record->handleProcs, data);
      if (!object) {
        *result = kErrMemory;
      } else {
        switch (selector) {
          case host::kSelectorPrepare: object->DoPrepare(); break;
          case host::kSelectorStart: object->DoStart(); break;
          case host::kSelectorContinue:
          case host::kSelectorFinish: object->DoFinish(); break;
          default: break;
        }
      }
    }
  } catch (const EError& e) {
    CleanUpAfterError();
    *result = e.code;
  } catch (...) {
    // Out of memory inside text handling: no exception may reach the host.
    CleanUpAfterError();
    *result = kErrMemory;
  }
  if (g_call.locked && *data != 0) UnlockHandle(reinterpret_cast<host::Handle>(*data), record->handleProcs);
  g_call = SCallState();
}

CFilterPlugin* CFilterPlugin::Attach(int16_t* result, host::SFilterRecord* record, host::SHandleProcs* procs,
                                     intptr_t* data) {
  if (!result || !record || !data) throw EError(kErrArgument);
  CFilterPlugin* object = nullptr;
  if (*data != 0) {
    auto* h = reinterpret_cast<host::Handle>(*data);
    object = reinterpret_cast<CFilterPlugin*>(LockHandle(h, procs));
    if (!object) return nullptr;
  } else {
    const bool fromHost = HostProcsUsable(procs);
    const int32_t size = static_cast<int32_t>(sizeof(CFilterPlugin));
    host::Handle h = fromHost ? procs->newProc(size) : platform::NewMemoryBlock(size);
    if (!h) return nullptr;
    object = reinterpret_cast<CFilterPlugin*>(LockHandle(h, procs));
    if (!object) {
      if (fromHost) procs->disposeProc(h);
      else platform::DisposeMemoryBlock(h);
      return nullptr;
    }
    object = new (object) CFilterPlugin;
    Init(object);
    *data = reinterpret_cast<intptr_t>(h);
  }
  object->result = result;
  object->filterRecord = record;
  *result = kErrNone;
  g_call.object = object;
  g_call.locked = true;
  return object;
}

void CFilterPlugin::Init(CFilterPlugin* object) {
  if (!object) throw EError(kErrArgument);
  object->mode = 1;
  object->exportFile = -1;
  object->converter = nullptr;
  object->exportPath[0] = '\0';
  object->handOverPath[0] = '\0';
}

void CFilterPlugin::CheckObject() const {
  if (!result || !filterRecord) throw EError(kErrArgument);
}

bool CFilterPlugin::RecordError(int16_t code) {
  if (code == kErrNone) return true;
  if (result && *result == kErrNone) *result = code;
  return false;
}

bool CFilterPlugin::Uses32BitCoordinates() const {
  return filterRecord->bigDocumentData && filterRecord->bigDocumentData->PluginUsing32BitCoordinates != 0;
}

host::SPoint32 CFilterPlugin::ImageSize() const {
  host::SPoint32 size;
  if (Uses32BitCoordinates()) size = filterRecord->bigDocumentData->imageSize32;
  else size = {filterRecord->imageSize.v, filterRecord->imageSize.h};
  if (size.v < 0) size.v = 0;
  if (size.h < 0) size.h = 0;
  return size;
}

void CFilterPlugin::SetRects(const SFetchRect* rect) {
  const SFetchRect r = rect ? *rect : SFetchRect{0, 0, 0, 0, 0, 0};
  host::SFilterRecord& f = *filterRecord;
  if (Uses32BitCoordinates()) {
    const host::SRect32 r32{r.top, r.left, r.bottom, r.right};
    f.bigDocumentData->inRect32 = r32;
    f.bigDocumentData->outRect32 = r32;
    if (!rect) f.bigDocumentData->maskRect32 = r32;
  } else {
    auto clamp16 = [](int32_t v) { return static_cast<int16_t>(v > 32767 ? 32767 : v < -32768 ? -32768 : v); };
    const host::SRect16 r16{clamp16(r.top), clamp16(r.left), clamp16(r.bottom), clamp16(r.right)};
    f.inRect = r16;
    f.outRect = r16;
    if (!rect) f.maskRect = r16;
  }
}

int16_t CFilterPlugin::ClearRequest() {
  if (!filterRecord) return kErrParameter;
  SetRects(nullptr);
  return kErrNone;
}

int16_t CFilterPlugin::DoPrepare() {
  CheckObject();
  if (GetImageType(filterRecord) == eImageUnsupported) {
    RecordError(kErrMode);
    return kErrMode;
  }
  if (filterRecord->bigDocumentData) filterRecord->bigDocumentData->PluginUsing32BitCoordinates = 1;
  filterRecord->bufferSpace = 0;
  return kErrNone;
}

int16_t CFilterPlugin::DoFinish() {
  CheckObject();
  const int16_t code = ClearRequest();
  RecordError(code);
  return code;
}

std::string CFilterPlugin::AboutText() {
#if UINTPTR_MAX == 0xFFFFFFFFu
  std::string text = "Vexo Plugin (32-Bit) v1.01\n";
#else
  std::string text = "Vexo Plugin (64-Bit) v1.01\n";
#endif
  text += "\nSends the current image to Vexo.\n";
  text += "Copyright Talmery. All rights reserved.";
  return text;
}

int16_t CFilterPlugin::DoAbout(host::SAboutRecord* about) {
  if (!about || !about->platformData) return kErrParameter;
  platform::ShowText("About...", AboutText());
  return kErrNone;
}
