// The attribute indices an element holds (header, record, memo lists), each with the type of
// attribute it names: the change gate looks them up, attribute deletion moves them and the
// used-attributes query reads them. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"
#include "Records/RecordFields.hpp"

#include <functional>

namespace acstub::model {

// Called for every positive index held; the visitor may change it.
using AttributeReferenceVisitor = std::function<void (API_AttrTypeID type, API_AttributeIndex& index)>;

void ForEachElementReference (StoredRecord& record, ElementMemoData& memo, const AttributeReferenceVisitor& visit);
// The memo lists' part of it.
void ForEachMemoReference (ElementMemoData& memo, const AttributeReferenceVisitor& visit);
// The same for a record that a field table describes (an attribute's own record ...).
void ForEachRecordReference (const FieldTable& table, void* record, const AttributeReferenceVisitor& visit);
// One index, when it is positive and its type known.
void VisitAttributeReference (API_AttrTypeID type, API_AttributeIndex& index, const AttributeReferenceVisitor& visit);

}
