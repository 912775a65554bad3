// What Archicad knows of how elements belong together: the elements an owner hosts, the
// connections and surroundings of walls, beams, zones, openings, roofs and shells, and the
// links add-ons record between elements.
#pragma once

#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APIElements.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/HashTable.hpp"

// ---- hosted elements --------------------------------------------------------------------

// The elements of the type (API_ZombieElemID: every type) that the owner hosts, in creation order:
// the windows, doors and skylights of a wall or roof, the segments, frames, panels, junctions and
// accessories of a curtain wall, the parts of a stair or railing, the segments of a beam or column.
// APIERR_BADID when the owner is not an element of the project, APIERR_BADPARS without a list.
GSErrCode ACAPI_Grouping_GetConnectedElements (const API_Guid& owner, const API_ElemType& type,
											   GS::Array<API_Guid>* connected,
											   API_ElemFilterFlags filterBits = APIFilt_None,
											   const API_Guid& renovationFilterGuid = APINULLGuid);

// ---- relations --------------------------------------------------------------------------

// One connection of a wall, beam or beam segment: the element connected, and whether the
// connection is at the begin point.
struct API_ConnectionGuidItem {
	API_Guid guid;
	bool     conWithBeg;
};

// The five connection lists of a wall, each a handle of records with its count.
struct API_WallRelation {
	API_ConnectionGuidItem** conBeg;	// connected to the begin point
	API_ConnectionGuidItem** conEnd;	// connected to the end point
	API_ConnectionGuidItem** conRef;	// their reference line at our end points
	API_ConnectionGuidItem** con;		// their end point on our reference line
	API_ConnectionGuidItem** conX;		// crossing our reference line
	Int32                    nConBeg;
	Int32                    nConEnd;
	Int32                    nConRef;
	Int32                    nCon;
	Int32                    nConX;
};

// The same five lists of a beam or beam segment, as arrays the callee allocates.
struct API_BeamRelation {
	GS::Array<API_ConnectionGuidItem>* conBeg;
	GS::Array<API_ConnectionGuidItem>* conEnd;
	GS::Array<API_ConnectionGuidItem>* conRef;
	GS::Array<API_ConnectionGuidItem>* con;
	GS::Array<API_ConnectionGuidItem>* conX;
};

using API_BeamSegmentRelation = API_BeamRelation;

// A stretch of a wall (or curtain wall segment) along one edge of a zone's outline.
struct API_WallPart {
	API_Guid guid;
	Int32    roomEdge;		// 0-based edge index of the zone's outline
	double   tBeg;			// begin and end, in meters along the edge from its first point
	double   tEnd;
};

using API_CWSegmentPart = API_WallPart;

struct API_BeamPart {
	API_Guid guid;
	double   tBeg;
	double   tEnd;
};

struct API_Niche {
	API_Guid guid;
	Int32    roomEdge;
};

// What surrounds a zone: the elements standing in it or bounding it by type (in the order they are
// met), and the parts of walls, beams and curtain wall segments along its outline.
struct API_RoomRelation {
	GS::HashTable<API_ElemTypeID, GS::Array<API_Guid>> elementsGroupedByType;
	API_WallPart**      wallPart;
	API_BeamPart**      beamPart;
	API_CWSegmentPart** cwSegmentPart;
	API_Niche**         niches;
	Int32               nWallPart;
	Int32               nBeamPart;
	Int32               nCWSegmentPart;
	Int32               nNiches;
};

// The zones on the two sides of a window, door, skylight or curtain wall panel; null guids where
// none lies.
struct API_OpeningRelation {
	API_Guid fromRoom;
	API_Guid toRoom;
};

// Fills the relation record of the element's type: API_WallRelation (walls), API_BeamRelation
// (beams), API_BeamSegmentRelation (beam segments), API_RoomRelation (zones), API_OpeningRelation
// (windows, doors, skylights, curtain wall panels), or for roofs and shells a GS::Array<API_Guid>*
// of the zones under them (filled when it points to an array, else set to a new array that the
// caller deletes). otherType (API_ZombieElemID: none) keeps only the related elements of that type.
// APIERR_BADID for an unknown element, APIERR_BADELEMENTTYPE for a type without relations.
GSErrCode ACAPI_Element_GetRelations (const API_Guid& guid, const API_ElemType& otherType, void* relData, UInt32 mask = 0);

// Free what GetRelations handed out; the record's lists read empty afterwards.
GSErrCode ACAPI_DisposeWallRelationHdls (API_WallRelation* relation);
GSErrCode ACAPI_DisposeBeamRelationHdls (API_BeamRelation* relation);
GSErrCode ACAPI_DisposeBeamSegmentRelationHdls (API_BeamSegmentRelation* relation);
GSErrCode ACAPI_DisposeRoomRelationHdls (API_RoomRelation* relation);

// ---- element links ----------------------------------------------------------------------

// Links the two elements from `from` to `to` with the flags (a link that exists takes the new
// flags). Needs an undoable step. APIERR_BADID when either element is not in the project,
// APIERR_BADPARS for a link of an element to itself.
GSErrCode ACAPI_ElementLink_Link (const API_Guid& from, const API_Guid& to, UInt32 flags);
// Removes the link from `from` to `to`; a link the other way stays. Needs an undoable step.
// APIERR_BADID when either element is not in the project, APIERR_BADPARS when there is no such link.
GSErrCode ACAPI_ElementLink_Unlink (const API_Guid& from, const API_Guid& to);
// The elements the element's links point to, in link order.
GSErrCode ACAPI_ElementLink_GetLinks (const API_Guid& guid, GS::Array<API_Guid>* linkedElements);
// APIERR_BADPARS when there is no link from `from` to `to`.
GSErrCode ACAPI_ElementLink_GetLinkFlags (const API_Guid& from, const API_Guid& to, UInt32* flags);
