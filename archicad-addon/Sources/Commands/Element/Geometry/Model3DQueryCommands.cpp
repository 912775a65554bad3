// Get3DBoundingBoxes, Get3DGeometryOfElements, GetTextureCoordinates and Get3DModelCounts: what
// Archicad's current 3D model holds of elements, read component by component.
#include "Commands/Element/Geometry/GeometryCommands.hpp"
#include "Commands/Element/Common/ElementItemFrame.hpp"

#include "Converters/AttributeConverters.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/AnswerBuilders.hpp"

#include "ACAPI/ACAPinc.hpp"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr UInt64 Model3DQueryFullMemoMask = 0x3FFFFFFFBFFFFFFF;

// ---- components -----------------------------------------------------------------------------

GSErrCode ReadModel3DComponent (API_3DTypeID type, Int32 index, API_Component3D& component)
{
	component = {};
	component.header.typeID = type;
	component.header.index = index;
	return ACAPI_ModelAccess_GetComponent (&component);
}

// For the parts of a body read by the hundred thousand (vertices, faces and their edges): the
// record is not cleared first, since only the member of the type asked for is read, and only
// when Archicad has filled it.
GSErrCode ReadModel3DBodyPart (API_3DTypeID type, Int32 index, API_Component3D& component)
{
	component.header.typeID = type;
	component.header.index = index;
	return ACAPI_ModelAccess_GetComponent (&component);
}

API_Coord3D Model3DTransformed (const API_Tranmat& m, double x, double y, double z)
{
	const double* t = m.tmx;
	return { t[0] * x + t[1] * y + t[2] * z + t[3], t[4] * x + t[5] * y + t[6] * z + t[7], t[8] * x + t[9] * y + t[10] * z + t[11] };
}

// Archicad's code when the body at the index cannot be read; solid tells whether it has polygons,
// as only such bodies count. Reading it makes it current.
GSErrCode ReadModel3DBody (Int32 index, API_BodyType& body, bool& solid)
{
	API_Component3D component;
	if (const GSErrCode err = ReadModel3DComponent (API_BodyID, index, component); err != NoError)
		return err;
	body = component.body;
	solid = body.nPgon > 0;
	return NoError;
}

// ---- bounding boxes ------------------------------------------------------------------------

constexpr API_Box3D Model3DEmptyBox { 1e30, 1e30, 1e30, -1e30, -1e30, -1e30 };

// Archicad's code when the element's 3D information cannot be read; a body that cannot be read sets
// bodyError, as a box without it would be answered as the element's.
GSErrCode AccumulateSolidBodyBounds (const API_Elem_Head& header, API_Box3D& box, bool& found, GSErrCode& bodyError)
{
	API_ElemInfo3D info {};
	if (const GSErrCode err = ACAPI_ModelAccess_Get3DInfo (header, &info); err != NoError)
		return err;
	for (Int32 index = info.fbody; index <= info.lbody && bodyError == NoError; ++index) {
		API_BodyType body;
		bool solid = false;
		if (bodyError = ReadModel3DBody (index, body, solid); bodyError != NoError || !solid)
			continue;
		found = true;
		for (const auto& [low, high, first, second] :
			 { std::tuple (&box.xMin, &box.xMax, body.bounds.xMin, body.bounds.xMax), std::tuple (&box.yMin, &box.yMax, body.bounds.yMin, body.bounds.yMax),
			   std::tuple (&box.zMin, &box.zMax, body.bounds.zMin, body.bounds.zMax) }) {
			for (const double corner : { first, second }) {
				*low = std::min (*low, corner);
				*high = std::max (*high, corner);
			}
		}
	}
	return NoError;
}

// Adds the bodies of a memo list's subelements; each record begins with its element header.
template <typename Record>
void AccumulateSubelementBounds (const Record* records, API_Box3D& box, bool& found, GSErrCode& bodyError)
{
	const USize count = MemoPtrCount (records);
	for (USize i = 0; i < count; ++i)
		AccumulateSolidBodyBounds (records[i].head, box, found, bodyError);
}

