// Line type and fill type readers. Their definition data (dash and symbol items, hatch lines,
// symbol geometry) is fetched only for an item that can have the list asked for, and each list is
// read only as far as its handle really goes, whatever count the attribute record gives.
#include "Commands/Attribute/LinesAndFills/LinesAndFillsCommands.hpp"

#include "Commands/Attribute/Common/AttributeReading.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Turns line type and fill type attributes into objects that hold the fields the request's filter
// allows and the attribute's kind has. Each command hands a writer to ReadAttributeItems, which
// calls it with a record and the object to fill. The writer adds the plain fields from the record
// first; only when a list is wanted does it read the definition by the attribute's index and copy
// from its handles. If that second read fails, the lists are left out and the fields already
// written stay, with no error in the object.
const char* LineTypeName (Int32 kind)
{
	switch (kind) {
		case APILine_DashedLine: return "Dashed";
		case APILine_SymbolLine: return "Symbol";
		default:                 return "Solid";
	}
}

const char* LineItemTypeName (Int32 kind)
{
	// The order of the names is the numbering of the item types, which starts at 1: type 1 gives
	// "Separator" and type 9 "Arc". Types outside that range, such as 0 or 10, give "Line".
	static constexpr const char* Names[] = { "Separator", "CenterDot", "CenterLine", "Dot", "RightAngle", "Parallel", "Line", "Circle", "Arc" };
	if (kind < 1 || kind > static_cast<Int32> (std::size (Names)))
		return "Line";
	return Names[kind - 1];
}

GS::ObjectState LineItemObject (const API_LineItems& item)
{
	GS::ObjectState object;
	// All fields are written whatever the item type, so a reader must go by "itemType" to know
	// which of them matter.
	object.Add ("itemType", LineItemTypeName (item.itemType));
	object.Add ("centerOffset", item.itemCenterOffs);
	object.Add ("length", item.itemLength);
	object.Add ("begPos", Create2DCoordinateObjectState (item.itemBegPos));
	object.Add ("endPos", Create2DCoordinateObjectState (item.itemEndPos));
	object.Add ("radius", item.itemRadius);
	object.Add ("beginAngle", item.itemBegAngle);
	object.Add ("endAngle", item.itemEndAngle);
	return object;
}

void WriteLineFields (const AttributeRecord& record, const GetFieldsFilter& filter, GS::ObjectState& object)
{
	const API_Attribute& attribute = record.Get ();
	const API_LinetypeType& line = attribute.linetype;
	const Int32 kind = line.type;
	const bool dashed = kind == APILine_DashedLine;
	const bool symbol = kind == APILine_SymbolLine;

	if (filter.Allows ("scaleWithPlan"))
		object.Add ("scaleWithPlan", (attribute.header.flags & APILine_ScaleWithPlan) != 0);
	if (filter.Allows ("defineScale"))
		object.Add ("defineScale", line.defineScale);
	if (filter.Allows ("lineType"))
		object.Add ("lineType", LineTypeName (kind));
	// Every kind but the solid one has a period, as the record keeps it.
	if (kind != APILine_SolidLine && filter.Allows ("period"))
		object.Add ("period", line.period);
	if (symbol && filter.Allows ("height"))
		object.Add ("height", line.height);

	// A line has one kind, so at most one of the two flags is true and at most one list is
	// written.
	const bool needDashes = dashed && filter.Allows ("dashItems");
	const bool needItems = symbol && filter.Allows ("lineItems");
	if (!needDashes && !needItems)
		return;
	AttributeDefinition definition;
	if (definition.Read (API_LinetypeID, attribute.header.index) != NoError)
		return;
	// With a null handle the key is left out of the answer altogether.
	if (needDashes && definition.definition.ltype_dashItems != nullptr) {
		const auto add = object.AddList<GS::ObjectState> ("dashItems");
		const Int64 count = BoundedHandleCount (definition.definition.ltype_dashItems, line.nItems);
		for (Int64 i = 0; i < count; ++i) {
			// A handle points to the pointer of its data block, hence the dereference before the
			// index.
			const API_DashItems& item = (*definition.definition.ltype_dashItems)[i];
			GS::ObjectState dash;
			dash.Add ("dash", item.dash);
			dash.Add ("gap", item.gap);
			add (std::move (dash));
		}
	}
	if (needItems && definition.definition.ltype_lineItems != nullptr) {
		const auto add = object.AddList<GS::ObjectState> ("lineItems");
		const Int64 count = BoundedHandleCount (definition.definition.ltype_lineItems, line.nItems);
		for (Int64 i = 0; i < count; ++i)
			add (LineItemObject ((*definition.definition.ltype_lineItems)[i]));
	}
}

