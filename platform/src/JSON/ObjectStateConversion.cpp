// JSON::JDOM values to and from GS::ObjectState.
#include "JSON/ObjectStateConversion.hpp"

#include "ACAPI/APIErrors.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"

#include <string>

namespace JSON {

namespace {

// A settings file this large is no settings file; refusing it keeps a stray file from taking the memory.
constexpr UInt64 ConvMaxFileBytes = UInt64 (64) << 20;

}

GS::UniString CreateFromObjectState (const GS::ObjectState& state, bool pretty)
{
	return GS::UniString (GS::ObjectStateToJSON (state, pretty ? 4 : -1));
}

GSErrCode ConvertToObjectState (IO::File& input, GS::ObjectState& result)
{
	// A code other than zero from this call ends the conversion before the file or the result is
	// touched.
	if (GSErrCode err = acstub::Call ("JSON::ConvertToObjectState"))
		return err;
	UInt64 length = 0;
	if (GSErrCode err = input.GetDataLength (&length))
		return err;
	// Must come before the buffer is allocated, since its size is the file's length. Exactly
	// 67108864 bytes (64 << 20) still passes; the text overload has no such limit.
	if (length > ConvMaxFileBytes)
		return APIERR_GENERAL;
	std::string text (static_cast<size_t> (length), '\0');
	// An empty file skips the read and goes to the parser as empty text, which then decides the
	// outcome.
	if (length > 0) {
		USize read = 0;
		if (GSErrCode err = input.ReadBin (text.data (), static_cast<USize> (length), &read))
			return err;
	}
	// Parsed into a local state and moved out only on success, so the caller's result keeps its
	// contents on every error return.
	GS::ObjectState parsed;
	if (!GS::ObjectStateFromJSON (text, parsed))
		return APIERR_GENERAL;
	result = std::move (parsed);
	return NoError;
}

GSErrCode ConvertToObjectState (const GS::UniString& text, GS::ObjectState& result)
{
	if (GSErrCode err = acstub::Call ("JSON::ConvertToObjectState"))
		return err;
	GS::ObjectState parsed;
	if (!GS::ObjectStateFromJSON (text.ToUTF8 (), parsed))
		return APIERR_GENERAL;
	result = std::move (parsed);
	return NoError;
}

GSErrCode CreateFromObjectState (const GS::ObjectState& state, IO::File& output)
{
	if (GSErrCode err = acstub::Call ("JSON::CreateFromObjectState"))
		return err;
	// The file gets the same layout argument as the pretty string form, plus a closing newline
	// which that form does not add.
	const std::string text = GS::ObjectStateToJSON (state, 4) + "\n";
	return output.WriteBin (text.data (), static_cast<USize> (text.size ()));
}

}
