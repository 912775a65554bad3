// Reading row requests: the key first, and only a valid key has its values looked at.
#include "Commands/MEPExtended/MEPPreferenceTableRowInputs.hpp"

#include <cmath>
#include <cstring>

namespace MEPPreferenceTableRows {

namespace {

// Compares the text with strcmp because two literals of the same text need not share one address.
// No kind lists "value", so it answers false for that name whatever the kind.
bool IsNumberField (const char* name, const PreferenceTableRowKindText& kind)
{
	for (const char* field : kind.numberFields)
		if (std::strcmp (field, name) == 0)
			return true;
	return false;
}

}

double SnapToEarlierKey (const std::vector<PreferenceTableRowInput>& inputs, UIndex index, double angle)
{
	const PreferenceTableRowKey& key = inputs[index].key;
	for (UIndex i = 0; i < index; ++i) {
		const PreferenceTableRowInput& earlier = inputs[i];
		// A refused input may hold a partly filled key, so it is not matched against. Comparing
		// all three ids serves both kinds: an elbow key leaves the two axis ids at 0, and a branch
		// key leaves referenceId at 0.
		if (earlier.result.has_value () || earlier.key.referenceId != key.referenceId || earlier.key.mainAxisReferenceId != key.mainAxisReferenceId ||
			earlier.key.branchAxisReferenceId != key.branchAxisReferenceId)
			continue;
		// The inputs are read in order, so the earlier angle is already the settled one. After a
		// 45.0, an angle of 45.0000000001 differs by 1e-10 and becomes exactly 45.0.
		if (std::fabs (earlier.key.angle - angle) < 1e-9)
			return earlier.key.angle;
	}
	return angle;
}

std::optional<GS::UniString> CheckPreferenceTableRowValues (const GS::ObjectState& values, const PreferenceTableRowKindText& kind)
{
	// Fields of another kind are refused before any type is looked at: an elbow row with "length"
	// fails here even if its "diameter" is a text.
	for (const char* name : PreferenceTableRowValueNames)
		if (!IsNumberField (name, kind) && values.Contains (name))
			return GS::UniString ("The value '") + GS::UniString (name) + GS::UniString ("' does not belong to ") + GS::UniString (kind.rowText) + GS::UniString (".");

	// A value of the wrong type would be skipped by the setters while the row answers success.
	for (const char* name : kind.numberFields) {
		double number = 0.0;
		if (values.Contains (name) && !values.Get (name, number))
			return GS::UniString ("The value '") + GS::UniString (name) + GS::UniString ("' must be a number.");
	}
	GS::UniString description;
	if (values.Contains ("description") && !values.Get ("description", description))
		return GS::UniString ("The value 'description' must be a text.");
	return std::nullopt;
}

void ParsePreferenceTableRowInput (const GS::ObjectState& item, bool withValues, const PreferenceTableRowKindText& kind, PreferenceTableRowInput& input)
{
	// An item without a key object is read as an empty key, so it gets the key reader's ordinary
	// message about the fields it needs.
	static const GS::ObjectState NoObject;
	const GS::ObjectState* keyObject = &item;
	bool valuesAreObjects = true;
	if (withValues) {
		keyObject = item.GetObject ("key");
		if (keyObject == nullptr)
			keyObject = &NoObject;
		// Missing values leave input.values empty and are accepted; only a "values" that is
		// present without being an object is refused.
		if (const GS::ObjectState* values = item.GetObject ("values"))
			input.values = *values;
		else
			valuesAreObjects = !item.Contains ("values");
	}

	std::optional<GS::UniString> message = ParsePreferenceTableRowKey (*keyObject, kind, input.key);
	if (!message.has_value () && !valuesAreObjects)
		message = GS::UniString ("The 'values' of a row must be an object.");
	if (!message.has_value ())
		message = CheckPreferenceTableRowValues (input.values, kind);
	if (message.has_value ())
		input.result = CreateFailedExecutionResult (RowParameterError, *message);
}

GS::ObjectState CreateFailedPreferenceTableRowResults (UInt32 count, GSErrCode code, const GS::UniString& message)
{
	GS::ObjectState answer;
	const auto addResult = answer.AddList<GS::ObjectState> ("executionResults");
	for (UInt32 i = 0; i < count; ++i)
		addResult (CreateFailedExecutionResult (code, message));
	return answer;
}

}
