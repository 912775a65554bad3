// ModifyZones: the settings and levels of existing zones.
#include "Commands/Element/Modification/ModificationCommands.hpp"

#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/ZoneSettings.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

// Hands the items of "zonesWithDetails" to a callback that loads the element, refuses what is not
// a zone, applies the settings to a local copy and writes that copy back. A step that fails
// returns its own result at once, so ACAPI_Element_Change is reached only by a zone whose settings
// were accepted.
GS::ObjectState ModifyZonesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "zonesWithDetails", items);
	return RunItemsInUndoableStep ("ModifyZones", items, [] (const GS::ObjectState& item) {
		API_Element element {};
		if (GS::Optional<GS::ObjectState> failed = LoadElementOfItem (item, element); failed.HasValue ())
			return *failed;
		if (element.header.type.typeID != API_ZoneID)
			return CreateFailedExecutionResult (APIERR_BADID, "Element is not a Zone.");
		API_Element mask {};
		// Starts with no field selected, since ACAPI_Element_Change leaves unselected fields as
		// they are.
		ACAPI_ELEMENT_MASK_CLEAR (mask);
		if (GS::Optional<GS::ObjectState> error = ApplyZoneSettings (item, element, mask); error.HasValue ())
			return CreateFailedExecutionResult (*error);
		if (const GSErrCode err = ACAPI_Element_Change (&element, &mask, nullptr, 0, true); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to modify the zone.");
		return CreateSuccessfulExecutionResult ();
	});
}
