// The stand-in's classification calls: systems and item trees changed in undoable steps, the
// deletion of a subtree with what it classified and its undo, the item -> elements index, the
// items of elements, tool defaults and attributes, visibility, and the refusals.
#include "ACAPI/ACAPinc.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace acstub::model;

// Runs the body as one undoable command. The result checks rely on the body's error code coming
// back as the result: a body that returns APIERR_NOTEDITABLE makes Step return it too. A body that
// only holds EXPECT checks returns NoError itself, so refusals inside it do not fail the step.
GSErrCode Step (const std::function<GSErrCode ()>& body)
{
	return ACAPI_CallUndoableCommand ("Classification Calls", body);
}

GSErrCode Undo ()
{
	std::string title;
	return acstub::UndoLastStep (title);
}

// Reduces items to their guids and keeps the order, so that a comparison with a braced list checks
// both the members and their sequence.
std::vector<API_Guid> Guids (const GS::Array<API_ClassificationItem>& items)
{
	std::vector<API_Guid> guids;
	for (const API_ClassificationItem& item : items)
		guids.push_back (item.guid);
	return guids;
}

std::vector<API_Guid> RootsOf (const API_Guid& system)
{
	GS::Array<API_ClassificationItem> items;
	// EXPECT rather than ASSERT, because a fatal GoogleTest assertion can only stand in a function
	// that returns void. After a failure the helper goes on and returns what the array holds.
	EXPECT_EQ (ACAPI_Classification_GetClassificationSystemRootItems (system, items), NoError);
	return Guids (items);
}

std::vector<API_Guid> ChildrenOf (const API_Guid& item)
{
	GS::Array<API_ClassificationItem> items;
	EXPECT_EQ (ACAPI_Classification_GetClassificationItemChildren (item, items), NoError);
	return Guids (items);
}

// Gives the item the element holds in the system. An element without one is no error: the call
// answers NoError and the guid is APINULLGuid, which the tests compare with. An unknown element or
// system is an error, so those cases make the call directly instead of using this helper.
API_Guid ElementItemIn (const API_Guid& element, const API_Guid& system)
{
	API_ClassificationItem item;
	EXPECT_EQ (ACAPI_Element_GetClassificationInSystem (element, system, item), NoError);
	return item.guid;
}

// Asks the index from the item's side, the reverse of ElementItemIn. The order of the result is
// part of what the tests check, so it must not be sorted here.
std::vector<API_Guid> ElementsWith (const API_Guid& item)
{
	GS::Array<API_Guid> elements;
	EXPECT_EQ (ACAPI_Element_GetElementsWithClassification (item, elements), NoError);
	return elements.Std ();
}

// Builds the head of a building material from its index and returns the one read back. Only type
// and index go in; the tests need the guid as well, for instance to classify the material through
// ClassifyAttribute.
API_Attr_Head MaterialHead (API_AttributeIndex index)
{
	API_Attr_Head head {};
	head.typeID = API_BuildingMaterialID;
	head.index = index;
	API_Attribute attribute {};
	attribute.header = head;
	EXPECT_EQ (ACAPI_Attribute_Get (&attribute), NoError);
	return attribute.header;
}

// One system made through the calls, "Uniclass": Walls (External, Internal), Slabs.
class ClassificationCallTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		// The checks are switched on before the reset, and failures left from earlier are taken
		// and dropped after it, so that what TearDown finds comes from this test alone.
		acstub::SetModelChecks (true);
		acstub::ResetStandIn ();
		acstub::TakeModelCheckFailures ();
		// The tree must be made inside a step, since creating outside one is refused with
		// APIERR_NEEDSUNDOSCOPE. A failed ASSERT in SetUp also keeps GoogleTest from running the
		// test body on a half-made tree.
		ASSERT_EQ (Step ([&] {
			API_ClassificationSystem system;
			system.name = "Uniclass";
			system.editionDate = { 2024, 5, 7 };
			if (GSErrCode err = ACAPI_Classification_CreateClassificationSystem (system))
				return err;
			// The call fills in the guid of the new system. It must be stored before the first
			// Create, which puts its items into uniclass.
			uniclass = system.guid;
			// Items are made in reverse on purpose. Slabs goes in first with no next item, then
			// Walls is placed before it, so the roots read Walls, Slabs although Slabs is older.
			// Internal and External Walls do the same one level down. Appending everything would
			// give the opposite order and fail the order checks.
			slabs = Create (APINULLGuid, APINULLGuid, "EF_30", "Slabs");
			walls = Create (APINULLGuid, slabs, "EF_25", "Walls");	// before Slabs
			internal = Create (walls, APINULLGuid, "EF_25_30", "Internal Walls");
			external = Create (walls, internal, "EF_25_10", "External Walls");
			return NoError;
		}), NoError);
		// Two walls, both still unclassified, so that a test can change one and see that the other
		// keeps its item and its place in the index.
		wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		otherWall = acstub::AddWall ({ 0, 5 }, { 5, 5 }, 0.3, 3.0);
	}

	// Expects that no model check failed during the test, and asks before the reset. Injected
	// faults are cleared as well, so that one which was never reached cannot hit a later test.
	void TearDown () override
	{
		EXPECT_EQ (acstub::TakeModelCheckFailures (), std::vector<std::string> {});
		acstub::ClearFaults ();
		acstub::ResetStandIn ();
	}

	// Makes an item in uniclass and returns the guid the call gave it. A null parent means the top
	// level and a null next item means the end of the siblings. It has to be called inside a step,
	// and only once uniclass is set.
	API_Guid Create (const API_Guid& parent, const API_Guid& next, const char* id, const char* name)
	{
		API_ClassificationItem item;
		item.id = id;
		item.name = name;
		EXPECT_EQ (ACAPI_Classification_CreateClassificationItem (item, uniclass, parent, next), NoError) << name;
		return item.guid;
	}

	// Filled by SetUp for each test. The first five are the system and its items, the last two are
	// elements.
	API_Guid uniclass, walls, external, internal, slabs, wall, otherWall;
};

}

