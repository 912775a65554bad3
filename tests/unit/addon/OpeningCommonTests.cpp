// The extrusion parameters' parser and applier on the opening's value objects, and element id lists:
// what the JSON interface's input schema keeps out of the commands' cases (unknown anchor names,
// values of another JSON type) and the order in which a change is checked and applied.
#include "Commands/Element/Openings/OpeningCommon.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "GSRoot/ObjectStateJSON.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace ACAPI::Element;

const API_Guid SurfaceGuid = APIGuidFromString ("5A0F0001-0000-4000-8000-000000000001");
const API_Guid FillGuid    = APIGuidFromString ("F111F111-0000-4000-8000-000000000002");
constexpr Int32 SurfaceIndex = 4;

GS::ObjectState Parse (const std::string& json)
{
	GS::ObjectState object;
	EXPECT_TRUE (GS::ObjectStateFromJSON (json, object)) << json;
	return object;
}

class OpeningCommonTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ClearProject ();
		acstub::AddAttribute (API_MaterialID, "Plaster", nullptr, SurfaceIndex, SurfaceGuid);
		acstub::AddAttribute (API_FilltypeID, "Brick", nullptr, SurfaceIndex, FillGuid);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Parses and applies the change to a linked 0.9 by 0.9 rectangle anchored top left.
	struct Applied {
		std::optional<GS::UniString> message;
		int                          code = 0;
		OpeningExtrusionValues       values;
	};
	static Applied ParseAndApply (const std::string& json)
	{
		OpeningExtrusionValues start;
		start.linkedStatus = LinkedStatus::Linked;
		start.anchor = APIAnc_LT;
		ModifiableOpeningExtrusionParameters parameters (start);
		OpeningExtrusionParametersChange change;
		Applied applied;
		applied.message = GetOpeningExtrusionParametersChange (Parse (json), change);
		if (!applied.message.has_value ())
			applied.message = ApplyOpeningExtrusionParametersChange (parameters, change, applied.code);
		applied.values = parameters.GetValues ();
		return applied;
	}
};

}

TEST_F (OpeningCommonTest, ChangesAreReadAndAppliedInOrder)
{
	struct Case {
		const char* json;
		const char* message;	// nullptr: accepted
		int         code;
		Constraint  constraint;
		double      width;
		double      height;
		API_AnchorID anchor;
	};
	const Case cases[] = {
		{ R"({})", nullptr, 0, Constraint::Aligned, 0.9, 0.9, APIAnc_LT },
		{ R"({"anchor":"Nowhere"})", nullptr, 0, Constraint::Aligned, 0.9, 0.9, APIAnc_MM },
		{ R"({"anchor":"BottomRight"})", nullptr, 0, Constraint::Aligned, 0.9, 0.9, APIAnc_RB },
		{ R"({"constraint":3,"width":"wide","anchor":4,"linkedStatus":true})", nullptr, 0, Constraint::Aligned, 0.9, 0.9, APIAnc_LT },
		{ R"({"constraint":"Free","width":0.5,"height":0.4})", nullptr, 0, Constraint::Free, 0.4, 0.4, APIAnc_LT },
		{ R"({"height":0.4,"width":0.5,"linkedStatus":"NotLinked"})", nullptr, 0, Constraint::Aligned, 0.5, 0.4, APIAnc_LT },
		{ R"({"width":2})", nullptr, 0, Constraint::Aligned, 2.0, 2.0, APIAnc_LT },
		{ R"({"constraint":"free"})", "The 'constraint' has no value 'free'.", 0, Constraint::Aligned, 0.9, 0.9, APIAnc_LT },
		{ R"({"limitType":"Finite","linkedStatus":"linked"})", "The 'linkedStatus' has no value 'linked'.", 0, Constraint::Aligned, 0.9, 0.9, APIAnc_LT },
		{ R"({"constraint":"Nope","endSurfaceId":{"guid":"F111F111-0000-4000-8000-000000000002"}})",
		  "The 'endSurfaceId' is not a surface of the project.", 0, Constraint::Aligned, 0.9, 0.9, APIAnc_LT },
		// A refused width leaves the height and everything after it, but not what came before.
		{ R"({"constraint":"Free","linkedStatus":"NotLinked","width":0,"height":0.4,"anchor":"Center"})",
		  "Failed to set the width of the opening: The width of the opening must be greater than zero.", APIERR_BADPARS,
		  Constraint::Free, 0.9, 0.9, APIAnc_LT },
		// The anchor comes before the lengths, so it stays set when one of them is refused.
		{ R"({"anchorAltitude":1.5,"finiteBodyLength":-1,"anchor":"Center"})",
		  "Failed to set the finite body length of the opening: ", APIERR_BADPARS, Constraint::Aligned, 0.9, 0.9, APIAnc_MM },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.json);
		const Applied applied = ParseAndApply (c.json);
		if (c.message == nullptr) {
			EXPECT_FALSE (applied.message.has_value ()) << applied.message->ToUTF8 ();
		} else {
			ASSERT_TRUE (applied.message.has_value ());
			EXPECT_TRUE (applied.message->ToUTF8 ().starts_with (c.message)) << applied.message->ToUTF8 ();
		}
		EXPECT_EQ (applied.code, c.code);
		EXPECT_EQ (applied.values.constraint, c.constraint);
		EXPECT_DOUBLE_EQ (applied.values.width, c.width);
		EXPECT_DOUBLE_EQ (applied.values.height, c.height);
		EXPECT_EQ (applied.values.anchor, c.anchor);
	}
}

