// The stand-in's attribute creation and change: what is kept, what is refused, the creation record,
// the call log, Teamwork rights, undo leaving attributes alone and the 3D model following them.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIAttributes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/HashTable.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/Optional.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each test starts from the sample project. The names the tests look up, such as "Brick - Load
// Bearing" and "Glass - Clear", have to exist there with exactly the role the tests give them.
class AttributeChangeStandInTest : public ::testing::Test {
protected:
	// The reset comes first, so nothing a previous test set, such as Teamwork mode or an injected
	// fault, reaches the project being opened. OpenSampleProject answers with a text, and an empty
	// one counts as success, so a failure shows its text in the assertion.
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override { acstub::ResetStandIn (); }
};

// The record keeps the address of the name, not its text, so the string must outlive every call
// made with the record. That is why callers pass a named variable and not a temporary. All other
// fields start at zero.
API_Attribute Named (API_AttrTypeID type, GS::UniString& name)
{
	API_Attribute attribute {};
	attribute.header.typeID = type;
	attribute.header.uniStringNamePtr = &name;
	return attribute;
}

// The attribute of the type and name as Archicad reads it; typeID 0 when there is none.
API_Attribute Read (API_AttrTypeID type, const char* name)
{
	GS::UniString text (name);
	API_Attribute attribute = Named (type, text);
	// A failed read may leave the type that was asked for in the header. Clearing the record makes
	// typeID 0 the sign of "not found", which tests compare against.
	if (ACAPI_Attribute_Get (&attribute) != NoError)
		attribute = {};
	// A surface read hands over a texture location that the reader owns. It is freed here and the
	// pointer cleared, so a record from this function can be copied and changed without owning
	// anything. A test that needs the location has to call ACAPI_Attribute_Get itself.
	if (attribute.header.typeID == API_MaterialID) {
		delete attribute.material.texture.fileLoc;
		attribute.material.texture.fileLoc = nullptr;
	}
	// The name string is local to this function, so its address must not leave with the record. A
	// caller who wants the name, or wants to rename, sets its own string.
	attribute.header.uniStringNamePtr = nullptr;
	return attribute;
}

// Packs records into a memory handle of the kind the definition structures carry: two doubles give
// a block of 16 bytes. The bytes are copied with memcpy, so T must be a plain record. The handle
// belongs to the caller, who frees it by disposing of the definition it was put in.
template <typename T>
T** Handle (const std::vector<T>& records)
{
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (records.size () * sizeof (T)), ALLOCATE_CLEAR, 0);
	// The data pointer of an empty vector may be null, which memcpy does not accept even for zero
	// bytes.
	if (!records.empty ())
		std::memcpy (*handle, records.data (), records.size () * sizeof (T));
	return reinterpret_cast<T**> (handle);
}

// Owns a pen list for as long as a test needs it. Pass its defs by address and do not copy the
// object: the destructor disposes of the array, and a copy would point to the same one.
struct PenTableDefinition {
	PenTableDefinition (USize count)
	{
		defs.penTable_Items = new GS::Array<API_Pen> ();
		for (USize i = 0; i < count; ++i) {
			API_Pen pen {};
			// Pen indices count from 1, so a count of 255 gives pens 1 to 255. The 0.25 width is
			// what the Teamwork test later looks for.
			pen.index = static_cast<short> (i + 1);
			pen.width = 0.25;
			defs.penTable_Items->Push (pen);
		}
	}
	~PenTableDefinition () { ACAPI_DisposeAttrDefsHdlsExt (&defs); }
	// The braces set the other list pointers to null before the constructor body runs, so the
	// disposal meets just the pen array.
	API_AttributeDefExt defs {};
};

