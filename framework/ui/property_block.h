#pragma once

#include <string_view>

#include "framework/runtime/object.h"

namespace fw {

// Applies a serialized property block to `object`. A block is a run of entries with no header
// and no terminator, each the property's name in ASCII, one space, and the value in the form of
// the property's type: Int32 as 4 bytes big-endian, Boolean as one byte 00 or 01, Color as three
// bytes red, green, blue, String as a 4-byte big-endian length and that many bytes. Names match
// without regard to case. The block is bytes throughout, never text.
//
// A malformed block is a fault in a constant: the whole block is checked before anything is
// set, and PropertyBlockException names the entry and the byte offset of the fault.
void SetProperties_(Object& object, std::string_view block);

}  // namespace fw
