// The stand-in's 3D model generator: bodies per element and skin, their faces, materials and
// surface types, and the mitres where walls meet at a corner.
#include "ACAPI/ACAPinc.hpp"
#include "Model3D/ModelBodies.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <string>

namespace {

using acstub::model::BodyFace;
using acstub::model::ModelBody;
using acstub::model::ModelElement;
using acstub::model::Model3DData;
using acstub::model::Vec3;

class Model3DGeneratorTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	static std::shared_ptr<const Model3DData> Generate (const std::vector<API_Guid>& guids)
	{
		acstub::model::Lock lock (acstub::model::TheSession ().mutex);
		GS::Array<API_Guid> elements;
		for (const API_Guid& guid : guids)
			elements.Push (guid);
		return acstub::model::GenerateModel (acstub::model::TheSession ().project, elements);
	}

	static const ModelElement* ElementOf (const Model3DData& model, const API_Guid& guid)
	{
		const auto found = model.indexOf.find (guid);
		return found != model.indexOf.end () ? &model.elements[found->second] : nullptr;
	}
};

API_Element Stored (const API_Guid& guid)
{
	API_Element element {};
	acstub::GetStoredElement (guid, element);
	return element;
}

std::vector<API_Guid> SampleElementsOfType (API_ElemTypeID type)
{
	std::vector<API_Guid> result;
	for (const API_Guid& guid : acstub::GetAllElementGuids ())
		if (Stored (guid).header.type.typeID == type)
			result.push_back (guid);
	return result;
}

Vec3 Minus (const Vec3& a, const Vec3& b)
{
	return { a.x - b.x, a.y - b.y, a.z - b.z };
}

double Dot (const Vec3& a, const Vec3& b)
{
	return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Newell's vector of one contour: twice its area along its normal.
Vec3 NewellOf (const ModelBody& body, const std::vector<UInt32>& contour)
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

std::vector<std::vector<UInt32>> ContoursOf (const BodyFace& face)
{
	std::vector<std::vector<UInt32>> contours;
	std::vector<UInt32> starts { 0 };
	starts.insert (starts.end (), face.holeStarts.begin (), face.holeStarts.end ());
	for (size_t i = 0; i < starts.size (); ++i) {
		const UInt32 end = i + 1 < starts.size () ? starts[i + 1] : static_cast<UInt32> (face.vertices.size ());
		contours.emplace_back (face.vertices.begin () + starts[i], face.vertices.begin () + end);
	}
	return contours;
}

// Closed: every directed edge once and its reverse once. Planar faces whose normals agree with
// their winding, and a positive volume, so the normals point out.
std::string BodyProblem (const ModelBody& body)
{
	std::map<std::pair<UInt32, UInt32>, int> edges;
	double volume = 0.0;
	for (size_t f = 0; f < body.faces.size (); ++f) {
		const BodyFace& face = body.faces[f];
		const Vec3& n = face.normal;
		if (std::abs (Dot (n, n) - 1.0) > 1e-9)
			return "face " + std::to_string (f) + ": normal not unit";
		Vec3 area { 0, 0, 0 };
		for (const std::vector<UInt32>& contour : ContoursOf (face)) {
			for (size_t i = 0; i < contour.size (); ++i) {
				++edges[{ contour[i], contour[(i + 1) % contour.size ()] }];
				if (std::abs (Dot (n, Minus (body.vertices[contour[i]], body.vertices[face.vertices[0]]))) > 1e-7)
					return "face " + std::to_string (f) + ": not planar";
			}
			const Vec3 part = NewellOf (body, contour);
			area = { area.x + part.x, area.y + part.y, area.z + part.z };
		}
		if (Dot (NewellOf (body, ContoursOf (face).front ()), n) <= 0.0)
			return "face " + std::to_string (f) + ": normal against its winding";
		volume += Dot (area, body.vertices[face.vertices[0]]) / 6.0;
	}
	for (const auto& [edge, count] : edges)
		if (count != 1 || edges.count ({ edge.second, edge.first }) != 1 || edges.at ({ edge.second, edge.first }) != 1)
			return "edge " + std::to_string (edge.first) + "-" + std::to_string (edge.second) + " not shared by exactly two faces";
	if (!(volume > 1e-9))
		return "normals point into the body";
	return {};
}

double ExtentAlong (const ModelBody& body, double Vec3::*axis, double& low)
{
	low = body.vertices.front ().*axis;
	double high = low;
	for (const Vec3& v : body.vertices) {
		low = std::min (low, v.*axis);
		high = std::max (high, v.*axis);
	}
	return high - low;
}

TEST_F (Model3DGeneratorTest, EveryBodyOfTheSampleIsClosedWithPlanarOutwardFacesAndIdsFromOne)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const std::vector<API_Guid> all = acstub::GetAllElementGuids ();
	const std::shared_ptr<const Model3DData> model = Generate (all);
	std::set<API_ElemTypeID> types;
	for (const ModelElement& element : model->elements) {
		types.insert (element.type);
		ASSERT_FALSE (element.bodies.empty ());
		std::vector<Int32> ids;
		for (size_t b = 0; b < element.bodies.size (); ++b) {
			const ModelBody& body = element.bodies[b];
			EXPECT_EQ (BodyProblem (body), "") << "type " << element.type << " body " << b;
			for (const BodyFace& face : body.faces) {
				ids.push_back (face.polygonId);
				EXPECT_NE (face.surfaceType, APISurfaceType_Unknown);
			}
		}
		std::sort (ids.begin (), ids.end ());
		for (size_t i = 0; i < ids.size (); ++i)
			ASSERT_EQ (ids[i], Int32 (i + 1)) << "type " << element.type;
	}
	for (API_ElemTypeID type : { API_WallID, API_SlabID, API_ColumnID, API_BeamID, API_RoofID, API_ZoneID, API_ObjectID, API_LampID,
								 API_WindowID, API_DoorID })
		EXPECT_TRUE (types.contains (type)) << type;
}

