// The 3D styles and the Document from 3D defaults in the stand-in: what the changing calls refuse,
// a change that Archicad does not take, and the records' way through the project file.
#include "ACAPI/API3DStyles.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIUndo.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Drives the 3D style and Document from 3D calls through refusals, through changes reported as
// done but not made, and through saving and reopening. Named builds a blank record that carries
// just a name, which is how a style is looked up; an empty name asks for the current style. InStep
// supplies the undoable step that the changing calls demand and passes their error code on. Each
// test works on the sample project, opened anew, so the style names and counts expected here are
// those of the sample.
class View3DStylesTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override { acstub::ResetStandIn (); }
};

API_3DStyle Named (const std::u16string& name)
{
	API_3DStyle style {};
	// copy writes no terminating null; the zeroed record supplies it. The name must therefore be
	// shorter than the array.
	name.copy (style.name, name.size ());
	return style;
}

GSErrCode InStep (const std::function<GSErrCode ()>& change)
{
	return ACAPI_CallUndoableCommand ("Test", change);
}

TEST_F (View3DStylesTest, ChangingCallsRefuseWhatArchicadRefuses)
{
	API_3DStyle shaded = Named (u"");
	// The call fills in the name as well, so the blank record comes back as a full copy of the
	// current style, ready to be edited.
	ASSERT_EQ (ACAPI_View_Get3DStyle (&shaded), NoError);
	EXPECT_EQ (std::u16string (shaded.name), u"Shaded");

	API_3DStyle copy = Named (u"Copy");
	// Both records are acceptable in themselves, which leaves the missing step as the reason for
	// the refusal.
	EXPECT_EQ (ACAPI_View_Create3DStyle (&copy), APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (ACAPI_View_Change3DStyle (&shaded), APIERR_NEEDSUNDOSCOPE);

	// NoError in a column means that this call is not made for the row, not that it is expected to
	// succeed. The loop skips it, so the rows leave the project unchanged.
	struct Case {
		const char* what;
		API_3DStyle style;
		GSErrCode   create;
		GSErrCode   change;
	};
	API_3DStyle badModel = shaded;
	// The copy still bears the name Shaded, which is in use. Creating it must nevertheless report
	// APIERR_BADPARS, so the bad model type takes precedence over the name.
	badModel.model3D = static_cast<API_3DModelTypeID> (7);
	const Case cases[] = {
		{ "an empty name", Named (u""), APIERR_BADNAME, APIERR_BADNAME },
		{ "a name in use, in other letters", Named (u"HIDDEN line"), APIERR_NAMEALREADYUSED, NoError },
		{ "a model type that is none", badModel, APIERR_BADPARS, APIERR_BADPARS },
		{ "a name no style has", Named (u"Nowhere"), NoError, APIERR_BADNAME },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.what);
		if (c.create != NoError) {
			EXPECT_EQ (InStep ([&] { return ACAPI_View_Create3DStyle (&c.style); }), c.create);
		}
		if (c.change != NoError) {
			EXPECT_EQ (InStep ([&] { return ACAPI_View_Change3DStyle (&c.style); }), c.change);
		}
	}
	// A change through another spelling keeps the stored name.
	API_3DStyle hidden = Named (u"HIDDEN line");
	hidden.model3D = API_WireframeModel;
	ASSERT_EQ (InStep ([&] { return ACAPI_View_Change3DStyle (&hidden); }), NoError);
	// A third spelling finds the same style, as names are compared without regard to case. The
	// stored name comes back with its original capitals, while the model type is the changed one.
	API_3DStyle read = Named (u"hidden line");
	ASSERT_EQ (ACAPI_View_Get3DStyle (&read), NoError);
	EXPECT_EQ (std::u16string (read.name), u"Hidden Line");
	EXPECT_EQ (read.model3D, API_WireframeModel);
	EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
}

TEST_F (View3DStylesTest, AChangeWithoutEffectChangesNothing)
{
	// The last argument makes the fault one without effect: the call returns NoError but stores
	// nothing. Only reading back can tell, and here the new name is not found.
	acstub::InjectFault ("ACAPI_View_Create3DStyle", NoError, acstub::FaultMode::Next, 1, {}, true);
	API_3DStyle copy = Named (u"Copy");
	EXPECT_EQ (InStep ([&] { return ACAPI_View_Create3DStyle (&copy); }), NoError);
	EXPECT_EQ (ACAPI_View_Get3DStyle (&copy), APIERR_BADNAME);

	acstub::InjectFault ("ACAPI_View_ChangeDocumentFrom3DDefaults", NoError, acstub::FaultMode::Next, 1, {}, true);
	API_DocumentFrom3DDefaults defaults {};
	ASSERT_EQ (ACAPI_View_GetDocumentFrom3DDefaults (&defaults), NoError);
	// Must differ from the stored 1, or the read at the end could not tell a lost change from one
	// that was made.
	defaults.cMater = 9;
	EXPECT_EQ (InStep ([&] { return ACAPI_View_ChangeDocumentFrom3DDefaults (&defaults); }), NoError);
	ASSERT_EQ (ACAPI_View_GetDocumentFrom3DDefaults (&defaults), NoError);
	EXPECT_EQ (defaults.cMater, 1);
}

