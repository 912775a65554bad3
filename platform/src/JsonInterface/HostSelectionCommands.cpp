// "Host." commands for what the user at Archicad selects and sees highlighted.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Selection.hpp"

namespace acstub::JsonInterface {

namespace {

// Json texts have to be UTF-8, hence the conversion.
std::string GuidText (const API_Guid& guid)
{
	return APIGuidToString (guid).ToUTF8 ();
}

// Starts as an array and not as a default Json, so that no guids give [] instead of null.
Json GuidList (const std::vector<API_Guid>& guids)
{
	Json result = Json::array ();
	for (const API_Guid& guid : guids)
		result.push_back (GuidText (guid));
	return result;
}

// Always four numbers in the order red, green, blue, alpha, passed on without scaling.
Json ColorOf (const API_RGBAColor& color)
{
	return Json::array ({ color.f_red, color.f_green, color.f_blue, color.f_alpha });
}

// An item that is not a text is turned into the null guid, so the one test below refuses it
// together with texts that convert to null.
std::vector<API_Guid> ReadGuids (const Json& parameters, const std::string& name)
{
	std::vector<API_Guid> guids;
	for (const Json& item : ReadArray (parameters, name)) {
		API_Guid guid = item.is_string () ? APIGuidFromString (item.get<std::string> ().c_str ()) : APINULLGuid;
		if (IsNullGuid (guid))
			ThrowInvalidParameter (name, "an array of guid texts");
		guids.push_back (guid);
	}
	return guids;
}

// "guids": the elements the user clicks, in order; they replace the selection.
Json SelectElements (const Json& parameters)
{
	if (!SetSelection (ReadGuids (parameters, "guids")))
		throw RequestError { APIERR_BADID, "Not every guid names an element of the current window." };
	// The answer is read back from the selection rather than echoed from the parameters.
	return { { "guids", GuidList (GetSelection ()) } };
}

Json GetSelectedElements (const Json&)
{
	return { { "guids", GuidList (GetSelection ()) } };
}

// The answer has the same keys whether or not something is highlighted. Without a highlight it
// holds "highlighted" false, an empty "elements" array, and null for "wireframe3D" and
// "nonHighlightedColor".
Json GetElementHighlight (const Json&)
{
	Json result = Json::object ();
	// The qualifier is needed: the plain name would find this handler, which hides the function in
	// acstub.
	std::optional<HighlightState> highlight = acstub::GetElementHighlight ();
	result["highlighted"] = highlight.has_value ();
	Json elements = Json::array ();
	if (highlight.has_value ())
		for (const auto& [guid, color] : highlight->elements)
			elements.push_back ({ { "guid", GuidText (guid) }, { "color", ColorOf (color) } });
	result["elements"] = elements;
	// Null also appears during a highlight that leaves this setting open, so "highlighted" is the
	// field to test, not this one.
	result["wireframe3D"] = highlight.has_value () && highlight->wireframe3D.has_value () ? Json (*highlight->wireframe3D) : Json ();
	result["nonHighlightedColor"] = highlight.has_value () && highlight->nonHighlightedColor.has_value ()
		? ColorOf (*highlight->nonHighlightedColor) : Json ();
	result["redrawCount"] = GetRedrawCount ();
	return result;
}

}

// The two commands with an empty parameter list ignore whatever parameters are sent.
std::vector<CommandRow> HostSelectionCommandRows ()
{
	return {
		{ "Host.SelectElements", SelectElements, "Selects elements as the user clicks them; they replace the selection.",
		  { { "guids", "array", true, "Guid texts of elements of the current window, in click order." } } },
		{ "Host.GetSelectedElements", GetSelectedElements, "The guids of the selected elements.", {} },
		{ "Host.GetElementHighlight", GetElementHighlight, "The highlighted elements and their colors, and how often the views were redrawn.", {} },
	};
}

}
