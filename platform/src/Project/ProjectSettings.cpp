// Where the project lies (its geo location and survey point), its Project Notes and the last 3D
// default level of each element type. All belong to the project: saved in its file, changed only
// inside an undoable step and undone with it.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProjectSettings.hpp"
#include "Core/DomainHooks.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace acstub::model {

namespace {

// Keeps the project's location, survey point, notes and 3D default levels in one record that the
// project holds by shared pointer, where a null pointer stands for the defaults. Reads go through
// ProjectSettingsOf, which hides the null case, and changes go through ChangeProjectSettings,
// which replaces the record by an edited copy. The calls take the session's lock, test access with
// ProjectSettingsAccess and check their input before they change anything. Saving writes nothing
// for a null pointer, and loading builds a complete new record before the project gets it.
const ProjectSettingsData& ProjectSettingsDefaults ()
{
	// Built on first use and then shared by every project that has no record of its own, which is
	// why it is handed out only as const.
	static const ProjectSettingsData defaults;
	return defaults;
}

// The reference points into the project's current record, so it must not be used after
// ChangeProjectSettings has replaced that record.
const ProjectSettingsData& ProjectSettingsOf (const ProjectState& project)
{
	return project.settings != nullptr ? *project.settings : ProjectSettingsDefaults ();
}

// Reading needs an open project; changing also an undoable step.
GSErrCode ProjectSettingsAccess (const Session& session, bool changes)
{
	// An absent project is reported first, also for changes. The caller must already hold the
	// session's lock.
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	if (changes && !InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	return NoError;
}

// Copies the current record or the defaults, edits the copy and then swaps the pointer. Anyone
// still sharing the previous pointer keeps the old values, which editing in place would alter. If
// the change throws, the project keeps its old record.
template <typename Change>
void ChangeProjectSettings (ProjectState& project, Change&& change)
{
	auto changed = std::make_shared<ProjectSettingsData> (ProjectSettingsOf (project));
	change (*changed);
	project.settings = std::move (changed);
}

// Compares the numbers exactly, without a tolerance, so a coordinate that was rounded on its way
// through a caller counts as a different survey point.
bool SameSurveyPoint (const API_SurveyPointData& a, const API_SurveyPointData& b)
{
	const API_GeoReferenceData& x = a.geoReferenceData;
	const API_GeoReferenceData& y = b.geoReferenceData;
	return a.position.x == b.position.x && a.position.y == b.position.y && a.position.z == b.position.z &&
		   x.eastings == y.eastings && x.northings == y.northings && x.elevation == y.elevation && x.crsName == y.crsName &&
		   x.description == y.description && x.geodeticDatum == y.geodeticDatum && x.verticalDatum == y.verticalDatum &&
		   x.mapProjection == y.mapProjection && x.mapZone == y.mapZone && x.xAxisAbscissa == y.xAxisAbscissa &&
		   x.xAxisOrdinate == y.xAxisOrdinate && x.scale == y.scale;
}

// A place on the earth: longitude within -180..180 and latitude within -90..90 degrees.
bool IsPlaceOnEarth (const API_GeoPlace& place)
{
	// The range tests also refuse NaN, since comparisons with it are false. Altitude and north
	// have no range here, so they are tested for being finite. Both -180 and 180 are accepted as
	// longitude.
	return std::isfinite (place.altitude) && std::isfinite (place.north) && place.longitude >= -180.0 && place.longitude <= 180.0 &&
		   place.latitude >= -90.0 && place.latitude <= 90.0;
}

// Accepts the types after API_ZombieElemID up to and including API_OpeningID, so the test depends
// on the numeric order of the enumerators.
bool IsToolType (API_ElemTypeID type)
{
	return type > API_ZombieElemID && type <= API_OpeningID;
}

// ---- the project file -----------------------------------------------------------------------

// A text the field cannot hold whole, terminator included, makes the file unreadable rather than
// another text.
template <size_t N>
void CopyNoteText (char (&field)[N], const std::string& text, const std::string& where)
{
	// One byte is kept for the terminator: an 8-byte field takes a text of 7 bytes and refuses one
	// of 8. Bytes are counted, not characters, so accented letters in UTF-8 use up more than one.
	if (text.size () > N - 1)
		throw std::runtime_error (where + ": longer than " + std::to_string (N - 1) + " bytes");
	// A zero inside the text would end it early for whoever reads the field as a C string, and the
	// rest would be lost at the next save.
	if (text.find ('\0') != std::string::npos)
		throw std::runtime_error (where + ": holds the character U+0000");
	// Clearing the field first supplies the terminator, as the copy below brings none, and removes
	// what is left of a longer earlier text.
	std::memset (field, 0, N);
	std::memcpy (field, text.data (), text.size ());
}

// Saving, loading and the check in ACAPI_ProjectSetting_ChangeProjectNotes all use this list, so a
// note field missing here would be neither stored nor checked. The fields are passed as arrays,
// not pointers, which lets a visitor use sizeof on them.
template <typename Visit>
void ForEachNoteField (API_ProjectNoteInfo& notes, Visit&& visit)
{
	visit ("client", notes.client);
	visit ("projectName", notes.projectName);
	visit ("company", notes.company);
	visit ("street", notes.street);
	visit ("city", notes.city);
	visit ("country", notes.country);
	visit ("postalCode", notes.postalCode);
	visit ("architect", notes.architect);
	visit ("draftsmen", notes.draftsmen);
	visit ("projectStatus", notes.projectStatus);
	visit ("dateOfIssue", notes.dateOfIssue);
	visit ("keywords", notes.keywords);
	visit ("notes", notes.notes);
}

void SaveProjectSettings (const ProjectState& project, short, Json& file)
{
	// Without a record the file gets none of the three keys, and loading such a file leaves the
	// project's pointer alone.
	if (project.settings == nullptr)
		return;
	const ProjectSettingsData& settings = *project.settings;
	const API_GeoLocation& geo = settings.geoLocation;
	const API_GeoReferenceData& ref = geo.surveyPointData.geoReferenceData;
	file["geoLocation"] = {
		{ "longitude", geo.placeInfo.longitude }, { "latitude", geo.placeInfo.latitude },
		{ "altitude", geo.placeInfo.altitude }, { "north", geo.placeInfo.north },
		{ "surveyPoint", { { "x", geo.surveyPointData.position.x }, { "y", geo.surveyPointData.position.y }, { "z", geo.surveyPointData.position.z },
						   { "eastings", ref.eastings }, { "northings", ref.northings }, { "elevation", ref.elevation },
						   { "crsName", ref.crsName.ToUTF8 () }, { "description", ref.description.ToUTF8 () },
						   { "geodeticDatum", ref.geodeticDatum.ToUTF8 () }, { "verticalDatum", ref.verticalDatum.ToUTF8 () },
						   { "mapProjection", ref.mapProjection.ToUTF8 () }, { "mapZone", ref.mapZone.ToUTF8 () },
						   { "xAxisAbscissa", ref.xAxisAbscissa }, { "xAxisOrdinate", ref.xAxisOrdinate }, { "scale", ref.scale },
						   { "visible", settings.surveyPointVisible }, { "locked", settings.surveyPointLocked } } }
	};
	Json& notes = file["projectNotes"] = Json::object ();
	// A copy, because ForEachNoteField takes a non-const record. The length is bounded by the size
	// of the field, so a text without a terminator would not be read past its end.
	API_ProjectNoteInfo record = settings.notes;
	ForEachNoteField (record, [&] (const char* key, auto& field) { notes[key] = std::string (field, strnlen (field, sizeof (field))); });
	Json& levels = file["last3DDefaultLevels"] = Json::array ();
	// The map becomes a list of type and level pairs, with the type as its number.
	for (const auto& [type, level] : settings.last3DDefaultLevels)
		levels.push_back ({ { "type", type }, { "level", level } });
}

void LoadProjectSettings (const Json& file, ProjectState& project, short&)
{
	if (!file.contains ("geoLocation") && !file.contains ("projectNotes") && !file.contains ("last3DDefaultLevels"))
		return;
	// Starts from the default record, so what the file leaves out keeps its default value.
	auto settings = std::make_shared<ProjectSettingsData> ();
	if (file.contains ("geoLocation")) {
		const Json& geo = file["geoLocation"];
		// Sets the target only when the key is present, and names the full path if the value is no
		// number.
		const auto number = [] (const Json& object, const char* key, double& target, const std::string& where) {
			if (object.contains (key))
				target = ReadNumber (object[key], where + "." + key);
		};
		API_GeoPlace& place = settings->geoLocation.placeInfo;
		number (geo, "longitude", place.longitude, "geoLocation");
		number (geo, "latitude", place.latitude, "geoLocation");
		number (geo, "altitude", place.altitude, "geoLocation");
		number (geo, "north", place.north, "geoLocation");
		// Tested once all four values are in, by the same rule that
		// ACAPI_GeoLocation_SetGeoLocation applies, so a file cannot bring in a place the call
		// would refuse.
		if (!IsPlaceOnEarth (place))
			throw std::runtime_error ("geoLocation: longitude must be within -180..180 and latitude within -90..90");
		if (geo.contains ("surveyPoint")) {
			const Json& point = geo["surveyPoint"];
			const std::string where = "geoLocation.surveyPoint";
			API_SurveyPointData& data = settings->geoLocation.surveyPointData;
			API_GeoReferenceData& ref = data.geoReferenceData;
			number (point, "x", data.position.x, where);
			number (point, "y", data.position.y, where);
			number (point, "z", data.position.z, where);
			number (point, "eastings", ref.eastings, where);
			number (point, "northings", ref.northings, where);
			number (point, "elevation", ref.elevation, where);
			number (point, "xAxisAbscissa", ref.xAxisAbscissa, where);
			number (point, "xAxisOrdinate", ref.xAxisOrdinate, where);
			number (point, "scale", ref.scale, where);
			// The first pair is spelled out so that the type of the list can be deduced and the
			// others can be written as plain braces. Each holds a pointer to its text, so
			// assigning through it fills the record.
			for (auto [key, text] : { std::pair { "crsName", &ref.crsName }, { "description", &ref.description },
									  { "geodeticDatum", &ref.geodeticDatum }, { "verticalDatum", &ref.verticalDatum },
									  { "mapProjection", &ref.mapProjection }, { "mapZone", &ref.mapZone } })
				if (point.contains (key))
					*text = GS::UniString (ReadText (point[key], where + "." + key));
			// A flag that the survey point leaves out is read as false.
			settings->surveyPointVisible = point.value ("visible", false);
			settings->surveyPointLocked = point.value ("locked", false);
		}
	}
	if (file.contains ("projectNotes")) {
		const Json& notes = file["projectNotes"];
		// Visits every known field and asks the file for it, so unknown keys among the notes are
		// passed over. CopyNoteText refuses a text that does not fit.
		ForEachNoteField (settings->notes, [&] (const char* key, auto& field) {
			const std::string where = std::string ("projectNotes.") + key;
			if (notes.contains (key))
				CopyNoteText (field, ReadText (notes[key], where), where);
		});
	}
	ForEachListed (file, "last3DDefaultLevels", [&] (const Json& item, const std::string& where) {
		// If a type is listed twice, the later entry replaces the earlier one.
		settings->last3DDefaultLevels[ReadIntegerValue<Int32> (Member (item, "type", where), where + ".type")] =
			ReadNumber (Member (item, "level", where), where + ".level");
	});
	// Last step, so an error thrown above leaves the project with the settings it had.
	project.settings = std::move (settings);
}

// No function for defaults is registered, because a null pointer already stands for them.
const DomainRegistration ProjectSettingsDomain ({ "projectSettings", 860, nullptr, nullptr, SaveProjectSettings, LoadProjectSettings, nullptr, nullptr });

}

}

