// The stand-in's attribute model: the look-up rule, definition handles, pens in effect, the current
// layer combination, creation records, other project files and the file round trip.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIAttributes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/HashTable.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/Pair.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "VectorImage/ProfileVectorImage.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Each test gets a freshly opened sample project and a scratch folder of its own. The literal
// indices, names and counts in the tests, such as eight layers or line type 2 being the dashed
// line, are those of that project, so a change to the sample has to be followed here.
class AttributeModelStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// An empty text means the project was opened. A failed ASSERT in SetUp keeps googletest
		// from running the test body, while TearDown still runs.
		ASSERT_EQ (acstub::OpenSampleProject (), "");
		// The process id keeps test programs running side by side apart, and the test's name keeps
		// tests of one process apart, so none of them meets files another one wrote.
		folder = fs::temp_directory_path () / ("attribute-model-" + std::to_string (::getpid ()) + "-" +
											  ::testing::UnitTest::GetInstance ()->current_test_info ()->name ());
		fs::create_directories (folder);
	}
	void TearDown () override
	{
		acstub::ResetStandIn ();
		// The overload that takes an error code reports through it instead of throwing, so a
		// folder that cannot be removed does not fail the test.
		std::error_code error;
		fs::remove_all (folder, error);
	}

	fs::path folder;
};

// The Unicode name sits beside the record because the header holds only a pointer to a text the
// caller provides. Take the text from name after a read.
struct ReadAttribute {
	API_Attribute attribute {};
	GS::UniString name;
	GSErrCode     err = NoError;
};

// Fills the header with whichever keys are handed in and leaves it to ACAPI_Attribute_Get which of
// them decides. With the defaults it is a plain read by index that also brings the Unicode name.
// The error is returned, not checked, because the look-up table below expects some reads to fail.
ReadAttribute Get (API_AttrTypeID type, API_AttributeIndex index, const API_Guid& guid = APINULLGuid, const char* name = nullptr,
				   const GS::UniString* uniName = nullptr)
{
	ReadAttribute read;
	read.attribute.header.typeID = type;
	read.attribute.header.index = index;
	read.attribute.header.guid = guid;
	// The record starts zeroed and at most size - 1 bytes are copied, so the last byte stays the
	// terminator even for a name that fills the array.
	if (name != nullptr)
		std::strncpy (read.attribute.header.name, name, sizeof (read.attribute.header.name) - 1);
	if (uniName != nullptr)
		read.name = *uniName;
	// The Unicode text is attached when it is a key, or when no name is given and it only receives
	// the result. With an 8-bit name alone it stays null, so the 8-bit name is the one searched
	// for.
	read.attribute.header.uniStringNamePtr = uniName != nullptr || name == nullptr ? &read.name : nullptr;
	read.err = ACAPI_Attribute_Get (&read.attribute);
	// A surface read hands out a texture location that belongs to the caller. It is freed here so
	// that users of this helper need not care, and set to null so that the returned record does
	// not point at freed memory.
	if (type == API_MaterialID) {
		delete read.attribute.material.texture.fileLoc;
		read.attribute.material.texture.fileLoc = nullptr;
	}
	return read;
}

// Passes no guid and no name, so the index alone picks the attribute.
API_Guid GuidOf (API_AttrTypeID type, API_AttributeIndex index)
{
	return Get (type, index).attribute.header.guid;
}

// Number of entries a handle holds, worked out from its size in bytes and not from any count in
// the record. A null handle counts as 0, so an absent list and an empty one look alike here; tests
// that care compare the handle with nullptr.
template <typename T>
size_t Records (T** handle)
{
	return handle == nullptr ? 0 : static_cast<size_t> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (handle))) / sizeof (T);
}

