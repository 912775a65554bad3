// The definitions and details of the sample's attributes: line type items, hatch geometry, the
// composites' separators, zone stamps, layer states, the layout pen table, MEP systems, building
// material properties and creation records. New attributes come after the existing ones of their
// type, so every index and guid from before stays.
#include "SampleParts.hpp"

#include "GSRoot/Array.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Project.hpp"
#include "VectorImage/ProfileVectorImage.hpp"

#include <cstdio>
#include <functional>

#include <cmath>
#include <cstring>

using namespace acstub;

namespace {

// Changes the sample's existing attributes by name and adds new ones. Plain fields go through the
// record, and lists, where an attribute has them, through the definition. Counts in the record,
// such as line items or hatch lines, must agree with the lengths of those lists, so both change
// together. The stored attributes are the state the steps share. AddSampleAttributeDefinitions
// sets the order: CreationRecords stamps what the steps before it have left, and PavingFill, which
// adds a fill after that, stamps its own.
template <size_t N>
void SetText (GS::uchar_t (&target)[N], const char* text)
{
	GS::UniString value (text);
	// Clearing the whole array first leaves the text zero-terminated, as at most N - 1 units are
	// copied. With N = 4, "Brick" is cut to "Bri" and a closing zero.
	std::memset (target, 0, sizeof (target));
	std::memcpy (target, value.ToUtf16 ().data (), std::min<size_t> (value.GetLength (), N - 1) * sizeof (GS::uchar_t));
}

// Index 0 stands for a name that the search does not find.
API_AttributeIndex IndexOf (API_AttrTypeID type, const char* name)
{
	API_Attr_Head head {};
	head.typeID = type;
	GS::UniString text (name);
	// The head only points to the name, so text has to live until the search is done.
	head.uniStringNamePtr = &text;
	return ACAPI_Attribute_Search (&head) == NoError ? head.index : API_AttributeIndex (0);
}

// Callers rely on untouched fields keeping their values: "Brick" gets its flags in one call and
// its pattern in another.
void Record (API_AttrTypeID type, const char* name, const std::function<void (API_Attribute&)>& change)
{
	ChangeAttributeRecord (type, IndexOf (type, name), change);
}

void Definition (API_AttrTypeID type, const char* name, const std::function<void (AttributeDefinitionData&)>& change)
{
	ChangeAttributeDefinition (type, IndexOf (type, name), change);
}

void LineTypes ()
{
	Record (API_LinetypeID, "Solid Line", [] (API_Attribute& a) { a.header.flags = APILine_ScaleWithPlan; a.linetype.defineScale = 100.0; });
	Record (API_LinetypeID, "Dashed Line", [] (API_Attribute& a) {
		a.header.flags = APILine_ScaleWithPlan;
		a.linetype.defineScale = 100.0;
		// The sum of the dashes and gaps in the definition below: 0.003 + 0.001 + 0.001 + 0.001 =
		// 0.006. They form two pairs, hence two items.
		a.linetype.period = 0.006;
		a.linetype.nItems = 2;
	});
	Definition (API_LinetypeID, "Dashed Line", [] (AttributeDefinitionData& d) { d.dashItems = { { 0.003, 0.001 }, { 0.001, 0.001 } }; });

	// A fence: a line with a cross every 5 mm.
	API_Attribute fence {};
	fence.header.flags = APILine_FixScale;
	// The 3 matches the three items below. The cross stroke runs from -0.001 to 0.001, which gives
	// the height of 0.002, and stands at 0.0025, the middle of the 0.005 period.
	fence.linetype = { APILine_SymbolLine, 0.005, 0.002, 3, 50.0 };
	const API_AttributeIndex index = AddAttribute (API_LinetypeID, "Fence Line", &fence);
	ChangeAttributeDefinition (API_LinetypeID, index, [] (AttributeDefinitionData& d) {
		d.lineItems = { { APILine_CenterLineItemType, 0.0, 0.005, { 0.0, 0.0 }, { 0.005, 0.0 }, 0.0, 0.0, 0.0 },
						{ APILine_LineItemType, 0.0, 0.0, { 0.0025, -0.001 }, { 0.0025, 0.001 }, 0.0, 0.0, 0.0 },
						{ APILine_ArcItemType, 0.0, 0.0, { 0.0025, 0.0 }, { 0.0, 0.0 }, 0.0005, 0.0, 3.141592653589793 } };
	});
}

// Fills the pattern from its first row on, one byte a row; the callers here pass eight.
void SetPattern (API_FilltypeType& fill, std::initializer_list<UInt8> rows)
{
	size_t row = 0;
	for (UInt8 bits : rows)
		fill.bitPattern[row++] = bits;
}

void Fills ()
{
	// Assigns the flags instead of adding to them, so uses not listed here are switched off for
	// both fills.
	for (const char* name : { "Brick", "Concrete" })
		Record (API_FilltypeID, name, [] (API_Attribute& a) { a.header.flags = APIFill_ForSection | APIFill_ForPoly | APIFill_ScaleWithPlan; });
	Record (API_FilltypeID, "Brick", [] (API_Attribute& a) {
		a.filltype.hXSpac = a.filltype.hYSpac = 1.0;
		a.filltype.linNumb = 2;
		SetPattern (a.filltype, { 0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08 });
	});
	// Bed joints every 75 mm, head joints every 215 mm on alternate courses.
	Definition (API_FilltypeID, "Brick", [] (AttributeDefinitionData& d) {
		// The second line is turned by a right angle. Its 2 is the number of lengths it takes from
		// lineLengths, starting at 0: 0.075 drawn, then 0.075 left out, one course each. The first
		// line takes no lengths and is continuous.
		d.hatchLines = { { 0.075, 0.0, 0.0, { 0.0, 0.0 }, 0, 0 }, { 0.43, 1.5707963267948966, 0.0, { 0.0, 0.0 }, 2, 0 } };
		d.lineLengths = { 0.075, 0.075 };
	});
	Record (API_FilltypeID, "Concrete", [] (API_Attribute& a) {
		a.filltype.hXSpac = a.filltype.hYSpac = 1.0;
		// 45 degrees in radians, the same angle as the hatch line in the definition below, so the
		// two change together.
		a.filltype.hAngle = 0.7853981633974483;
		a.filltype.linNumb = 1;
		SetPattern (a.filltype, { 0x00, 0xFF, 0x0A, 0x00, 0x44, 0x00, 0x11, 0x00 });
	});
	Definition (API_FilltypeID, "Concrete", [] (AttributeDefinitionData& d) { d.hatchLines = { { 0.05, 0.7853981633974483, 0.0, { 0.0, 0.0 }, 0, 0 } }; });

	API_Attribute gravel {};
	gravel.header.flags = APIFill_ForDraft | APIFill_ForPoly;
	gravel.filltype.subType = APIFill_Symbol;
	gravel.filltype.hXSpac = gravel.filltype.hYSpac = 1.0;
	// These counts match the lists below: two lines, one arc and one hotspot.
	gravel.filltype.linNumb = 2;
	gravel.filltype.arcNumb = 1;
	gravel.filltype.hotNumb = 1;
	gravel.filltype.c1 = { 0.01, 0.0 };
	gravel.filltype.c2 = { 0.005, 0.01 };
	SetPattern (gravel.filltype, { 0x10, 0x00, 0x42, 0x00, 0x08, 0x00, 0x81, 0x00 });
	const API_AttributeIndex symbol = AddAttribute (API_FilltypeID, "Gravel", &gravel);
	ChangeAttributeDefinition (API_FilltypeID, symbol, [] (AttributeDefinitionData& d) {
		d.symbolLines = { { { 0.0, 0.0 }, { 0.003, 0.001 } }, { { 0.003, 0.001 }, { 0.002, 0.003 } } };
		// The two points are 0.001 apart and the angle is a full turn, so this is a closed circle
		// of radius 0.001.
		d.symbolArcs = { { { 0.006, 0.005 }, { 0.005, 0.005 }, 6.283185307179586 } };
		d.hotspots = { { 0.005, 0.005 } };
	});

	API_Attribute gradient {};
	gradient.header.flags = APIFill_ForDraft | APIFill_ForPoly;
	// A gradient has no lines, arcs or hotspots to list, so the record is enough and no definition
	// follows.
	gradient.filltype.subType = APIFill_LinearGradient;
	gradient.filltype.c1 = { 0.0, 0.0 };
	gradient.filltype.c2 = { 1.0, 0.0 };
	AddAttribute (API_FilltypeID, "Linear Gradient", &gradient);

	API_Attribute image {};
	image.header.flags = APIFill_ForPoly;
	image.filltype.subType = APIFill_Image;
	image.filltype.percent = 50.0;
	SetText (image.filltype.texture.texName, "Grass");
	image.filltype.texture.status = APITxtr_LinkMat | APITxtr_MirrorX;
	image.filltype.texture.xSize = 1.0;
	image.filltype.texture.ySize = 0.5;
	// 30 degrees in radians.
	image.filltype.texture.rotAng = 0.5235987755982988;
	AddAttribute (API_FilltypeID, "Grass Image", &image);
}

void Composites ()
{
	Record (API_CompWallID, "Floor Slab 280 Finished", [] (API_Attribute& a) { a.header.flags = APICWall_ForSlab | APICWall_ForRoof; });
	Record (API_CompWallID, "Partition 150", [] (API_Attribute& a) { a.header.flags = APICWall_ForWall; });
	const API_AttributeIndex dashed = IndexOf (API_LinetypeID, "Dashed Line");
	// Solid contour lines of the outer faces, dashed lines between the skins.
	for (const char* name : { "Brick Cavity Wall 300", "Partition 150", "Floor Slab 280 Finished" })
		Definition (API_CompWallID, name, [&] (AttributeDefinitionData& d) {
			// One separator for each outer face and one between neighbouring skins, so three skins
			// give four. The skins must already be in the definition. Even without skins there
			// would be one separator, so front and back stay valid.
			d.separators.assign (d.skins.size () + 1, CompositeSeparator { dashed, 3 });
			d.separators.front () = d.separators.back () = CompositeSeparator { 1, 1 };
		});
	// nLines repeats the number of separators, here taken from nComps, which has to agree with the
	// number of skins.
	for (const char* name : { "Brick Cavity Wall 300", "Partition 150", "Floor Slab 280 Finished" })
		Record (API_CompWallID, name, [] (API_Attribute& a) { a.compWall.nLines = static_cast<short> (a.compWall.nComps + 1); });
}

void Surfaces ()
{
	// The rows are matched to the fields by position, so a new field needs its value at the same
	// place in each row.
	const struct {
		const char* name;
		Int32       type;
		short       ambient, diffuse, specular, transparency, shine, transparencyAttenuation, emissionAttenuation;
		const char* texture;
	} surfaces[] = {
		{ "Paint - White", APIMater_MatteID, 60, 80, 10, 0, 1000, 0, 0, nullptr },
		{ "Concrete - Exposed", APIMater_SimpleID, 55, 75, 5, 0, 500, 0, 0, "Concrete Texture" },
		{ "Brick - Red", APIMater_GeneralID, 50, 70, 0, 0, 300, 0, 0, "Brick Texture" },
		{ "Wood - Oak", APIMater_PlasticID, 45, 70, 30, 0, 2500, 0, 0, "Oak Texture" },
		{ "Glass - Clear", APIMater_GlassID, 30, 20, 90, 85, 8000, 20, 0, nullptr },
		{ "Roof Tile - Clay", APIMater_MatteID, 50, 75, 10, 0, 600, 0, 0, "Clay Tile Texture" },
	};
	for (const auto& s : surfaces) {
		Record (API_MaterialID, s.name, [&] (API_Attribute& a) {
			API_MaterialType& m = a.material;
			m.mtype = s.type;
			m.ambientPc = s.ambient;
			m.diffusePc = s.diffuse;
			m.specularPc = s.specular;
			m.transpPc = s.transparency;
			m.shine = s.shine;
			m.transpAtt = s.transparencyAttenuation;
			m.emissionAtt = s.emissionAttenuation;
			m.specularRGB = { 1.0, 1.0, 1.0 };
			// A surface without a texture keeps the texture fields it had.
			if (s.texture != nullptr) {
				SetText (m.texture.texName, s.texture);
				m.texture.status = APITxtr_LinkMat | APITxtr_FitPict;
				m.texture.xSize = m.texture.ySize = 1.0;
			}
		});
		if (s.texture != nullptr)
			Definition (API_MaterialID, s.name, [&] (AttributeDefinitionData& d) {
				// "Brick Texture" becomes "/Library/Textures/Brick Texture.jpg". The record takes
				// its texture name from the same table entry, so the two stay in step.
				d.textureFile = GS::UniString ("/Library/Textures/") + GS::UniString (s.texture) + GS::UniString (".jpg");
			});
	}
	// The fills are given by fixed index, not looked up by name, so these two lines hold only
	// while the existing fills keep their places.
	Record (API_MaterialID, "Brick - Red", [] (API_Attribute& a) { a.material.fillInd = 4; });
	Record (API_MaterialID, "Concrete - Exposed", [] (API_Attribute& a) { a.material.fillInd = 5; });
}

void ZoneCategories ()
{
	// Both categories use the same stamp, so they share these guids.
	const API_Guid main = APIGuidFromString ("A0B1C2D3-E4F5-4061-8728-394A5B6C7D8E");
	const API_Guid revision = APIGuidFromString ("B1C2D3E4-F5A6-4172-9839-4A5B6C7D8E9F");
	const struct {
		const char*  name;
		const char*  code;
		API_RGBColor color;
	} categories[] = { { "Living Area", "LIV", { 0.95, 0.85, 0.6 } }, { "Service Area", "SRV", { 0.7, 0.8, 0.9 } } };
	for (const auto& c : categories)
		Record (API_ZoneCatID, c.name, [&] (API_Attribute& a) {
			SetText (a.zoneCat.catCode, c.code);
			a.zoneCat.rgb = c.color;
			SetText (a.zoneCat.stampName, "Zone Stamp 30");
			a.zoneCat.stampMainGuid = main;
			a.zoneCat.stampRevGuid = revision;
		});
}

// "All Visible" shows every layer; "Working Layers" is the layers as they are: "Hidden - Notes" hidden.
void LayerCombinations ()
{
	API_Attribute layer {};
	std::vector<std::pair<API_AttributeIndex, API_LayerStat>> all, working;
	// Covers the indices 1 to 8 and skips those that cannot be read. A ninth layer would need a
	// higher limit to get into the combinations.
	for (Int32 index = 1; index <= 8; ++index) {
		// Cleared on each turn, so that nothing from the previous layer is left when the next one
		// is read.
		layer = {};
		layer.header.typeID = API_LayerID;
		layer.header.index = index;
		if (ACAPI_Attribute_Get (&layer) != NoError)
			continue;
		// Status 0 leaves the layer neither hidden nor locked nor forced to wireframe; the
		// intersection class stays the layer's own.
		all.emplace_back (index, API_LayerStat { 0, layer.layer.conClassId });
		// The mask carries over the three status bits and drops the other header flags, which are
		// no part of a layer's status.
		working.emplace_back (index, API_LayerStat { layer.header.flags & (APILay_Hidden | APILay_Locked | APILay_ForceToWire), layer.layer.conClassId });
	}
	Record (API_LayerCombID, "All Visible", [&] (API_Attribute& a) { a.layerComb.lNumb = static_cast<Int32> (all.size ()); });
	Definition (API_LayerCombID, "All Visible", [&] (AttributeDefinitionData& d) { d.layerStats = all; });
	API_Attribute combination {};
	combination.layerComb.lNumb = static_cast<Int32> (working.size ());
	const API_AttributeIndex index = AddAttribute (API_LayerCombID, "Working Layers", &combination);
	ChangeAttributeDefinition (API_LayerCombID, index, [&] (AttributeDefinitionData& d) { d.layerStats = working; });
}

// Printing pens: black at the model table's widths, a few greys.
void LayoutPenTable ()
{
	// The model table gives up the layout here, and the new table below takes it over.
	Record (API_PenTableID, "Model View Pens", [] (API_Attribute& a) { a.penTable.isActiveForLayout = false; });
	API_Attribute table {};
	table.penTable = { 255, false, true };
	const API_AttributeIndex index = AddAttribute (API_PenTableID, "Layout Pens", &table);
	ChangeAttributeDefinition (API_PenTableID, index, [] (AttributeDefinitionData& d) {
		// Pens are numbered from 1, and the limit has to match the 255 in the record above.
		for (short pen = 1; pen <= 255; ++pen) {
			API_Pen record {};
			record.index = pen;
			// A multiple of ten is also one of five, so pen 10 is grey and 0.35 wide, pen 5 grey
			// and 0.13 wide, and pen 1 black and 0.13 wide.
			const double grey = pen % 5 == 0 ? 0.5 : 0.0;
			record.rgb = { grey, grey, grey };
			record.width = pen % 10 == 0 ? 0.35 : 0.13;
			// The description repeats the choices above, such as "Grey 0.35 mm" for pen 10, and
			// snprintf keeps it within the field.
			std::snprintf (record.description, sizeof (record.description), pen % 5 == 0 ? "Grey %.2f mm" : "Black %.2f mm", record.width);
			d.pens.push_back (record);
		}
	});
}

void MEPSystems ()
{
	// The three systems share this fill and the line type below, so both are looked up once,
	// before the loop.
	const API_AttributeIndex solidFill = IndexOf (API_FilltypeID, "Solid Fill");
	const API_AttributeIndex dashed = IndexOf (API_LinetypeID, "Dashed Line");
	const struct {
		const char* name;
		Int32       domain;
		short       contour, fill, background, centerLine;
		Int32       material, insulation;
	} systems[] = {
		{ "Supply Air", APIMEPDomain_Ventilation, 4, 4, 19, 4, 1, 0 },
		{ "Return Air", APIMEPDomain_Ventilation, 2, 2, 19, 2, 1, 0 },
		{ "Domestic Cold Water", APIMEPDomain_Piping, 4, 4, 0, 4, 5, 1 },
	};
	for (const auto& s : systems) {
		API_Attribute system {};
		// Filled by position, so the order of the values must follow the order of the API's
		// fields.
		system.mepSystem = { s.domain, s.contour, s.fill, s.background, s.centerLine, solidFill, dashed, s.material, s.insulation };
		AddAttribute (API_MEPSystemID, s.name, &system);
	}
}

void BuildingMaterials ()
{
	const struct {
		const char* name;
		const char* id;
		const char* description;
		Int32       orientation;
		double      conductivity, density, heatCapacity, energy, carbon;
		bool        collision;
	} materials[] = {
		{ "Concrete - Structural", "BM-01", "Reinforced concrete C30/37", APIBMCutFill_ProjectOrigin, 2.3, 2400.0, 1000.0, 1.11, 0.159, true },
		{ "Brick - Load Bearing", "BM-02", "Solid clay brick", APIBMCutFill_FitToSkin, 0.77, 1800.0, 840.0, 3.0, 0.24, true },
		{ "Timber - Structural", "BM-03", "Softwood, strength class C24", APIBMCutFill_ElementOrigin, 0.13, 500.0, 1600.0, 7.4, 0.263, true },
		{ "Insulation - Mineral Wool", "BM-04", "Mineral wool boards", APIBMCutFill_FitToSkin, 0.035, 30.0, 1030.0, 16.6, 1.28, false },
		{ "Roofing - Clay Tile", "BM-05", "Clay roof tiles", APIBMCutFill_ProjectOrigin, 1.0, 1900.0, 800.0, 6.5, 0.45, true },
	};
	for (const auto& m : materials) {
		Record (API_BuildingMaterialID, m.name, [&] (API_Attribute& a) {
			API_BuildingMaterialType& b = a.buildingMaterial;
			b.cutFillOrientation = m.orientation;
			b.thermalConductivity = m.conductivity;
			b.density = m.density;
			b.heatCapacity = m.heatCapacity;
			b.embodiedEnergy = m.energy;
			b.embodiedCarbon = m.carbon;
			b.showUncutLines = true;
			// The table says whether a material takes part in collision detection, the API field
			// that it does not, hence the negation: the mineral wool's false becomes true.
			b.doNotParticipateInCollisionDetection = !m.collision;
			b.cutFillBackgroundPen = 19;
		});
		Definition (API_BuildingMaterialID, m.name, [&] (AttributeDefinitionData& d) {
			d.bmId = GS::UniString (m.id);
			d.bmManufacturer = GS::UniString ("Orvak Supplies");
			d.bmDescription = GS::UniString (m.description);
		});
	}
}

// An Int32 ends at 2147483647, which leaves about 380 million seconds for the offsets added to
// this.
constexpr Int32 CreatedStamp = 1767225600;	// 2026-01-01 00:00 UTC

// The attributes the template brings carry no record; those made for the house are "New", the
// roofing ones came in with an imported roofing library. Later changes give later stamps.
void CreationRecords ()
{
	// Steps through the type ids as numbers, from layers to the last attribute type, so new
	// attributes are picked up without being named here.
	for (Int32 type = API_LayerID; type <= API_LastAttributeID; ++type) {
		GS::Array<API_Attribute> attributes;
		ACAPI_Attribute_GetAttributesByType (static_cast<API_AttrTypeID> (type), attributes);
		for (API_Attribute& attribute : attributes) {
			const API_AttributeIndex index = attribute.header.index;
			// The texture location of a material is a heap object that the caller owns, so it is
			// freed here. Deleting it needs the full Location type, hence the include; a null
			// pointer does no harm.
			if (attribute.header.typeID == API_MaterialID)
				delete attribute.material.texture.fileLoc;
			const bool imported = attribute.header.index.ToInt32_Deprecated () > 1 && GS::UniString (attribute.header.name).BeginsWith ("Roof");
			ChangeAttributeDefinition (static_cast<API_AttrTypeID> (type), index, [&] (AttributeDefinitionData& d) {
				// Index 1 of each type counts as the template's, so it gets no creation record.
				// Its modification time is still set below.
				if (index.ToInt32_Deprecated () == 1)
					return;
				AttributeCreationData creation;
				creation.method = imported ? 4 : 3;
				creation.creatorUserName = GS::UniString ("Orvak Sample");
				creation.source = imported ? GS::UniString ("Roofing Library.pla") : GS::UniString ();
				// One hour per type and one minute per index: index 7 falls seven minutes after
				// its type's hour. Stamps differ between types up to index 60; index 61 would
				// equal index 1 of the next type.
				creation.creationTime = CreatedStamp + 3600 * type + 60 * index.ToInt32_Deprecated ();
				d.creation = creation;
			});
			ChangeAttributeRecord (static_cast<API_AttrTypeID> (type), index, [&] (API_Attribute& a) {
				// One day after the creation time from the same formula, so no attribute seems
				// changed before it was made.
				a.header.modiTime = static_cast<GSTime> (CreatedStamp) + 86400 + 3600 * type + 60 * index.ToInt32_Deprecated ();
			});
		}
	}
}

// The I-beam's section, 0.1 wide and 0.2 high about x = 0: two flanges as finish skins and the web
// as the core, a vertical stretch zone in the web, and one modifier, the web thickness, measured
// from the web's lower left vertex to its right edge. Fixed ids keep the generated guids as they were.
void Profiles ()
{
	using Point = Geometry::Point2<double>;
	// Builds a rectangular skin from two opposite corners. The caller gives the guid, because the
	// anchors below refer to the web by its own.
	const auto skin = [] (const char* id, double x0, double y0, double x1, double y1, API_AttributeIndex material, bool core) {
		HatchObject hatch { GS::Guid (id) };
		// Coordinates count from 1, so position 0 is an empty filler. The first corner is repeated
		// at 5 to close the outline, and the { 0, 5 } below names that last point.
		const GS::Array<Point> coords { {}, { x0, y0 }, { x1, y0 }, { x1, y1 }, { x0, y1 }, { x0, y0 } };
		hatch.SetPolygonGeometry (coords, {}, { 0, 5 });
		hatch.SetBuildMatIdx (material);
		hatch.SetHatchFlags (HatchFlag_FromBuildingMaterial);
		ProfileSkinData data;
		data.flags = ProfileSkin_VisibleCutEndLines | (core ? ProfileSkin_Core : ProfileSkin_Finish);
		// One edge entry for each coordinate, the filler included, six here, so that edges and
		// vertices share their numbering.
		data.edges.SetSize (coords.GetSize ());
		hatch.SetProfileSkinData (data);
		return hatch;
	};
	const API_AttributeIndex steel = IndexOf (API_BuildingMaterialID, "Concrete - Structural");
	const API_AttributeIndex finish = IndexOf (API_BuildingMaterialID, "Timber - Structural");
	const char* web = "5F1C2A10-3B4D-4E5F-8A6B-7C8D9E0F1A21";
	auto image = std::make_shared<ProfileVectorImage> ();
	image->AddHatch (skin ("5F1C2A10-3B4D-4E5F-8A6B-7C8D9E0F1A20", -0.05, 0.0, 0.05, 0.015, finish, false), {});
	// The web is 0.007 thick and fills the height between the flanges, from 0.015 to 0.185. A
	// change of flange thickness has to move these bounds too.
	image->AddHatch (skin (web, -0.0035, 0.015, 0.0035, 0.185, steel, true), {});
	image->AddHatch (skin ("5F1C2A10-3B4D-4E5F-8A6B-7C8D9E0F1A22", -0.05, 0.185, 0.05, 0.2, finish, false), {});
	PVI::StretchData stretch;
	// The zone lies wholly within the web, so stretching leaves the flanges as thick as they are.
	stretch.SetVerticalZone (PVI::StretchData::Zone { 0.05, 0.15 });
	image->SetStretchData (stretch);
	const PVI::AnchorID vertex (GS::Guid ("5F1C2A10-3B4D-4E5F-8A6B-7C8D9E0F1A30")), edge (GS::Guid ("5F1C2A10-3B4D-4E5F-8A6B-7C8D9E0F1A31"));
	// Vertex 1 is the corner (-0.0035, 0.015). Edge 2 below runs from vertex 2 to vertex 3, up the
	// right side at x = 0.0035, so the measured distance is 0.007.
	image->AddAnchor (vertex, PVI::Anchor::AtVertex ({ GS::Guid (web), 1 }));
	image->AddAnchor (edge, PVI::Anchor::AtEdge ({ GS::Guid (web), 2 }));
	const PVI::DimensionControlToolID tool (GS::Guid ("5F1C2A10-3B4D-4E5F-8A6B-7C8D9E0F1A40"));
	// Each step refers to the id of the one before: anchors to tool, tool to parameter, parameter
	// to modifier. Keep this order, so that an id is in the image before it is used.
	image->AddDimensionControlTool (tool, PVI::DimensionControlTool (vertex, edge));
	const PVI::ProfileParameterSetupID setup (GS::Guid ("5F1C2A10-3B4D-4E5F-8A6B-7C8D9E0F1A50"));
	image->AddParameterDef (setup, PVI::ProfileVectorImageParameter (PVI::EdgeOffsetParameter (tool)));
	const GS::Guid modifier ("5F1C2A10-3B4D-4E5F-8A6B-7C8D9E0F1A60");
	image->AddModifier (modifier, { setup });
	auto names = std::make_shared<GS::HashTable<GS::Guid, GS::UniString>> ();
	// The name belongs to the modifier through its guid, so both must use the same one.
	names->Add (modifier, "Web Thickness");
	Definition (API_ProfileID, "Steel I-Beam 200", [&] (AttributeDefinitionData& d) {
		// The image and the names are held by shared pointers, so they outlive this method.
		d.profileImage = image;
		d.profileParameterNames = names;
	});
}

// A symbol fill whose motif also has a filled area: a paving slab with one rounded edge, outlined
// by a line, with a hotspot at its centre. Made after the creation records, so that every
// attribute before it keeps its guid; it gets its record and stamp the same way.
void PavingFill ()
{
	API_Attribute paving {};
	paving.header.flags = APIFill_ForDraft | APIFill_ForPoly | APIFill_ScaleWithPlan;
	paving.filltype.subType = APIFill_Symbol;
	paving.filltype.hXSpac = paving.filltype.hYSpac = 1.0;
	// The counts cover the line, the arc and the hotspot; the filled area has its own lists in the
	// definition.
	paving.filltype.linNumb = 1;
	paving.filltype.arcNumb = 1;
	paving.filltype.hotNumb = 1;
	paving.filltype.c1 = { 0.5, 0.0 };
	paving.filltype.c2 = { 0.0, 0.5 };
	SetPattern (paving.filltype, { 0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF });
	const API_AttributeIndex index = AddAttribute (API_FilltypeID, "Paving Slabs", &paving);
	// The same formula as in CreationRecords, whose loop has already run when this fill is added.
	const Int32 stamp = CreatedStamp + 3600 * API_FilltypeID + 60 * index.ToInt32_Deprecated ();
	ChangeAttributeDefinition (API_FilltypeID, index, [&] (AttributeDefinitionData& d) {
		d.symbolLines = { { { 0.0, 0.0 }, { 0.45, 0.0 } } };
		// Half a turn about the middle of the slab's right side, with a radius of 0.225.
		d.symbolArcs = { { { 0.45, 0.45 }, { 0.45, 0.225 }, 3.141592653589793 } };
		d.hotspots = { { 0.225, 0.225 } };
		// The 5, 1 and 1 equal the lengths of the coordinate, end and arc lists below.
		d.solidFills = { { 0, 5, 0, 1, 0, 1 } };
		// The first point is repeated to close the outline. Unlike the profile's skins, this list
		// has no filler, so its last point has index 4, the value in solidFillEnds.
		d.solidFillCoords = { { 0.0, 0.0 }, { 0.45, 0.0 }, { 0.45, 0.45 }, { 0.0, 0.45 }, { 0.0, 0.0 } };
		d.solidFillEnds = { 4 };
		d.solidFillArcs = { { 1, 2, 0.5 } };
		AttributeCreationData creation;
		creation.method = 3;
		creation.creatorUserName = GS::UniString ("Orvak Sample");
		creation.creationTime = stamp;
		d.creation = creation;
	});
	ChangeAttributeRecord (API_FilltypeID, index, [&] (API_Attribute& a) { a.header.modiTime = static_cast<GSTime> (stamp) + 86400; });
}

}

void AddSampleAttributeDefinitions ()
{
	LineTypes ();
	Fills ();
	Composites ();
	Surfaces ();
	ZoneCategories ();
	LayerCombinations ();
	LayoutPenTable ();
	MEPSystems ();
	BuildingMaterials ();
	// A step that adds attributes without stamping them itself must come before this one.
	CreationRecords ();
	// Changes a profile that already exists and adds none, so it can follow the creation records.
	Profiles ();
	PavingFill ();
}
