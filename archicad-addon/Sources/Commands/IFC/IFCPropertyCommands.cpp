// The IFC data of elements: properties with their values flattened to text, attributes and
// classification references, read through Archicad's IFC property accessor; and the five writing
// commands, which Archicad's IFC interface cannot serve yet.
#include "Commands/IFC/ElementIFCLookup.hpp"
#include "Commands/IFC/IFCCommands.hpp"

#include "GSRoot/ValueToStr.hpp"

namespace {

// Booleans and IFC logicals share these texts, so both kinds read alike in the answer.
const GS::UniString TrueString ("True");
const GS::UniString FalseString ("False");
const GS::UniString UnknownString ("Unknown");
// Stands between list values, between table pairs, and before the set point of a bounded value.
const GS::UniString SeparatorString ("; ");

// A number that cannot be converted gives the empty text, the same as a value that holds nothing.
template <typename Number>
GS::UniString NumberToString (Number number)
{
	char buffer[256];
	if (!GS::valuetostr (number, buffer, sizeof (buffer)))
		return {};
	return GS::UniString (buffer);
}

// Turns whichever type the value holds into text; a value holding nothing gives the empty text.
// The other text builders in this file rest on this one, so a change of format here shows in every
// kind of property.
GS::UniString PropertyValueToString (const IFCAPI::Value& value)
{
	const std::optional<IFCAPI::Value::AnyValue>& datum = value.GetAnyValue ();
	if (!datum.has_value ())
		return {};
	return std::visit ([] (const auto& held) -> GS::UniString {
		using T = std::decay_t<decltype (held)>;
		// The choice is made at compile time for each type the value can hold. Booleans, logicals
		// and texts must be taken out before the last branch, which treats whatever remains as a
		// number.
		if constexpr (std::is_same_v<T, bool>)
			return held ? TrueString : FalseString;
		else if constexpr (std::is_same_v<T, IFCAPI::IfcLogical>)
			return held == IFCAPI::IfcLogical::True ? TrueString : held == IFCAPI::IfcLogical::Unknown ? UnknownString : FalseString;
		else if constexpr (std::is_same_v<T, GS::UniString>)
			return held;
		else
			return NumberToString (held);
	}, *datum);
}

// An empty text after a non-empty one still adds a separator; empty texts at the start add nothing.
GS::UniString Concatenate (const GS::Array<GS::UniString>& texts, const GS::UniString& separator)
{
	GS::UniString joined;
	for (const GS::UniString& text : texts) {
		// The test looks at the text joined so far, not at the next one. For "", "a", "" the first
		// two add no separator and give "a", then the third adds one and the result is "a; ".
		if (!joined.IsEmpty ())
			joined += separator;
		joined += text;
	}
	return joined;
}

// Values that hold nothing are kept as empty texts, so they can still leave a separator in the
// joined text.
GS::UniString ConcatenateValues (const GS::Array<IFCAPI::Value>& values)
{
	GS::Array<GS::UniString> texts;
	for (const IFCAPI::Value& value : values)
		texts.Push (PropertyValueToString (value));
	return Concatenate (texts, SeparatorString);
}

// The first value speaks for the whole list. An empty list gives an empty type, which later keeps
// "valueType" out of the record.
GS::UniString FirstType (const GS::Array<IFCAPI::Value>& values)
{
	return values.IsEmpty () ? GS::UniString () : values[0].GetType ();
}

// Either bound is enough to write the range, and a missing one leaves its side blank. Texts 2, 8
// and set point 5 give "2 ... 8; 5"; an upper bound of 8 alone gives " ... 8"; a set point of 5
// alone gives "5".
GS::UniString BoundedValueText (const IFCAPI::PropertyBoundedValue& bounded)
{
	const GS::UniString lower = PropertyValueToString (bounded.GetLowerBoundValue ());
	const GS::UniString upper = PropertyValueToString (bounded.GetUpperBoundValue ());
	const GS::UniString setPoint = PropertyValueToString (bounded.GetSetPointValue ());
	GS::UniString text;
	if (!lower.IsEmpty () || !upper.IsEmpty ())
		text = lower + " ... " + upper;
	if (!setPoint.IsEmpty ()) {
		if (!text.IsEmpty ())
			text += SeparatorString;
		text += setPoint;
	}
	return text;
}

// Takes the type of the first value that holds something, in the order lower bound, upper bound,
// set point. If none does, the lower bound's type is answered.
GS::UniString BoundedValueType (const IFCAPI::PropertyBoundedValue& bounded)
{
	// Pointers keep the three values from being copied into the list; they refer to values reached
	// through the property passed in.
	for (const IFCAPI::Value* value : { &bounded.GetLowerBoundValue (), &bounded.GetUpperBoundValue (), &bounded.GetSetPointValue () })
		if (value->GetAnyValue ().has_value ())
			return value->GetType ();
	return bounded.GetLowerBoundValue ().GetType ();
}

// Joins each defining value with the defined value at the same index, so texts 1, 2 and a, b give
// "1: a; 2: b".
GS::UniString TableValueText (const IFCAPI::PropertyTableValue& table)
{
	const GS::Array<IFCAPI::Value>& defining = table.GetDefiningValues ();
	const GS::Array<IFCAPI::Value>& defined = table.GetDefinedValues ();
	// The loop runs over one array but indexes both. With different lengths there is no pairing by
	// index, so the whole table gives the empty text.
	if (defining.GetSize () != defined.GetSize ())
		return {};
	GS::Array<GS::UniString> pairs;
	for (UIndex i = 0; i < defining.GetSize (); ++i)
		pairs.Push (PropertyValueToString (defining[i]) + ": " + PropertyValueToString (defined[i]));
	return Concatenate (pairs, SeparatorString);
}

// A property of any kind reduced to texts. The property type is a bare pointer and is only ever
// set to a string literal, so nothing has to own it.
struct PropertyText {
	const char*   propertyType;
	GS::UniString value;
	GS::UniString valueType;
};

// Picks the branch by the kind of property, and the braces fill the fields in their declared
// order: kind, value, value type. The last branch takes whatever the earlier ones do not, which
// must be a table. A table reports the type of its defined values, not of its defining ones.
PropertyText TextOfTyped (const IFCAPI::TypedProperty& typed)
{
	return std::visit ([] (const auto& kind) -> PropertyText {
		using T = std::decay_t<decltype (kind)>;
		if constexpr (std::is_same_v<T, IFCAPI::PropertySingleValue>)
			return { "SingleValue", PropertyValueToString (kind.GetNominalValue ()), kind.GetNominalValue ().GetType () };
		else if constexpr (std::is_same_v<T, IFCAPI::PropertyListValue>)
			return { "ListValue", ConcatenateValues (kind.GetListValues ()), FirstType (kind.GetListValues ()) };
		else if constexpr (std::is_same_v<T, IFCAPI::PropertyBoundedValue>)
			return { "BoundedValue", BoundedValueText (kind), BoundedValueType (kind) };
		else if constexpr (std::is_same_v<T, IFCAPI::PropertyEnumeratedValue>)
			return { "EnumeratedValue", ConcatenateValues (kind.GetEnumerationValues ()), FirstType (kind.GetEnumerationValues ()) };
		else
			return { "TableValue", TableValueText (kind), FirstType (kind.GetDefinedValues ()) };
	}, typed);
}

// The value is written even when empty, but "valueType" only when there is one, so readers must
// treat that field as optional.
GS::ObjectState CreateIFCPropertyObjectState (const IFCAPI::Property& property, const char* source)
{
	const PropertyText text = TextOfTyped (property.GetTyped ());
	GS::ObjectState record;
	record.Add ("propertySetName", property.GetPropertySetName ());
	record.Add ("name", property.GetName ());
	record.Add ("value", text.value);
	record.Add ("propertyType", text.propertyType);
	record.Add ("source", source);
	if (!text.valueType.IsEmpty ())
		record.Add ("valueType", text.valueType);
	return record;
}

// Leaves the field out when there is no text at all. A text that is present but empty is still
// written, so the two cases stay distinguishable.
void AddIfAny (GS::ObjectState& record, const char* field, const std::optional<GS::UniString>& text)
{
	if (text.has_value ())
		record.Add (field, *text);
}

// Two fields named "source" appear here. The outer one says which list the reference came from,
// "preview" or "local"; the one inside "referencedSource" belongs to the classification itself and
// is optional.
GS::ObjectState ClassificationReferenceToObjectState (const IFCAPI::ClassificationReference& reference, const char* source)
{
	GS::ObjectState record;
	AddIfAny (record, "identification", reference.GetIdentification ());
	AddIfAny (record, "name", reference.GetName ());
	AddIfAny (record, "location", reference.GetLocation ());
	AddIfAny (record, "description", reference.GetDescription ());
	const IFCAPI::Classification& classification = reference.GetReferencedSource ();
	GS::ObjectState referenced;
	referenced.Add ("name", classification.GetName ());
	AddIfAny (referenced, "source", classification.GetSource ());
	AddIfAny (referenced, "edition", classification.GetEdition ());
	record.Add ("referencedSource", referenced);
	record.Add ("source", source);
	return record;
}

// Adds the converted items to a list the caller has already opened, so several calls can fill the
// same list in turn. A failed result adds nothing and reports nothing; a caller that wants an
// error must test the result first.
template <typename Item, typename Convert>
void AppendRecords (const ACAPI::Result<GS::Array<Item>>& listed, const char* source, const Convert& convert,
					const GS::ObjectState::ListAdder<GS::ObjectState>& add)
{
	if (listed.IsErr ())
		return;
	for (const Item& item : listed.Unwrap ())
		add (convert (item, source));
}

GS::ObjectState NotSupported (const char* message)
{
	return CreateErrorResponse (APIERR_NOTSUPPORTED, message);
}

}

