// The project file's lists that hold one item per element beside the "elements" list (the
// categories' values, the classifications), written and read item by item as the elements are,
// so that saving and opening a large model build no tree of them. Each list's domain registers
// its shape and its writer; its save and load hooks still build and read trees when the tree is
// what is asked for (the project's state text, modules, files of other versions). Internal to
// acplatform.
#pragma once

#include "Core/FileValues.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace acstub::model {

class FileTextWriter;

// {"element": guid, member: [...]}: the list holds guid texts, or, with fields, objects of exactly
// those members in that order, each a guid text.
struct ElementFileListShape {
	const char*              name;		// the top-level key
	const char*              member;
	std::vector<const char*> fields;	// empty: a list of guid texts
	// The guids of the element's item in the file's order (of an item of objects, their fields one
	// after another); false for an element without an item.
	bool (*guidsOf) (const ProjectState& project, const API_Guid& element, std::vector<API_Guid>& guids);
};

// Writes the list's value (the member's key already written) at the depth of the member, as the
// tree of the domain's save hook would be written: an item per element that has one, in element order.
void WriteElementFileList (const ElementFileListShape& shape, const ProjectState& project, FileTextWriter& out, int depth);

class ElementFileListRegistration {
public:
	explicit ElementFileListRegistration (const ElementFileListShape& shape);
};

const ElementFileListShape* FindElementFileList (std::string_view name);

// One item as read: its guids in the file's order (of an item of objects, their fields one after
// another), or, for an item not of the shape a file written now holds, its tree, which the domain
// reads as it reads the tree of the whole list, so that it fails where and as it did.
struct ElementFileListItem {
	API_Guid              element;
	std::vector<API_Guid> guids;
	std::unique_ptr<Json> tree;
};
using ElementFileListItems = std::vector<ElementFileListItem>;

// While a project file's text is written, the save hooks leave these lists out of the tree: each
// puts only the member's place (null) where its list goes, and the writer writes the list there.
bool WritingFileText ();
class WritingFileTextScope {
public:
	WritingFileTextScope ();
	~WritingFileTextScope ();
	WritingFileTextScope (const WritingFileTextScope&) = delete;
	WritingFileTextScope& operator= (const WritingFileTextScope&) = delete;

private:
	bool was;
};

// While a file read item by item is loaded, the lists it read that way; a load hook reads a list
// from here when it is here, and from the tree otherwise.
struct StreamedFileLists {
	std::vector<std::pair<std::string, ElementFileListItems>> lists;

	ElementFileListItems* Find (std::string_view name);
};
class LoadingStreamedListsScope {
public:
	explicit LoadingStreamedListsScope (const StreamedFileLists* lists);
	~LoadingStreamedListsScope ();
	LoadingStreamedListsScope (const LoadingStreamedListsScope&) = delete;
	LoadingStreamedListsScope& operator= (const LoadingStreamedListsScope&) = delete;

private:
	const StreamedFileLists* was;
};
const ElementFileListItems* StreamedFileList (std::string_view name);

// Calls read (tree, item, where) for each item of the list: tree null and item the read item where
// it was read item by item, tree the item's tree otherwise.
template <typename Read>
void ForEachElementFileListItem (const Json& file, const char* name, Read&& read)
{
	if (const ElementFileListItems* streamed = StreamedFileList (name)) {
		for (size_t i = 0; i < streamed->size (); ++i) {
			const ElementFileListItem& item = (*streamed)[i];
			read (item.tree.get (), item.tree == nullptr ? &item : nullptr, std::string (name) + "[" + std::to_string (i) + "]");
		}
		return;
	}
	ForEachListed (file, name, [&] (const Json& item, const std::string& where) { read (&item, nullptr, where); });
}

}
