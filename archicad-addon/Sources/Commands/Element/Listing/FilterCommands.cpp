// FilterElements and HighlightElements.
#include "Commands/Element/Listing/ListingCommands.hpp"

#include "Commands/Element/Common/ElementFilters.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/ElementIdItems.hpp"
#include "Converters/ElementTypes.hpp"
#include "GSRoot/HashSet.hpp"

#include <limits>

namespace {

using Value = GS::ObjectState::Value;
using List = GS::ObjectState::List;

// The list under the field; null when the field is absent or null, *isList false when it is
// present as something else.
const List* FindList (const GS::ObjectState& parameters, const char* field, bool* isList = nullptr)
{
	// A field given as null is treated like a missing one. For a string or a number the result is
	// null too, so a caller that has to tell a wrong kind from an absent field must pass isList.
	const Value* value = parameters.GetValue (field);
	const bool absent = value == nullptr || value->IsNull ();
	const List* list = absent ? nullptr : value->GetList ();
	if (isList != nullptr)
		*isList = absent || list != nullptr;
	return list;
}

}

// ---- FilterElements ---------------------------------------------------------------------

namespace {

constexpr const char* InvalidFiltersMessage = "Invalid or missing filters!";

// What a kept element fulfils; an empty set asks nothing.
struct ElementCriteria {
	// The bits are tested by the API and the three sets against the element header. Values within
	// one set are alternatives, while the sets and the bits must all agree: layers {2, 5} with
	// floors {0} keeps an element on layer 2 or 5 that is also on story 0.
	API_ElemFilterFlags         filterBits = 0;
	GS::HashSet<Int32>          layers;
	GS::HashSet<short>          floors;
	GS::HashSet<API_ElemTypeID> types;

