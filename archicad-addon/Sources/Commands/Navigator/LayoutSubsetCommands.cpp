// Layout Book subsets: creating them and reading their settings under the same field names, and
// the walk that lists every subset the Layout Book's root reaches through subsets alone.
#include "Commands/Navigator/NavigatorCommands.hpp"
#include "Commands/Navigator/DocumentItems.hpp"

#include "Converters/CharFields.hpp"
#include "Converters/FieldRanges.hpp"

#include "GSRoot/HashSet.hpp"
#include "ACAPI/APILayouts.hpp"

#include <algorithm>
#include <iterator>

namespace {

// Reading and writing both go through the table below, so a style name answered for a subset is
// also one that creation understands.
struct NumberingStyleName {
	API_NumberingStyle style;
	const char*        name;
};

// Code 7 is a second "Undefined" that only reading meets.
const NumberingStyleName numberingStyles[] = {
	{ API_NS_abc, "abc" }, { API_NS_ABC, "ABC" }, { API_NS_1, "1" },       { API_NS_01, "01" },
	{ API_NS_001, "001" }, { API_NS_0001, "0001" }, { API_NS_noID, "noID" },
};

// The comparison is exact and case matters: "abc" and "ABC" are two different styles. A name
// without a row is not an error here; it becomes API_NS_Undefined.
API_NumberingStyle NumberingStyleFromName (const GS::UniString& name)
{
	for (const NumberingStyleName& row : numberingStyles)
		if (name == row.name)
			return row.style;
	return API_NS_Undefined;
}

// A style without a row is answered as "Undefined", which NumberingStyleFromName turns back into
// API_NS_Undefined because it has no row for that text either.
const char* NumberingStyleToName (API_NumberingStyle style)
{
	for (const NumberingStyleName& row : numberingStyles)
		if (style == row.style)
			return row.name;
	return "Undefined";
}

// A walk that missed part of the book would take a subset it did not see before the creation for
// the new one: each failure is Archicad's code.
GSErrCode CollectLayoutSubsetGuids (API_NavigatorItem item, GS::Array<API_Guid>& guids)
{
	// The item is a copy, so its map can be set at each level of the recursion without touching
	// the caller's record.
	item.mapId = API_LayoutMap;
	GS::Array<API_NavigatorItem> children;
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorChildrenItems (&item, &children); err != NoError)
		return err;
	for (const API_NavigatorItem& child : children) {
		// Anything that is not a subset is neither listed nor entered, so the recursion goes down
		// through subsets alone.
		if (child.itemType != API_SubSetNavItem)
			continue;
		// A subset is listed before its own children: a root holding A (with B inside) and C gives
		// A, B, C. Guids pushed before a failure stay in the array.
		guids.Push (child.guid);
		if (const GSErrCode err = CollectLayoutSubsetGuids (child, guids); err != NoError)
			return err;
	}
	return NoError;
}

// Adds to guids without clearing it. The root is only the starting point and is not listed itself.
GSErrCode GetLayoutSubsetGuids (GS::Array<API_Guid>& guids)
{
	API_NavigatorSet set {};
	set.mapId = API_LayoutMap;
	Int32 index = 0;
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorSet (&set, &index); err != NoError)
		return err;
	API_NavigatorItem root {};
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&set.rootGuid, &root); err != NoError)
		return err;
	return CollectLayoutSubsetGuids (root, guids);
}

// The entry's fields over Archicad's defaults, in the order they are read: a text given also
// switches its flag on, and the flag's own field, when given, wins.
void ReadSubSetFields (const GS::ObjectState& entry, API_SubSet& subSet)
{
	SetUCharProperty (entry, "name", subSet.name);
	if (entry.Contains ("ownPrefix")) {
		subSet.addOwnPrefix = true;
		SetUCharProperty (entry, "ownPrefix", subSet.ownPrefix);
	}
	// Must follow the text: an entry with ownPrefix "A" and addOwnPrefix false first turns the
	// flag on, then off again here, and the text stays stored.
	entry.Get ("addOwnPrefix", subSet.addOwnPrefix);
	if (entry.Contains ("customNumber")) {
		subSet.customNumbering = true;
		SetUCharProperty (entry, "customNumber", subSet.customNumber);
	}
	entry.Get ("customNumbering", subSet.customNumbering);
	// A style name that is given but unknown replaces the default with API_NS_Undefined; only a
	// missing field keeps the default.
	if (GS::UniString style; entry.Get ("numberingStyle", style))
		subSet.numberingStyle = NumberingStyleFromName (style);
	entry.Get ("startAt", subSet.startAt);
	entry.Get ("continueNumbering", subSet.continueNumbering);
	entry.Get ("useUpperPrefix", subSet.useUpperPrefix);
	// The record stores the opposite of the field, so the value goes through a local:
	// includeToIDSequence true gives doNotInclInIDSequence false. Without the test, a missing
	// field would overwrite Archicad's default.
	if (bool include = false; entry.Get ("includeToIDSequence", include))
		subSet.doNotInclInIDSequence = !include;
}

