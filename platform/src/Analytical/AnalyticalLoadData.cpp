// The project's structural analysis load data: load groups, load cases (each in a group) and load
// combinations (factors of cases), with the calls that read, create and delete them, their key in
// the project file and their invariants. Records keep whatever enumeration values they are given,
// so values outside the add-on's name tables reach it as Archicad would hand them over. Deleting a
// load case deletes its loads, the Hierarchy domain's external elements.
#include "Analytical/AnalyticalStore.hpp"

#include "ACAPI/APIAnalytical.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/FileValues.hpp"
#include "Core/IndexedList.hpp"
#include "Core/ProjectState.hpp"
#include "Elements/Hierarchy.hpp"
#include "StandIn/Calls.hpp"

#include <unordered_set>

namespace acstub::model {

struct LoadGroupKeys {
	static API_Guid GuidOf (const API_AnalyticalLoadGroup& group) { return group.guid; }
};
struct LoadCaseKeys {
	static API_Guid GuidOf (const API_AnalyticalLoadCase& loadCase) { return loadCase.guid; }
};
struct LoadCombinationKeys {
	static API_Guid GuidOf (const API_AnalyticalLoadCombination& combination) { return combination.guid; }
};

struct AnalyticalLoadData {
	IndexedList<API_AnalyticalLoadGroup, LoadGroupKeys>             groups;			// in the order made
	IndexedList<API_AnalyticalLoadCase, LoadCaseKeys>               cases;
	IndexedList<API_AnalyticalLoadCombination, LoadCombinationKeys> combinations;

	bool empty () const { return groups.empty () && cases.empty () && combinations.empty (); }
};

}

using namespace acstub::model;

namespace {

const AnalyticalLoadData* LoadDataOf (const ProjectState& project)
{
	return project.analyticalLoads.get ();
}

AnalyticalLoadData& EditLoadData (ProjectState& project)
{
	if (project.analyticalLoads != nullptr && project.analyticalLoads.use_count () == 1)
		return const_cast<AnalyticalLoadData&> (*project.analyticalLoads);
	auto copy = project.analyticalLoads != nullptr ? std::make_shared<AnalyticalLoadData> (*project.analyticalLoads)
												   : std::make_shared<AnalyticalLoadData> ();
	AnalyticalLoadData& data = *copy;
	project.analyticalLoads = std::move (copy);
	return data;
}

void DropIfEmpty (ProjectState& project)
{
	if (project.analyticalLoads != nullptr && project.analyticalLoads->empty ())
		project.analyticalLoads = nullptr;
}

// What a call's line in the call log names after the token.
std::string Rest (std::initializer_list<std::pair<const char*, Json>> fields = {})
{
	std::string rest;
	for (const auto& [name, value] : fields) {
		if (!rest.empty ())
			rest += " ";
		rest += std::string (name) + "=" + (value.is_string () ? value.get<std::string> () : value.dump ());
	}
	return rest;
}

template <typename List>
GSErrCode ListGuids (const List& list, GS::Array<API_Guid>& guids)
{
	guids.Clear ();
	for (const auto& item : list)
		guids.Push (item.guid);
	return NoError;
}

// The record with the guid, copied out; APIERR_BADID when the list has none.
template <typename List, typename Record>
GSErrCode CopyRecord (const List& list, const API_Guid& guid, Record& record)
{
	const Record* found = list.Find (guid);
	if (found == nullptr)
		return APIERR_BADID;
	record = *found;
	return NoError;
}

const AnalyticalLoadData& Empty ()
{
	static const AnalyticalLoadData empty;
	return empty;
}

const AnalyticalLoadData& Current (const Session& session)
{
	const AnalyticalLoadData* data = LoadDataOf (session.project);
	return data != nullptr ? *data : Empty ();
}

// A call that reads the load data: the analytical call frame, then the body under the session's lock.
template <typename Body>
GSErrCode ReadLoadData (const char* function, const API_Token& token, const std::string& rest, Body&& body)
{
	if (GSErrCode err = EnterAnalyticalCall (function, token, rest); err != NoError)
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return body (Current (session));
}

// A call that changes the load data: the frame of a change, then the body under the session's lock
// and inside the caller's undoable step. The body makes its change only when takesEffect holds.
template <typename Body>
GSErrCode ChangeLoadData (const char* function, const API_Token& token, const std::string& rest, Body&& body)
{
	bool takesEffect = true;
	if (GSErrCode err = EnterAnalyticalChange (function, token, rest, takesEffect); err != NoError)
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	return body (session, takesEffect);
}

// A create call: a record that refers only to what exists gets a new guid, written back into the
// caller's record, and is appended to its list; one that does not is refused with APIERR_BADID.
template <typename Record, typename List, typename Valid>
GSErrCode CreateLoadRecord (const char* function, const API_Token& token, const std::string& rest, Record& record, List AnalyticalLoadData::*list,
							Valid&& valid)
{
	return ChangeLoadData (function, token, rest, [&] (Session& session, bool takesEffect) -> GSErrCode {
		if (!valid (Current (session)))
			return APIERR_BADID;
		if (!takesEffect)
			return NoError;
		record.guid = NewGuid ();
		(EditLoadData (session.project).*list).push_back (record);
		return NoError;
	});
}

}

