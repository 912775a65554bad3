// The stand-in's attribute user data, folders, deletion with its fallbacks, the JSON queries over
// attributes and the font search: main paths, refusals, the project file and undo leaving them be.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIDatabases.hpp"
#include "ACAPI/APIUserData.hpp"
#include "Core/ProjectState.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "VectorImage/ProfileVectorImage.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Tests here start from the project that the reset leaves and have the model checks switched on
// throughout. A test whose own assertions hold still fails in TearDown if a check found something
// wrong, for instance after a deletion.
class AttributeOrganisationTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::SetModelChecks (true);
	}
	void TearDown () override
	{
		// Asked before the reset, so that the answer concerns the project this test worked on.
		EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
		acstub::ResetStandIn ();
	}
};

// Leaves the guid and the name pointer null, so the index has to decide.
API_Attr_Head Head (API_AttrTypeID type, Int32 index)
{
	API_Attr_Head head {};
	head.typeID = type;
	head.index = index;
	return head;
}

// The header of the attribute of the type and name, as Archicad finds it; typeID 0 when none.
API_Attr_Head Find (API_AttrTypeID type, const char* name)
{
	GS::UniString text (name);
	API_Attr_Head head {};
	head.typeID = type;
	head.uniStringNamePtr = &text;
	// A failed search may leave the type that was asked for in the header, so the header is
	// cleared; the tests recognise a deleted attribute by the type API_ZombieAttrID.
	if (ACAPI_Attribute_Search (&head) != NoError)
		head = {};
	// The text is local to this function, so its address must not leave with the returned header.
	head.uniStringNamePtr = nullptr;
	return head;
}

// Adds the attribute and then finds it by name. The returned header thus carries the guid, and the
// check ensures that the name led to the new attribute and not to an older one.
API_Attr_Head Added (API_AttrTypeID type, const char* name, const API_Attribute* record = nullptr)
{
	const API_AttributeIndex index = acstub::AddAttribute (type, name, record);
	API_Attr_Head head = Find (type, name);
	EXPECT_EQ (head.index, index);
	return head;
}

// Copies by the string's length, so zero bytes inside the payload are kept. The handle belongs to
// whoever called.
GSHandle HandleOf (const std::string& bytes)
{
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (bytes.size ()), ALLOCATE_CLEAR, 0);
	std::memcpy (*handle, bytes.data (), bytes.size ());
	return handle;
}

// hasData is kept apart from bytes because a record without a handle and one with an empty handle
// would both give empty bytes.
struct ReadBlock {
	GSErrCode   err;
	Int16       version = 0;
	UInt16      sign = 0;
	UInt32      flags = 0;
	bool        hasData = false;
	std::string bytes;
};

ReadBlock Read (const API_Attr_Head& head)
{
	API_UserData block {};
	// The error comes from the call itself and the other members start from their defaults. They
	// are filled from a block that began zeroed, so a refused read comes back without data.
	ReadBlock read { ACAPI_UserData_GetUserData (&head, &block) };
	read.version = block.dataVersion;
	read.sign = block.platformSign;
	read.flags = block.flags;
	read.hasData = block.dataHdl != nullptr;
	if (block.dataHdl != nullptr)
		read.bytes.assign (*block.dataHdl, static_cast<size_t> (BMGetHandleSize (block.dataHdl)));
	BMKillHandle (&block.dataHdl);
	return read;
}

GSErrCode Store (const API_Attr_Head& head, Int16 version, const std::string* bytes, UInt32 flags = 0)
{
	API_UserData block {};
	block.dataVersion = version;
	block.platformSign = GS_ACTUAL_PLATFORM_SIGN;
	block.flags = flags;
	block.dataHdl = bytes != nullptr ? HandleOf (*bytes) : nullptr;
	const GSErrCode err = ACAPI_UserData_SetUserData (&head, &block);
	BMKillHandle (&block.dataHdl);
	return err;
}

// A folder path with the record the calls take. The record does not contain the path but points at
// the member beside it, so it is usable only while this object lives.
struct Folder {
	API_AttrTypeID           type;
	GS::Array<GS::UniString> path;
	API_AttributeFolder      record;

	Folder (API_AttrTypeID type, std::vector<const char*> names) : type (type)
	{
		for (const char* name : names)
			path.Push (name);
		record = { type, &path, APINULLGuid };
	}
	// A memberwise copy would leave the new record pointing at the other object's path. Going
	// through the main constructor aims it at this object's path, and the names are copied in
	// afterwards. The copy starts with a null guid.
	Folder (const Folder& other) : Folder (other.type, {}) { path = other.path; }
};

// Asks with a copy of the record, as the call writes the guid into it and the folder handed in is
// const. A folder that does not exist gives the null guid, and the tests use that as the sign of
// absence.
API_Guid FolderGuid (const Folder& folder)
{
	API_AttributeFolder record = folder.record;
	return ACAPI_Attribute_GetFolder (record) == NoError ? record.guid : APINULLGuid;
}

API_Element Stored (const API_Guid& guid)
{
	API_Element element {};
	EXPECT_TRUE (acstub::GetStoredElement (guid, element));
	return element;
}

