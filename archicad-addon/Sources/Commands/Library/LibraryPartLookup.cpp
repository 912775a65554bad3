// The loaded library parts: listing them, where each came from, opening one in the library part
// editor, and whether texts are usable in GDL.
#include "Commands/Library/LibraryCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/Library.hpp"
#include "GSRoot/UnID.hpp"

#include <memory>
#include <optional>

namespace {

// Limits only the listed examples, not the count: with 8 unreadable parts the sample holds 5 and
// "skippedCount" is 8.
constexpr size_t SkippedSampleSize = 5;

// Type numbers start at 1 and the array at 0, so the order of the names is what gives them their
// meaning: 1 is "Spec", 14 is "OpeningSymbol", and 0 or 15 is "Unknown". A name inserted in the
// middle would shift those after it.
const char* LibPartTypeIdToString (Int32 type)
{
	static const char* const Names[] = { "Spec", "Window", "Door", "Object", "Lamp", "Room", "Property", "PlanSign", "Label", "Macro",
										 "Picture", "ListScheme", "Skylight", "OpeningSymbol" };
	return type >= 1 && type <= Int32 (std::size (Names)) ? Names[type - 1] : "Unknown";
}

const char* FileKindName (ACAPI::Library::LibPartType type)
{
	switch (type) {
		case ACAPI::Library::LibPartType::Object: return "Object";
		case ACAPI::Library::LibPartType::Image: return "Image";
		case ACAPI::Library::LibPartType::Text: return "Text";
		case ACAPI::Library::LibPartType::BinaryListCrit: return "BinaryListCrit";
		default: return "Other";
	}
}

// A part read by its index; the location Archicad hands out is released with the record.
struct LoadedPart {
	API_LibPart                   record {};
	std::unique_ptr<IO::Location> location;
};

GSErrCode ReadPart (Int32 index, LoadedPart& part)
{
	// The same LoadedPart may be reused for many indexes, as the editor command does, so nothing
	// of the previous part may remain in the record.
	part.record = {};
	part.record.index = index;
	const GSErrCode err = ACAPI_LibraryPart_Get (&part.record);
	// Resetting also frees the location of the part read before. After a failed read the record's
	// pointer is not taken over.
	part.location.reset (err == NoError ? part.record.location : nullptr);
	// From here only the unique_ptr refers to the location, so users of a LoadedPart must take it
	// from there and not from the record.
	part.record.location = nullptr;
	return err;
}

GS::UniString PartGuidText (const API_LibPart& record)
{
	// Zeroed and one character longer than API_UnIDLen, so that an ID filling all API_UnIDLen
	// characters is still terminated when it is parsed.
	char unID[API_UnIDLen + 1] = {};
	std::memcpy (unID, record.ownUnID, sizeof (record.ownUnID));
	// A UnID consists of a main GUID and a revision GUID; only the main one is answered.
	return GS::UnID (unID).GetMainGuid ().ToUniString ();
}

}

GS::ObjectState GetAvailableLibraryPartsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	std::optional<GS::UniString> filter;
	// The filter is compared with the names of LibPartTypeIdToString, where this type is called
	// "Picture", so "Pict" is translated first. Other texts must match a name exactly; an unknown
	// one gives an empty list, not an error.
	if (GS::UniString name; parameters.Get ("filterByTypeId", name))
		filter = name == "Pict" ? GS::UniString ("Picture") : name;
	Int32 count = 0;
	if (const GSErrCode err = ACAPI_LibraryPart_GetNum (&count); err != NoError)
		return CreateErrorResponse (err, "Failed to enumerate library parts.");
	GS::ObjectState answer;
	const auto addPart = answer.AddList<GS::ObjectState> ("libraryParts");
	const auto addSkipped = answer.AddList<GS::ObjectState> ("skippedSample");
	Int32 skipped = 0;
	std::optional<ACAPI::Library::LibraryManager> manager;
	// A missing manager does not fail the listing; the parts are then answered without their
	// "type".
	if (ACAPI::Result<ACAPI::Library::LibraryManager> found = ACAPI::Library::GetLibraryManager (); found.IsOk ())
		manager = found.Unwrap ();
	// Library part indexes run from 1 up to and including the count.
	for (Int32 index = 1; index <= count; ++index) {
		LoadedPart part;
		// An unreadable part is counted and passed over so that it does not end the listing. Its
		// type is unknown, so it is counted even when a filter is given.
		if (const GSErrCode err = ReadPart (index, part); err != NoError) {
			if (skipped < Int32 (SkippedSampleSize)) {
				GS::ObjectState item;
				item.Add ("index", index);
				item.Add ("code", Int32 (err));
				addSkipped (item);
			}
			++skipped;
			continue;
		}
		const GS::UniString typeId (LibPartTypeIdToString (part.record.typeID));
		if (filter.has_value () && typeId != *filter)
			continue;
		const GS::UniString fileName (part.record.file_UName);
		GS::ObjectState item;
		item.Add ("guid", PartGuidText (part.record));
		item.Add ("index", index);
		item.Add ("documentName", GS::UniString (part.record.docu_UName));
		item.Add ("fileName", fileName);
		item.Add ("typeId", typeId);
		// The manager knows parts by file name, not by index. When the lookup or the type query
		// fails, only the "type" field is left out.
		if (manager.has_value ())
			if (const auto libPart = manager->GetLibPartByName (fileName); libPart.IsOk ())
				if (const auto type = libPart.Unwrap ().GetType (); type.IsOk ())
					item.Add ("type", GS::UniString (FileKindName (type.Unwrap ())));
		addPart (std::move (item));
	}
	answer.Add ("skippedCount", skipped);
	return answer;
}

