// Element locks: the Edit > Locking state of elements, which the change gate reads.
#include "Elements/ElementStore.hpp"

using namespace acstub::model;

namespace acstub {

bool SetElementLocked (const API_Guid& guid, bool locked)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* stored = FindElement (session.project, guid);
	if (stored == nullptr)
		return false;
	// An element already in the wanted state is not stored again, yet the call still returns true:
	// false means only that the guid names no element.
	if (stored->locked != locked) {
		ElementData changed = *stored;
		changed.locked = locked;
		PutElement (session.project, std::move (changed));
	}
	return true;
}

bool IsElementLocked (const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* stored = FindElement (session.project, guid);
	// An unknown guid also reads as not locked.
	return stored != nullptr && stored->locked;
}

}