TEST_F (Model3DGeneratorTest, TheCompositeInteriorWallGivesOneBodyPerSkinAcrossItsThickness)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	std::vector<API_Guid> composites;
	for (const API_Guid& wall : SampleElementsOfType (API_WallID))
		if (Stored (wall).wall.modelElemStructureType == API_CompositeStructure)
			composites.push_back (wall);
	ASSERT_EQ (composites.size (), 2u);		// one per story
	const std::shared_ptr<const Model3DData> model = Generate (composites);
	for (const API_Guid& guid : composites) {
		const API_WallType wall = Stored (guid).wall;
		EXPECT_DOUBLE_EQ (wall.thickness, 0.15);
		const ModelElement* element = ElementOf (*model, guid);
		ASSERT_NE (element, nullptr);
		ASSERT_EQ (element->bodies.size (), 3u);
		// The wall runs along y, so each skin's thickness is its extent in x.
		const double expected[3] = { 0.02, 0.10, 0.03 };
		const API_AttributeIndex materials[3] = { 3, 2, 4 };	// timber, brick, insulation
		double total = 0.0;
		for (size_t b = 0; b < 3; ++b) {
			double low = 0.0;
			const double thickness = ExtentAlong (element->bodies[b], &Vec3::x, low);
			EXPECT_NEAR (thickness, expected[b], 1e-9) << b;
			EXPECT_EQ (element->bodies[b].buildingMaterial, materials[b]) << b;
			total += thickness;
		}
		EXPECT_NEAR (total, wall.thickness, 1e-9);
	}
}

// A thickness written to a composite wall is not the wall's: it is as thick as its skins.
TEST_F (Model3DGeneratorTest, ACompositeWallIsAsThickAsItsSkinsWhateverWasWritten)
{
	const API_Guid guid = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.15, 3.0);
	API_Element element = Stored (guid);
	element.wall.modelElemStructureType = API_CompositeStructure;
	element.wall.composite = 1;
	acstub::SetStoredElement (element, {});
	EXPECT_DOUBLE_EQ (Stored (guid).wall.thickness, 0.3);
	const std::shared_ptr<const Model3DData> model = Generate ({ guid });
	const ModelElement* generated = ElementOf (*model, guid);
	ASSERT_NE (generated, nullptr);
	ASSERT_EQ (generated->bodies.size (), 3u);
	double low = 0.0;
	EXPECT_NEAR (ExtentAlong (generated->bodies[0], &Vec3::y, low), 0.12, 1e-9);
	EXPECT_NEAR (low, 0.0, 1e-9);		// the first skin at the reference line
	EXPECT_NEAR (ExtentAlong (generated->bodies[1], &Vec3::y, low), 0.06, 1e-9);
	EXPECT_NEAR (ExtentAlong (generated->bodies[2], &Vec3::y, low), 0.12, 1e-9);
}

TEST_F (Model3DGeneratorTest, EachSkinHasOneReferenceAndOneOppositeSideFacingItsNeighbours)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	std::vector<API_Guid> composites;
	for (const API_Guid& wall : SampleElementsOfType (API_WallID))
		if (Stored (wall).wall.modelElemStructureType == API_CompositeStructure)
			composites.push_back (wall);
	ASSERT_FALSE (composites.empty ());
	const std::shared_ptr<const Model3DData> model = Generate ({ composites.front () });
	const ModelElement& element = model->elements.front ();
	std::vector<double> referenceX;
	std::vector<double> oppositeX;
	for (const ModelBody& body : element.bodies) {
		std::multiset<API_SurfaceTypeID> kinds;
		for (const BodyFace& face : body.faces) {
			kinds.insert (face.surfaceType);
			if (face.surfaceType == APISurfaceType_ReferenceSide)
				referenceX.push_back (body.vertices[face.vertices[0]].x);
			if (face.surfaceType == APISurfaceType_OppositeSide)
				oppositeX.push_back (body.vertices[face.vertices[0]].x);
		}
		// Its door (sill on the floor) splits the bottom and leaves two jambs and a head.
		EXPECT_EQ (kinds, (std::multiset<API_SurfaceTypeID> { APISurfaceType_Top, APISurfaceType_Bottom, APISurfaceType_Bottom,
															  APISurfaceType_ReferenceSide, APISurfaceType_OppositeSide, APISurfaceType_BeginEnd,
															  APISurfaceType_EndEnd, APISurfaceType_HoleSide, APISurfaceType_HoleSide,
															  APISurfaceType_HoleSide }));
	}
	ASSERT_EQ (referenceX.size (), 3u);
	ASSERT_EQ (oppositeX.size (), 3u);
	for (size_t b = 0; b + 1 < 3; ++b)
		EXPECT_NEAR (oppositeX[b], referenceX[b + 1], 1e-9) << b;
}

TEST_F (Model3DGeneratorTest, ABasicWallIsOneBodyOfItsOwnMaterialWithItsReferenceSideOnTheReferenceLine)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const API_Guid south = SampleElementsOfType (API_WallID).front ();
	const API_WallType wall = Stored (south).wall;
	ASSERT_EQ (wall.modelElemStructureType, API_BasicStructure);
	const std::shared_ptr<const Model3DData> model = Generate ({ south });
	const ModelElement* element = ElementOf (*model, south);
	ASSERT_NE (element, nullptr);
	ASSERT_EQ (element->bodies.size (), 1u);
	EXPECT_EQ (element->bodies[0].buildingMaterial, wall.buildingMaterial);
	for (const BodyFace& face : element->bodies[0].faces)
		if (face.surfaceType == APISurfaceType_ReferenceSide) {
			for (UInt32 v : face.vertices)
				EXPECT_NEAR (element->bodies[0].vertices[v].y, wall.begC.y, 1e-9);
		}
	double low = 0.0;
	EXPECT_NEAR (ExtentAlong (element->bodies[0], &Vec3::z, low), wall.height, 1e-9);
}

TEST_F (Model3DGeneratorTest, TheSlabWithTwoHolesHasHoleSidesAroundEach)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const std::vector<API_Guid> slabs = SampleElementsOfType (API_SlabID);
	ASSERT_GE (slabs.size (), 2u);
	const API_Guid upper = slabs[1];
	const std::shared_ptr<const Model3DData> model = Generate ({ upper });
	const ModelElement* element = ElementOf (*model, upper);
	ASSERT_NE (element, nullptr);
	ASSERT_EQ (element->bodies.size (), 1u);
	const ModelBody& body = element->bodies[0];
	EXPECT_EQ (body.buildingMaterial, Stored (upper).slab.buildingMaterial);
	std::map<API_SurfaceTypeID, int> counts;
	for (const BodyFace& face : body.faces) {
		++counts[face.surfaceType];
		if (face.surfaceType == APISurfaceType_Top || face.surfaceType == APISurfaceType_Bottom) {
			EXPECT_EQ (face.holeStarts.size (), 2u);
		}
	}
	EXPECT_EQ (counts[APISurfaceType_Side], 4);
	EXPECT_EQ (counts[APISurfaceType_HoleSide], 8);
	double low = 0.0;
	EXPECT_NEAR (ExtentAlong (body, &Vec3::z, low), 0.25, 1e-9);
	EXPECT_NEAR (low + 0.25, 3.0, 1e-9);	// its top at the first floor's level
}