bool acstub::model::HoldsAnalyticalLoadCase (const ProjectState& project, const API_Guid& loadCase)
{
	const AnalyticalLoadData* data = LoadDataOf (project);
	return data != nullptr && data->cases.Contains (loadCase);
}

GSErrCode ACAPI_Analytical_GetAnalyticalLoadGroups (const API_Token& token, GS::Array<API_Guid>& loadGroupGuids)
{
	return ReadLoadData ("ACAPI_Analytical_GetAnalyticalLoadGroups", token, Rest (),
						 [&] (const AnalyticalLoadData& data) { return ListGuids (data.groups, loadGroupGuids); });
}

GSErrCode ACAPI_Analytical_GetAnalyticalLoadGroup (const API_Token& token, const API_Guid& loadGroupGuid, API_AnalyticalLoadGroup& loadGroup)
{
	return ReadLoadData ("ACAPI_Analytical_GetAnalyticalLoadGroup", token, Rest ({ { "loadGroupId", GuidText (loadGroupGuid) } }),
						 [&] (const AnalyticalLoadData& data) { return CopyRecord (data.groups, loadGroupGuid, loadGroup); });
}

GSErrCode ACAPI_Analytical_GetAllAnalyticalLoadCases (const API_Token& token, GS::Array<API_Guid>& loadCaseGuids)
{
	return ReadLoadData ("ACAPI_Analytical_GetAllAnalyticalLoadCases", token, Rest (),
						 [&] (const AnalyticalLoadData& data) { return ListGuids (data.cases, loadCaseGuids); });
}

GSErrCode ACAPI_Analytical_GetAnalyticalLoadCases (const API_Token& token, const API_Guid& loadGroupGuid, GS::Array<API_Guid>& loadCaseGuids)
{
	return ReadLoadData ("ACAPI_Analytical_GetAnalyticalLoadCases", token, Rest ({ { "loadGroupId", GuidText (loadGroupGuid) } }),
						 [&] (const AnalyticalLoadData& data) -> GSErrCode {
							 if (!data.groups.Contains (loadGroupGuid))
								 return APIERR_BADID;
							 loadCaseGuids.Clear ();
							 for (const API_AnalyticalLoadCase& loadCase : data.cases)
								 if (loadCase.loadGroupGuid == loadGroupGuid)
									 loadCaseGuids.Push (loadCase.guid);
							 return NoError;
						 });
}

GSErrCode ACAPI_Analytical_GetAnalyticalLoadCase (const API_Token& token, const API_Guid& loadCaseGuid, API_AnalyticalLoadCase& loadCase)
{
	return ReadLoadData ("ACAPI_Analytical_GetAnalyticalLoadCase", token, Rest ({ { "loadCaseId", GuidText (loadCaseGuid) } }),
						 [&] (const AnalyticalLoadData& data) { return CopyRecord (data.cases, loadCaseGuid, loadCase); });
}

GSErrCode ACAPI_Analytical_GetAnalyticalLoadCombinations (const API_Token& token, GS::Array<API_Guid>& loadCombinationGuids)
{
	return ReadLoadData ("ACAPI_Analytical_GetAnalyticalLoadCombinations", token, Rest (),
						 [&] (const AnalyticalLoadData& data) { return ListGuids (data.combinations, loadCombinationGuids); });
}

GSErrCode ACAPI_Analytical_GetAnalyticalLoadCombination (const API_Token& token, const API_Guid& loadCombinationGuid,
														 API_AnalyticalLoadCombination& loadCombination)
{
	return ReadLoadData ("ACAPI_Analytical_GetAnalyticalLoadCombination", token, Rest ({ { "loadCombinationId", GuidText (loadCombinationGuid) } }),
						 [&] (const AnalyticalLoadData& data) { return CopyRecord (data.combinations, loadCombinationGuid, loadCombination); });
}