// The stair's own bodies and those of its risers, treads and structures. A memo that cannot be read
// sets bodyError too: the box would leave the parts out.
void CalculateStairBounds (const API_Elem_Head& header, API_Box3D& box, bool& found, GSErrCode& bodyError)
{
	AccumulateSolidBodyBounds (header, box, found, bodyError);
	const FetchedElementMemo memo (header.guid, Model3DQueryFullMemoMask);
	if (!memo.IsRead ()) {
		if (bodyError == NoError)
			bodyError = memo.GetError ();
		return;
	}
	AccumulateSubelementBounds (memo.Get ().stairRisers, box, found, bodyError);
	AccumulateSubelementBounds (memo.Get ().stairTreads, box, found, bodyError);
	AccumulateSubelementBounds (memo.Get ().stairStructures, box, found, bodyError);
}

GS::ObjectState Model3DBoundingBoxFailure (GSErrCode code)
{
	return CreateErrorResponse (code, "Failed to get the 3D bounding box");
}

GS::ObjectState Model3DBoundingBoxItem (const API_Elem_Head& header)
{
	API_Box3D box = Model3DEmptyBox;
	bool found = false;
	bool fromBodies = false;
	GSErrCode bodyError = NoError;
	switch (header.type.typeID) {
		case API_SlabID:
		case API_RoofID:
		case API_ZoneID: {
			GSErrCode err = AccumulateSolidBodyBounds (header, box, found, bodyError);
			if (err == NoError)
				err = bodyError;
			if (err == NoError && !found)
				err = APIERR_GENERAL;
			if (err != NoError)
				return Model3DBoundingBoxFailure (err);
			fromBodies = true;
			break;
		}
		// A box of the bodies that leaves one out gives way to Archicad's bounds of the element.
		case API_RiserID:
		case API_TreadID:
		case API_StairStructureID:
			fromBodies = AccumulateSolidBodyBounds (header, box, found, bodyError) == NoError && bodyError == NoError && found;
			break;
		case API_StairID:
			CalculateStairBounds (header, box, found, bodyError);
			fromBodies = bodyError == NoError && found;
			break;
		default:
			break;
	}
	if (!fromBodies) {
		box = Model3DEmptyBox;
		if (const GSErrCode err = ACAPI_Element_CalcBounds (&header, &box); err != NoError)
			return Model3DBoundingBoxFailure (err);
	}
	if (box.xMin > box.xMax || box.yMin > box.yMax || box.zMin > box.zMax)
		return CreateErrorResponse (APIERR_GENERAL, "The element has no 3D geometry to get the bounding box of");
	GS::ObjectState boxObject;
	boxObject.Add ("xMin", box.xMin);
	boxObject.Add ("xMax", box.xMax);
	boxObject.Add ("yMin", box.yMin);
	boxObject.Add ("yMax", box.yMax);
	boxObject.Add ("zMin", box.zMin);
	boxObject.Add ("zMax", box.zMax);
	GS::ObjectState entry;
	entry.Add ("boundingBox3D", boxObject);
	return entry;
}

// ---- bodies ----------------------------------------------------------------------------------

// The contours of a face as 0-based vertex ids, the outline first, one after another; kept for the
// whole command, so that reading a face allocates nothing once the first faces are read.
struct Model3DContours {
	std::vector<Int32>  ids;
	std::vector<size_t> ends;		// where each contour ends in ids
};

