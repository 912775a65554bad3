// The structural analytical model: the model of the current view with its variation, generation and
// visibility settings; curve and surface members generated from the building elements, their part
// references, local coordinate systems, releases and stretches; load groups, cases and combinations;
// and the records of supports, links and loads (type-150 elements with class ids). Every call takes
// the calling add-on's token first; the null token and another add-on's are refused with APIERR_BADPARS.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "ACAPI/UniqueID.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/HashSet.hpp"
#include "GSRoot/HashTable.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

#include <functional>

// Forward declarations are enough here because the calls below take both types by reference. A
// caller that creates an element or reads its fields must include the full definitions.
struct API_Element;
struct API_ElementMemo;

// The class ids of the analytical type-150 elements.
extern const API_Guid API_AnalyticalSupportID;
// The class ids are constants declared extern, not enumerators, so they can't be switch labels;
// tell the kinds apart by comparing guids one after another.
extern const API_Guid API_AnalyticalLinkID;
extern const API_Guid API_AnalyticalPointLoadID;
extern const API_Guid API_AnalyticalEdgeLoadID;
extern const API_Guid API_AnalyticalSurfaceLoadID;

// ---- model and settings ----------------------------------------------------------------------

struct API_AnalyticalModelVariation {
	// The braces keep a fresh variation from holding an indeterminate guid.
	// GetAnalyticalModelVariation fills it from a model, and GetAnalyticalModel goes the other
	// way, from the variation to a model's guid.
	API_Guid amVariationGuid {};
};

enum API_AM_VisibilityMode : Int32 {
	API_AM_AnalyticalModelOnly              = 0,
	API_AM_AnalyticalModelWithinEntireModel = 1
};

// The zero value, which is also the default in the settings below, filters by what is active; it
// is neither of the two unconditional modes.
enum API_AM_LoadVisibilityMode : Int32 {
	API_AM_LoadFilterByActive = 0,
	API_AM_LoadHideAll        = 1,
	API_AM_LoadShowAll        = 2
};

// SetVisibilitySettings takes this record whole, with no mask for the fields meant. To change one
// flag, read the record with GetVisibilitySettings, alter that field and pass it back; a default
// record would carry false for the other flags.
struct API_AM_VisibilitySettings {
	API_AM_VisibilityMode     visibilityMode = API_AM_AnalyticalModelOnly;
	bool                      isAnalyticalModelVisible = false;
	bool                      areMembersTransparent = false;
	bool                      areSymbolsTransparent = false;
	bool                      areNodesVisible = false;
	bool                      areReleasesVisible = false;
	bool                      areCrossSectionsVisible = false;
	bool                      areCoordinationProfilesVisible = false;
	bool                      areLocalCoordSystemsVisible = false;
	API_AM_LoadVisibilityMode loadVisibilityMode = API_AM_LoadFilterByActive;
};

// Stored in an Int16, unlike the Int32 enums around it, so code that copies raw values must use
// the right width. Unknown is 0 and is the default of both member records, which makes an unfilled
// memberType recognisable.
enum API_AnalyticalMemberType : Int16 {
	API_AnalyticalMemberType_Unknown = 0,
	API_AnalyticalMemberType_Beam    = 1,
	API_AnalyticalMemberType_Column  = 2,
	API_AnalyticalMemberType_Roof    = 3,
	API_AnalyticalMemberType_Slab    = 4,
	API_AnalyticalMemberType_Wall    = 5
};

// ---- geometry records ------------------------------------------------------------------------

struct API_AnalyticalNode {
	// Curves and members hold nodes by value. The same node can thus occur in several copies, and
	// changing coord in one copy doesn't move the others that carry the same id.
	Int32       nodeId = 0;
	API_Coord3D coord {};
};

enum API_AnalyticalCurveType : Int32 {
	API_AnalyticalCurve_Line    = 0,
	API_AnalyticalCurve_Arc     = 1,
	API_AnalyticalCurve_Spline  = 2,
	API_AnalyticalCurve_Bezier  = 3,
	API_AnalyticalCurve_Ellipse = 4
};

// An arc holds one middle coordinate: a point of the arc halfway between its ends.
struct API_AnalyticalCurve {
	API_AnalyticalCurveType   type = API_AnalyticalCurve_Line;
	API_AnalyticalNode        begNode;
	API_AnalyticalNode        endNode;
	// The ends alone don't fix an arc, as many circles pass through two points. A quarter circle
	// of radius 1 around the origin, from (1, 0, 0) to (0, 1, 0), has the single middle coordinate
	// (0.707, 0.707, 0). Check type before reading the array, since its meaning depends on the
	// curve.
	GS::Array<API_Coord3D>    midCoords;
};

enum API_AnalyticalCrossSectionType : Int32 {
	API_AnalyticalCrossSection_Rectangle = 0,
	API_AnalyticalCrossSection_Circle    = 1,
	API_AnalyticalCrossSection_Attribute = 2,
	API_AnalyticalCrossSection_Custom    = 3
};

