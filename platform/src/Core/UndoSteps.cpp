// Undoable steps: the project is copied before the body runs and put back when the body fails; the
// copy of a step that succeeded is kept for the user's Undo, and what an undo leaves for Redo. The
// copies share every element bucket and per-element store the step leaves alone (ElementMap.hpp),
// so a step costs what it changes, not the size of the project.
#include "Core/DomainHooks.hpp"
#include "Core/ModelChecks.hpp"

#include "StandIn/Calls.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_set>

using namespace acstub::model;

namespace {

// The undo depth: steps older than this can no longer be undone, so the kept copies stay bounded.
constexpr size_t MaxUndoSteps = 20;

}

// Puts a copy of the project back; a current database or window that the copy lacks gives way to
// the floor plan. Attributes (with their folders) stay as they are: Archicad keeps no undo record
// of their changes, so what the copy still refers to among attributes deleted since falls back.
// The same holds for the model view options and the settings of views.
void acstub::model::RestoreProject (Session& session, ProjectState&& project)
{
	project.attributes = std::move (session.project.attributes);
	project.attributeRevision = session.project.attributeRevision;
	project.attributeFolders = std::move (session.project.attributeFolders);
	const size_t known = std::min (project.attributeFallbacks.size (), session.project.attributeFallbacks.size ());
	project.attributeFallbacks = std::move (session.project.attributeFallbacks);
	if (known < project.attributeFallbacks.size ())
		ApplyAttributeFallbacks (project, project.attributeFallbacks.data () + known,
								 project.attributeFallbacks.data () + project.attributeFallbacks.size ());
	DropClassificationsOfMissingAttributes (project);
	// View options and the settings of views change outside undoable steps, so no undo puts them back.
	project.modelViewOptions = std::move (session.project.modelViewOptions);
	project.planViewOptions = session.project.planViewOptions;
	project.navigatorViews = std::move (session.project.navigatorViews);
	std::erase_if (project.navigatorViews, [&] (const auto& entry) { return !project.navigator.Contains (entry.first); });
	// So do the display filters each window applies; a window keeps a combination or filter only
	// while it exists.
	project.graphicOverrides.applied = std::move (session.project.graphicOverrides.applied);
	std::erase_if (project.graphicOverrides.applied, [&] (const auto& entry) {
		return !IsNullGuid (entry.second) && !project.graphicOverrides.combinations.Contains (entry.second);
	});
	project.renovationFilters.TakeActiveOf (session.project.renovationFilters);
	project.structureDisplays = std::move (session.project.structureDisplays);
	// State outside the project (the libraries' files) follows the copy, domain by domain.
	for (const DomainHooks& domain : Domains ())
		if (domain.restore != nullptr)
			domain.restore (project, session.project);
	session.project = std::move (project);
	if (!IsNullGuid (session.currentDatabase) && FindDatabase (session.project, session.currentDatabase) == nullptr) {
		session.currentDatabase = APINULLGuid;
		session.currentType = APIWind_FloorPlanID;
	}
	DropWindowsOfMissingDatabases (session);
}

