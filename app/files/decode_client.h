#pragma once
// Outside pictures are decoded in a helper process of the program's own
// (vexo_decode, beside the program; the environment variable
// VEXO_DECODE_HELPER names another): the decoding functions of
// image_files.h, header_checks.h, jpeg_reader.h and raw_preview.h hand it
// the file's descriptor and take back the result. A helper that dies, runs
// out of the memory it may use or out of its time is a refusal naming the
// file; the next request starts a new one.

// The bound on one decode, in seconds (VEXO_DECODE_HELPER_SECONDS sets
// another); the helper's processor time is bounded too.
inline constexpr int kDecodeSeconds = 120;
int DecodeSeconds();

class CMasterMetadata;
class QString;

// CMasterMetadata::Read of the file, read in the helper (empty metadata
// when the helper fails on it).
// `failure`: set when the helper died, ran out of its memory or its time
// on the file (then the metadata are empty for that reason, not the file's).
CMasterMetadata ReadPhotoMetadata(const QString& path, QString* failure = nullptr);

// Ends the helpers at rest (the next request starts one).
void StopDecodeHelpers();

// Why this thread's last header read (ReadImageHeaderSize of a file) or
// JPEG decode (DecodeJpegFileToRGB48) got no answer from its helper ("%1
// could not be opened: its decoder stopped." and its kin); empty when the
// helper answered. Taking it clears it.
QString TakeHelperFailure();
