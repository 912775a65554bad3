// Small pieces of project commands that run later than the command reads its input: restorers
// that a scope guard runs when the command leaves, and the bodies of undoable steps.
//
// Every function object holds references to the command's own variables, which must outlive it.
#pragma once

#include "ACAPI/APIDatabases.hpp"
#include "ACAPI/APIProjectSettings.hpp"

#include <functional>

// Runs the function once when the scope ends, whatever way it ends.
class ScopeExitGuard {
public:
	explicit ScopeExitGuard (std::function<void ()> onExit) : onExit (std::move (onExit)) {}
	~ScopeExitGuard ()
	{
		if (onExit)
			onExit ();
	}

	ScopeExitGuard (const ScopeExitGuard&) = delete;
	ScopeExitGuard& operator= (const ScopeExitGuard&) = delete;

private:
	std::function<void ()> onExit;
};

// When moved is set at the end, makes the story of the given index active again.
std::function<void ()> ActiveStoryRestorer (const bool& moved, const short& storyIndex);

// When switched is set at the end, makes the given window current again.
std::function<void ()> WindowRestorer (const bool& switched, const API_WindowInfo& previousWindow);

// What SetGeoLocation asks to change.
struct GeoLocationChange {
	bool            lockGiven = false;
	bool            locked = false;
	bool            locationChanged = false;
	API_GeoLocation location;
	bool            visibilityGiven = false;
	bool            visible = false;
};

// Unlocks first and locks last, so a locked survey point can be moved; on failure fills message
// and answers Archicad's code.
std::function<GSErrCode ()> GeoLocationStep (const GeoLocationChange& change, GS::UniString& message);
std::function<GSErrCode ()> ProjectNotesStep (const API_ProjectNoteInfo& notes);
std::function<GSErrCode ()> Last3DDefaultLevelsStep (const GS::Array<API_ElemTypeID>& types, const GS::Array<double>& levels);

// Sets the last 3D default level of each type (its plain variation), in one call.
GSErrCode ORVAK_ProjectSetting_SetLast3DDefLevels (const GS::Array<API_ElemTypeID>& types, const GS::Array<double>& levels);