// Archicad's code when a polygon edge or an edge cannot be read: the face would lose a corner.
GSErrCode ReadModel3DPolygonContours (const API_PgonType& pgon, Model3DContours& contours)
{
	contours.ids.clear ();
	contours.ends.clear ();
	API_Component3D component;
	for (Int32 index = pgon.fpedg; index <= pgon.lpedg; ++index) {
		if (const GSErrCode err = ReadModel3DBodyPart (API_PedgID, index, component); err != NoError)
			return err;
		const Int32 signedEdge = component.pedg.pedg;
		if (signedEdge == 0) {
			contours.ends.push_back (contours.ids.size ());
			continue;
		}
		if (const GSErrCode err = ReadModel3DBodyPart (API_EdgeID, std::abs (signedEdge), component); err != NoError)
			return err;
		contours.ids.push_back ((signedEdge > 0 ? component.edge.vert1 : component.edge.vert2) - 1);
	}
	contours.ends.push_back (contours.ids.size ());
	return NoError;
}

// "vertexIds" of a face's contour, made in place.
void AddModel3DVertexIds (GS::ObjectState& object, const Int32* first, const Int32* last)
{
	GS::ObjectState::List& ids = AddListWithRoom (object, "vertexIds", static_cast<USize> (last - first));
	for (; first != last; ++first)
		ids.emplace_back (*first);
}

// Appends the face's object to the body's "polygons", made in place at its size; a face whose
// outline has fewer than three vertices adds nothing. Archicad's code when a part of the face or
// its material cannot be read: a face left out or without its surface would pass for the model's.
GSErrCode AppendModel3DPolygon (GS::ObjectState::List& polygons, Int32 index, Model3DContours& contours)
{
	API_Component3D component;
	if (const GSErrCode err = ReadModel3DBodyPart (API_PgonID, index, component); err != NoError)
		return err;
	const API_PgonType pgon = component.pgon;
	if (const GSErrCode err = ReadModel3DPolygonContours (pgon, contours); err != NoError)
		return err;
	const Int32* ids = contours.ids.data ();
	if (contours.ends.front () < 3)
		return NoError;
	API_Guid surface = APINULLGuid;
	if (pgon.iumat > 0) {
		if (const GSErrCode err = ReadModel3DBodyPart (API_UmatID, pgon.iumat, component); err != NoError)
			return err;
		// A surface the project does not have stays the null guid, so the face has no "surfaceId".
		if (const GSErrCode err = ReadAttributeGuidFromIndex (API_MaterialID, component.umat.surfaceIndex, surface); err != NoError)
			return err;
	}
	const bool hasHoles = contours.ends.size () > 1;
	const bool hasSurface = surface != APINULLGuid;
	GS::ObjectState& polygon = AppendObjectWithRoom (polygons, 1 + (hasHoles ? 1 : 0) + (hasSurface ? 1 : 0));
	AddModel3DVertexIds (polygon, ids, ids + contours.ends.front ());
	if (hasHoles) {
		size_t holeCount = 0;
		for (size_t c = 1; c < contours.ends.size (); ++c)
			holeCount += contours.ends[c] - contours.ends[c - 1] >= 3 ? 1 : 0;
		GS::ObjectState::List& holes = AddListWithRoom (polygon, "holes", static_cast<USize> (holeCount));
		for (size_t c = 1; c < contours.ends.size (); ++c)
			if (contours.ends[c] - contours.ends[c - 1] >= 3)
				AddModel3DVertexIds (AppendObjectWithRoom (holes, 1), ids + contours.ends[c - 1], ids + contours.ends[c]);
	}
	if (hasSurface)
		AddGuidObjectState (polygon, "surfaceId", surface);
	return NoError;
}

// Archicad's code when a vertex or a face of the body cannot be read: a vertex put at the origin,
// or a face left out, would be answered as the element's geometry.
GSErrCode AppendModel3DBodyObject (const API_BodyType& body, Model3DContours& contours, GS::Array<GS::ObjectState>& bodies)
{
	GS::ObjectState object;
	ReserveFields (object, 2);
	GS::ObjectState::List& vertices = AddListWithRoom (object, "vertices", static_cast<USize> (std::max<Int32> (body.nVert, 0)));
	for (Int32 index = 1; index <= body.nVert; ++index) {
		API_Component3D component;
		if (const GSErrCode err = ReadModel3DBodyPart (API_VertID, index, component); err != NoError)
			return err;
		Append3DCoordinate (vertices, Model3DTransformed (body.tranmat, component.vert.x, component.vert.y, component.vert.z));
	}
	GS::ObjectState::List& polygons = AddListWithRoom (object, "polygons", static_cast<USize> (body.nPgon));
	for (Int32 index = 1; index <= body.nPgon; ++index)
		if (const GSErrCode err = AppendModel3DPolygon (polygons, index, contours); err != NoError)
			return err;
	bodies.Push (std::move (object));
	return NoError;
}

