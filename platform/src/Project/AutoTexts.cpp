// The project's autotexts: the Project Info ones (values the user sets), custom ones
// ("autotext-<guid>", made and deleted by add-ons), and the layout, drawing and date ones, whose
// values follow what the current window shows and the clock. Set values and customs belong to
// the project: saved in its file, undone with their step, gone with a reset.
#include "Project/AutoTextStore.hpp"

#include "ACAPI/APIAutoTexts.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Core/DomainHooks.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <optional>
#include <ctime>

namespace acstub::model {

namespace {

// Keeps, lists and changes autotexts from three sources: a fixed table of Project Info keys, the
// project's own list of stored entries, and a table of functions that work out a value at each
// reading. The stored list holds custom autotexts and those Project Info values that are set, and
// the key's prefix tells the two apart. Reading tries the stored list first, then the two tables,
// while setting reaches only customs and Project Info keys. The public calls take the session lock
// before they touch the project, and the registered hooks save and load the same list.
constexpr const char* CustomAutoTextPrefix = "autotext-";

// Row order has meaning: it is the listing order and the rank by which set values are sorted into
// the project's list. Moving a row changes both.
const ProjectInfoAutoText ProjectInfoAutoTextRows[] = {
	{ "PROJECTNAME", "Project Name", "Project" },
	{ "PROJECTNUMBER", "Project Number", "Project" },
	{ "PROJECTSTATUS", "Project Status", "Project" },
	{ "KEYWORDS", "Keywords", "Project" },
	{ "NOTES", "Notes", "Project" },
	{ "SITENAME", "Site Name", "Site" },
	{ "SITEFULLADDRESS", "Site Full Address", "Site" },
	{ "SITECITY", "Site City", "Site" },
	{ "SITEPOSTCODE", "Site Postcode", "Site" },
	{ "SITECOUNTRY", "Site Country", "Site" },
	{ "BUILDINGNAME", "Building Name", "Building" },
	{ "BUILDINGID", "Building ID", "Building" },
	{ "CONTACTPERSON", "Contact Person", "Contact" },
	{ "CONTACTEMAIL", "Contact E-mail", "Contact" },
	{ "CAD_TECHNICIAN", "CAD Technician", "Contact" },
	{ "CLIENTNAME", "Client Name", "Client" },
	{ "CLIENTFULLADDRESS", "Client Full Address", "Client" },
	{ "CLIENTEMAIL", "Client E-mail", "Client" },
	{ "CLIENTPHONE", "Client Phone", "Client" },
};

// Autotexts whose value Archicad works out; none of them can be set.
struct DerivedAutoText {
	const char* key;
	const char* name;
	// A plain function pointer, so the table's lambdas cannot capture; what they need comes from
	// the session.
	GS::UniString (*value) (const Session& session);
};

// The field is picked by a function, so that name and reference share the one check that a layout
// is current. In other windows the text is empty, though the key is still known.
GS::UniString LayoutDatabaseText (const Session& session, const GS::uchar_t* (*field) (const API_DatabaseInfo&))
{
	const API_DatabaseInfo& database = CurrentDatabase (session);
	if (database.typeID != APIWind_LayoutID)
		return {};
	return GS::UniString (std::u16string (field (database)));
}

GS::UniString ClockText (const char* format)
{
	const std::time_t now = std::time (nullptr);
	std::tm local {};
	// Writes into the local struct, unlike std::localtime, whose result is shared storage that
	// another thread could overwrite.
	localtime_r (&now, &local);
	// Room for 31 characters and the terminator; the date takes 10 and the time 5. A longer format
	// needs a larger buffer.
	char text[32] = {};
	std::strftime (text, sizeof text, format, &local);
	return GS::UniString (text);
}

// The captureless inner lambdas choose the database field. The drawing rows give empty text in
// every window, so their keys read as empty rather than unknown.
const DerivedAutoText DerivedAutoTextRows[] = {
	{ "LAYOUTNAME", "Layout Name", [] (const Session& s) { return LayoutDatabaseText (s, [] (const API_DatabaseInfo& d) { return d.name; }); } },
	{ "LAYOUTID", "Layout ID", [] (const Session& s) { return LayoutDatabaseText (s, [] (const API_DatabaseInfo& d) { return d.ref; }); } },
	{ "DRAWINGNAME", "Drawing Name", [] (const Session&) { return GS::UniString (); } },
	{ "DRAWINGID", "Drawing ID", [] (const Session&) { return GS::UniString (); } },
	{ "DRAWINGSCALE", "Drawing Scale", [] (const Session&) { return GS::UniString (); } },
	{ "DATE", "Current Date", [] (const Session&) { return ClockText ("%Y-%m-%d"); } },
	{ "TIME", "Current Time", [] (const Session&) { return ClockText ("%H:%M"); } },
};

// The result points into the static table, so it stays valid and its distance from the first row
// can serve as a rank.
const ProjectInfoAutoText* FindProjectInfoRow (const GS::UniString& key)
{
	for (const ProjectInfoAutoText& row : ProjectInfoAutoTextRows)
		if (key == GS::UniString (row.key))
			return &row;
	return nullptr;
}

bool IsCustomKey (const GS::UniString& key)
{
	// Only the prefix is looked at; whether a guid follows is checked when a project file is
	// loaded.
	return key.BeginsWith (CustomAutoTextPrefix);
}

AutoTextData* FindStoredAutoText (ProjectState& project, const GS::UniString& key)
{
	// The pointer leads into the project's vector: an insertion or removal there can invalidate
	// it, so it must not be kept across either.
	const auto found = std::find_if (project.autoTexts.begin (), project.autoTexts.end (), [&] (const AutoTextData& a) { return a.key == key; });
	return found == project.autoTexts.end () ? nullptr : &*found;
}

const AutoTextData* FindStoredAutoText (const ProjectState& project, const GS::UniString& key)
{
	// The cast lets both overloads share one search. That search changes nothing, and the result
	// is const again for the caller.
	return FindStoredAutoText (const_cast<ProjectState&> (project), key);
}

std::string CustomKeyText (const API_Guid& guid)
{
	return std::string (CustomAutoTextPrefix) + GuidText (guid);
}

void SaveAutoTexts (const ProjectState& project, short, Json& file)
{
	Json list = Json::array ();
	for (const AutoTextData& autoText : project.autoTexts) {
		Json entry { { "key", autoText.key.ToUTF8 () } };
		// Only customs carry their name in the file; a Project Info name comes from the table, and
		// loading asks for a name under the same condition.
		if (IsCustomKey (autoText.key))
			entry["name"] = autoText.name.ToUTF8 ();
		entry["value"] = autoText.value.ToUTF8 ();
		list.push_back (std::move (entry));
	}
	// A project without stored autotexts gets no member at all, not an empty list.
	if (!list.empty ())
		file["autoTexts"] = std::move (list);
}

void LoadAutoTexts (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "autoTexts", [&] (const Json& json, const std::string& where) {
		AutoTextData autoText;
		autoText.key = GS::UniString (ReadText (Member (json, "key", where), where + ".key"));
		autoText.value = GS::UniString (ReadText (Member (json, "value", where), where + ".value"));
		// Keys must be unique, as lookups stop at the first match and a second entry could never
		// be reached.
		if (FindStoredAutoText (project, autoText.key) != nullptr)
			throw std::runtime_error (where + ".key: listed twice");
		if (IsCustomKey (autoText.key)) {
			const GS::UniString guidText = autoText.key.GetSuffix (autoText.key.GetLength () - GS::UniString (CustomAutoTextPrefix).GetLength ());
			const GS::Guid guid (guidText);
			// The guid is parsed and written out again, and must give the same text. Keys are
			// compared as text, so another spelling of the same guid would not be recognised as
			// equal.
			if (guid.IsNull () || guid.ToUniString () != guidText)
				throw std::runtime_error (where + ".key: \"autotext-\" must be followed by a guid");
			autoText.name = GS::UniString (ReadText (Member (json, "name", where), where + ".name"));
			if (autoText.name.IsEmpty ())
				throw std::runtime_error (where + ".name: empty");
		} else if (FindProjectInfoRow (autoText.key) == nullptr) {
			throw std::runtime_error (where + ".key: not a Project Info or custom autotext");
		}
		// Entries are appended in file order, without sorting by rank. An exception at a later
		// entry leaves the earlier ones in the project passed in.
		project.autoTexts.push_back (std::move (autoText));
	});
}

// Asked for every new guid of the project, where custom autotexts are few or none: the key is made
// only when an autotext could bear it.
bool HoldsCustomAutoTextGuid (const ProjectState& project, const API_Guid& guid)
{
	// Every guid text has the same length, so the null guid serves to measure a custom key once.
	// Keys of other lengths are passed over without building any text.
	static const USize keyLength = GS::UniString (CustomKeyText (APINULLGuid)).GetLength ();
	std::optional<GS::UniString> key;
	for (const AutoTextData& autoText : project.autoTexts) {
		if (autoText.key.GetLength () != keyLength)
			continue;
		if (!key.has_value ())
			key = GS::UniString (CustomKeyText (guid));
		if (autoText.key == *key)
			return true;
	}
	return false;
}

// Constructing this static object registers the save, load and guid hooks; no code here calls them
// by name.
const DomainRegistration ProjectAutoTextsDomain ({ "projectAutoTexts", 610, nullptr, nullptr, SaveAutoTexts, LoadAutoTexts, HoldsCustomAutoTextGuid });

API_AutotextEntry AutoTextEntryOf (const GS::UniString& name, const GS::UniString& key, const GS::UniString& value)
{
	API_AutotextEntry entry;
	// The fields of an entry are told apart by position only: name, key, value.
	entry.Push (name);
	entry.Push (key);
	entry.Push (value);
	return entry;
}

}

