// The memory manager: relocatable handles and sized pointers, with leak accounting.
#pragma once

#include "GSRoot/Definitions.hpp"

using GSConstHandle = const char* const*;

constexpr GSErrCode ErrParam = -50;
constexpr GSErrCode ErrMemoryFull = -108;
constexpr GSErrCode ErrNilHandle = -109;

// Flag bit 2 asks for zero-filled memory; the stand-in always zero-fills.
constexpr GSFlags ALLOCATE_CLEAR = 2;

// Answer nullptr when the allocation fails (size < 0, or an injected failure).
GSHandle  BMAllocateHandle (GSSize size, GSFlags flags, short reqSpace);
GSErrCode BMReallocHandle (GSHandle handle, GSSize newSize, GSFlags flags, short reqSpace);
GSSize    BMGetHandleSize (GSConstHandle handle);
// Sets *handle to nullptr; a null or unknown handle is left alone.
GSErrCode BMKillHandle (GSHandle* handle);
GSErrCode BMHandleToHandle (GSConstHandle source, GSHandle* destination);

GSPtr     BMAllocatePtr (GSSize size, GSFlags flags, short reqSpace);
GSSize    BMGetPtrSize (GSConstPtr ptr);
GSErrCode BMKillPtr (GSPtr* ptr);

namespace acstub {

// What is allocated and not yet killed; tests compare these before and after.
Int64 LiveHandleCount ();
Int64 LivePtrCount ();

}
