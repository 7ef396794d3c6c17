#include "framework/dispatcher.h"

#include <array>
#include <cstring>

#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/catalogue.h"
#include "framework/operator_args.h"
#include "framework/operator_registry.h"
#include "framework/param_sanitiser.h"

namespace {

// Driver slots by catalogue index; only the slot matching the entry's form
// is ever filled. Written by registration at start-up, read by dispatch.
std::array<MP_OperatorDriver, MP_CATALOGUE_SIZE> g_common{};
std::array<MP_PassCountDriver, MP_CATALOGUE_SIZE> g_passCount{};

int IndexOf(const char* name) { return name ? MP_FindCatalogueIndex(std::string_view(name)) : -1; }

bool HasDriver(int index) {
  const int owner = MP_DriverOwnerIndex(index);
  if (owner < 0) return false;
  return MP_OperatorCatalogue[owner].form == MP_DriverForm::PassCount ? g_passCount[owner] != nullptr
                                                                      : g_common[owner] != nullptr;
}

}  // namespace

bool MP_TryRegisterOperator(const char* name, MP_OperatorDriver driver) {
  const int i = IndexOf(name);
  if (i < 0 || MP_OperatorCatalogue[i].form != MP_DriverForm::Common) return false;
  g_common[i] = driver;
  return true;
}

bool MP_TryRegisterPassCountOperator(const char* name, MP_PassCountDriver driver) {
  const int i = IndexOf(name);
  if (i < 0 || MP_OperatorCatalogue[i].form != MP_DriverForm::PassCount) return false;
  g_passCount[i] = driver;
  return true;
}

void MP_RegisterOperator(const char* name, MP_OperatorDriver driver) {
  if (!MP_TryRegisterOperator(name, driver))
    MP_LogAlways("MP_RegisterOperator: no common-form catalogue entry \"%s\"\r\n", name ? name : "(null)");
}

void MP_RegisterPassCountOperator(const char* name, MP_PassCountDriver driver) {
  if (!MP_TryRegisterPassCountOperator(name, driver))
    MP_LogAlways("MP_RegisterPassCountOperator: no pass-count catalogue entry \"%s\"\r\n", name ? name : "(null)");
}

MP_OperatorDriver MP_GetOperatorDriver(const char* name) {
  const int owner = MP_DriverOwnerIndex(IndexOf(name));
  return owner < 0 ? nullptr : g_common[owner];
}

MP_PassCountDriver MP_GetPassCountOperatorDriver(const char* name) {
  const int i = IndexOf(name);
  return i < 0 ? nullptr : g_passCount[i];
}

int MP_IsOperatorAvailable(const char* name) {
  const int i = IndexOf(name);
  return (i >= 0 && HasDriver(i)) ? 1 : 0;
}

int MP_CountAvailableOperators() {
  int n = 0;
  for (int i = 0; i < MP_CATALOGUE_SIZE; ++i) n += HasDriver(i) ? 1 : 0;
  return n;
}

int MP_ListRegisteredOperators(MP_RegisteredOperator* out, int capacity) {
  int n = 0;
  for (int i = 0; i < MP_CATALOGUE_SIZE; ++i) {
    if (MP_DriverOwnerIndex(i) != i || !HasDriver(i)) continue;
    if (out && n < capacity) {
      const bool passCount = MP_OperatorCatalogue[i].form == MP_DriverForm::PassCount;
      // Catalogue names are string literals: data() ends in a 0.
      out[n] = {MP_OperatorCatalogue[i].name.data(), passCount ? nullptr : g_common[i],
                passCount ? g_passCount[i] : nullptr};
    }
    ++n;
  }
  return n;
}

int MP_calcPixelByName(const char* name, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                       int dstPixelBytes, MP_Params* params, int progressStepId, float progressBase,
                       float progressScale) {
  g_iProgressStepId = progressStepId;
  g_fProgressBase = progressBase;
  g_fProgressScale = progressScale;
  if (!name || !src || !dst || !params) return MP_ZEROPOINTER;

  const int index = IndexOf(name);
  if (index < 0) return MP_SUCCESS;  // not an operator of this program: the image stays as it is
  MP_SanitiseParams(params, MP_GetOperatorArgsAt(index));
  const int owner = MP_DriverOwnerIndex(index);
  if (MP_OperatorCatalogue[owner].form == MP_DriverForm::PassCount) {
    if (MP_PassCountDriver driver = g_passCount[owner])
      return driver(MP_DISPATCH_BLUR_PASSES, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
  } else if (MP_OperatorDriver driver = g_common[owner]) {
    return driver(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
  }
  MP_LogAlways("operator not available: %s\r\n", name);
  return MP_OPERATORNOTAVAILABLE;
}
