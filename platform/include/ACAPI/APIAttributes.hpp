// Attributes (layers, line types, fills, composites, surfaces, profiles, building materials ...),
// found by type and index or by guid, and fonts by index.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/GSTime.hpp"
#include "GSRoot/UniString.hpp"

#include <cstring>

class ProfileVectorImage;
namespace GS {
class Guid;
template <typename T> class Array;
template <typename T> class Optional;
template <typename K, typename V> class HashTable;
template <typename A, typename B> struct Pair;
}
namespace IO {
class Location;
}
struct API_AddParType;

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

// Layer flags (header.flags of a layer and API_LayerStat::lFlags).
constexpr GSFlags APILay_Hidden = 0x0001;
constexpr GSFlags APILay_Locked = 0x0002;
constexpr GSFlags APILay_ForceToWire = 0x0010;

struct API_Attr_Head {
	API_AttrTypeID     typeID;
	API_AttributeIndex index;
	GSFlags            flags;
	char               name[API_NameLen];		// UTF-8, cut on a character boundary
	API_Guid           guid;
	GS::UniString*     uniStringNamePtr;	// set by the caller: receives the whole name
	GSTime             modiTime;			// the 64-bit stamp of the last change
};

struct API_LayerType {
	Int32 conClassId;	// the intersection group: walls of layers with the same group connect
};

// Line types: header.flags holds the scale mode in its low two bits.
constexpr GSFlags APILine_FixScale = 0x0001;
constexpr GSFlags APILine_ScaleWithPlan = 0x0002;

enum API_LtypTypeID : Int32 {
	APILine_SolidLine = 0,
	APILine_DashedLine = 1,
	APILine_SymbolLine = 2
};

struct API_LinetypeType {
	API_LtypTypeID type;
	double         period;
	double         height;
	Int32          nItems;		// dash items or symbol items in the definition
	double         defineScale;
};

// Kinds of a symbol line's items (API_LineItems::itemType).
enum API_LtypItemID : Int32 {
	APILine_IllegalItemType = 0,
	APILine_SeparatorItemType = 1,
	APILine_CenterDotItemType = 2,
	APILine_CenterLineItemType = 3,
	APILine_DotItemType = 4,
	APILine_RightAngleItemType = 5,
	APILine_ParallelItemType = 6,
	APILine_LineItemType = 7,
	APILine_CircItemType = 8,
	APILine_ArcItemType = 9
};

struct API_DashItems {
	double dash;
	double gap;
};

struct API_LineItems {
	Int32     itemType;		// API_LtypItemID; other values are kept as stored
	double    itemCenterOffs;
	double    itemLength;
	API_Coord itemBegPos;
	API_Coord itemEndPos;
	double    itemRadius;
	double    itemBegAngle;
	double    itemEndAngle;
};

// Fills: header.flags.
constexpr GSFlags APIFill_ScaleWithPlan = 0x0001;
constexpr GSFlags APIFill_ForSection = 0x0002;	// cut fills
constexpr GSFlags APIFill_ForDraft = 0x0004;
constexpr GSFlags APIFill_ForPoly = 0x0008;		// cover fills

enum API_FillSubtypeID : Int32 {
	APIFill_Vector = 0,
	APIFill_Symbol = 1,
	APIFill_Solid = 2,
	APIFill_Empty = 3,
	APIFill_LinearGradient = 4,
	APIFill_RadialGradient = 5,
	APIFill_Image = 6
};

// Texture status bits (API_Texture::status).
constexpr UInt16 APITxtr_UseAlpha = 0x0001;
constexpr UInt16 APITxtr_FitPict = 0x0002;
constexpr UInt16 APITxtr_FillRectNatur = 0x0004;
constexpr UInt16 APITxtr_TransPattern = 0x0008;
constexpr UInt16 APITxtr_DiffusePattern = 0x0020;
constexpr UInt16 APITxtr_SpecularPattern = 0x0040;
constexpr UInt16 APITxtr_AmbientPattern = 0x0080;
constexpr UInt16 APITxtr_SurfacePattern = 0x0100;
constexpr UInt16 APITxtr_MirrorX = 0x0400;
constexpr UInt16 APITxtr_MirrorY = 0x0800;
constexpr UInt16 APITxtr_LinkMat = 0x1000;		// a texture is present

