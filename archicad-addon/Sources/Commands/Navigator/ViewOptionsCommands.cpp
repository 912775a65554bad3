// The model view option combinations of the project, the view options of the plan window (read
// and written field by field, by their API names), and the settings that View Map views recall.
#include "Commands/Navigator/NavigatorCommands.hpp"

#include "Converters/CharFields.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/ViewRules.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIDimensionStandards.hpp"
#include "ACAPI/APIGraphicalOverrides.hpp"
#include "ACAPI/APIViewOptions.hpp"

#include <cstddef>
#include <cstring>
#include <limits>

namespace {

// ---- the view option fields ---------------------------------------------------------------

enum class OptionKind {
	// Each kind stands for the width of the API member it describes, and the copies below move
	// exactly that many bytes. An entry with the wrong kind still compiles, but reads or writes
	// the wrong number of bytes.
	Int8,
	Bool,
	Int16,
	Int32
};

// Says where one member lies in its API record and how wide it is, so that one loop can read or
// write records of different types without code per member.
struct OptionField {
	const char* name;
	size_t      offset;		// within the record of its table
	OptionKind  kind;
};

// The member's own identifier becomes the JSON field name through #member, so renaming a member
// here also renames a field that callers send and receive. The kind is not checked against the
// member's type and has to be matched by hand.
#define OPTION(record, member, kind) { #member, offsetof (record, member), OptionKind::kind }

// Holds only the members that lie directly in API_ModelViewOptions. Those of its curtainWall,
// stair and railing parts have tables of their own, since each offset counts from the start of its
// own record.
constexpr OptionField ModelViewFields[] = {
	OPTION (API_ModelViewOptions, doorMode, Int8),        OPTION (API_ModelViewOptions, windowMode, Int8),
	OPTION (API_ModelViewOptions, skylightMode, Int8),    OPTION (API_ModelViewOptions, sectionMarker, Int8),
	OPTION (API_ModelViewOptions, beamMethod, Int8),      OPTION (API_ModelViewOptions, roofShellMode, Int8),
	OPTION (API_ModelViewOptions, showColumnSymbol, Int8), OPTION (API_ModelViewOptions, slabMethod, Int8),
	OPTION (API_ModelViewOptions, coluHiddenlineUnderSlabs, Bool), OPTION (API_ModelViewOptions, beamHiddenlineUnderSlabs, Bool),
	OPTION (API_ModelViewOptions, zoneHideZoneStamp, Bool),
};

// Offsets count from the start of the curtainWall part, so this table must be paired with
// &o.curtainWall and not with the whole options record.
constexpr OptionField CurtainWallFields[] = {
	OPTION (API_CurtainWallModelViewOptions, cwFrameDetailLevel, Int8),
	OPTION (API_CurtainWallModelViewOptions, cwPanelDetailLevel, Int8),
	OPTION (API_CurtainWallModelViewOptions, cwJunctionDetailLevel, Int8),
	OPTION (API_CurtainWallModelViewOptions, cwAccessoryDetailLevel, Int8),
};

// This table mixes all four kinds: the detail levels are Int8, the switches Bool, the surface and
// line indices Int32 and the pen indices Int16. A new entry needs the kind of its own member, not
// that of its neighbour.
constexpr OptionField StairFields[] = {
	OPTION (API_StairModelViewOptions, stair3DDetailLevel, Int8),
	OPTION (API_StairModelViewOptions, stairFloorPlanVisualization, Int8),
	OPTION (API_StairModelViewOptions, showStairHeadroom, Bool),
	OPTION (API_StairModelViewOptions, stairFloorPlanCompWalkingLine, Bool),
	OPTION (API_StairModelViewOptions, stairFloorPlanCompNumbering, Bool),
	OPTION (API_StairModelViewOptions, stairFloorPlanCompUPDOWNText, Bool),
	OPTION (API_StairModelViewOptions, stairFloorPlanCompDescription, Bool),
	OPTION (API_StairModelViewOptions, stairFloorPlanCompTreadAccessories, Bool),
	OPTION (API_StairModelViewOptions, stairFloorPlanCompStructureBeamSupport, Bool),
	OPTION (API_StairModelViewOptions, stairFloorPlanCompStructureStringers, Bool),
	OPTION (API_StairModelViewOptions, stairFloorPlanCompStructureCantilevered, Bool),
	OPTION (API_StairModelViewOptions, stairReflectedCompWalkingLine, Bool),
	OPTION (API_StairModelViewOptions, stairReflectedCompDescription, Bool),
	OPTION (API_StairModelViewOptions, stairReflectedCompStructureBeamSupport, Bool),
	OPTION (API_StairModelViewOptions, stairReflectedCompStructureStringers, Bool),
	OPTION (API_StairModelViewOptions, stairReflectedCompStructureCantilevered, Bool),
	OPTION (API_StairModelViewOptions, stairSchemeSurfaceIndex, Int32),
	OPTION (API_StairModelViewOptions, stairSchemeCutLineIndex, Int32),
	OPTION (API_StairModelViewOptions, stairSchemeCutLinePenIndex, Int16),
	OPTION (API_StairModelViewOptions, stairSchemeUncutLineIndex, Int32),
	OPTION (API_StairModelViewOptions, stairSchemeUncutLinePenIndex, Int16),
};

// Follows the same pattern as the stair table: scheme surface and line indices are Int32, while
// the pen indices beside them are Int16.
constexpr OptionField RailingFields[] = {
	OPTION (API_RailingModelViewOptions, railing3DDetailLevel, Int8),
	OPTION (API_RailingModelViewOptions, railing2DDisplayCompPosts, Bool),
	OPTION (API_RailingModelViewOptions, railing2DDisplayCompTopRail, Bool),
	OPTION (API_RailingModelViewOptions, railing2DDisplayCompHandrails, Bool),
	OPTION (API_RailingModelViewOptions, railing2DDisplayCompRails, Bool),
	OPTION (API_RailingModelViewOptions, railing2DDisplayCompInnerPosts, Bool),
	OPTION (API_RailingModelViewOptions, railing2DDisplayCompBalusters, Bool),
	OPTION (API_RailingModelViewOptions, railing2DDisplayCompPanels, Bool),
	OPTION (API_RailingModelViewOptions, railingSchemeSurfaceIndex, Int32),
	OPTION (API_RailingModelViewOptions, railingSchemeCutLineIndex, Int32),
	OPTION (API_RailingModelViewOptions, railingSchemeCutLinePenIndex, Int16),
	OPTION (API_RailingModelViewOptions, railingSchemeUncutLineIndex, Int32),
	OPTION (API_RailingModelViewOptions, railingSchemeUncutLinePenIndex, Int16),
};

// Describes API_OnScreenViewOptions, which lies beside the model view options in API_ViewOptions
// and is therefore reached through OnScreenTable, not through ModelViewParts.
constexpr OptionField OnScreenFields[] = {
	OPTION (API_OnScreenViewOptions, wallMode, Int8),         OPTION (API_OnScreenViewOptions, showRoofPivLine, Bool),
	OPTION (API_OnScreenViewOptions, showFillHandles, Bool),  OPTION (API_OnScreenViewOptions, lineWeight, Int8),
	OPTION (API_OnScreenViewOptions, textMode, Int8),         OPTION (API_OnScreenViewOptions, figureMode, Int8),
	OPTION (API_OnScreenViewOptions, showExtrudedBodies, Bool), OPTION (API_OnScreenViewOptions, camPathViewMode, Int8),
	OPTION (API_OnScreenViewOptions, wallMethod, Int8),       OPTION (API_OnScreenViewOptions, showMarkerRange, Bool),
	OPTION (API_OnScreenViewOptions, filldrawingMode, Int8),  OPTION (API_OnScreenViewOptions, splineMode, Bool),
	OPTION (API_OnScreenViewOptions, showDrawingFrames, Bool), OPTION (API_OnScreenViewOptions, showMasterItems, Bool),
	OPTION (API_OnScreenViewOptions, boldCutLines, Bool),     OPTION (API_OnScreenViewOptions, showSourceMarkerBound, Bool),
	OPTION (API_OnScreenViewOptions, showDimensionAllLines, Bool), OPTION (API_OnScreenViewOptions, showOpeningCuttingBodies, Bool),
	OPTION (API_OnScreenViewOptions, showOpeningReferences, Bool),
};

#undef OPTION

// One table over one record: the record's fields, and under which name it nests (null: none).
struct OptionTable {
	const char*        nested;
	// Points into one of the constant arrays above and owns nothing. Those arrays live as long as
	// the program, so a table can be copied freely.
	const OptionField* first;
	size_t             count;
};

// The array length is deduced from the argument, so adding a field to an array needs no count to
// be updated. Being constexpr, it can also build OnScreenTable at compile time.
template <size_t N>
constexpr OptionTable Table (const char* nested, const OptionField (&fields)[N])
{
	return { nested, fields, N };
}

// The record must be of the type the table's offsets were taken from. It arrives as a void
// pointer, so the compiler cannot catch a table paired with another record.
void AddOptionFields (GS::ObjectState& object, const void* record, const OptionTable& table)
{
	// Offsets are in bytes, so the arithmetic has to run on a byte pointer.
	const auto* base = static_cast<const unsigned char*> (record);
	for (const OptionField* field = table.first; field != table.first + table.count; ++field) {
		const unsigned char* at = base + field->offset;
		switch (field->kind) {
			// The value is copied out with memcpy instead of being read through a cast pointer,
			// which keeps clear of the aliasing and alignment rules. The braces give each case its
			// own v.
			case OptionKind::Bool: { bool v; std::memcpy (&v, at, sizeof v); object.Add (field->name, v); break; }
			// The two narrow kinds are widened to Int32, so every integer option goes out as a
			// number of one type, and an Int8 is never handed over as a character type.
			case OptionKind::Int8: { Int8 v; std::memcpy (&v, at, sizeof v); object.Add (field->name, static_cast<Int32> (v)); break; }
			case OptionKind::Int16: { Int16 v; std::memcpy (&v, at, sizeof v); object.Add (field->name, static_cast<Int32> (v)); break; }
			case OptionKind::Int32: { Int32 v; std::memcpy (&v, at, sizeof v); object.Add (field->name, v); break; }
		}
	}
}

// Does no range check of its own: FitsOption must have accepted the value for the same kind first.
// Otherwise the cast would change it, and 200 stored as an Int8 would become -56.
template <typename T>
void StoreOption (unsigned char* at, Int64 value)
{
	const T v = static_cast<T> (value);
	std::memcpy (at, &v, sizeof v);
}

// Tells whether the value survives the cast in StoreOption unchanged. For Int8 the limits are -128
// and 127, so 127 passes and 128 is refused.
bool FitsOption (OptionKind kind, Int64 value)
{
	switch (kind) {
		case OptionKind::Int8: return value >= std::numeric_limits<Int8>::min () && value <= std::numeric_limits<Int8>::max ();
		case OptionKind::Int16: return value >= std::numeric_limits<Int16>::min () && value <= std::numeric_limits<Int16>::max ();
		case OptionKind::Int32: return value >= std::numeric_limits<Int32>::min () && value <= std::numeric_limits<Int32>::max ();
		case OptionKind::Bool: return true;
	}
	// Every enumerator returns inside the switch, so this is reached only by a kind outside the
	// enumeration, which is then refused.
	return false;
}

// Overlays the given fields of the table's object onto the record. A field of another JSON type is
// left as it was; an integer that does not fit its member is refused, never cut to its low bits.
GS::Optional<GS::ObjectState> OverlayOptionFields (const GS::ObjectState& object, void* record, const OptionTable& table)
{
	auto* base = static_cast<unsigned char*> (record);
	for (const OptionField* field = table.first; field != table.first + table.count; ++field) {
		unsigned char* at = base + field->offset;
		// Booleans are read as bool and finished here, before the integer path, so neither
		// FitsOption nor the switch below ever sees this kind from this loop.
		if (field->kind == OptionKind::Bool) {
			bool value = false;
			if (object.Get (field->name, value))
				std::memcpy (at, &value, sizeof value);
			continue;
		}
		// Read as Int64, wider than any member, so that a value too large for its member still
		// arrives whole at the range check.
		Int64 value = 0;
		if (!object.Get (field->name, value))
			continue;
		// Fields earlier in the table are already stored when a later one is refused. On an error
		// the caller has to drop the record instead of passing it on, as SetViewOptionsCommand
		// does.
		if (!FitsOption (field->kind, value))
			return CreateOutOfRangeError (field->name);
		switch (field->kind) {
			case OptionKind::Int8: StoreOption<Int8> (at, value); break;
			case OptionKind::Int16: StoreOption<Int16> (at, value); break;
			case OptionKind::Int32: StoreOption<Int32> (at, value); break;
			// Never reached, because booleans continue above. It keeps the switch complete over
			// all kinds.
			case OptionKind::Bool: break;
		}
	}
	return GS::NoValue;
}

// The model view options' own fields and the three nested parts, each with its record.
struct ModelViewPart {
	OptionTable table;
	// Finds the part's record inside a given options record. The pointer returned must be of the
	// type that the table beside it describes, as nothing else ties the two together.
	void* (*record) (API_ModelViewOptions&);
};

// One list drives both reading and writing, so a part added here appears in the answer and is
// accepted as input. Its order sets the order of fields in the answer and which of several
// out-of-range fields is reported first.
const ModelViewPart ModelViewParts[] = {
	{ Table (nullptr, ModelViewFields), [] (API_ModelViewOptions& o) -> void* { return &o; } },
	{ Table ("curtainWall", CurtainWallFields), [] (API_ModelViewOptions& o) -> void* { return &o.curtainWall; } },
	{ Table ("stair", StairFields), [] (API_ModelViewOptions& o) -> void* { return &o.stair; } },
	{ Table ("railing", RailingFields), [] (API_ModelViewOptions& o) -> void* { return &o.railing; } },
};

constexpr OptionTable OnScreenTable = Table (nullptr, OnScreenFields);

// Nothing is changed here. The parameter is not const only because the record accessors, shared
// with the overlay, return writable pointers.
GS::ObjectState CreateModelViewOptionsObjectState (API_ModelViewOptions& options)
{
	GS::ObjectState object;
	for (const ModelViewPart& part : ModelViewParts) {
		// The part without a nested name adds its fields straight to the object, while the others
		// each get a sub-object: doorMode lies at the top, but stair3DDetailLevel lies under
		// "stair".
		if (part.table.nested == nullptr) {
			AddOptionFields (object, part.record (options), part.table);
		} else {
			GS::ObjectState nested;
			AddOptionFields (nested, part.record (options), part.table);
			object.Add (part.table.nested, nested);
		}
	}
	return object;
}

// Changes only what is given. With {"modelViewOptions": {"stair": {"showStairHeadroom": true}}},
// the first part finds none of its fields, curtainWall and railing are skipped as absent, and a
// single boolean is stored. After an error, the options may be partly overlaid and must not be
// used.
GS::Optional<GS::ObjectState> OverlayViewOptions (const GS::ObjectState& given, API_ViewOptions& options)
{
	if (const GS::ObjectState* modelView = given.GetObject ("modelViewOptions")) {
		for (const ModelViewPart& part : ModelViewParts) {
			// A null nested name means that the part's fields lie in modelView itself, so that
			// part is always visited. The others may be absent, which leaves their records as they
			// were read.
			const GS::ObjectState* object = part.table.nested == nullptr ? modelView : modelView->GetObject (part.table.nested);
			if (object == nullptr)
				continue;
			if (auto error = OverlayOptionFields (*object, part.record (options.modelViewOpt), part.table); error.HasValue ())
				return error;
		}
	}
	if (const GS::ObjectState* onScreen = given.GetObject ("onScreenViewOptions"))
		return OverlayOptionFields (*onScreen, &options.onScreenViewOpt, OnScreenTable);
	return GS::NoValue;
}

// The library parts' block that a read of the view options hands out, released on every path.
class GDLOptionsRelease {
public:
	// Keeps a reference, so the options must outlive this object. Declaring the options first
	// ensures it, since locals are destroyed in reverse order.
	explicit GDLOptionsRelease (API_ViewOptions& options) : options (options) {}
	~GDLOptionsRelease ()
	{
		// The pointer is still null when the options are zero-initialised and the read delivered
		// no block, and then there is nothing to free.
		if (options.modelViewOpt.gdlOptions != nullptr) {
			ACAPI_FreeGDLModelViewOptionsPtr (&options.modelViewOpt.gdlOptions);
			options.modelViewOpt.gdlOptions = nullptr;
		}
	}
	// Exactly one object is responsible for the block. A copy that ended early would free it while
	// the options are still in use.
	GDLOptionsRelease (const GDLOptionsRelease&) = delete;
	GDLOptionsRelease& operator= (const GDLOptionsRelease&) = delete;

private:
	API_ViewOptions& options;
};

// Used by both the reading and the writing command, since the latter also starts by reading the
// present options.
constexpr const char* GetViewOptionsFailed = "Failed to get the view options. Is a plan window open?";

// ---- model view option combinations --------------------------------------------------------

constexpr const char* NoCombinationWithId = "No model view option combination has the given modelViewOptionId.";

// The index of the combination with the guid, by a scan of all of them; 0 when none has it.
Int32 ScanForModelViewOption (const API_Guid& guid)
{
	Int32 count = 0;
	// The return code is not examined. With count starting at 0, a call that sets nothing makes
	// the loop run zero times, and the guid is reported as not found.
	ACAPI_Navigator_ModelViewOptions_GetNum (&count);
	// Combination indices start at 1, which leaves 0 free to mean that none was found.
	for (Int32 index = 1; index <= count; ++index) {
		API_ModelViewOptionsType combination {};
		combination.head.index = index;
		// A combination that cannot be read is passed over, so one failure does not end the scan.
		// The name pointer stays null because only the guid is compared.
		if (ACAPI_Navigator_ModelViewOptions_Get (&combination) == NoError && combination.head.guid == guid)
			return index;
	}
	return 0;
}

// ---- view settings ----------------------------------------------------------------------------

GS::UniString BoundedText (const char* text, size_t capacity)
{
	return GS::UniString (std::string (text, strnlen (text, capacity)));
}

// The field names are the ones OverlayViewSettings reads, so a name changed in one function has to
// change in the other for an answer to remain usable as input.
GS::ObjectState CreateViewSettingsObjectState (const API_NavigatorView& view)
{
	GS::ObjectState settings;
	settings.Add ("modelViewOptions", BoundedText (view.modelViewOptName, sizeof (view.modelViewOptName)));
	settings.Add ("layerCombination", BoundedText (view.layerCombination, sizeof (view.layerCombination)));
	settings.Add ("dimensionStyle", BoundedText (view.dimName, sizeof (view.dimName)));
	settings.Add ("penSetName", BoundedText (view.penSetName, sizeof (view.penSetName)));
	settings.Add ("graphicOverrideCombination", FixedFieldText (view.overrideCombination));
	settings.Add ("drawingScale", view.drawingScale);
	settings.Add ("saveZoom", view.saveZoom);
	settings.Add ("ignoreSavedZoom", view.ignoreSavedZoom);
	// The box is reported only when the view saves it, so a missing "zoom" tells the caller that
	// the box in the record is not in use.
	if (view.saveZoom) {
		GS::ObjectState zoom;
		zoom.Add ("xMin", view.zoom.xMin);
		zoom.Add ("yMin", view.zoom.yMin);
		zoom.Add ("xMax", view.zoom.xMax);
		zoom.Add ("yMax", view.zoom.yMax);
		settings.Add ("zoom", zoom);
	}
	settings.Add ("rotation", RotationOfTransformation (view.tranmat));
	settings.Add ("structureDisplay", StructureDisplayToString (view.structureDisplay));
	// Left out when null, so that a caller never receives a null guid as though it named a filter.
	if (!IsNullGuid (view.renovationFilterGuid))
		settings.Add ("renovationFilterGuid", CreateGuidObjectState (view.renovationFilterGuid));
	settings.Add ("d3styleName", FixedFieldText (view.d3styleName));
	settings.Add ("renderingSceneName", FixedFieldText (view.renderingSceneName));
	settings.Add ("usePhotoRendering", view.usePhotoRendering);
	return settings;
}

// Reads the box corners in order, each stored as soon as read, up to the first that is missing;
// whether all four were there.
bool OverlayZoom (const GS::ObjectState& zoom, API_Box& box)
{
	// The two arrays are matched by position: corners[i] is the member that names[i] fills. They
	// must be kept in the same order.
	double API_Box::* const corners[] = { &API_Box::xMin, &API_Box::yMin, &API_Box::xMax, &API_Box::yMax };
	const char* const names[] = { "xMin", "yMin", "xMax", "yMax" };
	for (size_t i = 0; i < 4; ++i) {
		double value = 0.0;
		// Corners read before the missing one stay in the box. With xMin and yMin given but no
		// xMax, both are stored, a given yMax is never read, and the result is false.
		if (!zoom.Get (names[i], value))
			return false;
		box.*corners[i] = value;
	}
	return true;
}

// The given settings onto the view record; an error when a value cannot be taken, before anything
// is written.
GS::Optional<GS::ObjectState> OverlayViewSettings (const GS::ObjectState& given, API_NavigatorView& view)
{
	// Comes before the drawing scale is read into the view's own integer member, so a number
	// outside the Int32 range is refused with an error.
	if (auto error = CheckFieldRanges<Int32> (given, { "drawingScale" }); error.HasValue ())
		return error;
	SetCharProperty (given, "modelViewOptions", view.modelViewOptName);
	SetCharProperty (given, "layerCombination", view.layerCombination);
	SetCharProperty (given, "dimensionStyle", view.dimName);
	SetCharProperty (given, "penSetName", view.penSetName);
	SetUCharProperty (given, "graphicOverrideCombination", view.overrideCombination);
	// The scale takes effect as a saved setting only with its flag, so the two are set together.
	// When no scale is given, both stay as the view had them.
	if (given.Get ("drawingScale", view.drawingScale))
		view.saveDScale = true;
	// Read before the zoom box, because a complete box sets saveZoom to true afterwards. Given
	// together, saveZoom false and a full zoom therefore end as true.
	given.Get ("saveZoom", view.saveZoom);
	given.Get ("ignoreSavedZoom", view.ignoreSavedZoom);
	if (const GS::ObjectState* zoom = given.GetObject ("zoom")) {
		// Only a full box turns saveZoom on, but the check below covers the merged box in either
		// case. If the view holds x from 0 to 10 and only xMin 20 is given, the box becomes 20 to
		// 10 and is refused; with xMin 5 it passes as 5 to 10 and saveZoom keeps its value.
		if (OverlayZoom (*zoom, view.zoom))
			view.saveZoom = true;
		// Archicad keeps no box without area, as a zoom to one is refused too.
		if (!(view.zoom.xMin < view.zoom.xMax) || !(view.zoom.yMin < view.zoom.yMax))
			return CreateErrorResponse (APIERR_BADPARS, "Invalid zoom: xMin must be less than xMax and yMin less than yMax.");
	}
	double rotation = 0.0;
	// The rotation is not a member of its own but part of the transformation, so the matrix is
	// touched only when a rotation is given.
	if (given.Get ("rotation", rotation))
		SetRotationOfTransformation (view.tranmat, rotation);
	GS::UniString structureDisplay;
	if (given.Get ("structureDisplay", structureDisplay)) {
		Int32 mode = 0;
		view.structureDisplay = StructureDisplayFromString (structureDisplay, mode) ? mode : 0;
		view.saveStructureDisplay = true;
	}
	// Replaced only when an object is given; leaving the field out keeps the view's present
	// filter.
	if (const GS::ObjectState* renovationFilter = given.GetObject ("renovationFilterGuid"))
		view.renovationFilterGuid = GetGuidFromObjectState (*renovationFilter);
	SetUCharProperty (given, "d3styleName", view.d3styleName);
	SetUCharProperty (given, "renderingSceneName", view.renderingSceneName);
	given.Get ("usePhotoRendering", view.usePhotoRendering);
	return GS::NoValue;
}

// ---- the names a view recalls ---------------------------------------------------------------

// Whether the project has a thing of that name: NoError when it has, APIERR_BADNAME when it has
// not, or the code of a look-up that failed.
using NameLookup = GSErrCode (*) (const GS::UniString& name);

GSErrCode LookUpModelViewOptions (const GS::UniString& name)
{
	// The search head takes a pointer to a non-const string, so it gets a local copy instead of
	// the caller's constant name.
	GS::UniString wanted = name;
	API_ModelViewOptions_Head head {};
	head.name = &wanted;
	const GSErrCode err = ACAPI_Navigator_ModelViewOptions_Search (&head);
	// Both codes are taken to mean that nothing matched and are folded into APIERR_BADNAME, the
	// single code CheckRecalledNames words as an unknown name. Success and any other error pass
	// through unchanged.
	return err == APIERR_BADID || err == APIERR_BADINDEX ? APIERR_BADNAME : err;
}

// The type must be set along with the name, as the search runs within one attribute type: a layer
// combination and a pen set may share a name.
GSErrCode LookUpAttribute (API_AttrTypeID type, const GS::UniString& name)
{
	GS::UniString wanted = name;
	API_Attr_Head head {};
	head.typeID = type;
	head.uniStringNamePtr = &wanted;
	const GSErrCode err = ACAPI_Attribute_Search (&head);
	return err == APIERR_BADID || err == APIERR_BADINDEX ? APIERR_BADNAME : err;
}

// Fixes the attribute type, so that the function has the one-argument form that NameLookup and the
// table of recalled names require.
GSErrCode LookUpLayerCombination (const GS::UniString& name)
{
	return LookUpAttribute (API_LayerCombID, name);
}

GSErrCode LookUpPenSet (const GS::UniString& name)
{
	return LookUpAttribute (API_PenTableID, name);
}

// Letter case ignored, as the view's own check of its standard does.
GSErrCode LookUpDimensionStandard (const GS::UniString& name)
{
	Int32 count = 0;
	// A failed count is returned as its own code, not as APIERR_BADNAME, so the caller is not told
	// that the standard is missing when the list could not be read.
	if (const GSErrCode err = ACAPI_Navigator_DimStand_GetNum (&count); err != NoError)
		return err;
	for (Int32 index = 1; index <= count; ++index) {
		GS::UniString standardName;
		API_DimensionStandardsType standard {};
		standard.index = index;
		// The API writes the standard's name through this pointer, so the string is declared
		// inside the loop and starts empty for each index.
		standard.name = &standardName;
		// A standard that cannot be read is skipped, and the search ends at the first match, since
		// only existence matters here.
		if (ACAPI_Navigator_DimStand_Get (&standard) == NoError && standardName.IsEqual (name, GS::CaseInsensitive))
			return NoError;
	}
	return APIERR_BADNAME;
}

// Has no search by name to rely on, so it reads each combination by its guid and compares. Unlike
// for dimension standards, letter case counts here.
GSErrCode LookUpOverrideCombination (const GS::UniString& name)
{
	GS::Array<API_Guid> combinations;
	if (const GSErrCode err = ACAPI_GraphicalOverride_GetOverrideCombinationList (combinations); err != NoError)
		return err;
	for (const API_Guid& guid : combinations) {
		API_OverrideCombination combination {};
		combination.guid = guid;
		// The null second argument leaves out the combination's further data, as only its name is
		// compared.
		if (ACAPI_GraphicalOverride_GetOverrideCombination (combination, nullptr) == NoError && combination.name == name)
			return NoError;
	}
	return APIERR_BADNAME;
}

struct RecalledName {
	// Serves both as the key looked for in the input and as the field named in the error text.
	const char* field;
	// The words that complete the sentence "names no ... of the project" in the error text.
	const char* kind;
	NameLookup  lookUp;
	// Reads the name back from the view record in the same way as CreateViewSettingsObjectState
	// does, so what is checked is what a later read would report.
	GS::UniString (*stored) (const API_NavigatorView& view);
};

// Each row ties an input field, its look-up and its place in the record together. A row whose
// stored function reads another member would check the wrong name without any compile error.
const RecalledName RecalledNames[] = {
	{ "modelViewOptions", "model view option combination", LookUpModelViewOptions,
	  [] (const API_NavigatorView& view) { return BoundedText (view.modelViewOptName, sizeof (view.modelViewOptName)); } },
	{ "layerCombination", "layer combination", LookUpLayerCombination,
	  [] (const API_NavigatorView& view) { return BoundedText (view.layerCombination, sizeof (view.layerCombination)); } },
	{ "dimensionStyle", "dimension standard", LookUpDimensionStandard,
	  [] (const API_NavigatorView& view) { return BoundedText (view.dimName, sizeof (view.dimName)); } },
	{ "penSetName", "pen set", LookUpPenSet,
	  [] (const API_NavigatorView& view) { return BoundedText (view.penSetName, sizeof (view.penSetName)); } },
	{ "graphicOverrideCombination", "graphic override combination", LookUpOverrideCombination,
	  [] (const API_NavigatorView& view) { return FixedFieldText (view.overrideCombination); } },
};

// Every name given, as the view record holds it, must name what the project has: a view that
// stored a name of nothing would recall other settings than it reports. An empty name keeps none of
// its own and needs no check. Runs before anything is written, so a refusal changes nothing.
GS::Optional<GS::ObjectState> CheckRecalledNames (const GS::ObjectState& given, const API_NavigatorView& view)
{
	for (const RecalledName& recalled : RecalledNames) {
		// The input decides only whether a field is checked, so names the view already had are not
		// looked up. This is why OverlayViewSettings must have run on the same view before.
		GS::UniString givenName;
		if (!given.Get (recalled.field, givenName))
			continue;
		const GS::UniString name = recalled.stored (view);
		if (name.IsEmpty ())
			continue;
		// The look-up gets the stored name while the messages quote the given one, so the caller
		// recognises the input even if the record holds it in another form.
		const GSErrCode err = recalled.lookUp (name);
		if (err == APIERR_BADNAME)
			return CreateErrorResponse (APIERR_BADNAME, GS::UniString ("The ") + recalled.field + " '" + givenName + "' names no " + recalled.kind +
															" of the project. No setting of the view was changed.");
		// Kept apart from the unknown name: here it is not known whether the name exists, and the
		// code of the failed look-up is passed on.
		if (err != NoError)
			return CreateErrorResponse (err, GS::UniString ("Failed to look up the ") + recalled.field + " '" + givenName +
												 "'. No setting of the view was changed.");
	}
	return GS::NoValue;
}

// Fills in only the guid and the map, which is what GetViewSettingsCommand hands to the view read.
// The other members stay zero.
API_NavigatorItem ViewMapItem (const API_Guid& guid)
{
	API_NavigatorItem item {};
	item.guid = guid;
	item.mapId = API_PublicViewMap;
	return item;
}

// Reads the view, overlays the given settings, checks the names and only then writes. Up to the
// write, only the local record has changed, so every earlier return leaves the project's view as
// it was.
GS::ObjectState SetViewSettingsOfItem (const GS::ObjectState& entry)
{
	const GS::ObjectState* given = entry.GetObject ("viewSettings");
	if (given == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "viewSettings input is missing");
	const API_Guid guid = GetGuidFromArrayItem ("navigatorItemId", entry);
	if (IsNullGuid (guid))
		return CreateFailedExecutionResult (APIERR_BADPARS, "navigatorItemId is corrupt or missing");

	API_NavigatorItem item {};
	item.mapId = API_PublicViewMap;
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&guid, &item); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get navigator item from guid");
	// The whole present record is read first, because the write sends a whole record back: without
	// this read, each setting not given would be written as zero.
	API_NavigatorView view {};
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorView (&item, &view); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get navigator view settings from the navigator item");
	if (auto error = OverlayViewSettings (*given, view); error.HasValue ())
		return CreateFailedExecutionResult (error.Get ());
	// Has to follow the overlay, since it checks the names as they now stand in the view, and has
	// to precede the write, since its messages promise that nothing was changed.
	if (auto error = CheckRecalledNames (*given, view); error.HasValue ())
		return CreateFailedExecutionResult (error.Get ());
	if (const GSErrCode err = ACAPI_Navigator_ChangeNavigatorView (&item, &view); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to set navigator item view settings");

	// A successful write is not taken as proof for the dimension style, so the view is read again
	// and compared. This is done only when a non-empty style was given.
	GS::UniString givenDimension;
	if (given->Get ("dimensionStyle", givenDimension) && !givenDimension.IsEmpty ()) {
		API_NavigatorView readBack {};
		if (const GSErrCode err = ACAPI_Navigator_GetNavigatorView (&item, &readBack); err != NoError)
			return CreateFailedExecutionResult (err, "The view settings were written, but the view could not be read back to check the dimensionStyle.");
		// The comparison uses the name as it was sent in the record, not the caller's text, so any
		// difference found arose in the write and not in filling the field.
		const GS::UniString written = BoundedText (view.dimName, sizeof (view.dimName));
		const GS::UniString readName = BoundedText (readBack.dimName, sizeof (readBack.dimName));
		// A failure here does not undo anything: the view has already been written, which is why
		// the message says that the other settings were.
		if (!written.IsEqual (readName, GS::CaseInsensitive))
			return CreateFailedExecutionResult (APIERR_BADNAME, "The dimensionStyle '" + givenDimension + "' was not applied, the view still uses '" +
																	readName +
																	"'. Probably the project has no dimension standard with this name. The other view settings given were written.");
	}
	return CreateSuccessfulExecutionResult ();
}

}

