// Row requests of the row-changing commands: the parsed request, its reader, the writer of a
// row's values through the table's modifier, and the answer for tables whose rows have no key.
#pragma once

#include "Commands/MEPExtended/MEPPreferenceTableRowKeys.hpp"

#include <utility>

namespace MEPPreferenceTableRows {

constexpr GSErrCode RowParameterError = static_cast<GSErrCode> (0x81060068);
constexpr GSErrCode RowNotModifiedError = static_cast<GSErrCode> (0x81060001);
constexpr GSErrCode RowKeylessError = static_cast<GSErrCode> (0x81060387);
constexpr GSErrCode RowTableNotFoundError = static_cast<GSErrCode> (0x81060065);

// One requested row; a result set while reading keeps every later step off the row.
struct PreferenceTableRowInput {
	PreferenceTableRowKey          key;
	GS::ObjectState                values;
	std::optional<GS::ObjectState> result;
};

// A failure of a host call: its code and the message to answer, and whether any value of the
// row was set all the same (a key that names no row has every setter refused).
struct PreferenceTableRowFailure {
	GSErrCode     first = NoError;
	GS::UniString second;
	bool          anyValueSet = false;
};

// The message for a values object that does not fit the kind: a field of another kind (first in
// the order of PreferenceTableRowValueNames), or a field of the kind whose value has the wrong type.
std::optional<GS::UniString> CheckPreferenceTableRowValues (const GS::ObjectState& values, const PreferenceTableRowKindText& kind);

// Reads one request item (with values: {"key", "values"}; without: the key itself) into input.
void ParsePreferenceTableRowInput (const GS::ObjectState& item, bool withValues, const PreferenceTableRowKindText& kind, PreferenceTableRowInput& input);

// The angle of an earlier key of the same request that the angle rounds to as the table's rows
// do (within 1e-9), else the angle itself: two keys of one request that name one row are one key,
// so the second meets the existing-key error rather than making a second row.
double SnapToEarlierKey (const std::vector<PreferenceTableRowInput>& inputs, UIndex index, double angle);

// One input per item, in order; a refused item carries its 0x81060068 result. Branch and elbow
// keys get the exact angle of the table's row or of an earlier item's key. Only reads the table.
template <KeyedPreferenceTable T>
std::vector<PreferenceTableRowInput> ParsePreferenceTableRowInputs (const T& table, const ObjectItems& items, bool withValues)
{
	std::vector<PreferenceTableRowInput> inputs (items.size ());
	for (UIndex i = 0; i < items.GetSize (); ++i) {
		PreferenceTableRowInput& input = inputs[i];
		ParsePreferenceTableRowInput (items[i], withValues, PreferenceTableRowKind<T>::Text (), input);
		if constexpr (IsBranchTable<T> || IsElbowTable<T>)
			if (!input.result.has_value ())
				input.key.angle = SnapToEarlierKey (inputs, i, GetExactPreferenceTableRowAngle (table, input.key));
	}
	return inputs;
}

// The host's own key of the row: the bare reference id for segment tables, else the kind's Key.
template <KeyedPreferenceTable T>
auto MakeHostPreferenceTableRowKey (const PreferenceTableRowKey& key)
{
	if constexpr (IsSegmentTable<T>) {
		return key.referenceId;
	} else if constexpr (IsBranchTable<T>) {
		typename T::Key hostKey;
		hostKey.mainAxisReferenceId = key.mainAxisReferenceId;
		hostKey.branchAxisAngle = key.angle;
		hostKey.branchAxisReferenceId = key.branchAxisReferenceId;
		return hostKey;
	} else if constexpr (IsElbowTable<T>) {
		typename T::Key hostKey;
		hostKey.referenceId = key.referenceId;
		hostKey.angle = key.angle;
		return hostKey;
	} else {
		typename T::Key hostKey;
		hostKey.beginReferenceId = key.beginReferenceId;
		hostKey.endReferenceId = key.endReferenceId;
		return hostKey;
	}
}

// Calls visit (field name, getter) for each number value field of the kind, in its order; getter
// (hostKey) answers the host's result of that field. The setters follow the same order.
template <KeyedPreferenceTable T, typename Object, typename Visit>
void ForEachPreferenceTableRowNumberGetter (const Object& table, Visit&& visit)
{
	if constexpr (IsBranchTable<T>) {
		visit ("mainAxisDiameter", [&] (const auto& k) { return table.GetMainAxisDiameterByKey (k); });
		visit ("branchAxisDiameter", [&] (const auto& k) { return table.GetBranchAxisDiameterByKey (k); });
		visit ("length", [&] (const auto& k) { return table.GetLengthByKey (k); });
		visit ("branchOffset", [&] (const auto& k) { return table.GetBranchOffsetByKey (k); });
		visit ("connectionLength", [&] (const auto& k) { return table.GetConnectionLengthByKey (k); });
	} else if constexpr (IsElbowTable<T>) {
		visit ("diameter", [&] (const auto& k) { return table.GetDiameterByKey (k); });
		visit ("radius", [&] (const auto& k) { return table.GetRadiusByKey (k); });
	} else if constexpr (IsSegmentTable<T>) {
		visit ("diameter", [&] (const auto& k) { return table.GetDiameterByKey (k); });
		visit ("wallThickness", [&] (const auto& k) { return table.GetWallThicknessByKey (k); });
	} else if constexpr (std::is_same_v<T, ACAPI::MEP::PipeTransitionPreferenceTable>) {
		visit ("beginDiameter", [&] (const auto& k) { return table.GetBeginDiameterByKey (k); });
		visit ("endDiameter", [&] (const auto& k) { return table.GetEndDiameterByKey (k); });
		visit ("length", [&] (const auto& k) { return table.GetLengthByKey (k); });
	} else {
		visit ("beginDiameter", [&] (const auto& k) { return table.GetBeginDiameterByKey (k); });
		visit ("endDiameter", [&] (const auto& k) { return table.GetEndDiameterByKey (k); });
		visit ("angle", [&] (const auto& k) { return table.GetAngleByKey (k); });
	}
}

template <KeyedPreferenceTable T, typename Visit>
void ForEachPreferenceTableRowNumberSetter (typename T::Modifier& modifier, Visit&& visit)
{
	if constexpr (IsBranchTable<T>) {
		visit ("mainAxisDiameter", [&] (const auto& k, double v) { return modifier.SetMainAxisDiameterByKey (k, v); });
		visit ("branchAxisDiameter", [&] (const auto& k, double v) { return modifier.SetBranchAxisDiameterByKey (k, v); });
		visit ("length", [&] (const auto& k, double v) { return modifier.SetLengthByKey (k, v); });
		visit ("branchOffset", [&] (const auto& k, double v) { return modifier.SetBranchOffsetByKey (k, v); });
		visit ("connectionLength", [&] (const auto& k, double v) { return modifier.SetConnectionLengthByKey (k, v); });
	} else if constexpr (IsElbowTable<T>) {
		visit ("diameter", [&] (const auto& k, double v) { return modifier.SetDiameterByKey (k, v); });
		visit ("radius", [&] (const auto& k, double v) { return modifier.SetRadiusByKey (k, v); });
	} else if constexpr (IsSegmentTable<T>) {
		visit ("diameter", [&] (const auto& k, double v) { return modifier.SetDiameterByKey (k, v); });
		visit ("wallThickness", [&] (const auto& k, double v) { return modifier.SetWallThicknessByKey (k, v); });
	} else if constexpr (std::is_same_v<T, ACAPI::MEP::PipeTransitionPreferenceTable>) {
		visit ("beginDiameter", [&] (const auto& k, double v) { return modifier.SetBeginDiameterByKey (k, v); });
		visit ("endDiameter", [&] (const auto& k, double v) { return modifier.SetEndDiameterByKey (k, v); });
		visit ("length", [&] (const auto& k, double v) { return modifier.SetLengthByKey (k, v); });
	} else {
		visit ("beginDiameter", [&] (const auto& k, double v) { return modifier.SetBeginDiameterByKey (k, v); });
		visit ("endDiameter", [&] (const auto& k, double v) { return modifier.SetEndDiameterByKey (k, v); });
		visit ("angle", [&] (const auto& k, double v) { return modifier.SetAngleByKey (k, v); });
	}
}

// Sets every given value of the row, also after a failure; the first failure, if any.
template <KeyedPreferenceTable T>
std::optional<PreferenceTableRowFailure> SetPreferenceTableRowValues (typename T::Modifier& modifier, const PreferenceTableRowKey& key,
																	  const GS::ObjectState& values)
{
	const auto hostKey = MakeHostPreferenceTableRowKey<T> (key);
	std::optional<PreferenceTableRowFailure> failure;
	bool anyValueSet = false;
	const auto note = [&] (const char* field, const ACAPI::Result<void>& outcome) {
		if (outcome.IsOk ())
			anyValueSet = true;
		else if (!failure.has_value ())
			failure = PreferenceTableRowFailure { outcome.UnwrapErr ().code,
												  PreferenceTableRowErrorText (GS::UniString ("set the ") + GS::UniString (field), outcome.UnwrapErr ()) };
	};
	ForEachPreferenceTableRowNumberSetter<T> (modifier, [&] (const char* field, const auto& setter) {
		double value = 0.0;
		if (values.Get (field, value))
			note (field, setter (hostKey, value));
	});
	GS::UniString description;
	if (values.Get ("description", description))
		note ("description", modifier.SetDescriptionByKey (hostKey, description));
	if (failure.has_value ())
		failure->anyValueSet = anyValueSet;
	return failure;
}

// {"executionResults": [...]} of count equal failures.
GS::ObjectState CreateFailedPreferenceTableRowResults (UInt32 count, GSErrCode code, const GS::UniString& message);

}