	// Tells whether the header has to be loaded at all; a request with filter bits alone is
	// decided without it.
	bool NeedsHeader () const { return !layers.IsEmpty () || !floors.IsEmpty () || !types.IsEmpty (); }
	bool IsEmpty () const { return filterBits == 0 && !NeedsHeader (); }
};

// Unknown names beside a known one filter nothing; only unknown names is no filter at all.
GS::Optional<GS::UniString> ReadFilterBits (const GS::ObjectState& parameters, API_ElemFilterFlags& filterBits)
{
	// No list, or an empty one, is no error here, because the other criteria may be enough.
	// ReadCriteria refuses the request if they are absent too.
	const List* filters = FindList (parameters, "filters");
	if (filters == nullptr || filters->empty ())
		return GS::NoValue;
	for (const Value& filter : *filters) {
		// Items that are not strings are passed over; the flags of the others are joined with a
		// bitwise or.
		if (const std::string_view* name = filter.GetString ())
			filterBits |= ConvertFilterStringToFlag (GS::UniString (std::string (*name)));
	}
	if (filterBits == 0)
		return GS::UniString (InvalidFiltersMessage);
	return GS::NoValue;
}

// An index outside the range of the header field it is compared with is refused: cut to that
// range it would match another layer or story.
template <typename T>
GS::Optional<GS::UniString> ReadIndexSet (const GS::ObjectState& parameters, const char* field, const char* what, GS::HashSet<T>& indices)
{
	// Stays true for an absent field, which leaves the set empty and so asks nothing of the
	// element.
	bool isList = true;
	const List* list = FindList (parameters, field, &isList);
	bool valid = isList;
	// Stops at the first item that does not fit T. Indices added before it stay in the set, which
	// does no harm since the caller drops the criteria when a problem is returned. For floors T is
	// short, so 3 is taken while 40000 ends the loop and yields the message with the range -32768
	// to 32767.
	for (size_t i = 0; valid && list != nullptr && i < list->size (); ++i) {
		T index {};
		valid = (*list)[i].Get (index);
		if (valid)
			indices.Add (index);
	}
	if (valid)
		return GS::NoValue;
	// Widened to Int64 so that one %d format serves both the short and the Int32 version of the
	// template.
	return GS::UniString::Printf ("Invalid '%s' parameter: %s are integers from %d to %d.", field, what,
								  Int64 (std::numeric_limits<T>::min ()), Int64 (std::numeric_limits<T>::max ()));
}

// Unlike the filter names, a single unknown type name refuses the whole request, and the message
// quotes it. A field that is not a list counts as absent.
GS::Optional<GS::UniString> ReadElementTypes (const GS::ObjectState& parameters, GS::HashSet<API_ElemTypeID>& types)
{
	const List* names = FindList (parameters, "elementTypes");
	if (names == nullptr)
		return GS::NoValue;
	for (const Value& item : *names) {
		const std::string_view* text = item.GetString ();
		const GS::UniString name = text != nullptr ? GS::UniString (std::string (*text)) : GS::UniString ();
		const API_ElemTypeID type = GetElementTypeFromNonLocalizedName (name);
		if (type == API_ZombieElemID)
			return GS::UniString::Printf ("Invalid elementType '%T'.", name.ToPrintf ());
		types.Add (type);
	}
	return GS::NoValue;
}

// The readers run in a fixed order and each starts only while no problem has been found, so the
// caller hears about the first one.
GS::Optional<GS::UniString> ReadCriteria (const GS::ObjectState& parameters, ElementCriteria& criteria)
{
	GS::Optional<GS::UniString> problem = ReadFilterBits (parameters, criteria.filterBits);
	if (problem.IsEmpty ())
		problem = ReadIndexSet (parameters, "layerIndices", "layer indices", criteria.layers);
	if (problem.IsEmpty ())
		problem = ReadIndexSet (parameters, "floorIndices", "story indices", criteria.floors);
	if (problem.IsEmpty ())
		problem = ReadElementTypes (parameters, criteria.types);
	// Comes last because only now is it known whether any of the four criteria was given. Without
	// this check an empty request would keep every element that has an id.
	if (problem.IsEmpty () && criteria.IsEmpty ())
		problem = GS::UniString (InvalidFiltersMessage);
	return problem;
}

// An element whose header cannot be loaded matches nothing and is left out without an error. An
// empty set passes by itself; the others must contain the header's value.
bool MatchesHeaderCriteria (const API_Guid& guid, const ElementCriteria& criteria)
{
	API_Elem_Head header {};
	if (!LoadElementHeaderByGuid (guid, header))
		return false;
	return (criteria.layers.IsEmpty () || criteria.layers.Contains (header.layer.ToInt32_Deprecated ())) &&
		   (criteria.floors.IsEmpty () || criteria.floors.Contains (header.floorInd)) &&
		   (criteria.types.IsEmpty () || criteria.types.Contains (header.type.typeID));
}

bool IsKept (const API_Guid& guid, const ElementCriteria& criteria)
{
	// The bits are tested first, so an element they rule out costs no header load.
	if (criteria.filterBits != 0 && !ACAPI_Element_Filter (guid, criteria.filterBits, 0, APINULLGuid))
		return false;
	return !criteria.NeedsHeader () || MatchesHeaderCriteria (guid, criteria);
}

}

// Kept elements appear in the order of the request, and an id given twice appears twice. Items
// without an id are dropped silently.
GS::ObjectState FilterElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::Array<GS::Optional<API_Guid>> elements = ReadElementIdItems (parameters, "elements");
	ElementCriteria criteria;
	if (GS::Optional<GS::UniString> problem = ReadCriteria (parameters, criteria); problem.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, problem.Get ());

	GS::Array<GS::ObjectState> kept;
	for (const GS::Optional<API_Guid>& guid : elements) {
		if (guid.HasValue () && IsKept (guid.Get (), criteria))
			kept.Push (CreateIdObjectState ("elementId", guid.Get ()));
	}
	GS::ObjectState response;
	response.Add ("elements", std::move (kept));
	return response;
}

// ---- HighlightElements ------------------------------------------------------------------

