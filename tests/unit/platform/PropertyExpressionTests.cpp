// The stand-in's property expressions on their own: what each operator and function gives, units
// carried through arithmetic, and the reason and character of every failure.
#include "Properties/PropertyExpressions.hpp"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace acstub::model;

// What the references read: a wall 10 m long, 0.3 m thick, 3 m high, its ID and a few others.
ReferencedValue ReadFixture (const std::string& reference)
{
	// The map is built on the first call and keyed by what stands between "Property:" and the
	// closing brace. NumberValue takes the amount, then the power of length (1 for metres, 2 for
	// square metres), then the power of angle, so Slope is a plain angle of a quarter pi that
	// doubles to 90 degrees. The guid key gives the same length as "Dimensions/Length".
	static const std::map<std::string, ExpressionValue> values {
		{ "Dimensions/Length", NumberValue (10.0, 1) },
		{ "Dimensions/Thickness", NumberValue (0.3, 1) },
		{ "Height", NumberValue (3.0, 1) },
		{ "Dimensions/Area", NumberValue (12.5, 2) },
		{ "Slope", NumberValue (3.14159265358979323846 / 4.0, 0, 1) },
		{ "General/Element ID", TextValue ("W-001") },
		{ "Note", TextValue ("Über Bau") },
		{ "Storeys", NumberValue (3.0) },
		{ "Load Bearing", TruthValue (true) },
		{ "9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E14", NumberValue (10.0, 1) },
	};
	if (const auto found = values.find (reference); found != values.end ())
		return { found->second, {} };
	// No value and a reason: the evaluator hands this sentence on unchanged as its failure, which
	// the "Dimensions/Width" case below compares word for word.
	return { std::nullopt, "the project has no property \"" + reference + "\"" };
}

// One row pairs an expression with the printed result and the description of its kind. Both are
// needed, since 5 as a plain number and 5 m as a length differ in kind, and the text shows the
// unit.
struct Evaluated {
	const char* expression;
	const char* text;	// ExpressionValueText of the result
	const char* kind;	// DescribeExpressionValue of the result
};

