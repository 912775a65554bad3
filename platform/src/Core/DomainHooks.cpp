// The domain hook table and its walks.
#include "Core/DomainHooks.hpp"

#include <algorithm>

namespace acstub::model {

namespace {

// Collects the rows that domains register and runs their hooks in rank order. Registering appends
// a row and marks the table unsorted; the next read sorts it, and the walks over the rows all go
// through that read. A hook left null is skipped, so a domain fills in only what it needs.
struct DomainTable {
	std::vector<DomainHooks> rows;
	bool                     sorted = false;
};

DomainTable& TheDomainTable ()
{
	static DomainTable table;
	return table;
}

}

DomainRegistration::DomainRegistration (const DomainHooks& hooks)
{
	DomainTable& table = TheDomainTable ();
	table.rows.push_back (hooks);
	table.sorted = false;
}

const std::vector<DomainHooks>& Domains ()
{
	DomainTable& table = TheDomainTable ();
	if (!table.sorted) {
		// The sort is stable, so rows of equal rank keep the order in which they were registered.
		std::stable_sort (table.rows.begin (), table.rows.end (), [] (const DomainHooks& a, const DomainHooks& b) { return a.rank < b.rank; });
		table.sorted = true;
	}
	return table.rows;
}

void ApplyDomainDefaults (Session& session)
{
	for (const DomainHooks& domain : Domains ())
		if (domain.defaults != nullptr)
			domain.defaults (session);
}

void DescribeDomains (const Session& session, Json& state)
{
	for (const DomainHooks& domain : Domains ())
		if (domain.describe != nullptr)
			domain.describe (session, state);
}

std::vector<std::string> CheckDomains (const ProjectState& project)
{
	std::vector<std::string> broken;
	for (const DomainHooks& domain : Domains ())
		if (domain.check != nullptr)
			domain.check (project, broken);
	return broken;
}

void ResetDomains (Session& session, ResetDepth depth)
{
	for (const DomainHooks& domain : Domains ())
		if (domain.reset != nullptr)
			domain.reset (session, depth);
}

}
