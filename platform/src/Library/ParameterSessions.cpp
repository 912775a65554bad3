// The open parameter list of a placed library part or of a part's defaults, value lists,
// parameter scripts and the number of loaded parts.
#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"
#include "Library/ParameterScripts.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cstring>

namespace acstub::model {

namespace {

// The one list Archicad keeps open between OpenParameters and CloseParameters.
struct OpenParameterList {
	// The other fields count only while this is true.
	bool                      open = false;
	API_Guid                  owner {};		// null: the defaults of the part
	// An index rather than a pointer: the calls look the part up again, so a grown parts vector
	// cannot leave this dangling.
	Int32                     libInd = 0;
	double                    a = 0.0;
	double                    b = 0.0;
	// An object's or lamp's size fields are ratios of the part's sizes unless fixed.
	bool                      sizesAreRatios = false;
	// A working copy. ACAPI_LibraryPart_ChangeAParameter writes only here, and a caller takes the
	// result out through ACAPI_LibraryPart_GetActParameters.
	std::vector<StoredAddPar> list;
};

// The API calls below take the session lock before using this list and hold it until they return.
OpenParameterList& TheOpenList ()
{
	static OpenParameterList list;
	return list;
}

void ForgetOpenList (Session&, ResetDepth)
{
	// The depth of the reset makes no difference: the list is closed on each one.
	TheOpenList () = OpenParameterList {};
}

// Rank: after the library parts; the open list is no part of the project file.
const DomainRegistration ParameterSessionDomain ({ "parameterSessions", 251, nullptr, ForgetOpenList, nullptr, nullptr, nullptr, nullptr });

std::string OwnerKey (const API_ParamOwnerType* owner)
{
	// The key is built before the API call checks its argument, so null has to be handled here.
	// Defaults of part 7 give "part 7", an element its guid.
	if (owner == nullptr)
		return {};
	return owner->guid == APINULLGuid ? "part " + std::to_string (owner->libInd) : GuidText (owner->guid);
}

std::string ParameterName (const API_ChangeParamType& change)
{
	return std::string (change.name, strnlen (change.name, sizeof (change.name)));
}

GSErrCode OpenElementList (const ProjectState& project, const API_ParamOwnerType& owner, OpenParameterList& open)
{
	const ElementData* data = FindElement (project, owner.guid);
	if (data == nullptr)
		return APIERR_BADID;
	const Int32 libInd = LibraryPartOfElement (data->element);
	// An element that places no part, such as a wall, has index 0 and ends here too.
	if (FindPartData (project, libInd) == nullptr)
		return APIERR_BADID;
	// The caller may leave the part index at 0; a positive one has to agree with the part the
	// element really places.
	if (owner.libInd > 0 && owner.libInd != libInd)
		return APIERR_BADPARS;
	open.owner = owner.guid;
	open.libInd = libInd;
	open.list = ElementParameterList (project, *data, open.a, open.b);
	const API_ElemTypeID type = data->element.header.type.typeID;
	// For windows, doors and skylights the flag stays false, as their sizes are plain widths and
	// heights.
	if (type == API_ObjectID || type == API_LampID)
		open.sizesAreRatios = !(type == API_LampID ? data->element.lamp : data->element.object).useXYFixSize;
	return NoError;
}

// The sizes that come with the list follow its A and B.
void FollowSizes (const LibraryPartData& part, const StoredAddPar& changed, OpenParameterList& open)
{
	if (changed.IsArray () || changed.typeID != APIParT_Length)
		return;
	// The comparison takes in the closing zero, so only the exact names A and B match, not "AB".
	const bool isA = std::strncmp (changed.name, "A", sizeof (changed.name)) == 0;
	const bool isB = std::strncmp (changed.name, "B", sizeof (changed.name)) == 0;
	if (!isA && !isB)
		return;
	const double partSize = isA ? part.a : part.b;
	// The reverse of the scaling in ElementParameterList: A changed to 1.8 on a part 0.9 wide
	// gives a ratio of 2. When the part's size is practically zero, the length itself is kept
	// instead of dividing by it.
	const double size = open.sizesAreRatios && std::abs (partSize) > 1e-9 ? changed.value.real / partSize : changed.value.real;
	(isA ? open.a : open.b) = size;
}

GSErrCode ChangeOpenParameter (const LibraryPartData& part, const API_ChangeParamType& change, OpenParameterList& open)
{
	const std::string name = ParameterName (change);
	StoredAddPar* par = FindStoredPar (open.list, name.c_str ());
	if (par == nullptr)
		return APIERR_BADPARS;
	// Checked before anything is written, so a refused change leaves the list as it was.
	if (const ParameterValueList* values = FindValueList (part, par->name); values != nullptr && values->locked)
		return APIERR_BADVALUE;
	// A null text pointer reads as an empty text.
	const GS::UniString text (change.uStrValue != nullptr ? std::u16string (change.uStrValue) : std::u16string ());
	// Both indexes zero mean a single value. If only one is zero the change goes to the array
	// branch and fails its range check.
	if (change.ind1 == 0 && change.ind2 == 0) {
		if (par->IsArray ())
			return APIERR_BADPARS;
		if (par->IsTextType ())
			CopyToFixedText (par->value.uStr, text);
		else
			par->value.real = change.realValue;
	} else {
		if (!par->IsArray () || change.ind1 < 1 || change.ind1 > par->dim1 || change.ind2 < 1 || change.ind2 > par->dim2)
			return APIERR_BADPARS;
		// Items lie row by row and the indexes count from 1: with dim2 of 3, item 2,3 is at 1 * 3
		// + 2 = 5.
		const size_t at = static_cast<size_t> (change.ind1 - 1) * static_cast<size_t> (par->dim2) + static_cast<size_t> (change.ind2 - 1);
		const size_t count = static_cast<size_t> (par->dim1) * static_cast<size_t> (par->dim2);
		if (par->IsTextType ()) {
			// The stored texts may be fewer than the dimensions say; the resize fills the gap so
			// that the write below stays in bounds.
			par->arrayTexts.resize (count);
			GS::UniString item = text;
			// One unit of API_UniLongNameLen is left for the closing zero.
			item.TruncateToUtf16Units (API_UniLongNameLen - 1);
			par->arrayTexts[at] = item.ToUtf16 ();
		} else {
			par->arrayValues.resize (count, 0.0);
			par->arrayValues[at] = change.realValue;
		}
	}
	// The script runs over the whole list, so the new value may be clamped and other parameters
	// may change, still with NoError. A caller has to read the list again to see what was kept.
	RunPartScript (part, open.list);
	// Read after the script so that a clamped A or B gives the clamped size. The name was found
	// above and the script removes no records, so the lookup cannot be null.
	FollowSizes (part, *FindStoredPar (open.list, name.c_str ()), open);
	return NoError;
}

// The texts follow one another, each closed by a zero: "ab" and "c" take 3 + 2 = 5 units.
GSHandle ValueTextsBlock (const std::vector<std::u16string>& texts)
{
	size_t units = 0;
	for (const std::u16string& text : texts)
		units += text.size () + 1;
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (units * sizeof (char16_t)), ALLOCATE_CLEAR, 0);
	if (handle == nullptr)
		return nullptr;
	char16_t* at = reinterpret_cast<char16_t*> (*handle);
	for (const std::u16string& text : texts) {
		at = std::copy (text.begin (), text.end (), at);
		*at++ = 0;
	}
	return handle;
}

// Fills in only what differs from the defaults the caller has set. The blocks are not kept here,
// so freeing them falls to the API caller.
GSErrCode FillParamValues (const LibraryPartData& part, const StoredAddPar& par, API_GetParamValuesType& values)
{
	const ParameterValueList* list = FindValueList (part, par.name);
	if (list == nullptr) {
		// Archicad offers every pen of the pen table for a PenColor parameter without a list.
		if (par.typeID == APIParT_PenCol)
			values.nVals = 255;
		// Having no list is no error: no values are offered and custom ones stay allowed.
		return NoError;
	}
	values.locked = list->locked;
	values.canCustom = list->canCustom;
	// Only one kind is returned; when a list holds both texts and numbers, the texts win.
	if (!list->texts.empty ()) {
		values.strValues = ValueTextsBlock (list->texts);
		if (values.strValues == nullptr)
			return APIERR_MEMFULL;
		values.nVals = static_cast<Int32> (list->texts.size ());
	} else if (!list->numbers.empty ()) {
		GSHandle handle = BMAllocateHandle (static_cast<GSSize> (list->numbers.size () * sizeof (API_VLNumType)), ALLOCATE_CLEAR, 0);
		if (handle == nullptr)
			return APIERR_MEMFULL;
		std::copy (list->numbers.begin (), list->numbers.end (), reinterpret_cast<API_VLNumType*> (*handle));
		values.numValues = reinterpret_cast<API_VLNumType**> (handle);
		values.nVals = static_cast<Int32> (list->numbers.size ());
	}
	return NoError;
}

}

}

