// GetAvailableLibraryParts of a generated library (1,000 and 10,000 part files in one local
// folder) in-process through the JSON interface, against writing the same list with the JSON
// library alone from the parts the command reads (read once, untimed); prints the ratio (goal: at
// most 2) and how the cost per part grows from 1,000 to 10,000 parts (goal: linear, at most 1.2).
#include "BenchRuns.hpp"
#include "Library/PartFiles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/UnID.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder of count part files, loaded as the project's one local library beside the sample's.
void MakeLibrary (const fs::path& folder, size_t count)
{
	std::error_code ignored;
	// Parts left by a run that returned early would be loaded beside the new ones, so the folder
	// is emptied first.
	fs::remove_all (folder, ignored);
	fs::create_directories (folder);
	for (size_t i = 0; i < count; ++i) {
		acstub::model::LibraryPartData data;
		data.part = {};
		// Every third part is a window, so typeId varies through the list: of 1,000 parts, 0, 3, 6
		// up to 999 make 334 windows and 666 objects.
		data.part.typeID = i % 3 == 0 ? APILib_WindowID : APILib_ObjectID;
		const std::u16string name = GS::UniString (("Generated Part " + std::to_string (i)).c_str ()).ToUtf16 ();
		// The copy adds no terminator; the zeros of the cleared part end the name. The longest,
		// "Generated Part 9999", has 19 characters.
		std::copy (name.begin (), name.end (), data.part.docu_UName);
		const std::string unID = "{" + GS::Guid::Generate ().ToUniString ().ToUTF8 () + "}-{" + GS::Guid::Generate ().ToUniString ().ToUTF8 () + "}";
		// Stopping one byte short of the field keeps its last zero, so even a cut id stays
		// terminated.
		std::strncpy (data.part.ownUnID, unID.c_str (), sizeof (data.part.ownUnID) - 1);
		data.a = 1.0;
		data.b = 0.5;
		if (acstub::model::WritePartFile ((folder / ("Generated Part " + std::to_string (i) + ".gsm")).string (), data) != NoError)
			std::abort ();
	}
	// The current list is fetched, extended and set again as a whole, which keeps the libraries
	// already loaded.
	GS::Array<API_LibraryInfo> libraries;
	if (ACAPI_LibraryManagement_GetLibraries (&libraries, nullptr) != NoError)
		std::abort ();
	API_LibraryInfo local;
	local.location = IO::Location (GS::UniString (folder.string ().c_str ()));
	local.libraryType = API_LocalLibrary;
	libraries.Push (local);
	if (ACAPI_LibraryManagement_SetLibraries (&libraries) != NoError)
		std::abort ();
}

// Type ids count from 1 and the table from 0: type 2 reads Names[1], "Window", while 0 or 15 gives
// "Unknown". The order of the names has to follow the ids, as the texts are compared with the
// command's answer.
const char* TypeName (Int32 type)
{
	static const char* const Names[] = { "Spec", "Window", "Door", "Object", "Lamp", "Room", "Property", "PlanSign", "Label", "Macro",
										 "Picture", "ListScheme", "Skylight", "OpeningSymbol" };
	return type >= 1 && type <= 14 ? Names[type - 1] : "Unknown";
}

// ReadParts fills this by position. Swapping two of the strings would still compile, and show only
// as a mismatch in main's comparison.
struct PartValues {
	std::string guid, documentName, fileName, typeId;
	Int32 index;
};

// What the command reads of Archicad: every part by its index.
std::vector<PartValues> ReadParts ()
{
	Int32 count = 0;
	if (ACAPI_LibraryPart_GetNum (&count) != NoError)
		std::abort ();
	std::vector<PartValues> parts;
	// Library part indices start at 1, so the loop includes count itself.
	for (Int32 index = 1; index <= count; ++index) {
		API_LibPart part {};
		part.index = index;
		if (ACAPI_LibraryPart_Get (&part) != NoError)
			continue;
		// The location filled in by ACAPI_LibraryPart_Get is the caller's to free. The part starts
		// zeroed, so where no location was given this deletes a null pointer, which does nothing.
		delete part.location;
		// The extra zeroed char ends the text even for an id of API_UnIDLen characters.
		char unID[API_UnIDLen + 1] = {};
		std::memcpy (unID, part.ownUnID, sizeof (part.ownUnID));
		// An id reads {main guid}-{revision guid}; the list shows only the first of the two.
		parts.push_back ({ GS::UnID (unID).GetMainGuid ().ToUniString ().ToUTF8 (), GS::UniString (part.docu_UName).ToUTF8 (),
						   GS::UniString (part.file_UName).ToUTF8 (), TypeName (part.typeID), index });
	}
	return parts;
}

