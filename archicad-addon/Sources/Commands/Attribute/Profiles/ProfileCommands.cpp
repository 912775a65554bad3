// Profiles: reading their cross-sections with the Profile Editor's measures, and creating or
// overwriting them from a source profile's geometry, skin overrides and new skins.
#include "Commands/Attribute/Profiles/ProfilesCommands.hpp"

#include "Commands/Attribute/Common/AttributeCreation.hpp"
#include "Commands/Attribute/Common/AttributeReading.hpp"
#include "Commands/Attribute/Profiles/ProfileGeometry.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/ObjectItems.hpp"

#include "GSRoot/HashTable.hpp"
#include "VectorImage/ProfileVectorImage.hpp"

namespace {

using Point = Geometry::Point2<double>;
using ParameterNames = GS::HashTable<GS::Guid, GS::UniString>;

// Answered when the source profile cannot be read by its id or by the index found from it. The
// literal is larger than a signed 32-bit value can hold, hence the cast.
constexpr GSErrCode SourceNotFoundCode = static_cast<GSErrCode> (0x81060065);
// Answered when a new profile has neither a source nor new skins to take its geometry from.
constexpr GSErrCode BadParameterCode = static_cast<GSErrCode> (0x81060068);
// Answered when the geometry of the source, or of the profile to overwrite, cannot be read.
constexpr GSErrCode GeometryRefusedCode = -7003;

// A profile's definition extension read from Archicad, released on every path.
class ProfileDefinition {
public:
	ProfileDefinition () = default;
	~ProfileDefinition ()
	{
		// Handles are released only after a successful read; before that defs holds nothing
		// obtained from Archicad.
		if (read)
			ACAPI_DisposeAttrDefsHdlsExt (&defs);
	}
	// A copy would hold the same handles and release them a second time, so copying is ruled out.
	ProfileDefinition (const ProfileDefinition&) = delete;
	ProfileDefinition& operator= (const ProfileDefinition&) = delete;