// Combinations that cannot be read are left out, so a position in the list need not match the
// index: if the second of three fails, the third appears as the second entry.
GS::ObjectState GetModelViewOptionsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::ObjectState answer;
	const auto addCombination = answer.AddList<GS::ObjectState> ("modelViewOptions");
	Int32 count = 0;
	ACAPI_Navigator_ModelViewOptions_GetNum (&count);
	for (Int32 index = 1; index <= count; ++index) {
		API_ModelViewOptionsType combination {};
		GS::UniString name;
		combination.head.index = index;
		// The name is delivered through this pointer into a string that belongs to this pass of
		// the loop, and it is added to the item before the string ends.
		combination.head.name = &name;
		if (ACAPI_Navigator_ModelViewOptions_Get (&combination) != NoError)
			continue;
		GS::ObjectState item;
		item.Add ("name", name);
		addCombination (item);
	}
	return answer;
}

// Looks for an index first, by search or scan, and then reads the combination at that index, so
// that the answer comes from the record itself. When both an id and a name are given, the id
// decides and the name is not read.
GS::ObjectState FindModelViewOptionCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_ModelViewOptions_Head head {};
	API_Guid guid = APINULLGuid;
	GS::UniString name;
	const bool byId = parameters.Contains ("modelViewOptionId");
	if (byId) {
		const GS::ObjectState* id = parameters.GetObject ("modelViewOptionId");
		// An id that is present but is not an object becomes the null guid, so it is refused just
		// as a malformed guid is, and there is no fallback to the name.
		guid = id != nullptr ? GetGuidFromObjectState (*id) : APINULLGuid;
		if (IsNullGuid (guid))
			return CreateErrorResponse (APIERR_BADPARS, "modelViewOptionId is corrupt or missing.");
		head.guid = guid;
	} else {
		if (!parameters.Get ("name", name))
			return CreateErrorResponse (APIERR_BADPARS, "Either modelViewOptionId or name is required.");
		head.name = &name;
	}

	const GSErrCode searched = ACAPI_Navigator_ModelViewOptions_Search (&head);
	if (byId) {
		// The search by guid may miss a combination that is there: a scan of all settles it.
		if (searched != NoError || head.guid != guid) {
			// Replaces whatever index the search left in the head, so the read below uses either a
			// search result with the right guid or the index found by the scan.
			head.index = ScanForModelViewOption (guid);
			if (head.index == 0)
				return CreateErrorResponse (APIERR_BADID, NoCombinationWithId);
		}
	} else if (searched != NoError) {
		return CreateErrorResponse (searched, "No model view option combination is named '" + name + "'.");
	}

	API_ModelViewOptionsType combination {};
	GS::UniString foundName;
	// Only the index is carried over from the search; name, guid and flags in the answer are all
	// taken from this fresh read.
	combination.head.index = head.index;
	combination.head.name = &foundName;
	if (const GSErrCode err = ACAPI_Navigator_ModelViewOptions_Get (&combination); err != NoError)
		return CreateErrorResponse (err, "Failed to read the model view option combination found.");
	// A last check that the record read at the index is the one asked for, so an answer to an id
	// never describes another combination.
	if (byId && combination.head.guid != guid)
		return CreateErrorResponse (APIERR_BADID, NoCombinationWithId);

	GS::ObjectState answer;
	answer.Add ("index", combination.head.index);
	answer.Add ("modelViewOptionId", CreateGuidObjectState (combination.head.guid));
	answer.Add ("name", foundName);
	answer.Add ("flags", static_cast<Int32> (combination.head.flags));
	return answer;
}

