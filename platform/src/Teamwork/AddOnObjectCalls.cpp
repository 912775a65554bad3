// Add-on objects: kept in the project (saved with it, undone with its step), each the add-on's that
// created it; and their reservations, which are Teamwork state of the open project, not the file's.
#include "ACAPI/APIAddOnObjects.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Core/DomainHooks.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Teamwork.hpp"
#include "Teamwork/ObjectReservations.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <unordered_set>

namespace acstub::model {

// Stores a project's add-on objects and answers the calls that create, find, change, delete and
// reserve them. Reading goes through FindOwnObject or FindOwnObjectByName, writing through
// EditAddOnObjects, which copies the store first when something else still shares it. A change
// needs an open undo scope and the session's lock, and pointers to objects must be fetched again
// after a call that may copy. The reservation calls let ReservableObjects check the guids under
// the session's lock, which it then lets go, and work on holders and requests under a mutex of
// their own.
enum class AddOnObjectKind {
	Normal,
	Unique,
	ClientOnly
};

// An object with an owner set is saved and loaded like the others, but the lookups for the running
// add-on pass over it. The content is plain bytes in a string, so it may contain zero bytes.
struct AddOnObjectData {
	API_Guid        guid;
	GS::UniString   name;
	AddOnObjectKind kind = AddOnObjectKind::Normal;
	std::string     content;
	GS::UniString   displayName;	// empty: none set
	GS::UniString   tooltip;
	std::string     owner;			// empty: the add-on that runs
};

// The add-on's own objects are found by name; those other add-ons made (their owner is set) are not.
struct AddOnObjectKeys {
	static API_Guid GuidOf (const AddOnObjectData& object) { return object.guid; }
	static std::string NameOf (const AddOnObjectData& object) { return object.owner.empty () ? object.name.ToUTF8 () : std::string (); }
};

struct AddOnObjectsData {
	IndexedList<AddOnObjectData, AddOnObjectKeys> objects;	// creation order
};

namespace {

// The same texts are written by the save and matched by the load, so changing one breaks the match
// for files saved earlier.
constexpr FileName<AddOnObjectKind> AddOnObjectKindNames[] = {
	{ AddOnObjectKind::Normal, "normal" },
	{ AddOnObjectKind::Unique, "unique" },
	{ AddOnObjectKind::ClientOnly, "clientOnly" },
};

const AddOnObjectData* FindOwnObject (const ProjectState& project, const API_Guid& guid)
{
	if (project.addOnObjects == nullptr)
		return nullptr;
	const AddOnObjectData* object = project.addOnObjects->objects.Find (guid);
	return object != nullptr && object->owner.empty () ? object : nullptr;
}

// The index gives at most one candidate for a UTF-8 text. If its real name differs, a walk over
// the list looks for an exact match among the add-on's own objects. A null result means that the
// name is free, or empty.
const AddOnObjectData* FindOwnObjectByName (const ProjectState& project, const GS::UniString& name)
{
	if (project.addOnObjects == nullptr || name.IsEmpty ())
		return nullptr;
	const AddOnObjectData* object = project.addOnObjects->objects.FindByName (name.ToUTF8 ());
	if (object == nullptr || object->name == name)
		return object;
	// Two names of one UTF-8 form (unpaired surrogates): the walk tells them apart.
	for (const AddOnObjectData& candidate : project.addOnObjects->objects)
		if (candidate.name == name && candidate.owner.empty ())
			return &candidate;
	return nullptr;
}

// The objects are shared with the undo steps: a change goes through a fresh copy, unless the
// project alone holds them (a copy made earlier in the same step).
AddOnObjectsData& EditAddOnObjects (ProjectState& project)
{
	// A count of one means that no undo step sees this store, so it can be changed in place; the
	// const_cast is allowed because make_shared created the store as non-const. With a higher
	// count the change goes to a copy and the other holders keep the old objects. The returned
	// reference holds good until a later call makes a copy.
	if (project.addOnObjects != nullptr && project.addOnObjects.use_count () == 1)
		return const_cast<AddOnObjectsData&> (*project.addOnObjects);
	auto copy = project.addOnObjects != nullptr ? std::make_shared<AddOnObjectsData> (*project.addOnObjects) : std::make_shared<AddOnObjectsData> ();
	AddOnObjectsData& data = *copy;
	project.addOnObjects = std::move (copy);
	return data;
}

// The first lookup keeps an unknown guid from causing a copy. The second is needed because a copy
// holds its objects at new addresses, and a pointer from the first would lead into the store the
// undo steps share.
AddOnObjectData* FindOwnObjectToEdit (ProjectState& project, const API_Guid& guid)
{
	if (FindOwnObject (project, guid) == nullptr)
		return nullptr;
	return EditAddOnObjects (project).objects.Find (guid);
}

// The length comes from the handle and not from a terminator, so zero bytes inside the content
// survive. A null handle, or one with nothing behind it, gives empty content.
std::string HandleBytes (GSConstHandle handle)
{
	if (handle == nullptr || *handle == nullptr)
		return {};
	return std::string (*handle, static_cast<size_t> (BMGetHandleSize (handle)));
}

std::string ObjectNameKey (const GS::UniString& name)
{
	return name.ToUTF8 ();
}

std::string GuidListKey (const GS::Array<API_Guid>& guids)
{
	std::string key;
	for (const API_Guid& guid : guids)
		key += (key.empty () ? "" : " ") + GuidText (guid);
	return key;
}

// An add-on's names are unique across the kinds, so one lookup is enough and the kind is compared
// afterwards. A name held by an object of another kind gives APIERR_BADNAME, the same as an
// unknown or empty name.
GSErrCode FindObjectByKind (const GS::UniString& name, AddOnObjectKind kind, API_Guid* objectId)
{
	if (objectId == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AddOnObjectData* object = FindOwnObjectByName (session.project, name);
	if (object == nullptr || object->kind != kind)
		return APIERR_BADNAME;
	*objectId = object->guid;
	return NoError;
}

GSErrCode CreateObject (const GS::UniString& name, GSConstHandle content, AddOnObjectKind kind, API_Guid* objectId)
{
	if (objectId == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (name.IsEmpty ())
		return APIERR_BADNAME;
	if (FindOwnObjectByName (session.project, name) != nullptr)
		return APIERR_NAMEALREADYUSED;
	AddOnObjectData object;
	object.guid = NewGuid ();
	object.name = name;
	object.kind = kind;
	object.content = HandleBytes (content);
	*objectId = object.guid;
	EditAddOnObjects (session.project).objects.push_back (std::move (object));
	return NoError;
}

// ---- the project file --------------------------------------------------------------------

void SaveAddOnObjects (const ProjectState& project, short, Json& file)
{
	if (project.addOnObjects == nullptr || project.addOnObjects->objects.empty ())
		return;
	Json objects = Json::array ();
	for (const AddOnObjectData& object : project.addOnObjects->objects) {
		Json content = Json::array ();
		// The cast keeps bytes above 127 in the range 0 to 255 that the load accepts: where char
		// is signed, byte 0xFF would otherwise be written as -1.
		for (const char byte : object.content)
			content.push_back (static_cast<unsigned char> (byte));
		Json json = { { "guid", GuidText (object.guid) }, { "name", object.name.ToUTF8 () },
					  { "kind", FileNameOf (AddOnObjectKindNames, object.kind) }, { "content", std::move (content) } };
		if (!object.displayName.IsEmpty ())
			json["displayName"] = object.displayName.ToUTF8 ();
		if (!object.tooltip.IsEmpty ())
			json["tooltip"] = object.tooltip.ToUTF8 ();
		if (!object.owner.empty ())
			json["owner"] = object.owner;
		objects.push_back (std::move (json));
	}
	file["addOnObjects"] = std::move (objects);
}

// Reads into a store of its own and hands it to the project at the end, so an entry that throws
// leaves the project's earlier objects in place. A file without objects gives a null pointer,
// which the readers here take as an empty store.
void LoadAddOnObjects (const Json& file, ProjectState& project, short&)
{
	auto data = std::make_shared<AddOnObjectsData> ();
	std::unordered_set<std::string> names;	// owner and name
	ForEachListed (file, "addOnObjects", [&] (const Json& json, const std::string& where) {
		AddOnObjectData object;
		object.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		object.name = GS::UniString (ReadText (Member (json, "name", where), where + ".name"));
		object.kind = FileIdOf (AddOnObjectKindNames, Member (json, "kind", where), where + ".kind");
		ForEachListed (json, "content", [&] (const Json& byte, const std::string& at) {
			const Int32 value = ReadIntegerValue<Int32> (byte, at);
			if (value < 0 || value > 255)
				throw std::runtime_error (at + ": not a byte");
			object.content.push_back (static_cast<char> (value));
		});
		if (json.contains ("displayName"))
			object.displayName = GS::UniString (ReadText (json["displayName"], where + ".displayName"));
		if (json.contains ("tooltip"))
			object.tooltip = GS::UniString (ReadText (json["tooltip"], where + ".tooltip"));
		object.owner = json.contains ("owner") ? ReadText (json["owner"], where + ".owner") : std::string ();
		if (object.name.IsEmpty ())
			throw std::runtime_error (where + ".name: empty");
		if (data->objects.Contains (object.guid))
			throw std::runtime_error (where + ": a second add-on object with the same guid");
		// The owner goes before the name, so names need to be unique within one owner only: Grid
		// without an owner and Grid of another add-on may both be loaded, while two of the same
		// owner are refused.
		if (!names.insert (object.owner + '\n' + object.name.ToUTF8 ()).second)
			throw std::runtime_error (where + ": a second add-on object with the same name");
		data->objects.push_back (std::move (object));
	});
	project.addOnObjects = data->objects.empty () ? nullptr : std::move (data);
}

// Counts the objects of other add-ons too, unlike FindOwnObject, because their guids are just as
// much in use.
bool HoldsAddOnObjectGuid (const ProjectState& project, const API_Guid& guid)
{
	return project.addOnObjects != nullptr && project.addOnObjects->objects.Contains (guid);
}

// ---- Teamwork reservations ---------------------------------------------------------------

// Who holds what is the one table of Teamwork/ObjectReservations.hpp; the requests are the add-on objects' own.
struct ReservationState {
	// Guards the requests. The calls that reserve, release or grant a list also hold it over their
	// whole loop, so that checking a holder and setting it happen as one step among them.
	std::mutex                                mutex;
	std::vector<acstub::AddOnObjectRequest>   requests;
};

ReservationState& TheReservations ()
{
	static ReservationState state;
	return state;
}

// Another project, or the same one opened again, is solo with nobody holding anything.
void ForgetReservations (Session&, ResetDepth)
{
	ReservationState& state = TheReservations ();
	std::lock_guard lock (state.mutex);
	state.requests.clear ();
}

void DescribeReservations (const Session&, Json& described)
{
	ReservationState& state = TheReservations ();
	std::lock_guard lock (state.mutex);
	if (!state.requests.empty ())
		described["addOnObjectRequests"] = state.requests.size ();
}

// Checks every guid before anything changes; the objects that take a reservation.
GSErrCode ReservableObjects (const GS::Array<API_Guid>& guids, std::vector<API_Guid>& reservable, bool* clientOnlyGiven = nullptr)
{
	if (!acstub::IsTeamworkProject ())
		return APIERR_REFUSEDCMD;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (const API_Guid& guid : guids) {
		const AddOnObjectData* object = FindOwnObject (session.project, guid);
		if (object == nullptr)
			return APIERR_BADID;
		// The flag is set to true but not cleared, so the caller has to start it as false.
		// Client-only objects are left out of the result without an error; a caller that must know
		// of them passes the flag, as ACAPI_AddOnObject_GrantObjects does.
		if (object->kind == AddOnObjectKind::ClientOnly && clientOnlyGiven != nullptr)
			*clientOnlyGiven = true;
		// A guid given twice is taken once: the list A, A, B with B client-only gives just A.
		if (object->kind != AddOnObjectKind::ClientOnly && std::find (reservable.begin (), reservable.end (), guid) == reservable.end ())
			reservable.push_back (guid);
	}
	return NoError;
}

void CheckAddOnObjectIndex (const ProjectState& project, std::vector<std::string>& broken)
{
	if (project.addOnObjects != nullptr && !project.addOnObjects->objects.IndexAgrees ())
		broken.push_back ("the index of the add-on objects does not agree with the objects");
}

// The file part follows the add-on object store alone.
bool SameAddOnObjectStore (const ProjectState& a, const ProjectState& b)
{
	// Comparing pointers is enough: two states that share a store give it a count of at least two,
	// so an edit through EditAddOnObjects moves one of them to a copy. A copy with equal content
	// still counts as different.
	return a.addOnObjects == b.addOnObjects;
}

const DomainRegistration AddOnObjectsDomain ({ "addOnObjects", 610, nullptr, nullptr, SaveAddOnObjects, LoadAddOnObjects, HoldsAddOnObjectGuid,
										nullptr, CheckAddOnObjectIndex, nullptr, SameAddOnObjectStore });
const DomainRegistration AddOnObjectReservationsDomain ({ "addOnObjectReservations", 611, nullptr, ForgetReservations, nullptr, nullptr, nullptr,
														   DescribeReservations });

}

}

using namespace acstub::model;

GSErrCode ACAPI_AddOnObject_GetObjectList (GS::Array<API_Guid>* objects)
{
	if (GSErrCode err = acstub::Call ("ACAPI_AddOnObject_GetObjectList"))
		return err;
	if (objects == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	objects->Clear ();
	if (session.project.addOnObjects != nullptr)
		for (const AddOnObjectData& object : session.project.addOnObjects->objects)
			if (object.owner.empty ())
				objects->Push (object.guid);
	return NoError;
}

GSErrCode ACAPI_AddOnObject_GetObjectContent (const API_Guid& objectId, GS::UniString* objectName, GSHandle* content)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AddOnObject_GetObjectContent", [&] { return GuidText (objectId); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AddOnObjectData* object = FindOwnObject (session.project, objectId);
	if (object == nullptr)
		return APIERR_BADID;
	// The handle is allocated anew for each call and passes to the caller; nothing here frees it.
	// Both outputs are optional, and a failed allocation returns before either of them is written.
	if (content != nullptr) {
		GSHandle handle = BMAllocateHandle (static_cast<GSSize> (object->content.size ()), ALLOCATE_CLEAR, 0);
		if (handle == nullptr)
			return APIERR_MEMFULL;
		std::copy (object->content.begin (), object->content.end (), *handle);
		*content = handle;
	}
	if (objectName != nullptr)
		*objectName = object->name;
	return NoError;
}

GSErrCode ACAPI_AddOnObject_GetObjectGuidFromName (const GS::UniString& objectName, API_Guid* objectId)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AddOnObject_GetObjectGuidFromName", [&] { return ObjectNameKey (objectName); }))
		return err;
	return FindObjectByKind (objectName, AddOnObjectKind::Normal, objectId);
}

GSErrCode ACAPI_AddOnObject_GetUniqueObjectGuidFromName (const GS::UniString& objectName, API_Guid* objectId)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AddOnObject_GetUniqueObjectGuidFromName", [&] { return ObjectNameKey (objectName); }))
		return err;
	return FindObjectByKind (objectName, AddOnObjectKind::Unique, objectId);
}

