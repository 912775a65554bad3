// The 'Filter and Cut Elements in 3D' settings of the 3D window: which stories and which element
// types the 3D window shows. One record per project, changed inside undoable steps.
#pragma once

#include "ACAPI/APIElementTypes.hpp"
#include "GSRoot/Definitions.hpp"

#include <map>

enum API_3DFilterModeID : Int32 {
	API_3DFilterByRules           = 0,
	API_3DFilterBySelection       = 1,
	API_3DFilterByMarqueeAndRules = 2
};

// A value-initialised record is the "zeroed" one (an empty type map).
struct API_3DFilterAndCutSettings {
	bool               allStories;			// if false, firstStory3D to lastStory3D
	bool               trimToStoryRange;
	short              firstStory3D;
	short              lastStory3D;
	API_3DFilterModeID filterMode;
	// Whether each element type is shown, ordered by type; a type without an entry is shown.
	std::map<API_ElemTypeID, bool> elemTypeFilter;
};

// The project's record; a new project shows every model element type (each with an entry, in type
// order). APIERR_BADPARS for a null record, APIERR_NOPLAN without a project.
GSErrCode ACAPI_View_Get3DImageSets (API_3DFilterAndCutSettings* settings);
// Stores the whole record (APIERR_NEEDSUNDOSCOPE outside an undoable step); rebuild (null: false)
// drops the partial conversion data, so the next 3D rebuild is a full one. APIERR_BADPARS for a
// filter mode outside the three; entries of types that the 3D window never shows are dropped.
GSErrCode ACAPI_View_Change3DImageSets (API_3DFilterAndCutSettings* settings, bool* rebuild);