TEST_F (Model3DGeneratorTest, AnElementWithoutABodyIsNotHeld)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const API_Guid line = SampleElementsOfType (API_LineID).front ();
	const API_Guid wall = SampleElementsOfType (API_WallID).front ();
	const std::shared_ptr<const Model3DData> model = Generate ({ line, wall, wall });
	ASSERT_EQ (model->elements.size (), 1u);
	EXPECT_EQ (ElementOf (*model, line), nullptr);
	EXPECT_NE (ElementOf (*model, wall), nullptr);
}

// The shared face: a face of each body over the same corners with opposite normals.
bool ShareAVerticalFace (const ModelBody& a, const ModelBody& b)
{
	const auto cornersOf = [] (const ModelBody& body, const BodyFace& face) {
		std::vector<std::tuple<double, double, double>> corners;
		for (UInt32 v : face.vertices)
			corners.emplace_back (std::round (body.vertices[v].x * 1e6), std::round (body.vertices[v].y * 1e6), std::round (body.vertices[v].z * 1e6));
		std::sort (corners.begin (), corners.end ());
		return corners;
	};
	for (const BodyFace& f : a.faces)
		for (const BodyFace& g : b.faces)
			if (std::abs (f.normal.z) < 1e-9 && Dot (f.normal, g.normal) < -1.0 + 1e-9 && cornersOf (a, f) == cornersOf (b, g))
				return true;
	return false;
}

bool InsideTopFace (const ModelBody& body, double x, double y)
{
	for (const BodyFace& face : body.faces)
		if (face.surfaceType == APISurfaceType_Top) {
			bool inside = false;
			for (size_t i = 0, j = face.vertices.size () - 1; i < face.vertices.size (); j = i++) {
				const Vec3& a = body.vertices[face.vertices[i]];
				const Vec3& b = body.vertices[face.vertices[j]];
				if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
					inside = !inside;
			}
			return inside;
		}
	return false;
}

// Sampled on a grid over the corner's surroundings.
bool PlansOverlap (const ModelBody& a, const ModelBody& b, API_Coord corner)
{
	for (double x = corner.x - 1.0; x <= corner.x + 1.0; x += 0.0173)
		for (double y = corner.y - 1.0; y <= corner.y + 1.0; y += 0.0173)
			if (InsideTopFace (a, x, y) && InsideTopFace (b, x, y))
				return true;
	return false;
}

double PlanArea (const ModelBody& body)
{
	for (const BodyFace& face : body.faces)
		if (face.surfaceType == APISurfaceType_Top)
			return std::abs (NewellOf (body, face.vertices).z) / 2.0;
	return 0.0;
}

TEST_F (Model3DGeneratorTest, WallsMeetingEndToEndAtACornerShareOneVerticalFace)
{
	struct Case {
		const char* name;
		API_Coord   firstBeg, firstEnd, secondBeg, secondEnd;	// meeting at (4, 0)
		double      firstThickness, secondThickness;
	};
	const Case cases[] = {
		{ "square corner", { 0, 0 }, { 4, 0 }, { 4, 0 }, { 4, 3 }, 0.3, 0.3 },
		{ "unequal thicknesses", { 0, 0 }, { 4, 0 }, { 4, 0 }, { 4, 3 }, 0.3, 0.15 },
		{ "60 degrees", { 0, 0 }, { 4, 0 }, { 4, 0 }, { 2, 3.4641016151377544 }, 0.2, 0.2 },
		{ "both ending there", { 0, 0 }, { 4, 0 }, { 4, 3 }, { 4, 0 }, 0.3, 0.3 },
		{ "both starting there", { 4, 0 }, { 0, 0 }, { 4, 0 }, { 4, 3 }, 0.3, 0.3 },
	};
	const API_Coord corner { 4, 0 };
	for (const Case& c : cases) {
		acstub::ResetStandIn ();
		const API_Guid first = acstub::AddWall (c.firstBeg, c.firstEnd, c.firstThickness, 3.0);
		const API_Guid second = acstub::AddWall (c.secondBeg, c.secondEnd, c.secondThickness, 3.0);
		const std::shared_ptr<const Model3DData> model = Generate ({ first, second, first });
		ASSERT_EQ (model->elements.size (), 2u) << c.name;
		const ModelBody& a = ElementOf (*model, first)->bodies[0];
		const ModelBody& b = ElementOf (*model, second)->bodies[0];
		EXPECT_TRUE (ShareAVerticalFace (a, b)) << c.name;
		EXPECT_EQ (BodyProblem (a), "") << c.name;
		EXPECT_EQ (BodyProblem (b), "") << c.name;
		EXPECT_FALSE (PlansOverlap (a, b, corner)) << c.name;
		// The corner is the same when the wall is generated alone.
		const std::shared_ptr<const Model3DData> alone = Generate ({ first });
		EXPECT_NEAR (PlanArea (ElementOf (*alone, first)->bodies[0]), PlanArea (a), 1e-9) << c.name;
	}
}