TEST_F (AttributeChangeStandInTest, ANewAttributeTakesTheNextIndexAFreshGuidItsRecordAndItsCreationRecord)
{
	// The count is taken before anything is created; at the end it must have grown by exactly two,
	// one for each creation in this test.
	UInt32 layers = 0;
	ASSERT_EQ (ACAPI_Attribute_GetNum (API_LayerID, layers), NoError);
	GS::UniString name ("Site - Trees");
	API_Attribute layer = Named (API_LayerID, name);
	layer.header.index = 77;		// not read: a new attribute takes the next index
	layer.header.flags = APILay_Hidden;
	layer.layer.conClassId = 5;
	ASSERT_EQ (ACAPI_Attribute_Create (&layer, nullptr, 0, "by a script"), NoError);
	// Looked up in lower case, so the name match is tested along with the stored fields. Index and
	// guid are compared with what the creation wrote back into the caller's header.
	const API_Attribute read = Read (API_LayerID, "site - trees");
	EXPECT_EQ (read.header.index, layer.header.index);
	EXPECT_EQ (read.header.guid, layer.header.guid);
	EXPECT_FALSE (IsNullGuid (layer.header.guid));
	EXPECT_EQ (read.header.flags, APILay_Hidden);
	EXPECT_EQ (read.layer.conClassId, 5);
	GS::Optional<API_AttributeCreationInfo> info;
	ASSERT_EQ (ACAPI_Attribute_GetCreationInfo (API_LayerID, layer.header.index, info), NoError);
	ASSERT_TRUE (info.HasValue ());
	EXPECT_EQ (info->method, 0);
	EXPECT_EQ (info->methodDescription, GS::UniString ("by a script"));

	GS::UniString second ("Site - Paths");
	API_Attribute older = Named (API_LayerID, second);
	ASSERT_EQ (ACAPI_Attribute_Create (&older, nullptr), NoError);	// the short form leaves no creation record
	EXPECT_EQ (older.header.index.ToInt32_Deprecated (), layer.header.index.ToInt32_Deprecated () + 1);
	// The same Optional is passed again while it still holds the first layer's record, so this
	// also shows that the call empties it when there is no creation record.
	ASSERT_EQ (ACAPI_Attribute_GetCreationInfo (API_LayerID, older.header.index, info), NoError);
	EXPECT_FALSE (info.HasValue ());
	UInt32 now = 0;
	ASSERT_EQ (ACAPI_Attribute_GetNum (API_LayerID, now), NoError);
	EXPECT_EQ (now, layers + 2);
}

TEST_F (AttributeChangeStandInTest, ModifyKeepsTheIndexAndGuidAndTheTextsItIsNotGiven)
{
	const API_Attribute before = Read (API_BuildingMaterialID, "Brick - Load Bearing");
	ASSERT_NE (before.header.typeID, 0);
	GS::UniString id;
	GS::UniString manufacturer;
	{
		// A second read with strings attached fetches the texts, because Read asks for the name
		// alone. The id and manufacturer kept here are compared with those found after the change.
		API_Attribute read = before;
		read.buildingMaterial.id = &id;
		read.buildingMaterial.manufacturer = &manufacturer;
		GS::UniString name;
		read.header.uniStringNamePtr = &name;
		ASSERT_EQ (ACAPI_Attribute_Get (&read), NoError);
	}
	GS::UniString newName ("Brick - Reclaimed");
	GS::UniString newDescription ("Second-hand bricks");
	API_Attribute change = before;
	change.header.uniStringNamePtr = &newName;
	// With the index at zero, the guid copied from the earlier read is what identifies the
	// attribute. The new name cannot do so, as it belongs to nothing yet.
	change.header.index = 0;
	// Of the texts, just the description is given. The id and manufacturer pointers stay null,
	// which must mean "keep" and not "make empty".
	change.buildingMaterial.description = &newDescription;
	change.buildingMaterial.density = 1650.0;
	ASSERT_EQ (ACAPI_Attribute_Modify (&change, nullptr), NoError);
	// The old name has to be gone and the new one has to lead to the same index and guid: a
	// rename, not a second attribute.
	EXPECT_EQ (Read (API_BuildingMaterialID, "Brick - Load Bearing").header.typeID, 0);
	API_Attribute after = Read (API_BuildingMaterialID, "Brick - Reclaimed");
	EXPECT_EQ (after.header.index, before.header.index);
	EXPECT_EQ (after.header.guid, before.header.guid);
	EXPECT_EQ (after.buildingMaterial.density, 1650.0);
	GS::UniString readId, readManufacturer, readDescription, readName;
	after.buildingMaterial.id = &readId;
	after.buildingMaterial.manufacturer = &readManufacturer;
	after.buildingMaterial.description = &readDescription;
	after.header.uniStringNamePtr = &readName;
	ASSERT_EQ (ACAPI_Attribute_Get (&after), NoError);
	EXPECT_EQ (readId, id);
	EXPECT_EQ (readManufacturer, manufacturer);
	EXPECT_EQ (readDescription, newDescription);
}

