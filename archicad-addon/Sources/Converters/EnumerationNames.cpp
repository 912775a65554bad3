// English names of Archicad's enumeration values, both ways.
#include "Converters/EnumerationNames.hpp"

#include <span>

namespace {

// One value and its name. The value is a plain Int32, so one entry type serves all the
// enumerations and the modes kept as integers.
struct EnumName {
	Int32           value;
	const char16_t* name;
};

// Entries are listed in the order reads compare them; writes look a value up in any order.
struct NameTable {
	// Only a view: the array behind it must outlive the table, as the constants below do.
	std::span<const EnumName> entries;
	// What NameOf answers for a value without an entry. FindValue does not look at it, so the name
	// can be read back only if it is an entry as well.
	const char16_t*           otherValuesName;
};

// Numbered row by row from the top left, as row * 3 + column: "Center" is 1 * 3 + 1 = 4.
constexpr EnumName AnchorNames[] = {
	{ 0, u"TopLeft" }, { 1, u"TopCenter" }, { 2, u"TopRight" },
	{ 3, u"MiddleLeft" }, { 4, u"Center" }, { 5, u"MiddleRight" },
	{ 6, u"BottomLeft" }, { 7, u"BottomCenter" }, { 8, u"BottomRight" }
};

// Each core name lies 3 above its plain counterpart: "Center" is 1 and "CoreCenter" is 4.
constexpr EnumName WallReferenceLineLocationNames[] = {
	{ 0, u"Outside" }, { 1, u"Center" }, { 2, u"Inside" },
	{ 3, u"CoreOutside" }, { 4, u"CoreCenter" }, { 5, u"CoreInside" }
};

// "None" is 2 here, not 0; a zeroed value reads as "Boundary".
constexpr EnumName ZoneRelNames[] = {
	{ 0, u"Boundary" }, { 1, u"ReduceArea" }, { 2, u"None" }, { 3, u"SubtractFromZone" }
};

constexpr EnumName SlabReferencePlaneLocationNames[] = {
	{ 0, u"Top" }, { 1, u"CoreTop" }, { 2, u"CoreBottom" }, { 3, u"Bottom" }
};

// "Global" needs its own entry although it is also the table's fallback name; without it, reading
// "Global" would find no value.
constexpr EnumName CoverFillTransformationTypeNames[] = {
	{ 1, u"Rotated" }, { 2, u"Distorted" }, { 0, u"Global" }
};

// Has "Centered" in addition to the cover fill names. Value 3 is therefore "Centered" here, but
// "Global" through the cover fill table.
constexpr EnumName HatchOrientationTypeNames[] = {
	{ 1, u"Rotated" }, { 2, u"Distorted" }, { 3, u"Centered" }, { 0, u"Global" }
};

constexpr EnumName DrawingNameTypeNames[] = {
	{ 1, u"ViewIdAndName" }, { 2, u"CustomName" }, { 0, u"ViewOrSourceFileName" }
};

constexpr EnumName ElemDisplayOptionNames[] = {
	{ 0, u"Standard" }, { 1, u"StandardWithAbstract" }, { 2, u"CutOnly" },
	{ 3, u"OutLinesOnly" }, { 4, u"AbstractAll" }, { 5, u"CutAll" }
};

constexpr EnumName ViewDepthLimitationNames[] = {
	{ 0, u"ToFloorPlanRange" }, { 1, u"ToAbsoluteLimit" }, { 2, u"EntireElement" }
};

constexpr EnumName JustificationNames[] = {
	{ 1, u"Center" }, { 2, u"Right" }, { 3, u"Full" }, { 0, u"Left" }
};

// "Invalid" is an ordinary entry, so reading that name succeeds and gives 0.
constexpr EnumName TextureProjectionTypeNames[] = {
	{ 1, u"Planar" }, { 2, u"Default" }, { 3, u"Cylindric" }, { 4, u"Spheric" }, { 5, u"Box" }, { 0, u"Invalid" }
};

constexpr EnumName DimensionOriginNames[] = {
	{ 1, u"ReferenceLevel1" }, { 2, u"ReferenceLevel2" }, { 3, u"StoredOrigin" }, { 4, u"Altitude" }, { 0, u"ProjectZero" }
};

// In this and the following tables the fallback name is also an entry, so a value outside the
// table does not survive a round trip: justification 9 is written as "Left" and read back as 0.
constexpr NameTable JustificationTable { JustificationNames, u"Left" };
constexpr NameTable DimensionOriginTable { DimensionOriginNames, u"ProjectZero" };
constexpr NameTable TextureProjectionTypeTable { TextureProjectionTypeNames, u"Invalid" };

constexpr EnumName StructureDisplayNames[] = {
	{ 0, u"EntireStructure" }, { 1, u"CoreOnly" }, { 2, u"WithoutFinishes" }, { 3, u"StructureOnly" },
};
constexpr NameTable StructureDisplayTable { StructureDisplayNames, u"EntireStructure" };
// The one table whose fallback is not the name of value 0: an unknown anchor is written as
// "Center", which is 4, while 0 is "TopLeft".
constexpr NameTable AnchorTable { AnchorNames, u"Center" };
constexpr NameTable WallReferenceLineLocationTable { WallReferenceLineLocationNames, u"Outside" };
constexpr NameTable ZoneRelTable { ZoneRelNames, u"Boundary" };
constexpr NameTable SlabReferencePlaneLocationTable { SlabReferencePlaneLocationNames, u"Top" };
constexpr NameTable CoverFillTransformationTypeTable { CoverFillTransformationTypeNames, u"Global" };
constexpr NameTable HatchOrientationTypeTable { HatchOrientationTypeNames, u"Global" };
constexpr NameTable DrawingNameTypeTable { DrawingNameTypeNames, u"ViewOrSourceFileName" };
constexpr NameTable ElemDisplayOptionTable { ElemDisplayOptionNames, u"Standard" };
constexpr NameTable ViewDepthLimitationTable { ViewDepthLimitationNames, u"ToFloorPlanRange" };

// Linear search for the first entry with the value. Enum may also be Int32 itself, as for texture
// projections and structure display modes.
template <typename Enum>
GS::UniString NameOf (const NameTable& table, Enum value)
{
	const Int32 wanted = static_cast<Int32> (value);
	for (const EnumName& entry : table.entries) {
		if (entry.value == wanted)
			return entry.name;
	}
	return table.otherValuesName;
}

// Leaves value alone and answers false for a name outside the table.
template <typename Enum>
bool FindValue (const NameTable& table, const GS::UniString& name, Enum& value)
{
	for (const EnumName& entry : table.entries) {
		// Compares whole strings, so "center" or "Center " does not match "Center", and an empty
		// name matches nothing.
		if (name.ToUtf16 () == entry.name) {
			value = static_cast<Enum> (entry.value);
			return true;
		}
	}
	return false;
}

// Reads a name for callers that want a default instead of a refusal.
template <typename Enum>
Enum ValueOf (const NameTable& table, const GS::UniString& name, Enum defaultValue)
{
	Enum value = defaultValue;
	// The answer can be ignored: on a miss, value still holds the default.
	FindValue (table, name, value);
	return value;
}

}

