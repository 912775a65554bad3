// CreateMorphs: boxes, frustums and arbitrary bodies as morph elements, one per input item.
#include "Commands/Element/Creation/CreationCommands.hpp"
#include "Converters/MemoHandles.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIBody.hpp"
#include "Commands/Element/Common/CreateElementsCommandBase.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/MorphBodies.hpp"
#include "Commands/Element/Common/MorphGeometry.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/Stories.hpp"

namespace {

GS::ObjectState MorphInvalidInput (const GS::UniString& message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

// The box of the item's "size" into the memo, or the error item.
GS::Optional<GS::ObjectState> BuildMorphBox (const GS::ObjectState& item, const API_MorphType& morph, API_ElementMemo& memo)
{
	// The pointer is used without a null test. CreateOneMorph calls this only when "body" is
	// absent, and its exactly-one check has then proved that "size" is there.
	const API_Coord3D size = Get3DCoordinateFromObjectState (*item.GetObject ("size"));
	// Written as a negated comparison so that NaN is refused as well; a test for "<= 0.0" would
	// let it through.
	if (!(size.x > 0.0) || !(size.y > 0.0) || !(size.z > 0.0))
		return MorphInvalidInput ("Morph 'size' values must be positive.");
	double topExpansion = 0.0;
	item.Get ("topExpansion", topExpansion);
	// The faces take the morph's own surface when it has one.
	APIOptional<API_AttributeIndex> faceSurface;
	// Index 0 counts as no surface, so faceSurface stays empty for it just as for a material
	// without a value.
	if (morph.material.HasValue () && morph.material.Get ().ToInt32_Deprecated () != 0)
		faceSurface = morph.material.Get ();
	if (!BuildCuboidMorphMemo (size.x, size.y, size.z, faceSurface, memo, topExpansion))
		return CreateErrorResponse (APIERR_GENERAL, "Failed to build morph body.");
	return {};
}

// Everything up to ACAPI_Element_Create only fills local records, so an early return leaves no
// element behind. Each failure becomes the error item for this one morph.
GS::ObjectState CreateOneMorph (const GS::ObjectState& item, const StoryMap& stories)
{
	API_Element     element {};
	API_ElementMemo memo {};
	const ElementMemoGuard release (memo);
	element.header.type = API_ElemType (API_MorphID);
	if (GSErrCode err = ACAPI_Element_GetDefaults (&element, nullptr); err != NoError)
		return CreateErrorResponse (err, "Failed to prepare morph defaults.");

	const GS::ObjectState* basePointObject = item.GetObject ("basePoint");
	if (basePointObject == nullptr)
		return MorphInvalidInput ("Missing required 'basePoint' field.");
	const GS::ObjectState* body = item.GetObject ("body");
	// The two tests are equal when both fields are given or both are missing, and either case is
	// refused. With only "size" it compares true with false and goes on.
	if ((item.GetObject ("size") != nullptr) == (body != nullptr))
		return MorphInvalidInput ("Give exactly one of 'size' (a simple box) or 'body' (arbitrary geometry).");

	const API_Coord3D basePoint = Get3DCoordinateFromObjectState (*basePointObject);
	if (!IsStoryIndexFieldValid (item, "floorIndex"))
		return CreateOutOfRangeError ("floorIndex");
	// Only the story index of the returned pair is used. The full height of the base point goes
	// into the matrix below.
	element.header.floorInd = ResolveFloorIndexAndOffset (item, "floorIndex", basePoint.z, stories).first;

	API_MorphType& morph = element.morph;
	if (auto error = ApplyMorphBuildingMaterial (item, morph); error.HasValue ())
		return *error;
	// Three rows of four numbers, the last of each row being the translation. A base point of (2,
	// 3, 1) puts 2, 3 and 1 at indexes 3, 7 and 11. This must come before
	// ApplyMorphCosmeticDetails, which may replace the identity axes but keeps the translation.
	morph.tranmat = { { 1.0, 0.0, 0.0, basePoint.x, 0.0, 1.0, 0.0, basePoint.y, 0.0, 0.0, 1.0, basePoint.z } };

	int           applied = 0;
	GS::UniString message;
	if (!ApplyMorphCosmeticDetails (item, element, nullptr, applied, message))
		return MorphInvalidInput (message);

	GS::Optional<Int32> edgeType;
	// The body is built after the settings because BuildMorphBox reads morph.material, which
	// "surfaceId" may just have set.
	if (GS::Optional<GS::ObjectState> error = body != nullptr ? BuildMorphArbitraryBody (*body, morph, memo, edgeType)
															  : BuildMorphBox (item, morph, memo);
		error.HasValue ())
		return *error;

	if (GSErrCode err = ACAPI_Element_Create (&element, &memo); err != NoError)
		return CreateErrorResponse (err, "Failed to create morph.");
	const API_Guid guid = element.header.guid;

	// Only the arbitrary body can supply an edge type. The call takes the GUID of an existing
	// morph, so it has to wait until the element is created.
	if (edgeType.HasValue ()) {
		if (GSErrCode err = ACAPI_Element_ChangeMorphEdgeType (guid, *edgeType); err != NoError) {
			// The item failed, so the morph goes again within the same step.
			ACAPI_Element_Delete ({ guid });
			return CreateErrorResponse (err, "Morph created, but failed to set its edge type.");
		}
	}
	if (item.Contains ("surfaceId")) {
		// The mask is cleared and then given the material alone, so this change leaves the other
		// fields of the new morph as they are.
		API_Element mask;
		ACAPI_ELEMENT_MASK_CLEAR (mask);
		ACAPI_ELEMENT_MASK_SET (mask, API_MorphType, material);
		ACAPI_Element_Change (&element, &mask, nullptr, 0, true);
	}
	return CreateIdObjectState ("elementId", guid);
}

}


GS::ObjectState CreateMorphsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (GS::Optional<GS::UniString> message = GetElementArray (parameters, "morphsData", items); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	// The stories are read once and shared by all items of the call.
	const StoryMap stories = GetStories ();
	return ExecuteCreateWithElements ("Create Morphs", [&] (GS::Array<GS::ObjectState>& results) {
		// Each item pushes exactly one result, an id or an error, so results keep the input order
		// and a refused item does not stop the ones after it.
		for (const GS::ObjectState& item : items)
			results.Push (CreateOneMorph (item, stories));
	});
}
