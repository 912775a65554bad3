// The generator's bodies of MEP elements: a route's straight runs, elbows and transitions (held by
// the route, each part answering its own piece for its box), and a component's box from its ports.
#include "ACAPI/ACAPinc.hpp"
#include "Core/DomainHooks.hpp"
#include "Drawing/ElementShapes.hpp"
#include "Drawings/DrawingContents.hpp"
#include "MEP/MEPRouteGeometry.hpp"
#include "MEP/MEPStore.hpp"
#include "Model3D/ModelBodies.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/MEP.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <string>

namespace {

using acstub::model::BodyFace;
using acstub::model::ModelBody;
using acstub::model::Model3DData;
using acstub::model::Vec3;
using acstub::model::TheSession;

std::vector<ModelBody> BodiesOf (const API_Guid& guid)
{
	acstub::model::Lock lock (TheSession ().mutex);
	GS::Array<API_Guid> elements;
	elements.Push (guid);
	const std::shared_ptr<const Model3DData> model = acstub::model::GenerateModel (TheSession ().project, elements);
	const auto found = model->indexOf.find (guid);
	return found != model->indexOf.end () ? model->elements[found->second].bodies : std::vector<ModelBody> {};
}

Vec3 Newell (const ModelBody& body, const std::vector<UInt32>& contour)
{
	Vec3 n { 0, 0, 0 };
	for (size_t i = 0; i < contour.size (); ++i) {
		const Vec3& a = body.vertices[contour[i]];
		const Vec3& b = body.vertices[contour[(i + 1) % contour.size ()]];
		n.x += (a.y - b.y) * (a.z + b.z);
		n.y += (a.z - b.z) * (a.x + b.x);
		n.z += (a.x - b.x) * (a.y + b.y);
	}
	return n;
}

// Empty when every face is planar with its normal along its winding, every edge is walked once
// each way and the volume is positive; volume is set to the enclosed volume.
std::string Problem (const ModelBody& body, double& volume)
{
	std::map<std::pair<UInt32, UInt32>, int> edges;
	volume = 0.0;
	for (size_t f = 0; f < body.faces.size (); ++f) {
		const BodyFace& face = body.faces[f];
		const std::vector<UInt32>& ids = face.vertices;
		for (size_t i = 0; i < ids.size (); ++i) {
			++edges[{ ids[i], ids[(i + 1) % ids.size ()] }];
			const Vec3& p = body.vertices[ids[i]];
			const Vec3& o = body.vertices[ids[0]];
			if (std::abs (face.normal.x * (p.x - o.x) + face.normal.y * (p.y - o.y) + face.normal.z * (p.z - o.z)) > 1e-9)
				return "face " + std::to_string (f) + " not planar";
		}
		const Vec3 n = Newell (body, ids);
		if (n.x * face.normal.x + n.y * face.normal.y + n.z * face.normal.z <= 0.0)
			return "face " + std::to_string (f) + " normal against its winding";
		volume += (n.x * body.vertices[ids[0]].x + n.y * body.vertices[ids[0]].y + n.z * body.vertices[ids[0]].z) / 6.0;
	}
	for (const auto& [edge, count] : edges)
		if (count != 1 || !edges.contains ({ edge.second, edge.first }))
			return "edge " + std::to_string (edge.first) + "-" + std::to_string (edge.second) + " not shared by two faces";
	return volume > 0.0 ? std::string {} : "volume not positive";
}

API_Box3D BoxOf (const API_Guid& guid)
{
	API_Elem_Head head {};
	head.guid = guid;
	API_Box3D box {};
	EXPECT_EQ (ACAPI_Element_CalcBounds (&head, &box), NoError);
	return box;
}

class MEPBodyTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
	}
	void TearDown () override
	{
		EXPECT_EQ (acstub::model::CheckDomains (TheSession ().project), std::vector<std::string> {});
		acstub::ResetStandIn ();
	}
};

