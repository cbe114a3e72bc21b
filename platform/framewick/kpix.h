#pragma once
// The host's pixel buffer (Framewick's Kpix).
//
// A buffer is reached through a handle (Kpix**): the handle stays put while the
// record it points at holds the pixels. Every buffer made here has
//   - 32-bit pixels, bytes in memory order blue, green, red, alpha, alpha
//     premultiplied (cairo's ARGB32 on a little-endian machine);
//   - rows bottom-up: the row at the pixel address is the bottom row of the
//     picture, each further row (address + k * rowbytes) one row higher;
//   - a row stride of exactly 4 * width bytes (never negative), and every
//     byte zero (fully transparent) when made.
// Bounds are 16-bit {top, left, bottom, right}; width = right - left, height =
// bottom - top.
//
// Ownership: whoever receives a handle from kpixNew (or from a routine that
// answers one) owns it and frees it with kpixDispose. The calls on one buffer
// are not synchronised: one thread at a time. Different buffers are
// independent; the live count is safe from any thread.

#include <cstddef>
#include <cstdint>

struct KpixRect {
    int16_t top = 0;
    int16_t left = 0;
    int16_t bottom = 0;
    int16_t right = 0;
};

// The buffer record; opaque outside the pixel-buffer library.
struct Kpix;
using KpixHandle = Kpix**;

// A new buffer cleared to zero; null when the bounds are empty or inverted
// (width or height not above 0) or the memory cannot be had.
KpixHandle kpixNew(const KpixRect& bounds);
// Frees the buffer; null is ignored. The handle is invalid afterwards.
void kpixDispose(KpixHandle pix);

// The pixel address is only handed out while the buffer is locked; locks nest.
bool kpixLockPixels(KpixHandle pix);
void kpixUnlockPixels(KpixHandle pix);
// The address of the bottom row; null for a null or unlocked buffer.
void* kpixGetPixels(KpixHandle pix);
// Bytes from one row to the next (4 * width here); 0 for null.
int32_t kpixGetRowbytes(KpixHandle pix);
KpixRect kpixGetBounds(KpixHandle pix);
// Pixel aspect as a fraction: numerator in the high 16 bits, denominator in the
// low 16 bits (square pixels: 0x00010001).
uint32_t kpixGetPixelAspectRatio(KpixHandle pix);

namespace FW {

// Buffers made and not yet disposed of, in this process. For leak tests.
size_t LiveKpixCount();

}  // namespace FW
