// Wall and beam creation: the records one item fills from the tool defaults, the wall structure
// and detail readers, the refusals (range, attribute references, structure), and a full CreateWalls run.
#include "Commands/Element/Creation/CreationCommands.hpp"
#include "Commands/Element/Common/WallDetails.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIDefaults.hpp"
#include "Converters/Stories.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DirectExecution.hpp"
#include "TestJson.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace TestJson;

// Fixed ids for the attributes that SetUp registers. Items name an attribute by its id, while the
// filled records hold its index, so the tests need both.
const API_Guid WallTestLineType = APIGuidFromString ("6a1e0000-0000-4000-8000-0000000000a1");
const API_Guid WallTestSurface = APIGuidFromString ("6a1e0000-0000-4000-8000-0000000000a2");
const API_Guid WallTestProfile = APIGuidFromString ("6a1e0000-0000-4000-8000-0000000000a3");
const API_Guid WallTestMaterial = APIGuidFromString ("6a1e0000-0000-4000-8000-0000000000a4");

// Goes through JSON text, so an item reaches the command as parsed input would. EXPECT does not
// stop the test: after a failed parse the object is still returned.
GS::ObjectState WallTestObject (const json& value)
{
	GS::ObjectState object;
	EXPECT_TRUE (GS::ObjectStateFromJSON (value.dump (), object)) << value.dump ();
	return object;
}

// The way back, used for errors. Comparing parsed json makes the order of the fields irrelevant.
json WallTestJson (const GS::ObjectState& object)
{
	return json::parse (GS::ObjectStateToJSON (object));
}

json Point (double x, double y)
{
	return { { "x", x }, { "y", y } };
}

// A valid 5 m item along the x axis. The update replaces top-level keys as a whole, so extra can
// move an end point, but a nested object given there is not merged with an existing one.
json WallItem (json extra = json::object ())
{
	json item = { { "begCoordinate", Point (0, 0) }, { "endCoordinate", Point (5, 0) } };
	item.update (extra);
	return item;
}

// The record and memo the pipeline hands over: the tool defaults of the type.
struct DefaultsOf {
	// The type has to be in the header before the call, since ACAPI_Element_GetDefaults reads from
	// it which tool is meant.
	explicit DefaultsOf (API_ElemTypeID type)
	{
		element.header.type = API_ElemType (type);
		EXPECT_EQ (ACAPI_Element_GetDefaults (&element, &memo), NoError);
	}
	// The memo's handles are allocated by the API and have to be given back through it, whichever
	// way the test leaves the scope.
	~DefaultsOf () { ACAPI_DisposeElemMemoHdls (&memo); }
	// A copy would hold the same memo handles and dispose of them a second time, so copying is
	// ruled out.
	DefaultsOf (const DefaultsOf&) = delete;
	DefaultsOf& operator= (const DefaultsOf&) = delete;

	API_Element     element {};
	API_ElementMemo memo {};
};

class WallBeamCreationTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// The expected values further down rest on this level: a z of 7.0 lies 1.0 above story 2.
		// Story 1 is at 3.0, as a z of 3.5 gives level 0.5 there.
		acstub::SetStory (2, 6.0, "Second Floor");
		// The returned index is kept for comparison with the records; the id passed last is what
		// the items refer to.
		lineType = acstub::AddAttribute (API_LinetypeID, "Wall Test Dashed", nullptr, 0, WallTestLineType);
		surface = acstub::AddAttribute (API_MaterialID, "Wall Test Brick", nullptr, 0, WallTestSurface);
		profile = acstub::AddAttribute (API_ProfileID, "Wall Test I-Beam", nullptr, 0, WallTestProfile);
		material = acstub::AddAttribute (API_BuildingMaterialID, "Wall Test Timber", nullptr, 0, WallTestMaterial);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// The wall one item makes of the Wall defaults, or the item's error.
	GS::Optional<GS::ObjectState> FillWall (const json& item, API_Element& wall, const StoryMap* stories = nullptr)
	{
		// Defaults are fetched anew on each call, so no field of an earlier item carries over. The
		// memo is gone when this function returns, and only the plain fields of the record may be
		// used afterwards.
		DefaultsOf defaults (API_WallID);
		// Runs just the step that fills the record; no element is created. A null stories pointer
		// means the project's stories, while an empty map is passed on as it is.
		GS::Optional<GS::ObjectState> error =
			CreateWallsCommand ().SetTypeSpecificParameters (defaults.element, defaults.memo, stories ? *stories : GetStories (), WallTestObject (item));
		// The record is copied out even after an error and may then be partly filled, so callers
		// check the error first.
		wall = defaults.element;
		return error;
	}

	GS::Optional<GS::ObjectState> FillBeam (const json& item, API_Element& beam, std::vector<API_BeamSegmentType>* segments = nullptr)
	{
		// Works as FillWall does, but takes the stories from the project in each case.
		DefaultsOf defaults (API_BeamID);
		GS::Optional<GS::ObjectState> error =
			CreateBeamsCommand ().SetTypeSpecificParameters (defaults.element, defaults.memo, GetStories (), WallTestObject (item));
		beam = defaults.element;
		// The segments belong to the memo that is disposed of on return, so they are copied here.
		// Their number comes from the size of the block: two segments take 2 * sizeof
		// (API_BeamSegmentType) bytes, and the division gives 2. Without a segment block the
		// caller's vector stays as it was.
		if (segments != nullptr && defaults.memo.beamSegments != nullptr)
			segments->assign (defaults.memo.beamSegments, defaults.memo.beamSegments + BMGetPtrSize (reinterpret_cast<GSConstPtr> (defaults.memo.beamSegments)) / sizeof (API_BeamSegmentType));
		return error;
	}

	// Indices that SetUp fills before each test, after the reset has dropped the previous project.
	API_AttributeIndex lineType, surface, profile, material;
};

TEST_F (WallBeamCreationTest, StraightAndCurvedWallsTakeTheirGeometry)
{
	API_Element wall {};
	// A value in the result is a refusal, so ASSERT_FALSE is the check for success.
	ASSERT_FALSE (FillWall (WallItem ({ { "height", 2.5 }, { "thickness", 0.25 }, { "offset", 0.1 }, { "referenceLineLocation", "Center" },
										{ "arcAngle", 0.75 }, { "contourLineTypeId", Id (Text (WallTestLineType)) } }), wall).HasValue ());
	// A curved wall is no type of its own: it stays APIWtyp_Normal, and the arc is carried by
	// angle alone.
	EXPECT_EQ (wall.wall.type, APIWtyp_Normal);
	EXPECT_DOUBLE_EQ (wall.wall.endC.x, 5.0);
	EXPECT_DOUBLE_EQ (wall.wall.angle, 0.75);
	EXPECT_DOUBLE_EQ (wall.wall.height, 2.5);
	EXPECT_DOUBLE_EQ (wall.wall.thickness, 0.25);
	EXPECT_DOUBLE_EQ (wall.wall.offset, 0.1);
	EXPECT_EQ (wall.wall.referenceLineLocation, APIWallRefLine_Center);
	// The item gave an id; the record has to hold the index that belongs to it.
	EXPECT_EQ (wall.wall.contLtype, lineType);
}

TEST_F (WallBeamCreationTest, HeightUnlinksTheTopEvenWhenTheDefaultsLinkIt)
{
	// The record and its memo are read first so that the whole default can be written back with a
	// single field changed.
	API_Element defaults = acstub::GetToolDefault (API_ElemType (API_WallID));
	acstub::ElementMemoData memo;
	acstub::GetToolDefault (API_ElemType (API_WallID), &memo);
	defaults.wall.relativeTopStory = 1;
	acstub::SetToolDefault (defaults, memo);

	API_Element wall {};
	// With no height in the item the link from the defaults passes through unchanged, which shows
	// that the 0 below is the work of the height field.
	ASSERT_FALSE (FillWall (WallItem (), wall).HasValue ());
	EXPECT_EQ (wall.wall.relativeTopStory, 1);
	// A linked top takes the wall's height from the story above, so a height of 2.0 counts only
	// once the link is 0.
	ASSERT_FALSE (FillWall (WallItem ({ { "height", 2.0 } }), wall).HasValue ());
	EXPECT_EQ (wall.wall.relativeTopStory, 0);
}

