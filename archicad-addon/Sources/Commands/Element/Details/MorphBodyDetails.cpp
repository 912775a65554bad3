// Writes a morph's placement, cosmetic settings and body into its "details".
#include "Commands/Element/Details/MorphBodyDetails.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/ReadCheck.hpp"
#include "Framework/CommandBase.hpp"
#include "Modeler/MeshBody.hpp"

#include <algorithm>

namespace {

// The morph's memo is loaded whole but for three parts a morph never holds.
constexpr UInt64 MorphMemoMask = 0x3FFFFFFFBFFFFFFF;

// An index of 0 stands for no attribute, and the field is then left out rather than written with
// an empty id.
void AddMorphAttributeIfSet (GS::ObjectState& details, const char* field, API_AttrTypeID type, API_AttributeIndex index, ReadCheck& reads)
{
	if (index.ToInt32_Deprecated () != 0)
		details.Add (field, CreateAttributeIdObjectState (type, index, reads));
}

// A pen without a value means that the morph does not override it; the missing field tells this
// apart from any pen number.
void AddMorphPenIfOverridden (GS::ObjectState& details, const char* field, const APIOptional<short>& pen)
{
	if (pen.HasValue ())
		details.Add (field, static_cast<Int32> (pen.Get ()));
}

GS::ObjectState MorphCoordinate (double x, double y, double z)
{
	return Create3DCoordinateObjectState (API_Coord3D { x, y, z });
}

// The transformation is row by row; each row's fourth number is its translation.
void AddMorphPlacement (const API_Tranmat& tranmat, GS::ObjectState& details)
{
	const double* m = tranmat.tmx;
	// With the rows 1 0 0 5, 0 1 0 0 and 0 0 1 2 the origin is (5, 0, 2), the numbers at 3, 7 and
	// 11.
	details.Add ("origin", MorphCoordinate (m[3], m[7], m[11]));
	details.Add ("xAxis", MorphCoordinate (m[0], m[1], m[2]));
	details.Add ("yAxis", MorphCoordinate (m[4], m[5], m[6]));
	details.Add ("zAxis", MorphCoordinate (m[8], m[9], m[10]));
}

GS::ObjectState MorphLinkToSettings (const API_LinkToSettings& link)
{
	GS::ObjectState object;
	object.Add ("homeStoryDifference", static_cast<Int32> (link.homeStoryDifference));
	object.Add ("newCreationMode", link.newCreationMode);
	return object;
}

// Attributes that are not set and pens that are not overridden are left out; the other settings
// are written for every morph. The reads of attribute ids share one ReadCheck, so the caller
// learns of a failure after the writing has gone on.
void AddMorphSettings (const API_MorphType& morph, GS::ObjectState& details, ReadCheck& reads)
{
	AddMorphAttributeIfSet (details, "buildingMaterialId", API_BuildingMaterialID, morph.buildingMaterial, reads);
	// The surface is an optional override, so its presence is asked of the optional and not of a
	// zero index.
	if (morph.material.HasValue ())
		details.Add ("surfaceId", CreateAttributeIdObjectState (API_MaterialID, morph.material.Get (), reads));
	details.Add ("castShadow", morph.castShadow);
	details.Add ("receiveShadow", morph.receiveShadow);
	details.Add ("isAutoOnStoryVisibility", morph.isAutoOnStoryVisibility);
	details.Add ("showContour", CreateStoryVisibilityObjectState (morph.showContour));
	details.Add ("showFill", CreateStoryVisibilityObjectState (morph.showFill));
	details.Add ("linkToSettings", MorphLinkToSettings (morph.linkToSettings));
	details.Add ("displayOption", ElemDisplayOptionToString (morph.displayOption));
	details.Add ("viewDepthLimitation", ViewDepthLimitationToString (morph.viewDepthLimitation));
	AddMorphPenIfOverridden (details, "cutFillPen", morph.cutFillPen);
	AddMorphPenIfOverridden (details, "cutFillBackgroundPen", morph.cutFillBackgroundPen);
	AddMorphAttributeIfSet (details, "cutLineType", API_LinetypeID, morph.cutLineType, reads);
	// The line pens are plain numbers and not overrides, so they are written even when the line
	// type beside them is left out.
	details.Add ("cutLinePen", static_cast<Int32> (morph.cutLinePen));
	AddMorphAttributeIfSet (details, "uncutLineType", API_LinetypeID, morph.uncutLineType, reads);
	details.Add ("uncutLinePen", static_cast<Int32> (morph.uncutLinePen));
	AddMorphAttributeIfSet (details, "overheadLineType", API_LinetypeID, morph.overheadLineType, reads);
	details.Add ("overheadLinePen", static_cast<Int32> (morph.overheadLinePen));
	details.Add ("useCoverFillType", morph.useCoverFillType);
	details.Add ("outlineContourDisplay", morph.outlineContourDisplay);
	AddMorphAttributeIfSet (details, "coverFillType", API_FilltypeID, morph.coverFillType, reads);
	details.Add ("coverFillPen", static_cast<Int32> (morph.coverFillPen));
	details.Add ("coverFillBGPen", static_cast<Int32> (morph.coverFillBGPen));
	details.Add ("use3DHatching", morph.use3DHatching);
	details.Add ("coverFillOrientation", CreateHatchOrientationObjectState (morph.coverFillOrientation, "origo"));
	details.Add ("useDistortedCoverFill", morph.useDistortedCoverFill);
	details.Add ("textureProjectionType", TextureProjectionTypeToString (morph.textureProjectionType));
	const auto projection = details.AddList<GS::ObjectState> ("textureProjectionCoords");
	for (const API_Coord3D& point : morph.textureProjectionCoords)
		projection (Create3DCoordinateObjectState (point));
	details.Add ("level", morph.level);
}

// The state an edge has unless it is listed as an override. Visible and smooth together has no
// value here, so such an edge is listed whatever the default.
enum class MorphEdgeDefault { HardVisible, HardHidden, SoftHidden };

MorphEdgeDefault MorphEdgeDefaultOf (Int32 edgeType)
{
	switch (edgeType) {
		case 2:  return MorphEdgeDefault::HardVisible;
		case 1:  return MorphEdgeDefault::HardHidden;
		// 0 and any value not known here count as soft and hidden.
		default: return MorphEdgeDefault::SoftHidden;
	}
}

const char* MorphEdgeDefaultName (MorphEdgeDefault edgeDefault)
{
	switch (edgeDefault) {
		case MorphEdgeDefault::HardVisible: return "HardVisible";
		case MorphEdgeDefault::HardHidden:  return "HardHidden";
		default:                            return "SoftHidden";
	}
}

// Writes the half-open range from..to of a face's vertex list; equal bounds give an empty
// "vertexIds".
GS::ObjectState MorphVertexIdList (const GS::Array<Int32>& indices, USize from, USize to)
{
	GS::ObjectState object;
	const auto ids = object.AddList<Int32> ("vertexIds");
	for (USize i = from; i < to; ++i)
		ids (indices[i]);
	return object;
}

// A face's hole starts as the body gives them need not hold together: each is read as at least
// the one before it and at most the end of the face's list, so no range runs past the list.
GS::ObjectState MorphFaceObject (const Modeler::MeshBody& body, UInt32 face, const API_ElementMemo& memo, USize materialCount,
								 ReadCheck& reads)
{
	GS::Array<Int32>  indices;
	GS::Array<UInt32> holeStarts;
	// One flat list holds the outer contour first and then the holes, and holeStarts tells where
	// each hole begins in it.
	body.GetPolygonVertices (face, indices, holeStarts);
	const USize count = indices.GetSize ();
	GS::Array<USize> starts;
	// In a list of 10, the starts 4, 2 and 12 become 4, 4 and 10. The lower bound never passes the
	// upper one, as std::clamp requires, because each stored start is already at most count.
	for (UInt32 start : holeStarts)
		starts.Push (std::clamp<USize> (start, starts.IsEmpty () ? 0 : starts.GetLast (), count));
	// The outer contour ends where the first hole starts, or takes the whole list when there is no
	// hole.
	GS::ObjectState object = MorphVertexIdList (indices, 0, starts.IsEmpty () ? count : starts[0]);
	if (!starts.IsEmpty ()) {
		const auto holes = object.AddList<GS::ObjectState> ("holes");
		// Each hole ends where the next one starts and the last at the end of the list. With 8
		// indices and one start at 4, the contour is 0 to 3 and the hole 4 to 7.
		for (USize h = 0; h < starts.GetSize (); ++h)
			holes (MorphVertexIdList (indices, starts[h], h + 1 < starts.GetSize () ? starts[h + 1] : count));
	}
	// The size is tested first so that the table is not read past its end. A face without an entry
	// or without a value gets no "surfaceId".
	if (face < materialCount && memo.morphMaterialMapTable[face].HasValue ())
		object.Add ("surfaceId", CreateAttributeIdObjectState (API_MaterialID, memo.morphMaterialMapTable[face].Get (), reads));
	return object;
}

GS::ObjectState MorphEdgeVertexIds (const Modeler::MeshBodyEdge& edge)
{
	GS::ObjectState object;
	const auto ids = object.AddList<Int32> ("vertexIds");
	ids (edge.vert1);
	ids (edge.vert2);
	return object;
}

// Lists the edges that differ from the default and the edges that bound no face. The two lists are
// independent: a wire edge with a differing state is in both.
void AddMorphEdges (const Modeler::MeshBody& body, MorphEdgeDefault edgeDefault, GS::ObjectState& bodyObject)
{
	const bool defaultHidden = edgeDefault != MorphEdgeDefault::HardVisible;
	const bool defaultSmooth = edgeDefault == MorphEdgeDefault::SoftHidden;
	GS::Array<GS::ObjectState> overrides;
	GS::Array<GS::ObjectState> wires;
	for (UInt32 i = 0, n = body.GetEdgeCount (); i < n; ++i) {
		const Modeler::MeshBodyEdge& edge = body.GetConstEdge (i);
		const UInt32 status = body.GetEdgeStatus (i);
		// A negative polygon index means no face on that side. An edge with a face on just one
		// side is a border, not a wire.
		if (edge.pgon1 < 0 && edge.pgon2 < 0)
			wires.Push (MorphEdgeVertexIds (edge));
		const bool hidden = (status & Modeler::MeshBodyEdgeHidden) != 0;
		// Smooth is the absence of the hard bit, so an edge with no status bits is visible and
		// smooth.
		const bool smooth = (status & Modeler::MeshBodyEdgeHard) == 0;
		const bool silhouette = (status & Modeler::MeshBodyEdgeSilhouette) != 0;
		// No default covers silhouette edges, so they are always listed. Under HardVisible an edge
		// with just the hard bit is skipped, and one with no bits is listed as smooth.
		if (hidden != defaultHidden || smooth != defaultSmooth || silhouette) {
			GS::ObjectState edgeObject = MorphEdgeVertexIds (edge);
			// All three flags are written, even those equal to the default, so an override can be
			// read without it.
			edgeObject.Add ("hidden", hidden);
			edgeObject.Add ("smooth", smooth);
			edgeObject.Add ("silhouetteOnly", silhouette);
			overrides.Push (std::move (edgeObject));
		}
	}
	if (!overrides.IsEmpty ())
		bodyObject.Add ("edgeOverrides", overrides);
	if (!wires.IsEmpty ())
		bodyObject.Add ("wireEdges", wires);
}

void AddMorphBodyGeometry (const Modeler::MeshBody& body, const API_ElementMemo& memo, MorphEdgeDefault edgeDefault,
						   GS::ObjectState& bodyObject, ReadCheck& reads)
{
	bodyObject.Add ("isClosed", (body.GetStatus () & Modeler::MeshBodyClosed) != 0);
	const auto vertices = bodyObject.AddList<GS::ObjectState> ("vertices");
	// The ids in polygons and edges are positions in this list, so every vertex is written, in the
	// body's order. Skipping one would shift all ids after it.
	for (UInt32 i = 0, n = body.GetVertexCount (); i < n; ++i) {
		const Modeler::MeshBodyVertex& vertex = body.GetConstVertex (i);
		vertices (MorphCoordinate (vertex.x, vertex.y, vertex.z));
	}
	// The per-face table may hold fewer entries than the body has faces: the rest have none.
	const USize materialCount = MemoPtrCount (memo.morphMaterialMapTable);
	const auto polygons = bodyObject.AddList<GS::ObjectState> ("polygons");
	// The face number also indexes the material table, so faces must keep the body's numbering.
	for (UInt32 face = 0, n = body.GetPolygonCount (); face < n; ++face)
		polygons (MorphFaceObject (body, face, memo, materialCount, reads));
	AddMorphEdges (body, edgeDefault, bodyObject);
}

GS::ObjectState MorphBodyObject (const API_Element& element, ReadCheck& reads)
{
	const API_MorphType& morph = element.morph;
	const MorphEdgeDefault edgeDefault = MorphEdgeDefaultOf (morph.edgeType);
	GS::ObjectState bodyObject;
	bodyObject.Add ("bodyType", morph.bodyType == 1 ? "Solid" : "Surface");
	bodyObject.Add ("edgeDefault", MorphEdgeDefaultName (edgeDefault));
	// The body and the material table are read out of this memo, so it has to live until the
	// geometry is written.
	FetchedElementMemo memo (element.header.guid, MorphMemoMask);
	// A memo without a body leaves just "bodyType" and "edgeDefault". A memo that could not be
	// read is noted, so that the caller can refuse the answer.
	if (!reads.Note (memo.GetError ()) && memo.Get ().morphBody != nullptr)
		AddMorphBodyGeometry (*memo.Get ().morphBody, memo.Get (), edgeDefault, bodyObject, reads);
	return bodyObject;
}

}

// Placement and settings come from the element record alone; just the body needs the memo. The
// function returns nothing, so the caller must look at reads before using details.
void AddMorphBodyFromMemo (const API_Element& element, GS::ObjectState& details, ReadCheck& reads)
{
	AddMorphPlacement (element.morph.tranmat, details);
	AddMorphSettings (element.morph, details, reads);
	details.Add ("body", MorphBodyObject (element, reads));
}