// The first nine values number a three by three grid row by row from the top left: value / 3 is
// the row and value % 3 the column. Right, 5, gives row 1 and column 2; BottomLeft, 6, gives row 2
// and column 0. None, 9, lies outside the grid and has to be tested before such arithmetic.
enum API_AnalyticalAlignmentType : Int32 {
	API_AnalyticalAlignment_TopLeft     = 0,
	API_AnalyticalAlignment_Top         = 1,
	API_AnalyticalAlignment_TopRight    = 2,
	API_AnalyticalAlignment_Left        = 3,
	API_AnalyticalAlignment_Center      = 4,
	API_AnalyticalAlignment_Right       = 5,
	API_AnalyticalAlignment_BottomLeft  = 6,
	API_AnalyticalAlignment_Bottom      = 7,
	API_AnalyticalAlignment_BottomRight = 8,
	API_AnalyticalAlignment_None        = 9
};

struct API_AnalyticalCrossSection {
	// One record serves the four kinds without a union, so fields that don't belong to the current
	// kind are still there with their defaults. Let type decide which ones to read.
	API_AnalyticalCrossSectionType     type = API_AnalyticalCrossSection_Rectangle;
	double                             width = 0.0;
	double                             height = 0.0;
	double                             veneerThickness = 0.0;
	Int32                              profileAttrIndex = 0;
	GS::Array<Int32>                   materialAttrIndices;
	GS::HashTable<API_Guid, double>    profileParameters;
	// The default is Center, 4, and not the zero value TopLeft. Reset a record by assigning a
	// fresh one: clearing its bytes would change the alignment and also corrupt the array and the
	// table above.
	API_AnalyticalAlignmentType        alignment = API_AnalyticalAlignment_Center;
	// Archicad's custom profile image; the stand-in keeps none.
	void*                              ProfileVectorImage = nullptr;
};

struct API_InternalAnalyticalMemberPartId {
	Int32 contourIndex = 0;
	Int32 edgeOrVertexIndex = 0;
	Int32 edgeFragmentIndex = 0;

	// Equality covers the same three indices that the hash below mixes. Keep the two in step: an
	// index that the hash used but this comparison ignored would let equal ids land in different
	// buckets, and lookups would miss them.
	bool operator== (const API_InternalAnalyticalMemberPartId& o) const
	{
		return contourIndex == o.contourIndex && edgeOrVertexIndex == o.edgeOrVertexIndex && edgeFragmentIndex == o.edgeFragmentIndex;
	}
};

// A specialisation of std::hash must be declared before anything instantiates it for this type, so
// it has to stay ahead of the mapping tables that use the id as their key.
template <>
struct std::hash<API_InternalAnalyticalMemberPartId> {
	// The hash needn't be unique, because equality settles collisions: {0, 1, 0} and {0, 0,
	// 1048576} both give 1048576. It only has to be the same for equal ids.
	size_t operator() (const API_InternalAnalyticalMemberPartId& id) const noexcept
	{
		// For contour 1, edge 2 and fragment 3 the terms are 1000003, 2097152 and 3, and their XOR
		// is 3097152. The casts through UInt32 keep a negative index from being sign-extended, so
		// -1 enters as 4294967295, and the unsigned arithmetic wraps instead of overflowing with
		// undefined behaviour.
		return (size_t (UInt32 (id.contourIndex)) * 1000003u) ^ (size_t (UInt32 (id.edgeOrVertexIndex)) << 20) ^ size_t (UInt32 (id.edgeFragmentIndex));
	}
};

struct API_AnalyticalElemPartId {
	// This id names its member itself, while the internal id above holds indices only and makes
	// sense just beside the member it was returned with. It has no fragment index, so fragments of
	// one edge can't be told apart by it.
	API_Guid memberGuid {};
	Int32    contourIndex = 0;
	Int32    edgeOrVertexIndex = 0;
};

using API_ExportIdMappingTable = GS::HashTable<API_InternalAnalyticalMemberPartId, GS::Array<API_AnalyticalElemPartId>>;

struct API_ExportIdMappingType {
	// Edges and vertices need separate tables because the key doesn't say which of the two it
	// means: {0, 2, 0} is a valid key in both. The value is an array, so one internal part can
	// lead to several element parts, and a reader shouldn't stop at the first.
	API_ExportIdMappingTable edges;
	API_ExportIdMappingTable vertices;
};

// ---- members -----------------------------------------------------------------------------------

enum API_Analytical1DFEMType : Int32 {
	API_Analytical1DFEM_Standard        = 0,
	API_Analytical1DFEM_AxialForceOnly  = 1,
	API_Analytical1DFEM_CompressionOnly = 2,
	API_Analytical1DFEM_TensionOnly     = 3
};

// Surface members use these values and curve members the 1D ones above. The numbers overlap, so a
// raw 1 means Wall here but AxialForceOnly there; never carry a raw value from one enum to the
// other.
enum API_Analytical2DFEMType : Int32 {
	API_Analytical2DFEM_Plate = 0,
	API_Analytical2DFEM_Wall  = 1,
	API_Analytical2DFEM_Shell = 2
};

enum API_AnalyticalSurfaceType : Int32 {
	API_AnalyticalSurface_Plane    = 0,
	API_AnalyticalSurface_Cylinder = 1
};

struct API_AnalyticalVaryingSegment {
	API_AnalyticalCrossSection                 begProfile;
	// May be empty, and has to be tested before it is read; the segment then carries begProfile
	// alone. An empty end profile is not the same as one with zero sizes.
	GS::Optional<API_AnalyticalCrossSection>   endProfile;
	double                                     span = 0.0;
};

