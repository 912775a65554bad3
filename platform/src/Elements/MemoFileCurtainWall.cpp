// The memo's a curtain wall segment's grid mesh and a panel's grid ids in the project file.
#include "Elements/MemoFile.hpp"

namespace acstub::model {

void CurtainWallPartsToJson (const ElementMemoData&, Json&)
{
}

bool CurtainWallPartFromJson (const std::string&, const Json&, ElementMemoData&, const std::string&)
{
	return false;
}

}
