// 2D element creation: what one item writes into the record and memo (polygon layouts, pens and
// their colour overrides, hatch colours and fill sources, line settings) and the failed
// allocations that refuse an item instead of creating an empty element.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/Stories.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "TestJson.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace TestJson;

// Fixed guids let the tests name these attributes in their items. SetUp registers them and keeps
// the indices they receive.
const API_Guid DraftingTestLineType = APIGuidFromString ("2d000000-0000-4000-8000-0000000000a1");
const API_Guid DraftingTestFill = APIGuidFromString ("2d000000-0000-4000-8000-0000000000a2");
const API_Guid DraftingTestMaterial = APIGuidFromString ("2d000000-0000-4000-8000-0000000000a3");

json P2 (double x, double y)
{
	return { { "x", x }, { "y", y } };
}

// Items name attributes by guid while the records hold an index, so the tests send this and
// compare the result with the fixture's index.
json GuidId (const API_Guid& guid)
{
	return Id (Text (guid));
}

// Copies a memo table into a vector, so that tests can check its length before they index it and
// compare it whole. A null table gives an empty vector and is not dereferenced.
template <typename T>
std::vector<T> DraftingTestTable (T** table)
{
	return table == nullptr ? std::vector<T> {} : std::vector<T> (*table, *table + MemoHandleCount (table));
}

// The tool defaults of one type, with the memo released at the end.
struct DraftingDefaults {
	explicit DraftingDefaults (API_ElemTypeID type)
	{
		// The type has to be set before the call, which reads it to know whose defaults are
		// wanted.
		element.header.type = API_ElemType (type);
		EXPECT_EQ (ACAPI_Element_GetDefaults (&element, &memo), NoError);
	}
	~DraftingDefaults () { ACAPI_DisposeElemMemoHdls (&memo); }
	// The destructor releases the memo's handles. A copy would hold the same handles and release
	// them a second time.
	DraftingDefaults (const DraftingDefaults&) = delete;
	DraftingDefaults& operator= (const DraftingDefaults&) = delete;

	API_Element     element {};
	API_ElementMemo memo {};
};

class DraftingCreationTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// The fixture keeps the returned index, since that is what a written record contains.
		lineType = acstub::AddAttribute (API_LinetypeID, "Drafting Test Dash", nullptr, 0, DraftingTestLineType);
		fill = acstub::AddAttribute (API_FilltypeID, "Drafting Test Fill", nullptr, 0, DraftingTestFill);
		material = acstub::AddAttribute (API_BuildingMaterialID, "Drafting Test Brick", nullptr, 0, DraftingTestMaterial);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Makes the tool defaults of the element's type what the element holds.
	static void SetDefaults (API_Element element)
	{
		ASSERT_EQ (ACAPI_Element_ChangeDefaults (&element, nullptr, nullptr), NoError);
	}

	// The item's fields on the tool defaults; the item's error, if any, in error.
	template <typename Command>
	static void Fill (const json& item, DraftingDefaults& defaults, GS::Optional<GS::ObjectState>& error)
	{
		// The commands read an ObjectState, so the json item goes through its text form.
		GS::ObjectState object;
		ASSERT_TRUE (GS::ObjectStateFromJSON (item.dump (), object));
		// Calls the one step that fills the record and memo. Nothing is created in the project, so
		// the tests read their results from defaults, and error is overwritten on each call.
		error = Command ().SetTypeSpecificParameters (defaults.element, defaults.memo, GetStories (), object);
	}

	static json ErrorJson (const GS::Optional<GS::ObjectState>& error)
	{
		// Gives null json when there is no error. A refusal that fails to happen therefore shows
		// up as a mismatch with the expected error answer.
		return error.HasValue () ? json::parse (GS::ObjectStateToJSON (*error)) : json ();
	}

	API_AttributeIndex lineType, fill, material;
};

