// The project's autotexts in the stand-in: the listing, Project Info values and custom autotexts
// with their undo scope, the property key table, the note autotext table, and how autotexts and
// property definitions live in the project file and go with a reset.
#include "ACAPI/APIAutoTexts.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProperties.hpp"
#include "ACAPI/APIUndo.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// The guids are fixed so that the tests can spell out keys and JSON around them. The first two
// also stand written out in the texts of badEntries below, so a change here has to be made there
// as well.
const char* const CustomGuid = "5E750000-0000-4000-8000-00000000C001";
const char* const FireRatingGuid = "5E750000-0000-4000-8000-00000000D001";
const char* const LineClassGuid = "5E750000-0000-4000-8000-00000000D002";
const char* const GroupGuid = "5E750000-0000-4000-8000-00000000E001";

// The project's own definitions live in a group of its own.
nlohmann::json OwnGroup ()
{
	// The raw string is closed and reopened around GroupGuid. Each test puts this list under
	// "propertyGroups" and gives its definitions the same guid as "groupGuid", so group and
	// definitions enter with one file.
	return nlohmann::json::parse (std::string (R"([{"guid": ")") + GroupGuid + R"(", "name": "Drafting", "description": ""}])");
}

class ProjectAutoTextTest : public ::testing::Test {
protected:
	// Resetting on both sides keeps a test from starting on what ran before it, and keeps its own
	// project and injected faults from reaching the next one.
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	// The check is an EXPECT because an ASSERT can only stand in a function that returns void.
	// After a failure the test goes on with whatever was filled in.
	static GS::Array<API_AutotextEntry> Listing ()
	{
		GS::Array<API_AutotextEntry> autotexts;
		EXPECT_EQ (ACAPI_AutoText_GetAutoTexts (&autotexts, APIAutoText_All), NoError);
		return autotexts;
	}

	// An entry holds the shown name at 0, the key at 1 and the value at 2; the search goes by key.
	// The pointer leads into the caller's array, so with Find (Listing (), ...) it may be used
	// only within that same expression. A key that is not listed gives nullptr, so a test may
	// dereference the result only where the entry must be there.
	static const API_AutotextEntry* Find (const GS::Array<API_AutotextEntry>& autotexts, const char* key)
	{
		for (const API_AutotextEntry& entry : autotexts)
			if (entry[1] == GS::UniString (key))
				return &entry;
		return nullptr;
	}

	// The command's own result comes back, which lets a test tell a refusal inside the body from a
	// success and check a body that fails on purpose.
	static GSErrCode InStep (const std::function<GSErrCode ()>& body) { return ACAPI_CallUndoableCommand ("Autotexts", body); }

	// Going through the saved text shows what a file would hold, including members that are left
	// out altogether.
	static nlohmann::json SavedFile () { return nlohmann::json::parse (acstub::SaveProjectText ()); }
};

TEST_F (ProjectAutoTextTest, ListsProjectInfoThenCustomsThenDerivedOnes)
{
	// Creating needs an open step. The name given here becomes the entry's shown name, while its
	// key is "autotext-" followed by the guid.
	ASSERT_EQ (InStep ([] { return ACAPI_AutoText_CreateAnAutoText (APIGuidFromString (CustomGuid), "Architect"); }), NoError);
	const GS::Array<API_AutotextEntry> autotexts = Listing ();
	ASSERT_GE (autotexts.GetSize (), 3u);
	EXPECT_EQ (autotexts[0][1], GS::UniString ("PROJECTNAME"));
	EXPECT_EQ (autotexts[0][0], GS::UniString ("Project Name"));
	EXPECT_EQ (autotexts[0][2], GS::UniString ());
	// MaxUIndex stands for "not met yet". A client or custom entry that is not found keeps it, and
	// one of the two order checks then fails, since no index is greater.
	UIndex custom = MaxUIndex, layout = MaxUIndex, client = MaxUIndex;
	for (UIndex i = 0; i < autotexts.GetSize (); ++i) {
		ASSERT_EQ (autotexts[i].GetSize (), 3u);
		if (autotexts[i][1] == GS::UniString ("autotext-") + GS::UniString (CustomGuid))
			custom = i;
		if (autotexts[i][1] == GS::UniString ("LAYOUTNAME"))
			layout = i;
		if (autotexts[i][1] == GS::UniString ("CLIENTNAME"))
			client = i;
	}
	EXPECT_LT (client, custom);
	EXPECT_LT (custom, layout);
	EXPECT_EQ (autotexts[custom][0], GS::UniString ("Architect"));
	EXPECT_NE (Find (autotexts, "DATE"), nullptr);

	GS::Array<API_AutotextEntry> other;
	// A selector the call does not take and a missing array are refused with the same code.
	EXPECT_EQ (ACAPI_AutoText_GetAutoTexts (&other, 3), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_AutoText_GetAutoTexts (nullptr, APIAutoText_All), APIERR_BADPARS);
}

TEST_F (ProjectAutoTextTest, SetsAndClearsValuesOutsideAnUndoableStep)
{
	// No step is open here: setting a value succeeds without one, unlike creating or deleting an
	// autotext.
	EXPECT_EQ (ACAPI_AutoText_SetAnAutoText ("PROJECTNAME", GS::UniString ("Harbour Hall")), NoError);
	EXPECT_EQ ((*Find (Listing (), "PROJECTNAME"))[2], GS::UniString ("Harbour Hall"));
	// The list holds exactly one item, so Project Info entries without a value are not written.
	EXPECT_EQ (SavedFile ()["autoTexts"], nlohmann::json::parse (R"([{"key": "PROJECTNAME", "value": "Harbour Hall"}])"));

	// Leaving out the value clears it. The file then has no "autoTexts" member at all, not an
	// empty list.
	EXPECT_EQ (ACAPI_AutoText_SetAnAutoText ("PROJECTNAME"), NoError);
	EXPECT_EQ ((*Find (Listing (), "PROJECTNAME"))[2], GS::UniString ());
	EXPECT_FALSE (SavedFile ().contains ("autoTexts"));

	// Derived and unknown autotexts cannot be set; nothing changes.
	const std::string before = acstub::SaveProjectText ();
	EXPECT_EQ (ACAPI_AutoText_SetAnAutoText ("LAYOUTNAME", GS::UniString ("x")), APIERR_BADID);
	// Keys are told apart by case, so the small-letter form counts as unknown. An empty key is a
	// bad parameter instead of an unknown one.
	EXPECT_EQ (ACAPI_AutoText_SetAnAutoText ("projectname", GS::UniString ("x")), APIERR_BADID);
	EXPECT_EQ (ACAPI_AutoText_SetAnAutoText ("", GS::UniString ("x")), APIERR_BADPARS);
	EXPECT_EQ (acstub::SaveProjectText (), before);
}

TEST_F (ProjectAutoTextTest, CustomAutoTextsNeedAnUndoableStepAndGoWithItsUndo)
{
	const API_Guid guid = APIGuidFromString (CustomGuid);
	const std::string key = std::string ("autotext-") + CustomGuid;
	// This call must be refused without leaving anything behind, or the creation further down
	// would meet a guid already taken.
	EXPECT_EQ (ACAPI_AutoText_CreateAnAutoText (guid, "Architect"), APIERR_NEEDSUNDOSCOPE);
	// These two run inside a step, so their refusal comes from the null guid and the empty name
	// and not from a missing scope.
	EXPECT_EQ (InStep ([] { return ACAPI_AutoText_CreateAnAutoText (APINULLGuid, "Architect"); }), APIERR_BADPARS);
	EXPECT_EQ (InStep ([&] { return ACAPI_AutoText_CreateAnAutoText (guid, ""); }), APIERR_BADPARS);
	// The session's project is asked anew at each call, so the same lambda can follow the guid
	// from free to taken and back to free.
	const auto inUse = [] (const API_Guid& g) { return acstub::model::IsGuidInUse (acstub::model::TheSession ().project, g); };
	EXPECT_FALSE (inUse (guid));
	ASSERT_EQ (InStep ([&] { return ACAPI_AutoText_CreateAnAutoText (guid, "Architect"); }), NoError);
	// The name differs from the first one; it is the guid that is used twice, and the error code
	// still speaks of a name.
	EXPECT_EQ (InStep ([&] { return ACAPI_AutoText_CreateAnAutoText (guid, "Again"); }), APIERR_NAMEALREADYUSED);
	// The guid is the project's while its autotext is there, and no other guid is taken with it.
	EXPECT_TRUE (inUse (guid));
	EXPECT_FALSE (inUse (APIGuidFromString ("0F1E2D3C-4B5A-4968-8776-A5B4C3D2E1F0")));
	// A custom autotext takes its value by key and outside a step, as Project Info does. Only its
	// creation and its deletion need one.
	EXPECT_EQ (ACAPI_AutoText_SetAnAutoText (GS::UniString (key), GS::UniString ("A. Aalto")), NoError);
	EXPECT_EQ ((*Find (Listing (), key.c_str ()))[2], GS::UniString ("A. Aalto"));

	EXPECT_EQ (ACAPI_AutoText_DeleteAnAutoText (key.c_str ()), APIERR_NEEDSUNDOSCOPE);
	// Project Info entries belong to the project for good: even inside a step, deleting one is
	// refused as a bad id.
	EXPECT_EQ (InStep ([] { return ACAPI_AutoText_DeleteAnAutoText ("PROJECTNAME"); }), APIERR_BADID);
	// A step whose body fails takes its deletion back.
	EXPECT_EQ (InStep ([&] {
		// The deletion itself succeeds. The body's error then undoes the whole step, which is why
		// the autotext is listed again right after it.
		EXPECT_EQ (ACAPI_AutoText_DeleteAnAutoText (key.c_str ()), NoError);
		return APIERR_GENERAL;
	}), APIERR_GENERAL);
	EXPECT_NE (Find (Listing (), key.c_str ()), nullptr);
	// This time the body succeeds and the deletion stays: the entry is gone, the guid is free
	// again, and a second deletion finds no such key.
	ASSERT_EQ (InStep ([&] { return ACAPI_AutoText_DeleteAnAutoText (key.c_str ()); }), NoError);
	EXPECT_EQ (Find (Listing (), key.c_str ()), nullptr);
	EXPECT_FALSE (inUse (guid));
	EXPECT_EQ (InStep ([&] { return ACAPI_AutoText_DeleteAnAutoText (key.c_str ()); }), APIERR_BADID);
}

TEST_F (ProjectAutoTextTest, AutoTextsAndPropertyDefinitionsTravelInTheFileAndGoWithAReset)
{
	// Starting from a saved file keeps the format, the version and the other members valid, so
	// only what is added below is under test.
	nlohmann::json file = SavedFile ();
	// A Project Info item has a key and a value, a custom one also its name. The saved list is
	// compared whole further down, so the items stand in the order in which they are written back.
	file["autoTexts"] = nlohmann::json::parse (std::string (R"([{"key": "CLIENTNAME", "value": "Harbour Board"},
		{"key": "autotext-)") + CustomGuid + R"(", "name": "Architect", "value": "A. Aalto"}])");
	file["propertyGroups"] = OwnGroup ();
	// The older form (names and element types only) reads, and is written back in full.
	file["propertyDefinitions"] = nlohmann::json::parse (std::string (R"([{"guid": ")") + FireRatingGuid + R"(", "groupGuid": ")" + GroupGuid +
		R"(", "name": "Fire Rating", "description": ""},
		{"guid": ")" + LineClassGuid + R"(", "groupGuid": ")" + GroupGuid + R"(", "name": "Line Class", "description": "Drafting", "elementTypes": ["Line"]}])");
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");
	EXPECT_EQ ((*Find (Listing (), "CLIENTNAME"))[2], GS::UniString ("Harbour Board"));
	const nlohmann::json saved = SavedFile ();
	EXPECT_EQ (saved["autoTexts"], file["autoTexts"]);
	EXPECT_EQ (saved["propertyGroups"], file["propertyGroups"]);
	ASSERT_EQ (saved["propertyDefinitions"].size (), 2u);
	// Only the members given above are compared, because a saved definition holds more than the
	// older form did.
	for (size_t i = 0; i < 2; ++i)
		for (const auto& [key, value] : file["propertyDefinitions"][i].items ())
			EXPECT_EQ (saved["propertyDefinitions"][i][key], value) << key;
	// Members the older form lacks are filled in on reading: a single string value, an empty
	// default and no availability.
	EXPECT_EQ (saved["propertyDefinitions"][1]["collectionType"], "Single");
	EXPECT_EQ (saved["propertyDefinitions"][1]["valueType"], "String");
	EXPECT_EQ (saved["propertyDefinitions"][1]["defaultValue"], nlohmann::json::parse (R"({"value": ""})"));
	EXPECT_EQ (saved["propertyDefinitions"][1]["availability"], nlohmann::json::array ());

	API_PropertyDefinition definition {};
	// The guid alone picks the definition; the call fills in the rest of the record.
	definition.guid = APIGuidFromString (LineClassGuid);
	ASSERT_EQ (ACAPI_Property_GetPropertyDefinition (definition), NoError);
	EXPECT_EQ (definition.name, GS::UniString ("Line Class"));
	EXPECT_EQ (definition.description, GS::UniString ("Drafting"));

	acstub::ResetProject ();
	EXPECT_EQ ((*Find (Listing (), "CLIENTNAME"))[2], GS::UniString ());
	EXPECT_EQ (Find (Listing (), (std::string ("autotext-") + CustomGuid).c_str ()), nullptr);
	// The record still carries the guid from the lookup above, so the refusal means that the
	// definition itself went with the reset.
	EXPECT_EQ (ACAPI_Property_GetPropertyDefinition (definition), APIERR_BADID);
}

