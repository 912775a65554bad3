// The attributes domain: attributes, pens and fonts built in code, the fresh project's share of
// them, and the "attributes", "pens" and "fonts" keys of the project file.
#include "Core/DomainHooks.hpp"
#include "Records/RecordFields.hpp"

#include <algorithm>

namespace acstub {

using namespace model;

API_AttributeIndex AddAttribute (API_AttrTypeID type, const GS::UniString& name, const API_Attribute* record, API_AttributeIndex index,
								 const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	AttributeList& attributes = session.project.attributes[type];
	if (index == 0)
		index = attributes.empty () ? 1 : attributes.back ().attribute.header.index.ToInt32_Deprecated () + 1;
	erase_if (attributes, [&] (const AttributeData& attribute) { return attribute.attribute.header.index == index; });
	AttributeData data {};
	if (record != nullptr)
		data.attribute = *record;
	data.attribute.header = {};
	data.attribute.header.typeID = type;
	data.attribute.header.index = index;
	data.attribute.header.flags = record != nullptr ? record->header.flags : 0;
	data.attribute.header.guid = IsNullGuid (guid) ? NewGuid () : guid;
	data.name = name;
	attributes.insert (std::upper_bound (attributes.begin (), attributes.end (), data,
										 [] (const AttributeData& a, const AttributeData& b) { return a.attribute.header.index < b.attribute.header.index; }),
					   data);
	return index;
}

void SetAttributeFlags (API_AttrTypeID type, API_AttributeIndex index, GSFlags flags)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (AttributeData& attribute : session.project.attributes[type])
		if (attribute.attribute.header.index == index)
			attribute.attribute.header.flags = flags;
}

bool SetCompositeSkins (API_AttributeIndex composite, const std::vector<CompositeSkin>& skins)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (AttributeData& attribute : session.project.attributes[API_CompWallID])
		if (attribute.attribute.header.index == composite) {
			attribute.skins = skins;
			return true;
		}
	return false;
}

short AddFont (const GS::UniString& name, double capitalFactor)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.project.fonts.push_back ({ name, capitalFactor });
	return static_cast<short> (session.project.fonts.size ());
}

void ClearFonts ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.project.fonts.clear ();
}

void SetPen (short index, const API_RGBColor& color, double width)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<API_PenType>& pens = session.project.pens;
	std::erase_if (pens, [&] (const API_PenType& pen) { return pen.index == index; });
	pens.push_back ({ index, color, width });
	std::sort (pens.begin (), pens.end (), [] (const API_PenType& a, const API_PenType& b) { return a.index < b.index; });
}

}

