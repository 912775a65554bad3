// The optional settings of a morph read from a creation or modification item.
#include "Commands/Element/Common/MorphGeometry.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"
#include "Framework/ObjectItems.hpp"

#include <iterator>

namespace {

// Reads the settings of one item in the order the keys are documented, stopping at the first
// refused value; what was applied before it stays applied.
class MorphSettingsReader {
public:
	// The reader keeps references to the item, the morph, the counter and the message, so it must
	// not outlive them. The mask may be null.
	MorphSettingsReader (const GS::ObjectState& item, API_Element& element, API_Element* mask, int& counter, GS::UniString& message) :
		item (item), morph (element.morph), mask (mask), counter (counter), message (message)
	{
	}

	// Each step returns true when its key is absent or was applied, and false only after setting
	// the message, so the && chain ends at the first refusal. With an invalid 'displayOption',
	// castShadow has already been stored and counted, while cutFillPen is never looked at. A new
	// setting belongs in this chain as one more step that follows the same convention.
	bool Apply ()
	{
		return ApplyAxes () && ApplySurface () && ApplyBool ("castShadow", morph.castShadow, Mark (&API_MorphType::castShadow)) &&
			   ApplyBool ("receiveShadow", morph.receiveShadow, Mark (&API_MorphType::receiveShadow)) &&
			   ApplyBool ("isAutoOnStoryVisibility", morph.isAutoOnStoryVisibility, Mark (&API_MorphType::isAutoOnStoryVisibility)) &&
			   ApplyStoryVisibility ("showContour", morph.showContour, Mark (&API_MorphType::showContour)) &&
			   ApplyStoryVisibility ("showFill", morph.showFill, Mark (&API_MorphType::showFill)) && ApplyLinkToSettings () &&
			   ApplyName ("displayOption", morph.displayOption, ElemDisplayOptionFromString, "Invalid 'displayOption'.",
						  Mark (&API_MorphType::displayOption)) &&
			   ApplyName ("viewDepthLimitation", morph.viewDepthLimitation, ViewDepthLimitationFromString, "Invalid 'viewDepthLimitation'.",
						  Mark (&API_MorphType::viewDepthLimitation)) &&
			   ApplyPen ("cutFillPen", morph.cutFillPen, Mark (&API_MorphType::cutFillPen)) &&
			   ApplyPen ("cutFillBackgroundPen", morph.cutFillBackgroundPen, Mark (&API_MorphType::cutFillBackgroundPen)) &&
			   ApplyLineType ("cutLineType", morph.cutLineType, Mark (&API_MorphType::cutLineType)) &&
			   ApplyLineType ("uncutLineType", morph.uncutLineType, Mark (&API_MorphType::uncutLineType)) &&
			   ApplyLineType ("overheadLineType", morph.overheadLineType, Mark (&API_MorphType::overheadLineType)) &&
			   ApplyPen ("cutLinePen", morph.cutLinePen, Mark (&API_MorphType::cutLinePen)) &&
			   ApplyPen ("uncutLinePen", morph.uncutLinePen, Mark (&API_MorphType::uncutLinePen)) &&
			   ApplyPen ("overheadLinePen", morph.overheadLinePen, Mark (&API_MorphType::overheadLinePen)) &&
			   ApplyPen ("coverFillPen", morph.coverFillPen, Mark (&API_MorphType::coverFillPen)) &&
			   ApplyPen ("coverFillBGPen", morph.coverFillBGPen, Mark (&API_MorphType::coverFillBGPen)) &&
			   ApplyBool ("useCoverFillType", morph.useCoverFillType, Mark (&API_MorphType::useCoverFillType)) &&
			   ApplyBool ("outlineContourDisplay", morph.outlineContourDisplay, Mark (&API_MorphType::outlineContourDisplay)) &&
			   ApplyBool ("use3DHatching", morph.use3DHatching, Mark (&API_MorphType::use3DHatching)) &&
			   ApplyBool ("useDistortedCoverFill", morph.useDistortedCoverFill, Mark (&API_MorphType::useDistortedCoverFill)) &&
			   ApplyAttribute ("coverFillType", API_FilltypeID, morph.coverFillType, "Invalid 'coverFillType' fill reference.",
							   Mark (&API_MorphType::coverFillType)) &&
			   ApplyCoverFillOrientation () &&
			   ApplyName ("textureProjectionType", morph.textureProjectionType, TextureProjectionTypeFromString, "Invalid 'textureProjectionType'.",
						  Mark (&API_MorphType::textureProjectionType)) &&
			   ApplyTextureProjectionCoords () &&
			   ApplyLevel ();
	}

private:
	// The first byte of the member in the mask record; null without a mask.
	template <typename Member>
	char* Mark (Member API_MorphType::*member) const
	{
		// The same member pointer picks the field in the mask that the step writes in the morph.
		// Returning a plain byte pointer lets the steps share one parameter type whatever the type
		// of the field.
		return mask != nullptr ? reinterpret_cast<char*> (&(mask->morph.*member)) : nullptr;
	}

