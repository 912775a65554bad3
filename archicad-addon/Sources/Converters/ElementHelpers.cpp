// Element look-ups and changes the commands share: section owners, anchors, attribute heads, headers, hotlink placements, Element IDs.
#include "Converters/ElementHelpers.hpp"
#include "Converters/MemoHandles.hpp"

#include "Converters/EnumerationNames.hpp"
#include "ACAPI/APIElements.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/UniString.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Row-major 3 by 4: element (row, column), both counted from 0.
constexpr int At (int row, int column)
{
	// The fourth column holds the offset: At (1, 3) is 7, the y offset.
	return row * 4 + column;
}

}

API_Guid GetParentElemOfSectElem (const API_Guid& guid)
{
	// Each failed look-up answers the guid passed in, so a caller cannot tell a failure from an
	// element that is no section element.
	API_Elem_Head header {};
	if (!LoadElementHeaderByGuid (guid, header) || header.type.typeID != API_SectElemID)
		return guid;

	API_Element element {};
	element.header = header;
	if (ACAPI_Element_Get (&element) != NoError)
		return guid;
	return element.sectElem.parentGuid;
}

short ParseAnchorPointString (const GS::UniString& anchorName)
{
	return static_cast<short> (AnchorIdFromString (anchorName, APIAnc_MM));
}

API_Attr_Head GetAttributeHeadFromGuid (const API_Guid& guid)
{
	API_Attr_Head head {};
	head.guid = guid;
	// The head is marked by hand after a failed search; its guid is not reset here.
	if (ACAPI_Attribute_Search (&head) != NoError) {
		head.typeID = API_ZombieAttrID;
		head.index = API_AttributeIndex (-1);
	}
	return head;
}

bool LoadElementHeaderByGuid (const API_Guid& guid, API_Elem_Head& header)
{
	// Earlier content of the caller's header is lost, even when the call fails.
	header = {};
	header.guid = guid;
	return ACAPI_Element_GetHeader (&header) == NoError;
}

bool DoesElementExist (const API_Guid& guid, API_ElemTypeID typeID)
{
	API_Elem_Head header {};
	return LoadElementHeaderByGuid (guid, header) && header.type.typeID == typeID;
}

API_Tranmat CreateHotlinkTransformation (const API_Coord3D& origin, double angle, bool mirrored)
{
	const double mirror = mirrored ? -1.0 : 1.0;
	const double c = std::cos (angle);
	const double s = std::sin (angle);

	API_Tranmat transformation {};
	// The mirror factor touches the first column only, so x is negated before the rotation.
	// Mirrored at 90 degrees, (1, 0) goes to (0, -1).
	transformation.tmx[At (0, 0)] = mirror * c;
	transformation.tmx[At (0, 1)] = -s;
	transformation.tmx[At (0, 3)] = origin.x;
	transformation.tmx[At (1, 0)] = mirror * s;
	transformation.tmx[At (1, 1)] = c;
	transformation.tmx[At (1, 3)] = origin.y;
	transformation.tmx[At (2, 2)] = 1.0;
	transformation.tmx[At (2, 3)] = origin.z;
	return transformation;
}

void DecomposeHotlinkTransformation (const API_Tranmat& transformation, API_Coord3D& origin, double& angle, bool& mirrored)
{
	const double* m = transformation.tmx;
	origin = { m[At (0, 3)], m[At (1, 3)], m[At (2, 3)] };
	// The second column is (-sin, cos) with or without a mirror, so it alone gives the angle. The
	// result lies between -pi and pi: 270 degrees comes back as -90.
	angle = std::atan2 (-m[At (0, 1)], m[At (1, 1)]);
	// The determinant of the upper left 2 by 2 part is 1 for a plain rotation and -1 for a
	// mirrored one.
	mirrored = m[At (0, 0)] * m[At (1, 1)] - m[At (0, 1)] * m[At (1, 0)] < 0.0;
}

GSErrCode ChangeElementId (const API_Guid& guid, const GS::UniString& id)
{
	API_ElementMemo memo {};
	const ElementMemoGuard disposer (memo);
	memo.elemInfoString = new GS::UniString (id);
	// The mask names the info string alone, the one memo part filled in here.
	return ACAPI_Element_ChangeMemo (guid, APIMemoMask_ElemInfoString, &memo);
}
