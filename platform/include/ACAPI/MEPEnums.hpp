// The MEP interface's value kinds: domains, shapes and the display and connection settings, and
// the class ids of MEP elements among the external elements (type 150). Every enumeration may
// hold values past its named ones: a project made by a newer Archicad can store such values.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "ACAPI/UniqueID.hpp"

namespace ACAPI::MEP {

// The MEP interface names ids as its own.
using UniqueID = ACAPI::UniqueID;

enum class Domain : Int32 { Ventilation = 0, Piping = 1, CableCarrier = 2 };
enum class ConnectorShape : Int32 { Rectangular = 0, Circular = 1, Oval = 2, UShape = 3 };
enum class CutPlanePosition : Int32 { AtUpperDisplayLimit = 0, ByViewSettings = 1 };
enum class FloorPlanDisplayOption : Int32 { Projected = 0, ProjectedWithOverhead = 1, Symbolic = 2, ByMVO = 3 };
enum class ShowProjection : Int32 { ToFloorPlanRange = 0, ToAbsoluteDisplayLimit = 1, EntireElement = 2 };
enum class OnStoryVisibility : Int32 { AllRelevantStories = 0, HomeStoryOnly = 1 };
enum class ConnectionStyle : Int32 { SimpleBody = 0, Flanged = 1, Welded = 2 };
enum class PreferredTransitionPlacement : Int32 { SmallToLarge = 0, LargeToSmall = 1 };
enum class FlowDirection : Int32 { FlowNotDefined = 0, FlowIn = 1, FlowOut = 2 };

// Where a placed component points: its direction and the rotation about it, as vectors.
struct Orientation {
	API_Coord3D direction { 1.0, 0.0, 0.0 };
	API_Coord3D rotation { 0.0, 1.0, 0.0 };
};

// The class ids of the MEP element kinds (API_Elem_Head::type.classID of type 150).
extern const API_Guid RoutingElementID;
extern const API_Guid RoutingSegmentID;
extern const API_Guid RoutingNodeID;
extern const API_Guid RigidSegmentID;
extern const API_Guid ElbowID;
extern const API_Guid TransitionID;
extern const API_Guid BranchID;
extern const API_Guid TerminalID;
extern const API_Guid AccessoryID;
extern const API_Guid EquipmentID;
extern const API_Guid FittingID;
extern const API_Guid FlexibleSegmentID;
extern const API_Guid TakeOffID;
extern const API_Guid ElectricalPanelID;
extern const API_Guid ElectricalDeviceID;

}
