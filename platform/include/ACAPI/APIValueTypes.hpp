// Small value records and enumerations shared by Archicad's element, attribute and story calls.
// Records stay trivially copyable: callers zero them, copy them and keep them in memory handles.
#pragma once

#include <type_traits>

#include "GSRoot/Definitions.hpp"

#include <cstddef>
#include <functional>

namespace GS {
using uchar_t = char16_t;
}

// Capacity of the fixed UTF-16 name fields of records, terminating zero included.
constexpr Int32 API_UniLongNameLen = 256;
constexpr Int32 API_NameLen = 256;

struct API_Coord {
	double x;
	double y;
};

struct API_Coord3D {
	double x;
	double y;
	double z;
};

struct API_Box {
	double xMin;
	double yMin;
	double xMax;
	double yMax;
};

struct API_Box3D {
	double xMin;
	double yMin;
	double zMin;
	double xMax;
	double yMax;
	double zMax;
};

// Indices are into the memo's coordinate list: 1-based, counted over all contours.
struct API_PolyArc {
	Int32  begIndex;
	Int32  endIndex;
	double arcAngle;
};

// nCoords counts the closing coordinate of every contour; nSubPolys counts the outline and the holes.
struct API_Polygon {
	Int32 nCoords;
	Int32 nSubPolys;
	Int32 nArcs;
};

// A 3 by 4 matrix, row by row: the first three columns are linear, the fourth the translation.
struct API_Tranmat {
	double tmx[12];
};

struct API_RGBColor {
	double f_red;
	double f_green;
	double f_blue;
};

struct API_RGBAColor {
	double f_red;
	double f_green;
	double f_blue;
	double f_alpha;
};

// An attribute's index; 0 and -1 are meaningful ("none" and "not found") and so are allowed.
class API_AttributeIndex {
public:
	constexpr API_AttributeIndex (Int32 value = 0) : value (value) {}

	constexpr Int32 ToInt32_Deprecated () const { return value; }
	constexpr explicit operator Int32 () const { return value; }
	constexpr bool IsPositive () const { return value > 0; }

	friend constexpr bool operator== (API_AttributeIndex a, API_AttributeIndex b) { return a.value == b.value; }
	friend constexpr bool operator!= (API_AttributeIndex a, API_AttributeIndex b) { return a.value != b.value; }
	friend constexpr bool operator< (API_AttributeIndex a, API_AttributeIndex b) { return a.value < b.value; }

private:
	Int32 value;
};

constexpr API_AttributeIndex ACAPI_CreateAttributeIndex (Int32 value) { return API_AttributeIndex (value); }
inline constexpr API_AttributeIndex APIInvalidAttributeIndex { -1 };

template <>
struct std::hash<API_AttributeIndex> {
	size_t operator() (API_AttributeIndex index) const noexcept { return std::hash<Int32> () (index.ToInt32_Deprecated ()); }
};

// A value or none, kept trivially copyable so that it can sit in element records.
template <typename T>
class APIOptional {
public:
	constexpr APIOptional () : hasValue (false), value () {}
	constexpr APIOptional (const T& value) : hasValue (true), value (value) {}

	constexpr APIOptional& operator= (const T& newValue) { hasValue = true; value = newValue; return *this; }

	constexpr bool     HasValue () const { return hasValue; }
	constexpr bool     IsEmpty () const { return !hasValue; }
	constexpr void     Clear () { hasValue = false; value = T (); }
	constexpr const T& Get () const { return value; }
	constexpr T&       Get () { return value; }

private:
	bool hasValue;
	T    value;
};

// One of two alternatives (a pen or a color, an attribute or a color), kept trivially copyable
// like APIOptional; a default one holds the first alternative's default.
template <typename First, typename Second>
class APIVariant {
public:
	constexpr APIVariant () : holdsSecond (false), first (), second () {}
	constexpr APIVariant (const First& value) : holdsSecond (false), first (value), second () {}
	constexpr APIVariant (const Second& value) : holdsSecond (true), first (), second (value) {}