// Checks the error itself, so callers that expect success can parse the answer straight away. Some
// queries also change the project, as the consolidation test shows.
std::string Query (const char* name, GSErrCode expected = NoError)
{
	GS::UniString answer;
	EXPECT_EQ (ACAPI_Database_JsonQuery (name, answer), expected) << name;
	return answer.ToUTF8 ();
}

TEST_F (AttributeOrganisationTest, UserDataIsACopyEachWayAndVersionZeroWithoutDataRemovesIt)
{
	const API_Attr_Head layer = Find (API_LayerID, "Structural - Bearing");
	EXPECT_EQ (Read (layer).err, APIERR_NOUSERDATA);

	// The length is given because the payload contains zero bytes; without it the string would end
	// after the "k".
	const std::string payload ("k\0v\0", 4);
	API_UserData block {};
	block.dataVersion = 1;
	block.platformSign = GS_ACTUAL_PLATFORM_SIGN;
	block.flags = 7;
	block.dataHdl = HandleOf (payload);
	ASSERT_EQ (ACAPI_UserData_SetUserData (&layer, &block), NoError);	// outside any undoable step
	(*block.dataHdl)[0] = 'X';	// the caller's handle stays the caller's
	BMKillHandle (&block.dataHdl);

	ReadBlock read = Read (layer);
	EXPECT_EQ (read.err, NoError);
	EXPECT_EQ (read.version, 1);
	EXPECT_EQ (read.sign, GS_ACTUAL_PLATFORM_SIGN);
	EXPECT_EQ (read.flags, 7u);
	EXPECT_EQ (read.bytes, payload);
	EXPECT_EQ (Read (Head (API_LayerID, layer.index.ToInt32_Deprecated ())).bytes, payload) << "found by index as well";

	// The version decides what a missing handle means: with version 1 a record without data is
	// kept, and with version 0, stored next, the record is removed.
	ASSERT_EQ (Store (layer, 1, nullptr), NoError);
	read = Read (layer);
	EXPECT_EQ (read.err, NoError) << "version 1 without a handle is a record without data";
	EXPECT_FALSE (read.hasData);
	ASSERT_EQ (Store (layer, 0, nullptr), NoError);
	EXPECT_EQ (Read (layer).err, APIERR_NOUSERDATA);
	EXPECT_EQ (Read (Find (API_LayerID, "Archicad Layer")).err, APIERR_NOUSERDATA) << "other attributes hold none";
}

TEST_F (AttributeOrganisationTest, UserDataCallsRefuseWhatNamesNoAttributeAndInjectedFaults)
{
	const API_Attr_Head fill = Find (API_FilltypeID, "Brick");
	// Still carries the index of an existing fill. The expected APIERR_BADID shows that a guid
	// which is set but unknown ends the search instead of falling back to the index.
	API_Attr_Head missingGuid = fill;
	missingGuid.guid = APIGuidFromString ("0badf00d-0000-4000-8000-000000000001");
	// Written as two literals because "\01" in one piece would be read as a single octal escape.
	// The four bytes are a, zero, 1, zero.
	const std::string bytes ("a\0" "1\0", 4);
	struct Case {
		const char*   name;
		API_Attr_Head head;
		GSErrCode     expected;
	};
	// Reading and storing must refuse each of these headers with the same error.
	for (const Case& c : { Case { "unknown guid", missingGuid, APIERR_BADID }, Case { "unknown index", Head (API_FilltypeID, 99), APIERR_BADINDEX },
						   Case { "no type", Head (API_ZombieAttrID, 1), APIERR_BADPARS },
						   Case { "type out of range", Head (static_cast<API_AttrTypeID> (13), 1), APIERR_BADPARS } }) {
		EXPECT_EQ (Read (c.head).err, c.expected) << c.name;
		EXPECT_EQ (Store (c.head, 1, &bytes), c.expected) << c.name;
	}
	EXPECT_EQ (ACAPI_UserData_GetUserData (&fill, nullptr), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_UserData_SetUserData (&fill, nullptr), APIERR_BADPARS);

	ASSERT_EQ (Store (fill, 1, &bytes), NoError);
	// Three faults follow one another: a refused store, a refused read and a failed allocation.
	// The last read then has to give the bytes stored before them.
	acstub::InjectFault ("ACAPI_UserData_SetUserData", APIERR_GENERAL);
	const std::string other ("b\0" "2\0", 4);
	EXPECT_EQ (Store (fill, 1, &other), APIERR_GENERAL);
	acstub::InjectFault ("ACAPI_UserData_GetUserData", APIERR_NOACCESSRIGHT);
	EXPECT_EQ (Read (fill).err, APIERR_NOACCESSRIGHT);
	// Set just before a read, which allocates only for the copy handed out. Before a Store it
	// would already strike in HandleOf.
	acstub::InjectFault ("BMAllocateHandle", APIERR_MEMFULL);
	EXPECT_EQ (Read (fill).err, APIERR_MEMFULL) << "the copy handed out cannot be allocated";
	EXPECT_EQ (Read (fill).bytes, bytes) << "a refused store changes nothing";

	const std::vector<acstub::CallRecord> stores = acstub::GetCalls ("ACAPI_UserData_SetUserData");
	ASSERT_FALSE (stores.empty ());
	// The key spells out the type, the guid, the version, the platform sign, the flags and the
	// size of the data.
	EXPECT_EQ (stores.back ().key, "3:" + acstub::model::GuidText (fill.guid) + " v1 28013 0 4 bytes");
}

