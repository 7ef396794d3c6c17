#include "files/decode_wire.h"

#include <FreeImage.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <cstring>
#include <string>

#include "files/decode_protocol.h"
#include "files/metadata_layout.h"

// The library's bitmap without pixels or with pixels held elsewhere; it
// exports both, its header declares neither.
extern "C" FIBITMAP* FreeImage_AllocateHeaderT(BOOL headerOnly, FREE_IMAGE_TYPE type, int width, int height,
                                               int bpp, unsigned redMask, unsigned greenMask, unsigned blueMask);

namespace {

constexpr uint32_t kMagic = 0x4D425856;  // "VXBM"
// A described tag's value, key or description holds at most this many bytes
// (metadata kinds and profiles are far smaller, see metadata_layout.h).
constexpr uint32_t kMaxValueBytes = uint32_t(kProfileLimit) * 2;
// A thumbnail is small: its pixels come inline.
constexpr uint64_t kMaxThumbnailBytes = uint64_t(64) << 20;
constexpr uint32_t kMaxSide = 1u << 20;
// An answer block: a description with its metadata, a text, the log.
constexpr uint32_t kMaxAnswerBlockBytes = uint32_t(kMaxAnswerBytes);

class CWriter {
 public:
  void U8(uint8_t v) { m_out.append(char(v)); }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) m_out.append(char(v >> (8 * i) & 0xFF));
  }
  void U64(uint64_t v) {
    U32(uint32_t(v));
    U32(uint32_t(v >> 32));
  }
  void Bytes(const void* data, uint32_t n) {
    U32(n);
    if (n) m_out.append(static_cast<const char*>(data), qsizetype(n));
  }
  void Text(const char* text) {
    U8(text ? 1 : 0);
    if (text) Bytes(text, uint32_t(std::strlen(text)));
  }
  QByteArray& Out() { return m_out; }

 private:
  QByteArray m_out;
};

class CReader {
 public:
  CReader(const uint8_t* data, size_t bytes) : m_pData(data), m_nLeft(data ? bytes : 0) {}
  bool U8(uint8_t* v) {
    if (m_nLeft < 1) return Fail();
    *v = *m_pData++;
    --m_nLeft;
    return true;
  }
  bool U32(uint32_t* v) {
    if (m_nLeft < 4) return Fail();
    *v =
        uint32_t(m_pData[0]) | uint32_t(m_pData[1]) << 8 | uint32_t(m_pData[2]) << 16 | uint32_t(m_pData[3]) << 24;
    m_pData += 4;
    m_nLeft -= 4;
    return true;
  }
  bool U64(uint64_t* v) {
    uint32_t low = 0, high = 0;
    if (!U32(&low) || !U32(&high)) return false;
    *v = uint64_t(high) << 32 | low;
    return true;
  }
  // A length-prefixed block, pointing into the data.
  bool Bytes(const uint8_t** at, uint32_t* n, uint32_t limit) {
    if (!U32(n) || *n > limit || *n > m_nLeft) return Fail();
    *at = m_pData;
    m_pData += *n;
    m_nLeft -= *n;
    return true;
  }
  bool Text(bool* present, std::string* text) {
    uint8_t flag = 0;
    if (!U8(&flag) || flag > 1) return Fail();
    *present = flag == 1;
    if (!*present) return true;
    const uint8_t* at = nullptr;
    uint32_t n = 0;
    if (!Bytes(&at, &n, kMaxValueBytes)) return false;
    text->assign(reinterpret_cast<const char*>(at), n);
    return text->find('\0') == std::string::npos || Fail();
  }
  bool Ok() const { return m_bOk; }

 private:
  bool Fail() {
    m_bOk = false;
    m_nLeft = 0;
    return false;
  }
  const uint8_t* m_pData;
  size_t m_nLeft;
  bool m_bOk = true;
};

// Bytes of one value of a tag type, as the library counts them.
uint32_t TagTypeBytes(uint32_t type) {
  static constexpr uint32_t kBytes[19] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4, 4, 0, 8, 8, 8};
  return type < 19 ? kBytes[type] : 0;
}