GSErrCode ACAPI_AddOnObject_GetClientOnlyObjectGuidFromName (const GS::UniString& objectName, API_Guid* objectId)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AddOnObject_GetClientOnlyObjectGuidFromName", [&] { return ObjectNameKey (objectName); }))
		return err;
	return FindObjectByKind (objectName, AddOnObjectKind::ClientOnly, objectId);
}

GSErrCode ACAPI_AddOnObject_CreateObject (const GS::UniString& objectName, GSConstHandle content, API_Guid* objectId)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AddOnObject_CreateObject", [&] { return ObjectNameKey (objectName); }))
		return err;
	return CreateObject (objectName, content, AddOnObjectKind::Normal, objectId);
}

GSErrCode ACAPI_AddOnObject_CreateClientOnlyObject (const GS::UniString& objectName, GSConstHandle content, API_Guid* objectId)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AddOnObject_CreateClientOnlyObject", [&] { return ObjectNameKey (objectName); }))
		return err;
	return CreateObject (objectName, content, AddOnObjectKind::ClientOnly, objectId);
}

GSErrCode ACAPI_AddOnObject_CreateUniqueObjectMore (const GS::Array<GS::UniString>& objectNames, GS::Array<API_Guid>* objectIds)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AddOnObject_CreateUniqueObjectMore", [&] {
			std::string key;
			for (const GS::UniString& name : objectNames)
				key += (key.empty () ? "" : " ") + ObjectNameKey (name);
			return key;
		}))
		return err;
	if (objectIds == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	// This pass checks the names before the next one creates anything, so a bad name late in the
	// list does not leave half of the objects behind. A name already held by a unique object is no
	// error.
	for (const GS::UniString& name : objectNames) {
		if (name.IsEmpty ())
			return APIERR_BADNAME;
		const AddOnObjectData* present = FindOwnObjectByName (session.project, name);
		if (present != nullptr && present->kind != AddOnObjectKind::Unique)
			return APIERR_NAMEALREADYUSED;
	}
	GS::Array<API_Guid> guids;
	for (const GS::UniString& name : objectNames) {
		// The lookup is repeated because an earlier turn of this loop may have created the name.
		// For the names A, B, A, with none present, two objects are made and three guids returned,
		// the first and third being equal. The guids keep the order of the names.
		if (const AddOnObjectData* present = FindOwnObjectByName (session.project, name)) {
			guids.Push (present->guid);
			continue;
		}
		AddOnObjectData object;
		object.guid = NewGuid ();
		object.name = name;
		object.kind = AddOnObjectKind::Unique;
		guids.Push (object.guid);
		EditAddOnObjects (session.project).objects.push_back (std::move (object));
	}
	*objectIds = guids;
	return NoError;
}