TEST_F (AttributeOrganisationTest, FoldersAreCreatedWithTheirParentsRenamedAndMovedAsTheTreeAllows)
{
	Folder walls (API_LayerID, { "Orvak", "Walls" });
	ASSERT_EQ (ACAPI_Attribute_CreateFolder (walls.record), NoError);
	const API_Guid wallsGuid = walls.record.guid;
	EXPECT_FALSE (IsNullGuid (wallsGuid));
	EXPECT_FALSE (IsNullGuid (FolderGuid (Folder (API_LayerID, { "Orvak" })))) << "the parent is made on the way";
	// The copy has a null guid, so the guid compared below was written by the second creation
	// call.
	Folder again = walls;
	ASSERT_EQ (ACAPI_Attribute_CreateFolder (again.record), NoError) << "an existing folder counts as created";
	EXPECT_EQ (again.record.guid, wallsGuid);
	Folder archive (API_LayerID, { "Archive" });
	ASSERT_EQ (ACAPI_Attribute_CreateFolder (archive.record), NoError);
	// An empty path stands for the root folder of the type.
	const API_Guid root = FolderGuid (Folder (API_LayerID, {}));
	EXPECT_FALSE (IsNullGuid (root));
	EXPECT_NE (root, FolderGuid (Folder (API_LinetypeID, {}))) << "each type has its own root";
	EXPECT_TRUE (IsNullGuid (FolderGuid (Folder (API_LinetypeID, { "Orvak" })))) << "each type has its own tree";

	// The calls are wrapped so that they run one by one in the loop below and each is reported by
	// its name. As all of them are refused, the tree must be the same for each entry, and the
	// later entries count on that.
	struct Refusal {
		const char* name;
		std::function<GSErrCode ()> call;
		GSErrCode expected;
	};
	Folder empty (API_LayerID, { "Orvak", "" });
	Folder missing (API_LayerID, { "Nowhere" });
	Folder orvak (API_LayerID, { "Orvak" });
	Folder rootFolder (API_LayerID, {});
	Folder lineRoot (API_LinetypeID, {});
	const API_Guid solidLine = Find (API_LinetypeID, "Solid Line").guid;
	const API_Guid bearing = Find (API_LayerID, "Structural - Bearing").guid;
	// Takes the folders by pointer so that the pushed records go on pointing at the paths of the
	// folders declared above. An empty list of folders or of attributes is allowed, and most
	// refusals below use only one of the two.
	const auto move = [] (std::vector<const Folder*> folders, std::vector<API_Guid> attributes, const Folder& target) {
		GS::Array<API_AttributeFolder> list;
		for (const Folder* folder : folders)
			list.Push (folder->record);
		GS::Array<API_Guid> guids;
		for (const API_Guid& guid : attributes)
			guids.Push (guid);
		return ACAPI_Attribute_Move (list, guids, target.record);
	};
	const std::vector<Refusal> refusals {
		{ "create with an empty name", [&] { return ACAPI_Attribute_CreateFolder (empty.record); }, APIERR_BADNAME },
		{ "get a missing folder", [&] { API_AttributeFolder record = missing.record; return ACAPI_Attribute_GetFolder (record); }, APIERR_BADNAME },
		{ "rename onto a sibling's name", [&] { return ACAPI_Attribute_RenameFolder (orvak.record, "Archive"); }, APIERR_NAMEALREADYUSED },
		{ "rename to nothing", [&] { return ACAPI_Attribute_RenameFolder (orvak.record, ""); }, APIERR_BADNAME },
		{ "rename the root", [&] { return ACAPI_Attribute_RenameFolder (rootFolder.record, "Top"); }, APIERR_BADPARS },
		{ "rename a missing folder", [&] { return ACAPI_Attribute_RenameFolder (missing.record, "X"); }, APIERR_BADNAME },
		{ "delete the root", [&] { return ACAPI_Attribute_DeleteFolder (rootFolder.record); }, APIERR_BADPARS },
		{ "move into its own subfolder", [&] { return move ({ &orvak }, {}, walls); }, APIERR_BADPARS },
		{ "move into itself", [&] { return move ({ &orvak }, {}, orvak); }, APIERR_BADPARS },
		{ "move the root", [&] { return move ({ &rootFolder }, {}, archive); }, APIERR_BADPARS },
		{ "move a folder of another type", [&] { return move ({ &lineRoot }, {}, archive); }, APIERR_BADPARS },
		{ "move into a missing folder", [&] { return move ({}, { bearing }, missing); }, APIERR_BADNAME },
		// All or none: the layer listed before the line type stays where it was.
		{ "move an attribute of another type", [&] { return move ({}, { bearing, solidLine }, archive); }, APIERR_BADID },
	};
	for (const Refusal& refusal : refusals)
		EXPECT_EQ (refusal.call (), refusal.expected) << refusal.name;

	// The first move that may succeed. It takes a folder and a layer at once, and the layer is one
	// that the refused moves above had listed.
	ASSERT_EQ (move ({ &archive }, { bearing }, walls), NoError);
	EXPECT_TRUE (IsNullGuid (FolderGuid (archive)));
	const API_Guid moved = FolderGuid (Folder (API_LayerID, { "Orvak", "Walls", "Archive" }));
	EXPECT_FALSE (IsNullGuid (moved));
	EXPECT_EQ (ACAPI_Attribute_RenameFolder (orvak.record, "Studio"), NoError);
	EXPECT_EQ (ACAPI_Attribute_RenameFolder (Folder (API_LayerID, { "Studio" }).record, "Studio"), NoError) << "its own name";
	// The guid stays with the folder when the one above it is renamed; only the path that leads to
	// it changes.
	EXPECT_EQ (FolderGuid (Folder (API_LayerID, { "Studio", "Walls", "Archive" })), moved);
	Folder clash (API_LayerID, { "Archive" });
	ASSERT_EQ (ACAPI_Attribute_CreateFolder (clash.record), NoError);
	// The target already holds the "Archive" moved there earlier, so a second one of that name
	// cannot join it.
	EXPECT_EQ (move ({ &clash }, {}, Folder (API_LayerID, { "Studio", "Walls" })), APIERR_NAMEALREADYUSED);

	// The file keeps the tree, the layer's place in it and the folders' guids.
	const std::string file = acstub::SaveProjectText ();
	ASSERT_EQ (acstub::OpenProjectText (file), "");
	EXPECT_EQ (FolderGuid (Folder (API_LayerID, { "Studio", "Walls", "Archive" })), moved);
	// Saving again gives the same text, so the folders and the layer's place in them were all read
	// back.
	EXPECT_EQ (acstub::SaveProjectText (), file);
	const Json saved = Json::parse (file);
	for (const Json& attribute : saved["attributes"])
		if (attribute["guid"] == acstub::model::GuidText (bearing)) {
			// The file names the folder by guid. The layer was moved into "Orvak/Walls", which is
			// found under "Studio/Walls" since the renaming.
			EXPECT_EQ (attribute["folder"], acstub::model::GuidText (FolderGuid (Folder (API_LayerID, { "Studio", "Walls" }))));
		}
}

