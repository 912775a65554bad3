// The session and the project core: look-ups over the shared model data, guids, stamps, the
// undo scope and the element events that wait for its end.
#include "Core/DomainHooks.hpp"
#include "Core/GuidLedger.hpp"
#include "Core/GuidSet.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace acstub::model {

Session& TheSession ()
{
	static Session session;
	return session;
}

// The text GS::Guid gives, without its UTF-16 form: files write a guid text for every reference.
std::string GuidText (const API_Guid& guid)
{
	static constexpr char Digits[] = "0123456789ABCDEF";
	std::string text (36, '-');
	size_t at = 0;
	for (size_t i = 0; i < guid.bytes.size (); ++i) {
		if (i == 4 || i == 6 || i == 8 || i == 10)
			++at;
		text[at++] = Digits[guid.bytes[i] >> 4];
		text[at++] = Digits[guid.bytes[i] & 0x0F];
	}
	return text;
}

// ---- reading ----------------------------------------------------------------------------

const ElementData* FindElement (const ProjectState& project, const API_Guid& guid)
{
	auto it = project.elements.find (guid);
	return it != project.elements.end () ? it->second.get () : nullptr;
}

const API_DatabaseInfo* FindDatabase (const ProjectState& project, const API_Guid& guid)
{
	return project.databases.Find (guid);
}

const API_DatabaseInfo& CurrentDatabase (const Session& session)
{
	if (const API_DatabaseInfo* current = session.project.databases.Find (session.currentDatabase))
		return *current;
	for (const API_DatabaseInfo& database : session.project.databases) {
		const bool fixed = IsNullGuid (database.databaseUnId.elemSetId);
		if (fixed ? IsNullGuid (session.currentDatabase) && database.typeID == session.currentType
				  : database.databaseUnId.elemSetId == session.currentDatabase)
			return database;
	}
	return session.project.databases.front ();
}

StoredLayoutSettings LayoutSettingsOf (const ProjectState& project, const API_Guid& database)
{
	const API_DatabaseInfo* record = FindDatabase (project, database);
	const API_DatabaseInfo* master = record != nullptr && record->typeID == APIWind_LayoutID ? FindDatabase (project, record->masterLayoutUnId.elemSetId) : nullptr;
	if (master != nullptr && master->typeID != APIWind_MasterLayoutID)
		master = nullptr;
	StoredLayoutSettings settings;
	if (auto stored = project.layoutSettings.find (database); stored != project.layoutSettings.end ()) {
		settings = stored->second;
	} else if (master != nullptr && project.layoutSettings.contains (master->databaseUnId.elemSetId)) {
		settings = project.layoutSettings.at (master->databaseUnId.elemSetId);
		settings.customData.clear ();
	} else {
		settings.info.sizeHor = 420.0;
		settings.info.sizeVer = 297.0;
		settings.info.leftMargin = settings.info.topMargin = settings.info.rightMargin = settings.info.bottomMargin = 10.0;
	}
	// A layout's paper is its master's; its name is its database's.
	if (master != nullptr) {
		const StoredLayoutSettings paper = LayoutSettingsOf (project, master->databaseUnId.elemSetId);
		settings.info.sizeHor = paper.info.sizeHor;
		settings.info.sizeVer = paper.info.sizeVer;
	}
	if (record != nullptr)
		std::copy (std::begin (record->name), std::end (record->name), std::begin (settings.info.layoutName));
	settings.info.customData = nullptr;
	return settings;
}

bool IsModelView (API_WindowTypeID type)
{
	switch (type) {
		case APIWind_FloorPlanID:
		case APIWind_3DModelID:
		case APIWind_SectionID:
		case APIWind_ElevationID:
		case APIWind_InteriorElevationID:
		case APIWind_DocumentFrom3DID:
			return true;
		default:
			return false;
	}
}

const AttributeData* FindAttribute (const ProjectState& project, API_AttrTypeID type, API_AttributeIndex index)
{
	auto it = project.attributes.find (type);
	if (it == project.attributes.end ())
		return nullptr;
	// Indices mostly run 1, 2, 3 ... in list order: the attribute is looked for at its place first,
	// else found by halving (the list ascends by index).
	const AttributeList& list = it->second;
	const Int32 place = index.ToInt32_Deprecated () - 1;
	if (place >= 0 && static_cast<size_t> (place) < list.size () && list[static_cast<size_t> (place)].attribute.header.index == index)
		return &list[static_cast<size_t> (place)];
	const auto found = std::lower_bound (list.begin (), list.end (), index,
										 [] (const AttributeData& attribute, API_AttributeIndex wanted) { return attribute.attribute.header.index < wanted; });
	return found != list.end () && found->attribute.header.index == index ? &*found : nullptr;
}

