// The project's dimension standards and its export tolerance. A new project has three standards,
// each with a guid of its own; the project file keeps them under "dimensionStandards" (codes as
// numbers, as the records hold them) and the tolerance under "exportTolerance".
#include "ACAPI/APIDimensionStandards.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Core/DomainHooks.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <cstring>
#include <unordered_set>

namespace acstub::model {

namespace {

// Two places rest on this value: saving leaves the tolerance out of the file when it equals this,
// and loading puts this in when the key is absent. Changing it therefore also changes what files
// without the key mean.
constexpr double DimStandDefaultTolerance = 0.001;

API_LengthDimFormat DimStandLength (API_LengthTypeID unit, short decimals, short roundInch = 1,
									API_ExtraAccuracyID extraAccuracy = API_NoExtraAccuracy)
{
	API_LengthDimFormat format;
	format.lengthUnit = unit;
	format.decimals = decimals;
	format.roundInch = roundInch;
	format.extraAccuracy = extraAccuracy;
	format.showZeroWhole = true;
	format.showZeroInch = 1;
	return format;
}

// Three length formats fill six fields: linear also serves radial, level also elevation, and
// opening both doorWindow and parapet. For "Metric", metres with 3 decimals thus land in level and
// elevation alike. Angles and areas get 2 decimals whatever the standard.
DimensionStandardData DimStandStandard (const char* name, API_LengthDimFormat linear, API_AngleTypeID angleUnit,
										API_LengthDimFormat level, API_LengthDimFormat opening, API_AreaTypeID areaUnit)
{
	DimensionStandardData standard;
	standard.name = name;
	API_DimensionStandardsType& formats = standard.formats;
	formats.linear = formats.radial = linear;
	formats.level = formats.elevation = level;
	formats.doorWindow = formats.parapet = opening;
	formats.angle.angleUnit = angleUnit;
	formats.angle.decimals = 2;
	formats.area.areaUnit = areaUnit;
	formats.area.decimals = 2;
	return standard;
}

std::vector<DimensionStandardData> DimStandNewProjectStandards ()
{
	// The order counts twice: the template guids are dealt out by position, and the API's index is
	// the position plus one, so "Metric" is 1 and "Imperial" is 3.
	return {
		DimStandStandard ("Metric", DimStandLength (API_Millimeter, 0), API_DecimalDegree, DimStandLength (API_Meter, 3),
						  DimStandLength (API_Centimeter, 0), API_SqMeter),
		DimStandStandard ("Metric Detail", DimStandLength (API_Millimeter, 1, 1, API_ExtraAccuracy25), API_DecimalDegree,
						  DimStandLength (API_Millimeter, 0), DimStandLength (API_Millimeter, 0), API_SqMeter),
		DimStandStandard ("Imperial", DimStandLength (API_FootFracInch, 0, 16), API_DegreeMinSec, DimStandLength (API_FootFracInch, 0, 16),
						  DimStandLength (API_FracInch, 0, 8), API_SqFoot),
	};
}

void ApplyDimStandDefaults (Session& session)
{
	session.project.dimensionStandards = DimStandNewProjectStandards ();
	// A new project's standards come from its template, guids and all: the same in every new
	// project, and taking none from the generator that hands out the guids of what is made.
	static const char* const templateGuids[] = { "6D1E4C20-5A31-4B7E-9C02-3F5D8A9B0E11", "6D1E4C20-5A31-4B7E-9C02-3F5D8A9B0E12",
												 "6D1E4C20-5A31-4B7E-9C02-3F5D8A9B0E13" };
	std::vector<DimensionStandardData>& standards = session.project.dimensionStandards;
	// The loop stops at the shorter of the two lists, so a standard added to the new project needs
	// a guid added here at the same position. Reordering the standards alone would hand their
	// guids to one another.
	for (size_t i = 0; i < standards.size () && i < std::size (templateGuids); ++i)
		standards[i].guid = APIGuidFromString (templateGuids[i]);
	session.project.exportTolerance = DimStandDefaultTolerance;
}

// ---- the project file -----------------------------------------------------------------------

Json DimStandLengthJson (const API_LengthDimFormat& format)
{
	// Enumerators are written as plain numbers and cast back by DimStandReadLength, so renumbering
	// one would change what existing files mean. The keys here must match the ones read there.
	return { { "unit", static_cast<Int32> (format.lengthUnit) }, { "decimals", format.decimals }, { "roundInch", format.roundInch },
			 { "extraAccuracy", static_cast<Int32> (format.extraAccuracy) }, { "showZeroWhole", format.showZeroWhole },
			 { "showZeroInch", format.showZeroInch }, { "hideZeroDecimals", format.hideZeroDecimals } };
}

API_LengthDimFormat DimStandReadLength (const Json& json, const std::string& where)
{
	API_LengthDimFormat format;
	format.lengthUnit = static_cast<API_LengthTypeID> (ReadIntegerValue<Int32> (Member (json, "unit", where), where + ".unit"));
	format.decimals = ReadIntegerValue<short> (Member (json, "decimals", where), where + ".decimals");
	format.roundInch = ReadIntegerValue<short> (Member (json, "roundInch", where), where + ".roundInch");
	format.extraAccuracy = static_cast<API_ExtraAccuracyID> (ReadIntegerValue<Int32> (Member (json, "extraAccuracy", where), where + ".extraAccuracy"));
	// The two boolean flags may be missing and then read as false, while the other fields go
	// through Member and a checked integer read.
	format.showZeroWhole = json.value ("showZeroWhole", false);
	format.showZeroInch = ReadIntegerValue<short> (Member (json, "showZeroInch", where), where + ".showZeroInch");
	format.hideZeroDecimals = json.value ("hideZeroDecimals", false);
	return format;
}

// Saving and loading both walk the length formats through here, which keeps their keys the same on
// both sides. The visitor gets a reference to the field itself, so the loader can assign through
// it.
template <typename Visit>
void DimStandForEachLength (API_DimensionStandardsType& formats, Visit&& visit)
{
	visit ("linear", formats.linear);
	visit ("radial", formats.radial);
	visit ("level", formats.level);
	visit ("elevation", formats.elevation);
	visit ("doorWindow", formats.doorWindow);
	visit ("parapet", formats.parapet);
}

void SaveDimensionStandards (const ProjectState& project, short, Json& file)
{
	// With no standards the key is not written at all, rather than written as an empty array.
	if (!project.dimensionStandards.empty ()) {
		Json& list = file["dimensionStandards"] = Json::array ();
		for (const DimensionStandardData& standard : project.dimensionStandards) {
			// A copy, because DimStandForEachLength takes its formats by non-const reference and
			// the project is const here.
			API_DimensionStandardsType formats = standard.formats;
			Json item = { { "name", standard.name.ToUTF8 () }, { "guid", GuidText (standard.guid) } };
			DimStandForEachLength (formats, [&] (const char* key, const API_LengthDimFormat& format) { item[key] = DimStandLengthJson (format); });
			item["angle"] = { { "unit", static_cast<Int32> (formats.angle.angleUnit) }, { "decimals", formats.angle.decimals },
							  { "accuracy", formats.angleAccuracy }, { "hideZeroDecimals", formats.angle.hideZeroDecimals } };
			item["area"] = { { "unit", static_cast<Int32> (formats.area.areaUnit) }, { "decimals", formats.area.decimals },
							 { "hideZeroDecimals", formats.area.hideZeroDecimals } };
			list.push_back (std::move (item));
		}
	}
	// The exact comparison is enough: an untouched tolerance is the very same double as the
	// constant, and anything else, however close, is written out.
	if (project.exportTolerance != DimStandDefaultTolerance)
		file["exportTolerance"] = project.exportTolerance;
}

void LoadDimensionStandards (const Json& file, ProjectState& project, short&)
{
	// Standards are gathered here and moved into the project only after the whole list has been
	// read, so an item that throws leaves the project's former list in place.
	std::vector<DimensionStandardData> standards;
	std::unordered_set<API_Guid> guids;
	ForEachListed (file, "dimensionStandards", [&] (const Json& item, const std::string& where) {
		DimensionStandardData standard;
		standard.name = GS::UniString (ReadText (Member (item, "name", where), where + ".name"));
		// A file from before standards had guids gets new ones.
		if (item.contains ("guid")) {
			standard.guid = ReadGuid (item["guid"], where + ".guid");
			// The insert does two jobs: it records the guid and, by failing, shows that an earlier
			// item already holds it. A null guid is turned down before it gets into the set.
			if (IsNullGuid (standard.guid) || !guids.insert (standard.guid).second)
				throw std::runtime_error (where + ".guid: null or held by another standard");
		} else {
			// The standards read so far are not in the project yet, so asking the project alone
			// would miss them. The set covers those, and a new guid is drawn until neither holds
			// it.
			do
				standard.guid = NewGuid ();
			while (IsGuidInUse (project, standard.guid) || !guids.insert (standard.guid).second);
		}
		API_DimensionStandardsType& formats = standard.formats;
		DimStandForEachLength (formats, [&] (const char* key, API_LengthDimFormat& format) {
			format = DimStandReadLength (Member (item, key, where), where + "." + key);
		});
		const std::string angleAt = where + ".angle";
		const Json& angle = Member (item, "angle", where);
		formats.angle.angleUnit = static_cast<API_AngleTypeID> (ReadIntegerValue<Int32> (Member (angle, "unit", angleAt), angleAt + ".unit"));
		formats.angle.decimals = ReadIntegerValue<short> (Member (angle, "decimals", angleAt), angleAt + ".decimals");
		formats.angleAccuracy = ReadIntegerValue<short> (Member (angle, "accuracy", angleAt), angleAt + ".accuracy");
		formats.angle.hideZeroDecimals = angle.value ("hideZeroDecimals", false);
		const std::string areaAt = where + ".area";
		const Json& area = Member (item, "area", where);
		formats.area.areaUnit = static_cast<API_AreaTypeID> (ReadIntegerValue<Int32> (Member (area, "unit", areaAt), areaAt + ".unit"));
		formats.area.decimals = ReadIntegerValue<short> (Member (area, "decimals", areaAt), areaAt + ".decimals");
		formats.area.hideZeroDecimals = area.value ("hideZeroDecimals", false);
		standards.push_back (std::move (standard));
	});
	project.dimensionStandards = std::move (standards);
	project.exportTolerance = file.contains ("exportTolerance") ? ReadNumber (file["exportTolerance"], "exportTolerance") : DimStandDefaultTolerance;
	// Written as a negation so that NaN is refused along with zero and negative numbers; a test
	// for "<= 0.0" would let NaN through.
	if (!(project.exportTolerance > 0.0))
		throw std::runtime_error ("exportTolerance: expected a positive number");
}

bool HoldsDimensionStandardGuid (const ProjectState& project, const API_Guid& guid)
{
	for (const DimensionStandardData& standard : project.dimensionStandards)
		if (standard.guid == guid)
			return true;
	return false;
}

// Every standard has a guid of its own.
void CheckDimensionStandards (const ProjectState& project, std::vector<std::string>& broken)
{
	// The first holder of a guid passes and each later one is reported. Standards with guids A,
	// null, A give two messages: the second has no guid, the third shares A.
	std::unordered_set<API_Guid> guids;
	for (const DimensionStandardData& standard : project.dimensionStandards) {
		if (IsNullGuid (standard.guid))
			broken.push_back ("the dimension standard \"" + standard.name.ToUTF8 () + "\" has no guid");
		else if (!guids.insert (standard.guid).second)
			broken.push_back ("the dimension standard \"" + standard.name.ToUTF8 () + "\" shares its guid " + GuidText (standard.guid));
	}
}

// The hooks are told apart by their position in this list, so the nullptr entries have to stay
// where they are for the functions after them to land in the right slots.
const DomainRegistration DimensionStandardsDomain ({ "dimensionStandards", 880, ApplyDimStandDefaults, nullptr, SaveDimensionStandards,
													 LoadDimensionStandards, HoldsDimensionStandardGuid, nullptr, CheckDimensionStandards });

// Each caller takes session.mutex first, so this check and the read of the project that follows it
// fall under one lock.
GSErrCode DimStandRequireProject (const Session& session)
{
	return session.projectOpen ? NoError : APIERR_NOPLAN;
}

// The fixed field's text, read only as far as the field goes.
GS::UniString DimStandFieldName (const char (&field)[256])
{
	// The parameter is a reference to the array, so sizeof gives 256, not the size of a pointer. A
	// field with no zero in it yields all 256 bytes.
	return GS::UniString (std::string (field, strnlen (field, sizeof (field))));
}

// Copies the name into the fixed field, cut on a character boundary to leave room for the zero.
void DimStandCopyToField (const GS::UniString& name, char (&field)[256])
{
	const std::string text = name.ToUTF8 ();
	size_t length = std::min (text.size (), sizeof (field) - 1);
	// UTF-8 continuation bytes have the top bits 10, so while the first byte left out is one, the
	// cut moves back. Take a 256-byte name ending in a two-byte character: length starts at 255,
	// text[255] is a continuation byte, and the cut settles at 254, dropping the character whole.
	// A name that fits is never shortened.
	while (length > 0 && length < text.size () && (static_cast<unsigned char> (text[length]) & 0xC0) == 0x80)
		--length;
	// Clearing the whole field first supplies the closing zero and wipes what is left of a longer
	// earlier name.
	std::memset (field, 0, sizeof (field));
	std::memcpy (field, text.data (), length);
}

}

}