TEST_F (AttributeOrganisationTest, DeletingAFolderTakesItsSubfoldersAndAttributesButKeepsWhatTheProjectNeeds)
{
	// Never created by a call of its own: it comes into being as the parent of the two folders
	// below.
	Folder studio (API_LayerID, { "Studio" });
	Folder kept (API_LayerID, { "Studio", "Kept" });
	Folder gone (API_LayerID, { "Studio", "Gone" });
	for (Folder* folder : { &kept, &gone })
		ASSERT_EQ (ACAPI_Attribute_CreateFolder (folder->record), NoError);
	const API_Attr_Head first = Find (API_LayerID, "Archicad Layer");
	const API_Attr_Head furniture = Find (API_LayerID, "Interior - Furniture");
	GS::Array<API_Guid> intoKept, intoGone;
	intoKept.Push (first.guid);
	intoGone.Push (furniture.guid);
	// The first layer cannot be deleted and the furniture layer can, so one call on the parent
	// folder meets both outcomes.
	ASSERT_EQ (ACAPI_Attribute_Move ({}, intoKept, kept.record), NoError);
	ASSERT_EQ (ACAPI_Attribute_Move ({}, intoGone, gone.record), NoError);
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.2, 3.0);
	API_Element onFurniture = Stored (wall);
	onFurniture.header.layer = furniture.index;
	ASSERT_TRUE (acstub::SetStoredElement (onFurniture, {}));

	ASSERT_EQ (ACAPI_Attribute_DeleteFolder (studio.record), NoError);
	EXPECT_EQ (Find (API_LayerID, "Interior - Furniture").typeID, API_ZombieAttrID);
	EXPECT_EQ (Find (API_LayerID, "Archicad Layer").guid, first.guid);
	EXPECT_FALSE (IsNullGuid (FolderGuid (kept))) << "a folder holding the first layer stays, with its parent";
	EXPECT_TRUE (IsNullGuid (FolderGuid (gone)));
	EXPECT_EQ (Stored (wall).header.layer, API_AttributeIndex (1)) << "the wall falls back to the first layer";
	acstub::InjectFault ("ACAPI_Attribute_DeleteFolder", APIERR_REFUSEDCMD);
	// The folder is still there to be refused, because it survived the deletion above as the
	// parent of the kept one.
	EXPECT_EQ (ACAPI_Attribute_DeleteFolder (studio.record), APIERR_REFUSEDCMD);
	EXPECT_EQ (ACAPI_Attribute_DeleteFolder (gone.record), APIERR_BADNAME);
}