struct API_Texture {
	GS::uchar_t   texName[API_UniLongNameLen];
	UInt16        status;
	double        xSize;
	double        ySize;
	double        rotAng;
	// Only a Surface read sets it: a location the read allocates (an empty one when the surface has
	// no texture file) and the caller deletes. Fill reads leave it null.
	IO::Location* fileLoc;
};

struct API_FilltypeType {
	API_FillSubtypeID subType;
	bool              isTranslucent;
	double            hXSpac;
	double            hYSpac;
	double            hAngle;
	UInt8             bitPattern[8];	// the 8x8 pixel pattern of the fill on screen
	Int32             linNumb;		// hatch lines (vector fills) or symbol lines (symbol fills)
	Int32             arcNumb;		// symbol arcs
	Int32             hotNumb;		// symbol hotspots
	API_Coord         c1;			// gradient start, or the first symbol offset
	API_Coord         c2;			// gradient end, or the second symbol offset
	double            percent;
	API_Texture       texture;		// image fills; read for every kind
};

// Composites: header.flags tells what uses them.
constexpr GSFlags APICWall_ForWall = 0x0001;
constexpr GSFlags APICWall_ForSlab = 0x0002;
constexpr GSFlags APICWall_ForRoof = 0x0004;
constexpr GSFlags APICWall_ForShell = 0x0008;

struct API_CompWallType {
	short  nComps;		// skins
	short  nLines;		// separators (nComps + 1)
	double totalThick;
};

// Skin flags (API_CWallComponent::flagBits).
constexpr GSFlags APICWallComp_Core = 0x0002;
constexpr GSFlags APICWallComp_Finish = 0x0020;

enum API_MaterTypeID : Int32 {
	APIMater_GeneralID = 0,
	APIMater_SimpleID = 1,
	APIMater_MatteID = 2,
	APIMater_MetalID = 3,
	APIMater_PlasticID = 4,
	APIMater_GlassID = 5,
	APIMater_GlowingID = 6,
	APIMater_ConstantID = 7
};

struct API_MaterialType {
	API_RGBColor       surfaceRGB;
	short              transpPc;
	short              shine;
	API_AttributeIndex fillInd;	// the surface's vectorial hatch
	Int32              mtype;		// API_MaterTypeID; other codes are kept as stored
	short              ambientPc;
	short              diffusePc;
	short              specularPc;
	short              transpAtt;
	short              emissionAtt;
	API_RGBColor       specularRGB;
	API_RGBColor       emissionRGB;
	API_Texture        texture;
};

struct API_ZoneCatType {
	GS::uchar_t  catCode[API_UniLongNameLen];
	API_RGBColor rgb;
	GS::uchar_t  stampName[API_UniLongNameLen];
	API_Guid     stampMainGuid;	// the zone stamp library part
	API_Guid     stampRevGuid;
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
	bool  isActiveForModel;
	bool  isActiveForLayout;
};

enum API_MEPDomainID : Int32 {
	APIMEPDomain_Ventilation = 1,
	APIMEPDomain_Piping = 2,
	APIMEPDomain_CableCarrier = 4
};

struct API_MEPSystemType {
	Int32              domain;		// API_MEPDomainID; other values are kept as stored
	short              contourPen;
	short              fillPen;
	short              fillBackgroundPen;
	short              centerLinePen;
	API_AttributeIndex fillInd;
	API_AttributeIndex centerLTypeInd;
	API_AttributeIndex materialInd;			// a surface
	API_AttributeIndex insulationMatInd;	// a surface
};

enum API_BMCutFillOrientationID : Int32 {
	APIBMCutFill_ProjectOrigin = 0,
	APIBMCutFill_ElementOrigin = 1,
	APIBMCutFill_FitToSkin = 2
};

struct API_BuildingMaterialType {
	API_AttributeIndex cutFill;
	short              cutFillPen;
	short              cutFillBackgroundPen;
	API_AttributeIndex cutMaterial;	// the surface
	Int32              connPriority;	// the stored form: ACAPI_Element_Elem2UIPriority gives the shown one
	double             density;
	bool               showUncutLines;
	Int32              cutFillOrientation;	// API_BMCutFillOrientationID; other codes are kept as stored
	double             thermalConductivity;
	double             heatCapacity;
	double             embodiedEnergy;
	double             embodiedCarbon;
	bool               doNotParticipateInCollisionDetection;
	// Set by the caller (or left null): receive the texts on a read.
	GS::UniString*     id;
	GS::UniString*     manufacturer;
	GS::UniString*     description;
};

