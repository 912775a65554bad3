// The per-type writers of the "details" object of GetDetailsOfElements. Each reads what it needs
// beyond the record (memo parts, attributes, library parts) itself and only ever adds fields.
#pragma once

#include "ACAPI/ACAPinc.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/Stories.hpp"
#include "GSRoot/ObjectState.hpp"

using ElementDetailWriter = void (*) (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);

void AddWallDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddColumnDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddBeamDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddBeamSegmentDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddColumnSegmentDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddWindowDoorDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddObjectLampDetails (GS::ObjectState& details, const API_Element& element, const StoryMap& stories);
void AddSlabDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddRoofDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddMeshDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddLevelDimensionDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddTextDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddLabelDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddZoneDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddHatchDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddLineDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddPolyLineDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddArcCircleDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddSplineDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddHotspotDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddCutPlaneDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddDrawingDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddDetailWorksheetDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddHotlinkDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddCurtainWallDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddCurtainWallSegmentDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddCurtainWallFrameDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddCurtainWallPanelDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddShellDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddMorphDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddStairDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);
void AddRailingDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details);

// The library part block that starts the details of library-part-based elements. With ownerType 0
// the owner's type is read from its header.
void AddLibPartBasedElementDetails (GS::ObjectState& details, Int32 libraryPartIndex, const API_Guid& owner, API_ElemTypeID ownerType);
// The main guid of a "{guid}-{guid}" unique ID text (blanks and tabs may lead); the null guid for
// any other text.
API_Guid ParseLibPartUnIDMainGuid (const char* text, size_t capacity);
void AddEdgeSideMaterialsFromMemo (const API_Guid& element, GS::ObjectState& details);
// A section's main and depth lines, read no further than both the record's counts and the memo's buffers go.
void AddSectionLinesFromMemo (const API_Guid& guid, int mainCount, int depthCount, GS::ObjectState& details);

// The line settings block that every line-like element's details carry: zone boundary flag,
// pen index and line type id.
void AddLineFamilySettingsDetails (GS::ObjectState& details, const API_ExtendedPenType& pen, API_AttributeIndex lineType, bool roomSeparator);
// A zone's "contourLine" and "coverFill" objects, with their attribute ids.
void AddZoneContourAndCoverFill (const API_ZoneType& zone, GS::ObjectState& details);