// Each case is a call kept for later, together with the error it must return. The loop at the end
// runs them one after another on the same project, which works because a refused call leaves
// nothing behind for the next.
TEST_F (AttributeChangeStandInTest, WhatArchicadRefusesIsRefusedAndChangesNothing)
{
	const API_Attribute brick = Read (API_BuildingMaterialID, "Brick - Load Bearing");
	struct Case {
		const char*                           what;
		std::function<GSErrCode ()>           call;
		GSErrCode                             expected;
	};
	GS::UniString empty;
	GS::UniString taken ("ARCHICAD LAYER");
	// Many cases share this name. It stays free because none of them may succeed; if one did
	// create its attribute, later cases could fail for the name instead of their own reason.
	GS::UniString fresh ("Fresh");
	// The lambdas capture by reference and run in the loop below, so the strings and the brick
	// record must stay alive and unchanged until then.
	const std::vector<Case> cases = {
		{ "an empty name", [&] { API_Attribute a = Named (API_LayerID, empty); return ACAPI_Attribute_Create (&a, nullptr); }, APIERR_BADNAME },
		{ "a taken name, in another letter case", [&] { API_Attribute a = Named (API_LayerID, taken); return ACAPI_Attribute_Create (&a, nullptr); },
		  APIERR_ATTREXIST },
		{ "renaming to a taken name", [&] {
			 API_Attribute a = Read (API_LayerID, "Interior - Furniture");
			 a.header.uniStringNamePtr = &taken;
			 return ACAPI_Attribute_Modify (&a, nullptr);
		 }, APIERR_ATTREXIST },
		{ "a second solid fill", [&] {
			 API_Attribute a = Named (API_FilltypeID, fresh);
			 a.filltype.subType = APIFill_Solid;
			 return ACAPI_Attribute_CreateExt (&a, nullptr);
		 }, APIERR_BADPARS },
		{ "a second empty fill by a change", [&] {
			 // The record is a valid existing fill apart from its subtype, so the subtype alone
			 // can be the cause of the refusal.
			 API_Attribute a = Read (API_FilltypeID, "Brick");
			 a.filltype.subType = APIFill_Empty;
			 return ACAPI_Attribute_ModifyExt (&a, nullptr);
		 }, APIERR_BADPARS },
		{ "hatch lines beyond the list", [&] {
			 API_Attribute a = Named (API_FilltypeID, fresh);
			 // The record announces two hatch lines while the list holds one, so reading by the
			 // announced count would run past the handle.
			 a.filltype.linNumb = 2;
			 API_AttributeDefExt defs {};
			 defs.fill_lineItems = Handle (std::vector<API_FillLine> (1));
			 const GSErrCode err = ACAPI_Attribute_CreateExt (&a, &defs);
			 ACAPI_DisposeAttrDefsHdlsExt (&defs);
			 return err;
		 }, APIERR_BADPARS },
		{ "a hatch line's dashes beyond the lengths", [&] {
			 API_Attribute a = Named (API_FilltypeID, fresh);
			 a.filltype.linNumb = 1;
			 API_FillLine line {};
			 // The line itself is within its list, but it asks for three dash lengths and the
			 // length list has two.
			 line.lPartNumb = 3;
			 API_AttributeDefExt defs {};
			 defs.fill_lineItems = Handle (std::vector<API_FillLine> { line });
			 defs.fill_lineLength = Handle (std::vector<double> { 0.1, 0.2 });
			 const GSErrCode err = ACAPI_Attribute_CreateExt (&a, &defs);
			 ACAPI_DisposeAttrDefsHdlsExt (&defs);
			 return err;
		 }, APIERR_BADPARS },
		{ "dash items beyond the list", [&] {
			 API_Attribute a = Named (API_LinetypeID, fresh);
			 a.linetype.type = APILine_DashedLine;
			 // One dash item is announced and no definition is passed at all, so a missing list
			 // has to be treated like a list that is too short.
			 a.linetype.nItems = 1;
			 return ACAPI_Attribute_Create (&a, nullptr);
		 }, APIERR_BADPARS },
		{ "a composite without skins", [&] {
			 API_Attribute a = Named (API_CompWallID, fresh);
			 API_AttributeDefExt defs {};
			 // The skin count stays at zero from Named; the single separator line does not make it
			 // a composite.
			 defs.cwall_compLItems = Handle (std::vector<API_CWallLineComponent> (1));
			 const GSErrCode err = ACAPI_Attribute_CreateExt (&a, &defs);
			 ACAPI_DisposeAttrDefsHdlsExt (&defs);
			 return err;
		 }, APIERR_BADPARS },
		{ "a composite with as many separators as skins", [&] {
			 API_Attribute a = Named (API_CompWallID, fresh);
			 // Both skins are present in the list, so it is the two separator lines for two skins
			 // that cause the refusal.
			 a.compWall.nComps = 2;
			 API_AttributeDefExt defs {};
			 defs.cwall_compItems = Handle (std::vector<API_CWallComponent> (2));
			 defs.cwall_compLItems = Handle (std::vector<API_CWallLineComponent> (2));
			 const GSErrCode err = ACAPI_Attribute_CreateExt (&a, &defs);
			 ACAPI_DisposeAttrDefsHdlsExt (&defs);
			 return err;
		 }, APIERR_BADPARS },
		{ "a pen table of 254 pens", [&] {
			 API_Attribute a = Named (API_PenTableID, fresh);
			 // One pen short of the 255 that the Teamwork test hands over successfully. The object
			 // lives until the call has returned and then frees the list itself.
			 PenTableDefinition pens (254);
			 return ACAPI_Attribute_CreateExt (&a, &pens.defs);
		 }, APIERR_BADPARS },
		{ "a layer state of no layer", [&] {
			 API_Attribute a = Named (API_LayerCombID, fresh);
			 API_AttributeDef defs {};
			 defs.layer_statItems = new GS::HashTable<API_AttributeIndex, API_LayerStat> ();
			 // The state is keyed by layer index, and 999 names no layer. The expected error is
			 // therefore the one for a bad index, not the one for bad parameters.
			 defs.layer_statItems->Put (API_AttributeIndex (999), API_LayerStat { 0, 1 });
			 const GSErrCode err = ACAPI_Attribute_Create (&a, &defs);
			 ACAPI_DisposeAttrDefsHdls (&defs);
			 return err;
		 }, APIERR_BADINDEX },
		{ "a change of an index that names nothing", [&] {
			 API_Attribute a = brick;
			 // The copied record still carries the guid of a real material. It is cleared so that
			 // the index 999 is all that is left to find the attribute by.
			 a.header.guid = APINULLGuid;
			 a.header.index = 999;
			 return ACAPI_Attribute_Modify (&a, nullptr);
		 }, APIERR_BADINDEX },
		{ "an operation profile", [&] { API_Attribute a = Named (API_OperationProfileID, fresh); return ACAPI_Attribute_Create (&a, nullptr); },
		  APIERR_BADPARS },
	};
	for (const Case& c : cases) {
		// The whole project is written out as text before and after the call, which also catches
		// partial changes that the returned error would not reveal.
		const std::string before = acstub::ProjectStateText ();
		EXPECT_EQ (c.call (), c.expected) << c.what;
		EXPECT_EQ (acstub::ProjectStateText (), before) << c.what;
	}
}