TEST_F (AttributeOrganisationTest, DeleteRefusesWhatTheProjectCannotDoWithoutAndDeleteMorePassesOverIt)
{
	const API_Attr_Head dashed = Find (API_LinetypeID, "Dashed Line");
	const API_Attr_Head marked = Added (API_MaterialID, "Marked Surface");
	Json file = Json::parse (acstub::SaveProjectText ());
	// The mark is set in the saved text and the project is opened from it again. Guids survive
	// that, so the header taken before still names the surface.
	for (Json& attribute : file["attributes"])
		if (attribute["guid"] == acstub::model::GuidText (marked.guid))
			attribute["undeletable"] = true;
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");

	struct Case {
		const char*   name;
		API_Attr_Head head;
		GSErrCode     expected;
	};
	for (const Case& c : { Case { "the first layer", Head (API_LayerID, 1), APIERR_REFUSEDCMD },
						   Case { "the solid line", Head (API_LinetypeID, 1), APIERR_REFUSEDCMD },
						   Case { "marked in the file", marked, APIERR_REFUSEDCMD },
						   Case { "the only composite", Head (API_CompWallID, 1), APIERR_REFUSEDCMD },
						   Case { "a missing index", Head (API_LinetypeID, 42), APIERR_BADINDEX },
						   Case { "no type", Head (API_ZombieAttrID, 1), APIERR_BADPARS } })
		EXPECT_EQ (ACAPI_Attribute_Delete (c.head), c.expected) << c.name;
	EXPECT_EQ (Find (API_MaterialID, "Marked Surface").guid, marked.guid);

	const API_Attr_Head extra = Added (API_LayerID, "Extra");
	GS::Array<API_AttributeIndex> layers;
	// The first layer may not go, 77 does not exist, and the second mention of the extra layer
	// comes when that layer is already gone. All three are passed over and the call still
	// succeeds.
	for (Int32 index : { 1, extra.index.ToInt32_Deprecated (), 77, extra.index.ToInt32_Deprecated () })
		layers.Push (index);
	EXPECT_EQ (ACAPI_Attribute_DeleteMore (API_LayerID, layers), NoError);
	EXPECT_EQ (Find (API_LayerID, "Extra").typeID, API_ZombieAttrID);
	EXPECT_EQ (Find (API_LayerID, "Archicad Layer").index, API_AttributeIndex (1));
	EXPECT_EQ (ACAPI_Attribute_DeleteMore (static_cast<API_AttrTypeID> (0), layers), APIERR_BADPARS);
	// The key keeps the list as it was handed in, with the missing index and the repeated one.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Attribute_DeleteMore").front ().key, "1:1," + std::to_string (extra.index.ToInt32_Deprecated ()) + ",77," +
																				std::to_string (extra.index.ToInt32_Deprecated ()));

	// A refused deletion must leave the line type in place. The same call without the fault then
	// removes it, so it was the fault that stopped it.
	acstub::InjectFault ("ACAPI_Attribute_Delete", APIERR_NOACCESSRIGHT);
	EXPECT_EQ (ACAPI_Attribute_Delete (dashed), APIERR_NOACCESSRIGHT);
	EXPECT_EQ (Find (API_LinetypeID, "Dashed Line").guid, dashed.guid);
	EXPECT_EQ (ACAPI_Attribute_Delete (dashed), NoError);
	EXPECT_EQ (Find (API_LinetypeID, "Dashed Line").typeID, API_ZombieAttrID);
}

