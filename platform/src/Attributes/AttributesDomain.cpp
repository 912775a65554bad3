// The attributes domain: attributes, pens and fonts built in code, the fresh project's share of
// them, and the "attributes", "attributeFolders", "pens" and "fonts" keys of the project file.
// Uses Library for the stored form of zone stamp parameters.
#include "Attributes/AttributeFileValues.hpp"
#include "Attributes/AttributeStore.hpp"
#include "Attributes/ProfileImageFile.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/StoredUserData.hpp"
#include "Elements/ElementStore.hpp"
#include "Library/StoredAddParFile.hpp"
#include "Records/RecordFields.hpp"
#include "VectorImage/ProfileVectorImage.hpp"

#include <algorithm>

namespace acstub {

using namespace model;

namespace {

// The order the lists of a type are kept in. The binary searches below find nothing reliable in a
// list sorted otherwise.
bool ByIndex (const AttributeData& a, const AttributeData& b) { return a.attribute.header.index < b.attribute.header.index; }

// Appending keeps the indexes in step; only a replaced or out-of-order index re-indexes the type.
void InsertInIndexOrder (AttributeList& list, AttributeData&& data)
{
	// In a list of 1, 2 and 5, index 7 is appended here, 5 replaces the entry that has it, and 3
	// goes in before 5.
	if (list.empty () || list.back ().attribute.header.index < data.attribute.header.index) {
		list.push_back (std::move (data));
		return;
	}
	const auto at = std::lower_bound (list.begin (), list.end (), data, ByIndex);
	if (at != list.end () && at->attribute.header.index == data.attribute.header.index)
		list.erase (at);
	// Searched again, because the erase above may have left the earlier position invalid.
	list.insert (std::lower_bound (list.begin (), list.end (), data, ByIndex), data);
}

// Gives write access to the stored attribute, or null when the index names none. The caller must
// hold the session lock and must not change type, index or guid through the pointer, since the
// lookups go by them.
AttributeData* FindStored (API_AttrTypeID type, API_AttributeIndex index)
{
	return const_cast<AttributeData*> (FindAttribute (TheSession ().project, type, index));
}

}

// Attributes the builders add carry this stamp unless their record gives one: a fixed time keeps
// the files they write reproducible.
constexpr GSTime BuiltAttributeTime = 1767225600;	// 2026-01-01 00:00 UTC

// Stores a new attribute or replaces the one that already has the index, and returns the index
// used. A null record gives a zeroed one; type, index and guid come from the arguments even when
// the record has its own.
API_AttributeIndex AddAttribute (API_AttrTypeID type, const GS::UniString& name, const API_Attribute* record, API_AttributeIndex index,
								 const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	AttributeList& attributes = session.project.attributes[type];
	// Counts on from the highest index, which is the last one in a sorted list. Gaps are not
	// filled: after 1, 2 and 7 comes 8.
	if (index == 0)
		index = attributes.empty () ? 1 : attributes.back ().attribute.header.index.ToInt32_Deprecated () + 1;
	API_Attribute full {};
	if (record != nullptr)
		full = *record;
	full.header.typeID = type;
	AttributeData data {};
	data.attribute = full;
	// The header is put together anew: only the flags and a modification time other than 0 are
	// taken from the record.
	data.attribute.header = { type, index, record != nullptr ? record->header.flags : 0, GivenOrNewGuid (guid),
							  record != nullptr && record->header.modiTime != 0 ? record->header.modiTime : BuiltAttributeTime };
	data.name = name;
	InsertInIndexOrder (attributes, std::move (data));
	return index;
}

// An index that names no attribute is passed over without a word, unlike in the Change functions
// below, which answer false.
void SetAttributeFlags (API_AttrTypeID type, API_AttributeIndex index, GSFlags flags)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (AttributeData* attribute = FindStored (type, index))
		attribute->attribute.header.flags = flags;
}

// Goes through ChangeAttributeDefinition so that the elements of the composite follow the new
// skins. The given list replaces the old one as a whole; false means there is no such composite.
bool SetCompositeSkins (API_AttributeIndex composite, const std::vector<CompositeSkin>& skins)
{
	return ChangeAttributeDefinition (API_CompWallID, composite, [&] (AttributeDefinitionData& data) { data.skins = skins; });
}

bool SetCompositeSeparators (API_AttributeIndex composite, const std::vector<CompositeSeparator>& separators)
{
	return ChangeAttributeDefinition (API_CompWallID, composite, [&] (AttributeDefinitionData& data) { data.separators = separators; });
}

AttributeDefinitionData::AttributeDefinitionData () noexcept = default;
AttributeDefinitionData::AttributeDefinitionData (const AttributeDefinitionData& other) = default;
// The move must stay noexcept: a std::vector that grows copies its entries, lists and all, when
// their move might throw.
AttributeDefinitionData::AttributeDefinitionData (AttributeDefinitionData&& other) noexcept = default;
AttributeDefinitionData& AttributeDefinitionData::operator= (const AttributeDefinitionData& other) = default;
AttributeDefinitionData& AttributeDefinitionData::operator= (AttributeDefinitionData&& other) noexcept = default;
AttributeDefinitionData::~AttributeDefinitionData () = default;