struct API_AnalyticalCurveMember {
	API_AnalyticalMemberType                memberType = API_AnalyticalMemberType_Unknown;
	API_Guid                                elemGuid {};
	API_AnalyticalCrossSection              crossSection;
	API_AnalyticalCurve                     curve;
	// These nodes are kept apart from the curve, whose begNode and endNode hold its ends. Code
	// that gathers the nodes of a member has to visit both places.
	GS::Array<API_AnalyticalNode>           internalNodes;
	double                                  rotationAngle = 0.0;
	double                                  ey = 0.0;
	API_Coord3D                             eyVector {};
	double                                  ez = 0.0;
	API_Coord3D                             ezVector {};
	Int32                                   layerAttrIndex = 0;
	API_Analytical1DFEMType                 FEMType = API_Analytical1DFEM_Standard;
	// Empty by default. When it has entries, they bring profiles of their own, so code that looks
	// only at crossSection misses how the section changes along the member.
	GS::Array<API_AnalyticalVaryingSegment> varyingSegmentList;
};

// A point and a normal fix a plane: basePoint (0, 0, 3) with normalVector (0, 0, 1) is the
// horizontal plane z = 3. The default normal is the zero vector, which fixes no plane, so a
// default record can't be used for geometry.
struct API_AnalyticalPlaneSurface {
	API_Coord3D basePoint {};
	API_Coord3D normalVector {};
};

// The base point and the direction together give the axis line. As with the plane, the zero
// default direction describes nothing until the record is filled.
struct API_AnalyticalCylinderSurface {
	API_Coord3D basePoint {};
	API_Coord3D axisDirection {};
	API_Coord3D referenceRay {};
};

struct API_AnalyticalSurfaceMember {
	API_AnalyticalMemberType                    memberType = API_AnalyticalMemberType_Unknown;
	API_Guid                                    elemGuid {};
	// Tells which of the two surface records below to read. Both exist in every member whatever
	// the type, so reading the wrong one compiles and yields values that don't describe the
	// surface.
	API_AnalyticalSurfaceType                   surfaceType = API_AnalyticalSurface_Plane;
	API_AnalyticalPlaneSurface                  planeSurface;
	API_AnalyticalCylinderSurface               cylinderSurface;
	GS::Array<API_AnalyticalCurve>              contour;
	// One inner array per hole: holeContours[i][j] is curve j of hole i. A surface without holes
	// has an empty outer array, and the outline stays in contour.
	GS::Array<GS::Array<API_AnalyticalCurve>>   holeContours;
	GS::Array<API_AnalyticalNode>               internalNodes;
	double                                      thickness = 0.0;
	API_Coord3D                                 lcsXVector {};
	double                                      ez = 0.0;
	API_Coord3D                                 ezVector {};
	Int32                                       materialAttrIndex = 0;
	Int32                                       layerAttrIndex = 0;
	API_Analytical2DFEMType                     FEMType = API_Analytical2DFEM_Plate;
	API_Guid                                    groupGuid {};
};

// ---- member part references, coordinate systems --------------------------------------------------

enum API_AnalyticalMemberPartRefType : Int16 {
	// The numbering starts at 1, so a zeroed value is none of the kinds. The default in the
	// reference below is BegVertex, which means that a reference left unset looks like a real one
	// to a beginning vertex.
	API_AnalyticalMemberPart_BegVertex     = 1,
	API_AnalyticalMemberPart_EndVertex     = 2,
	API_AnalyticalMemberPart_CustomVertex  = 3,
	API_AnalyticalMemberPart_Edge          = 4,
	API_AnalyticalMemberPart_RatioEdge     = 5,
	API_AnalyticalMemberPart_Surface       = 6,
	API_AnalyticalMemberPart_CustomSurface = 7,
	API_AnalyticalMemberPart_CustomEdge    = 8
};

struct API_AnalyticalMemberPartRef {
	API_Guid                           elemGuid {};
	// The fields below for indices, coordinate and ratios lie side by side, and this is the only
	// one that tells a reader which of them count. Set it together with them.
	API_AnalyticalMemberPartRefType    partRefType = API_AnalyticalMemberPart_BegVertex;
	API_InternalAnalyticalMemberPartId partId;
	API_Coord3D                        customVertexCoord {};
	// Both ratios start at 0.0, a range of no length, so code that builds a RatioEdge reference
	// has to set at least ratioEnd.
	double                             ratioStart = 0.0;
	double                             ratioEnd = 0.0;
};

// The default axes are zero vectors, not the unit axes. A local point (x, y, z) maps to origo + x
// * xAxis + y * yAxis + z * zAxis, so an unfilled record sends every point to the origin instead
// of leaving it in place.
struct API_CoordinateSystem {
	API_Coord3D origo {};
	API_Coord3D xAxis {};
	API_Coord3D yAxis {};
	API_Coord3D zAxis {};
};

// ---- releases ------------------------------------------------------------------------------------

enum API_AnalyticalRigidityType : Int16 {
	// The custom kinds, which go with a stiffness, are 3, 6 and 7 and not a continuous range. A
	// test such as "at least Custom" would wrongly take in the two one-sided rigid kinds, 4 and 5.
	API_AnalyticalRigidity_Free                  = 1,
	API_AnalyticalRigidity_Rigid                 = 2,
	API_AnalyticalRigidity_Custom                = 3,
	API_AnalyticalRigidity_RigidCompressionOnly  = 4,
	API_AnalyticalRigidity_RigidTensionOnly      = 5,
	API_AnalyticalRigidity_CustomCompressionOnly = 6,
	API_AnalyticalRigidity_CustomTensionOnly     = 7
};