using namespace acstub::model;

GSErrCode ACAPI_Navigator_DimStand_GetNum (Int32* count)
{
	// This comes before the argument check, so a call with a null pointer passes through it too,
	// and an error returned here takes precedence over APIERR_BADPARS.
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_DimStand_GetNum"))
		return err;
	if (count == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = DimStandRequireProject (session))
		return err;
	*count = static_cast<Int32> (session.project.dimensionStandards.size ());
	return NoError;
}

GSErrCode ACAPI_Navigator_DimStand_Get (API_DimensionStandardsType* standard)
{
	// The key is built before the null check below, hence the pointer test of its own.
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_DimStand_Get", standard != nullptr ? std::to_string (standard->index) : ""))
		return err;
	if (standard == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = DimStandRequireProject (session))
		return err;
	const std::vector<DimensionStandardData>& standards = session.project.dimensionStandards;
	// Indices run from 1: with three standards, 1 to 3 pass while 0 and 4 give APIERR_BADINDEX.
	// Zero needs the first test, as it would pass the second and then read before the start of the
	// list.
	if (standard->index < 1 || static_cast<size_t> (standard->index) > standards.size ())
		return APIERR_BADINDEX;
	const DimensionStandardData& found = standards[standard->index - 1];
	// Assigning the stored formats overwrites the whole record, including the index and the
	// caller's name pointer. Both are kept aside and put back; otherwise the name could not be
	// delivered to the caller's string.
	const Int32 index = standard->index;
	GS::UniString* name = standard->name;
	*standard = found.formats;
	standard->index = index;
	standard->name = name;
	if (name != nullptr)
		*name = found.name;
	return NoError;
}