using namespace acstub::model;


GSErrCode ACAPI_GeoLocation_SetGeoLocation (API_GeoLocation* geoLocation)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GeoLocation_SetGeoLocation"))
		return err;
	if (geoLocation == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = ProjectSettingsAccess (session, true))
		return err;
	if (!IsPlaceOnEarth (geoLocation->placeInfo))
		return APIERR_BADPARS;
	// A locked survey point refuses only a different survey point. The place, altitude and north
	// can still change if the caller passes the stored survey point back unaltered, which it gets
	// from ACAPI_GeoLocation_GetGeoLocation.
	const ProjectSettingsData& current = ProjectSettingsOf (session.project);
	if (current.surveyPointLocked && !SameSurveyPoint (current.geoLocation.surveyPointData, geoLocation->surveyPointData))
		return APIERR_REFUSEDCMD;
	// Replaces place and survey point together; the visible and locked flags are separate members
	// and stay as they are.
	ChangeProjectSettings (session.project, [&] (ProjectSettingsData& settings) { settings.geoLocation = *geoLocation; });
	return NoError;
}

namespace {

// Every setting is read the same way: logged, refused without a project, copied out whole.
template <typename T>
GSErrCode ReadProjectSetting (const char* function, T* value, T ProjectSettingsData::* member)
{
	if (GSErrCode err = acstub::Call (function))
		return err;
	if (value == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Passing false asks only for an open project, so settings can be read outside an undoable
	// step.
	if (GSErrCode err = ProjectSettingsAccess (session, false))
		return err;
	*value = ProjectSettingsOf (session.project).*member;
	return NoError;
}

// Shared by the two flag setters, with the member pointer choosing the flag.
GSErrCode WriteSurveyPointFlag (const char* function, const bool* value, bool ProjectSettingsData::* flag)
{
	// The key is built before the null check, so a null pointer has to be handled here and gives
	// an empty key.
	if (GSErrCode err = acstub::Call (function, value != nullptr ? (*value ? "true" : "false") : ""))
		return err;
	if (value == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = ProjectSettingsAccess (session, true))
		return err;
	// The lock is not consulted: visibility may change while the point is locked, and the locked
	// flag has to stay changeable or it could not be cleared.
	ChangeProjectSettings (session.project, [&] (ProjectSettingsData& settings) { settings.*flag = *value; });
	return NoError;
}

}

GSErrCode ACAPI_GeoLocation_GetGeoLocation (API_GeoLocation* geoLocation)
{
	return ReadProjectSetting ("ACAPI_GeoLocation_GetGeoLocation", geoLocation, &ProjectSettingsData::geoLocation);
}

GSErrCode ACAPI_SurveyPoint_IsSurveyPointVisible (bool* visible)
{
	return ReadProjectSetting ("ACAPI_SurveyPoint_IsSurveyPointVisible", visible, &ProjectSettingsData::surveyPointVisible);
}

// Reads the flag that decides whether ACAPI_GeoLocation_SetGeoLocation accepts a different survey
// point.
GSErrCode ACAPI_SurveyPoint_IsSurveyPointLocked (bool* locked)
{
	return ReadProjectSetting ("ACAPI_SurveyPoint_IsSurveyPointLocked", locked, &ProjectSettingsData::surveyPointLocked);
}

// The pointer is only read from; the caller's value is not changed.
GSErrCode ACAPI_SurveyPoint_SetSurveyPointVisibility (bool* visible)
{
	return WriteSurveyPointFlag ("ACAPI_SurveyPoint_SetSurveyPointVisibility", visible, &ProjectSettingsData::surveyPointVisible);
}

GSErrCode ACAPI_SurveyPoint_SetSurveyPointLocked (bool* locked)
{
	return WriteSurveyPointFlag ("ACAPI_SurveyPoint_SetSurveyPointLocked", locked, &ProjectSettingsData::surveyPointLocked);
}

GSErrCode ACAPI_ProjectSetting_GetProjectNotes (API_ProjectNoteInfo* notes)
{
	return ReadProjectSetting ("ACAPI_ProjectSetting_GetProjectNotes", notes, &ProjectSettingsData::notes);
}

// Replaces all notes at once, so a caller changing one field starts from the notes it has read.
GSErrCode ACAPI_ProjectSetting_ChangeProjectNotes (API_ProjectNoteInfo* notes)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProjectSetting_ChangeProjectNotes"))
		return err;
	if (notes == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = ProjectSettingsAccess (session, true))
		return err;
	API_ProjectNoteInfo record = *notes;
	// A field without its terminating zero is no text: refused, never cut to another one.
	bool terminated = true;
	// The visitor cannot stop the walk, so the result is gathered over all fields, and one field
	// without a zero byte is enough to refuse the call.
	ForEachNoteField (record, [&] (const char*, auto& field) { terminated = terminated && std::memchr (field, '\0', sizeof (field)) != nullptr; });
	if (!terminated)
		return APIERR_BADPARS;
	ChangeProjectSettings (session.project, [&] (ProjectSettingsData& settings) { settings.notes = record; });
	return NoError;
}

