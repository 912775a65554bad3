/*
 * Turns a failed list read into one whole-command error that the caller can return as it stands,
 * and wraps created databases in the answer object under one key.
 */
#include "Commands/Navigator/DocumentItems.hpp"

#include "Framework/CommandBase.hpp"

#include "ACAPI/APIErrors.hpp"

bool GetItems (const GS::ObjectState& parameters, const char* field, ObjectItems& itemsOut, GS::ObjectState& errorOut)
{
	if (GetObjectItems (parameters, field, itemsOut))
		return true;
	errorOut = CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Missing required array field '%s'.", field));
	return false;
}

GS::ObjectState CreateDatabasesResponse (const GS::Array<GS::ObjectState>& items)
{
	GS::ObjectState answer;
	answer.Add ("databases", items);
	return answer;
}