struct API_LayerCombType {
	Int32 lNumb;	// layers in the state table
};

// The header and the record of header.typeID: the types' records share their bytes, so only the
// member of the header's type may be read or written. Made all zero, padding included: the records'
// members have constructors, so the union has none of its own, and a record made in any way
// (declared, value-initialised, an element of a new array) starts clear.
struct API_Attribute {
	API_Attr_Head header;
	union {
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
		API_MEPSystemType        mepSystem;
	};

	API_Attribute () { std::memset (static_cast<void*> (this), 0, sizeof (*this)); }
};

// How an attribute is found, by ACAPI_Attribute_Get and every call that reads one attribute:
//   1. header.guid not null: the attribute with that guid; its type must be header.typeID
//      (APIERR_BADID when there is none of that type);
//   2. else header.index > 0: the attribute of that type and index (APIERR_BADINDEX);
//   3. else by name, ignoring letter case: *header.uniStringNamePtr when one is attached, else the
//      8-bit (UTF-8) header.name (APIERR_BADNAME); APIERR_BADINDEX when that name is empty.
// A hit fills the header and the type's record (the rest of the union cleared); the caller's
// pointers stay (uniStringNamePtr receives the name, a building material's
// buildingMaterial.id/manufacturer/description receive their texts when attached), and a Surface
// read allocates material.texture.fileLoc, which the caller deletes.
GSErrCode ACAPI_Attribute_Get (API_Attribute* attribute);
// With only the guid set: fills the type and the index. With a type and a name (uniStringNamePtr
// or name): fills the index and the guid.
GSErrCode ACAPI_Attribute_Search (API_Attr_Head* attrHead);
GSErrCode ACAPI_Attribute_GetNum (API_AttrTypeID typeID, UInt32& count);
// Every attribute of the type, in index order (Surface records: see ACAPI_Attribute_Get).
GSErrCode ACAPI_Attribute_GetAttributesByType (API_AttrTypeID typeID, GS::Array<API_Attribute>& attributes);

// ---- definitions -------------------------------------------------------------------------
// Lists are handles from BMAllocateHandle, exactly as large as the data the project holds:
// BMGetHandleSize / sizeof (record) is the number of whole records, which can be less than the
// count in the attribute record. Unused members stay null.

// One layer's state in a layer combination.
struct API_LayerStat {
	GSFlags lFlags;		// APILay_Hidden, APILay_Locked, APILay_ForceToWire
	Int32   conClassId;	// intersection group
};

struct API_AttributeDef {
	API_DashItems**                                    ltype_dashItems;	// dashed line types
	API_LineItems**                                    ltype_lineItems;	// symbol line types
	GS::HashTable<API_AttributeIndex, API_LayerStat>*  layer_statItems;	// layer combinations, by layer index, in stored order
	API_AddParType**                                   zone_addParItems;	// zone categories: the stamp's parameters, may be null
};

GSErrCode ACAPI_Attribute_GetDef (API_AttrTypeID typeID, API_AttributeIndex index, API_AttributeDef* defs);
GSErrCode ACAPI_DisposeAttrDefsHdls (API_AttributeDef* defs);

struct API_FillLine {
	double    lFreq;
	double    lDir;
	double    lOffsetLine;
	API_Coord lOffset;
	Int16     lPartNumb;	// dash parts of the line
	Int32     lPartOffs;	// the first of them in fill_lineLength
};

struct API_SFill_Line {
	API_Coord begPoint;
	API_Coord endPoint;
};

struct API_SFill_Arc {
	API_Coord begPoint;
	API_Coord origo;
	double    angle;
};

// One skin of a composite.
struct API_CWallComponent {
	API_AttributeIndex buildingMaterial;
	short              framePen;
	GSFlags            flagBits;	// APICWallComp_Core, APICWallComp_Finish
	double             fillThick;
};

// One separator line of a composite (nComps + 1 of them, from the reference side).
struct API_CWallLineComponent {
	API_AttributeIndex ltypeInd;
	short              linePen;
};

struct API_Pen {
	short        index;		// 1 .. the table's pen count
	API_RGBColor rgb;
	double       width;		// mm
	char         description[128];	// 8-bit (UTF-8), zero terminated
};
using API_PenType = API_Pen;