TEST_F (AttributeModelStandInTest, LooksUpByGuidThenIndexThenName)
{
	const API_Guid dashed = GuidOf (API_LinetypeID, 2);
	// Line type 2 and layer 2 share an index but not a type. Asking for a line type with the
	// layer's guid must therefore fail with APIERR_BADID and not find something by accident.
	const API_Guid layer2 = GuidOf (API_LayerID, 2);
	// The letter case differs from the stored name on purpose. In the case that uses it the 8-bit
	// name is "Solid Line", so finding index 2 shows that the Unicode name was the one used.
	const GS::UniString uniName ("dashed LINE");
	// The cases walk down the order of the keys: a guid beats an index, a positive index beats a
	// name, and an index of 0 or -1 passes the search on to the names. The error tells which key
	// failed: APIERR_BADID for the guid, APIERR_BADINDEX for the index, APIERR_BADNAME for the
	// name.
	const struct {
		const char*        what;
		API_AttrTypeID     type;
		Int32              index;
		API_Guid           guid;
		const char*        name;
		const GS::UniString* uniName;
		GSErrCode          err;
		// Compared only where NoError is expected; the 0 in the failing cases is a filler.
		Int32              foundIndex;
	} cases[] = {
		{ "guid wins over index", API_LinetypeID, 1, dashed, nullptr, nullptr, NoError, 2 },
		{ "guid of another type", API_LinetypeID, 0, layer2, nullptr, nullptr, APIERR_BADID, 0 },
		{ "index when no guid", API_LayerID, 3, APINULLGuid, "Structural - Bearing", nullptr, NoError, 3 },
		{ "missing index", API_LayerID, 99, APINULLGuid, nullptr, nullptr, APIERR_BADINDEX, 0 },
		{ "8-bit name, any case", API_LinetypeID, 0, APINULLGuid, "DASHED line", nullptr, NoError, 2 },
		{ "Unicode name before the 8-bit one", API_LinetypeID, 0, APINULLGuid, "Solid Line", &uniName, NoError, 2 },
		{ "unknown name", API_LinetypeID, -1, APINULLGuid, "No Such Line", nullptr, APIERR_BADNAME, 0 },
	};
	for (const auto& c : cases) {
		const ReadAttribute read = Get (c.type, c.index, c.guid, c.name, c.uniName);
		EXPECT_EQ (read.err, c.err) << c.what;
		if (c.err == NoError) {
			EXPECT_EQ (read.attribute.header.index.ToInt32_Deprecated (), c.foundIndex) << c.what;
			// Null only when an 8-bit name was the sole name given, since then no text was
			// attached to receive the Unicode form.
			if (read.attribute.header.uniStringNamePtr != nullptr) {
				EXPECT_EQ (read.name, GS::UniString (read.attribute.header.name)) << c.what;
			}
		}
	}
}

TEST_F (AttributeModelStandInTest, ReadsFillTheCallersTextsAndHandOutTextureLocations)
{
	GS::UniString id, manufacturer, description;
	API_Attribute material {};
	material.header.typeID = API_BuildingMaterialID;
	material.header.index = 2;
	// The pointers in the record say where the texts go. Two of the three are attached, so the
	// read has to fill those two and get by without the manufacturer.
	material.buildingMaterial.id = &id;
	material.buildingMaterial.description = &description;
	ASSERT_EQ (ACAPI_Attribute_Get (&material), NoError);
	EXPECT_EQ (id, GS::UniString ("BM-02"));
	EXPECT_EQ (description, GS::UniString ("Solid clay brick"));
	EXPECT_TRUE (manufacturer.IsEmpty ());	// not attached: left alone
	// The read fills the rest of the record from the stored one but must keep the caller's own
	// pointers, or the caller would lose track of its texts.
	EXPECT_EQ (material.buildingMaterial.id, &id);
	EXPECT_EQ (material.buildingMaterial.manufacturer, nullptr);

	API_Attribute surface {};
	surface.header.typeID = API_MaterialID;
	surface.header.index = 3;
	ASSERT_EQ (ACAPI_Attribute_Get (&surface), NoError);
	// The location is the caller's to free. Taking it over at once means it is released even if an
	// assertion below ends the test.
	std::unique_ptr<IO::Location> location (surface.material.texture.fileLoc);
	ASSERT_NE (location, nullptr);
	GS::UniString path;
	location->ToPath (&path);
	EXPECT_EQ (path, GS::UniString ("/Library/Textures/Brick Texture.jpg"));
}

