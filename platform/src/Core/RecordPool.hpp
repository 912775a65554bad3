// An allocator for stores that hold large records one allocation each (a std::deque of records over
// 512 bytes takes one node per record): the records a store lets go are kept for the next ones, up
// to 32 MB for each record size, instead of going back to the system allocator. A project that is
// closed or reset and then filled again (every script's fixture, every test) would otherwise have
// its freed heap handed back to the system and fault in again page by page, so that a store of 10k
// records cost more per record than one of 1k, which the system allocator keeps. Beyond the limit a
// record goes back to the system allocator. Under the sanitizers every record is its own allocation,
// so that a use after free is still caught. Internal to acplatform.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>

namespace acstub::model {

template <size_t Size, size_t Align>
class RecordPool {
public:
	static RecordPool& Instance ()
	{
		// Never destroyed: stores freed while the program ends still give their records back.
		static RecordPool* pool = new RecordPool;
		return *pool;
	}

	void* Take ()
	{
		{
			std::lock_guard<std::mutex> lock (mutex);
			if (kept != nullptr) {
				Kept* record = kept;
				kept = record->next;
				--keptCount;
				return record;
			}
		}
		return ::operator new (BlockSize, std::align_val_t (Align));
	}

	void Give (void* block)
	{
		{
			std::lock_guard<std::mutex> lock (mutex);
			if (Pooling && keptCount < KeptLimit) {
				Kept* record = static_cast<Kept*> (block);
				record->next = kept;
				kept = record;
				++keptCount;
				return;
			}
		}
		::operator delete (block, std::align_val_t (Align));
	}

private:
	struct Kept {
		Kept* next;
	};

	static constexpr size_t BlockSize = Size < sizeof (Kept) ? sizeof (Kept) : Size;
	static constexpr size_t KeptLimit = (size_t (32) << 20) / BlockSize;
#if defined (__SANITIZE_ADDRESS__) || defined (__SANITIZE_THREAD__)
	static constexpr bool Pooling = false;
#else
	static constexpr bool Pooling = true;
#endif

	std::mutex mutex;
	Kept*      kept = nullptr;
	size_t     keptCount = 0;
};

// Single records come from the pool of their size; arrays (a deque's map) from the system allocator.
template <typename T>
class PooledRecordAllocator {
public:
	using value_type = T;

	PooledRecordAllocator () noexcept = default;
	template <typename U>
	PooledRecordAllocator (const PooledRecordAllocator<U>&) noexcept {}

	T* allocate (size_t count)
	{
		if (count == 1)
			return static_cast<T*> (RecordPool<sizeof (T), alignof (T)>::Instance ().Take ());
		return std::allocator<T> ().allocate (count);
	}

	void deallocate (T* record, size_t count) noexcept
	{
		if (count == 1)
			RecordPool<sizeof (T), alignof (T)>::Instance ().Give (record);
		else
			std::allocator<T> ().deallocate (record, count);
	}

	template <typename U>
	bool operator== (const PooledRecordAllocator<U>&) const noexcept { return true; }
};

}
