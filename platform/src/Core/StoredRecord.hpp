// An element's record as the project keeps it: the header and the record of the element's own type.
// The caller's API_Element holds one member per type (13 KB); the stored one keeps the type
// records in one place, as a union of them would, so it is sized to the largest record (a zone's)
// and a project of many elements does not carry a whole API_Element of zeros for each. Members of
// the same record type (door and window, lamp and object, circle and arc, worksheet and detail,
// skylight and window) read the same record, as they would in a union. Only the element's own
// member holds its record: reading another type's member of a stored record reads the own one's
// bytes, so every reader picks the member by the header's type. Internal to acplatform.
#pragma once

#include "ACAPI/APIElementRecords.hpp"

#include <cstddef>
#include <cstring>

namespace acstub::model {

struct StoredRecord {
	API_Elem_Head header;
	union {
		API_WallType              wall;
		API_ColumnType            column;
		API_BeamType              beam;
		API_WindowType            window;
		API_DoorType              door;
		API_ObjectType            object;
		API_LampType              lamp;
		API_SlabType              slab;
		API_RoofType              roof;
		API_MeshType              mesh;
		API_TextType              text;
		API_LabelType             label;
		API_ZoneType              zone;
		API_HatchType             hatch;
		API_LineType              line;
		API_PolyLineType          polyLine;
		API_ArcType               arc;
		API_CircleType            circle;
		API_SplineType            spline;
		API_HotspotType           hotspot;
		API_CutPlaneType          cutPlane;
		API_SectElemType          sectElem;
		API_DrawingType           drawing;
		API_DetailType            detail;
		API_WorksheetType         worksheet;
		API_HotlinkType           hotlink;
		API_SkylightType          skylight;
		API_BeamSegmentType       beamSegment;
		API_ColumnSegmentType     columnSegment;
		API_LevelDimensionType    levelDimension;
		API_CurtainWallType       curtainWall;
		API_CWSegmentType         cwSegment;
		API_CWFrameType           cwFrame;
		API_CWPanelType           cwPanel;
		API_CWJunctionType        cwJunction;
		API_CWAccessoryType       cwAccessory;
		API_ShellType             shell;
		API_MorphType             morph;
		API_StairType             stair;
		API_RailingType           railing;
		API_InteriorElevationType interiorElevation;
		API_DimensionType         dimension;
	};

	// All zero, as a cleared API_Element.
	StoredRecord () { std::memset (static_cast<void*> (this), 0, sizeof (*this)); }
	// The header and the record of the header's type; the other members are not kept.
	StoredRecord (const API_Element& element) { Assign (element); }
	// The header and other's own record, zero after it: other may lie in a block that ends there.
	StoredRecord (const StoredRecord& other);
	StoredRecord& operator= (const StoredRecord& other);
	// For a block that ends with the record of the header's type: writes nothing after it.
	struct UpToOwnRecord {};
	StoredRecord (UpToOwnRecord, const StoredRecord& other);
	// The bytes from the header to the end of the type's own record: what a copy reads.
	static size_t UsedSize (API_ElemTypeID type);
	StoredRecord& operator= (const API_Element& element)
	{
		Assign (element);
		return *this;
	}

	// The caller's record: the header, the type's record in its own member and (unless told
	// otherwise) in the member of the same record type that a caller used to a union reads (window
	// for doors ...), zero elsewhere.
	void    CopyTo (API_Element& element, bool alsoInAlias = true) const;
	API_Element Full () const
	{
		API_Element element;
		CopyTo (element);
		return element;
	}

	// The bytes of the type's record, whatever the type.
	void*       Record () { return &wall; }
	const void* Record () const { return &wall; }

private:
	void Assign (const API_Element& element);
};

}