// One component of a release, a support or a spring: its rigidity and, for the custom kinds, its stiffness.
struct API_AnalyticalStiffnessComponent {
	API_AnalyticalRigidityType rigidity = API_AnalyticalRigidity_Free;
	double                     stiffness = 0.0;
};

struct API_AnalyticalReleaseDescription {
	// Each component starts as Free with stiffness 0.0, so one that is left out reads as free and
	// not as rigid.
	API_AnalyticalStiffnessComponent ux, uy, uz, fix, fiy, fiz;
	// Every description names the part of the member it applies to, which lets the two ends of one
	// member have different releases.
	API_AnalyticalMemberPartRef      partRef;
};

struct API_AnalyticalReleaseType {
	API_Guid                                    guid {};
	// SetAnalyticalRelease takes the list as the new whole. To change one end, read the release,
	// edit that entry and pass the full array back; a list with only the edited entry would lose
	// the other end's release.
	GS::Array<API_AnalyticalReleaseDescription> releases;
};

// The same numbers mean different loads or supports under the two values: z = -5 acts along the
// project's z axis with Global, but along the member part's own z axis with Local. Copy the
// direction along with the values.
enum API_AnalyticalCoordSysDirection : Int16 {
	API_AnalyticalCoordSys_Global = 1,
	API_AnalyticalCoordSys_Local  = 2
};

// ---- load data ------------------------------------------------------------------------------------

enum API_AnalyticalLoadGroupType : Int32 {
	API_AnalyticalLoadGroup_PermanentLoad  = 0,
	API_AnalyticalLoadGroup_VariableLoad   = 1,
	API_AnalyticalLoadGroup_AccidentalLoad = 2,
	API_AnalyticalLoadGroup_SeismicLoad    = 3,
	API_AnalyticalLoadGroup_MovingLoad     = 4,
	API_AnalyticalLoadGroup_TensioningLoad = 5,
	API_AnalyticalLoadGroup_FireLoad       = 6
};

// Exclusive is the zero value and the default of a new group record, so a group meant to have the
// standard relation has to say so.
enum API_AnalyticalLoadGroupRelation : Int32 {
	API_AnalyticalLoadGroup_ExclusiveRelation = 0,
	API_AnalyticalLoadGroup_StandardRelation  = 1,
	API_AnalyticalLoadGroup_TogetherRelation  = 2
};

struct API_AnalyticalLoadGroup {
	GS::UniString                   name;
	API_AnalyticalLoadGroupType     groupType = API_AnalyticalLoadGroup_PermanentLoad;
	API_AnalyticalLoadGroupRelation relation = API_AnalyticalLoadGroup_ExclusiveRelation;
	// Free text here, whereas the load case has an enum under the same field name; the two can't
	// be compared or assigned to each other.
	GS::UniString                   loadType;
	// Load cases point to their group through this guid, so create the group first and copy the
	// guid it receives into the case's loadGroupGuid.
	API_Guid                        guid {};
};

enum API_AnalyticalLoadCaseActionType : Int32 {
	API_AnalyticalLoadCase_PermanentAction  = 0,
	API_AnalyticalLoadCase_VariableAction   = 1,
	API_AnalyticalLoadCase_AccidentalAction = 2
};

// Several names recur in the load group types with other numbers: SeismicLoad is 10 here and 3
// there, FireLoad 8 here and 6 there. Translate between the two enums by name, not with a cast.
enum API_AnalyticalLoadCaseLoadType : Int32 {
	API_AnalyticalLoadCase_SelfWeightLoad  = 0,
	API_AnalyticalLoadCase_PrestressLoad   = 1,
	API_AnalyticalLoadCase_DynamicLoad     = 2,
	API_AnalyticalLoadCase_StaticLoad      = 3,
	API_AnalyticalLoadCase_TemperatureLoad = 4,
	API_AnalyticalLoadCase_WindLoad        = 5,
	API_AnalyticalLoadCase_SnowLoad        = 6,
	API_AnalyticalLoadCase_MaintenanceLoad = 7,
	API_AnalyticalLoadCase_FireLoad        = 8,
	API_AnalyticalLoadCase_MovingLoad      = 9,
	API_AnalyticalLoadCase_SeismicLoad     = 10,
	API_AnalyticalLoadCase_StandardLoad    = 11,
	API_AnalyticalLoadCase_OthersLoad      = 12
};

enum API_AnalyticalLoadCaseDuration : Int32 {
	API_AnalyticalLoadCase_LongDuration          = 0,
	API_AnalyticalLoadCase_MediumDuration        = 1,
	API_AnalyticalLoadCase_ShortDuration         = 2,
	API_AnalyticalLoadCase_InstantaneousDuration = 3
};

struct API_AnalyticalLoadCase {
	GS::UniString                                name;
	GS::UniString                                description;
	API_AnalyticalLoadCaseActionType             actionType = API_AnalyticalLoadCase_PermanentAction;
	API_Guid                                     loadGroupGuid {};
	API_AnalyticalLoadCaseLoadType               loadType = API_AnalyticalLoadCase_SelfWeightLoad;
	// No duration is a state of its own. LongDuration has the value 0, so falling back to 0 for an
	// empty optional would turn "not given" into a long duration.
	GS::Optional<API_AnalyticalLoadCaseDuration> duration;
	API_Guid                                     guid {};
};