TEST_F (ClassificationCallTest, TreesAreMadeInOrderBeforeTheNextItemAndRead)
{
	EXPECT_EQ (RootsOf (uniclass), (std::vector<API_Guid> { walls, slabs }));
	EXPECT_EQ (ChildrenOf (walls), (std::vector<API_Guid> { external, internal }));
	EXPECT_TRUE (ChildrenOf (slabs).empty ());

	API_ClassificationItem parent;
	ASSERT_EQ (ACAPI_Classification_GetClassificationItemParent (external, parent), NoError);
	EXPECT_EQ (parent.guid, walls);
	EXPECT_EQ (parent.name, "Walls");
	// The parent variable still holds Walls from the call before, so the null guid shows that the
	// call overwrites it for a top-level item instead of leaving it alone.
	ASSERT_EQ (ACAPI_Classification_GetClassificationItemParent (walls, parent), NoError);
	EXPECT_EQ (parent.guid, APINULLGuid) << "a top-level item";
	API_ClassificationSystem system;
	ASSERT_EQ (ACAPI_Classification_GetClassificationItemSystem (internal, system), NoError);
	EXPECT_EQ (system.guid, uniclass);
	EXPECT_EQ (system.editionDate.year, 2024);
	API_ClassificationItem item;
	item.guid = external;
	ASSERT_EQ (ACAPI_Classification_GetClassificationItem (item), NoError);
	EXPECT_EQ (item.id, "EF_25_10");

	const API_Guid unknown = APIGuidFromString ("0badf00d-0000-4000-8000-00000000c001");
	GS::Array<API_ClassificationItem> items;
	// The guid exists, but belongs to a system. Systems and items are looked up apart, so neither
	// kind of guid is accepted in place of the other; the root items call below is given an item
	// for the same reason.
	item.guid = uniclass;
	EXPECT_EQ (ACAPI_Classification_GetClassificationItem (item), APIERR_BADID) << "a system is no item";
	EXPECT_EQ (ACAPI_Classification_GetClassificationItemChildren (unknown, items), APIERR_BADID);
	EXPECT_EQ (ACAPI_Classification_GetClassificationItemParent (unknown, parent), APIERR_BADID);
	EXPECT_EQ (ACAPI_Classification_GetClassificationSystemRootItems (walls, items), APIERR_BADID);
	system.guid = unknown;
	EXPECT_EQ (ACAPI_Classification_GetClassificationSystem (system), APIERR_BADID);

	// Where the new item goes, and what the places refuse.
	API_ClassificationSystem other;
	other.name = "OmniClass";
	// Each row is a parent and a next item to create at. The next item must be a direct child of
	// the given parent: Slabs is a root, so it cannot follow a new child of Walls, and External
	// Walls lies below Walls, so it cannot follow a new root. The top level is asked for with the
	// null guid, not with the guid of the system.
	const struct {
		const char* name;
		API_Guid    parent, next;
		GSErrCode   expected;
	} places[] = {
		{ "a next item that is no sibling there", walls, slabs, APIERR_BADID },
		{ "a next item below another parent", APINULLGuid, external, APIERR_BADID },
		{ "an unknown parent", unknown, APINULLGuid, APIERR_BADID },
		{ "a system as the parent", uniclass, APINULLGuid, APIERR_BADID },
	};
	// The second system is made in the same step because the first refusal needs its guid. The
	// refused calls leave the step intact: the body returns NoError, and OmniClass is still there
	// afterwards.
	ASSERT_EQ (Step ([&] {
		EXPECT_EQ (ACAPI_Classification_CreateClassificationSystem (other), NoError);
		API_ClassificationItem foreign;
		EXPECT_EQ (ACAPI_Classification_CreateClassificationItem (foreign, other.guid, walls, APINULLGuid), APIERR_BADID)
			<< "the parent must be of the same system";
		for (const auto& place : places) {
			// A fresh item for each row, so that nothing from an earlier attempt is passed on to
			// the next one.
			API_ClassificationItem refused;
			EXPECT_EQ (ACAPI_Classification_CreateClassificationItem (refused, uniclass, place.parent, place.next), place.expected) << place.name;
		}
		API_ClassificationItem refused;
		EXPECT_EQ (ACAPI_Classification_CreateClassificationItem (refused, unknown, APINULLGuid, APINULLGuid), APIERR_BADID);
		return NoError;
	}), NoError);
	GS::Array<API_ClassificationSystem> systems;
	ASSERT_EQ (ACAPI_Classification_GetClassificationSystems (systems), NoError);
	ASSERT_EQ (systems.GetSize (), 2u);
	EXPECT_EQ (systems[0].guid, uniclass) << "creation order";
	EXPECT_EQ (systems[1].guid, other.guid);
	EXPECT_EQ (ChildrenOf (walls), (std::vector<API_Guid> { external, internal })) << "nothing refused was made";
}