TEST_F (Model3DGeneratorTest, WallsThatCannotBeMitredKeepTheirPlanFootprints)
{
	struct Case {
		const char*            name;
		std::vector<std::pair<API_Coord, API_Coord>> walls;
	};
	const Case cases[] = {
		{ "in line", { { { 0, 0 }, { 4, 0 } }, { { 4, 0 }, { 8, 0 } } } },
		{ "three ends at one point", { { { 0, 0 }, { 4, 0 } }, { { 4, 0 }, { 4, 3 } }, { { 4, 0 }, { 8, 0 } } } },
		{ "apart", { { { 0, 0 }, { 4, 0 } }, { { 4, 0.5 }, { 4, 3 } } } },
		{ "shorter than its mitres", { { { 0, 3 }, { 0, 0 } }, { { 0, 0 }, { 0.1, 0 } }, { { 0.1, 0 }, { 0.1, 3 } } } },
	};
	for (const Case& c : cases) {
		acstub::ResetStandIn ();
		std::vector<API_Guid> guids;
		for (const auto& [beg, end] : c.walls)
			guids.push_back (acstub::AddWall (beg, end, 0.3, 3.0));
		const std::shared_ptr<const Model3DData> model = Generate (guids);
		for (const API_Guid& guid : guids) {
			const API_WallType wall = Stored (guid).wall;
			const double length = std::hypot (wall.endC.x - wall.begC.x, wall.endC.y - wall.begC.y);
			EXPECT_NEAR (PlanArea (ElementOf (*model, guid)->bodies[0]), length * 0.3, 1e-9) << c.name;
			EXPECT_EQ (BodyProblem (ElementOf (*model, guid)->bodies[0]), "") << c.name;
		}
	}
}

TEST_F (Model3DGeneratorTest, BodiesOfTheOtherKindsFollowTheirRecords)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	// The round column: its four quarter arcs in ChordStepsOf chords each.
	const API_Guid round = SampleElementsOfType (API_ColumnID)[1];
	// The first door, in the composite partition: its width along the wall, the wall's thickness across.
	API_Guid partitionDoor {};
	for (const API_Guid& door : SampleElementsOfType (API_DoorID))
		if (Stored (Stored (door).door.owner).wall.modelElemStructureType == API_CompositeStructure)
			partitionDoor = door;
	const API_Guid roof = SampleElementsOfType (API_RoofID).front ();
	const API_Guid zone = SampleElementsOfType (API_ZoneID).front ();
	const std::shared_ptr<const Model3DData> model = Generate ({ round, partitionDoor, roof, zone });
	ASSERT_EQ (model->elements.size (), 4u);

	const ModelBody& column = ElementOf (*model, round)->bodies[0];
	EXPECT_EQ (column.faces.size (), 4u * acstub::model::ChordStepsOf (std::numbers::pi / 2.0) + 2u);
	acstub::ElementMemoData memo;
	API_Element record {};
	acstub::GetStoredElement (round, record, &memo);
	EXPECT_EQ (column.buildingMaterial, memo.columnSegments->front ().assemblySegmentData.buildingMaterial);

	const ModelBody& door = ElementOf (*model, partitionDoor)->bodies[0];
	double low = 0.0;
	EXPECT_NEAR (ExtentAlong (door, &Vec3::y, low), Stored (partitionDoor).door.openingBase.width, 1e-9);
	EXPECT_NEAR (ExtentAlong (door, &Vec3::x, low), Stored (Stored (partitionDoor).door.owner).wall.thickness, 1e-9);
	EXPECT_NEAR (ExtentAlong (door, &Vec3::z, low), Stored (partitionDoor).door.openingBase.height, 1e-9);

	// The single-plane roof rises away from its pivot line, square to its slope as thick as its record.
	const API_RoofType roofRecord = Stored (roof).roof;
	const ModelBody& plate = ElementOf (*model, roof)->bodies[0];
	EXPECT_EQ (plate.buildingMaterial, roofRecord.buildingMaterial);
	for (const BodyFace& face : plate.faces)
		if (face.surfaceType == APISurfaceType_Top) {
			EXPECT_NEAR (face.normal.z, std::cos (roofRecord.angle), 1e-9);
			EXPECT_LT (face.normal.y, 0.0);
		}
	for (const Vec3& v : plate.vertices)
		if (std::abs (v.y - roofRecord.baseLineBeg.y) < 1e-9) {
			EXPECT_TRUE (std::abs (v.z - 6.0) < 1e-9 || std::abs (v.z - 6.0 - roofRecord.thickness / std::cos (roofRecord.angle)) < 1e-9);
		}

	const API_ZoneType zoneRecord = Stored (zone).zone;
	EXPECT_NEAR (ExtentAlong (ElementOf (*model, zone)->bodies[0], &Vec3::z, low), zoneRecord.roomHeight, 1e-9);
}

TEST_F (Model3DGeneratorTest, SkinsComeBackFromTheProjectFileAndAFileWithoutThemReads)
{
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	{
		acstub::model::Lock lock (acstub::model::TheSession ().mutex);
		const acstub::model::AttributeData* composite = acstub::model::FindAttribute (acstub::model::TheSession ().project, API_CompWallID, 1);
		ASSERT_NE (composite, nullptr);
		ASSERT_EQ (composite->skins.size (), 3u);
		EXPECT_DOUBLE_EQ (composite->skins[1].thickness, 0.06);
		EXPECT_TRUE (composite->skins[2].core);
	}
	std::string text = acstub::SaveProjectText ();
	const size_t skins = text.find ("\"skins\"");
	ASSERT_NE (skins, std::string::npos);
	const size_t end = text.find (']', skins);
	text.erase (text.rfind (',', skins), end + 1 - text.rfind (',', skins));
	ASSERT_EQ (acstub::OpenProjectText (text), "");
	acstub::model::Lock lock (acstub::model::TheSession ().mutex);
	EXPECT_TRUE (acstub::model::FindAttribute (acstub::model::TheSession ().project, API_CompWallID, 1)->skins.empty ());
}

// ---- walls cut by their windows and doors ------------------------------------------------------

double VolumeOf (const ModelBody& body)
{
	double volume = 0.0;
	for (const BodyFace& face : body.faces)
		for (const std::vector<UInt32>& contour : ContoursOf (face))
			volume += Dot (NewellOf (body, contour), body.vertices[face.vertices[0]]) / 6.0;
	return volume;
}

double AreaOf (const ModelBody& body, API_SurfaceTypeID type, size_t* faces = nullptr, size_t* holes = nullptr)
{
	double area = 0.0;
	for (const BodyFace& face : body.faces) {
		if (face.surfaceType != type)
			continue;
		for (const std::vector<UInt32>& contour : ContoursOf (face))
			area += Dot (NewellOf (body, contour), face.normal) / 2.0;
		if (faces != nullptr)
			++*faces;
		if (holes != nullptr)
			*holes += face.holeStarts.size ();
	}
	return area;
}

std::vector<API_Guid> OpeningsOf (const API_Guid& wall)
{
	std::vector<API_Guid> result;
	for (const API_ElemTypeID type : { API_WindowID, API_DoorID })
		for (const API_Guid& guid : SampleElementsOfType (type))
			if ((type == API_DoorID ? Stored (guid).door : Stored (guid).window).owner == wall)
				result.push_back (guid);
	return result;
}