TEST_F (AttributeModelStandInTest, DefinitionHandlesAreAsLargeAsTheirLists)
{
	API_AttributeDef def {};
	ASSERT_EQ (ACAPI_Attribute_GetDef (API_LinetypeID, 2, &def), NoError);
	ASSERT_EQ (Records (def.ltype_dashItems), 2u);
	EXPECT_DOUBLE_EQ ((*def.ltype_dashItems)[0].dash, 0.003);
	// A list that the line type does not have is a null handle, not a handle of size zero.
	EXPECT_EQ (def.ltype_lineItems, nullptr);
	ASSERT_EQ (ACAPI_DisposeAttrDefsHdls (&def), NoError);

	API_AttributeDefExt ext {};
	ASSERT_EQ (ACAPI_Attribute_GetDefExt (API_CompWallID, 1, &ext), NoError);
	EXPECT_EQ (Records (ext.cwall_compItems), 3u);
	// A composite has one line more than it has skins, as lines lie between the skins and on both
	// outer faces: three skins, four lines.
	EXPECT_EQ (Records (ext.cwall_compLItems), 4u);
	EXPECT_EQ ((*ext.cwall_compItems)[2].flagBits, APICWallComp_Core);
	ACAPI_DisposeAttrDefsHdlsExt (&ext);
	// Disposal also sets the members back to null, which is why the same ext can be handed to
	// later reads in this test.
	EXPECT_EQ (ext.cwall_compItems, nullptr);

	// A file whose records count more than their lists hold: the handles hold the lists.
	std::string text = acstub::SaveProjectText ();
	const std::string from = "\"name\": \"Dashed Line\"";
	ASSERT_NE (text.find (from), std::string::npos);
	// Taken after the disposals above, so it is the level to which the count must return once the
	// reads below have given their handles back.
	const Int64 handlesBefore = acstub::LiveHandleCount ();
	// The counts are raised far above the real lists, 40 against 2 dashes and 9 against 3 skins,
	// and the project is then saved and reopened so that the mismatch comes from the file.
	ASSERT_TRUE (acstub::ChangeAttributeRecord (API_LinetypeID, 2, [] (API_Attribute& a) { a.linetype.nItems = 40; }));
	ASSERT_TRUE (acstub::ChangeAttributeRecord (API_CompWallID, 1, [] (API_Attribute& a) { a.compWall.nComps = 9; }));
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	// The record keeps the count it was given, while the handle below is sized by the list: 2
	// entries, not 40. Code that loops over a handle has to go by the handle's size.
	EXPECT_EQ (Get (API_LinetypeID, 2).attribute.linetype.nItems, 40);
	ASSERT_EQ (ACAPI_Attribute_GetDef (API_LinetypeID, 2, &def), NoError);
	EXPECT_EQ (Records (def.ltype_dashItems), 2u);
	ACAPI_DisposeAttrDefsHdls (&def);
	ASSERT_EQ (ACAPI_Attribute_GetDefExt (API_CompWallID, 1, &ext), NoError);
	EXPECT_EQ (Records (ext.cwall_compItems), 3u);
	ACAPI_DisposeAttrDefsHdlsExt (&ext);
	EXPECT_EQ (acstub::LiveHandleCount (), handlesBefore);

	// A failed allocation is reported and leaves nothing behind.
	acstub::InjectFault ("BMAllocateHandle", APIERR_MEMFULL, acstub::FaultMode::Next, 2);
	// This fill has more than one list, line items and line lengths, so a handle made before the
	// failing allocation and not given back would show in the count below.
	EXPECT_EQ (ACAPI_Attribute_GetDefExt (API_FilltypeID, 4, &ext), APIERR_MEMFULL);
	EXPECT_EQ (ext.fill_lineItems, nullptr);
	EXPECT_EQ (acstub::LiveHandleCount (), handlesBefore);
}

// A fill has either line lists or symbol lists, depending on its kind. Brick fills the fill_
// handles and leaves sfill_Lines null; Gravel fills the sfill_ handles and leaves fill_lineItems
// null.
TEST_F (AttributeModelStandInTest, FillDefinitionsFollowTheirKind)
{
	API_AttributeDefExt ext {};
	ASSERT_EQ (ACAPI_Attribute_GetDefExt (API_FilltypeID, 4, &ext), NoError);	// Brick
	ASSERT_EQ (Records (ext.fill_lineItems), 2u);
	EXPECT_EQ ((*ext.fill_lineItems)[1].lPartNumb, 2);
	EXPECT_EQ (Records (ext.fill_lineLength), 2u);
	EXPECT_EQ (ext.sfill_Lines, nullptr);
	ACAPI_DisposeAttrDefsHdlsExt (&ext);
	ASSERT_EQ (ACAPI_Attribute_GetDefExt (API_FilltypeID, 6, &ext), NoError);	// Gravel
	EXPECT_EQ (Records (ext.sfill_Lines), 2u);
	EXPECT_EQ (Records (ext.sfill_Arcs), 1u);
	EXPECT_EQ (Records (ext.sfill_HotSpots), 1u);
	EXPECT_EQ (ext.fill_lineItems, nullptr);
	ACAPI_DisposeAttrDefsHdlsExt (&ext);
}