namespace acstub {

// Takes the session lock itself, so callers need not hold it.
bool IsParameterListOpen ()
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	return model::TheOpenList ().open;
}

}

using namespace acstub::model;

GSErrCode ACAPI_LibraryPart_GetNum (Int32* count)
{
	// This comes before the argument check, so an error it returns is reported even when the
	// pointer is null.
	if (GSErrCode err = acstub::Call ("ACAPI_LibraryPart_GetNum"))
		return err;
	if (count == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	*count = static_cast<Int32> (session.project.libraryParts.size ());
	return NoError;
}

GSErrCode ACAPI_LibraryPart_OpenParameters (API_ParamOwnerType* paramOwner)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_LibraryPart_OpenParameters", [&] { return OwnerKey (paramOwner); }))
		return err;
	if (paramOwner == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Filled aside and moved into place only on success, so a failed open leaves the earlier list
	// open.
	OpenParameterList open;
	if (paramOwner->guid != APINULLGuid) {
		if (GSErrCode err = OpenElementList (session.project, *paramOwner, open); err != NoError)
			return err;
	} else {
		const LibraryPartData* part = FindPartData (session.project, paramOwner->libInd);
		if (part == nullptr)
			return APIERR_BADINDEX;
		open.libInd = paramOwner->libInd;
		// For defaults the sizes come from the part's own fields, not from A and B in the list.
		open.a = part->a;
		open.b = part->b;
		open.list = acstub::LibraryPartDefaults (paramOwner->libInd);
	}
	open.open = true;
	// Opening again replaces whatever was open.
	TheOpenList () = std::move (open);
	return NoError;
}

GSErrCode ACAPI_LibraryPart_GetActParameters (API_GetParamsType* getParams)
{
	if (GSErrCode err = acstub::Call ("ACAPI_LibraryPart_GetActParameters"))
		return err;
	if (getParams == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const OpenParameterList& open = TheOpenList ();
	if (!open.open)
		return APIERR_GENERAL;
	// A local handle, so getParams stays untouched when the conversion fails.
	API_AddParType** handle = nullptr;
	if (GSErrCode err = acstub::StoredParsToHandle (open.list, &handle); err != NoError)
		return err;
	getParams->params = handle;
	getParams->a = open.a;
	getParams->b = open.b;
	return NoError;
}

GSErrCode ACAPI_LibraryPart_ChangeAParameter (API_ChangeParamType* changeParam)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_LibraryPart_ChangeAParameter", [&] {
			if (changeParam == nullptr)
				return std::string ();
			// An array item adds its indexes to the key, as in "shelf 2,3"; a single value is
			// keyed by name alone.
			std::string key = ParameterName (*changeParam);
			if (changeParam->ind1 != 0 || changeParam->ind2 != 0)
				key += " " + std::to_string (changeParam->ind1) + "," + std::to_string (changeParam->ind2);
			return key;
		}))
		return err;
	if (changeParam == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	OpenParameterList& open = TheOpenList ();
	if (!open.open)
		return APIERR_GENERAL;
	// The part is looked up anew, as the parts may have changed since the list was opened.
	const LibraryPartData* part = FindPartData (session.project, open.libInd);
	if (part == nullptr)
		return APIERR_GENERAL;
	return ChangeOpenParameter (*part, *changeParam, open);
}

