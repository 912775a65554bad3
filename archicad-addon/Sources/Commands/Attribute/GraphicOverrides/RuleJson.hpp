// The JSON form of a graphic override rule: the rule object the Get commands answer, and the style
// and criterion that Create and Modify items give.
#pragma once

#include "ACAPI/APIGraphicalOverrides.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

// {"graphicOverrideRuleId", "name", "criterionXML", "style"}, and "ruleGroupName" when given.
GS::ObjectState CreateRuleObjectState (const API_OverrideRule& rule, const GS::Optional<GS::UniString>& ruleGroupName = GS::NoValue);
// Clears the style, then fills it from the style object: 0, or 0x81060068 with the message set
// (the style is then not to be stored).
GSErrCode GetStyleFromObjectState (const GS::ObjectState& object, API_OverrideRuleStyle& style, GS::UniString& message);
// The item's "criterion" tree (converted) or "criterionXML" text (as given) into xml: 0, or
// 0x81060068 with the message set. With neither key xml keeps what the caller put in it.
GSErrCode GetCriterionXMLFromObjectState (const GS::ObjectState& item, GS::UniString& xml, GS::UniString& message);
