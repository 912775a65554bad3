// Graphic overrides: rules (a criterion and a style) in ordered rule groups, combinations of
// rules in priority order, and the combination applied in each model window.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/UniString.hpp"

struct API_OverrideCombination {
	API_Guid      guid;
	GS::UniString name;
};

struct API_OverrideRuleGroup {
	API_Guid      guid;
	GS::UniString name;
};

// The fill kinds a fill override applies to.
struct API_OverriddenFillType {
	bool cutFill;
	bool coverFill;
	bool draftingFill;
};

// The surfaces a surface or contour override applies to.
struct API_OverriddenSurfaceType {
	bool cutSurface;
	bool uncutSurface;
};

struct API_OverrideRuleStyle {
	APIOptional<API_AttributeIndex>                       lineType;
	APIOptional<short>                                    lineMarkerTextPen;
	APIOptional<API_AttributeIndex>                       fillType;
	API_OverriddenFillType                                fillTypeAppliesTo;
	APIOptional<short>                                    fillForegroundPen;
	API_OverriddenFillType                                fillForegroundPenAppliesTo;
	APIOptional<APIVariant<short, API_RGBColor>>          fillBackground;
	API_OverriddenFillType                                fillBackgroundAppliesTo;
	APIOptional<APIVariant<API_AttributeIndex, API_RGBColor>> surface;
	API_OverriddenSurfaceType                             surfaceAppliesTo;
	bool                                                  showSkinSeparators;
	bool                                                  overridePenColorAndThickness;
	API_OverriddenSurfaceType                             hiddenContours;
	bool                                                  overrideContours;
};

struct API_OverrideRule {
	API_Guid              guid;
	GS::UniString         name;
	GS::UniString         criterionXML;
	API_OverrideRuleStyle style;
};

// ---- combinations ----

// The combination applied in the current window; the null guid when it applies none.
// APIERR_BADDATABASE when the current window is no model window (a layout, a worksheet ...).
GSErrCode ACAPI_GraphicalOverride_GetActualOverrideCombination (API_Guid& combinationGuid);
// Applies the combination in the current window: APIERR_BADDATABASE outside model windows,
// APIERR_BADID for a guid that names no combination of the project.
GSErrCode ACAPI_GraphicalOverride_SetActualOverrideCombination (const API_Guid& combinationGuid);
GSErrCode ACAPI_GraphicalOverride_GetOverrideCombinationList (GS::Array<API_Guid>& combinationGuids);
// Fills the name of the combination whose guid is set, and its rules in order when a list is
// given; APIERR_BADID for a guid that names no combination.
GSErrCode ACAPI_GraphicalOverride_GetOverrideCombination (API_OverrideCombination& combination, GS::Array<API_Guid>* rules = nullptr);
// Makes a combination of the rules in their order and sets its guid in the record:
// APIERR_BADNAME for an empty name, APIERR_NAMEALREADYUSED for a taken one, APIERR_BADID for a
// guid that names no rule.
GSErrCode ACAPI_GraphicalOverride_CreateOverrideCombination (API_OverrideCombination& combination, const GS::Array<API_Guid>& rules);
// Renames the combination, and replaces its rules when a list is given (none: they stay); the
// refusals of the creation, and APIERR_NOACCESSRIGHT for the built-in combination.
GSErrCode ACAPI_GraphicalOverride_ChangeOverrideCombination (const API_OverrideCombination& combination, const GS::Array<API_Guid>* rules = nullptr);
// APIERR_BADID for no combination, APIERR_NOACCESSRIGHT for the built-in one; its rules stay.
GSErrCode ACAPI_GraphicalOverride_DeleteOverrideCombination (const API_Guid& combinationGuid);

// ---- rules and rule groups ----

