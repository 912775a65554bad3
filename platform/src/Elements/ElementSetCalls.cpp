// Element sets: members, a user data block and the add-on that made each set, kept in the project
// (saved with it, undone with its step). A deleted set stays as a tombstone, so that a second
// delete is told apart from a set that never was.
#include "ACAPI/APIElementSets.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/ElementAccess.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/ElementSets.hpp"

#include <algorithm>

namespace acstub::model {

namespace {

// Finds tombstones as well as live sets, so a caller that cares must test `deleted` itself; null
// means that no set ever had this guid.
const ElementSetData* FindElementSet (const ProjectState& project, const API_Guid& guid)
{
	return project.elementSets.Find (guid);
}

// Requires at least one member and stops at the first one the project does not hold. A guid given
// twice passes and is stored twice. Both ways of creating a set run this before they store
// anything, so a refused call leaves no half-made set.
GSErrCode CheckElementSetMembers (const ProjectState& project, const std::vector<API_Guid>& members)
{
	if (members.empty ())
		return APIERR_BADPARS;
	for (const API_Guid& member : members)
		if (FindElement (project, member) == nullptr)
			return APIERR_BADID;
	return NoError;
}

// Copies by the handle's size and not up to a terminator, so zero bytes inside the user data
// survive. A null handle, or one that points to nothing, gives an empty string.
std::string ElementSetHandleBytes (GSConstHandle handle)
{
	if (handle == nullptr || *handle == nullptr)
		return {};
	return std::string (*handle, static_cast<size_t> (BMGetHandleSize (handle)));
}

// Overwrites whatever guid the given set carries. The callers hold the session lock while they
// call this.
API_Guid AddElementSet (Session& session, ElementSetData set)
{
	set.guid = NewGuid ();
	// Copied out first, because the next line moves the set away.
	const API_Guid guid = set.guid;
	session.project.elementSets.push_back (std::move (set));
	return guid;
}

// A number of the file within the range of the field it is read into.
Int32 ReadElementSetNumber (const Json& json, const char* name, const std::string& where, Int32 low, Int32 high)
{
	// A missing field reads as 0 and skips the range check.
	if (!json.contains (name))
		return 0;
	const Int32 value = ReadIntegerValue<Int32> (json[name], where + "." + name);
	if (value < low || value > high)
		throw std::runtime_error (where + "." + name + ": out of range");
	return value;
}

// Guids are joined with one space, with none in front of the first; no members give an empty key.
std::string ElementSetKeyOf (const std::vector<API_Guid>& members)
{
	std::string key;
	for (const API_Guid& member : members)
		key += (key.empty () ? "" : " ") + ElementKey (member);
	return key;
}

// Tombstones are written like live sets, so a set deleted before the save still answers
// APIERR_DELETED after loading.
void SaveElementSets (const ProjectState& project, short, Json& file)
{
	Json sets = Json::array ();
	for (const ElementSetData& set : project.elementSets) {
		Json members = Json::array ();
		for (const API_Guid& member : set.members)
			members.push_back (GuidText (member));
		Json data = Json::array ();
		// The step through unsigned char keeps the number between 0 and 255: a signed char of -1
		// is written as 255, where a negative number would be refused on loading.
		for (const char byte : set.data)
			data.push_back (static_cast<unsigned char> (byte));
		Json json = { { "guid", GuidText (set.guid) }, { "members", std::move (members) }, { "dataVersion", set.dataVersion },
					  { "platformSign", set.platformSign }, { "flags", set.flags }, { "data", std::move (data) } };
		// The owner and the deleted mark are written only when they say something; LoadElementSets
		// reads a missing one as empty or false.
		if (!set.owner.empty ())
			json["owner"] = set.owner;
		if (set.deleted)
			json["deleted"] = true;
		sets.push_back (std::move (json));
	}
	if (!sets.empty ())
		file["elementSets"] = std::move (sets);
}

void LoadElementSets (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "elementSets", [&] (const Json& json, const std::string& where) {
		ElementSetData set;
		set.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		// Compares with the sets read so far, tombstones included, so a guid cannot stand for both
		// a deleted and a live set.
		if (FindElementSet (project, set.guid) != nullptr)
			throw std::runtime_error (where + ": a second set with the same guid");
		ForEachListed (json, "members", [&] (const Json& member, const std::string& at) {
			set.members.push_back (ReadGuid (member, at));
		});
		// The range is checked before the cast, which would otherwise wrap: a platformSign of
		// 70000 throws rather than becoming 4464.
		set.dataVersion = static_cast<Int16> (ReadElementSetNumber (json, "dataVersion", where, -32768, 32767));
		set.platformSign = static_cast<UInt16> (ReadElementSetNumber (json, "platformSign", where, 0, 65535));
		// Read as UInt32 directly, since ReadElementSetNumber works in Int32 and could not hold
		// flags with the top bit set.
		set.flags = json.contains ("flags") ? ReadIntegerValue<UInt32> (json["flags"], where + ".flags") : 0;
		ForEachListed (json, "data", [&] (const Json& byte, const std::string& at) {
			const Int32 value = ReadIntegerValue<Int32> (byte, at);
			if (value < 0 || value > 255)
				throw std::runtime_error (at + ": not a byte");
			set.data.push_back (static_cast<char> (value));
		});
		set.owner = json.contains ("owner") ? ReadText (json["owner"], where + ".owner") : std::string ();
		set.deleted = json.value ("deleted", false);
		project.elementSets.push_back (std::move (set));
	});
}

bool HoldsElementSetGuid (const ProjectState& project, const API_Guid& guid)
{
	return project.elementSets.Contains (guid);
}

// After the elements that sets hold.
// The file part follows the set list alone.
bool SameElementSetStore (const ProjectState& a, const ProjectState& b)
{
	return a.elementSets.SharesAll (b.elementSets);
}

// The four functions named here are local to this file and called nowhere else in it, so this
// object is the only way to them. Their position in the list decides their role.
const DomainRegistration ElementSetsDomain ({ "elementSets", 475, nullptr, nullptr, SaveElementSets, LoadElementSets, HoldsElementSetGuid, nullptr,
										nullptr, nullptr, SameElementSetStore });

}

}