TEST_F (ProjectAutoTextTest, FileEntriesThatDoNotReadLeaveTheProjectAsItWas)
{
	const std::string before = acstub::SaveProjectText ();
	// Among the faults are a derived key, a custom key whose rest is no guid, a custom autotext
	// without a name, one key listed twice, a definition with an empty name and an unknown element
	// type.
	const char* const badEntries[] = {
		R"({"autoTexts": [{"key": "LAYOUTNAME", "value": "x"}]})",
		R"({"autoTexts": [{"key": "autotext-nope", "name": "x", "value": ""}]})",
		R"({"autoTexts": [{"key": "autotext-5E750000-0000-4000-8000-00000000C001", "value": ""}]})",
		R"({"autoTexts": [{"key": "NOTES", "value": "a"}, {"key": "NOTES", "value": "b"}]})",
		R"({"propertyDefinitions": [{"guid": "5E750000-0000-4000-8000-00000000D001", "name": "", "elementTypes": []}]})",
		R"({"propertyDefinitions": [{"guid": "5E750000-0000-4000-8000-00000000D001", "name": "A", "elementTypes": ["Nope"]}]})",
		R"({"propertyDefinitions": [{"guid": "9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E11", "name": "Mine"}]})",
	};
	for (const char* entries : badEntries) {
		nlohmann::json file = nlohmann::json::parse (before);
		// update replaces whole top-level members, so everything else in the file stays as it was
		// saved and readable.
		file.update (nlohmann::json::parse (entries));
		EXPECT_NE (acstub::OpenProjectText (file.dump ()), "") << entries;
		EXPECT_EQ (acstub::SaveProjectText (), before) << entries;
	}
}