TEST_F (AttributeOrganisationTest, WhatReferredToADeletedAttributeFallsBackToTheFirstOfItsType)
{
	const API_Attr_Head brick = Find (API_BuildingMaterialID, "Brick - Load Bearing");
	const API_Attr_Head firstMaterial = Find (API_BuildingMaterialID, "Concrete - Structural");
	const API_Attr_Head glass = Find (API_MaterialID, "Glass - Clear");
	const API_Attr_Head furniture = Find (API_LayerID, "Interior - Furniture");
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.2, 3.0);
	API_Element element = Stored (wall);
	element.header.layer = furniture.index;
	// The wall is given a basic structure so that its building material is what describes it, not
	// a composite or a profile.
	element.wall.modelElemStructureType = API_BasicStructure;
	element.wall.buildingMaterial = brick.index;
	element.wall.refMat = glass.index;
	ASSERT_TRUE (acstub::SetStoredElement (element, {}));
	API_Element defaults {};
	defaults.header.type = API_ElemType (API_WallID);
	ASSERT_EQ (ACAPI_Element_GetDefaults (&defaults, nullptr), NoError);
	// The defaults of the wall tool point at the furniture layer as well, so the deletion has to
	// correct them along with the placed wall.
	defaults.header.layer = furniture.index;
	ASSERT_EQ (ACAPI_Element_ChangeDefaults (&defaults, nullptr, nullptr), NoError);
	ASSERT_TRUE (acstub::ChangeAttributeDefinition (API_LayerCombID, 1, [&] (acstub::AttributeDefinitionData& data) {
		// Gives the combination just two states, one for the first layer and one for the furniture
		// layer. After the deletion one is left: the state is dropped, not moved to the first
		// layer.
		data.layerStats = { { 1, API_LayerStat {} }, { furniture.index, API_LayerStat { APILay_Hidden, 0 } } };
	}));
	for (const API_Attr_Head& head : { brick, glass, furniture })
		ASSERT_EQ (ACAPI_Attribute_Delete (head), NoError);
	const API_Element after = Stored (wall);
	EXPECT_EQ (after.header.layer, API_AttributeIndex (1));
	EXPECT_EQ (after.wall.buildingMaterial, firstMaterial.index);
	// The surface override stays set and points at the first surface; it is not cleared, which
	// would change how the wall looks in another way.
	ASSERT_TRUE (after.wall.refMat.HasValue ());
	EXPECT_EQ (after.wall.refMat.Get (), API_AttributeIndex (1));
	EXPECT_GT (after.header.modiStamp, element.header.modiStamp) << "what shows the wall is made anew";
	ASSERT_EQ (ACAPI_Element_GetDefaults (&defaults, nullptr), NoError);
	EXPECT_EQ (defaults.header.layer, API_AttributeIndex (1));

	// The composite's brick skin and every fill or surface that referred to what went.
	API_AttributeDefExt skins {};
	ASSERT_EQ (ACAPI_Attribute_GetDefExt (API_CompWallID, 1, &skins), NoError);
	ASSERT_NE (skins.cwall_compItems, nullptr);
	// The number of skins follows from the size of the handle. It is checked to be unchanged,
	// since a fallback replaces the material inside a skin and removes no skin.
	const size_t count = static_cast<size_t> (BMGetHandleSize (reinterpret_cast<GSHandle> (skins.cwall_compItems))) / sizeof (API_CWallComponent);
	ASSERT_EQ (count, 3u);
	EXPECT_EQ ((*skins.cwall_compItems)[0].buildingMaterial, firstMaterial.index);
	ACAPI_DisposeAttrDefsHdlsExt (&skins);
	const Json used = Json::parse (Query ("usedAttributes"));
	// Entries are compared by guid, so a new attribute that took over an old index would not be
	// mistaken for the deleted one.
	const auto lists = [&] (const char* type, const API_Guid& guid) {
		return std::any_of (used[type].begin (), used[type].end (), [&] (const Json& entry) { return entry["guid"] == acstub::model::GuidText (guid); });
	};
	EXPECT_TRUE (lists ("BuildingMaterial", firstMaterial.guid));
	EXPECT_TRUE (lists ("Layer", Find (API_LayerID, "Archicad Layer").guid));
	EXPECT_FALSE (lists ("Layer", furniture.guid));
	API_AttributeDef before {};
	ASSERT_EQ (ACAPI_Attribute_GetDef (API_LayerCombID, 1, &before), NoError);
	ASSERT_NE (before.layer_statItems, nullptr);
	EXPECT_EQ (before.layer_statItems->GetSize (), 1u) << "the combination drops the state of the deleted layer";
	ACAPI_DisposeAttrDefsHdls (&before);

	// A tool never set falls back as well: a fresh column covers its cut with the first fill left.
	ASSERT_EQ (ACAPI_Attribute_Delete (Find (API_FilltypeID, "Empty Fill")), NoError);
	API_Element column {};
	column.header.type = API_ElemType (API_ColumnID);
	ASSERT_EQ (ACAPI_Element_GetDefaults (&column, nullptr), NoError);
	EXPECT_EQ (column.column.coverFillType, Find (API_FilltypeID, "Background").index);
}

TEST_F (AttributeOrganisationTest, AProfilesSkinsFallBackWithTheRest)
{
	// Replaces the project the fixture set up, because this test needs the steel profile of the
	// sample.
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const API_Attr_Head firstMaterial = Find (API_BuildingMaterialID, "Concrete - Structural");
	const API_Attr_Head timber = Find (API_BuildingMaterialID, "Timber - Structural");
	const API_Attr_Head profile = Find (API_ProfileID, "Steel I-Beam 200");
	// Reads the profile again on each call and lists the building material of every hatch, so the
	// same lambda serves before and after the deletion.
	const auto skinMaterials = [&] {
		std::vector<Int32> materials;
		API_AttributeDefExt definition {};
		EXPECT_EQ (ACAPI_Attribute_GetDefExt (API_ProfileID, profile.index, &definition), NoError);
		if (definition.profile_vectorImageItems != nullptr)
			for (const auto& [id, hatch] : definition.profile_vectorImageItems->GetConstHatchObjects ())
				materials.push_back (hatch.GetBuildMatIdx ().ToInt32_Deprecated ());
		ACAPI_DisposeAttrDefsHdlsExt (&definition);
		return materials;
	};
	const std::vector<Int32> materialsBefore = skinMaterials ();
	// At least one skin must use the timber before it is deleted, or the comparison below would
	// prove nothing.
	ASSERT_NE (std::count (materialsBefore.begin (), materialsBefore.end (), timber.index.ToInt32_Deprecated ()), 0);
	ASSERT_EQ (ACAPI_Attribute_Delete (timber), NoError);
	for (Int32 material : skinMaterials ())
		EXPECT_EQ (material, firstMaterial.index.ToInt32_Deprecated ());

}