TEST_F (DraftingCreationTest, PolylineStaysOpenFromEntryOneWithItsArcsOnWholePolygonIndices)
{
	DraftingDefaults defaults (API_PolyLineID);
	GS::Optional<GS::ObjectState> error;
	Fill<CreatePolylinesCommand> ({ { "coordinates", { P2 (0, 0), P2 (2, 0), P2 (2, 3) } },
									{ "arcs", { { { "begIndex", 0 }, { "endIndex", 1 }, { "arcAngle", 0.5 } } } },
									{ "penWeightMm", 0.35 } },
								  defaults, error);
	ASSERT_FALSE (error.HasValue ()) << ErrorJson (error);

	const API_PolyLineType& polyLine = defaults.element.polyLine;
	EXPECT_EQ (polyLine.poly.nCoords, 3);	// no closing point
	EXPECT_EQ (polyLine.poly.nSubPolys, 1);
	EXPECT_EQ (polyLine.poly.nArcs, 1);
	EXPECT_TRUE (polyLine.overridePenWeight);
	EXPECT_DOUBLE_EQ (polyLine.penWeight, 0.35);
	const std::vector<API_Coord> coords = DraftingTestTable (defaults.memo.coords);
	// Three points take four entries, because entry 0 of a polygon's table is not a point. The
	// first point is entry 1 and the last is entry 3.
	ASSERT_EQ (coords.size (), 4u);
	EXPECT_DOUBLE_EQ (coords[1].x, 0.0);
	EXPECT_DOUBLE_EQ (coords[3].y, 3.0);
	// Contour ends follow the same layout: entry 0 is 0, and the only contour ends at point 3.
	EXPECT_EQ (DraftingTestTable (defaults.memo.pends), (std::vector<Int32> { 0, 3 }));
	const std::vector<API_PolyArc> arcs = DraftingTestTable (defaults.memo.parcs);
	ASSERT_EQ (arcs.size (), 1u);
	// The input counts points from 0 and the record from 1, so the arc from 0 to 1 is stored as 1
	// to 2.
	EXPECT_EQ (arcs[0].begIndex, 1);
	EXPECT_EQ (arcs[0].endIndex, 2);
}

// A polyline's pen and line type index count only above 0; the line family's pen always counts.
// A pen taken from the input drops the defaults' colour override.
TEST_F (DraftingCreationTest, PensReplaceTheDefaultsAndTheirColourOverride)
{
	{
		// Each seed lives in its own block, so its memo is released before the next one is read.
		DraftingDefaults seed (API_PolyLineID);
		// Pen 7 with colour override 12. Both numbers differ from every pen in the items, so a
		// kept default can be told from a written one.
		seed.element.polyLine.linePen = { 7, 12 };
		seed.element.polyLine.ltypeInd = lineType;
		SetDefaults (seed.element);
	}
	{
		DraftingDefaults seed (API_LineID);
		seed.element.line.linePen = { 7, 12 };
		SetDefaults (seed.element);
	}
	const json line = { { "begCoordinate", P2 (0, 0) }, { "endCoordinate", P2 (1, 0) } };
	const json polyline = { { "coordinates", { P2 (0, 0), P2 (1, 0) } } };
	// The same input 0 has two outcomes: the polyline keeps 7 and 12, while the line takes pen 0
	// and loses the override. An absent field keeps the defaults for the line as well.
	const struct {
		API_ElemTypeID type;
		json           fields;
		short          pen;
		Int32          overridePen;
	} cases[] = {
		{ API_PolyLineID, { { "linePenIndex", 0 }, { "lineTypeIndex", 0 } }, 7, 12 },
		{ API_PolyLineID, { { "linePenIndex", 3 } }, 3, 0 },
		{ API_LineID, { { "linePenIndex", 0 } }, 0, 0 },
		{ API_LineID, json::object (), 7, 12 },
	};
	for (const auto& c : cases) {
		DraftingDefaults defaults (c.type);
		GS::Optional<GS::ObjectState> error;
		json item = c.type == API_LineID ? line : polyline;
		item.update (c.fields);
		// The command is a template argument, fixed at compile time, so the rows need a branch to
		// pick it.
		if (c.type == API_LineID)
			Fill<CreateLineElementsCommand> (item, defaults, error);
		else
			Fill<CreatePolylinesCommand> (item, defaults, error);
		ASSERT_FALSE (error.HasValue ()) << item.dump ();
		const API_ExtendedPenType& pen = c.type == API_LineID ? defaults.element.line.linePen : defaults.element.polyLine.linePen;
		EXPECT_EQ (pen.penIndex, c.pen) << item.dump ();
		EXPECT_EQ (pen.colorOverridePenIndex, c.overridePen) << item.dump ();
		if (c.type == API_PolyLineID) {
			// Holds for both polyline rows: an index of 0 and a missing index leave the seeded
			// line type in place.
			EXPECT_EQ (defaults.element.polyLine.ltypeInd, lineType) << item.dump ();
		}
	}
}

