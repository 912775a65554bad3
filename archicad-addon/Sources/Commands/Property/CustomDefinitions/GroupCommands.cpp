// The project's own property groups: created, deleted and renamed, all items of a call in one
// undoable step titled with the command's name.
#include "Commands/Property/CustomDefinitions/CustomDefinitionsCommands.hpp"

#include "Commands/Property/CustomDefinitions/DefinitionForms.hpp"

#include "ACAPI/APIErrors.hpp"

namespace {

// The items of the list field; a missing list reads as an empty one.
ObjectItems GroupItemsOf (const GS::ObjectState& parameters, const char* field)
{
	return GetLeadingObjectItems (parameters, field);
}

// Failures come back as an error entry instead of stopping the step, so each group in the call
// succeeds or fails alone.
GS::ObjectState CreateOneGroup (const GS::ObjectState& item)
{
	const GS::ObjectState* given = item.GetObject ("propertyGroup");
	if (given == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "propertyGroup is missing");
	API_PropertyGroup group;
	group.groupType = API_PropertyCustomGroupType;
	// The guid goes in as null and is read back after the creation call to answer with the new
	// group's id.
	group.guid = APINULLGuid;
	if (!given->Get ("name", group.name) || group.name.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "name is missing or empty");
	// The description is optional, so the result of Get is not checked.
	given->Get ("description", group.description);
	if (const GSErrCode err = ACAPI_Property_CreatePropertyGroup (group); err != NoError)
		return CreateErrorResponse (err, "failed to create the property group");
	return CreateIdObjectState ("propertyGroupId", group.guid);
}

// The group's kind is not examined here, unlike in UpdateOneGroup; a refusal by Archicad reaches
// the caller with its own error code.
GS::ObjectState DeleteOneGroup (const GS::ObjectState& item)
{
	const GS::ObjectState* groupId = item.GetObject ("propertyGroupId");
	if (groupId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "propertyGroupId is missing");
	if (const GSErrCode err = ACAPI_Property_DeletePropertyGroup (GetGuidFromObjectState (*groupId)); err != NoError)
		return CreateFailedExecutionResult (err, "failed to delete property group");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState UpdateOneGroup (const GS::ObjectState& item)
{
	const GS::ObjectState* groupId = item.GetObject ("propertyGroupId");
	if (groupId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "propertyGroupId is missing");
	API_PropertyGroup group;
	group.groupType = API_PropertyCustomGroupType;
	group.guid = GetGuidFromObjectState (*groupId);
	// Loads the group's current state by guid, so that fields the item leaves out keep their
	// values when the whole group is written back. Any failure here is answered as a bad id.
	if (ACAPI_Property_GetPropertyGroup (group) != NoError)
		return CreateFailedExecutionResult (APIERR_BADID, "property group not found");
	// Tested after the load, because the type assigned above is only a starting value.
	if (group.groupType != API_PropertyCustomGroupType)
		return CreateFailedExecutionResult (APIERR_BADPARS, "built-in property groups cannot be changed");
	// Each field is replaced only if the item gives it: an item with just a description keeps the
	// old name.
	item.Get ("name", group.name);
	item.Get ("description", group.description);
	if (const GSErrCode err = ACAPI_Property_ChangePropertyGroup (group); err != NoError)
		return CreateFailedExecutionResult (err, DescribeDefinitionChangeError (err));
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState CreatePropertyGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// Creation has its own runner because the answer lists new ids; deleting and updating answer
	// with execution results through RunItemsInUndoableStep.
	return AnswerCreationsOfUndoableStep ("CreatePropertyGroups", "propertyGroupIds", GroupItemsOf (parameters, "propertyGroups"), CreateOneGroup);
}

GS::ObjectState DeletePropertyGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	return RunItemsInUndoableStep ("DeletePropertyGroups", GroupItemsOf (parameters, "propertyGroupIds"), DeleteOneGroup);
}

GS::ObjectState UpdatePropertyGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	return RunItemsInUndoableStep ("UpdatePropertyGroups", GroupItemsOf (parameters, "propertyGroups"), UpdateOneGroup);
}
