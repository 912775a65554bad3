// The explanations of refused attribute classification changes; see the header.
#include "Commands/Classification/Attributes/AttributeClassificationErrors.hpp"

#include "ACAPI/APIErrors.hpp"

// A matched code returns at once with its explanation joined to the message by a colon, so
// "Failed" with APIERR_BADID becomes "Failed: classification item not found". A code outside the
// four cases, NoError included, hands the message back as it came.
GS::UniString DescribeAttributeClassificationError (GSErrCode code, const GS::UniString& message)
{
	switch (code) {
		case APIERR_BADID:
			return message + ": classification item not found";
		case APIERR_BADPARS:
			return message + ": the attribute does not have the classification item";
		case APIERR_CLASSIFICATIONNOTAVAILABLE:
			return message + ": the classification item is not available for the attribute";
		case APIERR_NOTEDITABLE:
			return message + ": the attribute cannot be modified (e.g. it comes from a hotlink) or you have no right to classify attributes in the teamwork project";
		default:
			return message;
	}
}