// The bits a pixel takes for each bitmap type the library makes.
bool SoundTypeAndDepth(uint32_t type, uint32_t bpp) {
  switch (type) {
    case FIT_BITMAP: return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
    case FIT_UINT16:
    case FIT_INT16: return bpp == 16;
    case FIT_UINT32:
    case FIT_INT32:
    case FIT_FLOAT: return bpp == 32;
    case FIT_DOUBLE:
    case FIT_RGBA16: return bpp == 64;
    case FIT_COMPLEX:
    case FIT_RGBAF: return bpp == 128;
    case FIT_RGB16: return bpp == 48;
    case FIT_RGBF: return bpp == 96;
    default: return false;
  }
}

void Describe(CWriter& w, FIBITMAP* bitmap, bool inlinePixels, bool headerOnly = false) {
  const bool pixels = !headerOnly && FreeImage_HasPixels(bitmap) != 0;
  w.U32(kMagic);
  w.U32(uint32_t(FreeImage_GetImageType(bitmap)));
  w.U32(FreeImage_GetWidth(bitmap));
  w.U32(FreeImage_GetHeight(bitmap));
  w.U32(FreeImage_GetBPP(bitmap));
  w.U32(pixels ? FreeImage_GetPitch(bitmap) : 0);
  w.U32(FreeImage_GetRedMask(bitmap));
  w.U32(FreeImage_GetGreenMask(bitmap));
  w.U32(FreeImage_GetBlueMask(bitmap));
  w.U32(FreeImage_GetDotsPerMeterX(bitmap));
  w.U32(FreeImage_GetDotsPerMeterY(bitmap));
  w.U8(pixels ? 1 : 0);
  const RGBQUAD* palette = FreeImage_GetPalette(bitmap);
  const uint32_t colours = palette ? FreeImage_GetColorsUsed(bitmap) : 0;
  w.Bytes(palette, colours * uint32_t(sizeof(RGBQUAD)));
  const int transparent = FreeImage_GetTransparencyCount(bitmap);
  w.Bytes(FreeImage_GetTransparencyTable(bitmap), transparent > 0 ? uint32_t(transparent) : 0);
  w.U8(FreeImage_IsTransparent(bitmap) ? 1 : 0);
  RGBQUAD background{};
  const bool hasBackground =
      FreeImage_HasBackgroundColor(bitmap) && FreeImage_GetBackgroundColor(bitmap, &background);
  w.U8(hasBackground ? 1 : 0);
  w.Bytes(&background, hasBackground ? uint32_t(sizeof background) : 0);
  const FIICCPROFILE* profile = FreeImage_GetICCProfile(bitmap);
  const bool hasProfile = profile && profile->data && profile->size > 0;
  w.U32(hasProfile ? profile->flags : 0);
  w.Bytes(hasProfile ? profile->data : nullptr, hasProfile ? uint32_t(profile->size) : 0);
  uint32_t tags = 0;
  for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model)
    tags += FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), bitmap);
  w.U32(tags);
  for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
    // The library hands out a first tag of a model it keeps empty.
    if (FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), bitmap) == 0) continue;
    FITAG* tag = nullptr;
    FIMETADATA* it = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), bitmap, &tag);
    if (!it) continue;
    do {
      w.U32(uint32_t(model));
      w.U32(FreeImage_GetTagID(tag));
      w.U32(uint32_t(FreeImage_GetTagType(tag)));
      w.U32(FreeImage_GetTagCount(tag));
      w.Text(FreeImage_GetTagKey(tag));
      w.Text(FreeImage_GetTagDescription(tag));
      w.Bytes(FreeImage_GetTagValue(tag), FreeImage_GetTagLength(tag));
    } while (FreeImage_FindNextMetadata(it, &tag));
    FreeImage_FindCloseMetadata(it);
  }
  if (inlinePixels) {
    w.Bytes(pixels ? FreeImage_GetBits(bitmap) : nullptr, pixels ? uint32_t(BitmapPixelBytes(bitmap)) : 0);
    return;
  }
  FIBITMAP* thumbnail = FreeImage_GetThumbnail(bitmap);
  const bool small = thumbnail && BitmapPixelBytes(thumbnail) <= kMaxThumbnailBytes;
  w.U8(small ? 1 : 0);
  if (small) Describe(w, thumbnail, true);
}

