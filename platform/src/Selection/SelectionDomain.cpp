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

void DescribeSelection (const Session&, Json& state)
{
	const SelectionState& selection = TheSelectionState ();
	Json& selected = state["selection"] = Json::array ();
	for (const API_Guid& guid : selection.selection)
		selected.push_back (GuidText (guid));
	Json& highlight = state["highlight"] = nullptr;
	if (selection.highlight.has_value ()) {
		highlight = Json::array ();
		for (const auto& [guid, color] : selection.highlight->elements)
			highlight.push_back ({ GuidText (guid), color.f_red, color.f_green, color.f_blue, color.f_alpha });
	}
}

const DomainRegistration SelectionDomain ({ "selection", 500, nullptr, ResetSelectionAndOrders, nullptr, nullptr, nullptr,
											DescribeSelection });

}

}
