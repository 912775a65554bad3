// The read-only autotext commands: the keys a Text or Label can embed, the names behind keys, and
// the autotexts and keywords that element notes (dimensions and the like) offer.
#include "Commands/Project/ProjectInfo/ProjectInfoCommands.hpp"

#include "Converters/ElementTypes.hpp"

#include "ACAPI/APIAutoTexts.hpp"
#include "ACAPI/APIProperties.hpp"
#include "GSRoot/HashSet.hpp"

#include <limits>
#include <map>
#include <vector>

namespace {

using AutoTextList = GS::Array<API_AutotextEntry>;

// Both sources of GetAutoTextKeysCommand go through here, so a listed autotext and a property key
// look alike in the answer.
GS::ObjectState AutoTextKeyObject (const GS::UniString& name, const GS::UniString& key)
{
	GS::ObjectState item;
	item.Add ("name", name);
	item.Add ("key", key);
	return item;
}

// Answers one object for one key, either the name or an error. The caller puts it straight into
// its list, so a bad key takes up its own place and does not stop the others. The listing and its
// error code are passed in because the listing is read once for the whole request.
GS::ObjectState ResolveAutoTextName (const GS::UniString& key, int autotextsError, const AutoTextList& autotexts)
{
	static const GS::UniString propertyPrefix ("PROPERTY-");
	if (key.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "Empty autotext key.");

	// Property keys are resolved first, through their definition, and need no listing. The text
	// after the 9 characters of "PROPERTY-" is read as the definition's guid.
	if (key.BeginsWith (propertyPrefix)) {
		API_PropertyDefinition definition {};
		definition.guid = GSGuid2APIGuid (GS::Guid (key.GetSuffix (key.GetLength () - propertyPrefix.GetLength ())));
		if (GSErrCode err = ACAPI_Property_GetPropertyDefinition (definition))
			return CreateErrorResponse (err, "Failed to find a property definition for this autotext key.");
		GS::ObjectState name;
		name.Add ("name", definition.name);
		return name;
	}

	// From here on the key can only come from the listing. Without this check a failed listing
	// would look like an unknown key and be answered with APIERR_BADID.
	if (autotextsError != NoError)
		return CreateErrorResponse (autotextsError, "Failed to retrieve the autotexts.");
	for (const API_AutotextEntry& autotext : autotexts) {
		// An entry holds the name at 0 and the key at 1. The size is tested first so that a
		// shorter entry is never indexed past its end, and the first entry with the key wins.
		if (autotext.GetSize () >= 2 && autotext[1] == key) {
			GS::ObjectState name;
			name.Add ("name", autotext[0]);
			return name;
		}
	}
	return CreateErrorResponse (APIERR_BADID, "No autotext found for this key.");
}

}

GS::ObjectState GetAutoTextKeysCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Stays the null guid when no elementId is given. An elementId that is given but cannot be
	// read is refused instead of being treated like an absent one.
	API_Guid elementGuid = APINULLGuid;
	if (const GS::ObjectState* elementId = parameters.GetObject ("elementId")) {
		elementGuid = GetGuidFromObjectState (*elementId);
		if (IsNullGuid (elementGuid))
			return CreateErrorResponse (APIERR_BADPARS, "Invalid elementId.");
	}

	// Maps the property autotext's name to its key, the same order in which the loop below unpacks
	// it.
	GS::HashTable<GS::UniString, GS::UniString> propertyKeys;
	if (GSErrCode err = ACAPI_AutoText_GetPropertyAutoTextKeyTable (&elementGuid, &propertyKeys))
		return CreateErrorResponse (err, "Failed to retrieve the autotext keys.");
	AutoTextList autotexts;
	if (GSErrCode err = ACAPI_AutoText_GetAutoTexts (&autotexts, APIAutoText_All))
		return CreateErrorResponse (err, "Failed to retrieve the autotexts.");

	// A key is listed once: the autotext list first, then the property table.
	GS::HashSet<GS::UniString> listed;
	GS::ObjectState response;
	const auto& keys = response.AddList<GS::ObjectState> ("autoTextKeys");
	for (const API_AutotextEntry& autotext : autotexts) {
		// The Add in the last condition also records the key and is false for one already
		// recorded. It has to stay last, so that short entries and empty keys are skipped before
		// anything is indexed or recorded.
		if (autotext.GetSize () < 2 || autotext[1].IsEmpty () || !listed.Add (autotext[1]))
			continue;
		keys (AutoTextKeyObject (autotext[0], autotext[1]));
	}
	for (const auto& [name, key] : propertyKeys)
		if (listed.Add (key))
			keys (AutoTextKeyObject (name, key));
	return response;
}

