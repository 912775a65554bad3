// The leaf table of the criterion tree (the order in which the leaf keys are tried, with the
// property and group GUIDs each writes), the element type names, and the readers of each kind of
// leaf with their name look-ups in the project. Every name is looked up afresh: nothing is cached.
#include "Converters/GraphicOverrideCriterionXml.hpp"

#include "Converters/AttributeConverters.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIClassifications.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProperties.hpp"
#include "GSRoot/Array.hpp"

#include <initializer_list>

namespace CriterionXml {

namespace {

// ---- suffix sets ----------------------------------------------------------------------------

struct SuffixOp {
	// Added to the row's base key; an empty suffix stands for the base key itself. The tables for
	// profile parameters and custom properties use this field for a whole key instead.
	const char* suffix;
	// Written as the operator of the criterion, except for the real-value kind, where it is an
	// index into RealConditionTypes.
	int         op;
};

// A view of one of the arrays below, which it does not own. The arrays have static storage, so the
// pointer stays valid for as long as the leaf table is used.
struct SuffixSet {
	const SuffixOp* items;
	int             count;
};

// The order is also the order of trying: with both wallHeight and wallHeightNot in a node, the
// empty suffix comes first and wallHeight decides. The codes must stay 0 to 5, because
// RealConditionTypes has exactly six entries and is indexed by them.
constexpr SuffixOp NumericOps[] = { { "", 0 }, { "Not", 1 }, { "LessThan", 2 }, { "GreaterThan", 3 }, { "LessOrEqual", 4 }, { "GreaterOrEqual", 5 } };
// The codes jump from 1 to 6 because texts of this kind offer no ordering comparisons; Text10Ops
// adds them as 2 to 5.
constexpr SuffixOp Text6Ops[] = { { "Is", 0 }, { "IsNot", 1 }, { "Contains", 6 }, { "NotContains", 7 }, { "StartsWith", 8 }, { "EndsWith", 9 } };
constexpr SuffixOp Text10Ops[] = { { "Is", 0 },		   { "IsNot", 1 },		 { "LessThan", 2 }, { "GreaterThan", 3 }, { "LessOrEqual", 4 },
								   { "GreaterOrEqual", 5 }, { "Contains", 6 }, { "NotContains", 7 }, { "StartsWith", 8 }, { "EndsWith", 9 } };
constexpr SuffixOp IsOps[] = { { "Is", 0 }, { "IsNot", 1 } };
constexpr SuffixOp ContainsOps[] = { { "Contains", 6 }, { "NotContains", 7 } };
// For list properties that also accept an exact match, such as fonts and text pens.
constexpr SuffixOp IsContainsOps[] = { { "Is", 0 }, { "Contains", 6 }, { "NotContains", 7 } };
// The default of a row: only the base key is tried and the operator is 0.
constexpr SuffixOp PlainOps[] = { { "", 0 } };
// Used by the link source row. The attribute and pen pairs do not read this set; their readers add
// "Not" themselves.
constexpr SuffixOp PlainNotOps[] = { { "", 0 }, { "Not", 1 } };

// Takes the array by reference so that its length is deduced, which keeps count in step when an
// entry is added.
template <int N>
constexpr SuffixSet Set (const SuffixOp (&items)[N]) { return { items, N }; }

constexpr SuffixSet Numeric = Set (NumericOps);
constexpr SuffixSet Text6 = Set (Text6Ops);
constexpr SuffixSet Text10 = Set (Text10Ops);
constexpr SuffixSet IsPair = Set (IsOps);
constexpr SuffixSet ContainsPair = Set (ContainsOps);
constexpr SuffixSet IsContains = Set (IsContainsOps);
constexpr SuffixSet Plain = Set (PlainOps);
constexpr SuffixSet PlainNot = Set (PlainNotOps);

// The real-value criterion's condition types, by the operator code of the numeric suffix.
constexpr int RealConditionTypes[] = { 1, 4, 2, 3, 5, 6 };

// ---- enumerations ---------------------------------------------------------------------------

struct EnumName {
	// Must match the JSON text in full. It is also what the error message lists as a permitted
	// value.
	const char* name;
	int         number;		// the number written, fixed per name
	const char* guid;		// the value GUID of a guid enumeration
};

// Like SuffixSet, a view without ownership over an array with static storage.
struct Enumeration {
	const EnumName* names;
	int             count;
};

template <int N>
constexpr Enumeration Enum (const EnumName (&names)[N]) { return { names, N }; }

// The numbers are stored values and not positions: several lists skip numbers or are out of order,
// for example Polygonal as 3 after Trapezoid as 1. Reordering entries changes only the order in
// the error message, but a new entry needs its own number.
constexpr EnumName StructureTypes[] = { { "Basic", 1, nullptr }, { "Composite", 2, nullptr }, { "ComplexProfile", 3, nullptr } };
constexpr EnumName WallComplexities[] = { { "Straight", 0, nullptr }, { "Slanted", 3, nullptr }, { "DoubleSlanted", 5, nullptr } };
constexpr EnumName ReferenceLinePositions[] = { { "Outside", 0, nullptr },	   { "Center", 1, nullptr },	 { "Inside", 2, nullptr },
												{ "CoreOutside", 3, nullptr }, { "CoreCenter", 4, nullptr }, { "CoreInside", 5, nullptr } };
constexpr EnumName WallGeometryTypes[] = { { "Uniform", 0, nullptr }, { "Trapezoid", 1, nullptr }, { "Polygonal", 3, nullptr } };
constexpr EnumName ColumnCoatingTypes[] = { { "Core", 0, nullptr }, { "Finish", 1, nullptr }, { "Other", 2, nullptr } };
constexpr EnumName ColumnCrossSectionTypes[] = { { "Rectangular", 2, nullptr }, { "Circular", 1, nullptr }, { "Profiled", 3, nullptr } };
constexpr EnumName SlabReferencePlaneLocations[] = { { "Top", 0, nullptr }, { "CoreTop", 1, nullptr }, { "CoreBottom", 2, nullptr }, { "Bottom", 3, nullptr } };
constexpr EnumName SlabEdgeAngles[] = { { "Vertical", 0, nullptr }, { "Custom", 3, nullptr } };
constexpr EnumName RoofCutBodyTypes[] = { { "ContoursDown", 2, nullptr }, { "ReferenceLineDown", 3, nullptr } };
constexpr EnumName RoofEaveOverhangTypes[] = { { "Offset", 1, nullptr }, { "Manual", 2, nullptr } };
constexpr EnumName RoofEdgeAngles[] = { { "Vertical", 0, nullptr }, { "Perpendicular", 1, nullptr }, { "Custom", 3, nullptr } };
constexpr EnumName RoofGeometryTypes[] = { { "SinglePanel", 1, nullptr }, { "MultiplePanels", 2, nullptr } };
constexpr EnumName ShellCutBodyTypes[] = { { "Editable", 1, nullptr }, { "ExtrudeUp", 4, nullptr }, { "ExtrudeDown", 5, nullptr } };
constexpr EnumName ShellGeometryTypes[] = { { "Extrude", 1, nullptr }, { "Revolved", 2, nullptr }, { "Ruled", 3, nullptr } };
constexpr EnumName PenReplacements[] = { { "None", 1, nullptr }, { "ForegroundOnly", 2, nullptr }, { "BackgroundOnly", 3, nullptr }, { "Both", 4, nullptr } };
// For the two lists with guids the number is a filler: their rows are of kind GuidEnumerationPair,
// for which ReadEnumeration writes the guid and ignores the number.
constexpr EnumName StructuralFunctions[] = { { "LoadBearing", 0, "C852BD7D-1198-2802-7E37-E4925B997B8B" },
											 { "NonLoadBearing", 0, "539EA1F2-E319-7D11-7CAC-CCAA638FAD6E" },
											 { "Undefined", 0, "CCCC2E1F-54E6-8534-EEA0-F571386498E1" } };
constexpr EnumName Positions[] = { { "Exterior", 0, "6F76AEB9-1C41-7E76-5254-57399CBF985B" },
								   { "Interior", 0, "512CBDAC-06A3-A73D-ED46-1701A8BCE536" },
								   { "Undefined", 0, "677677E5-E514-E73F-39B9-E7AFC2031846" } };

// ---- the element types ----------------------------------------------------------------------

struct ElemTypeRow {
	// One element type by its JSON name, with the three texts that ElemTypeCriterionXML copies
	// unchanged into the criterion. The registry reference is kept as decimal text, so no number
	// formatting is involved.
	const char* name;
	const char* registryRef;
	const char* mainGuid;
	const char* revGuid;
};

// The null guid as text, used for both the main and the revision guid of each type in the table.
constexpr const char* Z = "00000000-0000-0000-0000-000000000000";

// Searched from the top for an equal name. The names are part of the JSON interface, so renaming
// one makes existing criteria fail as unknown.
constexpr ElemTypeRow ElemTypeTable[] = {
	{ "Wall", "1463897138", Z, Z },
	{ "Column", "1129270357", Z, Z },
	{ "Beam", "1111834957", Z, Z },
	{ "Slab", "1128614220", Z, Z },
	{ "Roof", "1314017094", Z, Z },
	{ "Shell", "1397245260", Z, Z },
	{ "Stair", "1398030665", Z, Z },
	{ "Railing", "1380010316", Z, Z },
	{ "CurtainWall", "1129791820", Z, Z },
	{ "Opening", "1330661703", Z, Z },
	{ "Mesh", "1296388936", Z, Z },
	{ "Morph", "1179800392", Z, Z },
	{ "Dimension", "1145654623", Z, Z },
	{ "LevelDimension", "1279543629", Z, Z },
	{ "RadialDimension", "1380206925", Z, Z },
	{ "AngleDimension", "1094994253", Z, Z },
	{ "Text", "1464816196", Z, Z },
	{ "ChangeMarker", "1128810317", Z, Z },
	{ "Hatch", "1212240963", Z, Z },
	{ "Line", "1279872581", Z, Z },
	{ "Arc", "1095910239", Z, Z },
	{ "PolyLine", "1347176782", Z, Z },
	{ "Spline", "1397771342", Z, Z },
	{ "Hotspot", "1213158495", Z, Z },
	{ "Section", "1397048148", Z, Z },
	{ "Elevation", "1162626390", Z, Z },
	{ "InteriorElevation", "1229735254", Z, Z },
	{ "Detail", "1145394241", Z, Z },
	{ "Worksheet", "1146242644", Z, Z },
	{ "Camera", "1128353093", Z, Z },
	{ "Figure", "1347371594", Z, Z },
	{ "Drawing", "1146241367", Z, Z },
	{ "StructuralLink", "1095584841", Z, Z },
	{ "StructuralSupport", "1095586645", Z, Z },
	{ "LinearLoad", "1095583052", Z, Z },
	{ "PointLoad", "1095585868", Z, Z },
	{ "SurfaceLoad", "1095586636", Z, Z },
	{ "DuctRouting", "1296323141", Z, Z },
	{ "CableCarrierRouting", "1296257605", Z, Z },
	{ "PipeRouting", "1297109573", Z, Z },
};

// ---- the leaf table -------------------------------------------------------------------------

enum class Kind {
	// Selects the branch of ReadRow, and with it which other fields of the row are used. Several
	// kinds share a branch and differ only in the row's suffix set. Being scoped, the enumerator
	// Enumeration does not clash with the struct of that name.
	ElementType, Classification, ModelElements, DrawingElements, Flag, AttributePair, AttributeListPair, FixedText,
	Enumeration, GuidEnumerationPair, PenPair, Integer, Real, IntegerList, Font, LinkSource, Number6, Integer6,
	RealValue6, RealList6, Profile6, Text6Kind, TextList6, Text10Kind, ProfileParameterObject, CustomPropertyObject
};

// The property group guids, named briefly so that each row of the table fits on one line.
constexpr const char* G1 = "517BE4C1-0FAF-4CA2-9C89-B631C2DEAFAE";
constexpr const char* G2 = "AFBE1CD9-B14D-4AB8-A16F-99686F399F6C";
constexpr const char* G3 = "C42CED8B-DD12-4782-A0C5-8FF167D55DBB";
constexpr const char* G4 = "85599253-0EF2-4CA9-8086-A49B507DA053";
constexpr const char* G5 = "554FDF95-B57F-427D-85F5-C00CFBF7406D";
constexpr const char* G6 = "50C777CB-6E83-4E01-911D-F45ECAA1A454";
constexpr const char* G7 = "6D514CD0-C97B-4363-BEBD-3B0E78192001";
constexpr const char* G8 = "953BBE44-8DD0-4527-85D8-DC6FF12E57D3";
constexpr const char* G9 = "21AFD5A3-5024-457F-BC50-1AC8B973BA81";
constexpr const char* G10 = "7480DAA4-9E45-49BF-AE44-8AD0F57F95B2";
constexpr const char* G11 = "C77496B3-B63A-4272-ABC3-0A8C530E2B45";
constexpr const char* G12 = "9056DEE6-79CD-479E-B272-DC3AF25C784A";

// One leaf key or one family of keys, together with everything needed to write its criterion. The
// rows are filled by position, so the order of the fields matters: a new field belongs at the end
// with a default, or the existing rows would shift.
struct LeafRow {
	Kind               kind;
	const char*        key;		// the key, a pair's plain key, or the base key of a suffix family
	// Stays null for kinds that need no fixed property: element type, classification, the two "all
	// types" leaves, and the profile parameter and custom property objects.
	const char*        prop = nullptr;
	// Also null for RealValue6 and Profile6, whose builders do not take a group guid. Each other
	// kind that has a prop needs the group too, since PropertyHeaderXML writes both.
	const char*        group = nullptr;
	// Used by the kinds that go through ReadSuffixed and by the link source. For pairs it stays
	// Plain, although they accept a "Not" key as well.
	SuffixSet          suffixes = Plain;	// the keys (base + suffix) and the operator code each writes
	// Used only by the two attribute kinds. Other rows state the zombie type merely to reach the
	// fields after it.
	API_AttrTypeID     attributeType = API_ZombieAttrID;
	// Required for both enumeration kinds, because ReadEnumeration dereferences it without a test.
	const Enumeration* names = nullptr;
	bool               hasNot = false;		// an enumeration read as a pair
	bool               bare = false;		// a fixed-text string variant written without <Value>
};

// Named objects rather than temporaries, because the rows keep their addresses: each must live as
// long as the table.
constexpr Enumeration StructureTypesEnum = Enum (StructureTypes);
constexpr Enumeration WallComplexitiesEnum = Enum (WallComplexities);
constexpr Enumeration ReferenceLinePositionsEnum = Enum (ReferenceLinePositions);
constexpr Enumeration WallGeometryTypesEnum = Enum (WallGeometryTypes);
constexpr Enumeration ColumnCoatingTypesEnum = Enum (ColumnCoatingTypes);
constexpr Enumeration ColumnCrossSectionTypesEnum = Enum (ColumnCrossSectionTypes);
constexpr Enumeration SlabReferencePlaneLocationsEnum = Enum (SlabReferencePlaneLocations);
constexpr Enumeration SlabEdgeAnglesEnum = Enum (SlabEdgeAngles);
constexpr Enumeration RoofCutBodyTypesEnum = Enum (RoofCutBodyTypes);
constexpr Enumeration RoofEaveOverhangTypesEnum = Enum (RoofEaveOverhangTypes);
constexpr Enumeration RoofEdgeAnglesEnum = Enum (RoofEdgeAngles);
constexpr Enumeration RoofGeometryTypesEnum = Enum (RoofGeometryTypes);
constexpr Enumeration ShellCutBodyTypesEnum = Enum (ShellCutBodyTypes);
constexpr Enumeration ShellGeometryTypesEnum = Enum (ShellGeometryTypes);
constexpr Enumeration PenReplacementsEnum = Enum (PenReplacements);
constexpr Enumeration StructuralFunctionsEnum = Enum (StructuralFunctions);
constexpr Enumeration PositionsEnum = Enum (Positions);

// Tried in this order after "and" and "or": the first row whose key is present decides the node.
const LeafRow LeafTable[] = {
	/*   1 */ { Kind::ElementType, "elementType" },
	/*   2 */ { Kind::Classification, "classification" },
	/*   3 */ { Kind::ModelElements, "all3DTypes" },
	/*   4 */ { Kind::DrawingElements, "all2DTypes" },
	/*   5 */ { Kind::Flag, "missingAttributes", "45D43C12-49F3-4818-A56B-C033DEA90C8B", G1 },
	/*   6 */ { Kind::Flag, "missingLibraryPart", "CF85835A-A655-4B72-9BBC-EE3F4441DB5B", G1 },
	/*   7 */ { Kind::Flag, "layerLocked", "194656B7-E624-466F-A527-50804AB99E8D", G1 },
	/*   8 */ { Kind::Flag, "layerVisible", "708E442F-1EDF-4E5D-84F9-F97C66D68FE7", G1 },
	/*   9 */ { Kind::AttributePair, "layer", "0F43553E-58E7-4661-8CEB-8B4E5D2ED50A", G1, Plain, API_LayerID },
	/*  10 */ { Kind::AttributeListPair, "layerCombination", "C0FFBC04-E003-4357-A1E4-A6A092BFCF86", G1, Plain, API_LayerCombID },
	/*  11 */ { Kind::FixedText, "layerName", "812CD483-40FB-4E75-966F-E76C3E68B9F7", G1, Text6, API_ZombieAttrID, nullptr, false, false },
	/*  12 */ { Kind::AttributePair, "compositeStructure", "17743909-E801-4C87-A1B8-D4168A10D115", G2, Plain, API_CompWallID },
	/*  13 */ { Kind::AttributePair, "complexProfile", "78781057-3451-4282-8799-558D15BCADAA", G2, Plain, API_ProfileID },
	/*  14 */ { Kind::FixedText, "compositeStructureName", "704E9212-3E21-4790-BAE4-CF3DE2395481", G2, Text6, API_ZombieAttrID, nullptr, false, false },
	/*  15 */ { Kind::FixedText, "complexProfileName", "75F1B979-F6C1-40ED-A478-E950CB729E81", G2, Text6, API_ZombieAttrID, nullptr, false, false },
	/*  16 */ { Kind::Flag, "roofConnected", "CC564BEC-6D0B-476E-9D1F-762AFCCA3627", G2 },
	/*  17 */ { Kind::Enumeration, "structureType", "98A26D3B-3BAF-4019-BE7A-09285FFA597C", G2, Plain, API_ZombieAttrID, &StructureTypesEnum, false },
	/*  18 */ { Kind::Number6, "seaLevelAltitude", "C35800B4-5126-405B-964B-EF0C43B1D2C2", G3, Numeric },
	/*  19 */ { Kind::Number6, "projectZeroAltitude", "5294566C-2BB7-4ADC-A6F7-F8E947B1E500", G3, Numeric },
	/*  20 */ { Kind::Number6, "groundFloorAltitude", "6EC682F2-34E5-419F-BC0E-4B1020A5DFC5", G3, Numeric },
	/*  21 */ { Kind::Number6, "roofAltitude", "D204DBB0-D697-47F2-9FD6-EA988BBF35DF", G3, Numeric },
	/*  22 */ { Kind::Integer, "floorIndex", "792002ED-8D64-4DE4-877E-817D5CDF798F", G3 },
	/*  23 */ { Kind::Number6, "mepDiameter", "8CF9515E-3BE6-4D59-AD21-3534E75AEAA8", G4, Numeric },
	/*  24 */ { Kind::Number6, "mepDiameter2", "3B4312F8-C31F-493B-B19F-A2A07E908C3A", G4, Numeric },
	/*  25 */ { Kind::Integer6, "mepDN", "4A94BDEC-3A8C-47F6-A7D0-BE1866CC8E69", G4, Numeric },
	/*  26 */ { Kind::Integer6, "mepDN2", "9407DEA8-D393-41ED-91F3-3540F83B935F", G4, Numeric },
	/*  27 */ { Kind::Number6, "mepHeight", "F2074948-92A3-41C7-B036-6E8C31EA135F", G4, Numeric },
	/*  28 */ { Kind::Number6, "mepHeight2", "AA6A2A58-1AAE-49E7-B14F-080B8F1EADD9", G4, Numeric },
	/*  29 */ { Kind::Number6, "mepWidth", "8300E1CC-B910-44AB-AC3A-529D6863836E", G4, Numeric },
	/*  30 */ { Kind::Number6, "mepWidth2", "B4DD3D87-3231-4860-A15B-75451254B109", G4, Numeric },
	/*  31 */ { Kind::Number6, "mepAngle", "671B771B-2437-4649-BF49-0AFDA391739A", G4, Numeric },
	/*  32 */ { Kind::Number6, "mepCustomAngle", "6DA39F69-F58B-42C4-B260-27BD70A5B696", G4, Numeric },
	/*  33 */ { Kind::Number6, "mepInsulationThickness", "FE791816-C043-4878-B1A3-E96C0BE01D2F", G4, Numeric },
	/*  34 */ { Kind::Number6, "mepLength", "F4D30EE5-C430-4CF9-BFA4-67DF4A4EE15A", G4, Numeric },
	/*  35 */ { Kind::Text6Kind, "mepDescription", "DB605867-4DC8-458C-8159-83B12B539A1E", G4, Text6 },
	/*  36 */ { Kind::Text6Kind, "mepMaterialName", "8D4F0D8F-9915-4E89-90F6-340B0CC1BB20", G4, Text6 },
	/*  37 */ { Kind::Enumeration, "wallComplexity", "1BDC244B-242B-4DF9-A77C-20B079491495", G2, Plain, API_ZombieAttrID, &WallComplexitiesEnum, true },
	/*  38 */ { Kind::Number6, "wallLevelOffset", "015C36FD-F3C5-4AE0-AF60-EBC2935CC5E9", G3, Numeric },
	/*  39 */ { Kind::Number6, "wallTopOffset", "501D6492-507A-47D8-9158-EEA2F0882B7F", G3, Numeric },
	/*  40 */ { Kind::Enumeration, "wallReferenceLinePosition", "54FEFC6B-6BCA-4535-8311-BBE04203CB07", G3, Plain, API_ZombieAttrID, &ReferenceLinePositionsEnum, true },
	/*  41 */ { Kind::Number6, "wallOutsideAngle", "7EF7271A-5EAB-4805-86AB-120869542EAA", G5, Numeric },
	/*  42 */ { Kind::Number6, "wallInsideAngle", "654377FC-E480-4C7A-9906-25892080710B", G5, Numeric },
	/*  43 */ { Kind::Number6, "wallThickness", "AC754097-00D3-4301-9E20-328A4780FC72", G5, Numeric },
	/*  44 */ { Kind::Number6, "wallHeight", "7CAB47B5-D80B-4E2F-AB2B-71CF0BB57856", G5, Numeric },
	/*  45 */ { Kind::Number6, "wallProfileHeight", "7EDA68CA-D646-4180-B840-4327181C3E62", G5, Numeric },
	/*  46 */ { Kind::Flag, "wallHeightReversed", "E0B209EB-A5B1-4198-A86A-462F3BB59955", G5 },
	/*  47 */ { Kind::Number6, "wallWidth", "19A99799-5B44-4A6F-9904-F132D7A3F0AC", G5, Numeric },
	/*  48 */ { Kind::Number6, "wallProfileWidth", "A69ECF2A-DFEE-4B64-A1CF-C562F57FB503", G5, Numeric },
	/*  49 */ { Kind::Number6, "objectLength", "DA895241-B437-4897-864C-F001FD704F64", G5, Numeric },
	/*  50 */ { Kind::Enumeration, "wallGeometryType", "3FEBB287-6D09-4629-8F48-099D15927732", G5, Plain, API_ZombieAttrID, &WallGeometryTypesEnum, true },
	/*  51 */ { Kind::RealValue6, "wallReferenceLineOffset", "D625E555-CBB8-443E-BFC5-F29F575472F8", nullptr, Numeric },
	/*  52 */ { Kind::AttributePair, "wallTopLine", "E0FB1BED-9779-4547-839C-666C65B4F961", G6, Plain, API_LinetypeID },
	/*  53 */ { Kind::AttributePair, "wallCutLine", "801FA71E-EAF1-44C5-B6F5-F85671367FB7", G6, Plain, API_LinetypeID },
	/*  54 */ { Kind::AttributePair, "wallUncutLine", "B672C3D2-EC21-4D47-B0FE-FB34899D0CFF", G6, Plain, API_LinetypeID },
	/*  55 */ { Kind::PenPair, "wallHatchForegroundPen", "B9482485-AF7B-49A9-B012-553C4366EA86", G6 },
	/*  56 */ { Kind::PenPair, "wallContourPen", "51B1930E-12AB-4A8B-9C25-99BF0997FE4C", G6 },
	/*  57 */ { Kind::PenPair, "wallTopLinePen", "66B0FA67-6487-4585-9168-AD0F0586A213", G6 },
	/*  58 */ { Kind::PenPair, "wallCutHatchBackgroundPen", "7AF8E5FF-4DC2-4869-9BED-14A2E8D8247D", G6 },
	/*  59 */ { Kind::PenPair, "wallHatchBackgroundPen", "ED2B9124-DE9C-46D9-9E42-9796ECB73C3F", G6 },
	/*  60 */ { Kind::PenPair, "wallUncutLinePen", "245B9933-064A-4B59-BE0A-F4517AE79E5D", G6 },
	/*  61 */ { Kind::AttributePair, "wallOutsideSurface", "CFD1BA5B-19BF-48CB-A007-03C017190DE7", G7, Plain, API_MaterialID },
	/*  62 */ { Kind::AttributePair, "wallInsideSurface", "ED36D500-8AC8-41AD-A316-5178D7786B16", G7, Plain, API_MaterialID },
	/*  63 */ { Kind::AttributePair, "wallSideSurface", "553149E3-242B-4686-8190-68C3BB122B64", G7, Plain, API_MaterialID },
	/*  64 */ { Kind::Text6Kind, "wallParentId", "652333FC-B73A-4D25-92A2-ACAD3BCF847E", G8, Text6 },
	/*  65 */ { Kind::TextList6, "wallConnectedOpeningIds", "917EE466-F091-4794-AC4C-1ED044C9F802", G8, Text6 },
	/*  66 */ { Kind::Enumeration, "columnCoatingType", "2810579D-4FDE-4021-9A45-8909DC9491F4", G2, Plain, API_ZombieAttrID, &ColumnCoatingTypesEnum, true },
	/*  67 */ { Kind::Number6, "columnInclinationAngle", "1A448310-F491-4C72-B457-29ED14337221", G5, Numeric },
	/*  68 */ { Kind::Enumeration, "columnCrossSectionType", "CD4B0B73-1D23-4C6C-A2E8-A9F785795ECE", G5, Plain, API_ZombieAttrID, &ColumnCrossSectionTypesEnum, false },
	/*  69 */ { Kind::Number6, "columnCoreDiameter", "B801C842-A167-4C70-A333-521608A2E906", G5, Numeric },
	/*  70 */ { Kind::Number6, "columnCoatingThickness", "98E22B3A-C663-4249-8D85-BC5C4F32D487", G5, Numeric },
	/*  71 */ { Kind::Number6, "columnBottomCrossSectionHeightCut", "8362B613-A280-448F-9A18-5CFFE7D2F396", G5, Numeric },
	/*  72 */ { Kind::Number6, "columnBottomCrossSectionHeightPerpendicular", "44B25D67-1443-48BD-823B-FED0F337EE2A", G5, Numeric },
	/*  73 */ { Kind::Number6, "columnTopCrossSectionHeightCut", "2252E6BF-8732-44A2-BCBD-DEDB4755B401", G5, Numeric },
	/*  74 */ { Kind::Number6, "columnTopCrossSectionHeightPerpendicular", "DA523AF3-DDF3-4CB3-918A-2E351AEDBF28", G5, Numeric },
	/*  75 */ { Kind::Number6, "columnProfileCoreHeight", "EC45A091-9916-48B0-8A8F-1EF9CD875558", G5, Numeric },
	/*  76 */ { Kind::Number6, "columnCoreHeightDiameterRatio", "C9D4DA15-A7A7-4B5D-8E48-854F3D2A7053", G5, Numeric },
	/*  77 */ { Kind::Number6, "columnBottomCrossSectionWidthCut", "AF929A6D-7987-4D67-85DB-54DCC4108C50", G5, Numeric },
	/*  78 */ { Kind::Number6, "columnBottomCrossSectionWidthPerpendicular", "60229C62-3E47-4465-83E6-EAF08EAA58ED", G5, Numeric },
	/*  79 */ { Kind::Number6, "columnTopCrossSectionWidthCut", "D802D20B-7C6E-4C3B-BD47-DF9B493275F6", G5, Numeric },
	/*  80 */ { Kind::Number6, "columnTopCrossSectionWidthPerpendicular", "AC42946C-D4CF-429E-9B96-5EC771A70F34", G5, Numeric },
	/*  81 */ { Kind::Number6, "columnCoreWidth", "2E32E96D-6220-4AE2-86C2-FEDB45450DC2", G5, Numeric },
	/*  82 */ { Kind::Number6, "columnProfileCoreWidth", "98A67AD0-6B13-46CE-B675-7C121375FF89", G5, Numeric },
	/*  83 */ { Kind::AttributePair, "columnCoveringHatch", "127C75B5-E910-499A-9ADC-D96C177EEE94", G6, Plain, API_FilltypeID },
	/*  84 */ { Kind::AttributePair, "columnCoatingHatch", "4D8A160B-C77F-457A-90B6-F5DC20DFA3D5", G6, Plain, API_FilltypeID },
	/*  85 */ { Kind::PenPair, "columnCoreForegroundPen", "89E86F63-D06B-4C79-8FE9-3AA79367E01E", G6 },
	/*  86 */ { Kind::PenPair, "columnCoatingForegroundPen", "CDD27246-A306-441B-927C-B5B848057978", G6 },
	/*  87 */ { Kind::PenPair, "columnCoveringHatchForegroundPen", "080B21EF-26A0-4549-BA5D-4296CCD9DFAB", G6 },
	/*  88 */ { Kind::PenPair, "columnCoveringHatchBackgroundPen", "8DDAC1BD-539C-4770-A3CF-0AD197858016", G6 },
	/*  89 */ { Kind::PenPair, "columnCoatingBackgroundPen", "E6381AC7-4CBE-4017-9AE9-7B7323FB7901", G6 },
	/*  90 */ { Kind::PenPair, "columnCoreBackgroundPen", "B969A0F1-C258-4552-B231-D470AD8B9697", G6 },
	/*  91 */ { Kind::PenPair, "columnHiddenLinePen", "A707B974-39B9-43F5-8B6A-37157903265B", G6 },
	/*  92 */ { Kind::AttributePair, "columnHiddenLineType", "2DFDC696-E0E3-4122-A796-A872CB861ED2", G6, Plain, API_LinetypeID },
	/*  93 */ { Kind::AttributePair, "columnCoreSurface", "782C3212-829A-4BBE-B0F3-278CFD3FD3C0", G7, Plain, API_MaterialID },
	/*  94 */ { Kind::AttributePair, "columnCoatingSurface", "277C094D-89F6-4B93-BA37-82C7D3C619EC", G7, Plain, API_MaterialID },
	/*  95 */ { Kind::AttributePair, "columnExtrusionSurface", "45CD5C6B-92AB-4872-B774-B6CC8E0920E0", G7, Plain, API_MaterialID },
	/*  96 */ { Kind::PenPair, "beamAxisPen", "4A2025B4-8CDA-44F4-B4D1-0DA9FE50E8F4", G6 },
	/*  97 */ { Kind::AttributePair, "beamAxisLineType", "E0E205E4-F84D-45A4-B9F4-90C61E87CFF3", G6, Plain, API_LinetypeID },
	/*  98 */ { Kind::AttributePair, "beamEndSurface", "BA800584-43FD-458E-B644-A848E4B28268", G7, Plain, API_MaterialID },
	/*  99 */ { Kind::AttributePair, "beamRightSurface", "F99C4755-8DD4-4740-AEE9-D6DF185BA2A7", G7, Plain, API_MaterialID },
	/* 100 */ { Kind::AttributePair, "beamLeftSurface", "EC6BEC35-B802-4D08-96D1-5D40FB4754E3", G7, Plain, API_MaterialID },
	/* 101 */ { Kind::AttributePair, "beamBottomSurface", "9592AFF2-C655-4E1A-8434-D5CC9409D609", G7, Plain, API_MaterialID },
	/* 102 */ { Kind::AttributePair, "beamTopSurface", "8B571B29-384C-4D2C-A87F-594E60A6686F", G7, Plain, API_MaterialID },
	/* 103 */ { Kind::Enumeration, "slabReferencePlaneLocation", "EF2304F7-4AD4-4D29-AD23-904A92244982", G3, Plain, API_ZombieAttrID, &SlabReferencePlaneLocationsEnum, true },
	/* 104 */ { Kind::Enumeration, "slabEdgeAngle", "FF81335A-A237-44A5-9E22-02B07585DFE3", G5, Plain, API_ZombieAttrID, &SlabEdgeAnglesEnum, true },
	/* 105 */ { Kind::Number6, "slabDefaultEdgeAngle", "B00BB8A0-2F90-4B15-B6EA-4FEFA4DE2DE1", G5, Numeric },
	/* 106 */ { Kind::PenPair, "slabCutLinePen", "34408308-7AE6-4A11-B4C4-DF041DB2C0DC", G6 },
	/* 107 */ { Kind::AttributePair, "slabConstructionMaterialFill", "A9B69EE4-6AEE-4F29-B9E7-F8C4BA7ADB01", G6, Plain, API_FilltypeID },
	/* 108 */ { Kind::Enumeration, "roofCutBodyType", "7F100F87-6D8F-43AA-97B5-8194C600B3FE", G2, Plain, API_ZombieAttrID, &RoofCutBodyTypesEnum, true },
	/* 109 */ { Kind::Integer6, "roofLevelNumber", "599C4BCA-CC94-46F8-BF4B-EA787984CC4E", G2, Numeric },
	/* 110 */ { Kind::Enumeration, "roofEaveOverhangType", "00A1F4A4-B63C-4226-BB80-D4FFCEBDDC2E", G2, Plain, API_ZombieAttrID, &RoofEaveOverhangTypesEnum, false },
	/* 111 */ { Kind::Enumeration, "roofEdgeAngle", "C06EA0C1-93EB-49A4-A3A0-AC0D842C778B", G5, Plain, API_ZombieAttrID, &RoofEdgeAnglesEnum, true },
	/* 112 */ { Kind::Number6, "roofEaveOverhang", "7513211D-FB9D-45DE-9C1B-CFC9BBFD8E49", G5, Numeric },
	/* 113 */ { Kind::Enumeration, "roofGeometryType", "0E58BDFD-8B5F-443E-AD3F-15F92A53F65A", G5, Plain, API_ZombieAttrID, &RoofGeometryTypesEnum, true },
	/* 114 */ { Kind::RealList6, "roofPitch", "96CA70EA-53AE-4966-9679-AE6699CD78E3", G5, Numeric },
	/* 115 */ { Kind::Enumeration, "shellCutBodyType", "626C831E-F093-4983-A3C8-3723CE5D24D8", G2, Plain, API_ZombieAttrID, &ShellCutBodyTypesEnum, false },
	/* 116 */ { Kind::Number6, "shellTiltAngle", "1E6BCA80-2880-4D63-9DA2-CF8B66CA28A5", G5, Numeric },
	/* 117 */ { Kind::Enumeration, "shellGeometryType", "5D862E7D-3DD8-4FEB-BC3F-090B3D96B27B", G5, Plain, API_ZombieAttrID, &ShellGeometryTypesEnum, false },
	/* 118 */ { Kind::AttributeListPair, "hatchFill", "AF2AC4AD-2176-4D0F-A20F-2CD2A6214288", G6, Plain, API_FilltypeID },
	/* 119 */ { Kind::AttributeListPair, "lineAttribute", "E8523625-0F5C-45DE-8A64-FD941F92F27F", G6, Plain, API_LinetypeID },
	/* 120 */ { Kind::Font, "font", "06C5E0BC-B83A-4415-AD9A-3155EAB92CBF", G6, IsContains },
	/* 121 */ { Kind::Enumeration, "penReplacement", "2E2D1387-3642-4BAC-AE05-C16C68EA9A71", G6, Plain, API_ZombieAttrID, &PenReplacementsEnum, true },
	/* 122 */ { Kind::IntegerList, "linePen", "528B2B52-F122-4B1D-A0CA-5F3FFCE26BB2", G6, ContainsPair },
	/* 123 */ { Kind::IntegerList, "textPen", "06FC1DC4-A694-49F5-A0F3-6A5BF1C3CCC0", G6, IsContains },
	/* 124 */ { Kind::PenPair, "hatchContourPen", "58AA86FB-238C-4406-BDBF-D51345B68000", G6 },
	/* 125 */ { Kind::AttributeListPair, "constructionMaterial", "DE3E93A6-2D3B-4123-BAAE-2F8DABA6A41C", G7, Plain, API_BuildingMaterialID },
	/* 126 */ { Kind::AttributeListPair, "surface", "E800D234-AD63-47BF-897A-99A98B04C76B", G7, Plain, API_MaterialID },
	/* 127 */ { Kind::TextList6, "constructionMaterialId", "5E7EAF3C-AD5F-43C5-9C0C-223B0833742D", G7, Text6 },
	/* 128 */ { Kind::TextList6, "constructionMaterialName", "38B71747-1B59-4486-A06E-A6D491AB5B24", G7, Text6 },
	/* 129 */ { Kind::TextList6, "surfaceName", "716D5B45-15FB-4473-AD28-FE358AC94B70", G7, Text6 },
	/* 130 */ { Kind::FixedText, "renovationFilter", "3FC77583-1284-478B-BA80-9C81F0A091B1", G9, IsPair, API_ZombieAttrID, nullptr, false, true },
	/* 131 */ { Kind::GuidEnumerationPair, "structuralFunction", "9B2F38A8-198B-4125-9E73-5646F072C10E", G9, Plain, API_ZombieAttrID, &StructuralFunctionsEnum, true },
	/* 132 */ { Kind::GuidEnumerationPair, "position", "53402BE5-29D9-44A5-B6D6-4FA90938DDC9", G9, Plain, API_ZombieAttrID, &PositionsEnum, true },
	/* 133 */ { Kind::FixedText, "variantState", "5C3FB768-C349-49E7-B6E6-7675A26A2AEC", G10, IsPair, API_ZombieAttrID, nullptr, false, true },
	/* 134 */ { Kind::FixedText, "variantSet", "29914344-AE69-41BE-983F-856EFD41AC33", G10, IsPair, API_ZombieAttrID, nullptr, false, true },
	/* 135 */ { Kind::Text10Kind, "elementId", "B1B54D45-C951-42C9-9AF8-898F0BF212AB", G8, Text10 },
	/* 136 */ { Kind::Text6Kind, "uniqueId", "B028B081-606E-4465-B530-6DC2457E1E78", G8, Text6 },
	/* 137 */ { Kind::Text10Kind, "linkMainId", "1E6DD646-48B8-47AB-B4C5-727A7B42DC0C", G8, Text10 },
	/* 138 */ { Kind::Text10Kind, "linkedElementId", "D6FD38B0-DCD1-4F61-AA7E-3E6FD1D81F90", G8, Text10 },
	/* 139 */ { Kind::Text6Kind, "name", "7B8277EB-5891-4222-A03B-4B7F432739CC", G8, Text6 },
	/* 140 */ { Kind::LinkSource, "hasLinkSource", "848C0C29-BD43-47D1-8B35-403F64280ADA", G8, PlainNot },
	/* 141 */ { Kind::Flag, "missingVariant", "5CC582DF-EC76-4A09-AFB9-B97FADA4F2EC", G11 },
	/* 142 */ { Kind::Profile6, "profileStretchHeight", "B9FFB90F-9C1A-4BC4-8A4E-5EE02A800513", nullptr, Numeric },
	/* 143 */ { Kind::Profile6, "profileStretchWidth", "B6FB6EFE-ED97-4F4D-814B-D9FEC39E63FC", nullptr, Numeric },
	/* 144 */ { Kind::Profile6, "profileNominalHeight", "F7028EBA-7D6D-4475-A9B3-61470DF7FDDD", nullptr, Numeric },
	/* 145 */ { Kind::Profile6, "profileTotalHeight", "D1A91234-F6F1-45D9-966F-407A686062FB", nullptr, Numeric },
	/* 146 */ { Kind::Profile6, "profileTotalWidth", "6D5B0B90-2266-40B6-8CDE-B2638101F78D", nullptr, Numeric },
	/* 147 */ { Kind::Profile6, "profileNominalWidth", "98E721E3-372F-4D9E-85EC-2C763372CEBD", nullptr, Numeric },
	/* 148 */ { Kind::ProfileParameterObject, "profileParameter" },
	/* 149 */ { Kind::CustomPropertyObject, "customPropertyBool" },
	/* 150 */ { Kind::CustomPropertyObject, "customPropertyString" },
	/* 151 */ { Kind::CustomPropertyObject, "customPropertyNumber" },
	/* 152 */ { Kind::CustomPropertyObject, "customPropertyInteger" },
	/* 153 */ { Kind::Text6Kind, "libraryPartName", "432FA53A-B71E-404B-A9D5-F1964237A3EB", G8, Text6 },
	/* 154 */ { Kind::TextList6, "subTypeName", "ADAB9A93-9B0C-4534-888F-154637E85B2F", G8, Text6 },
	/* 155 */ { Kind::Number6, "sillHeight", "5348DD2B-980F-4846-BB56-82F63E29D2D3", G3, Numeric },
	/* 156 */ { Kind::Number6, "lintelHeight", "5E3A5950-FB8D-4C6B-90CC-4A0F800E4F3F", G3, Numeric },
	/* 157 */ { Kind::Number6, "screedThickness", "B10B1591-80BC-4594-8EAD-67108D3BC681", G3, Numeric },
	/* 158 */ { Kind::Integer, "linkedUpperStoryAbsolute", "D7794904-7C0F-4DBF-B605-97E7ADF31398", G3 },
	/* 159 */ { Kind::Integer, "linkedUpperStoryRelative", "6AE32B74-2F68-4156-8A3C-526E3B0D0E5E", G3 },
	/* 160 */ { Kind::Number6, "jambThickness1", "8B474B84-BBD0-42CE-A257-14AA9B799BB7", G5, Numeric },
	/* 161 */ { Kind::Number6, "jambThickness2", "97D11F04-F9EF-475D-A818-EF9597079C1D", G5, Numeric },
	/* 162 */ { Kind::AttributePair, "openingEndSurface", "BD0EB07B-0C2F-4982-8275-9B6F2EB85E12", G7, Plain, API_MaterialID },
	/* 163 */ { Kind::AttributePair, "openingExtrusionSurface", "5FCAF13E-6CCF-4064-95FB-B0095EFE78C1", G7, Plain, API_MaterialID },
	/* 164 */ { Kind::Number6, "curtainWallPanelOffset", "A18DF336-50A5-4F12-8636-5449D676ED55", G5, Numeric },
	/* 165 */ { Kind::AttributePair, "curtainWallFrameCutLine", "9555ADAE-C62F-4D9D-B4E6-AAC60A6F5606", G6, Plain, API_LinetypeID },
	/* 166 */ { Kind::AttributePair, "curtainWallPanelCutLine", "5692D710-471B-4589-9270-D4498E91E74D", G6, Plain, API_LinetypeID },
	/* 167 */ { Kind::PenPair, "curtainWallFrameCutLinePen", "3FA0E6A3-EB0F-4339-B197-AAE3B51A1638", G6 },
	/* 168 */ { Kind::PenPair, "curtainWallPanelCutLinePen", "22EA110D-AE6C-4777-988D-C9AE77CE1CFA", G6 },
	/* 169 */ { Kind::Number6, "stairRiserInclineAngle", "4EAD33D3-191A-43AF-8840-BCD9DB58E50A", G5, Numeric },
	/* 170 */ { Kind::Number6, "stairMinHeadroom", "2F893F86-7AAE-45A2-8831-63277D8A0CE6", G5, Numeric },
	/* 171 */ { Kind::Flag, "stairInvalidHeight", "99822D1B-DB8F-43A4-A0E7-AD151C790608", G5 },
	/* 172 */ { Kind::Number6, "stairDefaultWidth", "DBD410FF-55E3-45CD-BDF6-73903377B406", G5, Numeric },
	/* 173 */ { Kind::Number6, "stairSlope", "01FBABBB-5B2B-41EE-9782-E675AA3A0858", G5, Numeric },
	/* 174 */ { Kind::Real, "stairMaxRiserHeight", "A9630A1F-96EB-4EA6-AC20-118159E87402", G12 },
	/* 175 */ { Kind::Real, "stairMinRiserHeight", "FDEA5248-5DDE-4C40-8EA0-F426483E4C87", G12 },
	/* 176 */ { Kind::Real, "stairMaxGoing", "C3D20956-7F11-4335-B0EE-C07C913DEA8B", G12 },
	/* 177 */ { Kind::Real, "stairMinGoing", "E9A114C9-F1A7-461D-8D5B-6F174E34D033", G12 },
	/* 178 */ { Kind::Integer, "stairRiserCount", "84F5ADA8-A634-4FDE-8FEE-B1FCC01265AB", G12 },
	/* 179 */ { Kind::Integer, "stairStepCount", "DA0BC1B5-CB21-49B6-B4BE-E558D6B8C8FD", G12 },
	/* 180 */ { Kind::IntegerList, "stairStepCountPerFlight", "645C36B4-4191-4AD2-B9AB-A5AFDDDC1573", G12, Plain },
};

// ---- reading values -------------------------------------------------------------------------

GS::String Key (const char* base, const char* suffix)
{
	// The key is always looked up as a whole, so families may share a beginning: "mepDN" with
	// "Not" gives "mepDNNot", which cannot be confused with the separate row "mepDN2".
	return GS::String (std::string (base) + suffix);
}

// These four fix the type of the value in the name, so that the call shows what kind of JSON value
// is expected, and they let a plain literal be passed as the key.
bool ReadText (const GS::ObjectState& node, const GS::String& key, GS::UniString& value) { return node.Get (key, value); }
bool ReadInt (const GS::ObjectState& node, const GS::String& key, Int32& value) { return node.Get (key, value); }
bool ReadReal (const GS::ObjectState& node, const GS::String& key, double& value) { return node.Get (key, value); }
bool ReadBool (const GS::ObjectState& node, const GS::String& key, bool& value) { return node.Get (key, value); }

// The first key of the row's suffix set that holds a value of the kind, with its operator code.
template <typename T>
bool ReadSuffixed (const GS::ObjectState& node, const LeafRow& row, T& value, int& op)
{
	// For the row "layerName" and a node with "layerNameContains", the first two tries (Is, IsNot)
	// fail and the third gives op 6. Further keys of the same family in the node are not looked
	// at.
	for (int i = 0; i < row.suffixes.count; ++i) {
		const SuffixOp& item = row.suffixes.items[i];
		if (node.Get (Key (row.key, item.suffix), value)) {
			op = item.op;
			return true;
		}
	}
	return false;
}

// X, else XNot: XNot negates only with a non-empty value; when both are given X decides.
bool ReadTextPair (const GS::ObjectState& node, const char* key, GS::UniString& value, bool& negated)
{
	// Set before the first read so that the result is defined whichever key is found. {"layerNot":
	// "A"} gives value A and negated true; {"layer": "A", "layerNot": "B"} gives A and false.
	negated = false;
	if (ReadText (node, key, value))
		return true;
	GS::UniString notValue;
	if (!ReadText (node, Key (key, "Not"), notValue))
		return false;
	// An empty text under the Not key still counts as present. The pair then behaves as if the
	// plain key had been given empty, and the caller goes on to look up the empty name.
	negated = !notValue.IsEmpty ();
	value = notValue;
	return true;
}

// For error messages only. The text is not escaped, because messages do not go into the XML.
GS::UniString Quoted (const GS::UniString& text) { return GS::UniString ("'") + text + "'"; }

// ---- name look-ups --------------------------------------------------------------------------

bool FindAttributeIndexByName (API_AttrTypeID type, const GS::UniString& name, Int32& index)
{
	// Walks through all attributes of the type and compares full names; the first equal one wins.
	// Each attribute is read a second time into its own record, because the name is delivered
	// through a string pointer set before the call.
	GS::Array<API_Attribute> attributes;
	ACAPI_Attribute_GetAttributesByType (type, attributes);
	bool found = false;
	// Does not leave the loop on a match: the records further down the list must still be
	// released. The found flag only saves the second read for them.
	for (API_Attribute& listed : attributes) {
		if (!found) {
			API_Attribute attribute {};
			attribute.header.typeID = listed.header.typeID;
			attribute.header.index = listed.header.index;
			attribute.header.guid = listed.header.guid;
			GS::UniString fullName;
			// Points to a string that is new in each round, so a failed read cannot leave the name
			// of the previous attribute behind.
			attribute.header.uniStringNamePtr = &fullName;
			const GSErrCode err = ACAPI_Attribute_Get (&attribute);
			// Comes before the error test so that the record is released on both paths. The name
			// survives, as it lives in the local string.
			ReleaseAttributeRecord (attribute);
			if (err == NoError && fullName == name) {
				index = static_cast<Int32> (listed.header.index);
				found = true;
			}
		}
		ReleaseAttributeRecord (listed);
	}
	return found;
}

// A system "Rooms" of edition "2.0" gives "Rooms - 2.0", and one without an edition just "Rooms".
// The criterion identifies the system by exactly this text, so the look-up and the XML must both
// take it from here.
GS::UniString SystemLabel (const API_ClassificationSystem& system)
{
	return system.editionVersion.IsEmpty () ? system.name : system.name + " - " + system.editionVersion;
}

// Depth first: an item is compared before its children are fetched, so a match near the top saves
// calls to the project. A branch whose children cannot be read counts as having none, and the
// search goes on with the next item.
bool ContainsClassificationItemId (const GS::Array<API_ClassificationItem>& items, const GS::UniString& itemId)
{
	for (const API_ClassificationItem& item : items) {
		if (item.id == itemId)
			return true;
		GS::Array<API_ClassificationItem> children;
		if (ACAPI_Classification_GetClassificationItemChildren (item.guid, children) == NoError && ContainsClassificationItemId (children, itemId))
			return true;
	}
	return false;
}

// Two ways to a label. With a system name only the systems are searched, and the item id is not
// looked up. Without one, every system is searched for the item, and the answer counts only when
// exactly one holds it. label is set on success, error on failure.
bool ResolveClassificationSystemLabel (const GS::UniString& itemId, const GS::UniString& systemName, GS::UniString& label, GS::UniString& error)
{
	GS::Array<API_ClassificationSystem> systems;
	ACAPI_Classification_GetClassificationSystems (systems);
	if (!systemName.IsEmpty ()) {
		for (const API_ClassificationSystem& system : systems) {
			const GS::UniString systemLabel = SystemLabel (system);
			// Accepts the bare name as well as the name with edition, but hands back the full
			// label in both cases. When two editions share a bare name, the first in the list is
			// taken; giving the full label tells them apart.
			if (systemLabel == systemName || system.name == systemName) {
				label = systemLabel;
				return true;
			}
		}
		error = "Unknown classification system " + Quoted (systemName) + ".";
		return false;
	}
	// Collects all holders instead of stopping at the first, since the number decides: none and
	// several are both errors, each with its own message.
	GS::Array<GS::UniString> holders;
	for (const API_ClassificationSystem& system : systems) {
		GS::Array<API_ClassificationItem> roots;
		// A system whose root items cannot be read is passed over, so it neither ends the search
		// nor counts as a holder.
		if (ACAPI_Classification_GetClassificationSystemRootItems (system.guid, roots) != NoError)
			continue;
		if (ContainsClassificationItemId (roots, itemId))
			holders.Push (SystemLabel (system));
	}
	if (holders.GetSize () == 1) {
		label = holders[0];
		return true;
	}
	if (holders.IsEmpty ())
		error = "No classification system of the project contains the item " + Quoted (itemId) + ".";
	else
		error = "Several classification systems contain the item " + Quoted (itemId) + ": give 'classificationSystem'.";
	return false;
}

// Turns a variant into the plain text used for a string comparison. Reals go through RealText, so
// the decimal sign does not depend on the locale. Other variant types give an empty text.
GS::UniString DisplayText (const API_Variant& variant)
{
	switch (variant.type) {
		case API_PropertyStringValueType: return variant.uniStringValue;
		case API_PropertyIntegerValueType: return IntText (variant.intValue);
		case API_PropertyRealValueType: return RealText (variant.doubleValue);
		case API_PropertyBooleanValueType: return variant.boolValue ? "true" : "false";
		case API_PropertyGuidValueType: return APIGuidToString (variant.guidValue);
		default: return GS::UniString ();
	}
}

// Leaves value unchanged whenever nothing suitable is found, so the caller starts with an empty
// text and needs no error path. The groups and definitions are read anew on each call.
void FindFirstOptionValueForCustomProperty (const GS::UniString& propertyName, const GS::UniString& groupName, GS::UniString& value)
{
	GS::Array<API_PropertyGroup> groups;
	if (ACAPI_Property_GetPropertyGroups (groups) != NoError)
		return;
	for (const API_PropertyGroup& group : groups) {
		// A group of the right name that lacks the property does not end the search: a later group
		// with the same name is still tried.
		if (group.name != groupName)
			continue;
		GS::Array<API_PropertyDefinition> definitions;
		if (ACAPI_Property_GetPropertyDefinitions (group.guid, definitions) != NoError)
			continue;
		for (const API_PropertyDefinition& definition : definitions) {
			if (definition.name != propertyName)
				continue;
			// Only a single-choice property with at least one option supplies a text. For a free
			// text or a multiple choice the value stays empty.
			if (definition.collectionType == API_PropertySingleChoiceEnumerationCollectionType && !definition.possibleEnumValues.IsEmpty ())
				value = DisplayText (definition.possibleEnumValues[0].displayVariant);
			// The first definition with the right name settles the matter, even when it has no
			// options.
			return;
		}
	}
}

// Finds the tests that ask about the state of a property rather than its value. A key set to false
// counts as not given, so {"isAvailable": false, "equals": 5} is still a comparison with 5. When
// several are true, the order of the table decides.
bool TryGetMetaOperator (const GS::ObjectState& node, int& op)
{
	// The suffix field holds the complete key here. The codes 16 to 21 are the operators
	// themselves and lie clear of the comparison codes used for values.
	static constexpr SuffixOp MetaOperators[] = { { "hasDefaultValue", 16 }, { "hasCustomValue", 17 }, { "isAvailable", 18 },
												  { "isNotAvailable", 19 },	 { "isUndefined", 20 },	   { "isNotUndefined", 21 } };
	for (const SuffixOp& meta : MetaOperators) {
		bool on = false;
		if (node.Get (meta.suffix, on) && on) {
			op = meta.op;
			return true;
		}
	}
	return false;
}

// ---- the readers ----------------------------------------------------------------------------

enum class Outcome { Absent, Written, Failed };

// Only for the wording of error messages: the words follow the JSON keys, so a material is called
// a surface and a building material a construction material.
const char* AttributeWord (API_AttrTypeID type)
{
	switch (type) {
		case API_LayerID: return "layer";
		case API_LayerCombID: return "layer combination";
		case API_CompWallID: return "composite structure";
		case API_ProfileID: return "complex profile";
		case API_LinetypeID: return "line type";
		case API_FilltypeID: return "fill";
		case API_MaterialID: return "surface";
		case API_BuildingMaterialID: return "construction material";
		default: return "attribute";
	}
}

// Two names give "'A' or 'B'", three give "'A', 'B', or 'C'".
GS::UniString MustBeText (const Enumeration& names)
{
	GS::UniString text;
	for (int i = 0; i < names.count; ++i) {
		// Two names are a case of their own because they take no comma. The comma and "or" of the
		// general form appear only before the last name.
		if (i > 0)
			text += (names.count == 2) ? " or " : (i == names.count - 1 ? ", or " : ", ");
		text += Quoted (names.names[i].name);
	}
	return text;
}

// A name that is not in the table is a failure and not an absence. Returning Absent would send the
// node on to the later rows, and the message would then speak of a missing key instead of the
// wrong name.
Outcome ReadElementType (const GS::ObjectState& node, const LeafRow& row, GS::UniString& criterion, GS::UniString& error)
{
	GS::UniString name;
	if (!ReadText (node, row.key, name))
		return Outcome::Absent;
	for (const ElemTypeRow& type : ElemTypeTable) {
		if (name == type.name) {
			criterion = ElemTypeCriterionXML (type.registryRef, type.mainGuid, type.revGuid);
			return Outcome::Written;
		}
	}
	error = "Unknown or unsupported elementType " + Quoted (name) + ".";
	return Outcome::Failed;
}

// The system has to be resolved before anything is written, because the criterion names it by its
// label. That label depends on the project as it is now, so the same JSON may resolve differently,
// or not at all, in another project.
Outcome ReadClassification (const GS::ObjectState& node, const LeafRow& row, GS::UniString& criterion, GS::UniString& error)
{
	GS::UniString itemId;
	bool negated = false;
	if (!ReadTextPair (node, row.key, itemId, negated))
		return Outcome::Absent;
	GS::UniString systemName;
	// The result of the read is ignored on purpose: without the key systemName stays empty, and
	// the resolver then searches all systems.
	ReadText (node, "classificationSystem", systemName);
	GS::UniString label;
	if (!ResolveClassificationSystemLabel (itemId, systemName, label, error))
		return Outcome::Failed;
	criterion = ClassificationCriterionXML (label, itemId, negated);
	return Outcome::Written;
}

// Serves both attribute kinds. The name is replaced by the index it has in the open project at
// this moment, so the finished XML holds no attribute name.
Outcome ReadAttribute (const GS::ObjectState& node, const LeafRow& row, GS::UniString& criterion, GS::UniString& error)
{
	GS::UniString name;
	bool negated = false;
	if (!ReadTextPair (node, row.key, name, negated))
		return Outcome::Absent;
	Int32 index = 0;
	// A name that is not found must end here: index would still be 0, and the criterion would be
	// written with an index nobody asked for.
	if (!FindAttributeIndexByName (row.attributeType, name, index)) {
		error = GS::UniString ("Unknown ") + AttributeWord (row.attributeType) + " " + Quoted (name) + ".";
		return Outcome::Failed;
	}
	// The kind decides between the single-value form with operators 0 and 1 and the list form with
	// 6 and 7. "layerNot" therefore writes operator 1, while "surfaceNot" writes 7.
	criterion = row.kind == Kind::AttributePair ? AttrIndexEqualsModelViewCriterionXML (row.prop, index, negated, row.group)
												: AttrIndexContainsModelViewCriterionXML (row.prop, index, negated, row.group);
	return Outcome::Written;
}

// Looks up the JSON name in the row's list and writes its number or its guid, depending on the
// kind. For wallGeometryTypeNot with "Polygonal" the result is operator 1 with the number 3.
Outcome ReadEnumeration (const GS::ObjectState& node, const LeafRow& row, GS::UniString& criterion, GS::UniString& error)
{
	GS::UniString value;
	bool negated = false;
	// Rows without hasNot read only the plain key, so a "Not" form of such a key counts as absent
	// here.
	if (row.hasNot ? !ReadTextPair (node, row.key, value, negated) : !ReadText (node, row.key, value))
		return Outcome::Absent;
	const Enumeration& names = *row.names;
	for (int i = 0; i < names.count; ++i) {
		if (value != names.names[i].name)
			continue;
		// Both forms are written bare. The guid form passes that as its last argument, while
		// IntEqualsPropertyCriterionXML has it built in.
		criterion = row.kind == Kind::GuidEnumerationPair
						? GuidEqualsPropertyCriterionXML (row.prop, names.names[i].guid, negated, row.group, true)
						: IntEqualsPropertyCriterionXML (row.prop, names.names[i].number, row.group, negated);
		return Outcome::Written;
	}
	// Names both keys for a pair, because at this point it is no longer known which of them held
	// the bad value.
	const GS::UniString keys = row.hasNot ? GS::UniString (row.key) + "/" + row.key + "Not" : GS::UniString (row.key);
	error = "Invalid " + keys + " " + Quoted (value) + ". Must be " + MustBeText (names) + ".";
	return Outcome::Failed;
}

Outcome ReadPenPair (const GS::ObjectState& node, const LeafRow& row, GS::UniString& criterion)
{
	Int32 pen = 0;
	const GS::String notKey = Key (row.key, "Not");
	// Only establishes that one of the keys is there. The Not key is not even read when the plain
	// one is present, so the decision between them has to follow separately.
	if (!ReadInt (node, row.key, pen) && !ReadInt (node, notKey, pen))
		return Outcome::Absent;
	// Unlike the text pairs, the Not key decides when both are given.
	int op = 0;
	// With hatchContourPen 3 and hatchContourPenNot 5 the pen becomes 5 and the operator 1. With
	// the plain key alone this read fails and pen is filled from the plain key again.
	if (ReadInt (node, notKey, pen))
		op = 1;
	else
		ReadInt (node, row.key, pen);
	criterion = IntPropertyCriterionXML (row.prop, pen, op, row.group);
	return Outcome::Written;
}

// The font is stored by index, like an attribute, but its index goes into an integer list. fontIs
// writes operator 0, fontContains 6 and fontNotContains 7, all with the same list variant.
Outcome ReadFont (const GS::ObjectState& node, const LeafRow& row, GS::UniString& criterion, GS::UniString& error)
{
	GS::UniString name;
	int op = 0;
	if (!ReadSuffixed (node, row, name, op))
		return Outcome::Absent;
	const GS::Optional<short> index = GetFontIndexFromName (name);
	// An unknown name gives an empty optional, which must be tested before Get. The message
	// explains the expected form because the script is part of the name.
	if (!index.HasValue ()) {
		error = "Unknown font " + Quoted (name) +
				". Give the name GetDetailsOfElements reports in fontName, with its script (e.g. 'Arial Western').";
		return Outcome::Failed;
	}
	// The short index widens to Int32 without loss.
	criterion = IntListCriterionXML (row.prop, index.Get (), op, row.group);
	return Outcome::Written;
}

// The value of the key is an object with a name and one comparison. {"name": "Width",
// "greaterThan": 0.3} gives operator 3 with the value 0.3. The parameter is addressed by name only
// and is not checked against the project.
Outcome ReadProfileParameter (const GS::ObjectState& node, const LeafRow& row, GS::UniString& criterion, GS::UniString& error)
{
	GS::ObjectState object;
	if (!node.Get (row.key, object))
		return Outcome::Absent;
	GS::UniString name;
	if (!ReadText (object, "name", name) || name.IsEmpty ()) {
		error = "'profileParameter' requires a non-empty 'name'.";
		return Outcome::Failed;
	}
	// The suffix field again holds a whole key. The first key in this order that holds a number
	// decides, and the codes are the same as those of NumericOps.
	static constexpr SuffixOp ValueKeys[] = { { "equals", 0 },	   { "notEquals", 1 },	 { "lessThan", 2 },
											  { "greaterThan", 3 }, { "lessOrEqual", 4 }, { "greaterOrEqual", 5 } };
	for (const SuffixOp& key : ValueKeys) {
		double value = 0.0;
		if (ReadReal (object, key.suffix, value)) {
			criterion = ProfileParameterCriterionXML (ProfileParameterHeaderByNameXML (name), value, key.op);
			return Outcome::Written;
		}
	}
	error = "'profileParameter' requires exactly one of: equals, notEquals, lessThan, greaterThan, lessOrEqual, greaterOrEqual.";
	return Outcome::Failed;
}

// Handles four rows whose keys differ only in the type of the value. The object gives name, group
// and either a state test or a comparison; both end in an operator and a variant, which one common
// call at the end turns into the criterion. Name and group are not verified here, since the header
// carries them as text.
Outcome ReadCustomProperty (const GS::ObjectState& node, const LeafRow& row, GS::UniString& criterion, GS::UniString& error)
{
	GS::ObjectState object;
	if (!node.Get (row.key, object))
		return Outcome::Absent;
	const GS::UniString key (row.key);
	GS::UniString name, group;
	// The group is required as well as the name because the header has no guid to fall back on:
	// the two names together are the only identity of the property.
	if (!ReadText (object, "name", name) || !ReadText (object, "group", group) || name.IsEmpty () || group.IsEmpty ()) {
		error = Quoted (key) + " requires non-empty 'name' and 'group'.";
		return Outcome::Failed;
	}
	enum class ValueKind { Bool, String, Number, Integer };
	// The type follows from the key, and whatever is not one of the first three is taken as an
	// integer. A further custom property row would need its own case here.
	const ValueKind kind = key == "customPropertyBool"	   ? ValueKind::Bool
						   : key == "customPropertyString" ? ValueKind::String
						   : key == "customPropertyNumber" ? ValueKind::Number
														   : ValueKind::Integer;
	// The order matters beyond precedence: compareCount cuts this list short, so equals and
	// notEquals must stay in front.
	static constexpr SuffixOp CompareKeys[] = { { "equals", 0 },	 { "notEquals", 1 },   { "lessThan", 2 },
												{ "greaterThan", 3 }, { "lessOrEqual", 4 }, { "greaterOrEqual", 5 } };
	// A boolean takes only "equals", a string also "notEquals", and the two number types all six.
	// A "lessThan" on a string property is therefore not read at all and leads to the error below.
	const int compareCount = kind == ValueKind::Bool ? 1 : kind == ValueKind::String ? 2 : 6;

	int op = 0;
	GS::UniString variant;
	// Tried before the comparisons, so a state test set to true wins over an "equals" in the same
	// object.
	if (TryGetMetaOperator (object, op)) {
		// A state test compares with nothing, yet the criterion still carries a value. It gets a
		// neutral one of the property's own type.
		switch (kind) {
			case ValueKind::Bool: variant = BoolVariantXML (false); break;
			case ValueKind::Number: variant = NumVariantXML (0.0); break;
			case ValueKind::Integer: variant = IntVariantXML (0); break;
			case ValueKind::String: {
				GS::UniString firstOption;
				// For a single-choice property the neutral value is its first option and not an
				// empty text. If the property is not found or has no options, firstOption stays
				// empty.
				FindFirstOptionValueForCustomProperty (name, group, firstOption);
				variant = StringVariantXML (firstOption);
				break;
			}
		}
	} else {
		// An empty variant means "nothing read yet". This works because a built variant always
		// contains its surrounding elements, so even "equals" with an empty text gives a non-empty
		// string and ends the loop.
		for (int i = 0; i < compareCount && variant.IsEmpty (); ++i) {
			const char* valueKey = CompareKeys[i].suffix;
			bool flag = false;
			GS::UniString text;
			double real = 0.0;
			Int32 integer = 0;
			if (kind == ValueKind::Bool && ReadBool (object, valueKey, flag))
				variant = BoolVariantXML (flag);
			else if (kind == ValueKind::String && ReadText (object, valueKey, text))
				variant = StringVariantXML (text);
			else if (kind == ValueKind::Number && ReadReal (object, valueKey, real))
				variant = NumVariantXML (real);
			else if (kind == ValueKind::Integer && ReadInt (object, valueKey, integer))
				variant = IntVariantXML (integer);
			// Set only together with a value, so op always belongs to the key that supplied the
			// variant.
			if (!variant.IsEmpty ())
				op = CompareKeys[i].op;
		}
		if (variant.IsEmpty ()) {
			GS::UniString keys;
			// Lists only the keys this type really accepts: just "equals" for a boolean, all six
			// for numbers.
			for (int i = 0; i < compareCount; ++i)
				keys += GS::UniString (CompareKeys[i].suffix) + ", ";
			error = Quoted (key) + " requires exactly one of: " + keys +
					"hasDefaultValue, hasCustomValue, isAvailable, isNotAvailable, isUndefined, isNotUndefined.";
			return Outcome::Failed;
		}
	}
	// Only the string form is written bare; booleans and numbers get the additional Value element.
	criterion = CustomPropertyCriterionXML (CustomPropertyHeaderXML (name, group), op, variant, kind == ValueKind::String);
	return Outcome::Written;
}

// Tries one row against the node. Absent means the node does not use this row and the search goes
// on. Written means criterion is filled. Failed means the key was there but its value could not be
// used, and error says why. Only kinds with a look-up or an object value can fail; the others are
// either written or absent.
Outcome ReadRow (const GS::ObjectState& node, const LeafRow& row, GS::UniString& criterion, GS::UniString& error)
{
	// Shared by the branches, each of which uses the variable of its own type. op keeps 0 unless
	// ReadSuffixed sets it.
	int op = 0;
	GS::UniString text;
	double real = 0.0;
	Int32 integer = 0;
	bool flag = false;
	switch (row.kind) {
		case Kind::ElementType: return ReadElementType (node, row, criterion, error);
		case Kind::Classification: return ReadClassification (node, row, criterion, error);
		case Kind::ModelElements:
		case Kind::DrawingElements:
			// A false value counts as absent here: "all3DTypes": false states no condition, and a
			// later key of the node may still decide.
			if (!ReadBool (node, row.key, flag) || !flag)
				return Outcome::Absent;
			criterion = row.kind == Kind::ModelElements ? ModelElementLeafXML () : DrawingElementLeafXML ();
			return Outcome::Written;
		// In contrast to the two leaves above, false is a real condition here: "layerLocked":
		// false asks for elements on layers that are not locked.
		case Kind::Flag:
			if (!ReadBool (node, row.key, flag))
				return Outcome::Absent;
			criterion = BoolModelViewCriterionXML (row.prop, flag, row.group);
			return Outcome::Written;
		case Kind::AttributePair:
		case Kind::AttributeListPair: return ReadAttribute (node, row, criterion, error);
		// The three text kinds write the same criterion. They differ only in the suffixes their
		// rows allow and in whether the value is bare.
		case Kind::FixedText:
		case Kind::Text6Kind:
		case Kind::Text10Kind:
			if (!ReadSuffixed (node, row, text, op))
				return Outcome::Absent;
			criterion = StringModelViewCriterionXML (row.prop, text, op, row.group, row.bare);
			return Outcome::Written;
		// The same keys as the six-suffix texts, but the property holds several texts, so the
		// value must be a list variant.
		case Kind::TextList6:
			if (!ReadSuffixed (node, row, text, op))
				return Outcome::Absent;
			criterion = StringListCriterionXML (row.prop, text, op, row.group);
			return Outcome::Written;
		case Kind::Enumeration:
		case Kind::GuidEnumerationPair: return ReadEnumeration (node, row, criterion, error);
		case Kind::PenPair: return ReadPenPair (node, row, criterion);
		// Rows of kind Integer keep the Plain set and thus give operator 0, while Integer6 rows
		// bring the six numeric suffixes. Pens and step counts per flight go through the list
		// form.
		case Kind::Integer:
		case Kind::IntegerList:
		case Kind::Integer6:
			if (!ReadSuffixed (node, row, integer, op))
				return Outcome::Absent;
			criterion = row.kind == Kind::IntegerList ? IntListCriterionXML (row.prop, integer, op, row.group)
													  : IntPropertyCriterionXML (row.prop, integer, op, row.group);
			return Outcome::Written;
		// Real stands to Number6 as Integer to Integer6: the same path, but with the base key
		// only.
		case Kind::Real:
		case Kind::Number6:
			if (!ReadSuffixed (node, row, real, op))
				return Outcome::Absent;
			criterion = NumPropertyCriterionXML (row.prop, real, op, row.group);
			return Outcome::Written;
		case Kind::RealList6:
			if (!ReadSuffixed (node, row, real, op))
				return Outcome::Absent;
			criterion = NumListCriterionXML (row.prop, real, op, row.group);
			return Outcome::Written;
		case Kind::RealValue6:
			if (!ReadSuffixed (node, row, real, op))
				return Outcome::Absent;
			// Translates the operator into the condition's own numbering: Not is operator 1 and
			// becomes type 4, LessOrEqual is 4 and becomes 5. The index is in range because this
			// kind's row uses the Numeric set.
			criterion = RealAttributeCriterionXML (row.prop, RealConditionTypes[op], real);
			return Outcome::Written;
		case Kind::Profile6:
			if (!ReadSuffixed (node, row, real, op))
				return Outcome::Absent;
			// The header needs only the property guid, since the group is given by its fixed name.
			// The value follows the same path as for a parameter addressed by name.
			criterion = ProfileParameterCriterionXML (ProfileParameterHeaderByGuidXML (row.prop), real, op);
			return Outcome::Written;
		case Kind::Font: return ReadFont (node, row, criterion, error);
		case Kind::LinkSource:
			// Only a true value counts: a false one passes the node on to the later rows.
			for (int i = 0; i < row.suffixes.count; ++i) {
				if (ReadBool (node, Key (row.key, row.suffixes.items[i].suffix), flag) && flag) {
					// Both keys compare with the same guid: hasLinkSource writes operator 0,
					// hasLinkSourceNot operator 1.
					criterion = GuidEqualsPropertyCriterionXML (row.prop, "4BD63BB7-0A82-4680-B6A7-708DC0AF0EC2",
																row.suffixes.items[i].op == 1, row.group, false);
					return Outcome::Written;
				}
			}
			return Outcome::Absent;
		case Kind::ProfileParameterObject: return ReadProfileParameter (node, row, criterion, error);
		case Kind::CustomPropertyObject: return ReadCustomProperty (node, row, criterion, error);
	}
	// Each enumerator returns inside the switch, so this line only serves values outside the
	// enumeration. With no default case, a compiler can warn when a new kind is not handled.
	return Outcome::Absent;
}

}

// Goes through the table until a row answers. found separates the two reasons for a false result:
// it is true when a key was present but its value failed, and error is then set; it is false when
// no row matched, and the caller supplies the message. text is written only on success.
bool EmitLeafNode (const GS::ObjectState& node, GS::UniString& text, GS::UniString& error, bool& found)
{
	found = false;
	// The position of a row is its priority: {"surface": "B", "layer": "A"} is read as the layer
	// condition, because that row comes earlier, whatever the order in the JSON. The surface is
	// then not evaluated.
	for (const LeafRow& row : LeafTable) {
		GS::UniString criterion;
		const Outcome outcome = ReadRow (node, row, criterion, error);
		if (outcome == Outcome::Absent)
			continue;
		found = true;
		// A bad value ends the search at once. Going on could let another key of the same node
		// decide and hide the mistake from the caller.
		if (outcome == Outcome::Failed)
			return false;
		// Each leaf leaves here as a group of one, so EmitCriterionNode can join several of them
		// directly and count each as one child.
		text = WrapAsTrivialGroup (criterion);
		return true;
	}
	return false;
}

}
