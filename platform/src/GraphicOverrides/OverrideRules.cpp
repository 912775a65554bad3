// Graphic override rules in their ordered rule groups: the ACAPI_GraphicalOverride_* calls on them
// with Archicad's refusals, and their part of the project file under "graphicOverrides":
// {"ruleGroups": [{"guid", "name", "rules"}], "rules": [{"guid", "name", "criterionXML", "style", "builtIn"}]}.
// Uses the combinations of OverrideCombinations.cpp, which a deleted rule leaves.
#include "GraphicOverrides/OverrideStore.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIGraphicalOverrides.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/DisplayFilters.hpp"

#include <algorithm>
#include <unordered_set>

namespace acstub::model {

// Keeps override rules in one table, while rule groups and combinations hold only rule guids. A
// rule's membership is therefore stored twice, in its own group field and in the group's list, and
// creating, moving and deleting must change both sides together. The list order inside the groups
// is the order callers see. Saving writes just the lists, and loading rebuilds each rule's group
// field from them. CheckOverrideRules reports where the two sides disagree. The ACAPI functions
// take the session lock for their whole work on the store, while the functions that take a store
// leave locking to their caller.
const char* const DefaultOverrideCriterionXML =
	"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><CriterionExpression Mv=\"2\" Sv=\"2\"><TextMatchType>1</TextMatchType>"
	"<Size>1</Size><ClassGuid>2C7FF58A-DE0F-4B5A-82EE-EA6A943E1951</ClassGuid><ModelElementCriterion Mv=\"2\" Sv=\"0\">"
	"<LogicalOperator>1</LogicalOperator></ModelElementCriterion></CriterionExpression>";

// Removes a rule together with its mentions in its group and in the combinations, so that no list
// is left naming a dead guid. An unknown guid changes nothing, and built-in rules are not refused
// here: the callers test that first. The guid must not refer into one of the lists being erased
// from, since it is read again after each erase.
void EraseOverrideRule (GraphicOverrideStore& store, const API_Guid& guid)
{
	const OverrideRuleData* rule = store.rules.Find (guid);
	if (rule == nullptr)
		return;
	// The lists are cleaned while the rule still exists, because its group field tells which group
	// to search.
	if (OverrideRuleGroupData* group = store.ruleGroups.Find (rule->group))
		std::erase (group->rules, guid);
	for (OverrideCombinationData& combination : store.combinations)
		std::erase (combination.rules, guid);
	// The position is looked up only now and is valid, since the rule was found above and nothing
	// has left the table since.
	store.rules.erase (store.rules.begin () + static_cast<std::ptrdiff_t> (store.rules.PositionOf (guid)));
}

// Resets references to combinations the store no longer has, so it belongs after the removal of
// combinations. Erasing a rule does not call for it: that shortens combinations but removes none.
void DropAppliedMissingCombinations (GraphicOverrideStore& store)
{
	if (!IsNullGuid (store.defaultCombination) && !store.combinations.Contains (store.defaultCombination))
		store.defaultCombination = APINULLGuid;
	// Entries with a null guid are kept on purpose. Only those naming a combination that is gone
	// are dropped.
	std::erase_if (store.applied, [&] (const auto& entry) { return !IsNullGuid (entry.second) && !store.combinations.Contains (entry.second); });
}

// ---- the project file ----------------------------------------------------------------------

namespace {

Json FillKinds (const API_OverriddenFillType& kinds)
{
	return { { "cutFill", kinds.cutFill }, { "coverFill", kinds.coverFill }, { "draftingFill", kinds.draftingFill } };
}

Json SurfaceKinds (const API_OverriddenSurfaceType& kinds)
{
	return { { "cutSurface", kinds.cutSurface }, { "uncutSurface", kinds.uncutSurface } };
}

Json Color (const API_RGBColor& color)
{
	return { { "red", color.f_red }, { "green", color.f_green }, { "blue", color.f_blue } };
}

// Only what the style overrides, and the flags that are on.
Json StyleJson (const API_OverrideRuleStyle& style)
{
	Json json = Json::object ();
	// An absent key means that the style does not override this property, which differs from a
	// stored value of 0. The same holds for the pens, the fill and the surface below.
	if (style.lineType.HasValue ())
		json["lineType"] = style.lineType.Get ().ToInt32_Deprecated ();
	if (style.lineMarkerTextPen.HasValue ())
		json["lineMarkerTextPen"] = style.lineMarkerTextPen.Get ();
	if (style.fillType.HasValue ())
		json["fillType"] = style.fillType.Get ().ToInt32_Deprecated ();
	// The kinds are written even when no fill type is, so they survive a save and load without it.
	json["fillTypeAppliesTo"] = FillKinds (style.fillTypeAppliesTo);
	if (style.fillForegroundPen.HasValue ())
		json["fillForegroundPen"] = style.fillForegroundPen.Get ();
	json["fillForegroundPenAppliesTo"] = FillKinds (style.fillForegroundPenAppliesTo);
	// The background is either a colour or a pen, and the key name records which: pen 5 becomes
	// "fillBackgroundPen": 5, while a colour becomes an object under "fillBackgroundColor".
	// ReadStyle picks the variant's type by the same names.
	if (style.fillBackground.HasValue ()) {
		const auto& background = style.fillBackground.Get ();
		if (background.Is<API_RGBColor> ())
			json["fillBackgroundColor"] = Color (background.Get<API_RGBColor> ());
		else
			json["fillBackgroundPen"] = background.Get<short> ();
	}
	json["fillBackgroundAppliesTo"] = FillKinds (style.fillBackgroundAppliesTo);
	// Works like the background, with an attribute index in place of the pen: index 12 becomes
	// "surface": 12.
	if (style.surface.HasValue ()) {
		const auto& surface = style.surface.Get ();
		if (surface.Is<API_RGBColor> ())
			json["surfaceColor"] = Color (surface.Get<API_RGBColor> ());
		else
			json["surface"] = surface.Get<API_AttributeIndex> ().ToInt32_Deprecated ();
	}
	json["surfaceAppliesTo"] = SurfaceKinds (style.surfaceAppliesTo);
	json["showSkinSeparators"] = style.showSkinSeparators;
	json["overridePenColorAndThickness"] = style.overridePenColorAndThickness;
	json["hiddenContours"] = SurfaceKinds (style.hiddenContours);
	json["overrideContours"] = style.overrideContours;
	return json;
}

// A missing flag reads as false, so a file may leave out what is off. A value that is there must
// be a real boolean: 1 or "true" throws, with the path in the message.
bool ReadFlag (const Json& object, const char* name, const std::string& where)
{
	const auto it = object.find (name);
	if (it == object.end ())
		return false;
	if (!it->is_boolean ())
		throw std::runtime_error (where + "." + name + ": expected true or false");
	return it->get<bool> ();
}

// A missing object gives all kinds off. The path grows at each level, so a wrong flag is reported
// as, for example, the style's path followed by ".fillTypeAppliesTo.cutFill".
API_OverriddenFillType ReadFillKinds (const Json& style, const char* name, const std::string& where)
{
	const auto it = style.find (name);
	if (it == style.end ())
		return {};
	const std::string at = where + "." + name;
	return { ReadFlag (*it, "cutFill", at), ReadFlag (*it, "coverFill", at), ReadFlag (*it, "draftingFill", at) };
}

API_OverriddenSurfaceType ReadSurfaceKinds (const Json& style, const char* name, const std::string& where)
{
	const auto it = style.find (name);
	if (it == style.end ())
		return {};
	const std::string at = where + "." + name;
	return { ReadFlag (*it, "cutSurface", at), ReadFlag (*it, "uncutSurface", at) };
}

// The channels are passed on as the numbers in the file, with no range check here.
API_RGBColor ReadColor (const Json& color, const std::string& where)
{
	return { ReadNumber (Member (color, "red", where), where + ".red"), ReadNumber (Member (color, "green", where), where + ".green"),
			 ReadNumber (Member (color, "blue", where), where + ".blue") };
}

// Mirrors StyleJson key by key, so a property added to one has to be added to the other. What the
// file leaves out stays as the value-initialized style has it.
API_OverrideRuleStyle ReadStyle (const Json& json, const std::string& where)
{
	if (!json.is_object ())
		throw std::runtime_error (where + ": expected an object");
	API_OverrideRuleStyle style {};
	// Both readers use at, which throws on a missing key, so they are called only after contains
	// has found the name.
	const auto index = [&] (const char* name) { return API_AttributeIndex (ReadIntegerValue<Int32> (json.at (name), where + "." + name)); };
	const auto pen = [&] (const char* name) { return ReadIntegerValue<short> (json.at (name), where + "." + name); };
	if (json.contains ("lineType"))
		style.lineType = index ("lineType");
	if (json.contains ("lineMarkerTextPen"))
		style.lineMarkerTextPen = pen ("lineMarkerTextPen");
	if (json.contains ("fillType"))
		style.fillType = index ("fillType");
	style.fillTypeAppliesTo = ReadFillKinds (json, "fillTypeAppliesTo", where);
	if (json.contains ("fillForegroundPen"))
		style.fillForegroundPen = pen ("fillForegroundPen");
	style.fillForegroundPenAppliesTo = ReadFillKinds (json, "fillForegroundPenAppliesTo", where);
	// If a file holds both keys, the colour wins and the pen is not even read. The surface below
	// follows the same rule.
	if (json.contains ("fillBackgroundColor"))
		style.fillBackground = APIVariant<short, API_RGBColor> (ReadColor (json.at ("fillBackgroundColor"), where + ".fillBackgroundColor"));
	else if (json.contains ("fillBackgroundPen"))
		style.fillBackground = APIVariant<short, API_RGBColor> (pen ("fillBackgroundPen"));
	style.fillBackgroundAppliesTo = ReadFillKinds (json, "fillBackgroundAppliesTo", where);
	if (json.contains ("surfaceColor"))
		style.surface = APIVariant<API_AttributeIndex, API_RGBColor> (ReadColor (json.at ("surfaceColor"), where + ".surfaceColor"));
	else if (json.contains ("surface"))
		style.surface = APIVariant<API_AttributeIndex, API_RGBColor> (index ("surface"));
	style.surfaceAppliesTo = ReadSurfaceKinds (json, "surfaceAppliesTo", where);
	style.showSkinSeparators = ReadFlag (json, "showSkinSeparators", where);
	style.overridePenColorAndThickness = ReadFlag (json, "overridePenColorAndThickness", where);
	style.hiddenContours = ReadSurfaceKinds (json, "hiddenContours", where);
	style.overrideContours = ReadFlag (json, "overrideContours", where);
	return style;
}

Json GuidList (const std::vector<API_Guid>& guids)
{
	Json list = Json::array ();
	for (const API_Guid& guid : guids)
		list.push_back (GuidText (guid));
	return list;
}

}

// Writes groups and rules in their stored order and replaces these two keys of the given object,
// leaving its other keys alone.
void SaveOverrideRules (const GraphicOverrideStore& store, Json& overrides)
{
	Json groups = Json::array ();
	for (const OverrideRuleGroupData& group : store.ruleGroups)
		groups.push_back ({ { "guid", GuidText (group.guid) }, { "name", group.name.ToUTF8 () }, { "rules", GuidList (group.rules) } });
	Json rules = Json::array ();
	for (const OverrideRuleData& rule : store.rules) {
		// The rule's group is not written here, because the group's own list already tells it and
		// two records in the file could disagree.
		Json item = { { "guid", GuidText (rule.guid) }, { "name", rule.name.ToUTF8 () }, { "criterionXML", rule.criterionXML.ToUTF8 () },
					  { "style", StyleJson (rule.style) } };
		// Written only when true, as ReadFlag takes a missing flag for false.
		if (rule.builtIn)
			item["builtIn"] = true;
		rules.push_back (std::move (item));
	}
	overrides["ruleGroups"] = std::move (groups);
	overrides["rules"] = std::move (rules);
}

// Adds what the file holds to the store and throws on the first item that breaks a rule. Items
// read before that remain in the store.
void LoadOverrideRules (const Json& overrides, GraphicOverrideStore& store)
{
	// Rules come before groups, because a group's entries are looked up among the rules already
	// loaded.
	ForEachListed (overrides, "rules", [&] (const Json& item, const std::string& where) {
		OverrideRuleData rule;
		rule.guid = ReadGuid (Member (item, "guid", where), where + ".guid");
		rule.name = GS::UniString (ReadText (Member (item, "name", where), where + ".name").c_str ());
		// The text is kept as the file has it: an empty criterion is not replaced here, unlike in
		// StoredCriterion.
		rule.criterionXML = GS::UniString (ReadText (Member (item, "criterionXML", where), where + ".criterionXML").c_str ());
		rule.style = ReadStyle (Member (item, "style", where), where + ".style");
		rule.builtIn = ReadFlag (item, "builtIn", where);
		// The store is checked before the rule is added, so this catches duplicates within the
		// file as well as clashes with rules already there.
		if (IsNullGuid (rule.guid) || store.rules.Contains (rule.guid))
			throw std::runtime_error (where + ".guid: a null guid or one that another rule has");
		if (rule.name.IsEmpty () || store.rules.FindByName (rule.name.ToUTF8 ()) != nullptr)
			throw std::runtime_error (where + ".name: empty, or the name of another rule");
		store.rules.push_back (std::move (rule));
	});
	ForEachListed (overrides, "ruleGroups", [&] (const Json& item, const std::string& where) {
		OverrideRuleGroupData group;
		group.guid = ReadGuid (Member (item, "guid", where), where + ".guid");
		group.name = GS::UniString (ReadText (Member (item, "name", where), where + ".name").c_str ());
		// A group may not share a guid with a rule either, although the two live in separate
		// tables.
		if (IsNullGuid (group.guid) || store.ruleGroups.Contains (group.guid) || store.rules.Contains (group.guid))
			throw std::runtime_error (where + ".guid: a null guid or one that another rule or group has");
		if (group.name.IsEmpty () || store.ruleGroups.FindByName (group.name.ToUTF8 ()) != nullptr)
			throw std::runtime_error (where + ".name: empty, or the name of another group");
		ForEachListed (item, "rules", [&] (const Json& entry, const std::string& at) {
			const API_Guid guid = ReadGuid (entry, where + "." + at);
			OverrideRuleData* rule = store.rules.Find (guid);
			// A null group field marks a rule that no list has claimed yet. The first listing
			// fills it, so a second one is refused, whether it stands in another group or again in
			// this one.
			if (rule == nullptr || !IsNullGuid (rule->group))
				throw std::runtime_error (where + "." + at + ": no rule of the list, or one that another group holds");
			rule->group = group.guid;
			group.rules.push_back (guid);
		});
		store.ruleGroups.push_back (std::move (group));
	});
	// This can only run after the last group has been read, as any of them might have claimed the
	// rule.
	for (const OverrideRuleData& rule : store.rules)
		if (IsNullGuid (rule.group))
			throw std::runtime_error ("graphicOverrides.rules: the rule " + GuidText (rule.guid) + " is in no group");
}

// Each rule is in exactly the group it names, names are unique, combinations hold live rules.
void CheckOverrideRules (const GraphicOverrideStore& store, std::vector<std::string>& broken)
{
	if (!store.rules.IndexAgrees () || !store.ruleGroups.IndexAgrees ())
		broken.push_back ("the graphic override rules' or rule groups' index does not agree with their list");
	// Filled as the lists are walked, so the loop over the rules further down depends on this one
	// having finished.
	std::unordered_set<std::string> ruleNames;
	std::unordered_set<API_Guid> listed;
	for (const OverrideRuleGroupData& group : store.ruleGroups)
		for (const API_Guid& guid : group.rules) {
			const OverrideRuleData* rule = store.rules.Find (guid);
			// The order of the tests matters: a guid counts as listed only if the rule exists and
			// names this group. A rule that names group A but stands only in B's list is thus
			// reported twice, once for B's entry and once as being in no group.
			if (rule == nullptr || rule->group != group.guid || !listed.insert (guid).second)
				broken.push_back ("the rule group " + GuidText (group.guid) + " lists " + GuidText (guid) + ", which is no rule of its own");
		}
	for (const OverrideRuleData& rule : store.rules) {
		if (!listed.contains (rule.guid))
			broken.push_back ("the graphic override rule " + GuidText (rule.guid) + " is in no rule group");
		// Rule names must differ across all groups, not just within one, because FindByName
		// searches the whole table.
		if (rule.name.IsEmpty () || !ruleNames.insert (rule.name.ToUTF8 ()).second)
			broken.push_back ("the graphic override rule " + GuidText (rule.guid) + " has an empty name or one another rule has");
	}
	std::unordered_set<std::string> groupNames;
	for (const OverrideRuleGroupData& group : store.ruleGroups)
		if (group.name.IsEmpty () || !groupNames.insert (group.name.ToUTF8 ()).second)
			broken.push_back ("the rule group " + GuidText (group.guid) + " has an empty name or one another group has");
	// Combination names are not checked: a project file may hold two of one name, and the first is found.
	for (const OverrideCombinationData& combination : store.combinations) {
		// Starts empty for each combination: two combinations may share a rule, but one may not
		// hold it twice.
		std::unordered_set<API_Guid> seen;
		for (const API_Guid& rule : combination.rules)
			if (!store.rules.Contains (rule) || !seen.insert (rule).second)
				broken.push_back ("the graphic override combination " + GuidText (combination.guid) + " lists " + GuidText (rule) + " twice or as no rule");
	}
}

}