TEST_F (ClassificationCallTest, ChangesNeedAStepAUniqueNameAndTheTeamworkRight)
{
	// System and item are read in full first, because the change calls below pass the whole record
	// and not just the altered member.
	API_ClassificationSystem system;
	system.guid = uniclass;
	ASSERT_EQ (ACAPI_Classification_GetClassificationSystem (system), NoError);
	API_ClassificationItem item;
	item.guid = walls;
	ASSERT_EQ (ACAPI_Classification_GetClassificationItem (item), NoError);
	// The same six changes run twice, first outside a step and then in a Teamwork project without
	// the reservation. They can be repeated because both rounds refuse them: the deletions of
	// uniclass and Slabs in the list take nothing away.
	const std::vector<std::pair<const char*, std::function<GSErrCode ()>>> changes = {
		{ "create a system", [] { API_ClassificationSystem made; made.name = "New"; return ACAPI_Classification_CreateClassificationSystem (made); } },
		{ "change a system", [&] { return ACAPI_Classification_ChangeClassificationSystem (system); } },
		{ "delete a system", [&] { return ACAPI_Classification_DeleteClassificationSystem (uniclass); } },
		{ "create an item", [&] { API_ClassificationItem made; return ACAPI_Classification_CreateClassificationItem (made, uniclass, APINULLGuid, APINULLGuid); } },
		{ "change an item", [&] { return ACAPI_Classification_ChangeClassificationItem (item); } },
		{ "delete an item", [&] { return ACAPI_Classification_DeleteClassificationItem (slabs); } },
	};
	for (const auto& [name, change] : changes)
		EXPECT_EQ (change (), APIERR_NEEDSUNDOSCOPE) << name;
	acstub::SetTeamworkProject (true);
	// Here the step is open, so the missing access right is the only thing left to refuse the
	// calls.
	EXPECT_EQ (Step ([&] {
		for (const auto& [name, change] : changes)
			EXPECT_EQ (change (), APIERR_NOACCESSRIGHT) << name;
		return NoError;
	}), NoError);
	// Reserving the one set named Classifications is enough for the change to go through. Teamwork
	// is switched off afterwards so that the name checks are not stopped by access rights.
	acstub::SetLockableObjectSetReserved ("Classifications", true);
	EXPECT_EQ (Step ([&] { return ACAPI_Classification_ChangeClassificationItem (item); }), NoError) << "with the set reserved";
	acstub::SetTeamworkProject (false);

	EXPECT_EQ (Step ([&] {
		// One record goes through the name rules in turn: a taken name, an empty name, then a free
		// one. Only the third attempt creates a system and gives twin a guid, which the attempt to
		// rename it to Uniclass further down depends on.
		API_ClassificationSystem twin;
		twin.name = "Uniclass";
		EXPECT_EQ (ACAPI_Classification_CreateClassificationSystem (twin), APIERR_NAMEALREADYUSED);
		twin.name = "";
		EXPECT_EQ (ACAPI_Classification_CreateClassificationSystem (twin), APIERR_BADPARS);
		twin.name = "OmniClass";
		EXPECT_EQ (ACAPI_Classification_CreateClassificationSystem (twin), NoError);
		// The name is left at Uniclass and only the description differs. The uniqueness check has
		// to leave out the system being changed, or no system could be changed without renaming
		// it.
		system.description = "renamed";
		EXPECT_EQ (ACAPI_Classification_ChangeClassificationSystem (system), NoError) << "its own name is no conflict";
		twin.name = "Uniclass";
		EXPECT_EQ (ACAPI_Classification_ChangeClassificationSystem (twin), APIERR_NAMEALREADYUSED);
		item.name = "Walls and Barriers";
		EXPECT_EQ (ACAPI_Classification_ChangeClassificationItem (item), NoError);
		API_ClassificationItem unknown;
		unknown.guid = APIGuidFromString ("0badf00d-0000-4000-8000-00000000c002");
		EXPECT_EQ (ACAPI_Classification_ChangeClassificationItem (unknown), APIERR_BADID);
		return NoError;
	}), NoError);
	// Emptied first, so that the name compared below can only come from the read and not from the
	// value set earlier.
	item.name = "";
	ASSERT_EQ (ACAPI_Classification_GetClassificationItem (item), NoError);
	EXPECT_EQ (item.name, "Walls and Barriers");

	// Every call logs itself and takes an injected fault.
	acstub::ClearCallLog ();
	acstub::InjectFault ("ACAPI_Classification_GetClassificationItemChildren", APIERR_MEMFULL);
	GS::Array<API_ClassificationItem> children;
	EXPECT_EQ (ACAPI_Classification_GetClassificationItemChildren (walls, children), APIERR_MEMFULL);
	// The failed call is in the log too, and the key of its entry is the guid of the item as text.
	ASSERT_EQ (acstub::GetCalls ("ACAPI_Classification_GetClassificationItemChildren").size (), 1u);
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Classification_GetClassificationItemChildren")[0].key, APIGuidToString (walls).ToUTF8 ());
}

