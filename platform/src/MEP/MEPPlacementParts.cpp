// MEP component library parts: the ports a part gives each placed instance, kept in its part file
// and in the project file, and the builder the sample uses to make such parts.
#include "Library/LibraryModel.hpp"
#include "MEP/MEPStore.hpp"

#include "Core/FileValues.hpp"
#include "Core/FixedText.hpp"
#include "StandIn/MEP.hpp"

#include <cmath>

namespace acstub {

namespace model {

namespace {

// Carries a library part's MEP kind, domain and ports between the part data and a "mep" object in
// JSON, and finds parts by main guid or by kind and domain. Saving and loading mirror each other:
// an empty kind marks a part without MEP data, for which nothing is written, and it is also what
// loading leaves when the object is absent. The look-ups turn library indices that count from 1
// into positions in the project's part list. The builder fills the same fields under the session
// lock and then has the parts indexed again.
Json PartPortCoordJson (const API_Coord3D& c)
{
	return Json::array ({ c.x, c.y, c.z });
}

// The length is tested before an element is read, so [1, 2] fails with its place in the file
// instead of reaching for a third number.
API_Coord3D ReadPartPortCoord (const Json& json, const std::string& where)
{
	if (!json.is_array () || json.size () != 3)
		throw std::runtime_error (where + ": expected [x, y, z]");
	return { ReadNumber (json[0], where), ReadNumber (json[1], where), ReadNumber (json[2], where) };
}

}

API_Guid MEPPartGuid (const LibraryPartData& data)
{
	// "{main}-{revision}": the main guid names the part whatever its revision.
	const std::string unID = FixedCharsText (data.part.ownUnID);
	// With its braces the main guid takes 1 + 36 + 1 = 38 characters, so the guid itself starts at
	// index 1. A shorter text gives the null guid.
	return unID.size () >= 38 ? APIGuidFromString (unID.substr (1, 36).c_str ()) : APINULLGuid;
}

void SaveLibraryPartMEPPorts (const LibraryPartData& data, Json& json)
{
	if (data.mepKind.empty ())
		return;
	Json mep = { { "kind", data.mepKind }, { "domain", data.mepDomain } };
	// A reference into mep, so mep may be moved into json only after the loop has filled the list.
	Json& ports = mep["ports"] = Json::array ();
	for (const LibraryPartMEPPort& port : data.mepPorts)
		ports.push_back ({ { "name", port.name }, { "offset", PartPortCoordJson (port.offset) }, { "direction", PartPortCoordJson (port.direction) },
						   { "shape", port.shape }, { "width", port.width }, { "height", port.height }, { "flowDirection", port.flowDirection } });
	json["mep"] = std::move (mep);
}

void LoadLibraryPartMEPPorts (const Json& json, const std::string& where, LibraryPartData& data)
{
	// Cleared before the test for "mep", so that data used before does not keep the ports of an
	// earlier load.
	data.mepKind.clear ();
	data.mepDomain = 0;
	data.mepPorts.clear ();
	if (!json.contains ("mep"))
		return;
	const std::string at = where + ".mep";
	const Json& mep = json["mep"];
	data.mepKind = ReadText (Member (mep, "kind", at), at + ".kind");
	if (data.mepKind.empty ())
		throw std::runtime_error (at + ".kind: empty");
	data.mepDomain = ReadIntegerValue<Int32> (Member (mep, "domain", at), at + ".domain");
	ForEachListed (mep, "ports", [&] (const Json& item, const std::string& itemAt) {
		const std::string place = at + "." + itemAt;
		LibraryPartMEPPort port;
		port.name = ReadText (Member (item, "name", place), place + ".name");
		port.offset = ReadPartPortCoord (Member (item, "offset", place), place + ".offset");
		port.direction = ReadPartPortCoord (Member (item, "direction", place), place + ".direction");
		// Compared with a small bound, not with exact zero: (0, 0, 1e-10) is refused like (0, 0,
		// 0), while (0, 0, 5) passes and is kept at that length.
		if (std::hypot (port.direction.x, port.direction.y, port.direction.z) < 1e-9)
			throw std::runtime_error (place + ".direction: a zero vector");
		port.shape = ReadIntegerValue<Int32> (Member (item, "shape", place), place + ".shape");
		port.width = ReadNumber (Member (item, "width", place), place + ".width");
		port.height = ReadNumber (Member (item, "height", place), place + ".height");
		port.flowDirection = ReadIntegerValue<Int32> (Member (item, "flowDirection", place), place + ".flowDirection");
		data.mepPorts.push_back (std::move (port));
	});
}

const LibraryPartData* FindMEPComponentPart (const ProjectState& project, const API_Guid& guid)
{
	// Index 1 is element 0, so an index below 1 or past the list gives null. The result points
	// into the project's list and is no copy.
	const auto found = project.libraries.byMainGuid.find (guid);
	if (found == project.libraries.byMainGuid.end () || found->second < 1 || static_cast<size_t> (found->second) > project.libraryParts.size ())
		return nullptr;
	return &project.libraryParts[static_cast<size_t> (found->second) - 1];
}

API_Guid DefaultMEPComponentPart (const ProjectState& project, const std::string& kind, Int32 domain)
{
	// The key is the kind, a slash and the domain number, so one kind can have a different default
	// part in each domain.
	const auto found = project.libraries.byMEPTool.find (kind + "/" + std::to_string (domain));
	if (found == project.libraries.byMEPTool.end () || found->second < 1 || static_cast<size_t> (found->second) > project.libraryParts.size ())
		return APINULLGuid;
	return MEPPartGuid (project.libraryParts[static_cast<size_t> (found->second) - 1]);
}

}

bool SetLibraryPartMEPPorts (Int32 libInd, const std::string& kind, ACAPI::MEP::Domain domain, const std::vector<MEPPortSpec>& ports)
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	if (libInd < 1 || static_cast<size_t> (libInd) > session.project.libraryParts.size () || kind.empty ())
		return false;
	model::LibraryPartData& data = session.project.libraryParts[static_cast<size_t> (libInd) - 1];
	data.mepKind = kind;
	data.mepDomain = static_cast<Int32> (domain);
	data.mepPorts.clear ();
	// The values are given by position and must follow the order of the fields in
	// LibraryPartMEPPort.
	for (const MEPPortSpec& spec : ports)
		data.mepPorts.push_back ({ spec.name.ToUTF8 (), spec.offset, spec.direction, static_cast<Int32> (spec.shape), spec.width, spec.height,
								   static_cast<Int32> (spec.flowDirection) });
	// Runs last, under the same lock, so that the index is made from the part's new kind and
	// domain.
	model::IndexLibraryParts (session.project);
	return true;
}

}