// Names are told apart regardless of letter case, in ASCII and beyond it, whether the caller names
// the attribute by a Unicode name or by the header's 8-bit name; the letters next to A-Z in ASCII
// are no letters of another case.
TEST_F (AttributeChangeStandInTest, ANameIsFoundAndTakenInAnyLetterCase)
{
	struct Case {
		const char* made;	// UTF-8
		const char* asked;
		bool        same;
	};
	// '@' and '`' are 0x40 and 0x60, '[' and '{' are 0x5B and 0x7B: the same distance of 0x20 as
	// between 'A' and 'a'. Folding case by that one bit would wrongly merge them. The last case
	// makes sure that a letter with a diaeresis is not taken for its base letter.
	const std::vector<Case> cases = {
		{ "Plan Layer 7", "PLAN layer 7", true },
		{ "Ebene @[`{", "EBENE @[`{", true },
		{ "Ebene @", "Ebene `", false },
		{ "Ebene [", "Ebene {", false },
		{ "\xC3\x84rger \xCE\xA3\xCE\xA7\xCE\x95\xCE\x94\xCE\x99\xCE\x9F", "\xC3\xA4RGER \xCF\x83\xCF\x87\xCE\xB5\xCE\xB4\xCE\xB9\xCE\xBF", true },	// Ärger ΣΧΕΔΙΟ, ärger σχεδιο
		{ "\xD0\x9F\xD0\xBB\xD0\xB0\xD0\xBD", "\xD0\xBF\xD0\x9B\xD0\x90\xD0\x9D", true },	// План, пЛАН
		{ "Plan \xC3\x84", "Plan A", false },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.made);
		GS::UniString made (c.made, CC_UTF8);
		API_Attribute created = Named (API_LayerID, made);
		ASSERT_EQ (ACAPI_Attribute_Create (&created, nullptr), NoError);
		// The 8-bit pass receives the UTF-8 bytes of the name as they are, so letters beyond ASCII
		// must match by that way in too.
		for (const bool unicode : { true, false }) {
			SCOPED_TRACE (unicode ? "asked by a Unicode name" : "asked by the 8-bit name");
			GS::UniString asked (c.asked, CC_UTF8);
			const auto askedLayer = [&] {
				// The zeroed record matters for the 8-bit name: at most the field's size less one
				// byte is copied, so the last byte stays zero and ends the text.
				API_Attribute layer {};
				layer.header.typeID = API_LayerID;
				if (unicode)
					layer.header.uniStringNamePtr = &asked;
				else
					std::strncpy (layer.header.name, c.asked, sizeof (layer.header.name) - 1);
				return layer;
			};
			API_Attribute found = askedLayer ();
			EXPECT_EQ (ACAPI_Attribute_Get (&found), c.same ? NoError : APIERR_BADNAME);
			if (c.same) {
				EXPECT_EQ (found.header.guid, created.header.guid);
			}
			// A new record is built because the read above may have filled the other one with the
			// data of the layer it found.
			API_Attribute second = askedLayer ();
			const GSErrCode err = ACAPI_Attribute_Create (&second, nullptr);
			EXPECT_EQ (err, c.same ? APIERR_ATTREXIST : NoError);
			if (err == NoError) {
				// A name that counts as different was really created. It must go again, or the
				// 8-bit pass would find it taken and report APIERR_ATTREXIST where success is
				// expected.
				ASSERT_EQ (ACAPI_Attribute_Delete (second.header), NoError);
			}
		}
	}
}

