// CreateMeshes: the fields of one mesh item on the creation pipeline.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/MeshGeometry.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

#include <optional>

namespace {

// The match is exact, and an unknown name gives nullopt instead of a default, which lets
// ApplyMeshScalars fall back to the value the mesh already has.
std::optional<short> MeshSkirtFromName (const GS::UniString& name)
{
	if (name == "SolidBodyWithSkirt")
		return 1;
	if (name == "WithSkirt")
		return 2;
	if (name == "SurfaceOnlyWithoutSkirt")
		return 3;
	return std::nullopt;
}

std::optional<UInt8> MeshRidgesFromName (const GS::UniString& name)
{
	if (name == "AllSharp")
		return 0;
	if (name == "AllSmooth")
		return 1;
	if (name == "UserDefined")
		return 2;
	return std::nullopt;
}

}

// Run this before ApplyMeshScalars, which returns no error of its own and so cannot report a
// number that is too large for its field.
GS::Optional<GS::ObjectState> CheckMeshIntegerRanges (const GS::ObjectState& item)
{
	if (auto error = CheckFieldRanges<short> (item, { "floorIndex", "contourPen", "levelPen" }); error.HasValue ())
		return error;
	return CheckFieldRanges<Int32> (item, { "lineTypeIndex" });
}

// Fields absent from the item keep their value. With a mask, each stored field is also marked in
// it as changed; creation passes null and only the values are written.
void ApplyMeshScalars (API_Element& element, API_Element* mask, const GS::ObjectState& item)
{
	API_MeshType& mesh = element.mesh;
	const auto mark = [&] (const auto& field) {
		if (mask != nullptr)
			MarkElementField (element, *mask, field);
	};
	// Heights are relative to the mesh's own level, so nothing is converted between stories.
	if (item.Get ("floorIndex", element.header.floorInd))
		mark (element.header.floorInd);
	if (item.Get ("level", mesh.level))
		mark (mesh.level);
	if (item.Get ("skirtLevel", mesh.skirtLevel))
		mark (mesh.skirtLevel);

	// An unknown skirt or ridge name keeps the value, and still counts as given.
	GS::UniString name;
	if (item.Get ("skirtType", name)) {
		mesh.skirt = MeshSkirtFromName (name).value_or (mesh.skirt);
		mark (mesh.skirt);
	}
	if (item.Get ("ridges", name)) {
		mesh.ridges = MeshRidgesFromName (name).value_or (mesh.ridges);
		mark (mesh.ridges);
	}
	bool showLines = false;
	if (item.Get ("showLines", showLines)) {
		// The field takes a number, so the flag is read into a local bool first and stored as 1 or
		// 0.
		mesh.showLines = showLines ? 1 : 0;
		mark (mesh.showLines);
	}

	short pen = 0;
	if (item.Get ("contourPen", pen) && pen > 0) {
		mesh.contPen = pen;
		mark (mesh.contPen);
	}
	// The variable may still hold the contour pen here. That does no harm because Get is tested
	// first, and the number is looked at only after a "levelPen" was read.
	if (item.Get ("levelPen", pen) && pen > 0) {
		mesh.levelPen = pen;
		mark (mesh.levelPen);
	}
	Int32 lineType = 0;
	if (item.Get ("lineTypeIndex", lineType) && lineType > 0) {
		mesh.ltypeInd = API_AttributeIndex (lineType);
		mark (mesh.ltypeInd);
	}
}

GS::Optional<GS::ObjectState> CreateMeshesCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo,
																			   const StoryMap& /*stories*/, const GS::ObjectState& item) const
{
	if (auto error = CheckMeshIntegerRanges (item); error.HasValue ())
		return error;
	ApplyMeshScalars (element, nullptr, item);

	ObjectItems coordinates;
	ObjectItems arcs;
	ObjectItems holes;
	ObjectItems sublines;
	// Whether each key was found is not tested here; judging the outline, arcs and holes is left
	// to the builder below.
	GetObjectItems (item, "polygonCoordinates", coordinates);
	GetObjectItems (item, "polygonArcs", arcs);
	GetObjectItems (item, "holes", holes);
	GetObjectItems (item, "sublines", sublines);
	GSErrCode allocationError = NoError;
	// The builder reports refusals as text and memory trouble through allocationError. While that
	// stays NoError, a message means bad input and the answer carries APIERR_BADPARS.
	if (auto message = BuildMeshPolyMemoFromGeometry (element, memo, coordinates, arcs, holes, &allocationError); message.HasValue ())
		return CreateErrorResponse (allocationError != NoError ? allocationError : APIERR_BADPARS, *message);
	if (BuildMeshSublinesMemoFromGeometry (element, memo, sublines) != NoError)
		return CreateErrorResponse (APIERR_MEMFULL, "Not enough memory for the level lines of the mesh.");

	// Contains is tested apart from GetObject so that a key holding something other than an object
	// is refused instead of being taken as absent. The index is resolved into a local, so the mesh
	// changes only once the reference is known to be valid.
	if (item.Contains ("buildingMaterialId")) {
		const GS::ObjectState* materialId = item.GetObject ("buildingMaterialId");
		API_AttributeIndex     material;
		if (materialId == nullptr || !ResolveAttributeIndex (*materialId, API_BuildingMaterialID, material))
			return CreateErrorResponse (APIERR_BADPARS, "Invalid mesh building material.");
		// The building material's own surfaces show only without overrides, the defaults' included.
		element.mesh.buildingMaterial = material;
		// The three overrides are emptied only when the item names a building material; without
		// "buildingMaterialId" the ones from the defaults stay in force.
		element.mesh.topMat.Clear ();
		element.mesh.sideMat.Clear ();
		element.mesh.botMat.Clear ();
	}
	return {};
}
