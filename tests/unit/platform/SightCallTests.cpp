// The stand-in's sights: which sight a model is generated into, what a fresh sight holds, the
// refusal of unknown sights, and the reads of the selected sight's model.
#include "ACAPI/ACAPinc.hpp"
#include "ModelerAPI/Model.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Model3D.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

namespace {

class SightCallTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		// Resetting first keeps sights, selection and models of an earlier test out of this one.
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
		for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
			API_Element element {};
			acstub::GetStoredElement (guid, element);
			// The null check makes the first match win. The wall has to be composite because the
			// tests count on its three skins.
			if (element.header.type.typeID == API_WallID && element.wall.modelElemStructureType == API_CompositeStructure && IsNullGuid (partition))
				partition = guid;
			if (element.header.type.typeID == API_SlabID && IsNullGuid (slab))
				slab = guid;
		}
	}
	void TearDown () override { acstub::ResetStandIn (); }

	static GS::Array<API_Guid> Elements (std::initializer_list<API_Guid> guids)
	{
		GS::Array<API_Guid> elements;
		for (const API_Guid& guid : guids)
			elements.Push (guid);
		return elements;
	}

	// Reads whichever sight is selected at the moment of the call, so callers select first. EXPECT
	// is used because ASSERT macros cannot return from a function with a result.
	static ModelerAPI::Model SelectedModel ()
	{
		ModelerAPI::Model model;
		EXPECT_EQ (ACAPI_Sight_GetSelectedSightModel (&model), NoError);
		return model;
	}

	static bool IsNullGuid (const API_Guid& guid) { return guid == APINULLGuid; }

	// Null means not found yet; gtest builds a new fixture for each test, so the search starts
	// over every time.
	API_Guid partition = APINULLGuid;
	API_Guid slab = APINULLGuid;
};

TEST_F (SightCallTest, AModelIsGeneratedIntoTheSelectedSightOnly)
{
	API_SightPtr sight = nullptr;
	ASSERT_EQ (ACAPI_Sight_CreateSight (&sight), NoError);
	EXPECT_EQ (acstub::SightCount (), 2u);
	API_SightPtr previous = nullptr;
	ASSERT_EQ (ACAPI_Sight_SelectSight (sight, &previous), NoError);
	EXPECT_EQ (previous, acstub::WindowSight ());
	EXPECT_EQ (SelectedModel ().GetElementCount (), 0);		// a new sight holds no model

	ASSERT_EQ (ACAPI_ModelAccess_GenerateModelWithSeparateComponents (Elements ({ partition, slab })), NoError);
	// Generation 0 marks a sight that has had no model generated into it.
	EXPECT_NE (acstub::SightModelGeneration (sight), 0u);
	EXPECT_EQ (acstub::SightModelGeneration (acstub::WindowSight ()), 0u);
	const ModelerAPI::Model model = SelectedModel ();
	EXPECT_EQ (model.GetElementCount (), 2);
	ASSERT_TRUE (model.GetElementIndex (partition).HasValue ());
	ModelerAPI::Element element;
	model.GetElement (model.GetElementIndex (partition).Get (), &element);
	// One body for each skin of the composite wall.
	EXPECT_EQ (element.GetTessellatedBodyCount (), 3);

	// The window's sight must be selected again first, since deleting the selected sight is
	// refused.
	ASSERT_EQ (ACAPI_Sight_SelectSight (acstub::WindowSight (), &previous), NoError);
	EXPECT_EQ (previous, sight);
	EXPECT_EQ (SelectedModel ().GetElementCount (), 0);
	ASSERT_EQ (ACAPI_Sight_DeleteSight (sight), NoError);
	EXPECT_EQ (acstub::SightCount (), 1u);
}

TEST_F (SightCallTest, TheWindowsSightKeepsItsModelWhileAnotherIsUsed)
{
	ASSERT_EQ (ACAPI_ModelAccess_GenerateModelWithSeparateComponents (Elements ({ slab })), NoError);
	// Kept to show later that the same model is still there, not an equal one generated anew.
	const UInt64 generation = acstub::SightModelGeneration (acstub::WindowSight ());
	API_SightPtr sight = nullptr;
	API_SightPtr previous = nullptr;
	ASSERT_EQ (ACAPI_Sight_CreateSight (&sight), NoError);
	EXPECT_EQ (acstub::SightModelGeneration (sight), 0u);
	ASSERT_EQ (ACAPI_Sight_SelectSight (sight, &previous), NoError);
	ASSERT_EQ (ACAPI_ModelAccess_GenerateModelWithSeparateComponents (Elements ({ partition })), NoError);
	// Passes in the sight to return to and gets back the one just left, so the delete below names
	// the created sight itself.
	ASSERT_EQ (ACAPI_Sight_SelectSight (previous, &previous), NoError);
	ASSERT_EQ (ACAPI_Sight_DeleteSight (sight), NoError);

	EXPECT_EQ (acstub::SelectedSight (), acstub::WindowSight ());
	EXPECT_EQ (acstub::SightModelGeneration (acstub::WindowSight ()), generation);
	const ModelerAPI::Model model = SelectedModel ();
	EXPECT_EQ (model.GetElementCount (), 1);
	EXPECT_TRUE (model.GetElementIndex (slab).HasValue ());
	EXPECT_FALSE (model.GetElementIndex (partition).HasValue ());
}