GSErrCode ACAPI_AddOnObject_ModifyObject (const API_Guid& objectId, const GS::UniString* newObjectName, GSConstHandle newContent)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AddOnObject_ModifyObject", [&] { return GuidText (objectId); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (FindOwnObject (session.project, objectId) == nullptr)
		return APIERR_BADID;
	if (newObjectName != nullptr) {
		if (newObjectName->IsEmpty ())
			return APIERR_BADNAME;
		const AddOnObjectData* named = FindOwnObjectByName (session.project, *newObjectName);
		// The guid comparison lets an object be given the name it already has. The check comes
		// before the edit, so a refused name leaves the content unchanged too.
		if (named != nullptr && named->guid != objectId)
			return APIERR_NAMEALREADYUSED;
	}
	AddOnObjectData* object = FindOwnObjectToEdit (session.project, objectId);
	if (newContent != nullptr)
		object->content = HandleBytes (newContent);
	if (newObjectName != nullptr) {
		// The name is a key of the objects' index: renamed through the list, which indexes it anew.
		IndexedList<AddOnObjectData, AddOnObjectKeys>& objects = EditAddOnObjects (session.project).objects;
		// FindOwnObjectToEdit has already made the store the project's own, so the second edit
		// works on the same one. The position is taken beforehand because Rearrange hands over the
		// plain vector, which has no lookup by guid.
		const size_t at = objects.PositionOf (objectId);
		objects.Rearrange ([&] (std::vector<AddOnObjectData>& items) { items[at].name = *newObjectName; });
	}
	return NoError;
}

