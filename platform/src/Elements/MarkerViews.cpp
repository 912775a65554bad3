/*
 * Keeps the single table of view marker hooks, whose entries stay null until installed.
 */
#include "Elements/MarkerViews.hpp"

namespace acstub::model {

namespace {

MarkerViewHooks& Hooks ()
{
	static MarkerViewHooks hooks;
	return hooks;
}

}

void SetMarkerViewHooks (const MarkerViewHooks& hooks)
{
	Hooks () = hooks;
}

const MarkerViewHooks& TheMarkerViewHooks ()
{
	return Hooks ();
}

}
