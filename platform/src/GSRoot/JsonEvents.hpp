// The one reader of JSON text in the stand-in: it tells a handler the values of a text in order,
// as the JSON library's event parser does. Internal to acplatform.
#pragma once

#include "GSRoot/ObjectState.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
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

// What a reader into a value tree is told besides the values: each container as it opens, with
// the number of containers open around it (it may throw to stop the reading), and each integer
// beyond Int64, which the tree holds as a real.
class TreeWatcher {
public:
	virtual ~TreeWatcher () = default;
	virtual void ContainerOpened (std::size_t openContainers) = 0;
	virtual void IntegerBeyondInt64 () = 0;
};

// A well-formed text straight into a value tree, without events in between: the same values of
// the same kinds, in the same order, as a handler of ReadEvents would place them, objects and lists
// made with room for their members, a repeated key keeping its first place and taking the last
// value. Answers false, leaving root as it was, when the faster parser refuses the text: the caller
// reads it with ReadEvents, whose library parser words the fault.
// Storage is the number of bytes after the text that belong to its storage (a string's capacity
// beyond its size): where they reach far enough for the faster parser's wide reads, the text is
// read where it is instead of copied first.
bool ReadValueTree (std::string_view text, ObjectState::Value& root, TreeWatcher& watcher, size_t storageBeyond = 0);

}
