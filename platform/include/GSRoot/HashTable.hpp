// Hash containers that enumerate in insertion order (answers list their items in that order).
// Entries live in a list, so deletion keeps the order of the rest and references stay valid;
// the index maps each key to its entry without storing the key twice.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/Definitions.hpp"

#include <functional>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace GS {

namespace Impl {

template <typename K>
struct KeyPtrHash {
	size_t operator() (const K* key) const { return std::hash<K> () (*key); }
};

template <typename K>
struct KeyPtrEqual {
	bool operator() (const K* a, const K* b) const { return *a == *b; }
};

template <typename K, typename It>
using KeyIndex = std::unordered_map<const K*, It, KeyPtrHash<K>, KeyPtrEqual<K>>;

}

template <typename K, typename V>
class HashTable {
public:
	using Entry = std::pair<const K, V>;
	using iterator = typename std::list<Entry>::iterator;
	using const_iterator = typename std::list<Entry>::const_iterator;

	HashTable () = default;
	HashTable (const HashTable& other) : entries (other.entries) { Reindex (); }
	HashTable (HashTable&&) noexcept = default;
	// Entries hold const keys, so the list is rebuilt rather than assigned element by element.
	HashTable& operator= (const HashTable& other)
	{
		if (this != &other) {
			HashTable copy (other);
			*this = std::move (copy);
		}
		return *this;
	}
	HashTable& operator= (HashTable&&) noexcept = default;

	// Answers false, changing nothing, when the key is present.
	bool Add (const K& key, const V& value)
	{
		if (ContainsKey (key))
			return false;
		Insert (key, value);
		return true;
	}

	bool Add (const K& key, V&& value)
	{
		if (ContainsKey (key))
			return false;
		Insert (key, std::move (value));
		return true;
	}

	// Overwrites the value of a present key in place.
	void Put (const K& key, const V& value)
	{
		if (V* present = GetPtr (key))
			*present = value;
		else
			Insert (key, value);
	}

	void Put (const K& key, V&& value)
	{
		if (V* present = GetPtr (key))
			*present = std::move (value);
		else
			Insert (key, std::move (value));
	}

	bool ContainsKey (const K& key) const { return index.find (&key) != index.end (); }

	V* GetPtr (const K& key)
	{
		const auto it = index.find (&key);
		return it == index.end () ? nullptr : &it->second->second;
	}

	const V* GetPtr (const K& key) const { return const_cast<HashTable*> (this)->GetPtr (key); }

	// The key must be present.
	V& Get (const K& key)
	{
		V* value = GetPtr (key);
		if (value == nullptr)
			throw std::out_of_range ("GS::HashTable::Get: no such key");
		return *value;
	}

	const V& Get (const K& key) const { return const_cast<HashTable*> (this)->Get (key); }

	bool Delete (const K& key)
	{
		const auto it = index.find (&key);
		if (it == index.end ())
			return false;
		const iterator entry = it->second;
		index.erase (it);
		entries.erase (entry);
		return true;
	}

	USize GetSize () const { return static_cast<USize> (entries.size ()); }
	bool  IsEmpty () const { return entries.empty (); }
	void  Clear () { index.clear (); entries.clear (); }

	Array<K> Keys () const
	{
		Array<K> keys;
		keys.SetCapacity (GetSize ());
		for (const Entry& entry : entries)
			keys.Push (entry.first);
		return keys;
	}

	Array<V> Values () const
	{
		Array<V> values;
		values.SetCapacity (GetSize ());
		for (const Entry& entry : entries)
			values.Push (entry.second);
		return values;
	}

	iterator       begin () { return entries.begin (); }
	iterator       end () { return entries.end (); }
	const_iterator begin () const { return entries.begin (); }
	const_iterator end () const { return entries.end (); }

private:
	template <typename VV>
	void Insert (const K& key, VV&& value)
	{
		entries.emplace_back (key, std::forward<VV> (value));
		index.emplace (&entries.back ().first, std::prev (entries.end ()));
	}

	void Reindex ()
	{
		index.clear ();
		for (auto it = entries.begin (); it != entries.end (); ++it)
			index.emplace (&it->first, it);
	}

	std::list<Entry> entries;
	Impl::KeyIndex<K, iterator> index;
};

template <typename T>
class HashSet {
public:
	using const_iterator = typename std::list<T>::const_iterator;
	using iterator = const_iterator;

