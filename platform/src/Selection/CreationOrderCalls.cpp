// The creation order table: a snapshot of the elements that the current database lists, in the
// order they were created. Only one table is open at a time, so a caller that forgets to dispose
// of it is refused the next one.
#include "Elements/ElementAccess.hpp"
#include "Selection/ElementOrders.hpp"

#include "ACAPI/APIDrawOrder.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/DrawOrder.hpp"

#include <string>

using namespace acstub::model;

namespace {

// A null type and API_ZombieElemID both match every element. Otherwise only typeID is compared.
bool IsOfType (const API_ElemType* wanted, const ElementData& element)
{
	return wanted == nullptr || wanted->typeID == API_ZombieElemID || wanted->typeID == element.element.header.type.typeID;
}

// Filters the project's elementOrder without sorting it, so the table inherits that order. The two
// members mirror each other: positions[order[i]] is i, which lets a step find its place without a
// search.
CreationOrderTable TakeCreationOrder (const Session& session, const API_ElemType* elemType)
{
	CreationOrderTable table;
	for (const API_Guid& guid : session.project.elementOrder) {
		const ElementData& element = *session.project.elements.at (guid);
		if (!IsOfType (elemType, element) || !IsListedInCurrentDatabase (session, element))
			continue;
		// The size is read before the push, so it is the index the guid is about to get: 0 for the
		// first element kept, 1 for the second.
		table.positions.emplace (guid, table.order.size ());
		table.order.push_back (guid);
	}
	return table;
}

}

GSErrCode ACAPI_DrawOrder_InitCreationOrderTable (const API_ElemType* elemType)
{
	const std::string key = elemType != nullptr ? std::to_string (elemType->typeID) : "all";
	if (GSErrCode err = acstub::Call ("ACAPI_DrawOrder_InitCreationOrderTable", key))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ElementOrderState& state = TheElementOrderState ();
	// An open table is left as it is, not replaced, even when another element type is asked for.
	if (state.creationOrder.has_value ())
		return APIERR_GENERAL;
	state.creationOrder = TakeCreationOrder (session, elemType);
	return NoError;
}

// A null guid asks for the first element, any other for the one after it. With the order A, B, C,
// passing B finds position 1 and returns C at 2; passing C gives 3, the size, and ends with
// APIERR_NOMORE. On every error nextGuid keeps its old value.
GSErrCode ACAPI_DrawOrder_CreationOrderGetNext (const API_Guid* guid, API_Guid* nextGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_DrawOrder_CreationOrderGetNext", guid != nullptr ? ElementKey (*guid) : ""))
		return err;
	if (guid == nullptr || nextGuid == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const std::optional<CreationOrderTable>& table = TheElementOrderState ().creationOrder;
	if (!table.has_value ())
		return APIERR_GENERAL;
	size_t next = 0;
	if (!IsNullGuid (*guid)) {
		// The guid is looked up in the snapshot, not in the project: an element made after the
		// table was taken gives APIERR_BADID, while one deleted since is still stepped through.
		const auto it = table->positions.find (*guid);
		if (it == table->positions.end ())
			return APIERR_BADID;
		next = it->second + 1;
	}
	// An empty table ends here on the first call.
	if (next >= table->order.size ())
		return APIERR_NOMORE;
	*nextGuid = table->order[next];
	return NoError;
}

GSErrCode ACAPI_DrawOrder_DisposeCreationOrderTable ()
{
	if (GSErrCode err = acstub::Call ("ACAPI_DrawOrder_DisposeCreationOrderTable"))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::optional<CreationOrderTable>& table = TheElementOrderState ().creationOrder;
	if (!table.has_value ())
		return APIERR_GENERAL;
	table.reset ();
	return NoError;
}

namespace acstub {

bool IsCreationOrderTableOpen ()
{
	Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	return model::TheElementOrderState ().creationOrder.has_value ();
}

}
