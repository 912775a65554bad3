// GetElementConnections, GetBodyMaterialsOfElements, GetCutPolygonsOfElements and
// GetSurfaceTypesOfElements: what Archicad's 3D model of given elements tells about them.
#include "Commands/Element/Geometry/GeometryCommands.hpp"

#include "Commands/Element/Geometry/Model3DAccess.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/AnswerBuilders.hpp"
#include "Geometry/Polygon2D.hpp"

#include <algorithm>

namespace {

// Answers of both the body material and the cut polygon command can carry this text, because a cut
// body has its material fields filled first.
const char* const Model3DMaterialFailedMessage = "Failed to get the building material of a body of the element";

// Fills one body object; the element's error item when the body cannot be read.
using Model3DBodyFiller = std::function<GS::Optional<GS::ObjectState> (Int32 elementIndex, Int32 bodyIndex, GS::ObjectState& body)>;

// {"bodies": [...]} of an element, one object per body, each made in place with room for the
// fields its filler adds; the first failure answers the error item alone, dropping the bodies
// read before it.
GS::ObjectState Model3DCollectBodies (const GS::Optional<ElementInModel>& found, USize bodyFields, const Model3DBodyFiller& fillBody)
{
	// The loop over bodies shared by two commands: the caller passes the lookup result and a
	// filler, so only the filler differs.
	GS::ObjectState item;
	// The count is clamped before the cast, as a negative Int32 would turn into a huge unsigned
	// size. The list is added before the check below, so an element without a body in the model
	// answers an empty "bodies" rather than an error.
	GS::ObjectState::List& bodies = AddListWithRoom (item, "bodies", found.HasValue () ? static_cast<USize> (std::max<Int32> (found->bodyCount, 0)) : 0);
	if (!found.HasValue ())
		return item;
	// Body indexes are 0-based here and go unchanged to the filler and on to the model-access
	// calls.
	for (Int32 bodyIndex = 0; bodyIndex < found->bodyCount; ++bodyIndex) {
		GS::ObjectState& body = AppendObjectWithRoom (bodies, bodyFields);
		if (GS::Optional<GS::ObjectState> error = fillBody (found->elementIndex, bodyIndex, body); error.HasValue ())
			return error.Get ();
	}
	return item;
}

// "bodyIndex", "buildingMaterialId" and "buildingMaterialName".
constexpr USize Model3DMaterialFields = 3;

// Has the signature of Model3DBodyFiller, so it can be passed as it stands; Model3DFillCutBody
// also calls it as its first step. A material attribute that is not found is no error: the body
// then has "bodyIndex" without the two material fields.
GS::Optional<GS::ObjectState> Model3DFillBodyMaterial (Int32 elementIndex, Int32 bodyIndex, GS::ObjectState& body)
{
	if (const GSErrCode err = CreateBodyMaterialObjectState (elementIndex, static_cast<UInt32> (bodyIndex), body); err != NoError)
		return CreateErrorResponse (err, Model3DMaterialFailedMessage);
	return {};
}

// Each contour's vertices once, in their own order, as the object's "polygonOutline".
void AddModel3DContourCoordinates (GS::ObjectState& object, const Geometry::CustomContour2D& contour)
{
	const std::vector<Geometry::Point2D>& vertices = contour.GetVertices ();
	GS::ObjectState::List& coordinates = AddListWithRoom (object, "polygonOutline", static_cast<USize> (vertices.size ()));
	for (const Geometry::Point2D& vertex : vertices)
		Append2DCoordinate (coordinates, vertex.x, vertex.y);
}

// The first contour is the outline, every further one a hole.
void AppendModel3DCutPolygon (GS::ObjectState::List& polygons, const Geometry::CustomPolygon2D& polygon)
{
	// Room for two fields, "polygonOutline" and "holes". Both are added on every path, so a reader
	// of the answer need not test for them.
	GS::ObjectState& result = AppendObjectWithRoom (polygons, 2);
	if (polygon.GetContourCount () > 0)
		AddModel3DContourCoordinates (result, polygon.GetContour (0));
	else
		AddListWithRoom (result, "polygonOutline", 0);
	// Three contours give room for two holes. The condition keeps the subtraction away from a
	// count of 0, where an unsigned count would wrap round.
	GS::ObjectState::List& holes = AddListWithRoom (result, "holes", polygon.GetContourCount () > 1 ? polygon.GetContourCount () - 1 : 0);
	for (UIndex c = 1; c < polygon.GetContourCount (); ++c)
		AddModel3DContourCoordinates (AppendObjectWithRoom (holes, 1), polygon.GetContour (c));
}

// The material's fields, "area" and "polygons".
constexpr USize Model3DCutBodyFields = Model3DMaterialFields + 2;

// Takes the plane ahead of the filler's own parameters; the command wraps it in a lambda that
// supplies the plane. The material is read first, so when that fails the body is not cut at all.
GS::Optional<GS::ObjectState> Model3DFillCutBody (const API_Plane3D& plane, Int32 elementIndex, Int32 bodyIndex, GS::ObjectState& body)
{
	if (GS::Optional<GS::ObjectState> error = Model3DFillBodyMaterial (elementIndex, bodyIndex, body); error.HasValue ())
		return error;
	GS::Array<Geometry::CustomMultiPolygon2D> multiPolygons;
	double area = 0.0;
	if (const GSErrCode err = ACAPI_CuttingPlane_GetCutPolygonInfo_New (elementIndex, bodyIndex, plane, multiPolygons, &area);
		err != NoError)
		return CreateErrorResponse (err, "Failed to cut a body of the element with the plane");
	body.Add ("area", area);
	// The polygons are counted before any is added so that the list gets its full room at once:
	// two multipolygons of 2 and 3 polygons make room for 5. The answer is one flat list and does
	// not tell which multipolygon a polygon came from.
	USize polygonCount = 0;
	for (const Geometry::CustomMultiPolygon2D& multiPolygon : multiPolygons)
		polygonCount += multiPolygon.GetPolygonCount ();
	GS::ObjectState::List& polygons = AddListWithRoom (body, "polygons", polygonCount);
	for (const Geometry::CustomMultiPolygon2D& multiPolygon : multiPolygons)
		for (UIndex p = 0; p < multiPolygon.GetPolygonCount (); ++p)
			AppendModel3DCutPolygon (polygons, multiPolygon.GetPolygon (p));
	return {};
}

// The plane from "cutPlane", or the whole-answer error.
GS::Optional<GS::ObjectState> Model3DReadCutPlane (const GS::ObjectState& parameters, API_Plane3D& plane)
{
	// All parts are looked up before the plane is written, so a refused input leaves it untouched.
	const GS::ObjectState* cutPlane = parameters.GetObject ("cutPlane");
	if (cutPlane == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "cutPlane is missing");
	const GS::ObjectState* basePoint = cutPlane->GetObject ("basePoint");
	const GS::ObjectState* axisX = cutPlane->GetObject ("axisX");
	const GS::ObjectState* axisY = cutPlane->GetObject ("axisY");
	const GS::ObjectState* axisZ = cutPlane->GetObject ("axisZ");
	if (basePoint == nullptr || axisX == nullptr || axisY == nullptr || axisZ == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "cutPlane needs basePoint, axisX, axisY and axisZ");
	// Taken as given: Archicad works with the axes as they are.
	plane.basePoint = Get3DCoordinateFromObjectState (*basePoint);
	plane.axisX = Get3DCoordinateFromObjectState (*axisX);
	plane.axisY = Get3DCoordinateFromObjectState (*axisY);
	plane.axisZ = Get3DCoordinateFromObjectState (*axisZ);
	return {};
}

// Answers one element's polygons with their surface types. It matches Model3DPositionAnswer and is
// handed to the frame directly. An error here replaces only this position's item, including
// entries already gathered for it.
GS::ObjectState Model3DSurfaceTypesOfElement (const API_Guid& guid, const ModelerAPI::Model& model)
{
	// The surface type call below takes the whole element and not just its guid, so the element is
	// read from the database first.
	API_Element element {};
	element.header.guid = guid;
	if (const GSErrCode err = ACAPI_Element_Get (&element, 0); err != NoError)
		return CreateErrorResponse (err, "Failed to get the element");

	GS::ObjectState item;
	// The list is created before the lookup, so an element without bodies answers an empty
	// "polygons".
	const auto addPolygon = item.AddList<GS::ObjectState> ("polygons");
	const GS::Optional<ElementInModel> found = LookUpElementInModel (model, guid);
	if (!found.HasValue ())
		return item;
	// ModelerAPI numbers bodies and polygons from 1 while the answer counts from 0: the first
	// polygon of the second body (n = 2, p = 1) is answered as "bodyIndex" 1 and "polygonIndex" 0.
	for (Int32 n = 1; n <= found->bodyCount; ++n) {
		ModelerAPI::MeshBody body;
		found->element.GetTessellatedBody (n, &body);
		for (Int32 p = 1; p <= body.GetPolygonCount (); ++p) {
			ModelerAPI::Polygon polygon;
			body.GetPolygon (p, &polygon);
			const Int32 polygonId = polygon.GetPolygonId ();
			API_SurfaceTypeID surfaceType = APISurfaceType_Unknown;
			if (const GSErrCode err = ACAPI_Polygon_PolygonId2SurfaceType (&element, &polygonId, &surfaceType); err != NoError)
				return CreateErrorResponse (err, "Failed to get the surface type of a polygon of the element");
			GS::ObjectState entry;
			entry.Add ("bodyIndex", n - 1);
			// Starts again at 0 in each body, so a polygon is located by "bodyIndex" and
			// "polygonIndex" together.
			entry.Add ("polygonIndex", p - 1);
			entry.Add ("polygonId", polygonId);
			entry.Add ("surfaceType", static_cast<Int32> (surfaceType));
			addPolygon (std::move (entry));
		}
	}
	return item;
}

// Releases the memo of every polygon of the table when the command leaves, on every path.
class Model3DConnectionMemos {
public:
	// Keeps a reference and not a copy: the guard is made while the table is still empty, and its
	// destructor walks whatever the table holds by then. The table must outlive the guard, so it
	// has to be declared first.
	explicit Model3DConnectionMemos (API_ConnectionTable& table) : table (table) {}
	~Model3DConnectionMemos ()
	{
		for (auto& entry : table)
			for (API_PolygonExt& polygon : entry.second)
				ACAPI_DisposeElemMemoHdls (&polygon.memo);
	}
	// A copy would release the same memo handles a second time.
	Model3DConnectionMemos (const Model3DConnectionMemos&) = delete;
	Model3DConnectionMemos& operator= (const Model3DConnectionMemos&) = delete;

private:
	API_ConnectionTable& table;
};

}