TEST_F (AttributeChangeStandInTest, APenTableChangeInTeamworkNeedsThePenTablesSet)
{
	// Read before Teamwork is switched on. The same record and pen list are then sent twice,
	// refused the first time and accepted the second, so the reserved set is the one thing that
	// differs.
	API_Attribute table = Read (API_PenTableID, "Model View Pens");
	PenTableDefinition pens (255);
	acstub::SetTeamworkProject (true);
	EXPECT_EQ (ACAPI_Attribute_ModifyExt (&table, &pens.defs), APIERR_NOACCESSRIGHT);
	GS::UniString name ("Print Pens");
	API_Attribute fresh = Named (API_PenTableID, name);
	EXPECT_EQ (ACAPI_Attribute_CreateExt (&fresh, &pens.defs), APIERR_NOACCESSRIGHT);
	GS::UniString layerName ("Teamwork layer");
	API_Attribute layer = Named (API_LayerID, layerName);
	EXPECT_EQ (ACAPI_Attribute_Create (&layer, nullptr), APIERR_NOACCESSRIGHT);	// layers wait for their own set
	acstub::SetLockableObjectSetReserved ("LayerSettingsDialog", true);
	EXPECT_EQ (ACAPI_Attribute_Create (&layer, nullptr), NoError);
	acstub::SetLockableObjectSetReserved ("PenTables", true);
	EXPECT_EQ (ACAPI_Attribute_ModifyExt (&table, &pens.defs), NoError);
	API_Pen pen {};
	pen.index = 7;
	// Pen 7 must now have the width that PenTableDefinition gives its pens, which shows that the
	// list was stored and not just that the call returned NoError.
	ASSERT_EQ (ACAPI_Attribute_GetPen (&pen), NoError);
	EXPECT_EQ (pen.width, 0.25);
}

