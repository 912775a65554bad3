// The project as a whole: starting afresh, the fresh project of every test and new host session
// (each domain adds its share), its name and its undo journal.
#include "Core/DomainHooks.hpp"
#include "Core/GuidLedger.hpp"
#include "Core/FixedText.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace acstub {

using namespace model;

namespace model {

// Replaces, names and frees the open project, and keeps the counts behind automatic IDs. A reset
// runs inward: ResetProjectStandIn calls ResetProject, which calls ClearProject, which has
// StartFreshProject overwrite the state before the domains add their defaults. These work on the
// one Session under its recursive mutex, so nested calls may lock again. A closed project takes
// another path: ReleaseClosedProject owns it outright and, when it is large, destroys it on a
// worker thread that AwaitClosedProjectRelease joins.
void ReturnFreedMemory (size_t elementCount)
{
	// The allocator keeps what a large project freed for its own reuse; the user expects a closed
	// project's memory back, and an opening not to keep its file's text. A small one is not worth
	// the walk over the heap.
	constexpr size_t LargeProject = 10000;
#ifdef __GLIBC__
	if (elementCount >= LargeProject)
		malloc_trim (0);
#else
	(void) elementCount;
#endif
}

namespace {

// Equal to LargeProject above, so the projects that go to the worker are exactly those whose
// release ends in a heap trim.
constexpr size_t LargeClosedProject = 10000;

// One release at a time: the next waits for the last, and the process for the last before it ends.
class ClosedProjectRelease {
public:
	~ClosedProjectRelease () { Await (); }

