// Placing hotlink instances and moving, rotating, mirroring and re-optioning placed ones. Both
// commands run all their items in one undoable step; a failed item leaves the others in place.
#include "Commands/Project/Hotlinks/HotlinksCommands.hpp"
#include "Commands/Project/Hotlinks/HotlinkShared.hpp"

#include "Converters/ElementHelpers.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/APIDefaults.hpp"
#include "ACAPI/APIElements.hpp"
#include "ACAPI/APIStories.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include <optional>

namespace {

// The active story, read once before the step; no value when the story settings cannot be read.
std::optional<short> HotlinkInstancesCurrentStory ()
{
	API_StoryInfo storyInfo {};
	const GSErrCode err = ACAPI_ProjectSetting_GetStorySettings (&storyInfo, 0);
	// The handle is released before the error test, so both ways out of the function free it;
	// actStory sits in the struct itself and stays readable afterwards.
	BMKillHandle (reinterpret_cast<GSHandle*> (&storyInfo.data));
	if (err != NoError)
		return std::nullopt;
	return storyInfo.actStory;
}

// The five placement options that the item gives; each one marked in the mask when there is one.
void ApplyHotlinkInstanceOptions (const GS::ObjectState& item, API_HotlinkType& hotlink, API_Element* mask)
{
	struct Option {
		const char* field;
		bool API_HotlinkType::*member;
	};
	static constexpr Option options[] = {
		{ "skipNested", &API_HotlinkType::skipNested },
		{ "suspendFixAngle", &API_HotlinkType::suspendFixAngle },
		{ "ignoreTopFloorLinks", &API_HotlinkType::ignoreTopFloorLinks },
		{ "relinkWallOpenings", &API_HotlinkType::relinkWallOpenings },
		{ "adjustLevelDiffs", &API_HotlinkType::adjustLevelDiffs },
	};
	for (const Option& option : options) {
		// Get runs first, so a given value is stored even without a mask, as when placing; an
		// option the item leaves out gets no mark.
		if (!item.Get (option.field, hotlink.*(option.member)) || mask == nullptr)
			continue;
		// ACAPI_ELEMENT_MASK_SET wants a field name, which a pointer to member cannot give, so the
		// byte at the same member's place in the mask is marked by hand.
		reinterpret_cast<char*> (&(mask->hotlink.*(option.member)))[0] = static_cast<char> (0xFF);
	}
}

// A layer index that names a layer: taken only when greater than 0.
bool GetHotlinkInstanceLayer (const GS::ObjectState& item, API_AttributeIndex& layer)
{
	Int32 index = 0;
	// On false the layer is left as it was, so the caller keeps the default or current one: 0, -3
	// or no field at all change nothing.
	if (!item.Get ("layerIndex", index) || index <= 0)
		return false;
	layer = index;
	return true;
}

// Starts from the hotlink defaults and lays the item's fields over them, returning the new
// element's id or an error object for this item. The field checks and the node lookup come before
// the create call, so an item they refuse places nothing.
GS::ObjectState PlaceHotlinkInstance (const GS::ObjectState& item, const std::optional<short>& currentStory)
{
	const GS::ObjectState* nodeId = item.GetObject ("hotlinkNodeId");
	const GS::ObjectState* origin = item.GetObject ("origin");
	if (nodeId == nullptr || origin == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "hotlinkNodeId or origin is missing");

	API_Element element {};
	element.header.type = API_ElemType (API_HotlinkID);
	if (const GSErrCode err = ACAPI_Element_GetDefaults (&element, nullptr); err != NoError)
		return CreateErrorResponse (err, "Failed to get the hotlink instance defaults");

	GetHotlinkInstanceLayer (item, element.header.layer);
	// An explicit floorIndex wins, the active story comes next, and the defaults' floor remains
	// when neither is there. A floorIndex that does not read fails the item rather than falling
	// back.
	if (item.Contains ("floorIndex")) {
		if (std::optional<GS::ObjectState> error = GetHotlinkShortField (item, "floorIndex", element.header.floorInd))
			return *error;
	} else if (currentStory.has_value ()) {
		element.header.floorInd = *currentStory;
	}

	API_HotlinkNode node;
	if (std::optional<GS::ObjectState> error = LookUpHotlinkNode (*nodeId, node))
		return *error;
	API_HotlinkType& hotlink = element.hotlink;
	// The instance takes its type from the node, so a module node gives a module instance and an
	// XRef node an XRef one.
	hotlink.type = node.type;
	hotlink.hotlinkNodeGuid = node.guid;

	double angle = 0.0;
	item.Get ("rotationAngle", angle);
	bool mirrored = false;
	item.Get ("mirrored", mirrored);
	hotlink.transformation = CreateHotlinkTransformation (Get3DCoordinateFromObjectState (*origin), angle, mirrored);

	if (std::optional<GS::ObjectState> error = GetHotlinkShortField (item, "floorDifference", hotlink.floorDifference))
		return *error;
	ApplyHotlinkInstanceOptions (item, hotlink, nullptr);

	if (const GSErrCode err = ACAPI_Element_Create (&element, nullptr); err != NoError)
		return CreateErrorResponse (err, "Failed to place the hotlink instance");
	return CreateIdObjectState ("elementId", element.header.guid);
}

// Only a translation keeps the rest of the matrix (a tilt or scale included); a new angle or
// mirroring rebuilds it from the decomposed placement.
void ApplyHotlinkInstancePlacement (const GS::ObjectState& item, API_HotlinkType& hotlink, API_Element& mask)
{
	const GS::ObjectState* origin = item.GetObject ("origin");
	const bool hasAngle = item.Contains ("rotationAngle");
	const bool hasMirrored = item.Contains ("mirrored");
	if (origin == nullptr && !hasAngle && !hasMirrored)
		return;

	double* tmx = hotlink.transformation.tmx;
	if (!hasAngle && !hasMirrored) {
		// tmx holds three rows of four numbers, the fourth of each being the translation: indexes
		// 3, 7 and 11 are x, y and z. An origin of x 5, y 2 without z sets tmx[3] to 5 and tmx[7]
		// to 2 and keeps the height in tmx[11].
		const API_Coord3D moved = Get3DCoordinateFromObjectState (*origin);
		tmx[3] = moved.x;
		tmx[7] = moved.y;
		if (origin->Contains ("z"))
			tmx[11] = moved.z;
	} else {
		API_Coord3D placedAt {};
		double angle = 0.0;
		bool mirrored = false;
		// Decomposing first supplies the parts the item omits: with rotationAngle alone, the
		// present position and mirroring go back into the new matrix.
		DecomposeHotlinkTransformation (hotlink.transformation, placedAt, angle, mirrored);
		if (origin != nullptr) {
			const API_Coord3D moved = Get3DCoordinateFromObjectState (*origin);
			placedAt.x = moved.x;
			placedAt.y = moved.y;
			if (origin->Contains ("z"))
				placedAt.z = moved.z;
		}
		item.Get ("rotationAngle", angle);
		item.Get ("mirrored", mirrored);
		hotlink.transformation = CreateHotlinkTransformation (placedAt, angle, mirrored);
	}
	ACAPI_ELEMENT_MASK_SET (mask, API_HotlinkType, transformation);
}

// Reads the placed instance, edits that local copy while marking the edited fields in the mask,
// and hands both over in one change call. An early return before that call therefore leaves the
// placed instance as it was.
GS::ObjectState ChangeHotlinkInstance (const GS::ObjectState& item)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateFailedExecutionResult (CreateHotlinkErrorItem (HotlinkFailure::ElementIdMissing));

