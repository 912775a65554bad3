// GetMarkerParametersOfElements and SetMarkerParametersOfElements: the library part and the GDL
// parameters of the marker that a window or door carries, read whole and changed one by one.
#include "Commands/Element/LibraryParts/LibraryPartsCommands.hpp"

#include "Converters/GDLParameters.hpp"
#include "Converters/MemoHandles.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Archicad's code for an element of a kind the command does not handle.
// A String or Title value keeps this many UTF-16 units, so its terminator still fits the record.
constexpr USize MarkerTextUnits = 255;

// A window or door with its marker; both memos are released when it goes.
struct MarkerOfOpening {
	// Has to be spelled out, because declaring the copy constructor below removes the implicit
	// default one.
	MarkerOfOpening () = default;
	// Two copies would hold the same memo handles, and both would release them.
	MarkerOfOpening (const MarkerOfOpening&) = delete;
	MarkerOfOpening& operator= (const MarkerOfOpening&) = delete;

	API_Element      element {};
	// GetWindowOrDoorWithMarker only clears this memo and loads nothing into it. It is there
	// because ACAPI_Element_ChangeExt takes one, and it is passed with a memo mask of 0.
	API_ElementMemo  memo {};
	API_SubElement   marker {};
	// The guards stand after the memos they refer to: members are destroyed in reverse order, so
	// each guard runs while its memo still exists.
	ElementMemoGuard releaseMemo { memo };
	ElementMemoGuard releaseMarkerMemo { marker.memo };
};

// Goes from the opening to its markerGuid, then loads the marker element and its parameter list.
// On NoError marker.memo.params is not null, which both callers rely on; otherwise error holds the
// text to report. The memos are overwritten without being released, so pass a freshly made
// MarkerOfOpening.
GSErrCode GetWindowOrDoorWithMarker (const API_Guid& guid, API_Element& element, API_ElementMemo& memo, API_SubElement& marker,
									 GS::UniString& error)
{
	element = {};
	memo = {};
	marker = {};
	const GS::UniString guidText = APIGuidToString (guid);

	element.header.guid = guid;
	if (const GSErrCode err = ACAPI_Element_Get (&element); err != NoError) {
		error = GS::UniString::Printf ("Not found element with guid %T!", guidText.ToPrintf ());
		return err;
	}
	// Only valid after the read above: until then the header holds nothing but the guid.
	const API_ElemTypeID type = element.header.type.typeID;
	if (type != API_WindowID && type != API_DoorID) {
		error = GS::UniString::Printf ("Element with guid %T is not a window or a door, only those have a marker.", guidText.ToPrintf ());
		return APIERR_UNHANDLEDELEMKIND;
	}
	// The type picks the record to read, window or door, since the element's type-specific records
	// share storage.
	const API_Guid markerGuid = type == API_WindowID ? element.window.openingBase.markerGuid : element.door.openingBase.markerGuid;
	if (markerGuid == APINULLGuid) {
		error = GS::UniString::Printf ("Element with guid %T has no marker.", guidText.ToPrintf ());
		return APIERR_GENERAL;
	}

	// Reading the marker does not need this; it tells ACAPI_Element_ChangeExt later which
	// sub-element of the opening the record stands for.
	marker.subType = APISubElement_MainMarker;
	marker.subElem.header.guid = markerGuid;
	GSErrCode err = ACAPI_Element_Get (&marker.subElem);
	// Skipped when the marker element could not be read, so err keeps the first failure for the
	// shared message below.
	if (err == NoError)
		err = ACAPI_Element_GetMemo (markerGuid, &marker.memo, APIMemoMask_AddPars);
	if (err != NoError) {
		error = GS::UniString::Printf ("Failed to get the marker of element with guid %T!", guidText.ToPrintf ());
		return err;
	}
	if (marker.memo.params == nullptr) {
		error = GS::UniString::Printf ("Element with guid %T has no marker parameters.", guidText.ToPrintf ());
		return APIERR_GENERAL;
	}
	return NoError;
}

// The name field need not hold a terminator when the name fills it.
std::string_view MarkerParameterName (const API_AddParType& parameter)
{
	// Without a terminator the search stops at the end of the field and the whole field is the
	// name. The returned view points into the record, so it must not outlive the loaded list.
	const char* end = std::find (std::begin (parameter.name), std::end (parameter.name), '\0');
	return std::string_view (parameter.name, static_cast<size_t> (end - parameter.name));
}