TEST_F (OpeningCommonTest, SurfaceIsSetWhateverTheFlag)
{
	const Applied applied = ParseAndApply (R"({"extrusionSurfaceId":{"guid":"5A0F0001-0000-4000-8000-000000000001"},"isEndSurfaceOverridden":true})");
	ASSERT_FALSE (applied.message.has_value ());
	EXPECT_FALSE (applied.values.extrusionSurfaceOverridden);
	EXPECT_EQ (applied.values.extrusionSurface, API_AttributeIndex (SurfaceIndex));
	EXPECT_TRUE (applied.values.endSurfaceOverridden);
	// Archicad keeps linked surfaces alike.
	EXPECT_EQ (applied.values.endSurface, API_AttributeIndex (SurfaceIndex));
}

TEST_F (OpeningCommonTest, SurfaceReferences)
{
	struct Case {
		const char* json;
		bool        refused;
		bool        set;
	};
	const Case cases[] = {
		{ R"({})", false, false },
		{ R"({"s":"5A0F0001-0000-4000-8000-000000000001"})", false, false },
		{ R"({"s":{"guid":"5A0F0001-0000-4000-8000-000000000001"}})", false, true },
		{ R"({"s":{"guid":"F111F111-0000-4000-8000-000000000002"}})", true, false },
		{ R"({"s":{"guid":"00000000-0000-0000-0000-000000000000"}})", true, false },
		{ R"({"s":{}})", true, false },
		{ R"({"s":{"guid":"DEADBEEF-0000-4000-8000-000000000003"}})", true, false },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.json);
		std::optional<API_AttributeIndex> index;
		const std::optional<GS::UniString> message = GetSurfaceIndex (Parse (c.json), "s", index);
		EXPECT_EQ (message.has_value (), c.refused);
		if (message.has_value ()) {
			EXPECT_EQ (message->ToUTF8 (), "The 's' is not a surface of the project.");
		}
		EXPECT_EQ (index.has_value (), c.set);
	}
}

TEST_F (OpeningCommonTest, ElementIdListsStopAtTheFirstItemThatIsNoObject)
{
	const GS::ObjectState object = Parse (R"({"ids":[{"elementId":{"guid":"5A0F0001-0000-4000-8000-000000000001"}},{},5,{"elementId":{"guid":"F111F111-0000-4000-8000-000000000002"}}]})");
	const std::vector<ACAPI::UniqueID> ids = GetUniqueIDsFromElementsArray (object, "ids");
	ASSERT_EQ (ids.size (), 2u);
	EXPECT_EQ (ids[0].GetAPIGuid (), SurfaceGuid);
	EXPECT_TRUE (IsNullGuid (ids[1].GetAPIGuid ()));
	EXPECT_EQ (ids[0].GetToken (), ACAPI_GetToken ());
	EXPECT_TRUE (GetUniqueIDsFromElementsArray (object, "absent").empty ());
}

TEST_F (OpeningCommonTest, WrittenObjectLeavesOutWhatArchicadDoesNotGive)
{
	OpeningExtrusionValues values;
	values.shapeType = ShapeType::Polygonal;
	values.constraint = static_cast<Constraint> (7);
	values.anchor = static_cast<API_AnchorID> (12);
	values.extrusionSurfaceOverridden = true;
	values.extrusionSurface = SurfaceIndex;
	values.endSurfaceOverridden = true;
	values.endSurface = 77;	// deleted since
	EXPECT_EQ (GS::ObjectStateToJSON (CreateOpeningExtrusionParametersObjectState (OpeningExtrusionParameters (values))),
			   R"({"limitType":"Infinite","shapeType":"Polygonal","anchor":"Center","anchorAltitude":0.0,"extrusionStartOffset":0.0,)"
			   R"("isExtrusionSurfaceOverridden":true,"extrusionSurfaceId":{"guid":"5A0F0001-0000-4000-8000-000000000001"},)"
			   R"("isEndSurfaceOverridden":true,"endSurfaceId":{"guid":"00000000-0000-0000-0000-000000000000"},"areOverriddenSurfacesLinked":true})");
}