// Both lists are fetched and tested before any property is written, so an element answers with
// both or with a single error. If both failed, the preview list's error code is the one reported,
// because it is tested first.
GS::ObjectState GetIFCPropertiesOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	return AnswerForEachElementIFCObject ("elementIFCProperties", parameters, [] (const IFCAPI::ObjectAccessor&, const IFCAPI::ObjectID& object, GS::ObjectState& record) {
		const IFCAPI::PropertyAccessor properties (object);
		const auto preview = properties.GetPreviewProperties ();
		const auto local = properties.GetLocalProperties ();
		// A list Archicad cannot give would read as an element without those properties.
		for (const auto* listed : { &preview, &local })
			if (listed->IsErr ()) {
				record = CreateErrorResponse (listed->UnwrapErr ().code, "Failed to get the IFC properties of the element");
				return;
			}
		// The two lists stand side by side, unmerged.
		const auto add = record.AddList<GS::ObjectState> ("ifcProperties");
		// Preview entries come before local ones. A property found in both lists appears twice,
		// told apart by its "source".
		AppendRecords (preview, "preview", CreateIFCPropertyObjectState, add);
		AppendRecords (local, "local", CreateIFCPropertyObjectState, add);
	});
}

// Each attribute becomes an entry with its name and value type, and a failed read replaces the
// element's record with an error.
GS::ObjectState GetIFCAttributesOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	return AnswerForEachElementIFCObject ("elementIFCAttributes", parameters, [] (const IFCAPI::ObjectAccessor&, const IFCAPI::ObjectID& object, GS::ObjectState& record) {
		// The accessor is a temporary that is gone after this statement; the result is kept by
		// value for the loop below.
		const ACAPI::Result<GS::Array<IFCAPI::Attribute>> attributes = IFCAPI::PropertyAccessor (object).GetAttributes ();
		if (attributes.IsErr ()) {
			record = CreateErrorResponse (attributes.UnwrapErr ().code, "Failed to get the IFC attributes of the element");
			return;
		}
		const auto add = record.AddList<GS::ObjectState> ("ifcAttributes");
		for (const IFCAPI::Attribute& attribute : attributes.Unwrap ()) {
			GS::ObjectState entry;
			entry.Add ("name", attribute.GetName ());
			entry.Add ("valueType", attribute.GetValueType ());
			// An attribute without a value still gets its entry, only without this field.
			AddIfAny (entry, "value", attribute.GetValue ());
			add (entry);
		}
	});
}

