// CreateLevelDimensions: the fields of one level dimension item on the creation pipeline.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"

namespace {

// The bound is inclusive: 19 passes and 20 is refused. LevelDimensionApplyMarker spells the range
// out in its refusal text as well, so the two must change together.
constexpr Int64 LevelDimensionMaxDimForm = 19;

GS::ObjectState LevelDimensionBadInput (const GS::UniString& message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

// With a parent the dimension follows that element's height on its story; without one it shows
// the fixed level when one is given.
GS::Optional<GS::ObjectState> LevelDimensionApplyParent (API_Element& element, const GS::ObjectState& item)
{
	API_LevelDimensionType& dimension = element.levelDimension;
	const API_Guid parent = GetGuidFromArrayItem ("parentElementId", item);
	if (parent != APINULLGuid) {
		API_Elem_Head head {};
		// The header has to load before the dimension changes, because both the parent's type and
		// its story come from it. A GUID that cannot be loaded ends the item here.
		if (!LoadElementHeaderByGuid (parent, head))
			return LevelDimensionBadInput ("Invalid parent element GUID");
		dimension.parentType = head.type.typeID;
		dimension.parentGuid = parent;
		// This branch returns before "level" is read, so a level given together with a parent has
		// no effect.
		dimension.staticLevel = false;
		element.header.floorInd = head.floorInd;
		return {};
	}
	// Without a parent both fields are reset, so a parent already held by the element does not
	// survive.
	dimension.parentType = API_ZombieElemID;
	dimension.parentGuid = APINULLGuid;
	double level = 0.0;
	// When "level" is absent too, staticLevel and level stay as they came in.
	if (item.Get ("level", level)) {
		dimension.staticLevel = true;
		dimension.level = level;
	}
	return {};
}

// Pens and sizes of 0 or less keep what the defaults or the favorite give.
void LevelDimensionApplyStyle (API_Element& element, const GS::ObjectState& item)
{
	API_LevelDimensionType& dimension = element.levelDimension;
	Int32 layer = 0;
	if (item.Get ("layerIndex", layer) && layer > 0)
		element.header.layer = API_AttributeIndex (layer);
	short pen = 0;
	if (item.Get ("pen", pen) && pen > 0)
		dimension.pen = pen;
	double textHeight = 0.0;
	// The height lives in two places, the dimension itself and its note. They are set together so
	// that they cannot differ; the text pen below works the same way.
	if (item.Get ("textHeight", textHeight) && textHeight > 0.0)
		dimension.textHeight = dimension.note1.noteSize = textHeight;
	short textPen = 0;
	if (item.Get ("textPen", textPen) && textPen > 0)
		dimension.textPen = dimension.note1.notePen = textPen;
}

GS::Optional<GS::ObjectState> LevelDimensionApplyMarker (API_LevelDimensionType& dimension, const GS::ObjectState& item)
{
	if (item.Contains ("dimForm")) {
		Int64 dimForm = -1;
		// The value is read as 64 bits and compared before it is narrowed. Cast to short first,
		// 65537 would become 1 and pass. A 'dimForm' that is present but not readable as an
		// integer is refused, not skipped.
		if (!item.Get ("dimForm", dimForm) || dimForm < 0 || dimForm > LevelDimensionMaxDimForm)
			return LevelDimensionBadInput ("'dimForm' must be between 0 and 19");
		dimension.dimForm = static_cast<short> (dimForm);
	}
	item.Get ("needPlus", dimension.needPlus);
	double markerSize = 0.0;
	if (item.Get ("markerSize", markerSize) && markerSize > 0.0)
		dimension.markerSize = markerSize;
	item.Get ("angle", dimension.angle);
	if (item.Contains ("origin")) {
		GS::UniString origin;
		item.Get ("origin", origin);
		if (!ParseDimensionOriginString (origin, dimension.origin))
			return LevelDimensionBadInput ("Unknown 'origin' value: " + origin);
	}
	return {};
}

}

GS::Optional<GS::ObjectState> CreateLevelDimensionsCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& /*memo*/,
																					   const StoryMap& /*stories*/, const GS::ObjectState& item) const
{
	const GS::ObjectState* position = item.GetObject ("position");
	if (position == nullptr)
		return LevelDimensionBadInput ("Missing 'position' parameter");
	// A story or pen that does not fit 16 bits is refused rather than wrapped onto another one.
	if (auto error = CheckFieldRanges<short> (item, { "floorIndex", "pen", "textPen" }); error.HasValue ())
		return error;
	element.levelDimension.loc = Get2DCoordinateFromObjectState (*position);
	if (auto error = LevelDimensionApplyParent (element, item); error.HasValue ())
		return error;
	// This runs after LevelDimensionApplyParent, so an explicit "floorIndex" wins: with a parent
	// on story 2 and a floorIndex of 3, the dimension goes to story 3.
	item.Get ("floorIndex", element.header.floorInd);
	LevelDimensionApplyStyle (element, item);
	// The marker step comes last and its result is the item's result: an empty optional means that
	// every field was accepted.
	return LevelDimensionApplyMarker (element.levelDimension, item);
}