TEST_F (ClassificationCallTest, ADeletionTakesTheSubtreeAndWhatItClassifiedAndUndoBringsItAllBack)
{
	const API_Attr_Head material = MaterialHead (1);
	const API_Guid group = acstub::AddPropertyGroup ("Data");
	API_PropertyDefinition definition;
	definition.groupGuid = group;
	definition.name = "Fire Rating";
	definition.collectionType = API_PropertySingleCollectionType;
	definition.valueType = API_PropertyStringValueType;
	definition.measureType = API_PropertyDefaultMeasureType;
	// One item inside the subtree to be deleted and one outside it, so that the deletion has to
	// shorten this list rather than empty it.
	definition.availability = { external, slabs };
	const API_Guid fireRating = acstub::AddPropertyDefinition (definition);
	// Each holder is tied to External or Internal Walls, never to Walls itself. Deleting Walls can
	// then clear them only if the deletion goes down to the children and visits every kind of
	// holder: elements, attributes, tool defaults, favorites and property availability.
	ASSERT_TRUE (acstub::ClassifyElement (wall, external));
	ASSERT_TRUE (acstub::ClassifyElement (otherWall, internal));
	ASSERT_TRUE (acstub::ClassifyAttribute (material.guid, external));
	// A tool default is classified as well, since elements made later take their item from it and
	// would otherwise be given a deleted one.
	ASSERT_TRUE (acstub::ClassifyToolDefault (API_ElemType (API_WallID), internal));
	acstub::FavoriteSpec favorite;
	favorite.name = "Outer Wall";
	favorite.element.header.type = API_ElemType (API_WallID);
	favorite.classifications.push_back ({ uniclass, external });
	acstub::AddFavorite (favorite);

	ASSERT_EQ (Step ([&] { return ACAPI_Classification_DeleteClassificationItem (walls); }), NoError);
	EXPECT_EQ (RootsOf (uniclass), std::vector<API_Guid> { slabs });
	API_ClassificationItem gone;
	gone.guid = internal;
	EXPECT_EQ (ACAPI_Classification_GetClassificationItem (gone), APIERR_BADID) << "a child goes with its parent";
	EXPECT_EQ (ElementItemIn (wall, uniclass), APINULLGuid);
	EXPECT_EQ (ElementItemIn (otherWall, uniclass), APINULLGuid);
	// Each pair is the system first and the item second.
	GS::Array<GS::Pair<API_Guid, API_Guid>> pairs;
	ASSERT_EQ (ACAPI_Attribute_GetClassificationItems (material, pairs), NoError);
	EXPECT_TRUE (pairs.IsEmpty ());
	ASSERT_EQ (ACAPI_Element_GetClassificationItemsDefault (API_ElemType (API_WallID), pairs), NoError);
	EXPECT_TRUE (pairs.IsEmpty ());
	API_Favorite read;
	read.name = "Outer Wall";
	// The classifications are an optional member. It is given an empty array before the read, so
	// that there is a list to fill and to dereference below.
	read.classifications = GS::Array<GS::Pair<API_Guid, API_Guid>> ();
	ASSERT_EQ (ACAPI_Favorite_Get (&read), NoError);
	EXPECT_TRUE (read.classifications->IsEmpty ());
	API_PropertyDefinition readDefinition;
	readDefinition.guid = fireRating;
	ASSERT_EQ (ACAPI_Property_GetPropertyDefinition (readDefinition), NoError);
	EXPECT_EQ (readDefinition.availability, GS::Array<API_Guid> { slabs });

	// The deletion was a single step, so a single undo has to bring back the items, their places
	// and what they classified.
	ASSERT_EQ (Undo (), NoError);
	// Walls is first again. Putting it back at the end would give Slabs, Walls, since Slabs was
	// the only root left.
	EXPECT_EQ (RootsOf (uniclass), (std::vector<API_Guid> { walls, slabs }));
	EXPECT_EQ (ChildrenOf (walls), (std::vector<API_Guid> { external, internal }));
	EXPECT_EQ (ElementItemIn (wall, uniclass), external);
	EXPECT_EQ (ElementsWith (internal), std::vector<API_Guid> { otherWall });
	ASSERT_EQ (ACAPI_Attribute_GetClassificationItems (material, pairs), NoError);
	ASSERT_EQ (pairs.GetSize (), 1u);
	EXPECT_EQ (pairs[0].second, external);
	ASSERT_EQ (ACAPI_Element_GetClassificationItemsDefault (API_ElemType (API_WallID), pairs), NoError);
	ASSERT_EQ (pairs.GetSize (), 1u);
	EXPECT_EQ (pairs[0].second, internal);
	ASSERT_EQ (ACAPI_Favorite_Get (&read), NoError);
	EXPECT_EQ (read.classifications->GetSize (), 1u);
	ASSERT_EQ (ACAPI_Property_GetPropertyDefinition (readDefinition), NoError);
	// The availability list also gets its old order back, with External Walls before Slabs.
	EXPECT_EQ (readDefinition.availability, (GS::Array<API_Guid> { external, slabs }));

	// A whole system goes the same way.
	ASSERT_EQ (Step ([&] { return ACAPI_Classification_DeleteClassificationSystem (uniclass); }), NoError);
	GS::Array<API_ClassificationSystem> systems;
	ASSERT_EQ (ACAPI_Classification_GetClassificationSystems (systems), NoError);
	EXPECT_TRUE (systems.IsEmpty ());
	// Looks into the project state directly. With the system gone the calls answer APIERR_BADID,
	// so entries left behind for items or elements could not be seen through them.
	EXPECT_TRUE (TheSession ().project.classifications.items.empty ());
	EXPECT_TRUE (TheSession ().project.elementClassifications.empty ());
	API_ClassificationItem item;
	EXPECT_EQ (ACAPI_Element_GetClassificationInSystem (wall, uniclass, item), APIERR_BADID) << "the system is gone";
	ASSERT_EQ (Undo (), NoError);
	EXPECT_EQ (ElementItemIn (wall, uniclass), external);
}