	void Applied (char* maskByte)
	{
		// Counting does not depend on the mask, so a creation without one still gets the number of
		// settings applied.
		if (maskByte != nullptr)
			*maskByte = static_cast<char> (0xFF);
		++counter;
	}

	bool Refuse (const GS::UniString& text)
	{
		// The message is written only here. Returning false as well lets a step refuse and leave
		// the chain in one statement.
		message = text;
		return false;
	}

	bool RefuseOutOfRange (const char* field) { return Refuse (OutOfRangeMessage (field)); }

	bool ApplyAxes ()
	{
		const GS::ObjectState* axes[] = { item.GetObject ("xAxis"), item.GetObject ("yAxis"), item.GetObject ("zAxis") };
		// Adding the three null tests gives the number of axes present. One or two are refused,
		// since replacing only some rows would mix new axes with old ones.
		const int given = (axes[0] != nullptr) + (axes[1] != nullptr) + (axes[2] != nullptr);
		if (given == 0)
			return true;
		if (given != 3)
			return Refuse ("Give all three of 'xAxis', 'yAxis' and 'zAxis' together, or none at all.");
		// Each axis fills the first three numbers of its row; the fourth, the translation, stays.
		for (int row = 0; row < 3; ++row) {
			const API_Coord3D axis = Get3DCoordinateFromObjectState (*axes[row]);
			// Row 1 starts at tmx[4], so yAxis fills indexes 4 to 6 and index 7, the y
			// translation, is left alone.
			double* tmx = morph.tranmat.tmx + 4 * row;
			tmx[0] = axis.x;
			tmx[1] = axis.y;
			tmx[2] = axis.z;
		}
		// The three axes count as a single applied setting, because they share one field and one
		// mark.
		Applied (Mark (&API_MorphType::tranmat));
		return true;
	}

	bool ApplySurface ()
	{
		const GS::ObjectState* surface = item.GetObject ("surfaceId");
		if (surface == nullptr)
			return true;
		API_AttributeIndex index;
		// Resolving into a local index keeps the morph's current surface when the reference is
		// refused.
		if (!ResolveAttributeIndex (*surface, API_MaterialID, index))
			return Refuse ("Invalid morph default surface ('surfaceId').");
		morph.material = index;
		Applied (Mark (&API_MorphType::material));
		return true;
	}

	bool ApplyBool (const char* field, bool& target, char* maskByte)
	{
		// This step cannot refuse: a key that gives no bool is left out of the mask and the count,
		// and true is returned so that it fits into the chain.
		if (item.Get (field, target))
			Applied (maskByte);
		return true;
	}

	// A 16-bit field from an integer that must fit it; absent: nothing to do.
	bool ReadShort (const GS::ObjectState& object, const char* field, const char* name, bool& present, short& value)
	{
		// Presence is recorded apart from the read so that an absent key passes while one that
		// does not fit is refused, such as 40000 against the short limit of 32767. The separate
		// name argument is what the message shows, which lets nested fields report their full
		// path.
		present = object.Contains (field);
		if (present && !object.Get (field, value))
			return RefuseOutOfRange (name);
		return true;
	}

	// A pen, or a pen with its override flag (set by storing it), from an integer that fits 16 bits.
	template <typename Pen>
	bool ApplyPen (const char* field, Pen& target, char* maskByte)
	{
		bool  present = false;
		short pen = 0;
		if (!ReadShort (item, field, field, present, pen))
			return false;
		// The store depends on presence because the local pen is still 0 when the key is absent;
		// storing it then would overwrite the morph's own pen.
		if (present) {
			target = pen;
			Applied (maskByte);
		}
		return true;
	}

	bool ApplyStoryVisibility (const char* field, API_StoryVisibility& target, char* maskByte)
	{
		const GS::ObjectState* object = item.GetObject (field);
		if (object == nullptr)
			return true;
		// Both counts are checked before anything of the record changes.
		API_StoryVisibility visibility = target;
		bool                present = false;
		// The dotted path tells the reader of a refusal which record is meant, as in
		// "showContour.showRelAbove"; showFill has a key of the same name.
		const GS::UniString above = GS::UniString (field) + ".showRelAbove";
		const GS::UniString below = GS::UniString (field) + ".showRelBelow";
		if (!ReadShort (*object, "showRelAbove", above.ToCStr ().Get (), present, visibility.showRelAbove) ||
			!ReadShort (*object, "showRelBelow", below.ToCStr ().Get (), present, visibility.showRelBelow))
			return false;
		// The flags are read into the copy, which started from the current record, so a key that
		// is absent keeps its present value.
		object->Get ("showOnHome", visibility.showOnHome);
		object->Get ("showAllAbove", visibility.showAllAbove);
		object->Get ("showAllBelow", visibility.showAllBelow);
		target = visibility;
		// The record counts as one setting however many of its keys were given.
		Applied (maskByte);
		return true;
	}