// Runs change under the session lock on the stored attribute itself, so there is no way back if
// change throws halfway. The callback gets only the definition part. It must not add or remove
// attributes, because that could leave its reference pointing nowhere.
bool ChangeAttributeDefinition (API_AttrTypeID type, API_AttributeIndex index, const std::function<void (AttributeDefinitionData&)>& change)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	AttributeData* attribute = FindStored (type, index);
	if (attribute == nullptr)
		return false;
	change (*attribute);
	// The elements of a composite are as thick as its skins, here as after any change of them.
	if (type == API_CompWallID)
		FollowCompositeChanges (session.project);
	return true;
}

bool ChangeAttributeRecord (API_AttrTypeID type, API_AttributeIndex index, const std::function<void (API_Attribute&)>& change)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	AttributeData* attribute = FindStored (type, index);
	if (attribute == nullptr)
		return false;
	// Kept aside because change gets the whole record, header included. Type, index and guid are
	// put back afterwards, so a callback may overwrite the record completely without breaking the
	// list order or the lookups; flags and modification time are not put back.
	const StoredAttributeHead head = attribute->attribute.header;
	// The callback works on a copy, which is stored only once it has returned: if it throws, the
	// attribute stays as it was.
	API_Attribute record = attribute->attribute.Full ();
	change (record);
	record.header.typeID = head.typeID;
	record.header.index = head.index;
	record.header.guid = head.guid;
	attribute->attribute = record;
	return true;
}

short AddFont (const GS::UniString& name, double capitalFactor)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.project.fonts.push_back ({ name, capitalFactor });
	// The font's number is its place counted from 1, so the first font gets 1. The list is not
	// searched for the name, and adding a name twice gives two numbers.
	return static_cast<short> (session.project.fonts.size ());
}

// Font numbers handed out before name nothing afterwards, and AddFont starts again at 1.
void ClearFonts ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.project.fonts.clear ();
}

// Sets colour and width of one pen in a table that is in effect, adding the pen if the table has
// none of this index. Without such a table the call does nothing, so a project needs its pen table
// before its pens.
void SetPen (short index, const API_RGBColor& color, double width)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	AttributeData* table = const_cast<AttributeData*> (PenTableInEffect (session.project, false));
	if (table == nullptr)
		return;
	std::vector<API_Pen>& pens = table->pens;
	API_Pen pen {};
	pen.index = index;
	pen.rgb = color;
	pen.width = width;
	// The pens are sorted by index, so this finds either the pen itself or the place where it has
	// to go in. With pens 1, 2 and 5, index 4 lands on pen 5 and is inserted before it.
	const auto at = std::lower_bound (pens.begin (), pens.end (), pen, [] (const API_Pen& a, const API_Pen& b) { return a.index < b.index; });
	if (at != pens.end () && at->index == index) {
		// The caller gives no description, so the old one is carried over before the pen is
		// overwritten.
		std::memcpy (pen.description, at->description, sizeof (pen.description));
		*at = pen;
	} else {
		pens.insert (at, pen);
	}
}

}

namespace acstub::model {

namespace {

// Declared ahead because LoadFolders already checks guids with it.
bool HoldsAttributeGuid (const ProjectState& project, const API_Guid& guid);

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

// Fills a default's record by looking at its name, so renaming an entry in the list above can
// change its record too: a fill called neither "Empty Fill", "Solid Fill" nor "Background" becomes
// a vector fill.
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
		// These numbers are places in the default list, counted within the type: fill 4 is
		// "Brick", 5 "Concrete" and 3 "Solid Fill"; surface 3 further down is "Brick - Red" and 2
		// "Concrete - Exposed". Moving fills or surfaces in the list means changing them here.
		record.buildingMaterial.cutFill = text.starts_with ("Brick") ? 4 : text.starts_with ("Concrete") ? 5 : 3;
		record.buildingMaterial.cutFillPen = 1;
		record.buildingMaterial.cutMaterial = text.starts_with ("Brick") ? 3 : 2;
		record.buildingMaterial.connPriority = text.starts_with ("Insulation") ? 100 : 800;
	}
	if (type == API_CompWallID) {
		record.header.flags = APICWall_ForWall;
		// Three skins have four faces and so four lines. The values have to agree with
		// AddDefaultCompositeSkins, where 0.12, 0.06 and 0.12 add up to 0.3.
		record.compWall.nComps = 3;
		record.compWall.nLines = 4;
		record.compWall.totalThick = 0.3;
	}
	if (type == API_ProfileID) {
		record.profile.beamType = record.profile.coluType = true;
		record.profile.width = 0.1;
		record.profile.height = 0.2;
	}
	if (type == API_PenTableID) {
		// The default list has a single pen table, so that one is in effect for both window kinds.
		// The count matches the pens 1 to 255 that AddDefaultAttributes sets.
		record.penTable.nPens = 255;
		record.penTable.isActiveForModel = record.penTable.isActiveForLayout = true;
	}
	return record;
}

