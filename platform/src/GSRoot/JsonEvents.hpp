// The one reader of JSON text in the stand-in: it tells a handler the values of a text in order,
// as the JSON library's event parser does. Internal to acplatform.
#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace GS::JsonText {

using Events = nlohmann::json_sax<nlohmann::json>;

// Answers what the library's event parser answers for the same text and handler: false when the
// text is malformed (after parse_error) or the handler stopped. A well-formed text is read by a
// faster parser first and its values handed on in the same order and kinds; whatever that parser
// refuses goes to the library's parser, which alone decides what is malformed and how it says so.
// Numbers keep the library's kinds: non-negative integers as unsigned, negative ones as integers,
// integers beyond 64 bits and every number with a fraction or exponent as reals. The containers'
// sizes are passed to start_object and start_array when known, otherwise std::size_t (-1).
bool ReadEvents (std::string_view text, Events& handler);

}
