// MoveElements, RotateElements and MirrorElements: one undoable step per call, one edit of
// Archicad's per element, one result per item.
#include "Commands/Element/Structure/StructureCommands.hpp"
#include "Commands/Element/Structure/ElementEditability.hpp"

#include "Converters/PolygonConverters.hpp"
#include "Framework/ObjectItems.hpp"

#include <vector>

namespace {

// What tells the three transformations apart: their fields, verbs, messages and edit.
struct TransformKind {
	// The name of the list in the command's parameters; each of its items holds an elementId, the
	// shape object and optionally copy.
	const char*                 itemsField;
	const char*                 title;
	const char*                 shapeField;		// "moveVector", "rotation" or "mirrorAxis"
	// Empty for the move, whose vector has its coordinates directly in the shape object instead of
	// in named points.
	std::vector<const char*>    points;			// required inside the shape object
	const char*                 pointsMissing;
	const char*                 participle;
	// A Printf format that must keep exactly one %T, which TransformItem fills with the element's
	// guid.
	const char*                 failure;
	API_EditCmdID               edit;
};

// The initializers are positional, so their order must follow the fields of TransformKind. Several
// neighbours are plain strings, and swapping two of them would still compile.
const TransformKind TransformMove { "elementsWithMoveVectors", "Move Elements", "moveVector", {}, "", "moved",
									"Failed to move element with guid %T!", APIEdit_Drag };
const TransformKind TransformRotate { "elementsWithRotations", "Rotate Elements", "rotation", { "beginPoint", "endPoint", "origin" },
									  "rotation beginPoint, endPoint, or origin is missing", "rotated",
									  "Failed to rotate element with guid %T!", APIEdit_Rotate };
const TransformKind TransformMirror { "elementsWithMirrorAxes", "Mirror Elements", "mirrorAxis", { "beginPoint", "endPoint" },
									  "mirrorAxis beginPoint or endPoint is missing", "mirrored",
									  "Failed to mirror element with guid %T!", APIEdit_Mirror };

// Lifts a plan point to height 0, since rotation and mirroring are given in the floor plan. The
// result of Get is not tested, because TransformItem has already refused a shape that lacks one of
// its points.
API_Coord3D TransformPlanPoint (const GS::ObjectState& shape, const char* field)
{
	GS::ObjectState point;
	shape.Get (field, point);
	const API_Coord coord = Get2DCoordinateFromObjectState (point);
	return { coord.x, coord.y, 0.0 };
}

// The edit record of the item's shape: the vector from the origin, the rotation arc, the axis.
API_EditPars TransformEditPars (const TransformKind& kind, const GS::ObjectState& shape, bool copy)
{
	// Zeroing matters for the move: begC stays at the origin, so endC is the displacement itself.
	// A vector of (2, 0, 1) shifts the element by 2 along x and 1 upwards.
	API_EditPars pars {};
	pars.typeID = kind.edit;
	// Archicad drops the original when this is set, so a plain move sets it and a copy leaves the
	// source element in place.
	pars.withDelete = !copy;
	// The shape is itself the 3D vector here, so reading named points from it would make no sense.
	if (kind.edit == APIEdit_Drag) {
		pars.endC = Get3DCoordinateFromObjectState (shape);
		return pars;
	}
	pars.begC = TransformPlanPoint (shape, "beginPoint");
	pars.endC = TransformPlanPoint (shape, "endPoint");
	// The rotation centre is a 2D field, hence only x and y are taken over. The angle is the one
	// from beginPoint to endPoint as seen from this centre.
	if (kind.edit == APIEdit_Rotate) {
		const API_Coord3D origin = TransformPlanPoint (shape, "origin");
		pars.origC = { origin.x, origin.y };
	}
	return pars;
}

// Checks the input first, then the element's editability, and edits last, so a malformed item is
// answered without Archicad being asked to change anything. Each return is the result of this item
// alone.
GS::ObjectState TransformItem (const TransformKind& kind, const GS::ObjectState& item)
{
	GS::ObjectState elementId;
	if (!item.Get ("elementId", elementId))
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing");
	GS::ObjectState shape;
	if (!item.Get (kind.shapeField, shape))
		return CreateFailedExecutionResult (APIERR_BADPARS, GS::UniString (kind.shapeField) + " is missing");
	for (const char* field : kind.points) {
		GS::ObjectState point;
		if (!shape.Get (field, point))
			return CreateFailedExecutionResult (APIERR_BADPARS, kind.pointsMissing);
	}
	// Runs after the points were found to be present, so both reads succeed. Two equal points give
	// a line without direction, which cannot serve as a mirror axis.
	if (kind.edit == APIEdit_Mirror) {
		GS::ObjectState begin;
		GS::ObjectState end;
		shape.Get ("beginPoint", begin);
		shape.Get ("endPoint", end);
		if (IsSame2DCoordinate (begin, end))
			return CreateFailedExecutionResult (APIERR_BADPARS, "mirrorAxis beginPoint and endPoint are the same point, so they do not define an axis");
	}

	const API_Guid guid = GetGuidFromObjectState (elementId);
	bool copy = false;
	item.Get ("copy", copy);
	// Applies to copies as well: an element that may not be edited is not duplicated either.
	if (GS::Optional<GS::ObjectState> refusal = GetFailedExecutionResultIfNotEditable (guid, kind.participle); refusal.HasValue ())
		return *refusal;

	// A list of one element, so that the error code belongs to exactly this item and the others
	// keep their own results.
	GS::Array<API_Neig> neigs;
	neigs.Push (API_Neig (guid));
	if (const GSErrCode err = ACAPI_Element_Edit (neigs, TransformEditPars (kind, shape, copy)); err != NoError)
		return CreateFailedExecutionResult (err, GS::UniString::Printf (kind.failure, APIGuidToString (guid).ToPrintf ()));
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState TransformElements (const TransformKind& kind, const GS::ObjectState& parameters)
{
	ObjectItems items;
	GetObjectItems (parameters, kind.itemsField, items);
	// The lambda may hold kind by reference, because the three kinds are constants that live as
	// long as the add-on is loaded.
	return RunItemsInUndoableStep (kind.title, items, [&kind] (const GS::ObjectState& item) { return TransformItem (kind, item); });
}

}

GS::ObjectState MoveElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return TransformElements (TransformMove, parameters);
}

GS::ObjectState RotateElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return TransformElements (TransformRotate, parameters);
}

GS::ObjectState MirrorElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return TransformElements (TransformMirror, parameters);
}
