// The XML imports of the Classification Manager and the Property Manager, telling why a text was
// refused: the stand-in names the line and the element it could not read in *problem (emptied
// when the text was taken), where the plain calls answer only the code.
#pragma once

#include "ACAPI/APIClassifications.hpp"
#include "ACAPI/APIProperties.hpp"

GSErrCode ACAPI_Classification_Import (const GS::UniString& xml, API_ClassificationSystemNameConflictResolutionPolicy systemPolicy,
									   API_ClassificationItemNameConflictResolutionPolicy itemPolicy, GS::UniString* problem);
GSErrCode ACAPI_Property_Import (const GS::UniString& xml, API_PropertyDefinitionNameConflictResolutionPolicy policy, GS::UniString* problem);