TEST_F (MEPBodyTest, ARectangularDuctTurnsOnAnElbowAndNarrowsOnATransition)
{
	acstub::MEPRouteSpec spec;
	spec.points = { { 0.0, 0.0, 3.0 }, { 4.0, 0.0, 3.0 }, { 4.0, 3.0, 3.0 }, { 4.0, 6.0, 3.0 } };
	spec.shape = ACAPI::MEP::ConnectorShape::Rectangular;
	spec.width = 0.4;
	spec.height = 0.3;
	const API_Guid route = acstub::AddMEPRoute (spec);
	{
		// The last segment narrows to 0.2 m: a transition stands at the straight node between.
		acstub::model::Lock lock (TheSession ().mutex);
		acstub::model::ProjectState& project = TheSession ().project;
		const API_Guid last = acstub::model::FindMEPObject (project, route)->segments.back ();
		acstub::model::EditMEP (project).objects.at (last).width = 0.2;
		acstub::model::RefreshMEPRouteParts (project, route);
	}
	const std::vector<ModelBody> bodies = BodiesOf (route);
	ASSERT_EQ (bodies.size (), 5u);	// three runs, an elbow, a transition
	double total = 0.0;
	for (const ModelBody& body : bodies) {
		double volume = 0.0;
		EXPECT_EQ (Problem (body, volume), "");
		total += volume;
	}
	// The elbow's centre line turns on 0.4 m (one width), so the runs lose 0.4 m at the turn; its
	// plan is the ring between 0.2 and 0.6 m in 30 chords of 3 degrees, 0.3 m high. The transition
	// narrows each side by 0.1 m at 30 degrees: 0.1 / tan 30 long, a prismoid of 0.12, 0.09 and 0.06 m2.
	const double transition = 0.1 / std::tan (std::numbers::pi / 6.0);
	const double runs = (4.0 - 0.4) * 0.12 + (3.0 - 0.4) * 0.12 + (3.0 - transition) * 0.06;
	const double elbow = 0.5 * (0.6 * 0.6 - 0.2 * 0.2) * std::sin (std::numbers::pi / 60.0) * 30.0 * 0.3;
	const double prismoid = transition / 6.0 * (0.12 + 4.0 * 0.09 + 0.06);
	EXPECT_NEAR (total, runs + elbow + prismoid, 1e-9);

	// The route's box and each part's own piece.
	const API_Box3D box = BoxOf (route);
	EXPECT_NEAR (box.xMin, 0.0, 1e-12);
	EXPECT_NEAR (box.xMax, 4.2, 1e-12);
	EXPECT_NEAR (box.yMin, -0.2, 1e-12);
	EXPECT_NEAR (box.yMax, 6.0, 1e-12);
	EXPECT_NEAR (box.zMax - box.zMin, 0.3, 1e-12);
	acstub::model::MEPObjectData node, lastRigid;
	{
		acstub::model::Lock lock (TheSession ().mutex);
		const acstub::model::ProjectState& project = TheSession ().project;
		const acstub::model::MEPObjectData& data = *acstub::model::FindMEPObject (project, route);
		node = *acstub::model::FindMEPObject (project, data.nodes[1]);
		lastRigid = *acstub::model::FindMEPObject (project, acstub::model::FindMEPObject (project, data.segments.back ())->rigidSegments.front ());
	}
	ASSERT_EQ (node.elbows.size (), 1u);
	const API_Box3D elbowBox = BoxOf (node.elbows.front ());
	EXPECT_NEAR (elbowBox.xMin, 3.6, 1e-12);
	EXPECT_NEAR (elbowBox.xMax, 4.2, 1e-12);
	EXPECT_NEAR (elbowBox.yMin, -0.2, 1e-12);
	EXPECT_NEAR (elbowBox.yMax, 0.4, 1e-12);
	const API_Box3D rigidBox = BoxOf (lastRigid.guid);
	EXPECT_NEAR (rigidBox.yMin, 3.0 + transition, 1e-12);
	EXPECT_NEAR (rigidBox.xMax - rigidBox.xMin, 0.2, 1e-12);
	// The parts hold no bodies of their own in the model: their route does.
	EXPECT_TRUE (BodiesOf (node.elbows.front ()).empty ());
}

TEST_F (MEPBodyTest, ARoundPipeAndItsElbowAreClosedAndAComponentIsTheBoxOfItsPorts)
{
	acstub::MEPRouteSpec spec;
	spec.domain = ACAPI::MEP::Domain::Piping;
	spec.points = { { 0.0, 0.0, 1.0 }, { 0.0, 0.0, 3.0 }, { 2.0, 1.0, 4.0 } };	// up, then off at a slant
	spec.width = spec.height = 0.1;
	const API_Guid route = acstub::AddMEPRoute (spec);
	const std::vector<ModelBody> bodies = BodiesOf (route);
	ASSERT_EQ (bodies.size (), 3u);
	for (const ModelBody& body : bodies) {
		double volume = 0.0;
		EXPECT_EQ (Problem (body, volume), "");
	}

	// Two round 0.2 m ports 0.5 m either side of its anchor: a box 1 m along, 0.2 m across and up.
	acstub::MEPPortSpec in, out;
	in.offset = { -0.5, 0.0, 0.0 };
	in.direction = { -1.0, 0.0, 0.0 };
	out.offset = { 0.5, 0.0, 0.0 };
	const API_Guid equipment = acstub::AddMEPComponent ("Equipment", ACAPI::MEP::Domain::Piping, { 10.0, 0.0, 1.0 }, { in, out });
	const std::vector<ModelBody> box = BodiesOf (equipment);
	ASSERT_EQ (box.size (), 1u);
	double volume = 0.0;
	EXPECT_EQ (Problem (box.front (), volume), "");
	EXPECT_NEAR (volume, 1.0 * 0.2 * 0.2, 1e-12);
	const API_Box3D bounds = BoxOf (equipment);
	EXPECT_NEAR (bounds.xMin, 9.5, 1e-12);
	EXPECT_NEAR (bounds.zMax, 1.1, 1e-12);
}