TEST_F (DraftingCreationTest, LineFamilyReadsItsSettingsAndRefusesAnUnknownLineType)
{
	DraftingDefaults arc (API_ArcID);
	GS::Optional<GS::ObjectState> error;
	Fill<CreateArcsCommand> ({ { "origin", P2 (1, 2) }, { "radius", 2.5 }, { "begAngle", 0.0 }, { "endAngle", 3.14159 },
							   { "linePenIndex", 5 }, { "lineTypeId", GuidId (DraftingTestLineType) }, { "roomSeparator", true } },
							 arc, error);
	ASSERT_FALSE (error.HasValue ()) << ErrorJson (error);
	EXPECT_DOUBLE_EQ (arc.element.arc.origC.y, 2.0);
	EXPECT_DOUBLE_EQ (arc.element.arc.r, 2.5);
	EXPECT_DOUBLE_EQ (arc.element.arc.ratio, 1.0);	// circular, not elliptic
	EXPECT_DOUBLE_EQ (arc.element.arc.endAng, 3.14159);
	EXPECT_EQ (arc.element.arc.linePen.penIndex, 5);
	EXPECT_EQ (arc.element.arc.ltypeInd, lineType);
	EXPECT_TRUE (arc.element.arc.roomSeparator);

	// A fill's guid is no line type, and an unknown guid is nothing at all.
	for (const API_Guid& guid : { DraftingTestFill, UnknownGuid }) {
		DraftingDefaults circle (API_CircleID);
		Fill<CreateCirclesCommand> ({ { "origin", P2 (0, 0) }, { "radius", 1.0 }, { "lineTypeId", GuidId (guid) } }, circle, error);
		// The fill does exist, but under another attribute type. It is refused with the same
		// message as a guid that nothing carries.
		EXPECT_EQ (ErrorJson (error), ErrorAnswer (BadParameters, "Invalid attribute reference in 'lineTypeId'."));
	}
}

TEST_F (DraftingCreationTest, SplineKeepsItsPointsFromEntryZeroAndIsAlwaysSmoothed)
{
	DraftingDefaults defaults (API_SplineID);
	GS::Optional<GS::ObjectState> error;
	Fill<CreateSplinesCommand> ({ { "coordinates", { P2 (0, 0), P2 (1, 1), P2 (2, 0) } }, { "closed", true } }, defaults, error);
	ASSERT_FALSE (error.HasValue ()) << ErrorJson (error);
	EXPECT_TRUE (defaults.element.spline.closed);
	// The item does not ask for smoothing; the command sets it by itself.
	EXPECT_TRUE (defaults.element.spline.autoSmooth);
	const std::vector<API_Coord> coords = DraftingTestTable (defaults.memo.coords);
	// A spline's points start at entry 0, so three points take three entries, where the polyline
	// above needs four.
	ASSERT_EQ (coords.size (), 3u);	// closed by Archicad, not by a repeated point
	EXPECT_DOUBLE_EQ (coords[0].x, 0.0);
	EXPECT_DOUBLE_EQ (coords[1].y, 1.0);
	EXPECT_DOUBLE_EQ (coords[2].x, 2.0);

}

// A table that cannot be allocated refuses the item with Archicad's out-of-memory code, and the
// memo keeps what it had: never an element with an empty outline.
TEST_F (DraftingCreationTest, FailedAllocationsRefuseTheItem)
{
	const json three = { P2 (0, 0), P2 (2, 0), P2 (2, 2) };
	// A coordinate is two doubles, 16 bytes. The spline's 3 points take 48, the polyline's 3 and
	// entry 0 take 64, and the hatch's 3 with entry 0 and the closing point take 80. Two 4-byte
	// contour ends take 8.
	const struct {
		API_ElemTypeID type;
		const char*    size;	// bytes of the table refused
		std::string    message;
	} cases[] = {
		{ API_SplineID, "48", "Failed to allocate the coordinates of the spline." },	// 3 points
		{ API_PolyLineID, "64", "Failed to allocate the polygon of the polyline." },	// 3 + 1 points
		{ API_PolyLineID, "8", "Failed to allocate the polygon of the polyline." },		// contour ends
		{ API_HatchID, "80", "Failed to allocate the polygon of the hatch." },			// 3 + 2 points
	};
	for (const auto& c : cases) {
		DraftingDefaults defaults (c.type);
		GS::Optional<GS::ObjectState> error;
		// The size picks the table to refuse, so allocations of other sizes in the same command go
		// through.
		acstub::InjectFault ("BMAllocateHandle", APIERR_MEMFULL, acstub::FaultMode::Next, 1, c.size);
		const json item = { { "coordinates", three } };
		if (c.type == API_SplineID)
			Fill<CreateSplinesCommand> (item, defaults, error);
		else if (c.type == API_PolyLineID)
			Fill<CreatePolylinesCommand> (item, defaults, error);
		else
			Fill<CreateHatchesCommand> (item, defaults, error);
		// Cleared within the loop, so a fault that did not strike cannot refuse an allocation of a
		// later row.
		acstub::ClearFaults ();
		EXPECT_EQ (ErrorJson (error), ErrorAnswer (APIERR_MEMFULL, c.message)) << c.size;
		// In the 8-byte row the contour ends are refused and not the coordinates, yet no
		// coordinates may be left in the memo either.
		EXPECT_EQ (defaults.memo.coords, nullptr) << c.size;
	}
}

