// GS::ObjectState: ordered fields of typed values.
#include "GSRoot/ObjectState.hpp"
#include "TreeArena.hpp"
#include "Utf.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace GS {

namespace Impl {

// What a tree made in one arena needs besides its memory when it goes at once: the field names
// long enough to hold a buffer of their own, and the name indexes of its large objects. Text values
// hold their bytes in their own blocks and need nothing.
struct TreeArena {
	struct Destructible {
		void* object;
		void  (*destroy) (void*) noexcept;
	};

	char*                     carved = nullptr;		// where the current chunk's unused part starts
	char*                     end = nullptr;
	void*                     chunks = nullptr;		// the chunks, linked through their headers
	std::vector<void*>        ownBlocks;			// blocks of their own, by their prefix
	std::vector<std::string*> texts;
	std::vector<Destructible> destructibles;
	const void*               root = nullptr;		// the root's block, once the tree is complete
	bool                      unchanged = true;		// false once a value of the tree was let go or changed
};

}

namespace {

// A text value's block: its view, its bytes and a terminating zero.
constexpr size_t TextBlockBytes (size_t size)
{
	return sizeof (std::string_view) + size + 1;
}

constexpr size_t MaxTextBytes = std::numeric_limits<size_t>::max () / 2;

// Below this many fields a linear scan beats hashing.
constexpr size_t IndexThreshold = 16;
// Most objects have a few fields: skip the first regrowths.
constexpr USize SmallCapacity = 4;
// Up to this many members, an object or list moved into a value is moved member by member.
constexpr USize CompactMoveLimit = 8;
// A position must never read as "not found".
constexpr USize MaxFieldCount = MaxUIndex - 1;
// Marks, in a container's inline room, a container whose block was carved from a tree arena.
constexpr uint32_t ArenaBit = uint32_t (1) << 31;

constexpr double TwoPow63 = 9223372036854775808.0;
constexpr double TwoPow64 = 18446744073709551616.0;

__attribute__ ((tls_model ("initial-exec"))) thread_local ObjectStateLookupProbe* currentLookupProbe = nullptr;

// ---- blocks -----------------------------------------------------------------------------

// Blocks up to PooledLimit are carved, by size class (16-byte steps), from chunks that a thread
// takes one after another. Freed ones are kept per thread for the next tree, up to 32 MB a thread
// (the tree of an answer of 100k small objects); beyond that a freed block is dropped, and a chunk
// goes back to the allocator when its last block is dropped, so that a large tree goes back in
// chunk-sized pieces instead of block by block. Blocks may be freed on any thread: a chunk counts
// its blocks atomically. Under the sanitizers every block is its own allocation, so that a use
// after free is still caught.
constexpr size_t Granule = 16;
constexpr size_t PooledLimit = 512;
constexpr size_t ClassCount = PooledLimit / Granule;
constexpr size_t CachedLimit = size_t (32) << 20;
constexpr size_t ChunkBytes = size_t (64) << 10;
#if defined (__SANITIZE_ADDRESS__) || defined (__SANITIZE_THREAD__)
constexpr bool Pooling = false;
#else
constexpr bool Pooling = true;
#endif

struct FreeNode {
	FreeNode* next;
};

// At the start of each chunk (chunks are aligned to their size, so a block finds its own). While a
// thread carves from it, the count holds a bias that no number of drops can reach; the thread
// takes the bias back, less the blocks it carved, when it moves on.
struct alignas (64) Chunk {
	static constexpr size_t Bias = size_t (1) << 40;
	std::atomic<size_t> blocks { Bias };
	Impl::TreeArena*    arena = nullptr;	// the tree arena the chunk belongs to; none for the threads' pools
	Chunk*              next = nullptr;		// the arena's chunks
};

constexpr size_t ChunkHeader = sizeof (Chunk);

Chunk* ChunkOf (const void* block)
{
	return reinterpret_cast<Chunk*> (reinterpret_cast<uintptr_t> (block) & ~(uintptr_t (ChunkBytes) - 1));
}

// Blocks beyond the pooled sizes (and every block under the sanitizers) are allocations of their own
// with this in front, saying which arena, if any, they belong to. A pooled block tells by its chunk.
struct BlockPrefix {
	Impl::TreeArena* arena;
	void*            unused;
};

constexpr size_t PrefixBytes = sizeof (BlockPrefix);
static_assert (PrefixBytes == 16);

bool HasPrefix (size_t bytes)
{
	return !Pooling || bytes > PooledLimit;
}

BlockPrefix* PrefixOf (const void* block)
{
	return reinterpret_cast<BlockPrefix*> (const_cast<char*> (static_cast<const char*> (block)) - PrefixBytes);
}

void* NewPrefixedBlock (size_t bytes, Impl::TreeArena* arena)
{
	BlockPrefix* prefix = static_cast<BlockPrefix*> (::operator new (bytes + PrefixBytes));
	prefix->arena = arena;
	prefix->unused = nullptr;
	return prefix + 1;
}

// Plain data, so that reaching it costs no guard; the first chunk taken registers the clean-up at
// the thread's end. The library is loaded with the program, so its few bytes take the quick model.
struct BlockCache {
	enum State : unsigned char { Unused, Open, Closed };