// One filled area of a symbol fill's motif: its contours are coordCount points of
// sfill_SolidFillCoords from coordOffset (each contour closed by a copy of its first point), the
// contour ends endCount entries of sfill_SolidFillEnds from endOffset (indices into the area's own
// points, the last one coordCount - 1), its arcs arcCount entries of sfill_SolidFillArcs.
struct API_SFill_SolidFill {
	Int32 coordOffset;
	Int32 coordCount;
	Int32 endOffset;
	Int32 endCount;
	Int32 arcOffset;
	Int32 arcCount;
};

class ProfileVectorImage;

struct API_AttributeDefExt {
	API_FillLine**           fill_lineItems;	// vector fills: hatch lines
	double**                 fill_lineLength;	// the dash part lengths of the hatch lines
	API_SFill_Line**         sfill_Lines;		// symbol fills
	API_SFill_Arc**          sfill_Arcs;
	API_Coord**              sfill_HotSpots;
	API_SFill_SolidFill**    sfill_SolidFills;	// symbol fills: the motif's filled areas ...
	API_Coord**              sfill_SolidFillCoords;
	Int32**                  sfill_SolidFillEnds;
	API_PolyArc**            sfill_SolidFillArcs;
	API_CWallComponent**     cwall_compItems;	// composites: skins
	API_CWallLineComponent** cwall_compLItems;	// composites: separators
	GS::Array<API_Pen>*      penTable_Items;	// pen tables
	// Profiles: the cross-section and its modifiers' names by modifier guid. A read hands copies,
	// which ACAPI_DisposeAttrDefsHdlsExt deletes; a write takes copies of what it is handed.
	ProfileVectorImage*                          profile_vectorImageItems;
	GS::HashTable<GS::Guid, GS::UniString>*      profile_vectorImageParameterNames;
};

GSErrCode ACAPI_Attribute_GetDefExt (API_AttrTypeID typeID, API_AttributeIndex index, API_AttributeDefExt* defs);
GSErrCode ACAPI_DisposeAttrDefsHdlsExt (API_AttributeDefExt* defs);

// ---- creating and changing attributes ------------------------------------------------------
// Attribute calls are made outside undoable steps; Undo does not take them back.
//
// Create: a new attribute of header.typeID named *header.uniStringNamePtr (else header.name), with
// the record and the definition's lists as handed (copied; the caller keeps and disposes them).
// Header index and guid are not read: the new attribute gets the next index of its type and a new
// guid, both written back into the header. The creation method and its description become the
// creation record that ACAPI_Attribute_GetCreationInfo reads; the short form leaves none.
// Refused: an empty name (APIERR_BADNAME), a name the type has (APIERR_ATTREXIST), a second solid
// or empty fill, a composite without skins or without skins + 1 separators, a pen table that is not
// 255 pens, a record count beyond the list it describes (APIERR_BADPARS); in a Teamwork project a
// pen table without the "PenTables" set reserved (APIERR_NOACCESSRIGHT).
// Modify: the attribute found as ACAPI_Attribute_Get finds it gets the record and lists as handed
// (its index and guid stay; a list handed as null is empty, except the building material texts and
// zone stamp parameters, which stay when not given). A non-zero index that names no attribute of
// the type: APIERR_BADINDEX. The refusals of Create hold; the name may stay the attribute's own.
GSErrCode ACAPI_Attribute_Create (API_Attribute* attribute, API_AttributeDef* defs, Int32 creationMethod, const GS::UniString& methodDescription);
GSErrCode ACAPI_Attribute_Create (API_Attribute* attribute, API_AttributeDef* defs);
GSErrCode ACAPI_Attribute_CreateExt (API_Attribute* attribute, API_AttributeDefExt* defs, Int32 creationMethod, const GS::UniString& methodDescription);
GSErrCode ACAPI_Attribute_CreateExt (API_Attribute* attribute, API_AttributeDefExt* defs);
GSErrCode ACAPI_Attribute_Modify (API_Attribute* attribute, API_AttributeDef* defs);
GSErrCode ACAPI_Attribute_ModifyExt (API_Attribute* attribute, API_AttributeDefExt* defs);

// ---- deleting --------------------------------------------------------------------------
// Archicad keeps the attributes a project cannot do without (the first layer, the solid line type,
// and attributes the project marks so): Delete refuses them with APIERR_REFUSEDCMD, DeleteMore
// passes over them. What referred to a deleted attribute (elements, tool defaults, favorites,
// other attributes) falls back to the first attribute of its type.
GSErrCode ACAPI_Attribute_Delete (const API_Attr_Head& attrHead);
GSErrCode ACAPI_Attribute_DeleteMore (API_AttrTypeID typeID, const GS::Array<API_AttributeIndex>& attrIndexList);