// Adds one entry for each requested item in the order of the request, either a path or an error,
// so a caller can match answers to items by position.
GS::ObjectState GetLibraryPartOriginalLocationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	Int32 count = 0;
	if (const GSErrCode err = ACAPI_LibraryPart_GetNum (&count); err != NoError)
		return CreateErrorResponse (err, "Failed to enumerate library parts.");
	GS::Array<GS::ObjectState> items;
	parameters.Get ("libraryParts", items);
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("locations");
	for (const GS::ObjectState& item : items) {
		// Outside Int32 is no index of a part either.
		Int64 index = 0;
		if (!item.Get ("index", index)) {
			add (CreateErrorResponse (APIERR_BADPARS, "index is missing."));
			continue;
		}
		// The count is an Int32, so an index that passes this check also survives the cast below.
		// Without the check 4294967297 would be cast to 1 and answer the location of another part.
		if (index < 1 || index > count) {
			add (CreateErrorResponse (APIERR_BADINDEX, "There is no library part with the given index."));
			continue;
		}
		const Int32 libInd = static_cast<Int32> (index);
		IO::Location location;
		if (const GSErrCode err = ACAPI_LibraryManagement_GetLibPartOrigLocation (&libInd, &location); err != NoError) {
			add (CreateErrorResponse (err, "Failed to get the original location of the library part."));
			continue;
		}
		GS::ObjectState path;
		path.Add ("path", location.ToDisplayText ());
		add (path);
	}
	return answer;
}

GS::ObjectState IsUsableGDLStringCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> strings;
	parameters.Get ("strings", strings);
	GS::ObjectState answer;
	const auto add = answer.AddList<bool> ("results");
	// One result for each text, in the order given; whatever code other than NoError comes back
	// counts as not usable.
	for (const GS::UniString& text : strings)
		add (ACAPI_LibraryManagement_UsableGDLString (text) == NoError);
	return answer;
}

GS::ObjectState OpenLibraryPartInEditorCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString name;
	if (!parameters.Get ("name", name) || name.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing 'name' parameter.");
	Int32 count = 0;
	if (const GSErrCode err = ACAPI_LibraryPart_GetNum (&count); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to enumerate library parts.");
	LoadedPart found;
	bool matched = false;
	// The condition ends the loop before another read can overwrite the matching record. If
	// several parts share a documentName, the one with the lowest index is opened.
	for (Int32 index = 1; index <= count && !matched; ++index) {
		// A part that cannot be read is passed over like one with another name, so the search goes
		// on behind it.
		if (ReadPart (index, found) != NoError)
			continue;
		matched = GS::UniString (found.record.file_UName) == name || GS::UniString (found.record.docu_UName) == name;
	}
	if (!matched)
		return CreateFailedExecutionResult (APIERR_BADPARS, "No loaded library part with the name '" + name +
																"'. Use the fileName or documentName returned by GetAvailableLibraryParts.");
	API_OpenLibPartInfo info {};
	// Without a location the info keeps its default one, and the document name is what is left to
	// identify the part.
	if (found.location != nullptr)
		info.location = *found.location;
	// The number of bytes is the size of the target, so the record's field must be at least as
	// large. The document name is used even when the part was found by its file name.
	std::memcpy (info.docuname, found.record.docu_UName, sizeof (info.docuname));
	if (const GSErrCode err = ACAPI_LibraryManagement_OpenLibraryPart (&info); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to open the library part '" + name + "' in the library part editor.");
	return CreateSuccessfulExecutionResult ();
}