void Release(FIBITMAP* bitmap) {
  if (bitmap) FreeImage_Unload(bitmap);
}

// `depth` 1: a thumbnail, whose pixels come inline and which has none itself.
FIBITMAP* Read(CReader& r, uint8_t* pixels, uint64_t pixelBytes, int depth) {
  uint32_t magic = 0, type = 0, width = 0, height = 0, bpp = 0, pitch = 0, red = 0, green = 0, blue = 0, dpmX = 0,
           dpmY = 0;
  uint8_t hasPixels = 0;
  if (!r.U32(&magic) || magic != kMagic || !r.U32(&type) || !r.U32(&width) || !r.U32(&height) || !r.U32(&bpp) ||
      !r.U32(&pitch) || !r.U32(&red) || !r.U32(&green) || !r.U32(&blue) || !r.U32(&dpmX) || !r.U32(&dpmY) ||
      !r.U8(&hasPixels) || hasPixels > 1)
    return nullptr;
  if (!SoundTypeAndDepth(type, bpp) || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
    return nullptr;
  const uint64_t rowBytes = (uint64_t(width) * bpp + 7) / 8;
  const uint64_t blockBytes = uint64_t(pitch) * height;
  if (hasPixels && (pitch < rowBytes || pitch % 4 != 0)) return nullptr;
  // A bitmap's own pixels are the shared block handed with it; a
  // thumbnail's follow its description.
  if (depth == 0 && (hasPixels ? !pixels || blockBytes > pixelBytes : pixels != nullptr)) return nullptr;
  const uint8_t *palette = nullptr, *transparency = nullptr, *background = nullptr, *profile = nullptr;
  uint32_t paletteBytes = 0, transparencyBytes = 0, backgroundBytes = 0, profileBytes = 0, profileFlags = 0,
           tags = 0;
  uint8_t transparent = 0, hasBackground = 0;
  if (!r.Bytes(&palette, &paletteBytes, 256 * sizeof(RGBQUAD)) ||
      !r.Bytes(&transparency, &transparencyBytes, 256) || !r.U8(&transparent) || transparent > 1 ||
      !r.U8(&hasBackground) || hasBackground > 1 || !r.Bytes(&background, &backgroundBytes, sizeof(RGBQUAD)) ||
      backgroundBytes != (hasBackground ? sizeof(RGBQUAD) : 0) || !r.U32(&profileFlags) || profileFlags > 0xFFFF ||
      !r.Bytes(&profile, &profileBytes, kMaxValueBytes) || !r.U32(&tags))
    return nullptr;
  const FREE_IMAGE_TYPE imageType = FREE_IMAGE_TYPE(type);
  FIBITMAP* bitmap = nullptr;
  if (hasPixels && depth == 0)
    bitmap = FreeImage_ConvertFromRawBitsEx(FALSE, pixels, imageType, int(width), int(height), int(pitch), bpp,
                                            red, green, blue, FALSE);
  else
    bitmap = FreeImage_AllocateHeaderT(hasPixels ? FALSE : TRUE, imageType, int(width), int(height), int(bpp), red,
                                       green, blue);
  if (!bitmap) return nullptr;
  RGBQUAD* own = FreeImage_GetPalette(bitmap);
  const uint32_t ownBytes = own ? FreeImage_GetColorsUsed(bitmap) * uint32_t(sizeof(RGBQUAD)) : 0;
  if (paletteBytes != ownBytes || (hasPixels && depth == 0 && FreeImage_GetPitch(bitmap) != pitch)) {
    Release(bitmap);
    return nullptr;
  }
  if (paletteBytes) std::memcpy(own, palette, paletteBytes);
  FreeImage_SetDotsPerMeterX(bitmap, dpmX);
  FreeImage_SetDotsPerMeterY(bitmap, dpmY);
  if (transparencyBytes)
    FreeImage_SetTransparencyTable(bitmap, const_cast<BYTE*>(transparency), int(transparencyBytes));
  FreeImage_SetTransparent(bitmap, transparent);
  if (hasBackground) {
    RGBQUAD colour;
    std::memcpy(&colour, background, sizeof colour);
    FreeImage_SetBackgroundColor(bitmap, &colour);
  }
  if (profileBytes) {
    FIICCPROFILE* made = FreeImage_CreateICCProfile(bitmap, const_cast<uint8_t*>(profile), long(profileBytes));
    if (made) made->flags = WORD(profileFlags);
  }
  for (uint32_t i = 0; i < tags; ++i) {
    uint32_t model = 0, id = 0, tagType = 0, count = 0, valueBytes = 0;
    bool hasKey = false, hasDescription = false;
    std::string key, description;
    const uint8_t* value = nullptr;
    if (!r.U32(&model) || model > FIMD_EXIF_RAW || !r.U32(&id) || id > 0xFFFF || !r.U32(&tagType) ||
        tagType > FIDT_IFD8 || !r.U32(&count) || !r.Text(&hasKey, &key) || !hasKey ||
        !r.Text(&hasDescription, &description) || !r.Bytes(&value, &valueBytes, kMaxValueBytes) ||
        uint64_t(count) * TagTypeBytes(tagType) != valueBytes) {
      Release(bitmap);
      return nullptr;
    }
    FITAG* tag = FreeImage_CreateTag();
    const bool set = tag && FreeImage_SetTagKey(tag, key.c_str()) &&
                     (!hasDescription || FreeImage_SetTagDescription(tag, description.c_str())) &&
                     FreeImage_SetTagID(tag, WORD(id)) && FreeImage_SetTagType(tag, FREE_IMAGE_MDTYPE(tagType)) &&
                     FreeImage_SetTagCount(tag, count) && FreeImage_SetTagLength(tag, valueBytes) &&
                     (valueBytes == 0 || FreeImage_SetTagValue(tag, value)) &&
                     FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), bitmap, key.c_str(), tag);
    if (tag) FreeImage_DeleteTag(tag);
    if (!set) {
      Release(bitmap);
      return nullptr;
    }
  }
  if (depth == 1) {
    const uint8_t* inlined = nullptr;
    uint32_t inlinedBytes = 0;
    if (!r.Bytes(&inlined, &inlinedBytes, uint32_t(kMaxThumbnailBytes)) ||
        inlinedBytes != (hasPixels ? blockBytes : 0)) {
      Release(bitmap);
      return nullptr;
    }
    if (inlinedBytes) std::memcpy(FreeImage_GetBits(bitmap), inlined, inlinedBytes);
    return bitmap;
  }
  uint8_t hasThumbnail = 0;
  if (!r.U8(&hasThumbnail) || hasThumbnail > 1) {
    Release(bitmap);
    return nullptr;
  }
  if (hasThumbnail) {
    FIBITMAP* thumbnail = Read(r, nullptr, 0, 1);
    const bool set = thumbnail && FreeImage_SetThumbnail(bitmap, thumbnail);
    Release(thumbnail);
    if (!set) {
      Release(bitmap);
      return nullptr;
    }
  }
  return bitmap;
}

}  // namespace