	// Call this at most once per object: a second read would fill defs again without releasing
	// what the first one put there.
	bool Read (API_AttributeIndex index)
	{
		read = ACAPI_Attribute_GetDefExt (API_ProfileID, index, &defs) == NoError;
		return read;
	}
	bool                IsRead () const { return read; }
	// Null when nothing was read, and possibly null after a successful read, so callers test it.
	// The image belongs to this object and must not be used after it is gone.
	ProfileVectorImage* Image () const { return read ? defs.profile_vectorImageItems : nullptr; }
	ParameterNames*     Names () const { return read ? defs.profile_vectorImageParameterNames : nullptr; }

private:
	API_AttributeDefExt defs {};
	bool                read = false;
};

// ---- reading ------------------------------------------------------------------------------

struct UsageFlag {
	const char* field;
	const char* useWith;
	// A pointer to member lets one table serve for reading the flags, copying them between
	// profiles and setting them from an item.
	bool API_ProfileAttrType::*flag;
};

constexpr UsageFlag UsageFlags[] = {
	{ "wallType", "Wall", &API_ProfileAttrType::wallType },
	{ "beamType", "Beam", &API_ProfileAttrType::beamType },
	{ "coluType", "Column", &API_ProfileAttrType::coluType },
	{ "handrailType", "Handrail", &API_ProfileAttrType::handrailType },
	{ "otherGDLObjectType", "Other", &API_ProfileAttrType::otherGDLObjectType },
};

// These two lists decide whether the definition is read at all. A geometry field missing from both
// would not be answered when asked for alone. "skinOutlines" is left out because it only extends
// "skins".
constexpr const char* MeasureFields[] = { "width", "height", "minimumWidth", "minimumHeight", "widthStretchable", "heightStretchable" };
constexpr const char* HatchFields[] = { "hasCoreSkin", "profileModifiers", "skins" };

// Taking the array by reference lets its length be deduced, so the lists can grow without a
// separate count.
template <size_t N>
bool AllowsAny (const GetFieldsFilter& filter, const char* const (&fields)[N])
{
	for (const char* field : fields)
		if (filter.Allows (field))
			return true;
	return false;
}

GS::ObjectState CoordinateObject (const Point& p) { return Create2DCoordinateObjectState ({ p.x, p.y }); }

GS::ObjectState EdgeObject (const ProfileEdgeData& edge)
{
	GS::ObjectState object;
	AddAttributeIdFromIndex (object, "buildingMaterialId", API_BuildingMaterialID, edge.buildingMaterial);
	object.Add ("pen", static_cast<Int32> (edge.pen));
	AddAttributeIdFromIndex (object, "lineTypeId", API_LinetypeID, edge.lineType);
	object.Add ("isVisibleLine", (edge.flags & ProfileEdge_VisibleLine) != 0);
	object.Add ("isCutEndLine", (edge.flags & ProfileEdge_CutEnd) != 0);
	object.Add ("isInnerLine", (edge.flags & ProfileEdge_Inner) != 0);
	return object;
}

GS::ObjectState SkinObject (const HatchObject& hatch, bool outlines)
{
	GS::ObjectState skin;
	// This is the id that the skin overrides of CreateProfile compare with, so a skin read here
	// can be addressed when the profile is written.
	skin.Add ("skinId", hatch.GetUniqueId ().ToUniString ());
	AddAttributeIdFromIndex (skin, "buildingMaterialId", API_BuildingMaterialID, hatch.GetBuildMatIdx ());
	AddAttributeIdFromIndex (skin, "surfaceId", API_MaterialID, hatch.GetSurfaceIdx ());
	AddAttributeIdFromIndex (skin, "fillId", API_FilltypeID, hatch.GetFillIdx ());
	skin.Add ("contourPen", static_cast<Int32> (hatch.GetContPenVal ().GetIndex ()));
	AddAttributeIdFromIndex (skin, "contourLineTypeId", API_LinetypeID, hatch.GetContLType ());
	// Outlines can be long, so they are added on request. Points, contour ends and arcs are passed
	// on as stored, with no shift of the indices, so that the three lists still fit together.
	if (outlines) {
		const auto coords = skin.AddList<GS::ObjectState> ("outlineCoords");
		for (const Point& p : hatch.GetCoords ())
			coords (CoordinateObject (p));
		const auto ends = skin.AddList<Int32> ("outlineSubPolyEnds");
		for (UInt32 end : hatch.GetContourEnds ())
			ends (static_cast<Int32> (end));
		const auto arcs = skin.AddList<GS::ObjectState> ("outlineArcs");
		for (const PolyArcRec& arc : hatch.GetArcs ()) {
			GS::ObjectState object;
			object.Add ("begIndex", arc.begIndex);
			object.Add ("endIndex", arc.endIndex);
			object.Add ("arcAngle", arc.arcAngle);
			arcs (std::move (object));
		}
	}
	// A hatch without profile skin data is still listed, but without the core, finish, cut end and
	// edge fields.
	if (const ProfileSkinData* data = hatch.GetProfileSkinData ()) {
		skin.Add ("isCore", (data->flags & ProfileSkin_Core) != 0);
		skin.Add ("isFinish", (data->flags & ProfileSkin_Finish) != 0);
		skin.Add ("visibleCutEndLines", (data->flags & ProfileSkin_VisibleCutEndLines) != 0);
		skin.Add ("cutEndLinePen", static_cast<Int32> (data->cutEndLinePen));
		AddAttributeIdFromIndex (skin, "cutEndLineTypeId", API_LinetypeID, data->cutEndLineType);
		// The edges keep their stored order because an edge override names its edge by position.
		const auto edges = skin.AddList<GS::ObjectState> ("edges");
		for (const ProfileEdgeData& edge : data->edges)
			edges (EdgeObject (edge));
	}
	return skin;
}

void AddHatchFields (const ProfileVectorImage& image, const ParameterNames* names, const GetFieldsFilter& filter, GS::ObjectState& object)
{
	const ProfileVectorImage::HatchTable& hatches = image.GetConstHatchObjects ();
	if (filter.Allows ("hasCoreSkin")) {
		bool core = false;
		// One core skin is enough. Hatches without skin data count as not core, and the null test
		// must come before the flags are read.
		for (const auto& [id, hatch] : hatches)
			core = core || (hatch.GetProfileSkinData () != nullptr && (hatch.GetProfileSkinData ()->flags & ProfileSkin_Core) != 0);
		object.Add ("hasCoreSkin", core);
	}
	if (filter.Allows ("profileModifiers")) {
		const auto add = object.AddList<GS::ObjectState> ("profileModifiers");
		for (const auto& [id, setups] : image.GetModifiers ()) {
			// The first setup is used below, so a modifier without any must be passed over first.
			if (setups.IsEmpty ())
				continue;
			GS::ObjectState modifier;
			// Names are kept in a table apart from the image. A missing table or entry leaves the
			// name out and keeps the modifier.
			if (const GS::UniString* name = names != nullptr ? names->GetPtr (id) : nullptr)
				modifier.Add ("name", *name);
			// The first setup alone is measured. When it yields no length, the modifier is
			// answered without a value.
			if (const GS::Optional<double> length = GetModifierLength (image, setups[0]); length.HasValue ())
				modifier.Add ("value", *length);
			add (std::move (modifier));
		}
	}
	if (filter.Allows ("skins")) {
		const bool outlines = filter.Allows ("skinOutlines");
		const auto add = object.AddList<GS::ObjectState> ("skins");
		for (const auto& [id, hatch] : hatches)
			add (SkinObject (hatch, outlines));
	}
}

void AddGeometryFields (const AttributeRecord& record, const GetFieldsFilter& filter, GS::ObjectState& object)
{
	// Reading the definition is the costly part, so it is skipped when no field that depends on it
	// was asked for.
	if (!AllowsAny (filter, MeasureFields) && !AllowsAny (filter, HatchFields))
		return;
	// This object owns the image used below and releases it at the end of the function, so nothing
	// may keep a reference to it.
	ProfileDefinition definition;
	if (!definition.Read (record.Index ()) || definition.Image () == nullptr)
		return;
	const ProfileVectorImage& image = *definition.Image ();
	const Geometry::Box2DData bounds = image.GetBuildingBounds ();
	const double width = bounds.xMax - bounds.xMin, height = bounds.yMax - bounds.yMin;
	const PVI::StretchData& stretch = image.GetStretchData ();
	const auto add = [&] (const char* field, auto value) {
		if (filter.Allows (field))
			object.Add (field, value);
	};
	add ("width", width);
	add ("height", height);
	// The smallest size is what remains once the stretch zone is taken away: a width of 0.5 with a
	// zone of 0.2 gives 0.3.
	add ("minimumWidth", width - stretch.GetStretchZoneWidth ());
	add ("minimumHeight", height - stretch.GetStretchZoneHeight ());
	add ("widthStretchable", stretch.HasHorizontalZone ());
	add ("heightStretchable", stretch.HasVerticalZone ());
	if (AllowsAny (filter, HatchFields))
		AddHatchFields (image, definition.Names (), filter, object);
}

// ---- creating -----------------------------------------------------------------------------

ADB::AttributeIndex ToImageIndex (API_AttributeIndex index) { return ADB::CreateAttributeIndex (index.ToInt32_Deprecated ()); }

// Sets the attribute the reference names, when it resolves.
template <typename Set>
bool Resolve (const GS::ObjectState& item, const char* field, API_AttrTypeID type, Set&& set)
{
	// A reference that is absent or does not resolve leaves the target unchanged and raises no
	// error. The returned bool lets a caller set a matching flag only when the attribute was
	// found.
	const GS::Optional<API_AttributeIndex> found = FindReferencedAttribute (item, field, type);
	if (found.HasValue ())
		set (ToImageIndex (*found));
	return found.HasValue ();
}

// 16-bit pens of an item and of its edge overrides.
GS::Optional<GS::ObjectState> CheckPens (const GS::ObjectState& skin)
{
	// The pens are later read into 16-bit variables, so a number outside that range must be
	// refused here, where an error can still be answered.
	if (GS::Optional<GS::ObjectState> error = CheckFieldRanges<short> (skin, { "contourPen", "cutEndLinePen" }); error.HasValue ())
		return error;
	for (const GS::ObjectState& edge : GetLeadingObjectItems (skin, "edgeOverrides"))
		if (GS::Optional<GS::ObjectState> error = CheckFieldRanges<short> (edge, { "pen" }); error.HasValue ())
			return error;
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> CheckItemPens (const GS::ObjectState& item)
{
	// Overrides and new skins share the same pen fields, so both lists go through one check. The
	// first error fails the whole item before any of its skins is changed.
	for (const char* list : { "skinOverrides", "newSkins" })
		for (const GS::ObjectState& skin : GetLeadingObjectItems (item, list))
			if (GS::Optional<GS::ObjectState> error = CheckPens (skin); error.HasValue ())
				return error;
	return GS::NoValue;
}

void ApplyEdgeOverride (const GS::ObjectState& edgeOverride, ProfileEdgeData& edge)
{
	// Fields missing from the override leave the edge as it was, which is why each value is
	// assigned only when Get succeeds.
	short pen = 0;
	if (edgeOverride.Get ("pen", pen))
		edge.pen = pen;
	bool visible = false;
	// Only the visibility bit changes; the cut end, inner and other bits of the edge are kept.
	if (edgeOverride.Get ("isVisibleLine", visible))
		edge.flags = visible ? (edge.flags | ProfileEdge_VisibleLine) : (edge.flags & ~ProfileEdge_VisibleLine);
	Resolve (edgeOverride, "lineTypeId", API_LinetypeID, [&] (ADB::AttributeIndex index) { edge.lineType = index; });
	Resolve (edgeOverride, "buildingMaterialId", API_BuildingMaterialID, [&] (ADB::AttributeIndex index) {
		edge.buildingMaterial = index;
		// The flag goes with the material, so it is set only when the reference resolved.
		edge.flags |= ProfileEdge_OwnBuildingMaterial;
	});
}

// Edge overrides by position; accepts decides which positions may change.
template <typename Accepts>
void ApplyEdgeOverrides (const GS::ObjectState& skin, HatchObject& hatch, Accepts&& accepts)
{
	for (const GS::ObjectState& edgeOverride : GetLeadingObjectItems (skin, "edgeOverrides")) {
		// A missing index stays at -1 and is skipped below, so it cannot be mistaken for edge 0.
		Int32 edgeIndex = -1;
		edgeOverride.Get ("edgeIndex", edgeIndex);
		// The sign is tested before the cast, because a negative number would turn into a huge
		// unsigned position.
		if (edgeIndex < 0 || !accepts (static_cast<UIndex> (edgeIndex)))
			continue;
		if (ProfileEdgeData* edge = hatch.GetProfileEdgeData (static_cast<UIndex> (edgeIndex)))
			ApplyEdgeOverride (edgeOverride, *edge);
	}
}

// Leaves all other bits alone: flags 5 with bit 2 set gives 7, and flags 5 with bit 4 cleared
// gives 1.
UInt16 WithFlag (UInt16 flags, UInt16 bit, bool set) { return set ? (flags | bit) : (flags & ~bit); }

void ApplySkinOverride (const GS::ObjectState& skinOverride, HatchObject& hatch)
{
	// Existing skins take their look from one of these two. Each assignment below clears both bits
	// before setting its own, so when an override names a building material and a surface, the
	// surface, handled last, wins.
	constexpr UInt16 LookBits = HatchFlag_FromBuildingMaterial | HatchFlag_FromSurface;
	Resolve (skinOverride, "buildingMaterialId", API_BuildingMaterialID, [&] (ADB::AttributeIndex index) {
		hatch.SetBuildMatIdx (index);
		hatch.SetHatchFlags ((hatch.GetHatchFlags () & ~LookBits) | HatchFlag_FromBuildingMaterial);
	});
	Resolve (skinOverride, "surfaceId", API_MaterialID, [&] (ADB::AttributeIndex index) {
		hatch.SetSurfaceIdx (index);
		hatch.SetHatchFlags ((hatch.GetHatchFlags () & ~LookBits) | HatchFlag_FromSurface);
	});
	Resolve (skinOverride, "fillId", API_FilltypeID, [&] (ADB::AttributeIndex index) {
		hatch.SetFillIdx (index);
		// The fill bit is independent of the look bits, so it is added without clearing anything.
		hatch.SetHatchFlags (hatch.GetHatchFlags () | HatchFlag_HasFill);
	});
	short pen = 0;
	if (skinOverride.Get ("contourPen", pen))
		hatch.SetContPen (VBAttr::ExtendedPen (pen));
	Resolve (skinOverride, "contourLineTypeId", API_LinetypeID, [&] (ADB::AttributeIndex index) { hatch.SetContLType (index); });
	if (const ProfileSkinData* data = hatch.GetProfileSkinData ()) {
		// The flags are changed in a local copy and stored in one call, because the skin data is
		// reachable here only through a const pointer. Values missing from the override keep their
		// bits.
		UInt16 flags = data->flags;
		bool value = false;
		if (skinOverride.Get ("isCore", value))
			flags = WithFlag (flags, ProfileSkin_Core, value);
		if (skinOverride.Get ("isFinish", value))
			flags = WithFlag (flags, ProfileSkin_Finish, value);
		if (skinOverride.Get ("visibleCutEndLines", value))
			flags = WithFlag (flags, ProfileSkin_VisibleCutEndLines, value);
		hatch.SetSkinFlags (flags);
		if (skinOverride.Get ("cutEndLinePen", pen))
			hatch.SetCutEndLinePen (pen);
		Resolve (skinOverride, "cutEndLineTypeId", API_LinetypeID, [&] (ADB::AttributeIndex index) { hatch.SetCutEndLineType (index); });
	}
	// Every position is accepted for an existing skin; it is then up to the hatch whether it has
	// such an edge.
	ApplyEdgeOverrides (skinOverride, hatch, [] (UIndex) { return true; });
}

void ApplySkinOverrides (const GS::ObjectState& item, ProfileVectorImage& image)
{
	for (const GS::ObjectState& skinOverride : GetLeadingObjectItems (item, "skinOverrides")) {
		GS::UniString skinId;
		if (!skinOverride.Get ("skinId", skinId))
			continue;
		// The id text is parsed once per override and compared as a GUID, so the comparison does
		// not depend on how the text was written.
		const GS::Guid wanted (skinId);
		// The iterator works through this guard, so the guard has to outlive the loop. Each
		// override opens its own and searches from the start.
		VectorImageAccessGuard guard (image);
		for (VectorImageIterator it (guard); !it.IsEOI (); ++it) {
			// The image can hold elements other than hatches; for those the pointer is null and
			// the search goes on.
			HatchObject* hatch = image.GetHatchObject (*it);
			if (hatch != nullptr && hatch->GetUniqueId () == wanted) {
				ApplySkinOverride (skinOverride, *hatch);
				// A skin id names one hatch, so the search ends at the match. An id that matches
				// nothing changes nothing and is not reported.
				break;
			}
		}
	}
}

struct SkinPolygon {
	// The first entry is a placeholder, so that real vertices start at index 1. The zero that
	// opens the ends list goes with it.
	GS::Array<Point>      coords { Point {} };
	GS::Array<PolyArcRec> arcs;
	GS::Array<UInt32>     ends { 0 };
};

// The contours in the one-based layout. Arcs whose indices leave their own contour, or that join
// a vertex to itself, are skipped like arcs that lack a field, so the polygon stays sound.
bool BuildSkinPolygon (const GS::ObjectState& skin, SkinPolygon& polygon)
{
	for (const GS::ObjectState& contour : GetLeadingObjectItems (skin, "contours")) {
		const ObjectItems points = GetLeadingObjectItems (contour, "polygonCoordinates");
		// Fewer than three points enclose no area, so the contour is left out and the others are
		// still used.
		if (points.GetSize () < 3)
			continue;
		// The index its first vertex will get. A triangle takes 1 to 3 with its closing copy at 4,
		// so a following contour of four points starts at 5, closes at 9, and the ends become 0,
		// 4, 9.
		const Int32 start = static_cast<Int32> (polygon.coords.GetSize ());
		const Int32 count = static_cast<Int32> (points.GetSize ());
		for (const GS::ObjectState& point : points) {
			const API_Coord c = Get2DCoordinateFromObjectState (point);
			polygon.coords.Push ({ c.x, c.y });
		}
		// Each contour is closed by repeating its first vertex, and the index of that copy is
		// recorded as the contour's end.
		polygon.coords.Push (polygon.coords[static_cast<UIndex> (start)]);
		polygon.ends.Push (polygon.coords.GetSize () - 1);
		for (const GS::ObjectState& arc : GetLeadingObjectItems (contour, "polygonArcs")) {
			Int32 beg = 0, end = 0;
			double angle = 0.0;
			if (!arc.Get ("begIndex", beg) || !arc.Get ("endIndex", end) || !arc.Get ("arcAngle", angle))
				continue;
			// Indices are checked while they are still relative to their contour, since after the
			// shift they could point into a neighbouring one.
			if (beg < 0 || end < 0 || beg >= count || end >= count || beg == end)
				continue;
			// Arcs arrive counted from 0 within their contour: 0 to 1 in a contour starting at 5
			// becomes 5 to 6.
			polygon.arcs.Push ({ beg + start, end + start, angle });
		}
	}
	// The smallest usable polygon has the placeholder, three vertices and the closing copy, which
	// makes five entries. With no usable contour only the placeholder is there.
	return polygon.coords.GetSize () >= 5;
}

void AddNewSkin (const GS::ObjectState& skin, ProfileVectorImage& image)
{
	SkinPolygon polygon;
	HatchObject hatch;
	// A skin without a usable polygon, or whose geometry the hatch refuses, is left out without an
	// error, and the rest of the profile is still written.
	if (!BuildSkinPolygon (skin, polygon) || !hatch.SetPolygonGeometry (polygon.coords, polygon.arcs, polygon.ends))
		return;
	UInt16 flags = 0;
	if (Resolve (skin, "buildingMaterialId", API_BuildingMaterialID, [&] (ADB::AttributeIndex index) { hatch.SetBuildMatIdx (index); }))
		flags |= HatchFlag_FromBuildingMaterial;
	if (Resolve (skin, "surfaceId", API_MaterialID, [&] (ADB::AttributeIndex index) { hatch.SetSurfaceIdx (index); }))
		flags |= HatchFlag_FromSurface;
	if (Resolve (skin, "fillId", API_FilltypeID, [&] (ADB::AttributeIndex index) { hatch.SetFillIdx (index); }))
		flags |= HatchFlag_HasFill;
	// When none of the three references resolved, the hatch still needs a source for its look, and
	// the building material is taken.
	hatch.SetHatchFlags (flags != 0 ? flags : HatchFlag_FromBuildingMaterial);
	// Pen 1 is the contour pen when the item gives none.
	short pen = 1;
	skin.Get ("contourPen", pen);
	hatch.SetContPen (VBAttr::ExtendedPen (pen));
	hatch.SetContVis (true);
	Resolve (skin, "contourLineTypeId", API_LinetypeID, [&] (ADB::AttributeIndex index) { hatch.SetContLType (index); });

	bool isCore = false, visibleCutEndLines = true;
	skin.Get ("isCore", isCore);
	// The finish default is the opposite of core, so core has to be read first. An item with
	// neither field is a finish, one marked core is not, and an explicit value overrides this.
	bool isFinish = !isCore;
	skin.Get ("isFinish", isFinish);
	skin.Get ("visibleCutEndLines", visibleCutEndLines);
	ProfileSkinData data;
	// Starting from the default flags keeps any bits other than these three as the skin data sets
	// them.
	data.flags = WithFlag (WithFlag (WithFlag (data.flags, ProfileSkin_Core, isCore), ProfileSkin_Finish, isFinish), ProfileSkin_VisibleCutEndLines,
						   visibleCutEndLines);
	// The variable still holds the contour pen here, so it is taken over only when the item gives
	// a cut end pen.
	if (skin.Get ("cutEndLinePen", pen))
		data.cutEndLinePen = pen;
	Resolve (skin, "cutEndLineTypeId", API_LinetypeID, [&] (ADB::AttributeIndex index) { data.cutEndLineType = index; });
	// One edge record per entry of the coordinate list, placeholder and closing copies included,
	// so that edge and vertex positions match.
	data.edges.SetSize (polygon.coords.GetSize ());
	if (!hatch.SetProfileSkinData (data))
		return;
	// The placeholder and the last closing copy are no edges a user draws.
	const UIndex last = polygon.coords.GetSize () - 1;
	// Edges are overridden after the skin data is stored, because the overrides change the hatch's
	// own records. For a single triangle the last index is 4, so positions 1 to 3 can be changed.
	ApplyEdgeOverrides (skin, hatch, [last] (UIndex index) { return index != 0 && index != last; });
	// The hatch joins the image last, when its geometry, look and edges are complete.
	image.AddHatch (hatch, Sy_HatchType ());
}

void CopyUsageFlags (const API_ProfileAttrType& from, API_ProfileAttrType& to)
{
	// Going through the table means that a usage added there is copied as well.
	for (const UsageFlag& usage : UsageFlags)
		to.*usage.flag = from.*usage.flag;
}

GS::ObjectState CreateProfile (const GS::ObjectState& item, bool overwriteExisting)
{
	AttributeToWrite target (API_ProfileID, item, overwriteExisting);
	if (GS::Optional<GS::ObjectState> failed = target.ReadFailure (); failed.HasValue ())
		return *failed;
	if (target.Exists () && !overwriteExisting)
		return AttributeExistsError ();
	// Checked before the geometry is read, so a bad pen number costs nothing and leaves the
	// project unchanged.
	if (GS::Optional<GS::ObjectState> error = CheckItemPens (item); error.HasValue ())
		return *error;
	target.AttachItemName ();
	const GS::ObjectState* source = item.GetObject ("sourceAttributeId");
	const bool hasNewSkins = !GetLeadingObjectItems (item, "newSkins").IsEmpty ();
	bool replaceSkins = false;
	item.Get ("replaceSkins", replaceSkins);

	// Declared at this level because the image and names it owns are still in use when the profile
	// is written at the end.
	ProfileDefinition start;
	if (source != nullptr) {
		// The id leads to an index, and the record read by that index supplies both the usage
		// flags and the geometry of the source.
		AttributeRecord byGuid, byIndex;
		if (byGuid.ReadByGuid (API_ProfileID, GetGuidFromArrayItem ("attributeId", *source)) != NoError ||
			byIndex.ReadByIndex (API_ProfileID, byGuid.Index ()) != NoError)
			return CreateErrorResponse (SourceNotFoundCode, "Source Profile not found.");
		if (!start.Read (byIndex.Index ()))
			return CreateErrorResponse (GeometryRefusedCode, "Failed to read source Profile geometry.");
		// When overwriting from a source, the source's usage replaces the existing profile's.
		// Values given in the item are applied later and win over both.
		CopyUsageFlags (byIndex.Get ().profile, target.Record ().profile);
	} else if (!target.Exists ()) {
		if (!hasNewSkins)
			return CreateErrorResponse (BadParameterCode, "Either sourceAttributeId or newSkins (or both) is required when creating a new Profile.");
	} else if (!start.Read (target.Record ().header.index) && !replaceSkins) {
		// Writing an empty geometry would lose the profile's own.
		return CreateErrorResponse (GeometryRefusedCode, "Failed to read the existing Profile geometry.");
	}
	// Get leaves a flag alone when its field is missing, so the values already in the record serve
	// as defaults.
	for (const UsageFlag& usage : UsageFlags)
		item.Get (usage.field, target.Record ().profile.*usage.flag);

	ProfileVectorImage freshImage;
	ParameterNames     freshNames;
	// An empty image is used when no geometry was read or when the skins are to be replaced. With
	// a source and replaceSkins, the usage flags are therefore still inherited while the skins are
	// not.
	const bool fresh = !start.IsRead () || replaceSkins;
	ProfileVectorImage* image = fresh ? &freshImage : start.Image ();
	// This structure only borrows its pointers from the local image or from the definition read
	// above. It must not be disposed itself, or a borrowed definition would be released twice.
	API_AttributeDefExt written {};
	written.profile_vectorImageItems = image;
	// Names belong to the modifiers of their image, so a fresh image gets an empty table instead
	// of names that refer to nothing.
	written.profile_vectorImageParameterNames = fresh ? &freshNames : start.Names ();
	if (image != nullptr) {
		// Overrides come before the new skins, so they can reach just the skins of the starting
		// geometry. On a fresh image they find nothing to change.
		ApplySkinOverrides (item, *image);
		for (const GS::ObjectState& skin : GetLeadingObjectItems (item, "newSkins"))
			AddNewSkin (skin, *image);
	}
	return target.Answer (target.WriteExt (&written));
}

}

GS::ObjectState GetProfilesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GetFieldsFilter filter (parameters);
	GS::ObjectState answer;
	ReadAttributeItems (parameters, "attributeIds", API_ProfileID, answer, "profiles", [&] (const AttributeRecord& record, GS::ObjectState& object) {
		const API_ProfileAttrType& profile = record.Get ().profile;
		// The usage is offered in two forms from one table: a boolean per field here, and the list
		// of names of the set ones below.
		for (const UsageFlag& usage : UsageFlags)
			if (filter.Allows (usage.field))
				object.Add (usage.field, profile.*usage.flag);
		if (filter.Allows ("useWith")) {
			const auto add = object.AddList<GS::UniString> ("useWith");
			for (const UsageFlag& usage : UsageFlags)
				if (profile.*usage.flag)
					add (GS::UniString (usage.useWith));
		}
		AddGeometryFields (record, filter, object);
	});
	return answer;
}

GS::ObjectState CreateProfilesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	bool overwriteExisting = false;
	// Stays false when the parameter is missing, so existing profiles are not overwritten unless
	// that is asked for. The choice holds for all items of the call.
	parameters.Get ("overwriteExisting", overwriteExisting);
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("attributeIds");
	// Each item adds one answer, an id or an error, in the order of the input. A failed item does
	// not stop those after it.
	for (const GS::ObjectState& item : GetLeadingObjectItems (parameters, "profileDataArray"))
		add (CreateProfile (item, overwriteExisting));
	return answer;
}