// The south wall runs 10 m along y = 0 (its reference side), 0.3 thick and 3 high, mitred at both
// corners, so its far side is 9.4 m long. It hosts two 1.2 x 1.4 windows on 0.9 m sills and a
// 1.0 x 2.1 door on the floor, and a 0.9 x 0.9 Opening element through it.
constexpr double SouthGross = 3.0 * (10.0 + 9.4) / 2.0 * 0.3;
constexpr double SouthOpenings = 2.0 * 1.2 * 1.4 + 1.0 * 2.1;
constexpr double SouthOpeningElement = 0.9 * 0.9;

TEST_F (Model3DGeneratorTest, AWallIsCutByItsWindowsAndDoors)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const API_Guid south = SampleElementsOfType (API_WallID).front ();
	ASSERT_EQ (OpeningsOf (south).size (), 3u);
	const std::shared_ptr<const Model3DData> model = Generate ({ south });
	ASSERT_EQ (model->elements.size (), 1u);
	ASSERT_EQ (model->elements.front ().bodies.size (), 1u);
	const ModelBody& body = model->elements.front ().bodies.front ();
	EXPECT_EQ (BodyProblem (body), "");
	EXPECT_NEAR (VolumeOf (body), SouthGross - (SouthOpenings + SouthOpeningElement) * 0.3, 1e-9);
	// One face per side: the windows and the Opening element are its holes, the door a notch in its outline.
	size_t faces = 0, holes = 0;
	EXPECT_NEAR (AreaOf (body, APISurfaceType_ReferenceSide, &faces, &holes), 10.0 * 3.0 - SouthOpenings - SouthOpeningElement, 1e-9);
	EXPECT_EQ (faces, 1u);
	EXPECT_EQ (holes, 3u);
	EXPECT_NEAR (AreaOf (body, APISurfaceType_OppositeSide), 9.4 * 3.0 - SouthOpenings - SouthOpeningElement, 1e-9);
	// Reveals: all round each window and the Opening element, the jambs and head of the door, each 0.3 deep.
	faces = 0;
	EXPECT_NEAR (AreaOf (body, APISurfaceType_HoleSide, &faces), (2.0 * 2.0 * (1.2 + 1.4) + 4.0 * 0.9 + 2.0 * 2.1 + 1.0) * 0.3, 1e-9);
	EXPECT_EQ (faces, 15u);
	EXPECT_NEAR (AreaOf (body, APISurfaceType_Bottom), (10.0 + 9.4) / 2.0 * 0.3 - 1.0 * 0.3, 1e-9);
	EXPECT_NEAR (AreaOf (body, APISurfaceType_Top), (10.0 + 9.4) / 2.0 * 0.3, 1e-9);
	// Its openings' bodies fill the holes exactly: together they make up the uncut wall.
	double openings = 0.0;
	for (const API_Guid& opening : OpeningsOf (south))
		openings += VolumeOf (Generate ({ opening })->elements.front ().bodies.front ());
	EXPECT_NEAR (openings, SouthOpenings * 0.3, 1e-9);
}

TEST_F (Model3DGeneratorTest, OverlappingOpeningsAreCutOnceAndQuantitiesFollowTheCutBody)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const API_Guid south = SampleElementsOfType (API_WallID).front ();
	std::vector<API_Guid> windows;
	for (const API_Guid& opening : OpeningsOf (south))
		if (Stored (opening).header.type.typeID == API_WindowID)
			windows.push_back (opening);
	ASSERT_EQ (windows.size (), 2u);
	// The second window moves to overlap the first (at 1.5 m): together they leave [0.9, 2.5].
	API_Element moved = Stored (windows[1]);
	API_Element mask {};
	ACAPI_ELEMENT_MASK_SET (mask, API_WindowType, objLoc);
	moved.window.objLoc = 1.9;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Move", [&] { return ACAPI_Element_Change (&moved, &mask, nullptr, 0, true); }), NoError);
	const double cutOut = (1.6 * 1.4 + 1.0 * 2.1) * 0.3;
	// The wall also hosts a 0.9 x 0.9 Opening element through it, at 3 m and 1 m high: cut out too.
	const double empty = 0.9 * 0.9;
	const std::shared_ptr<const Model3DData> model = Generate ({ south });
	const ModelBody& body = model->elements.front ().bodies.front ();
	EXPECT_EQ (BodyProblem (body), "");
	EXPECT_NEAR (VolumeOf (body), SouthGross - cutOut - empty * 0.3, 1e-9);

	API_ElementQuantity quantity {};
	GS::Array<API_CompositeQuantity> composites;
	API_Quantities quantities { &quantity, &composites };
	const API_QuantityPar params { 0.0 };
	ASSERT_EQ (ACAPI_Element_GetQuantities (south, &params, &quantities, nullptr), NoError);
	EXPECT_NEAR (quantity.wall.grossVolume, SouthGross, 1e-9);
	// What the Opening element cuts out is taken off once.
	EXPECT_NEAR (quantity.wall.emptyOpeningsSurface, empty, 1e-9);
	EXPECT_NEAR (quantity.wall.volume, SouthGross - cutOut - empty * 0.3, 1e-9);
	EXPECT_NEAR (quantity.wall.referenceSideSurface, 30.0 - cutOut / 0.3 - empty, 1e-9);
	EXPECT_NEAR (quantity.wall.oppositeSideSurface, 28.2 - cutOut / 0.3 - empty, 1e-9);
	ASSERT_EQ (composites.GetSize (), 1u);
	EXPECT_NEAR (composites[0].volumes, quantity.wall.volume, 1e-9);
	// The windows' shared 0.8 x 1.4 is one hole: the face loses [0.9, 2.5] x 1.4 to them, and the
	// kinds add up to what each side loses.
	EXPECT_NEAR (quantity.wall.windowsSurface, 1.6 * 1.4, 1e-9);
	EXPECT_NEAR (quantity.wall.doorsSurface, 1.0 * 2.1, 1e-9);
	const double openings = quantity.wall.windowsSurface + quantity.wall.doorsSurface + quantity.wall.emptyOpeningsSurface;
	EXPECT_NEAR (quantity.wall.referenceSideSurface + openings, quantity.wall.grossReferenceSideSurface, 1e-9);
	EXPECT_NEAR (quantity.wall.oppositeSideSurface + openings, quantity.wall.grossOppositeSideSurface, 1e-9);
}

