// Reading a zone's settings, levels, contour line and cover fill from JSON into its record.
#include "Commands/Element/Common/ZoneSettings.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"

#include <cmath>
#include <limits>

namespace {

// Turns the JSON fields of a zone into values of its record and marks each written field in a mask
// when there is one. The entry points share one rule: a refused field leaves the caller's zone and
// mask as they were. Contour line and cover fill keep it by checking all input into a plain struct
// before the first write; levels and settings write to copies that are assigned back at the end.
// ApplyZoneSettings runs ApplyZoneLevels on its own copies, so a bad level also discards the name,
// category and stamp read before it. It does not touch contour line or cover fill, which need
// their own call.
constexpr USize ZoneNameUnits = 256;
constexpr USize ZoneNumberUnits = 32;

// With a null mask this does nothing, so callers need no check of their own. The casts give both
// branches the type void, which the conditional operator needs. The mask argument is evaluated
// twice, so pass a plain pointer.
#define MARK_ZONE(mask, field) \
	((mask) != nullptr ? static_cast<void> (ACAPI_ELEMENT_MASK_SET (*(mask), API_ZoneType, field)) : static_cast<void> (0))

// A pen given as a number: present (true) when it is one; range is checked by the caller.
bool ReadZonePen (const GS::ObjectState& object, const char* field, double& pen)
{
	return object.Get (field, pen);
}

// Both bounds are inclusive, and NaN and the infinities are refused, so a value that passes can be
// cast to short as long as the bounds fit one.
bool IsZoneValueWithin (double value, double min, double max)
{
	return std::isfinite (value) && value >= min && value <= max;
}

// Holds the checked input between reading and writing. An empty Optional means the field was not
// given, and the record then keeps its value.
struct ZoneContourAndFillInput {
	GS::ObjectState contour;
	GS::ObjectState fill;
	bool hasContour = false;
	bool hasFill = false;
	GS::Optional<API_AttributeIndex> lineType;
	GS::Optional<API_AttributeIndex> fillIndex;
	GS::Optional<double> contourPen;
	GS::Optional<double> foregroundPen;
	GS::Optional<double> backgroundPen;
};

// Fills input and never sees the zone, so an early return cannot leave a half-written record.
// Attribute ids are checked before pens, which decides the message when several fields are wrong.
GS::Optional<GS::UniString> ReadZoneContourAndFill (const GS::ObjectState& parameters, ZoneContourAndFillInput& input)
{
	input.hasContour = parameters.Get ("contourLine", input.contour);
	input.hasFill = parameters.Get ("coverFill", input.fill);
	GS::ObjectState idObject;
	if (input.hasContour && input.contour.Get ("lineTypeId", idObject)) {
		input.lineType = FindAttributeIndex (API_LinetypeID, GetGuidFromObjectState (idObject));
		if (!input.lineType.HasValue ())
			return GS::UniString ("No Line type attribute was found for contourLine.lineTypeId.");
	}
	if (input.hasFill && input.fill.Get ("fillId", idObject)) {
		input.fillIndex = FindAttributeIndex (API_FilltypeID, GetGuidFromObjectState (idObject));
		if (!input.fillIndex.HasValue ())
			return GS::UniString ("No Fill attribute was found for coverFill.fillId.");
	}
	// One variable serves the three pens, which works because each check runs only after its own
	// read succeeded.
	double pen = 0.0;
	if (input.hasContour && ReadZonePen (input.contour, "pen", pen)) {
		if (!IsZoneValueWithin (pen, 1, 255))
			return GS::UniString ("contourLine.pen must be between 1 and 255.");
		input.contourPen = pen;
	}
	if (input.hasFill && ReadZonePen (input.fill, "foregroundPen", pen)) {
		if (!IsZoneValueWithin (pen, 1, 255))
			return GS::UniString ("coverFill.foregroundPen must be between 1 and 255.");
		input.foregroundPen = pen;
	}
	if (input.hasFill && ReadZonePen (input.fill, "backgroundPen", pen)) {
		// The lower bound is -1 here, while the other two pens start at 1.
		if (!IsZoneValueWithin (pen, -1, 255))
			return GS::UniString ("coverFill.backgroundPen must be between -1 and 255.");
		input.backgroundPen = pen;
	}
	return {};
}

GS::ObjectState ZoneFieldError (const GS::UniString& message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

}

// Each field stands alone: a contour pen given without "use" is stored, and useContourLine keeps
// its value.
GS::Optional<GS::UniString> ApplyZoneContourAndCoverFill (const GS::ObjectState& parameters, API_ZoneType& zone, API_Element* mask)
{
	ZoneContourAndFillInput input;
	if (GS::Optional<GS::UniString> message = ReadZoneContourAndFill (parameters, input); message.HasValue ())
		return message;

	bool use = false;
	if (input.hasContour && input.contour.Get ("use", use)) {
		zone.useContourLine = use;
		MARK_ZONE (mask, useContourLine);
	}
	if (input.contourPen.HasValue ()) {
		// The cast drops a fraction that the range check let through: 12.7 is stored as pen 12,
		// while 255.5 was already refused.
		zone.contourPen = static_cast<short> (*input.contourPen);
		MARK_ZONE (mask, contourPen);
	}
	if (input.lineType.HasValue ()) {
		zone.contourLineType = *input.lineType;
		MARK_ZONE (mask, contourLineType);
	}
	if (input.hasFill && input.fill.Get ("use", use)) {
		zone.useCoverFill = use;
		MARK_ZONE (mask, useCoverFill);
	}
	if (input.fillIndex.HasValue ()) {
		zone.fillInd = *input.fillIndex;
		MARK_ZONE (mask, fillInd);
	}
	if (input.foregroundPen.HasValue ()) {
		zone.fillForegroundPen = static_cast<short> (*input.foregroundPen);
		MARK_ZONE (mask, fillForegroundPen);
	}
	if (input.backgroundPen.HasValue ()) {
		zone.fillBackgroundPen = static_cast<short> (*input.backgroundPen);
		MARK_ZONE (mask, fillBackgroundPen);
	}
	return {};
}

GS::Optional<GS::ObjectState> ApplyZoneLevels (const GS::ObjectState& parameters, API_ZoneType& zone, API_Element* mask)
{
	// Worked on copies, so that a refused field leaves the caller's zone and mask untouched.
	API_ZoneType changed = zone;
	API_Element changedMask {};
	if (mask != nullptr)
		changedMask = *mask;
	// The marks go to the copy of the mask, or nowhere when the caller gave none.
	API_Element* markTo = mask != nullptr ? &changedMask : nullptr;

	double value = 0.0;
	if (parameters.Get ("height", value)) {
		// Written as a negated comparison so that NaN is refused too; value <= 0.0 would be false
		// for NaN and let it pass.
		if (!(value > 0.0))
			return ZoneFieldError ("height must be greater than 0.");
		changed.roomHeight = value;
		// A given height drops the link to a top story. This has to stay ahead of the
		// relativeTopStory read below, so that an explicit value wins: height 3 with
		// relativeTopStory 1 ends with story 1, height 3 alone with 0.
		changed.relativeTopStory = 0;
		MARK_ZONE (markTo, roomHeight);
		MARK_ZONE (markTo, relativeTopStory);
	}
	if (parameters.Get ("bottomOffset", value)) {
		changed.bottomOffset = value;
		MARK_ZONE (markTo, bottomOffset);
	}
	if (parameters.Get ("topOffset", value)) {
		changed.topOffset = value;
		MARK_ZONE (markTo, topOffset);
	}
	if (parameters.Get ("relativeTopStory", value)) {
		// Truncated before the check, so the bounds apply to the whole number that is stored: 2.9
		// gives 2, and 32767.5 is accepted as 32767.
		const double story = std::trunc (value);
		if (!IsZoneValueWithin (story, std::numeric_limits<short>::min (), std::numeric_limits<short>::max ()))
			return ZoneFieldError ("relativeTopStory must be between -32768 and 32767.");
		changed.relativeTopStory = static_cast<short> (story);
		MARK_ZONE (markTo, relativeTopStory);
	}
	if (parameters.Get ("floorThickness", value)) {
		if (value < 0.0)
			return ZoneFieldError ("floorThickness must not be negative.");
		changed.roomFlThick = value;
		MARK_ZONE (markTo, roomFlThick);
	}
	// No return with an error lies beyond this point, so zone and mask change together.
	zone = changed;
	if (mask != nullptr)
		*mask = changedMask;
	return {};
}

GS::Optional<GS::ObjectState> ApplyZoneSettings (const GS::ObjectState& parameters, API_Element& zone, API_Element& mask)
{
	API_Element changed = zone;
	API_Element changedMask = mask;
	// A reference into the copy, so every write below stays away from the caller's zone until the
	// end.
	API_ZoneType& record = changed.zone;

	// Contains separates a missing name, which is skipped, from one that SetUCharProperty refuses,
	// which is an error.
	if (parameters.Contains ("name")) {
		if (!SetUCharProperty (parameters, "name", record.roomName, ZoneNameUnits))
			return ZoneFieldError ("Invalid name parameter.");
		MARK_ZONE (&changedMask, roomName);
	}
	if (parameters.Contains ("numberStr")) {
		if (!SetUCharProperty (parameters, "numberStr", record.roomNoStr, ZoneNumberUnits))
			return ZoneFieldError ("Invalid numberStr parameter.");
		MARK_ZONE (&changedMask, roomNoStr);
	}
	if (parameters.Contains ("categoryAttributeId")) {
		GS::ObjectState idObject;
		parameters.Get ("categoryAttributeId", idObject);
		const API_Guid guid = GetGuidFromObjectState (idObject);
		// A null guid is not looked up and counts as not found, so a categoryAttributeId that
		// yields one is refused like an unknown id.
		const GS::Optional<API_AttributeIndex> category =
			guid == APINULLGuid ? GS::Optional<API_AttributeIndex> () : FindAttributeIndex (API_ZoneCatID, guid);
		if (!category.HasValue ())
			return ZoneFieldError ("No Zone Category attribute was found for categoryAttributeId.");
		record.catInd = *category;
		MARK_ZONE (&changedMask, catInd);
	}
	GS::ObjectState coordinate;
	if (parameters.Get ("stampPosition", coordinate)) {
		record.pos = Get2DCoordinateFromObjectState (coordinate);
		MARK_ZONE (&changedMask, pos);
	}
	double angle = 0.0;
	if (parameters.Get ("stampAngle", angle)) {
		record.stampAngle = angle;
		MARK_ZONE (&changedMask, stampAngle);
	}
	bool fixed = false;
	if (parameters.Get ("fixedStampAngle", fixed)) {
		record.fixedStampAngle = fixed;
		MARK_ZONE (&changedMask, fixedStampAngle);
	}
	// Works on the copies made above, so the levels are still provisional here and an error drops
	// them along with the earlier fields.
	if (GS::Optional<GS::ObjectState> error = ApplyZoneLevels (parameters, record, &changedMask); error.HasValue ())
		return error;
	zone = changed;
	mask = changedMask;
	return {};
}

#undef MARK_ZONE
