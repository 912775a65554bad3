// The element difference generator. A state file holds, after a fixed header (magic, type code,
// element count), one record per element in creation order: its guid and its stamp, the
// modification stamp for 'MSBD' and the 3D-model stamp for '3DMB' (model elements only).
#include "ACAPI/APIDifferenceGenerator.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Elements/ElementTypes.hpp"
#include "Changes/GeometryStamp.hpp"
#include "StandIn/Calls.hpp"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <unordered_map>

using namespace acstub::model;

namespace {

constexpr char StateFileMagic[8] = { 'A', 'C', 'S', 'T', 'A', 'T', 'E', '1' };

struct StateFileHeader {
	char   magic[8];
	UInt32 type;
	UInt32 reserved;
	UInt64 count;
};

struct StateEntry {
	API_Guid guid;
	UInt64   stamp;
};

static_assert (sizeof (StateFileHeader) == 24 && sizeof (StateEntry) == 24);

using FilePtr = std::unique_ptr<std::FILE, int (*) (std::FILE*)>;

bool IsKnownType (API_ElemDifferenceGeneratorTypeID type)
{
	return type == APIDiffGen_ModificationStamp || type == APIDiffGen_3DModel;
}

std::string TypeKey (API_ElemDifferenceGeneratorTypeID type)
{
	std::string key;
	for (int shift = 24; shift >= 0; shift -= 8)
		key += static_cast<char> ((UInt32 (type) >> shift) & 0xFF);
	return IsKnownType (type) ? key : std::to_string (UInt32 (type));
}

std::filesystem::path PathOf (const IO::Location& location)
{
	GS::UniString path;
	location.ToPath (&path);
	return std::filesystem::path (path.ToUTF8 ());
}

bool IsModelElement (const ElementData& element)
{
	const ElemTypeInfo* info = FindElemTypeInfo (element.element.header.type.typeID);
	return info != nullptr && info->model;
}

std::vector<StateEntry> CurrentState (API_ElemDifferenceGeneratorTypeID type)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ProjectState& project = session.project;
	std::vector<StateEntry> entries;
	entries.reserve (project.elementOrder.size ());
	for (const API_Guid& guid : project.elementOrder) {
		const auto found = project.elements.find (guid);
		if (found == project.elements.end ())
			continue;
		const ElementData& element = *found->second;
		if (type == APIDiffGen_ModificationStamp)
			entries.push_back ({ guid, element.element.header.modiStamp });
		else if (IsModelElement (element))
			entries.push_back ({ guid, GeometryStamp (element) });
	}
	return entries;
}

GSErrCode WriteStateFile (const std::filesystem::path& path, API_ElemDifferenceGeneratorTypeID type, const std::vector<StateEntry>& entries)
{
	FilePtr file (std::fopen (path.c_str (), "wb"), &std::fclose);
	if (file == nullptr)
		return APIERR_GENERAL;
	StateFileHeader header {};
	std::memcpy (header.magic, StateFileMagic, sizeof (header.magic));
	header.type = type;
	header.count = entries.size ();
	bool written = std::fwrite (&header, sizeof (header), 1, file.get ()) == 1 &&
				   (entries.empty () || std::fwrite (entries.data (), sizeof (StateEntry), entries.size (), file.get ()) == entries.size ());
	written = std::fclose (file.release ()) == 0 && written;
	if (!written) {
		std::error_code ec;
		std::filesystem::remove (path, ec);
		return APIERR_GENERAL;
	}
	return NoError;
}

// The count in the header is believed only as far as the file really goes.
GSErrCode ReadStateFile (const std::filesystem::path& path, API_ElemDifferenceGeneratorTypeID type, std::vector<StateEntry>& entries)
{
	std::error_code ec;
	if (!std::filesystem::is_regular_file (path, ec))
		return APIERR_BADNAME;
	const std::uintmax_t size = std::filesystem::file_size (path, ec);
	FilePtr file (std::fopen (path.c_str (), "rb"), &std::fclose);
	if (ec || file == nullptr)
		return APIERR_GENERAL;
	StateFileHeader header {};
	if (size < sizeof (header) || std::fread (&header, sizeof (header), 1, file.get ()) != 1 ||
		std::memcmp (header.magic, StateFileMagic, sizeof (header.magic)) != 0 || header.type != UInt32 (type) ||
		header.count != (size - sizeof (header)) / sizeof (StateEntry) || (size - sizeof (header)) % sizeof (StateEntry) != 0)
		return APIERR_BADPARS;
	entries.resize (header.count);
	if (header.count != 0 && std::fread (entries.data (), sizeof (StateEntry), entries.size (), file.get ()) != entries.size ())
		return APIERR_GENERAL;
	return NoError;
}

GSErrCode LoadState (API_ElemDifferenceGeneratorTypeID type, const API_ElemDifferenceGeneratorState& state, std::vector<StateEntry>& entries)
{
	switch (state.kind) {
		case APIDiffGenState_Current:
			entries = CurrentState (type);
			return NoError;
		case APIDiffGenState_File:
			return ReadStateFile (PathOf (state.location), type, entries);
		default:
			return APIERR_BADPARS;
	}
}

void Compare (const std::vector<StateEntry>& earlier, const std::vector<StateEntry>& later, API_ElemDifference& difference)
{
	std::unordered_map<API_Guid, UInt64> unmatched;
	unmatched.reserve (earlier.size ());
	for (const StateEntry& entry : earlier)
		unmatched.emplace (entry.guid, entry.stamp);
	for (const StateEntry& entry : later) {
		const auto found = unmatched.find (entry.guid);
		if (found == unmatched.end ()) {
			difference.newElements.Add (entry.guid);
			continue;
		}
		if (found->second != entry.stamp)
			difference.modifiedElements.Add (entry.guid);
		unmatched.erase (found);
	}
	for (const StateEntry& entry : earlier)
		if (unmatched.contains (entry.guid))
			difference.deletedElements.Add (entry.guid);
}

}

GSErrCode ACAPI_DifferenceGenerator_GetState (API_ElemDifferenceGeneratorTypeID type, API_ElemDifferenceGeneratorState* state)
{
	if (GSErrCode err = acstub::Call ("ACAPI_DifferenceGenerator_GetState", TypeKey (type)))
		return err;
	if (state == nullptr || !IsKnownType (type) || state->kind != APIDiffGenState_File)
		return APIERR_BADPARS;
	if (state->location.IsEmpty ())
		return APIERR_BADNAME;
	return WriteStateFile (PathOf (state->location), type, CurrentState (type));
}

GSErrCode ACAPI_DifferenceGenerator_GenerateDifference (API_ElemDifferenceGeneratorTypeID type,
														 const API_ElemDifferenceGeneratorState& from,
														 const API_ElemDifferenceGeneratorState& to,
														 API_ElemDifference* difference)
{
	if (GSErrCode err = acstub::Call ("ACAPI_DifferenceGenerator_GenerateDifference", TypeKey (type)))
		return err;
	if (difference == nullptr || !IsKnownType (type))
		return APIERR_BADPARS;
	std::vector<StateEntry> earlier, later;
	if (GSErrCode err = LoadState (type, from, earlier); err != NoError)
		return err;
	if (GSErrCode err = LoadState (type, to, later); err != NoError)
		return err;
	*difference = {};
	Compare (earlier, later, *difference);
	return NoError;
}
