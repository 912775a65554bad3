// The model checks: the switch, the core's invariants (guids, the element store, stamps) and the
// one place that reports a broken invariant. The domains add theirs through their check hooks.
#include "Core/ModelChecks.hpp"

#include "Core/DomainHooks.hpp"
#include "Core/GuidLedger.hpp"
#include "StandIn/HostLines.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace acstub::model {

namespace {

bool ModelChecksAsked ()
{
	const char* setting = std::getenv ("ORVAK_CHECK_MODEL");
	return setting != nullptr && std::strcmp (setting, "1") == 0;
}

struct ModelCheckState {
	std::mutex                                mutex;
	bool                                      on = ModelChecksAsked ();
	std::vector<std::string>                  failures;	// not yet taken
	std::function<void (const std::string&)>  reporter;
};

ModelCheckState& TheModelChecks ()
{
	static ModelCheckState state;
	return state;
}

// No two objects of the kinds that elements refer to share a guid, every stored element carries
// the guid it is stored under, every element's and attribute's guid is held against NewGuid, and
// the creation order lists elements once each (which elements it may leave out is the element
// store's to say).
void CheckGuids (const ProjectState& project, std::vector<std::string>& broken)
{
	std::unordered_map<API_Guid, std::string> holders;
	const auto hold = [&] (const API_Guid& guid, const std::string& kind) {
		const auto [held, added] = holders.emplace (guid, kind);
		if (!added)
			broken.push_back ("the guid " + GuidText (guid) + " is held by " + held->second + " and by " + kind);
	};
	for (const auto& [key, element] : project.elements) {
		if (element == nullptr) {
			broken.push_back ("the element store holds nothing under " + GuidText (key));
			continue;
		}
		if (element->element.header.guid != key)
			broken.push_back ("the element stored under " + GuidText (key) + " carries the guid " + GuidText (element->element.header.guid));
		hold (element->element.header.guid, "an element");
		if (!IsHeldGuid (key))
			broken.push_back ("the new-guid check does not know the element " + GuidText (key));
	}
	// Whether it came from NewGuid, a file or a caller, NewGuid must never hand it out again.
	for (const auto& [type, list] : project.attributes)
		for (const AttributeData& attribute : list)
			if (const API_Guid& guid = attribute.attribute.header.guid; !IsNullGuid (guid) && !IsHeldGuid (guid))
				broken.push_back ("the new-guid check does not know the attribute " + GuidText (guid));
	for (const GroupData& group : project.groups.list)
		hold (group.guid, "a group");
	for (const ElementSetData& set : project.elementSets)
		hold (set.guid, "an element set");
	for (const ExternalElementData& external : project.externalElements)
		hold (external.header.guid, "an external element");

	std::unordered_set<API_Guid> listed;
	project.elementOrder.ForEachEntry ([&] (const ElementOrder::Entry& entry) {
		const API_Guid& guid = entry.guid;
		const ElementData* element = FindElement (project, guid);
		if (!listed.insert (guid).second)
			broken.push_back ("the creation order lists " + GuidText (guid) + " twice");
		else if (element == nullptr)
			broken.push_back ("the creation order lists " + GuidText (guid) + ", which is no element");
		else if (element->element.header.modiStamp != entry.stamp)
			broken.push_back ("the creation order holds the stamp " + std::to_string (entry.stamp) + " of " + GuidText (guid) + ", the element " +
							  std::to_string (element->element.header.modiStamp));
	});
}

// The hash indexes of the core's stores name what the stores hold.
void CheckIndexes (const ProjectState& project, std::vector<std::string>& broken)
{
	const auto agree = [&] (bool agrees, const std::string& store) {
		if (!agrees)
			broken.push_back ("the index of " + store + " does not agree with the store");
	};
	agree (project.databases.IndexAgrees (), "the databases");
	agree (project.navigator.IndexAgrees (), "the navigator items");
	for (const auto& [type, list] : project.attributes)
		agree (list.IndexAgrees (), "the attributes of type " + std::to_string (type));
	agree (project.externalElements.IndexAgrees (), "the external elements");
	size_t subelements = 0;
	bool ownersAgree = true;
	for (const ExternalElementData& external : project.externalElements)
		for (const ExternalSubelementData& sub : external.subelements) {
			++subelements;
			const auto owner = project.externalSubelementOwners.find (sub.element.header.guid);
			ownersAgree = ownersAgree && owner != project.externalSubelementOwners.end () && owner->second == external.header.guid;
		}
	agree (ownersAgree && subelements == project.externalSubelementOwners.size (), "the subelements of external elements");
	agree (project.elementSets.IndexAgrees (), "the element sets");
	agree (project.groups.list.IndexAgrees (), "the groups");
}

// What the 3D model, drawings and quantities are remade by: the project stamp moves with every
// change of an element, and a step's changed elements carry stamps it handed out.
void CheckStamps (const ProjectState& before, const ProjectState& after, ModelChange change, std::vector<std::string>& broken)
{
	bool changed = after.elements.size () != before.elements.size ();
	for (const auto& [guid, element] : after.elements) {
		if (element == nullptr)
			continue;
		const UInt64 stamp = element->element.header.modiStamp;
		if (stamp > after.stamp)
			broken.push_back ("the element " + GuidText (guid) + " has the stamp " + std::to_string (stamp) +
							  ", beyond the project's last one " + std::to_string (after.stamp));
		const auto was = before.elements.find (guid);
		if (was != before.elements.end () && was->second == element)
			continue;
		// Edit > Locking is the user's state, not model data: it hands out no stamp.
		if (was != before.elements.end () && was->second->locked != element->locked && was->second->element.header.modiStamp == stamp)
			continue;
		changed = true;
		if (change == ModelChange::Step && stamp <= before.stamp)
			broken.push_back ("the element " + GuidText (guid) + " changed in the step but kept the stamp " + std::to_string (stamp));
	}
	if (changed && after.stamp <= before.stamp)
		broken.push_back ("elements changed but the project stamp stayed at " + std::to_string (after.stamp));
}

void Report (const std::string& step, const std::vector<std::string>& broken)
{
	ModelCheckState& state = TheModelChecks ();
	std::function<void (const std::string&)> reporter;
	std::vector<std::string> lines;
	{
		std::lock_guard<std::mutex> lock (state.mutex);
		for (const std::string& invariant : broken) {
			lines.push_back ("model check failed after '" + step + "': " + invariant);
			state.failures.push_back (lines.back ());
		}
		reporter = state.reporter;
	}
	for (const std::string& line : lines) {
		std::fprintf (stderr, "%s%s\n", acstub::HostLinePrefix, line.c_str ());
		if (reporter)
			reporter (line);
	}
	std::fflush (stderr);
}

}