// Unlike the properties command, this one gives up on an element only when both lists fail.
GS::ObjectState GetIFCClassificationReferencesOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	return AnswerForEachElementIFCObject ("elementIFCClassificationReferences", parameters, [] (const IFCAPI::ObjectAccessor&, const IFCAPI::ObjectID& object, GS::ObjectState& record) {
		const IFCAPI::PropertyAccessor accessor (object);
		const auto preview = accessor.GetPreviewClassificationReferences ();
		const auto local = accessor.GetLocalClassificationReferences ();
		// If just one list failed, the references of the other are still answered. When both fail,
		// the preview list's code is reported.
		if (preview.IsErr () && local.IsErr ()) {
			record = CreateErrorResponse (preview.UnwrapErr ().code, "Failed to get the IFC classification references of the element");
			return;
		}
		const auto add = record.AddList<GS::ObjectState> ("ifcClassificationReferences");
		// A list that failed is skipped inside the helper, so neither call needs a test of its
		// own.
		AppendRecords (preview, "preview", ClassificationReferenceToObjectState, add);
		AppendRecords (local, "local", ClassificationReferenceToObjectState, add);
	});
}

// Like the four commands after it, this one does not read its parameters and changes nothing; even
// a malformed request gets the same answer.
GS::ObjectState SetIFCAttributesOfElementsCommand::Execute (const GS::ObjectState& /*parameters*/, GS::ProcessControl& /*processControl*/) const
{
	return NotSupported ("Writing IFC attributes is not supported in Archicad 28 and newer yet.");
}

GS::ObjectState SetIFCPropertiesOfElementsCommand::Execute (const GS::ObjectState& /*parameters*/, GS::ProcessControl& /*processControl*/) const
{
	return NotSupported ("Writing IFC properties is not supported in Archicad 28 and newer yet.");
}

GS::ObjectState RemoveIFCPropertiesOfElementsCommand::Execute (const GS::ObjectState& /*parameters*/, GS::ProcessControl& /*processControl*/) const
{
	return NotSupported ("Removing IFC properties is not supported in Archicad 28 and newer yet.");
}

GS::ObjectState SetIFCClassificationReferencesOfElementsCommand::Execute (const GS::ObjectState& /*parameters*/, GS::ProcessControl& /*processControl*/) const
{
	return NotSupported ("Writing IFC classification references is not supported in Archicad 28 and newer yet.");
}

// The refusal is one error for the whole command, not a list with an entry per element, so a
// caller has to check for the error before looking for results.
GS::ObjectState RemoveIFCClassificationReferencesOfElementsCommand::Execute (const GS::ObjectState& /*parameters*/, GS::ProcessControl& /*processControl*/) const
{
	return NotSupported ("Removing IFC classification references is not supported in Archicad 28 and newer yet.");
}