// ---- folders ----------------------------------------------------------------------------
// A tree of folders per attribute type under its root (the empty path). New attributes go to the
// root.
struct API_AttributeFolder {
	API_AttrTypeID            typeID;
	GS::Array<GS::UniString>* path;		// the names from the root down; the caller's array
	API_Guid                  guid;		// filled by GetFolder and CreateFolder
};

// The folder of the type and path: its guid. APIERR_BADNAME when there is no such folder.
GSErrCode ACAPI_Attribute_GetFolder (API_AttributeFolder& folder);
// Creates the folder and the parents it lacks; an existing folder counts as created. The guid is filled.
GSErrCode ACAPI_Attribute_CreateFolder (API_AttributeFolder& folder);
// The folder with its subfolders and the attributes in them that may be deleted; a folder that
// holds an attribute that may not be deleted stays (with its parents).
GSErrCode ACAPI_Attribute_DeleteFolder (const API_AttributeFolder& folder);
// APIERR_NAMEALREADYUSED when a sibling has the name; APIERR_BADNAME for an empty name.
GSErrCode ACAPI_Attribute_RenameFolder (const API_AttributeFolder& folder, const GS::UniString& newName);
// Folders (with their contents) and attributes (by guid) into the target folder of their type; a
// folder into itself or one of its subfolders: APIERR_BADPARS.
GSErrCode ACAPI_Attribute_Move (const GS::Array<API_AttributeFolder>& folders, const GS::Array<API_Guid>& attributes,
								const API_AttributeFolder& target);

// ---- creation records, other project files -----------------------------------------------------

struct API_AttributeCreationInfo {
	Int32         method;		// 0 AddOn, 1 Merge, 2 Paste, 3 New, 4 Import ... 10 LibraryMaster
	GS::UniString methodDescription;
	GS::UniString source;
	GS::UniString creatorUserName;
	Int32         creationTime;
};

// info stays empty when the attribute has no creation record.
GSErrCode ACAPI_Attribute_GetCreationInfo (API_AttrTypeID typeID, API_AttributeIndex index, GS::Optional<API_AttributeCreationInfo>& info);

// Reads the attributes of a saved project file without opening it, in index order. A file that is
// not open gives no Layer, Surface, MEPSystem or BuildingMaterial attributes. Each pair's definition
// is the caller's to dispose (ACAPI_DisposeAttrDefsHdlsExt). A location that is not a readable
// project file: APIERR_BADPARS.
GSErrCode ACAPI_Attribute_GetAttributesFromProject (const IO::Location& file, API_AttrTypeID typeID,
													GS::Array<GS::Pair<API_Attribute, API_AttributeDefExt>>& attributes);

// ---- pens ------------------------------------------------------------------------------
// The pens in effect are those of the pen table in effect for the current window's kind (model
// windows or layouts).

GSErrCode ACAPI_Attribute_GetCurrPenSet (API_AttributeIndex* penTable);
GSErrCode ACAPI_Attribute_GetPenNum (Int32* count);
// pen->index is 1 .. the pen count.
GSErrCode ACAPI_Attribute_GetPen (API_Pen* pen);

// ---- layer combinations, priorities ------------------------------------------------------

// The first layer combination whose state table equals the layers' current flags and groups;
// 0 when none does.
GSErrCode ACAPI_Navigator_GetCurrLayerComb (API_AttributeIndex* layerComb);

// Connection priorities: the stored form (0, 2, ... 1998) and the one the user sees (0 .. 999).
// APIERR_BADPARS outside those values.
GSErrCode ACAPI_Element_Elem2UIPriority (Int32 elemPriority, Int32* uiPriority);
GSErrCode ACAPI_Element_UI2ElemPriority (Int32 uiPriority, Int32* elemPriority);

// ---- fonts ------------------------------------------------------------------------------

// head.index is the font index (1 .. count); head.uniStringNamePtr receives the name.
struct API_FontType {
	API_Attr_Head head;
	double        capitalFactor;
};

GSErrCode ACAPI_Font_GetFontNum (Int32* count);
GSErrCode ACAPI_Font_GetFont (API_FontType* font);
// The font named *font->head.uniStringNamePtr: an exact match first, else the first whose name
// differs only in letter case; head.index receives its index. APIERR_BADNAME when none.
GSErrCode ACAPI_Font_SearchFont (API_FontType& font);