GS::ObjectState GetAutoTextNameCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> keys;
	if (!parameters.Get ("keys", keys) || keys.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "Missing 'keys' parameter.");

	// One listing serves every key; its failure is reported per key, so property keys still resolve.
	AutoTextList autotexts;
	// The code is kept rather than returned here; ResolveAutoTextName looks at it only for keys
	// that need the listing.
	const GSErrCode autotextsError = ACAPI_AutoText_GetAutoTexts (&autotexts, APIAutoText_All);

	GS::ObjectState response;
	const auto& names = response.AddList<GS::ObjectState> ("autoTextNames");
	// One answer per key in input order, repeated keys included, so the caller can match answers
	// to keys by position.
	for (const GS::UniString& key : keys)
		names (ResolveAutoTextName (key, autotextsError, autotexts));
	return response;
}

GS::ObjectState GetNoteAutotextsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString ownerTypeName;
	// A missing noteOwnerType leaves the text empty and is then judged by the same lookup as an
	// unknown type name.
	parameters.Get ("noteOwnerType", ownerTypeName);
	const API_ElemTypeID ownerType = GetElementTypeFromNonLocalizedName (ownerTypeName);
	if (ownerType == API_ZombieElemID)
		return CreateErrorResponse (APIERR_BADPARS, "Invalid noteOwnerType.");

	std::unordered_map<API_NoteAutotextID, std::unordered_set<API_ElemType>> available;
	if (GSErrCode err = ACAPI_AutoText_GetNoteAutotexts (API_ElemType (ownerType, 0), available, GS::NoValue))
		return CreateErrorResponse (err, "Failed to retrieve the note autotexts.");

	// Ascending ids; variations of one type give its name once.
	std::map<Int32, std::vector<GS::UniString>> typeNamesById;
	for (const auto& [id, types] : available) {
		// The index operator creates the entry, so an id that comes without element types is still
		// answered, with an empty list.
		std::vector<GS::UniString>& names = typeNamesById[static_cast<Int32> (id)];
		for (const API_ElemType& type : types) {
			const GS::UniString name = GetElementTypeNonLocalizedName (type.typeID);
			// Two types that share a typeID and differ only in variation give the same name, so
			// the second is dropped here.
			if (std::find (names.begin (), names.end (), name) == names.end ())
				names.push_back (name);
		}
	}

	GS::ObjectState response;
	const auto& list = response.AddList<GS::ObjectState> ("noteAutotexts");
	for (const auto& [id, names] : typeNamesById) {
		GS::ObjectState item;
		item.Add ("autotextId", id);
		const auto& typeNames = item.AddList<GS::UniString> ("elementTypes");
		for (const GS::UniString& name : names)
			typeNames (name);
		list (item);
	}
	return response;
}

GS::ObjectState GetNoteAutoTextKeywordsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Read as 64-bit so that an oversized id is still visible to the range check. Cut to 32 bits,
	// 4294967297 would become 1 and answer for another autotext.
	GS::Array<Int64> ids;
	if (!parameters.Get ("autoTextIds", ids) || ids.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "Missing 'autoTextIds' parameter.");

	GS::ObjectState response;
	const auto& keywords = response.AddList<GS::ObjectState> ("keywords");
	for (Int64 id : ids) {
		// Ids are Archicad's 32-bit enumeration: a larger one must not wrap onto another id.
		if (id < 0 || id > std::numeric_limits<Int32>::max ()) {
			// The error takes the id's place in the list, which keeps the answers aligned with the
			// ids.
			keywords (CreateErrorResponse (APIERR_BADPARS, "Invalid autotext id."));
			continue;
		}
		GS::UniString keyword;
		if (GSErrCode err = ACAPI_AutoText_GetNoteKeywordForAutotextID (static_cast<API_NoteAutotextID> (id), keyword)) {
			keywords (CreateErrorResponse (err, "Failed to get the keyword of this note autotext id."));
			continue;
		}
		GS::ObjectState item;
		item.Add ("keyword", keyword);
		keywords (item);
	}
	return response;
}