TEST_F (ClassificationCallTest, AnElementHoldsOneItemPerSystemAndTheItemIndexFollowsEveryChange)
{
	// The stamp is read before any change, in a lambda called on the spot so that its head does
	// not clash with the one declared later in the test.
	const UInt64 stamp = [&] { API_Elem_Head head {}; head.guid = wall; ACAPI_Element_GetHeader (&head); return head.modiStamp; } ();
	// The other wall gets External Walls first; the wall gets Internal Walls and then External
	// Walls. The index must end as External: other wall, wall, and Internal: nobody. The wall was
	// placed first in SetUp, so the order shows when an item was given, not the age of the
	// elements.
	ASSERT_EQ (Step ([&] {
		EXPECT_EQ (ACAPI_Element_AddClassificationItem (otherWall, external), NoError);
		EXPECT_EQ (ACAPI_Element_AddClassificationItem (wall, internal), NoError);
		return ACAPI_Element_AddClassificationItem (wall, external);	// in place of Internal Walls
	}), NoError);
	EXPECT_EQ (ElementItemIn (wall, uniclass), external);
	EXPECT_EQ (ElementsWith (external), (std::vector<API_Guid> { otherWall, wall })) << "in the order they got it";
	EXPECT_TRUE (ElementsWith (internal).empty ());
	API_Elem_Head head {};
	head.guid = wall;
	ASSERT_EQ (ACAPI_Element_GetHeader (&head), NoError);
	EXPECT_GT (head.modiStamp, stamp) << "a classification is a change of the element";

	// Deleting an element takes it off the index; undo puts it back in its place.
	ASSERT_EQ (Step ([&] { return ACAPI_Element_Delete ({ otherWall }); }), NoError);
	EXPECT_EQ (ElementsWith (external), std::vector<API_Guid> { wall });
	ASSERT_EQ (Undo (), NoError);
	EXPECT_EQ (ElementsWith (external), (std::vector<API_Guid> { otherWall, wall }));
	// A new element takes its tool's item, into the index too.
	ASSERT_TRUE (acstub::ClassifyToolDefault (API_ElemType (API_WallID), external));
	API_Element element {};
	element.header.type = API_ElemType (API_WallID);
	// The defaults fill the element before the end point is set; the other way round the end point
	// would be overwritten.
	ASSERT_EQ (ACAPI_Element_GetDefaults (&element, nullptr), NoError);
	element.wall.endC = { 4, 0 };
	// The element is captured by reference because the call writes the new guid into its header,
	// which the index checks below use.
	ASSERT_EQ (Step ([&] { return ACAPI_Element_Create (&element, nullptr); }), NoError);
	EXPECT_EQ (ElementsWith (external), (std::vector<API_Guid> { otherWall, wall, element.header.guid }));
	// This time the middle of three is removed, so the undo has to restore a place that is neither
	// the first nor the last.
	ASSERT_EQ (Step ([&] { return ACAPI_Element_RemoveClassificationItem (wall, external); }), NoError);
	EXPECT_EQ (ElementsWith (external), (std::vector<API_Guid> { otherWall, element.header.guid }));
	EXPECT_EQ (ElementItemIn (wall, uniclass), APINULLGuid);
	ASSERT_EQ (Undo (), NoError);
	EXPECT_EQ (ElementsWith (external), (std::vector<API_Guid> { otherWall, wall, element.header.guid }));
	// The second undo reaches the step before the removal, which created the third wall. The wall
	// leaves the index together with its creation.
	ASSERT_EQ (Undo (), NoError);
	EXPECT_EQ (ElementsWith (external), (std::vector<API_Guid> { otherWall, wall }));
	// The file keeps the classifications; reading it builds the index again.
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	EXPECT_EQ (ElementsWith (external).size (), 2u);

	const API_Guid unknown = APIGuidFromString ("0badf00d-0000-4000-8000-00000000c003");
	GS::Array<API_Guid> elements;
	EXPECT_EQ (ACAPI_Element_GetElementsWithClassification (unknown, elements), APIERR_BADID);
	API_ClassificationItem item;
	EXPECT_EQ (ACAPI_Element_GetClassificationInSystem (unknown, uniclass, item), APIERR_BADID);
	EXPECT_EQ (ACAPI_Element_GetClassificationInSystem (wall, unknown, item), APIERR_BADID);
	// The arguments are valid here, so only the missing step can be the reason for the refusal.
	EXPECT_EQ (ACAPI_Element_AddClassificationItem (wall, internal), APIERR_NEEDSUNDOSCOPE);
	// Slabs is hidden for walls and the other wall is locked just before the table, because two of
	// its rows need that state. Doing it earlier would disturb the steps above.
	ASSERT_TRUE (acstub::HideClassificationItem (slabs, API_WallID));
	ASSERT_TRUE (acstub::SetElementLocked (otherWall, true));
	// The add flag picks the call for a row. Adding an unknown item is APIERR_BADID, while
	// removing one the element does not hold, the null guid included, is APIERR_BADPARS. The
	// unknown element is APIERR_BADID either way.
	const struct {
		const char* name;
		API_Guid    element, item;
		bool        add;
		GSErrCode   expected;
	} refusals[] = {
		{ "an unknown element", unknown, internal, true, APIERR_BADID },
		{ "an unknown item", wall, unknown, true, APIERR_BADID },
		{ "a system as the item", wall, uniclass, true, APIERR_BADID },
		{ "an item hidden for walls", wall, slabs, true, APIERR_CLASSIFICATIONNOTAVAILABLE },
		{ "a locked element", otherWall, internal, true, APIERR_NOACCESSRIGHT },
		{ "removing an item the element does not hold", wall, internal, false, APIERR_BADPARS },
		{ "removing the null guid", wall, APINULLGuid, false, APIERR_BADPARS },
		{ "removing from an unknown element", unknown, external, false, APIERR_BADID },
	};
	ASSERT_EQ (Step ([&] {
		for (const auto& refusal : refusals)
			EXPECT_EQ ((refusal.add ? ACAPI_Element_AddClassificationItem : ACAPI_Element_RemoveClassificationItem) (refusal.element, refusal.item),
					   refusal.expected) << refusal.name;
		return NoError;
	}), NoError);
	EXPECT_EQ (ElementItemIn (wall, uniclass), external) << "nothing refused changed the element";
}

