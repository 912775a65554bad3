// The memo parts that are not plain lists: text content and paragraphs, a curtain wall segment's
// grid mesh and a panel's grid ids, a morph's body. Given as fresh copies, taken back whole.
#include "Elements/MemoParts.hpp"
#include "Elements/CurtainWallPatternMemo.hpp"

#include "ACAPI/APIErrors.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include <cstring>

namespace acstub::model {

namespace {

// Copies the memo parts that need more than a flat copy between ElementMemoData and
// API_ElementMemo. Giving allocates new objects that belong to the memo, taking copies the memo's
// content back, and disposing frees what giving allocated. Giving and taking follow the mask,
// whereas disposing goes through all the parts held here. Paragraphs are the deepest case: a
// handle of records, each owning three blocks of its own.
template <typename T>
T* AllocateMemoEntries (const std::vector<T>& entries)
{
	GSPtr ptr = BMAllocatePtr (static_cast<GSSize> (entries.size () * sizeof (T)), ALLOCATE_CLEAR, 0);
	if (ptr != nullptr && !entries.empty ())
		std::memcpy (ptr, entries.data (), entries.size () * sizeof (T));
	return reinterpret_cast<T*> (ptr);
}

template <typename T>
std::vector<T> MemoEntriesOf (const T* ptr)
{
	if (ptr == nullptr)
		return {};
	// The block's size gives the number of entries, rounded down: 14 bytes of 4-byte integers make
	// 3 entries, and the last 2 bytes are ignored.
	std::vector<T> entries (static_cast<size_t> (BMGetPtrSize (reinterpret_cast<GSConstPtr> (ptr))) / sizeof (T));
	if (!entries.empty ())
		std::memcpy (entries.data (), ptr, entries.size () * sizeof (T));
	return entries;
}

void FreeParagraph (API_ParagraphType& paragraph)
{
	// BMKillPtr wants the address of a GSPtr, so the typed pointers go through locals and the
	// fields are cleared by hand afterwards.
	GSPtr tab = reinterpret_cast<GSPtr> (paragraph.tab);
	GSPtr run = reinterpret_cast<GSPtr> (paragraph.run);
	GSPtr eol = reinterpret_cast<GSPtr> (paragraph.eolPos);
	BMKillPtr (&tab);
	BMKillPtr (&run);
	BMKillPtr (&eol);
	paragraph.tab = nullptr;
	paragraph.run = nullptr;
	paragraph.eolPos = nullptr;
}

API_ParagraphType** GiveParagraphs (const std::vector<ParagraphData>& paragraphs)
{
	// The cleared memory matters for the failure path below: records not yet filled hold null
	// pointers instead of garbage.
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (paragraphs.size () * sizeof (API_ParagraphType)), ALLOCATE_CLEAR, 0);
	if (handle == nullptr)
		return nullptr;
	auto list = reinterpret_cast<API_ParagraphType**> (handle);
	for (size_t i = 0; i < paragraphs.size (); ++i) {
		API_ParagraphType& target = (*list)[i];
		const ParagraphData& source = paragraphs[i];
		target.from = source.from;
		target.range = source.range;
		target.just = source.just;
		// ParagraphData carries no tabs, so the record gets a block without entries, and
		// TakeParagraphs does not read tabs back.
		target.tab = AllocateMemoEntries (std::vector<API_TabType> {});
		target.run = AllocateMemoEntries (source.runs);
		target.eolPos = AllocateMemoEntries (source.lineEnds);
		// One failed block gives up the whole list. The dispose function also frees the records
		// finished before this one.
		if (target.tab == nullptr || target.run == nullptr || target.eolPos == nullptr) {
			ACAPI_DisposeParagraphsHdl (&list);
			return nullptr;
		}
	}
	return list;
}

std::vector<ParagraphData> TakeParagraphs (API_ParagraphType** list)
{
	std::vector<ParagraphData> paragraphs;
	// The handle has no separate count; its size divided by the record size is the number of
	// paragraphs.
	const size_t count = static_cast<size_t> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (list))) / sizeof (API_ParagraphType);
	for (size_t i = 0; i < count; ++i) {
		const API_ParagraphType& source = (*list)[i];
		paragraphs.push_back ({ source.from, source.range, source.just, MemoEntriesOf (source.run), MemoEntriesOf (source.eolPos) });
	}
	return paragraphs;
}

