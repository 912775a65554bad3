// The key reader checks in a fixed order (fields of another kind, then the reference ids, then the
// angle), so a key with several faults always answers the same message.
#include "Commands/MEPExtended/MEPPreferenceTableRowKeys.hpp"

#include <algorithm>
#include <cstring>

namespace MEPPreferenceTableRows {

// "shape" and "index" belong to none of the kinds below. They are listed so that a key carrying
// them is refused; a name left out of this list would be ignored instead.
const char* const PreferenceTableRowKeyNames[9] = {
	"referenceId", "angle", "mainAxisReferenceId", "branchAxisReferenceId", "branchAxisAngle", "beginReferenceId", "endReferenceId", "shape", "index"
};

const char* const PreferenceTableRowValueNames[12] = {
	"diameter", "wallThickness", "radius", "mainAxisDiameter", "branchAxisDiameter", "length",
	"branchOffset", "connectionLength", "beginDiameter", "endDiameter", "angle", "value"
};

// The number fields must match the names in ForEachPreferenceTableRowNumberSetter: a name listed
// only here would pass the check of the values and then be skipped without an error.
const PreferenceTableRowKindText BranchRowKind {
	RowFamily::Branch,
	"a branch table row",
	{ { "mainAxisReferenceId", &PreferenceTableRowKey::mainAxisReferenceId }, { "branchAxisReferenceId", &PreferenceTableRowKey::branchAxisReferenceId } },
	"branchAxisAngle",
	{ "mainAxisDiameter", "branchAxisDiameter", "length", "branchOffset", "connectionLength" }
};
// "angle" is a key field here and not a value, so an elbow row with "angle" among its values is
// refused.
const PreferenceTableRowKindText ElbowRowKind {
	RowFamily::Elbow, "an elbow table row", { { "referenceId", &PreferenceTableRowKey::referenceId } }, "angle", { "diameter", "radius" }
};
const PreferenceTableRowKindText SegmentRowKind {
	RowFamily::Segment, "a segment table row", { { "referenceId", &PreferenceTableRowKey::referenceId } }, nullptr, { "diameter", "wallThickness" }
};
// Differs from the duct kind only in the last number field: "length" here, "angle" there. The row
// text is the same, so messages do not tell the two apart.
const PreferenceTableRowKindText PipeTransitionRowKind {
	RowFamily::Transition,
	"a transition table row",
	{ { "beginReferenceId", &PreferenceTableRowKey::beginReferenceId }, { "endReferenceId", &PreferenceTableRowKey::endReferenceId } },
	nullptr,
	{ "beginDiameter", "endDiameter", "length" }
};
const PreferenceTableRowKindText DuctTransitionRowKind {
	RowFamily::Transition,
	"a transition table row",
	{ { "beginReferenceId", &PreferenceTableRowKey::beginReferenceId }, { "endReferenceId", &PreferenceTableRowKey::endReferenceId } },
	nullptr,
	{ "beginDiameter", "endDiameter", "angle" }
};

GS::UniString JoinPreferenceTableRowFieldNames (const std::vector<const char*>& names)
{
	GS::UniString text;
	for (size_t i = 0; i < names.size (); ++i) {
		// Of three names, i = 1 gets a comma (2 is not 3) and i = 2 gets " and "; of two names, i
		// = 1 already gets " and ".
		if (i > 0)
			text += GS::UniString (i + 1 == names.size () ? " and " : ", ");
		text += GS::UniString ("'") + GS::UniString (names[i]) + GS::UniString ("'");
	}
	return text;
}

namespace {

std::vector<const char*> ReferenceIdFieldNames (const PreferenceTableRowKindText& kind)
{
	std::vector<const char*> names;
	for (const ReferenceIdField& field : kind.referenceIdFields)
		names.push_back (field.name);
	return names;
}

std::vector<const char*> AcceptedKeyFieldNames (const PreferenceTableRowKindText& kind)
{
	std::vector<const char*> names = ReferenceIdFieldNames (kind);
	// The angle goes last, so a message lists the reference ids before it.
	if (kind.angleField != nullptr)
		names.push_back (kind.angleField);
	return names;
}

bool IsNameAmong (const char* name, const std::vector<const char*>& names)
{
	return std::any_of (names.begin (), names.end (), [name] (const char* other) { return std::strcmp (name, other) == 0; });
}

}

std::optional<GS::UniString> ParsePreferenceTableRowKey (const GS::ObjectState& keyObject, const PreferenceTableRowKindText& kind,
														 PreferenceTableRowKey& key)
{
	const GS::UniString rowText (kind.rowText);
	const std::vector<const char*> accepted = AcceptedKeyFieldNames (kind);
	for (const char* name : PreferenceTableRowKeyNames)
		if (!IsNameAmong (name, accepted) && keyObject.Contains (name))
			return GS::UniString ("The key of ") + rowText + GS::UniString (" has ") + JoinPreferenceTableRowFieldNames (accepted) + GS::UniString (".");

	for (const ReferenceIdField& field : kind.referenceIdFields) {
		// Read as signed so that a negative id can be seen and refused; stored straight into a
		// UInt32, -1 would become 4294967295. The start value of -1 is no valid id either.
		Int32 value = -1;
		if (!keyObject.Get (field.name, value) || value < 0)
			return GS::UniString ("The key of ") + rowText + GS::UniString (" needs ") + JoinPreferenceTableRowFieldNames (ReferenceIdFieldNames (kind)) +
				   GS::UniString (".");
		// The member pointer lets one loop fill the fields of every kind. Ids read before a
		// failing one stay written in the key.
		key.*field.member = static_cast<UInt32> (value);
	}

	// Only presence and type are checked: negative angles and angles above 360 pass.
	if (kind.angleField != nullptr && !keyObject.Get (kind.angleField, key.angle))
		return GS::UniString ("The key needs '") + GS::UniString (kind.angleField) + GS::UniString ("'.");
	return std::nullopt;
}

// The action is a verb phrase without a capital: "set the radius" gives "Failed to set the radius:
// " and then the host's text.
GS::UniString PreferenceTableRowErrorText (const GS::UniString& action, const ACAPI::Error& error)
{
	return GS::UniString ("Failed to ") + action + GS::UniString (": ") + error.text;
}

}
