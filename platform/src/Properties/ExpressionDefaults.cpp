// Expression-based defaults worked out for an owner: each reference reads the owner's own record of
// the property it names (itself worked out when it is expression-based too), and the result is
// taken into the definition's type. What cannot be worked out leaves the record not evaluated,
// with a reason that names the expression and the character where it failed.
#include "Properties/PropertyExpressions.hpp"
#include "Properties/PropertyValues.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace acstub::model {

namespace {

// Each level works out one more property on the stack.
constexpr size_t MaxReferenceDepth = 64;

// A record qualifies while it is still the NotEvaluated default that DefaultValueRecord makes for
// an available, expression-based definition. An owner's own value, a fixed default and a
// NotAvailable record fail the test and are read as they stand.
bool NeedsEvaluation (const API_Property& record)
{
	return record.isDefault && record.status == API_Property_NotEvaluated && record.definition.defaultValue.hasExpression;
}

// The units of a measure as powers of the metre and the radian.
std::pair<int, int> UnitOf (API_PropertyMeasureType measure)
{
	switch (measure) {
		case API_PropertyLengthMeasureType: return { 1, 0 };
		case API_PropertyAreaMeasureType:   return { 2, 0 };
		case API_PropertyVolumeMeasureType: return { 3, 0 };
		case API_PropertyAngleMeasureType:  return { 0, 1 };
		default:                            return { 0, 0 };
	}
}

std::string Quoted (const std::string& text) { return "\"" + text + "\""; }

// One object serves one outer evaluation. Evaluate hands each reference to Read, which may call
// Evaluate again for another expression-based property, so the two recurse while sharing the
// stack, which detects cycles and limits depth, and the lazily built catalogue.
class ExpressionEvaluation {
public:
	ExpressionEvaluation (const ProjectState& project, const PlainRecordReader& plainOf, const char* owner)
		: project (project), plainOf (plainOf), owner (owner)
	{
	}

	// Works out the expressions in order and stops at the first that fails. The stack is left as
	// it was found on each return, which Read relies on when the outer expression goes on to its
	// next reference.
	EvaluatedProperty Evaluate (const API_Property& plain)
	{
		if (!NeedsEvaluation (plain))
			return { plain, {} };
		const API_PropertyDefinition& definition = plain.definition;
		const GS::Array<GS::UniString>& expressions = definition.defaultValue.propertyExpressions;
		// Starts from a copy of the plain record, so a failure returns it still NotEvaluated, with
		// just the reason added.
		EvaluatedProperty result { plain, {} };
		const bool list = definition.collectionType == API_PropertyListCollectionType ||
						  definition.collectionType == API_PropertyMultipleChoiceEnumerationCollectionType;
		if (expressions.IsEmpty ()) {
			result.failure = "Property " + Quoted (Label (definition)) + " has no expression to evaluate";
			return result;
		}
		if (!list && expressions.GetSize () > 1) {
			result.failure = "Property " + Quoted (Label (definition)) + " holds one value but " + std::to_string (expressions.GetSize ()) +
							 " expressions";
			return result;
		}
		// Pushed after the early returns, which therefore need no pop, and before the expressions
		// run, so that a property referring to itself is found by Read.
		stack.push_back (definition.guid);
		API_PropertyValue value;
		value.variantStatus = API_VariantStatusNormal;
		for (const GS::UniString& expression : expressions) {
			const std::string text = expression.ToUTF8 ();
			const ExpressionOutcome outcome = EvaluateExpression (text, [&] (const std::string& reference) { return Read (reference); });
			std::string failure;
			std::optional<API_Variant> variant;
			if (outcome.value.has_value ())
				variant = VariantOf (*outcome.value, definition, failure);
			if (!variant.has_value ()) {
				result.failure = "Expression " + Quoted (text) + " of property " + Quoted (Label (definition)) +
								 (outcome.value.has_value () ? "" : " at character " + std::to_string (outcome.position)) + ": " +
								 (outcome.value.has_value () ? failure : outcome.failure);
				stack.pop_back ();
				return result;
			}
			if (list)
				value.listVariant.variants.Push (*variant);
			else
				value.singleVariant.variant = *variant;
		}
		stack.pop_back ();
		// Reached once all expressions have succeeded: a list whose third expression fails returns
		// no partial values. The record stays marked as a default.
		result.record.status = API_Property_HasValue;
		result.record.value = value;
		return result;
	}

private:
	const std::vector<std::pair<std::string, API_PropertyDefinition>>& Catalogue ()
	{
		// Built on first use, when a label or reference is first needed, and then kept unchanged,
		// so the pointers that Resolve returns into it stay valid while nested evaluations run.
		if (!catalogue.has_value ()) {
			std::unordered_map<API_Guid, std::string> groupNames;
			for (const API_PropertyGroup& group : AllPropertyGroups (project))
				groupNames.emplace (group.guid, group.name.ToUTF8 ());
			catalogue.emplace ();
			// std::move is merely a cast; the definition is moved inside emplace_back, after the
			// label has been made from its group and name. An unlisted group gives a label that
			// starts with the slash.
			for (API_PropertyDefinition& definition : AllPropertyDefinitions (project))
				catalogue->emplace_back (groupNames[definition.groupGuid] + "/" + definition.name.ToUTF8 (), std::move (definition));
		}
		return *catalogue;
	}