TEST_F (AttributeOrganisationTest, UndoOfAnEarlierElementStepKeepsDeletionsUserDataAndFoldersMadeSince)
{
	const API_Attr_Head furniture = Find (API_LayerID, "Interior - Furniture");
	// Every wall is created in an undoable step of its own, so one undo takes away only the second
	// wall.
	const auto createWall = [&] (double y) {
		API_Element wall = acstub::MakeElement (API_WallID);
		wall.header.layer = furniture.index;
		wall.wall.begC = { 0.0, y };
		wall.wall.endC = { 3.0, y };
		wall.wall.thickness = 0.2;
		wall.wall.height = 3.0;
		EXPECT_EQ (ACAPI_CallUndoableCommand ("Create Wall", [&] () -> GSErrCode { return ACAPI_Element_Create (&wall, nullptr); }), NoError);
		return wall.header.guid;
	};
	const API_Guid first = createWall (0.0);
	const API_Guid second = createWall (2.0);
	// The deletion, the user data and the folder are made outside any undoable step, after both
	// walls. Undoing an earlier step must not carry them back with it.
	ASSERT_EQ (ACAPI_Attribute_Delete (furniture), NoError);
	const API_Attr_Head fill = Find (API_FilltypeID, "Brick");
	const std::string bytes ("k\0v\0", 4);
	ASSERT_EQ (Store (fill, 1, &bytes), NoError);
	Folder folder (API_FilltypeID, { "Kept" });
	ASSERT_EQ (ACAPI_Attribute_CreateFolder (folder.record), NoError);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	API_Element gone {};
	EXPECT_FALSE (acstub::GetStoredElement (second, gone));
	// The step being undone dates from when the wall stood on the furniture layer. Restoring that
	// state as it was would put the wall on a layer that no longer exists.
	EXPECT_EQ (Stored (first).header.layer, API_AttributeIndex (1)) << "the wall put back stands on a layer that is there";
	EXPECT_EQ (Find (API_LayerID, "Interior - Furniture").typeID, API_ZombieAttrID);
	EXPECT_EQ (Read (fill).bytes, bytes);
	EXPECT_EQ (FolderGuid (folder), folder.record.guid);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	// The same holds in the other direction: the wall was created on the deleted layer, and redo
	// must bring it back on the first one.
	EXPECT_EQ (Stored (second).header.layer, API_AttributeIndex (1));
	EXPECT_EQ (FolderGuid (folder), folder.record.guid);
}

TEST_F (AttributeOrganisationTest, CancellingAnEditingModeTakesBackItsStepsButNoAttributeChange)
{
	const API_Guid column = acstub::AddColumn ({ 0, 0 }, 0.3, 0.3, 3.0);
	API_Element onFurniture = Stored (column);
	const API_Attr_Head furniture = Find (API_LayerID, "Interior - Furniture");
	onFurniture.header.layer = furniture.index;
	ASSERT_TRUE (acstub::SetStoredElement (onFurniture, {}));
	ASSERT_EQ (ACAPI_HierarchicalEditing_EditHierarchicalElem (&column), NoError);
	// The layer is deleted while the column is being edited, so the state that cancelling returns
	// to still refers to it. The column must come back on layer 1 and not on the missing one.
	ASSERT_EQ (ACAPI_Attribute_Delete (furniture), NoError);
	Folder folder (API_LayerID, { "Made in the mode" });
	ASSERT_EQ (ACAPI_Attribute_CreateFolder (folder.record), NoError);
	ASSERT_EQ (ACAPI_HierarchicalEditing_CancelHierarchicalElem (), NoError);
	EXPECT_EQ (Find (API_LayerID, "Interior - Furniture").typeID, API_ZombieAttrID);
	EXPECT_EQ (FolderGuid (folder), folder.record.guid);
	EXPECT_EQ (Stored (column).header.layer, API_AttributeIndex (1));
}