// The rectangular 0.4 x 0.3 m duct of the first case at 1 m, turning at (4, 0): runs of 3.6 and
// 2.6 m and an elbow whose centre line turns on 0.4 m.
API_Guid DuctWithElbow (double z)
{
	acstub::MEPRouteSpec spec;
	spec.points = { { 0.0, 0.0, z }, { 4.0, 0.0, z }, { 4.0, 3.0, z } };
	spec.shape = ACAPI::MEP::ConnectorShape::Rectangular;
	spec.width = 0.4;
	spec.height = 0.3;
	return acstub::AddMEPRoute (spec);
}

void EditRoute (const API_Guid& route, const std::function<void (acstub::model::MEPObjectData& object)>& edit, bool segments)
{
	acstub::model::Lock lock (TheSession ().mutex);
	acstub::model::ProjectState& project = TheSession ().project;
	const acstub::model::MEPObjectData found = *acstub::model::FindMEPObject (project, route);
	acstub::model::MEPData& data = acstub::model::EditMEP (project);
	if (!segments)
		edit (data.objects.at (route));
	for (const API_Guid& segment : segments ? found.segments : std::vector<API_Guid> {})
		edit (data.objects.at (segment));
}

double PolygonArea (const std::vector<API_Coord>& ring)
{
	double twice = 0.0;
	for (size_t i = 0; i < ring.size (); ++i)
		twice += ring[i].x * ring[(i + 1) % ring.size ()].y - ring[(i + 1) % ring.size ()].x * ring[i].y;
	return std::abs (twice) / 2.0;
}

double ExposedArea (const API_Guid& element)
{
	GS::Array<API_Guid> elements, covers;
	elements.Push (element);
	GS::Array<API_ElemPartSurfaceQuantity> surfaces;
	EXPECT_EQ (ACAPI_Element_GetSurfaceQuantities (&elements, &covers, &surfaces), NoError);
	double area = 0.0;
	for (const API_ElemPartSurfaceQuantity& surface : surfaces)
		area += surface.exposedSurface;
	return area;
}

TEST_F (MEPBodyTest, TheReferenceLineOffsetsMoveTheSectionOffTheRouteLine)
{
	acstub::MEPRouteSpec spec;
	spec.points = { { 0.0, 0.0, 3.0 }, { 4.0, 0.0, 3.0 } };
	spec.shape = ACAPI::MEP::ConnectorShape::Rectangular;
	spec.width = 0.4;
	spec.height = 0.3;
	const API_Guid route = acstub::AddMEPRoute (spec);
	// The reference line runs 0.1 m right of the anchor point (looking along +x: toward -y) and
	// 0.05 m above it; the anchor point is the section's centre, then its top-left corner.
	const struct {
		Int32  anchor;
		double yMin, yMax, zMin, zMax;
	} cases[] = {
		{ 4, -0.1, 0.3, 2.8, 3.1 },
		{ 0, -0.3, 0.1, 2.65, 2.95 },
	};
	for (const auto& c : cases) {
		EditRoute (route, [&] (acstub::model::MEPObjectData& segment) {
			segment.anchor = c.anchor;
			segment.referenceLineOffsetX = 0.1;
			segment.referenceLineOffsetY = 0.05;
		}, true);
		const API_Box3D box = BoxOf (route);
		EXPECT_NEAR (box.xMin, 0.0, 1e-12) << c.anchor;
		EXPECT_NEAR (box.xMax, 4.0, 1e-12) << c.anchor;
		EXPECT_NEAR (box.yMin, c.yMin, 1e-12) << c.anchor;
		EXPECT_NEAR (box.yMax, c.yMax, 1e-12) << c.anchor;
		EXPECT_NEAR (box.zMin, c.zMin, 1e-12) << c.anchor;
		EXPECT_NEAR (box.zMax, c.zMax, 1e-12) << c.anchor;
	}
}