TEST_F (WallBeamCreationTest, WallStoryComesFromFloorIndexOrFromZ)
{
	// An empty map stands for a project without stories. A null pointer would not do, as FillWall
	// then fetches the project's own.
	const StoryMap none;
	const struct {
		json            fields;
		// Null for the project's stories.
		const StoryMap* stories;
		short           story;
		double          bottomOffset;
	} cases[] = {
		{ { { "floorIndex", 2 }, { "zCoordinate", 0.5 } }, nullptr, 2, 0.5 },
		{ { { "floorIndex", 9 }, { "zCoordinate", 0.5 } }, nullptr, 9, 0.5 },	// not checked against the stories
		{ { { "zCoordinate", 7.0 } }, nullptr, 2, 1.0 },
		{ { { "zCoordinate", -1.5 } }, nullptr, 0, -1.5 },
		{ { { "zCoordinate", 4.0 } }, &none, 0, 4.0 },
	};
	// With a floorIndex the z is taken as the offset from that story, so 0.5 stays 0.5. Without
	// one the story is found from z: 7.0 gives story 2 and 7.0 - 6.0 = 1.0, and -1.5 falls to
	// story 0 with a negative offset. With no stories to search, the wall goes to story 0 and z is
	// kept whole.
	for (const auto& c : cases) {
		API_Element wall {};
		ASSERT_FALSE (FillWall (WallItem (c.fields), wall, c.stories).HasValue ()) << c.fields.dump ();
		EXPECT_EQ (wall.header.floorInd, c.story) << c.fields.dump ();
		EXPECT_DOUBLE_EQ (wall.wall.bottomOffset, c.bottomOffset) << c.fields.dump ();
	}
}

TEST_F (WallBeamCreationTest, WallItemsThatCannotStandAreRefused)
{
	const std::string unknown = Text (UnknownGuid);
	// The distance of 0.0005 shows that end points count as identical within a tolerance. 32768
	// and -32769 lie one step outside the range of a short. The contour line case passes the id of
	// an existing surface, so an id must be of the right kind as well as known.
	const struct {
		json        item;
		std::string message;
	} cases[] = {
		{ { { "endCoordinate", Point (1, 0) } }, "Missing required 'begCoordinate' parameter." },
		{ { { "begCoordinate", Point (1, 0) } }, "Missing required 'endCoordinate' parameter." },
		{ { { "begCoordinate", Point (0, 0) }, { "endCoordinate", Point (0.0005, 0) } }, "Zero-length wall: 'begCoordinate' and 'endCoordinate' are identical." },
		{ WallItem ({ { "floorIndex", 40000 } }), "The value of 'floorIndex' is out of range." },
		{ WallItem ({ { "contourPen", 70000 } }), "The value of 'contourPen' is out of range." },
		{ WallItem ({ { "relativeTopStory", -40000.5 } }), "The value of 'relativeTopStory' is out of range." },
		{ WallItem ({ { "linkToSettings", { { "homeStoryDifference", 32768 } } } }), "The value of 'homeStoryDifference' is out of range." },
		{ WallItem ({ { "cutFillPen", { { "overridden", true }, { "penIndex", 99999 } } } }), "The value of 'cutFillPen' is out of range." },
		{ WallItem ({ { "visibility", { { "showRelBelow", -32769 } } } }), "The value of 'showRelBelow' is out of range." },
		{ WallItem ({ { "belowViewLineTypeId", Id (unknown) } }), "Invalid attribute reference in 'belowViewLineTypeId'." },
		{ WallItem ({ { "contourLineTypeId", Id (Text (WallTestSurface)) } }), "Invalid attribute reference in 'contourLineTypeId'." },
		{ WallItem ({ { "oppositeMaterial", { { "overridden", true }, { "attributeId", Id (unknown) } } } }), "Invalid attribute reference in 'oppositeMaterial'." },
		{ WallItem ({ { "profileId", Id (unknown) } }), "Invalid attribute reference in 'profileId'." },
		{ WallItem ({ { "profileId", Id (Text (WallTestProfile)) }, { "buildingMaterialId", Id (Text (WallTestMaterial)) } }),
		  "Only one of 'buildingMaterialId', 'compositeId' or 'profileId' may be provided at a time." },
		{ WallItem ({ { "structureType", "Basic" }, { "profileId", Id (Text (WallTestProfile)) } }),
		  "'structureType=Basic' cannot be combined with 'compositeId' or 'profileId'." },
	};
	for (const auto& c : cases) {
		API_Element wall {};
		const GS::Optional<GS::ObjectState> error = FillWall (c.item, wall);
		// Has to stop the test here, since the next line reads the error out of the optional.
		ASSERT_TRUE (error.HasValue ()) << c.item.dump ();
		// Compares the whole answer, so the code, the text and the absence of further fields are
		// all checked.
		EXPECT_EQ (WallTestJson (*error), ErrorAnswer (BadParameters, c.message)) << c.item.dump ();
	}
}