// A grey ramp with a few colours, so that pens differ without looking random.
API_RGBColor PenColor (short index)
{
	// The colours come back every eight pens: 1, 9 and 17 are black, 2 and 10 red. Remainders 0
	// and 5 to 7 are grey and grow lighter with the index, from about 0.02 for pen 5 to white for
	// pen 255.
	switch (index % 8) {
		case 1:		return { 0.0, 0.0, 0.0 };
		case 2:		return { 1.0, 0.0, 0.0 };
		case 3:		return { 0.0, 0.6, 0.0 };
		case 4:		return { 0.0, 0.0, 1.0 };
		default:	return { index / 255.0, index / 255.0, index / 255.0 };
	}
}

// Saved files carry these names, and the same table serves writing and reading. A changed name
// would no longer match the files already written, and a new attribute type needs an entry before
// it can be saved.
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
		// finish and framePen are written only when they differ from false and 1. A skin read
		// without them keeps the defaults of CompositeSkin, so the 1 tested here has to match the
		// default there.
		if (skin.finish)
			json.back ()["finish"] = true;
		if (skin.framePen != 1)
			json.back ()["framePen"] = skin.framePen;
	}
	return json;
}

// Reads the skins in file order, which is their order in the composite. Thickness and building
// material are required; one bad skin throws and no list is returned. That the material exists is
// not checked here.
std::vector<CompositeSkin> SkinsFromJson (const Json& json, const std::string& where)
{
	if (!json.is_array ())
		throw std::runtime_error (where + ": expected a list of skins");
	std::vector<CompositeSkin> skins;
	for (size_t i = 0; i < json.size (); ++i) {
		// Names the entry in error messages: the third skin is reported as where followed by
		// "[2]", plus the key at fault.
		const std::string at = where + "[" + std::to_string (i) + "]";
		CompositeSkin skin {};
		skin.thickness = ReadNumber (Member (json[i], "thickness", at), at + ".thickness");
		skin.buildingMaterial = ReadIntegerValue<Int32> (Member (json[i], "buildingMaterial", at), at + ".buildingMaterial");
		// core and finish are read leniently: a missing key or a value that is no boolean counts
		// as false.
		skin.core = json[i].contains ("core") && json[i]["core"].is_boolean () && json[i]["core"].get<bool> ();
		skin.finish = json[i].contains ("finish") && json[i]["finish"].is_boolean () && json[i]["finish"].get<bool> ();
		if (json[i].contains ("framePen"))
			skin.framePen = ReadIntegerValue<short> (json[i]["framePen"], at + ".framePen");
		// Asks for the negation of "0 or more" so that NaN, which fails every comparison, is
		// refused along with negative numbers. A thickness of 0 passes.
		if (!(skin.thickness >= 0.0))
			throw std::runtime_error (at + ".thickness: expected a thickness of 0 or more");
		skins.push_back (skin);
	}
	return skins;
}

// ---- the definition lists in the file: one key per list, written when the list is not empty ----

template <typename T>
Json ListToJson (const FieldTable& table, const std::vector<T>& list)
{
	Json json = Json::array ();
	// The table works on the bare address of the entry, and nothing ties it to T. The caller has
	// to pair each list with the table of its own type.
	for (const T& entry : list)
		json.push_back (FieldsToJson (table, &entry));
	return json;
}

template <typename T>
void ListFromJson (const FieldTable& table, const Json& json, const std::string& where, std::vector<T>& list)
{
	if (!json.is_array ())
		throw std::runtime_error (where + ": expected a list");
	for (size_t i = 0; i < json.size (); ++i) {
		// Each entry starts from a value-initialized T and is appended, so what the list held
		// before stays in front.
		T entry {};
		FieldsFromJson (table, &entry, json[i], where + "[" + std::to_string (i) + "]");
		list.push_back (entry);
	}
}

Json TextOf (const GS::UniString& text) { return text.ToUTF8 (); }