using namespace acstub::model;

namespace {

// A name of the rules' table: empty ones are refused, and taken ones unless held by the guid itself.
GSErrCode CheckRuleName (const GraphicOverrideStore& store, const GS::UniString& name, const API_Guid& self)
{
	if (name.IsEmpty ())
		return APIERR_BADNAME;
	const OverrideRuleData* holder = store.rules.FindByName (name.ToUTF8 ());
	return holder != nullptr && holder->guid != self ? APIERR_NAMEALREADYUSED : NoError;
}

// The group counterpart of CheckRuleName. Groups and rules are checked apart, so a group may bear
// the name of a rule.
GSErrCode CheckGroupName (const GraphicOverrideStore& store, const GS::UniString& name, const API_Guid& self)
{
	if (name.IsEmpty ())
		return APIERR_BADNAME;
	const OverrideRuleGroupData* holder = store.ruleGroups.FindByName (name.ToUTF8 ());
	return holder != nullptr && holder->guid != self ? APIERR_NAMEALREADYUSED : NoError;
}

void FillRule (const OverrideRuleData& stored, API_OverrideRule& rule)
{
	rule.guid = stored.guid;
	rule.name = stored.name;
	rule.criterionXML = stored.criterionXML;
	rule.style = stored.style;
}

// Gives a rule without a criterion the default one. It applies when a rule is created, changed or
// added, so reading such a rule back returns the default XML and not the empty text that was
// passed in.
GS::UniString StoredCriterion (const GS::UniString& criterion)
{
	return criterion.IsEmpty () ? GS::UniString (DefaultOverrideCriterionXML) : criterion;
}

// Whether the list is the same guids as current, each once, in any order.
bool IsCompleteOrder (const std::vector<API_Guid>& current, const GS::Array<API_Guid>& order)
{
	// With equal sizes and no repeats in current, every guid must be used up exactly once. For
	// current A, B, C and order C, A, A the sizes match, but the second A is no longer in the set,
	// so erase returns 0 and the order is refused. Two empty lists match.
	if (order.GetSize () != current.size ())
		return false;
	std::unordered_set<API_Guid> members (current.begin (), current.end ());
	for (const API_Guid& guid : order)
		if (members.erase (guid) == 0)
			return false;
	return true;
}

std::vector<API_Guid> Vector (const GS::Array<API_Guid>& guids)
{
	return std::vector<API_Guid> (guids.begin (), guids.end ());
}

std::string PairKey (const API_Guid& first, const API_Guid& second)
{
	return GuidText (first) + " " + GuidText (second);
}

}

