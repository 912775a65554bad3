// The Project Preferences pages in the stand-in: which pages there are, the undo scope and the
// Teamwork reservation a change needs, and undo.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIPreferences.hpp"
#include "ACAPI/APIUndo.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

// Both hooks reset, so a test neither starts from what an earlier one left nor leaves its own
// project or Teamwork state behind when a failed ASSERT stops it halfway.
class PreferenceRecordsTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	// Sets a page inside one undoable step and returns the setter's own code. It also checks that
	// the undo call hands the lambda's code on unchanged.
	static GSErrCode SetInStep (void* data, API_PrefsTypeID type)
	{
		// Starts as an error, so a step that skipped the lambda could not pass for a successful
		// change.
		GSErrCode result = APIERR_GENERAL;
		EXPECT_EQ (ACAPI_CallUndoableCommand ("Set Project Preferences", [&] () -> GSErrCode {
			result = ACAPI_ProjectSetting_SetPreferences (data, type);
			return result;
		}), result);
		return result;
	}
};

TEST_F (PreferenceRecordsTest, OnlyTheFourPagesAndChangesOnlyInsideAStep)
{
	API_WorkingUnitPrefs units {};
	// These numbers are outside the accepted pages. Setting goes through a step, so the refusal
	// cannot come from a lacking undo scope.
	for (Int32 type : { 1, 4, 5, 7, -1 }) {
		EXPECT_EQ (ACAPI_ProjectSetting_GetPreferences (&units, static_cast<API_PrefsTypeID> (type)), APIERR_BADPARS);
		EXPECT_EQ (SetInStep (&units, static_cast<API_PrefsTypeID> (type)), APIERR_BADPARS);
	}
	EXPECT_EQ (ACAPI_ProjectSetting_GetPreferences (nullptr, APIPrefs_WorkingUnitsID), APIERR_BADPARS);
	ASSERT_EQ (ACAPI_ProjectSetting_GetPreferences (&units, APIPrefs_WorkingUnitsID), NoError);
	EXPECT_EQ (units.lengthUnit, API_Meter);
	EXPECT_EQ (units.lengthDecimals, 2);

	// The same changed record is refused outside a step and accepted inside one, so only the scope
	// makes the difference.
	units.lengthUnit = API_FootFracInch;
	EXPECT_EQ (ACAPI_ProjectSetting_SetPreferences (&units, APIPrefs_WorkingUnitsID), APIERR_NEEDSUNDOSCOPE);
	ASSERT_EQ (SetInStep (&units, APIPrefs_WorkingUnitsID), NoError);
	API_WorkingUnitPrefs read {};
	ASSERT_EQ (ACAPI_ProjectSetting_GetPreferences (&read, APIPrefs_WorkingUnitsID), NoError);
	EXPECT_EQ (read.lengthUnit, API_FootFracInch);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Set Project Preferences");
	ASSERT_EQ (ACAPI_ProjectSetting_GetPreferences (&read, APIPrefs_WorkingUnitsID), NoError);
	EXPECT_EQ (read.lengthUnit, API_Meter);

	API_ZonePrefs zones {};
	ASSERT_EQ (ACAPI_ProjectSetting_GetPreferences (&zones, APIPrefs_ZonesID), NoError);
	// The rest of the record is as it was read, so the refusal comes from this one value: a page's
	// contents are checked, not just its type.
	zones.activeHeightLimits = 4;
	EXPECT_EQ (SetInStep (&zones, APIPrefs_ZonesID), APIERR_BADPARS);
}

TEST_F (PreferenceRecordsTest, TeamworkNeedsThePreferencesDialogSet)
{
	API_ZonePrefs zones {};
	ASSERT_EQ (ACAPI_ProjectSetting_GetPreferences (&zones, APIPrefs_ZonesID), NoError);
	// The change is prepared before Teamwork is switched on. The same record then fails without
	// the reservation and succeeds with it.
	zones.reductionPercentAboveHeightLimits = 10;
	acstub::SetTeamworkProject (true);
	EXPECT_EQ (SetInStep (&zones, APIPrefs_ZonesID), APIERR_NOACCESSRIGHT);
	acstub::SetLockableObjectSetReserved ("PreferencesDialog", true);
	EXPECT_EQ (SetInStep (&zones, APIPrefs_ZonesID), NoError);
	acstub::ResetStandIn ();
	EXPECT_FALSE (acstub::IsLockableObjectSetReserved ("PreferencesDialog"));
}

TEST_F (PreferenceRecordsTest, TheProjectFileKeepsTheDimensionFormats)
{
	API_DimensionPrefs dimensions {};
	ASSERT_EQ (ACAPI_ProjectSetting_GetPreferences (&dimensions, APIPrefs_DimensionsID), NoError);
	// The three formats get different units, so a mix-up between them would show.
	dimensions.linear.lengthUnit = API_Millimeter;
	dimensions.linear.hideZeroDecimals = true;
	dimensions.angle = { API_Grad, 3, true };
	dimensions.area = { API_SqFoot, 1, true };
	ASSERT_EQ (SetInStep (&dimensions, APIPrefs_DimensionsID), NoError);

	const std::string saved = acstub::SaveProjectText ();
	// The ordered JSON type keeps the keys as the file has them, so the dump comparisons below
	// also fix their order.
	const nlohmann::ordered_json page = nlohmann::ordered_json::parse (saved)["projectPreferences"]["dimensions"];
	// Units are saved as numbers: API_Grad as 2, API_SqFoot as 5 and API_Millimeter as 3.
	EXPECT_EQ (page["angle"].dump (), R"({"unit":2,"decimals":3,"hideZeroDecimals":true})");
	EXPECT_EQ (page["area"].dump (), R"({"unit":5,"decimals":1,"hideZeroDecimals":true})");
	EXPECT_EQ (page["linear"]["lengthUnit"], 3);
	EXPECT_EQ (page["linear"]["hideZeroDecimals"], true);

	// The project is emptied first, so the values read back can only come from the saved text. An
	// empty answer from OpenProjectText means success.
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	API_DimensionPrefs read {};
	ASSERT_EQ (ACAPI_ProjectSetting_GetPreferences (&read, APIPrefs_DimensionsID), NoError);
	EXPECT_EQ (read.angle.angleUnit, API_Grad);
	EXPECT_EQ (read.angle.decimals, 3);
	EXPECT_TRUE (read.angle.hideZeroDecimals);
	EXPECT_EQ (read.area.areaUnit, API_SqFoot);
	EXPECT_EQ (read.area.decimals, 1);
	EXPECT_TRUE (read.area.hideZeroDecimals);
	EXPECT_EQ (read.linear.lengthUnit, API_Millimeter);
	EXPECT_TRUE (read.linear.hideZeroDecimals);
}

}
