// The image export: the image type, the converters, the row-piece fetch
// loop and the PPM or PFM file.
#include <cstdio>
#include <new>

#include "filter_plugin.h"
#include "platform.h"

namespace {

bool IsRGBMode(int16_t mode) {
  return mode == host::kModeRGB || mode == host::kModeRGB48 || mode == host::kModeRGB96;
}
bool IsGreyMode(int16_t mode) {
  return mode == host::kModeGrayScale || mode == host::kModeGray16 || mode == host::kModeGray32;
}

int32_t ClampInt32(int64_t v) { return v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v); }
int16_t ClampPlane(int64_t v) { return static_cast<int16_t>(v < 0 ? 0 : v > 32767 ? 32767 : v); }

}  // namespace

// The depth, not the mode number, picks the type; RGB is tested first.
EImageType CFilterPlugin::GetImageType(const host::SFilterRecord* record) {
  if (!record) throw EError(kErrArgument);
  const int step = record->depth == 8 ? 0 : record->depth == 16 ? 1 : record->depth == 32 ? 2 : -1;
  if (step < 0) return eImageUnsupported;
  if (IsRGBMode(record->imageMode) && record->planes > 2) return static_cast<EImageType>(eImageRGB8 + step);
  if (IsGreyMode(record->imageMode) && record->planes > 0) return static_cast<EImageType>(eImageGray8 + step);
  return eImageUnsupported;
}

bool CFilterPlugin::CreateConverter() {
  DeleteConverter();
  const EImageType type = GetImageType(filterRecord);
  switch (type) {
    case eImageRGB8:
    case eImageGray8:
      converter = new (std::nothrow) CConvertBuffer<unsigned short, unsigned char, 0>(type, eImageRGB16);
      break;
    case eImageRGB16:
    case eImageGray16:
      converter = new (std::nothrow) CConvertBuffer<unsigned short, unsigned short, 0>(type, eImageRGB16);
      break;
    case eImageRGB32:
    case eImageGray32: converter = new (std::nothrow) CConvertBuffer<float, float, 0>(type, eImageRGB32); break;
    default: break;
  }
  return converter != nullptr;
}

void CFilterPlugin::DeleteConverter() {
  delete converter;
  converter = nullptr;
}

bool CFilterPlugin::CheckChannelCount(uint32_t channels) {
  CheckObject();
  return channels == static_cast<uint32_t>(filterRecord->planes) ||
         channels == static_cast<uint32_t>(filterRecord->outLayerPlanes);
}

int16_t CFilterPlugin::TestAbort() {
  CheckObject();
  if (filterRecord->abortProc && filterRecord->abortProc()) return kErrCancelled;
  return kErrNone;
}

int16_t CFilterPlugin::WriteBytes(const void* data, uint32_t length) {
  if (!data || length == 0) throw EError(kErrArgument);
  if (exportFile < 0) throw EError(kErrArgument);
  const int64_t written = platform::WriteOnce(exportFile, data, length);
  return written == static_cast<int64_t>(length) ? kErrNone : kErrShortWrite;
}

int16_t CFilterPlugin::WriteLine(const char* format, const char* text) {
  char line[33];
  const int n = std::snprintf(line, sizeof line, format, text);
  if (n < 0 || n > 31) return kErrParameter;
  line[n] = '\n';
  return WriteBytes(line, static_cast<uint32_t>(n + 1));
}

int16_t CFilterPlugin::WriteLine(const char* format, int32_t value) {
  char line[33];
  const int n = std::snprintf(line, sizeof line, format, value);
  if (n < 0 || n > 31) return kErrParameter;
  line[n] = '\n';
  return WriteBytes(line, static_cast<uint32_t>(n + 1));
}

int16_t CFilterPlugin::WriteHeader(const SPnmHeader& header) {
  if (!converter) return kErrParameter;
  int16_t code = WriteLine("%s", header.magic);
  if (code == kErrNone) code = WriteLine("%i", header.width);
  if (code == kErrNone) code = WriteLine("%i", header.height);
  if (code == kErrNone) code = WriteLine("%i", header.maxval);
  return code;
}

int16_t CFilterPlugin::FetchRect(const SFetchRect& rect, const void** data, int32_t* rowBytes) {
  CheckObject();
  if (!data || !rowBytes) throw EError(kErrArgument);
  host::SFilterRecord& f = *filterRecord;
  if (!f.advanceState) {
    platform::ShowText("", "This plug-in requires Adobe Photoshop\xC2\xAE 3.0 or later functionality.");
    return kErrParameter;
  }
  f.inputRate = 0x10000;
  f.maskRate = 0x10000;
  SetRects(&rect);
  f.inLoPlane = f.outLoPlane = rect.loPlane;
  f.inHiPlane = f.outHiPlane = rect.hiPlane;
  const int16_t code = f.advanceState();
  if (code != kErrNone) return code;
  *data = f.inData;
  *rowBytes = f.inRowBytes;
  return kErrNone;
}

int16_t CFilterPlugin::ConvertChunk(const void** data, uint32_t* bytes, uint32_t pixels) {
  if (!data || !*data || !bytes || *bytes == 0 || pixels == 0) throw EError(kErrArgument);
  if (!converter) throw EError(kErrArgument);
  const void* out = nullptr;
  uint32_t outBytes = 0;
  if (!converter->SetSrc(*data, *bytes, pixels) || !converter->Convert(pixels) ||
      !converter->GetDst(&out, &outBytes, pixels))
    return kErrParameter;
  *data = out;
  *bytes = outBytes;
  return kErrNone;
}

int16_t CFilterPlugin::WriteImageFile() {
  CheckObject();
  if (!CreateConverter()) return kErrParameter;
  int16_t code = kErrNone;
  uint32_t perCall = 0;
  if (!converter->Init() || (perCall = converter->GetMaxPixels()) == 0 ||
      !CheckChannelCount(converter->GetSrcChannels()))
    code = kErrParameter;
  if (code == kErrNone) {
    const host::SPoint32 size = ImageSize();
    const int64_t w = size.h, h = size.v;
    code = WriteHeader(converter->GetDstHeader(size.h, size.v));
    const uint32_t channels = converter->GetSrcChannels();
    for (int64_t y = 0; y < h && code == kErrNone; ++y) {
      for (int64_t left = 0; left < w && code == kErrNone; left += perCall) {
        const int64_t right = left + perCall < w ? left + perCall : w;
        const SFetchRect rect{ClampInt32(y),
                              ClampInt32(left),
                              ClampInt32(y + 1),
                              ClampInt32(right),
                              0,
                              ClampPlane(int64_t(channels) - 1)};
        const void* data = nullptr;
        int32_t rowBytes = 0;
        code = FetchRect(rect, &data, &rowBytes);
        if (code != kErrNone) break;
        uint32_t bytes = rowBytes > 0 ? static_cast<uint32_t>(rowBytes) : 0;
        code = ConvertChunk(&data, &bytes, static_cast<uint32_t>(right - left));
        if (code == kErrNone) code = WriteBytes(data, bytes);
        if (code == kErrNone) code = TestAbort();
      }
    }
  }
  DeleteConverter();
  return code;
}