	bool ApplyLinkToSettings ()
	{
		const GS::ObjectState* object = item.GetObject ("linkToSettings");
		if (object == nullptr)
			return true;
		// Work is done on a copy, as for the story visibilities: a homeStoryDifference that does
		// not fit leaves the whole record unchanged.
		API_LinkToSettings link = morph.linkToSettings;
		bool               present = false;
		if (!ReadShort (*object, "homeStoryDifference", "linkToSettings.homeStoryDifference", present, link.homeStoryDifference))
			return false;
		object->Get ("newCreationMode", link.newCreationMode);
		morph.linkToSettings = link;
		Applied (Mark (&API_MorphType::linkToSettings));
		return true;
	}

	// A name that the converter knows sets target; any other text is refused.
	template <typename T, typename Converter>
	bool ApplyName (const char* field, T& target, Converter convert, const char* refusal, char* maskByte)
	{
		GS::UniString name;
		// A value that cannot be read as text is treated like an absent key. Only text reaches the
		// converter, which writes straight into target.
		if (!item.Get (field, name))
			return true;
		if (!convert (name, target))
			return Refuse (refusal);
		Applied (maskByte);
		return true;
	}

	// An id object that names an attribute of the type sets its index.
	bool ApplyAttribute (const char* field, API_AttrTypeID type, API_AttributeIndex& target, const GS::UniString& refusal, char* maskByte)
	{
		const GS::ObjectState* id = item.GetObject (field);
		if (id == nullptr)
			return true;
		if (!ResolveAttributeIndex (*id, type, target))
			return Refuse (refusal);
		// An attribute is marked and counted only after its reference was resolved, so a refused
		// one never shows up in the mask.
		Applied (maskByte);
		return true;
	}

	bool ApplyLineType (const char* field, API_AttributeIndex& target, char* maskByte)
	{
		// The line type fields share this wrapper; putting the field name into the text lets a
		// refusal tell cutLineType, uncutLineType and overheadLineType apart.
		return ApplyAttribute (field, API_LinetypeID, target, GS::UniString::Printf ("Invalid '%s' line type reference.", field), maskByte);
	}

	bool ApplyCoverFillOrientation ()
	{
		const GS::ObjectState* object = item.GetObject ("coverFillOrientation");
		if (object == nullptr)
			return true;
		// The copy keeps the morph's orientation whole if the type name is refused, and supplies
		// the value for each key that is not given.
		API_HatchOrientation orientation = morph.coverFillOrientation;
		GS::UniString        type;
		// The converter runs only when a type was given, so an object with nothing but matrix
		// values keeps the current type and is accepted.
		if (object->Get ("type", type) && !MorphHatchOrientationTypeFromString (type, orientation.type))
			return Refuse ("Invalid 'coverFillOrientation.type'.");
		if (const GS::ObjectState* origo = object->GetObject ("origo"))
			orientation.origo = Get2DCoordinateFromObjectState (*origo);
		object->Get ("matrix00", orientation.matrix00);
		object->Get ("matrix10", orientation.matrix10);
		object->Get ("matrix01", orientation.matrix01);
		object->Get ("matrix11", orientation.matrix11);
		object->Get ("innerRadius", orientation.innerRadius);
		morph.coverFillOrientation = orientation;
		Applied (Mark (&API_MorphType::coverFillOrientation));
		return true;
	}

	bool ApplyTextureProjectionCoords ()
	{
		ObjectItems coordinates;
		if (!GetObjectItems (item, "textureProjectionCoords", coordinates))
			return true;
		// The count is compared with the size of the fixed array before the first write. Three
		// entries therefore change nothing, and the loop below cannot run past the end. The number
		// in the message is written out by hand and has to follow the array size.
		if (coordinates.GetSize () != std::size (morph.textureProjectionCoords))
			return Refuse ("'textureProjectionCoords' needs exactly 4 entries.");
		for (USize i = 0; i < coordinates.GetSize (); ++i)
			morph.textureProjectionCoords[i] = Get3DCoordinateFromObjectState (coordinates[i]);
		// The mark is put on the start of the array, so the coordinates are passed on as one
		// setting, not one by one.
		Applied (Mark (&API_MorphType::textureProjectionCoords));
		return true;
	}

	bool ApplyLevel ()
	{
		// The value is read directly into the morph: there is no range to check and no copy to
		// protect, and an absent key leaves the level alone.
		if (item.Get ("level", morph.level))
			Applied (Mark (&API_MorphType::level));
		return true;
	}

	const GS::ObjectState& item;
	// Bound to the morph part of the caller's element, so each accepted setting is visible there
	// at once, even if a later one is refused.
	API_MorphType&         morph;
	// Points to a whole element record, unlike morph above, which is why Mark goes through its
	// morph part.
	API_Element*           mask;
	// Steps add to the caller's number and nothing here resets it, so the caller chooses the
	// start; CreateOneMorph passes 0.
	int&                   counter;
	GS::UniString&         message;
};

}

bool ApplyMorphCosmeticDetails (const GS::ObjectState& item, API_Element& morph, API_Element* mask, int& counter, GS::UniString& message)
{
	// The reader is a temporary that lives only for this call, so the references it holds stay
	// valid throughout. On false, message holds the reason and counter the number of settings
	// applied before the refusal.
	return MorphSettingsReader (item, morph, mask, counter, message).Apply ();
}