template <typename T>
void RenewObjectPart (T*& slot, const MemoPart<T>& part)
{
	// The old object is deleted first, so the slot must be null or own an object made with new. A
	// part without a value leaves the slot null.
	delete slot;
	slot = part.has_value () ? new T (*part) : nullptr;
}

}

GSErrCode GiveObjectMemoParts (const ElementMemoData& data, API_ElementMemo& memo, UInt64 mask)
{
	// This slot is overwritten without a delete, so the memo must arrive cleared, as GiveMemoParts
	// does it.
	if ((mask & APIMemoMask_TextContent) != 0 && data.textContent.has_value ())
		memo.textContent = new GS::UniString (ShownTextContent (data));
	if ((mask & APIMemoMask_Paragraph) != 0 && data.paragraphs.has_value ()) {
		memo.paragraphs = GiveParagraphs (ShownParagraphs (data));
		// The part is known to have a value here, so null can only mean that memory ran out.
		if (memo.paragraphs == nullptr)
			return APIERR_MEMFULL;
	}
	if ((mask & APIMemoMask_CWSegGridMesh) != 0)
		RenewObjectPart (memo.cWSegGridMesh, data.cWSegGridMesh);
	if ((mask & APIMemoMask_CWPanelGridIDs) != 0)
		RenewObjectPart (memo.cWSegPanelGridIDTable, data.cWSegPanelGridIDTable);
	if ((mask & APIMemoMask_MorphBody) != 0)
		RenewObjectPart (memo.morphBody, data.morphBody);
	// On failure the parts already given stay in the memo; GiveMemoParts disposes of them.
	if (!GiveCurtainWallPatternParts (data, memo, mask))
		return APIERR_MEMFULL;
	return NoError;
}

void TakeObjectMemoParts (const API_ElementMemo& memo, UInt64 mask, ElementMemoData& data)
{
	// A set mask bit with a null pointer removes the stored text, while a bit that is not set
	// leaves it untouched. The other parts follow the same rule.
	if ((mask & APIMemoMask_TextContent) != 0) {
		if (memo.textContent != nullptr)
			data.textContent = *memo.textContent;
		else
			data.textContent.reset ();
	}
	if ((mask & APIMemoMask_Paragraph) != 0) {
		if (memo.paragraphs != nullptr)
			data.paragraphs = TakeParagraphs (memo.paragraphs);
		else
			data.paragraphs.reset ();
	}
	// Copies the object instead of taking it over, so the caller still owns and frees the memo.
	const auto take = [] (const auto* held, auto& part) {
		if (held != nullptr)
			part = *held;
		else
			part.reset ();
	};
	if ((mask & APIMemoMask_CWSegGridMesh) != 0)
		take (memo.cWSegGridMesh, data.cWSegGridMesh);
	if ((mask & APIMemoMask_CWPanelGridIDs) != 0)
		take (memo.cWSegPanelGridIDTable, data.cWSegPanelGridIDTable);
	if ((mask & APIMemoMask_MorphBody) != 0)
		take (memo.morphBody, data.morphBody);
	TakeCurtainWallPatternParts (memo, mask, data);
}

void DisposeObjectMemoParts (API_ElementMemo& memo)
{
	delete memo.textContent;
	// Clearing each pointer after its delete means that a second call finds nothing left to free.
	memo.textContent = nullptr;
	ACAPI_DisposeParagraphsHdl (&memo.paragraphs);
	delete memo.cWSegGridMesh;
	memo.cWSegGridMesh = nullptr;
	delete memo.cWSegPanelGridIDTable;
	memo.cWSegPanelGridIDTable = nullptr;
	delete memo.morphBody;
	memo.morphBody = nullptr;
	DisposeCurtainWallPatternParts (memo);
}

}

GSErrCode ACAPI_DisposeParagraphsHdl (API_ParagraphType*** paragraphs)
{
	// Null is accepted at both levels and counts as success, so a memo without paragraphs can be
	// passed as it is.
	if (paragraphs == nullptr || *paragraphs == nullptr)
		return NoError;
	const size_t count = static_cast<size_t> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (*paragraphs))) / sizeof (API_ParagraphType);
	// The records live inside the handle, so their blocks must go first; once the handle is freed
	// their pointers are out of reach.
	for (size_t i = 0; i < count; ++i)
		acstub::model::FreeParagraph ((**paragraphs)[i]);
	GSHandle handle = reinterpret_cast<GSHandle> (*paragraphs);
	BMKillHandle (&handle);
	*paragraphs = nullptr;
	return NoError;
}
