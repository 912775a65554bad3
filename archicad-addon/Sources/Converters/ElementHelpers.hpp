// Element look-ups and changes the commands share: section owners, anchors, attribute heads, headers, hotlink placements, Element IDs.
#pragma once

#include "ACAPI/APIAttributes.hpp"
#include "Converters/CharFields.hpp"
#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APIValueTypes.hpp"

namespace GS { class ObjectState; class String; class UniString; }

// The element a section element shows; any other guid is answered unchanged.
API_Guid GetParentElemOfSectElem (const API_Guid& guid);

// An anchor name as its anchor id, "Center" for a name that is none.
short ParseAnchorPointString (const GS::UniString& anchorName);

// Type 0 and index -1 when no attribute has the guid.
API_Attr_Head GetAttributeHeadFromGuid (const API_Guid& guid);

bool LoadElementHeaderByGuid (const API_Guid& guid, API_Elem_Head& header);
bool DoesElementExist (const API_Guid& guid, API_ElemTypeID typeID);

// A hotlink instance's placement: rotation by the angle (radians) after a mirror that negates x.
API_Tranmat CreateHotlinkTransformation (const API_Coord3D& origin, double angle, bool mirrored);
void        DecomposeHotlinkTransformation (const API_Tranmat& transformation, API_Coord3D& origin, double& angle, bool& mirrored);

// Sets the element's ID text; answers Archicad's code.
GSErrCode ChangeElementId (const API_Guid& guid, const GS::UniString& id);
