// Expressions are parsed into a small tree first and evaluated after, so that IF works out only
// the branch it takes (a guarded division never fails). Nesting is bounded: an expression comes
// from a user and must not exhaust the stack.
#include "Properties/PropertyExpressions.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace acstub::model {

namespace {

// Works out an expression in stages: the UTF-8 text is decoded to code points and split into
// tokens, a recursive descent parser builds a tree from them, and an evaluator walks the tree to
// one value. A value is a text, a truth value or a number that carries its powers of metre and
// radian, with the number itself held in base units. The stages report a fault by throwing
// ExprFailure with a position counted from 1, which EvaluateExpression turns into the outcome.
// Property references are read through the caller's function during evaluation, not while parsing.
constexpr size_t MaxDepth = 200;
// Limits the height of an operator chain: a sum of 1000 numbers has 999 operators and height 1000
// and passes, one more number fails.
constexpr size_t MaxChain = 1000;
// Used both to read degrees into radians and to write them back, so the two directions agree.
constexpr double PiRadians = 3.14159265358979323846;

// ---- text ----------------------------------------------------------------------------------------

std::u32string DecodeUtf8 (const std::string& text)
{
	std::u32string result;
	for (size_t i = 0; i < text.size ();) {
		const unsigned char lead = static_cast<unsigned char> (text[i]);
		// The lead byte's high bits give the number of continuation bytes: 0xC3 shifted right by 5
		// is 6, so one follows. A stray continuation byte or another impossible lead gives -1.
		const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
		char32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
		// The last continuation byte must lie within the text, so a sequence cut off at the end is
		// invalid and nothing is read past it.
		bool valid = extra >= 0 && i + size_t (extra) < text.size ();
		for (int k = 1; valid && k <= extra; ++k) {
			const unsigned char next = static_cast<unsigned char> (text[i + size_t (k)]);
			if ((next >> 6) != 0x2)
				valid = false;
			else
				code = (code << 6) | (next & 0x3F);
		}
		// A malformed sequence costs one byte and yields one replacement character; decoding tries
		// again at the next byte, so the loop moves on with any input.
		if (!valid) {
			result.push_back (U'\uFFFD');
			++i;
			continue;
		}
		result.push_back (code);
		i += size_t (extra) + 1;
	}
	return result;
}

// The reverse of DecodeUtf8, choosing one to four bytes by the size of the code point: U+20AC
// becomes E2 82 AC.
std::string EncodeUtf8 (const std::u32string& text)
{
	std::string result;
	for (char32_t c : text) {
		if (c < 0x80)
			result.push_back (char (c));
		else if (c < 0x800) {
			result.push_back (char (0xC0 | (c >> 6)));
			result.push_back (char (0x80 | (c & 0x3F)));
		} else if (c < 0x10000) {
			result.push_back (char (0xE0 | (c >> 12)));
			result.push_back (char (0x80 | ((c >> 6) & 0x3F)));
			result.push_back (char (0x80 | (c & 0x3F)));
		} else {
			result.push_back (char (0xF0 | (c >> 18)));
			result.push_back (char (0x80 | ((c >> 12) & 0x3F)));
			result.push_back (char (0x80 | ((c >> 6) & 0x3F)));
			result.push_back (char (0x80 | (c & 0x3F)));
		}
	}
	return result;
}

// Basic Latin and Latin-1 letters; other scripts are left as they are.
char32_t UpperLatin (char32_t c)
{
	// In Latin-1 the two cases lie 0x20 apart. 0xF7 is the division sign, and 0xDF and 0xFF have
	// no capital 0x20 below them, so these stay as they are.
	if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
		return c - 0x20;
	return c;
}

char32_t LowerLatin (char32_t c)
{
	// 0xD7 is the multiplication sign and has no small form.
	if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
		return c + 0x20;
	return c;
}

std::string ShortestDecimalText (double number)
{
	if (number == 0.0)
		number = 0.0;	// never "-0"
	char buffer[64];
	// Without a format or precision, to_chars writes the shortest text that reads back as the same
	// double. It adds no terminating zero, hence the end pointer below.
	const auto result = std::to_chars (buffer, buffer + sizeof buffer, number);
	return std::string (buffer, result.ptr);
}

// ---- failures ------------------------------------------------------------------------------------

struct ExprFailure {
	size_t      position;
	std::string reason;
};

// Being noreturn, it may end a function that returns a value, as in Primary and EvaluateCall.
[[noreturn]] void FailAt (size_t position, std::string reason)
{
	throw ExprFailure { position, std::move (reason) };
}

// ---- tokens --------------------------------------------------------------------------------------

enum class ExprTokenKind { End, Number, Text, Name, Reference, Symbol };

struct ExprToken {
	ExprTokenKind      kind = ExprTokenKind::End;
	size_t         position = 0;	// from 1
	std::u32string text;			// a name, a text, a reference's content or a symbol
	// Differs from the text above where quotation marks or braces are dropped; messages about an
	// unexpected token quote this form.
	std::u32string source;			// as written
	double         number = 0.0;
};

bool IsNameStart (char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_'; }
// Digits and the superscripts two and three may continue a name but not start one, so that mm2 and
// m² each come out as a single token.
bool IsNamePart (char32_t c) { return IsNameStart (c) || (c >= U'0' && c <= U'9') || c == U'\u00B2' || c == U'\u00B3'; }
bool IsExprDigit (char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsExprBlank (char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\u00A0'; }

// The list always closes with one End token, so it is never empty; the parser's Peek and Take
// depend on that.
std::vector<ExprToken> Tokenize (const std::u32string& text)
{
	std::vector<ExprToken> tokens;
	size_t i = 0;
	while (true) {
		while (i < text.size () && IsExprBlank (text[i]))
			++i;
		ExprToken token;
		// Counted in code points, not bytes: in "é"+1 the plus sign is at 4, though it is the
		// fifth byte.
		token.position = i + 1;
		if (i >= text.size ()) {
			tokens.push_back (token);
			return tokens;
		}
		const char32_t c = text[i];
		// Neither a sign nor an exponent belongs to a number. A sign is left to Unary, and 1e3
		// splits into the number 1 and the name e3, which the parser refuses as a unit.
		if (IsExprDigit (c) || (c == U'.' && i + 1 < text.size () && IsExprDigit (text[i + 1]))) {
			size_t end = i;
			while (end < text.size () && IsExprDigit (text[end]))
				++end;
			if (end < text.size () && text[end] == U'.') {
				++end;
				while (end < text.size () && IsExprDigit (text[end]))
					++end;
			}
			// The slice holds only ASCII digits and at most one dot, so it converts one to one
			// into the chars that from_chars reads, with a dot as decimal mark whatever the
			// locale.
			const std::string digits = EncodeUtf8 (text.substr (i, end - i));
			token.kind = ExprTokenKind::Number;
			std::from_chars (digits.data (), digits.data () + digits.size (), token.number);
			if (!std::isfinite (token.number))
				FailAt (token.position, "the number is too large");
			i = end;
		} else if (c == U'"') {
			token.kind = ExprTokenKind::Text;
			++i;
			while (true) {
				// The failure points at the opening mark, since the end of the text would not show
				// which one is left open.
				if (i >= text.size ())
					FailAt (token.position, "the text is not closed by a quotation mark");
				if (text[i] == U'"') {
					if (i + 1 < text.size () && text[i + 1] == U'"') {	// a doubled mark stands for one
						token.text.push_back (U'"');
						i += 2;
						continue;
					}
					++i;
					break;
				}
				token.text.push_back (text[i++]);
			}
		} else if (c == U'{') {
			token.kind = ExprTokenKind::Reference;
			// The reference ends at the first closing brace, so its content cannot hold one.
			const size_t close = text.find (U'}', i);
			if (close == std::u32string::npos)
				FailAt (token.position, "the property reference is not closed by }");
			token.text = text.substr (i + 1, close - i - 1);
			i = close + 1;
		} else if (IsNameStart (c)) {
			token.kind = ExprTokenKind::Name;
			while (i < text.size () && IsNamePart (text[i]))
				token.text.push_back (text[i++]);
		} else {
			token.kind = ExprTokenKind::Symbol;
			static const std::u32string pairs[] = { U"<=", U">=", U"<>", U"!=", U"==" };
			// Pairs are tried before single characters, or <= would split into < and =. At the
			// last character substr gives just one, which matches no pair.
			const std::u32string two = text.substr (i, 2);
			if (std::find (std::begin (pairs), std::end (pairs), two) != std::end (pairs)) {
				token.text = two;
				i += 2;
			} else if (std::u32string (U"+-*/(),=<>\u00B0").find (c) != std::u32string::npos) {
				token.text = std::u32string (1, c);
				++i;
			} else
				FailAt (token.position, "the character '" + EncodeUtf8 (std::u32string (1, c)) + "' is not part of an expression");
		}
		token.source = text.substr (token.position - 1, i - (token.position - 1));
		tokens.push_back (std::move (token));
	}
}

// ---- the tree ------------------------------------------------------------------------------------

enum class ExprNodeKind { Literal, Reference, Negate, Binary, Call };

// A node owns its operands: a negation has one, a binary operator has left then right, and a call
// has its arguments in written order.
struct ExprNode {
	ExprNodeKind                           kind = ExprNodeKind::Literal;
	size_t                                 position = 0;
	size_t                                 height = 1;	// of the operator chains below it
	ExpressionValue                        literal;
	std::string                            name;	// a reference's text, an operator or a function's name
	std::vector<std::unique_ptr<ExprNode>> operands;
};

using ExprNodePtr = std::unique_ptr<ExprNode>;

// The factor converts to the base unit and the other two numbers are the powers the value carries:
// 25 cm becomes 0.25 with metre 1, and 50 cm2 becomes 0.005 with metre 2.
struct UnitRow {
	const char32_t* name;
	double          factor;
	int             metre;
	int             radian;
};

constexpr UnitRow UnitTable[] = {
	{ U"mm", 0.001, 1, 0 },       { U"cm", 0.01, 1, 0 },          { U"dm", 0.1, 1, 0 },         { U"m", 1.0, 1, 0 },
	{ U"mm2", 1e-6, 2, 0 },       { U"mm\u00B2", 1e-6, 2, 0 },    { U"cm2", 1e-4, 2, 0 },       { U"cm\u00B2", 1e-4, 2, 0 },
	{ U"dm2", 1e-2, 2, 0 },       { U"dm\u00B2", 1e-2, 2, 0 },    { U"m2", 1.0, 2, 0 },         { U"m\u00B2", 1.0, 2, 0 },
	{ U"mm3", 1e-9, 3, 0 },       { U"mm\u00B3", 1e-9, 3, 0 },    { U"cm3", 1e-6, 3, 0 },       { U"cm\u00B3", 1e-6, 3, 0 },
	{ U"dm3", 1e-3, 3, 0 },       { U"dm\u00B3", 1e-3, 3, 0 },    { U"m3", 1.0, 3, 0 },         { U"m\u00B3", 1.0, 3, 0 },
	{ U"deg", PiRadians / 180.0, 0, 1 }, { U"\u00B0", PiRadians / 180.0, 0, 1 }, { U"rad", 1.0, 0, 1 },
};

// The spelling must match exactly, unlike function names, which are compared in capitals: 5 mm is
// a length and 5 MM fails.
const UnitRow* FindUnit (const std::u32string& name)
{
	for (const UnitRow& row : UnitTable)
		if (name == row.name)
			return &row;
	return nullptr;
}

std::u32string UpperName (std::u32string name)
{
	std::transform (name.begin (), name.end (), name.begin (), UpperLatin);
	return name;
}

// Each grammar level has a method that calls the next tighter one: Comparison, Additive, Term,
// Unary, Primary, which returns to Comparison for parentheses and arguments. They share one cursor
// into the tokens, and each passes its depth on plus one.
class ExprParser {
public:
	explicit ExprParser (std::vector<ExprToken> tokens) : tokens (std::move (tokens)) {}

	ExprNodePtr ParseWhole ()
	{
		ExprNodePtr node = Comparison (0);
		// Whatever is left after a complete expression is an error: 1 2 fails at the 2.
		if (Peek ().kind != ExprTokenKind::End)
			FailAt (Peek ().position, "'" + EncodeUtf8 (Peek ().source) + "' is not expected here");
		return node;
	}

private:
	const ExprToken& Peek () const { return tokens[next]; }
	// The cursor stops at the closing End token, so Peek stays within the list however often this
	// is called.
	const ExprToken& Take () { return tokens[next < tokens.size () - 1 ? next++ : next]; }
	bool IsSymbol (const char32_t* symbol) const { return Peek ().kind == ExprTokenKind::Symbol && Peek ().text == symbol; }

	// One pair of parentheses passes through five methods and so costs five levels: 39 nested
	// pairs still fit, the 40th fails. A sign costs one.
	void Deeper (size_t depth) const
	{
		if (depth > MaxDepth)
			FailAt (Peek ().position, "the expression is nested too deeply");
	}

	ExprNodePtr Binary (const ExprToken& op, ExprNodePtr left, ExprNodePtr right)
	{
		auto node = std::make_unique<ExprNode> ();
		node->kind = ExprNodeKind::Binary;
		node->position = op.position;
		node->name = EncodeUtf8 (op.text);
		// A long chain of operators makes a deep tree without deep parsing; evaluating and freeing
		// it recurse as deep.
		node->height = 1 + std::max (left->height, right->height);
		if (node->height > MaxChain)
			FailAt (op.position, "the expression is too long");
		node->operands.push_back (std::move (left));
		node->operands.push_back (std::move (right));
		return node;
	}

	ExprNodePtr Comparison (size_t depth)
	{
		Deeper (depth);
		ExprNodePtr left = Additive (depth + 1);
		// A symbol is compared whole, so < does not match a <= token and the order of this list
		// does not matter.
		static const char32_t* const ops[] = { U"=", U"==", U"<>", U"!=", U"<", U"<=", U">", U">=" };
		for (const char32_t* op : ops)
			if (IsSymbol (op)) {
				const ExprToken token = Take ();
				ExprNodePtr right = Additive (depth + 1);
				// For 1 < 2 < 3 this gives a message that tells the user what to write; otherwise
				// the second sign would merely be reported as unexpected.
				for (const char32_t* again : ops)
					if (IsSymbol (again))
						FailAt (Peek ().position, "comparisons cannot be chained; join them with AND");
				return Binary (token, std::move (left), std::move (right));
			}
		return left;
	}

	ExprNodePtr Additive (size_t depth)
	{
		ExprNodePtr node = Term (depth + 1);
		// Looping makes the operators group from the left, so 10 - 4 - 3 is 3, and a long sum adds
		// no parsing depth.
		while (IsSymbol (U"+") || IsSymbol (U"-")) {
			const ExprToken op = Take ();
			node = Binary (op, std::move (node), Term (depth + 1));
		}
		return node;
	}

	ExprNodePtr Term (size_t depth)
	{
		ExprNodePtr node = Unary (depth + 1);
		// Groups from the left as well: 12 / 4 * 3 is 9.
		while (IsSymbol (U"*") || IsSymbol (U"/")) {
			const ExprToken op = Take ();
			node = Binary (op, std::move (node), Unary (depth + 1));
		}
		return node;
	}

	ExprNodePtr Unary (size_t depth)
	{
		Deeper (depth);
		if (IsSymbol (U"-") || IsSymbol (U"+")) {
			const ExprToken op = Take ();
			// Calling itself allows repeated signs, so --5 is 5. A plus returns its operand as it
			// is; only a minus makes a node.
			ExprNodePtr operand = Unary (depth + 1);
			if (op.text == U"+")
				return operand;
			auto node = std::make_unique<ExprNode> ();
			node->kind = ExprNodeKind::Negate;
			node->position = op.position;
			node->operands.push_back (std::move (operand));
			return node;
		}
		return Primary (depth + 1);
	}

	ExprNodePtr Primary (size_t depth)
	{
		Deeper (depth);
		const ExprToken token = Take ();
		auto node = std::make_unique<ExprNode> ();
		node->position = token.position;
		switch (token.kind) {
			case ExprTokenKind::Number:
				node->literal = NumberValue (token.number);
				// A unit is worked into the literal here, so the evaluator meets base units only:
				// 90 deg is stored as about 1.5708 with radian 1.
				if (const UnitRow* unit = UnitAfterNumber ()) {
					Take ();
					node->literal = NumberValue (token.number * unit->factor, unit->metre, unit->radian);
				}
				return node;
			case ExprTokenKind::Text:
				node->literal = TextValue (EncodeUtf8 (token.text));
				return node;
			case ExprTokenKind::Reference: {
				static const std::u32string prefix = U"Property:";
				// The prefix is matched with its exact case; the rest goes to the reader as one
				// string, without being split at the slash.
				if (token.text.compare (0, prefix.size (), prefix) != 0)
					FailAt (token.position, "a reference reads {Property:Group/Name}, not {" + EncodeUtf8 (token.text) + "}");
				node->kind = ExprNodeKind::Reference;
				node->name = EncodeUtf8 (token.text.substr (prefix.size ()));
				return node;
			}
			case ExprTokenKind::Name: {
				const std::u32string upper = UpperName (token.text);
				// A name without parentheses can only be a truth value, in capitals or small
				// letters.
				if (!IsSymbol (U"(")) {
					if (upper == U"TRUE" || upper == U"FALSE") {
						node->literal = TruthValue (upper == U"TRUE");
						return node;
					}
					FailAt (token.position, "'" + EncodeUtf8 (token.text) + "' is no value; a function is called with its arguments in parentheses");
				}
				Take ();
				node->kind = ExprNodeKind::Call;
				// Stored in capitals, the one spelling EvaluateCall compares with. Whether the
				// function exists and how many arguments it takes is checked only there, so such a
				// mistake in a branch IF does not take goes unreported.
				node->name = EncodeUtf8 (upper);
				// Empty parentheses give no operands. After a comma an argument must follow, so a
				// closing parenthesis right after it fails in Primary.
				if (!IsSymbol (U")")) {
					while (true) {
						node->operands.push_back (Comparison (depth + 1));
						if (IsSymbol (U","))
							Take ();
						else
							break;
					}
				}
				if (!IsSymbol (U")"))
					FailAt (Peek ().position, "a ',' or ')' is expected in the arguments of " + node->name);
				Take ();
				return node;
			}
			case ExprTokenKind::Symbol:
				if (token.text == U"(") {
					// Parentheses leave no node of their own; the inner tree is returned in place
					// of the one prepared above.
					ExprNodePtr inner = Comparison (depth + 1);
					if (!IsSymbol (U")"))
						FailAt (Peek ().position, "a ')' is expected");
					Take ();
					return inner;
				}
				FailAt (token.position, "'" + EncodeUtf8 (token.source) + "' is not expected here");
			case ExprTokenKind::End:
				break;
		}
		FailAt (token.position, "the expression ends where a value is expected");
	}

	// A unit name (or the degree sign) right after a number, not a function's name.
	const UnitRow* UnitAfterNumber () const
	{
		const ExprToken& token = Peek ();
		if (token.kind != ExprTokenKind::Name && !(token.kind == ExprTokenKind::Symbol && token.text == U"\u00B0"))
			return nullptr;
		// The name is left in place, and the caller then reports it as unexpected.
		if (token.kind == ExprTokenKind::Name && next + 1 < tokens.size () && tokens[next + 1].kind == ExprTokenKind::Symbol && tokens[next + 1].text == U"(")
			return nullptr;
		const UnitRow* unit = FindUnit (token.text);
		// Any other name after a number is an error, even with blanks between: 5 apples fails at
		// the name.
		if (unit == nullptr)
			FailAt (token.position, "'" + EncodeUtf8 (token.text) + "' is no unit");
		return unit;
	}

	std::vector<ExprToken> tokens;
	size_t             next = 0;
};

// ---- evaluation ----------------------------------------------------------------------------------

bool SameUnit (const ExpressionValue& a, const ExpressionValue& b) { return a.metre == b.metre && a.radian == b.radian; }
bool Unitless (const ExpressionValue& value) { return value.metre == 0 && value.radian == 0; }

// Walks the tree recursively, operands before the operator that uses them, except that IF chooses
// its branch first. Number, Truth, Text and Count evaluate one operand and insist on its kind,
// with the failure placed at that operand.
class ExprEvaluator {
public:
	explicit ExprEvaluator (const ExpressionReferenceReader& read) : read (read) {}

	ExpressionValue Evaluate (const ExprNode& node)
	{
		switch (node.kind) {
			case ExprNodeKind::Literal:
				return node.literal;
			case ExprNodeKind::Reference: {
				ReferencedValue referenced = read (node.name);
				// The reader answers with a value or a reason; the reason is reported at the place
				// of the reference.
				if (!referenced.value.has_value ())
					FailAt (node.position, referenced.failure);
				return *referenced.value;
			}
			case ExprNodeKind::Negate: {
				ExpressionValue value = Number (*node.operands[0], "-");
				// Only the number changes sign; the powers of metre and radian stay.
				value.number = -value.number;
				return value;
			}
			case ExprNodeKind::Binary:
				return EvaluateBinary (node);
			case ExprNodeKind::Call:
				return EvaluateCall (node);
		}
		FailAt (node.position, "unknown expression");
	}

private:
	ExpressionValue Number (const ExprNode& node, const std::string& user)
	{
		ExpressionValue value = Evaluate (node);
		if (value.kind != ExpressionValue::Kind::Number)
			FailAt (node.position, user + " takes a number, not " + DescribeExpressionValue (value));
		return value;
	}

	bool Truth (const ExprNode& node, const std::string& user)
	{
		const ExpressionValue value = Evaluate (node);
		if (value.kind != ExpressionValue::Kind::Truth)
			FailAt (node.position, user + " takes a truth value, not " + DescribeExpressionValue (value));
		return value.truth;
	}

	std::u32string Text (const ExprNode& node, const std::string& user)
	{
		const ExpressionValue value = Evaluate (node);
		if (value.kind != ExpressionValue::Kind::Text)
			FailAt (node.position, user + " takes a text, not " + DescribeExpressionValue (value));
		// Decoded so that lengths and cuts count code points and never split a UTF-8 sequence.
		return DecodeUtf8 (value.text);
	}

	// A whole number of characters or digits.
	long long Count (const ExprNode& node, const std::string& user, long long lowest)
	{
		const ExpressionValue value = Number (node, user);
		// Refuses 2.5 and 3 m alike. The upper limit keeps the cast below within range.
		if (!Unitless (value) || value.number != std::floor (value.number) || value.number < double (lowest) || value.number > 1e9)
			FailAt (node.position, user + " takes a whole number of at least " + std::to_string (lowest) + " here, not " + ExpressionValueText (value));
		return static_cast<long long> (value.number);
	}

	// Two numbers that may be added or compared: of one unit, or one of them a plain number
	// (read in the other's base unit).
	static ExpressionValue CommonUnit (const ExpressionValue& a, const ExpressionValue& b, size_t position, const std::string& user)
	{
		// Callers use the result for its unit, not its number: 2 m + 3 takes the left unit and
		// gives 5 m, 3 + 2 m takes the right one, and 2 m + 1 m2 fails.
		if (SameUnit (a, b) || Unitless (b))
			return a;
		if (Unitless (a))
			return b;
		FailAt (position, user + " cannot combine " + DescribeExpressionValue (a) + " and " + DescribeExpressionValue (b));
	}

	static ExpressionValue Finite (ExpressionValue value, size_t position)
	{
		if (!std::isfinite (value.number))
			FailAt (position, "the result is too large");
		return value;
	}

	ExpressionValue EvaluateBinary (const ExprNode& node)
	{
		const std::string& op = node.name;
		if (op == "+" || op == "-" || op == "*" || op == "/") {
			// Both sides are evaluated before their kinds are checked, so a failure inside the
			// left one is reported first.
			const ExpressionValue a = Evaluate (*node.operands[0]);
			const ExpressionValue b = Evaluate (*node.operands[1]);
			if (a.kind != ExpressionValue::Kind::Number || b.kind != ExpressionValue::Kind::Number) {
				const std::string hint = op == "+" && (a.kind == ExpressionValue::Kind::Text || b.kind == ExpressionValue::Kind::Text)
											 ? " (texts are joined with CONCAT)" : "";
				FailAt (node.position, "'" + op + "' takes numbers, not " + DescribeExpressionValue (a) + " and " + DescribeExpressionValue (b) + hint);
			}
			ExpressionValue result = a;
			if (op == "+" || op == "-") {
				// CommonUnit supplies the powers; its number is replaced on the next line.
				result = CommonUnit (a, b, node.position, "'" + op + "'");
				result.number = op == "+" ? a.number + b.number : a.number - b.number;
			} else if (op == "*") {
				// Powers add up: 2 m * 3 m is 6 with metre 2, an area.
				result.metre = a.metre + b.metre;
				result.radian = a.radian + b.radian;
				result.number = a.number * b.number;
			} else {
				// Tested before dividing, as Finite would otherwise report an infinite result as
				// too large. Negative zero compares equal and is caught too.
				if (b.number == 0.0)
					FailAt (node.position, "division by zero");
				// Powers subtract: 6 m2 / 2 m is 3 m, and a length divided by a length is a plain
				// number.
				result.metre = a.metre - b.metre;
				result.radian = a.radian - b.radian;
				result.number = a.number / b.number;
			}
			return Finite (result, node.position);
		}
		const ExpressionValue a = Evaluate (*node.operands[0]);
		const ExpressionValue b = Evaluate (*node.operands[1]);
		if (a.kind != b.kind)
			FailAt (node.position, "'" + op + "' cannot compare " + DescribeExpressionValue (a) + " with " + DescribeExpressionValue (b));
		int order = 0;	// a against b
		switch (a.kind) {
			case ExpressionValue::Kind::Number:
				// Called only for its check that the units fit. Both numbers are already in base
				// units, so 1 m > 50 cm compares 1 with 0.5.
				CommonUnit (a, b, node.position, "'" + op + "'");
				order = a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
				break;
			case ExpressionValue::Kind::Text:
				// Compares bytes, which for UTF-8 is code point order; case counts, so "B" comes
				// before "a".
				order = a.text < b.text ? -1 : a.text > b.text ? 1 : 0;
				break;
			case ExpressionValue::Kind::Truth:
				if (op != "=" && op != "==" && op != "<>" && op != "!=")
					FailAt (node.position, "'" + op + "' does not order truth values");
				// Here 1 means different, not greater, as only the equality operators get this
				// far.
				order = a.truth == b.truth ? 0 : 1;
				break;
		}
		if (op == "=" || op == "==")
			return TruthValue (order == 0);
		if (op == "<>" || op == "!=")
			return TruthValue (order != 0);
		if (op == "<")
			return TruthValue (order < 0);
		if (op == "<=")
			return TruthValue (order <= 0);
		if (op == ">")
			return TruthValue (order > 0);
		return TruthValue (order >= 0);
	}

	// SIZE_MAX as the most means no upper limit. The wording "least or most" suits a range of two
	// neighbouring counts, such as ROUND's 1 or 2.
	void Arguments (const ExprNode& node, size_t least, size_t most) const
	{
		const size_t given = node.operands.size ();
		if (given < least || given > most) {
			const std::string wanted = least == most ? std::to_string (least)
									 : most == SIZE_MAX ? "at least " + std::to_string (least)
									 : std::to_string (least) + " or " + std::to_string (most);
			FailAt (node.position, node.name + " takes " + wanted + " argument" + (least == 1 && most == 1 ? "" : "s") + ", not " + std::to_string (given));
		}
	}

	ExpressionValue EvaluateCall (const ExprNode& node)
	{
		const std::string& name = node.name;
		const auto& args = node.operands;
		if (name == "IF") {
			Arguments (node, 3, 3);
			// The branches need not give the same kind of value, so the kind of the result can
			// depend on the condition.
			return Truth (*args[0], "IF") ? Evaluate (*args[1]) : Evaluate (*args[2]);
		}
		if (name == "AND" || name == "OR") {
			Arguments (node, 1, SIZE_MAX);
			// Every argument is read, so that a wrong one is found whatever the others hold.
			bool all = true, any = false;
			for (const ExprNodePtr& arg : args) {
				const bool truth = Truth (*arg, name);
				all = all && truth;
				any = any || truth;
			}
			return TruthValue (name == "AND" ? all : any);
		}
		if (name == "NOT") {
			Arguments (node, 1, 1);
			return TruthValue (!Truth (*args[0], "NOT"));
		}
		if (name == "ROUND") {
			Arguments (node, 1, 2);
			ExpressionValue value = Number (*args[0], "ROUND");
			// Negative digits round left of the decimal point: ROUND(1234, -2) scales by 0.01,
			// rounds 12.34 to 12 and gives 1200.
			const long long digits = args.size () > 1 ? Count (*args[1], "ROUND", -15) : 0;
			if (digits > 15)
				FailAt (args[1]->position, "ROUND takes at most 15 digits");
			const double scale = std::pow (10.0, double (digits));
			// Halves go away from zero, so ROUND(-2.5) is -3. Rounding acts on the base unit:
			// ROUND(1234 mm, 2) is 1.23 m.
			value.number = std::round (value.number * scale) / scale;
			return Finite (value, node.position);
		}
		if (name == "MIN" || name == "MAX") {
			Arguments (node, 1, SIZE_MAX);
			ExpressionValue best = Number (*args[0], name);
			for (size_t i = 1; i < args.size (); ++i) {
				const ExpressionValue value = Number (*args[i], name);
				// The unit found so far is carried along, so a plain number takes the unit of a
				// later one: MIN(1, 2 m) is 1 m, and a following 3 m2 would fail.
				const ExpressionValue unit = CommonUnit (best, value, args[i]->position, name);
				const bool better = name == "MIN" ? value.number < best.number : value.number > best.number;
				if (better)
					best.number = value.number;
				best.metre = unit.metre;
				best.radian = unit.radian;
			}
			return best;
		}
		if (name == "CONCAT") {
			Arguments (node, 1, SIZE_MAX);
			std::string text;
			for (const ExprNodePtr& arg : args)
				text += ExpressionValueText (Evaluate (*arg));
			return TextValue (std::move (text));
		}
		if (name == "STRLEN") {
			Arguments (node, 1, 1);
			return NumberValue (double (Text (*args[0], "STRLEN").size ()));
		}
		if (name == "LEFT" || name == "RIGHT") {
			Arguments (node, 2, 2);
			const std::u32string text = Text (*args[0], name);
			// A count beyond the length takes the whole text, and the subtraction for RIGHT cannot
			// go below zero.
			const size_t count = std::min (size_t (Count (*args[1], name, 0)), text.size ());
			return TextValue (EncodeUtf8 (name == "LEFT" ? text.substr (0, count) : text.substr (text.size () - count)));
		}
		if (name == "MID") {
			Arguments (node, 3, 3);
			const std::u32string text = Text (*args[0], "MID");
			const size_t start = size_t (Count (*args[1], "MID", 1)) - 1;
			const size_t count = size_t (Count (*args[2], "MID", 0));
			// Characters count from 1, so MID("Window", 3, 2) is nd. A start past the end gives an
			// empty text, where substr could throw; substr itself cuts a count that is too large.
			return TextValue (start < text.size () ? EncodeUtf8 (text.substr (start, count)) : std::string ());
		}
		if (name == "UPPER" || name == "LOWER") {
			Arguments (node, 1, 1);
			std::u32string text = Text (*args[0], name);
			std::transform (text.begin (), text.end (), text.begin (), name == "UPPER" ? UpperLatin : LowerLatin);
			return TextValue (EncodeUtf8 (text));
		}
		FailAt (node.position, "there is no function " + name);
	}

	// Held by reference, so the reader must outlive the evaluator; EvaluateExpression uses both
	// within one call.
	const ExpressionReferenceReader& read;
};

}

// Leaves the kind at its default, unlike the two functions below, which set theirs.
ExpressionValue NumberValue (double number, int metre, int radian)
{
	ExpressionValue value;
	value.number = number;
	value.metre = metre;
	value.radian = radian;
	return value;
}

ExpressionValue TextValue (std::string text)
{
	ExpressionValue value;
	value.kind = ExpressionValue::Kind::Text;
	value.text = std::move (text);
	return value;
}

ExpressionValue TruthValue (bool truth)
{
	ExpressionValue value;
	value.kind = ExpressionValue::Kind::Truth;
	value.truth = truth;
	return value;
}

ExpressionOutcome EvaluateExpression (const std::string& expression, const ExpressionReferenceReader& read)
{
	ExpressionOutcome outcome;
	try {
		ExprParser parser (Tokenize (DecodeUtf8 (expression)));
		const ExprNodePtr tree = parser.ParseWhole ();
		// Assigned last, so a failure in any stage leaves the value as it was in the fresh
		// outcome. Only ExprFailure is caught; other exceptions, from the reader for instance,
		// pass on to the caller.
		outcome.value = ExprEvaluator (read).Evaluate (*tree);
	} catch (const ExprFailure& failure) {
		outcome.position = failure.position;
		outcome.failure = failure.reason;
	}
	return outcome;
}

std::string ExpressionValueText (const ExpressionValue& value)
{
	switch (value.kind) {
		case ExpressionValue::Kind::Text:  return value.text;
		case ExpressionValue::Kind::Truth: return value.truth ? "True" : "False";
		case ExpressionValue::Kind::Number: break;
	}
	// A plain angle is held in radians but written in degrees; with any other power of radian only
	// the bare number is written.
	if (value.radian == 1 && value.metre == 0)
		return ShortestDecimalText (value.number * 180.0 / PiRadians) + "\u00B0";
	if (value.radian != 0)
		return ShortestDecimalText (value.number);
	switch (value.metre) {
		case 1:  return ShortestDecimalText (value.number) + " m";
		case 2:  return ShortestDecimalText (value.number) + " m\u00B2";
		case 3:  return ShortestDecimalText (value.number) + " m\u00B3";
		// Powers without a unit text, such as metre 4 or -1, also show the bare number.
		default: return ShortestDecimalText (value.number);
	}
}

// Words for failure messages: it names the kind and unit of a value, not its content.
std::string DescribeExpressionValue (const ExpressionValue& value)
{
	switch (value.kind) {
		case ExpressionValue::Kind::Text:  return "a text";
		case ExpressionValue::Kind::Truth: return "a truth value";
		case ExpressionValue::Kind::Number: break;
	}
	if (value.radian == 1 && value.metre == 0)
		return "an angle";
	if (value.radian == 0)
		switch (value.metre) {
			case 0: return "a number";
			case 1: return "a length";
			case 2: return "an area";
			case 3: return "a volume";
			default: break;
		}
	// Units without a word of their own are spelled out in powers: 2 m * 1 rad reads "a number in
	// m^1 rad^1".
	std::string unit = value.metre != 0 ? "m^" + std::to_string (value.metre) : "";
	if (value.radian != 0)
		unit += (unit.empty () ? "" : " ") + std::string ("rad^") + std::to_string (value.radian);
	return "a number in " + unit;
}

}
