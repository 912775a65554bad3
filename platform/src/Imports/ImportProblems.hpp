// The XML imports of the Classification Manager and the Property Manager, telling why a text was
// refused: the line and the element that could not be read go into *problem (emptied when the text
// was taken) and into the report window, where Archicad's calls answer only the code. Internal to
// acplatform and its tests.
#pragma once

#include "ACAPI/APIClassifications.hpp"
#include "ACAPI/APIProperties.hpp"

GSErrCode ACAPI_Classification_Import (const GS::UniString& xml, API_ClassificationSystemNameConflictResolutionPolicy systemPolicy,
									   API_ClassificationItemNameConflictResolutionPolicy itemPolicy, GS::UniString* problem);
GSErrCode ACAPI_Property_Import (const GS::UniString& xml, API_PropertyDefinitionNameConflictResolutionPolicy policy, GS::UniString* problem);