TEST_F (AttributeModelStandInTest, CurrentLayerCombinationFollowsTheLayers)
{
	// Starts from -1, which is none of the expected answers, so a call that succeeds without
	// writing the index is noticed. EXPECT is used because googletest's ASSERT macros cannot stand
	// in a lambda that returns a value.
	const auto current = [] {
		API_AttributeIndex index = -1;
		EXPECT_EQ (ACAPI_Navigator_GetCurrLayerComb (&index), NoError);
		return index.ToInt32_Deprecated ();
	};
	EXPECT_EQ (current (), 2);	// "Working Layers": "Hidden - Notes" hidden
	EXPECT_EQ (Get (API_LayerCombID, 2).name, GS::UniString ("Working Layers"));
	// Nothing here selects a combination; the answer follows from which layers are hidden. With
	// layer 2 hidden as well, no stored combination matches and the answer is 0.
	ASSERT_TRUE (acstub::SetLayerHidden (2, true));
	EXPECT_EQ (current (), 0);
	ASSERT_TRUE (acstub::SetLayerHidden (2, false));
	// Layer 8 is the one hidden in "Working Layers". With layer 2 shown again and this one shown
	// too, every layer is visible and combination 1 matches.
	ASSERT_TRUE (acstub::SetLayerHidden (8, false));
	EXPECT_EQ (current (), 1);	// "All Visible"

	API_AttributeDef def {};
	ASSERT_EQ (ACAPI_Attribute_GetDef (API_LayerCombID, 2, &def), NoError);
	// The layer states come as a container behind a pointer and not as a memory handle, so their
	// number is asked of the container itself and Records does not apply.
	ASSERT_NE (def.layer_statItems, nullptr);
	EXPECT_EQ (def.layer_statItems->GetSize (), 8u);
	ACAPI_DisposeAttrDefsHdls (&def);
}

TEST_F (AttributeModelStandInTest, PensInEffectFollowTheWindowKind)
{
	const auto penSet = [] {
		API_AttributeIndex index = 0;
		EXPECT_EQ (ACAPI_Attribute_GetCurrPenSet (&index), NoError);
		return index.ToInt32_Deprecated ();
	};
	const auto pen = [] (short index) {
		API_Pen record {};
		record.index = index;
		EXPECT_EQ (ACAPI_Attribute_GetPen (&record), NoError);
		return record;
	};
	EXPECT_EQ (penSet (), 1);
	EXPECT_DOUBLE_EQ (pen (2).rgb.f_red, 1.0);	// the model pens' red

	GS::Array<API_DatabaseInfo> databases;
	ASSERT_EQ (ACAPI_Database_GetDatabaseInfos (&databases), NoError);
	// Stays null if the project has no layout, and then opening the window below is what fails.
	// With several layouts the last one listed is taken.
	API_Guid layout = APINULLGuid;
	for (const API_DatabaseInfo& database : databases)
		if (database.typeID == APIWind_LayoutID)
			layout = database.databaseUnId.elemSetId;
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_LayoutID, layout));
	EXPECT_EQ (penSet (), 2);
	EXPECT_EQ (Get (API_PenTableID, 2).name, GS::UniString ("Layout Pens"));
	Int32 count = 0;
	ASSERT_EQ (ACAPI_Attribute_GetPenNum (&count), NoError);
	EXPECT_EQ (count, 255);
	// The same pen number gives red 1.0 in the model window and 0.0 here, so pens are read from
	// the table in effect and not from one fixed table.
	EXPECT_DOUBLE_EQ (pen (2).rgb.f_red, 0.0);
	EXPECT_STREQ (pen (10).description, "Grey 0.35 mm");
	API_Pen missing {};
	// One past the last of the 255 pens.
	missing.index = 256;
	EXPECT_EQ (ACAPI_Attribute_GetPen (&missing), APIERR_BADINDEX);

	API_AttributeDefExt ext {};
	ASSERT_EQ (ACAPI_Attribute_GetDefExt (API_PenTableID, 2, &ext), NoError);
	ASSERT_NE (ext.penTable_Items, nullptr);
	EXPECT_EQ (ext.penTable_Items->GetSize (), 255u);
	ACAPI_DisposeAttrDefsHdlsExt (&ext);
}