// A quarter circle on an 8 m chord from (0, 0) to (8, 0), bulging to -y about (4, 4): its outside
// reference line is the arc of radius R, the wall lies toward the centre down to R - 0.3, and its
// body is the arc in the chords ChordStepsOf gives (30 of them). A 1.2 x 1.4 window on a 0.9 m sill
// at 2.0 m along the arc and a 1.0 x 2.1 door at 6.0 m each cross several chord points.
struct CurvedWallFixture {
	static constexpr double Pi = 3.141592653589793;
	static constexpr double Angle = Pi / 2.0;
	const int Chords = acstub::model::ChordStepsOf (Angle);
	const double R = 4.0 * std::sqrt (2.0);
	const double Inner = R - 0.3;
	const double L = R * Angle;
	const double Half = Angle / Chords / 2.0;	// of each chord's angle
	const double StartAngle = -3.0 * Pi / 4.0;
	API_Guid wall = acstub::AddWall ({ 0, 0 }, { 8, 0 }, 0.3, 3.0, 0, Angle);
	API_Guid window = acstub::AddWallOpening (API_WindowID, wall, 2.0, 1.2, 1.4, 0.9);
	API_Guid door = acstub::AddWallOpening (API_DoorID, wall, 6.0, 1.0, 2.1, 0.0);

	// Between the centre and the chords at radius r, from from to to along the arc: each chord's part
	// is a triangle from the centre, its sides at angles phi from the chord's middle, (r cos Half)^2
	// (tan phi2 - tan phi1) / 2; the chords' length there is r cos Half (tan phi2 - tan phi1).
	double Chorded (double r, double from, double to, bool area) const
	{
		double sum = 0.0;
		const double span = L / Chords;
		for (int k = 0; k < Chords; ++k) {
			const double lo = std::max (from, k * span), hi = std::min (to, (k + 1) * span);
			if (hi <= lo)
				continue;
			const double middle = (k + 0.5) * span;
			const double d = r * std::cos (Half);
			const double tangents = std::tan ((hi - middle) / R) - std::tan ((lo - middle) / R);
			sum += area ? d * d * tangents / 2.0 : d * tangents;
		}
		return sum;
	}
	double PlanArea (double from, double to) const { return Chorded (R, from, to, true) - Chorded (Inner, from, to, true); }
	double WindowCut () const { return PlanArea (1.4, 2.6) * 1.4; }
	double DoorCut () const { return PlanArea (5.5, 6.5) * 2.1; }
	double Gross () const { return PlanArea (0.0, L) * 3.0; }
};

TEST_F (Model3DGeneratorTest, ACurvedWallIsCutChordByChordByItsWindowAndDoor)
{
	const CurvedWallFixture f;
	// The chorded wall, checked against the annular sector it approximates.
	EXPECT_NEAR (f.Gross (), f.Chords * (f.R * f.R - f.Inner * f.Inner) / 2.0 * std::sin (2.0 * f.Half) * 3.0, 1e-9);
	{
		acstub::model::Lock lock (acstub::model::TheSession ().mutex);
		GS::Array<API_Guid> one;
		one.Push (f.wall);
		const std::shared_ptr<const Model3DData> gross = acstub::model::GenerateModel (acstub::model::TheSession ().project, one, false);
		ASSERT_EQ (gross->elements.size (), 1u);
		EXPECT_EQ (BodyProblem (gross->elements.front ().bodies.front ()), "");
		EXPECT_NEAR (VolumeOf (gross->elements.front ().bodies.front ()), f.Gross (), 1e-9);
	}

	const std::shared_ptr<const Model3DData> model = Generate ({ f.wall });
	ASSERT_EQ (model->elements.size (), 1u);
	ASSERT_EQ (model->elements.front ().bodies.size (), 1u);
	const ModelBody& body = model->elements.front ().bodies.front ();
	EXPECT_EQ (BodyProblem (body), "");
	EXPECT_NEAR (VolumeOf (body), f.Gross () - f.WindowCut () - f.DoorCut (), 1e-9);
	// One side face per chord on each side, each planar (checked above) and vertical; the openings
	// are notches in the faces they cross, and a chord wholly within the window's width keeps two
	// faces, below and above it.
	size_t referenceFaces = 0, oppositeFaces = 0;
	const double holes = 1.4 * (f.Chorded (f.R, 1.4, 2.6, false)) + 2.1 * f.Chorded (f.R, 5.5, 6.5, false);
	EXPECT_NEAR (AreaOf (body, APISurfaceType_ReferenceSide, &referenceFaces), 3.0 * f.Chorded (f.R, 0.0, f.L, false) - holes, 1e-9);
	size_t faces = static_cast<size_t> (f.Chords);
	for (int k = 0; k < f.Chords; ++k)
		faces += 1.4 <= k * f.L / f.Chords && (k + 1) * f.L / f.Chords <= 2.6 ? 1 : 0;
	EXPECT_EQ (referenceFaces, faces);
	AreaOf (body, APISurfaceType_OppositeSide, &oppositeFaces);
	EXPECT_EQ (oppositeFaces, faces);
	for (const BodyFace& face : body.faces)
		if (face.surfaceType == APISurfaceType_ReferenceSide || face.surfaceType == APISurfaceType_OppositeSide) {
			EXPECT_NEAR (face.normal.z, 0.0, 1e-12);
		}
	// The jambs are radial: their normals are the arc's tangents at the opening's sides.
	size_t jambs = 0;
	for (const BodyFace& face : body.faces) {
		if (face.surfaceType != APISurfaceType_HoleSide || std::abs (face.normal.z) > 1e-12)
			continue;
		const Vec3& v = body.vertices[face.vertices.front ()];
		const Vec3 radial { (v.x - 4.0) / std::hypot (v.x - 4.0, v.y - 4.0), (v.y - 4.0) / std::hypot (v.x - 4.0, v.y - 4.0), 0.0 };
		EXPECT_NEAR (Dot (face.normal, radial), 0.0, 1e-9);
		++jambs;
	}
	EXPECT_EQ (jambs, 4u);
	EXPECT_NEAR (AreaOf (body, APISurfaceType_Bottom), f.PlanArea (0.0, f.L) - f.PlanArea (5.5, 6.5), 1e-9);

	// The openings' bodies fill the holes exactly, chord by chord.
	for (const auto& [opening, cut] : { std::pair { f.window, f.WindowCut () }, std::pair { f.door, f.DoorCut () } }) {
		const std::shared_ptr<const Model3DData> own = Generate ({ opening });
		ASSERT_EQ (own->elements.size (), 1u);
		EXPECT_EQ (BodyProblem (own->elements.front ().bodies.front ()), "");
		EXPECT_NEAR (VolumeOf (own->elements.front ().bodies.front ()), cut, 1e-9);
	}

	// A cut at 1 m shows both gaps.
	GS::Array<Geometry::CustomMultiPolygon2D> polygons;
	double cutArea = 0.0;
	acstub::model::CutBody (body, { { 0, 0, 1.0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } }, polygons, cutArea);
	EXPECT_NEAR (cutArea, f.PlanArea (0.0, f.L) - f.PlanArea (1.4, 2.6) - f.PlanArea (5.5, 6.5), 1e-9);
}