GSErrCode ACAPI_Analytical_CreateAnalyticalLoadGroup (const API_Token& token, API_AnalyticalLoadGroup& loadGroup)
{
	return CreateLoadRecord ("ACAPI_Analytical_CreateAnalyticalLoadGroup", token, Rest ({ { "name", loadGroup.name.ToUTF8 () } }), loadGroup,
							 &AnalyticalLoadData::groups, [] (const AnalyticalLoadData&) { return true; });
}

GSErrCode ACAPI_Analytical_CreateAnalyticalLoadCase (const API_Token& token, API_AnalyticalLoadCase& loadCase)
{
	// A case belongs to a group that exists.
	return CreateLoadRecord ("ACAPI_Analytical_CreateAnalyticalLoadCase", token,
							 Rest ({ { "name", loadCase.name.ToUTF8 () }, { "loadGroupId", GuidText (loadCase.loadGroupGuid) } }), loadCase,
							 &AnalyticalLoadData::cases, [&] (const AnalyticalLoadData& data) { return data.groups.Contains (loadCase.loadGroupGuid); });
}

GSErrCode ACAPI_Analytical_CreateAnalyticalLoadCombination (const API_Token& token, API_AnalyticalLoadCombination& loadCombination)
{
	// Every factor weighs a case that exists.
	return CreateLoadRecord ("ACAPI_Analytical_CreateAnalyticalLoadCombination", token,
							 Rest ({ { "name", loadCombination.name.ToUTF8 () }, { "loadFactors", loadCombination.loadFactors.GetSize () } }),
							 loadCombination, &AnalyticalLoadData::combinations, [&] (const AnalyticalLoadData& data) {
								 for (const API_AnalyticalLoadFactor& factor : loadCombination.loadFactors)
									 if (!data.cases.Contains (factor.loadCaseGuid))
										 return false;
								 return true;
							 });
}

namespace {

// Removes the cases from every combination's factors.
void RemoveFactorsOf (AnalyticalLoadData& data, const std::unordered_set<API_Guid>& cases)
{
	for (API_AnalyticalLoadCombination& combination : data.combinations) {
		GS::Array<API_AnalyticalLoadFactor> kept;
		for (const API_AnalyticalLoadFactor& factor : combination.loadFactors)
			if (!cases.contains (factor.loadCaseGuid))
				kept.Push (factor);
		if (kept.GetSize () != combination.loadFactors.GetSize ())
			combination.loadFactors = std::move (kept);
	}
}

template <typename Item, typename Keys, typename Keep>
void KeepOnly (IndexedList<Item, Keys>& list, Keep&& keep)
{
	std::vector<Item> kept;
	for (const Item& item : list)
		if (keep (item))
			kept.push_back (item);
	list.Assign (std::move (kept));
}

// Deletes one load data object in the caller's undoable step. The load cases that go with it (a
// group's, or the case itself) take their factors out of the combinations and their loads along,
// each load with its delete event; a load that may not be deleted (on a locked layer) refuses the
// whole deletion, so nothing is left half done.
template <typename Holds, typename CasesGoing>
GSErrCode DeleteLoadObject (const char* function, const char* idField, const API_Token& token, const API_Guid& guid, Holds&& holds,
							CasesGoing&& casesGoing, const std::function<void (AnalyticalLoadData&, const std::unordered_set<API_Guid>&)>& remove)
{
	const GSErrCode err = ChangeLoadData (function, token, Rest ({ { idField, GuidText (guid) } }), [&] (Session& session, bool takesEffect) -> GSErrCode {
		const AnalyticalLoadData& data = Current (session);
		if (!holds (data))
			return APIERR_BADID;
		const std::unordered_set<API_Guid> cases = casesGoing (data);
		const std::vector<API_Guid> loads = AnalyticalLoadsOfCases (session.project, cases);
		for (const API_Guid& load : loads)
			if (GSErrCode refused = CheckExternalDeletable (session.project, load); refused != NoError)
				return refused;
		if (!takesEffect)
			return NoError;
		remove (EditLoadData (session.project), cases);
		for (const API_Guid& load : loads)
			if (const ExternalElementData* external = FindExternalElement (session.project, load); external != nullptr)
				QueueEvent (session, APINotifyElement_Delete, external->header);
		EraseExternalElements (session.project, loads);
		DropIfEmpty (session.project);
		return NoError;
	});
	if (err == NoError)
		DeliverPendingEvents ();
	return err;
}

}