	FreeNode* heads[ClassCount];
	size_t    cachedBytes;
	Chunk*    chunk;		// the one being carved
	char*     carved;		// where its unused part starts
	size_t    carvedBlocks;
	Chunk*    arenaChunks;	// chunks of tree arenas that went, for the next tree
	size_t    arenaChunkCount;
	State     state;		// Closed: the thread is ending, blocks freed from now on are dropped
};

// The request tree of a large body takes a few hundred chunks.
constexpr size_t KeptArenaChunks = 256;

__attribute__ ((tls_model ("initial-exec"))) thread_local BlockCache blockCache {};

void FreeChunk (Chunk* chunk) noexcept
{
	chunk->~Chunk ();
	::operator delete (static_cast<void*> (chunk), std::align_val_t (ChunkBytes));
}

void DropBlock (void* block) noexcept
{
	Chunk* chunk = ChunkOf (block);
	if (chunk->blocks.fetch_sub (1, std::memory_order_acq_rel) == 1)
		FreeChunk (chunk);
}

void RetireChunk (BlockCache& cache) noexcept
{
	if (cache.chunk == nullptr)
		return;
	Chunk* chunk = cache.chunk;
	const size_t giveBack = Chunk::Bias - cache.carvedBlocks;
	cache.chunk = nullptr;
	cache.carved = nullptr;
	cache.carvedBlocks = 0;
	if (chunk->blocks.fetch_sub (giveBack, std::memory_order_acq_rel) == giveBack)
		FreeChunk (chunk);
}

struct BlockCacheCloser {
	~BlockCacheCloser ()
	{
		blockCache.state = BlockCache::Closed;
		for (FreeNode*& head : blockCache.heads) {
			while (head != nullptr) {
				FreeNode* next = head->next;
				DropBlock (head);
				head = next;
			}
		}
		blockCache.cachedBytes = 0;
		RetireChunk (blockCache);
		while (Chunk* chunk = blockCache.arenaChunks) {
			blockCache.arenaChunks = chunk->next;
			FreeChunk (chunk);
		}
		blockCache.arenaChunkCount = 0;
	}
};

void OpenBlockCache ()
{
	static thread_local BlockCacheCloser closer;
	(void) closer;
	blockCache.state = BlockCache::Open;
}

void* CarveBlock (BlockCache& cache, size_t bytes)
{
	if (cache.chunk == nullptr || size_t (reinterpret_cast<char*> (cache.chunk) + ChunkBytes - cache.carved) < bytes) {
		if (cache.state == BlockCache::Unused)
			OpenBlockCache ();
		RetireChunk (cache);
		void* memory = ::operator new (ChunkBytes, std::align_val_t (ChunkBytes));
		cache.chunk = new (memory) Chunk ();
		cache.carved = static_cast<char*> (memory) + ChunkHeader;
	}
	void* block = cache.carved;
	cache.carved += bytes;
	++cache.carvedBlocks;
	// A thread that is ending keeps no chunk: the block's chunk goes when the block does.
	if (cache.state == BlockCache::Closed)
		RetireChunk (cache);
	return block;
}

// ---- tree arenas -------------------------------------------------------------------------

__attribute__ ((tls_model ("initial-exec"))) thread_local Impl::TreeArena* currentArena = nullptr;

void NewArenaChunk (Impl::TreeArena& arena)
{
	BlockCache& cache = blockCache;
	Chunk* chunk = cache.arenaChunks;
	if (chunk != nullptr) {
		cache.arenaChunks = chunk->next;
		--cache.arenaChunkCount;
	} else {
		chunk = new (::operator new (ChunkBytes, std::align_val_t (ChunkBytes))) Chunk ();
	}
	chunk->arena = &arena;
	chunk->next = static_cast<Chunk*> (arena.chunks);	// the cache's link is overwritten here
	arena.chunks = chunk;
	arena.carved = reinterpret_cast<char*> (chunk) + ChunkHeader;
	arena.end = reinterpret_cast<char*> (chunk) + ChunkBytes;
}

void* NewOwnArenaBlock (Impl::TreeArena& arena, size_t bytes)
{
	void* block = NewPrefixedBlock (bytes, &arena);
	try {
		arena.ownBlocks.push_back (PrefixOf (block));
	} catch (...) {
		::operator delete (static_cast<void*> (PrefixOf (block)));
		throw;
	}
	return block;
}

// Blocks are carved one after another, 8-byte aligned; a block that needs a prefix gets it in
// front. Under the sanitizers every block is an allocation of its own, so that the sanitizer still
// sees each one, and all of them go with the arena.
void* CarveArenaBlock (Impl::TreeArena& arena, size_t bytes)
{
	if (!Pooling)
		return NewOwnArenaBlock (arena, bytes);
	const bool prefixed = bytes > PooledLimit;
	const size_t needed = ((bytes + 7) & ~size_t (7)) + (prefixed ? PrefixBytes : 0);
	if (needed > ChunkBytes - ChunkHeader)
		return NewOwnArenaBlock (arena, bytes);
	if (size_t (arena.end - arena.carved) < needed)
		NewArenaChunk (arena);
	char* at = arena.carved;
	arena.carved += needed;
	if (!prefixed)
		return at;
	BlockPrefix* prefix = reinterpret_cast<BlockPrefix*> (at);
	prefix->arena = &arena;
	prefix->unused = nullptr;
	return prefix + 1;
}

void FreeArena (Impl::TreeArena* arena) noexcept
{
	BlockCache& cache = blockCache;
	if (cache.state == BlockCache::Unused)
		OpenBlockCache ();
	Chunk* chunk = static_cast<Chunk*> (arena->chunks);
	while (chunk != nullptr) {
		Chunk* next = chunk->next;
		if (cache.state == BlockCache::Open && cache.arenaChunkCount < KeptArenaChunks) {
			chunk->arena = nullptr;
			chunk->next = cache.arenaChunks;
			cache.arenaChunks = chunk;
			++cache.arenaChunkCount;
		} else {
			FreeChunk (chunk);
		}
		chunk = next;
	}
	for (void* block : arena->ownBlocks)
		::operator delete (block);
	delete arena;
}

// The arena a block of the given size was carved from, or none.
Impl::TreeArena* ArenaOfBlock (const void* block, size_t bytes)
{
	return HasPrefix (bytes) ? PrefixOf (block)->arena : ChunkOf (block)->arena;
}

// Letting go of one value of a tree made in an arena, or changing the tree once it is complete,
// means the tree can no longer go at once: what it holds is released value by value.
void NoteArenaChange (Impl::TreeArena* arena, bool always) noexcept
{
	if (arena != nullptr && (always || arena->root != nullptr))
		arena->unchanged = false;
}

// Whether a value's block belongs to a complete tree's arena without being its root: what is moved
// out of such a tree must be copied, as the arena goes with the tree.
bool IsInsideCompleteTree (const void* block, size_t bytes)
{
	const Impl::TreeArena* arena = ArenaOfBlock (block, bytes);
	return arena != nullptr && arena->root != nullptr && arena->root != block;
}

// The heap-held field names of a tree carved from an arena, destroyed with it at once.
bool HoldsBuffer (const std::string& text)
{
	static const size_t inlineCapacity = std::string ().capacity ();
	return text.capacity () > inlineCapacity;
}

// Lets go of an object or list whose block was carved from an arena. The root of a complete tree
// takes the arena with it: at once while the tree is as it was made, value by value otherwise.
template <typename Destroy>
void ReleaseArenaBlock (const void* block, size_t bytes, Destroy&& destroy) noexcept
{
	Impl::TreeArena* arena = ArenaOfBlock (block, bytes);
	if (arena->root != block) {
		arena->unchanged = false;
		destroy ();
		return;
	}
	if (arena->unchanged) {
		for (std::string* text : arena->texts)
			text->~basic_string ();
		for (const Impl::TreeArena::Destructible& item : arena->destructibles)
			item.destroy (item.object);
	} else {
		destroy ();
	}
	FreeArena (arena);
}

// The arena of a list or object held by a value whose block was carved from one, or none; the
// inline room tells the block's size.
Impl::TreeArena* ArenaOfContainer (const void* container, uint32_t blockRoom, size_t headerBytes, size_t memberBytes)
{
	if ((blockRoom & ArenaBit) == 0)
		return nullptr;
	return ArenaOfBlock (container, headerBytes + size_t (blockRoom & ~ArenaBit) * memberBytes);
}

// Members taken from a container of a tree arena are copied unless both are of the same tree being
// made: the arena goes with its tree.
bool MustCopyOutOf (const void* from, uint32_t fromRoom, const void* to, uint32_t toRoom, size_t headerBytes, size_t memberBytes)
{
	const Impl::TreeArena* arena = ArenaOfContainer (from, fromRoom, headerBytes, memberBytes);
	return arena != nullptr && (arena->root != nullptr || ArenaOfContainer (to, toRoom, headerBytes, memberBytes) != arena);
}

}