	HashSet () = default;
	HashSet (std::initializer_list<T> items) { for (const T& item : items) Add (item); }
	HashSet (const HashSet& other) : items (other.items) { Reindex (); }
	HashSet (HashSet&&) noexcept = default;
	HashSet& operator= (const HashSet& other)
	{
		if (this != &other) {
			items = other.items;
			Reindex ();
		}
		return *this;
	}
	HashSet& operator= (HashSet&&) noexcept = default;

	// Answers false when the item is present.
	bool Add (const T& item)
	{
		if (Contains (item))
			return false;
		items.push_back (item);
		index.emplace (&items.back (), std::prev (items.end ()));
		return true;
	}

	bool Contains (const T& item) const { return index.find (&item) != index.end (); }

	bool Delete (const T& item)
	{
		const auto it = index.find (&item);
		if (it == index.end ())
			return false;
		const auto entry = it->second;
		index.erase (it);
		items.erase (entry);
		return true;
	}

	USize GetSize () const { return static_cast<USize> (items.size ()); }
	bool  IsEmpty () const { return items.empty (); }
	void  Clear () { index.clear (); items.clear (); }

	Array<T> ToArray () const
	{
		Array<T> result;
		result.SetCapacity (GetSize ());
		for (const T& item : items)
			result.Push (item);
		return result;
	}

	const_iterator begin () const { return items.begin (); }
	const_iterator end () const { return items.end (); }

private:
	void Reindex ()
	{
		index.clear ();
		for (auto it = items.begin (); it != items.end (); ++it)
			index.emplace (&*it, it);
	}

	std::list<T> items;
	Impl::KeyIndex<T, typename std::list<T>::iterator> index;
};

// Pairs that are unique on both sides, looked up from either side.
template <typename K, typename V>
class BiHashTable {
public:
	using Entry = std::pair<const K, const V>;
	using const_iterator = typename std::list<Entry>::const_iterator;
	using iterator = const_iterator;

	BiHashTable () = default;
	BiHashTable (const BiHashTable& other) : entries (other.entries) { Reindex (); }
	BiHashTable (BiHashTable&&) noexcept = default;
	BiHashTable& operator= (const BiHashTable& other)
	{
		if (this != &other) {
			entries = other.entries;
			Reindex ();
		}
		return *this;
	}
	BiHashTable& operator= (BiHashTable&&) noexcept = default;

	// Answers false, changing nothing, when the key or the value is present.
	bool Add (const K& key, const V& value)
	{
		if (ContainsKey (key) || ContainsValue (value))
			return false;
		entries.emplace_back (key, value);
		IndexEntry (std::prev (entries.end ()));
		return true;
	}

	bool ContainsKey (const K& key) const { return byKey.find (&key) != byKey.end (); }
	bool ContainsValue (const V& value) const { return byValue.find (&value) != byValue.end (); }

	// The key (the value) must be present.
	const V& GetValue (const K& key) const
	{
		const auto it = byKey.find (&key);
		if (it == byKey.end ())
			throw std::out_of_range ("GS::BiHashTable::GetValue: no such key");
		return it->second->second;
	}

	const K& GetKey (const V& value) const
	{
		const auto it = byValue.find (&value);
		if (it == byValue.end ())
			throw std::out_of_range ("GS::BiHashTable::GetKey: no such value");
		return it->second->first;
	}

	bool Delete (const K& key)
	{
		const auto it = byKey.find (&key);
		if (it == byKey.end ())
			return false;
		const auto entry = it->second;
		byKey.erase (it);
		byValue.erase (&entry->second);
		entries.erase (entry);
		return true;
	}

	USize GetSize () const { return static_cast<USize> (entries.size ()); }
	bool  IsEmpty () const { return entries.empty (); }
	void  Clear () { byKey.clear (); byValue.clear (); entries.clear (); }

	const_iterator begin () const { return entries.begin (); }
	const_iterator end () const { return entries.end (); }

private:
	using EntryIt = typename std::list<Entry>::iterator;

	void IndexEntry (EntryIt it)
	{
		byKey.emplace (&it->first, it);
		byValue.emplace (&it->second, it);
	}

	void Reindex ()
	{
		byKey.clear ();
		byValue.clear ();
		for (auto it = entries.begin (); it != entries.end (); ++it)
			IndexEntry (it);
	}

	std::list<Entry> entries;
	Impl::KeyIndex<K, EntryIt> byKey;
	Impl::KeyIndex<V, EntryIt> byValue;
};

}
