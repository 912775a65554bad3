// What the hotlink commands share: the node lookup, the source location rule, the item list and
// the messages every hotlink command answers with.
#pragma once

#include "ACAPI/APIHotlinks.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"
#include "InputOutput/Location.hpp"

#include <optional>

// The display text of the node's source file, when Archicad gives the node one. Asks without
// the include-unplaced flag, so a node with no placed instance has none.
GS::Optional<GS::UniString> GetLocationOfHotlink (const API_Guid& nodeGuid);

// The failures several hotlink commands answer alike.
enum class HotlinkFailure {
	NodeIdMissing,			// 0x81060068 "hotlinkNodeId is missing"
	NotAHotlinkNode,		// 0x81060065 "hotlinkNodeId is not a hotlink node"
	InvalidSourcePath,		// 0x81060068 "sourceLocation is not a valid path"
	ElementIdMissing,		// 0x81060068 "elementId is missing"
	NotAHotlinkInstance		// 0x81060071 "The element is not a hotlink instance"
};

// The error item ({"error": {"code", "message"}}) of the failure.
GS::ObjectState CreateHotlinkErrorItem (HotlinkFailure failure);

// The entries of the top-level list that are objects, in order; a missing list reads as empty.
GS::Array<GS::ObjectState> GetHotlinkItems (const GS::ObjectState& parameters, const char* listName);

// Fills the record of the node the id object names (nodes without placed instances included).
// Any refusal answers the NotAHotlinkNode error item; no value when the record is filled.
std::optional<GS::ObjectState> LookUpHotlinkNode (const GS::ObjectState& nodeId, API_HotlinkNode& node);

// The item's "sourceLocation" text as given; no value when it is absent, not a string or empty.
std::optional<GS::UniString> GetHotlinkSourceText (const GS::ObjectState& item);

// Makes the location of a source path; answers the InvalidSourcePath error item when the path has
// no last component. On success sets the location and, when asked, its last local name.
std::optional<GS::ObjectState> MakeHotlinkSourceLocation (const GS::UniString& path, IO::Location& location,
														  GS::UniString* lastLocalName = nullptr);

// Reads an optional 16-bit integer field. No value when the field is absent (value untouched) or
// read; the error item 0x81060068 naming the field when it holds no 16-bit integer, so a large
// number never wraps onto another story.
std::optional<GS::ObjectState> GetHotlinkShortField (const GS::ObjectState& item, const char* field, short& value);

// Whether two source locations name the same file: their display texts compared ignoring case.
bool IsSameHotlinkSource (const IO::Location& a, const IO::Location& b);

// Copies a name into a node record's fixed field, cut to 255 UTF-16 units without splitting a
// surrogate pair, zero-terminated.
void PutHotlinkNodeName (API_HotlinkNode& node, GS::UniString name);
GS::UniString GetHotlinkNodeName (const API_HotlinkNode& node);

// The listing's object of one node: location, id, name, type, placed instances and, depth first,
// its nested nodes from the tree.
GS::ObjectState DumpHotlinkWithChildren (const API_Guid& node, GS::HashTable<API_Guid, GS::Array<API_Guid>>& tree);