TEST_F (DraftingCreationTest, HatchColoursWinOverPensAndTheFillSourceFollowsTheIdsGiven)
{
	{
		DraftingDefaults seed (API_HatchID);
		// Bit value 2 stands for the foreground colour and 1 for the background colour, as the
		// rows below show.
		seed.element.hatch.hatchFlags = 3;	// both colours in use
		seed.element.hatch.fillKind = 1;
		// The second number is the colour override. It has to drop to 0 whenever an item gives a
		// fill pen.
		seed.element.hatch.fillPen = { 4, 9 };
		SetDefaults (seed.element);
	}
	const json red = { { "red", 1.0 }, { "green", 0.0 }, { "blue", 0.0 } };
	// Starting from 3, fillPenIndex alone clears 2 and leaves 1. With foregroundColor also given
	// the colour wins and 2 stays, while fillBackgroundPenIndex clears 1. A fill alone turns the
	// kind from 1 to 0; with a building material beside it the kind is 1.
	const struct {
		json   fields;
		UInt32 flags;
		Int32  fillKind;
	} cases[] = {
		{ { { "fillPenIndex", 2 } }, 1, 1 },
		{ { { "fillPenIndex", 2 }, { "foregroundColor", red }, { "fillBackgroundPenIndex", 3 } }, 2, 1 },
		{ { { "fillId", GuidId (DraftingTestFill) } }, 3, 0 },
		{ { { "buildingMaterialId", GuidId (DraftingTestMaterial) } }, 3, 1 },
		{ { { "fillId", GuidId (DraftingTestFill) }, { "buildingMaterialId", GuidId (DraftingTestMaterial) } }, 3, 1 },
	};
	for (const auto& c : cases) {
		DraftingDefaults defaults (API_HatchID);
		json item = { { "coordinates", { P2 (0, 0), P2 (4, 0), P2 (4, 3) } },
					  { "holes", { { { "polygonOutline", { P2 (1, 1), P2 (2, 1), P2 (2, 2) } } } } } };
		item.update (c.fields);
		GS::Optional<GS::ObjectState> error;
		Fill<CreateHatchesCommand> (item, defaults, error);
		ASSERT_FALSE (error.HasValue ()) << ErrorJson (error);
		const API_HatchType& hatch = defaults.element.hatch;
		EXPECT_EQ (hatch.hatchFlags, c.flags) << item.dump ();
		EXPECT_EQ (hatch.fillKind, c.fillKind) << item.dump ();
		EXPECT_EQ (hatch.poly.nCoords, 8) << item.dump ();	// 3 + 1 and 3 + 1, each closed on its first point
		EXPECT_EQ (hatch.poly.nSubPolys, 2) << item.dump ();
		if (c.fields.contains ("fillPenIndex")) {
			EXPECT_EQ (hatch.fillPen.colorOverridePenIndex, 0) << item.dump ();
		}
		if (c.fields.contains ("foregroundColor")) {
			EXPECT_DOUBLE_EQ (hatch.foregroundRGB.f_red, 1.0);
		}
		if (c.fields.contains ("fillId")) {
			// The guid in the item has to arrive as the index that SetUp was given for it.
			EXPECT_EQ (hatch.fillInd, fill);
		}
		if (c.fields.contains ("buildingMaterialId")) {
			EXPECT_EQ (hatch.buildingMaterial, material);
		}
	}
}

}
