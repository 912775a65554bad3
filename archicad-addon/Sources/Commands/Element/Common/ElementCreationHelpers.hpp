// Helpers shared by the element creation and modification commands: structure choice, polygon
// memos, attribute lookups and the switch to the floor plan database.
#pragma once

#include "Converters/FieldRanges.hpp"
#include "Framework/ObjectItems.hpp"
#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

#include <initializer_list>

struct API_Element;
struct API_ElementMemo;
struct API_DatabaseInfo;
using API_WindowInfo = API_DatabaseInfo;
enum API_EdgeTrimID : Int32;

// The structure an item asks for: type 0 none chosen (the caller's initial value), 1 Basic,
// 2 Composite, 3 Profile; the indices are 0 when not given.
struct StructureSelection {
	Int32              type = 0;
	API_AttributeIndex buildingMaterialIndex;
	API_AttributeIndex compositeIndex;
	API_AttributeIndex profileIndex;
};

// Reads "structureType", "buildingMaterialId", "compositeId" and "profileId"; the message for a
// choice that cannot stand.
GS::Optional<GS::UniString> ParseStructureSelection (const GS::ObjectState& item, bool allowProfile, StructureSelection& selection);

// present: whether the field is an object; its "guid" must then name an attribute of the type.
GS::Optional<GS::UniString> TryResolveAttributeField (const GS::ObjectState& item, const char* field, API_AttrTypeID type,
													  bool& present, API_AttributeIndex& index);

// The item's Basic or Composite choice (profiles refused) on the three structure fields of a
// slab-like record, each marked in the mask when one is given; changed is set when the structure
// was touched.
GS::Optional<GS::UniString> ApplyShellLikeStructure (const GS::ObjectState& item, API_Element& element, API_Element* mask,
													 API_ModelElemStructureType& type, API_AttributeIndex& buildingMaterial,
													 API_AttributeIndex& composite, bool& changed);
// The same on a slab record.
GS::Optional<GS::UniString> ApplySlabStructure (API_Element& slab, API_Element* mask, const GS::ObjectState& item, bool& changed);

// Appends one contour (not closed in the input) to a memo whose tables are already large enough,
// advancing the three counters.
void AddPolyToMemo (const ObjectItems& coordinates, const ObjectItems& arcs,
					Int32& coordinateCounter, Int32& arcCounter, Int32& contourCounter, API_ElementMemo& memo,
					const API_EdgeTrimID* edgeTrim, const APIOptional<API_AttributeIndex>* sideMaterial, bool numberVertices);

// One contour of a memo polygon as the input gives it: its points (not closed) and its arcs.
struct PolygonContour {
	ObjectItems coordinates;
	ObjectItems arcs;
};

// The holes of a polygon as GetHoleGeometry reads them, and the sizes of the memo tables that the
// outline and the holes take: every contour with its closing point, and the arcs as AddPolyToMemo
// writes them (an entry without all three members takes no slot).
struct PolygonContours {
	GS::Array<PolygonContour> holes;
	Int64                     coordinateCount = 0;
	Int64                     arcCount = 0;

	Int64 ContourCount () const { return 1 + static_cast<Int64> (holes.GetSize ()); }
	// Whether the counts and the coordinate table's extra entry 0 fit Archicad's 32-bit counts.
	bool  FitsMemo () const { return coordinateCount < INT32_MAX && arcCount < INT32_MAX; }
};

// Checks an outline (tooFewMessage below 3 points; a last point that repeats the first is dropped)
// and its holes (ValidateHoles), and collects the contours with their table sizes.
GS::Optional<GS::UniString> CollectPolygonContours (ObjectItems& coordinates, const ObjectItems& arcs,
													const ObjectItems& holes, const char* tooFewMessage,
													PolygonContours& contours);

// Fills the slab's polygon counts and memo from an outline and its holes; the message for a
// geometry that cannot stand. The outline may lose a closing coordinate that repeats its first.
// A table that cannot be allocated also gives a message, with allocationError (when given) set
// to Archicad's out-of-memory code.
GS::Optional<GS::UniString> BuildSlabMemoFromGeometry (API_Element& slab, API_ElementMemo& memo, ObjectItems& coordinates,
													   const ObjectItems& arcs, const ObjectItems& holes,
													   GSErrCode* allocationError = nullptr);
// The same for an outline held in an array, which loses the closing coordinate as the view does.
GS::Optional<GS::UniString> BuildSlabMemoFromGeometry (API_Element& slab, API_ElementMemo& memo, GS::Array<GS::ObjectState>& coordinates,
													   const ObjectItems& arcs, const ObjectItems& holes,
													   GSErrCode* allocationError = nullptr);

// True, with index set, when the id object's guid names an attribute of the type.
bool ResolveAttributeIndex (const GS::ObjectState& idObject, API_AttrTypeID type, API_AttributeIndex& index);

// Switches Archicad's autotext flag off while it lives and puts it back on every way out; a flag
// that cannot be read is left alone.
class AutoTextOffScope {
public:
	AutoTextOffScope ();
	~AutoTextOffScope ();
	AutoTextOffScope (const AutoTextOffScope&) = delete;
	AutoTextOffScope& operator= (const AutoTextOffScope&) = delete;

private:
	bool saved = false;
	bool flag = false;
};

struct API_Element;
// The element that a modification item's "elementId" names, read whole into element; otherwise the
// item's failed execution result: "elementId is missing", or Archicad's code with "Failed to find
// the element".
GS::Optional<GS::ObjectState> LoadElementOfItem (const GS::ObjectState& item, API_Element& element);

// The cross-section fields an item gives, written alike into every segment of a column or beam;
// a profile wins over a building material.
struct SegmentSection {
	GS::Optional<double>             width;
	GS::Optional<double>             height;
	GS::Optional<bool>               circleBased;
	GS::Optional<bool>               linked;
	GS::Optional<API_AttributeIndex> profile;
	GS::Optional<API_AttributeIndex> material;

	bool IsEmpty () const;
};
struct API_AssemblySegmentData;
void ApplySegmentSection (const SegmentSection& section, API_AssemblySegmentData& segment);
// "width", the given height field, "circleBased" and "isWidthAndHeightLinked" of the item; the
// attributes are the caller's, as columns and beams resolve them differently.
SegmentSection ReadSegmentSection (const GS::ObjectState& item, const char* heightField);
