// The digest of the project state: what ProjectStateText writes, domain by domain, each part as two
// hashes of its text. A test that compares the project with an earlier state many times (the
// robustness harness after every failed request) compares digests and reads the text only where
// they differ. A domain whose stores are those of the last digest's project (told by its sameFile
// hook, as the undo steps tell them) keeps its part without writing it again; the copy of that
// project keeps the stores alive, so that a store changed since is a store of its own.
#include "Core/DomainHooks.hpp"

#include "StandIn/ProjectStateDigest.hpp"

#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

namespace acstub {

using namespace model;

namespace {

struct DigestCache {
	std::optional<ProjectState> project;	// what the kept parts were written from
	short                       activeStory = 0;
	std::vector<std::string>    parts;		// by domain row
};

DigestCache& TheDigestCache ()
{
	static DigestCache cache;
	return cache;
}

// FNV-1a beside the standard library's hash: two unrelated hashes of the text.
std::string DigestOf (const Json& part)
{
	const std::string text = part.dump (-1, ' ', false, Json::error_handler_t::replace);
	UInt64 fnv = 14695981039346656037ull;
	for (const unsigned char c : text) {
		fnv ^= c;
		fnv *= 1099511628211ull;
	}
	char digest[48];
	std::snprintf (digest, sizeof (digest), "%016llx%016llx", static_cast<unsigned long long> (fnv),
				   static_cast<unsigned long long> (std::hash<std::string_view> () (text)));
	return digest;
}

}

std::string ProjectStateDigest ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	DigestCache& cache = TheDigestCache ();
	const std::vector<DomainHooks>& domains = Domains ();
	const bool cached = cache.project.has_value () && cache.parts.size () == domains.size () && cache.activeStory == session.activeStory;
	bool cacheHolds = cached;
	std::vector<std::string> parts (domains.size ());
	std::string digest;
	for (size_t i = 0; i < domains.size (); ++i) {
		const DomainHooks& domain = domains[i];
		if (domain.save == nullptr)
			continue;
		const bool shared = domain.sameFile != nullptr;
		if (cached && shared && domain.sameFile (*cache.project, session.project)) {
			parts[i] = cache.parts[i];
		} else {
			Json part = Json::object ();
			domain.save (session.project, session.activeStory, part);
			parts[i] = DigestOf (part);
			cacheHolds = cacheHolds && !shared;
		}
		digest += domain.name;
		digest += ' ';
		digest += parts[i];
		digest += '\n';
	}
	Json shown = Json::object ();
	DescribeDomains (session, shown);
	digest += "session " + DigestOf (shown) + "\n";
	if (!cacheHolds) {
		cache.project = session.project;
		cache.activeStory = session.activeStory;
		cache.parts = std::move (parts);
	}
	return digest;
}

}