namespace {

// A copy of the project for the undo journal, without the attributes and their folders, which no
// undo puts back.
ProjectState SnapshotOf (ProjectState& project)
{
	std::map<API_AttrTypeID, AttributeList> attributes = std::move (project.attributes);
	std::map<API_AttrTypeID, AttributeFolderList> folders = std::move (project.attributeFolders);
	project.attributes.clear ();
	project.attributeFolders.clear ();
	ProjectState snapshot = project;
	project.attributes = std::move (attributes);
	project.attributeFolders = std::move (folders);
	return snapshot;
}

// Whether a step left the project as it found it, from the cheapest signs to the dearest. Every
// change of an element takes a new stamp or a new record, and the stores kept by element or
// behind a shared pointer are copied only where a step writes to them, so a step that changed
// any of those is told apart by identity alone. Only a step that passed all of them (a call whose
// every item was refused, mostly) is compared as the file holds the rest of the project.
template <typename T, typename K, BucketKind Kind>
bool SameBuckets (const SharedBucketMap<T, K, Kind>& a, const SharedBucketMap<T, K, Kind>& b)
{
	return a.SharesAllBuckets (b);
}

// A bucket copied for a write that was then refused holds the very same records.
bool SameElementRecords (const SharedBucketMap<ElementPtr>& a, const SharedBucketMap<ElementPtr>& b)
{
	if (a.size () != b.size ())
		return false;
	bool same = true;
	a.ForEachEntryNotIn (b, [&] (const auto&) { same = false; });
	return same;
}

bool SameSharedStores (const ProjectState& a, const ProjectState& b)
{
	return a.stamp == b.stamp && a.elementOrder.size () == b.elementOrder.size () && a.settings == b.settings &&
		   a.openingDefault == b.openingDefault && a.attributePropertyValues == b.attributePropertyValues &&
		   a.hotlinks == b.hotlinks && a.addOnObjects == b.addOnObjects && a.revisions == b.revisions &&
		   a.markups == b.markups && a.keynotes == b.keynotes && a.designOptions == b.designOptions && a.mep == b.mep &&
		   a.analytical == b.analytical && a.analyticalLoads == b.analyticalLoads && a.toolDefaults == b.toolDefaults &&
		   a.favorites == b.favorites && SameElementRecords (a.elements, b.elements) && SameBuckets (a.inhabitants, b.inhabitants) && SameBuckets (a.dependents, b.dependents) &&
		   SameBuckets (a.wallOpenings, b.wallOpenings) && SameBuckets (a.elementCategoryValues, b.elementCategoryValues) &&
		   SameBuckets (a.elementLinks, b.elementLinks) && SameBuckets (a.urlReferences, b.urlReferences) &&
		   SameBuckets (a.elementUserData, b.elementUserData) && SameBuckets (a.propertyObjectLinks, b.propertyObjectLinks) &&
		   SameBuckets (a.elementPropertyValues, b.elementPropertyValues) &&
		   SameBuckets (a.elementClassifications, b.elementClassifications) &&
		   SameBuckets (a.classifiedElements, b.classifiedElements) && SameBuckets (a.elementIfcData, b.elementIfcData);
}

bool SameChoices (const std::vector<ClassificationChoice>& a, const std::vector<ClassificationChoice>& b)
{
	return std::equal (a.begin (), a.end (), b.begin (), b.end (), [] (const ClassificationChoice& x, const ClassificationChoice& y) {
		return x.system == y.system && x.item == y.item;
	});
}

// What a step changes beside the file: the part files of the libraries (by their revisions) and
// the classifications attributes carry with undo.
bool SameOutsideTheFile (const ProjectState& before, const ProjectState& after)
{
	if (before.libraryParts.size () != after.libraryParts.size () ||
		before.attributeClassifications.size () != after.attributeClassifications.size ())
		return false;
	for (size_t i = 0; i < before.libraryParts.size (); ++i)
		if (before.libraryParts[i].revision != after.libraryParts[i].revision || before.libraryParts[i].file != after.libraryParts[i].file)
			return false;
	for (const auto& [guid, choices] : before.attributeClassifications) {
		const auto found = after.attributeClassifications.find (guid);
		if (found == after.attributeClassifications.end () || !SameChoices (choices, found->second))
			return false;
	}
	return true;
}

// Sets the attributes and their folders of a project aside while it is compared: the undo journal
// leaves them out.
class AttributesSetAside {
public:
	explicit AttributesSetAside (ProjectState& project) :
		project (project),
		attributes (std::move (project.attributes)),
		folders (std::move (project.attributeFolders))
	{
		project.attributes.clear ();
		project.attributeFolders.clear ();
	}
	~AttributesSetAside ()
	{
		project.attributes = std::move (attributes);
		project.attributeFolders = std::move (folders);
	}
	AttributesSetAside (const AttributesSetAside&) = delete;
	AttributesSetAside& operator= (const AttributesSetAside&) = delete;

private:
	ProjectState& project;
	std::map<API_AttrTypeID, AttributeList> attributes;
	std::map<API_AttrTypeID, AttributeFolderList> folders;
};

// Whether the rest of the project is the same in both as its file holds it, domain by domain,
// without the attributes and the element records (compared above by identity). A domain whose
// stores the two share writes the same for both and is passed over.
bool SameFile (ProjectState& before, ProjectState& after)
{
	const AttributesSetAside beforeAside (before);
	const AttributesSetAside afterAside (after);
	for (const DomainHooks& domain : Domains ()) {
		if (domain.save == nullptr || std::string_view (domain.name) == "elements")
			continue;
		if (domain.sameFile != nullptr && domain.sameFile (before, after))
			continue;
		Json was = Json::object ();
		Json now = Json::object ();
		domain.save (before, 0, was);
		domain.save (after, 0, now);
		if (was != now)
			return false;
	}
	return true;
}

// A project that cannot be written counts as changed.
bool ChangedNothing (ProjectState& before, ProjectState& after)
{
	if (!SameSharedStores (before, after) || !SameOutsideTheFile (before, after))
		return false;
	try {
		return SameFile (before, after);
	} catch (...) {
		return false;
	}
}

void KeepStep (std::vector<UndoableStep>& steps, UndoableStep&& step)
{
	steps.push_back (std::move (step));
	if (steps.size () > MaxUndoSteps)
		steps.erase (steps.begin ());
}

// Ends the step on every way out of the body, exceptions included.
class StepScope {
public:
	explicit StepScope (Session& session) : session (session)
	{
		Lock lock (session.mutex);
		before = SnapshotOf (session.project);
		++session.undoDepth;
	}