TEST (PropertyExpressionTest, OperatorsAndFunctionsGiveTheirValues)
{
	// Mixed units are brought to metres before they are added: 12.5 m² + 5000 cm² + 1 m² is 12.5 +
	// 0.5 + 1 = 14 m². Multiplying adds the powers of length and dividing subtracts them, so an
	// area by a length is a length, and a length by a length is a plain number.
	const Evaluated cases[] = {
		{ "{Property:Dimensions/Length} * 2", "20 m", "a length" },
		{ "2 * 3", "6", "a number" },
		{ "1 + 2 * 3 - 4 / 2", "5", "a number" },
		{ "(1 + 2) * 3", "9", "a number" },
		{ "-{Property:Dimensions/Length} + 1", "-9 m", "a length" },	// a plain number counts in metres
		{ "{Property:Dimensions/Length} * {Property:Height}", "30 m\u00B2", "an area" },
		{ "{Property:Dimensions/Length} * {Property:Dimensions/Thickness} * {Property:Height}", "9 m\u00B3", "a volume" },
		{ "{Property:Dimensions/Area} / 2.5 m", "5 m", "a length" },
		{ "{Property:Dimensions/Length} / {Property:Height}", "3.3333333333333335", "a number" },
		{ "{Property:Dimensions/Length} + 500 mm", "10.5 m", "a length" },
		{ "{Property:Dimensions/Area} + 5000cm2 + 1 m\u00B2", "14 m\u00B2", "an area" },
		{ "2 m3 + 1000 dm3", "3 m\u00B3", "a volume" },
		{ "{Property:Slope} * 2", "90\u00B0", "an angle" },
		{ "45\u00B0 + 45 deg", "90\u00B0", "an angle" },
		{ "{Property:9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E14} / 4", "2.5 m", "a length" },
		{ "{Property:Dimensions/Length} > 5", "True", "a truth value" },
		{ "{Property:Dimensions/Length} >= 10 m", "True", "a truth value" },
		{ "{Property:Dimensions/Thickness} < 250 mm", "False", "a truth value" },
		{ "{Property:General/Element ID} = \"W-001\"", "True", "a truth value" },
		{ "{Property:General/Element ID} <> \"W-001\"", "False", "a truth value" },
		{ "\"A\" < \"B\"", "True", "a truth value" },
		{ "{Property:Load Bearing} = TRUE", "True", "a truth value" },
		{ "IF({Property:Dimensions/Length} > 5, \"long\", \"short\")", "long", "a text" },
		{ "IF(FALSE, 1 / 0, 7)", "7", "a number" },	// only the branch taken is worked out
		{ "AND({Property:Load Bearing}, 2 > 1)", "True", "a truth value" },
		{ "OR(FALSE, 1 = 2)", "False", "a truth value" },
		{ "NOT({Property:Load Bearing})", "False", "a truth value" },
		{ "ROUND(2.5)", "3", "a number" },
		{ "ROUND(-2.5)", "-3", "a number" },
		{ "ROUND({Property:Dimensions/Length} / 3, 2)", "3.33 m", "a length" },
		{ "ROUND(1234, -2)", "1200", "a number" },
		{ "MIN(3, 1, 2)", "1", "a number" },
		{ "MAX({Property:Dimensions/Thickness}, 250 mm)", "0.3 m", "a length" },
		{ "CONCAT({Property:General/Element ID}, \" / \", {Property:Dimensions/Length}, \" / \", {Property:Storeys})", "W-001 / 10 m / 3", "a text" },
		{ "CONCAT(\"say \"\"hi\"\"\", TRUE)", "say \"hi\"True", "a text" },
		{ "STRLEN({Property:Note})", "8", "a number" },
		{ "LEFT({Property:General/Element ID}, 1)", "W", "a text" },
		{ "RIGHT({Property:General/Element ID}, 3)", "001", "a text" },
		{ "RIGHT(\"ab\", 5)", "ab", "a text" },
		{ "MID({Property:Note}, 1, 4)", "Über", "a text" },
		{ "MID(\"abc\", 9, 2)", "", "a text" },
		{ "UPPER({Property:Note})", "ÜBER BAU", "a text" },
		{ "lower(\"ÜBER\")", "über", "a text" },	// function names in any case
	};
	for (const Evaluated& c : cases) {
		const ExpressionOutcome outcome = EvaluateExpression (c.expression, ReadFixture);
		// Fatal, because the next lines dereference the value. The message carries the evaluator's
		// own reason, so a broken row explains itself.
		ASSERT_TRUE (outcome.value.has_value ()) << c.expression << ": " << outcome.failure;
		EXPECT_EQ (ExpressionValueText (*outcome.value), c.text) << c.expression;
		EXPECT_EQ (DescribeExpressionValue (*outcome.value), c.kind) << c.expression;
	}
}

// Positions count characters from 1. Where the expression breaks off, the position is one past its
// end: "2 *" has three characters and fails at 4.
struct Refused {
	const char* expression;
	size_t      position;
	const char* reason;
};