// Writes what the definition holds beyond record and skins. DefinitionFromJson reads the same
// keys, so a new list needs a line in both. It then also counts in DefinitionText, which compares
// attributes by this output.
void DefinitionToJson (const AttributeData& data, Json& json)
{
	// An empty list leaves no key, and a missing key reads back as an empty list, so nothing is
	// lost.
	const auto put = [&] (const char* key, const FieldTable& table, const auto& list) {
		if (!list.empty ())
			json[key] = ListToJson (table, list);
	};
	put ("dashItems", DashItemFields (), data.dashItems);
	put ("lineItems", LineItemFields (), data.lineItems);
	put ("hatchLines", FillLineFields (), data.hatchLines);
	if (!data.lineLengths.empty ())
		json["lineLengths"] = data.lineLengths;
	put ("symbolLines", SymbolFillLineFields (), data.symbolLines);
	put ("symbolArcs", SymbolFillArcFields (), data.symbolArcs);
	if (!data.hotspots.empty ()) {
		// Creates the key and keeps a reference to its array. No other key may be added to json
		// while the reference is in use, as that could move the value.
		Json& hotspots = json["hotspots"] = Json::array ();
		for (const API_Coord& c : data.hotspots)
			hotspots.push_back (Json::array ({ c.x, c.y }));
	}
	put ("solidFills", SolidFillFields (), data.solidFills);
	if (!data.solidFillCoords.empty ()) {
		Json& coords = json["solidFillCoords"] = Json::array ();
		for (const API_Coord& c : data.solidFillCoords)
			coords.push_back (Json::array ({ c.x, c.y }));
	}
	if (!data.solidFillEnds.empty ())
		json["solidFillEnds"] = data.solidFillEnds;
	put ("solidFillArcs", PolyArcFields (), data.solidFillArcs);
	// Tested for presence and not for being empty: a zone category with an empty parameter list
	// comes back with an empty list, one without a list comes back without.
	if (data.zoneParams.has_value ()) {
		Json& params = json["zoneParams"] = Json::array ();
		for (const StoredAddPar& par : *data.zoneParams)
			params.push_back (LibraryParToJson (par));
	}
	if (!data.separators.empty ()) {
		Json& separators = json["separators"] = Json::array ();
		for (const CompositeSeparator& separator : data.separators)
			separators.push_back ({ { "lineType", separator.lineType.ToInt32_Deprecated () }, { "linePen", separator.linePen } });
	}
	if (!data.layerStats.empty ()) {
		Json& stats = json["layerStats"] = Json::array ();
		for (const auto& [layer, stat] : data.layerStats)
			stats.push_back ({ { "layer", layer.ToInt32_Deprecated () }, { "flags", stat.lFlags }, { "intersectionGroup", stat.conClassId } });
	}
	if (!data.pens.empty ()) {
		Json& pens = json["pens"] = Json::array ();
		for (const API_Pen& pen : data.pens) {
			pens.push_back (Json::array ({ pen.index, pen.rgb.f_red, pen.rgb.f_green, pen.rgb.f_blue, pen.width }));
			// The sixth item is there only for a pen with a description. The length is capped at
			// the buffer, in case the text fills it without a terminator.
			if (pen.description[0] != '\0')
				pens.back ().push_back (std::string (pen.description, strnlen (pen.description, sizeof (pen.description))));
		}
	}
	// One text is enough to write all three, the missing ones as empty strings.
	if (!data.bmId.IsEmpty () || !data.bmManufacturer.IsEmpty () || !data.bmDescription.IsEmpty ())
		json["texts"] = { { "id", TextOf (data.bmId) }, { "manufacturer", TextOf (data.bmManufacturer) }, { "description", TextOf (data.bmDescription) } };
	if (!data.textureFile.IsEmpty ())
		json["textureFile"] = TextOf (data.textureFile);
	ProfileToJson (data, json);
	if (data.creation.has_value ()) {
		const AttributeCreationData& c = *data.creation;
		json["creation"] = { { "method", c.method }, { "methodDescription", TextOf (c.methodDescription) }, { "source", TextOf (c.source) },
							 { "creatorUserName", TextOf (c.creatorUserName) }, { "creationTime", c.creationTime } };
	}
}

// A green pen 3 of width 0.18 reads as [3, 0, 0.6, 0, 0.18]; a sixth item is its description.
// Other lengths are refused before an item is touched. Errors in the items name the pen as a
// whole, not the item.
API_Pen PenFromJson (const Json& item, const std::string& where)
{
	if (!item.is_array () || (item.size () != 5 && item.size () != 6))
		throw std::runtime_error (where + ": expected [index, red, green, blue, width(, description)]");
	API_Pen pen {};
	pen.index = ReadIntegerValue<short> (item[0], where);
	pen.rgb = { ReadNumber (item[1], where), ReadNumber (item[2], where), ReadNumber (item[3], where) };
	pen.width = ReadNumber (item[4], where);
	if (item.size () == 6)
		CopyUtf8Cut (ReadText (item[5], where), pen.description, sizeof (pen.description));
	return pen;
}

GS::UniString TextMember (const Json& json, const char* key, const std::string& where)
{
	// A missing key is no error and gives an empty text.
	return json.contains (key) ? GS::UniString (ReadText (json[key], where + "." + key)) : GS::UniString ();
}