GS::UniString AnchorIdToString (API_AnchorID value)
{
	return NameOf (AnchorTable, value);
}

API_AnchorID AnchorIdFromString (const GS::UniString& name, API_AnchorID defaultValue)
{
	// The default is the caller's and need not agree with the "Center" that AnchorIdToString
	// writes for unknown values.
	return ValueOf (AnchorTable, name, defaultValue);
}

GS::UniString WallReferenceLineLocationToString (API_WallReferenceLineLocationID value)
{
	return NameOf (WallReferenceLineLocationTable, value);
}

API_WallReferenceLineLocationID WallReferenceLineLocationFromString (const GS::UniString& name, API_WallReferenceLineLocationID defaultValue)
{
	return ValueOf (WallReferenceLineLocationTable, name, defaultValue);
}

GS::UniString ZoneRelToString (API_ZoneRelID value)
{
	return NameOf (ZoneRelTable, value);
}

API_ZoneRelID ZoneRelFromString (const GS::UniString& name, API_ZoneRelID defaultValue)
{
	return ValueOf (ZoneRelTable, name, defaultValue);
}

GS::UniString SlabReferencePlaneLocationToString (API_SlabReferencePlaneLocationID value)
{
	return NameOf (SlabReferencePlaneLocationTable, value);
}