TEST_F (SightCallTest, UnknownSightsAndTheOnesInUseAreRefused)
{
	API_SightPtr sight = nullptr;
	ASSERT_EQ (ACAPI_Sight_CreateSight (&sight), NoError);
	ASSERT_EQ (ACAPI_Sight_SelectSight (sight, nullptr), NoError);
	// Its address is a valid non-null pointer that no sight creation returned.
	int notASight = 0;
	struct Case {
		const char* name;
		GSErrCode   code;
	};
	// The calls run here, in the listed order, while the array is initialized; the loop below only
	// compares the stored codes. The last case needs the created sight to be still selected.
	const Case cases[] = {
		{ "select an unknown sight", ACAPI_Sight_SelectSight (&notASight, nullptr) },
		{ "select no sight", ACAPI_Sight_SelectSight (nullptr, nullptr) },
		{ "delete an unknown sight", ACAPI_Sight_DeleteSight (&notASight) },
		{ "delete the 3D window's sight", ACAPI_Sight_DeleteSight (acstub::WindowSight ()) },
		{ "delete the selected sight", ACAPI_Sight_DeleteSight (sight) },
	};
	for (const Case& c : cases)
		EXPECT_EQ (c.code, APIERR_BADPARS) << c.name;
	// None of the refused calls moved the selection or removed a sight: the window's and the
	// created one remain.
	EXPECT_EQ (acstub::SelectedSight (), sight);
	EXPECT_EQ (acstub::SightCount (), 2u);
}

TEST_F (SightCallTest, AnUnknownElementRefusesTheGenerationAndKeepsTheModel)
{
	ASSERT_EQ (ACAPI_ModelAccess_GenerateModelWithSeparateComponents (Elements ({ slab })), NoError);
	const UInt64 generation = acstub::SightModelGeneration (acstub::WindowSight ());
	const API_Guid unknown = APIGuidFromString ("0D4F3C2A-1111-4222-8333-944455556666");
	// The known partition comes first in the list, yet nothing of it is generated: one unknown
	// guid refuses the whole call and the slab's model stays.
	EXPECT_EQ (ACAPI_ModelAccess_GenerateModelWithSeparateComponents (Elements ({ partition, unknown })), APIERR_BADID);
	EXPECT_EQ (acstub::SightModelGeneration (acstub::WindowSight ()), generation);
	EXPECT_TRUE (SelectedModel ().GetElementIndex (slab).HasValue ());
}

TEST_F (SightCallTest, MaterialsAndSurfaceTypesAreReadFromTheSelectedSightsModel)
{
	ASSERT_EQ (ACAPI_ModelAccess_GenerateModelWithSeparateComponents (Elements ({ partition })), NoError);
	API_AttributeIndex material = 0;
	// Element and component indices count from 0 here: 0 to 2 are the three skins, so 3 is out of
	// range, as is element 1 in a model of one element.
	ASSERT_EQ (ACAPI_ModelAccess_GetBuildingMaterial (0, 1, &material), NoError);
	EXPECT_EQ (material, API_AttributeIndex (2));		// the partition's brick core, between timber and insulation
	EXPECT_EQ (ACAPI_ModelAccess_GetBuildingMaterial (0, 3, &material), APIERR_BADINDEX);
	EXPECT_EQ (ACAPI_ModelAccess_GetBuildingMaterial (1, 0, &material), APIERR_BADINDEX);

	API_Element element {};
	// The guid is all that is filled in to identify the element for the surface type lookup.
	element.header.guid = partition;
	const ModelerAPI::Model model = SelectedModel ();
	ModelerAPI::Element generated;
	// Unlike the material call above, the model's elements, bodies and polygons count from 1, so
	// body 3 is the last skin.
	model.GetElement (1, &generated);
	ModelerAPI::MeshBody body;
	generated.GetTessellatedBody (3, &body);
	ModelerAPI::Polygon polygon;
	body.GetPolygon (1, &polygon);
	// Ids run on across the skins: the third skin's first polygon is its top.
	EXPECT_EQ (polygon.GetPolygonId (), 2 * body.GetPolygonCount () + 1);
	API_SurfaceTypeID type = APISurfaceType_Unknown;
	const Int32 id = polygon.GetPolygonId ();
	ASSERT_EQ (ACAPI_Polygon_PolygonId2SurfaceType (&element, &id, &type), NoError);
	EXPECT_EQ (type, APISurfaceType_Top);
	// The first id after the last skin. With 6 polygons a skin, say, the third would hold ids 13
	// to 18, and 19 would be refused.
	const Int32 past = 3 * body.GetPolygonCount () + 1;
	EXPECT_EQ (ACAPI_Polygon_PolygonId2SurfaceType (&element, &past, &type), APIERR_BADID);
}

}