// What an element's bodies were read with: the 3D information's code comes back from each call,
// the first refused read inside the bodies (of the element or of its parts) is kept here.
struct Model3DBodyReading {
	Model3DContours contours;
	GSErrCode       partError = NoError;
};

template <typename Record>
void CollectBodiesOfList (const Record* records, GS::Array<GS::ObjectState>& bodies, Model3DBodyReading& reading);

GSErrCode CollectSolidBodies (const API_Elem_Head& header, GS::Array<GS::ObjectState>& bodies, Model3DBodyReading& reading)
{
	API_ElemInfo3D info {};
	if (const GSErrCode err = ACAPI_ModelAccess_Get3DInfo (header, &info); err != NoError)
		return err;
	for (Int32 index = info.fbody; index <= info.lbody && reading.partError == NoError; ++index) {
		API_Component3D component;
		if (const GSErrCode err = ReadModel3DComponent (API_BodyID, index, component); err != NoError)
			reading.partError = err;
		else if (component.body.nPgon > 0)
			reading.partError = AppendModel3DBodyObject (component.body, reading.contours, bodies);
	}
	return NoError;
}

void CollectBodiesOfSubelements (const API_Elem_Head& header, GS::Array<GS::ObjectState>& bodies, Model3DBodyReading& reading)
{
	const FetchedElementMemo fetched (header.guid, Model3DQueryFullMemoMask);
	// Without the memo the parts' bodies would be missing from an answer that looks whole.
	if (!fetched.IsRead ()) {
		if (reading.partError == NoError)
			reading.partError = fetched.GetError ();
		return;
	}
	const API_ElementMemo& memo = fetched.Get ();
	CollectBodiesOfList (memo.stairRisers, bodies, reading);
	CollectBodiesOfList (memo.stairTreads, bodies, reading);
	CollectBodiesOfList (memo.stairStructures, bodies, reading);
	CollectBodiesOfList (memo.railingPosts, bodies, reading);
	CollectBodiesOfList (memo.railingInnerPosts, bodies, reading);
	CollectBodiesOfList (memo.railingBalusters, bodies, reading);
	CollectBodiesOfList (memo.railingPanels, bodies, reading);
	CollectBodiesOfList (memo.railingRails, bodies, reading);
	CollectBodiesOfList (memo.railingToprails, bodies, reading);
	CollectBodiesOfList (memo.railingHandrails, bodies, reading);
	CollectBodiesOfList (memo.railingRailEnds, bodies, reading);
	CollectBodiesOfList (memo.railingToprailEnds, bodies, reading);
	CollectBodiesOfList (memo.railingHandrailEnds, bodies, reading);
	CollectBodiesOfList (memo.railingRailConnections, bodies, reading);
	CollectBodiesOfList (memo.railingToprailConnections, bodies, reading);
	CollectBodiesOfList (memo.railingHandrailConnections, bodies, reading);
	CollectBodiesOfList (memo.cWallFrames, bodies, reading);
	CollectBodiesOfList (memo.cWallPanels, bodies, reading);
	CollectBodiesOfList (memo.cWallJunctions, bodies, reading);
	CollectBodiesOfList (memo.cWallAccessories, bodies, reading);
	CollectBodiesOfList (memo.columnSegments, bodies, reading);
	CollectBodiesOfList (memo.beamSegments, bodies, reading);
}

