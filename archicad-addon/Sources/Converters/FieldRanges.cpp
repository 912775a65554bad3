/*
 * Builds the refusal for a number its field cannot hold, wrapping the OutOfRangeMessage text in an
 * APIERR_BADPARS response.
 */
#include "Converters/FieldRanges.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Framework/CommandBase.hpp"

GS::UniString OutOfRangeMessage (const char* field)
{
	return GS::UniString::Printf ("The value of '%s' is out of range.", field);
}

GS::ObjectState CreateOutOfRangeError (const char* field)
{
	return CreateErrorResponse (APIERR_BADPARS, OutOfRangeMessage (field));
}