std::span<const ProjectInfoAutoText> ProjectInfoAutoTexts ()
{
	return ProjectInfoAutoTextRows;
}

std::optional<GS::UniString> AutoTextValue (const Session& session, const GS::UniString& key)
{
	// Stored values go first, so a Project Info key reaches the next step only while unset and
	// then reads as empty. An unset PROJECTNAME gives empty text, DATE gives today, and a deleted
	// custom key gives none.
	if (const AutoTextData* stored = FindStoredAutoText (session.project, key))
		return stored->value;
	if (FindProjectInfoRow (key) != nullptr)
		return GS::UniString ();
	for (const DerivedAutoText& row : DerivedAutoTextRows)
		if (key == GS::UniString (row.key))
			return row.value (session);
	return std::nullopt;
}

GSErrCode SetAutoTextValue (ProjectState& project, const GS::UniString& key, const GS::UniString& value)
{
	AutoTextData* stored = FindStoredAutoText (project, key);
	// A custom autotext keeps its entry even with an empty value, because the entry also holds its
	// name and is what makes the key exist.
	if (stored != nullptr && IsCustomKey (key)) {
		stored->value = value;
		return NoError;
	}
	if (FindProjectInfoRow (key) == nullptr)
		return APIERR_BADID;
	// Built-in values are kept only while set, so that a cleared field leaves no trace in the file.
	if (value.IsEmpty ()) {
		// Clearing a value that was never set succeeds and changes nothing.
		if (stored != nullptr)
			project.autoTexts.erase (project.autoTexts.begin () + (stored - project.autoTexts.data ()));
	} else if (stored != nullptr) {
		stored->value = value;
	} else {
		// Set built-in values stay ahead of the customs, in the table's order.
		const auto rank = [] (const GS::UniString& k) {
			// Customs have no row and rank as 19, the table's size, behind the last row's 18.
			const ProjectInfoAutoText* row = FindProjectInfoRow (k);
			return row == nullptr ? std::size (ProjectInfoAutoTextRows) : size_t (row - ProjectInfoAutoTextRows);
		};
		const size_t own = rank (key);
		// Stops at the first entry of higher rank. With SITENAME (5) and a custom (19) stored,
		// NOTES (4) goes before SITENAME and CLIENTPHONE (18) between the two. If nothing ranks
		// higher, the value goes to the end.
		const auto at = std::find_if (project.autoTexts.begin (), project.autoTexts.end (), [&] (const AutoTextData& a) { return rank (a.key) > own; });
		// The name stays empty, as listings take it from the table.
		project.autoTexts.insert (at, AutoTextData { key, {}, value });
	}
	return NoError;
}

}