	std::string Label (const API_PropertyDefinition& definition)
	{
		for (const auto& [label, listed] : Catalogue ())
			if (listed.guid == definition.guid)
				return label;
		return definition.name.ToUTF8 ();
	}

	// By guid, by group and name, or by a name that only one definition has.
	const API_PropertyDefinition* Resolve (const std::string& reference, std::string& failure)
	{
		// The three ways are tried in that order. A text shaped like a guid that matches no
		// definition goes on to the label and name searches, since a property could have such a
		// name.
		const auto& listed = Catalogue ();
		if (reference.size () == 36 && reference[8] == '-') {
			const API_Guid guid = APIGuidFromString (reference.c_str ());
			for (const auto& [label, definition] : listed)
				if (!IsNullGuid (guid) && definition.guid == guid)
					return &definition;
		}
		for (const auto& [label, definition] : listed)
			if (label == reference)
				return &definition;
		const API_PropertyDefinition* named = nullptr;
		size_t count = 0;
		for (const auto& [label, definition] : listed)
			if (definition.name.ToUTF8 () == reference) {
				named = &definition;
				++count;
			}
		if (count == 1)
			return named;
		failure = count == 0 ? "the project has no property " + Quoted (reference)
							 : std::to_string (count) + " properties are named " + Quoted (reference) + "; name the group too, as {Property:Group/" +
								   reference + "}";
		return nullptr;
	}

	ReferencedValue Read (const std::string& reference)
	{
		std::string failure;
		const API_PropertyDefinition* definition = Resolve (reference, failure);
		if (definition == nullptr)
			return { std::nullopt, failure };
		const std::string label = Label (*definition);
		// Looks for the property among those being worked out, before its record is read. With X,
		// A and B on the stack and B referring to A, the chain starts at A and reads A, B, A,
		// leaving out X.
		if (const auto at = std::find (stack.begin (), stack.end (), definition->guid); at != stack.end ()) {
			std::string chain;
			for (auto it = at; it != stack.end (); ++it)
				chain += Quoted (LabelOf (*it)) + " -> ";
			return { std::nullopt, "circular reference: " + chain + Quoted (label) };
		}
		const API_Property plain = plainOf (*definition);
		// The stack counts the outermost property too: with 64 being worked out, a 65th is
		// refused, while a reference to a property that already has a value still works.
		if (NeedsEvaluation (plain) && stack.size () >= MaxReferenceDepth)
			return { std::nullopt, "expression properties refer to each other more than " + std::to_string (MaxReferenceDepth) + " deep" };
		if (NeedsEvaluation (plain)) {
			const EvaluatedProperty inner = Evaluate (plain);
			// Reasons nest: the inner failure is kept in brackets, so the message leads from the
			// outer property to the one where it began.
			if (!inner.failure.empty ())
				return { std::nullopt, Quoted (label) + " cannot be evaluated (" + inner.failure + ")" };
			return ValueOf (inner.record, label);
		}
		return ValueOf (plain, label);
	}

	std::string LabelOf (const API_Guid& guid)
	{
		for (const auto& [label, definition] : Catalogue ())
			if (definition.guid == guid)
				return label;
		return GuidText (guid);
	}

	ReferencedValue ValueOf (const API_Property& record, const std::string& label) const
	{
		if (record.status == API_Property_NotAvailable)
			return { std::nullopt, "property " + Quoted (label) + " is not available for this " + owner };
		if (record.status != API_Property_HasValue)
			return { std::nullopt, "property " + Quoted (label) + " has no value for this " + owner };
		if (record.value.variantStatus != API_VariantStatusNormal)
			return { std::nullopt, "property " + Quoted (label) + " is undefined for this " + owner };
		const API_PropertyDefinition& definition = record.definition;
		const API_Variant& variant = record.value.singleVariant.variant;
		switch (definition.collectionType) {
			case API_PropertySingleCollectionType:
				break;
			case API_PropertySingleChoiceEnumerationCollectionType:
				for (const API_SingleEnumerationVariant& option : definition.possibleEnumValues)
					if (option.keyVariant.guidValue == variant.guidValue)
						return { TextValue (option.displayVariant.uniStringValue.ToUTF8 ()), {} };
				return { std::nullopt, "property " + Quoted (label) + " holds no option of its own" };
			default:
				return { std::nullopt, "property " + Quoted (label) + " holds a list, which an expression does not take" };
		}
		switch (definition.valueType) {
			case API_PropertyIntegerValueType: return { NumberValue (variant.intValue), {} };
			case API_PropertyRealValueType: {
				// The stored number is taken with the units of its measure: 12.5 in an area
				// property becomes 12.5 with metre 2 and radian 0. An integer gets no units.
				const auto [metre, radian] = UnitOf (definition.measureType);
				return { NumberValue (variant.doubleValue, metre, radian), {} };
			}
			case API_PropertyStringValueType:  return { TextValue (variant.uniStringValue.ToUTF8 ()), {} };
			case API_PropertyBooleanValueType: return { TruthValue (variant.boolValue), {} };
			case API_PropertyGuidValueType:    return { TextValue (GuidText (variant.guidValue)), {} };
			default:                           break;
		}
		return { std::nullopt, "property " + Quoted (label) + " has a value of no known type" };
	}