GSErrCode ACAPI_ProjectSetting_GetLast3DDefLevels (const GS::Array<API_ElemType>& types, GS::Array<double>& levels)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProjectSetting_GetLast3DDefLevels", std::to_string (types.GetSize ())))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = ProjectSettingsAccess (session, false))
		return err;
	const ProjectSettingsData& settings = ProjectSettingsOf (session.project);
	// Collected apart from the output, so a bad type late in the list leaves the caller's levels
	// as they were. An empty list of types gives an empty list of levels.
	GS::Array<double> read;
	for (const API_ElemType& type : types) {
		if (!IsToolType (type.typeID))
			return APIERR_BADPARS;
		// Only the type id counts; the variation of the element type is ignored. A type without a
		// stored level reads as 0.0, so if only the second of two types was set, to 3.0, the
		// result is 0.0 and 3.0.
		const auto found = settings.last3DDefaultLevels.find (type.typeID);
		read.Push (found != settings.last3DDefaultLevels.end () ? found->second : 0.0);
	}
	levels = read;
	return NoError;
}

GSErrCode ACAPI_ProjectSetting_SetLast3DDefLevels (const GS::Array<API_ElemType>& types, const GS::Array<double>& levels)
{
	// The key: the type ids and levels in order, as Archicad was handed them.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ProjectSetting_SetLast3DDefLevels", [&] {
			// Types 1 and 2 without variation and levels 0.5 and 3 give "1/0 2/0 = 0.500000
			// 3.000000". The two lists are walked separately because their sizes have not been
			// compared yet.
			std::string key;
			for (UIndex i = 0; i < types.GetSize (); ++i)
				key += (i > 0 ? " " : "") + std::to_string (types[i].typeID) + "/" + std::to_string (types[i].variationID);
			key += " =";
			for (UIndex i = 0; i < levels.GetSize (); ++i)
				key += " " + std::to_string (levels[i]);
			return key;
		}))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = ProjectSettingsAccess (session, true))
		return err;
	// Has to come before the loop below, which uses one index for both lists.
	if (types.GetSize () != levels.GetSize ())
		return APIERR_BADPARS;
	// Every pair is checked before the first is stored, so the call sets all levels or none.
	for (UIndex i = 0; i < types.GetSize (); ++i)
		if (!IsToolType (types[i].typeID) || !std::isfinite (levels[i]))
			return APIERR_BADPARS;
	// One change covers the whole list, so the record is copied once. Variations of a type share
	// one level, and if a type occurs twice the last level stays.
	ChangeProjectSettings (session.project, [&] (ProjectSettingsData& settings) {
		for (UIndex i = 0; i < types.GetSize (); ++i)
			settings.last3DDefaultLevels[types[i].typeID] = levels[i];
	});
	return NoError;
}
