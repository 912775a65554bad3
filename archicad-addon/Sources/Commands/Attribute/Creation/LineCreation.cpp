// Line types: scale mode, kind, and the dash or symbol items of one period. An overwritten line
// type keeps the lists that an item does not replace.
#include "Commands/Attribute/Creation/CreationCommands.hpp"

#include "Commands/Attribute/Creation/CreationFields.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/ObjectItems.hpp"

#include "GSRoot/MemoryHandles.hpp"

namespace {

// Both scale bits together, used as a mask so that setting one mode always clears the other.
constexpr GSFlags ScaleModeBits = APILine_FixScale | APILine_ScaleWithPlan;

// The plain line item has no entry: it is the fallback ReadSymbolItem passes for any name not
// listed here.
constexpr NamedValue SymbolItemKinds[] = {
	{ "Separator", APILine_SeparatorItemType }, { "CenterDot", APILine_CenterDotItemType },   { "CenterLine", APILine_CenterLineItemType },
	{ "Dot", APILine_DotItemType },             { "RightAngle", APILine_RightAngleItemType }, { "Parallel", APILine_ParallelItemType },
	{ "Circle", APILine_CircItemType },         { "Arc", APILine_ArcItemType },
};

// A missing field leaves the zero that ReadItemList allocated.
void ReadDashItem (const GS::ObjectState& item, API_DashItems& dash)
{
	item.Get ("dash", dash.dash);
	item.Get ("gap", dash.gap);
}

void ReadSymbolItem (const GS::ObjectState& item, API_LineItems& symbol)
{
	// Set first because ReadNamedValue leaves its target alone when "itemType" is absent.
	symbol.itemType = APILine_LineItemType;
	ReadNamedValue (item, "itemType", SymbolItemKinds, APILine_LineItemType, symbol.itemType);
	item.Get ("centerOffset", symbol.itemCenterOffs);
	item.Get ("length", symbol.itemLength);
	if (const GS::ObjectState* begin = item.GetObject ("begPos"); begin != nullptr)
		symbol.itemBegPos = Get2DCoordinateFromObjectState (*begin);
	if (const GS::ObjectState* end = item.GetObject ("endPos"); end != nullptr)
		symbol.itemEndPos = Get2DCoordinateFromObjectState (*end);
	item.Get ("radius", symbol.itemRadius);
	item.Get ("beginAngle", symbol.itemBegAngle);
	item.Get ("endAngle", symbol.itemEndAngle);
}

// Replaces the list by one record per element of the field, when the field lists only objects;
// an empty list only sets the count, so a list taken over from the line type stays.
template <typename Record>
bool ReadItemList (const GS::ObjectState& item, const char* field, Int32& count, Record**& list, void (*read) (const GS::ObjectState&, Record&))
{
	// False is returned only when the allocation fails; a field that gives no object list counts
	// as success and leaves count and list as they were.
	ObjectItems elements;
	if (!GetObjectItems (item, field, elements))
		return true;
	count = static_cast<Int32> (elements.GetSize ());
	if (elements.IsEmpty ())
		return true;
	// The old list is released before its pointer is overwritten, which would otherwise lose it.
	BMKillHandle (reinterpret_cast<GSHandle*> (&list));
	// Sized for all records at once and cleared, so three dash items take 3 * sizeof
	// (API_DashItems) bytes and the readers need to set only the fields present.
	list = reinterpret_cast<Record**> (BMAllocateHandle (static_cast<GSSize> (elements.GetSize () * sizeof (Record)), ALLOCATE_CLEAR, 0));
	if (list == nullptr)
		return false;
	for (UIndex i = 0; i < elements.GetSize (); ++i)
		read (elements[i], (*list)[i]);
	return true;
}

}

GS::Optional<GS::ObjectState> CreateLinesCommand::SetTypeSpecificParameters (const GS::ObjectState& item, API_Attribute& attribute,
																			  API_AttributeDef& definition) const
{
	API_LinetypeType& line = attribute.linetype;
	// Without the field, the scale bits stay as the record has them.
	if (bool scaleWithPlan = false; item.Get ("scaleWithPlan", scaleWithPlan))
		attribute.header.flags = (attribute.header.flags & ~ScaleModeBits) | (scaleWithPlan ? APILine_ScaleWithPlan : APILine_FixScale);
	item.Get ("defineScale", line.defineScale);
	// The existing lists are loaded before the item's own are read, so ReadItemList can release
	// the one it replaces while an item without a list keeps what is there.
	if (attribute.header.index.IsPositive ())
		ACAPI_Attribute_GetDef (API_LinetypeID, attribute.header.index, &definition);

	GS::UniString kind;
	// Without "lineType" the rest is not looked at: a "period", "height" or item list given alone
	// changes nothing.
	if (!item.Get ("lineType", kind))
		return GS::NoValue;
	bool allocated = true;
	if (kind == "Dashed") {
		line.type = APILine_DashedLine;
		item.Get ("period", line.period);
		allocated = ReadItemList (item, "dashItems", line.nItems, definition.ltype_dashItems, &ReadDashItem);
	} else if (kind == "Symbol") {
		line.type = APILine_SymbolLine;
		item.Get ("period", line.period);
		item.Get ("height", line.height);
		allocated = ReadItemList (item, "lineItems", line.nItems, definition.ltype_lineItems, &ReadSymbolItem);
	} else {
		// Any text other than the two kinds above, "Solid" included, ends here; the comparison is
		// case-sensitive, so "dashed" does too.
		line.type = APILine_SolidLine;
	}
	if (!allocated)
		return CreateErrorResponse (APIERR_MEMFULL, "Failed to allocate the items of the line type.");
	return GS::NoValue;
}
