// A map by guid with the look-up of GuidFlatIndex: the values live in a node-based hash map (their
// addresses never move), found through a flat index of its iterators. It offers the part of
// std::unordered_map that the stores use. Internal to acplatform.
#pragma once

#include "Core/GuidPositionIndex.hpp"

#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace acstub::model {

template <typename T>
class GuidMap {
	using Map = std::unordered_map<API_Guid, T>;

public:
	using value_type = typename Map::value_type;
	using iterator = typename Map::iterator;
	using const_iterator = typename Map::const_iterator;

	GuidMap () = default;
	GuidMap (const GuidMap& other) : map (other.map) { Reindex (); }
	GuidMap (GuidMap&& other) noexcept : map (std::move (other.map)) { Reindex (); other.index.clear (); }
	GuidMap& operator= (const GuidMap& other)
	{
		if (this != &other) {
			map = other.map;
			Reindex ();
		}
		return *this;
	}
	GuidMap& operator= (GuidMap&& other) noexcept
	{
		map = std::move (other.map);
		Reindex ();
		other.index.clear ();
		return *this;
	}

	size_t size () const { return map.size (); }
	bool empty () const { return map.empty (); }
	iterator begin () { return map.begin (); }
	iterator end () { return map.end (); }
	const_iterator begin () const { return map.begin (); }
	const_iterator end () const { return map.end (); }

	iterator find (const API_Guid& guid)
	{
		if (guid == APINULLGuid)
			return map.find (guid);
		const iterator* found = index.Find (guid, KeyOf);
		return found != nullptr ? *found : map.end ();
	}
	const_iterator find (const API_Guid& guid) const { return const_cast<GuidMap*> (this)->find (guid); }
	bool contains (const API_Guid& guid) const { return find (guid) != end (); }
	T& at (const API_Guid& guid)
	{
		const iterator found = find (guid);
		if (found == map.end ())
			throw std::out_of_range ("GuidMap::at");
		return found->second;
	}
	const T& at (const API_Guid& guid) const { return const_cast<GuidMap*> (this)->at (guid); }

	template <typename... Args>
	std::pair<iterator, bool> emplace (const API_Guid& guid, Args&&... args)
	{
		const size_t buckets = map.bucket_count ();
		std::pair<iterator, bool> result = map.try_emplace (guid, std::forward<Args> (args)...);
		if (result.second) {
			// A rehash leaves the values in place but, as the standard has it, not the iterators.
			if (map.bucket_count () != buckets)
				Reindex ();
			else if (!(guid == APINULLGuid))
				index.emplace (guid, result.first, KeyOf);
		}
		return result;
	}

	size_t erase (const API_Guid& guid)
	{
		index.erase (guid, KeyOf);
		return map.erase (guid);
	}

	void clear ()
	{
		map.clear ();
		index.clear ();
	}

private:
	static API_Guid KeyOf (const iterator& it) { return it->first; }

	void Reindex ()
	{
		index.clear ();
		index.reserve (map.size ());
		for (iterator it = map.begin (); it != map.end (); ++it)
			if (!(it->first == APINULLGuid))
				index.emplace (it->first, it, KeyOf);
	}

	Map                     map;
	GuidFlatIndex<iterator> index;	// never the null guid: the map finds that one itself
};

}