// Teamwork reserves attributes a type at a time: without the type's set every change of the type is
// refused and changes nothing; with it the same changes go through.
TEST_F (AttributeChangeStandInTest, InTeamworkEveryAttributeChangeNeedsTheLockableSetOfItsType)
{
	struct TypeSet {
		API_AttrTypeID type;
		const char*    set;
	};
	// Layers and layer combinations share one set; the other types have one each. A type added
	// here needs at least one attribute in the sample project, as the test takes an existing one
	// to change.
	const TypeSet types[] = {
		{ API_LayerID, "LayerSettingsDialog" }, { API_LayerCombID, "LayerSettingsDialog" }, { API_LinetypeID, "LineTypes" },
		{ API_FilltypeID, "FillTypes" }, { API_CompWallID, "Composites" }, { API_MaterialID, "Surfaces" },
		{ API_ZoneCatID, "ZoneCategories" }, { API_ProfileID, "Profiles" }, { API_PenTableID, "PenTables" },
		{ API_MEPSystemID, "MEPSystems" }, { API_BuildingMaterialID, "BuildingMaterials" },
	};
	acstub::SetTeamworkProject (true, false);
	for (const TypeSet& entry : types) {
		SCOPED_TRACE (entry.set);
		GS::Array<API_Attribute> listed;
		ASSERT_EQ (ACAPI_Attribute_GetAttributesByType (entry.type, listed), NoError);
		// Surfaces come with texture locations owned by the caller, here for the whole list at
		// once. They are freed straight away because the test needs no more than guid and index.
		if (entry.type == API_MaterialID)
			for (API_Attribute& surface : listed) {
				delete surface.material.texture.fileLoc;
				surface.material.texture.fileLoc = nullptr;
			}
		ASSERT_GT (listed.GetSize (), 0u);
		API_Attr_Head head {};
		head.typeID = entry.type;
		head.guid = listed[listed.GetSize () - 1].header.guid;
		head.index = listed[listed.GetSize () - 1].header.index;
		GS::Array<GS::UniString> path;
		path.Push ("Shared");
		API_AttributeFolder folder { entry.type, &path, APINULLGuid };
		API_UserData block {};
		block.dataVersion = 1;
		block.platformSign = GS_ACTUAL_PLATFORM_SIGN;
		block.dataHdl = BMAllocateHandle (4, ALLOCATE_CLEAR, 0);
		// The order counts, as the checks below pick entries by position: 0 creates a folder, 1
		// writes user data, 2 deletes through a list, 3 deletes one attribute. They refer to head,
		// folder and block, so the same data is used before and after the set is reserved.
		const std::function<GSErrCode ()> changes[] = {
			[&] { return ACAPI_Attribute_CreateFolder (folder); },
			[&] { return ACAPI_UserData_SetUserData (&head, &block); },
			[&] { return ACAPI_Attribute_DeleteMore (entry.type, { head.index }); },
			[&] { return ACAPI_Attribute_Delete (head); },
		};
		const std::string before = acstub::ProjectStateText ();
		for (const auto& change : changes)
			EXPECT_EQ (change (), APIERR_NOACCESSRIGHT);
		// Compared as a truth value, so a failure prints the short message and not two complete
		// project texts.
		EXPECT_TRUE (acstub::ProjectStateText () == before) << "a refused change changed the project";

		acstub::SetLockableObjectSetReserved (entry.set, true);
		EXPECT_EQ (changes[0] (), NoError);
		EXPECT_EQ (changes[1] (), NoError);
		// The deletion may still be turned down on other grounds, so the check asks merely that
		// missing rights are no longer the answer. It runs last because it may remove the
		// attribute that the user data was written to.
		EXPECT_NE (changes[3] (), APIERR_NOACCESSRIGHT);
		// Given back before the next type. Layer combinations follow layers and use the same set,
		// so their refusals would not happen if it stayed reserved.
		acstub::SetLockableObjectSetReserved (entry.set, false);
		// The user data handle remains the caller's after the call, so each round frees its own.
		BMKillHandle (&block.dataHdl);
	}
}

TEST_F (AttributeChangeStandInTest, TheCallLogShowsTheRecordAndTheListsHandedOver)
{
	// The log is emptied first, as the test expects exactly one creation call in it.
	acstub::ClearCallLog ();
	GS::UniString name ("Dash 2");
	API_Attribute line = Named (API_LinetypeID, name);
	line.linetype.type = APILine_DashedLine;
	line.linetype.nItems = 2;
	API_AttributeDef defs {};
	defs.ltype_dashItems = Handle (std::vector<API_DashItems> { { 0.004, 0.002 }, { 0.001, 0.002 } });
	ASSERT_EQ (ACAPI_Attribute_Create (&line, &defs, 0, {}), NoError);
	// The lists are freed before the log is read, so the record must hold its own text of the
	// dashes and not refer to the caller's handle.
	ACAPI_DisposeAttrDefsHdls (&defs);
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_Attribute_Create");
	ASSERT_EQ (calls.size (), 1u);
	EXPECT_NE (calls[0].key.find ("\"name\":\"Dash 2\""), std::string::npos) << calls[0].key;
	EXPECT_NE (calls[0].key.find ("\"dashItems\""), std::string::npos) << calls[0].key;
	EXPECT_NE (calls[0].key.find ("0.004"), std::string::npos) << calls[0].key;

	// An injected fault must act as a real refusal: the call returns the given error and no line
	// type of that name appears.
	acstub::InjectFault ("ACAPI_Attribute_Create", APIERR_GENERAL);
	GS::UniString other ("Dash 3");
	API_Attribute refused = Named (API_LinetypeID, other);
	EXPECT_EQ (ACAPI_Attribute_Create (&refused, nullptr, 0, {}), APIERR_GENERAL);
	EXPECT_EQ (Read (API_LinetypeID, "Dash 3").header.typeID, 0);
}

