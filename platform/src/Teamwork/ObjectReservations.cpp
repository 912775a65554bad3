// The one reservation table of the non-element objects.
#include "Teamwork/ObjectReservations.hpp"

#include "Core/DomainHooks.hpp"
#include "StandIn/Teamwork.hpp"

#include <map>
#include <mutex>

namespace acstub::model {

namespace {

// Keeps member numbers against guids behind one mutex, which is released again before any function
// returns. A holder of 0 is never stored: setting 0 erases the entry, so a missing entry and
// nobody mean the same. The element calls in TeamworkSharingCalls.cpp store their reservations in
// this table too, so clearing it frees elements as well.
struct ReservationTable {
	std::mutex                      mutex;
	std::map<std::string, std::pair<API_Guid, short>> holders;	// by guid text: the object and its member
};

ReservationTable& TheTable ()
{
	static ReservationTable table;
	return table;
}

void ForgetObjectReservations (Session&, ResetDepth)
{
	ReservationTable& table = TheTable ();
	std::lock_guard lock (table.mutex);
	table.holders.clear ();
}

void DescribeObjectReservations (const Session&, Json& described)
{
	ReservationTable& table = TheTable ();
	std::lock_guard lock (table.mutex);
	// With no reservations the description gets no objectReservations key, rather than an empty
	// object.
	if (table.holders.empty ())
		return;
	Json holders = Json::object ();
	for (const auto& [key, holder] : table.holders)
		holders[key] = holder.second;
	described["objectReservations"] = std::move (holders);
}

const DomainRegistration ObjectReservationsDomain ({ "objectReservations", 612, nullptr, ForgetObjectReservations, nullptr, nullptr, nullptr,
													 DescribeObjectReservations });

}

short ObjectHolder (const API_Guid& object)
{
	ReservationTable& table = TheTable ();
	std::lock_guard lock (table.mutex);
	const auto found = table.holders.find (GuidText (object));
	return found == table.holders.end () ? 0 : found->second.second;
}

void SetObjectHolder (const API_Guid& object, short member)
{
	ReservationTable& table = TheTable ();
	std::lock_guard lock (table.mutex);
	if (member == 0)
		table.holders.erase (GuidText (object));
	else
		table.holders[GuidText (object)] = { object, member };
}

void DropObjectReservation (const API_Guid& object)
{
	SetObjectHolder (object, 0);
}

bool IsHeldByAnotherMember (const API_Guid& object)
{
	// Entries in the table do not count in a solo project. In a shared one with member 1 signed
	// in, holder 2 gives true, holders 0 and 1 give false.
	if (!acstub::IsTeamworkProject ())
		return false;
	const short holder = ObjectHolder (object);
	return holder != 0 && holder != acstub::CurrentTeamworkMember ();
}

std::vector<std::pair<API_Guid, short>> ObjectReservations ()
{
	ReservationTable& table = TheTable ();
	std::lock_guard lock (table.mutex);
	std::vector<std::pair<API_Guid, short>> all;
	// The value carries the API_Guid itself, so no guid has to be parsed back from the key text.
	for (const auto& [key, holder] : table.holders)
		all.push_back (holder);
	return all;
}

}