using namespace acstub::model;

GSErrCode ACAPI_ElementSet_Create (GS::Array<API_Guid>* guids, const API_UserData* data, API_Guid* setGuid)
{
	std::vector<API_Guid> members;
	if (guids != nullptr)
		for (const API_Guid& guid : *guids)
			members.push_back (guid);
	// The members are gathered before this call because the key is made of them; a null `guids`
	// just gives an empty key and is refused below.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ElementSet_Create", [&] { return ElementSetKeyOf (members); }))
		return err;
	if (guids == nullptr || data == nullptr || setGuid == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (GSErrCode err = CheckElementSetMembers (session.project, members))
		return err;
	// The owner stays empty, which marks the set as the caller's own: Delete and Identify both go
	// by that.
	ElementSetData set;
	set.members = std::move (members);
	set.dataVersion = data->dataVersion;
	set.platformSign = data->platformSign;
	set.flags = data->flags;
	set.data = ElementSetHandleBytes (data->dataHdl);
	*setGuid = AddElementSet (session, std::move (set));
	return NoError;
}

GSErrCode ACAPI_ElementSet_Delete (API_Guid setGuid)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ElementSet_Delete", [&] { return GuidText (setGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	// The checks run from unknown to deleted to foreign, so a foreign set that is already a
	// tombstone answers APIERR_DELETED and not APIERR_NOTMINE. Edit is reached only when all of
	// them have passed.
	const ElementSetData* found = FindElementSet (session.project, setGuid);
	if (found == nullptr)
		return APIERR_BADID;
	if (found->deleted)
		return APIERR_DELETED;
	if (!found->owner.empty ())
		return APIERR_NOTMINE;
	// The tombstone keeps the guid and owner only.
	ElementSetData* set = session.project.elementSets.Edit (setGuid);
	set->members.clear ();
	set->data.clear ();
	set->deleted = true;
	return NoError;
}

GSErrCode ACAPI_ElementSet_Identify (API_Guid elemGuid, GS::Array<API_Guid>* setGuids)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ElementSet_Identify", [&] { return ElementKey (elemGuid); }))
		return err;
	if (setGuids == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Tested before the result is cleared, so a refused call leaves the caller's array as it was.
	if (FindElement (session.project, elemGuid) == nullptr)
		return APIERR_BADID;
	setGuids->Clear ();
	// Walks all sets and reports live ones without an owner. A set that lists the element twice is
	// still reported once, because the search stops at the first match.
	for (const ElementSetData& set : session.project.elementSets)
		if (!set.deleted && set.owner.empty () && std::find (set.members.begin (), set.members.end (), elemGuid) != set.members.end ())
			setGuids->Push (set.guid);
	return NoError;
}

// Either output may be null; with both null the call only tells whether the set is live. Sets of
// other add-ons can be read here, though Identify does not list them.
GSErrCode ACAPI_ElementSet_GetData (API_Guid setGuid, API_UserData* data, GS::Array<API_Guid>* elemGuids)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ElementSet_GetData", [&] { return GuidText (setGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementSetData* set = FindElementSet (session.project, setGuid);
	if (set == nullptr)
		return APIERR_BADID;
	if (set->deleted)
		return APIERR_DELETED;
	if (data != nullptr) {
		// Allocated before any output is written, so APIERR_MEMFULL leaves both as they were. On
		// success the handle goes out in dataHdl and is not disposed of here.
		GSHandle handle = BMAllocateHandle (static_cast<GSSize> (set->data.size ()), ALLOCATE_CLEAR, 0);
		if (handle == nullptr)
			return APIERR_MEMFULL;
		std::copy (set->data.begin (), set->data.end (), *handle);
		*data = API_UserData {};
		data->dataVersion = set->dataVersion;
		data->platformSign = set->platformSign;
		data->flags = set->flags;
		data->dataHdl = handle;
	}
	if (elemGuids != nullptr) {
		elemGuids->Clear ();
		for (const API_Guid& member : set->members)
			elemGuids->Push (member);
	}
	return NoError;
}

namespace acstub {

// Makes a set that Delete refuses with APIERR_NOTMINE and Identify passes over. Unlike
// ACAPI_ElementSet_Create it asks for no undo scope.
GSErrCode CreateElementSetOfOtherAddOn (const std::string& owner, const std::vector<API_Guid>& members,
										Int16 dataVersion, const std::string& data, API_Guid& setGuid)
{
	// An empty owner would make this the caller's own set, so it is refused.
	if (owner.empty ())
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = CheckElementSetMembers (session.project, members))
		return err;
	ElementSetData set;
	set.members = members;
	set.dataVersion = dataVersion;
	set.platformSign = GS_ACTUAL_PLATFORM_SIGN;
	set.data = data;
	set.owner = owner;
	setGuid = AddElementSet (session, std::move (set));
	return NoError;
}

}