namespace Impl {

TreeArenaScope::TreeArenaScope () : arena (new TreeArena ()), previous (currentArena)
{
	currentArena = arena;
}

TreeArenaScope::~TreeArenaScope ()
{
	currentArena = previous;
	if (arena->root == nullptr)
		FreeArena (arena);
}

void TreeArenaScope::HandTo (const ObjectState::Value& root)
{
	const void* block = root.GetObject () != nullptr ? static_cast<const void*> (root.GetObject ()) : static_cast<const void*> (root.GetList ());
	if (block != nullptr)
		arena->root = block;
}

void* AllocateBlock (size_t bytes)
{
	if (TreeArena* arena = currentArena)
		return CarveArenaBlock (*arena, bytes);
	if (Pooling && bytes <= PooledLimit) {
		const size_t sizeClass = (bytes + Granule - 1) / Granule;
		BlockCache& cache = blockCache;
		if (FreeNode* node = cache.heads[sizeClass - 1]) {
			// The blocks of a large tree come back in the order it let go of them, scattered: the
			// next one of the class is fetched now, so that taking it does not wait on memory.
			__builtin_prefetch (node->next, 1);
			cache.heads[sizeClass - 1] = node->next;
			cache.cachedBytes -= sizeClass * Granule;
			return node;
		}
		return CarveBlock (cache, sizeClass * Granule);
	}
	return NewPrefixedBlock (bytes, nullptr);
}

UniString UniStringOfUtf8 (std::string_view utf8)
{
	return UniString (Utf::Utf8ToUtf16 (utf8));
}

// A block of an arena goes with the arena.
void FreeBlock (void* block, size_t bytes) noexcept
{
	if (HasPrefix (bytes)) {
		BlockPrefix* prefix = PrefixOf (block);
		if (prefix->arena != nullptr) {
			NoteArenaChange (prefix->arena, true);
			return;
		}
		::operator delete (static_cast<void*> (prefix));
		return;
	}
	if (Chunk* chunk = ChunkOf (block); chunk->arena != nullptr) {
		NoteArenaChange (chunk->arena, true);
		return;
	}
	{
		const size_t sizeClass = (bytes + Granule - 1) / Granule;
		BlockCache& cache = blockCache;
		if (cache.state == BlockCache::Unused)
			OpenBlockCache ();
		if (cache.state == BlockCache::Open && cache.cachedBytes + sizeClass * Granule <= CachedLimit) {
			FreeNode* node = static_cast<FreeNode*> (block);
			node->next = cache.heads[sizeClass - 1];
			cache.heads[sizeClass - 1] = node;
			cache.cachedBytes += sizeClass * Granule;
			return;
		}
		DropBlock (block);
	}
}

}

struct ObjectState::NameIndex {
	std::unordered_map<std::string, UIndex> positions;
};

// ---- Value ------------------------------------------------------------------------------