TEST_F (WallBeamCreationTest, WallStructureSettlesGeometryAndSection)
{
	API_Element wall {};
	wall.header.type = API_ElemType (API_WallID);
	// The wall starts as a polygon with both a profile and a composite, so that the switch to
	// Basic has something to clear in each field.
	wall.wall.type = APIWtyp_Poly;
	wall.wall.profileType = APISect_Poly;
	wall.wall.modelElemStructureType = API_ProfileStructure;
	wall.wall.profileAttr = profile;
	wall.wall.composite = API_AttributeIndex (1);

	// The tests work on copies and keep wall as the common start. The mask marks the fields that
	// were written, which is how a change of an existing element knows what to store.
	API_Element basic = wall, mask {};
	bool changed = false;
	// Basic has to undo the whole profile setup, not just the structure type: the geometry and
	// section return to Normal and both references go to 0.
	ASSERT_FALSE (ApplyWallStructure (basic, &mask, WallTestObject ({ { "structureType", "Basic" } }), changed).HasValue ());
	EXPECT_TRUE (changed);
	EXPECT_EQ (basic.wall.modelElemStructureType, API_BasicStructure);
	EXPECT_EQ (basic.wall.type, APIWtyp_Normal);
	EXPECT_EQ (basic.wall.profileType, APISect_Normal);
	EXPECT_EQ (basic.wall.profileAttr, API_AttributeIndex (0));
	EXPECT_EQ (basic.wall.composite, API_AttributeIndex (0));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_WallType, type));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_WallType, profileAttr));
	// A bit set for an untouched field would make a later change overwrite it, so the height must
	// stay unmarked.
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_WallType, height));

	// A profile without an id keeps the profile the wall has.
	API_Element profiled = wall;
	// Only the section type is put out of step, so the Poly found below must come from the
	// structure choice.
	profiled.wall.profileType = APISect_Normal;
	// A null mask is accepted; the fields are written just the same.
	ASSERT_FALSE (ApplyWallStructure (profiled, nullptr, WallTestObject ({ { "structureType", "Profile" } }), changed).HasValue ());
	EXPECT_EQ (profiled.wall.profileType, APISect_Poly);
	EXPECT_EQ (profiled.wall.profileAttr, profile);

	// No choice, no change, and the flag stays as it was.
	API_Element untouched = wall;
	bool flag = false;
	// A height is no structure choice, so the polygon wall passes through as it is.
	ASSERT_FALSE (ApplyWallStructure (untouched, nullptr, WallTestObject ({ { "height", 3.0 } }), flag).HasValue ());
	EXPECT_FALSE (flag);
	EXPECT_EQ (untouched.wall.type, APIWtyp_Poly);
}

