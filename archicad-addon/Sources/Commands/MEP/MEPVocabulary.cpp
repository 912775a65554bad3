// The MEP words and tables; the kind and domain tests ask Archicad in a fixed order.
#include "Commands/MEP/MEPVocabulary.hpp"

#include "ApiLevel/ApiLevel.hpp"

#include "ACAPI/MEPElementKinds.hpp"

#include <vector>

namespace MEPVocabulary {

using namespace ACAPI::MEP;

// The bound in each of these tables is part of its type and has to match the extern declaration in
// the header, so a new row means changing both. That earlier declaration also gives these const
// arrays external linkage; without it they would be private to this file.
const MEPEnumName<CutPlanePosition> CutPlanePositionNames[2] = {
	{ CutPlanePosition::AtUpperDisplayLimit, "AtUpperDisplayLimit" }, { CutPlanePosition::ByViewSettings, "ByViewSettings" }
};
const MEPEnumName<FloorPlanDisplayOption> FloorPlanDisplayOptionNames[4] = {
	{ FloorPlanDisplayOption::Projected, "Projected" },
	{ FloorPlanDisplayOption::ProjectedWithOverhead, "ProjectedWithOverhead" },
	{ FloorPlanDisplayOption::Symbolic, "Symbolic" },
	{ FloorPlanDisplayOption::ByMVO, "ByMVO" },
};
const MEPEnumName<ShowProjection> ShowProjectionNames[3] = {
	{ ShowProjection::ToFloorPlanRange, "ToFloorPlanRange" },
	{ ShowProjection::ToAbsoluteDisplayLimit, "ToAbsoluteDisplayLimit" },
	{ ShowProjection::EntireElement, "EntireElement" },
};
const MEPEnumName<OnStoryVisibility> OnStoryVisibilityNames[2] = {
	{ OnStoryVisibility::AllRelevantStories, "AllRelevantStories" }, { OnStoryVisibility::HomeStoryOnly, "HomeStoryOnly" }
};
const MEPEnumName<ConnectionStyle> ConnectionStyleNames[3] = {
	{ ConnectionStyle::SimpleBody, "SimpleBody" }, { ConnectionStyle::Flanged, "Flanged" }, { ConnectionStyle::Welded, "Welded" }
};
const MEPEnumName<PreferredTransitionPlacement> PreferredTransitionPlacementNames[2] = {
	{ PreferredTransitionPlacement::SmallToLarge, "SmallToLarge" }, { PreferredTransitionPlacement::LargeToSmall, "LargeToSmall" }
};
const MEPEnumName<FlowDirection> FlowDirectionNames[3] = {
	{ FlowDirection::FlowNotDefined, "FlowNotDefined" }, { FlowDirection::FlowIn, "FlowIn" }, { FlowDirection::FlowOut, "FlowOut" }
};

namespace {

// These rows serve both directions: NameOrUnknown writes the text and MEPEnumFromName reads it
// back. Renaming a row therefore changes what callers may send as well as what they receive.
const MEPEnumName<Domain> DomainNameRows[3] = {
	{ Domain::Ventilation, "Ventilation" }, { Domain::Piping, "Piping" }, { Domain::CableCarrier, "CableCarrier" }
};
const MEPEnumName<ConnectorShape> ShapeNameRows[4] = {
	{ ConnectorShape::Rectangular, "Rectangular" }, { ConnectorShape::Circular, "Circular" }, { ConnectorShape::Oval, "Oval" },
	{ ConnectorShape::UShape, "UShape" }
};

// The fallback "Unknown" is not a row of either table, so it does not convert back:
// MEPDomainFromName ("Unknown") answers none.
template <typename T, size_t N>
GS::UniString NameOrUnknown (const MEPEnumName<T> (&table)[N], T value)
{
	for (const MEPEnumName<T>& row : table)
		if (row.value == value)
			return row.name;
	return "Unknown";
}

struct KindTest {
	bool (*test) (const UniqueID&);
	const char* name;
};

// The order decides: the first test that holds names the kind. The last two exist from Archicad 30.
const KindTest KindTests[] = {
	{ IsRoutingElement, "RoutingElement" }, { IsRigidSegment, "RigidSegment" }, { IsElbow, "Elbow" },
	{ IsTransition, "Transition" }, { IsBranch, "Branch" }, { IsTerminal, "Terminal" },
	{ IsAccessory, "Accessory" }, { IsEquipment, "Equipment" }, { IsFitting, "Fitting" },
	{ IsFlexibleSegment, "FlexibleSegment" }, { IsTakeOff, "TakeOff" }, { IsElectricalPanel, "ElectricalPanel" },
	{ IsElectricalDevice, "ElectricalDevice" },
};
// Counts the leading rows of KindTests, indices 0 to 10, and so leaves out ElectricalPanel at 11
// and ElectricalDevice at 12. A test inserted before those two must raise this number as well.
constexpr size_t KindTestsBefore30 = 11;

}

UniqueID MEPIdOf (const API_Guid& guid)
{
	return UniqueID (guid, ACAPI_GetToken ());
}

GS::UniString GetMEPElementTypeName (const API_Guid& guid)
{
	// The names are made once: a listing names every MEP element of the project.
	static const std::vector<GS::UniString> names = [] {
		// Filled in the order of KindTests, because the loop below uses one index for both the
		// test and its name.
		std::vector<GS::UniString> made;
		for (const KindTest& test : KindTests)
			made.emplace_back (test.name);
		return made;
	}();
	const UniqueID id = MEPIdOf (guid);
	const size_t count = BuildArchicadVersion () >= 30 ? std::size (KindTests) : KindTestsBefore30;
	for (size_t i = 0; i < count; ++i)
		if (KindTests[i].test (id))
			return names[i];
	// No test held. The answer is the empty text, not the "Unknown" that the enum lookups give.
	return {};
}

GS::UniString GetMEPElementDomainName (const API_Guid& guid)
{
	// The same spellings as in DomainNameRows; they must stay equal for MEPDomainFromName to
	// accept a name answered here.
	static const GS::UniString ventilation ("Ventilation"), piping ("Piping"), cableCarrier ("CableCarrier");
	const UniqueID id = MEPIdOf (guid);
	if (IsVentilation (id))
		return ventilation;
	if (IsPiping (id))
		return piping;
	if (IsCableCarrier (id))
		return cableCarrier;
	return {};
}

GS::UniString MEPDomainNames (Domain domain)
{
	return NameOrUnknown (DomainNameRows, domain);
}

GS::UniString MEPDomainNames (const ACAPI::Result<Domain>& domain)
{
	// A failed result and a value outside the table both give "Unknown", so a caller cannot tell
	// them apart by the text.
	return domain.IsOk () ? MEPDomainNames (domain.Unwrap ()) : GS::UniString ("Unknown");
}

GS::UniString MEPShapeNames (ConnectorShape shape)
{
	return NameOrUnknown (ShapeNameRows, shape);
}

std::optional<Domain> MEPDomainFromName (const GS::UniString& name)
{
	// The comparison is exact: "Piping" gives Domain::Piping, while "piping" gives none.
	return MEPEnumFromName (DomainNameRows, name);
}

std::optional<ConnectorShape> MEPShapeFromName (const GS::UniString& name)
{
	return MEPEnumFromName (ShapeNameRows, name);
}

void AddElementIdIfAvailable (GS::ObjectState& target, const char* field, const UniqueID& id)
{
	target.Add (field, CreateGuidObjectState (id.GetGuid ()));
}

void AddGuidIfAvailable (GS::ObjectState& target, const char* field, const UniqueID& id)
{
	// This form adds the field for whatever id it receives; only the Result overload below can
	// leave it out.
	target.Add (field, id.GetGuid ().ToUniString ());
}

void AddGuidIfAvailable (GS::ObjectState& target, const char* field, const ACAPI::Result<UniqueID>& id)
{
	if (id.IsOk ())
		AddGuidIfAvailable (target, field, id.Unwrap ());
}

}
