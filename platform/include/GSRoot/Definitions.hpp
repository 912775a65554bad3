// Base types of the stand-in GSRoot.
#pragma once

#include <cstddef>
#include <cstdint>

using Int8 = std::int8_t;
using UInt8 = std::uint8_t;
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using UIndex = UInt32;
using USize = UInt32;
using GSSize = Int64;
using GSFlags = UInt32;
using GSErrCode = Int32;
using GSPtr = char*;
using GSHandle = char**;
using GSConstPtr = const char*;
using GSResID = short;
using GSResModule = Int32;
using GSType = UInt32;

constexpr GSErrCode NoError = 0;
constexpr GSErrCode Error = -1;

// Character codes of the platform's text conversions; the stand-in treats the default as UTF-8.
enum GSCharCode : Int32 {
	CC_Default = 0,
	CC_UTF8 = 1,
	CC_UTF16 = 2,
	CC_Legacy = 3
};

constexpr UIndex MaxUIndex = 0xFFFFFFFFu;