TEST_F (MEPBodyTest, ThePlanFillsWhatThePlaneCutsOfARouteUnlessItIsShownBySymbol)
{
	const API_Guid low = DuctWithElbow (1.0);	// 0.85 to 1.15 m: the 1.1 m plane goes through
	const API_Guid high = DuctWithElbow (2.0);
	// The story's cut plane at 1.1 m; the top of the plan's range, where given, at 2 m.
	const auto cut = [] (const API_Guid& guid, std::optional<double> upperDisplayLimit = std::nullopt) {
		acstub::model::Lock lock (TheSession ().mutex);
		return acstub::model::ExternalPlanCutOf (TheSession ().project, guid, { 1.1, upperDisplayLimit });
	};
	// Two runs and the elbow, its quarter ring between 0.2 and 0.6 m in chords.
	const std::optional<acstub::model::ExternalPlanCut> through = cut (low);
	ASSERT_TRUE (through.has_value ());
	ASSERT_EQ (through->polygons.size (), 3u);
	double area = 0.0;
	for (const acstub::model::PlanCutPolygon& polygon : through->polygons) {
		ASSERT_EQ (polygon.contours.size (), 1u);
		area += PolygonArea (polygon.contours.front ());
	}
	const double ring = 0.5 * (0.6 * 0.6 - 0.2 * 0.2) * std::numbers::pi / 2.0;
	EXPECT_NEAR (area, 3.6 * 0.4 + 2.6 * 0.4 + ring, 1e-3 * ring);

	ASSERT_TRUE (cut (high).has_value ());
	EXPECT_TRUE (cut (high)->polygons.empty ());
	// A route cut at the upper display limit is cut there, unless the plan's range has no top.
	EXPECT_TRUE (cut (high, 2.0)->polygons.empty ());
	EditRoute (high, [] (acstub::model::MEPObjectData& route) { route.cutPlanePosition = 0; }, false);
	EXPECT_EQ (cut (high, 2.0)->polygons.size (), 3u);
	EXPECT_TRUE (cut (high)->polygons.empty ());
	EXPECT_EQ (cut (low, 2.0)->polygons.size (), 3u);
	EditRoute (low, [] (acstub::model::MEPObjectData& route) { route.floorPlanDisplayOption = 2; }, false);
	EXPECT_TRUE (cut (low)->polygons.empty ());
	EXPECT_FALSE (cut (API_Guid { 1, 2, 3, 4 }).has_value ());
}

TEST_F (MEPBodyTest, ASectionsViewHoldsTheBoxOfTheRoutesItShows)
{
	// The section runs from (2, -1) to (2, 1) across the duct's first run; its view shows the duct
	// as a section element: along the line from its start, and in elevation.
	const API_Guid route = DuctWithElbow (1.0);
	API_Guid database {};
	acstub::AddSection ("Across", "S-1", { 2.0, -1.0 }, { 2.0, 1.0 }, {}, &database);
	API_Element shown = acstub::MakeElement (API_SectElemID);
	shown.sectElem.parentGuid = route;
	shown.sectElem.parentType = API_ExternalElemID;
	acstub::AddElement (shown, {}, database);
	API_NavigatorItem view {};
	view.itemType = API_SectionNavItem;
	view.db.databaseUnId.elemSetId = database;
	const API_Box3D duct = BoxOf (route);
	acstub::model::Lock lock (TheSession ().mutex);
	const std::optional<API_Box> box = acstub::model::SourceBoxOf (TheSession ().project, view);
	ASSERT_TRUE (box.has_value ());
	EXPECT_NEAR (box->xMin, duct.yMin + 1.0, 1e-12);
	EXPECT_NEAR (box->xMax, duct.yMax + 1.0, 1e-12);
	EXPECT_NEAR (box->yMin, duct.zMin, 1e-12);
	EXPECT_NEAR (box->yMax, duct.zMax, 1e-12);
}

TEST_F (MEPBodyTest, ARouteIsMeasuredOnItsOutsideNotWhereItsPiecesMeet)
{
	acstub::MEPRouteSpec pipe;
	pipe.domain = ACAPI::MEP::Domain::Piping;
	pipe.points = { { 0.0, 0.0, 1.0 }, { 4.0, 0.0, 1.0 } };
	pipe.width = pipe.height = 0.2;
	const double round = 2.0 * std::numbers::pi * 0.1 * 4.0 + 2.0 * std::numbers::pi * 0.01;
	EXPECT_NEAR (ExposedArea (acstub::AddMEPRoute (pipe)), round, 1e-3 * round);

	// The runs' sides (1.4 m around) and two ends; the elbow's inner and outer sides on 0.2 and
	// 0.6 m and its top and bottom quarter rings; the four faces where the pieces meet are inside.
	const double quarter = std::numbers::pi / 2.0;
	const double duct = 1.4 * (3.6 + 2.6) + 2.0 * 0.12 + (0.2 + 0.6) * quarter * 0.3 + 2.0 * 0.5 * (0.36 - 0.04) * quarter;
	EXPECT_NEAR (ExposedArea (DuctWithElbow (3.0)), duct, 1e-3 * duct);
}

}