const AttributeData* PenTableInEffect (const ProjectState& project, bool layout)
{
	const auto found = project.attributes.find (API_PenTableID);
	if (found == project.attributes.end ())
		return nullptr;
	for (const AttributeData& table : found->second)
		if (layout ? table.attribute.penTable.isActiveForLayout : table.attribute.penTable.isActiveForModel)
			return &table;
	return nullptr;
}

void CopyUtf8Cut (const std::string& text, char* target, size_t capacity)
{
	size_t length = std::min<size_t> (text.size (), capacity - 1);
	while (length > 0 && length < text.size () && (static_cast<unsigned char> (text[length]) & 0xC0) == 0x80)
		--length;
	std::memcpy (target, text.data (), length);
	std::memset (target + length, 0, capacity - length);
}

const AttributeData* FindAttributeByGuid (const ProjectState& project, API_AttrTypeID type, const API_Guid& guid)
{
	if (IsNullGuid (guid))
		return nullptr;
	for (const auto& [attrType, attributes] : project.attributes) {
		if (type != API_ZombieAttrID && attrType != type)
			continue;
		if (const AttributeData* found = attributes.Find (guid))
			return found;
	}
	return nullptr;
}

// Every attribute creation and look-up by name makes this key: an ASCII name (nearly every one)
// is lowered straight into the key's bytes, without the lowered copy of the whole text.
std::string AttributeKeys::AttributeNameKey (const GS::UniString& name)
{
	const std::u16string& units = name.ToUtf16 ();
	std::string key (units.size (), '\0');
	for (size_t i = 0; i < units.size (); ++i) {
		const char16_t unit = units[i];
		if (unit >= 0x80)
			return GS::UniString (name).ToLowerCase ().ToUTF8 ();
		key[i] = static_cast<char> (unit >= u'A' && unit <= u'Z' ? unit + 32 : unit);
	}
	return key;
}

const AttributeData* FindAttributeByName (const ProjectState& project, API_AttrTypeID type, const GS::UniString& name)
{
	auto it = project.attributes.find (type);
	return it != project.attributes.end () ? it->second.FindByName (AttributeKeys::AttributeNameKey (name)) : nullptr;
}

const API_StoryType* FindStory (const ProjectState& project, short index)
{
	for (const API_StoryType& story : project.stories)
		if (story.index == index)
			return &story;
	return nullptr;
}

// ---- changing ---------------------------------------------------------------------------

namespace {

// Kept beside the session, under its lock: a project opened later may hotlink the one closed now,
// so what was held stays held until the whole stand-in starts afresh.
GuidSet& HeldGuids ()
{
	static GuidSet held;
	return held;
}

std::vector<API_Guid>*& RecordingOfHeldGuids ()
{
	static std::vector<API_Guid>* recording = nullptr;
	return recording;
}

void Hold (GuidSet& held, const API_Guid& guid)
{
	held.insert (guid);
	if (std::vector<API_Guid>* recording = RecordingOfHeldGuids ())
		recording->push_back (guid);
}

}

// A guid asked about is one a caller means to take when it is free (a given guid of a new object,
// an imported one kept): from then on NewGuid passes it over, so the guids that do not come from
// NewGuid or a file read are held too.
bool IsGuidInUse (const ProjectState& project, const API_Guid& guid)
{
	for (const DomainHooks& domain : Domains ())
		if (domain.holdsGuid != nullptr && domain.holdsGuid (project, guid))
			return true;
	RecordHeldGuid (guid);
	return false;
}

HeldGuidsRecording::HeldGuidsRecording ()
{
	Lock lock (TheSession ().mutex);
	RecordingOfHeldGuids () = &guids;
}

HeldGuidsRecording::~HeldGuidsRecording ()
{
	Lock lock (TheSession ().mutex);
	RecordingOfHeldGuids () = nullptr;
}

std::vector<API_Guid> HeldGuidsRecording::Take ()
{
	Lock lock (TheSession ().mutex);
	return std::move (guids);
}

void RecordHeldGuid (const API_Guid& guid)
{
	Lock lock (TheSession ().mutex);
	Hold (HeldGuids (), guid);
}

void ForgetHeldGuids ()
{
	Lock lock (TheSession ().mutex);
	HeldGuids ().clear ();
}

bool IsHeldGuid (const API_Guid& guid)
{
	Lock lock (TheSession ().mutex);
	return HeldGuids ().contains (guid);
}

void RecordHeldGuids (const std::vector<API_Guid>& guids)
{
	Lock lock (TheSession ().mutex);
	GuidSet& held = HeldGuids ();
	for (const API_Guid& guid : guids)
		Hold (held, guid);
}