// The counterpart of DefinitionToJson. It appends to the lists of data, so data must come in
// fresh; on a throw it is left half filled and has to be thrown away, as AttributeFromJson does by
// never returning it.
void DefinitionFromJson (const Json& json, const std::string& where, AttributeData& data)
{
	const auto get = [&] (const char* key, const FieldTable& table, auto& list) {
		if (json.contains (key))
			ListFromJson (table, json[key], where + "." + key, list);
	};
	get ("dashItems", DashItemFields (), data.dashItems);
	get ("lineItems", LineItemFields (), data.lineItems);
	get ("hatchLines", FillLineFields (), data.hatchLines);
	get ("symbolLines", SymbolFillLineFields (), data.symbolLines);
	get ("symbolArcs", SymbolFillArcFields (), data.symbolArcs);
	ForEachListed (json, "lineLengths", [&] (const Json& item, const std::string& at) { data.lineLengths.push_back (ReadNumber (item, at)); });
	// Hotspots and solid fill coordinates have the same form, a list of [x, y] pairs.
	const auto readPoints = [&] (const char* key, std::vector<API_Coord>& points) {
		ForEachListed (json, key, [&] (const Json& item, const std::string& at) {
			if (!item.is_array () || item.size () != 2)
				throw std::runtime_error (at + ": expected [x, y]");
			points.push_back ({ ReadNumber (item[0], at), ReadNumber (item[1], at) });
		});
	};
	readPoints ("hotspots", data.hotspots);
	get ("solidFills", SolidFillFields (), data.solidFills);
	readPoints ("solidFillCoords", data.solidFillCoords);
	ForEachListed (json, "solidFillEnds", [&] (const Json& item, const std::string& at) { data.solidFillEnds.push_back (ReadIntegerValue<Int32> (item, at)); });
	get ("solidFillArcs", PolyArcFields (), data.solidFillArcs);
	if (json.contains ("zoneParams")) {
		// Made before the entries are read, so that an empty list in the file still counts as a
		// list.
		data.zoneParams.emplace ();
		ForEachListed (json, "zoneParams", [&] (const Json& item, const std::string& at) { data.zoneParams->push_back (LibraryParFromJson (item, at)); });
	}
	ForEachListed (json, "separators", [&] (const Json& item, const std::string& at) {
		CompositeSeparator separator;
		separator.lineType = ReadIntegerValue<Int32> (Member (item, "lineType", at), at + ".lineType");
		separator.linePen = ReadIntegerValue<short> (Member (item, "linePen", at), at + ".linePen");
		data.separators.push_back (separator);
	});
	ForEachListed (json, "layerStats", [&] (const Json& item, const std::string& at) {
		const API_AttributeIndex layer = ReadIntegerValue<Int32> (Member (item, "layer", at), at + ".layer");
		// A layer has one state in a combination; with two it would be open which one counts. A
		// file that lists layer 3 twice is refused at the second entry.
		for (const auto& [known, stat] : data.layerStats)
			if (known == layer)
				throw std::runtime_error (at + ": a second state of this layer");
		API_LayerStat stat {};
		stat.lFlags = ReadIntegerValue<UInt32> (Member (item, "flags", at), at + ".flags");
		stat.conClassId = ReadIntegerValue<Int32> (Member (item, "intersectionGroup", at), at + ".intersectionGroup");
		data.layerStats.emplace_back (layer, stat);
	});
	ForEachListed (json, "pens", [&] (const Json& item, const std::string& at) { data.pens.push_back (PenFromJson (item, at)); });
	if (json.contains ("texts")) {
		const Json& texts = json["texts"];
		data.bmId = TextMember (texts, "id", where + ".texts");
		data.bmManufacturer = TextMember (texts, "manufacturer", where + ".texts");
		data.bmDescription = TextMember (texts, "description", where + ".texts");
	}
	data.textureFile = TextMember (json, "textureFile", where);
	ProfileFromJson (json, where, data);
	if (json.contains ("creation")) {
		const Json& c = json["creation"];
		const std::string at = where + ".creation";
		AttributeCreationData creation;
		// Once there is a "creation" key its method is required, while the texts and the time may
		// be missing.
		creation.method = ReadIntegerValue<Int32> (Member (c, "method", at), at + ".method");
		creation.methodDescription = TextMember (c, "methodDescription", at);
		creation.source = TextMember (c, "source", at);
		creation.creatorUserName = TextMember (c, "creatorUserName", at);
		if (c.contains ("creationTime"))
			creation.creationTime = ReadIntegerValue<Int32> (c["creationTime"], at + ".creationTime");
		data.creation = creation;
	}
}

// The one written form of an attribute: the project file, DefinitionText, DescribeAttributeChange
// and AttributeFileValue all go through it. A key added here therefore also shows up in the
// comparison of definitions, unless DefinitionText erases it.
Json AttributeToJson (const AttributeData& data)
{
	const StoredAttributeHead& head = data.attribute.header;
	Json json = { { "type", FileNameOf (AttributeTypeNames, head.typeID) }, { "index", head.index.ToInt32_Deprecated () },
				  { "guid", GuidText (head.guid) }, { "name", data.name.ToUTF8 () }, { "flags", head.flags } };
	// What a record holds depends on the type, so the table is picked by the type and then applied
	// to the record's address. A type whose record gives no fields writes no "record" key.
	const FieldTable& table = AttributeRecordFields (head.typeID);
	Json record = FieldsToJson (table, static_cast<const char*> (data.attribute.Record ()));
	if (!record.empty ())
		json["record"] = std::move (record);
	// From here on values at their default, such as a time of 0, a null folder or a false
	// undeletable, are left out, and AttributeFromJson leaves them at that default.
	if (head.modiTime != 0)
		json["modificationTime"] = head.modiTime;
	if (!data.skins.empty ())
		json["skins"] = SkinsToJson (data.skins);
	DefinitionToJson (data, json);
	if (data.userData.has_value ())
		json["userData"] = UserDataBlockToJson (*data.userData);
	if (!IsNullGuid (data.folder))
		json["folder"] = GuidText (data.folder);
	if (data.undeletable)
		json["undeletable"] = true;
	return json;
}