TEST_F (AttributeModelStandInTest, ListsCreationRecordsAndPriorities)
{
	GS::Array<API_Attribute> layers;
	ASSERT_EQ (ACAPI_Attribute_GetAttributesByType (API_LayerID, layers), NoError);
	ASSERT_EQ (layers.GetSize (), 8u);
	// The list is in index order without gaps, so position i holds index i + 1.
	for (UIndex i = 0; i < layers.GetSize (); ++i)
		EXPECT_EQ (layers[i].header.index.ToInt32_Deprecated (), static_cast<Int32> (i + 1));
	EXPECT_NE (layers[0].header.modiTime, 0u);

	GS::Optional<API_AttributeCreationInfo> info;
	ASSERT_EQ (ACAPI_Attribute_GetCreationInfo (API_LayerID, 1, info), NoError);
	// A layer without a creation record is no error: the call succeeds and leaves the optional
	// empty. Only an attribute that does not exist, like layer 99 below, gives an error.
	EXPECT_FALSE (info.HasValue ());
	ASSERT_EQ (ACAPI_Attribute_GetCreationInfo (API_LayerID, 2, info), NoError);
	ASSERT_TRUE (info.HasValue ());
	EXPECT_EQ (info.Get ().method, 3);
	ASSERT_EQ (ACAPI_Attribute_GetCreationInfo (API_MaterialID, 6, info), NoError);	// "Roof Tile - Clay"
	ASSERT_TRUE (info.HasValue ());
	EXPECT_EQ (info.Get ().method, 4);
	EXPECT_EQ (ACAPI_Attribute_GetCreationInfo (API_LayerID, 99, info), APIERR_BADINDEX);

	// Both ends of the accepted range, 0 and 999, and two values between must survive the way to
	// the stored form and back.
	for (Int32 ui : { 0, 1, 400, 999 }) {
		Int32 stored = -1, back = -1;
		ASSERT_EQ (ACAPI_Element_UI2ElemPriority (ui, &stored), NoError);
		ASSERT_EQ (ACAPI_Element_Elem2UIPriority (stored, &back), NoError);
		EXPECT_EQ (back, ui);
	}
	Int32 out = 0;
	for (Int32 bad : { -1, 1000 })
		EXPECT_EQ (ACAPI_Element_UI2ElemPriority (bad, &out), APIERR_BADPARS) << bad;
	// 1 is refused here although the other direction takes it: a value from the user interface is
	// not a stored priority, and the two must not be mixed up.
	for (Int32 bad : { -2, 1, 2000 })
		EXPECT_EQ (ACAPI_Element_Elem2UIPriority (bad, &out), APIERR_BADPARS) << bad;
}

// Every listed record is exactly what a single read of the same attribute gives, byte for byte
// (a surface's texture location is the caller's own, so it is compared by its path); a name longer
// than the header holds is cut on a character boundary in both; the caller's own items stay first.
TEST_F (AttributeModelStandInTest, ListedRecordsEqualSingleReads)
{
	// The single leading letter shifts the pairs by one byte. Without it 51 pairs of 5 bytes would
	// fill 255 bytes exactly, and the cut would never fall inside a character.
	GS::UniString longName ("a");
	for (int i = 0; i < 100; ++i)
		longName.Append (GS::UniString ("\xC3\xA9\xE2\x82\xAC"));	// 5 bytes of UTF-8: 255 bytes end inside the 51st euro sign
	acstub::AddAttribute (API_LayerID, longName);
	// Guards against a loop that passes because the lists are empty: at least ten types must have
	// brought a record to compare.
	int typesWithContent = 0;
	for (int type = API_ZombieAttrID + 1; type <= API_LastAttributeID; ++type) {
		const auto typeID = static_cast<API_AttrTypeID> (type);
		GS::Array<API_Attribute> listed;
		// A record already in the array, with flags that make it recognisable. The listing must
		// append after it, so the attributes start at position 1 in the loops below.
		API_Attribute callers {};
		callers.header.typeID = API_LayerID;
		callers.header.flags = 0x7;
		listed.Push (callers);
		ASSERT_EQ (ACAPI_Attribute_GetAttributesByType (typeID, listed), NoError) << type;
		ASSERT_GE (listed.GetSize (), 1u);
		EXPECT_EQ (std::memcmp (&listed[0], &callers, sizeof (callers)), 0) << type;
		typesWithContent += listed.GetSize () > 1 ? 1 : 0;
		for (UIndex i = 1; i < listed.GetSize (); ++i) {
			API_Attribute& fromList = listed[i];
			// No Unicode text is attached, so neither record holds an address from this test that
			// would upset the byte comparison.
			API_Attribute single {};
			single.header.typeID = typeID;
			single.header.index = fromList.header.index;
			ASSERT_EQ (ACAPI_Attribute_Get (&single), NoError) << type << " " << i;
			if (typeID == API_MaterialID) {
				ASSERT_NE (fromList.material.texture.fileLoc, nullptr);
				ASSERT_NE (single.material.texture.fileLoc, nullptr);
				EXPECT_TRUE (*fromList.material.texture.fileLoc == *single.material.texture.fileLoc) << i;
				// Equal locations but two separate objects: each record owns its own, and both are
				// freed here. The pointers are then nulled, since differing addresses would fail
				// the byte comparison.
				EXPECT_NE (fromList.material.texture.fileLoc, single.material.texture.fileLoc);
				delete fromList.material.texture.fileLoc;
				delete single.material.texture.fileLoc;
				fromList.material.texture.fileLoc = single.material.texture.fileLoc = nullptr;
			}
			EXPECT_EQ (std::memcmp (&fromList, &single, sizeof (single)), 0) << type << " " << fromList.header.name;
		}
		if (typeID == API_LayerID) {
			const API_Attribute& last = listed[listed.GetSize () - 1];
			// 1 + 50 * 5 + 2 = 253. The euro sign that would follow needs three more bytes, which
			// makes 256 and passes the 255 that fit before the terminator.
			EXPECT_EQ (std::strlen (last.header.name), 253u);	// "a", 50 pairs and the 51st pair's first letter
			// The 50th pair starts at byte 1 + 49 * 5 = 246; its five bytes and the two of the
			// last letter make the seven compared.
			EXPECT_EQ (std::string (last.header.name + 246, 7), "\xC3\xA9\xE2\x82\xAC\xC3\xA9");	// the last whole pair and the cut one
		}
	}
	EXPECT_GE (typesWithContent, 10);
}

