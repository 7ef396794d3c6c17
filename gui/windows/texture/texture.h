#pragma once
// The texture selector as the program calls it: the post-processing dock's
// texture sliders pick a texture with it. CTextureSelector
// (texture_selector.h) implements it.

class QAbstractSlider;

class ITextureSelector {
 public:
  virtual ~ITextureSelector() = default;
  // The chosen number; the slider's value when closed without a choice or
  // when the range or value is invalid (then nothing is shown).
  virtual int SelectTexture(QAbstractSlider* slider) = 0;
};
