// The wall structure and wall field readers: JSON fields into a wall record and its change mask.
#include "Commands/Element/Common/WallDetails.hpp"

#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Converters/ArcAngles.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"

#include <cmath>
#include <limits>

namespace {

// Pairs a JSON name with the API value it stands for. Named walks an array of these rows from
// first to last and takes the first exact match.
template <typename T>
struct WallNameRow {
	const char* name;
	T           value;
};

// The polygonal wall type has no row, so a caller cannot select it by name here; that text leaves
// the wall's type as it is.
constexpr WallNameRow<API_WallTypeID> WallGeometryNames[] = { { "Trapezoid", APIWtyp_Trapez }, { "Straight", APIWtyp_Normal } };
// APISect_Poly has no row either. In this code it is set only by ApplyWallStructure, together with
// the profile structure.
constexpr WallNameRow<API_WallProfileTypeID> WallProfileNames[] = {
	{ "Slanted", APISect_Slanted }, { "Trapez", APISect_Trapez }, { "Normal", APISect_Normal } };

// Reads the fields in the order the wall settings apply them; after the first refused field
// nothing more is read.
class WallDetailsReader {
public:
	// The reader keeps references to all three arguments, so they must outlive it, and each
	// accepted field is written straight into the caller's wall.
	WallDetailsReader (API_Element& wall, API_Element& mask, const GS::ObjectState& parameters) :
		wall (wall), mask (mask), parameters (parameters)
	{
	}

	// Called after a value has been stored. The field must be the member inside wall itself, not a
	// local copy, because the mark in mask is made for that member.
	template <typename T>
	void Given (const T& field)
	{
		MarkElementField (wall, mask, field);
		// Stays true when a later field is refused. With a valid offset and a contourPen of 40000,
		// the result holds both fieldGiven and a message.
		result.fieldGiven = true;
	}

	// The message doubles as the stop flag: once it is set, the readers return before writing, so
	// the first refusal is the one reported.
	bool Stopped () const { return result.invalidInput.HasValue (); }

	// Booleans and numbers, taken as they come.
	template <typename T>
	void Plain (const char* name, T& field)
	{
		// Reading into a local keeps the wall's value when the key is absent or cannot be read as
		// T; neither case is an error here.
		T value {};
		if (Stopped () || !parameters.Get (name, value))
			return;
		field = value;
		Given (field);
	}

	void ArcAngle (const char* name, double& field)
	{
		double value = 0.0;
		if (Stopped () || !parameters.Get (name, value))
			return;
		// Checked before the assignment, so a refused angle never reaches the wall.
		if (!IsValidArcAngle (value)) {
			result.invalidInput = InvalidArcAngleMessage (name);
			return;
		}
		field = value;
		Given (field);
	}

	void Coordinate (const char* name, API_Coord& field)
	{
		const GS::ObjectState* object = parameters.GetObject (name);
		if (Stopped () || object == nullptr)
			return;
		field = Get2DCoordinateFromObjectState (*object);
		Given (field);
	}

	// A pen or another 16-bit number: a value outside the range is refused, never wrapped.
	void Short (const char* name, short& field)
	{
		// Contains separates the two reasons for Get to fail: an absent key is skipped, while a
		// present one that does not read as a short is refused below.
		if (Stopped () || !parameters.Contains (name))
			return;
		short value = 0;
		if (!parameters.Get (name, value))
			return OutOfRange (name);
		field = value;
		Given (field);
	}

	// A number cut toward zero to 16 bits.
	void TruncatedShort (const char* name, short& field)
	{
		double value = 0.0;
		if (Stopped () || !parameters.Get (name, value))
			return;
		const double whole = std::trunc (value);
		// Written as a negated range test so that NaN, which fails both comparisons, is refused
		// too. The test must precede the cast, which is undefined outside the range. 2.9 gives 2,
		// -2.9 gives -2, 32767.8 gives 32767, and 32768 is refused.
		if (!(whole >= std::numeric_limits<short>::min () && whole <= std::numeric_limits<short>::max ()))
			return OutOfRange (name);
		field = static_cast<short> (whole);
		Given (field);
	}

	// A text that matches no row is ignored: the field keeps its value, is not marked, and no
	// message is set. N is deduced from the table, so rows can be added without touching this.
	template <typename T, size_t N>
	void Named (const char* name, T& field, const WallNameRow<T> (&rows)[N])
	{
		GS::UniString text;
		if (Stopped () || !parameters.Get (name, text))
			return;
		for (const WallNameRow<T>& row : rows) {
			if (text == row.name) {
				field = row.value;
				Given (field);
				return;
			}
		}
	}

	// The converter receives the wall's own field and reports whether it knew the text. Unknown
	// text is not an error; the field is then left unmarked.
	template <typename T>
	void NamedBy (const char* name, T& field, bool (*fromString) (const GS::UniString&, T&))
	{
		GS::UniString text;
		if (Stopped () || !parameters.Get (name, text) || !fromString (text, field))
			return;
		Given (field);
	}