ObjectState::Value::Value (const Value& other)
{
	switch (other.type) {
		case Type::String:	SetText (*other.data.text); break;
		case Type::Object:	SetObject (*other.data.object); break;
		case Type::List:	SetList (*other.data.list); break;
		default:			data = other.data; type = other.type; break;
	}
}

ObjectState::Value& ObjectState::Value::operator= (const Value& other)
{
	if (this != &other)
		*this = Value (other);
	return *this;
}

// The other value may live inside this one: take it before letting go of what this one holds.
ObjectState::Value& ObjectState::Value::operator= (Value&& other) noexcept
{
	// What is moved out of a complete tree's arena, other than its root, is copied.
	bool insideTree = false;
	if (this != &other) {
		if (other.type == Type::String) {
			insideTree = IsInsideCompleteTree (other.data.text, TextBlockBytes (other.data.text->size ()));
		} else if (other.type == Type::Object && (other.data.object->blockRoom & ArenaBit) != 0) {
			insideTree = IsInsideCompleteTree (other.data.object, sizeof (ObjectState) + size_t (other.data.object->blockRoom & ~ArenaBit) * sizeof (Field));
		} else if (other.type == Type::List && (other.data.list->blockRoom & ArenaBit) != 0) {
			insideTree = IsInsideCompleteTree (other.data.list, sizeof (List) + size_t (other.data.list->blockRoom & ~ArenaBit) * sizeof (Value));
		}
	}
	if (insideTree) {
		Value copy (other);
		other = Value ();
		*this = std::move (copy);
		return *this;
	}
	if (this != &other) {
		const Data taken = other.data;
		const Type takenType = other.type;
		other.type = Type::Null;
		if (type >= Type::String)
			Release ();
		data = taken;
		type = takenType;
	}
	return *this;
}

void ObjectState::Value::Release () noexcept
{
	switch (type) {
		case Type::String:
			Impl::FreeBlock (data.text, TextBlockBytes (data.text->size ()));
			break;
		case Type::Object: {
			ObjectState* object = data.object;
			const size_t bytes = sizeof (ObjectState) + size_t (object->blockRoom & ~ArenaBit) * sizeof (Field);
			if ((object->blockRoom & ArenaBit) != 0) {
				ReleaseArenaBlock (object, bytes, [object] { object->~ObjectState (); });
				break;
			}
			object->~ObjectState ();
			Impl::FreeBlock (object, bytes);
			break;
		}
		case Type::List:
			List::FreeNode (data.list);
			break;
		default:
			break;
	}
	type = Type::Null;
}

void ObjectState::Value::SetText (std::string_view text)
{
	if (text.size () > MaxTextBytes)
		throw std::length_error ("GS::ObjectState text too long");
	char* block = static_cast<char*> (Impl::AllocateBlock (TextBlockBytes (text.size ())));
	char* bytes = block + sizeof (std::string_view);
	if (!text.empty ())
		std::memcpy (bytes, text.data (), text.size ());
	bytes[text.size ()] = '\0';
	data.text = new (block) std::string_view (bytes, text.size ());
	type = Type::String;
}

ObjectState::Value ObjectState::Value::ObjectWithRoom (USize fieldCount)
{
	if (fieldCount >= ArenaBit)
		throw std::length_error ("GS::ObjectState has too many fields");
	const bool inArena = currentArena != nullptr;
	void* block = Impl::AllocateBlock (sizeof (ObjectState) + size_t (fieldCount) * sizeof (Field));
	ObjectState* object = static_cast<ObjectState*> (block);
	Value value;
	value.data.object = new (block) ObjectState (fieldCount > 0 ? reinterpret_cast<Field*> (object + 1) : nullptr, fieldCount);
	value.type = Type::Object;
	if (inArena)
		value.data.object->blockRoom |= ArenaBit;
	return value;
}

ObjectState::Value ObjectState::Value::ListWithRoom (USize itemCount)
{
	Value value;
	value.data.list = List::NewNode (itemCount);
	value.type = Type::List;
	return value;
}

// A large object hands its fields' block over. A small one, and one whose fields sit in a value's
// block, has its fields moved (their sub-trees change hands as they are) into a block of just
// their size: an object built field by field has room to spare, and its block is soon reused.
void ObjectState::Value::SetObject (ObjectState&& object)
{
	const bool compact = object.HoldsInlineFields () || object.count <= CompactMoveLimit;
	Value made = ObjectWithRoom (compact ? object.count : 0);
	made.data.object->TakeFieldsOf (object);
	*this = std::move (made);
}

void ObjectState::Value::SetObject (const ObjectState& object)
{
	Value made = ObjectWithRoom (object.count);
	made.data.object->CopyFieldsOf (object);
	*this = std::move (made);
}

void ObjectState::Value::SetList (List&& list)
{
	const bool compact = list.HoldsInlineItems () || list.count <= CompactMoveLimit;
	Value made = ListWithRoom (compact ? list.count : 0);
	made.data.list->TakeItemsOf (list);
	*this = std::move (made);
}

void ObjectState::Value::SetList (const List& list)
{
	Value made = ListWithRoom (static_cast<USize> (list.size ()));
	for (const Value& item : list)
		made.data.list->emplace_back (item);
	*this = std::move (made);
}

// A real counts as an integer only when it is whole and in range; NaN and infinities never are.
bool ObjectState::Value::GetSigned (Int64 min, Int64 max, Int64& out) const
{
	Int64 value = 0;
	if (const Int64* i = GetInteger ()) {
		value = *i;
	} else if (const double* r = GetReal ()) {
		if (!(*r >= -TwoPow63 && *r < TwoPow63) || std::trunc (*r) != *r)
			return false;
		value = static_cast<Int64> (*r);
	} else {
		return false;
	}
	if (value < min || value > max)
		return false;
	out = value;
	return true;
}