// NotDefined is the last value, not the zero one, and the combination record starts as ULS. A
// combination without a category must be set to NotDefined explicitly.
enum API_AnalyticalLoadCombinationCategory : Int32 {
	API_AnalyticalLoadCombination_ULS        = 0,
	API_AnalyticalLoadCombination_SLS        = 1,
	API_AnalyticalLoadCombination_ALS        = 2,
	API_AnalyticalLoadCombination_ANS        = 3,
	API_AnalyticalLoadCombination_NotDefined = 4
};

// The EN entries take 0 to 7 and the IBC entries 8 to 12. Within the latter the LRFD entries are 8
// and 12, with the ASD ones between them, so they don't form a range.
enum API_AnalyticalLoadCombinationNationalStandard : Int32 {
	API_AnalyticalLoadCombination_ENULSSTRGEOSetB     = 0,
	API_AnalyticalLoadCombination_ENULSSTRGEOSetC     = 1,
	API_AnalyticalLoadCombination_ENAccidental1       = 2,
	API_AnalyticalLoadCombination_ENAccidental2       = 3,
	API_AnalyticalLoadCombination_ENSeismic           = 4,
	API_AnalyticalLoadCombination_ENSLSCharacteristic = 5,
	API_AnalyticalLoadCombination_ENSLSFrequent       = 6,
	API_AnalyticalLoadCombination_ENSLSQuasipermanent = 7,
	API_AnalyticalLoadCombination_IBCLRFDultimate     = 8,
	API_AnalyticalLoadCombination_IBCASDultimate      = 9,
	API_AnalyticalLoadCombination_IBCASDserviceability = 10,
	API_AnalyticalLoadCombination_IBCASDseismic       = 11,
	API_AnalyticalLoadCombination_IBCLRFDseismic      = 12
};

enum API_AnalyticalLoadCombinationType : Int32 {
	API_AnalyticalLoadCombination_Envelope  = 0,
	API_AnalyticalLoadCombination_Linear    = 1,
	API_AnalyticalLoadCombination_Nonlinear = 2
};

struct API_AnalyticalLoadFactor {
	API_Guid             loadCaseGuid {};
	// Empty means that no factor is given, which differs from a factor of 0.0; test it before
	// reading.
	GS::Optional<double> factor;
	// Starts at 0.0 and not at 1.0, so an entry whose multiplier is forgotten scales its load case
	// to nothing.
	double               multiplier = 0.0;
};

struct API_AnalyticalLoadCombination {
	GS::UniString                                               name;
	GS::UniString                                               description;
	API_AnalyticalLoadCombinationCategory                       category = API_AnalyticalLoadCombination_ULS;
	GS::Optional<API_AnalyticalLoadCombinationNationalStandard> nationalStandard;
	GS::Optional<API_AnalyticalLoadCombinationType>             type;
	// Entries refer to load cases by guid and hold no copy of them. The cases therefore have to
	// exist before a combination can list them, which makes the order of creation group, case,
	// combination.
	GS::Array<API_AnalyticalLoadFactor>                         loadFactors;
	API_Guid                                                    guid {};
};

// ---- supports, links, loads ---------------------------------------------------------------------

enum API_AnalyticalSupportTypeID : Int16 {
	API_AnalyticalSupport_Point   = 1,
	API_AnalyticalSupport_Edge    = 2,
	API_AnalyticalSupport_Surface = 3
};

// Has the same shape as API_AnalyticalStiffnessComponent but is a separate type, with value in
// place of stiffness. Neither converts to the other, so copy the two fields one by one.
struct API_AnalyticalSupportValue {
	API_AnalyticalRigidityType rigidity = API_AnalyticalRigidity_Free;
	double                     value = 0.0;
};

struct API_AnalyticalSupportType {
	API_AnalyticalSupportTypeID     type = API_AnalyticalSupport_Point;
	// As in a release, a component that isn't set is Free, so a default support holds nothing.
	API_AnalyticalSupportValue      x, y, z, rx, ry, rz;
	API_AnalyticalCoordSysDirection direction = API_AnalyticalCoordSys_Global;
	API_AnalyticalMemberPartRef     partRef;
};

struct API_AnalyticalSupportGeometry {
	// One record serves point, edge and surface supports, so don't count on exactly one point.
	GS::Array<API_Coord3D> points;
	API_Coord3D            translationStiffnessVector {};
	API_Coord3D            rotationStiffnessVector {};
};

enum API_AnalyticalLinkGeometryType : Int16 {
	API_AnalyticalLink_1D = 1,
	API_AnalyticalLink_2D = 2
};

enum API_AnalyticalLinkTypeID : Int16 {
	API_AnalyticalLink_Rigid  = 1,
	API_AnalyticalLink_Spring = 2
};

enum API_AnalyticalLink_RigidLinkConnectionType : Int16 {
	API_AnalyticalLink_RigidConnection = 1,
	API_AnalyticalLink_HingeConnection = 2
};

struct API_AnalyticalLink_RigidLink {
	API_AnalyticalLink_RigidLinkConnectionType startConnectionType = API_AnalyticalLink_RigidConnection;
	API_AnalyticalLink_RigidLinkConnectionType endConnectionType = API_AnalyticalLink_RigidConnection;
};