	// The result as a value of the definition.
	static std::optional<API_Variant> VariantOf (const ExpressionValue& value, const API_PropertyDefinition& definition, std::string& failure)
	{
		// Returns no variant, with failure filled in, when the definition cannot hold the result;
		// Evaluate adds the property and expression to the message.
		API_Variant variant;
		variant.type = definition.valueType;
		const bool number = value.kind == ExpressionValue::Kind::Number;
		const auto mismatch = [&] (const char* wanted) {
			failure = "the result is " + DescribeExpressionValue (value) + " (" + ExpressionValueText (value) + "), where the property takes " + wanted;
			return std::nullopt;
		};
		if (definition.collectionType == API_PropertySingleChoiceEnumerationCollectionType ||
			definition.collectionType == API_PropertyMultipleChoiceEnumerationCollectionType) {
			// The comparison is by exact text, so a number can choose an option too if its text
			// form equals the display text. The variant then carries the option's guid.
			const std::string text = ExpressionValueText (value);
			for (const API_SingleEnumerationVariant& option : definition.possibleEnumValues)
				if (option.displayVariant.uniStringValue.ToUTF8 () == text) {
					variant.type = API_PropertyGuidValueType;
					variant.guidValue = option.keyVariant.guidValue;
					return variant;
				}
			failure = "the result " + Quoted (text) + " is none of the property's options";
			return std::nullopt;
		}
		switch (definition.valueType) {
			case API_PropertyIntegerValueType:
				if (!number)
					return mismatch ("a whole number");
				// The tolerance is 1e-9, growing with numbers above 1. 3.0000000001 is about 1e-10
				// off and passes as 3; 2.5 is 0.5 off and is refused.
				if (std::abs (value.number - std::round (value.number)) > 1e-9 * std::max (1.0, std::abs (value.number)))
					return mismatch ("a whole number");
				// Tested before the cast, as converting a double outside the range of Int32 is
				// undefined behaviour. 2147483647 passes and 2147483648 does not.
				if (std::round (value.number) < double (std::numeric_limits<Int32>::min ()) ||
					std::round (value.number) > double (std::numeric_limits<Int32>::max ()))
					return mismatch ("a whole number of 32 bits");
				variant.intValue = Int32 (std::round (value.number));
				return variant;
			case API_PropertyRealValueType: {
				// A number without a measure takes any value in its base units, a measured one a plain
				// number or a value of its own kind.
				const auto [metre, radian] = UnitOf (definition.measureType);
				// For a length property, { 1, 0 }, the results 3 and 3 metres both fit, but an
				// area with metre 2 does not.
				const bool fits = (value.metre == 0 && value.radian == 0) || (value.metre == metre && value.radian == radian) ||
								  (metre == 0 && radian == 0);
				if (!number || !fits)
					return mismatch (DescribeExpressionValue (NumberValue (0.0, metre, radian)).c_str ());
				variant.doubleValue = value.number;
				return variant;
			}
			case API_PropertyStringValueType:
				variant.uniStringValue = GS::UniString (ExpressionValueText (value));
				return variant;
			case API_PropertyBooleanValueType:
				if (value.kind != ExpressionValue::Kind::Truth)
					return mismatch ("a truth value");
				variant.boolValue = value.truth;
				return variant;
			default:
				break;
		}
		failure = "the property's type takes no worked-out value";
		return std::nullopt;
	}

	const ProjectState&      project;
	const PlainRecordReader& plainOf;
	const char*              owner;
	std::vector<API_Guid>    stack;	// the definitions being worked out, outermost first
	std::optional<std::vector<std::pair<std::string, API_PropertyDefinition>>> catalogue;
};

}

EvaluatedProperty EvaluateExpressionDefault (const ProjectState& project, const API_Property& plain, const PlainRecordReader& plainOf, const char* owner)
{
	// A record that needs nothing is returned without setting up an evaluation. Otherwise a new
	// object is made on each call, so the catalogue reflects the project as it is now and no
	// worked-out value is kept.
	if (!NeedsEvaluation (plain))
		return { plain, {} };
	return ExpressionEvaluation (project, plainOf, owner).Evaluate (plain);
}

}
