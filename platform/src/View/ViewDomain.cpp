// The view domain: a project that is opened (or started afresh) has its windows at their default
// size and zoom, unrotated and without zoom history, no feedback drawn and nothing the user is
// about to click.
#include "Core/DomainHooks.hpp"
#include "View/ViewState.hpp"

#include <cmath>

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

bool ShowsArea (const API_Box& box)
{
	return std::isfinite (box.xMin) && std::isfinite (box.yMin) && std::isfinite (box.xMax) && std::isfinite (box.yMax) &&
		   box.xMin < box.xMax && box.yMin < box.yMax;
}

// Every zoom a window shows or can step back to has an area, and Zoom Back reaches only so far.
void CheckViewState (const ProjectState&, std::vector<std::string>& broken)
{
	const ViewState& state = TheViewState ();
	for (const auto& [key, window] : state.windows)
		if (!ShowsArea (window.zoom))
			broken.push_back ("view: the window " + key + " shows a zoom without area");
	for (const auto& [key, zoom] : state.zooms) {
		if (!std::isfinite (zoom.rotation))
			broken.push_back ("view: the window " + key + " has no finite rotation");
		if (zoom.history.size () > ZoomHistoryDepth)
			broken.push_back ("view: the zoom history of the window " + key + " is deeper than Zoom Back reaches");
		for (const ZoomRecord& earlier : zoom.history)
			if (!ShowsArea (earlier.box) || !std::isfinite (earlier.rotation))
				broken.push_back ("view: the zoom history of the window " + key + " holds a zoom without area");
	}
}

const DomainRegistration ViewDomain ({ "view", 510, nullptr, ResetViewState, nullptr, nullptr, nullptr, nullptr, CheckViewState });

}

}
