// The set batch of the property value commands against an owner of the test's own: which reads
// and writes it makes, and where each item's result lands, whatever order Archicad answers in.
#include "Commands/Property/Common/PropertySetBatch.hpp"

#include "ACAPI/APIErrors.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The number goes into the last 12 hexadecimal digits, so 10 ends in 00000000000A. A guid text has
// 36 characters, and the buffer's 37th is for the terminator.
API_Guid BatchGuid (int n)
{
	char text[37];
	std::snprintf (text, sizeof text, "B47C0000-0000-4000-8000-%012X", n);
	return APIGuidFromString (text);
}

std::string BatchGuidText (int n) { return APIGuidToString (BatchGuid (n)).ToCStr ().Get (); }

json Item (int owner, int property, const std::string& text)
{
	return { { "ownerId", { { "guid", BatchGuidText (owner) } } }, { "propertyId", { { "guid", BatchGuidText (property) } } },
			 { "propertyValue", { { "value", text } } } };
}

// nlohmann reads a braced list of pairs that start with a string as an object, hence the double
// braces here and in the helpers around it.
json Ok () { return { { "success", true } }; }

json Failed (GSErrCode code, const std::string& message)
{
	return { { "success", false }, { "error", { { "code", code }, { "message", message } } } };
}

// Owners 1..9 hold string properties; the test decides what each read answers.
class FakeOwners {
public:
	// The records a read answers for the owner: by default one per asked guid, in the asked order.
	std::map<int, std::vector<int>> answers;
	// Keyed by owner number; a refused read returns its code and adds no records.
	std::map<int, GSErrCode>        readRefusals;
	std::map<int, GSErrCode>        writeRefusals;	// by property
	// Reads and writes share one log, so a test can check their order relative to each other.
	std::vector<std::string>        log;

	// The texts are matched by position, so their order here must follow the members of
	// PropertySetOwner. Both callbacks capture this, so the FakeOwners object has to outlive the
	// batch that uses them.
	PropertySetOwner Owner ()
	{
		return {
			"items", "ownerId", "ownerId is missing", "Set Test Values", "given twice", "not returned", "read failed", "set failed",
			[this] (const API_Guid& owner, const GS::Array<API_Guid>& properties, GS::Array<API_Property>& records) {
				const int ownerNumber = Number (owner);
				std::string entry = "read " + std::to_string (ownerNumber);
				for (const API_Guid& property : properties)
					entry += " " + std::to_string (Number (property));
				// Logged before the refusal is looked up, so a refused read still shows in the
				// log.
				log.push_back (entry);
				if (readRefusals.contains (ownerNumber))
					return readRefusals[ownerNumber];
				std::vector<int> answered;
				if (answers.contains (ownerNumber))
					answered = answers[ownerNumber];
				else
					for (const API_Guid& property : properties)
						answered.push_back (Number (property));
				for (const int property : answered)
					records.Push (StringRecord (property));
				return NoError;
			},
			[this] (const API_Guid& owner, const API_Property& record) {
				const int property = Number (record.definition.guid);
				// The text is taken from the record being written, which shows that the batch has
				// put the item's value into it.
				log.push_back ("write " + std::to_string (Number (owner)) + " " + std::to_string (property) + " " +
							   record.value.singleVariant.variant.uniStringValue.ToCStr ().Get ());
				return writeRefusals.contains (property) ? writeRefusals[property] : NoError;
			}
		};
	}

	// Goes through JSON text on the way in and out, so the tests compare whole answers, including
	// the order of the results.
	json Run (const json& items)
	{
		GS::ObjectState parameters;
		EXPECT_TRUE (GS::ObjectStateFromJSON (json { { "items", items } }.dump (), parameters));
		return json::parse (GS::ObjectStateToJSON (RunPropertySetBatch (parameters, Owner ())));
	}

private:
	static int Number (const API_Guid& guid)
	{
		const std::string text = APIGuidToString (guid).ToCStr ().Get ();
		// The inverse of BatchGuid: the last group starts after 8 + 4 + 4 + 4 digits and 4
		// hyphens, at position 24, and is read as base 16.
		return std::stoi (text.substr (24), nullptr, 16);
	}

	// A single string property with no text set, so any text seen in a later write comes from the
	// batch.
	static API_Property StringRecord (int property)
	{
		API_Property record;
		record.definition.guid = BatchGuid (property);
		record.definition.collectionType = API_PropertySingleCollectionType;
		record.definition.valueType = API_PropertyStringValueType;
		record.status = API_Property_HasValue;
		return record;
	}
};

class PropertySetBatchTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// One test counts calls, so the log has to start empty.
		acstub::ClearCallLog ();
	}
	void TearDown () override { acstub::ClearFaults (); }
};