bool ObjectState::Value::GetUnsigned (UInt64 max, UInt64& out) const
{
	UInt64 value = 0;
	if (const Int64* i = GetInteger ()) {
		if (*i < 0)
			return false;
		value = static_cast<UInt64> (*i);
	} else if (const double* r = GetReal ()) {
		if (!(*r >= 0.0 && *r < TwoPow64) || std::trunc (*r) != *r)
			return false;
		value = static_cast<UInt64> (*r);
	} else {
		return false;
	}
	if (value > max)
		return false;
	out = value;
	return true;
}

bool operator== (const ObjectState::Value& a, const ObjectState::Value& b)
{
	if (a.GetType () != b.GetType ())
		return false;
	switch (a.GetType ()) {
		case ObjectState::Type::Bool:		return *a.GetBool () == *b.GetBool ();
		case ObjectState::Type::Integer:	return *a.GetInteger () == *b.GetInteger ();
		case ObjectState::Type::Real:		return *a.GetReal () == *b.GetReal ();
		case ObjectState::Type::String:		return *a.GetString () == *b.GetString ();
		case ObjectState::Type::Object:		return *a.GetObject () == *b.GetObject ();
		case ObjectState::Type::List:		return *a.GetList () == *b.GetList ();
		default:							return true;
	}
}

// ---- List -------------------------------------------------------------------------------

ObjectState::List* ObjectState::List::NewNode (size_t room)
{
	if (room >= ArenaBit)
		throw std::length_error ("GS::ObjectState list too long");
	const bool inArena = currentArena != nullptr;
	void* block = Impl::AllocateBlock (sizeof (ObjectState::List) + room * sizeof (ObjectState::Value));
	List* list = ::new (block) List (reinterpret_cast<Value*> (static_cast<List*> (block) + 1), room);
	if (inArena)
		list->blockRoom |= ArenaBit;
	return list;
}

void ObjectState::List::FreeNode (List* list) noexcept
{
	const size_t bytes = sizeof (ObjectState::List) + size_t (list->blockRoom & ~ArenaBit) * sizeof (ObjectState::Value);
	if ((list->blockRoom & ArenaBit) != 0) {
		ReleaseArenaBlock (list, bytes, [list] { list->~List (); });
		return;
	}
	list->~List ();
	Impl::FreeBlock (list, bytes);
}

namespace {

// Values are moved by their bits: a value is a kind and a scalar or a pointer to its own block.
void RelocateValues (ObjectState::Value* to, ObjectState::Value* from, size_t count) noexcept
{
	if (count > 0)
		std::memcpy (static_cast<void*> (to), static_cast<const void*> (from), count * sizeof (ObjectState::Value));
}

}

ObjectState::List::List (Value* inlineItems, size_t inlineCapacity) noexcept :
	items (inlineCapacity > 0 ? inlineItems : nullptr),
	room (static_cast<uint32_t> (inlineCapacity)),
	blockRoom (static_cast<uint32_t> (inlineCapacity))
{
}

ObjectState::List::List (std::initializer_list<Value> values)
{
	reserve (values.size ());
	for (const Value& value : values)
		emplace_back (value);
}

ObjectState::List::List (const List& other)
{
	reserve (other.count);
	for (const Value& value : other)
		emplace_back (value);
}

ObjectState::List::List (List&& other) noexcept
{
	TakeItemsOf (other);
}

ObjectState::List& ObjectState::List::operator= (const List& other)
{
	if (this != &other)
		*this = List (other);
	return *this;
}

ObjectState::List& ObjectState::List::operator= (List&& other) noexcept
{
	if (this != &other) {
		List taken (std::move (other));
		Release ();
		TakeItemsOf (taken);
	}
	return *this;
}

ObjectState::Value* ObjectState::List::InlineItems () const
{
	return reinterpret_cast<Value*> (const_cast<List*> (this) + 1);
}

void ObjectState::List::TakeItemsOf (List& other) noexcept
{
	// This list is empty here.
	if (MustCopyOutOf (&other, other.blockRoom, this, blockRoom, sizeof (List), sizeof (Value))) {
		reserve (other.count);
		for (const Value& value : other)
			emplace_back (value);
		other.clear ();
		return;
	}
	if ((blockRoom & ArenaBit) != 0 && (other.blockRoom & ArenaBit) == 0)
		NoteArenaChange (ArenaOfContainer (this, blockRoom, sizeof (List), sizeof (Value)), true);
	const uint32_t inlineRoom = blockRoom & ~ArenaBit;
	const uint32_t otherInlineRoom = other.blockRoom & ~ArenaBit;
	if (other.HoldsInlineItems () || (inlineRoom >= other.count && other.count > 0)) {
		if (room < other.count)
			Grow (other.count);	// cannot fail for a list held by a value: it has the room
		RelocateValues (items, other.items, other.count);
		count = other.count;
		other.count = 0;
		return;
	}
	if (other.items == nullptr)
		return;
	items = other.items;
	count = other.count;
	room = other.room;
	other.items = otherInlineRoom > 0 ? other.InlineItems () : nullptr;
	other.count = 0;
	other.room = otherInlineRoom;
}

void ObjectState::List::Grow (size_t size)
{
	if ((blockRoom & ArenaBit) != 0)
		NoteArenaChange (ArenaOfContainer (this, blockRoom, sizeof (List), sizeof (Value)), false);
	size_t newRoom = std::max<size_t> ({ size, size_t (room) * 2, size_t (SmallCapacity) });
	newRoom = std::min<size_t> (newRoom, std::numeric_limits<uint32_t>::max ());
	if (newRoom < size)
		throw std::length_error ("GS::ObjectState list too long");
	Value* grown = static_cast<Value*> (Impl::AllocateBlock (newRoom * sizeof (Value)));
	RelocateValues (grown, items, count);
	if (items != nullptr && !HoldsInlineItems ())
		Impl::FreeBlock (items, size_t (room) * sizeof (Value));
	items = grown;
	room = static_cast<uint32_t> (newRoom);
}