// Turns the polygon's 2D points, given in its own plane, into world points.
GS::Optional<GS::ObjectState> CreateConnectionPolygonObjectState (const API_PolygonExt& polygon)
{
	API_Coord** const coords = polygon.memo.coords;
	if (coords == nullptr)
		return {};
	// The handle holds entries 0..n; a header that claims more points is cut to those it holds.
	const Int64 held = static_cast<Int64> (MemoHandleCount (coords)) - 1;
	// With 5 entries in the handle, 4 are points: a header claiming 6 is cut to 4, one claiming 3
	// stays 3. The subtraction is done in signed Int64, so a count of 0 gives -1 and the loop does
	// not run.
	const Int64 count = std::min<Int64> (polygon.polygon.nCoords, held);
	const API_PolygonPlane& plane = polygon.plane;

	GS::ObjectState result;
	const auto addCoordinate = result.AddList<GS::ObjectState> ("coordinates");
	// Starts at 1 because entry 0 of an API coordinate handle is not a point.
	for (Int64 i = 1; i <= count; ++i) {
		const API_Coord& point = (*coords)[i];
		// World point = origin + x * xAxis + y * yAxis. With origin (10, 0, 3), xAxis (0, 1, 0)
		// and yAxis (0, 0, 1), the point (2, 5) becomes (10, 2, 8).
		addCoordinate (Create3DCoordinateObjectState (API_Coord3D {
			plane.origin.x + point.x * plane.xAxis.x + point.y * plane.yAxis.x,
			plane.origin.y + point.x * plane.xAxis.y + point.y * plane.yAxis.y,
			plane.origin.z + point.x * plane.xAxis.z + point.y * plane.yAxis.z }));
	}
	return result;
}

