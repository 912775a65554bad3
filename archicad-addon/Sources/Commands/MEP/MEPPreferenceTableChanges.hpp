// Changing the preference tables of one MEP domain: the change of one table (its checks, then one
// undoable step), adding and deleting tables, and deleting reference ids and angles. Each answers
// the item of the answer it stands for.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/UniString.hpp"

#include "ACAPI/MEPEnums.hpp"

namespace MEPPreferenceTableChanges {

// How far a list field was read: items are taken in order up to the first of another type.
enum class ListReading { Absent, Whole, Partial };

template <typename T>
ListReading ReadTypedList (const GS::ObjectState& from, const char* field, GS::Array<T>& items)
{
	const GS::ObjectState::Value* value = from.GetValue (field);
	if (value == nullptr)
		return ListReading::Absent;
	const GS::ObjectState::List* list = value->GetList ();
	if (list == nullptr)
		return ListReading::Partial;
	for (const GS::ObjectState::Value& item : *list) {
		T converted {};
		if (!item.Get (converted))
			return ListReading::Partial;
		items.Push (std::move (converted));
	}
	return ListReading::Whole;
}

GS::ObjectState ModifyPreferenceTableOfDomain (ACAPI::MEP::Domain domain, const GS::ObjectState& change);
GS::ObjectState AddPreferenceTable (ACAPI::MEP::Domain domain, const GS::UniString& type, const GS::UniString& name);
GS::ObjectState DeletePreferenceTable (ACAPI::MEP::Domain domain, const GS::UniString& guidText);
// The domain's set is fetched here (Piping: the pipe set, else the duct set).
GS::ObjectState DeleteReferenceIdsOfDomain (ACAPI::MEP::Domain domain, const GS::Array<Int32>& referenceIds);
GS::ObjectState DeleteAnglesOfDomain (ACAPI::MEP::Domain domain, const GS::Array<double>& angles);

}
