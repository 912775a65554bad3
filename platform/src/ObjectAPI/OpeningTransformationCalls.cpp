// Where windows, doors and skylights sit: their local-to-global matrix, mirrored ones left-handed.
#include "Core/ProjectState.hpp"
#include "Elements/ElementAccess.hpp"
#include "Library/OpeningPlace.hpp"

#include "ACAPI/APIElements.hpp"
#include "StandIn/Calls.hpp"

namespace acstub::model {
// ElementBounds.cpp
std::optional<API_Box3D> ElementBoundsOf (const ProjectState& project, const ElementData& data);
}

using namespace acstub::model;

namespace {

// Columns x, y, z and the origin; a reflected opening's X axis runs against its wall.
API_Tranmat OpeningFrameMatrix (const API_Coord3D& origin, const API_Coord& along, bool reflected)
{
	const double sign = reflected ? -1.0 : 1.0;
	const API_Coord3D x { sign * along.x, sign * along.y, 0.0 };
	const API_Coord3D y { -along.y, along.x, 0.0 };
	return { { x.x, y.x, 0.0, origin.x, x.y, y.y, 0.0, origin.y, x.z, y.z, 1.0, origin.z } };
}

}

GSErrCode ACAPI_Element_GetOpeningTransformation (const API_Guid& guid, API_Tranmat* tranmat)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_GetOpeningTransformation", ElementKey (guid)))
		return err;
	if (tranmat == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, guid);
	if (element == nullptr)
		return APIERR_BADID;
	const API_ElemTypeID type = element->element.header.type.typeID;
	if (type != API_WindowID && type != API_DoorID && type != API_SkylightID)
		return APIERR_BADELEMENTTYPE;
	const API_WindowType& record = type == API_DoorID ? element->element.door : type == API_WindowID ? element->element.window : element->element.skylight;
	const ElementData* owner = FindElement (session.project, record.owner);
	if (owner == nullptr)
		return APIERR_BADID;
	const API_StoryType* story = FindStory (session.project, owner->element.header.floorInd);
	const double storyLevel = story != nullptr ? story->level : 0.0;
	if (type == API_SkylightID) {
		// On the top of its roof or shell, at objLoc along X and lower along Y from the box's corner.
		const std::optional<API_Box3D> box = ElementBoundsOf (session.project, *owner);
		if (!box.has_value ())
			return APIERR_GENERAL;
		*tranmat = OpeningFrameMatrix ({ box->xMin + record.objLoc, box->yMin + record.lower, box->zMax }, { 1.0, 0.0 }, record.openingBase.reflected);
		return NoError;
	}
	API_Coord point {};
	API_Coord direction {};
	if (!OpeningPlaceInWall (session.project, *element, point, direction))
		return APIERR_GENERAL;
	const double sill = storyLevel + owner->element.wall.bottomOffset + record.lower;
	*tranmat = OpeningFrameMatrix ({ point.x, point.y, sill }, direction, record.openingBase.reflected);
	return NoError;
}