AttributeData AttributeFromJson (const Json& json, const std::string& where)
{
	AttributeData data {};
	StoredAttributeHead& head = data.attribute.header;
	// The type comes first, because it picks the field table by which the record is read further
	// down.
	head.typeID = FileIdOf (AttributeTypeNames, Member (json, "type", where), where + ".type");
	head.index = ReadIntegerValue<Int32> (Member (json, "index", where), where + ".index");
	head.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
	data.name = GS::UniString (ReadText (Member (json, "name", where), where + ".name"));
	if (json.contains ("flags"))
		head.flags = ReadIntegerValue<UInt32> (json["flags"], where + ".flags");
	if (json.contains ("record"))
		FieldsFromJson (AttributeRecordFields (head.typeID), static_cast<char*> (data.attribute.Record ()),
						json["record"], where + ".record");
	if (json.contains ("modificationTime"))
		head.modiTime = ReadIntegerValue<UInt64> (json["modificationTime"], where + ".modificationTime");
	if (json.contains ("skins"))
		data.skins = SkinsFromJson (json["skins"], where + ".skins");
	DefinitionFromJson (json, where, data);
	if (json.contains ("userData"))
		data.userData = UserDataBlockFromJson (json["userData"], where + ".userData");
	data.folder = ReadOptionalGuid (json, "folder", where);
	if (json.contains ("undeletable")) {
		// Stricter than the flags of a skin: a wrong value read as false would let an attribute be
		// deleted that the project has to keep.
		if (!json["undeletable"].is_boolean ())
			throw std::runtime_error (where + ".undeletable: expected true or false");
		data.undeletable = json["undeletable"].get<bool> ();
	}
	// Only the value itself has been checked so far. Whether index and guid are free and the
	// folder exists is for LoadAttributes to find out.
	return data;
}

// Parents before their children, so that the file reads in one pass.
void SaveFolders (const ProjectState& project, Json& file)
{
	Json folders = Json::array ();
	for (const auto& [type, tree] : project.attributeFolders) {
		// A list that grows while it is walked, hence the loop by position. It starts with the
		// null guid, the parent of top folders, and then goes down level by level: with A and C at
		// the top and B inside A, the file gets A, C, B.
		std::vector<API_Guid> parents { APINULLGuid };
		for (size_t next = 0; next < parents.size (); ++next)
			for (const AttributeFolderData& folder : tree)
				if (folder.parent == parents[next]) {
					folders.push_back ({ { "type", FileNameOf (AttributeTypeNames, type) }, { "guid", GuidText (folder.guid) },
										 { "parent", OptionalGuid (folder.parent) }, { "name", folder.name.ToUTF8 () } });
					parents.push_back (folder.guid);
				}
	}
	if (!folders.empty ())
		file["attributeFolders"] = std::move (folders);
}

void LoadFolders (const Json& file, ProjectState& project)
{
	ForEachListed (file, "attributeFolders", [&] (const Json& item, const std::string& where) {
		const API_AttrTypeID type = FileIdOf (AttributeTypeNames, Member (item, "type", where), where + ".type");
		AttributeFolderData folder { ReadGuid (Member (item, "guid", where), where + ".guid"), ReadOptionalGuid (item, "parent", where),
									 GS::UniString (ReadText (Member (item, "name", where), where + ".name")) };
		AttributeFolderList& tree = project.attributeFolders[type];
		// Checked against the folders read so far and the fixed root guids. Attributes are loaded
		// later and then tested against the folders, so a guid shared by both is caught there.
		if (IsNullGuid (folder.guid) || HoldsAttributeGuid (project, folder.guid))
			throw std::runtime_error (where + ".guid: the guid is already used");
		if (folder.name.IsEmpty ())
			throw std::runtime_error (where + ".name: a folder needs a name");
		// The tree holds only folders that stood earlier in the file, so a child before its parent
		// is refused. This also keeps out circles, since one folder of a circle would have to name
		// a later one.
		if (!IsNullGuid (folder.parent) && !tree.Contains (folder.parent))
			throw std::runtime_error (where + ".parent: names no earlier folder of the type");
		// Names are unique among the folders of one parent; the same name under another parent
		// passes.
		if (tree.FindByName (AttributeFolderKeys::NameOf (folder)) != nullptr)
			throw std::runtime_error (where + ".name: a sibling has the name");
		tree.push_back (std::move (folder));
	});
}

}

std::string DefinitionText (const AttributeData& attribute)
{
	// Works on a copy, which is stripped of what does not belong to the definition. Type and flags
	// stay in the text, so two attributes that differ only in their flags are not equal.
	AttributeData definition = attribute;
	definition.userData.reset ();
	definition.folder = APINULLGuid;
	definition.creation.reset ();
	Json json = AttributeToJson (definition);
	// Erasing a key that was not written does nothing, so the optional ones need no test.
	for (const char* key : { "index", "guid", "name", "modificationTime", "undeletable" })
		json.erase (key);
	return json.dump ();
}

// Puts a temporary attribute together from what a caller hands over and writes it like a stored
// one. Name and material texts are fetched separately, because the record only points to them. The
// project is not touched.
std::string DescribeAttributeChange (const API_Attribute& record, const void* handed, bool extended)
{
	AttributeData data {};
	data.attribute = record;
	data.name = RequestedName (record.header);
	if (record.header.typeID == API_BuildingMaterialID)
		TakeMaterialTexts (record.buildingMaterial, data, false);
	ReadHandedLists (record, handed, extended, data);
	Json json = AttributeToJson (data);
	json.erase ("modificationTime");
	return json.dump ();
}