// The baseline covers both building the JSON tree and dumping it to text. The values come ready in
// parts, so no library call is counted in it.
std::string WriteListWithJsonLibrary (const std::vector<PartValues>& parts)
{
	nlohmann::ordered_json list = nlohmann::ordered_json::array ();
	for (const PartValues& part : parts)
		list.push_back ({ { "guid", part.guid }, { "index", part.index }, { "documentName", part.documentName }, { "fileName", part.fileName },
						  { "typeId", part.typeId }, { "type", "Object" } });
	// The two skipped fields are written although they hold nothing, because main compares the
	// whole answer and not just the list. Moving the list keeps a copy of every entry out of the
	// timing.
	const nlohmann::ordered_json answer = { { "libraryParts", std::move (list) }, { "skippedSample", nlohmann::ordered_json::array () }, { "skippedCount", 0 } };
	return answer.dump ();
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	const fs::path work = fs::temp_directory_path () / "orvak-library-parts-bench";
	acstub::SetDataFolder ((work / "data").string ());
	// This has to be set before the add-on starts, to be in place for anything its start does. The
	// address is on this machine, so a request to it does not go out to the network; the last
	// argument replaces a value already set.
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	std::printf ("GetAvailableLibraryParts of a generated library vs writing the same list with the JSON library alone\n");
	double perPartFirst = 0;
	double baselinePerPartFirst = 0;
	for (size_t count : { size_t (1000), size_t (10000) }) {
		if (!acstub::OpenSampleProject ().empty ())
			return 1;
		MakeLibrary (work / ("library-" + std::to_string (count)), count);
		const std::vector<PartValues> parts = ReadParts ();
		const nlohmann::json answer = nlohmann::json::parse (ExecuteRequest ("GetAvailableLibraryParts", nlohmann::json::object ()));
		const nlohmann::json& listed = answer["result"]["addOnCommandResponse"];
		// The sample's own parts are listed too, so there may be more than count, but not fewer.
		// Both sides are compared as parsed JSON: the order of keys does not matter, the order of
		// parts does. Nothing is timed until the answers agree.
		if (parts.size () < count || nlohmann::json::parse (WriteListWithJsonLibrary (parts)) != listed) {
			std::fprintf (stderr, "GetAvailableLibraryParts answered %zu parts, or not the list the JSON library writes\n",
						  listed.value ("libraryParts", nlohmann::json::array ()).size ());
			return 1;
		}
		// The larger list takes longer per run and gets fewer of them. Both numbers are odd, so a
		// median falls on a measured run.
		const int runs = count < 10000 ? 31 : 11;
		const double baseline = MedianSeconds (runs, [&] {
			if (WriteListWithJsonLibrary (parts).empty ())
				std::abort ();
		});
		// Printed for comparison only; neither the baseline nor the ratio includes these reads.
		const double reads = MedianSeconds (runs, [] { ReadParts (); });
		const double command = MedianSeconds (runs, [&] { ExecuteRequest ("GetAvailableLibraryParts", nlohmann::json::object ()); });
		const double ratio = command / baseline;
		std::printf ("  %zu parts (%zu listed): baseline %.3f ms, command %.3f ms, ratio %.2f (goal <= 2.0)%s; the stand-in's reads alone %.3f ms\n",
					 count, parts.size (), baseline * 1e3, command * 1e3, ratio, ratio <= 2.0 ? "" : "  OVER", reads * 1e3);
		// Divided by the parts listed, not by count, since the command also pays for the sample's
		// parts.
		const double perPart = command / double (parts.size ());
		const double baselinePerPart = baseline / double (parts.size ());
		if (perPartFirst == 0) {
			perPartFirst = perPart;
			baselinePerPartFirst = baselinePerPart;
		} else {
			// For example, 2 ms for 1,000 parts and 24 ms for 10,000 are 2.0 and 2.4 microseconds
			// each, a growth of 1.20. The baseline's growth beside it shows how much comes from
			// the JSON library itself. Missing a goal only prints OVER; the exit code stays 0.
			const double growth = perPart / perPartFirst;
			std::printf ("  cost per part, 10,000 over 1,000 parts: %.2f (goal <= 1.2)%s; the baseline's own %.2f\n", growth,
						 growth <= 1.2 ? "" : "  OVER", baselinePerPart / baselinePerPartFirst);
		}
	}

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	std::error_code ignored;
	// The data folder lies in work as well, so this waits until the add-on is stopped and
	// unloaded.
	fs::remove_all (work, ignored);
	return 0;
}
