// ModifyMorphs: the placement, building material, body and settings of existing morphs.
#include "Commands/Element/Modification/ModificationCommands.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Commands/Element/Common/MorphBodies.hpp"
#include "Commands/Element/Common/MorphGeometry.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIBody.hpp"

#include <cmath>

namespace {

// Moves the placement by the vector.
void TranslateMorph (API_Tranmat& tranmat, const API_Coord3D& by)
{
	// The matrix is stored as three rows of four. Entries 3, 7 and 11 end the rows and hold the
	// offset, so the orientation is not affected.
	tranmat.tmx[3] += by.x;
	tranmat.tmx[7] += by.y;
	tranmat.tmx[11] += by.z;
}

// Turns the placement about the vertical axis through its origin, counterclockwise seen from above.
void RotateMorphAboutZ (API_Tranmat& tranmat, double degrees)
{
	// Converts degrees to radians: 90 becomes about 1.5708.
	const double angle = degrees * 0.017453292519943295;
	const double c = std::cos (angle);
	const double s = std::sin (angle);
	// Turns the first two rows over the three orientation columns. The third row stays because the
	// axis is vertical, and column 3 stays because the morph turns in place.
	for (int column = 0; column < 3; ++column) {
		// Both old values are needed for both results, so they are copied first. At 90 degrees a
		// column (1, 0) becomes (0, 1), so the x axis turns onto y.
		const double first = tranmat.tmx[column];
		const double second = tranmat.tmx[4 + column];
		tranmat.tmx[column] = c * first - s * second;
		tranmat.tmx[4 + column] = s * first + c * second;
	}
}

}

GS::ObjectState ModifyMorphsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	static const ModifyKind morphs { "morphsWithDetails", "morph", "Modify Morphs", API_MorphID };
	// Declared outside the lambda because fields.memo points to it after the lambda has returned.
	// It is emptied at the start of each item, so one morph's body cannot reach the next.
	OwnedElementMemo bodyMemo;
	return ExecuteModifyBatch (parameters, morphs, [&bodyMemo] (const GS::ObjectState& item, API_Element& element, API_Element& mask) {
		ACAPI_DisposeElemMemoHdls (&bodyMemo.memo);
		ModifyFields fields;
		API_MorphType& morph = element.morph;
		if (const GS::ObjectState* translation = item.GetObject ("translation"); translation != nullptr) {
			TranslateMorph (morph.tranmat, Get3DCoordinateFromObjectState (*translation));
			MarkElementField (element, mask, morph.tranmat);
			fields.changed = true;
		}
		double degrees = 0.0;
		// The result is the same whichever of translation and rotation comes first, since the
		// rotation leaves the offset alone.
		if (item.Get ("rotationDegreesZ", degrees)) {
			RotateMorphAboutZ (morph.tranmat, degrees);
			MarkElementField (element, mask, morph.tranmat);
			fields.changed = true;
		}
		if (item.Contains ("buildingMaterialId")) {
			if (GS::Optional<GS::ObjectState> error = ApplyMorphBuildingMaterial (item, morph); error.HasValue ()) {
				fields.result = CreateFailedExecutionResult (*error);
				return fields;
			}
			MarkElementField (element, mask, morph.buildingMaterial);
			fields.changed = true;
		}
		// Filled by the body builder when there is an edge type to set; without a body it stays
		// empty and no follow-up call is made.
		GS::Optional<Int32> edgeType;
		if (const GS::ObjectState* body = item.GetObject ("body"); body != nullptr) {
			// Runs after the building material step, so the morph it is given already carries a
			// new material.
			if (GS::Optional<GS::ObjectState> error = BuildMorphArbitraryBody (*body, morph, bodyMemo.memo, edgeType); error.HasValue ()) {
				fields.result = CreateFailedExecutionResult (*error);
				return fields;
			}
			MarkElementField (element, mask, morph.bodyType);
			if (edgeType.HasValue ())
				MarkElementField (element, mask, morph.edgeType);
			fields.memo = &bodyMemo.memo;
			fields.memoMask = 0x3FFFFFFFBFFFFFFF;	// every part, the body with it
			fields.changed = true;
		}
		int           applied = 0;
		GS::UniString message;
		if (!ApplyMorphCosmeticDetails (item, element, &mask, applied, message)) {
			fields.result = CreateFailedExecutionResult (APIERR_BADPARS, message);
			return fields;
		}
		// Settings alone are enough to count as a change, and an item where none applied does not
		// undo an earlier true.
		fields.changed = fields.changed || applied > 0;
		if (edgeType.HasValue ()) {
			const Int32 edge = *edgeType;
			// The edge type needs its own API call on the changed morph. It is captured by value
			// because the callback runs after this lambda's locals are gone.
			fields.afterChange = [edge] (const API_Element& changed) -> GS::Optional<GS::ObjectState> {
				if (const GSErrCode err = ACAPI_Element_ChangeMorphEdgeType (changed.header.guid, edge); err != NoError)
					return CreateFailedExecutionResult (err, "Morph modified, but failed to set its edge type.");
				return {};
			};
		}
		return fields;
	});
}