TEST_F (ClassificationCallTest, AToolDefaultAnswersItsItemInASystem)
{
	const API_ElemType wallType (API_WallID);
	API_ClassificationItem item;
	ASSERT_EQ (ACAPI_Element_GetClassificationInSystemDefault (wallType, uniclass, item), NoError);
	EXPECT_EQ (item.guid, APINULLGuid) << "unclassified";
	// No step is opened here: unlike changes to elements and attributes, setting the item of a
	// tool default is expected to succeed outside one.
	ASSERT_EQ (ACAPI_Element_AddClassificationItemDefault (wallType, internal), NoError);
	ASSERT_EQ (ACAPI_Element_AddClassificationItemDefault (wallType, external), NoError);
	ASSERT_EQ (ACAPI_Element_GetClassificationInSystemDefault (wallType, uniclass, item), NoError);
	EXPECT_EQ (item.guid, external) << "the second item took the place of the first";
	EXPECT_EQ (item.name, "External Walls");
	EXPECT_EQ (ACAPI_Element_GetClassificationInSystemDefault (wallType, walls, item), APIERR_BADID) << "an item is no system";
	EXPECT_EQ (ACAPI_Element_GetClassificationInSystemDefault (API_ElemType (API_ZombieElemID), uniclass, item), APIERR_BADPARS);
}

TEST_F (ClassificationCallTest, AnAttributeHoldsSeveralItemsOfASystemAndRefusesAsArchicadDoes)
{
	const API_Attr_Head material = MaterialHead (1);
	// Unlike an element, an attribute keeps several items of the same system. Three additions give
	// two entries, External then Internal: the second does not replace the first, and the repeated
	// one neither adds an entry nor moves it.
	ASSERT_EQ (Step ([&] {
		EXPECT_EQ (ACAPI_Attribute_AddClassificationItem (material, external), NoError);
		EXPECT_EQ (ACAPI_Attribute_AddClassificationItem (material, internal), NoError);
		EXPECT_EQ (ACAPI_Attribute_AddClassificationItem (material, external), NoError) << "held already: nothing changes";
		return NoError;
	}), NoError);
	GS::Array<GS::Pair<API_Guid, API_Guid>> pairs;
	ASSERT_EQ (ACAPI_Attribute_GetClassificationItems (material, pairs), NoError);
	ASSERT_EQ (pairs.GetSize (), 2u);
	EXPECT_EQ (pairs[0].first, uniclass);
	EXPECT_EQ (pairs[0].second, external);
	EXPECT_EQ (pairs[1].second, internal);
	API_ClassificationItem item;
	// The call has room for a single item although the attribute holds two, so the answer depends
	// on the order of the list.
	ASSERT_EQ (ACAPI_Attribute_GetClassificationInSystem (material, uniclass, item), NoError);
	EXPECT_EQ (item.guid, external) << "the first the attribute got";
	// The file keeps both.
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	ASSERT_EQ (ACAPI_Attribute_GetClassificationItems (material, pairs), NoError);
	EXPECT_EQ (pairs.GetSize (), 2u);

	API_Attr_Head layer {};
	layer.typeID = API_LayerID;
	layer.index = ACAPI_CreateAttributeIndex (1);
	// A copy of the material's head with a foreign guid. The index still belongs to an existing
	// material, so the expected APIERR_BADID means that the guid decides.
	API_Attr_Head unknownAttribute = material;
	unknownAttribute.guid = APIGuidFromString ("0badf00d-0000-4000-8000-00000000c004");
	ASSERT_TRUE (acstub::HideClassificationItem (slabs, API_BuildingMaterialID));
	// The layer row uses an item that exists, so it is the type of the attribute that leads to
	// APIERR_NOTEDITABLE. The last row removes Slabs, which the material never got.
	const struct {
		const char*   name;
		API_Attr_Head head;
		API_Guid      item;
		bool          add;
		GSErrCode     expected;
	} refusals[] = {
		{ "an unknown attribute", unknownAttribute, external, true, APIERR_BADID },
		{ "an unknown item", material, unknownAttribute.guid, true, APIERR_BADID },
		{ "an item hidden for building materials", material, slabs, true, APIERR_CLASSIFICATIONNOTAVAILABLE },
		{ "a type that is not classified", layer, external, true, APIERR_NOTEDITABLE },
		{ "removing an item the attribute does not hold", material, slabs, false, APIERR_BADPARS },
	};
	ASSERT_EQ (Step ([&] {
		for (const auto& refusal : refusals)
			EXPECT_EQ ((refusal.add ? ACAPI_Attribute_AddClassificationItem : ACAPI_Attribute_RemoveClassificationItem) (refusal.head, refusal.item),
					   refusal.expected) << refusal.name;
		return NoError;
	}), NoError);
	EXPECT_EQ (ACAPI_Attribute_RemoveClassificationItem (material, external), APIERR_NEEDSUNDOSCOPE);
	acstub::SetTeamworkProject (true);
	// The body's error comes out of Step directly. In Teamwork an attribute is guarded by the set
	// of its own type, BuildingMaterials, and not by Classifications, and the refusal is
	// APIERR_NOTEDITABLE where the classification changes answer APIERR_NOACCESSRIGHT.
	EXPECT_EQ (Step ([&] { return ACAPI_Attribute_RemoveClassificationItem (material, external); }), APIERR_NOTEDITABLE);
	acstub::SetLockableObjectSetReserved ("BuildingMaterials", true);
	EXPECT_EQ (Step ([&] { return ACAPI_Attribute_RemoveClassificationItem (material, external); }), NoError);
	acstub::SetTeamworkProject (false);
	ASSERT_EQ (ACAPI_Attribute_GetClassificationItems (material, pairs), NoError);
	ASSERT_EQ (pairs.GetSize (), 1u);
	EXPECT_EQ (pairs[0].second, internal);
	// Undoes the removal that succeeded. The refused attempt before it left no step of its own to
	// take back.
	ASSERT_EQ (Undo (), NoError);
	ASSERT_EQ (ACAPI_Attribute_GetClassificationItems (material, pairs), NoError);
	EXPECT_EQ (pairs.GetSize (), 2u) << "the undo of the removal";
}