// A random guid repeats only by chance, a seeded one also where a file made from the same seed
// came in. Every guid that enters a store is held from then on, whatever way it came (handed out
// here, read from a project or module file, given by a caller and checked with IsGuidInUse), and
// stays held while undo, redo or an edit mode can bring it back; so one look-up in the held set
// tells whether anything holds or held it, without asking each domain and each earlier state.
API_Guid NewGuid ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	API_Guid guid = GSGuid2APIGuid (GS::Guid::Generate ());
	GuidSet& held = HeldGuids ();
	while (!held.insert (guid))		// the null guid is never new to it
		guid = GSGuid2APIGuid (GS::Guid::Generate ());
	if (std::vector<API_Guid>* recording = RecordingOfHeldGuids ())
		recording->push_back (guid);
	return guid;
}

API_Guid GivenOrNewGuid (const API_Guid& given)
{
	if (IsNullGuid (given))
		return NewGuid ();
	RecordHeldGuid (given);
	return given;
}

UInt64 NextStamp (ProjectState& project)
{
	return ++project.stamp;
}

// ---- undo scope and events --------------------------------------------------------------

bool InUndoScope (const Session& session)
{
	return session.undoDepth > 0;
}

void QueueEvent (Session& session, API_ElementDBEventID event, const API_Elem_Head& header)
{
	session.pendingEvents.push_back ({ event, header });
}

namespace {

struct Delivery {
	APIElementEventHandlerProc* handler;
	API_NotifyElementType       record;
};

// What the handlers hear of a step is its net change: an element created in it is new (with its
// header as the step left it) however often it changed, and one created and deleted again is
// not reported at all.
std::vector<PendingEvent> NetEvents (const std::vector<PendingEvent>& pending)
{
	std::vector<std::optional<PendingEvent>> net;
	std::unordered_map<API_Guid, size_t> created;	// where the element's new-element event stands
	for (const PendingEvent& event : pending) {
		auto made = created.find (event.header.guid);
		if (made == created.end ()) {
			if (event.event == APINotifyElement_New)
				created.emplace (event.header.guid, net.size ());
			net.push_back (event);
			continue;
		}
		if (event.event == APINotifyElement_Delete) {
			net[made->second].reset ();
			created.erase (made);
		} else if (event.event == APINotifyElement_Change || event.event == APINotifyElement_Edit) {
			net[made->second]->header = event.header;
		} else {
			net.push_back (event);
		}
	}
	std::vector<PendingEvent> result;
	for (std::optional<PendingEvent>& event : net)
		if (event.has_value ())
			result.push_back (*event);
	return result;
}

std::vector<Delivery> CollectDeliveries (Session& session)
{
	std::vector<Delivery> deliveries;
	for (const PendingEvent& pending : NetEvents (session.pendingEvents)) {
		API_NotifyElementType record {};
		record.notifID = pending.event;
		record.elemHead = pending.header;
		// An undone deletion or a redone creation brings the element back: it is new to the catchers.
		if (pending.event == APINotifyElement_New || pending.event == APINotifyElement_Copy ||
			pending.event == APINotifyElement_Undo_Deleted || pending.event == APINotifyElement_Redo_Created) {
			for (const NewElementCatcher& catcher : session.newElementCatchers)
				if (catcher.type.typeID == API_ZombieElemID || catcher.type.typeID == pending.header.type.typeID)
					deliveries.push_back ({ catcher.handler, record });
			continue;
		}
		const bool observed = std::find (session.observedElements.begin (), session.observedElements.end (), pending.header.guid) !=
							  session.observedElements.end ();
		if (observed && session.observer != nullptr)
			deliveries.push_back ({ session.observer, record });
		const bool gone = pending.event == APINotifyElement_Delete || pending.event == APINotifyElement_Undo_Created ||
						  pending.event == APINotifyElement_Redo_Deleted;
		if (gone && observed)
			std::erase (session.observedElements, pending.header.guid);
	}
	session.pendingEvents.clear ();
	return deliveries;
}

}

void DeliverPendingEvents ()
{
	std::vector<Delivery> deliveries;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (InUndoScope (session))
			return;
		deliveries = CollectDeliveries (session);
	}
	for (const Delivery& delivery : deliveries)
		delivery.handler (&delivery.record);
}

void ResetSession (Session& session)
{
	ResetDomains (session, ResetDepth::OpenedProject);
}

namespace {

void ResetUndoJournal (Session& session, ResetDepth)
{
	session.undoDepth = 0;
	session.undoSteps.clear ();
	session.undoHistory.clear ();
	session.redoHistory.clear ();
	session.pendingEvents.clear ();
}

void SaveProjectCore (const ProjectState& project, short, Json& file)
{
	file["name"] = project.name.ToUTF8 ();
	file["stamp"] = project.stamp;
}

void LoadProjectCore (const Json& file, ProjectState& project, short&)
{
	if (file.contains ("name"))
		project.name = GS::UniString (ReadText (file["name"], "name"));
	if (file.contains ("stamp"))
		project.stamp = ReadIntegerValue<UInt64> (file["stamp"], "stamp");
}

const DomainRegistration ProjectCoreDomain ({ "project", 0, nullptr, ResetUndoJournal, SaveProjectCore, LoadProjectCore, nullptr });

}

}
