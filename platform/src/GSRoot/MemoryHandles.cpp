// Handles are a master pointer with its size; pointers carry their size in a header before the
// data. Every live block is registered, so sizes and kills of unknown blocks are refused
// instead of touching freed memory, and tests can count leaks.
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace {

// A handle is the address of the data member, which at offset zero is also the address of the
// block. BlockOf depends on this, so data must stay the first member.
struct HandleBlock {
	char*  data;	// first, so the handle (a char**) points at it
	GSSize size;
};

// Keeps the data behind a pointer header aligned for any type.
struct alignas (std::max_align_t) PtrHeader {
	GSSize size;
};

// One mutex guards both sets. Handles are keyed by the address of their master pointer, pointers
// by the address of their data, not of the header.
struct Registry {
	std::mutex mutex;
	std::unordered_set<const void*> handles;
	std::unordered_set<const void*> ptrs;
};

// A function-local static is built on first use, so allocations made during static initialization
// elsewhere already find it.
Registry& TheRegistry ()
{
	static Registry registry;
	return registry;
}

// Compares the address only and never dereferences it, so a stale handle can be tested. The mutex
// is not recursive: call this without holding it.
bool IsLiveHandle (GSConstHandle handle)
{
	Registry& registry = TheRegistry ();
	std::lock_guard lock (registry.mutex);
	return handle != nullptr && registry.handles.count (handle) > 0;
}

bool IsLivePtr (GSConstPtr ptr)
{
	Registry& registry = TheRegistry ();
	std::lock_guard lock (registry.mutex);
	return ptr != nullptr && registry.ptrs.count (ptr) > 0;
}

// The member pointer picks which of the two sets to change.
void Register (std::unordered_set<const void*> Registry::*set, const void* block, bool add)
{
	Registry& registry = TheRegistry ();
	std::lock_guard lock (registry.mutex);
	if (add)
		(registry.*set).insert (block);
	else
		(registry.*set).erase (block);
}

HandleBlock* BlockOf (GSConstHandle handle)
{
	return reinterpret_cast<HandleBlock*> (const_cast<char**> (handle));
}

// Steps back one whole PtrHeader from the data, so it is valid only for addresses that
// BMAllocatePtr returned; callers check IsLivePtr first.
PtrHeader* HeaderOf (GSConstPtr ptr)
{
	return reinterpret_cast<PtrHeader*> (const_cast<char*> (ptr)) - 1;
}

// Zero-sized blocks still get a byte, so that *handle is never null while the handle lives.
char* AllocateZeroed (GSSize size)
{
	return static_cast<char*> (std::calloc (static_cast<size_t> (size > 0 ? size : 1), 1));
}

}

GSHandle BMAllocateHandle (GSSize size, GSFlags /*flags*/, short /*reqSpace*/)
{
	if (acstub::Call ("BMAllocateHandle", std::to_string (size)) != NoError || size < 0)
		return nullptr;
	HandleBlock* block = new (std::nothrow) HandleBlock { AllocateZeroed (size), size };
	if (block == nullptr || block->data == nullptr) {
		// Reached with a block when only the data allocation failed; deleting null is harmless in
		// the other case.
		delete block;
		return nullptr;
	}
	GSHandle handle = &block->data;
	Register (&Registry::handles, handle, true);
	return handle;
}

GSErrCode BMReallocHandle (GSHandle handle, GSSize newSize, GSFlags /*flags*/, short /*reqSpace*/)
{
	if (GSErrCode err = acstub::Call ("BMReallocHandle", std::to_string (newSize)))
		return err;
	if (!IsLiveHandle (handle))
		return ErrNilHandle;
	if (newSize < 0)
		return ErrParam;
	HandleBlock* block = BlockOf (handle);
	// At least one byte is requested, as realloc with size zero may free the block. On failure the
	// old data and size stay valid, because the block is updated only after success.
	char* data = static_cast<char*> (std::realloc (block->data, static_cast<size_t> (newSize > 0 ? newSize : 1)));
	if (data == nullptr)
		return ErrMemoryFull;
	// Growth is zeroed like a fresh block: from 4 to 10 bytes, bytes 4 to 9 are cleared.
	if (newSize > block->size)
		std::memset (data + block->size, 0, static_cast<size_t> (newSize - block->size));
	block->data = data;
	block->size = newSize;
	return NoError;
}

// Zero means either an empty block or an unknown handle.
GSSize BMGetHandleSize (GSConstHandle handle)
{
	return IsLiveHandle (handle) ? BlockOf (handle)->size : 0;
}

GSErrCode BMKillHandle (GSHandle* handle)
{
	if (handle == nullptr || *handle == nullptr)
		return NoError;
	if (!IsLiveHandle (*handle))
		return ErrNilHandle;
	// Unregistered before the memory is freed; otherwise another thread could be given the same
	// address and have its new entry erased.
	Register (&Registry::handles, *handle, false);
	HandleBlock* block = BlockOf (*handle);
	std::free (block->data);
	delete block;
	*handle = nullptr;
	return NoError;
}

GSErrCode BMHandleToHandle (GSConstHandle source, GSHandle* destination)
{
	if (destination == nullptr || !IsLiveHandle (source))
		return ErrNilHandle;
	const GSSize size = BlockOf (source)->size;
	// Copying goes through the normal allocation, so the copy is registered and owned by the
	// caller. On failure the destination is left untouched.
	GSHandle copy = BMAllocateHandle (size, 0, 0);
	if (copy == nullptr)
		return ErrMemoryFull;
	std::memcpy (*copy, *source, static_cast<size_t> (size));
	*destination = copy;
	return NoError;
}

GSPtr BMAllocatePtr (GSSize size, GSFlags /*flags*/, short /*reqSpace*/)
{
	if (acstub::Call ("BMAllocatePtr", std::to_string (size)) != NoError || size < 0)
		return nullptr;
	// The header is always allocated, so a zero-sized pointer is still non-null and distinct.
	auto* header = static_cast<PtrHeader*> (std::calloc (sizeof (PtrHeader) + static_cast<size_t> (size), 1));
	if (header == nullptr)
		return nullptr;
	header->size = size;
	GSPtr ptr = reinterpret_cast<char*> (header + 1);
	Register (&Registry::ptrs, ptr, true);
	return ptr;
}

GSSize BMGetPtrSize (GSConstPtr ptr)
{
	return IsLivePtr (ptr) ? HeaderOf (ptr)->size : 0;
}

GSErrCode BMKillPtr (GSPtr* ptr)
{
	if (ptr == nullptr || *ptr == nullptr)
		return NoError;
	if (!IsLivePtr (*ptr))
		return ErrNilHandle;
	// As with handles, the entry goes before the memory does.
	Register (&Registry::ptrs, *ptr, false);
	std::free (HeaderOf (*ptr));
	*ptr = nullptr;
	return NoError;
}

namespace acstub {

Int64 LiveHandleCount ()
{
	Registry& registry = TheRegistry ();
	std::lock_guard lock (registry.mutex);
	return static_cast<Int64> (registry.handles.size ());
}

Int64 LivePtrCount ()
{
	Registry& registry = TheRegistry ();
	std::lock_guard lock (registry.mutex);
	return static_cast<Int64> (registry.ptrs.size ());
}

}
