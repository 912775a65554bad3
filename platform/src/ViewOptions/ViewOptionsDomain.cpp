// The ViewOptions domain: building combinations in code, the project file's "modelViewOptions",
// "planViewOptions" and "navigatorViews", and the domain's invariants.
#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"
#include "ViewOptions/ViewOptionFields.hpp"
#include "ViewOptions/ViewOptionsStore.hpp"

#include <set>

namespace acstub {

using namespace model;

API_Guid AddModelViewOptionCombination (const GS::UniString& name, const API_ModelViewOptions& options, Int16 flags,
										const std::vector<API_GDLModelViewOptions>& gdlOptions)
{
	// The lock is taken here, so the caller need not hold it, unlike the functions of the store
	// header.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ModelViewOptionCombination combination;
	combination.guid = NewGuid ();
	combination.name = name;
	combination.flags = flags;
	combination.options = options;
	// The caller's record may point to its own block of library part options. The combination
	// keeps a copy of the gdlOptions list instead, and drops the pointer so that it never refers
	// to memory it does not own.
	combination.options.gdlOptions = nullptr;
	combination.options.gdlOptionCount = 0;
	combination.gdlOptions = gdlOptions;
	// New combinations go to the end, so the applied numbers that name earlier ones by position
	// stay right.
	session.project.modelViewOptions.push_back (combination);
	return combination.guid;
}

}