API_SlabReferencePlaneLocationID SlabReferencePlaneLocationFromString (const GS::UniString& name, API_SlabReferencePlaneLocationID defaultValue)
{
	// An unknown name such as "Middle" gives defaultValue, with no sign to the caller that the
	// name was not recognised.
	return ValueOf (SlabReferencePlaneLocationTable, name, defaultValue);
}

GS::UniString CoverFillTransformationTypeToString (API_CoverFillTransformationTypeID value)
{
	return NameOf (CoverFillTransformationTypeTable, value);
}

API_CoverFillTransformationTypeID CoverFillTransformationTypeFromString (const GS::UniString& name, API_CoverFillTransformationTypeID defaultValue)
{
	return ValueOf (CoverFillTransformationTypeTable, name, defaultValue);
}

GS::UniString HatchOrientationTypeToString (API_HatchOrientationTypeID value)
{
	return NameOf (HatchOrientationTypeTable, value);
}

API_HatchOrientationTypeID HatchOrientationTypeFromString (const GS::UniString& name, API_HatchOrientationTypeID defaultValue)
{
	return ValueOf (HatchOrientationTypeTable, name, defaultValue);
}

bool MorphHatchOrientationTypeFromString (const GS::UniString& name, API_HatchOrientationTypeID& type)
{
	// Shares the table of HatchOrientationTypeFromString but reports an unknown name, so the
	// caller can refuse it.
	return FindValue (HatchOrientationTypeTable, name, type);
}

GS::UniString TextureProjectionTypeToString (Int32 value)
{
	return NameOf (TextureProjectionTypeTable, value);
}

bool TextureProjectionTypeFromString (const GS::UniString& name, Int32& type)
{
	// True does not mean a usable projection: "Invalid" is accepted and sets type to 0.
	return FindValue (TextureProjectionTypeTable, name, type);
}

GS::UniString StructureDisplayToString (Int32 mode)
{
	// A mode such as 7 is written as "EntireStructure", just like mode 0.
	return NameOf (StructureDisplayTable, mode);
}

bool StructureDisplayFromString (const GS::UniString& name, Int32& mode)
{
	return FindValue (StructureDisplayTable, name, mode);
}

GS::UniString DrawingNameTypeToString (API_NameTypeValues value)
{
	return NameOf (DrawingNameTypeTable, value);
}

API_NameTypeValues DrawingNameTypeFromString (const GS::UniString& name, API_NameTypeValues defaultValue)
{
	return ValueOf (DrawingNameTypeTable, name, defaultValue);
}

GS::UniString ElemDisplayOptionToString (API_ElemDisplayOptionsID value)
{
	return NameOf (ElemDisplayOptionTable, value);
}

bool ElemDisplayOptionFromString (const GS::UniString& name, API_ElemDisplayOptionsID& value)
{
	// The caller must check the answer, since on false value keeps whatever it held before.
	return FindValue (ElemDisplayOptionTable, name, value);
}

GS::UniString ViewDepthLimitationToString (API_ElemViewDepthLimitationsID value)
{
	return NameOf (ViewDepthLimitationTable, value);
}

bool ViewDepthLimitationFromString (const GS::UniString& name, API_ElemViewDepthLimitationsID& value)
{
	return FindValue (ViewDepthLimitationTable, name, value);
}

GS::UniString JustificationToString (API_JustID value)
{
	return NameOf (JustificationTable, value);
}

API_JustID ParseJustificationString (const GS::UniString& name)
{
	// With the default fixed, an unknown name and "Left" give the same result.
	return ValueOf (JustificationTable, name, APIJust_Left);
}

GS::UniString DimensionOriginToString (API_DimOriginID value)
{
	return NameOf (DimensionOriginTable, value);
}

bool ParseDimensionOriginString (const GS::UniString& name, API_DimOriginID& value)
{
	// "ProjectZero" is a real entry, so it answers true with 0, unlike an unknown name.
	return FindValue (DimensionOriginTable, name, value);
}