TEST_F (ProjectAutoTextTest, PropertyKeyTableFollowsTheElementsType)
{
	nlohmann::json file = SavedFile ();
	file["propertyGroups"] = OwnGroup ();
	// The one definition is meant for lines only, so it must show up for the line below and not
	// for the wall.
	file["propertyDefinitions"] = nlohmann::json::parse (std::string (R"([{"guid": ")") + LineClassGuid + R"(", "groupGuid": ")" + GroupGuid +
		R"(", "name": "Line Class", "elementTypes": ["Line"]}])");
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");
	const API_Guid line = acstub::AddElement (acstub::MakeElement (API_LineID));
	const API_Guid wall = acstub::AddElement (acstub::MakeElement (API_WallID));

	const auto keysOf = [] (API_Guid* guid) {
		GS::HashTable<GS::UniString, GS::UniString> table;
		// The call has to empty the table first. An entry left over would fail the prefix check
		// and also appear among the names.
		table.Add ("stale", "stale");
		EXPECT_EQ (ACAPI_AutoText_GetPropertyAutoTextKeyTable (guid, &table), NoError);
		// The names are compared as vectors, so the order in which the table hands them out is
		// checked too.
		std::vector<std::string> names;
		for (const auto& [name, key] : table) {
			EXPECT_TRUE (key.BeginsWith ("PROPERTY-"));
			names.push_back (name.ToUTF8 ());
		}
		return names;
	};
	API_Guid none = APINULLGuid;
	API_Guid lineGuid = line, wallGuid = wall;
	// A null pointer and a null guid both ask for the keys that hold without a particular element.
	EXPECT_EQ (keysOf (nullptr), (std::vector<std::string> { "Element ID", "Renovation Status" }));
	EXPECT_EQ (keysOf (&none), keysOf (nullptr));
	EXPECT_EQ (keysOf (&lineGuid), (std::vector<std::string> { "Element ID", "Renovation Status", "Line Class" }));
	EXPECT_EQ (keysOf (&wallGuid), (std::vector<std::string> { "Element ID", "Renovation Status", "Length", "Thickness" }));

	// This guid names no element in the project here, so it is refused, while the null guid above
	// is accepted.
	API_Guid unknown = APIGuidFromString (CustomGuid);
	GS::HashTable<GS::UniString, GS::UniString> table;
	EXPECT_EQ (ACAPI_AutoText_GetPropertyAutoTextKeyTable (&unknown, &table), APIERR_BADID);
	EXPECT_EQ (ACAPI_AutoText_GetPropertyAutoTextKeyTable (&none, nullptr), APIERR_BADPARS);
}