GSErrCode ACAPI_AddOnObject_DeleteObject (const API_Guid& objectId)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AddOnObject_DeleteObject", [&] { return GuidText (objectId); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (FindOwnObject (session.project, objectId) == nullptr)
		return APIERR_BADID;
	auto& objects = EditAddOnObjects (session.project).objects;
	objects.erase (std::remove_if (objects.begin (), objects.end (),
								   [&] (const AddOnObjectData& object) { return object.guid == objectId && object.owner.empty (); }),
				   objects.end ());
	// Holders are kept outside the object store, so erasing the object does not clear its entry
	// there.
	DropObjectReservation (objectId);
	return NoError;
}

GSErrCode ACAPI_AddOnObject_SetUIProperties (const API_Guid* objectId, const GS::UniString* tooltip, const GS::UniString& displayName, UInt32 flags)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AddOnObject_SetUIProperties",
											 [&] { return (objectId != nullptr ? GuidText (*objectId) : std::string ()) + " " + displayName.ToUTF8 (); }))
		return err;
	if (objectId == nullptr || flags != 0)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	const AddOnObjectData* present = FindOwnObject (session.project, *objectId);
	if (present == nullptr || present->kind == AddOnObjectKind::ClientOnly)
		return APIERR_BADID;
	AddOnObjectData* object = FindOwnObjectToEdit (session.project, *objectId);
	object->displayName = displayName;
	// Both texts are replaced by each successful call: a null tooltip or an empty display name
	// clears what was set before.
	object->tooltip = tooltip != nullptr ? *tooltip : GS::UniString ();
	return NoError;
}