// The quantities measure the arc itself, not its chords: the annular sector, less the sectors the
// window and the door span (1.2 and 1.0 m along the reference arc at R) through the thickness.
TEST_F (Model3DGeneratorTest, ACurvedWallsQuantitiesMeasureItsArc)
{
	const CurvedWallFixture f;
	API_ElementQuantity quantity {};
	GS::Array<API_CompositeQuantity> composites;
	API_Quantities quantities { &quantity, &composites };
	const API_QuantityPar params { 0.0 };
	ASSERT_EQ (ACAPI_Element_GetQuantities (f.wall, &params, &quantities, nullptr), NoError);
	const double ring = (f.R * f.R - f.Inner * f.Inner) / 2.0;		// a sector's area per radian
	const double gross = ring * f.Angle * 3.0;
	const double net = gross - ring * (1.2 / f.R) * 1.4 - ring * (1.0 / f.R) * 2.1;
	EXPECT_NEAR (quantity.wall.grossVolume, gross, 1e-9);
	EXPECT_NEAR (quantity.wall.volume, net, 1e-9);
	EXPECT_NEAR (quantity.wall.volumeConditional, net, 1e-9);
	ASSERT_EQ (composites.GetSize (), 1u);
	EXPECT_NEAR (composites[0].volumes, net, 1e-9);
	const auto side = [&] (double r) { return r / f.R * (3.0 * f.L - 1.2 * 1.4 - 1.0 * 2.1); };
	EXPECT_NEAR (quantity.wall.referenceSideSurface, side (f.R), 1e-9);
	EXPECT_NEAR (quantity.wall.oppositeSideSurface, side (f.Inner), 1e-9);
	EXPECT_NEAR (quantity.wall.windowsSurface, 1.2 * 1.4, 1e-9);
	EXPECT_NEAR (quantity.wall.doorsSurface, 1.0 * 2.1, 1e-9);
	EXPECT_NEAR (quantity.wall.referenceLineLength, f.L, 1e-9);
}

TEST_F (Model3DGeneratorTest, ACurvedWallsPlanCutShowsTheGapsOfTheOpeningsItPasses)
{
	const CurvedWallFixture f;
	struct Case {
		double                                 elevation;
		std::vector<std::pair<double, double>> pieces;	// along the arc
	};
	const Case cases[] = {
		{ 1.0, { { 0.0, 1.4 }, { 2.6, 5.5 }, { 6.5, f.L } } },	// through the window and the door
		{ 2.2, { { 0.0, 1.4 }, { 2.6, f.L } } },				// above the door's head
		{ 2.5, {} },											// above both: the wall's own footprint
	};
	acstub::model::Lock lock (acstub::model::TheSession ().mutex);
	const acstub::model::ProjectState& project = acstub::model::TheSession ().project;
	const acstub::model::ElementData& wall = *acstub::model::FindElement (project, f.wall);
	const std::optional<acstub::model::ElementShape> shape = acstub::model::PlanShapeOf (project, wall);
	ASSERT_TRUE (shape.has_value ());
	for (const Case& c : cases) {
		const std::vector<acstub::model::ShapeContour> pieces = acstub::model::WallPlanAt (project, wall, *shape, c.elevation);
		ASSERT_EQ (pieces.size (), c.pieces.size ()) << c.elevation;
		for (size_t i = 0; i < pieces.size (); ++i) {
			// Each piece keeps the wall's arcs, between the radii at its ends.
			const auto [from, to] = c.pieces[i];
			const auto at = [&] (double along, double r) {
				const double angle = f.StartAngle + along / f.R;
				return API_Coord { 4.0 + r * std::cos (angle), 4.0 + r * std::sin (angle) };
			};
			const API_Coord expected[] = { at (from, f.R), at (to, f.R), at (to, f.Inner), at (from, f.Inner) };
			ASSERT_EQ (pieces[i].corners.size (), 4u);
			for (size_t k = 0; k < 4; ++k) {
				EXPECT_NEAR (pieces[i].corners[k].x, expected[k].x, 1e-9) << c.elevation << " piece " << i << " corner " << k;
				EXPECT_NEAR (pieces[i].corners[k].y, expected[k].y, 1e-9) << c.elevation << " piece " << i << " corner " << k;
			}
			EXPECT_NEAR (pieces[i].arcAngles[0], (to - from) / f.R, 1e-9);
			EXPECT_NEAR (pieces[i].arcAngles[2], -(to - from) / f.R, 1e-9);
		}
	}
}