using namespace acstub::model;

GSErrCode ACAPI_AutoText_GetAutoTexts (GS::Array<API_AutotextEntry>* autotexts, API_AutotextType type)
{
	if (GSErrCode err = acstub::Call ("ACAPI_AutoText_GetAutoTexts", std::to_string (type)))
		return err;
	if (autotexts == nullptr || type != APIAutoText_All)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	// Built apart and moved out at the end, so the caller's previous contents are replaced, not
	// added to.
	GS::Array<API_AutotextEntry> listing;
	// The optional can be dereferenced because each key comes from the table, and a table key
	// always has a value, if only an empty one.
	for (const ProjectInfoAutoText& row : ProjectInfoAutoTextRows)
		listing.Push (AutoTextEntryOf (row.name, row.key, *AutoTextValue (session, row.key)));
	// Set Project Info values are skipped here, having been listed above with the rest of their
	// table.
	for (const AutoTextData& stored : session.project.autoTexts)
		if (IsCustomKey (stored.key))
			listing.Push (AutoTextEntryOf (stored.name, stored.key, stored.value));
	for (const DerivedAutoText& row : DerivedAutoTextRows)
		listing.Push (AutoTextEntryOf (row.name, row.key, row.value (session)));
	*autotexts = std::move (listing);
	return NoError;
}