GSErrCode ACAPI_AddOnObject_GetTeamworkOwnerId (const API_Guid& objectId, short* ownerId)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AddOnObject_GetTeamworkOwnerId", [&] { return GuidText (objectId); }))
		return err;
	if (ownerId == nullptr)
		return APIERR_BADPARS;
	// The kind is copied out so that the session's lock ends with the block below, before the
	// reservation mutex is taken. The answer stays 0, the value for nobody, for a client-only
	// object and in a project without Teamwork.
	bool clientOnly = false;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		const AddOnObjectData* object = FindOwnObject (session.project, objectId);
		if (object == nullptr)
			return APIERR_BADID;
		clientOnly = object->kind == AddOnObjectKind::ClientOnly;
	}
	*ownerId = 0;
	if (!clientOnly && acstub::IsTeamworkProject ()) {
		ReservationState& state = TheReservations ();
		std::lock_guard lock (state.mutex);
		*ownerId = ObjectHolder (objectId);
	}
	return NoError;
}

GSErrCode ACAPI_AddOnObject_ReserveObjects (const GS::Array<API_Guid>& objects, GS::HashTable<API_Guid, short>* conflicts)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AddOnObject_ReserveObjects", [&] { return GuidListKey (objects); }))
		return err;
	std::vector<API_Guid> reservable;
	if (GSErrCode err = ReservableObjects (objects, reservable))
		return err;
	const short me = acstub::CurrentTeamworkMember ();
	GS::HashTable<API_Guid, short> heldByOthers;
	{
		ReservationState& state = TheReservations ();
		std::lock_guard lock (state.mutex);
		// A conflict does not stop the rest of the list. With member 2 calling, a free object gets
		// holder 2, one held by member 3 goes into the conflicts with the value 3, and one already
		// held by member 2 stays as it is.
		for (const API_Guid& guid : reservable) {
			const short holder = ObjectHolder (guid);
			if (holder != 0 && holder != me) {
				heldByOthers.Put (guid, holder);
			} else if (holder == 0) {
				SetObjectHolder (guid, me);
			}
		}
	}
	// Conflicts are no error: the call returns NoError even if nothing could be reserved, so a
	// caller learns of them from this table, which is replaced even when there are none.
	if (conflicts != nullptr)
		*conflicts = heldByOthers;
	return NoError;
}