uint64_t BitmapPixelBytes(FIBITMAP* bitmap) {
  if (!bitmap || !FreeImage_HasPixels(bitmap)) return 0;
  return uint64_t(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap);
}

QByteArray DescribeBitmap(FIBITMAP* bitmap, bool headerOnly) {
  if (!bitmap) return {};
  CWriter w;
  Describe(w, bitmap, false, headerOnly);
  return w.Out();
}

FIBITMAP* BitmapFromDescription(const uint8_t* data, size_t bytes, uint8_t* pixels, uint64_t pixelBytes) {
  CReader r(data, bytes);
  FIBITMAP* bitmap = Read(r, pixels, pixelBytes, 0);
  if (bitmap && !r.Ok()) {
    Release(bitmap);
    return nullptr;
  }
  return bitmap;
}

QByteArray WriteDecodeAnswer(const SDecodeAnswer& answer) {
  CWriter w;
  for (const QByteArray* block : {&answer.description, &answer.text, &answer.log})
    w.Bytes(block->constData(), uint32_t(block->size()));
  return w.Out();
}

bool ReadDecodeAnswer(const uint8_t* data, size_t bytes, SDecodeAnswer* answer) {
  if (!answer) return false;
  CReader r(data, bytes);
  for (QByteArray* block : {&answer->description, &answer->text, &answer->log}) {
    const uint8_t* at = nullptr;
    uint32_t n = 0;
    if (!r.Bytes(&at, &n, kMaxAnswerBlockBytes)) return false;
    *block = QByteArray(reinterpret_cast<const char*>(at), qsizetype(n));
  }
  return r.Ok();
}