// The new subset's guid is found by comparing the subsets listed before and after the creation,
// because the creating call is given nowhere to put it.
GS::ObjectState CreateOneSubSet (const GS::ObjectState& entry)
{
	// Checked before any call to Archicad, so a startAt out of range creates nothing.
	if (GS::Optional<GS::ObjectState> error = CheckFieldRanges<Int32> (entry, { "startAt" }); error.HasValue ())
		return *error;
	API_SubSet subSet {};
	if (const GSErrCode err = ACAPI_Navigator_GetSubSetDefault (&subSet); err != NoError)
		return CreateErrorResponse (err, "Failed to get subset defaults.");
	ReadSubSetFields (entry, subSet);
	// Stays empty when the entry names no parent, and the creating call then gets a null pointer.
	GS::Optional<API_Guid> parent;
	if (const GS::ObjectState* parentId = entry.GetObject ("parentNavigatorItemId"); parentId != nullptr)
		parent = GetGuidFromObjectState (*parentId);

	// This list has to be complete and taken before the creation. A failure here ends the entry
	// while the book is still unchanged.
	GS::Array<API_Guid> listed;
	if (const GSErrCode err = GetLayoutSubsetGuids (listed); err != NoError)
		return CreateErrorResponse (err, "Failed to list the subsets of the Layout Book.");
	// A set, so that finding the new subset costs one pass however many the book holds.
	GS::HashSet<API_Guid> before;
	for (const API_Guid& guid : listed)
		before.Add (guid);
	// The pointer refers to the local optional, which lives until the function returns.
	if (const GSErrCode err = ACAPI_Navigator_CreateSubSet (&subSet, parent.HasValue () ? &*parent : nullptr); err != NoError)
		return CreateErrorResponse (err, "Failed to create subset.");
	// The code of the second walk is kept, not returned at once: even a partial list may hold the
	// new subset, and whatever is missing from the complete first list is new. With A and B before
	// and A, N, B after, N is the answer.
	GS::Array<API_Guid> after;
	const GSErrCode listedAfter = GetLayoutSubsetGuids (after);
	for (const API_Guid& guid : after)
		if (!before.Contains (guid))
			return CreateIdObjectState ("navigatorItemId", guid);
	// Reached only when no new guid turned up. The walk's own error is preferred as the reason,
	// and the subset exists although the entry answers an error.
	return CreateErrorResponse (listedAfter != NoError ? listedAfter : APIERR_GENERAL, "Subset created but could not resolve its navigator item id.");
}

GS::ObjectState SubSetSettingsOf (const GS::ObjectState& entry)
{
	const API_Guid guid = GetGuidFromArrayItem ("navigatorItemId", entry);
	if (guid == APINULLGuid)
		return CreateErrorResponse (APIERR_BADPARS, "navigatorItemId is corrupt or missing.");
	API_NavigatorItem item {};
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&guid, &item); err != NoError)
		return CreateErrorResponse (err, "Failed to get navigator item.");
	// Tested before the settings are asked for, so that a layout or a view gets a clear refusal.
	if (item.itemType != API_SubSetNavItem)
		return CreateErrorResponse (APIERR_BADID, "The navigator item is not a Layout Book subset.");
	API_SubSet subSet {};
	if (const GSErrCode err = ACAPI_Navigator_GetSubSet (&guid, &subSet); err != NoError)
		return CreateErrorResponse (err, "Failed to get subset settings.");

	// The keys match those of ReadSubSetFields. If this answer is used as an entry, the texts that
	// are present switch their flags on, and addOwnPrefix and customNumbering then put them back
	// to the values read here.
	GS::ObjectState settings;
	settings.Add ("name", FixedFieldText (subSet.name));
	settings.Add ("ownPrefix", FixedFieldText (subSet.ownPrefix));
	settings.Add ("customNumber", FixedFieldText (subSet.customNumber));
	settings.Add ("numberingStyle", NumberingStyleToName (subSet.numberingStyle));
	settings.Add ("startAt", subSet.startAt);
	settings.Add ("continueNumbering", subSet.continueNumbering);
	settings.Add ("useUpperPrefix", subSet.useUpperPrefix);
	settings.Add ("includeToIDSequence", !subSet.doNotInclInIDSequence);
	settings.Add ("customNumbering", subSet.customNumbering);
	settings.Add ("addOwnPrefix", subSet.addOwnPrefix);
	return settings;
}

// {field: one answer item per entry of the list}, or the whole-command error of GetItems.
GS::ObjectState AnswerEachSubSetEntry (const GS::ObjectState& parameters, const char* listField, const char* answerField,
									   GS::ObjectState (*handle) (const GS::ObjectState&))
{
	ObjectItems entries;
	GS::ObjectState error;
	if (!GetItems (parameters, listField, entries, error))
		return error;
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> (answerField);
	// Each entry adds exactly one item, a result or an error, so the third answer belongs to the
	// third entry and a failed entry does not stop the later ones.
	for (const GS::ObjectState& entry : entries)
		add (handle (entry));
	return answer;
}

}

// Entries are handled one after another and each lists the book afresh, so the subset made for the
// first entry already counts as known when the second is created.
GS::ObjectState CreateLayoutSubsetCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachSubSetEntry (parameters, "subsetsData", "navigatorItems", CreateOneSubSet);
}

GS::ObjectState GetLayoutSubsetSettingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachSubSetEntry (parameters, "navigatorItemIds", "subsetSettings", SubSetSettingsOf);
}
