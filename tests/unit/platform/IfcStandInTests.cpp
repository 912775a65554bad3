// The IFC object interface of the stand-in: GlobalIds that decode to what carries them, local IFC
// data kept in the project file and undone with the step that deleted its element, stale object
// ids.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/IFCObjectAccessor.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Ifc.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class IfcStandInTest : public ::testing::Test {
protected:
	IfcStandInTest ()
	{
		acstub::ResetStandIn ();
		acstub::SetModelChecks (true);
	}
	~IfcStandInTest () override
	{
		EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
		acstub::SetModelChecks (false);
		acstub::ResetStandIn ();
	}

	static IFCAPI::ObjectAccessor Accessor () { return IFCAPI::ObjectAccessor::GetObjectAccessor (ACAPI_GetToken ()).Unwrap (); }

	// Fills in nothing but the guid of the head, so the object is found by guid alone. The element
	// must exist, since the result is unwrapped without a look at its error.
	static IFCAPI::ObjectID ObjectOf (const API_Guid& guid)
	{
		API_Elem_Head head {};
		head.guid = guid;
		return Accessor ().CreateElementObjectID (head).Unwrap ();
	}

	// Objects that have no element, such as a storey, are dropped here. An empty result therefore
	// means that no element carries the id, not that nothing does.
	static std::vector<API_Guid> Found (const GS::UniString& globalId)
	{
		std::vector<API_Guid> guids;
		for (const IFCAPI::ObjectID& object : Accessor ().FindElementsByGlobalId (globalId).Unwrap ())
			if (const std::optional<API_Guid> guid = Accessor ().GetAPIElementID (object))
				guids.push_back (*guid);
		return guids;
	}

	static size_t LocalPropertyCount (const API_Guid& guid)
	{
		return IFCAPI::PropertyAccessor (ObjectOf (guid)).GetLocalProperties ().Unwrap ().GetSize ();
	}

	// One property of each of three kinds, in an order the tests index by. The static lives until
	// the program ends, so its address can be handed to SetLocalIfcData.
	static const nlohmann::ordered_json& SomeProperties ()
	{
		// The integer is one above the smallest Int64 and needs more than the 53 bits of a double,
		// so a detour through a double would change it. Bounds has no upper bound, and the table's
		// IfcLabel has a type but no value.
		static const nlohmann::ordered_json properties = nlohmann::ordered_json::parse (R"([
			{ "propertySetName": "S", "name": "Big", "propertyType": "SingleValue", "value": { "type": "IfcInteger", "value": -9223372036854775807 } },
			{ "propertySetName": "S", "name": "Bounds", "propertyType": "BoundedValue", "lowerBound": { "type": "IfcReal", "value": 0.1 }, "setPoint": { "type": "IfcLogical", "logical": "Unknown" } },
			{ "propertySetName": "S", "name": "Table", "propertyType": "TableValue", "definingValues": [ { "type": "IfcLabel" } ], "definedValues": [ { "type": "IfcBoolean", "value": true } ] }
		])");
		return properties;
	}
};

}

TEST_F (IfcStandInTest, GlobalIdsDecodeToWhatCarriesThem)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
	const GS::UniString globalId = Accessor ().GetGlobalId (ObjectOf (wall)).Unwrap ();
	EXPECT_EQ (globalId.GetLength (), 22u);
	EXPECT_EQ (Found (globalId), std::vector<API_Guid> { wall });
	EXPECT_EQ (Accessor ().GetExternalGlobalId (ObjectOf (wall)).Unwrap (), globalId);

	// A storey is found by its GlobalId too, as an object without element.
	const IFCAPI::ObjectID storey = Accessor ().CreateIfcBuildingStoreyObjectID (0).Unwrap ();
	const GS::UniString storeyId = Accessor ().GetGlobalId (storey).Unwrap ();
	const GS::HashSet<IFCAPI::ObjectID> found = Accessor ().FindElementsByGlobalId (storeyId).Unwrap ();
	ASSERT_EQ (found.GetSize (), 1u);
	// Found would skip the storey, which is why the set is searched directly here.
	EXPECT_FALSE (Accessor ().GetAPIElementID (*found.begin ()).has_value ());
	EXPECT_EQ (Accessor ().GetIFCType (storey).Unwrap (), "IfcBuildingStorey");

	// One character too many, or a first digit beyond 128 bits, is no GlobalId.
	EXPECT_TRUE (Found (globalId + "0").empty ());
	// 22 digits of 6 bits make 132 bits, so the first digit may hold only 2 bits, 0 to 3; z stands
	// for 61.
	EXPECT_TRUE (Found ("z" + globalId.GetSubstring (1, 21)).empty ());
}

