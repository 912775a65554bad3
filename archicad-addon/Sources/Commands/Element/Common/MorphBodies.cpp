// The morph bodies that creation and modification build: boxes, arbitrary bodies, building materials.
#include "Commands/Element/Common/MorphBodies.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIBody.hpp"
#include "Commands/Element/Common/MorphGeometry.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Framework/CommandBase.hpp"

namespace {

constexpr Int32 MorphSolidBody = 1;
constexpr Int32 MorphSurfaceBody = 0;
constexpr Int32 MorphEdgeHardVisible = 2;
constexpr Int32 MorphEdgeHardHidden = 1;
constexpr Int32 MorphEdgeSoftHidden = 0;

// The builder is released on every way out of the box.
class MorphBuilderScope {
public:
	MorphBuilderScope () = default;
	~MorphBuilderScope () { ACAPI_Body_Dispose (&builder); }
	MorphBuilderScope (const MorphBuilderScope&) = delete;
	MorphBuilderScope& operator= (const MorphBuilderScope&) = delete;

	void* builder = nullptr;
};

Int32 MorphEdgeTypeFromName (const GS::UniString& name)
{
	if (name == "HardHidden")
		return MorphEdgeHardHidden;
	if (name == "SoftHidden")
		return MorphEdgeSoftHidden;
	return MorphEdgeHardVisible;
}

}

// The building material an item names, or the error item.
GS::Optional<GS::ObjectState> ApplyMorphBuildingMaterial (const GS::ObjectState& item, API_MorphType& morph)
{
	const GS::ObjectState* id = item.GetObject ("buildingMaterialId");
	if (id == nullptr)
		return {};
	API_AttributeIndex index;
	if (!ResolveAttributeIndex (*id, API_BuildingMaterialID, index))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid morph building material.");
	morph.buildingMaterial = index;
	return {};
}

// The item's "body" into the memo, with its body type and default edge type on the morph, or the
// error item.
GS::Optional<GS::ObjectState> BuildMorphArbitraryBody (const GS::ObjectState& body, API_MorphType& morph, API_ElementMemo& memo,
													   GS::Optional<Int32>& edgeType)
{
	GS::UniString message;
	if (!BuildMorphBodyFromGeometry (body, memo, message))
		return CreateErrorResponse (APIERR_GENERAL, message);
	GS::UniString bodyType;
	body.Get ("bodyType", bodyType);
	morph.bodyType = bodyType == "Surface" ? MorphSurfaceBody : MorphSolidBody;
	GS::UniString edgeDefault;
	if (body.Get ("edgeDefault", edgeDefault)) {
		morph.edgeType = MorphEdgeTypeFromName (edgeDefault);
		edgeType = morph.edgeType;
	}
	return {};
}

bool BuildCuboidMorphMemo (double sx, double sy, double sz, const APIOptional<API_AttributeIndex>& faceSurface, API_ElementMemo& memo,
						   double topExpansion)
{
	MorphBuilderScope scope;
	if (ACAPI_Body_Create (nullptr, nullptr, &scope.builder) != NoError || scope.builder == nullptr)
		return false;

	const double      e = topExpansion;
	const API_Coord3D corners[8] = {
		{ 0.0, 0.0, 0.0 }, { sx, 0.0, 0.0 },	   { sx, sy, 0.0 },			  { 0.0, sy, 0.0 },
		{ -e, -e, sz },	   { sx + e, -e, sz }, { sx + e, sy + e, sz }, { -e, sy + e, sz },
	};
	UInt32 v[8] = {};
	for (int i = 0; i < 8; ++i)
		if (ACAPI_Body_AddVertex (scope.builder, corners[i], v[i]) != NoError)
			return false;

	// Bottom ring, top ring, then the four uprights.
	const int edgeEnds[12][2] = { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 }, { 4, 5 }, { 5, 6 },
								  { 6, 7 }, { 7, 4 }, { 0, 4 }, { 1, 5 }, { 2, 6 }, { 3, 7 } };
	Int32 E[12] = {};
	for (int i = 0; i < 12; ++i)
		if (ACAPI_Body_AddEdge (scope.builder, v[edgeEnds[i][0]], v[edgeEnds[i][1]], E[i]) != NoError)
			return false;

	// Every face walks its edges counter-clockwise seen from outside; a negated index walks backwards.
	const Int32 faces[6][4] = {
		{ -E[3], -E[2], -E[1], -E[0] },	 { E[4], E[5], E[6], E[7] },	 { E[0], E[9], -E[4], -E[8] },
		{ E[1], E[10], -E[5], -E[9] },	 { E[2], E[11], -E[6], -E[10] }, { E[3], E[8], -E[7], -E[11] },
	};
	for (const auto& face : faces) {
		GS::Array<Int32> edges;
		for (Int32 edge : face)
			edges.Push (edge);
		UInt32 faceIndex = 0;
		if (ACAPI_Body_AddPolygon (scope.builder, edges, 0, faceSurface, faceIndex) != NoError)
			return false;
	}

	Modeler::MeshBody*               body = nullptr;
	APIOptional<API_AttributeIndex>* materials = nullptr;
	if (ACAPI_Body_Finish (scope.builder, &body, &materials) != NoError || body == nullptr)
		return false;
	// The memo takes the new body in place of any it held.
	API_ElementMemo old {};
	old.morphBody = memo.morphBody;
	old.morphMaterialMapTable = memo.morphMaterialMapTable;
	ACAPI_DisposeElemMemoHdls (&old);
	memo.morphBody = body;
	memo.morphMaterialMapTable = materials;
	return true;
}
