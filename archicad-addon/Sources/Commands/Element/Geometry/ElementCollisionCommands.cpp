// GetCollisions: Archicad's collision detection between two groups of elements.
#include "Commands/Element/Geometry/GeometryCommands.hpp"

#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Converters/ElementIdItems.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// One guid per item in input order; an item without an id takes part as the null guid.
GS::Array<API_Guid> CollisionGroupGuids (const GS::ObjectState& parameters, const char* field)
{
	ObjectItems items;
	GetObjectItems (parameters, field, items);
	GS::Array<API_Guid> guids;
	for (const GS::ObjectState& item : items)
		guids.Push (GetGuidFromElementsArrayItem (item));
	return guids;
}

API_CollisionDetectionSettings ReadCollisionSettings (const GS::ObjectState& parameters)
{
	API_CollisionDetectionSettings settings { 0.001, false, 0.001 };
	if (const GS::ObjectState* given = parameters.GetObject ("settings"); given != nullptr) {
		// A member that does not read as its type keeps its default.
		double number = 0.0;
		bool flag = false;
		if (given->Get ("volumeTolerance", number))
			settings.volumeTolerance = number;
		if (given->Get ("performSurfaceCheck", flag))
			settings.performSurfaceCheck = flag;
		if (given->Get ("surfaceTolerance", number))
			settings.surfaceTolerance = number;
	}
	return settings;
}

}

GS::ObjectState GetCollisionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::Array<API_Guid> group1 = CollisionGroupGuids (parameters, "elementsGroup1");
	const GS::Array<API_Guid> group2 = CollisionGroupGuids (parameters, "elementsGroup2");
	const API_CollisionDetectionSettings settings = ReadCollisionSettings (parameters);

	GS::Array<GS::Pair<API_CollisionElem, API_CollisionElem>> pairs;
	if (const GSErrCode err = ACAPI_Element_GetCollisions (group1, group2, pairs, settings); err != NoError)
		return CreateErrorResponse (err, "Failed to perform collision detection.");

	GS::ObjectState answer;
	const auto addCollision = answer.AddList<GS::ObjectState> ("collisions");
	for (const GS::Pair<API_CollisionElem, API_CollisionElem>& pair : pairs) {
		GS::ObjectState collision;
		collision.Add ("elementId1", CreateGuidObjectState (pair.first.collidedElemGuid));
		collision.Add ("elementId2", CreateGuidObjectState (pair.second.collidedElemGuid));
		// Each pair answers the body flag of its first element and the clearance flag of its second.
		collision.Add ("hasBodyCollision", pair.first.hasBodyCollision);
		collision.Add ("hasClearanceCollision", pair.second.hasClearenceCollision);
		addCollision (collision);
	}
	return answer;
}
