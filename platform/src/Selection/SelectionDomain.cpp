// The selection and orders domain: a project that is opened (or started afresh) has nothing
// selected or highlighted, no moved elements and no open creation order table.
#include "Core/DomainHooks.hpp"
#include "Selection/ElementOrders.hpp"
#include "Selection/SelectionState.hpp"

namespace acstub::model {

namespace {

void ResetSelectionAndOrders (Session&, ResetDepth)
{
	ResetSelectionState ();
	ResetElementOrderState ();
}

const DomainRegistration SelectionDomain ({ "selection", 500, nullptr, ResetSelectionAndOrders, nullptr, nullptr, nullptr });

}

}