// Translation or rotation of a spring: three rigidities with their values, and per axis a
// resistance flag and value.
struct API_AnalyticalLink_Rotation {
	API_AnalyticalStiffnessComponent kx;
	API_AnalyticalStiffnessComponent ky;
	API_AnalyticalStiffnessComponent kz;
	// The flags tell an axis without resistance from one whose resistance is 0.0; a value set
	// without its flag reads as absent.
	bool                       hasResistanceX = false;
	bool                       hasResistanceY = false;
	bool                       hasResistanceZ = false;
	double                     resistanceX = 0.0;
	double                     resistanceY = 0.0;
	double                     resistanceZ = 0.0;
};

struct API_AnalyticalLink_SpringLink {
	// One direction covers both the translation and the rotation below, so a spring can't mix
	// global and local axes.
	API_AnalyticalCoordSysDirection direction = API_AnalyticalCoordSys_Global;
	API_AnalyticalLink_Rotation     translation;
	API_AnalyticalLink_Rotation     rotation;
};

struct API_AnalyticalLinkType {
	API_AnalyticalLinkGeometryType geometry = API_AnalyticalLink_1D;
	// Selects between the rigid and the spring record below. Both are present in every link, and
	// the one not selected just holds its defaults. The geometry above is a separate choice, so
	// four combinations can be written.
	API_AnalyticalLinkTypeID       type = API_AnalyticalLink_Rigid;
	API_AnalyticalLink_RigidLink   rigid;
	API_AnalyticalLink_SpringLink  spring;
	API_AnalyticalMemberPartRef    startPartRef;
	API_AnalyticalMemberPartRef    endPartRef;
};

struct API_AnalyticalLinkGeometry {
	GS::Array<API_Coord3D>         points;
	API_Coord3D                    translationStiffnessVector {};
	API_Coord3D                    rotationStiffnessVector {};
	GS::Array<API_AnalyticalCurve> curves;
};

enum API_AnalyticalLoad_LoadForceType : Int16 {
	API_AnalyticalLoad_Force  = 1,
	API_AnalyticalLoad_Moment = 2
};

enum API_AnalyticalLoad_DistributionType : Int16 {
	API_AnalyticalLoad_Uniform = 1,
	API_AnalyticalLoad_Trapezoidal = 2
};

struct API_AnalyticalPointLoadType {
	API_Guid                         loadCaseGuid {};
	// Decides whether x, y and z below are a force or a moment; the numbers alone don't show it.
	API_AnalyticalLoad_LoadForceType forceType = API_AnalyticalLoad_Force;
	API_AnalyticalCoordSysDirection  direction = API_AnalyticalCoordSys_Global;
	double                           x = 0.0;
	double                           y = 0.0;
	double                           z = 0.0;
	API_AnalyticalMemberPartRef      partRef;
};

struct API_AnalyticalEdgeLoadType {
	API_Guid                            loadCaseGuid {};
	API_AnalyticalLoad_LoadForceType    forceType = API_AnalyticalLoad_Force;
	// A trapezoidal load changes linearly from startValue to endValue: with z going from -2 to -6
	// it is -4 at the middle of the edge. A uniform load has one value along the whole edge.
	API_AnalyticalLoad_DistributionType distribution = API_AnalyticalLoad_Uniform;
	API_AnalyticalCoordSysDirection     direction = API_AnalyticalCoordSys_Global;
	API_Coord3D                         startValue {};
	API_Coord3D                         endValue {};
	API_AnalyticalMemberPartRef         partRef;
};

// Unlike the point and edge loads, this has neither a force type nor a distribution, so it can
// express no moment and no value that varies over the surface.
struct API_AnalyticalSurfaceLoadType {
	API_Guid                        loadCaseGuid {};
	API_AnalyticalCoordSysDirection direction = API_AnalyticalCoordSys_Global;
	double                          x = 0.0;
	double                          y = 0.0;
	double                          z = 0.0;
	API_AnalyticalMemberPartRef     partRef;
};

struct API_EdgeLoadCustomData {
	GS::Array<API_AnalyticalCurve> curves;
};

// The same content as the edge record, yet a type of its own, so the compiler rejects an edge
// load's curves in a surface load call and the reverse.
struct API_SurfaceLoadCustomData {
	GS::Array<API_AnalyticalCurve> curves;
};

struct API_AnalyticalPointLoadGeometry {
	API_Coord3D coordinate {};
};

// ---- calls ------------------------------------------------------------------------------------------

// Model and settings. The current view's model exists in the floor plan and 3D windows; elsewhere
// APIERR_BADDATABASE.
GSErrCode ACAPI_Analytical_GetCurrentAnalyticalModel (const API_Token& token, API_Guid& analyticalModelGuid);
// Needs a model guid first: GetCurrentAnalyticalModel supplies that of the current view, and
// GetAnalyticalModel that of a variation.
GSErrCode ACAPI_Analytical_UpdateAnalyticalModel (const API_Token& token, const API_Guid& analyticalModelGuid);
GSErrCode ACAPI_Analytical_SetGenerationSettingsToNoRule (const API_Token& token);
GSErrCode ACAPI_Analytical_GetModelCheckTypeId (const API_Token& token, API_Guid& modelCheckTypeId);
GSErrCode ACAPI_Analytical_GetAnalyticalModelVariation (const API_Token& token, const API_Guid& analyticalModelGuid, API_AnalyticalModelVariation& variation);
GSErrCode ACAPI_Analytical_GetAnalyticalModel (const API_Token& token, const API_AnalyticalModelVariation& variation, API_Guid& analyticalModelGuid);
GSErrCode ACAPI_Analytical_GetVisibilitySettings (const API_Token& token, API_AM_VisibilitySettings& settings);
GSErrCode ACAPI_Analytical_SetVisibilitySettings (const API_Token& token, const API_AM_VisibilitySettings& settings);
GSErrCode ACAPI_Analytical_GetComplementaryProjectMemberType (const API_Token& token, const API_Guid& elemGuid, API_AnalyticalMemberType& memberType);