TEST_F (AttributeChangeStandInTest, UndoOfAnEarlierElementStepKeepsTheAttributesMadeSince)
{
	API_Element wall = acstub::MakeElement (API_WallID);
	wall.wall.endC = { 3.0, 0.0 };
	wall.wall.thickness = 0.2;
	wall.wall.height = 3.0;
	// The undoable command turns the wall into a step that can be undone. The surface is then
	// created outside any command, after that step.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Create Wall", [&] () -> GSErrCode { return ACAPI_Element_Create (&wall, nullptr); }), NoError);
	GS::UniString name ("Made after the wall");
	API_Attribute surface = Named (API_MaterialID, name);
	ASSERT_EQ (ACAPI_Attribute_Create (&surface, nullptr, 0, {}), NoError);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	API_Element gone {};
	gone.header.guid = wall.header.guid;
	EXPECT_NE (ACAPI_Element_Get (&gone), NoError);		// the step is undone ...
	EXPECT_EQ (Read (API_MaterialID, "Made after the wall").header.guid, surface.header.guid);	// ... the attribute stays
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	// Redo must not bring back an attribute list from the time of the step either, so the guid is
	// checked again.
	EXPECT_EQ (Read (API_MaterialID, "Made after the wall").header.guid, surface.header.guid);
}

// Surfaces and zone categories keep their large records apart from the attribute: a read gives back
// the whole record, never a pointer the creating caller held, and a refused change leaves it whole.
TEST_F (AttributeChangeStandInTest, LargeRecordsAreKeptWholeWithoutTheCallersPointers)
{
	GS::UniString surfaceName ("Oak - Oiled");
	API_Attribute surface = Named (API_MaterialID, surfaceName);
	surface.material.surfaceRGB = { 0.5, 0.25, 0.125 };
	surface.material.ambientPc = 55;
	surface.material.texture.xSize = 1.5;
	const char16_t texture[] = u"Oak";
	// The size of the array includes its closing zero, so the copied text is terminated: "Oak"
	// takes four 16-bit units.
	std::memcpy (surface.material.texture.texName, texture, sizeof (texture));
	// This location lives on the stack. The creation has to copy it, because a later read hands
	// out a location that its reader deletes.
	IO::Location callersLocation (GS::UniString ("/tmp/oak.jpg"));
	surface.material.texture.fileLoc = &callersLocation;
	ASSERT_EQ (ACAPI_Attribute_Create (&surface, nullptr, 0, {}), NoError);

	GS::UniString zoneName ("Storage");
	API_Attribute category = Named (API_ZoneCatID, zoneName);
	const char16_t code[] = u"ST-1";
	std::memcpy (category.zoneCat.catCode, code, sizeof (code));
	category.zoneCat.rgb = { 0.9, 0.8, 0.7 };
	ASSERT_EQ (ACAPI_Attribute_Create (&category, nullptr, 0, {}), NoError);

	// Unlike Read, this leaves the texture location in place so that it can be examined. The
	// caller takes over that location, and the test puts each one into the unique_ptr below.
	const auto readSurface = [] (const char* name) {
		GS::UniString text (name);
		API_Attribute read = Named (API_MaterialID, text);
		EXPECT_EQ (ACAPI_Attribute_Get (&read), NoError);
		return read;
	};
	API_Attribute read = readSurface ("oak - oiled");
	std::unique_ptr<IO::Location> location (read.material.texture.fileLoc);
	EXPECT_NE (read.material.texture.fileLoc, &callersLocation);	// the read's own location
	EXPECT_EQ (read.material.surfaceRGB.f_green, 0.25);
	EXPECT_EQ (read.material.ambientPc, 55);
	EXPECT_EQ (read.material.texture.xSize, 1.5);
	EXPECT_EQ (std::u16string (reinterpret_cast<const char16_t*> (read.material.texture.texName)), u"Oak");

	// A change refused for its name (another surface has it) changes nothing of the record.
	GS::UniString taken ("Glass - Clear");
	API_Attribute rename = Read (API_MaterialID, "Oak - Oiled");
	rename.header.uniStringNamePtr = &taken;
	// A second change travels with the forbidden name. If fields were stored before the name was
	// checked, 10 would be found below instead of 55.
	rename.material.ambientPc = 10;
	EXPECT_EQ (ACAPI_Attribute_Modify (&rename, nullptr), APIERR_ATTREXIST);
	API_Attribute again = readSurface ("Oak - Oiled");
	// Frees the location of the first read and takes over that of the second.
	location.reset (again.material.texture.fileLoc);
	EXPECT_EQ (again.material.ambientPc, 55);
	EXPECT_EQ (again.material.texture.xSize, 1.5);

	const API_Attribute storage = Read (API_ZoneCatID, "storage");
	EXPECT_EQ (storage.header.guid, category.header.guid);
	EXPECT_EQ (std::u16string (reinterpret_cast<const char16_t*> (storage.zoneCat.catCode)), u"ST-1");
	EXPECT_EQ (storage.zoneCat.rgb.f_blue, 0.7);
}