	// Unlike Named, a text that is present always leads to a write and a mark, because the
	// converter returns a value in every case and is handed the fallback to use.
	template <typename T>
	void NamedWithFallback (const char* name, T& field, T (*fromString) (const GS::UniString&, T), T fallback)
	{
		GS::UniString text;
		if (Stopped () || !parameters.Get (name, text))
			return;
		field = fromString (text, fallback);
		Given (field);
	}

	// An id that names no line type is refused: Archicad must never be handed index -1.
	void LineType (const char* name, API_AttributeIndex& field)
	{
		const GS::ObjectState* object = parameters.GetObject (name);
		if (Stopped () || object == nullptr)
			return;
		if (!ResolveAttributeIndex (*object, API_LinetypeID, field))
			return InvalidReference (name);
		Given (field);
	}

	void Surface (const char* name, APIOptional<API_AttributeIndex>& field)
	{
		const GS::ObjectState* object = parameters.GetObject (name);
		if (Stopped () || object == nullptr)
			return;
		// Filled apart from the wall, so a refused reference leaves the wall's present override in
		// place.
		APIOptional<API_AttributeIndex> surface;
		if (!ReadOverriddenMaterial (*object, surface))
			return InvalidReference (name);
		field = surface;
		Given (field);
	}

	void OverriddenPen (const char* name, APIOptional<short>& field)
	{
		const GS::ObjectState* object = parameters.GetObject (name);
		if (Stopped () || object == nullptr)
			return;
		APIOptional<short> pen;
		if (!ReadOverriddenPen (*object, pen))
			return OutOfRange (name);
		field = pen;
		Given (field);
	}

	void LinkToSettings ()
	{
		const GS::ObjectState* link = parameters.GetObject ("linkToSettings");
		if (Stopped () || link == nullptr)
			return;
		// Tested by presence first, so that a number that does not fit is refused instead of being
		// passed over like a missing key.
		if (link->Contains ("homeStoryDifference")) {
			short difference = 0;
			if (!link->Get ("homeStoryDifference", difference))
				return OutOfRange ("homeStoryDifference");
			wall.wall.linkToSettings.homeStoryDifference = difference;
		}
		link->Get ("newCreationMode", wall.wall.linkToSettings.newCreationMode);
		// The link counts as given even when the object holds neither field.
		Given (wall.wall.linkToSettings);
	}

	void Visibility ()
	{
		const GS::ObjectState* visibility = parameters.GetObject ("visibility");
		if (Stopped () || visibility == nullptr)
			return;
		// The converter below returns a finished record and has no way to refuse a count, so both
		// are tried here first; the values read are discarded.
		for (const char* storyCount : { "showRelAbove", "showRelBelow" }) {
			short count = 0;
			if (visibility->Contains (storyCount) && !visibility->Get (storyCount, count))
				return OutOfRange (storyCount);
		}
		wall.wall.visibility = GetStoryVisibilityFromObjectState (*visibility);
		Given (wall.wall.visibility);
		// Explicit visibility would be overruled by the automatic one unless the caller asks for it.
		if (!parameters.Contains ("isAutoOnStoryVisibility")) {
			wall.wall.isAutoOnStoryVisibility = false;
			Given (wall.wall.isAutoOnStoryVisibility);
		}
	}

	WallDetailsResult Result () const { return result; }

private:
	void OutOfRange (const char* name) { result.invalidInput = OutOfRangeMessage (name); }
	void InvalidReference (const char* name) { result.invalidInput = InvalidAttributeReferenceMessage (name); }

	API_Element&           wall;
	API_Element&           mask;
	const GS::ObjectState& parameters;
	// Starts without a message and is handed out as a copy by Result.
	WallDetailsResult      result;
};

}

