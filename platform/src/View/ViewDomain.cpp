// The view domain: a project that is opened (or started afresh) has its windows at their default
// size and zoom, no feedback drawn and nothing the user is about to click.
#include "Core/DomainHooks.hpp"
#include "View/ViewState.hpp"

namespace acstub::model {

ViewState& TheViewState ()
{
	static ViewState state;
	return state;
}

ViewWindowRecord DefaultViewWindow ()
{
	return { 1000, 700, { -10.0, -10.0, 40.0, 25.0 } };
}

namespace {

void ResetViewState (Session& session, ResetDepth)
{
	Lock lock (session.mutex);
	TheViewState () = ViewState {};
}

const DomainRegistration ViewDomain ({ "view", 510, nullptr, ResetViewState, nullptr, nullptr, nullptr, nullptr });

}

}
