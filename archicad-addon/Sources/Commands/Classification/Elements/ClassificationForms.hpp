// The JSON form of a classification of one target in one system, read and written by the
// classification commands of elements, attributes and tool defaults.
#pragma once

#include "ACAPI/APIClassifications.hpp"
#include "GSRoot/ObjectState.hpp"

#include <vector>

// Whether the item is written when it is the null guid: element answers always write the item,
// attribute and default answers leave out that of an unclassified target.
enum class NullItem {
	Written,
	LeftOut
};

// {"classificationSystemId": {"guid"}, "classificationItemId": {"guid"}}, the system first.
GS::ObjectState CreateClassificationIdObjectState (const API_Guid& systemGuid, const API_Guid& itemGuid, NullItem nullItem);

// One entry of "classificationSystemIds", its guid read once for every target.
struct RequestedClassificationSystem {
	bool     hasId;	// a "classificationSystemId" object
	API_Guid guid;	// null when that object holds no guid
};

// The entries of the list field, in order; a missing list reads as an empty one.
std::vector<RequestedClassificationSystem> ReadRequestedClassificationSystems (const GS::ObjectState& parameters, const char* field);