// Members.
GSErrCode ACAPI_Analytical_GetCurveElements (const API_Token& token, const API_Guid& analyticalModelGuid, GS::Array<API_Guid>& elemGuids);
// The list an element comes from decides the next call: guids from here go to GetSurfaceMember,
// those from GetCurveElements to GetCurveMember.
GSErrCode ACAPI_Analytical_GetSurfaceElements (const API_Token& token, const API_Guid& analyticalModelGuid, GS::Array<API_Guid>& elemGuids);
GSErrCode ACAPI_Analytical_GetCurveMember (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid, API_AnalyticalCurveMember& member);
// Fills the member and the mapping together. The mapping's keys are indices into this member's
// contours, so keep the two as a pair and don't look up one member's parts in another's mapping.
GSErrCode ACAPI_Analytical_GetSurfaceMember (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid, API_AnalyticalSurfaceMember& member,
											 API_ExportIdMappingType& idMapping);
// Splits a curved surface member into segments of at most the central angle (radians; it must be positive).
GSErrCode ACAPI_Analytical_GetSegmentedSurfaceMember (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid,
													  GS::Array<API_AnalyticalSurfaceMember>& segments, double segmentationCentralAngle,
													  API_ExportIdMappingType& idMapping);
// The answer is a set: a connected element appears once, however many connections it has, and no
// order may be relied on.
GSErrCode ACAPI_Analytical_GetAnalyticalMemberConnections (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid,
														   GS::HashSet<API_Guid>& connections);

// Part references.
GSErrCode ACAPI_Analytical_GetLCSOfAnalyticalMember (const API_Token& token, const API_AnalyticalMemberPartRef& partRef, API_CoordinateSystem& lcs);
GSErrCode ACAPI_Analytical_GetLCSOfAnalyticalMemberInIntersection (const API_Token& token, const API_AnalyticalMemberPartRef& partRef,
																   const API_AnalyticalMemberPartRef& intersectingPartRef, API_CoordinateSystem& lcs);
// Resolves a reference to a single node and thus suits the vertex kinds, while the call below
// resolves one to a curve and suits the edge kinds. Choose by partRefType.
GSErrCode ACAPI_Analytical_GetAnalyticalMemberPartRefCoord (const API_Token& token, const API_Guid& analyticalModelGuid, const API_AnalyticalMemberPartRef& partRef,
															API_AnalyticalNode& node);
GSErrCode ACAPI_Analytical_GetAnalyticalMemberPartRefCurve (const API_Token& token, const API_Guid& analyticalModelGuid, const API_AnalyticalMemberPartRef& partRef,
															API_AnalyticalCurve& curve);

// Releases and stretches (curve members only).
GSErrCode ACAPI_Analytical_GetAnalyticalRelease (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid, API_AnalyticalReleaseType& release);
// Replaces the member's whole release.
GSErrCode ACAPI_Analytical_SetAnalyticalRelease (const API_Token& token, const API_Guid& elemGuid, const API_AnalyticalReleaseType& release);
GSErrCode ACAPI_Analytical_GetCustomCurveMemberStretchValues (const API_Token& token, const API_Guid& elemGuid, double& begStretch, double& endStretch);
// Writes both ends at once. To change one end only, read both values with the call above and pass
// the other back as it was.
GSErrCode ACAPI_Analytical_SetCustomCurveMember (const API_Token& token, const API_Guid& elemGuid, double begStretch, double endStretch);

