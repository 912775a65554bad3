// The memo's paragraphs of a text's content in the project file.
#include "Elements/MemoFile.hpp"

namespace acstub::model {

namespace {

// Stores the paragraphs of a text, with their runs and line ends, as nested JSON lists and
// rebuilds them from there. Each level has a writer and a reader that share the same keys, and the
// readers extend the path they are given so that an error leads to the paragraph and field. The
// part is optional: its key is written only when the memo has paragraphs.
Json TextRunToJson (const API_RunType& run)
{
	return { { "from", run.from }, { "range", run.range }, { "pen", run.pen }, { "faceBits", run.faceBits },
			 { "font", run.font }, { "effectBits", run.effectBits }, { "size", run.size } };
}

// Reads 32 bits first and checks the range before narrowing: 65535 passes, while 65536 throws
// instead of turning into 0 in the cast.
UInt16 ReadTextBits (const Json& json, const std::string& where)
{
	const UInt32 bits = ReadIntegerValue<UInt32> (json, where);
	if (bits > 0xFFFF)
		throw std::runtime_error (where + ": expected a 16-bit value");
	return static_cast<UInt16> (bits);
}

API_RunType TextRunFromJson (const Json& json, const std::string& where)
{
	// The braces zero the whole record, so a field that is not read from the file still has a
	// defined value.
	API_RunType run {};
	run.from = ReadIntegerValue<Int32> (Member (json, "from", where), where + ".from");
	run.range = ReadIntegerValue<Int32> (Member (json, "range", where), where + ".range");
	run.pen = ReadIntegerValue<short> (Member (json, "pen", where), where + ".pen");
	run.faceBits = ReadTextBits (Member (json, "faceBits", where), where + ".faceBits");
	run.font = ReadIntegerValue<short> (Member (json, "font", where), where + ".font");
	run.effectBits = ReadTextBits (Member (json, "effectBits", where), where + ".effectBits");
	run.size = ReadNumber (Member (json, "size", where), where + ".size");
	return run;
}

Json ParagraphToJson (const ParagraphData& paragraph)
{
	Json runs = Json::array ();
	for (const API_RunType& run : paragraph.runs)
		runs.push_back (TextRunToJson (run));
	// The justification is stored as its number, so renumbering API_JustID would change what
	// existing files mean.
	return { { "from", paragraph.from }, { "range", paragraph.range }, { "just", static_cast<Int32> (paragraph.just) },
			 { "runs", std::move (runs) }, { "lineEnds", paragraph.lineEnds } };
}

ParagraphData ParagraphFromJson (const Json& json, const std::string& where)
{
	ParagraphData paragraph;
	paragraph.from = ReadIntegerValue<Int32> (Member (json, "from", where), where + ".from");
	paragraph.range = ReadIntegerValue<Int32> (Member (json, "range", where), where + ".range");
	paragraph.just = static_cast<API_JustID> (ReadIntegerValue<Int32> (Member (json, "just", where), where + ".just"));
	// The paragraph's own path is put in front, since the place handed to the callback is used
	// here as relative to it.
	ForEachListed (json, "runs", [&] (const Json& run, const std::string& place) {
		paragraph.runs.push_back (TextRunFromJson (run, where + "." + place));
	});
	ForEachListed (json, "lineEnds", [&] (const Json& end, const std::string& place) {
		paragraph.lineEnds.push_back (ReadIntegerValue<Int32> (end, where + "." + place));
	});
	return paragraph;
}

}

void TextPartsToJson (const ElementMemoData& memo, Json& json)
{
	if (!memo.paragraphs.has_value ())
		return;
	// An empty list of paragraphs is still written, as [], and stays distinct from having none.
	Json paragraphs = Json::array ();
	for (const ParagraphData& paragraph : *memo.paragraphs)
		paragraphs.push_back (ParagraphToJson (paragraph));
	json["paragraphs"] = std::move (paragraphs);
}

bool TextPartFromJson (const std::string& name, const Json& json, ElementMemoData& memo, const std::string& where)
{
	if (name != "paragraphs")
		return false;
	// Checked before emplace, so a value that is not a list leaves the memo's earlier paragraphs
	// alone.
	if (!json.is_array ())
		throw std::runtime_error (where + ": expected a list");
	// Drops any earlier list and makes the part present even when the JSON list is empty.
	std::vector<ParagraphData>& paragraphs = memo.paragraphs.emplace ();
	for (size_t i = 0; i < json.size (); ++i)
		paragraphs.push_back (ParagraphFromJson (json[i], where + "[" + std::to_string (i) + "]"));
	return true;
}

}