// One marker parameter change; the parameter list is the marker's loaded one.
class MarkerParameterChange {
public:
	MarkerParameterChange (API_AddParType** params, const API_Guid& element) :
		params (params),
		count (MemoHandleCount (params)),
		guidText (APIGuidToString (element))
	{
	}

	// An error text when the entry cannot be applied; the record is then left as it was.
	GS::Optional<GS::UniString> Apply (const GS::ObjectState& entry) const
	{
		API_AddParType* record = nullptr;
		// Find leaves record null only when it returns an error, so past this check it can be
		// dereferenced.
		if (GS::Optional<GS::UniString> error = Find (entry, record); error.HasValue ())
			return error;
		const GS::UniString name (std::string (MarkerParameterName (*record)));
		const GS::ObjectState::Value* value = entry.GetValue ("value");
		if (value == nullptr)
			return Message ("Invalid input: value is missing for marker parameter %T of element %T", name);
		if (record->typeMod != 0)
			return Message ("Invalid input: %T is an array parameter of the marker of element %T, array marker parameters are not supported", name);
		return SetValue (*record, *value, name);
	}

private:
	GS::UniString Message (const char* format, const GS::UniString& name) const
	{
		return GS::UniString::Printf (format, name.ToPrintf (), guidText.ToPrintf ());
	}

	GS::Optional<GS::UniString> Find (const GS::ObjectState& entry, API_AddParType*& found) const
	{
		std::string name;
		// The name wins when both are given; index is looked at only if no name can be read. The
		// comparison is exact, letter case included, and the first matching record is taken.
		if (entry.Get ("name", name)) {
			for (USize i = 0; i < count && found == nullptr; ++i)
				if ((*params)[i].typeID != APIParT_Separator && MarkerParameterName ((*params)[i]) == name)
					found = &(*params)[i];
			if (found == nullptr)
				return Message ("Invalid input: %T is not a parameter of the marker of element %T", GS::UniString (name));
			return {};
		}
		// An index outside the 16 bits of the record's index names no parameter.
		Int64 index = 0;
		// Read as 64 bits and compared unshortened: 65541 does not match the parameter with index
		// 5, though its low 16 bits are 5.
		if (entry.Get ("index", index)) {
			for (USize i = 0; i < count && found == nullptr; ++i)
				if ((*params)[i].typeID != APIParT_Separator && (*params)[i].index == index)
					found = &(*params)[i];
			if (found == nullptr)
				return GS::UniString::Printf ("Invalid input: no marker parameter with index %d for element %T", index, guidText.ToPrintf ());
			return {};
		}
		return GS::UniString ("Invalid input: both name and index are missing, one of them must be set!");
	}

	GS::Optional<GS::UniString> SetValue (API_AddParType& record, const GS::ObjectState::Value& value, const GS::UniString& name) const
	{
		// The parameter's type, not the form of the given value, decides what is accepted. Each
		// case checks the value before it writes, which is how a refused entry leaves the record
		// untouched. Numbers, switches and flags all end up in value.real.
		switch (record.typeID) {
			case APIParT_Length:
			case APIParT_Angle:
			case APIParT_RealNum:
			case APIParT_ColRGB:
			case APIParT_Intens: {
				double number = 0.0;
				if (!value.Get (number))
					return Message ("Invalid input: the given value is not a real number for marker parameter %T of element %T", name);
				record.value.real = number;
				return {};
			}
			case APIParT_LightSw: {
				const std::string_view* text = value.GetString ();
				// Just these two spellings pass; "on" is refused.
				if (text == nullptr || (*text != "On" && *text != "Off"))
					return Message ("Invalid input: the given value is not 'On' or 'Off' for marker parameter %T of element %T", name);
				record.value.real = *text == "On" ? 1.0 : 0.0;
				return {};
			}
			case APIParT_CString:
			case APIParT_Title: {
				GS::UniString text;
				if (!value.Get (text))
					return Message ("Invalid input: the given value is not a string for marker parameter %T of element %T", name);
				// A longer text is shortened without an error.
				text.TruncateToUtf16Units (MarkerTextUnits);
				const std::u16string& units = text.ToUtf16 ();
				// Clears the old text first: "Door" copied over "Window" would otherwise read back
				// as "Doorow".
				std::fill (std::begin (record.value.uStr), std::end (record.value.uStr), GS::uchar_t (0));
				std::copy (units.begin (), units.end (), record.value.uStr);
				return {};
			}
			case APIParT_Boolean: {
				const bool* flag = value.GetBool ();
				if (flag == nullptr)
					return Message ("Invalid input: the given value is not a boolean for marker parameter %T of element %T", name);
				record.value.real = *flag ? 1.0 : 0.0;
				return {};
			}
			case APIParT_Integer:
			case APIParT_LineTyp:
			case APIParT_Mater:
			case APIParT_FillPat:
			case APIParT_PenCol:
			case APIParT_BuildingMaterial:
			case APIParT_Profile: {
				// Outside 32 bits a number is no integer of the parameter, never a wrapped one.
				Int32 integer = 0;
				if (!value.Get (integer))
					return Message ("Invalid input: the given value is not an integer for marker parameter %T of element %T", name);
				// A double holds every 32-bit integer exactly, so nothing is rounded here.
				record.value.real = static_cast<double> (integer);
				return {};
			}
			default:
				return Message ("Invalid input: the type of marker parameter %T of element %T is not supported", name);
		}
	}

