// Archicad's element flag filters by their JSON names.
#include "Commands/Element/Common/ElementFilters.hpp"

#include "ACAPI/APIElements.hpp"
#include "GSRoot/UniString.hpp"

#include <string>

namespace {

// Turns a filter name from the JSON input into the matching bit of Archicad's element filter. The
// names and bits sit together in one constant table that the lookup walks from the start, so a
// further filter needs only a further row.
struct ElementFilterName {
	const char*         name;
	API_ElemFilterFlags bit;
};

constexpr ElementFilterName ElementFilterNames[] = {
	{ "IsEditable", APIFilt_IsEditable },
	{ "IsVisibleByLayer", APIFilt_IsVisibleByLayer },
	{ "OnActualFloor", APIFilt_OnActFloor },
	{ "IsVisibleIn3D", APIFilt_In3D },
	{ "InMyWorkspace", APIFilt_InMyWorkspace },
	{ "IsIndependent", APIFilt_IsIndependent },
	{ "OnActualLayout", APIFilt_OnActLayout },
	{ "InCroppedView", APIFilt_InCroppedView },
	{ "HasAccessRight", APIFilt_HasAccessRight },
	{ "IsVisibleByRenovation", APIFilt_IsVisibleByRenovation },
	{ "IsOverriddenByRenovation", APIFilt_IsOverriddenByRenovation },
	{ "IsVisibleByStructureDisplay", APIFilt_IsVisibleByStructureDisplay },
};

}

GSFlags ConvertFilterStringToFlag (const GS::UniString& filter)
{
	const std::string name = filter.ToUTF8 ();
	// Comparing with a std::string tests the characters, not the pointers; "iseditable" matches no
	// row and ends at the 0 below.
	for (const ElementFilterName& entry : ElementFilterNames)
		if (name == entry.name)
			return entry.bit;
	return 0;
}
