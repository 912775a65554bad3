// Attributes (layers, line types, fills, composites, surfaces, profiles, building materials ...),
// found by type and index or by guid, and fonts by index.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"

namespace GS {
class UniString;
}

enum API_AttrTypeID : Int32 {
	API_ZombieAttrID = 0,
	API_LayerID = 1,
	API_LinetypeID = 2,
	API_FilltypeID = 3,
	API_CompWallID = 4,
	API_MaterialID = 5,
	API_LayerCombID = 6,
	API_ZoneCatID = 7,
	API_ProfileID = 8,
	API_PenTableID = 9,
	API_MEPSystemID = 10,
	API_OperationProfileID = 11,
	API_BuildingMaterialID = 12,
	API_LastAttributeID = API_BuildingMaterialID
};

constexpr GSFlags APILay_Hidden = 0x0001;
constexpr GSFlags APILay_Locked = 0x0002;

struct API_Attr_Head {
	API_AttrTypeID     typeID;
	API_AttributeIndex index;
	GSFlags            flags;
	char               name[API_NameLen];		// UTF-8, cut on a character boundary
	API_Guid           guid;
	GS::UniString*     uniStringNamePtr;	// set by the caller: receives the whole name
	UInt32             modiTime;
};

struct API_LayerType {
	Int32 conClassId;	// walls of layers with the same class connect
};

enum API_LtypTypeID : Int32 {
	APILine_SolidLine = 0,
	APILine_DashedLine = 1,
	APILine_SymbolLine = 2
};

struct API_LinetypeType {
	API_LtypTypeID type;
	double         period;
	double         height;
	Int32          nItems;
};

enum API_FillSubtypeID : Int32 {
	APIFill_Vector = 0,
	APIFill_Symbol = 1,
	APIFill_Solid = 2,
	APIFill_Empty = 3,
	APIFill_LinearGradient = 4,
	APIFill_RadialGradient = 5,
	APIFill_Image = 6
};

struct API_FilltypeType {
	API_FillSubtypeID subType;
	bool              isTranslucent;
	double            hXSpac;
	double            hYSpac;
	double            hAngle;
};

struct API_CompWallType {
	short nComps;
	short nLines;
	double totalThick;
	GSFlags useFlags;	// walls, slabs, roofs, shells
};

struct API_MaterialType {
	API_RGBColor surfaceRGB;
	short        transpPc;
	short        shine;
	API_AttributeIndex fillInd;	// the surface's vectorial hatch
};

struct API_ZoneCatType {
	GS::uchar_t  catCode[API_UniLongNameLen];
	API_RGBColor rgb;
};

struct API_ProfileAttrType {
	bool wallType;
	bool beamType;
	bool coluType;
	bool handrailType;
	bool otherGDLObjectType;
	double width;
	double height;
};

struct API_PenTableType {
	Int32 nPens;
};

struct API_BuildingMaterialType {
	API_AttributeIndex cutFill;
	short              cutFillPen;
	short              cutFillBackgroundPen;
	API_AttributeIndex cutMaterial;	// the surface
	Int32              connPriority;
	double             density;
	bool               showUncutLines;
};

struct API_LayerCombType {
	Int32 lNumb;
};

struct API_Attribute {
	API_Attr_Head            header;
	API_LayerType            layer;
	API_LinetypeType         linetype;
	API_FilltypeType         filltype;
	API_CompWallType         compWall;
	API_MaterialType         material;
	API_LayerCombType        layerComb;
	API_ZoneCatType          zoneCat;
	API_ProfileAttrType      profile;
	API_PenTableType         penTable;
	API_BuildingMaterialType buildingMaterial;
};

// By type and guid when header.guid is not null, else by type and index.
// APIERR_BADINDEX / APIERR_BADID when there is no such attribute.
GSErrCode ACAPI_Attribute_Get (API_Attribute* attribute);
// With only the guid set: fills the type and the index. With a type and a name (uniStringNamePtr
// or name): fills the index and the guid.
GSErrCode ACAPI_Attribute_Search (API_Attr_Head* attrHead);
GSErrCode ACAPI_Attribute_GetNum (API_AttrTypeID typeID, UInt32& count);

// ---- pens ------------------------------------------------------------------------------

struct API_PenType {
	short        index;		// 1 .. 255 in the active pen table
	API_RGBColor rgb;
	double       width;		// mm
};

GSErrCode ACAPI_Attribute_GetPen (API_PenType* pen);

// ---- fonts ------------------------------------------------------------------------------

// head.index is the font index (1 .. count); head.uniStringNamePtr receives the name.
struct API_FontType {
	API_Attr_Head head;
	double        capitalFactor;
};

GSErrCode ACAPI_Font_GetFontNum (Int32* count);
GSErrCode ACAPI_Font_GetFont (API_FontType* font);