	API_AddParType** params;
	USize            count;
	GS::UniString    guidText;
};

GS::ObjectState SetMarkerParametersOfElement (const GS::ObjectState& item)
{
	GS::ObjectState elementId;
	if (!item.Get ("elementId", elementId))
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing");
	ObjectItems entries;
	GetObjectItems (item, "markerParameters", entries);

	const API_Guid  guid = GetGuidFromObjectState (elementId);
	MarkerOfOpening opening;
	GS::UniString   error;
	if (const GSErrCode err = GetWindowOrDoorWithMarker (guid, opening.element, opening.memo, opening.marker, error); err != NoError)
		return CreateFailedExecutionResult (err, error);

	// Every entry goes into the loaded list first, so that one bad entry leaves the marker as it was.
	const MarkerParameterChange change (opening.marker.memo.params, guid);
	// Entries are applied in order, so a later one for the same parameter overrides an earlier
	// one. On a failure the changed list is simply dropped with opening, before anything was sent
	// to Archicad.
	for (const GS::ObjectState& entry : entries)
		if (GS::Optional<GS::UniString> failure = change.Apply (entry); failure.HasValue ())
			return CreateFailedExecutionResult (APIERR_BADPARS, *failure);

	API_Element mask {};
	// The empty mask leaves the opening's own fields alone, while the full sub-element mask below
	// has the marker written back with its edited parameter list.
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	ACAPI_ELEMENT_MASK_SETFULL (opening.marker.subElemMask);
	if (const GSErrCode err = ACAPI_Element_ChangeExt (&opening.element, &mask, &opening.memo, 0, 1, &opening.marker, true, 0); err != NoError)
		return CreateFailedExecutionResult (err, GS::UniString::Printf ("Failed to change the marker of element with guid %T", APIGuidToString (guid).ToPrintf ()));
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState GetMarkerParametersOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems elements;
	GetObjectItems (parameters, "elements", elements);

	GS::ObjectState answer;
	const auto      add = answer.AddList<GS::ObjectState> ("markerParametersOfElements");
	// Each element gives one entry, parameters or error, in the order of the items, and a failing
	// one does not end the loop.
	for (const GS::ObjectState& item : elements) {
		GS::ObjectState elementId;
		if (!item.Get ("elementId", elementId)) {
			add (CreateErrorResponse (APIERR_BADPARS, "elementId is missing"));
			continue;
		}
		// Made anew in each round, so one element's memos are released before the next is loaded.
		MarkerOfOpening opening;
		GS::UniString   error;
		if (const GSErrCode err = GetWindowOrDoorWithMarker (GetGuidFromObjectState (elementId), opening.element, opening.memo, opening.marker, error);
			err != NoError) {
			add (CreateErrorResponse (err, error));
			continue;
		}
		GS::ObjectState marker;
		// Has to happen while opening is alive, as the parameter list belongs to its marker memo.
		AddLibPartAndGDLParameters (marker, GetLibPartIndexOfElement (opening.marker.subElem), opening.marker.memo.params);
		add (std::move (marker));
	}
	return answer;
}

GS::ObjectState SetMarkerParametersOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elementsWithMarkerParameters", items);

	// The function handles one item and returns that item's own result; the opening is read again
	// for each item, so it sees changes made by earlier ones.
	return RunItemsInUndoableStep ("Set Marker Parameters of Elements", items, SetMarkerParametersOfElement);
}