GSErrCode ACAPI_Analytical_DeleteAnalyticalLoadGroup (const API_Token& token, const API_Guid& loadGroupGuid)
{
	return DeleteLoadObject (
		"ACAPI_Analytical_DeleteAnalyticalLoadGroup", "loadGroupId", token, loadGroupGuid,
		[&] (const AnalyticalLoadData& data) { return data.groups.Contains (loadGroupGuid); },
		[&] (const AnalyticalLoadData& data) {
			std::unordered_set<API_Guid> cases;
			for (const API_AnalyticalLoadCase& loadCase : data.cases)
				if (loadCase.loadGroupGuid == loadGroupGuid)
					cases.insert (loadCase.guid);
			return cases;
		},
		[&] (AnalyticalLoadData& data, const std::unordered_set<API_Guid>& cases) {
			RemoveFactorsOf (data, cases);
			KeepOnly (data.cases, [&] (const API_AnalyticalLoadCase& loadCase) { return !cases.contains (loadCase.guid); });
			KeepOnly (data.groups, [&] (const API_AnalyticalLoadGroup& group) { return group.guid != loadGroupGuid; });
		});
}

GSErrCode ACAPI_Analytical_DeleteAnalyticalLoadCase (const API_Token& token, const API_Guid& loadCaseGuid)
{
	return DeleteLoadObject (
		"ACAPI_Analytical_DeleteAnalyticalLoadCase", "loadCaseId", token, loadCaseGuid,
		[&] (const AnalyticalLoadData& data) { return data.cases.Contains (loadCaseGuid); },
		[&] (const AnalyticalLoadData&) { return std::unordered_set<API_Guid> { loadCaseGuid }; },
		[&] (AnalyticalLoadData& data, const std::unordered_set<API_Guid>& cases) {
			RemoveFactorsOf (data, cases);
			KeepOnly (data.cases, [&] (const API_AnalyticalLoadCase& loadCase) { return loadCase.guid != loadCaseGuid; });
		});
}

GSErrCode ACAPI_Analytical_DeleteAnalyticalLoadCombination (const API_Token& token, const API_Guid& loadCombinationGuid)
{
	return DeleteLoadObject (
		"ACAPI_Analytical_DeleteAnalyticalLoadCombination", "loadCombinationId", token, loadCombinationGuid,
		[&] (const AnalyticalLoadData& data) { return data.combinations.Contains (loadCombinationGuid); },
		[&] (const AnalyticalLoadData&) { return std::unordered_set<API_Guid> {}; },
		[&] (AnalyticalLoadData& data, const std::unordered_set<API_Guid>&) {
			KeepOnly (data.combinations, [&] (const API_AnalyticalLoadCombination& combination) { return combination.guid != loadCombinationGuid; });
		});
}

GSErrCode ACAPI_Analytical_AddLoadCaseToLoadCombination (const API_Token& token, const API_AnalyticalLoadFactor& loadFactor,
														 const API_Guid& loadCombinationGuid)
{
	return ChangeLoadData (
		"ACAPI_Analytical_AddLoadCaseToLoadCombination", token,
		Rest ({ { "loadCaseId", GuidText (loadFactor.loadCaseGuid) }, { "loadCombinationId", GuidText (loadCombinationGuid) } }),
		[&] (Session& session, bool takesEffect) -> GSErrCode {
			const AnalyticalLoadData& data = Current (session);
			if (!data.combinations.Contains (loadCombinationGuid) || !data.cases.Contains (loadFactor.loadCaseGuid))
				return APIERR_BADID;
			if (!takesEffect)
				return NoError;
			// A case the combination holds already gets the new factor in place: one factor per case.
			API_AnalyticalLoadCombination& combination = *EditLoadData (session.project).combinations.Find (loadCombinationGuid);
			for (API_AnalyticalLoadFactor& factor : combination.loadFactors) {
				if (factor.loadCaseGuid == loadFactor.loadCaseGuid) {
					factor = loadFactor;
					return NoError;
				}
			}
			combination.loadFactors.Push (loadFactor);
			return NoError;
		});
}

