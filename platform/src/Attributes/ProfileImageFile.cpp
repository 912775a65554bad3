// Profile images in the project file: hatches with their polygons and skin data, anchors,
// dimension control tools, parameters, modifiers and stretch zones, each list in stored order.
#include "Attributes/ProfileImageFile.hpp"

#include "GSRoot/HashTable.hpp"
#include "VectorImage/ProfileVectorImage.hpp"

namespace acstub::model {

namespace {

using Point = Geometry::Point2<double>;

// Ids cross into the file as text through the API's guid form. GuidFrom reverses the same two
// conversions, so a change to one side needs the matching change in the other.
Json GuidJson (const GS::Guid& guid) { return GuidText (GSGuid2APIGuid (guid)); }
GS::Guid GuidFrom (const Json& json, const std::string& where) { return APIGuid2GSGuid (ReadGuid (json, where)); }
// Attribute indices are stored as plain 32-bit integers. IndexFrom rebuilds them with
// CreateAttributeIndex, and the number must survive that round trip.
Int32 IndexOf (ADB::AttributeIndex index) { return index.ToInt32_Deprecated (); }
ADB::AttributeIndex IndexFrom (const Json& object, const char* name, const std::string& where)
{
	return ADB::CreateAttributeIndex (ReadIntegerValue<Int32> (Member (object, name, where), where + "." + name));
}

Json PointJson (const Point& p) { return Json::array ({ p.x, p.y }); }
// Reads exactly the two-element array PointJson writes: [1.5, 2.0] gives x 1.5 and y 2.0, while an
// object or a third number throws with the place in the message. ZoneFrom also uses it for its
// pair of limits.
Point PointFrom (const Json& json, const std::string& where)
{
	if (!json.is_array () || json.size () != 2)
		throw std::runtime_error (where + ": expected [x, y]");
	return { ReadNumber (json[0], where), ReadNumber (json[1], where) };
}

// Nested braces of name and value pairs become JSON objects, while each edge goes through
// Json::array to stay a positional list. Position alone gives an edge number its meaning, so the
// order here must match the one SkinFrom reads.
Json SkinJson (const ProfileSkinData& skin)
{
	Json edges = Json::array ();
	for (const ProfileEdgeData& edge : skin.edges)
		edges.push_back (Json::array ({ IndexOf (edge.buildingMaterial), edge.pen, IndexOf (edge.lineType), edge.flags }));
	return { { "version", skin.version }, { "flags", skin.flags }, { "cutEndLinePen", skin.cutEndLinePen },
			 { "cutEndLineType", IndexOf (skin.cutEndLineType) },
			 { "projection", { { "overrideFill", skin.projection.overrideFill }, { "fillPen", skin.projection.fillPen },
							   { "fillType", IndexOf (skin.projection.fillType) } } },
			 { "edges", std::move (edges) } };
}

// Rebuilds the skin on its own, without knowing the polygon it belongs to. Whether the number of
// edges fits is settled later, when AddHatchFrom hands the skin to the hatch.
ProfileSkinData SkinFrom (const Json& json, const std::string& where)
{
	ProfileSkinData skin;
	skin.version = ReadIntegerValue<Int32> (Member (json, "version", where), where + ".version");
	skin.flags = ReadIntegerValue<UInt16> (Member (json, "flags", where), where + ".flags");
	skin.cutEndLinePen = ReadIntegerValue<short> (Member (json, "cutEndLinePen", where), where + ".cutEndLinePen");
	skin.cutEndLineType = IndexFrom (json, "cutEndLineType", where);
	const Json& projection = Member (json, "projection", where);
	// A projection without this key reads as false, so the fill is then not overridden.
	skin.projection.overrideFill = projection.value ("overrideFill", false);
	skin.projection.fillPen = ReadIntegerValue<short> (Member (projection, "fillPen", where), where + ".projection.fillPen");
	skin.projection.fillType = IndexFrom (projection, "fillType", where + ".projection");
	ForEachListed (json, "edges", [&] (const Json& item, const std::string& at) {
		// The size test comes before the indexing below, so item[3] is there whenever it is read.
		// An edge [12, 3, 5, 0] means building material 12, pen 3, line type 5 and flags 0.
		if (!item.is_array () || item.size () != 4)
			throw std::runtime_error (where + "." + at + ": expected [buildingMaterial, pen, lineType, flags]");
		skin.edges.Push ({ ReadIntegerValue<Int32> (item[0], at), ReadIntegerValue<short> (item[1], at), ReadIntegerValue<Int32> (item[2], at),
						   ReadIntegerValue<UInt16> (item[3], at) });
	});
	return skin;
}

// Takes two sources: the geometry and attributes come from the hatch object, but the draw index
// lives only in the image's record for that hatch, so the caller passes both.
Json HatchJson (const HatchObject& hatch, const Sy_HatchType& record)
{
	Json coords = Json::array (), arcs = Json::array ();
	for (const Point& p : hatch.GetCoords ())
		coords.push_back (PointJson (p));
	for (const PolyArcRec& arc : hatch.GetArcs ())
		arcs.push_back (Json::array ({ arc.begIndex, arc.endIndex, arc.arcAngle }));
	Json json = { { "id", GuidJson (hatch.GetUniqueId ()) }, { "drawIndex", record.drawIndex },
				  { "buildingMaterial", IndexOf (hatch.GetBuildMatIdx ()) }, { "surface", IndexOf (hatch.GetSurfaceIdx ()) },
				  { "fill", IndexOf (hatch.GetFillIdx ()) }, { "flags", hatch.GetHatchFlags () }, { "contourPen", hatch.GetContPenVal ().GetIndex () },
				  { "contourVisible", hatch.GetContVis () }, { "contourLineType", IndexOf (hatch.GetContLType ()) },
				  { "coords", std::move (coords) }, { "arcs", std::move (arcs) }, { "contourEnds", hatch.GetContourEnds ().Std () } };
	// The key is written only when the hatch has a skin. Its absence is how AddHatchFrom knows to
	// leave the skin unset.
	if (const ProfileSkinData* skin = hatch.GetProfileSkinData ())
		json["skin"] = SkinJson (*skin);
	return json;
}

// Builds one hatch completely, polygon and skin included, before adding it to the image. Any bad
// value throws first, so the image doesn't receive a half-filled hatch.
void AddHatchFrom (const Json& json, const std::string& where, ProfileVectorImage& image)
{
	const GS::Guid id = GuidFrom (Member (json, "id", where), where + ".id");
	// Tested up front because the result of AddHatch isn't looked at below. Anchors name their
	// hatch by this id, so it has to be present and unique within the image.
	if (id.IsNull () || image.GetConstHatchObjects ().ContainsKey (id))
		throw std::runtime_error (where + ".id: a null id or one used twice");
	HatchObject hatch (id);
	hatch.SetBuildMatIdx (IndexFrom (json, "buildingMaterial", where));
	hatch.SetSurfaceIdx (IndexFrom (json, "surface", where));
	hatch.SetFillIdx (IndexFrom (json, "fill", where));
	hatch.SetHatchFlags (ReadIntegerValue<UInt16> (Member (json, "flags", where), where + ".flags"));
	hatch.SetContPen (VBAttr::ExtendedPen (ReadIntegerValue<short> (Member (json, "contourPen", where), where + ".contourPen")));
	hatch.SetContVis (json.value ("contourVisible", true));
	hatch.SetContLType (IndexFrom (json, "contourLineType", where));
	// The three lists are gathered locally because they can only be judged together: arcs carry
	// begin and end indices, and contour ends are stored as indices too.
	GS::Array<Point> coords;
	GS::Array<PolyArcRec> arcs;
	GS::Array<UInt32> ends;
	ForEachListed (json, "coords", [&] (const Json& item, const std::string& at) { coords.Push (PointFrom (item, where + "." + at)); });
	ForEachListed (json, "arcs", [&] (const Json& item, const std::string& at) {
		if (!item.is_array () || item.size () != 3)
			throw std::runtime_error (where + "." + at + ": expected [begIndex, endIndex, arcAngle]");
		arcs.Push ({ ReadIntegerValue<Int32> (item[0], at), ReadIntegerValue<Int32> (item[1], at), ReadNumber (item[2], at) });
	});
	ForEachListed (json, "contourEnds", [&] (const Json& item, const std::string& at) { ends.Push (ReadIntegerValue<UInt32> (item, where + "." + at)); });
	// CheckPolygon answers with text, and an empty text means the polygon is accepted. It has to
	// run before SetPolygonGeometry, so that the hatch only takes geometry that passed.
	if (const char* problem = HatchObject::CheckPolygon (coords, arcs, ends); *problem != '\0')
		throw std::runtime_error (where + ": " + problem);
	hatch.SetPolygonGeometry (coords, arcs, ends);
	// The skin follows the polygon because it needs one edge record per vertex, and the vertices
	// are known only once the geometry is set. A false result from the setter stops the load.
	if (json.contains ("skin") && !hatch.SetProfileSkinData (SkinFrom (json["skin"], where + ".skin")))
		throw std::runtime_error (where + ".skin: expected one edge record per vertex");
	Sy_HatchType record;
	// The draw index is optional. Without it the record keeps the value it was constructed with.
	if (json.contains ("drawIndex"))
		record.drawIndex = ReadIntegerValue<short> (json["drawIndex"], where + ".drawIndex");
	image.AddHatch (hatch, record);
}

// One table serves both directions, FileNameOf when writing and FileIdOf when reading. The words
// are part of the file format, so changing one makes files that already hold it unreadable here.
constexpr FileName<PVI::Anchor::Type> AnchorTypeNames[] = {
	{ PVI::Anchor::HatchVertexAnchor, "vertex" }, { PVI::Anchor::HatchEdgeAnchor, "edge" }, { PVI::Anchor::FixAnchor, "fixed" }
};

// The keys depend on the type: vertex and edge anchors write "hatch" and "index", a fixed one
// writes only "position". AnchorFrom picks the keys it asks for by the same rule.
Json AnchorJson (const PVI::AnchorID& id, const PVI::Anchor& anchor)
{
	Json json = { { "id", GuidJson (id.GetGuid ()) }, { "type", FileNameOf (AnchorTypeNames, anchor.GetAnchorType ()) } };
	switch (anchor.GetAnchorType ()) {
		case PVI::Anchor::HatchVertexAnchor:
			json["hatch"] = GuidJson (anchor.GetAssociatedVertexId ().GetHatchId ());
			json["index"] = anchor.GetAssociatedVertexId ().GetVertexIndex ();
			break;
		case PVI::Anchor::HatchEdgeAnchor:
			json["hatch"] = GuidJson (anchor.GetAssociatedEdgeId ().GetHatchId ());
			json["index"] = anchor.GetAssociatedEdgeId ().GetEdgeIndex ();
			break;
		case PVI::Anchor::FixAnchor:
			json["position"] = PointJson (anchor.GetFixAnchorPosition ());
			break;
	}
	return json;
}

PVI::Anchor AnchorFrom (const Json& json, const std::string& where)
{
	const PVI::Anchor::Type type = FileIdOf (AnchorTypeNames, Member (json, "type", where), where + ".type");
	// A fixed anchor returns before the hatch and index are asked for, since its entry has
	// neither. After this line only the vertex and edge types are left, which is why the last line
	// can choose between just two.
	if (type == PVI::Anchor::FixAnchor)
		return PVI::Anchor::Fixed (PointFrom (Member (json, "position", where), where + ".position"));
	const GS::Guid hatch = GuidFrom (Member (json, "hatch", where), where + ".hatch");
	const UIndex index = ReadIntegerValue<UInt32> (Member (json, "index", where), where + ".index");
	return type == PVI::Anchor::HatchVertexAnchor ? PVI::Anchor::AtVertex ({ hatch, index }) : PVI::Anchor::AtEdge ({ hatch, index });
}

// Shared by the lists whose add call reports a refusal by returning false. The id is read first
// and then handed to the callback, so an unreadable id is reported before the callback does any
// work.
template <typename Id, typename Add>
void AddById (const Json& json, const std::string& where, Add&& add)
{
	const Id id (GuidFrom (Member (json, "id", where), where + ".id"));
	if (!add (id))
		throw std::runtime_error (where + ".id: a null id or one used twice");
}

// A missing zone is written as JSON null, so both keys are there in every saved stretch object. A
// zone from 0.1 to 0.4 becomes [0.1, 0.4].
Json ZoneJson (const std::optional<PVI::StretchData::Zone>& zone) { return zone ? Json::array ({ zone->min, zone->max }) : Json (); }
std::optional<PVI::StretchData::Zone> ZoneFrom (const Json& json, const char* name, const std::string& where)
{
	// A missing key and a null both mean no zone. The contains test must come first, because
	// indexing a const JSON object with a key it lacks is undefined.
	if (!json.contains (name) || json[name].is_null ())
		return std::nullopt;
	// The pair is borrowed as a point: x carries the minimum and y the maximum, so [0.1, 0.4]
	// comes back as min 0.1 and max 0.4.
	const Point p = PointFrom (json[name], where + "." + name);
	return PVI::StretchData::Zone { p.x, p.y };
}

Json ImageJson (const ProfileVectorImage& image)
{
	Json hatches = Json::array (), anchors = Json::array (), tools = Json::array (), parameters = Json::array (), modifiers = Json::array ();
	// Walks the records rather than the hatch table, which keeps their order and gives HatchJson
	// the record it needs. Records that yield no hatch object are passed over and don't reach the
	// file.
	for (const VectorImageRecord& record : image.GetRecords ())
		if (const HatchObject* hatch = image.GetHatchObject (record))
			hatches.push_back (HatchJson (*hatch, record.hatch));
	for (const auto& [id, anchor] : image.GetAnchors ())
		anchors.push_back (AnchorJson (id, anchor));
	for (const auto& [id, tool] : image.GetDimensionControlTools ())
		tools.push_back ({ { "id", GuidJson (id.GetGuid ()) }, { "begAnchor", GuidJson (tool.GetBegAnchorID ().GetGuid ()) },
						   { "endAnchor", GuidJson (tool.GetEndAnchorID ().GetGuid ()) }, { "kind", tool.GetType () },
						   { "projAngle", tool.GetProjAngleRad () } });
	// The "dimensionTool" key is written for every parameter, whatever its type, and ImageFrom
	// asks for it just as unconditionally.
	for (const auto& [id, parameter] : image.GetParameterDefs ())
		parameters.push_back ({ { "id", GuidJson (id.GetGuid ()) }, { "type", parameter.GetType () },
								{ "dimensionTool", GuidJson (parameter.GetEdgeOffsetParameter ().GetDimControlToolID ().GetGuid ()) } });
	for (const auto& [id, setups] : image.GetModifiers ()) {
		Json list = Json::array ();
		for (const PVI::ProfileParameterSetupID& setup : setups)
			list.push_back (GuidJson (setup.GetGuid ()));
		modifiers.push_back ({ { "id", GuidJson (id) }, { "setups", std::move (list) } });
	}
	const PVI::StretchData& stretch = image.GetStretchData ();
	return { { "hatches", std::move (hatches) }, { "anchors", std::move (anchors) }, { "dimensionTools", std::move (tools) },
			 { "parameters", std::move (parameters) }, { "modifiers", std::move (modifiers) },
			 { "stretch", { { "horizontal", ZoneJson (stretch.GetHorizontalZone ()) }, { "vertical", ZoneJson (stretch.GetVerticalZone ()) } } } };
}

// Loads in order of reference: anchors name hatches, dimension tools name anchors, parameters name
// tools, and modifiers list parameter ids. Keep that order, so that what an entry refers to is
// already in the image when it is added. Any failure throws, and the partly filled local image is
// dropped with it.
ProfileVectorImage ImageFrom (const Json& json, const std::string& where)
{
	ProfileVectorImage image;
	ForEachListed (json, "hatches", [&] (const Json& item, const std::string& at) { AddHatchFrom (item, where + "." + at, image); });
	ForEachListed (json, "anchors", [&] (const Json& item, const std::string& at) {
		AddById<PVI::AnchorID> (item, where + "." + at, [&] (const PVI::AnchorID& id) { return image.AddAnchor (id, AnchorFrom (item, where + "." + at)); });
	});
	ForEachListed (json, "dimensionTools", [&] (const Json& item, const std::string& at) {
		const std::string place = where + "." + at;
		const PVI::AnchorID beg (GuidFrom (Member (item, "begAnchor", place), place + ".begAnchor"));
		const PVI::AnchorID end (GuidFrom (Member (item, "endAnchor", place), place + ".endAnchor"));
		const Int32 kind = ReadIntegerValue<Int32> (Member (item, "kind", place), place + ".kind");
		// The kind is stored as a number, so it is held to the range from Euclidean to
		// ProjectedToAngleDir before the cast to the enum below.
		if (kind < PVI::DimensionControlTool::Euclidean || kind > PVI::DimensionControlTool::ProjectedToAngleDir)
			throw std::runtime_error (place + ".kind: unknown kind");
		// The angle is in radians, as the writer takes it from GetProjAngleRad, and an entry
		// without one gets 0.0.
		const double angle = item.contains ("projAngle") ? ReadNumber (item["projAngle"], place + ".projAngle") : 0.0;
		AddById<PVI::DimensionControlToolID> (item, place, [&] (const PVI::DimensionControlToolID& id) {
			return image.AddDimensionControlTool (id, PVI::DimensionControlTool (beg, end, static_cast<PVI::DimensionControlTool::Type> (kind), angle));
		});
	});
	ForEachListed (json, "parameters", [&] (const Json& item, const std::string& at) {
		const std::string place = where + "." + at;
		const Int32 type = ReadIntegerValue<Int32> (Member (item, "type", place), place + ".type");
		const PVI::DimensionControlToolID tool (GuidFrom (Member (item, "dimensionTool", place), place + ".dimensionTool"));
		// Only the edge offset type carries its tool into the parameter. For other types the tool
		// id is still read, so it must be well formed, but it is then left out.
		const PVI::ProfileVectorImageParameter parameter = type == PVI::ProfileVectorImageParameter::EdgeOffset
															   ? PVI::ProfileVectorImageParameter (PVI::EdgeOffsetParameter (tool))
															   : PVI::ProfileVectorImageParameter::OfType (static_cast<PVI::ProfileVectorImageParameter::Type> (type));
		AddById<PVI::ProfileParameterSetupID> (item, place, [&] (const PVI::ProfileParameterSetupID& id) { return image.AddParameterDef (id, parameter); });
	});
	ForEachListed (json, "modifiers", [&] (const Json& item, const std::string& at) {
		const std::string place = where + "." + at;
		GS::Array<PVI::ProfileParameterSetupID> setups;
		ForEachListed (item, "setups", [&] (const Json& setup, const std::string& s) {
			setups.Push (PVI::ProfileParameterSetupID (GuidFrom (setup, place + "." + s)));
		});
		// Modifiers are keyed by a plain guid instead of a wrapped id type, and the add call also
		// needs the setups gathered above, so the refusal is handled here rather than through
		// AddById.
		if (!image.AddModifier (GuidFrom (Member (item, "id", place), place + ".id"), setups))
			throw std::runtime_error (place + ".id: a null id or one used twice");
	});
	// An image without this key keeps the stretch data it was constructed with.
	if (json.contains ("stretch")) {
		PVI::StretchData stretch;
		stretch.SetHorizontalZone (ZoneFrom (json["stretch"], "horizontal", where + ".stretch"));
		stretch.SetVerticalZone (ZoneFrom (json["stretch"], "vertical", where + ".stretch"));
		image.SetStretchData (stretch);
	}
	return image;
}

}

void ProfileToJson (const AttributeDefinitionData& data, Json& entry)
{
	if (data.profileImage != nullptr)
		entry["profileImage"] = ImageJson (*data.profileImage);
	// An empty table is not written, so after a save and load it comes back the same way as one
	// that was never set: the key is absent and the pointer is left alone.
	if (data.profileParameterNames != nullptr && !data.profileParameterNames->IsEmpty ()) {
		Json& names = entry["profileParameterNames"] = Json::array ();
		for (const auto& [id, name] : *data.profileParameterNames)
			names.push_back ({ { "id", GuidJson (id) }, { "name", name.ToUTF8 () } });
	}
}

// Keys that are absent leave their field in data untouched. Each field is assigned only after its
// value has been read in full, so a throw while reading the names leaves the earlier names in
// place, though the image may already have been replaced.
void ProfileFromJson (const Json& entry, const std::string& where, AttributeDefinitionData& data)
{
	if (entry.contains ("profileImage"))
		data.profileImage = std::make_shared<const ProfileVectorImage> (ImageFrom (entry["profileImage"], where + ".profileImage"));
	if (entry.contains ("profileParameterNames")) {
		auto names = std::make_shared<GS::HashTable<GS::Guid, GS::UniString>> ();
		ForEachListed (entry, "profileParameterNames", [&] (const Json& item, const std::string& at) {
			const std::string place = where + "." + at;
			// Add returns false when the id is already in the table, so a second name stops the
			// load instead of silently replacing the first.
			if (!names->Add (GuidFrom (Member (item, "id", place), place + ".id"), GS::UniString (ReadText (Member (item, "name", place), place + ".name"))))
				throw std::runtime_error (place + ".id: a second name for this modifier");
		});
		data.profileParameterNames = std::move (names);
	}
}

}