GS::ObjectState GetViewOptionsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_ViewOptions options {};
	Int16 index = 0;
	// Placed before the read, so the block is released even when the read fails after allocating
	// it, and on the normal way out only after the answer has been built.
	GDLOptionsRelease release (options);
	if (const GSErrCode err = ACAPI_Navigator_GetViewOptions (&options, &index); err != NoError)
		return CreateErrorResponse (err, GetViewOptionsFailed);

	GS::ObjectState onScreen;
	AddOptionFields (onScreen, &options.onScreenViewOpt, OnScreenTable);
	GS::ObjectState viewOptions;
	viewOptions.Add ("modelViewOptions", CreateModelViewOptionsObjectState (options.modelViewOpt));
	viewOptions.Add ("onScreenViewOptions", onScreen);
	GS::ObjectState answer;
	// Widened from the API's 16-bit index to Int32, the integer type used for the other numbers in
	// the answer.
	answer.Add ("modelViewOptionIndex", static_cast<Int32> (index));
	answer.Add ("viewOptions", viewOptions);
	return answer;
}

// There are three cases: an index alone, options alone, or both. Options are laid over the present
// ones, so fields that are not given keep their values.
GS::ObjectState SetViewOptionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The index goes to Archicad as a 16-bit value: one that does not fit is refused, not cut.
	Int64 givenIndex = 0;
	const bool hasIndex = parameters.Get ("modelViewOptionIndex", givenIndex);
	// Tested on the 64-bit value before the cast: 70000 is refused here, where a cast first would
	// turn it into 4464 and pass as another index.
	if (hasIndex && (givenIndex < std::numeric_limits<Int16>::min () || givenIndex > std::numeric_limits<Int16>::max ()))
		return CreateOutOfRangeError ("modelViewOptionIndex");
	// Without a given index this is 0, but that 0 is never sent: the index-only branch needs
	// hasIndex, and the last call passes a null pointer instead.
	const Int16 index = static_cast<Int16> (givenIndex);
	const GS::ObjectState* given = parameters.GetObject ("viewOptions");
	if (!hasIndex && given == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "Give modelViewOptionIndex, viewOptions or both.");

	// Here hasIndex must be true, as the case with neither input has already returned. No options
	// are read or sent, so the null pointer stands for leaving the fields to the chosen index.
	if (given == nullptr) {
		if (const GSErrCode err = ACAPI_Navigator_ChangeViewOptions (nullptr, &index); err != NoError)
			return CreateErrorResponse (err, "Failed to change the view options. Check the model view option index and that a plan window is open.");
		return {};
	}

	// The present options are read to form the base of the overlay. The current index that comes
	// with them is required by the call but not used afterwards.
	API_ViewOptions options {};
	Int16 currentIndex = 0;
	GDLOptionsRelease release (options);
	if (const GSErrCode err = ACAPI_Navigator_GetViewOptions (&options, &currentIndex); err != NoError)
		return CreateErrorResponse (err, GetViewOptionsFailed);
	// Returning here matters, because the record may be half overlaid after a refused field. It is
	// dropped, and the plan window keeps its options.
	if (auto error = OverlayViewOptions (*given, options); error.HasValue ())
		return error.Get ();
	// A null index means that no combination is chosen, so a caller who gives only fields does not
	// also switch to the combination at index 0.
	if (const GSErrCode err = ACAPI_Navigator_ChangeViewOptions (&options, hasIndex ? &index : nullptr); err != NoError)
		return CreateErrorResponse (err, "Failed to change the view options. Check the model view option index and that a plan window is open.");
	return {};
}

