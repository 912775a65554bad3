// The sample project's custom properties: the group "Orvak Project Data" with its six definitions,
// available for the sample's classification items, and the values the first exterior walls and
// the Masonry material hold.
#include "SampleParts.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Project.hpp"

using namespace acstub;

namespace {

// Builds a property group and its definitions, then stores values on a few sample walls and one
// material. The helpers nest: plain values become variants, variants become property values, and
// these serve both as definition defaults and as the values set on elements. Definitions come
// first because the guids returned for them are the keys under which the values are set. Group,
// definitions and enumeration options take fixed guids that differ in their last four digits, so
// an option can be named again later by its digits alone.
API_Guid SampleGuid (const char* last)
{
	// The prefix stops four digits short of a full guid, so the suffix must be exactly four
	// hexadecimal digits: "1A01" makes the last block 3B9E2D4F1A01.
	return APIGuidFromString ((std::string ("5A4E0C11-7D2B-4F3A-8C61-3B9E2D4F") + last).c_str ());
}

const API_Guid ExteriorWallItem = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B64");
const API_Guid InteriorWallItem = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B12");
const API_Guid FloorSlabItem = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B14");
const API_Guid MasonryItem = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B21");

API_Variant SampleVariant (API_VariantType type)
{
	API_Variant variant;
	variant.type = type;
	return variant;
}

API_Variant SampleText (const char* text)
{
	API_Variant variant = SampleVariant (API_PropertyStringValueType);
	variant.uniStringValue = text;
	return variant;
}

API_Variant SampleKey (const API_Guid& guid)
{
	API_Variant variant = SampleVariant (API_PropertyGuidValueType);
	variant.guidValue = guid;
	return variant;
}

// Fills the single variant only, so it suits single values and single choice enumerations; a
// multiple choice value is built separately.
API_PropertyValue SampleSingle (const API_Variant& variant)
{
	API_PropertyValue value;
	value.variantStatus = API_VariantStatusNormal;
	value.singleVariant.variant = variant;
	return value;
}

// One enumeration choice: the guid suffix that identifies it and the text shown for it.
struct SampleOption {
	const char* last;
	const char* name;
};

// Returns the guid that values are later set under. Without an explicit list the property is
// available for the two wall items and the slab item; a property for anything else has to pass its
// own.
API_Guid AddSampleDefinition (const API_Guid& group, const char* last, const char* name, API_PropertyCollectionType collection,
							  API_VariantType valueType, const API_PropertyValue& defaultValue,
							  std::initializer_list<SampleOption> options = {}, API_PropertyMeasureType measure = API_PropertyDefaultMeasureType,
							  GS::Array<API_Guid> availability = { ExteriorWallItem, InteriorWallItem, FloorSlabItem })
{
	API_PropertyDefinition definition;
	definition.guid = SampleGuid (last);
	definition.groupGuid = group;
	definition.definitionType = API_PropertyCustomDefinitionType;
	definition.name = name;
	definition.collectionType = collection;
	definition.valueType = valueType;
	definition.measureType = measure;
	definition.canValueBeEditable = true;
	definition.defaultValue.basicValue = defaultValue;
	definition.availability = std::move (availability);
	for (const SampleOption& option : options) {
		API_SingleEnumerationVariant variant;
		// Values refer to an option by this guid key, not by its text, so a display name can
		// change without touching stored choices.
		variant.keyVariant = SampleKey (SampleGuid (option.last));
		variant.displayVariant = SampleText (option.name);
		definition.possibleEnumValues.Push (variant);
	}
	return AddPropertyDefinition (definition);
}

}

void AddSampleProperties ()
{
	const API_Guid group = AddPropertyGroup ("Orvak Project Data", "Properties the sample project's scripts read and write.", SampleGuid ("1A00"));
	const API_Guid fireRating = AddSampleDefinition (group, "1A01", "Fire Rating", API_PropertySingleCollectionType, API_PropertyStringValueType,
													 SampleSingle (SampleText ("")));
	API_Variant no = SampleVariant (API_PropertyBooleanValueType);
	const API_Guid loadBearing =
		AddSampleDefinition (group, "1A02", "Load Bearing", API_PropertySingleCollectionType, API_PropertyBooleanValueType, SampleSingle (no));
	API_Variant tenCentimetres = SampleVariant (API_PropertyRealValueType);
	// Lengths are in metres, so 0.1 is 10 cm.
	tenCentimetres.doubleValue = 0.1;
	AddSampleDefinition (group, "1A03", "Insulation Thickness", API_PropertySingleCollectionType, API_PropertyRealValueType,
						 SampleSingle (tenCentimetres), {}, API_PropertyLengthMeasureType);
	// The default is the key of option "B" (1A12), not the letter itself.
	const API_Guid finishClass =
		AddSampleDefinition (group, "1A04", "Finish Class", API_PropertySingleChoiceEnumerationCollectionType, API_PropertyStringValueType,
							 SampleSingle (SampleKey (SampleGuid ("1A12"))), { { "1A11", "A" }, { "1A12", "B" }, { "1A13", "C" } });
	// A normal status with no variants added means a valid, empty selection, not a missing value.
	API_PropertyValue noneChosen;
	noneChosen.variantStatus = API_VariantStatusNormal;
	AddSampleDefinition (group, "1A05", "Inspection Stages", API_PropertyMultipleChoiceEnumerationCollectionType, API_PropertyStringValueType,
						 noneChosen, { { "1A21", "Foundation" }, { "1A22", "Structure" }, { "1A23", "Handover" } });
	const API_Guid supplierCode = AddSampleDefinition (group, "1A06", "Supplier Code", API_PropertySingleCollectionType,
													   API_PropertyStringValueType, SampleSingle (SampleText ("")), {},
													   API_PropertyDefaultMeasureType, { MasonryItem });

	const std::vector<API_Guid> exterior = SampleExteriorWalls ();
	API_Variant yes = SampleVariant (API_PropertyBooleanValueType);
	yes.boolValue = true;
	// The size check lets a project with fewer than two exterior walls pass: one wall gives one
	// round, none gives no round.
	for (size_t i = 0; i < 2 && i < exterior.size (); ++i) {
		SetElementPropertyValue (exterior[i], fireRating, SampleSingle (SampleText ("EI 60")));
		SetElementPropertyValue (exterior[i], loadBearing, SampleSingle (yes));
	}
	// Replaces the default "B" with "A" on the first wall; front () needs a non-empty list.
	if (!exterior.empty ())
		SetElementPropertyValue (exterior.front (), finishClass, SampleSingle (SampleKey (SampleGuid ("1A11"))));
	SetAttributePropertyValue (SampleMasonryMaterial (), supplierCode, SampleSingle (SampleText ("BRK-01")));
}
