// Layout Book subsets: their defaults, creation and settings, and the "subsets" key of the project
// file. A subset is a navigator item; its name lives there, the rest of its settings here.
#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"
#include "Navigator/NavigatorTree.hpp"

#include "ACAPI/APILayouts.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <iterator>

using namespace acstub::model;

namespace {

// The one source of default settings: ACAPI_Navigator_GetSubSetDefault hands them out,
// ACAPI_Navigator_GetSubSet falls back on them and LoadSubSets starts every entry from them.
// Changing a value here therefore also changes what a file that leaves the key out loads as.
API_SubSet DefaultSubSet ()
{
	// The empty braces zero the record, so name, customNumber and ownPrefix are empty texts and
	// the flags not set below are false.
	API_SubSet subSet {};
	subSet.continueNumbering = true;
	subSet.useUpperPrefix = true;
	subSet.numberingStyle = API_NS_1;
	subSet.startAt = 1;
	return subSet;
}

// The texts of a caller's record, which need not be terminated.
GS::UniString SubSetText (const GS::uchar_t (&text)[128])
{
	// With no zero among the 128 units, find answers the array's end and the whole field is the
	// text; nothing past it is read.
	const GS::uchar_t* end = std::find (std::begin (text), std::end (text), GS::uchar_t (0));
	return GS::UniString (std::u16string (text, end));
}

// A caller's text kept terminated and cut on a character boundary.
void KeepSubSetText (GS::uchar_t (&text)[128])
{
	// SubSetText copies the units out first, so the field can be both source and target. A text
	// filling all 128 units loses its end to make room for the terminator.
	CopyToFixedText (text, SubSetText (text));
}

// The request as the call log shows it: name and parent, then every setting.
std::string DescribeSubSet (const API_SubSet* subSet, const API_Guid* parentGuid)
{
	// The call is logged before ACAPI_Navigator_CreateSubSet checks its arguments, so a null
	// record has to be bearable here.
	if (subSet == nullptr)
		return {};
	auto flag = [] (bool on) { return std::string (on ? "on" : "off"); };
	// The last setting is shown inverted: doNotInclInIDSequence = true reads as inIDSequence=off.
	return SubSetText (subSet->name).ToUTF8 () + " under " + (parentGuid != nullptr ? GuidText (*parentGuid) : std::string ("the root")) +
		   " ownPrefix=" + flag (subSet->addOwnPrefix) + ":" + SubSetText (subSet->ownPrefix).ToUTF8 () +
		   " customNumber=" + flag (subSet->customNumbering) + ":" + SubSetText (subSet->customNumber).ToUTF8 () +
		   " style=" + std::to_string (subSet->numberingStyle) + " startAt=" + std::to_string (subSet->startAt) +
		   " continue=" + flag (subSet->continueNumbering) + " upperPrefix=" + flag (subSet->useUpperPrefix) +
		   " inIDSequence=" + flag (!subSet->doNotInclInIDSequence);
}

// Asked only about a parent the caller names; the default parent, the Layout Book's root, is just
// checked for presence.
bool CanHoldSubSet (const API_NavigatorItem& item)
{
	return item.mapId == API_LayoutMap &&
		   (item.itemType == API_BookNavItem || item.itemType == API_SubSetNavItem || item.itemType == API_MasterFolderNavItem);
}

}

GSErrCode ACAPI_Navigator_GetSubSetDefault (API_SubSet* subSet)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetSubSetDefault"))
		return err;
	if (subSet == nullptr)
		return APIERR_BADPARS;
	*subSet = DefaultSubSet ();
	return NoError;
}

GSErrCode ACAPI_Navigator_CreateSubSet (const API_SubSet* subSet, const API_Guid* parentGuid)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Navigator_CreateSubSet", [&] { return DescribeSubSet (subSet, parentGuid); }))
		return err;
	// From here the first failing check decides the error: a request with both an empty name and
	// an unknown parent answers APIERR_BADNAME, not APIERR_BADID.
	if (subSet == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	const GS::UniString name = SubSetText (subSet->name);
	if (name.IsEmpty ())
		return APIERR_BADNAME;
	API_Guid parent = LayoutBookRootGuid;
	if (parentGuid != nullptr) {
		const API_NavigatorItem* parentItem = session.project.navigator.Find (*parentGuid);
		if (parentItem == nullptr)
			return APIERR_BADID;
		if (!CanHoldSubSet (*parentItem))
			return APIERR_BADPARS;
		parent = parentItem->guid;
	} else if (!session.project.navigator.Contains (parent)) {
		return APIERR_GENERAL;
	}
	// The caller's record is const and may hold unterminated texts, so a copy is cut to shape
	// before it is kept.
	API_SubSet stored = *subSet;
	KeepSubSetText (stored.name);
	KeepSubSetText (stored.customNumber);
	KeepSubSetText (stored.ownPrefix);
	// The item gets the prefix only while addOwnPrefix is on; the stored settings keep the
	// ownPrefix text either way.
	const GS::UniString prefix = stored.addOwnPrefix ? SubSetText (stored.ownPrefix) : GS::UniString ();
	const API_Guid item = InsertNavigatorItem (session.project, acstub::MakeNavigatorItem (API_LayoutMap, API_SubSetNavItem, name, APINULLGuid, prefix),
											   parent);
	// The item is inserted before its settings are stored because its new guid is their key.
	// Stopping on a null guid keeps settings from being filed under no item.
	if (IsNullGuid (item))
		return APIERR_GENERAL;
	session.project.subsets[item] = stored;
	return NoError;
}

