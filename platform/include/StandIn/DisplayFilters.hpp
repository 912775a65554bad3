// Building a project's display filters in code (the sample, tests): graphic override combinations
// and renovation filters, added last to their lists. The add-on never includes this.
#pragma once

#include "ACAPI/APIGraphicalOverrides.hpp"
#include "ACAPI/APIGuid.hpp"
#include "GSRoot/UniString.hpp"

#include <vector>

namespace acstub {

// applied: the combination every model window applies unless it was given another.
API_Guid AddGraphicOverrideCombination (const GS::UniString& name, bool applied);
// Graphic override rules: a group added last, and a rule added last to a group (an empty
// criterion: every model element). Built-in rules and combinations are Archicad's own, which
// neither change nor go.
API_Guid AddGraphicOverrideRuleGroup (const GS::UniString& name);
API_Guid AddGraphicOverrideRule (const API_Guid& group, const GS::UniString& name, const GS::UniString& criterionXML,
								 const API_OverrideRuleStyle& style, bool builtIn);
// Applies the combination in the current window as the user does in the view settings:
// APIERR_BADDATABASE outside model windows, APIERR_BADID for no combination of the project.
GSErrCode ApplyOverrideCombinationAsUser (const API_Guid& combinationGuid);
// Gives the combination its rules in priority order, and makes it built-in when asked.
void SetGraphicOverrideCombinationRules (const API_Guid& combination, const std::vector<API_Guid>& rules, bool builtIn);
// How a renovation filter shows the elements of one renovation status.
enum class RenovationDisplay { Show, Override, Hide };
// A renovation filter's options: per status, shown, shown overridden or hidden.
struct RenovationFilterOptions {
	RenovationDisplay existing = RenovationDisplay::Show;
	RenovationDisplay demolished = RenovationDisplay::Show;
	RenovationDisplay newConstruction = RenovationDisplay::Show;

	bool operator== (const RenovationFilterOptions&) const = default;
};
// The options Archicad gives its own filters: "Existing Plan" hides New, "Demolition Plan"
// overrides To Be Demolished and hides New, "New Construction" hides To Be Demolished; any other
// name ("Planned Status" too) shows every status.
RenovationFilterOptions DefaultRenovationFilterOptions (const GS::UniString& name);
// active: the filter every model window uses unless it was given another; the project's first
// filter is the default until another one is made active. Without options, those Archicad gives
// a filter of that name.
API_Guid AddRenovationFilter (const GS::UniString& name, bool active);
API_Guid AddRenovationFilter (const GS::UniString& name, bool active, const RenovationFilterOptions& options);

}