TEST_F (Model3DGeneratorTest, CurvedWallsCutBodiesStayClosedAndTheirOpeningsFillTheirHoles)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	API_AttributeIndex composite = 0;
	for (const API_Guid& wall : SampleElementsOfType (API_WallID))
		if (Stored (wall).wall.modelElemStructureType == API_CompositeStructure)
			composite = Stored (wall).wall.composite;
	ASSERT_NE (composite, 0);
	constexpr double Pi = 3.141592653589793;
	// The length of the arc over the 8 m chord each wall is drawn on, and of one of its chords.
	const auto arcLength = [] (double angle) { return 4.0 / std::sin (std::abs (angle) / 2.0) * std::abs (angle); };
	// The chord point nearest a distance along the arc.
	const auto chordPoint = [&] (double angle, double along) {
		const double chord = arcLength (angle) / acstub::model::ChordStepsOf (angle);
		return chord * std::round (along / chord);
	};
	struct Opening {
		double objLoc, width, height, sill;
	};
	struct Variant {
		const char*                              what;
		double                                   angle;
		std::function<void (API_WallType&)>      change;
		std::vector<Opening>                     openings;
	};
	const Variant variants[] = {
		{ "clockwise, about a centred reference line", -Pi / 2.0, [] (API_WallType& w) { w.referenceLineLocation = APIWallRefLine_Center; },
		  { { 3.0, 1.2, 1.4, 0.9 }, { 7.0, 1.0, 2.1, 0.0 } } },
		{ "over more than half a turn, from its start and from a chord point", 1.5 * Pi, [] (API_WallType&) {},
		  { { 0.5, 1.0, 2.1, 0.0 }, { chordPoint (1.5 * Pi, 2.2) + 0.6, 1.2, 1.4, 0.9 }, { chordPoint (1.5 * Pi, 11.1), 2.0, 1.0, 1.0 } } },
		{ "of composite skins, flipped", 0.8,
		  [&] (API_WallType& w) {
			  w.modelElemStructureType = API_CompositeStructure;
			  w.composite = composite;
			  w.flipped = true;
		  },
		  { { 2.0, 1.2, 1.4, 0.9 }, { 5.0, 0.9, 2.1, 0.0 } } },
		{ "up to its end and its top", Pi / 3.0, [] (API_WallType&) {}, { { arcLength (Pi / 3.0) - 0.5, 1.0, 2.0, 1.0 } } },
	};
	double y = -20.0;
	for (const Variant& variant : variants) {
		// Each well apart from the house and the others.
		const API_Guid wall = acstub::AddWall ({ 0, y }, { 8, y }, 0.3, 3.0, 0, variant.angle);
		y -= 20.0;
		API_Element record = Stored (wall);
		variant.change (record.wall);
		ASSERT_TRUE (acstub::SetStoredElement (record, {}));
		std::vector<API_Guid> openings;
		for (const Opening& o : variant.openings)
			openings.push_back (acstub::AddWallOpening (o.height > 2.0 ? API_DoorID : API_WindowID, wall, o.objLoc, o.width, o.height, o.sill));
		double gross = 0.0;
		{
			acstub::model::Lock lock (acstub::model::TheSession ().mutex);
			GS::Array<API_Guid> one;
			one.Push (wall);
			const std::shared_ptr<const Model3DData> uncut = acstub::model::GenerateModel (acstub::model::TheSession ().project, one, false);
			for (const ModelBody& body : uncut->elements.front ().bodies)
				gross += VolumeOf (body);
		}
		double cut = 0.0;
		const std::shared_ptr<const Model3DData> model = Generate ({ wall });
		ASSERT_EQ (model->elements.size (), 1u) << variant.what;
		for (const ModelBody& body : model->elements.front ().bodies) {
			EXPECT_EQ (BodyProblem (body), "") << variant.what;
			cut += VolumeOf (body);
		}
		double filled = 0.0;
		for (const API_Guid& opening : openings) {
			const std::shared_ptr<const Model3DData> own = Generate ({ opening });
			const ModelBody& body = own->elements.front ().bodies.front ();
			EXPECT_EQ (BodyProblem (body), "") << variant.what;
			filled += VolumeOf (body);
		}
		EXPECT_GT (filled, 0.0) << variant.what;
		EXPECT_NEAR (cut + filled, gross, 1e-9) << variant.what;
	}
}

// ---- multi-plane roofs ---------------------------------------------------------------------------

TEST_F (Model3DGeneratorTest, AMultiPlaneRoofRisesFromEachPivotEdgeAndItsSlopedFacesKeepTheirTrueArea)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	API_Guid hipped = APINULLGuid;
	for (const API_Guid& roof : SampleElementsOfType (API_RoofID))
		if (Stored (roof).roof.roofClass == API_PolyRoofID)
			hipped = roof;
	ASSERT_NE (hipped, APINULLGuid);
	// The garage roof: a 4 x 3 pivot polygon at 2.6 m with 0.4 m eaves all round (a 4.8 x 3.8
	// footprint), rising at 0.6 rad to 1.0 m above the pivot line, then at 0.3 rad; 0.2 thick.
	const std::shared_ptr<const Model3DData> model = Generate ({ hipped });
	ASSERT_EQ (model->elements.size (), 1u);
	ASSERT_EQ (model->elements.front ().bodies.size (), 1u);
	const ModelBody& body = model->elements.front ().bodies.front ();
	EXPECT_EQ (BodyProblem (body), "");
	const double secondLevel = 1.0 / std::tan (0.6);	// its distance in from the pivot edges
	const double upper = (4.0 - 2.0 * secondLevel) * (3.0 - 2.0 * secondLevel);
	const double footprint = 4.8 * 3.8;
	const double top = (footprint - upper) / std::cos (0.6) + upper / std::cos (0.3);
	EXPECT_NEAR (AreaOf (body, APISurfaceType_Top), top, 1e-9);
	EXPECT_NEAR (AreaOf (body, APISurfaceType_Bottom), top, 1e-9);
	EXPECT_NEAR (VolumeOf (body), footprint * 0.2 / std::cos (0.6), 1e-9);
	double low = 0.0;
	const double height = ExtentAlong (body, &Vec3::z, low);
	EXPECT_NEAR (low, 2.6 - 0.4 * std::tan (0.6), 1e-9);
	EXPECT_NEAR (low + height, 2.6 + 1.0 + (1.5 - secondLevel) * std::tan (0.3) + 0.2 / std::cos (0.6), 1e-9);

	API_ElementQuantity quantity {};
	GS::Array<API_CompositeQuantity> composites;
	API_Quantities quantities { &quantity, &composites };
	const API_QuantityPar params { 0.0 };
	ASSERT_EQ (ACAPI_Element_GetQuantities (hipped, &params, &quantities, nullptr), NoError);
	EXPECT_NEAR (quantity.roof.topSurface, top, 1e-9);
	EXPECT_NEAR (quantity.roof.bottomSurface, top, 1e-9);
	EXPECT_NEAR (quantity.roof.contourArea, footprint, 1e-9);
	EXPECT_NEAR (quantity.roof.volume, footprint * 0.2 / std::cos (0.6), 1e-9);
}

}
