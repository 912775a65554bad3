#include "Commands/Property/Common/PropertySetBatch.hpp"

#include "Commands/Property/Common/PropertyItems.hpp"
#include "Converters/PropertyValues.hpp"
#include "Framework/CommandBase.hpp"
#include "GSRoot/HashTable.hpp"

#include <unordered_set>
#include <vector>

namespace {
namespace PropertySetBatchImpl {

// One value to write: its property, its text and the place of its result in the answer.
struct ValueToSet {
	API_Guid      property;
	GS::UniString text;
	UIndex        resultPlace;
};

// One owner with its values in input order (its property guids in first-appearance order).
struct OwnerToSet {
	API_Guid                owner;
	std::vector<ValueToSet> values;
};

// The (owner, property) pair an item names: its first item counts, later ones are refused.
struct OwnerProperty {
	API_Guid owner;
	API_Guid property;

	bool operator== (const OwnerProperty& other) const { return owner == other.owner && property == other.property; }
};

struct OwnerPropertyHash {
	size_t operator() (const OwnerProperty& pair) const noexcept
	{
		const size_t a = std::hash<API_Guid> () (pair.owner);
		return a ^ (std::hash<API_Guid> () (pair.property) + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
	}
};

// The items grouped by owner, in the order owners first appear.
class Batch {
public:
	void Add (const API_Guid& owner, ValueToSet&& value)
	{
		if (const UIndex* at = ownerPlaces.GetPtr (owner)) {
			owners[*at].values.push_back (std::move (value));
			return;
		}
		ownerPlaces.Add (owner, static_cast<UIndex> (owners.size ()));
		owners.push_back ({owner, {}});
		owners.back ().values.push_back (std::move (value));
	}

	// False when the pair was given by an earlier item that passed its checks.
	bool TakePair (const API_Guid& owner, const API_Guid& property)
	{
		return seenPairs.emplace (OwnerProperty {owner, property}).second;
	}

	std::vector<OwnerToSet>& Owners () { return owners; }

private:
	std::vector<OwnerToSet>                                  owners;
	GS::HashTable<API_Guid, UIndex>                          ownerPlaces;
	std::unordered_set<OwnerProperty, OwnerPropertyHash>     seenPairs;
};

// The item's value text, or the message of the first check it fails.
const char* CheckItem (const GS::ObjectState& item, const PropertySetOwner& owner, API_Guid& ownerGuid,
					   API_Guid& propertyGuid, GS::UniString& text)
{
	const GS::ObjectState* ownerId = item.GetObject (owner.ownerIdField);
	if (ownerId == nullptr)
		return owner.ownerIdMissing;
	const GS::ObjectState* propertyId = item.GetObject ("propertyId");
	if (propertyId == nullptr)
		return "propertyId is missing";
	const GS::ObjectState* propertyValue = item.GetObject ("propertyValue");
	if (propertyValue == nullptr)
		return "propertyValue is missing";
	if (!propertyValue->Get ("value", text))
		return "value is missing from propertyValue";
	ownerGuid = GetGuidFromObjectState (*ownerId);
	propertyGuid = GetGuidFromObjectState (*propertyId);
	return nullptr;
}

// Reads the owner once, then converts and writes each of its values, filling each value's result.
void SetValuesOfOwner (const OwnerToSet& toSet, const PropertySetOwner& owner, const PropertyConversionUtils& conversionUtils,
					   GS::Array<GS::ObjectState>& results)
{
	GS::Array<API_Guid> properties;
	properties.SetCapacity (static_cast<USize> (toSet.values.size ()));
	for (const ValueToSet& value : toSet.values)
		properties.Push (value.property);

	GS::Array<API_Property> records;
	if (const GSErrCode err = owner.readRecords (toSet.owner, properties, records); err != NoError) {
		for (const ValueToSet& value : toSet.values)
			results[value.resultPlace] = CreateFailedExecutionResult (err, owner.readFailed);
		return;
	}

	// Archicad may answer a guid twice; its first record counts.
	GS::HashTable<API_Guid, UIndex> recordPlaces;
	for (UIndex i = 0; i < records.GetSize (); ++i)
		recordPlaces.Add (records[i].definition.guid, i);

	for (const ValueToSet& value : toSet.values) {
		GS::ObjectState& result = results[value.resultPlace];
		const UIndex* place = recordPlaces.GetPtr (value.property);
		if (place == nullptr) {
			result = CreateFailedExecutionResult (APIERR_BADPROPERTY, owner.notReturned);
			continue;
		}
		API_Property& record = records[*place];
		if (const GSErrCode err = ACAPI_Property_SetPropertyValueFromString (value.text, conversionUtils, record); err != NoError) {
			result = CreateFailedExecutionResult (err, owner.setFailed);
			continue;
		}
		if (const GSErrCode err = owner.writeRecord (toSet.owner, record); err != NoError) {
			result = CreateFailedExecutionResult (err, owner.setFailed);
			continue;
		}
		result = CreateSuccessfulExecutionResult ();
	}
}

}
}

GS::ObjectState RunPropertySetBatch (const GS::ObjectState& parameters, const PropertySetOwner& owner)
{
	using namespace PropertySetBatchImpl;

	const ObjectItems items = GetPropertyCommandItems (parameters, owner.itemsField);
	GS::Array<GS::ObjectState> results;
	results.SetCapacity (items.GetSize ());
	Batch batch;
	for (const GS::ObjectState& item : items) {
		API_Guid ownerGuid {};
		API_Guid propertyGuid {};
		GS::UniString text;
		if (const char* failure = CheckItem (item, owner, ownerGuid, propertyGuid, text)) {
			results.Push (CreateFailedExecutionResult (APIERR_BADPARS, failure));
			continue;
		}
		if (!batch.TakePair (ownerGuid, propertyGuid)) {
			results.Push (CreateFailedExecutionResult (APIERR_BADPARS, owner.givenTwice));
			continue;
		}
		// The step fills this place; every value it receives gets a result there.
		batch.Add (ownerGuid, {propertyGuid, std::move (text), results.GetSize ()});
		results.Push (GS::ObjectState ());
	}

	const PropertyConversionUtils conversionUtils;
	return AnswerResultsOfUndoableStep (owner.stepTitle, results, [&] {
		for (const OwnerToSet& toSet : batch.Owners ())
			SetValuesOfOwner (toSet, owner, conversionUtils, results);
	});
}
