// The expressions of expression-based property values: a small language of numbers with units,
// texts and truth values, property references ({Property:Group/Name}, {Property:Name} or
// {Property:<guid>}), arithmetic, comparison and the functions of Archicad's expression editor.
// The evaluation knows nothing of the project: the caller reads each referenced value.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace acstub::model {

// A value inside an expression. A number carries its unit as powers of the metre and the radian:
// a length is metre 1, an area metre 2, a volume metre 3, an angle radian 1.
struct ExpressionValue {
	enum class Kind { Number, Text, Truth };
	Kind        kind = Kind::Number;
	double      number = 0.0;
	int         metre = 0;
	int         radian = 0;
	std::string text;	// UTF-8
	bool        truth = false;
};

ExpressionValue NumberValue (double number, int metre = 0, int radian = 0);
ExpressionValue TextValue (std::string text);
ExpressionValue TruthValue (bool truth);

// What a reference reads: the value, or why there is none.
struct ReferencedValue {
	std::optional<ExpressionValue> value;
	std::string                    failure;
};

// Takes the text between "{Property:" and "}".
using ExpressionReferenceReader = std::function<ReferencedValue (const std::string& reference)>;

struct ExpressionOutcome {
	std::optional<ExpressionValue> value;
	size_t                         position = 0;	// of the failure, in characters from 1
	std::string                    failure;
};

ExpressionOutcome EvaluateExpression (const std::string& expression, const ExpressionReferenceReader& read);

// How a value reads as text (CONCAT, and a text property's value): numbers in their shortest
// decimal form with the unit of their kind, truth values as True and False.
std::string ExpressionValueText (const ExpressionValue& value);
// "a length", "an area", "a text" ...: for messages.
std::string DescribeExpressionValue (const ExpressionValue& value);

}