namespace acstub::model {

namespace {

struct NamedAttribute {
	API_AttrTypeID type;
	const char*    name;
};

// Index order within each type; records with more than a name are filled below.
constexpr NamedAttribute DefaultAttributes[] = {
	{ API_LayerID, "Archicad Layer" },
	{ API_LayerID, "Structural - Bearing" },
	{ API_LayerID, "Interior - Furniture" },
	{ API_LayerID, "2D Drafting - General" },
	{ API_LinetypeID, "Solid Line" },
	{ API_LinetypeID, "Dashed Line" },
	{ API_FilltypeID, "Empty Fill" },
	{ API_FilltypeID, "Background" },
	{ API_FilltypeID, "Solid Fill" },
	{ API_FilltypeID, "Brick" },
	{ API_FilltypeID, "Concrete" },
	{ API_MaterialID, "Paint - White" },
	{ API_MaterialID, "Concrete - Exposed" },
	{ API_MaterialID, "Brick - Red" },
	{ API_MaterialID, "Wood - Oak" },
	{ API_MaterialID, "Glass - Clear" },
	{ API_BuildingMaterialID, "Concrete - Structural" },
	{ API_BuildingMaterialID, "Brick - Load Bearing" },
	{ API_BuildingMaterialID, "Timber - Structural" },
	{ API_BuildingMaterialID, "Insulation - Mineral Wool" },
	{ API_CompWallID, "Brick Cavity Wall 300" },
	{ API_ProfileID, "Steel I-Beam 200" },
	{ API_ZoneCatID, "Living Area" },
	{ API_ZoneCatID, "Service Area" },
	{ API_PenTableID, "Model View Pens" },
	{ API_LayerCombID, "All Visible" },
};

constexpr const char* DefaultFonts[] = { "Arial", "Helvetica", "Times New Roman", "Courier New" };

API_Attribute Record (API_AttrTypeID type, const char* name)
{
	API_Attribute record {};
	const std::string text = name;
	if (type == API_FilltypeID)
		record.filltype.subType = text == "Empty Fill" ? APIFill_Empty : text == "Solid Fill" || text == "Background" ? APIFill_Solid : APIFill_Vector;
	if (type == API_LinetypeID)
		record.linetype.type = text == "Solid Line" ? APILine_SolidLine : APILine_DashedLine;
	if (type == API_MaterialID)
		record.material.surfaceRGB = text.starts_with ("Brick") ? API_RGBColor { 0.7, 0.3, 0.2 } : API_RGBColor { 0.9, 0.9, 0.9 };
	if (type == API_BuildingMaterialID) {
		record.buildingMaterial.cutFill = text.starts_with ("Brick") ? 4 : text.starts_with ("Concrete") ? 5 : 3;
		record.buildingMaterial.cutFillPen = 1;
		record.buildingMaterial.cutMaterial = text.starts_with ("Brick") ? 3 : 2;
		record.buildingMaterial.connPriority = text.starts_with ("Insulation") ? 100 : 800;
	}
	if (type == API_CompWallID) {
		record.compWall.nComps = 3;
		record.compWall.totalThick = 0.3;
	}
	if (type == API_ProfileID) {
		record.profile.beamType = record.profile.coluType = true;
		record.profile.width = 0.1;
		record.profile.height = 0.2;
	}
	if (type == API_PenTableID)
		record.penTable.nPens = 255;
	return record;
}

// A grey ramp with a few colours, so that pens differ without looking random.
API_RGBColor PenColor (short index)
{
	switch (index % 8) {
		case 1:		return { 0.0, 0.0, 0.0 };
		case 2:		return { 1.0, 0.0, 0.0 };
		case 3:		return { 0.0, 0.6, 0.0 };
		case 4:		return { 0.0, 0.0, 1.0 };
		default:	return { index / 255.0, index / 255.0, index / 255.0 };
	}
}

constexpr FileName<API_AttrTypeID> AttributeTypeNames[] = {
	{ API_LayerID, "Layer" }, { API_LinetypeID, "LineType" }, { API_FilltypeID, "Fill" }, { API_CompWallID, "Composite" },
	{ API_MaterialID, "Surface" }, { API_LayerCombID, "LayerCombination" }, { API_ZoneCatID, "ZoneCategory" },
	{ API_ProfileID, "Profile" }, { API_PenTableID, "PenTable" }, { API_MEPSystemID, "MEPSystem" },
	{ API_OperationProfileID, "OperationProfile" }, { API_BuildingMaterialID, "BuildingMaterial" },
};

Json SkinsToJson (const std::vector<CompositeSkin>& skins)
{
	Json json = Json::array ();
	for (const CompositeSkin& skin : skins) {
		json.push_back ({ { "thickness", skin.thickness }, { "buildingMaterial", skin.buildingMaterial.ToInt32_Deprecated () }, { "core", skin.core } });
		if (skin.finish)
			json.back ()["finish"] = true;
	}
	return json;
}

std::vector<CompositeSkin> SkinsFromJson (const Json& json, const std::string& where)
{
	if (!json.is_array ())
		throw std::runtime_error (where + ": expected a list of skins");
	std::vector<CompositeSkin> skins;
	for (size_t i = 0; i < json.size (); ++i) {
		const std::string at = where + "[" + std::to_string (i) + "]";
		CompositeSkin skin {};
		skin.thickness = ReadNumber (Member (json[i], "thickness", at), at + ".thickness");
		skin.buildingMaterial = ReadIntegerValue<Int32> (Member (json[i], "buildingMaterial", at), at + ".buildingMaterial");
		skin.core = json[i].contains ("core") && json[i]["core"].is_boolean () && json[i]["core"].get<bool> ();
		skin.finish = json[i].contains ("finish") && json[i]["finish"].is_boolean () && json[i]["finish"].get<bool> ();
		if (!(skin.thickness >= 0.0))
			throw std::runtime_error (at + ".thickness: expected a thickness of 0 or more");
		skins.push_back (skin);
	}
	return skins;
}

Json AttributeToJson (const AttributeData& data)
{
	const API_Attr_Head& head = data.attribute.header;
	Json json = { { "type", FileNameOf (AttributeTypeNames, head.typeID) }, { "index", head.index.ToInt32_Deprecated () },
				  { "guid", GuidText (head.guid) }, { "name", data.name.ToUTF8 () }, { "flags", head.flags } };
	const FieldTable& table = AttributeRecordFields (head.typeID);
	const size_t offset = AttributeRecordOffset (head.typeID);
	Json record = FieldsToJson (table, reinterpret_cast<const char*> (&data.attribute) + offset);
	if (!record.empty ())
		json["record"] = std::move (record);
	if (!data.skins.empty ())
		json["skins"] = SkinsToJson (data.skins);
	return json;
}

AttributeData AttributeFromJson (const Json& json, const std::string& where)
{
	AttributeData data {};
	API_Attr_Head& head = data.attribute.header;
	head.typeID = FileIdOf (AttributeTypeNames, Member (json, "type", where), where + ".type");
	head.index = ReadIntegerValue<Int32> (Member (json, "index", where), where + ".index");
	head.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
	data.name = GS::UniString (ReadText (Member (json, "name", where), where + ".name"));
	if (json.contains ("flags"))
		head.flags = ReadIntegerValue<UInt32> (json["flags"], where + ".flags");
	if (json.contains ("record"))
		FieldsFromJson (AttributeRecordFields (head.typeID), reinterpret_cast<char*> (&data.attribute) + AttributeRecordOffset (head.typeID),
						json["record"], where + ".record");
	if (json.contains ("skins"))
		data.skins = SkinsFromJson (json["skins"], where + ".skins");
	return data;
}

API_AttributeIndex DefaultBuildingMaterial (const ProjectState& project, const char* name)
{
	const auto found = project.attributes.find (API_BuildingMaterialID);
	if (found != project.attributes.end ())
		for (const AttributeData& attribute : found->second)
			if (attribute.name == GS::UniString (name))
				return attribute.attribute.header.index;
	return 0;
}

// The cavity wall from its reference (outer) side in: brick, insulation, then the concrete core,
// together its totalThick.
void AddDefaultCompositeSkins (ProjectState& project)
{
	for (AttributeData& composite : project.attributes[API_CompWallID])
		if (composite.name == GS::UniString ("Brick Cavity Wall 300"))
			composite.skins = { { 0.12, DefaultBuildingMaterial (project, "Brick - Load Bearing"), false },
								{ 0.06, DefaultBuildingMaterial (project, "Insulation - Mineral Wool"), false },
								{ 0.12, DefaultBuildingMaterial (project, "Concrete - Structural"), true } };
}

void AddDefaultAttributes (Session& session)
{
	for (const NamedAttribute& attribute : DefaultAttributes) {
		const API_Attribute record = Record (attribute.type, attribute.name);
		AddAttribute (attribute.type, attribute.name, &record);
	}
	{
		Lock lock (session.mutex);
		AddDefaultCompositeSkins (session.project);
	}
	for (short index = 1; index <= 255; ++index)
		SetPen (index, PenColor (index), index % 10 == 0 ? 0.5 : 0.18);
	for (const char* font : DefaultFonts)
		AddFont (font);
}

void SaveAttributes (const ProjectState& project, short, Json& file)
{
	Json& attributes = file["attributes"] = Json::array ();
	for (const auto& [type, list] : project.attributes)
		for (const AttributeData& attribute : list)
			attributes.push_back (AttributeToJson (attribute));
	Json& pens = file["pens"] = Json::array ();
	for (const API_PenType& pen : project.pens)
		pens.push_back (Json::array ({ pen.index, pen.rgb.f_red, pen.rgb.f_green, pen.rgb.f_blue, pen.width }));
	Json& fonts = file["fonts"] = Json::array ();
	for (const FontData& font : project.fonts)
		fonts.push_back ({ { "name", font.name.ToUTF8 () }, { "capitalFactor", font.capitalFactor } });
}

void LoadAttributes (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "attributes", [&] (const Json& item, const std::string& where) {
		AttributeData attribute = AttributeFromJson (item, where);
		const API_Attr_Head& head = attribute.attribute.header;
		if (FindAttribute (project, head.typeID, head.index) != nullptr || FindAttributeByGuid (project, API_ZombieAttrID, head.guid) != nullptr)
			throw std::runtime_error (where + ": a second attribute with this index or guid");
		AttributeList& list = project.attributes[head.typeID];
		list.insert (std::upper_bound (list.begin (), list.end (), attribute,
									   [] (const AttributeData& a, const AttributeData& b) { return a.attribute.header.index < b.attribute.header.index; }),
					 attribute);
	});
	ForEachListed (file, "pens", [&] (const Json& item, const std::string& where) {
		if (!item.is_array () || item.size () != 5)
			throw std::runtime_error (where + ": expected [index, red, green, blue, width]");
		API_PenType pen {};
		pen.index = ReadIntegerValue<short> (item[0], where);
		pen.rgb = { ReadNumber (item[1], where), ReadNumber (item[2], where), ReadNumber (item[3], where) };
		pen.width = ReadNumber (item[4], where);
		project.pens.push_back (pen);
	});
	ForEachListed (file, "fonts", [&] (const Json& item, const std::string& where) {
		const double factor = item.contains ("capitalFactor") ? ReadNumber (item["capitalFactor"], where + ".capitalFactor") : 0.7;
		project.fonts.push_back ({ GS::UniString (ReadText (Member (item, "name", where), where + ".name")), factor });
	});
}

bool HoldsAttributeGuid (const ProjectState& project, const API_Guid& guid)
{
	return FindAttributeByGuid (project, API_ZombieAttrID, guid) != nullptr;
}

const DomainRegistration AttributesDomain ({ "attributes", 300, AddDefaultAttributes, nullptr, SaveAttributes, LoadAttributes, HoldsAttributeGuid });

}

}