void ObjectState::List::clear () noexcept
{
	for (uint32_t i = 0; i < count; ++i)
		items[i].~Value ();
	count = 0;
}

void ObjectState::List::pop_back () noexcept
{
	items[--count].~Value ();
}

void ObjectState::List::Release () noexcept
{
	clear ();
	if (items != nullptr && !HoldsInlineItems ())
		Impl::FreeBlock (items, size_t (room) * sizeof (Value));
	const uint32_t inlineRoom = blockRoom & ~ArenaBit;
	items = inlineRoom > 0 ? InlineItems () : nullptr;
	room = inlineRoom;
}

ObjectState::Value& ObjectState::List::at (size_t index)
{
	if (index >= count)
		throw std::out_of_range ("GS::ObjectState list index");
	return items[index];
}

const ObjectState::Value& ObjectState::List::at (size_t index) const
{
	if (index >= count)
		throw std::out_of_range ("GS::ObjectState list index");
	return items[index];
}

bool operator== (const ObjectState::List& a, const ObjectState::List& b)
{
	if (a.count != b.count)
		return false;
	for (uint32_t i = 0; i < a.count; ++i) {
		if (!(a.items[i] == b.items[i]))
			return false;
	}
	return true;
}

// ---- ObjectState ------------------------------------------------------------------------

ObjectState::ObjectState () = default;

ObjectState::ObjectState (Field* inlineFields, USize inlineCapacity) noexcept :
	fields (inlineFields),
	capacity (inlineCapacity),
	blockRoom (inlineCapacity)
{
}

ObjectState::ObjectState (const ObjectState& other)
{
	CopyFieldsOf (other);
}

ObjectState::ObjectState (ObjectState&& other) noexcept
{
	TakeFieldsOf (other);
}

ObjectState& ObjectState::operator= (const ObjectState& other)
{
	if (this != &other) {
		ObjectState copy (other);
		*this = std::move (copy);
	}
	return *this;
}

// The other object may live inside this one: take it before letting go of what this one holds.
ObjectState& ObjectState::operator= (ObjectState&& other) noexcept
{
	if (this != &other) {
		ObjectState taken (std::move (other));
		Release ();
		TakeFieldsOf (taken);
	}
	return *this;
}

ObjectState::~ObjectState ()
{
	Release ();
}

ObjectState::Field* ObjectState::InlineFields () const
{
	return reinterpret_cast<Field*> (const_cast<ObjectState*> (this) + 1);
}

void ObjectState::Release () noexcept
{
	// An object of a tree arena let go on its own: the arena's tree can no longer go at once.
	if ((blockRoom & ArenaBit) != 0)
		NoteArenaChange (ArenaOfContainer (this, blockRoom, sizeof (ObjectState), sizeof (Field)), true);
	for (USize i = 0; i < count; ++i)
		fields[i].~Field ();
	count = 0;
	if (fields != nullptr && !HoldsInlineFields ())
		Impl::FreeBlock (fields, size_t (capacity) * sizeof (Field));
	const USize inlineRoom = blockRoom & ~ArenaBit;
	fields = inlineRoom > 0 ? InlineFields () : nullptr;
	capacity = inlineRoom;
	delete index;
	index = nullptr;
}

// This object is empty here.
void ObjectState::CopyFieldsOf (const ObjectState& other)
{
	Reserve (other.count);
	for (USize i = 0; i < other.count; ++i) {
		new (fields + count) Field { other.fields[i].name, other.fields[i].value };
		++count;
	}
	if (other.index != nullptr)
		index = new NameIndex (*other.index);
	// Names and indexes copied into an arena's object are let go value by value.
	if ((blockRoom & ArenaBit) != 0)
		NoteArenaChange (ArenaOfContainer (this, blockRoom, sizeof (ObjectState), sizeof (Field)), true);
}

// This object is empty here. Fields in a block of their own change hands with it; fields that sit
// in a value's block are moved one by one, into this object's own block where they fit.
void ObjectState::TakeFieldsOf (ObjectState& other) noexcept
{
	if (MustCopyOutOf (&other, other.blockRoom, this, blockRoom, sizeof (ObjectState), sizeof (Field))) {
		CopyFieldsOf (other);
		other.Release ();
		return;
	}
	// Fields from elsewhere, or names moved within a tree being made, are let go value by value.
	if ((blockRoom & ArenaBit) != 0 && (other.blockRoom & ArenaBit) == 0)
		NoteArenaChange (ArenaOfContainer (this, blockRoom, sizeof (ObjectState), sizeof (Field)), true);
	if ((other.blockRoom & ArenaBit) != 0 && other.count > 0)
		NoteArenaChange (ArenaOfContainer (&other, other.blockRoom, sizeof (ObjectState), sizeof (Field)), true);
	const USize inlineRoom = blockRoom & ~ArenaBit;
	const USize otherInlineRoom = other.blockRoom & ~ArenaBit;
	if (other.HoldsInlineFields () || (inlineRoom >= other.count && other.count > 0)) {
		// Moving a field moves its name and the value's bits; the room is there or is made.
		Reserve (other.count);
		for (USize i = 0; i < other.count; ++i) {
			new (fields + i) Field { std::move (other.fields[i].name), std::move (other.fields[i].value) };
			other.fields[i].~Field ();
		}
		count = other.count;
		other.count = 0;
	} else if (other.fields != nullptr) {
		fields = other.fields;
		count = other.count;
		capacity = other.capacity;
		other.fields = otherInlineRoom > 0 ? other.InlineFields () : nullptr;
		other.count = 0;
		other.capacity = otherInlineRoom;
	}
	index = other.index;
	other.index = nullptr;
}