GSErrCode ACAPI_Navigator_GetSubSet (const API_Guid* itemGuid, API_SubSet* subSet)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetSubSet", itemGuid != nullptr ? GuidText (*itemGuid) : ""))
		return err;
	if (itemGuid == nullptr || subSet == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_NavigatorItem* item = session.project.navigator.Find (*itemGuid);
	if (item == nullptr)
		return APIERR_BADID;
	if (item->mapId != API_LayoutMap || item->itemType != API_SubSetNavItem)
		return APIERR_BADPARS;
	// A subset item without stored settings is no error: its caller gets the defaults, with the
	// item's name filled in below.
	const auto stored = session.project.subsets.find (*itemGuid);
	*subSet = stored != session.project.subsets.end () ? stored->second : DefaultSubSet ();
	// The item's name overrides the one in the stored record, which is only the name given at
	// creation, and is empty for settings loaded from a file.
	CopyToFixedText (subSet->name, GS::UniString (Units (item->uName, API_NavigatorItemNameLen).c_str ()));
	return NoError;
}

namespace acstub::model {

namespace {

// Runs parallel to SubSetFlagKeys: index 1 is customNumbering in both. A new flag needs its entry
// at the same position in each, or saving and loading pair it with the wrong key.
constexpr bool API_SubSet::* SubSetFlags[] = { &API_SubSet::doNotInclInIDSequence, &API_SubSet::customNumbering, &API_SubSet::continueNumbering,
											   &API_SubSet::useUpperPrefix, &API_SubSet::addOwnPrefix };
constexpr const char* SubSetFlagKeys[] = { "doNotInclInIDSequence", "customNumbering", "continueNumbering", "useUpperPrefix", "addOwnPrefix" };

// Strict about the type: a 1 or a "true" in quotes throws, with where naming the spot in the file.
bool ReadSubSetFlag (const Json& json, const std::string& where)
{
	if (!json.is_boolean ())
		throw std::runtime_error (where + ": expected true or false");
	return json.get<bool> ();
}

// Walks the navigator rather than the settings, so entries follow the navigator's order and
// settings whose item is gone are not written.
void SaveSubSets (const ProjectState& project, short, Json& file)
{
	Json list = Json::array ();
	for (const API_NavigatorItem& item : project.navigator) {
		const auto stored = project.subsets.find (item.guid);
		if (stored == project.subsets.end ())
			continue;
		const API_SubSet& subSet = stored->second;
		// The name is left out of the entry, since the navigator item carries it.
		Json entry { { "item", GuidText (item.guid) } };
		for (size_t flag = 0; flag < std::size (SubSetFlags); ++flag)
			entry[SubSetFlagKeys[flag]] = subSet.*SubSetFlags[flag];
		entry["customNumber"] = Units (subSet.customNumber, std::size (subSet.customNumber));
		entry["numberingStyle"] = subSet.numberingStyle;
		entry["startAt"] = subSet.startAt;
		entry["ownPrefix"] = Units (subSet.ownPrefix, std::size (subSet.ownPrefix));
		list.push_back (std::move (entry));
	}
	if (!list.empty ())
		file["subsets"] = std::move (list);
}

void LoadSubSets (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "subsets", [&] (const Json& json, const std::string& where) {
		const API_Guid item = ReadGuid (Member (json, "item", where), where + ".item");
		const API_NavigatorItem* found = project.navigator.Find (item);
		// The items must already be in the navigator when this runs; an entry naming anything but
		// a Layout Book subset stops the load.
		if (found == nullptr || found->itemType != API_SubSetNavItem || found->mapId != API_LayoutMap)
			throw std::runtime_error (where + ".item: names no subset of the Layout Book");
		// Keys missing from the entry keep their defaults: one with only item and startAt 5 loads
		// with startAt 5 and continueNumbering still true.
		API_SubSet subSet = DefaultSubSet ();
		for (size_t flag = 0; flag < std::size (SubSetFlags); ++flag)
			if (json.contains (SubSetFlagKeys[flag]))
				subSet.*SubSetFlags[flag] = ReadSubSetFlag (json[SubSetFlagKeys[flag]], where + "." + SubSetFlagKeys[flag]);
		if (json.contains ("customNumber"))
			CopyToFixedText (subSet.customNumber, GS::UniString (ReadText (json["customNumber"], where + ".customNumber")));
		if (json.contains ("numberingStyle"))
			subSet.numberingStyle = static_cast<API_NumberingStyle> (ReadIntegerValue<Int32> (json["numberingStyle"], where + ".numberingStyle"));
		if (json.contains ("startAt"))
			subSet.startAt = ReadIntegerValue<Int32> (json["startAt"], where + ".startAt");
		if (json.contains ("ownPrefix"))
			CopyToFixedText (subSet.ownPrefix, GS::UniString (ReadText (json["ownPrefix"], where + ".ownPrefix")));
		// Assignment lets a second entry for the same item replace the first entirely, without
		// merging the two.
		project.subsets[item] = subSet;
	});
}

// Collects a message for each bad record instead of throwing. Only settings without a fitting item
// count as broken; a subset without settings is valid, as ACAPI_Navigator_GetSubSet answers
// defaults for it.
void CheckSubSets (const ProjectState& project, std::vector<std::string>& broken)
{
	for (const auto& [guid, subSet] : project.subsets) {
		const API_NavigatorItem* item = project.navigator.Find (guid);
		if (item == nullptr || item->itemType != API_SubSetNavItem || item->mapId != API_LayoutMap)
			broken.push_back ("subset settings of " + GuidText (guid) + " name no subset of the Layout Book");
	}
}

// After the navigator, whose items the entries name.
const DomainRegistration SubSetDomain ({ "subsets", 201, nullptr, nullptr, SaveSubSets, LoadSubSets, nullptr, nullptr, CheckSubSets });

}

}
