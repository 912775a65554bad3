// The tool defaults and favorites of the project as the Defaults domain keeps them. Internal to
// acplatform.
#pragma once

#include "Core/FileValues.hpp"

#include "ACAPI/APIDefaults.hpp"

#include <optional>

namespace acstub::model {

// A subelement as the project keeps it (a window's or door's marker).
struct SubElementData {
	UInt64          subType = APISubElement_MainMarker;
	API_Element     element {};
	ElementMemoData memo;
};

struct ToolDefaultData {
	API_Element                   element {};	// header: type, layer, draw index; floorInd unused
	ElementMemoData               memo;
	std::optional<SubElementData> marker;		// windows and doors
	std::vector<ClassificationChoice> classificationItems;	// one item per system
	std::vector<API_Property>     properties;
};

struct FavoriteData {
	GS::UniString                                 name;
	API_Element                                   element {};
	ElementMemoData                               memo;
	std::optional<SubElementData>                 marker;
	std::vector<GS::Pair<API_Guid, API_Guid>>     classifications;	// (system, item)
	std::vector<CategoryChoice>                   categoryValues;
	std::vector<API_Property>                     properties;
};

// The defaults of the type and variation: the stored ones, else those of a fresh project.
ToolDefaultData ToolDefaultOf (const ProjectState& project, const API_ElemType& type);
void PutToolDefault (ProjectState& project, const API_ElemType& type, ToolDefaultData data);

const FavoriteData* FindFavorite (const ProjectState& project, const GS::UniString& name);

// The project file's form of a default's record and memo (and of a favorite's).
Json ToolDefaultToJson (const ToolDefaultData& data);
Json FavoriteToJson (const FavoriteData& data);

}