namespace {

// Searches by name, so the skins do not depend on the order of the default list. If no material
// has the name the answer is 0, which is no valid index.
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
	// The building materials must be in the project by now, or the skins would get index 0.
	for (AttributeData& composite : project.attributes[API_CompWallID])
		if (composite.name == GS::UniString ("Brick Cavity Wall 300"))
			composite.skins = { { 0.12, DefaultBuildingMaterial (project, "Brick - Load Bearing"), false },
								{ 0.06, DefaultBuildingMaterial (project, "Insulation - Mineral Wool"), false },
								{ 0.12, DefaultBuildingMaterial (project, "Concrete - Structural"), true } };
}

// Pen tables without pens of their own take the file's top-level pens; a project whose tables
// name no table for a window kind has its first table in effect for it.
void AdoptTopLevelPens (ProjectState& project, std::vector<API_Pen> pens)
{
	// SetPen searches a table's pens by binary search, and the file may list them in another
	// order.
	std::sort (pens.begin (), pens.end (), [] (const API_Pen& a, const API_Pen& b) { return a.index < b.index; });
	const auto found = project.attributes.find (API_PenTableID);
	if (found == project.attributes.end () || found->second.empty ())
		return;
	bool model = false, layout = false;
	for (AttributeData& table : found->second) {
		if (table.pens.empty ())
			table.pens = pens;
		model = model || table.attribute.penTable.isActiveForModel;
		layout = layout || table.attribute.penTable.isActiveForLayout;
	}
	// Sets the flag only if no table had it and otherwise changes nothing. If one table is in
	// effect for layouts and none for the model, the first table gains the model and the layout
	// stays where it was.
	found->second.front ().attribute.penTable.isActiveForModel |= !model;
	found->second.front ().attribute.penTable.isActiveForLayout |= !layout;
}

// A solid line of pen 1 on every skin face, as a new composite has.
void AddDefaultSeparators (AttributeData& composite)
{
	// One more separator than skins, since each skin adds a face to the first one: three skins get
	// four, the nLines of the default composite. A composite with separators of its own is left
	// alone.
	if (composite.separators.empty ())
		composite.separators.assign (composite.skins.size () + 1, CompositeSeparator {});
}

// The order counts: the skins look up building materials, SetPen needs the pen table, and the
// number of separators follows from the skins.
void AddDefaultAttributes (Session& session)
{
	for (const NamedAttribute& attribute : DefaultAttributes) {
		const API_Attribute record = Record (attribute.type, attribute.name);
		AddAttribute (attribute.type, attribute.name, &record);
	}
	{
		// The lock is taken in a block of its own and given back before SetPen and AddFont, which
		// take it themselves.
		Lock lock (session.mutex);
		AddDefaultCompositeSkins (session.project);
	}
	// Every tenth pen, from 10 to 250, is 0.5 wide and the others 0.18.
	for (short index = 1; index <= 255; ++index)
		SetPen (index, PenColor (index), index % 10 == 0 ? 0.5 : 0.18);
	{
		Lock lock (session.mutex);
		for (AttributeData& composite : session.project.attributes[API_CompWallID])
			AddDefaultSeparators (composite);
	}
	// The order gives the font numbers: "Arial" becomes 1 and "Courier New" 4.
	for (const char* font : DefaultFonts)
		AddFont (font);
}

void SaveAttributes (const ProjectState& project, short, Json& file)
{
	SaveFolders (project, file);
	// "attributes" and "fonts" are written even when empty. There is no "pens" key at the top,
	// since each pen table writes its own pens.
	Json& attributes = file["attributes"] = Json::array ();
	for (const auto& [type, list] : project.attributes)
		for (const AttributeData& attribute : list)
			attributes.push_back (AttributeToJson (attribute));
	Json& fonts = file["fonts"] = Json::array ();
	for (const FontData& font : project.fonts)
		fonts.push_back ({ { "name", font.name.ToUTF8 () }, { "capitalFactor", font.capitalFactor } });
}

