// Element memos fetched for reading and released on every path.
#include "Converters/MemoHandles.hpp"

FetchedElementMemo::FetchedElementMemo (const API_Guid& element, UInt64 mask) :
	error (ACAPI_Element_GetMemo (element, &memo, mask))
{
}

FetchedElementMemo::~FetchedElementMemo ()
{
	ACAPI_DisposeElemMemoHdls (&memo);
}