// Does not use AnswerEachPositionFromModel, since connections belong to pairs of elements and not
// to input positions; "executionResults" carries the per-position outcome instead.
GS::ObjectState GetElementConnectionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GatheredElements gathered = GatherElements (parameters, PreparedAnswerForm::ExecutionResult);

	GS::ObjectState answer;
	answer.Add ("executionResults", gathered.preparedAnswers);
	const auto addConnection = answer.AddList<GS::ObjectState> ("connections");
	// Counts distinct elements, so one element given twice also stops here. A connection needs
	// two, and the model is not generated for fewer; the answer keeps its "executionResults" and
	// an empty "connections".
	if (gathered.uniqueElements.GetSize () < 2)
		return answer;

	// Has to stay alive until the table is read, because its destructor selects the previous sight
	// again and deletes the one holding the generated model.
	const TemporarySight sight;
	// From here on a failure answers the error alone, without the "executionResults" gathered
	// above.
	if (GS::Optional<GS::ObjectState> error = GenerateModelOfElements (sight, gathered.uniqueElements); error.HasValue ())
		return error.Get ();

	API_ConnectionTable table;
	// Made before the table is filled, so that the early return of a failed call releases the
	// memos too.
	const Model3DConnectionMemos memos (table);
	if (const GSErrCode err = ACAPI_ModelAccess_GetConnectionTable (gathered.uniqueSet, table); err != NoError)
		return CreateErrorResponse (err, "Failed to get the connections of the elements");

	for (const auto& entry : table) {
		GS::ObjectState connection;
		connection.Add ("elementId1", CreateGuidObjectState (entry.first.first));
		connection.Add ("elementId2", CreateGuidObjectState (entry.first.second));
		const auto addPolygon = connection.AddList<GS::ObjectState> ("polygons");
		// A polygon without coordinates is skipped, but its connection is still listed, if need be
		// with empty "polygons".
		for (const API_PolygonExt& polygon : entry.second)
			if (GS::Optional<GS::ObjectState> converted = CreateConnectionPolygonObjectState (polygon); converted.HasValue ())
				addPolygon (converted.Get ());
		addConnection (std::move (connection));
	}
	return answer;
}

