// The per-type writers of the "details" object of GetDetailsOfElements. Each reads what it needs
// beyond the record (memo parts, attributes, library parts) itself and only ever adds fields; a
// read that fails is noted in reads, and the frame then answers the element as an error.
#pragma once

#include "ACAPI/ACAPinc.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/ReadCheck.hpp"
#include "Converters/Stories.hpp"
#include "GSRoot/ObjectState.hpp"

using ElementDetailWriter = void (*) (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);

void AddWallDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddColumnDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddBeamDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddBeamSegmentDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddColumnSegmentDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddWindowDoorDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddObjectLampDetails (GS::ObjectState& details, const API_Element& element, const StoryMap& stories, ReadCheck& reads);
void AddSlabDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddRoofDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddMeshDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddLevelDimensionDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddTextDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddLabelDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddZoneDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddHatchDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddLineDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddPolyLineDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddArcCircleDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddSplineDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddHotspotDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddCutPlaneDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddDrawingDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddDetailWorksheetDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddHotlinkDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddCurtainWallDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddCurtainWallSegmentDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddCurtainWallFrameDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddCurtainWallPanelDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddShellDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddMorphDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddStairDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);
void AddRailingDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads);

// The library part block that starts the details of library-part-based elements. With ownerType 0
// the owner's type is read from its header.
void AddLibPartBasedElementDetails (GS::ObjectState& details, Int32 libraryPartIndex, const API_Guid& owner, API_ElemTypeID ownerType,
									 ReadCheck& reads);
// The main guid of a "{guid}-{guid}" unique ID text (blanks and tabs may lead); the null guid for
// any other text.
API_Guid ParseLibPartUnIDMainGuid (const char* text, size_t capacity);
void AddEdgeSideMaterialsFromMemo (const API_Guid& element, GS::ObjectState& details, ReadCheck& reads);
// A section's main and depth lines, read no further than both the record's counts and the memo's buffers go.
void AddSectionLinesFromMemo (const API_Guid& guid, int mainCount, int depthCount, GS::ObjectState& details, ReadCheck& reads);

// The line settings block that every line-like element's details carry: zone boundary flag,
// pen index and line type id.
void AddLineFamilySettingsDetails (GS::ObjectState& details, const API_ExtendedPenType& pen, API_AttributeIndex lineType, bool roomSeparator,
								   ReadCheck& reads);
// A zone's "contourLine" and "coverFill" objects, with their attribute ids.
void AddZoneContourAndCoverFill (const API_ZoneType& zone, GS::ObjectState& details, ReadCheck& reads);