void LoadAttributes (const Json& file, ProjectState& project, short&)
{
	// Folders come first because each attribute's folder is looked up among them below.
	LoadFolders (file, project);
	ForEachListed (file, "attributes", [&] (const Json& item, const std::string& where) {
		AttributeData attribute = AttributeFromJson (item, where);
		const StoredAttributeHead& head = attribute.attribute.header;
		// An index has to be free only within its type, so layer 1 and fill 1 may both exist. A
		// guid has to be free among all types, the folders and the root folders.
		if (FindAttribute (project, head.typeID, head.index) != nullptr || HoldsAttributeGuid (project, head.guid))
			throw std::runtime_error (where + ": a second attribute with this index or guid");
		if (!IsNullGuid (attribute.folder) && !project.attributeFolders[head.typeID].Contains (attribute.folder))
			throw std::runtime_error (where + ".folder: names no folder of the attribute's type");
		AttributeList& list = project.attributes[head.typeID];
		// The file may list attributes in any order; each goes to its place by index. AddAttribute
		// relies on this when it takes the last index as the highest.
		list.insert (std::upper_bound (list.begin (), list.end (), attribute,
									   [] (const AttributeData& a, const AttributeData& b) { return a.attribute.header.index < b.attribute.header.index; }),
					 attribute);
	});
	// Files from before pen tables held their pens: one list at the top, in effect everywhere.
	std::vector<API_Pen> pens;
	ForEachListed (file, "pens", [&] (const Json& item, const std::string& where) { pens.push_back (PenFromJson (item, where)); });
	// Called even when the file has no "pens" key, as it also sees to it that a table is in effect
	// for each window kind. It needs the pen tables loaded.
	AdoptTopLevelPens (project, std::move (pens));
	ForEachListed (file, "fonts", [&] (const Json& item, const std::string& where) {
		// A font without the key gets a factor of 0.7.
		const double factor = item.contains ("capitalFactor") ? ReadNumber (item["capitalFactor"], where + ".capitalFactor") : 0.7;
		project.fonts.push_back ({ GS::UniString (ReadText (Member (item, "name", where), where + ".name")), factor });
	});
}

// Folders and the root folders' fixed guids share the guid space with the attributes.
bool HoldsAttributeGuid (const ProjectState& project, const API_Guid& guid)
{
	// With the zombie type the guid is looked up among attributes of any type.
	if (FindAttributeByGuid (project, API_ZombieAttrID, guid) != nullptr)
		return true;
	for (const auto& [type, tree] : project.attributeFolders)
		if (tree.Contains (guid))
			return true;
	// The root folders are not stored in the project, so their guids are compared one type at a
	// time. Otherwise a folder in the file could take the guid by which a root folder is known.
	for (Int32 type = API_LayerID; type <= API_LastAttributeID; ++type)
		if (guid == RootFolderGuid (static_cast<API_AttrTypeID> (type)))
			return true;
	return false;
}

// Every stored profile image is one the vector image library would hold.
void CheckProfileImages (const ProjectState& project, std::vector<std::string>& broken)
{
	const auto profiles = project.attributes.find (API_ProfileID);
	if (profiles == project.attributes.end ())
		return;
	for (const AttributeData& profile : profiles->second)
		if (profile.profileImage != nullptr)
			if (const std::string problem = profile.profileImage->Check (); !problem.empty ())
				broken.push_back ("profile " + std::to_string (profile.attribute.header.index.ToInt32_Deprecated ()) + ": " + problem);
}

// Stored profile images are sound, the folder trees hang together, each attribute lies in a folder
// of its type, and no element stands on a layer that is gone.
void CheckAttributes (const ProjectState& project, std::vector<std::string>& broken)
{
	// Looks and reports but changes nothing: each problem adds a line to broken, and a project in
	// order adds none.
	CheckProfileImages (project, broken);
	for (const auto& [type, tree] : project.attributeFolders) {
		if (!tree.IndexAgrees ())
			broken.push_back ("the index of the folders of attribute type " + std::to_string (type) + " does not agree with the store");
		for (const AttributeFolderData& folder : tree)
			if (!IsNullGuid (folder.parent) && !tree.Contains (folder.parent))
				broken.push_back ("the attribute folder " + GuidText (folder.guid) + " lies in the missing folder " + GuidText (folder.parent));
	}
	for (const auto& [type, list] : project.attributes)
		for (const AttributeData& attribute : list) {
			// Looked up with find, since a type without folders may have no tree and the const
			// project cannot make one. An attribute with a null folder needs none.
			const auto tree = project.attributeFolders.find (type);
			if (!IsNullGuid (attribute.folder) && (tree == project.attributeFolders.end () || !tree->second.Contains (attribute.folder)))
				broken.push_back ("the attribute " + GuidText (attribute.attribute.header.guid) + " lies in the missing folder " + GuidText (attribute.folder));
		}
	for (const auto& [guid, element] : project.elements) {
		if (element == nullptr)
			continue;
		const API_AttributeIndex layer = element->element.header.layer;
		// A layer index of 0 or below names no layer and is passed over.
		if (layer.IsPositive () && FindAttribute (project, API_LayerID, layer) == nullptr)
			broken.push_back ("the element " + GuidText (guid) + " stands on the missing layer " + std::to_string (layer.ToInt32_Deprecated ()));
	}
}

// Constructing this object hands the domain's hooks over during static initialization. The
// arguments go by position, with nullptr for a hook this domain does not use, so their order must
// follow DomainRegistration.
const DomainRegistration AttributesDomain ({ "attributes", 300, AddDefaultAttributes, nullptr, SaveAttributes, LoadAttributes, HoldsAttributeGuid,
											 nullptr, CheckAttributes });

}

// Opens the file form of a single attribute to code outside this unit, the same form that
// SaveAttributes writes.
Json AttributeFileValue (const AttributeData& attribute)
{
	return AttributeToJson (attribute);
}

// Reads one attribute without putting it into a project. Unlike LoadAttributes it does not check
// for a taken index or guid or for a missing folder, so a caller that stores the result has to do
// so.
AttributeData AttributeFromFileValue (const Json& json, const std::string& where)
{
	return AttributeFromJson (json, where);
}

}