GS::ObjectState GetBodyMaterialsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachPositionFromModel (parameters, "bodyMaterials", [] (const API_Guid& guid, const ModelerAPI::Model& model) {
		return Model3DCollectBodies (LookUpElementInModel (model, guid), Model3DMaterialFields, Model3DFillBodyMaterial);
	});
}

GS::ObjectState GetCutPolygonsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Read before the frame starts, so a bad plane refuses the whole command before any element is
	// looked up or model generated.
	API_Plane3D plane {};
	if (GS::Optional<GS::ObjectState> error = Model3DReadCutPlane (parameters, plane); error.HasValue ())
		return error.Get ();

	// The same plane serves every position. Both lambdas refer to this local variable, so they
	// must not be kept beyond this call.
	return AnswerEachPositionFromModel (parameters, "cutPolygons", [&plane] (const API_Guid& guid, const ModelerAPI::Model& model) {
		return Model3DCollectBodies (LookUpElementInModel (model, guid), Model3DCutBodyFields,
									 [&plane] (Int32 elementIndex, Int32 bodyIndex, GS::ObjectState& body) {
										 return Model3DFillCutBody (plane, elementIndex, bodyIndex, body);
									 });
	});
}

GS::ObjectState GetSurfaceTypesOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachPositionFromModel (parameters, "surfaceTypes", Model3DSurfaceTypesOfElement);
}
