// What refers to attributes beyond the elements themselves: tool defaults, favorites and other
// attributes, and the fallbacks of a deletion over all of them. Uses Elements (the element store
// and its reference walk) and Defaults (tool defaults and favorites).
#include "Attributes/AttributeReferences.hpp"

#include "Defaults/ToolDefaults.hpp"
#include "Elements/ElementStore.hpp"
#include "Records/RecordFields.hpp"
#include "VectorImage/ProfileVectorImage.hpp"

#include <algorithm>

namespace acstub::model {

namespace {

void WalkElement (API_Element& element, ElementMemoData& memo, const AttributeReferenceVisitor& visit)
{
	VisitAttributeReference (API_LayerID, element.header.layer, visit);
	if (const RecordBinding* binding = FindRecordBinding (element.header.type.typeID))
		ForEachRecordReference (*binding->table, reinterpret_cast<char*> (&element) + binding->offset, visit);
	ForEachMemoReference (memo, visit);
}

// Runs the fallbacks over the references; answers whether any moved.
struct FallbackRun {
	const AttributeFallback* first;
	const AttributeFallback* last;
	bool                     moved = false;

	void operator() (API_AttrTypeID type, API_AttributeIndex& index)
	{
		for (const AttributeFallback* fallback = first; fallback != last; ++fallback)
			if (fallback->type == type && fallback->deleted == index) {
				index = fallback->replacement;
				moved = true;
			}
	}
};

template <typename Data>
std::shared_ptr<const Data> MovedDefault (const std::shared_ptr<const Data>& data, const AttributeFallback* first, const AttributeFallback* last)
{
	if (data == nullptr)
		return nullptr;
	Data copy = *data;
	FallbackRun run { first, last };
	const AttributeReferenceVisitor visit = std::ref (run);
	WalkElement (copy.element, copy.memo, visit);
	if (copy.marker.has_value ())
		WalkElement (copy.marker->element, copy.marker->memo, visit);
	return run.moved ? std::make_shared<const Data> (std::move (copy)) : nullptr;
}

}

// A profile's skins name building materials, surfaces, fills and line types, their edges building
// materials and line types. The image is shared with the undo journal: a changed one is a copy.
static void WalkProfileImage (AttributeData& profile, const AttributeReferenceVisitor& visit)
{
	if (profile.profileImage == nullptr)
		return;
	auto image = std::make_shared<ProfileVectorImage> (*profile.profileImage);
	bool changed = false;
	const auto visitIndex = [&] (API_AttrTypeID type, API_AttributeIndex index, const auto& set) {
		API_AttributeIndex seen = index;
		VisitAttributeReference (type, seen, visit);
		if (seen != index) {
			set (seen);
			changed = true;
		}
	};
	VectorImageAccessGuard guard (*image);
	for (VectorImageIterator record (guard); !record.IsEOI (); ++record) {
		HatchObject* hatch = image->GetHatchObject (*record);
		if (hatch == nullptr)
			continue;
		visitIndex (API_BuildingMaterialID, hatch->GetBuildMatIdx (), [&] (API_AttributeIndex i) { hatch->SetBuildMatIdx (i); });
		visitIndex (API_MaterialID, hatch->GetSurfaceIdx (), [&] (API_AttributeIndex i) { hatch->SetSurfaceIdx (i); });
		visitIndex (API_FilltypeID, hatch->GetFillIdx (), [&] (API_AttributeIndex i) { hatch->SetFillIdx (i); });
		visitIndex (API_LinetypeID, hatch->GetContLType (), [&] (API_AttributeIndex i) { hatch->SetContLType (i); });
		const ProfileSkinData* skin = hatch->GetProfileSkinData ();
		if (skin == nullptr)
			continue;
		visitIndex (API_LinetypeID, skin->cutEndLineType, [&] (API_AttributeIndex i) { hatch->SetCutEndLineType (i); });
		for (UIndex e = 0; e < skin->edges.GetSize (); ++e) {
			ProfileEdgeData* edge = hatch->GetProfileEdgeData (e);
			visitIndex (API_BuildingMaterialID, edge->buildingMaterial, [&] (API_AttributeIndex i) { edge->buildingMaterial = i; });
			visitIndex (API_LinetypeID, edge->lineType, [&] (API_AttributeIndex i) { edge->lineType = i; });
		}
	}
	if (changed)
		profile.profileImage = std::move (image);
}

void ForEachAttributeReference (AttributeData& attribute, const AttributeReferenceVisitor& visit)
{
	const API_AttrTypeID type = attribute.attribute.header.typeID;
	if (type == API_LayerCombID)
		return;
	ForEachRecordReference (AttributeRecordFields (type), static_cast<char*> (attribute.attribute.Record ()), visit);
	for (CompositeSkin& skin : attribute.skins)
		VisitAttributeReference (API_BuildingMaterialID, skin.buildingMaterial, visit);
	for (CompositeSeparator& separator : attribute.separators)
		VisitAttributeReference (API_LinetypeID, separator.lineType, visit);
	WalkProfileImage (attribute, visit);
}

void ApplyAttributeFallbacks (ProjectState& project, const AttributeFallback* first, const AttributeFallback* last)
{
	if (first == last)
		return;
	// Looked at in place (the visitor changes nothing that it does not find), copied only when hit.
	const auto refersToDeleted = [&] (const ElementData& element) {
		bool hit = false;
		ElementData& seen = const_cast<ElementData&> (element);
		ForEachElementReference (seen.element, seen.memo, [&] (API_AttrTypeID type, API_AttributeIndex& index) {
			hit = hit || std::any_of (first, last, [&] (const AttributeFallback& f) { return f.type == type && f.deleted == index; });
		});
		return hit;
	};
	std::vector<ElementData> moved;
	for (const auto& [guid, element] : project.elements) {
		if (element == nullptr || !refersToDeleted (*element))
			continue;
		ElementData copy = *element;
		FallbackRun run { first, last };
		ForEachElementReference (copy.element, copy.memo, std::ref (run));
		moved.push_back (std::move (copy));
	}
	for (ElementData& element : moved) {
		element.element.header.modiStamp = NextStamp (project);
		PutElement (project, std::move (element));
	}
	for (auto& [key, data] : project.toolDefaults)
		if (ToolDefaultPtr changed = MovedDefault (data, first, last))
			data = std::move (changed);
	// A tool never set holds a new project's defaults, made with the first indices: where one of
	// them is gone, the tool keeps defaults of its own from now on.
	for (Int32 type = API_ZombieElemID + 1; type <= API_LastElemType; ++type) {
		const API_ElemType tool (static_cast<API_ElemTypeID> (type));
		if (project.toolDefaults.contains ({ type, 0 }))
			continue;
		const auto fresh = std::make_shared<const ToolDefaultData> (ToolDefaultOf (project, tool));
		if (ToolDefaultPtr changed = MovedDefault (fresh, first, last))
			PutToolDefault (project, tool, *changed);
	}
	for (FavoritePtr& favorite : project.favorites)
		if (FavoritePtr changed = MovedDefault (favorite, first, last))
			favorite = std::move (changed);
}

}