namespace {

Json SaveFactor (const API_AnalyticalLoadFactor& factor)
{
	Json json = { { "loadCase", GuidText (factor.loadCaseGuid) } };
	if (factor.factor.HasValue ())
		json["factor"] = factor.factor.Get ();
	json["multiplier"] = factor.multiplier;
	return json;
}

void SaveLoadData (const ProjectState& project, short, Json& file)
{
	const AnalyticalLoadData* data = LoadDataOf (project);
	if (data == nullptr || data->empty ())
		return;
	Json& saved = file["analyticalLoadData"] = Json::object ();
	Json& groups = saved["groups"] = Json::array ();
	for (const API_AnalyticalLoadGroup& group : data->groups)
		groups.push_back ({ { "guid", GuidText (group.guid) }, { "name", group.name.ToUTF8 () }, { "groupType", static_cast<Int32> (group.groupType) },
							{ "relation", static_cast<Int32> (group.relation) }, { "loadType", group.loadType.ToUTF8 () } });
	Json& cases = saved["cases"] = Json::array ();
	for (const API_AnalyticalLoadCase& loadCase : data->cases) {
		Json json = { { "guid", GuidText (loadCase.guid) }, { "name", loadCase.name.ToUTF8 () }, { "description", loadCase.description.ToUTF8 () },
					  { "actionType", static_cast<Int32> (loadCase.actionType) }, { "group", GuidText (loadCase.loadGroupGuid) },
					  { "loadType", static_cast<Int32> (loadCase.loadType) } };
		if (loadCase.duration.HasValue ())
			json["duration"] = static_cast<Int32> (loadCase.duration.Get ());
		cases.push_back (std::move (json));
	}
	Json& combinations = saved["combinations"] = Json::array ();
	for (const API_AnalyticalLoadCombination& combination : data->combinations) {
		Json json = { { "guid", GuidText (combination.guid) }, { "name", combination.name.ToUTF8 () },
					  { "description", combination.description.ToUTF8 () }, { "category", static_cast<Int32> (combination.category) } };
		if (combination.nationalStandard.HasValue ())
			json["nationalStandard"] = static_cast<Int32> (combination.nationalStandard.Get ());
		if (combination.type.HasValue ())
			json["type"] = static_cast<Int32> (combination.type.Get ());
		Json& factors = json["loadFactors"] = Json::array ();
		for (const API_AnalyticalLoadFactor& factor : combination.loadFactors)
			factors.push_back (SaveFactor (factor));
		combinations.push_back (std::move (json));
	}
}

GS::UniString ReadUni (const Json& json, const char* name, const std::string& where)
{
	return GS::UniString (ReadText (Member (json, name, where), where + "." + name).c_str ());
}

template <typename Enum>
Enum ReadEnum (const Json& json, const char* name, const std::string& where)
{
	return static_cast<Enum> (ReadIntegerValue<Int32> (Member (json, name, where), where + "." + name));
}

template <typename Enum>
GS::Optional<Enum> ReadOptionalEnum (const Json& json, const char* name, const std::string& where)
{
	if (!json.contains (name))
		return GS::NoValue;
	return ReadEnum<Enum> (json, name, where);
}

// A guid of its own: unique across the three lists and the rest of the file's load data.
API_Guid ReadOwnGuid (const Json& json, const std::string& where, std::unordered_set<API_Guid>& seen)
{
	const API_Guid guid = ReadGuid (Member (json, "guid", where), where + ".guid");
	if (IsNullGuid (guid) || !seen.insert (guid).second)
		throw std::runtime_error (where + ".guid: each load group, case and combination needs a guid of its own");
	return guid;
}

void LoadLoadData (const Json& file, ProjectState& project, short&)
{
	auto data = std::make_shared<AnalyticalLoadData> ();
	const auto found = file.find ("analyticalLoadData");
	if (found == file.end ()) {
		project.analyticalLoads = nullptr;
		return;
	}
	const Json& saved = *found;
	std::unordered_set<API_Guid> seen;
	ForEachListed (saved, "groups", [&] (const Json& json, const std::string& where) {
		API_AnalyticalLoadGroup group;
		group.guid = ReadOwnGuid (json, where, seen);
		group.name = ReadUni (json, "name", where);
		group.groupType = ReadEnum<API_AnalyticalLoadGroupType> (json, "groupType", where);
		group.relation = ReadEnum<API_AnalyticalLoadGroupRelation> (json, "relation", where);
		group.loadType = ReadUni (json, "loadType", where);
		data->groups.push_back (std::move (group));
	});
	ForEachListed (saved, "cases", [&] (const Json& json, const std::string& where) {
		API_AnalyticalLoadCase loadCase;
		loadCase.guid = ReadOwnGuid (json, where, seen);
		loadCase.name = ReadUni (json, "name", where);
		loadCase.description = ReadUni (json, "description", where);
		loadCase.actionType = ReadEnum<API_AnalyticalLoadCaseActionType> (json, "actionType", where);
		loadCase.loadGroupGuid = ReadGuid (Member (json, "group", where), where + ".group");
		if (!data->groups.Contains (loadCase.loadGroupGuid))
			throw std::runtime_error (where + ".group: names no load group");
		loadCase.loadType = ReadEnum<API_AnalyticalLoadCaseLoadType> (json, "loadType", where);
		loadCase.duration = ReadOptionalEnum<API_AnalyticalLoadCaseDuration> (json, "duration", where);
		data->cases.push_back (std::move (loadCase));
	});
	ForEachListed (saved, "combinations", [&] (const Json& json, const std::string& where) {
		API_AnalyticalLoadCombination combination;
		combination.guid = ReadOwnGuid (json, where, seen);
		combination.name = ReadUni (json, "name", where);
		combination.description = ReadUni (json, "description", where);
		combination.category = ReadEnum<API_AnalyticalLoadCombinationCategory> (json, "category", where);
		combination.nationalStandard = ReadOptionalEnum<API_AnalyticalLoadCombinationNationalStandard> (json, "nationalStandard", where);
		combination.type = ReadOptionalEnum<API_AnalyticalLoadCombinationType> (json, "type", where);
		ForEachListed (json, "loadFactors", [&] (const Json& value, const std::string& at) {
			const std::string place = where + "." + at;
			API_AnalyticalLoadFactor factor;
			factor.loadCaseGuid = ReadGuid (Member (value, "loadCase", place), place + ".loadCase");
			if (!data->cases.Contains (factor.loadCaseGuid))
				throw std::runtime_error (place + ".loadCase: names no load case");
			if (value.contains ("factor"))
				factor.factor = ReadNumber (value["factor"], place + ".factor");
			factor.multiplier = ReadNumber (Member (value, "multiplier", place), place + ".multiplier");
			combination.loadFactors.Push (factor);
		});
		data->combinations.push_back (std::move (combination));
	});
	project.analyticalLoads = data->empty () ? nullptr : std::move (data);
}

bool HoldsLoadDataGuid (const ProjectState& project, const API_Guid& guid)
{
	const AnalyticalLoadData* data = LoadDataOf (project);
	return data != nullptr && (data->groups.Contains (guid) || data->cases.Contains (guid) || data->combinations.Contains (guid));
}

void CheckLoadData (const ProjectState& project, std::vector<std::string>& broken)
{
	const AnalyticalLoadData* data = LoadDataOf (project);
	if (data == nullptr)
		return;
	if (!data->groups.IndexAgrees () || !data->cases.IndexAgrees () || !data->combinations.IndexAgrees ())
		broken.push_back ("the index of the analytical load data does not agree with its lists");
	std::unordered_set<API_Guid> seen;
	const auto own = [&] (const API_Guid& guid, const std::string& name) {
		if (IsNullGuid (guid) || !seen.insert (guid).second)
			broken.push_back (name + " has no guid of its own");
	};
	for (const API_AnalyticalLoadGroup& group : data->groups)
		own (group.guid, "load group " + GuidText (group.guid));
	for (const API_AnalyticalLoadCase& loadCase : data->cases) {
		own (loadCase.guid, "load case " + GuidText (loadCase.guid));
		if (!data->groups.Contains (loadCase.loadGroupGuid))
			broken.push_back ("load case " + GuidText (loadCase.guid) + " belongs to no live load group");
	}
	for (const API_AnalyticalLoadCombination& combination : data->combinations) {
		const std::string name = "load combination " + GuidText (combination.guid);
		own (combination.guid, name);
		std::unordered_set<API_Guid> cases;
		for (const API_AnalyticalLoadFactor& factor : combination.loadFactors) {
			if (!data->cases.Contains (factor.loadCaseGuid))
				broken.push_back (name + " weighs a load case that does not exist");
			if (!cases.insert (factor.loadCaseGuid).second)
				broken.push_back (name + " weighs a load case twice");
		}
	}
}

// The file part follows the load data store alone.
bool SameLoadDataStore (const ProjectState& a, const ProjectState& b)
{
	return a.analyticalLoads == b.analyticalLoads;
}

const DomainRegistration AnalyticalLoadDataDomain ({ "analyticalLoadData", 893, nullptr, nullptr, SaveLoadData, LoadLoadData, HoldsLoadDataGuid,
										nullptr, CheckLoadData, nullptr, SameLoadDataStore });

}