// Every rule of the project, group by group in the groups' order.
GSErrCode ACAPI_GraphicalOverride_GetOverrideRuleList (GS::Array<API_Guid>& ruleGuids);
GSErrCode ACAPI_GraphicalOverride_GetOverrideRuleGroupList (GS::Array<API_Guid>& groupGuids);
// Fills the name of the group whose guid is set, and its rules in order when a list is given.
GSErrCode ACAPI_GraphicalOverride_GetOverrideRuleGroup (API_OverrideRuleGroup& group, GS::Array<API_Guid>* rules = nullptr);
// Fills the whole record of the rule whose guid is set.
GSErrCode ACAPI_GraphicalOverride_GetOverrideRuleById (API_OverrideRule& rule);
// Fills the whole record of the rule of the record's name in the group; APIERR_BADNAME when the
// group holds no rule of that name.
GSErrCode ACAPI_GraphicalOverride_GetOverrideRuleByName (API_OverrideRule& rule, const API_Guid& groupGuid);
// Stores the rule last in the group and sets its guid in the record: APIERR_BADNAME for an empty
// name, APIERR_NAMEALREADYUSED for a name another rule has. An empty criterion becomes the default
// of new rules (every model element).
GSErrCode ACAPI_GraphicalOverride_CreateOverrideRule (API_OverrideRule& rule, const API_Guid& groupGuid);
// Replaces the name, criterion and style of the rule of the record's guid; the refusals of the
// creation, and APIERR_NOACCESSRIGHT for a built-in rule.
GSErrCode ACAPI_GraphicalOverride_ChangeOverrideRule (const API_OverrideRule& rule);
// Deletes the rule and takes it out of every combination; APIERR_NOACCESSRIGHT for a built-in one.
GSErrCode ACAPI_GraphicalOverride_DeleteOverrideRule (const API_Guid& ruleGuid);
// Adds an empty group last and sets its guid: APIERR_BADNAME for an empty name,
// APIERR_NAMEALREADYUSED for a taken one.
GSErrCode ACAPI_GraphicalOverride_CreateOverrideRuleGroup (API_OverrideRuleGroup& group);
// Renames the group of the record's guid, with the creation's refusals.
GSErrCode ACAPI_GraphicalOverride_ChangeOverrideRuleGroup (const API_OverrideRuleGroup& group);
// Deletes the group with the rules still in it (taken out of the combinations too);
// APIERR_NOACCESSRIGHT when it holds a built-in rule.
GSErrCode ACAPI_GraphicalOverride_DeleteOverrideRuleGroup (const API_Guid& groupGuid);
// Moves the rule into the group, in front of the rule before (null or absent: last);
// APIERR_NOACCESSRIGHT for a built-in rule, APIERR_BADID for a before rule the group does not hold.
GSErrCode ACAPI_GraphicalOverride_MoveOverrideRule (const API_Guid& ruleGuid, const API_Guid& groupGuid, const API_Guid* beforeRuleGuid = nullptr);
// The group's rules in a new order: APIERR_BADPARS unless it is the complete list of them.
GSErrCode ACAPI_GraphicalOverride_SetOverrideRuleOrder (const API_Guid& groupGuid, const GS::Array<API_Guid>& ruleGuids);
// The groups in a new order: APIERR_BADPARS unless it is the complete list of them.
GSErrCode ACAPI_GraphicalOverride_SetOverrideRuleGroupOrder (const GS::Array<API_Guid>& groupGuids);

// ---- the override style of elements ----

// What the current window's combination forces on an element, member by member: an unset optional
// keeps the element's own setting. The fill members come from a rule's fill settings for the fill
// kinds it applies them to, the surfaces from its surface for the surfaces it applies it to.
struct API_OverrideStyle {
	APIOptional<API_AttributeIndex>                           lineType;
	APIOptional<short>                                        lineMarkerTextPen;
	bool                                                      overrideLinePenThickness;
	APIOptional<API_AttributeIndex>                           cutFillType;
	APIOptional<short>                                        cutFillForegroundPen;
	APIOptional<APIVariant<short, API_RGBColor>>              cutFillBackgroundPen;
	bool                                                      overrideCutFillForegroundThickness;
	APIOptional<API_AttributeIndex>                           coverFillType;
	APIOptional<short>                                        coverFillForegroundPen;
	APIOptional<APIVariant<short, API_RGBColor>>              coverFillBackgroundPen;
	bool                                                      overrideCoverFillForegroundThickness;
	APIOptional<API_AttributeIndex>                           draftFillType;
	APIOptional<short>                                        draftFillForegroundPen;
	APIOptional<APIVariant<short, API_RGBColor>>              draftFillBackgroundPen;
	bool                                                      overrideDraftFillForegroundThickness;
	APIOptional<APIVariant<API_AttributeIndex, API_RGBColor>> cutSurface;
	APIOptional<APIVariant<API_AttributeIndex, API_RGBColor>> uncutSurface;
	bool                                                      showSkinSeparators;
	bool                                                      hideCutContours;
	bool                                                      hideUncutContours;
};

// The style the element is drawn with in the current window: the rules of the window's combination
// in priority order, each applied to the element when its criterion holds; the first rule to set a
// member decides it. APIERR_BADID for no such element, APIERR_BADDATABASE outside model windows,
// APIERR_GENERAL for an element the current window does not show.
GSErrCode ACAPI_Element_GetActualOverrideStyle (const API_Guid& elementGuid, API_OverrideStyle& style);