	template <typename T>
	constexpr bool Is () const
	{
		static_assert (std::is_same_v<T, First> || std::is_same_v<T, Second>);
		return std::is_same_v<T, Second> ? holdsSecond : !holdsSecond;
	}
	template <typename T>
	constexpr const T& Get () const
	{
		if constexpr (std::is_same_v<T, First>)
			return first;
		else
			return second;
	}

private:
	bool   holdsSecond;
	First  first;
	Second second;
};

struct API_StoryVisibility {
	bool  showOnHome;
	bool  showAllAbove;
	bool  showAllBelow;
	short showRelAbove;
	short showRelBelow;
};

struct API_ExtendedPenType {
	short penIndex;
	Int32 colorOverridePenIndex;
};

enum API_AnchorID : Int32 {
	APIAnc_LT = 0,
	APIAnc_MT = 1,
	APIAnc_RT = 2,
	APIAnc_LM = 3,
	APIAnc_MM = 4,
	APIAnc_RM = 5,
	APIAnc_LB = 6,
	APIAnc_MB = 7,
	APIAnc_RB = 8
};

// 0 left, 1 center, 2 right, 3 full (both edges).
enum API_JustID : Int32 {
	APIJust_Left = 0,
	APIJust_Center = 1,
	APIJust_Right = 2,
	APIJust_All = 3
};

enum API_WallReferenceLineLocationID : Int32 {
	APIWallRefLine_Outside = 0,
	APIWallRefLine_Center = 1,
	APIWallRefLine_Inside = 2,
	APIWallRefLine_CoreOutside = 3,
	APIWallRefLine_CoreCenter = 4,
	APIWallRefLine_CoreInside = 5
};

enum API_ZoneRelID : Int32 {
	APIZRel_Boundary = 0,
	APIZRel_ReduceArea = 1,
	APIZRel_None = 2,
	APIZRel_SubtractFromZone = 3
};

enum API_SlabReferencePlaneLocationID : Int32 {
	APISlabRefPlane_Top = 0,
	APISlabRefPlane_CoreTop = 1,
	APISlabRefPlane_CoreBottom = 2,
	APISlabRefPlane_Bottom = 3
};

enum API_CoverFillTransformationTypeID : Int32 {
	API_CoverFillTransfType_Global = 0,
	API_CoverFillTransfType_Rotated = 1,
	API_CoverFillTransfType_Distorted = 2
};

enum API_HatchOrientationTypeID : Int32 {
	API_HatchGlobal = 0,
	API_HatchRotated = 1,
	API_HatchDistorted = 2,
	API_HatchCentered = 3
};

enum API_NameTypeValues : Int32 {
	API_ViewOrSourceFileName = 0,
	API_ViewIdAndName = 1,
	API_CustomName = 2
};

enum API_ModelElemStructureType : Int32 {
	API_BasicStructure = 0,
	API_CompositeStructure = 1,
	API_ProfileStructure = 2
};

enum API_ElemDisplayOptionsID : Int32 {
	API_Standard = 0,
	API_StandardWithAbstract = 1,
	API_CutOnly = 2,
	API_OutLinesOnly = 3,
	API_AbstractAll = 4,
	API_CutAll = 5
};

enum API_ElemViewDepthLimitationsID : Int32 {
	API_ToFloorPlanRange = 0,
	API_ToAbsoluteLimit = 1,
	API_EntireElement = 2
};

struct API_CoverFillTransformation {
	API_Coord origo;
	API_Coord xAxis;
	API_Coord yAxis;
};

struct API_HatchOrientation {
	API_HatchOrientationTypeID type;
	API_Coord origo;
	double    matrix00;
	double    matrix10;
	double    matrix01;
	double    matrix11;
	double    innerRadius;
};

// How an element placed on a story follows the story settings of its tool.
struct API_LinkToSettings {
	short homeStoryDifference;
	bool  newCreationMode;
};
