// Element memos fetched for reading, and entry counts of memo arrays taken from their real size.
#pragma once

#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIGuid.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include <algorithm>

// An element memo fetched for reading, released when the guard goes, on every path.
class FetchedElementMemo {
public:
	FetchedElementMemo (const API_Guid& element, UInt64 mask);
	~FetchedElementMemo ();
	FetchedElementMemo (const FetchedElementMemo&) = delete;
	FetchedElementMemo& operator= (const FetchedElementMemo&) = delete;

	bool                   IsRead () const { return error == NoError; }
	GSErrCode              GetError () const { return error; }
	const API_ElementMemo& Get () const { return memo; }

private:
	API_ElementMemo memo {};
	GSErrCode       error;
};

// Entry counts of memo arrays, always from the real allocation size, never from a record's count.
template <typename T>
USize MemoHandleCount (T** handle)
{
	if (handle == nullptr)
		return 0;
	return static_cast<USize> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (handle)) / static_cast<GSSize> (sizeof (T)));
}

// The records to read of a handle: as many as a record names, never more than the handle holds,
// none for a count of 0 or below.
template <typename T>
USize BoundedHandleCount (T** handle, Int64 named)
{
	if (named <= 0)
		return 0;
	return static_cast<USize> (std::min<Int64> (named, static_cast<Int64> (MemoHandleCount (handle))));
}

template <typename T>
USize MemoPtrCount (const T* ptr)
{
	if (ptr == nullptr)
		return 0;
	return static_cast<USize> (BMGetPtrSize (reinterpret_cast<GSConstPtr> (ptr)) / static_cast<GSSize> (sizeof (T)));
}

// A zero-filled memo list of count entries; null when it cannot be allocated.
template <typename T>
T** AllocateMemoArray (Int64 count)
{
	return reinterpret_cast<T**> (BMAllocateHandle (count * static_cast<Int64> (sizeof (T)), ALLOCATE_CLEAR, 0));
}

// Frees the list (a null one too) and nulls the caller's pointer.
template <typename T>
void KillMemoArray (T**& handle)
{
	GSHandle raw = reinterpret_cast<GSHandle> (handle);
	BMKillHandle (&raw);
	handle = nullptr;
}

// A new memo list allocated whole before the memo's own is replaced, so that a failed allocation
// leaves the memo as it was; freed with the guard unless it was moved into the memo.
template <typename T>
class MemoNewTable {
public:
	MemoNewTable () = default;
	explicit MemoNewTable (Int64 count) { Allocate (count); }
	~MemoNewTable () { KillMemoArray (table); }
	MemoNewTable (const MemoNewTable&) = delete;
	MemoNewTable& operator= (const MemoNewTable&) = delete;

	bool Allocate (Int64 count)
	{
		KillMemoArray (table);
		table = AllocateMemoArray<T> (count);
		return table != nullptr;
	}
	bool IsAllocated () const { return table != nullptr; }
	void MoveInto (T**& slot)
	{
		KillMemoArray (slot);
		slot = table;
		table = nullptr;
	}

private:
	T** table = nullptr;
};

// Releases a memo that the caller holds, on every way out.
class ElementMemoGuard {
public:
	explicit ElementMemoGuard (API_ElementMemo& memo) : memo (memo) {}
	~ElementMemoGuard () { ACAPI_DisposeElemMemoHdls (&memo); }
	ElementMemoGuard (const ElementMemoGuard&) = delete;
	ElementMemoGuard& operator= (const ElementMemoGuard&) = delete;

private:
	API_ElementMemo& memo;
};

// A memo of one's own, empty at first and released when it goes.
struct OwnedElementMemo {
	OwnedElementMemo () = default;
	~OwnedElementMemo () { ACAPI_DisposeElemMemoHdls (&memo); }
	OwnedElementMemo (const OwnedElementMemo&) = delete;
	OwnedElementMemo& operator= (const OwnedElementMemo&) = delete;

	API_ElementMemo memo {};
};
