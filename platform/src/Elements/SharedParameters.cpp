// A pool of the parameter lists stored in elements, by a hash of their content. The pool only
// watches the blocks: a list no element holds any more is gone, and its entry with it.
#include "Elements/SharedParameters.hpp"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace acstub::model {

namespace {

using Pars = std::vector<StoredAddPar>;

// Order counts in this hash, and each list or text puts its size in ahead of its content, so the
// texts "ab", "c" and "a", "bc" feed different sequences although their characters run together
// alike.
class Hasher {
public:
	void AddWords (const void* data, size_t size)
	{
		const auto* bytes = static_cast<const unsigned char*> (data);
		for (; size >= 8; bytes += 8, size -= 8) {
			// Copied out rather than read through a cast pointer, because the bytes need not be
			// aligned for a UInt64. The tail of fewer than eight bytes goes in one byte at a time.
			UInt64 word;
			std::memcpy (&word, bytes, 8);
			Mix (word);
		}
		for (; size > 0; ++bytes, --size)
			Mix (*bytes);
	}
	template <typename T>
	void AddList (const std::vector<T>& items)
	{
		Mix (items.size ());
		if (!items.empty ())
			AddWords (items.data (), items.size () * sizeof (T));
	}
	void AddTexts (const std::vector<std::u16string>& texts)
	{
		Mix (texts.size ());
		for (const std::u16string& text : texts) {
			Mix (text.size ());
			AddWords (text.data (), text.size () * sizeof (char16_t));
		}
	}
	UInt64 Value () const { return value; }

private:
	void Mix (UInt64 word) { value = (value ^ word) * 0x9E3779B97F4A7C15ull + (value >> 29); }

	UInt64 value = 0xCBF29CE484222325ull;
};

// Has to read nothing that SameBytes ignores: lists equal there must hash alike, or they would
// never meet in the pool.
UInt64 HashOf (const Pars& pars)
{
	Hasher hasher;
	for (const StoredAddPar& par : pars) {
		hasher.AddWords (static_cast<const API_AddParType*> (&par), sizeof (API_AddParType));
		hasher.AddList (par.arrayValues);
		hasher.AddTexts (par.arrayTexts);
		hasher.AddTexts (par.itemDescriptions);
	}
	return hasher.Value ();
}

// Numbers are compared as bytes, so 0.0 and -0.0 count as different.
bool SameBytes (const Pars& a, const Pars& b)
{
	if (a.size () != b.size ())
		return false;
	for (size_t i = 0; i < a.size (); ++i) {
		if (std::memcmp (static_cast<const API_AddParType*> (&a[i]), static_cast<const API_AddParType*> (&b[i]), sizeof (API_AddParType)) != 0 ||
			a[i].arrayValues.size () != b[i].arrayValues.size () ||
			(!a[i].arrayValues.empty () && std::memcmp (a[i].arrayValues.data (), b[i].arrayValues.data (), a[i].arrayValues.size () * sizeof (double)) != 0) ||
			a[i].arrayTexts != b[i].arrayTexts || a[i].itemDescriptions != b[i].itemDescriptions)
			return false;
	}
	return true;
}

struct Pool {
	std::mutex                                         mutex;
	// A multimap, since different lists can have the same hash; SameBytes decides among them.
	std::unordered_multimap<UInt64, std::weak_ptr<Pars>> blocks;
	size_t                                             sweepAt = 1024;
};

Pool& ThePool ()
{
	static Pool pool;
	return pool;
}

}

void ShareEqualParameters (SharedMemoPart<Pars>& params)
{
	if (!params.has_value () || std::as_const (params)->empty ())
		return;
	const Pars& own = *std::as_const (params);
	// Hashed before the lock is taken, so other threads wait only for the lookup.
	const UInt64 hash = HashOf (own);
	Pool& pool = ThePool ();
	std::lock_guard<std::mutex> guard (pool.mutex);
	auto [at, end] = pool.blocks.equal_range (hash);
	while (at != end) {
		// The strong reference keeps the block alive through the comparison, even if its last
		// element lets go meanwhile.
		const std::shared_ptr<Pars> held = at->second.lock ();
		if (held == nullptr) {
			at = pool.blocks.erase (at);
			continue;
		}
		if (held.get () == &own || SameBytes (*held, own)) {
			params.Adopt (held);
			return;
		}
		++at;
	}
	pool.blocks.emplace (hash, params.Watch ());
	// Entries of lists no element holds any more go now and then, so the pool stays the size of
	// what is stored.
	if (pool.blocks.size () >= pool.sweepAt) {
		std::erase_if (pool.blocks, [] (const auto& entry) { return entry.second.expired (); });
		// Twice what survived: 3000 live entries put the next sweep at 6000, and 100 leave it at
		// 1024, so the cost of sweeping spreads over many inserts.
		pool.sweepAt = std::max<size_t> (1024, pool.blocks.size () * 2);
	}
}

}