GSErrCode ACAPI_LibraryPart_GetParamValues (API_GetParamValuesType* paramValues)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_LibraryPart_GetParamValues", [&] { return paramValues == nullptr ? std::string () : std::to_string (paramValues->index); }))
		return err;
	if (paramValues == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const OpenParameterList& open = TheOpenList ();
	if (!open.open)
		return APIERR_GENERAL;
	const LibraryPartData* part = FindPartData (session.project, open.libInd);
	// The index is matched against the one each record carries, not against its position in the
	// list.
	const auto found = std::find_if (open.list.begin (), open.list.end (), [&] (const acstub::StoredAddPar& par) { return par.index == paramValues->index; });
	if (part == nullptr || found == open.list.end ())
		return APIERR_BADINDEX;
	// What a parameter without a value list reports: unlocked, custom values allowed, nothing to
	// offer. The pointers are null before filling, so a failed allocation leaves no stale handle.
	paramValues->locked = false;
	paramValues->canCustom = true;
	paramValues->nVals = 0;
	paramValues->strValues = nullptr;
	paramValues->numValues = nullptr;
	return FillParamValues (*part, *found, *paramValues);
}

GSErrCode ACAPI_LibraryPart_CloseParameters ()
{
	if (GSErrCode err = acstub::Call ("ACAPI_LibraryPart_CloseParameters"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Closing drops the changes made to the list; with nothing open it still succeeds.
	TheOpenList () = OpenParameterList {};
	return NoError;
}
