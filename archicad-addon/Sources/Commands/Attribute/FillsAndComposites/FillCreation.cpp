// CreateFills: fill types from their kind, flags, pattern, control points, texture and the hatch
// or symbol lists; an overwritten fill keeps every list the item does not give.
#include "Commands/Attribute/FillsAndComposites/FillsAndCompositesCommands.hpp"

#include "Commands/Attribute/Common/AttributeCreation.hpp"
#include "Commands/Attribute/Common/AttributeWriting.hpp"
#include "Converters/CharFields.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/ObjectItems.hpp"

#include "ACAPI/APIErrors.hpp"

#include <cstdlib>
#include <limits>
#include <vector>

namespace {

struct FillKindName {
	const char*       name;
	API_FillSubtypeID kind;
};

constexpr FillKindName FillKindNames[] = {
	{ "Symbol", APIFill_Symbol },
	{ "Solid", APIFill_Solid },
	{ "Empty", APIFill_Empty },
	{ "LinearGradient", APIFill_LinearGradient },
	{ "RadialGradient", APIFill_RadialGradient },
	{ "Image", APIFill_Image },
};

// Every other text, "Vector" among them, is a vector fill.
API_FillSubtypeID FillKindOf (const GS::UniString& name)
{
	for (const FillKindName& entry : FillKindNames)
		if (name == GS::UniString (entry.name))
			return entry.kind;
	return APIFill_Vector;
}

template <typename Flags>
void SetFlagBit (const GS::ObjectState& object, const char* field, Flags bit, Flags& flags)
{
	bool set = false;
	if (!object.Get (field, set))
		return;
	flags = static_cast<Flags> (set ? (flags | bit) : (flags & ~bit));
}

// Two hexadecimal characters per byte, converted as strtoul does; bytes without a whole pair of
// characters keep their value.
void ReadBitPattern (const GS::UniString& text, UInt8 (&pattern)[8])
{
	const GS::UniString::CStr bytes = text.ToCStr ();
	const size_t length = bytes.GetLength ();
	for (size_t k = 0; k < 8 && length >= 2 * k + 2; ++k) {
		const char pair[3] = { bytes.Get ()[2 * k], bytes.Get ()[2 * k + 1], '\0' };
		pattern[k] = static_cast<UInt8> (std::strtoul (pair, nullptr, 16) & 0xFF);
	}
}

void ReadCoordinate (const GS::ObjectState& object, const char* field, API_Coord& target)
{
	if (const GS::ObjectState* point = object.GetObject (field))
		target = Get2DCoordinateFromObjectState (*point);
}

void ReadFillTexture (const GS::ObjectState& texture, API_Texture& target)
{
	ReadTexturePlacement (texture, target);
	SetFlagBit (texture, "mirrorX", APITxtr_MirrorX, target.status);
	SetFlagBit (texture, "mirrorY", APITxtr_MirrorY, target.status);
}

// The numbers of the list field up to its first entry that is not a number.
std::vector<double> LeadingNumbers (const GS::ObjectState& object, const char* field)
{
	std::vector<double> numbers;
	const GS::ObjectState::Value* value = object.GetValue (field);
	if (value == nullptr || value->GetList () == nullptr)
		return numbers;
	for (const GS::ObjectState::Value& entry : *value->GetList ()) {
		double number = 0.0;
		if (!entry.Get (number))
			break;
		numbers.push_back (number);
	}
	return numbers;
}

// A new list of count records in place of the one the definition holds (a taken-over one is
// released first); no records leave the list as it is. False when it cannot be allocated.
template <typename T>
bool ReplaceList (T**& list, USize count)
{
	if (count == 0)
		return true;
	KillMemoArray (list);
	list = AllocateMemoArray<T> (count);
	return list != nullptr;
}

// Hatch lines with their dash parts in one length list, each line naming its share of it.
GS::Optional<GSErrCode> ReadHatchLines (const ObjectItems& lines, API_FilltypeType& fill, API_AttributeDefExt& definition)
{
	std::vector<std::vector<double>> lengths;
	size_t total = 0;
	for (const GS::ObjectState& line : lines) {
		lengths.push_back (LeadingNumbers (line, "lineLengths"));
		total += lengths.back ().size ();
	}
	fill.linNumb = static_cast<Int32> (lines.GetSize ());
	if (lines.IsEmpty ())
		return GS::NoValue;
	if (!ReplaceList (definition.fill_lineItems, lines.GetSize ()) || !ReplaceList (definition.fill_lineLength, static_cast<USize> (total)))
		return APIERR_MEMFULL;
	Int32 offset = 0;
	for (UIndex i = 0; i < lines.GetSize (); ++i) {
		const GS::ObjectState& line = lines[i];
		API_FillLine& record = (*definition.fill_lineItems)[i];
		line.Get ("frequency", record.lFreq);
		line.Get ("direction", record.lDir);
		line.Get ("offsetLine", record.lOffsetLine);
		ReadCoordinate (line, "offset", record.lOffset);
		record.lPartNumb = static_cast<Int16> (lengths[i].size ());
		record.lPartOffs = offset;
		for (double length : lengths[i])
			(*definition.fill_lineLength)[offset++] = length;
	}
	return GS::NoValue;
}

// The error of a hatch line with more dash parts than its record can count.
GS::Optional<GS::ObjectState> CheckDashPartCounts (const ObjectItems& lines)
{
	for (const GS::ObjectState& line : lines)
		if (LeadingNumbers (line, "lineLengths").size () > static_cast<size_t> (std::numeric_limits<Int16>::max ()))
			return CreateOutOfRangeError ("lineLengths");
	return GS::NoValue;
}

GS::Optional<GSErrCode> ReadSymbolLists (const GS::ObjectState& item, API_FilltypeType& fill, API_AttributeDefExt& definition)
{
	ObjectItems list;
	if (GetObjectItems (item, "symbolLines", list)) {
		fill.linNumb = static_cast<Int32> (list.GetSize ());
		if (!ReplaceList (definition.sfill_Lines, list.GetSize ()))
			return APIERR_MEMFULL;
		for (UIndex i = 0; i < list.GetSize (); ++i) {
			ReadCoordinate (list[i], "begin", (*definition.sfill_Lines)[i].begPoint);
			ReadCoordinate (list[i], "end", (*definition.sfill_Lines)[i].endPoint);
		}
	}
	if (GetObjectItems (item, "symbolArcs", list)) {
		fill.arcNumb = static_cast<Int32> (list.GetSize ());
		if (!ReplaceList (definition.sfill_Arcs, list.GetSize ()))
			return APIERR_MEMFULL;
		for (UIndex i = 0; i < list.GetSize (); ++i) {
			ReadCoordinate (list[i], "begin", (*definition.sfill_Arcs)[i].begPoint);
			ReadCoordinate (list[i], "origin", (*definition.sfill_Arcs)[i].origo);
			list[i].Get ("angle", (*definition.sfill_Arcs)[i].angle);
		}
	}
	if (GetObjectItems (item, "symbolHotspots", list)) {
		fill.hotNumb = static_cast<Int32> (list.GetSize ());
		if (!ReplaceList (definition.sfill_HotSpots, list.GetSize ()))
			return APIERR_MEMFULL;
		for (UIndex i = 0; i < list.GetSize (); ++i)
			(*definition.sfill_HotSpots)[i] = Get2DCoordinateFromObjectState (list[i]);
	}
	return GS::NoValue;
}

// The nine lists of the fill being overwritten, so that the ones the item does not give stay. A
// definition that does not read fails the item: writing without its lists would drop them.
GS::Optional<GS::ObjectState> TakeOverFillLists (API_AttributeIndex index, API_AttributeDefExt& definition)
{
	DefinitionExt existing;
	if (const GSErrCode read = existing.Read (API_FilltypeID, index); read != NoError)
		return CreateErrorResponse (read, "Failed to read the fill to overwrite.");
	TakeOverList (definition.fill_lineItems, existing->fill_lineItems);
	TakeOverList (definition.fill_lineLength, existing->fill_lineLength);
	TakeOverList (definition.sfill_HotSpots, existing->sfill_HotSpots);
	TakeOverList (definition.sfill_Lines, existing->sfill_Lines);
	TakeOverList (definition.sfill_Arcs, existing->sfill_Arcs);
	TakeOverList (definition.sfill_SolidFills, existing->sfill_SolidFills);
	TakeOverList (definition.sfill_SolidFillCoords, existing->sfill_SolidFillCoords);
	TakeOverList (definition.sfill_SolidFillEnds, existing->sfill_SolidFillEnds);
	TakeOverList (definition.sfill_SolidFillArcs, existing->sfill_SolidFillArcs);
	return GS::NoValue;
}

void ReadFillFields (const GS::ObjectState& item, API_Attribute& attribute)
{
	API_FilltypeType& fill = attribute.filltype;
	GS::UniString text;
	if (item.Get ("subType", text))
		fill.subType = FillKindOf (text);
	SetFlagBit (item, "scaleWithPlan", APIFill_ScaleWithPlan, attribute.header.flags);
	SetFlagBit (item, "useForWalls", APIFill_ForSection, attribute.header.flags);
	SetFlagBit (item, "useForDraft", APIFill_ForDraft, attribute.header.flags);
	SetFlagBit (item, "useForCover", APIFill_ForPoly, attribute.header.flags);
	item.Get ("horizontalSpacing", fill.hXSpac);
	item.Get ("verticalSpacing", fill.hYSpac);
	item.Get ("angle", fill.hAngle);
	item.Get ("percent", fill.percent);
	if (item.Get ("bitPattern", text))
		ReadBitPattern (text, fill.bitPattern);
	// One pair of control points serves gradients and symbol motifs; the symbol offsets win.
	ReadCoordinate (item, "gradientStart", fill.c1);
	ReadCoordinate (item, "gradientEnd", fill.c2);
	ReadCoordinate (item, "symbolOffset1", fill.c1);
	ReadCoordinate (item, "symbolOffset2", fill.c2);
	if (const GS::ObjectState* texture = item.GetObject ("texture"))
		ReadFillTexture (*texture, fill.texture);
}

GS::ObjectState CreateFill (const GS::ObjectState& item, bool overwriteExisting)
{
	AttributeToWrite fill (API_FilltypeID, item, overwriteExisting);
	if (GS::Optional<GS::ObjectState> failed = fill.ReadFailure (); failed.HasValue ())
		return *failed;
	if (fill.Exists () && !overwriteExisting)
		return AttributeExistsError ();
	fill.AttachItemName ();
	DefinitionExt definition;
	if (fill.Exists ())
		if (GS::Optional<GS::ObjectState> error = TakeOverFillLists (fill.Record ().header.index, *definition.Get ()); error.HasValue ())
			return *error;

	ObjectItems hatchLines;
	const bool hasHatchLines = GetObjectItems (item, "lineItems", hatchLines);
	if (hasHatchLines)
		if (GS::Optional<GS::ObjectState> error = CheckDashPartCounts (hatchLines); error.HasValue ())
			return *error;

	API_Attribute& attribute = fill.Record ();
	ReadFillFields (item, attribute);
	GS::Optional<GSErrCode> failed;
	if (hasHatchLines)
		failed = ReadHatchLines (hatchLines, attribute.filltype, *definition.Get ());
	if (!failed.HasValue ())
		failed = ReadSymbolLists (item, attribute.filltype, *definition.Get ());
	if (failed.HasValue ())
		return fill.Answer (*failed);
	return fill.Answer (fill.WriteExt (definition.Get ()));
}

}

GS::ObjectState CreateFillsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachAttributeItem (parameters, "fillDataArray", CreateFill);
}
