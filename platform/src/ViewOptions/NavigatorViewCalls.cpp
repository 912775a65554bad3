// The settings that View Map views recall, and their recall as a view opens (which sets the layers,
// the pen set and the applied graphic override combination: the Attributes and GraphicOverrides
// domains). A view that stored nothing shows its database as a whole, at the drawing scale of its
// database, with the plan's model view options.
#include "Core/FixedText.hpp"
#include "Drawing/ElementShapes.hpp"
#include "GraphicOverrides/OverrideStore.hpp"
#include "Navigator/NavigatorTree.hpp"
#include "View/ViewState.hpp"
#include "ViewOptions/ViewOptionsStore.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>

using namespace acstub::model;

namespace {

void CopyText (char* target, size_t capacity, const GS::UniString& text)
{
	CopyUtf8Cut (text.ToCStr ().Get (), target, capacity);
}

// The box of the plan shapes of what the view's database shows (for a story, the elements of it).
std::optional<API_Box> ExtentOf (const ProjectState& project, const API_NavigatorItem& view)
{
	// Elements of the floor plan carry a null database guid, so for a plan view every story's
	// elements match here and the floorNum test in the loop picks out the right story.
	const API_Guid database = view.db.typeID == APIWind_FloorPlanID ? APINULLGuid : view.db.databaseUnId.elemSetId;
	// The box starts inside out, so the first corner sets all four sides. The upper sides need
	// lowest (), because min () of a double is the smallest positive number and would beat
	// negative coordinates.
	API_Box box { std::numeric_limits<double>::max (), std::numeric_limits<double>::max (), std::numeric_limits<double>::lowest (),
				  std::numeric_limits<double>::lowest () };
	bool any = false;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* data = FindElement (project, guid);
		if (data == nullptr || data->database != database ||
			(view.db.typeID == APIWind_FloorPlanID && data->element.header.floorInd != view.floorNum))
			continue;
		const std::optional<ElementShape> shape = PlanShapeOf (project, *data);
		if (!shape.has_value ())
			continue;
		for (const ShapeContour& contour : shape->contours)
			for (const API_Coord& corner : contour.corners) {
				box.xMin = std::min (box.xMin, corner.x);
				box.yMin = std::min (box.yMin, corner.y);
				box.xMax = std::max (box.xMax, corner.x);
				box.yMax = std::max (box.yMax, corner.y);
				any = true;
			}
	}
	// Elements that all lie on one horizontal or vertical line give no usable window. A single
	// line from (0, 0) to (5, 0) has yMin equal to yMax, so the result is none and NavigatorViewOf
	// falls back to the default zoom.
	if (!any || !HasArea (box))
		return std::nullopt;
	return box;
}

std::string Lower (std::string text)
{
	// The cast to unsigned char is required: tolower is undefined for negative values, which bytes
	// above 127 can be where char is signed.
	for (char& c : text)
		c = static_cast<char> (std::tolower (static_cast<unsigned char> (c)));
	return text;
}

// The project's own spelling of a dimension standard named so (letter case ignored); none when the
// project has no such standard.
const DimensionStandardData* FindDimensionStandard (const ProjectState& project, const char* name)
{
	const std::string wanted = Lower (name);
	for (const DimensionStandardData& standard : project.dimensionStandards)
		if (Lower (standard.name.ToCStr ().Get ()) == wanted)
			return &standard;
	return nullptr;
}

// Reads at most capacity characters, so a buffer filled to its last byte without a terminating
// zero is still read within its bounds.
GS::UniString StoredName (const char* text, size_t capacity)
{
	return GS::UniString (std::string (text, strnlen (text, capacity)));
}

// When none of the 256 units is zero, end is the end of the array and the whole buffer is the
// name.
GS::UniString StoredName (const GS::uchar_t (&text)[256])
{
	const GS::uchar_t* end = std::find (std::begin (text), std::end (text), GS::uchar_t (0));
	return GS::UniString (std::u16string (std::begin (text), end));
}

// The layers' state as a layer combination holds it.
constexpr GSFlags RecalledLayerFlags = APILay_Hidden | APILay_Locked | APILay_ForceToWire;

// Puts every layer the combination lists into its state there, as choosing the combination does.
void ApplyLayerCombination (Session& session, const AttributeData& combination)
{
	const auto layers = session.project.attributes.find (API_LayerID);
	// With no layer list at all there is nothing to set, and the lookup must not create an empty
	// one.
	if (layers == session.project.attributes.end ())
		return;
	AttributeList& list = layers->second;
	bool changed = false;
	for (const auto& [index, state] : combination.layerStats) {
		// The binary search relies on the attribute list being sorted by index. A layer listed in
		// the combination but gone from the project is skipped, and a layer the combination does
		// not list keeps its state.
		const auto found = std::lower_bound (list.begin (), list.end (), index,
											 [] (const AttributeData& a, API_AttributeIndex wanted) { return a.attribute.header.index < wanted; });
		if (found == list.end () || found->attribute.header.index != index)
			continue;
		StoredAttributeRecord& layer = found->attribute;
		// Only the hidden, locked and wireframe bits come from the combination; the layer's other
		// flag bits stay as they are. A layer that is locked now and merely hidden in the
		// combination ends up hidden and unlocked.
		const GSFlags flags = (layer.header.flags & ~RecalledLayerFlags) | (state.lFlags & RecalledLayerFlags);
		if (flags != layer.header.flags || layer.layer.conClassId != state.conClassId) {
			layer.header.flags = flags;
			layer.layer.conClassId = state.conClassId;
			changed = true;
		}
	}
	// The change is noted once for the whole combination, and not at all when every layer already
	// had its recalled state.
	if (changed)
		NoteAttributeChange (session);
}

