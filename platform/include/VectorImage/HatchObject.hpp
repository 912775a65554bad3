// A hatch of a vector image: a polygon filled with a fill, a building material or a surface, and,
// in a profile, the skin data of its cut (core and finish flags, cut end lines, one edge record
// per polygon vertex).
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/Guid.hpp"
#include "Geometry/Point2.hpp"
#include "VectorImage/AttributeIndex.hpp"

#include <optional>

// Hatch flag word bits.
constexpr UInt16 HatchFlag_HasFill = 0x01;
constexpr UInt16 HatchFlag_FromBuildingMaterial = 0x02;
constexpr UInt16 HatchFlag_FromSurface = 0x10;

// Skin data flag word bits.
constexpr UInt16 ProfileSkin_Core = 0x001;
constexpr UInt16 ProfileSkin_Finish = 0x002;
constexpr UInt16 ProfileSkin_VisibleCutEndLines = 0x100;

// Edge flag word bits.
constexpr UInt16 ProfileEdge_Inner = 0x1;
constexpr UInt16 ProfileEdge_OwnBuildingMaterial = 0x4;
constexpr UInt16 ProfileEdge_VisibleLine = 0x8;
constexpr UInt16 ProfileEdge_CutEnd = 0x10;

// How the skin shows in projected views; nothing of it is set by default.
struct SkinProjectionProperties {
	bool   overrideFill = false;
	short  fillPen = 0;
	ADB::AttributeIndex fillType = ADB::InvalidAttributeIndex;

	friend bool operator== (const SkinProjectionProperties&, const SkinProjectionProperties&) = default;
};

struct ProfileEdgeData {
	ADB::AttributeIndex buildingMaterial = ADB::InvalidAttributeIndex;
	short               pen = 1;
	ADB::AttributeIndex lineType = ADB::SolidLineAttributeIndex;
	UInt16              flags = ProfileEdge_VisibleLine;

	friend bool operator== (const ProfileEdgeData&, const ProfileEdgeData&) = default;
};

struct ProfileSkinData {
	Int32                        version = 3;
	UInt16                       flags = ProfileSkin_VisibleCutEndLines;
	short                        cutEndLinePen = 1;
	ADB::AttributeIndex          cutEndLineType = ADB::SolidLineAttributeIndex;
	SkinProjectionProperties     projection;
	GS::Array<ProfileEdgeData>   edges;		// one per vertex of the polygon arrays

	friend bool operator== (const ProfileSkinData& a, const ProfileSkinData& b)
	{
		return a.version == b.version && a.flags == b.flags && a.cutEndLinePen == b.cutEndLinePen && a.cutEndLineType == b.cutEndLineType &&
			   a.projection == b.projection && a.edges == b.edges;
	}
};

// The polygon is kept in the one-based layout: vertex 0 a placeholder, every contour closed by a
// copy of its first vertex, the contour ends starting with 0. Setters that take lists check them
// and refuse (false, nothing changed) what would let a reader run past a list.
class HatchObject {
public:
	HatchObject () = default;
	explicit HatchObject (const GS::Guid& uniqueId) : uniqueId (uniqueId) {}

	const GS::Guid& GetUniqueId () const { return uniqueId; }

	ADB::AttributeIndex GetBuildMatIdx () const { return buildMatIdx; }
	void                SetBuildMatIdx (ADB::AttributeIndex index) { buildMatIdx = index; }
	ADB::AttributeIndex GetSurfaceIdx () const { return surfaceIdx; }
	void                SetSurfaceIdx (ADB::AttributeIndex index) { surfaceIdx = index; }
	ADB::AttributeIndex GetFillIdx () const { return fillIdx; }
	void                SetFillIdx (ADB::AttributeIndex index) { fillIdx = index; }
	UInt16              GetHatchFlags () const { return flags; }
	void                SetHatchFlags (UInt16 value) { flags = value; }

	VBAttr::ExtendedPen GetContPenVal () const { return contPen; }
	void                SetContPen (VBAttr::ExtendedPen pen) { contPen = pen; }
	bool                GetContVis () const { return contVis; }
	void                SetContVis (bool visible) { contVis = visible; }
	ADB::AttributeIndex GetContLType () const { return contLType; }
	void                SetContLType (ADB::AttributeIndex index) { contLType = index; }

	// Refuses a malformed polygon, and one whose vertex count differs from the skin data's edges.
	bool SetPolygonGeometry (const GS::Array<Geometry::Point2<double>>& coords, const GS::Array<PolyArcRec>& arcs, const GS::Array<UInt32>& contourEnds);
	const GS::Array<Geometry::Point2<double>>& GetCoords () const { return coords; }
	const GS::Array<PolyArcRec>&               GetArcs () const { return arcs; }
	const GS::Array<UInt32>&                   GetContourEnds () const { return contourEnds; }
	bool                                       HasPolygon () const { return !contourEnds.IsEmpty (); }

	// Refuses skin data whose edge list is not one record per vertex.
	bool                   SetProfileSkinData (const ProfileSkinData& data);
	void                   RemoveProfileSkinData () { skinData.reset (); }
	const ProfileSkinData* GetProfileSkinData () const { return skinData ? &*skinData : nullptr; }
	// These change the skin data in place; false when the hatch has none.
	bool SetSkinFlags (UInt16 value);
	bool SetCutEndLinePen (short pen);
	bool SetCutEndLineType (ADB::AttributeIndex index);
	// Null for an index outside the edge list, or without skin data.
	ProfileEdgeData*       GetProfileEdgeData (UIndex index);
	const ProfileEdgeData* GetProfileEdgeData (UIndex index) const;

	// Why the polygon arrays cannot be a hatch's; empty when they can.
	static const char* CheckPolygon (const GS::Array<Geometry::Point2<double>>& coords, const GS::Array<PolyArcRec>& arcs,
									 const GS::Array<UInt32>& contourEnds);
	// Why the hatch cannot be stored in an image; empty when it can.
	const char* Check () const;

private:
	friend class ProfileVectorImage;	// gives a hatch its id in the image's table

	GS::Guid                            uniqueId;
	ADB::AttributeIndex                 buildMatIdx;
	ADB::AttributeIndex                 surfaceIdx;
	ADB::AttributeIndex                 fillIdx;
	UInt16                              flags = HatchFlag_FromBuildingMaterial;
	VBAttr::ExtendedPen                 contPen { 1 };
	bool                                contVis = true;
	ADB::AttributeIndex                 contLType = ADB::SolidLineAttributeIndex;
	GS::Array<Geometry::Point2<double>> coords;
	GS::Array<PolyArcRec>               arcs;
	GS::Array<UInt32>                   contourEnds;
	std::optional<ProfileSkinData>      skinData;
};