TEST_F (AttributeModelStandInTest, ReadsTheAttributesOfASavedFile)
{
	const std::string path = (folder / "saved.pln").string ();
	ASSERT_EQ (acstub::SaveProjectFile (path), "");
	// The open project is emptied of the sample's content, so the three composites found below can
	// only come from the file.
	acstub::NewProject ();
	const IO::Location location (GS::UniString (path.c_str ()));
	GS::Array<GS::Pair<API_Attribute, API_AttributeDefExt>> composites;
	ASSERT_EQ (ACAPI_Attribute_GetAttributesFromProject (location, API_CompWallID, composites), NoError);
	ASSERT_EQ (composites.GetSize (), 3u);
	EXPECT_STREQ (composites[1].first.header.name, "Partition 150");
	EXPECT_EQ (Records (composites[1].second.cwall_compItems), 3u);
	// Every pair carries a definition of its own, and its handles are the caller's to dispose of.
	for (auto& pair : composites)
		ACAPI_DisposeAttrDefsHdlsExt (&pair.second);
	GS::Array<API_Attribute> open;
	ACAPI_Attribute_GetAttributesByType (API_CompWallID, open);
	EXPECT_EQ (open.GetSize (), 1u);	// nothing came into the open project

	// These types are answered with success and an empty list, although the saved project does
	// hold layers, surfaces and building materials.
	for (API_AttrTypeID type : { API_LayerID, API_MaterialID, API_MEPSystemID, API_BuildingMaterialID }) {
		GS::Array<GS::Pair<API_Attribute, API_AttributeDefExt>> none;
		EXPECT_EQ (ACAPI_Attribute_GetAttributesFromProject (location, type, none), NoError) << type;
		EXPECT_EQ (none.GetSize (), 0u) << type;
	}
	// The stream is a temporary, so the file is written and closed at the end of this statement,
	// before it is read.
	std::ofstream (folder / "notes.txt") << "not a project";
	GS::Array<GS::Pair<API_Attribute, API_AttributeDefExt>> pairs;
	for (const fs::path& wrong : { folder / "notes.txt", folder / "missing.pln", folder })
		EXPECT_EQ (ACAPI_Attribute_GetAttributesFromProject (IO::Location (GS::UniString (wrong.string ().c_str ())), API_CompWallID, pairs),
				   APIERR_BADPARS)
			<< wrong;
}

TEST_F (AttributeModelStandInTest, TheFileKeepsEveryAttributeDetail)
{
	const std::string saved = acstub::SaveProjectText ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	// Comparing the two texts as a whole catches any detail lost, altered or put in another order
	// on the way, without naming the details one by one.
	EXPECT_EQ (acstub::SaveProjectText (), saved);
	// Files from before pen tables: the top-level pens fill the tables, and the one table serves both kinds.
	ASSERT_EQ (acstub::OpenProjectText (
				   R"({"format": "archicad-standin-project", "version": 1, "attributes": [{"type": "PenTable", "index": 1, "guid": "6F2A0C1E-8D3B-4E5F-9A7B-1C2D3E4F5A6B", "name": "Old Pens", "record": {"nPens": 2}}], "pens": [[1, 0, 0, 0, 0.18], [2, 1, 0, 0, 0.5]]})"),
			   "");
	API_AttributeIndex table = 0;
	ASSERT_EQ (ACAPI_Attribute_GetCurrPenSet (&table), NoError);
	EXPECT_EQ (table.ToInt32_Deprecated (), 1);
	API_Pen pen {};
	pen.index = 2;
	ASSERT_EQ (ACAPI_Attribute_GetPen (&pen), NoError);
	// 0.5 is the last number of the second entry in the top-level pens, so the width came from
	// there; the table's own record gives only the number of pens.
	EXPECT_DOUBLE_EQ (pen.width, 0.5);
}