// Makes the pen set the one model windows draw with.
void ApplyModelPenSet (Session& session, const API_AttributeIndex& penSet)
{
	const auto tables = session.project.attributes.find (API_PenTableID);
	if (tables == session.project.attributes.end ())
		return;
	bool changed = false;
	for (AttributeData& table : tables->second) {
		// Walking all tables sets the flag on the wanted one and clears it on the others, which
		// keeps a single pen set active. The index has to be that of an existing table, or every
		// flag would be cleared; RecallSettingsOfView passes the index of a table it has just
		// found.
		const bool active = table.attribute.header.index == penSet;
		if (table.attribute.penTable.isActiveForModel != active) {
			table.attribute.penTable.isActiveForModel = active;
			changed = true;
		}
	}
	if (changed)
		NoteAttributeChange (session);
}

// The calls below build this key before they test their arguments, so a null item has to give an
// empty key here.
std::string ItemKey (const API_NavigatorItem* item)
{
	return item != nullptr ? GuidText (item->guid) : "";
}

}

namespace acstub::model {

bool HasArea (const API_Box& box)
{
	// Both comparisons are strict, so a box collapsed to a line or a point, or one with swapped
	// sides, has no area.
	return box.xMin < box.xMax && box.yMin < box.yMax;
}

const API_NavigatorItem* FindViewMapView (const ProjectState& project, const API_Guid& item)
{
	const API_NavigatorItem* found = project.navigator.Find (item);
	// The root of the View Map has the same mapId as its views and is told apart by having no
	// parent.
	if (found == nullptr || found->mapId != API_PublicViewMap || found->itemType == API_FolderNavItem ||
		IsNullGuid (NavigatorParentOf (project, item)))
		return nullptr;
	return found;
}

// Stored settings are returned whole; the defaults are not merged into them. Without stored
// settings the result is built from the project's present state, so it can differ from one call to
// the next until something is stored.
API_NavigatorView NavigatorViewOf (const ProjectState& project, const API_NavigatorItem& view)
{
	if (const auto stored = project.navigatorViews.find (view.guid); stored != project.navigatorViews.end ())
		return stored->second;
	API_NavigatorView settings {};
	const PlanViewOptionsData& plan = project.planViewOptions;
	// The applied number counts from 1, and 0 means that no combination is applied: 2 names
	// modelViewOptions[1]. With 0 or a number past the list the name stays empty.
	if (plan.applied >= 1 && static_cast<size_t> (plan.applied) <= project.modelViewOptions.size ())
		CopyText (settings.modelViewOptName, sizeof (settings.modelViewOptName), project.modelViewOptions[static_cast<size_t> (plan.applied - 1)].name);
	if (!project.dimensionStandards.empty ())
		CopyText (settings.dimName, sizeof (settings.dimName), project.dimensionStandards.front ().name);
	// The floor plan's scale is kept under the empty key and other databases' under their guid
	// text. RecallSettingsOfView writes with the same keys, so the two have to change together. A
	// database without an entry counts as 1:100.
	const std::string scaleKey = view.db.typeID == APIWind_FloorPlanID ? "" : GuidText (view.db.databaseUnId.elemSetId);
	const auto scale = project.drawingScales.find (scaleKey);
	settings.drawingScale = scale != project.drawingScales.end () ? static_cast<Int32> (scale->second) : 100;
	settings.zoom = ExtentOf (project, view).value_or (DefaultViewWindow ().zoom);
	// The identity transformation, as three rows of four numbers.
	settings.tranmat = { { 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0 } };
	return settings;
}

void RecallSettingsOfView (Session& session, const API_Guid& view)
{
	const auto saved = session.project.navigatorViews.find (view);
	if (saved != session.project.navigatorViews.end ()) {
		const API_NavigatorView& settings = saved->second;
		ProjectState& project = session.project;
		// The scale and the override combination go to the database that is current now, not to
		// the one named in the view's item, so the view's window must already be open when this
		// runs.
		const API_DatabaseInfo& database = CurrentDatabase (session);
		// A stored scale of 0 or less is passed over and the window keeps the scale it has.
		if (settings.saveDScale && settings.drawingScale >= 1 && HasOwnDrawingScale (database.typeID))
			project.drawingScales[IsNullGuid (database.databaseUnId.elemSetId) ? std::string () : GuidText (database.databaseUnId.elemSetId)] =
				settings.drawingScale;
		const GS::UniString optionsName = StoredName (settings.modelViewOptName, sizeof (settings.modelViewOptName));
		if (const ModelViewOptionCombination* options = optionsName.IsEmpty () ? nullptr : FindModelViewOptionCombination (project, optionsName)) {
			PlanViewOptionsData& plan = project.planViewOptions;
			// The distance from the first combination is the position from 0, and adding 1 gives
			// the applied number: the third combination is at distance 2 and becomes 3.
			plan.applied = static_cast<Int16> (options - project.modelViewOptions.data () + 1);
			plan.modelViewOptions = options->options;
			// The plan's copy holds no pointer to library part options, and the count has to agree
			// with the null pointer. Both are cleared after the copy, which would otherwise bring
			// in the combination's values.
			plan.modelViewOptions.gdlOptions = nullptr;
			plan.modelViewOptions.gdlOptionCount = 0;
		}
		const GS::UniString layersName = StoredName (settings.layerCombination, sizeof (settings.layerCombination));
		// An empty name means that the view stored no combination, so it is not looked up.
		if (const AttributeData* layers = layersName.IsEmpty () ? nullptr : FindAttributeByName (project, API_LayerCombID, layersName))
			ApplyLayerCombination (session, *layers);
		const GS::UniString pensName = StoredName (settings.penSetName, sizeof (settings.penSetName));
		if (const AttributeData* pens = pensName.IsEmpty () ? nullptr : FindAttributeByName (project, API_PenTableID, pensName))
			ApplyModelPenSet (session, pens->attribute.header.index);
		const GS::UniString overridesName = StoredName (settings.overrideCombination);
		if (!overridesName.IsEmpty ())
			ApplyOverrideCombinationNamed (project, database, overridesName);
	}
	// This runs for views without stored settings too, as it stands outside the test above.
	ShowSavedZoomOfView (session, view);
}

}