TEST_F (AttributeChangeStandInTest, TheModelShowsAChangedBuildingMaterialsSurface)
{
	// Kept as a changeable record, because the same one is sent back later with another surface.
	// The wall refers to the material by index and carries no surface of its own in this test.
	API_Attribute concrete = Read (API_BuildingMaterialID, "Concrete - Structural");
	const API_Attribute glass = Read (API_MaterialID, "Glass - Clear");
	API_Element wall = acstub::MakeElement (API_WallID);
	wall.wall.endC = { 3.0, 0.0 };
	wall.wall.thickness = 0.2;
	wall.wall.height = 3.0;
	wall.wall.modelElemStructureType = API_BasicStructure;
	wall.wall.buildingMaterial = concrete.header.index;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Create Wall", [&] () -> GSErrCode { return ACAPI_Element_Create (&wall, nullptr); }), NoError);
	// Goes from the wall to its bodies, from each body to its polygons and from each polygon to
	// its material, and gathers the surface index found there. It asks the model anew on each
	// call, so it can be used before and after the change.
	const auto surfacesOfWall = [&] {
		std::vector<Int32> surfaces;
		API_ElemInfo3D info {};
		EXPECT_EQ (ACAPI_ModelAccess_Get3DInfo (wall.header, &info), NoError);
		// The record starts at zero, so a wall without bodies gives an empty list instead of a
		// request for body 0.
		for (Int32 body = info.fbody; body <= info.lbody && body > 0; ++body) {
			API_Component3D component {};
			component.header.typeID = API_BodyID;
			component.header.index = body;
			EXPECT_EQ (ACAPI_ModelAccess_GetComponent (&component), NoError);
			// Polygon numbers count within the body fetched last, so the body has to be read
			// before its faces.
			for (Int32 face = 1; face <= component.body.nPgon; ++face) {
				API_Component3D pgon {};
				pgon.header.typeID = API_PgonID;
				pgon.header.index = face;
				EXPECT_EQ (ACAPI_ModelAccess_GetComponent (&pgon), NoError);
				API_Component3D umat {};
				umat.header.typeID = API_UmatID;
				umat.header.index = pgon.pgon.iumat;
				EXPECT_EQ (ACAPI_ModelAccess_GetComponent (&umat), NoError);
				surfaces.push_back (umat.umat.surfaceIndex.ToInt32_Deprecated ());
			}
		}
		return surfaces;
	};
	const std::vector<Int32> before = surfacesOfWall ();
	// Without this, a wall that has no model would pass the loop below unchecked.
	ASSERT_FALSE (before.empty ());
	for (Int32 surface : before)
		EXPECT_EQ (surface, concrete.buildingMaterial.cutMaterial.ToInt32_Deprecated ());
	// Just the building material changes; the wall is not touched again. The faces can show the
	// glass only if the model follows the attribute.
	concrete.buildingMaterial.cutMaterial = glass.header.index;
	ASSERT_EQ (ACAPI_Attribute_Modify (&concrete, nullptr), NoError);
	for (Int32 surface : surfacesOfWall ())
		EXPECT_EQ (surface, glass.header.index.ToInt32_Deprecated ());
}

}
