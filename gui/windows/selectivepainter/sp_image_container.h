#pragma once
// The composite pictures of the selective painter: one RGB48 picture per
// composite mask slot at the masks' resolution, each with a flag telling
// whether a file was loaded into it, and the mirror operations on them.

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

#include "kit/growing_buffer.h"

// The main window's picture files as the composite page calls them.
class ISePa_CompositeFiles {
 public:
  virtual ~ISePa_CompositeFiles() = default;
  // The picture file the user chooses; the dialog starts in `startFolder`
  // (empty with `remember`: the last dialog folder, which the choice then
  // updates). Empty when cancelled.
  virtual QString selectMaskImageFile(QString& startFolder, bool remember) = 0;
  // The file scaled into an RGB48 target of width x height; 0 or the
  // loader's code (the target untouched then). The file's own size goes to
  // fileWidth and fileHeight when it decodes.
  virtual int loadImageToRGB48(const QString& path, int width, int height, uint16_t* target, int* fileWidth,
                               int* fileHeight) = 0;
  // Asks for a file when the name is empty and writes the picture: 0, -8
  // when no file was chosen, -99 when the user declined.
  virtual int saveComposingImage(QString& fileName, const uint16_t* image, int width, int height) = 0;
};

struct SSePa_CompositeImage : Helper::CRGB48Buffer {
  bool bHasContent = false;  // a file was loaded into it
  bool IsValid() const { return Width() >= 1 && Height() >= 1 && capacity() > 0; }
};

class CSePa_ImageContainer : public QObject {
  Q_OBJECT
 public:
  static constexpr int kSlots = 8;
  explicit CSePa_ImageContainer(QObject* parent = nullptr) : QObject(parent) {}

  // The pictures' size (the masks' resolution); the container is ready
  // after it. Pictures of another size are dropped. No picture takes memory
  // before its slot is used.
  bool SetSize(int width, int height);
  void Release();
  bool IsReady() const { return m_bReady; }
  int Width() const { return m_iWidth; }
  int Height() const { return m_iHeight; }

  // The picture of slot 0..7 when the container is ready (made black at the
  // container's size on first use); otherwise, or when its memory cannot be
  // had, the emptied fallback picture.
  SSePa_CompositeImage& GetCompositeImage(int position);
  // Whether a file was loaded into the slot (takes no memory).
  bool HasContent(int position) const;
  // The picture for composite slots without one of their own; nothing
  // fills it, so it stays empty.
  SSePa_CompositeImage& DefaultCompositeImage() { return m_Default; }
  // Slot pictures holding memory.
  int AllocatedImages() const;

  // Mirrors the slot's picture in place, left-right (X) or top-bottom (Y),
  // through the scratch picture, which must have the container's size;
  // false when the slot holds no picture.
  bool MirrorX(int position, Helper::CRGB48Buffer& scratch);
  bool MirrorY(int position, Helper::CRGB48Buffer& scratch);

 private:
  bool Mirror(int position, Helper::CRGB48Buffer& scratch, bool horizontal);
  SSePa_CompositeImage& Fallback();
  bool m_bReady = false;
  int m_iWidth = 0, m_iHeight = 0;
  std::array<SSePa_CompositeImage, kSlots> m_Images;
  SSePa_CompositeImage m_Fallback, m_Default;
};