const char* FillSubTypeName (Int32 kind)
{
	switch (kind) {
		case APIFill_Symbol:         return "Symbol";
		case APIFill_Solid:          return "Solid";
		case APIFill_Empty:          return "Empty";
		case APIFill_LinearGradient: return "LinearGradient";
		case APIFill_RadialGradient: return "RadialGradient";
		case APIFill_Image:          return "Image";
		// A subtype that is not listed above is also named "Vector".
		default:                     return "Vector";
	}
}

GS::UniString BitPatternText (const UInt8 (&pattern)[8])
{
	std::string text;
	for (UInt8 byte : pattern) {
		// Room for two digits and the terminating zero, which is enough for any byte. The padding
		// in the format keeps leading zeros, so the eight bytes always give 16 digits: 0x0F
		// followed by 0xA0 begins the text with "0FA0".
		char digits[3];
		std::snprintf (digits, sizeof (digits), "%02X", static_cast<unsigned> (byte));
		text += digits;
	}
	return GS::UniString (text.c_str ());
}

GS::ObjectState TextureObject (const API_Texture& texture)
{
	// A name that fills its field without a terminating zero ends at the field.
	const GS::uchar_t* end = std::find (std::begin (texture.texName), std::end (texture.texName), GS::uchar_t (0));
	GS::ObjectState object;
	object.Add ("name", GS::UniString (std::u16string (std::begin (texture.texName), end)));
	object.Add ("rotationAngle", texture.rotAng);
	object.Add ("xSize", texture.xSize);
	object.Add ("ySize", texture.ySize);
	object.Add ("mirrorX", (texture.status & APITxtr_MirrorX) != 0);
	object.Add ("mirrorY", (texture.status & APITxtr_MirrorY) != 0);
	return object;
}

GS::ObjectState HatchLineObject (const API_FillLine& line, double* const* lengths, Int64 lengthCount)
{
	GS::ObjectState object;
	object.Add ("frequency", line.lFreq);
	object.Add ("direction", line.lDir);
	object.Add ("offsetLine", line.lOffsetLine);
	object.Add ("offset", Create2DCoordinateObjectState (line.lOffset));
	// A hatch line without parts gets no "lineLengths" key.
	if (line.lPartNumb > 0 && lengths != nullptr) {
		const auto add = object.AddList<double> ("lineLengths");
		// The line's lengths start at its first index and stop at the end of the block.
		const Int64 first = line.lPartOffs;
		// All hatch lines of a fill share one block of lengths, and each reads its own slice. With
		// first index 4, 3 parts and 6 lengths in the block, indices 4 and 5 are read and the loop
		// stops at 6. A negative first index reads nothing. The 64-bit index keeps the sum from
		// overflowing.
		for (Int64 at = first; at < first + line.lPartNumb && at >= 0 && at < lengthCount; ++at)
			add ((*lengths)[at]);
	}
	return object;
}

void WriteFillLists (const API_Attribute& attribute, const GetFieldsFilter& filter, GS::ObjectState& object)
{
	const API_FilltypeType& fill = attribute.filltype;
	DefinitionExt definition;
	if (definition.Read (API_FilltypeID, attribute.header.index) != NoError)
		return;
	// A reference into the local definition, whose handles must stay valid until the lists are
	// copied.
	const API_AttributeDefExt& def = definition.definition;
	if (fill.subType == APIFill_Vector) {
		if (filter.Allows ("lineItems") && def.fill_lineItems != nullptr) {
			const auto add = object.AddList<GS::ObjectState> ("lineItems");
			const Int64 count = BoundedHandleCount (def.fill_lineItems, fill.linNumb);
			// The real size of the shared length block is taken once, as the bound for every
			// line's slice.
			const Int64 lengthCount = MemoHandleCount (def.fill_lineLength);
			for (Int64 i = 0; i < count; ++i)
				add (HatchLineObject ((*def.fill_lineItems)[i], def.fill_lineLength, lengthCount));
		}
		// A vector fill ends here. What follows is reached only for symbol fills, since
		// WriteFillFields calls this function for no other subtype.
		return;
	}
	if (filter.Allows ("symbolLines") && def.sfill_Lines != nullptr) {
		const auto add = object.AddList<GS::ObjectState> ("symbolLines");
		// The record's linNumb counts hatch lines for a vector fill and symbol lines for a symbol
		// fill.
		const Int64 count = BoundedHandleCount (def.sfill_Lines, fill.linNumb);
		for (Int64 i = 0; i < count; ++i) {
			GS::ObjectState line;
			line.Add ("begin", Create2DCoordinateObjectState ((*def.sfill_Lines)[i].begPoint));
			line.Add ("end", Create2DCoordinateObjectState ((*def.sfill_Lines)[i].endPoint));
			add (std::move (line));
		}
	}
	if (filter.Allows ("symbolArcs") && def.sfill_Arcs != nullptr) {
		const auto add = object.AddList<GS::ObjectState> ("symbolArcs");
		const Int64 count = BoundedHandleCount (def.sfill_Arcs, fill.arcNumb);
		for (Int64 i = 0; i < count; ++i) {
			GS::ObjectState arc;
			// An arc is answered as it is stored, by begin point, origin and angle; its end point
			// has to be worked out by the reader.
			arc.Add ("begin", Create2DCoordinateObjectState ((*def.sfill_Arcs)[i].begPoint));
			arc.Add ("origin", Create2DCoordinateObjectState ((*def.sfill_Arcs)[i].origo));
			arc.Add ("angle", (*def.sfill_Arcs)[i].angle);
			add (std::move (arc));
		}
	}
	if (filter.Allows ("symbolHotspots") && def.sfill_HotSpots != nullptr) {
		const auto add = object.AddList<GS::ObjectState> ("symbolHotspots");
		const Int64 count = BoundedHandleCount (def.sfill_HotSpots, fill.hotNumb);
		for (Int64 i = 0; i < count; ++i)
			add (Create2DCoordinateObjectState ((*def.sfill_HotSpots)[i]));
	}
}