namespace {

using ColorComponent = Int32;
// Red, green, blue and alpha, in that order.
constexpr USize ColorComponentCount = 4;

// Exactly [r, g, b, a], each an integer that is meant to lie in 0..255 and is not clamped.
GS::Optional<API_RGBAColor> ReadColor (const Value& value)
{
	GS::Array<ColorComponent> components;
	if (!value.Get (components) || components.GetSize () != ColorComponentCount)
		return GS::NoValue;
	// Maps 0..255 to the 0..1 range of the API color: [255, 51, 0, 255] becomes 1.0, 0.2, 0.0,
	// 1.0. Dividing by 255.0 rather than 255 keeps this from being an integer division.
	return API_RGBAColor { components[0] / 255.0, components[1] / 255.0, components[2] / 255.0, components[3] / 255.0 };
}

// Colors pair with elements by position, so the sizes must agree. The element count includes items
// without an id: three items, one of them lacking its id, still need three colors.
GS::Optional<GS::UniString> ReadHighlightedColors (const GS::ObjectState& parameters, USize elementCount, GS::Array<API_RGBAColor>& colors)
{
	const List* list = FindList (parameters, "highlightedColors");
	if (list == nullptr || list->size () != elementCount)
		return GS::UniString ("The size of 'elements' array and 'highlightedColors' array does not match.");
	colors.SetCapacity (elementCount);
	for (size_t i = 0; i < list->size (); ++i) {
		GS::Optional<API_RGBAColor> color = ReadColor ((*list)[i]);
		if (!color.HasValue ())
			return GS::UniString::Printf ("Invalid color at index %u of 'highlightedColors': a color is four integers [r, g, b, a].", UInt32 (i));
		colors.Push (color.Get ());
	}
	return GS::NoValue;
}

// Color stays empty when the field is absent or null, and the highlight call then receives no
// color for the remaining elements.
GS::Optional<GS::UniString> ReadNonHighlightedColor (const GS::ObjectState& parameters, GS::Optional<API_RGBAColor>& color)
{
	const Value* value = parameters.GetValue ("nonHighlightedColor");
	if (value == nullptr || value->IsNull ())
		return GS::NoValue;
	color = ReadColor (*value);
	if (color.HasValue ())
		return GS::NoValue;
	return GS::UniString ("Invalid 'nonHighlightedColor' parameter: a color is four integers [r, g, b, a].");
}

// The first color given for an element stays; items without an element id are skipped with theirs.
GS::HashTable<API_Guid, API_RGBAColor> BuildHighlightTable (const GS::Array<GS::Optional<API_Guid>>& elements,
															 const GS::Array<API_RGBAColor>& colors)
{
	GS::HashTable<API_Guid, API_RGBAColor> table;
	// Reads both arrays with one index, which relies on the size check in ReadHighlightedColors.
	for (UIndex i = 0; i < elements.GetSize (); ++i) {
		if (elements[i].HasValue ())
			table.Add (elements[i].Get (), colors[i]);
	}
	return table;
}

// Any code other than zero is an error. The redraw comes after the clearing, so that the views
// show the change.
GS::ObjectState ClearHighlight ()
{
	if (GSErrCode err = ACAPI_UserInput_ClearElementHighlight ())
		return CreateFailedExecutionResult (err, "Failed to remove the highlight.");
	ACAPI_View_Redraw ();
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState HighlightElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::Array<GS::Optional<API_Guid>> elements = ReadElementIdItems (parameters, "elements");
	// An empty element list is the request to remove the highlight. It is handled before the
	// colors are read, so such a request needs no highlightedColors.
	if (elements.IsEmpty ())
		return ClearHighlight ();

	GS::Array<API_RGBAColor> colors;
	// Three states: unset when the request says nothing about it, otherwise the given true or
	// false.
	GS::Optional<bool> wireframe3D;
	GS::Optional<API_RGBAColor> nonHighlightedColor;
	if (GS::Optional<GS::UniString> problem = ReadHighlightedColors (parameters, elements.GetSize (), colors); problem.HasValue ())
		return CreateFailedExecutionResult (APIERR_BADPARS, problem.Get ());
	if (bool wireframe = false; parameters.Get ("wireframe3D", wireframe))
		wireframe3D = wireframe;
	if (GS::Optional<GS::UniString> problem = ReadNonHighlightedColor (parameters, nonHighlightedColor); problem.HasValue ())
		return CreateFailedExecutionResult (APIERR_BADPARS, problem.Get ());

	// Reached only when all parameters were read, so a bad color leaves the present highlight as
	// it was.
	if (GSErrCode err = ACAPI_UserInput_SetElementHighlight (BuildHighlightTable (elements, colors), wireframe3D, nonHighlightedColor))
		return CreateFailedExecutionResult (err, "Failed to highlight the elements.");
	ACAPI_View_Redraw ();
	return CreateSuccessfulExecutionResult ();
}