TEST_F (PropertySetBatchTest, OneReadPerOwnerInFirstAppearanceOrderAndOneWritePerItem)
{
	FakeOwners owners;
	// Owner 1 is asked for 10 and 11 in one read although its items are not adjacent. The second
	// item for owner 1 and property 10 is refused as given twice and neither read nor written
	// again, so "a" stays. Results keep the order of the items, not that of the writes.
	const json answer = owners.Run ({ Item (1, 10, "a"), Item (2, 10, "b"), Item (1, 11, "c"), Item (1, 10, "again"), Item (2, 12, "d") });
	EXPECT_EQ (answer, (json { { "executionResults", { Ok (), Ok (), Ok (), Failed (APIERR_BADPARS, "given twice"), Ok () } } }));
	EXPECT_EQ (owners.log, (std::vector<std::string> { "read 1 10 11", "write 1 10 a", "write 1 11 c", "read 2 10 12", "write 2 10 b", "write 2 12 d" }));
	// All owners share a single undoable command, so the user can undo the whole batch in one
	// step.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_CallUndoableCommand").size (), 1u);
}

TEST_F (PropertySetBatchTest, RecordsAreMatchedByGuidWhateverOrderArchicadAnswersIn)
{
	FakeOwners owners;
	// Out of order, one guid twice (its first record counts), one asked guid left out.
	owners.answers[1] = { 12, 10, 12 };
	// Matching by position would write "a" into property 12. Property 11 has no record in the
	// answer, so its item fails while the other two are written once each.
	const json answer = owners.Run ({ Item (1, 10, "a"), Item (1, 11, "b"), Item (1, 12, "c") });
	EXPECT_EQ (answer, (json { { "executionResults", { Ok (), Failed (APIERR_BADPROPERTY, "not returned"), Ok () } } }));
	EXPECT_EQ (owners.log, (std::vector<std::string> { "read 1 10 11 12", "write 1 10 a", "write 1 12 c" }));
}

TEST_F (PropertySetBatchTest, RefusalsFailOnlyTheirItems)
{
	FakeOwners owners;
	owners.readRefusals[1] = APIERR_BADID;
	owners.writeRefusals[21] = APIERR_NOACCESSRIGHT;
	// The refused read fails both items of owner 1, with the code the read returned. For owner 2
	// the refused write of 21 fails its own item, and 22 after it is still written.
	const json answer = owners.Run ({ Item (1, 20, "a"), Item (2, 20, "b"), Item (1, 21, "c"), Item (2, 21, "d"), Item (2, 22, "e") });
	EXPECT_EQ (answer, (json { { "executionResults", {
		Failed (APIERR_BADID, "read failed"), Ok (), Failed (APIERR_BADID, "read failed"), Failed (APIERR_NOACCESSRIGHT, "set failed"), Ok () } } }));
}

TEST_F (PropertySetBatchTest, ItemChecksComeFirstAndTakeNoPartInTheStep)
{
	FakeOwners owners;
	const json ownerId = { { "guid", BatchGuidText (1) } };
	const json propertyId = { { "guid", BatchGuidText (10) } };
	// An item that is no object, such as 7, is reported like one without an owner. The incomplete
	// items name the same owner and property as the last one, yet do not make it a duplicate. Its
	// empty text is a valid value, unlike the boolean, which is refused.
	const json answer = owners.Run ({ json::object (), 7, { { "ownerId", ownerId } }, { { "ownerId", ownerId }, { "propertyId", propertyId } },
									  { { "ownerId", ownerId }, { "propertyId", propertyId }, { "propertyValue", { { "value", true } } } },
									  Item (1, 10, "") });
	EXPECT_EQ (answer, (json { { "executionResults", {
		Failed (APIERR_BADPARS, "ownerId is missing"), Failed (APIERR_BADPARS, "ownerId is missing"), Failed (APIERR_BADPARS, "propertyId is missing"),
		Failed (APIERR_BADPARS, "propertyValue is missing"), Failed (APIERR_BADPARS, "value is missing from propertyValue"), Ok () } } }));
	EXPECT_EQ (owners.log, (std::vector<std::string> { "read 1 10", "write 1 10 " }));
}

TEST_F (PropertySetBatchTest, AStepArchicadDidNotRunIsTheWholeCommandsError)
{
	FakeOwners owners;
	// The fault is tied to the command name that Owner () supplies, so it also checks that this
	// name is the one used.
	acstub::InjectFault ("ACAPI_CallUndoableCommand", APIERR_REFUSEDCMD, acstub::FaultMode::Next, 1, "Set Test Values");
	// The answer holds an error in place of executionResults, since no item was tried. The empty
	// log shows that the reads, too, take place inside the undoable command.
	EXPECT_EQ (owners.Run ({ Item (1, 10, "a") }), (json { { "error", { { "code", APIERR_REFUSEDCMD }, { "message", "Failed to open an undoable command." } } } }));
	EXPECT_TRUE (owners.log.empty ());
}

}