TEST_F (ClassificationCallTest, AnItemHiddenForATypeIsNotOfferedToItsTargetsAndTheFileKeepsThat)
{
	ASSERT_TRUE (acstub::HideClassificationItem (external, API_WallID));
	ASSERT_TRUE (acstub::HideClassificationItem (external, API_BuildingMaterialID));
	EXPECT_FALSE (acstub::HideClassificationItem (external, API_LayerID)) << "layers are not classified";
	// The slab and the composite are there for contrast: External Walls is hidden for walls and
	// building materials only, so both must still be offered it.
	const API_Guid slab = acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 4 } } }, 0.2, 0.0, 0);
	const API_Attr_Head material = MaterialHead (1);
	API_Attr_Head composite {};
	composite.typeID = API_CompWallID;
	composite.index = ACAPI_CreateAttributeIndex (1);
	// Collects seven answers in a fixed order so that the same check can run before and after the
	// file round trip. The flag is shared by the calls, and from the second to the sixth the
	// expected answer flips, so a call that left it unwritten would be noticed.
	const auto visibilities = [&] {
		std::vector<bool> seen;
		bool visible = false;
		EXPECT_EQ (ACAPI_Element_IsClassificationItemVisible (wall, external, visible), NoError);
		seen.push_back (visible);
		EXPECT_EQ (ACAPI_Element_IsClassificationItemVisible (slab, external, visible), NoError);
		seen.push_back (visible);
		EXPECT_EQ (ACAPI_Element_IsClassificationItemVisibleDefault (API_ElemType (API_WallID), external, visible), NoError);
		seen.push_back (visible);
		EXPECT_EQ (ACAPI_Element_IsClassificationItemVisibleDefault (API_ElemType (API_SlabID), external, visible), NoError);
		seen.push_back (visible);
		EXPECT_EQ (ACAPI_Attribute_IsClassificationItemVisible (material, external, visible), NoError);
		seen.push_back (visible);
		EXPECT_EQ (ACAPI_Attribute_IsClassificationItemVisible (composite, external, visible), NoError);
		seen.push_back (visible);
		EXPECT_EQ (ACAPI_Element_IsClassificationItemVisible (wall, walls, visible), NoError);
		seen.push_back (visible);	// the parent is offered all the same
		return seen;
	};
	// In order: wall no, slab yes, wall tool no, slab tool yes, building material no, composite
	// yes, and Walls for the wall yes. Hiding therefore works per type and does not spread to the
	// parent.
	const std::vector<bool> expected { false, true, false, true, false, true, true };
	EXPECT_EQ (visibilities (), expected);
	bool visible = false;
	EXPECT_EQ (ACAPI_Element_IsClassificationItemVisible (wall, uniclass, visible), APIERR_BADID);
	EXPECT_EQ (ACAPI_Attribute_IsClassificationItemVisible (material, APINULLGuid, visible), APIERR_BADID);
	EXPECT_EQ (ACAPI_Element_IsClassificationItemVisibleDefault (API_ElemType (API_ZombieElemID), external, visible), APIERR_BADPARS);

	const std::string saved = acstub::SaveProjectText ();
	nlohmann::ordered_json file = nlohmann::ordered_json::parse (saved);
	// The path follows the order of the tree: the only system, its first root Walls, and that
	// root's first child. The name is checked first, so that a changed order fails there and not
	// in the comparison of hiddenFor.
	const nlohmann::ordered_json& item = file["classificationSystems"][0]["items"][0]["children"][0];
	ASSERT_EQ (item["name"], "External Walls");
	// An ordered_json object keeps its members in sequence and compares them so, which means
	// elementTypes has to be written before attributeTypes.
	EXPECT_EQ (item["hiddenFor"], nlohmann::ordered_json::parse (R"({"elementTypes": ["Wall"], "attributeTypes": ["BuildingMaterial"]})"));
	EXPECT_FALSE (file["classificationSystems"][0]["items"][0].contains ("hiddenFor")) << "written only where an item is hidden";
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (visibilities (), expected);

	// A braced list whose entries are all pairs starting with a string becomes a JSON object, so
	// the first four rows are objects with one bad detail. The last row has no such pair and
	// yields something that is not an object.
	const struct {
		const char*            name;
		nlohmann::ordered_json hiddenFor;
	} broken[] = {
		{ "an unknown element type", { { "elementTypes", { "Wal" } } } },
		{ "an attribute type that is not classified", { { "attributeTypes", { "Layer" } } } },
		{ "a type listed twice", { { "elementTypes", { "Wall", "Wall" } } } },
		{ "an unknown member", { { "elements", { "Wall" } } } },
		{ "not an object", { "Wall" } },
	};
	for (const auto& [name, hiddenFor] : broken) {
		// Every round starts from a copy of the good file, so a text has exactly one thing wrong
		// with it and the breakages do not add up.
		nlohmann::ordered_json changed = file;
		changed["classificationSystems"][0]["items"][0]["children"][0]["hiddenFor"] = hiddenFor;
		EXPECT_NE (acstub::OpenProjectText (changed.dump ()), "") << name;
	}
	// The good text must still open after the five that were refused.
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
}