GSErrCode ACAPI_GraphicalOverride_GetOverrideRuleList (GS::Array<API_Guid>& ruleGuids)
{
	// An error from Call is returned before the lock is taken and before the store or the output
	// is touched. Every ACAPI function here begins this way.
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_GetOverrideRuleList"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ruleGuids.Clear ();
	// Walks the groups and not the rule table, because the table keeps rules in the order they
	// were added and is not rearranged when rules move.
	for (const OverrideRuleGroupData& group : session.project.graphicOverrides.ruleGroups)
		for (const API_Guid& rule : group.rules)
			ruleGuids.Push (rule);
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_GetOverrideRuleGroupList (GS::Array<API_Guid>& groupGuids)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_GetOverrideRuleGroupList"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	groupGuids.Clear ();
	for (const OverrideRuleGroupData& group : session.project.graphicOverrides.ruleGroups)
		groupGuids.Push (group.guid);
	return NoError;
}

// The guid is the input and the name is filled in. The rule list is optional, and an unknown group
// leaves both outputs as they were.
GSErrCode ACAPI_GraphicalOverride_GetOverrideRuleGroup (API_OverrideRuleGroup& group, GS::Array<API_Guid>* rules)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_GetOverrideRuleGroup", GuidText (group.guid)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const OverrideRuleGroupData* found = session.project.graphicOverrides.ruleGroups.Find (group.guid);
	if (found == nullptr)
		return APIERR_BADID;
	group.name = found->name;
	if (rules != nullptr) {
		rules->Clear ();
		for (const API_Guid& rule : found->rules)
			rules->Push (rule);
	}
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_GetOverrideRuleById (API_OverrideRule& rule)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_GetOverrideRuleById", GuidText (rule.guid)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const OverrideRuleData* found = session.project.graphicOverrides.rules.Find (rule.guid);
	if (found == nullptr)
		return APIERR_BADID;
	FillRule (*found, rule);
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_GetOverrideRuleByName (API_OverrideRule& rule, const API_Guid& groupGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_GetOverrideRuleByName", rule.name.ToUTF8 () + " in " + GuidText (groupGuid)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const GraphicOverrideStore& store = session.project.graphicOverrides;
	if (!store.ruleGroups.Contains (groupGuid))
		return APIERR_BADID;
	const OverrideRuleData* found = store.rules.FindByName (rule.name.ToUTF8 ());
	// Names are unique over all groups, so one lookup is enough. A rule of that name in another
	// group counts as not found and gives the same error as an unknown name.
	if (found == nullptr || found->group != groupGuid)
		return APIERR_BADNAME;
	FillRule (*found, rule);
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_CreateOverrideRule (API_OverrideRule& rule, const API_Guid& groupGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_CreateOverrideRule", rule.name.ToUTF8 () + " in " + GuidText (groupGuid)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	GraphicOverrideStore& store = session.project.graphicOverrides;
	OverrideRuleGroupData* group = store.ruleGroups.Find (groupGuid);
	if (group == nullptr)
		return APIERR_BADID;
	// The null guid stands for no rule of its own, so any holder of the name is a conflict.
	if (GSErrCode err = CheckRuleName (store, rule.name, APINULLGuid))
		return err;
	// The new rule goes to the end of its group and is never built in. The caller gets only the
	// guid back: a default criterion put in here does not show in the passed rule.
	OverrideRuleData stored { NewGuid (), rule.name, StoredCriterion (rule.criterionXML), rule.style, groupGuid, false };
	group->rules.push_back (stored.guid);
	rule.guid = stored.guid;
	store.rules.push_back (std::move (stored));
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_ChangeOverrideRule (const API_OverrideRule& rule)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_ChangeOverrideRule", GuidText (rule.guid)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	GraphicOverrideStore& store = session.project.graphicOverrides;
	const size_t position = store.rules.PositionOf (rule.guid);
	// PositionOf answers with the table's size for an unknown guid.
	if (position == store.rules.size ())
		return APIERR_BADID;
	if (store.rules[position].builtIn)
		return APIERR_NOACCESSRIGHT;
	// Passing the rule's own guid lets it keep its name: saving "Walls" again over the same rule
	// is accepted, while taking the name of another rule is not.
	if (GSErrCode err = CheckRuleName (store, rule.name, rule.guid))
		return err;
	// Starting from a copy keeps the group and the built-in flag, which callers cannot change
	// here. The copy goes back through Replace because the name is also a lookup key of the table.
	OverrideRuleData changed = store.rules[position];
	changed.name = rule.name;
	changed.criterionXML = StoredCriterion (rule.criterionXML);
	changed.style = rule.style;
	store.rules.Replace (position, std::move (changed));
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_DeleteOverrideRule (const API_Guid& ruleGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_DeleteOverrideRule", GuidText (ruleGuid)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	GraphicOverrideStore& store = session.project.graphicOverrides;
	const OverrideRuleData* rule = store.rules.Find (ruleGuid);
	if (rule == nullptr)
		return APIERR_BADID;
	if (rule->builtIn)
		return APIERR_NOACCESSRIGHT;
	EraseOverrideRule (store, ruleGuid);
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_CreateOverrideRuleGroup (API_OverrideRuleGroup& group)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_CreateOverrideRuleGroup", group.name.ToUTF8 ()))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	GraphicOverrideStore& store = session.project.graphicOverrides;
	if (GSErrCode err = CheckGroupName (store, group.name, APINULLGuid))
		return err;
	// Set only once the name has been accepted, so a refused call leaves the caller's guid
	// unchanged.
	group.guid = NewGuid ();
	store.ruleGroups.push_back ({ group.guid, group.name, {} });
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_ChangeOverrideRuleGroup (const API_OverrideRuleGroup& group)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_ChangeOverrideRuleGroup", GuidText (group.guid) + " " + group.name.ToUTF8 ()))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	GraphicOverrideStore& store = session.project.graphicOverrides;
	const size_t position = store.ruleGroups.PositionOf (group.guid);
	if (position == store.ruleGroups.size ())
		return APIERR_BADID;
	if (GSErrCode err = CheckGroupName (store, group.name, group.guid))
		return err;
	// The copy carries the rule list along, so a rename leaves the group's rules and their order
	// as they were.
	OverrideRuleGroupData renamed = store.ruleGroups[position];
	renamed.name = group.name;
	store.ruleGroups.Replace (position, std::move (renamed));
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_DeleteOverrideRuleGroup (const API_Guid& groupGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_DeleteOverrideRuleGroup", GuidText (groupGuid)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	GraphicOverrideStore& store = session.project.graphicOverrides;
	const OverrideRuleGroupData* group = store.ruleGroups.Find (groupGuid);
	if (group == nullptr)
		return APIERR_BADID;
	// A copy is needed, because EraseOverrideRule shortens the group's own list while the loop
	// below runs.
	const std::vector<API_Guid> rules = group->rules;
	// All rules are tested before the first one is erased, so a single built-in rule refuses the
	// whole call and leaves the group complete.
	for (const API_Guid& rule : rules)
		if (store.rules.Find (rule)->builtIn)
			return APIERR_NOACCESSRIGHT;
	for (const API_Guid& rule : rules)
		EraseOverrideRule (store, rule);
	store.ruleGroups.erase (store.ruleGroups.begin () + static_cast<std::ptrdiff_t> (store.ruleGroups.PositionOf (groupGuid)));
	return NoError;
}

// Moves a rule in front of another one, or to the end of the group when no such rule is given.
// Source and target may be the same group, which makes this a reordering.
GSErrCode ACAPI_GraphicalOverride_MoveOverrideRule (const API_Guid& ruleGuid, const API_Guid& groupGuid, const API_Guid* beforeRuleGuid)
{
	const API_Guid before = beforeRuleGuid != nullptr ? *beforeRuleGuid : APINULLGuid;
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_MoveOverrideRule", PairKey (ruleGuid, groupGuid) + " " + GuidText (before)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	GraphicOverrideStore& store = session.project.graphicOverrides;
	OverrideRuleData* rule = store.rules.Find (ruleGuid);
	OverrideRuleGroupData* target = store.ruleGroups.Find (groupGuid);
	if (rule == nullptr || target == nullptr)
		return APIERR_BADID;
	if (rule->builtIn)
		return APIERR_NOACCESSRIGHT;
	// The rule to stand before must already be in the target group. A rule that exists elsewhere
	// is refused like an unknown one.
	if (!IsNullGuid (before) && (std::find (target->rules.begin (), target->rules.end (), before) == target->rules.end ()))
		return APIERR_BADID;
	// The test above has shown that the rule is in the target group, so it is already in place.
	// Going on would erase it and then fail to find it: in A, B, C, moving A before A would give
	// B, C, A.
	if (before == ruleGuid)
		return NoError;
	std::erase (store.ruleGroups.Find (rule->group)->rules, ruleGuid);
	// Searched only after the erase, which may have shifted this very list. Moving A before C in
	// A, B, C first leaves B, C and then gives B, A, C.
	const auto place = IsNullGuid (before) ? target->rules.end () : std::find (target->rules.begin (), target->rules.end (), before);
	target->rules.insert (place, ruleGuid);
	// Written in place without Replace, since the guid and the name stay the same.
	rule->group = groupGuid;
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_SetOverrideRuleOrder (const API_Guid& groupGuid, const GS::Array<API_Guid>& ruleGuids)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_SetOverrideRuleOrder", GuidText (groupGuid)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	OverrideRuleGroupData* group = session.project.graphicOverrides.ruleGroups.Find (groupGuid);
	if (group == nullptr)
		return APIERR_BADID;
	// Demanding the complete set keeps a reordering from dropping, adding or doubling a rule, so
	// the rules' group fields need no update.
	if (!IsCompleteOrder (group->rules, ruleGuids))
		return APIERR_BADPARS;
	group->rules = Vector (ruleGuids);
	return NoError;
}

GSErrCode ACAPI_GraphicalOverride_SetOverrideRuleGroupOrder (const GS::Array<API_Guid>& groupGuids)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GraphicalOverride_SetOverrideRuleGroupOrder"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	GraphicOverrideStore& store = session.project.graphicOverrides;
	std::vector<API_Guid> current;
	for (const OverrideRuleGroupData& group : store.ruleGroups)
		current.push_back (group.guid);
	if (!IsCompleteOrder (current, groupGuids))
		return APIERR_BADPARS;
	// The groups move as whole records, so their names and rule lists go with them. For A, B, C
	// and the order C, A, B, positions 2, 0 and 1 are taken in turn. The old list keeps its length
	// until the end, so the positions stay valid, and the check above ensures that each is taken
	// once.
	store.ruleGroups.Rearrange ([&] (std::vector<OverrideRuleGroupData>& groups) {
		std::vector<OverrideRuleGroupData> ordered;
		ordered.reserve (groups.size ());
		for (const API_Guid& guid : groupGuids)
			ordered.push_back (std::move (groups[store.ruleGroups.PositionOf (guid)]));
		groups = std::move (ordered);
	});
	return NoError;
}

namespace acstub {

// Adds a group directly, without Call and without the name check, so a unique and non-empty name
// is up to the caller.
API_Guid AddGraphicOverrideRuleGroup (const GS::UniString& name)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_Guid guid = NewGuid ();
	session.project.graphicOverrides.ruleGroups.push_back ({ guid, name, {} });
	return guid;
}

// Adds a rule at the end of a group and can mark it built in, which the ACAPI functions cannot.
// The group must already exist, and the name is not checked: CheckOverrideRules reports an empty
// or repeated one.
API_Guid AddGraphicOverrideRule (const API_Guid& group, const GS::UniString& name, const GS::UniString& criterionXML,
								 const API_OverrideRuleStyle& style, bool builtIn)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	GraphicOverrideStore& store = session.project.graphicOverrides;
	const API_Guid guid = NewGuid ();
	// Both sides of the membership are written under the same lock, so others who take it do not
	// see the guid listed without its rule.
	store.ruleGroups.Find (group)->rules.push_back (guid);
	store.rules.push_back ({ guid, name, StoredCriterion (criterionXML), style, group, builtIn });
	return guid;
}

}
