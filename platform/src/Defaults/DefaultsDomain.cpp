// The Defaults domain: the tool defaults of a fresh project, those changed since, the favorites,
// and the "toolDefaults", "favorites" and "favoriteFolders" keys of the project file.
#include "Defaults/ToolDefaults.hpp"

#include "Core/DomainHooks.hpp"
#include "Core/PropertyValueForms.hpp"
#include "Elements/CurtainWallPatternMemo.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/MemoFile.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"
#include "Records/RecordFields.hpp"

#include "ACAPI/APIHotlinks.hpp"

#include <algorithm>

namespace acstub::model {

// TextLabelCalls.cpp
void FreshTextOrLabelDefault (API_Element& element);

namespace {

void FreshMarker (ToolDefaultData& data)
{
	SubElementData marker;
	marker.element.header.type = API_ElemType (API_ObjectID);
	marker.element.header.layer = 1;
	marker.element.header.drwIndex = FindElemTypeInfo (API_ObjectID)->drwIndex;
	data.marker = marker;
}

void FreshOpening (ToolDefaultData& data, API_OpeningBaseType& opening, double width, double height, double sill, double& lower)
{
	opening.width = width;
	opening.height = height;
	lower = sill;
	FreshMarker (data);
}

// What a fresh project's tool of the type starts from: a basic wall 0.3 m thick and 3 m high, a
// column and a beam of one basic segment, a 0.2 m slab, a 0.25 m roof, windows, doors, sections and interior
// elevations with a marker.
ToolDefaultData FreshToolDefault (const API_ElemType& type)
{
	ToolDefaultData data;
	API_Element& element = data.element;
	element.header.type = type;
	element.header.layer = 1;
	const ElemTypeInfo* info = FindElemTypeInfo (type.typeID);
	element.header.drwIndex = info != nullptr ? info->drwIndex : 7;
	switch (type.typeID) {
		case API_WallID:
			element.wall.modelElemStructureType = API_BasicStructure;
			element.wall.buildingMaterial = 1;
			element.wall.thickness = element.wall.thickness1 = 0.3;
			element.wall.height = 3.0;
			// Drawn with pen 1 and the first line type, on its home story, as Archicad's own.
			element.wall.contPen = element.wall.contPen3D = element.wall.aboveViewLinePen = 1;
			element.wall.contLtype = 1;
			element.wall.visibility.showOnHome = true;
			break;
		case API_ColumnID:
			// Placed by the centre of its core, as Archicad's own.
			element.column.coreAnchor = APIAnc_MM;
			element.column.height = 3.0;
			element.column.nSegments = 1;
			element.column.visibility.showOnHome = true;
			element.column.coverFillType = 1;
			element.column.coverFillForegroundPen = element.column.coverFillBackgroundPen = 1;
			data.memo.columnSegments = std::vector<API_ColumnSegmentType> { { APINULLGuid, DefaultSegment (0.3, 0.3) } };
			break;
		case API_BeamID:
			element.beam.nSegments = 1;
			element.beam.visibility.showOnHome = true;
			element.beam.coverFillType = 1;
			element.beam.coverFillForegroundPen = element.beam.coverFillBackgroundPen = 1;
			data.memo.beamSegments = std::vector<API_BeamSegmentType> { { APINULLGuid, DefaultSegment (0.3, 0.5) } };
			break;
		case API_SlabID:
			element.slab.modelElemStructureType = API_BasicStructure;
			element.slab.buildingMaterial = 1;
			element.slab.thickness = 0.2;
			element.slab.visibility.showOnHome = true;
			element.slab.floorFillInd = 1;
			element.slab.floorFillPen = element.slab.floorFillBGPen = 1;
			element.slab.hatchOrientation.matrix00 = element.slab.hatchOrientation.matrix11 = 1.0;
			break;
		case API_RoofID:
			// A basic 0.25 m roof of the first building material at 30°, one plane or one level.
			element.roof.roofClass = API_PlaneRoofID;
			element.roof.modelElemStructureType = API_BasicStructure;
			element.roof.buildingMaterial = 1;
			element.roof.thickness = 0.25;
			element.roof.angle = 0.5235987755982988;
			element.roof.posSign = true;
			element.roof.levelNum = 1;
			element.roof.levelData[0] = { 0.0, 0.5235987755982988 };
			element.roof.visibility.showOnHome = true;
			break;
		case API_WindowID:
			FreshOpening (data, element.window.openingBase, 0.9, 1.2, 0.9, element.window.lower);
			break;
		case API_DoorID:
			FreshOpening (data, element.door.openingBase, 0.9, 2.1, 0.0, element.door.lower);
			break;
		case API_DimensionID:
			// Pen 1 lines and 2.5 mm texts, small witness lines 1 m long, along x.
			element.dimension.direction = { 1.0, 0.0 };
			element.dimension.defNote.notePen = element.dimension.linPen = 1;
			element.dimension.defNote.noteSize = 2.5;
			element.dimension.defWitnessVal = 1.0;
			element.dimension.defWitnessForm = 1;
			element.dimension.markerType = 1;
			element.dimension.markerSize = 2.5;
			break;
		case API_CutPlaneID:
		case API_InteriorElevationID:
			FreshMarker (data);
			break;
		case API_RailingID:
			element.railing.height = 1.1;
			break;
		case API_DrawingID:
			// A view at its own size, 1:100, named by its id and name, numbered with the layout,
			// placed by its top left corner, framed by a pen 1 line that is not shown.
			element.drawing.ratio = 1.0;
			element.drawing.drawingScale = 100.0;
			element.drawing.anchorPoint = APIAnc_LT;
			element.drawing.nameType = API_ViewIdAndName;
			element.drawing.borderPen = 1;
			element.drawing.borderLineType = 1;
			element.drawing.isInNumbering = true;
			element.drawing.isScaleIncludedInAutotextAndIndex = true;
			break;
		case API_TextID:
		case API_LabelID:
			FreshTextOrLabelDefault (element);
			break;
		case API_CurtainWallID:
			FreshCurtainWallDefault (element, data.memo);
			break;
		case API_ObjectID:
		case API_LampID: {
			// The part's own size, drawn with pen 1 on its home story; a lamp's white light is on.
			API_ObjectType& object = type.typeID == API_LampID ? element.lamp : element.object;
			object.xRatio = object.yRatio = 1.0;
			object.pen = 1;
			object.useObjPens = true;
			object.visibility.showOnHome = true;
			object.lightColor = { 1.0, 1.0, 1.0 };
			object.lightIsOn = type.typeID == API_LampID;
			break;
		}
		case API_ZoneID:
			// A 3 m high zone of the first category, outlined with pen 1 and a solid line.
			element.zone.catInd = 1;
			element.zone.roomHeight = 3.0;
			element.zone.useContourLine = true;
			element.zone.contourPen = 1;
			element.zone.contourLineType = 1;
			element.zone.fillForegroundPen = 1;
			element.zone.fillBackgroundPen = -1;
			break;
		case API_MeshID:
			// A solid terrain with its skirt 1 m deep, of the first building material, drawn with pen 1.
			element.mesh.skirt = 1;
			element.mesh.skirtLevel = 1.0;
			element.mesh.showLines = 1;
			element.mesh.contPen = element.mesh.levelPen = 1;
			element.mesh.ltypeInd = 1;
			element.mesh.buildingMaterial = 1;
			break;
		case API_MorphID:
			// A solid of the first building material with hard visible edges, drawn with pen 1 and
			// solid lines on its home story, its texture box-projected along the axes.
			element.morph.tranmat = { { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0 } };
			element.morph.buildingMaterial = 1;
			element.morph.castShadow = element.morph.receiveShadow = true;
			element.morph.showContour.showOnHome = element.morph.showFill.showOnHome = true;
			element.morph.cutLineType = element.morph.uncutLineType = element.morph.overheadLineType = 1;
			element.morph.cutLinePen = element.morph.uncutLinePen = element.morph.overheadLinePen = 1;
			element.morph.coverFillPen = element.morph.coverFillBGPen = 1;
			element.morph.textureProjectionType = 5;
			element.morph.textureProjectionCoords[1] = { 1, 0, 0 };
			element.morph.textureProjectionCoords[2] = { 0, 1, 0 };
			element.morph.textureProjectionCoords[3] = { 0, 0, 1 };
			element.morph.bodyType = 1;
			element.morph.edgeType = 2;
			break;
		case API_HotlinkID:
			// A module placed unmoved, with walls relinking their openings and level differences adjusted.
			element.hotlink.type = APIHotlink_Module;
			element.hotlink.transformation = { { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0 } };
			element.hotlink.relinkWallOpenings = true;
			element.hotlink.adjustLevelDiffs = true;
			break;
		case API_LevelDimensionID:
			// A triangle marker of 2.5 mm with its 2.5 mm text, both in pen 1, measured from project zero.
			element.levelDimension.dimForm = 1;
			element.levelDimension.pen = element.levelDimension.textPen = element.levelDimension.note1.notePen = 1;
			element.levelDimension.markerSize = 2.5;
			element.levelDimension.textHeight = element.levelDimension.note1.noteSize = 2.5;
			break;
		case API_StairID:
			// 17 risers of a 3 m story; the going is settled along each new stair's baseline.
			element.stair.flightWidth = 1.2;
			element.stair.totalHeight = 3.0;
			element.stair.stepNum = 17;
			element.stair.riserHeight = 3.0 / 17;
			element.stair.treadDepth = 0.28;
			element.stair.finishVisible = element.stair.treadNosingFinishVisible = element.stair.treadSideFinishVisible = true;
			element.stair.riserFrontFinishVisible = element.stair.riserSideFinishVisible = true;
			break;
		default:
			break;
	}
	return data;
}

std::pair<Int32, Int32> ToolKey (const API_ElemType& type)
{
	return { Int32 (type.typeID), type.variationID };
}

// ---- the project file ----------------------------------------------------------------------

Json DefaultRecordToJson (const API_Element& element)
{
	const RecordBinding* binding = FindRecordBinding (element.header.type.typeID);
	if (binding == nullptr)
		return Json::object ();
	return FieldsToJson (*binding->table, reinterpret_cast<const char*> (&element) + binding->offset);
}

void DefaultRecordFromJson (const Json& json, API_Element& element, const std::string& where)
{
	if (!json.contains ("record"))
		return;
	const RecordBinding* binding = FindRecordBinding (element.header.type.typeID);
	if (binding == nullptr)
		throw std::runtime_error (where + ".record: this type has no record");
	FieldsFromJson (*binding->table, reinterpret_cast<char*> (&element) + binding->offset, json["record"], where + ".record");
}

// Type, layer, draw index, record and memo: the part every default, favorite and marker shares.
Json ElementPartToJson (const API_Element& element, const ElementMemoData& memo)
{
	const API_Elem_Head& head = element.header;
	const ElemTypeInfo* info = FindElemTypeInfo (head.type.typeID);
	Json json = { { "type", info != nullptr ? info->name : "" } };
	if (head.type.variationID != 0)
		json["variation"] = head.type.variationID;
	json["layer"] = head.layer.ToInt32_Deprecated ();
	json["drwIndex"] = head.drwIndex;
	if (FindRecordBinding (head.type.typeID) != nullptr)
		json["record"] = DefaultRecordToJson (element);
	json["memo"] = MemoToJson (memo);
	return json;
}

void ElementPartFromJson (const Json& json, API_Element& element, ElementMemoData& memo, const std::string& where)
{
	const std::string typeName = ReadText (Member (json, "type", where), where + ".type");
	const std::optional<API_ElemTypeID> type = ElemTypeFromName (typeName);
	if (!type.has_value ())
		throw std::runtime_error (where + ".type: unknown element type \"" + typeName + "\"");
	element = {};
	element.header.type = API_ElemType (*type, json.contains ("variation") ? ReadIntegerValue<Int32> (json["variation"], where + ".variation") : 0);
	element.header.layer = json.contains ("layer") ? ReadIntegerValue<Int32> (json["layer"], where + ".layer") : 1;
	element.header.drwIndex = json.contains ("drwIndex") ? ReadIntegerValue<short> (json["drwIndex"], where + ".drwIndex")
														  : FindElemTypeInfo (*type)->drwIndex;
	DefaultRecordFromJson (json, element, where);
	memo = json.contains ("memo") ? MemoFromJson (json["memo"], where + ".memo") : ElementMemoData {};
}

Json MarkerToJson (const std::optional<SubElementData>& marker)
{
	if (!marker.has_value ())
		return nullptr;
	Json json = ElementPartToJson (marker->element, marker->memo);
	json["subType"] = marker->subType;
	return json;
}

std::optional<SubElementData> MarkerFromJson (const Json& json, const std::string& where)
{
	if (!json.contains ("marker") || json["marker"].is_null ())
		return std::nullopt;
	SubElementData marker;
	ElementPartFromJson (json["marker"], marker.element, marker.memo, where + ".marker");
	if (json["marker"].contains ("subType"))
		marker.subType = ReadIntegerValue<UInt64> (json["marker"]["subType"], where + ".marker.subType");
	return marker;
}

Json PropertiesToJson (const std::vector<API_Property>& properties)
{
	Json list = Json::array ();
	for (const API_Property& property : properties)
		list.push_back ({ { "definition", GuidText (property.definition.guid) }, { "name", property.definition.name.ToUTF8 () },
						  { "isDefault", property.isDefault }, { "value", PropertyValueToJson (property.definition, property.value) } });
	return list;
}

// Each value read by its definition; a definition the project does not have is one of an older
// file, whose values were texts.
std::vector<API_Property> PropertiesFromJson (const Json& json, const ProjectState& project, const std::string& where)
{
	std::vector<API_Property> properties;
	ForEachListed (json, "properties", [&] (const Json& item, const std::string& at) {
		const std::string place = where + "." + at;
		API_Property property {};
		property.definition.guid = ReadGuid (Member (item, "definition", place), place + ".definition");
		const std::optional<API_PropertyDefinition> definition = FindPropertyDefinition (project, property.definition.guid);
		if (definition.has_value ())
			property.definition = *definition;
		else {
			property.definition.collectionType = API_PropertySingleCollectionType;
			property.definition.valueType = API_PropertyStringValueType;
			if (item.contains ("name"))
				property.definition.name = GS::UniString (ReadText (item["name"], place + ".name"));
		}
		if (item.contains ("isDefault")) {
			if (!item["isDefault"].is_boolean ())
				throw std::runtime_error (place + ".isDefault: expected a boolean");
			property.isDefault = item["isDefault"].get<bool> ();
		}
		if (item.contains ("value")) {
			property.status = API_Property_HasValue;
			property.value = PropertyValueFromJson (item["value"], property.definition, place + ".value");
		}
		properties.push_back (property);
	});
	return properties;
}

// An item the classifications name, with its system (the classification systems load first); a
// second item of one system is refused.
ClassificationChoice ReadDefaultClassification (const ProjectState& project, const API_Guid& item, const std::vector<ClassificationChoice>& held,
												const std::string& where)
{
	const std::optional<ClassificationChoice> choice = ClassificationChoiceOf (project.classifications, item);
	if (!choice.has_value ())
		throw std::runtime_error (where + ": " + GuidText (item) + " is no classification item");
	for (const ClassificationChoice& other : held)
		if (other.system == choice->system)
			throw std::runtime_error (where + ": a second item of the system " + GuidText (choice->system));
	return *choice;
}

ToolDefaultData ToolDefaultFromJson (const ProjectState& project, const Json& json, const std::string& where)
{
	ToolDefaultData data;
	ElementPartFromJson (json, data.element, data.memo, where);
	data.marker = MarkerFromJson (json, where);
	ForEachListed (json, "classificationItems", [&] (const Json& item, const std::string& place) {
		const std::string itemWhere = where + "." + place;
		data.classificationItems.push_back (ReadDefaultClassification (project, ReadGuid (item, itemWhere), data.classificationItems, itemWhere));
	});
	return data;
}

FavoriteData FavoriteFromJson (const ProjectState& project, const Json& json, const std::string& where)
{
	FavoriteData data;
	data.name = GS::UniString (ReadText (Member (json, "name", where), where + ".name"));
	ElementPartFromJson (json, data.element, data.memo, where);
	data.marker = MarkerFromJson (json, where);
	std::vector<ClassificationChoice> held;
	ForEachListed (json, "classifications", [&] (const Json& item, const std::string& place) {
		const std::string itemWhere = where + "." + place;
		const API_Guid system = ReadOptionalGuid (item, "system", itemWhere);
		const ClassificationChoice choice =
			ReadDefaultClassification (project, ReadGuid (Member (item, "item", itemWhere), itemWhere + ".item"), held, itemWhere + ".item");
		if (!IsNullGuid (system) && system != choice.system)
			throw std::runtime_error (itemWhere + ".system: the item is of the system " + GuidText (choice.system));
		held.push_back (choice);
		data.classifications.push_back ({ choice.system, choice.item });
	});
	ForEachListed (json, "categoryValues", [&] (const Json& item, const std::string& place) {
		data.categoryValues.push_back ({ ReadGuid (Member (item, "category", place), place + ".category"),
										 ReadGuid (Member (item, "value", place), place + ".value") });
	});
	if (json.contains ("opening")) {
		if (data.element.header.type.typeID != API_OpeningID)
			throw std::runtime_error (where + ".opening: only an Opening favorite holds the Opening tool's settings");
		data.opening = std::make_shared<const ACAPI::Element::OpeningState> (OpeningStateRead (json["opening"], where + ".opening"));
	}
	return data;
}

void SaveDefaults (const ProjectState& project, short, Json& file)
{
	if (!project.toolDefaults.empty ()) {
		Json& list = file["toolDefaults"] = Json::array ();
		for (const auto& [key, data] : project.toolDefaults)
			list.push_back (ToolDefaultToJson (*data));
	}
	if (!project.favorites.empty ()) {
		Json& list = file["favorites"] = Json::array ();
		for (const FavoritePtr& favorite : project.favorites)
			list.push_back (FavoriteToJson (*favorite));
		SaveFavoriteTree (project, file);
	}
}

void LoadDefaults (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "toolDefaults", [&] (const Json& item, const std::string& where) {
		ToolDefaultData data = ToolDefaultFromJson (project, item, where);
		data.properties = PropertiesFromJson (item, project, where);
		const API_ElemType type = data.element.header.type;
		PutToolDefault (project, type, std::move (data));
	});
	ForEachListed (file, "favorites", [&] (const Json& item, const std::string& where) {
		FavoriteData data = FavoriteFromFileJson (project, item, where);
		if (FindFavorite (project, data.name) != nullptr)
			throw std::runtime_error (where + ".name: used twice");
		StoreNewFavorite (project, std::move (data));
	});
	LoadFavoriteTree (file, project);
}

void ResetEcho (Session& session, ResetDepth depth)
{
	if (depth == ResetDepth::WholeStandIn)
		session.newElementEcho = true;
}

// The tool defaults and favorites are shared with the copies of the project and replaced on change;
// the folders of the favorites are a few small values, compared as they are.
bool SameDefaultsFile (const ProjectState& a, const ProjectState& b)
{
	if (a.toolDefaults != b.toolDefaults || a.favorites != b.favorites || a.favoriteTree.folders.size () != b.favoriteTree.folders.size ())
		return false;
	for (const auto& [id, folder] : a.favoriteTree.folders) {
		const auto other = b.favoriteTree.folders.find (id);
		if (other == b.favoriteTree.folders.end () || folder.name != other->second.name || folder.parent != other->second.parent ||
			folder.subFolders != other->second.subFolders || folder.favorites != other->second.favorites)
			return false;
	}
	return true;
}

// After the categories, whose values favorites refer to, and the classifications, whose systems
// name the items' systems.
const DomainRegistration DefaultsDomain ({ "defaults", 520, nullptr, ResetEcho, SaveDefaults, LoadDefaults, nullptr, nullptr, CheckFavoriteTree,
										   nullptr, SameDefaultsFile });

}