GSErrCode ACAPI_AddOnObject_ReleaseObjects (const GS::Array<API_Guid>& objects)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AddOnObject_ReleaseObjects", [&] { return GuidListKey (objects); }))
		return err;
	std::vector<API_Guid> reservable;
	if (GSErrCode err = ReservableObjects (objects, reservable))
		return err;
	const short me = acstub::CurrentTeamworkMember ();
	{
		ReservationState& state = TheReservations ();
		std::lock_guard lock (state.mutex);
		// Objects that are free or held by someone else are passed over without an error.
		for (const API_Guid& guid : reservable)
			if (ObjectHolder (guid) == me) {
				SetObjectHolder (guid, 0);
			}
	}
	return NoError;
}

GSErrCode ACAPI_AddOnObject_RequestObjects (const GS::Array<API_Guid>& objects, const GS::UniString& mailText)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AddOnObject_RequestObjects", [&] { return GuidListKey (objects) + " " + mailText.ToUTF8 (); }))
		return err;
	std::vector<API_Guid> reservable;
	if (GSErrCode err = ReservableObjects (objects, reservable))
		return err;
	if (reservable.empty ())
		return NoError;
	ReservationState& state = TheReservations ();
	std::lock_guard lock (state.mutex);
	// One call adds one request for its whole list. Holders are not looked at, and the request
	// stays until ForgetReservations clears the list.
	state.requests.push_back ({ reservable, mailText, acstub::CurrentTeamworkMember () });
	return NoError;
}

