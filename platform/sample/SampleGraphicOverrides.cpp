// The built-in graphic override rules of renovation: one per renovation status, each colouring
// the surfaces of the elements of that status, in the combination "Renovation Colors".
#include "SampleParts.hpp"

#include "ACAPI/APIGraphicalOverrides.hpp"
#include "StandIn/DisplayFilters.hpp"

#include <string>

using namespace acstub;

namespace {

// A renovation status criterion: the built-in renovation property equal to the status's name.
std::string RenovationStatusCriterion (const char* status)
{
	// Only the status text varies. It goes into the Value element as it stands, so it must not
	// contain XML special characters such as "&" or "<". Wrapping the first literal in std::string
	// makes the following + join strings; two plain literals cannot be added.
	return std::string ("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><CriterionExpression Mv=\"2\" Sv=\"2\">"
						"<TextMatchType>1</TextMatchType><Size>1</Size><ClassGuid>C6EBD1BD-7702-46FF-8ED9-9CC37648A7C7</ClassGuid>"
						"<CompositeCriterion Mv=\"2\" Sv=\"1\"><LogicalOperator>1</LogicalOperator><CriteriaCount>1</CriteriaCount>"
						"<ClassGuid>58E4905F-AD57-45F5-8D26-0100000F60BF</ClassGuid><PropertyCriterion Mv=\"6\" Sv=\"0\"><VBEF::ConditionIO Mv=\"2\" Sv=\"0\">"
						"<PropertyDefinitionUserId Version=\"2\"><PrimaryId>0</PrimaryId><HasGuidId>true</HasGuidId>"
						"<Guid>3FC77583-1284-478B-BA80-9C81F0A091B1</Guid><HasNameId>false</HasNameId><Name/>"
						"<PropertyDefinitionGroupUserId Version=\"2\"><PrimaryId>0</PrimaryId><HasGuidId>true</HasGuidId>"
						"<Guid>21AFD5A3-5024-457F-BC50-1AC8B973BA81</Guid><HasNameId>false</HasNameId><Name/>"
						"</PropertyDefinitionGroupUserId></PropertyDefinitionUserId><CriteriaOperatorEnum>0</CriteriaOperatorEnum>"
						"<Variant Type=\"StringVariant\"><Status>Normal</Status><Value>") +
		   status + "</Value></Variant></VBEF::ConditionIO></PropertyCriterion></CompositeCriterion></CriterionExpression>";
}

// Uses one colour for both the surface and the fill background, each held as an RGB value instead
// of an attribute index. Components run from 0 to 1, so 0.6 three times is a mid grey. Members not
// assigned here stay value-initialized.
API_OverrideRuleStyle SurfaceColor (double red, double green, double blue)
{
	API_OverrideRuleStyle style {};
	style.surface = APIVariant<API_AttributeIndex, API_RGBColor> (API_RGBColor { red, green, blue });
	style.surfaceAppliesTo = { true, true };
	style.fillBackground = APIVariant<short, API_RGBColor> (API_RGBColor { red, green, blue });
	style.fillBackgroundAppliesTo = { true, true, false };
	return style;
}

// Returns the first combination whose name matches exactly, or APINULLGuid if there is none. One
// that cannot be read is skipped.
API_Guid FindCombination (const GS::UniString& name)
{
	GS::Array<API_Guid> combinations;
	ACAPI_GraphicalOverride_GetOverrideCombinationList (combinations);
	for (const API_Guid& guid : combinations) {
		// The guid is the input that selects the combination; the call fills in the name compared
		// next.
		API_OverrideCombination combination { guid, {} };
		if (ACAPI_GraphicalOverride_GetOverrideCombination (combination) == NoError && combination.name == name)
			return guid;
	}
	return APINULLGuid;
}

}

// The combination must already exist, since it is looked up and not created here.
void AddSampleGraphicOverrides ()
{
	const API_Guid group = AddGraphicOverrideRuleGroup ("Renovation");
	// The group comes first because each rule is added under its guid. Braced initializers are
	// evaluated from left to right, so the rules are created and listed in the order written.
	const std::vector<API_Guid> rules {
		AddGraphicOverrideRule (group, "Renovation - Existing", RenovationStatusCriterion ("Existing").c_str (), SurfaceColor (0.6, 0.6, 0.6), true),
		AddGraphicOverrideRule (group, "Renovation - To Be Demolished", RenovationStatusCriterion ("Demolished").c_str (), SurfaceColor (1.0, 0.8, 0.0), true),
		AddGraphicOverrideRule (group, "Renovation - New", RenovationStatusCriterion ("New").c_str (), SurfaceColor (1.0, 0.0, 0.0), true),
	};
	SetGraphicOverrideCombinationRules (FindCombination ("Renovation Colors"), rules, true);
}