GSErrCode ACAPI_Navigator_GetNavigatorView (API_NavigatorItem* item, API_NavigatorView* view)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetNavigatorView", ItemKey (item)))
		return err;
	if (item == nullptr || view == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The item is looked up again by its guid, so the caller's record needs no other field filled
	// in.
	const API_NavigatorItem* found = FindViewMapView (session.project, item->guid);
	if (found == nullptr)
		return APIERR_BADID;
	*view = NavigatorViewOf (session.project, *found);
	return NoError;
}

GSErrCode ACAPI_Navigator_ChangeNavigatorView (API_NavigatorItem* item, API_NavigatorView* view)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_ChangeNavigatorView", ItemKey (item)))
		return err;
	if (item == nullptr || view == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_NavigatorItem* found = FindViewMapView (session.project, item->guid);
	if (found == nullptr)
		return APIERR_BADID;
	// The zoom is checked only when the view is to save it, and before anything is stored, so a
	// refused call leaves the former settings untouched.
	if (view->saveZoom && !HasArea (view->zoom))
		return APIERR_BADPARS;
	API_NavigatorView stored = *view;
	// The texts are the view's own from here on: each ends within its buffer.
	stored.modelViewOptName[sizeof (stored.modelViewOptName) - 1] = '\0';
	// The name lookup below reads dimName up to its terminating zero, so the texts have to be
	// ended before it.
	stored.layerCombination[sizeof (stored.layerCombination) - 1] = '\0';
	stored.dimName[sizeof (stored.dimName) - 1] = '\0';
	stored.penSetName[sizeof (stored.penSetName) - 1] = '\0';
	stored.overrideCombination[255] = 0;
	stored.d3styleName[255] = 0;
	stored.renderingSceneName[255] = 0;
	// Taken before the new settings are stored, since afterwards the former dimension standard
	// could no longer be read back.
	const API_NavigatorView before = NavigatorViewOf (session.project, *found);
	// A known standard is stored in the project's spelling, whatever letter case the caller used.
	// An unknown or empty name keeps the standard the view had, while the rest of the change still
	// goes through.
	if (const DimensionStandardData* standard = FindDimensionStandard (session.project, stored.dimName))
		CopyText (stored.dimName, sizeof (stored.dimName), standard->name);
	else
		std::snprintf (stored.dimName, sizeof (stored.dimName), "%s", before.dimName);
	session.project.navigatorViews[found->guid] = stored;
	return NoError;
}

namespace acstub::model {

bool HasOwnDrawingScale (API_WindowTypeID type)
{
	switch (type) {
		case APIWind_FloorPlanID:
		case APIWind_SectionID:
		case APIWind_DetailID:
		case APIWind_ElevationID:
		case APIWind_InteriorElevationID:
		case APIWind_WorksheetID:
		case APIWind_DocumentFrom3DID:
			return true;
		// RecallSettingsOfView leaves the drawing scale alone in the windows that end up here.
		default:
			return false;
	}
}

}