TEST_F (IfcStandInTest, StaleObjectAnswersAnError)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
	// Made while the wall still exists and kept past the deletion. Asking the old object gives
	// APIERR_DELETED, while making a new one from the same guid gives APIERR_BADID.
	const IFCAPI::ObjectID object = ObjectOf (wall);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete ({ wall }); }), NoError);
	EXPECT_EQ (Accessor ().GetGlobalId (object).UnwrapErr ().code, APIERR_DELETED);
	EXPECT_EQ (IFCAPI::PropertyAccessor (object).GetAttributes ().UnwrapErr ().code, APIERR_DELETED);
	API_Elem_Head head {};
	head.guid = wall;
	EXPECT_EQ (Accessor ().CreateElementObjectID (head).UnwrapErr ().code, APIERR_BADID);
}

TEST_F (IfcStandInTest, LocalDataIsSavedAndComesBackWithTheUndoneElement)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
	const nlohmann::ordered_json references = nlohmann::ordered_json::parse (R"([ { "referencedSource": { "name": "Bare" } } ])");
	ASSERT_EQ (acstub::SetLocalIfcData (wall, &SomeProperties (), &references), "");
	EXPECT_EQ (LocalPropertyCount (wall), 3u);

	// The project file keeps every value as it was, datum-less ones and the logical among them.
	const std::string path = (std::filesystem::temp_directory_path () / "orvak-ifc-local.pln").string ();
	ASSERT_EQ (acstub::SaveProjectFile (path), "");
	ASSERT_EQ (acstub::OpenProjectFile (path), "");
	std::filesystem::remove (path);
	// The object is made anew from the same guid, which has to survive saving and opening.
	const GS::Array<IFCAPI::Property> properties = IFCAPI::PropertyAccessor (ObjectOf (wall)).GetLocalProperties ().Unwrap ();
	ASSERT_EQ (properties.GetSize (), 3u);
	const auto& big = std::get<IFCAPI::PropertySingleValue> (properties[0].GetTyped ()).GetNominalValue ();
	EXPECT_EQ (std::get<Int64> (*big.GetAnyValue ()), -9223372036854775807LL);
	const auto& bounds = std::get<IFCAPI::PropertyBoundedValue> (properties[1].GetTyped ());
	EXPECT_EQ (std::get<double> (*bounds.GetLowerBoundValue ().GetAnyValue ()), 0.1);
	// An absent bound comes back as no value, not as zero.
	EXPECT_FALSE (bounds.GetUpperBoundValue ().GetAnyValue ().has_value ());
	EXPECT_EQ (std::get<IFCAPI::IfcLogical> (*bounds.GetSetPointValue ().GetAnyValue ()), IFCAPI::IfcLogical::Unknown);
	const auto& table = std::get<IFCAPI::PropertyTableValue> (properties[2].GetTyped ());
	EXPECT_EQ (table.GetDefiningValues ()[0].GetType (), "IfcLabel");
	EXPECT_FALSE (table.GetDefiningValues ()[0].GetAnyValue ().has_value ());
	EXPECT_TRUE (std::get<bool> (*table.GetDefinedValues ()[0].GetAnyValue ()));
	EXPECT_EQ (IFCAPI::PropertyAccessor (ObjectOf (wall)).GetLocalClassificationReferences ().Unwrap ().GetSize (), 1u);

	// Deleting the wall takes its data along; undoing the deletion brings both back.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete ({ wall }); }), NoError);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (LocalPropertyCount (wall), 3u);
}

TEST_F (IfcStandInTest, RefusedLocalDataChangesNothing)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.3, 3.0);
	ASSERT_EQ (acstub::SetLocalIfcData (wall, &SomeProperties (), nullptr), "");
	// The first entry is valid and the second is not. Had entries been applied one by one, the
	// count would no longer be the 3 set before.
	const nlohmann::ordered_json bad = nlohmann::ordered_json::parse (R"([
		{ "propertySetName": "S", "name": "Good", "propertyType": "SingleValue", "value": { "type": "IfcLabel", "value": "x" } },
		{ "propertySetName": "S", "name": "Bad", "propertyType": "ComplexValue" } ])");
	EXPECT_NE (acstub::SetLocalIfcData (wall, &bad, nullptr), "");
	EXPECT_EQ (LocalPropertyCount (wall), 3u);
	// An empty array is accepted, unlike the bad list, and clears the properties: 3 become 0.
	const nlohmann::ordered_json none = nlohmann::ordered_json::array ();
	ASSERT_EQ (acstub::SetLocalIfcData (wall, &none, nullptr), "");
	EXPECT_EQ (LocalPropertyCount (wall), 0u);
}
