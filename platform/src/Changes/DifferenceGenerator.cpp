// The element difference generator. A state file holds, after a fixed header (magic, type code,
// element count), one record per element in creation order: its guid and its stamp, the
// modification stamp for 'MSBD' and the 3D-model stamp for '3DMB' (model elements only).
#include "ACAPI/APIDifferenceGenerator.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Elements/ElementTypes.hpp"
#include "Changes/GeometryStamp.hpp"
#include "StandIn/Calls.hpp"

#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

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

// Entries (anything with a guid) by guid: an open-addressing table of positions, so a look-up
// allocates nothing and the table of a whole project stays small enough for the cache. A guid
// listed twice names its first entry.
template <typename Entry>
class GuidIndex {
public:
	static constexpr UInt32 Empty = UInt32 (-1);

	explicit GuidIndex (const std::vector<Entry>& entries) : entries (entries)
	{
		size_t capacity = 16;
		while (capacity < entries.size () * 2)
			capacity *= 2;
		slots.assign (capacity, Empty);
		shift = 64 - UInt32 (std::countr_zero (capacity));
		for (UInt32 position = 0; position < entries.size (); ++position) {
			UInt32& slot = slots[SlotOf (entries[position].guid)];
			if (slot == Empty)
				slot = position;
			else
				repeated = true;
		}
	}

	// The position of the first entry of the guid, or Empty.
	UInt32 Find (const API_Guid& guid) const { return slots[SlotOf (guid)]; }
	UInt32 FirstOf (UInt32 position) const { return repeated ? Find (entries[position].guid) : position; }

private:
	size_t SlotOf (const API_Guid& guid) const
	{
		const size_t mask = slots.size () - 1;
		size_t slot = (std::hash<API_Guid> () (guid) * 0x9E3779B97F4A7C15ull) >> shift;
		while (slots[slot] != Empty && entries[slots[slot]].guid != guid)
			slot = (slot + 1) & mask;
		return slot;
	}

	const std::vector<Entry>& entries;
	std::vector<UInt32>       slots;
	UInt32                    shift = 0;
	bool                      repeated = false;
};

// The elements in creation order with their stamps. The modification stamps lie beside the order
// and are read in one stream; the 3D-model stamp is made from each model element's record.
std::vector<StateEntry> CurrentState (API_ElemDifferenceGeneratorTypeID type)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ProjectState& project = session.project;
	std::vector<StateEntry> entries;
	entries.reserve (project.elementOrder.size ());
	if (type == APIDiffGen_ModificationStamp) {
		project.elementOrder.ForEachEntry ([&] (const ElementOrder::Entry& entry) { entries.push_back ({ entry.guid, entry.stamp }); });
		return entries;
	}
	for (const API_Guid& guid : project.elementOrder)
		if (const ElementData* element = FindElement (project, guid); element != nullptr && IsModelElement (*element))
			entries.push_back ({ guid, GeometryStamp (*element) });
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

// An element of both states is modified when its stamps differ; the later state's elements missing
// from the earlier one are new, the earlier state's missing from the later one deleted. Each guid
// of the earlier state is matched once: a second entry of it in the later state counts as new.
void Compare (const std::vector<StateEntry>& earlier, const std::vector<StateEntry>& later, API_ElemDifference& difference)
{
	const GuidIndex<StateEntry> index (earlier);
	std::vector<bool> matched (earlier.size (), false);
	for (const StateEntry& entry : later) {
		const UInt32 position = index.Find (entry.guid);
		if (position == GuidIndex<StateEntry>::Empty || matched[position]) {
			difference.newElements.Add (entry.guid);
			continue;
		}
		if (earlier[position].stamp != entry.stamp)
			difference.modifiedElements.Add (entry.guid);
		matched[position] = true;
	}
	for (UInt32 position = 0; position < earlier.size (); ++position) {
		if (!matched[index.FirstOf (position)])
			difference.deletedElements.Add (earlier[position].guid);
	}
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