	API_Element element {};
	element.header.guid = GetGuidFromObjectState (*elementId);
	if (const GSErrCode err = ACAPI_Element_Get (&element, 0); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the element");
	// The hotlink part of the element has meaning for this type alone, so the check has to come
	// before the edits.
	if (element.header.type.typeID != API_HotlinkID)
		return CreateFailedExecutionResult (CreateHotlinkErrorItem (HotlinkFailure::NotAHotlinkInstance));

	API_Element mask;
	// The mask is declared without initial values, so it has to be cleared before fields are
	// marked, or stray bytes would mark others.
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	ApplyHotlinkInstancePlacement (item, element.hotlink, mask);

	if (item.Contains ("floorDifference")) {
		if (std::optional<GS::ObjectState> error = GetHotlinkShortField (item, "floorDifference", element.hotlink.floorDifference))
			return CreateFailedExecutionResult (*error);
		ACAPI_ELEMENT_MASK_SET (mask, API_HotlinkType, floorDifference);
	}
	ApplyHotlinkInstanceOptions (item, element.hotlink, &mask);
	if (GetHotlinkInstanceLayer (item, element.header.layer))
		ACAPI_ELEMENT_MASK_SET (mask, API_Elem_Head, layer);

	if (const GSErrCode err = ACAPI_Element_Change (&element, &mask, nullptr, 0, true); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to change the hotlink instance");
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState CreateHotlinkInstancesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::Array<GS::ObjectState> items = GetHotlinkItems (parameters, "hotlinkInstances");
	const std::optional<short> currentStory = HotlinkInstancesCurrentStory ();

	GS::Array<GS::ObjectState> elements;
	// Each item pushes one entry, an elementId or its error, so the list follows the items' order.
	// A value in notRun means the step itself failed, and that error replaces the list.
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep ("Create Hotlink Instances", [&] () -> GSErrCode {
		for (const GS::ObjectState& item : items)
			elements.Push (PlaceHotlinkInstance (item, currentStory));
		return NoError;
	});
	if (notRun.HasValue ())
		return *notRun;

	GS::ObjectState answer;
	answer.Add ("elements", std::move (elements));
	return answer;
}

GS::ObjectState ChangeHotlinkInstancesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RunItemsInUndoableStep ("Change Hotlink Instances", GetHotlinkItems (parameters, "hotlinkInstances"), ChangeHotlinkInstance);
}