std::vector<std::string> CheckModel (const ProjectState& before, const ProjectState& after, ModelChange change)
{
	std::vector<std::string> broken;
	CheckGuids (after, broken);
	CheckIndexes (after, broken);
	CheckStamps (before, after, change, broken);
	for (std::string& invariant : CheckDomains (after))
		broken.push_back (std::move (invariant));
	return broken;
}

bool PassesModelChecks (const std::string& step, const ProjectState& before, const ProjectState& after, ModelChange change)
{
	if (!acstub::ModelChecksOn ())
		return true;
	const std::vector<std::string> broken = CheckModel (before, after, change);
	if (broken.empty ())
		return true;
	Report (step, broken);
	return false;
}

namespace {

// The digest of the open project (Host.GetProjectState, the robustness harness) carries the
// verdict of the checks on it, so that a change outside any step that breaks the model shows.
void DescribeModelVerdict (const Session& session, Json& state)
{
	if (acstub::ModelChecksOn ())
		state["modelCheck"] = CheckModel (session.project, session.project, ModelChange::UndoOrRedo);
}

const DomainRegistration ModelCheckRow ({ "modelCheck", 1000, nullptr, nullptr, nullptr, nullptr, nullptr, DescribeModelVerdict, nullptr });

}

}

namespace acstub {

void SetModelChecks (bool on)
{
	model::ModelCheckState& state = model::TheModelChecks ();
	std::lock_guard<std::mutex> lock (state.mutex);
	state.on = on;
}

bool ModelChecksOn ()
{
	model::ModelCheckState& state = model::TheModelChecks ();
	std::lock_guard<std::mutex> lock (state.mutex);
	return state.on;
}

std::vector<std::string> TakeModelCheckFailures ()
{
	model::ModelCheckState& state = model::TheModelChecks ();
	std::lock_guard<std::mutex> lock (state.mutex);
	return std::exchange (state.failures, {});
}

std::function<void (const std::string&)> SetModelCheckReporter (std::function<void (const std::string&)> reporter)
{
	model::ModelCheckState& state = model::TheModelChecks ();
	std::lock_guard<std::mutex> lock (state.mutex);
	return std::exchange (state.reporter, std::move (reporter));
}

}