TEST_F (WallBeamCreationTest, WallDetailsReportWhetherAFieldWasGiven)
{
	API_Element wall {}, mask {};
	wall.wall.type = APIWtyp_Normal;
	// Starts as true so that the visibility part below can show it being switched off.
	wall.wall.isAutoOnStoryVisibility = true;
	// Starts as Inside so that the fallback to Outside is visible as a change.
	wall.wall.referenceLineLocation = APIWallRefLine_Inside;

	// Names that are not recognised count as not given: nothing is written, and fieldGiven stays
	// false even though both keys are present.
	EXPECT_FALSE (ApplyWallDetails (wall, mask, WallTestObject ({ { "geometryType", "Round" }, { "profileType", "Bent" } })).fieldGiven);
	EXPECT_EQ (wall.wall.type, APIWtyp_Normal);

	// An empty object is enough to count as given, and the mask then covers linkToSettings as a
	// whole.
	WallDetailsResult link = ApplyWallDetails (wall, mask, WallTestObject ({ { "linkToSettings", json::object () } }));
	EXPECT_TRUE (link.fieldGiven);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_WallType, linkToSettings));

	// An unknown location falls back to Outside here, unlike in the creation's own read.
	ApplyWallDetails (wall, mask, WallTestObject ({ { "referenceLineLocation", "Middle" }, { "relativeTopStory", -2.7 }, { "geometryType", "Trapezoid" } }));
	EXPECT_EQ (wall.wall.referenceLineLocation, APIWallRefLine_Outside);
	// The fraction is cut towards zero: -2.7 becomes -2, where rounding would give -3.
	EXPECT_EQ (wall.wall.relativeTopStory, -2);
	EXPECT_EQ (wall.wall.type, APIWtyp_Trapez);

	const json visibility = { { "showOnHome", true }, { "showRelAbove", 1 } };
	// The explicit flag stands against the visibility given in the same item.
	ApplyWallDetails (wall, mask, WallTestObject ({ { "visibility", visibility }, { "isAutoOnStoryVisibility", true } }));
	EXPECT_TRUE (wall.wall.isAutoOnStoryVisibility);
	// The same visibility without the flag switches the automatic mode off, since settings given
	// by hand would otherwise be ruled by the stories.
	ApplyWallDetails (wall, mask, WallTestObject ({ { "visibility", visibility } }));
	EXPECT_FALSE (wall.wall.isAutoOnStoryVisibility);
	EXPECT_EQ (wall.wall.visibility.showRelAbove, 1);

	ApplyWallDetails (wall, mask, WallTestObject ({ { "sideMaterial", { { "overridden", true }, { "attributeId", Id (Text (WallTestSurface)) } } },
													{ "displayOption", "CutAll" }, { "viewDepthLimitation", "EntireElement" } }));
	// An overridden material is an optional index, so it must be known to hold a value before Get.
	ASSERT_TRUE (wall.wall.sidMat.HasValue ());
	EXPECT_EQ (wall.wall.sidMat.Get (), surface);
	EXPECT_EQ (wall.wall.displayOption, API_CutAll);
	EXPECT_EQ (wall.wall.viewDepthLimitation, API_EntireElement);
}

TEST_F (WallBeamCreationTest, BeamShapeSlantAndStory)
{
	const struct {
		json                fields;
		bool                slanted;
		API_BeamShapeTypeID shape;
	} cases[] = {
		{ { { "slantAngle", 0.3 } }, true, API_StraightBeam },
		{ { { "slantAngle", 0.3 }, { "isSlanted", false } }, false, API_StraightBeam },
		{ { { "arcAngle", 0.5 } }, false, API_HorizontallyCurvedBeam },
		{ { { "arcAngle", 0.5 }, { "verticalCurveHeight", 0.2 } }, false, API_VerticallyCurvedBeam },
		{ { { "arcAngle", 0.0 }, { "verticalCurveHeight", 0.0 } }, false, API_StraightBeam },
	};
	// A slantAngle alone makes the beam slanted, but an explicit isSlanted wins over it. A
	// vertical curve wins over a horizontal one, and zero for both leaves the beam straight.
	for (const auto& c : cases) {
		// No case gives a floorIndex, so z picks the story: 3.5 lies 0.5 above story 1, hence
		// floor 1 and level 0.5 each time.
		json item = WallItem ({ { "zCoordinate", 3.5 } });
		item.update (c.fields);
		API_Element beam {};
		ASSERT_FALSE (FillBeam (item, beam).HasValue ()) << item.dump ();
		EXPECT_EQ (beam.beam.isSlanted, c.slanted) << item.dump ();
		EXPECT_EQ (beam.beam.beamShape, c.shape) << item.dump ();
		EXPECT_EQ (beam.header.floorInd, 1);
		EXPECT_DOUBLE_EQ (beam.beam.level, 0.5);
	}
	API_Element beam {};
	ASSERT_FALSE (FillBeam (WallItem ({ { "zCoordinate", 1.0 }, { "slantAngle", 0.3 }, { "isSlanted", false }, { "arcAngle", 0.5 },
										{ "verticalCurveHeight", 0.2 }, { "anchorPoint", "TopLeft" }, { "floorIndex", 2 } }), beam).HasValue ());
	// The angle is stored although isSlanted is false, and the curve angle although the vertical
	// curve decides the shape. Values that have no effect are kept, not dropped.
	EXPECT_DOUBLE_EQ (beam.beam.slantAngle, 0.3);
	EXPECT_DOUBLE_EQ (beam.beam.curveAngle, 0.5);
	EXPECT_EQ (beam.beam.anchorPoint, static_cast<API_AnchorID> (0));
	EXPECT_EQ (beam.header.floorInd, 2);
	// For a beam z stays absolute even beside a floorIndex: 1.0 - 6.0 = -5.0 from story 2. A wall
	// takes the same pair of fields as story and offset.
	EXPECT_DOUBLE_EQ (beam.beam.level, -5.0);
}