// A part whose 3D information cannot be read has no bodies of its own to add.
template <typename Record>
void CollectBodiesOfList (const Record* records, GS::Array<GS::ObjectState>& bodies, Model3DBodyReading& reading)
{
	const USize count = MemoPtrCount (records);
	for (USize i = 0; i < count; ++i)
		CollectSolidBodies (records[i].head, bodies, reading);
}

bool IsModel3DHierarchicalType (API_ElemTypeID type)
{
	return type == API_ColumnID || type == API_BeamID || type == API_CurtainWallID || type == API_StairID || type == API_RailingID;
}

GS::ObjectState Model3DGeometryItem (const API_Elem_Head& header)
{
	GS::Array<GS::ObjectState> bodies;
	Model3DBodyReading reading;
	const GSErrCode err = CollectSolidBodies (header, bodies, reading);
	const API_ElemTypeID type = header.type.typeID;
	if (type == API_CurtainWallID || type == API_StairID || type == API_RailingID ||
		((type == API_ColumnID || type == API_BeamID) && bodies.IsEmpty ()))
		CollectBodiesOfSubelements (header, bodies, reading);
	if (err != NoError && !IsModel3DHierarchicalType (type))
		return CreateErrorResponse (err, "Failed to get the 3D model of the element");
	if (reading.partError != NoError)
		return CreateErrorResponse (reading.partError, "Failed to get the 3D model of the element");
	GS::ObjectState item;
	GS::ObjectState::List& list = AddListWithRoom (item, "bodies", bodies.GetSize ());
	for (GS::ObjectState& body : bodies)
		list.emplace_back (std::move (body));
	return item;
}

// Makes the floor plan current for the command when the current database is neither the floor
// plan nor the 3D window, and puts the previous one back when it goes, on every path.
class FloorPlanDatabaseScope {
public:
	FloorPlanDatabaseScope ()
	{
		if (ACAPI_Database_GetCurrentDatabase (&previous) != NoError)
			return;
		if (previous.typeID == APIWind_FloorPlanID || previous.typeID == APIWind_3DModelID)
			return;
		API_DatabaseInfo floorPlan {};
		floorPlan.typeID = APIWind_FloorPlanID;
		if (ACAPI_Window_GetDatabaseInfo (&floorPlan) != NoError)
			return;
		switched = ACAPI_Database_ChangeCurrentDatabase (&floorPlan) == NoError;
	}
	~FloorPlanDatabaseScope ()
	{
		if (switched)
			ACAPI_Database_ChangeCurrentDatabase (&previous);
	}
	FloorPlanDatabaseScope (const FloorPlanDatabaseScope&) = delete;
	FloorPlanDatabaseScope& operator= (const FloorPlanDatabaseScope&) = delete;

private:
	API_DatabaseInfo previous {};
	bool             switched = false;
};

// ---- texture coordinates ------------------------------------------------------------------

GS::ObjectState TextureFaceFailure (GSErrCode code, const char* message)
{
	return CreateErrorResponse (code, message);
}