TEST_F (View3DStylesTest, DocumentDefaultsRefuseWhatIsNoneOfItsKind)
{
	API_DocumentFrom3DDefaults defaults {};
	ASSERT_EQ (ACAPI_View_GetDocumentFrom3DDefaults (&defaults), NoError);
	EXPECT_EQ (ACAPI_View_ChangeDocumentFrom3DDefaults (&defaults), APIERR_NEEDSUNDOSCOPE);
	// The cast gives a value outside the enumeration. The step is present this time, so the
	// refusal comes from the value.
	defaults.boundaryDisplay = static_cast<API_DocumentFrom3DBoundaryID> (0);
	EXPECT_EQ (InStep ([&] { return ACAPI_View_ChangeDocumentFrom3DDefaults (&defaults); }), APIERR_BADPARS);
}

TEST_F (View3DStylesTest, TravelWithTheProjectFile)
{
	API_3DStyle night = Named (u"Night");
	night.model3D = API_ShadingModel;
	night.backGroundRGB = { 0.1, 0.1, 0.2 };
	// A negative percentage and, below, a fill index of 70000, which does not fit in 16 bits, show
	// that neither sign nor size is lost on the way through the file.
	night.castShadowPercent = -20;
	ASSERT_EQ (InStep ([&] { return ACAPI_View_Create3DStyle (&night); }), NoError);
	API_DocumentFrom3DDefaults defaults {};
	ASSERT_EQ (ACAPI_View_GetDocumentFrom3DDefaults (&defaults), NoError);
	defaults.attributeOptions.shadFill = 70000;
	defaults.intPlanConn = API_DocumentFrom3DDrawing;
	ASSERT_EQ (InStep ([&] { return ACAPI_View_ChangeDocumentFrom3DDefaults (&defaults); }), NoError);

	nlohmann::json file = nlohmann::json::parse (acstub::SaveProjectText ());
	// Creating a style does not make it current, so the file still names Shaded. Night is the
	// third style beside the two of the sample.
	ASSERT_EQ (file["styles3D"]["current"], "Shaded");
	ASSERT_EQ (file["styles3D"]["styles"].size (), 3u);
	// Written in lower case on purpose: the reader must find the style regardless of case and
	// report it under its stored name, Night.
	file["styles3D"]["current"] = "night";
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");

	API_3DStyle current = Named (u"");
	ASSERT_EQ (ACAPI_View_Get3DStyle (&current), NoError);
	EXPECT_EQ (std::u16string (current.name), u"Night");
	EXPECT_EQ (current.backGroundRGB.f_blue, 0.2);
	EXPECT_EQ (current.castShadowPercent, -20);
	API_DocumentFrom3DDefaults read {};
	ASSERT_EQ (ACAPI_View_GetDocumentFrom3DDefaults (&read), NoError);
	EXPECT_EQ (read.attributeOptions.shadFill, API_AttributeIndex (70000));
	EXPECT_EQ (read.intPlanConn, API_DocumentFrom3DDrawing);

	// A file that does not read keeps the open project.
	const std::pair<const char*, nlohmann::json> broken[] = {
		{ "a current style that is none", { { "current", "Nowhere" }, { "styles", file["styles3D"]["styles"] } } },
		{ "two styles of one name", { { "current", "Shaded" }, { "styles", { file["styles3D"]["styles"][0], file["styles3D"]["styles"][0] } } } },
	};
	// Each pair replaces the whole styles3D entry of an intact copy. The first keeps valid styles
	// and names a current one that is not among them; the second lists the same style twice.
	for (const auto& [what, styles] : broken) {
		nlohmann::json bad = file;
		bad["styles3D"] = styles;
		EXPECT_NE (acstub::OpenProjectText (bad.dump ()), "") << what;
	}
	nlohmann::json bad = file;
	bad["documentFrom3DDefaults"]["name"] = std::string (256, 'n');
	EXPECT_NE (acstub::OpenProjectText (bad.dump ()), "");
	// The name has to be blanked again before the read. With Night still in the record the call
	// would look up that style by name and not show which one is current.
	current = Named (u"");
	ASSERT_EQ (ACAPI_View_Get3DStyle (&current), NoError);
	EXPECT_EQ (std::u16string (current.name), u"Night");

	// A file from before the records were kept opens with a new project's.
	file.erase ("styles3D");
	file.erase ("documentFrom3DDefaults");
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");
	current = Named (u"");
	ASSERT_EQ (ACAPI_View_Get3DStyle (&current), NoError);
	EXPECT_EQ (std::u16string (current.name), u"Shaded");
	ASSERT_EQ (ACAPI_View_GetDocumentFrom3DDefaults (&read), NoError);
	// The open project had API_DocumentFrom3DDrawing here, so this value proves that a missing
	// entry resets the defaults and does not leave the former ones in place.
	EXPECT_EQ (read.intPlanConn, API_DocumentFrom3DOnline);
}

}