TEST_F (WallBeamCreationTest, BeamCrossSectionGoesIntoEverySegment)
{
	API_Element defaults = acstub::GetToolDefault (API_ElemType (API_BeamID));
	acstub::ElementMemoData memo;
	acstub::GetToolDefault (API_ElemType (API_BeamID), &memo);
	// The next line copies the first segment, which needs one to be there.
	ASSERT_TRUE (memo.beamSegments.has_value () && !memo.beamSegments->empty ());
	// A second segment with its own height tells a change made in each segment from the first
	// segment being copied over the others.
	memo.beamSegments->push_back (memo.beamSegments->front ());
	(*memo.beamSegments)[1].assemblySegmentData.nominalHeight = 0.7;
	acstub::SetToolDefault (defaults, memo);

	API_Element beam {};
	std::vector<API_BeamSegmentType> segments;
	ASSERT_FALSE (FillBeam (WallItem ({ { "zCoordinate", 0.0 }, { "width", 0.45 } }), beam, &segments).HasValue ());
	ASSERT_EQ (segments.size (), 2u);
	// The width must arrive in both segments, while height and structure type are compared with
	// the segment each one came from, so 0.7 has to survive in the second.
	for (size_t i = 0; i < 2; ++i) {
		EXPECT_DOUBLE_EQ (segments[i].assemblySegmentData.nominalWidth, 0.45);
		EXPECT_DOUBLE_EQ (segments[i].assemblySegmentData.nominalHeight, (*memo.beamSegments)[i].assemblySegmentData.nominalHeight);
		EXPECT_EQ (segments[i].assemblySegmentData.modelElemStructureType, (*memo.beamSegments)[i].assemblySegmentData.modelElemStructureType);
	}

	// The profile wins over the building material and over a circular section.
	ASSERT_FALSE (FillBeam (WallItem ({ { "zCoordinate", 0.0 }, { "circleBased", true }, { "profileId", Id (Text (WallTestProfile)) },
										{ "buildingMaterialId", Id (Text (WallTestMaterial)) } }), beam, &segments).HasValue ());
	// A wall item with both a profile and a building material is refused; a beam item settles the
	// same clash by precedence.
	for (const API_BeamSegmentType& segment : segments) {
		EXPECT_EQ (segment.assemblySegmentData.modelElemStructureType, API_ProfileStructure);
		EXPECT_EQ (segment.assemblySegmentData.profileAttr, profile);
		EXPECT_FALSE (segment.assemblySegmentData.circleBased);
	}
	// The beam starts from the defaults again, so the profile of the call before has no part in
	// this result.
	ASSERT_FALSE (FillBeam (WallItem ({ { "zCoordinate", 0.0 }, { "buildingMaterialId", Id (Text (WallTestMaterial)) } }), beam, &segments).HasValue ());
	EXPECT_EQ (segments[1].assemblySegmentData.modelElemStructureType, API_BasicStructure);
	EXPECT_EQ (segments[1].assemblySegmentData.buildingMaterial, material);
}