	// A refusal by the body itself is journaled unless journalRefusal is false.
	GSErrCode Finish (const std::string& name, GSErrCode result, bool journalRefusal = true)
	{
		Lock lock (session.mutex);
		--session.undoDepth;
		finished = true;
		const bool refusedByBody = result != NoError;
		// A step that breaks the model is refused as a whole, so one fault does not spread into the next.
		if (result == NoError && !PassesModelChecks (name, before, session.project, ModelChange::Step))
			result = APIERR_GENERAL;
		if (journalRefusal || !refusedByBody)
			session.undoSteps.push_back ({ name, result });
		if (result != NoError) {
			RollBack ();
			return result;
		}
		// Archicad lists no step that changed nothing: Undo then undoes the step before it, and
		// what could be redone still can.
		if (ChangedNothing (before, session.project))
			return result;
		KeepStep (session.undoHistory, { name, std::move (before) });
		session.redoHistory.clear ();
		return result;
	}

	~StepScope ()
	{
		if (finished)
			return;
		Lock lock (session.mutex);
		--session.undoDepth;
		RollBack ();
	}

private:
	void RollBack ()
	{
		RestoreProject (session, std::move (before));
		session.pendingEvents.clear ();
	}

	Session&     session;
	ProjectState before;
	bool         finished = false;
};

// The element events of going from one project to another: an undo of a deletion brings the
// element back as new, an undo of a creation takes it away as deleted, and so on for a redo.
// The elements whose entries differ between two versions of the project; the buckets the two
// versions share hold the same entries and are passed over, so the cost follows the change.
std::unordered_set<API_Guid> ChangedElements (const ProjectState& from, const ProjectState& to)
{
	std::unordered_set<API_Guid> changed;
	const auto note = [&] (const auto& entry) { changed.insert (entry.first); };
	from.elements.ForEachEntryNotIn (to.elements, note);
	to.elements.ForEachEntryNotIn (from.elements, note);
	return changed;
}

void QueueNetChanges (Session& session, const ProjectState& from, const ProjectState& to, bool redo)
{
	const API_ElementDBEventID back = redo ? APINotifyElement_Redo_Created : APINotifyElement_Undo_Deleted;
	const API_ElementDBEventID gone = redo ? APINotifyElement_Redo_Deleted : APINotifyElement_Undo_Created;
	const API_ElementDBEventID changed = redo ? APINotifyElement_Redo_Modified : APINotifyElement_Undo_Modified;
	const std::unordered_set<API_Guid> differing = ChangedElements (from, to);
	if (differing.empty ())
		return;
	// The events go in creation order, as the user sees the elements come and go: the order of
	// the creation indices, among the elements the order lists.
	struct Event {
		UInt32               creationIndex;
		API_ElementDBEventID id;
		const ElementData*   element;
	};
	std::vector<Event> arriving, leaving;
	const auto arrive = [&] (const API_Guid& guid, const ElementData* now) {
		arriving.push_back ({ now->creationIndex, from.elements.contains (guid) ? changed : back, now });
	};
	const auto leave = [&] (const ElementData* was) { leaving.push_back ({ was->creationIndex, gone, was }); };
	// Many changes: one walk over each order; few on a large project: each one's place is looked up.
	if (differing.size () * 16 > to.elementOrder.size () + from.elementOrder.size ()) {
		for (const API_Guid& guid : to.elementOrder)
			if (differing.count (guid) != 0)
				if (const ElementData* now = FindElement (to, guid))
					arrive (guid, now);
		for (const API_Guid& guid : from.elementOrder)
			if (differing.count (guid) != 0 && !to.elements.contains (guid))
				if (const ElementData* was = FindElement (from, guid))
					leave (was);
	} else {
		for (const API_Guid& guid : differing) {
			if (const ElementData* now = FindElement (to, guid)) {
				if (to.elementOrder.Holds (guid, now->creationIndex))
					arrive (guid, now);
			} else if (const ElementData* was = FindElement (from, guid)) {
				if (from.elementOrder.Holds (guid, was->creationIndex))
					leave (was);
			}
		}
	}
	for (std::vector<Event>* events : { &arriving, &leaving }) {
		std::sort (events->begin (), events->end (), [] (const Event& a, const Event& b) { return a.creationIndex < b.creationIndex; });
		for (const Event& event : *events)
			QueueEvent (session, event.id, event.element->element.header);
	}
}

// Moves the project along the journal: one step from the undo list to the redo list or back.
GSErrCode Travel (std::vector<UndoableStep>& from, std::vector<UndoableStep>& to, bool redo, std::string& title)
{
	Session& session = TheSession ();
	{
		Lock lock (session.mutex);
		if (InUndoScope (session))
			return APIERR_REFUSEDCMD;
		// A redo is of the project the undo left; a change of the model since ends what can be redone.
		if (redo && !from.empty () && session.project.stamp != session.redoBase)
			from.clear ();
		if (from.empty ())
			return APIERR_NOTDONE;
		UndoableStep step = std::move (from.back ());
		from.pop_back ();
		ProjectState left = SnapshotOf (session.project);
		RestoreProject (session, ProjectState (step.before));
		// A fresh stamp: what was made at an earlier one (the 3D model, drawings, quantities) is
		// made again, since elements that depend on others may have changed with them.
		session.project.stamp = std::max (session.project.stamp, left.stamp) + 1;
		if (!PassesModelChecks ((redo ? "Redo " : "Undo ") + step.title, left, session.project, ModelChange::UndoOrRedo)) {
			RestoreProject (session, std::move (left));
			from.push_back (std::move (step));
			return APIERR_GENERAL;
		}
		QueueNetChanges (session, left, session.project, redo);
		KeepStep (to, { step.title, std::move (left) });
		session.redoBase = session.project.stamp;
		title = step.title;
	}
	DeliverPendingEvents ();
	return NoError;
}

}