void ObjectState::Reserve (USize size)
{
	if (size <= capacity)
		return;
	// The names move: the arena's record of them no longer holds.
	if ((blockRoom & ArenaBit) != 0)
		NoteArenaChange (ArenaOfContainer (this, blockRoom, sizeof (ObjectState), sizeof (Field)), count > 0);
	Field* grown = static_cast<Field*> (Impl::AllocateBlock (size_t (size) * sizeof (Field)));
	for (USize i = 0; i < count; ++i) {
		new (grown + i) Field { std::move (fields[i].name), std::move (fields[i].value) };
		fields[i].~Field ();
	}
	if (fields != nullptr && !HoldsInlineFields ())
		Impl::FreeBlock (fields, size_t (capacity) * sizeof (Field));
	fields = grown;
	capacity = size;
}

namespace {

// The room for one more field: a few at first, then twice as many.
USize GrownCapacity (USize capacity)
{
	return capacity < SmallCapacity ? SmallCapacity : (capacity > MaxFieldCount / 2 ? MaxFieldCount : capacity * 2);
}

}

UIndex ObjectState::Find (const std::string& name) const
{
	if (index != nullptr) {
		const auto it = index->positions.find (name);
		return it == index->positions.end () ? NotFound : it->second;
	}
	// Names differ mostly in their length or first letter: look at those before the rest.
	const size_t length = name.size ();
	for (USize i = 0; i < count; ++i) {
		const std::string& present = fields[i].name;
		if (present.size () == length && (length == 0 || (present[0] == name[0] && std::memcmp (present.data (), name.data (), length) == 0)))
			return i;
	}
	return NotFound;
}

ObjectState::Value& ObjectState::Set (const String& name, Value&& value)
{
	if ((blockRoom & ArenaBit) != 0)
		NoteArenaChange (ArenaOfContainer (this, blockRoom, sizeof (ObjectState), sizeof (Field)), false);
	const UIndex present = Find (name.ToStd ());
	if (present != NotFound) {
		fields[present].value = std::move (value);
		return fields[present].value;
	}
	return Append (std::string (name.ToStd ()), std::move (value));
}

ObjectState::Value& ObjectState::Set (std::string&& name, Value&& value)
{
	if ((blockRoom & ArenaBit) != 0)
		NoteArenaChange (ArenaOfContainer (this, blockRoom, sizeof (ObjectState), sizeof (Field)), false);
	const UIndex present = Find (name);
	if (present != NotFound) {
		fields[present].value = std::move (value);
		return fields[present].value;
	}
	return Append (std::move (name), std::move (value));
}

ObjectState::Value& ObjectState::Append (std::string&& name, Value&& value)
{
	if (count == capacity) {
		if (capacity >= MaxFieldCount)
			throw std::length_error ("GS::ObjectState has too many fields");
		Reserve (GrownCapacity (capacity));
	}
	Field* field = new (fields + count) Field { std::move (name), std::move (value) };
	++count;
	const bool inArena = (blockRoom & ArenaBit) != 0;
	if (inArena && HoldsBuffer (field->name))
		ArenaOfContainer (this, blockRoom, sizeof (ObjectState), sizeof (Field))->texts.push_back (&field->name);
	if (index != nullptr) {
		index->positions.emplace (field->name, count - 1);
	} else if (count >= IndexThreshold) {
		index = new NameIndex ();
		index->positions.reserve (size_t (count) * 2);
		for (USize i = 0; i < count; ++i)
			index->positions.emplace (fields[i].name, i);
		if (inArena)
			ArenaOfContainer (this, blockRoom, sizeof (ObjectState), sizeof (Field))->destructibles.push_back ({ index, [] (void* made) noexcept { delete static_cast<NameIndex*> (made); } });
	}
	return field->value;
}

void ReserveFields (ObjectState& state, USize count)
{
	state.Reserve (count);
}

// A reader fills an object made at its size, field after field: the common case skips what Set
// does for a tree that is complete or large.
ObjectState::Value& AddReadField (ObjectState& state, std::string&& name, ObjectState::Value&& value)
{
	Impl::TreeArena* arena = currentArena;
	const bool inArena = (state.blockRoom & ArenaBit) != 0;
	const bool building = !inArena || (arena != nullptr && arena->root == nullptr);
	if (!building || state.index != nullptr || state.count >= state.capacity || state.count + 1 >= IndexThreshold)
		return state.Set (std::move (name), std::move (value));
	if (const UIndex present = state.Find (name); present != ObjectState::NotFound) {
		state.fields[present].value = std::move (value);
		return state.fields[present].value;
	}
	ObjectState::Field* field = new (state.fields + state.count) ObjectState::Field { std::move (name), std::move (value) };
	++state.count;
	if (inArena && HoldsBuffer (field->name))
		arena->texts.push_back (&field->name);
	return field->value;
}

ObjectState::Value& AddAnswerField (ObjectState& state, std::string&& name, ObjectState::Value&& value)
{
	if ((state.blockRoom & ArenaBit) != 0 || state.index != nullptr)
		return state.Set (std::move (name), std::move (value));
	if (const UIndex present = state.Find (name); present != ObjectState::NotFound) {
		state.fields[present].value = std::move (value);
		return state.fields[present].value;
	}
	if (state.count == state.capacity) {
		if (state.capacity >= MaxFieldCount)
			throw std::length_error ("GS::ObjectState has too many fields");
		state.Reserve (GrownCapacity (state.capacity));
	}
	ObjectState::Field* field = new (state.fields + state.count) ObjectState::Field { std::move (name), std::move (value) };
	++state.count;
	return field->value;
}