GSErrCode ACAPI_AddOnObject_GrantObjects (const GS::Array<API_Guid>& objects, short toUserId)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AddOnObject_GrantObjects", [&] { return GuidListKey (objects) + " " + std::to_string (toUserId); }))
		return err;
	std::vector<API_Guid> reservable;
	bool clientOnlyGiven = false;
	if (GSErrCode err = ReservableObjects (objects, reservable, &clientOnlyGiven))
		return err;
	if (!acstub::IsTeamworkMember (toUserId))
		return APIERR_BADPARS;
	// Client-only objects are held by nobody, so they cannot be handed on either.
	if (clientOnlyGiven)
		return APIERR_NOTMINE;
	const short me = acstub::CurrentTeamworkMember ();
	{
		ReservationState& state = TheReservations ();
		std::lock_guard lock (state.mutex);
		// The whole list is checked before the first holder changes, so a single object that is
		// not the caller's leaves the others where they were. Both loops run under one lock, which
		// keeps another reservation call from coming in between.
		for (const API_Guid& guid : reservable)
			if (ObjectHolder (guid) != me)
				return APIERR_NOTMINE;
		for (const API_Guid& guid : reservable) {
			SetObjectHolder (guid, toUserId);
		}
	}
	return NoError;
}

namespace acstub {

GSErrCode SetObjectReservation (const API_Guid& object, short memberId, bool reserved)
{
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		const AddOnObjectData* found = FindOwnObject (session.project, object);
		// Navigator items and design option objects can be reserved as well, so a guid that is no
		// add-on object is refused only when it is neither of those.
		if (found == nullptr && !session.project.navigator.Contains (object) && !IsDesignOptionObject (session.project, object))
			return APIERR_BADID;
		if (found != nullptr && found->kind == AddOnObjectKind::ClientOnly)
			return APIERR_BADPARS;
	}
	if (reserved && !IsTeamworkMember (memberId))
		return APIERR_BADPARS;
	// Lifting a reservation stores 0 whoever held the object, and the member id is then neither
	// checked nor used.
	model::SetObjectHolder (object, reserved ? memberId : 0);
	return NoError;
}

std::vector<AddOnObjectRequest> GetAddOnObjectRequests ()
{
	ReservationState& state = TheReservations ();
	std::lock_guard lock (state.mutex);
	// The result is a copy made under the lock, so the caller can read it while new requests come
	// in.
	return state.requests;
}

}