GSErrCode ACAPI_CallUndoableCommand (const GS::UniString& undoString, const std::function<GSErrCode ()>& command)
{
	if (GSErrCode err = acstub::Call ("ACAPI_CallUndoableCommand", undoString.ToUTF8 ()))
		return err;
	if (!command)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	bool nested = false;
	{
		Lock lock (session.mutex);
		nested = InUndoScope (session);
	}
	if (nested)
		return command ();		// a step inside a step is part of the outer one
	GSErrCode result = NoError;
	{
		StepScope step (session);
		result = step.Finish (undoString.ToUTF8 (), command ());
	}
	DeliverPendingEvents ();
	return result;
}

GSErrCode acstub::model::RunUserStep (const std::string& title, const std::function<GSErrCode ()>& body)
{
	Session& session = TheSession ();
	{
		Lock lock (session.mutex);
		// The user acts between commands, never while an add-on's step runs.
		if (InUndoScope (session))
			return APIERR_REFUSEDCMD;
	}
	GSErrCode result = NoError;
	{
		StepScope step (session);
		result = step.Finish (title, body (), false);
	}
	DeliverPendingEvents ();
	return result;
}

namespace acstub {

GSErrCode UndoLastStep (std::string& title)
{
	Session& session = TheSession ();
	return Travel (session.undoHistory, session.redoHistory, false, title);
}

GSErrCode RedoLastStep (std::string& title)
{
	Session& session = TheSession ();
	return Travel (session.redoHistory, session.undoHistory, true, title);
}

}