TEST_F (WallBeamCreationTest, BeamItemsThatCannotStandAreRefused)
{
	const std::string unknown = Text (UnknownGuid);
	const struct {
		json        item;
		std::string message;
	} cases[] = {
		{ { { "endCoordinate", Point (1, 0) }, { "zCoordinate", 0.0 } }, "Missing required 'begCoordinate' parameter." },
		{ { { "begCoordinate", Point (1, 0) }, { "zCoordinate", 0.0 } }, "Missing required 'endCoordinate' parameter." },
		{ WallItem ({ { "zCoordinate", 0.0 }, { "floorIndex", -40000 } }), "The value of 'floorIndex' is out of range." },
		{ WallItem ({ { "zCoordinate", 0.0 }, { "profileId", Id (unknown) } }), "Invalid attribute reference in 'profileId'." },
		{ WallItem ({ { "zCoordinate", 0.0 }, { "buildingMaterialId", Id (Text (WallTestProfile)) } }), "Invalid attribute reference in 'buildingMaterialId'." },
	};
	// The last case gives a profile's id as the building material: the attribute exists, but is of
	// another kind. The floorIndex is refused even though z alone could have picked a story.
	for (const auto& c : cases) {
		API_Element beam {};
		const GS::Optional<GS::ObjectState> error = FillBeam (c.item, beam);
		ASSERT_TRUE (error.HasValue ()) << c.item.dump ();
		EXPECT_EQ (WallTestJson (*error), ErrorAnswer (BadParameters, c.message)) << c.item.dump ();
	}
	// Two equal points make a beam all the same.
	API_Element beam {};
	EXPECT_FALSE (FillBeam ({ { "begCoordinate", Point (1, 1) }, { "endCoordinate", Point (1, 1) }, { "zCoordinate", 0.0 } }, beam).HasValue ());
}

TEST_F (WallBeamCreationTest, CreateWallsAnswersInPlaceAndLeavesTheDefaults)
{
	acstub::FavoriteSpec favorite;
	favorite.name = "Exterior Wall 300";
	// Takes the defaults and their memo as the base, so the favorite differs from them only in the
	// two fields changed below.
	favorite.element = acstub::GetToolDefault (API_ElemType (API_WallID), &favorite.memo);
	const double defaultHeight = favorite.element.wall.height;
	favorite.element.wall.thickness = 0.3;
	favorite.element.wall.height = defaultHeight + 0.3;
	acstub::AddFavorite (favorite);
	// Taken before the command runs; it is the state the command has to leave behind.
	const std::string defaultsBefore = acstub::ToolDefaultsText ("Wall");

	// Four items in one call: plain, refused, from a favorite, and plain again. The order matters,
	// as the last item shows what the favorite left behind.
	const json answer = ExecuteDirectly<CreateWallsCommand> ({ { "wallsData", {
		WallItem ({ { "thickness", 0.2 }, { "height", 2.8 } }),
		WallItem ({ { "endCoordinate", Point (0, 0) } }),
		{ { "begCoordinate", Point (0, 2) }, { "endCoordinate", Point (4, 2) }, { "favoriteName", "Exterior Wall 300" } },
		WallItem ({ { "arcAngle", 1.0 } }),
	} } });
	// One answer for each item: the refused wall keeps its place, so an index in the answer is the
	// index of the item.
	ASSERT_EQ (answer["elements"].size (), 4u) << answer.dump ();
	EXPECT_EQ (answer["elements"][1], ErrorAnswer (BadParameters, "Zero-length wall: 'begCoordinate' and 'endCoordinate' are identical."));

	std::vector<API_Element> walls;
	// The refused item is skipped, so positions shift: walls[1] is item 2, the one with the
	// favorite, and walls[2] is item 3.
	for (size_t i : { 0u, 2u, 3u }) {
		ASSERT_TRUE (answer["elements"][i].contains ("elementId")) << answer.dump ();
		API_Element wall {};
		// Reads the wall back from the project by the id in the answer, so the id is checked along
		// with the stored values.
		ASSERT_TRUE (acstub::GetStoredElement (APIGuidFromString (answer["elements"][i]["elementId"]["guid"].get<std::string> ().c_str ()), wall));
		walls.push_back (wall);
	}
	EXPECT_DOUBLE_EQ (walls[0].wall.thickness, 0.2);
	EXPECT_DOUBLE_EQ (walls[1].wall.thickness, 0.3);
	EXPECT_DOUBLE_EQ (walls[1].wall.height, defaultHeight + 0.3);
	EXPECT_DOUBLE_EQ (walls[2].wall.angle, 1.0);
	// After the favorite's item the next one is made from the defaults saved before the step.
	EXPECT_DOUBLE_EQ (walls[2].wall.height, defaultHeight);
	// The favorite's settings must not linger in the Wall tool. Comparing the full text catches a
	// change in fields that are not checked one by one.
	EXPECT_EQ (acstub::ToolDefaultsText ("Wall"), defaultsBefore);
	// An empty list has no back, so the test has to stop here in that case.
	ASSERT_FALSE (acstub::GetUndoSteps ().empty ());
	EXPECT_EQ (acstub::GetUndoSteps ().back ().title, "Create Wall");
}

}
