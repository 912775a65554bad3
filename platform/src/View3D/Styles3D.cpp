// The project's 3D styles by name, in creation order, with the current one. A new project has
// "Shaded", which is current, and "Hidden Line". The project file keeps them under "styles3D";
// changes need an undoable step and go back with it.
#include "ACAPI/API3DStyles.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Core/DomainHooks.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cstring>
#include <set>

namespace acstub::model {

std::string Style3DKeys::NameOf (const API_3DStyle& style)
{
	// This lower-case form is what styles are found and compared by: "Shaded" and "SHADED" both
	// become "shaded". current3DStyle holds this form too, not the name as displayed.
	return GS::UniString (Units (style.name, std::size (style.name))).ToLowerCase ().ToUTF8 ();
}

namespace {

void Style3DSetName (API_3DStyle& style, const char* name)
{
	const std::u16string units = GS::UniString (name).ToUtf16 ();
	// Clearing the whole array first supplies the terminating zero, because the copy below adds
	// none.
	std::memset (style.name, 0, sizeof (style.name));
	// Copies at most one unit less than the array holds, so the last one stays zero; a longer name
	// is cut. The count is in UTF-16 units and has to be multiplied to get bytes.
	std::memcpy (style.name, units.data (), std::min (units.size (), std::size (style.name) - 1) * sizeof (GS::uchar_t));
}

API_3DStyle Style3DNew (const char* name, API_3DModelTypeID model, bool monochrome, API_ShadingContoursID contours, bool hatching)
{
	// Fields not set below, such as shadowElevation, backgroundAsInRendering and
	// show3DHotSpotsOnly, stay zero or false through this initialisation.
	API_3DStyle style {};
	Style3DSetName (style, name);
	style.engineId = 1;
	style.model3D = model;
	style.transparency = true;
	style.monochromeEnabled = monochrome;
	style.monochromeSurfaceColor = { 1.0, 1.0, 1.0 };
	style.monochromeContourColor = { 0.0, 0.0, 0.0 };
	style.chainBackgroundColors = true;
	style.bkgSkyColor = { 0.8, 0.9, 1.0 };
	style.backGroundRGB = { 1.0, 1.0, 1.0 };
	style.shadingContours = contours;
	style.vectorialSunShadow = API_VectorShadowOff;
	style.vectorialHatching = hatching;
	style.contourThickness = 1;
	style.silhouetteThickness = 2;
	style.vectorialHatchingThickness = 1;
	style.shadowContourThickness = 1;
	style.castShadowPercent = 50;
	style.shadingPercent = 50;
	return style;
}

void ApplyStyles3DDefaults (ProjectState& project)
{
	// The order matters: the first style listed becomes the current one in the next statement.
	project.styles3D = { Style3DNew ("Shaded", API_ShadingModel, false, API_ShadingContoursDraft, false),
						 Style3DNew ("Hidden Line", API_HiddenLineModel, true, API_ShadingContoursBest, true) };
	// Taken through NameOf so that it has the lower-case form the lookups expect, here "shaded".
	project.current3DStyle = Style3DKeys::NameOf (project.styles3D.front ());
}

void ApplyStyles3DSessionDefaults (Session& session)
{
	ApplyStyles3DDefaults (session.project);
}

bool Style3DHasKnownSettings (const API_3DStyle& style)
{
	// Compares each setting with the first and last value of its kind, so a value added to one of
	// these kinds beyond those ends must be added here and to the name tables below.
	return style.model3D >= API_BlockModel && style.model3D <= API_ShadingModel && style.shadingContours >= API_ShadingContoursOff &&
		   style.shadingContours <= API_ShadingContoursBest && style.vectorialSunShadow >= API_VectorShadowOff &&
		   style.vectorialSunShadow <= API_VectorShadowMultiLevel;
}

// ---- the project file -----------------------------------------------------------------------

const FileName<API_3DModelTypeID> Style3DModelNames[] = {
	{ API_BlockModel, "Block" }, { API_WireframeModel, "Wireframe" }, { API_HiddenLineModel, "HiddenLine" }, { API_ShadingModel, "Shading" }
};
// Used in both directions, by FileNameOf when saving and by FileIdOf when loading. Changing a text
// here changes the file format.
const FileName<API_ShadingContoursID> Style3DContourNames[] = {
	{ API_ShadingContoursOff, "Off" }, { API_ShadingContoursDraft, "Draft" }, { API_ShadingContoursBest, "Best" }
};
const FileName<API_VectorShadowID> Style3DShadowNames[] = {
	{ API_VectorShadowOff, "Off" }, { API_VectorShadowOneLevel, "OneLevel" }, { API_VectorShadowMultiLevel, "MultiLevel" }
};

Json Style3DColorJson (const API_RGBColor& color)
{
	// Style3DReadColor looks for the same three keys, so the two have to change together.
	return { { "red", color.f_red }, { "green", color.f_green }, { "blue", color.f_blue } };
}

API_RGBColor Style3DReadColor (const Json& object, const std::string& where)
{
	return { ReadNumber (Member (object, "red", where), where + ".red"), ReadNumber (Member (object, "green", where), where + ".green"),
			 ReadNumber (Member (object, "blue", where), where + ".blue") };
}

// One table of the record's members, so that saving and loading name the same keys.
template <typename Style, typename Visitor>
void Style3DForEachMember (Style& style, Visitor&& visit)
{
	// Style is deduced as const when saving and as non-const when loading, which lets one list
	// serve both visitors. The name and the three settings with name tables are missing because
	// they need converting; Style3DToJson and LoadStyles3D handle them one by one.
	visit.Integer ("engineId", style.engineId);
	visit.Bool ("transparency", style.transparency);
	visit.Bool ("monochromeEnabled", style.monochromeEnabled);
	visit.Color ("monochromeSurfaceColor", style.monochromeSurfaceColor);
	visit.Color ("monochromeContourColor", style.monochromeContourColor);
	visit.Bool ("backgroundAsInRendering", style.backgroundAsInRendering);
	visit.Bool ("chainBackgroundColors", style.chainBackgroundColors);
	// The file key need not match the field's name, as here and in the next line; the key is what
	// saved files depend on.
	visit.Color ("backgroundSkyColor", style.bkgSkyColor);
	visit.Color ("backgroundColor", style.backGroundRGB);
	visit.Bool ("vectorialHatching", style.vectorialHatching);
	visit.Integer ("contourThickness", style.contourThickness);
	visit.Integer ("silhouetteThickness", style.silhouetteThickness);
	visit.Integer ("vectorialHatchingThickness", style.vectorialHatchingThickness);
	visit.Integer ("shadowContourThickness", style.shadowContourThickness);
	visit.Integer ("castShadowPercent", style.castShadowPercent);
	visit.Integer ("shadingPercent", style.shadingPercent);
	visit.Number ("shadowElevation", style.shadowElevation);
	visit.Bool ("show3DHotSpotsOnly", style.show3DHotSpotsOnly);
}

// Holds only a reference, so the object it fills must outlive it. It is used as a temporary during
// a single Style3DForEachMember call.
struct Style3DWriter {
	Json& json;
	// A template because the integer fields need not share one type; the reader's counterpart
	// passes the deduced type on to ReadIntegerValue.
	template <typename T>
	void Integer (const char* key, const T& value) { json[key] = value; }
	void Bool (const char* key, bool value) { json[key] = value; }
	void Number (const char* key, double value) { json[key] = value; }
	void Color (const char* key, const API_RGBColor& color) { json[key] = Style3DColorJson (color); }
};

// The counterpart of Style3DWriter, with the same method names and parameter order, as
// Style3DForEachMember requires of a visitor. Here the second parameter is a reference to the
// field, which is filled in.
struct Style3DReader {
	const Json& json;
	const std::string& where;
	template <typename T>
	void Integer (const char* key, T& value) { value = ReadIntegerValue<T> (Member (json, key, where), where + "." + key); }
	void Bool (const char* key, bool& value)
	{
		// The path in the error joins the style's place in the file and the key.
		const Json& member = Member (json, key, where);
		if (!member.is_boolean ())
			throw std::runtime_error (where + "." + key + ": expected true or false");
		value = member.get<bool> ();
	}
	void Number (const char* key, double& value) { value = ReadNumber (Member (json, key, where), where + "." + key); }
	void Color (const char* key, API_RGBColor& color) { color = Style3DReadColor (Member (json, key, where), where + "." + key); }
};

// The style as the project file keeps it; also the key under which the changing calls are logged.
Json Style3DToJson (const API_3DStyle& style)
{
	Json item = { { "name", Units (style.name, std::size (style.name)) },
				  { "model3D", FileNameOf (Style3DModelNames, style.model3D) },
				  { "shadingContours", FileNameOf (Style3DContourNames, style.shadingContours) },
				  { "vectorialSunShadow", FileNameOf (Style3DShadowNames, style.vectorialSunShadow) } };
	// The writer refers to item, so these members join the four already in it.
	Style3DForEachMember (style, Style3DWriter { item });
	return item;
}

void SaveStyles3D (const ProjectState& project, short, Json& file)
{
	Json styles = Json::array ();
	std::string current;
	for (const API_3DStyle& style : project.styles3D) {
		Json item = Style3DToJson (style);
		// Finds the current style by its lower-case key but saves its name as displayed: "Hidden
		// Line", not "hidden line". The name has to be read here, before item is moved into the
		// list.
		if (Style3DKeys::NameOf (style) == project.current3DStyle)
			current = item["name"].get<std::string> ();
		styles.push_back (std::move (item));
	}
	file["styles3D"] = { { "current", current }, { "styles", std::move (styles) } };
}

// A file without styles (one written before they were kept) opens with a new project's.
void LoadStyles3D (const Json& file, ProjectState& project, short&)
{
	if (!file.contains ("styles3D")) {
		ApplyStyles3DDefaults (project);
		return;
	}
	const Json& json = file["styles3D"];
	// The styles are collected here and moved into the project only after every check has passed,
	// so a file that fails leaves the project's styles alone.
	IndexedList<API_3DStyle, Style3DKeys> styles;
	ForEachListed (json, "styles", [&] (const Json& item, const std::string& listed) {
		const std::string where = "styles3D." + listed;
		API_3DStyle style {};
		const std::string name = ReadText (Member (item, "name", where), where + ".name");
		// One unit is kept for the terminating zero. Without this test Style3DSetName would
		// silently cut a long name, and two names that differ only after the cut would become the
		// same.
		if (name.empty () || GS::UniString (name).GetLength () > std::size (style.name) - 1)
			throw std::runtime_error (where + ".name: expected a name of 1 to 255 characters");
		Style3DSetName (style, name.c_str ());
		// Compares lower-case keys, so a file listing both "Shaded" and "shaded" is refused.
		if (styles.FindByName (Style3DKeys::NameOf (style)) != nullptr)
			throw std::runtime_error (where + ".name: \"" + name + "\" names two styles");
		style.model3D = FileIdOf (Style3DModelNames, Member (item, "model3D", where), where + ".model3D");
		style.shadingContours = FileIdOf (Style3DContourNames, Member (item, "shadingContours", where), where + ".shadingContours");
		style.vectorialSunShadow = FileIdOf (Style3DShadowNames, Member (item, "vectorialSunShadow", where), where + ".vectorialSunShadow");
		Style3DForEachMember (style, Style3DReader { item, where });
		styles.push_back (style);
	});
	// Lower-cased in the same way as NameOf does it; otherwise "Hidden Line" would not match the
	// key "hidden line".
	const std::string current = GS::UniString (ReadText (Member (json, "current", "styles3D"), "styles3D.current")).ToLowerCase ().ToUTF8 ();
	if (styles.FindByName (current) == nullptr)
		throw std::runtime_error ("styles3D.current: names none of the styles");
	project.styles3D = std::move (styles);
	project.current3DStyle = current;
}

void CheckStyles3D (const ProjectState& project, std::vector<std::string>& broken)
{
	if (!project.styles3D.IndexAgrees ())
		broken.push_back ("styles3D: the name index disagrees with the styles");
	// Duplicates are looked for in the styles themselves and not through the list's name index,
	// because that index is one of the things being checked.
	std::set<std::string> names;
	for (const API_3DStyle& style : project.styles3D) {
		const std::string name = Style3DKeys::NameOf (style);
		if (name.empty ())
			broken.push_back ("styles3D: a style has no name");
		else if (!names.insert (name).second)
			broken.push_back ("styles3D: two styles are named \"" + name + "\"");
		if (!Style3DHasKnownSettings (style))
			broken.push_back ("styles3D: \"" + name + "\" has a model type, contour or shadow setting that is none");
	}
	// A closed project holds no styles at all, and so no current one.
	if ((!project.styles3D.empty () || !project.current3DStyle.empty ()) && project.styles3D.FindByName (project.current3DStyle) == nullptr)
		broken.push_back ("styles3D: the current style \"" + project.current3DStyle + "\" is none of the styles");
}

GSErrCode Style3DRequireProject (const Session& session)
{
	return session.projectOpen ? NoError : APIERR_NOPLAN;
}

std::string Style3DNameKey (const API_3DStyle* style)
{
	// A null pointer gets a key of its own, since the key is made before the call has tested its
	// argument.
	return style != nullptr ? Units (style->name, std::size (style->name)) : "-";
}

std::string Style3DRecordKey (const API_3DStyle* style)
{
	// The whole record as JSON text, so two calls that differ in a single saved setting have
	// different keys.
	return style != nullptr ? Style3DToJson (*style).dump () : "-";
}

// What a new or changed style must be: the checks both changing calls share.
GSErrCode Style3DCheckChange (const Session& session, const API_3DStyle* style)
{
	// This test must stay first, because the later ones read through the pointer. The order also
	// decides the error: with no project open the answer is APIERR_NOPLAN, even outside an
	// undoable step. Both callers already hold the session's lock.
	if (style == nullptr)
		return APIERR_BADPARS;
	if (GSErrCode err = Style3DRequireProject (session))
		return err;
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (Style3DKeys::NameOf (*style).empty ())
		return APIERR_BADNAME;
	return Style3DHasKnownSettings (*style) ? NoError : APIERR_BADPARS;
}

}

// After the elements and views, before the other records of the 3D window.
const DomainRegistration Styles3DDomain ({ "styles3D", 905, ApplyStyles3DSessionDefaults, nullptr, SaveStyles3D, LoadStyles3D, nullptr,
										   nullptr, CheckStyles3D });

}

