// The set batch of the property value commands: items (owner, property, value as text) checked,
// grouped by owner, and written in one undoable step, one Archicad read per owner and one write
// per item. The owner kind (element, attribute) comes in through PropertySetOwner.
#pragma once

#include "ACAPI/APIProperties.hpp"
#include "GSRoot/ObjectState.hpp"

#include <functional>

// What the batch needs to know of one owner kind: where its items are, how its records are read
// and written, and the messages it answers in.
struct PropertySetOwner {
	const char* itemsField;			// "elementPropertyValues"
	const char* ownerIdField;		// "elementId"
	const char* ownerIdMissing;		// "elementId is missing"
	const char* stepTitle;			// the undoable step's title
	const char* givenTwice;			// the later item of an (owner, property) pair
	const char* notReturned;		// an item whose property the owner's read did not return
	const char* readFailed;			// the owner's read failed: every item of the owner
	const char* setFailed;			// the conversion of the text or the write failed

	// The owner's records of the given properties, in one Archicad read. Called once per owner,
	// in the order the owners first appear, each time before that owner's writes.
	std::function<GSErrCode (const API_Guid& owner, const GS::Array<API_Guid>& properties, GS::Array<API_Property>& records)> readRecords;
	// Writes one converted record to the owner last read.
	std::function<GSErrCode (const API_Guid& owner, const API_Property& record)> writeRecord;
};

// Answers {"executionResults": [...]}, one result per item of owner.itemsField in input order
// (an absent list reads as empty), or the whole-command error when Archicad did not run the step.
// The step keeps every write that succeeded.
GS::ObjectState RunPropertySetBatch (const GS::ObjectState& parameters, const PropertySetOwner& owner);