GS::ObjectState GetViewSettingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::ObjectState> items;
	parameters.Get ("navigatorItemIds", items);
	GS::ObjectState answer;
	const auto addSettings = answer.AddList<GS::ObjectState> ("viewSettings");
	// Every item adds exactly one entry, either settings or an error, so entry i of the answer
	// belongs to item i of the request and a bad item does not stop those after it.
	for (const GS::ObjectState& entry : items) {
		const API_Guid guid = GetGuidFromArrayItem ("navigatorItemId", entry);
		if (IsNullGuid (guid)) {
			addSettings (CreateErrorResponse (APIERR_BADPARS, "navigatorItemId is corrupt or missing"));
			continue;
		}
		API_NavigatorItem item = ViewMapItem (guid);
		API_NavigatorView view {};
		if (const GSErrCode err = ACAPI_Navigator_GetNavigatorView (&item, &view); err != NoError) {
			addSettings (CreateErrorResponse (err, "Failed to get view settings from the navigator item, probably it's not a view"));
			continue;
		}
		addSettings (CreateViewSettingsObjectState (view));
	}
	return answer;
}

GS::ObjectState SetViewSettingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::ObjectState> items;
	// When the list is missing, items stays empty and the answer holds no results instead of an
	// error.
	parameters.Get ("navigatorItemIdsWithViewSettings", items);
	GS::ObjectState answer;
	const auto addResult = answer.AddList<GS::ObjectState> ("executionResults");
	// The items are handled one after another with no rollback: if the second of three fails, the
	// first stays written and the third is still tried, with the results in request order.
	for (const GS::ObjectState& entry : items)
		addResult (SetViewSettingsOfItem (entry));
	return answer;
}
