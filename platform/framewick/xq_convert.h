#pragma once
// XQ_Convert: the host's pixel copy between buffers of known formats.
//
// Copies `height` rows of `width` pixels from `source` to `target`. Each
// stride is the byte distance from one row to the next and may be negative
// (a negative source stride with the source at its last row copies the
// picture upside down). Only kXQFormat32 (32-bit pixels copied as they are)
// is known here, on both sides, with kXQFlagPlain as the options; anything
// else, a null pointer or a side below 1 copies nothing and answers false.
//
// Any thread; the caller keeps both buffers alive and locked for the call.

#include <cstdint>

inline constexpr int kXQFormat32 = 4;
inline constexpr int kXQFlagPlain = 4;

bool XQ_Convert(const void* source, int32_t sourceStride, int sourceFormat, void* target,
                int32_t targetStride, int targetFormat, int32_t width, int32_t height, int flags);
