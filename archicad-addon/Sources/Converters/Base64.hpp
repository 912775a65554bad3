// Base64 text of binary data, both ways: the one encoder every answer that carries bytes uses, and
// the lenient decoder of incoming data.
#pragma once

#include "GSRoot/MemoryHandles.hpp"
#include "Graphix/NativeImage.hpp"
#include "GSRoot/String.hpp"
#include "GSRoot/UniString.hpp"

#include <cstddef>
#include <optional>
#include <vector>

// Standard base64 (RFC 4648, padded with "=") of the bytes as one line: the platform's encoder
// breaks its text into lines, a JSON answer carries it whole. Empty for no bytes.
GS::String EncodeBase64 (const void* data, UInt64 size);
// Of every byte of the handle; empty for no handle or an empty one.
GS::String EncodeBase64 (GSConstHandle handle);
// The image encoded as a file of the kind (PNG, JPEG), as one line of base64; no value when the
// encoding failed.
std::optional<GS::String> EncodeImageAsBase64 (const NewDisplay::NativeImage& image, NewDisplay::NativeImage::Encoding encoding);

// Standard base64, strict about characters, loose about padding: blanks (space, tab, line feed,
// carriage return) are skipped anywhere; "=" ends the data, after which only "=" and blanks may
// stand; the closing "=" may be missing; a last group of a single character is refused, the spare
// bits of a group of two or three are dropped. True with bytes holding the content; false for an
// invalid text (or a failed allocation), bytes then holding what was decoded before the fault.
bool DecodeBase64 (const GS::UniString& text, std::vector<std::byte>& bytes);