TEST (PropertyExpressionTest, FailuresNameTheirReasonAndCharacter)
{
	// An operator that cannot work points at itself: the reference to Length fills characters 1 to
	// 28, so the '+' after the space is at 30. A wrong argument is marked where that argument
	// starts, as at 35 in the MIN row, while a wrong number of arguments is marked at the
	// function's name.
	const Refused cases[] = {
		{ "", 1, "the expression ends where a value is expected" },
		{ "2 *", 4, "the expression ends where a value is expected" },
		{ "(1 + 2", 7, "a ')' is expected" },
		{ "1 2", 3, "'2' is not expected here" },
		{ "2 # 3", 3, "the character '#' is not part of an expression" },
		{ "\"open", 1, "the text is not closed by a quotation mark" },
		{ "{Property:Dimensions/Length", 1, "the property reference is not closed by }" },
		{ "{Length} * 2", 1, "a reference reads {Property:Group/Name}, not {Length}" },
		{ "{Property:Dimensions/Width} * 2", 1, "the project has no property \"Dimensions/Width\"" },
		{ "SQRT(4)", 1, "there is no function SQRT" },
		{ "Length * 2", 1, "'Length' is no value; a function is called with its arguments in parentheses" },
		{ "2 feet", 3, "'feet' is no unit" },
		{ "1 / (2 - 2)", 3, "division by zero" },
		{ "{Property:Dimensions/Length} + {Property:Dimensions/Area}", 30, "'+' cannot combine a length and an area" },
		{ "{Property:General/Element ID} + 1", 31, "'+' takes numbers, not a text and a number (texts are joined with CONCAT)" },
		{ "{Property:Dimensions/Length} = \"10\"", 30, "'=' cannot compare a length with a text" },
		{ "TRUE < FALSE", 6, "'<' does not order truth values" },
		{ "1 < 2 < 3", 7, "comparisons cannot be chained; join them with AND" },
		{ "IF(1, 2, 3)", 4, "IF takes a truth value, not a number" },
		{ "IF(TRUE, 2)", 1, "IF takes 3 arguments, not 2" },
		{ "NOT()", 1, "NOT takes 1 argument, not 0" },
		{ "AND(TRUE, \"yes\")", 11, "AND takes a truth value, not a text" },
		{ "STRLEN(12)", 8, "STRLEN takes a text, not a number" },
		{ "LEFT(\"abc\", -1)", 13, "LEFT takes a whole number of at least 0 here, not -1" },
		{ "MID(\"abc\", 0, 1)", 12, "MID takes a whole number of at least 1 here, not 0" },
		{ "ROUND(2.5, 0.5)", 12, "ROUND takes a whole number of at least -15 here, not 0.5" },
		{ "MIN({Property:Dimensions/Length}, {Property:Dimensions/Area})", 35, "MIN cannot combine a length and an area" },
		{ "-\"a\"", 2, "- takes a number, not a text" },
		{ "99999999999999999999999999999999999 * 1e", 40, "'e' is no unit" },
	};
	for (const Refused& c : cases) {
		const ExpressionOutcome outcome = EvaluateExpression (c.expression, ReadFixture);
		// The message dereferences the value, which is sound here because gtest evaluates it just
		// when the assertion fails, that is, when a value exists.
		ASSERT_FALSE (outcome.value.has_value ()) << c.expression << " gave " << ExpressionValueText (*outcome.value);
		EXPECT_EQ (outcome.failure, c.reason) << c.expression;
		// Reason and position are checked apart, so a right sentence that points at the wrong
		// character still fails.
		EXPECT_EQ (outcome.position, c.position) << c.expression;
	}
}

// A parser that calls itself for each parenthesis would run out of stack on such input. The test
// passes when evaluation returns a reason instead of crashing.
TEST (PropertyExpressionTest, DeepNestingAndLongChainsAreRefusedNotRecursedInto)
{
	const std::string deep = std::string (100000, '(') + "1" + std::string (100000, ')');
	const ExpressionOutcome outcome = EvaluateExpression (deep, ReadFixture);
	ASSERT_FALSE (outcome.value.has_value ());
	EXPECT_EQ (outcome.failure, "the expression is nested too deeply");
	// A chain without parentheses has a refusal of its own: 100000 times "+1" gives 200001
	// characters at nesting depth zero, and the reason is length, not depth.
	std::string sum = "1";
	for (int i = 0; i < 100000; ++i)
		sum += "+1";
	const ExpressionOutcome chain = EvaluateExpression (sum, ReadFixture);
	ASSERT_FALSE (chain.value.has_value ());
	EXPECT_EQ (chain.failure, "the expression is too long");
	// Twenty levels must still work, which keeps the nesting limit from being set so low that
	// ordinary expressions are refused.
	const std::string fine = std::string (20, '(') + "1" + std::string (20, ')');
	EXPECT_TRUE (EvaluateExpression (fine, ReadFixture).value.has_value ());
}

}