ToolDefaultData ToolDefaultOf (const ProjectState& project, const API_ElemType& type)
{
	auto it = project.toolDefaults.find (ToolKey (type));
	if (it != project.toolDefaults.end ())
		return *it->second;
	ToolDefaultData fresh = FreshToolDefault (type);
	// A fresh window or door tool places the first part of its kind the loaded library holds.
	const API_LibTypeID kind = type.typeID == API_WindowID ? APILib_WindowID : type.typeID == API_DoorID ? APILib_DoorID : APILib_SkylightID;
	if (kind != APILib_SkylightID) {
		const auto part = std::find_if (project.libraryParts.begin (), project.libraryParts.end (),
										[&] (const LibraryPartData& data) { return data.part.typeID == kind; });
		if (part != project.libraryParts.end ())
			(kind == APILib_WindowID ? fresh.element.window : fresh.element.door).openingBase.libInd = part->part.index;
	}
	return fresh;
}

void PutToolDefault (ProjectState& project, const API_ElemType& type, ToolDefaultData data)
{
	data.element.header.type = type;
	data.element.header.guid = APINULLGuid;
	project.toolDefaults[ToolKey (type)] = std::make_shared<const ToolDefaultData> (std::move (data));
}

Json ToolDefaultToJson (const ToolDefaultData& data)
{
	Json json = ElementPartToJson (data.element, data.memo);
	if (data.marker.has_value ())
		json["marker"] = MarkerToJson (data.marker);
	Json items = Json::array ();
	for (const auto& [system, item] : data.classificationItems)
		items.push_back (GuidText (item));
	json["classificationItems"] = std::move (items);
	json["properties"] = PropertiesToJson (data.properties);
	return json;
}

FavoriteData FavoriteFromFileJson (const ProjectState& project, const Json& json, const std::string& where)
{
	FavoriteData data = FavoriteFromJson (project, json, where);
	data.properties = PropertiesFromJson (json, project, where);
	return data;
}

Json FavoriteToJson (const FavoriteData& data)
{
	Json json = { { "name", data.name.ToUTF8 () } };
	json.update (ElementPartToJson (data.element, data.memo));
	if (data.marker.has_value ())
		json["marker"] = MarkerToJson (data.marker);
	Json classifications = Json::array ();
	for (const auto& [system, item] : data.classifications)
		classifications.push_back ({ { "system", OptionalGuid (system) }, { "item", GuidText (item) } });
	json["classifications"] = std::move (classifications);
	Json values = Json::array ();
	for (const CategoryChoice& choice : data.categoryValues)
		values.push_back ({ { "category", GuidText (choice.category) }, { "value", GuidText (choice.value) } });
	json["categoryValues"] = std::move (values);
	json["properties"] = PropertiesToJson (data.properties);
	if (data.opening != nullptr)
		json["opening"] = OpeningStateJson (*data.opening);
	return json;
}

}