void WriteFillFields (const AttributeRecord& record, const GetFieldsFilter& filter, GS::ObjectState& object)
{
	const API_Attribute& attribute = record.Get ();
	const API_FilltypeType& fill = attribute.filltype;
	const Int32 kind = fill.subType;
	const bool symbol = kind == APIFill_Symbol;
	const bool gradient = kind == APIFill_LinearGradient || kind == APIFill_RadialGradient;
	const GSFlags flags = attribute.header.flags;

	if (filter.Allows ("subType"))
		object.Add ("subType", FillSubTypeName (kind));
	if (filter.Allows ("scaleWithPlan"))
		object.Add ("scaleWithPlan", (flags & APIFill_ScaleWithPlan) != 0);
	// The answer's names differ from Archicad's flags here: walls go with the section flag, and
	// cover, below, with the polygon flag.
	if (filter.Allows ("useForWalls"))
		object.Add ("useForWalls", (flags & APIFill_ForSection) != 0);
	if (filter.Allows ("useForDraft"))
		object.Add ("useForDraft", (flags & APIFill_ForDraft) != 0);
	if (filter.Allows ("useForCover"))
		object.Add ("useForCover", (flags & APIFill_ForPoly) != 0);
	if (filter.Allows ("horizontalSpacing"))
		object.Add ("horizontalSpacing", fill.hXSpac);
	if (filter.Allows ("verticalSpacing"))
		object.Add ("verticalSpacing", fill.hYSpac);
	if (filter.Allows ("angle"))
		object.Add ("angle", fill.hAngle);
	if (kind == APIFill_Vector && filter.Allows ("bitPattern"))
		object.Add ("bitPattern", BitPatternText (fill.bitPattern));
	// The points c1 and c2 serve two subtypes: start and end of a gradient, or the two offsets of
	// a symbol fill. The subtype tests here and below keep each pair under its own names.
	if (gradient && filter.Allows ("gradientStart"))
		object.Add ("gradientStart", Create2DCoordinateObjectState (fill.c1));
	if (gradient && filter.Allows ("gradientEnd"))
		object.Add ("gradientEnd", Create2DCoordinateObjectState (fill.c2));
	if (symbol && filter.Allows ("symbolOffset1"))
		object.Add ("symbolOffset1", Create2DCoordinateObjectState (fill.c1));
	if (symbol && filter.Allows ("symbolOffset2"))
		object.Add ("symbolOffset2", Create2DCoordinateObjectState (fill.c2));
	if (filter.Allows ("percent"))
		object.Add ("percent", fill.percent);
	if (filter.Allows ("texture"))
		object.Add ("texture", TextureObject (fill.texture));

	// Only lists that suit the subtype count. A vector fill asked for "symbolLines" alone reads no
	// definition, and a solid, empty, gradient or image fill never does.
	const bool needLists = kind == APIFill_Vector
		? filter.Allows ("lineItems")
		: symbol && (filter.Allows ("symbolLines") || filter.Allows ("symbolArcs") || filter.Allows ("symbolHotspots"));
	if (needLists)
		WriteFillLists (attribute, filter, object);
}

}

GS::ObjectState GetLinesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Built once for the request and captured by reference, so the same choice of fields holds for
	// every item.
	const GetFieldsFilter filter (parameters);
	GS::ObjectState answer;
	ReadAttributeItems (parameters, "attributeIds", API_LinetypeID, answer, "lines",
						[&] (const AttributeRecord& record, GS::ObjectState& object) { WriteLineFields (record, filter, object); });
	return answer;
}

GS::ObjectState GetFillsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GetFieldsFilter filter (parameters);
	GS::ObjectState answer;
	// The callback uses filter by reference, so filter has to be declared before this call and
	// outlive it.
	ReadAttributeItems (parameters, "attributeIds", API_FilltypeID, answer, "fills",
						[&] (const AttributeRecord& record, GS::ObjectState& object) { WriteFillFields (record, filter, object); });
	return answer;
}