using namespace acstub::model;

GSErrCode ACAPI_View_Get3DStyle (API_3DStyle* style)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_View_Get3DStyle", [&] { return Style3DNameKey (style); }))
		return err;
	if (style == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = Style3DRequireProject (session))
		return err;
	// The caller's record is also the question: its name chooses the style, and an empty name asks
	// for the current one. Asked for "SHADED", the call returns the record stored as "Shaded",
	// with the stored letter case.
	std::string name = Style3DKeys::NameOf (*style);
	if (name.empty ())
		name = session.project.current3DStyle;
	// Points into the project's list, so the record has to be copied out while the lock is held.
	const API_3DStyle* found = session.project.styles3D.FindByName (name);
	if (found == nullptr)
		return APIERR_BADNAME;
	*style = *found;
	return NoError;
}

GSErrCode ACAPI_View_Create3DStyle (const API_3DStyle* style)
{
	bool takesEffect = true;
	if (GSErrCode err = acstub::Call ("ACAPI_View_Create3DStyle", Style3DRecordKey (style), takesEffect))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = Style3DCheckChange (session, style))
		return err;
	// Letter case does not make a new name: "shaded" is refused while "Shaded" exists.
	if (session.project.styles3D.FindByName (Style3DKeys::NameOf (*style)) != nullptr)
		return APIERR_NAMEALREADYUSED;
	// Appending keeps the creation order. The new style does not become the current one.
	if (takesEffect)
		session.project.styles3D.push_back (*style);
	return NoError;
}

GSErrCode ACAPI_View_Change3DStyle (const API_3DStyle* style)
{
	bool takesEffect = true;
	if (GSErrCode err = acstub::Call ("ACAPI_View_Change3DStyle", Style3DRecordKey (style), takesEffect))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = Style3DCheckChange (session, style))
		return err;
	IndexedList<API_3DStyle, Style3DKeys>& styles = session.project.styles3D;
	const API_3DStyle* found = styles.FindByName (Style3DKeys::NameOf (*style));
	if (found == nullptr)
		return APIERR_BADNAME;
	// When takesEffect is false, the checks above have still decided the result and only the
	// change is left out.
	if (takesEffect) {
		// The stored name keeps its letter case: the record only chose the style.
		API_3DStyle changed = *style;
		// Because the name stays the same, so does the key the style is found by, and
		// current3DStyle remains valid if this is the current style.
		std::memcpy (changed.name, found->name, sizeof (changed.name));
		// The distance from the first element is the index: the second style gives 1. The list
		// cannot be empty here, since found points into it.
		styles.Replace (static_cast<size_t> (found - &styles[0]), changed);
	}
	return NoError;
}
