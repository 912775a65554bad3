// The class ids of the analytical type-150 elements.
#include "ACAPI/APIAnalytical.hpp"

// Gives each kind of analytical element its class id, parsed from text; records and external
// elements are matched by comparing these ids, so they must stay distinct.
const API_Guid API_AnalyticalSupportID = APIGuidFromString ("A7E1C2D0-5B3F-4E8A-9C10-2F6D8E4A0001");
const API_Guid API_AnalyticalLinkID = APIGuidFromString ("A7E1C2D0-5B3F-4E8A-9C10-2F6D8E4A0002");
const API_Guid API_AnalyticalPointLoadID = APIGuidFromString ("A7E1C2D0-5B3F-4E8A-9C10-2F6D8E4A0003");
const API_Guid API_AnalyticalEdgeLoadID = APIGuidFromString ("A7E1C2D0-5B3F-4E8A-9C10-2F6D8E4A0004");
const API_Guid API_AnalyticalSurfaceLoadID = APIGuidFromString ("A7E1C2D0-5B3F-4E8A-9C10-2F6D8E4A0005");