GSErrCode ACAPI_AutoText_SetAnAutoText (const GS::UniString& key, const GS::Optional<GS::UniString>& value)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AutoText_SetAnAutoText", [&] { return key.ToUTF8 (); }))
		return err;
	if (key.IsEmpty ())
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	// A missing value acts like an empty one: it clears a Project Info field and empties a custom
	// autotext.
	return SetAutoTextValue (session.project, key, value.HasValue () ? value.Get () : GS::UniString ());
}

GSErrCode ACAPI_AutoText_CreateAnAutoText (const API_Guid& guid, const char* name)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AutoText_CreateAnAutoText", [&] { return GuidText (guid) + " " + (name != nullptr ? name : ""); }))
		return err;
	if (IsNullGuid (guid) || name == nullptr || *name == 0)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	// Creating and deleting need an open undo scope, checked before the project is changed.
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	const GS::UniString key (CustomKeyText (guid));
	// Uniqueness is by guid only; two customs may bear the same name.
	if (FindStoredAutoText (session.project, key) != nullptr)
		return APIERR_NAMEALREADYUSED;
	// Appended at the end, so customs follow the set Project Info values, with an empty value
	// until one is set.
	session.project.autoTexts.push_back ({ key, GS::UniString (name), {} });
	return NoError;
}

GSErrCode ACAPI_AutoText_DeleteAnAutoText (const char* key)
{
	if (GSErrCode err = acstub::Call ("ACAPI_AutoText_DeleteAnAutoText", key != nullptr ? key : ""))
		return err;
	if (key == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	const GS::UniString id (key);
	// Other keys are not even looked up, so a Project Info key gives APIERR_BADID although a value
	// may be stored for it.
	AutoTextData* stored = IsCustomKey (id) ? FindStoredAutoText (session.project, id) : nullptr;
	if (stored == nullptr)
		return APIERR_BADID;
	// The pointer's distance from the vector's first element gives the position to erase; stored
	// is not valid afterwards.
	session.project.autoTexts.erase (session.project.autoTexts.begin () + (stored - session.project.autoTexts.data ()));
	return NoError;
}