bool ObjectState::AddNull (const String& name)
{
	Set (name, Value ());
	return true;
}

ObjectState::Value& ObjectState::AddValue (const String& name, Value value)
{
	return Set (name, std::move (value));
}

ObjectState& ObjectState::AddObject (const String& name)
{
	return *Set (name, Value::ObjectWithRoom (SmallCapacity)).GetObject ();
}

// ---- the look-up probe ------------------------------------------------------------------

ObjectStateLookupProbe::ObjectStateLookupProbe (const ObjectState& observed) : observed (&observed), previous (currentLookupProbe)
{
	currentLookupProbe = this;
}

ObjectStateLookupProbe::~ObjectStateLookupProbe ()
{
	currentLookupProbe = previous;
}

void ObjectState::NoteLookup (const String& name) const
{
	if (currentLookupProbe != nullptr && currentLookupProbe->observed == this)
		currentLookupProbe->names.push_back (name.ToStd ());
}

const ObjectState::Value* ObjectState::GetValue (const String& name) const
{
	NoteLookup (name);
	const UIndex position = Find (name.ToStd ());
	return position == NotFound ? nullptr : &fields[position].value;
}

ObjectState::Type ObjectState::GetType (const String& name) const
{
	const Value* value = GetValue (name);
	return value == nullptr ? Type::Undefined : value->GetType ();
}

const ObjectState* ObjectState::GetObject (const String& name) const
{
	const Value* value = GetValue (name);
	return value == nullptr ? nullptr : value->GetObject ();
}

ObjectState::Processor::~Processor () = default;
void ObjectState::Processor::BoolFound (bool) {}
void ObjectState::Processor::IntFound (Int64) {}
void ObjectState::Processor::UIntFound (UInt64) {}
void ObjectState::Processor::RealFound (double) {}
void ObjectState::Processor::StringFound (const UniString&) {}
bool ObjectState::Processor::ObjectFound (const ObjectState&) { return true; }
void ObjectState::Processor::ObjectEntered () {}
void ObjectState::Processor::ObjectExited () {}
bool ObjectState::Processor::ListFound (USize) { return true; }
void ObjectState::Processor::ListEntered () {}
void ObjectState::Processor::ListExited () {}

static void EnumerateValue (const ObjectState::Value& value, ObjectState::Processor& processor)
{
	if (const bool* flag = value.GetBool ())
		processor.BoolFound (*flag);
	else if (const Int64* integer = value.GetInteger ())
		processor.IntFound (*integer);
	else if (const double* real = value.GetReal ())
		processor.RealFound (*real);
	else if (const std::string_view* text = value.GetString ())
		processor.StringFound (UniString (text->data (), CC_UTF8));
	else if (const ObjectState* object = value.GetObject ()) {
		if (processor.ObjectFound (*object)) {
			processor.ObjectEntered ();
			object->Enumerate (processor);
			processor.ObjectExited ();
		}
	} else if (const ObjectState::List* list = value.GetList ()) {
		if (processor.ListFound (static_cast<USize> (list->size ()))) {
			processor.ListEntered ();
			for (const ObjectState::Value& item : *list)
				EnumerateValue (item, processor);
			processor.ListExited ();
		}
	}
}

void ObjectState::Enumerate (Processor& processor) const
{
	for (UIndex i = 0; i < GetFieldCount (); ++i)
		EnumerateValue (GetFieldValue (i), processor);
}

bool ObjectState::Enumerate (const String& name, Processor& processor) const
{
	const Value* value = GetValue (name);
	if (value == nullptr)
		return false;
	EnumerateValue (*value, processor);
	return true;
}

bool ObjectState::IsList (const String& name) const
{
	return GetType (name) == Type::List;
}

bool ObjectState::Contains (const String& name) const
{
	NoteLookup (name);
	return Find (name.ToStd ()) != NotFound;
}

bool ObjectState::Remove (const String& name)
{
	const UIndex position = Find (name.ToStd ());
	if (position == NotFound)
		return false;
	if ((blockRoom & ArenaBit) != 0)
		NoteArenaChange (ArenaOfContainer (this, blockRoom, sizeof (ObjectState), sizeof (Field)), true);
	for (USize i = position; i + 1 < count; ++i)
		fields[i] = std::move (fields[i + 1]);
	fields[--count].~Field ();
	if (index != nullptr) {
		index->positions.erase (name.ToStd ());
		for (auto& entry : index->positions) {
			if (entry.second > position)
				--entry.second;
		}
	}
	return true;
}

bool ObjectState::IsEmpty () const
{
	return count == 0;
}

USize ObjectState::GetFieldCount () const
{
	return count;
}

void ObjectState::GetFieldNames (Array<String>& names) const
{
	names.Clear ();
	names.SetCapacity (GetFieldCount ());
	for (USize i = 0; i < count; ++i)
		names.Push (String (fields[i].name));
}

const std::string& ObjectState::GetFieldName (UIndex position) const
{
	if (position >= count)
		throw std::out_of_range ("GS::ObjectState field position");
	return fields[position].name;
}

const ObjectState::Value& ObjectState::GetFieldValue (UIndex position) const
{
	if (position >= count)
		throw std::out_of_range ("GS::ObjectState field position");
	return fields[position].value;
}

bool operator== (const ObjectState& a, const ObjectState& b)
{
	if (a.count != b.count)
		return false;
	for (USize i = 0; i < a.count; ++i) {
		if (a.fields[i].name != b.fields[i].name || !(a.fields[i].value == b.fields[i].value))
			return false;
	}
	return true;
}

}