TEST_F (ProjectAutoTextTest, NoteAutotextsByOwnerTypeAndTheirKeywords)
{
	std::unordered_map<API_NoteAutotextID, std::unordered_set<API_ElemType>> autotexts;
	ASSERT_EQ (ACAPI_AutoText_GetNoteAutotexts (API_ElemType (API_LevelDimensionID), autotexts), NoError);
	ASSERT_EQ (autotexts.size (), 4u);
	EXPECT_EQ (autotexts.at (API_NoteAutotextID (0)), (std::unordered_set<API_ElemType> { API_ElemType (API_LevelDimensionID) }));
	EXPECT_EQ (autotexts.at (API_NoteAutotextID (4)).size (), 2u);	// the window and its skylight variation

	// The map still holds the four entries from the call above; finding it empty shows that the
	// call clears it.
	ASSERT_EQ (ACAPI_AutoText_GetNoteAutotexts (API_ElemType (API_WallID), autotexts), NoError);
	EXPECT_TRUE (autotexts.empty ());

	GS::UniString keyword;
	EXPECT_EQ (ACAPI_AutoText_GetNoteKeywordForAutotextID (API_NoteAutotextID (0), keyword), NoError);
	EXPECT_EQ (keyword, GS::UniString ("MeasuredValue"));
	EXPECT_EQ (ACAPI_AutoText_GetNoteKeywordForAutotextID (API_NoteAutotextID (999), keyword), APIERR_BADID);

	// A call that is made to fail is recorded all the same, with the element type's number as its
	// key.
	acstub::InjectFault ("ACAPI_AutoText_GetNoteAutotexts", APIERR_GENERAL);
	EXPECT_EQ (ACAPI_AutoText_GetNoteAutotexts (API_ElemType (API_DimensionID), autotexts), APIERR_GENERAL);
	EXPECT_EQ (acstub::GetCalls ("ACAPI_AutoText_GetNoteAutotexts").back ().key, std::to_string (API_DimensionID));
}

}