TEST_F (ClassificationCallTest, EveryCallLogsItselfAndAnswersAnInjectedFault)
{
	const API_Attr_Head material = MaterialHead (1);
	const API_ElemType wallType (API_WallID);
	API_ClassificationSystem system;
	system.guid = uniclass;
	API_ClassificationItem item;
	item.guid = walls;
	GS::Array<API_ClassificationSystem> systems;
	GS::Array<API_ClassificationItem> items;
	GS::Array<API_Guid> elements;
	GS::Array<GS::Pair<API_Guid, API_Guid>> pairs;
	bool visible = false;
	// The name in a row serves both as the key of the fault and as the key in the log, so it must
	// match the call beside it exactly. Some calls would fail anyway, such as removing Walls from
	// a wall that does not hold it; getting APIERR_MEMFULL instead shows that the fault is
	// answered before the arguments count.
	const std::vector<std::pair<const char*, std::function<GSErrCode ()>>> calls = {
		{ "ACAPI_Classification_GetClassificationSystems", [&] { return ACAPI_Classification_GetClassificationSystems (systems); } },
		{ "ACAPI_Classification_GetClassificationSystem", [&] { return ACAPI_Classification_GetClassificationSystem (system); } },
		{ "ACAPI_Classification_CreateClassificationSystem", [&] { API_ClassificationSystem made; made.name = "X"; return ACAPI_Classification_CreateClassificationSystem (made); } },
		{ "ACAPI_Classification_ChangeClassificationSystem", [&] { return ACAPI_Classification_ChangeClassificationSystem (system); } },
		{ "ACAPI_Classification_DeleteClassificationSystem", [&] { return ACAPI_Classification_DeleteClassificationSystem (uniclass); } },
		{ "ACAPI_Classification_GetClassificationSystemRootItems", [&] { return ACAPI_Classification_GetClassificationSystemRootItems (uniclass, items); } },
		{ "ACAPI_Classification_GetClassificationItem", [&] { return ACAPI_Classification_GetClassificationItem (item); } },
		{ "ACAPI_Classification_CreateClassificationItem", [&] { API_ClassificationItem made; return ACAPI_Classification_CreateClassificationItem (made, uniclass, APINULLGuid, APINULLGuid); } },
		{ "ACAPI_Classification_ChangeClassificationItem", [&] { return ACAPI_Classification_ChangeClassificationItem (item); } },
		{ "ACAPI_Classification_DeleteClassificationItem", [&] { return ACAPI_Classification_DeleteClassificationItem (slabs); } },
		{ "ACAPI_Classification_GetClassificationItemSystem", [&] { return ACAPI_Classification_GetClassificationItemSystem (walls, system); } },
		{ "ACAPI_Classification_GetClassificationItemParent", [&] { return ACAPI_Classification_GetClassificationItemParent (external, item); } },
		{ "ACAPI_Classification_GetClassificationItemChildren", [&] { return ACAPI_Classification_GetClassificationItemChildren (walls, items); } },
		{ "ACAPI_Element_GetClassificationInSystem", [&] { return ACAPI_Element_GetClassificationInSystem (wall, uniclass, item); } },
		{ "ACAPI_Element_GetElementsWithClassification", [&] { return ACAPI_Element_GetElementsWithClassification (walls, elements); } },
		{ "ACAPI_Element_AddClassificationItem", [&] { return ACAPI_Element_AddClassificationItem (wall, walls); } },
		{ "ACAPI_Element_RemoveClassificationItem", [&] { return ACAPI_Element_RemoveClassificationItem (wall, walls); } },
		{ "ACAPI_Element_IsClassificationItemVisible", [&] { return ACAPI_Element_IsClassificationItemVisible (wall, walls, visible); } },
		{ "ACAPI_Element_GetClassificationInSystemDefault", [&] { return ACAPI_Element_GetClassificationInSystemDefault (wallType, uniclass, item); } },
		{ "ACAPI_Element_IsClassificationItemVisibleDefault", [&] { return ACAPI_Element_IsClassificationItemVisibleDefault (wallType, walls, visible); } },
		{ "ACAPI_Attribute_GetClassificationItems", [&] { return ACAPI_Attribute_GetClassificationItems (material, pairs); } },
		{ "ACAPI_Attribute_GetClassificationInSystem", [&] { return ACAPI_Attribute_GetClassificationInSystem (material, uniclass, item); } },
		{ "ACAPI_Attribute_AddClassificationItem", [&] { return ACAPI_Attribute_AddClassificationItem (material, walls); } },
		{ "ACAPI_Attribute_RemoveClassificationItem", [&] { return ACAPI_Attribute_RemoveClassificationItem (material, walls); } },
		{ "ACAPI_Attribute_IsClassificationItemVisible", [&] { return ACAPI_Attribute_IsClassificationItemVisible (material, walls, visible); } },
	};
	// The loop runs inside one step so that a missing undo scope cannot be what refuses the
	// changing calls.
	ASSERT_EQ (Step ([&] {
		for (const auto& [name, call] : calls) {
			// Log and fault are set anew for each call, so the single entry expected below belongs
			// to this call alone and shows that a faulted call is logged as well.
			acstub::ClearCallLog ();
			acstub::InjectFault (name, APIERR_MEMFULL);
			EXPECT_EQ (call (), APIERR_MEMFULL) << name;
			EXPECT_EQ (acstub::GetCalls (name).size (), 1u) << name;
		}
		return NoError;
	}), NoError);
	// The table holds deletions of the system and of Slabs and two creations at the top level.
	// Finding the two roots as SetUp made them shows that none of these took effect.
	EXPECT_EQ (RootsOf (uniclass), (std::vector<API_Guid> { walls, slabs })) << "a faulted call changes nothing";
}