TEST_F (AttributeOrganisationTest, UserDataOfAnotherLayoutVersionAndFoldersMakeTheRoundTripThroughTheFile)
{
	const API_Attr_Head layer = Find (API_LayerID, "Structural - Bearing");
	// Includes a zero byte and one above 127, which plain text would not carry well. In the file
	// the four bytes become the hex digits 010200ff.
	const std::string bytes ("\x01\x02\x00\xff", 4);
	ASSERT_EQ (Store (layer, 3, &bytes, 5), NoError);
	Folder folder (API_LayerID, { "Orvak" });
	ASSERT_EQ (ACAPI_Attribute_CreateFolder (folder.record), NoError);
	const Json saved = Json::parse (acstub::SaveProjectText ());
	for (const Json& attribute : saved["attributes"])
		if (attribute["guid"] == acstub::model::GuidText (layer.guid)) {
			EXPECT_EQ (attribute["userData"], Json::parse (R"({"dataVersion": 3, "platformSign": 28013, "flags": 5, "dataHex": "010200ff"})"));
		}

	// Shows that the data is gone from the open project, so what is read after reopening must have
	// come from the saved text.
	acstub::ResetProject ();
	EXPECT_EQ (Read (Find (API_LayerID, "Structural - Bearing")).err, APIERR_NOUSERDATA);
	ASSERT_EQ (acstub::OpenProjectText (saved.dump ()), "");
	const ReadBlock read = Read (layer);
	EXPECT_EQ (read.err, NoError);
	EXPECT_EQ (read.version, 3);
	EXPECT_EQ (read.flags, 5u);
	EXPECT_EQ (read.bytes, bytes);
	EXPECT_EQ (FolderGuid (folder), folder.record.guid);

	struct BadFile {
		const char* name;
		std::function<void (Json&)> spoil;
	};
	for (const BadFile& bad : std::vector<BadFile> {
			 { "odd hex digits", [] (Json& f) { f["attributes"][1]["userData"] = { { "dataVersion", 1 }, { "dataHex", "abc" } }; } },
			 { "a folder under a missing parent", [] (Json& f) { f["attributeFolders"][0]["parent"] = "0badf00d-0000-4000-8000-000000000002"; } },
			 { "an attribute in a missing folder", [] (Json& f) { f["attributes"][0]["folder"] = "0badf00d-0000-4000-8000-000000000003"; } } }) {
		// Each case spoils a fresh copy of the good file, so a refusal can only come from that one
		// change.
		Json spoiled = saved;
		bad.spoil (spoiled);
		EXPECT_NE (acstub::OpenProjectText (spoiled.dump ()), "") << bad.name;
	}
}

TEST_F (AttributeOrganisationTest, ConsolidationMergesEqualDefinitionsIntoTheFirstAndMovesTheReferences)
{
	// Nothing but the type is set, which makes this definition equal to that of "Dashed Line"
	// under a different name.
	API_Attribute dashed {};
	dashed.linetype.type = APILine_DashedLine;
	const API_Attr_Head copy = Added (API_LinetypeID, "Dashed Copy", &dashed);
	const API_Attr_Head original = Find (API_LinetypeID, "Dashed Line");
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.2, 3.0);
	API_Element element = Stored (wall);
	element.wall.contLtype = copy.index;
	ASSERT_TRUE (acstub::SetStoredElement (element, {}));

	// The query does the merging as well as reporting it. Afterwards the copy is gone, the wall
	// refers to the line type that was kept, and a second run finds nothing to merge.
	const Json merges = Json::parse (Query ("lineConsolidation"));
	ASSERT_EQ (merges.size (), 1u);
	EXPECT_EQ (merges[0]["kept"]["index"], original.index.ToInt32_Deprecated ());
	ASSERT_EQ (merges[0]["merged"].size (), 1u);
	EXPECT_EQ (merges[0]["merged"][0]["name"], "Dashed Copy");
	EXPECT_EQ (Find (API_LinetypeID, "Dashed Copy").typeID, API_ZombieAttrID);
	EXPECT_EQ (Stored (wall).wall.contLtype, original.index);
	EXPECT_EQ (Query ("lineConsolidation"), "[]");

	const Json used = Json::parse (Query ("usedAttributes"));
	ASSERT_TRUE (used.is_object ());
	bool dashedUsed = false;
	for (const Json& entry : used["Line"])
		dashedUsed = dashedUsed || entry["guid"] == acstub::model::GuidText (original.guid);
	// The wall's contour was given the copy, but the list has to name the kept line type, since
	// the reference was moved there.
	EXPECT_TRUE (dashedUsed);
	EXPECT_FALSE (used["Layer"].empty ());

	Query ("noSuchQuery", APIERR_BADPARS);
	acstub::InjectFault ("ACAPI_Database_JsonQuery", APIERR_REFUSEDCMD, acstub::FaultMode::Next, 1, "fillNormalization");
	Query ("fillNormalization", APIERR_REFUSEDCMD);
}

TEST_F (AttributeOrganisationTest, FontSearchTakesAnExactNameFirstElseTheFirstThatDiffersInLetterCase)
{
	// Becomes font 5 and differs from font 1, "Arial", only in letter case. "ARIAL" finds 5
	// because an exact match comes first; "arial" matches neither exactly and gets the earlier
	// one, 1.
	acstub::AddFont ("ARIAL");
	struct Case {
		const char* name;
		GSErrCode   expected;
		Int32       index;
	};
	for (const Case& c : { Case { "Arial", NoError, 1 }, Case { "arial", NoError, 1 }, Case { "ARIAL", NoError, 5 },
						   Case { "times new roman", NoError, 3 }, Case { "No Such Font", APIERR_BADNAME, 0 }, Case { "", APIERR_BADNAME, 0 } }) {
		GS::UniString name (c.name);
		API_FontType font {};
		font.head.uniStringNamePtr = &name;
		EXPECT_EQ (ACAPI_Font_SearchFont (font), c.expected) << c.name;
		// After a failed search the index is still 0.
		EXPECT_EQ (font.head.index, API_AttributeIndex (c.index)) << c.name;
	}
	acstub::InjectFault ("ACAPI_Font_SearchFont", APIERR_GENERAL);
	GS::UniString name ("Arial");
	API_FontType font {};
	font.head.uniStringNamePtr = &name;
	EXPECT_EQ (ACAPI_Font_SearchFont (font), APIERR_GENERAL);
}

}