TEST_F (AttributeModelStandInTest, ProfilesHandCopiesOfTheirImageAndKeepItInTheFile)
{
	const auto read = [] (API_AttributeDefExt& defs) { return ACAPI_Attribute_GetDefExt (API_ProfileID, 1, &defs); };
	API_AttributeDefExt defs {};
	ASSERT_EQ (read (defs), NoError);
	ASSERT_NE (defs.profile_vectorImageItems, nullptr);
	ASSERT_NE (defs.profile_vectorImageParameterNames, nullptr);
	const Geometry::Box2DData bounds = defs.profile_vectorImageItems->GetBuildingBounds ();
	EXPECT_NEAR (bounds.xMax - bounds.xMin, 0.1, 1e-12);
	EXPECT_NEAR (bounds.yMax - bounds.yMin, 0.2, 1e-12);
	EXPECT_EQ (defs.profile_vectorImageItems->GetConstHatchObjects ().GetSize (), 3u);
	ASSERT_EQ (defs.profile_vectorImageItems->GetModifiers ().GetSize (), 1u);
	// The modifier's guid is the link between the two parts of the definition: the image knows the
	// modifier, and the separate table holds its name under the same guid.
	const GS::Guid modifier = defs.profile_vectorImageItems->GetModifiers ().begin ()->first;
	EXPECT_EQ (defs.profile_vectorImageParameterNames->Get (modifier), GS::UniString ("Web Thickness"));
	// The copy is the caller's: changing it leaves the stored profile as it was.
	defs.profile_vectorImageItems->AddHatch (*defs.profile_vectorImageItems->GetHatchObject (defs.profile_vectorImageItems->GetRecords ()[0]), {});
	ASSERT_EQ (ACAPI_DisposeAttrDefsHdlsExt (&defs), NoError);
	EXPECT_EQ (defs.profile_vectorImageItems, nullptr);
	EXPECT_EQ (defs.profile_vectorImageParameterNames, nullptr);
	ASSERT_EQ (read (defs), NoError);
	// Three again, though the copy read before was given a fourth hatch.
	EXPECT_EQ (defs.profile_vectorImageItems->GetConstHatchObjects ().GetSize (), 3u);
	// A copy by value, because the next call destroys the image inside defs and the comparison
	// takes place after the file has been reopened.
	const ProfileVectorImage stored = *defs.profile_vectorImageItems;
	ACAPI_DisposeAttrDefsHdlsExt (&defs);

	// The file round trip keeps every part of the image.
	const std::string saved = acstub::SaveProjectText ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	ASSERT_EQ (read (defs), NoError);
	const ProfileVectorImage& reopened = *defs.profile_vectorImageItems;
	ASSERT_EQ (reopened.GetConstHatchObjects ().GetSize (), 3u);
	// Walks the stored hatches in step with the reopened ones. The size check above keeps this
	// iterator from running past the end, and comparing the ids shows that the order was kept too.
	auto hatch = stored.GetConstHatchObjects ().begin ();
	for (const auto& [id, again] : reopened.GetConstHatchObjects ()) {
		EXPECT_EQ (id, hatch->first);
		EXPECT_EQ (again.GetCoords (), hatch->second.GetCoords ());
		EXPECT_EQ (again.GetBuildMatIdx (), hatch->second.GetBuildMatIdx ());
		ASSERT_NE (again.GetProfileSkinData (), nullptr);
		EXPECT_TRUE (*again.GetProfileSkinData () == *hatch->second.GetProfileSkinData ());
		++hatch;
	}
	EXPECT_EQ (reopened.GetAnchors ().GetSize (), stored.GetAnchors ().GetSize ());
	EXPECT_EQ (reopened.GetDimensionControlTools ().GetSize (), 1u);
	EXPECT_EQ (reopened.GetParameterDefs ().GetSize (), 1u);
	EXPECT_NEAR (reopened.GetStretchData ().GetStretchZoneHeight (), stored.GetStretchData ().GetStretchZoneHeight (), 1e-15);
	EXPECT_EQ (defs.profile_vectorImageParameterNames->GetSize (), 1u);
	ACAPI_DisposeAttrDefsHdlsExt (&defs);

	// A file whose profile polygon is not closed is refused, naming the place.
	nlohmann::ordered_json file = nlohmann::ordered_json::parse (saved);
	// Moves one point of the profile's first hatch so that its outline no longer closes; the rest
	// of the file stays valid, and so the refusal can be pinned to that hatch.
	for (auto& entry : file["attributes"])
		if (entry["type"] == "Profile")
			entry["profileImage"]["hatches"][0]["coords"][5] = { -0.04, 0.0 };
	const std::string broken = file.dump ();
	EXPECT_NE (acstub::OpenProjectText (broken).find ("profileImage.hatches[0]"), std::string::npos);
}