// Load data. Creating fills the record's guid.
GSErrCode ACAPI_Analytical_GetAnalyticalLoadGroups (const API_Token& token, GS::Array<API_Guid>& loadGroupGuids);
GSErrCode ACAPI_Analytical_GetAnalyticalLoadGroup (const API_Token& token, const API_Guid& loadGroupGuid, API_AnalyticalLoadGroup& loadGroup);
GSErrCode ACAPI_Analytical_GetAllAnalyticalLoadCases (const API_Token& token, GS::Array<API_Guid>& loadCaseGuids);
// Limited to one group, while the call above lists the cases without regard to their group.
GSErrCode ACAPI_Analytical_GetAnalyticalLoadCases (const API_Token& token, const API_Guid& loadGroupGuid, GS::Array<API_Guid>& loadCaseGuids);
GSErrCode ACAPI_Analytical_GetAnalyticalLoadCase (const API_Token& token, const API_Guid& loadCaseGuid, API_AnalyticalLoadCase& loadCase);
GSErrCode ACAPI_Analytical_GetAnalyticalLoadCombinations (const API_Token& token, GS::Array<API_Guid>& loadCombinationGuids);
GSErrCode ACAPI_Analytical_GetAnalyticalLoadCombination (const API_Token& token, const API_Guid& loadCombinationGuid, API_AnalyticalLoadCombination& loadCombination);
// The record is passed by non-const reference because its guid is written back. Keep the record,
// or at least that guid, as cases need it to name their group.
GSErrCode ACAPI_Analytical_CreateAnalyticalLoadGroup (const API_Token& token, API_AnalyticalLoadGroup& loadGroup);
GSErrCode ACAPI_Analytical_CreateAnalyticalLoadCase (const API_Token& token, API_AnalyticalLoadCase& loadCase);
GSErrCode ACAPI_Analytical_CreateAnalyticalLoadCombination (const API_Token& token, API_AnalyticalLoadCombination& loadCombination);
// Records refer to each other by guid, not by pointer. A load case record that the caller still
// holds keeps the deleted group's guid, so read such records again after deleting.
GSErrCode ACAPI_Analytical_DeleteAnalyticalLoadGroup (const API_Token& token, const API_Guid& loadGroupGuid);
GSErrCode ACAPI_Analytical_DeleteAnalyticalLoadCase (const API_Token& token, const API_Guid& loadCaseGuid);
GSErrCode ACAPI_Analytical_DeleteAnalyticalLoadCombination (const API_Token& token, const API_Guid& loadCombinationGuid);
// Adds to a combination that exists already, named by its guid. A combination record read earlier
// is a copy and doesn't gain the new factor.
GSErrCode ACAPI_Analytical_AddLoadCaseToLoadCombination (const API_Token& token, const API_AnalyticalLoadFactor& loadFactor, const API_Guid& loadCombinationGuid);

// Supports.
GSErrCode ACAPI_Analytical_GetSupportFromElement (const API_Token& token, const API_Element& element, API_AnalyticalSupportType& support);
// Unlike the support record, the geometry belongs to one model, so this asks for a model and an
// element guid where GetSupportFromElement works from an element record.
GSErrCode ACAPI_Analytical_GetAnalyticalSupportGeometry (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid,
														 API_AnalyticalSupportGeometry& geometry);
// Fills the caller's API_Element from the support; GetSupportFromElement is the reverse. To change
// a support, go through the pair: read the record, edit it and write it into the element.
GSErrCode ACAPI_Analytical_SetElementFromSupport (const API_Token& token, const API_AnalyticalSupportType& support, API_Element& element);

// Links.
GSErrCode ACAPI_Analytical_GetLinkFromElement (const API_Token& token, const API_Element& element, API_AnalyticalLinkType& link);
GSErrCode ACAPI_Analytical_GetAnalyticalLinkGeometry (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid,
													  API_AnalyticalLinkGeometry& geometry);
GSErrCode ACAPI_Analytical_SetElementFromLink (const API_Token& token, const API_AnalyticalLinkType& link, API_Element& element);
// Turns a shortest link into one to a fixed coordinate; refuses other links. Fills the new link record.
GSErrCode ACAPI_Analytical_ConvertAnalyticalLinkToNonShortest (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid,
															   API_AnalyticalLinkType& link);

// Loads.
GSErrCode ACAPI_Analytical_GetPointLoadFromElement (const API_Token& token, const API_Element& element, API_AnalyticalPointLoadType& load);
GSErrCode ACAPI_Analytical_GetAnalyticalPointLoadGeometry (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid,
														   API_AnalyticalPointLoadGeometry& geometry);
GSErrCode ACAPI_Analytical_GetEdgeLoadFromElement (const API_Token& token, const API_Element& element, API_AnalyticalEdgeLoadType& load);
// Despite the leading Set, this one reads: memo is const and customData is the output.
// SetMemoFromEdgeLoadCustomData does the opposite.
GSErrCode ACAPI_Analytical_SetEdgeLoadCustomDataFromMemo (const API_Token& token, const API_ElementMemo& memo, API_EdgeLoadCustomData& customData);
GSErrCode ACAPI_Analytical_GetEdgeLoadGeometry (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid, API_EdgeLoadCustomData& geometry);
GSErrCode ACAPI_Analytical_GetSurfaceLoadFromElement (const API_Token& token, const API_Element& element, API_AnalyticalSurfaceLoadType& load);
GSErrCode ACAPI_Analytical_SetSurfaceLoadCustomDataFromMemo (const API_Token& token, const API_ElementMemo& memo, API_SurfaceLoadCustomData& customData);
GSErrCode ACAPI_Analytical_GetSurfaceLoadGeometry (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid,
												   API_SurfaceLoadCustomData& geometry);
GSErrCode ACAPI_Analytical_SetElementFromPointLoad (const API_Token& token, const API_AnalyticalPointLoadType& load, API_Element& element);
GSErrCode ACAPI_Analytical_SetElementFromEdgeLoad (const API_Token& token, const API_AnalyticalEdgeLoadType& load, API_Element& element);
GSErrCode ACAPI_Analytical_SetElementFromSurfaceLoad (const API_Token& token, const API_AnalyticalSurfaceLoadType& load, API_Element& element);
// The edge load record has no room for curves, so a load on custom edges is written in two steps:
// SetElementFromEdgeLoad fills the element, and this puts the curves into the memo that goes with
// it.
GSErrCode ACAPI_Analytical_SetMemoFromEdgeLoadCustomData (const API_Token& token, const API_EdgeLoadCustomData& customData, API_ElementMemo& memo);
GSErrCode ACAPI_Analytical_SetMemoFromSurfaceLoadCustomData (const API_Token& token, const API_SurfaceLoadCustomData& customData, API_ElementMemo& memo);
