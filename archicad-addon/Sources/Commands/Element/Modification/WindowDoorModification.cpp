// ModifyWindows and ModifyDoors: the size, place and sides of placed windows and doors. Both take
// a window and a door alike, since the two share one record.
#include "Commands/Element/Modification/ModificationCommands.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"

#include "ACAPI/ACAPinc.hpp"

namespace {

// Copies the item's window or door fields into the record and marks them; true when one was given.
// Width and height travel together, and the place along the wall is set through objLoc, which
// Archicad places the opening by and reports back as its centerOffset.
bool ApplyWindowOrDoorDetails (API_Element& element, API_Element& mask, const GS::ObjectState& item)
{
	API_WindowType& opening = element.window;
	bool given = false;
	double number = 0.0;
	bool flag = false;
	const auto mark = [&] (const auto& field) {
		MarkElementField (element, mask, field);
		given = true;
	};
	if (item.Get ("width", number)) {
		opening.openingBase.width = number;
		mark (opening.openingBase.width);
		mark (opening.openingBase.height);
	}
	if (item.Get ("height", number)) {
		opening.openingBase.height = number;
		mark (opening.openingBase.width);
		mark (opening.openingBase.height);
	}
	if (item.Get ("sillHeight", number)) {
		opening.lower = number;
		mark (opening.lower);
	}
	if (item.Get ("centerOffset", number)) {
		opening.objLoc = number;
		opening.centerOffset = number;
		mark (opening.objLoc);
		mark (opening.centerOffset);
	}
	const std::pair<const char*, bool API_OpeningBaseType::*> switches[] = {
		{ "reflected", &API_OpeningBaseType::reflected }, { "refSide", &API_OpeningBaseType::refSide },
		{ "oSide", &API_OpeningBaseType::oSide }, { "reveal", &API_OpeningBaseType::reveal } };
	for (const auto& [name, member] : switches) {
		if (item.Get (name, flag)) {
			opening.openingBase.*member = flag;
			mark (opening.openingBase.*member);
		}
	}
	if (item.Get ("revealDepthOffset", number)) {
		opening.openingBase.revealDepthOffset = number;
		mark (opening.openingBase.revealDepthOffset);
	}
	return given;
}

GS::ObjectState ModifyWindowsOrDoors (const GS::ObjectState& parameters, const ModifyKind& kind)
{
	return ExecuteModifyBatch (parameters, kind, [] (const GS::ObjectState& item, API_Element& element, API_Element& mask) {
		ModifyFields fields;
		fields.changed = ApplyWindowOrDoorDetails (element, mask, item);
		return fields;
	});
}

}

GS::ObjectState ModifyWindowsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	static const ModifyKind windows { "windowsWithDetails", "window", "Modify Windows", API_WindowID, API_DoorID };
	return ModifyWindowsOrDoors (parameters, windows);
}

GS::ObjectState ModifyDoorsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	static const ModifyKind doors { "doorsWithDetails", "door", "Modify Doors", API_DoorID, API_WindowID };
	return ModifyWindowsOrDoors (parameters, doors);
}