bool DecodeReplyIsSound(const SDecodeReply& reply, int descriptors) {
  if (reply.magic != kReplyMagic || reply.status > uint32_t(EReplyStatus::eHello) || reply.blocks > 3)
    return false;
  const int expected = (reply.blocks & 1 ? 1 : 0) + (reply.blocks & 2 ? 1 : 0);
  if (descriptors != expected) return false;
  if ((reply.blocks & 1) ? reply.answerBytes == 0 || reply.answerBytes > kMaxAnswerBytes : reply.answerBytes != 0)
    return false;
  return (reply.blocks & 2) ? reply.pixelBytes > 0 && reply.pixelBytes <= kMaxPixelBlockBytes &&
                                  reply.pixelOffset < reply.pixelBytes
                            : reply.pixelBytes == 0 && reply.pixelOffset == 0;
}

bool SendWithDescriptors(int socket, const iovec* parts, int partCount, const int* fds, int count) {
  constexpr int kMost = 4;
  if (count < 0 || count > kMost) return false;
  alignas(cmsghdr) char control[CMSG_SPACE(kMost * sizeof(int))] = {};
  msghdr message{};
  message.msg_iov = const_cast<iovec*>(parts);
  message.msg_iovlen = size_t(partCount);
  size_t total = 0;
  for (int i = 0; i < partCount; ++i) total += parts[i].iov_len;
  if (count > 0) {
    message.msg_control = control;
    message.msg_controllen = CMSG_SPACE(size_t(count) * sizeof(int));
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(size_t(count) * sizeof(int));
    std::memcpy(CMSG_DATA(header), fds, size_t(count) * sizeof(int));
  }
  return ::sendmsg(socket, &message, MSG_NOSIGNAL) == ssize_t(total);
}

ssize_t ReceiveWithDescriptors(int socket, void* data, size_t bytes, int* fds, int most, int* count, bool* cut) {
  *count = 0;
  iovec part{data, bytes};
  alignas(cmsghdr) char control[CMSG_SPACE(4 * sizeof(int))] = {};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  message.msg_control = control;
  message.msg_controllen = sizeof control;
  ssize_t got;
  do {
    got = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
  } while (got < 0 && errno == EINTR);
  *cut = (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0;
  for (cmsghdr* h = CMSG_FIRSTHDR(&message); h; h = CMSG_NXTHDR(&message, h)) {
    if (h->cmsg_level != SOL_SOCKET || h->cmsg_type != SCM_RIGHTS) continue;
    const size_t n = (h->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    for (size_t i = 0; i < n; ++i) {
      int fd = -1;
      std::memcpy(&fd, CMSG_DATA(h) + i * sizeof(int), sizeof fd);
      if (*count < most) fds[(*count)++] = fd;
      else ::close(fd);
    }
  }
  return got;
}