GS::ObjectState TextureSampleOfFace (const API_BodyType& body, Int32 pgonIndex)
{
	API_Component3D component;
	if (const GSErrCode err = ReadModel3DComponent (API_PgonID, pgonIndex, component); err != NoError)
		return TextureFaceFailure (err, "Failed to get the face.");
	const Int32 firstPedg = component.pgon.fpedg;
	if (const GSErrCode err = ReadModel3DComponent (API_PedgID, firstPedg, component); err != NoError)
		return TextureFaceFailure (err, "Failed to get the first edge of the face.");
	const Int32 signedEdge = component.pedg.pedg;
	if (signedEdge == 0)
		return TextureFaceFailure (APIERR_GENERAL, "Failed to get the first edge of the face.");
	if (const GSErrCode err = ReadModel3DComponent (API_EdgeID, std::abs (signedEdge), component); err != NoError)
		return TextureFaceFailure (err, "Failed to get the first edge of the face.");
	const Int32 vertex = signedEdge > 0 ? component.edge.vert1 : component.edge.vert2;
	if (const GSErrCode err = ReadModel3DComponent (API_VertID, std::abs (vertex), component); err != NoError)
		return TextureFaceFailure (err, "Failed to get the first vertex of the face.");
	const API_VertType local = component.vert;
	API_TexCoordPars pars {};
	pars.textureRefs[0] = body.textureRefs[0] - 1;
	pars.textureRefs[1] = body.textureRefs[1] - 1;
	pars.pgonIndex = pgonIndex;
	pars.surfacePoint = { local.x, local.y, local.z };
	API_UVCoord uv { 0.0, 0.0 };
	if (const GSErrCode err = ACAPI_ModelAccess_GetTextureCoord (&pars, &uv); err != NoError)
		return TextureFaceFailure (err, "Failed to get the texture coordinates of the face.");
	GS::ObjectState sample;
	sample.Add ("point", Create3DCoordinateObjectState (Model3DTransformed (body.tranmat, local.x, local.y, local.z)));
	sample.Add ("u", uv.u);
	sample.Add ("v", uv.v);
	return sample;
}

GS::ObjectState TextureCoordinatesItem (const API_Elem_Head& header)
{
	API_ElemInfo3D info {};
	if (const GSErrCode err = ACAPI_ModelAccess_Get3DInfo (header, &info); err != NoError)
		return CreateErrorResponse (err, "Failed to get the 3D model of the element");
	GS::ObjectState item;
	const auto addBody = item.AddList<GS::ObjectState> ("bodies");
	for (Int32 index = info.fbody; index <= info.lbody; ++index) {
		API_BodyType body;
		bool solid = false;
		// A body left out would pass for one the element does not have.
		if (const GSErrCode err = ReadModel3DBody (index, body, solid); err != NoError) {
			addBody (CreateErrorResponse (err, "Failed to get the body."));
			continue;
		}
		if (!solid)
			continue;
		if (body.textureRefs[0] < 1 || body.textureRefs[1] < 1) {
			addBody (CreateErrorResponse (APIERR_GENERAL, "The body has no texture information."));
			continue;
		}
		GS::ObjectState bodyItem;
		const auto addFace = bodyItem.AddList<GS::ObjectState> ("polygons");
		for (Int32 pgon = 1; pgon <= body.nPgon; ++pgon)
			addFace (TextureSampleOfFace (body, pgon));
		addBody (bodyItem);
	}
	return item;
}

struct Model3DComponentType {
	API_3DTypeID type;
	const char*  name;
};

constexpr Model3DComponentType componentTypes[] = { { API_BodyID, "Body" }, { API_PgonID, "Pgon" }, { API_PedgID, "Pedg" },
													 { API_EdgeID, "Edge" }, { API_VertID, "Vert" }, { API_VectID, "Vect" },
													 { API_UmatID, "Umat" }, { API_LghtID, "Lght" } };

}

GS::ObjectState Get3DBoundingBoxesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachElementItem (parameters, "boundingBoxes3D", Model3DBoundingBoxItem);
}

GS::ObjectState Get3DGeometryOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const FloorPlanDatabaseScope database;
	return AnswerEachElementItem (parameters, "geometries3D", Model3DGeometryItem);
}

GS::ObjectState GetTextureCoordinatesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachElementItem (parameters, "textureCoordinates", TextureCoordinatesItem);
}

GS::ObjectState Get3DModelCountsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("counts");
	for (const Model3DComponentType& row : componentTypes) {
		Int32 count = 0;
		if (const GSErrCode err = ACAPI_ModelAccess_GetNum (row.type, &count); err != NoError) {
			add (CreateErrorResponse (err, GS::UniString::Printf ("Failed to count the %s components of the 3D model", row.name)));
			continue;
		}
		GS::ObjectState item;
		item.Add ("componentType", row.name);
		item.Add ("count", count);
		add (item);
	}
	return response;
}
