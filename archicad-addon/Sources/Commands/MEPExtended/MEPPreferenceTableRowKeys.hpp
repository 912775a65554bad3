// Row keys of the keyed MEP preference tables: the key record, its reader per table kind, the
// step that replaces a key's angle with the one the table stores, and the message texts all row
// commands share.
#pragma once

#include "Framework/CommandBase.hpp"

#include "ACAPI/MEPPreferenceTables.hpp"

#include <cmath>
#include <optional>
#include <vector>

namespace MEPPreferenceTableRows {

// One parsed key; a kind fills only its own fields, the others stay zero.
struct PreferenceTableRowKey {
	UInt32 referenceId = 0;
	UInt32 mainAxisReferenceId = 0;
	UInt32 branchAxisReferenceId = 0;
	UInt32 beginReferenceId = 0;
	UInt32 endReferenceId = 0;
	double angle = 0.0;
};

// Every field name a key object of any kind may carry; one of another kind refuses the key.
extern const char* const PreferenceTableRowKeyNames[9];
// Every value field name a values object of any kind may carry ("description" belongs to all).
extern const char* const PreferenceTableRowValueNames[12];

enum class RowFamily { Branch, Elbow, Segment, Transition };

struct ReferenceIdField {
	const char* name;
	UInt32 PreferenceTableRowKey::* member;
};

// What the readers of one keyed kind work from: the words of its messages, its key fields and
// its number value fields in the order they are set.
struct PreferenceTableRowKindText {
	RowFamily                     family;
	const char*                   rowText;
	std::vector<ReferenceIdField> referenceIdFields;
	const char*                   angleField;	// nullptr for kinds without an angle in the key
	std::vector<const char*>      numberFields;
};

extern const PreferenceTableRowKindText BranchRowKind;
extern const PreferenceTableRowKindText ElbowRowKind;
extern const PreferenceTableRowKindText SegmentRowKind;
extern const PreferenceTableRowKindText PipeTransitionRowKind;
extern const PreferenceTableRowKindText DuctTransitionRowKind;

// The description of a keyed kind; there is none for the rectangular duct and cable carrier
// segment tables, whose rows have no key.
template <typename T> struct PreferenceTableRowKind;
template <> struct PreferenceTableRowKind<ACAPI::MEP::PipeBranchPreferenceTable> { static const PreferenceTableRowKindText& Text () { return BranchRowKind; } };
template <> struct PreferenceTableRowKind<ACAPI::MEP::DuctBranchPreferenceTable> { static const PreferenceTableRowKindText& Text () { return BranchRowKind; } };
template <> struct PreferenceTableRowKind<ACAPI::MEP::PipeElbowPreferenceTable> { static const PreferenceTableRowKindText& Text () { return ElbowRowKind; } };
template <> struct PreferenceTableRowKind<ACAPI::MEP::DuctElbowPreferenceTable> { static const PreferenceTableRowKindText& Text () { return ElbowRowKind; } };
template <> struct PreferenceTableRowKind<ACAPI::MEP::PipeSegmentPreferenceTable> { static const PreferenceTableRowKindText& Text () { return SegmentRowKind; } };
template <> struct PreferenceTableRowKind<ACAPI::MEP::DuctCircularSegmentPreferenceTable> { static const PreferenceTableRowKindText& Text () { return SegmentRowKind; } };
template <> struct PreferenceTableRowKind<ACAPI::MEP::PipeTransitionPreferenceTable> { static const PreferenceTableRowKindText& Text () { return PipeTransitionRowKind; } };
template <> struct PreferenceTableRowKind<ACAPI::MEP::DuctTransitionPreferenceTable> { static const PreferenceTableRowKindText& Text () { return DuctTransitionRowKind; } };

template <typename T>
concept KeyedPreferenceTable = requires { PreferenceTableRowKind<T>::Text (); };

template <typename T>
constexpr bool IsBranchTable = std::is_same_v<T, ACAPI::MEP::PipeBranchPreferenceTable> || std::is_same_v<T, ACAPI::MEP::DuctBranchPreferenceTable>;
template <typename T>
constexpr bool IsElbowTable = std::is_same_v<T, ACAPI::MEP::PipeElbowPreferenceTable> || std::is_same_v<T, ACAPI::MEP::DuctElbowPreferenceTable>;
template <typename T>
constexpr bool IsSegmentTable = std::is_same_v<T, ACAPI::MEP::PipeSegmentPreferenceTable> || std::is_same_v<T, ACAPI::MEP::DuctCircularSegmentPreferenceTable>;
template <typename T>
constexpr bool IsTransitionTable = std::is_same_v<T, ACAPI::MEP::PipeTransitionPreferenceTable> || std::is_same_v<T, ACAPI::MEP::DuctTransitionPreferenceTable>;

// 'a', 'b' and 'c'; the empty text for no names.
GS::UniString JoinPreferenceTableRowFieldNames (const std::vector<const char*>& names);

// Reads the key object into key; the message when it does not fit the kind (the key is then
// partly filled and must not be used). Fields outside the nine key names are ignored.
std::optional<GS::UniString> ParsePreferenceTableRowKey (const GS::ObjectState& keyObject, const PreferenceTableRowKindText& kind,
														 PreferenceTableRowKey& key);

template <KeyedPreferenceTable T>
std::optional<GS::UniString> ParsePreferenceTableRowKey (const GS::ObjectState& keyObject, PreferenceTableRowKey& key)
{
	return ParsePreferenceTableRowKey (keyObject, PreferenceTableRowKind<T>::Text (), key);
}

// "Failed to " + action + ": " + the host's text.
GS::UniString PreferenceTableRowErrorText (const GS::UniString& action, const ACAPI::Error& error);

// A key angle that went through text and back still names its row: the stored angle of the first
// row with the key's reference ids within 1e-9 (strictly), else the key's own angle.
template <KeyedPreferenceTable T>
	requires (IsBranchTable<T> || IsElbowTable<T>)
double GetExactPreferenceTableRowAngle (const T& table, const PreferenceTableRowKey& key)
{
	for (UInt32 i = 0; i < table.GetSize (); ++i) {
		double stored = 0.0;
		if constexpr (IsBranchTable<T>) {
			const auto mainId = table.GetMainAxisReferenceId (i);
			const auto branchId = table.GetBranchAxisReferenceId (i);
			const auto angle = table.GetBranchAxisAngle (i);
			if (mainId.IsErr () || branchId.IsErr () || angle.IsErr ())
				continue;
			if (mainId.Unwrap () != key.mainAxisReferenceId || branchId.Unwrap () != key.branchAxisReferenceId)
				continue;
			stored = angle.Unwrap ();
		} else {
			const auto referenceId = table.GetReferenceId (i);
			const auto angle = table.GetAngle (i);
			if (referenceId.IsErr () || angle.IsErr () || referenceId.Unwrap () != key.referenceId)
				continue;
			stored = angle.Unwrap ();
		}
		if (std::fabs (stored - key.angle) < 1e-9)
			return stored;
	}
	return key.angle;
}

}
