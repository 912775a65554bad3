// The "elements" list of a file read on worker threads while the reader goes on through the text.
// Reading an item straight from its values needs nothing of the project, and at 100k elements it
// was a third of an opening; the reader and the putting of the elements stay on the caller's thread.
#include "Elements/ElementsFile.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace acstub::model {

namespace {

// Items a worker takes at once: enough that handing them over costs nothing beside reading them,
// and no more values than about a megabyte holds (a window's item is some 35 kB of values).
constexpr size_t BatchSize = 256;
constexpr size_t BatchValues = 40000;
// Batches handed on and not yet kept: the reader waits for the oldest rather than hold more of the
// file's values than the workers can read at once.
constexpr size_t MostBatchesAhead = 8;
// An item's room kept for the next one: a few kB; a larger item's is let go with it.
constexpr size_t KeptItemValues = 256;
constexpr unsigned MostWorkers = 4;

unsigned WorkerCount ()
{
	const unsigned cores = std::thread::hardware_concurrency ();
	return cores <= 1 ? 0 : std::min (MostWorkers, cores - 1);
}

}

struct ElementItemReading::Batch {
	std::vector<FileTokens>             items;
	size_t                              count = 0;
	size_t                              first = 0;	// the list index of items[0]
	std::vector<ReadElementList::Item>  read;
	std::vector<UInt8>                  straight;	// whether read[k] holds the item; else its tree reads it
	std::vector<API_Guid>               guids;
	size_t                              values = 0;	// of the items taken
	bool                                done = false;

	Batch () : items (BatchSize) {}

	void Read ()
	{
		read.resize (count);
		straight.assign (count, 0);
		guids.clear ();
		for (size_t k = 0; k < count; ++k) {
			CollectItemGuids (items[k], guids);
			try {
				std::optional<ElementFileItem> item = ReadElementFileItemStraight (items[k]);
				if (!item.has_value ())
					continue;
				read[k] = ReadElementList::Compacted (std::move (*item));
				straight[k] = 1;
			} catch (...) {
				// The tree reads it in its turn and says what is wrong.
			}
		}
	}

	void Clear ()
	{
		for (size_t k = 0; k < count; ++k) {
			if (items[k].Tokens ().capacity () > KeptItemValues)
				items[k] = FileTokens {};
			else
				items[k].Clear ();
		}
		count = 0;
		values = 0;
		read.clear ();
		straight.clear ();
		guids.clear ();
		done = false;
	}
};

struct ElementItemReading::Workers {
	std::mutex               mutex;
	std::condition_variable  work;
	std::condition_variable  finished;
	std::deque<Batch*>                  pending;
	std::deque<std::unique_ptr<Batch>>  ahead;	// submitted, in file order; the threads stop before these go
	bool                     stopping = false;
	std::vector<std::thread> threads;

	// At least one thread runs, or the constructor throws with none left running.
	explicit Workers (unsigned count)
	{
		threads.reserve (count);
		try {
			for (unsigned i = 0; i < count; ++i)
				threads.emplace_back ([this] { Run (); });
		} catch (...) {
			if (threads.empty ())
				throw;
		}
	}
	~Workers ()
	{
		{
			std::lock_guard lock (mutex);
			stopping = true;
		}
		work.notify_all ();
		for (std::thread& thread : threads)
			thread.join ();
	}

	void Run ()
	{
		std::unique_lock lock (mutex);
		while (true) {
			work.wait (lock, [&] { return stopping || !pending.empty (); });
			if (stopping)
				return;
			Batch* batch = pending.front ();
			pending.pop_front ();
			lock.unlock ();
			batch->Read ();
			lock.lock ();
			batch->done = true;
			finished.notify_all ();
		}
	}
};

ElementItemReading::ElementItemReading (ReadElementList& list, std::vector<API_Guid>& guids) : list (list), guids (guids) {}

ElementItemReading::~ElementItemReading () = default;

void ElementItemReading::Take (FileTokens& item)
{
	if (filling == nullptr) {
		if (spare.empty ()) {
			filling = std::make_unique<Batch> ();
		} else {
			filling = std::move (spare.back ());
			spare.pop_back ();
		}
		filling->first = taken;
	}
	filling->values += item.Tokens ().size ();
	std::swap (filling->items[filling->count++], item);
	item.Clear ();
	++taken;
	if (filling->count == BatchSize || filling->values >= BatchValues)
		Submit ();
}

void ElementItemReading::Submit ()
{
	if (workers == nullptr && !alone) {
		try {
			if (const unsigned count = WorkerCount (); count > 0)
				workers = std::make_unique<Workers> (count);
		} catch (const std::system_error&) {
			// No thread to be had: the items are read here, as before there were workers.
		}
		alone = workers == nullptr;
	}
	if (alone) {
		filling->Read ();
		Keep (*filling);
		filling->Clear ();
		spare.push_back (std::move (filling));
		return;
	}
	{
		std::lock_guard lock (workers->mutex);
		workers->pending.push_back (filling.get ());
		workers->ahead.push_back (std::move (filling));
	}
	workers->work.notify_one ();
	Collect (false);
}

// Keeps the batches read, oldest first; waits for the oldest while too many are ahead, or for all.
void ElementItemReading::Collect (bool waitForAll)
{
	while (true) {
		std::unique_ptr<Batch> batch;
		{
			std::unique_lock lock (workers->mutex);
			if (workers->ahead.empty ())
				return;
			if (waitForAll || workers->ahead.size () > MostBatchesAhead)
				workers->finished.wait (lock, [&] { return workers->ahead.front ()->done; });
			if (!workers->ahead.front ()->done)
				return;
			batch = std::move (workers->ahead.front ());
			workers->ahead.pop_front ();
		}
		Keep (*batch);
		batch->Clear ();
		spare.push_back (std::move (batch));
	}
}

void ElementItemReading::Keep (Batch& batch)
{
	guids.insert (guids.end (), batch.guids.begin (), batch.guids.end ());
	for (size_t k = 0; k < batch.count && !list.problem; ++k) {
		if (batch.straight[k] != 0) {
			list.items.push_back (std::move (batch.read[k]));
			continue;
		}
		try {
			list.Keep (ReadElementFileItem (batch.items[k].ToJson (), "elements[" + std::to_string (batch.first + k) + "]"));
		} catch (...) {
			list.problem = std::current_exception ();
		}
	}
}

void ElementItemReading::Finish ()
{
	if (filling != nullptr && filling->count > 0) {
		// Too few items for workers to be worth starting: they are read here.
		if (workers == nullptr)
			alone = true;
		Submit ();
	}
	if (workers != nullptr)
		Collect (true);
}

}