TEST_F (AttributeModelStandInTest, ProfileCreationAndChangeTakeCopiesOfWhatTheyAreHanded)
{
	API_AttributeDefExt source {};
	ASSERT_EQ (ACAPI_Attribute_GetDefExt (API_ProfileID, 1, &source), NoError);
	GS::UniString name ("Copied Beam");
	API_Attribute profile {};
	profile.header.typeID = API_ProfileID;
	profile.header.uniStringNamePtr = &name;
	profile.profile.beamType = true;
	// Creation writes the new index into the header. The reads and the two changes below find the
	// profile through it.
	ASSERT_EQ (ACAPI_Attribute_CreateExt (&profile, &source), NoError);
	// What was handed stays the caller's: changing it now changes nothing stored.
	source.profile_vectorImageParameterNames->Clear ();
	ACAPI_DisposeAttrDefsHdlsExt (&source);

	// Reads the definition anew from the project on each call, so it shows what is stored and not
	// what the test handed over. A missing image or name table counts as 0.
	const auto hatchCount = [] (API_AttributeIndex index, USize& names) {
		API_AttributeDefExt defs {};
		EXPECT_EQ (ACAPI_Attribute_GetDefExt (API_ProfileID, index, &defs), NoError);
		const USize count = defs.profile_vectorImageItems != nullptr ? defs.profile_vectorImageItems->GetConstHatchObjects ().GetSize () : 0;
		names = defs.profile_vectorImageParameterNames != nullptr ? defs.profile_vectorImageParameterNames->GetSize () : 0;
		ACAPI_DisposeAttrDefsHdlsExt (&defs);
		return count;
	};
	USize names = 0;
	EXPECT_EQ (hatchCount (profile.header.index, names), 3u);
	EXPECT_EQ (names, 1u);

	// A change that hands only names keeps the image; one that hands an image replaces it.
	GS::HashTable<GS::Guid, GS::UniString> renamed;
	// A null member means "leave this part as it is", so only the names are replaced at first. The
	// members point at objects on the stack, and this definition is therefore not passed to the
	// dispose call.
	API_AttributeDefExt change {};
	change.profile_vectorImageParameterNames = &renamed;
	ASSERT_EQ (ACAPI_Attribute_ModifyExt (&profile, &change), NoError);
	EXPECT_EQ (hatchCount (profile.header.index, names), 3u);
	EXPECT_EQ (names, 0u);
	// An image without hatches is still an image: handing it replaces the stored one, and the
	// count drops from 3 to 0.
	ProfileVectorImage empty;
	change.profile_vectorImageItems = &empty;
	ASSERT_EQ (ACAPI_Attribute_ModifyExt (&profile, &change), NoError);
	EXPECT_EQ (hatchCount (profile.header.index, names), 0u);
	EXPECT_EQ (hatchCount (1, names), 3u);	// the source as it was
}

TEST_F (AttributeModelStandInTest, ManyAttributesAreAddedAndFoundWithoutWalks)
{
	for (int i = 0; i < 10000; ++i)
		acstub::AddAttribute (API_LayerID, GS::UniString (("Generated " + std::to_string (i)).c_str ()));
	// Written with a small g, so the search among ten thousand names also has to ignore letter
	// case. The sample's 8 layers come first, which puts the last added one at index 10008.
	const GS::UniString last ("generated 9999");
	const ReadAttribute byName = Get (API_LayerID, 0, APINULLGuid, nullptr, &last);
	ASSERT_EQ (byName.err, NoError);
	EXPECT_EQ (byName.attribute.header.index.ToInt32_Deprecated (), 10008);
	// The index is 0 here, so the guid alone finds the layer.
	EXPECT_EQ (Get (API_LayerID, 0, byName.attribute.header.guid).attribute.header.index.ToInt32_Deprecated (), 10008);
	GS::Array<API_Attribute> layers;
	ASSERT_EQ (ACAPI_Attribute_GetAttributesByType (API_LayerID, layers), NoError);
	EXPECT_EQ (layers.GetSize (), 10008u);
}

}
