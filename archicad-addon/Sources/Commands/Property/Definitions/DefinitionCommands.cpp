// Which property definitions apply to what: the definitions of attributes, the availability of
// properties in tool defaults, and the four commands the Archicad API of both builds cannot serve.
#include "Commands/Property/Definitions/DefinitionsCommands.hpp"

#include "Commands/Property/Common/PropertyItems.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/ElementTypes.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIProperties.hpp"

namespace {
namespace DefinitionCommands {

// Exact comparison; any other text selects the user defined definitions.
API_PropertyDefinitionFilter DefinitionFilterFromName (const GS::UniString& name)
{
	if (name == "FundamentalBuiltIn")
		return API_PropertyDefinitionFilter_FundamentalBuiltIn;
	if (name == "All")
		return API_PropertyDefinitionFilter_All;
	return API_PropertyDefinitionFilter_UserDefined;
}

// Answers for one attribute. A failure becomes an error entry in that attribute's place, so the
// other attributes are still answered.
GS::ObjectState DefinitionsOfAttribute (const GS::ObjectState& item, API_PropertyDefinitionFilter filter)
{
	const GS::ObjectState* attributeId = item.GetObject ("attributeId");
	if (attributeId == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "attributeId is missing");
	const API_Attr_Head header = GetAttributeHeadFromGuid (GetGuidFromObjectState (*attributeId));
	// An attribute that cannot be found shows as the zombie type in the header. This must be
	// tested before the header is passed to Archicad below.
	if (header.typeID == API_ZombieAttrID)
		return CreateErrorResponse (APIERR_BADID, "Attribute not found");
	GS::Array<API_PropertyDefinition> definitions;
	if (const GSErrCode err = ACAPI_Attribute_GetPropertyDefinitions (header, filter, definitions); err != NoError)
		return CreateErrorResponse (err, "Failed to get the property definitions of the attribute");
	GS::ObjectState entry;
	// The list is added before the loop, so an attribute without matching definitions still has
	// the propertyIds field, with nothing in it.
	const auto add = entry.AddList<GS::ObjectState> ("propertyIds");
	for (const API_PropertyDefinition& definition : definitions)
		add (CreateIdObjectState ("propertyId", definition.guid));
	return entry;
}

// Looks the property up first, so an unknown guid gives an error entry and is not reported as
// merely unavailable.
GS::ObjectState AvailabilityInDefault (const GS::ObjectState& item, const API_ElemType& type)
{
	const GS::ObjectState* propertyId = item.GetObject ("propertyId");
	if (propertyId == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "The 'propertyId' field is missing");
	API_PropertyDefinition definition;
	definition.guid = GetGuidFromObjectState (*propertyId);
	// The null guid names nothing: Archicad is not asked.
	if (definition.guid == APINULLGuid || ACAPI_Property_GetPropertyDefinition (definition) != NoError)
		return CreateErrorResponse (APIERR_BADPROPERTY, "Property not found or invalid");
	GS::ObjectState entry;
	// Availability and visibility are two separate questions to Archicad, asked about the same
	// tool default and property, and neither answer is derived from the other.
	entry.Add ("available", ACAPI_Element_IsPropertyDefinitionAvailableDefault (type, definition.guid));
	entry.Add ("visible", ACAPI_Element_IsPropertyDefinitionVisibleDefault (type, definition.guid));
	return entry;
}

// Shared by the four commands that cannot run here: a failed execution result with the not
// supported code and a message telling the user which versions have the command.
GS::ObjectState NotInThisArchicad (const char* message)
{
	return CreateFailedExecutionResult (APIERR_NOTSUPPORTED, message);
}

}
}

GS::ObjectState GetPropertyDefinitionsOfAttributesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	using namespace DefinitionCommands;
	// Get leaves the text alone when the field is absent, so a call without a filter lists the
	// user defined definitions.
	GS::UniString filterName ("UserDefined");
	parameters.Get ("filter", filterName);
	const API_PropertyDefinitionFilter filter = DefinitionFilterFromName (filterName);

	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("propertyDefinitionsOfAttributes");
	// Each item adds exactly one entry, in request order, so callers can match answers to
	// attributes by position even when some are errors.
	for (const GS::ObjectState& item : GetPropertyCommandItems (parameters, "attributeIds"))
		add (DefinitionsOfAttribute (item, filter));
	return response;
}

GS::ObjectState GetPropertyAvailabilityOfDefaultsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	using namespace DefinitionCommands;
	GS::UniString typeName;
	parameters.Get ("elementType", typeName);
	const API_ElemTypeID typeID = GetElementTypeFromNonLocalizedName (typeName);
	// A bad element type fails the whole command before any property is read, because all items
	// are asked about this one type. Errors of single properties, by contrast, stay inside the
	// list.
	if (typeID == API_ZombieElemID)
		return CreateErrorResponse (APIERR_BADPARS, "Invalid elementType '" + typeName + "'.");
	// The native tool default: variation 0, no classification.
	const API_ElemType type (typeID, 0);

	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("propertyAvailabilities");
	// As with the attributes, each requested property gets one entry at its own position, either
	// the two flags or an error.
	for (const GS::ObjectState& item : GetPropertyCommandItems (parameters, "properties"))
		add (AvailabilityInDefault (item, type));
	return response;
}

// The parameters are not read and the project is not touched. The answer is one failure for the
// whole command, whatever items were sent, and the same holds for the three commands below.
GS::ObjectState AddPropertyToAttributesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	return DefinitionCommands::NotInThisArchicad ("This command is available only in Archicad 25, 26 and 27. The Archicad API of later versions has no function to add a property to attributes directly.");
}

GS::ObjectState RemovePropertyFromAttributesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	return DefinitionCommands::NotInThisArchicad ("This command is available only in Archicad 25, 26 and 27. The Archicad API of later versions has no function to remove a property from attributes directly.");
}

GS::ObjectState MakePropertyAvailableForElementsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	return DefinitionCommands::NotInThisArchicad ("This command is available only in Archicad 27.");
}

GS::ObjectState MakePropertyUnavailableForElementsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	return DefinitionCommands::NotInThisArchicad ("This command is available only in Archicad 27.");
}
