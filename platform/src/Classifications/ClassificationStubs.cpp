// Placeholders of the classification builders until the Classifications domain answers them.
#include "StandIn/Project.hpp"

namespace acstub {
API_Guid AddClassificationSystem (const ClassificationSystemSpec&) { return {}; }
API_Guid AddClassificationItem (const API_Guid&, const API_Guid&, const GS::UniString&, const GS::UniString&, const GS::UniString&, const API_Guid&) { return {}; }
bool ClassifyElement (const API_Guid&, const API_Guid&) { return false; }
bool ClassifyAttribute (const API_Guid&, const API_Guid&) { return false; }
bool ClassifyToolDefault (API_ElemType, const API_Guid&) { return false; }
}