// Returns the message of a refused selection with the wall untouched, or nothing on success.
// structureChanged is only ever raised, never cleared, so the caller must initialise it. A null
// mask means that no changes are recorded.
GS::Optional<GS::UniString> ApplyWallStructure (API_Element& wall, API_Element* mask, const GS::ObjectState& parameters, bool& structureChanged)
{
	StructureSelection selection;
	if (GS::Optional<GS::UniString> message = ParseStructureSelection (parameters, true, selection); message.HasValue ())
		return message;
	// No structure was asked for: wall, mask and structureChanged all stay as they were.
	if (selection.type == 0)
		return {};

	API_WallType& record = wall.wall;
	// The selection type is 1 for basic, 3 for profile, and otherwise composite.
	if (selection.type == 3) {
		record.modelElemStructureType = API_ProfileStructure;
		record.profileType = APISect_Poly;
		// Index 0 means that the selection names no attribute, so the wall keeps the one it has.
		// The other two branches follow the same rule.
		if (selection.profileIndex != API_AttributeIndex (0))
			record.profileAttr = selection.profileIndex;
	} else {
		if (selection.type == 1) {
			record.modelElemStructureType = API_BasicStructure;
			if (selection.buildingMaterialIndex != API_AttributeIndex (0))
				record.buildingMaterial = selection.buildingMaterialIndex;
			record.composite = API_AttributeIndex (0);
		} else {
			record.modelElemStructureType = API_CompositeStructure;
			if (selection.compositeIndex != API_AttributeIndex (0))
				record.composite = selection.compositeIndex;
		}
		// A polygonal outline or a profiled section belongs to a profile wall only.
		record.profileAttr = API_AttributeIndex (0);
		if (record.type == APIWtyp_Poly)
			record.type = APIWtyp_Normal;
		// Only the polygonal values are replaced: a slanted wall switched to a basic structure
		// stays slanted, and a trapezoid one stays a trapezoid.
		if (record.profileType == APISect_Poly)
			record.profileType = APISect_Normal;
	}

	// All six members are marked whatever the branch, so that the cleared indices and reset types
	// count as changes along with the new structure.
	if (mask != nullptr) {
		MarkElementField (wall, *mask, record.modelElemStructureType);
		MarkElementField (wall, *mask, record.buildingMaterial);
		MarkElementField (wall, *mask, record.composite);
		MarkElementField (wall, *mask, record.profileAttr);
		MarkElementField (wall, *mask, record.type);
		MarkElementField (wall, *mask, record.profileType);
	}
	structureChanged = true;
	return {};
}

// Fields go into the wall as they are read, so after a refusal the earlier ones are already
// changed and marked. Callers should look at invalidInput before using the wall or fieldGiven.
WallDetailsResult ApplyWallDetails (API_Element& wall, API_Element& mask, const GS::ObjectState& parameters)
{
	API_WallType& record = wall.wall;
	WallDetailsReader read (wall, mask, parameters);

	read.Named ("geometryType", record.type, WallGeometryNames);
	read.Coordinate ("begCoordinate", record.begC);
	read.Coordinate ("endCoordinate", record.endC);
	read.ArcAngle ("arcAngle", record.angle);
	// This read bypasses the reader's methods, so it has to test Stopped itself; otherwise a
	// height would still be applied after a refused arcAngle.
	if (!read.Stopped () && parameters.Get ("height", record.height)) {
		read.Given (record.height);
		// A given height unlinks the wall's top from a story. It must come before relativeTopStory
		// is read below: height with relativeTopStory 1 ends at 1, height alone ends at 0.
		record.relativeTopStory = 0;
		read.Given (record.relativeTopStory);
	}
	read.Plain ("offset", record.offset);
	read.Plain ("thickness", record.thickness);
	read.Plain ("bottomOffset", record.bottomOffset);
	read.NamedWithFallback ("referenceLineLocation", record.referenceLineLocation, &WallReferenceLineLocationFromString, APIWallRefLine_Outside);
	read.Plain ("flipped", record.flipped);
	read.Named ("profileType", record.profileType, WallProfileNames);
	read.Plain ("slantAlpha", record.slantAlpha);
	read.Plain ("slantBeta", record.slantBeta);
	read.Plain ("topOffset", record.topOffset);
	read.TruncatedShort ("relativeTopStory", record.relativeTopStory);
	read.NamedWithFallback ("zoneRel", record.zoneRel, &ZoneRelFromString, APIZRel_Boundary);
	read.Visibility ();
	// Complements Visibility: with this key present, Visibility leaves the flag alone and it is
	// set here; with it absent, this does nothing and the false set there stands.
	read.Plain ("isAutoOnStoryVisibility", record.isAutoOnStoryVisibility);
	read.Surface ("referenceMaterial", record.refMat);
	read.Surface ("oppositeMaterial", record.oppMat);
	read.Surface ("sideMaterial", record.sidMat);
	// The two cut fill pens are read from objects as optional overrides, whereas the contour and
	// above-view pens below are plain 16-bit numbers.
	read.OverriddenPen ("cutFillPen", record.cutFillPen);
	read.OverriddenPen ("cutFillBackgroundPen", record.cutFillBackgroundPen);
	read.Short ("contourPen", record.contPen);
	read.Short ("contourPen3D", record.contPen3D);
	read.LineType ("contourLineTypeId", record.contLtype);
	read.LineType ("belowViewLineTypeId", record.belowViewLineType);
	read.Short ("aboveViewLinePen", record.aboveViewLinePen);
	read.LineType ("aboveViewLineTypeId", record.aboveViewLineType);
	read.NamedBy ("displayOption", record.displayOption, &ElemDisplayOptionFromString);
	read.NamedBy ("viewDepthLimitation", record.viewDepthLimitation, &ViewDepthLimitationFromString);
	read.Plain ("useCompositePriority", record.useCompositePriority);
	read.LinkToSettings ();
	read.Plain ("inheritEndSurface", record.inheritEndSurface);
	read.Plain ("alignTexture", record.alignTexture);
	read.Plain ("polyCanChange", record.polyCanChange);
	read.Plain ("materialsChained", record.materialsChained);
	read.Plain ("logHeight", record.logHeight);
	return read.Result ();
}