	void Start (std::function<void ()> release)
	{
		std::lock_guard lock (mutex);
		// Assigning to a thread that is still joinable terminates the process, so the last worker
		// is joined first. The join happens with the mutex held: a release must not call Start or
		// Await itself.
		if (worker.joinable ())
			worker.join ();
		worker = std::thread (std::move (release));
	}
	void Await ()
	{
		std::lock_guard lock (mutex);
		if (worker.joinable ())
			worker.join ();
	}

private:
	std::mutex  mutex;
	std::thread worker;
};

ClosedProjectRelease& TheClosedProjectRelease ()
{
	static ClosedProjectRelease release;
	return release;
}

}

void ReleaseClosedProject (ProjectState&& project, std::vector<UndoableStep>&& undoHistory, std::vector<UndoableStep>&& redoHistory)
{
	struct Closed {
		ProjectState              project;
		std::vector<UndoableStep> undo;
		std::vector<UndoableStep> redo;
	};
	// Shared rather than unique because std::function needs a copyable callable. The count is read
	// next, while the elements still exist.
	auto closed = std::make_shared<Closed> (Closed { std::move (project), std::move (undoHistory), std::move (redoHistory) });
	const size_t elementCount = closed->project.elements.size ();
	if (elementCount < LargeClosedProject) {
		closed.reset ();
		ReturnFreedMemory (elementCount);
		return;
	}
	TheClosedProjectRelease ().Start ([closed = std::move (closed), elementCount] () mutable {
		// The records must be gone before the trim, which can hand back only freed memory.
		closed.reset ();
		ReturnFreedMemory (elementCount);
	});
}

void AwaitClosedProjectRelease ()
{
	TheClosedProjectRelease ().Await ();
}

size_t AutomaticIdCounter::CountOf (long number) const
{
	const Bucket* bucket = buckets[BucketOf (number)].get ();
	if (bucket == nullptr)
		return 0;
	// Stored counts are at least 1, so the pair (number, 0) sorts just before the number's own
	// entry.
	const auto found = std::lower_bound (bucket->begin (), bucket->end (), std::make_pair (number, size_t (0)));
	return found != bucket->end () && found->first == number ? found->second : 0;
}

// Copy on write: a bucket that another copy of the project also holds is duplicated before it is
// changed, so undo steps keep their counts.
AutomaticIdCounter::Bucket& AutomaticIdCounter::OwnBucket (size_t index)
{
	std::shared_ptr<Bucket>& bucket = buckets[index];
	if (bucket == nullptr)
		bucket = std::make_shared<Bucket> ();
	else if (bucket.use_count () > 1)
		bucket = std::make_shared<Bucket> (*bucket);
	return *bucket;
}

void AutomaticIdCounter::Add (long number)
{
	if (number <= 0)
		return;
	Bucket& bucket = OwnBucket (BucketOf (number));
	const auto found = std::lower_bound (bucket.begin (), bucket.end (), std::make_pair (number, size_t (0)));
	if (found != bucket.end () && found->first == number)
		++found->second;
	else
		bucket.insert (found, { number, 1 });
	highest = std::max (highest, number);
}

void AutomaticIdCounter::Remove (long number)
{
	// Checked before OwnBucket, so an unknown number copies no shared bucket and the search below
	// is sure to find its entry.
	if (CountOf (number) == 0)
		return;
	Bucket& bucket = OwnBucket (BucketOf (number));
	const auto found = std::lower_bound (bucket.begin (), bucket.end (), std::make_pair (number, size_t (0)));
	if (--found->second != 0)
		return;
	bucket.erase (found);
	if (number != highest)
		return;
	// Each bucket ascends, so its last entry is its largest. With 5 carried twice and 9 once,
	// removing 9 brings highest to 5; removing 5 once then only lowers its count.
	highest = 0;
	for (const auto& other : buckets)
		if (other != nullptr && !other->empty ())
			highest = std::max (highest, other->back ().first);
}

ProjectState::ProjectState () = default;
ProjectState::ProjectState (const ProjectState& other) = default;
ProjectState::ProjectState (ProjectState&& other) = default;
ProjectState& ProjectState::operator= (const ProjectState& other) = default;
ProjectState& ProjectState::operator= (ProjectState&& other) = default;
ProjectState::~ProjectState () = default;

void StartFreshProject (ProjectState& project)
{
	project = ProjectState ();
	project.name = "Untitled";
	API_DatabaseInfo floorPlan {};
	floorPlan.typeID = APIWind_FloorPlanID;
	API_DatabaseInfo model3D {};
	model3D.typeID = APIWind_3DModelID;
	model3D.index = 1;
	const std::u16string floorPlanName = u"Floor Plan";
	const std::u16string modelName = u"3D";
	// copy writes no terminator; the zeroed record supplies it.
	floorPlanName.copy (floorPlan.name, floorPlanName.size ());
	modelName.copy (model3D.name, modelName.size ());
	project.databases = { floorPlan, model3D };
}

}

void ClearProject ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Counted before the replacement, since the fresh project has no elements and would never
	// trigger the trim.
	const size_t closing = session.project.elements.size ();
	StartFreshProject (session.project);
	ResetSession (session);
	ReturnFreedMemory (closing);
}

void ResetProject ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The lock stays held from here through the defaults, so no other thread sees the project
	// without them.
	ClearProject ();
	ApplyDomainDefaults (session);
	ResetSession (session);
}

void ResetProjectStandIn ()
{
	// The fresh project's defaults take guids: what was held is forgotten before, not after.
	ForgetHeldGuids ();
	ResetProject ();
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ResetDomains (session, ResetDepth::WholeStandIn);
}

std::vector<UndoStepRecord> GetUndoSteps ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.undoSteps;
}

bool IsInUndoStep ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return InUndoScope (session);
}

GS::UniString GetProjectName ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.project.name;
}

void SetProjectName (const GS::UniString& name)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.project.name = name;
	// Navigator items hold their own copy of the name. They are indexed by guid alone, so renaming
	// them in place leaves the look-up valid.
	for (API_NavigatorItem& item : session.project.navigator)
		if (item.itemType == API_ProjectNavItem || item.itemType == API_BookNavItem)
			CopyToFixedText (item.uName, name);
}

}
