#include "Converters/FieldRanges.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Framework/CommandBase.hpp"

GS::ObjectState CreateOutOfRangeError (const char* field)
{
	return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("The value of '%s' is out of range.", field));
}