GSErrCode ACAPI_ProjectSetting_GetExportTolerance (double& arcTolerance)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProjectSetting_GetExportTolerance"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = DimStandRequireProject (session))
		return err;
	// Written only on success, so the caller's variable keeps its value when an error is returned.
	arcTolerance = session.project.exportTolerance;
	return NoError;
}

GSErrCode ACAPI_Navigator_DimStand_Search (API_DimensionStandards_Head* head)
{
	// The key: the name searched for, the Unicode one when given.
	const auto searched = [&] {
		// This runs for the call's key before head has been checked, so it has to cope with null
		// itself. A uniName that is present but empty falls back to the fixed field.
		if (head == nullptr)
			return GS::UniString ();
		return head->uniName != nullptr && !head->uniName->IsEmpty () ? *head->uniName : DimStandFieldName (head->name);
	};
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Navigator_DimStand_Search", [&] { return searched ().ToUTF8 (); }))
		return err;
	if (head == nullptr)
		return APIERR_BADPARS;
	// Taken as a copy, since a match overwrites both of the fields it may have come from.
	const GS::UniString name = searched ();
	if (name.IsEmpty ())
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = DimStandRequireProject (session))
		return err;
	const std::vector<DimensionStandardData>& standards = session.project.dimensionStandards;
	for (size_t i = 0; i < standards.size (); ++i) {
		// Case is ignored and the first match wins: "imperial" finds "Imperial" in a new project,
		// giving index 3 and the stored spelling. Loading does not require names to differ, so a
		// later standard with the same name is not reached.
		if (!standards[i].name.IsEqual (name, GS::CaseInsensitive))
			continue;
		// The position plus one, which is the index ACAPI_Navigator_DimStand_Get takes.
		head->index = static_cast<Int32> (i + 1);
		head->guid = standards[i].guid;
		if (head->uniName != nullptr)
			*head->uniName = standards[i].name;
		// The fixed field is filled even when uniName is given. A name over 255 bytes is cut here
		// but complete in uniName.
		DimStandCopyToField (standards[i].name, head->name);
		return NoError;
	}
	// Nothing in head has been changed when no name matches.
	return APIERR_BADNAME;
}

