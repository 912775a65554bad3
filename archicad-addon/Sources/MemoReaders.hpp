// Element data that Archicad keeps in memos rather than in the element record, read into JSON
// details objects, and the fetched-memo guard every memo reader shares.
#pragma once

#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIGuid.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/String.hpp"

// An element memo fetched for reading, released when the guard goes, on every path.
class FetchedElementMemo {
public:
	FetchedElementMemo (const API_Guid& element, UInt64 mask);
	~FetchedElementMemo ();
	FetchedElementMemo (const FetchedElementMemo&) = delete;
	FetchedElementMemo& operator= (const FetchedElementMemo&) = delete;

	bool                   IsRead () const { return error == NoError; }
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

template <typename T>
USize MemoPtrCount (const T* ptr)
{
	if (ptr == nullptr)
		return 0;
	return static_cast<USize> (BMGetPtrSize (reinterpret_cast<GSConstPtr> (ptr)) / static_cast<GSSize> (sizeof (T)));
}

// Always adds the list under field, empty when the memo cannot be read.
void AddBeamHolesFromMemo (const API_Guid& beam, GS::ObjectState& target, const GS::String& field);

// "width", "depth", "isWidthAndHeightLinked", "circleBased" and the material or profile id of
// the first segment; nothing when the column has no readable segment.
void AddColumnSectionFromMemo (const API_Guid& column, GS::ObjectState& target);

// As for columns, with "height" in place of "depth".
void AddBeamSectionFromMemo (const API_Guid& beam, GS::ObjectState& target);