namespace acstub::model {

namespace {

Json FieldsToJson (const void* record, const ViewOptionField* fields, size_t count)
{
	Json json = Json::object ();
	for (size_t i = 0; i < count; ++i) {
		const Int32 value = ReadViewOption (record, fields[i]);
		// A Bool is written as true or false rather than 1 or 0, because FieldsFromJson refuses a
		// number for it.
		if (fields[i].kind == ViewOptionKind::Bool)
			json[fields[i].name] = value != 0;
		else
			json[fields[i].name] = value;
	}
	return json;
}

// A field the file leaves out reads 0 (off).
void FieldsFromJson (const Json& json, void* record, const ViewOptionField* fields, size_t count, const std::string& where)
{
	for (size_t i = 0; i < count; ++i) {
		const auto it = json.find (fields[i].name);
		// The record keeps what it held for this field, so the 0 comes from the zeroed record that
		// the caller passes in.
		if (it == json.end ())
			continue;
		// The path names the exact field in an error, such as
		// planViewOptions.onScreenViewOptions.wallMode.
		const std::string at = where + "." + fields[i].name;
		switch (fields[i].kind) {
			case ViewOptionKind::Bool:
				if (!it->is_boolean ())
					throw std::runtime_error (at + ": expected true or false");
				WriteViewOption (record, fields[i], it->get<bool> () ? 1 : 0);
				break;
			case ViewOptionKind::Int8: {
				// Read as Int16 first, so that a value too large for Int8 can still be seen and
				// refused: 200 fits an Int16 but fails the test against 127. WriteViewOption alone
				// would turn it into -56.
				const Int16 value = ReadIntegerValue<Int16> (*it, at);
				if (value < -128 || value > 127)
					throw std::runtime_error (at + ": out of range");
				WriteViewOption (record, fields[i], value);
				break;
			}
			case ViewOptionKind::Int16: WriteViewOption (record, fields[i], ReadIntegerValue<Int16> (*it, at)); break;
			case ViewOptionKind::Int32: WriteViewOption (record, fields[i], ReadIntegerValue<Int32> (*it, at)); break;
		}
	}
}

Json ModelViewOptionsToJson (const API_ModelViewOptions& options)
{
	return FieldsToJson (&options, ModelViewOptionFields, ModelViewOptionFieldCount);
}

API_ModelViewOptions ModelViewOptionsFromJson (const Json& json, const std::string& where)
{
	// Zeroed before reading, which turns fields missing from the file off and leaves the library
	// part options pointer null.
	API_ModelViewOptions options {};
	FieldsFromJson (json, &options, ModelViewOptionFields, ModelViewOptionFieldCount, where);
	return options;
}

Json BoxToJson (const API_Box& box)
{
	return { { "xMin", box.xMin }, { "yMin", box.yMin }, { "xMax", box.xMax }, { "yMax", box.yMax } };
}

API_Box BoxFromJson (const Json& json, const std::string& where)
{
	// The values are listed in the order of API_Box's members, xMin, yMin, xMax, yMax, as the
	// aggregate is filled by position. No order between the sides is checked here;
	// CheckViewOptions looks at the area.
	return { ReadNumber (Member (json, "xMin", where), where + ".xMin"), ReadNumber (Member (json, "yMin", where), where + ".yMin"),
			 ReadNumber (Member (json, "xMax", where), where + ".xMax"), ReadNumber (Member (json, "yMax", where), where + ".yMax") };
}

std::string BoundedText (const char* text, size_t capacity)
{
	// Stops at the buffer's end when the text has no terminating zero.
	return std::string (text, strnlen (text, capacity));
}

Json NavigatorViewToJson (const API_Guid& item, const API_NavigatorView& view)
{
	// The keys have to match those NavigatorViewFromJson reads. The switches are written without
	// names, so their order is part of the file format: a new one may only be added at the end,
	// here and in the reader's list alike.
	Json json = { { "item", GuidText (item) },
				  { "modelViewOptions", BoundedText (view.modelViewOptName, sizeof (view.modelViewOptName)) },
				  { "layerCombination", BoundedText (view.layerCombination, sizeof (view.layerCombination)) },
				  { "dimensionStandard", BoundedText (view.dimName, sizeof (view.dimName)) },
				  { "penSet", BoundedText (view.penSetName, sizeof (view.penSetName)) },
				  { "overrideCombination", Units (view.overrideCombination, 256) },
				  { "drawingScale", view.drawingScale },
				  { "switches", { view.saveZoom, view.ignoreSavedZoom, view.saveLayerCombination, view.saveDScale, view.saveModelViewOptions,
								  view.saveDimensionStandard, view.saveStructureDisplay, view.savePenSet } },
				  { "zoom", BoxToJson (view.zoom) },
				  { "tranmat", view.tranmat.tmx },
				  { "structureDisplay", view.structureDisplay },
				  { "renovationFilter", OptionalGuid (view.renovationFilterGuid) },
				  { "style3D", Units (view.d3styleName, 256) },
				  { "renderingScene", Units (view.renderingSceneName, 256) },
				  { "usePhotoRendering", view.usePhotoRendering } };
	return json;
}

void ReadBoundedText (const Json& json, const char* name, char* target, size_t capacity, const std::string& where)
{
	// A missing key leaves the target as it was, which is empty for the zeroed view that
	// NavigatorViewFromJson passes. The test also has to come first because operator[] on a const
	// Json must not be given a key it lacks.
	if (json.contains (name))
		CopyUtf8Cut (ReadText (json[name], where + "." + name), target, capacity);
}

// The array's length is deduced from the argument, so the same code fits a fixed text of any size
// and no capacity can be passed wrongly.
template <size_t N>
void ReadUnits (const Json& json, const char* name, GS::uchar_t (&target)[N], const std::string& where)
{
	if (json.contains (name))
		CopyToFixedText (target, GS::UniString (ReadText (json[name], where + "." + name)));
}

API_NavigatorView NavigatorViewFromJson (const Json& json, const std::string& where)
{
	// The settings the file leaves out stay zero, empty or off, apart from the drawing scale and
	// the transformation, which get defaults of their own below.
	API_NavigatorView view {};
	ReadBoundedText (json, "modelViewOptions", view.modelViewOptName, sizeof (view.modelViewOptName), where);
	ReadBoundedText (json, "layerCombination", view.layerCombination, sizeof (view.layerCombination), where);
	ReadBoundedText (json, "dimensionStandard", view.dimName, sizeof (view.dimName), where);
	ReadBoundedText (json, "penSet", view.penSetName, sizeof (view.penSetName), where);
	ReadUnits (json, "overrideCombination", view.overrideCombination, where);
	view.drawingScale = json.contains ("drawingScale") ? ReadIntegerValue<Int32> (json["drawingScale"], where + ".drawingScale") : 100;
	// Pointers to the switches in the order the writer lists them, so that a position in the
	// file's list picks the member to set.
	bool* switches[] = { &view.saveZoom, &view.ignoreSavedZoom, &view.saveLayerCombination, &view.saveDScale, &view.saveModelViewOptions,
						 &view.saveDimensionStandard, &view.saveStructureDisplay, &view.savePenSet };
	if (json.contains ("switches")) {
		const Json& list = json["switches"];
		// A shorter list is accepted and the remaining switches stay off: a list of three sets
		// saveZoom, ignoreSavedZoom and saveLayerCombination only. A longer one is refused, as its
		// extra entries would have no pointer.
		if (!list.is_array () || list.size () > std::size (switches))
			throw std::runtime_error (where + ".switches: expected a list of at most 8 switches");
		for (size_t i = 0; i < list.size (); ++i) {
			if (!list[i].is_boolean ())
				throw std::runtime_error (where + ".switches: expected true or false");
			*switches[i] = list[i].get<bool> ();
		}
	}
	view.zoom = BoxFromJson (Member (json, "zoom", where), where + ".zoom");
	// The identity transformation stands unless the file gives a matrix. A given matrix must be
	// complete, because a partial one would mix with these numbers.
	view.tranmat = { { 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0 } };
	if (json.contains ("tranmat")) {
		const Json& matrix = json["tranmat"];
		if (!matrix.is_array () || matrix.size () != 12)
			throw std::runtime_error (where + ".tranmat: expected 12 numbers");
		for (size_t i = 0; i < 12; ++i)
			view.tranmat.tmx[i] = ReadNumber (matrix[i], where + ".tranmat");
	}
	if (json.contains ("structureDisplay"))
		view.structureDisplay = ReadIntegerValue<Int32> (json["structureDisplay"], where + ".structureDisplay");
	view.renovationFilterGuid = ReadOptionalGuid (json, "renovationFilter", where);
	ReadUnits (json, "style3D", view.d3styleName, where);
	ReadUnits (json, "renderingScene", view.renderingSceneName, where);
	// The type is tested before get is called, so a value that is not a boolean reads as off
	// instead of raising an error.
	if (json.contains ("usePhotoRendering"))
		view.usePhotoRendering = json["usePhotoRendering"].is_boolean () && json["usePhotoRendering"].get<bool> ();
	return view;
}

// The list of combinations and the list of view settings are left out when empty, while the plan's
// options are written every time. LoadViewOptions accepts a file without either list.
void SaveViewOptions (const ProjectState& project, short, Json& file)
{
	if (!project.modelViewOptions.empty ()) {
		Json& list = file["modelViewOptions"] = Json::array ();
		for (const ModelViewOptionCombination& combination : project.modelViewOptions) {
			// The library part options are saved from the combination's own vector, since the
			// pointer in its options record is null and the field tables do not cover it.
			Json gdl = Json::array ();
			for (const API_GDLModelViewOptions& option : combination.gdlOptions)
				gdl.push_back ({ { "libraryPart", Units (option.libraryPartName, 64) }, { "value", option.value } });
			list.push_back ({ { "guid", GuidText (combination.guid) }, { "name", combination.name.ToCStr ().Get () },
							  { "flags", combination.flags }, { "options", ModelViewOptionsToJson (combination.options) },
							  { "gdlOptions", gdl } });
		}
	}
	const PlanViewOptionsData& plan = project.planViewOptions;
	// The plan's options are saved in full beside the applied number, so values that differ from
	// the applied combination survive saving and loading.
	file["planViewOptions"] = { { "applied", plan.applied },
								{ "modelViewOptions", ModelViewOptionsToJson (plan.modelViewOptions) },
								{ "onScreenViewOptions", FieldsToJson (&plan.onScreenViewOptions, OnScreenViewOptionFields, OnScreenViewOptionFieldCount) } };
	if (!project.navigatorViews.empty ()) {
		// In navigator order, so that the file does not depend on the hash table.
		Json& views = file["navigatorViews"] = Json::array ();
		// Only items the navigator holds are visited, so settings left under the guid of an item
		// it lacks are not written.
		for (const API_NavigatorItem& item : project.navigator)
			if (const auto stored = project.navigatorViews.find (item.guid); stored != project.navigatorViews.end ())
				views.push_back (NavigatorViewToJson (item.guid, stored->second));
	}
}

// The order of the three parts matters. The combinations come first because the applied number is
// checked against their count, and the view settings need the project's navigator to be filled
// already, since each one is looked up there.
void LoadViewOptions (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "modelViewOptions", [&] (const Json& json, const std::string& where) {
		ModelViewOptionCombination combination;
		combination.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		combination.name = GS::UniString (ReadText (Member (json, "name", where), where + ".name"));
		if (json.contains ("flags"))
			combination.flags = ReadIntegerValue<Int16> (json["flags"], where + ".flags");
		if (json.contains ("options"))
			combination.options = ModelViewOptionsFromJson (json["options"], where + ".options");
		ForEachListed (json, "gdlOptions", [&] (const Json& option, const std::string& at) {
			// Zeroed, so that the units after a short library part name do not hold leftover
			// values.
			API_GDLModelViewOptions entry {};
			CopyToFixedText (entry.libraryPartName, GS::UniString (ReadText (Member (option, "libraryPart", at), at + ".libraryPart")));
			entry.value = ReadIntegerValue<Int32> (Member (option, "value", at), at + ".value");
			combination.gdlOptions.push_back (entry);
		});
		project.modelViewOptions.push_back (combination);
	});
	if (file.contains ("planViewOptions")) {
		const Json& json = file["planViewOptions"];
		PlanViewOptionsData& plan = project.planViewOptions;
		if (json.contains ("applied"))
			plan.applied = ReadIntegerValue<Int16> (json["applied"], "planViewOptions.applied");
		// The number counts from 1 and 0 stands for none. With three combinations loaded 3 is the
		// last valid number, and 4 would lead to an access past the list a few lines below.
		if (plan.applied < 0 || static_cast<size_t> (plan.applied) > project.modelViewOptions.size ())
			throw std::runtime_error ("planViewOptions.applied: names no combination");
		if (json.contains ("modelViewOptions"))
			plan.modelViewOptions = ModelViewOptionsFromJson (json["modelViewOptions"], "planViewOptions.modelViewOptions");
		else if (plan.applied > 0)
			plan.modelViewOptions = project.modelViewOptions[static_cast<size_t> (plan.applied - 1)].options;
		if (json.contains ("onScreenViewOptions"))
			FieldsFromJson (json["onScreenViewOptions"], &plan.onScreenViewOptions, OnScreenViewOptionFields, OnScreenViewOptionFieldCount,
							"planViewOptions.onScreenViewOptions");
	}
	ForEachListed (file, "navigatorViews", [&] (const Json& json, const std::string& where) {
		const API_Guid item = ReadGuid (Member (json, "item", where), where + ".item");
		if (FindViewMapView (project, item) == nullptr)
			throw std::runtime_error (where + ".item: names no view of the View Map");
		// If the file lists the same item twice, the later entry replaces the earlier one.
		project.navigatorViews[item] = NavigatorViewFromJson (json, where);
	});
}

// Reports every breach it finds by adding a line to broken and does not stop at the first, nor
// does it throw or repair anything.
void CheckViewOptions (const ProjectState& project, std::vector<std::string>& broken)
{
	std::set<API_Guid> guids;
	// The insertion fails when the guid is already in the set, so of two combinations sharing a
	// guid the second one is reported. The null test comes first, and null guids never enter the
	// set.
	for (const ModelViewOptionCombination& combination : project.modelViewOptions)
		if (IsNullGuid (combination.guid) || !guids.insert (combination.guid).second)
			broken.push_back ("model view option combination \"" + std::string (combination.name.ToCStr ().Get ()) + "\" has no guid of its own");
	// The same bounds as in LoadViewOptions, checked again because code can change the number or
	// the list after loading.
	const Int16 applied = project.planViewOptions.applied;
	if (applied < 0 || static_cast<size_t> (applied) > project.modelViewOptions.size ())
		broken.push_back ("the plan applies model view option combination " + std::to_string (applied) + ", which does not exist");
	for (const auto& [item, view] : project.navigatorViews) {
		if (FindViewMapView (project, item) == nullptr)
			broken.push_back ("the stored settings of " + GuidText (item) + " name no view of the View Map");
		else if (view.saveZoom && !HasArea (view.zoom))
			broken.push_back ("the view " + GuidText (item) + " saves a zoom without area");
	}
}

// Looks at the combinations only, as they are the objects of this domain with guids of their own;
// the guids in navigatorViews belong to navigator items.
bool HoldsViewOptionGuid (const ProjectState& project, const API_Guid& guid)
{
	for (const ModelViewOptionCombination& combination : project.modelViewOptions)
		if (combination.guid == guid)
			return true;
	return false;
}

// The hooks are matched by position, and nullptr marks those this domain does not supply. A
// function put in the wrong place would be taken for another hook wherever the signatures agree.
const DomainRegistration ViewOptionsDomain ({ "viewOptions", 210, nullptr, nullptr, SaveViewOptions, LoadViewOptions,
											  HoldsViewOptionGuid, nullptr, CheckViewOptions });

}

}
